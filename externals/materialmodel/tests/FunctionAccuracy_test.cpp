/*	The material functions that the balance equations evaluate for every element (liquid and
	vapour conductivity, liquid pressure from the moisture content) take their powers of ten
	by one exponential, find their intervals through the splines' grid index and invert a
	piecewise-linear storage function exactly. For a table of materials they are compared,
	over their whole moisture range, with the direct formulas: the power of ten of an
	interpolation found by a plain scan of the table, and the secant iteration on the storage
	function. The largest relative deviations are printed and recorded as test properties.

	Largest relative deviations found over the table of materials: conductivities 9e-15,
	pC from a pC(Theta_l) table 4e-15, the exact inverse against the converged iteration 8e-14;
	the inverse fed back into the storage function gives the moisture content again to 7e-16
	of THETA_EFF, also on both sides of a plateau of the storage function.

	The tables that the balance equations evaluate (liquid pressure, liquid and vapour
	conductivity over the moisture content) are compared with the direct functions over the
	same contents, the dry end, the approach to saturation and both sides of every table
	point: largest relative deviation 2.1e-9 for the table of materials (bound 1e-8); outside
	their range the tables leave the answer to the direct functions.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

#include "MM_TestHelpers.h"

namespace {

const double T = 293.15;

/*! Linear interpolation of a table, its interval found by a scan, constant beyond the ends. */
double scanInterpolation(const KOR::LinearSpline & s, double x) {
	const std::vector<double> & xs = s.x();
	const std::vector<double> & ys = s.y();
	if (x <= xs.front())
		return ys.front();
	if (x >= xs.back())
		return ys.back();
	std::size_t k = 1;
	while (xs[k] < x)
		++k;
	const double t = (x - xs[k-1]) / (xs[k] - xs[k-1]);
	return (1 - t) * ys[k-1] + t * ys[k];
}

double relativeDeviation(double a, double b) {
	return std::fabs(a - b) / std::max(std::fabs(b), 1e-300);
}

/*! Sections of a material file after the identification. */
struct MaterialCase {
	const char * name;
	const char * file;		///< file in the material model's test data or the example materials
	const char * text;		///< or the text of a material written for the test
};

/*! A storage function given only as Theta_l(pC), many points, and a vapour conductivity table. */
const char * const KV_TABLE_MATERIAL =
	"V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en:Table stone\n  CATEGORY                 = MISC\n\n"
	"[STORAGE_BASE_PARAMETERS]\n  RHO                      = 2000 kg/m3\n  CE                       = 900 J/kgK\n"
	"  THETA_POR                = 0.2 m3/m3\n  THETA_EFF                = 0.18 m3/m3\n\n"
	"[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA                   = 1.2 W/mK\n  MEW                      = 30 -\n  KG                       = 1e-10 s\n\n"
	"[MOISTURE_STORAGE]\n  FUNCTION                 = Theta_l(pC)_de\n"
	"      0      1      2      3      4      4.5    5      5.5    6      6.5    7      7.5    8      9      10     11     12\n"
	"      0.18   0.179  0.177  0.172  0.16   0.14   0.11   0.08   0.05   0.03   0.018  0.01   0.006  0.003  0.0012 0.0004 0\n\n"
	"[MOISTURE_TRANSPORT]\n  FUNCTION                 = lgKl(Theta_l)\n"
	"      0      0.02   0.05   0.1    0.15   0.18\n"
	"      -25    -19    -15.5  -12    -9.8   -8.6\n"
	"  FUNCTION                 = lgKv(Theta_l)\n"
	"      0      0.05   0.1    0.15   0.2\n"
	"      -11.3  -11.4  -11.7  -12.3  -14\n\n"
	"[HEAT_TRANSPORT]\n  FUNCTION                 = lambda(Theta_l)\n      0      0.18\n      1.2    1.9\n";

/*! A storage function with a plateau (the same content over a range of pressures): the
	inverse jumps there.
*/
const char * const PLATEAU_MATERIAL =
	"V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en:Plateau\n  CATEGORY                 = MISC\n\n"
	"[STORAGE_BASE_PARAMETERS]\n  RHO                      = 1500 kg/m3\n  CE                       = 900 J/kgK\n"
	"  THETA_POR                = 0.4 m3/m3\n  THETA_EFF                = 0.3 m3/m3\n\n"
	"[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA                   = 0.5 W/mK\n  MEW                      = 8 -\n  KG                       = 1e-10 s\n\n"
	"[MOISTURE_STORAGE]\n  FUNCTION                 = Theta_l(pC)_de\n"
	"      0      3      4      6      8      12\n"
	"      0.3    0.25   0.25   0.1    0.01   0\n\n"
	"[MOISTURE_TRANSPORT]\n  FUNCTION                 = lgKl(Theta_l)\n      0      0.3\n      -20    -7\n\n"
	"[HEAT_TRANSPORT]\n  FUNCTION                 = lambda(Theta_l)\n      0      0.3\n      0.5    0.9\n";

/*! Plateaus over several points, at saturation and inside (a table rounded to a few digits
	has them).
*/
const char * const LONG_PLATEAUS_MATERIAL =
	"V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en:Long plateaus\n  CATEGORY                 = MISC\n\n"
	"[STORAGE_BASE_PARAMETERS]\n  RHO                      = 1500 kg/m3\n  CE                       = 900 J/kgK\n"
	"  THETA_POR                = 0.4 m3/m3\n  THETA_EFF                = 0.3 m3/m3\n\n"
	"[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA                   = 0.5 W/mK\n  MEW                      = 8 -\n  KG                       = 1e-10 s\n\n"
	"[MOISTURE_STORAGE]\n  FUNCTION                 = Theta_l(pC)_de\n"
	"      0      1      2      3      4      5      6      7      8      12\n"
	"      0.3    0.3    0.3    0.29   0.25   0.25   0.25   0.1    0.01   0\n\n"
	"[MOISTURE_TRANSPORT]\n  FUNCTION                 = lgKl(Theta_l)\n      0      0.3\n      -20    -7\n\n"
	"[HEAT_TRANSPORT]\n  FUNCTION                 = lambda(Theta_l)\n      0      0.3\n      0.5    0.9\n";

const MaterialCase MATERIALS[] = {
	{ "TestBrick", "Brick_101.m6", nullptr },
	{ "ExampleClayBrick", "ClayBrick_101.m6", nullptr },
	{ "ExampleLimePlaster", "LimePlaster_103.m6", nullptr },
	{ "ExampleMineralWool", "MineralWool_102.m6", nullptr },
	{ "StorageTableAndVapourTable", nullptr, KV_TABLE_MATERIAL },
	{ "StoragePlateau", nullptr, PLATEAU_MATERIAL },
	{ "StorageLongPlateaus", nullptr, LONG_PLATEAUS_MATERIAL },
};

class FunctionAccuracy : public ::testing::TestWithParam<MaterialCase> {
protected:
	void SetUp() override {
		const MaterialCase & c = GetParam();
		std::string path;
		if (c.text != nullptr)
			path = m_dir.writeFile("material.m6", c.text);
		else {
			path = VallornTest::testDataDir() + "/" + c.file;
			if (!std::filesystem::exists(path))
				path = std::string(VALLORN_EXAMPLE_MATERIALS) + "/" + c.file;
		}
		try {
			m_material.read(KOR::Path(path));
			m_material.prepareCalculation(true);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
	}

	/*! Moisture contents over the whole range: a fine uniform grid and the table points of the
		storage and conductivity functions with their neighbours.
	*/
	std::vector<double> contents() const {
		const double thetaEff = m_material.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		std::vector<double> v;
		const int N = 20000;
		for (int i = 0; i <= N; ++i)
			v.push_back(thetaEff * i / N);
		const MM::MoistureStorage & ms = m_material.m_moistureStorage;
		for (double t : ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].y())
			for (double d : { -1e-9, 0.0, 1e-9 })
				v.push_back(t + d);
		for (double t : m_material.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal].x())
			for (double d : { -1e-9, 0.0, 1e-9 })
				v.push_back(t + d);
		std::vector<double> inRange;
		for (double t : v)
			if (t >= 0 && t <= thetaEff)
				inRange.push_back(t);
		return inRange;
	}

	static void report(const char * what, double deviation) {
		std::cout << "  " << GetParam().name << ": " << what << " largest relative deviation " << deviation << "\n";
		::testing::Test::RecordProperty(what, std::to_string(deviation));
	}

	VallornTest::TempDir	m_dir;
	MMTest::MessageRecorder	m_messages;
	MM::Material			m_material;
};

} // namespace


TEST_P(FunctionAccuracy, ConductivitiesAreThePowersOfTenOfTheirTables) {
	const MM::MoistureTransport & mt = m_material.m_moistureTransport[0];
	const KOR::LinearSpline & lgKl = mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal];
	const KOR::LinearSpline & lgKv = mt.m_functions[MM::MoistureTransport::F_lgKv_Thetal];
	ASSERT_FALSE(lgKl.empty());
	double klDeviation = 0, kvDeviation = 0;
	for (double theta : contents()) {
		klDeviation = std::max(klDeviation, relativeDeviation(mt.Kl(theta), std::pow(10.0, scanInterpolation(lgKl, theta))));
		if (mt.m_vaporModel == MM::MoistureTransport::VM_KV_FUNCTION)
			kvDeviation = std::max(kvDeviation,
								   relativeDeviation(mt.Kv(theta, 0.5), std::pow(10.0, scanInterpolation(lgKv, theta))));
	}
	report("Kl", klDeviation);
	EXPECT_LT(klDeviation, 1e-13);
	if (mt.m_vaporModel == MM::MoistureTransport::VM_KV_FUNCTION) {
		report("Kv", kvDeviation);
		EXPECT_LT(kvDeviation, 1e-13);
	}
}


TEST_P(FunctionAccuracy, LiquidPressureIsTheInverseOfTheStorageFunction) {
	const MM::MoistureStorage & ms = m_material.m_moistureStorage;
	const KOR::LinearSpline & f0 = ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de];
	const KOR::LinearSpline & f1 = ms.m_functions[MM::MoistureStorage::F_pC_Thetal_de];
	const double thetaEff = ms.m_thetaEff;
	// storage functions without pC(Theta_l) have their exact inverse (also with a plateau)
	EXPECT_EQ(ms.m_logPCInverse.valid(), f1.empty());
	ASSERT_TRUE(f0.valid());

	double deviation = 0, roundTrip = 0;
	for (double theta : contents()) {
		if (theta <= 0 || theta >= thetaEff)
			continue;
		const double pl = ms.pl_Thetal(theta, T, -1e6);
		ASSERT_LT(pl, 0) << theta;
		// with a plateau the round trip alone is checked
		const bool plateau = std::string(GetParam().name).find("Plateau") != std::string::npos;
		double direct;
		if (!f1.empty())
			direct = -std::pow(10.0, scanInterpolation(f1, theta));
		else
			direct = plateau ? pl : -std::pow(10.0, ms.pC_Thetal_iterative(theta, 6));
		deviation = std::max(deviation, relativeDeviation(pl, direct));
		// the storage function at the liquid pressure gives the content back
		if (f1.empty())
			roundTrip = std::max(roundTrip, std::fabs(ms.Thetal_pl(pl, T) - theta) / thetaEff);
	}
	if (!f1.empty()) {
		report("pC from pC(Theta_l)", deviation);
		EXPECT_LT(deviation, 1e-13);
	}
	else {
		report("pC from Theta_l(pC), against the iteration", deviation);
		// the iteration stops at a relative step of 1e-10 in log pC
		EXPECT_LT(deviation, 1e-7);
		report("Theta_l(pC(Theta_l)) - Theta_l, part of THETA_EFF", roundTrip);
		EXPECT_LT(roundTrip, 1e-13);
	}
	// the ends: dry material (log pC 14 without pC(Theta_l)) and saturation
	if (f1.empty()) {
		EXPECT_NEAR(ms.pl_Thetal(0, T, -1e6), -1e14, 1e2);
	}
	EXPECT_EQ(ms.pl_Thetal(thetaEff, T, -1e6), 0);
}

TEST_P(FunctionAccuracy, TablesKeepTheirErrorBoundOverTheWholeRange) {
	const MM::MoistureStorage & ms = m_material.m_moistureStorage;
	const MM::MoistureTransport & mt = m_material.m_moistureTransport[0];
	const double thetaEff = ms.m_thetaEff;
	// every material of the table has a pressure function that a table can stand for, and a
	// liquid conductivity function
	ASSERT_FALSE(ms.m_plTable.empty());
	ASSERT_FALSE(mt.m_klTable.empty());
	EXPECT_EQ(mt.m_kvTable.empty(), mt.m_vaporModel != MM::MoistureTransport::VM_KV_FUNCTION);

	// the contents of the accuracy tests, and the edges: the dry end (where the pressure falls
	// steepest), close to saturation and both sides of every table point
	std::vector<double> thetas = contents();
	for (double d = 1e-12; d < 1e-2; d *= 1.7) {
		thetas.push_back(d);
		thetas.push_back(thetaEff - d);
	}
	const KOR::LinearSpline & f1 = ms.m_functions[MM::MoistureStorage::F_pC_Thetal_de];
	for (const KOR::LinearSpline * f : { f1.empty() ? &ms.m_logPCInverse : &f1,
										 &mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal] })
		for (double t : f->x())
			for (double d : { -1e-13, 0.0, 1e-13 })
				thetas.push_back(t + d);
	double pl = 0, kl = 0, kv = 0;
	for (double theta : thetas) {
		if (!(theta > 0 && theta < thetaEff))
			continue;
		SCOPED_TRACE(theta);
		pl = std::max(pl, relativeDeviation(ms.pl_ThetalTabulated(theta, T, -1e6), ms.pl_Thetal(theta, T, -1e6)));
		kl = std::max(kl, relativeDeviation(mt.KlTabulated(theta), mt.Kl(theta)));
		kv = std::max(kv, relativeDeviation(mt.KvTabulated(theta, 0.5), mt.Kv(theta, 0.5)));
	}
	report("pl table", pl);
	report("Kl table", kl);
	EXPECT_LE(pl, MM::HermiteTable::DEFAULT_TOLERANCE);
	EXPECT_LE(kl, MM::HermiteTable::DEFAULT_TOLERANCE);
	EXPECT_LE(kv, MM::HermiteTable::DEFAULT_TOLERANCE);
	// the check of the preparation found no larger deviation than the bound either
	EXPECT_LE(ms.m_plTable.largestDeviation(), MM::HermiteTable::DEFAULT_TOLERANCE);

	// outside the tables (and at the dry end and saturation) the exact functions answer
	for (double theta : { -0.01, 0.0, thetaEff, thetaEff + 0.01, 2.0 }) {
		SCOPED_TRACE(theta);
		EXPECT_EQ(ms.pl_ThetalTabulated(theta, T, -1e6), ms.pl_Thetal(theta, T, -1e6));
	}
	const KOR::LinearSpline & lgKl = mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal];
	for (double theta : { lgKl.x().front() - 0.01, lgKl.x().back() + 0.01, 2.0 })
		EXPECT_EQ(mt.KlTabulated(theta), mt.Kl(theta)) << theta;
	EXPECT_TRUE(std::isnan(ms.pl_ThetalTabulated(std::nan(""), T, -1e6)) ==
				std::isnan(ms.pl_Thetal(std::nan(""), T, -1e6)));
}

INSTANTIATE_TEST_SUITE_P(Materials, FunctionAccuracy, ::testing::ValuesIn(MATERIALS),
						 [](const ::testing::TestParamInfo<MaterialCase> & info) { return std::string(info.param.name); });

/*	Tests of the moisture transport section and the Kirchhoff potential. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "MM_TestHelpers.h"

using MM::Material;
using MM::MoistureTransport;
using MMTest::MessageRecorder;
using MMTest::setPara;

namespace {

const double KV_AIR = 2.662e-5/(461.89*296.15);

/*! Material with THETA_EFF 0.3, THETA_POR 0.4, MEW 10 and a prepared storage function
	that reaches THETA_EFF at -1 Pa.
*/
Material preparedMaterial() {
	MessageRecorder rec;
	Material m;
	setPara(m.m_paraStorage[Material::MP_THETA_EFF], "THETA_EFF", 0.3, "m3/m3");
	setPara(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.4, "m3/m3");
	setPara(m.m_paraTransport[Material::MP_MEW], "MEW", 10, "-");
	m.m_moistureStorage.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "0 3 5 6 7 8 10 12",
													   "0.3 0.28 0.2 0.1 0.03 0.01 0.002 0" });
	m.m_moistureStorage.prepareCalculation(m, true);
	return m;
}

MoistureTransport section(const std::vector<std::string> & lines) {
	MoistureTransport t;
	t.read(lines);
	return t;
}

} // namespace


TEST(MoistureTransport, VapourModels) {
	MessageRecorder rec;
	Material m = preparedMaterial();

	MoistureTransport c = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7" });
	c.prepareCalculation(m, 0);
	EXPECT_EQ(c.m_vaporModel, MoistureTransport::VM_MEW_CONSTANT);
	EXPECT_NEAR(c.Kv(0, 0.5), KV_AIR/10, 1e-25);
	EXPECT_NEAR(c.Kv(0, 0.5), 1.9461e-11, 1e-15);
	EXPECT_NEAR(c.Kv(0.2, 0.5), KV_AIR/10*0.5, 1e-25);
	EXPECT_EQ(c.Kv(0.4, 0.5), 1e-20);
	EXPECT_EQ(c.Kv(0.45, 0.5), 1e-20);

	MoistureTransport r = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7", "FUNCTION = mew(RH)", "0 1", "10 5" });
	r.prepareCalculation(m, 0);
	EXPECT_EQ(r.m_vaporModel, MoistureTransport::VM_MEW_FUNCTION);
	EXPECT_NEAR(r.Kv(0.1, 0.5), KV_AIR/7.5*0.75, 1e-25);
	EXPECT_EQ(r.Kv(0.4, 0.9), 1e-20);

	MoistureTransport k = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7", "FUNCTION = lgKv(Theta_l)", "0 0.4", "-10 -12" });
	k.prepareCalculation(m, 0);
	EXPECT_EQ(k.m_vaporModel, MoistureTransport::VM_KV_FUNCTION);
	EXPECT_NEAR(k.Kv(0.2, 0.1), 1e-11, 1e-24);

	// vapour tight: no model, Kv = 0
	Material tight = m;
	tight.m_identification.m_flags = MM::MaterialIdentification::VAPOR_TIGHT;
	MoistureTransport t = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7" });
	t.prepareCalculation(tight, 0);
	EXPECT_EQ(t.m_vaporModel, MoistureTransport::VM_NONE);
	EXPECT_EQ(t.Kv(0.1, 0.5), 0);

	// air layer: porosity 1 whatever the material says; no liquid transport
	Material air = m;
	air.m_identification.m_flags = MM::MaterialIdentification::AIR;
	MoistureTransport a;
	a.prepareCalculation(air, 0);
	EXPECT_EQ(a.m_thetaPor, 1.0);
	EXPECT_EQ(a.m_liquidModel, MoistureTransport::LM_NONE);
	EXPECT_FALSE(a.usesKirchhoffPotential());
	EXPECT_NEAR(a.Kv(0.5, 0.5), KV_AIR/10*0.5, 1e-25);

	// missing MEW of the direction: the vapour model stays none (warning only)
	MoistureTransport v = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7" });
	v.prepareCalculation(m, 1);
	EXPECT_EQ(v.m_vaporModel, MoistureTransport::VM_NONE);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter MEW_V missing for standard vapor diffusion model."), 1);
}


TEST(MoistureTransport, LiquidModelChoice) {
	MessageRecorder rec;
	Material m = preparedMaterial();
	MoistureTransport kl = section({ "FUNCTION = lgKl(Ol)", "0 0.3", "-12 -7", "FUNCTION = lgDl(Theta_l)", "0 0.3", "-12 -7" });
	kl.prepareCalculation(m, 0);
	EXPECT_EQ(kl.m_liquidModel, 0);
	EXPECT_TRUE(kl.hasKlFunction());
	EXPECT_NEAR(kl.Kl(0.15), std::pow(10.0, -9.5), 1e-20);

	MoistureTransport dl = section({ "FUNCTION = lgDl(Theta_l)", "0 0.3", "-12 -7" });
	dl.prepareCalculation(m, 0);
	EXPECT_EQ(dl.m_liquidModel, 1);
	EXPECT_FALSE(dl.hasKlFunction());
	EXPECT_TRUE(dl.usesKirchhoffPotential());

	MoistureTransport none;
	try {
		none.prepareCalculation(m, 0);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Material is not water tight and no liquid transport function is given!");
		EXPECT_STREQ(ex.what(), "Error initializing moisture transport functionality for calculation.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[MoistureTransport::prepareCalculation]");
	}
	Material wt = m;
	wt.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
	MoistureTransport w;
	EXPECT_NO_THROW(w.prepareCalculation(wt, 0));
	EXPECT_EQ(w.m_liquidModel, 2);
}


TEST(MoistureTransport, Denormalisation) {
	MessageRecorder rec;
	Material m = preparedMaterial();
	setPara(m.m_paraTransport[Material::MP_KLEFF], "KLEFF", 1e-8, "s");
	MoistureTransport t = section({ "FUNCTION = lgKl(Theta_l)", "0 0.5 1", "-7 -3 0" });
	t.prepareCalculation(m, 0);
	const KOR::LinearSpline & f = t.m_functions[MoistureTransport::F_lgKl_Thetal];
	EXPECT_NEAR(f.x().back(), 0.3, 1e-15);
	EXPECT_NEAR(f.y().back(), -8, 1e-12);
	EXPECT_NEAR(f.y().front(), -15, 1e-12);
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Denormalizing Kl(Theta_l) spline.\n"), 1);

	// a first y of -4 is no normalised function
	MoistureTransport n = section({ "FUNCTION = lgKl(Theta_l)", "0 1", "-4 0" });
	n.prepareCalculation(m, 0);
	EXPECT_EQ(n.m_functions[0].x().back(), 1);

	// normalised lgKv: x scaled by THETA_POR, y shifted by the dry permeability
	MoistureTransport v = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7", "FUNCTION = lgKv(Theta_l)", "0 1", "0 -6" });
	v.prepareCalculation(m, 0);
	EXPECT_NEAR(v.Kv(0, 0.5), KV_AIR/10, 1e-24);
	EXPECT_NEAR(v.m_functions[MoistureTransport::F_lgKv_Thetal].x().back(), 0.4, 1e-15);

	struct Case { const char * fn; const char * para; double value; const char * message; };
	const Case cases[] = {
		{ "lgKl(Theta_l)", nullptr, 0, "Require KLEFF parameter for denormalization of Kl_Thetal spline." },
		{ "lgKl(Theta_l)", "KLEFF", 0, "Invalid KLEFF value (0 s) for denormalization of Kl_Thetal spline, must be > 0 s." },
		{ "lgDl(Theta_l)", nullptr, 0, "Require DLEFF parameter for denormalization of Dl_Thetal spline." },
		{ "lgDl(Theta_l)", "DLEFF", -1, "Invalid DLEFF value (-1 m2/s) for denormalization of Dl_Thetal spline, must be > 0 m2/s." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		Material mm = preparedMaterial();
		if (c.para != nullptr) {
			Material::ParaTransport p = std::string(c.para) == "KLEFF" ? Material::MP_KLEFF : Material::MP_DLEFF;
			setPara(mm.m_paraTransport[p], c.para, c.value, std::string(c.para) == "KLEFF" ? "s" : "m2/s");
		}
		MoistureTransport s = section({ std::string("FUNCTION = ") + c.fn, "0 1", "-7 0" });
		try {
			s.prepareCalculation(mm, 0);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(ex.messageStack().front().m_what, c.message);
			EXPECT_STREQ(ex.what(), "Error initializing moisture transport functionality for calculation.");
		}
	}
	// without THETA_EFF the moisture axis cannot be scaled (it would collapse into one point)
	Material noEff;
	setPara(noEff.m_paraTransport[Material::MP_KLEFF], "KLEFF", 1e-8, "s");
	MoistureTransport s = section({ "FUNCTION = lgKl(Theta_l)", "0 1", "-7 0" });
	try {
		s.prepareCalculation(noEff, 0);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Invalid or missing parameter THETA_EFF for denormalization of lgKl(Theta_l) spline.");
	}
}


TEST(MoistureTransport, MonotonyCheck) {
	Material m = preparedMaterial();
	m.m_identification.m_name.setEncodedString("en:Brick");
	m.m_filename = KOR::Path("/data/Brick_12.m6");
	const std::vector<std::string> kl = { "FUNCTION = lgKl(Theta_l)", "0 0.1 0.2 0.25 0.3", "-12 -10 -11 -9 -10" };
	{
		MessageRecorder rec;
		MoistureTransport t = section(kl);
		t.prepareCalculation(m, 0);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Check for monotonic liquid conductivity function failed for material 'Brick'. "
						   "Invalid spline data for lgKl(Thetal), found negative slope in interval #1."), 1);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Check for monotonic"), 1);
	}
	{
		MessageRecorder rec;
		MoistureTransport t = section({ "FUNCTION = lgDl(Theta_l)", "0 0.1 0.2", "-8 -9 -7" });
		t.prepareCalculation(m, 0);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "failed for material 'Brick_12.m6'. Invalid spline data for lgDl(Thetal), found negative slope in interval #0."), 1);
	}
	MM::setStrictMaterialChecks(true);
	MessageRecorder rec;
	MoistureTransport t = section(kl);
	try {
		t.prepareCalculation(m, 0);
		MM::setStrictMaterialChecks(false);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_where, "[MoistureTransport::checkLiquidFunctionMonotony]");
		EXPECT_NE(ex.messageStack().front().m_what.find("interval #1."), std::string::npos);
	}
	MM::setStrictMaterialChecks(false);
}


// With a constant conductivity the trapezoidal rule is exact: Psi = K (pl - pl0) at every grid
// point, the end point lies at THETA_EFF + 20 with K * 200000 more.
TEST(MoistureTransport, KirchhoffPotentialConstantKl) {
	MessageRecorder rec;
	Material m = preparedMaterial();
	MoistureTransport t = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-8 -8" });
	t.prepareCalculation(m, 0);
	const KOR::LinearSpline & psi = t.m_kirchhoffFunction;
	ASSERT_TRUE(psi.valid());
	const double K = 1e-8;
	EXPECT_EQ(psi.x().front(), 0);
	EXPECT_EQ(psi.y().front(), 0);
	// the storage function reaches THETA_EFF at -1 Pa: no extra THETA_EFF point
	const std::size_t n = psi.size();
	EXPECT_NEAR(psi.x()[n-2], 0.3, 1e-15);
	EXPECT_NEAR(psi.y()[n-2], K*(-1 + 1e10), 1e-9);
	EXPECT_NEAR(psi.x().back(), 0.3 + 20, 1e-12);
	EXPECT_NEAR(psi.y().back(), K*(-1 + 1e10) + K*200000, 1e-9);
	for (int k : { 100, 250, 400, 650, 900 }) {
		const double pl = -std::pow(10.0, 10 - 0.01*k);
		const double theta = m.m_moistureStorage.Thetal_pl(pl, 293.15);
		SCOPED_TRACE(k);
		EXPECT_NEAR(t.kirchhoffPotential(theta), K*(pl + 1e10), 1e-9*K*1e10);
	}
	// x strictly increasing, Psi non-decreasing
	for (std::size_t i = 1; i < n; ++i) {
		EXPECT_LT(psi.x()[i-1], psi.x()[i]);
		EXPECT_LE(psi.y()[i-1], psi.y()[i]);
	}
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Converting: Kl -> Psi\n"), 1);
}


TEST(MoistureTransport, KirchhoffPotentialExtraSaturationPoint) {
	MessageRecorder rec;
	Material m;
	setPara(m.m_paraStorage[Material::MP_THETA_EFF], "THETA_EFF", 0.3, "m3/m3");
	setPara(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.4, "m3/m3");
	setPara(m.m_paraTransport[Material::MP_MEW], "MEW", 10, "-");
	// storage function that is still below THETA_EFF at -1 Pa (it reaches 0.3 at log pC -1)
	m.m_moistureStorage.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "-1 4 12", "0.3 0.1 0" });
	m.m_moistureStorage.prepareCalculation(m, true);
	MoistureTransport t = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-8 -8" });
	t.prepareCalculation(m, 0);
	const KOR::LinearSpline & psi = t.m_kirchhoffFunction;
	const std::size_t n = psi.size();
	EXPECT_NEAR(psi.x()[n-2], 0.3, 1e-15);
	EXPECT_NEAR(psi.y()[n-2], psi.y()[n-3] + 1e-8*1, 1e-12);		// rectangle from -1 Pa to 0 Pa
	EXPECT_LT(psi.x()[n-3], 0.3);
}


namespace {

/*! Integral of 1000 * Dl from 0 to theta by Simpson's rule on a fine grid, Dl taken from the
	section's lgDl function as the material evaluates it (its own interpolation and its
	constant values outside the table).
*/
double fineDlIntegral(const MoistureTransport & t, double theta) {
	const KOR::LinearSpline & lgDl = t.m_functions[MoistureTransport::F_lgDl_Thetal];
	const int N = 200000;
	const double h = theta/N;
	auto f = [&lgDl](double x) { return 1000*std::pow(10.0, lgDl.value(x)); };
	double sum = f(0) + f(theta);
	for (int i = 1; i < N; ++i)
		sum += (i % 2 == 1 ? 4 : 2)*f(i*h);
	return sum*h/3;
}

struct DlPotentialCase {
	const char *	name;
	const char *	x;
	const char *	y;
};

// a rise of two decades in one interval, a constant table, a falling interval and a table of
// several intervals that starts at 0
const DlPotentialCase DL_POTENTIAL_CASES[] = {
	{ "twoDecades",	"0.05 0.25",			"-9 -7" },
	{ "constant",	"0.02 0.3",				"-8 -8" },
	{ "falling",	"0.05 0.15 0.25",		"-8 -9 -7.5" },
	{ "fromZero",	"0 0.1 0.2 0.3",		"-11 -9.5 -8 -7" },
};

class KirchhoffDlCases : public ::testing::TestWithParam<DlPotentialCase> {};

} // namespace


// The potential is the integral of 1000 Dl over the moisture content with Dl as the material
// interpolates it; its slope, the conductivity the transport modules derive from it, stays
// within 1 % of 1000 Dl everywhere.
TEST_P(KirchhoffDlCases, potentialIsIntegralOfDiffusivity) {
	const DlPotentialCase & c = GetParam();
	MessageRecorder rec;
	Material m = preparedMaterial();
	MoistureTransport t = section({ "FUNCTION = lgDl(Theta_l)", c.x, c.y });
	t.prepareCalculation(m, 0);
	const KOR::LinearSpline & psi = t.m_kirchhoffFunction;
	ASSERT_TRUE(psi.valid());
	const KOR::LinearSpline & lgDl = t.m_functions[MoistureTransport::F_lgDl_Thetal];
	const std::vector<double> & x = lgDl.x();
	EXPECT_EQ(psi.x().front(), 0);
	EXPECT_EQ(psi.y().front(), 0);

	// at the points, in the middles and at the quarters of the intervals, and below the first point
	std::vector<double> probes = { x.front()/2 };
	for (std::size_t i = 0; i < x.size(); ++i) {
		probes.push_back(x[i]);
		if (i + 1 < x.size())
			for (double f : { 0.25, 0.5, 0.75 })
				probes.push_back(x[i] + f*(x[i+1] - x[i]));
	}
	for (double theta : probes) {
		SCOPED_TRACE(theta);
		const double exact = fineDlIntegral(t, theta);
		EXPECT_NEAR(t.kirchhoffPotential(theta), exact, 1e-4*exact + 1e-20);
	}

	// slope of every piece of the potential against 1000 Dl at both its ends and its middle
	for (std::size_t k = 1; k < psi.size(); ++k) {
		const double a = psi.x()[k-1], b = psi.x()[k];
		const double slope = (psi.y()[k] - psi.y()[k-1])/(b - a);
		for (double th : { a, 0.5*(a + b), b }) {
			const double D = 1000*std::pow(10.0, lgDl.value(th));
			ASSERT_NEAR(slope/D, 1, 0.01) << "piece " << k << " at " << th;
		}
	}

	// above the last point up to the moisture content at +1000 Pa (THETA_EFF + 0.1) at the
	// last diffusivity
	EXPECT_NEAR(psi.x().back(), 0.4, 1e-12);
	const double last = 1000*std::pow(10.0, lgDl.y().back());
	EXPECT_NEAR(psi.y().back(), fineDlIntegral(t, x.back()) + last*(0.4 - x.back()), 1e-4*psi.y().back());
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Converting: Dl -> Psi\n"), 1);
}

INSTANTIATE_TEST_SUITE_P(MoistureTransport, KirchhoffDlCases, ::testing::ValuesIn(DL_POTENTIAL_CASES),
						 [](const ::testing::TestParamInfo<DlPotentialCase> & i) { return std::string(i.param.name); });


// The exact values of a rise by two decades: the first point's diffusivity below it, then
// 1000 dx (D2 - D1)/ln(D2/D1) over the interval.
TEST(MoistureTransport, KirchhoffPotentialDl) {
	MessageRecorder rec;
	Material m = preparedMaterial();
	MoistureTransport t = section({ "FUNCTION = lgDl(Theta_l)", "0.05 0.25", "-9 -7" });
	t.prepareCalculation(m, 0);
	const double D1 = 1e-9*1000, D2 = 1e-7*1000;
	EXPECT_NEAR(t.kirchhoffPotential(0.05), D1*0.05, 1e-18);
	EXPECT_NEAR(t.kirchhoffPotential(0.25), D1*0.05 + 0.2*(D2 - D1)/std::log(100.0), 1e-15);
	// log-linear at the middle: D = 1e-8
	const double mid = D1*0.05 + 0.1*(1e-5 - D1)/std::log(10.0);
	EXPECT_NEAR(t.kirchhoffPotential(0.15), mid, 1e-4*mid);

	// an lgDl function beyond the moisture content at +1000 Pa
	MoistureTransport bad = section({ "FUNCTION = lgDl(Theta_l)", "0 0.3 0.5", "-9 -8 -7" });
	try {
		bad.prepareCalculation(m, 0);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(MMTest::stackContains(ex, "Error while generating Psi spline!"));
		EXPECT_EQ(ex.messageStack()[ex.messageStack().size() - 2].m_where, "[MoistureTransport::prepareKichhoffPotential]");
	}
	EXPECT_TRUE(bad.m_kirchhoffFunction.empty());

	// no storage function: the Kirchhoff generation fails with a clear error
	Material noStorage;
	setPara(noStorage.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.4, "m3/m3");
	MoistureTransport ns = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7" });
	try {
		ns.prepareCalculation(noStorage, 0);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Unsupported type of moisture storage function or missing initialisation.");
		EXPECT_TRUE(MMTest::stackContains(ex, "Error while generating Psi spline!"));
	}
}


TEST(MoistureTransport, WriteDirections) {
	MoistureTransport t = section({ "FUNCTION = lgKl(Theta_l)", "0 0.3", "-12 -7" });
	std::ostringstream v;
	t.write(v, 0, 1, false);
	EXPECT_EQ(v.str().substr(0, 23), "\n[MOISTURE_TRANSPORT_V]");

	MessageRecorder rec;
	std::ostringstream bad;
	t.write(bad, 2, 7, false);
	EXPECT_EQ(bad.str(), "\n  [MOISTURE_TRANSPORT");
	const MMTest::Message * msg = rec.find("Invalid material transport direction type!");
	ASSERT_NE(msg, nullptr);
	EXPECT_EQ(msg->level, -1);
	EXPECT_EQ(msg->funcId, "[MoistureTransport::write]");
}

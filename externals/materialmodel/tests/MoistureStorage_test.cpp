/*	Tests of the moisture storage section: conversions, inverse functions and preparation. */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Physics.h>

#include <MM_Material.h>
#include <MM_MrcModels.h>

#include "MM_TestHelpers.h"

using MM::Material;
using MM::MoistureStorage;
using MMTest::MessageRecorder;
using MMTest::setPara;

namespace {

const double T20 = 293.15;

// THETA_EFF is the one parameter the storage preparation in this file needs. All flags stay
// cleared, so the material counts as neither air nor tight.
Material materialThetaEff(double thetaEff) {
	Material m;
	setPara(m.m_paraStorage[Material::MP_THETA_EFF], "THETA_EFF", thetaEff, "m3/m3");
	return m;
}

/*! A storage function Theta_l(pC) of a brick-like material (THETA_EFF 0.3). */
const char * const F0_X = "0 3 5 6 7 8 10 12";
// The values start at THETA_EFF and end at 0, as the limit checks of the preparation demand. Over
// log10 pC they fall strictly, so every moisture content between 0 and 0.3 belongs to exactly one
// pressure.
const char * const F0_Y = "0.3 0.28 0.2 0.1 0.03 0.01 0.002 0";

/*! Prepared storage section with Theta_l(pC); with pC(Theta_l) (the same points swapped) when asked. */
MoistureStorage pcStorage(bool withInverse) {
	MessageRecorder rec;
	Material m = materialThetaEff(0.3);
	MoistureStorage s;
	std::vector<std::string> lines = { "FUNCTION = Theta_l(pC)_de", F0_X, F0_Y };
	if (withInverse) {
		lines.push_back("FUNCTION = pC(Theta_l)_de");
		// The points are listed in reverse, because the x values of a table must increase
		// strictly. As they are the same points, both piecewise linear functions are exact
		// inverses of each other.
		lines.push_back("0 0.002 0.01 0.03 0.1 0.2 0.28 0.3");
		lines.push_back("12 10 8 7 6 5 3 0");
	}
	s.read(lines);
	// The material is local to this function while the section is returned. A prepared section
	// must therefore not depend on the material any more.
	s.prepareCalculation(m, true);
	return s;
}

/*! Prepared storage section with Theta_l(RH). */
MoistureStorage rhStorage() {
	MessageRecorder rec;
	Material m = materialThetaEff(0.3);
	MoistureStorage s;
	// Without a Theta_l(pC) table the section works on relative humidity. The moisture contents
	// increase strictly, which the preparation needs to build the reverse function.
	s.read(std::vector<std::string>{ "FUNCTION = Theta_l(RH)", "0 0.5 0.8 0.95 0.99 1", "0 0.01 0.02 0.05 0.1 0.3" });
	s.prepareCalculation(m, true);
	return s;
}

} // namespace


TEST(MoistureStorage, UnpreparedSectionThrows) {
	MoistureStorage s;
	try {
		s.Thetal_pl(-1e5, T20);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		// The messages of the two methods differ in the spelling of the last word, and both are
		// compared in full.
		EXPECT_STREQ(ex.what(), "Unsupported type of moisture storage function or missing initialisation.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[MoistureStorage::Thetal_pl]");
	}
	try {
		s.pl_Thetal(0.1, T20, -1e5);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Unsupported type of moisture storage function or missing initialization.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[MoistureStorage::pl_Thetal]");
	}
}


TEST(MoistureStorage, SaturationAndOverSaturation) {
	// Above saturation the table no longer matters, so both storage types must give the same
	// numbers.
	for (int type = 0; type < 2; ++type) {
		SCOPED_TRACE(type);
		MoistureStorage s = (type == 0) ? pcStorage(false) : rhStorage();
		EXPECT_EQ(s.m_type, type == 0 ? MoistureStorage::ST_PC_SPLINE : MoistureStorage::ST_RH_SPLINE);
		EXPECT_DOUBLE_EQ(s.Thetal_pl(0, T20), 0.3);
		// Over-saturation adds 1e-4 m3/m3 per Pa: 0.3 + 1000*1e-4 = 0.4. The inverse below uses
		// the same slope: (0.31 - 0.3)/1e-4 = 100 Pa.
		EXPECT_NEAR(s.Thetal_pl(1000, T20), 0.4, 1e-12);
		EXPECT_NEAR(s.pl_Thetal(0.31, T20, -1), 100, 1e-9);
		EXPECT_NEAR(s.pl_Thetal(0.3, T20, -1), 0, 1e-12);
	}
}


TEST(MoistureStorage, PcSplineValues) {
	MoistureStorage s = pcStorage(false);
	EXPECT_NEAR(s.Thetal_pl(-1e5, T20), 0.2, 1e-12);			// log pC 5
	// Halfway between the points 5 and 6 of log10 pC, the result is the mean of 0.2 and 0.1.
	EXPECT_NEAR(s.Thetal_pl(-std::pow(10.0, 5.5), T20), 0.15, 1e-12);
	EXPECT_NEAR(s.Thetal_pl(-1e13, T20), 0, 1e-12);			// constant beyond log pC 12
	// the storage function rises with the liquid pressure
	double prev = -1;
	// Falling lp means rising liquid pressure, from very dry to nearly saturated. The start value
	// -1 of prev lets the first moisture content pass, and equal neighbours are allowed.
	for (double lp = 12; lp >= -1; lp -= 0.05) {
		double theta = s.Thetal_pl(-std::pow(10.0, lp), T20);
		SCOPED_TRACE(lp);
		EXPECT_GE(theta, prev);
		prev = theta;
	}
}


// pl -> Theta_l -> pl with the inverse function, with the iterative inversion and with the
// RH spline and Kelvin's law.
TEST(MoistureStorage, InverseRoundTrips) {
	MoistureStorage withInverse = pcStorage(true);
	MoistureStorage iterative = pcStorage(false);
	MoistureStorage rh = rhStorage();
	// The range stays inside the table, between 0 and 12, where the function can be inverted.
	for (double lp = 0.5; lp < 11.9; lp += 0.37) {
		const double pl = -std::pow(10.0, lp);
		SCOPED_TRACE(pl);
		const double th = withInverse.Thetal_pl(pl, T20);
		// The ratio is checked instead of the difference, because pl covers more than eleven
		// decades and an absolute tolerance would fit only one end.
		EXPECT_NEAR(withInverse.pl_Thetal(th, T20, -1)/pl, 1, 1e-9);
		const double th2 = iterative.Thetal_pl(pl, T20);
		EXPECT_NEAR(std::log10(-iterative.pl_Thetal(th2, T20, -1e3)), lp, 1e-8);
		// The second argument is a starting value in log10 pC, not a pressure. Starting once from
		// the wet end and once from the dry end must lead to the same root.
		EXPECT_NEAR(iterative.pC_Thetal_iterative(th2, 0), lp, 1e-8);
		EXPECT_NEAR(iterative.pC_Thetal_iterative(th2, 11.5), lp, 1e-8);
	}
	// Kelvin range of the RH spline: -1 Pa is the wettest pressure it returns
	for (double lp = 1; lp < 8.5; lp += 0.41) {
		const double pl = -std::pow(10.0, lp);
		SCOPED_TRACE(pl);
		const double th = rh.Thetal_pl(pl, T20);
		// The tolerance is wider than above because the humidity lies very close to 1 here: at -10
		// Pa it is 1 - 7.4e-8, and few significant digits are left when the pressure is recovered
		// from it.
		EXPECT_NEAR(rh.pl_Thetal(th, T20, -1)/pl, 1, 1e-6);
	}
}


TEST(MoistureStorage, RHSplineUsesKelvinLaw) {
	MoistureStorage s = rhStorage();
	const double rh = std::exp(-1e6/(461.89*1000*T20));
	EXPECT_NEAR(rh, 0.99264, 1e-5);
	// With a humidity of 0.99264 the point lies between 0.99 with 0.1 and 1 with 0.3, which gives
	// 0.1 + 0.264*0.2, about 0.1528. At 283.15 K, checked below, the humidity falls to 0.99238 and
	// the result to about 0.1477.
	EXPECT_NEAR(s.Thetal_pl(-1e6, T20), 0.1 + (rh - 0.99)/0.01*0.2, 1e-12);
	// the temperature enters the Kelvin law
	const double rh10 = std::exp(-1e6/(461.89*1000*283.15));
	EXPECT_NEAR(s.Thetal_pl(-1e6, 283.15), 0.1 + (rh10 - 0.99)/0.01*0.2, 1e-12);
	ASSERT_FALSE(s.m_reverseFunction.empty());
	// The reverse function is the table with its axes swapped, so its x values are the moisture
	// contents. This works only while they increase strictly; see FailedPreparationResetsType for
	// the other case.
	EXPECT_EQ(s.m_reverseFunction.x(), s.m_functions[MoistureStorage::F_Thetal_RH].y());
}


TEST(MoistureStorage, IterativeInversionDetails) {
	MoistureStorage s = pcStorage(false);
	// A moisture content of 0 gives the fixed value 14, beyond the last table point at 12,
	// whatever the starting value.
	EXPECT_EQ(s.pC_Thetal_iterative(0, 3), 14);
	// start values below the lower bound are raised; far start values still converge
	EXPECT_NEAR(s.pC_Thetal_iterative(0.2, -20), 5, 1e-8);
	EXPECT_NEAR(s.pC_Thetal_iterative(0.2, 40), 5, 1e-8);
	MoistureStorage rh = rhStorage();
	// The iteration works on the Theta_l(pC) table, which this section doesn't have.
	EXPECT_THROW(rh.pC_Thetal_iterative(0.1, 3), KOR::Exception);
}


/*	A storage table with flat pieces (equal moisture contents at neighbouring points, as a table
	of a closed-form function printed to a few digits has near saturation): the iteration that
	starts on a flat piece, as the first evaluation of a run does from the liquid pressure 0,
	must leave it towards the root instead of swinging between two points of it.
*/
TEST(MoistureStorage, IterativeInversionLeavesFlatPieces) {
	struct Case { const char * name; const char * x; const char * y; double theta, start, expected; };
	// The expected values follow from the sloped pieces. In the first table Theta_l falls by 0.03
	// per unit between 2 and 12, so 0.15 lies at 2 + 0.15/0.03 = 7 and 0.06 at 2 + 0.24/0.03 = 10.
	// In the other table 0.15 is the middle of 5 and 8, and 0.25 the middle of 0 and 3.
	const Case cases[] = {
		{ "flat at saturation, start at pC 1 Pa",	"0 2 12",		"0.3 0.3 0",			0.15, 0,	7 },
		{ "flat at saturation, start inside",		"0 2 12",		"0.3 0.3 0",			0.06, 1.5,	10 },
		{ "flat in the middle, start inside",		"0 3 5 8 12",	"0.3 0.2 0.2 0.1 0",	0.15, 4,	6.5 },
		{ "flat in the middle, start beyond",		"0 3 5 8 12",	"0.3 0.2 0.2 0.1 0",	0.25, 11.5,	1.5 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MessageRecorder rec;
		Material m = materialThetaEff(0.3);
		MoistureStorage s;
		s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", c.x, c.y });
		s.prepareCalculation(m, true);
		EXPECT_NEAR(s.pC_Thetal_iterative(c.theta, c.start), c.expected, 1e-8);
		// The starting pressure 0 has no logarithm, so pl_Thetal() must find a valid starting
		// point itself before it iterates.
		EXPECT_NEAR(std::log10(-s.pl_Thetal(c.theta, T20, 0)), c.expected, 1e-8);
		// The right value alone isn't enough: the iteration must also end by converging, without
		// the warning it gives otherwise.
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Error converging on rMRC calculation"), 0);
	}
}


TEST(MoistureStorage, DenormalisationAndEndExtension) {
	MessageRecorder rec;
	Material m = materialThetaEff(0.3);
	MoistureStorage s;
	// The largest value is 1 although THETA_EFF is 0.3, so the table counts as relative and is
	// scaled: 0.5 becomes 0.15. Its last point has moisture content 0 at 9.5 and is moved out to
	// 12.
	s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "0 4 9.5", "1 0.5 0" });
	s.prepareCalculation(m, true);
	const KOR::LinearSpline & f0 = s.m_functions[MoistureStorage::F_Thetal_pC_de];
	EXPECT_EQ(f0.x(), std::vector<double>({0, 4, 12}));
	EXPECT_EQ(f0.y(), std::vector<double>({0.3, 0.15, 0}));
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Denormalizing Theta_l(pC) spline.\n"), 1);

	// Neither end is moved: 12.5 already lies beyond 12, and at 9.5 the moisture content is still
	// 0.001 and not 0.
	for (const char * end : { "12.5", "9.5" }) {
		SCOPED_TRACE(end);
		MoistureStorage k;
		k.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", std::string("0 4 ") + end,
										 std::string("0.3 0.1 ") + (std::string(end) == "9.5" ? "0.001" : "0") });
		k.prepareCalculation(m, true);
		EXPECT_EQ(k.m_functions[0].x().back(), std::stod(end));	// kept
	}

	MoistureStorage inv;
	// Here the inverse function is relative and the storage function absolute. Each table is
	// judged on its own, and for the inverse the x values are the ones to be scaled.
	inv.read(std::vector<std::string>{ "FUNCTION = pC(Theta_l)_de", "0 0.5 1", "12 5 0",
									   "FUNCTION = Theta_l(pC)_de", "0 5 12", "0.3 0.15 0" });
	inv.prepareCalculation(m, true);
	EXPECT_EQ(inv.m_functions[1].x(), std::vector<double>({0, 0.15, 0.3}));
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Denormalizing pC(Theta_l) spline.\n"), 1);
}


TEST(MoistureStorage, GaussModelBlock) {
	MessageRecorder rec;
	Material m = materialThetaEff(0.3);
	MoistureStorage s;
	s.read(std::vector<std::string>{ "[MODEL]", "TYPE = GAUSS", "GAUSS_MODALITY = 2",
									 "GAUSS_Wi = 0.7 0.3", "GAUSS_Ri = 1e-6 1e-8", "GAUSS_Si = 0.5 0.4" });
	s.prepareCalculation(m, true);
	ASSERT_EQ(s.m_type, MoistureStorage::ST_PC_SPLINE);
	const KOR::LinearSpline & f0 = s.m_functions[0];
	EXPECT_EQ(f0.x().front(), 0);
	// The generator covers log10 pC from 0 to 10 and then adds one closing point at 12 with
	// moisture content 0, so the last generated point is the second to last of the table.
	EXPECT_EQ(f0.x()[f0.size() - 2], 10);
	EXPECT_EQ(f0.x().back(), 12);
	EXPECT_EQ(f0.y().back(), 0);
	EXPECT_GT(f0.size(), 10u);
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Generating MRC spline data from GAUSS model.\n"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "MRC spline generated with "), 1);

	// the table reproduces the model within the generator's tolerance
	MM::MrcGAUSS g;
	g.setData(0.3, s.m_modelData["GAUSS"]);
	for (double x = 0; x <= 10; x += 0.13) {
		SCOPED_TRACE(x);
		// The tolerance has an absolute part, a relative part and a small margin. At 0.3 m3/m3 it
		// comes to 1e-5 + 3e-5 + 1e-6 = 4.1e-5.
		EXPECT_NEAR(f0.value(x), g.value(x), 1e-5 + 1e-4*g.value(x) + 1e-6);
	}
}


TEST(MoistureStorage, ModelBlockProblems) {
	Material m = materialThetaEff(0.3);
	// The second block has a type the code doesn't know. The number of blocks must be complained
	// about first, whatever their types are.
	const std::vector<std::string> twoBlocks = { "[MODEL]", "TYPE = GAUSS", "GAUSS_Wi = 1", "[MODEL]", "TYPE = OTHER", "A = 1" };
	{
		// Every block has its own recorder, so that a count covers only the messages of its own
		// case.
		MessageRecorder rec;
		MoistureStorage s;
		s.read(twoBlocks);
		try {
			s.prepareCalculation(m, true);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(ex.messageStack().front().m_what, "There must not be more than one moisture storage model parameter section.");
			EXPECT_STREQ(ex.what(), "Error initializing moisture storage functionality for calculation.");
		}
		EXPECT_EQ(s.m_type, MoistureStorage::ST_NONE);
	}
	{
		MessageRecorder rec;
		MoistureStorage s;
		s.read(twoBlocks);
		s.prepareCalculation(m, false);
		EXPECT_EQ(s.m_type, MoistureStorage::ST_NONE);
		// The message that is thrown with true is only a warning with false, and the section is
		// left without a storage function.
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "There must not be more than one moisture storage model parameter section."), 1);
	}
	{
		MessageRecorder rec;
		MoistureStorage s;
		s.read(std::vector<std::string>{ "[MODEL]", "TYPE = WEIRD", "A = 1" });
		// An unknown type is no error even when moisture is required: the section warns and stays
		// unprepared. The recognised type VAN_GENUCHTEN below does end in an exception.
		s.prepareCalculation(m, true);
		EXPECT_EQ(s.m_type, MoistureStorage::ST_NONE);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Unknown MRC model type 'WEIRD'."), 1);
	}
	{
		MessageRecorder rec;
		MoistureStorage s;
		s.read(std::vector<std::string>{ "[MODEL]", "TYPE = VAN_GENUCHTEN", "VG_Wi = 1" });
		try {
			s.prepareCalculation(m, true);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(ex.messageStack().front().m_what, "Unsupported type of moisture storage function or missing initialisation.");
		}
		EXPECT_EQ(rec.count(KOR::MSG_ERROR, "VAN GENUCHTEN Model is recognized, but not supported yet."), 1);
		EXPECT_EQ(s.m_type, MoistureStorage::ST_NONE);
	}
}


// A preparation that fails after it chose a storage type must not leave that type behind:
// the section would otherwise be evaluated later with a function without points.
TEST(MoistureStorage, FailedPreparationResetsType) {
	Material m = materialThetaEff(0.3);
	MessageRecorder rec;
	MoistureStorage s;
	// The weights sum up to 0.9 instead of 1, so the model refuses its data after the block has
	// been recognised as a Gauss model.
	s.read(std::vector<std::string>{ "[MODEL]", "TYPE = GAUSS", "GAUSS_Wi = 0.6 0.3", "GAUSS_Ri = 1e-6 1e-8", "GAUSS_Si = 0.5 0.4" });
	s.prepareCalculation(m, false);
	EXPECT_EQ(s.m_type, MoistureStorage::ST_NONE);
	EXPECT_FALSE(s.hasStorageFunction());
	EXPECT_EQ(rec.count(KOR::MSG_ERROR, "Error initializing moisture storage functionality for calculation."), 1);
	EXPECT_THROW(s.Thetal_pl(-1e5, T20), KOR::Exception);

	MoistureStorage r;
	// The moisture content rises to 0.2 and falls back to 0.1, so a value such as 0.15 would
	// belong to two humidities and no reverse function exists.
	r.read(std::vector<std::string>{ "FUNCTION = Theta_l(RH)", "0 0.5 1", "0 0.2 0.1" });
	r.prepareCalculation(m, false);
	EXPECT_EQ(r.m_type, MoistureStorage::ST_NONE);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Cannot create reverse function of Thetal(RH) function."), 1);
	try {
		// The same section is prepared a second time, now strictly. The failed first attempt must
		// neither hide the error nor leave a type behind.
		r.prepareCalculation(m, true);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(MMTest::stackContains(ex, "Cannot create reverse function of Thetal(RH) function."));
		EXPECT_STREQ(ex.what(), "Error initializing moisture storage functionality for calculation.");
	}
	EXPECT_EQ(r.m_type, MoistureStorage::ST_NONE);
}


TEST(MoistureStorage, NoStorageFunctionCases) {
	MessageRecorder rec;
	struct Case { int flags; bool thetaEff; };
	const Case cases[] = {
		{ MM::MaterialIdentification::AIR, true },
		{ MM::MaterialIdentification::WATER_TIGHT | MM::MaterialIdentification::VAPOR_TIGHT, true },
		{ 0, false }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.flags);
		// The last case leaves THETA_EFF out although a table is given: without it the table can't
		// be scaled or checked.
		Material m = c.thetaEff ? materialThetaEff(0.3) : Material();
		m.m_identification.m_flags = c.flags;
		MoistureStorage s;
		s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", F0_X, F0_Y });
		s.prepareCalculation(m, true);
		EXPECT_EQ(s.m_type, MoistureStorage::ST_NONE);
	}
	// The recorder covers the whole loop. Air and the tight material skip the moisture storage
	// without a message, so only the case without THETA_EFF warns.
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter THETA_EFF missing for moisture storage models."), 1);
}


TEST(MoistureStorage, CheckLimitsAndReverseCheck) {
	Material m = materialThetaEff(0.3);
	{
		MessageRecorder rec;
		MoistureStorage s;
		// One table breaks four rules at once: Theta_l rises from 0.25 to 0.3, starts below
		// THETA_EFF, ends at 1e-9 instead of 0, and pC starts at 0.1 instead of 0.
		s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "0.1 5 12", "0.25 0.3 1e-9" });
		s.prepareCalculation(m, true);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid spline data for Theta_l(pC), found positive slope in interval #0."), 1);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Material has an invalid Theta_l(pC) spline: the maximum Theta_l value (0.25 m3/m3) must be equal to 'THETA_EFF' (0.3 m3/m3)!"), 1);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Material has an invalid Theta_l(pC) spline: the minimum Thetal value (1e-09 m3/m3) must be zero!"), 1);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Material has an invalid Theta_l(pC) spline: the minimum pC value (0.1 logPa) must be zero!"), 1);
		EXPECT_EQ(s.m_type, MoistureStorage::ST_PC_SPLINE);	// warnings do not stop the preparation
	}
	{
		MessageRecorder rec;
		MoistureStorage s;
		s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "0 5 12", "0.3 0.1 0",
										 "FUNCTION = pC(Theta_l)_de", "0 0.1 0.2 0.3", "12 5 5 0" });
		s.prepareCalculation(m, true);
		// The flat piece from 0.1 to 0.2, where pC stays at 5, is reported as well: an inverse
		// function has to fall in each interval.
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid spline data for pC(Theta_l), found positive slope in interval #1."), 1);
		// (5, 0.1) is consistent, (12, 0) and (0, 0.3) as well; pC(0.2) = 5 maps back to 0.1
		EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Theta_l = 0.2 m3/m3 -> pC = 5 --(MRC)-> Theta_l = 0.1 m3/m3\n"), 1);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "(1 errors in MRC check)."), 1);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "errors in rMRC check"), 0);
	}
}


TEST(MoistureStorage, NumericalFavourability) {
	Material m = materialThetaEff(0.3);
	{
		MessageRecorder rec;
		MoistureStorage s;
		s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "0 1 12", "0.3 0.05 0" });
		s.prepareCalculation(m, true);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING, "numerically unfavorable"), 0);
	}
	{
		MessageRecorder rec;
		MoistureStorage s;
		s.read(std::vector<std::string>{ "FUNCTION = Theta_l(pC)_de", "0 11 12", "0.3 0.2 0" });
		s.prepareCalculation(m, true);
		// t = 0.2, m = 1e11 - 1, slope ratio 1e-4 / (0.2 / m)
		const double r = 1e-4/(0.2/(1e11 - 1));
		const MMTest::Message * w = rec.find("numerically unfavorable");
		// The pointer is null if no such message was recorded, so this must end the test before
		// the text is read.
		ASSERT_NE(w, nullptr);
		// The expected text is built with the same formatter as the message, so the two can't
		// differ merely in how the numbers are printed.
		EXPECT_EQ(w->text, KOR::FormatText("Moisture storage function may be numerically unfavorable: high-moisture slope ratio is %1 and the last interval contains %2% of Theta_Eff.\n")
						   .arg(r).arg(100*0.2/0.3).str());
	}
}


TEST(MoistureStorage, WriteAllKeywordsWhenEmpty) {
	MoistureStorage s;
	std::ostringstream none;
	s.write(none, 0, 0, false);
	EXPECT_EQ(none.str(), "");
	std::ostringstream all;
	// The precision is set to 3, which differs from the stream default of 6. The check after the
	// call then shows that write() restores the caller's setting.
	all.precision(3);
	s.write(all, 0, 0, true);
	EXPECT_EQ(all.precision(), 3);
	for (const char * kw : { "Theta_l(pC)_de", "pC(Theta_l)_de", "Theta_l(RH)", "Theta_l(pC)_ad", "pC(Theta_l)_ad", "mwu(T)", "DE(pC)" }) {
		SCOPED_TRACE(kw);
		// An empty function still gets its keyword, one x value and one y value, each a 0 on its
		// own line indented by two blanks.
		EXPECT_NE(all.str().find(std::string("= ") + kw + "\n  0\n  0\n"), std::string::npos);
	}
}

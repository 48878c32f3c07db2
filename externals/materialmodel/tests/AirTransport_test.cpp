/*	Tests of the air transport section. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_Material.h>

#include "MM_TestHelpers.h"

using MM::AirTransport;
using MM::Material;
using MMTest::MessageRecorder;
using MMTest::setPara;

namespace {

/*! Material with KG = 1e-5 s and THETA_POR = 0.3. */
Material materialKG() {
	Material m;
	setPara(m.m_paraTransport[Material::MP_KG], "KG", 1e-5, "s");
	setPara(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.3, "m3/m3");
	return m;
}

} // namespace


TEST(AirTransport, LinearModel) {
	Material m = materialKG();
	AirTransport a;
	// Direction 0 takes the dry permeability from KG; direction 1, used in the next test, takes it
	// from KG_V.
	a.prepareCalculation(m, 0);
	EXPECT_EQ(a.m_model, AirTransport::MODEL_LINEAR);
	EXPECT_FALSE(a.m_constant);
	EXPECT_DOUBLE_EQ(a.Kg(0), 1e-5);
	// Half of the pore space is filled: (0.3 - 0.15) * 1e-5 / 0.3 = 5e-6.
	EXPECT_NEAR(a.Kg(0.15), 5e-6, 1e-18);
	EXPECT_EQ(a.Kg(0.3), 0);
	EXPECT_EQ(a.Kg(0.35), 0);
	// linear branch: (0.3 - theta) KG / 0.3
	EXPECT_NEAR(a.Kg(0.299), 0.001*1e-5/0.3, 1e-20);
	// cubic transition between 0.299 and 0.3: continuous, monotonically falling to 0
	double prev = a.Kg(0.299);
	// The 100 steps of 1e-5 run from 0.299 to 0.3, so they cover the whole transition. The slack
	// of 1e-22 in the comparison allows for rounding.
	for (int i = 1; i <= 100; ++i) {
		double theta = 0.299 + i*1e-5;
		double v = a.Kg(theta);
		SCOPED_TRACE(theta);
		EXPECT_LE(v, prev + 1e-22);
		EXPECT_GE(v, 0);
		prev = v;
	}
	// The factor 0.5 applies to the linear value at the start of the transition, 3.33e-8 at 0.299,
	// which gives 1.67e-8. It does not apply to the linear value at 0.2995 itself.
	EXPECT_NEAR(a.Kg(0.2995), 0.5*0.001*1e-5/0.3, 1e-20); // smooth step is 0.5 at the middle
}


TEST(AirTransport, DirectionParameters) {
	// KG is left unset on purpose: direction 1 must work with KG_V alone, while direction 0 on the
	// same material has to fail below.
	Material m;
	setPara(m.m_paraTransport[Material::MP_KG_V], "KG_V", 2e-6, "s");
	setPara(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.4, "m3/m3");
	AirTransport a;
	a.prepareCalculation(m, 1);
	EXPECT_DOUBLE_EQ(a.Kg(0), 2e-6);

	// Direction 0 is valid but lacks its parameter, whereas 3 is not a direction at all. Both end
	// in the same outer message and differ only in the cause at the front of the message stack.
	for (int dir : { 0, 3 }) {
		SCOPED_TRACE(dir);
		MessageRecorder rec;
		AirTransport b;
		try {
			b.prepareCalculation(m, dir);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Error initializing air transport functionality for calculation.");
			EXPECT_EQ(ex.messageStack().front().m_what,
					  dir == 0 ? "KG is necessary for air flow model." : "Invalid value for material direction.");
			EXPECT_EQ(ex.messageStack().back().m_where, "[AirTransport::prepareCalculation]");
		}
		// The missing parameter is also logged as a warning before the exception.
		if (dir == 0) {
			EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter KG missing for standard airflow model."), 1);
		}
	}
}


TEST(AirTransport, AirTightAndAirLayer) {
	Material tight = materialKG();
	// The flag takes precedence over the valid KG and THETA_POR that the material still has.
	tight.m_identification.m_flags = MM::MaterialIdentification::AIR_TIGHT;
	AirTransport a;
	a.prepareCalculation(tight, 0);
	EXPECT_EQ(a.m_model, AirTransport::MODEL_NONE);
	EXPECT_TRUE(a.m_constant);
	EXPECT_EQ(a.Kg(0.1), 0);		// the dry permeability of a cleared section is 0

	Material air;
	air.m_identification.m_flags = MM::MaterialIdentification::AIR;
	setPara(air.m_paraTransport[Material::MP_KG], "KG", 1e-3, "s");
	AirTransport b;
	b.prepareCalculation(air, 0);
	// The preparation writes to the material passed in: an air layer gets THETA_POR and THETA_EFF
	// of 1, though neither was set. The linear model then has its limit at 1, so a content of 0.5
	// gives (1 - 0.5) * 1e-3 = 5e-4.
	EXPECT_EQ(air.m_paraStorage[Material::MP_THETA_POR].m_name, "THETA_POR");
	EXPECT_DOUBLE_EQ(air.m_paraStorage[Material::MP_THETA_POR].m_value, 1);
	EXPECT_DOUBLE_EQ(air.m_paraStorage[Material::MP_THETA_EFF].m_value, 1);
	EXPECT_NEAR(b.Kg(0.5), 0.5e-3, 1e-15);
	EXPECT_EQ(b.Kg(1), 0);
}


// Without THETA_POR and THETA_EFF the linear model has no limit; the constant KG is kept
// instead of a permeability of 0 (and a division by zero below 0).
TEST(AirTransport, NoPorosityKeepsConstantKG) {
	MessageRecorder rec;
	Material m;
	setPara(m.m_paraTransport[Material::MP_KG], "KG", 1e-5, "s");
	AirTransport a;
	a.prepareCalculation(m, 0);
	EXPECT_TRUE(a.m_constant);
	// The contents include a negative one and a high one, since a constant must not depend on the
	// moisture content at all.
	for (double theta : { -0.1, 0.0, 0.1, 0.5 }) {
		SCOPED_TRACE(theta);
		EXPECT_DOUBLE_EQ(a.Kg(theta), 1e-5);
		EXPECT_TRUE(std::isfinite(a.Kg(theta)));
	}
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter THETA_POR missing for standard airflow model."), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter THETA_EFF missing for standard airflow model."), 1);

	// the same with a THETA_EFF of 0
	setPara(m.m_paraStorage[Material::MP_THETA_EFF], "THETA_EFF", 0, "m3/m3");
	// A new section is prepared for the changed material, so nothing carries over from the first
	// preparation.
	AirTransport b;
	b.prepareCalculation(m, 0);
	EXPECT_DOUBLE_EQ(b.Kg(0.05), 1e-5);

	// a Kg(Theta_l) function needs no limit and is still used
	AirTransport c;
	// The lines are the function name, the moisture contents and the Kg values. At 0.1, halfway
	// between 0 and 0.2, the result is 5e-6.
	c.read(std::vector<std::string>{ "FUNCTION = Kg(Theta_l)", "0 0.2", "1e-5 0" });
	c.prepareCalculation(m, 0);
	EXPECT_EQ(c.m_model, AirTransport::MODEL_SPLINE);
	EXPECT_NEAR(c.Kg(0.1), 5e-6, 1e-18);
}


TEST(AirTransport, SplineModelAndChecks) {
	Material m = materialKG();
	AirTransport a;
	// The function name Kg(Ol) selects the spline model just as Kg(Theta_l) does in the other
	// tests. The table meets the limits: it starts at 0 with the value of KG and ends at
	// THETA_POR.
	a.read(std::vector<std::string>{ "FUNCTION = Kg(Ol)", "0 0.1 0.3", "1e-5 4e-6 0" });
	a.prepareCalculation(m, 0);
	EXPECT_EQ(a.m_model, AirTransport::MODEL_SPLINE);
	// Halfway between the points 0 and 0.1: (1e-5 + 4e-6) / 2 = 7e-6.
	EXPECT_NEAR(a.Kg(0.05), 7e-6, 1e-18);
	EXPECT_EQ(a.Kg(0.5), 0);	// constant extrapolation

	// The kg member works only as a switch: 0 replaces the material's KG by 1e-20, any other value
	// leaves the 1e-5 of materialKG() in place.
	struct Case { const char * x; const char * y; double kg; const char * part; };
	// Each row breaks one limit and keeps the others, so the expected text shows which check
	// responded. In the third row the first value 0.002 differs from 1e-20 by more than the
	// permitted 0.001.
	const Case cases[] = {
		{ "0.01 0.3", "1e-5 0", 1e-5, "the minimum Theta_l value (0.01 m3/m3) should be zero!" },
		{ "0 0.2", "1e-5 0", 1e-5, "the maximum Thetal value (0.2 m3/m3) should be equal to 'THETA_POR' (0.3 m3/m3)!" },
		{ "0 0.3", "0.002 0", 0, "the Kg-value (0.002 s) at zero must match KG_DRY (1e-20 s)!" },
		{ "0 0.1 0.3", "1e-5 -1e-6 0", 1e-5, "the Kg spline must be higher than 0!" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.part);
		Material mm = materialKG();
		// The name is set because the message quotes it, without the language prefix.
		mm.m_identification.m_name.setEncodedString("en:Brick");
		if (c.kg == 0)
			setPara(mm.m_paraTransport[Material::MP_KG], "KG", 1e-20, "s");
		AirTransport b;
		b.read(std::vector<std::string>{ "FUNCTION = Kg(Theta_l)", c.x, c.y });
		try {
			b.prepareCalculation(mm, 0);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			// The front of the stack holds the original cause raised by the limit check, not the
			// general message that is added around it.
			EXPECT_EQ(ex.messageStack().front().m_what,
					  std::string("Material 'Brick' has an invalid Kg(Theta_l) spline:\n") + c.part);
			EXPECT_EQ(ex.messageStack().front().m_where, "[AirTransport::checkLimits]");
		}
	}
	// a first y within 0.001 of KG passes; a last x above THETA_POR passes
	Material mm = materialKG();
	// The first value 0.002 differs from 0.0015 by 0.0005, within the tolerance, and the last
	// content 0.4 lies above the porosity of 0.3.
	setPara(mm.m_paraTransport[Material::MP_KG], "KG", 0.0015, "s");
	AirTransport ok;
	ok.read(std::vector<std::string>{ "FUNCTION = Kg(Theta_l)", "0 0.4", "0.002 0" });
	EXPECT_NO_THROW(ok.prepareCalculation(mm, 0));
}

/*	Tests of the heat transport section. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_Material.h>

#include "MM_TestHelpers.h"

using MM::Material;
using MM::ThermalTransport;
using MMTest::MessageRecorder;
using MMTest::setPara;

namespace {

// Supplies the parameters that the expected numbers below are built on: the given dry
// conductivity, an effective saturation of 0.3 and a porosity of 0.4. Passing 0 yields a material
// whose LAMBDA is set but too small to be used.
Material materialLambda(double lambda) {
	Material m;
	setPara(m.m_paraTransport[Material::MP_LAMBDA], "LAMBDA", lambda, "W/mK");
	setPara(m.m_paraStorage[Material::MP_THETA_EFF], "THETA_EFF", 0.3, "m3/m3");
	setPara(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.4, "m3/m3");
	return m;
}

} // namespace


TEST(ThermalTransport, LinearModel) {
	MessageRecorder rec;
	Material m = materialLambda(0.5);
	ThermalTransport t;
	t.prepareCalculation(m, 0);
	EXPECT_EQ(t.m_model, ThermalTransport::MODEL_LINEAR);
	// Liquid water adds 0.56 per unit of moisture content and ice adds 2.33: 0.5 + 0.56*0.1 =
	// 0.556, then 0.556 + 2.33*0.1 = 0.789.
	EXPECT_NEAR(t.lambda(0.1, 293.15, 0), 0.556, 1e-12);
	EXPECT_NEAR(t.lambda(0.1, 293.15, 0.1), 0.789, 1e-12);
	EXPECT_FALSE(t.temperatureDependent());
}


TEST(ThermalTransport, MoistureFunction) {
	MessageRecorder rec;
	Material m = materialLambda(0.5);
	ThermalTransport t;
	t.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 0.3", "0.5 1.5" });
	t.prepareCalculation(m, 0);
	EXPECT_EQ(t.m_model, ThermalTransport::MODEL_THETAL);
	// The spline rises from 0.5 at 0 to 1.5 at 0.3, so the midpoint 0.15 gives 1.0.
	EXPECT_NEAR(t.lambda(0.15, 283.15, 0), 1.0, 1e-12);
	EXPECT_NEAR(t.lambda(0.15, 283.15, 0.1), 1.0 + 0.233, 1e-12); // no ice function: additive ice term
	EXPECT_EQ(rec.count(KOR::MSG_WARNING), 0);

	// without THETA_EFF the moisture content is taken as 0
	Material dry;
	setPara(dry.m_paraTransport[Material::MP_LAMBDA], "LAMBDA", 0.5, "W/mK");
	ThermalTransport d;
	d.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 0.3", "0.5 1.5" });
	d.prepareCalculation(dry, 0);
	EXPECT_TRUE(d.m_noMoisture);
	for (double theta : { 0.0, 0.1, 0.3 })
		EXPECT_DOUBLE_EQ(d.lambda(theta, 293.15, 0), 0.5);
}


TEST(ThermalTransport, IceFunction) {
	Material m = materialLambda(0.5);
	ThermalTransport t;
	t.read(std::vector<std::string>{
		"FUNCTION = lambda(Theta_l)", "0 0.3", "0.5 1.5",
		"FUNCTION = lambda(Theta_ice)", "0 0.3", "0.5 2.5" });
	t.prepareCalculation(m, 0);
	const double thl = 0.1, thi = 0.1;
	// Ice is converted to its liquid equivalent before the splines are evaluated: 0.1 + 0.1*0.9167
	// = 0.19167. Both curves are read at this total, not at the liquid content alone.
	const double thw = thl + thi*0.9167;
	// The weight of the liquid curve is 0.09167/0.19167, about 0.478. With lw about 1.139 and li
	// about 1.778 the expected conductivity is about 1.472.
	const double w = (thw - thi)/thw;
	const double lw = 0.5 + thw/0.3*1.0;	// lambda(Theta_l) at thw
	const double li = 0.5 + thw/0.3*2.0;	// lambda(Theta_ice) at thw
	EXPECT_NEAR(t.lambda(thl, 263.15, thi), w*lw + (1 - w)*li, 1e-12);
	// Without ice the weight of the liquid curve becomes 1 and the ice function has no influence:
	// 0.5 + 0.1/0.3 is about 0.833.
	EXPECT_NEAR(t.lambda(thl, 263.15, 0), 0.5 + thl/0.3, 1e-12);
}


TEST(ThermalTransport, Denormalisation) {
	MessageRecorder rec;
	Material m = materialLambda(0.5);
	ThermalTransport t;
	// This curve is relative on both axes. The x values are scaled by THETA_POR (1 becomes 0.4)
	// and the y values by LAMBDA (1 and 3 become 0.5 and 1.5).
	t.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 1", "1 3" });
	t.prepareCalculation(m, 0);
	const KOR::LinearSpline & f = t.m_functions[ThermalTransport::F_lambda_Thetal];
	EXPECT_EQ(f.x(), std::vector<double>({0, 0.4}));
	EXPECT_EQ(f.y(), std::vector<double>({0.5, 1.5}));
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Denormalizing lambda(Theta_l) spline.\n"), 1);

	ThermalTransport tt;
	// The function is given in degrees Celsius while lambda() takes Kelvin. The factor 1 at 23
	// degrees marks a relative curve, so 296.15 K returns LAMBDA itself and 323.15 K returns
	// 1.2*0.5 = 0.6.
	tt.read(std::vector<std::string>{ "FUNCTION = lambda(T)", "-20 23 50", "0.9 1 1.2" });
	tt.prepareCalculation(m, 0);
	EXPECT_EQ(tt.m_model, ThermalTransport::MODEL_T);
	EXPECT_TRUE(tt.temperatureDependent());
	EXPECT_NEAR(tt.lambda(0.2, 296.15, 0), 0.5, 1e-12);
	EXPECT_NEAR(tt.lambda(0.2, 323.15, 0), 0.6, 1e-12);
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Denormalizing lambda(T) spline.\n"), 1);

	// without THETA_POR the scaled moisture contents collapse: the denormalisation fails
	Material noPor;
	setPara(noPor.m_paraTransport[Material::MP_LAMBDA], "LAMBDA", 0.5, "W/mK");
	ThermalTransport bad;
	bad.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 1", "1 3" });
	try {
		bad.prepareCalculation(noPor, 0);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		// The stack keeps three levels: the missing parameter in front, then the spline that could
		// not be created, then the failed preparation, which what() returns.
		EXPECT_TRUE(MMTest::stackContains(ex, "Error creating denormalized lambda(Theta_l) spline."));
		EXPECT_EQ(ex.messageStack().front().m_what, "Invalid or missing parameter THETA_POR for denormalization of lambda(Theta_l) spline.");
		EXPECT_STREQ(ex.what(), "Error initializing thermal transport functionality for calculation.");
	}
}


TEST(ThermalTransport, CombinedModel) {
	Material m = materialLambda(0.5);
	ThermalTransport n;
	// Both curves are relative to LAMBDA, so their factors multiply it. At 0.15 the moisture
	// factor is 1.5 and at 323.15 K the temperature factor is 1.1, which gives 0.5*1.1*1.5 =
	// 0.825.
	n.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 0.3", "1 2", "FUNCTION = lambda(T)", "0 23 50", "0.9 1 1.1" });
	n.prepareCalculation(m, 0);
	EXPECT_EQ(n.m_model, ThermalTransport::MODEL_THETAL_T);
	EXPECT_TRUE(n.m_normalized);
	EXPECT_NEAR(n.lambda(0.15, 323.15, 0), 0.5*1.1*1.5, 1e-12);

	MessageRecorder rec;
	ThermalTransport a;
	// Here both curves hold absolute conductivities. Their product is divided by LAMBDA so that
	// the dry value is not counted twice: 0.5*0.75/0.5 = 0.75. The ice term 0.233 is added on top.
	a.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 0.3", "0.5 1", "FUNCTION = lambda(T)", "0 23", "0.45 0.5" });
	a.prepareCalculation(m, 0);
	EXPECT_FALSE(a.m_normalized);
	EXPECT_NEAR(a.lambda(0.15, 296.15, 0.1), 0.5*0.75/0.5 + 0.233, 1e-12);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING), 0);
}


TEST(ThermalTransport, MissingParameterAndDirection) {
	MessageRecorder rec;
	Material m = materialLambda(0.5);
	ThermalTransport w;
	w.prepareCalculation(m, 2);			// no LAMBDA_W: warning, model none, no exception
	EXPECT_EQ(w.m_model, ThermalTransport::MODEL_NONE);
	EXPECT_EQ(w.lambda(0.1, 293.15, 0), 0);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter LAMBDA_W missing for thermal transport model."), 1);

	Material zero = materialLambda(0);
	ThermalTransport z;
	// A LAMBDA below the lower limit is treated like a missing one: a warning and no model, but no
	// exception.
	z.prepareCalculation(zero, 0);
	EXPECT_EQ(z.m_model, ThermalTransport::MODEL_NONE);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Parameter LAMBDA (=0) should be >= 1e-20."), 1);

	ThermalTransport d;
	try {
		// A direction outside the accepted range is an error of the caller and throws, unlike
		// missing material data.
		d.prepareCalculation(m, 5);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Invalid value for material direction.");
	}
}


TEST(ThermalTransport, CheckLimitWarnings) {
	MessageRecorder rec;
	Material m = materialLambda(0.5);
	// The warning text quotes the material by name, without the language prefix.
	m.m_identification.m_name.setEncodedString("en:Brick");
	ThermalTransport t;
	// The curve departs from the parameters in three independent ways, and each one has to be
	// reported: it starts at 0.01 instead of 0, ends at 0.25 instead of 0.3, and begins with 0.6
	// instead of 0.5.
	t.read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0.01 0.25", "0.6 1.5" });
	t.prepareCalculation(m, 0);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Material 'Brick' has an invalid lambda(Theta_l) spline:\nThe minimum Theta_l value (0.01 m3/m3) should be zero!"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "The maximum Thetal value (0.25 m3/m3) should be equal to 'THETA_EFF' (0.3 m3/m3)!"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "The lambda-value (0.6 W/mK) at zero must match LAMBDA (0.5 W/mK)!"), 1);
	EXPECT_EQ(t.m_model, ThermalTransport::MODEL_THETAL);	// warnings do not stop the preparation
}

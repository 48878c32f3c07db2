/*	Tests of the standard climate parameter records, the DIN 4108-3 climate values,
	the ground records' Kelvin law and the names of generated climate conditions.
*/
#include <cmath>

#include <gtest/gtest.h>

#include "VALLORN_ClimateCond.h"
#include "VALLORN_ClimateDefaults.h"
#include "VALLORN_GeneratedClimateCondName.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceData.h"

using namespace VALLORN;

// The Kelvin law at the temperature given: pC = rho_w R_v T ln(phi), rho_w R_v = 461890 Pa/K.
TEST(InterfaceData, kelvinLaw) {
	// The tolerance is absolute and set per row: 5 Pa where the expected value is rounded (-39240
	// against a computed -39241.1), and 0 where the pressure is limited and must be met exactly.
	struct Case { double T, rh, pC, tolerance; };
	const Case cases[] = {
		// the ground presets' 10 C: 461890 * 283.15 * ln 0.9997 = -39241.1 Pa
		{ 283.15, 0.9997, -39240, 5 },
		// 23 C: k = 136788723.5 Pa, pC(0.5) = k ln 0.5
		{ 296.15, 0.5, -94814718.03, 0.01 },
		// 9 C (DIN 4108-3 critical ground): 461890 * 282.15 * ln 0.9997
		{ 282.15, 0.9997, 461890*282.15*std::log(0.9997), 1e-6 },
		// below 1e-10 the value at 1e-10: T * -10635410.2860577
		{ 296.15, 0, -3149676756.216, 1e-3 },
		{ 283.15, 1e-12, 283.15*-10635410.2860577, 1e-3 },
		{ 283.15, -0.3, 283.15*-10635410.2860577, 1e-3 },
		// at and above exp(-1/k) the pressure is -1 Pa
		{ 283.15, 1, -1, 0 },
		{ 296.15, 1.5, -1, 0 },
		{ 296.15, std::exp(-1.0 / 136788723.5), -1, 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.T << " K, " << c.rh);
		// pC_RH takes the humidity first and the temperature second, the reverse of the table's
		// column order; two swapped doubles would still compile.
		EXPECT_NEAR(pC_RH(c.rh, c.T), c.pC, c.tolerance);
	}
	// the same pressure means a lower humidity at a lower temperature
	EXPECT_NEAR(RH_pC(-1e5, 296.15), 0.99926921, 1e-8);
	// The inverse of the law is phi = exp(pC / (461890 T)). At 283.15 K that is exp(-100000 /
	// 130784153.5) = 0.99923567, against 0.99926921 at 296.15 K.
	EXPECT_NEAR(RH_pC(-1e5, 283.15), std::exp(-1e5 / (461890 * 283.15)), 1e-15);
	EXPECT_LT(RH_pC(-1e5, 283.15), RH_pC(-1e5, 296.15));
	// round trips at each temperature
	for (double T : { 273.15, 283.15, 296.15, 313.15 })
		for (double rh : { 0.01, 0.3, 0.5, 0.9, 0.9997 }) {
			SCOPED_TRACE(testing::Message() << T << " K, " << rh);
			// The round trip holds only for humidities inside the limits of pC_RH. One below 1e-10
			// or above exp(-1/k) would come back as the limit, so values added to the list must
			// stay between them.
			EXPECT_NEAR(RH_pC(pC_RH(rh, T), T), rh, 1e-12);
		}
}

// Pins the values that the record constructors set. The doubles are compared exactly, so a default
// that came out of a rounding unit conversion could fail here.
TEST(InterfaceData, recordDefaults) {
	InterfaceDataIndoorUser user(Interface::CTI_IndoorUserData);
	EXPECT_EQ(user.m_temperature, 293.15);
	EXPECT_EQ(user.m_relativeHumidity, 0.5);
	EXPECT_EQ(user.m_heatTransferCoefficient, 8.0);
	EXPECT_EQ(user.m_vaporTransferCoefficient, 5e-6);

	// From one load to the next the humidity band moves up by 5 % and keeps its width of 30:
	// 25/55, 30/60, 35/65, 40/70. User data and the end value NUM_WTA both get the 35/65 band,
	// while m_loadType still keeps the load as given.
	struct WtaCase { int load; double low, high; };
	const WtaCase wta[] = {
		{ Interface::WTA_IndoorWTALowLoad, 25, 55 }, { Interface::WTA_IndoorWTANormalLoad, 30, 60 },
		{ Interface::WTA_IndoorWTANormalp5Load, 35, 65 }, { Interface::WTA_IndoorWTAHighLoad, 40, 70 },
		{ Interface::WTA_IndoorWTAUserData, 35, 65 }, { Interface::NUM_WTA, 35, 65 } };
	for (const WtaCase & c : wta) {
		SCOPED_TRACE(c.load);
		InterfaceDataIndoorWTA2014 r(c.load);
		EXPECT_EQ(r.m_loadType, c.load);
		EXPECT_EQ(r.m_lowRelativeHumidity, c.low);
		EXPECT_EQ(r.m_highRelativeHumidity, c.high);
		EXPECT_EQ(r.m_lowTemperature, 20.0);
		EXPECT_EQ(r.m_highTemperature, 25.0);
		EXPECT_EQ(r.m_vaporTransferCoefficient, 2.5e-8);
	}

	// Classes 0 to 3 follow low = 3.25 + n and high = 0.25 n, so class 3 gives 6.25 and 0.75.
	// Class 4 lies beyond them and gets the values of class 1.
	struct ClassCase { int cls; double low, high; };
	const ClassCase classes[] = { { 0, 3.25, 0 }, { 1, 4.25, 0.25 }, { 2, 5.25, 0.5 }, { 3, 6.25, 0.75 }, { 4, 4.25, 0.25 } };
	for (const ClassCase & c : classes) {
		SCOPED_TRACE(c.cls);
		InterfaceDataIndoorWTA2025 r(c.cls);
		EXPECT_EQ(r.m_moistureExcessLow, c.low);
		EXPECT_EQ(r.m_moistureExcessHigh, c.high);
		EXPECT_TRUE(r.m_cooling);
		EXPECT_EQ(r.m_maxIndoorTemperature, 25.0);
		EXPECT_EQ(r.m_minIndoorTemperature, 21.0);
		EXPECT_EQ(r.m_lowerMoistureThreshold, -5.0);
	}

	InterfaceDataIndoorASHRAE160Intermediate im;
	EXPECT_EQ(im.m_bedrooms, 1u);
	EXPECT_FALSE(im.m_cooling);
	EXPECT_EQ(im.m_buildingVolume, 250.0);
	EXPECT_EQ(im.m_airChangeRate, 0.2);

	InterfaceDataOutdoorASHRAE160 ash;
	EXPECT_EQ(ash.m_heatTransferCoefficient, 12.0);
	EXPECT_EQ(ash.m_minRainTemperature, -2.0);
	EXPECT_EQ(ash.m_rainExposureFactor, 1.0);
	EXPECT_EQ(ash.m_rainDepositionFactor, 0.5);
	// Heat conduction is off in a fresh record; inserting it into m_enabledConditions is what
	// switches it on.
	EXPECT_FALSE(ash.isEnabled(BoundaryCond::C_HeatConduction));
	ash.m_enabledConditions.insert(BoundaryCond::C_HeatConduction);
	EXPECT_TRUE(ash.isEnabled(BoundaryCond::C_HeatConduction));
}

TEST(InterfaceData, groundRecords) {
	struct Case { int g; double T, rh, h, beta; };
	const Case cases[] = {
		{ 0, 283.15, 0.9997, 1000, 0.01 },
		{ 1, 283.15, 0.9997, 109, 0.01 },
		{ 2, 282.15, 0.9997, 109, 0.01 },
		{ 3, 283.15, 0.9997, 1000, 0.01 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.g);
		InterfaceDataGround r(c.g);
		EXPECT_EQ(r.m_groundClimateType, c.g);
		EXPECT_FALSE(r.m_liquidTransport);
		EXPECT_EQ(r.m_temperature, c.T);
		EXPECT_EQ(r.m_relativeHumidity, c.rh);
		EXPECT_EQ(r.m_heatTransferCoefficient, c.h);
		EXPECT_EQ(r.m_vaporTransferCoefficient, c.beta);
		// the Kelvin law at the record's own temperature: 461890 * T * ln(0.9997), -39241.1 Pa at 10 C
		EXPECT_NEAR(r.m_capillaryPressure, 461890 * c.T * std::log(0.9997), 1e-6);
		// The way back needs the record's own temperature. For type 2 the pressure is about
		// -39102.5 Pa; converted at 283.15 K instead of 282.15 K it would give 0.99970106 and miss
		// the tolerance.
		EXPECT_NEAR(RH_pC(r.m_capillaryPressure, c.T), 0.9997, 1e-12);
		EXPECT_EQ(r.m_depth, 1.0);
		EXPECT_EQ(r.m_diffusivity, 0.0048);
		EXPECT_EQ(r.m_phaseShift, 4704.0);
		EXPECT_NEAR(r.m_wtaRelativeHumidity, 0.9997, 1e-15);
	}
}

TEST(ClimateDefaults, standardValues) {
	for (int t = 0; t < Interface::NUM_CTI; ++t) {
		SCOPED_TRACE(t);
		IndoorClimateDefaults d(t);
		// The key's order is interface, indoor, outdoor and ground type. Slots that do not apply
		// hold their end values, here 3 for outdoor and 4 for ground.
		EXPECT_EQ(d.m_key, InterfaceModelKey(0, t, 3, 4));
		const bool valid = (t <= 2 || t == 7);
		EXPECT_EQ(d.m_valid, valid);
		if (valid) {
			EXPECT_EQ(d.m_temperature, 293.15);
			EXPECT_EQ(d.m_relativeHumidity, 0.5);
			EXPECT_EQ(d.heatTransferCoefficient(), 8.0);
			EXPECT_EQ(d.m_vaporTransferCoefficient, 5e-6);
		}
		else {
			EXPECT_EQ(d.m_temperature, 0);
		}
	}
	OutdoorClimateDefaults o(0);
	EXPECT_TRUE(o.m_valid);
	EXPECT_EQ(o.m_key, InterfaceModelKey(1, 8, 0, 4));
	EXPECT_EQ(o.m_temperature, 263.15);
	EXPECT_EQ(o.heatTransferCoefficient(), 25.0);
	EXPECT_FALSE(OutdoorClimateDefaults(1).m_valid);
	GroundClimateDefaults g2(2);
	// Not valid does not mean empty: this ground record still carries its temperature and key,
	// while the invalid indoor records above have a temperature of 0.
	EXPECT_FALSE(g2.m_valid);
	EXPECT_EQ(g2.m_temperature, 282.15);
	EXPECT_EQ(g2.m_key, InterfaceModelKey(3, 8, 3, 2));
	EXPECT_TRUE(GroundClimateDefaults(1).m_valid);
	EXPECT_EQ(GroundClimateDefaults(1).heatTransferCoefficient(), 109);
	EXPECT_FALSE(GroundClimateDefaults(3).m_valid);
}

TEST(GeneratedClimateCondName, namesPerKey) {
	const int T = ClimateCond::C_Temperature;
	const int RH = ClimateCond::C_RelativeHumidity;
	// An empty name means that the key has no generated name for that condition. The other rows
	// take three forms: the interface name joined by a colon, the interface name joined by an
	// underscore (ground types 1 and 2), or a "[current location]::" reference without the
	// interface name.
	struct Case { InterfaceModelKey key; int c; const char * name; };
	const Case cases[] = {
		{ { 0, 0, 3, 4 }, T,	"W:IndoorTemperatureDIN4108_2001" },
		{ { 0, 1, 3, 4 }, RH,	"W:IndoorRelativeHumidityDIN4108_2001" },
		{ { 0, 2, 3, 4 }, T,	"W:IndoorTemperatureDIN4108_2014" },
		{ { 0, 3, 3, 4 }, T,	"W:IndoorTemperatureWTA" },
		{ { 0, 4, 3, 4 }, RH,	"W:IndoorRelativeHumidityWTA2025" },
		{ { 0, 5, 3, 4 }, T,	"W:IndoorTemperatureASHRAE160Simplified" },
		{ { 0, 6, 3, 4 }, T,	"W:IndoorTemperatureASHRAE160Intermediate" },
		{ { 0, 7, 3, 4 }, RH,	"W:IndoorRelativeHumidityUser" },
		{ { 0, 8, 3, 4 }, T,	"" },
		{ { 1, 8, 0, 4 }, T,	"W:OutdoorTemperatureDIN4108" },
		{ { 1, 8, 1, 4 }, T,	"[current location]::Temperature" },
		{ { 1, 8, 1, 4 }, ClimateCond::C_VaporPressure, "" },
		{ { 1, 8, 2, 4 }, T,	"" },
		{ { 3, 8, 3, 0 }, T,	"W:GroundTemperatureDIN4108" },
		{ { 3, 8, 3, 1 }, T,	"[current location]::Temperature" },
		{ { 3, 8, 3, 1 }, RH,	"W_GroundRelativeHumidityDIN4108_3_L1M" },
		{ { 3, 8, 3, 1 }, ClimateCond::C_PressureHead, "W_GroundPressureHeadDIN4108_3_L1M" },
		{ { 3, 8, 3, 2 }, T,	"W_GroundTemperatureDIN4108_3_Critical" },
		{ { 3, 8, 3, 3 }, RH,	"W:GroundRelativeHumidityWTA2025" },
		{ { 3, 8, 3, 4 }, T,	"" },
		{ { 2, 8, 3, 4 }, T,	"" },
		{ { 4, 8, 3, 4 }, T,	"" },
		{ { 5, 8, 3, 4 }, T,	"" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(generatedClimateCondName(c.c, c.key, "W"), c.name);
	}
	// The same key yields a temperature name in the table, so the empty result comes from NUM_C,
	// which is no condition type.
	EXPECT_EQ(generatedClimateCondName(ClimateCond::NUM_C, InterfaceModelKey(0, 2, 3, 4), "W"), "");
}

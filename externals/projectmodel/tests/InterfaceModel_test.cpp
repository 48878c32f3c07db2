/*	Tests of the interface climate models: model selection, generated conditions per standard,
	names and values, ground water contact and the completion of climate data.
*/
#include <gtest/gtest.h>

#include "ZELM_ClimateDataLoader.h"

#include "VALLORN_ClimateModelData.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceConditionBuilders.h"
#include "VALLORN_InterfaceData.h"
#include "VALLORN_InterfaceModelBase.h"
#include "VALLORN_InterfaceModelKey.h"

#include "ProjectTestFixtures.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::XmlDoc;

namespace {

// Reading sets up the model as well, so the tests can look at generated conditions straight away.
// The result is returned by value because the document ends with this function.
Interface readInterface(const std::string & xml) {
	XmlDoc doc(xml);
	Interface iface;
	iface.readXML(doc.root());
	return iface;
}

// The reference points into the conditions of the interface's model. Pass a named Interface, not a
// temporary, and do not use the result after the model has been replaced. A condition type that
// was not generated makes at() throw, which fails the test.
const BoundaryCond & bc(const Interface & i, int type) {
	return i.interfaceModel()->generatedBoundaryConds().at(type);
}

const ClimateCond & cc(const Interface & i, int type) {
	return i.interfaceModel()->generatedClimateConds().at(type);
}

// Returns the number as stored, without conversion. Where a check needs a certain unit, the tests
// call get_value() with that unit instead.
double paraValue(const BoundaryCond & b, int p) { return b.m_para[p].m_value; }

} // namespace

TEST(InterfaceModel, factoryAndLocationClimate) {
	// location tells whether the key needs the climate of the location, isDefault whether the
	// factory falls back to the default model. The fallback covers end values such as { 1, 8, 3, 4
	// } as well as interface types 4 and 5, and none of these keys asks for a location climate.
	struct Case { InterfaceModelKey key; bool location; bool isDefault; };
	const Case cases[] = {
		{ { 0, 0, 3, 4 }, false, false }, { { 0, 2, 3, 4 }, false, false }, { { 0, 3, 3, 4 }, true, false },
		{ { 0, 4, 3, 4 }, true, false }, { { 0, 5, 3, 4 }, true, false }, { { 0, 6, 3, 4 }, true, false },
		{ { 0, 7, 3, 4 }, false, false }, { { 0, 8, 3, 4 }, false, true },
		{ { 1, 8, 0, 4 }, false, false }, { { 1, 8, 1, 4 }, true, false }, { { 1, 8, 2, 4 }, true, false },
		{ { 1, 8, 3, 4 }, false, true },
		{ { 2, 8, 3, 4 }, false, false },
		{ { 3, 8, 3, 0 }, false, false }, { { 3, 8, 3, 1 }, true, false }, { { 3, 8, 3, 2 }, false, false },
		{ { 3, 8, 3, 3 }, true, false }, { { 3, 8, 3, 4 }, false, true },
		{ { 4, 8, 3, 4 }, false, true }, { { 5, 8, 3, 4 }, false, true },
	};
	for (const Case & c : cases) {
		// The trace joins the four key numbers, so a failure at { 0, 2, 3, 4 } is reported as
		// "0234".
		SCOPED_TRACE(std::to_string(c.key.m_interfaceType) + std::to_string(c.key.m_indoorType) +
					 std::to_string(c.key.m_outdoorType) + std::to_string(c.key.m_groundType));
		EXPECT_EQ(c.key.requiresLocationClimate(), c.location);
		std::unique_ptr<InterfaceModelBase> m = c.key.createModel();
		ASSERT_NE(m, nullptr);
		EXPECT_EQ(dynamic_cast<InterfaceModelBaseDefault *>(m.get()) != nullptr, c.isDefault);
		// createModel() only picks the class. The model's key is still the default one, not c.key,
		// and there is no climate data or generated condition until setupInterfaceModel() has run.
		EXPECT_EQ(m->m_key, InterfaceModelKey());
		EXPECT_EQ(m->m_climateModelData, nullptr);
		EXPECT_TRUE(m->generatedClimateConds().empty());
	}
	// The typedefs are needed because the preprocessor would take the comma in
	// InterfaceModelBaseTemplate<0, 3> as a separator between macro arguments.
	typedef InterfaceModelBaseTemplate<0, 3> IndoorWTAModel;
	typedef InterfaceModelBaseTemplate<3, 2> CriticalGroundModel;
	// The temporary model is destroyed at the end of the check, so the pointer from the cast is
	// only compared with null and not kept.
	EXPECT_NE(dynamic_cast<IndoorWTAModel *>(InterfaceModelKey(0, 3, 3, 4).createModel().get()), nullptr);
	EXPECT_NE(dynamic_cast<CriticalGroundModel *>(InterfaceModelKey(3, 8, 3, 2).createModel().get()), nullptr);
}

/*! The climates the editor shows as fixed values: indoor 0, 1, 2, 7; outdoor 0; ground 0, 1. */
TEST(InterfaceModel, constantClimates) {
	// Only the slot that belongs to the interface type counts. { 1, 0, 3, 4 } has a constant
	// indoor type in its second place but is an outdoor key without a valid outdoor type, so it is
	// not constant. Ground type 1 is constant here even though the factory test expects it to need
	// the location climate.
	struct Case { InterfaceModelKey key; bool constant; };
	const Case cases[] = {
		{ { 0, 0, 3, 4 }, true }, { { 0, 1, 3, 4 }, true }, { { 0, 2, 3, 4 }, true }, { { 0, 3, 3, 4 }, false },
		{ { 0, 4, 3, 4 }, false }, { { 0, 5, 3, 4 }, false }, { { 0, 6, 3, 4 }, false }, { { 0, 7, 3, 4 }, true },
		{ { 0, 8, 3, 4 }, false }, { { 0, 8, 0, 0 }, false },
		{ { 1, 8, 0, 4 }, true }, { { 1, 8, 1, 4 }, false }, { { 1, 8, 2, 4 }, false }, { { 1, 8, 3, 4 }, false },
		{ { 1, 0, 3, 4 }, false },
		{ { 2, 0, 0, 0 }, false },
		{ { 3, 8, 3, 0 }, true }, { { 3, 8, 3, 1 }, true }, { { 3, 8, 3, 2 }, false }, { { 3, 8, 3, 3 }, false },
		{ { 3, 8, 3, 4 }, false }, { { 3, 0, 0, 4 }, false },
		{ { 4, 0, 0, 0 }, false }, { { 5, 0, 0, 0 }, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.key.m_interfaceType) + std::to_string(c.key.m_indoorType) +
					 std::to_string(c.key.m_outdoorType) + std::to_string(c.key.m_groundType));
		EXPECT_EQ(c.key.isConstantClimate(), c.constant);
	}
}

TEST(InterfaceModel, dinIndoorAndOutdoor) {
	Interface w = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>"
								"<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">99</KOR:Parameter></Interface>");
	EXPECT_EQ(cc(w, ClimateCond::C_Temperature).m_name, "Wall:IndoorTemperatureDIN4108_2014");
	// get_value() converts to the unit named, and the tolerance absorbs the rounding of that
	// conversion.
	EXPECT_NEAR(cc(w, ClimateCond::C_Temperature).m_para[ClimateCond::P_ConstantValue].get_value("C"), 20, 1e-9);
	EXPECT_EQ(cc(w, ClimateCond::C_RelativeHumidity).m_name, "Wall:IndoorRelativeHumidityDIN4108_2014");
	EXPECT_NEAR(cc(w, ClimateCond::C_RelativeHumidity).m_para[ClimateCond::P_ConstantValue].get_value("%"), 50, 1e-9);
	const BoundaryCond & hc = bc(w, BoundaryCond::C_HeatConduction);
	EXPECT_EQ(hc.m_name, "Wall:IndoorHeatConduction");
	EXPECT_EQ(hc.m_kind, BoundaryCond::K_Exchange);
	EXPECT_EQ(paraValue(hc, BoundaryCond::P_ExchangeCoefficient), 8.0);	// 3 + 5; the interface's own value is not used
	// A boundary condition finds its climate condition by name alone, so this string must equal
	// the m_name checked above, character for character. A change to the naming has to reach both
	// sides.
	EXPECT_EQ(hc.m_ccReferences[ClimateCond::C_Temperature], "Wall:IndoorTemperatureDIN4108_2014");
	const BoundaryCond & vd = bc(w, BoundaryCond::C_VaporDiffusion);
	EXPECT_EQ(vd.m_name, "Wall:IndoorVaporDiffusion");
	EXPECT_EQ(paraValue(vd, BoundaryCond::P_ExchangeCoefficient), 5e-6);
	// A zero value by itself could also belong to a parameter that was not set, so the parameter's
	// name is checked too.
	EXPECT_EQ(vd.m_para[BoundaryCond::P_SDValue].m_name, "SDValue");
	EXPECT_EQ(paraValue(vd, BoundaryCond::P_SDValue), 0);
	EXPECT_EQ(vd.m_ccReferences[ClimateCond::C_RelativeHumidity], "Wall:IndoorRelativeHumidityDIN4108_2014");

	// Both 2001 variants share one condition name, without the direction of the heat flow.
	for (const char * t : { "IndoorDIN4108_2001Downwards", "IndoorDIN4108_2001Horizontal" }) {
		Interface d = readInterface(std::string("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>") + t +
									"</ClimateTypeIndoor></Interface>");
		EXPECT_EQ(cc(d, ClimateCond::C_Temperature).m_name, "W:IndoorTemperatureDIN4108_2001");
	}

	Interface r = readInterface("<Interface name=\"Roof\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor></Interface>");
	EXPECT_EQ(cc(r, ClimateCond::C_Temperature).m_name, "Roof:OutdoorTemperatureDIN4108");
	EXPECT_NEAR(cc(r, ClimateCond::C_Temperature).m_para[ClimateCond::P_ConstantValue].get_value("C"), -10, 1e-9);
	EXPECT_NEAR(cc(r, ClimateCond::C_RelativeHumidity).m_para[ClimateCond::P_ConstantValue].get_value("%"), 80, 1e-9);
	EXPECT_EQ(paraValue(bc(r, BoundaryCond::C_HeatConduction), BoundaryCond::P_ExchangeCoefficient), 25.0);
	EXPECT_EQ(bc(r, BoundaryCond::C_HeatConduction).m_name, "Roof:OutdoorHeatConduction");
	// The XML does not state the other side; it follows from the interface being an outdoor one.
	EXPECT_EQ(r.m_otherSideType, Interface::OS_SideOutdoor);
}

TEST(InterfaceModel, userOutdoor) {
	Interface none = readInterface("<Interface name=\"R\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor></Interface>");
	// Without any Use flag this climate generates no boundary conditions, so the interface has
	// nothing to refer to.
	EXPECT_TRUE(none.m_bcReferences.empty());
	EXPECT_TRUE(none.interfaceModel()->generatedClimateConds().empty());

	Interface all = readInterface("<Interface name=\"R\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>"
		"<KOR:Flag name=\"UseLongWaveRadiation\">1</KOR:Flag><KOR:Flag name=\"UseShortWaveRadiation\">1</KOR:Flag>"
		"<KOR:Flag name=\"UseStandardRain\">1</KOR:Flag><KOR:Flag name=\"UseVapDiff\">1</KOR:Flag><KOR:Flag name=\"UseHeatCond\">1</KOR:Flag>"
		"<KOR:Parameter name=\"OutdoorRainShelteringCoefficient\" unit=\"---\">0.5</KOR:Parameter></Interface>");
	// The vector comparison also checks the order. The flags stand in the XML from long wave
	// radiation to heat conduction, yet the references come out the other way round: the order is
	// fixed by the model, not by the input.
	EXPECT_EQ(all.m_bcReferences, (std::vector<std::string>{ "R:OutdoorHeatConduction", "R:OutdoorVaporDiffusion",
		"R:OutdoorWindDrivenRain", "R:OutdoorShortWaveRadiation", "R:OutdoorLongWaveRadiation" }));
	// No climate conditions are generated even with all five flags set, because the boundary
	// conditions refer directly to the "[current location]::" climate, as the checks below show.
	EXPECT_TRUE(all.interfaceModel()->generatedClimateConds().empty());
	const BoundaryCond & rain = bc(all, BoundaryCond::C_WindDrivenRain);
	EXPECT_EQ(rain.m_kind, BoundaryCond::K_StandardRainModel);
	// The sheltering coefficient of the interface arrives as the exposure coefficient of the rain
	// model, 0.5 in both places.
	EXPECT_EQ(paraValue(rain, BoundaryCond::P_ExposureCoefficient), 0.5);
	EXPECT_NEAR(rain.m_para[BoundaryCond::P_MinRainTemperature].get_value("C"), -2, 1e-9);
	EXPECT_EQ(rain.m_ccReferences[ClimateCond::C_RainFluxHorizontal], "[current location]::RainFluxHorizontal");
	EXPECT_EQ(rain.m_ccReferences[ClimateCond::C_WindVelocity], "[current location]::WindVelocity");
	EXPECT_EQ(bc(all, BoundaryCond::C_HeatConduction).m_ccReferences[ClimateCond::C_Temperature], "[current location]::Temperature");
	// The XML gives no heat transfer coefficient, so 12 is a default.
	EXPECT_EQ(paraValue(bc(all, BoundaryCond::C_HeatConduction), BoundaryCond::P_ExchangeCoefficient), 12.0);
	EXPECT_EQ(bc(all, BoundaryCond::C_ShortWaveRadiation).m_ccReferences[ClimateCond::C_SWRadiationDiffuse], "[current location]::SWRadiationDiffuse");
	EXPECT_EQ(paraValue(bc(all, BoundaryCond::C_LongWaveRadiation), BoundaryCond::P_SurfaceEmissionCoefficient), 0.9);
	EXPECT_EQ(bc(all, BoundaryCond::C_LongWaveRadiation).m_kind, BoundaryCond::K_LongWaveComponents);

	Interface ash = readInterface("<Interface name=\"R\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorASHRAE160</ClimateTypeOutdoor>"
		"<KOR:Flag name=\"UseStandardRain\">1</KOR:Flag></Interface>");
	// The flag is the same UseStandardRain as above; the climate type decides which rain model it
	// leads to. The factors 1.0 and 0.5 are not in the XML but are the defaults of the ASHRAE 160
	// record.
	const BoundaryCond & ar = bc(ash, BoundaryCond::C_WindDrivenRain);
	EXPECT_EQ(ar.m_kind, BoundaryCond::K_ASHRAE160RainModel);
	EXPECT_EQ(paraValue(ar, BoundaryCond::P_RainExposureFactor), 1.0);
	EXPECT_EQ(paraValue(ar, BoundaryCond::P_RainDepositionFactor), 0.5);
	EXPECT_EQ(ash.m_climateTypeOutdoor, Interface::CTO_OutdoorASHRAE160);
}

TEST(InterfaceModel, groundModels) {
	Interface f = readInterface("<Interface name=\"Floor\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_3_L1M</ClimateTypeGround></Interface>");
	// This ground type mixes its sources: the temperature is taken from the location, while the
	// humidity is a generated constant of 99.97 %.
	EXPECT_EQ(bc(f, BoundaryCond::C_HeatConduction).m_ccReferences[ClimateCond::C_Temperature], "[current location]::Temperature");
	EXPECT_EQ(paraValue(bc(f, BoundaryCond::C_HeatConduction), BoundaryCond::P_ExchangeCoefficient), 109.0);
	EXPECT_EQ(bc(f, BoundaryCond::C_HeatConduction).m_name, "Floor:GroundHeatConduction");
	EXPECT_EQ(cc(f, ClimateCond::C_RelativeHumidity).m_name, "Floor_GroundRelativeHumidityDIN4108_3_L1M");
	EXPECT_NEAR(cc(f, ClimateCond::C_RelativeHumidity).m_para[ClimateCond::P_ConstantValue].get_value("%"), 99.97, 1e-9);
	EXPECT_EQ(bc(f, BoundaryCond::C_VaporDiffusion).m_ccReferences[ClimateCond::C_RelativeHumidity], "Floor_GroundRelativeHumidityDIN4108_3_L1M");
	// count() is used because cc() would throw for a condition that is missing, and missing is the
	// expected result here.
	EXPECT_EQ(f.interfaceModel()->generatedClimateConds().count(ClimateCond::C_Temperature), 0u);
	EXPECT_EQ(f.m_otherSideType, Interface::OS_SideGround);

	Interface wet = readInterface("<Interface name=\"Floor\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_3_L1M</ClimateTypeGround>"
								  "<KOR:Flag name=\"UseGroundLiquidTransport\">true</KOR:Flag>"
								  "<KOR:Parameter name=\"GroundCapillaryPressure\" unit=\"Pa\">-9807</KOR:Parameter></Interface>");
	// With liquid transport on, the capillary pressure in Pa is turned into a pressure head, which
	// the water contact below then refers to by name.
	const ClimateCond & ph = cc(wet, ClimateCond::C_PressureHead);
	EXPECT_EQ(ph.m_name, "Floor_GroundPressureHeadDIN4108_3_L1M");
	EXPECT_EQ(ph.m_kind, ClimateCond::K_Constant);
	EXPECT_NEAR(ph.m_para[ClimateCond::P_ConstantValue].m_value, -1.0, 1e-12);	// -9807 Pa / (9.807 * 1000)
	const BoundaryCond & wc = bc(wet, BoundaryCond::C_WaterContact);
	EXPECT_EQ(wc.m_name, "Floor:GroundWaterContact");
	EXPECT_EQ(wc.m_kind, BoundaryCond::K_SurfaceValue);
	EXPECT_EQ(wc.m_ccReferences[ClimateCond::C_PressureHead], "Floor_GroundPressureHeadDIN4108_3_L1M");
	EXPECT_EQ(wc.m_ccReferences[ClimateCond::C_Temperature], "[current location]::Temperature");
	// Water contact is the third reference, added to the heat conduction and vapour diffusion that
	// this ground type also has without the flag.
	EXPECT_EQ(wet.m_bcReferences.size(), 3u);

	Interface b2 = readInterface("<Interface name=\"G\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_B2_G1M</ClimateTypeGround></Interface>");
	EXPECT_EQ(cc(b2, ClimateCond::C_Temperature).m_name, "G:GroundTemperatureDIN4108");
	EXPECT_NEAR(cc(b2, ClimateCond::C_Temperature).m_para[ClimateCond::P_ConstantValue].get_value("C"), 10, 1e-9);
	EXPECT_EQ(paraValue(bc(b2, BoundaryCond::C_HeatConduction), BoundaryCond::P_ExchangeCoefficient), 1000);

	Interface crit = readInterface("<Interface name=\"G\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_3_Critical</ClimateTypeGround></Interface>");
	// The temperature of the critical ground follows a sine instead of a constant, which fits
	// isConstantClimate() being false for { 3, 8, 3, 2 }.
	EXPECT_EQ(cc(crit, ClimateCond::C_Temperature).m_kind, ClimateCond::K_Sinus);
	EXPECT_EQ(paraValue(bc(crit, BoundaryCond::C_HeatConduction), BoundaryCond::P_ExchangeCoefficient), 109);

	Interface wta = readInterface("<Interface name=\"G\" type=\"GroundContact\"><ClimateTypeGround>GroundWTA_6_2_2025</ClimateTypeGround></Interface>");
	EXPECT_EQ(cc(wta, ClimateCond::C_Temperature).m_name, "G:GroundTemperatureWTA2025");
	EXPECT_EQ(cc(wta, ClimateCond::C_Temperature).m_kind, ClimateCond::K_ZELM);
	EXPECT_EQ(paraValue(bc(wta, BoundaryCond::C_VaporDiffusion), BoundaryCond::P_ExchangeCoefficient), 0.01);
}

TEST(InterfaceModel, groundHumidityLimits) {
	// records with humidities outside 0..1 (a positive capillary pressure) give limited constants
	for (double rh : { 1.2, -0.1 }) {
		SCOPED_TRACE(rh);
		// The expected value is in percent: a humidity of 1.2 is limited to 100 and one of -0.1 to
		// 0.
		const double expected = rh > 1 ? 100 : 0;
		for (int g : { Interface::CTG_GroundDIN4108_3_L1M, Interface::CTG_GroundDIN4108_3_Critical }) {
			// The interface is filled by hand because the out-of-range humidity is passed in
			// through a record. The type and ground type must be set before InterfaceModelKey(i)
			// is built from them.
			Interface i;
			i.m_name = "G";
			i.m_type = Interface::IT_GroundContact;
			i.m_climateTypeGround = static_cast<Interface::climateTypeGround_t>(g);
			InterfaceDataGround r(g);
			// This overwrites the 0.9997 from the constructor, so it has to come before the set-up
			// that reads the record.
			r.m_relativeHumidity = rh;
			std::unique_ptr<InterfaceModelBase> m = InterfaceModelKey(i).createModel();
			// An ASSERT is needed here, since after a failed set-up the at() below could throw for
			// want of a humidity condition.
			ASSERT_TRUE(setupInterfaceModel(*m, i, &r));
			EXPECT_NEAR(m->generatedClimateConds().at(ClimateCond::C_RelativeHumidity).m_para[ClimateCond::P_ConstantValue].get_value("%"),
						expected, 1e-9);
		}
	}
}

TEST(InterfaceModel, adaptiveIndoorAndCompletion) {
	Interface w = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>"
								"<IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType></Interface>");
	EXPECT_EQ(cc(w, ClimateCond::C_Temperature).m_name, "Wall:IndoorTemperatureWTA");
	// K_ZELM is the state before completion: the condition has its name but no values yet.
	// completeClimateData() below turns the project's copy into tabulated data.
	EXPECT_EQ(cc(w, ClimateCond::C_Temperature).m_kind, ClimateCond::K_ZELM);
	EXPECT_EQ(paraValue(bc(w, BoundaryCond::C_VaporDiffusion), BoundaryCond::P_ExchangeCoefficient), 2.5e-8);
	EXPECT_EQ(w.m_indoorWTAType, Interface::WTA_IndoorWTANormalLoad);

	// the project holds the generated conditions; the model completes them from the location data
	std::vector<ClimateCond> project;
	// The copies keep the iteration order, and the checks below rely on it: temperature at index
	// 0, relative humidity at index 1.
	for (const auto & e : w.interfaceModel()->generatedClimateConds())
		project.push_back(e.second);
	const ZELM::ClimateDataLoader clim = VallornTest::constantYear(20, 70);	// running mean 20: high values
	std::vector<ClimateCond> missing;
	// The model fills conditions that are already in the list and does not add them, so an empty
	// list fails although the location data are there. The failed call must not spoil the next
	// one.
	EXPECT_FALSE(w.interfaceModel()->completeClimateData(missing, &clim, true, ClimateDataExport()));
	ASSERT_TRUE(w.interfaceModel()->completeClimateData(project, &clim, true, ClimateDataExport()));
	EXPECT_EQ(project[0].m_kind, ClimateCond::K_TabulatedData);
	// Completed values are in K and as a fraction: the high temperature of 25 C is stored as
	// 298.15, and the high humidity of 60 % as 0.60.
	EXPECT_NEAR(project[0].m_data.y()[100], 25 + 273.15, 1e-9);
	EXPECT_NEAR(project[1].m_data.y()[100], 0.60, 1e-12);		// normal load: 30 / 60 %

	// detailed and constant models need no generation
	Interface d = readInterface("<Interface name=\"D\" type=\"Detailed\"/>");
	// The list is still empty and there is no loader, yet the call succeeds: these models ask for
	// neither.
	EXPECT_TRUE(d.interfaceModel()->completeClimateData(missing, nullptr, true, ClimateDataExport()));
	Interface din = readInterface("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorUserData</ClimateTypeIndoor></Interface>");
	EXPECT_TRUE(din.interfaceModel()->completeClimateData(missing, nullptr, true, ClimateDataExport()));
	// The name carries the temperature in C, here the record default of 293.15 K as 20.0, so
	// another user temperature gives another condition name.
	EXPECT_EQ(cc(din, ClimateCond::C_Temperature).m_name, "W:IndoorTemperatureUser_20.0");
	// a model without climate data model cannot complete anything
	std::unique_ptr<InterfaceModelBase> fresh = InterfaceModelKey(0, 2, 3, 4).createModel();
	// The key is that of a constant climate, which needs no location data, but the model has not
	// been through setupInterfaceModel() and so reports failure.
	EXPECT_FALSE(fresh->completeClimateData(missing, nullptr, true, ClimateDataExport()));
}

TEST(InterfaceModel, setupReplacesEarlierGeneration) {
	Interface w = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor></Interface>");
	InterfaceModelBase * m = w.interfaceModel();
	// Reading has already set this model up once, so this is the second run on the same object. It
	// must replace the two references and two conditions, not add to them. With nullptr no record
	// is handed in, and the set-up still succeeds.
	ASSERT_TRUE(setupInterfaceModel(*m, w, nullptr));
	EXPECT_EQ(w.m_bcReferences.size(), 2u);	// not appended twice
	EXPECT_EQ(m->generatedBoundaryConds().size(), 2u);
	// Set-up stores the interface's key in the model; straight after createModel() it was still
	// the default key.
	EXPECT_EQ(m->m_key, InterfaceModelKey(0, 2, 3, 4));

	InterfaceModelBaseDefault def;
	Interface x;
	x.m_name = "X";
	// The default model has nothing to generate, and its set-up says so by returning false, so
	// callers must not take the result for granted.
	EXPECT_FALSE(setupInterfaceModel(def, x, nullptr));
}

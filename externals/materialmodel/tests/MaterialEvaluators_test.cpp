/*	Tests of the material editor's evaluators against the material's functions
	at known points, the Kelvin relation, the air and tight special cases and the
	consistency of conductivity and diffusivity.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include <KOR_Physics.h>
#include <KOR_Unit.h>

#include <MM_Material.h>
#include <MM_MaterialEvaluators.h>

#include "MM_TestHelpers.h"

#include <VallornTestData.h>

namespace {

using MM::Material;
using MM::MaterialIdentification;

const double KELVIN = 1000*461.89*293.15;

std::string dataPath(const std::string & name) {
	return VallornTest::testDataDir() + "/" + name;
}

/*! The test brick prepared for calculation: Theta_l(pC) through (5, 0.2), lgKl through
	(0.2, -9), lambda(Theta_l) from 0.6 to 1.5, MEW 10, THETA_POR 0.35, THETA_EFF 0.3.
*/
Material brick() {
	MMTest::MessageRecorder quiet;
	Material m;
	m.read(KOR::Path(dataPath("Brick_101.m6")));
	m.prepareCalculation(true);
	return m;
}

} // namespace


TEST(MaterialEvaluators, StorageFunctionThroughTheKelvinRelation) {
	const Material m = brick();
	// the storage function holds the point pF 5 -> 0.2
	EXPECT_NEAR(MM::moistureContentFromPF(m)(5), 0.2, 1e-12);
	EXPECT_NEAR(MM::pFFromMoistureContent(m)(0.2), 5, 1e-6);
	const double rh = std::exp(-1e5/KELVIN);
	EXPECT_NEAR(MM::relativeHumidityFromMoistureContent(m)(0.2), rh, 1e-9);
	EXPECT_NEAR(MM::moistureContentFromRelativeHumidity(m)(rh), 0.2, 1e-6);
	// at and above saturation the reference content, without the storage function
	EXPECT_DOUBLE_EQ(MM::moistureContentFromRelativeHumidity(m)(1.2), 0.3);
	EXPECT_DOUBLE_EQ(MM::moistureContentFromRelativeHumidity(m)(1), 0.3);
}


TEST(MaterialEvaluators, AirLayer) {
	Material air;
	air.m_identification.m_flags = MaterialIdentification::AIR;
	const double thetaRef = KOR::saturationVaporPressure(293.15)/KELVIN;
	EXPECT_DOUBLE_EQ(MM::moistureContentFromRelativeHumidity(air)(0.5), 0.5*thetaRef);
	EXPECT_DOUBLE_EQ(MM::moistureContentFromRelativeHumidity(air)(1.5), thetaRef);
	EXPECT_DOUBLE_EQ(MM::relativeHumidityFromMoistureContent(air)(0.25*thetaRef), 0.25);
	EXPECT_DOUBLE_EQ(MM::relativeHumidityFromMoistureContent(air)(2*thetaRef), 1);
	EXPECT_NEAR(MM::moistureContentFromPF(air)(5), std::exp(-1e5/KELVIN)*thetaRef, 1e-15);
	// at saturation the Kelvin pressure of RH 1 (the foundation's Kelvin relation keeps it finite)
	EXPECT_DOUBLE_EQ(MM::pFFromMoistureContent(air)(thetaRef),
					 std::log10(-KOR::capillaryPressureFromRelHumidity(1, 293.15)));
	EXPECT_DOUBLE_EQ(MM::pFFromMoistureContent(air)(thetaRef/2),
					 std::log10(-KOR::capillaryPressureFromRelHumidity(0.5, 293.15)));
	EXPECT_EQ(MM::liquidConductivityEvaluator(air)(0.001), 0);
	EXPECT_EQ(MM::liquidDiffusivityEvaluator(air)(0.001), 0);
}


TEST(MaterialEvaluators, TightMaterialGivesZeroEverywhere) {
	Material m = brick();
	m.m_identification.m_flags = MaterialIdentification::VAPOR_TIGHT | MaterialIdentification::WATER_TIGHT |
								 MaterialIdentification::AIR_TIGHT;
	for (double v : { 0.0, 0.1, 0.5, 1.0, 5.0 }) {
		EXPECT_EQ(MM::relativeHumidityFromMoistureContent(m)(v), 0);
		EXPECT_EQ(MM::moistureContentFromRelativeHumidity(m)(v), 0);
		EXPECT_EQ(MM::moistureContentFromPF(m)(v), 0);
		EXPECT_EQ(MM::pFFromMoistureContent(m)(v), 0);
		EXPECT_EQ(MM::vaporPermeabilityFromMoistureContent(m)(v), 0);
		EXPECT_EQ(MM::vaporDiffusionResistanceFromRelativeHumidity(m)(v), 0);
		EXPECT_EQ(MM::liquidConductivityEvaluator(m)(v), 0);
		EXPECT_EQ(MM::liquidDiffusivityEvaluator(m)(v), 0);
		EXPECT_EQ(MM::airPermeabilityEvaluator(m)(v), 0);
	}
}


TEST(MaterialEvaluators, VapourTransport) {
	const Material m = brick();
	// constant MEW: the material model's Kv has its own reference temperature 296.15 K
	const double rh = 0.5;
	const double theta = MM::moistureContentFromRelativeHumidity(m)(rh);
	const double mu = MM::vaporDiffusionResistanceFromRelativeHumidity(m)(rh);
	EXPECT_NEAR(mu, 10*296.15/293.15*0.35/(0.35 - theta), 1e-9*mu);
	EXPECT_NE(mu, 10);
	const double kv = MM::vaporPermeabilityFromMoistureContent(m)(theta);
	EXPECT_NEAR(kv, 2.662e-5/(10*461.89*296.15)*(0.35 - theta)/0.35, 1e-9*kv);

	// a material without storage function cannot tell the humidity: -1 instead of an exception
	Material bare;
	EXPECT_EQ(MM::vaporPermeabilityFromMoistureContent(bare)(0.1), -1);
	EXPECT_THROW(MM::relativeHumidityFromMoistureContent{bare}(0.1), KOR::Exception);
}


TEST(MaterialEvaluators, LiquidConductivityAndDiffusivity) {
	// conductivity given: Kl from lgKl, Dl from Kl and the slope of the signed capillary pressure
	Material m;
	m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal].setValues({0, 0.1, 0.2, 0.3}, {-14, -11, -9, -7.5});
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de].setValues({0, 0.3}, {6, 0});
	// 10^x is evaluated as one exponential, exact to a few units of the last digit
	EXPECT_NEAR(MM::liquidConductivityEvaluator(m)(0.2), 1e-9, 1e-13*1e-9);
	const double slope = (1e6 - 1)/0.3;
	EXPECT_NEAR(MM::liquidDiffusivityEvaluator(m)(0.2), slope*1e-9/1000, 1e-18);
	// without pC(Theta_l) no diffusivity can be derived
	Material noPc = m;
	noPc.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de].clear();
	EXPECT_EQ(MM::liquidDiffusivityEvaluator(noPc)(0.2), 0);
	// water tight: nothing
	m.m_identification.m_flags = MaterialIdentification::WATER_TIGHT;
	EXPECT_EQ(MM::liquidConductivityEvaluator(m)(0.2), 0);
}


TEST(MaterialEvaluators, ConductivityFromTheKirchhoffPotential) {
	MMTest::MessageRecorder quiet;
	Material m;
	m.read(KOR::Path(dataPath("Brick_101.m6")));
	MM::MoistureTransport & mt = m.m_moistureTransport[0];
	mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].clear();
	mt.m_functions[MM::MoistureTransport::F_lgDl_Thetal].setValues({0, 0.1, 0.2, 0.3}, {-12, -10, -8.5, -7});
	m.prepareCalculation(true);
	ASSERT_EQ(mt.m_liquidModel, MM::MoistureTransport::LM_DL_FUNCTION);
	ASSERT_TRUE(mt.usesKirchhoffPotential());
	// Kl = dPsi/dpl = (dPsi/dTheta) / (dpl/dTheta), the second from the storage function
	const double theta = 0.15;
	const double kl = MM::liquidConductivityEvaluator(m)(theta);
	const double h = 1e-4;
	const double dpl = (m.m_moistureStorage.pl_Thetal(theta + h, 293.15, -100) -
						m.m_moistureStorage.pl_Thetal(theta - h, 293.15, -100))/(2*h);
	const double dPsi = mt.m_kirchhoffFunction.slope(theta);
	EXPECT_NEAR(kl, dPsi/dpl, 1e-3*kl);
	// the diffusivity is the function itself
	const double dl = std::pow(10.0, -10 + 0.5*(-8.5 + 10));
	EXPECT_NEAR(MM::liquidDiffusivityEvaluator(m)(theta), dl, 1e-12*dl);
}


TEST(MaterialEvaluators, ThermalAndAirFunctions) {
	const Material m = brick();
	EXPECT_NEAR(MM::thermalConductivityFromMoistureContent(m)(0.15), 1.05, 1e-12);
	EXPECT_NEAR(MM::thermalConductivityFromMoistureContent(m)(0), 0.6, 1e-12);
	EXPECT_NEAR(MM::dryThermalConductivityAtTemperature(m)(293.15), 0.6, 1e-12);
	const double kg = MM::airPermeabilityEvaluator(m)(0);
	EXPECT_GT(kg, 0);
	Material tight = m;
	tight.m_identification.m_flags = MaterialIdentification::AIR_TIGHT;
	EXPECT_EQ(MM::airPermeabilityEvaluator(tight)(0), 0);

	EXPECT_FALSE(MM::hasNoLiquidConductivity(m.m_moistureTransport[0]));
	EXPECT_FALSE(MM::hasConductivityAndDiffusivity(m.m_moistureTransport[0]));
	Material both = m;
	both.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal].setValues({0, 0.3}, {-10, -7});
	EXPECT_TRUE(MM::hasConductivityAndDiffusivity(both.m_moistureTransport[0]));
	both.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal].clear();
	EXPECT_TRUE(MM::hasNoLiquidConductivity(both.m_moistureTransport[0]));
}

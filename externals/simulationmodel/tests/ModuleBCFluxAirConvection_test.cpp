/*	Air convection boundary fluxes: the enthalpy of the air, the vapour it carries and the
	enthalpy of that vapour across the two boundary sides of a short row, for air flowing in
	(values of the condition's climate) and out (values of the boundary element), for an
	air-tight boundary element and for the set-up checks of the climate references.
*/
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Physics.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModuleBCFluxAirConvection.h"

using namespace VALLORN_MODEL;
using VallornTest::BCFluxTestModel;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

const double T_OUT = 263.15, RH_OUT = 0.8, PG_OUT = 101300;
const double T_EL = 293.15, PV_EL = 1200, PG_EL = 101340;

class AirConvectionBCTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_STATE, { "Temperature", "VaporPressure", "GasPressure" });
		model.declare(KOR::Quantity::QT_BCFLUX, { "FluxAirConvection", "FluxEnthalpyAirConvection",
			"FluxVaporConvection", "FluxEnthalpyVaporConvection" });
		build(0);
		bc.m_name = "air exchange";
		bc.m_type = BC::C_AirConvection;
		bc.m_kind = BC::K_Exchange;
		BCFluxTestModel::link(bc, temperature, CC::C_Temperature, T_OUT);
		BCFluxTestModel::link(bc, humidity, CC::C_RelativeHumidity, RH_OUT);
		BCFluxTestModel::link(bc, gasPressure, CC::C_GasPressure, PG_OUT);
		model.lowerInterface.m_boundaryConditions[BC::C_AirConvection].push_back(&bc);
		model.upperInterface.m_boundaryConditions[BC::C_AirConvection].push_back(&bc);
		enthalpy.resolveQuantityIndices();
		vapor.resolveQuantityIndices();
		vaporEnthalpy.resolveQuantityIndices();
	}

	void build(int flags) {
		model.materials.clear();
		const MM::Material & m = model.addMaterial(flags);
		model.buildWithBoundaries({ 0.01, 0.01 }, { &m, &m });
		for (unsigned int e = 0; e < 2; ++e) {
			model.state(e, "Temperature") = T_EL;
			model.state(e, "VaporPressure") = PV_EL;
			model.state(e, "GasPressure") = PG_EL;
		}
	}

	/*! Evaluates the three modules in priority order on side s with air flux x. */
	void evaluate(unsigned int s, double x) {
		model.bcflux(s, "FluxAirConvection") = x;
		vapor.updateFlux(s);
		enthalpy.updateFlux(s);
		vaporEnthalpy.updateFlux(s);
	}

	BCFluxTestModel model;
	BC bc;
	CC temperature, humidity, gasPressure, vaporPressure;
	ModuleBCFluxAirConvectionEnthalpy enthalpy;
	ModuleBCFluxAirConvectionMoisture vapor;
	ModuleBCFluxAirConvectionMoistureEnthalpy vaporEnthalpy;
};


struct FlowCase {
	const char *	name;
	bool			lowerSide;	// the side without elementLeft
	double			x;			// air flux, positive in +x
	bool			inflow;
};

class AirConvectionBCFlow : public AirConvectionBCTest, public ::testing::WithParamInterface<FlowCase> {};

} // namespace


/*	Upwind values: air entering the construction brings the climate's temperature and vapour
	load, air leaving it those of the boundary element; the sign of every result is that of x.
*/
TEST_P(AirConvectionBCFlow, UpwindValues) {
	const FlowCase & c = GetParam();
	const unsigned int s = c.lowerSide ? model.lowerSide : model.upperSide;
	evaluate(s, c.x);
	const double T = c.inflow ? T_OUT : T_EL;
	const double pv = c.inflow ? KOR::saturationVaporPressure(T_OUT)*RH_OUT : PV_EL;
	const double pg = c.inflow ? PG_OUT : PG_EL;
	const double gv = pv/461.89*287.1/pg*c.x;
	EXPECT_NEAR(model.bcflux(s, "FluxEnthalpyAirConvection"), 1006*T*c.x, 1e-12*std::fabs(1006*T*c.x));
	EXPECT_NEAR(model.bcflux(s, "FluxVaporConvection"), gv, 1e-12*std::fabs(gv));
	EXPECT_NEAR(model.bcflux(s, "FluxEnthalpyVaporConvection"), (2050*T + 3080000)*gv, 1e-9*std::fabs(3080000*gv));
}

INSTANTIATE_TEST_SUITE_P(Sides, AirConvectionBCFlow, ::testing::Values(
	FlowCase{ "LowerSideInflow", true, 2e-4, true },
	FlowCase{ "LowerSideOutflow", true, -2e-4, false },
	FlowCase{ "UpperSideInflow", false, -3e-5, true },
	FlowCase{ "UpperSideOutflow", false, 3e-5, false }),
	[](const ::testing::TestParamInfo<FlowCase> & info) { return std::string(info.param.name); });


TEST_F(AirConvectionBCTest, NoAirFluxCarriesNothing) {
	for (unsigned int s : { model.lowerSide, model.upperSide }) {
		model.bcflux(s, "FluxEnthalpyAirConvection") = model.bcflux(s, "FluxVaporConvection") = 1;
		model.bcflux(s, "FluxEnthalpyVaporConvection") = 1;
		evaluate(s, 0);
		EXPECT_EQ(model.bcflux(s, "FluxEnthalpyAirConvection"), 0);
		EXPECT_EQ(model.bcflux(s, "FluxVaporConvection"), 0);
		EXPECT_EQ(model.bcflux(s, "FluxEnthalpyVaporConvection"), 0);
	}
}


TEST_F(AirConvectionBCTest, WithoutConditionInForceNothingIsCarried) {
	VALLORN::Schedule off;
	off.m_enabled = false;
	bc.schedule = &off;
	evaluate(model.lowerSide, 1e-4);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxEnthalpyAirConvection"), 0);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxVaporConvection"), 0);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxEnthalpyVaporConvection"), 0);
}


/*	With UseVaporPressure the incoming vapour load comes from the VaporPressure reference, and
	the set-up needs neither Temperature nor RelativeHumidity for the vapour flux.
*/
TEST_F(AirConvectionBCTest, VaporPressureReference) {
	bc.m_flag[BC::F_UseVaporPressure].set("UseVaporPressure", true);
	bc.m_climateConds[CC::C_Temperature] = bc.m_climateConds[CC::C_RelativeHumidity] = nullptr;
	BCFluxTestModel::link(bc, vaporPressure, CC::C_VaporPressure, 350);
	EXPECT_NO_THROW(vapor.prepareCalculations(model.lowerSide));
	evaluate(model.lowerSide, 1e-4);
	EXPECT_NEAR(model.bcflux(model.lowerSide, "FluxVaporConvection"), 350/461.89*287.1/PG_OUT*1e-4, 1e-18);
}


/*	An air-tight boundary element: nothing is carried whatever the stored air flux, and the
	set-up requires no climate reference of its side (the vapour module reads none either).
*/
TEST_F(AirConvectionBCTest, AirTightBoundaryElement) {
	build(MM::MaterialIdentification::AIR_TIGHT);
	bc.m_climateConds[CC::C_Temperature] = bc.m_climateConds[CC::C_RelativeHumidity] = nullptr;
	bc.m_climateConds[CC::C_GasPressure] = nullptr;
	for (unsigned int s : { model.lowerSide, model.upperSide }) {
		EXPECT_NO_THROW(enthalpy.prepareCalculations(s));
		EXPECT_NO_THROW(vapor.prepareCalculations(s));
		EXPECT_NO_THROW(vaporEnthalpy.prepareCalculations(s));
		evaluate(s, s == model.lowerSide ? 1e-4 : -1e-4);
		EXPECT_EQ(model.bcflux(s, "FluxEnthalpyAirConvection"), 0);
		EXPECT_EQ(model.bcflux(s, "FluxVaporConvection"), 0);
		EXPECT_EQ(model.bcflux(s, "FluxEnthalpyVaporConvection"), 0);
	}
}


struct MissingReferenceCase {
	const char *	name;
	int				removed;	// ClimateCond::condition_t
	bool			enthalpyFails;
	bool			vaporFails;
};

class AirConvectionBCMissing : public AirConvectionBCTest, public ::testing::WithParamInterface<MissingReferenceCase> {};

TEST_P(AirConvectionBCMissing, SetUpNamesConditionAndReference) {
	const MissingReferenceCase & c = GetParam();
	bc.m_climateConds[c.removed] = nullptr;
	auto check = [&](AbstractModuleBCFlux & module, bool fails, const std::string & funcId) {
		SCOPED_TRACE(funcId);
		try {
			module.prepareCalculations(model.lowerSide);
			EXPECT_FALSE(fails) << "no error";
		}
		catch (KOR::Exception & ex) {
			EXPECT_TRUE(fails) << ex.msgStack();
			EXPECT_NE(ex.msgStack().find("Invalid reference in boundary condition 'air exchange'"), std::string::npos);
			EXPECT_EQ(ex.messageStack().back().m_where, funcId);
		}
	};
	check(enthalpy, c.enthalpyFails, "[ModuleBCFluxAirConvectionEnthalpy::prepareCalculations]");
	check(vaporEnthalpy, c.enthalpyFails, "[ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations]");
	check(vapor, c.vaporFails, "[ModuleBCFluxAirConvectionMoisture::prepareCalculations]");
}

INSTANTIATE_TEST_SUITE_P(References, AirConvectionBCMissing, ::testing::Values(
	MissingReferenceCase{ "Temperature", CC::C_Temperature, true, true },
	MissingReferenceCase{ "RelativeHumidity", CC::C_RelativeHumidity, false, true },
	MissingReferenceCase{ "GasPressure", CC::C_GasPressure, false, true }),
	[](const ::testing::TestParamInfo<MissingReferenceCase> & info) { return std::string(info.param.name); });

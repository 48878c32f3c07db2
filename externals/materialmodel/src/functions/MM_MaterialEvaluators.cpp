/*	Evaluators of the material editor. */
#include "MM_MaterialEvaluators.h"

#include <cmath>
#include <exception>

#include <KOR_Physics.h>

#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

/*! Reference temperature of the evaluators in K. */
const double T_REF = 293.15;
/*! rho_w * R_v * T_REF in Pa: the Kelvin relation ln(RH) = pc / KELVIN_FACTOR. */
const double KELVIN_FACTOR = RHO_WATER*GAS_CONSTANT_VAPOR*T_REF;
/*! Start value of the liquid pressure inversion in Pa. */
const double PL_GUESS = -100;

} // namespace


MaterialEvaluator::MaterialEvaluator(const Material & mat) : m_mat(mat) {}

// The flags are bit masks, so one material can carry several at once and each test looks at its
// own bit.
bool MaterialEvaluator::isAir() const { return (m_mat.m_identification.m_flags & MaterialIdentification::AIR) != 0; }
bool MaterialEvaluator::isVaporTight() const { return (m_mat.m_identification.m_flags & MaterialIdentification::VAPOR_TIGHT) != 0; }
bool MaterialEvaluator::isWaterTight() const { return (m_mat.m_identification.m_flags & MaterialIdentification::WATER_TIGHT) != 0; }
bool MaterialEvaluator::isAirTight() const { return (m_mat.m_identification.m_flags & MaterialIdentification::AIR_TIGHT) != 0; }
// Both bits are needed: a material that is tight to vapour alone still has a moisture content, so
// the conversions between moisture, humidity and pF keep working for it.
bool MaterialEvaluator::isTight() const { return isVaporTight() && isWaterTight(); }

double MaterialEvaluator::referenceMoistureContent() const {
	// The ideal gas law gives the vapour density p_sat/(R_v*T), and dividing by the density of
	// water turns it into a liquid volume fraction. At 293.15 K this is about 2340
	// Pa/(462*293.15)/1000, roughly 1.7e-5 m3/m3.
	if (isAir())
		return KOR::saturationVaporPressure(T_REF)/(RHO_WATER*GAS_CONSTANT_VAPOR*T_REF);
	return m_mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
}


// The base class is constructed first, so referenceMoistureContent() can already read the material
// when the member is initialised. The value is fixed from then on; a later change of the
// material's THETA_EFF does not reach it.
relativeHumidityFromMoistureContent::relativeHumidityFromMoistureContent(const Material & mat) :
	MaterialEvaluator(mat), m_thetaRef(referenceMoistureContent())
{}

double relativeHumidityFromMoistureContent::operator()(double thetaL) const {
	if (isTight())
		return 0;
	// For air the relation is a straight line through zero, cut off at a relative humidity of 1
	// once the reference content is reached.
	if (isAir())
		return m_thetaRef > thetaL ? thetaL/m_thetaRef : 1;
	// The Kelvin relation turns the liquid pressure into a humidity: with a factor of about 1.35e8
	// Pa, a pressure of -1e8 Pa gives exp(-0.74), about 0.48.
	return std::exp(m_mat.m_moistureStorage.pl_Thetal(thetaL, T_REF, PL_GUESS)/KELVIN_FACTOR);
}


moistureContentFromRelativeHumidity::moistureContentFromRelativeHumidity(const Material & mat) :
	MaterialEvaluator(mat), m_thetaRef(referenceMoistureContent())
{}

double moistureContentFromRelativeHumidity::operator()(double RH) const {
	if (isTight())
		return 0;
	// This cut-off serves air and porous materials alike and keeps humidities of 1 and above out
	// of the Kelvin relation below.
	if (RH >= 1)
		return m_thetaRef;
	if (isAir())
		return RH*m_thetaRef;
	return m_mat.m_moistureStorage.Thetal_pl(KOR::capillaryPressureFromRelHumidity(RH, T_REF), T_REF);
}


moistureContentFromPF::moistureContentFromPF(const Material & mat) :
	MaterialEvaluator(mat), m_thetaRef(referenceMoistureContent())
{}

double moistureContentFromPF::operator()(double pF) const {
	if (isTight())
		return 0;
	// pF holds the magnitude alone, so the minus sign restores the suction: a pF of 5 becomes
	// -100000 Pa.
	const double pc = -std::pow(10.0, pF);
	if (isAir())
		return std::exp(pc/KELVIN_FACTOR)*m_thetaRef;
	return m_mat.m_moistureStorage.Thetal_pl(pc, T_REF);
}


pFFromMoistureContent::pFFromMoistureContent(const Material & mat) :
	MaterialEvaluator(mat), m_thetaRef(referenceMoistureContent())
{}

double pFFromMoistureContent::operator()(double thetaL) const {
	if (isTight())
		return 0;
	if (isAir()) {
		// Contents at or above the reference count as saturated, which keeps the humidity from
		// exceeding 1.
		const double RH = thetaL >= m_thetaRef ? 1 : thetaL/m_thetaRef;
		return std::log10(-KOR::capillaryPressureFromRelHumidity(RH, T_REF));
	}
	return std::log10(-m_mat.m_moistureStorage.pl_Thetal(thetaL, T_REF, PL_GUESS));
}


vaporPermeabilityFromMoistureContent::vaporPermeabilityFromMoistureContent(const Material & mat) :
	MaterialEvaluator(mat), m_rh(mat)
{}

double vaporPermeabilityFromMoistureContent::operator()(double thetaL) const {
	if (isVaporTight())
		return 0;
	// The humidity is computed inside the try block as well, so a failing inversion of the
	// moisture storage also ends in -1. That value stays distinct from the 0 of a vapour tight
	// material.
	try {
		return m_mat.m_moistureTransport[0].Kv(thetaL, m_rh(thetaL));
	}
	catch (...) {
		return -1;
	}
}


vaporDiffusionResistanceFromRelativeHumidity::vaporDiffusionResistanceFromRelativeHumidity(const Material & mat) :
	MaterialEvaluator(mat), m_theta(mat)
{}

double vaporDiffusionResistanceFromRelativeHumidity::operator()(double RH) const {
	if (isVaporTight())
		return 0;
	const double thetaL = m_theta(RH);
	// This is the vapour permeability of free air, D/(R_v*T), divided by that of the material, so
	// a material that conducts half as well as air gets a factor of 2.
	return DIFFUSION_COEFF_AIR/(m_mat.m_moistureTransport[0].Kv(thetaL, RH)*GAS_CONSTANT_VAPOR*T_REF);
}


liquidConductivityEvaluator::liquidConductivityEvaluator(const Material & mat) : MaterialEvaluator(mat) {}

double liquidConductivityEvaluator::operator()(double thetaL) const {
	if (isAir() || isWaterTight())
		return 0;
	const MoistureTransport & mt = m_mat.m_moistureTransport[0];
	if (mt.m_liquidModel != MoistureTransport::LM_DL_FUNCTION)
		return mt.Kl(thetaL);
	if (!mt.usesKirchhoffPotential())
		return 0;
	const MoistureStorage & ms = m_mat.m_moistureStorage;
	// Without a conductivity function, Kl is the derivative of the Kirchhoff potential with
	// respect to liquid pressure. It is formed as a difference quotient between this pressure and
	// one slightly lower.
	const double pl = ms.pl_Thetal(thetaL, T_REF, PL_GUESS);
	const double K = mt.kirchhoffPotential(thetaL);
	// The step scales with the pressure, and the added constant keeps it above zero when the
	// pressure is 0. At -1e5 Pa it is about 1e-3 Pa.
	const double d = std::fabs(pl*1e-8) + 1e-8;
	// The second point lies at pl - d, towards the dry side, so numerator and divisor are both
	// differences taken in the negative direction.
	return (mt.kirchhoffPotential(ms.Thetal_pl(pl - d, T_REF)) - K)/(-d);
}


liquidDiffusivityEvaluator::liquidDiffusivityEvaluator(const Material & mat) : MaterialEvaluator(mat) {
	const KOR::LinearSpline & pc = mat.m_moistureStorage.m_functions[MoistureStorage::F_pC_Thetal_de];
	if (mat.m_moistureTransport[0].m_liquidModel == MoistureTransport::LM_DL_FUNCTION || isAir() || isWaterTight() ||
		!hasPoints(pc))
		return;
	std::vector<double> y;
	// The storage spline holds the base-10 logarithm of the pressure magnitude. The slope is
	// needed for the signed pressure itself, so each point is converted: 5 becomes -100000 Pa.
	for (double v : pc.y())
		y.push_back(-std::pow(10.0, v));
	m_pc.setValues(pc.x(), y);
}

double liquidDiffusivityEvaluator::operator()(double thetaL) const {
	if (isAir() || isWaterTight())
		return 0;
	const MoistureTransport & mt = m_mat.m_moistureTransport[0];
	if (mt.m_liquidModel == MoistureTransport::LM_DL_FUNCTION)
		return std::pow(10.0, mt.m_functions[MoistureTransport::F_lgDl_Thetal].value(thetaL));
	if (m_pc.empty())
		return 0;
	// By the chain rule, Dl is Kl times the change of capillary pressure with moisture content,
	// divided by the density of water. The slope comes from straight lines between the converted
	// points, so it is constant within each spline interval.
	return m_pc.slope(thetaL)*mt.Kl(thetaL)/RHO_WATER;
}


airPermeabilityEvaluator::airPermeabilityEvaluator(const Material & mat) : MaterialEvaluator(mat) {}

double airPermeabilityEvaluator::operator()(double thetaL) const {
	if (isAirTight())
		return 0;
	return m_mat.m_airTransport[0].Kg(thetaL);
}


dryThermalConductivityAtTemperature::dryThermalConductivityAtTemperature(const Material & mat) : MaterialEvaluator(mat) {}

double dryThermalConductivityAtTemperature::operator()(double T) const {
	// Moisture and ice contents are passed as zero, which makes this the value of the dry
	// material.
	return m_mat.m_thermalTransport[0].lambda(0, T - 273.15, 0);
}


thermalConductivityFromMoistureContent::thermalConductivityFromMoistureContent(const Material & mat) : MaterialEvaluator(mat) {}

double thermalConductivityFromMoistureContent::operator()(double thetaL) const {
	return m_mat.m_thermalTransport[0].lambda(thetaL, T_REF, 0);
}


bool hasNoLiquidConductivity(const MoistureTransport & mt) {
	return !hasPoints(mt.m_functions[MoistureTransport::F_lgKl_Thetal]);
}

bool hasConductivityAndDiffusivity(const MoistureTransport & mt) {
	return hasPoints(mt.m_functions[MoistureTransport::F_lgKl_Thetal]) &&
		   hasPoints(mt.m_functions[MoistureTransport::F_lgDl_Thetal]);
}

} // namespace MM

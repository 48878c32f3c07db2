#include "VALLORN_MODEL_ModuleBEMoisture.h"

#include <algorithm>
#include <cmath>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>

#include <MM_Material.h>
#include <VALLORN_KeywordList.h>

#include "VALLORN_MODEL_DirectionalProperties.h"
#include "VALLORN_MODEL_ModuleBEMoistureCoefficients.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_TREF = "Missing isothermal reference temperature parameter.";
const char * const INVALID_TREF = "Invalid isothermal reference temperature, 150 K <= T <= 373.15 K.";
const char * const CAPPRESS_AIR = "Initial condition CAPPRESS (Capillary pressure) is not applicable to air materials (material %1).";
const char * const IC_NOT_SUPPORTED = "Initial condition of type '%1' not supported by this BE module.";
const char * const IC_ABOVE_THETA_EFF = "Initial moisture content is higher than Theta_Eff for '%1'";
const char * const IC_MISSING_IMPLEMENTATION = "Missing implementation for IC type '%1'";
const char * const ROBUST_MAX_EXCEEDED = "ThetaL = %1 m3/m3 exceeds robust max. ThetaEff = %2 m3/m3, ThetaPor = %3 m3/m3, RobustMax = %4 m3/m3, trying again with smaller time step.";
const char * const OPEN_POROSITY_EXCEEDED = "ThetaL = %1 m3/m3 exceeds open porosity. Clipping to ThetaEff = %2 m3/m3 for solver robustness (ThetaPor = %3 m3/m3, RobustMax = %4 m3/m3).";
const char * const KL_MISSING_U = "Anisotropic model: Moisture transport function Kl(ThetaL) for U direction doesn't exist for material '%1'";
const char * const KL_MISSING_V = "Anisotropic model: Moisture transport function Kl(ThetaL) for V direction doesn't exist for material '%1'";
const char * const KL_MISSING_W = "Anisotropic model: Moisture transport function Kl(ThetaL) for W direction doesn't exist for material '%1'";

const double NOT_EXISTING = -1e100;
const double RV = 461.89;

typedef MM::MaterialIdentification MI;

inline bool hasFlag(const MM::Material & m, int flag) { return (m.m_identification.m_flags & flag) != 0; }
inline bool moistureTight(const MM::Material & m) {
	return hasFlag(m, MI::VAPOR_TIGHT) && hasFlag(m, MI::WATER_TIGHT);
}
inline bool given(const KOR::Parameter & p) { return !p.m_name.empty(); }

/*! True on the master thread when the console verbosity is at least level. */
inline bool verbose(int level) {
	if (omp_get_thread_num() != 0)
		return false;
	const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
	return mh != nullptr && mh->consoleVerbosityLevel() >= level;
}
} // namespace


void ModuleBEMoisture::checkParameters() {
	const char * const FUNC_ID = "[ModuleBEMoisture::checkParameters]";
	const ModuleSettings & s = moduleModel()->m_settings;
	if (!s.isothermalTRefGiven)
		throw KOR::Exception(MISSING_TREF, FUNC_ID);
	if (s.isothermalTRef < 150 || s.isothermalTRef > 373.15)
		throw KOR::Exception(INVALID_TREF, FUNC_ID);
}


void ModuleBEMoisture::quantityDescriptions(QuantityDescriptionSet & d) const {
	const char * const names[] = {"RelativeHumidity", "MoistureMassDensity", "LiquidMassDensity", "LiquidContent",
		"CapillaryPressure", "VaporPressure", "LiquidPressure", "VaporMassDensity", "IntrinsicVaporMassDensity",
		"OverhygroscopicWaterMassDensity", "MoistureMassByMass", "LiquidVolumeRatio", "DegreeOfSaturation",
		"DegreeOfSaturationOver30", "IceCriteriaDIN4108_3", "HygricExpansion", "HygricExpansion_X",
		"HygricExpansion_Y", "HygricExpansion_Z", "KirchhoffPotentialLiquidFlux", "VaporPermeability",
		"LiquidPermeability", "TotalLiquidPressurePotential"};
	for (const char * n : names)
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
}


void ModuleBEMoisture::resolveQuantityIndices() {
	const int S = KOR::Quantity::QT_STATE;
	m_slotRelativeHumidity = quantityIndex(S, "RelativeHumidity");
	m_slotMoistureMassDensity = quantityIndex(S, "MoistureMassDensity");
	m_slotLiquidMassDensity = quantityIndex(S, "LiquidMassDensity");
	m_slotLiquidContent = quantityIndex(S, "LiquidContent");
	m_slotCapillaryPressure = quantityIndex(S, "CapillaryPressure");
	m_slotLiquidPressure = quantityIndex(S, "LiquidPressure");
	m_slotVaporPressure = quantityIndex(S, "VaporPressure");
	m_slotTotalLiquidPressurePotential = quantityIndex(S, "TotalLiquidPressurePotential");
	m_slotVaporMassDensity = quantityIndex(S, "VaporMassDensity");
	m_slotOverhygroscopicWaterMassDensity = quantityIndex(S, "OverhygroscopicWaterMassDensity");
	m_slotMoistureMassByMass = quantityIndex(S, "MoistureMassByMass");
	m_slotLiquidVolumeRatio = quantityIndex(S, "LiquidVolumeRatio");
	m_slotDegreeOfSaturation = quantityIndex(S, "DegreeOfSaturation");
	m_slotDegreeOfSaturationOver30 = quantityIndex(S, "DegreeOfSaturationOver30");
	m_slotIntrinsicVaporMassDensity = quantityIndex(S, "IntrinsicVaporMassDensity");
	m_slotIceCriteriaDIN4108_3 = quantityIndex(S, "IceCriteriaDIN4108_3");
	m_slotHygricExpansion = quantityIndex(S, "HygricExpansion");
	m_slotHygricExpansionX = quantityIndex(S, "HygricExpansion_X");
	m_slotHygricExpansionY = quantityIndex(S, "HygricExpansion_Y");
	m_slotHygricExpansionZ = quantityIndex(S, "HygricExpansion_Z");
	m_slotKirchhoffPotentialLiquidFlux = quantityIndex(S, "KirchhoffPotentialLiquidFlux");
	m_slotLiquidPermeability = quantityIndex(S, "LiquidPermeability");
	m_slotVaporPermeability = quantityIndex(S, "VaporPermeability");
}


void ModuleBEMoisture::setInitialConditions(unsigned int element, double * y) {
	const ModuleModelInterface & m = *moduleModel();
	y[0] = computeInitialMoistureMassDensity((*m.m_elementTable)[element], m.m_settings.isothermalTRef);
}


double ModuleBEMoisture::computeInitialMoistureMassDensity(const ElementData & elem, double T) {
	const char * const FUNC_ID = "[ModuleBEMoisture::computeInitialMoistureMassDensity]";
	typedef VALLORN::InitialCond IC;
	static const std::set<int> TYPES = {IC::C_MoistureContent, IC::C_MoistureMass, IC::C_MoistureMassByMass,
										IC::C_RelativeHumidity, IC::C_CapillaryPressure};
	const IC * ic = findInitialCond(elem, TYPES, true);
	const double v = ic->m_value.m_value;
	const MM::Material & mat = *elem.mat;
	if (moistureTight(mat))
		return 0;
	const bool air = hasFlag(mat, MI::AIR);
	double rhoW = -1;
	switch (ic->m_type) {
		case IC::C_MoistureContent :	rhoW = 1000*v; break;
		case IC::C_MoistureMass :		rhoW = v; break;
		case IC::C_MoistureMassByMass :	rhoW = v*mat.m_paraStorage[MM::Material::MP_RHO].m_value; break;
		case IC::C_RelativeHumidity :
			if (air)
				rhoW = KOR::saturationVaporPressure(T)*v/(RV*T);
			else
				rhoW = 1000*mat.m_moistureStorage.Thetal_pl(KOR::capillaryPressureFromRelHumidity(v, T), T);
			break;
		case IC::C_CapillaryPressure :
			if (air)
				throw KOR::Exception(KOR::FormatText(CAPPRESS_AIR).arg(mat.nameEnglish()), FUNC_ID);
			rhoW = 1000*mat.m_moistureStorage.Thetal_pl(v, T);
			break;
		default :
			KOR::message(KOR::FormatText(IC_NOT_SUPPORTED).arg(VALLORN::KeywordList::Keyword("InitialCond::condition_t", ic->m_type)),
						 KOR::MSG_WARNING, FUNC_ID, -1);
			break;
	}
	if (rhoW != -1) {
		if (rhoW > 1000*mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value)
			throw KOR::Exception(KOR::FormatText(IC_ABOVE_THETA_EFF).arg(ic->m_name), FUNC_ID);
		return rhoW;
	}
	throw KOR::Exception(KOR::FormatText(IC_MISSING_IMPLEMENTATION)
		.arg(VALLORN::KeywordList::Description("InitialCond::condition_t", ic->m_type)), FUNC_ID);
}


void ModuleBEMoisture::computeMoistureStates(const MM::Material & mat, double rhoW, double T, double & pl,
											 double & phi, double & pv, double & pc, bool tabulated)
{
	if (hasFlag(mat, MI::AIR)) {
		const double psat = KOR::saturationVaporPressure(T);
		const double rhoVs = psat/(RV*T);
		phi = std::min(1.0, rhoW/rhoVs);
		pv = phi*psat;
		pl = pc = NOT_EXISTING;
	}
	else if (moistureTight(mat)) {
		phi = 0;
		pv = 0;
		pl = pc = NOT_EXISTING;
	}
	else {
		pl = tabulated ? mat.m_moistureStorage.pl_ThetalTabulated(rhoW/1000, T, pl)
					   : mat.m_moistureStorage.pl_Thetal(rhoW/1000, T, pl);
		pc = std::min(pl, -1.0);
		phi = std::exp(pl/(461890*T));
		pv = KOR::saturationVaporPressure(T)*phi;
	}
}


int ModuleBEMoisture::updateThetal(const MM::Material & mat, double & rhoW, double & thetaL, double & thetaEff,
								   bool robustness)
{
	const char * const FUNC_ID = "[ModuleBEMoisture::updateThetal]";
	thetaL = rhoW/1000;
	if (hasFlag(mat, MI::AIR))
		thetaEff = 1;
	else if (moistureTight(mat)) {
		thetaEff = 0;
		thetaL = 0;
		rhoW = 0;
		return 0;
	}
	else
		thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;

	if (thetaL > thetaEff && robustness) {
		double limit = thetaEff;
		const KOR::Parameter & thetaPor = mat.m_paraStorage[MM::Material::MP_THETA_POR];
		if (given(thetaPor))
			limit = std::max(thetaEff, thetaPor.m_value);
		const double R = std::max(limit + 0.05, 1.1*limit);
		if (thetaL > R) {
			if (verbose(3))
				KOR::message(KOR::FormatText(ROBUST_MAX_EXCEEDED).arg(thetaL).arg(thetaEff).arg(limit).arg(R),
							 KOR::MSG_WARNING, FUNC_ID, 3);
			return 1;
		}
		if (thetaL > limit && verbose(3))
			KOR::message(KOR::FormatText(OPEN_POROSITY_EXCEEDED).arg(thetaL).arg(thetaEff).arg(limit).arg(R),
						 KOR::MSG_WARNING, FUNC_ID, 3);
		thetaL = thetaEff;
		rhoW = 1000*thetaEff;
	}
	if (thetaL < 0) {
		thetaL = 0;
		rhoW = 0;
	}
	return 0;
}


int ModuleBEMoisture::updateStates(unsigned int element, const double * y) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	ValueRow st = m.elementStates[element];
	double rhoW = y[0];
	const bool robustness = m.m_settings.preventOverfilling && !m.m_settings.useIce;
	double thetaL, thetaEff;
	const int s = updateThetal(mat, rhoW, thetaL, thetaEff, robustness);
	if (s != 0)
		return s;

	const double T = m.m_settings.isothermalTRef;
	double pl = st[m_slotLiquidPressure], phi, pv, pc;
	computeMoistureStates(mat, rhoW, T, pl, phi, pv, pc, m_tabulatedFunctions);
	const double rhoVIntr = pv/(RV*T);
	double rhoV;
	if (!hasFlag(mat, MI::AIR))
		rhoV = std::max(0.0, mat.m_paraStorage[MM::Material::MP_THETA_POR].m_value - thetaL)*rhoVIntr;
	else {
		const double rhoVs = KOR::saturationVaporPressure(T)/(RV*T);
		if (rhoW <= rhoVs) {
			thetaL = 0;
			rhoV = rhoW;
		}
		else {
			const double c = (rhoW - rhoVs)/(1 - rhoVs/1000);
			thetaL = c/1000;
			rhoV = rhoW - c;
		}
	}
	storeMoistureStates(st, rhoW, thetaL, phi, pc, pl, pv, rhoV, rhoVIntr, rhoW - rhoV);
	st[m_slotTotalLiquidPressurePotential] = m.m_settings.useBuoyancyLiquid ? pl + 9807*elem.y : pl;
	updateTransportCoefficients(element);
	return 0;
}


void ModuleBEMoisture::updateTransportCoefficients(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	storeTransportCoefficients(m, *(*m.m_elementTable)[element].mat, m.elementStates[element]);
}


double ModuleBEMoisture::referenceCapillaryPressure(double phiRef) {
	const double T = 296.15;
	if (phiRef < 1e-10)
		return -3149676756.2159877;
	if (phiRef >= std::exp(-1/(461890*T)))
		return -1;
	return 1000*RV*T*std::log(phiRef);
}


double ModuleBEMoisture::hygricReferenceContent(const MM::Material & mat) const {
	const ModuleSettings & s = moduleModel()->m_settings;
	const double phiRef = s.hygricExpansionRHRefGiven ? s.hygricExpansionRHRef : 0.8;
	return mat.m_moistureStorage.Thetal_pl(KOR::capillaryPressureFromRelHumidity(phiRef, 296.15), 293.15);
}


void ModuleBEMoisture::storeSaturationQuantities(ValueRow st, const MM::Material & mat) const {
	const double rho = mat.m_paraStorage[MM::Material::MP_RHO].m_value;
	const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	st[m_slotMoistureMassByMass] = rho > 0 ? st[m_slotMoistureMassDensity]/rho : 0.0;
	st[m_slotLiquidVolumeRatio] = thetaEff > 0 ? st[m_slotLiquidContent]/thetaEff : 0.0;
	st[m_slotDegreeOfSaturation] = st[m_slotLiquidVolumeRatio];
	st[m_slotDegreeOfSaturationOver30] = st[m_slotDegreeOfSaturation] > 0.3 ? st[m_slotDegreeOfSaturation] - 0.3 : 0.0;
}


void ModuleBEMoisture::updateOutputQuantities(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	ValueRow st = m.elementStates[element];
	const double TI = m.m_settings.isothermalTRef;
	const double rhoW = st[m_slotMoistureMassDensity];
	const double thetaL = st[m_slotLiquidContent];

	st[m_slotDegreeOfSaturationOver30] = 0;
	st[m_slotIceCriteriaDIN4108_3] = 0;
	double over = 0;
	if (!hasFlag(mat, MI::AIR)) {
		const double phiMax = m.m_settings.maximumHygricRHGiven ? m.m_settings.maximumHygricRH : 0.95;
		if (st[m_slotRelativeHumidity] > phiMax && !moistureTight(mat))
			over = std::max(0.0, rhoW - 1000*mat.m_moistureStorage.Thetal_pl(
				KOR::capillaryPressureFromRelHumidity(phiMax, TI), TI));
	}
	else if (st[m_slotRelativeHumidity] >= 1)
		over = rhoW - KOR::saturationVaporPressure(TI)/(RV*TI);
	st[m_slotOverhygroscopicWaterMassDensity] = over;

	storeSaturationQuantities(st, mat);

	st[m_slotHygricExpansion] = st[m_slotHygricExpansionX] = st[m_slotHygricExpansionY] = st[m_slotHygricExpansionZ] = 0;
	const KOR::Parameter & beta = mat.m_paraMechanical[MM::Material::MP_BETA_THETA_L];
	const KOR::Parameter & beta2 = mat.m_paraMechanical[MM::Material::MP_BETA_THETA_L2];
	if (given(beta) && given(beta2)) {
		const double d = (std::min(thetaL, beta2.valueInIOUnit()) - hygricReferenceContent(mat))*beta.valueInIOUnit();
		st[m_slotHygricExpansion] = d*(elem.dx + elem.dy + elem.dz)/3;
		st[m_slotHygricExpansionX] = d*elem.dx;
		st[m_slotHygricExpansionY] = d*elem.dy;
		st[m_slotHygricExpansionZ] = d*elem.dz;
	}
}


// *** Anisotropic variant ***

void ModuleBEMoistureAnisotropic::checkLiquidFunctions(const MM::Material & mat) {
	const char * const FUNC_ID = "[ModuleBEMoistureAnisotropic::updateTransportCoefficients]";
	const std::string name = mat.m_identification.m_name.string("en", true);
	if (!mat.m_moistureTransport[0].hasKlFunction())
		throw KOR::Exception(KOR::FormatText(KL_MISSING_U).arg(name), FUNC_ID);
	if ((mat.m_directions == 1 || mat.m_directions == 2) && !mat.m_moistureTransport[1].hasKlFunction())
		throw KOR::Exception(KOR::FormatText(KL_MISSING_V).arg(name), FUNC_ID);
	if (mat.m_directions == 2 && !mat.m_moistureTransport[2].hasKlFunction())
		throw KOR::Exception(KOR::FormatText(KL_MISSING_W).arg(name), FUNC_ID);
}


void ModuleBEMoistureAnisotropic::prepareCalculations(unsigned int element) {
	const MM::Material & mat = *(*moduleModel()->m_elementTable)[element].mat;
	if (!hasFlag(mat, MI::WATER_TIGHT))
		checkLiquidFunctions(mat);
}


void ModuleBEMoistureAnisotropic::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEMoisture::quantityDescriptions(d);
	const char * const names[] = {"KirchhoffPotentialLiquidFlux_Y", "VaporPermeability_Y", "LiquidPermeability_Y",
		"KirchhoffPotentialLiquidFlux_Z", "VaporPermeability_Z", "LiquidPermeability_Z"};
	for (const char * n : names)
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
}


void ModuleBEMoistureAnisotropic::resolveQuantityIndices() {
	ModuleBEMoisture::resolveQuantityIndices();
	const int S = KOR::Quantity::QT_STATE;
	m_slotKirchhoffPotentialLiquidFluxY = quantityIndex(S, "KirchhoffPotentialLiquidFlux_Y");
	m_slotKirchhoffPotentialLiquidFluxZ = quantityIndex(S, "KirchhoffPotentialLiquidFlux_Z");
	m_slotVaporPermeabilityY = quantityIndex(S, "VaporPermeability_Y");
	m_slotVaporPermeabilityZ = quantityIndex(S, "VaporPermeability_Z");
	m_slotLiquidPermeabilityY = quantityIndex(S, "LiquidPermeability_Y");
	m_slotLiquidPermeabilityZ = quantityIndex(S, "LiquidPermeability_Z");
}


void ModuleBEMoistureAnisotropic::updateTransportCoefficients(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	ValueRow st = m.elementStates[element];
	const double theta = st[m_slotLiquidContent];
	if (hasFlag(mat, MI::WATER_TIGHT)) {
		st[m_slotKirchhoffPotentialLiquidFlux] = st[m_slotKirchhoffPotentialLiquidFluxY] = st[m_slotKirchhoffPotentialLiquidFluxZ] = NOT_EXISTING;
		st[m_slotLiquidPermeability] = st[m_slotLiquidPermeabilityY] = st[m_slotLiquidPermeabilityZ] = NOT_EXISTING;
	}
	else {
		// the functions were checked by prepareCalculations
		double K[3], Kl[3];
		for (int d = 0; d < 3; ++d) {
			K[d] = directionalKirchhoffPotential(mat, elem, d, theta);
			Kl[d] = directionalLiquidConductivity(mat, elem, d, theta);
		}
		st[m_slotKirchhoffPotentialLiquidFlux] = K[0];
		st[m_slotKirchhoffPotentialLiquidFluxY] = K[1];
		st[m_slotKirchhoffPotentialLiquidFluxZ] = K[2];
		st[m_slotLiquidPermeability] = Kl[0];
		st[m_slotLiquidPermeabilityY] = Kl[1];
		st[m_slotLiquidPermeabilityZ] = Kl[2];
	}
	if (hasFlag(mat, MI::VAPOR_TIGHT))
		st[m_slotVaporPermeability] = st[m_slotVaporPermeabilityY] = st[m_slotVaporPermeabilityZ] = NOT_EXISTING;
	else {
		const double rh = st[m_slotRelativeHumidity];
		st[m_slotVaporPermeability] = directionalVaporPermeability(mat, elem, 0, theta, rh);
		st[m_slotVaporPermeabilityY] = directionalVaporPermeability(mat, elem, 1, theta, rh);
		st[m_slotVaporPermeabilityZ] = directionalVaporPermeability(mat, elem, 2, theta, rh);
	}
}


void ModuleBEMoistureAnisotropic::updateOutputQuantities(unsigned int element) {
	ModuleBEMoisture::updateOutputQuantities(element);
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	ValueRow st = m.elementStates[element];
	st[m_slotHygricExpansionX] = st[m_slotHygricExpansionY] = st[m_slotHygricExpansionZ] = 0;
	if (elem.mat == nullptr)
		return;
	const MM::Material & mat = *elem.mat;
	const KOR::Parameter & pu = mat.m_paraMechanical[MM::Material::MP_BETA_THETA_L];
	const KOR::Parameter & pv = mat.m_paraMechanical[MM::Material::MP_BETA_THETA_L_V];
	const KOR::Parameter & pw = mat.m_paraMechanical[MM::Material::MP_BETA_THETA_L_W];
	const double u = given(pu) ? pu.valueInIOUnit() : 0.0;
	const double v = given(pv) ? pv.valueInIOUnit() : 0.0;
	const double w = given(pw) ? pw.valueInIOUnit() : 0.0;
	double mat3[3] = {0, 0, 0};
	switch (mat.m_directions) {
		case 0 : case 3 : mat3[0] = mat3[1] = mat3[2] = u; break;
		case 1 : mat3[0] = u; mat3[1] = v; mat3[2] = u; break;
		case 2 : mat3[0] = u; mat3[1] = v; mat3[2] = w; break;
		default : break;
	}
	const double mean = (mat3[0] + mat3[1] + mat3[2])/3;
	if (mean >= -1e-10 && mean <= 1e-10)
		return;
	double b[3];
	rotateMaterialDirections(mat.m_directions, elem, u, v, w, b);
	const ModuleSettings & s = m.m_settings;
	const double phiRef = s.hygricExpansionRHRefGiven ? s.hygricExpansionRHRef : 0.8;
	const double thetaRef = mat.m_moistureStorage.Thetal_pl(referenceCapillaryPressure(phiRef), 293.15);
	const KOR::Parameter & beta2 = mat.m_paraMechanical[MM::Material::MP_BETA_THETA_L2];
	const double d = std::min(st[m_slotLiquidContent], given(beta2) ? beta2.valueInIOUnit() : beta2.m_value) - thetaRef;
	st[m_slotHygricExpansionX] = d*b[0]*elem.dx;
	st[m_slotHygricExpansionY] = d*b[1]*elem.dy;
	st[m_slotHygricExpansionZ] = d*b[2]*elem.dz;
}

} // namespace VALLORN_MODEL

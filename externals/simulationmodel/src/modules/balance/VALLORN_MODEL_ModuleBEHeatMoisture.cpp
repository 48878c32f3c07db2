/*
 * Turns the two balance unknowns of an element, energy density y[0] and moisture mass density
 * y[1], into temperature, moisture, ice and transport states in the element's row of
 * elementStates. The isotropic update has two halves: stageStates() works up to the exponent of
 * the relative humidity, vectorExp() evaluates it for one element or a block, and completeStates()
 * fills the row. With ice enabled, iceModelInit() must first have built the energy-to-temperature
 * splines. Shorter paths update just the primary states when ice is off. The anisotropic variant
 * has its own update without ice and with directional conductivities.
 */
#include "VALLORN_MODEL_ModuleBEHeatMoisture.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>

#include <MM_Material.h>

#include "VALLORN_MODEL_DirectionalProperties.h"
#include "VALLORN_MODEL_ModuleBEMoistureCoefficients.h"
#include "VALLORN_MODEL_VectorExp.h"

namespace VALLORN_MODEL {

namespace {
const char * const KIRCHHOFF_AND_ICE = "Cannot use Kirchhoff-potential and ice model at the same time!";
const char * const MWU_NOT_MONOTONIC = "mwu(T) generation error: invalid mwu(T)=%1 kg/m3 at T=%2 C because monotonic increasing moisture content rule is violated. Try dropping some spline points from your MRC function of material '%3'.";
const char * const ICE_MAPPING_INVALID = "Error generating ice mapping function for moisture content %1 kg/m3 (idx = %2)";
const char * const ICE_MAPPING_FAILED = "Error generating ice function mapping.";
const char * const THETAL_FAILED = "ModuleBEMoisture::updateThetal(...) signaled error in element #%1";
const char * const NEGATIVE_ICE = "ModuleBEMoisture::iceModelCalculation2(...) resulted in negative ice mass.";
const char * const ICE_CALCULATION_FAILED = "ModuleBEMoisture::iceModelCalculation(...) signaled error";

const double CW = 4180;			// J/kgK liquid water
const double CI = 2108;			// J/kgK ice
// Shifts the energy of ice against that of liquid water, both counted from 0 K. At T0 water holds
// 4180*273.15 = 1141767 J/kg and ice 2108*273.15 + 232417 = 808217 J/kg, so freezing one kilogram
// releases about 333550 J.
const double ICE_OFFSET = 232417;	// J/kg
const double T0 = 273.15;
const double RHO_ICE = 916.7;
const double RV = 461.89;
/*! Value of a state that does not exist in the element (as in the moisture module). */
const double NOT_EXISTING = -1e100;
// Number of moisture intervals between dry and THETA_EFF; each material gets one spline more than
// this, since both ends are included.
const unsigned int ICE_LEVELS = 400;

/*	The two halves of the element state update are compiled into the loops of updateStates()
	and updateStatesBlock(): a call per element and half would cost a tenth of the states, and
	inline the module's slots and settings stay in registers across the elements.
*/
#if defined(__GNUC__)
#define STATE_KERNEL __attribute__((always_inline)) inline
#else
#define STATE_KERNEL inline
#endif

typedef MM::MaterialIdentification MI;
inline bool hasFlag(const MM::Material & m, int flag) { return (m.m_identification.m_flags & flag) != 0; }
inline bool moistureTight(const MM::Material & m) { return hasFlag(m, MI::VAPOR_TIGHT) && hasFlag(m, MI::WATER_TIGHT); }
inline bool given(const KOR::Parameter & p) { return !p.m_name.empty(); }
inline double rhoC(const MM::Material & m) {
	return m.m_paraStorage[MM::Material::MP_RHO].m_value*m.m_paraStorage[MM::Material::MP_CE].m_value;
}
inline bool verbose(int level) {
	// Only thread 0 of a parallel region reports, so a failure met on another thread leaves no
	// message and shows in the return code alone.
	if (omp_get_thread_num() != 0)
		return false;
	const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
	return mh != nullptr && mh->consoleVerbosityLevel() >= level;
}
/*! Liquid mass density [kg/m3] in an air layer of moisture mass density ml at temperature T:
	the moisture above the saturation vapour density condenses.
*/
inline double airLiquidMass(double ml, double T) {
	// The divisor follows from sharing the volume: l kg/m3 of liquid takes up l/1000 of it and the
	// rest holds saturated vapour, so ml = l + rhoVs*(1 - l/1000), solved for l.
	const double rhoVs = KOR::saturationVaporPressure(T)/(RV*T);
	return ml > rhoVs ? (ml - rhoVs)/(1 - rhoVs/1000) : 0.0;
}
/*! ModuleBEMoisture::updateThetal() with its common case inline: a material that is neither air
	nor moisture-tight with a content between 0 and THETA_EFF (or above it without robustness),
	which the rule leaves as it is. Every other case (and NaN) takes updateThetal().
*/
inline int thetalOf(const MM::Material & mat, double & m, double & theta, double & thetaMax, bool robustness) {
	const int flags = mat.m_identification.m_flags;
	if ((flags & MI::AIR) == 0 && (flags & (MI::VAPOR_TIGHT | MI::WATER_TIGHT)) != (MI::VAPOR_TIGHT | MI::WATER_TIGHT)) {
		const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		const double thetaL = m/1000;
		if (thetaL >= 0 && (thetaL <= thetaEff || !robustness)) {
			theta = thetaL;
			thetaMax = thetaEff;
			return 0;
		}
	}
	return ModuleBEMoisture::updateThetal(mat, m, theta, thetaMax, robustness);
}
/*! The rule of ModuleBEHeatMoisture::temperatureFromEnergyDensity(), inline for the state updates. */
inline void temperatureOf(const MM::Material & mat, double m, double & E, double & T, bool upperLimit) {
	// Treats all moisture as liquid. When a limit applies, E is rewritten along with T so that the
	// pair stays consistent. With m = 100 and rhoC = 1.5e6, C is 1.918e6; E = 1.918e8 would give
	// 100 K, so T becomes 150 and E becomes 2.877e8. Callers pass a local copy of E, so the
	// solution vector is not changed.
	const double C = CW*m + rhoC(mat);
	T = E/C;
	if (T < 150) {
		T = 150;
		E = C*T;
	}
	// the temperature test first: the material's capabilities are needed only above the limit
	if (upperLimit && T > 373.15 && (mat.capabilities() & (MM::Material::CAP_VAPOR | MM::Material::CAP_LIQUID)) != 0) {
		T = 373.15;
		E = C*T;
	}
}
inline double expansionTRef() {
	const ModuleSettings & s = moduleModel()->m_settings;
	return s.thermalExpansionTRefGiven ? s.thermalExpansionTRef : 293.15;
}
} // namespace


double ModuleBEHeatMoisture::freezingPressure(double T) {
	// Zero at T0 and negative below it; at 263.15 K it gives about -1.18e7 Pa. The colder the
	// element, the stronger the suction that unfrozen water must be held with, which is what ties
	// the temperature to a liquid content in unfrozenWaterMassDensity().
	return 1000*((CW - CI)*(T*std::log(T/T0) - (T - T0)) + 1220.940874977119*(T - T0));
}


double ModuleBEHeatMoisture::unfrozenWaterMassDensity(const MM::Material & mat, double pf, double T) {
	if (hasFlag(mat, MI::AIR))
		return 0;
	// A material with its own mwu function bypasses the freezing pressure altogether, and pf is
	// then ignored. Otherwise the retention curve is evaluated at pf, and the factor 1000 turns a
	// volume fraction into kg/m3.
	if (!mat.m_moistureStorage.hasMwuFunction())
		return 1000*mat.m_moistureStorage.Thetal_pl(pf, T);
	return mat.m_moistureStorage.mwu_T(T);
}


void ModuleBEHeatMoisture::temperatureFromEnergyDensity(const MM::Material & mat, double m, double & E, double & T,
														bool upperLimit)
{
	temperatureOf(mat, m, E, T, upperLimit);
}


void ModuleBEHeatMoisture::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEMoisture::quantityDescriptions(d);
	std::vector<const char *> names = {"Temperature", "ThermalConductivity", "EnergyDensity"};
	// The ice states are described under the same setting that makes resolveQuantityIndices() look
	// them up; the two conditions have to stay alike.
	if (moduleModel()->m_settings.useIce) {
		names.push_back("IceMassDensity");
		names.push_back("IceVolumeRatio");
	}
	names.push_back("GasPressure");
	for (const char * n : names)
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
	ThermalExpansionSlots::describe(d);
}


void ModuleBEHeatMoisture::resolveQuantityIndices() {
	ModuleBEMoisture::resolveQuantityIndices();
	const int S = KOR::Quantity::QT_STATE;
	m_slotTemperature = quantityIndex(S, "Temperature");
	m_slotThermalConductivity = quantityIndex(S, "ThermalConductivity");
	m_slotEnergyDensity = quantityIndex(S, "EnergyDensity");
	// Without ice both slots become the largest unsigned value, which is no valid column, so each
	// access to them has to stay behind a useIce test.
	if (moduleModel()->m_settings.useIce)
		iceModelInit();
	else
		m_slotIceMassDensity = m_slotIceVolumeRatio = static_cast<unsigned int>(-1);
	m_expansion.resolve();
	m_slotGasPressure = quantityIndex(S, "GasPressure");
}


void ModuleBEHeatMoisture::iceModelInit() {
	const char * const FUNC_ID = "[ModuleBEHeatMoisture::iceModelInit]";
	const ModuleModelInterface & m = *moduleModel();
	if (m.m_settings.useKirchhoffPotential)
		throw KOR::Exception(KIRCHHOFF_AND_ICE, FUNC_ID);
	m_slotIceMassDensity = quantityIndex(KOR::Quantity::QT_STATE, "IceMassDensity");
	m_slotIceVolumeRatio = quantityIndex(KOR::Quantity::QT_STATE, "IceVolumeRatio");
	// Without a material table only the slots are resolved. No splines are added then, and
	// iceModelCalculation() returns 1 for a material it has no splines for.
	if (m.m_materialTable == nullptr)
		return;
	const unsigned int NPOINTS = 602;
	std::vector<double> Tgrid(NPOINTS), uw(NPOINTS), E(NPOINTS);
	for (const MM::Material & mat : *m.m_materialTable) {
		if (moistureTight(mat))
			continue;
		// An anchor point at 73.15 K with no unfrozen water extends the splines far below the
		// 213.15 K at which the computed grid begins.
		Tgrid[0] = T0 - 200;
		uw[0] = 0;
		for (unsigned int i = 0; i <= 600; ++i) {
			// The fourth power crowds the points towards T0, where the unfrozen content changes
			// fastest: i = 0 lies 60 K below it, i = 300 only 3.75 K and i = 540 just 0.006 K. The
			// last point is set to T0 itself, so no rounding of the power enters.
			const double T = (i == 600) ? T0 : T0 - 60*std::pow(1 - i/600.0, 4);
			const double u = unfrozenWaterMassDensity(mat, freezingPressure(T), T);
			// Results go to index i + 1, so uw[i] is the value at the next colder point. Equal
			// values pass, a drop does not: less liquid at a higher temperature would mean ice
			// forming on warming, and the energy might then no longer rise with temperature.
			if (u < uw[i])
				throw KOR::Exception(KOR::FormatText(MWU_NOT_MONOTONIC).arg(u).arg(T - T0)
					.arg(mat.m_identification.m_name.string("en", true)), FUNC_ID);
			Tgrid[i + 1] = T;
			uw[i + 1] = u;
		}
		// The key is the address of the material in the model's table. elem.mat therefore has to
		// point into that same table, and the table must not be moved while the splines are in
		// use.
		std::vector<KOR::LinearSpline> & splines = m_iceMappingFunctions[&mat];
		splines.resize(ICE_LEVELS + 1);
		const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		const double rc = rhoC(mat);
		try {
			for (unsigned int k = 0; k <= ICE_LEVELS; ++k) {
				// Level k stands for the fraction k/400 of the saturated moisture content. For
				// THETA_EFF = 0.3 the levels are 0.75 kg/m3 apart and end at 300 kg/m3; the
				// minimum keeps rounding from exceeding that end.
				const double mk = std::min(1000*thetaEff, 1000*thetaEff*k/ICE_LEVELS);
				for (unsigned int j = 0; j < NPOINTS; ++j) {
					// Moisture beyond what can stay liquid at this temperature is ice, and a level
					// below the unfrozen limit has none.
					const double ice = std::max(mk - uw[j], 0.0);
					E[j] = ((mk - ice)*CW + rc + ice*CI)*Tgrid[j] + ICE_OFFSET*ice;
				}
				// Energy is the argument and temperature the value, so each spline directly
				// answers which temperature belongs to an energy at fixed moisture, latent heat
				// included. No iteration is then needed during the state updates.
				splines[k].setValues(E, Tgrid);
				if (!splines[k].valid())
					throw KOR::Exception(KOR::FormatText(ICE_MAPPING_INVALID).arg(mk).arg(k), FUNC_ID);
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, ICE_MAPPING_FAILED, FUNC_ID);
		}
		catch (std::exception &) {
			throw KOR::Exception(ICE_MAPPING_FAILED, FUNC_ID);
		}
	}
}


int ModuleBEHeatMoisture::iceModelCalculation(const MM::Material * mat, double m, double E, double thetaMax,
											  double & mUw, double & T) const
{
	auto it = m_iceMappingFunctions.find(mat);
	if (it == m_iceMappingFunctions.end())
		return 1;	// material without mapping functions (not in the model's material table)
	const std::vector<KOR::LinearSpline> & splines = it->second;
	// Interpolates between the splines of the two nearest moisture levels. For thetaMax = 0.3 and
	// m = 100, delta is 0.75, k is 133 and w is (100.5 - 100)/0.75 = 2/3, so spline 133 counts two
	// thirds and spline 134 one third. thetaMax must not be zero, which stageStates() checks, and
	// must be the THETA_EFF the splines were built with.
	const double delta = 1000*thetaMax/ICE_LEVELS;
	const unsigned int k = static_cast<unsigned int>(std::floor(m/delta));
	// At or above saturation there is no higher level to blend with, so the last spline is used
	// alone.
	if (k >= ICE_LEVELS)
		T = splines[ICE_LEVELS].value(E);
	else {
		const double w = ((k + 1)*delta - m)/delta;
		T = (1 - w)*splines[k + 1].value(E) + w*splines[k].value(E);
	}
	// The limit at m keeps the liquid part from exceeding the moisture present, since the curve
	// can allow more water than the element holds.
	mUw = std::min(m, unfrozenWaterMassDensity(*mat, freezingPressure(T), T));
	return 0;
}


void ModuleBEHeatMoisture::setInitialConditions(unsigned int element, double * y) {
	const ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	const double Tinit = findInitialCond(elem, VALLORN::InitialCond::C_Temperature, true)->m_value.m_value;
	const double m0 = computeInitialMoistureMassDensity(elem, Tinit);
	const double rc = rhoC(*elem.mat);
	// Below T0 with the ice model on, the whole initial moisture is counted as ice in the energy.
	// Both formulas have to match the energy terms of the state update, since the temperature is
	// later recovered from y[0].
	if (Tinit < T0 && m.m_settings.useIce)
		y[0] = (CI*m0 + rc)*Tinit + ICE_OFFSET*m0;
	else
		y[0] = (CW*m0 + rc)*Tinit;
	y[1] = m0;
}


// Does all the work that precedes the exponential and leaves the results in s for
// completeStates(). With ice enabled it also writes the ice mass density to the row. After a
// non-zero result s is not fully set and must not be passed on.
STATE_KERNEL int ModuleBEHeatMoisture::stageStates(unsigned int element, const double * y, StagedStates & s) const {
	const char * const FUNC_ID = "[ModuleBEHeatMoisture::updateStates]";
	ModuleModelInterface & model = *moduleModel();
	const ModuleSettings & set = model.m_settings;
	const ElementData & elem = (*model.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	ValueRow st = model.elementStates[element];
	s.elem = &elem;
	// The row is kept as a raw pointer until completeStates(), so elementStates must not be
	// resized between the two halves.
	s.row = st.data();
	s.rowSize = st.size();

	// Local copies, because the content rule and the temperature limits may change both values;
	// the corrected ones reach the row but not y.
	double E = y[0];
	double m = y[1];
	double theta, thetaMax;
	// With ice enabled the robustness option is off, so a porous material keeps a content above
	// THETA_EFF, and iceModelCalculation() serves it from its last spline.
	const int res = thetalOf(mat, m, theta, thetaMax, set.preventOverfilling && !set.useIce);
	if (res != 0) {
		if (verbose(3))
			KOR::message(KOR::FormatText(THETAL_FAILED).arg(element), KOR::MSG_WARNING, FUNC_ID, 3);
		return res;
	}
	double T;
	// This temperature takes all moisture as liquid and serves as a first estimate with ice. If it
	// is not below T0, the energy is enough to keep everything liquid and the ice branch can be
	// skipped.
	temperatureOf(mat, m, E, T, set.useUpperTemperatureLimit);
	const double rc = rhoC(mat);

	double ml = m;
	if (set.useIce) {
		double ice = 0;
		if (thetaMax != 0 && theta > 0 && T < T0) {
			if (hasFlag(mat, MI::AIR)) {
				// Air has no pores that hold water unfrozen, so its moisture freezes as a whole at
				// T0. Tf is the temperature if all of it were ice; a value above T0 means that the
				// energy suffices only for partial freezing.
				const double Tf = (E - ICE_OFFSET*m)/(CI*m + rc);
				if (Tf <= T0) {
					ice = m;
					ml = 0;
				}
				else {
					// The energy missing against fully liquid water at T0, divided by the heat of
					// freezing of about 333550 J/kg. An energy 33355 J/m3 short thus gives 0.1
					// kg/m3 of ice.
					ice = ((CW*m + rc)*T0 - E)/((CW - CI)*T0 - ICE_OFFSET);
					ml = m - ice;
				}
			}
			else if (unfrozenWaterMassDensity(mat, freezingPressure(T), T) < m) {
				// Reached when the element holds more moisture than can stay liquid at the
				// estimated temperature. Freezing releases heat, so the spline temperature for the
				// same energy lies above the estimate and replaces it.
				double Tice;
				if (iceModelCalculation(&mat, m, E, thetaMax, ml, Tice) != 0) {
					if (verbose(3))
						KOR::message(ICE_CALCULATION_FAILED, KOR::MSG_WARNING, FUNC_ID, 3);
					return 1;
				}
				T = Tice;
				ice = m - ml;
				// A deficit of up to 1e-5 kg/m3 counts as rounding and is set to zero further
				// down; a larger one fails the element.
				if (ice < -1e-5) {
					if (verbose(3))
						KOR::message(NEGATIVE_ICE, KOR::MSG_WARNING, FUNC_ID, 3);
					return 1;
				}
				if (ice < 0) {
					ice = 0;
					ml = m;
				}
			}
		}
		// Stored already in this half because completeStates() reads it for the thermal
		// conductivity. An element without ice gets 0 here, which removes the value of an earlier
		// update.
		st[m_slotIceMassDensity] = ice;
	}

	s.E = E;
	s.m = m;
	s.ml = ml;
	s.theta = theta;
	s.T = T;
	// Defaults for air and moisture-tight elements, which have no liquid pressure. Their exponent
	// of 0 just fills a lane of the vector, and completeStates() does not use its result for them.
	s.pl = NOT_EXISTING;
	s.exponent = 0;
	// the liquid pressure and the exponent of the relative humidity (Kelvin's law), as
	// computeMoistureStates() has them
	if (hasFlag(mat, MI::AIR))
		s.kind = StagedStates::K_AIR;
	else if (moistureTight(mat))
		s.kind = StagedStates::K_TIGHT;
	else {
		s.kind = StagedStates::K_POROUS;
		// The liquid pressure from the previous update is handed over as the starting guess for
		// inverting the retention curve, so it has to be read before the row is overwritten.
		const double guess = st[m_slotLiquidPressure];
		s.pl = m_tabulatedFunctions ? mat.m_moistureStorage.pl_ThetalTabulated(m/1000, T, guess)
									: mat.m_moistureStorage.pl_Thetal(m/1000, T, guess);
		// The divisor is 1000*RV*T, with 1000 kg/m3 for water. A pressure of -1e7 Pa at 293.15 K
		// gives an exponent of about -0.074 and a relative humidity of about 0.93.
		s.exponent = s.pl/(461890*T);
	}
	return 0;
}


// Needs an s that stageStates() filled with success for the same element, and the exponential of
// its exponent. The exponential is used for porous materials only.
STATE_KERNEL void ModuleBEHeatMoisture::completeStates(const StagedStates & s, double expOfExponent) {
	ModuleModelInterface & model = *moduleModel();
	const ModuleSettings & set = model.m_settings;
	const ElementData & elem = *s.elem;
	const MM::Material & mat = *elem.mat;
	ValueRow st(s.row, s.rowSize);
	const double T = s.T;
	const double m = s.m;
	const double ml = s.ml;
	const double theta = s.theta;

	double pl, phi, pv, pc;
	switch (s.kind) {
		case StagedStates::K_AIR : {
			const double psat = KOR::saturationVaporPressure(T);
			const double rhoVs = psat/(RV*T);
			// Moisture beyond saturation does not raise the humidity above 1; airLiquidMass()
			// further down accounts for the condensed part.
			phi = std::min(1.0, m/rhoVs);
			pv = phi*psat;
			pl = pc = NOT_EXISTING;
		} break;
		case StagedStates::K_TIGHT :
			phi = 0;
			pv = 0;
			pl = pc = NOT_EXISTING;
			break;
		default :
			pl = s.pl;
			// The capillary pressure stays at or below -1 Pa even when the material is saturated:
			// pl = 0 gives pc = -1, while pl itself is stored unchanged.
			pc = std::min(pl, -1.0);
			phi = expOfExponent;
			pv = KOR::saturationVaporPressure(T)*phi;
	}
	const double rhoV = pv/(RV*T);
	double vaporMass, liquidMass, liquidContent;
	if (hasFlag(mat, MI::AIR)) {
		liquidMass = airLiquidMass(ml, T);
		vaporMass = ml - liquidMass;
		liquidContent = liquidMass/1000;
	}
	else {
		// Vapour fills the pore volume left by the water; the maximum gives zero vapour when theta
		// exceeds the porosity. The liquid content below is taken from ml before the vapour is
		// subtracted, whereas the liquid mass is taken after.
		vaporMass = std::max(mat.m_paraStorage[MM::Material::MP_THETA_POR].m_value - theta, 0.0)*rhoV;
		liquidMass = ml - vaporMass;
		liquidContent = ml/1000;
	}
	st[m_slotEnergyDensity] = s.E;
	st[m_slotTemperature] = T;
	storeMoistureStates(st, m, liquidContent, phi, pc, pl, pv, vaporMass, rhoV, liquidMass);
	// With an air balance in the model the gas pressure is not touched here. Otherwise it is the
	// pressure of air at a fixed density plus the vapour pressure; the air term is about 101417 Pa
	// at 293.15 K.
	if ((model.m_balanceEquationBits & BEID_AIR) == 0)
		st[m_slotGasPressure] = 287.1*1.205*T + pv;
	// With liquid buoyancy the height adds 9807 Pa per metre of elem.y. For elements without
	// liquid pressure this vanishes beside -1e100, so the marker survives.
	st[m_slotTotalLiquidPressurePotential] = set.useBuoyancyLiquid ? pl + 9.807*1000*elem.y : pl;

	// Gets only the model, the material and the row, so the moisture states have to be stored
	// before this call.
	storeTransportCoefficients(model, mat, st);

	const MM::ThermalTransport & tt = mat.m_thermalTransport[0];
	// With ice, the liquid share comes from the liquid mass density just stored, and the frozen
	// share enters as a volume fraction: 45.8 kg/m3 of ice counts as about 0.05. Without ice the
	// whole content theta is used.
	const double lambdaTheta = set.useIce ? st[m_slotLiquidMassDensity]/1000 : theta;
	const double lambdaIce = set.useIce ? st[m_slotIceMassDensity]/RHO_ICE : 0;
	st[m_slotThermalConductivity] = m_tabulatedFunctions ? tt.lambdaTabulated(lambdaTheta, T, lambdaIce)
														 : tt.lambda(lambdaTheta, T, lambdaIce);
}


int ModuleBEHeatMoisture::updateStates(unsigned int element, const double * y) {
	StagedStates s;
	const int res = stageStates(element, y, s);
	if (res != 0)
		return res;
	// the exponential as in a block of elements, so that the element's states do not depend on
	// whether it was updated alone or with others
	double x[VECTOR_EXP_LANES] = {};
	x[0] = s.exponent;
	vectorExp(x, VECTOR_EXP_LANES);
	completeStates(s, x[0]);
	return 0;
}


bool ModuleBEHeatMoisture::standardDerivatives() const {
	// The comparison is with the exact dynamic type, so a derived module gets false even if it
	// overrides nothing that matters here.
	return typeid(*this) == typeid(ModuleBEHeatMoisture);
}


unsigned int ModuleBEHeatMoisture::stateBlockSize() const {
	return typeid(*this) == typeid(ModuleBEHeatMoisture) ? STATE_BLOCK : 1;
}


int ModuleBEHeatMoisture::updateStatesBlock(const unsigned int * elements, const double * const * y, unsigned int count) {
	// a derived module has states of its own: its updateStates() for each element
	if (typeid(*this) != typeid(ModuleBEHeatMoisture))
		return AbstractModuleBE::updateStatesBlock(elements, y, count);
	int bits = 0;
	for (unsigned int first = 0; first < count; first += STATE_BLOCK) {
		const unsigned int c = std::min(STATE_BLOCK, count - first);
		StagedStates s[STATE_BLOCK];
		int res[STATE_BLOCK];
		double x[STATE_BLOCK] = {};
		for (unsigned int i = 0; i < c; ++i) {
			res[i] = stageStates(elements[first + i], y[first + i], s[i]);
			// A failing element does not stop the others. The combined bits tell that something
			// failed, but not which element.
			bits |= res[i];
			// The exponent of a failed element is not set, so its lane keeps the 0 from the
			// initialisation.
			if (res[i] == 0)
				x[i] = s[i].exponent;
		}
		// Rounds up to whole vectors: with 4 lanes, 5 elements would be evaluated as 8, the extra
		// ones being zeros. STATE_BLOCK has to be a multiple of VECTOR_EXP_LANES, or a full block
		// would run past the end of x.
		const unsigned int lanes = (c + VECTOR_EXP_LANES - 1)/VECTOR_EXP_LANES*VECTOR_EXP_LANES;
		vectorExp(x, lanes);
		for (unsigned int i = 0; i < c; ++i)
			if (res[i] == 0)
				completeStates(s[i], x[i]);
	}
	return bits;
}


void ModuleBEHeatMoisture::storeIceCriterion(ValueRow st, const MM::Material & mat) const {
	if (moduleModel()->m_settings.useIce) {
		const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		// The ice mass is turned into a volume and related to the effective pore space, so 91.67
		// kg/m3 of ice with THETA_EFF = 0.2 gives 0.5. The liquid ratio added next must already be
		// in the row.
		st[m_slotIceVolumeRatio] = thetaEff > 0 ? st[m_slotIceMassDensity]/(RHO_ICE*thetaEff) : 0.0;
		st[m_slotDegreeOfSaturation] = st[m_slotLiquidVolumeRatio] + st[m_slotIceVolumeRatio];
	}
	else
		st[m_slotDegreeOfSaturation] = st[m_slotLiquidVolumeRatio];
	st[m_slotIceCriteriaDIN4108_3] = 0;
	// The criterion needs both a saturation above 0.3 and a temperature below -5 C. A saturation
	// of 0.45 at 265 K gives an excess of 0.15 and the flag 1; at 270 K the excess is the same but
	// the flag stays 0.
	if (st[m_slotDegreeOfSaturation] > 0.3) {
		st[m_slotDegreeOfSaturationOver30] = st[m_slotDegreeOfSaturation] - 0.3;
		if (st[m_slotTemperature] < 268.15)
			st[m_slotIceCriteriaDIN4108_3] = 1;
	}
	else
		st[m_slotDegreeOfSaturationOver30] = 0;
}


bool ModuleBEHeatMoisture::primaryStatesApply() const {
	// With ice, temperature and liquid content depend on the mapping splines, so the direct
	// formulas of the primary states hold only without it. Derived modules are left out because
	// their states may follow other rules.
	return typeid(*this) == typeid(ModuleBEHeatMoisture) && !moduleModel()->m_settings.useIce;
}


bool ModuleBEHeatMoisture::isPrimaryState(unsigned int slot) const {
	if (!primaryStatesApply())
		return false;
	// This list has to stay in step with the slots that updatePrimaryStates() and
	// updatePrimaryStatesList() write; a slot listed but not written there would be taken as
	// current while holding an old value.
	for (unsigned int s : {m_slotEnergyDensity, m_slotTemperature, m_slotMoistureMassDensity, m_slotLiquidContent,
						   m_slotMoistureMassByMass, m_slotLiquidVolumeRatio, m_slotDegreeOfSaturation,
						   m_slotDegreeOfSaturationOver30, m_slotIceCriteriaDIN4108_3})
		if (slot == s)
			return true;
	return false;
}


int ModuleBEHeatMoisture::updatePrimaryStates(unsigned int element, const double * y) {
	if (!primaryStatesApply())
		return ModuleBEMoisture::updatePrimaryStates(element, y);
	ModuleModelInterface & model = *moduleModel();
	const ModuleSettings & set = model.m_settings;
	const MM::Material & mat = *(*model.m_elementTable)[element].mat;
	ValueRow st = model.elementStates[element];
	double E = y[0];
	double m = y[1];
	double theta, thetaMax;
	const int res = updateThetal(mat, m, theta, thetaMax, set.preventOverfilling);
	if (res != 0)
		return res;
	double T;
	temperatureFromEnergyDensity(mat, m, E, T, set.useUpperTemperatureLimit);
	st[m_slotEnergyDensity] = E;
	st[m_slotTemperature] = T;
	st[m_slotMoistureMassDensity] = m;
	st[m_slotLiquidContent] = hasFlag(mat, MI::AIR) ? airLiquidMass(m, T)/1000 : m/1000;
	// The order matters: storeIceCriterion() reads the liquid volume ratio from the row.
	storeSaturationQuantities(st, mat);
	storeIceCriterion(st, mat);
	return 0;
}


unsigned int ModuleBEHeatMoisture::updatePrimaryStatesList(const unsigned int * elements, unsigned int count,
														   const double * y, unsigned int n)
{
	if (!primaryStatesApply())
		return ModuleBEMoisture::updatePrimaryStatesList(elements, count, y, n);
	// the formulas of updatePrimaryStates(), storeSaturationQuantities() and storeIceCriterion()
	// without UseIce, with the settings and slots held in locals for the whole list
	ModuleModelInterface & model = *moduleModel();
	const ModuleSettings & set = model.m_settings;
	const std::vector<ElementData> & elementTable = *model.m_elementTable;
	const bool preventOverfilling = set.preventOverfilling;
	const bool upperLimit = set.useUpperTemperatureLimit;
	const unsigned int slotE = m_slotEnergyDensity, slotT = m_slotTemperature;
	const unsigned int slotM = m_slotMoistureMassDensity, slotTheta = m_slotLiquidContent;
	const unsigned int slotMassByMass = m_slotMoistureMassByMass, slotVolumeRatio = m_slotLiquidVolumeRatio;
	const unsigned int slotSaturation = m_slotDegreeOfSaturation, slotOver30 = m_slotDegreeOfSaturationOver30;
	const unsigned int slotIce = m_slotIceCriteriaDIN4108_3;
	for (unsigned int i = 0; i < count; ++i) {
		const unsigned int element = elements[i];
		const MM::Material & mat = *elementTable[element].mat;
		ValueRow st = model.elementStates[element];
		// y holds n unknowns per element for the whole model and is indexed by element number, not
		// by list position: element 3 with n = 2 starts at y[6]. The cast keeps the product from
		// overflowing 32 bits.
		const double * ye = y + static_cast<std::size_t>(element) * n;
		double E = ye[0];
		double m = ye[1];
		double theta, thetaMax;
		// Returns the list position of the first failing element; those before it are updated,
		// those from it on are not. A result equal to count means success.
		if (thetalOf(mat, m, theta, thetaMax, preventOverfilling) != 0)
			return i;
		double T;
		temperatureOf(mat, m, E, T, upperLimit);
		const double liquidContent = hasFlag(mat, MI::AIR) ? airLiquidMass(m, T)/1000 : m/1000;
		st[slotE] = E;
		st[slotT] = T;
		st[slotM] = m;
		st[slotTheta] = liquidContent;
		const double rho = mat.m_paraStorage[MM::Material::MP_RHO].m_value;
		const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		const double volumeRatio = thetaEff > 0 ? liquidContent/thetaEff : 0.0;
		st[slotMassByMass] = rho > 0 ? m/rho : 0.0;
		st[slotVolumeRatio] = volumeRatio;
		st[slotSaturation] = volumeRatio;
		st[slotOver30] = volumeRatio > 0.3 ? volumeRatio - 0.3 : 0.0;
		st[slotIce] = (volumeRatio > 0.3 && T < 268.15) ? 1 : 0;
	}
	return count;
}


unsigned int ModuleBEHeatMoisture::updateOnePrimaryState(unsigned int slot, const unsigned int * elements,
														 unsigned int count, const double * y, unsigned int n)
{
	if (slot != m_slotIceCriteriaDIN4108_3 || !primaryStatesApply())
		return ModuleBEMoisture::updateOnePrimaryState(slot, elements, count, y, n);
	// the rule of updatePrimaryStatesList() for the criterion: where thetalOf() leaves the
	// content as it is (neither air nor moisture-tight, between 0 and THETA_EFF or above it
	// without robustness), the liquid volume ratio follows from m alone, and the temperature
	// decides only above 0.3 (its limits at 150 K and 373.15 K keep its side of 268.15 K)
	ModuleModelInterface & model = *moduleModel();
	const ModuleSettings & set = model.m_settings;
	const std::vector<ElementData> & elementTable = *model.m_elementTable;
	const bool preventOverfilling = set.preventOverfilling;
	const bool upperLimit = set.useUpperTemperatureLimit;
	const unsigned int slotIce = m_slotIceCriteriaDIN4108_3;
	// Per-element values are gathered on the first call and again only when the number of elements
	// changes. The -1 marks air, moisture-tight and missing materials, which need the full rule;
	// their factor of 0 keeps them out of the quick test below.
	if (m_iceThetaEff.size() != elementTable.size()) {
		m_iceThetaEff.assign(elementTable.size(), -1.0);
		m_iceRatioFactor.assign(elementTable.size(), 0.0);
		for (std::size_t e = 0; e < elementTable.size(); ++e) {
			const MM::Material * mat = elementTable[e].mat;
			if (mat != nullptr && !hasFlag(*mat, MI::AIR) && !moistureTight(*mat)) {
				m_iceThetaEff[e] = mat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
				if (m_iceThetaEff[e] > 0)
					m_iceRatioFactor[e] = 1/(1000*m_iceThetaEff[e]);
			}
		}
	}
	// a product within a few units of the last place of the ratio: clearly below 0.3 (and
	// above 0) it decides without the two divisions, which cost most of this loop
	const double clearlyBelow = 0.3*(1 - 1e-9);
	for (unsigned int i = 0; i < count; ++i) {
		const unsigned int element = elements[i];
		const double * ye = y + static_cast<std::size_t>(element) * n;
		const double m = ye[1];
		// With THETA_EFF = 0.2 the factor is 0.005, so m = 50 gives 0.25 and the flag is 0 at
		// once. With m = 80 the ratio is 0.4, and the temperature has to decide.
		const double ratio = m*m_iceRatioFactor[element];
		if (ratio > 0 && ratio < clearlyBelow) {
			model.elementStates[element][slotIce] = 0;
			continue;
		}
		const double thetaEff = m_iceThetaEff[element];
		const double thetaL = m/1000;
		// Written as a negated condition so that NaN also takes the full rule, along with the -1
		// marker, negative contents and overfilled elements under robustness.
		if (!(thetaEff >= 0 && thetaL >= 0 && (thetaL <= thetaEff || !preventOverfilling))) {
			// The full rule for this single element writes all its primary states, the criterion
			// included, whereas the other paths of the loop write only the criterion slot.
			if (updatePrimaryStatesList(elements + i, 1, y, n) != 1)
				return i;
			continue;
		}
		const double volumeRatio = thetaEff > 0 ? thetaL/thetaEff : 0.0;
		double ice = 0;
		if (volumeRatio > 0.3) {
			double E = ye[0];
			double T;
			temperatureOf(*elementTable[element].mat, m, E, T, upperLimit);
			if (T < 268.15)
				ice = 1;
		}
		model.elementStates[element][slotIce] = ice;
	}
	return count;
}


void ModuleBEHeatMoisture::updateOutputQuantities(unsigned int element) {
	ModuleBEMoisture::updateOutputQuantities(element);
	ModuleModelInterface & model = *moduleModel();
	const ElementData & elem = (*model.m_elementTable)[element];
	ValueRow st = model.elementStates[element];
	storeIceCriterion(st, *elem.mat);

	// Clearing comes first so that an element without an expansion coefficient does not keep
	// values from an earlier call.
	m_expansion.clearThermal(st);
	if (elem.mat != nullptr && given(elem.mat->m_paraMechanical[MM::Material::MP_ALPHA])) {
		// Strain relative to the reference temperature: a coefficient of 1e-5 and a warming of 20
		// K give 2e-4. For edges of 0.1, 0.2 and 0.3 m the overall value below is then 2e-4*0.6/3
		// = 4e-5, the mean of the three edge changes.
		const double eps = elem.mat->m_paraMechanical[MM::Material::MP_ALPHA].valueInIOUnit()
						   *(st[m_slotTemperature] - expansionTRef());
		st[m_expansion.thermal] = eps*(elem.dx + elem.dy + elem.dz)/3;
		st[m_expansion.thermalX] = eps*elem.dx;
		st[m_expansion.thermalY] = eps*elem.dy;
		st[m_expansion.thermalZ] = eps*elem.dz;
	}
	m_expansion.addTotals(st, m_slotHygricExpansion, m_slotHygricExpansionX, m_slotHygricExpansionY,
						  m_slotHygricExpansionZ);
}


// *** Anisotropic variant ***

void ModuleBEHeatMoistureAnisotropic::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEMoistureAnisotropic::quantityDescriptions(d);
	// Neither ice states nor GasPressure are added here, unlike in the isotropic module; the
	// conductivity has one slot per direction instead.
	for (const char * n : {"EnergyDensity", "Temperature", "ThermalConductivity", "ThermalConductivity_Y",
						   "ThermalConductivity_Z"})
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
	ThermalExpansionSlots::describe(d);
}


void ModuleBEHeatMoistureAnisotropic::resolveQuantityIndices() {
	ModuleBEMoistureAnisotropic::resolveQuantityIndices();
	const int S = KOR::Quantity::QT_STATE;
	m_slotTemperature = quantityIndex(S, "Temperature");
	m_slotEnergyDensity = quantityIndex(S, "EnergyDensity");
	m_slotThermalConductivity = quantityIndex(S, "ThermalConductivity");
	m_slotThermalConductivityY = quantityIndex(S, "ThermalConductivity_Y");
	m_slotThermalConductivityZ = quantityIndex(S, "ThermalConductivity_Z");
	m_expansion.resolve();
}


void ModuleBEHeatMoistureAnisotropic::setInitialConditions(unsigned int element, double * y) {
	const ElementData & elem = (*moduleModel()->m_elementTable)[element];
	const double Tinit = findInitialCond(elem, VALLORN::InitialCond::C_Temperature, true)->m_value.m_value;
	const double m0 = computeInitialMoistureMassDensity(elem, Tinit);
	// Moisture counts as liquid even below T0, which matches updateStates(): it recovers the
	// temperature with the same heat capacity and has no ice branch.
	y[0] = (CW*m0 + rhoC(*elem.mat))*Tinit;
	y[1] = m0;
}


int ModuleBEHeatMoistureAnisotropic::updateStates(unsigned int element, const double * y) {
	ModuleModelInterface & model = *moduleModel();
	const ModuleSettings & set = model.m_settings;
	const ElementData & elem = (*model.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	ValueRow st = model.elementStates[element];

	double E = y[0];
	double m = y[1];
	double theta, thetaMax;
	const int res = updateThetal(mat, m, theta, thetaMax, set.preventOverfilling);
	if (res != 0)
		return res;
	double T;
	ModuleBEHeatMoisture::temperatureFromEnergyDensity(mat, m, E, T, set.useUpperTemperatureLimit);
	// pl enters with the pressure of the previous update as a starting guess and comes back as the
	// new one, so the row has to be read before storeMoistureStates() overwrites it.
	double pl = st[m_slotLiquidPressure], phi, pv, pc;
	computeMoistureStates(mat, m, T, pl, phi, pv, pc, m_tabulatedFunctions);
	const double rhoV = pv/(RV*T);
	// vapour fills the pore volume not taken by liquid water, as in the isotropic module
	const double vaporMass = std::max(mat.m_paraStorage[MM::Material::MP_THETA_POR].m_value - theta, 0.0)*rhoV;
	const double liquidMass = m - vaporMass;
	st[m_slotEnergyDensity] = E;
	st[m_slotTemperature] = T;
	storeMoistureStates(st, m, liquidMass/1000, phi, pc, pl, pv, vaporMass, rhoV, liquidMass);
	st[m_slotTotalLiquidPressurePotential] = pl;
	// Works from the element number alone, so the new moisture states and the temperature have to
	// be in the row by now.
	updateTransportCoefficients(element);
	st[m_slotThermalConductivity] = directionalThermalConductivity(mat, elem, 0, theta, T, 0);
	st[m_slotThermalConductivityY] = directionalThermalConductivity(mat, elem, 1, theta, T, 0);
	st[m_slotThermalConductivityZ] = directionalThermalConductivity(mat, elem, 2, theta, T, 0);
	return 0;
}


void ModuleBEHeatMoistureAnisotropic::updateOutputQuantities(unsigned int element) {
	ModuleBEMoistureAnisotropic::updateOutputQuantities(element);
	ModuleModelInterface & model = *moduleModel();
	const ElementData & elem = (*model.m_elementTable)[element];
	ValueRow st = model.elementStates[element];
	m_expansion.clearThermal(st);
	if (elem.mat != nullptr) {
		double a[3];
		for (int d = 0; d < 3; ++d)
			a[d] = directionalThermalExpansionCoefficient(*elem.mat, elem, d);
		const double mean = (a[0] + a[1] + a[2])/3;
		// Where the mean coefficient is 1e-10 or less in magnitude, the cleared values stay in
		// place. Otherwise each edge uses the coefficient of its own direction, and the overall
		// value combines the mean coefficient with the mean edge length.
		if (std::fabs(mean) > 1e-10) {
			const double dT = st[m_slotTemperature] - expansionTRef();
			st[m_expansion.thermal] = dT*mean*(elem.dx + elem.dy + elem.dz)/3;
			st[m_expansion.thermalX] = dT*a[0]*elem.dx;
			st[m_expansion.thermalY] = dT*a[1]*elem.dy;
			st[m_expansion.thermalZ] = dT*a[2]*elem.dz;
		}
	}
	// Called for each element, also one without thermal expansion, so that the totals still take
	// in the hygric part.
	m_expansion.addTotals(st, m_slotHygricExpansion, m_slotHygricExpansionX, m_slotHygricExpansionY,
						  m_slotHygricExpansionZ);
}

} // namespace VALLORN_MODEL

/*
 * Backs the boundary-flux modules in two phases. During set-up the require and throw routines turn
 * a missing climate reference, parameter or unsuitable kind into a KOR::Exception naming the
 * condition, so that later reads need no checks. During evaluation a module looks up the condition
 * in force for a side or element at the published model time, reads its climate values and
 * computes rain loads, vapour pressures or limited moisture fluxes from them. The published time
 * is the state these searches share, so it has to be set before they run. The side helpers fix one
 * sign convention, which flux storage and the upwind choice both depend on.
 */
#include "VALLORN_MODEL_BCFluxRoutines.h"

#include <atomic>
#include <cmath>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Schedule.h>

#include "VALLORN_MODEL_DirectionalProperties.h"
#include "VALLORN_MODEL_ElementData.h"
#include "VALLORN_MODEL_ModuleModelInterface.h"

namespace VALLORN_MODEL {

namespace {
// The placeholders are filled by the chained arg() calls of the throw routines below, so their
// meaning and the order of those calls must change together.
const char * const INVALID_BC_CLIMATE_REFERENCE = "Invalid reference in boundary condition '%1' with type '%2'.\nA climate condition of type '%3' needs to be specified.";
const char * const MISSING_FC_CLIMATE_REFERENCE = "Missing reference in field condition '%1' with type '%2'.\nA climate condition of type '%3' needs to be specified.";
const char * const MISSING_FC_ADDITIONAL_REFERENCE = "Missing reference in field condition '%1' with type '%2'.\nAn additional climate condition of type '%3' needs to be specified.";
const char * const MISSING_INTERFACE_PARAMETER = "Missing parameter '%1' [%2] in interface definition '%3'.";
const char * const MISSING_BC_PARAMETER = "Missing parameter '%1' [%2] in boundary condition '%3'.";
const char * const INVALID_BC_KIND = "Invalid kind type of the boundary condition '%1' with type '%2'.";
const char * const UNSUPPORTED_RAIN_KIND = "Unsupported rain model kind '%1'.";

/*! Current model time; written by the master thread between the parallel loops only. */
std::atomic<double> g_modelTime(0.0);

/*! Whether the condition (anything with a schedule pointer) is in force at t. */
template <typename C>
inline bool inForce(const C & c, double t) {
	// A condition without a schedule is in force at any time; the null test also guards the call
	// after it.
	return c.schedule == nullptr || c.schedule->isActive(t);
}
} // namespace


void setModuleModelTime(double t) {
	// Relaxed order is enough because the value stands alone: no other data is handed over through
	// it, and it is written between the parallel loops.
	g_modelTime.store(t, std::memory_order_relaxed);
}

double moduleModelTime() {
	return g_modelTime.load(std::memory_order_relaxed);
}


void throwInvalidBoundaryCondClimateReference(const char * funcId, int climateType, const VALLORN::BoundaryCond & bc) {
	throw KOR::Exception(KOR::FormatText(INVALID_BC_CLIMATE_REFERENCE).arg(bc.m_name)
		.arg(VALLORN::KeywordList::Description("BoundaryCond::condition_t", bc.m_type))
		.arg(VALLORN::KeywordList::Description("ClimateCond::condition_t", climateType)), funcId);
}


void throwMissingFieldCondClimateReference(const char * funcId, int climateType, const VALLORN::FieldCond & fc) {
	throw KOR::Exception(KOR::FormatText(MISSING_FC_CLIMATE_REFERENCE).arg(fc.m_name)
		.arg(VALLORN::KeywordList::Description("FieldCond::condition_t", fc.m_type))
		.arg(VALLORN::KeywordList::Description("ClimateCond::condition_t", climateType)), funcId);
}


void throwMissingAdditionalClimateCondReference(const char * funcId, int additionalClimateType,
												const VALLORN::FieldCond & fc)
{
	throw KOR::Exception(KOR::FormatText(MISSING_FC_ADDITIONAL_REFERENCE).arg(fc.m_name)
		.arg(VALLORN::KeywordList::Description("FieldCond::condition_t", fc.m_type))
		.arg(VALLORN::KeywordList::Description("FieldCond::additionalClimate_t", additionalClimateType)), funcId);
}


void throwMissingInterfaceParameter(const char * funcId, const VALLORN::Interface & iface, int parameter) {
	const char * d = VALLORN::KeywordList::Description("Interface::para_t", parameter);
	throw KOR::Exception(KOR::FormatText(MISSING_INTERFACE_PARAMETER).arg(d).arg(d).arg(iface.m_name), funcId);
}


// A parameter counts as given when its name is not empty; its value is not looked at, so an
// explicit 0 passes. The index is used unchecked.
void requireBoundaryCondParameter(const std::string & funcId, const VALLORN::BoundaryCond & bc, int parameter) {
	if (!bc.m_para[parameter].m_name.empty())
		return;
	const char * d = VALLORN::KeywordList::Description("BoundaryCond::para_t", parameter);
	throw KOR::Exception(KOR::FormatText(MISSING_BC_PARAMETER).arg(d).arg(d).arg(bc.m_name), funcId);
}


// A null entry in the condition's climate array means no reference. Checking it at set-up matters
// because currentClimateValue() returns 0 for a missing reference, which would pass unnoticed as a
// real value.
void requireBoundaryCondClimateReference(const char * funcId, const VALLORN::BoundaryCond & bc, int climateType) {
	if (bc.m_climateConds[climateType] == nullptr)
		throwInvalidBoundaryCondClimateReference(funcId, climateType, bc);
}


void requireLiquidContactReferences(const char * funcId, const VALLORN::BoundaryCond & bc) {
	typedef VALLORN::BoundaryCond BC;
	// The kind decides which climate value drives the contact: a pressure head for the first two
	// kinds, a given flux for the third. A new kind needs its own case here, or set-up rejects it.
	switch (bc.m_kind) {
		case BC::K_SurfaceValue :
		case BC::K_HydrostaticProfile :
			requireBoundaryCondClimateReference(funcId, bc, VALLORN::ClimateCond::C_PressureHead);
			break;
		case BC::K_ImposedFlux :
			requireBoundaryCondClimateReference(funcId, bc, VALLORN::ClimateCond::C_WaterFlux);
			break;
		default :
			throwInvalidBoundaryCondKind(funcId, bc);
	}
}


void throwInvalidBoundaryCondKind(const char * funcId, const VALLORN::BoundaryCond & bc) {
	throw KOR::Exception(KOR::FormatText(INVALID_BC_KIND).arg(bc.m_name)
		.arg(VALLORN::KeywordList::Description("BoundaryCond::condition_t", bc.m_type)), funcId);
}


// The type indexes the interface's lists, hence the range check first; a type outside the range
// yields nullptr like an empty list.
const VALLORN::BoundaryCond * activeInterfaceBoundaryCond(const VALLORN::Interface & iface, int type) {
	if (type < 0 || type >= VALLORN::BoundaryCond::NUM_C)
		return nullptr;
	const std::vector<const VALLORN::BoundaryCond *> & list = iface.m_boundaryConditions[type];
	if (list.empty())
		return nullptr;
	// The time is read once so that all entries of the search are judged at the same moment.
	const double t = moduleModelTime();
	// Running backwards lets the first hit be the latest entry. With an unscheduled A followed by
	// B scheduled for 10 to 20 s, t = 15 gives B and t = 25 falls back to A. Null entries are
	// skipped.
	for (auto it = list.rbegin(); it != list.rend(); ++it) {
		if (*it != nullptr && inForce(**it, t))
			return *it;
	}
	return nullptr;
}


const VALLORN::BoundaryCond * activeBoundaryCond(const SideData & side, int type) {
	if (side.assignedInterface == nullptr)
		return nullptr;
	return activeInterfaceBoundaryCond(*side.assignedInterface, type);
}


// Unlike an interface, an element holds one list with mixed types, so entries of other types are
// passed over before the schedule is asked. The last matching entry in force wins here too.
const VALLORN::FieldCond * activeFieldCond(const ElementData & elem, int type) {
	const std::vector<VALLORN::FieldCond *> & list = elem.fieldConditions;
	if (list.empty())
		return nullptr;
	const double t = moduleModelTime();
	for (auto it = list.rbegin(); it != list.rend(); ++it) {
		if (*it == nullptr || static_cast<int>((*it)->m_type) != type)
			continue;
		if (inForce(**it, t))
			return *it;
	}
	return nullptr;
}


double rainLoadNormal(const VALLORN::Interface & iface, const VALLORN::BoundaryCond & bc) {
	typedef VALLORN::ClimateCond CC;
	typedef VALLORN::BoundaryCond BC;
	auto current = [&bc](int type) { return currentClimateValue(bc, type); };
	switch (bc.m_kind) {
		case BC::K_ImposedFlux :
			return current(CC::C_RainFluxNormal);
		case BC::K_StandardRainModel : {
			const double Rh = current(CC::C_RainFluxHorizontal);
			// Without horizontal rain the result is 0 in any wind, so the cosine and the power are
			// not evaluated.
			if (Rh == 0)
				return 0;
			// Surfaces up to the limit take the horizontal rain unchanged: neither wind nor the
			// exposure coefficient enters.
			if (iface.m_para[VALLORN::Interface::P_Inclination].m_value <= STANDARD_RAIN_MODEL_HORIZONTAL_INCLINATION)
				return Rh;
			// The cosine of the angle between wind direction and surface orientation is the share
			// of the wind that meets the surface. At 90 degrees or more it is not positive, and
			// the side facing away from the wind gets no rain.
			const double c = std::cos(current(CC::C_WindDirection) - iface.m_para[VALLORN::Interface::P_Orientation].m_value);
			if (c <= 0)
				return 0;
			const double v = current(CC::C_WindVelocity);
			// The power law works on rain per hour, so Rh is multiplied by 3600 and the result
			// divided by 3600 again. For Rh = 1/3600 kg/m2s, v = 5 m/s, c = 1 and coefficient 1
			// this gives 0.2222 * 5 * 1 * 0.32224 / 3600, about 9.9e-5 kg/m2s.
			return (0.2222222222222222 * v) * KOR::f_pow(3600 * Rh, 0.8888888888888888) * c * 0.32224
				* 0.0002777777777777778 * bc.m_para[BC::P_ExposureCoefficient].m_value;
		}
		case BC::K_ASHRAE160RainModel : {
			const double Rh = current(CC::C_RainFluxHorizontal);
			if (Rh == 0)
				return 0;
			const double c = std::cos(current(CC::C_WindDirection) - iface.m_para[VALLORN::Interface::P_Orientation].m_value);
			if (c <= 0)
				return 0;
			// This model is linear in the rain, and the inclination is not consulted. With both
			// factors 1, v = 5 m/s, c = 1 and Rh = 1/3600 kg/m2s the product 0.2 * 5 is 1, so the
			// load equals Rh.
			return bc.m_para[BC::P_RainDepositionFactor].m_value * bc.m_para[BC::P_RainExposureFactor].m_value
				* 0.2 * current(CC::C_WindVelocity) * c * (Rh * 3600) / 3600;
		}
		default :
			throw KOR::Exception(KOR::FormatText(UNSUPPORTED_RAIN_KIND).arg(static_cast<int>(bc.m_kind)), "[rainLoadNormal]");
	}
}


double rainLoadNormal(const SideData & side, const VALLORN::BoundaryCond & bc) {
	return rainLoadNormal(*side.assignedInterface, bc);
}


// This and the next four evaluators only forward to the directional property routines;
// anisotropicAlpha() arranges its directions itself because it works from plain parameters.
double anisotropicKl(const MM::Material & mat, const ElementData & elem, int i, double thetaL) {
	return directionalLiquidConductivity(mat, elem, i, thetaL);
}


double anisotropicKv(const MM::Material & mat, const ElementData & elem, int i, double thetaL, double rh) {
	return directionalVaporPermeability(mat, elem, i, thetaL, rh);
}


double anisotropicKirchhoffPotential(const MM::Material & mat, const ElementData & elem, int i, double thetaL) {
	return directionalKirchhoffPotential(mat, elem, i, thetaL);
}


double anisotropicLambda(const MM::Material & mat, const ElementData & elem, int i, double thetaL, double T,
						 double thetaIce)
{
	return directionalThermalConductivity(mat, elem, i, thetaL, T, thetaIce);
}


double anisotropicKg(const MM::Material & mat, const ElementData & elem, int i, double thetaL) {
	return directionalAirPermeability(mat, elem, i, thetaL);
}


double anisotropicAlpha(const MM::Material & mat, const ElementData & elem, int i) {
	auto valueOf = [&mat](int p) {
		// An empty name marks an absent parameter, which counts as 0 and is not converted.
		const KOR::Parameter & para = mat.m_paraMechanical[p];
		return para.m_name.empty() ? 0.0 : para.valueInIOUnit();
	};
	const double a = valueOf(MM::Material::MP_ALPHA);
	double u = 0, v = 0, w = 0;
	// Kind 1 reuses the U value for W: ALPHA = 6e-6 and ALPHA_V = 3e-5 give (6e-6, 3e-5, 6e-6)
	// with mean 1.4e-5.
	switch (mat.m_directions) {
		case 0 :
		case 3 : u = v = w = a; break;
		case 1 : u = w = a; v = valueOf(MM::Material::MP_ALPHA_V); break;
		case 2 : u = a; v = valueOf(MM::Material::MP_ALPHA_V); w = valueOf(MM::Material::MP_ALPHA_W); break;
		default : return 0;
	}
	// the mean of the arranged vector decides, so a W value the kind ignores does not count
	const double mean = (u + v + w) / 3;
	if (mean >= -1e-10 && mean <= 1e-10)
		return 0;
	double out[3];
	// The rotation yields all three grid components at once and i, which must be 0 to 2, picks
	// one.
	rotateMaterialDirections(mat.m_directions, elem, u, v, w, out);
	return out[i];
}


// At a side with elements on both sides the left one decides, as in boundaryElement().
const MM::Material * sideMaterial(const SideData & side) {
	if (side.elementLeft != nullptr)
		return side.elementLeft->mat;
	if (side.elementRight != nullptr)
		return side.elementRight->mat;
	return nullptr;
}


// A missing material has no flags, so a side without an element does not count as air-tight. If
// flag combines several bits, one common bit is enough.
bool materialHasFlag(const MM::Material * mat, int flag) {
	return mat != nullptr && (mat->m_identification.m_flags & flag) != 0;
}


// An elementLeft means the construction lies on the lower-coordinate side, so inflow runs against
// the axis: g = 2 is stored as -2, which entersConstruction() recognises as inflow.
double directionSignedFlux(const SideData & side, double g) {
	return side.elementLeft != nullptr ? -g : g;
}


const ElementData * boundaryElement(const SideData & side) {
	return side.elementLeft != nullptr ? side.elementLeft : side.elementRight;
}


// A flux of exactly 0 does not count as entering, so upwind callers then take the element's
// values.
bool entersConstruction(const SideData & side, double x) {
	return side.elementLeft != nullptr ? x < 0 : x > 0;
}


const std::vector<const VALLORN::BoundaryCond *> & sideBoundaryConds(const SideData & side, int type) {
	// The function returns a reference, so the empty list must outlive the call; one shared
	// constant serves all callers.
	static const std::vector<const VALLORN::BoundaryCond *> NONE;
	return side.assignedInterface == nullptr ? NONE : side.assignedInterface->m_boundaryConditions[type];
}


// The flag test must stay the same as in ambientVaporPressure(), so that exactly the references
// read there are required here.
void requireVaporClimateReferences(const char * funcId, const VALLORN::BoundaryCond & bc) {
	if (bc.isFlagOn(VALLORN::BoundaryCond::F_UseVaporPressure))
		requireBoundaryCondClimateReference(funcId, bc, VALLORN::ClimateCond::C_VaporPressure);
	else {
		requireBoundaryCondClimateReference(funcId, bc, VALLORN::ClimateCond::C_Temperature);
		requireBoundaryCondClimateReference(funcId, bc, VALLORN::ClimateCond::C_RelativeHumidity);
	}
}


double ambientVaporPressure(const VALLORN::BoundaryCond & bc) {
	typedef VALLORN::ClimateCond CC;
	if (bc.isFlagOn(VALLORN::BoundaryCond::F_UseVaporPressure))
		return currentClimateValue(bc, CC::C_VaporPressure);
	// The humidity is a fraction, not a percentage: a saturation pressure of 2000 Pa and 0.5 give
	// 1000 Pa.
	return KOR::saturationVaporPressure(currentClimateValue(bc, CC::C_Temperature))
		* currentClimateValue(bc, CC::C_RelativeHumidity);
}


double boundaryOverfillingLimit(double g, const SideData & side, unsigned int liquidContentSlot,
								const char * msg, const char * funcId)
{
	const ModuleModelInterface & m = *ModuleModelInterface::current();
	// Only inflow can overfill the element, so outflow and zero pass unscaled. A negative
	// extrapolationElement means there is no state row to read the liquid content from.
	if (g <= 0 || !m.m_settings.preventOverfilling || side.extrapolationElement < 0)
		return g;
	const MM::Material * mat = sideMaterial(side);
	if (mat == nullptr)
		return g;
	const double thetaEff = mat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	const double thetaL = m.elementStates[side.extrapolationElement][liquidContentSlot];
	// The argument is the room left in the pores: THETA_EFF = 0.30 and thetaL = 0.25 leave 0.05.
	const double w = KOR::smoothStep(thetaEff - thetaL, 1e-4);
	// Sides handled by other threads are limited just the same, but without a warning. Outside a
	// parallel region the thread number is 0.
	if (w < 1 && omp_get_thread_num() == 0) {
		// The verbosity is checked before the text is formatted, so an evaluation that prints
		// nothing does not pay for building the message.
		const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
		if (mh != nullptr && mh->consoleVerbosityLevel() >= 4)
			KOR::message(KOR::FormatText(msg).arg(thetaL).arg(thetaEff), KOR::MSG_WARNING, funcId, 4);
	}
	return g * w;
}

} // namespace VALLORN_MODEL

/*
 * Turns short-wave radiation that enters a translucent material into heat along its path.
 * updateSources() asks the field condition how deep the element lies, evaluates
 * remainingRadiation() at its near and far side and spreads the difference over the element. The
 * set-up check for flow directions is a free function, shared with the ground water flow source.
 */
#include "VALLORN_MODEL_ModuleSourceVolumeAbsorption.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_FLOW_DIRECTION = "Missing parameter 'FlowDirection' in field condition '%1'.";
const char * const ROTATION_SYMMETRIC_FLOW = "Cannot use media flow model in x and z-direction when using rotation "
											 "symmetric geometry.";
/*! Radiation below which nothing is absorbed, W/m2. */
const double NO_RADIATION = 1e-10;

typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;
} // namespace


void checkFlowDirectionForGeometry(const char * funcId, int flowDirection) {
	// With geometry type 1 only the directions 2 and 3, along y, are accepted; other geometry
	// types accept any value here, so range checks are up to the caller.
	if (moduleModel()->m_settings.geometryType == 1 && flowDirection != 2 && flowDirection != 3)
		throw KOR::Exception(ROTATION_SYMMETRIC_FLOW, funcId);
}


void ModuleSourceVolumeAbsorption::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceVolumeAbsorption::prepareCalculations]";
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_VolumeAbsorption, [FUNC_ID](const FC & fc) {
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_SWRadiationImposed);
		const KOR::IntegerParameter & flow = fc.m_intPara[FC::IP_FlowDirection];
		if (flow.m_name.empty())
			throw KOR::Exception(KOR::FormatText(MISSING_FLOW_DIRECTION).arg(fc.m_name), FUNC_ID);
		checkFlowDirectionForGeometry(FUNC_ID, flow.m_value);
	});
}


void ModuleSourceVolumeAbsorption::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "ThermalLoadVolumeAbsorption", BEID_HEAT));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "VolumeAbsorptionOutRadiation", 0));
}


void ModuleSourceVolumeAbsorption::resolveQuantityIndices() {
	loadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "ThermalLoadVolumeAbsorption");
	outRadiationSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "VolumeAbsorptionOutRadiation");
}


double ModuleSourceVolumeAbsorption::remainingRadiation(const FC & fc, double q0, double s) {
	const double k1 = fc.m_para[FC::P_Extinction].m_value;
	const double w = fc.m_para[FC::P_Extinction2Weight].m_value;
	// A positive weight splits the radiation into two parts with their own extinction: w = 0.4
	// lets 60 % decay with k1 and 40 % with the second coefficient. At s = 0 both forms return q0.
	if (w > 0)
		return q0 * ((1 - w) * std::exp(-k1 * s) + w * std::exp(-fc.m_para[FC::P_Extinction2].m_value * s));
	return q0 * std::exp(-k1 * s);
}


void ModuleSourceVolumeAbsorption::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	ValueRow src = m.elementSources[element];
	src[loadSlot] = 0;
	src[outRadiationSlot] = 0;
	const ElementData & e = (*m.m_elementTable)[element];
	const FC * fc = activeFieldCond(e, FC::C_VolumeAbsorption);
	if (fc == nullptr)
		return;
	const double I = currentClimateValue(*fc, CC::C_SWRadiationImposed);
	// Tests both signs, so only values close to zero are skipped and a negative radiation is still
	// evaluated.
	if (I >= -NO_RADIATION && I <= NO_RADIATION)
		return;
	// Yields the element's extent along the radiation path, followed by the depths of its near and
	// far side.
	const std::array<double, 3> depth = fc->elementVector(static_cast<unsigned int>(e.i), static_cast<unsigned int>(e.j),
														   static_cast<unsigned int>(e.k));
	const double d = depth[0];
	if (d <= 0)
		return;	// an element outside the irradiated ranges
	// The clamps keep 0 <= s1 <= s2, so the exponentials are never evaluated in front of the
	// surface and the far side never lies before the near one.
	const double s1 = std::max(0.0, depth[1]);
	const double s2 = std::max(s1, depth[2]);
	// The reflected share never enters the material and is removed before any absorption.
	const double q0 = (1 - fc->m_para[FC::P_Reflection].m_value) * I;
	// What enters at s1 and does not leave at s2 is absorbed. With I = 500 W/m2, reflection 0.1,
	// extinction 10 1/m, no second weight and an element from 0 to 0.05 m, q0 is 450, the
	// difference 450 * (1 - exp(-0.5)) = 177 W/m2 and the load about 3540 W/m3.
	src[loadSlot] = (remainingRadiation(*fc, q0, s1) - remainingRadiation(*fc, q0, s2)) / d;
}

} // namespace VALLORN_MODEL

/*
 * Combines a heat or heat-moisture balance with an air part by running the description, index and
 * initial-value operations on the heat side first and on the air side second. State updates go
 * another way: the heat side fills the element's row in elementStates, and the air permeability is
 * then written into the same row here, with no updateStates() of the air part called. The moist
 * variants read the liquid content back from that row, so the heat-moisture update has to come
 * first. A non-zero result from it ends the update before a permeability is written.
 */
#include "VALLORN_MODEL_ModuleBEHeatAir.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <MM_Material.h>

#include "VALLORN_MODEL_DirectionalProperties.h"

namespace VALLORN_MODEL {

namespace {
inline bool airTight(const MM::Material & mat) {
	return (mat.m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT) != 0;
}
} // namespace


// *** ModuleBEHeatAir ***

void ModuleBEHeatAir::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeat::quantityDescriptions(d);
	ModuleBEAir::quantityDescriptions(d);
}


void ModuleBEHeatAir::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
}


void ModuleBEHeatAir::setInitialConditions(unsigned int element, double * y) {
	initialConditionsNamingElement(element, "[ModuleBEHeatAir::setInitialConditions]", [&]() {
		ModuleBEHeat::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	});
}


int ModuleBEHeatAir::updateStates(unsigned int element, const double * y) {
	const int res = ModuleBEHeat::updateStates(element, y);
	if (res != 0)
		return res;
	ModuleModelInterface & m = *moduleModel();
	const MM::Material & mat = *(*m.m_elementTable)[element].mat;
	// The flag is tested before the transport data is touched, so m_airTransport[0] is not read
	// for an airtight material. The argument 0 is the liquid content, which this module does not
	// track.
	m.elementStates[element][m_slotAirPermeability] = airTight(mat) ? 0.0 : mat.m_airTransport[0].Kg(0);
	return 0;
}


// *** ModuleBEHeatAirMoisture ***

void ModuleBEHeatAirMoisture::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeatMoisture::quantityDescriptions(d);
	ModuleBEAir::quantityDescriptions(d);
}


void ModuleBEHeatAirMoisture::resolveQuantityIndices() {
	ModuleBEHeatMoisture::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
}


void ModuleBEHeatAirMoisture::setInitialConditions(unsigned int element, double * y) {
	initialConditionsNamingElement(element, "[ModuleBEHeatAirMoisture::setInitialConditions]", [&]() {
		ModuleBEHeatMoisture::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	});
}


int ModuleBEHeatAirMoisture::updateStates(unsigned int element, const double * y) {
	const int res = ModuleBEHeatMoisture::updateStates(element, y);
	if (res != 0)
		return res;
	ModuleModelInterface & m = *moduleModel();
	const MM::Material & mat = *(*m.m_elementTable)[element].mat;
	ValueRow st = m.elementStates[element];
	// The liquid content was stored in this row by the heat-moisture update just above. Evaluated
	// before that call, Kg() would get the content of the previous update.
	st[m_slotAirPermeability] = airTight(mat) ? 0.0 : mat.m_airTransport[0].Kg(st[m_slotLiquidContent]);
	return 0;
}


// *** ModuleBEHeatAirMoistureAnisotropic ***

void ModuleBEHeatAirMoistureAnisotropic::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeatMoistureAnisotropic::quantityDescriptions(d);
	ModuleBEAirAnisotropic::quantityDescriptions(d);
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "AirPermeability_Y", BEID_NONE));
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "AirPermeability_Z", BEID_NONE));
}


void ModuleBEHeatAirMoistureAnisotropic::resolveQuantityIndices() {
	ModuleBEHeatMoistureAnisotropic::resolveQuantityIndices();
	ModuleBEAirAnisotropic::resolveQuantityIndices();
}


void ModuleBEHeatAirMoistureAnisotropic::setInitialConditions(unsigned int element, double * y) {
	initialConditionsNamingElement(element, "[ModuleBEHeatAirMoistureAnisotropic::setInitialConditions]", [&]() {
		ModuleBEHeatMoistureAnisotropic::setInitialConditions(element, y);
		ModuleBEAirAnisotropic::setInitialConditions(element, y);
	});
}


int ModuleBEHeatAirMoistureAnisotropic::updateStates(unsigned int element, const double * y) {
	const int res = ModuleBEHeatMoistureAnisotropic::updateStates(element, y);
	// On failure the row keeps the three permeabilities of the last successful update.
	if (res != 0)
		return res;
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	ValueRow st = m.elementStates[element];
	if (airTight(*elem.mat)) {
		st[m_slotAirPermeability] = st[m_slotAirPermeabilityY] = st[m_slotAirPermeabilityZ] = 0;
		return 0;
	}
	const double thetaL = st[m_slotLiquidContent];
	// The index 0, 1 or 2 selects the direction, and each result goes to its own slot. The slot
	// without a suffix holds direction 0. All three use the same liquid content, so they differ by
	// direction alone.
	st[m_slotAirPermeability] = directionalAirPermeability(*elem.mat, elem, 0, thetaL);
	st[m_slotAirPermeabilityY] = directionalAirPermeability(*elem.mat, elem, 1, thetaL);
	st[m_slotAirPermeabilityZ] = directionalAirPermeability(*elem.mat, elem, 2, thetaL);
	return 0;
}

} // namespace VALLORN_MODEL

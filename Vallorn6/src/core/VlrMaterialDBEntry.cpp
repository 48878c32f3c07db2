/*
 * Turns a material into a checked entry; fromMaterial() must come first, since prepare() reads the
 * hygrothermal flag derived there from the findings.
 */
#include "VlrMaterialDBEntry.h"

VlrMaterialDBEntry VlrMaterialDBEntry::fromMaterial(const MM::Material & material) {
	VlrMaterialDBEntry e;
	e.m_material = material;
	e.m_checkFindings = MM::checkMaterial(e.m_material, false);
	e.m_thermalUsable = MM::noThermalErrors(e.m_checkFindings);
	e.m_hygrothermalUsable = MM::noHygrothermalErrors(e.m_checkFindings);
	e.m_thermalOnly = e.m_thermalUsable && !e.m_hygrothermalUsable;
	return e;
}


void VlrMaterialDBEntry::prepare() {
	m_material.prepareCalculation(m_hygrothermalUsable);
}

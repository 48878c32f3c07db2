/*
 * Converts between energy density, the single balance unknown of an element, and temperature, and
 * keeps the conductivity that belongs to that temperature. setInitialConditions() turns the
 * starting temperature into u and stores the heat capacity that updateEnergyAndTemperature() later
 * divides by, so it has to run before updateStates(). updateOutputQuantities() reads the
 * temperature written there to derive the expansion. The anisotropic class reuses the energy part
 * and replaces the conductivity and expansion steps by one value per direction.
 */
#include "VALLORN_MODEL_ModuleBEHeat.h"

#include <typeinfo>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <MM_Material.h>

#include "VALLORN_MODEL_DirectionalProperties.h"
#include "VALLORN_MODEL_ModuleBEMoisture.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_LAMBDA_DESIGN = "Missing LAMBDA_DESIGN parameter in material '%1' [%2].";
const char * const INVALID_LAMBDA_SELECTION = "Invalid lambda model selection.";
const char * const ANISOTROPIC_LAMBDA_DESIGN = "Anistropic calculation with LAMBDA_DESIGN is not meaningful (LAMBDA_DESIGN is meant to be an isotropic parameter). Please deselect anistropic calculation or select a different lambda initialization!";

// The numbers are compared directly with the lambdaSelection setting, so they must stay in step
// with the values stored there.
enum LambdaSelection { LAMBDA_DRY = 0, LAMBDA_DESIGN = 1, LAMBDA_MOISTURE_DEPENDENT = 2 };

// A parameter counts as present when it has a name; its value is not looked at, so a given 0 is
// still given.
inline bool given(const KOR::Parameter & p) { return !p.m_name.empty(); }
// The two functions are used as a pair: u(T) sets the initial energy and T(u) recovers the
// temperature. Only u(T) is tested for being empty, so a material that has it must have T(u) as
// well.
inline const KOR::LinearSpline & uOfT(const MM::Material & m) { return m.m_thermalStorage.m_functions[MM::ThermalStorage::F_u_T]; }
inline const KOR::LinearSpline & TOfu(const MM::Material & m) { return m.m_thermalStorage.m_functions[MM::ThermalStorage::F_T_u]; }
} // namespace


void ModuleBEHeat::quantityDescriptions(QuantityDescriptionSet & d) const {
	const char * const names[] = {"Temperature", "EnergyDensity", "ThermalConductivity", "ThermalExpansion",
		"ThermalExpansion_X", "ThermalExpansion_Y", "ThermalExpansion_Z"};
	for (const char * n : names)
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
}


void ModuleBEHeat::resolveQuantityIndices() {
	const int S = KOR::Quantity::QT_STATE;
	m_slotTemperature = quantityIndex(S, "Temperature");
	m_slotThermalConductivity = quantityIndex(S, "ThermalConductivity");
	m_slotEnergyDensity = quantityIndex(S, "EnergyDensity");
	m_slotThermalExpansion = quantityIndex(S, "ThermalExpansion");
	m_slotThermalExpansionX = quantityIndex(S, "ThermalExpansion_X");
	m_slotThermalExpansionY = quantityIndex(S, "ThermalExpansion_Y");
	m_slotThermalExpansionZ = quantityIndex(S, "ThermalExpansion_Z");
}


void ModuleBEHeat::setInitialConditions(unsigned int element, double * y) {
	const char * const FUNC_ID = "[ModuleBEHeat::setInitialConditions]";
	ModuleModelInterface & m = *moduleModel();
	ElementData & elem = (*m.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	const double T0 = findInitialCond(elem, VALLORN::InitialCond::C_Temperature, true)->m_value.m_value;
	// w stays 0 unless the conductivity is moisture-dependent, so with the other two selections
	// the heat capacity below is that of the dry material.
	double lambda = 0, w = 0;
	switch (m.m_settings.lambdaSelection) {
		case LAMBDA_DRY :
			lambda = mat.m_paraTransport[MM::Material::MP_LAMBDA].m_value;
			break;
		case LAMBDA_DESIGN : {
			const KOR::Parameter & ld = mat.m_paraTransport[MM::Material::MP_LAMBDA_DESIGN];
			if (!given(ld))
				throw KOR::Exception(KOR::FormatText(MISSING_LAMBDA_DESIGN).arg(mat.nameEnglish()).arg(mat.m_filename), FUNC_ID);
			lambda = ld.m_value;
		} break;
		case LAMBDA_MOISTURE_DEPENDENT :
			w = ModuleBEMoisture::computeInitialMoistureMassDensity(elem, T0);
			// Dividing by 1000, the density of water in kg/m3, turns the moisture mass density
			// into a volume fraction: 20 kg/m3 becomes 0.02.
			lambda = mat.m_thermalTransport[0].lambda(w/1000, T0, 0);
			break;
		default :
			throw KOR::Exception(INVALID_LAMBDA_SELECTION, FUNC_ID);
	}
	ValueRow st = m.elementStates[element];
	st[m_slotThermalConductivity] = lambda;
	double u0;
	if (uOfT(mat).empty()) {
		// For RHO 2000, CE 850 and w 0, C is 1.7e6 and at 293.15 K u0 is 498355000 J/m3. With w =
		// 10 the moisture term raises C by 41800. The same C is kept in the element, so that
		// dividing u0 by it returns T0.
		const double C = mat.m_paraStorage[MM::Material::MP_RHO].m_value*mat.m_paraStorage[MM::Material::MP_CE].m_value
						 + w*4180;
		elem.volumetricHeatCapacity = C;
		u0 = C*T0;
	}
	else
		u0 = uOfT(mat).value(T0);
	y[0] = u0;
}


double ModuleBEHeat::updateEnergyAndTemperature(unsigned int element, double u) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	// The test on u(T) must match the one in setInitialConditions(): the capacity is stored there
	// only for materials without the function.
	const double T = uOfT(*elem.mat).empty() ? u/elem.volumetricHeatCapacity : TOfu(*elem.mat).value(u);
	ValueRow st = m.elementStates[element];
	st[m_slotEnergyDensity] = u;
	st[m_slotTemperature] = T;
	return T;
}


// When this is false, updateStates() leaves the conductivity alone and the value from
// setInitialConditions() stays in force.
bool ModuleBEHeat::conductivityFollowsTemperature(const MM::Material & mat) {
	return moduleModel()->m_settings.lambdaSelection == LAMBDA_MOISTURE_DEPENDENT
		&& mat.m_thermalTransport[0].temperatureDependent();
}


int ModuleBEHeat::updateStates(unsigned int element, const double * y) {
	// The temperature has to come first, since both the moisture content and the conductivity
	// below are evaluated at the new value.
	const double T = updateEnergyAndTemperature(element, y[0]);
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	if (conductivityFollowsTemperature(*elem.mat)) {
		const double w = ModuleBEMoisture::computeInitialMoistureMassDensity(elem, T);
		m.elementStates[element][m_slotThermalConductivity] = elem.mat->m_thermalTransport[0].lambda(w/1000, T, 0);
	}
	return 0;
}


double ModuleBEHeat::expansionReferenceTemperature() {
	const ModuleSettings & s = moduleModel()->m_settings;
	return s.thermalExpansionTRefGiven ? s.thermalExpansionTRef : 293.15;
}


void ModuleBEHeat::updateOutputQuantities(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	ValueRow st = m.elementStates[element];
	// Zeroing first gives elements without a material or without an expansion coefficient a
	// defined output of 0 when the function returns early.
	st[m_slotThermalExpansion] = st[m_slotThermalExpansionX] = st[m_slotThermalExpansionY] = st[m_slotThermalExpansionZ] = 0;
	if (elem.mat == nullptr)
		return;
	const KOR::Parameter & alpha = elem.mat->m_paraMechanical[MM::Material::MP_ALPHA];
	if (!given(alpha))
		return;
	// s is the relative length change, negative below the reference temperature. With s = 1e-4 and
	// edges of 0.1, 0.2 and 0.3 m, the directional values are 1e-5, 2e-5 and 3e-5 m, and the
	// general one is s times the mean edge, 2e-5 m.
	const double s = (st[m_slotTemperature] - expansionReferenceTemperature())*alpha.valueInIOUnit();
	st[m_slotThermalExpansion] = s*(elem.dx + elem.dy + elem.dz)/3;
	st[m_slotThermalExpansionX] = s*elem.dx;
	st[m_slotThermalExpansionY] = s*elem.dy;
	st[m_slotThermalExpansionZ] = s*elem.dz;
}


// *** Anisotropic variant ***

void ModuleBEHeatAnisotropic::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeat::quantityDescriptions(d);
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "ThermalConductivity_Y", BEID_NONE));
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "ThermalConductivity_Z", BEID_NONE));
}


void ModuleBEHeatAnisotropic::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	m_slotThermalConductivityY = quantityIndex(KOR::Quantity::QT_STATE, "ThermalConductivity_Y");
	m_slotThermalConductivityZ = quantityIndex(KOR::Quantity::QT_STATE, "ThermalConductivity_Z");
}


void ModuleBEHeatAnisotropic::setInitialConditions(unsigned int element, double * y) {
	const char * const FUNC_ID = "[ModuleBEHeat::setInitialConditions]";
	ModuleModelInterface & m = *moduleModel();
	// The base call supplies y[0] and the heat capacity and rejects unknown selections. It also
	// writes an isotropic conductivity, which the x value replaces at the end, so it cannot be
	// moved below that.
	ModuleBEHeat::setInitialConditions(element, y);
	if (m.m_settings.lambdaSelection == LAMBDA_DESIGN)
		throw KOR::Exception(ANISOTROPIC_LAMBDA_DESIGN, FUNC_ID);
	const ElementData & elem = (*m.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	double lambda[3];
	// The three dry values belong to the material's own axes and are turned into the simulation
	// directions x, y and z for this element.
	if (m.m_settings.lambdaSelection == LAMBDA_DRY) {
		rotateMaterialDirections(mat.m_directions, elem, mat.m_paraTransport[MM::Material::MP_LAMBDA].m_value,
								 mat.m_paraTransport[MM::Material::MP_LAMBDA_V].m_value,
								 mat.m_paraTransport[MM::Material::MP_LAMBDA_W].m_value, lambda);
	}
	else {
		// Only the moisture-dependent selection arrives here, because the design value has thrown
		// above and unknown values have thrown in the base call.
		const double T0 = findInitialCond(elem, VALLORN::InitialCond::C_Temperature, true)->m_value.m_value;
		const double w = ModuleBEMoisture::computeInitialMoistureMassDensity(elem, T0);
		for (int d = 0; d < 3; ++d)
			lambda[d] = directionalThermalConductivity(mat, elem, d, w/1000, T0, 0);
	}
	ValueRow st = m.elementStates[element];
	st[m_slotThermalConductivity] = lambda[0];
	st[m_slotThermalConductivityY] = lambda[1];
	st[m_slotThermalConductivityZ] = lambda[2];
}


int ModuleBEHeatAnisotropic::updateStates(unsigned int element, const double * y) {
	// Calls the shared energy step rather than the base updateStates(), which would evaluate the
	// isotropic conductivity function as well.
	const double T = updateEnergyAndTemperature(element, y[0]);
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	if (conductivityFollowsTemperature(*elem.mat)) {
		// every direction from its own function, so that the x value is not replaced by the
		// isotropic one and y and z follow the temperature as well
		const double w = ModuleBEMoisture::computeInitialMoistureMassDensity(elem, T);
		ValueRow st = m.elementStates[element];
		st[m_slotThermalConductivity] = directionalThermalConductivity(*elem.mat, elem, 0, w/1000, T, 0);
		st[m_slotThermalConductivityY] = directionalThermalConductivity(*elem.mat, elem, 1, w/1000, T, 0);
		st[m_slotThermalConductivityZ] = directionalThermalConductivity(*elem.mat, elem, 2, w/1000, T, 0);
	}
	return 0;
}


void ModuleBEHeatAnisotropic::updateOutputQuantities(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	ValueRow st = m.elementStates[element];
	st[m_slotThermalExpansion] = st[m_slotThermalExpansionX] = st[m_slotThermalExpansionY] = st[m_slotThermalExpansionZ] = 0;
	if (elem.mat == nullptr)
		return;
	double a[3];
	for (int d = 0; d < 3; ++d)
		a[d] = directionalThermalExpansionCoefficient(*elem.mat, elem, d);
	// A mean within 1e-10 of zero is taken as no expansion and leaves the zeros set above.
	// Otherwise the mean serves the general value and each direction uses its own coefficient: for
	// 1e-5, 1e-5 and 4e-5 the mean is 2e-5, and with dT = 10 and edges 0.1, 0.2 and 0.3 the
	// general value is 4e-5 while z gets 1.2e-4.
	const double mean = (a[0] + a[1] + a[2])/3;
	if (mean >= -1e-10 && mean <= 1e-10)
		return;
	const double dT = st[m_slotTemperature] - expansionReferenceTemperature();
	st[m_slotThermalExpansion] = dT*mean*(elem.dx + elem.dy + elem.dz)/3;
	st[m_slotThermalExpansionX] = dT*a[0]*elem.dx;
	st[m_slotThermalExpansionY] = dT*a[1]*elem.dy;
	st[m_slotThermalExpansionZ] = dT*a[2]*elem.dz;
}

bool ModuleBEHeat::standardDerivatives() const {
	// typeid compares the exact runtime class, so a derived module gets false without overriding
	// this; a dynamic_cast would also accept derived classes.
	return typeid(*this) == typeid(ModuleBEHeat);
}

} // namespace VALLORN_MODEL

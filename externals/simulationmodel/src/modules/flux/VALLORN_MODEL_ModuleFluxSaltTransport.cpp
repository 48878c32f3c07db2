/*
 * Computes how much dissolved salt crosses a side, once with the moving water and once by
 * diffusion in the solution. resolveQuantityIndices() needs an initialized salt model and caches
 * slots and molar mass, which updateFlux() then uses without touching the model again.
 * updateFlux() reads the liquid flux from the same row it writes to, so that flux must be computed
 * earlier in the evaluation. Both results are positive from left to right.
 */
#include "VALLORN_MODEL_ModuleFluxSaltTransport.h"

#include <KOR_Exception.h>

#include <MM_Material.h>

#include <SALT_LIB_Species.h>

#include <VALLORN_ContactCond.h>

#include "VALLORN_MODEL_Salts.h"

namespace VALLORN_MODEL {

namespace {
const char * const NO_SALT_MODEL = "The salt transport needs the salt model, which is not set up.";

// A missing material counts as water-tight, so a side without a material on one end carries no
// salt.
inline bool waterTight(const MM::Material * m) {
	return m == nullptr || (m->m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT) != 0;
}
} // namespace


void ModuleFluxSaltTransport::quantityDescriptions(QuantityDescriptionSet & d) const {
	d.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxSaltConvection", BEID_SALT));
	d.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxSaltDiffusion", BEID_SALT));
}


void ModuleFluxSaltTransport::resolveQuantityIndices() {
	const Salts * salts = moduleModel()->m_salts;
	// Checked before the species list is used below, where front() needs at least one entry. Only
	// the first species supplies the mass density slot.
	if (salts == nullptr || !salts->initialized())
		throw KOR::Exception(NO_SALT_MODEL, "[ModuleFluxSaltTransport::resolveQuantityIndices]");
	const int S = KOR::Quantity::QT_STATE;
	m_slotTemperature = quantityIndex(S, "Temperature");
	m_slotMolality = quantityIndex(S, "Molality");
	m_slotMoistureMassDensity = quantityIndex(S, "MoistureMassDensity");
	m_slotSaltMassDensity = quantityIndex(S, "SaltMassDensity_" + salts->m_speciesList.front()->m_ID);
	m_slotDiffusionCoefficient = quantityIndex(S, "SaltDiffusionCoefficient");
	m_slotFluxConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxSaltConvection");
	m_slotFluxDiffusion = quantityIndex(KOR::Quantity::QT_FLUX, "FluxSaltDiffusion");
	m_slotFluxLiquid = quantityIndex(KOR::Quantity::QT_FLUX, "FluxLiquidConvection");
	m_molarMass = salts->molarMass();
}


void ModuleFluxSaltTransport::updateFlux(unsigned int side) {
	typedef VALLORN::ContactCond CC;
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow f = m.sideFluxes[side];
	// Zeroed before the early returns, so a blocked side does not keep the fluxes of the previous
	// evaluation.
	f[m_slotFluxConvection] = 0;
	f[m_slotFluxDiffusion] = 0;
	if (waterTight(s.elementLeft->mat) || waterTight(s.elementRight->mat))
		return;
	const CC * cc = s.assignedContactCond;
	if (cc != nullptr && cc->blocksFlux(CC::FK_Salt))
		return;
	ConstValueRow l = m.elementStates[s.elementLeft->n];
	ConstValueRow r = m.elementStates[s.elementRight->n];

	// salt carried by the water, from the element the water comes from
	const double jl = f[m_slotFluxLiquid];
	const ConstValueRow up = jl > 0 ? l : r;
	const double water = up[m_slotMoistureMassDensity];
	// The threshold keeps the division away from a nearly dry source element. With 2 kg/m3 salt in
	// 100 kg/m3 water and jl = 1e-5 kg/m2s the salt flux is 2/100*1e-5 = 2e-7 kg/m2s.
	if (jl != 0 && water > MOISTURE_THRESHOLD)
		f[m_slotFluxConvection] = up[m_slotSaltMassDensity]/water*jl;

	// diffusion in the solution, through the salt resistance of a contact
	const double D = s.widthFractionRight*r[m_slotDiffusionCoefficient] + s.widthFractionLeft*l[m_slotDiffusionCoefficient];
	// D is a divisor below. Returning here leaves the convective flux already written untouched.
	if (D <= 0)
		return;
	const double R = cc != nullptr ? cc->m_resistances[CC::R_SaltDiffusion] : 0.0;
	// Solution path and contact act in series: with d = 0.01 and D = 1e-7 the path gives 1e5, so a
	// contact resistance R of 1e5 halves the flux.
	f[m_slotFluxDiffusion] = m_molarMass*(l[m_slotMolality] - r[m_slotMolality])/(s.distance/D + R);
}

} // namespace VALLORN_MODEL

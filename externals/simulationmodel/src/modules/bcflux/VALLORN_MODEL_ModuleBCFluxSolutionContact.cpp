/*
 * Computes the liquid, salt and enthalpy fluxes that a salt solution exchanges with the element
 * behind a boundary side. The set-up calls reject incomplete conditions and store row positions
 * and the molar mass in members, so resolveQuantityIndices must have run before updateFlux reads a
 * state or writes a flux. updateFlux first finds the liquid flux, limits it if it is an inflow,
 * and then lets its sign decide whether the ambient or the element supplies the carried salt and
 * heat. Salt diffusion is added independently of that flow.
 */
#include "VALLORN_MODEL_ModuleBCFluxSolutionContact.h"

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>

#include <MM_Material.h>

#include <SALT_LIB_Species.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleFluxSaltTransport.h"
#include "VALLORN_MODEL_Salts.h"

namespace VALLORN_MODEL {

namespace {
const char * const CLIPPING = "Applying clipping to solution flux due to overfilling of boundary element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";
const char * const NO_SALT_MODEL = "The solution contact needs the salt model, which is not set up.";

/*! Density of water times gravity, kg/m2s2 per m of head. */
const double RHO_W_G = 1000 * 9.81;
const double CW = 4180;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

// Messages come from thread 0 alone, so a parallel flux loop does not print the same warning from
// several threads at once. Outside a parallel region the thread number is 0 and the test passes.
inline bool verbose(int level) {
	if (omp_get_thread_num() != 0)
		return false;
	const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
	return mh != nullptr && mh->consoleVerbosityLevel() >= level;
}
} // namespace


void ModuleBCFluxSolutionContact::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxSolutionContact::prepareCalculations]";
	// This walks through the side's solution contacts, not just the currently active one, so an
	// incomplete condition stops the set-up instead of failing when it becomes active later.
	for (const BC * bc : sideBoundaryConds((*moduleModel()->m_sideTable)[side], BC::C_SolutionContact)) {
		requireLiquidContactReferences(FUNC_ID, *bc);
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_Temperature);
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_SolutionConcentration);
	}
}


void ModuleBCFluxSolutionContact::quantityDescriptions(QuantityDescriptionSet & d) const {
	const int B = KOR::Quantity::QT_BCFLUX;
	d.insert(QuantityDescription(B, "FluxLiquidConvection", BEID_MOISTURE));
	d.insert(QuantityDescription(B, "FluxSaltConvection", BEID_SALT));
	d.insert(QuantityDescription(B, "FluxSaltDiffusion", BEID_SALT));
	d.insert(QuantityDescription(B, "FluxEnthalpyLiquidConvection", BEID_HEAT));
}


void ModuleBCFluxSolutionContact::resolveQuantityIndices() {
	const Salts * salts = moduleModel()->m_salts;
	// The check precedes the first use of the species list and the molar mass, both of which are
	// read through this pointer further down.
	if (salts == nullptr || !salts->initialized())
		throw KOR::Exception(NO_SALT_MODEL, "[ModuleBCFluxSolutionContact::resolveQuantityIndices]");
	const int S = KOR::Quantity::QT_STATE;
	const int B = KOR::Quantity::QT_BCFLUX;
	m_slotLiquidPressure = quantityIndex(S, "LiquidPressure");
	quantityIndex(S, "KirchhoffPotentialLiquidFlux");
	m_slotLiquidPermeability = quantityIndex(S, "LiquidPermeability");
	m_slotMolality = quantityIndex(S, "Molality");
	m_slotLiquidContent = quantityIndex(S, "LiquidContent");
	m_slotTemperature = quantityIndex(S, "Temperature");
	m_slotMoistureMassDensity = quantityIndex(S, "MoistureMassDensity");
	// The density slot is named after the first species in the list, so the outflow term in
	// updateFlux carries that species.
	m_slotSaltMassDensity = quantityIndex(S, "SaltMassDensity_" + salts->m_speciesList.front()->m_ID);
	m_slotDiffusionCoefficient = quantityIndex(S, "SaltDiffusionCoefficient");
	m_slotFluxLiquid = quantityIndex(B, "FluxLiquidConvection");
	m_slotFluxSaltDiffusion = quantityIndex(B, "FluxSaltDiffusion");
	m_slotFluxSaltConvection = quantityIndex(B, "FluxSaltConvection");
	m_slotFluxEnthalpy = quantityIndex(B, "FluxEnthalpyLiquidConvection");
	m_molarMass = salts->molarMass();
}


void ModuleBCFluxSolutionContact::updateFlux(unsigned int side) {
	ModuleModelInterface & model = *moduleModel();
	const SideData & s = (*model.m_sideTable)[side];
	ValueRow f = model.sideFluxes[side];
	// The salt slots are cleared before the first return, so a side without a solution contact
	// still holds zero instead of the value of an earlier evaluation.
	f[m_slotFluxSaltDiffusion] = 0;
	f[m_slotFluxSaltConvection] = 0;
	// the liquid and enthalpy slots belong to this module only where a solution contact exists
	if (sideBoundaryConds(s, BC::C_SolutionContact).empty())
		return;
	// From here on the side has a solution contact, though perhaps no active one. Clearing before
	// the next return keeps a switched-off condition from leaving an old flux behind.
	f[m_slotFluxLiquid] = 0;
	f[m_slotFluxEnthalpy] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_SolutionContact);
	const ElementData * E = boundaryElement(s);
	if (bc == nullptr || E == nullptr || materialHasFlag(E->mat, MM::MaterialIdentification::WATER_TIGHT))
		return;
	const MM::Material & mat = *E->mat;
	ConstValueRow A = model.elementStates[E->n];

	// liquid flux into the element
	double c = 0;
	if (bc->m_kind == BC::K_SurfaceValue) {
		// A head of 0.1 m gives 981 Pa. The surface liquid content is then taken at a fixed 293.15
		// K, whatever the element's temperature is.
		const double pl = RHO_W_G*currentClimateValue(*bc, CC::C_PressureHead);
		const double theta = mat.m_moistureStorage.Thetal_pl(pl, 293.15);
		// A material without a conductivity function contributes zero for the surface, which
		// leaves half the element's conductivity as the mean.
		const double K = mat.m_moistureTransport[0].hasKlFunction() ? mat.m_moistureTransport[0].Kl(theta) : 0.0;
		const double Ke = A[m_slotLiquidPermeability];
		// A hugely negative permeability counts as no value and leaves c at zero. Otherwise, a
		// difference of 1000 Pa with K = 3e-9, Ke = 1e-9 and a distance of 0.02 m gives
		// 1000*0.5*4e-9/0.02*2 = 2e-4 kg/m2s.
		if (Ke > -1e99)
			c = (pl - A[m_slotLiquidPressure])*0.5*(K + Ke)/s.distance*2;
	}
	else if (bc->m_kind == BC::K_ImposedFlux)
		c = currentClimateValue(*bc, CC::C_WaterFlux);
	// An outflow skips this block because it cannot overfill the element. The reduced c is also
	// used for salt and enthalpy below, so the limit has to come before them.
	if (c > 0) {
		const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		const double theta = A[m_slotLiquidContent];
		const double g = KOR::smoothStep(thetaEff - theta, 1e-4);
		if (g < 1 && verbose(4))
			KOR::message(KOR::FormatText(CLIPPING).arg(theta).arg(thetaEff), KOR::MSG_WARNING,
						 "[ModuleBCFluxSolutionContact::updateFlux]", 4);
		c *= g;
	}

	// salt and enthalpy from where the water comes from
	const double b = currentClimateValue(*bc, CC::C_SolutionConcentration);
	double js = 0, q = 0;
	if (c > 0) {
		js = c*b*m_molarMass;
		q = c*CW*currentClimateValue(*bc, CC::C_Temperature);
	}
	else if (c < 0) {
		// Outflow takes the element's own salt-to-water ratio: with 20 kg/m3 salt, 100 kg/m3 water
		// and c = -1e-4 the salt flux is -2e-5. The threshold avoids dividing by almost no water;
		// js then stays zero while enthalpy is still carried.
		const double water = A[m_slotMoistureMassDensity];
		if (water > ModuleFluxSaltTransport::MOISTURE_THRESHOLD)
			js = c*A[m_slotSaltMassDensity]/water;
		q = c*CW*A[m_slotTemperature];
	}
	// Diffusion does not depend on c, so it also acts when no liquid moves. Dividing by the
	// distance and doubling uses half the element width as the path.
	const double jd = A[m_slotDiffusionCoefficient]*m_molarMass*(b - A[m_slotMolality])/s.distance*2;

	f[m_slotFluxLiquid] = directionSignedFlux(s, c);
	f[m_slotFluxSaltDiffusion] = directionSignedFlux(s, jd);
	f[m_slotFluxSaltConvection] = directionSignedFlux(s, js);
	f[m_slotFluxEnthalpy] = directionSignedFlux(s, q);
}

} // namespace VALLORN_MODEL

/*
 * Computes the solar heat absorbed at a boundary side from an imposed climate value or from the
 * shared solar radiation model. prepareCalculations() stops a setup that lacks the absorption
 * coefficient or the radiation source its kind needs. updateFlux() then scales the incoming
 * radiation by the coefficient and writes direct, diffuse and global values into the side's row of
 * sideFluxes. resolveQuantityIndices() must have run before that, since it supplies the positions
 * in the row.
 */
#include "VALLORN_MODEL_ModuleBCFluxShortWaveRadiation.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include <ZELM_SolarRadiationModel.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
/*! The standard radiation model without location data: interface, boundary condition. */
const char * const MISSING_SW_DATA = "Short-wave radiation in interface '%1' (boundary condition '%2') set but the location "
									 "climate data hold no direct or no diffuse solar radiation (missing or zero throughout).";
const char * const MISSING_LOCATION = "Short-wave radiation in interface '%1' (boundary condition '%2') set but the project "
									  "has no location climate data with direct and diffuse solar radiation.";

/*! Quantity flag bit of a series that is empty, entirely missing or entirely zero. */
const int NO_DATA_FLAG = 1;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
typedef ZELM::ClimateDataLoader CDL;

} // namespace


bool ModuleBCFluxShortWaveRadiation::hasShortWaveRadiationData(const CDL & location) {
	// Tests a single bit, so other flag bits do not matter: a flag value of 2 passes, 3 fails.
	// Both series have to pass.
	return (location.m_quantityFlags[CDL::CQ_DIRECT_RADIATION] & NO_DATA_FLAG) == 0
		&& (location.m_quantityFlags[CDL::CQ_DIFFUSE_RADIATION] & NO_DATA_FLAG) == 0;
}


void ModuleBCFluxShortWaveRadiation::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxShortWaveRadiation::prepareCalculations]";
	const ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	if (s.assignedInterface == nullptr)
		return;
	for (const BC * bc : s.assignedInterface->m_boundaryConditions[BC::C_ShortWaveRadiation]) {
		// Needed by both kinds, hence checked ahead of the switch.
		requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_SurfaceAbsorptionCoefficient);
		switch (bc->m_kind) {
			case BC::K_ImposedFlux :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_SWRadiationImposed);
				break;
			case BC::K_StandardRadiationModel :
				// a view without radiation model has no location data either
				if (m.m_solarRadiationModel == nullptr)
					throw KOR::Exception(KOR::FormatText(MISSING_LOCATION).arg(s.assignedInterface->m_name)
						.arg(bc->m_name), FUNC_ID);
				if (!hasShortWaveRadiationData(m.m_solarRadiationModel->m_climateDataLoader))
					throw KOR::Exception(KOR::FormatText(MISSING_SW_DATA).arg(s.assignedInterface->m_name)
						.arg(bc->m_name), FUNC_ID);
				break;
			default :
				throwInvalidBoundaryCondKind(FUNC_ID, *bc);
		}
	}
}


void ModuleBCFluxShortWaveRadiation::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationDirect", 0));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationDiffuse", 0));
	// Only the sum belongs to the heat balance. Giving the direct and diffuse parts BEID_HEAT as
	// well would count the same radiation twice.
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationGlobal", BEID_HEAT));
}


void ModuleBCFluxShortWaveRadiation::resolveQuantityIndices() {
	// The slots start at 0, which looks like a valid index, so a skipped call would not be noticed
	// and all three values would land in the same place.
	directSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationDirect");
	diffuseSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationDiffuse");
	globalSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationGlobal");
}


void ModuleBCFluxShortWaveRadiation::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow values = m.sideFluxes[side];
	// Sides without an active condition, or with a coefficient of 0, keep these zeros.
	values[directSlot] = 0;
	values[diffuseSlot] = 0;
	values[globalSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_ShortWaveRadiation);
	if (bc == nullptr)
		return;
	const double a = bc->m_para[BC::P_SurfaceAbsorptionCoefficient].m_value;
	// A fully reflecting surface skips the climate and radiation model lookups.
	if (a == 0)
		return;

	// Both parts are collected as positive into the construction and get their coordinate sign
	// only when stored. An imposed flux leaves diffuse at 0.
	double direct = 0;
	double diffuse = 0;
	if (bc->m_kind == BC::K_ImposedFlux)
		direct = a * currentClimateValue(*bc, CC::C_SWRadiationImposed);
	else if (bc->m_kind == BC::K_StandardRadiationModel && m.m_solarRadiationModel != nullptr) {
		double incidence;	// not needed here
		// Fills direct and diffuse with the incident radiation of the interface's surface;
		// absorption is applied afterwards.
		m.m_solarRadiationModel->radiationLoad(static_cast<unsigned int>(s.assignedInterface->solarSurfaceId),
											   direct, diffuse, incidence);
		direct *= a;
		diffuse *= a;
	}
	values[directSlot] = directionSignedFlux(s, direct);
	values[diffuseSlot] = directionSignedFlux(s, diffuse);
	// Example: a = 0.6 with 500 W/m2 direct and 100 W/m2 diffuse gives 300 and 60, so global is
	// 360, stored as -360 at an upper boundary.
	values[globalSlot] = directionSignedFlux(s, direct + diffuse);
}

} // namespace VALLORN_MODEL

/*	The transport coefficients of the isotropic moisture balance, inline.

	ModuleBEMoisture::storeTransportCoefficients() runs for every element in every
	evaluation of the moisture and the heat-and-moisture balances. Its definition
	is here, so that the state updates of both modules compile it into their own
	loops (without a call per element, with the module's slots and settings held
	across the elements). Include it only in the modules' own sources.
*/
#ifndef VALLORN_MODEL_ModuleBEMoistureCoefficientsH
#define VALLORN_MODEL_ModuleBEMoistureCoefficientsH

#include <algorithm>

#include <MM_Material.h>

#include "VALLORN_MODEL_ModuleBEMoisture.h"

namespace VALLORN_MODEL {

inline void ModuleBEMoisture::storeTransportCoefficients(const ModuleModelInterface & m, const MM::Material & mat,
														 ValueRow st) const
{
	typedef MM::MaterialIdentification MI;
	// the marker of a coefficient that does not exist (as for the states)
	const double notExisting = -1e100;
	const int flags = mat.m_identification.m_flags;
	const MM::MoistureTransport & mt = mat.m_moistureTransport[0];
	const double theta = m.m_settings.useIce ? st[m_slotLiquidMassDensity]/1000 : st[m_slotLiquidContent];

	// Air layers and materials without liquid transport have no Kirchhoff potential and no
	// liquid conductivity function: their liquid coefficients do not exist.
	if ((flags & MI::WATER_TIGHT) != 0 || (flags & MI::AIR) != 0 || !mt.usesKirchhoffPotential()) {
		st[m_slotKirchhoffPotentialLiquidFlux] = notExisting;
		st[m_slotLiquidPermeability] = notExisting;
	}
	else {
		const bool tab = m_tabulatedFunctions;
		const double K = tab ? mt.kirchhoffPotentialTabulated(theta) : mt.kirchhoffPotential(theta);
		double Kl = 0;
		if (mt.m_liquidModel == MM::MoistureTransport::LM_KL_FUNCTION)
			Kl = tab ? mt.KlTabulated(theta) : mt.Kl(theta);
		else if (theta != 0) {
			const double thetaPrev = theta - 1e-10;
			const double Kprev = tab ? mt.kirchhoffPotentialTabulated(thetaPrev) : mt.kirchhoffPotential(thetaPrev);
			const double pc = st[m_slotCapillaryPressure];
			const double plPrev = tab ? mat.m_moistureStorage.pl_ThetalTabulated(thetaPrev, m.m_settings.isothermalTRef, pc)
									  : mat.m_moistureStorage.pl_Thetal(thetaPrev, m.m_settings.isothermalTRef, pc);
			const double denom = std::min(plPrev, -1.0) - pc;
			if (denom != 0)
				Kl = (Kprev - K)/denom;
			else if (mt.hasKlFunction())
				// near saturation both pressures are clipped to -1 Pa: take the conductivity function
				Kl = tab ? mt.KlTabulated(theta) : mt.Kl(theta);
			else {
				// no conductivity function: slope over the unclipped liquid pressures
				const double denomUnclipped = plPrev - st[m_slotLiquidPressure];
				Kl = (denomUnclipped != 0) ? (Kprev - K)/denomUnclipped : 0.0;
			}
		}
		st[m_slotKirchhoffPotentialLiquidFlux] = K;
		st[m_slotLiquidPermeability] = Kl;
	}
	st[m_slotVaporPermeability] = (flags & MI::VAPOR_TIGHT) != 0 ? notExisting
								  : m_tabulatedFunctions ? mt.KvTabulated(theta, st[m_slotRelativeHumidity])
								  : mt.Kv(theta, st[m_slotRelativeHumidity]);
}

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEMoistureCoefficientsH

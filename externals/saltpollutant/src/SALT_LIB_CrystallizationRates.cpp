/*	Crystallisation kinetics: precipitation, dissolution and hydrate transitions
	of the solid salts in one element, from the saturation ratios and equilibrium
	constants of the activity model. Evaluated per element and right-hand side:
	allocates nothing; failures (missing kinetics data) throw std::runtime_error.
*/
#include "SALT_LIB_SaltLibrary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <KOR_Math.h>

namespace SALT_LIB {

namespace {

// Mass density (kg/m3) from which the smoothing function is 1.
const double SMOOTHING_WIDTH = 1e-4;
// Dissolved salt density (kg/m3) below which precipitation is limited.
const double DISSOLVED_LIMIT = 1e-4;
// Dissolved salt density below which precipitation is refused.
const double DISSOLVED_REFUSE = 1e-6;
// Moisture density below which a hydrate's precipitation is limited, and refused.
const double MOISTURE_LIMIT = 0.001;
const double MOISTURE_REFUSE = 1e-6;
// Limit value below which the precipitation rate is 0.
const double LIMIT_ZERO = 1e-5;
// Saturation ratio above which the precipitation exponent grows with the ratio.
const double SATURATION_EXPONENT_GROWTH = 10;
// Saturation ratios 1 to 1 + SATURATION_BAND over which the growth of existing crystals turns
// from the reverse of their dissolution into the precipitation rate.
const double SATURATION_BAND = 0.1;
// Share of the open porosity over which the precipitation fades out as the free pore space
// closes: without the limit crystals would grow beyond the pore volume.
const double PRECIPITATION_FREE_SHARE = 0.01;

/*! s(x): cubic rise from 0 at x = 0 to 1 at x >= 1e-4 (for x >= 0). */
inline double smoothing(double x) {
	return KOR::smoothStep01(1 - std::max(SMOOTHING_WIDTH - x, 0.0) / SMOOTHING_WIDTH);
}

/*! The hydrate water count, the unset marker read as 0. */
inline double waterCount(const SaltBaseData * b) {
	return isGiven(b->m_hydrateWaterCount) ? b->m_hydrateWaterCount : 0;
}

} // namespace


void SaltLibrary::crystallizationRates(unsigned int n, double /*T*/, const double * massDensities,
									   double moistureMassDensity, const double * saturationRatios,
									   const double * lnK, double relHum, double liquidVolumeFraction,
									   double freeVolumeFraction, double openPorosity, double * rates,
									   double & waterRate) const
{
	std::fill(rates, rates + n, 0.0);
	waterRate = 0;
	// share of the pore space that holds solution; a pore space without solution and without
	// free volume (filled with crystals) holds none, instead of giving 0/0
	const double poreVolume = liquidVolumeFraction + freeVolumeFraction;
	const double c = poreVolume > 0 ? liquidVolumeFraction / poreVolume : 0.0;
	// room for new crystals: none without free pore space
	const double room = openPorosity > 0
		? std::min(1.0, std::max(freeVolumeFraction, 0.0) / (PRECIPITATION_FREE_SHARE * openPorosity)) : 0.0;
	const std::size_t first = static_cast<std::size_t>(m_firstSolidIndex);

	// hydrate transitions between solids of one anhydrate
	for (std::uint32_t j=0; j<m_solidCount; ++j) {
		const std::size_t i = first + j;
		const Species * si = m_calcSpecies[i];
		const SaltBaseData * bi = si->saltBaseData();
		const double e = waterCount(bi);
		for (std::int32_t g : bi->m_hydratePartners) {
			const std::size_t gi = static_cast<std::size_t>(g);
			const SaltBaseData * bg = m_calcSpecies[gi]->saltBaseData();
			const double l = waterCount(bg);
			if (l == e)
				throw std::runtime_error("Invalid stoechiometry for water in species '" + si->m_ID + "' and '"
										 + m_calcSpecies[gi]->m_ID + "'.");
			const double aEq = std::exp((lnK[gi - first] - lnK[j]) / (l - e));
			const double h = relHum / aEq;
			double r;
			if (h > 1)
				r = -0.001 * (h - 1) * std::min(smoothing(massDensities[i]), smoothing(moistureMassDensity));
			else
				r = 0.001 * (1 - h) * smoothing(massDensities[gi]);
			r *= 1 - c;
			rates[i] += r * m_molarMasses[i];
			rates[gi] -= r * m_molarMasses[gi];
			waterRate += r * (l - e) * MOLAR_MASS_WATER_RATES;
		}
	}

	// precipitation and dissolution
	for (std::uint32_t j=0; j<m_solidCount; ++j) {
		const std::size_t f = first + j;
		const Species * sf = m_calcSpecies[f];
		const SaltBaseData * bf = sf->saltBaseData();
		const double w = waterCount(bf);
		const double S = saturationRatios[j];
		const double Mf = m_molarMasses[f];
		double r = 0;
		if (S < 1 && massDensities[f] > 0) {
			if (!isGiven(bf->m_Ksol) || !isGiven(bf->m_gsol))
				throw std::runtime_error("Solution kinetics parameters K_sol and g_sol missing for salt species '"
										 + sf->m_ID + "'.");
			r = -(bf->m_Ksol / Mf) * std::pow(1 - S, bf->m_gsol) * smoothing(massDensities[f]);
		}
		else if (S > 1) {
			double t = 1000;
			bool allowed = true;
			for (const DissociationEntry & e : bf->m_dissociationEntries) {
				if (e.m_speciesIndex < 0 || static_cast<std::size_t>(e.m_speciesIndex) >= m_dbIndexMap.size())
					throw std::runtime_error("Invalid species index in dissociation vector for solid '" + sf->m_ID + "'.");
				// the dissolved mass that feeds the solid: the dissolved salt in the single-salt
				// model, the ion of the entry in the mixture model
				double rhoDissolved;
				if (m_singleSaltModel) {
					if (e.m_speciesIndex == 0)
						continue;
					rhoDissolved = massDensities[0];
				}
				else {
					const int k = m_dbIndexMap[static_cast<std::size_t>(e.m_speciesIndex)];
					if (k < 0)
						continue;
					rhoDissolved = massDensities[k];
				}
				if (rhoDissolved < DISSOLVED_LIMIT) {
					t = std::min(rhoDissolved, t);
					if (rhoDissolved < DISSOLVED_REFUSE)
						allowed = false;
				}
				if (w != 0 && moistureMassDensity < MOISTURE_LIMIT) {
					t = std::min(0.1 * moistureMassDensity, t);
					if (moistureMassDensity < MOISTURE_REFUSE)
						allowed = false;
				}
			}
			if (allowed) {
				if (!isGiven(bf->m_Kp) || !isGiven(bf->m_gp))
					throw std::runtime_error("Solution kinetics parameters K_p and g_p missing for salt species '"
											 + sf->m_ID + "'.");
				const double exponent = S > SATURATION_EXPONENT_GROWTH ? S - SATURATION_EXPONENT_GROWTH + bf->m_gp : bf->m_gp;
				r = std::pow(S - 1, exponent) * (bf->m_Kp / Mf) * (t < LIMIT_ZERO ? 0.0 : smoothing(t)) * room;
				// on crystals that are there, growth just above saturation is the reverse of their
				// dissolution just below it: the rate passes through saturation with the slope of
				// the dissolution and turns into the precipitation rate over the band above it.
				// Without this a solid whose growth is held back (pores without free room) meets a
				// kink at S = 1 that the integrator steps through again and again. The growth
				// takes dissolved salt only while S > 1, so it cannot drain the solution.
				if (S < 1 + SATURATION_BAND && massDensities[f] > 0 && isGiven(bf->m_Ksol) && isGiven(bf->m_gsol)) {
					const double growth = (bf->m_Ksol / Mf) * std::pow(S - 1, bf->m_gsol);
					const double share = (1 - KOR::smoothStep01((S - 1) / SATURATION_BAND)) * smoothing(massDensities[f]);
					r += share * (growth - r);
				}
			}
		}
		r *= c;
		if (m_singleSaltModel) {
			if (w != 0)
				waterRate -= r * w * MOLAR_MASS_WATER_RATES;
			rates[0] -= r * m_molarMasses[0];
		}
		else {
			// mixture: the ions of the solid's formula and its hydrate water leave the solution
			if (w != 0)
				waterRate -= r * w * MOLAR_MASS_WATER_RATES;
			for (const DissociationEntry & e : bf->m_dissociationEntries) {
				const int k = m_dbIndexMap[static_cast<std::size_t>(e.m_speciesIndex)];
				if (k >= 0)
					rates[k] -= r * e.m_coefficient * m_molarMasses[static_cast<std::size_t>(k)];
			}
		}
		rates[f] += r * Mf;
	}
}

} // namespace SALT_LIB

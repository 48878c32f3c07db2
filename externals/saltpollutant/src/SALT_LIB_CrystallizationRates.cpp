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
// Shares of the open porosity that the crystals leave free: from the first on down crystal growth
// fades out, and it stops at the second, short of the full pores. Stopping short keeps the cells
// whose crystals close their pores away from the corners of the state update where the pores are
// full (the solution content clipped to the room left, the free pore volume clipped at 0).
const double CRYSTAL_ROOM_OPEN = 0.01;
const double CRYSTAL_ROOM_CLOSED = 0.005;

/*! s(x): cubic rise from 0 at x = 0 to 1 at x >= 1e-4 (for x >= 0). */
inline double smoothing(double x) {
	return KOR::smoothStep01(1 - std::max(SMOOTHING_WIDTH - x, 0.0) / SMOOTHING_WIDTH);
}

/*! Factor of crystal growth for the share of the open porosity that crystals leave free: 0 up to
	CRYSTAL_ROOM_CLOSED, a cubic rise with zero slopes at both ends, 1 from CRYSTAL_ROOM_OPEN on.
	Without the limit crystals would grow beyond the pore volume.
*/
inline double crystalRoom(double share) {
	const double u = (share - CRYSTAL_ROOM_CLOSED) / (CRYSTAL_ROOM_OPEN - CRYSTAL_ROOM_CLOSED);
	return u <= 0 ? 0.0 : (u >= 1 ? 1.0 : KOR::smoothStep01(u));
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
	// the pore space that crystals leave, taken by solution and free pore space; below 0 where
	// crystals overfill the pores
	const double poreVolume = liquidVolumeFraction + freeVolumeFraction;
	// share of that space that holds solution. As crystals close the pores the solution fills the
	// rest wherever there is water, so pores without that space count as full of solution: the
	// rates do not jump where the last of it closes, and overfilling crystals can dissolve.
	const double c = poreVolume > 0 ? std::min(1.0, std::max(liquidVolumeFraction, 0.0) / poreVolume)
		: (moistureMassDensity > 0 ? 1.0 : 0.0);
	// room for crystal growth in the pore space that crystals leave; none without open pores
	const double room = openPorosity > 0 ? crystalRoom(poreVolume / openPorosity) : 0.0;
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
			// the hydrate takes more room than its anhydrate: it forms only where the pores leave room
			if (h > 1)
				r = -0.001 * (h - 1) * std::min(smoothing(massDensities[i]), smoothing(moistureMassDensity)) * room;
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
			// where the pores leave crystals no room to grow above saturation, their dissolution
			// fades in below it over the same band as their growth above it, so that the rate
			// passes through saturation with one slope, as it does in open pores
			if (room < 1)
				r *= room + (1 - room) * KOR::smoothStep01(std::min(1.0, (1 - S) / SATURATION_BAND));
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
				r = std::pow(S - 1, exponent) * (bf->m_Kp / Mf) * (t < LIMIT_ZERO ? 0.0 : smoothing(t));
				// on crystals that are there, growth just above saturation is the reverse of their
				// dissolution just below it: the rate passes through saturation with the slope of
				// the dissolution and turns into the precipitation rate over the band above it.
				// Without this a solid whose precipitation is slow just above saturation meets a
				// kink at S = 1 that the integrator steps through again and again. The growth
				// takes dissolved salt only while S > 1, so it cannot drain the solution.
				if (S < 1 + SATURATION_BAND && massDensities[f] > 0 && isGiven(bf->m_Ksol) && isGiven(bf->m_gsol)) {
					const double growth = (bf->m_Ksol / Mf) * std::pow(S - 1, bf->m_gsol);
					const double share = (1 - KOR::smoothStep01((S - 1) / SATURATION_BAND)) * smoothing(massDensities[f]);
					r += share * (growth - r);
				}
				// all growth, the reverse of dissolution too, needs room in the pores
				r *= room;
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

/*
 * Exchanges radiative heat between an element and the partners linked to it across a cavity, at
 * most one per grid direction. updateSources() sums the directions, taking each pair's coefficient
 * from exchangeCoefficient() and both temperatures from the state table, so the partner's state
 * must be current as well. The partner links are only read here.
 */
#include "VALLORN_MODEL_ModuleSourceLongWaveRadExchange.h"

#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;
/*! Radiation constant, W/m2K4. */
const double SIGMA = 5.67e-8;
} // namespace


void ModuleSourceLongWaveRadExchange::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "LongWaveRadiationLoad", BEID_HEAT));
}


void ModuleSourceLongWaveRadExchange::resolveQuantityIndices() {
	loadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "LongWaveRadiationLoad");
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
}


double ModuleSourceLongWaveRadExchange::exchangeCoefficient(double ea, double eb) {
	// Tested before the reciprocals are formed, which would divide by zero for a coefficient of 0.
	if (ea <= 0 || eb <= 0)
		return 0;
	// Two faces of 0.9 give 1 / (1.111 + 1.111 - 1) = 0.818, two black faces give 1. The formula
	// is symmetric, so the order of the two faces does not matter.
	return 1 / (1 / ea + 1 / eb - 1);
}


void ModuleSourceLongWaveRadExchange::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	double & load = m.elementSources[element][loadSlot];
	load = 0;
	const ElementData & e = (*m.m_elementTable)[element];
	const FC * fc = activeFieldCond(e, FC::C_LongWaveRadiation);
	if (fc == nullptr)
		return;
	const double T = m.elementStates[element][temperatureSlot];
	// Fourth powers require absolute temperatures in K.
	const double T4 = T * T * T * T;
	// per direction: the emission coefficients of the two faces and the element's width
	const int faces[3][2] = { { FC::P_RightEmissionCoefficient, FC::P_LeftEmissionCoefficient },
							  { FC::P_BottomEmissionCoefficient, FC::P_TopEmissionCoefficient },
							  { FC::P_FrontEmissionCoefficient, FC::P_BackEmissionCoefficient } };
	const double widths[3] = { e.dx, e.dy, e.dz };
	double q = 0;
	for (int d = 0; d < 3; ++d) {
		const ElementData * partner = e.radiationExchangePartner[d];
		// A direction without a partner, or without a width to divide by, is skipped while the
		// others still count.
		if (partner == nullptr || widths[d] <= 0)
			continue;
		const double C = exchangeCoefficient(fc->m_para[faces[d][0]].m_value, fc->m_para[faces[d][1]].m_value);
		const double Tp = m.elementStates[static_cast<std::size_t>(partner->n)][temperatureSlot];
		// Positive when the partner is warmer. For 300 K against 290 K, C = 0.818 and w = 0.02 m
		// this adds about 2380 W/m3.
		q += C * SIGMA * (Tp * Tp * Tp * Tp - T4) / widths[d];
	}
	load = q;
}

} // namespace VALLORN_MODEL

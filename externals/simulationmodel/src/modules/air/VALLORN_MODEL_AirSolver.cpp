/*
 * Computes the air pressure of each element from a steady mass balance and, from it, the air flux
 * through each side. init() must run first, as it sizes the arrays and checks the boundary
 * conditions; updateAirFlowField() then factors the matrix once per call, repeats residual, back
 * substitution and pressure update until the change is small, and finally refreshes the side
 * fluxes. The last pressure field is kept as the start for the next call. Throughout, a flux is
 * positive along the coordinate direction, from the left (lower) to the right (upper) element.
 */
#include "VALLORN_MODEL_AirSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_Schedule.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ElementData.h"

namespace VALLORN_MODEL {

namespace {
const char * const INIT_FAILED = "Caught exception while initialising air flow solver.";
const char * const ZERO_PIVOT_LAST = "Error while decomposition of pressure field update matrix! Zero element found in diagonal (last element)!";
const char * const ZERO_PIVOT = "Error while decomposition of pressure field update matrix! Zero element found in diagonal (column k: %1)!";
const char * const NOT_CONVERGED = "Error in air balance: Newton iteration did not converge after %1 iterations!";
const char * const NO_REFERENCE_PRESSURE = "The air pressure of the %1 connected air-permeable elements around element #%2 "
	"(material '%3') has no reference level: none of their boundary sides carries an AirConvection condition of "
	"kind Exchange. The pressure field cannot be solved.";

/*! Floor of the side conductance in the fluxes, s/m: keeps a nearly impermeable side coupled. */
const double FLUX_CONDUCTANCE_FLOOR = 1e-23;
/*! Floor of the side conductance in the matrix, s/m: keeps the pivots of nearly impermeable
	regions away from round-off.
*/
const double MATRIX_CONDUCTANCE_FLOOR = 1e-15;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
} // namespace


AirSolver::AirSolver(const ValueTable & elementStates, const std::vector<ElementData> & elements,
					 const std::vector<SideData> & sides, unsigned int temperatureSlot,
					 const unsigned int permeabilitySlots[3], unsigned int bandwidth, double absTol, double relTol,
					 bool buoyancy) :
	m_buoyancy(buoyancy),
	m_elementStates(elementStates),
	m_elements(elements),
	m_sides(sides),
	m_temperatureSlot(temperatureSlot),
	m_bandwidth(bandwidth),
	m_absTol(absTol),
	m_relTol(relTol),
	m_n(static_cast<unsigned int>(elements.size())),
	m_sideCount(static_cast<unsigned int>(sides.size()))
{
	// The parameter is in fact a pointer, so the caller must supply three values; conductance()
	// picks one by the side's orientation.
	std::copy(permeabilitySlots, permeabilitySlots + 3, m_permeabilitySlots);
}


void AirSolver::init() {
	const char * const FUNC_ID = "[AirSolver::init]";
	try {
		m_pressure.assign(m_n, REFERENCE_PRESSURE);
		m_previousPressure.assign(m_n, REFERENCE_PRESSURE);
		// a band wider than the matrix is of no use (and a single element has none)
		const unsigned int b = m_n == 0 ? 0 : std::min(m_bandwidth, m_n - 1);
		// Row exchanges in a band factorisation can widen the upper band to the sum of both
		// widths, so the last argument leaves room for it. For b = 10, 100 elements give 20, while
		// 15 elements are capped at 14.
		m_matrix.resize(m_n, b, b, m_n == 0 ? 0 : std::min(2*b, m_n - 1));
		m_update.assign(m_n, 0.0);
		m_sideFlux.assign(m_sideCount, 0.0);
	}
	catch (std::exception &) {
		KOR::message(INIT_FAILED, KOR::MSG_ERROR, FUNC_ID, -1);
		throw;
	}
	// every exchange condition the balance may use needs its coefficient and outside pressure;
	// checked once here rather than found missing at some later time of the run
	for (const SideData & s : m_sides) {
		// Conditions at an air-tight element never enter the balance, so they are allowed to be
		// incomplete.
		if (s.assignedInterface == nullptr || airTight(*boundaryElement(s)))
			continue;
		for (const BC * bc : s.assignedInterface->m_boundaryConditions[BC::C_AirConvection]) {
			// the balance knows the exchange kind only: any other would silently carry no air
			if (bc->m_kind != BC::K_Exchange)
				throwInvalidBoundaryCondKind(FUNC_ID, *bc);
			requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeCoefficient);
			requireBoundaryCondClimateReference("[AirSolver::buildAirMatrix]", *bc, CC::C_GasPressure);
		}
	}
	warnAboutRegionsWithoutReference();
}


// Flood fill with an explicit stack. part[] holds the number of the element a region was started
// from, or -1 while unvisited; elements are marked when pushed, not when popped, so none is
// counted twice.
void AirSolver::warnAboutRegionsWithoutReference() const {
	const char * const FUNC_ID = "[AirSolver::init]";
	// connected parts of air-permeable elements; a part of two or more elements without any exchange
	// condition has a singular pressure system, which the factorisation reports without naming it
	std::vector<int> part(m_n, -1);
	std::vector<unsigned int> stack;
	for (unsigned int start = 0; start < m_n; ++start) {
		if (part[start] != -1 || airTight(m_elements[start]))
			continue;
		part[start] = static_cast<int>(start);
		stack.assign(1, start);
		unsigned int count = 0;
		bool reference = false;
		while (!stack.empty()) {
			const ElementData & e = m_elements[stack.back()];
			stack.pop_back();
			++count;
			for (const SideData * s : e.sides) {
				if (s == nullptr)
					continue;
				if (s->assignedInterface != nullptr) {
					// Only the kind is looked at, not the schedule: a region whose exchange is
					// switched off for a time counts as having a reference.
					for (const BC * bc : s->assignedInterface->m_boundaryConditions[BC::C_AirConvection])
						reference = reference || bc->m_kind == BC::K_Exchange;
					continue;
				}
				const ElementData * other = (s->elementLeft == &e) ? s->elementRight : s->elementLeft;
				if (other == nullptr || airTight(*other) || part[other->n] != -1)
					continue;
				part[other->n] = static_cast<int>(start);
				stack.push_back(static_cast<unsigned int>(other->n));
			}
		}
		// A lone element has no neighbour to exchange air with; setupJacobian() gives it a
		// diagonal of 1, so it needs no reference.
		if (!reference && count > 1) {
			const MM::Material * mat = m_elements[start].mat;
			KOR::message(KOR::FormatText(NO_REFERENCE_PRESSURE).arg(count).arg(start)
						 .arg(mat != nullptr ? mat->nameEnglish() : std::string()), KOR::MSG_WARNING, FUNC_ID, -1);
		}
	}
}


bool AirSolver::airTight(const ElementData & e) {
	return materialHasFlag(e.mat, MM::MaterialIdentification::AIR_TIGHT);
}


double AirSolver::exchangeCoefficients(const SideData & s, const double * pe) const {
	const char * const FUNC_ID = "[AirSolver::buildAirMatrix]";
	double sum = 0;
	for (const BC * bc : s.assignedInterface->m_boundaryConditions[BC::C_AirConvection]) {
		if (bc->m_kind != BC::K_Exchange)
			continue;
		if (bc->schedule != nullptr && !bc->schedule->isActive(m_time))
			continue;
		const double c = bc->m_para[BC::P_ExchangeCoefficient].m_value;
		if (pe == nullptr) {
			sum += c;
			continue;
		}
		const CC * pext = bc->m_climateConds[CC::C_GasPressure];
		if (pext == nullptr)
			throwInvalidBoundaryCondClimateReference(FUNC_ID, CC::C_GasPressure, *bc);
		sum += c*(pext->m_currentValue - *pe);
	}
	return sum;
}


double AirSolver::conductance(const SideData & s, double floor) const {
	const unsigned int slot = m_permeabilitySlots[s.orientation];
	const double KL = m_elementStates[s.elementLeft->n][slot];
	const double KU = m_elementStates[s.elementRight->n][slot];
	// Avoids 0/0. If only one side is 0, the quotient is 0 for positive width fractions and the
	// floor takes over.
	if (KL == 0 && KU == 0)
		return 0;
	// Series connection of the two half distances: KL = 1, KU = 3 and fractions of 0.5 give 3/(1.5
	// + 0.5) = 1.5, closer to the tighter element than the mean of 2.
	return std::max(floor, KL*KU/(s.widthFractionLeft*KU + s.widthFractionRight*KL));
}


// Returns the flux per area through one side, not a matrix; callers multiply by the side's area.
double AirSolver::buildAirMatrix(unsigned int side) const {
	const SideData & s = m_sides[side];
	if (s.assignedInterface != nullptr) {
		const ElementData & e = *boundaryElement(s);
		if (airTight(e))
			return 0;
		// c (p_ext - p_e) flows into e: against the coordinate direction when e is the lower element
		const double into = exchangeCoefficients(s, &m_pressure[e.n]);
		return s.elementLeft != nullptr ? -into : into;
	}
	if (s.elementLeft == nullptr || s.elementRight == nullptr)
		return 0;	// an open edge without interface carries nothing
	const ElementData & L = *s.elementLeft;
	const ElementData & U = *s.elementRight;
	if (airTight(L) || airTight(U))
		return 0;
	const double K = conductance(s, FLUX_CONDUCTANCE_FLOOR);
	double m = -K*(m_pressure[U.n] - m_pressure[L.n])/s.distance;
	if (s.orientation == 1 && m_buoyancy) {
		// Density uses the constant reference pressure, which keeps the flux linear in the unknown
		// pressures. At rest p_U - p_L = -rho*g*distance, so the pressure term gives +K*rho*g and
		// the buoyancy term cancels it.
		const double rhoL = REFERENCE_PRESSURE/(KOR::R_AIR*m_elementStates[L.n][m_temperatureSlot]);
		const double rhoU = REFERENCE_PRESSURE/(KOR::R_AIR*m_elementStates[U.n][m_temperatureSlot]);
		m -= K*KOR::GRAVITY*(s.widthFractionLeft*rhoL + s.widthFractionRight*rhoU);
	}
	return m;
}


// Derivatives of buildAirMatrix() by the lower (dL) and upper (dU) pressure. Both must change
// together; buoyancy is absent because it does not depend on pressure.
void AirSolver::sideFluxDerivatives(unsigned int side, double & dL, double & dU) const {
	const SideData & s = m_sides[side];
	dL = dU = 0;
	if (s.assignedInterface != nullptr) {
		if (airTight(*boundaryElement(s)))
			return;
		const double S = exchangeCoefficients(s, nullptr);
		if (s.elementLeft != nullptr)
			dL = S;
		else
			dU = -S;
		return;
	}
	if (s.elementLeft == nullptr || s.elementRight == nullptr)
		return;
	if (airTight(*s.elementLeft) || airTight(*s.elementRight))
		return;
	// The floor is higher than in the flux, so for nearly impermeable sides the matrix is only
	// approximate. That affects the number of iterations, while the residual still decides the
	// solution.
	const double K = conductance(s, MATRIX_CONDUCTANCE_FLOOR);
	dL = K/s.distance;
	dU = -K/s.distance;
}


void AirSolver::setupJacobian() {
	const char * const FUNC_ID = "[AirSolver::setupJacobian]";
	m_matrix.setZero();
	for (unsigned int i = 0; i < m_n; ++i) {
		const ElementData & e = m_elements[i];
		bool connected = false;
		for (int pos = 0; pos < 6; ++pos) {
			const SideData * s = e.sides[pos];
			if (s == nullptr)
				continue;
			double a, b;
			sideFluxDerivatives(static_cast<unsigned int>(s->n), a, b);
			if (a == 0 && b == 0)
				continue;
			connected = true;
			// the element across the side (none at a boundary)
			const ElementData * k = (pos % 2 == 0) ? s->elementLeft : s->elementRight;
			// Row i is the derivative of the net outflow of element i. With K/distance = 2 and
			// area 3, either branch adds 6 to the diagonal and -6 to the neighbour's column.
			if (pos % 2 == 0) {
				// lower side: i is its upper element, the flux enters i
				m_matrix(i, i) -= b*s->area;
				if (k != nullptr)
					m_matrix(i, static_cast<unsigned int>(k->n)) -= a*s->area;
			}
			else {
				m_matrix(i, i) += a*s->area;
				if (k != nullptr)
					m_matrix(i, static_cast<unsigned int>(k->n)) += b*s->area;
			}
		}
		// Without this the row would be all zero and the factorisation would fail. The element has
		// no flux, so its update is 0 and its pressure stays.
		if (!connected)
			m_matrix(i, i) = 1;
	}
	const int res = m_matrix.lu();
	if (res == static_cast<int>(2*m_n))
		throw KOR::Exception(ZERO_PIVOT_LAST, FUNC_ID);
	if (res != 0)
		throw KOR::Exception(KOR::FormatText(ZERO_PIVOT).arg(res), FUNC_ID);
}


// Evaluates each side once and then lets both neighbours use that value with opposite signs, so
// what leaves one element enters the other exactly.
void AirSolver::computeResidual() {
	std::fill(m_update.begin(), m_update.end(), 0.0);
	for (unsigned int j = 0; j < m_sideCount; ++j)
		m_sideFlux[j] = buildAirMatrix(j);
	for (unsigned int i = 0; i < m_n; ++i) {
		const ElementData & e = m_elements[i];
		double F = 0;
		for (int pos = 0; pos < 6; ++pos) {
			const SideData * s = e.sides[pos];
			if (s == nullptr)
				continue;
			const double mA = m_sideFlux[static_cast<unsigned int>(s->n)]*s->area;
			F += (pos % 2 == 0) ? -mA : mA;
		}
		// Right-hand side of J*dp = -F; backsolve() then replaces it with the pressure change.
		m_update[i] = -F;
	}
}


double AirSolver::updateNorm() const {
	if (m_n == 0)
		return 0;
	double sum = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		// Weighted by the deviation from the reference, since the large absolute pressure would
		// make the relative tolerance far too loose. Deviation 10, relTol 0.01 and absTol 0.1 give
		// w = 0.2, so an update of 0.1 counts as 0.5. At the reference pressure only absTol
		// remains, so it must be above 0.
		const double w = std::fabs(m_pressure[i] - REFERENCE_PRESSURE)*m_relTol + m_absTol;
		const double r = m_update[i]/w;
		sum += r*r;
	}
	return std::sqrt(sum/m_n);
}


void AirSolver::updateAirFlowField(double t) {
	const char * const FUNC_ID = "[AirSolver::updateAirFlowField]";
	// the share of the run spent here is reported by the benchmarks
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	++m_updateCount;
	// Must precede setupJacobian(), because the schedules are evaluated at m_time.
	m_time = t;
	std::copy(m_pressure.begin(), m_pressure.end(), m_previousPressure.begin());
	try {
		// Once is enough: conductances, schedules and buoyancy do not change within the loop, so
		// neither does the matrix.
		setupJacobian();
		bool converged = false;
		for (int it = 0; it < MAX_ITERATIONS && !converged; ++it) {
			computeResidual();
			if (m_n != 0)
				m_matrix.backsolve(m_update.data());
			for (unsigned int i = 0; i < m_n; ++i)
				m_pressure[i] += m_update[i];
			converged = updateNorm() < 1;
		}
		if (!converged)
			throw KOR::Exception(KOR::FormatText(NOT_CONVERGED).arg(MAX_ITERATIONS), FUNC_ID);
	}
	catch (...) {
		// A failed call leaves the pressures as they were, so the next attempt does not start from
		// a diverged field.
		std::copy(m_previousPressure.begin(), m_previousPressure.end(), m_pressure.begin());
		throw;
	}
	// The fluxes of the last residual belong to the pressures before the final update, so they are
	// computed again.
	for (unsigned int j = 0; j < m_sideCount; ++j)
		m_sideFlux[j] = buildAirMatrix(j);
	m_updateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace VALLORN_MODEL

/*
 * Supplies the default loops that turn an element's unknowns into states and its side fluxes into
 * time derivatives. The state functions lead by default to the virtual updateStates(), so a
 * derived module that implements only that one gets the block and list forms with it. The
 * derivative functions read the side fluxes and source sums of the model behind moduleModel(),
 * which must be filled before they run, and write only to ydot. They sum the prepared balance-side
 * lists where the model has them and otherwise walk the element's six side pointers.
 */
#include "VALLORN_MODEL_AbstractModuleBE.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_KeywordList.h>

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_INITIAL_CONDITION = "Missing initial condition of type '%1' for element %2 (grid cell %3,%4).";
}


int AbstractModuleBE::updateStatesBlock(const unsigned int * elements, const double * const * y, unsigned int count) {
	// A failing element does not stop the loop: failure bits 0x1 and 0x4 of two elements come back
	// as 0x5, and an empty block gives 0.
	int bits = 0;
	for (unsigned int i = 0; i < count; ++i)
		bits |= updateStates(elements[i], y[i]);
	return bits;
}


int AbstractModuleBE::updatePrimaryStates(unsigned int element, const double * y) {
	const int res = updateStates(element, y);
	// Output quantities build on the states just set, so they are left alone when updateStates()
	// reports a failure.
	if (res == 0)
		updateOutputQuantities(element);
	return res;
}


unsigned int AbstractModuleBE::updatePrimaryStatesList(const unsigned int * elements, unsigned int count,
													   const double * y, unsigned int n)
{
	// y is the full state vector, not one packed for the list: with n = 2, element 5 is read at y
	// + 10. The cast widens the element number before the multiplication, so large offsets do not
	// wrap in unsigned int.
	for (unsigned int i = 0; i < count; ++i)
		if (updatePrimaryStates(elements[i], y + static_cast<std::size_t>(elements[i]) * n) != 0)
			return i;
	return count;
}


unsigned int AbstractModuleBE::updateOnePrimaryState(unsigned int /*slot*/, const unsigned int * elements,
													  unsigned int count, const double * y, unsigned int n)
{
	return updatePrimaryStatesList(elements, count, y, n);
}


/*! The derivatives of one element with one or two balance equations (two with two) over its
	list of balance sides first ... last: each side's flux row is found once, and every equation
	sums its sides in the order of the list.
*/
static inline void sideSumDerivatives(const ModuleModelInterface & m, const ModuleModelInterface::BalanceSide * first,
									  const ModuleModelInterface::BalanceSide * last, double V, const double * summed,
									  bool two, double * ydot)
{
	double F0 = 0, F1 = 0;
	for (const ModuleModelInterface::BalanceSide * b = first; b != last; ++b) {
		const double * q = m.sideFluxes[b->side].data();
		F0 += q[0] * b->signedArea;
		// Slot 1 is read only with two equations, because with one equation neither the rows nor
		// ydot need to hold a second value.
		if (two)
			F1 += q[1] * b->signedArea;
	}
	// For example, flux 3 in through a lower side and flux 1 out through an upper side, both of
	// area 2, give F0 = 6 - 2 = 4; with V = 0.5 and a source of 1 the derivative is 9.
	ydot[0] = F0 / V + summed[0];
	if (two)
		ydot[1] = F1 / V + summed[1];
}


void AbstractModuleBE::updateYdotRange(unsigned int first, unsigned int last, double * ydot, int direction) {
	const int n = numberOfBalanceEquations();
	const ModuleModelInterface & m = *moduleModel();
	// The lists carry no orientation, so a request for a single direction takes the slower loop.
	// Reading begin[e + 1] up to e = last - 1 needs an entry at index last, hence the strict
	// comparison, while the volumes need only last entries: ten elements require 11 begins and 10
	// volumes.
	if (standardDerivatives() && (n == 1 || n == 2) && (direction < 0 || direction > 2)
		&& last < m.balanceSideBegin.size() && last <= m.balanceVolumes.size())
	{
		// the loop of updateYdot() for all directions, without a call per element
		const ModuleModelInterface::BalanceSide * sides = m.balanceSides.data();
		const unsigned int * begin = m.balanceSideBegin.data();
		for (unsigned int e = first; e < last; ++e)
			sideSumDerivatives(m, sides + begin[e], sides + begin[e + 1], m.balanceVolumes[e],
							   m.elementSourceSums[e].data(), n == 2, ydot + static_cast<std::size_t>(e) * n);
		return;
	}
	// The virtual call lets an overriding module compute its own derivatives. Clamping n at 0
	// keeps a negative count from becoming a huge offset when cast to an unsigned type.
	for (unsigned int e = first; e < last; ++e)
		updateYdot(e, ydot + static_cast<std::size_t>(e) * static_cast<std::size_t>(std::max(n, 0)), direction);
}


void AbstractModuleBE::updateYdot(unsigned int element, double * ydot, int direction) {
	const int n = numberOfBalanceEquations();
	if (n <= 0)
		return;
	ModuleModelInterface & m = *moduleModel();
	ConstValueRow summed = m.elementSourceSums[element];
	if ((direction < 0 || direction > 2) && element + 1 < m.balanceSideBegin.size()
		&& element < m.balanceVolumes.size())
	{
		// all directions: the element's side list, in the same order and with the same
		// operations as the walk below (adding -q is subtracting q)
		const ModuleModelInterface::BalanceSide * first = m.balanceSides.data() + m.balanceSideBegin[element];
		const ModuleModelInterface::BalanceSide * last = m.balanceSides.data() + m.balanceSideBegin[element + 1];
		const double V = m.balanceVolumes[element];
		if (n == 1 || n == 2) {
			sideSumDerivatives(m, first, last, V, summed.data(), n == 2, ydot);
			return;
		}
		for (int i = 0; i < n; ++i) {
			double F = 0;
			for (const ModuleModelInterface::BalanceSide * b = first; b != last; ++b)
				F += m.sideFluxes[b->side][i] * b->signedArea;
			ydot[i] = F / V + summed[i];
		}
		return;
	}
	const ElementData & elem = (*m.m_elementTable)[element];
	for (int i = 0; i < n; ++i) {
		double F = 0;
		for (int s = 0; s < 6; ++s) {
			const SideData * side = elem.sides[s];
			if (side == nullptr)
				continue;
			const bool dirRestricted = (direction >= 0 && direction <= 2);
			// A side whose orientation lies outside 0 to 2 belongs to no axis and is counted
			// whichever direction is asked for.
			const bool sideHasDir = (side->orientation >= 0 && side->orientation <= 2);
			if (dirRestricted && sideHasDir && side->orientation != direction)
				continue;
			const double q = m.sideFluxes[side->n][i] * side->area;
			// even positions are the lower sides x-, y-, z-: what flows in through them is positive
			if (s % 2 == 0)
				F += q;
			else
				F -= q;
		}
		ydot[i] = F / elem.V + summed[i];
	}
}


const VALLORN::InitialCond * AbstractModuleBE::findInitialCond(const ElementData & elem, const std::set<int> & types,
															   bool required)
{
	const char * const FUNC_ID = "[AbstractModuleBE::findInitialCond]";
	// Walking backwards lets the condition assigned last win. The returned pointer is the
	// element's own entry, so the caller does not own it.
	for (auto it = elem.initialConditions.rbegin(); it != elem.initialConditions.rend(); ++it) {
		if (*it != nullptr && types.count(static_cast<int>((*it)->m_type)) > 0)
			return *it;
	}
	if (!required)
		return nullptr;
	// The set is ordered, so the message names the smallest requested type only: for {3, 5} it
	// reports 3, and for an empty set 0.
	const int smallest = types.empty() ? 0 : *types.begin();
	throw KOR::Exception(KOR::FormatText(MISSING_INITIAL_CONDITION)
		.arg(VALLORN::KeywordList::Keyword("InitialCond::condition_t", smallest))
		.arg(elem.n).arg(elem.i).arg(elem.j), FUNC_ID);
}


const VALLORN::InitialCond * AbstractModuleBE::findInitialCond(const ElementData & elem, int type, bool required) {
	std::set<int> types;
	types.insert(type);
	return findInitialCond(elem, types, required);
}

} // namespace VALLORN_MODEL

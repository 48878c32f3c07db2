/*	Base of the balance-equation modules.

	A balance-equation module owns the n unknowns of every element (the
	conserved quantities of its physics, in the order of its balance-equation
	ids), turns them into the element's state quantities and, with the one
	shared updateYdot(), turns the summed side fluxes and element sources into
	the time derivatives of the ODE system.
*/
#ifndef VALLORN_MODEL_AbstractModuleBEH
#define VALLORN_MODEL_AbstractModuleBEH

#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_InitialCond.h>

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Base of the balance-equation modules (see file comment). */
class AbstractModuleBE : public AbstractModule {
public:
	/*! Number of unknowns per element. */
	virtual int numberOfBalanceEquations() const = 0;
	/*! Writes numberOfBalanceEquations() ids into ids, in the order of the unknowns. */
	virtual void balanceEquationIds(unsigned int * ids) const = 0;
	/*! Writes the element's initial unknowns to y (its block of the initial state vector) and
		sets the states that follow from them. Throws KOR::Exception.
	*/
	virtual void setInitialConditions(unsigned int element, double * y) = 0;
	/*! Computes the element's states from its unknowns y; 0 on success, otherwise a non-zero set of
		failure bits (the integrator retries with a smaller step).
	*/
	virtual int updateStates(unsigned int element, const double * y) = 0;
	/*! Largest value stateBlockSize() may return. */
	static constexpr unsigned int MAX_STATE_BLOCK = 64;
	/*! Number of elements of which updateStatesBlock() prefers to get the states at once (its
		loops over the elements vectorise), at most MAX_STATE_BLOCK; base 1 (element by element).
	*/
	virtual unsigned int stateBlockSize() const { return 1; }
	/*! The states of count elements (numbers in elements, unknowns at y[i]), with the values
		of updateStates(); returns the failure bits of all of them together. Allocates nothing.
		Base: updateStates() for each element.
	*/
	virtual int updateStatesBlock(const unsigned int * elements, const double * const * y, unsigned int count);
	/*! Writes the element's n time derivatives: per equation i the summed fluxes (slot i of the side
		value vectors) entering through the lower sides minus those leaving through the upper sides,
		times area, divided by the element volume, plus the element's summed source i.
		\param direction 0, 1 or 2 counts only sides of that direction; 3 counts every side.
		Allocates nothing.
	*/
	virtual void updateYdot(unsigned int element, double * ydot, int direction);
	/*! updateYdot() for the elements first ... last - 1, the derivatives of element e at
		ydot + e*n. Where standardDerivatives() holds, the loop of AbstractModuleBE::updateYdot()
		runs here without a call per element. Allocates nothing.
	*/
	void updateYdotRange(unsigned int first, unsigned int last, double * ydot, int direction);
	/*! True when the module's derivatives are those of AbstractModuleBE::updateYdot() (it does
		not override updateYdot(), nor does a module derived from it). Base: false.
	*/
	virtual bool standardDerivatives() const { return false; }

	/*! True when the state quantity in the given slot is one of the element's primary states:
		states that follow from the element's unknowns and the material's constant parameters
		alone, without the storage and transport functions (see updatePrimaryStates()).
		Base: none is.
	*/
	virtual bool isPrimaryState(unsigned int /*slot*/) const { return false; }
	/*! Updates the element's primary states, the output quantities among them included, from its
		unknowns y, to the values updateStates() and updateOutputQuantities() give them; the
		element's other states keep their values. Returns as updateStates().
		Base: updateStates() and, on success, updateOutputQuantities().
	*/
	virtual int updatePrimaryStates(unsigned int element, const double * y);
	/*! updatePrimaryStates() for the count elements of the list elements, the unknowns of
		element e at y + e*n, in the order of the list. Returns the position in the list of the
		first element whose update failed (the elements after it are not updated), or count when
		none failed. Allocates nothing. Base: updatePrimaryStates() for each element.
	*/
	virtual unsigned int updatePrimaryStatesList(const unsigned int * elements, unsigned int count, const double * y,
												 unsigned int n);
	/*! The one primary state in the given slot (isPrimaryState() holds for it) of the count
		elements of the list, to the value updatePrimaryStatesList() gives it; the elements' other
		states may keep their values or get those of updatePrimaryStatesList(). For a running
		mean or integral of one such state after every step, where a module can find that state
		with less work than all of them. Returns as updatePrimaryStatesList(). Allocates nothing.
		Base: updatePrimaryStatesList().
	*/
	virtual unsigned int updateOnePrimaryState(unsigned int slot, const unsigned int * elements, unsigned int count,
											   const double * y, unsigned int n);

	/*! The initial condition of the element whose type is in types; of several the one assigned
		last. Returns nullptr when none matches and required is false; throws KOR::Exception
		("[AbstractModuleBE::findInitialCond]") when none matches and required is true.
	*/
	static const VALLORN::InitialCond * findInitialCond(const ElementData & elem, const std::set<int> & types,
														bool required);
	/*! Same for a single condition type. */
	static const VALLORN::InitialCond * findInitialCond(const ElementData & elem, int type, bool required);

	/*! Runs the initial-condition steps of a combined module; a KOR::Exception of them is rethrown
		on top of "Error computing initial conditions in element #%1." with funcId.
	*/
	template <typename Steps>
	static void initialConditionsNamingElement(unsigned int element, const char * funcId, Steps steps) {
		static const char * const INITIAL_CONDITIONS_FAILED = "Error computing initial conditions in element #%1.";
		try {
			steps();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(INITIAL_CONDITIONS_FAILED).arg(element), funcId);
		}
	}
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_AbstractModuleBEH

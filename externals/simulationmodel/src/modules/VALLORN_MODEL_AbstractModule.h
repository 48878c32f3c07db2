/*	Bases of all computation modules.

	A computation module computes one part of the physics: a balance-equation
	module (AbstractModuleBE) turns unknowns into element states and summed
	fluxes and sources into time derivatives; internal flux modules
	(AbstractModuleFlux) compute flux densities across the sides between two
	elements, boundary flux modules (AbstractModuleBCFlux) those across the sides
	on an interface; source modules (AbstractModuleSource) compute volume sources.

	Modules keep nothing but quantity slots (indices into the model's value
	vectors, resolved once by name) and their own prepared data; they reach the
	model through ModuleModelInterface::current(). The evaluation operations
	run in the model's OpenMP loops: a call for element (or side) k writes only
	the values of k and never changes the module's members.
*/
#ifndef VALLORN_MODEL_AbstractModuleH
#define VALLORN_MODEL_AbstractModuleH

#include <cstddef>
#include <string>

#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_QuantityDescription.h"
#include "VALLORN_MODEL_ModuleModelInterface.h"

namespace VALLORN_MODEL {

/*! The current model of the modules (ModuleModelInterface::current()). */
inline ModuleModelInterface * moduleModel() { return ModuleModelInterface::current(); }

/*! Base of every computation module (see file comment). */
class AbstractModule {
public:
	virtual ~AbstractModule() {}

	/*! Registry identifier of the class ("BEHeat", "FluxHeatConduction", ...). */
	virtual const char * identifier() const = 0;
	/*! Description for the set-up log; the base returns identifier(). */
	virtual const char * description() const { return identifier(); }
	/*! Checks the project data the module needs; called once after creation. Throws KOR::Exception. */
	virtual void checkParameters() {}
	/*! Prepares one element (BE and source modules) or one side (flux modules) before the first
		evaluation. May throw KOR::Exception.
	*/
	virtual void prepareCalculations(unsigned int /*index*/) {}
	/*! Evaluation order of flux and source modules, ascending; the base gives 1.0. */
	virtual double evaluationPriority() const { return 1.0; }
	/*! Inserts one record for every quantity the module computes and stores. */
	virtual void quantityDescriptions(QuantityDescriptionSet & descriptions) const = 0;
	/*! Resolves the slots of every quantity the module reads or writes. Throws KOR::Exception. */
	virtual void resolveQuantityIndices() = 0;
	/*! Called once per right-hand-side evaluation on flux and source modules, master thread only. */
	virtual void prepareEvaluation() {}
	/*! Whether the module needs postStepUpdate() after the step completed at t; base false. */
	virtual bool needsPostStepUpdate(double /*t*/) { return false; }
	/*! Work after a completed step; base nothing. */
	virtual void postStepUpdate(double /*t*/) {}
	/*! Fills the output-only quantities of one element or side; base nothing. The balance-
		equation module's is called for different elements by several threads at once (as
		its state updates are): it writes the element's own states only.
	*/
	virtual void updateOutputQuantities(unsigned int /*index*/) {}

	/*! Number of 8-byte words of the module's own state that the solution vector does not hold
		(a controller's switch state), stored in the restart file; base 0. Constant after set-up.
	*/
	virtual std::size_t stateWordCount() const { return 0; }
	/*! Writes stateWordCount() words of own state to words; base nothing. */
	virtual void writeState(double * /*words*/) const {}
	/*! Reads stateWordCount() words written by writeState() of a module of the same set-up; base nothing. */
	virtual void readState(const double * /*words*/) {}

	/*! Slot of the quantity (type as KOR::Quantity::type_t, ID name) in the current model.
		Throws as ModuleModelInterface::resolveQuantityIndex.
	*/
	static unsigned int quantityIndex(int type, const std::string & name);
};


/*! Base of the internal flux modules. */
class AbstractModuleFlux : public AbstractModule {
public:
	/*! An internal flux module. */
	AbstractModuleFlux() : m_boundaryFlux(false) {}
	/*! Computes the module's fluxes of one side and writes them into the side's value vector. */
	virtual void updateFlux(unsigned int side) = 0;
	/*! Computes the module's fluxes of count internal sides without contact condition, as
		updateFlux() would side by side. The flux loop calls it with the sides of one block
		when every internal flux module of the model reads only the states of a side's own
		elements and the fluxes of lower priority on the same side, so that a module may
		handle the whole block before the next module starts. The base calls updateFlux()
		for each side; modules override it with one loop over the prepared records.
	*/
	virtual void updatePlainFluxes(const PlainSide * sides, unsigned int count) {
		for (unsigned int i = 0; i < count; ++i)
			updateFlux(sides[i].side);
	}
	/*! False for internal flux modules, true for boundary flux modules (those derived from
		AbstractModuleBCFlux). Fixed at construction: the model asks it for every side of
		every evaluation, so it is a plain member read rather than a virtual call.
	*/
	bool isBoundaryFlux() const { return m_boundaryFlux; }

protected:
	/*! For AbstractModuleBCFlux. */
	explicit AbstractModuleFlux(bool boundaryFlux) : m_boundaryFlux(boundaryFlux) {}

private:
	const bool	m_boundaryFlux;
};


/*! Base of the boundary flux modules. */
class AbstractModuleBCFlux : public AbstractModuleFlux {
public:
	/*! A boundary flux module. */
	AbstractModuleBCFlux() : AbstractModuleFlux(true) {}
	/*! Per-interface state of the module (a new object owned by the caller), or nullptr (base). */
	virtual VALLORN::Interface::ModelData * createModelData(VALLORN::Interface & /*iface*/) { return nullptr; }
};


/*! Base of the source modules. */
class AbstractModuleSource : public AbstractModule {
public:
	/*! Computes the module's sources of one element into its source vector; base nothing. */
	virtual void updateSources(unsigned int /*element*/) {}
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_AbstractModuleH

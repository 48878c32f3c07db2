/*	Model extension for the alternating-direction integrator and its solvers.

	The model evaluates derivatives restricted to the fluxes of one grid
	direction and lists its elements line by line along each direction, so that
	an iteration matrix restricted to one direction is block-tridiagonal in that
	line order. Unknowns are numbered element by element: equation q of element
	e has index q + equationsPerElement() e.
*/
#ifndef TIVANO_ModelInterfaceADIH
#define TIVANO_ModelInterfaceADIH

#include "TIVANO_ModelInterface.h"

namespace TIVANO {

/*! ODE model with direction-restricted derivatives. */
class ModelInterfaceADI : public ModelInterface {
public:
	/*! Flux directions of setDirection(). */
	enum Direction {
		ADI_X	= 0,	///< Fluxes of the first grid direction only.
		ADI_Y	= 1,	///< Fluxes of the second grid direction only.
		ADI_ALL	= 3		///< All fluxes.
	};

	/*! Selects the flux direction of all later ydot() evaluations (see Direction). */
	virtual void setDirection(int direction) = 0;
	/*! The direction last set; ADI_ALL after construction. */
	virtual int direction() const = 0;
	/*! elementCount() element indexes, line by line along direction 0 (consecutive
		entries of one grid line are neighbours in that direction). Built on first use.
	*/
	virtual const unsigned int * elementOrderX() = 0;
	/*! The same for direction 1. */
	virtual const unsigned int * elementOrderY() = 0;
	/*! The same for a third direction; no solver component uses it. Default: nullptr. */
	virtual const unsigned int * elementOrderZ();
	/*! Number of elements. */
	virtual unsigned int elementCount() const = 0;
	/*! Number of unknowns per element; unknownCount() = elementCount() equationsPerElement(). */
	virtual unsigned int equationsPerElement() const = 0;
};

} // namespace TIVANO

#endif // TIVANO_ModelInterfaceADIH

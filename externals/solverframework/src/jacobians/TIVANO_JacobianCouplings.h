/*	Couplings of a model that run through a few quantities shared by many rows.

	A pipe's heat flow follows from the mean temperature of all elements around it, and every
	pipe down its chain reads it again through the return temperature: each column of such an
	element has entries in every row around the pipes, so that the coloured difference quotients
	would need one model evaluation for each of these columns. The model knows the structure:
	while it holds the shared quantities at their values, the derivatives are those of the grid
	stencil alone and the stencil colours generate them; the entries through the shared
	quantities follow from one evaluation per quantity (its derivative into all rows) and from
	the derivatives of the quantity itself by its columns, which the model reads from the
	perturbed evaluations of the stencil groups.
*/
#ifndef TIVANO_JacobianCouplingsH
#define TIVANO_JacobianCouplingsH

#include <vector>

namespace KORMK {
	class SparseMatrix;
}

namespace TIVANO {

/*! The model's part of a Jacobian whose couplings beyond the colouring pattern run through shared
	quantities. The Jacobian calls, in one set-up: hold(), then groupEvaluated() after the model
	evaluation of every perturbed group, then addEntries(), and release() in any case at the end.
*/
class JacobianCouplings {
public:
	virtual ~JacobianCouplings();

	/*! Holds the shared quantities at their values at the states y, so that the following
		evaluations see only the couplings of the colouring pattern.
		\return Model evaluations spent.
	*/
	virtual unsigned int hold(const double * y) = 0;
	/*! Called after the evaluation of a perturbed group of columns; incr holds the increment of
		every column (0 for those not perturbed).
	*/
	virtual void groupEvaluated(const std::vector<unsigned int> & columns, const double * incr) = 0;
	/*! Adds the entries through the shared quantities to the Jacobian J (whose other entries hold
		the derivatives with the quantities held) at the states y.
		\return Model evaluations spent.
	*/
	virtual unsigned int addEntries(const double * y, KORMK::SparseMatrix & J) = 0;
	/*! Lets the shared quantities follow the states again. */
	virtual void release() = 0;
};

} // namespace TIVANO

#endif // TIVANO_JacobianCouplingsH

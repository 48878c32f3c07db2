/*	Glue of our own SUNDIALS linear solvers (the band LU and block-tridiagonal
	solvers and the integrator's timing wrapper).

	Each of them keeps its data in a C++ object that the SUNLinearSolver owns as
	its content. Creating the solver, filling its operations table and freeing
	the content are the same for all of them and live here; the direct solvers
	also share their type, id, initialisation and last flag. The operations are
	plain functions (templates instantiated per content type), so CVODE calls
	them through its table as before, without any further indirection.
*/
#ifndef TIVANO_SUNLinSolCustomH
#define TIVANO_SUNLinSolCustomH

#include <memory>

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>

namespace TIVANO {

/*! The operations of a custom linear solver, except free (given by newCustomLinearSolver()). */
struct SUNLinSolCustomOps {
	SUNLinearSolver_Type	(*gettype)(SUNLinearSolver);
	SUNLinearSolver_ID		(*getid)(SUNLinearSolver);
	int						(*initialize)(SUNLinearSolver);
	int						(*setup)(SUNLinearSolver, SUNMatrix);
	int						(*solve)(SUNLinearSolver, SUNMatrix, N_Vector, N_Vector, realtype);
	sunindextype			(*lastflag)(SUNLinearSolver);
	int						(*space)(SUNLinearSolver, long int *, long int *);
};

/*! The content of S, a solver made by newCustomLinearSolver() with a Content. */
template <class Content>
inline Content & customLinSolContent(SUNLinearSolver S) {
	return *static_cast<Content*>(S->content);
}

/*! The free operation of a solver with a Content: deletes the content, then the solver. */
template <class Content>
int freeCustomLinearSolver(SUNLinearSolver S) {
	if (S == nullptr)
		return SUNLS_SUCCESS;
	delete static_cast<Content*>(S->content);
	S->content = nullptr;
	SUNLinSolFreeEmpty(S);
	return SUNLS_SUCCESS;
}

/*! New linear solver that takes over content, with the operations ops and
	freeCustomLinearSolver<Content>() as free.
	\return nullptr (nothing leaked) when content is empty or out of memory.
*/
template <class Content>
SUNLinearSolver newCustomLinearSolver(SUNContext ctx, std::unique_ptr<Content> content,
									  const SUNLinSolCustomOps & ops)
{
	if (!content)
		return nullptr;
	SUNLinearSolver S = SUNLinSolNewEmpty(ctx);
	if (S == nullptr)
		return nullptr;
	S->content = content.release();
	S->ops->gettype		= ops.gettype;
	S->ops->getid		= ops.getid;
	S->ops->initialize	= ops.initialize;
	S->ops->setup		= ops.setup;
	S->ops->solve		= ops.solve;
	S->ops->lastflag	= ops.lastflag;
	S->ops->space		= ops.space;
	S->ops->free		= freeCustomLinearSolver<Content>;
	return S;
}

/*! Records code as the last flag of a direct solver's content c and returns it. */
template <class Content>
inline int directLinSolResult(Content & c, int code) {
	c.m_lastFlag = code;
	return code;
}

/*! Records the result of a factorisation, 0 or the 1-based failing row or column,
	as the last flag of c. \return SUNLS_SUCCESS, or SUNLS_LUFACT_FAIL (recoverable).
*/
template <class Content>
inline int directLinSolFactorResult(Content & c, sunindextype failure) {
	c.m_lastFlag = failure;
	return (failure == 0) ? SUNLS_SUCCESS : SUNLS_LUFACT_FAIL;
}

namespace DirectLinSol {

inline SUNLinearSolver_Type getType(SUNLinearSolver /*S*/) {
	return SUNLINEARSOLVER_DIRECT;
}

inline SUNLinearSolver_ID getID(SUNLinearSolver /*S*/) {
	return SUNLINEARSOLVER_CUSTOM;
}

template <class Content>
int initialize(SUNLinearSolver S) {
	customLinSolContent<Content>(S).m_lastFlag = 0;
	return SUNLS_SUCCESS;
}

template <class Content>
sunindextype lastFlag(SUNLinearSolver S) {
	return customLinSolContent<Content>(S).m_lastFlag;
}

} // namespace DirectLinSol

/*! The operations of a custom direct solver whose Content has a member
	sunindextype m_lastFlag: type SUNLINEARSOLVER_DIRECT, id SUNLINEARSOLVER_CUSTOM,
	initialisation clears the flag, the last flag reads it; set-up, solve and
	space are the solver's own.
*/
template <class Content>
SUNLinSolCustomOps directLinSolOps(int (*setup)(SUNLinearSolver, SUNMatrix),
								   int (*solve)(SUNLinearSolver, SUNMatrix, N_Vector, N_Vector, realtype),
								   int (*space)(SUNLinearSolver, long int *, long int *))
{
	return SUNLinSolCustomOps{ DirectLinSol::getType, DirectLinSol::getID, DirectLinSol::initialize<Content>,
							   setup, solve, DirectLinSol::lastFlag<Content>, space };
}

} // namespace TIVANO

#endif // TIVANO_SUNLinSolCustomH

/*	Move-only owners of SUNDIALS objects.

	The CVODE integrator and its linear solver modules create contexts,
	vectors, matrices, linear and nonlinear solvers and the CVODE memory. Each
	lives in one of these holders, so that an exception thrown half-way through
	a set-up releases everything created so far, and nothing is freed twice.

	Release order matters for CVODE: the memory must go before the solver
	objects and vectors attached to it, and the context last. Owners declare
	their holders in the reverse of that order (members are destroyed bottom up).
*/
#ifndef TIVANO_SundialsHandlesH
#define TIVANO_SundialsHandlesH

#include <utility>

#include <cvode/cvode.h>
#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nonlinearsolver.h>
#include <sundials/sundials_nvector.h>

namespace TIVANO {

/*! Generic move-only owner of a SUNDIALS pointer handle.
	\tparam HandleT The handle type (a pointer).
	\tparam Deleter Function object releasing a non-null handle.
*/
template <typename HandleT, typename Deleter>
class SundialsHandle {
public:
	/*! Empty holder. */
	SundialsHandle() = default;
	/*! Takes ownership of h (may be null). */
	explicit SundialsHandle(HandleT h) : m_h(h) {}
	/*! Releases the handle. */
	~SundialsHandle() { reset(); }

	SundialsHandle(const SundialsHandle &) = delete;
	SundialsHandle & operator=(const SundialsHandle &) = delete;
	/*! Takes over the other's handle; the other becomes empty. */
	SundialsHandle(SundialsHandle && other) noexcept : m_h(other.m_h) { other.m_h = nullptr; }
	/*! Releases the own handle, then takes over the other's. */
	SundialsHandle & operator=(SundialsHandle && other) noexcept {
		if (this != &other) {
			reset();
			m_h = other.m_h;
			other.m_h = nullptr;
		}
		return *this;
	}

	/*! The handle (not released), may be null. */
	HandleT get() const { return m_h; }
	/*! True when a handle is held. */
	explicit operator bool() const { return m_h != nullptr; }
	/*! Gives up ownership and returns the handle. */
	HandleT release() { HandleT h = m_h; m_h = nullptr; return h; }
	/*! Releases the held handle and takes h (may be null). */
	void reset(HandleT h = nullptr) {
		if (m_h != nullptr)
			Deleter()(m_h);
		m_h = h;
	}

private:
	HandleT m_h = nullptr;
};

/*! Frees a SUNDIALS context. */
struct SUNContextDeleter {
	void operator()(SUNContext ctx) const { SUNContext_Free(&ctx); }
};
/*! Destroys an N_Vector. */
struct NVectorDeleter {
	void operator()(N_Vector v) const { N_VDestroy(v); }
};
/*! Destroys a SUNMatrix. */
struct SUNMatrixDeleter {
	void operator()(SUNMatrix A) const { SUNMatDestroy(A); }
};
/*! Frees a SUNLinearSolver. */
struct SUNLinearSolverDeleter {
	void operator()(SUNLinearSolver LS) const { SUNLinSolFree(LS); }
};
/*! Frees a SUNNonlinearSolver. */
struct SUNNonlinearSolverDeleter {
	void operator()(SUNNonlinearSolver NLS) const { SUNNonlinSolFree(NLS); }
};
/*! Frees a CVODE memory block. */
struct CVodeMemDeleter {
	void operator()(void * mem) const { CVodeFree(&mem); }
};

/*! Owner of a SUNContext. */
typedef SundialsHandle<SUNContext, SUNContextDeleter>					SUNContextHolder;
/*! Owner of an N_Vector. */
typedef SundialsHandle<N_Vector, NVectorDeleter>						NVectorHolder;
/*! Owner of a SUNMatrix. */
typedef SundialsHandle<SUNMatrix, SUNMatrixDeleter>						SUNMatrixHolder;
/*! Owner of a SUNLinearSolver. */
typedef SundialsHandle<SUNLinearSolver, SUNLinearSolverDeleter>			SUNLinearSolverHolder;
/*! Owner of a SUNNonlinearSolver. */
typedef SundialsHandle<SUNNonlinearSolver, SUNNonlinearSolverDeleter>	SUNNonlinearSolverHolder;
/*! Owner of a CVODE memory block. */
typedef SundialsHandle<void*, CVodeMemDeleter>							CVodeMemHolder;

} // namespace TIVANO

#endif // TIVANO_SundialsHandlesH

/*	Internals of the CVODE integrator (private header).

	CVodeData is the record that CVODE receives as user data: every callback
	(right-hand side, error weights, error handler, preconditioner,
	Jacobian-times-vector, the difference-quotient Jacobians, the timing
	wrappers of the nonlinear and linear solvers) reaches the model, the solver
	components and the SUNDIALS objects through it. Only the integrator's own
	implementation files include this header; the linear solvers and
	preconditioners use the public interface of IntegratorSundialsCVODE.
*/
#ifndef TIVANO_CVodeDataH
#define TIVANO_CVodeDataH

#include <vector>

#include "TIVANO_SundialsHandles.h"

namespace TIVANO {

class ModelInterface;
class PrecondInterface;
class JacobianInterface;
class JacobianSparseCSR;
class LESInterface;
class IntegratorSundialsCVODE;

/*! Counters of CVODE and of its linear solver interface. */
struct CVodeCounters {
	long	m_steps			= 0;	///< Accepted steps.
	long	m_rhsEvals		= 0;	///< Right-hand-side evaluations of the step and the Newton iteration.
	long	m_linSetups		= 0;	///< Linear solver set-ups.
	long	m_nonlinIters	= 0;	///< Nonlinear (Newton) iterations.
	long	m_nonlinFails	= 0;	///< Nonlinear convergence failures.
	long	m_errTestFails	= 0;	///< Error test failures.
	long	m_jacEvals		= 0;	///< Jacobian evaluations of the direct linear solver interface.
	long	m_linIters		= 0;	///< Linear (Krylov) iterations.
	long	m_linConvFails	= 0;	///< Linear convergence failures.
	long	m_precEvals		= 0;	///< Preconditioner set-ups.
	long	m_precSolves	= 0;	///< Preconditioner solves.
	long	m_jtimesEvals	= 0;	///< Jacobian-times-vector products.

	/*! Number of counters, for the saved state. */
	static const unsigned int COUNT = 12;
	/*! Counter i (0 ... COUNT-1) in declaration order. */
	long & operator[](unsigned int i) { return (&m_steps)[i]; }
	long operator[](unsigned int i) const { return (&m_steps)[i]; }
};

/*! The kinds of linear solver modules that can be attached. */
enum CVodeLinearSolverKind {
	CVLS_KIND_NONE,			///< Nothing attached yet.
	CVLS_KIND_DENSE,		///< Dense matrix, dense LU.
	CVLS_KIND_BAND,			///< Band matrix, band LU.
	CVLS_KIND_BTRIDIAG,		///< Block-tridiagonal matrix and factorisation.
	CVLS_KIND_KLU,			///< Sparse matrix, KLU.
	CVLS_KIND_SPGMR,		///< Matrix-free GMRES.
	CVLS_KIND_SPBCGS		///< Matrix-free BiCGStab.
};

/*! User data record of one CVODE integrator instance.

	Member order matters: holders are released bottom up, so the CVODE memory
	(last) goes first, then the solvers, matrices and vectors it used, and the
	SUNDIALS context (first) last.
*/
struct CVodeData {
	/*! The model (not owned). */
	ModelInterface *			m_model = nullptr;
	/*! The preconditioner (not owned), may be nullptr. */
	PrecondInterface *			m_precond = nullptr;
	/*! The Jacobian (not owned), may be nullptr. */
	JacobianInterface *			m_jacobian = nullptr;
	/*! The integrator owning this record. */
	IntegratorSundialsCVODE *	m_integrator = nullptr;
	/*! Number of unknowns. */
	unsigned int				m_n = 0;

	/*! The SUNDIALS context of this instance only. */
	SUNContextHolder			m_ctx;
	/*! Solution at t (CVODE writes it in every step). */
	NVectorHolder				m_y;
	/*! Result of y_out() at other times than t. */
	NVectorHolder				m_yInterp;
	/*! Per-unknown absolute tolerances (only with absTolVec). */
	NVectorHolder				m_absTol;
	/*! Relative tolerance of CVTolerancesEwtFn_f(). */
	double						m_ewtRelTol = 0;
	/*! Absolute tolerance of CVTolerancesEwtFn_f() when m_absTol is empty. */
	double						m_ewtAbsTol = 0;
	/*! Copy of CVODE's error weights for the difference quotients. */
	NVectorHolder				m_ewt;

	/*! Matrix of a matrix-based linear solver module. */
	SUNMatrixHolder				m_A;
	/*! The library's linear solver inside the timing wrapper (or a Krylov solver). */
	SUNLinearSolverHolder		m_innerLS;
	/*! The linear solver given to CVODE. */
	SUNLinearSolverHolder		m_LS;
	/*! CVODE's Newton solver inside the timing wrapper. */
	SUNNonlinearSolverHolder	m_innerNLS;
	/*! The nonlinear solver given to CVODE. */
	SUNNonlinearSolverHolder	m_NLS;
	/*! The CVODE memory; released first. */
	CVodeMemHolder				m_mem;

	/*! Current time [s]. */
	double						m_t = 0;
	/*! Initial step before the first step, then the last step taken [s]. */
	double						m_dt = 0;

	/*! Kind of the attached linear solver module. */
	CVodeLinearSolverKind		m_lsKind = CVLS_KIND_NONE;
	/*! Band module: unknowns per grid element, when the band is made of whole elements
		(see attachCVodeBand()); 1 otherwise.
	*/
	unsigned int				m_bandBlockSize = 1;
	/*! The sparse direct solver (not owned), counts the evaluations of the sparse Jacobian function. */
	LESInterface *				m_kluSolver = nullptr;
	/*! The CSR Jacobian of the sparse direct module (not owned). */
	JacobianSparseCSR *			m_kluJacobian = nullptr;
	/*! Index pointers of the sparse module's matrix (row pointers for compressed
		rows, column pointers for compressed columns), n + 1 entries.
	*/
	std::vector<sunindextype>	m_kluPointers;
	/*! Index values of the sparse module's matrix (columns or rows), nnz entries. */
	std::vector<sunindextype>	m_kluIndices;
	/*! Compressed columns only: position in the module's value array of each entry
		of the CSR Jacobian; empty for compressed rows (same order).
	*/
	std::vector<sunindextype>	m_kluValuePosition;

	/*! Model evaluations of the difference-quotient Jacobians (never reset by CVODE). */
	long						m_jacRhsEvals = 0;
	/*! Model evaluations of the difference-quotient Jacobian-times-vector products. */
	long						m_jtimesRhsEvals = 0;

	/*! Counter totals accumulated before the last re-initialisation. */
	CVodeCounters				m_counterBase;
	/*! True after a re-initialisation until the next CVode() call: CVODE resets its
		linear solver counters only when it starts again, so its readings are stale.
	*/
	bool						m_countersStale = false;
	/*! Counter totals after the last step: read through counters(), which takes them from
		CVODE only when steps were taken since (a dozen library queries per step cost more
		than the reports that read them, a few times per simulated hour).
	*/
	mutable CVodeCounters		m_counters;
	/*! True when CVODE has taken steps since m_counters was read. */
	mutable bool				m_countersBehind = false;
	/*! Order of the last step. */
	int							m_lastOrder = 0;
	/*! Size of the last step [s]. */
	double						m_lastStep = 0;

	/*! CVODE's linear solver set-up function, called by the timing wrapper. */
	SUNNonlinSolLSetupFn		m_lsetup = nullptr;
	/*! CVODE's linear solve function, called by the timing wrapper. */
	SUNNonlinSolLSolveFn		m_lsolve = nullptr;

	/*! Work vectors of n values for difference quotients. */
	std::vector<double>			m_yWork;
	std::vector<double>			m_fWork;

	/*! Current counter totals: the base plus CVODE's readings since the last
		(re-)initialisation.
	*/
	CVodeCounters currentCounters() const;

	/*! The counter totals after the last step (m_counters, read from CVODE first when behind). */
	const CVodeCounters & counters() const {
		if (m_countersBehind) {
			m_counters = currentCounters();
			m_countersBehind = false;
		}
		return m_counters;
	}
};

} // namespace TIVANO

#endif // TIVANO_CVodeDataH

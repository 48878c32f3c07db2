/*	The linear solver modules of the CVODE integrator.

	A linear equation solver of the framework (LESDense, LESBand, LESBTridiag,
	LESKLU, LESGMRES, LESBiCGStab) serves the CVODE integrator by attaching one
	of these modules in its init(); CVODE then sets up and solves on its own.
	Every matrix-based module comes with our own Jacobian function, so that its
	model evaluations are counted (IntegratorSundialsCVODE::numJacRhsEvals())
	and timed by us:
	- dense: difference quotients column by column;
	- band: difference quotients with columns grouped by the band width;
	- block-tridiagonal: difference quotients in three groups of elements per
	  equation (3 m model evaluations whatever the number of elements);
	- sparse (KLU): the model's CSR Jacobian is generated and copied.
	The increments of the dense, band and block-tridiagonal quotients are those
	of CVODE: max(sqrt(eps) |y_j|, minInc / w_j) with the error weights w and
	minInc = 1000 |h| eps n ||f||_WRMS (1 when ||f|| is 0).
	The Krylov modules (GMRES, BiCGStab) are matrix-free.

	The attach functions return the codes of CVODE's linear solver interface:
	0 success, -1 no CVODE memory, -3 illegal input, -4 out of memory (other
	negative codes of CVodeSetLinearSolver are passed on). Attaching a second
	module replaces the first one, whose objects are released.
	This header has no SUNDIALS types; it can be included by any solver.
*/
#ifndef TIVANO_CVodeLinearSolversH
#define TIVANO_CVodeLinearSolversH

namespace TIVANO {

class IntegratorSundialsCVODE;
class JacobianSparseCSR;
class LESInterface;
class LESInterfaceIterative;

/*! Result codes of the attach functions. */
enum CVodeAttachResult {
	CVODE_ATTACH_SUCCESS	= 0,	///< Module attached.
	CVODE_ATTACH_MEM_NULL	= -1,	///< No integrator or integrator not initialised.
	CVODE_ATTACH_ILL_INPUT	= -3,	///< Illegal input.
	CVODE_ATTACH_MEM_FAIL	= -4	///< A memory request failed.
};

/*! Storage kinds of the sparse module. */
enum CVodeSparseStorage {
	CVODE_SPARSE_CSC		= 0,	///< Compressed columns.
	CVODE_SPARSE_CSR		= 1		///< Compressed rows: the Jacobian's rows go in unchanged.
};

/*! Attaches the dense module for n unknowns (n must be the model's unknown count). */
int attachCVodeDense(IntegratorSundialsCVODE * integrator, unsigned int n);

/*! Attaches the band module with upper bandwidth mu and lower bandwidth ml
	(both at most n - 1, else -3).
	blockSize > 1 tells that the unknowns are those of a chain of elements with
	blockSize unknowns each, the unknowns of an element coupling only with those
	of the elements at most h away, and mu = ml = (h + 1) blockSize - 1: the
	difference quotients then group the columns of elements 2 h + 1 apart
	((2 h + 1) blockSize model evaluations instead of mu + ml + 1). Bandwidths
	or a count of unknowns that do not fit the blocks fall back to the plain
	band grouping.
*/
int attachCVodeBand(IntegratorSundialsCVODE * integrator, unsigned int n, unsigned int mu, unsigned int ml,
					unsigned int blockSize = 1);

/*! Attaches the block-tridiagonal module with blockCount blocks of size blockSize.
	A block count or block size below 1, or blocks that do not cover the model's
	unknowns exactly, give -3. Errors pass CVODE's error handler with module
	"CVBTRIDIAG" and function "CVBTridiag".
*/
int attachCVodeBTridiag(IntegratorSundialsCVODE * integrator, int blockCount, int blockSize);

/*! Attaches the sparse direct module (KLU) fed by the CSR Jacobian.
	\param solver The linear equation solver (not owned); its nRHSEvals counts the
		model evaluations of the sparse Jacobian function.
	\param jacobian The Jacobian (not owned); every row of its pattern must hold the
		diagonal (else -3), since CVODE would otherwise change the pattern KLU analysed.
	\param storage CVODE_SPARSE_CSR or CVODE_SPARSE_CSC; any other value gives -3.
*/
int attachCVodeKLU(IntegratorSundialsCVODE * integrator, LESInterface * solver, JacobianSparseCSR * jacobian,
				   int storage);

/*! Attaches the GMRES module (modified Gram-Schmidt, no restarts).
	\param precType Preconditioning side: 0 none, 1 left, 2 right, 3 both (else -3).
	\param maxKrylovDim Maximum Krylov subspace dimension (0: CVODE's default).
*/
int attachCVodeSPGMR(IntegratorSundialsCVODE * integrator, int precType, int maxKrylovDim);

/*! Attaches the BiCGStab module; arguments as for attachCVodeSPGMR(). */
int attachCVodeSPBCGS(IntegratorSundialsCVODE * integrator, int precType, int maxKrylovDim);

/*! Sets the linear convergence coefficient of a Krylov module (CVodeSetEpsLin).
	\return 0, or CVODE's code.
*/
int setCVodeEpsLin(IntegratorSundialsCVODE * integrator, double epsLin);

/*! Attaches the Krylov module of an iterative linear equation solver (its init()
	with the CVODE integrator): preconditioning side from the solver's preconditioner
	(1 left, 2 right, 3 both; side 0 throws "Error initialising preconditioner for
	<solverName> linear equation solver: Preconditioner attribute 'Left', 'Right' or
	'Both is enforced."), left without preconditioner but with a Jacobian (so that
	CVODE calls the integrator's preconditioner callbacks, which set up the Jacobian),
	none otherwise; then GMRES (gmres true) or BiCGStab with the solver's
	maxKrylovDim (failures through checkCVodeAttach()), and the solver's
	linIterConvCoeff as CVODE's linear convergence coefficient when it is not 0.
	\param solverName "LESGMRES" or "LESBiCGStab".
*/
void attachCVodeKrylov(IntegratorSundialsCVODE * integrator, LESInterfaceIterative & solver, bool gmres,
					   const char * solverName, const char * funcId);

/*! Reports a failed attach: for a result other than 0 an error message (verbosity -1)
	"<module> memory initialization error (problem too large?)" for -4,
	"<module> init error (wrong input?)" for -3, "<module> init error" otherwise,
	then throws KOR::Exception "Error initializing linear equation solver." with funcId.
	\param moduleName "CVDense", "CVBand", "CVBTridiag", "CVKLU", "CVSpgmr" or "CVSpbcg".
*/
void checkCVodeAttach(int result, const char * moduleName, const char * funcId);

} // namespace TIVANO

#endif // TIVANO_CVodeLinearSolversH

/*	Linear solver modules of the CVODE integrator and their Jacobian functions. */
#include "TIVANO_CVodeLinearSolvers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunlinsol/sunlinsol_spbcgs.h>
#include <sunlinsol/sunlinsol_spgmr.h>
#include <sunmatrix/sunmatrix_band.h>
#include <sunmatrix/sunmatrix_dense.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KORMK_BlockTridiagMatrix.h>

#include "TIVANO_CVodeCallbacks.h"
#include "TIVANO_CVodeData.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_JacobianSparseCSR.h"
#include "TIVANO_LESInterface.h"
#include "TIVANO_LESInterfaceIterative.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SUNBandLU.h"
#include "TIVANO_SUNBTridiag.h"
#include "TIVANO_SundialsUtils.h"

namespace TIVANO {

// checkCVodeAttach() picks among the first three texts by result code: memory failure, illegal
// input, and the plain "init error" for anything else. %1 is the module name given by the caller,
// so "CVSpgmr" with illegal input reads "CVSpgmr init error (wrong input?)".
static const char * const MSG_MEMORY_ERROR		= "%1 memory initialization error (problem too large?)";
static const char * const MSG_INPUT_ERROR		= "%1 init error (wrong input?)";
static const char * const MSG_INIT_ERROR		= "%1 init error";
static const char * const MSG_LES_INIT_ERROR	= "Error initializing linear equation solver.";
static const char * const MSG_ATTACH_CODE		= "Attaching %1 to CVODE returned %2.";

static const char * const MSG_PRECOND_SIDE		=
		"Error initialising preconditioner for %1 linear equation solver: Preconditioner attribute 'Left', 'Right' or 'Both is enforced.";
static const char * const MSG_EPS_LIN			= "Setting EpsLin (eplifac,linIterConvCoeff) to %1.\n";
static const char * const MSG_SETUP_FREQUENCY	= "Preconditioner set up anew after at most %1 steps.\n";
static const char * const MSG_SETUP_FREQUENCY_FAILED	= "CVODE call CVodeSetLSetupFrequency failed with %1.";
static const char * const MSG_EPS_LIN_FAILED	= "CVODE call CVodeSetEpsLin failed with %1.";

// The block-tridiagonal module reports its own failures through CVErrHandlerFn_f(), which takes a
// module and a function name; the other attach functions only return a code.
static const char * const BTRIDIAG_MODULE		= "CVBTRIDIAG";
static const char * const BTRIDIAG_FUNCTION		= "CVBTridiag";
static const char * const MSG_BTRIDIAG_MEM_NULL	= "Integrator memory is NULL.";
static const char * const MSG_BTRIDIAG_SIZES	=
		"Illegal block count %1 or block size %2: both must be at least 1 and cover the %3 unknowns of the model.";
static const char * const MSG_BTRIDIAG_MEM_FAIL	= "A memory request failed.";

/*! Factor of the smallest difference-quotient increment (as in CVODE). */
static const double MIN_INC_MULT = 1000;
/*! Element groups of the block-tridiagonal quotients: blocks three apart share no block row. */
static const unsigned int BTRIDIAG_GROUPS = 3;


/*! The record of an initialised integrator, or nullptr. */
static CVodeData * recordOf(IntegratorSundialsCVODE * integrator) {
	if (integrator == nullptr)
		return nullptr;
	CVodeData * d = integrator->cvodeData();
	// The record can exist without CVODE memory, and attaching needs that memory, so both cases
	// count as not initialised.
	if (d == nullptr || !d->m_mem)
		return nullptr;
	return d;
}


/*! Hands matrix, library solver and Jacobian function to CVODE; the library
	solver sits inside the factorisation timing wrapper. The record takes over
	the objects once CVODE uses them; the module attached before is released.
*/
static int attachMatrixSolver(CVodeData & d, SUNMatrixHolder A, SUNLinearSolverHolder inner, CVLsJacFn jac,
							  CVodeLinearSolverKind kind)
{
	// The wrapper only refers to inner, so inner has to live at least as long as LS. On the early
	// returns below, the by-value holders release the new objects and the record keeps its
	// previous module.
	SUNLinearSolverHolder LS(createTimedLinearSolver(d, inner.get()));
	if (!LS)
		return CVODE_ATTACH_MEM_FAIL;
	int flag = CVodeSetLinearSolver(d.m_mem.get(), LS.get(), A.get());
	if (flag != CVLS_SUCCESS)
		return flag;
	// The flag is returned only after the record has taken the objects over: CVODE already points
	// to the new solver and matrix, so they must survive even if setting the Jacobian function
	// fails.
	flag = CVodeSetJacFn(d.m_mem.get(), jac);
	// The old wrapper is replaced before the old inner solver it forwards to, so it never refers
	// to a released solver. The matrix follows last.
	d.m_LS = std::move(LS);
	d.m_innerLS = std::move(inner);
	d.m_A = std::move(A);
	d.m_lsKind = kind;
	return flag;
}


/*! Hands a matrix-free Krylov solver to CVODE. */
static int attachKrylovSolver(CVodeData & d, SUNLinearSolverHolder LS, CVodeLinearSolverKind kind) {
	int flag = CVodeSetLinearSolver(d.m_mem.get(), LS.get(), nullptr);
	if (flag != CVLS_SUCCESS)
		return flag;
	// A Krylov solver needs neither a matrix nor an inner solver, so leftovers of a matrix module
	// are dropped, after the wrapper that referred to them.
	d.m_LS = std::move(LS);
	d.m_innerLS.reset();
	d.m_A.reset();
	d.m_lsKind = kind;
	return CVODE_ATTACH_SUCCESS;
}


/*! CVODE's difference-quotient scales: sqrt of the unit roundoff and the smallest
	increment; copies CVODE's error weights into the record.
*/
static void dqScales(CVodeData & d, N_Vector fy, double & srur, double & minInc) {
	void * mem = d.m_mem.get();
	CVodeGetErrWeights(mem, d.m_ewt.get());
	double h = 0;
	CVodeGetCurrentStep(mem, &h);
	// Before the first step CVODE has no step size to report; m_dt then holds the initial step and
	// keeps the increment scale meaningful.
	if (h == 0)
		h = d.m_dt;
	srur = std::sqrt(DBL_EPSILON);
	double fnorm = N_VWrmsNorm(fy, d.m_ewt.get());
	// The product grows with step size, problem size and the weighted norm of the derivatives.
	// With h = 10 s, n = 100 and fnorm = 1 it is 1000 * 10 * 2.22e-16 * 100 = 2.2e-10. Zero
	// derivatives give no scale, hence the fixed 1.0.
	minInc = (fnorm != 0) ? MIN_INC_MULT*std::fabs(h)*DBL_EPSILON*d.m_n*fnorm : 1.0;
	// keeps a zero state with a zero step from giving a zero increment
	if (minInc == 0)
		minInc = srur;
}


/*! What one difference-quotient Jacobian evaluation works with: the state and its
	time derivatives given by CVODE, CVODE's error weights, the record's work vectors
	(yWork holding a copy of the state) and the increment scales. Only views into
	vectors owned by CVODE and the record: nothing is allocated.
*/
struct DQColumns {
	const double *	y;
	const double *	fy;
	const double *	w;
	double *		yWork;
	double *		fWork;
	double			srur;
	double			minInc;

	/*! Increment of the difference quotient for unknown j. */
	double increment(unsigned int j) const {
		// The first term is relative to the value, the second a floor in units of the error
		// weight, which matters for values near zero. For y = 300 the first term is about 1.49e-8
		// * 300 = 4.5e-6. The result depends on y and not on yWork, so it can be computed again
		// after the perturbation and gives the same number.
		return std::max(srur*std::fabs(y[j]), minInc/w[j]);
	}
};


/*! Starts a difference-quotient Jacobian: computes the scales (dqScales()) and copies
	the state into the record's work vector.
*/
static DQColumns beginDQ(CVodeData & d, N_Vector y, N_Vector fy) {
	DQColumns dq;
	dqScales(d, fy, dq.srur, dq.minInc);
	dq.y = N_VGetArrayPointer(y);
	dq.fy = N_VGetArrayPointer(fy);
	dq.w = N_VGetArrayPointer(d.m_ewt.get());
	dq.yWork = d.m_yWork.data();
	dq.fWork = d.m_fWork.data();
	// The Jacobian functions perturb single entries of this copy and put them back after each
	// evaluation, so that yWork equals y whenever a new group of columns starts. CVODE's own
	// vector y is never changed.
	std::copy(dq.y, dq.y + d.m_n, dq.yWork);
	return dq;
}


/*! One model evaluation of a difference-quotient Jacobian (timer 5, counted). */
static int evaluateForJacobian(CVodeData & d, double t, const double * y, double * f) {
	ProfilingTimers::start(ProfilingTimers::TI_RHS_JACOBIAN);
	int result = evaluateModelAt(d, t, y, f);
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_JACOBIAN);
	// Failed evaluations are counted too, since they cost a model call as well.
	++d.m_jacRhsEvals;
	return result;
}


// *** dense ***

static int denseJacobianImpl(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
						 N_Vector, N_Vector, N_Vector)
{
	// One column per model evaluation, n in all: unknown j is shifted by its increment and column
	// j is the change of all derivatives divided by that increment. The derivatives fy at the
	// unshifted state come from CVODE and are not evaluated again.
	CVodeData & d = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_JACOBIAN);
	const DQColumns dq = beginDQ(d, y, fy);
	const unsigned int n = d.m_n;
	int result = 0;
	for (unsigned int j=0; j<n; ++j) {
		double inc = dq.increment(j);
		dq.yWork[j] = dq.y[j] + inc;
		result = evaluateForJacobian(d, t, dq.yWork, dq.fWork);
		// Put back before the result is looked at, so the next column is perturbed alone. A
		// non-zero result ends the loop and goes to CVODE unchanged: 1 lets it recover, -1 stops
		// the integration.
		dq.yWork[j] = dq.y[j];
		if (result != 0)
			break;
		double * col = SUNDenseMatrix_Column(J, j);
		const double incInv = 1.0/inc;
		for (unsigned int i=0; i<n; ++i)
			col[i] = (dq.fWork[i] - dq.fy[i])*incInv;
	}
	ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
	return result;
}


// This is the function CVODE gets. Its three temporary vectors stay unused, because the difference
// quotients work in the record's own vectors.
static int denseJacobian(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
						 N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	return guardedCallback("[CVodeDenseJacobian]",
						   [&]() { return denseJacobianImpl(t, y, fy, J, userData, tmp1, tmp2, tmp3); });
}


int attachCVodeDense(IntegratorSundialsCVODE * integrator, unsigned int n) {
	CVodeData * d = recordOf(integrator);
	if (d == nullptr)
		return CVODE_ATTACH_MEM_NULL;
	// The Jacobian function loops over m_n, not over the matrix size, so the two must agree.
	if (n == 0 || n != d->m_n)
		return CVODE_ATTACH_ILL_INPUT;
	SUNContext ctx = d->m_ctx.get();
	SUNMatrixHolder A(SUNDenseMatrix(n, n, ctx));
	if (!A)
		return CVODE_ATTACH_MEM_FAIL;
	SUNLinearSolverHolder inner(SUNLinSol_Dense(d->m_y.get(), A.get(), ctx));
	if (!inner)
		return CVODE_ATTACH_MEM_FAIL;
	return attachMatrixSolver(*d, std::move(A), std::move(inner), denseJacobian, CVLS_KIND_DENSE);
}


// *** band ***

/*! Element half bandwidth h of a band made of whole elements of blockSize unknowns
	(mu = ml = (h + 1) blockSize - 1, n a multiple of blockSize), or -1.
*/
static int elementHalfBandwidth(unsigned int n, unsigned int mu, unsigned int ml, unsigned int blockSize) {
	// Example: blocks of 3 with mu = ml = 5 give (5 + 1)/3 - 1 = 1, each element coupled to its
	// direct neighbours. With mu = ml = 4 the test 5 % 3 fails and the band is treated as a plain
	// one. Block sizes below 2 gain nothing from grouping by elements and leave before the
	// divisions.
	if (blockSize < 2 || mu != ml || (mu + 1) % blockSize != 0 || n % blockSize != 0)
		return -1;
	return static_cast<int>((mu + 1)/blockSize) - 1;
}


static int bandJacobianImpl(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
						N_Vector, N_Vector, N_Vector)
{
	CVodeData & d = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_JACOBIAN);
	const DQColumns dq = beginDQ(d, y, fy);
	const unsigned int n = d.m_n;
	const unsigned int mu = static_cast<unsigned int>(SUNBandMatrix_UpperBandwidth(J));
	const unsigned int ml = static_cast<unsigned int>(SUNBandMatrix_LowerBandwidth(J));
	// Columns share a model evaluation when no row depends on two of them. In a
	// plain band these are columns mu + ml + 1 apart; in a band of whole elements
	// the columns of the same unknown of elements 2 h + 1 apart, fewer groups.
	const unsigned int b = d.m_bandBlockSize;
	const int h = elementHalfBandwidth(n, mu, ml, b);
	// With 3 unknowns per element and h = 1 the element stride is 3 and the column stride 9,
	// against 5 + 5 + 1 = 11 for the plain band: 9 model evaluations instead of 11.
	const unsigned int elementStride = (h >= 0) ? 2*static_cast<unsigned int>(h) + 1 : 0;
	const unsigned int stride = (h >= 0) ? elementStride*b : mu + ml + 1;
	// If the stride exceeds n, each column forms a group of its own and n evaluations are enough.
	const unsigned int groups = std::min(stride, n);
	int result = 0;
	for (unsigned int g=0; g<groups && result == 0; ++g) {
		// group g: column g and every stride-th column after it
		for (unsigned int j=g; j<n; j+=stride)
			dq.yWork[j] = dq.y[j] + dq.increment(j);
		result = evaluateForJacobian(d, t, dq.yWork, dq.fWork);
		// The loop runs through even after a failed evaluation, because all perturbed entries of
		// the group have to be restored; only the matrix entries are skipped then.
		for (unsigned int j=g; j<n; j+=stride) {
			dq.yWork[j] = dq.y[j];
			if (result != 0)
				continue;
			double inc = dq.increment(j);
			const double incInv = 1.0/inc;
			double * col = SUNBandMatrix_Column(J, j);	// points at the diagonal
			// The band is cut off at the first and last row. The comparison comes before the
			// subtraction because j - mu would wrap around in unsigned arithmetic.
			unsigned int i1 = (j > mu) ? j - mu : 0;
			unsigned int i2 = std::min(j + ml, n - 1);
			if (h >= 0) {
				// rows of the elements h around the column's element; the rest of the
				// band belongs to other columns of the group and stays zero
				const unsigned int e = j/b;
				// Example with b = 3, h = 1 and column 10: e = 3, eFirst = 2, so rows r1 = 6 to r2
				// = 14 belong to the column. The band reaches from row 5 to row 15; row 5 reacts
				// to column 1 and row 15 to column 19 of the same group, so both are set to zero
				// here.
				const unsigned int eFirst = (e > static_cast<unsigned int>(h)) ? e - static_cast<unsigned int>(h) : 0;
				const unsigned int r1 = eFirst*b;
				const unsigned int r2 = std::min((e + static_cast<unsigned int>(h) + 1)*b, n) - 1;
				// The offset from the diagonal is negative above it, hence the signed casts: i - j
				// in unsigned arithmetic would wrap around.
				for (unsigned int i=i1; i<r1; ++i)
					col[static_cast<long>(i) - static_cast<long>(j)] = 0;
				for (unsigned int i=r2+1; i<=i2; ++i)
					col[static_cast<long>(i) - static_cast<long>(j)] = 0;
				i1 = std::max(i1, r1);
				i2 = std::min(i2, r2);
			}
			for (unsigned int i=i1; i<=i2; ++i)
				col[static_cast<long>(i) - static_cast<long>(j)] = (dq.fWork[i] - dq.fy[i])*incInv;
		}
	}
	ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
	return result;
}


static int bandJacobian(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
						 N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	return guardedCallback("[CVodeBandJacobian]",
						   [&]() { return bandJacobianImpl(t, y, fy, J, userData, tmp1, tmp2, tmp3); });
}


// A blockSize that does not fit the band is no error: bandJacobianImpl() then finds no element
// structure and uses the plain column groups.
int attachCVodeBand(IntegratorSundialsCVODE * integrator, unsigned int n, unsigned int mu, unsigned int ml,
					unsigned int blockSize)
{
	CVodeData * d = recordOf(integrator);
	if (d == nullptr)
		return CVODE_ATTACH_MEM_NULL;
	// n is tested for zero first, since n - 1 would otherwise wrap around and let any bandwidth
	// pass.
	if (n == 0 || n != d->m_n || mu > n - 1 || ml > n - 1)
		return CVODE_ATTACH_ILL_INPUT;
	SUNContext ctx = d->m_ctx.get();
	SUNMatrixHolder A(SUNBandMatrix(n, mu, ml, ctx));
	if (!A)
		return CVODE_ATTACH_MEM_FAIL;
	// our compiled matrix kernels and band LU (the saved Jacobian, a clone, gets the kernels too)
	installFastBandMatrixOps(A.get());
	SUNLinearSolverHolder inner(SUNLinSol_BandLU(A.get(), ctx));
	if (!inner)
		return CVODE_ATTACH_MEM_FAIL;
	int result = attachMatrixSolver(*d, std::move(A), std::move(inner), bandJacobian, CVLS_KIND_BAND);
	// Stored only after success, so a failed call leaves the grouping of the previously attached
	// band untouched. A block size of 0 is stored as 1, the value for a plain band.
	if (result == CVODE_ATTACH_SUCCESS)
		d->m_bandBlockSize = std::max(blockSize, 1u);
	return result;
}


// *** block-tridiagonal ***

/*! Column q of a block from rows [rowBegin, rowBegin + m): (f - fy) / inc. */
static inline void fillBlockColumn(double * block, unsigned int m, unsigned int q, unsigned int rowBegin,
								   const double * f, const double * fy, double incInv)
{
	// Blocks are stored by columns, so with m = 3 column q = 2 starts at offset 6.
	double * col = block + q*m;
	for (unsigned int p=0; p<m; ++p)
		col[p] = (f[rowBegin + p] - fy[rowBegin + p])*incInv;
}


static int btridiagJacobianImpl(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
							N_Vector, N_Vector, N_Vector)
{
	CVodeData & d = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_JACOBIAN);
	const DQColumns dq = beginDQ(d, y, fy);
	KORMK::BlockTridiagMatrix & M = SUNBTridiagMatrix_Content(J);
	const unsigned int nb = M.m_n;
	const unsigned int m = M.m_m;
	const double * fWork = dq.fWork;
	const double * fyd = dq.fy;
	int result = 0;
	// Needs 3 m model evaluations whatever the number of blocks: 10 blocks of 4 unknowns take 12
	// evaluations instead of 40. Each pass perturbs unknown q in every third block, starting at
	// block g.
	for (unsigned int g=0; g<BTRIDIAG_GROUPS && result == 0; ++g) {
		for (unsigned int q=0; q<m && result == 0; ++q) {
			for (unsigned int k=g; k<nb; k+=BTRIDIAG_GROUPS) {
				unsigned int c = q + k*m;
				dq.yWork[c] = dq.y[c] + dq.increment(c);
			}
			result = evaluateForJacobian(d, t, dq.yWork, dq.fWork);
			// As in the band version, restoring the state goes on after a failure while the blocks
			// are left alone.
			for (unsigned int k=g; k<nb; k+=BTRIDIAG_GROUPS) {
				unsigned int c = q + k*m;
				dq.yWork[c] = dq.y[c];
				if (result != 0)
					continue;
				const double incInv = 1.0/dq.increment(c);
				// Block column k appears in the block rows k - 1, k and k + 1, there as U, D and
				// L. The index of a block is its row, so the part above the diagonal is U(k - 1)
				// and the part below is L(k + 1).
				if (k > 0)
					fillBlockColumn(M.U(k - 1), m, q, (k - 1)*m, fWork, fyd, incInv);
				// The first row has no block to its left, so L(0) holds its coupling to the third
				// block column instead. Rows 0, 1 and 2 of the block columns lie in different
				// groups, so the quotient stays unmixed.
				if (k == 2)
					fillBlockColumn(M.L(0), m, q, 0, fWork, fyd, incInv);
				fillBlockColumn(M.D(k), m, q, k*m, fWork, fyd, incInv);
				if (k + 1 < nb)
					fillBlockColumn(M.L(k + 1), m, q, (k + 1)*m, fWork, fyd, incInv);
				// Mirror image at the other end: U(nb - 1) holds the coupling of the last block
				// row to the third last column. With nb = 5 this is k = 2, which then fills both
				// L(0) and U(4).
				if (k + 3 == nb)
					fillBlockColumn(M.U(nb - 1), m, q, (nb - 1)*m, fWork, fyd, incInv);
			}
		}
	}
	ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
	return result;
}


static int btridiagJacobian(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
						 N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	return guardedCallback("[CVodeBTridiagJacobian]",
						   [&]() { return btridiagJacobianImpl(t, y, fy, J, userData, tmp1, tmp2, tmp3); });
}


int attachCVodeBTridiag(IntegratorSundialsCVODE * integrator, int blockCount, int blockSize) {
	CVodeData * d = recordOf(integrator);
	if (d == nullptr) {
		// Without a record there is no user data to pass, hence the nullptr. The cast is needed
		// because the handler's signature, set by CVODE, takes a non-const text.
		CVErrHandlerFn_f(CVODE_ATTACH_MEM_NULL, BTRIDIAG_MODULE, BTRIDIAG_FUNCTION,
						 const_cast<char*>(MSG_BTRIDIAG_MEM_NULL), nullptr);
		return CVODE_ATTACH_MEM_NULL;
	}
	// The signs are tested before the conversion, which would turn negative values into huge ones.
	// The product is formed in unsigned long, not in int.
	if (blockCount < 1 || blockSize < 1
		|| static_cast<unsigned long>(blockCount)*static_cast<unsigned long>(blockSize) != d->m_n)
	{
		std::string msg = KOR::FormatText(MSG_BTRIDIAG_SIZES).arg(blockCount).arg(blockSize).arg(d->m_n).str();
		CVErrHandlerFn_f(CVODE_ATTACH_ILL_INPUT, BTRIDIAG_MODULE, BTRIDIAG_FUNCTION, &msg[0], d);
		return CVODE_ATTACH_ILL_INPUT;
	}
	SUNContext ctx = d->m_ctx.get();
	SUNMatrixHolder A(SUNBTridiagMatrix(static_cast<unsigned int>(blockCount), static_cast<unsigned int>(blockSize), ctx));
	SUNLinearSolverHolder inner;
	// Created only when the matrix exists, so that one check below covers both memory failures.
	if (A)
		inner.reset(SUNLinSol_BTridiag(static_cast<unsigned int>(blockCount), static_cast<unsigned int>(blockSize), ctx));
	if (!A || !inner) {
		CVErrHandlerFn_f(CVODE_ATTACH_MEM_FAIL, BTRIDIAG_MODULE, BTRIDIAG_FUNCTION,
						 const_cast<char*>(MSG_BTRIDIAG_MEM_FAIL), d);
		return CVODE_ATTACH_MEM_FAIL;
	}
	return attachMatrixSolver(*d, std::move(A), std::move(inner), btridiagJacobian, CVLS_KIND_BTRIDIAG);
}


// *** sparse (KLU) ***

static int kluJacobianImpl(realtype t, N_Vector y, N_Vector /*fy*/, SUNMatrix J, void * userData,
					   N_Vector, N_Vector, N_Vector)
{
	CVodeData & d = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_JACOBIAN);
	const double * yd = N_VGetArrayPointer(y);
	double * f = d.m_fWork.data();
	// derivatives at y itself, so that the model's derived values belong to y
	ProfilingTimers::start(ProfilingTimers::TI_RHS_JACOBIAN);
	// Unlike the difference-quotient modules, this function works with an analytic or otherwise
	// self-contained Jacobian object and needs just one model evaluation. It calls the model
	// directly and not through evaluateModelAt(), so the model time is not set here.
	int status = d.m_model->setY(yd);
	if (status == ModelInterface::CalculationSuccess)
		status = d.m_model->ydot(f);
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_JACOBIAN);
	// These evaluations are counted in the solver object and not in m_jacRhsEvals. The solver may
	// be nullptr, as attachCVodeKLU() accepts that.
	if (d.m_kluSolver != nullptr)
		++d.m_kluSolver->m_nRHSEvals;
	if (status != ModelInterface::CalculationSuccess) {
		ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
		return (status == ModelInterface::CalculationRecoverableError) ? 1 : -1;
	}
	JacobianSparseCSR & jac = *d.m_kluJacobian;
	// Any failure of the Jacobian set-up is passed on as recoverable, so CVODE may try again with
	// a smaller step.
	int result = jac.setup(t, yd, f, nullptr, d.m_integrator->dt());
	if (result != 0) {
		ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
		return 1;
	}
	sunindextype * ptrs = SUNSparseMatrix_IndexPointers(J);
	sunindextype * idx = SUNSparseMatrix_IndexValues(J);
	const std::size_t nnz = d.m_kluIndices.size();
	// CVODE clears the pattern together with the values before a new Jacobian
	if (ptrs[1] != d.m_kluPointers[1]) {
		std::copy(d.m_kluPointers.begin(), d.m_kluPointers.end(), ptrs);
		std::copy(d.m_kluIndices.begin(), d.m_kluIndices.end(), idx);
	}
	double * values = SUNSparseMatrix_Data(J);
	const double * jv = jac.data();
	// The Jacobian object delivers its values in compressed row order. That fits a row matrix
	// directly; for a column matrix each value goes to the position worked out when the module was
	// attached.
	if (d.m_kluValuePosition.empty())
		std::copy(jv, jv + nnz, values);
	else {
		for (std::size_t k=0; k<nnz; ++k)
			values[d.m_kluValuePosition[k]] = jv[k];
	}
	ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
	return 0;
}


static int kluJacobian(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
						 N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	return guardedCallback("[CVodeSparseJacobian]",
						   [&]() { return kluJacobianImpl(t, y, fy, J, userData, tmp1, tmp2, tmp3); });
}


int attachCVodeKLU(IntegratorSundialsCVODE * integrator, LESInterface * solver, JacobianSparseCSR * jacobian,
				   int storage)
{
	CVodeData * d = recordOf(integrator);
	if (d == nullptr)
		return CVODE_ATTACH_MEM_NULL;
	if (jacobian == nullptr || (storage != CVODE_SPARSE_CSC && storage != CVODE_SPARSE_CSR))
		return CVODE_ATTACH_ILL_INPUT;
	const unsigned int n = jacobian->dimension();
	const unsigned int nnz = jacobian->nnz();
	if (n == 0 || n != d->m_n || nnz == 0)
		return CVODE_ATTACH_ILL_INPUT;
	const std::vector<unsigned int> & ia = jacobian->ia();
	const std::vector<unsigned int> & ja = jacobian->ja();
	// Every row needs its diagonal entry: CVODE forms I - gamma J, and a pattern without the
	// diagonal would have to grow, no longer matching the stored indices. The binary search
	// requires the column indices to ascend within each row.
	for (unsigned int i=0; i<n; ++i) {
		if (!std::binary_search(ja.begin() + ia[i], ja.begin() + ia[i+1], i))
			return CVODE_ATTACH_ILL_INPUT;
	}
	std::vector<sunindextype> pointers(n + 1, 0);
	std::vector<sunindextype> indices(nnz, 0);
	std::vector<sunindextype> valuePosition;
	if (storage == CVODE_SPARSE_CSR) {
		std::copy(ia.begin(), ia.end(), pointers.begin());
		std::copy(ja.begin(), ja.end(), indices.begin());
	}
	else {
		// transpose the pattern; rows come out ascending within each column
		valuePosition.assign(nnz, 0);
		// Counts the entries of column c in pointers[c + 1]; the running sum below turns the
		// counts into start positions. A full 2 x 2 matrix has ja = 0, 1, 0, 1, which gives the
		// counts 2, 2 and the pointers 0, 2, 4.
		for (unsigned int k=0; k<nnz; ++k)
			++pointers[ja[k] + 1];
		for (unsigned int j=0; j<n; ++j)
			pointers[j + 1] += pointers[j];
		// Next free position of each column, a copy because the pointers themselves must stay. In
		// the 2 x 2 example the row-ordered entries 0, 1, 2, 3 go to the positions 0, 2, 1, 3.
		std::vector<sunindextype> next(pointers.begin(), pointers.end() - 1);
		for (unsigned int i=0; i<n; ++i)
			for (unsigned int k=ia[i]; k<ia[i+1]; ++k) {
				sunindextype pos = next[ja[k]]++;
				indices[pos] = i;
				valuePosition[k] = pos;
			}
	}
	SUNContext ctx = d->m_ctx.get();
	// The new matrix has an empty pattern; kluJacobianImpl() fills it in at the first evaluation.
	SUNMatrixHolder A(SUNSparseMatrix(n, n, nnz, storage == CVODE_SPARSE_CSR ? CSR_MAT : CSC_MAT, ctx));
	if (!A)
		return CVODE_ATTACH_MEM_FAIL;
	SUNLinearSolverHolder inner(SUNLinSol_KLU(d->m_y.get(), A.get(), ctx));
	if (!inner)
		return CVODE_ATTACH_MEM_FAIL;
	int result = attachMatrixSolver(*d, std::move(A), std::move(inner), kluJacobian, CVLS_KIND_KLU);
	if (result == CVODE_ATTACH_SUCCESS) {
		// Set only after success, so after a failure the Jacobian function of a module attached
		// earlier still finds its own pattern. Solver and Jacobian are not owned and must outlive
		// their use by CVODE.
		d->m_kluSolver = solver;
		d->m_kluJacobian = jacobian;
		d->m_kluPointers.swap(pointers);
		d->m_kluIndices.swap(indices);
		d->m_kluValuePosition.swap(valuePosition);
	}
	return result;
}


// *** Krylov ***

int attachCVodeSPGMR(IntegratorSundialsCVODE * integrator, int precType, int maxKrylovDim) {
	CVodeData * d = recordOf(integrator);
	if (d == nullptr)
		return CVODE_ATTACH_MEM_NULL;
	// The range test relies on the SUNDIALS constants running from none over left and right to
	// both. A dimension of 0 is accepted and lets the library take its default.
	if (precType < SUN_PREC_NONE || precType > SUN_PREC_BOTH || maxKrylovDim < 0)
		return CVODE_ATTACH_ILL_INPUT;
	SUNLinearSolverHolder LS(SUNLinSol_SPGMR(d->m_y.get(), precType, maxKrylovDim, d->m_ctx.get()));
	if (!LS)
		return CVODE_ATTACH_MEM_FAIL;
	return attachKrylovSolver(*d, std::move(LS), CVLS_KIND_SPGMR);
}


int attachCVodeSPBCGS(IntegratorSundialsCVODE * integrator, int precType, int maxKrylovDim) {
	CVodeData * d = recordOf(integrator);
	if (d == nullptr)
		return CVODE_ATTACH_MEM_NULL;
	if (precType < SUN_PREC_NONE || precType > SUN_PREC_BOTH || maxKrylovDim < 0)
		return CVODE_ATTACH_ILL_INPUT;
	SUNLinearSolverHolder LS(SUNLinSol_SPBCGS(d->m_y.get(), precType, maxKrylovDim, d->m_ctx.get()));
	if (!LS)
		return CVODE_ATTACH_MEM_FAIL;
	return attachKrylovSolver(*d, std::move(LS), CVLS_KIND_SPBCGS);
}


// The factor belongs to the linear solver interface, so a solver has to be attached first;
// attachCVodeKrylov() keeps this order.
int setCVodeEpsLin(IntegratorSundialsCVODE * integrator, double epsLin) {
	CVodeData * d = recordOf(integrator);
	if (d == nullptr)
		return CVODE_ATTACH_MEM_NULL;
	return CVodeSetEpsLin(d->m_mem.get(), epsLin);
}


void attachCVodeKrylov(IntegratorSundialsCVODE * integrator, LESInterfaceIterative & solver, bool gmres,
					   const char * solverName, const char * funcId)
{
	int precType = SUN_PREC_NONE;
	if (solver.m_precond != nullptr) {
		// A preconditioner that names no side is rejected with an exception instead of being
		// ignored. The three known sides are handed on as numbers, so the PS_ values have to match
		// those of SUNDIALS. For any other value a Jacobian leads to left preconditioning, and
		// without one there is none.
		int side = solver.m_precond->precondSide();
		if (side == PrecondInterface::PS_NONE)
			throw KOR::Exception(KOR::FormatText(MSG_PRECOND_SIDE).arg(solverName), funcId);
		if (side == PrecondInterface::PS_LEFT || side == PrecondInterface::PS_RIGHT || side == PrecondInterface::PS_BOTH)
			precType = side;
		else if (solver.m_jacobian != nullptr)
			precType = SUN_PREC_LEFT;
	}
	else if (solver.m_jacobian != nullptr) {
		// CVODE calls the preconditioner callbacks only with preconditioning; they
		// set up the Jacobian and pass vectors unchanged
		precType = SUN_PREC_LEFT;
	}
	int maxl = static_cast<int>(solver.maxKrylovDim);
	// checkCVodeAttach() throws on failure, so below this point the integrator has a valid record
	// and recordOf() can be used without a test.
	if (gmres)
		checkCVodeAttach(attachCVodeSPGMR(integrator, precType, maxl), "CVSpgmr", funcId);
	else
		checkCVodeAttach(attachCVodeSPBCGS(integrator, precType, maxl), "CVSpbcg", funcId);
	// Zero stands for CVODE's own default here, and for linIterConvCoeff below as well; the
	// library is then not called and no message is written.
	if (solver.setupFrequency != 0) {
		KOR::message(KOR::FormatText(MSG_SETUP_FREQUENCY).arg(solver.setupFrequency), KOR::MSG_PROGRESS, funcId, 1);
		int flag = CVodeSetLSetupFrequency(recordOf(integrator)->m_mem.get(), static_cast<long>(solver.setupFrequency));
		if (flag != CV_SUCCESS)
			throw KOR::Exception(KOR::FormatText(MSG_SETUP_FREQUENCY_FAILED).arg(cvodeFlagText(flag)), funcId);
	}
	if (solver.linIterConvCoeff != 0) {
		KOR::message(KOR::FormatText(MSG_EPS_LIN).arg(solver.linIterConvCoeff), KOR::MSG_PROGRESS, funcId, 1);
		int flag = setCVodeEpsLin(integrator, solver.linIterConvCoeff);
		if (flag != CVLS_SUCCESS)
			throw KOR::Exception(KOR::FormatText(MSG_EPS_LIN_FAILED).arg(cvodeLinFlagText(flag)),
								 funcId);
	}
}


// Turns the result of an attach function into a message and an exception, and simply returns on
// success. The code may also be one that CVODE returned to attachMatrixSolver() or
// attachKrylovSolver(), which pass it on as it is.
void checkCVodeAttach(int result, const char * moduleName, const char * funcId) {
	if (result == CVODE_ATTACH_SUCCESS)
		return;
	const char * text = MSG_INIT_ERROR;
	if (result == CVODE_ATTACH_MEM_FAIL)
		text = MSG_MEMORY_ERROR;
	else if (result == CVODE_ATTACH_ILL_INPUT)
		text = MSG_INPUT_ERROR;
	// The module-specific text goes out as a message at once; the exception's outer text is the
	// general one, the same for all modules.
	KOR::message(KOR::FormatText(text).arg(moduleName), KOR::MSG_ERROR, funcId, -1);
	// the code itself is kept as inner entry of the message stack
	throw KOR::Exception(KOR::Exception(KOR::FormatText(MSG_ATTACH_CODE).arg(moduleName).arg(cvodeLinFlagText(result)),
										funcId),
						 MSG_LES_INIT_ERROR, funcId);
}

} // namespace TIVANO

/*	Block-tridiagonal direct linear equation solver. */
#include "TIVANO_LESBTridiag.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_BTridiagSmallSystem.h"
#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Solves (I - gamma J) x = b for unknowns arranged as a chain of equally sized blocks. init()
// either attaches CVODE's own module or sizes the matrices kept here, and m_ownMatrix tells the
// two cases apart: with CVODE, setup() and solve() return at once. Otherwise setup() must run
// before solve(), because it leaves the factors that solve() applies to each right-hand side until
// the next setup().
static const char * const MSG_PRECOND_IGNORED	= "LESBTridiag solver is chosen: Preconditioner will be ignored.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing BlockTridiag linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator.";
static const char * const MSG_WRONG_SIZE		=
		"Error initializing BlockTridiag linear solver: the model has %1 unknowns, expected %2 blocks of size %3.";

/*! Elements three apart never share a block row, so three colour groups suffice. */
static const unsigned int COLOR_GROUPS = 3;


LESBTridiag::LESBTridiag(unsigned int blockCount, unsigned int blockSize) :
	m_blockCount(blockCount), m_blockSize(blockSize)
{
}


void LESBTridiag::init(ModelInterface * model, IntegratorInterface * integrator,
					   PrecondInterface * precond, JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESBTridiag::init]";
	bindDirect(model, integrator, precond, nullptr, MSG_PRECOND_IGNORED, FUNC_ID);
	// CVODE integrator: the block-tridiagonal module generates the Jacobian and factorises
	if (IntegratorSundialsCVODE * cvode = cvodeOrOwnMatrix(m_ownMatrix, MSG_WRONG_INTEGRATOR, FUNC_ID)) {
		checkCVodeAttach(attachCVodeBTridiag(cvode, static_cast<int>(m_blockCount), static_cast<int>(m_blockSize)),
						 "CVBTridiag", FUNC_ID);
		return;
	}
	m_n = model->unknownCount();
	// the blocks must cover the unknowns exactly, else generation and solution
	// would work beyond the vectors
	if (m_n != m_blockCount*m_blockSize)
		throw KOR::Exception(KOR::FormatText(MSG_WRONG_SIZE).arg(m_n).arg(m_blockCount).arg(m_blockSize), FUNC_ID);
	m_A.resize(m_blockCount, m_blockSize);
	// too few block rows for the block factorisation: factorise a dense copy
	m_dense.resize(m_blockCount < BTRIDIAG_MIN_BLOCK_ROWS ? m_n : 0);
	m_dq.resize(m_n);
}


int LESBTridiag::setup(const double * y, const double * ydot, const double * /*residual*/, double gamma) {
	if (!m_ownMatrix)
		return 0;
	const unsigned int N = m_blockCount;
	const unsigned int m = m_blockSize;
	m_dq.start(y);
	for (unsigned int g=0; g<COLOR_GROUPS; ++g) {
		for (unsigned int q=0; q<m; ++q) {
			// Shifts unknown q in every third block at once, so one evaluation yields several
			// columns. With N = 7 and g = 1 these are blocks 1 and 4, which act on block rows 0 to
			// 2 and 3 to 5 without overlap.
			for (unsigned int k=g; k<N; k+=COLOR_GROUPS) {
				unsigned int j = k*m + q;
				m_dq.perturb(j, y, m_epsRel, m_epsAbs);
			}
			m_dq.evaluate(*m_model);
			++m_nRHSEvals;
			for (unsigned int k=g; k<N; k+=COLOR_GROUPS) {
				unsigned int j = k*m + q;
				double c = -gamma/m_dq.increment(j);
				m_dq.restore(j, y);
				for (unsigned int p=0; p<m; ++p) {
					// Blocks are stored column by column: with m = 3, row p = 1 of column q = 2
					// lies at 1 + 2*3 = 7.
					unsigned int pos = p + q*m;
					unsigned int r;
					if (k > 0) {
						r = (k - 1)*m + p;
						m_A.U(k - 1)[pos] = m_dq.difference(r, ydot)*c;
					}
					// Block row 0 also depends on block 2. It has no left neighbour, so the
					// otherwise unused L(0) holds this extra block; U(N - 1) likewise takes the
					// coupling of the last row to block N - 3.
					if (k == 2) {
						r = p;
						m_A.L(0)[pos] = m_dq.difference(r, ydot)*c;
					}
					r = k*m + p;
					m_A.D(k)[pos] = m_dq.difference(r, ydot)*c + (r == j ? 1 : 0);
					if (k + 1 < N) {
						r = (k + 1)*m + p;
						m_A.L(k + 1)[pos] = m_dq.difference(r, ydot)*c;
					}
					if (k + 3 == N) {
						r = (N - 1)*m + p;
						m_A.U(N - 1)[pos] = m_dq.difference(r, ydot)*c;
					}
				}
			}
		}
	}
	int result;
	if (N >= BTRIDIAG_MIN_BLOCK_ROWS)
		result = m_A.factorize();
	else {
		copyBlockTridiagToDense(m_A, m_dense);
		result = m_dense.lu();
	}
	++m_nJacEvals;
	return result;
}


void LESBTridiag::solve(double * b) {
	if (!m_ownMatrix)
		return;
	// The limit must be the one used in init() and setup(): for short chains only m_dense holds
	// factors, while m_A still contains the plain blocks.
	if (m_blockCount >= BTRIDIAG_MIN_BLOCK_ROWS)
		m_A.backsolve(b);
	else
		m_dense.backsolve(b);
}

} // namespace TIVANO

/*	Direct linear equation solver of the ADI integrator. */
#include "TIVANO_LESADIDirect.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_IntegratorADI.h"
#include "TIVANO_ModelInterfaceADI.h"

namespace TIVANO {

// Builds and factorises I - gamma*J for one grid direction at a time, where J couples an element
// only with its neighbours along that direction. setup() asks the model for the direction, forms
// the blocks from difference quotients in line order and factorises them; solve() sorts the
// right-hand side into the same order, back-substitutes and sorts the result back. Matrix, base
// derivatives and line vector exist once per direction, so setting up one leaves the factors of
// the other in place. The direction must be the same in solve() as in the setup() it relies on.
static const char * const MSG_WRONG_MODEL		=
		"Error initializing ADI direct  linear solver: solver is only defined for model types derivated from ModelInterfaceADI";
static const char * const MSG_PRECOND_IGNORED	= "LESADIDirect linear solver is chosen: Preconditioner will be ignored.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing ADI direct linear solver: solver is only defined for ADI integrator";

/*! Elements three positions apart never share a block row, so three colours suffice. */
static const unsigned int COLOR_GROUPS = 3;


LESADIDirect::LESADIDirect() {
}


void LESADIDirect::init(ModelInterface * model, IntegratorInterface * integrator,
						PrecondInterface * precond, JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESADIDirect::init]";
	m_integrator = integrator;
	m_model = model;
	m_modelADI = dynamic_cast<ModelInterfaceADI*>(model);
	if (m_modelADI == nullptr)
		throw KOR::Exception(MSG_WRONG_MODEL, FUNC_ID);
	if (precond != nullptr)
		KOR::message(MSG_PRECOND_IGNORED, KOR::MSG_WARNING, FUNC_ID, -1);
	m_elementCount = m_modelADI->elementCount();
	m_equationsPerElement = m_modelADI->equationsPerElement();
	if (dynamic_cast<IntegratorADI*>(integrator) == nullptr)
		throw KOR::Exception(MSG_WRONG_INTEGRATOR, FUNC_ID);

	m_n = m_elementCount*m_equationsPerElement;
	for (unsigned int d=0; d<2; ++d) {
		m_matrix[d].resize(m_elementCount, m_equationsPerElement);
		m_f0[d].assign(m_n, 0);
		m_line[d].assign(m_n, 0);
	}
	m_yPert.assign(m_n, 0);
	m_fPert.assign(m_n, 0);
	m_incr.assign(m_n, 0);
	m_work.assign(m_n, 0);
}


int LESADIDirect::setup(const double * y, const double * /*ydot*/, const double * /*residual*/, double gamma) {
	const unsigned int N = m_elementCount;
	const unsigned int E = m_equationsPerElement;
	if (N == 0)
		return -1; // nothing to factorise (as for any grid below four elements)
	const unsigned int * orderX = m_modelADI->elementOrderX();
	const unsigned int * orderY = m_modelADI->elementOrderY();
	const int d = (m_modelADI->direction() == ModelInterfaceADI::ADI_X) ? 0 : 1;
	const unsigned int * order = (d == 0) ? orderX : orderY;
	KORMK::BlockTridiagMatrix & M = m_matrix[d];
	std::vector<double> & f0 = m_f0[d];

	// Increments are fixed for all unknowns before the first perturbation; the absolute part keeps
	// them from vanishing where y is 0.
	for (unsigned int i=0; i<m_n; ++i) {
		m_incr[i] = std::fabs(y[i])*m_epsRel + m_epsAbs;
		m_yPert[i] = y[i];
	}

	// unperturbed derivatives; results of the model calls are not examined
	m_model->setY(y);
	if (d == 1)
		m_model->setY(y);
	m_model->ydot(f0.data());

	// the extra blocks of the first and last block rows never carry couplings here
	std::fill(M.L(0), M.L(0) + E*E, 0.0);
	std::fill(M.U(N - 1), M.U(N - 1) + E*E, 0.0);

	// One evaluation per equation and colour, thus 6 perturbed ones for two equations per element.
	// With seven elements in the line, colour 1 perturbs positions 1 and 4: the first affects
	// block rows 0 to 2, the second rows 3 to 5, so the changes do not mix.
	for (unsigned int q=0; q<E; ++q) {
		for (unsigned int c=0; c<COLOR_GROUPS; ++c) {
			for (unsigned int k=c; k<N; k+=COLOR_GROUPS)
				m_yPert[q + E*order[k]] += m_incr[q + E*order[k]];
			m_model->setY(m_yPert.data());
			m_model->ydot(m_fPert.data());
			++m_nRHSEvals;
			for (unsigned int k=c; k<N; k+=COLOR_GROUPS) {
				unsigned int col = q + E*order[k];
				double inv = 1/m_incr[col];
				for (unsigned int p=0; p<E; ++p) {
					unsigned int pos = p + q*E;
					unsigned int r;
					// Position k is a block column: its effect on the row before belongs to that
					// row's upper block, its effect on the row after to that row's lower block.
					// The ends of the line have one neighbour only.
					if (k >= 1) {
						r = p + E*order[k - 1];
						M.U(k - 1)[pos] = (m_fPert[r] - f0[r])*inv;
					}
					r = p + E*order[k];
					M.D(k)[pos] = (m_fPert[r] - f0[r])*inv;
					if (k + 1 < N) {
						r = p + E*order[k + 1];
						M.L(k + 1)[pos] = (m_fPert[r] - f0[r])*inv;
					}
				}
				m_yPert[col] = y[col];
			}
		}
	}
	++m_nJacEvals;

	// Scaling comes before the unit diagonal is added, or the ones would be scaled too. With gamma
	// 0.1, a diagonal derivative of -50 becomes 5 and then 6.
	for (double & v : M.m_data)
		v *= -gamma;
	for (unsigned int k=0; k<N; ++k) {
		double * D = M.D(k);
		for (unsigned int p=0; p<E; ++p)
			D[p + p*E] += 1;
	}
	// The result of the factorisation is passed on as the return code.
	return M.factorize();
}


void LESADIDirect::solve(double * b) {
	const unsigned int N = m_elementCount;
	const unsigned int E = m_equationsPerElement;
	std::copy(b, b + m_n, m_work.begin());
	const int d = (m_modelADI->direction() == ModelInterfaceADI::ADI_X) ? 0 : 1;
	const unsigned int * order = (d == 0) ? m_modelADI->elementOrderX() : m_modelADI->elementOrderY();
	std::vector<double> & line = m_line[d];
	// Gathers the values in line order. With two equations per element and order[1] = 5, places 2
	// and 3 of the line take values 10 and 11.
	for (unsigned int i=0; i<N; ++i)
		for (unsigned int j=0; j<E; ++j)
			line[j + i*E] = m_work[j + E*order[i]];
	m_matrix[d].backsolve(line.data());
	// The inverse mapping; it reaches all values of m_work only if the order list names each
	// element once.
	for (unsigned int i=0; i<N; ++i)
		for (unsigned int j=0; j<E; ++j)
			m_work[j + E*order[i]] = line[j + i*E];
	std::copy(m_work.begin(), m_work.end(), b);
}

} // namespace TIVANO

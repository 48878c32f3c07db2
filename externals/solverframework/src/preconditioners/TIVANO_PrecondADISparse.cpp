/*	Sparse ADI preconditioner. */
#include "TIVANO_PrecondADISparse.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Path.h>

#include "TIVANO_ModelInterfaceADI.h"
#include "TIVANO_PrecondADI.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Builds two sparse iteration matrices, I - gamma J for each grid direction, by grouped difference
// quotients and applies their incomplete LU factors one after the other. init() must come first:
// it derives the row patterns from the model's element orderings, then the column groups and the
// storage. setupODE() either differences the model or reuses the saved Jacobians, then shifts and
// factorises, and solve() only substitutes. Unlike PrecondADI, it takes one unknown per element
// and has no ADI parameter.
static const char * const MSG_NOT_ADI_MODEL	=
		"Error initializing ADI linear solver: solver is only defined for model types derivated from ModelInterfaceADI";
static const char * const MSG_ONE_UNKNOWN	=
		"The sparse ADI preconditioner requires one unknown per element (the model has %1).";
static const char * const MSG_INVALID_STORAGE_INDEX = "Invalid storage index in ILU";

/*! Entries per row of the direction patterns: the element and its two neighbours. */
static const unsigned int ENTRIES_PER_ROW = 3;


PrecondADISparse::PrecondADISparse(unsigned int n, int side) :
	m_n(n), m_side(side)
{
}


unsigned int PrecondADISparse::columnGroups(unsigned int bandwidth, unsigned int n) {
	// Columns 2*bandwidth + 1 apart share no row: with bandwidth 100, column 0 reaches down to row
	// 100 and column 201 starts at row 101. In a small matrix the limit n gives each column its
	// own group.
	return std::min(2*bandwidth + 1, n);
}


void PrecondADISparse::init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * /*jacobian*/) {
	const char * const FUNC_ID = "[PrecondADISparse::init]";
	m_adiModel = dynamic_cast<ModelInterfaceADI*>(model);
	if (m_adiModel == nullptr)
		throw KOR::Exception(MSG_NOT_ADI_MODEL, FUNC_ID);
	if (m_adiModel->equationsPerElement() != 1)
		throw KOR::Exception(KOR::FormatText(MSG_ONE_UNKNOWN).arg(m_adiModel->equationsPerElement()), FUNC_ID);
	m_model = model;
	m_integrator = integrator;
	m_n = model->unknownCount();
	const unsigned int n = m_n;
	const unsigned int * orders[2] = {m_adiModel->elementOrderX(), m_adiModel->elementOrderY()};
	for (int d=0; d<2; ++d) {
		const unsigned int * o = orders[d];
		std::vector<unsigned int> & pattern = m_pattern[d];
		pattern.assign(static_cast<std::size_t>(n)*ENTRIES_PER_ROW, 0);
		unsigned int bandwidth = 0;
		for (unsigned int p=0; p<n; ++p) {
			// On a 3 x 3 grid with the ordering 0, 3, 6, 1, 4, 7, ... element 1 comes after 6,
			// which is larger and therefore left out, and before 4, which is kept.
			const unsigned int e = o[p];
			unsigned int cols[ENTRIES_PER_ROW];
			unsigned int count = 0;
			// a neighbour on the other side of the element's index lies across the end
			// of a grid line: no coupling there
			if (p > 0 && o[p - 1] < e)
				cols[count++] = o[p - 1];
			cols[count++] = e;
			if (p + 1 < n && o[p + 1] > e)
				cols[count++] = o[p + 1];
			for (unsigned int k=0; k<ENTRIES_PER_ROW; ++k) {
				// Short rows repeat their last column to fill the three entries, so element 1 of
				// that grid gets 1, 4, 4. setupODE() recognises the repeat as padding.
				unsigned int c = cols[std::min(k, count - 1)];
				pattern[e*ENTRIES_PER_ROW + k] = c;
				bandwidth = std::max(bandwidth, (c > e) ? c - e : e - c);
			}
		}
		m_groups[d] = columnGroups(bandwidth, n);
		// Both matrices get the same pattern, which lets setupODE() copy the raw value arrays
		// between them.
		m_M[d].resize(n, ENTRIES_PER_ROW, pattern.data());
		m_J[d].resize(n, ENTRIES_PER_ROW, pattern.data());
	}
	for (std::vector<double> * v : {&m_yPert, &m_f0, &m_f1, &m_incr})
		v->assign(n, 0);
}


int PrecondADISparse::setupODE(double /*t*/, const double * y, const double * /*ydot*/, const double * /*residual*/,
							   bool jok, bool & jacobianUpdated, double gamma)
{
	const unsigned int n = m_n;
	if (jok) {
		// m_M holds the factors for the previous gamma, so the plain Jacobian is copied back
		// before it is scaled again. This needs an earlier call with jok false, which fills m_J.
		for (int d=0; d<2; ++d)
			std::copy(m_J[d].data(), m_J[d].data() + m_J[d].dataSize(), m_M[d].data());
		jacobianUpdated = false;
	}
	else {
		for (unsigned int k=0; k<n; ++k)
			m_incr[k] = std::fabs(y[k])*m_epsRel + m_epsAbs;
		ModelInterfaceADI * model = m_adiModel;
		for (int d=0; d<2; ++d) {
			KORMK::SparseMatrixEID & M = m_M[d];
			const std::vector<unsigned int> & pattern = m_pattern[d];
			const unsigned int K = m_groups[d];
			std::copy(y, y + n, m_yPert.begin());
			model->setY(y);
			model->setDirection(d == 0 ? ModelInterfaceADI::ADI_X : ModelInterfaceADI::ADI_Y);
			model->ydot(m_f0.data());
			// Groups run over element indices, not over positions in the ordering as in
			// PrecondADI, so the direction with the larger index stride costs more evaluations:
			// bandwidth 1 needs 3 groups, bandwidth 3 needs 7.
			for (unsigned int g=0; g<K; ++g) {
				for (unsigned int k=g; k<n; k+=K)
					m_yPert[k] = y[k] + m_incr[k];
				// results of the evaluation are not examined
				model->setY(m_yPert.data());
				model->ydot(m_f1.data());
				++m_rhsEvals;
				for (unsigned int k=g; k<n; k+=K) {
					m_yPert[k] = y[k];
					// the pattern is symmetric: the rows of column k are the columns of row k
					for (unsigned int j=0; j<ENTRIES_PER_ROW; ++j) {
						unsigned int r = pattern[k*ENTRIES_PER_ROW + j];
						// A repeated column is the padding from init(); nothing new follows it.
						if (j > 0 && r == pattern[k*ENTRIES_PER_ROW + j - 1])
							break;
						unsigned int pos = M.storageIndex(r, k);
						if (pos == M.dataSize()) {
							if (d == 0)
								continue;
							throw KOR::Exception(MSG_INVALID_STORAGE_INDEX, "[PrecondILU::setupODE]");
						}
						M.data()[pos] = (m_f1[r] - m_f0[r])/m_incr[k];
					}
				}
			}
			// Saved while still unscaled, because the loop below turns m_M into factors.
			std::copy(M.data(), M.data() + M.dataSize(), m_J[d].data());
			++m_jacobianGenerations;
		}
		jacobianUpdated = true;
		model->setDirection(ModelInterfaceADI::ADI_ALL);
	}
	int result = 0;
	for (int d=0; d<2; ++d) {
		KORMK::SparseMatrixEID & M = m_M[d];
		double * v = M.data();
		// Scaling comes before addIdentity(), otherwise the unit diagonal would be multiplied by
		// -gamma too.
		for (unsigned int i=0; i<M.dataSize(); ++i)
			v[i] *= -gamma;
		M.addIdentity();
		int r = M.ilu();
		// a failed factorisation is reported: the integrator retries with another step
		if (result == 0 && r != 0)
			result = r;
	}
	return result;
}


int PrecondADISparse::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
							const double * r, double * z, double /*gamma*/, double /*delta*/, int lr)
{
	std::copy(r, r + m_n, z);
	const bool both = (m_side == PS_BOTH);
	// One-sided use runs both substitutions in one call, X then Y; with PS_BOTH, lr selects one of
	// them per call.
	if (!both || lr == PS_LEFT)
		m_M[0].backsolveILU(z);
	if (!both || lr == PS_RIGHT)
		m_M[1].backsolveILU(z);
	return 0;
}


void PrecondADISparse::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, adiStatisticsFileName(m_side).c_str(), doRestart);
	// A restart continues the existing table, so the column titles are not written again.
	if (!m_statsFile || doRestart)
		return;
	*m_statsFile << std::right << std::setw(25) << "Time\t"
				 << std::setw(17) << "BTriDiagJacEvals\t"
				 << std::setw(17) << "BTriDiagRhsEvals" << std::endl;
}


void PrecondADISparse::writeStatistics(double t) {
	if (!m_statsFile)
		return;
	*m_statsFile << std::right << std::fixed << std::setprecision(10) << std::setw(25) << t << '\t'
				 << std::setw(17) << m_jacobianGenerations << '\t'
				 << std::setw(17) << m_rhsEvals << std::endl;
}

} // namespace TIVANO

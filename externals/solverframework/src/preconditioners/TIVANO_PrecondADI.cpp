/*	ADI preconditioner on block-tridiagonal matrices. */
#include "TIVANO_PrecondADI.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Path.h>

#include "TIVANO_ModelInterfaceADI.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Approximates the inverse of a Newton matrix by two block-tridiagonal solves, one per grid
// direction, and supplies the matching Jacobian product. The one-argument init() sets m_n and the
// storage and must run before setup(), which differences the model along both element orderings,
// keeps the raw blocks for jacTimesVec() and factorises the shifted ones for solve(). Callers'
// vectors stay in the model's numbering; they are gathered into a direction's ordering and
// scattered back around each matrix operation, through the shared scratch vector m_gathered.
static const char * const MSG_NOT_ADI_MODEL	=
		"Error initializing ADI linear solver: solver is only defined for model types derivated from ModelInterfaceADI";
static const char * const MSG_SIZE_MISMATCH	=
		"The model has %1 unknowns, the ADI preconditioner expects %2 elements of %3 unknowns.";

/*! Element groups of the difference quotients: positions three apart share no block row. */
static const unsigned int GROUPS = 3;

/*! File name of the statistics table of the ADI preconditioners for a side. */
std::string adiStatisticsFileName(int side) {
	const char * word = (side == PrecondInterface::PS_LEFT) ? "left"
					  : (side == PrecondInterface::PS_RIGHT) ? "right" : "both";
	return std::string("precond_adi") + word + "_stats.tsv";
}


PrecondADI::PrecondADI(unsigned int ne, unsigned int m, int side) :
	m_ne(ne), m_m(m), m_side(side)
{
}


ModelInterfaceADI * PrecondADI::adiModel(ModelInterface * model, const char * funcId) const {
	ModelInterfaceADI * adi = dynamic_cast<ModelInterfaceADI*>(model);
	if (adi == nullptr)
		throw KOR::Exception(MSG_NOT_ADI_MODEL, funcId);
	return adi;
}


void PrecondADI::init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * /*jacobian*/) {
	m_adiModel = adiModel(model, "[PrecondADI::init]");
	m_model = model;
	m_integrator = integrator;
}


void PrecondADI::init(ModelInterface * model) {
	const char * const FUNC_ID = "[PrecondADI::init]";
	m_adiModel = adiModel(model, FUNC_ID);
	m_model = model;
	m_n = model->unknownCount();
	// The layout must cover the model exactly (100 elements of 3 unknowns need 300), because
	// indices of the form c + element*m are used later without a range check.
	if (m_n != m_ne*m_m)
		throw KOR::Exception(KOR::FormatText(MSG_SIZE_MISMATCH).arg(m_n).arg(m_ne).arg(m_m), FUNC_ID);
	for (KORMK::BlockTridiagMatrix * M : {&m_Mx, &m_My, &m_Jx, &m_Jy})
		M->resize(m_ne, m_m);
	for (std::vector<double> * v : {&m_yPert, &m_f0, &m_f1, &m_incr, &m_work, &m_gathered, &m_product})
		v->assign(m_n, 0);
}


void PrecondADI::directionJacobian(int direction, const unsigned int * o, const double * y,
								   KORMK::BlockTridiagMatrix & J)
{
	const unsigned int m = m_m;
	const unsigned int ne = m_ne;
	ModelInterfaceADI * model = m_adiModel;
	std::copy(y, y + m_n, m_yPert.begin());
	model->setY(y);
	model->setDirection(direction);
	model->ydot(m_f0.data());
	for (unsigned int c=0; c<m; ++c) {
		// One unknown of every third element is perturbed per evaluation. With 7 elements and g =
		// 1 these are positions 1 and 4, which influence positions 0 to 2 and 3 to 5, so each
		// difference belongs to a single column.
		for (unsigned int g=0; g<GROUPS; ++g) {
			for (unsigned int p=g; p<ne; p+=GROUPS)
				m_yPert[c + o[p]*m] += m_incr[c + o[p]*m];
			// results of the evaluation are not examined
			model->setY(m_yPert.data());
			model->ydot(m_f1.data());
			++m_rhsEvals;
			for (unsigned int p=g; p<ne; p+=GROUPS) {
				const unsigned int k = c + o[p]*m;
				const double incInv = 1.0/m_incr[k];
				auto fillColumn = [&](double * block, unsigned int element) {
					double * col = block + c*m;
					for (unsigned int q=0; q<m; ++q) {
						unsigned int r = q + element*m;
						col[q] = (m_f1[r] - m_f0[r])*incInv;
					}
				};
				// Block column p has entries in block rows p - 1, p and p + 1, hence the U block
				// of the row before and the L block of the row after; the end positions lack one
				// of them.
				if (p > 0)
					fillColumn(J.U(p - 1), o[p - 1]);
				fillColumn(J.D(p), o[p]);
				if (p + 1 < ne)
					fillColumn(J.L(p + 1), o[p + 1]);
			}
			// Copying y back, rather than subtracting the increment, restores the exact values, so
			// no rounding error builds up over the groups.
			for (unsigned int p=g; p<ne; p+=GROUPS)
				m_yPert[c + o[p]*m] = y[c + o[p]*m];
		}
	}
	++m_jacobianGenerations;
}


int PrecondADI::setup(double /*t*/, const double * y, const double * /*ydot*/, const double * /*residual*/, double gamma) {
	// The absolute part keeps the increment above zero, as directionJacobian() divides by it: with
	// the default settings y = 0 gives 1e-8 and y = 2 gives 2.1e-7.
	for (unsigned int k=0; k<m_n; ++k)
		m_incr[k] = std::fabs(y[k])*m_epsRel + m_epsAbs;
	directionJacobian(ModelInterfaceADI::ADI_X, m_adiModel->elementOrderX(), y, m_Mx);
	directionJacobian(ModelInterfaceADI::ADI_Y, m_adiModel->elementOrderY(), y, m_My);
	// Back to the full right-hand side; otherwise later evaluations would still be restricted to
	// the Y direction.
	m_adiModel->setDirection(ModelInterfaceADI::ADI_ALL);
	// Saved before the scaling and the in-place factorisation below, since jacTimesVec() needs the
	// plain Jacobians.
	m_Jx = m_Mx;
	m_Jy = m_My;
	const double c = -m_theta*gamma;
	int result = 0;
	for (KORMK::BlockTridiagMatrix * M : {&m_Mx, &m_My}) {
		for (double & v : M->m_data)
			v *= c;
		// Adds the identity through the diagonal blocks: for m = 3 the entries 0, 4 and 8 of each
		// D block.
		for (unsigned int i=0; i<m_ne; ++i)
			for (unsigned int p=0; p<m_m; ++p)
				M->D(i)[p + p*m_m] += 1;
		int r = M->lu();
		// a singular direction matrix is reported: the integrator retries with another step
		if (result == 0 && r != 0)
			result = r;
	}
	return result;
}


int PrecondADI::jacTimesVec(const double * v, double * Jv) const {
	// Jv is cleared before v is read, so the two must not be the same array.
	std::fill(Jv, Jv + m_n, 0.0);
	const unsigned int m = m_m;
	const KORMK::BlockTridiagMatrix * J[2] = {&m_Jx, &m_Jy};
	const unsigned int * order[2] = {m_adiModel->elementOrderX(), m_adiModel->elementOrderY()};
	for (int d=0; d<2; ++d) {
		const unsigned int * o = order[d];
		for (unsigned int p=0; p<m_ne; ++p)
			for (unsigned int c=0; c<m; ++c)
				m_gathered[c + p*m] = v[c + o[p]*m];
		J[d]->multiply(m_gathered.data(), m_product.data());
		for (unsigned int p=0; p<m_ne; ++p)
			for (unsigned int c=0; c<m; ++c)
				Jv[c + o[p]*m] += m_product[c + p*m];
	}
	return 0;
}


int PrecondADI::setupODE(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
						 bool /*jok*/, bool & /*jacobianUpdated*/, double /*gamma*/)
{
	return 0;
}


void PrecondADI::applyInverse(const KORMK::BlockTridiagMatrix & M, const unsigned int * o, double * w) {
	const unsigned int m = m_m;
	// Element o[p] moves to position p, so that neighbours in the direction become adjacent blocks
	// as the factors expect; the last loop undoes this with the same ordering.
	for (unsigned int p=0; p<m_ne; ++p)
		for (unsigned int c=0; c<m; ++c)
			m_gathered[c + p*m] = w[c + o[p]*m];
	M.backsolve(m_gathered.data());
	for (unsigned int p=0; p<m_ne; ++p)
		for (unsigned int c=0; c<m; ++c)
			w[c + o[p]*m] = m_gathered[c + p*m];
}


int PrecondADI::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
					  const double * r, double * z, double /*gamma*/, double /*delta*/, int lr)
{
	double * w = m_work.data();
	std::copy(r, r + m_n, w);
	const bool both = (m_side == PS_BOTH);
	// One-sided use takes both branches in one call, while PS_BOTH takes one branch per call
	// according to lr. Theta sits in the My branch alone, so it enters the complete product once
	// either way.
	if (!both || lr == PS_LEFT)
		applyInverse(m_Mx, m_adiModel->elementOrderX(), w);
	if (!both || lr == PS_RIGHT) {
		applyInverse(m_My, m_adiModel->elementOrderY(), w);
		for (unsigned int k=0; k<m_n; ++k)
			w[k] *= m_theta;
	}
	std::copy(w, w + m_n, z);
	return 0;
}


void PrecondADI::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, adiStatisticsFileName(m_side).c_str(), doRestart);
	if (!m_statsFile || doRestart)
		return;
	*m_statsFile << std::right << std::setw(25) << "Time\t"
				 << std::setw(17) << "BTriDiagJacEvals\t"
				 << std::setw(17) << "BTriDiagRhsEvals" << '\t'
				 << std::setw(17) << "ADIParameter" << std::endl;
}


void PrecondADI::writeStatistics(double t) {
	if (!m_statsFile)
		return;
	*m_statsFile << std::right << std::fixed << std::setprecision(10) << std::setw(25) << t << '\t'
				 << std::setprecision(0)
				 << std::setw(17) << m_jacobianGenerations << '\t'
				 << std::setw(17) << m_rhsEvals << '\t'
				 << std::setw(17) << m_theta << std::endl;
}

} // namespace TIVANO

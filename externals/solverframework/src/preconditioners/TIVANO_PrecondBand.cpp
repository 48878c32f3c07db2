/*	Band preconditioner. */
#include "TIVANO_PrecondBand.h"

#include <algorithm>

#include <cvode/cvode_bandpre.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KORMK_SparseMatrix.h>

#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_JacobianSparse.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Preconditions with the LU factors of I - gamma J restricted to a band. init() chooses between
// matrices of its own, filled from the given Jacobian, and CVODE's band module; m_ownMatrices
// records the choice, and set-up, solve and serialisation do nothing when it is false. With its
// own matrices, setupODE() fills or restores the band, shifts it and factorises it in place, and
// solve() substitutes with the result.
static const char * const MSG_OWN_JACOBIAN		=
		"PrecondBand uses provided JacobianInterface implementation to retrieve Jacobian data.\n";
static const char * const MSG_NO_IMPLEMENTATION	=
		"No band preconditioner implementation available for ml != mu or missig Jacobian interface.";
static const char * const MSG_BANDPREC_ERROR	= "Error initializing band pre-conditioner.";
static const char * const MSG_CVODE_BANDPREC	=
		"Using Sundials::BandPrec implementation which generates Jacobian data itself.\n";
static const char * const MSG_NO_TRANSFER		=
		"No transfer algorithm from selected Jacobian matrix implementation toBand preconditioner implemented, "
		"currently supported are JacobianDense and JacobianSparse!";


PrecondBand::PrecondBand(unsigned int ml, unsigned int mu, int side) :
	m_ml(ml), m_mu(mu), m_side(side)
{
}


void PrecondBand::init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) {
	const char * const FUNC_ID = "[PrecondBand::init]";
	m_model = model;
	m_integrator = integrator;
	m_jacobian = jacobian;
	m_n = model->unknownCount();
	if (m_ml == m_mu && jacobian != nullptr) {
		KOR::message(MSG_OWN_JACOBIAN, KOR::MSG_PROGRESS, FUNC_ID, 2);
		// room for the fill-in of the row exchanges
		unsigned int smu = std::min(m_ml + m_mu + 1, m_n);
		// The upper bandwidth is passed before the lower one, here and to CVBandPrecInit(), the
		// reverse of the constructor. A swap would go unnoticed in this branch, where the two are
		// equal.
		m_M.resize(m_n, m_mu, m_ml, smu);
		m_savedJ.resize(m_n, m_mu, m_ml, smu);
		m_ownMatrices = true;
		return;
	}
	m_ownMatrices = false;
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(integrator);
	if (cvode == nullptr || cvode->cvodeMem() == nullptr)
		throw KOR::Exception(MSG_NO_IMPLEMENTATION, FUNC_ID);
	// CVODE's module installs its own preconditioner set-up and solve
	if (CVBandPrecInit(cvode->cvodeMem(), m_n, m_mu, m_ml) != 0)
		throw KOR::Exception(MSG_BANDPREC_ERROR, FUNC_ID);
	KOR::message(MSG_CVODE_BANDPREC, KOR::MSG_PROGRESS, FUNC_ID, 1);
}


int PrecondBand::setupODE(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
						  bool jok, bool & jacobianUpdated, double gamma)
{
	if (!m_ownMatrices)
		return 0;
	if (jok) {
		// The working matrix holds LU factors by now, so the unscaled band of the last full update
		// is restored first.
		m_M.m_data = m_savedJ.m_data;
		jacobianUpdated = false;
	}
	else {
		const JacobianSparse * sparse = dynamic_cast<const JacobianSparse*>(m_jacobian);
		if (sparse == nullptr)
			throw KOR::Exception(MSG_NO_TRANSFER, "[PrecondBand::setupODE]");
		const KORMK::SparseMatrix * J = sparse->sparseMatrix();
		m_M.setZero();
		const unsigned int n = m_n;
		for (unsigned int i=0; i<n; ++i) {
			// Column i covers rows i - mu to i + ml, cut at the matrix edges: with n = 10 and ml =
			// mu = 2, column 0 takes rows 0 to 2 and column 5 rows 3 to 7. The comparison keeps
			// the unsigned difference from wrapping below zero. Jacobian entries outside the band
			// are dropped.
			unsigned int rFirst = (i > m_mu) ? i - m_mu : 0;
			unsigned int rLast = std::min(n - 1, i + m_ml);
			for (unsigned int r=rFirst; r<=rLast; ++r)
				m_M(r, i) = J->value(r, i);
		}
		// Has to precede the scaling and lu(), which overwrite m_M.
		m_savedJ.m_data = m_M.m_data;
		jacobianUpdated = true;
	}
	for (double & v : m_M.m_data)
		v *= -gamma;
	for (unsigned int i=0; i<m_n; ++i)
		m_M(i, i) += 1;
	return m_M.lu();
}


int PrecondBand::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
					   const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	if (!m_ownMatrices)
		return 0;
	std::copy(r, r + m_n, z);
	m_M.backsolve(z);
	return 0;
}


std::size_t PrecondBand::serializationSize() const {
	if (!m_ownMatrices)
		return 0;
	return m_M.serializationSize() + m_savedJ.serializationSize();
}


void PrecondBand::serialize(void ** dataPtr) const {
	if (!m_ownMatrices)
		return;
	m_M.serialize(dataPtr);
	m_savedJ.serialize(dataPtr);
}


void PrecondBand::deserialize(void ** dataPtr) {
	if (!m_ownMatrices)
		return;
	// init() must have run before this, since m_ownMatrices decides whether anything is read. The
	// order of the two matrices matches serialize().
	m_M.deserialize(dataPtr);
	m_savedJ.deserialize(dataPtr);
}

} // namespace TIVANO

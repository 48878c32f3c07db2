/*	Base of the sparse Jacobians: model binding, work vectors, colour lists and the
	model evaluation of a perturbed group.
*/
#include "TIVANO_JacobianSparse.h"

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_ModelInterface.h"
#include "TIVANO_ProfilingTimers.h"

namespace TIVANO {

// Shared steps of the sparse Jacobians: a model is bound and three work vectors are sized, after
// which a derived class puts perturbed states into m_yPert and evaluatePerturbed() leaves the
// derivatives there in m_fPert.
static const char * const MSG_GENERATING_COLORS		= "SparseMatrix: generating color arrays\n";
static const char * const MSG_COLOR_COUNT			= "  %1 colors\n";


void JacobianSparse::bindModel(ModelInterface * model, unsigned int n, const char * mismatchMsg,
							   const char * funcId)
{
	m_model = model;
	if (model->unknownCount() != n)
		throw KOR::Exception(mismatchMsg, funcId);
	// Reached only when the model has n unknowns, so its calls find vectors of matching length.
	resizeWorkVectors(n);
}


void JacobianSparse::resizeWorkVectors(unsigned int n) {
	m_yPert.assign(n, 0);
	m_fPert.assign(n, 0);
	m_incr.assign(n, 0);
}


void JacobianSparse::evaluatePerturbed() {
	ProfilingTimers::start(ProfilingTimers::TI_RHS_JACOBIAN);
	// setY() has to come first, since ydot() takes no states itself. One call serves all columns
	// perturbed at that moment.
	m_model->setY(m_yPert.data());
	m_model->ydot(m_fPert.data());
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_JACOBIAN);
	++m_nRHSEvals;
}


void JacobianSparse::reportColoringStart(const char * funcId) {
	KOR::message(MSG_GENERATING_COLORS, KOR::MSG_PROGRESS, funcId, 1);
}


void JacobianSparse::reportColorCount(const char * funcId) const {
	KOR::message(KOR::FormatText(MSG_COLOR_COUNT).arg(static_cast<unsigned int>(m_colorArrays.size())),
				 KOR::MSG_PROGRESS, funcId, 1);
}

} // namespace TIVANO

/*	Work vectors of the difference-quotient Jacobians the direct solvers build
	themselves: perturbed states, the model's derivatives there and the
	increments. Every access is inline; the vectors are sized once in init().
*/
#ifndef TIVANO_DifferenceQuotientsH
#define TIVANO_DifferenceQuotientsH

#include <algorithm>
#include <cmath>
#include <vector>

#include "TIVANO_ModelInterface.h"

namespace TIVANO {

/*! Perturbed states and derivatives of a difference-quotient Jacobian. */
class DifferenceQuotients {
public:
	/*! Sizes the work vectors for n unknowns (zeros). */
	void resize(unsigned int n) {
		m_yPert.assign(n, 0);
		m_fPert.assign(n, 0);
		m_incr.assign(n, 0);
	}
	/*! Starts a generation at y: the perturbed states become y. */
	void start(const double * y) {
		std::copy(y, y + m_yPert.size(), m_yPert.begin());
	}
	/*! Perturbs unknown j by |y_j| epsRel + epsAbs. */
	void perturb(unsigned int j, const double * y, double epsRel, double epsAbs) {
		m_incr[j] = std::fabs(y[j])*epsRel + epsAbs;
		m_yPert[j] = y[j] + m_incr[j];
	}
	/*! Takes the perturbation of unknown j back. */
	void restore(unsigned int j, const double * y) {
		m_yPert[j] = y[j];
	}
	/*! Derivatives at the perturbed states; the results of the evaluation are not examined. */
	void evaluate(ModelInterface & model) {
		model.setY(m_yPert.data());
		model.ydot(m_fPert.data());
	}
	/*! Change of derivative r against the unperturbed derivatives ydot. */
	double difference(unsigned int r, const double * ydot) const {
		return m_fPert[r] - ydot[r];
	}
	/*! The increment of unknown j (valid after perturb(j)). */
	double increment(unsigned int j) const {
		return m_incr[j];
	}

private:
	std::vector<double>		m_yPert;
	std::vector<double>		m_fPert;
	std::vector<double>		m_incr;
};

} // namespace TIVANO

#endif // TIVANO_DifferenceQuotientsH

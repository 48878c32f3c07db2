/*	Base of the error-controlled integrators. */
#include "TIVANO_IntegratorErrorControlled.h"

#include <cmath>

#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Supplies what the error-controlled integrators share: weights that scale an error to its
// tolerance, and the time at which an accepted step ends.
IntegratorErrorControlled::IntegratorErrorControlled() {
}

IntegratorErrorControlled::~IntegratorErrorControlled() {
}


void IntegratorErrorControlled::computeErrorWeights(ModelInterface & model, unsigned int n, const double * y,
													double * weights) const
{
	if (model.hasErrorWeightsFunction()) {
		model.calculateErrorWeights(y, weights);
		return;
	}
	const bool useVector = !absTolVec.empty();
	for (unsigned int i=0; i<n; ++i) {
		double atol = useVector ? absTolVec[i] : absTol;
		// With relTol 1e-5, atol 1e-6 and y = 100 the weight is 1/0.001001, about 999, so an error
		// of 0.001 counts as roughly 1.
		weights[i] = 1/(std::fabs(y[i])*relTol + atol);
	}
}


double IntegratorErrorControlled::timeAfterStep(double t, double dt, bool endsAtStopTime) const {
	double tNew = endsAtStopTime ? stopTime : t + dt;
	if (stopTime != 0 && t < stopTime && tNew > stopTime)
		tNew = stopTime; // rounding must not carry the time past the stop time
	return tNew;
}

} // namespace TIVANO

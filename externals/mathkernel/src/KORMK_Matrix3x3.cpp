/*	3 x 3 matrix-vector product. */
#include "KORMK_Matrix3x3.h"

namespace KORMK {

void Matrix3x3::multiply(const double * A, const double * v, double * out) {
	// Read v completely before the loop: when out is v, writing out[0] would corrupt later rows.
	const double x = v[0];
	const double y = v[1];
	const double z = v[2];
	for (unsigned int k = 0; k < 3; ++k)
		out[k] = A[k]*x + A[3 + k]*y + A[6 + k]*z;
}

} // namespace KORMK

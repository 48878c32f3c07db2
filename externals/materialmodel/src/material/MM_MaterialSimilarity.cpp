/*	Similarity of a material to a set of basic values. */
#include "MM_MaterialSimilarity.h"

#include <cmath>
#include <limits>

#include <KOR_Exception.h>

#include "MM_Material.h"

namespace MM {

double materialSimilarity(const Material & mat, const double reference[NUM_SP], unsigned int selection) {
	const KOR::Parameter * const paras[NUM_SP] = {
		&mat.m_paraStorage[Material::MP_RHO], &mat.m_paraTransport[Material::MP_LAMBDA],
		&mat.m_paraTransport[Material::MP_MEW], &mat.m_paraTransport[Material::MP_AW],
		&mat.m_paraStorage[Material::MP_THETA_80], &mat.m_paraStorage[Material::MP_THETA_POR],
		&mat.m_paraStorage[Material::MP_THETA_EFF]
	};
	double sum = 0;
	unsigned int count = 0;
	for (int i = 0; i < NUM_SP; ++i) {
		if (!(selection & (2u << i)))
			continue;
		double m = paras[i]->m_value;
		if (i == SP_WaterUptake) {
			// a water uptake coefficient that is not positive in its unit does not take part
			double io = 0;
			try {
				io = paras[i]->valueInIOUnit();
			}
			catch (KOR::Exception &) {
			}
			if (!(io > 0))
				m = 1e-10;
		}
		const double r = reference[i];
		if ((m >= -1e-10 && m <= 1e-10) || !(r > -0.001))
			continue;
		sum += std::fabs(m - r)/m;
		++count;
	}
	return count == 0 ? std::numeric_limits<double>::max() : sum/count;
}

} // namespace MM

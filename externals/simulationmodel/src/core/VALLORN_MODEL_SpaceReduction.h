/*	Space reduction of an output over its selected elements or sides.

	The element outputs (states, sources) weigh by volume, the flux outputs by side area;
	otherwise both reduce alike. The reduction runs for every output after each step, so
	it is a template over the value and weight accessors: they inline into the loop, with
	no call through a pointer and no allocation.
*/
#ifndef VALLORN_MODEL_SpaceReductionH
#define VALLORN_MODEL_SpaceReductionH

#include <algorithm>
#include <limits>
#include <vector>

#include <VALLORN_OutputFile.h>

namespace VALLORN_MODEL {

/*! Reduces the values of the selected objects into out, by the definition's space type:
	OST_Single writes value i to out[i] (out holds indices.size() values), OST_Min and
	OST_Max the extreme value, OST_Mean the weighted mean (0 when the weights sum to 0)
	and OST_Integral the weighted sum to out[0]; any other type leaves out unchanged.
	valueOf(index) and weightOf(index) give an object's value and weight (m3 or m2).
*/
template <typename ValueOf, typename WeightOf>
inline void reduceOverSpace(VALLORN::OutputFile::space_type_t spaceType, const std::vector<unsigned int> & indices,
							ValueOf valueOf, WeightOf weightOf, double * out)
{
	double sum = 0, weights = 0;
	double extreme = spaceType == VALLORN::OutputFile::OST_Min ? std::numeric_limits<double>::max()
															   : std::numeric_limits<double>::lowest();
	unsigned int k = 0;
	for (unsigned int i : indices) {
		const double v = valueOf(i);
		switch (spaceType) {
			case VALLORN::OutputFile::OST_Single :	out[k] = v; break;
			case VALLORN::OutputFile::OST_Min :		extreme = std::min(extreme, v); break;
			case VALLORN::OutputFile::OST_Max :		extreme = std::max(extreme, v); break;
			default : {
				const double w = weightOf(i);
				sum += w * v;
				weights += w;
			}
		}
		++k;
	}
	if (spaceType == VALLORN::OutputFile::OST_Mean)
		out[0] = weights > 0 ? sum / weights : 0;
	else if (spaceType == VALLORN::OutputFile::OST_Integral)
		out[0] = sum;
	else if (spaceType == VALLORN::OutputFile::OST_Min || spaceType == VALLORN::OutputFile::OST_Max)
		out[0] = extreme;
}

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_SpaceReductionH

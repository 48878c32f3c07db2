/*	Comparison of the profiles of one result file of a run with a reference: the result file
	and the geometry file it names are read, the profile of every reference time is interpolated
	linearly between the cell centres at the reference positions, and the largest deviation
	measured in units of the tolerance decides the verdict.
*/
#ifndef VALIDATION_ComparisonH
#define VALIDATION_ComparisonH

#include <string>
#include <vector>

#include "VALIDATION_Reference.h"

namespace VALIDATION {

/*! Outcome of comparing one result file with one reference. */
struct Comparison {
	/*! True when every compared value lies within its tolerance. */
	bool								passed = false;
	/*! Why the comparison could not be made (missing file or output time, wrong quantity or
		unit, position outside the grid); empty when values were compared.
	*/
	std::string							error;
	/*! A remark on the comparison (such as a unit conversion); may be empty. */
	std::string							note;
	/*! Simulated values at the reference points, simulated[time][position], in the
		reference's value unit.
	*/
	std::vector<std::vector<double> >	simulated;
	/*! The largest deviation as a share of the tolerance at its point (1 = on the limit). */
	double								worstShare = 0;
	/*! Where that deviation lies: time and position indices, the signed deviation
		(simulated - reference) and the allowed deviation there.
	*/
	unsigned int						worstTime = 0;
	unsigned int						worstPosition = 0;
	double								worstDeviation = 0;
	double								worstAllowed = 0;
	/*! The whole simulated profiles at the reference times (cell centres in m and values,
		in the reference's value unit), for plots.
	*/
	std::vector<double>					profileX;
	std::vector<std::vector<double> >	profileValues;
};

/*! Compares the result file ref.resultFile in the folder resultsDir with the reference. */
Comparison compare(const Reference & ref, const std::string & resultsDir);

} // namespace VALIDATION

#endif // VALIDATION_ComparisonH

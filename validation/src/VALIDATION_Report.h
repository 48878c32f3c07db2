/*	Texts of the validation report: the summary table (one row per compared reference, as a
	Markdown table so that the documentation can show it as printed), the detail table of one
	comparison, and the profile files that the plot script reads.
*/
#ifndef VALIDATION_ReportH
#define VALIDATION_ReportH

#include <string>

#include "VALIDATION_Comparison.h"
#include "VALIDATION_Reference.h"

namespace VALIDATION {

/*! Header lines of the summary table. */
std::string summaryHeader();

/*! One row of the summary table. */
std::string summaryRow(const std::string & caseName, const Reference & ref, const Comparison & c);

/*! Table of every compared point: reference, simulated value and deviation per time. */
std::string detailTable(const std::string & caseName, const Reference & ref, const Comparison & c);

/*! Writes <dir>/<stem>.tsv (the simulated profiles at the reference times) and
	<dir>/<stem>.ref.tsv (the reference points); throws std::runtime_error when a file
	cannot be written.
*/
void exportProfiles(const std::string & dir, const std::string & stem, const std::string & caseName,
					const Reference & ref, const Comparison & c);

} // namespace VALIDATION

#endif // VALIDATION_ReportH

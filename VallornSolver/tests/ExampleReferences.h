/*	Stored reference results of the example projects.

	A reference file holds, for every ASCII result file (*.v6o) of one example run, the
	quantity keyword and unit, the number of rows and columns, the minimum, maximum and mean of
	every column over all rows, and every row at a fixed stride (at most 400 rows and
	4000 values per file, the last row always). The example tests compare each run with its
	reference: the same files, the same output times, and every value within the tolerance of
	its quantity (referenceTolerance()). A run with the environment variable VALLORN_WRITE_REFERENCES set
	writes the references instead (into the source tree), for a deliberate change of results.

	A reference must hold for the example, not for one path of the integrator: a run with the
	relative tolerance moved in its eighth digit, or with a far tighter one, must match it too
	(ExampleNearbyTolerance in Examples_test.cpp). An example whose results move by more than
	the tolerance under such a change needs mending (a kink in its physics that the steps
	chatter across, or the tolerance the example should carry), not a reference of its path.
*/
#ifndef ExampleReferencesH
#define ExampleReferencesH

#include <filesystem>
#include <string>
#include <vector>

namespace VallornTest {

/*! Absolute and relative tolerance of one quantity, and a part of the largest magnitude of the
	file's values (for fluxes that pass through zero). A value v matches the reference r when
	|v - r| <= abs + rel*|r| + range*max|r|.
*/
struct ReferenceTolerance {
	double abs;
	double rel;
	double range;
};

/*! The tolerance of the values of a result file of the quantity keyword (e.g. "Temperature")
	in the given unit.
*/
ReferenceTolerance referenceTolerance(const std::string & quantityKeyword, const std::string & unit);

/*! Time and values of every data line of an ASCII result file (empty when there is none). */
std::vector<std::vector<double> > resultFileRows(const std::filesystem::path & file);

/*! Writes the reference of the result files in resultsDir to referenceFile. */
void writeExampleReference(const std::filesystem::path & resultsDir, const std::filesystem::path & referenceFile);

/*! Compares the result files in resultsDir with the reference (gtest failures name the file,
	the row time, the column and both values). Every reference file must be there and no file
	may be missing from the reference.
*/
void expectMatchesExampleReference(const std::filesystem::path & resultsDir,
								   const std::filesystem::path & referenceFile);

/*! True when the references are to be written instead of compared (VALLORN_WRITE_REFERENCES). */
bool writingExampleReferences();

/*! True when every compared file is to print its largest deviation from the reference, and that
	deviation as a share of its tolerance, to std::cout (VALLORN_REPORT_DEVIATIONS).
*/
bool reportingDeviations();

} // namespace VallornTest

#endif // ExampleReferencesH

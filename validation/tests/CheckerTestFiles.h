/*	Hand-made result and geometry files of a small one-dimensional run, as the console solver
	writes them, for the tests of the checker: five cells (widths 10, 10, 20, 20, 40 mm, centres
	at 5, 15, 30, 50, 80 mm) and one result file with a profile at given times.
*/
#ifndef CheckerTestFilesH
#define CheckerTestFilesH

#include <cstdio>
#include <string>
#include <vector>

namespace CheckerTest {

/*! Cell centres of the hand-made grid in m. */
const double CENTRES[5] = { 0.005, 0.015, 0.03, 0.05, 0.08 };

/*! The geometry file of the grid. */
inline std::string geometryFile() {
	return
		"V6GARLZ! 007.000\n"
		"TABLE  MATERIALS\n"
		"0          4282421280 Test material\n"
		"\n"
		"TABLE  GRID\n"
		"0.01 0.01 0.02 0.02 0.04 \n"
		"1 \n"
		"1 \n"
		"\n"
		"TABLE  ELEMENT_GEOMETRY\n"
		"0        0.005     0.5       \t 0     0     0\n"
		"1        0.015     0.5       \t 1     0     0\n"
		"2        0.03      0.5       \t 2     0     0\n"
		"3        0.05      0.5       \t 3     0     0\n"
		"4        0.08      0.5       \t 4     0     0\n"
		"\n"
		"TABLE  SIDES_GEOMETRY\n"
		"0        0         0.5       \t 0      0      0    \n"
		"1        0.01      0.5       \t 1      0      0    \n"
		"2        0.02      0.5       \t 2      0      0    \n"
		"3        0.04      0.5       \t 3      0      0    \n"
		"4        0.06      0.5       \t 4      0      0    \n"
		"5        0.1       0.5       \t 5      0      0    \n"
		"\n";
}

/*! A result file of the five cells: quantity keyword and unit, times in h, one profile per time. */
inline std::string resultFile(const std::string & quantityKeyword, const std::string & unit,
							  const std::vector<double> & timesHours,
							  const std::vector<std::vector<double> > & profiles)
{
	std::string s =
		"V6OARLZ! 007.000\n"
		"TYPE          = FIELD\n"
		"PROJECT_FILE  = Test.v6p\n"
		"CREATED       = Thu Dec 31 12:00:00 2026\n"
		"GEO_FILE      = Test_1234.g6a\n"
		"GEO_FILE_HASH = 1234\n"
		"QUANTITY      = Test quantity\n"
		"QUANTITY_KW   = " + quantityKeyword + "\n"
		"SPACE_TYPE    = SINGLE\n"
		"TIME_TYPE     = NONE\n"
		"VALUE_UNIT    = " + unit + "\n"
		"TIME_UNIT     = h\n"
		"START_YEAR    = 2007\n"
		"INDICES       = 0 1 2 3 4 \n"
		"\n";
	for (std::size_t k = 0; k < timesHours.size(); ++k) {
		char buf[64];
		std::snprintf(buf, sizeof(buf), "%-13.10g", timesHours[k]);
		s += buf;
		for (double v : profiles[k]) {
			std::snprintf(buf, sizeof(buf), "\t%-15.10g", v);
			s += buf;
		}
		s += "\n";
	}
	return s;
}

/*! A reference file for the result file "profile.v6o" of the grid. */
inline std::string referenceFile(const std::string & unit, const std::string & tolerance, const std::string & table) {
	return
		"# hand-made reference\n"
		"LABEL         = test profile\n"
		"RESULT_FILE   = profile.v6o\n"
		"QUANTITY      = MoistureMassDensity\n"
		"VALUE_UNIT    = " + unit + "\n"
		"POSITION_UNIT = mm\n"
		"TIME_UNIT     = h\n"
		"TOLERANCE     = " + tolerance + "\n"
		"TABLE\n" + table;
}

} // namespace CheckerTest

#endif // CheckerTestFilesH

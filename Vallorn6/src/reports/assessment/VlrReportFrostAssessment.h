/*	The frost risk check after DIN 4108-3: a place is at risk when its saturation degree
	lies above 30 % while its temperature lies below -5 °C. The solver writes, per grid
	element, a positive value where that happened ("Internal_IceCheckIntegral.v6o"); the
	report finds the runs of such slots along a 1D construction and the connected areas
	of such cells of a 2D construction.
*/
#ifndef VlrReportFrostAssessmentH
#define VlrReportFrostAssessmentH

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <QString>

namespace MORVA {
	class GeoFile;
}

/*! Name of the result file of the frost check. */
extern const char * const VLR_ICE_CHECK_FILE;

/*! Slots first..last (inclusive) of a 1D construction with frost risk. */
struct VlrFrostRun {
	std::int32_t	first = 0;
	std::int32_t	last = 0;
	bool operator==(const VlrFrostRun & o) const { return first == o.first && last == o.last; }
};

/*! The runs of slots with a value above 0. A slot without value (NaN) ends a run, as a
	value of 0 or less does, so that no run spans cells without data.
*/
std::vector<VlrFrostRun> frostRuns(const std::vector<double> & slotValues);

/*! The longest time in h in which the criterion held at one slot: the largest value, values
	without data (NaN) left out; 0 when there is none.
*/
double frostCriterionHours(const std::vector<double> & slotValues);

/*! Position of the run's first slot and its thickness, in m, from the step widths. */
void frostRunExtent(const std::vector<double> & stepWidths, const VlrFrostRun & run, double & position, double & thickness);

/*! "One area", "Two areas" or "%1 areas" (1D frame). */
QString frostAreaCountText(std::size_t count);

/*! The cells of a 2D construction as the frost check sees them. */
struct VlrFrostGrid {
	int						columns = 0;
	int						rows = 0;
	/*! Column boundaries (columns + 1) and row boundaries (rows + 1) in m. */
	std::vector<double>		x;
	std::vector<double>		y;
	/*! Per cell (column * rows + row): value, whether the result file holds it, material index (-1: none). */
	std::vector<double>		values;
	std::vector<char>		present;
	std::vector<int>		materialIndex;
	/*! Material names by their position in the geometry's materials table. */
	std::vector<std::string>	materialNames;

	void resize(int c, int r);
	std::size_t cell(int column, int row) const { return std::size_t(column) * std::size_t(rows) + std::size_t(row); }
};

/*! One connected area of cells with frost risk. */
struct VlrFrostArea {
	int						firstColumn = 0;
	int						lastColumn = 0;
	int						firstRow = 0;
	int						lastRow = 0;
	/*! Sum of the cell areas in m2. */
	double					area = 0;
	std::set<std::string>	materials;
	/*! The cells (column, row) in the order they were found. */
	std::vector<std::pair<int, int>>	cells;
};

/*! The areas of cells with a value above 0 that touch by a side (not by a corner), found
	column by column. A cell's material name is the entry of the materials table at its
	index; an index outside the table gives no name.
*/
std::vector<VlrFrostArea> frostAreas(const VlrFrostGrid & grid);

/*! What reading the frost check's result found. */
struct VlrFrostData {
	/*! Empty when the data are valid; else the message for the user. */
	QString					error;
	/*! 1D: one value per slot along the construction (NaN: none). */
	std::vector<double>		slotValues;
	/*! 2D: the grid. */
	VlrFrostGrid			grid;
};

/*! Reads the frost check's result of the results directory.
	\param kind 0 along x, 1 along y, 2 two-dimensional.
	\param context Translation context of the messages.
*/
VlrFrostData readFrostData(const std::string & resultsDirectory, int kind, const char * context);

#endif // VlrReportFrostAssessmentH

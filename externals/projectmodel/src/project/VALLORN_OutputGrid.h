/*	Output grids: the time points at which outputs are written.

	A grid is a named list of consecutive intervals, each with a step size; the output
	times of an interval are START + k * STEPSIZE up to the interval's end. Before a run
	setupIntervals() chains the intervals (each starts where its predecessor ends) and
	opens the last one when it has no end; during the run the simulation model asks for
	the next output time and whether a time point is an output time. All times in s.
*/
#ifndef VALLORN_OutputGridH
#define VALLORN_OutputGridH

#include <string>
#include <vector>

#include "VALLORN_Interval.h"

class TiXmlElement;

namespace VALLORN {

/*! A named list of output intervals (see file comment). Plain value type. */
class OutputGrid {
public:
	/*! Relative and absolute tolerance of all time comparisons: a lies before b when
		a < b * (1 + EPS) + EPS.
	*/
	static constexpr double EPS = 1e-12;

	/*! Reads an "OutputGrid" element: attribute "name" (required) and "Interval" children.
		Throws KOR::Exception ("[OutputGrid::readXML]"): "Missing name attribute in OutputGrid
		definition.", and child errors on top of "Error reading OutputGrid data.".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an "OutputGrid" element (attribute "name") with one "Interval" per interval;
		nothing for a grid without name and intervals.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Checks that there are intervals, that each is valid and has a positive STEPSIZE; warns
		about start times of intervals after the first. Throws KOR::Exception
		("[OutputGrid::checkParameters]").
	*/
	void checkParameters() const;

	/*! Completes the intervals for a run: every interval after the first starts at the end of
		its predecessor; a last interval with DURATION 0 or without end runs to the end of the
		simulation (END = largest double). Throws KOR::Exception ("[OutputGrid::setupIntervals]")
		when an interval other than the last is invalid.
	*/
	void setupIntervals();

	/*! The next output time after t (s), clearly after t (beyond the tolerance); the largest
		double when no output time follows. Intervals without a positive step size give no
		output time within them. Allocates nothing.
	*/
	double nextOutputTime(double t) const;

	/*! True when t (s) is an output time point of the grid (within the tolerance). */
	bool isActive(double t) const;

	/*! Name by which output definitions refer to the grid. */
	std::string				m_name;
	/*! Consecutive output intervals. */
	std::vector<Interval>	m_intervals;
};

} // namespace VALLORN

#endif // VALLORN_OutputGridH

/*	Reference profiles of a validation case: the published values of one quantity at fixed
	positions and times, with the tolerance a result must keep.

	File form (text, '#' starts a comment line, keywords in capitals):

		LABEL         = moisture content
		RESULT_FILE   = Moisture content profile.v6o
		QUANTITY      = MoistureMassDensity
		VALUE_UNIT    = kg/m3
		POSITION_UNIT = m
		TIME_UNIT     = d
		TOLERANCE     = 2.5 %              (relative to the reference value)
		TOLERANCE     = 0.3 K              (absolute, in the value unit or its difference unit)
		TABLE
		x         7       30      365      (times in TIME_UNIT)
		0         128.3   128.3   128.3    (position, then one value per time)
*/
#ifndef VALIDATION_ReferenceH
#define VALIDATION_ReferenceH

#include <string>
#include <vector>

namespace VALIDATION {

/*! The allowed deviation of a compared value. */
struct Tolerance {
	/*! The number as written (percent for a relative tolerance). */
	double			value = 0;
	/*! True for a tolerance in percent of the reference value. */
	bool			relative = false;
	/*! Unit text as written ("%", "K", "kg/m3"). */
	std::string		unit;

	/*! The allowed absolute deviation at a reference value, in the value unit. */
	double allowed(double referenceValue) const;
	/*! Text as written, e.g. "2.5 %" or "0.3 K". */
	std::string text() const;
};

/*! The reference profiles of one quantity. */
struct Reference {
	/*! File the reference was read from. */
	std::string						file;
	/*! Short name of the compared quantity, e.g. "moisture content". */
	std::string						label;
	/*! Name of the result file in the results folder of the run. */
	std::string						resultFile;
	/*! Quantity keyword the result file must hold. */
	std::string						quantity;
	/*! Unit of the reference values. */
	std::string						valueUnit;
	/*! Unit of the positions and of the times as written. */
	std::string						positionUnit;
	std::string						timeUnit;
	Tolerance						tolerance;
	/*! Seconds per time unit. */
	double							secondsPerTimeUnit = 1;
	/*! Output times as written (in timeUnit) and in s. */
	std::vector<double>				times;
	std::vector<double>				timesSeconds;
	/*! Positions as written and in m (x coordinate from the left face of the grid). */
	std::vector<double>				positions;
	std::vector<double>				positionsMeters;
	/*! values[time][position], in valueUnit. */
	std::vector<std::vector<double> >	values;
};

/*! Reads a reference file; throws std::runtime_error naming the file and line. */
Reference readReference(const std::string & path);

/*! A number in the shortest form that keeps 6 significant digits (no trailing zeros). */
std::string numberText(double v);

} // namespace VALIDATION

#endif // VALIDATION_ReferenceH

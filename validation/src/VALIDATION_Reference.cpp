/*	Reading of reference files. */
#include "VALIDATION_Reference.h"
#include "VALIDATION_TextLines.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>
#include <KOR_UnitList.h>

namespace VALIDATION {

namespace {

const char * const MSG_CANNOT_OPEN			= "Cannot open reference file '%1'.";
// Wraps the messages that name no file themselves: they are thrown while a line is being read, and
// readReference adds the path and line number.
const char * const MSG_AT_LINE				= "%1, line %2: %3";
const char * const MSG_NO_KEYWORD_LINE		= "expected 'KEYWORD = value' or TABLE, found '%1'";
const char * const MSG_UNKNOWN_KEYWORD		= "unknown keyword '%1'";
const char * const MSG_MISSING_KEYWORD		= "%1: keyword %2 is missing.";
const char * const MSG_NO_TABLE				= "%1: the TABLE with the reference values is missing or empty.";
const char * const MSG_BAD_NUMBER			= "'%1' is not a number";
const char * const MSG_BAD_TOLERANCE		= "tolerance '%1' must be a positive number and a unit ('%' for a share of the reference value)";
const char * const MSG_TOLERANCE_UNIT		= "%1: tolerance unit '%2' does not fit the value unit '%3'.";
const char * const MSG_UNKNOWN_UNIT			= "%1: unknown %2 unit '%3'.";
const char * const MSG_WRONG_COLUMNS		= "%1 values for %2 times";
const char * const MSG_TIMES_NOT_RISING		= "the times must rise from column to column";

// The whole token must be used up: "12x" stops after two of three characters and is rejected. stod
// also accepts "inf" and "nan", which the isfinite test turns away.
double parseNumber(const std::string & token) {
	std::size_t used = 0;
	double v = 0;
	try {
		v = std::stod(token, &used);
	}
	catch (std::exception &) {
		used = 0;
	}
	if (used != token.size() || !std::isfinite(v))
		throw std::runtime_error(KOR::FormatText(MSG_BAD_NUMBER).arg(token).str());
	return v;
}

// Splits at any run of blanks or tabs. An empty text gives an empty vector, and one bad token
// makes the whole line fail.
std::vector<double> parseNumbers(const std::string & line) {
	std::istringstream in(line);
	std::vector<double> v;
	std::string token;
	while (in >> token)
		v.push_back(parseNumber(token));
	return v;
}

/*! Factor from a unit into a base unit (positions into m, times into s). */
double factorTo(const std::string & file, const char * what, const std::string & unit, const char * base) {
	// Converting the value 1 yields the factor, for example 86400 from d to s. This holds for
	// units that differ by a factor alone, without an offset.
	const KOR::UnitList & units = KOR::UnitList::instance();
	const KOR::UnitData * from = units.find(unit);
	const KOR::UnitData * to = units.find(base);
	double v = 1;
	if (from != nullptr && to != nullptr) {
		try {
			units.convert(from, to, v);
			return v;
		}
		catch (std::exception &) {
		}
	}
	// Reached for a unit the list does not know and also for a known one that cannot be converted
	// into the base unit.
	throw std::runtime_error(KOR::FormatText(MSG_UNKNOWN_UNIT).arg(file).arg(what).arg(unit).str());
}

/*! True when an absolute tolerance in unit tol can measure differences of values in unit value. */
bool toleranceFits(const std::string & tol, const std::string & value) {
	// The exception below works one way: K is accepted for values in C, but a tolerance in C is
	// refused for values in K.
	if (tol == value)
		return true;
	// a temperature difference: one kelvin is one degree Celsius
	return tol == "K" && value == "C";
}

} // namespace


double Tolerance::allowed(double referenceValue) const {
	// 2.5 % at a reference of 128.3 allows 3.2075. The absolute value keeps the allowance from
	// turning negative for negative references.
	return relative ? value / 100 * std::fabs(referenceValue) : value;
}


std::string Tolerance::text() const {
	return numberText(value) + " " + unit;
}


std::string numberText(double v) {
	char buf[32];
	// The format drops trailing zeros and switches to an exponent for large numbers: 2.50 gives
	// "2.5", 1234567 gives "1.23457e+06". The longest results stay well below 32 characters.
	std::snprintf(buf, sizeof(buf), "%.6g", v);
	return buf;
}


// Collects keywords and table first, then checks completeness, and converts units at the end.
// Checks that involve several keywords wait until after the loop because the keywords may come in
// any order.
Reference readReference(const std::string & path) {
	const std::vector<TextLine> lines = contentLines(path, MSG_CANNOT_OPEN);
	Reference r;
	r.file = path;
	bool inTable = false, haveTimes = false, haveTolerance = false;
	for (const TextLine & line : lines) {
		const std::string & t = line.text;
		try {
			if (inTable) {
				// The first column is split off because its meaning differs: in the header row it
				// is a name that is ignored, in later rows it is the position.
				std::istringstream row(t);
				std::string first;
				row >> first;
				std::string rest;
				std::getline(row, rest);
				if (!haveTimes) {
					// header row: a column name, then the times
					r.times = parseNumbers(rest);
					// Equal neighbours are refused as well: 7 30 30 fails at the third time.
					for (std::size_t i = 1; i < r.times.size(); ++i)
						if (!(r.times[i] > r.times[i - 1]))
							throw std::runtime_error(MSG_TIMES_NOT_RISING);
					// Creates one empty list per time. The file has a row per position, but values
					// is indexed by time first, so each row is spread over these lists: "0.1 5 6"
					// adds 5 to values[0] and 6 to values[1].
					r.values.assign(r.times.size(), std::vector<double>());
					haveTimes = true;
					continue;
				}
				const double x = parseNumber(first);
				const std::vector<double> v = parseNumbers(rest);
				// The count is checked before anything is stored, so positions and each values[i]
				// keep the same length.
				if (v.size() != r.times.size())
					throw std::runtime_error(KOR::FormatText(MSG_WRONG_COLUMNS).arg((unsigned int)v.size())
											 .arg((unsigned int)r.times.size()).str());
				r.positions.push_back(x);
				for (std::size_t i = 0; i < v.size(); ++i)
					r.values[i].push_back(v[i]);
				continue;
			}
			// From here on each content line is read as a table row, so the keywords have to stand
			// above TABLE.
			if (t == "TABLE") {
				inTable = true;
				continue;
			}
			const std::size_t eq = t.find('=');
			if (eq == std::string::npos)
				throw std::runtime_error(KOR::FormatText(MSG_NO_KEYWORD_LINE).arg(t).str());
			const std::string key = KOR::trimmedCopy(t.substr(0, eq));
			const std::string value = KOR::trimmedCopy(t.substr(eq + 1));
			if (key == "LABEL")					r.label = value;
			else if (key == "RESULT_FILE")		r.resultFile = value;
			else if (key == "QUANTITY")			r.quantity = value;
			else if (key == "VALUE_UNIT")		r.valueUnit = value;
			else if (key == "POSITION_UNIT")	r.positionUnit = value;
			else if (key == "TIME_UNIT")		r.timeUnit = value;
			else if (key == "TOLERANCE") {
				std::istringstream tin(value);
				std::string number, unit, more;
				tin >> number >> unit;
				// Stays at -1 when the number cannot be read, so that this case gets the tolerance
				// message below instead of the plain number message.
				double v = -1;
				try {
					v = parseNumber(number);
				}
				catch (std::exception &) {
				}
				// Number and unit must be separated by a blank: "2.5%" is read as a single token
				// and refused. A third word is refused too.
				if (!(v > 0) || unit.empty() || (tin >> more))
					throw std::runtime_error(KOR::FormatText(MSG_BAD_TOLERANCE).arg(value).str());
				r.tolerance.value = v;
				r.tolerance.unit = unit;
				r.tolerance.relative = (unit == "%");
				haveTolerance = true;
			}
			else
				throw std::runtime_error(KOR::FormatText(MSG_UNKNOWN_KEYWORD).arg(key).str());
		}
		catch (std::runtime_error & ex) {
			throw std::runtime_error(KOR::FormatText(MSG_AT_LINE).arg(path).arg(line.number).arg(ex.what()).str());
		}
	}
	// LABEL is left out of this list because it falls back to the quantity further down.
	const std::pair<const char *, const std::string *> required[] = {
		{ "RESULT_FILE", &r.resultFile }, { "QUANTITY", &r.quantity }, { "VALUE_UNIT", &r.valueUnit },
		{ "POSITION_UNIT", &r.positionUnit }, { "TIME_UNIT", &r.timeUnit }
	};
	for (const auto & req : required)
		if (req.second->empty())
			throw std::runtime_error(KOR::FormatText(MSG_MISSING_KEYWORD).arg(path).arg(req.first).str());
	if (!haveTolerance)
		throw std::runtime_error(KOR::FormatText(MSG_MISSING_KEYWORD).arg(path).arg("TOLERANCE").str());
	// Catches a file without TABLE, a header row without times and a table without position rows.
	if (r.positions.empty() || r.times.empty())
		throw std::runtime_error(KOR::FormatText(MSG_NO_TABLE).arg(path).str());
	// A percentage needs no matching unit; an absolute tolerance is applied directly to
	// differences in the value unit.
	if (!r.tolerance.relative && !toleranceFits(r.tolerance.unit, r.valueUnit))
		throw std::runtime_error(KOR::FormatText(MSG_TOLERANCE_UNIT).arg(path).arg(r.tolerance.unit)
								 .arg(r.valueUnit).str());
	if (r.label.empty())
		r.label = r.quantity;
	// The written numbers are kept for messages, the converted ones serve the comparison: 7 d
	// becomes 604800 s. The time factor is stored as well, since compare needs it to report output
	// times in this unit.
	const double xf = factorTo(path, "position", r.positionUnit, "m");
	const double tf = factorTo(path, "time", r.timeUnit, "s");
	for (double x : r.positions)
		r.positionsMeters.push_back(x * xf);
	r.secondsPerTimeUnit = tf;
	for (double t : r.times)
		r.timesSeconds.push_back(t * tf);
	return r;
}

} // namespace VALIDATION

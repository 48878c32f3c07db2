/*	Report texts of the validation checker. */
#include "VALIDATION_Report.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <KOR_FormatText.h>

namespace VALIDATION {

namespace {

// Turns one Reference and its Comparison into report text: a Markdown row for the summary, a
// Markdown table of the single points, and two tab-separated files for plotting. The functions
// keep no state between calls, so the caller joins header and rows in the right order. Values are
// stored by time first and position second, and the worst-point indices of the Comparison refer to
// the arrays of the same Reference, so both objects must belong together.
const char * const MSG_CANNOT_WRITE		= "Cannot write profile file '%1'.";

const char * const SUMMARY_HEADER =
	"| case | compared | largest deviation | where | tolerance there | share of tolerance | verdict |\n"
	"|---|---|---|---|---|---|---|\n";
// Number and unit share the third cell, so eight arguments fill the seven columns of the header.
// The error row must keep the same seven cells, which is why it carries dashes.
const char * const SUMMARY_ROW			= "| %1 | %2 | %3 %4 | %5 | %6 | %7 | %8 |\n";
const char * const ALLOWED_RELATIVE		= "%1 %2 (%3)";
const char * const ALLOWED_ABSOLUTE		= "%1 %2";
const char * const SUMMARY_ERROR_ROW	= "| %1 | %2 | - | - | %3 | - | FAIL: %4 |\n";
const char * const WHERE_TEXT			= "x = %1 %2, t = %3 %4 (reference %5)";
const char * const SHARE_TEXT			= "%1 % (%2 % inside)";
const char * const SHARE_OUTSIDE_TEXT	= "%1 % (%2 % outside)";

/*! A signed deviation with 3 significant digits. */
std::string signedText(double v) {
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%+.3g", v);
	return buf;
}

/*! A share in percent, rounded to whole percent (one decimal below 10 %). */
std::string percentText(double share) {
	char buf[32];
	const double p = 100 * share;
	// The limit is tested before rounding, so 9.96 prints as "10.0" while 10.2 prints as "10".
	std::snprintf(buf, sizeof(buf), p < 10 ? "%.1f" : "%.0f", p);
	return buf;
}

std::string allowedText(double v) {
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%.3g", v);
	return buf;
}

} // namespace


std::string summaryHeader() {
	return SUMMARY_HEADER;
}


std::string summaryRow(const std::string & caseName, const Reference & ref, const Comparison & c) {
	// Leaves before the worst-point indices are used, because without compared values they point
	// at nothing meaningful.
	if (!c.error.empty())
		return KOR::FormatText(SUMMARY_ERROR_ROW).arg(caseName).arg(ref.label).arg(ref.tolerance.text())
			   .arg(c.error).str();
	const std::string where = KOR::FormatText(WHERE_TEXT).arg(numberText(ref.positions[c.worstPosition]))
		.arg(ref.positionUnit).arg(numberText(ref.times[c.worstTime])).arg(ref.timeUnit)
		.arg(numberText(ref.values[c.worstTime][c.worstPosition])).str();
	// The bracket holds the distance to the limit, with the subtraction turned round for a failure
	// so that the number stays positive: a share of 0.25 gives "25 % (75 % inside)", 1.5 gives
	// "150 % (50 % outside)".
	const std::string share = c.passed
		? KOR::FormatText(SHARE_TEXT).arg(percentText(c.worstShare)).arg(percentText(1 - c.worstShare)).str()
		: KOR::FormatText(SHARE_OUTSIDE_TEXT).arg(percentText(c.worstShare))
			.arg(percentText(c.worstShare - 1)).str();
	std::string verdict = c.passed ? "PASS" : "FAIL";
	if (!c.note.empty())
		verdict += " (" + c.note + ")";
	// A relative tolerance has '%' as its own unit, but deviation and allowed amount are in the
	// unit of the values: 2.5 % of 82.1 kg/m3 shows as "2.05 kg/m3 (2.5 %)".
	const std::string unit = ref.tolerance.relative ? ref.valueUnit : ref.tolerance.unit;
	const std::string allowed = ref.tolerance.relative
		? KOR::FormatText(ALLOWED_RELATIVE).arg(allowedText(c.worstAllowed)).arg(unit).arg(ref.tolerance.text()).str()
		: KOR::FormatText(ALLOWED_ABSOLUTE).arg(allowedText(c.worstAllowed)).arg(unit).str();
	return KOR::FormatText(SUMMARY_ROW).arg(caseName).arg(ref.label).arg(signedText(c.worstDeviation)).arg(unit)
		   .arg(where).arg(allowed).arg(share).arg(verdict).str();
}


std::string detailTable(const std::string & caseName, const Reference & ref, const Comparison & c) {
	std::ostringstream out;
	out << caseName << ", " << ref.label << " (" << ref.valueUnit << "): reference / simulated / deviation\n\n";
	out << "| x (" << ref.positionUnit << ") |";
	for (double t : ref.times)
		out << " " << numberText(t) << " " << ref.timeUnit << " |";
	// The first group belongs to the position column; the loop adds one per time, to match the
	// header row.
	out << "\n|---|";
	for (std::size_t i = 0; i < ref.times.size(); ++i)
		out << "---|";
	out << "\n";
	for (std::size_t p = 0; p < ref.positions.size(); ++p) {
		out << "| " << numberText(ref.positions[p]) << " |";
		for (std::size_t t = 0; t < ref.times.size(); ++t) {
			out << " " << numberText(ref.values[t][p]);
			// With fewer simulated rows than times, the cell shows the reference value alone. A
			// row that exists must hold a value for each reference position.
			if (t < c.simulated.size()) {
				char buf[64];
				std::snprintf(buf, sizeof(buf), " / %.2f / %+.2f", c.simulated[t][p], c.simulated[t][p] - ref.values[t][p]);
				out << buf;
			}
			out << " |";
		}
		out << "\n";
	}
	return out.str();
}


void exportProfiles(const std::string & dir, const std::string & stem, const std::string & caseName,
					const Reference & ref, const Comparison & c)
{
	namespace fs = std::filesystem;
	fs::create_directories(dir);
	const fs::path profile = fs::path(dir) / (stem + ".tsv");
	const fs::path points = fs::path(dir) / (stem + ".ref.tsv");
	std::ofstream p(profile), r(points);
	if (!p)
		throw std::runtime_error(KOR::FormatText(MSG_CANNOT_WRITE).arg(profile.string()).str());
	if (!r)
		throw std::runtime_error(KOR::FormatText(MSG_CANNOT_WRITE).arg(points.string()).str());
	// first lines: what the columns are, for the plot script's titles and axes
	const std::string head = "# " + caseName + "\t" + ref.label + "\t" + ref.valueUnit + "\t" + ref.timeUnit + "\t" +
							 ref.tolerance.text() + "\n";
	// The profile positions are labelled in metres, the reference points keep their own unit, so a
	// reader of both files has to convert before overlaying them.
	p << head << "x_m";
	r << head << "x_" << ref.positionUnit;
	for (double t : ref.times) {
		p << "\t" << numberText(t);
		r << "\t" << numberText(t);
	}
	p << "\n";
	r << "\n";
	// Raises the stream default of six significant digits; the times in the header are already
	// text and are not affected.
	p.precision(10);
	r.precision(10);
	for (std::size_t k = 0; k < c.profileX.size(); ++k) {
		p << c.profileX[k];
		// Turns the storage round: each inner vector is one time, each output line one position.
		// Every vector therefore needs at least as many entries as profileX.
		for (const std::vector<double> & v : c.profileValues)
			p << "\t" << v[k];
		p << "\n";
	}
	for (std::size_t k = 0; k < ref.positions.size(); ++k) {
		r << ref.positions[k];
		for (const std::vector<double> & v : ref.values)
			r << "\t" << v[k];
		r << "\n";
	}
	if (!p || !r)
		throw std::runtime_error(KOR::FormatText(MSG_CANNOT_WRITE).arg(profile.string()).str());
}

} // namespace VALIDATION

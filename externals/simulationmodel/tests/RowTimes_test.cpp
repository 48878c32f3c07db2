/*	Tests of the row-time check of a result file before a continuation: rows out of order
	and missing rows are found, a changed output grid and the rounding of ASCII times are
	no fault.
*/
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VALLORN_MODEL_RowTimes.h>

using VALLORN_MODEL::RowTimesFault;
using VALLORN_MODEL::findRowTimesFault;

namespace {

const double HOUR = 3600;

/*! Times from `from` to `to` hours in steps of `step` hours, in s. */
std::vector<double> hours(double from, double to, double step) {
	std::vector<double> t;
	for (double h = from; h <= to + 1e-9; h += step)
		t.push_back(h * HOUR);
	return t;
}

/*! Joins sequences. */
std::vector<double> operator+(std::vector<double> a, const std::vector<double> & b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

/*! Without the rows with these indices. */
std::vector<double> without(std::vector<double> t, std::vector<std::size_t> rows) {
	for (auto it = rows.rbegin(); it != rows.rend(); ++it)
		t.erase(t.begin() + static_cast<std::ptrdiff_t>(*it));
	return t;
}

/*! As an ASCII file with this time unit (s) keeps them: six significant digits. */
std::vector<double> written(std::vector<double> t, double unit) {
	for (double & v : t) {
		char text[32];
		std::snprintf(text, sizeof(text), "%g", v / unit);
		v = std::strtod(text, nullptr) * unit;
	}
	return t;
}
std::vector<double> writtenInHours(const std::vector<double> & t) { return written(t, HOUR); }
std::vector<double> writtenInDays(const std::vector<double> & t) { return written(t, 24 * HOUR); }

struct Case {
	const char *			name;
	std::vector<double>		times;
	RowTimesFault::Kind		kind;
	std::size_t				row;		// of the fault
	double					step;		// of a gap, h
	double					regular;	// of a gap, h
};

void PrintTo(const Case & c, std::ostream * os) { *os << c.name; }

class RowTimesTest : public ::testing::TestWithParam<Case> {};

const std::vector<double> HOURLY = hours(0, 240, 1);
std::vector<double> repeated() { std::vector<double> t = HOURLY; t.insert(t.begin() + 122, t[121]); return t; }
std::vector<double> swapped() { std::vector<double> t = HOURLY; std::swap(t[50], t[51]); return t; }

const Case CASES[] = {
	{ "complete", HOURLY, RowTimesFault::RTF_None, 0, 0, 0 },
	{ "no rows", {}, RowTimesFault::RTF_None, 0, 0, 0 },
	{ "one row", { 0 }, RowTimesFault::RTF_None, 0, 0, 0 },
	{ "two rows", { 0, 7200 }, RowTimesFault::RTF_None, 0, 0, 0 },
	{ "row at 121 h missing", without(HOURLY, { 121 }), RowTimesFault::RTF_Gap, 121, 2, 1 },
	{ "rows at 121 to 123 h missing", without(HOURLY, { 121, 122, 123 }), RowTimesFault::RTF_Gap, 121, 4, 1 },
	{ "second row missing", without(HOURLY, { 1 }), RowTimesFault::RTF_Gap, 1, 2, 1 },
	{ "row repeated", repeated(), RowTimesFault::RTF_OutOfOrder, 122, 0, 0 },
	{ "rows swapped", swapped(), RowTimesFault::RTF_OutOfOrder, 51, 0, 0 },
	{ "grid from 1 h to 2 h", hours(0, 100, 1) + hours(102, 140, 2), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "grid from 1 h to 24 h", hours(0, 100, 1) + hours(124, 500, 24), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "grid from 2 h to 1 h", hours(0, 100, 2) + hours(101, 140, 1), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "a changed grid's first row last", hours(0, 100, 1) + std::vector<double>{ 102 * HOUR }, RowTimesFault::RTF_None, 0, 0, 0 },
	{ "a row missing after a grid change", without(hours(0, 100, 1) + hours(102, 140, 2), { 110 }), RowTimesFault::RTF_Gap, 110, 4, 2 },
	// at the end of a year the hours carry two decimals: minutes are not resolved, hours are
	{ "minutes written in hours late in a year", writtenInHours(hours(8700, 8710, 1.0 / 60)), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "ten minutes written in hours late in a year", writtenInHours(hours(8700, 8760, 1.0 / 6)), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "54 s written in hours late in a year", writtenInHours(hours(8700, 8710, 0.015)), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "minutes written in days late in a year", writtenInDays(hours(8700, 8710, 1.0 / 60)), RowTimesFault::RTF_None, 0, 0, 0 },
	{ "row repeated in days late in a year", writtenInDays(hours(8700, 8710, 1) + hours(8710, 8720, 1)), RowTimesFault::RTF_OutOfOrder, 11, 0, 0 },
	{ "hour missing late in a year", writtenInHours(without(hours(8700, 8760, 1), { 30 })), RowTimesFault::RTF_Gap, 30, 2, 1 },
};

} // namespace


TEST_P(RowTimesTest, FindsRowsOutOfOrderAndMissingRows) {
	const Case & c = GetParam();
	const RowTimesFault f = findRowTimesFault(c.times);
	EXPECT_EQ(f.kind, c.kind);
	if (c.kind != RowTimesFault::RTF_None) {
		EXPECT_EQ(f.row, c.row);
	}
	if (c.kind == RowTimesFault::RTF_Gap) {
		EXPECT_NEAR(f.step, c.step * HOUR, 60);
		EXPECT_NEAR(f.regular, c.regular * HOUR, 60);
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, RowTimesTest, ::testing::ValuesIn(CASES),
	[](const ::testing::TestParamInfo<Case> & info) {
		std::string name;
		for (const char * p = info.param.name; *p != '\0'; ++p)
			if (std::isalnum(static_cast<unsigned char>(*p)))
				name += *p;
		return name;
	});

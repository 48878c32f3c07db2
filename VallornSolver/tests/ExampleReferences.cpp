/*	Stored reference results of the example projects: writing and comparing. */
#include "ExampleReferences.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace VallornTest {

namespace {

/*! Largest number of rows stored per file (plus the last row), and of values in these rows:
	files with many columns (fields of a 2D example) keep fewer rows, at least MIN_SAMPLED_ROWS.
*/
const std::size_t SAMPLED_ROWS = 400;
const std::size_t SAMPLED_VALUES = 4000;
const std::size_t MIN_SAMPLED_ROWS = 6;

/*! Tolerances by quantity keyword. The integrator controls the local error of every step to
	a relative tolerance of 1e-5 (and absolute tolerances per unknown); a change in the order
	of the floating-point operations, in a material function's rounding or in the inversion of
	a storage function moves the step sequence and with it the results by a small multiple of
	that: a few hundredths of a degree and of a percent of relative humidity at the surface of a
	wall under an hourly outdoor climate. Time means are sums over the steps (the value at the
	end of each step times its length), so they move with the step sequence, too: most where
	the quantity changes fast within an output interval (sun and rain at the surface).
	These tolerances allow for that and are still far below what a change of the physics (a
	coefficient, a boundary condition, a material function) gives.
*/
struct QuantityTolerance {
	const char *		keyword;
	ReferenceTolerance	tolerance;
};
const QuantityTolerance TOLERANCES[] = {
	// K (or C)
	{ "Temperature",					{ 0.05,		1e-4,	0 } },
	// %
	{ "RelativeHumidity",				{ 0.1,		1e-4,	0 } },
	// kg/m3, kg: a part in a thousand (wet brick, layer masses), 1 g/m3 in dry material
	{ "MoistureMassDensity",			{ 1e-3,		1e-3,	0 } },
	// means of the climate-driven surface fluxes: a hundredth of the file's largest value
	{ "FluxShortWaveRadiationGlobal",	{ 1e-6,		1e-3,	1e-2 } },
	{ "FluxLongWaveRadiation",			{ 1e-6,		1e-3,	1e-2 } },
	{ "FluxRain",						{ 1e-9,		1e-3,	1e-2 } },
	{ "FluxRainNormal",					{ 1e-9,		1e-3,	1e-2 } },
};
/*! Any other quantity (fluxes of heat, vapour and liquid water): a part in a thousand of the
	value or of the file's largest value.
*/
const ReferenceTolerance DEFAULT_TOLERANCE = { 1e-9, 1e-3, 1e-3 };


/*! The contents of an ASCII result file. */
struct ResultTable {
	std::string							keyword;
	std::string							unit;
	std::vector<std::vector<double> >	rows;	///< time, then the values
};


std::string trimmed(const std::string & s) {
	const std::size_t b = s.find_first_not_of(" \t\r");
	if (b == std::string::npos)
		return std::string();
	const std::size_t e = s.find_last_not_of(" \t\r");
	return s.substr(b, e - b + 1);
}


ResultTable readResultTable(const fs::path & file) {
	ResultTable t;
	std::ifstream in(file);
	std::string line;
	while (std::getline(in, line)) {
		if (line.empty() || line.find("V6O") == 0)
			continue;
		const std::size_t eq = line.find('=');
		if (eq != std::string::npos) {
			const std::string key = trimmed(line.substr(0, eq));
			if (key == "QUANTITY_KW")
				t.keyword = trimmed(line.substr(eq + 1));
			else if (key == "VALUE_UNIT")
				t.unit = trimmed(line.substr(eq + 1));
			continue;
		}
		std::istringstream strm(line);
		std::vector<double> row;
		double v;
		while (strm >> v)
			row.push_back(v);
		if (!row.empty())
			t.rows.push_back(row);
	}
	return t;
}


/*! Minimum, maximum and mean of every value column (without the time). */
void columnFigures(const ResultTable & t, std::vector<double> & mins, std::vector<double> & maxs,
				   std::vector<double> & means)
{
	const std::size_t n = t.rows.empty() ? 0 : t.rows.front().size() - 1;
	mins.assign(n, 0);
	maxs.assign(n, 0);
	means.assign(n, 0);
	for (std::size_t r = 0; r < t.rows.size(); ++r) {
		for (std::size_t c = 0; c < n && c + 1 < t.rows[r].size(); ++c) {
			const double v = t.rows[r][c + 1];
			mins[c] = r == 0 ? v : std::min(mins[c], v);
			maxs[c] = r == 0 ? v : std::max(maxs[c], v);
			means[c] += v;
		}
	}
	for (double & m : means)
		m /= t.rows.empty() ? 1.0 : static_cast<double>(t.rows.size());
}


/*! Every how many rows a row is stored, for a file of the given size. */
std::size_t rowStride(std::size_t rows, std::size_t columns) {
	const std::size_t sampled = std::max(MIN_SAMPLED_ROWS, std::min(SAMPLED_ROWS, SAMPLED_VALUES/std::max<std::size_t>(1, columns)));
	return std::max<std::size_t>(1, (rows + sampled - 1) / sampled);
}


/*! The result files of a folder, by name. */
std::map<std::string, fs::path> resultFiles(const fs::path & dir) {
	std::map<std::string, fs::path> files;
	for (const fs::directory_entry & e : fs::directory_iterator(dir))
		if (e.path().extension() == ".v6o")
			files[e.path().filename().string()] = e.path();
	return files;
}


/*! One file of a reference. */
struct ReferenceEntry {
	std::string							keyword;
	std::string							unit;
	std::size_t							rows = 0;
	std::size_t							columns = 0;
	std::vector<double>					mins, maxs, means;
	std::vector<std::vector<double> >	sampled;	///< time, then the values
};


std::vector<double> readNumbers(std::istringstream & strm) {
	std::vector<double> v;
	double x;
	while (strm >> x)
		v.push_back(x);
	return v;
}


std::map<std::string, ReferenceEntry> readReference(const fs::path & file) {
	std::map<std::string, ReferenceEntry> entries;
	std::ifstream in(file);
	std::string line;
	ReferenceEntry * cur = nullptr;
	while (std::getline(in, line)) {
		if (line.empty() || line[0] == '#')
			continue;
		std::istringstream strm(line);
		std::string tag;
		strm >> tag;
		if (tag == "FILE") {
			std::string name;
			std::getline(strm, name);
			cur = &entries[trimmed(name)];
		}
		else if (cur == nullptr)
			continue;
		else if (tag == "QUANTITY")
			strm >> cur->keyword >> cur->unit;
		else if (tag == "SIZE")
			strm >> cur->rows >> cur->columns;
		else if (tag == "MIN")
			cur->mins = readNumbers(strm);
		else if (tag == "MAX")
			cur->maxs = readNumbers(strm);
		else if (tag == "MEAN")
			cur->means = readNumbers(strm);
		else if (tag == "ROW")
			cur->sampled.push_back(readNumbers(strm));
	}
	return entries;
}


void writeNumbers(std::ostream & out, const char * tag, const double * v, std::size_t n) {
	out << tag;
	char buf[32];
	for (std::size_t i = 0; i < n; ++i) {
		std::snprintf(buf, sizeof(buf), " %.9g", v[i]);
		out << buf;
	}
	out << '\n';
}

} // namespace


std::vector<std::vector<double> > resultFileRows(const fs::path & file) {
	return readResultTable(file).rows;
}


ReferenceTolerance referenceTolerance(const std::string & quantityKeyword, const std::string & unit) {
	for (const QuantityTolerance & q : TOLERANCES) {
		if (quantityKeyword != q.keyword)
			continue;
		ReferenceTolerance t = q.tolerance;
		// the table gives relative humidities in %
		if (quantityKeyword == "RelativeHumidity" && unit != "%")
			t.abs /= 100;
		return t;
	}
	return DEFAULT_TOLERANCE;
}


bool reportingDeviations() {
	const char * v = std::getenv("VALLORN_REPORT_DEVIATIONS");
	return v != nullptr && *v != 0;
}


bool writingExampleReferences() {
	const char * v = std::getenv("VALLORN_WRITE_REFERENCES");
	return v != nullptr && *v != 0;
}


void writeExampleReference(const fs::path & resultsDir, const fs::path & referenceFile) {
	std::ofstream out(referenceFile);
	out << "# Reference results of the example " << referenceFile.stem().string()
		<< " (see VallornSolver/tests/ExampleReferences.h).\n";
	for (const std::pair<const std::string, fs::path> & f : resultFiles(resultsDir)) {
		const ResultTable t = readResultTable(f.second);
		std::vector<double> mins, maxs, means;
		columnFigures(t, mins, maxs, means);
		out << "FILE " << f.first << '\n';
		out << "QUANTITY " << (t.keyword.empty() ? "-" : t.keyword) << ' ' << (t.unit.empty() ? "-" : t.unit) << '\n';
		out << "SIZE " << t.rows.size() << ' ' << mins.size() << '\n';
		writeNumbers(out, "MIN", mins.data(), mins.size());
		writeNumbers(out, "MAX", maxs.data(), maxs.size());
		writeNumbers(out, "MEAN", means.data(), means.size());
		const std::size_t stride = rowStride(t.rows.size(), mins.size());
		for (std::size_t r = 0; r < t.rows.size(); ++r)
			if (r % stride == 0 || r + 1 == t.rows.size())
				writeNumbers(out, "ROW", t.rows[r].data(), t.rows[r].size());
	}
	if (!out)
		ADD_FAILURE() << "cannot write " << referenceFile;
}


void expectMatchesExampleReference(const fs::path & resultsDir, const fs::path & referenceFile) {
	ASSERT_TRUE(fs::is_regular_file(referenceFile)) << referenceFile;
	const std::map<std::string, ReferenceEntry> ref = readReference(referenceFile);
	const std::map<std::string, fs::path> files = resultFiles(resultsDir);
	for (const std::pair<const std::string, fs::path> & f : files)
		EXPECT_EQ(ref.count(f.first), 1u) << "result file without reference: " << f.first;

	for (const std::pair<const std::string, ReferenceEntry> & r : ref) {
		const std::string & name = r.first;
		const ReferenceEntry & e = r.second;
		if (files.count(name) == 0) {
			ADD_FAILURE() << "missing result file: " << name;
			continue;
		}
		const ResultTable t = readResultTable(files.at(name));
		std::vector<double> mins, maxs, means;
		columnFigures(t, mins, maxs, means);
		ASSERT_EQ(t.rows.size(), e.rows) << name;
		ASSERT_EQ(mins.size(), e.columns) << name;
		ASSERT_EQ(e.mins.size(), e.columns) << name;
		ASSERT_EQ(e.maxs.size(), e.columns) << name;
		ASSERT_EQ(e.means.size(), e.columns) << name;

		const ReferenceTolerance tol = referenceTolerance(e.keyword, e.unit);
		double largest = 0;
		for (std::size_t c = 0; c < e.columns; ++c)
			largest = std::max({ largest, std::fabs(e.mins[c]), std::fabs(e.maxs[c]) });
		const double floor = tol.abs + tol.range*largest;
		unsigned int failures = 0;
		// the largest deviation as a share of its tolerance, for reportingDeviations()
		double worstShare = 0, worstDeviation = 0;
		// the first few deviations of a file are reported, the rest only counted
		auto check = [&](double value, double expected, const char * what, double time, std::size_t column) {
			const double deviation = std::fabs(value - expected);
			const double allowed = floor + tol.rel*std::fabs(expected);
			if (deviation > worstShare*allowed) {
				worstShare = deviation/allowed;
				worstDeviation = deviation;
			}
			if (deviation <= allowed)
				return;
			if (++failures <= 5)
				ADD_FAILURE() << name << ": " << what << " at time " << time << ", column " << column
							  << ": " << value << " instead of " << expected << " (tolerance "
							  << floor + tol.rel*std::fabs(expected) << ")";
		};
		for (std::size_t c = 0; c < e.columns; ++c) {
			check(mins[c], e.mins[c], "minimum over all rows", -1, c);
			check(maxs[c], e.maxs[c], "maximum over all rows", -1, c);
			check(means[c], e.means[c], "mean over all rows", -1, c);
		}
		const std::size_t stride = rowStride(t.rows.size(), mins.size());
		std::size_t k = 0;
		for (std::size_t row = 0; row < t.rows.size(); ++row) {
			if (!(row % stride == 0 || row + 1 == t.rows.size()))
				continue;
			ASSERT_LT(k, e.sampled.size()) << name;
			const std::vector<double> & a = t.rows[row];
			const std::vector<double> & b = e.sampled[k++];
			ASSERT_EQ(a.size(), b.size()) << name << ", row " << row;
			// the output times are the same, to the digits written
			EXPECT_NEAR(a[0], b[0], 1e-9*std::max(1.0, std::fabs(b[0]))) << name << ", row " << row;
			for (std::size_t c = 1; c < a.size(); ++c)
				check(a[c], b[c], "value", b[0], c - 1);
		}
		EXPECT_EQ(k, e.sampled.size()) << name;
		EXPECT_EQ(failures, 0u) << name << ": values outside the tolerance";
		if (reportingDeviations())
			std::cout << referenceFile.stem().string() << " | " << name << " | " << (e.unit.empty() ? "-" : e.unit)
					  << " | largest deviation " << worstDeviation << " | " << worstShare << " of its tolerance\n";
	}
}

} // namespace VallornTest

/*	Climate data loader: construction, reader dispatch, interpolation in time and
	data status. The readers of the individual formats live in their own files.
*/
#include "ZELM_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"
#include "KOR_Time.h"

namespace ZELM {

namespace {

const char * const MSG_ERROR_READING_CLIMATE_FILE	= "Error reading climate data file.";
const char * const MSG_UNKNOWN_FORMAT				= "Unknown/unsupported climate data file format.";
const char * const MSG_FILE_NOT_ACCESSIBLE			= "Climate data file '%1' does not exist or is not accessible.";
const char * const MSG_ERROR_READING_FILE			= "Error reading file '%1'.";
const char * const MSG_SIZE_MISMATCH				= "Mismatching sizes of time points vector and data vectors.";
const char * const MSG_HOURLY_LENGTH				= "Hourly climate data without time points must hold 8760 values per quantity, "
													  "but quantity #%1 holds %2 values.";
const char * const MSG_TIME_OUT_OF_RANGE			= "Time point out of range of time points vector (%1;%2), data available for "
													  "interval %3 - %4, start year of simulation %5, start year of climate data %6.";
const char * const MSG_INVALID_TIME				= "Invalid time point (not a finite number).";
const char * const MSG_CYCLIC_TOO_FEW				= "Missing data, at least two time points are required.";
const char * const MSG_CYCLIC_TOO_LONG				= "Time points must not exceed 365 d for cyclic use.";
const char * const MSG_CYCLIC_BOTH_ENDS				= "Must not have time point 0 d and 365 d for cyclic use.";

/*! Plausible ranges per quantity, bounds included. */
const double PLAUSIBLE_MIN[ClimateDataLoader::NUM_CQ] = { -100, 0, 0, 0, 0, 0, 0, 0, 0 };
const double PLAUSIBLE_MAX[ClimateDataLoader::NUM_CQ] = { 100, 100, 1500, 1500, 360, 120, 1500, 200000, 100 };
/*! Values used for missing data points in setTime(): mild indoor-like conditions
	for temperature and humidity, standard pressure, nothing for the fluxes.
*/
const double REPLACEMENT[ClimateDataLoader::NUM_CQ] = { 20, 80, 0, 0, 0, 0, 0, 101325, 0 };

/*! Half-width of the band around 0 in which a value counts as zero. */
const double ZERO_BAND = 0.001;

/*! The data value, or the quantity's replacement value when it is missing. */
inline double usable(double value, unsigned int quantity) {
	return ClimateDataLoader::isMissing(value) ? REPLACEMENT[quantity] : value;
}

/*! True when the time points can be used cyclically (the test of checkForValidCyclicData()). */
bool cyclicTimePoints(const std::vector<double> & tp) {
	return tp.size() >= 2 && tp.back() <= ClimateDataLoader::SECONDS_PER_YEAR &&
		   !(tp.front() == 0 && tp.back() == ClimateDataLoader::SECONDS_PER_YEAR);
}

/*! Time moved into [0, 31536000) by whole years (exact, also far from the first year;
	cyclic data continue backwards as well).
*/
inline double wrapIntoYear(double t) {
	if (t >= 0 && t < ClimateDataLoader::SECONDS_PER_YEAR)
		return t;
	t = std::fmod(t, ClimateDataLoader::SECONDS_PER_YEAR);
	if (t < 0)
		t += ClimateDataLoader::SECONDS_PER_YEAR;
	if (t >= ClimateDataLoader::SECONDS_PER_YEAR) // -tiny + year rounds to a full year
		t = 0;
	return t;
}

} // namespace


ClimateDataLoader::ClimateDataLoader() :
	m_longitudeInDegree(0),
	m_latitudeInDegree(0),
	m_elevation(0),
	m_timeZone(0),
	m_startYear(2007)
{
	m_currentData.fill(0);
	m_currentData[CQ_TEMPERATURE] = 5.0;
	m_currentData[CQ_RELATIVE_HUMIDITY] = 10.0;
	m_quantityFlags.fill(1);
	m_firstProblemIndex.fill(std::make_pair(0, 0));
}


void ClimateDataLoader::readClimateData(const KOR::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateData]";
	try {
		std::string ext = KOR::toLowerCopy(fname.extension());
		if (ext == "epw")
			readClimateDataEPW(fname, headerOnly);
		else if (ext == "c6b") {
			const char * const KOR_FUNC_ID = "[ClimateDataLoader::readClimateDataKOR]";
			std::ifstream in;
			if (!KOR::openInputFile(in, fname, std::ios_base::binary))
				throw KOR::Exception(KOR::FormatText(MSG_FILE_NOT_ACCESSIBLE).arg(fname), KOR_FUNC_ID);
			try {
				readClimateDataKOR(in, headerOnly);
			}
			catch (KOR::Exception & ex) {
				// the stream reader cannot know the file; name it here like the text readers do
				throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FILE).arg(fname), KOR_FUNC_ID);
			}
		}
		else if (ext == "wac")
			readClimateDataWAC(fname, headerOnly);
		else if (ext == "dat")
			readClimateDataBBSRDat(fname, headerOnly);
		else
			throw KOR::Exception(MSG_UNKNOWN_FORMAT, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_READING_CLIMATE_FILE, FUNC_ID);
	}
	catch (std::exception & ex) {
		// e.g. memory exhaustion on a damaged count: report it like every other failure
		KOR::Exception inner(KOR::FormatText(MSG_ERROR_READING_FILE).arg(fname), FUNC_ID);
		throw KOR::Exception(KOR::Exception(inner, ex.what(), FUNC_ID), MSG_ERROR_READING_CLIMATE_FILE, FUNC_ID);
	}
}


void ClimateDataLoader::setTime(int year, double t) {
	const char * const FUNC_ID = "[ClimateDataLoader::setTime]";
	std::array<double, NUM_CQ> result;
	if (!std::isfinite(t))
		throw KOR::Exception(MSG_INVALID_TIME, FUNC_ID);

	if (m_dataTimePoints.empty()) {
		// hourly annual data: every series must hold exactly one year of values
		for (unsigned int q = 0; q < NUM_CQ; ++q) {
			if (m_data[q].size() != HOURS_PER_YEAR)
				throw KOR::Exception(KOR::FormatText(MSG_HOURLY_LENGTH).arg(q).arg(m_data[q].size()), FUNC_ID);
		}
		t = wrapIntoYear(t);

		// quantities that stand for the end of the hour
		unsigned int lower, upper;
		double f;
		if (t < 3600) {
			lower = HOURS_PER_YEAR - 1;
			upper = 0;
			f = 1 - t / 3600;
		}
		else {
			unsigned int n = static_cast<unsigned int>(std::floor(t / 3600));
			if (n > HOURS_PER_YEAR - 1) // rounding at the very end of the year
				n = HOURS_PER_YEAR - 1;
			lower = n - 1;
			upper = n;
			f = 1 - (t - 3600.0 * n) / 3600;
		}
		// quantities that stand for the middle of the hour
		unsigned int lowerMid, upperMid;
		double e;
		double h = (t >= SECONDS_PER_YEAR - 1800) ? t - SECONDS_PER_YEAR : t;
		if (h < 1800) {
			lowerMid = HOURS_PER_YEAR - 1;
			upperMid = 0;
			e = 1 - (h + 1800) / 3600;
		}
		else {
			unsigned int m = static_cast<unsigned int>(std::floor((t - 1800) / 3600));
			if (m > HOURS_PER_YEAR - 2)
				m = HOURS_PER_YEAR - 2;
			lowerMid = m;
			upperMid = m + 1;
			e = 1 - (t - 1800 - 3600.0 * m) / 3600;
		}
		for (unsigned int q = 0; q < NUM_CQ; ++q) {
			const std::vector<double> & d = m_data[q];
			if (q == CQ_DIRECT_RADIATION || q == CQ_DIFFUSE_RADIATION || q == CQ_RAIN)
				result[q] = e * usable(d[lowerMid], q) + (1 - e) * usable(d[upperMid], q);
			else
				result[q] = f * usable(d[lower], q) + (1 - f) * usable(d[upper], q);
		}
	}
	else {
		const std::vector<double> & tp = m_dataTimePoints;
		for (unsigned int q = 0; q < NUM_CQ; ++q) {
			if (m_data[q].size() != tp.size())
				throw KOR::Exception(MSG_SIZE_MISMATCH, FUNC_ID);
		}
		if (cyclicTimePoints(tp)) {
			if (t >= SECONDS_PER_YEAR)
				t = std::fmod(t, SECONDS_PER_YEAR);
		}
		else {
			double tAbs = (year - m_startYear) * SECONDS_PER_YEAR + t;
			if (tAbs < tp.front() || tAbs > tp.back())
				throw KOR::Exception(KOR::FormatText(MSG_TIME_OUT_OF_RANGE)
									 .arg(year).arg(t)
									 .arg(KOR::Time::durationText(tp.front()))
									 .arg(KOR::Time::durationText(tp.back()))
									 .arg(year).arg(m_startYear), FUNC_ID);
			t = tAbs;
		}
		std::vector<double>::const_iterator it = std::lower_bound(tp.begin(), tp.end(), t);
		if (it == tp.begin()) {
			for (unsigned int q = 0; q < NUM_CQ; ++q)
				result[q] = usable(m_data[q][0], q);
		}
		else if (it == tp.end()) {
			for (unsigned int q = 0; q < NUM_CQ; ++q)
				result[q] = usable(m_data[q].back(), q);
		}
		else {
			std::size_t upper = static_cast<std::size_t>(it - tp.begin());
			std::size_t lower = upper - 1;
			double f = (tp[upper] - t) / (tp[upper] - tp[lower]); // weight of the lower point
			for (unsigned int q = 0; q < NUM_CQ; ++q)
				result[q] = f * usable(m_data[q][lower], q) + (1 - f) * usable(m_data[q][upper], q);
		}
	}
	m_currentData = result;
}


void ClimateDataLoader::checkForValidCyclicData() const {
	checkForValidCyclicData(m_dataTimePoints);
}


void ClimateDataLoader::checkForValidCyclicData(const std::vector<double> & timePoints) {
	const char * const FUNC_ID = "[ClimateDataLoader::checkForValidCyclicData]";
	if (timePoints.size() < 2)
		throw KOR::Exception(MSG_CYCLIC_TOO_FEW, FUNC_ID);
	if (timePoints.back() > SECONDS_PER_YEAR)
		throw KOR::Exception(MSG_CYCLIC_TOO_LONG, FUNC_ID);
	if (timePoints.front() == 0 && timePoints.back() == SECONDS_PER_YEAR)
		throw KOR::Exception(MSG_CYCLIC_BOTH_ENDS, FUNC_ID);
}


bool ClimateDataLoader::checkTimePoints(std::string * message) const {
	for (std::size_t i = 1; i < m_dataTimePoints.size(); ++i) {
		if (m_dataTimePoints[i - 1] > m_dataTimePoints[i]) {
			if (message != nullptr) {
				char buf[64];
				std::snprintf(buf, sizeof(buf), "%f", m_dataTimePoints[i - 1]);
				*message = "Error at position " + std::to_string(i) + "  at data point " + buf;
			}
			return false;
		}
	}
	return true;
}


void ClimateDataLoader::updateQuantityFlags() {
	for (unsigned int q = 0; q < NUM_CQ; ++q) {
		const std::vector<double> & d = m_data[q];
		std::pair<int, int> & first = m_firstProblemIndex[q];
		first = std::make_pair(-1, -1);
		std::size_t missing = 0, zero = 0, outOfRange = 0;
		for (std::size_t i = 0; i < d.size(); ++i) {
			const double x = d[i];
			if (isMissing(x)) {
				++missing;
				if (first.first == -1)
					first.first = static_cast<int>(i);
				continue;
			}
			if (x == 0 || (x >= -ZERO_BAND && x <= ZERO_BAND))
				++zero;
			if (x < PLAUSIBLE_MIN[q] || x > PLAUSIBLE_MAX[q] || std::isnan(x)) {
				++outOfRange;
				if (first.second == -1)
					first.second = static_cast<int>(i);
			}
		}
		int flags = 0;
		if (d.empty() || missing == d.size() || zero == d.size())
			flags |= 1;
		if (missing > 0)
			flags |= 2;
		if (outOfRange > 0)
			flags |= 4;
		m_quantityFlags[q] = flags;
	}
}


ClimateDataLoader::GapFill ClimateDataLoader::fillGaps(unsigned int quantity, double maxGapHours) {
	GapFill res;
	if (quantity >= NUM_CQ)
		return res;
	std::vector<double> & d = m_data[quantity];
	const std::size_t n = d.size();
	const bool hourly = m_dataTimePoints.empty();
	if (!hourly && m_dataTimePoints.size() != n)
		return res;		// refused by setTime(); nothing sensible to fill
	const std::vector<double> & tp = m_dataTimePoints;
	const bool cyclic = hourly || cyclicTimePoints(tp);
	// hourly values repeat after 8760 h, cyclic time points after one year
	const double period = hourly ? n * 3600.0 : SECONDS_PER_YEAR;
	auto timeOf = [&](std::size_t i) { return hourly ? i * 3600.0 : tp[i]; };
	auto intervalOf = [&](std::size_t i) {
		if (hourly || n < 2)
			return 3600.0;
		return i > 0 ? tp[i] - tp[i - 1] : tp[1] - tp[0];
	};

	std::size_t firstValid = n;
	for (std::size_t i = 0; i < n; ++i)
		if (!isMissing(d[i])) {
			firstValid = i;
			break;
		}
	if (firstValid == n) {
		res.allMissing = n > 0;
		return res;
	}

	// the gaps in index order, each with the valid values before and after it
	struct Gap { std::size_t prev, first, count, next; double hours; };
	std::vector<Gap> gaps;
	// cyclic data: scan once around the year from the first valid value, so that a gap over the
	// year's end is one gap; otherwise scan from the start
	const std::size_t start = cyclic ? firstValid : 0;
	std::size_t lastValid = cyclic ? firstValid : n;		// n: none yet
	for (std::size_t k = cyclic ? 1 : 0; k <= n; ++k) {
		const std::size_t i = cyclic ? (start + k) % n : k;
		const bool valid = (cyclic || k < n) && (k == n || !isMissing(d[i]));
		if (!cyclic && k == n) {
			// non-cyclic: the end of the data closes an open gap
			if (!gaps.empty() && gaps.back().next == n + 1)
				gaps.back().next = n;
			break;
		}
		if (!valid) {
			if (gaps.empty() || gaps.back().next != n + 1)
				gaps.push_back(Gap{ lastValid, i, 0, n + 1, 0 });	// next n + 1: still open
			Gap & g = gaps.back();
			++g.count;
			g.hours += intervalOf(i) / 3600;
		}
		else {
			if (!gaps.empty() && gaps.back().next == n + 1)
				gaps.back().next = i;
			lastValid = i;
		}
	}
	if (gaps.empty())
		return res;

	// refuse before anything changes
	const double tolerance = 1e-9;
	for (const Gap & g : gaps) {
		const bool openEnd = g.prev == n || g.next == n;
		if (openEnd || g.hours > maxGapHours + tolerance) {
			res.refused = true;
			res.refusedAtEnd = openEnd;
			res.refusedIndex = g.first;
			res.refusedHours = g.hours;
			return res;
		}
	}

	res.gaps = gaps.size();
	res.firstGapIndex = gaps.front().first;
	res.firstGapHours = gaps.front().hours;
	for (const Gap & g : gaps) {
		if (g.hours > res.longestGapHours + tolerance) {
			res.longestGapIndex = g.first;
			res.longestGapHours = g.hours;
		}
		if (g.first < res.firstGapIndex) {		// a gap over the year's end is found last
			res.firstGapIndex = g.first;
			res.firstGapHours = g.hours;
		}
	}
	const bool circular = quantity == CQ_WIND_DIRECTION;
	for (const Gap & g : gaps) {
		const double vPrev = d[g.prev], vNext = d[g.next];
		double step = vNext - vPrev;
		if (circular) {
			// the shorter way round the compass
			step = std::fmod(step, 360.0);
			if (step > 180)
				step -= 360;
			else if (step < -180)
				step += 360;
		}
		for (std::size_t k = 0; k < g.count; ++k) {
			const std::size_t i = (g.first + k) % n;
			// times unwrapped around the year so that prev < t < next
			double tPrev = timeOf(g.prev), tNext = timeOf(g.next);
			const double t = timeOf(i);
			if (tPrev >= t)
				tPrev -= period;
			if (tNext <= t)
				tNext += period;
			double v = vPrev + step * (t - tPrev) / (tNext - tPrev);
			if (circular) {
				v = std::fmod(v, 360.0);
				if (v < 0)
					v += 360;
			}
			d[i] = v;
			++res.filled;
		}
	}
	return res;
}


std::pair<double, double> ClimateDataLoader::plausibleRange(unsigned int quantity) {
	if (quantity >= NUM_CQ)
		return std::make_pair(0.0, 0.0);
	return std::make_pair(PLAUSIBLE_MIN[quantity], PLAUSIBLE_MAX[quantity]);
}


double ClimateDataLoader::replacementValue(unsigned int quantity) {
	return quantity < NUM_CQ ? REPLACEMENT[quantity] : 0;
}

} // namespace ZELM

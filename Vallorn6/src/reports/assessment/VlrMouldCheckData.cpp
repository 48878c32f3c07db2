/*	Reading and checking the result files of the mould check. */
#include "VlrMouldCheckData.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <MORVA_Morva.h>

const char * const VLR_MOULD_CHECK_TEMPERATURE_FILE = "Internal_MouldCheckTemperature.v6o";
const char * const VLR_MOULD_CHECK_RH_FILE = "Internal_MouldCheckRH.v6o";

namespace {

/*! Seconds of a year of 365 days. */
const double SECONDS_PER_YEAR = 31536000.0;

/*! The messages of an exception as rich text, outermost first: the outer ones name the file,
	the inner ones the cause.
*/
QString exceptionText(const KOR::Exception & ex) {
	QStringList lines;
	const std::vector<KOR::Exception::MsgInfo> & stack = ex.messageStack();
	for (auto it = stack.rbegin(); it != stack.rend(); ++it)
		lines << QString::fromStdString(it->m_what).toHtmlEscaped();
	return lines.join("<br>");
}

/*! The values of a result file in its header unit, converted to the target unit. */
KOR::UnitVector valuesOf(MORVA::Morva & file, const char * targetUnit) {
	const std::vector<double> & v = file.dataVector();
	KOR::UnitVector values(v.begin(), v.end(), KOR::Unit(file.m_valueUnit));
	values.convert(KOR::Unit(targetUnit));
	return values;
}

KOR::UnitVector cut(const KOR::UnitVector & v, std::size_t first) {
	KOR::UnitVector part(v.m_values.begin() + static_cast<std::ptrdiff_t>(first), v.m_values.end(), v.m_unit);
	part.m_name = v.m_name;
	return part;
}

} // namespace


VlrMouldCheckData readMouldCheckData(const KOR::Path & resultDirectory) {
	VlrMouldCheckData data;
	const KOR::Path temperaturePath = resultDirectory / VLR_MOULD_CHECK_TEMPERATURE_FILE;
	const KOR::Path rhPath = resultDirectory / VLR_MOULD_CHECK_RH_FILE;
	if (!temperaturePath.exists() || !rhPath.exists()) {
		data.reason = VlrMouldCheckData::tr("Output data doesn't exist.");
		return data;
	}

	MORVA::Morva temperatureFile;
	MORVA::Morva rhFile;
	try {
		temperatureFile.read(temperaturePath);
		rhFile.read(rhPath);
	}
	catch (KOR::Exception & ex) {
		// a broken file ends this assessment, not the whole report
		data.reason = exceptionText(ex);
		return data;
	}

	if (temperatureFile.m_timepoints.empty()) {
		data.reason = VlrMouldCheckData::tr("Temperature data not valid (no time points).");
		return data;
	}
	if (rhFile.m_timepoints.empty()) {
		data.reason = VlrMouldCheckData::tr("Relative humidity data not valid (no time points).");
		return data;
	}
	if (temperatureFile.m_timepoints.size() != rhFile.m_timepoints.size()) {
		data.reason = VlrMouldCheckData::tr("Temperature and relative humidity data not valid (not the same size).");
		return data;
	}

	try {
		data.whole.time = KOR::UnitVector(temperatureFile.m_timepoints.begin(), temperatureFile.m_timepoints.end(), KOR::Unit("s"));
		data.whole.temperature = valuesOf(temperatureFile, "C");
		data.whole.relativeHumidity = valuesOf(rhFile, "%");
	}
	catch (KOR::Exception & ex) {
		data.whole = VlrMouldCheckSeries();
		data.reason = VlrMouldCheckData::tr("Mould check data not valid. ") + exceptionText(ex);
		return data;
	}
	cutMouldCheckLastYear(data);
	if (data.lastYear.time.empty()) {
		// only the initial state: nothing the construction did can be judged
		data = VlrMouldCheckData();
		data.reason = VlrMouldCheckData::tr("Mould check data not valid (no time points after the start of the simulation).");
	}
	return data;
}


void cutMouldCheckLastYear(VlrMouldCheckData & data) {
	const std::vector<double> & t = data.whole.time.m_values;
	data.lastYearEnd = t.back();
	data.lastYearStart = std::max(0.0, data.lastYearEnd - SECONDS_PER_YEAR);
	// the window is open at its start: the first time point is the initial state the user
	// chose, not a result, and a point exactly one year before the end belongs to the year before
	const double openStart = std::max(data.lastYearStart, t.front());
	data.lastYearFirstIndex = static_cast<std::size_t>(std::upper_bound(t.begin(), t.end(), openStart) - t.begin());
	data.lastYear.time = cut(data.whole.time, data.lastYearFirstIndex);
	data.lastYear.temperature = cut(data.whole.temperature, data.lastYearFirstIndex);
	data.lastYear.relativeHumidity = cut(data.whole.relativeHumidity, data.lastYearFirstIndex);
}

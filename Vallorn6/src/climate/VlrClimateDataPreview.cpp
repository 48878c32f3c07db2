/*
 * Turns a climate condition into points that can be drawn, or into a message saying why there are
 * none. curveOf() refuses unusable conditions first, has attachFileData() load the file of a
 * tabulated condition into cc, prepares cc and lets sample() fill seconds and base-unit values,
 * then converts both axes to their display units. KOR and standard exceptions of these steps end
 * in curveOf() and become the message. The passed condition is changed on the way, so a caller
 * that still needs the original hands over a copy.
 */
#include "VlrClimateDataPreview.h"

#include <algorithm>
#include <stdexcept>

#include <QCoreApplication>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <Wendle_DisplayUnit.h>

#include <MORVA_Morva.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>

#include <ZELM_ClimateDataLoader.h>

#include "VlrClimateProjectAccess.h"

namespace VlrClimateDataPreview {

static const char * const FUNC_ID = "[VlrClimateDataPreviewWidget::setClimateData]";

// The translation context is the widget's class name, so these free functions share the widget's
// translations.
static QString tr(const char * text) {
	return QCoreApplication::translate("VlrClimateDataPreviewWidget", text);
}


static QString readErrorMessage(int code, const KOR::Path & path, const std::string & detail) {
	return tr("Error reading climate data file, error message was:\n%1")
		.arg(QString::fromStdString(ZELM::ClimateDataLoader::errorMessage(code, path, detail)));
}


/*! The unit of a unit text; "Undefined/unknown unit." for a text that names none. */
static KOR::Unit unitOfText(const std::string & text) {
	try {
		return KOR::Unit(text);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Undefined/unknown unit.", FUNC_ID);
	}
}


bool attachFileData(VALLORN::ClimateCond & cc, int startYear, QString & errorMessage) {
	KOR::Path path = cc.m_filename;
	// Column 0 of a table holds the times, so the first value column, 1, is the default.
	unsigned int column = 1;
	if (!cc.m_filename.splitColumnIndex(path, column))
		path = cc.m_filename;
	// A reference to column 0 would plot the times against themselves; it is read as column 1.
	if (column < 1)
		column = 1;
	path = VlrClimateProjectAccess::replacePathPlaceholders(path);

	std::vector<double> timePoints, values;
	std::string quantity;
	KOR::Unit valueUnit;
	const std::string ext = path.extension();
	if (KOR::nocaseEqual(ext, "ccd")) {
		std::string comment, detail;
		int res = ZELM::ClimateDataLoader::readCCDFile(path, timePoints, values, comment, quantity, valueUnit, detail);
		if (res != 0) {
			errorMessage = readErrorMessage(res, path, detail);
			return false;
		}
	}
	else if (KOR::nocaseEqual(ext, "csv") || KOR::nocaseEqual(ext, "tsv")) {
		KOR::CSVReader reader;
		reader.m_separator = '\t';
		reader.read(path, false, true);
		if (reader.m_nRows == 0)
			throw KOR::Exception("Empty file.", FUNC_ID);
		// The column index counts from 0 including the time column: a reference to column 3 needs
		// at least four columns.
		if (reader.m_nColumns < 2 || column >= reader.m_nColumns)
			throw KOR::Exception("Not enough columns.", FUNC_ID);
		quantity = reader.m_captions[column];
		// A value column without unit text is read with the unit "-"; the time column has no such
		// fallback.
		std::string unitText = reader.m_units[column];
		if (unitText.empty())
			unitText = "-";
		valueUnit = unitOfText(unitText);
		KOR::Unit timeUnit = unitOfText(reader.m_units[0]);
		KOR::UnitVector t;
		t.m_unit = timeUnit;
		for (const std::vector<double> & row : reader.m_values) {
			t.m_values.push_back(row[0]);
			values.push_back(row[column]);
		}
		// Seconds are needed from here on: the step offset below is in seconds, and curveOf()
		// labels the time axis as "s" before converting it. A time of 2 h becomes 7200.
		t.convert(KOR::Unit("s"));
		timePoints = t.m_values;
	}
	else if (KOR::nocaseEqual(ext, "v6o") || KOR::nocaseEqual(ext, "v6b")) {
		MORVA::Morva results;
		results.read(path);
		timePoints = results.m_timepoints;
		values = results.dataVector();
		quantity = results.m_quantity;
		valueUnit = unitOfText(results.m_valueUnit);
	}
	else {
		errorMessage = readErrorMessage(1, path, std::string());
		return false;
	}

	// Each value holds until the next time point: times 0 and 3600 with values 5 and 7 become (0,
	// 5), (3599.99999, 5), (3600, 7), which is 2 * 2 - 1 points. The check for empty data also
	// keeps the unsigned size 2 * 0 - 1 from wrapping around. Time points must lie more than 1e-5
	// s apart for the order to stay ascending.
	if (!cc.isFlagOn(VALLORN::ClimateCond::F_UseInterpolation) && !timePoints.empty()) {
		std::vector<double> stepTimes, stepValues;
		stepTimes.reserve(2 * timePoints.size() - 1);
		stepValues.reserve(2 * timePoints.size() - 1);
		for (std::size_t i = 0; i < timePoints.size(); ++i) {
			stepTimes.push_back(timePoints[i]);
			stepValues.push_back(values[i]);
			if (i + 1 < timePoints.size()) {
				stepTimes.push_back(timePoints[i + 1] - 1e-5);
				stepValues.push_back(values[i]);
			}
		}
		timePoints.swap(stepTimes);
		values.swap(stepValues);
	}
	// values of another dimension (a humidity for a temperature) would be drawn in a wrong unit
	VALLORN::ClimateCond::requireQuantityUnit(cc.m_type, valueUnit.name(), FUNC_ID);
	cc.setData(startYear, timePoints, values, quantity, valueUnit);
	return true;
}


/*! Samples the condition: fills the curve's values in base units and returns the display unit of the times. */
static std::string sample(VALLORN::ClimateCond & cc, Curve & curve) {
	switch (cc.m_kind) {
		case VALLORN::ClimateCond::K_Constant :
			// Two points are enough for a horizontal line; 86400 s shown in "d" give an axis from
			// 0 to 1.
			curve.m_timePoints.m_values = { 0, 86400 };
			curve.m_values.m_values = { cc.m_para[VALLORN::ClimateCond::P_ConstantValue].m_value,
										cc.m_para[VALLORN::ClimateCond::P_ConstantValue].m_value };
			return "d";

		case VALLORN::ClimateCond::K_Sinus :
		case VALLORN::ClimateCond::K_DoubleSinus : {
			const KOR::Parameter & p1 = cc.m_para[VALLORN::ClimateCond::P_OscPeriod1];
			const KOR::Parameter & p2 = cc.m_para[VALLORN::ClimateCond::P_OscPeriod2];
			// An empty name marks a period that is not set; it counts as 0, so the other one
			// decides the length.
			const bool has1 = !p1.m_name.empty();
			const bool has2 = !p2.m_name.empty();
			const double period1 = has1 ? p1.m_value : 0;
			const double period2 = has2 ? p2.m_value : 0;
			const double period = std::max(period1, period2);
			// no year offset: evaluate in the condition's own data year
			if (cc.m_startYear < 0)
				cc.m_startYear = 0;
			const unsigned int year = static_cast<unsigned int>(cc.m_startYear);
			curve.m_timePoints.m_values.resize(SINE_POINTS);
			curve.m_values.m_values.resize(SINE_POINTS);
			for (unsigned int i = 0; i < SINE_POINTS; ++i) {
				// The points include both ends: 3001 points make 3000 intervals, so a period of
				// 86400 s gives steps of 28.8 s and a last point at exactly 86400 s.
				const double t = i * period / (SINE_POINTS - 1);
				cc.calcCurrentValue(year, t);
				curve.m_timePoints.m_values[i] = t;
				curve.m_values.m_values[i] = cc.m_currentValue;
			}
			// The axis takes the unit of the longer period, which is the one drawn; for equal
			// periods that of the first.
			if (has1 && has2)
				return (period2 > period1 ? p2 : p1).m_ioUnit.name();
			if (has1)
				return p1.m_ioUnit.name();
			return p2.m_ioUnit.name();
		}

		default : // data file
			curve.m_timePoints.m_values = cc.m_data.x();
			curve.m_values.m_values = cc.m_data.y();
			// The last time point decides the unit; 0 stands in for empty data, where back() must
			// not be called.
			return KOR::Time::fittingTimeUnit(cc.m_data.x().empty() ? 0 : cc.m_data.x().back());
	}
}


Curve curveOf(VALLORN::ClimateCond & cc, int startYear) {
	Curve curve;
	// Kinds are compared by their order in the enum, so a kind placed after K_External is refused
	// as well.
	if (cc.m_type == VALLORN::ClimateCond::NUM_C || cc.m_kind >= VALLORN::ClimateCond::K_External ||
		(cc.m_kind == VALLORN::ClimateCond::K_TabulatedData && !cc.m_filename.isValid()))
	{
		curve.m_message = tr("No data available or bad/missing parametrization.");
		return curve;
	}
	// Declared outside the try block so that the handler for standard exceptions can name the
	// file.
	KOR::Path path;
	try {
		if (cc.m_kind == VALLORN::ClimateCond::K_TabulatedData) {
			path = cc.m_filename;
			if (!attachFileData(cc, startYear, curve.m_message))
				return curve;
		}
		cc.prepareCalculation();
		KOR::Unit yUnit(VALLORN::KeywordList::Unit("ClimateCond::condition_t", cc.m_type));
		// sample() delivers base units, so the vectors get these units before convert() is called.
		// For a temperature shown in C, 293.15 K would become 20.
		curve.m_values.m_unit = KOR::Unit(yUnit.baseUnitIndex());
		curve.m_timePoints.m_unit = KOR::Unit("s");
		const std::string xUnit = sample(cc, curve);
		curve.m_timePoints.convert(KOR::Unit(xUnit));
		curve.m_values.convert(yUnit);
		curve.m_xTitle = tr("Time [%1]").arg(QString::fromStdString(xUnit));
		curve.m_yTitle = QString("%1 [%2]")
			.arg(tr(VALLORN::KeywordList::Description("ClimateCond::condition_t", cc.m_type)))
			.arg(Wendle::displayUnit(QString::fromStdString(yUnit.name())));
	}
	catch (KOR::Exception & ex) {
		curve.m_message = tr("Error reading CCD file/computing data, error message was:\n%1").arg(QString::fromStdString(ex.what()));
	}
	catch (std::exception & ex) {
		curve.m_message = readErrorMessage(3, path, ex.what());
	}
	// An exception can arrive after sample() has filled the vectors, for instance from convert();
	// clearing them keeps a message from coming with points.
	if (!curve.m_message.isEmpty()) {
		curve.m_timePoints.m_values.clear();
		curve.m_values.m_values.clear();
	}
	return curve;
}

} // namespace VlrClimateDataPreview

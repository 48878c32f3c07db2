/*	Climate file rules: the project's climate data container, the data files of tabulated
	climate conditions, and a custom location against its bounds and against the container.
	Files are only read.
*/
#include "VlrProjectCheck.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <MORVA_Morva.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

namespace {

typedef VALLORN::ClimateCond CC;
typedef VALLORN::Init INIT;

QString q(const std::string & s) { return QString::fromStdString(s); }

// Three decimals are finer than the 0.01 degree tolerance in checkCustomLocation, so a reported
// difference is visible in the text: 13.7 and 13.72 appear as 13.700 and 13.720.
QString degrees(double v) { return QString::number(v, 'f', 3); }

QString timeZone(int tz) { return QString::number(tz); }

/*! What a data file gave: time points, values, the quantity (empty when the format has none)
	and the unit.
*/
struct DataFile {
	std::vector<double>	timePoints, values;
	// Stays empty after reading csv or tsv; the check then assumes the quantity the condition
	// expects and cannot report a mismatch.
	std::string			quantity;
	KOR::Unit			unit;
};

} // namespace


// Gives at most one finding: none for an empty path or a readable container, otherwise either
// missing or invalid. The other container rules return quietly in those two failure cases and rely
// on this one to report them.
VlrProjectCheckFindings checkClimateDataContainer(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	const KOR::Path & written = project.init.climateDataFilePath;
	if (written.str().empty())
		return findings;
	// Both forms of the path are kept: the finding is named after the path as written in the
	// project, while the message shows the resolved one that was really tried.
	const KOR::Path path = reads.resolvePath(written);
	QString code, message;
	if (!path.isFile()) {
		code = "ClimateData.ContainerMissing";
		message = checkText("Climate data container '%1' does not exist or is not a file.").arg(q(path.str()));
	}
	else {
		try {
			// The loaded data are not used here; the call matters only for whether it throws.
			reads.climateContainer(path);
			return findings;
		}
		catch (KOR::Exception & ex) {
			// The detailed reasons go to the error output, since the finding itself carries just a
			// general sentence.
			ex.writeMessageStackToError();
			code = "ClimateData.ContainerInvalid";
			message = checkText("Climate data container '%1' could not be read.").arg(q(path.str()));
		}
	}
	addFinding(findings, PCC_ClimateData, q(written.str()), -1, PCS_Error, code, message,
			   checkText("The solver cannot initialize the location climate data."),
			   checkText("Check the path and replace the container with a supported, readable climate file."));
	return findings;
}


// Runs each tabulated condition through the steps a calculation needs: locate the file, read it by
// its extension, then set and prepare the data. All messages for one condition are gathered in a
// single finding, and conditions without messages leave none.
VlrProjectCheckFindings checkCustomClimateFiles(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	for (const CC & cc : project.conditions.climateConditions) {
		if (cc.m_kind != CC::K_TabulatedData)
			continue;
		const QString name = q(cc.m_name);
		VlrProjectCheckFinding f;
		f.category = PCC_ClimateData;
		f.objectName = name;
		f.severity = PCS_Warning;
		const QString invalid = "ClimateData.CustomFileInvalid";
		if (cc.m_filename.str().empty()) {
			addFindingMessage(f, PCS_Error, "ClimateData.CustomFileMissing",
							  checkText("Climate condition '%1' has no data file.").arg(name),
							  checkText("A tabulated climate condition cannot be initialized without a data file."),
							  PCD_PossibleConsequence);
		}
		else {
			KOR::Path file;
			unsigned int column = 1;
			// If the name carries no column index, the whole text is the file name and the default
			// column applies.
			if (!cc.m_filename.splitColumnIndex(file, column))
				file = cc.m_filename;
			// Columns count from 1, so an index of 0 is taken as the first column.
			if (column < 1)
				column = 1;
			file = reads.resolvePath(file);
			// Lower case makes the comparisons below independent of spelling, so "CCD" is read
			// like "ccd".
			const QString ext = q(file.extension()).toLower();
			DataFile data;
			int error = 0;
			std::string errorLine;
			// Set once a reader has returned, which is not yet success: the ccd and csv readers
			// report problems through error, so both values must be looked at. It stays false for
			// an unsupported format or an exception, and the data steps are then skipped because a
			// message already exists.
			bool read = false;
			try {
				if (ext == "ccd") {
					std::string comment;
					error = ZELM::ClimateDataLoader::readCCDFile(file, data.timePoints, data.values, comment, data.quantity,
																 data.unit, errorLine);
					read = true;
				}
				else if (ext == "csv" || ext == "tsv") {
					std::string caption;	// a caption is no quantity keyword
					// The column index matters only in this branch; the other formats are read
					// without it.
					error = ZELM::ClimateDataLoader::readCSVDataColumn(file, column, data.timePoints, data.values, caption,
																	   data.unit, errorLine);
					read = true;
				}
				else if (ext == "v6o" || ext == "v6b") {
					// This reader gives no error code, so error stays 0 and a failure shows itself
					// as an exception. Quantity and unit come from the file and take part in the
					// mismatch test below.
					MORVA::Morva output;
					output.read(file);
					data.timePoints = output.m_timepoints;
					data.values = output.dataVector();
					data.quantity = output.m_quantityKeyword;
					data.unit = KOR::Unit(output.m_valueUnit);
					read = true;
				}
				else {
					VlrProjectCheckMessage m;
					m.severity = PCS_Error;
					m.code = "ClimateData.CustomFileUnsupportedFormat";
					m.text = checkText("Climate condition '%1' uses an unsupported data file format.").arg(name);
					m.details.push_back({ PCD_Recommendation, checkText("Supported formats are ccd, csv, tsv, v6o and v6b.") });
					f.messages.push_back(std::move(m));
					// The message was appended directly to the list, so the severity preset to
					// warning has to be raised by hand.
					f.severity = PCS_Error;
				}
			}
			catch (std::exception & ex) {
				addFindingMessage(f, PCS_Error, invalid, checkText("Climate data file for '%1' could not be read.").arg(name),
								  QString::fromUtf8(ex.what()), PCD_Condition);
				read = false;
			}
			// The reader came back with an error code; its text is built from the code, the file
			// and the offending line.
			if (read && error != 0) {
				addFindingMessage(f, PCS_Error, invalid, checkText("Climate data file for '%1' could not be read.").arg(name),
								  q(ZELM::ClimateDataLoader::errorMessage(error, file, errorLine)), PCD_Condition);
			}
			else if (read) {
				const std::string expected = VALLORN::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type);
				try {
					// The project is read-only here, and the loaded values must not end up in it,
					// so the data are set on a copy that is discarded afterwards.
					CC copy = cc;
					const KOR::IntegerParameter & year = project.init.intPara[INIT::IP_StartYear];
					// An empty parameter name means the start year is not given, and 2000 is used
					// instead. A file without a quantity is treated as holding the expected one.
					copy.setData(year.m_name.empty() ? 2000 : year.m_value, data.timePoints, data.values,
								 data.quantity.empty() ? expected : data.quantity, data.unit);
					// May throw on data that cannot be used. The quantity comparison comes after
					// it, so unusable data give the error alone and a mismatch warning appears
					// only for data that passed both calls.
					copy.prepareCalculation();
					if (!data.quantity.empty() && data.quantity != expected)
						addFindingMessage(f, PCS_Warning, "ClimateData.CustomFileQuantityMismatch",
										  checkText("Climate data file for '%1' contains a different quantity.").arg(name),
										  checkText("File quantity: '%1'; expected quantity: '%2'.").arg(q(data.quantity), q(expected)),
										  PCD_Condition);
				}
				catch (std::exception & ex) {
					addFindingMessage(f, PCS_Error, invalid, checkText("Climate data file for '%1' contains invalid data.").arg(name),
									  QString::fromUtf8(ex.what()), PCD_Condition);
				}
			}
		}
		if (!f.messages.empty())
			findings.push_back(std::move(f));
	}
	return findings;
}


// Works in two stages: the entered values are checked for presence and range, and only a complete,
// valid location is compared with the container. Both stages fill the same finding, so the result
// holds at most one.
VlrProjectCheckFindings checkCustomLocation(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	const INIT & init = project.init;
	// The rule applies only if a container is named and the custom location is switched on.
	if (init.climateDataFilePath.str().empty() || !init.flags[INIT::F_UseCustomLocation].isEnabled())
		return findings;
	const KOR::Parameter & lon = init.para[INIT::P_Longitude];
	const KOR::Parameter & lat = init.para[INIT::P_Latitude];
	const KOR::IntegerParameter & tz = init.intPara[INIT::IP_TimeZone];
	// An empty parameter name marks a value as not given. The 0 used below for a missing angle is
	// a placeholder that the given flags keep out of the range tests.
	const bool lonGiven = !lon.m_name.empty(), latGiven = !lat.m_name.empty(), tzGiven = !tz.m_name.empty();
	const double lonDeg = lonGiven ? lon.get_value("Deg") : 0, latDeg = latGiven ? lat.get_value("Deg") : 0;

	VlrProjectCheckFinding f;
	f.category = PCC_ClimateData;
	f.objectName = checkText("Custom location");
	// The finding takes the severity of its worst message: a missing value is an error, while
	// range and difference messages are warnings. With no latitude and a longitude of 200 it is
	// one error finding with two messages.
	f.severity = lonGiven && latGiven && tzGiven ? PCS_Warning : PCS_Error;
	auto missing = [&f](const char * code, const QString & message) {
		f.messages.push_back({ PCS_Error, code, message,
			{ { PCD_PossibleConsequence, checkText("The solver cannot initialize the custom climate location.") },
			  { PCD_Recommendation, checkText("Enter the missing location value and run the project check again.") } } });
	};
	auto outOfRange = [&f](const char * code, const QString & message, const QString & condition, const QString & recommendation) {
		f.messages.push_back({ PCS_Warning, code, message,
			{ { PCD_Condition, condition }, { PCD_Recommendation, recommendation } } });
	};
	if (!lonGiven)
		missing("ClimateData.CustomLocationLongitudeMissing", checkText("Custom location is missing the longitude."));
	if (!latGiven)
		missing("ClimateData.CustomLocationLatitudeMissing", checkText("Custom location is missing the latitude."));
	if (!tzGiven)
		missing("ClimateData.CustomLocationTimeZoneMissing", checkText("Custom location is missing the time zone."));
	// The finite test is needed because NaN compares false with both bounds and would otherwise
	// pass. The bounds themselves are allowed, so exactly 180 gives no message.
	if (lonGiven && (!std::isfinite(lonDeg) || lonDeg < -180 || lonDeg > 180))
		outOfRange("ClimateData.CustomLocationLongitudeOutOfRange",
				   checkText("The custom location longitude must be between -180° and 180°."),
				   checkText("Current longitude: %1°.").arg(degrees(lonDeg)),
				   checkText("Enter a longitude between -180° and 180°."));
	if (latGiven && (!std::isfinite(latDeg) || latDeg < -90 || latDeg > 90))
		outOfRange("ClimateData.CustomLocationLatitudeOutOfRange",
				   checkText("The custom location latitude must be between -90° and 90°."),
				   checkText("Current latitude: %1°.").arg(degrees(latDeg)),
				   checkText("Enter a latitude between -90° and 90°."));
	if (tzGiven && (tz.m_value < -12 || tz.m_value > 12))
		outOfRange("ClimateData.CustomLocationTimeZoneOutOfRange",
				   checkText("The custom location time zone must be between UTC-12 and UTC+12."),
				   checkText("Current time zone: UTC%1.").arg(timeZone(tz.m_value)),
				   checkText("Enter a time zone between UTC-12 and UTC+12."));
	// Returning here keeps missing or out-of-range values from being compared with the container,
	// which would only add a second complaint about the same input.
	if (!f.messages.empty()) {
		findings.push_back(std::move(f));
		return findings;
	}

	const KOR::Path path = reads.resolvePath(init.climateDataFilePath);
	if (!path.isFile())
		return findings;
	// An unreadable container ends in the empty handler below and leaves the result empty, as
	// checkClimateDataContainer reports that case.
	try {
		const ZELM::ClimateDataLoader & c = reads.climateContainer(path);
		// The custom time zone is a whole number, so the container's value is rounded to the
		// nearest hour before comparing, with halves going away from zero: 5.5 becomes 6. The
		// message shows the rounded value too.
		const int containerTZ = static_cast<int>(std::lround(c.m_timeZone));
		// All three values must agree. For a container longitude of 13.70, an entry of 13.705 is
		// within the tolerance and passes, while 13.72 is off by 0.02 and is reported.
		if (std::fabs(lonDeg - c.m_longitudeInDegree) <= 0.01 && std::fabs(latDeg - c.m_latitudeInDegree) <= 0.01
			&& tz.m_value == containerTZ)
			return findings;
		f.messages.push_back({ PCS_Warning, "ClimateData.CustomLocationDiffersFromContainer",
			checkText("Custom location differs from the location in the climate data container."),
			{ { PCD_Condition, checkText("Custom location: longitude %1°, latitude %2°, time zone UTC%3; container: longitude %4°, latitude %5°, time zone UTC%6.")
					.arg(degrees(lonDeg), degrees(latDeg), timeZone(tz.m_value), degrees(c.m_longitudeInDegree),
						 degrees(c.m_latitudeInDegree), timeZone(containerTZ)) },
			  { PCD_PossibleConsequence, checkText("Solar radiation and time-dependent climate data can become inconsistent.") },
			  { PCD_Recommendation, checkText("Use the location from the climate data container or select a matching container.") } } });
		findings.push_back(std::move(f));
	}
	catch (KOR::Exception &) {
	}
	return findings;
}

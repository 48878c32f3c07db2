/*	Writing the climate files of the save action. */
#include "RmzClimateFileWriter.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_SafeFile.h"

#include "ZELM_ClimateDataLoader.h"

#include "RmzClimateDescription.h"

namespace RmzClimateFileWriter {

namespace {

// Also handed to the helpers of write(), so that their exceptions carry the id of the public
// function.
const char * const FUNC_ID_WRITE = "[RmzClimateFileWriter::write]";

// The texts marked with QT_TRANSLATE_NOOP go through QCoreApplication::translate() where they are
// used; the unmarked ones are filled in by KOR::FormatText and stay English.
const char * const MSG_INPUT_IS_TARGET	= "The climate text file '%1' would be overwritten; choose another name.";
const char * const MSG_NO_TEMPORARY		= "Cannot create a temporary file in '%1': %2";
const char * const MSG_WRITE_FAILED		= "Cannot write '%1'.";
const char * const MSG_RENAME_FAILED	= "Cannot rename '%1' to '%2'.";
const char * const MSG_NO_KEYWORD		= QT_TRANSLATE_NOOP("MainWindow", "'%1' has no quantity keyword and cannot be written into a one-quantity file.");
const char * const MSG_ALL_MISSING		= QT_TRANSLATE_NOOP("MainWindow", "'%1' holds no value; no file is written for it.");

// Without the dot: containerPath() compares it with QFileInfo::suffix(), which has none, and adds
// the dot itself.
const char * const CONTAINER_EXTENSION = "c6b";

const char * const MSG_NO_CONVERSION	= QT_TRANSLATE_NOOP("MainWindow", "No climate data for conversion selected!");
const char * const MSG_NO_VALID_DATA	= QT_TRANSLATE_NOOP("MainWindow", "Data file doesn't contain any valid climate data");
const char * const MSG_NOT_ENOUGH		= QT_TRANSLATE_NOOP("MainWindow", "Not enough data");
const char * const MSG_NO_CONTAINER		= QT_TRANSLATE_NOOP("MainWindow", "Not enough data for a c6b format file");
const char * const MSG_NO_TIME_COLUMN	= QT_TRANSLATE_NOOP("MainWindow", "No time column: describe the column of the time points (climate type \"Time\").");
const char * const MSG_KNOWN_NO_CCD		= QT_TRANSLATE_NOOP("MainWindow", "A climate file of a known format is converted into a climate container only; choose a save type with a c6b file.");
const char * const MSG_KNOWN_UNREADABLE	= "Cannot read the climate file '%1'.";
// The placeholders are numbered in the order of the arg() calls in checkPlausible(), not in
// reading order: %12, the source of the value, stands right after the column name, and the unit %9
// is used twice.
const char * const MSG_IMPLAUSIBLE		= "The container '%1' is not written: row %2 (hour %3 of the year, day %4, %5 to %6), "
										  "column '%7'%12 holds %8 %9, outside the plausible range %10 to %11 %9 that the solver "
										  "accepts. Mend the value and write the container again.";
const char * const MSG_IMPLAUSIBLE_AT	= "The container '%1' is not written: row %2 (at %3 s), column '%4'%9 holds %5 %6, "
										  "outside the plausible range %7 to %8 %6 that the solver accepts. Mend the value "
										  "and write the container again.";
// Repeats the limits of recordedRange() as words; a change there must be made here as well.
const char * const MSG_UNRECORDED		= "The container '%1' holds %2 value(s) beyond what weather stations record (air "
										  "temperature -90 to 60 C, air pressure 30000 to 110000 Pa), the first in %3, column "
										  "'%4'%5: %6 %7. It is written, as the solver takes values within the plausible "
										  "range; look whether the weather data are right.";
const char * const MSG_ROW_HOUR			= "row %1 (hour %2 of the year, day %3, %4 to %5)";
const char * const MSG_ROW_AT			= "row %1 (at %2 s)";
// Begins with a space because it is appended directly to the quoted column name; when no source
// line is known, an empty text takes its place and leaves no gap.
const char * const MSG_EPW_LINE			= " (line %1, field %2 of '%3')";
const char * const MSG_TEXT_LINE		= " (line %1 of '%2')";

/*! Names and units of the container quantities in messages (index component_t). */
const char * const QUANTITY_NAMES[ZELM::ClimateDataLoader::NUM_CQ] = {
	"air temperature", "relative humidity", "direct radiation (normal to the sun)", "diffuse radiation (horizontal)",
	"wind direction", "wind velocity", "long-wave counter radiation", "air pressure", "rain"
};
const char * const QUANTITY_UNITS[ZELM::ClimateDataLoader::NUM_CQ] = { "C", "%", "W/m2", "W/m2", "Deg", "m/s", "W/m2", "Pa", "mm/h" };
/*! Field of an EPW data line (counted from 1) that each quantity comes from. */
const int EPW_FIELD[ZELM::ClimateDataLoader::NUM_CQ] = { 7, 9, 15, 16, 21, 22, 13, 10, 34 };
/*! Months of the 365-day year. */
const int DAYS_IN_MONTH[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

/*! A number for messages: six significant digits. */
std::string numberText(double v) {
	// Six significant digits keep 101325 as it is and turn 1234567 into 1.23457e+06; the longest
	// such text fits well into 32 characters.
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%.6g", v);
	return buf;
}

/*! The line (from 1) of an EPW file that holds hour k (from 0) of the year, by its month, day
	and hour fields; 0 when there is none.
*/
int epwLineOfHour(const QString & file, std::size_t k) {
	// Walks the day number down through the months. For k = 1416 the day is 59; less 31 and 28 it
	// is 0 with month = 2, so the key below is ",3,1,1,": 1 March, first hour. The bound on month
	// keeps the index inside the table for a k beyond the year.
	int day = static_cast<int>(k / 24), month = 0;
	while (month < 11 && day >= DAYS_IN_MONTH[month])
		day -= DAYS_IN_MONTH[month++];
	// Starts at the comma after the year, so that the year of the line does not matter. The
	// closing comma keeps hour 1 from matching hours 10 to 19. Hours run from 1 to 24 in the file,
	// hence the + 1 on k % 24.
	const QString key = QString(",%1,%2,%3,").arg(month + 1).arg(day + 1).arg(k % 24 + 1);
	QFile f(file);
	// Only the line number in a message is at stake, so an unreadable file is no error here: the
	// message simply goes without it.
	if (!f.open(QIODevice::ReadOnly))
		return 0;
	int lineNo = 0;
	while (!f.atEnd()) {
		const QString line = QString::fromLatin1(f.readLine());
		++lineNo;
		const int firstComma = line.indexOf(',');
		// The first line is a header and never taken. The first match ends the search, so a file
		// with several years gives the line of the first one.
		if (lineNo > 1 && firstComma > 0 && line.mid(firstComma).startsWith(key))
			return lineNo;
	}
	return 0;
}

/*! Refuses container data with a value outside the plausible range of its quantity (missing
	values aside): the solver would refuse the container at set-up, and its yearly figures
	would mislead before that.
*/
void checkPlausible(const SavePlan & plan, const QString & target, const QString & inputFile, const char * funcId) {
	const Implausible bad = firstImplausible(plan, inputFile);
	if (!bad.found)
		return;
	typedef ZELM::ClimateDataLoader L;
	const L & c = plan.container;
	const unsigned int q = bad.quantity;
	const std::size_t i = bad.row;
	const std::pair<double, double> range = L::plausibleRange(q);
	// Stays empty when no line is known. A field number is there only for EPW files; other text
	// files name the line alone.
	std::string source;
	if (bad.line > 0 && bad.field > 0)
		source = KOR::FormatText(MSG_EPW_LINE).arg(bad.line).arg(bad.field).arg(bad.file.toStdString()).str();
	else if (bad.line > 0)
		source = KOR::FormatText(MSG_TEXT_LINE).arg(bad.line).arg(bad.file.toStdString()).str();
	// No time points means an hourly year, where row i covers hour i to i + 1. For i = 13 the text
	// says row 14, hour 13, day 0, 13:00 to 14:00; rows count from 1, hours and days from 0. The
	// last hour of a day ends at "24:00", not "00:00".
	if (c.m_dataTimePoints.empty()) {
		char from[8], to[8];
		std::snprintf(from, sizeof(from), "%02u:00", static_cast<unsigned int>(i % 24));
		std::snprintf(to, sizeof(to), "%02u:00", static_cast<unsigned int>(i % 24 + 1));
		throw KOR::Exception(KOR::FormatText(MSG_IMPLAUSIBLE).arg(target.toStdString()).arg(i + 1).arg(i)
							 .arg(static_cast<unsigned int>(i / 24)).arg(from).arg(to).arg(QUANTITY_NAMES[q])
							 .arg(numberText(bad.value)).arg(QUANTITY_UNITS[q]).arg(numberText(range.first))
							 .arg(numberText(range.second)).arg(source), funcId);
	}
	const double t = i < c.m_dataTimePoints.size() ? c.m_dataTimePoints[i] : 0;
	throw KOR::Exception(KOR::FormatText(MSG_IMPLAUSIBLE_AT).arg(target.toStdString()).arg(i + 1)
						 .arg(numberText(t)).arg(QUANTITY_NAMES[q]).arg(numberText(bad.value)).arg(QUANTITY_UNITS[q])
						 .arg(numberText(range.first)).arg(numberText(range.second)).arg(source), funcId);
}

/*! Range of the values of a quantity that weather stations record (bounds included): the air
	temperature from the coldest to the hottest air measured, the air pressure from that at the
	highest stations to the highest measured at sea level; the plausible range of the others.
*/
std::pair<double, double> recordedRange(unsigned int quantity) {
	// Narrower limits than the plausible range serve a notice only; they do not stop a save.
	if (quantity == ZELM::ClimateDataLoader::CQ_TEMPERATURE)
		return std::make_pair(-90.0, 60.0);
	if (quantity == ZELM::ClimateDataLoader::CQ_AIR_PRESSURE)
		return std::make_pair(30000.0, 110000.0);
	// With the same range as checkPlausible(), these quantities cannot show up in the notice for a
	// container that passed that check.
	return ZELM::ClimateDataLoader::plausibleRange(quantity);
}

/*! "row 14 (hour 13 of the year, day 0, 13:00 to 14:00)", or "row 5 (at 3600 s)" for data
	with time points.
*/
std::string rowText(const ZELM::ClimateDataLoader & c, std::size_t i) {
	if (c.m_dataTimePoints.empty()) {
		char from[8], to[8];
		std::snprintf(from, sizeof(from), "%02u:00", static_cast<unsigned int>(i % 24));
		std::snprintf(to, sizeof(to), "%02u:00", static_cast<unsigned int>(i % 24 + 1));
		return KOR::FormatText(MSG_ROW_HOUR).arg(i + 1).arg(i).arg(static_cast<unsigned int>(i / 24)).arg(from).arg(to).str();
	}
	// The index is tested because the data may have more rows than time points; the time then
	// reads 0.
	return KOR::FormatText(MSG_ROW_AT).arg(i + 1).arg(numberText(i < c.m_dataTimePoints.size() ? c.m_dataTimePoints[i] : 0)).str();
}

/*! The same file, also when one of the names does not exist yet. */
bool sameFile(const QString & a, const QString & b) {
	const QFileInfo fa(a), fb(b);
	// Canonical paths see through symbolic links, but they are empty for a file that does not
	// exist. Two new files would then compare equal, so the cleaned absolute paths are compared
	// instead when either is missing.
	if (fa.exists() && fb.exists())
		return fa.canonicalFilePath() == fb.canonicalFilePath();
	return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

/*! A new, empty temporary file beside the target; its name. */
QString reserveTemporary(const QString & target, const char * funcId) {
	// In the target's own directory, as a rename replaces a file atomically only within one file
	// system. The leading dot hides it from ordinary listings.
	const QFileInfo info(target);
	QTemporaryFile tmp(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
	// The file has to outlive this object, since the caller writes to it by name and renames it
	// later. From the return on, the caller must remove it on failure.
	tmp.setAutoRemove(false);
	if (!tmp.open())
		throw KOR::Exception(KOR::FormatText(MSG_NO_TEMPORARY).arg(info.absolutePath().toStdString())
							 .arg(tmp.errorString().toStdString()), funcId);
	// the file keeps the access bits of the file it replaces, a new one those of a new file
	// under the user's umask (the temporary file itself is private)
	if (::chmod(QFile::encodeName(tmp.fileName()).constData(),
				static_cast<mode_t>(KOR::replacementFileMode(QFile::encodeName(target).toStdString()))) != 0) {
		// Taken before tmp.remove(), whose own system calls may change errno.
		const std::string reason = std::strerror(errno);
		tmp.remove();
		throw KOR::Exception(KOR::FormatText(MSG_NO_TEMPORARY).arg(info.absolutePath().toStdString()).arg(reason), funcId);
	}
	return tmp.fileName();
}

/*! The points of a series with a value, in the kind's default unit. */
void pointsWithValue(const RmzParsedData & parsed, int kind, std::vector<double> & timePoints, std::vector<double> & values) {
	// at() throws for an absent kind. The time series is there because parsedForSave() insists on
	// a time column, and the kinds come from targets(), which reads them from this same map.
	const std::vector<double> & time = parsed.series.at(ClimateKind::Time).m_values;
	// The unit must be the one that write() passes to writeCCDFile() as the unit of the values.
	const std::vector<double> converted =
		RmzClimateConverter::convertedValues(parsed.series.at(kind), RmzClimateDescription(kind).unit);
	timePoints.clear();
	values.clear();
	for (std::size_t i = 0; i < converted.size() && i < time.size(); ++i)
		if (!ZELM::ClimateDataLoader::isMissing(converted[i])) {
			// Time and value are dropped together, so the vectors stay equally long. Values 1,
			// -9999, 3 at 0, 3600 and 7200 s leave 1 and 3 at 0 and 7200 s.
			timePoints.push_back(time[i]);
			values.push_back(converted[i]);
		}
}

/*! Removes files, quietly; an empty name (a target that had no old file) is skipped. */
void removeAll(const QStringList & files) {
	for (const QString & f : files)
		if (!f.isEmpty())
			QFile::remove(f);
}

/*! Renames over an existing file (atomic on one file system). */
bool renameOver(const QString & from, const QString & to) {
	return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace


// True for kinds 5, 9, 14, 16 and 18 to 33. The last test relies on the enum order: a new quantity
// with a code between 18 and 33 counts as one the container cannot take, and in the mode
// AllPossibleInC6bRestToCCD it gets a file of its own.
bool entersNoContainerSeries(int kind) {
	return kind == ClimateKind::RainFluxNormal || kind == ClimateKind::SWRadiationImposed ||
		   kind == ClimateKind::LWRadiationFlux || kind == ClimateKind::SkyTemperature ||
		   (kind >= ClimateKind::LWRadiationGroundEmission && kind <= ClimateKind::Velocity);
}


QString containerPath(const QString & chosen) {
	// Another ending is kept and extended, not replaced: "berlin" becomes "berlin.c6b" and
	// "berlin.v2" becomes "berlin.v2.c6b".
	if (QFileInfo(chosen).suffix() == CONTAINER_EXTENSION)
		return chosen;
	return chosen + "." + CONTAINER_EXTENSION;
}


QString ccdComment(const RmzLocation & location) {
	// The city line needs no test for emptiness, as prepare() refuses a location without a city;
	// country and source are optional.
	QString comment = QString("City: %1\n").arg(location.city.trimmed());
	if (!location.country.trimmed().isEmpty())
		comment += QString("Country: %1\n").arg(location.country.trimmed());
	if (!location.source.trimmed().isEmpty())
		comment += QString("Source: %1\n").arg(location.source.trimmed());
	return comment;
}


// Adds to the notes without clearing them, which chooseTargets() does beforehand. A quantity that
// gets no file leaves a note instead of an error, so the others are still written.
QList<Target> targets(SaveMode mode, const RmzParsedData & parsed, const QString & containerFile, QStringList & notes) {
	QList<Target> list;
	// Kind -1 marks the container; write() tells it from the one-quantity files by kind < 0.
	if (mode != AllToCCD)
		list.append(Target{ containerFile, -1 });
	if (mode == OnlyC6b)
		return list;
	const QFileInfo info(containerFile);
	// completeBaseName() cuts at the last dot only: "/data/a.b.c6b" gives the stem "/data/a.b"
	// and, for the temperature, "/data/a.b_Temperature.ccd".
	const QString stem = info.absolutePath() + "/" + info.completeBaseName();
	for (const auto & s : parsed.series) {
		const int kind = s.first;
		// Time is no quantity of its own, as every one-quantity file carries its time points. In
		// the mixed mode, what can feed the container is left out here, even if the converter uses
		// it only to derive another series.
		if (kind == ClimateKind::Time || (mode == AllPossibleInC6bRestToCCD && !entersNoContainerSeries(kind)))
			continue;
		const RmzClimateDescription desc(kind);
		if (desc.keyword.isEmpty()) {
			notes.append(QCoreApplication::translate("MainWindow", MSG_NO_KEYWORD).arg(desc.name));
			continue;
		}
		// write() drops missing points, so a series of nothing but -9999 would give a file without
		// data.
		bool anyValue = false;
		for (double v : s.second.m_values)
			anyValue = anyValue || !ZELM::ClimateDataLoader::isMissing(v);
		if (!anyValue) {
			notes.append(QCoreApplication::translate("MainWindow", MSG_ALL_MISSING).arg(desc.name));
			continue;
		}
		list.append(Target{ stem + "_" + desc.keyword + ".ccd", kind });
	}
	return list;
}


// Goes by the suffix alone; the file is not opened here.
bool isKnownFormat(const QString & file) {
	const QString suffix = QFileInfo(file).suffix();
	return suffix == "epw" || suffix == "wac" || suffix == "c6b";
}


namespace {

const char * const FUNC_ID_PREPARE = "[RmzClimateFileWriter::prepare]";

// Returns the exception instead of throwing it, so that the throw stays visible at the place of
// the check.
KOR::Exception prepareFailure(const char * text) {
	return KOR::Exception(QCoreApplication::translate("MainWindow", text).toStdString(), FUNC_ID_PREPARE);
}

/*! The checks of prepare() before the location's: the specification, a time column, the
	parse of the lines, two values in every series and what a container needs.
*/
RmzParsedData parsedForSave(const RmzFormatSpecification & spec, const QStringList & lines, SaveMode mode) {
	// The cheap checks on the specification come before the parse of the lines.
	if (!spec.isValid())
		throw prepareFailure(MSG_NO_CONVERSION);
	// without one every line would be the time point 0
	bool timeColumn = false;
	for (const RmzColumnSpecification & c : spec.columns)
		timeColumn = timeColumn || c.kind == ClimateKind::Time;
	if (!timeColumn)
		throw prepareFailure(MSG_NO_TIME_COLUMN);
	RmzParsedData parsed;
	try {
		RmzTextParser parser(spec);
		parsed = parser.parseLines(lines);
	}
	catch (KOR::Exception & ex) {
		// Wraps the parser's exception with the same text under the id of prepare(), keeping the
		// original as its cause.
		throw KOR::Exception(ex, ex.what(), FUNC_ID_PREPARE);
	}
	if (parsed.series.empty())
		throw prepareFailure(MSG_NO_VALID_DATA);
	// Counts rows, not usable values: missing ones count too, and targets() deals with series that
	// hold nothing else.
	for (const auto & s : parsed.series)
		if (s.second.m_values.size() < 2)
			throw prepareFailure(MSG_NOT_ENOUGH);
	QString reason;
	// The detailed reason is not shown; the general message replaces it. One-quantity files need
	// no such check.
	if (mode != AllToCCD && !RmzClimateConverter::checkContainerPossible(spec, reason))
		throw prepareFailure(MSG_NO_CONTAINER);
	return parsed;
}

/*! The container data of parsed series, the converter's exceptions under prepare's id. */
ZELM::ClimateDataLoader containerFor(const RmzParsedData & parsed, const RmzLocation & location) {
	try {
		return RmzClimateConverter::containerData(parsed, location);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, ex.what(), FUNC_ID_PREPARE);
	}
}

} // namespace


SavePlan prepare(const RmzFormatSpecification & spec, const QString & inputFile, const RmzLocation & location,
				 SaveMode mode)
{
	SavePlan plan;
	// The location is checked only after the data, so with faults in both the user hears of the
	// data first. An exception of readLines() passes through unwrapped.
	plan.parsed = parsedForSave(spec, RmzTextParser::readLines(KOR::Path(inputFile.toStdString())), mode);
	const QString reason = RmzClimateConverter::checkLocation(location);
	if (!reason.isEmpty())
		throw KOR::Exception(reason.toStdString(), FUNC_ID_PREPARE);
	plan.location = location;
	// For AllToCCD the container keeps its default state, and targets() lists no container for
	// that mode. The plan has no targets yet: chooseTargets() must run before write(), which
	// otherwise writes nothing and returns an empty list.
	if (mode != AllToCCD)
		plan.container = containerFor(plan.parsed, location);
	return plan;
}


// Runs the same parse and conversion as prepare() and drops the results; only the exceptions
// count. The texts and numbers of the location are not checked here.
void checkData(const RmzFormatSpecification & spec, const QStringList & lines, const RmzLocation & location, SaveMode mode) {
	const RmzParsedData parsed = parsedForSave(spec, lines, mode);
	if (mode != AllToCCD)
		containerFor(parsed, location);
}


void checkKnownFormat(const QString & inputFile) {
	ZELM::ClimateDataLoader container;
	try {
		container.readClimateData(KOR::Path(inputFile.toStdString()), false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_KNOWN_UNREADABLE).arg(inputFile.toStdString()),
							 "[RmzClimateFileWriter::checkKnownFormat]");
	}
}


SavePlan prepareKnownFormat(const QString & inputFile, const RmzLocation & location, SaveMode mode)
{
	const char * const FUNC_ID = "[RmzClimateFileWriter::prepareKnownFormat]";
	// These files are read straight into a container, without parsed series from which
	// one-quantity files could be made.
	if (mode == AllToCCD)
		throw KOR::Exception(QCoreApplication::translate("MainWindow", MSG_KNOWN_NO_CCD).toStdString(), FUNC_ID);
	const QString reason = RmzClimateConverter::checkLocation(location);
	if (!reason.isEmpty())
		throw KOR::Exception(reason.toStdString(), FUNC_ID);
	SavePlan plan;
	try {
		plan.container.readClimateData(KOR::Path(inputFile.toStdString()), false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_KNOWN_UNREADABLE).arg(inputFile.toStdString()), FUNC_ID);
	}
	// After the read, because the entries of the user must replace the location record that came
	// with the file.
	RmzClimateConverter::setLocation(plan.container, location);
	plan.location = location;
	// Makes chooseTargets() give a single container and keeps firstOutside() from looking for line
	// numbers in the parsed data, which is empty here.
	plan.knownFormat = true;
	return plan;
}


void chooseTargets(SavePlan & plan, SaveMode mode, const QString & chosenFile) {
	// The function may be called again on one plan, for instance with another name; notes and
	// targets are replaced, not added to.
	plan.notes.clear();
	// The mode plays no part for a known format; the target is the container alone.
	if (plan.knownFormat)
		plan.targets = QList<Target>{ Target{ containerPath(chosenFile), -1 } };
	else
		plan.targets = targets(mode, plan.parsed, containerPath(chosenFile), plan.notes);
}


Implausible firstImplausible(const SavePlan & plan, const QString & inputFile) {
	return firstOutside(plan, inputFile, &ZELM::ClimateDataLoader::plausibleRange);
}


// Finds the earliest row, not the first hit of the scan, which runs quantity by quantity. With a
// bad temperature in row 50 and bad wind direction and rain in row 10, it reports the wind
// direction of row 10 with a count of 3: on a tie the lower quantity index wins.
Implausible firstOutside(const SavePlan & plan, const QString & inputFile, std::pair<double, double> (*rangeOf)(unsigned int)) {
	typedef ZELM::ClimateDataLoader L;
	const L & c = plan.container;
	Implausible res;
	for (unsigned int q = 0; q < L::NUM_CQ; ++q) {
		const std::pair<double, double> range = rangeOf(q);
		const std::vector<double> & d = c.m_data[q];
		for (std::size_t i = 0; i < d.size(); ++i) {
			const double v = d[i];
			// Both bounds belong to the range. A NaN that isMissing() does not catch fails both
			// comparisons and so counts as outside.
			if (L::isMissing(v) || (v >= range.first && v <= range.second))
				continue;
			// Counted before the row test below, so that the total includes the values that are
			// not reported.
			++res.count;
			if (res.found && i >= res.row)
				continue;
			res.found = true;
			res.row = i;
			res.quantity = q;
			res.value = v;
		}
	}
	if (!res.found)
		return res;
	// From here on only the origin of the value is looked up, for the message. Line numbers of
	// parsed data count from 0 and get + 1; those of a rain file are taken as they stand.
	res.file = inputFile;
	if (res.quantity == L::CQ_RAIN && !plan.rainFile.isEmpty()) {
		// the rain of a separate one-quantity file: named by its own lines
		res.file = plan.rainFile;
		if (res.row < plan.rainLines.size())
			res.line = static_cast<int>(plan.rainLines[res.row]);
	}
	else if (QFileInfo(inputFile).suffix().compare("epw", Qt::CaseInsensitive) == 0) {
		// The EPW line is found by the hour of the year, which follows from the row only when the
		// container has no time points.
		if (c.m_dataTimePoints.empty()) {
			res.line = epwLineOfHour(inputFile, res.row);
			// A field number without a line would be of no use, so it is set only when the line
			// was found.
			if (res.line > 0)
				res.field = EPW_FIELD[res.quantity];
		}
	}
	else if (!plan.knownFormat && res.row < plan.parsed.lineNumbers.size())
		res.line = plan.parsed.lineNumbers[res.row] + 1;
	return res;
}


// Returns a notice and throws nothing: such values are still written. An empty text means that
// there is nothing to tell.
std::string unrecordedValuesText(const SavePlan & plan, const QString & target, const QString & inputFile) {
	const Implausible u = firstOutside(plan, inputFile, &recordedRange);
	if (!u.found)
		return std::string();
	std::string source;
	if (u.line > 0 && u.field > 0)
		source = KOR::FormatText(MSG_EPW_LINE).arg(u.line).arg(u.field).arg(u.file.toStdString()).str();
	else if (u.line > 0)
		source = KOR::FormatText(MSG_TEXT_LINE).arg(u.line).arg(u.file.toStdString()).str();
	return KOR::FormatText(MSG_UNRECORDED).arg(target.toStdString()).arg(u.count).arg(rowText(plan.container, u.row))
		.arg(QUANTITY_NAMES[u.quantity]).arg(source).arg(numberText(u.value)).arg(QUANTITY_UNITS[u.quantity]).str();
}


QStringList write(const SavePlan & plan, const QString & inputFile) {
	const char * const FUNC_ID = FUNC_ID_WRITE;
	const QList<Target> & targets = plan.targets;
	const RmzParsedData & parsed = plan.parsed;
	const RmzLocation & location = plan.location;
	// Both checks run over all targets before the first file is created, so a refusal leaves the
	// disk untouched.
	for (const Target & t : targets)
		if (sameFile(t.path, inputFile))
			throw KOR::Exception(KOR::FormatText(MSG_INPUT_IS_TARGET).arg(inputFile.toStdString()), FUNC_ID);
	// Only the container has plausible ranges; the series of one-quantity files are not checked.
	for (const Target & t : targets)
		if (t.kind < 0)
			checkPlausible(plan, t.path, inputFile, FUNC_ID);

	// *** every file under a temporary name ***
	QStringList temporaries;
	// Until all contents are complete, no target is touched: a full disk at the last file costs
	// only the temporaries.
	try {
		for (const Target & t : targets) {
			// Listed before it is written, so that the handler below also removes a half-written
			// file.
			temporaries.append(reserveTemporary(t.path, FUNC_ID));
			const KOR::Path tmpPath(temporaries.back().toStdString());
			try {
				if (t.kind < 0)
					plan.container.writeClimateDataKOR(tmpPath);
				else {
					std::vector<double> timePoints, values;
					pointsWithValue(parsed, t.kind, timePoints, values);
					const RmzClimateDescription desc(t.kind);
					ZELM::ClimateDataLoader::writeCCDFile(tmpPath, timePoints, values, ccdComment(location).toStdString(),
														  desc.keyword.toStdString(), desc.unit);
				}
			}
			catch (KOR::Exception & ex) {
				// Names the target, since the temporary name would mean nothing to the user.
				throw KOR::Exception(ex, KOR::FormatText(MSG_WRITE_FAILED).arg(t.path.toStdString()), FUNC_ID);
			}
		}
	}
	catch (...) {
		removeAll(temporaries);
		throw;
	}

	// *** the files that exist step aside, the temporaries take their names ***
	QStringList backups;			// per target: the name its old file was moved to, empty when none
	// Number of targets, from the front, that already hold their new file; rollBack() depends on
	// it being exact.
	int placed = 0;
	// Works at any moment of the two loops below. If the third of three renames fails, placed is
	// 2: the first two targets get their old file back or, if they had none, are removed; the
	// third gets its backup back. Temporaries already renamed are gone, and removing them again
	// fails quietly.
	auto rollBack = [&]() {
		for (int i = 0; i < placed; ++i) {
			if (!backups[i].isEmpty())
				renameOver(backups[i], targets[i].path);
			else
				QFile::remove(targets[i].path);
		}
		// Files moved aside but not yet replaced. The bound is backups.size(), which is smaller
		// than the number of targets while the first loop is still running.
		for (int i = placed; i < backups.size(); ++i)
			if (!backups[i].isEmpty())
				renameOver(backups[i], targets[i].path);
		removeAll(temporaries);
	};
	for (const Target & t : targets) {
		QString backup;
		if (QFileInfo::exists(t.path)) {
			try {
				// Creates an empty file to reserve a free name; the rename below then replaces it
				// with the old file.
				backup = reserveTemporary(t.path, FUNC_ID);
			}
			catch (...) {
				rollBack();
				throw;
			}
			if (!renameOver(t.path, backup)) {
				// Not in backups yet, so rollBack() would miss it.
				QFile::remove(backup);
				rollBack();
				throw KOR::Exception(KOR::FormatText(MSG_RENAME_FAILED).arg(t.path.toStdString()).arg(backup.toStdString()), FUNC_ID);
			}
		}
		// Appended even when empty, so that backups[i] belongs to targets[i].
		backups.append(backup);
	}
	QStringList written;
	for (int i = 0; i < targets.size(); ++i) {
		if (!renameOver(temporaries[i], targets[i].path)) {
			rollBack();
			throw KOR::Exception(KOR::FormatText(MSG_RENAME_FAILED).arg(temporaries[i].toStdString())
								 .arg(targets[i].path.toStdString()), FUNC_ID);
		}
		// Only after the rename succeeded; counted earlier, rollBack() would treat an untouched
		// target as replaced.
		++placed;
		written.append(targets[i].path);
	}
	// The old files go last, when no step that could need them is left.
	removeAll(backups);
	return written;
}

} // namespace RmzClimateFileWriter

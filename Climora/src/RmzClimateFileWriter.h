/*	Writing the climate files of the save action.

	A described climate text file becomes a climate container ("<name>.c6b") and/or
	one-quantity climate files beside it ("<name>_<keyword>.ccd", in the quantity's
	default unit, without the points whose value is missing). All files are written
	under temporary names first and take their names only when every one of them was
	written; on any failure the temporaries go and the files that existed stay.
*/
#ifndef RmzClimateFileWriterH
#define RmzClimateFileWriterH

#include <QString>
#include <QStringList>

#include "RmzClimateConverter.h"
#include "RmzTextParser.h"

namespace RmzClimateFileWriter {

/*! Which files the save action writes (the items of the save type box, in order). */
enum SaveMode {
	AllPossibleInC6bRestToCCD	= 0,	///< The container and a file per parsed kind that enters no container series.
	OnlyC6b						= 1,	///< The container only.
	AllToCCD					= 2		///< A file per parsed data kind.
};

/*! One file to write. */
struct Target {
	/*! Full path. */
	QString		path;
	/*! ClimateKind of a one-quantity file; -1 for the container. */
	int			kind = -1;
};

/*! True for the kinds that enter no series of the container (5, 9, 14, 16, 18 to 33). */
bool entersNoContainerSeries(int kind);

/*! The container path: the chosen name with the extension "c6b" (added when missing). */
QString containerPath(const QString & chosen);

/*! The files that a mode writes for parsed series.
	\param containerFile The container path (its base name names the one-quantity files).
	\param notes Gets a line for every parsed kind that cannot be written (kind 11 has no
		keyword; a kind whose values are all missing).
*/
QList<Target> targets(SaveMode mode, const RmzParsedData & parsed, const QString & containerFile, QStringList & notes);

/*! Everything the save action writes. */
struct SavePlan {
	/*! The container data (used by a container target). */
	ZELM::ClimateDataLoader		container;
	/*! The parsed series (used by the one-quantity targets). */
	RmzParsedData				parsed;
	/*! The location of the meta data page. */
	RmzLocation					location;
	/*! The files to write. */
	QList<Target>				targets;
	/*! What cannot be written, one line each (shown to the user). */
	QStringList					notes;
	/*! Read from a file of a known format (only the container is written). */
	bool						knownFormat = false;
	/*! The one-quantity file the container's rain comes from (empty when it comes from the
		input file) and the line (from 1) of each of its hourly values.
	*/
	QString						rainFile;
	std::vector<unsigned int>	rainLines;
};

/*! Checks a described climate text file and prepares what the save action writes.
	\param spec The format specification of the column table.
	\param inputFile The climate text file.
	The targets are chosen afterwards, by chooseTargets().
	Throws KOR::Exception ("[RmzClimateFileWriter::prepare]") whose message is the text
	for the user: "No climate data for conversion selected!", "No time column: ...", "Data file doesn't contain
	any valid climate data", "Not enough data", "Not enough data for a c6b format file"
	(for the modes with a container), the parser's cell and time errors, the location
	check's reason.
*/
SavePlan prepare(const RmzFormatSpecification & spec, const QString & inputFile, const RmzLocation & location,
				 SaveMode mode);

/*! The checks of prepare() that need no file and no valid location, on the lines of a
	climate text file as RmzTextParser::readLines() gives them: whether the save of that mode
	gets as far as the location's check. The location enters only the derived radiation.
	Throws KOR::Exception as prepare() does.
*/
void checkData(const RmzFormatSpecification & spec, const QStringList & lines, const RmzLocation & location, SaveMode mode);

/*! Reads a climate file of a known format with the climate reader, as
	prepareKnownFormat() does; throws KOR::Exception ("[RmzClimateFileWriter::checkKnownFormat]")
	for a file the reader refuses.
*/
void checkKnownFormat(const QString & inputFile);

/*! Prepares the save of a climate file of a known format ("epw", "wac", "c6b"), read
	with the climate reader: the container with the location of the meta data page.
	Throws KOR::Exception ("[RmzClimateFileWriter::prepareKnownFormat]") for a file the
	reader refuses, the mode "all data to ccd files" and a location the check refuses.
*/
SavePlan prepareKnownFormat(const QString & inputFile, const RmzLocation & location, SaveMode mode);

/*! Sets the targets and notes of a plan for the container name the user chose (".c6b" added
	when missing), by targets(); a plan of a known format gets the container only.
*/
void chooseTargets(SavePlan & plan, SaveMode mode, const QString & chosenFile);

/*! True for the extensions the climate reader reads without a format specification. */
bool isKnownFormat(const QString & file);

/*! The earliest container value outside the plausible range of its quantity. */
struct Implausible {
	bool			found = false;
	/*! Index of the value in the container series (the data row, from 0). */
	std::size_t		row = 0;
	/*! ZELM::ClimateDataLoader::component_t of the value. */
	unsigned int	quantity = 0;
	double			value = 0;
	/*! Line of the input file that holds it, from 1 (0 when not known), and for an EPW
		file the field (from 1; 0 otherwise).
	*/
	int				line = 0;
	int				field = 0;
	/*! The file that holds that line: the input file, or the rain file of the plan. */
	QString			file;
	/*! Number of values outside their range (all quantities). */
	std::size_t		count = 0;
};

/*! Finds the earliest row of the plan's container with a value outside the plausible range
	of its quantity (ZELM::ClimateDataLoader::plausibleRange(), missing values aside), and the
	line of the input file it comes from: for an EPW file by its month, day and hour fields,
	for a described text file by the parser's lines; a rain value of the plan's rain file by
	that file's lines.
*/
Implausible firstImplausible(const SavePlan & plan, const QString & inputFile);

/*! As firstImplausible(), for the range of each quantity that the function gives. */
Implausible firstOutside(const SavePlan & plan, const QString & inputFile, std::pair<double, double> (*rangeOf)(unsigned int));

/*! A note on the values of the plan's container that lie within the plausible range, so that
	the solver takes them, but beyond what weather stations record: an air temperature below
	-90 C or above 60 C, an air pressure below 30000 Pa or above 110000 Pa. It gives their
	number and the first by row, column, source line and value; empty when there is none.
*/
std::string unrecordedValuesText(const SavePlan & plan, const QString & target, const QString & inputFile);

/*! Writes the files of a plan.
	\param inputFile The climate text file; it is never a target.
	\return The paths written.
	Throws KOR::Exception ("[RmzClimateFileWriter::write]") when a target is the input file,
	when the container holds a value outside the plausible range of its quantity
	(ZELM::ClimateDataLoader::plausibleRange(), the range the solver accepts; the message names
	row, column and value, and for an EPW source its line and field), a file cannot be prepared or written, or a temporary cannot take its name; no target is
	changed then.
*/
QStringList write(const SavePlan & plan, const QString & inputFile);

/*! The comment of a one-quantity file: city, country and source of the location. */
QString ccdComment(const RmzLocation & location);

} // namespace RmzClimateFileWriter

#endif // RmzClimateFileWriterH

/*
 * Builds the XML text of a session file from templates and saves it. postProcessingSessionText()
 * picks the outputs that can be drawn as a coloured area, fills one mapper template for each, and
 * inserts the joined mappers into the file template. Both steps go through substitute(), while
 * escaped() makes names fit for XML beforehand. writePostProcessingSessionFile() encodes the
 * result as UTF-8 and replaces the target in one step.
 */
#include "VlrPostProcessingSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_Unit.h>

#include <VALLORN_Project.h>

#include "VlrSettings.h"

namespace {

/*! Namespace of the post-processing program's session files. */
const char * const SESSION_NAMESPACE = "urn:vallorn:kelvane";

const char * const FILE_TEMPLATE =
	"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
	"<Kelvane xmlns=\"${NS}\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:KOR=\"${NS}/KOR\" "
		"xsi:schemaLocation=\"${NS} Kelvane.xsd\" fileVersion=\"1.0\">\n"
	"\t<Directories>\n"
	"\t\t<Directory>\n"
	"\t\t\t<Path>.</Path>\n"
	"\t\t\t<SubDir Color=\"#d02000\" Checked=\"1\">${PROJECT_RESULT_BASE_DIR}</SubDir>\n"
	"\t\t\t<ExpandedSubDir>.</ExpandedSubDir>\n"
	"\t\t</Directory>\n"
	"\t</Directories>\n"
	"\t<!--${TILDES}-->\n"
	"\n"
	"\t<!--All mappers.-->\n"
	"\t<Mappers>\n"
	"\t\t${MAPPERS}\n"
	"\t</Mappers>\n"
	"\n"
	"\t\t<!--${TILDES}-->\n"
	"\t\t\n"
	"</Kelvane>\n";

// "${COLORMAP}" stands at the start of its line because colorMap() brings its own indentation and
// final line break. "$unit" has no brace, so substitute() leaves it in the output.
const char * const MAPPER_TEMPLATE =
	"\t\t<Mapper name=\"${QUANTITY} [${MORVA_FILE_NAME}]\">\n"
	"\t\t\t<Quantities>\n"
	"\t\t\t\t<Quantity>${QUANTITY}</Quantity>\n"
	"\t\t\t</Quantities>\n"
	"\t\t\t<Extractors>\n"
	"\t\t\t\t<Extractor>\n"
	"\t\t\t\t<MorvaFileName>${PROJECT_RESULT_BASE_DIR}/results/${MORVA_FILE_NAME}</MorvaFileName>\n"
	"\t\t\t\t\t<CutType>TimeCut</CutType>\n"
	"\t\t\t\t\t<DataFormat>DF_4D</DataFormat>\n"
	"\t\t\t\t</Extractor>\n"
	"\t\t\t</Extractors>\n"
	"\t\t\t<ChartModel chartType=\"3D\">\n"
	"\t\t\t\t<ColorGridProperties>\n"
	"\t\t\t\t\t<Title>${QUANTITY} profile</Title>\n"
	"\t\t\t\t\t<ColorBar>1</ColorBar>\n"
	"\t\t\t\t\t<BorderVisible>1</BorderVisible>\n"
	"\t\t\t\t\t<BorderPenWidth>1</BorderPenWidth>\n"
	"${COLORMAP}\t\t\t\t</ColorGridProperties>\n"
	"\t\t\t\t<AxisProperties>\n"
	"\t\t\t\t\t<Axis index=\"0\" enabled=\"1\" logarithmic=\"0\" autoscale=\"1\">\n"
	"\t\t\t\t\t\t<TitleText>Coordinate [$unit]</TitleText>\n"
	"\t\t\t\t\t\t<KOR:Unit name=\"AxisUnit\">m</KOR:Unit>\n"
	"\t\t\t\t\t\t<GridVisible>0</GridVisible>\n"
	"\t\t\t\t\t</Axis>\n"
	"\t\t\t\t\t<Axis index=\"1\" enabled=\"1\" logarithmic=\"0\" autoscale=\"1\">\n"
	"\t\t\t\t\t\t<TitleText>Coordinate [$unit]</TitleText>\n"
	"\t\t\t\t\t\t<KOR:Unit name=\"AxisUnit\">m</KOR:Unit>\n"
	"\t\t\t\t\t\t<GridVisible>0</GridVisible>\n"
	"\t\t\t\t\t</Axis>\n"
	"\t\t\t\t</AxisProperties>\n"
	"\t\t\t\t<ChartProperties>\n"
	"\t\t\t\t\t<TitleText visible=\"1\">\n"
	"\t\t\t\t\t\t<Text>${QUANTITY} [${MORVA_FILE_NAME}]</Text>\n"
	"\t\t\t\t\t</TitleText>\n"
	"\t\t\t\t</ChartProperties>\n"
	"\t\t\t</ChartModel>\n"
	"\t\t</Mapper>\n";

const char * const COLORS[11] = { "#0000ff", "#0066ff", "#00ccff", "#00ffcc", "#00ff66", "#00ff00",
								  "#66ff00", "#ccff00", "#ffcc00", "#ff6600", "#ff0000" };

/*! Replaces every "${KEY}" of the map in one pass: inserted texts are not searched again. */
QString substitute(const QString & text, const QMap<QString, QString> & values) {
	// With A = "${B}" and B = "1", the text "${A} ${B}" becomes "${B} 1": the search goes on
	// behind the replaced key in the source text and never looks into the output.
	QString out;
	int pos = 0;
	while (true) {
		const int start = text.indexOf("${", pos);
		const int end = start < 0 ? -1 : text.indexOf('}', start);
		// No further "${", or one without a closing brace: the rest is copied as it stands.
		if (end < 0) {
			out += text.midRef(pos);
			return out;
		}
		const QString key = text.mid(start + 2, end - start - 2);
		out += text.midRef(pos, start - pos);
		// An unknown key is copied with its braces, so a misspelt placeholder shows up in the
		// file.
		if (values.contains(key))
			out += values.value(key);
		else
			out += text.midRef(start, end - start + 1);
		pos = end + 1;
	}
}

QString escaped(const std::string & s) {
	return QString::fromStdString(s).toHtmlEscaped().replace("'", "&apos;");
}

QString colorMap(bool reversed) {
	QString s = "\t\t\t\t\t<Type>LinearMap</Type>\n\t\t\t\t\t<ColorStops>\n";
	// Eleven stops from 0 to 1. For i = 3 the position is 0.3 and the colour COLORS[3], or
	// COLORS[7] when reversed.
	for (int i = 0; i <= 10; ++i)
		s += QString("\t\t\t\t\t\t<ColorStop index=\"%1\" position=\"%2\" color=\"%3\" />\n")
			 .arg(i).arg(i / 10.0).arg(COLORS[reversed ? 10 - i : i]);
	s += "\t\t\t\t\t</ColorStops>\n";
	return s;
}

/*! Relative humidity and moisture contents get blue for high values. */
bool reversedColorMap(const VALLORN::OutputFile & of) {
	// The output's own unit decides; if it has none, the quantity's unit is looked up.
	std::string unitName = of.m_unit;
	try {
		if (unitName.empty())
			unitName = KOR::Quantity::firstQuantityWithName(VlrSettings::instance().m_quantityManager, of.m_quantity).m_unit.name();
		if (unitName.empty())
			return false;
		// Base units are compared instead of names, so a different unit of the same kind is
		// recognised too.
		const unsigned int base = KOR::Unit(unitName).baseUnitIndex();
		for (const char * u : { "%", "kg/m3", "m3/m3" })
			if (KOR::Unit(u).baseUnitIndex() == base)
				return true;
	}
	catch (KOR::Exception &) {
		// unknown quantity or unit: the normal map
	}
	return false;
}

} // namespace


QString postProcessingSessionText(const VALLORN::Project & project, const QString & projectFile) {
	// "house.v6p" gives "house", the directory name under which the mappers look for "results". It
	// is escaped here because substitute() inserts values as they are.
	const QString baseName = QFileInfo(projectFile).completeBaseName().toHtmlEscaped().replace("'", "&apos;");
	QString mappers;
	const VALLORN::Disc & disc = project.discretization;
	// Other geometries, or a single step in one direction, get a session file without mappers.
	if (disc.geometryType() == VALLORN::Disc::G_2D && disc.m_xSteps.size() > 1 && disc.m_ySteps.size() > 1) {
		for (const VALLORN::OutputFile & of : project.outputs.files) {
			if (of.m_quantity != "Temperature" && of.m_quantity != "RelativeHumidity" && of.m_quantity != "MoistureMassDensity")
				continue;
			if (of.m_spaceType != VALLORN::OutputFile::OST_Single)
				continue;
			for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
				if (a.m_type != VALLORN::Assignment::AT_Output || a.m_reference != of.m_name)
					continue;
				// A range one element wide or high is a line, not an area: left 2 and right 2
				// cover one column. A later assignment of the same output may still qualify.
				if (a.m_range.m_left == a.m_range.m_right || a.m_range.m_bottom == a.m_range.m_top)
					continue;
				const QString fileName = escaped(of.m_name) + (project.outputs.binaryFormat.isEnabled() ? ".v6b" : ".v6o");
				mappers += substitute(MAPPER_TEMPLATE, { { "MORVA_FILE_NAME", fileName }, { "QUANTITY", escaped(of.m_quantity) },
														 { "COLORMAP", colorMap(reversedColorMap(of)) },
														 { "PROJECT_RESULT_BASE_DIR", baseName } });
				// One mapper per output, even if it is assigned to several ranges.
				break;
			}
		}
	}
	return substitute(FILE_TEMPLATE, { { "MAPPERS", mappers }, { "PROJECT_RESULT_BASE_DIR", baseName },
									   { "NS", SESSION_NAMESPACE }, { "TILDES", QString(100, '~') } }) + "\n";
}


bool writePostProcessingSessionFile(const VALLORN::Project & project, const QString & projectFile,
									const QString & sessionFile, QString & errorMessage)
{
	// QSaveFile writes to a temporary file and discards it unless commit() succeeds. commit() also
	// fails after a write error, so the result of write() needs no test of its own.
	QSaveFile f(sessionFile);
	if (f.open(QIODevice::WriteOnly)) {
		f.write(postProcessingSessionText(project, projectFile).toUtf8());
		if (f.commit())
			return true;
	}
	errorMessage = QCoreApplication::translate("VlrPostProcessing", "Cannot write post-processing session file '%1': %2")
				   .arg(sessionFile, f.errorString());
	return false;
}

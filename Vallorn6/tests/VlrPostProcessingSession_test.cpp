/*	The post-processing session file of a project: its exact text for a two-dimensional
	project, which outputs get a profile, and names that must not break the XML.
*/
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include "VlrPostProcessingSession.h"
#include "VlrTestFixture.h"

namespace {

/*! A 2x3 plane grid with a temperature and a relative humidity output over the whole grid. */
void makeProject(VALLORN::Project & p) {
	// Values are replaced and both lists cleared rather than appended to, so a second call on the
	// same project gives the same five outputs again; noProfilesOutsidePlaneGrids relies on this.
	p.discretization.m_xSteps = KOR::UnitVector();
	p.discretization.m_xSteps.m_values = { 0.01, 0.02 };
	p.discretization.m_ySteps.m_values = { 0.01, 0.02, 0.03 };
	p.discretization.m_zSteps.m_values = { 1 };
	p.outputs.files.clear();
	p.assignments.m_assignments.clear();
	// Adds an output and the assignment that places it; the two are linked only by the name in
	// m_reference. The range runs from cell (0, 0, 0) to (x2, y2, 0), both ends included, so with
	// two x and three y steps (1, 2) covers the whole grid and (0, 2) just the first column.
	auto add = [&p](const std::string & name, const std::string & quantity, const std::string & unit,
					VALLORN::OutputFile::space_type_t space, unsigned int x2, unsigned int y2) {
		VALLORN::OutputFile of;
		of.m_name = name;
		of.m_quantity = quantity;
		of.m_unit = unit;
		of.m_spaceType = space;
		p.outputs.files.push_back(of);
		VALLORN::Assignment a;
		a.m_type = VALLORN::Assignment::AT_Output;
		a.m_reference = name;
		a.m_range = VALLORN::Range(0, 0, 0, x2, y2, 0);
		p.assignments.m_assignments.push_back(a);
	};
	add("Temp field", "Temperature", "C", VALLORN::OutputFile::OST_Single, 1, 2);
	add("RH field", "RelativeHumidity", "%", VALLORN::OutputFile::OST_Single, 1, 2);
	add("RH column", "RelativeHumidity", "%", VALLORN::OutputFile::OST_Single, 0, 2);	// one column: no profile
	add("T mean", "Temperature", "C", VALLORN::OutputFile::OST_Mean, 1, 2);				// a mean: no profile
	add("Pressure", "GasPressure", "Pa", VALLORN::OutputFile::OST_Single, 1, 2);		// other quantity: none
	// With the binary format off the expected result files end in .v6o; the golden test switches
	// it on later and then expects .v6b.
	p.outputs.binaryFormat.set("BinaryFormat", false);
}

// The expected colour map. Reversing swaps the colours only, while index and position keep rising:
// stop 0 at position 0 is #0000ff normally and #ff0000 when reversed.
QString colorStops(bool reversed) {
	const char * const c[11] = { "#0000ff", "#0066ff", "#00ccff", "#00ffcc", "#00ff66", "#00ff00",
								 "#66ff00", "#ccff00", "#ffcc00", "#ff6600", "#ff0000" };
	// Positions are kept as text so that the expected file does not depend on how a computed
	// number would be formatted.
	const char * const pos[11] = { "0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1" };
	QString s = "\t\t\t\t\t<Type>LinearMap</Type>\n\t\t\t\t\t<ColorStops>\n";
	for (int i = 0; i < 11; ++i)
		s += QString("\t\t\t\t\t\t<ColorStop index=\"%1\" position=\"%2\" color=\"%3\" />\n").arg(i).arg(pos[i], c[reversed ? 10 - i : i]);
	return s + "\t\t\t\t\t</ColorStops>\n";
}

// The expected text of one mapper. The file name is used three times, in the mapper name, in the
// result path below the project's base name and in the chart title, so a wrong name shows up in
// each of them.
QString mapper(const QString & quantity, const QString & file, const QString & base, bool reversed) {
	// This piece starts inside an open Axis element and closes it, so both axes can share it and
	// differ only in the index of their opening tag. "$unit" is expected in the file literally.
	const QString axis =
		"\t\t\t\t\t\t<TitleText>Coordinate [$unit]</TitleText>\n"
		"\t\t\t\t\t\t<KOR:Unit name=\"AxisUnit\">m</KOR:Unit>\n"
		"\t\t\t\t\t\t<GridVisible>0</GridVisible>\n"
		"\t\t\t\t\t</Axis>\n";
	return "\t\t<Mapper name=\"" + quantity + " [" + file + "]\">\n"
		"\t\t\t<Quantities>\n\t\t\t\t<Quantity>" + quantity + "</Quantity>\n\t\t\t</Quantities>\n"
		"\t\t\t<Extractors>\n\t\t\t\t<Extractor>\n"
		"\t\t\t\t<MorvaFileName>" + base + "/results/" + file + "</MorvaFileName>\n"
		"\t\t\t\t\t<CutType>TimeCut</CutType>\n\t\t\t\t\t<DataFormat>DF_4D</DataFormat>\n"
		"\t\t\t\t</Extractor>\n\t\t\t</Extractors>\n"
		"\t\t\t<ChartModel chartType=\"3D\">\n\t\t\t\t<ColorGridProperties>\n"
		"\t\t\t\t\t<Title>" + quantity + " profile</Title>\n"
		"\t\t\t\t\t<ColorBar>1</ColorBar>\n\t\t\t\t\t<BorderVisible>1</BorderVisible>\n\t\t\t\t\t<BorderPenWidth>1</BorderPenWidth>\n"
		+ colorStops(reversed) + "\t\t\t\t</ColorGridProperties>\n"
		"\t\t\t\t<AxisProperties>\n"
		"\t\t\t\t\t<Axis index=\"0\" enabled=\"1\" logarithmic=\"0\" autoscale=\"1\">\n" + axis +
		"\t\t\t\t\t<Axis index=\"1\" enabled=\"1\" logarithmic=\"0\" autoscale=\"1\">\n" + axis +
		"\t\t\t\t</AxisProperties>\n"
		"\t\t\t\t<ChartProperties>\n\t\t\t\t\t<TitleText visible=\"1\">\n"
		"\t\t\t\t\t\t<Text>" + quantity + " [" + file + "]</Text>\n"
		"\t\t\t\t\t</TitleText>\n\t\t\t\t</ChartProperties>\n"
		"\t\t\t</ChartModel>\n\t\t</Mapper>\n";
}

// The frame around the mappers. With an empty mapper text the Mappers element and its indented
// blank line remain, which is the exact result expected for projects without a profile.
QString sessionText(const QString & mappers, const QString & base) {
	const QString tildes(100, '~');
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<Kelvane xmlns=\"urn:vallorn:kelvane\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
		"xmlns:KOR=\"urn:vallorn:kelvane/KOR\" xsi:schemaLocation=\"urn:vallorn:kelvane Kelvane.xsd\" fileVersion=\"1.0\">\n"
		"\t<Directories>\n\t\t<Directory>\n\t\t\t<Path>.</Path>\n"
		"\t\t\t<SubDir Color=\"#d02000\" Checked=\"1\">" + base + "</SubDir>\n"
		"\t\t\t<ExpandedSubDir>.</ExpandedSubDir>\n\t\t</Directory>\n\t</Directories>\n"
		"\t<!--" + tildes + "-->\n\n"
		"\t<!--All mappers.-->\n\t<Mappers>\n\t\t" + mappers + "\n\t</Mappers>\n\n"
		"\t\t<!--" + tildes + "-->\n\t\t\n</Kelvane>\n\n";
}

// Reads the text to its end and collects the mapper names on the way. atEnd() also becomes true
// after a parse error, so the loop ends on broken XML too and hasError() decides the result. The
// names come back with their XML escapes resolved and can be compared with the raw output names.
bool wellFormed(const QString & text, QStringList & mapperNames) {
	QXmlStreamReader r(text);
	while (!r.atEnd()) {
		r.readNext();
		if (r.isStartElement() && r.name() == QLatin1String("Mapper"))
			mapperNames << r.attributes().value("name").toString();
	}
	return !r.hasError();
}

class SessionFileTest : public VlrProgramFixture {};

} // namespace


// Of the five outputs only the first two may give a mapper, in the order of the output list;
// relative humidity uses the reversed colour map.
TEST_F(SessionFileTest, goldenTextOfPlaneProject) {
	VALLORN::Project p;
	makeProject(p);
	const QString text = postProcessingSessionText(p, "/data/projects/Wall.v6p");
	const QString expected = sessionText(mapper("Temperature", "Temp field.v6o", "Wall", false) +
										 mapper("RelativeHumidity", "RH field.v6o", "Wall", true), "Wall");
	// Compared as std::string so that a mismatch is printed as readable text.
	EXPECT_EQ(text.toStdString(), expected.toStdString());

	p.outputs.binaryFormat.set("BinaryFormat", true);
	EXPECT_TRUE(postProcessingSessionText(p, "/data/projects/Wall.v6p").contains("<MorvaFileName>Wall/results/Temp field.v6b</MorvaFileName>"));
}


TEST_F(SessionFileTest, noProfilesOutsidePlaneGrids) {
	VALLORN::Project p;
	makeProject(p);
	p.discretization.m_ySteps.m_values = { 1 };			// one row: a one-dimensional construction
	EXPECT_EQ(postProcessingSessionText(p, "W.v6p"), sessionText("", "W"));
	// Brings back the three rows, so that the zero z step is the only reason left for having no
	// profile.
	makeProject(p);
	p.discretization.m_zSteps.m_values = { 0 };			// rotation-symmetric
	EXPECT_EQ(postProcessingSessionText(p, "W.v6p"), sessionText("", "W"));
}


TEST_F(SessionFileTest, namesAreEscapedAndNotExpanded) {
	VALLORN::Project p;
	makeProject(p);
	// Holds the characters XML reserves and something shaped like a template placeholder. If the
	// placeholder were filled in, the mapper name read back below would differ.
	p.outputs.files[0].m_name = "a&b <c> \"d\" ${QUANTITY}";
	// The assignment finds its output by name, so it has to follow the renaming.
	p.assignments.m_assignments[0].m_reference = p.outputs.files[0].m_name;
	const QString text = postProcessingSessionText(p, "/x/R&D <1>.v6p");
	QStringList names;
	EXPECT_TRUE(wellFormed(text, names)) << text.toStdString();
	// Stops here on a wrong count, as names[0] is read next.
	ASSERT_EQ(names.size(), 2);
	EXPECT_EQ(names[0], "Temperature [a&b <c> \"d\" ${QUANTITY}.v6o]");
	// Checked in the raw text, since the XML reader would hide whether the characters were
	// escaped.
	EXPECT_TRUE(text.contains("<SubDir Color=\"#d02000\" Checked=\"1\">R&amp;D &lt;1&gt;</SubDir>"));
}


TEST_F(SessionFileTest, failedWriteNamesTheFileAndKeepsNoPart) {
	QTemporaryDir tmp;
	VALLORN::Project p;
	makeProject(p);
	QString error;
	const QString good = tmp.filePath("Wall.k2");
	// The successful write comes first: it shows that the project itself can be written and leaves
	// the one file expected at the end.
	ASSERT_TRUE(writePostProcessingSessionFile(p, tmp.filePath("Wall.v6p"), good, error));
	QFile f(good);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(QString::fromUtf8(f.readAll()), postProcessingSessionText(p, tmp.filePath("Wall.v6p")));

	const QString bad = tmp.filePath("missing dir/Wall.k2");
	// The folder of this path does not exist, so the file cannot be created; the message has to
	// contain the full path.
	EXPECT_FALSE(writePostProcessingSessionFile(p, tmp.filePath("Wall.v6p"), bad, error));
	EXPECT_TRUE(error.contains(bad)) << error.toStdString();
	// The file written earlier must be the only one left, without any temporary file beside it.
	EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{ "Wall.k2" });
}

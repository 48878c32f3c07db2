/*	Writing the Outputs, Assignments and Assessments sections. */
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "VALLORN_Assessment.h"
#include "VALLORN_Assignments.h"
#include "VALLORN_Outputs.h"

#include "XMLTestHelpers.h"

using VallornTest::WrittenXml;
using VallornTest::separatorText;

namespace {

// The opening that both written forms share. It stops before the first value, because the compact
// and the complete form differ from there on.
const char * const OUTPUTS_START = "<!--Contains definitions of output files and schedules for outputs.--><Outputs><!--General parameters-->";

// Builds a file definition with every written value set. Its grid name needs no matching grid,
// since writing puts out the name alone.
VALLORN::OutputFile temperatureFile() {
	VALLORN::OutputFile f;
	f.m_name = "T";
	f.m_quantity = "Temperature";
	f.m_unit = "C";
	f.m_timeType = VALLORN::OutputFile::OTT_None;
	f.m_spaceType = VALLORN::OutputFile::OST_Single;
	f.m_gridName = "hourly";
	return f;
}

} // namespace


// A section equal to the default is left out altogether, including its heading comment, and asking
// for the complete form doesn't change that.
TEST(OutputsWriter, defaultOutputsWriteNothing) {
	VALLORN::Outputs o;
	EXPECT_TRUE(o == VALLORN::Outputs());
	for (bool complete : { false, true }) {
		// Each pass needs its own document, otherwise the text of an earlier pass would be
		// compared again.
		WrittenXml x;
		o.writeXML(x.root(), complete);
		EXPECT_EQ(x.text(), "");
	}
}


TEST(OutputsWriter, oneFileInBothForms) {
	VALLORN::Outputs o;
	o.files.push_back(temperatureFile());
	// The tail is the same in both forms. One file is enough to make the section appear, and then
	// the empty grid list is written too.
	const std::string files = "<!--List of all Output schedules--><OutputGrids />"
							  "<!--List of all Output files--><OutputFiles><OutputFile name=\"T\"><Quantity unit=\"C\">Temperature</Quantity>"
							  "<TimeType>None</TimeType><SpaceType>Single</SpaceType><OutputGrid>hourly</OutputGrid></OutputFile>"
							  "</OutputFiles></Outputs>" + separatorText();
	WrittenXml compact;
	o.writeXML(compact.root(), false);
	// The compact form drops the general parameters that still have their defaults, but the time
	// unit is written even though "h" is the default.
	EXPECT_EQ(compact.text(), std::string(OUTPUTS_START) + "<KOR:Unit name=\"TimeUnit\">h</KOR:Unit>" + files);
	WrittenXml complete;
	o.writeXML(complete.root(), true);
	// The complete form adds the defaults in their display unit, so the maximum humidity appears
	// as 95 %. The binary flag is written as false. Parameters that were never set, such as the
	// reference values of expansion, stay out of this form as well.
	EXPECT_EQ(complete.text(), std::string(OUTPUTS_START) +
			  "<KOR:Parameter name=\"MaximumHygricRH\" unit=\"%\">95</KOR:Parameter>"
			  "<AsciiPrecision>-1</AsciiPrecision><KOR:Unit name=\"TimeUnit\">h</KOR:Unit>"
			  "<KOR:Flag name=\"BinaryFormat\">false</KOR:Flag>" + files);
}


TEST(OutputsWriter, gridsAndFiles) {
	// A grid without a name can't be referenced by an output file, and nothing is written for it.
	VALLORN::OutputGrid unnamed;
	WrittenXml none;
	unnamed.writeXML(none.root());
	EXPECT_EQ(none.text(), "");
	VALLORN::OutputGrid g;
	g.m_name = "daily";
	g.m_intervals.resize(1);
	g.m_intervals[0].m_para[VALLORN::Interval::P_StepSize].set("StepSize", 1, "d");
	WrittenXml grid;
	g.writeXML(grid.root());
	EXPECT_EQ(grid.text(), "<OutputGrid name=\"daily\"><Interval><KOR:Parameter name=\"StepSize\" unit=\"d\">1</KOR:Parameter>"
						   "</Interval></OutputGrid>");

	// Only name and quantity are set, so that the elements left out of the text can be seen.
	VALLORN::OutputFile f;
	f.m_name = "Flux";
	f.m_quantity = "HeatFlux";
	WrittenXml file;
	f.writeXML(file.root());
	// no unit attribute, undefined types and no grid left out
	EXPECT_EQ(file.text(), "<OutputFile name=\"Flux\"><Quantity>HeatFlux</Quantity></OutputFile>");
}


TEST(AssignmentsWriter, assignments) {
	// An empty list writes neither heading nor section, even in the complete form.
	VALLORN::Assignments list;
	WrittenXml none;
	list.writeXML(none.root(), true);
	EXPECT_EQ(none.text(), "");

	VALLORN::Assignment material;
	material.m_type = VALLORN::Assignment::AT_Material;
	material.m_location = VALLORN::Assignment::AL_Element;
	material.m_reference = "Brick";
	// The third and sixth numbers are 0 here, and the written range has just the other four: "0 0
	// 3 0". The interface below uses both and is written with all six numbers, "0 0 1 0 2 4".
	material.m_range.set(0, 0, 0, 3, 0, 0);
	VALLORN::Assignment iface;
	iface.m_type = VALLORN::Assignment::AT_Interface;
	iface.m_location = VALLORN::Assignment::AL_Left;
	iface.m_range.set(0, 0, 1, 0, 2, 4);
	VALLORN::Assignment point;
	point.m_type = VALLORN::Assignment::AT_Output;
	point.m_location = VALLORN::Assignment::AL_Coordinate;
	point.m_reference = "T";
	point.m_name = "Surface";
	// Thirteen decimals check that coordinates aren't cut to the usual six digits of stream
	// output. The third coordinate is never set and appears as 0.
	point.m_x = 0.0123456789012;
	point.m_y = 0.5;
	// The table points to the assignments above instead of copying them, so they must stay alive
	// and unchanged until the loop has run. The mapping "UUU" of the material appears only in the
	// complete form.
	const struct { const VALLORN::Assignment * a; bool complete; const char * text; } cases[] = {
		{ &material, false, "<!----><Assignment type=\"Material\" location=\"Element\"><Reference>Brick</Reference>"
							"<Range>0 0 3 0</Range></Assignment>" },
		{ &material, true, "<!----><Assignment type=\"Material\" location=\"Element\"><Reference>Brick</Reference>"
						   "<Mapping>UUU</Mapping><Range>0 0 3 0</Range></Assignment>" },
		// an interface never has a mapping; an empty reference is still written
		{ &iface, true, "<!----><Assignment type=\"Interface\" location=\"Left\"><Reference />"
						"<Range>0 0 1 0 2 4</Range></Assignment>" },
		{ &point, false, "<!----><Assignment type=\"Output\" location=\"Coordinate\"><Reference>T</Reference>"
						 "<AssignmentName>Surface</AssignmentName><KOR:Point3D>0.0123456789012 0.5 0</KOR:Point3D></Assignment>" },
	};
	for (const auto & c : cases) {
		WrittenXml x;
		c.a->writeXML(x.root(), c.complete);
		EXPECT_EQ(x.text(), c.text);
	}

	list.m_assignments.push_back(material);
	WrittenXml section;
	list.writeXML(section.root(), false);
	// The first case's text is reused as the content of the section, so that entry has to remain
	// the compact form of the material.
	EXPECT_EQ(section.text(), std::string("<!--List of all assignments of materials and conditions--><Assignments>") +
			  cases[0].text + "</Assignments>" + separatorText());
}


TEST(AssignmentsWriter, rotationMatricesReadBack) {
	VALLORN::Assignment a;
	a.m_type = VALLORN::Assignment::AT_Material;
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = "Wood";
	a.m_range.set(0, 0, 0, 1, 1, 0);
	// A user matrix is written even in the compact form, unlike the mapping "UUU" of the previous
	// test, because the matrices depend on it.
	a.m_anisotropyInitType = VALLORN::Assignment::AI_UserMatrix;
	VALLORN::RotationMatrix m;
	// The values are held by column but written by row. The first written row, 0.5, 0.866..., 0,
	// takes the first number of each column, so a mix-up would flip the signs of the two 0.866...
	// values.
	m.m_columns = { { 0.5, -0.8660254037844386, 0 }, { 0.8660254037844386, 0.5, 0 }, { 0, 0, 1 } };
	// Element 12 is added before element 3, yet 3 is written first: the output follows the element
	// number, not the order of insertion. The matrix of element 3 is left at its default, which is
	// all zeros.
	a.m_rotationMatrices[12] = m;
	a.m_rotationMatrices[3] = VALLORN::RotationMatrix();
	WrittenXml x;
	a.writeXML(x.root(), false);
	EXPECT_EQ(x.text(), "<!----><Assignment type=\"Material\" location=\"Element\"><Reference>Wood</Reference>"
						"<Mapping>UserMatrix</Mapping><DirectionRotationMatrix>"
						"<RotationMatrixInstance elementID=\"3\">[0,0,0;0,0,0;0,0,0]</RotationMatrixInstance>"
						"<RotationMatrixInstance elementID=\"12\">[0.5,0.8660254037844386,0;-0.8660254037844386,0.5,0;0,0,1]"
						"</RotationMatrixInstance></DirectionRotationMatrix><Range>0 0 1 1</Range></Assignment>");
	VALLORN::Assignment back;
	// FirstChildElement() passes over the comment node that is written ahead of the assignment.
	back.readXML(x.root()->FirstChildElement());
	// Without this stop, the index operator below could create a missing entry and hide that it
	// was never read.
	ASSERT_EQ(back.m_rotationMatrices.count(12), 1u);
	// The comparison is exact, so the written digits must be enough to restore each double, and
	// reading has to turn the rows back into columns.
	EXPECT_EQ(back.m_rotationMatrices[12].m_columns, m.m_columns);
}


TEST(AssessmentsWriter, typesInValueOrder) {
	VALLORN::Assessment a;
	WrittenXml none;
	a.writeXML(none.root(), true);
	EXPECT_EQ(none.text(), "");
	// Mold growth is named first here but written second, so the text follows the values of the
	// types, not the order in which they were given.
	a.m_assessmentTypes = { VALLORN::Assessment::AT_MoldGrowth, VALLORN::Assessment::AT_MoistureAccumulation };
	for (bool complete : { false, true }) {
		WrittenXml x;
		a.writeXML(x.root(), complete);
		// no separator after the last section
		EXPECT_EQ(x.text(), "<!----><Assessments><AssessmentTypes>MoistureAccumulation,MoldGrowth</AssessmentTypes></Assessments>");
	}
}

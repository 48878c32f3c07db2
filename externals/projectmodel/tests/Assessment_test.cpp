/*	Tests of the assessments: reading, checks and generated internal outputs. */
#include <gtest/gtest.h>

#include "VALLORN_Assessment.h"
#include "VALLORN_Outputs.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::CapturingMessageHandler;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

// Wraps the keyword text in the two elements that readXML expects, so a test states just the comma
// list. The text goes in unescaped and must be valid XML content. An exception from reading leaves
// the helper, and with it the object is lost; readErrors therefore builds its own documents, as it
// looks at the object after the throw.
Assessment readAssessment(const std::string & types) {
	XmlDoc doc("<Assessments><AssessmentTypes>" + types + "</AssessmentTypes></Assessments>");
	Assessment a;
	a.readXML(doc.root());
	return a;
}

// Keeps the order of o.files, so the comparisons below also fix the order in which the files are
// generated.
std::vector<std::string> fileNames(const Outputs & o) {
	std::vector<std::string> names;
	for (const OutputFile & f : o.files)
		names.push_back(f.m_name);
	return names;
}

} // namespace

TEST(Assessment, readKeywords) {
	Assessment a = readAssessment("MoistureAccumulation,MoldGrowth");
	EXPECT_EQ(a.m_assessmentTypes, (std::set<Assessment::AssessmentType>{ Assessment::AT_MoistureAccumulation, Assessment::AT_MoldGrowth }));
	// Empty pieces are skipped and the repeat falls together in the set: "MoldGrowth", "",
	// "MoldGrowth", "" leave one type.
	a = readAssessment("MoldGrowth,,MoldGrowth,");
	EXPECT_EQ(a.m_assessmentTypes.size(), 1u);
	// Without an AssessmentTypes child the set stays empty, which is the unconfigured state used
	// further down.
	XmlDoc empty("<Assessments/>");
	Assessment none;
	none.readXML(empty.root());
	EXPECT_FALSE(none.isConfigured());
}

TEST(Assessment, readErrors) {
	{
		XmlDoc doc("<Assessments><AssessmentTypes>MoldGrowth,MouldGrowth</AssessmentTypes></Assessments>");
		Assessment a;
		KOR::Exception ex = catchKORException([&] { a.readXML(doc.root()); });
		std::vector<std::string> t = stackTexts(ex);
		// The innermost error comes first: keyword lookup, then the keyword in its list, then the
		// element. The test must stop on another size, since the entries are read by index.
		ASSERT_EQ(t.size(), 3u);
		EXPECT_EQ(ex.messageStack()[0].m_where, "[KeywordList::Enumeration]");
		EXPECT_EQ(t[1], "Invalid keyword MouldGrowth in 'AssessmentTypes' element in Assessment.");
		EXPECT_EQ(t[2], "Error reading element 'AssessmentTypes' in Assessment element.");
		EXPECT_EQ(ex.messageStack()[2].m_where, "[Assessment::readXML]");
		EXPECT_EQ(a.m_assessmentTypes.size(), 1u);	// the types read before the error stay
	}
	{
		// pieces are not trimmed
		XmlDoc doc("<Assessments><AssessmentTypes>MoldGrowth, IceCriteriaDIN4108</AssessmentTypes></Assessments>");
		// The blank after the comma stays part of the keyword, so the message shows two blanks:
		// its own and that of the piece.
		Assessment a;
		KOR::Exception ex = catchKORException([&] { a.readXML(doc.root()); });
		EXPECT_EQ(stackTexts(ex)[1], "Invalid keyword  IceCriteriaDIN4108 in 'AssessmentTypes' element in Assessment.");
	}
	{
		XmlDoc doc("<Assessments><Mould/></Assessments>");
		Assessment a;
		KOR::Exception ex = catchKORException([&] { a.readXML(doc.root()); });
		std::vector<std::string> t = stackTexts(ex);
		// An unknown tag involves no keyword lookup, so there are two entries instead of three.
		ASSERT_EQ(t.size(), 2u);
		EXPECT_EQ(t[0], "Unknown XML tag with name 'Mould' in Assessment element.");
		EXPECT_EQ(t[1], "Error reading element 'Mould' in Assessment element.");
	}
}

TEST(Assessment, checkModuleAndReservedGridNames) {
	std::vector<OutputGrid> grids(1);
	grids[0].m_name = "hourly";
	// With no types read the module is not looked at: BEHeat passes here and fails below.
	Assessment none;
	EXPECT_NO_THROW(none.checkParameters("BEHeat", grids));

	Assessment a = readAssessment("MoldGrowth");
	for (const char * m : { "BEHeatMoisture", "BEHeatAirMoisture", "BEHeatMoistureAnisotropic", "BEHeatAirMoistureAnisotropic" }) {
		SCOPED_TRACE(m);
		EXPECT_NO_THROW(a.checkParameters(m, grids));
	}
	// One balance equation is not enough, and the comparison is case-sensitive. An empty module
	// name is refused as well.
	for (const char * m : { "BEHeat", "BEMoisture", "beheatmoisture", "" }) {
		SCOPED_TRACE(m);
		KOR::Exception ex = catchKORException([&] { a.checkParameters(m, grids); });
		EXPECT_STREQ(ex.what(), "Currently, all assessments require hygrothermal simulation, i.e. heat and moisture balance equations!");
		EXPECT_EQ(ex.messageStack().back().m_where, "[Assessment::checkParameters]");
	}
	// both internal grid names are reserved: a user grid of the hourly name would otherwise take
	// over the hourly assessment outputs
	for (const char * reserved : { "$INTERNAL_1a$", "$INTERNAL_1h$" }) {
		SCOPED_TRACE(reserved);
		// A fresh copy per pass keeps exactly one reserved name in the list, so the message can
		// name just that one.
		std::vector<OutputGrid> g2 = grids;
		g2.push_back(OutputGrid());
		g2.back().m_name = reserved;
		KOR::Exception ex = catchKORException([&] { a.checkParameters("BEHeatMoisture", g2); });
		EXPECT_EQ(std::string(ex.what()), std::string("Project contains an output grid with the reserved name '") + reserved +
				  "', which is not allowed when assessments are configured!");
		EXPECT_NO_THROW(none.checkParameters("BEHeatMoisture", g2));
	}
}

TEST(Assessment, generateOutputs) {
	CapturingMessageHandler rec;
	Assessment a = readAssessment("MoistureAccumulation,MoldGrowth");
	Outputs o;
	// With 0 these two types still give their four files; in generateOutputsPerType the number
	// sets how many files MoistureAccumulationSingle gets.
	a.generateOutputs(o, 0);
	ASSERT_EQ(o.grids.size(), 2u);
	EXPECT_EQ(o.grids[0].m_name, "$INTERNAL_1a$");
	EXPECT_EQ(o.grids[1].m_name, "$INTERNAL_1h$");
	EXPECT_EQ(fileNames(o), (std::vector<std::string>{ "Internal_MoistMassIntegral", "Internal_MoistMassIntegral_1h",
		"Internal_MouldCheckTemperature", "Internal_MouldCheckRH" }));
	const OutputFile & rh = o.files[3];
	EXPECT_EQ(rh.m_gridName, "$INTERNAL_1h$");
	EXPECT_EQ(rh.m_quantity, "RelativeHumidity");
	EXPECT_EQ(rh.m_unit, "%");
	EXPECT_EQ(rh.m_spaceType, OutputFile::OST_Mean);
	EXPECT_EQ(rh.m_timeType, OutputFile::OTT_None);
	// The assessment also keeps its files by type, so later code can find them without searching
	// the names in Outputs.
	EXPECT_EQ(a.m_internalOutputs[Assessment::AT_MoistureAccumulation].size(), 2u);
	EXPECT_EQ(a.m_internalOutputs[Assessment::AT_MoldGrowth][1].m_name, "Internal_MouldCheckRH");
	// Messages come per type and not per file: two for four files.
	std::vector<CapturingMessageHandler::Entry> p = rec.ofType(KOR::MSG_PROGRESS);
	ASSERT_EQ(p.size(), 2u);
	EXPECT_EQ(p[0].text, "Creating output file 'Internal_MoistMassIntegral'.\n");
	EXPECT_EQ(p[1].text, "Creating output files for mould assessment.\n");
	EXPECT_EQ(p[1].id, "[Assessment::generateOutputs]");
	EXPECT_EQ(p[1].level, 1);

	// the internal grids are valid and give an output every year and every hour from 0 on
	for (OutputGrid & g : o.grids) {
		// The loop needs a reference, because setupIntervals has to work on the grids in o that
		// are asked for times below.
		EXPECT_NO_THROW(g.checkParameters());
		g.setupIntervals();
	}
	// The next time lies strictly after the given one: 0 gives one year (365 * 86400 = 31536000
	// s), 3.5 years give 4, and 7200 s, itself a full hour, gives 10800 s.
	EXPECT_EQ(o.grids[0].nextOutputTime(0), 31536000);
	EXPECT_EQ(o.grids[0].nextOutputTime(31536000 * 3.5), 31536000 * 4.0);
	EXPECT_EQ(o.grids[1].nextOutputTime(7200), 10800);
	// Shows that the grid name stored in each file is found among the generated grids.
	for (OutputFile & f : o.files)
		EXPECT_NO_THROW(f.assignGrid(o.grids));
}

TEST(Assessment, generateOutputsPerType) {
	{
		Assessment a = readAssessment("MoistureAccumulationSingle");
		Outputs o;
		a.generateOutputs(o, 3);
		EXPECT_EQ(fileNames(o), (std::vector<std::string>{ "Internal_MoistMassIntegral_1h_0",
			"Internal_MoistMassIntegral_1h_1", "Internal_MoistMassIntegral_1h_2" }));
		Outputs o2;
		// Zero layers give no file, yet both grids are still added.
		Assessment b = readAssessment("MoistureAccumulationSingle");
		b.generateOutputs(o2, 0);
		EXPECT_EQ(o2.grids.size(), 2u);
		EXPECT_TRUE(o2.files.empty());
	}
	{
		// A configured type that creates no files gets the two grids all the same.
		Assessment a = readAssessment("WoodDegradation68800");
		Outputs o;
		a.generateOutputs(o, 2);
		EXPECT_EQ(o.grids.size(), 2u);
		EXPECT_TRUE(o.files.empty());
	}
	{
		Assessment a = readAssessment("IceCriteriaDIN4108");
		Outputs o;
		// The 2 does not multiply this output: one file results.
		a.generateOutputs(o, 2);
		ASSERT_EQ(o.files.size(), 1u);
		EXPECT_EQ(o.files[0].m_name, "Internal_IceCheckIntegral");
		EXPECT_EQ(o.files[0].m_quantity, "IceCriteriaDIN4108_3");
		EXPECT_EQ(o.files[0].m_timeType, OutputFile::OTT_Integral);
		EXPECT_EQ(o.files[0].m_spaceType, OutputFile::OST_Single);
	}
	{
		Assessment none;
		Outputs o;
		// Without assessments Outputs stays untouched, so the reserved grid names do not enter
		// such a project.
		none.generateOutputs(o, 3);
		EXPECT_TRUE(o.grids.empty());
	}
}

TEST(Assessment, assignmentLocation) {
	EXPECT_EQ(Assessment::assignmentLocation(Assessment::AT_MoistureAccumulation), Assessment::AST_TotalConstruction);
	EXPECT_EQ(Assessment::assignmentLocation(Assessment::AT_MoistureAccumulationSingle), Assessment::AST_1DLayer);
	EXPECT_EQ(Assessment::assignmentLocation(Assessment::AT_MoldGrowth), Assessment::AST_InnerSurface);
	EXPECT_EQ(Assessment::assignmentLocation(Assessment::AT_IceCriteriaDIN4108), Assessment::AST_TotalConstruction);
	// The result 4 stands for a type with no location of its own as well as for -1, which is no
	// type at all, so a caller can't tell the two apart by it.
	EXPECT_EQ(Assessment::assignmentLocation(Assessment::AT_WoodDegradationWTA6_8), 4);
	EXPECT_EQ(Assessment::assignmentLocation(-1), 4);
}

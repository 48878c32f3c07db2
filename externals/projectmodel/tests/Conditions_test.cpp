/*	Tests of the definition lists: the generic list reader, Conditions, Materials and Assignments. */
#include <gtest/gtest.h>

#include "VALLORN_Assignments.h"
#include "VALLORN_Conditions.h"
#include "VALLORN_Disc.h"
#include "VALLORN_Materials.h"
#include "VALLORN_OutputGrid.h"
#include "VALLORN_ReadRangeXML.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

/*! An entry type whose reader throws a standard exception for an element named "Bad". */
struct Probe {
	void readXML(const TiXmlElement * e) {
		// A plain standard exception, not a KOR::Exception, so the test sees how the list reader
		// turns a foreign error into its own.
		if (e->ValueStr() == "Bad")
			throw std::runtime_error("bad probe");
		m_name = e->ValueStr();
	}
	std::string m_name;
};


} // namespace

TEST(ReadRangeXML, numbersEntriesAndLines) {
	XmlDoc doc("<List>\n  <A/>\n  <!-- comment -->\n  text\n  <B/>\n  <Bad/>\n</List>");
	std::vector<Probe> list(2);
	KOR::Exception ex = catchKORException([&] { read_range_XML(doc.root()->FirstChildElement(), list); });
	EXPECT_STREQ(ex.what(), "Error reading entry 5: bad probe Please check line: 6.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[read_range_XML]");
	// Two old entries plus A and B make four, so the entry that failed does not stay in the list.
	ASSERT_EQ(list.size(), 4u);	// earlier entries stay, the new ones follow
	EXPECT_EQ(list[2].m_name, "A");
	EXPECT_EQ(list[3].m_name, "B");

	// A null element is what FirstChildElement returns for a list element without children, so it
	// has to mean an empty list and not an error.
	std::vector<Probe> none;
	EXPECT_NO_THROW(read_range_XML<Probe>(nullptr, none));
	EXPECT_TRUE(none.empty());
}

TEST(Conditions, readLists) {
	XmlDoc doc(
		"<Conditions>\n"
		"  <Interfaces><Interface name=\"L\" type=\"Detailed\"/><Foo name=\"R\" type=\"Detailed\"/></Interfaces>\n"
		"  <BoundaryConditions>\n"
		"    <BoundaryCondition name=\"HC\" type=\"HeatConduction\" kind=\"Exchange\">"
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter></BoundaryCondition>\n"
		"  </BoundaryConditions>\n"
		"  <SolutionDefinitions><Anything/></SolutionDefinitions>\n"
		"  <Interfaces><Interface name=\"T\" type=\"Detailed\"/></Interfaces>\n"
		"</Conditions>");
	Conditions c;
	c.readXML(doc.root());
	// Two entries come from the first Interfaces element and one from the second: a repeated list
	// element appends instead of replacing.
	ASSERT_EQ(c.interfaces.size(), 3u);
	EXPECT_EQ(c.interfaces[1].m_name, "R");	// entry element names are not looked at
	EXPECT_EQ(c.interfaces[2].m_name, "T");
	ASSERT_EQ(c.boundaryConditions.size(), 1u);
	// The content of SolutionDefinitions is accepted without an error, but no entry is made from
	// it.
	EXPECT_TRUE(c.solutionDefinitions.empty());
}

TEST(Conditions, readErrors) {
	{
		XmlDoc doc("<Conditions><Weather/></Conditions>");
		Conditions c;
		KOR::Exception ex = catchKORException([&] { c.readXML(doc.root()); });
		std::vector<std::string> t = stackTexts(ex);
		ASSERT_EQ(t.size(), 2u);
		// The stack runs from the inside out: index 0 is the failed keyword lookup, and index 1 is
		// the context that readXML adds to it.
		EXPECT_EQ(ex.messageStack()[0].m_where, "[KeywordList::Enumeration]");
		EXPECT_EQ(t[1], "Unknown XML tag 'Weather' in 'Conditions' section.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[Conditions::readXML]");
	}
	{
		// the third entry of the second list element fails on line 6: numbered after the first list
		XmlDoc doc("<Conditions>\n"
				   "<Interfaces><Interface name=\"A\" type=\"Detailed\"/></Interfaces>\n"
				   "<Interfaces>\n"
				   "<Interface name=\"B\" type=\"Detailed\"/>\n"
				   "<Interface name=\"C\" type=\"Detailed\"/>\n"
				   "<Interface type=\"Detailed\"/>\n"
				   "</Interfaces></Conditions>");
		// A from the first list is entry 1, B and C are 2 and 3, so the interface without a name
		// fails as entry 4.
		Conditions c;
		KOR::Exception ex = catchKORException([&] { c.readXML(doc.root()); });
		std::vector<std::string> t = stackTexts(ex);
		ASSERT_EQ(t.size(), 3u);
		EXPECT_EQ(t[0], "Expected 'name' attribute in element 'Interface'.");
		// When the entry fails with a KOR::Exception, its text keeps its own place on the stack
		// and this message ends the number with an exclamation mark. A standard exception has its
		// text built into the message instead, as in the Probe test.
		EXPECT_EQ(t[1], "Error reading entry 4! Please check line: 6.");
		EXPECT_EQ(t[2], "Error reading elements in section 'Interfaces'.");
		// A failed read is not rolled back: A, B and C stay in the object, so a caller must not go
		// on using it as if it were unread.
		EXPECT_EQ(c.interfaces.size(), 3u);
	}
}

TEST(Conditions, checkOrder) {
	// a failing contact condition is reported before a failing interface
	Conditions c;
	c.interfaces.resize(1);
	c.interfaces[0].m_name = "I";
	c.interfaces[0].m_para[Interface::P_Orientation] = KOR::Parameter("Orientation", 400, "Deg");
	KOR::Exception ex = catchKORException([&] { c.checkParameters(); });
	// The last text is the outermost one and names the section; the one before it names the faulty
	// interface.
	EXPECT_EQ(stackTexts(ex).back(), "Conditions have invalid parameters.");
	EXPECT_EQ(stackTexts(ex)[stackTexts(ex).size() - 2], "Error in Interface definition 'I'.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Conditions::checkParameters]");

	// This condition can be read but fails its check. The faulty interface from above is still in
	// place, so finding no interface text on the stack shows that contact conditions are checked
	// first and that the first failure ends the check.
	XmlDoc kc("<ContactCondition name=\"K\" type=\"VOCMassTransfer\" kind=\"Exchange\"/>");
	c.contactConditions.resize(1);
	c.contactConditions[0].readXML(kc.root());
	ex = catchKORException([&] { c.checkParameters(); });
	std::vector<std::string> t = stackTexts(ex);
	for (const std::string & s : t)
		EXPECT_EQ(s.find("Interface definition"), std::string::npos) << s;
	EXPECT_EQ(t.back(), "Conditions have invalid parameters.");

	// None of the lists is required: empty Conditions are valid.
	Conditions ok;
	EXPECT_NO_THROW(ok.checkParameters());
}

TEST(Materials, replacesAndAssignmentsAppend) {
	XmlDoc m("<Materials><MaterialReference name=\"Brick\">${Material Database}/brick.m6</MaterialReference>"
			 "<MaterialReference name=\"Plaster\">plaster.m6</MaterialReference></Materials>");
	Materials mat;
	// The three entries present before reading must be gone afterwards. With two references in the
	// file the size has to be 2, not 5.
	mat.m_materialReferences.resize(3);
	mat.readXML(m.root());
	ASSERT_EQ(mat.m_materialReferences.size(), 2u);
	EXPECT_EQ(mat.m_materialReferences[0].m_name, "Brick");
	EXPECT_NO_THROW(mat.checkParameters());

	XmlDoc a("<Assignments><Assignment type=\"Material\" location=\"Element\"><Reference>Brick</Reference>"
			 "<Range>0 0 1 0</Range></Assignment></Assignments>");
	Assignments as;
	// Assignments keep what they hold, so one entry before reading and one from the file make two.
	// The old entry has neither a reference nor a range, and with this location it still passes
	// the check against the grid below.
	as.m_assignments.resize(1);
	as.m_assignments[0].m_location = Assignment::AL_Coordinate;
	as.readXML(a.root());
	ASSERT_EQ(as.m_assignments.size(), 2u);
	EXPECT_EQ(as.m_assignments[1].m_reference, "Brick");

	Disc d;
	// The range in the file ends at column 1. Two x steps give columns 0 and 1, so it fits; with
	// the single step set further down only column 0 is left, and the check rejects the right
	// edge.
	d.m_xSteps.m_values = { 0.1, 0.1 };
	EXPECT_NO_THROW(as.checkParameters(d));
	d.m_xSteps.m_values = { 0.1 };
	KOR::Exception ex = catchKORException([&] { as.checkParameters(d); });
	EXPECT_EQ(stackTexts(ex).back(), "Assignments have invalid parameters.");
	EXPECT_EQ(stackTexts(ex)[0], "Invalid attribute 'right' in Range.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Assignments::checkParameters]");
}

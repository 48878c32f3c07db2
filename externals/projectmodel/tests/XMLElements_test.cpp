/*	Tests of the element readers for foundation types in the project file. */
#include <cmath>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "VALLORN_XMLElements.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VallornTest::XmlDoc;
using VallornTest::expectStdException;

// Checks the free functions that turn one XML element into plain output arguments: parameters,
// unit vectors, linear splines, points, and the text and attributes of general elements. Outputs
// are often filled with marker values such as "keep", "old" or 99 beforehand, which shows whether
// a reader overwrites, clears or leaves an argument alone. Error tests compare the full message,
// including the line number of the element at fault, so the line feeds inside the XML strings are
// part of the expected result.
TEST(XMLElements, ParameterReadsNameUnitAndValue) {
	XmlDoc doc("<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">30</KOR:Parameter>");
	std::string name, unit;
	double value = 0;
	VALLORN::readParameterElement(doc.root(), name, unit, value);
	EXPECT_EQ(name, "MaxTimeStep");
	EXPECT_EQ(unit, "min");
	EXPECT_EQ(value, 30);	// the unit is not applied here
}

// The unit attribute has to be present but may be empty. The old content of the argument is then
// replaced by the empty text.
TEST(XMLElements, ParameterEmptyUnitIsAccepted) {
	XmlDoc doc("<KOR:Parameter name=\"A\" unit=\"\">1.5e-3</KOR:Parameter>");
	std::string name, unit = "old";
	double value = 0;
	VALLORN::readParameterElement(doc.root(), name, unit, value);
	EXPECT_EQ(unit, "");
	EXPECT_DOUBLE_EQ(value, 1.5e-3);
}

TEST(XMLElements, ParameterErrorsCarryTheElementLine) {
	struct Case { const char * xml; const char * msg; };
	const Case cases[] = {
		{ "<root>\n\n<KOR:Parameter unit=\"m\">1</KOR:Parameter></root>",
		  "Error in XML file, line 3: Missing 'name' attribute in KOR:Parameter element." },
		{ "<root>\n<KOR:Parameter name=\"A\">1</KOR:Parameter></root>",
		  "Error in XML file, line 2: Missing 'unit' attribute in KOR:Parameter element." },
		// no text: the empty text fails to convert
		{ "<root>\n<KOR:Parameter name=\"A\" unit=\"m\"/></root>",
		  "Error in XML file, line 2: Cannot read value in KOR:Parameter element.Could not convert '' into value." },
		// a comment as first child hides the text after it
		{ "<root>\n<KOR:Parameter name=\"A\" unit=\"m\"><!-- c -->5</KOR:Parameter></root>",
		  "Error in XML file, line 2: Cannot read value in KOR:Parameter element.Could not convert '' into value." },
		{ "<root><KOR:Parameter name=\"A\" unit=\"m\">abc</KOR:Parameter></root>",
		  "Error in XML file, line 1: Cannot read value in KOR:Parameter element.Could not convert 'abc' into value." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		std::string name = "keep", unit = "keep";
		// A start value that none of the XML texts contains, so finding 7 afterwards shows that a
		// failed read does not touch the number.
		double value = 7;
		EXPECT_EQ(expectStdException([&] {
			VALLORN::readParameterElement(doc.root()->FirstChildElement(), name, unit, value); }), c.msg);
		EXPECT_EQ(value, 7);
	}
}

// Outputs are written one by one, not all at the end: the name is already stored when the missing
// unit throws. A caller that catches the exception must not take its arguments as unchanged.
TEST(XMLElements, ParameterOutputsBeforeTheFailingStepAreKept) {
	XmlDoc doc("<KOR:Parameter name=\"A\">1</KOR:Parameter>");
	std::string name, unit = "keep";
	double value = 0;
	expectStdException([&] { VALLORN::readParameterElement(doc.root(), name, unit, value); });
	EXPECT_EQ(name, "A");
	EXPECT_EQ(unit, "keep");
}

TEST(XMLElements, UnitVectorReadsValues) {
	XmlDoc doc("<KOR:UnitVector name=\"V\" unit=\"m\">0.1 0.2\t0.3\n0.4</KOR:UnitVector>");
	std::string name, unit;
	// Filled beforehand to show that the numbers read replace the content instead of being
	// appended to it.
	std::vector<double> values{9, 9};
	VALLORN::readUnitVectorElement(doc.root(), false, name, unit, values);
	EXPECT_EQ(name, "V");
	EXPECT_EQ(unit, "m");
	EXPECT_EQ(values, (std::vector<double>{0.1, 0.2, 0.3, 0.4}));

	// Reads into the same vector, which still holds four numbers, so an empty result means that
	// the reader cleared it. An element without text is no error here, unlike for a parameter.
	XmlDoc empty("<KOR:UnitVector name=\"E\" unit=\"m\"></KOR:UnitVector>");
	VALLORN::readUnitVectorElement(empty.root(), false, name, unit, values);
	EXPECT_TRUE(values.empty());
}

TEST(XMLElements, UnitVectorErrors) {
	XmlDoc doc("<r>\n<KOR:UnitVector unit=\"m\">1</KOR:UnitVector>\n<KOR:UnitVector name=\"a\">1</KOR:UnitVector>\n"
			   "<KOR:UnitVector name=\"a\" unit=\"m\">1 x 2</KOR:UnitVector></r>");
	const TiXmlElement * e1 = doc.root()->FirstChildElement();
	const TiXmlElement * e2 = e1->NextSiblingElement();
	const TiXmlElement * e3 = e2->NextSiblingElement();
	std::string name = "keep", unit;
	std::vector<double> values;
	EXPECT_EQ(expectStdException([&] { VALLORN::readUnitVectorElement(e1, false, name, unit, values); }),
			  "Error in XML file, line 2: Missing 'name' attribute in KOR:UnitVector element.");
	// with skip-name the name is neither needed nor touched
	VALLORN::readUnitVectorElement(e1, true, name, unit, values);
	// The very element that was refused above is accepted now, and the argument still has its
	// first content.
	EXPECT_EQ(name, "keep");
	EXPECT_EQ(expectStdException([&] { VALLORN::readUnitVectorElement(e2, false, name, unit, values); }),
			  "Error in XML file, line 3: Missing 'unit' attribute in KOR:UnitVector element.");
	EXPECT_EQ(expectStdException([&] { VALLORN::readUnitVectorElement(e3, false, name, unit, values); }),
			  "Error in XML file, line 4: 'x' at character pos #2 is not a valid number.");
}

// The X and Y children carry a unit but no name, and each fills its own pair of unit and values.
TEST(XMLElements, LinearSplineReadsBothChildren) {
	XmlDoc doc("<KOR:LinearSpline name=\"sd+(rh)\" interpolation=\"linear\">\n"
			   "  <!-- comment children are passed over -->\n"
			   "  <X unit=\"---\">0 0.5 1</X>\n"
			   "  <Y unit=\"m\">2 3 4</Y>\n"
			   "</KOR:LinearSpline>");
	std::string name, interp, xu, yu;
	std::vector<double> x, y;
	VALLORN::readLinearSplineElement(doc.root(), name, interp, xu, x, yu, y);
	EXPECT_EQ(name, "sd+(rh)");
	EXPECT_EQ(interp, "linear");
	EXPECT_EQ(xu, "---");
	EXPECT_EQ(yu, "m");
	EXPECT_EQ(x, (std::vector<double>{0, 0.5, 1}));
	EXPECT_EQ(y, (std::vector<double>{2, 3, 4}));
}

// Neither a missing Y nor a repeated X is an error. A caller that needs both axes has to check for
// that itself, because the Y arguments simply keep what they held before the call.
TEST(XMLElements, LinearSplineWithOnlyXKeepsYOutputs) {
	XmlDoc doc("<KOR:LinearSpline name=\"f\"><X unit=\"s\">1 2</X><X unit=\"h\">5</X></KOR:LinearSpline>");
	std::string name, interp = "old", xu, yu = "keep";
	std::vector<double> x, y{42};
	VALLORN::readLinearSplineElement(doc.root(), name, interp, xu, x, yu, y);
	EXPECT_EQ(interp, "");					// absent attribute clears
	EXPECT_EQ(xu, "h");						// a later X overwrites
	EXPECT_EQ(x, (std::vector<double>{5}));
	EXPECT_EQ(yu, "keep");
	EXPECT_EQ(y, (std::vector<double>{42}));
}

// Each message gives the line of the element at fault, which for the children is their own line
// and not that of the spline. Child names are case-sensitive, so a lower-case x is refused
// although a valid X precedes it.
TEST(XMLElements, LinearSplineErrors) {
	XmlDoc noName("<r>\n<KOR:LinearSpline><X unit=\"s\">1</X></KOR:LinearSpline></r>");
	XmlDoc badChild("<KOR:LinearSpline name=\"f\">\n<X unit=\"s\">1</X>\n\n<x unit=\"s\">1</x></KOR:LinearSpline>");
	XmlDoc noUnit("<KOR:LinearSpline name=\"f\">\n<X unit=\"s\">1</X>\n<Y>1</Y></KOR:LinearSpline>");
	std::string name, interp, xu, yu;
	std::vector<double> x, y;
	EXPECT_EQ(expectStdException([&] {
		VALLORN::readLinearSplineElement(noName.root()->FirstChildElement(), name, interp, xu, x, yu, y); }),
		"Error in XML file, line 2: Missing 'name' attribute in KOR:LinearSpline element.");
	EXPECT_EQ(expectStdException([&] {
		VALLORN::readLinearSplineElement(badChild.root(), name, interp, xu, x, yu, y); }),
		"Error in XML file, line 4: Undefined child element 'x' in KOR:LinearSpline element, should be either X or Y.");
	// The message names KOR:UnitVector although the element is a Y child, so the wording cannot be
	// used to find the element; the line number can.
	EXPECT_EQ(expectStdException([&] {
		VALLORN::readLinearSplineElement(noUnit.root(), name, interp, xu, x, yu, y); }),
		"Error in XML file, line 3: Missing 'unit' attribute in KOR:UnitVector element.");
}

// The id is read leniently: "7a" gives 7 and a leading blank is skipped, so " 12" gives 12.
// Numbers after the third coordinate are ignored, as the last case with four of them shows.
TEST(XMLElements, Point3D) {
	struct Case { const char * xml; unsigned int id; const char * hint; double x, y, z; };
	const Case cases[] = {
		{ "<KOR:Point3D>1 2 3</KOR:Point3D>", 0, "", 1, 2, 3 },
		{ "<KOR:Point3D id=\"7a\" hint=\"corner\">0.5 -1e-3 4</KOR:Point3D>", 7, "corner", 0.5, -1e-3, 4 },
		{ "<KOR:Point3D id=\" 12\">1 2 3 4</KOR:Point3D>", 12, "", 1, 2, 3 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		// Differs from all expected ids, so the first case proves that a missing id is reset to 0.
		// The hint likewise starts as "old" and must become empty.
		unsigned int id = 99;
		std::string hint = "old";
		double x = 0, y = 0, z = 0;
		VALLORN::readPoint3DElement(doc.root(), id, hint, x, y, z);
		EXPECT_EQ(id, c.id);
		EXPECT_EQ(hint, c.hint);
		EXPECT_EQ(x, c.x);
		EXPECT_EQ(y, c.y);
		EXPECT_EQ(z, c.z);
	}
}

// The limits of the lenient reading: an id must begin with a number, so "x7" fails where "7a"
// passes, and three numbers are the minimum for the coordinates. The message quotes the whole
// text, not just the part that failed.
TEST(XMLElements, Point3DErrors) {
	XmlDoc badId("<r>\n<KOR:Point3D id=\"x7\">1 2 3</KOR:Point3D></r>");
	XmlDoc twoValues("<r>\n\n<KOR:Point3D>1 2</KOR:Point3D></r>");
	XmlDoc word("<KOR:Point3D>1 a 3</KOR:Point3D>");
	unsigned int id = 0;
	std::string hint;
	double x = 0, y = 0, z = 0;
	EXPECT_EQ(expectStdException([&] {
		VALLORN::readPoint3DElement(badId.root()->FirstChildElement(), id, hint, x, y, z); }),
		"Error in XML file, line 2: Invalid integer value 'x7' for 'id' attribute in KOR:Point3D element.");
	EXPECT_EQ(expectStdException([&] {
		VALLORN::readPoint3DElement(twoValues.root()->FirstChildElement(), id, hint, x, y, z); }),
		"Error in XML file, line 3: Invalid value/encoding '1 2' of KOR:Point3D value.");
	EXPECT_EQ(expectStdException([&] {
		VALLORN::readPoint3DElement(word.root(), id, hint, x, y, z); }),
		"Error in XML file, line 1: Invalid value/encoding '1 a 3' of KOR:Point3D value.");
}

TEST(XMLElements, ChildElementText) {
	XmlDoc doc("<Parent>\n<Other>o</Other>\n<Child kind=\"k\">text</Child>\n<Child kind=\"second\">2</Child></Parent>");
	std::string attrib = "old", text;
	VALLORN::xmlChildElementText(doc.root(), "Child", "kind", attrib, text);
	EXPECT_EQ(attrib, "k");		// the first child of the name
	EXPECT_EQ(text, "text");
	// The argument still holds "k" from the call before, so the empty result shows that a missing
	// attribute clears it.
	VALLORN::xmlChildElementText(doc.root(), "Other", "kind", attrib, text);
	EXPECT_EQ(attrib, "");		// the attribute is optional here
	EXPECT_EQ(text, "o");
	attrib = "untouched";
	// Without an attribute name the attribute argument is left alone, in contrast to a named
	// attribute that is missing.
	VALLORN::xmlChildElementText(doc.root(), "Other", nullptr, attrib, text);
	EXPECT_EQ(attrib, "untouched");

	// There is no child whose line could be reported, so the message carries the line of the
	// parent, here 2.
	XmlDoc doc2("<r>\n<Parent><A/></Parent></r>");
	EXPECT_EQ(expectStdException([&] {
		VALLORN::xmlChildElementText(doc2.root()->FirstChildElement(), "Missing", nullptr, attrib, text); }),
		"Error in XML file, line 2: Missing child element 'Missing'.");
}

// The flag after the attribute name makes the attribute optional. A missing optional one leaves
// the argument untouched, whereas xmlChildElementText() clears it, so the two functions cannot be
// swapped without a look at the callers.
TEST(XMLElements, AttributeText) {
	XmlDoc doc("<r>\n<KOR:Flag name=\"Cyclic\">true</KOR:Flag>\n<KOR:Flag>false</KOR:Flag>\n<E><Sub/>text</E></r>");
	const TiXmlElement * e1 = doc.root()->FirstChildElement();
	const TiXmlElement * e2 = e1->NextSiblingElement();
	const TiXmlElement * e3 = e2->NextSiblingElement();
	std::string attrib = "old", text;
	VALLORN::xmlAttributeText(e1, "name", false, attrib, text);
	EXPECT_EQ(attrib, "Cyclic");
	EXPECT_EQ(text, "true");

	attrib = "old";
	VALLORN::xmlAttributeText(e2, "name", true, attrib, text);
	EXPECT_EQ(attrib, "old");	// optional and missing: untouched
	EXPECT_EQ(text, "false");
	// With no attribute name nothing is looked up, so the call succeeds even though the attribute
	// is not marked as optional.
	VALLORN::xmlAttributeText(e2, nullptr, false, attrib, text);
	EXPECT_EQ(text, "false");

	EXPECT_EQ(expectStdException([&] { VALLORN::xmlAttributeText(e2, "name", false, attrib, text); }),
			  "Error in XML file, line 3: Missing 'name' attribute in element.");
	// Same element and same message as above: readSingleAttributeElement() treats its attribute as
	// required.
	EXPECT_EQ(expectStdException([&] { VALLORN::readSingleAttributeElement(e2, "name", attrib, text); }),
			  "Error in XML file, line 3: Missing 'name' attribute in element.");

	// an element as first child gives the empty text
	text = "old";
	VALLORN::xmlAttributeText(e3, nullptr, false, attrib, text);
	EXPECT_EQ(text, "");
}

/*	The parts of the co-simulation library that need no model: resource locations and the
	model description text.
*/
#include <string>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "VALLORN_FMI_FileURI.h"
#include "VALLORN_FMI_ModelDescription.h"

namespace {

struct URICase {
	const char *	name;
	const char *	location;
	const char *	path;
};

const URICase URI_CASES[] = {
	{ "ThreeSlashes",			"file:///home/u/res",					"/home/u/res" },
	{ "TrailingSlash",			"file:///home/u/res/",					"/home/u/res" },
	{ "LocalHost",				"file://localhost/home/u/res",			"/home/u/res" },
	{ "LocalHostUpperCase",		"FILE://LOCALHOST/home/u/res",			"/home/u/res" },
	{ "ShortForm",				"file:/home/u/res",						"/home/u/res" },
	{ "EncodedBlank",			"file:///home/u/my%20unit/resources",	"/home/u/my unit/resources" },
	{ "EncodedPercentAndUTF8",	"file:///d/100%25/%C3%A4",				"/d/100%/\xC3\xA4" },
	{ "DriveLetter",			"file:///C:/dir/resources",				"C:/dir/resources" },
	{ "PlainPathUnchanged",		"/home/u/my%20unit",					"/home/u/my%20unit" },
	{ "SurroundingBlanks",		"  file:///home/u/res \n",				"/home/u/res" },
};

class ResourceLocation : public ::testing::TestWithParam<URICase> {};

} // namespace

TEST_P(ResourceLocation, GivesTheLocalPath) {
	EXPECT_EQ(VALLORN_FMI::pathFromFileURI(GetParam().location).str(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(FileURI, ResourceLocation, ::testing::ValuesIn(URI_CASES),
						 [](const ::testing::TestParamInfo<URICase> & info) { return std::string(info.param.name); });


TEST(FileURI, BadLocationsAreErrors) {
	const char * const FUNC_ID = "[VALLORN_FMI::pathFromFileURI]";
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file://server/share/res"); },
		"Resource location 'file://server/share/res' names the host 'server': only local files can be read.", FUNC_ID);
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file:///a%2"); },
		"Invalid percent-encoding in resource location 'file:///a%2'.", FUNC_ID);
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file:///a%zz/b"); },
		"Invalid percent-encoding in resource location 'file:///a%zz/b'.", FUNC_ID);
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file:///a%00b"); },
		"Invalid percent-encoding in resource location 'file:///a%00b'.", FUNC_ID);
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI(" "); }, "Empty resource location.", FUNC_ID);
}


TEST(ModelDescription, NamesAndUnitsAreEscapedAndDeclared) {
	std::vector<VALLORN_FMI::Variable> vars(2);
	vars[0].valueReference = 101;
	vars[0].kind = VALLORN_FMI::Variable::Input;
	vars[0].name = "ClimateCond.T<&>\"'";
	vars[0].unit = "C";
	vars[0].start = 0.1;
	vars[1].valueReference = 102;
	vars[1].kind = VALLORN_FMI::Variable::InterfaceOutput;
	vars[1].name = "%1-%2-PipeCollectorT0";
	vars[1].unit = "C";
	VALLORN_FMI::ModelDescriptionInfo info;
	info.modelName = "A & B";
	const std::string xml = VALLORN_FMI::modelDescriptionXML(info, vars);
	EXPECT_NE(xml.find("modelName=\"A &amp; B\""), std::string::npos) << xml;
	EXPECT_NE(xml.find("name=\"ClimateCond.T&lt;&amp;&gt;&quot;&apos;\""), std::string::npos) << xml;
	EXPECT_NE(xml.find("name=\"%1-%2-PipeCollectorT0\""), std::string::npos) << xml;
	// the start value reads back exactly, the unit is declared once
	EXPECT_NE(xml.find("start=\"0.10000000000000001\""), std::string::npos) << xml;
	EXPECT_EQ(xml.find("<Unit name=\"C\"/>"), xml.rfind("<Unit name=\"C\"/>"));
	EXPECT_NE(xml.find("<Unit name=\"C\"/>"), std::string::npos);
	// the output is index 3 (after the result root and the input)
	EXPECT_NE(xml.find("<Outputs>\n      <Unknown index=\"3\"/>\n    </Outputs>"), std::string::npos) << xml;
	// no stop time when none is known
	EXPECT_EQ(xml.find("stopTime"), std::string::npos);
}

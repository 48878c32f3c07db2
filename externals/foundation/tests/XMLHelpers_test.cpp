/*	Writers of the recurring XML element forms: the printed forms of every element kind, the
	number formats (10 significant digits for parameters, exact values for vectors, splines and
	points) and the attribute rules.
*/
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <VallornXMLTestSupport.h>

#include "KOR_StringUtils.h"
#include "KOR_XMLHelpers.h"

namespace {

/*! The children of the root element, printed without indentation and line breaks. */
class Root {
public:
	// The element name never shows up in the expected texts, since text() prints the children
	// only.
	Root() : m_root("root") {}
	// The pointer stays owned by this Root. Elements appended through it are destroyed with it, so
	// a pointer such as e in the tests below is valid only as long as its Root.
	TiXmlElement * node() { return &m_root; }
	std::string text() const { return VallornTest::printedChildren(m_root); }
private:
	TiXmlElement m_root;
};

} // namespace


TEST(XMLHelpers, commentsAndSeparator) {
	Root r;
	KOR::appendComment(r.node(), "Model data");
	// An empty text still produces a comment node, not a skipped one.
	KOR::appendComment(r.node(), "");
	KOR::appendSeparatorComment(r.node());
	// The line breaks around the 100 tildes belong to the comment's own text, so they survive the
	// printing without line breaks.
	EXPECT_EQ(r.text(), "<!--Model data--><!----><!--\n" + std::string(100, '~') + "\n-->");
}


TEST(XMLHelpers, singleAttributeElements) {
	Root r;
	// A null attribute name drops the attribute together with its value, and an empty text leaves
	// the element self-closed.
	const TiXmlElement * e = KOR::appendSingleAttributeElement(r.node(), "Empty", nullptr, "ignored", "");
	EXPECT_EQ(e, r.node()->LastChild());
	KOR::appendSingleAttributeElement(r.node(), "Placeholder", "name", "Material Database", "/data/m");
	// Unlike a null name, an empty attribute value is still written, as type="". The text is
	// passed unescaped; escaping happens on output.
	KOR::appendSingleAttributeElement(r.node(), "Reference", "type", "", "a < b & \"c\"");
	EXPECT_EQ(r.text(), "<Empty /><Placeholder name=\"Material Database\">/data/m</Placeholder>"
						"<Reference type=\"\">a &lt; b &amp; &quot;c&quot;</Reference>");
}


TEST(XMLHelpers, parameterElements) {
	Root r;
	KOR::appendParameterElement(r.node(), "StartYear", "", 2024, true);
	// The integer form leaves out an empty unit, whereas the floating-point form below writes
	// unit="" for it. A final true makes the name the element's own tag instead of an attribute of
	// KOR:Parameter.
	KOR::appendParameterElement(r.node(), "Count", "", -3);
	KOR::appendParameterElement(r.node(), "Count", "---", 7);
	KOR::appendParameterElementValue(r.node(), "Albedo", "", 0.2);
	KOR::appendParameterElementValue(r.node(), "ThetaZ", "Deg", 30, true);
	EXPECT_EQ(r.text(), "<StartYear>2024</StartYear>"
						"<KOR:Parameter name=\"Count\">-3</KOR:Parameter>"
						"<KOR:Parameter name=\"Count\" unit=\"---\">7</KOR:Parameter>"
						"<KOR:Parameter name=\"Albedo\" unit=\"\">0.2</KOR:Parameter>"
						"<ThetaZ unit=\"Deg\">30</ThetaZ>");
}


// Parameter values carry 10 significant digits.
TEST(XMLHelpers, parameterValueDigits) {
	// Trailing zeros are dropped after rounding: 12.3456789012 becomes 12.34567890 and prints as
	// 12.3456789. With 11 digits before the point, 12345678901 exceeds the precision and switches
	// to the exponent form.
	const struct { double value; const char * text; } cases[] = {
		{ 0.1, "0.1" }, { 1234567.891, "1234567.891" }, { 1e-12, "1e-12" }, { 12.3456789012, "12.3456789" },
		{ -273.15, "-273.15" }, { 31536000, "31536000" }, { 12345678901.0, "1.23456789e+10" },
		{ std::numeric_limits<double>::quiet_NaN(), "1.#QNAN" }
	};
	for (const auto & c : cases) {
		Root r;
		const TiXmlElement * e = KOR::appendParameterElementValue(r.node(), "P", "m", c.value);
		EXPECT_EQ(std::string(e->GetText()), c.text);
	}
}


TEST(XMLHelpers, pointsSplinesAndVectors) {
	Root r;
	// An id of 0 and an empty hint are left out. The 12 digits of the first coordinate would be
	// cut to 10 in a parameter element.
	KOR::appendPoint3DElement(r.node(), 0, "", 0.0123456789012, 0.5, 0);
	KOR::appendPoint3DElement(r.node(), 7, "probe", 1, 2, 3);
	KOR::appendLinearSplineElement(r.node(), "sd+(rh)", "", "---", { 0, 0.333333333333 }, "m", { 2, 1.5 });
	// Empty value lists still give both X and Y, self-closed and with their unit attribute.
	KOR::appendLinearSplineElement(r.node(), "f", "linear", "", {}, "", {});
	KOR::appendUnitVectorElement(r.node(), "Widths", "m", { 0.01, 0.02, 0.05 });
	KOR::appendUnitVectorElement(r.node(), "XSteps", "mm", { 10 }, true);
	EXPECT_EQ(r.text(), "<KOR:Point3D>0.0123456789012 0.5 0</KOR:Point3D>"
						"<KOR:Point3D id=\"7\" hint=\"probe\">1 2 3</KOR:Point3D>"
						"<KOR:LinearSpline name=\"sd+(rh)\"><X unit=\"---\">0 0.333333333333 </X><Y unit=\"m\">2 1.5 </Y></KOR:LinearSpline>"
						"<KOR:LinearSpline name=\"f\" interpolation=\"linear\"><X unit=\"\" /><Y unit=\"\" /></KOR:LinearSpline>"
						"<KOR:UnitVector name=\"Widths\" unit=\"m\">0.01 0.02 0.05 </KOR:UnitVector>"
						"<XSteps unit=\"mm\">10 </XSteps>");
}


// Vector, spline and point values read back as the same doubles: a width that came from
// "0.65 mm" is 0.00065000000000000008 in metres, which six digits would turn into 0.00065.
TEST(XMLHelpers, vectorValuesReadBackExactly) {
	std::vector<double> values = { 0.65 * 0.001, 1.0 / 3, 0.1 + 0.2, 2.5, 1e-300, 6.02214076e23, -0.0 };
	// Adds 199 values with alternating sign, from 1.37^-99 (about 3e-14) to 1.37^99 (about 3e13).
	for (int i = 1; i < 200; ++i)
		values.push_back(std::pow(1.37, i - 100) * (i % 2 ? 1 : -1));
	std::vector<double> back;
	KOR::string2valueVector(KOR::vectorText(values), back);
	// This has to stop the test on a mismatch, because the loop below indexes back by the size of
	// values.
	ASSERT_EQ(back.size(), values.size());
	for (std::size_t i = 0; i < values.size(); ++i)
		EXPECT_EQ(back[i], values[i]) << i;
	EXPECT_EQ(KOR::vectorText({}), "");
	EXPECT_EQ(KOR::vectorText({ 2.5, 0.1 }), "2.5 0.1 ");
}

/*	Writers of the recurring element forms of the package's XML files.

	The project file and the other XML files of the editing programs are built as a
	TinyXML node tree and printed by TinyXML. These functions append the forms that
	occur again and again to a parent node: free comments, the separator comment that
	closes every section of a project file, elements with one attribute and a text,
	parameter elements ("KOR:Parameter"), linear splines ("KOR:LinearSpline" with "X"
	and "Y" children), 3D points ("KOR:Point3D") and unit vectors ("KOR:UnitVector").
	These are the forms that the element readers of the project data model accept.

	Every function creates its nodes on the heap and links them as the last children of
	the parent, which owns them from then on. Texts are handed over unescaped; TinyXML
	escapes them when it prints. Attributes appear in the order in which they are named
	below. Numbers are written in the classic locale: integers in decimal, parameter
	values with 10 significant digits, and unit-vector, spline and point values in the
	shortest form that reads back to the same double (val2stringExact()), so that grid
	widths and coordinates survive saving and reading unchanged.
*/
#ifndef KOR_XMLHelpersH
#define KOR_XMLHelpersH

#include <string>
#include <vector>

class TiXmlElement;
class TiXmlNode;

namespace KOR {

/*! Number of tilde characters of the separator comment. */
const unsigned int XML_SEPARATOR_LENGTH = 100;

/*! Appends a comment node holding the text unchanged. */
void appendComment(TiXmlNode * parent, const std::string & comment);

/*! Appends the separator comment: a line feed, XML_SEPARATOR_LENGTH tildes and a line feed
	(printed as the comment opener, one line of tildes and the closer on its own line).
*/
void appendSeparatorComment(TiXmlNode * parent);

/*! Appends an element with an optional attribute and an optional text.
	\param attribName Name of the attribute, or nullptr for none.
	\param attribValue Value of the attribute (unused without attribute name).
	\param text Text of the element; an empty text appends no text node.
	\return The new element (owned by the parent).
*/
TiXmlElement * appendSingleAttributeElement(TiXmlNode * parent, const char * elementName,
											const char * attribName, const std::string & attribValue,
											const std::string & text);

/*! Appends an integer parameter: without isElementName an element "KOR:Parameter" with the
	attribute "name", with isElementName an element named by the name (no "name" attribute);
	then the attribute "unit" only when the unit name is not empty. Text: the value in decimal.
	\return The new element.
*/
TiXmlElement * appendParameterElement(TiXmlNode * parent, const std::string & name, const std::string & unitName,
									  int value, bool isElementName = false);

/*! Appends a floating-point parameter: as appendParameterElement(), but the attribute "unit"
	is always written (also empty), and the text is the value (already in that unit) with 10
	significant digits (NaN as "1.#QNAN").
	\return The new element.
*/
TiXmlElement * appendParameterElementValue(TiXmlNode * parent, const std::string & name, const std::string & unitName,
										   double value, bool isElementName = false);

/*! Appends "KOR:LinearSpline" with the attribute "name", the attribute "interpolation" only
	when the keyword is not empty, and the children "X" and "Y" written by
	appendUnitVectorElement() with the element-name flag.
	\return The new spline element.
*/
TiXmlElement * appendLinearSplineElement(TiXmlNode * parent, const std::string & name, const std::string & interpolation,
										 const std::string & xUnitName, const std::vector<double> & xValues,
										 const std::string & yUnitName, const std::vector<double> & yValues);

/*! Appends "KOR:Point3D": the attribute "id" only when the identifier is not 0, the attribute
	"hint" only when the hint is not empty; text "x y z" (single blanks, values exact).
	\return The new element.
*/
TiXmlElement * appendPoint3DElement(TiXmlNode * parent, unsigned int id, const std::string & hint,
									double x, double y, double z);

/*! Appends a unit vector: without isElementName an element "KOR:UnitVector" with the attribute
	"name", with isElementName an element named by the name; then always the attribute "unit".
	Text: vectorText() of the values.
	\return The new element.
*/
TiXmlElement * appendUnitVectorElement(TiXmlNode * parent, const std::string & name, const std::string & unitName,
									   const std::vector<double> & values, bool isElementName = false);

/*! Every value in its exact short form (val2stringExact()) followed by one blank, the last
	one included; an empty vector gives the empty text.
*/
std::string vectorText(const std::vector<double> & values);

} // namespace KOR

#endif // KOR_XMLHelpersH

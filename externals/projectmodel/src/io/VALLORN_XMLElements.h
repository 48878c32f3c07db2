/*	Readers of the element forms in which the project file stores foundation types.

	The project file keeps parameters ("KOR:Parameter": name and unit attributes, the
	value as text), unit vectors ("KOR:UnitVector"), linear splines ("KOR:LinearSpline"
	with "X" and "Y" children in the unit-vector form) and 3D points ("KOR:Point3D") in
	fixed element forms; many other elements are an attribute plus the element's text.
	These functions turn such elements of the parsed TinyXML tree into plain values;
	the section readers then store them in their parameters, flags and splines.

	Element text: the value of the element's first child node when that node is a text
	node, and the empty text in every other case (no child, or a first child that is an
	element or a comment). Text in later child nodes is not seen.

	Errors are reported as std::runtime_error (not KOR::Exception) with the text
	"Error in XML file, line <row>: <message>", so that section readers that only catch
	KOR::Exception let them pass unchanged. Outputs that a function does not reach keep
	their former contents.
*/
#ifndef VALLORN_XMLElementsH
#define VALLORN_XMLElementsH

#include <string>
#include <vector>

class TiXmlElement;

namespace KOR {
class Parameter;
}

namespace VALLORN {

/*! The element text (see file comment): the first child's text when it is a text node,
	else the empty text. Precondition: element is not null.
*/
std::string xmlElementText(const TiXmlElement * element);

/*! Reads a "KOR:Parameter" element (or an element of another name in the same form).
	\param element The element, not null.
	\param name Receives the "name" attribute (required).
	\param unit Receives the "unit" attribute (required, may be empty); not checked against the unit list.
	\param value Receives the element text converted with KOR::string2val<double>.
	Throws std::runtime_error "Missing 'name' attribute in KOR:Parameter element.",
	"Missing 'unit' attribute in KOR:Parameter element." or "Cannot read value in KOR:Parameter
	element." directly followed by the conversion error, each behind the line prefix.
*/
void readParameterElement(const TiXmlElement * element, std::string & name, std::string & unit, double & value);

/*! Reads a "KOR:UnitVector" element (also the "X" and "Y" children of a spline).
	\param element The element, not null.
	\param skipName When true the "name" attribute is neither required nor read.
	\param name Receives the "name" attribute (untouched when skipName is true).
	\param unit Receives the "unit" attribute (required).
	\param values Receives the numbers of the element text (emptied first; empty text gives no values).
	Throws std::runtime_error for a missing attribute and, with the conversion error's text,
	for a word that is no number.
*/
void readUnitVectorElement(const TiXmlElement * element, bool skipName, std::string & name,
						   std::string & unit, std::vector<double> & values);

/*! Reads a "KOR:LinearSpline" element with its "X" and "Y" children.
	The children are optional and not compared; a later "X" or "Y" overwrites an earlier one,
	and outputs of a missing child keep their contents.
	\param interpolation Receives the optional "interpolation" attribute (empty when absent).
	Throws std::runtime_error for a missing "name" attribute, for a child other than "X" or "Y"
	(with the child's line) and the errors of readUnitVectorElement() for the children.
*/
void readLinearSplineElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
							 std::string & xUnit, std::vector<double> & xValues,
							 std::string & yUnit, std::vector<double> & yValues);

/*! Reads a "KOR:Point3D" element: optional "id" (unsigned, 0 when absent), optional "hint"
	(empty when absent) and the text of three numbers x, y and z (text after them is ignored).
	Throws std::runtime_error for an id that is no unsigned integer and for a text without
	three numbers.
*/
void readPoint3DElement(const TiXmlElement * element, unsigned int & id, std::string & hint,
						double & x, double & y, double & z);

/*! Reads the first child element of the given name: its optional attribute (empty when the
	attribute is missing) and its element text.
	\param parent The parent element, not null.
	\param childName Name of the child element.
	\param attribName Attribute to read, or nullptr for none (attribValue then untouched).
	Throws std::runtime_error "Missing child element '<name>'." with the parent's line.
*/
void xmlChildElementText(const TiXmlElement * parent, const char * childName, const char * attribName,
						 std::string & attribValue, std::string & text);

/*! Reads an attribute and the element text of an element.
	\param attribName Attribute to read, or nullptr to read only the text.
	\param optional When false a missing attribute throws "Missing '<name>' attribute in element.";
		when true a missing attribute leaves attribValue untouched.
*/
void xmlAttributeText(const TiXmlElement * element, const char * attribName, bool optional,
					  std::string & attribValue, std::string & text);

/*! The helper of the project reader under its older name: reads a required attribute (when
	attribName is not nullptr) and the element text, as xmlAttributeText() with optional false.
*/
void readSingleAttributeElement(const TiXmlElement * element, const char * attribName,
								std::string & attribValue, std::string & text);

/*! Stores a value read from a parameter element in a parameter: the name becomes the keyword,
	the value is given in the named unit and held in that unit's base unit.
	Unlike the element readers this throws KOR::Exception: "Unit '%1' not found." for an unknown
	unit name (parameter unchanged), and the conversion failure text with funcId when the value
	cannot be converted into the base unit.
*/
void setParameterFromElement(KOR::Parameter & para, const std::string & keyword, double value,
							 const std::string & unitName, const char * funcId);

} // namespace VALLORN

#endif // VALLORN_XMLElementsH

/*	Readers of the element forms in which the project file stores foundation types. */
#include "VALLORN_XMLElements.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Parameter.h"
#include "KOR_StringUtils.h"
#include "KOR_Unit.h"

namespace VALLORN {

namespace {

/*! Start of every error text; the line number and ": " follow. */
const char * const MSG_LINE_PREFIX = "Error in XML file, line ";

const char * const MSG_PARA_MISSING_NAME	= "Missing 'name' attribute in KOR:Parameter element.";
const char * const MSG_PARA_MISSING_UNIT	= "Missing 'unit' attribute in KOR:Parameter element.";
const char * const MSG_PARA_VALUE			= "Cannot read value in KOR:Parameter element.";
// %1 is the element text as written in the file, not the converted number; %2 is the parameter
// name.
const char * const MSG_PARA_NOT_FINITE		= "Value '%1' of parameter '%2' is not a finite number.";
// %1 is the position counted from 1, %2 the number read, %3 the vector's name, or the tag when no
// name was read.
const char * const MSG_VECTOR_NOT_FINITE	= "Value %1 ('%2') of '%3' is not a finite number.";
const char * const MSG_VECTOR_MISSING_NAME	= "Missing 'name' attribute in KOR:UnitVector element.";
const char * const MSG_VECTOR_MISSING_UNIT	= "Missing 'unit' attribute in KOR:UnitVector element.";
const char * const MSG_SPLINE_MISSING_NAME	= "Missing 'name' attribute in KOR:LinearSpline element.";

/*! The standard runtime error with the line prefix of the node's row. */
std::runtime_error xmlError(const TiXmlNode * node, const std::string & msg) {
	std::ostringstream strm;
	strm << MSG_LINE_PREFIX << node->Row() << ": " << msg;
	return std::runtime_error(strm.str());
}

} // namespace


std::string xmlElementText(const TiXmlElement * element) {
	const TiXmlNode * child = element->FirstChild();
	if (child == nullptr)
		return std::string();
	// ToText() returns null for a node that is not text, so an element whose first child is a
	// comment gives the empty text even if a number follows it.
	const TiXmlText * text = child->ToText();
	if (text == nullptr)
		return std::string();
	return text->ValueStr();
}


void readParameterElement(const TiXmlElement * element, std::string & name, std::string & unit, double & value) {
	const char * attrib = element->Attribute("name");
	if (attrib == nullptr)
		throw xmlError(element, MSG_PARA_MISSING_NAME);
	// Outputs are assigned as soon as they are read. If the unit is missing or the value is
	// unreadable, name already holds the new text, so callers must not use the outputs after an
	// exception.
	name = attrib;
	attrib = element->Attribute("unit");
	if (attrib == nullptr)
		throw xmlError(element, MSG_PARA_MISSING_UNIT);
	unit = attrib;
	try {
		value = KOR::string2val<double>(xmlElementText(element));
	}
	catch (KOR::Exception & ex) {
		// The conversion error changes its type here. In readChildElements() it therefore takes
		// the std::exception branch and becomes part of one single message instead of being
		// wrapped as a KOR::Exception.
		throw xmlError(element, std::string(MSG_PARA_VALUE) + ex.what());
	}
	// NaN and infinity read as numbers, but no parameter of a project can take them; the
	// package's own text of an unset value ("1.#QNAN", as the writers give it) is left to
	// the checks of the parameter's owner
	if (!std::isfinite(value) && KOR::trimmedCopy(xmlElementText(element)) != KOR::NAN_STRING)
		throw xmlError(element, KOR::FormatText(MSG_PARA_NOT_FINITE).arg(xmlElementText(element)).arg(name).str());
}


void readUnitVectorElement(const TiXmlElement * element, bool skipName, std::string & name,
						   std::string & unit, std::vector<double> & values)
{
	const char * attrib = nullptr;
	// The children of a spline have no name of their own. With skipName the name argument is left
	// alone, which lets readLinearSplineElement() pass the spline's name through without losing
	// it.
	if (!skipName) {
		attrib = element->Attribute("name");
		if (attrib == nullptr)
			throw xmlError(element, MSG_VECTOR_MISSING_NAME);
		name = attrib;
	}
	attrib = element->Attribute("unit");
	if (attrib == nullptr)
		throw xmlError(element, MSG_VECTOR_MISSING_UNIT);
	unit = attrib;
	try {
		KOR::string2valueVector(xmlElementText(element), values);
	}
	catch (KOR::Exception & ex) {
		throw xmlError(element, ex.what());
	}
	// Conversion alone does not rule out infinity or NaN, so each number is tested. If the second
	// of three is infinite, i is 1 and the message says "Value 2". Unlike readParameterElement(),
	// no text for an unset value is exempt here. The vector has already been filled when this
	// throws.
	for (std::size_t i = 0; i < values.size(); ++i)
		if (!std::isfinite(values[i]))
			throw xmlError(element, KOR::FormatText(MSG_VECTOR_NOT_FINITE).arg(static_cast<unsigned int>(i + 1))
						   .arg(values[i]).arg(skipName ? element->ValueStr() : name).str());
}


void readLinearSplineElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
							 std::string & xUnit, std::vector<double> & xValues,
							 std::string & yUnit, std::vector<double> & yValues)
{
	const char * attrib = element->Attribute("name");
	if (attrib == nullptr)
		throw xmlError(element, MSG_SPLINE_MISSING_NAME);
	name = attrib;
	attrib = element->Attribute("interpolation");
	// An absent attribute clears the output, so a string reused from an earlier spline does not
	// pass its interpolation on to this one.
	if (attrib != nullptr)
		interpolation = attrib;
	else
		interpolation.clear();

	// Children are taken in document order and may come as Y before X. Errors carry the child's
	// row, because c and not element is handed on. The lengths of both vectors are left for the
	// caller to compare.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & childName = c->ValueStr();
		if (childName == "X")
			readUnitVectorElement(c, true, name, xUnit, xValues);
		else if (childName == "Y")
			readUnitVectorElement(c, true, name, yUnit, yValues);
		else
			throw xmlError(c, "Undefined child element '" + childName +
						   "' in KOR:LinearSpline element, should be either X or Y.");
	}
}


void readPoint3DElement(const TiXmlElement * element, unsigned int & id, std::string & hint,
						double & x, double & y, double & z)
{
	const char * attrib = element->Attribute("id");
	if (attrib != nullptr) {
		std::istringstream strm(attrib);
		// The classic locale keeps the digits independent of the global locale of the program. The
		// number goes into a local first, so id keeps its former value when the text is refused.
		strm.imbue(std::locale::classic());
		unsigned int val = 0;
		if (!(strm >> val))
			throw xmlError(element, std::string("Invalid integer value '") + attrib +
						   "' for 'id' attribute in KOR:Point3D element.");
		id = val;
	}
	else
		id = 0;

	attrib = element->Attribute("hint");
	if (attrib != nullptr)
		hint = attrib;
	else
		hint.clear();

	const std::string text = xmlElementText(element);
	std::istringstream strm(text);
	strm.imbue(std::locale::classic());
	// The three numbers are read into locals so that x, y and z change together or not at all. For
	// the text "1 2" the third extraction fails and the function throws with the caller's
	// coordinates untouched, while id and hint have already been set. The classic locale makes the
	// point the decimal separator, so "0.5" reads the same on every system.
	double vx = 0, vy = 0, vz = 0;
	if (!(strm >> vx >> vy >> vz))
		throw xmlError(element, "Invalid value/encoding '" + text + "' of KOR:Point3D value.");
	x = vx;
	y = vy;
	z = vz;
}


void xmlChildElementText(const TiXmlElement * parent, const char * childName, const char * attribName,
						 std::string & attribValue, std::string & text)
{
	// Only the first child of this name is read; later ones of the same name are ignored. When
	// there is none, the error can only point to the row of the parent.
	const TiXmlElement * child = parent->FirstChildElement(childName);
	if (child == nullptr)
		throw xmlError(parent, std::string("Missing child element '") + childName + "'.");
	// A missing attribute is no error here and gives an empty value, so the caller cannot tell it
	// from an attribute that is present but empty.
	if (attribName != nullptr) {
		const char * attrib = child->Attribute(attribName);
		if (attrib != nullptr)
			attribValue = attrib;
		else
			attribValue.clear();
	}
	text = xmlElementText(child);
}


void xmlAttributeText(const TiXmlElement * element, const char * attribName, bool optional,
					  std::string & attribValue, std::string & text)
{
	if (attribName != nullptr) {
		const char * attrib = element->Attribute(attribName);
		// An optional attribute that is missing leaves attribValue as it was, unlike in
		// xmlChildElementText(), so a caller can preset a default. A required one throws before
		// text is assigned.
		if (attrib != nullptr)
			attribValue = attrib;
		else if (!optional)
			throw xmlError(element, std::string("Missing '") + attribName + "' attribute in element.");
	}
	text = xmlElementText(element);
}


void readSingleAttributeElement(const TiXmlElement * element, const char * attribName,
								std::string & attribValue, std::string & text)
{
	// The false makes the attribute required; a null attribName still skips it and reads only the
	// text.
	xmlAttributeText(element, attribName, false, attribValue, text);
}


void setParameterFromElement(KOR::Parameter & para, const std::string & keyword, double value,
							 const std::string & unitName, const char * funcId)
{
	const KOR::Unit unit(unitName);	// throws before the parameter is touched
	std::string errmsg;
	// A failed set() reports through its return value and errmsg, which become an exception
	// carrying the caller's funcId. An error from the unit lookup above passes through without
	// that funcId.
	if (!para.set(keyword, value, unit, &errmsg))
		throw KOR::Exception(errmsg, funcId);
}

} // namespace VALLORN

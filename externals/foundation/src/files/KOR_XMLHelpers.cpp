/*	Writers of the recurring element forms of the package's XML files. */
#include "KOR_XMLHelpers.h"

#include <cstdio>

#include <tinyxml.h>

#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Significant digits of parameter values. */
const int PARAMETER_DIGITS = 10;

/*! Appends a new element of the name to the parent and returns it. */
TiXmlElement * appendElement(TiXmlNode * parent, const std::string & name) {
	TiXmlElement * e = new TiXmlElement(name);
	// LinkEndChild() takes the node itself, where InsertEndChild() would insert a copy. Only so
	// does the returned pointer refer to the element in the tree, to which the callers still add
	// attributes and text. It must not be deleted by them.
	parent->LinkEndChild(e);
	return e;
}

/*! Appends a text node when the text is not empty. */
void appendText(TiXmlElement * e, const std::string & text) {
	// An element left without child nodes is printed by TinyXML in its self-closing form.
	if (!text.empty())
		e->LinkEndChild(new TiXmlText(text));
}

/*! The element of a parameter or unit vector: "KOR:..." with a name attribute, or one named by the name. */
TiXmlElement * appendNamedElement(TiXmlNode * parent, const char * tag, const std::string & name, bool isElementName) {
	// The tag is ignored here. TinyXML prints element names as they are, so the name must be a
	// valid XML name, without blanks.
	if (isElementName)
		return appendElement(parent, name);
	TiXmlElement * e = appendElement(parent, tag);
	// Set before the callers add "unit", because TinyXML prints attributes in the order of their
	// creation.
	e->SetAttribute("name", name);
	return e;
}

} // namespace


void appendComment(TiXmlNode * parent, const std::string & comment) {
	TiXmlComment * c = new TiXmlComment();
	// Comment text is printed without escaping, so it must not hold the character sequence that
	// closes a comment.
	c->SetValue(comment);
	parent->LinkEndChild(c);
}


void appendSeparatorComment(TiXmlNode * parent) {
	appendComment(parent, "\n" + std::string(XML_SEPARATOR_LENGTH, '~') + "\n");
}


TiXmlElement * appendSingleAttributeElement(TiXmlNode * parent, const char * elementName,
											const char * attribName, const std::string & attribValue,
											const std::string & text)
{
	TiXmlElement * e = appendElement(parent, elementName);
	// An empty value still writes the attribute; only a null name leaves it out.
	if (attribName != nullptr)
		e->SetAttribute(attribName, attribValue);
	appendText(e, text);
	return e;
}


TiXmlElement * appendParameterElement(TiXmlNode * parent, const std::string & name, const std::string & unitName,
									  int value, bool isElementName)
{
	TiXmlElement * e = appendNamedElement(parent, "KOR:Parameter", name, isElementName);
	if (!unitName.empty())
		e->SetAttribute("unit", unitName);
	appendText(e, val2string(value));
	return e;
}


TiXmlElement * appendParameterElementValue(TiXmlNode * parent, const std::string & name, const std::string & unitName,
										   double value, bool isElementName)
{
	TiXmlElement * e = appendNamedElement(parent, "KOR:Parameter", name, isElementName);
	e->SetAttribute("unit", unitName);
	// Digits beyond the tenth are lost: 0.12345678912 is stored as 0.1234567891.
	appendText(e, val2string(value, PARAMETER_DIGITS));
	return e;
}


TiXmlElement * appendLinearSplineElement(TiXmlNode * parent, const std::string & name, const std::string & interpolation,
										 const std::string & xUnitName, const std::vector<double> & xValues,
										 const std::string & yUnitName, const std::vector<double> & yValues)
{
	TiXmlElement * e = appendElement(parent, "KOR:LinearSpline");
	e->SetAttribute("name", name);
	if (!interpolation.empty())
		e->SetAttribute("interpolation", interpolation);
	// The lengths of the two vectors are not compared here; equal sizes are up to the caller.
	appendUnitVectorElement(e, "X", xUnitName, xValues, true);
	appendUnitVectorElement(e, "Y", yUnitName, yValues, true);
	return e;
}


TiXmlElement * appendPoint3DElement(TiXmlNode * parent, unsigned int id, const std::string & hint,
									double x, double y, double z)
{
	TiXmlElement * e = appendElement(parent, "KOR:Point3D");
	if (id != 0) {
		char buf[16];
		// Formatted as unsigned, since the int overload of SetAttribute() would turn identifiers
		// above 2147483647 negative. The largest 32-bit value, 4294967295, needs 11 bytes with its
		// NUL.
		std::snprintf(buf, sizeof(buf), "%u", id);
		e->SetAttribute("id", buf);
	}
	if (!hint.empty())
		e->SetAttribute("hint", hint);
	appendText(e, val2stringExact(x) + " " + val2stringExact(y) + " " + val2stringExact(z));
	return e;
}


TiXmlElement * appendUnitVectorElement(TiXmlNode * parent, const std::string & name, const std::string & unitName,
									   const std::vector<double> & values, bool isElementName)
{
	TiXmlElement * e = appendNamedElement(parent, "KOR:UnitVector", name, isElementName);
	e->SetAttribute("unit", unitName);
	// An empty vector gives an empty text, so the element then carries its attributes only.
	appendText(e, vectorText(values));
	return e;
}


std::string vectorText(const std::vector<double> & values) {
	std::string text;
	for (double v : values) {
		text += val2stringExact(v);
		text += ' ';
	}
	return text;
}

} // namespace KOR

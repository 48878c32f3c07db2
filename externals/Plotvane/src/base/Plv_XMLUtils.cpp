/*
 * Converts between C++ values and the text of TinyXML elements for the chart models. The append
 * functions all end in the std::string form of appendText(), which creates the element and links
 * it to its parent. The element readers all start from text(), so a missing text reaches the
 * conversions as an empty string.
 */
#include "Plv_XMLUtils.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_StringUtils.h>

namespace PLV {
namespace XMLUtils {

TiXmlElement * appendText(TiXmlElement * parent, const char * name, const std::string & text) {
	TiXmlElement * e = new TiXmlElement(name);
	// The parent takes ownership here, so the returned pointer is only borrowed and must not be
	// deleted.
	parent->LinkEndChild(e);
	if (!text.empty())
		e->LinkEndChild(new TiXmlText(text));
	return e;
}


TiXmlElement * appendText(TiXmlElement * parent, const char * name, const QString & text) {
	return appendText(parent, name, text.toUtf8().toStdString());
}


TiXmlElement * appendInt(TiXmlElement * parent, const char * name, int value) {
	return appendText(parent, name, KOR::val2string(value));
}


TiXmlElement * appendDouble(TiXmlElement * parent, const char * name, double value) {
	return appendText(parent, name, KOR::val2stringExact(value));
}


TiXmlElement * appendBool(TiXmlElement * parent, const char * name, bool value) {
	return appendText(parent, name, std::string(boolText(value)));
}


std::string text(const TiXmlElement * e) {
	const char * t = e->GetText();
	return t == nullptr ? std::string() : std::string(t);
}


QString qtext(const TiXmlElement * e) {
	return QString::fromUtf8(text(e).c_str());
}


int toInt(const TiXmlElement * e) {
	return KOR::string2val<int>(text(e));
}


unsigned int toUInt(const TiXmlElement * e) {
	return KOR::string2val<unsigned int>(text(e));
}


double toDouble(const TiXmlElement * e) {
	return KOR::string2val<double>(text(e));
}


double toDoubleOrNaN(const TiXmlElement * e) {
	const std::string t = text(e);
	if (t == "NaN")
		return std::numeric_limits<double>::quiet_NaN();
	return KOR::string2val<double>(t);
}


void appendDoubleOrNaN(TiXmlElement * parent, const char * name, double value, bool writeAll) {
	if (!std::isnan(value))
		appendDouble(parent, name, value);
	else if (writeAll)
		appendText(parent, name, std::string("NaN"));
}


bool toBool(const TiXmlElement * e) {
	return KOR::string2val<bool>(text(e));
}


QColor toColor(const TiXmlElement * e) {
	return QColor(qtext(e));
}


QFont toFont(const TiXmlElement * e) {
	QFont f;
	f.fromString(qtext(e));
	return f;
}


bool boolAttribute(const TiXmlElement * e, const char * name, bool & value) {
	const char * a = e->Attribute(name);
	// The caller's value stays untouched when the attribute is missing, so a default set
	// beforehand survives.
	if (a == nullptr)
		return false;
	value = KOR::string2val<bool>(a);
	return true;
}


bool sameFont(const QFont & a, const QFont & b) {
	// Both fonts take the same round trip through their string form, so a property that the string
	// does not carry cannot make them differ.
	QFont ra, rb;
	ra.fromString(a.toString());
	rb.fromString(b.toString());
	return ra == rb;
}

} // namespace XMLUtils
} // namespace PLV

/*	Small helpers of the chart model XML readers and writers (library-internal). */
#ifndef Plv_XMLUtilsH
#define Plv_XMLUtilsH

#include <string>

#include <QColor>
#include <QFont>
#include <QString>

class TiXmlElement;

namespace PLV {
namespace XMLUtils {

/*! Appends an element with the text (no text node for an empty text). \return the element. */
TiXmlElement * appendText(TiXmlElement * parent, const char * name, const std::string & text);
/*! Appends an element with the UTF-8 text of a QString. */
TiXmlElement * appendText(TiXmlElement * parent, const char * name, const QString & text);
/*! Appends an element with a decimal integer. */
TiXmlElement * appendInt(TiXmlElement * parent, const char * name, int value);
/*! Appends an element with the shortest text that reads back to the same double. */
TiXmlElement * appendDouble(TiXmlElement * parent, const char * name, double value);
/*! Appends an element with "true" or "false". */
TiXmlElement * appendBool(TiXmlElement * parent, const char * name, bool value);

/*! "true" or "false". */
inline const char * boolText(bool b) { return b ? "true" : "false"; }

/*! The element's text, empty when it has none. */
std::string text(const TiXmlElement * e);
/*! The element's text as QString (UTF-8). */
QString qtext(const TiXmlElement * e);
/*! The element's text as integer; throws the foundation's conversion error. */
int toInt(const TiXmlElement * e);
/*! The element's text as unsigned integer; throws the foundation's conversion error. */
unsigned int toUInt(const TiXmlElement * e);
/*! The element's text as double; throws the foundation's conversion error. */
double toDouble(const TiXmlElement * e);
/*! The element's text as double; the text "NaN" gives NaN. */
double toDoubleOrNaN(const TiXmlElement * e);
/*! Appends the double (shortest exact text) when it is not NaN; a NaN is written as "NaN"
	only when writeAll is set, otherwise nothing is appended.
*/
void appendDoubleOrNaN(TiXmlElement * parent, const char * name, double value, bool writeAll);
/*! The element's text as boolean ("true"/"1", "false"/"0"); throws otherwise. */
bool toBool(const TiXmlElement * e);
/*! The element's text as colour (a colour name or "#rrggbb"); invalid colour for other texts. */
QColor toColor(const TiXmlElement * e);
/*! The element's text read with QFont::fromString. */
QFont toFont(const TiXmlElement * e);
/*! An attribute as boolean; throws for a text that is no boolean. \return false when absent. */
bool boolAttribute(const TiXmlElement * e, const char * name, bool & value);

/*! True when the two fonts describe the same font (compared through their string form read back). */
bool sameFont(const QFont & a, const QFont & b);

} // namespace XMLUtils
} // namespace PLV

#endif // Plv_XMLUtilsH

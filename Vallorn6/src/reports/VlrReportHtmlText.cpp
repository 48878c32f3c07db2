/*
 * Reduces line breaks to one form, then escapes, and inserts the break tags last so they stay
 * unescaped.
 */
#include "VlrReportHtmlText.h"

QString htmlEscapedText(const QString & text) {
	QString normalised = text;
	normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
	normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
	QString escaped = normalised.toHtmlEscaped();
	escaped.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
	return escaped;
}

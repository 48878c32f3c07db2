/*	Texts from files and from the user as HTML for the report frames. Station names, sources and
	the comments of climate files, and the names of conditions, interfaces and outputs, are plain
	text: a '<' or '&' in them must print as it stands and never turn into markup that changes
	the report.
*/
#ifndef VlrReportHtmlTextH
#define VlrReportHtmlTextH

#include <QString>

/*! The text HTML-escaped ('<', '>', '&' and '"' as entities), every line break ("\r\n", "\r" or
	"\n") as "<br/>", so that a multi-line comment keeps its lines in a text frame.
*/
QString htmlEscapedText(const QString & text);

#endif // VlrReportHtmlTextH

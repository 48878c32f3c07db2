/*	Cleaning of HTML that comes from outside the program (downloaded news, project comments)
	before the start page shows it.
*/
#ifndef VlrHtmlSanitizerH
#define VlrHtmlSanitizerH

#include <QString>

/*! The text with only harmless markup left: text formatting (b, i, u, em, strong, p, br, hr,
	headings, lists, pre, code, small, sub, sup, blockquote, font with a plain colour, simple
	tables) and links whose address is http, https or mailto. Every other tag is dropped with
	its attributes (its text stays), the contents of script, style and similar elements are
	dropped, comments are dropped, and stray "<", ">" and "&" become entities.
*/
QString sanitizeHtml(const QString & html);

#endif // VlrHtmlSanitizerH

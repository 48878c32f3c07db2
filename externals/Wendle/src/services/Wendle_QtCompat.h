/*	The one place for what differs between Qt 5.15, which this build uses, and Qt 6, which
	the programs also build against. Code elsewhere calls these functions instead of the
	version-dependent Qt calls:

	- setUtf8(): text streams read and write UTF-8 (Qt 5 streams follow the locale codec);
	- colorFromString(): a colour from "#rrggbb", "#aarrggbb" or an SVG colour name
	  (QColor::fromString exists from Qt 6.4 on), invalid for any other text;
	- wildcardToRegularExpression(): a whole-text pattern from a wildcard ("*", "?", "[...]")
	  without path rules: "*" also matches "/" (the Qt 6.6 non-path option);
	- setLightColorScheme(): the light colour scheme whatever the platform's (Qt 6.8 has
	  QStyleHints::setColorScheme; here a forced light palette);
	- eventPosition(), eventGlobalPosition(): the positions of mouse and wheel events.
	- setUtf8LocaleCodec(): Qt 5 encodes file names and local 8-bit texts by the locale
	  codec, which falls back to Latin-1 when LANG is unset; this makes it UTF-8.

	Regular expressions are QRegularExpression only.
*/
#ifndef Wendle_QtCompatH
#define Wendle_QtCompatH

#include <QColor>
#include <QMouseEvent>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>
#include <QWheelEvent>

class QApplication;

namespace Wendle {

/*! Makes the stream read and write UTF-8. */
void setUtf8(QTextStream & stream);

/*! Colour from "#rgb", "#rrggbb", "#aarrggbb" or an SVG colour name; an invalid colour for
	any other text (also for an empty one).
*/
QColor colorFromString(const QString & text);

/*! A regular expression that matches the whole text against the wildcard pattern:
	"*" any sequence (also with "/"), "?" one character, "[abc]", "[a-z]" and "[!abc]" sets;
	every other character stands for itself. Case-sensitive unless caseSensitive is false.
*/
QRegularExpression wildcardToRegularExpression(const QString & pattern, bool caseSensitive = true);

/*! Gives the application the light colour scheme: the Fusion palette in its light form,
	whatever colours the platform prefers.
*/
void setLightColorScheme(QApplication & app);

/*! Position of a mouse event in the receiving widget. */
inline QPointF eventPosition(const QMouseEvent * e) { return e->localPos(); }
/*! Position of a wheel event in the receiving widget. */
inline QPointF eventPosition(const QWheelEvent * e) { return e->position(); }
/*! Screen position of a mouse event. */
inline QPointF eventGlobalPosition(const QMouseEvent * e) { return e->screenPos(); }
/*! Screen position of a wheel event. */
inline QPointF eventGlobalPosition(const QWheelEvent * e) { return e->globalPosition(); }

/*! Makes UTF-8 the codec of file names and local 8-bit texts (nothing to do in Qt 6). */
void setUtf8LocaleCodec();

} // namespace Wendle

#endif // Wendle_QtCompatH

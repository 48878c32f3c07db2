/*	Colours shared by the widgets of all programs. */
#ifndef Wendle_StyleH
#define Wendle_StyleH

#include <QColor>

namespace Wendle {

/*! Colour names of input fields, usable in style sheets and as QColor(name). */
struct Style {
	/*! Background of an input field whose text is not accepted. */
	static const char * const ErrorEditFieldBackground;
	/*! Background of editable table cells and fields. */
	static const char * const EditFieldBackground;
	/*! Background of read-only input fields. */
	static const char * const ReadOnlyEditFieldBackground;
};

/*! Colours of the transport processes (material capability bars, charts). */
extern const QColor ColorHeat;
extern const QColor ColorWater;
extern const QColor ColorVapor;
extern const QColor ColorAir;
extern const QColor ColorSalt;
extern const QColor ColorVOC;

} // namespace Wendle

#endif // Wendle_StyleH

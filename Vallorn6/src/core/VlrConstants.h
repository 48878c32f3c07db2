/*	Program-wide constants of Vallorn6: version, colours and the mould isopleth labels. */
#ifndef VlrConstantsH
#define VlrConstantsH

#include <QColor>
#include <QList>
#include <QStringList>

/*! Version of the program, shown in the window title. */
extern const char * const VERSION;
/*! Ten colours handed out in turn (interfaces, contact conditions of the reports). */
extern const QList<QColor> DefaultColorList;

extern const QColor ColorBrightRed;
extern const QColor ColorSkyBlue;
extern const QColor ColorLeafGreen;
extern const QColor ColorYellow;
extern const QColor ColorPurple;
extern const QColor ColorDeepBlue;
extern const QColor ColorPaleTeal;
extern const QColor ColorDarkBrown;
extern const QColor ColorGrey;

/*! Names of the germination isopleths: 1, 2, 4, 8, 16 days and the limit. */
extern const QStringList MouldIsoplethLabels;

#endif // VlrConstantsH

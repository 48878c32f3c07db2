/*	The default colours of line series: 14 colours, built once when the library is loaded. */
#ifndef Plv_SeriesPaletteH
#define Plv_SeriesPaletteH

#include <QColor>
#include <QVector>

#include "Plv_Export.h"

namespace PLV {

/*! Number of colours of the default series palette. */
const int SERIES_PALETTE_SIZE = 14;

/*! The default series palette, in order (black first). */
PLV_EXPORT const QVector<QColor> & defaultSeriesPalette();

/*! The palette entry index mod SERIES_PALETTE_SIZE. */
PLV_EXPORT QColor seriesPaletteColor(unsigned int index);

} // namespace PLV

#endif // Plv_SeriesPaletteH

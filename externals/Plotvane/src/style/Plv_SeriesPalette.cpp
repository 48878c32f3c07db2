/*
 * Holds the fixed list of series colours, converted from their names once, and hands it out whole
 * or by index.
 */
#include "Plv_SeriesPalette.h"

namespace PLV {

namespace {

QVector<QColor> buildPalette() {
	const char * const NAMES[SERIES_PALETTE_SIZE] = {
		"#000000", "#e41a1c", "#377eb8", "#4daf4a", "#984ea3", "#ff7f00", "#e3e333",
		"#a65628", "#f781bf", "#4b1f6f", "#ff950e", "#c5000b", "#0084d1", "#004586"
	};
	QVector<QColor> colors;
	for (const char * name : NAMES)
		colors.append(QColor(name));
	return colors;
}

// built when the library is loaded
const QVector<QColor> THE_PALETTE = buildPalette();

} // namespace


const QVector<QColor> & defaultSeriesPalette() {
	return THE_PALETTE;
}


QColor seriesPaletteColor(unsigned int index) {
	// Series beyond the palette start over: index 14 gives black again, index 15 the red of entry
	// 1.
	return THE_PALETTE[static_cast<int>(index % SERIES_PALETTE_SIZE)];
}

} // namespace PLV

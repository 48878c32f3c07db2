/*	Colour-map files (".k2colormap"): XML with the root "KelvaneColorMap" holding one
	"ColorMap" element. Reading with errors (for the user's load action), reading silently
	(for the scan of preset files) and writing whole or not at all.
*/
#ifndef Plv_ColorMapFileH
#define Plv_ColorMapFileH

#include <QByteArray>
#include <QString>

#include "Plv_ColorMap.h"
#include "Plv_Export.h"

namespace PLV {

/*! Reads a colour-map file. \return false when the document has no element at all (the map
	is unchanged then). \throw KOR::Exception with function id funcId for a file that cannot
	be read or parsed, another root, a missing "ColorMap" element or bad content.
*/
PLV_EXPORT bool readColorMapFile(const QString & fileName, ColorMap & map, const char * funcId);

/*! The colour map of a file's text; the default map for anything that is no colour-map
	document, and as much as was read when the content is bad. Never throws.
*/
PLV_EXPORT ColorMap colorMapFromText(const QByteArray & text);

/*! Writes the colour map as a file. \return false when the file could not be written (an
	existing file is then left as it was).
*/
PLV_EXPORT bool writeColorMapFile(const QString & fileName, const ColorMap & map);

/*! The map resampled to steps + 1 linear stops: from its original stops when it has at least
	two, otherwise regenerated in HSV between its first and last linear colour (a single
	original stop cannot be interpolated). A map without linear stops is returned as it is.
*/
PLV_EXPORT ColorMap resampledColorMap(const ColorMap & map, unsigned int steps);

} // namespace PLV

#endif // Plv_ColorMapFileH

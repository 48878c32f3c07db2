/*	Writing a construction sketch as PDF, SVG, EMF or PNG, or putting it on the clipboard.

	The caller draws the sketch with a function that paints the source into a target rectangle
	keeping the aspect ratio. Files are replaced safely: the picture is made completely first and
	then written through a save file, so a failed write leaves an existing file as it was and is
	reported. An empty sketch (no extent) is refused.
*/
#ifndef VlrSketchExportH
#define VlrSketchExportH

#include <functional>

#include <QRectF>
#include <QString>

class QPainter;

namespace VlrSketchExport {

enum Format { F_PDF, F_SVG, F_EMF, F_PNG };

/*! Paints the sketch into the target rectangle of the painter's device. */
typedef std::function<void(QPainter * painter, const QRectF & target)> Painter;

/*! The extension of the format with its dot. */
QString extension(Format format);

/*! The chosen file name without its last extension; dots in directory names stay. */
QString withoutExtension(const QString & fileName);

/*! Writes the sketch of the given extent (width and height of the source, any unit) in the
	format: PNG d pixels wide with a 2 % white margin, SVG and EMF d x d * h / w, PDF a page
	200 mm wide. fileName empty: to the clipboard (not PDF). title goes into PDF and SVG.
	On failure returns false with the message for the user in errorText.
*/
bool write(Format format, const QString & fileName, const QSizeF & extent, unsigned int dimension,
		   const QString & title, const Painter & paint, QString & errorText);

} // namespace VlrSketchExport

#endif // VlrSketchExportH

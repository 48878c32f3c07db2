/*	A paint device that writes Enhanced Metafiles (EMF), for charts and construction
	drawings that paste sharp into word processors.

	Painting on it records vector records (pens, brushes, polygons, polylines, text and
	device-independent bitmaps) in the caller's device pixels. From a size only, the
	picture goes to the clipboard when the device is destroyed, as "image/x-emf" and as
	"image/png"; with a file name, the file is complete when the device is destroyed.
*/
#ifndef EmfPaintDeviceH
#define EmfPaintDeviceH

#include <memory>

#include <QPaintDevice>
#include <QSize>
#include <QString>

class EmfPaintEngine;

/*! Paint device producing an EMF picture of a fixed size in pixels.

	Paint on it with one QPainter at a time. The picture is finished when the device is
	destroyed (or by finish()); then a file is written, or the clipboard is filled.
	A failed file write sends an error message (function id "[EmfPaintDevice::finish]")
	and leaves errorString() set; no partial file remains.
*/
class EmfPaintDevice : public QPaintDevice {
public:
	/*! Resolution the sizes in millimetres of the header are computed with (dots per inch). */
	static constexpr int DEFAULT_DPI = 96;

	/*! Device of the given size whose picture goes to the clipboard. */
	explicit EmfPaintDevice(const QSize & size);
	/*! Device of the given size whose picture is written to the file. */
	EmfPaintDevice(const QSize & size, const QString & fileName);
	/*! Finishes the picture (see finish()). */
	~EmfPaintDevice() override;

	EmfPaintDevice(const EmfPaintDevice &) = delete;
	EmfPaintDevice & operator=(const EmfPaintDevice &) = delete;

	QPaintEngine * paintEngine() const override;

	/*! Size in pixels. */
	QSize size() const { return m_size; }
	/*! Target file, empty for the clipboard form. */
	QString fileName() const { return m_fileName; }
	/*! Sets the resolution of the header's millimetre sizes (before painting). */
	void setResolution(int dpi) { m_dpi = dpi; }

	/*! The EMF bytes recorded so far, completed by the end-of-file record. */
	QByteArray data() const;
	/*! Writes the file or fills the clipboard, once; later calls do nothing.
		\return false when the file could not be written (see errorString()).
	*/
	bool finish();
	/*! Why the last write failed, empty when it did not. */
	QString errorString() const { return m_error; }

protected:
	int metric(PaintDeviceMetric metric) const override;

private:
	QSize								m_size;
	QString								m_fileName;
	int									m_dpi = DEFAULT_DPI;
	bool								m_finished = false;
	QString								m_error;
	std::unique_ptr<EmfPaintEngine>		m_engine;
};

#endif // EmfPaintDeviceH

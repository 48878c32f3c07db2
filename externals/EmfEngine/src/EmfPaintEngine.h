/*	The paint engine behind EmfPaintDevice: turns QPainter calls into EMF records.

	Shapes become polygon and polyline records with a pen and a brush object, text
	becomes font and text records, images become device-independent bitmaps. Objects
	live in a few alternating handle slots: a new pen is created in the free slot,
	selected, and the old one deleted, so the handle table stays small.
	Coordinates are device pixels (the world transform is applied here).
*/
#ifndef EmfPaintEngineH
#define EmfPaintEngineH

#include <QByteArray>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

/*! Records EMF for one EmfPaintDevice; optionally paints a raster copy as well. */
class EmfPaintEngine : public QPaintEngine {
public:
	/*! \param keepRaster Also paint everything into a raster image (for the clipboard). */
	explicit EmfPaintEngine(bool keepRaster);

	bool begin(QPaintDevice * device) override;
	bool end() override;
	void updateState(const QPaintEngineState & state) override;
	void drawPath(const QPainterPath & path) override;
	void drawPolygon(const QPointF * points, int pointCount, PolygonDrawMode mode) override;
	void drawPixmap(const QRectF & r, const QPixmap & pm, const QRectF & sr) override;
	void drawImage(const QRectF & r, const QImage & image, const QRectF & sr,
				   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
	void drawTextItem(const QPointF & p, const QTextItem & textItem) override;
	Type type() const override { return User; }

	/*! The complete EMF document: header, the records so far, end-of-file record. */
	QByteArray document(const QSize & size, int dpi) const;
	/*! The raster copy (empty unless kept). */
	const QImage & raster() const { return m_raster; }

private:
	/*! Starts a record: type and a size field filled by endRecord(). */
	int beginRecord(quint32 type);
	/*! Pads the record to 4 bytes and writes its size. */
	void endRecord(int start);
	void put32(quint32 v);
	void putInt(qint32 v) { put32(static_cast<quint32>(v)); }
	void put16(quint16 v);
	void putRect(const QRect & r);
	/*! Simple record with 32-bit parameters. */
	void simpleRecord(quint32 type, std::initializer_list<qint32> params);

	/*! Emits the pen, brush, clip and mode records that the current state needs. */
	void syncPen(bool nullPen);
	void syncBrush(bool nullBrush);
	void syncClip();
	/*! Selects an object created in the free slot of the pair, deletes the old one. */
	int nextSlot(int firstSlot, int current) const;
	void selectAndReplace(int newSlot, int & current);
	/*! Poly-polygon or poly-polyline record of device polygons. */
	void polyRecord(quint32 type, const QList<QPolygonF> & polygons);
	/*! Brings the raster painter to the painter's state. */
	void syncRaster();

	bool			m_keepRaster;
	QByteArray		m_records;		///< all records behind the header
	quint32			m_recordCount = 0;
	int				m_maxHandle = 0;
	QSize			m_size;

	// the state as last written into the records
	int				m_penSlot = 0;		///< 0: stock null pen selected
	int				m_brushSlot = 0;
	int				m_fontSlot = 0;
	QPen			m_emittedPen;
	QBrush			m_emittedBrush;
	bool			m_penValid = false;
	bool			m_brushValid = false;
	bool			m_nullPenSelected = false;
	bool			m_nullBrushSelected = false;
	bool			m_clipSaved = false;
	QRect			m_emittedClip;
	bool			m_emittedClipOn = false;
	int				m_fillMode = 0;
	quint32			m_textColor = 0xFFFFFFFF;
	QString			m_emittedFontKey;

	QImage			m_raster;
	QPainter		m_rasterPainter;
};

#endif // EmfPaintEngineH

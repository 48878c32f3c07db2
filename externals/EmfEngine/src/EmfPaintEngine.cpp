/*	EMF records written from QPainter calls.

	Record layouts follow the published Enhanced Metafile format: every record starts
	with its type and its size in bytes (a multiple of 4); points are 32-bit signed
	integers in device pixels; colours are COLORREF values 0x00BBGGRR.
*/
#include "EmfPaintEngine.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPixmap>
#include <QtEndian>

#include "EmfPaintDevice.h"

namespace {

// record types
const quint32 EMR_HEADER				= 1;
const quint32 EMR_POLYPOLYLINE			= 7;
const quint32 EMR_POLYPOLYGON			= 8;
const quint32 EMR_EOF					= 14;
const quint32 EMR_SETBKMODE				= 18;
const quint32 EMR_SETPOLYFILLMODE		= 19;
const quint32 EMR_SETTEXTALIGN			= 22;
const quint32 EMR_SETTEXTCOLOR			= 24;
const quint32 EMR_INTERSECTCLIPRECT		= 30;
const quint32 EMR_SAVEDC				= 33;
const quint32 EMR_RESTOREDC				= 34;
const quint32 EMR_SELECTOBJECT			= 37;
const quint32 EMR_CREATEPEN				= 38;
const quint32 EMR_CREATEBRUSHINDIRECT	= 39;
const quint32 EMR_DELETEOBJECT			= 40;
const quint32 EMR_STRETCHDIBITS			= 81;
const quint32 EMR_EXTCREATEFONTINDIRECTW	= 82;
const quint32 EMR_EXTTEXTOUTW			= 84;

const quint32 EMF_SIGNATURE				= 0x464D4520;	///< " EMF"
const quint32 EMF_VERSION				= 0x00010000;
const int HEADER_SIZE					= 108;			///< header with both extensions

// stock objects
const quint32 STOCK_NULL_BRUSH			= 0x80000005;
// A stock handle has its high bit set and is no index into the handle table, so it is selected
// without being created and gets no delete record.
const quint32 STOCK_NULL_PEN			= 0x80000008;

// pen styles, brush styles, modes
const quint32 PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4;
const quint32 BS_SOLID = 0;
const qint32 BK_TRANSPARENT = 1;
const qint32 FILL_ALTERNATE = 1, FILL_WINDING = 2;
const qint32 TA_BASELINE = 24;
const qint32 GM_COMPATIBLE = 1;
const quint32 DIB_RGB_COLORS = 0;
const quint32 SRCCOPY = 0x00CC0020;
const quint32 BI_RGB = 0;
const int LF_FACESIZE = 32;

// handle slots: two per object kind, used alternately
const int PEN_SLOT = 1;
// Pens use slots 1 and 2, brushes 3 and 4, fonts 5 and 6; index 0 stands for the metafile itself.
// The pairs must not overlap, or a new object would take the handle of a live one of another kind.
const int BRUSH_SLOT = 3;
const int FONT_SLOT = 5;

// Red 255, green 128, blue 0 give 255 | 128 << 8 = 0x000080FF. Alpha is dropped, as a COLORREF has
// no place for it.
quint32 colorRef(const QColor & c) {
	return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
		   (static_cast<quint32>(c.blue()) << 16);
}

/*! The colour a brush paints with: its own, or the first stop of a gradient. */
QColor brushColor(const QBrush & b) {
	if (b.gradient() != nullptr && !b.gradient()->stops().isEmpty())
		return b.gradient()->stops().first().second;
	return b.color();
}

// A plain brush is hidden by alpha 0 alone; a half transparent one is written in its full colour.
// A gradient counts as visible whatever the alpha of its stops.
bool isInvisible(const QBrush & b) {
	return b.style() == Qt::NoBrush || (b.gradient() == nullptr && b.color().alpha() == 0);
}

/*! GDI weight (100..900) of a Qt font weight (0..99). */
qint32 gdiWeight(int qtWeight) {
	// The first named weight that is not below the given one wins, so values in between go to the
	// heavier side: 60 lies above Medium (57) and becomes 600.
	if (qtWeight <= QFont::Thin) return 100;
	if (qtWeight <= QFont::ExtraLight) return 200;
	if (qtWeight <= QFont::Light) return 300;
	if (qtWeight <= QFont::Normal) return 400;
	if (qtWeight <= QFont::Medium) return 500;
	if (qtWeight <= QFont::DemiBold) return 600;
	if (qtWeight <= QFont::Bold) return 700;
	if (qtWeight <= QFont::ExtraBold) return 800;
	return 900;
}

// united() ignores a null rectangle, so starting from an empty one does not pull the origin into
// the bounds.
QRect boundsOf(const QList<QPolygonF> & polygons) {
	QRectF r;
	for (const QPolygonF & p : polygons)
		r = r.united(p.boundingRect());
	return r.toAlignedRect();
}

} // namespace


// QPainter emulates what an engine does not claim, for instance by handing over prepared pixmaps.
// Claiming these features makes the calls arrive as shapes, text and images in logical
// coordinates, which the draw methods then map themselves.
EmfPaintEngine::EmfPaintEngine(bool keepRaster) :
	QPaintEngine(PrimitiveTransform | PatternTransform | PixmapTransform | PainterPaths | PatternBrush |
				 LinearGradientFill | RadialGradientFill | ConicalGradientFill | AlphaBlend | Antialiasing |
				 BrushStroke | ConstantOpacity | MaskedBrush | PerspectiveTransform | BlendModes |
				 ObjectBoundingModeGradients | RasterOpModes),
	m_keepRaster(keepRaster)
{
}

// Nothing recorded is cleared here, so a second painter on the same device continues the picture
// behind the records of the first.
bool EmfPaintEngine::begin(QPaintDevice * device) {
	m_size = QSize(device->width(), device->height());
	setActive(true);
	// the device context starts with transparent text background, baseline alignment
	simpleRecord(EMR_SETBKMODE, {BK_TRANSPARENT});
	simpleRecord(EMR_SETTEXTALIGN, {TA_BASELINE});
	if (m_keepRaster && !m_size.isEmpty()) {
		// The raster is created and whitened once for a size; a later begin() finds the same size
		// and paints on over what is there.
		if (m_raster.size() != m_size) {
			m_raster = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
			m_raster.fill(Qt::white);
		}
		m_rasterPainter.begin(&m_raster);
	}
	return true;
}

bool EmfPaintEngine::end() {
	// A saved context has to be restored before the session ends, so that saves and restores stay
	// in pairs. The parameter -1 names the state saved last.
	if (m_clipSaved) {
		simpleRecord(EMR_RESTOREDC, {-1});
		m_clipSaved = false;
		m_emittedClipOn = false;
	}
	// back to the stock objects, then free ours
	simpleRecord(EMR_SELECTOBJECT, {static_cast<qint32>(STOCK_NULL_PEN)});
	simpleRecord(EMR_SELECTOBJECT, {static_cast<qint32>(STOCK_NULL_BRUSH)});
	for (int slot : {m_penSlot, m_brushSlot, m_fontSlot})
		if (slot > 0)
			simpleRecord(EMR_DELETEOBJECT, {slot});
	// The handles are gone now. Resetting slots, validity flags and font key makes a following
	// session create its objects anew instead of selecting deleted ones.
	m_penSlot = m_brushSlot = m_fontSlot = 0;
	m_penValid = m_brushValid = false;
	m_emittedFontKey.clear();
	if (m_rasterPainter.isActive())
		m_rasterPainter.end();
	setActive(false);
	return true;
}

// QPaintEngine declares this pure virtual. Since the sync methods compare with the last emitted
// state at drawing time, a pen that is set and replaced without drawing leaves no record.
void EmfPaintEngine::updateState(const QPaintEngineState &) {
	// the state is read from the painter when something is drawn
}

// *** Record writing ***

int EmfPaintEngine::beginRecord(quint32 type) {
	// The start is kept as an offset, not as a pointer, because appending may reallocate the
	// buffer. A record has to be closed by endRecord() before the next one is begun.
	int start = m_records.size();
	put32(type);
	put32(0);
	++m_recordCount;
	return start;
}

void EmfPaintEngine::endRecord(int start) {
	// Earlier records end on a multiple of 4, so the length of the whole buffer can stand for that
	// of this record. The padding counts in the size written below.
	while (m_records.size() % 4 != 0)
		m_records.append('\0');
	qToLittleEndian<quint32>(static_cast<quint32>(m_records.size() - start),
							 reinterpret_cast<uchar *>(m_records.data() + start + 4));
}

void EmfPaintEngine::put32(quint32 v) {
	char b[4];
	qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b));
	m_records.append(b, 4);
}

void EmfPaintEngine::put16(quint16 v) {
	char b[2];
	qToLittleEndian<quint16>(v, reinterpret_cast<uchar *>(b));
	m_records.append(b, 2);
}

// QRect::right() and bottom() are the last pixels inside, which suits the inclusive rectangles of
// EMF: QRect(10, 20, 16, 8) is written as 10, 20, 25, 27.
void EmfPaintEngine::putRect(const QRect & r) {
	putInt(r.left());
	putInt(r.top());
	putInt(r.right());
	putInt(r.bottom());
}

void EmfPaintEngine::simpleRecord(quint32 type, std::initializer_list<qint32> params) {
	int start = beginRecord(type);
	for (qint32 p : params)
		putInt(p);
	endRecord(start);
}

QByteArray EmfPaintEngine::document(const QSize & size, int dpi) const {
	QByteArray doc;
	doc.reserve(HEADER_SIZE + m_records.size() + 20);
	// put32() appends to m_records, which this const method must leave alone, so the header has a
	// writer of its own. The recorded bytes stay open for more painting.
	auto add32 = [&doc](qint64 v) {
		const quint32 u = static_cast<quint32>(v);
		const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
						   static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
		doc.append(b, 4);
	};
	const int eofSize = 20;
	const quint32 totalBytes = static_cast<quint32>(HEADER_SIZE + m_records.size() + eofSize);
	const qint32 wMM100 = qRound(size.width() * 2540.0 / dpi);
	const qint32 hMM100 = qRound(size.height() * 2540.0 / dpi);

	add32(EMR_HEADER);
	add32(HEADER_SIZE);
	// bounds: inclusive device rectangle of the picture
	add32(0); add32(0); add32(size.width() - 1); add32(size.height() - 1);
	// frame: inclusive, in 0.01 mm
	add32(0); add32(0); add32(wMM100 - 1); add32(hMM100 - 1);
	add32(EMF_SIGNATURE);
	add32(EMF_VERSION);
	add32(totalBytes);
	add32(m_recordCount + 2);				// with header and end-of-file record
	// The highest slot used plus one: with slots up to 4 the table has 5 entries. The field has 16
	// bits, and the upper half of the word is the reserved one.
	add32(static_cast<quint32>(m_maxHandle + 1) & 0xFFFF); // nHandles (index 0 counts), sReserved 0
	add32(0); add32(0);						// no description
	add32(0);								// no palette
	// reference device: the picture's own pixels and millimetres
	add32(size.width()); add32(size.height());
	add32(qRound(size.width() * 25.4 / dpi)); add32(qRound(size.height() * 25.4 / dpi));
	add32(0); add32(0); add32(0);			// no pixel format, no OpenGL
	// The same size again in micrometres, finer than the whole millimetres above: 200 pixels at 96
	// dpi are 53 mm there and 52917 here.
	add32(qRound(size.width() * 25400.0 / dpi)); add32(qRound(size.height() * 25400.0 / dpi));
	Q_ASSERT(doc.size() == HEADER_SIZE);

	doc += m_records;
	add32(EMR_EOF);
	add32(eofSize);
	add32(0);		// no palette entries
	add32(16);		// offset of the (absent) palette
	// The last four bytes of the file repeat the size of this record, so that a reader can find
	// its start from the end.
	add32(eofSize);	// nSizeLast
	return doc;
}

// *** Objects and state ***

int EmfPaintEngine::nextSlot(int firstSlot, int current) const {
	// For pens, 0 (none yet) gives 1, 1 gives 2 and 2 gives 1 again. The result is thus free while
	// the current object is still selected.
	return current == firstSlot ? firstSlot + 1 : firstSlot;
}

// The create record for newSlot must already be written. The new object is selected before the old
// one is deleted, because GDI does not delete an object that is still selected. The caller's slot
// member is updated through the reference.
void EmfPaintEngine::selectAndReplace(int newSlot, int & current) {
	simpleRecord(EMR_SELECTOBJECT, {newSlot});
	if (current > 0)
		simpleRecord(EMR_DELETEOBJECT, {current});
	current = newSlot;
	m_maxHandle = qMax(m_maxHandle, newSlot);
}

// Three outcomes: the stock null pen, the pen already in the table, or a new one. The null pen
// leaves slot and cached pen untouched, so after a fill the same pen needs just a select record.
void EmfPaintEngine::syncPen(bool nullPen) {
	const QPen pen = painter()->pen();
	if (nullPen || pen.style() == Qt::NoPen || isInvisible(pen.brush())) {
		if (!m_nullPenSelected) {
			simpleRecord(EMR_SELECTOBJECT, {static_cast<qint32>(STOCK_NULL_PEN)});
			m_nullPenSelected = true;
		}
		return;
	}
	if (m_penValid && pen == m_emittedPen && !m_nullPenSelected)
		return;
	if (!m_penValid || pen != m_emittedPen) {
		quint32 style = PS_SOLID;
		switch (pen.style()) {
			case Qt::DashLine: style = PS_DASH; break;
			case Qt::DotLine: style = PS_DOT; break;
			case Qt::DashDotLine: style = PS_DASHDOT; break;
			case Qt::DashDotDotLine: style = PS_DASHDOTDOT; break;
			default: break;
		}
		// The root of the determinant is the mean scale of the transform: scaling by 2 and 8 gives
		// 16, so a pen of width 1 becomes 4 pixels wide. A cosmetic pen keeps its width under any
		// transform.
		double width = pen.widthF();
		if (!pen.isCosmetic())
			width *= std::sqrt(std::abs(painter()->transform().determinant()));
		int slot = nextSlot(PEN_SLOT, m_penSlot);
		int start = beginRecord(EMR_CREATEPEN);
		putInt(slot);
		put32(style);
		// Thin lines are kept at one pixel or more. The width is a point in this record, of which
		// x counts; the zero behind it is the unused y.
		putInt(qMax(1, qRound(width)));
		putInt(0);
		put32(colorRef(brushColor(pen.brush())));
		endRecord(start);
		selectAndReplace(slot, m_penSlot);
		m_emittedPen = pen;
		m_penValid = true;
	}
	else
		simpleRecord(EMR_SELECTOBJECT, {m_penSlot});
	m_nullPenSelected = false;
}

// Works like syncPen() with its own slot pair. Whatever its pattern, the brush is written as a
// solid one.
void EmfPaintEngine::syncBrush(bool nullBrush) {
	const QBrush brush = painter()->brush();
	if (nullBrush || isInvisible(brush)) {
		if (!m_nullBrushSelected) {
			simpleRecord(EMR_SELECTOBJECT, {static_cast<qint32>(STOCK_NULL_BRUSH)});
			m_nullBrushSelected = true;
		}
		return;
	}
	if (m_brushValid && brush == m_emittedBrush && !m_nullBrushSelected)
		return;
	if (!m_brushValid || brush != m_emittedBrush) {
		int slot = nextSlot(BRUSH_SLOT, m_brushSlot);
		int start = beginRecord(EMR_CREATEBRUSHINDIRECT);
		putInt(slot);
		put32(BS_SOLID);
		put32(colorRef(brushColor(brush)));
		put32(0);
		endRecord(start);
		selectAndReplace(slot, m_brushSlot);
		m_emittedBrush = brush;
		m_brushValid = true;
	}
	else
		simpleRecord(EMR_SELECTOBJECT, {m_brushSlot});
	m_nullBrushSelected = false;
}

// Call this before the pen, brush and font are synchronised: a change of clip throws those objects
// away, and a select record written earlier would be lost. Clips of other shapes are reduced to
// their bounding rectangle in device pixels.
void EmfPaintEngine::syncClip() {
	bool on = painter()->hasClipping();
	QRect clip;
	if (on)
		clip = painter()->transform().mapRect(painter()->clipBoundingRect()).toAlignedRect();
	if (on == m_emittedClipOn && (!on || clip == m_emittedClip))
		return;
	// An intersect record can make the clip smaller but not larger or shift it, so the old clip is
	// first dropped by restoring the context. At most one saved state exists at a time.
	if (m_clipSaved) {
		// back to the state without clip: the selected objects return to the stock ones
		simpleRecord(EMR_RESTOREDC, {-1});
		m_clipSaved = false;
		m_nullPenSelected = m_nullBrushSelected = false;
		m_penValid = m_brushValid = false;
		if (m_penSlot > 0) simpleRecord(EMR_DELETEOBJECT, {m_penSlot});
		if (m_brushSlot > 0) simpleRecord(EMR_DELETEOBJECT, {m_brushSlot});
		if (m_fontSlot > 0) simpleRecord(EMR_DELETEOBJECT, {m_fontSlot});
		m_penSlot = m_brushSlot = m_fontSlot = 0;
		m_emittedFontKey.clear();
		// Neither 0 nor 0xFFFFFFFF is a value the drawing code produces, so the next fill or text
		// is sure to write its mode or colour again.
		m_fillMode = 0;
		m_textColor = 0xFFFFFFFF;
	}
	if (on) {
		simpleRecord(EMR_SAVEDC, {});
		m_clipSaved = true;
		// the clip rectangle excludes its right and bottom edges
		simpleRecord(EMR_INTERSECTCLIPRECT, {clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
	}
	m_emittedClipOn = on;
	m_emittedClip = clip;
}

void EmfPaintEngine::syncRaster() {
	if (!m_rasterPainter.isActive())
		return;
	QPainter * p = painter();
	m_rasterPainter.setRenderHints(p->renderHints());
	m_rasterPainter.setOpacity(p->opacity());
	// The clip rectangle is already in device pixels and must be set under the identity transform;
	// the painter's own transform follows afterwards.
	m_rasterPainter.setTransform(QTransform());
	if (p->hasClipping())
		m_rasterPainter.setClipRect(p->transform().mapRect(p->clipBoundingRect()));
	else
		m_rasterPainter.setClipping(false);
	m_rasterPainter.setTransform(p->transform());
	m_rasterPainter.setPen(p->pen());
	m_rasterPainter.setBrush(p->brush());
	m_rasterPainter.setFont(p->font());
	m_rasterPainter.setBackground(p->background());
	m_rasterPainter.setBackgroundMode(p->backgroundMode());
}

// *** Drawing ***

void EmfPaintEngine::polyRecord(quint32 type, const QList<QPolygonF> & polygons) {
	int total = 0;
	for (const QPolygonF & p : polygons)
		total += p.size();
	// A record without points is left out, as for an empty path.
	if (total == 0)
		return;
	int start = beginRecord(type);
	putRect(boundsOf(polygons));
	put32(static_cast<quint32>(polygons.size()));
	put32(static_cast<quint32>(total));
	// All point counts come before the first point. One polygon of 5 points takes 32 + 4 + 40 = 76
	// bytes.
	for (const QPolygonF & p : polygons)
		put32(static_cast<quint32>(p.size()));
	for (const QPolygonF & p : polygons)
		for (const QPointF & pt : p) {
			putInt(qRound(pt.x()));
			putInt(qRound(pt.y()));
		}
	endRecord(start);
}

void EmfPaintEngine::drawPath(const QPainterPath & path) {
	syncRaster();
	if (m_rasterPainter.isActive())
		m_rasterPainter.drawPath(path);
	syncClip();
	const QTransform & t = painter()->transform();
	const bool fill = !isInvisible(painter()->brush());
	const bool stroke = painter()->pen().style() != Qt::NoPen;
	if (fill) {
		qint32 mode = path.fillRule() == Qt::WindingFill ? FILL_WINDING : FILL_ALTERNATE;
		if (mode != m_fillMode) {
			simpleRecord(EMR_SETPOLYFILLMODE, {mode});
			m_fillMode = mode;
		}
		QList<QPolygonF> polys = path.toFillPolygons(t);
		// Without the null pen the polygon record would also draw a border, with the pen left over
		// from an earlier stroke.
		syncPen(true);
		syncBrush(false);
		polyRecord(EMR_POLYPOLYGON, polys);
	}
	// The outline follows the fill so that it lies on top.
	if (stroke) {
		// toFillPolygons() may join overlapping subpaths into one polygon, whose connecting lines
		// would show when stroked. The outline therefore takes the subpaths one by one, and open
		// ones stay open.
		QList<QPolygonF> lines = path.toSubpathPolygons(t);
		syncPen(false);
		syncBrush(true);
		polyRecord(EMR_POLYPOLYLINE, lines);
	}
}

void EmfPaintEngine::drawPolygon(const QPointF * points, int pointCount, PolygonDrawMode mode) {
	QPolygonF poly;
	poly.reserve(pointCount);
	for (int i = 0; i < pointCount; ++i)
		poly << points[i];
	// A polyline is neither closed nor filled and goes out directly; the other modes become a
	// closed path, and drawPath() does their synchronising.
	if (mode == PolylineMode) {
		syncRaster();
		if (m_rasterPainter.isActive())
			m_rasterPainter.drawPolyline(poly);
		syncClip();
		syncPen(false);
		syncBrush(true);
		polyRecord(EMR_POLYPOLYLINE, {painter()->transform().map(poly)});
		return;
	}
	QPainterPath path;
	path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
	path.addPolygon(poly);
	path.closeSubpath();
	drawPath(path);
}

void EmfPaintEngine::drawPixmap(const QRectF & r, const QPixmap & pm, const QRectF & sr) {
	drawImage(r, pm.toImage(), sr);
}

void EmfPaintEngine::drawImage(const QRectF & r, const QImage & image, const QRectF & sr, Qt::ImageConversionFlags) {
	syncRaster();
	if (m_rasterPainter.isActive())
		m_rasterPainter.drawImage(r, image, sr);
	syncClip();
	QImage src = image.copy(sr.toAlignedRect());
	if (src.isNull())
		return;
	// a bitmap record has no transparency: what is transparent shows white
	QImage rgb(src.size(), QImage::Format_RGB32);
	rgb.fill(Qt::white);
	{
		// The inner block ends the painter before the pixels are read.
		QPainter p(&rgb);
		p.drawImage(0, 0, src);
	}
	const QRect dest = painter()->transform().mapRect(r).toAlignedRect();
	const int w = rgb.width(), h = rgb.height();
	const quint32 bitsSize = static_cast<quint32>(w * h * 4);
	// The fixed part of the record is 80 bytes, then come 40 of bitmap header, so pixels start at
	// 120. An image of 8 x 4 adds 128 bytes and makes 248.
	const quint32 offBmi = 80, sizeBmi = 40, offBits = offBmi + sizeBmi;
	int start = beginRecord(EMR_STRETCHDIBITS);
	putRect(dest);
	putInt(dest.left()); putInt(dest.top());
	// The source part is the whole bitmap, since copy() has already cut it out. Scaling to the
	// destination size is left to the player of the record.
	putInt(0); putInt(0); putInt(w); putInt(h);
	put32(offBmi); put32(sizeBmi); put32(offBits); put32(bitsSize);
	put32(DIB_RGB_COLORS);
	put32(SRCCOPY);
	putInt(dest.width()); putInt(dest.height());
	// BITMAPINFOHEADER: bottom-up rows of 32-bit BGRX pixels
	put32(sizeBmi); putInt(w); putInt(h);
	put16(1); put16(32);
	put32(BI_RGB); put32(bitsSize);
	putInt(0); putInt(0); put32(0); put32(0);
	// A positive height in the header means that the bottom row comes first. Rows of 4-byte pixels
	// need no padding.
	for (int y = h - 1; y >= 0; --y) {
		const uchar * line = rgb.constScanLine(y);
		for (int x = 0; x < w; ++x) {
			QRgb px = reinterpret_cast<const QRgb *>(line)[x];
			m_records.append(static_cast<char>(qBlue(px)));
			m_records.append(static_cast<char>(qGreen(px)));
			m_records.append(static_cast<char>(qRed(px)));
			m_records.append('\0');
		}
	}
	endRecord(start);
}

void EmfPaintEngine::drawTextItem(const QPointF & p, const QTextItem & textItem) {
	syncRaster();
	if (m_rasterPainter.isActive())
		m_rasterPainter.drawTextItem(p, textItem);
	syncClip();
	const QString text = textItem.text();
	if (text.isEmpty())
		return;
	const QTransform & t = painter()->transform();
	const double scale = std::sqrt(std::abs(t.determinant()));
	const QFont font = textItem.font();
	QFontMetricsF fm(font, painter()->device());
	// em height in device pixels; escapement in tenths of degrees, counter-clockwise
	const double emPixels = font.pixelSize() > 0 ? font.pixelSize()
						   : font.pointSizeF() * painter()->device()->logicalDpiY() / 72.0;
	// A negative height asks for the em height, a positive one would mean the cell height. A font
	// of 10 points at 96 dpi has 13.33 pixels, written as -13 at scale 1.
	const qint32 height = -qMax(1, qRound(emPixels * scale));
	// Qt's y axis points down, hence the minus sign. Text turned by rotate(-90) has m11 = 0 and
	// m12 = -1, so atan2 gives -90 degrees and the escapement is 900.
	const double angle = -std::atan2(t.m12(), t.m11()) * 180.0 / M_PI;
	const qint32 escapement = qRound(angle * 10.0);
	// The key holds what the font record depends on. Height and escapement include the transform,
	// so zoomed or turned text gets a font of its own.
	const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7").arg(font.family()).arg(height).arg(font.weight())
							.arg(font.italic()).arg(font.underline()).arg(font.strikeOut()).arg(escapement);
	if (key != m_emittedFontKey) {
		int slot = nextSlot(FONT_SLOT, m_fontSlot);
		int start = beginRecord(EMR_EXTCREATEFONTINDIRECTW);
		putInt(slot);
		// LOGFONTW
		putInt(height); putInt(0); putInt(escapement); putInt(escapement);
		putInt(gdiWeight(font.weight()));
		m_records.append(static_cast<char>(font.italic() ? 1 : 0));
		m_records.append(static_cast<char>(font.underline() ? 1 : 0));
		m_records.append(static_cast<char>(font.strikeOut() ? 1 : 0));
		m_records.append(static_cast<char>(1));	// DEFAULT_CHARSET
		m_records.append(static_cast<char>(0));	// default precisions and quality
		m_records.append(static_cast<char>(0));
		m_records.append(static_cast<char>(0));
		m_records.append(static_cast<char>(0));
		// At most 31 characters, so that the fixed field of 32 keeps a terminating zero.
		QString face = font.family().left(LF_FACESIZE - 1);
		for (int i = 0; i < LF_FACESIZE; ++i)
			put16(i < face.size() ? face.at(i).unicode() : 0);
		endRecord(start);
		selectAndReplace(slot, m_fontSlot);
		m_emittedFontKey = key;
	}
	quint32 color = colorRef(painter()->pen().color());
	if (color != m_textColor) {
		simpleRecord(EMR_SETTEXTCOLOR, {static_cast<qint32>(color)});
		m_textColor = color;
	}
	const QPointF ref = t.map(p);
	const QRect bounds = t.mapRect(QRectF(p.x(), p.y() - textItem.ascent(), textItem.width(),
										  textItem.ascent() + textItem.descent())).toAlignedRect();
	const quint32 n = static_cast<quint32>(text.size());
	const quint32 offString = 76;
	// The string is padded to a multiple of 4: 11 characters take 22 bytes, rounded up to 24, and
	// the advances start at 100.
	const quint32 offDx = offString + ((n * 2 + 3) / 4) * 4;
	int start = beginRecord(EMR_EXTTEXTOUTW);
	putRect(bounds);
	putInt(GM_COMPATIBLE);
	put32(0); put32(0);			// exScale, eyScale (unused in compatible mode)
	putInt(qRound(ref.x())); putInt(qRound(ref.y()));
	put32(n);
	put32(offString);
	put32(0);					// no options
	putRect(QRect());			// no clip or opaque rectangle
	put32(offDx);
	for (QChar c : text)
		put16(c.unicode());
	while (m_records.size() - start < static_cast<int>(offDx))
		m_records.append('\0');
	// advances along the baseline, in device pixels
	double carried = 0;
	double x = 0;
	for (QChar c : text) {
		// Rounding each advance alone would let long texts drift. With 6.4 pixels per character
		// the positions 6.4, 12.8 and 19.2 give the advances 6, 7 and 6, together 19.
		x += fm.horizontalAdvance(c) * scale;
		int adv = qRound(x - carried);
		putInt(adv);
		carried += adv;
	}
	endRecord(start);
}

/*	Tests of EmfPaintDevice. The files are read by a walker of the test's own that knows
	the record structure of EMF: the header comes first with the signature, the sizes add
	up, and what was painted is found again in the records (the brush selected when a
	polygon was filled, the pixels of a bitmap, the characters of a text).
*/
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <KOR_MessageHandler.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>

#include <VallornTestSupport.h>

#include "EmfPaintDevice.h"

namespace {

const quint32 EMR_HEADER = 1, EMR_POLYPOLYLINE = 7, EMR_POLYPOLYGON = 8, EMR_EOF = 14, EMR_SELECTOBJECT = 37,
	EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_STRETCHDIBITS = 81,
	EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84;
const quint32 NULL_BRUSH = 0x80000005, NULL_PEN = 0x80000008;

// The readers take unaligned offsets but do not check the length; the caller has to know that the
// bytes are there.
quint32 u32(const QByteArray & b, int off) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData() + off)); }
qint32 i32(const QByteArray & b, int off) { return static_cast<qint32>(u32(b, off)); }
quint16 u16(const QByteArray & b, int off) { return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData() + off)); }

struct Record {
	quint32		type;
	QByteArray	bytes;		///< the whole record
};

/*! What was filled: the polygon's bounding box and the colour of the brush selected then. */
struct Fill {
	QRect		bounds;
	quint32		color;		///< COLORREF, 0xFFFFFFFF for the null brush
};

/*! A decoded bitmap record: destination and pixels. */
struct Bitmap {
	QRect		dest;
	QImage		image;
};

/*! Walks the records; fails the test on a structural fault. */
struct EmfWalker {
	std::vector<Record>		records;
	std::vector<Fill>		fills;
	std::vector<Bitmap>		bitmaps;
	std::vector<QString>	texts;
	int						strokes = 0;
	quint32					handles = 0;
	QRect					bounds;
	QRect					frame;

	// A failed ASSERT leaves this method but not the calling test, which then goes on with what
	// was collected. Results are appended, so use a new walker for each picture.
	void walk(const QByteArray & emf) {
		ASSERT_GE(emf.size(), 108);
		ASSERT_EQ(u32(emf, 0), EMR_HEADER);
		ASSERT_EQ(u32(emf, 40), 0x464D4520u) << "signature";
		EXPECT_EQ(u32(emf, 48), static_cast<quint32>(emf.size())) << "total bytes";
		// The header holds inclusive corners, and this QRect constructor takes them as such: 0, 0,
		// 199, 99 becomes a rectangle of 200 x 100.
		bounds = QRect(QPoint(i32(emf, 8), i32(emf, 12)), QPoint(i32(emf, 16), i32(emf, 20)));
		frame = QRect(QPoint(i32(emf, 24), i32(emf, 28)), QPoint(i32(emf, 32), i32(emf, 36)));
		handles = u16(emf, 56);
		// The walk starts at the header, which is a record like the others and is included in the
		// record count.
		int off = 0;
		while (off < emf.size()) {
			ASSERT_LE(off + 8, emf.size());
			quint32 type = u32(emf, off), size = u32(emf, off + 4);
			// At least 8 bytes for type and size; a size of 0 would keep the loop in place for
			// ever.
			ASSERT_GE(size, 8u) << "record at " << off;
			ASSERT_EQ(size % 4, 0u) << "record " << type << " at " << off;
			ASSERT_LE(off + static_cast<int>(size), emf.size());
			records.push_back(Record{type, emf.mid(off, static_cast<int>(size))});
			off += static_cast<int>(size);
		}
		EXPECT_EQ(u32(emf, 52), static_cast<quint32>(records.size())) << "record count";
		ASSERT_FALSE(records.empty());
		EXPECT_EQ(records.back().type, EMR_EOF);
		// First and last record are left out. Writing i + 1 on the left avoids the wrap-around of
		// size() - 1 in unsigned arithmetic.
		for (std::size_t i = 1; i + 1 < records.size(); ++i) {
			EXPECT_NE(records[i].type, EMR_HEADER);
			EXPECT_NE(records[i].type, EMR_EOF);
		}
		interpret();
	}

	// Plays the records in order and follows the handle table: create, select and delete must fit
	// together, and the brush selected at the moment is noted with every filled polygon.
	void interpret() {
		std::map<quint32, quint32> brushes;	// handle -> colour
		std::map<quint32, bool> live;
		quint32 brush = 0xFFFFFFFF;
		for (const Record & r : records) {
			const QByteArray & b = r.bytes;
			switch (r.type) {
				case EMR_CREATEBRUSHINDIRECT:
				case EMR_CREATEPEN:
				case EMR_EXTCREATEFONTINDIRECTW: {
					quint32 ih = u32(b, 8);
					EXPECT_GT(ih, 0u) << "index 0 is the metafile itself";
					EXPECT_LT(ih, handles) << "handle beyond nHandles";
					EXPECT_FALSE(live[ih]) << "handle " << ih << " created twice";
					live[ih] = true;
					// Behind type, size, handle and style the colour of a brush stands at byte 16.
					if (r.type == EMR_CREATEBRUSHINDIRECT)
						brushes[ih] = u32(b, 16);
					break;
				}
				case EMR_DELETEOBJECT:
					// Looking up an unknown handle in the map yields false, so deleting something
					// that was not created fails as well as deleting it twice.
					EXPECT_TRUE(live[u32(b, 8)]);
					live[u32(b, 8)] = false;
					break;
				case EMR_SELECTOBJECT: {
					quint32 ih = u32(b, 8);
					if (ih == NULL_BRUSH)
						brush = 0xFFFFFFFF;
					else if (brushes.count(ih) != 0) {
						// Entries of deleted brushes stay in the map, so the handle is still known
						// as a brush and its selection is caught here.
						EXPECT_TRUE(live[ih]);
						brush = brushes[ih];
					}
					else if (ih < 0x80000000u) {
						// Pens and fonts end up here; they must be alive but leave the noted brush
						// as it is. Stock handles lie at 0x80000000 and above and are passed over.
						EXPECT_TRUE(live[ih]) << "selected a deleted object";
					}
					break;
				}
				case EMR_POLYPOLYGON:
				case EMR_POLYPOLYLINE: {
					quint32 nPolys = u32(b, 24), nPoints = u32(b, 28);
					EXPECT_EQ(b.size(), static_cast<int>(32 + 4 * nPolys + 8 * nPoints));
					// Each point counts as a rectangle of 1 x 1, so the box reaches from the
					// smallest to the largest point with both included.
					QRect box;
					int p = 32 + 4 * static_cast<int>(nPolys);
					for (quint32 i = 0; i < nPoints; ++i, p += 8)
						box = box.united(QRect(QPoint(i32(b, p), i32(b, p + 4)), QSize(1, 1)));
					if (r.type == EMR_POLYPOLYGON)
						fills.push_back(Fill{QRect(box.topLeft(), box.bottomRight()), brush});
					else
						++strokes;
					break;
				}
				case EMR_STRETCHDIBITS: {
					Bitmap bm;
					bm.dest = QRect(i32(b, 24), i32(b, 28), i32(b, 72), i32(b, 76));
					quint32 offBmi = u32(b, 48), offBits = u32(b, 56);
					int w = i32(b, static_cast<int>(offBmi) + 4), h = i32(b, static_cast<int>(offBmi) + 8);
					EXPECT_EQ(u16(b, static_cast<int>(offBmi) + 14), 32);
					bm.image = QImage(w, h, QImage::Format_RGB32);
					for (int y = 0; y < h; ++y)
						for (int x = 0; x < w; ++x) {
							// Rows are stored from the bottom: in a bitmap of 4 rows, y = 0 is
							// read from stored row 3. Bytes come as blue, green, red, hence the
							// reversed offsets.
							int o = static_cast<int>(offBits) + ((h - 1 - y) * w + x) * 4;
							bm.image.setPixel(x, y, qRgb(static_cast<uchar>(b[o + 2]), static_cast<uchar>(b[o + 1]),
														 static_cast<uchar>(b[o])));
						}
					bitmaps.push_back(bm);
					break;
				}
				case EMR_EXTTEXTOUTW: {
					quint32 n = u32(b, 44), offString = u32(b, 48);
					QString s;
					for (quint32 i = 0; i < n; ++i)
						s += QChar(u16(b, static_cast<int>(offString + 2 * i)));
					texts.push_back(s);
					break;
				}
				default:
					break;
			}
		}
	}
};

// A COLORREF has red in the lowest byte, unlike QRgb.
const quint32 RED = 0x000000FF;

} // namespace

TEST(EmfPaintDevice, FileStructureAndRedSquare) {
	QTemporaryDir dir;
	const QString fname = dir.filePath(QStringLiteral("chart.emf"));
	{
		// The painter is declared after the device and so ends first; then the destructor of the
		// device writes the file that is read below.
		EmfPaintDevice dev(QSize(200, 100), fname);
		QPainter p(&dev);
		p.fillRect(QRect(0, 0, 200, 100), Qt::white);
		p.fillRect(QRect(40, 30, 20, 10), Qt::red);
		p.setPen(QPen(Qt::blue, 2));
		p.drawLine(0, 0, 199, 99);
		p.drawText(QPointF(10, 90), QStringLiteral("Wärme 20 °C"));
		p.drawEllipse(QRectF(120, 20, 40, 40));
	}
	QFile f(fname);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EmfWalker w;
	w.walk(f.readAll());
	EXPECT_EQ(w.bounds, QRect(0, 0, 200, 100));
	// 200 px at 96 dpi are 52.92 mm
	EXPECT_EQ(w.frame.right(), 5292 - 1);
	EXPECT_EQ(w.frame.bottom(), 2646 - 1);
	// the red square is filled with a red brush at its place
	bool found = false;
	for (const Fill & fill : w.fills)
		if (fill.color == RED) {
			// The polygon has its corners on the edges of the rectangle, not on the last pixels:
			// 40 + 20 = 60 and 30 + 10 = 40.
			EXPECT_EQ(fill.bounds, QRect(QPoint(40, 30), QPoint(60, 40)));
			found = true;
		}
	EXPECT_TRUE(found);
	EXPECT_GE(w.strokes, 2); // the line and the ellipse outline
	ASSERT_EQ(w.texts.size(), 1u);
	EXPECT_EQ(w.texts[0], QStringLiteral("Wärme 20 °C"));
}

TEST(EmfPaintDevice, ImagesAsBitmaps) {
	QImage img(8, 4, QImage::Format_RGB32);
	img.fill(Qt::white);
	for (int y = 0; y < 4; ++y)
		img.setPixel(2, y, qRgb(255, 0, 0));
	EmfPaintDevice dev(QSize(100, 100), QString());
	{
		QPainter p(&dev);
		// Drawn at twice its size. The record keeps the 8 x 4 source pixels and puts the scaling
		// into the destination, so the pixels below are checked in source coordinates.
		p.drawImage(QRect(10, 20, 16, 8), img);
	}
	EmfWalker w;
	w.walk(dev.data());
	ASSERT_EQ(w.bitmaps.size(), 1u);
	EXPECT_EQ(w.bitmaps[0].dest, QRect(10, 20, 16, 8));
	EXPECT_EQ(w.bitmaps[0].image.pixel(2, 1), qRgb(255, 0, 0));
	EXPECT_EQ(w.bitmaps[0].image.pixel(3, 1), qRgb(255, 255, 255));
	EXPECT_EQ(w.bitmaps[0].image.pixel(2, 3), qRgb(255, 0, 0)); // rows not flipped
}

TEST(EmfPaintDevice, ManyStateChangesKeepTheHandleTableSmall) {
	EmfPaintDevice dev(QSize(300, 300), QString());
	{
		QPainter p(&dev);
		// Every round changes clip, pen and brush. syncClip() deletes the old objects, and the new
		// ones go into slots 1 and 3 again, so nHandles stays at 4. Without reuse 50 pens and 50
		// brushes would need 100 handles.
		for (int i = 0; i < 50; ++i) {
			p.setClipRect(QRect(i, i, 200, 200));
			p.setPen(QColor(i * 5, 0, 0));
			p.setBrush(QColor(0, i * 5, 0));
			p.drawRect(i, i, 10, 10);
		}
	}
	EmfWalker w;
	w.walk(dev.data());
	EXPECT_EQ(w.fills.size(), 50u);
	EXPECT_LE(w.handles, 8u);
}

TEST(EmfPaintDevice, ClipboardHoldsEmfAndPng) {
	{
		EmfPaintDevice dev(QSize(64, 32));
		QPainter p(&dev);
		p.fillRect(QRect(8, 8, 16, 16), Qt::red);
	}
	// The clipboard owns this object; the test must not delete it.
	const QMimeData * mime = QGuiApplication::clipboard()->mimeData();
	ASSERT_NE(mime, nullptr);
	ASSERT_TRUE(mime->hasFormat(QStringLiteral("image/x-emf")));
	ASSERT_TRUE(mime->hasFormat(QStringLiteral("image/png")));
	EmfWalker w;
	w.walk(mime->data(QStringLiteral("image/x-emf")));
	EXPECT_EQ(w.bounds, QRect(0, 0, 64, 32));
	QImage png = QImage::fromData(mime->data(QStringLiteral("image/png")), "PNG");
	ASSERT_EQ(png.size(), QSize(64, 32));
	// The square covers the pixels 8 to 23, so (15, 15) lies inside. (40, 15) was not painted and
	// shows the white the raster copy starts with.
	EXPECT_EQ(QColor(png.pixel(15, 15)), QColor(Qt::red));
	EXPECT_EQ(QColor(png.pixel(40, 15)), QColor(Qt::white));
}

TEST(EmfPaintDevice, UnwritablePathIsAnError) {
	QTemporaryDir dir;
	// The directories in between do not exist, so the file cannot be created.
	const QString fname = dir.filePath(QStringLiteral("missing/dir/chart.emf"));
	VallornTest::CapturingMessageHandler handler;
	// The device lives outside the inner block, so finish() can be called and its result checked.
	// It is declared after the handler and is destroyed before it.
	EmfPaintDevice dev(QSize(10, 10), fname);
	{
		QPainter p(&dev);
		p.fillRect(QRect(0, 0, 5, 5), Qt::red);
	}
	EXPECT_FALSE(dev.finish());
	EXPECT_FALSE(dev.errorString().isEmpty());
	EXPECT_FALSE(QFileInfo::exists(fname));
	// Exactly one message: the failure must not be reported repeatedly.
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].id, "[EmfPaintDevice::finish]");
	EXPECT_NE(handler.entries[0].text.find("chart.emf"), std::string::npos);
}

TEST(EmfPaintDevice, ChartRenderedByQwt) {
	// a whole chart: clipped curves, scales, rotated axis title, legend-free
	QwtPlot plot;
	plot.setTitle(QStringLiteral("Temperature"));
	plot.setAxisTitle(QwtPlot::yLeft, QStringLiteral("θ [°C]"));
	plot.setAxisTitle(QwtPlot::xBottom, QStringLiteral("t [h]"));
	plot.setCanvasBackground(Qt::white);
	QwtPlotCurve * curve = new QwtPlotCurve(QStringLiteral("inside"));
	QVector<QPointF> pts;
	for (int i = 0; i <= 48; ++i)
		pts << QPointF(i, 20 + 5 * std::sin(i / 4.0));
	curve->setSamples(pts);
	curve->setPen(QPen(Qt::red, 2));
	// Attaching hands the curve over to the plot, which deletes it along with itself.
	curve->attach(&plot);
	plot.resize(400, 300);
	plot.replot();
	EmfPaintDevice dev(QSize(400, 300), QString());
	{
		QPainter painter(&dev);
		QwtPlotRenderer renderer;
		renderer.render(&plot, &painter, QRectF(0, 0, 400, 300));
	}
	EmfWalker w;
	w.walk(dev.data());
	EXPECT_EQ(w.bounds, QRect(0, 0, 400, 300));
	EXPECT_GE(w.strokes, 3); // curve, scales, ticks
	// a text may come in runs of one script each ("θ [°" and "C]")
	QString all;
	for (const QString & t : w.texts)
		all += t;
	EXPECT_TRUE(all.contains(QStringLiteral("Temperature")));
	EXPECT_TRUE(all.contains(QStringLiteral("θ [°C]")));
	// the rotated axis title has a font with an escapement of 90°
	bool rotated = false;
	// The escapement stands at byte 20, behind type, size, handle, height and width. It counts
	// tenths of degrees, so 90 degrees are 900.
	for (const Record & r : w.records)
		if (r.type == EMR_EXTCREATEFONTINDIRECTW)
			rotated = rotated || i32(r.bytes, 20) == 900;

	EXPECT_TRUE(rotated);
}

TEST(EmfPaintDevice, EmptySizeGivesAValidEmptyPicture) {
	// With no width and height the header bounds are 0, 0, -1, -1, which is an empty rectangle to
	// QRect. The walker still checks sizes, record count and handles.
	EmfPaintDevice dev(QSize(0, 0), QString());
	{
		QPainter p(&dev);
		p.fillRect(QRect(0, 0, 10, 10), Qt::red);
	}
	EmfWalker w;
	w.walk(dev.data());
	EXPECT_EQ(w.records.back().type, EMR_EOF);
}

/*	Sketch files: sizes and margins, valid file headers, safe replacement and clipboard. */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VlrSketchExport.h"

namespace {

using namespace VlrSketchExport;

/*! Fills the target black: the drawn area is then visible pixel by pixel. */
void black(QPainter * p, const QRectF & target) {
	p->fillRect(target, Qt::black);
}

// A file that cannot be opened fails the test but does not stop it: ASSERT_TRUE needs a void
// function, so the caller gets an empty array back and must check the size before it indexes into
// it.
QByteArray readAll(const QString & name) {
	QFile f(name);
	EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
	return f.readAll();
}

// The width of 800 includes the margins: 800 less 16 at each side leaves 768 for the content, and
// the 2:1 sketch makes that 384 high. The content thus covers the columns 16 to 783, and the
// probes sit just beside these edges.
TEST(SketchExportTest, png800PixelsWideWithSixteenPixelWhiteMargin) {
	QTemporaryDir dir;
	const QString name = dir.filePath("sketch.png");
	QString error;
	ASSERT_TRUE(write(F_PNG, name, QSizeF(2, 1), 800, "p.v6p", black, error)) << error.toStdString();
	QImage img(name);
	// An image that failed to load has width 0, so the test stops here before it asks for pixels
	// that do not exist.
	ASSERT_EQ(img.width(), 800);
	EXPECT_EQ(img.height(), 16 + 384 + 16);		// content 768 x 384
	EXPECT_EQ(QColor(img.pixel(15, 200)), QColor(Qt::white));
	EXPECT_EQ(QColor(img.pixel(17, 200)), QColor(Qt::black));
	EXPECT_EQ(QColor(img.pixel(782, 200)), QColor(Qt::black));
	EXPECT_EQ(QColor(img.pixel(784, 200)), QColor(Qt::white));
	EXPECT_EQ(QColor(img.pixel(400, 15)), QColor(Qt::white));
	EXPECT_EQ(QColor(img.pixel(400, 17)), QColor(Qt::black));
}

TEST(SketchExportTest, svgParsesPdfAndEmfHaveValidHeaders) {
	QTemporaryDir dir;
	QString error;
	ASSERT_TRUE(write(F_SVG, dir.filePath("s.svg"), QSizeF(2, 1), 400, "p.v6p", black, error));
	QSvgRenderer svg(dir.filePath("s.svg"));
	EXPECT_TRUE(svg.isValid());
	// Here the view box keeps the 2:1 of the sketch exactly, whereas the PNG height comes from the
	// content between its margins.
	EXPECT_EQ(svg.viewBox(), QRect(0, 0, 400, 200));

	ASSERT_TRUE(write(F_PDF, dir.filePath("s.pdf"), QSizeF(2, 1), 400, "p.v6p", black, error));
	const QByteArray pdf = readAll(dir.filePath("s.pdf"));
	EXPECT_TRUE(pdf.startsWith("%PDF-"));
	// Trimmed because a line end may follow the end marker.
	EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));

	ASSERT_TRUE(write(F_EMF, dir.filePath("s.emf"), QSizeF(2, 1), 400, "p.v6p", black, error)) << error.toStdString();
	const QByteArray emf = readAll(dir.filePath("s.emf"));
	// Guards the byte accesses below, which reach up to offset 43.
	ASSERT_GT(emf.size(), 88);
	EXPECT_EQ(static_cast<unsigned char>(emf[0]), 1u);				// EMR_HEADER
	EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));					// signature
}

TEST(SketchExportTest, emptySketchZeroDimensionAndPdfToClipboardAreRefused) {
	QTemporaryDir dir;
	QString error;
	EXPECT_FALSE(write(F_PNG, dir.filePath("a.png"), QSizeF(0, 1), 800, "", black, error));
	EXPECT_EQ(error, QString("The sketch is empty: there is nothing to export."));
	EXPECT_FALSE(write(F_SVG, dir.filePath("a.svg"), QSizeF(1, std::numeric_limits<double>::infinity()), 800, "",
					   black, error));
	EXPECT_FALSE(write(F_PNG, dir.filePath("a.png"), QSizeF(1, 1), 0, "", black, error));
	EXPECT_EQ(error, QString("Dimension must be a valid pixel size > 0."));
	// An empty file name stands for the clipboard, which takes PNG and SVG but not PDF.
	EXPECT_FALSE(write(F_PDF, QString(), QSizeF(1, 1), 100, "", black, error));
	EXPECT_EQ(error, QString("Cannot copy PDF to clipboard."));
	// A refused export must not leave an empty or partial file behind either.
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(SketchExportTest, unwritableFileIsReportedAndAnOldFileStaysByteIdentical) {
	QTemporaryDir dir;
	{
		// The block closes the file at its end, so that "old" is on disk before the exports run.
		QFile f(dir.filePath("plain"));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("old");
	}
	QString error;
	for (Format f : {F_PDF, F_SVG, F_EMF, F_PNG}) {
		// "plain" is a file, so no path below it can be created. This fails whatever rights the
		// user running the test has, which a read-only directory would not ensure.
		const QString target = dir.filePath("plain/sketch") + extension(f);
		EXPECT_FALSE(write(f, target, QSizeF(1, 1), 100, "", black, error)) << extension(f).toStdString();
		// The message names the target with its extension, so one left over from the previous
		// format would not pass.
		EXPECT_EQ(error, QString("Cannot write the file '%1'.").arg(QDir::toNativeSeparators(target)));
	}
	EXPECT_EQ(readAll(dir.filePath("plain")), QByteArray("old"));
	// a directory in place of the file
	ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));
	EXPECT_FALSE(write(F_PNG, dir.filePath("taken.png"), QSizeF(1, 1), 100, "", black, error));
}

TEST(SketchExportTest, lastExtensionOfTheFileNameOnly) {
	EXPECT_EQ(withoutExtension("/tmp/x/a.b.c"), QString("/tmp/x/a.b"));
	// A dot in a directory name is no extension, and neither is the leading dot of a hidden file
	// below.
	EXPECT_EQ(withoutExtension("/tmp/my.dir/sketch"), QString("/tmp/my.dir/sketch"));
	EXPECT_EQ(withoutExtension("/tmp/my.dir/sketch.png"), QString("/tmp/my.dir/sketch"));
	EXPECT_EQ(withoutExtension("/tmp/my.dir/.hidden"), QString("/tmp/my.dir/.hidden"));
	EXPECT_EQ(extension(F_SVG), QString(".svg"));
}

TEST(SketchExportTest, clipboardGetsPixmapAndSvgText) {
	QString error;
	ASSERT_TRUE(write(F_PNG, QString(), QSizeF(1, 1), 300, "", black, error));
	EXPECT_EQ(QApplication::clipboard()->pixmap().width(), 300);
	ASSERT_TRUE(write(F_SVG, QString(), QSizeF(1, 1), 300, "", black, error));
	// Fetched only after the SVG export, since the clipboard owns the object and may drop it when
	// its contents change.
	const QMimeData * mime = QApplication::clipboard()->mimeData();
	ASSERT_NE(mime, nullptr);
	EXPECT_TRUE(mime->data("image/svg+xml").contains("<svg"));
}

} // namespace

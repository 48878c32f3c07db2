/*	The libraries the GUI libraries build on are found and work headless: Qwt draws a plot,
	QuaZip packs a directory into a zip archive and extracts it unchanged.
*/
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <JlCompress.h>

#include <VallornGuiTestSupport.h>

namespace {

// The curve goes through a PNG file and back, so drawing, writing and decoding must all succeed
// before the pixel search can find red.
TEST(Toolchain, QwtDrawsAPlot) {
	QwtPlot plot;
	plot.setTitle(QStringLiteral("Temperature"));
	QwtPlotCurve * curve = new QwtPlotCurve(QStringLiteral("T"));
	curve->setSamples(QVector<double>({ 0, 1, 2, 3 }), QVector<double>({ 20, 18, 15, 5 }));
	curve->setPen(Qt::red, 2);
	// Attaching hands the curve to the plot, which deletes its attached items when it is
	// destroyed, so the bare new needs no matching delete.
	curve->attach(&plot);
	plot.resize(300, 200);
	plot.replot();
	QTemporaryDir dir;
	const QString file = dir.filePath(QStringLiteral("plot.png"));
	ASSERT_TRUE(VallornGuiTest::renderToPng(&plot, file));
	QImage image(file);
	bool red = false;
	// One pixel of exactly the pen colour is enough, and the search stops there. An image that
	// failed to load has height 0, so red stays false and the test fails.
	for (int y = 0; y < image.height() && !red; ++y)
		for (int x = 0; x < image.width() && !red; ++x)
			red = image.pixelColor(x, y) == QColor(Qt::red);
	EXPECT_TRUE(red);
}

TEST(Toolchain, QuaZipPacksAndExtractsADirectory) {
	QTemporaryDir dir;
	QDir(dir.path()).mkpath(QStringLiteral("project/materials"));
	QFile f(dir.filePath(QStringLiteral("project/materials/Brick.m6")));
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("V6MA brick\n");
	// Closing flushes the buffered bytes to disk; compressDir reads the file by its path.
	f.close();
	const QString zip = dir.filePath(QStringLiteral("package.v6pp"));
	ASSERT_TRUE(JlCompress::compressDir(zip, dir.filePath(QStringLiteral("project"))));
	const QStringList extracted = JlCompress::extractDir(zip, dir.filePath(QStringLiteral("out")));
	// Archive paths are relative to the packed folder, so project/materials/Brick.m6 comes out as
	// out/materials/Brick.m6, without "project".
	EXPECT_TRUE(extracted.contains(QDir(dir.filePath(QStringLiteral("out"))).absoluteFilePath(QStringLiteral("materials/Brick.m6"))))
		<< extracted.join(QLatin1Char(' ')).toStdString();
	QFile back(dir.filePath(QStringLiteral("out/materials/Brick.m6")));
	ASSERT_TRUE(back.open(QIODevice::ReadOnly));
	EXPECT_EQ(back.readAll(), QByteArray("V6MA brick\n"));
}

} // namespace

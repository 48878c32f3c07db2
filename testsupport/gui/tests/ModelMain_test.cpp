/*	The harness's main for model tests: a QGuiApplication (no widgets), offscreen, English. */
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>

TEST(GuiModelMain, AGuiApplicationWithoutWidgets) {
	ASSERT_NE(qobject_cast<QGuiApplication *>(QCoreApplication::instance()), nullptr);
	EXPECT_EQ(QCoreApplication::instance()->metaObject()->className(), std::string("QGuiApplication"));
	EXPECT_EQ(QLocale().language(), QLocale::English);
	// painting works without a screen of widgets
	QImage image(20, 20, QImage::Format_ARGB32);
	image.fill(Qt::white);
	QPainter p(&image);
	p.fillRect(QRect(0, 0, 10, 10), Qt::blue);
	p.end();
	EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
}

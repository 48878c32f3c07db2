/*	The Qt-version layer and the platform set-up: wildcards without path rules, colours
	from text, UTF-8 streams, the light palette, fonts and the C library's number format.
*/
#include <clocale>
#include <cstdio>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QTextCodec>

#include <Wendle_Platform.h>
#include <Wendle_QtCompat.h>

namespace {

TEST(QtCompat, WildcardsMatchWholeTextsWithoutPathRules) {
	struct Case { const char * pattern; const char * text; bool match; };
	// Each row goes through the default, case-sensitive conversion. "?" takes exactly one
	// character, so in "wall12.m6" the "2" stands where ".m6" has to begin and the match fails;
	// "[!ab]*" fails on "brick" because its first letter is in the excluded set.
	const Case cases[] = {
		{ "*.v6p",		"wall.v6p",			true },
		{ "*.v6p",		"dir/wall.v6p",		true },		// "*" crosses "/"
		{ "*.v6p",		"wall.v6p.bak",		false },	// whole text
		{ "wall?.m6",	"wall1.m6",			true },
		{ "wall?.m6",	"wall12.m6",		false },
		{ "[ab]*",		"brick",			true },
		{ "[!ab]*",		"brick",			false },
		{ "[a-c]x",		"bx",				true },
		{ "a+b(c)",		"a+b(c)",			true },		// other characters stand for themselves
		{ "[x",			"[x",				true },		// unclosed set: a plain bracket
		{ "",			"",					true },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Wendle::wildcardToRegularExpression(QString::fromLatin1(c.pattern)).match(QString::fromLatin1(c.text)).hasMatch(),
				  c.match) << c.pattern << " ~ " << c.text;
	// Passing false as the second argument makes the match ignore case; without it "*.V6P" does
	// not accept "a.v6p".
	EXPECT_TRUE(Wendle::wildcardToRegularExpression(QStringLiteral("*.V6P"), false).match(QStringLiteral("a.v6p")).hasMatch());
	EXPECT_FALSE(Wendle::wildcardToRegularExpression(QStringLiteral("*.V6P")).match(QStringLiteral("a.v6p")).hasMatch());
}

TEST(QtCompat, ColoursFromText) {
	EXPECT_EQ(Wendle::colorFromString(QStringLiteral("#ff0000")), QColor(255, 0, 0));
	// With eight digits the alpha comes first: 0x80 is 128, which the QColor constructor takes as
	// its last argument.
	EXPECT_EQ(Wendle::colorFromString(QStringLiteral("#80ff0000")), QColor(255, 0, 0, 128));
	EXPECT_EQ(Wendle::colorFromString(QStringLiteral("steelblue")), QColor(70, 130, 180));
	// An unknown name and a null string both give an invalid colour, so callers can tell them from
	// black.
	EXPECT_FALSE(Wendle::colorFromString(QStringLiteral("no colour")).isValid());
	EXPECT_FALSE(Wendle::colorFromString(QString()).isValid());
}

TEST(QtCompat, StreamsWriteUtf8) {
	QByteArray bytes;
	QBuffer buf(&bytes);
	buf.open(QIODevice::WriteOnly);
	QTextStream out(&buf);
	Wendle::setUtf8(out);
	out << QString::fromUtf8("Wärme µg/m³");
	// QTextStream buffers its output; without the flush the byte array could still be empty at the
	// comparison.
	out.flush();
	EXPECT_EQ(bytes, QByteArray("W\xc3\xa4rme \xc2\xb5g/m\xc2\xb3"));
}

TEST(QtCompat, LightColourScheme) {
	// The palette belongs to the whole application, so it is put back at the end for the tests
	// that run later in this process.
	QPalette before = QApplication::palette();
	Wendle::setLightColorScheme(*qApp);
	const QPalette p = QApplication::palette();
	EXPECT_GT(p.color(QPalette::Window).lightness(), 200);
	EXPECT_GT(p.color(QPalette::Base).lightness(), 240);
	EXPECT_LT(p.color(QPalette::Text).lightness(), 50);
	QApplication::setPalette(before);
}

TEST(Platform, FontsNumbersAndFileNames) {
	// done by the test main like by every program's main
	EXPECT_EQ(QFont::substitute(QStringLiteral("Consolas")).compare(QStringLiteral("DejaVu Sans Mono"), Qt::CaseInsensitive), 0) << QFont::substitute(QStringLiteral("Consolas")).toStdString();
	// QFont::substitute returns the family's own name when no substitute is registered, so a
	// missing entry fails here and the name is printed.
	EXPECT_EQ(QFont::substitute(QStringLiteral("Courier New")).compare(QStringLiteral("DejaVu Sans Mono"), Qt::CaseInsensitive), 0) << QFont::substitute(QStringLiteral("Courier New")).toStdString();
	EXPECT_EQ(QFont::substitute(QStringLiteral("Helvetica")).compare(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive), 0) << QFont::substitute(QStringLiteral("Helvetica")).toStdString();
	EXPECT_EQ(QFont::substitute(QStringLiteral("Roboto")).compare(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive), 0) << QFont::substitute(QStringLiteral("Roboto")).toStdString();
	// the C library writes a decimal point, whatever QApplication made of LC_NUMERIC
	std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
	// Has to come after the setlocale call: with a decimal comma in force, snprintf would write
	// "1,25".
	Wendle::setupPlatform();
	char text[32];
	std::snprintf(text, sizeof(text), "%.2f", 1.25);
	EXPECT_STREQ(text, "1.25");
	EXPECT_EQ(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
	// File names are encoded as UTF-8 too: "ä" becomes the two bytes C3 A4.
	EXPECT_EQ(QFile::encodeName(QString::fromUtf8("Wärme.v6p")), QByteArray("W\xc3\xa4rme.v6p"));
}

} // namespace

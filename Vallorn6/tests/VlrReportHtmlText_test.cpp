/*	Station texts and file comments in report frames: markup in a climate file prints as text,
	and the comment keeps its lines.
*/
#include <QTextDocument>

#include <gtest/gtest.h>

#include "VlrReportHtmlText.h"

namespace {

TEST(ReportHtmlTextTest, markupPrintsAsItStandsAndLinesStayLines) {
	struct Case { const char * text; const char * html; };
	const Case cases[] = {
		{ "Potsdam", "Potsdam" },
		{ "", "" },
		{ "<b>Stuttgart</b> & \"Co\"", "&lt;b&gt;Stuttgart&lt;/b&gt; &amp; &quot;Co&quot;" },
		{ "line 1\nline 2\r\nline 3\rline 4", "line 1<br/>line 2<br/>line 3<br/>line 4" },
		{ "<img src=x>\n&nbsp;", "&lt;img src=x&gt;<br/>&amp;nbsp;" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(htmlEscapedText(QString::fromUtf8(c.text)), QString::fromUtf8(c.html));
	}
}

TEST(ReportHtmlTextTest, aTextFrameShowsTheCommentWithItsLines) {
	const QString comment = QString::fromUtf8("Test reference year <TRY 2017>\nSource: DWD & BBSR\n\nÄnderung 3");
	QTextDocument doc;
	doc.setHtml(htmlEscapedText(comment));
	QString shown = doc.toPlainText();
	// line breaks in HTML become line separators in the document
	shown.replace(QChar(0x2028), QLatin1Char('\n'));
	EXPECT_EQ(shown, comment);
	EXPECT_EQ(doc.toHtml().count("<img"), 0);
}

} // namespace

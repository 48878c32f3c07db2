/*	The check of the report tests that the numbers of a report's tables keep to one line with
	their unit and that the tables keep to the page, at the preview's and the printer's
	resolutions and with table fonts from 9 to 14 pt.
*/
#ifndef VlrReportNumberCellsH
#define VlrReportNumberCellsH

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <Wendle_Report.h>
#include <Wendle_ReportPreview.h>

#include "VlrLocaleGuard.h"
#include "VlrReportFrameItemKeptTogether.h"
#include "VlrReportFrameItemSideBySide.h"

namespace VlrReportNumbers {

/*! The plain text of a report item, from its semantic blocks. */
inline QString itemText(const Wendle::ReportFrameItemBase & item) {
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	QStringList texts;
	for (const Wendle::SemanticBlock & b : blocks)
		texts << b.description;
	return texts.join("\n").trimmed();
}

/*! The application font (the tables' font) at a point size while it lives. */
class ApplicationFontSize {
public:
	explicit ApplicationFontSize(double points) : m_before(QApplication::font()) {
		QFont f = m_before;
		f.setPointSizeF(points);
		QApplication::setFont(f);
	}
	~ApplicationFontSize() { QApplication::setFont(m_before); }
	ApplicationFontSize(const ApplicationFontSize &) = delete;
	ApplicationFontSize & operator=(const ApplicationFontSize &) = delete;
private:
	QFont m_before;
};

/*! The laid-out document of a text or table item (null for a picture). */
struct ItemDocument : Wendle::ReportFrameItemDocumentBase {
	static const QTextDocument * of(const Wendle::ReportFrameItemBase * item) {
		const auto * d = dynamic_cast<const Wendle::ReportFrameItemDocumentBase *>(item);
		return d == nullptr ? nullptr : (d->*(&ItemDocument::m_document)).get();
	}
};

/*! True for a number, alone or with its unit ("1600,0", "-12.5 C", "0,13 m2K/W", "20 %", "7,32e-08 s/m"),
	and for a unit alone ("m2K/W", "[kg/m3]").
*/
inline bool isNumberCell(const QString & text) {
	static const QRegularExpression number(
		QStringLiteral("^[-+\\x{2212}]?\\d+([.,]\\d+)?([eE][-+]?\\d+)? ?[^\\s\\d][^\\s]*$|^[-+\\x{2212}]?\\d+([.,]\\d+)?([eE][-+]?\\d+)?$"));
	static const QRegularExpression unit(QStringLiteral("^\\[?[^\\s\\d\\[]+[^\\s]*[/\\d%\\x{00b0}][^\\s]*\\]?$"));
	const QString t = text.trimmed();
	return number.match(t).hasMatch() || unit.match(t).hasMatch();
}

/*! The text and table items of an item, inside the items that keep two together or side by side. */
inline std::vector<const Wendle::ReportFrameItemBase *> documentItems(const Wendle::ReportFrameItemBase * item) {
	if (const auto * k = dynamic_cast<const VlrReportFrameItemKeptTogether *>(item)) {
		std::vector<const Wendle::ReportFrameItemBase *> items = documentItems(k->first());
		for (const Wendle::ReportFrameItemBase * i : documentItems(k->second()))
			items.push_back(i);
		return items;
	}
	if (const auto * s = dynamic_cast<const VlrReportFrameItemSideBySide *>(item)) {
		std::vector<const Wendle::ReportFrameItemBase *> items = documentItems(s->left());
		for (const Wendle::ReportFrameItemBase * i : documentItems(s->right()))
			items.push_back(i);
		return items;
	}
	if (ItemDocument::of(item) != nullptr)
		return {item};
	return {};
}

/*! The number cells of the document's tables laid out on more than the lines ("text: lines"). */
inline QStringList brokenNumberCells(const QTextDocument & doc, int maxLines = 1) {
	QStringList broken;
	std::vector<QTextFrame *> frames = {doc.rootFrame()};
	while (!frames.empty()) {
		QTextFrame * f = frames.back();
		frames.pop_back();
		for (QTextFrame * child : f->childFrames())
			frames.push_back(child);
		const QTextTable * t = qobject_cast<QTextTable *>(f);
		if (t == nullptr)
			continue;
		for (int r = 0; r < t->rows(); ++r)
			for (int c = 0; c < t->columns(); ++c) {
				const QTextTableCell cell = t->cellAt(r, c);
				if (cell.row() != r || cell.column() != c)
					continue; // merged
				QString text;
				int lines = 0;
				for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b.position() <= cell.lastPosition();
					 b = b.next()) {
					text += b.text();
					lines += b.layout()->lineCount();
				}
				if (lines > maxLines && isNumberCell(text))
					broken << QString("%1: %2 lines").arg(text).arg(lines);
			}
	}
	return broken;
}

/*! An image of the size in pixels at the resolution, to lay a report out on. */
inline QImage imageAtDpi(int width, int height, int dpi) {
	QImage image(width, height, QImage::Format_ARGB32);
	image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
	image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
	return image;
}

/*! The text area of an A4 page with 20 mm margins (170 x 257 mm), as the preview and the
	printer lay it out, at the resolution.
*/
inline QImage a4TextArea(int dpi) {
	return imageAtDpi(int(std::lround(170 / 25.4 * dpi)), int(std::lround(257 / 25.4 * dpi)), dpi);
}

/*! What is checked of one laid-out text or table item: the resolution and the table font's
	size it was laid out at, the item, the width of the text area, and the item's document.
*/
using LaidOutCheck = std::function<void(int dpi, double points, const Wendle::ReportFrameItemBase & item, int areaWidth,
										const QTextDocument & doc)>;

/*! Lays the report out on the A4 text area at the preview's resolution and at 1200 dpi, with
	table fonts from 9 to 14 pt; hands every text and table item (inside the items that keep
	two together or side by side) to check, once per layout.
*/
inline void forEachLaidOutDocument(Wendle::Report & report, const LaidOutCheck & check) {
	for (int dpi : {Wendle::ReportPreview::PREVIEW_DPI, 1200})
		for (double points : {9.0, 10.0, 11.0, 12.0, 13.0, 14.0}) {
			const ApplicationFontSize font(points);
			QImage area = a4TextArea(dpi);
			const auto pages = report.layoutPages(&area, area.width(), area.height());
			std::set<const Wendle::ReportFrameItemBase *> seen;
			for (const auto & page : pages)
				for (const Wendle::ReportPagePiece & piece : page) {
					if (!seen.insert(piece.item).second)
						continue;
					for (const Wendle::ReportFrameItemBase * item : documentItems(piece.item))
						check(dpi, points, *item, area.width(), *ItemDocument::of(item));
				}
		}
}

/*! Lays the report out as forEachLaidOutDocument() does, with a decimal comma (which a line
	may break after), and expects every number cell on one line and every text and table
	inside its width.
*/
inline void expectNumbersOnOneLine(Wendle::Report & report) {
	// a decimal comma, which a line may break after
	const VlrLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
	int numbers = 0;
	forEachLaidOutDocument(report, [&numbers](int dpi, double points, const Wendle::ReportFrameItemBase & item, int areaWidth,
											  const QTextDocument & doc) {
		const std::string what = std::to_string(dpi) + " dpi, " + std::to_string(points) + " pt: " +
								 itemText(item).left(60).toStdString();
		EXPECT_EQ(brokenNumberCells(doc).join("; ").toStdString(), "") << what;
		// inside its share of the page (half of it beside another item)
		EXPECT_LE(doc.size().width(), item.width() + 1) << what;
		EXPECT_LE(item.width(), areaWidth + 1) << what;
		if (dpi == 1200 && points == 14.0)
			numbers += brokenNumberCells(doc, 0).size();
	});
	EXPECT_GT(numbers, 0) << "frames with numbers printed";
}

} // namespace VlrReportNumbers

#endif // VlrReportNumberCellsH

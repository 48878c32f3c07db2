/*	Report: frames, settings, pagination and printing. */
#include "Wendle_Report.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QTextDocument>

#include "Wendle_ReportFrame.h"

namespace Wendle {

/*! Size of the page header's text relative to the body text. */
static const double PAGE_HEADER_FONT_FACTOR = 0.8;

void ReportSettingsBase::readSettings(QSettings & settings) {
	settings.beginGroup(QStringLiteral("Report"));
	const QStringList ids = settings.value(QStringLiteral("Frames")).toStringList();
	if (settings.contains(QStringLiteral("Frames"))) {
		m_frames.clear();
		for (const QString & id : ids)
			m_frames.insert(id.toInt());
	}
	m_outerFrameWidth = settings.value(QStringLiteral("OuterFrameWidth"), m_outerFrameWidth).toDouble();
	m_innerFrameWidth = settings.value(QStringLiteral("InnerFrameWidth"), m_innerFrameWidth).toDouble();
	settings.endGroup();
}

void ReportSettingsBase::writeSettings(QSettings & settings) const {
	settings.beginGroup(QStringLiteral("Report"));
	QStringList ids;
	for (int id : m_frames)
		ids << QString::number(id);
	settings.setValue(QStringLiteral("Frames"), ids);
	settings.setValue(QStringLiteral("OuterFrameWidth"), m_outerFrameWidth);
	settings.setValue(QStringLiteral("InnerFrameWidth"), m_innerFrameWidth);
	settings.endGroup();
}

void ReportSettingsBase::setFrameId(int id, bool on) {
	if (on)
		m_frames.insert(id);
	else
		m_frames.erase(id);
}


Report::Report(ReportSettingsBase * settings, int baseFontSize, QObject * parent) :
	QObject(parent), m_ownedSettings(settings), m_settings(settings), m_textDocument(new QTextDocument(this))
{
	m_font.setPointSize(baseFontSize);
}

Report::Report(ReportSettingsBase & settings, int baseFontSize, QObject * parent) :
	QObject(parent), m_settings(&settings), m_textDocument(new QTextDocument(this))
{
	m_font.setPointSize(baseFontSize);
}

Report::~Report() = default;

void Report::registerFrame(ReportFrameBase * frame, int id) {
	m_frames.emplace_back(id, std::unique_ptr<ReportFrameBase>(frame));
}

void Report::cleanFrameList() {
	m_frames.clear();
}

std::vector<int> Report::frameIds() const {
	std::vector<int> ids;
	for (const auto & f : m_frames)
		ids.push_back(f.first);
	return ids;
}

void Report::updateFrames(QPaintDevice * paintDevice, double width) {
	m_layoutDevice = paintDevice;
	m_deviceDpi = paintDevice->logicalDpiY();
	m_scale = m_deviceDpi / 72.0;
	m_size = QSize(qRound(width), paintDevice->height());
	m_textDocument->setDefaultFont(m_font);
	for (auto & f : m_frames) {
		f.second->clearItems();
		f.second->update(paintDevice, width);
	}
}

namespace {

/*! Share of a page that an item cut anywhere shows below a heading kept with it. */
const double CUT_ANYWHERE_START_SHARE = 0.25;

/*! Height of the least first piece of an item: a table's rows down to the first row below
	its repeated header rows, a text's first line, an item that does not split whole.
*/
double leastFirstPiece(const ReportFrameItemBase * item, double pageHeight) {
	const double h = item->currentRect().height();
	if (!item->isSplittable())
		return h;
	const QList<double> breaks = item->breakPositions();
	if (breaks.isEmpty())
		return std::min(h, pageHeight * CUT_ANYWHERE_START_SHARE);
	const double header = item->repeatedHeaderHeight();
	double least = h;
	for (double b : breaks)
		if (b > header && b < least)
			least = b;
	return least;
}

/*! Height from the top of the heading at index i down to the least first piece of what
	it heads: the heading, the headings right below it, the spaces between them, and the
	start of the first item that is no heading.
*/
double headingGroupHeight(const std::vector<ReportFrameItemBase *> & items, std::size_t i, double pageHeight) {
	double need = items[i]->currentRect().height();
	for (std::size_t j = i; j + 1 < items.size(); ++j) {
		const ReportFrameItemBase * next = items[j + 1];
		need += items[j]->spaceAfter() + next->spaceBefore();
		if (!next->keepsWithNext())
			return need + leastFirstPiece(next, pageHeight);
		need += next->currentRect().height();
	}
	return need;
}

/*! Lines (rows) of an item below a position inside it: one more than its breaks between
	the position and the item's end.
*/
int linesBelow(const ReportFrameItemBase * item, double position) {
	const double h = item->currentRect().height();
	int lines = 1;
	for (double b : item->breakPositions())
		if (b > position + 1e-9 && b < h - 1e-9)
			++lines;
	return lines;
}

/*! True when the item is one line (or row) of text: it has breaks, and none inside it. */
bool singleLine(const ReportFrameItemBase * item) {
	return !item->breakPositions().isEmpty() && linesBelow(item, 0) == 1;
}

/*! Places the items on pages; the item at keepIndex (none when out of range) keeps with
	the next item as a heading does.
*/
std::vector<std::vector<ReportPagePiece>> layOut(const std::vector<ReportFrameItemBase *> & items, double pageHeight,
												std::size_t keepIndex)
{
	auto keeps = [&](std::size_t i) { return items[i]->keepsWithNext() || i == keepIndex; };
	std::vector<std::vector<ReportPagePiece>> pages(1);
	double y = 0;
	auto newPage = [&]() {
		pages.emplace_back();
		y = 0;
	};
	// the item follows its heading on the page: it starts there, cut at the page's end when
	// it does not fit (the heading moved down only when the start of the item did not fit)
	bool belowHeading = false;
	for (std::size_t i = 0; i < items.size(); ++i) {
		ReportFrameItemBase * item = items[i];
		const double h = item->currentRect().height();
		if (y > 0)
			y += item->spaceBefore();
		const bool startsHere = belowHeading;
		// a heading goes to the next page with the start of what it heads
		if (keeps(i) && !startsHere && y > 0 && y + headingGroupHeight(items, i, pageHeight) > pageHeight)
			newPage();
		if (y + h > pageHeight && y > 0 && !item->isSplittable() && !startsHere)
			newPage(); // moves whole
		const bool mayMove = !startsHere;
		double top = 0; // part of the item placed so far
		while (top < h) {
			// a continued piece repeats the header (unless it would fill the page)
			double header = top > 0 ? item->repeatedHeaderHeight() : 0;
			if (header >= pageHeight / 2)
				header = 0;
			double room = pageHeight - y - header;
			double rest = h - top;
			if (rest <= room) {
				pages.back().push_back(ReportPagePiece{item, y, top, rest, header});
				y += header + rest;
				break;
			}
			double cut = top + room; // an item that may not split, or splits anywhere
			const bool moveOn = y > 0 && (top > 0 || mayMove);
			const QList<double> breaks = item->breakPositions();
			if (item->isSplittable() && !breaks.isEmpty()) {
				// the last break on this page; the first piece holds a row below the header rows
				const double least = top > 0 ? 0 : leastFirstPiece(item, pageHeight);
				double best = -1, anyBest = -1;
				for (double b : breaks)
					if (b > top && b <= top + room) {
						anyBest = std::max(anyBest, b);
						if (b >= least)
							best = std::max(best, b);
					}
				// no widow: the piece that ends the item holds two of its lines, when this page
				// keeps a line of it all the same
				if (best > 0 && linesBelow(item, best) == 1) {
					double earlier = -1;
					for (double b : breaks)
						if (b > top && b < best && b >= least)
							earlier = std::max(earlier, b);
					if (earlier > 0)
						best = earlier;
				}
				if (best > 0)
					cut = best;
				else if (moveOn) {
					newPage(); // none: the item goes on on a new page
					continue;
				}
				else if (anyBest > 0)
					cut = anyBest;
			}
			else if (!item->isSplittable() && moveOn) {
				newPage();
				continue;
			}
			pages.back().push_back(ReportPagePiece{item, y, top, cut - top, header});
			top = cut;
			newPage();
		}
		y += item->spaceAfter();
		belowHeading = keeps(i) && y < pageHeight && !pages.back().empty() &&
					   pages.back().back().item == item;
		if (y >= pageHeight)
			newPage();
	}
	if (pages.size() > 1 && pages.back().empty())
		pages.pop_back();
	return pages;
}

} // namespace

std::vector<std::vector<ReportPagePiece>> Report::paginate(double pageHeight) const {
	std::vector<ReportFrameItemBase *> items;
	for (const auto & f : m_frames)
		if (m_settings->hasFrameId(f.first))
			for (ReportFrameItemBase * item : f.second->allItems())
				items.push_back(item);
	std::vector<std::vector<ReportPagePiece>> pages = layOut(items, pageHeight, items.size());
	// a last page of one line alone: the item before it goes along, when that keeps the pages
	// as many and the line whole
	const std::vector<ReportPagePiece> & last = pages.back();
	const std::size_t n = items.size();
	if (pages.size() > 1 && n >= 2 && last.size() == 1 && last[0].item == items[n - 1] && last[0].sliceTop == 0 &&
		singleLine(items[n - 1]) && !items[n - 2]->keepsWithNext())
	{
		std::vector<std::vector<ReportPagePiece>> kept = layOut(items, pageHeight, n - 2);
		const std::vector<ReportPagePiece> & end = kept.back();
		const bool whole = end.size() > 1 && end.back().item == items[n - 1] && end.back().sliceTop == 0 &&
						   end.back().sliceHeight >= items[n - 1]->currentRect().height() - 1e-9;
		if (whole && kept.size() <= pages.size())
			return kept;
	}
	return pages;
}

void Report::drawPage(QPainter * painter, const std::vector<ReportPagePiece> & page, double pageWidth) const {
	for (const ReportPagePiece & piece : page) {
		const QPointF origin = piece.item->currentRect().topLeft();
		if (piece.headerHeight > 0) {
			painter->save();
			painter->setClipRect(QRectF(0, piece.y, pageWidth, piece.headerHeight));
			piece.item->drawItem(painter, QPointF(0, piece.y) - origin);
			painter->restore();
		}
		const double top = piece.y + piece.headerHeight;
		painter->save();
		painter->setClipRect(QRectF(0, top, pageWidth, piece.sliceHeight));
		piece.item->drawItem(painter, QPointF(0, top - piece.sliceTop) - origin);
		painter->restore();
	}
}

double Report::pageHeaderHeight() const {
	if (m_pageHeader.isEmpty())
		return 0;
	QFont f = m_font;
	f.setPointSizeF(f.pointSizeF() * PAGE_HEADER_FONT_FACTOR);
	QFontMetricsF fm(f, m_layoutDevice);
	return fm.height() * 2;
}

void Report::drawPageHeader(QPainter * painter, double pageWidth) const {
	if (m_pageHeader.isEmpty())
		return;
	const double h = pageHeaderHeight();
	painter->save();
	QFont f = m_font;
	f.setPointSizeF(f.pointSizeF() * PAGE_HEADER_FONT_FACTOR);
	painter->setFont(f);
	painter->setPen(Qt::darkGray);
	painter->drawText(QRectF(0, 0, pageWidth, h / 2), Qt::AlignLeft | Qt::AlignVCenter, m_pageHeader);
	painter->setPen(QPen(Qt::darkGray, 0));
	painter->drawLine(QPointF(0, h * 0.6), QPointF(pageWidth, h * 0.6));
	painter->restore();
}

std::vector<std::vector<ReportPagePiece>> Report::layoutPages(QPaintDevice * paintDevice, double width, double height) {
	m_layoutDevice = paintDevice;
	updateFrames(paintDevice, width);
	return paginate(height - pageHeaderHeight());
}

void Report::drawFullPage(QPainter * painter, const std::vector<ReportPagePiece> & page, double pageWidth) const {
	drawPageHeader(painter, pageWidth);
	painter->save();
	painter->translate(0, pageHeaderHeight());
	drawPage(painter, page, pageWidth);
	painter->restore();
}

int Report::printTo(QPagedPaintDevice * device, const QFont & font, Notification * notification) {
	m_font = font;
	QPainter painter;
	if (!painter.begin(device))
		return 0;
	std::vector<std::vector<ReportPagePiece>> pages = layoutPages(device, device->width(), device->height());
	int printed = 0;
	for (std::size_t i = 0; i < pages.size(); ++i) {
		if (i > 0)
			device->newPage();
		drawFullPage(&painter, pages[i], device->width());
		++printed;
		if (notification != nullptr) {
			notification->notify(printed, static_cast<int>(pages.size()));
			if (notification->aborted())
				break;
		}
	}
	painter.end();
	return printed;
}

int Report::print(QPrinter * printer, const QFont & font, Notification * notification) {
	return printTo(printer, font, notification);
}

} // namespace Wendle

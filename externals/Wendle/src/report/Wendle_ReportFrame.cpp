/*	Items and frames of the reports: rectangles, PNG rendering, semantic blocks. */
#include "Wendle_ReportFrame.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace Wendle {

// Gives report items their device, width and rectangle, draws them, and turns them into PNG
// pictures or text blocks. A frame owns its items and hands each task on to its sub-frames, its
// own items coming first. Rectangles must be current before drawing or rendering, because offsets,
// heights and the picture size are taken from them.
ReportFrameItemBase::ReportFrameItemBase(QPaintDevice * paintDevice, double width, double spaceBefore,
										 double spaceAfter, bool splittable) :
	m_paintDevice(paintDevice), m_width(width), m_spaceBefore(spaceBefore), m_spaceAfter(spaceAfter),
	m_splittable(splittable)
{
}

ReportFrameItemBase::~ReportFrameItemBase() = default;

// Only stores the values; the rectangle stays as it was until setCurrentRect() runs, which is why
// update() calls the two in this order.
void ReportFrameItemBase::setDevice(QPaintDevice * paintDevice, double width) {
	m_paintDevice = paintDevice;
	m_width = width;
}

QString ReportFrameItemBase::posText() const {
	return QStringLiteral("item %1 x %2 at (%3, %4)").arg(m_currentRect.width()).arg(m_currentRect.height())
		.arg(m_currentRect.left()).arg(m_currentRect.top());
}

void ReportFrameItemBase::appendSemanticBlocks(QList<SemanticBlock> & blocks) const {
	SemanticBlock b;
	b.kind = SemanticBlock::Image;
	b.typeName = QStringLiteral("ReportFrameItemBase");
	// rendering draws through the item, which is not const
	const_cast<ReportFrameItemBase *>(this)->renderItemToPng(b.imageBytes);
	// The block is added even when rendering fails, for instance with empty image bytes for an
	// empty rectangle.
	blocks.push_back(b);
}

bool ReportFrameItemBase::renderItemToPng(QByteArray & png) {
	png.clear();
	const QSize size = m_currentRect.size().toSize();
	if (size.isEmpty())
		return false;
	QImage image(size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::white);
	if (m_paintDevice != nullptr) {
		// the item's pixels are the device's: keep its resolution in the picture
		image.setDotsPerMeterX(qRound(m_paintDevice->logicalDpiX() / 0.0254));
		// An inch is 0.0254 m, so 300 dpi becomes 11811 dots per metre.
		image.setDotsPerMeterY(qRound(m_paintDevice->logicalDpiY() / 0.0254));
	}
	{
		// The inner scope ends the painter before the image is saved.
		QPainter painter(&image);
		// Cancels the item's own offset: a rectangle starting at (0, 30) is drawn at (0, -30),
		// which puts its corner at the picture's origin.
		drawItem(&painter, QPointF(0, 0) - m_currentRect.topLeft());
	}
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	return image.save(&buffer, "PNG");
}


void ReportFrameItemDocumentBase::drawItem(QPainter * painter, const QPointF & pos) {
	if (!m_document)
		setCurrentRect();
	painter->save();
	painter->translate(pos);
	m_document->drawContents(painter);
	painter->restore();
}

void ReportFrameItemDocumentBase::appendDocumentBlock(QList<SemanticBlock> & blocks, SemanticBlock::Kind kind,
													  const QString & typeName) const {
	SemanticBlock b;
	b.kind = kind;
	b.typeName = typeName;
	// Without a document the block keeps its kind and type name but gets no text from here.
	if (m_document)
		b.description = m_document->toPlainText();
	blocks.push_back(b);
}


ReportFrameBase::ReportFrameBase(Report * report, QTextDocument * textDocument) :
	m_report(report), m_textDocument(textDocument)
{
}

ReportFrameBase::~ReportFrameBase() = default;

void ReportFrameBase::update(QPaintDevice * paintDevice, double width) {
	for (const std::unique_ptr<ReportFrameItemBase> & item : m_items) {
		item->setDevice(paintDevice, width);
		item->setCurrentRect();
	}
	for (ReportFrameBase * sub : subFrames())
		sub->update(paintDevice, width);
}

void ReportFrameBase::print(QPainter * painter, QPointF & pos) {
	for (ReportFrameItemBase * item : allItems()) {
		// Moves the caller's position along: with 10 before, height 50 and 5 after, the item is
		// drawn at y + 10 and pos ends at y + 65.
		pos.ry() += item->spaceBefore();
		item->drawItem(painter, pos);
		pos.ry() += item->currentRect().height() + item->spaceAfter();
	}
}

void ReportFrameBase::addItem(ReportFrameItemBase * item) {
	// The frame deletes the item later, so the same pointer must not be added twice.
	m_items.emplace_back(item);
}

void ReportFrameBase::addItems(const std::vector<ReportFrameItemBase *> & items) {
	for (ReportFrameItemBase * item : items)
		addItem(item);
}

void ReportFrameBase::clearItems() {
	// Deletes the items, so pointers obtained from allItems() and page pieces holding them become
	// invalid.
	m_items.clear();
	for (ReportFrameBase * sub : subFrames())
		sub->clearItems();
}

std::vector<ReportFrameItemBase *> ReportFrameBase::allItems() const {
	std::vector<ReportFrameItemBase *> all;
	for (const std::unique_ptr<ReportFrameItemBase> & item : m_items)
		all.push_back(item.get());
	for (ReportFrameBase * sub : subFrames())
		for (ReportFrameItemBase * item : sub->allItems())
			all.push_back(item);
	return all;
}

} // namespace Wendle

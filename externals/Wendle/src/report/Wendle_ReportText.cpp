/*	Rich-text frames of reports and their items. */
#include "Wendle_ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace Wendle {

// Turns HTML into laid-out text documents that a report can measure and split between lines. A
// TextFrame keeps just the HTML string and builds a fresh QTextDocument per request, so it has no
// cached layout to refresh after setText(). The report item fetches one such document in
// setCurrentRect() and takes its size, heading state and break positions from it, so that call
// comes first. The caption helper inserts its text unescaped: markup in it takes effect.
QString htmlCaptionFormat(const QString & text, FormatTags level) {
	switch (level) {
		case FormatTags::H1: return QStringLiteral("<h1>%1</h1>").arg(text);
		case FormatTags::H2: return QStringLiteral("<h2>%1</h2>").arg(text);
		case FormatTags::H3: return QStringLiteral("<h3>%1</h3>").arg(text);
		case FormatTags::H4: return QStringLiteral("<h4>%1</h4>").arg(text);
		case FormatTags::Paragraph: break;
	}
	return QStringLiteral("<p>%1</p>").arg(text);
}

FormatTags smallerFormatTag(FormatTags level) {
	switch (level) {
		case FormatTags::H1: return FormatTags::H2;
		case FormatTags::H2: return FormatTags::H3;
		case FormatTags::H3: return FormatTags::H4;
		default: return FormatTags::Paragraph;
	}
}


TextFrame::TextFrame(QTextDocument * textDocument, QObject * parent) : QObject(parent), m_textDocument(textDocument) {
}

void TextFrame::setText(const QString & html) {
	m_html = html;
}

QTextDocument * TextFrame::createDocument(QPaintDevice * paintDevice, double width) const {
	QTextDocument * doc = new QTextDocument;
	if (m_textDocument != nullptr)
		doc->setDefaultFont(m_textDocument->defaultFont());
	doc->documentLayout()->setPaintDevice(paintDevice);
	// QTextDocument has a default margin of 4, which would shift the text and enlarge the measured
	// size.
	doc->setDocumentMargin(0);
	doc->setHtml(m_html);
	doc->setTextWidth(width);
	return doc;
}

QRectF TextFrame::frameRect(QPaintDevice * paintDevice, double width) const {
	std::unique_ptr<QTextDocument> doc(createDocument(paintDevice, width));
	return QRectF(QPointF(0, 0), doc->size());
}

QFont TextFrame::fontOfCurrentBlock() const {
	std::unique_ptr<QTextDocument> doc(createDocument(nullptr, 1000));
	QTextBlock block = doc->firstBlock();
	if (!block.isValid())
		return doc->defaultFont();
	// At the start of a non-empty block the cursor reports the format of the character after it,
	// so the first letter decides the font.
	QTextCursor c(block);
	return c.charFormat().font();
}


ReportFrameItemTextFrame::ReportFrameItemTextFrame(TextFrame * textFrame, QPaintDevice * paintDevice, double width,
												   double spaceBefore, double spaceAfter, bool splittable) :
	ReportFrameItemDocumentBase(paintDevice, width, spaceBefore, spaceAfter, splittable), m_textFrame(textFrame)
{
}

QString ReportFrameItemTextFrame::posText() const {
	return QStringLiteral("text ") + ReportFrameItemBase::posText();
}

void ReportFrameItemTextFrame::appendSemanticBlocks(QList<SemanticBlock> & blocks) const {
	appendDocumentBlock(blocks, SemanticBlock::Text, QStringLiteral("ReportFrameItemTextFrame"));
}

void ReportFrameItemTextFrame::setCurrentRect() {
	m_document.reset(m_textFrame->createDocument(m_paintDevice, m_width));
	m_currentRect = QRectF(QPointF(0, 0), m_document->size());
	// a heading: every block with text is one
	m_heading = false;
	// Blank blocks do not count: a heading followed by an empty paragraph stays a heading, one
	// followed by body text does not, and a frame without text gives false.
	for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
		if (b.text().trimmed().isEmpty())
			continue;
		if (b.blockFormat().headingLevel() <= 0) {
			m_heading = false;
			break;
		}
		m_heading = true;
	}
}

QList<double> ReportFrameItemTextFrame::breakPositions() const {
	QList<double> breaks;
	if (!m_document)
		return breaks;
	QAbstractTextDocumentLayout * layout = m_document->documentLayout();
	for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
		// Line rectangles are relative to their block, so the block's top is added: a block at 40
		// with line bottoms 15 and 30 gives breaks at 55 and 70.
		QRectF br = layout->blockBoundingRect(b);
		QTextLayout * tl = b.layout();
		for (int i = 0; tl != nullptr && i < tl->lineCount(); ++i)
			breaks << br.top() + tl->lineAt(i).rect().bottom();
	}
	return breaks;
}

} // namespace Wendle

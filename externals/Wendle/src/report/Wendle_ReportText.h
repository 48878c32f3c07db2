/*	Text in reports: rich-text frames, their report item, heading tags. */
#ifndef Wendle_ReportTextH
#define Wendle_ReportTextH

#include <memory>

#include <QFont>
#include <QObject>
#include <QString>

#include "Wendle_ReportFrame.h"

class QTextDocument;

namespace Wendle {

/*! Heading levels of report texts. */
enum class FormatTags {
	H1,
	H2,
	H3,
	H4,
	Paragraph
};

/*! The text wrapped in the HTML tag of the level ("<h1>text</h1>", "<p>text</p>"). */
QString htmlCaptionFormat(const QString & text, FormatTags level);
/*! The next smaller level (Paragraph stays Paragraph). */
FormatTags smallerFormatTag(FormatTags level);

/*! A rich-text block of a report. */
class TextFrame : public QObject {
	Q_OBJECT
public:
	/*! \param textDocument The report's document; its default font is the text's (not owned). */
	TextFrame(QTextDocument * textDocument, QObject * parent = nullptr);
	/*! Sets the text (HTML). */
	void setText(const QString & html);
	QString text() const { return m_html; }
	/*! The rectangle the text needs on the device at the width (device pixels). */
	QRectF frameRect(QPaintDevice * paintDevice, double width) const;
	/*! Font of the current (first) block of the text. */
	QFont fontOfCurrentBlock() const;
	/*! A document of the text laid out for the device and width (the caller owns it). */
	QTextDocument * createDocument(QPaintDevice * paintDevice, double width) const;

private:
	QTextDocument *	m_textDocument;		///< not owned
	QString			m_html;
};

/*! Report item of a text frame (which stays owned by the frame). Splits between lines. */
class ReportFrameItemTextFrame : public ReportFrameItemDocumentBase {
public:
	ReportFrameItemTextFrame(TextFrame * textFrame, QPaintDevice * paintDevice, double width,
							 double spaceBefore, double spaceAfter, bool splittable);
	QString posText() const override;
	void appendSemanticBlocks(QList<SemanticBlock> & blocks) const override;
	void setCurrentRect() override;
	QList<double> breakPositions() const override;
	/*! True when the text is made of headings only ("<h2>Materials</h2>"). */
	bool keepsWithNext() const override { return m_heading; }

private:
	TextFrame *						m_textFrame;	///< not owned
	bool							m_heading = false;	///< set by setCurrentRect()
};

} // namespace Wendle

#endif // Wendle_ReportTextH

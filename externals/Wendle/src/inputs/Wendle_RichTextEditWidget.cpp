/*	A small rich-text editor. */
#include "Wendle_RichTextEditWidget.h"

#include <QAction>
#include <QColorDialog>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace Wendle {

// Puts a tool bar of formats above a QTextEdit. The three checkable actions format the text when
// clicked, and onCursorFormatChanged() brings their state back in step when the cursor reaches
// text of another format. The list and colour actions keep no state and work on the cursor at the
// time of the click.
RichTextEditWidget::RichTextEditWidget(QWidget * parent) :
	QWidget(parent),
	m_toolBar(new QToolBar(this)),
	m_edit(new QTextEdit(this))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);
	lay->addWidget(m_toolBar);
	lay->addWidget(m_edit);
	m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

	m_bold = m_toolBar->addAction(tr("B"));
	m_bold->setToolTip(tr("Bold"));
	m_bold->setCheckable(true);
	QFont f = font();
	f.setBold(true);
	m_bold->setFont(f);
	// triggered is not emitted by setChecked(), so onCursorFormatChanged() can update the buttons
	// without formatting the text again.
	connect(m_bold, &QAction::triggered, this, [this](bool on) { m_edit->setFontWeight(on ? QFont::Bold : QFont::Normal); });

	m_italic = m_toolBar->addAction(tr("I"));
	m_italic->setToolTip(tr("Italic"));
	m_italic->setCheckable(true);
	f = font();
	f.setItalic(true);
	m_italic->setFont(f);
	connect(m_italic, &QAction::triggered, m_edit, &QTextEdit::setFontItalic);

	m_underline = m_toolBar->addAction(tr("U"));
	m_underline->setToolTip(tr("Underline"));
	m_underline->setCheckable(true);
	f = font();
	f.setUnderline(true);
	m_underline->setFont(f);
	connect(m_underline, &QAction::triggered, m_edit, &QTextEdit::setFontUnderline);

	m_toolBar->addSeparator();
	QAction * list = m_toolBar->addAction(tr("List"));
	list->setToolTip(tr("Bulleted list"));
	connect(list, &QAction::triggered, this, [this]() {
		QTextCursor c = m_edit->textCursor();
		// Text already in a list is left as it is: a second click neither nests the list nor
		// removes it.
		if (c.currentList() == nullptr)
			c.createList(QTextListFormat::ListDisc);
	});
	QAction * colour = m_toolBar->addAction(tr("Colour"));
	colour->setToolTip(tr("Text colour"));
	connect(colour, &QAction::triggered, this, [this]() {
		QColor c = QColorDialog::getColor(m_edit->textColor(), this, tr("Text colour"));
		// A cancelled dialog returns an invalid colour, and the text keeps its own.
		if (c.isValid())
			m_edit->setTextColor(c);
	});

	connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditWidget::onCursorFormatChanged);
	connect(m_edit, &QTextEdit::textChanged, this, &RichTextEditWidget::textChanged);
}


/*! Lines of text the widget asks room for. */
static const int PREFERRED_TEXT_LINES = 6;

QSize RichTextEditWidget::sizeHint() const {
	const int frame = 2*m_edit->frameWidth() + 2*static_cast<int>(m_edit->document()->documentMargin());
	// With a frame of 1, a margin of 4 and a line spacing of 16 pixels, frame is 10 and text 6*16
	// + 10 = 106.
	const int text = PREFERRED_TEXT_LINES*m_edit->fontMetrics().lineSpacing() + frame;
	// Children of a widget not yet shown count as invisible, so the bar's height is included then;
	// once shown, a bar hidden by setReadOnly() takes no room.
	const int bar = m_toolBar->isVisible() || !isVisible() ? m_toolBar->sizeHint().height() : 0;
	return QSize(300, bar + text);
}


QString RichTextEditWidget::htmlText() const {
	return m_edit->toHtml();
}


void RichTextEditWidget::setHtmlText(const QString & html) {
	// Keeps a text set by the program from being reported through textChanged. The block covers
	// only the text edit's own signals, not those of its document.
	m_edit->blockSignals(true);
	m_edit->setHtml(html);
	m_edit->blockSignals(false);
}


void RichTextEditWidget::setReadOnly(bool readOnly) {
	m_edit->setReadOnly(readOnly);
	m_toolBar->setVisible(!readOnly);
}


void RichTextEditWidget::onCursorFormatChanged() {
	m_bold->setChecked(m_edit->fontWeight() >= QFont::Bold);
	m_italic->setChecked(m_edit->fontItalic());
	m_underline->setChecked(m_edit->fontUnderline());
}

} // namespace Wendle

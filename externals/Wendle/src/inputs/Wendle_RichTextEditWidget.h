/*	A small rich-text editor: bold, italic, underline, lists and text colour. */
#ifndef Wendle_RichTextEditWidgetH
#define Wendle_RichTextEditWidgetH

#include <QWidget>

class QTextEdit;
class QToolBar;
class QAction;

namespace Wendle {

/*! A QTextEdit with a tool bar of the common character and paragraph formats. */
class RichTextEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit RichTextEditWidget(QWidget * parent = nullptr);

	/*! The text as HTML. */
	QString htmlText() const;
	/*! Shows the HTML text. */
	void setHtmlText(const QString & html);
	/*! Read-only hides the tool bar. */
	void setReadOnly(bool readOnly);
	/*! Room for the tool bar and about six lines of text (a plain QTextEdit asks for far more
		and leaves an empty area below a short text).
	*/
	QSize sizeHint() const override;
	/*! The text edit. */
	QTextEdit * textEdit() const { return m_edit; }

signals:
	/*! The text was changed by the user. */
	void textChanged();

private slots:
	void onCursorFormatChanged();

private:
	QToolBar *	m_toolBar;
	QTextEdit *	m_edit;
	QAction *	m_bold;
	QAction *	m_italic;
	QAction *	m_underline;
};

} // namespace Wendle

#endif // Wendle_RichTextEditWidgetH

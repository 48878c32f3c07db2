/*	The log view: messages coloured by type, following new lines unless the user scrolled up. */
#ifndef VlrLogWidgetH
#define VlrLogWidgetH

#include <QWidget>

class QPlainTextEdit;

/*! Read-only view of messages and log files. */
class VlrLogWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrLogWidget(QWidget * parent = nullptr);

	/*! Replaces the text by a log file, warning and error lines coloured. */
	void loadLogFile(const QString & path);

	/*! The text edit (for tests and the log file dialog). */
	QPlainTextEdit * textEdit() const { return m_textEdit; }

	/*! The display colour of a message type. */
	static QString colorOfType(int type);
	/*! One line of the view: the text escaped, white space kept, in the colour. */
	static QString htmlLine(const QString & text, const QString & color);

public slots:
	void clear();
	/*! Appends one message (a trailing line end removed). */
	void onMsgReceived(int type, QString msg);

private:
	QPlainTextEdit * m_textEdit;
};

#endif // VlrLogWidgetH

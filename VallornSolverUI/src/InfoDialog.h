/*	The plain-text information dialog of the graphical solver: help, version lines and
	start-up errors.
*/
#ifndef InfoDialogH
#define InfoDialogH

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;

/*! Read-only fixed-width text with an Ok button. */
class InfoDialog : public QDialog {
	Q_OBJECT
public:
	explicit InfoDialog(QWidget * parent = nullptr);

	/*! The text view, filled by the caller. */
	QPlainTextEdit * plainTextEdit() const { return m_plainTextEdit; }

private slots:
	void on_buttonBox_accepted();

private:
	QPlainTextEdit *	m_plainTextEdit;
	QDialogButtonBox *	m_buttonBox;
};

#endif // InfoDialogH

/*	Shows a log file; after a failed project load it offers to edit the project file and to
	load it again.
*/
#ifndef VlrLogFileDialogH
#define VlrLogFileDialogH

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class VlrLogWidget;

/*! The log file dialog. */
class VlrLogFileDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrLogFileDialog(QWidget * parent = nullptr);

	/*! Shows the log file; with loadFailed the project file is offered for editing and reloading. */
	void setLogFile(const QString & logFilePath, const QString & projectFilePath, bool loadFailed);
	/*! The program's log after the project file failed to load, modal (the project handler's
		load error viewer). */
	static void showLoadErrorLog(QWidget * parent, const QString & projectFilePath);

	QString			m_logFilePath;
	QString			m_projectFilePath;
	QString			m_helpAnchor;

	QLabel *			labelOpenFileError;
	VlrLogWidget *		logWidget;
	QDialogButtonBox *	buttonBox;
	QPushButton *		m_pushButtonOpenFileInTextEditor;
	QPushButton *		m_pushButtonReloadProject;
	QPushButton *		m_pushButtonHelp;

private slots:
	void onOpenFileClicked(bool checked);
	void onReloadprojectClicked(bool checked);
	void onHelpClicked(bool checked);
};

#endif // VlrLogFileDialogH

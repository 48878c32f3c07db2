/*	The "Database" group at the top of the salt and the VOC model dialogs: the database file
	being edited, how the project refers to it (relative to the project file, relative to the
	installation directory, or absolute), "Edit..." in the text editor and "Import..." into a
	subdirectory of the project. The reference label shows what the project stores.

	The group writes its results and errors into the dialog's information line, which lies
	in the dialog's own species group and is handed in.
*/
#ifndef VlrModelDatabaseReferenceH
#define VlrModelDatabaseReferenceH

#include <QGroupBox>

#include <KOR_Path.h>

class QLabel;
class QPushButton;
class QRadioButton;

namespace Wendle {
	class BrowseFilenameWidget;
}

/*! File selector and reference form of a model database file. */
class VlrModelDatabaseReference : public QGroupBox {
	Q_OBJECT
public:
	/*! What differs between the salt and the VOC dialog. */
	struct Kind {
		/*! Translation context of the texts (the dialog's class name). */
		const char *	context;
		/*! Label of the file selector. */
		const char *	label;
		/*! File filter of the selector and of "Import...". */
		const char *	filter;
		/*! Subdirectory of the project directory that "Import..." copies into. */
		const char *	importSubdirectory;
	};

	/*! \param infoLabel The dialog's information line (not owned). */
	VlrModelDatabaseReference(const Kind & kind, QLabel * infoLabel, QWidget * parent);

	/*! Shows a stored reference: the file selector gets the resolved path, the label the text
		itself, and the radio button of its form is checked (no slot runs).
		Throws KOR::Exception when a placeholder cannot be resolved.
	*/
	void open(const KOR::Path & storedReference);
	/*! The reference text to store: the label's text. */
	KOR::Path reference() const;
	/*! The file selector's file name. */
	QString filename() const;
	/*! True when the selected file exists and is no directory; otherwise the error is shown. */
	bool checkFile();

	/*! Shows an error text in the colour #800000. */
	static void showErrorInfo(QLabel * label, const QString & text);
	/*! Shows a text with the default palette. */
	static void showInfo(QLabel * label, const QString & text);

	Wendle::BrowseFilenameWidget *	m_databaseFilePath;
	QPushButton *					m_pushButtonImportDataFile;
	QPushButton *					m_pushButtonEditTexteditor;
	QLabel *						m_labelFileNameReference;
	QRadioButton *					m_radioButtonRelativeFilePathProjectDir;
	QRadioButton *					m_radioButtonRelativeFilePathInstallDir;
	QRadioButton *					m_radioButtonAbsoluteFilePath;

private slots:
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool);
	void on_databaseFilePath_editingFinished();
	void on_pushButtonEditTexteditor_clicked();
	void on_pushButtonImportDataFile_clicked();

private:
	/*! The text translated in the dialog's context. */
	QString text(const char * source) const;
	/*! Recomputes the reference label from the file selector and the checked radio button. */
	void updateReferenceLabel();

	Kind		m_kind;
	QLabel *	m_labelInfo;
};

#endif // VlrModelDatabaseReferenceH

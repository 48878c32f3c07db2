/*	Editor of one material reference of the project: its ID name, its colour in the
	construction view, the material file and the form in which the file path is stored.
*/
#ifndef VlrMaterialReferenceEditDialogH
#define VlrMaterialReferenceEditDialogH

#include <QDialog>

#include <VALLORN_MaterialReference.h>

class QLabel;
class QPushButton;
class QTableWidget;
class VlrMaterialEditDialog;
namespace KOR { class Path; }
namespace MM { class Material; }
class QLineEdit;
class QRadioButton;
namespace Wendle { class BrowseFilenameWidget; class ColorButton; }

/*! Edits a copy of a reference; the caller turns an accepted edit into an undo command. */
class VlrMaterialReferenceEditDialog : public QDialog {
	Q_OBJECT
public:
	/*! How the file path is stored. */
	enum ReferenceMode {
		RM_ProjectDirectory,
		RM_MaterialDatabase,
		RM_UserMaterialDatabase,
		RM_AbsolutePath
	};

	explicit VlrMaterialReferenceEditDialog(QWidget * parent = nullptr);

	/*! Fills the dialog from the reference, runs it and, on Ok, writes name, colour and
		stored path back. \param index The reference's index in the project, -1 for a new one.
	*/
	bool editReference(VALLORN::MaterialReference & reference, int index);
	/*! Checks name (given, unique) and file (existing) before closing. */
	void accept() override;
	/*! Recomputes the stored form of the path from the file and the mode. */
	void updateFileNameReference();
	/*! Copies the selected file to the absolute target, offers the conversion of a file that
		is not ".m6" and selects the mode. An existing target is replaced only when the user
		agrees (unless overwriteConfirmed) and only by a complete copy: a failed copy leaves
		it as it was. \return false when nothing was copied.
	*/
	bool copyMaterialFile(int mode, const QString & target, bool overwriteConfirmed = false);
	/*! Copies the selected file into the project's "materials" directory under a name the
		user confirms, and refers to it relative to the project file.
	*/
	void importIntoProjectDirectory();
	/*! Opens the selected material file in the text editor of the preferences (started with
		the file as its one argument), else in the desktop's program for it; a file that does
		not exist gets a message instead.
	*/
	void openInTextEditor();
	/*! Shows the referenced material read-only in the material editor. */
	void viewMaterial();
	/*! Edits the referenced material in the material editor; a built-in material may be
		duplicated to a writable place first.
	*/
	void editMaterial();
	/*! Fills the base parameter table from the material of the stored path ("-" for what is
		not given or not read).
	*/
	void updateBaseParameterTable(const KOR::Path & path);

	QLineEdit *						lineEditName = nullptr;
	Wendle::ColorButton *			colorButton = nullptr;
	Wendle::BrowseFilenameWidget *	matFilePath = nullptr;
	QLabel *						labelFileNameReference = nullptr;
	QRadioButton *					radioButtonRelativeFilePathProjectDir = nullptr;
	QRadioButton *					radioButtonRelativeFilePathMaterialDir = nullptr;
	QRadioButton *					radioButtonRelativeFilePathUserMaterials = nullptr;
	QRadioButton *					radioButtonAbsoluteFilePath = nullptr;
	QPushButton *					pushButtonImportDataFile = nullptr;
	QPushButton *					pushButtonCopyMaterialFile = nullptr;
	QPushButton *					pushButtonEditTexteditor = nullptr;
	QPushButton *					pushButtonView = nullptr;
	QPushButton *					pushButtonMaterialEditor = nullptr;
	QTableWidget *					tableWidgetBasePara = nullptr;

signals:
	/*! The material editor wrote the referenced file. */
	void materialFileEdited();

private:
	/*! Resolves the label's path and reads the material; false after the message. */
	bool readReferencedMaterial(QString & absPath, MM::Material & material);
	void createEditDialog();

	int						m_materialIndex = -1;
	VlrMaterialEditDialog *	m_materialEditDialog = nullptr;
};

#endif // VlrMaterialReferenceEditDialogH

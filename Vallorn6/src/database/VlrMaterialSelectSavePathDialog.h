/*	Where a new material file is stored (project directory, its "materials" folder, the user
	material database or an absolute path), and the text the project refers to it by.
*/
#ifndef VlrMaterialSelectSavePathDialogH
#define VlrMaterialSelectSavePathDialogH

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace Wendle { class BrowseFilenameWidget; }

/*! Composes the reference text; Ok only for a usable name. */
class VlrMaterialSelectSavePathDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialSelectSavePathDialog(QWidget * parent = nullptr);

	/*! Prepares the dialog for the location (0 project directory, 1 its "materials" folder,
		2 user database, 3 absolute path) and the file name, runs it; true on Ok.
	*/
	bool selectSavePath(int location, const QString & fileName);
	/*! Prepares without running (selectSavePath() runs it afterwards). */
	void prepare(int location, const QString & fileName);
	/*! The reference text. */
	QString referencePath() const;

	QRadioButton *					radioButtonLoc0 = nullptr;
	QRadioButton *					radioButtonLoc1 = nullptr;
	QRadioButton *					radioButtonLoc2 = nullptr;
	QRadioButton *					radioButtonLoc3 = nullptr;
	QLabel *						labelFilename = nullptr;
	QLineEdit *						lineEditFilename = nullptr;
	QLabel *						labelFilepath = nullptr;
	Wendle::BrowseFilenameWidget *	lineEditFilepath = nullptr;
	QLabel *						labelReference = nullptr;
	QDialogButtonBox *				buttonBox = nullptr;

private:
	/*! The reference text from the file name, or the file selector's path in mode 3. */
	void updateReference();
	/*! Ok only for a file name without separators and not "." or ".." (modes 0 to 2), or a
		path that is not a directory (mode 3).
	*/
	void updateOk();
};

#endif // VlrMaterialSelectSavePathDialogH

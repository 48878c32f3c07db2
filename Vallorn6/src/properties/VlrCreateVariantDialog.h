/*	Asks for the file name and the description of a new project variant, a further project
	file in the base project's directory.
*/
#ifndef VlrCreateVariantDialogH
#define VlrCreateVariantDialogH

#include <QDialog>
#include <QDir>

class QLabel;
class QLineEdit;
class QDialogButtonBox;

/*! File name and description of a variant. */
class VlrCreateVariantDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrCreateVariantDialog(QWidget * parent = nullptr);

	/*! Proposes a free name beside the base project and runs the dialog.
		\param newProjectFile Absolute path of the variant's file when accepted.
		\param description The description entered, when accepted.
		\return true when accepted.
	*/
	bool edit(const QString & baseProjectFile, QString & newProjectFile, QString & description);

	/*! "<base name>-<n>" with the first n of 1 to 99 whose ".v6p" file is not in the directory;
		the one with 99 when all are taken.
	*/
	static QString proposedName(const QDir & directory, const QString & baseName);

	QLabel *			label_3 = nullptr;
	QLineEdit *			lineEditDescription = nullptr;
	QLineEdit *			lineEditFilename = nullptr;
	QDialogButtonBox *	buttonBox = nullptr;

public slots:
	/*! Refuses an empty name, a name with a path separator or "..", and a name taken. */
	void accept() override;

private:
	QString		m_baseName;
	QDir		m_directory;
};

#endif // VlrCreateVariantDialogH

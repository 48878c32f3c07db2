/*	The modal dialog in which the user inspects and edits one material file: one material edit
	widget, written on Apply and Ok, re-read on Reset. Files of the built-in material database
	can be changed on screen but not saved; a material without file is shown read-only. A write
	replaces the file safely: when it fails, the old file stays as it was and the dialog stays
	open with the edits.
*/
#ifndef VlrMaterialEditDialogH
#define VlrMaterialEditDialogH

#include <string>

#include <QDialog>

#include <MM_Material.h>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QTextEdit;
class VlrMaterialEditWidget;

/*! True when the file lies in the directory or below it: both cleaned absolute paths, compared
	on directory boundaries ("/db/materials2/x.m6" is not in "/db/materials"). An empty
	directory contains nothing.
*/
bool isFileInDirectory(const QString & filePath, const QString & directory);

/*! Writes the material to the path ("m6" extension) through a safe replacement: the file is
	written completely beside the target and then renamed over it; on any failure the target is
	unchanged. Throws KOR::Exception.
*/
void writeMaterialFileSafely(MM::Material & material, const QString & filePath);

/*! The material editor dialog. */
class VlrMaterialEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialEditDialog(QWidget * parent = nullptr);
	~VlrMaterialEditDialog() override;

	/*! The language of the editor (with the program's settings for the one-time notices). */
	void setLanguage(const std::string & languageId);

	/*! Runs the dialog on the file (absolute path) with the material read from it.
		\return true when the file was written while the dialog was open; material() then
			holds what was written.
	*/
	bool setMaterial(const QString & filePath, const MM::Material & material);

	/*! Runs the dialog read-only for a material without file. */
	void viewMaterial(const MM::Material & material);

	/*! The material of the edit widget. */
	const MM::Material & material() const;

	/*! Locks the widget and disables Apply, Ok and Reset, or the reverse. */
	void setReadOnly(bool readOnly);

	/*! Takes the inputs into the material and writes the file; on failure an error box and false. */
	bool storeMaterial();

	/*! The embedded editor (for the tests). */
	VlrMaterialEditWidget * editWidget() const { return m_editWidget; }
	/*! The buttons (for the tests). */
	QDialogButtonBox * buttonBox() const { return m_buttonBox; }

private slots:
	void onButtonBoxClicked(QAbstractButton * button);

private:
	/*! Reads the file again into the widget; failures go to the log. */
	void rereadMaterial();

	VlrMaterialEditWidget *	m_editWidget;
	QDialogButtonBox *		m_buttonBox;
	QString					m_filePath;
	bool					m_stored = false;
};

/*! A small message dialog for check texts: caption, rich text, Ok. */
class VlrMaterialEditCheckMessage : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialEditCheckMessage(QWidget * parent = nullptr);

	QLabel *	m_labelCaption;
	QTextEdit *	m_textEdit;
};

#endif // VlrMaterialEditDialogH

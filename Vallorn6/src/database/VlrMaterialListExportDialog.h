/*	Export of the materials the database browser shows into a semicolon-separated text file:
	one header line, then one line per material with identification texts and base
	parameters.
*/
#ifndef VlrMaterialListExportDialogH
#define VlrMaterialListExportDialogH

#include <vector>

#include <QDialog>

class QLineEdit;
class QToolButton;
struct VlrMaterialDBEntry;

/*! Asks for the file name and writes the list. */
class VlrMaterialListExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialListExportDialog(QWidget * parent = nullptr);

	/*! The entries to write (not owned; they live in the settings' lists). */
	void setMaterialList(const std::vector<const VlrMaterialDBEntry *> & materials);
	/*! Writes the file named in the line edit; an existing file is replaced only when the
		whole text was written. False for an empty name and on failure (with a message).
	*/
	bool exportList();
	/*! The text of the file: header and one line per entry. */
	QByteArray csvText() const;

	QLineEdit *		lineEdit = nullptr;
	QToolButton *	toolButton = nullptr;

private slots:
	void on_toolButton_clicked();

private:
	std::vector<const VlrMaterialDBEntry *>	m_materials;
};

#endif // VlrMaterialListExportDialogH

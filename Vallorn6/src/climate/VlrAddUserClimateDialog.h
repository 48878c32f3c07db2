/*	Adds a climate file to the user climate database: read completely, named, placed under up
	to four categories and written as binary climate container.
*/
#ifndef VlrAddUserClimateDialogH
#define VlrAddUserClimateDialogH

#include <array>

#include <QDialog>

#include <ZELM_ClimateDataLoader.h>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;

namespace Wendle {
	class BrowseFilenameWidget;
	class FileTreeSelector;
}

/*! OK writes the file; the dialog closes only after a successful write. */
class VlrAddUserClimateDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrAddUserClimateDialog(QWidget * parent);

	/*! Checks the inputs and writes the file; stays open with the reason when either fails. */
	void accept() override;

public slots:
	void updateUI();
	void climateFileChanged();
	void currentIndexChanged(int index);
	void on_pushButtonUpdate_clicked();

private:
	/*! The non-empty category texts, in order. */
	QStringList categories() const;

	ZELM::ClimateDataLoader				m_climateData;
	/*! True after a successful read of the chosen file. */
	bool								m_dataRead = false;
	Wendle::BrowseFilenameWidget *		m_editClimatePath;
	Wendle::FileTreeSelector *			m_widgetFileSelector;
	QGroupBox *							m_groupBoxNameCategory;
	QLineEdit *							m_lineEditCountry;
	QLineEdit *							m_lineEditCity;
	QLineEdit *							m_lineEditFileName;
	std::array<QComboBox *, 4>			m_comboBoxCategory;
	QDialogButtonBox *					m_buttonBox;
};

#endif // VlrAddUserClimateDialogH

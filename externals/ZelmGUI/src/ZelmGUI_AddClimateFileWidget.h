/*	The "File" page of the add-climate-data dialog: a local climate file, its name and
	categories in the user climate database.
*/
#ifndef ZelmGUI_AddClimateFileWidgetH
#define ZelmGUI_AddClimateFileWidgetH

#include <array>

#include <QWidget>

#include "KOR_Path.h"

#include "ZelmGUI_Settings.h"
#include "ZelmGUI_StationInformation.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace Wendle {
	class BrowseFilenameWidget;
	class FileTreeSelector;
}

namespace ZELMGUI {

/*! The user picks a climate file of any supported format, sees its city and country, gives
	a name and up to four categories (sub-directories of the user climate database) and sees
	where the file will be placed. The dialog writes; this page only tells what and where.
*/
class AddClimateFileWidget : public QWidget {
	Q_OBJECT
public:
	explicit AddClimateFileWidget(QWidget * parent = nullptr);

	void setupUI(Settings settings);

	/*! Target in the user climate database: categories, then the name (its '/' adds levels),
		with the extension "c6b"; empty when no name is given.
	*/
	KOR::Path userClimateFile() const;
	/*! The chosen climate file. */
	KOR::Path originalFile() const;
	/*! True when a name is given and the chosen file yields a record with data; a file that
		cannot be read (any more) gives false.
	*/
	bool hasValidStation() const;
	/*! The record to store; a read error propagates. */
	StationInformation currentStation() const;
	/*! The non-empty category texts in order. */
	QStringList categories() const;
	/*! The name text. */
	QString name() const;

signals:
	/*! File name (without directory) of the loaded climate file, empty when there is none. */
	void fileSelected(QString file);

private slots:
	void updateUI();
	void climateFileChanged();
	void currentIndexChanged(int index);
	void on_pushButtonUpdate_clicked();

private:
	Settings							m_settings;
	Wendle::BrowseFilenameWidget *		m_editClimatePath;
	Wendle::FileTreeSelector *			m_fileSelector;
	QGroupBox *							m_groupBoxNameCategory;
	QLineEdit *							m_lineEditCountry;
	QLineEdit *							m_lineEditCity;
	QLineEdit *							m_lineEditFileName;
	std::array<QComboBox *, 4>			m_comboBoxCategory;
	QPushButton *						m_pushButtonUpdate;
};

} // namespace ZELMGUI

#endif // ZelmGUI_AddClimateFileWidgetH

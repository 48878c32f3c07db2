/*	Adds climate stations to the user climate database: downloaded from the climate
	station server or converted from a local climate file.
*/
#ifndef ZelmGUI_AddClimateDataDialogH
#define ZelmGUI_AddClimateDataDialogH

#include <memory>

#include <QDialog>

#include "KOR_Path.h"

#include "ZelmGUI_Settings.h"
#include "ZelmGUI_StationInformation.h"

class QGroupBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace ZELMGUI {

class AddClimateFileWidget;
class ClimateItemDelegate;
class ClimateRemoteAccess;
class ClimateTreeModelRemote;

/*! Tab "Remote": a station of the server's catalogue is downloaded and stored below
	continent, country, province and city; tab "File": a local climate file is converted
	under the name and categories the user chose. Every stored station is reported with
	addStation. Targets always lie inside the user climate database.
*/
class AddClimateDataDialog : public QDialog {
	Q_OBJECT
public:
	AddClimateDataDialog(Settings settings, QWidget * parent);
	~AddClimateDataDialog() override;

	/*! Fills the "Remote" tree from a catalogue text. */
	void setJsonConfig(const QString & catalogue, QWidget * progressParent);
	/*! Fills the "Remote" tree from a catalogue file. */
	void setRemotePath(const KOR::Path & catalogueFile, QWidget * progressParent);

	ClimateRemoteAccess * remoteAccess() const { return m_remoteAccess; }
	ClimateTreeModelRemote * remoteModel() const { return m_remoteModel; }

signals:
	/*! The station selected in the "Remote" tree (owned by the remote model), or null. */
	void stationSelected(const ZELMGUI::StationInformation * station);
	/*! A station stored in the user climate database. */
	void addStation(ZELMGUI::StationInformation station);

private slots:
	void onSelectedRemote(const QItemSelection & selected, const QItemSelection & deselected);
	void onSelectedFile(QString file);
	void on_pushButtonAdd_clicked();
	void requestFinished(QByteArray data);
	void on_tabWidget_currentChanged(int index);
	void onRequestFailed(QString message);

private:
	/*! The station of the first selected index of the "Remote" tree, or null. */
	const StationInformation * selectedRemoteStation() const;
	void addFromFile();
	/*! Stores a downloaded container for the requested station. */
	void storeDownload(const QByteArray & data, StationInformation station);
	void writeError();

	ClimateTreeModelRemote *	m_remoteModel;
	ClimateItemDelegate *		m_delegate;
	Settings					m_settings;
	ClimateRemoteAccess *		m_remoteAccess;
	/*! The station whose container is being downloaded. */
	std::unique_ptr<StationInformation>	m_requestedStation;

	QTabWidget *			m_tabWidget;
	QTreeView *				m_treeViewRemote;
	AddClimateFileWidget *	m_widgetAddFromFile;
	QGroupBox *				m_groupBoxData;
	QLabel *				m_labelMeanTemperature;
	QLabel *				m_labelRainSum;
	QLineEdit *				m_lineEditSelectedFile;
	QPushButton *			m_pushButtonAdd;
	QPushButton *			m_pushButtonCancel;
};

} // namespace ZELMGUI

#endif // ZelmGUI_AddClimateDataDialogH

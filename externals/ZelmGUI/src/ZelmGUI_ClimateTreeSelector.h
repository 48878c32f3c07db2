/*	Station tree of the standard and user climate database with filters and tools. */
#ifndef ZelmGUI_ClimateTreeSelectorH
#define ZelmGUI_ClimateTreeSelectorH

#include <QSet>
#include <QWidget>

#include "KOR_Path.h"

#include "ZelmGUI_Settings.h"
#include "ZelmGUI_StationInformation.h"

class QCheckBox;
class QItemSelection;
class QToolButton;
class QTreeView;

namespace ZELMGUI {

class ClimateItemDelegate;
class ClimateRemoteAccess;
class ClimateTreeModelDatabase;

/*! The user picks a station of the climate databases; every selection change is reported
	as a station record. Filters disable stations without the required quantities; the
	table button shows the selected station's data, the add button opens the dialog that
	adds climate data to the user database (with the server's catalogue when one arrived).
*/
class ClimateTreeSelector : public QWidget {
	Q_OBJECT
public:
	explicit ClimateTreeSelector(QWidget * parent = nullptr);
	~ClimateTreeSelector() override;

	/*! Scans the databases, expands the tree and asks the server (when one is configured)
		for its catalogue.
	*/
	void setupUI(Settings settings);
	/*! Copies the settings and rescans. */
	void setSettings(const Settings & settings);

	/*! Selects the station of a database reference ("${Climate Database}/..." for
		CS_DATABASE, "${User Climate Database}/..." for CS_USER_DATABASE, else a path);
		without signalAllowed no climateSelected follows. False when there is no such station.
	*/
	bool selectClimateFile(const KOR::Path & reference, ClimateSource source, bool signalAllowed);
	/*! Selects the first item of that name (signals on). */
	bool selectByName(const QString & name);
	/*! Selects the first selectable station of the source, depth first (signals on). */
	bool selectFirstStation(ClimateSource source);
	bool hasClimateFile(const KOR::Path & file) const;
	/*! The selected station, an empty record when none. */
	StationInformation selectedClimate() const;

	ClimateTreeModelDatabase * databaseModel() const { return m_databaseModel; }
	QTreeView * treeView() const { return m_treeView; }
	const QString & remoteCatalogue() const { return m_remoteCatalogue; }

signals:
	void climateSelected(ZELMGUI::StationInformation station);

public slots:
	void updateData();
	void updateFilterFlags();

private slots:
	void on_toolButtonExpandAll_clicked();
	void on_toolButtonCollapsAll_clicked();
	void onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	void on_toolButtonAddClimateFile_clicked();
	void requestFinished(QByteArray data);
	void requestError(QString message);
	void onAddStationToUserDatabase(ZELMGUI::StationInformation station);
	void on_toolButtonTableView_clicked();

private:
	void saveExpandedState();
	void saveExpandedOnLevel(const QModelIndex & index);
	void restoreExpandedState();
	void restoreExpandedOnLevel(const QModelIndex & index);
	/*! Key of an item: its name path. */
	QString itemKey(const QModelIndex & index) const;

	Settings					m_settings;
	QString						m_remoteCatalogue;
	ClimateTreeModelDatabase *	m_databaseModel;
	ClimateItemDelegate *		m_delegate = nullptr;
	ClimateRemoteAccess *		m_remoteAccess;
	QSet<QString>				m_expandedItems;

	QTreeView *		m_treeView;
	QToolButton *	m_toolButtonExpandAll;
	QToolButton *	m_toolButtonCollapsAll;
	QToolButton *	m_toolButtonTableView;
	QToolButton *	m_toolButtonAddClimateFile;
	QCheckBox *		m_checkBoxShortwaveRadiation;
	QCheckBox *		m_checkBoxLongwaveRadiation;
	QCheckBox *		m_checkBoxRain;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateTreeSelectorH

/*	The station tree of the standard and the user climate database. */
#ifndef ZelmGUI_ClimateTreeModelDatabaseH
#define ZelmGUI_ClimateTreeModelDatabaseH

#include <memory>
#include <vector>

#include "KOR_Path.h"

#include "ZelmGUI_Settings.h"
#include "ZelmGUI_StationInformation.h"
#include "ZelmGUI_StationTreeItem.h"
#include "ZelmGUI_StationTreeModelBase.h"

namespace ZELMGUI {

/*! Every binary climate container (*.c6b) of both databases as a station leaf, below
	grouping items named after the sub-directories, the standard database first, each in the
	order of the file paths. Stations of the user database are blue;
	stations lacking a required quantity (view flags) are disabled. Files that cannot be
	read are reported through the message handler and left out.
*/
class ClimateTreeModelDatabase : public StationTreeModelBase<ClimateTreeModelDatabaseItem> {
	Q_OBJECT
public:
	explicit ClimateTreeModelDatabase(QObject * parent);

	/*! Rescans both databases (model reset). */
	void updateData(Settings settings);
	/*! Appends a station and inserts it into the tree (model reset); a station whose file
		is held already replaces that record and keeps its leaf. The flag is unused.
	*/
	void addItem(StationInformation station, bool flag);
	/*! Which quantities a station needs to be enabled. */
	void setViewFlags(bool shortwave, bool longwave, bool drivingRain);

	/*! First item whose file path text equals the path exactly, else invalid. */
	QModelIndex itemByFilename(const KOR::Path & filename) const;
	/*! First item, depth first, with exactly this name (column 0), else invalid. */
	QModelIndex itemByName(const QString & name) const;
	/*! Names from the top level down to the item (its identity in the tree). */
	QStringList namePath(const QModelIndex & index) const;

	const std::vector<StationInformation> & stations() const { return m_stations; }

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
	typedef ClimateTreeModelDatabaseItem Item;

	void scan(const QString & directory, ClimateSource source, const QString & langId);
	void insertStation(int i);
	QModelIndex findByName(const QModelIndex & parent, const QString & name) const;

	bool							m_needsShortwave = true;
	bool							m_needsLongwave = false;
	bool							m_needsDrivingRain = false;
};

/*! The directory names of dir below root (empty when dir does not lie below root). */
QStringList relativeDirectoryNames(const QString & root, const QString & dir);

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateTreeModelDatabaseH

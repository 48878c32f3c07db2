/*	The station catalogue of the climate station server as a tree. */
#ifndef ZelmGUI_ClimateTreeModelRemoteH
#define ZelmGUI_ClimateTreeModelRemoteH

#include <memory>
#include <vector>

#include "KOR_Path.h"

#include "ZelmGUI_Settings.h"
#include "ZelmGUI_StationInformation.h"
#include "ZelmGUI_StationTreeItem.h"
#include "ZelmGUI_StationTreeModelBase.h"

class QTreeView;

namespace ZELMGUI {

/*! Continent, country, province, city and station levels, each sorted by name; the
	catalogue's entries that parse() rejects are left out.
*/
class ClimateTreeModelRemote : public StationTreeModelBase<ClimateTreeModelRemoteItem> {
	Q_OBJECT
public:
	ClimateTreeModelRemote(Settings settings, QTreeView * view, QObject * parent);

	/*! Replaces the content by the stations of the catalogue text (model reset). */
	void update(const QString & catalogue, QWidget * parent);
	/*! The same from a catalogue file; a file that cannot be opened changes nothing. */
	void update(const KOR::Path & catalogueFile, QWidget * parent);

	/*! Name shown for a continent; empty for values outside the enumeration. */
	static QString continentNames(Continents continent);

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
	typedef ClimateTreeModelRemoteItem Item;

	Settings						m_settings;
	QTreeView *						m_view;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateTreeModelRemoteH

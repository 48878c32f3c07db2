/*	The item structure shared by the two station tree models. */
#ifndef ZelmGUI_StationTreeModelBaseH
#define ZelmGUI_StationTreeModelBaseH

#include <memory>
#include <vector>

#include <QAbstractItemModel>

#include "ZelmGUI_StationInformation.h"

namespace ZELMGUI {

/*! A tree of Item objects (root "World", not shown) whose leaves point into the list of
	station records. Column 0 holds the names of grouping items and the data markers of
	stations, column 1 the names of stations; a level that holds a station has two columns.
*/
template <typename Item>
class StationTreeModelBase : public QAbstractItemModel {
public:
	explicit StationTreeModelBase(QObject * parent) :
		QAbstractItemModel(parent),
		m_root(newRoot())
	{}

	/*! The record of a station leaf; null for an invalid index or a section. */
	const StationInformation * stationFromIndex(const QModelIndex & index) const {
		if (!index.isValid())
			return nullptr;
		const Item * item = itemOf(index);
		const int i = item->stationIndex();
		if (item->isSection() || i < 0 || i >= static_cast<int>(m_stations.size()))
			return nullptr;
		return &m_stations[static_cast<std::size_t>(i)];
	}

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override {
		if (!hasIndex(row, column, parent))
			return QModelIndex();
		std::shared_ptr<Item> child = itemOf(parent)->child(row);
		return child ? createIndex(row, column, child.get()) : QModelIndex();
	}

	QModelIndex parent(const QModelIndex & index) const override {
		if (!index.isValid())
			return QModelIndex();
		std::shared_ptr<Item> p = itemOf(index)->parent();
		if (!p || p == m_root)
			return QModelIndex();
		std::shared_ptr<Item> grand = p->parent();
		const int row = grand ? grand->childPos(p.get()) : 0;
		return row < 0 ? QModelIndex() : createIndex(row, 0, p.get());
	}

	int rowCount(const QModelIndex & parent = QModelIndex()) const override {
		if (parent.isValid() && parent.column() != 0)
			return 0;
		return itemOf(parent)->childCount();
	}

	int columnCount(const QModelIndex & parent = QModelIndex()) const override {
		if (!parent.isValid())
			return 2;
		const Item * item = itemOf(parent);
		for (int i = 0; i < item->childCount(); ++i)
			if (!item->child(i)->isSection())
				return 2;
		return 1;
	}

protected:
	static std::shared_ptr<Item> newRoot() {
		return std::make_shared<Item>("World", true, std::weak_ptr<Item>());
	}

	Item * itemOf(const QModelIndex & index) const {
		return index.isValid() ? static_cast<Item *>(index.internalPointer()) : m_root.get();
	}

	/*! Display and decoration data common to both trees; invalid for other roles. */
	QVariant commonData(const QModelIndex & index, int role) const;

	/*! The default flags, without selection for grouping items. */
	Qt::ItemFlags commonFlags(const QModelIndex & index) const {
		if (!index.isValid())
			return Qt::NoItemFlags;
		Qt::ItemFlags f = QAbstractItemModel::flags(index);
		return itemOf(index)->isSection() ? (f & ~Qt::ItemIsSelectable) : f;
	}

	std::vector<StationInformation>	m_stations;
	std::shared_ptr<Item>			m_root;
};

} // namespace ZELMGUI

#include "ZelmGUI_ClimateItemDelegate.h"

namespace ZELMGUI {

template <typename Item>
QVariant StationTreeModelBase<Item>::commonData(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	const Item * item = itemOf(index);
	if (role == Qt::DisplayRole) {
		const int nameColumn = item->isSection() ? 0 : 1;
		return index.column() == nameColumn ? QVariant(item->name()) : QVariant();
	}
	if (role == Qt::DecorationRole && !item->isSection() && index.column() != 1) {
		const StationInformation * s = stationFromIndex(index);
		return s ? QVariant(dataKindBits(*s)) : QVariant();
	}
	return QVariant();
}

} // namespace ZELMGUI

#endif // ZelmGUI_StationTreeModelBaseH

/*	Common part of the two station tree item classes: a section (root or grouping level)
	or a station leaf that points into its model's station list.
*/
#ifndef ZelmGUI_StationTreeItemH
#define ZelmGUI_StationTreeItemH

#include <memory>
#include <vector>

#include <QString>

namespace ZELMGUI {

/*! Tree item of a station model; Item is the derived class. Children are owned through
	shared pointers, the parent is a weak pointer. Copies share their children.
*/
template <typename Item>
class StationTreeItem {
public:
	StationTreeItem(const QString & name, bool isSection, std::weak_ptr<Item> parent) :
		m_parent(std::move(parent)), m_name(name), m_isSection(isSection)
	{}

	/*! Appends the child and returns the stored pointer. */
	std::shared_ptr<Item> addChild(std::shared_ptr<Item> child) {
		m_children.push_back(child);
		return m_children.back();
	}
	int childCount() const { return static_cast<int>(m_children.size()); }
	/*! Position of the child whose object is item, -1 when it is no child. */
	int childPos(const Item * item) const {
		for (std::size_t i = 0; i < m_children.size(); ++i)
			if (m_children[i].get() == item)
				return static_cast<int>(i);
		return -1;
	}
	/*! The parent, empty when absent or gone. */
	std::shared_ptr<Item> parent() { return m_parent.lock(); }
	bool isSection() const { return m_isSection; }
	QString name() const { return m_name; }
	int stationIndex() const { return m_stationIndex; }
	void setStationIndex(int index) { m_stationIndex = index; }

protected:
	std::shared_ptr<Item> childAt(long long i) const {
		if (i < 0 || i >= static_cast<long long>(m_children.size()))
			return std::shared_ptr<Item>();
		return m_children[static_cast<std::size_t>(i)];
	}

	std::vector<std::shared_ptr<Item>>	m_children;
	std::weak_ptr<Item>					m_parent;
	QString								m_name;
	bool								m_isSection;
	int									m_stationIndex = -1;
};

/*! Item of the database station tree. */
class ClimateTreeModelDatabaseItem : public StationTreeItem<ClimateTreeModelDatabaseItem> {
public:
	ClimateTreeModelDatabaseItem(const QString & name, bool isSection,
								 std::weak_ptr<ClimateTreeModelDatabaseItem> parent) :
		StationTreeItem(name, isSection, std::move(parent))
	{}
	/*! Child at position i, empty outside 0 .. childCount() - 1. */
	std::shared_ptr<ClimateTreeModelDatabaseItem> child(unsigned int i) const { return childAt(i); }
	/*! First child whose name equals the text exactly, else empty. */
	std::shared_ptr<ClimateTreeModelDatabaseItem> childByName(const QString & name) const {
		for (const auto & c : m_children)
			if (c->m_name == name)
				return c;
		return std::shared_ptr<ClimateTreeModelDatabaseItem>();
	}
	/*! Clears the children of every child, depth first, then removes all children. */
	void clearChilds() {
		for (auto & c : m_children)
			c->clearChilds();
		m_children.clear();
	}
};

/*! Item of the server catalogue tree. */
class ClimateTreeModelRemoteItem : public StationTreeItem<ClimateTreeModelRemoteItem> {
public:
	ClimateTreeModelRemoteItem(const QString & name, bool isSection,
							   std::weak_ptr<ClimateTreeModelRemoteItem> parent) :
		StationTreeItem(name, isSection, std::move(parent))
	{}
	/*! Child at position i, empty outside 0 .. childCount() - 1. */
	std::shared_ptr<ClimateTreeModelRemoteItem> child(int i) const { return childAt(i); }
	/*! Position among the parent's children: 0 without parent, -1 when the parent does not
		hold it.
	*/
	int row() const {
		std::shared_ptr<ClimateTreeModelRemoteItem> p = m_parent.lock();
		if (!p)
			return 0;
		return p->childPos(static_cast<const ClimateTreeModelRemoteItem *>(this));
	}
};

} // namespace ZELMGUI

#endif // ZelmGUI_StationTreeItemH

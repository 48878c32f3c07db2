#include "ZelmGUI_ClimateTreeModelDatabase.h"

#include <QBitArray>

#include "ZelmGUI_ClimateItemDelegate.h"
#include <QDir>
#include <QDirIterator>

#include "KOR_Exception.h"

namespace ZELMGUI {

QStringList relativeDirectoryNames(const QString & root, const QString & dir) {
	const QString sep = QDir::separator();
	QStringList r = QDir::toNativeSeparators(QDir(root).absolutePath()).split(sep, Qt::SkipEmptyParts);
	QStringList d = QDir::toNativeSeparators(QDir(dir).absolutePath()).split(sep, Qt::SkipEmptyParts);
	QStringList names;
	if (d.size() < r.size())
		return names;
	for (int i = 0; i < d.size(); ++i) {
		if (i < r.size()) {
			if (d[i] != r[i])
				return names;
		}
		else
			names << d[i];
	}
	return names;
}


ClimateTreeModelDatabase::ClimateTreeModelDatabase(QObject * parent) :
	QAbstractItemModel(parent),
	m_root(std::make_shared<Item>("World", true, std::weak_ptr<Item>()))
{}


void ClimateTreeModelDatabase::updateData(Settings settings) {
	beginResetModel();
	m_stations.clear();
	m_root = std::make_shared<Item>("World", true, std::weak_ptr<Item>());
	scan(settings.m_climateDatabaseDir, CS_DATABASE, settings.m_langId);
	scan(settings.m_userClimateDatabaseDir, CS_USER_DATABASE, settings.m_langId);
	for (std::size_t i = 0; i < m_stations.size(); ++i)
		insertStation(static_cast<int>(i));
	endResetModel();
}


void ClimateTreeModelDatabase::scan(const QString & directory, ClimateSource source, const QString & langId) {
	if (directory.isEmpty() || !QFileInfo(directory).isDir())
		return;
	QDir dir(directory);
	dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
	dir.setNameFilters(QStringList() << "*.c6b");
	QDirIterator it(dir, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		it.next();
		QFileInfo info = it.fileInfo();
		if (!info.isFile())
			continue;
		StationInformation station(langId);
		try {
			station.readInfo(info, source, true, false);
			station.m_filename = info.fileName();
			station.m_name = info.completeBaseName();
			station.m_categories = relativeDirectoryNames(directory, info.absolutePath());
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			continue; // unreadable files are left out
		}
		m_stations.push_back(std::move(station));
	}
}


void ClimateTreeModelDatabase::insertStation(int i) {
	const StationInformation & s = m_stations[static_cast<std::size_t>(i)];
	std::shared_ptr<Item> current = m_root;
	for (const QString & category : s.m_categories) {
		std::shared_ptr<Item> next = current->childByName(category);
		if (!next)
			next = current->addChild(std::make_shared<Item>(category, true, current));
		current = next;
	}
	std::shared_ptr<Item> leaf = current->addChild(std::make_shared<Item>(s.m_name, false, current));
	leaf->setStationIndex(i);
}


void ClimateTreeModelDatabase::addItem(StationInformation station, bool /*flag*/) {
	beginResetModel();
	// a replaced file keeps its one leaf; only its record changes
	const QString path = station.m_fileInfo.absoluteFilePath();
	bool replaced = false;
	if (!station.m_fileInfo.filePath().isEmpty())
		for (StationInformation & s : m_stations)
			if (!s.m_fileInfo.filePath().isEmpty() && s.m_fileInfo.absoluteFilePath() == path) {
				s = std::move(station);
				replaced = true;
				break;
			}
	if (!replaced) {
		m_stations.push_back(std::move(station));
		insertStation(static_cast<int>(m_stations.size()) - 1);
	}
	endResetModel();
}


void ClimateTreeModelDatabase::setViewFlags(bool shortwave, bool longwave, bool drivingRain) {
	emit layoutAboutToBeChanged();
	m_needsShortwave = shortwave;
	m_needsLongwave = longwave;
	m_needsDrivingRain = drivingRain;
	emit layoutChanged();
}


ClimateTreeModelDatabase::Item * ClimateTreeModelDatabase::itemOf(const QModelIndex & index) const {
	return index.isValid() ? static_cast<Item *>(index.internalPointer()) : m_root.get();
}


QModelIndex ClimateTreeModelDatabase::itemByFilename(const KOR::Path & filename) const {
	if (rowCount() == 0)
		return QModelIndex();
	QModelIndexList hits = match(index(0, 0), Qt::UserRole, QString::fromStdString(filename.str()), -1,
								 Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
	return hits.isEmpty() ? QModelIndex() : hits.first();
}


QModelIndex ClimateTreeModelDatabase::findByName(const QModelIndex & parent, const QString & name) const {
	for (int r = 0; r < rowCount(parent); ++r) {
		QModelIndex idx = index(r, 0, parent);
		if (itemOf(idx)->name() == name)
			return idx;
		QModelIndex below = findByName(idx, name);
		if (below.isValid())
			return below;
	}
	return QModelIndex();
}


QModelIndex ClimateTreeModelDatabase::itemByName(const QString & name) const {
	return findByName(QModelIndex(), name);
}


const StationInformation * ClimateTreeModelDatabase::stationFromIndex(const QModelIndex & index) const {
	if (!index.isValid())
		return nullptr;
	const Item * item = itemOf(index);
	if (item->isSection())
		return nullptr;
	int i = item->stationIndex();
	if (i < 0 || i >= static_cast<int>(m_stations.size()))
		return nullptr;
	return &m_stations[static_cast<std::size_t>(i)];
}


QStringList ClimateTreeModelDatabase::namePath(const QModelIndex & index) const {
	QStringList names;
	for (QModelIndex i = index; i.isValid(); i = i.parent())
		names.prepend(itemOf(i)->name());
	return names;
}


QModelIndex ClimateTreeModelDatabase::index(int row, int column, const QModelIndex & parent) const {
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	std::shared_ptr<Item> child = itemOf(parent)->child(static_cast<unsigned int>(row));
	return child ? createIndex(row, column, child.get()) : QModelIndex();
}


QModelIndex ClimateTreeModelDatabase::parent(const QModelIndex & index) const {
	if (!index.isValid())
		return QModelIndex();
	std::shared_ptr<Item> p = itemOf(index)->parent();
	if (!p || p == m_root)
		return QModelIndex();
	std::shared_ptr<Item> grand = p->parent();
	int row = grand ? grand->childPos(p.get()) : 0;
	if (row < 0)
		return QModelIndex();
	return createIndex(row, 0, p.get());
}


int ClimateTreeModelDatabase::rowCount(const QModelIndex & parent) const {
	if (parent.isValid() && parent.column() != 0)
		return 0;
	return itemOf(parent)->childCount();
}


int ClimateTreeModelDatabase::columnCount(const QModelIndex & parent) const {
	if (!parent.isValid())
		return 2;
	// two columns wherever a station stands, so that its name (column 1) is shown also
	// when the level begins with a grouping item
	const Item * item = itemOf(parent);
	for (int i = 0; i < item->childCount(); ++i)
		if (!item->child(static_cast<unsigned int>(i))->isSection())
			return 2;
	return 1;
}


QVariant ClimateTreeModelDatabase::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	const Item * item = itemOf(index);
	if (item->isSection()) {
		if (role == Qt::DisplayRole && index.column() == 0)
			return item->name();
		return QVariant();
	}
	const StationInformation * s = stationFromIndex(index);
	if (!s)
		return QVariant();
	switch (role) {
		case Qt::DisplayRole:
			return index.column() == 1 ? QVariant(item->name()) : QVariant();
		case Qt::DecorationRole: {
			if (index.column() == 1)
				return QVariant();
			return dataKindBits(*s);
		}
		case Qt::ForegroundRole:
			return QColor(s->m_climateSource == CS_USER_DATABASE ? Qt::blue : Qt::black);
		case Qt::UserRole:
			return s->m_fileInfo.absoluteFilePath();
		default:
			return QVariant();
	}
}


Qt::ItemFlags ClimateTreeModelDatabase::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags f = QAbstractItemModel::flags(index);
	const Item * item = itemOf(index);
	if (item->isSection())
		return f & ~Qt::ItemIsSelectable;
	const StationInformation * s = stationFromIndex(index);
	if (s && ((m_needsShortwave && !s->m_containsShortwaveRadiation) || (m_needsLongwave && !s->m_containsLongwaveRadiation)
			  || (m_needsDrivingRain && !s->m_containsDrivingRain)))
		f &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	return f;
}


QVariant ClimateTreeModelDatabase::headerData(int /*section*/, Qt::Orientation /*orientation*/, int role) const {
	if (role == Qt::DisplayRole)
		return tr("World");
	return QVariant();
}

} // namespace ZELMGUI

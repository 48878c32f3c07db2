/*
 * Turns two directory trees of climate containers into one station tree. The records lie in the
 * flat vector m_stations, and each leaf holds only an index into it, so records must keep their
 * positions while the tree exists. updateData() clears both, scans the standard and then the user
 * directory, and inserts the leaves; addItem() replaces or appends a single record. Both work
 * inside a model reset, and the lookups then search the finished tree.
 */
#include "ZelmGUI_ClimateTreeModelDatabase.h"

#include <QDir>
#include <QDirIterator>

#include "KOR_Exception.h"

namespace ZELMGUI {

// Compares whole path components, case-sensitively: root "/db" and directory "/db/Europe/Germany"
// give "Europe", "Germany", while "/dbx/Europe" gives nothing. The root itself also gives an empty
// list, so that result alone does not tell inside from outside.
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
	StationTreeModelBase(parent)
{}


void ClimateTreeModelDatabase::updateData(Settings settings) {
	beginResetModel();
	m_stations.clear();
	m_root = newRoot();
	scan(settings.m_climateDatabaseDir, CS_DATABASE, settings.m_langId);
	scan(settings.m_userClimateDatabaseDir, CS_USER_DATABASE, settings.m_langId);
	// Runs after both scans; the position in m_stations becomes the leaf's index.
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
	// in name order, so that the tree does not depend on the order the file system lists them in
	QStringList files;
	QDirIterator it(dir, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		it.next();
		// The name filter also lets through a directory whose name ends in .c6b.
		if (it.fileInfo().isFile())
			files << it.filePath();
	}
	files.sort();
	for (const QString & file : files) {
		const QFileInfo info(file);
		StationInformation station(langId);
		try {
			station.readInfo(info, source, true, false);
			// Set after readInfo(), so that the tree follows the file and directory names whatever
			// was read. completeBaseName() cuts only the last suffix: "Town.2020.c6b" becomes
			// "Town.2020".
			station.m_filename = info.fileName();
			station.m_name = info.completeBaseName();
			station.m_categories = relativeDirectoryNames(directory, info.absolutePath());
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			continue; // unreadable files are left out
		}
		// Reached only when reading succeeded, so a failed file leaves no partial record and takes
		// up no index.
		m_stations.push_back(std::move(station));
	}
}


// Walks down from the root and creates only the levels still lacking, so two stations in
// Europe/Germany share both grouping items. A station without categories hangs directly below the
// root.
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
	// An index stays valid when the vector grows and moves its records; a pointer would not.
	leaf->setStationIndex(i);
}


void ClimateTreeModelDatabase::addItem(StationInformation station, bool /*flag*/) {
	beginResetModel();
	// a replaced file keeps its one leaf; only its record changes
	const QString path = station.m_fileInfo.absoluteFilePath();
	bool replaced = false;
	// Stations without a file path never count as the same file; each of them is appended.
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
	// Only the flags of the items change, so a layout change suffices: views query them again, and
	// the expanded branches survive, which a reset would collapse.
	emit layoutAboutToBeChanged();
	m_needsShortwave = shortwave;
	m_needsLongwave = longwave;
	m_needsDrivingRain = drivingRain;
	emit layoutChanged();
}


QModelIndex ClimateTreeModelDatabase::itemByFilename(const KOR::Path & filename) const {
	// match() needs a valid start index, which an empty tree cannot give.
	if (rowCount() == 0)
		return QModelIndex();
	// Compares with the text data() returns for Qt::UserRole, so the path must be absolute and
	// written with forward slashes.
	QModelIndexList hits = match(index(0, 0), Qt::UserRole, QString::fromStdString(filename.str()), -1,
								 Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
	return hits.isEmpty() ? QModelIndex() : hits.first();
}


QModelIndex ClimateTreeModelDatabase::findByName(const QModelIndex & parent, const QString & name) const {
	for (int r = 0; r < rowCount(parent); ++r) {
		QModelIndex idx = index(r, 0, parent);
		// The item is tested before its children, so a grouping item wins over a station of the
		// same name below it.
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


QStringList ClimateTreeModelDatabase::namePath(const QModelIndex & index) const {
	QStringList names;
	for (QModelIndex i = index; i.isValid(); i = i.parent())
		names.prepend(itemOf(i)->name());
	return names;
}


QVariant ClimateTreeModelDatabase::data(const QModelIndex & index, int role) const {
	if (role == Qt::DisplayRole || role == Qt::DecorationRole)
		return commonData(index, role);
	const StationInformation * s = stationFromIndex(index);
	// Items without a station have no colour and no file path.
	if (s == nullptr)
		return QVariant();
	if (role == Qt::ForegroundRole)
		return QColor(s->m_climateSource == CS_USER_DATABASE ? Qt::blue : Qt::black);
	if (role == Qt::UserRole)
		return s->m_fileInfo.absoluteFilePath();
	return QVariant();
}


Qt::ItemFlags ClimateTreeModelDatabase::flags(const QModelIndex & index) const {
	Qt::ItemFlags f = commonFlags(index);
	const StationInformation * s = stationFromIndex(index);
	// One lacking quantity is enough to disable a station. With the initial flags only shortwave
	// radiation is required, so a station without longwave radiation or driving rain stays
	// selectable.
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

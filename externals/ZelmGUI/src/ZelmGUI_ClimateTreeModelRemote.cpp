/*
 * Builds a five-level station tree from a JSON catalogue. update() first parses the entries into
 * m_stations, then sorts their indices into nested maps by name, and last walks the maps to create
 * the items, so the order in the catalogue does not matter to the tree. Leaves refer to their
 * records by index, hence m_stations must not be reordered afterwards. All of this happens inside
 * one model reset.
 */
#include "ZelmGUI_ClimateTreeModelRemote.h"

#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>

namespace ZELMGUI {

namespace {

/*! Case-sensitive order of the UTF-16 code units. */
struct NameLess {
	bool operator()(const QString & a, const QString & b) const { return QString::compare(a, b, Qt::CaseSensitive) < 0; }
};

// The value is the station's index in m_stations; each outer map adds one level of the tree.
typedef std::map<QString, int, NameLess>			StationMap;
typedef std::map<QString, StationMap, NameLess>		CityMap;
typedef std::map<QString, CityMap, NameLess>		ProvinceMap;
typedef std::map<QString, ProvinceMap, NameLess>	CountryMap;

} // namespace


ClimateTreeModelRemote::ClimateTreeModelRemote(Settings settings, QTreeView * view, QObject * parent) :
	StationTreeModelBase(parent),
	m_settings(std::move(settings)),
	m_view(view)
{}


QString ClimateTreeModelRemote::continentNames(Continents continent) {
	switch (continent) {
		case CT_EUROPE: return tr("Europe");
		case CT_ASIA: return tr("Asia");
		case CT_AFRICA: return tr("Africa");
		case CT_SOUTH_PACIFIC: return tr("South Pacific");
		case CT_SOUTH_AMERICA: return tr("South America");
		case CT_NORTH_AMERICA: return tr("North America");
		case CT_ANTARCTICA: return tr("Antarctica");
		case CT_SOMEWHERE: return tr("Somewhere");
	}
	return QString();
}


void ClimateTreeModelRemote::update(const KOR::Path & catalogueFile, QWidget * parent) {
	QFile f(QString::fromStdString(catalogueFile.str()));
	if (!f.open(QIODevice::ReadOnly))
		return;
	update(QString::fromUtf8(f.readAll()), parent);
}


void ClimateTreeModelRemote::update(const QString & catalogue, QWidget * parent) {
	beginResetModel();
	m_stations.clear();
	m_root = newRoot();
	if (catalogue.isEmpty()) {
		// The reset has to be closed on this early way out too; the model is then empty.
		endResetModel();
		return;
	}
	Countries countries;
	// Text that is not a JSON array gives an empty array and thus an empty tree.
	const QJsonArray entries = QJsonDocument::fromJson(catalogue.toUtf8()).array();
	const int n = entries.size();
	// Three passes of at most n steps each: parsing, grouping and building. With 100 entries of
	// which 90 are accepted, the count reaches 100, 190 and at most 280.
	QProgressDialog progress(tr("Create climate model"), tr("Abort"), 0, 3 * n, parent);
	progress.setWindowModality(Qt::WindowModal);
	progress.setAutoClose(true);
	int step = 0;
	for (const QJsonValue & v : entries) {
		progress.setValue(step++);
		StationInformation s(m_settings.m_langId);
		if (s.parse(v.toObject())) {
			m_stations.push_back(s);
			// Completes the stored copy, not s, because the grouping below reads m_stations.
			m_stations.back().complete(countries);
		}
	}

	std::array<CountryMap, CT_SOMEWHERE + 1> groups;
	for (std::size_t i = 0; i < m_stations.size(); ++i) {
		progress.setValue(step++);
		const StationInformation & s = m_stations[i];
		// A continent outside the enumeration goes to "Somewhere", which also keeps the index
		// within the array.
		int c = (s.m_continent >= CT_EUROPE && s.m_continent <= CT_SOMEWHERE) ? s.m_continent : CT_SOMEWHERE;
		// Stations that agree in continent, country, province, city and name share one entry, and
		// the later index replaces the earlier; both records stay in m_stations.
		groups[std::size_t(c)][s.m_countryLong][s.m_provinceLong][s.m_city][s.m_name] = int(i);
	}
	for (int c = 0; c <= CT_SOMEWHERE; ++c) {
		// Continents without stations get no item; the others appear in the order of their
		// enumeration values, not by name.
		if (groups[std::size_t(c)].empty())
			continue;
		auto continent = m_root->addChild(std::make_shared<Item>(continentNames(Continents(c)), true, m_root));
		for (const auto & country : groups[std::size_t(c)]) {
			auto countryItem = continent->addChild(std::make_shared<Item>(country.first, true, continent));
			for (const auto & province : country.second) {
				auto provinceItem = countryItem->addChild(std::make_shared<Item>(province.first, true, countryItem));
				for (const auto & city : province.second) {
					auto cityItem = provinceItem->addChild(std::make_shared<Item>(city.first, true, provinceItem));
					for (const auto & station : city.second) {
						progress.setValue(std::min(step++, 3 * n));
						auto leaf = cityItem->addChild(std::make_shared<Item>(station.first, false, cityItem));
						leaf->setStationIndex(station.second);
					}
				}
			}
		}
	}
	// Rejected entries leave the count short of the maximum; setting it here lets the dialog close
	// itself.
	progress.setValue(3 * n);
	endResetModel();
}


QVariant ClimateTreeModelRemote::data(const QModelIndex & index, int role) const {
	return commonData(index, role);
}


Qt::ItemFlags ClimateTreeModelRemote::flags(const QModelIndex & index) const {
	return commonFlags(index);
}


QVariant ClimateTreeModelRemote::headerData(int, Qt::Orientation, int role) const {
	return role == Qt::DisplayRole ? QVariant(tr("World")) : QVariant();
}

} // namespace ZELMGUI

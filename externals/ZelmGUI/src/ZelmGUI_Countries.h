/*	The country table: country and province names and the continent of a country key. */
#ifndef ZelmGUI_CountriesH
#define ZelmGUI_CountriesH

#include <QList>
#include <QMap>
#include <QString>

namespace ZELMGUI {

/*! Continent group of a country; the values are written into catalogue entries. */
enum Continents {
	CT_EUROPE,
	CT_ASIA,
	CT_AFRICA,
	CT_SOUTH_PACIFIC,
	CT_SOUTH_AMERICA,
	CT_NORTH_AMERICA,
	CT_ANTARCTICA,
	CT_SOMEWHERE
};

/*! One row of the table. */
struct Country {
	QString					m_name;
	/*! Table key (three-letter country code). */
	QString					m_code;
	Continents				m_continent = CT_SOMEWHERE;
	/*! Province key to province name. */
	QMap<QString, QString>	m_provinces;
};

/*! The table embedded as ":/text/country_codes.json", read on construction; a missing or
	broken resource gives an empty table.
*/
class Countries {
public:
	Countries();

	/*! Continent of the row with exactly this key, CT_SOMEWHERE when there is none. */
	Continents continent(const QString & countryKey) const;
	/*! Country name, empty when there is no such row. */
	QString longCountry(const QString & countryKey) const;
	/*! Province name, empty when the row or the province is missing. */
	QString longProvince(const QString & countryKey, const QString & provinceKey) const;

	const QList<Country> & countries() const { return m_countries; }

private:
	const Country * find(const QString & countryKey) const;

	/*! Rows in ascending key order. */
	QList<Country>	m_countries;
};

} // namespace ZELMGUI

#endif // ZelmGUI_CountriesH

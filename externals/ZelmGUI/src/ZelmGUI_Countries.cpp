/*
 * Reads a country table from a JSON resource in the library and answers lookups by country and
 * province key. The constructor fills the rows once; the lookups share find(), a linear search for
 * the exact key, and fall back to CT_SOMEWHERE or an empty string.
 */
#include "ZelmGUI_Countries.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// the resource lives in the library; a static build would need Q_INIT_RESOURCE
static void initZelmGUIResources() {
	static bool done = false;
	if (!done) {
		// The macro declares a global function and cannot be used inside a namespace, so this
		// helper stands outside ZELMGUI.
		Q_INIT_RESOURCE(ZelmGUI);
		done = true;
	}
}

namespace ZELMGUI {

namespace {

Continents continentFromText(const QString & text) {
	// Must keep the order of the enum, since the index becomes the value: "Africa" at 2 is
	// CT_AFRICA.
	static const char * const TEXTS[] = {"Europe", "Asia", "Africa", "Southwest Pacific", "South America",
										 "North and Central America", "Antarctica"};
	for (int i = 0; i < CT_SOMEWHERE; ++i)
		if (text == QLatin1String(TEXTS[i]))
			return static_cast<Continents>(i);
	return CT_SOMEWHERE;
}

} // namespace

Countries::Countries() {
	initZelmGUIResources();
	QFile file(":/text/country_codes.json");
	if (!file.open(QIODevice::ReadOnly))
		return;
	QJsonParseError error;
	QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
	if (error.error != QJsonParseError::NoError)
		return;
	const QJsonObject top = doc.object();
	for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
		Country row;
		row.m_code = it.key();
		const QJsonObject fields = it.value().toObject();
		// Any key other than the two reserved ones is stored as a province.
		for (auto f = fields.constBegin(); f != fields.constEnd(); ++f) {
			if (f.key() == "_name")
				row.m_name = f.value().toString();
			else if (f.key() == "_continent")
				row.m_continent = continentFromText(f.value().toString());
			else
				row.m_provinces[f.key()] = f.value().toString();
		}
		m_countries.append(row);
	}
}

// The pointer stays valid only while m_countries is unchanged.
const Country * Countries::find(const QString & countryKey) const {
	for (const Country & c : m_countries)
		if (c.m_code == countryKey)
			return &c;
	return nullptr;
}

Continents Countries::continent(const QString & countryKey) const {
	const Country * c = find(countryKey);
	return c ? c->m_continent : CT_SOMEWHERE;
}

QString Countries::longCountry(const QString & countryKey) const {
	const Country * c = find(countryKey);
	return c ? c->m_name : QString();
}

QString Countries::longProvince(const QString & countryKey, const QString & provinceKey) const {
	const Country * c = find(countryKey);
	return c ? c->m_provinces.value(provinceKey) : QString();
}

} // namespace ZELMGUI

/*	Set-up record of the climate library's widgets and the texts the library shares. */
#ifndef ZelmGUI_SettingsH
#define ZelmGUI_SettingsH

#include <array>

#include <QColor>
#include <QString>

namespace ZELMGUI {

/*! What a host program tells the climate widgets; travels by value, every receiver keeps
	its own copy.
*/
struct Settings {
	/*! Language id of multi-language location names and of the help page. */
	QString					m_langId = "en";
	/*! Last option of every file name entry: true selects the toolkit's own file dialog. */
	bool					m_dontUseNativeDialogs = true;
	/*! Colours of the five data marker bars: temperature, relative humidity, short-wave
		radiation, long-wave radiation, driving rain.
	*/
	std::array<QColor, 5>	m_colors = {{QColor("#e00000"), QColor("#5e8deb"), QColor("#ffee00"),
										 QColor("#8c0098"), QColor("#3bd700")}};
	/*! Directory of the standard climate database ("${Climate Database}"). */
	QString					m_climateDatabaseDir;
	/*! Directory of the user climate database ("${User Climate Database}"). */
	QString					m_userClimateDatabaseDir;
	/*! Base address of the climate station server; empty: no server configured (no request
		is sent).
	*/
	QString					m_serverURL;
	/*! Help pages about climate data (German and English) and the forum page; an empty
		address disables its button.
	*/
	QString					m_helpURLGerman;
	QString					m_helpURLEnglish;
	QString					m_forumURL;
};

/*! Placeholder of the standard climate database directory: "${Climate Database}". */
const QString & climateDatabasePlaceholder();
/*! Placeholder of the user climate database directory: "${User Climate Database}". */
const QString & userClimateDatabasePlaceholder();
/*! Placeholder of the project directory: "${Project Directory}". */
const QString & projectDirectoryPlaceholder();

/*! Colour of out-of-range values in the climate table. */
const QColor & tableErrorColor();

} // namespace ZELMGUI

#endif // ZelmGUI_SettingsH

/*	Stand-in for the climate location widget of the climate user-interface library until
	that library lands (see OWNERS.md): the same names, set-up record, signals and
	operations the project properties page and the new-project wizard use. Instead of the
	station map and tree it offers the climate data file reference as text and the albedo.
*/
#ifndef ZELMGUI_ClimateLocationWidgetH
#define ZELMGUI_ClimateLocationWidgetH

#include <QColor>
#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <KOR_Path.h>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace ZELMGUI {

/*! Set-up of the widget: language, a flag, five colours, the two climate directories and the
	climate data server.
*/
struct Settings {
	QString	m_langId;
	bool	m_flag = true;
	QColor	m_colors[5];
	QString	m_climateDBDir;
	QString	m_userClimateDBDir;
	QString	m_serverAddress;
};

/*! Where a climate file reference points. */
enum ClimateSource {
	CS_ClimateDatabase = 0,
	CS_UserClimateDatabase = 1,
	CS_AbsolutePath = 2,
	CS_ProjectDirectory = 3
};

/*! One climate station. */
struct StationInformation {
	/*! File name of the station's climate file. */
	QString		m_filename;
	/*! The local climate file. */
	QFileInfo	m_fileInfo;
};

/*! Climate file and albedo of a project location. */
class ClimateLocationWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateLocationWidget(QWidget * parent = nullptr);

	void setupUI(const Settings & settings);
	void setProjectPath(const KOR::Path & projectFile);
	/*! Shows the reference (signals blocked). */
	void updateFromProject(const KOR::Path & projectFile, const QString & reference, const KOR::Path & resolved,
						   ClimateSource source);

	/*! What the widget shows, for the views and tests. */
	QString reference() const;
	ClimateSource source() const { return m_source; }
	const Settings & settings() const { return m_settings; }

	QLineEdit *			m_lineEditClimateFile = nullptr;
	QDoubleSpinBox *	m_spinBoxAlbedo = nullptr;

signals:
	void climateDataPathChanged(QString path);
	void albedoChanged(double albedo);
	void showClimateReport();
	void copyClimateToLocation(ZELMGUI::StationInformation station);

private:
	Settings		m_settings;
	KOR::Path		m_projectFile;
	ClimateSource	m_source = CS_AbsolutePath;
	QLabel *		m_labelResolved = nullptr;
};

} // namespace ZELMGUI

#endif // ZELMGUI_ClimateLocationWidgetH

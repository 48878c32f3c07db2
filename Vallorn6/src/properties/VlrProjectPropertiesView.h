/*	The project properties page: the climate location (climate data file and albedo) beside
	the project description. Every change becomes an undo command; the page refreshes from
	the project when the location or the project settings change.
*/
#ifndef VlrProjectPropertiesViewH
#define VlrProjectPropertiesViewH

#include <QWidget>

#include <ZelmGUI_ClimateLocationWidget.h>

class QSplitter;
class VlrProjectDescriptionEditWidget;

/*! View 0 of the main window. */
class VlrProjectPropertiesView : public QWidget {
	Q_OBJECT
public:
	explicit VlrProjectPropertiesView(QWidget * parent = nullptr);

	/*! Where a climate file reference points: 0 climate database, 1 user climate database,
		3 project directory, 2 anything else.
	*/
	static ZELMGUI::ClimateSource classifyClimateReference(const QString & reference);

	QSplitter *							splitter = nullptr;
	ZELMGUI::ClimateLocationWidget *	widgetClimateLocation = nullptr;
	VlrProjectDescriptionEditWidget *	widgetProjectDescription = nullptr;

public slots:
	void onProjectModified(int modificationType, void * data);
	void onClimateDataPathChanged(QString newClimateDataPath);
	void onProjectPathChanged(QString newProjectPath);
	void onAlbedoChanged(double albedo);
	void onShowClimateReport();
	void onCopyClimateToLocation(ZELMGUI::StationInformation station);
};

#endif // VlrProjectPropertiesViewH

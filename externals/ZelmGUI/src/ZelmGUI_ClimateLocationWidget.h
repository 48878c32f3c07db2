/*	The climate of a project: a station of the climate databases or a climate file, with
	its description, location, albedo and preview charts.
*/
#ifndef ZelmGUI_ClimateLocationWidgetH
#define ZelmGUI_ClimateLocationWidgetH

#include <QWidget>

#include "KOR_Path.h"

#include "ZelmGUI_Settings.h"
#include "ZelmGUI_StationInformation.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextBrowser;

namespace Wendle {
	class BrowseFilenameWidget;
	class ElidedPathLabel;
	class ValidatingLineEdit;
	class ValueInputComboBox;
}

namespace ZELMGUI {

class ClimateTreeSelector;
class ClimateViewWidget;

/*! Never changes the project: every choice is reported by a signal, and the main program
	calls updateFromProject() with the new state (no signal reaches it meanwhile).
*/
class ClimateLocationWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateLocationWidget(QWidget * parent = nullptr);
	~ClimateLocationWidget() override;

	void setupUI(Settings settings);
	void setSettings(const Settings & settings);
	const Settings & settings() const { return m_settings; }
	void setDatabasePaths(const QString & climateDatabaseDir, const QString & userClimateDatabaseDir);

	/*! Shows the project's climate reference; emits nothing. */
	void updateFromProject(const KOR::Path & projectFile, const KOR::Path & climateReference,
						   const KOR::Path & climateFile, ClimateSource source);
	void updateFromProject(const KOR::Path & projectFile, const KOR::Path & climateFile, ClimateSource source);

	/*! Stores and reports an albedo that differs from the current one. */
	void setAlbedo(double albedo);

	ClimateTreeSelector * treeSelector() const { return m_widgetTreeSelector; }

	/*! Names under the climate preview where the project's driving rain comes from when it
		does not come from the location climate; empty hides the line.
	*/
	void setRainSource(const QString & text);

	/*! The minimum of the stacked arrangement (preview under the location, buttons under the
		climate choice), which the widget takes when it is narrower than its panes side by side.
	*/
	QSize minimumSizeHint() const override;

signals:
	void climateDataPathChanged(QString climateDataPath);
	void albedoChanged(double albedo);
	void showClimateReport();
	void copyClimateToLocation(ZELMGUI::StationInformation station);
	/*! The help button was clicked; a program connected to it opens its help itself (the
		widget then opens no address of its own).
	*/
	void helpRequested();

public slots:
	void setProjectPath(const KOR::Path & newProjectPath);

private slots:
	void onClimateSelected(ZELMGUI::StationInformation climate);
	void on_lineEditClimateDataFilePath_editingFinished();
	void on_radioButtonSelectClimate_toggled(bool checked);
	void on_tabWidget_currentChanged(int index);
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_comboBoxAlbedo_editingFinishedSuccessfully();
	void on_pushButtonClimateInformation_clicked();
	void on_pushButtonHelp_clicked();
	void on_pushButtonReport_clicked();
	void on_pushButtonCopyToLocation_clicked();

protected:
	void resizeEvent(QResizeEvent * e) override;

private:
	void buildForm();
	/*! The panes side by side (wide) or stacked. */
	void arrange(bool wide);
	/*! The width the panes need side by side. */
	int wideMinimumWidth() const;
	/*! Database reference of a station file: placeholder, "/", the path relative to the
		database; the absolute path when the file lies outside the database directory.
	*/
	QString climateDBFileRelative(const QString & filePath, bool userDatabase) const;
	void updateDescription(const StationInformation & station);
	/*! Shows the reference of the file named on the file tab; reports it when \a report is set. */
	void updateFileNameReference(bool report = true);
	/*! True when both name the same file. */
	static bool sameFile(const QString & filePath, const KOR::Path & other);
	void updateLocationData(const StationInformation & station, double albedo);
	void openWebsite(const QString & address);
	/*! Checks one of the two climate radio buttons without their signals; the widgets
		that follow the choice follow it.
	*/
	void showClimateChoice(bool selectClimate);
	/*! Shows the station choice and enables its buttons when climate data are selected. */
	void showClimateWidgets(bool selectClimate);

	StationInformation	m_climate;
	Settings			m_settings;
	KOR::Path			m_climateFilePath;
	/*! The project's climate is the file of the file tab (not a station of the tree). */
	bool				m_projectFileOnFileTab = false;
	KOR::Path			m_projectPath;
	double				m_albedo = 0.2;

	bool							m_wide = true;
	QGridLayout *					m_grid;
	QGridLayout *					m_topLayout;
	QHBoxLayout *					m_buttonsLayout;
	QWidget *						m_widgetRadioGroup;
	QRadioButton *					m_radioButtonSelectClimate;
	QRadioButton *					m_radioButtonNoClimateData;
	QPushButton *					m_pushButtonCopyToLocation;
	QPushButton *					m_pushButtonReport;
	QPushButton *					m_pushButtonHelp;
	QPushButton *					m_pushButtonClimateInformation;
	QTabWidget *					m_tabWidget;
	ClimateTreeSelector *			m_widgetTreeSelector;
	Wendle::BrowseFilenameWidget *	m_lineEditClimateDataFilePath;
	Wendle::ElidedPathLabel *		m_labelFileNameReference;
	QRadioButton *					m_radioButtonRelativeFilePathProjectDir;
	QRadioButton *					m_radioButtonAbsoluteFilePath;
	QGroupBox *						m_groupBoxLocation;
	Wendle::ValidatingLineEdit *	m_lineEditLatitude;
	Wendle::ValidatingLineEdit *	m_lineEditLongitude;
	QComboBox *						m_comboBoxTimeZone;
	Wendle::ValueInputComboBox *	m_comboBoxAlbedo;
	QGroupBox *						m_groupBoxDescription;
	QTextBrowser *					m_textBrowserDescription;
	QGroupBox *						m_groupBoxPreview;
	ClimateViewWidget *				m_widgetClimateView;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateLocationWidgetH

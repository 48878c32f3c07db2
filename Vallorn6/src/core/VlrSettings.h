/*	The program settings of Vallorn6: directories, web addresses, tool paths, colours,
	2D input and 3D preview preferences, the basic length unit and remembered properties.

	One instance, created by main() before any window (construct, setDefaults(), read()),
	reached everywhere through VlrSettings::instance(). Members are public data; their users
	read and write them directly. Written only when the main window closes.
*/
#ifndef VlrSettingsH
#define VlrSettingsH

#include <functional>
#include <map>
#include <vector>
#include <memory>

#include <QColor>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>

#include <Wendle_Settings.h>
#include <Wendle_ValidatingLineEditUnitManager.h>

#include "VlrMaterialDBEntry.h"
#include "VlrWeatherStation.h"

class QNetworkAccessManager;
class QSettings;
class VlrReportSettings;

namespace Wendle {
	class ValidatingLineEditUnit;
}

/*! Colour of selected construction elements, mirrored from VlrSettings. */
extern QColor selectedElementsColor;
/*! Colour of highlighted construction elements, mirrored from VlrSettings. */
extern QColor highlightedElementsColor;

/*! The settings of the main program. */
class VlrSettings : public Wendle::Settings {
public:
	/*! Directories of the program; also the path placeholders "${name}". */
	enum DirectoryType {
		DT_MaterialDB,
		DT_UserMaterialDB,
		DT_ClimateDB,
		DT_UserClimateDB,
		DT_Examples,
		DT_Templates,
		DT_InstallDir,
		NUM_DT
	};

	/*! Generic remembered properties (m_propertyMap). */
	enum PropertyType {
		PT_ConstructionViewGridLinesVisible,
		PT_ConstructionViewEquidistantModeEnabled,
		PT_LastImportDirectory,
		PT_LastFileOpenDirectory,
		PT_UseModernSolver,
		PT_ClearResultDirBeforeStart,
		PT_NumParallelThreads,
		PT_NPWizardLastUsedClimateLocation,
		PT_Restart_Realtime_Dt,
		NUM_PT
	};

	/*! The program's web addresses. */
	enum URLType {
		UT_UpdateInfo,
		UT_NewsFile,
		UT_Forum,
		UT_TutorialSite,
		UT_HelpLeakageSource,
		UT_HelpClimate,
		UT_HelpMaterialDBDialog,
		UT_HelpMaterialEdit,
		UT_HelpOutputs,
		UT_HelpProjectChecks,
		NUM_UT
	};

	/*! An address in English and in German (empty: none). */
	struct URLPair {
		QString m_en;
		QString m_de;
	};

	/*! Placeholder names of the directories, indexed by DirectoryType. */
	static const char * const PLACEHOLDER_NAMES[NUM_DT];
	/*! Program name of the package's climate editor (the climate data manager). */
	static const char * const CLIMATE_EDITOR;

	VlrSettings(const QString & organization, const QString & applicationName);
	~VlrSettings() override;

	VlrSettings(const VlrSettings &) = delete;
	VlrSettings & operator=(const VlrSettings &) = delete;

	/*! The one instance. */
	static VlrSettings & instance();

	void setDefaults() override;
	void read() override;
	void readMainWindowSettings(QByteArray & geometry, QByteArray & state) override;
	void write(QByteArray geometry, QByteArray state) override;

	/*! The address of a type in the current language; when empty, the local help file. */
	QString url(URLType type) const;
	/*! Opens the help of a topic: the online page when it answers, else the local file.
		The page may open after this returns (the online page is asked first); when the
		desktop cannot open it, cannotOpen (when given) is called with the address, at that
		time. Windows open help through VlrOpenHelp, which tells the user.
	*/
	void openHelpPage(URLType type, const QString & anchor = QString(),
					  std::function<void(const QUrl &)> cannotOpen = std::function<void(const QUrl &)>());
	/*! The local help file of a topic and language as file URL (the English one where the
		German page is missing); empty when missing.
	*/
	static QString localHelpFileUrl(URLType type, const QString & langId);
	/*! The folder of the local help pages: "help" in the resources folder; for a program run
		from its source tree the copy that its build assembled.
	*/
	static QString helpDirectory();
	/*! Key stem of an address type; empty for other values. */
	static QString urlKeyName(int type);
	/*! Key of a property type; empty for other values. */
	static QString propertyKeyName(int type);
	/*! True for help addresses that earlier releases stored and that no longer exist. */
	static bool isOutdatedHelpUrl(const QString & url);
	/*! Text of an output quantity type. */
	static QString quantityTypeString(int type);
	/*! Appends the absolute paths of the files below the directory whose suffix is exactly
		the given one: entries of each directory in name order, a sub-directory entered where
		it stands in that order.
	*/
	static void collectFiles(const QString & directory, const QString & suffix, QStringList & files);

	/*! Rebuilds m_weatherStationDB from the headers of the climate files in the built-in and
		the user climate database (the user's directory is created when missing); problems
		are sent as error messages, never thrown.
	*/
	void readWeatherStationDatabase();

	/*! Id for a new user material: above 10000, every built-in id and every user id. */
	unsigned int newUserMaterialId() const;

	/*! Registers a unit line edit and switches it to the basic length unit. */
	void registerUnitEdit(Wendle::ValidatingLineEditUnit * edit);
	/*! Sets the basic length unit of every registered unit edit. */
	void setBasicLengthUnit(const KOR::Unit & unit);
	void setColorHighlightedElements(const QColor & c);
	void setColorSelectedElements(const QColor & c);
	/*! Rebuilds m_frequentlyUsedQuantities from m_quantityUsageCounts. */
	void updateFrequentlyUsedQuantities();

	/*! Called with the address to open (default: the desktop's URL handler); returns false
		when nothing could open it (no browser or viewer for it on the desktop).
	*/
	std::function<bool(const QUrl &)>	m_urlOpener;

	std::map<DirectoryType, QString>	m_directories;
	std::map<URLType, URLPair>			m_urls;
	KOR::QuantityManager				m_quantityManager;
	/*! The climate files of both climate databases, ordered by name. */
	std::vector<VlrWeatherStation>		m_weatherStationDB;
	QString								m_kelvaneExecutable;
	QString								m_7zExecutable;
	QString								m_zelmEditorExecutable;
	/*! The user chose the post-processing and the climate editor program (on the preferences
		page); false: the program filled the path in by its own lookup. A path the program filled
		in gives way to its own lookup when it lies in another tree than the running program's.
	*/
	bool								m_kelvaneChosen = false;
	bool								m_zelmEditorChosen = false;

	/*! The tool program to use of a stored path: the stored one, unless it is no file any more,
		or it was not chosen by the user and lies in another tree than the program's own (the
		parent of installDir: an installed program that once stored a build tree's program); then
		the program's own lookup of name from installDir (when that finds one).
	*/
	static QString toolProgram(const QString & stored, bool chosenByUser, const char * name, const QString & installDir);
	/*! The forum page with climate information; empty: none (the location widget's button
		is disabled).
	*/
	QString								m_climateForumUrl;
	int									m_thumbNailSize = 150;
	unsigned int						m_fontPointSize = 0;
	QString								m_style;
	/*! The built-in material database as loaded. */
	std::vector<VlrMaterialDBEntry>		m_materialDB;
	/*! The user material database as loaded. */
	std::vector<VlrMaterialDBEntry>		m_userMaterialDB;
	/*! Foils of both databases with a constant sd value. */
	std::vector<MM::Material>			m_constantSdFoils;
	/*! Foils whose sd value depends on the relative humidity alone. */
	std::vector<MM::Material>			m_adaptiveFoils;
	/*! Foils whose moisture-dependent sd value differs by flow direction. */
	std::vector<MM::Material>			m_directionalAdaptiveFoils;
	QStringList							m_visibleDockWidgets;
	QMap<int, QVariant>					m_propertyMap;
	QMap<QString, int>					m_quantityUsageCounts;
	QStringList							m_frequentlyUsedQuantities;
	bool								m_writeCompleteProject = false;
	VlrReportSettings *					m_reportSettings = nullptr;
	QNetworkAccessManager *				m_networkManager = nullptr;
	QHash<QString, bool>				m_helpUrlReachable;
	QSet<QString>						m_pendingHelpUrlChecks;
	KOR::Unit							m_basicLengthUnit;
	double								m_input2DAreaWidth = 5.0;
	double								m_input2DAreaHeight = 5.0;
	double								m_input2DSnapDistance = 0.2;
	double								m_input2DAutoGridMergeTolerance = 0.0001;
	double								m_preview3DWheelZoomFactor = 0.996;
	QColor								m_preview3DBackgroundColor;
	QColor								m_preview3DGridColor;
	double								m_preview3DMaterialOpacity = 0.45;
	double								m_preview3DInterfaceOpacity = 0.8;
	double								m_preview3DInitialConditionOpacity = 0.55;
	double								m_preview3DFieldConditionOpacity = 0.55;
	double								m_preview3DContactConditionOpacity = 0.8;
	bool								m_preview3DAutoFadeMaterialsForInitialConditions = true;
	QColor								m_colorHighlightedElements;
	QColor								m_colorSelectedElements;
	Wendle::ValidatingLineEditUnitManager	m_unitManager;

private:
	/*! Opens an address (with anchor) through m_urlOpener; nothing when empty. Calls
		cannotOpen (when given) with the address when the opener reports a failure.
	*/
	void openUrl(const QString & address, const QString & anchor,
				 const std::function<void(const QUrl &)> & cannotOpen) const;

	static VlrSettings * m_self;
};

#endif // VlrSettingsH

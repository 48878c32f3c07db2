/*
 * Holds the program-wide settings in a single object, reached through instance(). setDefaults
 * fills the members, read replaces them by stored values and falls back on the present member for
 * many missing keys, and write puts them back under the same names; read thus expects setDefaults
 * to have run. Setters for colours and the length unit also update the copies kept elsewhere, so
 * the members are not to be changed directly. The same object picks and opens help pages, online
 * or local, and builds the list of weather stations from the climate directories.
 */
#include "VlrSettings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_UnitList.h>

#include <ZELM_ClimateDataLoader.h>

#include <Wendle_Directories.h>
#include <Wendle_ProcessLauncher.h>
#include <Wendle_ValidatingLineEditUnit.h>

#include "VlrReportSettings.h"
#include "VlrDirectoryScan.h"

// Copies of the two colours for code that reads them without the settings object.
// setColorSelectedElements and setColorHighlightedElements keep them equal to the members.
QColor selectedElementsColor;
QColor highlightedElementsColor;

// Set as the last step of the constructor and reset by the destructor, so it is null whenever no
// complete object exists.
VlrSettings * VlrSettings::m_self = nullptr;

// Indexed by directory type, so the order must follow the enumeration. readWeatherStationDatabase
// builds station paths with these names, as in ${Climate Database}/file.epw.
const char * const VlrSettings::PLACEHOLDER_NAMES[NUM_DT] = {
	"Material Database",
	"User Material Database",
	"Climate Database",
	"User Climate Database",
	"Examples",
	"Templates",
	"Install Directory"
};

namespace {

// Indexed by URLType. In the store each key gets the suffix _EN or _DE, for example URLForum_DE.
const char * const URL_KEYS[VlrSettings::NUM_UT] = {
	"URLUpdateType",
	"URLNewsFile",
	"URLForum",
	"URLTutorialSite",
	"URLHelper_LeakageSource",
	"URLHelper_Climate",
	"URLHelper_MaterialDBDialog",
	"URLHelper_MaterialEdit",
	"URLHelper_Outputs",
	"URLHelper_ProjectChecks"
};

// Indexed by the keys of m_propertyMap. A new property type needs its name at the same position
// here, since read and write find the stored value by it.
const char * const PROPERTY_KEYS[VlrSettings::NUM_PT] = {
	"ConstructionViewGridLinesVisible",
	"ConstructionViewEquidistantModeEnabled",
	"LastImportDirectory",
	"LastFileOpenDirectory",
	"UseModernSolver",
	"ClearResultDirBeforeStart",
	"NumParallelThreads",
	"NPWizardLastUsedClimateLocation",
	"Restart_Realtime_Dt"
};

/*! Local help files per topic: German, other languages (empty: none). */
const char * const LOCAL_HELP_FILES[VlrSettings::NUM_UT][2] = {
	{ "", "" },
	{ "", "" },
	{ "", "" },
	{ "help_index_de.html", "help_index_en.html" },
	{ "pdf/WTALeakageSource_de.pdf", "pdf/WTALeakageSource_en.pdf" },
	{ "pdf/ClimateData_de.pdf", "pdf/ClimateData_en.pdf" },
	{ "pdf/MaterialDBDialog_de.pdf", "pdf/MaterialDBDialog_en.pdf" },
	{ "pdf/MaterialEditor_de.pdf", "pdf/MaterialEditor_en.pdf" },
	{ "pdf/Outputs_de.pdf", "pdf/Outputs_en.pdf" },
	{ "ProjectChecks/ProjectChecks_de.html", "ProjectChecks/ProjectChecks_en.html" }
};

/*! Address fragments of the help pages that earlier releases stored. */
const char * const OUTDATED_HELP_FRAGMENTS[3] = {
	"docs.vallorn.invalid/former/",
	"docs.vallorn.invalid/6.0/de/",
	"docs.vallorn.invalid/6.0/en/"
};

/*! Bare address of the documentation site and of its former start page. */
const char * const DOCUMENTATION_SITE = "https://docs.vallorn.invalid";
// Has no scheme because it is searched for within an address, while the site above is compared as
// a whole.
const char * const FORMER_DOCUMENTATION_PAGE = "docs.vallorn.invalid/index.php";

// Separated by commas without spaces, as setDefaults and readMainWindowSettings split it and write
// joins it.
const char * const DEFAULT_VISIBLE_DOCKS = "Materials,Interface,Output,OutputGrids,CC,BC,IC,FC,KC,Schedule,Log";

// Limits v to lo..hi: with 0.1 and 1.0, 0.05 becomes 0.1 and 1.7 becomes 1.0. The argument order
// makes NaN end at lo, because std::max returns its first argument when the comparison fails.
double clamped(double v, double lo, double hi) {
	return std::min(hi, std::max(lo, v));
}

} // namespace


// The program name that read() passes to toolProgram when it looks for the climate data editor.
const char * const VlrSettings::CLIMATE_EDITOR = "Climora";


VlrSettings::VlrSettings(const QString & organization, const QString & applicationName) :
	Wendle::Settings(organization, applicationName)
{
	const char * const FUNC_ID = "[VlrSettings::VlrSettings]";
	// A second object would take over m_self and leave it null when destroyed, even with the first
	// still in use.
	if (m_self != nullptr)
		throw KOR::Exception("You must not create multiple instances of classes that derive from VlrSettings!", FUNC_ID);
	m_basicLengthUnit = KOR::Unit("mm");
	m_preview3DBackgroundColor = QColor(26, 38, 77);
	m_preview3DGridColor = QColor(128, 128, 179);
	m_reportSettings = new VlrReportSettings;
	m_networkManager = new QNetworkAccessManager;
	// openUrl calls through this member instead of using QDesktopServices itself, so the way
	// addresses are opened can be exchanged.
	m_urlOpener = [](const QUrl & url) { return QDesktopServices::openUrl(url); };
	// Comes last: if an earlier step throws, the destructor does not run and m_self must not point
	// to the unfinished object.
	m_self = this;
}


VlrSettings::~VlrSettings() {
	// The handler in openHelpPage captures this and is connected with the manager as its context.
	// Deleting the manager drops that connection, so a late reply cannot call into a destroyed
	// object.
	delete m_networkManager;
	delete m_reportSettings;
	m_self = nullptr;
}


VlrSettings & VlrSettings::instance() {
	// The object is not created on demand, because it needs the organization and application name
	// that the constructor takes.
	if (m_self == nullptr)
		throw KOR::Exception("You must create an instance of VlrSettings before accessing VlrSettings::instance()!",
							 "[VlrSettings::instance]");
	return *m_self;
}


void VlrSettings::setDefaults() {
	Wendle::Settings::setDefaults();

	// Built-in databases and examples lie below the databases directory, the user's own data and
	// the templates below the user data directory. Both sides use the same folder names.
	m_directories[DT_MaterialDB] = Wendle::Directories::databasesDir() + "/DB_materials";
	m_directories[DT_UserMaterialDB] = Wendle::Directories::userDataDir() + "/DB_materials";
	m_directories[DT_ClimateDB] = Wendle::Directories::databasesDir() + "/DB_climate";
	m_directories[DT_UserClimateDB] = Wendle::Directories::userDataDir() + "/DB_climate";
	// the examples are installed (and kept in the source tree) beside the databases
	m_directories[DT_Examples] = Wendle::Directories::databasesDir() + "/examples";
	m_directories[DT_Templates] = Wendle::Directories::userDataDir() + "/DB_templates";

	// no address is built in: nothing is requested from the network until one is set
	for (int i = 0; i < NUM_UT; ++i)
		m_urls[URLType(i)] = URLPair();

	// Stays in force if the store has no such key, because read() touches only properties it
	// finds.
	m_propertyMap[PT_ClearResultDirBeforeStart] = true;
	m_7zExecutable = "7z";
	m_thumbNailSize = 150;
	m_fontPointSize = 0;
	m_style = "Fusion";
	// Set through the setters so that the global copies change as well.
	setColorHighlightedElements(QColor(64, 64, 64, 196));
	setColorSelectedElements(QColor(0, 0, 96, 128));
	// Starting counts of 1 put these three quantities on the list of a fresh installation, since a
	// quantity with count 0 is not listed. The counts must be in place before the update call.
	m_quantityUsageCounts.clear();
	m_quantityUsageCounts["Temperature"] = 1;
	m_quantityUsageCounts["RelativeHumidity"] = 1;
	m_quantityUsageCounts["TotalFluxHeat"] = 1;
	updateFrequentlyUsedQuantities();
	m_writeCompleteProject = false;
	setBasicLengthUnit(KOR::Unit("mm"));
	m_input2DAreaWidth = 5.0;
	m_input2DAreaHeight = 5.0;
	m_input2DSnapDistance = 0.2;
	m_input2DAutoGridMergeTolerance = 0.0001;
	m_visibleDockWidgets = QString(DEFAULT_VISIBLE_DOCKS).split(",");
}


// Decides between the stored tool path and the program's own copy. A stored file that is gone
// gives way to the own copy, or is returned unchanged if none is found. A path the user chose is
// kept as long as the file exists. A path filled in automatically is kept only if it lies in the
// running program's tree or there is no own copy or install directory to go by.
QString VlrSettings::toolProgram(const QString & stored, bool chosenByUser, const char * name, const QString & installDir) {
	const QString own = Wendle::ProcessLauncher::findExecutable(name, installDir);
	if (stored.isEmpty() || !QFileInfo(stored).isFile())
		return own.isEmpty() ? stored : own;
	if (chosenByUser || own.isEmpty() || installDir.isEmpty())
		return stored;
	// the tree the program runs from: <prefix> of <prefix>/bin, the build folder of build/Vallorn6
	const QString tree = QFileInfo(QDir(installDir).absoluteFilePath("..")).canonicalFilePath();
	// Canonical paths make links and ".." comparable. With installDir /opt/v/bin the tree is
	// /opt/v: /opt/v/tools/x is kept and /opt/w/bin/x is replaced. The slash added in the
	// comparison keeps /opt/v2 from passing as part of /opt/v.
	const QString path = QFileInfo(stored).canonicalFilePath();
	return !tree.isEmpty() && path.startsWith(tree + "/") ? stored : own;
}


// Runs after setDefaults, whose values are the fallbacks for missing keys. Numbers are checked
// after reading, since the store can hold anything; unsuitable ones are replaced or limited and do
// not stop the start.
void VlrSettings::read() {
	const char * const FUNC_ID = "[VlrSettings::read]";
	Wendle::Settings::read();

	QSettings s(m_organization, m_applicationName);
	m_reportSettings->readSettings(s);

	for (int i = 0; i < NUM_PT; ++i) {
		// Read without a fallback so that a missing key is recognised as an invalid QVariant and
		// leaves the present property untouched.
		const QVariant v = s.value(PROPERTY_KEYS[i]);
		if (v.isValid())
			m_propertyMap[i] = v;
	}

	// an empty tool path: the program of the installed tree, of the build tree, else on PATH;
	// a stored one that is gone, or that the program filled in from another tree, likewise
	m_kelvaneChosen = s.value("KelvaneExecutableChosen", false).toBool();
	// write() also stores paths that were found automatically. The flag read before tells them
	// apart from the user's choice, so that such a path can be replaced when another installation
	// runs.
	m_kelvaneExecutable = toolProgram(s.value("KelvaneExecutable", m_kelvaneExecutable).toString(), m_kelvaneChosen,
									  "KelvaneApp", m_directories[DT_InstallDir]);
	m_zelmEditorChosen = s.value("ZelmEditorExecutableChosen", false).toBool();
	m_zelmEditorExecutable = toolProgram(s.value("ZelmEditorExecutable", m_zelmEditorExecutable).toString(),
										 m_zelmEditorChosen, CLIMATE_EDITOR, m_directories[DT_InstallDir]);
	m_climateForumUrl = s.value("ClimateForumUrl", QString()).toString();

	// Going through the setters also updates the global colours.
	setColorSelectedElements(s.value("ColorSelectedElements", m_colorSelectedElements).value<QColor>());
	setColorHighlightedElements(s.value("ColorHighlightedElements", m_colorHighlightedElements).value<QColor>());
	m_fontPointSize = s.value("FontPointSize", 0u).toUInt();
	m_style = s.value("ApplicationStyle", m_style).toString();

	const QStringList quantities = s.value("FrequentlyUsedQuantities").toStringList();
	// An empty list keeps the starting counts from setDefaults; otherwise the stored list replaces
	// them completely.
	if (!quantities.isEmpty()) {
		m_quantityUsageCounts.clear();
		for (const QString & entry : quantities) {
			const QStringList parts = entry.split(":");
			if (parts.size() != 2)
				continue;
			// An entry "Temperature:5" is counted as 4 at this start, 3 becomes 2, and 2 and 1
			// stay. Text that is no number gives 0, which keeps the quantity off the list and out
			// of the next write.
			int count = parts[1].toInt();
			if (count > 2)
				--count; // counts decay by one per start, down to 2
			m_quantityUsageCounts[parts[0]] = count;
		}
	}
	// The list is derived from the counts and has to be rebuilt once they are final.
	updateFrequentlyUsedQuantities();

	m_writeCompleteProject = s.value("WriteCompleteProject", false).toBool();

	// a unit index outside the unit list (a store written by another build) must not keep
	// the program from starting: keep the current unit
	const QVariant unitValue = s.value("BasicLengthUnit");
	if (unitValue.isValid()) {
		// Tells text that is no number from the valid index 0, as toUInt returns 0 for both.
		bool ok = false;
		const unsigned int unitId = unitValue.toUInt(&ok);
		if (ok && unitId < KOR::UnitList::instance().size())
			setBasicLengthUnit(KOR::Unit(unitId));
		else
			KOR::message(QString("Stored basic length unit '%1' is not a unit index, keeping '%2'.\n")
							 .arg(unitValue.toString(), QString::fromStdString(m_basicLengthUnit.name())).toStdString(),
						 KOR::MSG_WARNING, FUNC_ID, 1);
	}

	m_input2DAreaWidth = s.value("Input2DConstructionAreaWidth", m_input2DAreaWidth).toDouble();
	m_input2DAreaHeight = s.value("Input2DConstructionAreaHeight", m_input2DAreaHeight).toDouble();
	m_input2DSnapDistance = s.value("Input2DConstructionSnapDistance", m_input2DSnapDistance).toDouble();
	m_input2DAutoGridMergeTolerance = s.value("Input2DConstructionAutoGridMergeTolerance", m_input2DAutoGridMergeTolerance).toDouble();
	if (m_input2DAreaWidth < 0.1)
		m_input2DAreaWidth = 5;
	if (m_input2DAreaHeight < 0.1)
		m_input2DAreaHeight = 5;
	// Zero is a permitted value for the snap distance and the merge tolerance; negative ones
	// return to the default.
	if (m_input2DSnapDistance < 0)
		m_input2DSnapDistance = 0.2;
	if (m_input2DAutoGridMergeTolerance < 0)
		m_input2DAutoGridMergeTolerance = 0.0001;

	m_preview3DWheelZoomFactor = s.value("Preview3DWheelZoomFactor", m_preview3DWheelZoomFactor).toDouble();
	// Outside 0.99 to 0.9999 the factor goes back to 0.996 and is not moved to the nearer limit,
	// unlike the opacities below.
	if (m_preview3DWheelZoomFactor < 0.99 || m_preview3DWheelZoomFactor > 0.9999)
		m_preview3DWheelZoomFactor = 0.996;

	m_preview3DBackgroundColor = s.value("Preview3DBackgroundColor", m_preview3DBackgroundColor).value<QColor>();
	m_preview3DGridColor = s.value("Preview3DGridColor", m_preview3DGridColor).value<QColor>();
	m_preview3DMaterialOpacity = s.value("Preview3DMaterialOpacity", m_preview3DMaterialOpacity).toDouble();
	m_preview3DInterfaceOpacity = s.value("Preview3DInterfaceOpacity", m_preview3DInterfaceOpacity).toDouble();
	m_preview3DInitialConditionOpacity = s.value("Preview3DInitialConditionOpacity", m_preview3DInitialConditionOpacity).toDouble();
	m_preview3DFieldConditionOpacity = s.value("Preview3DFieldConditionOpacity", m_preview3DFieldConditionOpacity).toDouble();
	m_preview3DContactConditionOpacity = s.value("Preview3DContactConditionOpacity", m_preview3DContactConditionOpacity).toDouble();
	m_preview3DAutoFadeMaterialsForInitialConditions =
		s.value("Preview3DAutoFadeMaterialsForInitialConditions", m_preview3DAutoFadeMaterialsForInitialConditions).toBool();
	// The lower limit of 0.1 keeps an object faintly visible even when 0 is stored.
	m_preview3DMaterialOpacity = clamped(m_preview3DMaterialOpacity, 0.1, 1.0);
	m_preview3DInterfaceOpacity = clamped(m_preview3DInterfaceOpacity, 0.1, 1.0);
	m_preview3DInitialConditionOpacity = clamped(m_preview3DInitialConditionOpacity, 0.1, 1.0);
	m_preview3DFieldConditionOpacity = clamped(m_preview3DFieldConditionOpacity, 0.1, 1.0);
	m_preview3DContactConditionOpacity = clamped(m_preview3DContactConditionOpacity, 0.1, 1.0);

	for (int i = 0; i < NUM_UT; ++i) {
		const URLType t = URLType(i);
		// A copy, because the entry is overwritten at the end of the loop while its old addresses
		// are still needed as fallbacks.
		const URLPair defaults = m_urls[t];
		URLPair p;
		p.m_en = s.value(QString(URL_KEYS[i]) + "_EN", defaults.m_en).toString();
		// Without a German default, the English one serves as the fallback for the German address.
		p.m_de = s.value(QString(URL_KEYS[i]) + "_DE", defaults.m_de.isEmpty() ? defaults.m_en : defaults.m_de).toString();
		// Relies on the order of URLType: the help topics stand at the end, from
		// UT_HelpLeakageSource on. For these an outdated address gives way to the default; if that
		// is empty, url() uses the local help file.
		if (t >= UT_HelpLeakageSource) {
			if (isOutdatedHelpUrl(p.m_en))
				p.m_en = defaults.m_en;
			if (isOutdatedHelpUrl(p.m_de))
				p.m_de = defaults.m_de;
		}
		else if (t == UT_TutorialSite) {
			// For the tutorial page the bare site address counts as outdated too, with or without
			// slashes at its end. A deeper page on the site is kept unless one of the other two
			// tests applies.
			auto outdated = [](const QString & u) {
				QString bare = u.trimmed();
				while (bare.endsWith('/'))
					bare.chop(1);
				return bare == DOCUMENTATION_SITE || u.contains(FORMER_DOCUMENTATION_PAGE) || isOutdatedHelpUrl(u);
			};
			if (outdated(p.m_en))
				p.m_en = defaults.m_en;
			if (outdated(p.m_de))
				p.m_de = defaults.m_de;
		}
		m_urls[t] = p;
	}
}


void VlrSettings::readMainWindowSettings(QByteArray & geometry, QByteArray & state) {
	Wendle::Settings::readMainWindowSettings(geometry, state);
	QSettings s(m_organization, m_applicationName);
	// Uses the same fallback list as setDefaults, so a store without this key shows the default
	// docks.
	m_visibleDockWidgets = s.value("VisibleDockWidgets", DEFAULT_VISIBLE_DOCKS).toString().split(",");
}


// Counterpart of read() and readMainWindowSettings(); a key renamed here has to be renamed there
// as well.
void VlrSettings::write(QByteArray geometry, QByteArray state) {
	Wendle::Settings::write(geometry, state);

	QSettings s(m_organization, m_applicationName);
	s.setValue("VisibleDockWidgets", m_visibleDockWidgets.join(","));
	s.setValue("KelvaneExecutable", m_kelvaneExecutable);
	s.setValue("ZelmEditorExecutable", m_zelmEditorExecutable);
	s.setValue("KelvaneExecutableChosen", m_kelvaneChosen);
	s.setValue("ZelmEditorExecutableChosen", m_zelmEditorChosen);
	s.setValue("ClimateForumUrl", m_climateForumUrl);
	s.setValue("FontPointSize", m_fontPointSize);
	s.setValue("ApplicationStyle", m_style);
	s.setValue("ColorSelectedElements", m_colorSelectedElements);
	s.setValue("ColorHighlightedElements", m_colorHighlightedElements);
	for (auto it = m_propertyMap.constBegin(); it != m_propertyMap.constEnd(); ++it) {
		// An entry whose key lies outside the property types has no name and is skipped, as it
		// could not be read back.
		const QString key = propertyKeyName(it.key());
		if (!key.isEmpty())
			s.setValue(key, it.value());
	}
	QStringList quantities;
	// Written as name:count. read() splits at the colon and accepts exactly two parts, so a
	// quantity name must not contain one.
	for (auto it = m_quantityUsageCounts.constBegin(); it != m_quantityUsageCounts.constEnd(); ++it)
		if (it.value() > 0)
			quantities.append(QString("%1:%2").arg(it.key()).arg(it.value()));
	s.setValue("FrequentlyUsedQuantities", quantities);
	s.setValue("WriteCompleteProject", m_writeCompleteProject);
	// Stored as an index into the unit list, which is why read() compares it with the size of that
	// list.
	s.setValue("BasicLengthUnit", m_basicLengthUnit.id());
	s.setValue("Input2DConstructionAreaWidth", m_input2DAreaWidth);
	s.setValue("Input2DConstructionAreaHeight", m_input2DAreaHeight);
	s.setValue("Input2DConstructionSnapDistance", m_input2DSnapDistance);
	s.setValue("Input2DConstructionAutoGridMergeTolerance", m_input2DAutoGridMergeTolerance);
	s.setValue("Preview3DWheelZoomFactor", m_preview3DWheelZoomFactor);
	s.setValue("Preview3DBackgroundColor", m_preview3DBackgroundColor);
	s.setValue("Preview3DGridColor", m_preview3DGridColor);
	s.setValue("Preview3DMaterialOpacity", m_preview3DMaterialOpacity);
	s.setValue("Preview3DInterfaceOpacity", m_preview3DInterfaceOpacity);
	s.setValue("Preview3DInitialConditionOpacity", m_preview3DInitialConditionOpacity);
	s.setValue("Preview3DFieldConditionOpacity", m_preview3DFieldConditionOpacity);
	s.setValue("Preview3DContactConditionOpacity", m_preview3DContactConditionOpacity);
	s.setValue("Preview3DAutoFadeMaterialsForInitialConditions", m_preview3DAutoFadeMaterialsForInitialConditions);
	for (int i = 0; i < NUM_UT; ++i) {
		// Empty addresses are not stored: an empty stored English address would be returned by
		// read() in place of the default.
		const URLPair & p = m_urls[URLType(i)];
		if (!p.m_en.isEmpty())
			s.setValue(QString(URL_KEYS[i]) + "_EN", p.m_en);
		if (!p.m_de.isEmpty())
			s.setValue(QString(URL_KEYS[i]) + "_DE", p.m_de);
	}
	// Uses the same QSettings object; the report options lie in a group of their own and do not
	// mix with the keys above.
	m_reportSettings->writeSettings(s);
}


// German is used if the program language is "de" and a German address exists, otherwise English.
// Without an online address the local help file is returned, which can be an empty string too.
QString VlrSettings::url(URLType type) const {
	auto it = m_urls.find(type);
	QString address;
	if (it != m_urls.end())
		address = (m_langId == "de" && !it->second.m_de.isEmpty()) ? it->second.m_de : it->second.m_en;
	if (address.isEmpty())
		return localHelpFileUrl(type, m_langId);
	return address;
}


// Opens the online page if it can be reached and the local file otherwise. The first call for an
// address sends a request and returns at once; the page opens when the answer is there. The answer
// is remembered, so later calls open directly. With an empty online address the network is not
// used.
void VlrSettings::openHelpPage(URLType type, const QString & anchor, std::function<void(const QUrl &)> cannotOpen) {
	QString online;
	auto it = m_urls.find(type);
	if (it != m_urls.end())
		online = (m_langId == "de" && !it->second.m_de.isEmpty()) ? it->second.m_de : it->second.m_en;
	const QString local = localHelpFileUrl(type, m_langId);

	if (online.isEmpty()) {
		openUrl(local, anchor, cannotOpen);
		return;
	}
	auto known = m_helpUrlReachable.constFind(online);
	if (known != m_helpUrlReachable.constEnd()) {
		openUrl(known.value() ? online : local, anchor, cannotOpen);
		return;
	}
	// A check for this address is already running and will open the page. Repeated clicks thus do
	// not open it several times, and the anchor of the first call counts.
	if (m_pendingHelpUrlChecks.contains(online))
		return;
	m_pendingHelpUrlChecks.insert(online);

	QNetworkRequest request{QUrl(online)};
	// Three seconds in milliseconds. A site that does not answer ends as an error, and the local
	// page is opened.
	request.setTransferTimeout(3000);
	// Asks for the headers only, as the content is loaded later by whatever opens the address.
	QNetworkReply * reply = m_networkManager->head(request);
	// The handler runs after openHelpPage has returned, so it holds its own copies of the
	// addresses, the anchor and the callback.
	QObject::connect(reply, &QNetworkReply::finished, m_networkManager, [this, reply, online, local, anchor, cannotOpen]() {
		bool reachable = reply->error() == QNetworkReply::NoError;
		const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
		// A reply without an HTTP status is judged by its error alone. With one, codes 200 to 399
		// count as reachable, so 301 passes and 404 does not.
		if (status.isValid()) {
			const int code = status.toInt();
			reachable = reachable && code >= 200 && code < 400;
		}
		// Result and pending mark are updated before the page opens, so a further call made from
		// there already finds the final state.
		m_helpUrlReachable[online] = reachable;
		m_pendingHelpUrlChecks.remove(online);
		openUrl(reachable ? online : local, anchor, cannotOpen);
		// The reply is still emitting its signal here, so it must not be deleted directly.
		reply->deleteLater();
	});
}


// Returns a file address for the first existing page: for "de" the German file, then the English
// one; for other languages the English one. An empty string means that the type is out of range or
// no file is there.
QString VlrSettings::localHelpFileUrl(URLType type, const QString & langId) {
	if (type < 0 || type >= NUM_UT)
		return QString();
	// a page not written in German is shown in English
	for (int column = langId == "de" ? 0 : 1; column < 2; ++column) {
		const char * name = LOCAL_HELP_FILES[type][column];
		// An empty name marks a topic without a local page in this language.
		if (*name == 0)
			continue;
		const QString path = helpDirectory() + "/" + name;
		if (QFileInfo(path).isFile())
			return QUrl::fromLocalFile(path).toString();
	}
	return QString();
}


QString VlrSettings::helpDirectory() {
	const QString resources = Wendle::Directories::resourcesRootDir();
#if defined(VALLORN_SOURCE_RESOURCES_DIR) && defined(VALLORN_BUILD_HELP_DIR)
	// a program that runs from the source tree it was built from opens the help pages that
	// its build assembled (the PDF pages exist only there)
	const QString running = QFileInfo(resources).canonicalFilePath();
	// canonicalFilePath returns an empty string for a path that does not exist. Without the first
	// test two missing directories would compare as equal.
	if (!running.isEmpty() && running == QFileInfo(VALLORN_SOURCE_RESOURCES_DIR).canonicalFilePath()
		&& QFileInfo(VALLORN_BUILD_HELP_DIR).isDir())
		return VALLORN_BUILD_HELP_DIR;
#endif
	return resources + "/help";
}


QString VlrSettings::urlKeyName(int type) {
	// Guards the array access for callers that pass a plain number. The name returned lacks the
	// language suffix.
	if (type < 0 || type >= NUM_UT)
		return QString();
	return URL_KEYS[type];
}


QString VlrSettings::propertyKeyName(int type) {
	// The empty result is what write() uses to recognise entries it must not store.
	if (type < 0 || type >= NUM_PT)
		return QString();
	return PROPERTY_KEYS[type];
}


bool VlrSettings::isOutdatedHelpUrl(const QString & url) {
	// The address is put in lower case and the fragments are not, so new fragments have to be
	// written in lower case.
	const QString lower = url.toLower();
	if (lower.contains("placeholder"))
		return true;
	for (const char * fragment : OUTDATED_HELP_FRAGMENTS)
		if (lower.contains(fragment))
			return true;
	return false;
}


QString VlrSettings::quantityTypeString(int type) {
	// The texts stay literals inside the translate calls because Qt's lupdate collects them from
	// the source.
	switch (type) {
		case 0: return QCoreApplication::translate("VlrSettings", "State variable or related quantity");
		case 1: return QCoreApplication::translate("VlrSettings", "Flux between elements");
		case 2: return QCoreApplication::translate("VlrSettings", "Boundary flux");
		case 3: return QCoreApplication::translate("VlrSettings", "Element-based source/sink");
		default: return "untranslated quantity type";
	}
}


// Takes the highest id in use, at least 10000, and adds one: with built-in ids up to 731 and a
// user id 10004 the result is 10005, with empty databases 10001. The id is not reserved, so a
// second call gives the same number until the new material is in m_userMaterialDB.
unsigned int VlrSettings::newUserMaterialId() const {
	// above the floor, every built-in id and every user id: a new user material never
	// shadows a built-in one
	unsigned int id = 10000;
	for (const VlrMaterialDBEntry & builtIn : m_materialDB)
		id = std::max(id, static_cast<unsigned int>(std::max(0, builtIn.id())));
	for (const VlrMaterialDBEntry & user : m_userMaterialDB)
		id = std::max(id, static_cast<unsigned int>(std::max(0, user.id())));
	return id + 1;
}


// Once registered, the edit follows later calls of setBasicLengthUnit. It is switched to the
// present unit here because the manager passes on a unit only when setBasicLengthUnit is called.
void VlrSettings::registerUnitEdit(Wendle::ValidatingLineEditUnit * edit) {
	m_unitManager.registerEdit(edit);
	edit->changeUnit(m_basicLengthUnit);
}


// Keeps the member, which new edits start with, and the edits already registered on the same unit.
void VlrSettings::setBasicLengthUnit(const KOR::Unit & unit) {
	m_basicLengthUnit = unit;
	m_unitManager.changeUnit(unit);
}


// The member is what write() stores and the global is what other code reads, so both change
// together. The setter below works the same way.
void VlrSettings::setColorHighlightedElements(const QColor & c) {
	m_colorHighlightedElements = c;
	highlightedElementsColor = c;
}


void VlrSettings::setColorSelectedElements(const QColor & c) {
	m_colorSelectedElements = c;
	selectedElementsColor = c;
}


// Rebuilds the list from the usage counts, highest first and at most ten long. Counts of 5, 3, 3
// and 0 give three entries. Has to be called after the counts change.
void VlrSettings::updateFrequentlyUsedQuantities() {
	QList<QPair<int, QString>> pairs;
	for (auto it = m_quantityUsageCounts.constBegin(); it != m_quantityUsageCounts.constEnd(); ++it)
		pairs.append(qMakePair(it.value(), it.key()));
	// The stable sort leaves quantities with equal counts in the order of the map.
	std::stable_sort(pairs.begin(), pairs.end(), [](const QPair<int, QString> & a, const QPair<int, QString> & b) {
		return a.first > b.first;
	});
	m_frequentlyUsedQuantities.clear();
	for (const auto & p : pairs) {
		// Since the counts fall, the first one at or below zero ends the list.
		if (p.first <= 0 || m_frequentlyUsedQuantities.size() >= 10)
			break;
		m_frequentlyUsedQuantities.append(p.second);
	}
}


// Opens an address and calls cannotOpen if the opener reports failure. An empty address is ignored
// without calling it, as happens for a topic that has neither an online nor a local page.
void VlrSettings::openUrl(const QString & address, const QString & anchor,
						  const std::function<void(const QUrl &)> & cannotOpen) const {
	if (address.isEmpty())
		return;
	QUrl u(address);
	// Replaces a fragment that the address already has.
	if (!anchor.isEmpty())
		u.setFragment(anchor);
	if (m_urlOpener && !m_urlOpener(u) && cannotOpen)
		cannotOpen(u);
}


// Rebuilds the station list from the built-in and the user's climate directory. Problems are
// reported through the message handler and do not end the run, so a missing directory or a broken
// file costs only its own stations.
void VlrSettings::readWeatherStationDatabase() {
	const char * const FUNC_ID = "[VlrSettings::readWeatherStationDatabase]";
	m_weatherStationDB.clear();
	const QStringList suffixes{ "epw", "c6b" };
	QStringList files;

	const QString builtInDir = m_directories[DT_ClimateDB];
	if (!QFileInfo(builtInDir).isDir())
		KOR::message(QString("Built-in climate data directory '%1' does not exist or is not accessible.").arg(builtInDir).toStdString(),
					 KOR::MSG_ERROR, FUNC_ID, -1);
	scanDirectoryRecursively(QDir(builtInDir), files, suffixes);
	// The user's files are added behind the built-in ones in the same list. This count is the
	// border: with 200 built-in files, index 199 is built-in and 200 belongs to the user.
	const int builtInCount = files.size();

	const QString userDir = m_directories[DT_UserClimateDB];
	if (QFileInfo(userDir).isDir())
		scanDirectoryRecursively(QDir(userDir), files, suffixes);
	else if (!QDir().mkpath(userDir))
		KOR::message(QString("User climate data directory '%1' does not exist and cannot be created (permission denied?).")
						 .arg(userDir).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);

	const std::string langId = m_langId.toStdString();
	for (int i = 0; i < files.size(); ++i) {
		const bool builtIn = i < builtInCount;
		// Inside the loop, so that a file that cannot be read is reported and skipped while the
		// others are still loaded.
		try {
			ZELM::ClimateDataLoader loader;
			loader.readClimateData(KOR::Path(files[i].toStdString()), true);
			// a header text without language pieces is everyone's text
			const QString city = QString::fromStdString(KOR::MultiLanguageString(loader.m_city).string(langId, "en"));
			const QString country = QString::fromStdString(KOR::MultiLanguageString(loader.m_country).string(langId, "en"));
			VlrWeatherStation station;
			// One arg call with three texts fills the places in a single pass, so a percent sign
			// with a digit in a city name is not taken for a placeholder.
			station.m_name = QString("[%3] %1, %2").arg(city, country, QFileInfo(files[i]).fileName());
			KOR::message(QString("Station: %1\n").arg(station.m_name.trimmed()).toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 1);
			station.m_city = city;
			station.m_country = country;
			station.m_source = QString::fromStdString(loader.m_source);
			station.m_comment = QString::fromStdString(loader.m_comment);
			// below a database directory the path begins with its placeholder
			const QString dir = builtIn ? builtInDir : userDir;
			QString path = files[i];
			// Cuts off the directory and the separator after it: below /data/DB_climate the file
			// /data/DB_climate/de/x.epw becomes ${Climate Database}/de/x.epw. This keeps the path
			// independent of where the database lies.
			if (path.startsWith(dir) && path.size() > dir.size())
				path = QString("${%1}/").arg(PLACEHOLDER_NAMES[builtIn ? DT_ClimateDB : DT_UserClimateDB]) + path.mid(dir.size() + 1);
			station.m_filePath = KOR::Path(path.toStdString());
			station.m_builtIn = builtIn;
			station.m_longitude = loader.m_longitudeInDegree;
			station.m_latitude = loader.m_latitudeInDegree;
			station.m_elevation = loader.m_elevation;
			station.m_timeZone = static_cast<int>(loader.m_timeZone);
			m_weatherStationDB.push_back(station);
		}
		catch (std::exception &) {
			KOR::message(QString("Error reading climate data file '%1'.").arg(files[i]).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		}
	}

	// Names begin with the file name in brackets, so that decides the order first, then the city.
	// The path separates stations of equal name, which makes the result independent of the order
	// of the scan.
	std::sort(m_weatherStationDB.begin(), m_weatherStationDB.end(),
			  [](const VlrWeatherStation & a, const VlrWeatherStation & b) {
				  if (a.m_name != b.m_name)
					  return a.m_name < b.m_name;
				  return a.m_filePath.str() < b.m_filePath.str();
			  });
}


// Appends the matching files of a directory and its subdirectories to the list and keeps what it
// already holds. Entries are visited by name, so the contents of a folder stand where its name
// sorts among the files. A directory that does not exist adds nothing.
void VlrSettings::collectFiles(const QString & directory, const QString & suffix, QStringList & files) {
	const QFileInfoList entries = QDir(directory).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
	for (const QFileInfo & e : entries) {
		// The suffix is the part after the last dot and is compared with regard to case, so "epw"
		// does not match X.EPW.
		if (e.isDir())
			collectFiles(e.absoluteFilePath(), suffix, files);
		else if (e.suffix() == suffix)
			files << e.absoluteFilePath();
	}
}

/*
 * Lets the user choose a climate station from a tree, or no climate data at all, and writes that
 * choice into the data the new project starts from. Selections made in code do not signal, so the
 * code making them follows with describe(), and a user's click reaches it through climateSelected.
 * describe() stores the climate in m_climate, rewrites the text and emits completeChanged, so
 * isComplete() judges the very climate the text shows. updateInit() instead asks the tree again,
 * so tree and m_climate must stay in step.
 */
#include "VlrNewProjectWPLocation.h"

#include <QDir>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

#include <VALLORN_Init.h>
#include <VALLORN_KeywordList.h>

#include "VlrClimateTreeSelector.h"
#include "VlrSettings.h"
#include "VlrNewProjectWizardWatermark.h"

const char * const VlrNewProjectWPLocation::DEFAULT_CLIMATE = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

namespace {

// Gives an empty string for a directory type without an entry; updateInit() tests for that before
// it writes a placeholder path.
QString directory(VlrSettings::DirectoryType t) {
	const auto & dirs = VlrSettings::instance().m_directories;
	const auto it = dirs.find(t);
	return it == dirs.end() ? QString() : it->second;
}

/*! The descriptor's place name, which holds only texts with language ids, else the file's
	text in the program's language, in English or without language ids: the stations name
	their city and country mostly without ids.
*/
QString placeName(const QString & described, const std::string & encoded) {
	if (!described.isEmpty())
		return described;
	const QString lang = VlrSettings::instance().m_langId;
	return QString::fromStdString(KOR::MultiLanguageString(encoded).string(lang.isEmpty() ? std::string("en") : lang.toStdString(), "en"));
}

} // namespace


VlrNewProjectWPLocation::VlrNewProjectWPLocation(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPLocation");
	resize(759, 354);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	lay->setContentsMargins(0, 0, 0, 0);
	QHBoxLayout * row = new QHBoxLayout;
	radioButtonSelectClimate = new QRadioButton(tr("Select climate data and location"), this);
	radioButtonSelectClimate->setObjectName("radioButtonSelectClimate");
	radioButtonSelectClimate->setToolTip(tr("Select location from standard or from user climate database."));
	radioButtonNoClimateData = new QRadioButton(tr("No location data (or to be defined later)"), this);
	radioButtonNoClimateData->setObjectName("radioButtonNoClimateData");
	radioButtonNoClimateData->setToolTip(tr("Use of a climate location data file (select in main location dialog) or no "
											"climate location data."));
	row->addWidget(radioButtonSelectClimate);
	row->addWidget(radioButtonNoClimateData);
	row->addStretch(1);
	lay->addLayout(row);
	// lists both databases of the settings
	widgetTreeSelectorDatabase = new VlrClimateTreeSelector(this);
	widgetTreeSelectorDatabase->setObjectName("widgetTreeSelectorDatabase");
	widgetTreeSelectorDatabase->setMinimumHeight(100);
	lay->addWidget(widgetTreeSelectorDatabase, 1);
	textBrowserDescription = new QTextBrowser(this);
	textBrowserDescription->setObjectName("textBrowserDescription");
	textBrowserDescription->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
	textBrowserDescription->setMinimumHeight(50);
	lay->addWidget(textBrowserDescription);

	setNewProjectWizardWatermark(this);
	setTitle(tr("Select location and climatic data"));
	setSubTitle(tr("Select climatic data and the location to use for solar radiation calculation. Alternatively, you can "
				   "always specify climatic data and location later in the project's properties view."));
	{
		const QSignalBlocker block(radioButtonSelectClimate);
		radioButtonSelectClimate->setChecked(true);
	}
	// The toggled signal is connected further down, so the visibility that fits the checked button
	// has to be set by hand here.
	showTree(true);

	selectLastUsedClimate();

	connect(widgetTreeSelectorDatabase, &VlrClimateTreeSelector::climateSelected, this,
			&VlrNewProjectWPLocation::onTreeViewChanged);
	// the user climate database is added to here, not managed
	widgetTreeSelectorDatabase->setUserClimoraButtonVisible(false);
	connect(radioButtonSelectClimate, &QRadioButton::toggled, this, &VlrNewProjectWPLocation::on_radioButtonSelectClimate_toggled);
	// The selection above ran before climateSelected was connected. Without this call m_climate
	// would stay empty, and the page incomplete, although the tree already shows a station.
	describe(widgetTreeSelectorDatabase->currentClimate());
	registerField("locationSetType", radioButtonNoClimateData);
}


bool VlrNewProjectWPLocation::selectLastUsedClimate() {
	VlrClimateTreeSelector * tree = widgetTreeSelectorDatabase;
	// The stored value is the absolute file path written by updateInit(), hence selectClimate(),
	// while the default is a base name and goes to selectClimateFile(). A stored file that the
	// tree no longer holds falls through to the default.
	const QString last = VlrSettings::instance().m_propertyMap.value(VlrSettings::PT_NPWizardLastUsedClimateLocation).toString();
	if (!last.isEmpty() && tree->selectClimate(last))
		return true;
	if (tree->selectClimateFile(DEFAULT_CLIMATE))
		return true;
	// a default climate the databases lack: the first station offered (standard database first)
	return tree->selectFirstClimate();
}


void VlrNewProjectWPLocation::showTree(bool visible) {
	widgetTreeSelectorDatabase->setVisible(visible);
	textBrowserDescription->setVisible(visible);
	// isComplete() depends on the radio buttons as well as on the climate, so the wizard must ask
	// again when they change. Hiding the tree leaves m_climate alone: switching back makes the
	// earlier station count again.
	emit completeChanged();
}


void VlrNewProjectWPLocation::initializePage() {
	// The seed wins over the last used climate. A seeded name the tree does not know, or an empty
	// one, drops through to selectLastUsedClimate() below.
	if (m_seeded) {
		if (m_seedNoClimateData) {
			radioButtonNoClimateData->setChecked(true);
			showTree(false);
			return;
		}
		if (!m_seedClimateName.isEmpty() && widgetTreeSelectorDatabase->selectClimateFile(m_seedClimateName)) {
			radioButtonSelectClimate->setChecked(true);
			// setChecked() emits nothing when the button is checked already, so the slot is called
			// directly to make sure the tree is visible.
			on_radioButtonSelectClimate_toggled(true);
			describe(widgetTreeSelectorDatabase->currentClimate());
			return;
		}
	}
	if (!selectLastUsedClimate())
		describe(VlrClimateFileInfo());
	else
		describe(widgetTreeSelectorDatabase->currentClimate());
}


bool VlrNewProjectWPLocation::validatePage() {
	return isComplete();
}


bool VlrNewProjectWPLocation::isComplete() const {
	if (radioButtonNoClimateData->isChecked())
		return true;
	// The test for an empty name covers the blank VlrClimateFileInfo that initializePage() passes
	// on when the tree has no station.
	return !m_climate.m_fileName.isEmpty() && m_climate.m_fileInfo.exists();
}


// Takes effect at once and is also kept for initializePage(). A climate name that is empty or not
// found leaves the current selection and its description as they are.
void VlrNewProjectWPLocation::setSeed(bool noClimateData, const QString & climateName) {
	m_seeded = true;
	m_seedNoClimateData = noClimateData;
	m_seedClimateName = climateName;
	if (noClimateData) {
		radioButtonNoClimateData->setChecked(true);
		showTree(false);
		return;
	}
	radioButtonSelectClimate->setChecked(true);
	showTree(true);
	if (!climateName.isEmpty() && widgetTreeSelectorDatabase->selectClimateFile(climateName))
		describe(widgetTreeSelectorDatabase->currentClimate());
}


void VlrNewProjectWPLocation::on_radioButtonSelectClimate_toggled(bool checked) {
	showTree(checked);
}


void VlrNewProjectWPLocation::onTreeViewChanged(VlrClimateFileInfo climate) {
	describe(climate);
}


void VlrNewProjectWPLocation::describe(const VlrClimateFileInfo & climate) {
	// Stored even when the file is missing, so that isComplete() turns false together with the
	// message shown below.
	m_climate = climate;
	QString html = "<html><body>";
	if (climate.m_fileName.isEmpty() || !climate.m_fileInfo.exists())
		html += "<p>" + tr("No valid climate data selected.") + "</p>";
	else {
		// Database number 1 is the user database and any other value counts as the standard one;
		// updateInit() makes the same distinction.
		html += "<p>" + (climate.m_database == 1 ? tr("Climate data from user database.")
												 : tr("Climate data from standard database.")) + "</p>";
		// driving rain takes the rain of the location climate unless the project names another
		if (climate.hasTemperature() && climate.m_dataStatus[ZELM::ClimateDataLoader::CQ_RAIN] != 0)
			html += "<p><b>" + tr("This climate holds no rain data.") + "</b> "
					+ tr("Driving rain at this location needs a rain series from elsewhere, for example a tabulated "
						 "rain file as climate condition.") + "</p>";
		html += "<p>" + climate.m_usageInfo.toHtmlEscaped() + "</p>";
		// %L1 formats numbers by the default locale: a longitude of 13.0667 appears as 13.07 with
		// an English locale and as 13,07 with a German one.
		html += "<p>" + tr("City/Country") + ": <b>" + placeName(climate.m_city, climate.m_loader.m_city).toHtmlEscaped() + "</b>/<b>"
				+ placeName(climate.m_country, climate.m_loader.m_country).toHtmlEscaped() + "</b>, " + tr("Source") + ": <b>" + climate.m_source.toHtmlEscaped()
				+ "</b><br>" + tr("Longitude") + ": <b>" + QString("%L1\u00b0").arg(climate.m_longitude, 0, 'f', 2) + "</b>, "
				+ tr("Latitude") + ": <b>" + QString("%L1\u00b0").arg(climate.m_latitude, 0, 'f', 2) + "</b>, "
				+ tr("Elevation") + ": <b>" + QString("%L1").arg(climate.m_elevation, 0, 'f', 0) + " m</b></p>";
		// Escaping has to come before the line breaks are replaced, otherwise the inserted tags
		// would be escaped too and show up as text.
		html += "<p>" + climate.m_comment.toHtmlEscaped().replace("\n", "<br>") + "</p>";
	}
	html += "</body></html>";
	textBrowserDescription->clear();
	textBrowserDescription->setHtml(html);
	emit completeChanged();
}


void VlrNewProjectWPLocation::updateInit(VALLORN::Init & init) const {
	if (radioButtonNoClimateData->isChecked())
		init.climateDataFilePath = KOR::Path();
	else {
		const VlrClimateFileInfo climate = widgetTreeSelectorDatabase->currentClimate();
		const bool user = climate.m_database == 1;
		const QString baseDir = directory(user ? VlrSettings::DT_UserClimateDB : VlrSettings::DT_ClimateDB);
		const QString file = climate.m_fileInfo.absoluteFilePath();
		// Starts as the absolute path, which is replaced only if the file turns out to lie inside
		// its database directory.
		KOR::Path reference(file.toStdString());
		try {
			// With the base directory /db/climate, the file /db/climate/DE/a becomes "${Climate
			// Database}/DE/a". The file /db/other/a gives "../other/a", which begins with ".." and
			// therefore stays absolute.
			const KOR::Path relative = KOR::Path(file.toStdString()).relativePath(KOR::Path(baseDir.toStdString()));
			// a file outside the database keeps its absolute path
			if (!baseDir.isEmpty() && relative.str().rfind("..", 0) != 0)
				reference = KOR::Path(user ? "${User Climate Database}" : "${Climate Database}") / relative;
		}
		catch (KOR::Exception &) {
			// no relative path (another drive, no database directory): the absolute path
		}
		init.climateDataFilePath = reference;
		// Changes the settings although the method is const. Choosing no climate data leaves the
		// earlier entry untouched, so that station is still offered next time.
		VlrSettings::instance().m_propertyMap[VlrSettings::PT_NPWizardLastUsedClimateLocation] = file;
	}
	init.para[VALLORN::Init::P_Albedo] = KOR::Parameter(VALLORN::KeywordList::Keyword("Init::para_t", VALLORN::Init::P_Albedo), 0.2, "---");
}

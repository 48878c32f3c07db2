#include "VlrProjectPropertiesView.h"
#include "VlrOpenHelp.h"
#include "VlrReportLauncher.h"


#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include "VlrDrivingRainSource.h"
#include "VlrProjectDescriptionEditWidget.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"
#include "VlrUndoLocationParameter.h"

namespace {

/*! Server of the climate stations the location widget offers for download. No station server
	runs for the program yet: an empty address sends no request, so the tree offers the two
	local databases and no error box greets every start of a computer without that server.
*/
const char * const CLIMATE_DATA_SERVER = "";

/*! Reference of the project's location climate file as written. */
QString climateReference() {
	return QString::fromStdString(VlrProjectHandler::instance().project().init.climateDataFilePath.str());
}

/*! Pushes the location with one value replaced by the caller. */
void pushLocation(const KOR::Path & climateFile, const KOR::Parameter & albedo) {
	const VALLORN::Init & init = VlrProjectHandler::instance().project().init;
	(new VlrUndoLocationParameter(climateFile, init.flags[VALLORN::Init::F_UseCustomLocation], init.para[VALLORN::Init::P_Latitude],
								  init.para[VALLORN::Init::P_Longitude], init.intPara[VALLORN::Init::IP_TimeZone], albedo))->push();
}

} // namespace


VlrProjectPropertiesView::VlrProjectPropertiesView(QWidget * parent) : QWidget(parent) {
	setObjectName("VlrProjectPropertiesView");
	resize(1264, 618);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	lay->setContentsMargins(0, 0, 0, 0);
	splitter = new QSplitter(Qt::Horizontal, this);
	splitter->setObjectName("splitter");
	widgetClimateLocation = new ZELMGUI::ClimateLocationWidget(splitter);
	widgetClimateLocation->setObjectName("widgetClimateLocation");
	// never below what its tabs, location pane and charts need side by side (the splitter keeps
	// to the minimum size hint, which follows what the widget shows): less clips them; every
	// width the window gains goes to the climate data and its charts
	widgetClimateLocation->setMinimumHeight(600);
	widgetClimateLocation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	widgetProjectDescription = new VlrProjectDescriptionEditWidget(splitter);
	widgetProjectDescription->setObjectName("widgetProjectDescription");
	widgetProjectDescription->setMinimumSize(400, 0);
	splitter->addWidget(widgetClimateLocation);
	splitter->addWidget(widgetProjectDescription);
	splitter->setStretchFactor(0, 1);
	lay->addWidget(splitter);

	VlrProjectHandler & handler = VlrProjectHandler::instance();
	connect(&handler, &VlrProjectHandler::modified, this, &VlrProjectPropertiesView::onProjectModified);
	connect(&handler, &VlrProjectHandler::projectFileNameChanged, this, &VlrProjectPropertiesView::onProjectPathChanged);
	connect(widgetClimateLocation, &ZELMGUI::ClimateLocationWidget::climateDataPathChanged, this,
			&VlrProjectPropertiesView::onClimateDataPathChanged);
	connect(widgetClimateLocation, &ZELMGUI::ClimateLocationWidget::albedoChanged, this, &VlrProjectPropertiesView::onAlbedoChanged);
	connect(widgetClimateLocation, &ZELMGUI::ClimateLocationWidget::copyClimateToLocation, this,
			&VlrProjectPropertiesView::onCopyClimateToLocation);
	connect(widgetClimateLocation, &ZELMGUI::ClimateLocationWidget::showClimateReport, this,
			&VlrProjectPropertiesView::onShowClimateReport);

	const VlrSettings & settings = VlrSettings::instance();
	ZELMGUI::Settings s;
	s.m_langId = settings.m_langId;
	s.m_dontUseNativeDialogs = true;
	const char * const COLORS[5] = { "#e00000", "#5e8deb", "#ffee00", "#8c0098", "#3bd700" };
	for (int i = 0; i < 5; ++i)
		s.m_colors[size_t(i)] = QColor(COLORS[i]);
	const auto dir = [&settings](VlrSettings::DirectoryType t) {
		const auto it = settings.m_directories.find(t);
		return it == settings.m_directories.end() ? QString() : it->second;
	};
	s.m_climateDatabaseDir = dir(VlrSettings::DT_ClimateDB);
	s.m_userClimateDatabaseDir = dir(VlrSettings::DT_UserClimateDB);
	s.m_serverURL = CLIMATE_DATA_SERVER;
	// the help button opens the program's climate help: online when it answers, else the
	// page installed with the program (the button stays disabled when there is neither)
	s.m_helpURLEnglish = settings.url(VlrSettings::UT_HelpClimate);
	s.m_helpURLGerman = s.m_helpURLEnglish;
	connect(widgetClimateLocation, &ZELMGUI::ClimateLocationWidget::helpRequested, this, [this]() {
		VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpClimate);
	});
	widgetClimateLocation->setupUI(s);
	widgetClimateLocation->setProjectPath(KOR::Path(handler.projectFile().toStdString()));
}


ZELMGUI::ClimateSource VlrProjectPropertiesView::classifyClimateReference(const QString & reference) {
	if (reference.contains("${Climate Database}"))
		return ZELMGUI::CS_DATABASE;
	if (reference.contains("${User Climate Database}"))
		return ZELMGUI::CS_USER_DATABASE;
	if (reference.contains("${Project Directory}"))
		return ZELMGUI::CS_FILE_RELATIVE;
	return ZELMGUI::CS_FILE_ABSOLUTE;
}


void VlrProjectPropertiesView::onProjectModified(int modificationType, void * data) {
	(void)data;
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	if (!handler.isValid())
		return;
	// a rain condition of the project's own names its source under the location's rain load
	// (any change may add or remove one)
	widgetClimateLocation->setRainSource(VlrDrivingRainSource::text(handler.project()));
	if (modificationType != VlrProjectHandler::MT_PROJECT_SETTINGS && modificationType != VlrProjectHandler::MT_ALL
		&& modificationType != VlrProjectHandler::MT_LOCATION)
		return;
	const QString reference = climateReference();
	KOR::Path resolved;
	try {
		resolved = handler.replacePathPlaceholders(handler.project().init.climateDataFilePath);
		if (resolved.isValid()) {
			resolved = resolved.absolutePath();
			resolved.collapseParentRefs();
		}
	}
	catch (KOR::Exception & ex) {
		// shown as written; the project checks name the unknown placeholder
		ex.writeMessageStackToError();
	}
	{
		// the widget shows the albedo it holds: without the project's value a refresh would
		// show (and the next finished entry report) the widget's old albedo
		// (an albedo the project leaves out is the default 0.2)
		const KOR::Parameter & albedo = handler.project().init.para[VALLORN::Init::P_Albedo];
		const QSignalBlocker block(widgetClimateLocation);
		widgetClimateLocation->setAlbedo(albedo.m_name.empty() ? 0.2 : albedo.m_value);
	}
	widgetClimateLocation->updateFromProject(KOR::Path(handler.projectFile().toStdString()), KOR::Path(reference.toStdString()), resolved,
											 classifyClimateReference(reference));
	if (modificationType != VlrProjectHandler::MT_LOCATION)
		widgetProjectDescription->updateUi();
}


void VlrProjectPropertiesView::onClimateDataPathChanged(QString newClimateDataPath) {
	// also reached by the focus leaving the widget while the window closes
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	const KOR::Path path(newClimateDataPath.toStdString());
	if (path == VlrProjectHandler::instance().project().init.climateDataFilePath)
		return;
	pushLocation(path, VlrProjectHandler::instance().project().init.para[VALLORN::Init::P_Albedo]);
}


void VlrProjectPropertiesView::onProjectPathChanged(QString newProjectPath) {
	widgetClimateLocation->setProjectPath(KOR::Path(newProjectPath.toStdString()));
}


void VlrProjectPropertiesView::onAlbedoChanged(double albedo) {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	KOR::Parameter p;
	p.set(VALLORN::KeywordList::Keyword("Init::para_t", VALLORN::Init::P_Albedo), albedo, "---");
	pushLocation(VlrProjectHandler::instance().project().init.climateDataFilePath, p);
}


void VlrProjectPropertiesView::onShowClimateReport() {
	if (VlrProjectHandler::instance().isValid())
		runReportPreview(this, VlrProjectHandler::instance().project(), RR_LocationClimate);
}


void VlrProjectPropertiesView::onCopyClimateToLocation(ZELMGUI::StationInformation station) {
	const QString source = station.m_fileInfo.absoluteFilePath();
	if (!station.m_fileInfo.isFile())
		return;
	const QString projectFile = VlrProjectHandler::instance().projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::information(this, tr("Copy climate file"),
								 tr("Please save the project first: the climate file is copied into the project's directory."));
		return;
	}
	const QString climateDir = QFileInfo(projectFile).absolutePath() + "/climate";
	QDir().mkpath(climateDir);
	const QString target = QFileDialog::getSaveFileName(this, tr("Copy climate file to"), climateDir + "/" + station.m_filename,
		tr("Climate data files (*.ccd *.tsv *.csv);;All files (*.*)"), nullptr,
		VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (target.isEmpty())
		return;
	if (!KOR::Path(source.toStdString()).copy(KOR::Path(target.toStdString())))
		QMessageBox::critical(this, tr("Copy climate file"), tr("Cannot copy file '%1' --> '%2'.").arg(source, target));
}

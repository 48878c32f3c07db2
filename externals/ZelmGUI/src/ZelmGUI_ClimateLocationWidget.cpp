/*
 * Lets the user choose climate data for a project, from a database tree or as a single file, and
 * shows description, location and preview. A choice made here leaves as a reference text through
 * climateDataPathChanged; the project's own choice comes in through updateFromProject, which
 * blocks this widget's signals so that loading is not reported as a change. The tab in front
 * decides which station counts: m_climate for the file tab, the tree's selection for the other.
 * setupUI has to run before use, as it prepares the tree and the file entry. When narrow, the
 * preview moves below.
 */
#include "ZelmGUI_ClimateLocationWidget.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "KOR_Exception.h"
#include "Wendle_BrowseFilenameWidget.h"
#include "Wendle_ElidedPathLabel.h"
#include "Wendle_ValidatingLineEdit.h"
#include "Wendle_ValueInputComboBox.h"

#include "ZelmGUI_AlbedoPresets.h"
#include "ZelmGUI_ClimateTreeSelector.h"
#include "ZelmGUI_ClimateViewWidget.h"
#include "ZelmGUI_UserDatabasePath.h"

namespace ZELMGUI {

ClimateLocationWidget::ClimateLocationWidget(QWidget * parent) :
	QWidget(parent),
	m_climate("en")
{
	// Has to come first: the set-up below needs the widgets, and connectSlotsByName finds them by
	// the object names given there.
	buildForm();

	m_comboBoxTimeZone->blockSignals(true);
	// One entry per whole hour, so index = offset + 12: UTC -12 is entry 0, UTC +0 is 12, UTC +12
	// is 24. updateLocationData relies on this order.
	for (int h = -12; h <= 12; ++h)
		m_comboBoxTimeZone->addItem(tr("UTC %1%2").arg(h >= 0 ? "+" : "").arg(h), h);
	m_comboBoxTimeZone->blockSignals(false);

	m_lineEditLatitude->setup(-90, 90, tr("Latitude in degrees, -90 (south pole) to +90 (north pole)."), false, false);
	m_lineEditLongitude->setup(-180, 180, tr("Longitude in degrees -180 (west) to +180 (east)."), false, false);

	m_comboBoxAlbedo->blockSignals(true);
	// Without a completer, a typed number is not completed to the text of a preset that starts
	// with it.
	m_comboBoxAlbedo->setCompleter(nullptr);
	for (const AlbedoPreset & p : ALBEDO_PRESETS)
		m_comboBoxAlbedo->addItem(tr(p.text), p.value);
	m_comboBoxAlbedo->setup(0, 1, tr("Albedo between 0 and 1."), true, true);
	m_comboBoxAlbedo->blockSignals(false);

	connect(m_widgetTreeSelector, SIGNAL(climateSelected(ZELMGUI::StationInformation)), this,
			SLOT(onClimateSelected(ZELMGUI::StationInformation)));
	// Links slots to children by name, for instance on_tabWidget_currentChanged to the object
	// tabWidget. Renaming an object in buildForm or a slot breaks the link without a compile
	// error. Changes made before this call reach none of these slots.
	QMetaObject::connectSlotsByName(this);
	// no addresses before setupUI()
	m_pushButtonHelp->setEnabled(false);
	m_pushButtonClimateInformation->setEnabled(false);
}


ClimateLocationWidget::~ClimateLocationWidget() = default;


// Creates the children in the wide arrangement: choice and buttons in row 0, tabs in row 1,
// description and location in row 2, preview in column 2 across rows 1 and 2. arrange acts only
// when m_wide changes, so that flag has to match this state at the start.
void ClimateLocationWidget::buildForm() {
	setObjectName("ZELMGUI__ClimateLocationWidget");
	setWindowTitle("Form");
	QGridLayout * grid = new QGridLayout(this);
	m_grid = grid;
	grid->setObjectName("gridLayout");
	// resizeEvent compares the whole width with wideMinimumWidth, which adds no margins. Side
	// margins set here would have to be added there too.
	grid->setContentsMargins(0, 0, 0, 0);

	m_widgetRadioGroup = new QWidget(this);
	m_widgetRadioGroup->setObjectName("widgetRadioGroup");
	m_topLayout = new QGridLayout(m_widgetRadioGroup);
	m_topLayout->setContentsMargins(0, 0, 0, 0);
	QHBoxLayout * radios = new QHBoxLayout;
	m_buttonsLayout = new QHBoxLayout;
	m_radioButtonSelectClimate = new QRadioButton(tr("Select climate data and location"), m_widgetRadioGroup);
	m_radioButtonSelectClimate->setObjectName("radioButtonSelectClimate");
	m_radioButtonSelectClimate->setToolTip(tr("Select location from standard or from user climate database."));
	// The two choices share a parent widget and so exclude each other: checking one unchecks the
	// other.
	m_radioButtonSelectClimate->setChecked(true);
	m_radioButtonNoClimateData = new QRadioButton(tr("No climate data"), m_widgetRadioGroup);
	m_radioButtonNoClimateData->setObjectName("radioButtonNoClimateData");
	m_pushButtonCopyToLocation = new QPushButton(QIcon(":/gfx/master/editcopy.png"), tr("Copy to..."), m_widgetRadioGroup);
	m_pushButtonCopyToLocation->setObjectName("pushButtonCopyToLocation");
	m_pushButtonReport = new QPushButton(tr("Report"), m_widgetRadioGroup);
	m_pushButtonReport->setObjectName("pushButtonReport");
	m_pushButtonReport->setToolTip(tr("Climate data report"));
	m_pushButtonHelp = new QPushButton(tr("Help"), m_widgetRadioGroup);
	m_pushButtonHelp->setObjectName("pushButtonHelp");
	m_pushButtonClimateInformation = new QPushButton(QIcon(":/gfx/actions/24x24/info.png"), tr("Climate Information Forum"),
													 m_widgetRadioGroup);
	m_pushButtonClimateInformation->setObjectName("pushButtonClimateInformation");
	radios->addWidget(m_radioButtonSelectClimate);
	radios->addWidget(m_radioButtonNoClimateData);
	radios->addStretch(1);
	m_buttonsLayout->addStretch(1);
	for (QPushButton * b : {m_pushButtonCopyToLocation, m_pushButtonReport, m_pushButtonHelp, m_pushButtonClimateInformation})
		m_buttonsLayout->addWidget(b);
	m_topLayout->addLayout(radios, 0, 0);
	m_topLayout->addLayout(m_buttonsLayout, 0, 1);
	grid->addWidget(m_widgetRadioGroup, 0, 0, 1, 3);

	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setObjectName("tabWidget");
	QWidget * tabDb = new QWidget;
	tabDb->setObjectName("tabClimateDatabase");
	QVBoxLayout * dbLayout = new QVBoxLayout(tabDb);
	m_widgetTreeSelector = new ClimateTreeSelector(tabDb);
	m_widgetTreeSelector->setObjectName("widgetTreeSelector");
	m_widgetTreeSelector->setMinimumHeight(100);
	dbLayout->addWidget(m_widgetTreeSelector);
	m_tabWidget->addTab(tabDb, tr("Climate database"));
	QWidget * tabFile = new QWidget;
	tabFile->setObjectName("tabUserClimate");
	QGridLayout * fileLayout = new QGridLayout(tabFile);
	QLabel * pathCaption = new QLabel(tr("Data file path:"), tabFile);
	pathCaption->setObjectName("labelDataFilePathCaption");
	m_lineEditClimateDataFilePath = new Wendle::BrowseFilenameWidget(tabFile);
	m_lineEditClimateDataFilePath->setObjectName("lineEditClimateDataFilePath");
	QLabel * refCaption = new QLabel(tr("Reference:"), tabFile);
	refCaption->setObjectName("labelFileNameReferenceCaption");
	// a long reference is shortened in the middle (its tooltip holds it whole) and does not
	// widen the file tab beyond the space the climate preview beside it leaves
	m_labelFileNameReference = new Wendle::ElidedPathLabel(tabFile);
	m_labelFileNameReference->setText("TextLabel");
	m_labelFileNameReference->setObjectName("labelFileNameReference");
	m_radioButtonRelativeFilePathProjectDir = new QRadioButton(tr("Reference with file path relative to project file"), tabFile);
	m_radioButtonRelativeFilePathProjectDir->setObjectName("radioButtonRelativeFilePathProjectDir");
	// This pair has the tab page as parent, so it is exclusive in itself and independent of the
	// choice in the top row.
	m_radioButtonRelativeFilePathProjectDir->setChecked(true);
	m_radioButtonAbsoluteFilePath = new QRadioButton(tr("Reference with absolute file path"), tabFile);
	m_radioButtonAbsoluteFilePath->setObjectName("radioButtonAbsoluteFilePath");
	fileLayout->addWidget(pathCaption, 0, 0);
	fileLayout->addWidget(m_lineEditClimateDataFilePath, 0, 1);
	fileLayout->addWidget(refCaption, 1, 0);
	fileLayout->addWidget(m_labelFileNameReference, 1, 1);
	fileLayout->addWidget(m_radioButtonRelativeFilePathProjectDir, 2, 0, 1, 2);
	fileLayout->addWidget(m_radioButtonAbsoluteFilePath, 3, 0, 1, 2);
	fileLayout->setRowStretch(4, 1);
	m_tabWidget->addTab(tabFile, tr("Climate data file"));
	grid->addWidget(m_tabWidget, 1, 0, 1, 2);

	m_groupBoxLocation = new QGroupBox(tr("Location"), this);
	m_groupBoxLocation->setObjectName("groupBoxLocation");
	QGridLayout * loc = new QGridLayout(m_groupBoxLocation);
	m_lineEditLatitude = new Wendle::ValidatingLineEdit(m_groupBoxLocation);
	m_lineEditLatitude->setObjectName("lineEditLatitude");
	m_lineEditLongitude = new Wendle::ValidatingLineEdit(m_groupBoxLocation);
	m_lineEditLongitude->setObjectName("lineEditLongitude");
	m_comboBoxTimeZone = new QComboBox(m_groupBoxLocation);
	m_comboBoxTimeZone->setObjectName("comboBoxTimeZone");
	m_comboBoxTimeZone->setMinimumWidth(130);
	m_comboBoxAlbedo = new Wendle::ValueInputComboBox(m_groupBoxLocation);
	m_comboBoxAlbedo->setObjectName("comboBoxAlbedo");
	// wide enough for the longest preset
	m_comboBoxAlbedo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	QFrame * line = new QFrame(m_groupBoxLocation);
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	loc->addWidget(new QLabel(tr("Latitude [+90\u00b0 to \u221290\u00b0]:"), m_groupBoxLocation), 0, 0);
	loc->addWidget(m_lineEditLatitude, 0, 1);
	loc->addWidget(new QLabel(tr("Longitude [\u2212180\u00b0 to 180\u00b0]:"), m_groupBoxLocation), 1, 0);
	loc->addWidget(m_lineEditLongitude, 1, 1);
	loc->addWidget(new QLabel(tr("Time zone:"), m_groupBoxLocation), 2, 0);
	loc->addWidget(m_comboBoxTimeZone, 2, 1);
	loc->addWidget(line, 3, 0, 1, 2);
	loc->addWidget(new QLabel(tr("Albedo [0..1]:"), m_groupBoxLocation), 4, 0);
	loc->addWidget(m_comboBoxAlbedo, 4, 1);
	loc->setRowStretch(5, 1);
	grid->addWidget(m_groupBoxLocation, 2, 1);

	m_groupBoxDescription = new QGroupBox(tr("Climate data description"), this);
	m_groupBoxDescription->setObjectName("groupBoxDescription");
	QVBoxLayout * desc = new QVBoxLayout(m_groupBoxDescription);
	desc->setContentsMargins(0, 0, 0, 0);
	m_textBrowserDescription = new QTextBrowser(m_groupBoxDescription);
	m_textBrowserDescription->setObjectName("textBrowserDescription");
	m_textBrowserDescription->setMinimumHeight(50);
	m_textBrowserDescription->resize(m_textBrowserDescription->width(), 100);
	desc->addWidget(m_textBrowserDescription);
	grid->addWidget(m_groupBoxDescription, 2, 0);

	m_groupBoxPreview = new QGroupBox(tr("Preview climate data"), this);
	m_groupBoxPreview->setObjectName("groupBoxPreview");
	QVBoxLayout * prev = new QVBoxLayout(m_groupBoxPreview);
	prev->setContentsMargins(0, 0, 0, 0);
	m_widgetClimateView = new ClimateViewWidget(m_groupBoxPreview);
	m_widgetClimateView->setObjectName("widgetClimateView");
	m_widgetClimateView->setMinimumWidth(420);
	prev->addWidget(m_widgetClimateView);
	grid->addWidget(m_groupBoxPreview, 1, 2, 2, 1);
	grid->setRowStretch(1, 3);
	grid->setRowStretch(2, 2);
	// Column 2 gets no stretch, so spare width goes to the tabs, the description and the location
	// first.
	grid->setColumnStretch(0, 1);
	grid->setColumnStretch(1, 1);
}


/*! The minimum size of a widget as a layout takes it: an explicit minimum over the hint. */
static QSize smartMinimum(const QWidget * w) {
	// isHidden, unlike a test of isVisible, does not count a widget as hidden merely because its
	// window is not shown yet. Groups switched off by showClimateWidgets need no room.
	if (w->isHidden())
		return QSize(0, 0);
	QSize s = w->minimumSizeHint();
	if (w->minimumWidth() > 0)
		s.setWidth(w->minimumWidth());
	if (w->minimumHeight() > 0)
		s.setHeight(w->minimumHeight());
	return s;
}


// The width at which the wide arrangement just fits, the larger of top row and body. With tabs
// 300, description 200, location 250, preview 420 and spacing 6, the left side needs max(300, 200
// + 6 + 250) = 456 and the body 456 + 6 + 420 = 882. It is added up from the parts and not asked
// from the layout, so the result does not depend on the present arrangement and a resize cannot
// make the two alternate.
int ClimateLocationWidget::wideMinimumWidth() const {
	const int hs = m_grid->horizontalSpacing();
	const int topHs = m_topLayout->horizontalSpacing();
	const int buttons = m_buttonsLayout->minimumSize().width();
	const int radios = smartMinimum(m_radioButtonSelectClimate).width() + m_buttonsLayout->spacing()
					 + smartMinimum(m_radioButtonNoClimateData).width();
	const int left = std::max(smartMinimum(m_tabWidget).width(),
							  smartMinimum(m_groupBoxDescription).width() + hs + smartMinimum(m_groupBoxLocation).width());
	return std::max(radios + topHs + buttons, left + hs + smartMinimum(m_groupBoxPreview).width());
}


// While wide, the layout asks for the full wide width, and a parent layout that respects this
// would never make the widget narrow enough for arrange to stack it. So the stacked width is given
// instead: with the numbers of wideMinimumWidth and a top row of 400, max(400, 300, 456, 420) =
// 456 and not 882.
QSize ClimateLocationWidget::minimumSizeHint() const {
	const QSize current = QWidget::minimumSizeHint();
	if (!m_wide)
		return current;
	// stacked: buttons under the choice, preview under the location
	const int hs = m_grid->horizontalSpacing();
	const int vs = m_grid->verticalSpacing();
	const int radios = smartMinimum(m_radioButtonSelectClimate).width() + m_buttonsLayout->spacing()
					 + smartMinimum(m_radioButtonNoClimateData).width();
	const QSize top(std::max(radios, m_buttonsLayout->minimumSize().width()),
					smartMinimum(m_radioButtonSelectClimate).height() + m_topLayout->verticalSpacing()
					+ m_buttonsLayout->minimumSize().height());
	const QSize desc = smartMinimum(m_groupBoxDescription);
	const QSize loc = smartMinimum(m_groupBoxLocation);
	const QSize tabs = smartMinimum(m_tabWidget);
	const QSize preview = smartMinimum(m_groupBoxPreview);
	const int w = std::max({top.width(), tabs.width(), desc.width() + hs + loc.width(), preview.width()});
	const int h = top.height() + vs + tabs.height() + vs + std::max(desc.height(), loc.height()) + vs + preview.height();
	const QMargins m = m_grid->contentsMargins();
	// The smaller width permits the change to stacked, the larger height keeps room for the
	// preview once it has moved below.
	return QSize(std::min(current.width(), w + m.left() + m.right()), std::max(current.height(), h + m.top() + m.bottom()));
}


void ClimateLocationWidget::resizeEvent(QResizeEvent * e) {
	QWidget::resizeEvent(e);
	// The limit is worked out anew at each resize, because it changes with the groups being shown
	// or hidden.
	arrange(width() >= wideMinimumWidth());
}


void ClimateLocationWidget::arrange(bool wide) {
	// Comes up with every resize; nothing is taken out and put back unless the arrangement really
	// changes.
	if (wide == m_wide)
		return;
	m_wide = wide;
	// The layout has to leave the grid before it is added at its new place. removeItem does not
	// delete it, and the buttons stay children of m_widgetRadioGroup.
	m_topLayout->removeItem(m_buttonsLayout);
	if (wide)
		m_topLayout->addLayout(m_buttonsLayout, 0, 1);
	else
		m_topLayout->addLayout(m_buttonsLayout, 1, 0);
	m_grid->removeWidget(m_groupBoxPreview);
	if (wide) {
		m_grid->addWidget(m_groupBoxPreview, 1, 2, 2, 1);
		m_grid->setRowStretch(3, 0);
	}
	else {
		m_grid->addWidget(m_groupBoxPreview, 3, 0, 1, 2);
		// Row 3 is used only when stacked, and the preview then gets the same share of spare
		// height as the tabs. The wide branch sets it back to 0, or the empty row would go on
		// claiming height.
		m_grid->setRowStretch(3, 3);
	}
	// minimumSizeHint depends on m_wide, so the parent layout has to ask for it again.
	updateGeometry();
}


void ClimateLocationWidget::setupUI(Settings settings) {
	// Goes first, because the dialog option of the file entry is read from m_settings below.
	setSettings(settings);
	m_lineEditClimateDataFilePath->setup(QString(), true, true,
										 tr("Climate data container files (*.c6b *.epw *.wac);;All files (*.*)"),
										 m_settings.m_dontUseNativeDialogs);
}


void ClimateLocationWidget::setSettings(const Settings & settings) {
	m_settings = settings;
	m_climate.setLangId(m_settings.m_langId);
	// The German address counts for "de", the English one for every other language id;
	// on_pushButtonHelp_clicked chooses in the same way, so both places have to change together.
	const QString & help = m_settings.m_langId == "de" ? m_settings.m_helpURLGerman : m_settings.m_helpURLEnglish;
	m_pushButtonHelp->setEnabled(!help.isEmpty());
	m_pushButtonClimateInformation->setEnabled(!m_settings.m_forumURL.isEmpty());
	m_widgetTreeSelector->setupUI(m_settings);
}


// Affects the references that climateDBFileRelative builds from now on. The tree gets its settings
// in setSettings, not here.
void ClimateLocationWidget::setDatabasePaths(const QString & climateDatabaseDir, const QString & userClimateDatabaseDir) {
	m_settings.m_climateDatabaseDir = climateDatabaseDir;
	m_settings.m_userClimateDatabaseDir = userClimateDatabaseDir;
}


// Nothing is refreshed: the shown reference follows the new project folder when
// updateFileNameReference next runs.
void ClimateLocationWidget::setProjectPath(const KOR::Path & newProjectPath) {
	m_projectPath = newProjectPath;
}


// Replaces the database folder by its placeholder, so that the reference does not hold the folder
// itself. With the folder /db, the file /db/north/a.c6b becomes the placeholder followed by
// /north/a.c6b. If no folder is set, the file lies outside it or no relative path can be made, the
// path is returned unchanged.
QString ClimateLocationWidget::climateDBFileRelative(const QString & filePath, bool userDatabase) const {
	const QString dir = userDatabase ? m_settings.m_userClimateDatabaseDir : m_settings.m_climateDatabaseDir;
	const QString & placeholder = userDatabase ? userClimateDatabasePlaceholder() : climateDatabasePlaceholder();
	KOR::Path file(filePath.toStdString());
	KOR::Path base(dir.toStdString());
	std::string err;
	if (dir.isEmpty() || !liesInside(filePath, dir) || !file.canCreateRelativePath(base, err))
		return filePath;
	try {
		return placeholder + "/" + QString::fromStdString(file.relativePath(base).str());
	}
	catch (KOR::Exception &) {
		return filePath;
	}
}


// Shows the selection in any case, but reports it only when it has a file name, so a selection
// without a file leaves the project's climate as it is.
void ClimateLocationWidget::onClimateSelected(StationInformation station) {
	updateDescription(station);
	updateLocationData(station, m_albedo);
	if (station.m_filename.isEmpty())
		return;
	if (m_tabWidget->currentIndex() == 1) {
		// The station has been shown above already; the blocked signal keeps
		// on_tabWidget_currentChanged from doing it a second time.
		m_tabWidget->blockSignals(true);
		m_tabWidget->setCurrentIndex(0);
		m_tabWidget->blockSignals(false);
	}
	emit climateDataPathChanged(climateDBFileRelative(station.m_fileInfo.absoluteFilePath(),
													  station.m_climateSource == CS_USER_DATABASE));
}


// Runs for a finished edit and is also called by updateFromProject. A file that cannot be read
// empties m_climate, and with it the description, but does not stop the reference from being built
// and reported.
void ClimateLocationWidget::on_lineEditClimateDataFilePath_editingFinished() {
	// An entry left empty goes back to the project's file, so clearing it does not drop the
	// climate data; that is what the "No climate data" choice is for. It stays empty when the
	// project has no file.
	if (m_lineEditClimateDataFilePath->filename().isEmpty()) {
		m_lineEditClimateDataFilePath->blockSignals(true);
		m_lineEditClimateDataFilePath->setFilename(QString::fromStdString(m_climateFilePath.str()));
		m_lineEditClimateDataFilePath->blockSignals(false);
	}
	const QString text = m_lineEditClimateDataFilePath->filename();
	try {
		// Leads an empty entry into the same reset as an unreadable file.
		if (text.isEmpty())
			throw KOR::Exception("No file.", "[ClimateLocationWidget::on_lineEditClimateDataFilePath_editingFinished]");
		m_climate.readInfo(QFileInfo(text), CS_FILE_ABSOLUTE, true, true);
		// completeBaseName cuts off only the last suffix: north.2007.epw gets the name north.2007.
		m_climate.m_name = m_climate.m_fileInfo.completeBaseName();
	}
	catch (KOR::Exception &) {
		m_climate = StationInformation(m_settings.m_langId);
	}
	// the focus leaving the entry (a click on a tab, say) finishes an edit too: a file that is the
	// project's own is no change, however the project names it (a placeholder of its own)
	updateFileNameReference(!m_projectFileOnFileTab || !sameFile(text, m_climateFilePath));
	updateDescription(m_climate);
	updateLocationData(m_climate, m_albedo);
}


bool ClimateLocationWidget::sameFile(const QString & filePath, const KOR::Path & other) {
	if (filePath.isEmpty() || !other.isValid())
		return false;
	const QString a = QDir::cleanPath(QFileInfo(filePath).absoluteFilePath());
	const QString b = QDir::cleanPath(QFileInfo(QString::fromStdString(other.str())).absoluteFilePath());
	return a == b;
}


// Builds the reference for the file entry, shows it as text and tool tip and, if report is set,
// emits it. With the project /p/house.prj and the file /p/climate/a.epw the relative choice gives
// the project placeholder followed by /climate/a.epw. Whenever that cannot be formed, the path
// stands as entered.
void ClimateLocationWidget::updateFileNameReference(bool report) {
	const QString text = m_lineEditClimateDataFilePath->filename();
	if (text.isEmpty()) {
		// nothing to refer to: nothing is reported
		m_labelFileNameReference->clear();
		m_labelFileNameReference->setToolTip(QString());
		return;
	}
	QString reference = text;
	std::string err;
	// Before a project has a path there is no folder to relate to, so the entered path is used
	// even with the relative choice.
	if (m_radioButtonRelativeFilePathProjectDir->isChecked() && m_projectPath.isValid()) {
		try {
			KOR::Path projectDir = m_projectPath.parentPath();
			KOR::Path file(text.toStdString());
			if (file.canCreateRelativePath(projectDir, err))
				reference = QString::fromStdString((KOR::Path(projectDirectoryPlaceholder().toStdString())
													/ file.relativePath(projectDir)).str());
		}
		catch (KOR::Exception &) {
			reference = text;
		}
	}
	m_labelFileNameReference->setText(reference);
	m_labelFileNameReference->setToolTip(reference);
	if (report)
		emit climateDataPathChanged(reference);
}


// The two reference buttons exclude each other, so this one toggles on a change in either
// direction and the absolute button needs no slot of its own.
void ClimateLocationWidget::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	updateFileNameReference();
}


// Shows the station belonging to the tab now in front. climateDataPathChanged is not emitted, so
// merely looking at the other tab does not change the project.
void ClimateLocationWidget::on_tabWidget_currentChanged(int index) {
	StationInformation shown = index == 1 ? m_climate : m_widgetTreeSelector->selectedClimate();
	updateDescription(shown);
	updateLocationData(shown, m_albedo);
}


void ClimateLocationWidget::on_radioButtonSelectClimate_toggled(bool checked) {
	showClimateWidgets(checked);
	if (!checked) {
		// An empty path tells the receiver that the project has no climate data.
		emit climateDataPathChanged(QString());
		return;
	}
	m_widgetTreeSelector->selectFirstStation(CS_DATABASE);
	// currentChanged would not come at all if the first tab were in front already. With the signal
	// blocked and the slot called by hand below, the display is refreshed exactly once in both
	// cases.
	m_tabWidget->blockSignals(true);
	m_tabWidget->setCurrentIndex(0);
	m_tabWidget->blockSignals(false);
	on_tabWidget_currentChanged(0);
}


// Passes the value on without storing it. m_albedo is set in setAlbedo, and it is m_albedo that
// the slots here write back into the box, so the receiver has to return the value through
// setAlbedo for it to last.
void ClimateLocationWidget::on_comboBoxAlbedo_editingFinishedSuccessfully() {
	emit albedoChanged(m_comboBoxAlbedo->value());
}


void ClimateLocationWidget::setRainSource(const QString & text) {
	m_widgetClimateView->setRainSource(text);
}


void ClimateLocationWidget::setAlbedo(double albedo) {
	const double difference = std::fabs(m_albedo - albedo);
	// Equal up to a relative difference of about 1e-12 is no change, which ends the exchange when
	// a receiver of albedoChanged hands the value back. From 0.2 to 0.25 the difference gives
	// 5e10, more than 0.2, so it is stored; from 0 to 0 both sides are 0 and it returns. From 0 to
	// any other value counts as a change.
	if (std::min(std::fabs(m_albedo), std::fabs(albedo)) >= difference * 1e12)
		return;
	m_albedo = albedo;
	emit albedoChanged(albedo);
}


// Fills the text and the preview for a station. Without an existing regular file the text says
// that no valid climate is selected; the preview is handed the station in either case.
void ClimateLocationWidget::updateDescription(const StationInformation & station) {
	QString html = "<html><body>";
	if (!station.m_fileInfo.filePath().isEmpty() && station.m_fileInfo.exists() && station.m_fileInfo.isFile()) {
		QString origin;
		// The tab is asked before the station's source: whatever is shown on the file tab counts
		// as a user file.
		if (m_tabWidget->currentIndex() == 1)
			origin = tr("User climate data file.");
		else if (station.m_climateSource == CS_USER_DATABASE)
			origin = tr("Climate data from user database.");
		else
			origin = tr("Climate data from standard database.");
		// data of less than a year are no annual cycle: their span is named instead
		QString cycle;
		if (!station.coversYear() && station.dataSpanDays() > 0)
			cycle = tr("%1 of data").arg(ClimateViewWidget::spanText(station.dataSpanDays()));
		else if (station.m_nonCyclic != 0)
			cycle = tr("Non-cyclic data");
		else
			cycle = tr("Cyclic annual");
		html += "<p>" + origin + "<br>" + cycle + "</p>";
		html += "<p>" + tr("City/Country") + ": <b>" + station.m_city.toHtmlEscaped() + "</b>/<b>"
				+ station.m_countryLong.toHtmlEscaped() + "</b>, " + tr("Source") + ": <b>"
				+ station.m_source.toHtmlEscaped() + "</b><br>"
				+ tr("Longitude") + ": <b>" + QString("%L1\u00b0").arg(station.m_longitude, 0, 'f', 2) + " </b>, "
				+ tr("Latitude") + ": <b>" + QString("%L1\u00b0").arg(station.m_latitude, 0, 'f', 2) + " </b>, "
				+ tr("Elevation") + ": <b>" + QString("%L1 m").arg(station.m_elevation, 0, 'f', 0) + " </b></p>";
		// Texts from the climate file are escaped because the browser reads HTML. The line breaks
		// are replaced after that, or their tags would be escaped as well.
		html += "<p>" + station.m_comments.toHtmlEscaped().replace("\n", "<br>") + "</p>";
	}
	else
		html += "<p>" + tr("No valid climate selected.") + "</p>";
	html += "</body></html>";
	m_textBrowserDescription->clear();
	m_textBrowserDescription->setHtml(html);
	m_widgetClimateView->setClimate(station);
}


// Shows the station's location for reading only; the albedo is the one value the user can change,
// and it comes from the caller, not from the station.
void ClimateLocationWidget::updateLocationData(const StationInformation & station, double albedo) {
	m_lineEditLatitude->setReadOnly(true);
	m_lineEditLongitude->setReadOnly(true);
	m_comboBoxTimeZone->setEnabled(false);
	// Entry 12 is UTC +0 and stays selected without a station or with an offset outside the list.
	// An offset of -5 gives entry 7, +1 gives 13, while +13 would give 25 and is left at 12.
	int zoneIndex = 12;
	if (station.m_climateSource == CS_NONE) {
		m_lineEditLatitude->setText("---");
		m_lineEditLongitude->setText("---");
	}
	else {
		// The shortest form that reads back as the same number: no digits are lost and no trailing
		// noise is shown.
		m_lineEditLatitude->setText(QString("%L1").arg(station.m_latitude, 0, 'g', QLocale::FloatingPointShortest));
		m_lineEditLongitude->setText(QString("%L1").arg(station.m_longitude, 0, 'g', QLocale::FloatingPointShortest));
		if (station.m_timeZone + 12 >= 0 && station.m_timeZone + 12 <= 24)
			zoneIndex = station.m_timeZone + 12;
	}
	m_comboBoxTimeZone->blockSignals(true);
	m_comboBoxTimeZone->setCurrentIndex(zoneIndex);
	m_comboBoxTimeZone->blockSignals(false);
	// Writing the text is no edit by the user and must not come out as albedoChanged.
	m_comboBoxAlbedo->blockSignals(true);
	m_comboBoxAlbedo->setEditText(QString("%L1").arg(albedo, 0, 'g'));
	m_comboBoxAlbedo->blockSignals(false);
}


// Sets the choice without its consequences: an unblocked toggle would report an empty path or
// select the first station of the database. Both buttons are blocked, since checking one also
// unchecks the other. What remains of the slot's work, showing or hiding the groups, is then
// called directly.
void ClimateLocationWidget::showClimateChoice(bool selectClimate) {
	m_radioButtonNoClimateData->blockSignals(true);
	m_radioButtonSelectClimate->blockSignals(true);
	m_radioButtonNoClimateData->setChecked(!selectClimate);
	m_radioButtonSelectClimate->setChecked(selectClimate);
	m_radioButtonNoClimateData->blockSignals(false);
	m_radioButtonSelectClimate->blockSignals(false);
	showClimateWidgets(selectClimate);
}


// Copying and the report need climate data, so they are switched with the groups; help and forum
// stay available.
void ClimateLocationWidget::showClimateWidgets(bool selectClimate) {
	for (QWidget * w : std::initializer_list<QWidget *>{m_tabWidget, m_groupBoxLocation, m_groupBoxPreview, m_groupBoxDescription})
		w->setVisible(selectClimate);
	m_pushButtonCopyToLocation->setEnabled(selectClimate);
	m_pushButtonReport->setEnabled(selectClimate);
}


void ClimateLocationWidget::updateFromProject(const KOR::Path & projectFile, const KOR::Path & climateFile,
											  ClimateSource source) {
	// Without a separate reference the file path serves as the reference to look up in the tree.
	updateFromProject(projectFile, climateFile, climateFile, source);
}


// Brings the widget to the state of a project. A database file is looked up in the tree by
// climateReference; if it is not found there, or the source is a plain file, climateFile goes to
// the file tab. An invalid file or another source means no climate data.
void ClimateLocationWidget::updateFromProject(const KOR::Path & projectFile, const KOR::Path & climateReference,
											  const KOR::Path & climateFile, ClimateSource source) {
	// Both paths are stored before anything else, because the editing slot and
	// updateFileNameReference called below read them.
	m_climateFilePath = climateFile;
	m_projectPath = projectFile;
	const bool database = source == CS_DATABASE || source == CS_USER_DATABASE || source == CS_REMOTE;
	const bool file = source == CS_FILE_ABSOLUTE || source == CS_FILE_RELATIVE;
	const bool wasBlocked = signalsBlocked();
	// Blocks only what this widget emits. Signals of the children still arrive, so its own slots
	// go on updating the display while a receiver hears nothing of the loading.
	blockSignals(true);
	if (climateFile.isValid() && (database || file)) {
		showClimateChoice(true);
		for (QWidget * w : std::initializer_list<QWidget *>{m_tabWidget, m_groupBoxLocation, m_groupBoxPreview, m_groupBoxDescription})
			w->setVisible(true);
		int target = 0;
		const bool inTree = database && m_widgetTreeSelector->selectClimateFile(climateReference, source, false);
		// Has to be set before the editing slot below reads it. While the project's file is shown
		// in the tree, entering that same file on the file tab counts as a change, since it is
		// then referred to differently.
		m_projectFileOnFileTab = !inTree;
		if (inTree) {
			// the file tab still holds what an earlier project chose there: it now shows no
			// file, so that neither the tab nor an edit there brings that file back
			m_lineEditClimateDataFilePath->setFilename(QString());
			m_labelFileNameReference->clear();
			m_labelFileNameReference->setToolTip(QString());
			m_climate = StationInformation(m_settings.m_langId);
		}
		else {
			m_lineEditClimateDataFilePath->setFilename(QString::fromStdString(climateFile.str()));
			on_lineEditClimateDataFilePath_editingFinished();
			// Each toggle would rebuild the reference by itself; blocked, it is built once after
			// both buttons are settled. A database file that was not found in the tree leaves the
			// choice as it was.
			m_radioButtonRelativeFilePathProjectDir->blockSignals(true);
			m_radioButtonAbsoluteFilePath->blockSignals(true);
			if (source == CS_FILE_RELATIVE)
				m_radioButtonRelativeFilePathProjectDir->setChecked(true);
			else if (source == CS_FILE_ABSOLUTE)
				m_radioButtonAbsoluteFilePath->setChecked(true);
			m_radioButtonRelativeFilePathProjectDir->blockSignals(false);
			m_radioButtonAbsoluteFilePath->blockSignals(false);
			updateFileNameReference();
			target = 1;
		}
		// setCurrentIndex emits currentChanged only when the index changes, so with the right tab
		// already in front the slot has to be called by hand.
		if (m_tabWidget->currentIndex() == target)
			on_tabWidget_currentChanged(target);
		else
			m_tabWidget->setCurrentIndex(target);
	}
	else {
		// With false, the next file entered on the file tab is reported whichever it is.
		m_projectFileOnFileTab = false;
		showClimateChoice(false);
		m_lineEditClimateDataFilePath->setFilename(QString());
		m_labelFileNameReference->clear();
		m_labelFileNameReference->setToolTip(QString());
		on_radioButtonSelectClimate_toggled(false);
	}
	// Restores the earlier state instead of plainly unblocking, so a caller that had blocked the
	// signals itself keeps them blocked.
	blockSignals(wasBlocked);
}


// An empty address is passed over silently; a message appears only when the system could not open
// the page.
void ClimateLocationWidget::openWebsite(const QString & address) {
	if (address.isEmpty())
		return;
	if (!QDesktopServices::openUrl(QUrl(address)))
		QMessageBox::warning(this, tr("Website error!"), tr("Cannot open website '%1'").arg(address), QMessageBox::Ok);
}


void ClimateLocationWidget::on_pushButtonHelp_clicked() {
	// A program that has connected helpRequested shows its own help; the web page is opened only
	// when nobody listens.
	if (isSignalConnected(QMetaMethod::fromSignal(&ClimateLocationWidget::helpRequested))) {
		emit helpRequested();
		return;
	}
	openWebsite(m_settings.m_langId == "de" ? m_settings.m_helpURLGerman : m_settings.m_helpURLEnglish);
}


void ClimateLocationWidget::on_pushButtonClimateInformation_clicked() {
	openWebsite(m_settings.m_forumURL);
}


void ClimateLocationWidget::on_pushButtonReport_clicked() {
	emit showClimateReport();
}


void ClimateLocationWidget::on_pushButtonCopyToLocation_clicked() {
	if (m_radioButtonNoClimateData->isChecked())
		return;
	// Uses the same rule as on_tabWidget_currentChanged, so the station handed over is the one of
	// the tab in front.
	emit copyClimateToLocation(m_tabWidget->currentIndex() == 1 ? m_climate : m_widgetTreeSelector->selectedClimate());
}

} // namespace ZELMGUI

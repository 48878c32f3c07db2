/*
 * Lets the user choose a climate and a location for the project and reports the choices as
 * signals; it does not write to the project itself. Most slots read the project's present values
 * through projectLocation() and emit only where the input differs. A climate comes from the
 * database tree or from a file kept in m_fileClimate, and both are shown through
 * updateDescription() and updateLocation(). setupForm() must run before anything else uses m_ui,
 * and it also connects the on_... slots by object name. Combo box signals are blocked while code
 * fills the boxes, so that this does not look like user input.
 */
#include "VlrClimateLocationWidget_2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Unit.h>
#include <VALLORN_Project.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include <ZelmGUI_AlbedoPresets.h>

#include "VlrClimateConditionEditDialog.h"
#include "VlrClimateProjectAccess.h"
#include "VlrClimateTreeSelector.h"
#include "VlrClimateViewWidget.h"
#include "VlrDrivingRainSource.h"
#include "VlrOpenHelp.h"
#include "VlrPathFromQString.h"
#include "VlrSettings.h"

namespace {

/*! Location of a project without these parameters. */
const double DEFAULT_LATITUDE = 52.38;
const double DEFAULT_LONGITUDE = 13.07;
const double DEFAULT_ALBEDO = 0.2;
/*! Combo box index of UTC +1, shown for a project without time zone. */
const int DEFAULT_TIME_ZONE_INDEX = 13;
/*! Index of UTC +0; the index of a time zone is the zone + 12. */
const int UTC_INDEX = 12;

/*! Two numbers count as equal when each is at most the other plus this. */
const double SAME_VALUE_TOLERANCE = 1e-10;

bool sameValue(double a, double b) {
	return a <= b + SAME_VALUE_TOLERANCE && b <= a + SAME_VALUE_TOLERANCE;
}

/*! The descriptor's city or country; a plain name without language ids, as climate files
	converted from other formats hold it (which the descriptor leaves empty), as it stands.
*/
QString placeName(const QString & described, const std::string & encoded) {
	if (!described.isEmpty())
		return described;
	// Only a text without language ids is used as it stands. One that has ids, but no entry for
	// the program's language or English, gives an empty name.
	const KOR::MultiLanguageString text(encoded);
	return text.languageIds().empty() ? QString::fromStdString(text.allText()) : QString();
}

/*! What the widget reads of the open project (the defaults without project). */
struct ProjectLocation {
	double	m_latitude = DEFAULT_LATITUDE;
	double	m_longitude = DEFAULT_LONGITUDE;
	double	m_albedo = DEFAULT_ALBEDO;
	// Keeps a project without time zone apart from one set to UTC +0, as m_timeZone is 0 in both
	// cases.
	bool	m_hasTimeZone = false;
	int		m_timeZone = 0;
	/*! The climate data file reference as the project holds it. */
	QString	m_climateReference;
	QString	m_projectFile;
};

// Reads the project anew at each call, so slots compare with its present state and not with a
// cached one. A parameter with an empty name is not set in the project and leaves the default in
// place.
ProjectLocation projectLocation() {
	ProjectLocation loc;
	const VALLORN::Project * project = VlrClimateProjectAccess::project();
	if (project == nullptr)
		return loc;
	using VALLORN::Init;
	const Init & init = project->init;
	// Latitude and longitude are asked for in degrees, the unit of the input fields and of the
	// emitted signals, whatever unit the project stores.
	const KOR::Unit deg("Deg");
	if (!init.para[Init::P_Latitude].m_name.empty())
		loc.m_latitude = init.para[Init::P_Latitude].value_or_default(deg, DEFAULT_LATITUDE);
	if (!init.para[Init::P_Longitude].m_name.empty())
		loc.m_longitude = init.para[Init::P_Longitude].value_or_default(deg, DEFAULT_LONGITUDE);
	if (!init.para[Init::P_Albedo].m_name.empty())
		loc.m_albedo = init.para[Init::P_Albedo].value_or_default(KOR::Unit("---"), DEFAULT_ALBEDO);
	const KOR::IntegerParameter & tz = init.intPara[Init::IP_TimeZone];
	if (!tz.m_name.empty()) {
		loc.m_hasTimeZone = true;
		loc.m_timeZone = tz.m_value;
	}
	loc.m_climateReference = QString::fromStdString(init.climateDataFilePath.str());
	loc.m_projectFile = VlrClimateProjectAccess::projectFile();
	return loc;
}

/*! Significant digits of the location numbers shown: enough for any location, few enough
	to hide the noise of the unit conversion (52.38 Deg is stored in rad).
*/
const int SHOWN_DIGITS = 12;

/*! The number in the general format, without conversion noise. */
QString numberText(double v) {
	// A value that comes back from rad as 52.380000000000003 is shown as 52.38. The decimal
	// separator follows the default locale.
	return QLocale().toString(v, 'g', SHOWN_DIGITS);
}

/*! Combo box index of a time zone; 12 (UTC +0) for zones outside -12 to +12. */
int timeZoneIndex(int timeZone) {
	// Zone -12 gives index 0, zone 1 gives 13; zone 14 would give 26, past the last item, and
	// falls back to 12.
	const int index = timeZone + 12;
	return (index < 0 || index > 24) ? UTC_INDEX : index;
}

} // namespace


VlrClimateLocationWidget_2::VlrClimateLocationWidget_2(QWidget * parent) :
	QWidget(parent),
	m_urlOpener([](const QUrl & url) { return QDesktopServices::openUrl(url); }),
	m_ui(new Form)
{
	// Creates every widget used below and connects the named slots, so from here on a change made
	// by code can already reach a slot.
	setupForm();
	m_ui->widgetTreeSelectorDatabase->setUserClimoraButtonVisible(false);
	m_ui->widgetClimateView->setMinimumWidth(420);

	// Adding the first item to an empty combo box makes it current, which would run
	// on_comboBoxTimeZone_currentIndexChanged() during construction.
	m_ui->comboBoxTimeZone->blockSignals(true);
	// The order has to match timeZoneIndex(): the zone h sits at index h + 12. The zone is also
	// stored as item data, which the slots read back. Negative numbers bring their own sign, so
	// only "+" is added.
	for (int h = -12; h <= 12; ++h)
		m_ui->comboBoxTimeZone->addItem(tr("UTC %1%2").arg(h >= 0 ? "+" : "").arg(h), h);
	m_ui->comboBoxTimeZone->blockSignals(false);

	m_ui->lineEditLatitude->setup(-90, 90, tr("Latitude in degrees, -90 (south pole) to +90 (north pole)."), false, false);
	m_ui->lineEditLongitude->setup(-180, 180, tr("Longitude in degrees -180 (west) to +180 (east)."), false, false);

	m_ui->comboBoxAlbedo->blockSignals(true);
	// the presets of the climate library's location widget, translated here
	for (const ZELMGUI::AlbedoPreset & p : ZELMGUI::ALBEDO_PRESETS)
		m_ui->comboBoxAlbedo->addItem(tr(p.text), p.value);
	// An editable combo box completes typed text from its items by default, which could turn a
	// typed number into a preset. This call needs the box to be editable already, as setupForm()
	// makes it.
	m_ui->comboBoxAlbedo->setCompleter(nullptr);
	m_ui->comboBoxAlbedo->setup(0, 1, tr("Albedo between 0 and 1."), true, true);
	m_ui->comboBoxAlbedo->blockSignals(false);

	const VlrSettings & settings = VlrSettings::instance();
	m_ui->lineEditClimateDataFilePath->setup(QString(), true, true,
											 tr("Climate data container files (*.c6b *.epw *.wac);;All files (*.*)"),
											 settings.m_dontUseNativeDialogs);
	// without an address the forum button leads nowhere
	m_ui->pushButtonClimateInformation->setEnabled(!settings.m_climateForumUrl.isEmpty());

	// Connected by hand, because the slot's name does not follow the on_<object>_<signal> pattern
	// that connectSlotsByName() looks for.
	connect(m_ui->widgetTreeSelectorDatabase, &VlrClimateTreeSelector::climateSelected,
			this, &VlrClimateLocationWidget_2::onClimateSelected);
}


VlrClimateLocationWidget_2::~VlrClimateLocationWidget_2() {
	// The widgets belong to their Qt parents and are destroyed with them; this frees just the
	// structure that holds the pointers.
	delete m_ui;
}


// Builds the form on a grid of three columns: the radio buttons and help on top across all of
// them, the tabs in columns 0 and 1, the preview in column 2 over two rows, and description and
// location side by side below the tabs. The object names are part of the logic: a slot
// on_<name>_<signal> is found through them, so a widget and its slot must be renamed together.
void VlrClimateLocationWidget_2::setupForm() {
	Form & f = *m_ui;
	setObjectName("VlrClimateLocationWidget_2");
	setWindowTitle("Form");
	resize(952, 723);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout_3");

	// row 0: climate or none, help and forum
	f.widgetRadioGroup = new QWidget(this);
	f.widgetRadioGroup->setObjectName("widgetRadioGroup");
	QHBoxLayout * top = new QHBoxLayout(f.widgetRadioGroup);
	top->setObjectName("horizontalLayout");
	top->setContentsMargins(0, 0, 0, 0);
	f.radioButtonSelectClimate = new QRadioButton(tr("Select climate data and location"), f.widgetRadioGroup);
	f.radioButtonSelectClimate->setObjectName("radioButtonSelectClimate");
	f.radioButtonSelectClimate->setToolTip(tr("Select location from standard or from user climate database."));
	// Checked before the slots are connected, so on_radioButtonSelectClimate_toggled() does not
	// run while the widgets it shows and hides are still missing.
	f.radioButtonSelectClimate->setChecked(true);
	f.radioButtonNoClimateData = new QRadioButton(tr("No climate data"), f.widgetRadioGroup);
	f.radioButtonNoClimateData->setObjectName("radioButtonNoClimateData");
	f.pushButtonHelp = new QPushButton(tr("Help"), f.widgetRadioGroup);
	f.pushButtonHelp->setObjectName("pushButtonHelp");
	f.pushButtonClimateInformation = new QPushButton(QIcon(":/gfx/actions/24x24/info.png"), tr("Climate Information Forum"),
													 f.widgetRadioGroup);
	f.pushButtonClimateInformation->setObjectName("pushButtonClimateInformation");
	top->addWidget(f.radioButtonSelectClimate);
	top->addWidget(f.radioButtonNoClimateData);
	top->addItem(new QSpacerItem(614, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	top->addWidget(f.pushButtonHelp);
	top->addWidget(f.pushButtonClimateInformation);
	grid->addWidget(f.widgetRadioGroup, 0, 0, 1, 3);

	// row 1: database tree or file
	f.tabWidget = new QTabWidget(this);
	f.tabWidget->setObjectName("tabWidget");
	f.tabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
	QWidget * tabDb = new QWidget;
	tabDb->setObjectName("tabClimateDatabase");
	QVBoxLayout * dbLayout = new QVBoxLayout(tabDb);
	dbLayout->setObjectName("verticalLayout_2");
	f.widgetTreeSelectorDatabase = new VlrClimateTreeSelector(tabDb);
	f.widgetTreeSelectorDatabase->setObjectName("widgetTreeSelectorDatabase");
	f.widgetTreeSelectorDatabase->setMinimumHeight(100);
	dbLayout->addWidget(f.widgetTreeSelectorDatabase);
	f.tabWidget->addTab(tabDb, tr("Climate database"));

	QWidget * tabFile = new QWidget;
	tabFile->setObjectName("tabUserClimate");
	QGridLayout * fileLayout = new QGridLayout(tabFile);
	fileLayout->setObjectName("gridLayout_2");
	QLabel * pathCaption = new QLabel(tr("Data file path:"), tabFile);
	pathCaption->setObjectName("labelDataFilePathCaption");
	f.lineEditClimateDataFilePath = new Wendle::BrowseFilenameWidget(tabFile);
	f.lineEditClimateDataFilePath->setObjectName("lineEditClimateDataFilePath");
	QLabel * refCaption = new QLabel(tr("Reference:"), tabFile);
	refCaption->setObjectName("labelFileNameReferenceCaption");
	f.labelFileNameReference = new QLabel("TextLabel", tabFile);
	f.labelFileNameReference->setObjectName("labelFileNameReference");
	f.labelFileNameReference->setTextInteractionFlags(Qt::TextSelectableByMouse);
	// Both reference buttons have the tab page as parent, which makes Qt treat them as one
	// exclusive pair, separate from the pair in the top row.
	f.radioButtonRelativeFilePathProjectDir = new QRadioButton(tr("Reference with file path relative to project file"), tabFile);
	f.radioButtonRelativeFilePathProjectDir->setObjectName("radioButtonRelativeFilePathProjectDir");
	f.radioButtonRelativeFilePathProjectDir->setChecked(true);
	f.radioButtonAbsoluteFilePath = new QRadioButton(tr("Reference with absolute file path"), tabFile);
	f.radioButtonAbsoluteFilePath->setObjectName("radioButtonAbsoluteFilePath");
	fileLayout->addWidget(pathCaption, 0, 0);
	fileLayout->addWidget(f.lineEditClimateDataFilePath, 0, 1);
	fileLayout->addWidget(refCaption, 1, 0);
	fileLayout->addWidget(f.labelFileNameReference, 1, 1);
	fileLayout->addWidget(f.radioButtonRelativeFilePathProjectDir, 2, 0, 1, 2);
	fileLayout->addWidget(f.radioButtonAbsoluteFilePath, 3, 0, 1, 2);
	fileLayout->setColumnStretch(1, 1);
	fileLayout->setRowStretch(4, 1);
	f.tabWidget->addTab(tabFile, tr("Climate data file"));
	grid->addWidget(f.tabWidget, 1, 0, 1, 2);

	// a group box whose one widget fills it without margins
	auto framed = [this](QGroupBox *& box, const QString & title, const char * name, const char * layoutName,
						 QWidget * content, const char * contentName) {
		// The box comes in as a reference to the form's pointer, so this assignment sets the
		// form's member itself.
		box = new QGroupBox(title, this);
		box->setObjectName(name);
		QVBoxLayout * layout = new QVBoxLayout(box);
		layout->setObjectName(layoutName);
		layout->setContentsMargins(0, 0, 0, 0);
		// The content was created without parent; from here on the group box owns it.
		content->setParent(box);
		content->setObjectName(contentName);
		layout->addWidget(content);
	};
	// right column: the annual charts
	f.widgetClimateView = new VlrClimateViewWidget;
	framed(f.groupBoxPreview, tr("Preview climate data"), "groupBoxPreview", "verticalLayoutClimateView",
		   f.widgetClimateView, "widgetClimateView");
	grid->addWidget(f.groupBoxPreview, 1, 2, 2, 1);

	// row 2: description and location
	f.textBrowserDescription = new QTextBrowser;
	f.textBrowserDescription->setMinimumHeight(50);
	f.textBrowserDescription->setBaseSize(0, 100);
	framed(f.groupBoxDescription, tr("Climate data description"), "groupBoxDescription",
		   "verticalLayoutClimateDataDescription", f.textBrowserDescription, "textBrowserDescription");
	grid->addWidget(f.groupBoxDescription, 2, 0);

	f.groupBoxLocation = new QGroupBox(tr("Location"), this);
	f.groupBoxLocation->setObjectName("groupBoxLocation");
	QGridLayout * locLayout = new QGridLayout(f.groupBoxLocation);
	locLayout->setObjectName("gridLayout");
	f.checkBoxCustomLocation = new QCheckBox(tr("Define custom location"), f.groupBoxLocation);
	f.checkBoxCustomLocation->setObjectName("checkBoxCustomLocation");
	locLayout->addWidget(f.checkBoxCustomLocation, 0, 0, 1, 2);
	auto addRow = [&](int row, const char * labelName, const QString & text, QWidget * input) {
		QLabel * label = new QLabel(text, f.groupBoxLocation);
		label->setObjectName(labelName);
		locLayout->addWidget(label, row, 0);
		locLayout->addWidget(input, row, 1);
	};
	auto coordinateEdit = [&](const char * name) {
		Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(f.groupBoxLocation);
		edit->setObjectName(name);
		edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		return edit;
	};
	f.lineEditLatitude = coordinateEdit("lineEditLatitude");
	addRow(1, "label_2", tr("Latitude [+90\u00b0 to \u221290\u00b0]:"), f.lineEditLatitude);
	f.lineEditLongitude = coordinateEdit("lineEditLongitude");
	addRow(2, "label_3", tr("Longitude [\u2212180\u00b0 to 180\u00b0]:"), f.lineEditLongitude);
	f.comboBoxTimeZone = new QComboBox(f.groupBoxLocation);
	f.comboBoxTimeZone->setObjectName("comboBoxTimeZone");
	f.comboBoxTimeZone->setMinimumWidth(130);
	addRow(3, "label_6", tr("Time zone:"), f.comboBoxTimeZone);
	QFrame * line = new QFrame(f.groupBoxLocation);
	line->setObjectName("line");
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	locLayout->addWidget(line, 4, 0, 1, 2);
	f.comboBoxAlbedo = new Wendle::ValueInputComboBox(f.groupBoxLocation);
	f.comboBoxAlbedo->setObjectName("comboBoxAlbedo");
	f.comboBoxAlbedo->setEditable(true);
	// wide enough for the longest preset
	f.comboBoxAlbedo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	addRow(5, "label_4", tr("Albedo [0..1]:"), f.comboBoxAlbedo);
	grid->addWidget(f.groupBoxLocation, 2, 1);
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

	grid->setRowStretch(1, 1);
	grid->setColumnStretch(2, 1);
	f.tabWidget->setCurrentIndex(0);
	// Has to stay last: it searches the existing children by object name, so a widget created or
	// named after this call would have no slot.
	QMetaObject::connectSlotsByName(this);
}


// Puts a placeholder in the place of the database directory, so the reference stays valid when
// that directory differs on another computer. With the standard database in /db, the file
// /db/a/b.c6b becomes "${Climate Database}/a/b.c6b". A directory missing from the settings is
// passed on as an empty path, and exceptions go to the caller.
QString VlrClimateLocationWidget_2::climateDatabaseReference(const QString & absoluteFilePath, bool userDatabase) const {
	const VlrSettings & settings = VlrSettings::instance();
	const auto dirType = userDatabase ? VlrSettings::DT_UserClimateDB : VlrSettings::DT_ClimateDB;
	const auto it = settings.m_directories.find(dirType);
	const QString dir = it == settings.m_directories.end() ? QString() : it->second;
	const KOR::Path rel = pathFromQString(absoluteFilePath).relativePath(pathFromQString(dir));
	return QString(userDatabase ? "${User Climate Database}/" : "${Climate Database}/") + QString::fromStdString(rel.str());
}


void VlrClimateLocationWidget_2::reportClimateDataPath(const QString & reference) {
	// Showing the climate that the project already refers to sends no signal.
	if (reference != projectLocation().m_climateReference)
		emit climateDataPathChanged(reference);
}


// Shows the climate picked in the tree and reports its database reference. An empty descriptor
// only resets the display; the project keeps the reference it has.
void VlrClimateLocationWidget_2::onClimateSelected(VlrClimateFileInfo climate) {
	updateDescription(climate);
	updateLocation(climate);
	if (climate.m_fileName.isEmpty())
		return;
	QString reference;
	try {
		reference = climateDatabaseReference(climate.m_fileInfo.absoluteFilePath(), climate.m_database == 1);
	}
	catch (KOR::Exception &) {
		return;	// a file outside its database has no database reference
	}
	reportClimateDataPath(reference);
}


// Reads the entered file and shows it. An emptied field is filled again with the project's own
// file if there is one, so clearing the text does not remove the project's climate. A file that
// cannot be read leaves an empty descriptor, which is displayed as no valid climate, while the
// reference is still updated from the text in the field.
void VlrClimateLocationWidget_2::on_lineEditClimateDataFilePath_editingFinished() {
	Wendle::BrowseFilenameWidget * edit = m_ui->lineEditClimateDataFilePath;
	if (edit->filename().isEmpty()) {
		const QString projectReference = projectLocation().m_climateReference;
		if (!projectReference.isEmpty()) {
			QString resolved;
			try {
				resolved = QString::fromStdString(
							   VlrClimateProjectAccess::replacePathPlaceholders(pathFromQString(projectReference)).str());
			}
			catch (KOR::Exception &) {
				resolved = projectReference;	// an unknown placeholder: the text as it stands
			}
			// Blocked so that filling the field from code cannot start this slot again.
			edit->blockSignals(true);
			edit->setFilename(resolved);
			edit->blockSignals(false);
		}
	}
	const QString fileName = edit->filename();
	try {
		// Caught just below, so a missing name ends in the same reset as an unreadable file.
		if (fileName.isEmpty())
			throw KOR::Exception("No file name.", "[VlrClimateLocationWidget_2::on_lineEditClimateDataFilePath_editingFinished]");
		// A full read, since the charts and the data status need more than the header. It also
		// clears the display name, which is therefore set afterwards.
		m_fileClimate.readInfo(QFileInfo(fileName), true, true);
		// The name is cut at the last dot only: "a.b.c6b" gives "a.b".
		m_fileClimate.m_name = QFileInfo(fileName).completeBaseName();
	}
	catch (KOR::Exception &) {
		m_fileClimate = VlrClimateFileInfo();
	}
	updateFileReference();
	updateDescription(m_fileClimate);
	updateLocation(m_fileClimate);
}


// Switching off hides the climate parts and empties the project's reference. Switching on with an
// empty reference starts with the first file of the standard database on the database tab;
// otherwise the climate of the current tab is shown again.
void VlrClimateLocationWidget_2::on_radioButtonSelectClimate_toggled(bool checked) {
	for (QWidget * w : std::initializer_list<QWidget *>{m_ui->tabWidget, m_ui->groupBoxLocation, m_ui->groupBoxPreview,
														m_ui->groupBoxDescription})
		w->setVisible(checked);
	const ProjectLocation loc = projectLocation();
	if (!checked) {
		if (!loc.m_climateReference.isEmpty())
			emit climateDataPathChanged(QString());
		return;
	}
	if (loc.m_climateReference.isEmpty()) {
		// the first file of the standard database
		QStringList files;
		const auto it = VlrSettings::instance().m_directories.find(VlrSettings::DT_ClimateDB);
		if (it != VlrSettings::instance().m_directories.end())
			VlrSettings::collectFiles(it->second, "c6b", files);
		// Without a file in the database the tree keeps its selection, and the code below works
		// with whatever that is.
		if (!files.isEmpty())
			m_ui->widgetTreeSelectorDatabase->selectClimate(files.front());
		// The tab signal is blocked and the slot called directly, so it runs exactly once. Without
		// the call it would not run at all if the database tab was already the current one.
		m_ui->tabWidget->blockSignals(true);
		m_ui->tabWidget->setCurrentIndex(0);
		m_ui->tabWidget->blockSignals(false);
		on_tabWidget_currentChanged(0);
	}
	// The file tab only displays its climate again, while the database tab goes through
	// onClimateSelected(), which also reports the reference.
	if (m_ui->tabWidget->currentIndex() == 1) {
		updateDescription(m_fileClimate);
		updateLocation(m_fileClimate);
	}
	else {
		onClimateSelected(m_ui->widgetTreeSelectorDatabase->currentClimate());
	}
}


// Changes only what is displayed; the project's reference stays until a climate is selected or a
// file is entered.
void VlrClimateLocationWidget_2::on_tabWidget_currentChanged(int index) {
	const VlrClimateFileInfo climate = index == 1 ? m_fileClimate : m_ui->widgetTreeSelectorDatabase->currentClimate();
	updateDescription(climate);
	updateLocation(climate);
}


// Unchecking this button means that the absolute path was chosen, so one slot covers both buttons.
// The argument is not needed, as updateFileReference() asks the button itself.
void VlrClimateLocationWidget_2::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	updateFileReference();
}


void VlrClimateLocationWidget_2::updateFileReference() {
	const QString fileName = m_ui->lineEditClimateDataFilePath->filename();
	const auto mode = m_ui->radioButtonRelativeFilePathProjectDir->isChecked() ? VlrClimateConditionEditDialog::RM_Project
																			   : VlrClimateConditionEditDialog::RM_Absolute;
	// relative to the project file's directory; the file itself without project file or path
	const QString reference = VlrClimateConditionEditDialog::fileReference(fileName, mode, projectLocation().m_projectFile,
																		   QString());
	m_ui->labelFileNameReference->setText(reference);
	reportClimateDataPath(reference);
}


void VlrClimateLocationWidget_2::updateDescription(const VlrClimateFileInfo & climate) {
	QString html = "<html><body>";
	const QFileInfo & file = climate.m_fileInfo;
	// The file is checked on disk again, so a descriptor whose file was deleted since it was read,
	// or that names a directory, is described as no valid climate.
	if (!climate.m_fileName.isEmpty() && file.exists() && file.isFile()) {
		QString origin;
		// The tab is asked first because readInfo() does not set m_database; a file read for the
		// file tab keeps the default 2 and would pass for the standard database.
		if (m_ui->tabWidget->currentIndex() == 1)
			origin = tr("User climate data file.");
		else if (climate.m_database == 1)
			origin = tr("Climate data from user database.");
		else
			origin = tr("Climate data from standard database.");
		html += "<p>" + origin + "<br>" + climate.m_usageInfo + "</p>";
		// Names and source come from the file, so they are escaped; a "<" in them would otherwise
		// be taken as markup.
		html += "<p>" + tr("City/Country") + ": <b>" + placeName(climate.m_city, climate.m_loader.m_city).toHtmlEscaped()
				+ "</b>/" + "<b>" + placeName(climate.m_country, climate.m_loader.m_country).toHtmlEscaped() + "</b>, "
				+ tr("Source") + ": <b>" + climate.m_source.toHtmlEscaped() + "</b><br>";
		// Rounded for reading, with the locale's decimal separator: a longitude of 13.737 appears
		// with the decimals 74. The location fields show up to 12 digits instead.
		html += tr("Longitude") + ": <b>" + tr("%L1\u00b0").arg(climate.m_longitude, 0, 'f', 2) + " </b>, "
				+ tr("Latitude") + ": <b>" + tr("%L1\u00b0").arg(climate.m_latitude, 0, 'f', 2) + " </b>, "
				+ tr("Elevation") + ": <b>" + tr("%L1 m").arg(climate.m_elevation, 0, 'f', 0) + " </b></p>";
		// a comment of several lines (an EPW file's comment lines) keeps its lines
		html += "<p>" + climate.m_comment.toHtmlEscaped().replace("\n", "<br>") + "</p>";
	}
	else {
		html += "<p>" + tr("No valid climate selected.") + "</p>";
	}
	html += "</body></html>";
	m_ui->textBrowserDescription->clear();
	m_ui->textBrowserDescription->setHtml(html);
	m_ui->widgetClimateView->updateCharts(climate);
	// The rain source depends on the project and not on the climate, so it stays empty without an
	// open project.
	const VALLORN::Project * project = VlrClimateProjectAccess::project();
	m_ui->widgetClimateView->setRainSource(project == nullptr ? QString() : VlrDrivingRainSource::text(*project));
}


// Fills the location fields from one of three sources: the project for a custom location, dashes
// and UTC +0 without a climate, else the climate file. It sends no change to the project.
void VlrClimateLocationWidget_2::updateLocation(const VlrClimateFileInfo & climate) {
	const ProjectLocation loc = projectLocation();
	int index = UTC_INDEX;
	const bool custom = m_ui->checkBoxCustomLocation->isChecked();
	// The read-only state also controls the coordinate slots: they ignore such a field, so a
	// climate's coordinates are not reported as a custom location.
	m_ui->lineEditLatitude->setReadOnly(!custom);
	m_ui->lineEditLongitude->setReadOnly(!custom);
	m_ui->comboBoxTimeZone->setEnabled(custom);
	if (custom) {
		m_ui->lineEditLatitude->setText(numberText(loc.m_latitude));
		m_ui->lineEditLongitude->setText(numberText(loc.m_longitude));
		// A project without time zone shows UTC +1, one with zone 0 shows UTC +0; m_hasTimeZone
		// tells them apart.
		index = loc.m_hasTimeZone ? timeZoneIndex(loc.m_timeZone) : DEFAULT_TIME_ZONE_INDEX;
	}
	else if (climate.m_fileName.isEmpty()) {
		m_ui->lineEditLatitude->setText("---");
		m_ui->lineEditLongitude->setText("---");
	}
	else {
		m_ui->lineEditLatitude->setText(numberText(climate.m_latitude));
		m_ui->lineEditLongitude->setText(numberText(climate.m_longitude));
		index = timeZoneIndex(climate.m_timeZone);
	}
	// Without the block, displaying a climate would report its time zone as if the user had chosen
	// it.
	m_ui->comboBoxTimeZone->blockSignals(true);
	m_ui->comboBoxTimeZone->setCurrentIndex(index);
	m_ui->comboBoxTimeZone->blockSignals(false);

	m_ui->comboBoxAlbedo->blockSignals(true);
	// The albedo is taken from the project in all three cases, independent of the climate and the
	// custom location box.
	m_ui->comboBoxAlbedo->setEditText(numberText(loc.m_albedo));
	m_ui->comboBoxAlbedo->blockSignals(false);
}


void VlrClimateLocationWidget_2::on_lineEditLatitude_editingFinished() {
	const Wendle::ValidatingLineEdit * edit = m_ui->lineEditLatitude;
	if (edit->isReadOnly() || !edit->isValid())
		return;
	const double v = edit->value();
	if (v < -90 || v > 90)
		return;
	if (!sameValue(v, projectLocation().m_latitude))
		emit latitudeChanged(v);
}


void VlrClimateLocationWidget_2::on_lineEditLongitude_editingFinished() {
	const Wendle::ValidatingLineEdit * edit = m_ui->lineEditLongitude;
	if (edit->isReadOnly() || !edit->isValid())
		return;
	double v = edit->value();
	if (v < -180 || v > 360)
		return;
	// Western longitudes are reported on the scale from 0 to 360: -75 becomes 285. The shift comes
	// before the comparison, so -75 counts as unchanged when the project holds 285.
	if (v < 0)
		v += 360;
	if (!sameValue(v, projectLocation().m_longitude))
		emit longitudeChanged(v);
}


void VlrClimateLocationWidget_2::on_comboBoxTimeZone_currentIndexChanged(int index) {
	const int timeZone = m_ui->comboBoxTimeZone->itemData(index).toInt();
	const ProjectLocation loc = projectLocation();
	// Without a time zone in the project m_timeZone is merely a filler 0, so any choice is
	// reported then, UTC +0 included.
	if (!loc.m_hasTimeZone || loc.m_timeZone != timeZone)
		emit timeZoneChanged(timeZone);
}


void VlrClimateLocationWidget_2::on_comboBoxAlbedo_editingFinishedSuccessfully() {
	const double v = m_ui->comboBoxAlbedo->value();
	// In a project without albedo the comparison runs against the default, so 0.2 counts as
	// unchanged.
	if (!sameValue(v, projectLocation().m_albedo))
		emit albedoChanged(v);
}


// Reacts to clicked, which Qt emits for user actions and not when code sets the box. The zeros
// sent on unchecking carry no location. The fields are not unlocked here; updateLocation() does
// that when it next runs.
void VlrClimateLocationWidget_2::on_checkBoxCustomLocation_clicked(bool checked) {
	if (!checked) {
		emit customLocationCheckboxChanged(false, 0, 0, 0);
		return;
	}
	const Wendle::ValidatingLineEdit * lat = m_ui->lineEditLatitude;
	const Wendle::ValidatingLineEdit * lon = m_ui->lineEditLongitude;
	// The fields may hold "---" when no climate is selected; an invalid or rejected entry is
	// replaced by the default coordinate, so the signal carries usable numbers.
	const double latitude = (lat->isValid() && lat->value() >= -90 && lat->value() <= 90) ? lat->value() : DEFAULT_LATITUDE;
	const double longitude = (lon->isValid() && lon->value() >= -180) ? lon->value() : DEFAULT_LONGITUDE;
	const int timeZone = m_ui->comboBoxTimeZone->currentData().toInt();
	emit customLocationCheckboxChanged(true, latitude, longitude, timeZone);
}


void VlrClimateLocationWidget_2::on_pushButtonClimateInformation_clicked() {
	const QString address = VlrSettings::instance().m_climateForumUrl;
	// The button is enabled or disabled once, in the constructor, so the address is checked again
	// at the time of the click.
	if (address.isEmpty())
		return;
	// The opener is tested before it is called; without one the user gets the same warning as when
	// opening fails.
	if (!m_urlOpener || !m_urlOpener(QUrl(address)))
		QMessageBox::warning(this, tr("Website error!"), tr("Cannot open website '%1'").arg(address), QMessageBox::Ok);
}


void VlrClimateLocationWidget_2::on_pushButtonHelp_clicked() {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpClimate);
}

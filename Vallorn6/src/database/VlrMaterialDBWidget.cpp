/*
 * Lets the user search both material databases, import a material into the open project and
 * maintain the files of the user database. A filter field passes its value to the proxy model,
 * whose reset empties the selection, and onMaterialSelectionChanged() then brings buttons, notes
 * and charts in line. Actions go the other way: from the selected view row through mapToSource()
 * to an entry of the settings. Edits and removals change the file first, then the settings list,
 * and end in refreshModel(). The dialog object can be kept between openings, so exec() renews what
 * may have become stale.
 */
#include "VlrMaterialDBWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>

#include <MM_MaterialFileName.h>

#include <Wendle_LanguageHandler.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VALLORN_Project.h>

#include "VlrDateFromString.h"
#include "VlrInterfaceItemDelegate.h"
#include "VlrMaterialDBEntry.h"
#include "VlrMaterialDBProxyModel.h"
#include "VlrMaterialDBTableModel.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialListExportDialog.h"
#include "VlrMaterialReferenceEditDialog.h"
#include "VlrMaterialViewChartWidget.h"
#include "VlrOpenHelp.h"
#include "VlrPathFromQString.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"
#include "VlrThreadMaterialDBUpdater.h"
#include "VlrUndoAddMaterial.h"
#include "VlrUserMaterialDB.h"

namespace {

// Must stay the same as the texts VlrMaterialDBTableModel::placeholderPath() puts together, since
// resolvePlaceholderPath() recognises its results by these prefixes.
const char * const DB_PLACEHOLDER = "${Material Database}";
const char * const USER_DB_PLACEHOLDER = "${User Material Database}";
const int PIXMAP_WIDTH = 36;
/*! Characters of width the name filter keeps, however narrow the window. */
const int NAME_FILTER_MIN_CHARS = 12;

// A directory missing from the settings gives an empty string, which newMaterialFileName() reports
// as an error.
QString directory(VlrSettings::DirectoryType type) {
	const VlrSettings & s = VlrSettings::instance();
	const auto it = s.m_directories.find(type);
	return it == s.m_directories.end() ? QString() : it->second;
}

QFileDialog::Options fileDialogOptions() {
	return VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
}

// The object name is more than a label: connectSlotsByName() uses it to find the matching clicked
// slot of the widget.
QToolButton * toolButton(QWidget * parent, const char * name, const char * icon, const QString & toolTip) {
	QToolButton * b = new QToolButton(parent);
	b->setObjectName(name);
	b->setIcon(QIcon(QString(":/gfx/actions/32x32/Materialdatenbankansicht/") + icon));
	b->setIconSize(QSize(24, 24));
	b->setToolTip(toolTip);
	return b;
}

// Compares absolute paths as text and needs no existing file. The removal relies on this, because
// it looks for the list entry after its file has been deleted.
bool sameFile(const QString & a, const QString & b) {
	return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace


namespace {
VlrMaterialDBWidget * sharedBrowser = nullptr;
}


// Builds the dialog at the first call and returns the same object later. It has no parent, so
// deleteShared() is what frees it.
VlrMaterialDBWidget * VlrMaterialDBWidget::shared() {
	if (sharedBrowser == nullptr)
		sharedBrowser = new VlrMaterialDBWidget;
	return sharedBrowser;
}


void VlrMaterialDBWidget::deleteShared() {
	delete sharedBrowser;
	sharedBrowser = nullptr;
}


// The order of the steps matters: buildForm() creates the widgets, then come the models, then the
// view's connections, and the slots are connected by name last. Signals sent while the fields are
// being filled therefore reach no slot that would use a model not yet made.
VlrMaterialDBWidget::VlrMaterialDBWidget(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	buildForm();
	pushButtonImport->setDefault(true);

	tableViewMaterialDB->verticalHeader()->hide();
	adjustTableRowHeight(tableViewMaterialDB, false);

	checkBoxShowMateriaData->setChecked(false);
	checkBoxShowMateriaData->setEnabled(false);
	groupBoxMaterialView->hide();

	m_dbModel = new VlrMaterialDBTableModel(this);
	m_dbModel->setLanguage(Wendle::LanguageHandler::langId().toStdString());
	// The view's column numbers equal those of the table model, because the proxy lets every
	// column through.
	tableViewMaterialDB->setItemDelegateForColumn(VlrMaterialDBTableModel::Col_Parametrization, new VlrInterfaceItemDelegate(this));
	m_proxyModel = new VlrMaterialDBProxyModel(this);
	m_proxyModel->setSourceModel(m_dbModel);
	tableViewMaterialDB->setModel(m_proxyModel);
	tableViewMaterialDB->setSortingEnabled(true);
	tableViewMaterialDB->sortByColumn(VlrMaterialDBTableModel::Col_ID, Qt::AscendingOrder);
	// widths until the user's own are stored, wide enough for the column's title with its unit
	const int widths[VlrMaterialDBTableModel::NUM_Col] = { 60, 30, 240, 170, 130, 90, 85, 110, 60, 90, 95, 105, 250 };
	// A title wider than its default wins here; readTabelSettings() replaces the widths once some
	// are stored.
	for (int c = 0; c < VlrMaterialDBTableModel::NUM_Col; ++c)
		tableViewMaterialDB->setColumnWidth(c, std::max(widths[c], tableViewMaterialDB->horizontalHeader()->sectionSizeHint(c)));

	comboBoxCategory->blockSignals(true);
	comboBoxCategory->addItem(tr("All"));
	// The entry "All" at index 0 shifts the rest by one: category id 3 stands at index 4, which
	// setCategoryFilter() turns back into 3.
	for (int c = 0; c < 14; ++c)
		comboBoxCategory->addItem(VlrMaterialDBTableModel::categoryDescription(c));
	comboBoxCategory->blockSignals(false);
	// the whole category name, also when the material view takes width
	comboBoxCategory->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	comboBoxCategory->setMinimumWidth(comboBoxCategory->sizeHint().width());

	// setModel() gives the view a new selection model, so this connection has to come after it.
	connect(tableViewMaterialDB->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &VlrMaterialDBWidget::onMaterialSelectionChanged);

	comboBoxLanguage->blockSignals(true);
	comboBoxLanguage->addItem(tr("English"), "en");
	comboBoxLanguage->addItem(tr("German"), "de");
	comboBoxLanguage->addItem(tr("Italian"), "it");
	const int lang = comboBoxLanguage->findData(Wendle::LanguageHandler::langId());
	if (lang >= 0)
		comboBoxLanguage->setCurrentIndex(lang);
	else {
		// The program's language is not among the choices. The table was already given that
		// language above, so it needs English set as well, or the box and the names would differ.
		comboBoxLanguage->setCurrentIndex(0);
		m_dbModel->setLanguage("en");
	}
	comboBoxLanguage->blockSignals(false);

	const QRect r = VlrScreenFit::availableGeometry(this);
	// Takes the place of the size given in buildForm(): it asks for 70 % of the available screen
	// in each direction, so 1344 by 756 on a free area of 1920 by 1080.
	VlrScreenFit::resizeWithinScreen(this, QSize(int(std::lround(r.width() * 0.7)), int(std::lround(r.height() * 0.7))));

	labelCapabilityFilter->hide();
	for (QCheckBox * c : { checkBoxThermal, checkBoxVapor, checkBoxLiquid, checkBoxAirFlow, checkBoxSalt, checkBoxVOC })
		c->hide();
	widgetSimilarMaterialFilter->hide();

	const double big = std::numeric_limits<double>::max();
	// The limits are in the units the user types. For µ and Aw the largest double stands for no
	// upper limit.
	const struct { Wendle::ValidatingLineEdit * edit; double max; QString msg; } edits[] = {
		{ lineEditDensity, 23000, tr("Density must be between 0 and 23000 kg/m³.") },
		{ lineEditLambda, 100000, tr("Thermal conductivity must be between 0 and 100000 W/(m·K).") },
		{ lineEditMy, big, tr("µ must be greater than 0.") },
		{ lineEditAw, big, tr("Aw must be greater than 0.") },
		{ lineEditTheta80, 1000, tr("w80 must be between 0 and 1000 kg/m³.") },
		{ lineEditThetaEff, 1000, tr("WSat must be between 0 and 1000 kg/m³.") }
	};
	for (const auto & e : edits) {
		e.edit->setup(0, e.max, e.msg, true, true);
		e.edit->setValue(0);
		connect(e.edit, &QLineEdit::editingFinished, this, &VlrMaterialDBWidget::paraSimilarMaterialEditingFinished);
	}
	pushButtonExportList->hide();
	// Finds the slots by the object names at run time. A renamed widget or slot breaks its
	// connection with no compile error, and widgets created after this line would not be
	// connected.
	QMetaObject::connectSlotsByName(this);
}


void VlrMaterialDBWidget::buildForm() {
	setObjectName("VlrMaterialDBWidget");
	setWindowTitle(tr("Material database"));
	resize(1133, 649);
	QVBoxLayout * top = new QVBoxLayout(this);
	splitter = new QSplitter(Qt::Horizontal, this);
	splitter->setObjectName("splitter");
	top->addWidget(splitter);

	QWidget * left = new QWidget(splitter);
	left->setObjectName("widget");
	QVBoxLayout * leftLayout = new QVBoxLayout(left);
	leftLayout->setContentsMargins(0, 0, 0, 0);

	// tool row and line
	QHBoxLayout * tools = new QHBoxLayout;
	toolButtonAdd = toolButton(left, "toolButtonAdd", "Neues-Material-zur-Datenbank.png", tr("Create new material."));
	toolButtonModify = toolButton(left, "toolButtonModify", "Bearbeite-Material-in-der-Datenbank.png",
								  tr("Edit currently selected material data."));
	toolButtonDuplicate = toolButton(left, "toolButtonDuplicate", "Kopiere-Material-von-DB-zuNutzerDB.png",
									 tr("Create a modified material based on currently selected material."));
	toolButtonRemove = toolButton(left, "toolButtonRemove", "Delete-Material-from-DB.png", tr("Remove currently selected material(s)."));
	toolButtonViewMaterial = toolButton(left, "toolButtonViewMaterial", "Materialeigenschaften-anzeigen.png",
										tr("Opens material view and edit dialog."));
	toolButtonViewMaterial->setText("...");
	toolButtonViewMaterial->setMinimumSize(32, 31);
	for (QToolButton * b : { toolButtonAdd, toolButtonModify, toolButtonDuplicate, toolButtonRemove, toolButtonViewMaterial })
		tools->addWidget(b);
	tools->addStretch(1);
	pushButtonExportList = new QPushButton(tr("Export list"), left);
	pushButtonExportList->setObjectName("pushButtonExportList");
	pushButtonExportList->setToolTip(tr("Export all currently visible materials as csv with the basic parameter"));
	tools->addWidget(pushButtonExportList);
	leftLayout->addLayout(tools);
	QFrame * frame = new QFrame(left);
	frame->setObjectName("frame");
	frame->setFrameShape(QFrame::HLine);
	frame->setFrameShadow(QFrame::Sunken);
	leftLayout->addWidget(frame);

	// filter grid
	QGridLayout * grid = new QGridLayout;
	QLabel * labelCategory = new QLabel(tr("Category:"), left);
	labelCategory->setObjectName("labelCategory");
	comboBoxCategory = new QComboBox(left);
	comboBoxCategory->setObjectName("comboBoxCategory");
	QLabel * label = new QLabel(tr("Name:"), left);
	label->setObjectName("label");
	lineEditName = new QLineEdit(left);
	lineEditName->setObjectName("lineEditName");
	// room for a name part of some twenty characters, also when the material view takes width
	lineEditName->setMinimumWidth(lineEditName->fontMetrics().horizontalAdvance(QString(NAME_FILTER_MIN_CHARS, 'M')));
	QLabel * label2 = new QLabel(tr("Language:"), left);
	label2->setObjectName("label_2");
	comboBoxLanguage = new QComboBox(left);
	comboBoxLanguage->setObjectName("comboBoxLanguage");
	// each filter row takes the width of its own fields: the material view beside the table
	// leaves the room of a laptop screen
	QHBoxLayout * nameRow = new QHBoxLayout;
	nameRow->addWidget(labelCategory);
	nameRow->addWidget(comboBoxCategory);
	nameRow->addWidget(label);
	nameRow->addWidget(lineEditName, 1);
	grid->addLayout(nameRow, 0, 0, 1, 7);
	grid->setColumnStretch(3, 1);

	labelCapabilityFilter = new QLabel(tr("Capability filter:"), left);
	labelCapabilityFilter->setObjectName("labelCapabilityFilter");
	QWidget * caps = new QWidget(left);
	caps->setObjectName("widget_2");
	QHBoxLayout * capsLayout = new QHBoxLayout(caps);
	capsLayout->setContentsMargins(4, 1, 4, 1);
	// Each row holds the address of a member pointer, so the loop can create the box and store it
	// in the class.
	const struct { QCheckBox ** box; const char * name; QString text; } capBoxes[] = {
		{ &checkBoxThermal, "checkBoxThermal", tr("Thermal transport") }, { &checkBoxVapor, "checkBoxVapor", tr("Vapour diffusion") },
		{ &checkBoxLiquid, "checkBoxLiquid", tr("Liquid water transport") }, { &checkBoxAirFlow, "checkBoxAirFlow", tr("Air flow") },
		{ &checkBoxSalt, "checkBoxSalt", tr("Salt") }, { &checkBoxVOC, "checkBoxVOC", tr("VOC") }
	};
	for (const auto & c : capBoxes) {
		*c.box = new QCheckBox(c.text, caps);
		(*c.box)->setObjectName(c.name);
		capsLayout->addWidget(*c.box);
	}
	checkBoxThermal->setChecked(true);
	checkBoxThermal->setEnabled(false);
	grid->addWidget(labelCapabilityFilter, 1, 0);
	grid->addWidget(caps, 1, 1, 1, 6);

	QLabel * labelSimulationType = new QLabel(tr("Simulation type"), left);
	labelSimulationType->setObjectName("labelSimulationType");
	// Both buttons have the same parent, which makes them exclude each other: checking one
	// unchecks the other, and setFilters() needs to set just one.
	radioButtonThermalSimulation = new QRadioButton(tr("thermal"), left);
	radioButtonThermalSimulation->setObjectName("radioButtonThermalSimulation");
	radioButtonHygrothermalSimulation = new QRadioButton(tr("hygrothermal"), left);
	radioButtonHygrothermalSimulation->setObjectName("radioButtonHygrothermalSimulation");
	radioButtonHygrothermalSimulation->setChecked(true);
	checkBoxSearchSimilar = new QCheckBox(tr("search similar material"), left);
	checkBoxSearchSimilar->setObjectName("checkBoxSearchSimilar");
	QHBoxLayout * typeRow = new QHBoxLayout;
	typeRow->addWidget(labelSimulationType);
	typeRow->addWidget(radioButtonThermalSimulation);
	typeRow->addWidget(radioButtonHygrothermalSimulation);
	typeRow->addSpacing(12);
	typeRow->addWidget(label2);
	typeRow->addWidget(comboBoxLanguage);
	typeRow->addStretch(1);
	typeRow->addWidget(checkBoxSearchSimilar);
	grid->addLayout(typeRow, 2, 0, 1, 7);

	widgetSimilarMaterialFilter = new QWidget(left);
	widgetSimilarMaterialFilter->setObjectName("widgetSimilarMaterialFilter");
	widgetSimilarMaterialFilter->setMinimumHeight(44);
	QGridLayout * sim = new QGridLayout(widgetSimilarMaterialFilter);
	sim->setSpacing(2);
	sim->setContentsMargins(0, 0, 0, 0);
	const struct { Wendle::ValidatingLineEdit ** edit; const char * name; const char * labelName; QString text; } simEdits[] = {
		{ &lineEditDensity, "lineEditDensity", "label_3", VlrMaterialDBTableModel::unitHeader(tr("Rho"), "kg/m3") },
		{ &lineEditLambda, "lineEditLambda", "label_4", VlrMaterialDBTableModel::unitHeader(tr("Lambda"), "W/mK") },
		{ &lineEditMy, "lineEditMy", "label_5", VlrMaterialDBTableModel::unitHeader(QString::fromUtf8("\u00b5"), "-") },
		{ &lineEditAw, "lineEditAw", "label_8", VlrMaterialDBTableModel::unitHeader(tr("Aw"), "kg/m2s05") },
		{ &lineEditTheta80, "lineEditTheta80", "label_6", VlrMaterialDBTableModel::unitHeader(tr("W80"), "kg/m3") },
		{ &lineEditThetaEff, "lineEditThetaEff", "label_7", VlrMaterialDBTableModel::unitHeader(tr("WSat"), "kg/m3") }
	};
	// two rows of four fields: the row of all beside the material view is wider than a laptop
	int field = 0;
	for (const auto & e : simEdits) {
		QLabel * l = new QLabel(e.text, widgetSimilarMaterialFilter);
		l->setObjectName(e.labelName);
		*e.edit = new Wendle::ValidatingLineEdit(widgetSimilarMaterialFilter);
		(*e.edit)->setObjectName(e.name);
		// Label and field lie in two grid rows, one above the other. Field 5, WSat, gets its label
		// in row 2 * (5 / 4) = 2 and column 5 % 4 = 1, and its editor in row 3; column 3 stays
		// free for the number of results.
		sim->addWidget(l, 2 * (field / 4), field % 4);
		sim->addWidget(*e.edit, 2 * (field / 4) + 1, field % 4);
		++field;
	}
	QLabel * label9 = new QLabel(tr("Min. Number"), widgetSimilarMaterialFilter);
	label9->setObjectName("label_9");
	spinBoxSimilarMaterialsNumber = new QSpinBox(widgetSimilarMaterialFilter);
	spinBoxSimilarMaterialsNumber->setObjectName("spinBoxSimilarMaterialsNumber");
	spinBoxSimilarMaterialsNumber->setRange(1, 10000);
	spinBoxSimilarMaterialsNumber->setValue(5);
	sim->addWidget(label9, 2, 3);
	sim->addWidget(spinBoxSimilarMaterialsNumber, 3, 3);
	pushButtonUpdateSimilarity = new QPushButton(tr("Update"), widgetSimilarMaterialFilter);
	pushButtonUpdateSimilarity->setObjectName("pushButtonUpdateSimilarity");
	pushButtonUpdateSimilarity->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
	sim->setColumnMinimumWidth(4, 6);
	sim->addWidget(pushButtonUpdateSimilarity, 0, 5, 4, 1);
	grid->addWidget(widgetSimilarMaterialFilter, 3, 0, 1, 7);

	tableViewMaterialDB = new QTableView(left);
	tableViewMaterialDB->setObjectName("tableViewMaterialDB");
	tableViewMaterialDB->setMinimumHeight(160);
	tableViewMaterialDB->setAlternatingRowColors(true);
	// At most one row can be selected, which the slots reading rows.front() build on.
	tableViewMaterialDB->setSelectionMode(QAbstractItemView::SingleSelection);
	tableViewMaterialDB->setSelectionBehavior(QAbstractItemView::SelectRows);
	tableViewMaterialDB->horizontalHeader()->setStretchLastSection(true);
	grid->addWidget(tableViewMaterialDB, 4, 0, 1, 7);
	grid->setRowStretch(4, 1);

	textEditComments = new QTextEdit(left);
	textEditComments->setObjectName("textEditComments");
	textEditComments->setReadOnly(true);
	textEditDates = new QTextEdit(left);
	textEditDates->setObjectName("textEditDates");
	textEditDates->setReadOnly(true);
	textEditDates->setMinimumHeight(90);
	// no heading broken inside a word: "Dates" (h2) and "Production" (h3) whole, beside a scroll bar
	QFont h2 = textEditDates->font(), h3 = textEditDates->font();
	h2.setBold(true);
	h2.setPointSizeF(h2.pointSizeF() * 1.5);
	h3.setBold(true);
	h3.setPointSizeF(h3.pointSizeF() * 1.17);
	const int longestWord = std::max(QFontMetrics(h2).horizontalAdvance(tr("Dates")), QFontMetrics(h3).horizontalAdvance(tr("Production")));
	textEditDates->setMinimumWidth(longestWord + 2 * textEditDates->frameWidth() + 12
								   + textEditDates->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, textEditDates));
	textEditComments->setMaximumHeight(160);
	textEditDates->setMaximumHeight(160);
	QHBoxLayout * notesRow = new QHBoxLayout;
	notesRow->addWidget(textEditComments, 5);
	notesRow->addWidget(textEditDates, 2);
	grid->addLayout(notesRow, 5, 0, 1, 7);
	// Inserted at the top although built later; the bottom row then goes in at index 1. From top
	// to bottom the column reads: filters with table and notes, check boxes with buttons, tool
	// row, line.
	leftLayout->insertLayout(0, grid, 1);

	// bottom row
	QHBoxLayout * bottom = new QHBoxLayout;
	checkBoxShowMateriaData = new QCheckBox(tr("Show material properties"), left);
	checkBoxShowMateriaData->setObjectName("checkBoxShowMateriaData");
	checkBoxShowDeprcated = new QCheckBox(tr("Show deprecated or removed materials"), left);
	checkBoxShowDeprcated->setObjectName("checkBoxShowDeprcated");
	checkBoxShowDeprcated->setChecked(true);
	labelSkippedFiles = new QLabel(left);
	labelSkippedFiles->setObjectName("labelSkippedFiles");
	labelSkippedFiles->setStyleSheet("color: #b00000");
	bottom->addWidget(checkBoxShowMateriaData);
	bottom->addWidget(checkBoxShowDeprcated);
	bottom->addWidget(labelSkippedFiles);
	bottom->addStretch(1);
	pushButtonHelp = new QPushButton(tr("Help"), left);
	pushButtonHelp->setObjectName("pushButtonHelp");
	pushButtonImport = new QPushButton(tr("Import"), left);
	pushButtonImport->setObjectName("pushButtonImport");
	pushButtonImport->setToolTip(tr("Import material into project."));
	pushButtonClose = new QPushButton(tr("Close"), left);
	pushButtonClose->setObjectName("pushButtonClose");
	bottom->addWidget(pushButtonHelp);
	bottom->addWidget(pushButtonImport);
	bottom->addWidget(pushButtonClose);
	leftLayout->insertLayout(1, bottom);

	groupBoxMaterialView = new QGroupBox(tr("Material View"), splitter);
	groupBoxMaterialView->setObjectName("groupBoxMaterialView");
	// as wide as the longest choice of a chart (set below)
	QVBoxLayout * viewLayout = new QVBoxLayout(groupBoxMaterialView);
	viewLayout->setSpacing(0);
	viewLayout->setContentsMargins(0, 0, 0, 0);
	// the four charts scroll where the window is lower than they need: showing them never makes
	// the window taller than the screen
	QScrollArea * chartScroll = new QScrollArea(groupBoxMaterialView);
	chartScroll->setObjectName("scrollAreaMaterialView");
	chartScroll->setWidgetResizable(true);
	chartScroll->setFrameShape(QFrame::NoFrame);
	chartScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	widgetChartView = new VlrMaterialViewChartWidget(chartScroll);
	widgetChartView->setObjectName("widgetChartView");
	chartScroll->setWidget(widgetChartView);
	viewLayout->addWidget(chartScroll);
	// The scroll area has no horizontal bar, so charts wider than the box would be cut off. A
	// chart hint of 350 gives 370, one of 200 gives 300.
	groupBoxMaterialView->setMinimumWidth(std::max(300, widgetChartView->minimumSizeHint().width() + 20));
	splitter->setStretchFactor(0, 3);
	splitter->setStretchFactor(1, 1);
}


// Opens the dialog with the state of now: the project and the databases may have changed since it
// last closed. The updates of pixmaps and used rows send no signal, which is enough while the
// dialog is still hidden.
int VlrMaterialDBWidget::exec() {
	readTabelSettings();
	m_dbModel->updateCapabilityPixmaps(PIXMAP_WIDTH, tableViewMaterialDB->verticalHeader()->defaultSectionSize());
	tableViewMaterialDB->selectionModel()->clear();
	// Called directly too, since clear() sends no signal when nothing was selected.
	onMaterialSelectionChanged();
	m_dbModel->updateUsedMaterials();
	groupBoxMaterialView->hide();
	updateSkippedFilesNote();
	const int res = QDialog::exec();
	// Runs however the dialog was closed, so widths and check boxes are kept also after Close.
	saveTabelSettings();
	return res;
}


void VlrMaterialDBWidget::updateSkippedFilesNote() {
	const int n = VlrThreadMaterialDBUpdater::m_skippedFileCount;
	labelSkippedFiles->setVisible(n > 0);
	labelSkippedFiles->setText(tr("%n material file(s) could not be read, see the log.", nullptr, n));
}


void VlrMaterialDBWidget::clearSimilarityReference() {
	// No value is above 0, so similarityFlags() gives 0 and both models treat the search as off;
	// the distance of 1e25 then has no effect. The proxy stops filtering and the table stops
	// shading, so both have to be told.
	const double none[MM::NUM_SP] = { -1, -1, -1, -1, -1, -1, -1 };
	m_proxyModel->setSimilarityReference(none, 1e25);
	m_dbModel->setSimilarityReference(none, 1e25);
}


void VlrMaterialDBWidget::resetFilters() {
	comboBoxCategory->setCurrentIndex(0);
	lineEditName->clear();
	// clear() sends textChanged, but the slot listens to textEdited, which comes from typing
	// alone.
	m_proxyModel->setNameFilter(QString());		// the field and the table agree
	checkBoxShowDeprcated->setChecked(false);
	// Its slot waits for clicked, which setChecked() does not send: the fields are hidden and the
	// reference is cleared by the calls below.
	checkBoxSearchSimilar->setChecked(false);
	widgetSimilarMaterialFilter->hide();
	for (Wendle::ValidatingLineEdit * e : { lineEditDensity, lineEditLambda, lineEditMy, lineEditAw, lineEditTheta80, lineEditThetaEff })
		e->setValue(0);
	clearSimilarityReference();
	radioButtonHygrothermalSimulation->setChecked(true);
	onMaterialSelectionChanged();
}


// Starts from cleared filters, so nothing of an earlier request remains. The similar search begins
// only if at least one value is above 0, and it runs after name and simulation type are set,
// because its threshold is computed from the rows these let through.
void VlrMaterialDBWidget::setFilters(const VlrImportedMaterial & request, bool hygrothermal) {
	resetFilters();
	lineEditName->setText(request.m_sourceName);
	m_proxyModel->setNameFilter(request.m_sourceName);
	if (hygrothermal)
		radioButtonHygrothermalSimulation->setChecked(true);
	else
		radioButtonThermalSimulation->setChecked(true);
	const std::array<double, 6> & v = request.m_similarityValues;
	bool any = false;
	for (double x : v)
		any = any || x > 0;
	if (any) {
		checkBoxSearchSimilar->setChecked(true);
		widgetSimilarMaterialFilter->show();
		lineEditDensity->setValue(v[0]);
		lineEditLambda->setValue(v[1]);
		lineEditMy->setValue(v[2]);
		lineEditAw->setValue(v[3]);
		lineEditTheta80->setValue(v[4] * 1000);
		lineEditThetaEff->setValue(v[5] * 1000);
		// Starts the search once, after all six fields hold their values.
		paraSimilarMaterialEditingFinished();
	}
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_comboBoxCategory_currentIndexChanged(int index) {
	m_proxyModel->setCategoryFilter(index);
	// The reset in the proxy clears the selection without a selectionChanged signal. Without this
	// call the buttons and notes would still belong to the row selected before; the other filter
	// slots do the same.
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_lineEditName_textEdited(const QString & text) {
	m_proxyModel->setNameFilter(text);
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_tableViewMaterialDB_doubleClicked(const QModelIndex & index) {
	// A double click imports into an open project alone, while the Import button also works
	// without one and then sends a signal.
	if (!VlrProjectHandler::instance().isValid() || !index.isValid())
		return;
	importMaterial(m_proxyModel->mapToSource(index).row());
}


void VlrMaterialDBWidget::on_pushButtonClose_clicked() {
	reject();
}


// Ignores its arguments and reads the selection itself, so it can be called after any change, with
// or without a signal.
void VlrMaterialDBWidget::onMaterialSelectionChanged(const QItemSelection &, const QItemSelection &) {
	const QModelIndexList rows = tableViewMaterialDB->selectionModel()->selectedRows(0);
	if (rows.isEmpty()) {
		for (QWidget * w : std::initializer_list<QWidget *>{ toolButtonRemove, pushButtonImport, toolButtonModify,
															 toolButtonViewMaterial, toolButtonDuplicate })
			w->setEnabled(false);
		groupBoxMaterialView->hide();
		checkBoxShowMateriaData->setEnabled(false);
		textEditComments->clear();
		textEditDates->clear();
		return;
	}
	checkBoxShowMateriaData->setEnabled(true);
	groupBoxMaterialView->setVisible(checkBoxShowMateriaData->isChecked());
	const bool one = rows.size() == 1;
	for (QWidget * w : std::initializer_list<QWidget *>{ pushButtonImport, toolButtonModify, toolButtonViewMaterial, toolButtonDuplicate })
		w->setEnabled(one);
	const int source = m_proxyModel->mapToSource(rows.front()).row();
	toolButtonRemove->setEnabled(VlrMaterialDBTableModel::isUserRow(source));
	const VlrMaterialDBEntry * e = VlrMaterialDBTableModel::entry(source);
	if (e == nullptr)
		return;
	widgetChartView->setMaterial(e->m_material);
	const MM::MaterialIdentification & ident = e->m_material.m_identification;
	std::string lang = comboBoxLanguage->currentData().toString().toStdString();
	if (!ident.m_comments.hasLanguage(lang))
		lang = "en";
	// Semicolons separate the lines of a comment: "dry;painted" becomes two lines.
	QStringList comments{ "<html><body>", tr("<h2>Comments</h2>"),
						  QString::fromStdString(ident.m_comments.string(lang, false)).split(';').join("<br>") };
	if (!ident.m_dataSheetSource.empty()) {
		comments << tr("<h2>Producer data sheet</h2>") << QString("%1<br>").arg(QString::fromStdString(ident.m_dataSheetSource));
	}
	comments << "</body></html>";
	textEditComments->setHtml(comments.join("\n"));
	QStringList dates{ "<html><body>", tr("<h2>Dates</h2>") };
	const struct { const std::string & text; QString heading; } dateItems[] = {
		{ ident.m_date, tr("<h3>Data set date</h3>") },
		{ ident.m_productionDate, tr("<h3>Production date</h3>") },
		{ ident.m_samplingDate, tr("<h3>Sampling date</h3>") }
	};
	for (const auto & d : dateItems) {
		const QDate date = dateFromString(d.text);
		// A date that is empty or cannot be read drops out together with its heading.
		if (date.isValid())
			dates << d.heading << date.toString("dd.MM. yyyy");
	}
	dates << "</body></html>";
	textEditDates->setHtml(dates.join("\n"));
}


void VlrMaterialDBWidget::on_checkBoxShowMateriaData_toggled(bool checked) {
	groupBoxMaterialView->setVisible(checked);
}


// Changes the language of the names in this dialog and not that of the program. The model reset
// leaves no selection, so the material view is hidden.
void VlrMaterialDBWidget::on_comboBoxLanguage_currentIndexChanged(int index) {
	m_dbModel->setLanguage(comboBoxLanguage->itemData(index).toString().toStdString());
	groupBoxMaterialView->hide();
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_checkBoxShowDeprcated_toggled(bool checked) {
	m_proxyModel->setShowDeprecated(checked);
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_radioButtonThermalSimulation_toggled(bool) {
	m_proxyModel->setSimulationType(0);
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_radioButtonHygrothermalSimulation_toggled(bool) {
	m_proxyModel->setSimulationType(1);
	onMaterialSelectionChanged();
}


// Checking the box only shows the fields: the table is filtered once a field is edited, the number
// changes or Update is pressed. Unchecking restores the rows the other filters let through.
void VlrMaterialDBWidget::on_checkBoxSearchSimilar_clicked(bool checked) {
	widgetSimilarMaterialFilter->setVisible(checked);
	if (!checked) {
		clearSimilarityReference();
		onMaterialSelectionChanged();
	}
}


// Finds the threshold distance that keeps roughly the wanted number of materials. It ranks the
// rows that pass the other filters by distance, picks one of the sorted distances and gives it to
// both models, the proxy to hide farther rows and the table to shade the rest.
void VlrMaterialDBWidget::paraSimilarMaterialEditingFinished() {
	// Same order as the reference array of the models. Moisture contents go from kg/m³ to m³/m³,
	// so 50 becomes 0.05; index 5 has no field and stays at -1, not given.
	const double ref[MM::NUM_SP] = {
		lineEditDensity->value(), lineEditLambda->value(), lineEditMy->value(), lineEditAw->value(),
		lineEditTheta80->value() / 1000, -1, lineEditThetaEff->value() / 1000
	};
	// The old threshold has to go first, or the ranking below would see only the rows it had left.
	clearSimilarityReference();
	onMaterialSelectionChanged();
	// Without any value or any row the search stays off. This also keeps distances.back() below
	// from reading an empty list.
	if (similarityFlags(ref) == 0 || m_proxyModel->rowCount() == 0)
		return;
	std::vector<double> distances;
	for (int r = 0; r < m_proxyModel->rowCount(); ++r) {
		const VlrMaterialDBEntry * e = VlrMaterialDBTableModel::entry(m_proxyModel->mapToSource(m_proxyModel->index(r, 0)).row());
		distances.push_back(MM::materialSimilarity(e->m_material, ref, unsigned(similarityFlags(ref))));
	}
	std::sort(distances.begin(), distances.end());
	const std::size_t k = std::size_t(spinBoxSimilarMaterialsNumber->value());
	// For a number of 5 and sorted distances 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, index 5 gives 0.6,
	// so six rows stay. With five rows or fewer the largest distance is taken and all stay.
	double threshold = distances.size() > k ? distances[k] : distances.back();
	// a distance that cannot be compared is the largest double: nothing is restricted then
	threshold = threshold >= std::numeric_limits<double>::max() / 1.01 ? std::numeric_limits<double>::max() : threshold * 1.01;
	m_proxyModel->setSimilarityReference(ref, threshold);
	m_dbModel->setSimilarityReference(ref, threshold);
	onMaterialSelectionChanged();
}


void VlrMaterialDBWidget::on_pushButtonUpdateSimilarity_clicked() {
	// Changing another filter keeps the old threshold; this computes it anew from the rows that
	// pass now.
	paraSimilarMaterialEditingFinished();
}


void VlrMaterialDBWidget::on_spinBoxSimilarMaterialsNumber_valueChanged(int) {
	paraSimilarMaterialEditingFinished();
}


void VlrMaterialDBWidget::on_pushButtonHelp_clicked() {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpMaterialDBDialog, QString());
}


void VlrMaterialDBWidget::saveTabelSettings() {
	const VlrSettings & s = VlrSettings::instance();
	QSettings store(s.m_organization, s.m_applicationName);
	store.beginGroup("MaterialDBWidget");
	for (int c = 0; c < VlrMaterialDBTableModel::NUM_Col; ++c)
		store.setValue(VlrMaterialDBTableModel::columnKeyName(c), tableViewMaterialDB->columnWidth(c));
	store.setValue("FilterVaporTransport", checkBoxVapor->isChecked());
	store.setValue("FilterLiquidTransport", checkBoxLiquid->isChecked());
	store.setValue("FilterAirTransport", checkBoxAirFlow->isChecked());
	store.setValue("FilterShowDeprecated", checkBoxShowDeprcated->isChecked());
	store.endGroup();
}


void VlrMaterialDBWidget::readTabelSettings() {
	const VlrSettings & s = VlrSettings::instance();
	QSettings store(s.m_organization, s.m_applicationName);
	store.beginGroup("MaterialDBWidget");
	// This key stands for all widths: without it nothing has been stored yet and the constructor's
	// widths stay. A single missing key keeps that column's present width.
	if (store.contains("Col_ID"))
		for (int c = 0; c < VlrMaterialDBTableModel::NUM_Col; ++c)
			tableViewMaterialDB->setColumnWidth(c, store.value(VlrMaterialDBTableModel::columnKeyName(c),
																tableViewMaterialDB->columnWidth(c)).toInt());
	checkBoxVapor->setChecked(store.value("FilterVaporTransport", checkBoxVapor->isChecked()).toBool());
	checkBoxLiquid->setChecked(store.value("FilterLiquidTransport", checkBoxLiquid->isChecked()).toBool());
	checkBoxAirFlow->setChecked(store.value("FilterAirTransport", checkBoxAirFlow->isChecked()).toBool());
	checkBoxShowDeprcated->setChecked(store.value("FilterShowDeprecated", checkBoxShowDeprcated->isChecked()).toBool());
	store.endGroup();
}


// --- operations ---

QString VlrMaterialDBWidget::resolvePlaceholderPath(const QString & placeholderPath) {
	// With the user directory "/db/user", "${User Material Database}/brick_2015.m6" becomes
	// "/db/user/brick_2015.m6". A path with neither prefix is kept and just made absolute.
	QString p = placeholderPath;
	if (p.startsWith(DB_PLACEHOLDER))
		p = directory(VlrSettings::DT_MaterialDB) + p.mid(int(qstrlen(DB_PLACEHOLDER)));
	else if (p.startsWith(USER_DB_PLACEHOLDER))
		p = directory(VlrSettings::DT_UserMaterialDB) + p.mid(int(qstrlen(USER_DB_PLACEHOLDER)));
	return QFileInfo(p).absoluteFilePath();
}


VALLORN::MaterialReference VlrMaterialDBWidget::materialReference(int sourceRow) const {
	VALLORN::MaterialReference ref;
	const VlrMaterialDBEntry * e = VlrMaterialDBTableModel::entry(sourceRow);
	if (e == nullptr)
		return ref;
	const MM::MaterialIdentification & ident = e->m_material.m_identification;
	const QString name = QString::fromStdString(ident.m_name.string(m_dbModel->language(), true));
	ref.m_name = QString("%1 [%2]").arg(name).arg(e->id()).toStdString();
	const QString path = VlrMaterialDBTableModel::placeholderPath(*e, VlrMaterialDBTableModel::isUserRow(sourceRow));
	// A path without placeholder is left out, and importMaterial() refuses a reference whose path
	// is empty.
	if (path.startsWith("${"))
		ref.m_filePath = KOR::Path(path.toStdString());
	ref.m_color = ident.m_color;
	ref.m_hatchCode = ident.m_hatching;
	return ref;
}


// With an open project the reference goes in through an undo command, after the user has confirmed
// it in a dialog. Without one it is only announced by signal. Both ways end by marking the row as
// used; refusing or cancelling leaves the project and the mark unchanged.
void VlrMaterialDBWidget::importMaterial(int sourceRow) {
	if (VlrMaterialDBTableModel::entry(sourceRow) == nullptr)
		return;
	const VALLORN::MaterialReference ref = materialReference(sourceRow);
	if (ref.m_filePath.str().empty()) {
		// without its database path the project could not find the material again
		QMessageBox::critical(this, tr("Material Import"),
							  tr("Cannot build the database path of material '%1'.").arg(QString::fromStdString(ref.m_name)));
		return;
	}
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (h.isValid()) {
		// The path decides whether a material is already there, so a renamed or recoloured
		// reference still counts as the same.
		for (const VALLORN::MaterialReference & existing : h.project().materials.m_materialReferences)
			if (existing.m_filePath.str() == ref.m_filePath.str()) {
				QMessageBox::critical(this, tr("Material Import"), tr("Material has been imported already into the project."));
				return;
			}
		// the user may still rename it, recolour it or change how its path is stored
		VALLORN::MaterialReference edited = ref;
		VlrMaterialReferenceEditDialog dlg(nullptr);
		if (!dlg.editReference(edited, -1))
			return;
		VlrUndoAddMaterial::createAndPush(edited);
		m_dbModel->markUsedMaterial(sourceRow);
		return;
	}
	emit materialAddedFromDB(ref);
	m_dbModel->markUsedMaterial(sourceRow);
}


void VlrMaterialDBWidget::on_pushButtonImport_clicked() {
	// Source rows are collected before the first import, since they do not depend on the selection
	// or the sort order, which may change while the imports run.
	QList<int> sources;
	for (const QModelIndex & i : tableViewMaterialDB->selectionModel()->selectedRows(0)) {
		const int s = m_proxyModel->mapToSource(i).row();
		if (!sources.contains(s))
			sources.append(s);
	}
	for (int s : sources)
		importMaterial(s);
}


// Returns a bare file name with extension and ID, or an empty string when the user cancels or the
// name is refused; callers stop then. A missing user directory is created first.
QString VlrMaterialDBWidget::newMaterialFileName() {
	const QString userDir = directory(VlrSettings::DT_UserMaterialDB);
	if (!QFileInfo(userDir).isDir() && (userDir.isEmpty() || !QDir().mkpath(userDir))) {
		QMessageBox::critical(this, tr("Error creating directory"),
							  tr("Cannot create directory '%1' for user material database.").arg(userDir));
		return QString();
	}
	VlrSettings::instance().showDoNotShowAgainMessage(this, "matfile_with_id_suffix", tr("New material IDs"),
		tr("When specifying a new material file name, you can use the suffix '_XXX' to explicitly specify the new material ID, "
		   "which otherwise would be random-generated. For example, 'brick_2015' will set the material ID 2015 in the new material."));
	const QString chosen = QFileDialog::getSaveFileName(this, tr("Select material file name"), userDir,
														tr("Material files (*.m6)"), nullptr, fileDialogOptions());
	if (chosen.isEmpty())
		return QString();
	return userMaterialFileName(chosen);
}


// Turns the chosen path into the final file name in several steps: place, ID, extension, then a
// question before an existing file is replaced. Each refused step returns an empty string.
QString VlrMaterialDBWidget::userMaterialFileName(const QString & chosen) {
	const QString userDir = directory(VlrSettings::DT_UserMaterialDB);
	const QDir dir(userDir);
	// A file in a subfolder gives "sub/brick.m6", one beside the directory "../brick.m6"; one on
	// another drive stays absolute. All three are refused below.
	QString rel = dir.relativeFilePath(QFileInfo(chosen).absoluteFilePath());
	// only files directly in the user directory are read at the next start
	if (rel.startsWith("..") || rel.contains('/') || QFileInfo(rel).isAbsolute()) {
		QMessageBox::critical(this, tr("Invalid material file name"),
							  tr("The material file must be placed directly in the user material database directory '%1'.").arg(userDir));
		return QString();
	}
	// The suffix decides: "brick_2015" gives 2015, a name without a number gives 0 and receives a
	// new ID.
	unsigned int id = KOR::Path(rel.toStdString()).idFromFilename();
	if (id == 0)
		id = VlrSettings::instance().newUserMaterialId();
	else {
		// A chosen ID must lie above the largest built-in one, not just differ from all: with a
		// largest ID of 1500, 2015 passes and 900 is refused.
		unsigned int largest = 0;
		for (const VlrMaterialDBEntry & e : VlrSettings::instance().m_materialDB)
			largest = std::max(largest, unsigned(std::max(0, e.id())));
		if (id <= largest) {
			QMessageBox::critical(this, tr("Invalid material ID"), tr("The material ID %1 is already used by a built-in material.").arg(id));
			return QString();
		}
	}
	// suffix() is the part after the last dot, so "brick.v2" becomes "brick.v2.m6".
	if (QFileInfo(rel).suffix() != "m6")
		rel += ".m6";
	const QString result = QString::fromStdString(MM::materialFileNameWithId(KOR::Path(rel.toStdString()), id).str());
	// Asked here because the ID may have changed the name, so the file dialog could not test the
	// final one.
	if (QFileInfo::exists(dir.filePath(result))) {
		if (QMessageBox::question(this, tr("Replace material file"),
								  tr("The material file '%1' exists already. Replace it?").arg(result),
								  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
			return QString();
	}
	return result;
}


// Made at the first use and kept for later ones; this dialog is its parent and deletes it.
void VlrMaterialDBWidget::createEditDialog() {
	if (m_materialEditDialog != nullptr)
		return;
	m_materialEditDialog = new VlrMaterialEditDialog(this);
	m_materialEditDialog->setLanguage(VlrSettings::instance().m_langId.toStdString());
}


// To be called after each change of the user list: rows, pixmaps and marks are renewed together,
// and the reset leaves nothing selected.
void VlrMaterialDBWidget::refreshModel() {
	m_dbModel->refresh(PIXMAP_WIDTH, tableViewMaterialDB->verticalHeader()->defaultSectionSize());
	onMaterialSelectionChanged();
}


// Adding, duplicating and modifying all end here. The material is a copy, so the settings list
// stays as it was while the editor is open; when setMaterial() returns false, list and table
// remain unchanged.
void VlrMaterialDBWidget::editMaterial(const QString & placeholderPath, MM::Material material) {
	const QString absPath = resolvePlaceholderPath(placeholderPath);
	// The file name is the source of the ID. A duplicate thus gets the ID of its new name rather
	// than that of the original.
	material.m_id = int(KOR::Path(placeholderPath.toStdString()).idFromFilename());
	material.m_filename = pathFromQString(absPath);
	createEditDialog();
	if (!m_materialEditDialog->setMaterial(absPath, material))
		return;
	// the editor wrote the file; the list gets the entry the reader would build from it
	MM::Material written = m_materialEditDialog->material();
	// Path and ID are set again, since they are taken from the file and not from what the editor
	// returns.
	written.m_filename = pathFromQString(absPath);
	written.m_id = material.m_id;
	// The entry is stored for files of the user database alone; false then means that the file
	// exists but the list leaves it out.
	if (placeholderPath.startsWith(USER_DB_PLACEHOLDER) && !storeUserMaterialEntry(absPath, written))
		QMessageBox::warning(this, tr("Material not listed"),
							 tr("The material file '%1' was saved, but the material is not usable for simulations and is "
								"therefore not listed in the user material database.").arg(absPath));
	refreshModel();
	// The row is searched by its path, because the list may have gained an entry. If the filters
	// hide it, mapFromSource() gives an invalid index and nothing is selected.
	for (int r = 0; r < m_dbModel->rowCount(); ++r) {
		if (m_dbModel->data(m_dbModel->index(r, VlrMaterialDBTableModel::Col_FilePath), Qt::UserRole).toString() != placeholderPath)
			continue;
		const QModelIndex p = m_proxyModel->mapFromSource(m_dbModel->index(r, 0));
		if (p.isValid()) {
			tableViewMaterialDB->selectRow(p.row());
			tableViewMaterialDB->scrollTo(p);
		}
	}
}


// Hands out a copy, which stays usable when the lists change during editing. The results may be
// used only after true, since the path is already set when the search fails.
bool VlrMaterialDBWidget::selectedMaterial(MM::Material & material, QString & placeholderPath) const {
	const QModelIndexList rows = tableViewMaterialDB->selectionModel()->selectedRows(0);
	if (rows.isEmpty())
		return false;
	const int source = m_proxyModel->mapToSource(rows.front()).row();
	placeholderPath = m_dbModel->data(m_dbModel->index(source, VlrMaterialDBTableModel::Col_FilePath), Qt::UserRole).toString();
	const QString abs = resolvePlaceholderPath(placeholderPath);
	const VlrSettings & s = VlrSettings::instance();
	// The text "${Material Database}" does not occur in the user placeholder, where "User" follows
	// the brace, so contains() tells the two apart.
	const std::vector<VlrMaterialDBEntry> & list = placeholderPath.contains(DB_PLACEHOLDER) ? s.m_materialDB : s.m_userMaterialDB;
	for (const VlrMaterialDBEntry & e : list)
		if (sameFile(e.filePath(), abs)) {
			material = e.m_material;
			return true;
		}
	return false;
}


void VlrMaterialDBWidget::on_toolButtonAdd_clicked() {
	const QString name = newMaterialFileName();
	if (name.isEmpty())
		return;
	MM::Material m;
	m.m_identification.m_name.setString(tr("New material").toStdString(), Wendle::LanguageHandler::langId().toStdString());
	editMaterial(QString(USER_DB_PLACEHOLDER) + "/" + name, m);
}


void VlrMaterialDBWidget::on_toolButtonDuplicate_clicked() {
	VlrSettings::instance().showDoNotShowAgainMessage(this, "duplicate_material_file", tr("Duplicating material file"),
		tr("The selected material file is now copied into the user material database. You may now select a new filename for the copied material."));
	MM::Material m;
	QString path;
	if (!selectedMaterial(m, path))
		return;
	const QString name = newMaterialFileName();
	if (name.isEmpty())
		return;
	editMaterial(QString(USER_DB_PLACEHOLDER) + "/" + name, m);
}


void VlrMaterialDBWidget::on_toolButtonModify_clicked() {
	MM::Material m;
	QString path;
	// Passing the material's own path back makes the editor work on the same file.
	if (selectedMaterial(m, path))
		editMaterial(path, m);
}


void VlrMaterialDBWidget::on_toolButtonViewMaterial_clicked() {
	MM::Material m;
	QString path;
	if (!selectedMaterial(m, path))
		return;
	createEditDialog();
	m_materialEditDialog->viewMaterial(m);
}


void VlrMaterialDBWidget::on_toolButtonRemove_clicked() {
	const QModelIndexList rows = tableViewMaterialDB->selectionModel()->selectedRows(0);
	if (rows.isEmpty())
		return;
	const int viewRow = rows.front().row();
	const int source = m_proxyModel->mapToSource(rows.front()).row();
	if (!VlrMaterialDBTableModel::isUserRow(source))
		return;
	// Path, name and ID are read while the row still exists; after the list changes, the same row
	// number would mean another entry.
	const QString abs = resolvePlaceholderPath(
		m_dbModel->data(m_dbModel->index(source, VlrMaterialDBTableModel::Col_FilePath), Qt::UserRole).toString());
	const QString name = m_dbModel->data(m_dbModel->index(source, VlrMaterialDBTableModel::Col_Name), Qt::DisplayRole).toString();
	const unsigned int id = m_dbModel->data(m_dbModel->index(source, VlrMaterialDBTableModel::Col_ID), Qt::UserRole).toUInt();
	QMessageBox box(QMessageBox::Question, tr("Remove material from user database"),
					tr("Are you sure you would like to remove the material '%1' [%2] from the user material database?").arg(name).arg(id),
					QMessageBox::Yes | QMessageBox::No, this);
	box.setDefaultButton(static_cast<QPushButton *>(nullptr));
	if (box.exec() != QMessageBox::Yes)
		return;
	// The file goes first and the list entry after it: when deleting fails, the material stays
	// listed. In the other order the list could lose a material whose file is still there.
	if (!pathFromQString(abs).remove(true)) {
		QMessageBox::critical(this, tr("Read/write error"),
							  tr("Cannot delete file '%1'. Maybe permissions are missing or file is still opened somewhere?").arg(abs));
		return;
	}
	std::vector<VlrMaterialDBEntry> & list = VlrSettings::instance().m_userMaterialDB;
	// Between this and refreshModel() the table has fewer rows than the view knows, so nothing may
	// come between them.
	list.erase(std::remove_if(list.begin(), list.end(), [&abs](const VlrMaterialDBEntry & e) { return sameFile(e.filePath(), abs); }),
			   list.end());
	refreshModel();
	// Selects the material that moved up, or the last one: after removing view row 4, the last of
	// five, min(4, 3) selects row 3.
	if (m_proxyModel->rowCount() > 0)
		tableViewMaterialDB->selectRow(std::min(viewRow, m_proxyModel->rowCount() - 1));
}


void VlrMaterialDBWidget::on_pushButtonExportList_clicked() {
	std::vector<const VlrMaterialDBEntry *> list;
	// Takes the rows the view shows, in its order. The pointers lead into the settings lists,
	// which must not change while the export dialog uses them.
	for (int r = 0; r < m_proxyModel->rowCount(); ++r)
		list.push_back(VlrMaterialDBTableModel::entry(m_proxyModel->mapToSource(m_proxyModel->index(r, 0)).row()));
	VlrMaterialListExportDialog dlg(nullptr);
	dlg.setMaterialList(list);
	if (dlg.exec() != QDialog::Accepted)
		return;
	if (dlg.exportList())
		QMessageBox::information(this, tr("Material list export"), tr("The list of all visible materials was successfully export as csv file."));
	else
		QMessageBox::information(this, tr("Material list export"), tr("Error while exporting csv file."));
}

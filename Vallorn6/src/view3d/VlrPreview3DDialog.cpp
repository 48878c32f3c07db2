/*	The 3D preview window. */
#include "VlrPreview3DDialog.h"
#include "ui_VlrPreview3DDialog.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QScreen>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "Vlr3DSceneView.h"
#include "VlrAssignmentRangeText.h"
#include "VlrPreview3DOptionsDialog.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"

namespace {

// Runs a window with a 3D scene view, legend tables, opacity sliders and three lists of outputs.
// updatePreview() copies the geometry, hands it to the view and refills tables and lists, while
// setProject() supplies the project from which the outputs are collected. User changes go from the
// widget slots to the view, and sliders and options also write to VlrSettings. Output selections,
// tab changes and refills end in updateOutputPreview(), which decides what overlay the view shows.
// m_updatingTables and m_updatingOutputSelection mark changes made by the code itself, so that the
// slots ignore them.
const int ROLE_NAME = Qt::UserRole;
const int ROLE_KIND = Qt::UserRole + 1;
/*! Lines of assigned ranges shown before "... and N more". */
const int DETAIL_LINES = 6;

bool isCameraKey(int key) {
	switch (key) {
		case Qt::Key_W: case Qt::Key_A: case Qt::Key_S: case Qt::Key_D: case Qt::Key_Q: case Qt::Key_E: case Qt::Key_Shift:
			return true;
		default:
			return false;
	}
}

// Gives 0 for elements, 2 for coordinates and 1 for any other location. The same numbers select
// the three output lists and are stored under ROLE_KIND, so they have to change together.
int outputKind(const VALLORN::Assignment & a) {
	return a.m_location == VALLORN::Assignment::AL_Element ? 0 : a.m_location == VALLORN::Assignment::AL_Coordinate ? 2 : 1;
}

// Reduces the items to one entry per name. Three items named "Zinc", "brick" and "Zinc" give two
// entries, and the second "Zinc" adds nothing even if its colour differs.
template <typename T>
std::vector<VlrPreview3DDialog::LegendEntry> entriesOf(const std::vector<T> & items) {
	std::map<std::string, QColor> first;
	for (const T & i : items)
		first.emplace(i.name, QColor(i.color.m_red, i.color.m_green, i.color.m_blue));
	std::vector<VlrPreview3DDialog::LegendEntry> entries;
	for (const auto & f : first)
		entries.push_back(VlrPreview3DDialog::LegendEntry{ f.second, QString::fromStdString(f.first) });
	// The map is ordered by byte value, which puts "Zinc" before "brick"; this second sort gives
	// the order a reader expects in the current locale.
	std::sort(entries.begin(), entries.end(), [](const VlrPreview3DDialog::LegendEntry & a, const VlrPreview3DDialog::LegendEntry & b) {
		return QString::localeAwareCompare(a.name, b.name) < 0;
	});
	return entries;
}

} // namespace


std::vector<VlrPreview3DDialog::LegendEntry> legendEntries(const std::vector<X3D_VallornGeometrie::Box> & boxes) {
	return entriesOf(boxes);
}


std::vector<VlrPreview3DDialog::LegendEntry> legendEntries(const std::vector<X3D_VallornGeometrie::Rectangle> & rects) {
	return entriesOf(rects);
}


// Rebuilds the rows as check box, colour swatch and name in columns 0, 1 and 2, the layout
// checkedName() reads back. Placing items emits itemChanged, so a caller whose table has a
// connected slot must hold that slot off, as updatePreview() does with m_updatingTables.
void fillLegendTable(QTableWidget * table, const std::vector<VlrPreview3DDialog::LegendEntry> & entries, bool checked) {
	table->setColumnCount(3);
	// Without a minimum of 0 the style's own minimum section size could make the narrow columns
	// and rows larger than the sizes set below.
	table->horizontalHeader()->setMinimumSectionSize(0);
	table->verticalHeader()->setMinimumSectionSize(0);
	table->verticalHeader()->setDefaultSectionSize(22);
	table->setRowCount(static_cast<int>(entries.size()));
	for (int row = 0; row < table->rowCount(); ++row) {
		const VlrPreview3DDialog::LegendEntry & e = entries[static_cast<std::size_t>(row)];
		QTableWidgetItem * check = new QTableWidgetItem;
		check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
		check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
		// The table takes ownership of the item and deletes the one that was in the cell, so a
		// refill needs no clean-up.
		table->setItem(row, 0, check);
		QTableWidgetItem * swatch = new QTableWidgetItem;
		swatch->setFlags(Qt::ItemIsEnabled);
		swatch->setBackground(QBrush(e.color));
		table->setItem(row, 1, swatch);
		QTableWidgetItem * name = new QTableWidgetItem(e.name);
		name->setFlags(Qt::ItemIsEnabled);
		table->setItem(row, 2, name);
		table->setRowHeight(row, 22);
	}
	table->setColumnWidth(0, 24);
	table->setColumnWidth(1, 28);
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
	table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}


// Lists only the outputs of one kind. Clearing deletes the old items, so after a refill the list
// has no current item and an earlier choice is gone.
void fillOutputList(QListWidget * list, const std::vector<X3D_VallornGeometrie::OutputEntry> & outputs, int kind) {
	list->clear();
	for (const X3D_VallornGeometrie::OutputEntry & o : outputs) {
		if (o.kind != kind)
			continue;
		const QString name = QString::fromStdString(o.name);
		// Passing the list as parent appends the item and gives the list ownership.
		QListWidgetItem * item = new QListWidgetItem(QString("%1 (%2)").arg(name).arg(o.count), list);
		// The visible text also carries the count, as in "Wall (3)", so the bare name is stored
		// separately for looking up the assignments.
		item->setData(ROLE_NAME, name);
		item->setData(ROLE_KIND, o.kind);
	}
}


VlrPreview3DDialog::VlrPreview3DDialog(QWidget * parent) :
	QDialog(parent), m_ui(new Ui::VlrPreview3DDialog)
{
	m_ui->setupUi(this);

	m_menuBar = new QMenuBar(this);
	m_menuBar->setObjectName("menuBarPreview");
	m_fileMenu = m_menuBar->addMenu(tr("File"));
	QAction * exportAction = m_fileMenu->addAction(tr("Export PNG"));
	exportAction->setObjectName("actionExportPng");
	connect(exportAction, &QAction::triggered, this, &VlrPreview3DDialog::exportPng);
	QAction * copyAction = m_fileMenu->addAction(tr("Copy image"));
	copyAction->setObjectName("actionCopyImage");
	connect(copyAction, &QAction::triggered, this, &VlrPreview3DDialog::copyImage);
	m_editMenu = m_menuBar->addMenu(tr("Edit"));
	QAction * optionsAction = m_editMenu->addAction(tr("Options"));
	optionsAction->setObjectName("actionOptions");
	connect(optionsAction, &QAction::triggered, this, &VlrPreview3DDialog::showOptions);
	m_ui->verticalLayout->setMenuBar(m_menuBar);

	// Tab 1 holds the outputs, which need a project; it stays disabled until setProject() gets
	// one.
	m_ui->tabWidgetSidePanel->setTabEnabled(1, false);

	QString reason;
	const bool withOpenGL = Vlr3DSceneView::openGLAvailable(&reason);
	// without OpenGL the view is kept outside the window: a GL widget inside would make the
	// whole window depend on OpenGL to be drawn at all
	m_sceneView = new Vlr3DSceneView(withOpenGL ? this : nullptr);
	m_sceneView->setObjectName("sceneView");
	m_sceneView->setFocusPolicy(Qt::StrongFocus);
	m_sceneView->setMinimumSize(640, 420);
	if (withOpenGL)
		m_ui->verticalLayoutPreview->addWidget(m_sceneView);
	else {
		// the view keeps its state (and the camera keys still move it), but a text says why
		// no picture can be shown
		m_unavailableLabel = new QLabel(tr("The 3D view cannot be shown: %1\nThe export of the geometry still works.").arg(reason), this);
		m_unavailableLabel->setObjectName("labelPreviewUnavailable");
		m_unavailableLabel->setAlignment(Qt::AlignCenter);
		m_unavailableLabel->setWordWrap(true);
		m_unavailableLabel->setFrameShape(QFrame::StyledPanel);
		m_unavailableLabel->setMinimumSize(640, 420);
		m_ui->verticalLayoutPreview->addWidget(m_unavailableLabel);
	}
	for (QListWidget * l : { m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides, m_ui->listWidgetOutputCoordinates }) {
		l->installEventFilter(this);
		l->viewport()->installEventFilter(this);
	}
	// Key events go to whichever widget has the focus, so camera keys can only be caught for the
	// whole window by a filter on the application. The destructor takes it off again.
	qApp->installEventFilter(this);

	const VlrSettings & s = VlrSettings::instance();
	// Changing a slider can call its valueChanged slot, which uses m_sceneView, so the view has to
	// exist before this point.
	m_ui->horizontalSliderMaterialOpacity->setValue(qRound(s.m_preview3DMaterialOpacity * 100));
	m_ui->horizontalSliderInterfaceOpacity->setValue(qRound(s.m_preview3DInterfaceOpacity * 100));
	m_ui->horizontalSliderInitialConditionOpacity->setValue(qRound(s.m_preview3DInitialConditionOpacity * 100));
	m_ui->horizontalSliderFieldConditionOpacity->setValue(qRound(s.m_preview3DFieldConditionOpacity * 100));
	m_ui->horizontalSliderContactConditionOpacity->setValue(qRound(s.m_preview3DContactConditionOpacity * 100));
	// The view is also set directly, because a slider that already stands at the stored value
	// emits no signal.
	m_sceneView->setMaterialOpacity(float(s.m_preview3DMaterialOpacity));
	m_sceneView->setInterfaceOpacity(float(s.m_preview3DInterfaceOpacity));
	m_sceneView->setInitialConditionOpacity(float(s.m_preview3DInitialConditionOpacity));
	m_sceneView->setFieldConditionOpacity(float(s.m_preview3DFieldConditionOpacity));
	m_sceneView->setContactConditionOpacity(float(s.m_preview3DContactConditionOpacity));
	m_sceneView->setWheelZoomFactor(s.m_preview3DWheelZoomFactor);
	m_sceneView->setBackgroundColor(s.m_preview3DBackgroundColor);
	m_sceneView->setGridColor(s.m_preview3DGridColor);
	m_sceneView->setAutoFadeMaterialsForInitialConditions(s.m_preview3DAutoFadeMaterialsForInitialConditions);
	updateOpacityLabels();

	if (QScreen * screen = VlrScreenFit::screenOfWidget(this)) {
		const QRect avail = screen->availableGeometry();
		// Three quarters of the free screen area, so 1920 x 1040 gives a window of 1440 x 780.
		resize(avail.width() * 3 / 4, avail.height() * 3 / 4);
	}
}


VlrPreview3DDialog::~VlrPreview3DDialog() {
	// The filter goes first, because eventFilter() reads the lists through m_ui, which is deleted
	// below.
	qApp->removeEventFilter(this);
	// The label exists only when the view was created without a parent. In that case nothing else
	// deletes the view; otherwise it belongs to the window and goes with it.
	if (m_unavailableLabel != nullptr)
		delete m_sceneView;
	delete m_ui;
}


// Keeps the pointer and not a copy. Later selections and tab changes read the project through it,
// so it has to stay valid until another project or null is set.
void VlrPreview3DDialog::setProject(const VALLORN::Project * project) {
	m_project = project;
	if (m_project != nullptr) {
		m_ui->tabWidgetSidePanel->setTabEnabled(1, true);
		m_geometry.collectOutputs(*m_project);
	}
	else {
		m_ui->tabWidgetSidePanel->setTabEnabled(1, false);
		// Leaves the outputs tab, which has just been disabled, so that the side panel does not
		// stay on a page without data.
		m_ui->tabWidgetSidePanel->setCurrentIndex(0);
		m_ui->labelOutputInfo->setText(tr("No project is available for output preview."));
	}
	updateOutputLists();
	updateOutputPreview();
}


void VlrPreview3DDialog::updatePreview(const X3D_VallornGeometrie & geometry) {
	m_geometry = geometry;
	// The assignment above replaced the outputs too, so they are collected again from the project.
	if (m_project != nullptr)
		m_geometry.collectOutputs(*m_project);
	m_sceneView->setGeometry(m_geometry.materialBoxes, m_geometry.interfaceRects, m_geometry.initialConditionBoxes,
							 m_geometry.fieldConditionBoxes, m_geometry.contactConditionRects);
	// The lists come before the overlay, since updateOutputPreview() reads the current item from
	// them. After the refill there is none, so an overlay shown before is cleared.
	updateOutputLists();
	updateOutputPreview();
	updateOpacityLabels();
	// Filling must not look like the user ticking boxes. As the view is not told of these check
	// marks either, its own defaults after setGeometry() have to match them: materials and
	// interfaces shown, the three kinds of conditions hidden.
	m_updatingTables = true;
	fillLegendTable(m_ui->tableWidgetLegend, legendEntries(m_geometry.materialBoxes), true);
	fillLegendTable(m_ui->tableWidgetInterfaces, legendEntries(m_geometry.interfaceRects), true);
	fillLegendTable(m_ui->tableWidgetInitialConditions, legendEntries(m_geometry.initialConditionBoxes), false);
	fillLegendTable(m_ui->tableWidgetFieldConditions, legendEntries(m_geometry.fieldConditionBoxes), false);
	fillLegendTable(m_ui->tableWidgetContactConditions, legendEntries(m_geometry.contactConditionRects), false);
	m_updatingTables = false;
}


// *** Opacity ***

void VlrPreview3DDialog::on_horizontalSliderMaterialOpacity_valueChanged(int value) {
	// Sliders count in percent while view and settings use fractions, so 35 becomes 0.35 in both.
	// The labels follow last because they read the resulting opacity back from the view. The other
	// four sliders work the same way.
	m_sceneView->setMaterialOpacity(value / 100.f);
	VlrSettings::instance().m_preview3DMaterialOpacity = value / 100.0;
	updateOpacityLabels();
}

void VlrPreview3DDialog::on_horizontalSliderInterfaceOpacity_valueChanged(int value) {
	m_sceneView->setInterfaceOpacity(value / 100.f);
	VlrSettings::instance().m_preview3DInterfaceOpacity = value / 100.0;
	updateOpacityLabels();
}

void VlrPreview3DDialog::on_horizontalSliderInitialConditionOpacity_valueChanged(int value) {
	m_sceneView->setInitialConditionOpacity(value / 100.f);
	VlrSettings::instance().m_preview3DInitialConditionOpacity = value / 100.0;
	updateOpacityLabels();
}

void VlrPreview3DDialog::on_horizontalSliderContactConditionOpacity_valueChanged(int value) {
	m_sceneView->setContactConditionOpacity(value / 100.f);
	VlrSettings::instance().m_preview3DContactConditionOpacity = value / 100.0;
	updateOpacityLabels();
}

void VlrPreview3DDialog::on_horizontalSliderFieldConditionOpacity_valueChanged(int value) {
	m_sceneView->setFieldConditionOpacity(value / 100.f);
	VlrSettings::instance().m_preview3DFieldConditionOpacity = value / 100.0;
	updateOpacityLabels();
}


void VlrPreview3DDialog::updateOpacityLabels() {
	// Slider slots may call this before the constructor has got as far as creating the view.
	if (m_sceneView == nullptr)
		return;
	// The first %1 is replaced by the number and the last % stays as text, giving "35%". arg()
	// returns a new string, so the pattern can be used again.
	const QString percent("%1%");
	m_ui->labelMaterialOpacityValue->setText(percent.arg(m_ui->horizontalSliderMaterialOpacity->value()));
	m_ui->labelInterfaceOpacityValue->setText(percent.arg(m_ui->horizontalSliderInterfaceOpacity->value()));
	m_ui->labelInitialConditionOpacityValue->setText(percent.arg(m_ui->horizontalSliderInitialConditionOpacity->value()));
	m_ui->labelFieldConditionOpacityValue->setText(percent.arg(m_ui->horizontalSliderFieldConditionOpacity->value()));
	m_ui->labelContactConditionOpacityValue->setText(percent.arg(m_ui->horizontalSliderContactConditionOpacity->value()));
	// Adding 0.5 before the cut rounds to the nearest percent: 0.126 gives 12.6, then 13.1, then
	// 13.
	const int p = static_cast<int>(m_sceneView->effectiveMaterialOpacity() * 100 + 0.5f);
	m_ui->horizontalSliderMaterialOpacityEffective->setValue(p);
	m_ui->labelMaterialOpacityEffective->setText(percent.arg(p));
	const int base = m_ui->horizontalSliderMaterialOpacity->value();
	// The two values differ while the view fades the materials. With a slider at 80 and a rendered
	// opacity of 20 the tip names both numbers, so the user sees why the picture does not match
	// the slider.
	const QString tip = base == p ? tr("Rendered material opacity currently matches the slider value.")
		: tr("Base opacity is %1%. Auto-fade currently reduces the rendered material opacity to %2% while initial or "
			 "field conditions are visible.").arg(base).arg(p);
	m_ui->horizontalSliderMaterialOpacityEffective->setToolTip(tip);
	m_ui->labelMaterialOpacityEffective->setToolTip(tip);
}


// *** Visibility ***

bool VlrPreview3DDialog::checkedName(QTableWidget * table, QTableWidgetItem * item, std::string & name) const {
	// Accepts only changes to the check box column made outside a refill. On false the name is
	// left untouched and the calling slot does nothing.
	if (m_updatingTables || item == nullptr || item->column() != 0)
		return false;
	const QTableWidgetItem * nameItem = table->item(item->row(), 2);
	if (nameItem == nullptr)
		return false;
	// The view knows its objects by name, not by row, so one check box switches all objects that
	// share the name.
	name = nameItem->text().toStdString();
	return true;
}

void VlrPreview3DDialog::on_tableWidgetLegend_itemChanged(QTableWidgetItem * item) {
	std::string name;
	if (checkedName(m_ui->tableWidgetLegend, item, name))
		m_sceneView->setMaterialVisible(name, item->checkState() == Qt::Checked);
}

void VlrPreview3DDialog::on_tableWidgetInitialConditions_itemChanged(QTableWidgetItem * item) {
	std::string name;
	if (!checkedName(m_ui->tableWidgetInitialConditions, item, name))
		return;
	m_sceneView->setInitialConditionVisible(name, item->checkState() == Qt::Checked);
	// Showing or hiding a condition can start or end the automatic fading of the materials, so the
	// effective opacity is read again. The slots for materials, interfaces and contact conditions
	// leave this out.
	updateOpacityLabels();
}

void VlrPreview3DDialog::on_tableWidgetInterfaces_itemChanged(QTableWidgetItem * item) {
	std::string name;
	if (checkedName(m_ui->tableWidgetInterfaces, item, name))
		m_sceneView->setInterfaceVisible(name, item->checkState() == Qt::Checked);
}

void VlrPreview3DDialog::on_tableWidgetContactConditions_itemChanged(QTableWidgetItem * item) {
	std::string name;
	if (checkedName(m_ui->tableWidgetContactConditions, item, name))
		m_sceneView->setContactConditionVisible(name, item->checkState() == Qt::Checked);
}

void VlrPreview3DDialog::on_tableWidgetFieldConditions_itemChanged(QTableWidgetItem * item) {
	std::string name;
	if (!checkedName(m_ui->tableWidgetFieldConditions, item, name))
		return;
	m_sceneView->setFieldConditionVisible(name, item->checkState() == Qt::Checked);
	updateOpacityLabels();
}


// *** Outputs ***

void VlrPreview3DDialog::updateOutputLists() {
	// The last argument is the kind as outputKind() numbers it.
	fillOutputList(m_ui->listWidgetOutputElements, m_geometry.outputs, 0);
	fillOutputList(m_ui->listWidgetOutputSides, m_geometry.outputs, 1);
	fillOutputList(m_ui->listWidgetOutputCoordinates, m_geometry.outputs, 2);
	const int n = m_ui->listWidgetOutputElements->count() + m_ui->listWidgetOutputSides->count() +
				  m_ui->listWidgetOutputCoordinates->count();
	if (n > 0) {
		m_ui->labelOutputInfo->setText(tr("Select exactly one output to preview it on top of the material geometry."));
		m_ui->labelOutputDetails->setText(tr("Range or coordinate details of the selected output are shown here."));
	}
	else {
		m_ui->labelOutputInfo->setText(tr("This project does not contain output assignments."));
		m_ui->labelOutputDetails->setText(tr("No output assignment details available."));
	}
}


void VlrPreview3DDialog::onOutputSelectionChanged(QListWidget * list) {
	// Clearing the other lists emits their selection signals. Without this guard, a pick among the
	// sides would clear the elements, whose slot would in turn clear the sides and undo the pick.
	if (m_updatingOutputSelection)
		return;
	clearOtherOutputSelections(list);
	updateOutputPreview();
}

void VlrPreview3DDialog::on_listWidgetOutputElements_itemSelectionChanged() { onOutputSelectionChanged(m_ui->listWidgetOutputElements); }
void VlrPreview3DDialog::on_listWidgetOutputSides_itemSelectionChanged() { onOutputSelectionChanged(m_ui->listWidgetOutputSides); }
void VlrPreview3DDialog::on_listWidgetOutputCoordinates_itemSelectionChanged() { onOutputSelectionChanged(m_ui->listWidgetOutputCoordinates); }

void VlrPreview3DDialog::on_tabWidgetSidePanel_currentChanged(int) {
	// The overlay is shown only while the outputs tab is open. Leaving the tab keeps the current
	// item in its list, so coming back shows the overlay again.
	updateOutputPreview();
}


void VlrPreview3DDialog::clearOtherOutputSelections(QListWidget * keep) {
	m_updatingOutputSelection = true;
	for (QListWidget * l : { m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides, m_ui->listWidgetOutputCoordinates })
		if (l != keep) {
			l->clearSelection();
			// clearSelection() alone leaves the current item in place, and updateOutputPreview()
			// goes by the current item, not by the selection.
			l->setCurrentItem(nullptr);
		}
	m_updatingOutputSelection = false;
}


void VlrPreview3DDialog::clearOutputSelection() {
	m_updatingOutputSelection = true;
	for (QListWidget * l : { m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides, m_ui->listWidgetOutputCoordinates }) {
		l->clearSelection();
		l->setCurrentItem(nullptr);
	}
	m_updatingOutputSelection = false;
	// The guard kept the slots quiet while the lists were cleared, so the overlay and texts have
	// to be updated by hand.
	updateOutputPreview();
}


void VlrPreview3DDialog::updateOutputPreview() {
	if (m_sceneView == nullptr)
		return;
	const bool anyOutput = m_ui->listWidgetOutputElements->count() + m_ui->listWidgetOutputSides->count() +
						   m_ui->listWidgetOutputCoordinates->count() > 0;
	// a project without outputs keeps saying so
	const QString hint = anyOutput ? tr("Range or coordinate details of the selected output are shown here.")
								   : tr("No output assignment details available.");
	if (m_project == nullptr || m_ui->tabWidgetSidePanel->currentIndex() != 1) {
		m_sceneView->clearSelectedOutput();
		m_ui->labelOutputDetails->setText(hint);
		updateOpacityLabels();
		return;
	}
	QListWidgetItem * current = nullptr;
	// Normally one list at most has a current item, as a selection in one clears the others;
	// should several have one, elements win over sides and sides over coordinates.
	for (QListWidget * l : { m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides, m_ui->listWidgetOutputCoordinates })
		if (current == nullptr && l->currentItem() != nullptr)
			current = l->currentItem();
	if (current == nullptr) {
		if (anyOutput)
			m_ui->labelOutputInfo->setText(tr("Select exactly one output to preview it on top of the material geometry."));
		m_ui->labelOutputDetails->setText(hint);
		m_sceneView->clearSelectedOutput();
		updateOpacityLabels();
		return;
	}
	const QString name = current->data(ROLE_NAME).toString();
	const int kind = current->data(ROLE_KIND).toInt();
	m_ui->labelOutputInfo->setText(tr("Active output: %1").arg(name));
	// The details are written before the overlay is built, so that an error message from the catch
	// block below replaces them and not the other way round.
	updateOutputDetails(name, kind);
	try {
		// Name and kind are both needed, because outputs of different kinds may share a name.
		m_sceneView->showSelectedOutput(X3D_VallornGeometrie::buildOutputOverlay(*m_project, name.toStdString(), kind));
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		m_sceneView->clearSelectedOutput();
		m_ui->labelOutputDetails->setText(QString::fromStdString(ex.what()));
	}
	updateOpacityLabels();
}


void VlrPreview3DDialog::updateOutputDetails(const QString & name, int kind) {
	const QString none = tr("No output assignment details available.");
	if (m_project == nullptr) {
		m_ui->labelOutputDetails->setText(none);
		return;
	}
	QStringList lines;
	for (const VALLORN::Assignment & a : m_project->assignments.m_assignments) {
		// The type, name and kind all have to match, the same pair of name and kind that the list
		// item carries.
		if (a.m_type != VALLORN::Assignment::AT_Output || QString::fromStdString(a.m_reference) != name || outputKind(a) != kind)
			continue;
		// positions in mm from the grid; the indices only where the range does not fit the grid
		QString position = VlrAssignmentRangeText::positionText(a, m_project->discretization);
		if (position.isEmpty())
			position = kind == 2 ? QString("(%1, %2, %3)").arg(a.m_x).arg(a.m_y).arg(a.m_z)
								 : QString::fromStdString(a.m_range.toString());
		// Kind 1 gathers all locations other than element and coordinate, so the location is put
		// in front to tell its lines apart.
		if (kind != 2 && a.m_location != VALLORN::Assignment::AL_Element)
			position = VlrAssignmentRangeText::locationText(a, *m_project) + ": " + position;
		lines << position;
	}
	if (lines.isEmpty()) {
		m_ui->labelOutputDetails->setText(none);
		return;
	}
	QString text = kind == 2 ? tr("Coordinates:\n") : tr("Assigned ranges:\n");
	// Nine lines show the first six and "... and 3 more". With six or fewer there is no such
	// ending, and the last line break is cut off instead.
	for (int i = 0; i < std::min<int>(DETAIL_LINES, lines.size()); ++i)
		text += lines[i] + "\n";
	if (lines.size() > DETAIL_LINES)
		text += tr("... and %1 more").arg(lines.size() - DETAIL_LINES);
	else
		text.chop(1);
	m_ui->labelOutputDetails->setText(text);
}


// *** Events ***

bool VlrPreview3DDialog::eventFilter(QObject * watched, QEvent * event) {
	const QEvent::Type t = event->type();
	// only keys meant for a widget of this window: the preview's own file and colour dialogs,
	// and every other window, keep theirs
	const QWidget * target = qobject_cast<QWidget *>(watched);
	// The copy sent below passes through this filter too, and if the view does not accept it Qt
	// offers it to the parent widgets. The flag and the test for the view keep it from being
	// forwarded again without end.
	if ((t == QEvent::KeyPress || t == QEvent::KeyRelease) && !m_forwardingKeyEvent && watched != m_sceneView &&
		isVisible() && target != nullptr && target->window() == this && QApplication::activeWindow() == this)
	{
		QKeyEvent * k = static_cast<QKeyEvent *>(event);
		if (isCameraKey(k->key())) {
			QKeyEvent copy(t, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), static_cast<ushort>(k->count()));
			m_forwardingKeyEvent = true;
			QCoreApplication::sendEvent(m_sceneView, &copy);
			m_forwardingKeyEvent = false;
			// The original event stops here, otherwise a W typed with a list focused would also
			// start the list's keyboard search.
			return true;
		}
	}
	for (QListWidget * l : { m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides, m_ui->listWidgetOutputCoordinates }) {
		// Escape gives up the selected output. Consuming it matters, as a QDialog closes on
		// Escape.
		if (watched == l && t == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
			clearOutputSelection();
			return true;
		}
		// Mouse presses arrive at the viewport and not at the list itself, and itemAt() expects
		// viewport coordinates.
		if (watched == l->viewport() && t == QEvent::MouseButtonPress) {
			QMouseEvent * m = static_cast<QMouseEvent *>(event);
			QListWidgetItem * item = l->itemAt(m->pos());
			// A second click on the current item switches the output off. The event is consumed,
			// since the list would otherwise select the item again.
			if (m->button() == Qt::LeftButton && item != nullptr && item == l->currentItem()) {
				clearOutputSelection();
				return true;
			}
		}
	}
	return QDialog::eventFilter(watched, event);
}


void VlrPreview3DDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// With the focus on the view, the camera keys reach it directly from the start.
	m_sceneView->setFocus();
	activateWindow();
}


void VlrPreview3DDialog::on_pushButtonResetView_clicked() {
	m_sceneView->resetCamera();
}


// *** Picture ***

QImage VlrPreview3DDialog::captureImage() {
	// the frame buffer, not the screen: overlapping windows or a hidden screen do not matter
	if (m_unavailableLabel != nullptr || !m_sceneView->failureText().isEmpty())
		return QImage();
	// Failure is reported as a null image, which both callers have to test for before using it.
	return m_sceneView->grabImage();
}


void VlrPreview3DDialog::exportPng() {
	QFileDialog::Options options;
	if (VlrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	QString fname = QFileDialog::getSaveFileName(this, tr("Export preview image"), "preview.png", tr("PNG image (*.png)"),
												 nullptr, options);
	if (fname.isEmpty())
		return;
	// "preview" becomes "preview.png", while a name that already has a suffix is kept as typed.
	if (QFileInfo(fname).suffix().isEmpty())
		fname += ".png";
	const QImage image = captureImage();
	QSaveFile file(fname);
	// The tests run from left to right, so without an image the file is not even opened. QSaveFile
	// replaces the target only in commit(), so a failed write leaves an existing picture as it
	// was.
	if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
		QMessageBox::critical(this, tr("Image export"), tr("Could not save preview image."));
}


void VlrPreview3DDialog::copyImage() {
	const QImage image = captureImage();
	if (image.isNull()) {
		QMessageBox::critical(this, tr("Copy preview image"), tr("Could not capture preview image."));
		return;
	}
	QApplication::clipboard()->setImage(image);
}


void VlrPreview3DDialog::showOptions() {
	VlrPreview3DOptionsDialog dlg(this);
	// The dialog starts from the values the view uses now, and cancelling changes neither the view
	// nor the settings.
	dlg.setWheelZoomFactor(m_sceneView->wheelZoomFactor());
	dlg.setBackgroundColor(m_sceneView->backgroundColor());
	dlg.setGridColor(m_sceneView->gridColor());
	dlg.setAutoFadeMaterials(m_sceneView->autoFadeMaterialsForInitialConditions());
	if (dlg.exec() != QDialog::Accepted)
		return;
	m_sceneView->setWheelZoomFactor(dlg.wheelZoomFactor());
	m_sceneView->setBackgroundColor(dlg.backgroundColor());
	m_sceneView->setGridColor(dlg.gridColor());
	m_sceneView->setAutoFadeMaterialsForInitialConditions(dlg.autoFadeMaterials());
	// The constructor reads these settings, so the next preview window starts with the same
	// choices.
	VlrSettings & s = VlrSettings::instance();
	s.m_preview3DWheelZoomFactor = dlg.wheelZoomFactor();
	s.m_preview3DBackgroundColor = dlg.backgroundColor();
	s.m_preview3DGridColor = dlg.gridColor();
	s.m_preview3DAutoFadeMaterialsForInitialConditions = dlg.autoFadeMaterials();
	// Switching the automatic fading can change the rendered material opacity at once.
	updateOpacityLabels();
}

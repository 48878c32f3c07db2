/*
 * Builds the wizard page for the geometry and turns its settings into grid steps and material
 * assignments. The geometry type splits everything in two: layered types are edited in a table
 * backed by m_currentLayers, the others use plain row and column counts or the result of the 2D
 * construction dialog. Changes of type, counts or materials lead to updateLayerTable(), which
 * redraws the table from the layer list, while the item delegate writes edits back into that list.
 * createGeometry() has to run before autoDiscretize(), which refines the steps and assignments the
 * former produced.
 */
#include "VlrNewProjectWPGeometry.h"

#include <QEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include "VlrInput2DConstructionDialog.h"
#include "VlrNewProjectWizardWatermark.h"

#include <VALLORN_Disc.h>
#include <VALLORN_DiscGrids.h>
#include <VALLORN_KeywordList.h>

namespace {

/*! Steps in m. */
KOR::UnitVector steps(const std::vector<double> & widths) {
	return KOR::UnitVector(widths.begin(), widths.end(), KOR::Unit("m"));
}

/*! Decimals of a layer thickness in m: a tenth of a millimetre (12.5 mm gypsum board). */
const int THICKNESS_DECIMALS = 4;

/*! A layer thickness in m as the table shows it: whole millimetres with three decimals
	("0.200"), tenths of a millimetre with four ("0.0125").
*/
QString thicknessText(double metres) {
	// Only one zero is removed: 0.2 becomes "0.2000" and then "0.200", while 0.0125 stays
	// "0.0125".
	QString text = QString::number(metres, 'f', THICKNESS_DECIMALS);
	if (text.endsWith('0'))
		text.chop(1);
	return text;
}

// Must name the same types for which layerCount() returns a count; createGeometry() and
// autoDiscretize() use the two together.
bool layered(int type) {
	return type == VlrNewProjectWPGeometry::GT_1DVertical || type == VlrNewProjectWPGeometry::GT_1DHorizontal
		   || type == VlrNewProjectWPGeometry::GT_2DRotationSymmetric;
}

} // namespace


VlrNewProjectWPGeometry::VlrNewProjectWPGeometry(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPGeometry");
	QVBoxLayout * lay = new QVBoxLayout(this);
	groupBoxGeometrySettings = new QGroupBox(tr("Basic settings"), this);
	groupBoxGeometrySettings->setObjectName("groupBoxGeometrySettings");
	QHBoxLayout * settingsLay = new QHBoxLayout(groupBoxGeometrySettings);
	QFormLayout * form = new QFormLayout;
	settingsLay->addLayout(form, 1);
	comboBoxGeometryType = new QComboBox(groupBoxGeometrySettings);
	comboBoxGeometryType->setObjectName("comboBoxGeometryType");
	spinBoxRowCount = new QSpinBox(groupBoxGeometrySettings);
	spinBoxRowCount->setObjectName("spinBoxRowCount");
	spinBoxColumnCount = new QSpinBox(groupBoxGeometrySettings);
	spinBoxColumnCount->setObjectName("spinBoxColumnCount");
	// The upper limit of 20 appears again in setSeed(), which cuts its count to it.
	for (QSpinBox * s : { spinBoxRowCount, spinBoxColumnCount })
		s->setRange(1, 20);
	form->addRow(tr("Geometry type:"), comboBoxGeometryType);
	form->addRow(tr("Number of rows:"), spinBoxRowCount);
	form->addRow(tr("Number of columns:"), spinBoxColumnCount);
	// the sketch of the chosen type beside the settings
	widgetGeometryPixmap = new QSvgWidget(groupBoxGeometrySettings);
	widgetGeometryPixmap->setObjectName("widgetGeometryPixmap");
	widgetGeometryPixmap->setFixedSize(256, 256);
	widgetGeometryPixmap->setAutoFillBackground(true);
	settingsLay->addWidget(widgetGeometryPixmap, 0, Qt::AlignTop);
	lay->addWidget(groupBoxGeometrySettings);

	stackedWidget = new QStackedWidget(this);
	stackedWidget->setObjectName("stackedWidget");
	QWidget * page2D = new QWidget;
	page2D->setObjectName("page2DStandard");
	QVBoxLayout * lay2D = new QVBoxLayout(page2D);
	label2DConstructionPreview = new QLabel(page2D);
	label2DConstructionPreview->setObjectName("label2DConstructionPreview");
	label2DConstructionPreview->setFrameShape(QFrame::StyledPanel);
	label2DConstructionPreview->setAlignment(Qt::AlignCenter);
	label2DConstructionPreview->setMinimumHeight(100);
	// the picture follows the label's room, never the other way round: a label sized by its
	// picture would grow with every rescaling
	label2DConstructionPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
	// a hidden label has no size of its own yet: the picture is scaled once it has one
	label2DConstructionPreview->installEventFilter(this);
	pushButton2DConstruction = new QPushButton(tr("2D construction"), page2D);
	pushButton2DConstruction->setObjectName("pushButton2DConstruction");
	QLabel * hint = new QLabel(tr("Without a two-dimensional construction a grid of the chosen numbers of rows and "
								  "columns, each 0.1 m wide, is created."), page2D);
	hint->setObjectName("label2DConstructionHint");
	hint->setWordWrap(true);
	lay2D->addWidget(label2DConstructionPreview, 1);
	lay2D->addWidget(hint);
	lay2D->addWidget(pushButton2DConstruction, 0, Qt::AlignLeft);
	// the free height goes to the picture when there is one (its stretch leads), else here
	lay2D->addStretch(0);
	// The order of insertion matters: index 0 is the grid page and index 1 the layer page, and the
	// slots below use these numbers directly.
	stackedWidget->addWidget(page2D);
	QWidget * page1D = new QWidget;
	page1D->setObjectName("page1D");
	QVBoxLayout * lay1D = new QVBoxLayout(page1D);
	lay1D->setContentsMargins(0, 0, 0, 0);
	groupBox1DLayerSetup = new QGroupBox(tr("1D construction layer setup"), page1D);
	groupBox1DLayerSetup->setObjectName("groupBox1DLayerSetup");
	QVBoxLayout * layLayers = new QVBoxLayout(groupBox1DLayerSetup);
	layLayers->setSpacing(4);
	checkBoxDiscretisation = new QCheckBox(tr("Create discretisation"), groupBox1DLayerSetup);
	checkBoxDiscretisation->setObjectName("checkBoxDiscretisation");
	checkBoxDiscretisation->setChecked(true);
	QLabel * outside = new QLabel(tr("outside"), groupBox1DLayerSetup);
	outside->setObjectName("labelOutside");
	tableWidgetLayers = new QTableWidget(0, 2, groupBox1DLayerSetup);
	tableWidgetLayers->setObjectName("tableWidgetLayers");
	QLabel * inside = new QLabel(tr("inside"), groupBox1DLayerSetup);
	inside->setObjectName("labelInside");
	layLayers->addWidget(checkBoxDiscretisation);
	layLayers->addWidget(outside);
	layLayers->addWidget(tableWidgetLayers, 1);
	layLayers->addWidget(inside);
	lay1D->addWidget(groupBox1DLayerSetup);
	stackedWidget->addWidget(page1D);
	lay->addWidget(stackedWidget, 1);

	setNewProjectWizardWatermark(this);
	setTitle(tr("Geometry setup"));
	setSubTitle(tr("Select the geometry of the project. It can be changed later by adding rows or columns or by "
				   "switching the rotation-symmetric option."));
	// Called while the combo box is still empty, so the type falls back to GT_1DVertical. With the
	// spin boxes at 1 this already creates one layer, whose material name is empty because no
	// materials are set yet; updateLayerTable() fills in the name later.
	on_comboBoxGeometryType_currentIndexChanged(0);
	registerField("geometryType", comboBoxGeometryType);
	registerField("columnCount", spinBoxColumnCount);
	registerField("rowCount", spinBoxRowCount);
	registerField("createDiscretisation", checkBoxDiscretisation);
	{
		// Adding the first item moves the current index from -1 to 0, and the blocker keeps that
		// silent. Each item carries its type number as data and stands at the same index, so the
		// "geometryType" field, which holds the index, equals the type. Reordering the items would
		// break the pages that compare this field with numbers.
		const QSignalBlocker block(comboBoxGeometryType);
		const char * const TYPES[NUM_GT] = {
			QT_TR_NOOP("1D Vertical (Wall)"), QT_TR_NOOP("1D Horizontal (Floor/Ceiling/Roof)"), QT_TR_NOOP("2D (Cartesian Grid)"),
			QT_TR_NOOP("3D (Cartesian Grid)"), QT_TR_NOOP("2D Rotation-Symmetric"), QT_TR_NOOP("3D Rotation-Symmetric")
		};
		for (int t = 0; t < NUM_GT; ++t)
			comboBoxGeometryType->addItem(tr(TYPES[t]), t);
	}
	// the whole name of each type: the page is at least as wide
	comboBoxGeometryType->setMinimumWidth(comboBoxGeometryType->sizeHint().width());
	tableWidgetLayers->setHorizontalHeaderLabels(QStringList() << tr("Thickness in m") << tr("Material name"));
	// The delegate gets pointers to the two vectors themselves, not to their contents, so it keeps
	// seeing the current data after they are reassigned or grow. The view does not own its
	// delegate, hence the page as parent.
	tableWidgetLayers->setItemDelegate(new LayerTableItemDelegate(this, &m_materials, &m_currentLayers));
	tableWidgetLayers->verticalHeader()->setVisible(false);
	tableWidgetLayers->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
	tableWidgetLayers->horizontalHeader()->setStretchLastSection(true);
	tableWidgetLayers->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
	tableWidgetLayers->setColumnWidth(0, tableWidgetLayers->fontMetrics().horizontalAdvance(tr("Thickness in m")) + 24);
	// A single click is enough to open the editor of a cell.
	tableWidgetLayers->setEditTriggers(QAbstractItemView::AllEditTriggers);
	label2DConstructionPreview->setVisible(false);

	connect(comboBoxGeometryType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
			&VlrNewProjectWPGeometry::on_comboBoxGeometryType_currentIndexChanged);
	connect(spinBoxRowCount, QOverload<int>::of(&QSpinBox::valueChanged), this, &VlrNewProjectWPGeometry::on_spinBoxRowCount_valueChanged);
	// Rows and columns share one slot, because which of them counts the layers depends on the
	// type.
	connect(spinBoxColumnCount, QOverload<int>::of(&QSpinBox::valueChanged), this, &VlrNewProjectWPGeometry::on_spinBoxRowCount_valueChanged);
	connect(pushButton2DConstruction, &QPushButton::clicked, this, &VlrNewProjectWPGeometry::on_pushButton2DConstruction_clicked);
}


QString VlrNewProjectWPGeometry::sketchFile(int type) {
	// in the order of the geometry types
	const char * const SKETCHES[NUM_GT] = {
		"grid_1D_hor_.svg", "grid_1D_ver.svg", "grid_2D.svg", "grid_3D.svg", "grid_2D_rot.svg", "grid_3D_rot.svg"
	};
	// Any number outside the known types gets the sketch of GT_1DVertical, the same fallback as in
	// geometryType().
	const int t = type >= 0 && type < NUM_GT ? type : GT_1DVertical;
	return QString(":/gfx/construction/grid_types/%1").arg(SKETCHES[t]);
}


// Without a current item, as during construction, the type is GT_1DVertical.
int VlrNewProjectWPGeometry::geometryType() const {
	const QVariant d = comboBoxGeometryType->currentData();
	return d.isValid() ? d.toInt() : GT_1DVertical;
}


// Switches the page to the chosen type. It looks the type up by the given index instead of the
// current item, which lets the constructor call it before there are any items.
void VlrNewProjectWPGeometry::on_comboBoxGeometryType_currentIndexChanged(int index) {
	const QVariant d = comboBoxGeometryType->itemData(index);
	const int type = d.isValid() ? d.toInt() : GT_1DVertical;
	// For layered types only the count that runs across the layers can be changed; the other
	// direction becomes a single step of 1 m in createGeometry(). The remaining types leave both
	// counts open.
	spinBoxRowCount->setEnabled(type != GT_1DVertical && type != GT_2DRotationSymmetric);
	spinBoxColumnCount->setEnabled(type != GT_1DHorizontal);
	stackedWidget->setVisible(true);
	widgetGeometryPixmap->load(sketchFile(type));
	if (!layered(type)) {
		stackedWidget->setCurrentIndex(0);
		// The preview of an earlier 2D construction outlives a change of type and reappears on
		// return to a grid type.
		label2DConstructionPreview->setVisible(!m_2DPreview.isNull());
		scalePreview();
		return;
	}
	stackedWidget->setCurrentIndex(1);
	updateLayerTable();
}


// Only listens: the event is passed on to the base class in every case, so the label still handles
// its own resizing.
bool VlrNewProjectWPGeometry::eventFilter(QObject * watched, QEvent * event) {
	if (watched == label2DConstructionPreview && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
		scalePreview();
	return QWizardPage::eventFilter(watched, event);
}


// Scales from the stored original each time, so repeated resizing does not blur the picture
// further. The proportions are kept: a picture of 800 x 800 in a room of 400 x 200 is shown as 200
// x 200.
void VlrNewProjectWPGeometry::scalePreview() {
	QLabel * label = label2DConstructionPreview;
	// the size of a label not yet shown is a default, not its room on the page
	if (m_2DPreview.isNull() || !label->isVisible())
		return;
	const QSize room = label->contentsRect().size();
	if (room.isEmpty())
		return;
	label->setPixmap(m_2DPreview.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}


// On the grid page the counts are read when the geometry is created, so there is no table to
// update.
void VlrNewProjectWPGeometry::on_spinBoxRowCount_valueChanged(int) {
	if (stackedWidget->currentIndex() == 1)
		updateLayerTable();
}


// Cancelling the dialog leaves the steps, assignments and preview of the last accepted
// construction as they were.
void VlrNewProjectWPGeometry::on_pushButton2DConstruction_clicked() {
	VlrInput2DConstructionDialog dlg(this);
	dlg.updateMaterialList(m_materials);
	// the user continues from the last result
	if (!m_2DxSteps.empty() && !m_2DySteps.empty() && !m_2DAssignments.empty())
		dlg.setData(m_2DxSteps, m_2DySteps, m_2DAssignments);
	if (dlg.exec() != QDialog::Accepted)
		return;
	// The three results belong together, since the assignments refer to elements of exactly these
	// steps; replace them as a set.
	m_2DxSteps = dlg.xSteps();
	m_2DySteps = dlg.ySteps();
	m_2DAssignments = dlg.assignments();
	const QImage image = dlg.renderImage();
	// Without an image the previous preview, if there is one, stays.
	if (!image.isNull()) {
		m_2DPreview = QPixmap::fromImage(image);
		label2DConstructionPreview->setVisible(true);
		// the label shown right now gets its room at once, and the picture with it
		if (layout() != nullptr)
			layout()->activate();
		scalePreview();
	}
	if (!m_2DxSteps.empty() && !m_2DySteps.empty()) {
		// The spin boxes stop at 20, but this does not cut the construction: with 25 columns the
		// box shows 20, while createGeometry() takes all 25 widths from m_2DxSteps.
		spinBoxColumnCount->setValue(int(m_2DxSteps.size()));
		spinBoxRowCount->setValue(int(m_2DySteps.size()));
	}
}


// The count comes from the columns when the layers stand side by side and from the rows when they
// lie on each other. Grid types have no layers and give 0.
unsigned int VlrNewProjectWPGeometry::layerCount() const {
	switch (geometryType()) {
		case GT_1DVertical:
		case GT_2DRotationSymmetric:
			return unsigned(spinBoxColumnCount->value());
		case GT_1DHorizontal:
			return unsigned(spinBoxRowCount->value());
		default:
			return 0;
	}
}


// Brings the table in line with layerCount(). The layer list is the master copy and the table only
// shows it: missing layers are appended, but surplus ones are not removed, so going from 5 layers
// to 3 and back to 5 restores the last two.
void VlrNewProjectWPGeometry::updateLayerTable() {
	const unsigned int n = layerCount();
	tableWidgetLayers->setRowCount(int(n));
	const std::string first = m_materials.empty() ? std::string() : m_materials.front().m_name;
	// Gives the layer created in the constructor, before any material was known, the first
	// material of the list.
	if (n == 1 && !m_materials.empty() && !m_currentLayers.empty() && m_currentLayers.front().m_materialName.empty())
		m_currentLayers.front().m_materialName = first;
	while (m_currentLayers.size() < n) {
		Layer l;
		l.m_materialName = first;
		m_currentLayers.push_back(l);
	}
	// Setting an item deletes the one that was in the cell, so the rows can be rebuilt from
	// scratch on every call.
	for (unsigned int i = 0; i < n; ++i) {
		QTableWidgetItem * t = new QTableWidgetItem(thicknessText(m_currentLayers[i].m_thickness));
		QTableWidgetItem * m = new QTableWidgetItem(QString::fromStdString(m_currentLayers[i].m_materialName));
		// Leaving out the selectable flag means that cells can be edited but not highlighted as a
		// selection.
		for (QTableWidgetItem * item : { t, m })
			item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
		t->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		tableWidgetLayers->setItem(int(i), 0, t);
		tableWidgetLayers->setItem(int(i), 1, m);
	}
}


// Existing layers keep their material names, even a name the new list does not contain;
// renameLayerMaterials() is the way to carry layers over to new names.
void VlrNewProjectWPGeometry::setMaterials(const std::vector<VALLORN::MaterialReference> & materials) {
	m_materials = materials;
	updateLayerTable();
}


// Maps old names to new ones. Each layer is looked up once, so an exchange of two names (A to B
// and B to A) works without renaming twice. Hidden surplus layers are renamed as well.
void VlrNewProjectWPGeometry::renameLayerMaterials(const std::map<std::string, std::string> & names) {
	for (Layer & l : m_currentLayers) {
		const auto it = names.find(l.m_materialName);
		if (it != names.end())
			l.m_materialName = it->second;
	}
	updateLayerTable();
}


// Presets the page with a type and its layers. An unknown type leaves the current selection in
// place, while the layers are still taken over.
void VlrNewProjectWPGeometry::setSeed(int type, const std::vector<Layer> & layers) {
	const int index = comboBoxGeometryType->findData(type);
	if (index >= 0)
		comboBoxGeometryType->setCurrentIndex(index);
	// Switching the type above can run updateLayerTable() and append layers to the old list;
	// assigning afterwards replaces that list as a whole.
	m_currentLayers = layers;
	// With 25 layers the count is 20, and the last five stay in the list without being shown. An
	// empty list gives 0, which the spin box raises to its minimum of 1, so for a layered type a
	// default layer is added.
	const int count = int(std::min<std::size_t>(layers.size(), 20));
	if (type == GT_1DVertical || type == GT_2DRotationSymmetric) {
		spinBoxColumnCount->setValue(count);
		spinBoxRowCount->setValue(1);
	}
	else if (type == GT_1DHorizontal) {
		spinBoxColumnCount->setValue(1);
		spinBoxRowCount->setValue(count);
	}
	// Needed in addition to the signals of the spin boxes, which stay silent when a count does not
	// change.
	updateLayerTable();
}


// Replaces the steps of the disc in all three directions, but appends to the assignments and
// leaves existing ones alone.
void VlrNewProjectWPGeometry::createGeometry(VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments,
											 const std::vector<VALLORN::MaterialReference> & /*materials*/) const
{
	const int type = geometryType();
	// Start values for the grid types: 3 columns and 2 rows give 0.3 m x 0.2 m, with a depth of 1
	// m. Layered types overwrite x and y further down.
	disc.m_xSteps = steps(std::vector<double>(std::size_t(spinBoxColumnCount->value()), 0.1));
	disc.m_ySteps = steps(std::vector<double>(std::size_t(spinBoxRowCount->value()), 0.1));
	disc.m_zSteps = steps({ 1 });
	const unsigned int n = layerCount();
	if (!layered(type)) {
		// The drawn construction takes precedence over the counts, and its assignments fit only
		// its own steps.
		if (!m_2DxSteps.empty())
			disc.m_xSteps = steps(m_2DxSteps);
		if (!m_2DySteps.empty())
			disc.m_ySteps = steps(m_2DySteps);
		assignments.insert(assignments.end(), m_2DAssignments.begin(), m_2DAssignments.end());
		if (type == GT_3DRotationSymmetric)
			disc.m_zSteps = steps({ 0 });
		return;
	}
	// the first layerCount layers: the surplus of a lowered count is kept for a later raise
	std::vector<double> widths;
	for (unsigned int i = 0; i < n; ++i)
		widths.push_back(m_currentLayers[i].m_thickness);
	// The table lists the layers from outside to inside, top to bottom, while y runs upwards. The
	// widths are therefore reversed: layers of 0.02, 0.2 and 0.01 m give the y steps 0.01, 0.2 and
	// 0.02, and the first layer ends up on top.
	if (type == GT_1DHorizontal) {
		disc.m_xSteps = steps({ 1 });
		disc.m_ySteps = steps(std::vector<double>(widths.rbegin(), widths.rend()));
	}
	else {
		// Here the table order equals the x direction, so the outside is on the left and no
		// reversal is needed.
		disc.m_ySteps = steps({ 1 });
		disc.m_xSteps = steps(widths);
		if (type == GT_2DRotationSymmetric)
			disc.m_zSteps = steps({ 0 });
	}
	for (unsigned int i = 0; i < n; ++i) {
		const std::string & material = m_currentLayers[i].m_materialName;
		// A layer without material keeps its width in the grid but gets no assignment.
		if (material.empty())
			continue;
		VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_reference = material;
		const unsigned int x = type == GT_1DHorizontal ? 0 : i;
		// Must mirror the reversal of the widths above: with n = 3, layer 0 goes to y = 2 and
		// layer 2 to y = 0. Otherwise materials and thicknesses would be mixed up.
		const unsigned int y = type == GT_1DHorizontal ? n - 1 - i : 0;
		// First and last element are the same, as each layer is still exactly one element at this
		// point.
		a.m_range = VALLORN::Range(x, y, 0, x, y, 0);
		assignments.push_back(a);
	}
}


// Refines the layers in place, changing steps and assignments together. Without the tick, without
// materials or for grid types both stay as createGeometry() left them.
void VlrNewProjectWPGeometry::autoDiscretize(VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments,
											 const std::vector<VALLORN::MaterialReference> & materials) const
{
	const int type = geometryType();
	// a single layer is refined too: the solver refuses a construction of one element
	if (!checkBoxDiscretisation->isChecked() || layerCount() < 1 || !layered(type) || m_materials.empty())
		return;
	// These are the counts before refinement; they describe the assignments as they are now and
	// must not be reused after autoDisc().
	const unsigned int nx = unsigned(disc.m_xSteps.size());
	const unsigned int ny = unsigned(disc.m_ySteps.size());
	const unsigned int nz = unsigned(disc.m_zSteps.size());
	// Direction 1 refines the x steps and direction 2 the y steps, following the way the layers
	// are stacked.
	const int dir = type == GT_1DHorizontal ? 2 : 1;
	// sMin and sMax are in metres like the steps, thus 1 mm and 20 mm.
	const double sMin = 0.001, sMax = 0.02, stretch = 1.3;
	VALLORN::Disc::AssignmentGrid grid;
	VALLORN::Disc::updateDiscAssignmentGrid(nx, ny, nz, assignments, materials, grid);
	// The last indices are inclusive, hence the -1; the range covers the whole construction.
	VALLORN::Range range(0, 0, 0, nx - 1, ny - 1, nz - 1);
	VALLORN::Disc::autoDisc(grid, disc.m_xSteps, disc.m_ySteps, disc.m_zSteps, assignments,
							dir, range, sMin, sMax, stretch, true);
	// A lone layer without interfaces (no climate chosen) has neither a neighbouring material
	// nor an interface to be fine towards and stays one element; its two surfaces are where
	// the gradients are steep, so it is made fine towards both of them.
	KOR::UnitVector & layerSteps = dir == 2 ? disc.m_ySteps : disc.m_xSteps;
	// The size is read after autoDisc() through a reference to the disc. More than one step means
	// several layers or a layer that has already been divided, and both are finished.
	if (layerSteps.size() != 1)
		return;
	std::vector<double> split;
	// The single width is first divided into a separate list; modifySteps() then puts this list in
	// place of element 0. It receives the assignments as well, since their ranges are element
	// indices and have to follow the new division.
	VALLORN::Disc::discretizeWidth(layerSteps.m_values[0], 3, sMin, sMax, stretch, true, split);
	VALLORN::Disc::modifySteps(dir, split, 0, 0, unsigned(disc.m_xSteps.size()), unsigned(disc.m_ySteps.size()),
							   unsigned(disc.m_zSteps.size()), layerSteps.m_values, assignments);
}


// Keeps the pointers without owning the vectors; they must stay valid as long as the delegate is
// in use.
LayerTableItemDelegate::LayerTableItemDelegate(QObject * parent, const std::vector<VALLORN::MaterialReference> * materials,
											   std::vector<VlrNewProjectWPGeometry::Layer> * layers) :
	QItemDelegate(parent), m_materials(materials), m_layers(layers)
{
}


QWidget * LayerTableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & /*option*/,
											   const QModelIndex & index) const
{
	// Holds because updateLayerTable() extends the layer list to at least the number of rows
	// shown.
	Q_ASSERT(std::size_t(index.row()) < m_layers->size());
	if (index.column() == 0) {
		QDoubleSpinBox * spin = new QDoubleSpinBox(parent);
		spin->setAutoFillBackground(true);
		// No maximum is set, so the default of QDoubleSpinBox, 99.99, limits the thickness.
		spin->setMinimum(0);
		spin->setDecimals(THICKNESS_DECIMALS);
		spin->setSingleStep(0.01);
		spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		spin->setValue((*m_layers)[std::size_t(index.row())].m_thickness);
		return spin;
	}
	// The visible text is the material name, which setModelData() stores; the file path is only
	// attached as item data.
	QComboBox * combo = new QComboBox(parent);
	for (const VALLORN::MaterialReference & m : *m_materials)
		combo->addItem(QString::fromStdString(m.m_name), QString::fromStdString(m.m_filePath.str()));
	combo->setCurrentIndex(0);
	return combo;
}


// Fills the editor from the layer list and not from the cell text, so the thickness does not have
// to be parsed back from its formatted form.
void LayerTableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	const VlrNewProjectWPGeometry::Layer & layer = (*m_layers)[std::size_t(index.row())];
	if (index.column() == 0) {
		if (QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor))
			spin->setValue(layer.m_thickness);
		return;
	}
	if (QComboBox * combo = qobject_cast<QComboBox *>(editor)) {
		const int i = combo->findText(QString::fromStdString(layer.m_materialName), Qt::MatchExactly | Qt::MatchCaseSensitive);
		// A name missing from the material list selects the first material.
		combo->setCurrentIndex(i < 0 ? 0 : i);
	}
}


// Writes the edit to the layer list, which createGeometry() reads, and to the model, which the
// table shows. Omitting the first would lose the edit at the next updateLayerTable(), omitting the
// second would leave the old text on display.
void LayerTableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	VlrNewProjectWPGeometry::Layer & layer = (*m_layers)[std::size_t(index.row())];
	if (index.column() == 0) {
		if (QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor)) {
			// The spin box already rounds to THICKNESS_DECIMALS, so the stored value and the
			// displayed text agree.
			layer.m_thickness = spin->value();
			model->setData(index, thicknessText(layer.m_thickness), Qt::EditRole);
		}
		return;
	}
	if (QComboBox * combo = qobject_cast<QComboBox *>(editor)) {
		// With no materials the combo box is empty and the name becomes an empty string, which
		// createGeometry() treats as a layer without material.
		layer.m_materialName = combo->currentText().toStdString();
		model->setData(index, combo->currentText(), Qt::EditRole);
	}
}

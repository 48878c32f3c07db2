/*
 * Shows a construction in an interactive view with tool bar, side panel and status line, and
 * exports it to files or the clipboard. setConstructionViewSetup() has to come first: it builds
 * the data collection and the scene, and without a scene display options, chains and visibilities
 * are dropped. The controls write straight into the scene, which holds font size, unit, line width
 * and spacing, and the getters read them back from it. The area style maps are also kept here, as
 * input for the style dialog. The scene points to the data collection and has to be deleted before
 * it.
 */
#include "V2D_Widget2DView.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgGenerator>

#include <Wendle_ComboBoxFontSize.h>

#include "V2D_AssignmentStyleDialog.h"
#include "V2D_DataCollection2D.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_GraphicsView2D.h"
#include "V2D_MeasurementChainGraphicsItem.h"
#include "V2D_SidePanel.h"
#include "V2D_ToolBar.h"

// Q_INIT_RESOURCE declares a function where it is used, so it has to stand outside a namespace;
// inside V2D the linker would look for the wrong symbol. The explicit call makes the icons
// available when the code is linked as a static library.
static void initTwoDViewResources() {
	Q_INIT_RESOURCE(V2D_Resources);
}

namespace V2D {

namespace {

/*! Chain labels of vector exports are drawn this many times larger (the pages are large). */
const int VECTOR_FONT_FACTOR = 4;
/*! Margins of the PDF page, mm. */
const double PDF_MARGIN_MM = 10;

} // namespace


Widget2DView::Widget2DView(QWidget * parent) : QWidget(parent) {
	initTwoDViewResources();
	// Registers the types by name, so that signals can carry them through queued connections,
	// which look up their argument types at run time.
	qRegisterMetaType<ObjectVisibilities>("ObjectVisibilities");
	qRegisterMetaType<MeasurementChainProperties>("V2D::MeasurementChainProperties");
	qRegisterMetaType<AreaStyleMap>("V2D::AreaStyleMap");
	if (objectName().isEmpty())
		setObjectName("V2D__Widget2DView");
	resize(1195, 709);
	setWindowTitle(tr("Form"));
	m_gridLayout = new QGridLayout(this);
	m_gridLayout->setObjectName("gridLayout");
	m_toolBar = new ToolBar(this);
	m_toolBar->setObjectName("widgetToolBar");
	m_toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
	m_toolBar->setMinimumSize(0, 32);
	m_sidePanel = new SidePanel(this);
	m_sidePanel->setObjectName("widgetSidePanel");
	m_sidePanel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
	// at least 100 pixels, and never narrower than its button texts
	m_sidePanel->setMinimumSize(std::max(100, m_sidePanel->minimumSizeHint().width()), 0);
	m_view = new GraphicsView2D(this);
	m_view->setObjectName("graphicsView");
	m_statusLine = new QLabel(this);
	m_statusLine->setObjectName("statusLine");
	m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
	m_gridLayout->addWidget(m_toolBar, 0, 0);
	// The panel spans the rows of the tool bar and the view; the status line below spans both
	// columns.
	m_gridLayout->addWidget(m_sidePanel, 0, 1, 2, 1);
	m_gridLayout->addWidget(m_view, 1, 0);
	m_gridLayout->addWidget(m_statusLine, 2, 0, 1, 2);
	buildToolBar();
	connect(m_sidePanel, &SidePanel::exportButtonPressed, this, &Widget2DView::onExportMeasurementChains);
	connect(m_sidePanel, &SidePanel::importButtonPressed, this, &Widget2DView::onImportMeasurementChains);
	connect(m_sidePanel, &SidePanel::statusMessageChanged, this, &Widget2DView::showStatus);
}


Widget2DView::~Widget2DView() {
	// Deleted by hand because QObject deletes children only after the members are gone, which
	// would be too late for a scene that still refers to m_dataCollection.
	delete m_scene; // before the data collection it points to
	m_scene = nullptr;
}


// Creates an action together with its button and records it for action(). The text is also the key
// for the lookup: "&Export Image" gets the tool tip "Export Image" and is found under that name.
// With an empty icon name the button shows the text.
QAction * Widget2DView::addAction(const QString & text, const QString & icon) {
	QAction * a = new QAction(text, this);
	if (!icon.isEmpty())
		a->setIcon(QIcon(":/2DView/icons/" + icon + ".svg"));
	a->setToolTip(QString(text).remove('&'));
	m_actions.push_back(a);
	m_toolBar->addToolButton(a);
	return a;
}


// Compares without the mnemonic '&' and is case-sensitive. Returns nullptr for an unknown text,
// but the callers use the result for "Toggle Grid" unchecked, so that text has to stay the same
// here and in buildToolBar().
QAction * Widget2DView::action(const QString & text) const {
	for (QAction * a : m_actions)
		if (a->text().remove('&') == text)
			return a;
	return nullptr;
}


void Widget2DView::buildToolBar() {
	QAction * a = addAction("&Export Image", "export");
	a->setShortcut(QKeySequence::Save);
	connect(a, &QAction::triggered, this, &Widget2DView::exportImage);
	a = addAction("&Copy to Clipboard", "copy");
	a->setShortcut(QKeySequence::Copy);
	connect(a, &QAction::triggered, this, &Widget2DView::copyToClipboard);
	m_toolBar->addSeparatorSpace();
	connect(addAction("New Horizontal Measurement Chain", "chain_horizontal"), &QAction::triggered,
			this, &Widget2DView::onNewMeasurementChainHorizontal);
	connect(addAction("New Vertical Measurement Chain", "chain_vertical"), &QAction::triggered,
			this, &Widget2DView::onNewMeasurementChainVertical);
	m_toolBar->addSeparatorSpace();
	connect(addAction("Fullscreen", "fit"), &QAction::triggered, this, &Widget2DView::onFullScreen);
	connect(addAction("Zoom In", "zoom_in"), &QAction::triggered, this, &Widget2DView::onZoomIn);
	connect(addAction("Zoom Out", "zoom_out"), &QAction::triggered, this, &Widget2DView::onZoomOut);
	a = addAction("Rect Zoom", "rect_zoom");
	a->setCheckable(true);
	a->setChecked(false);
	connect(a, &QAction::toggled, this, &Widget2DView::setRectZoomEnabled);
	m_toolBar->addSeparatorSpace();
	// Not connected here, as there is no scene yet; setConstructionViewSetup() connects it to each
	// new scene.
	a = addAction("Toggle Grid", "grid");
	a->setCheckable(true);
	a->setChecked(true);
	connect(addAction("Area Styles", QString()), &QAction::triggered, this, &Widget2DView::editAreaStyles);
	m_toolBar->addSeparatorSpace();

	m_toolBar->addWidget(new QLabel(tr("Font"), m_toolBar), 40);
	m_fontSizeBox = new Wendle::ComboBoxFontSize(m_toolBar);
	m_toolBar->addWidget(m_fontSizeBox, 80);
	m_toolBar->addSeparatorSpace();
	connect(m_fontSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
		if (m_scene != nullptr)
			m_scene->setFontSize((int)m_fontSizeBox->currentFontSize());
	});
	m_toolBar->addWidget(new QLabel(tr("Unit"), m_toolBar), 35);
	m_unitBox = new QComboBox(m_toolBar);
	m_unitBox->addItems({"m", "cm", "mm"});
	m_toolBar->addWidget(m_unitBox, 70);
	m_toolBar->addSeparatorSpace();
	// activated() is emitted for choices of the user only, so setDisplaySettings() can change the
	// index without a signal blocker.
	connect(m_unitBox, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { setUnit(m_unitBox->itemText(i)); });
	m_toolBar->addWidget(new QLabel(tr("Line"), m_toolBar), 35);
	m_lineSpin = new QSpinBox(m_toolBar);
	m_lineSpin->setRange(1, 7);
	m_lineSpin->setValue(1);
	m_toolBar->addWidget(m_lineSpin, 55);
	m_toolBar->addSeparatorSpace();
	connect(m_lineSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &Widget2DView::setLineWidth);
	m_toolBar->addWidget(new QLabel(tr("Distance"), m_toolBar), 60);
	m_distanceSpin = new QSpinBox(m_toolBar);
	m_distanceSpin->setRange(10, 100);
	m_distanceSpin->setValue(10);
	m_toolBar->addWidget(m_distanceSpin, 65);
	connect(m_distanceSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &Widget2DView::setSpace);
}


void Widget2DView::showStatus(const QString & message) {
	m_statusLine->setText(message);
}


// Replaces the scene and its data collection. Display settings, chains and area styles given
// earlier are not handed to the new scene here, so a caller has to set them after this call.
void Widget2DView::setConstructionViewSetup(const ConstructionViewSetup2D & setup) {
	m_setup = setup;
	std::unique_ptr<DataCollection2D> dc(new DataCollection2D(setup, true));
	GraphicsScene2D * old = m_scene;
	m_scene = new GraphicsScene2D(m_view, dc.get(), true, this);
	// The view switches to the new scene before the old one is deleted, and the old data
	// collection goes last, when m_dataCollection is overwritten.
	m_view->setScene(m_scene);
	delete old;	// before the data collection it was built on
	m_dataCollection = std::move(dc);
	m_sidePanel->setGeometry(m_dataCollection->gridGeometry());
	m_view->fitToMaximalSize();
	// The scene is sender or receiver of all these connections. Qt removes them when that scene is
	// deleted, so repeated calls do not pile up connections from the panel, the grid action or the
	// scroll bars.
	connect(m_scene, &QGraphicsScene::selectionChanged, this, &Widget2DView::onSceneSelectionChanged);
	connect(m_scene, &GraphicsScene2D::statusMessageChanged, this, &Widget2DView::showStatus);
	connect(m_sidePanel, &SidePanel::fontSizeChanged, m_scene, &GraphicsScene2D::setFontSize);
	connect(m_sidePanel, &SidePanel::unitChanged, m_scene, &GraphicsScene2D::setUnit);
	connect(m_sidePanel, &SidePanel::measurementChainWidthChanged, m_scene, &GraphicsScene2D::setLineWidth);
	connect(action("Toggle Grid"), &QAction::toggled, m_scene, &GraphicsScene2D::setGridVisible);
	// The connections below name the scene as context object, so the lambda is no longer called
	// once that scene is gone.
	auto updateScene = [this]() { m_scene->update(); };
	connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_scene, updateScene);
	connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, m_scene, updateScene);
}


void Widget2DView::setDisplaySettings(const ConstructionViewSettings & settings, const MeasurementChainProperties & p) {
	if (m_scene == nullptr)
		return;
	m_scene->setDisplaySettings(settings.displaySettings());
	m_scene->setFontSize(p.m_labelFontSize);
	m_scene->setLineWidth(p.m_lineWidth);
	m_scene->setUnit(p.m_labelUnit);
	m_scene->setSpace(p.m_chainSpacing);
	// Not blocked: if the state changes, toggled() passes the same value to the scene again, which
	// does no harm.
	action("Toggle Grid")->setChecked(settings.m_gridVisible);
	// The boxes below only display what the scene has already received. Unblocked, they would send
	// their value back, possibly clamped: a line width of 9 goes to the scene as 9, while the box
	// with its range of 1 to 7 shows 7 and would send that.
	const QSignalBlocker b1(m_fontSizeBox), b2(m_lineSpin), b3(m_distanceSpin);
	m_fontSizeBox->setFontSize(p.m_labelFontSize);
	m_lineSpin->setValue(p.m_lineWidth);
	m_distanceSpin->setValue(p.m_chainSpacing);
	int idx = m_unitBox->findText(p.m_labelUnit, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// A unit that the box does not offer leaves its selection unchanged, although the scene has
	// received it.
	if (idx >= 0)
		m_unitBox->setCurrentIndex(idx);
}


SketchDisplaySettings Widget2DView::displaySettings() const {
	SketchDisplaySettings s;
	// The visibilities are the defaults, not those set in the scene; Sketch2DDialog replaces them
	// with the state of its boxes.
	s.m_objectVisibilities = defaultObjectVisibilities();
	if (m_scene != nullptr) {
		s.m_backgroundColor = m_scene->backgroundColor();
		s.m_gridColor = m_scene->gridColor();
		s.m_gridVisible = m_scene->gridVisible();
	}
	return s;
}


MeasurementChainProperties Widget2DView::measurementChainProperties() const {
	return m_scene != nullptr ? m_scene->measurementChainProperties() : MeasurementChainProperties();
}


std::vector<MeasurementChainInfo> Widget2DView::measurementChains() const {
	return m_scene != nullptr ? m_scene->measurementChains() : std::vector<MeasurementChainInfo>();
}


void Widget2DView::setMeasurementChains(const std::vector<MeasurementChainInfo> & chains) {
	if (m_scene == nullptr)
		return;
	m_scene->setMeasurementChains(chains);
	// Setting the list and creating the graphics items are two steps; the items are built from the
	// chains just stored.
	m_scene->createMeasurementChainItems();
}


void Widget2DView::setAreaStyles(const AreaStyleMap & outputStyles, const AreaStyleMap & sourceStyles,
								 const AreaStyleMap & initialStyles)
{
	// Stored even without a scene, since editAreaStyles() starts from these maps.
	m_outputStyles = outputStyles;
	m_sourceStyles = sourceStyles;
	m_initialStyles = initialStyles;
	if (m_scene != nullptr)
		m_scene->setAreaStyles(outputStyles, sourceStyles, initialStyles);
}


void Widget2DView::setPanelsVisible(bool sidePanelVisible, bool toolBarVisible) {
	m_sidePanel->setVisible(sidePanelVisible);
	m_toolBar->setVisible(toolBarVisible);
}


// Exports the visible part of the sketch in the format given by the suffix, in upper or lower
// case. Returns false without a message if there is no scene, the name is blank, the suffix is
// another one or writing fails; exportImage() reports it to the user.
bool Widget2DView::exportToFile(const QString & fileName) {
	if (m_scene == nullptr || fileName.trimmed().isEmpty())
		return false;
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	if (suffix != "png" && suffix != "svg" && suffix != "pdf")
		return false;
	// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
	// export leaves an existing file as it was.
	QSaveFile file(fileName);
	if (suffix == "png") {
		// A PNG is a grab of the widget at its size on screen, so the label font needs no
		// enlargement and this branch ends before it.
		const QPixmap pm = m_view->grab();
		if (!file.open(QIODevice::WriteOnly) || !pm.save(&file, "PNG")) {
			file.cancelWriting();
			return false;
		}
		return file.commit();
	}
	const int fontSize = m_scene->measurementChainProperties().m_labelFontSize;
	// Changes the live scene for the time of painting: size 10 becomes 40. The lower limit of 1
	// keeps a size of 0 from reaching the scene.
	m_scene->setFontSize(std::max(1, VECTOR_FONT_FACTOR * fontSize));
	bool painted = false;
	if (file.open(QIODevice::WriteOnly)) {
		const QRect source = m_view->viewport()->rect();
		// At least one pixel each way, so that a collapsed view does not give an empty picture
		// size.
		const int w = std::max(1, source.width()), h = std::max(1, source.height());
		if (suffix == "svg") {
			QSvgGenerator gen;
			gen.setOutputDevice(&file);
			gen.setSize(QSize(w, h));
			gen.setViewBox(QRect(0, 0, w, h));
			gen.setTitle(tr("Sketch2D Export"));
			gen.setDescription(tr("Exported from Sketch2DDialog"));
			QPainter p;
			if (p.begin(&gen)) {
				p.setRenderHint(QPainter::Antialiasing);
				m_view->render(&p, QRectF(0, 0, w, h), source, Qt::KeepAspectRatio);
				// Success is taken from end(), not from begin(), so an error on finishing the
				// picture also counts as a failure.
				painted = p.end();
			}
		}
		else {
			QPdfWriter writer(&file);
			writer.setPageMargins(QMarginsF(PDF_MARGIN_MM, PDF_MARGIN_MM, PDF_MARGIN_MM, PDF_MARGIN_MM),
								  QPageLayout::Millimeter);
			QPainter p;
			if (p.begin(&writer)) {
				p.setRenderHint(QPainter::Antialiasing);
				// The page without its margins, in pixels of the writer: on A4, 210 mm wide, 190
				// mm remain. Only the size is used below, because the painter's origin already
				// lies at the corner inside the margins.
				const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
				m_view->render(&p, QRectF(QPointF(0, 0), QSizeF(page.size())), source, Qt::KeepAspectRatio);
				painted = p.end();
			}
		}
	}
	// Restored before the result is checked, so the view gets its font size back after a failure
	// too, including a file that could not be opened.
	m_scene->setFontSize(fontSize);
	if (!painted) {
		file.cancelWriting();
		return false;
	}
	return file.commit();
}


void Widget2DView::exportImage() {
	QString filter;
	QString name = QFileDialog::getSaveFileName(this, tr("Export Sketch"), QString(),
		tr("PNG Image (*.png);;SVG Vector Graphic (*.svg);;PDF Document (*.pdf)"), &filter, m_fileDialogOptions);
	if (name.isEmpty())
		return;
	// Only a name without a suffix is completed, from the chosen filter: "plan" with the SVG
	// filter becomes "plan.svg", and PNG is the fallback. A different suffix is kept, and
	// exportToFile() then refuses it.
	if (QFileInfo(name).suffix().isEmpty()) {
		if (filter.contains("*.svg"))
			name += ".svg";
		else if (filter.contains("*.pdf"))
			name += ".pdf";
		else
			name += ".png";
	}
	if (!exportToFile(name))
		QMessageBox::warning(this, tr("Export failed"), tr("The sketch could not be exported to '%1'.").arg(name),
							 QMessageBox::Ok);
}


void Widget2DView::copyToClipboard() {
	if (m_scene == nullptr)
		return;
	QApplication::clipboard()->setPixmap(m_view->grab(), QClipboard::Clipboard);
}


void Widget2DView::saveAsPng() {
	const QString name = QFileDialog::getSaveFileName(nullptr, "Save Image", QString(), "PNG (*.png)", nullptr,
													  m_fileDialogOptions);
	if (name.isEmpty())
		return;
	const QPixmap pm = m_view->grab();
	QSaveFile file(name);
	if (file.open(QIODevice::WriteOnly) && pm.save(&file, QFileInfo(name).suffix().toLatin1().constData()))
		file.commit();
}


// Writes the text as UTF-8; the Text flag converts line ends to those of the platform. A failure
// to open and a failure to commit end in the same warning, and the return value tells the caller
// whether to report success.
bool Widget2DView::writeStringToFile(QString content, QString filename) {
	QSaveFile file(filename);
	if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
		file.write(content.toUtf8());
		if (file.commit())
			return true;
	}
	QMessageBox::warning(nullptr, tr("Export measurement chains"), tr("File can't be saved!\n%1").arg(filename));
	return false;
}


// The chains are read from the scene, so without one an empty list is written. The success message
// takes the way through the side panel, whose statusMessageChanged signal ends in showStatus().
void Widget2DView::onExportMeasurementChains() {
	QString name = QFileDialog::getSaveFileName(nullptr, tr("Save File"), ".", tr("XML Files (*.xml)"), nullptr,
												m_fileDialogOptions);
	if (name.isEmpty())
		return;
	if (QFileInfo(name).suffix().isEmpty())
		name += ".xml";
	if (writeStringToFile(writeMeasurementChainFile(measurementChains()), name))
		m_sidePanel->showStatusMessage(tr("Measurement chains saved to '%1'.").arg(QDir::toNativeSeparators(name)));
}


void Widget2DView::onImportMeasurementChains() {
	const QString name = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), tr("XML Files (*.xml)"), nullptr,
													  m_fileDialogOptions);
	if (name.isEmpty())
		return;
	try {
		QString damage;
		std::vector<MeasurementChainInfo> chains = readMeasurementChainFile(name, &damage);
		// Chains that could be read are imported even if the file was damaged in part; the damage
		// is reported afterwards. If reading throws, the scene keeps its chains and only the error
		// is shown.
		if (m_scene != nullptr)
			m_scene->importMeasurementChains(chains);
		if (!damage.isEmpty())
			QMessageBox::warning(nullptr, tr("Import measurement chains"), damage);
	}
	catch (std::exception & ex) {
		QMessageBox::warning(nullptr, tr("Import measurement chains"), tr("File corrupt. Error:\n") + ex.what());
	}
}


// Edits the styles in a modal dialog that works on its own copies, so Cancel changes nothing here.
// After acceptance the three maps are stored and passed to the scene together.
void Widget2DView::editAreaStyles() {
	auto names = [this](VALLORN::Assignment::type_t t) {
		// The set removes duplicates and sorts: a condition assigned to three areas appears in the
		// dialog once, and its style applies to the name, not to a single area.
		std::set<QString> set;
		for (const VALLORN::Assignment & a : m_setup.assignments(t))
			set.insert(QString::fromStdString(a.m_reference));
		QStringList list;
		for (const QString & n : set)
			list << n;
		return list;
	};
	AssignmentStyleDialog dlg(this);
	dlg.setSourceStyles(names(VALLORN::Assignment::AT_FieldCondition), m_setup.m_fieldConditionColors, m_sourceStyles);
	dlg.setInitialStyles(names(VALLORN::Assignment::AT_InitialCondition), m_setup.m_initialConditionColors,
						 m_initialStyles);
	dlg.setOutputStyles(names(VALLORN::Assignment::AT_Output), m_setup.m_outputQuantityTexts, m_setup.m_outputUnitTexts,
						m_setup.m_outputColors, m_outputStyles);
	if (dlg.exec() != QDialog::Accepted)
		return;
	m_sourceStyles = dlg.sourceStyles();
	m_outputStyles = dlg.outputStyles();
	m_initialStyles = dlg.initialStyles();
	if (m_scene != nullptr)
		m_scene->setAreaStyles(m_outputStyles, m_sourceStyles, m_initialStyles);
}


void Widget2DView::onSceneSelectionChanged() {
	if (m_scene != nullptr)
		m_sidePanel->setSelectedItems(m_scene->selectedItems());
}


void Widget2DView::onNewMeasurementChainHorizontal() {
	if (m_scene != nullptr)
		m_scene->createMeasurementChain(CO_Horizontal);
}


void Widget2DView::onNewMeasurementChainVertical() {
	if (m_scene != nullptr)
		m_scene->createMeasurementChain(CO_Vertical);
}


void Widget2DView::onFullScreen() { m_view->fitToMaximalSize(); }
void Widget2DView::onZoomIn() { m_view->zoomIn(); }
void Widget2DView::onZoomOut() { m_view->zoomOut(); }
// The state is held by the view; the checkable "Rect Zoom" action calls this on each toggle.
void Widget2DView::setRectZoomEnabled(bool enabled) { m_view->setRectZoomEnabled(enabled); }
bool Widget2DView::rectZoomEnabled() const { return m_view->rectZoomEnabled(); }


void Widget2DView::onToggleGrid(bool visible) {
	if (m_scene != nullptr)
		m_scene->setGridVisible(visible);
}


void Widget2DView::setFontSize(int size) {
	if (m_scene != nullptr)
		m_scene->setFontSize(size);
}


void Widget2DView::setUnit(QString unit) {
	if (m_scene != nullptr)
		m_scene->setUnit(unit);
}


void Widget2DView::setLineWidth(int width) {
	if (m_scene != nullptr)
		m_scene->setLineWidth(width);
}


void Widget2DView::setSpace(int space) {
	if (m_scene != nullptr)
		m_scene->setSpace(space);
}


// Also the receiver of the visibility boxes in Sketch2DDialog. The value goes to the scene and is
// not kept here, so it has to be sent again after a new set-up.
void Widget2DView::setVisibilities(ObjectVisibilities ov) {
	if (m_scene != nullptr)
		m_scene->setObjectVisibilities(ov);
}

} // namespace V2D

/*
 * Edits the colour map that a chart model holds for its series 0. Each action takes a copy of the
 * map from the model or a preset, or builds a new one, changes it and hands it back through
 * writeColorMap(); the model's signals then run setProperties(), which refills the table and the
 * interval count. Signals of the child widgets are blocked during that refill, otherwise it would
 * write to the model again. The preset slots are filled once, in the constructor, from the
 * built-in colours and the colour-map files found.
 */
#include "Plv_ColorMapEditWidget.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "Plv_AbstractColorGridSeriesModel.h"
#include "Plv_AbstractVectorFieldSeriesModel.h"
#include "Plv_ColorMapFile.h"
#include "Plv_StopPointDelegate.h"

namespace PLV {

namespace {

// Translation context for the free functions here, which have no tr() of their own. It equals the
// class name, so both use the same set of translations.
const char * const CONTEXT = "PLV::ColorMapEditWidget";
// Prefix that tells the key of a built-in map, such as "built-in:3", from a file path.
const char * const BUILT_IN = "built-in:";
const char * const FILE_FILTER = QT_TRANSLATE_NOOP("PLV::ColorMapEditWidget", "Color map files (*.k2colormap);;All files (*.*)");

/*! First and last colours of the built-in maps 1 to 5. */
const char * const BUILT_IN_COLORS[5][2] = {
	{"#4c00e5", "#ff1900"}, {"#cfedff", "#000030"}, {"#00007e", "#ff0004"}, {"#ffffff", "#000000"}, {"#63d6ff", "#00007e"}};

QString trForm(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

QLabel * boldLabel(const char * name, const char * text, QWidget * parent) {
	auto * label = new QLabel(trForm(text), parent);
	label->setObjectName(name);
	QFont f = label->font();
	f.setBold(true);
	label->setFont(f);
	return label;
}

// The object name is functional: connectSlotsByName() uses it to join "buttonLoadMap" to
// on_buttonLoadMap_clicked(). Renaming one without the other breaks the connection.
QPushButton * button(const char * name, const char * text, QWidget * parent) {
	auto * b = new QPushButton(trForm(text), parent);
	b->setObjectName(name);
	return b;
}

/*! A 32 x 32 icon whose line j has the colour of stop min(j, n - 1): the top line is the first stop. */
QPixmap presetIcon(const ColorMap & map) {
	QPixmap pixmap(32, 32);
	pixmap.fill(Qt::transparent);
	QPainter p(&pixmap);
	// An empty map gives n = 1 and i = 0; the size check below then skips setPen() and the lines
	// keep the painter's default pen.
	const int n = std::max(1, static_cast<int>(map.m_linearColorStops.size()));
	for (int j = 0; j < 32; ++j) {
		const int i = std::min(j, n - 1);
		if (i < map.m_linearColorStops.size())
			p.setPen(map.m_linearColorStops[i].m_color);
		p.drawLine(0, j, 31, j);
	}
	return pixmap;
}

} // namespace


// The order matters. setupForm() creates the buttons that findChild() looks up by name, the slot
// list must exist before the files are assigned to it, and the icons need the finished keys.
// connectSlotsByName() comes last because it needs the named children; the preset buttons share
// one slot and are connected by hand.
ColorMapEditWidget::ColorMapEditWidget(QWidget * parent, const QString & presetsDirectory) :
	QFrame(parent), m_presetsDirectory(presetsDirectory)
{
	setupForm();
	m_table->setItemDelegate(new StopPointDelegate(m_table));
	for (int i = 0; i < NUM_PRESETS; ++i) {
		auto * b = findChild<QToolButton *>(QString("toolButtonPreset%1").arg(i + 1));
		// Slots 1 to 5 get the built-in keys; the other nine start empty and are open to
		// colour-map files.
		m_presets.append(qMakePair(b, i < 5 ? QString("%1%2").arg(BUILT_IN).arg(i + 1) : QString()));
	}
	readColorMapsFromResource();
	for (int i = 0; i < NUM_PRESETS; ++i) {
		connect(m_presets[i].first, &QToolButton::clicked, this, &ColorMapEditWidget::onToolButtonPresetClicked);
		// 32 steps make 33 stops, enough for each of the 32 icon lines to show a stop of its own.
		if (!m_presets[i].second.isEmpty())
			m_presets[i].first->setIcon(QIcon(presetIcon(colorMapFromPreset(i, 32))));
	}
	QMetaObject::connectSlotsByName(this);
}


ColorMapEditWidget::~ColorMapEditWidget() = default;


void ColorMapEditWidget::setupForm() {
	setObjectName("PLV__ColorMapEditWidget");
	setWindowTitle(trForm("Form"));
	resize(438, 393);
	setFrameShape(QFrame::StyledPanel);
	setFrameShadow(QFrame::Plain);
	auto * vLayout = new QVBoxLayout(this);
	vLayout->addWidget(boldLabel("label_6", "Value Range", this));
	vLayout->addWidget(button("buttonCalculate", "Calculate Global Min/Max", this));
	auto * grid = new QGridLayout;
	grid->setColumnStretch(1, 1);
	grid->addWidget(boldLabel("label_5", "Edit Color Map", this), 0, 0);
	auto * countRow = new QHBoxLayout;
	auto * label = new QLabel(trForm("Intervals in color map:"), this);
	label->setObjectName("label");
	countRow->addWidget(label);
	m_count = new QSpinBox(this);
	m_count->setObjectName("spinBoxCount");
	// Counts intervals, not stops: a value of 10 stands for 11 stops and 11 table rows.
	m_count->setRange(2, 512);
	m_count->setValue(10);
	m_count->setAlignment(Qt::AlignRight);
	m_count->setMaximumWidth(70);
	countRow->addWidget(m_count);
	grid->addLayout(countRow, 1, 0);
	grid->addWidget(button("pushButtonGenerateHSVMap", "Generate color map", this), 2, 0);
	auto * hint = new QLabel(trForm("The new color map will be generated using HSV between first and last color."), this);
	hint->setObjectName("label_2");
	QFont italic = hint->font();
	italic.setItalic(true);
	hint->setFont(italic);
	hint->setWordWrap(true);
	hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	QPalette pal = hint->palette();
	pal.setColor(QPalette::Active, QPalette::WindowText, QColor(119, 118, 123));
	pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
	pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
	hint->setPalette(pal);
	grid->addWidget(hint, 3, 0);
	grid->addWidget(button("pushButtonInvertColorMap", "Invert colormap", this), 5, 0);
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);

	auto * presetGrid = new QGridLayout;
	presetGrid->addWidget(boldLabel("label_4", "Presets", this), 0, 0, 1, 2);
	auto * buttons = new QGridLayout;
	const char * const icons[3] = {":/ColorMapPresets/red_yellow_blue.png", ":/ColorMapPresets/red_purple_blue.png",
								   ":/ColorMapPresets/black_gray_white.png"};
	for (int i = 0; i < NUM_PRESETS; ++i) {
		auto * b = new QToolButton(this);
		b->setObjectName(QString("toolButtonPreset%1").arg(i + 1));
		b->setIconSize(QSize(32, 32));
		if (i < 3)
			b->setIcon(QIcon(icons[i]));
		// Lays the fourteen buttons out in two rows of seven; i = 7 is the first of the second
		// row.
		buttons->addWidget(b, i / 7, i % 7);
	}
	presetGrid->addLayout(buttons, 1, 0, 1, 2);
	QPushButton * load = button("buttonLoadMap", "Load Color Map...", this);
	load->setMaximumHeight(21);
	presetGrid->addWidget(load, 2, 0);
	QPushButton * save = button("buttonSaveMap", "Save Color Map...", this);
	save->setMaximumHeight(21);
	presetGrid->addWidget(save, 2, 1);
	grid->addLayout(presetGrid, 7, 0);

	m_table = new QTableWidget(this);
	m_table->setObjectName("stopPointTable");
	m_table->setColumnCount(2);
	m_table->horizontalHeader()->hide();
	m_table->verticalHeader()->hide();
	m_table->horizontalHeader()->setStretchLastSection(true);
	m_table->verticalHeader()->setDefaultSectionSize(18);
	m_table->verticalHeader()->setMinimumSectionSize(18);
	m_table->setMinimumWidth(30);
	m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
	m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_table->setSelectionMode(QAbstractItemView::SingleSelection);
	m_table->setColumnWidth(0, m_table->verticalHeader()->defaultSectionSize());
	grid->addWidget(m_table, 1, 1, 7, 1);
	vLayout->addLayout(grid);
}


// Collects files from the Qt resources and then from the presets directory, each group sorted by
// path, so slots are assigned in a repeatable order with resource maps first. Only the resource
// search descends into subfolders.
void ColorMapEditWidget::readColorMapsFromResource() {
	QStringList resourceFiles;
	QDirIterator it(":/colormaps/", QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		if (path.contains(".k2colormap"))
			resourceFiles << path;
	}
	QStringList directoryFiles;
	if (!m_presetsDirectory.isEmpty()) {
		const QDir dir(m_presetsDirectory);
		for (const QString & name : dir.entryList(QDir::Files))
			if (name.contains(".k2colormap"))
				directoryFiles << dir.absoluteFilePath(name);
	}
	if (resourceFiles.isEmpty() && directoryFiles.isEmpty())
		return;
	resourceFiles.sort(Qt::CaseSensitive);
	directoryFiles.sort(Qt::CaseSensitive);
	resourceFiles << directoryFiles;
	m_fileColorMaps.clear();
	// Skips the slots that already have a key, so with five built-in maps the first file goes to
	// index 5.
	int freeSlot = 0;
	while (freeSlot < NUM_PRESETS && !m_presets[freeSlot].second.isEmpty())
		++freeSlot;
	for (const QString & path : resourceFiles) {
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly))
			continue;
		const ColorMap map = colorMapFromText(file.readAll());
		// A map without linear stops takes no slot, for example one saved after setAlphaMap().
		if (map.m_linearColorStops.isEmpty())
			continue;
		// Maps are kept even when the slots have run out; only the slot assignment below stops.
		m_fileColorMaps[path] = map;
		if (freeSlot < NUM_PRESETS) {
			m_presets[freeSlot].second = path;
			++freeSlot;
		}
	}
}


// A slot outside the list yields an empty key through value(), which matches no file and so ends
// in the default map.
ColorMap ColorMapEditWidget::colorMapFromPreset(int slot, int steps) const {
	const QString key = m_presets.value(slot).second;
	if (key.startsWith(BUILT_IN)) {
		// The prefix has 9 characters, so "built-in:3" leaves "3", the 1-based row of the colour
		// table.
		const int n = key.mid(static_cast<int>(qstrlen(BUILT_IN))).toInt();
		ColorMap map;
		if (n >= 1 && n <= 5)
			map.setLinearMap(QColor(BUILT_IN_COLORS[n - 1][0]), QColor(BUILT_IN_COLORS[n - 1][1]), static_cast<unsigned int>(steps));
		return map;
	}
	const auto found = m_fileColorMaps.find(key);
	if (found == m_fileColorMaps.end())
		return ColorMap();
	// Without original stops there is nothing to resample: the map keeps the stops from its file
	// and steps has no effect.
	if (found->second.m_originalColorStops.isEmpty())
		return found->second;
	return resampledColorMap(found->second, static_cast<unsigned int>(steps));
}


void ColorMapEditWidget::setModel(AbstractChartModel * model) {
	// Without this the previous model would go on triggering refills of the editor.
	if (m_model != nullptr)
		disconnect(m_model, nullptr, this, nullptr);
	m_model = nullptr;
	if (model == nullptr)
		return;
	m_chartType = model->chartType();
	if (m_chartType == ChartSeriesInfos::ColorGridSeries) {
		// The two kinds of model number their data roles differently. The numbers must agree with
		// those of the model classes, and with the ranges that onSeriesViewChanged() skips.
		m_colorMapRole = 7;
		m_autoRangeRole = 8;
		m_valueRangeRole = 13;
	}
	else if (m_chartType == ChartSeriesInfos::VectorFieldSeries) {
		m_colorMapRole = 5;
		m_autoRangeRole = 6;
		m_valueRangeRole = 11;
	}
	else {
		return;	// no colour map to edit: the editor stays unbound
	}
	m_model = model;
	connect(m_model, &AbstractChartModel::modelReset, this, &ColorMapEditWidget::setProperties);
	connect(m_model, &AbstractChartModel::modelChanged, this, &ColorMapEditWidget::setProperties);
	connect(m_model, &AbstractChartModel::seriesViewChanged, this, &ColorMapEditWidget::onSeriesViewChanged);
	setProperties();
}


ColorMap ColorMapEditWidget::modelColorMap() const {
	const QVariant v = m_model->seriesData(0, m_colorMapRole);
	return v.canConvert<ColorMap>() ? v.value<ColorMap>() : ColorMap();
}


// Leaves the table alone; the refill comes from the model's signal through setProperties().
void ColorMapEditWidget::writeColorMap(const ColorMap & map) {
	m_model->setSeriesData(QVariant::fromValue(map), 0, m_colorMapRole);
}


// The colour of a row is the background of its first cell. A missing cell gives an invalid colour.
QColor ColorMapEditWidget::rowColor(int row) const {
	const QTableWidgetItem * item = m_table->item(row, 0);
	return item == nullptr ? QColor() : item->background().color();
}


// Copies the model's state into the form. Filling cells and setting the count would otherwise emit
// cellChanged and valueChanged, whose slots write to the model in the middle of the refill.
void ColorMapEditWidget::setProperties() {
	if (m_model == nullptr)
		return;
	const bool blocked = blockSignals(true);
	m_table->blockSignals(true);
	m_count->blockSignals(true);
	m_table->clearContents();
	const ColorMap map = modelColorMap();
	// Used when the model supplies no range, so the table then shows the bare positions 0 to 1.
	double minimum = 0;
	double maximum = 1;
	const QVariant range = m_model->seriesData(0, m_valueRangeRole);
	if (range.canConvert<QPair<double, double>>()) {
		const QPair<double, double> r = range.value<QPair<double, double>>();
		minimum = r.first;
		maximum = r.second;
	}
	const int n = map.m_linearColorStops.size();
	m_count->setValue(n - 1);
	m_table->setRowCount(n);
	for (int row = 0; row < n; ++row) {
		// Rows run from the highest position down: with 11 stops, row 0 shows stop 10 and row 10
		// shows stop 0. Every slot that reads the table has to turn the index round in the same
		// way.
		const ColorMap::ColorStop & stop = map.m_linearColorStops[n - 1 - row];
		auto * colorItem = new QTableWidgetItem;
		colorItem->setBackground(stop.m_color);
		m_table->setItem(row, 0, colorItem);
		// Maps the position to the value range: 0.25 in a range of 10 to 30 shows 15.
		const double value = minimum + stop.m_pos * (maximum - minimum);
		auto * valueItem = new QTableWidgetItem(QString("%L1").arg(value));
		// The text is localised and rounded, so the full number is kept beside it.
		valueItem->setData(Qt::UserRole, value);
		valueItem->setFlags(Qt::NoItemFlags);
		valueItem->setForeground(palette().brush(QPalette::Active, QPalette::Text));	// readable, not greyed
		m_table->setItem(row, 1, valueItem);
		m_table->resizeColumnsToContents();
	}
	m_count->blockSignals(false);
	m_table->blockSignals(false);
	blockSignals(blocked);
}


// Skips the refill for roles that the editor does not show. The roles bound in setModel() lie
// outside the skipped ranges, and a negative role always refills.
void ColorMapEditWidget::onSeriesViewChanged(int, int, int dataRole) {
	if (m_chartType == ChartSeriesInfos::ColorGridSeries && dataRole >= 0 && dataRole <= 6)
		return;
	if (m_chartType == ChartSeriesInfos::VectorFieldSeries
		&& ((dataRole >= 0 && dataRole <= 4) || (dataRole >= 13 && dataRole <= 17)))
		return;
	setProperties();
}


void ColorMapEditWidget::on_buttonCalculate_clicked() {
	if (m_model == nullptr)
		return;
	// The casts rely on setModel(), which binds no other kind than these two and sets m_chartType
	// together with m_model.
	if (m_chartType == ChartSeriesInfos::ColorGridSeries)
		static_cast<AbstractColorGridSeriesModel *>(m_model)->calculateValueRange();
	else
		static_cast<AbstractVectorFieldSeriesModel *>(m_model)->calculateValueRange();
	m_model->setSeriesData(false, 0, m_autoRangeRole);
}


void ColorMapEditWidget::on_buttonLoadMap_clicked() {
	if (m_model == nullptr)
		return;
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Select Color Map File"), m_lastDirectory,
														  trForm(FILE_FILTER), nullptr, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	m_lastDirectory = QFileInfo(fileName).absoluteDir().absolutePath();
	ColorMap map;
	try {
		// The file is read into a local map, so a failed read leaves the model's map as it was.
		if (!readColorMapFile(fileName, map, "[\"ColorMapEditWidget::on_buttonLoadMap_clicked\"]"))
			return;
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QString logFile;
		if (KOR::MessageHandler * h = KOR::MessageHandlerStore::instance().messageHandler())
			logFile = QString::fromStdString(h->logfileName());
		QString text = tr("Error reading color map from file. See logfile '%1' for details.").arg(logFile);
		if (logFile.isEmpty())
			text = tr("Error reading color map from file '%1'.").arg(fileName);
		QMessageBox::critical(this, tr("File error"), text);
		return;
	}
	// Taken before the write, because the refill sets the spin box to the count of the loaded map.
	// The loaded map is then brought to the user's count: with 10 set, a file of 256 original
	// stops ends up with 11 linear ones.
	const int count = m_count->value();
	writeColorMap(map);
	on_spinBoxCount_valueChanged(count);
}


void ColorMapEditWidget::on_buttonSaveMap_clicked() {
	if (m_model == nullptr)
		return;
	QString fileName = QFileDialog::getSaveFileName(this, tr("Select Color Map File"), m_lastDirectory,
													trForm(FILE_FILTER), nullptr, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	m_lastDirectory = QFileInfo(fileName).absoluteDir().absolutePath();
	// suffix() is the part after the last dot, so "map.txt" becomes "map.txt.k2colormap".
	if (QFileInfo(fileName).suffix() != "k2colormap")
		fileName += ".k2colormap";
	if (!writeColorMapFile(fileName, modelColorMap()))
		QMessageBox::critical(this, tr("File error"), tr("Cannot write the color map to file '%1'.").arg(fileName));
}


// With two or more original stops the map is resampled from them, so going from 100 intervals to 5
// and back restores the detail. Otherwise a new HSV map is built from the bottom row (position 0)
// to the top row (position 1), and inner colours are replaced.
void ColorMapEditWidget::on_spinBoxCount_valueChanged(int count) {
	if (m_model == nullptr || count < 2)
		return;
	const ColorMap map = modelColorMap();
	ColorMap result = map;
	if (map.m_originalColorStops.size() >= 2)
		result.interpolateColorMap(static_cast<unsigned int>(count));
	else if (m_table->rowCount() > 0)
		result.setLinearMap(rowColor(m_table->rowCount() - 1), rowColor(0), static_cast<unsigned int>(count));
	else
		return;
	writeColorMap(result);
}


void ColorMapEditWidget::on_stopPointTable_cellChanged(int row, int) {
	if (m_model == nullptr)
		return;
	ColorMap map = modelColorMap();
	// Undoes the reversed row order: with 11 stops, row 2 is stop 8. The check below covers a
	// table and a map of different lengths.
	const int index = map.m_linearColorStops.size() - 1 - row;
	if (index < 0 || index >= map.m_linearColorStops.size())
		return;
	map.m_linearColorStops[index].m_color = rowColor(row);
	writeColorMap(map);
}


void ColorMapEditWidget::on_pushButtonInvertColorMap_clicked() {
	if (m_model == nullptr)
		return;
	ColorMap map = modelColorMap();
	// Reversing the list and mirroring each position keeps the positions ascending: 0, 0.3, 1
	// becomes 0, 0.7, 1. The original stops are inverted too, so that later resampling keeps the
	// new direction.
	for (QList<ColorMap::ColorStop> * stops : {&map.m_linearColorStops, &map.m_originalColorStops}) {
		std::reverse(stops->begin(), stops->end());
		for (ColorMap::ColorStop & s : *stops)
			s.m_pos = 1 - s.m_pos;
	}
	writeColorMap(map);
}


void ColorMapEditWidget::onToolButtonPresetClicked() {
	int slot = -1;
	for (int i = 0; i < m_presets.size(); ++i)
		if (m_presets[i].first == sender())
			slot = i;
	if (slot < 0)
		return;
	// Tested before the model, so the hint about the empty slot appears even when the editor is
	// unbound.
	if (m_presets[slot].second.isEmpty()) {
		QMessageBox::critical(this, QString(), tr("This preset is currently unused. You may save a color map in "
												  "directory %1 to fill this slot.").arg(m_presetsDirectory));
		return;
	}
	if (m_model == nullptr)
		return;
	writeColorMap(colorMapFromPreset(slot, m_count->value()));
}


// Starts from a fresh map, so the original stops are gone afterwards and later count changes also
// interpolate in HSV between the end colours.
void ColorMapEditWidget::on_pushButtonGenerateHSVMap_clicked() {
	if (m_model == nullptr || m_table->rowCount() == 0)
		return;
	ColorMap map;
	map.setLinearMap(rowColor(m_table->rowCount() - 1), rowColor(0), static_cast<unsigned int>(m_count->value()));
	writeColorMap(map);
}

} // namespace PLV

/*
 * Lets the user edit the options of the moisture accumulation and mould checks beside the 1D
 * assessment report. The page hands the report's settings, results and project analysis to two
 * option widgets through their setup(), once on construction and again whenever its own
 * settingsChanged signal arrives. In the other direction, a widget's slot writes the user's choice
 * straight into the shared settings or layer records and emits the widget's settingsChanged, which
 * the page passes on as reportSettingsChanged. The widgets hold plain pointers that are null until
 * the first setup(), so their slots test them before storing anything.
 */
#include "VlrReportAssessmentPage.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

VlrReportPreviewMoistAccumulationSettingsWidget::VlrReportPreviewMoistAccumulationSettingsWidget(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrReportPreviewMoistAccumulationSettingsWidget");
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	grid->setContentsMargins(0, 0, 0, 0);
	QLabel * title = new QLabel(tr("Moisture content to be used for assessment"), this);
	title->setObjectName("label");
	title->setWordWrap(true);	// the preview's option column is narrow
	grid->addWidget(title, 0, 0, 1, 3);
	QLabel * label = new QLabel(tr("Stability check percentage"), this);
	label->setObjectName("label_2");
	label->setWordWrap(true);
	grid->addWidget(label, 1, 0);
	m_percentage = new QDoubleSpinBox(this);
	m_percentage->setObjectName("doubleSpinBoxStabilityPercentage");
	m_percentage->setDecimals(2);
	// The lower limit keeps the percentage above zero, and setValue() would clamp anything outside
	// this range.
	m_percentage->setRange(0.01, 5);
	m_percentage->setSingleStep(0.1);
	m_percentage->setValue(1);
	grid->addWidget(m_percentage, 1, 1);
	m_totalConstruction = new QRadioButton(tr("Total construction"), this);
	m_totalConstruction->setObjectName("radioButtonTotalConstruction");
	// Both radio buttons have the same parent and are therefore exclusive: checking one unchecks
	// the other, which setup() relies on.
	m_totalConstruction->setChecked(true);
	grid->addWidget(m_totalConstruction, 2, 0);
	m_layerSelection = new QRadioButton(tr("Layer selection"), this);
	m_layerSelection->setObjectName("radioButtonLayerSelection");
	grid->addWidget(m_layerSelection, 2, 1);
	grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
	m_layers = new QListWidget(this);
	m_layers->setObjectName("listWidgetLayerSelection");
	grid->addWidget(m_layers, 3, 0, 1, 3);
	m_showLayers = new QCheckBox(tr("Show content of all layers"), this);
	m_showLayers->setObjectName("checkBoxShowLayers");
	grid->addWidget(m_showLayers, 4, 0, 1, 2);
	// Connects the on_<object name>_<signal> slots. It has to come after the children are created
	// and named; a changed object name would cut off its slot without a compile error. The start
	// values above are set before any connection exists.
	QMetaObject::connectSlotsByName(this);
}


void VlrReportPreviewMoistAccumulationSettingsWidget::setup(VlrReportSettings * settings, VlrReportOutputHelper * outputHelper,
															const VlrReportProjectHelper * projectHelper)
{
	// The pointers are stored before the early exit below, so the slots work with the current
	// objects even if the widget gets disabled.
	m_settings = settings;
	m_outputHelper = outputHelper;
	m_projectHelper = projectHelper;
	// showing the settings stores and signals nothing
	const QSignalBlocker b1(m_percentage), b2(m_showLayers), b3(m_layers);
	m_layers->clear();
	if (!outputHelper->m_hasMoistureBalance || !outputHelper->m_resultsAvailable || outputHelper->m_outputData.empty()) {
		setEnabled(false);
		return;
	}
	setEnabled(true);
	// The radio buttons need no signal blocker: their slots listen to clicked(), which
	// setChecked() does not emit.
	m_totalConstruction->setChecked(true);
	m_showLayers->setChecked(false);
	m_layers->setEnabled(false);
	if (settings->m_moistAccumulationFromTotal)
		m_totalConstruction->setChecked(true);
	else
		m_layerSelection->setChecked(true);
	m_showLayers->setChecked(settings->m_singleMoistAccumulationOutput);
	m_percentage->setValue(settings->m_moistureAccumulationCheckPercentage);
	m_layerSelection->setEnabled(true);
	m_showLayers->setEnabled(true);
	// Without accumulation data of single layers, only the whole construction can be assessed.
	// This overrides just what is shown; the stored settings keep their values and are shown again
	// once results with layer data arrive.
	if (!outputHelper->m_hasSingleMoistureAccumulation) {
		m_totalConstruction->setChecked(true);
		m_layerSelection->setEnabled(false);
		m_showLayers->setChecked(false);
		m_showLayers->setEnabled(false);
		m_layers->setEnabled(false);
	}
	const std::size_t ranges = projectHelper->m_materialRanges1D.size();
	for (const VlrReportOutputData & r : outputHelper->m_outputData) {
		// The index is used for m_materialRanges1D below, so records whose index names no material
		// range get no list entry.
		if (r.m_layerIndex < 0 || std::size_t(r.m_layerIndex) >= ranges)
			continue;
		// Constructing the item with the list as parent appends it and hands over its ownership.
		QListWidgetItem * item = new QListWidgetItem(
			QString("%1 - %2").arg(r.m_layerIndex).arg(QString::fromStdString(projectHelper->m_materialRanges1D[std::size_t(r.m_layerIndex)].name)),
			m_layers);
		item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
		item->setCheckState(r.m_selected ? Qt::Checked : Qt::Unchecked);
		// Skipped records make the row differ from the layer index, so the item carries the index
		// itself for the way back to its record. The list's signals are still blocked here;
		// otherwise the itemChanged slot would run on an item without an index, which reads as
		// layer 0.
		item->setData(Qt::UserRole, r.m_layerIndex);
	}
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_radioButtonTotalConstruction_clicked() {
	// A click on the button that is already checked also emits clicked(); the comparison avoids
	// asking for a new layout then.
	if (m_settings != nullptr && !m_settings->m_moistAccumulationFromTotal) {
		m_settings->m_moistAccumulationFromTotal = true;
		emit settingsChanged();
	}
	m_layers->setEnabled(false);
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_radioButtonLayerSelection_clicked() {
	if (m_settings != nullptr && m_settings->m_moistAccumulationFromTotal) {
		m_settings->m_moistAccumulationFromTotal = false;
		emit settingsChanged();
	}
	// Stands after the signal on purpose: setup() disables the list, so enabling it here holds
	// even if the signal has led to another setup().
	m_layers->setEnabled(true);
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_checkBoxShowLayers_clicked(bool checked) {
	if (m_settings != nullptr && checked != m_settings->m_singleMoistAccumulationOutput) {
		m_settings->m_singleMoistAccumulationOutput = checked;
		emit settingsChanged();
	}
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_doubleSpinBoxStabilityPercentage_valueChanged(double value) {
	// Before the first setup() there are no settings to store the value in.
	if (m_settings == nullptr)
		return;
	// changes below a hundredth of a per cent are none
	if (int(m_settings->m_moistureAccumulationCheckPercentage * 100) != int(value * 100)) {
		m_settings->m_moistureAccumulationCheckPercentage = value;
		emit settingsChanged();
	}
}


// Compares the check states of the whole list with the records instead of looking at the changed
// item alone. The signal can also come from changes other than the check state; then no record
// differs and no new layout is requested.
void VlrReportPreviewMoistAccumulationSettingsWidget::on_listWidgetLayerSelection_itemChanged(QListWidgetItem * item) {
	(void)item;
	if (m_outputHelper == nullptr || m_layers->count() == 0)
		return;
	bool changed = false;
	for (int i = 0; i < m_layers->count(); ++i) {
		const QListWidgetItem * it = m_layers->item(i);
		const int layer = it->data(Qt::UserRole).toInt();
		for (VlrReportOutputData & r : m_outputHelper->m_outputData)
			if (r.m_layerIndex == layer) {
				const bool selected = it->checkState() == Qt::Checked;
				if (r.m_selected != selected) {
					r.m_selected = selected;
					changed = true;
				}
				// The first record with this layer index takes the state; later ones with the same
				// index would stay as they are.
				break;
			}
	}
	if (changed)
		emit settingsChanged();
}


namespace {

// Fills a combo box whose item data count from 1, while initial is an index counting from 0. With
// four items and initial 3, the fourth is shown and its data is 4. The settings hold the data, not
// the index.
QComboBox * vttCombo(QWidget * parent, const char * name, const QStringList & items, int initial) {
	QComboBox * c = new QComboBox(parent);
	c->setObjectName(name);
	for (int i = 0; i < items.size(); ++i)
		c->addItem(items[i], i + 1);
	c->setCurrentIndex(initial);
	return c;
}

} // namespace


VlrReportPreviewMouldCheckSettingsWidget::VlrReportPreviewMouldCheckSettingsWidget(QWidget * parent) : QWidget(parent) {
	setObjectName("VlrReportPreviewMouldCheckSettingsWidget");
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	layout->setContentsMargins(0, 0, 0, 0);
	QLabel * title = new QLabel(tr("Dynamic mould check models and settings"), this);
	title->setObjectName("label");
	title->setWordWrap(true);	// the preview's option column is narrow
	layout->addWidget(title);
	m_construction = new QCheckBox(tr("Show construction"), this);
	m_construction->setObjectName("checkBoxConstruction");
	m_isopleth = new QCheckBox(tr("Isopleth model"), this);
	m_isopleth->setObjectName("checkBoxMouldIsopleth");
	m_vtt = new QCheckBox(tr("VTT model"), this);
	m_vtt->setObjectName("checkBoxMouldVTT");
	layout->addWidget(m_construction);
	layout->addWidget(m_isopleth);
	layout->addWidget(m_vtt);
	QGridLayout * grid = new QGridLayout;
	grid->setObjectName("gridLayout");
	grid->setColumnStretch(2, 1);
	m_vttMaterial = vttCombo(this, "comboBoxVTTMaterial", {tr("Very sensitive (pine sapwood)"), tr("Sensitive (spruce, wooden board)"),
						 tr("Medium resistant (concrete, mineral wool)"), tr("Resistant (EPS)")}, 0);
	m_vttSurface = vttCombo(this, "comboBoxVTTSurface", {tr("Very sensitive"), tr("Sensitive"), tr("Medium resistant"),
						tr("Resistant")}, 0);
	m_vttDecline = vttCombo(this, "comboBoxVTTDecline", {tr("Short periods (pine)"), tr("Significant relevant decline"),
						tr("Relatively low decline"), tr("Almost no decline")}, 3);
	// The three arrays belong together by position: entry r gives the name, text and combo box of
	// grid row r.
	const char * labelNames[3] = {"labelVTTMaterial", "labelVTTSurface", "labelVTTDecline"};
	const QString labelTexts[3] = {tr("Material type"), tr("Surface type"), tr("Decline type")};
	QComboBox * combos[3] = {m_vttMaterial, m_vttSurface, m_vttDecline};
	for (int r = 0; r < 3; ++r) {
		// The fixed spacer in column 0 indents the VTT rows below their check box.
		grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), r, 0);
		m_vttLabels[r] = new QLabel(labelTexts[r], this);
		m_vttLabels[r]->setObjectName(labelNames[r]);
		grid->addWidget(m_vttLabels[r], r, 1);
		grid->addWidget(combos[r], r, 2);
	}
	// The grid was made without a parent; the outer layout takes ownership of it here.
	layout->addLayout(grid);
	// Needs the object names set above. The combo boxes already have their start index, so
	// choosing it runs no slot.
	QMetaObject::connectSlotsByName(this);
}


void VlrReportPreviewMouldCheckSettingsWidget::setup(VlrReportSettings * settings, VlrReportOutputHelper * outputHelper,
													 const VlrReportProjectHelper * projectHelper)
{
	m_settings = settings;
	m_outputHelper = outputHelper;
	m_projectHelper = projectHelper;
	// Unlike the moisture options, these do not need any layer records, so an empty m_outputData
	// does not disable them.
	if (!outputHelper->m_hasMoistureBalance || !outputHelper->m_resultsAvailable) {
		setEnabled(false);
		return;
	}
	setEnabled(true);
	// showing the settings stores and signals nothing
	const QSignalBlocker b1(m_vttMaterial), b2(m_vttSurface), b3(m_vttDecline);
	const std::pair<QComboBox *, int> values[] = {{m_vttMaterial, settings->m_mouldCheckVTTMaterial},
												  {m_vttSurface, settings->m_mouldCheckVTTSurface},
												  {m_vttDecline, settings->m_mouldCheckVTTDecline}};
	for (const auto & v : values) {
		// Turns the stored value back into an index, for example 4 into index 3. A value that is
		// not in the list gives -1, and the box keeps its present selection.
		const int i = v.first->findData(v.second);
		if (i >= 0)
			v.first->setCurrentIndex(i);
	}
	// The check boxes are not blocked, as their slots react to clicked(), which setChecked() does
	// not emit. For the same reason enableVTT() has to be called here directly.
	m_construction->setChecked(settings->m_mouldCheckConstruction);
	m_isopleth->setChecked(settings->m_mouldCheckIsopleths);
	m_vtt->setChecked(settings->m_mouldCheckVTT);
	enableVTT(settings->m_mouldCheckVTT);
}


void VlrReportPreviewMouldCheckSettingsWidget::enableVTT(bool on) {
	// the labels follow the palette (greyed when disabled), readable on every style
	for (QComboBox * c : {m_vttMaterial, m_vttSurface, m_vttDecline})
		c->setEnabled(on);
	for (QLabel * l : m_vttLabels)
		l->setEnabled(on);
}


void VlrReportPreviewMouldCheckSettingsWidget::on_checkBoxConstruction_clicked(bool checked) {
	if (m_settings == nullptr)
		return;
	m_settings->m_mouldCheckConstruction = checked;
	emit settingsChanged();
}


void VlrReportPreviewMouldCheckSettingsWidget::on_checkBoxMouldIsopleth_clicked(bool checked) {
	if (m_settings == nullptr)
		return;
	m_settings->m_mouldCheckIsopleths = checked;
	emit settingsChanged();
}


void VlrReportPreviewMouldCheckSettingsWidget::on_checkBoxMouldVTT_clicked(bool checked) {
	if (m_settings == nullptr)
		return;
	// setup() does not run for a click by itself, so the combo boxes and labels follow the check
	// box here.
	enableVTT(checked);
	m_settings->m_mouldCheckVTT = checked;
	emit settingsChanged();
}


void VlrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTMaterial_currentIndexChanged(int) {
	if (m_settings == nullptr)
		return;
	// The setting takes the item data, counted from 1, so the index that comes with the signal is
	// left unused. The surface and decline slots do the same.
	m_settings->m_mouldCheckVTTMaterial = m_vttMaterial->currentData().toInt();
	emit settingsChanged();
}


void VlrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTSurface_currentIndexChanged(int) {
	if (m_settings == nullptr)
		return;
	m_settings->m_mouldCheckVTTSurface = m_vttSurface->currentData().toInt();
	emit settingsChanged();
}


void VlrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTDecline_currentIndexChanged(int) {
	if (m_settings == nullptr)
		return;
	m_settings->m_mouldCheckVTTDecline = m_vttDecline->currentData().toInt();
	emit settingsChanged();
}


namespace {

// Puts content under a bold title in a framed panel. The panel becomes the parent of content and
// deletes it along with itself, which is why the page may create its widgets without a parent.
QFrame * titledPanel(QWidget * parent, const QString & title, QWidget * content) {
	QFrame * f = new QFrame(parent);
	f->setFrameShape(QFrame::StyledPanel);
	QVBoxLayout * l = new QVBoxLayout(f);
	l->setContentsMargins(8, 8, 8, 8);
	l->setSpacing(6);
	QLabel * t = new QLabel(title, f);
	QFont font = t->font();
	font.setBold(true);
	t->setFont(font);
	l->addWidget(t);
	content->setParent(f);
	l->addWidget(content);
	return f;
}

} // namespace


VlrReportOutput1DAssessmentPageWidget::VlrReportOutput1DAssessmentPageWidget(QWidget * parent, VlrReportOutput1D * report) :
	Wendle::ReportPreviewPageWidget(parent), m_report(report)
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(8, 8, 8, 8);
	layout->setSpacing(8);
	m_moisture = new VlrReportPreviewMoistAccumulationSettingsWidget;
	m_mould = new VlrReportPreviewMouldCheckSettingsWidget;
	layout->addWidget(titledPanel(this, tr("Moisture accumulation"), m_moisture));
	layout->addWidget(titledPanel(this, tr("Mould check"), m_mould));
	layout->addStretch(1);
	// This is the page's own inherited signal, coming in from outside; the two connections below
	// carry the signals of the same name from the inner widgets outwards.
	connect(this, &Wendle::ReportPreviewPageWidget::settingsChanged, this, &VlrReportOutput1DAssessmentPageWidget::onSettingsChanged);
	connect(m_moisture, &VlrReportPreviewMoistAccumulationSettingsWidget::settingsChanged, this,
			&VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	connect(m_mould, &VlrReportPreviewMouldCheckSettingsWidget::settingsChanged, this,
			&VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	// Fills the widgets for the first time, without waiting for a signal.
	onSettingsChanged();
}


void VlrReportOutput1DAssessmentPageWidget::onSettingsChanged() {
	// The cast gives null for missing settings or settings of another type; the widgets then keep
	// their last state.
	VlrReportSettings * s = dynamic_cast<VlrReportSettings *>(reportSettings());
	if (s == nullptr || m_report == nullptr)
		return;
	// The widgets keep these addresses of members of the report, so the report has to exist as
	// long as they are used.
	m_moisture->setup(s, &m_report->m_outputHelper, &m_report->m_projectHelper);
	m_mould->setup(s, &m_report->m_outputHelper, &m_report->m_projectHelper);
}


void VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged() {
	emit reportSettingsChanged();
}

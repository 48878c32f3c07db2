/*
 * Shows and edits the choices for the moisture accumulation check. setup() has to come first: it
 * keeps the passed pointers without owning them, fills the controls and lists the layers found in
 * the output helper's records. After that the slots compare a control with the stored value, write
 * the settings or the records' m_selected flags, and emit settingsChanged() only when something
 * differs. The slots are bound by object name, so the names given in the constructor are part of
 * the wiring.
 */
#include "VlrReportPreviewMoistAccumulationSettingsWidget.h"

#include <algorithm>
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
#include "VlrReportOutputHelper.h"
#include "VlrReportProjectHelper.h"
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
	// The range keeps zero out: the smallest value that can be entered is 0.01, one unit of the
	// last decimal shown.
	m_percentage->setRange(0.01, 5);
	m_percentage->setSingleStep(0.1);
	m_percentage->setValue(1);
	grid->addWidget(m_percentage, 1, 1);
	m_totalConstruction = new QRadioButton(tr("Total construction"), this);
	m_totalConstruction->setObjectName("radioButtonTotalConstruction");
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
	// Binds the on_name_signal slots to the children with those object names, so renaming a child
	// or a slot cuts the link without a compile error. It comes last because only existing
	// children are found; the start values set above therefore run no slot.
	QMetaObject::connectSlotsByName(this);
}


void VlrReportPreviewMoistAccumulationSettingsWidget::setup(VlrReportSettings * settings, VlrReportOutputHelper * outputHelper,
															const VlrReportProjectHelper * projectHelper)
{
	m_settings = settings;
	m_outputHelper = outputHelper;
	m_projectHelper = projectHelper;
	// showing the settings stores and signals nothing
	const QSignalBlocker b1(m_percentage), b2(m_showLayers), b3(m_layers);
	// The list is emptied before the availability test, so a disabled widget does not keep the
	// layers of earlier results.
	m_layers->clear();
	if (!outputHelper->m_hasMoistureBalance || !outputHelper->m_resultsAvailable || outputHelper->m_outputData.empty()) {
		setEnabled(false);
		return;
	}
	setEnabled(true);
	// the reading the frame takes: a project without single-layer outputs is read as a whole
	const bool fromTotal = outputHelper->readsTotalConstruction(*settings);
	// The radio buttons need no signal blocker: their slots listen to clicked(), which
	// setChecked() does not emit.
	if (fromTotal)
		m_totalConstruction->setChecked(true);
	else
		m_layerSelection->setChecked(true);
	m_showLayers->setChecked(outputHelper->showsLayerContents(*settings));
	// The box clamps to its range in the display only. A stored 7 appears as 5 and stays 7 in the
	// settings until the box is edited.
	m_percentage->setValue(settings->m_moistureAccumulationCheckPercentage);
	const bool byLayers = outputHelper->m_hasSingleMoistureAccumulation;
	m_layerSelection->setEnabled(byLayers);
	m_showLayers->setEnabled(byLayers);
	// a reading by layers offers its layers to choose from
	m_layers->setEnabled(!fromTotal);
	// the layers along the construction from the outside in, numbered and named as the charts of
	// the layers and the sketch number them (the material ranges are ordered by material name)
	const std::vector<VlrReportLayer> & layers = projectHelper->m_layers;
	// Pointers are collected and sorted, so the helper's records keep their own order. Records
	// with a negative index or one past the layer list are left out, because the index is used on
	// that list below.
	std::vector<const VlrReportOutputData *> records;
	for (const VlrReportOutputData & r : outputHelper->m_outputData)
		if (r.m_layerIndex >= 0 && std::size_t(r.m_layerIndex) < layers.size())
			records.push_back(&r);
	// Layer numbers 3, 1, 2 are listed as 1, 2, 3; records with equal numbers keep their order.
	std::stable_sort(records.begin(), records.end(), [projectHelper](const VlrReportOutputData * a, const VlrReportOutputData * b) {
		return projectHelper->layerNumber(a->m_layerIndex) < projectHelper->layerNumber(b->m_layerIndex);
	});
	for (const VlrReportOutputData * record : records) {
		const VlrReportOutputData & r = *record;
		// Passing m_layers inserts the item at once, so the calls below already count as item
		// changes. Without the blocker on the list, the change slot would see an item that has no
		// layer index yet, read it as 0 and could deselect layer 0.
		QListWidgetItem * item = new QListWidgetItem(
			QString("%1 - %2").arg(projectHelper->layerNumber(r.m_layerIndex))
				.arg(QString::fromStdString(layers[std::size_t(r.m_layerIndex)].name)),
			m_layers);
		item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
		item->setCheckState(r.m_selected ? Qt::Checked : Qt::Unchecked);
		// The layer index is kept with the item because the row says nothing about it once the
		// list is filtered and sorted. The change slot finds the record through it.
		item->setData(Qt::UserRole, r.m_layerIndex);
	}
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_radioButtonTotalConstruction_clicked() {
	// The test is against the stored flag, not the button. Where setup() shows the total reading
	// although the flag is false, a click still stores true and signals.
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
	m_layers->setEnabled(true);
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_checkBoxShowLayers_clicked(bool checked) {
	if (m_settings != nullptr && checked != m_settings->m_singleMoistAccumulationOutput) {
		m_settings->m_singleMoistAccumulationOutput = checked;
		emit settingsChanged();
	}
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_doubleSpinBoxStabilityPercentage_valueChanged(double value) {
	if (m_settings == nullptr)
		return;
	// changes below a hundredth of a per cent are none
	if (int(m_settings->m_moistureAccumulationCheckPercentage * 100) != int(value * 100)) {
		m_settings->m_moistureAccumulationCheckPercentage = value;
		emit settingsChanged();
	}
}


void VlrReportPreviewMoistAccumulationSettingsWidget::on_listWidgetLayerSelection_itemChanged(QListWidgetItem * item) {
	(void)item;
	if (m_outputHelper == nullptr || m_layers->count() == 0)
		return;
	bool changed = false;
	// The whole list is compared with the records, not just the passed item, and one signal at the
	// end covers all differences. If the item with index 2 has just been checked, the record with
	// m_layerIndex 2 becomes selected.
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
				break;
			}
	}
	if (changed)
		emit settingsChanged();
}

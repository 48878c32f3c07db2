/*
 * Edits the mould check options: three check boxes and the three selections of the VTT model.
 * setup() has to come first, as the slots do nothing while there are no settings; the pointers it
 * keeps are not owned. Each slot writes its value to the settings and emits settingsChanged(). The
 * combo boxes carry numbers counted from 1 as item data, and these numbers, not the row indexes,
 * are what the settings hold. Slots are bound by object name.
 */
#include "VlrReportPreviewMouldCheckSettingsWidget.h"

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

namespace {

// Each item's data is its index plus one, so the fourth item has index 3 and data 4. The initial
// argument is an index, not such a number. The name has to match the slot that handles the box.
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
	// The initial index 3 preselects the last entry, whose stored number is 4.
	m_vttDecline = vttCombo(this, "comboBoxVTTDecline", {tr("Short periods (pine)"), tr("Significant relevant decline"),
						tr("Relatively low decline"), tr("Almost no decline")}, 3);
	const char * labelNames[3] = {"labelVTTMaterial", "labelVTTSurface", "labelVTTDecline"};
	const QString labelTexts[3] = {tr("Material type"), tr("Surface type"), tr("Decline type")};
	QComboBox * combos[3] = {m_vttMaterial, m_vttSurface, m_vttDecline};
	// The three arrays belong together by row, so a new order in one needs the same order in the
	// others. The fixed spacer in column 0 indents the rows below the VTT check box.
	for (int r = 0; r < 3; ++r) {
		grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), r, 0);
		m_vttLabels[r] = new QLabel(labelTexts[r], this);
		m_vttLabels[r]->setObjectName(labelNames[r]);
		grid->addWidget(m_vttLabels[r], r, 1);
		grid->addWidget(combos[r], r, 2);
	}
	layout->addLayout(grid);
	// Binding comes after the combo boxes have their initial selection, so that selection does not
	// reach the slots.
	QMetaObject::connectSlotsByName(this);
}


void VlrReportPreviewMouldCheckSettingsWidget::setup(VlrReportSettings * settings, VlrReportOutputHelper * outputHelper,
													 const VlrReportProjectHelper * projectHelper)
{
	m_settings = settings;
	m_outputHelper = outputHelper;
	m_projectHelper = projectHelper;
	// Unlike the moisture options, empty output data does not disable this widget. On the early
	// return the controls keep what they showed before.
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
		// Turns the stored number back into a row: 2 is found at index 1. A number without an
		// entry, such as 0 or 5, gives -1; the box then keeps its current row and the setting
		// stays unchanged.
		const int i = v.first->findData(v.second);
		if (i >= 0)
			v.first->setCurrentIndex(i);
	}
	// The check boxes need no blocker, since their slots listen to clicked(), which setChecked()
	// does not emit.
	m_construction->setChecked(settings->m_mouldCheckConstruction);
	m_isopleth->setChecked(settings->m_mouldCheckIsopleths);
	m_vtt->setChecked(settings->m_mouldCheckVTT);
	// For the same reason the click slot does not run here, so the state of the VTT controls has
	// to be set explicitly.
	enableVTT(settings->m_mouldCheckVTT);
}


// The state is set on each control itself, so controls switched off here stay off when the whole
// widget is disabled and enabled again.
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
	// A user's click on the box flips its state, so the value is stored without comparing it
	// first.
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
	enableVTT(checked);
	m_settings->m_mouldCheckVTT = checked;
	emit settingsChanged();
}


// currentIndexChanged() also fires when code changes the row, which is why setup() blocks the
// three combo boxes while it fills them.
void VlrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTMaterial_currentIndexChanged(int) {
	if (m_settings == nullptr)
		return;
	// The item data is stored, not the row: choosing the third entry, index 2, stores 3.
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
	// Here too the number counted from 1 is stored, which setup() later looks up with findData().
	m_settings->m_mouldCheckVTTDecline = m_vttDecline->currentData().toInt();
	emit settingsChanged();
}

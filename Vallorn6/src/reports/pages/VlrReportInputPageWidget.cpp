/*
 * Builds a page of frame check boxes plus two option panels whose boxes mirror three chart flags
 * of the report settings. Values come in through onSettingsChanged(), which fills the boxes with
 * their signals blocked, and go out through the three toggle slots, which store the flag and emit
 * reportSettingsChanged(). The visibility of a panel follows the check box of its frame. Boxes and
 * panels have to exist before the constructor's closing call to onSettingsChanged(), which uses
 * all of them.
 */
#include "VlrReportInputPageWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "VlrReportBase.h"
#include "VlrReportSettings.h"

VlrReportInputPageWidget::VlrReportInputPageWidget(QWidget * parent) :
	VlrReportFramesPageWidget(parent, {})
{
	// The base class got an empty frame list, so the frame boxes come from this call. The
	// checkBox() lookups further down depend on it.
	addBoxes({
		{tr("Project information"), RF_ProjectInformation, nullptr},
		{tr("Construction view"), RF_Construction, nullptr},
		{tr("Interfaces"), RF_Interfaces, nullptr},
		{tr("Contact conditions"), RF_ContactConditions, nullptr},
		{tr("Initial conditions"), RF_InitialConditions, nullptr},
		{tr("Solver settings"), RF_SolverSettings, nullptr},
		{tr("Sources"), RF_FieldConditions, nullptr},
		{tr("Outputs"), RF_Outputs, nullptr}});
	QFrame * line = new QFrame(this);
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	m_layout->addWidget(line);
	m_outdoorClimateCharts = new QCheckBox(tr("Outdoor climate charts"), this);
	m_wtaClimateCharts = new QCheckBox(tr("WTA indoor charts"), this);
	m_sourceClimateCharts = new QCheckBox(tr("Source climate charts"), this);
	m_interfaceOptions = optionsPanel(tr("Interface options"), {m_outdoorClimateCharts, m_wtaClimateCharts});
	m_sourceOptions = optionsPanel(tr("Source options"), {m_sourceClimateCharts});
	// The stretch is added after the panels, so spare height collects below them.
	m_layout->addStretch(1);
	registerBoxes({RF_ProjectInformation, RF_Construction, RF_Interfaces, RF_ContactConditions, RF_InitialConditions,
				   RF_SolverSettings, RF_FieldConditions, RF_Outputs});

	connect(this, &Wendle::ReportPreviewPageWidget::settingsChanged, this, &VlrReportInputPageWidget::onSettingsChanged);
	connect(checkBox(RF_Interfaces), &QCheckBox::toggled, this, &VlrReportInputPageWidget::updatePanels);
	connect(checkBox(RF_FieldConditions), &QCheckBox::toggled, this, &VlrReportInputPageWidget::updatePanels);
	connect(m_outdoorClimateCharts, &QCheckBox::toggled, this, &VlrReportInputPageWidget::onOutdoorClimateChartsToggled);
	connect(m_wtaClimateCharts, &QCheckBox::toggled, this, &VlrReportInputPageWidget::onWTAIndoorChartsToggled);
	connect(m_sourceClimateCharts, &QCheckBox::toggled, this, &VlrReportInputPageWidget::onSourceClimateChartsToggled);
	onSettingsChanged();
}


QFrame * VlrReportInputPageWidget::optionsPanel(const QString & label, const std::vector<QCheckBox *> & boxes) {
	QFrame * panel = new QFrame(this);
	panel->setFrameShape(QFrame::StyledPanel);
	QVBoxLayout * l = new QVBoxLayout(panel);
	l->setContentsMargins(22, 0, 0, 0);
	l->setSpacing(4);
	l->addWidget(new QLabel(label, panel));
	for (QCheckBox * b : boxes) {
		b->setParent(panel);
		l->addWidget(b);
	}
	m_layout->addWidget(panel);
	return panel;
}


VlrReportSettings * VlrReportInputPageWidget::settings() const {
	// The result is null when there are no settings or they are of another type, so callers test
	// it before use.
	return dynamic_cast<VlrReportSettings *>(reportSettings());
}


void VlrReportInputPageWidget::onSettingsChanged() {
	if (VlrReportSettings * s = settings()) {
		const std::pair<QCheckBox *, bool> values[] = {{m_outdoorClimateCharts, s->m_outdoorClimateCharts},
													   {m_wtaClimateCharts, s->m_wtaClimateCharts},
													   {m_sourceClimateCharts, s->m_sourceClimateCharts}};
		for (const auto & v : values) {
			// setChecked() emits toggled(), which would run the slots below and report a change
			// nobody made. The former blocking state is put back instead of a plain false, so a
			// block set from outside survives.
			const bool blocked = v.first->blockSignals(true);
			v.first->setChecked(v.second);
			v.first->blockSignals(blocked);
		}
	}
	// This runs without settings too, because the panels depend only on the frame boxes.
	updatePanels();
}


void VlrReportInputPageWidget::updatePanels() {
	m_interfaceOptions->setVisible(checkBox(RF_Interfaces)->isChecked());
	m_sourceOptions->setVisible(checkBox(RF_FieldConditions)->isChecked());
}


void VlrReportInputPageWidget::onOutdoorClimateChartsToggled(bool checked) {
	if (VlrReportSettings * s = settings()) {
		s->m_outdoorClimateCharts = checked;
		emit reportSettingsChanged();
	}
}


void VlrReportInputPageWidget::onWTAIndoorChartsToggled(bool checked) {
	if (VlrReportSettings * s = settings()) {
		s->m_wtaClimateCharts = checked;
		emit reportSettingsChanged();
	}
}


void VlrReportInputPageWidget::onSourceClimateChartsToggled(bool checked) {
	if (VlrReportSettings * s = settings()) {
		s->m_sourceClimateCharts = checked;
		emit reportSettingsChanged();
	}
}

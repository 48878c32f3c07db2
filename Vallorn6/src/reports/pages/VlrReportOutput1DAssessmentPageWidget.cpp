/*
 * Hosts the moisture and mould settings widgets in titled panels and decides whether each of them
 * applies. onSettingsChanged() passes the settings and the report's helpers to both, then disables
 * a widget that has a reason not to apply and shows that reason. Edits inside the widgets change
 * the shared data directly and leave the page as reportSettingsChanged(). The assessment dialog
 * takes the other way: the report data is set again and settingsChanged() is emitted, which the
 * page itself listens to.
 */
#include "VlrReportOutput1DAssessmentPageWidget.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <VALLORN_Project.h>

#include "VlrAssessmentSettingsDialog.h"
#include "VlrReportBase.h"
#include "VlrReportKinds.h"
#include "VlrReportOutput1D.h"
#include "VlrReportOutputHelper.h"
#include "VlrReportProjectHelper.h"
#include "VlrReportSettings.h"
#include "VlrReportPreviewMoistAccumulationSettingsWidget.h"
#include "VlrReportPreviewMouldCheckSettingsWidget.h"

namespace {

// Stacks title, note and content in a frame and makes the frame the parent of both passed widgets,
// which is why the constructor can create them without one.
QFrame * titledPanel(QWidget * parent, const QString & title, QWidget * content, QLabel * note) {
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
	note->setParent(f);
	note->setWordWrap(true);
	l->addWidget(note);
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
	m_moistureNote = new QLabel;
	m_moistureNote->setObjectName("labelMoistureAccumulationNote");
	m_mouldNote = new QLabel;
	m_mouldNote->setObjectName("labelMouldCheckNote");
	layout->addWidget(titledPanel(this, tr("Moisture accumulation"), m_moisture, m_moistureNote));
	layout->addWidget(titledPanel(this, tr("Mould check"), m_mould, m_mouldNote));
	QHBoxLayout * buttons = new QHBoxLayout;
	m_assessmentSettings = new QPushButton(tr("Assessment settings..."), this);
	m_assessmentSettings->setObjectName("pushButtonAssessmentSettings");
	buttons->addWidget(m_assessmentSettings);
	buttons->addStretch(1);
	layout->addLayout(buttons);
	layout->addStretch(1);
	connect(m_assessmentSettings, &QPushButton::clicked, this, &VlrReportOutput1DAssessmentPageWidget::onAssessmentSettings);
	connect(this, &Wendle::ReportPreviewPageWidget::settingsChanged, this, &VlrReportOutput1DAssessmentPageWidget::onSettingsChanged);
	connect(m_moisture, &VlrReportPreviewMoistAccumulationSettingsWidget::settingsChanged, this,
			&VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	connect(m_mould, &VlrReportPreviewMouldCheckSettingsWidget::settingsChanged, this,
			&VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	// Without settings at this point the call returns early, and the settingsChanged() signal
	// fills the page later.
	onSettingsChanged();
}


void VlrReportOutput1DAssessmentPageWidget::onSettingsChanged() {
	VlrReportSettings * s = dynamic_cast<VlrReportSettings *>(reportSettings());
	if (s == nullptr || m_report == nullptr)
		return;
	const VlrReportOutputHelper & out = m_report->m_outputHelper;
	// setup() has to run before the reasons are applied, because it enables its widget whenever
	// its own tests pass, and those do not ask whether the check is activated. With results
	// present but no AT_MoldGrowth in the project, setup() enables the mould widget and the code
	// below disables it again.
	m_moisture->setup(s, &m_report->m_outputHelper, &m_report->m_projectHelper);
	m_mould->setup(s, &m_report->m_outputHelper, &m_report->m_projectHelper);
	const bool mould = m_report->m_project != nullptr
		&& m_report->m_project->assessment.m_assessmentTypes.count(VALLORN::Assessment::AT_MoldGrowth) != 0;
	const QString moistureReason = moistureNotApplicableText(out);
	const QString mouldReason = mouldNotApplicableText(out, mould);
	// a check that is not active offers no options: its frame would not use them
	if (!moistureReason.isEmpty())
		m_moisture->setEnabled(false);
	if (!mouldReason.isEmpty())
		m_mould->setEnabled(false);
	m_moistureNote->setText(moistureReason);
	m_moistureNote->setVisible(!moistureReason.isEmpty());
	m_mouldNote->setText(mouldReason);
	m_mouldNote->setVisible(!mouldReason.isEmpty());
}


// The first matching test wins, from the most basic obstacle to the last. A thermal simulation
// without results therefore gets the text about the simulation type, not the request to start it.
QString VlrReportOutput1DAssessmentPageWidget::moistureNotApplicableText(const VlrReportOutputHelper & out) {
	if (!out.m_hasMoistureBalance)
		return tr("This is a pure thermal simulation. No moisture related assessments are possible.");
	if (!out.m_hasMoistureAccumulation && !out.m_hasSingleMoistureAccumulation)
		return tr("The moisture accumulation check is not activated. Activate it in the assessment settings and start the simulation (again).");
	if (!out.m_resultsAvailable || out.m_outputData.empty())
		return tr("No results of the moisture accumulation check yet. Start the simulation (again).");
	return QString();
}


// Activation is passed in because it comes from the project's assessment types, while the moisture
// check reads its own from the helper. Empty output data is no obstacle here, in line with the
// mould widget's setup().
QString VlrReportOutput1DAssessmentPageWidget::mouldNotApplicableText(const VlrReportOutputHelper & out, bool moldGrowthAssessment) {
	if (!out.m_hasMoistureBalance)
		return tr("This is a pure thermal simulation. No moisture related assessments are possible.");
	if (!moldGrowthAssessment)
		return tr("The mould check is not activated. Activate it in the assessment settings and start the simulation (again).");
	if (!out.m_resultsAvailable)
		return tr("No results of the mould check yet. Start the simulation (again).");
	return QString();
}


void VlrReportOutput1DAssessmentPageWidget::onAssessmentSettings() {
	if (m_report == nullptr || m_report->m_project == nullptr)
		return;
	{
		// exec() blocks until the dialog closes. Its result is not tested, so the data is read
		// again however the dialog was left, and the inner scope destroys the dialog before that.
		VlrAssessmentSettingsDialog dlg(this);
		dlg.exec();
	}
	// the dialog changed the project at every click; its results are read again
	const VlrReportData data(m_report->m_project);
	m_report->setReportData(&data);
	// This has to follow setReportData(), since onSettingsChanged() reads the helpers and the
	// project from the report.
	emit settingsChanged();
}


void VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged() {
	// Emitting settingsChanged() here instead would call setup() again and clear the layer list
	// while its own change slot is still running.
	emit reportSettingsChanged();
}

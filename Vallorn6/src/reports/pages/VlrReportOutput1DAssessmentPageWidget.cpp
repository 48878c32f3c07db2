#include "VlrReportOutput1DAssessmentPageWidget.h"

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
#include "VlrReportPreviewMoistAccumulationSettingsWidget.h"
#include "VlrReportPreviewMouldCheckSettingsWidget.h"

namespace {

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
	connect(this, &Wendle::ReportPreviewPageWidget::settingsChanged, this, &VlrReportOutput1DAssessmentPageWidget::onSettingsChanged);
	connect(m_moisture, &VlrReportPreviewMoistAccumulationSettingsWidget::settingsChanged, this,
			&VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	connect(m_mould, &VlrReportPreviewMouldCheckSettingsWidget::settingsChanged, this,
			&VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	onSettingsChanged();
}


void VlrReportOutput1DAssessmentPageWidget::onSettingsChanged() {
	VlrReportSettings * s = dynamic_cast<VlrReportSettings *>(reportSettings());
	if (s == nullptr || m_report == nullptr)
		return;
	m_moisture->setup(s, &m_report->m_outputHelper, &m_report->m_projectHelper);
	m_mould->setup(s, &m_report->m_outputHelper, &m_report->m_projectHelper);
}


void VlrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged() {
	emit reportSettingsChanged();
}

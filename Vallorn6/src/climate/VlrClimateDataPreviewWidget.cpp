/*
 * Shows one climate condition either as a chart or as a text. setClimateData() has curveOf()
 * prepare and sample a copy, then fills the chart model or hands the message to showMessage(). The
 * reload button takes the same path with the stored data emptied. After a success m_cc holds the
 * prepared condition, after a failure the one passed in, so a reload works in both cases.
 */
#include "VlrClimateDataPreviewWidget.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include "VlrClimateDataPreview.h"
#include "VlrClimateProjectAccess.h"

VlrClimateDataPreviewWidget::VlrClimateDataPreviewWidget(QWidget * parent) :
	QWidget(parent),
	m_chartModel(new PLV::LineSeriesContentModel(this)),
	m_chart(new PLV::Chart(this)),
	m_messageView(new QTextBrowser(this)),
	m_reloadButton(new QPushButton(tr("Reload data from data file"), this))
{
	m_chart->setMinimumSize(200, 200);
	m_chart->setModel(m_chartModel);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_chart);
	layout->addWidget(m_messageView);
	layout->addWidget(m_reloadButton);
	m_messageView->hide();
	connect(m_reloadButton, &QPushButton::clicked, this, &VlrClimateDataPreviewWidget::onUpdateClicked);
}


void VlrClimateDataPreviewWidget::setClimateData(const VALLORN::ClimateCond & cc) {
	// Stored before the attempt, so that after a failure the reload button retries this condition
	// and not the one before.
	m_cc = cc;
	m_reloadButton->setVisible(cc.m_kind == VALLORN::ClimateCond::K_TabulatedData);
	m_chart->show();
	m_messageView->hide();

	// curveOf() changes its argument; with a copy, a half-prepared condition never reaches m_cc.
	VALLORN::ClimateCond prepared = cc;
	VlrClimateDataPreview::Curve curve = VlrClimateDataPreview::curveOf(prepared, VlrClimateProjectAccess::projectStartYear());
	if (!curve.m_message.isEmpty()) {
		showMessage(curve.m_message);
		return;
	}
	m_cc = prepared;
	m_timePoints = curve.m_timePoints;
	m_values = curve.m_values;

	// The model is reused for each preview, so the previous series has to go before the new one is
	// added.
	m_chartModel->clear();
	m_chartModel->setData(false, PLV::AbstractChartModel::LegendVisible);
	m_chartModel->setData(QString(), PLV::AbstractChartModel::TitleText);
	m_chartModel->setAxisData(curve.m_yTitle, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText);
	m_chartModel->setAxisData(curve.m_xTitle, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText);
	m_chartModel->addDataSet(m_timePoints, m_values, QString());
}


void VlrClimateDataPreviewWidget::showMessage(const QString & message) {
	m_chart->hide();
	m_messageView->show();
	m_messageView->setPlainText(message);
}


void VlrClimateDataPreviewWidget::onUpdateClicked(bool /*isClicked*/) {
	if (m_cc.m_kind == VALLORN::ClimateCond::K_TabulatedData) {
		// the kept copy already holds the prepared data: start again from the file
		VALLORN::ClimateCond cc = m_cc;
		cc.m_data = KOR::LinearSpline();
		setClimateData(cc);
	}
}

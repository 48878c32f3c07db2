/*
 * Edits the options of two report sketches, construction and frost assessment. Each button slot
 * works on a copy of the options, lets the sketch dialog change it, and stores it and emits
 * reportSettingsChanged() only if the dialog returns true. onSettingsChanged() shows the scales
 * and the option groups whose frames the settings contain. The constructor does not call it; the
 * settingsChanged() signal and the show event do.
 */
#include "VlrReportOutput2DSketchPageWidget.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "VlrReportKinds.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchDialogSetup.h"

VlrReportOutput2DSketchPageWidget::VlrReportOutput2DSketchPageWidget(QWidget * parent, VlrReportOutput2D * report,
																	 const VALLORN::Project * project) :
	VlrReportSketchPageWidgetBase(parent),
	m_report(report),
	m_project(project)
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(8, 8, 8, 8);
	lay->setSpacing(8);

	m_constructionOptions = new QWidget(this);
	QGridLayout * grid = new QGridLayout(m_constructionOptions);
	grid->setContentsMargins(8, 8, 8, 8);
	grid->setHorizontalSpacing(6);
	grid->setVerticalSpacing(4);
	m_constructionSketchOptions = new QPushButton(tr("Sketch options"), m_constructionOptions);
	grid->addWidget(m_constructionSketchOptions, 0, 0, 1, 2);
	grid->addWidget(new QLabel(tr("Scale"), m_constructionOptions), 1, 0);
	grid->addWidget(new QLabel(tr("Label scale"), m_constructionOptions), 2, 0);
	// This has to come before the grid takes m_scale and m_labelScale, which the constructor does
	// not set itself.
	createScaleBoxes(m_constructionOptions, tr("Scale factor for 2D sketch size in report output."),
					 tr("Scale factor for measurement-chain labels in report output."));
	grid->addWidget(m_scale, 1, 1);
	grid->addWidget(m_labelScale, 2, 1);
	lay->addWidget(m_constructionOptions);

	QFrame * line = new QFrame(this);
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	lay->addWidget(line);

	m_frostGroup = new QGroupBox(tr("Frost assessment sketch"), this);
	QVBoxLayout * fl = new QVBoxLayout(m_frostGroup);
	fl->setContentsMargins(8, 8, 8, 8);
	fl->setSpacing(4);
	m_frostSketchOptions = new QPushButton(tr("Sketch options"), m_frostGroup);
	fl->addWidget(m_frostSketchOptions);
	lay->addWidget(m_frostGroup);
	lay->addStretch(1);

	connect(this, &Wendle::ReportPreviewPageWidget::settingsChanged, this, &VlrReportOutput2DSketchPageWidget::onSettingsChanged);
	connect(m_constructionSketchOptions, &QPushButton::clicked, this,
			&VlrReportOutput2DSketchPageWidget::onConstructionSketchOptionsClicked);
	connect(m_frostSketchOptions, &QPushButton::clicked, this, &VlrReportOutput2DSketchPageWidget::onFrostSketchOptionsClicked);
}


void VlrReportOutput2DSketchPageWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	// The frame selection may differ from the one last shown, so the groups are matched to it each
	// time the page appears.
	onSettingsChanged();
}


void VlrReportOutput2DSketchPageWidget::onSettingsChanged() {
	VlrReportSettings * s = settings();
	if (s == nullptr)
		return;
	showScales();
	m_constructionOptions->setVisible(s->hasFrameId(RF_Construction));
	m_frostGroup->setVisible(s->hasFrameId(RF_FrostRisk));
}


void VlrReportOutput2DSketchPageWidget::onConstructionSketchOptionsClicked() {
	VlrReportSettings * s = settings();
	if (s == nullptr || m_report == nullptr || m_project == nullptr)
		return;
	// The dialog edits this copy, so leaving it without accepting keeps the stored options as they
	// were.
	ConstructionViewSettings options = s->sketchSetting(RF_Construction, 1);
	if (!runSketchDialog(reportSketchDialogSetup(*m_report), options))
		return;
	s->setSketchSetting(RF_Construction, 1, options);
	// The scale boxes are filled again after storing, so they show the state after the dialog.
	showScales();
	emit reportSettingsChanged();
}


void VlrReportOutput2DSketchPageWidget::onFrostSketchOptionsClicked() {
	VlrReportSettings * s = settings();
	if (s == nullptr || m_report == nullptr || m_project == nullptr)
		return;
	// Without stored frost options the dialog starts from the view the report itself sets up for
	// this frame. After an accepted dialog the options are stored, and the next call starts from
	// those.
	ConstructionViewSettings options = s->hasSketchSetting(RF_FrostRisk, 1)
										   ? s->sketchSetting(RF_FrostRisk, 1)
										   : m_report->constructionViewSetup2D(s, RF_FrostRisk, 1).m_viewSettings;
	// Outputs are hidden before the dialog, so it opens with the view the report draws, and once
	// more after it, in case they were switched on there.
	options.m_objectVisibilities[V2D::OG_Outputs] = V2D::Hidden;
	if (!runSketchDialog(reportSketchDialogSetup(*m_report), options))
		return;
	// the frost areas are drawn over the materials; outputs would hide them
	options.m_objectVisibilities[V2D::OG_Outputs] = V2D::Hidden;
	// The scale boxes belong to the construction sketch, so they need no refresh here.
	s->setSketchSetting(RF_FrostRisk, 1, options);
	emit reportSettingsChanged();
}

/*
 * Keeps two scale boxes and one entry of the report settings, the sketch options under
 * (RF_Construction, 1), in step. A change in a box goes through storeScale() into that entry and
 * is then signalled; showScales() takes the opposite way with signals blocked. The page must call
 * createScaleBoxes() before showScales(), as the box pointers are null until then. The sketch
 * dialog run is separate: it stores nothing and hands the options back to its caller.
 */
#include "VlrReportSketchPageWidgetBase.h"

#include <memory>

#include <QDoubleSpinBox>
#include <QSignalBlocker>

#include <V2D_Sketch2DDialog.h>

#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

namespace {

QDoubleSpinBox * scaleBox(QWidget * parent, double maximum, double value, const QString & toolTip) {
	QDoubleSpinBox * b = new QDoubleSpinBox(parent);
	b->setDecimals(2);
	b->setRange(0.5, maximum);
	b->setSingleStep(0.1);
	// Both start values, 1 and 4.5, lie inside the range set above; a value outside would be
	// clamped to it.
	b->setValue(value);
	b->setToolTip(toolTip);
	return b;
}

} // namespace


VlrReportSketchPageWidgetBase::VlrReportSketchPageWidgetBase(QWidget * parent) :
	Wendle::ReportPreviewPageWidget(parent)
{
}


void VlrReportSketchPageWidgetBase::createScaleBoxes(QWidget * parent, const QString & scaleToolTip,
													 const QString & labelScaleToolTip)
{
	m_scale = scaleBox(parent, 2, 1, scaleToolTip);
	m_labelScale = scaleBox(parent, 6, 4.5, labelScaleToolTip);
	// QDoubleSpinBox has overloads of valueChanged in Qt 5, so the cast picks the one with the
	// number. The connections follow the creation of the boxes, so their start values are not
	// stored.
	const auto valueChanged = static_cast<void (QDoubleSpinBox::*)(double)>(&QDoubleSpinBox::valueChanged);
	connect(m_scale, valueChanged, this,
			[this](double value) { storeScale(&ConstructionViewSettings::m_reportScaleFactor, value); });
	connect(m_labelScale, valueChanged, this,
			[this](double value) { storeScale(&ConstructionViewSettings::m_reportLabelScaleFactor, value); });
}


VlrReportSettings * VlrReportSketchPageWidgetBase::settings() const {
	return dynamic_cast<VlrReportSettings *>(reportSettings());
}


void VlrReportSketchPageWidgetBase::showScales() {
	VlrReportSettings * s = settings();
	if (s == nullptr)
		return;
	const ConstructionViewSettings c = s->sketchSetting(RF_Construction, 1);
	// Without the blockers, setValue() would run storeScale() and write the displayed value back.
	// The boxes round to two decimals: a stored 1.234 shows as 1.23 but stays 1.234 until the user
	// changes the box.
	const QSignalBlocker b1(m_scale);
	const QSignalBlocker b2(m_labelScale);
	m_scale->setValue(c.m_reportScaleFactor);
	m_labelScale->setValue(c.m_reportLabelScaleFactor);
}


bool VlrReportSketchPageWidgetBase::runSketchDialog(const V2D::ConstructionViewSetup2D & setup, ConstructionViewSettings & options) {
	std::unique_ptr<V2D::Sketch2DDialog> dlg(new V2D::Sketch2DDialog(nullptr));
	dlg->setConstructionViewSetup(setup);
	dlg->setSettings(options);
	dlg->setSidePanelVisible(false);
	// A cancelled dialog leaves the caller's options untouched. The dialog has no parent, so the
	// unique_ptr deletes it on either return.
	if (dlg->exec() != QDialog::Accepted)
		return false;
	options = dlg->settings();
	return true;
}


void VlrReportSketchPageWidgetBase::storeScale(double ConstructionViewSettings::* factor, double value) {
	VlrReportSettings * s = settings();
	if (s == nullptr)
		return;
	// The whole entry is read, one factor replaced and the entry written back, so a new label
	// scale of 5 keeps the stored scale and the other options.
	ConstructionViewSettings c = s->sketchSetting(RF_Construction, 1);
	c.*factor = value;
	s->setSketchSetting(RF_Construction, 1, c);
	emit reportSettingsChanged();
}

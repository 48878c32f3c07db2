/*
 * Puts the sketch view, the visibility boxes and the OK and Cancel buttons into one dialog and
 * translates between the stored options and the view. The set-up has to be given before the
 * settings, because the view drops display options and chains while it has no scene. On the way
 * back, settings() collects everything from the view except the visibilities, which come from the
 * boxes, and the two report factors, which are only carried through.
 */
#include "V2D_Sketch2DDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "V2D_GraphicsScene2D.h"
#include "V2D_ItemVisibilityWidget.h"
#include "V2D_ToolBar.h"
#include "V2D_Widget2DView.h"

namespace V2D {

Sketch2DDialog::Sketch2DDialog(QWidget * parent) : QDialog(parent) {
	if (objectName().isEmpty())
		setObjectName("V2D__Sketch2DDialog");
	resize(991, 638);
	setWindowTitle(tr("Construction sketch"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	m_toolBar = new ToolBar(this);
	m_toolBar->setObjectName("widgetToolBar");
	m_toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
	m_toolBar->setMinimumSize(0, 32);
	layout->addWidget(m_toolBar);
	m_toolBar->hide();
	m_view = new Widget2DView(this);
	m_view->setObjectName("widgetView");
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	m_buttonBox->setObjectName("buttonBox");
	layout->addWidget(m_buttonBox);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

	m_visibility = new ItemVisibilityWidget(this);
	// Set before the connection below, so the view gets no signal for the start values.
	m_visibility->setVisibilities(defaultObjectVisibilities());
	connect(m_visibility, &ItemVisibilityWidget::valueChanged, m_view, &Widget2DView::setVisibilities);
	m_visibility->setToolTip(tr("Set visibility of the different items of the sketch."));

	QWidget * container = new QWidget(this);
	QHBoxLayout * row = new QHBoxLayout(container);
	row->setContentsMargins(0, 0, 0, 0);
	row->setSpacing(8);
	row->addWidget(m_view, 1);
	row->addWidget(m_visibility, 0, Qt::AlignTop);
	// Index 1 lies between the hidden tool bar at 0 and the button box, which moves to 2. With
	// stretch 1 the row takes the spare height.
	layout->insertWidget(1, container, 1);
}


void Sketch2DDialog::setSidePanelVisible(bool visible) {
	m_view->setPanelsVisible(visible, true);
}


void Sketch2DDialog::setConstructionViewSetup(const ConstructionViewSetup2D & setup) {
	m_view->setConstructionViewSetup(setup);
}


void Sketch2DDialog::setSettings(const ConstructionViewSettings & settings) {
	m_view->setDisplaySettings(settings, settings.measurementChainProperties());
	m_view->setMeasurementChains(settings.m_measurementChains);
	m_view->setAreaStyles(settings.m_outputStyles, settings.m_sourceStyles, settings.m_initialStyles);
	{
		// Without the blocker each changed box would send an intermediate set to the view; the
		// complete set is passed once, after this block.
		const QSignalBlocker block(m_visibility);
		m_visibility->setVisibilities(settings.m_objectVisibilities);
	}
	m_view->setVisibilities(settings.m_objectVisibilities);
	m_reportScaleFactor = settings.m_reportScaleFactor;
	m_reportLabelScaleFactor = settings.m_reportLabelScaleFactor;
}


ConstructionViewSettings Sketch2DDialog::settings() const {
	ConstructionViewSettings s;
	// Uses the dialog's own displaySettings(), not the view's, since the view fills in default
	// visibilities.
	SketchDisplaySettings d = displaySettings();
	s.setDisplaySettings(d);
	s.setMeasurementChainProperties(m_view->measurementChainProperties());
	s.m_measurementChains = m_view->measurementChains();
	s.m_sourceStyles = m_view->sourceStyles();
	s.m_outputStyles = m_view->outputStyles();
	s.m_initialStyles = m_view->initialStyles();
	// No control here edits these factors. They are returned as setSettings() received them, or as
	// 1.0 and 4.5 if it was never called.
	s.m_reportScaleFactor = m_reportScaleFactor;
	s.m_reportLabelScaleFactor = m_reportLabelScaleFactor;
	return s;
}


std::vector<MeasurementChainInfo> Sketch2DDialog::measurementChains() const {
	return m_view->measurementChains();
}


SketchDisplaySettings Sketch2DDialog::displaySettings() const {
	SketchDisplaySettings d = m_view->displaySettings();
	d.m_objectVisibilities = m_visibility->visibilities();
	return d;
}


MeasurementChainProperties Sketch2DDialog::measurementChainProperties() const {
	return m_view->measurementChainProperties();
}

} // namespace V2D

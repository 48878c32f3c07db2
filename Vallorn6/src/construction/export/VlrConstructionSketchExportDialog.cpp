/*
 * Exports what the construction view shows. Before the dialog runs, prepare() takes the bounding
 * box of the scene's items as the source and derives the picture width from the view's zoom;
 * painter() later hands out a function that renders that source, so prepare() has to come first.
 */
#include "VlrConstructionSketchExportDialog.h"
#include "ui_VlrConstructionSketchExportDialog.h"

#include <algorithm>

#include <QGraphicsScene>
#include <QPainter>

#include <VALLORN_Project.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrConstructionWidget.h"
#include "VlrProjectHandler.h"

VlrConstructionSketchExportDialog::VlrConstructionSketchExportDialog(VlrConstructionWidget * parent) :
	VlrSketchExportDialogBase(parent),
	m_ui(new Ui::VlrConstructionSketchExportDialog),
	m_view(parent->graphicsView())
{
	m_ui->setupUi(this);
}


VlrConstructionSketchExportDialog::~VlrConstructionSketchExportDialog() {
	delete m_ui;
}


void VlrConstructionSketchExportDialog::prepare() {
	const QRectF r = m_view->scene()->itemsBoundingRect();
	double base = r.width();
	bool oneDimensional = false;
	if (VlrProjectHandler::instance().isValid()) {
		const VALLORN::Disc & d = VlrProjectHandler::instance().project().discretization;
		oneDimensional = (d.m_xSteps.size() == 1 && d.m_xSteps.m_values[0] == 1.0) ||
						 (d.m_ySteps.size() == 1 && d.m_ySteps.m_values[0] == 1.0);
	}
	// A single step of exactly 1.0 in x or y marks a one-dimensional grid; a square with the
	// shorter side is then cut from the middle.
	if (oneDimensional) {
		const double s = std::min(r.width(), r.height());
		m_sourceRect = QRectF(0, 0, 1.01 * s, 1.01 * s);
		base = s;
	}
	else {
		m_sourceRect = QRectF(0, 0, 1.01 * r.width(), 1.01 * r.height());
	}
	m_sourceRect.moveCenter(r.center());
	const double w = base * m_view->scaleFactor();
	// Below one pixel or from a million on, 0 is stored and dimension() falls back to 800.
	m_dimension = w >= 1 && w < 1e6 ? static_cast<unsigned int>(w) : 0;
	m_ui->lineEditResolution->setText(QString::number(m_dimension));
}


int VlrConstructionSketchExportDialog::exec() {
	prepare();
	return QDialog::exec();
}


VlrSketchExport::Painter VlrConstructionSketchExportDialog::painter() const {
	QGraphicsScene * scene = m_view->scene();
	const QRectF source = m_sourceRect;
	// the scene has y upwards: drawn mirrored about the middle of the target
	return [scene, source](QPainter * p, const QRectF & target) {
		p->save();
		// With the flip below, y becomes top + bottom - y: in a target from 10 to 110, 10 lands on
		// 110.
		p->translate(0, target.top() + target.bottom());
		p->scale(1, -1);
		scene->render(p, target, source, Qt::KeepAspectRatio);
		p->restore();
	};
}

/*
 * Draws a 2D construction sketch as one item of a report. The constructor builds the data
 * collection, then a scene holding a raw pointer to it, so the scene must be destroyed first. The
 * item's rectangle is fixed there, and drawing later scales the scene into it.
 */
#include "V2D_ReportFrameItemConstruction2DView.h"

#include <algorithm>

#include <QPainter>

#include "V2D_DataCollection2D.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_ItemLook.h"

namespace V2D {

ReportFrameItemConstruction2DView::ReportFrameItemConstruction2DView(const ConstructionViewSetup2D & setup,
																	 QPaintDevice * paintDevice, double width,
																	 double spaceBefore, double spaceAfter, bool splittable) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_dataCollection(new DataCollection2D(setup, false))
{
	m_scene.reset(new GraphicsScene2D(paintDevice, m_dataCollection.get(), false));
	// Without a report height the sketch is half as high as wide, and the scale factor counts as
	// at least 0.5: width 600 and factor 0.1 give 150.
	const double h = setup.m_reportHeight > 0 ? setup.m_reportHeight : width / 2;
	const int height = (int)(std::max(setup.m_viewSettings.m_reportScaleFactor, 0.5) * h);
	m_currentRect = QRect(0, 0, (int)width, height);
	m_dataCollection->setHighlightAreas(setup.m_highlightAreas);
	m_scene->setupForPaintDevice(m_currentRect, paintDevice, m_dataCollection.get(), setup);
}


ReportFrameItemConstruction2DView::~ReportFrameItemConstruction2DView() {
	m_scene.reset();	// before the data collection
}


void ReportFrameItemConstruction2DView::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	Wendle::SemanticBlock b;
	b.kind = Wendle::SemanticBlock::Image;
	b.typeName = "ReportFrameItemConstruction2DView";
	b.description = "Construction sketch.";
	const_cast<ReportFrameItemConstruction2DView *>(this)->renderItemToPng(b.imageBytes);
	blocks.append(b);
}


void ReportFrameItemConstruction2DView::drawItem(QPainter * painter, const QPointF & pos) {
	QRectF target(pos, m_currentRect.size());
	QRectF source = m_scene->itemsBoundingRect();
	if (!source.isValid() || source.isNull()) {
		source = m_scene->contentRect();
		if (!source.isValid() || source.isNull())
			source = m_scene->sceneRect();
	}
	if (!source.isValid() || source.isEmpty() || target.width() <= 0 || target.height() <= 0)
		return; // nothing to draw
	// The margin of one scene unit keeps lines on the outer edge from being cut off.
	source.adjust(-1, -1, 1, 1);
	const double r = source.width() / source.height();
	// A source wider than the target keeps the full width and stays at the top; otherwise it is
	// centred. Ratio 0.5 in 300 x 300 gives width 150, shifted by 75.
	if (r > target.width() / target.height())
		target.setHeight(target.width() / r);
	else {
		const double w = target.height() * r;
		target.moveLeft(target.left() + (target.width() - w) / 2);
		target.setWidth(w);
	}
	m_scene->render(painter, target, source, Qt::IgnoreAspectRatio);
}

} // namespace V2D

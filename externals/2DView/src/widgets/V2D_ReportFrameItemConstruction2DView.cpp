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
	const double h = setup.m_reportHeight > 0 ? setup.m_reportHeight : width / 2;
	const int height = (int)(std::max(setup.m_viewSettings.m_reportScaleFactor, 0.5) * h);
	m_currentRect = QRect(0, 0, (int)width, height);
	m_dataCollection->setHighlightAreas(setup.m_highlightAreas);
	m_scene->setupForPaintDevice(m_currentRect, paintDevice, m_dataCollection.get(), setup);
	// chain labels are drawn at this height in device pixels (see the chain item)
	const ConstructionViewSettings & o = setup.m_viewSettings;
	m_labelPixels = std::max(o.m_labelFontSize * 2.2 * std::max(o.m_reportLabelScaleFactor, 0.1), 12.0);
	m_hasChains = !o.m_measurementChains.empty();
}


namespace {

/*! The target shrunk to the source's aspect ratio: wide sources keep width and top, tall
	ones keep the height and are centred.
*/
QRectF fitted(QRectF target, const QRectF & source) {
	const double r = source.width() / source.height();
	if (r > target.width() / target.height())
		target.setHeight(target.width() / r);
	else {
		const double w = target.height() * r;
		target.moveLeft(target.left() + (target.width() - w) / 2);
		target.setWidth(w);
	}
	return target;
}

/*! Label bands left room for beside the chains (up to four are stacked when labels collide). */
const double LABEL_ROOM_BANDS = 2.5;

} // namespace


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
	source.adjust(-1, -1, 1, 1);
	// chain labels have a fixed size on the device and lie left of and below the chains,
	// outside the items' rectangles: leave them room, else they are cut off
	if (m_hasChains) {
		const QRectF base = source;
		for (int i = 0; i < 2; ++i) {
			const double scale = fitted(target, source).width() / source.width();
			const double m = LABEL_ROOM_BANDS * m_labelPixels / scale;
			source = base.adjusted(-m, 0, m / 2, m);	// labels also reach past the last tick
		}
	}
	m_scene->render(painter, fitted(target, source), source, Qt::IgnoreAspectRatio);
}

} // namespace V2D

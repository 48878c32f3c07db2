/*	Report frame item with the sketch of a two-dimensional construction: builds its own data
	collection and a report-mode scene from the set-up and renders it into its rectangle.
*/
#ifndef V2D_ReportFrameItemConstruction2DViewH
#define V2D_ReportFrameItemConstruction2DViewH

#include <memory>

#include <Wendle_ReportFrame.h>

#include "V2D_ConstructionViewSetup2D.h"

namespace V2D {

class DataCollection2D;
class GraphicsScene2D;

class ReportFrameItemConstruction2DView : public Wendle::ReportFrameItemBase {
public:
	/*! Height: the set-up's report height when positive, else half the width, times the
		options' report scale factor (at least 0.5).
		\param paintDevice Not owned.
	*/
	ReportFrameItemConstruction2DView(const ConstructionViewSetup2D & setup, QPaintDevice * paintDevice, double width,
									  double spaceBefore, double spaceAfter, bool splittable);
	~ReportFrameItemConstruction2DView() override;
	ReportFrameItemConstruction2DView(const ReportFrameItemConstruction2DView &) = delete;
	ReportFrameItemConstruction2DView & operator=(const ReportFrameItemConstruction2DView &) = delete;

	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! Renders the sketch fitted into the item's rectangle at pos (wide sketches at the
		top, tall ones centred).
	*/
	void drawItem(QPainter * painter, const QPointF & pos) override;
	/*! The rectangle is fixed by the constructor. */
	void setCurrentRect() override {}

	GraphicsScene2D * scene() const { return m_scene.get(); }

private:
	std::unique_ptr<DataCollection2D>	m_dataCollection;
	std::unique_ptr<GraphicsScene2D>	m_scene;
	double								m_labelPixels = 12;	///< height of chain labels on the device
	bool								m_hasChains = false;
};

} // namespace V2D

#endif // V2D_ReportFrameItemConstruction2DViewH

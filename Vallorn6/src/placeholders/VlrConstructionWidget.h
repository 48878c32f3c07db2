/*	Stand-in until the real VlrConstructionWidget is built (see OWNERS.md). */
#ifndef VlrConstructionWidgetH
#define VlrConstructionWidgetH

#include "VlrPlaceholderWidget.h"
#include "VlrConstructionGraphicsView.h"
class VlrConstructionWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrConstructionWidget(QWidget * parent = nullptr) : VlrPlaceholderWidget(parent), m_graphicsView(new VlrConstructionGraphicsView(this)) { m_graphicsView->hide(); }
	/*! The construction graphics view that the list widgets highlight in. */
	VlrConstructionGraphicsView * graphicsView() const { return m_graphicsView; }
signals:
	void projectCheckRequested();
private:
	VlrConstructionGraphicsView * m_graphicsView;
};

#endif // VlrConstructionWidgetH

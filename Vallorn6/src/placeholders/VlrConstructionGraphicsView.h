/*	Stand-in until the real VlrConstructionGraphicsView is built (see OWNERS.md). */
#ifndef VlrConstructionGraphicsViewH
#define VlrConstructionGraphicsViewH

#include "VlrPlaceholderWidget.h"

class VlrConstructionGraphicsView : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrConstructionGraphicsView(QWidget * parent = nullptr) : VlrPlaceholderWidget(parent) {}
};

#endif // VlrConstructionGraphicsViewH

/*	Stand-in until the real VlrCCBCListWidget is built (see OWNERS.md). */
#ifndef VlrCCBCListWidgetH
#define VlrCCBCListWidgetH

#include "VlrPlaceholderWidget.h"

class VlrCCBCListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	/*! climateConditions: 1 climate conditions, 0 boundary conditions. */
	VlrCCBCListWidget(int climateConditions, QWidget * parent) : VlrPlaceholderWidget(parent), m_climateConditions(climateConditions) {}
	int m_climateConditions;
};

#endif // VlrCCBCListWidgetH

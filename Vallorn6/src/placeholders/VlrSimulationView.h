/*	Stand-in until the real VlrSimulationView is built (see OWNERS.md). */
#ifndef VlrSimulationViewH
#define VlrSimulationViewH

#include "VlrPlaceholderWidget.h"

class VlrSimulationView : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrSimulationView(QWidget * parent = nullptr) : VlrPlaceholderWidget(parent) {}
};

#endif // VlrSimulationViewH

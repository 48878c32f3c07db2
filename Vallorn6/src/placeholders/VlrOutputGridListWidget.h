/*	Stand-in until the real VlrOutputGridListWidget is built (see OWNERS.md). */
#ifndef VlrOutputGridListWidgetH
#define VlrOutputGridListWidgetH

#include "VlrPlaceholderWidget.h"

class VlrOutputGridListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrOutputGridListWidget(QWidget * parent) : VlrPlaceholderWidget(parent) {}
};

#endif // VlrOutputGridListWidgetH

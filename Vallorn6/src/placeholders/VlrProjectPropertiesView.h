/*	Stand-in until the real VlrProjectPropertiesView is built (see OWNERS.md). */
#ifndef VlrProjectPropertiesViewH
#define VlrProjectPropertiesViewH

#include "VlrPlaceholderWidget.h"

class VlrProjectPropertiesView : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrProjectPropertiesView(QWidget * parent = nullptr) : VlrPlaceholderWidget(parent) {}
};

#endif // VlrProjectPropertiesViewH

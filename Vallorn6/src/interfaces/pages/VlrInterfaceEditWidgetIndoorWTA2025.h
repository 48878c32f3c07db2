/*	The page of the adaptive indoor climate after WTA 6-2 (2025): four moisture load classes, the
	summer cap of the indoor temperature, the model's curves and the one-year preview.
*/
#ifndef VlrInterfaceEditWidgetIndoorWTA2025H
#define VlrInterfaceEditWidgetIndoorWTA2025H

#include "VlrInterfaceEditWidgetIndoorWTA2014.h"

/*! WTA 6-2 (2025) indoor climate. */
class VlrInterfaceEditWidgetIndoorWTA2025 : public VlrInterfaceEditWidgetIndoorWTA2014 {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetIndoorWTA2025(QWidget * parent) : VlrInterfaceEditWidgetIndoorWTA2014(parent, true) {}
};

#endif // VlrInterfaceEditWidgetIndoorWTA2025H

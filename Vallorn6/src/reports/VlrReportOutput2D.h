/*	The assessment report of a two-dimensional construction. */
#ifndef VlrReportOutput2DH
#define VlrReportOutput2DH

#include "VlrReportOutputBase.h"

/*! Assessment report of a 2D construction: frames 2, 3, 4, 9, 10. */
class VlrReportOutput2D : public VlrReportOutputBase {
	Q_OBJECT
public:
	using VlrReportOutputBase::VlrReportOutputBase;
	/*! A 2D report reads no single-layer series. */
	int layerCount() const override { return 0; }
	void setFrames() override;
};

#endif // VlrReportOutput2DH

/*	The assessment report of a one-dimensional construction. */
#ifndef VlrReportOutput1DH
#define VlrReportOutput1DH

#include "VlrReportOutputBase.h"

/*! Assessment report of a 1D construction: frames 2, 3, 4, 9, 10, 11. */
class VlrReportOutput1D : public VlrReportOutputBase {
	Q_OBJECT
public:
	using VlrReportOutputBase::VlrReportOutputBase;
	/*! One series per material range of the construction. */
	int layerCount() const override { return int(m_projectHelper.m_materialRanges1D.size()); }
	void setFrames() override;
};

#endif // VlrReportOutput1DH

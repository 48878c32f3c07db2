/*	What both assessment (results) reports share: the results state of the project. */
#ifndef VlrReportOutputBaseH
#define VlrReportOutputBaseH

#include "VlrReportBase.h"
#include "VlrReportOutputHelper.h"

/*! Base of the two results reports: the results state of the project. */
class VlrReportOutputBase : public VlrReportBase {
	Q_OBJECT
public:
	using VlrReportBase::VlrReportBase;
	/*! Analyses the project, reads its results (layerCount() layers), then makes the frames. */
	void setReportData(const Wendle::ReportData * data) override;
	/*! Number of single-layer series to read. */
	virtual int layerCount() const = 0;

	/*! What the solver left for the project. */
	VlrReportOutputHelper	m_outputHelper;
};

#endif // VlrReportOutputBaseH

/*	Frame 4 of the 2D reports: the construction sketch with its caption, the materials,
	every interface of the project and the location.
*/
#ifndef VlrReportFrameConstruction2DH
#define VlrReportFrameConstruction2DH

#include <QCoreApplication>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameBase.h"
#include "VlrReportFrameConstructionView2DHelper.h"

/*! The 2D construction frame. */
class VlrReportFrameConstruction2D : public VlrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameConstruction2D)
public:
	VlrReportFrameConstruction2D(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;
	/*! One sketch. */
	int sketchCount() const override { return 1; }

private:
	Wendle::TextFrame						m_titleFrame;
	VlrReportFrameConstructionView2DHelper	m_sketchHelper;
	Wendle::TextFrame						m_interfacesTitle;
	Wendle::Table							m_interfacesTable;
	Wendle::TextFrame						m_locationTitle;
	Wendle::Table							m_locationTable;
	Wendle::TextFrame						m_materialsTitle;
	Wendle::Table							m_materialsTable;
};

#endif // VlrReportFrameConstruction2DH

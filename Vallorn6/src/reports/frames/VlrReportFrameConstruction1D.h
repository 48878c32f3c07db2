/*	Frame 4 of the 1D reports: the layer sketch, the interfaces at both ends, the location,
	the materials with their basic parameters, and the thermal resistance and U-value.
*/
#ifndef VlrReportFrameConstruction1DH
#define VlrReportFrameConstruction1DH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameConstructionView1DHelper.h"

/*! Surface resistances from this value on (m2K/W) count as not defined. */
const double VLR_UNDEFINED_SURFACE_RESISTANCE = 10;

/*! The 1D construction frame. */
class VlrReportFrameConstruction1D : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameConstruction1D)
public:
	VlrReportFrameConstruction1D(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

	/*! 1 / (Rsi + R + Rse); false when a surface resistance is not defined (10 m2K/W or more). */
	static bool uValue(double thermalResistance, double firstSurfaceResistance, double secondSurfaceResistance,
					   double & u);
	/*! The table of R, the surface resistances and U, as the last update filled it. */
	const Wendle::Table & thermalTable() const { return m_thermalTable; }
	/*! The table of the materials with their basic parameters, as the last update filled it. */
	const Wendle::Table & materialsTable() const { return m_materialsTable; }

private:
	Wendle::TextFrame						m_titleFrame;
	VlrReportFrameConstructionView1DHelper	m_sketchHelper;
	Wendle::TextFrame						m_interfacesTitle;
	Wendle::Table							m_interfacesTable;
	Wendle::TextFrame						m_locationTitle;
	Wendle::Table							m_locationTable;
	Wendle::TextFrame						m_materialsTitle;
	Wendle::Table							m_materialsTable;
	Wendle::TextFrame						m_thermalTitle;
	Wendle::Table							m_thermalTable;
	/*! Why R and U are not available: the materials without data. */
	Wendle::TextFrame						m_thermalNote;
};

#endif // VlrReportFrameConstruction1DH

/*	Frame 5 of the input report of one-dimensional projects: the interfaces at both ends of
	the construction with their climates and, on request, the indoor climate charts of
	adaptive indoor climates and the location climate with its charts and the rain and wind
	per wall direction.
*/
#ifndef VlrReportFrameInterfacesAndClimateH
#define VlrReportFrameInterfacesAndClimateH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameAdaptiveWTA2025IndoorClimateHelper.h"
#include "VlrReportFrameAdaptiveWTAIndoorClimateHelper.h"
#include "VlrReportFrameInterfaceHelper.h"

class VlrReportSettings;

/*! The interfaces and climate frame. */
class VlrReportFrameInterfacesAndClimate : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameInterfacesAndClimate)
public:
	VlrReportFrameInterfacesAndClimate(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

	/*! The location climate table (to read back). */
	Wendle::Table & locationTable() { return m_locationTable; }

private:
	void addLocationClimate(const VlrReportSettings & settings, QPaintDevice * paintDevice, double width);

	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_firstSideFrame;
	Wendle::TextFrame	m_secondSideFrame;
	VlrReportFrameInterfaceHelper	m_firstSideHelper;
	VlrReportFrameInterfaceHelper	m_secondSideHelper;
	VlrReportFrameAdaptiveWTAIndoorClimateHelper		m_firstSideWTA;
	VlrReportFrameAdaptiveWTAIndoorClimateHelper		m_secondSideWTA;
	VlrReportFrameAdaptiveWTA2025IndoorClimateHelper	m_firstSideWTA2025;
	VlrReportFrameAdaptiveWTA2025IndoorClimateHelper	m_secondSideWTA2025;
	Wendle::TextFrame	m_locationFrame;
	Wendle::Table		m_locationTable;
};

#endif // VlrReportFrameInterfacesAndClimateH

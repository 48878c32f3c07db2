/*	Frame 5 of the input report of two-dimensional projects: the assigned interfaces in a
	table with their sketch colour and type, then per interface a heading, a sketch in which
	only this interface keeps its colour, and its description.
*/
#ifndef VlrReportFrameInterfaces2DH
#define VlrReportFrameInterfaces2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameBase.h"
#include "VlrReportFrameInterfaceHelper.h"

/*! The two-dimensional interfaces frame. */
class VlrReportFrameInterfaces2D : public VlrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameInterfaces2D)
public:
	/*! Takes the sorted names of the assigned interfaces; sketch k has the number k in the frame. */
	VlrReportFrameInterfaces2D(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

	/*! The type text of the table: "Unknown" for ground contact and other types. */
	static QString typeText(int interfaceType);

	/*! The sorted distinct names of the assigned interfaces. */
	const QStringList & interfaceNames() const { return m_interfaceNames; }
	/*! The table of the interfaces (to read back). */
	Wendle::Table & interfaceTable() { return m_interfaceTable; }

private:
	QStringList			m_interfaceNames;
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_messageFrame;
	Wendle::Table		m_interfaceTable;
	std::vector<std::unique_ptr<Wendle::TextFrame>>					m_interfaceHeadingFrames;
	std::vector<std::unique_ptr<VlrReportFrameInterfaceHelper>>		m_interfaceHelpers;
};

#endif // VlrReportFrameInterfaces2DH

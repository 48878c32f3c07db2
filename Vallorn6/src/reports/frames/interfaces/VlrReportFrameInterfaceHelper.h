/*	Description of one interface in a report frame, chosen by its type and climate model:
	the standard indoor, outdoor or ground climate values, the surface properties, the
	boundary and climate conditions of a detailed interface, ground temperature charts, or
	the default inputs of an external co-simulation interface.
*/
#ifndef VlrReportFrameInterfaceHelperH
#define VlrReportFrameInterfaceHelperH

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

class QPaintDevice;
class QTextDocument;
class VlrReportFrameBoundaryConditionHelper;
class VlrReportFrameClimateConditionHelper;
class VlrReportSettings;

namespace KOR {
	class Parameter;
}

namespace Wendle {
	class Report;
	class ReportFrameBase;
}

namespace VALLORN {
	class Interface;
	class Project;
}

/*! Writes one interface into a frame. Every table item gets a table of its own, kept until
	the next update, so that each item prints what it was made with.
*/
class VlrReportFrameInterfaceHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameInterfaceHelper)
public:
	VlrReportFrameInterfaceHelper(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameInterfaceHelper();
	VlrReportFrameInterfaceHelper(const VlrReportFrameInterfaceHelper &) = delete;
	VlrReportFrameInterfaceHelper & operator=(const VlrReportFrameInterfaceHelper &) = delete;

	/*! Appends the interface's description to the frame; itemFlag is the flag of the main
		description's items.
	*/
	void update(const VALLORN::Interface & iface, Wendle::ReportFrameBase & frame, QPaintDevice * paintDevice,
				double width, bool itemFlag);

	/*! Deletes the sub-helpers and tables of the last update. */
	void clearHelpers();

	/*! The default when the parameter is not set; else its value in the unit, or its stored
		value in the base unit when it does not convert.
	*/
	static double parameterValue(const KOR::Parameter & p, const std::string & unit, double defaultValue);

	/*! The format with the parameter's value in the unit (the default when it is not set). A
		value that does not convert shows its stored value with the base unit and
		"(not convertible)"; the message goes to the log.
	*/
	static QString parameterText(const QString & format, const KOR::Parameter & p, const std::string & unit,
								 double defaultValue, char notation = 'g', int precision = -1);

	/*! The tables of the last update, in the order of their items (to read back). */
	const std::vector<std::unique_ptr<Wendle::Table>> & tables() const { return m_tables; }
	/*! The boundary condition helpers of the last detailed description. */
	const std::vector<std::unique_ptr<VlrReportFrameBoundaryConditionHelper>> & boundaryConditionHelpers() const {
		return m_boundaryConditionHelpers;
	}
	/*! The climate condition helpers of the last detailed description. */
	const std::vector<std::unique_ptr<VlrReportFrameClimateConditionHelper>> & climateConditionHelpers() const {
		return m_climateConditionHelpers;
	}

private:
	/*! A new table of the helper, laid out from the settings. */
	Wendle::Table & newTable(int columns, int rows, const QVector<double> & sizes);
	/*! Adds a two-column table: merged centred heading, then the (label, value) rows. */
	void addTwoColumnTable(const QString & heading, const std::vector<std::pair<QString, QString>> & rows, bool flag);
	void addTable(Wendle::Table & table, bool flag);
	/*! A 1 x 1 table with the text. */
	void addMessageTable(const QString & text, bool flag);
	QString locationClimateLine() const;
	QString angle(const VALLORN::Interface & iface, int para) const;
	void addSurfaceProperties(const VALLORN::Interface & iface);

	void addIndoor(const VALLORN::Interface & iface);
	void addOutdoor(const VALLORN::Interface & iface);
	void addGround(const VALLORN::Interface & iface);
	void addGroundLiquidTransport(const VALLORN::Interface & iface);
	void addDetailed(const VALLORN::Interface & iface);
	void addExternal(const VALLORN::Interface & iface);
	void addCriticalGroundChart();
	void addWTAGroundChart(const VALLORN::Interface & iface);

	Wendle::Report *			m_report;
	QTextDocument *				m_textDocument;
	Wendle::TextFrame			m_boundaryConditionsTitle;
	Wendle::TextFrame			m_climateConditionsTitle;
	std::vector<std::unique_ptr<Wendle::Table>>							m_tables;
	std::vector<std::unique_ptr<VlrReportFrameBoundaryConditionHelper>>	m_boundaryConditionHelpers;
	std::vector<std::unique_ptr<VlrReportFrameClimateConditionHelper>>	m_climateConditionHelpers;

	// set for the duration of update()
	Wendle::ReportFrameBase *	m_frame = nullptr;
	QPaintDevice *				m_device = nullptr;
	double						m_width = 0;
	bool						m_itemFlag = false;
	const VlrReportSettings *	m_settings = nullptr;
	const VALLORN::Project *	m_project = nullptr;
};

#endif // VlrReportFrameInterfaceHelperH

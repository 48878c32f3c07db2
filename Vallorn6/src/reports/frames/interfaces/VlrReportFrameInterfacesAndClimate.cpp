/*
 * Describes the interfaces on the two sides of a construction and, if the settings ask for it, the
 * climate at the project's location. update() runs the same steps for both sides: heading,
 * description and, for matching indoor climates, WTA charts. addLocationClimate() then reads the
 * climate file and adds either all charts with a rain and wind table, or a single message table.
 * Items get pointers to member frames and tables, so these have to outlive the call that fills
 * them.
 */
#include "VlrReportFrameInterfacesAndClimate.h"

#include <cassert>
#include <memory>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_Interface.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrProjectHandler.h"
#include "VlrReportBase.h"
#include "VlrReportClimateStatistics.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

const char * const FUNC_ID = "[VlrReportFrameInterfacesAndClimate::addLocationClimate]";

/*! The first interface of the project with the name; a default interface (no type) without one. */
VALLORN::Interface interfaceNamed(const VALLORN::Project & project, const std::string & name) {
	for (const VALLORN::Interface & i : project.conditions.interfaces)
		if (i.m_name == name)
			return i;
	// Returned by value, so update() has an object for a side without an interface and needs no
	// null test.
	return VALLORN::Interface();
}

/*! The project's file path with its placeholders resolved, as the report's project knows them. */
KOR::Path resolvedPath(const VALLORN::Project & project, const KOR::Path & path) {
	// The order matters: instance() is used only once it exists, and project() only when the
	// handler is valid. Comparing addresses makes sure that the handler's placeholders belong to
	// this very project; otherwise the project's own are used.
	if (VlrProjectHandler::hasInstance() && VlrProjectHandler::instance().isValid() &&
		&VlrProjectHandler::instance().project() == &project)
		return VlrProjectHandler::instance().replacePathPlaceholders(path);
	return path.withReplacedPlaceholders(project.placeholders);
}

} // namespace


// Each side has its own helpers because a description helper keeps its tables only until its next
// update. One helper for both sides would drop the first side's tables while the frame still needs
// them.
VlrReportFrameInterfacesAndClimate::VlrReportFrameInterfacesAndClimate(Wendle::Report * report,
																	   QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_firstSideFrame(textDocument),
	m_secondSideFrame(textDocument),
	m_firstSideHelper(report, textDocument),
	m_secondSideHelper(report, textDocument),
	m_firstSideWTA(report),
	m_secondSideWTA(report),
	m_firstSideWTA2025(report),
	m_secondSideWTA2025(report),
	m_locationFrame(textDocument),
	m_locationTable(true, QSize())
{
}


void VlrReportFrameInterfacesAndClimate::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VALLORN::Project & project = *report->m_project;
	const VlrReportProjectHelper & helper = report->m_projectHelper;
	const VALLORN::Interface first = interfaceNamed(project, helper.m_leftInterface);
	const VALLORN::Interface second = interfaceNamed(project, helper.m_rightInterface);
	// The left interface is the first side and the right one the second, whatever the direction:
	// outside PT_1DX the left one is labelled bottom and the right one top.
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	const QString firstSide = inX ? tr("left") : tr("bottom");
	const QString secondSide = inX ? tr("right") : tr("top");
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Interfaces and Climate")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	// Bundles references to locals and members so that one loop serves both sides; it must not
	// outlive update(). The flag goes to the description as its itemFlag.
	struct Side {
		Wendle::TextFrame & heading;
		const QString & name;
		const VALLORN::Interface & iface;
		VlrReportFrameInterfaceHelper & description;
		VlrReportFrameAdaptiveWTAIndoorClimateHelper & wta;
		VlrReportFrameAdaptiveWTA2025IndoorClimateHelper & wta2025;
		bool flag;
	};
	const Side sides[2] = {
		{m_firstSideFrame, firstSide, first, m_firstSideHelper, m_firstSideWTA, m_firstSideWTA2025, false},
		{m_secondSideFrame, secondSide, second, m_secondSideHelper, m_secondSideWTA, m_secondSideWTA2025, true}};
	for (const Side & side : sides) {
		side.heading.setText(QString("<h3>%1</h3>").arg(tr("Interface on %1 side").arg(side.name)));
		addItem(new Wendle::ReportFrameItemTextFrame(&side.heading, paintDevice, width, 2 * s, 0, false));
		side.description.update(side.iface, *this, paintDevice, width, side.flag);
		// The indoor climate type counts only for engineering indoor interfaces, and at most one
		// of the two chart helpers runs per side.
		if (derivedSettings->m_wtaClimateCharts && side.iface.m_type == VALLORN::Interface::IT_EngineeringIndoor) {
			if (side.iface.m_climateTypeIndoor == VALLORN::Interface::CTI_IndoorWTA)
				side.wta.update(side.iface, this, paintDevice, width, true);
			else if (side.iface.m_climateTypeIndoor == VALLORN::Interface::CTI_IndoorWTA2025)
				side.wta2025.update(side.iface, this, paintDevice, width, true);
		}
	}
	// Added once after both sides, since it depends on the project's climate file and not on an
	// interface.
	if (derivedSettings->m_outdoorClimateCharts)
		addLocationClimate(*derivedSettings, paintDevice, width);
	Wendle::ReportFrameBase::update(paintDevice, width);
}


// Uses the report and its project unchecked, so it may be called only after the checks in
// update().
void VlrReportFrameInterfacesAndClimate::addLocationClimate(const VlrReportSettings & settings,
															QPaintDevice * paintDevice, double width)
{
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	const double s = m_report->spacing(m_report->m_spacing2);
	m_locationFrame.setText(QString("<h3>%1</h3>").arg(tr("Location (outdoor) climate")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_locationFrame, paintDevice, width, s, 0, false));

	KOR::Path path;
	try {
		path = resolvedPath(*report->m_project, report->m_project->init.climateDataFilePath);
	}
	catch (KOR::Exception & ex) {
		// A path that cannot be resolved is logged and used as stored. If reading it then fails,
		// the message table shows this stored path.
		ex.writeMessageStackToError();
		path = report->m_project->init.climateDataFilePath;
	}
	if (!path.isValid()) {
		VlrReportFrameConventions::prepareTable(m_locationTable, settings, 1, 1, 1, QVector<double>{100});
		m_locationTable.setCellText(0, 0, tr("<h3>No location set.</h3>"), Qt::AlignCenter);
		addItem(new Wendle::ReportFrameItemTable(&m_locationTable, paintDevice, width, s, 0, true));
		return;
	}
	typedef ZELM::ClimateDataLoader L;
	// Charts wait here until everything has been read. If the radiation series fails after the
	// temperature chart was built, no chart reaches the frame and only the message appears.
	std::vector<std::unique_ptr<PLV::ReportFrameItemTimeLineDataChart>> charts;
	VlrReportClimateStatistics::RainAndWind stats;
	try {
		L loader;
		loader.readClimateData(path, false);
		const std::vector<double> hours = VlrReportClimateStatistics::timeAxisInHours(loader);
		const KOR::UnitVector time(hours.begin(), hours.end(), KOR::Unit("h"));
		// Values are paired with the time axis by index. With 8760 time points, a series of 8759
		// values throws, and the catch below treats this like a read error.
		const auto series = [&loader, &time](int q, const char * unit) {
			const std::vector<double> & v = loader.m_data[q];
			// a short or long series would pair values with the wrong times
			if (v.size() != time.size())
				throw KOR::Exception("Climate data series and time axis differ in length.", FUNC_ID);
			return KOR::UnitVector(v.begin(), v.end(), KOR::Unit(unit));
		};
		// a chart is never cut at a page break
		const auto chart = [&](const QString & axisTitle) {
			// The returned pointer is only for adding lines; the chart stays owned by the list.
			// The cast cuts the spacing to whole units, so 7.5 becomes 7.
			charts.emplace_back(new PLV::ReportFrameItemTimeLineDataChart(paintDevice, width, true,
				static_cast<unsigned int>(s), 0, QString(), axisTitle, false, 10, 0));
			return charts.back().get();
		};
		// The literal is split before the C because C is a hex digit and would otherwise be read
		// as part of the escape.
		chart(tr("Temperature in \xC2\xB0""C"))->addLineData(time, series(L::CQ_TEMPERATURE, "C"),
															  tr("Air temperature"), Qt::red, 3);
		chart(tr("Relative humidity in %"))->addLineData(time, series(L::CQ_RELATIVE_HUMIDITY, "%"),
														 tr("Air relative humidity"), QColor("deepskyblue"), 3);
		PLV::ReportFrameItemTimeLineDataChart * radiation = chart(tr("Solar radiation in W/m²"));
		radiation->addLineData(time, series(L::CQ_DIRECT_RADIATION, "W/m2"), tr("Direct radiation"), QColor("yellow"), 3);
		radiation->addLineData(time, series(L::CQ_DIFFUSE_RADIATION, "W/m2"), tr("Diffuse radiation"),
							   QColor("orange"), 2);
		// Stays inside the try block, so a failure here discards the finished charts as well.
		stats = VlrReportClimateStatistics::rainAndWind(loader);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		VlrReportFrameConventions::prepareTable(m_locationTable, settings, 1, 2, 1, QVector<double>{100});
		m_locationTable.setCellText(0, 0, tr("<h3>Cannot read climate data:</h3>"), Qt::AlignCenter);
		m_locationTable.setCellText(0, 1, VlrReportFrameConventions::userText(path.str()), Qt::AlignLeft);
		addItem(new Wendle::ReportFrameItemTable(&m_locationTable, paintDevice, width, s, s, true));
		return;
	}
	// release() gives up ownership as each chart goes to the frame, leaving only null pointers in
	// the list.
	for (auto & c : charts)
		addItem(c.release());

	typedef VlrReportClimateStatistics::WallSector WS;
	// The value is computed before the call even when it is not defined, and is then dropped in
	// favour of "n/a".
	const auto number = [](bool defined, double v) {
		return defined ? VlrReportFrameConventions::number("%L1", v, 1) : tr("n/a");
	};
	// The message branches above use the same table but return at once, so it is laid out once per
	// call. One heading row, one total row and four walls make six rows.
	VlrReportFrameConventions::prepareTable(m_locationTable, settings, 3, 6, 1, QVector<double>{20, 20, 20});
	m_locationTable.setCellText(1, 0, tr("Total rain in mm/a"), Qt::AlignCenter);
	m_locationTable.setCellText(2, 0, tr("Mean wind speed in m/s"), Qt::AlignCenter);
	m_locationTable.setCellText(0, 1, tr("Total (horizontal rain)"), Qt::AlignCenter);
	m_locationTable.setCellText(1, 1, number(stats.hasRain(), stats.totalRain()), Qt::AlignRight);
	m_locationTable.setCellText(2, 1, number(stats.hasMeanWindSpeed(), stats.meanWindSpeed()), Qt::AlignRight);
	// The names are only marked for translation here and translated by tr() in the loop. Their
	// order has to match WallSector, because w also selects the sector and its rain: index 2, the
	// south wall, goes to row 4.
	const char * walls[VlrReportClimateStatistics::NUM_WS] = {
		QT_TR_NOOP("North wall"), QT_TR_NOOP("East wall"), QT_TR_NOOP("South wall"), QT_TR_NOOP("West wall")};
	for (int w = 0; w < VlrReportClimateStatistics::NUM_WS; ++w) {
		const WS sector = WS(w);
		m_locationTable.setCellText(0, 2 + w, tr(walls[w]), Qt::AlignCenter);
		// Rain is available for all sectors or for none, whereas wind speed is tested per sector,
		// so a wall can show a rain sum beside "n/a".
		m_locationTable.setCellText(1, 2 + w, number(stats.hasSectorRain(), stats.sectorRain[w]), Qt::AlignRight);
		m_locationTable.setCellText(2, 2 + w, number(stats.hasMeanWindSpeed(sector), stats.meanWindSpeed(sector)),
									Qt::AlignRight);
	}
	// the six rows stay on one page
	addItem(new Wendle::ReportFrameItemTable(&m_locationTable, paintDevice, width, s, s, false));
}

/*
 * Describes one interface in a report frame: the interface type selects one of five layouts, and
 * each adds its tables, titles and charts in the order in which they are to appear. update() puts
 * the frame, device, width, settings and project into members, and the add functions work from
 * these, so they depend on being run through update(). Tables, titles and sub-helpers are kept in
 * members too, because the frame items take their addresses; the next update() discards the tables
 * and sub-helpers of the previous one. Parameters that are unset or do not convert mostly fall
 * back to a default or the stored value, so that a bad entry does not stop the report.
 */
#include "VlrReportFrameInterfaceHelper.h"

#include <cassert>
#include <cmath>
#include <map>
#include <set>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ClimateDefaults.h>
#include <VALLORN_GeneratedClimateCondName.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>
#include <VALLORN_InterfaceModelKey.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>
#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrInterfaceData.h"
#include "VlrProjectHandler.h"
#include "VlrReportBase.h"
#include "VlrReportFrameBoundaryConditionHelper.h"
#include "VlrReportFrameClimateConditionHelper.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

typedef VALLORN::Interface IF;
typedef std::pair<QString, QString> Row;

const char * const DEGREE_C = "\xC2\xB0""C";

// The format needs exactly one placeholder and already contains the unit text, so v must be given
// in that unit.
QString value(const char * format, double v) {
	return VlrReportFrameConventions::displayFormat(QString::fromUtf8(format)).arg(v);
}

// precision counts the digits after the decimal point of the mantissa: 5e-6 with precision 1 gives
// 5.0e-06 in an English locale.
QString exponent(const char * format, double v, int precision) {
	return VlrReportFrameConventions::displayFormat(QString::fromUtf8(format)).arg(v, 0, 'e', precision);
}

bool flagOn(const IF & iface, IF::flag_t f) {
	return iface.m_flag[f].isEnabled();
}

// Tells a flag that was never given from one that was switched off. addIndoor() needs the
// difference, because a missing cooling flag counts as on for some models.
bool flagNamed(const IF & iface, IF::flag_t f) {
	return !iface.m_flag[f].m_name.empty();
}

bool isSet(const KOR::Parameter & p) {
	return !p.m_name.empty();
}

/*! The project's file path with its placeholders resolved, as the report's project knows them. */
KOR::Path resolvedPath(const VALLORN::Project & project, const KOR::Path & path) {
	// The handler's replacement is used only when its open project is the very object being
	// reported, compared by address. Any other project is resolved with its own placeholders, so
	// the paths of two projects cannot mix. hasInstance() has to come first, before instance() is
	// used.
	if (VlrProjectHandler::hasInstance() && VlrProjectHandler::instance().isValid() &&
		&VlrProjectHandler::instance().project() == &project)
		return VlrProjectHandler::instance().replacePathPlaceholders(path);
	return path.withReplacedPlaceholders(project.placeholders);
}

} // namespace


// The two titles are members rather than locals of addDetailed() because the text items keep
// pointing at them after that function returns.
VlrReportFrameInterfaceHelper::VlrReportFrameInterfaceHelper(Wendle::Report * report, QTextDocument * textDocument) :
	m_report(report),
	m_textDocument(textDocument),
	m_boundaryConditionsTitle(textDocument),
	m_climateConditionsTitle(textDocument)
{
}


VlrReportFrameInterfaceHelper::~VlrReportFrameInterfaceHelper() {
	clearHelpers();
}


// Frame items made by an earlier update() point into these lists, so they must not be used any
// more once this has run.
void VlrReportFrameInterfaceHelper::clearHelpers() {
	m_boundaryConditionHelpers.clear();
	m_climateConditionHelpers.clear();
	m_tables.clear();
}


// Has three outcomes: the default for an unset parameter, the converted value, or the stored value
// as it is when the conversion fails. In the last case the number is not in the requested unit,
// and just the log tells so.
double VlrReportFrameInterfaceHelper::parameterValue(const KOR::Parameter & p, const std::string & unit,
													 double defaultValue)
{
	if (!isSet(p))
		return defaultValue;
	try {
		return p.get_value(KOR::Unit(unit));
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		return p.m_value;
	}
}


QString VlrReportFrameInterfaceHelper::parameterText(const QString & format, const KOR::Parameter & p,
													 const std::string & unit, double defaultValue, char notation,
													 int precision)
{
	// The unit text is part of the format and must agree with unit and with the default: "%L1 %"
	// with an unset parameter and a default of 50 prints 50 %.
	if (!isSet(p))
		return VlrReportFrameConventions::displayFormat(format).arg(defaultValue, 0, notation, precision);
	try {
		return VlrReportFrameConventions::displayFormat(format).arg(p.get_value(KOR::Unit(unit)), 0, notation, precision);
	}
	catch (KOR::Exception & ex) {
		// the stored value with its base unit; the report goes on
		ex.writeMessageStackToError();
		// The stored number belongs to the base unit, so that unit is named and not the one used
		// for input. If the base unit cannot be built, the input unit's name is the last resort.
		std::string base;
		try {
			base = KOR::Unit(p.m_ioUnit.baseUnitIndex()).name();
		}
		catch (KOR::Exception &) {
			base = p.m_ioUnit.name();
		}
		// The caller's format is dropped here, since its unit text would be wrong for a value that
		// was not converted.
		return tr("%L1 %2 (not convertible)").arg(p.m_value).arg(QString::fromStdString(base));
	}
}


// The size is fixed on creation, so callers have to know their row count beforehand. The reference
// stays valid until clearHelpers().
Wendle::Table & VlrReportFrameInterfaceHelper::newTable(int columns, int rows, const QVector<double> & sizes) {
	// Each table is allocated on its own: its address, which a frame item will hold, does not
	// change when the list grows.
	m_tables.emplace_back(new Wendle::Table(true, QSize()));
	Wendle::Table & table = *m_tables.back();
	table.set(m_settings->m_tablePrepare.get(columns, rows, 1, 100));
	// Without sizes the column widths stay as the prepared settings define them.
	if (!sizes.isEmpty())
		table.setFixedColumnSizes(sizes);
	return table;
}


// Call it once the cells are filled. The table must come from newTable() or live equally long, as
// the item gets its address.
void VlrReportFrameInterfaceHelper::addTable(Wendle::Table & table, bool flag) {
	const double s = m_report->spacing(m_report->m_spacing2);
	m_frame->addItem(new Wendle::ReportFrameItemTable(&table, m_device, m_width, s, 0, flag));
}


void VlrReportFrameInterfaceHelper::addTwoColumnTable(const QString & heading, const std::vector<Row> & rows,
													  bool flag)
{
	// The heading takes one row of its own across both columns, so entry i of rows lands in table
	// row i + 1.
	Wendle::Table & table = newTable(2, 1 + int(rows.size()), QVector<double>{65, 35});
	table.mergeCells(0, 0, 2, 1);
	table.setCellText(0, 0, heading, Qt::AlignCenter);
	for (std::size_t i = 0; i < rows.size(); ++i) {
		table.setCellText(0, 1 + int(i), rows[i].first, Qt::AlignLeft);
		table.setCellText(1, 1 + int(i), rows[i].second, Qt::AlignLeft);
	}
	addTable(table, flag);
}


// Used where a chart cannot be drawn, so that the reader finds the reason in its place.
void VlrReportFrameInterfaceHelper::addMessageTable(const QString & text, bool flag) {
	Wendle::Table & table = newTable(1, 1, QVector<double>());
	table.setCellText(0, 0, text, Qt::AlignLeft);
	addTable(table, flag);
}


// A missing project, an invalid path and a failed placeholder replacement all end in the same
// text. Whether the file exists is not checked here; addWTAGroundChart() does that for itself.
QString VlrReportFrameInterfaceHelper::locationClimateLine() const {
	if (m_project == nullptr)
		return tr("No location climate set");
	try {
		const KOR::Path path = resolvedPath(*m_project, m_project->init.climateDataFilePath);
		if (path.isValid())
			return tr("Climate: %1").arg(VlrReportFrameConventions::userText(path.str()));
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
	}
	return tr("No location climate set");
}


QString VlrReportFrameInterfaceHelper::angle(const VALLORN::Interface & iface, int para) const {
	const KOR::Parameter & p = iface.m_para[para];
	try {
		// The value is converted to degrees whatever angle unit the parameter was entered in, so
		// the sign can be a fixed part of the format.
		return QString("%L1\u00b0").arg(p.get_value(KOR::Unit("Deg")));
	}
	catch (KOR::Exception & ex) {
		// an angle in a unit that is no angle: the stored value, the report goes on
		ex.writeMessageStackToError();
		return tr("%L1 %2 (not convertible)").arg(p.m_value)
			.arg(QString::fromStdString(KOR::Unit(p.m_ioUnit.baseUnitIndex()).name()));
	}
}


void VlrReportFrameInterfaceHelper::addSurfaceProperties(const VALLORN::Interface & iface) {
	// Four rows: the heading, the two angles, and the climate line, which is merged across both
	// columns because a path is long.
	Wendle::Table & table = newTable(2, 4, QVector<double>{65, 35});
	table.mergeCells(0, 0, 2, 1);
	table.setCellText(0, 0, tr("<b>Surface properties</b>"), Qt::AlignCenter);
	table.setCellText(0, 1, tr("Orientation"), Qt::AlignLeft);
	table.setCellText(1, 1, angle(iface, IF::P_Orientation), Qt::AlignLeft);
	table.setCellText(0, 2, tr("Inclination"), Qt::AlignLeft);
	table.setCellText(1, 2, angle(iface, IF::P_Inclination), Qt::AlignLeft);
	table.mergeCells(0, 3, 2, 1);
	table.setCellText(0, 3, locationClimateLine(), Qt::AlignLeft);
	addTable(table, false);
}


void VlrReportFrameInterfaceHelper::update(const VALLORN::Interface & iface, Wendle::ReportFrameBase & frame,
										   QPaintDevice * paintDevice, double width, bool itemFlag)
{
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	if (derivedSettings == nullptr)
		return;
	// Comes after the settings check, so a call that fails there leaves the tables of the previous
	// one intact.
	clearHelpers();
	m_settings = derivedSettings;
	m_frame = &frame;
	m_device = paintDevice;
	m_width = width;
	m_itemFlag = itemFlag;
	// The project is known only to reports derived from VlrReportBase. For others it stays null,
	// and the functions below then do without climate path, condition lists and ground curves.
	const VlrReportBase * base = dynamic_cast<const VlrReportBase *>(m_report);
	m_project = base != nullptr ? base->m_project : nullptr;
	// An interface type without a case adds nothing to the frame.
	switch (iface.m_type) {
		case IF::IT_EngineeringIndoor:	addIndoor(iface); break;
		case IF::IT_EngineeringOutdoor:	addOutdoor(iface); break;
		case IF::IT_Detailed:			addDetailed(iface); break;
		case IF::IT_GroundContact:		addGround(iface); break;
		case IF::IT_External:			addExternal(iface); break;
		default: break;
	}
	// Frame and device belong to the caller and may be gone after this call, so no pointer to them
	// is kept. The tables stay, since the frame's items still need them.
	m_frame = nullptr;
	m_device = nullptr;
}


// *** indoor ***

void VlrReportFrameInterfaceHelper::addIndoor(const VALLORN::Interface & iface) {
	const int model = iface.m_climateTypeIndoor;
	const QString engineering = tr("<b>Engineering Indoor</b>");
	switch (model) {
		case IF::CTI_IndoorDIN4108_2001Downwards:
		case IF::CTI_IndoorDIN4108_2001Horizontal:
		case IF::CTI_IndoorDIN4108_2014:
		case IF::CTI_IndoorUserData: {
			QString t, rh, h, beta;
			const QString tFormat = QString::fromUtf8("%L1 \xC2\xB0""C");
			// User data falls back parameter by parameter: 20 °C, 50 %, 8 W/(m²·K) and 5e-6 s/m
			// stand in for whatever is not set.
			if (model == IF::CTI_IndoorUserData) {
				t = parameterText(tFormat, iface.m_para[IF::P_CustomIndoorTemperature], "C", 20);
				rh = parameterText("%L1 %", iface.m_para[IF::P_CustomIndoorRelativeHumidity], "%", 50);
				h = parameterText("%L1 W/(m²·K)", iface.m_para[IF::P_CustomIndoorHeatTransferCoefficient], "W/m2K", 8);
				beta = parameterText("%L1 s/m", iface.m_para[IF::P_CustomIndoorVaporTransferCoefficient], "s/m", 5e-6,
									 'e', 1);
			}
			else {
				// The record holds kelvin and fractions, while the table prints °C and percent:
				// 293.15 becomes 20 and 0.5 becomes 50.
				const VALLORN::IndoorClimateDefaults record(model);
				t = tFormat.arg(record.m_temperature - 273.15);
				rh = value("%L1 %", record.m_relativeHumidity * 100);
				h = value("%L1 W/(m²·K)", record.heatTransferCoefficient());
				beta = exponent("%L1 s/m", record.m_vaporTransferCoefficient, 1);
			}
			// Indexed with the model value itself, so the three DIN models must keep the values 0,
			// 1 and 2 in this order. User data has its own text in the conditional below and does
			// not reach the array.
			const char * headings[] = {
				QT_TR_NOOP("%1 - DIN 4108-3 2001 Downwards, wall, condensation period"),
				QT_TR_NOOP("%1 - DIN 4108-3 2001 horizontal and upwards, wall, condensation period"),
				QT_TR_NOOP("%1 - DIN 4108-3 2014 and 2018, wall, condensation period")};
			const QString heading = model == IF::CTI_IndoorUserData ? tr("%1 - User defined data").arg(engineering)
																	: tr(headings[model]).arg(engineering);
			addTwoColumnTable(heading, {
				Row(tr("Temperature"), t), Row(tr("Relative humidity"), rh), Row(tr("Exchange coefficient heat"), h),
				Row(tr("Exchange coefficient vapour"), beta)}, m_itemFlag);
			break;
		}
		case IF::CTI_IndoorWTA: {
			Wendle::Table & table = newTable(1, 2, QVector<double>());
			table.setCellText(0, 0, tr("%1 - Adaptive indoor climate model (ISO 15026, WTA 6.2 etc.)").arg(engineering),
							  Qt::AlignCenter);
			// An empty description means that the load type is not known; the cell then says so
			// instead of staying blank.
			QString load = VlrInterfaceData::wtaModelTypeDescription(3, iface.m_indoorWTAType);
			table.setCellText(0, 1, load.isEmpty() ? tr("Unknown moisture load") : load, Qt::AlignLeft);
			addTable(table, m_itemFlag);
			break;
		}
		case IF::CTI_IndoorWTA2025:
		case IF::CTI_IndoorASHRAE160Simplified: {
			// summer cooling unless switched off explicitly
			const bool cooling = !flagNamed(iface, IF::F_UseIndoorCooling) || flagOn(iface, IF::F_UseIndoorCooling);
			const QString coolingText = cooling ? tr("enabled") : tr("disabled");
			// Both models need three rows but fill them differently: the first has heading,
			// moisture load and cooling, the second heading, cooling and description. Fixed widths
			// are set just for the second.
			Wendle::Table & table = newTable(2, 3, model == IF::CTI_IndoorWTA2025 ? QVector<double>()
																				  : QVector<double>{65, 35});
			if (model == IF::CTI_IndoorWTA2025) {
				table.setCellText(0, 0, tr("%1 - Adaptive indoor climate model (WTA 6.2-2025)").arg(engineering),
								  Qt::AlignCenter);
				const QString load = VlrInterfaceData::wtaModelTypeDescription(4, iface.m_indoorWTAType);
				table.setCellText(0, 1, load.isEmpty() ? tr("Unknown moisture load") : load, Qt::AlignLeft);
				table.setCellText(0, 2, tr("Summer cooling"), Qt::AlignLeft);
				table.setCellText(1, 2, coolingText, Qt::AlignLeft);
			}
			else {
				table.mergeCells(0, 0, 2, 1);
				table.setCellText(0, 0, tr("%1 - Adaptive indoor climate model (ASHRAE 160 simplified method)")
								  .arg(engineering), Qt::AlignCenter);
				table.setCellText(0, 1, tr("Summer cooling"), Qt::AlignLeft);
				table.setCellText(1, 1, coolingText, Qt::AlignLeft);
				table.setCellText(0, 2, tr("Description"), Qt::AlignLeft);
				table.setCellText(1, 2, tr("Indoor temperature follows Table 4-1 and indoor relative humidity "
										   "follows Table 4-2."), Qt::AlignLeft);
			}
			addTable(table, m_itemFlag);
			break;
		}
		case IF::CTI_IndoorASHRAE160Intermediate: {
			// Here the enabled state alone decides, whereas the two models above treat a cooling
			// flag without a name as switched on.
			const bool cooling = flagOn(iface, IF::F_UseIndoorCooling);
			const bool dehumidify = flagOn(iface, IF::F_ASHRAE160Dehumidify);
			// With cooling the table has heading, labels and values, which makes 3 rows. Without
			// it a second heading and six settings follow: 3 + 1 + 6 = 10.
			Wendle::Table & table = newTable(5, cooling ? 3 : 10, QVector<double>{20, 20, 20, 20, 20});
			table.mergeCells(0, 0, 5, 1);
			table.setCellText(0, 0, tr("%1 - Adaptive indoor climate model (ASHRAE 160 intermediate method)")
							  .arg(engineering), Qt::AlignCenter);
			// For these two coefficients an unset parameter is reported as "Not set", so the
			// default of 0 passed below does not get printed.
			const KOR::Parameter & h = iface.m_para[IF::P_CustomIndoorHeatTransferCoefficient];
			const KOR::Parameter & beta = iface.m_para[IF::P_CustomIndoorVaporTransferCoefficient];
			// The pairs run across the table: the label goes to row 1 and the value to row 2 of
			// the same column. The humidity setpoint has a meaning only with dehumidification and
			// is a dash otherwise.
			const Row columns[5] = {
				Row(tr("HVAC Cooling"), cooling ? tr("Yes") : tr("No")),
				Row(tr("Dehumidification"), dehumidify ? tr("Yes") : tr("No")),
				Row(tr("Humidity setpoint"), dehumidify
					? parameterText("%L1 %", iface.m_para[IF::P_ASHRAE160HumiditySetpoint], "%", 50)
					: QString("-")),
				Row(tr("Heat transfer coefficient"), isSet(h)
					? parameterText("%L1 W/(m²·K)", h, "W/m2K", 0) : tr("Not set")),
				Row(tr("Vapour transfer coefficient"), isSet(beta)
					? parameterText("%L1 s/m", beta, "s/m", 0) : tr("Not set"))};
			for (int c = 0; c < 5; ++c) {
				table.setCellText(c, 1, columns[c].first, Qt::AlignLeft);
				table.setCellText(c, 2, columns[c].second, Qt::AlignLeft);
			}
			if (!cooling) {
				table.mergeCells(0, 3, 5, 1);
				table.setCellText(0, 3, tr("%1 - Settings in case without HVAC system").arg(engineering), Qt::AlignCenter);
				// The occupancy decides what the third row shows: the number of bedrooms for
				// residential use, default 3, or else the moisture load, default 288 g/h. The
				// bedrooms are cut to a whole number, so 2.9 would print as 2.
				const bool residential = iface.m_ashrae160Occupancy == IF::AO_ASHRAE160Residential;
				// The air change rate is printed for user-defined ventilation alone; with the
				// other modes a stored rate would mislead and a dash is shown.
				const bool userVentilation = iface.m_ashrae160Ventilation == IF::AV_ASHRAE160VentUserDefined;
				const Row rows[6] = {
					Row(tr("Building volume"), parameterText("%L1 m³",
						iface.m_para[IF::P_ASHRAE160BuildingVolume], "m3", 250)),
					Row(tr("Occupancy mode"), ashrae160OccupancyText(iface.m_ashrae160Occupancy)),
					residential
						? Row(tr("Number of bedrooms"), QString::number(
							  int(parameterValue(iface.m_para[IF::P_ASHRAE160Bedrooms], "---", 3))))
						: Row(tr("Moisture load"), parameterText("%L1 g/h",
							  iface.m_para[IF::P_ASHRAE160MoistureGenerationRate], "g/h", 288)),
					Row(tr("Ventilation mode"), ashrae160VentilationText(iface.m_ashrae160Ventilation)),
					Row(tr("Ventilation user value"), userVentilation
						? parameterText("%L1 1/h", iface.m_para[IF::P_ASHRAE160AirChangeRate], "1/h", 0.2)
						: QString("-")),
					Row(tr("Jetted tub"), flagOn(iface, IF::F_ASHRAE160JettedTub) ? tr("yes") : tr("no"))};
				// Rows 0 to 3 are taken, so the settings fill rows 4 to 9. The label spans columns
				// 0 and 1, which is why the value goes to column 2.
				for (int r = 0; r < 6; ++r) {
					table.mergeCells(0, 4 + r, 2, 1);
					table.setCellText(0, 4 + r, rows[r].first, Qt::AlignLeft);
					table.setCellText(2, 4 + r, rows[r].second, Qt::AlignLeft);
				}
			}
			addTable(table, m_itemFlag);
			break;
		}
		default:
			break;
	}
}


// *** outdoor ***

void VlrReportFrameInterfaceHelper::addOutdoor(const VALLORN::Interface & iface) {
	const int model = iface.m_climateTypeOutdoor;
	// This model is complete in itself: its values come from the record and no surface properties
	// or fluxes are listed.
	if (model == IF::CTO_OutdoorDIN4108) {
		const VALLORN::OutdoorClimateDefaults record(model);
		addTwoColumnTable(tr("<b>Engineering Outdoor</b> - DIN 4108-3 2001, wall, condensation period"), {
			Row(tr("Temperature"), value("%L1 \xC2\xB0""C", record.m_temperature - 273.15)),
			Row(tr("Relative humidity"), value("%L1 %", record.m_relativeHumidity * 100)),
			Row(tr("Exchange coefficient heat"), value("%L1 W/(m²·K)", record.heatTransferCoefficient())),
			Row(tr("Exchange coefficient vapour"), exponent("%L1 s/m", record.m_vaporTransferCoefficient, 1))},
			m_itemFlag);
		return;
	}
	// Any further outdoor model is left out before something has been added to the frame.
	if (model != IF::CTO_OutdoorUserData && model != IF::CTO_OutdoorASHRAE160)
		return;
	addSurfaceProperties(iface);
	Wendle::Table & table = newTable(3, 7, QVector<double>{40, 40, 20});
	table.mergeCells(0, 0, 3, 1);
	table.setCellText(0, 0, model == IF::CTO_OutdoorUserData ? tr("<b>Engineering Outdoor</b> - User defined values")
															  : tr("<b>Engineering Outdoor</b> - ASHRAE 160"),
					  Qt::AlignCenter);
	// Writes one flux as name, coefficient and value, or as name and "not used" when its flag is
	// off. An empty name marks a continuation of the row above, such as the sd-value under vapour
	// diffusion: with the flag off it stays blank, so that "not used" does not appear twice.
	const auto row = [&](int r, const QString & flux, IF::flag_t flag, const QString & coefficient,
						 const QString & text) {
		table.setCellText(0, r, flux, Qt::AlignLeft);
		if (flagOn(iface, flag)) {
			table.setCellText(1, r, coefficient, Qt::AlignLeft);
			table.setCellText(2, r, text, Qt::AlignLeft);
		}
		else if (!flux.isEmpty())
			table.setCellText(1, r, tr("not used"), Qt::AlignLeft);
	};
	// The text is built before the row checks its flag, so a parameter that does not convert is
	// logged even for a flux that is switched off. Unset parameters print as 0.
	const auto para = [&iface](const char * format, IF::para_t p, const char * unit) {
		return parameterText(format, iface.m_para[p], unit, 0);
	};
	row(1, tr("Heat conduction"), IF::F_UseHeatCond, tr("Exchange coefficient"),
		para("%L1 W/(m²·K)", IF::P_OutdoorHeatTransferCoefficient, "W/m2K"));
	row(2, tr("Vapour diffusion"), IF::F_UseVapDiff, tr("Exchange coefficient"),
		para("%L1 s/m", IF::P_OutdoorVaporTransferCoefficient, "s/m"));
	row(3, QString(), IF::F_UseVapDiff, tr("sd-value surface coating"), para("%L1 m", IF::P_OutdoorSdValue, "m"));
	row(4, tr("Short-wave solar radiation"), IF::F_UseShortWaveRadiation, tr("Adsorption coefficient"),
		para("%L1 -", IF::P_OutdoorAdsorptionCoefficient, "-"));
	row(5, tr("Long-wave radiation"), IF::F_UseLongWaveRadiation, tr("Emission coefficient"),
		para("%L1 -", IF::P_OutdoorEmissionCoefficient, "-"));
	// The last row holds rain for both models, with one reduction coefficient for user data and
	// two factors for ASHRAE 160. Unset factors count as 1 and 0.5 and print as "1 / 0.5". These
	// numbers are formatted without the locale, unlike the %L1 values in the other rows.
	if (model == IF::CTO_OutdoorUserData)
		row(6, tr("Wind driven rain"), IF::F_UseStandardRain, tr("Reduction coefficient"),
			para("%L1 -", IF::P_OutdoorRainShelteringCoefficient, "-"));
	else
		row(6, tr("Wind driven rain"), IF::F_UseStandardRain, tr("Factors F_E / F_D"), tr("%1 / %2")
			.arg(QString::number(parameterValue(iface.m_para[IF::P_ASHRAE160RainExposureFactor], "-", 1), 'g', 6),
				 QString::number(parameterValue(iface.m_para[IF::P_ASHRAE160RainDepositionFactor], "-", 0.5), 'g', 6)));
	addTable(table, m_itemFlag);
}


// *** ground ***

void VlrReportFrameInterfaceHelper::addGroundLiquidTransport(const VALLORN::Interface & iface) {
	// Called for each ground model that is printed, so the flag is tested here once and not by the
	// callers.
	if (!flagOn(iface, IF::F_UseGroundLiquidTransport))
		return;
	Wendle::Table & table = newTable(2, 2, QVector<double>{65, 35});
	table.setCellText(0, 0, tr("<b>Liquid transport to surrounding ground</b>"), Qt::AlignCenter);
	table.setCellText(0, 1, tr("Capillary pressure"), Qt::AlignLeft);
	// Without a stored pressure the default is derived from a relative humidity of 0.9997 at the
	// temperature belonging to the ground model, so it changes with the model.
	table.setCellText(1, 1, parameterText("%L1 Pa",
		iface.m_para[IF::P_GroundCapillaryPressure], "Pa",
		VALLORN::pC_RH(0.9997, VALLORN::InterfaceDataGround(iface.m_climateTypeGround).m_temperature), 'e', 3), Qt::AlignLeft);
	addTable(table, m_itemFlag);
}


void VlrReportFrameInterfaceHelper::addGround(const VALLORN::Interface & iface) {
	const int model = iface.m_climateTypeGround;
	const QString engineering = tr("<b>Engineering Ground</b>");
	const KOR::Parameter & pc = iface.m_para[IF::P_GroundCapillaryPressure];
	switch (model) {
		case IF::CTG_GroundDIN4108_B2_G1M:
		case IF::CTG_GroundDIN4108_3_L1M: {
			const VALLORN::GroundClimateDefaults record(model);
			// The humidity follows from the capillary pressure if one is set. A pressure that does
			// not convert is logged and the record's value stays.
			double rh = record.m_relativeHumidity;
			try {
				if (isSet(pc))
					rh = VALLORN::RH_pC(pc.get_value(KOR::Unit("Pa")), record.m_temperature);
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
			}
			// Separates the two models that share this branch. The deep one has a fixed
			// temperature, while the shallow one follows the outdoor temperature of the location
			// and therefore shows a text instead of a number.
			const bool deep = model == IF::CTG_GroundDIN4108_B2_G1M;
			// The heading is rich text, so the less-than sign has to be written as an entity or it
			// could be read as the start of a tag.
			addTwoColumnTable(deep ? tr("%1 - DIN 4108 B2 (depth > 1 m)").arg(engineering)
								   : tr("%1 - DIN 4108-3 D.2.4 (depth &lt; 1 m)").arg(engineering), {
				Row(tr("Temperature"), deep ? value("%L1 \xC2\xB0""C", record.m_temperature - 273.15)
											: tr("Location climate (outdoor temperature)")),
				Row(tr("Relative humidity"), value("%L1 %", rh * 100)),
				Row(tr("Exchange coefficient heat"), value("%L1 W/(m²·K)", record.heatTransferCoefficient())),
				Row(tr("Exchange coefficient vapour"), deep ? exponent("%L1 s/m", record.m_vaporTransferCoefficient, 1)
														   : value("%L1 s/m", record.m_vaporTransferCoefficient))},
				m_itemFlag);
			addGroundLiquidTransport(iface);
			break;
		}
		case IF::CTG_GroundDIN4108_3_Critical: {
			const VALLORN::GroundClimateDefaults record(model);
			double rh = record.m_relativeHumidity;
			double h1 = record.m_heatTransferCoefficient1;
			double beta = record.m_vaporTransferCoefficient;
			// One block covers all three values: the first parameter that does not convert leaves
			// itself and those after it at the record's values, while earlier ones keep what was
			// set.
			try {
				if (isSet(pc))
					rh = VALLORN::RH_pC(pc.get_value(KOR::Unit("Pa")), record.m_temperature);
				if (isSet(iface.m_para[IF::P_OutdoorHeatTransferCoefficient]))
					h1 = iface.m_para[IF::P_OutdoorHeatTransferCoefficient].get_value(KOR::Unit("W/m2K"));
				if (isSet(iface.m_para[IF::P_OutdoorVaporTransferCoefficient]))
					beta = iface.m_para[IF::P_OutdoorVaporTransferCoefficient].get_value(KOR::Unit("s/m"));
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
			}
			// The sine wave is given as fixed text and must agree with the numbers in
			// addCriticalGroundChart(): 9 - 8 = 1 °C, 9 + 8 = 17 °C, day 32 and 365 days. The heat
			// coefficient is the sum of two parts, and only the first of them can be replaced by a
			// parameter.
			addTwoColumnTable(tr("%1 - DIN 4108-3 D.2.4 (critical)").arg(engineering), {
				Row(tr("Temperature model"), tr("Sine wave")),
				Row(tr("Minimum temperature"), tr("1 \xC2\xB0""C")),
				Row(tr("Maximum temperature"), tr("17 \xC2\xB0""C")),
				Row(tr("Day of minimum"), tr("32")),
				Row(tr("Oscillation period"), tr("365 d")),
				Row(tr("Relative humidity"), value("%L1 %", rh * 100)),
				Row(tr("Exchange coefficient heat"), value("%L1 W/(m²·K)", h1 + record.m_heatTransferCoefficient2)),
				Row(tr("Exchange coefficient vapour"), value("%L1 s/m", beta))}, false);
			addGroundLiquidTransport(iface);
			addCriticalGroundChart();
			break;
		}
		case IF::CTG_GroundWTA_6_2_2025: {
			addSurfaceProperties(iface);
			// All four are output arguments and get their values in the next call. The humidity is
			// in percent here and not a fraction as in the cases above, which is why the result of
			// RH_pC() is multiplied by 100 and the table prints rh directly.
			double depth, diffusivity, phase, rh;
			VALLORN::InterfaceDataGround::defaultSoilConstants(depth, diffusivity, phase, rh);
			// As in the critical case, a parameter that does not convert also keeps the ones after
			// it at their defaults.
			try {
				if (isSet(iface.m_para[IF::P_GroundDepth]))
					depth = iface.m_para[IF::P_GroundDepth].get_value(KOR::Unit("m"));
				if (isSet(iface.m_para[IF::P_GroundMaterialDiffusivity]))
					diffusivity = iface.m_para[IF::P_GroundMaterialDiffusivity].get_value(KOR::Unit("m2/h"));
				if (isSet(iface.m_para[IF::P_GroundPhaseShiftSurface]))
					phase = iface.m_para[IF::P_GroundPhaseShiftSurface].get_value(KOR::Unit("h"));
				if (isSet(pc))
					rh = VALLORN::RH_pC(pc.get_value(KOR::Unit("Pa")),
										VALLORN::InterfaceDataGround(IF::CTG_GroundWTA_6_2_2025).m_temperature) * 100;
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
			}
			addTwoColumnTable(tr("%1 - WTA 6.2-2025").arg(engineering), {
				Row(tr("Ground depth"), value("%L1 m", depth)),
				Row(tr("Thermal diffusivity"), value("%L1 m²/h", diffusivity)),
				Row(tr("Phase t_max"), value("%L1 h", phase)),
				Row(tr("Ground relative humidity"), value("%L1 %", rh))}, m_itemFlag);
			// The order is the order on the page: constants, liquid transport if used, then the
			// chart.
			addGroundLiquidTransport(iface);
			addWTAGroundChart(iface);
			break;
		}
		default:
			break;
	}
}


void VlrReportFrameInterfaceHelper::addCriticalGroundChart() {
	typedef VALLORN::ClimateCond CC;
	try {
		// A temporary condition serves as the calculator for the curve; the project does not get
		// to see it.
		CC cc;
		cc.m_type = CC::C_Temperature;
		cc.m_name = "GroundDIN4108_3_CriticalPreview";
		cc.m_kind = CC::K_Sinus;
		const char * category = "ClimateCond::para_t";
		// Mean value and amplitude give the range from 1 to 17 °C. The mean is a temperature in °C
		// but the amplitude is a difference, hence K: as a °C value it would be shifted by 273.15
		// on conversion.
		cc.m_para[CC::P_MeanValue].set(VALLORN::KeywordList::Keyword(category, CC::P_MeanValue), 9, KOR::Unit("C"));
		cc.m_para[CC::P_Amplitude1].set(VALLORN::KeywordList::Keyword(category, CC::P_Amplitude1), 8, KOR::Unit("K"));
		// 31536000 s are 365 days of 86400 s.
		cc.m_para[CC::P_OscPeriod1].set(VALLORN::KeywordList::Keyword(category, CC::P_OscPeriod1), 31536000,
										KOR::Unit("s"));
		// A quarter period plus 32 days, 7884000 + 2764800 = 10648800 s or 123.25 days, taken
		// negative. Added to the time, it puts day 32 at -91.25 days, a quarter period before the
		// zero crossing, where the sine has its minimum.
		cc.m_para[CC::P_PhaseShift1].set(VALLORN::KeywordList::Keyword(category, CC::P_PhaseShift1),
										 -(31536000 * 0.25 + 86400 * 32), KOR::Unit("s"));
		cc.m_flag[CC::F_Cyclic].set(VALLORN::KeywordList::Keyword("ClimateCond::flag_t", CC::F_Cyclic), true);
		// Needs the parameters and the flag set above and must come before the first
		// calcCurrentValue().
		cc.prepareCalculation();
		KOR::UnitVector x, y;
		x.m_unit = KOR::Unit("d");
		y.m_unit = KOR::Unit("K");
		// Both ends are included, which gives 366 points and closes the full period. The
		// calculation takes seconds, while the x axis is filled directly in days.
		for (int day = 0; day <= 365; ++day) {
			cc.calcCurrentValue(2000, day * 86400.0);
			x.m_values.push_back(day);
			y.m_values.push_back(cc.m_currentValue);
		}
		// The calculated values are in kelvin and are converted together after the loop: 282.15
		// becomes 9 °C.
		y.convert(KOR::Unit("C"));
		const double s = m_report->spacing(m_report->m_spacing2);
		PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
			m_device, m_width, true, static_cast<unsigned int>(s), 0, QString(),
			tr("Temperature in \xC2\xB0""C"), false, 10, 0);
		chart->addLineData(x, y, tr("Ground (DIN 4108-3 critical)"), QColor("#a00000"), 3);
		m_frame->addItem(chart);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		// The tables added before stay in the frame; the chart alone is replaced by this line.
		addMessageTable(tr("Ground temperature chart not available: error while generating preview."), m_itemFlag);
	}
}


void VlrReportFrameInterfaceHelper::addWTAGroundChart(const VALLORN::Interface & iface) {
	typedef VALLORN::ClimateCond CC;
	// Each failure below leaves its reason here and added stays false. The end of the function
	// thus adds either the chart or one message.
	QString message;
	bool added = false;
	KOR::Path path;
	try {
		if (m_project != nullptr)
			path = resolvedPath(*m_project, m_project->init.climateDataFilePath);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		// Drops a half-resolved path, so that the check below reports a missing climate file.
		path = KOR::Path();
	}
	// The file itself must exist here because it is read next; a path that merely looks valid is
	// not enough.
	if (!path.isValid() || !path.isFile())
		message = tr("Ground temperature chart not available: no valid location climate file.");
	else {
		try {
			ZELM::ClimateDataLoader loader;
			loader.readClimateData(path, false);
			// A reference into the loader, which must therefore live until the curve has been
			// built.
			const std::vector<double> & temperatures = loader.m_data[ZELM::ClimateDataLoader::Temperature];
			if (temperatures.empty())
				message = tr("Ground temperature chart not available: location climate has no temperature data.");
			else {
				// The ground curve is not stored in the interface. It is generated by expanding
				// the interface into its detailed form, and the results go into these local lists,
				// so neither the interface nor the project changes.
				IF detailed;
				std::vector<VALLORN::BoundaryCond> bcs;
				std::vector<CC> ccs;
				IF::generateDetailedInterface(iface, detailed, bcs, ccs);
				if (bcs.empty() && ccs.empty())
					message = tr("Ground temperature chart not available: climate generation failed.");
				else {
					// The generated condition is looked up by the name the generator gives it for
					// this model. If that name is not found, the first temperature condition is
					// taken.
					const std::string name = VALLORN::generatedClimateCondName(CC::C_Temperature,
																			   VALLORN::InterfaceModelKey(iface), iface);
					// Points into ccs, so that list must not be changed while the pointer is in
					// use.
					const CC * ground = nullptr;
					for (const CC & cc : ccs)
						if (cc.m_name == name) {
							ground = &cc;
							break;
						}
					if (ground == nullptr)
						for (const CC & cc : ccs)
							if (cc.m_type == CC::C_Temperature) {
								ground = &cc;
								break;
							}
					if (ground == nullptr || ground->m_data.empty())
						message = tr("Ground temperature chart not available: no generated ground temperature curve found.");
					else {
						KOR::UnitVector ambientX;
						// Climate data with its own time points brings them in seconds. Without
						// them the values count as hourly, starting at 0, so index 24 lies at day
						// 1.
						if (!loader.m_dataTimePoints.empty()) {
							ambientX = KOR::UnitVector(loader.m_dataTimePoints.begin(), loader.m_dataTimePoints.end(),
													   KOR::Unit("s"));
						}
						else {
							ambientX.m_unit = KOR::Unit("h");
							for (std::size_t i = 0; i < temperatures.size(); ++i)
								ambientX.m_values.push_back(double(i));
						}
						ambientX.convert(KOR::Unit("d"));
						// The loader's temperatures are already in °C and need no conversion,
						// while the generated curve is in kelvin. Both lines have to share °C and
						// days because they are drawn in one chart.
						KOR::UnitVector ambientY(temperatures.begin(), temperatures.end(), KOR::Unit("C"));
						KOR::UnitVector groundX(ground->m_data.x().begin(), ground->m_data.x().end(), KOR::Unit("s"));
						groundX.convert(KOR::Unit("d"));
						KOR::UnitVector groundY(ground->m_data.y().begin(), ground->m_data.y().end(), KOR::Unit("K"));
						groundY.convert(KOR::Unit("C"));
						const double s = m_report->spacing(m_report->m_spacing2);
						PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
							m_device, m_width, true, static_cast<unsigned int>(s), 0, QString(),
							tr("Temperature in \xC2\xB0""C"), false, 10, 0);
						chart->addLineData(ambientX, ambientY, tr("Ambient air"), QColor("#3f4c95"), 3);
						chart->addLineData(groundX, groundY, tr("Ground (WTA 6.2-2025)"), QColor("#a00000"), 3);
						m_frame->addItem(chart);
						// Set only after the chart has been handed over; an exception before this
						// point still leads to the message.
						added = true;
					}
				}
			}
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			message = tr("Ground temperature chart not available: error while generating preview.");
		}
	}
	if (!added)
		addMessageTable(message.isEmpty() ? tr("Ground temperature chart not available.") : message, m_itemFlag);
}


// *** detailed and external ***

void VlrReportFrameInterfaceHelper::addDetailed(const VALLORN::Interface & iface) {
	// Stays empty for any other side type, and the heading then names no side.
	QString side;
	if (iface.m_otherSideType == IF::OS_SideIndoor)
		side = tr("inside");
	else if (iface.m_otherSideType == IF::OS_SideOutdoor)
		side = tr("outside");
	// a pipe inside the construction has no surface that faces sun, sky or rain
	bool pipeOnly = !iface.m_bcReferences.empty() && m_project != nullptr;
	// A single reference that is no pipe, or that names no condition of the project, is enough to
	// bring the surface properties back. Without references or without a project they are shown as
	// well.
	for (const std::string & ref : iface.m_bcReferences) {
		bool pipe = false;
		if (m_project != nullptr)
			for (const VALLORN::BoundaryCond & b : m_project->conditions.boundaryConditions)
				if (b.m_name == ref)
					pipe = b.m_kind == VALLORN::BoundaryCond::K_PipeCollectorModel;
		pipeOnly = pipeOnly && pipe;
	}
	// Heading, subheading and climate line make 3 rows; orientation and inclination add 2 more.
	Wendle::Table & table = newTable(2, pipeOnly ? 3 : 5, QVector<double>{65, 35});
	table.mergeCells(0, 0, 2, 1);
	table.setCellText(0, 0, tr("<b>Detailed mode %1</b> - all used boundary conditions will be listed below").arg(side),
					  Qt::AlignCenter);
	table.mergeCells(0, 1, 2, 1);
	// Rows 0 and 1 are the headings. The counter moves on with the two angles, so the climate line
	// lands in row 2 for a pipe and in row 4 otherwise.
	int row = 2;
	if (pipeOnly)
		table.setCellText(0, 1, tr("<b>Pipe inside the construction</b>"), Qt::AlignCenter);
	else {
		table.setCellText(0, 1, tr("<b>Surface properties</b>"), Qt::AlignCenter);
		table.setCellText(0, row, tr("Orientation"), Qt::AlignLeft);
		table.setCellText(1, row++, angle(iface, IF::P_Orientation), Qt::AlignLeft);
		table.setCellText(0, row, tr("Inclination"), Qt::AlignLeft);
		table.setCellText(1, row++, angle(iface, IF::P_Inclination), Qt::AlignLeft);
	}
	table.mergeCells(0, row, 2, 1);
	table.setCellText(0, row, locationClimateLine(), Qt::AlignLeft);
	addTable(table, false);

	const double s = m_report->spacing(m_report->m_spacing2);
	m_boundaryConditionsTitle.setText(tr("<h3>Used boundary conditions</h3>"));
	m_frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_boundaryConditionsTitle, m_device, m_width, s, 0, false));
	// The references are names that can be resolved only through the project's lists. Without a
	// project the section ends after its title.
	if (m_project == nullptr)
		return;
	// climate condition name -> the boundary conditions using it, in name order
	std::map<std::string, std::set<std::string>> used;
	for (const std::string & ref : iface.m_bcReferences) {
		const VALLORN::BoundaryCond * bc = nullptr;
		for (const VALLORN::BoundaryCond & b : m_project->conditions.boundaryConditions)
			if (b.m_name == ref) {
				bc = &b;
				break;
			}
		// A reference without a matching condition is passed over and the remaining ones are still
		// printed.
		if (bc == nullptr)
			continue;
		// Each table needs a helper of its own, because the helper holds the table that the frame
		// item shows. With a shared one, later conditions would overwrite earlier tables.
		m_boundaryConditionHelpers.emplace_back(new VlrReportFrameBoundaryConditionHelper(m_report, m_textDocument));
		m_boundaryConditionHelpers.back()->update(*bc, *m_frame, m_device, m_width, true);
		// Collects the climate conditions to be described further down. References to the location
		// climate are left out: they stand for the climate file named in the first table.
		for (int i = 0; i < VALLORN::ClimateCond::NUM_C; ++i) {
			const std::string & name = bc->m_ccReferences[i];
			if (!name.empty() && name != VALLORN::ClimateCond::locationClimateReference(i))
				used[name].insert(bc->m_name);
		}
	}
	// No title is written when the boundary conditions use nothing but the location climate.
	if (used.empty())
		return;
	m_climateConditionsTitle.setText(tr("<h3>Used climate conditions</h3>"));
	m_frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_climateConditionsTitle, m_device, m_width, s, 0, false));
	// The map's keys are unique and sorted, so a condition used by several boundary conditions is
	// described once and the order follows the names. A name without a match in the project adds
	// nothing.
	for (const auto & u : used)
		for (const VALLORN::ClimateCond & cc : m_project->conditions.climateConditions)
			if (cc.m_name == u.first) {
				m_climateConditionHelpers.emplace_back(new VlrReportFrameClimateConditionHelper(m_report, m_textDocument));
				m_climateConditionHelpers.back()->update(cc, *m_frame, m_device, m_width, true);
			}
}


void VlrReportFrameInterfaceHelper::addExternal(const VALLORN::Interface & iface) {
	// Any interface type other than the hygrothermal one is printed as thermal.
	const bool hygrothermal = iface.m_fmuInterfaceType == IF::FMU_FMUHygrothermal;
	// This text remains for an unset area. A set one shows square metres or, if its unit is no
	// area, the stored value with its base unit.
	QString area = tr("Not set");
	const KOR::Parameter & a = iface.m_para[IF::P_Area];
	if (isSet(a)) {
		try {
			area = QString("%L1 m²").arg(a.get_value(KOR::Unit("m2")));
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			area = tr("%L1 %2 (not convertible)").arg(a.m_value)
				.arg(QString::fromStdString(KOR::Unit(a.m_ioUnit.baseUnitIndex()).name()));
		}
	}
	addTwoColumnTable(tr("<b>External FMU Interface</b>"), {
		Row(tr("FMU interface type"), hygrothermal ? tr("Hygrothermal") : tr("Thermal")),
		Row(tr("Interface area"), area)}, false);
	// the interface holds no default inputs of its own: the co-simulation's defaults
	std::vector<Row> inputs = {Row(tr("Temperature"), QString("%L1").arg(20.0)),
							   Row(tr("Relative humidity"), QString("%L1").arg(50.0))};
	// Moisture flux and its temperature exist only in a hygrothermal exchange, so that list has
	// four inputs instead of two.
	if (hygrothermal) {
		inputs.push_back(Row(tr("Water flux"), QString("%L1").arg(0.0)));
		inputs.push_back(Row(tr("Water flux temperature"), QString("%L1").arg(20.0)));
	}
	addTwoColumnTable(tr("<b>FMU default input values</b>"), inputs, m_itemFlag);
}

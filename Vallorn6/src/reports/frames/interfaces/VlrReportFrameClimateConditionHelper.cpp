/*
 * Turns one climate condition into a two-column table and, for a data file, a time-line chart
 * below it. update() first collects label and value pairs for the kind of condition, then sizes
 * the table from their number and hands it to the frame. For the chart it passes a copy of the
 * condition to readClimateData(), which picks a reader by file extension, has
 * climateDataStepForm() turn the points into steps when interpolation is off, and stores the
 * result in that copy. Times travel in seconds until the chart converts them to days.
 */
#include "VlrReportFrameClimateConditionHelper.h"

#include <cassert>
#include <cmath>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <MORVA_Morva.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>
#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>
#include <ZELM_ClimateDataLoader.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <Wendle_DisplayUnit.h>

#include "VlrClimateProjectAccess.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

// The index is the condition type itself, so the rows must follow the order of the type
// enumeration. A missing row at the end would still compile and leave null pointers there. The
// first text is only marked for translation here; caption() does the lookup with tr() at run time.
const char * const CAPTIONS[VALLORN::ClimateCond::NUM_C][2] = {
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Temperature"), "T"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Relative humidity"), "RH"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Vapour pressure"), "pv"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Air pressure"), "pa"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Rain normal to surface"), "gRN"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Rain on horizontal surface"), "gRH"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Wind direction"), "Dw"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Wind velocity"), "vw"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Global shortwave radiation (normal to surface)"), "GGN"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Direct solar radiation (normal to sun)"), "GDrN"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Diffuse solar radiation on horizontal surface"), "GDiH"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Longwave radiation normal to surface"), "GlN"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Cloud coverage"), "C"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Sky temperature"), "Tsky"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Atmospheric counter radiation"), "GlSky"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Ground emission (longwave)"), "GlGrnd"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Pressure head (water column height)"), "hw"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Salt solution concentration"), "csalt"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Water mass flux density"), "gw"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Heat flux density"), "q"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "VOC density in gas phase"), "RhoVOC"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Water source density"), "Sw"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Energy source density"), "Se"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "VOC source density"), "SVOC"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Fluid volume flow"), "Vfluid"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Fluid mass flow"), "mFluid"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Fluid (air) change rate"), "n"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Percentage"), "P"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Heat transfer coefficient"), "h"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Power"), "p"},
	{QT_TRANSLATE_NOOP("VlrReportFrameClimateConditionHelper", "Velocity"), "v"}
};

const char * const FUNC_ID = "[readClimateData]";

/*! The value as it was entered, in its own unit. */
QString baseValue(const KOR::Parameter & p) {
	return VlrReportFrameConventions::parameterText(p);
}

// The name decides, not the value: a parameter with the value 0 still counts as set when it has a
// name.
bool isSet(const KOR::Parameter & p) {
	return !p.m_name.empty();
}

/*! The table file: tab-separated, units from the captions. */
void readTableFile(const KOR::Path & path, unsigned int column, std::vector<double> & timePoints,
				   std::vector<double> & values, std::string & quantityName, KOR::Unit & unit)
{
	KOR::CSVReader reader;
	// The tab is used for the extension csv as well as for tsv.
	reader.m_separator = '\t';
	reader.read(path, false, true);
	if (reader.m_nRows == 0)
		throw KOR::Exception("Empty file.", FUNC_ID);
	// Column 0 holds the time, so a table needs at least one more column. The index counts from
	// zero: with three columns, 2 is the last one accepted.
	if (reader.m_nColumns < 2 || column >= reader.m_nColumns)
		throw KOR::Exception("Not enough columns.", FUNC_ID);
	quantityName = reader.m_captions[column];
	// A column without a unit in the file gets "-" instead of an index past the end of the unit
	// list or an empty unit name.
	const auto unitAt = [&reader](unsigned int c) {
		return (c < reader.m_units.size() && !reader.m_units[c].empty()) ? reader.m_units[c] : std::string("-");
	};
	KOR::Unit timeUnit;
	try {
		unit = KOR::Unit(unitAt(column));
		timeUnit = KOR::Unit(unitAt(0));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Undefined/unknown unit.", FUNC_ID);
	}
	// The times are collected in the unit of the file and converted together after the loop, so 0,
	// 1, 2 in hours become 0, 3600, 7200 s. The values stay in their own unit, which goes back to
	// the caller in unit.
	KOR::UnitVector times;
	times.m_unit = timeUnit;
	values.clear();
	for (const std::vector<double> & row : reader.m_values) {
		// The column count was checked for the file as a whole; a single shorter row would
		// otherwise be read past its end.
		if (row.size() <= column)
			throw KOR::Exception("Not enough columns.", FUNC_ID);
		times.m_values.push_back(row[0]);
		values.push_back(row[column]);
	}
	times.convert(KOR::Unit("s"));
	timePoints = times.m_values;
}

} // namespace


// Expects ascending times in seconds with gaps wider than 1e-5, otherwise the inserted points
// would break the order. Works in place and is not repeatable: a second call would insert points
// between the ones added by the first.
void climateDataStepForm(std::vector<double> & timePoints, std::vector<double> & values) {
	// With lists of different length the surplus of the longer one is dropped. Fewer than two
	// pairs have no gap to fill, and both lists then stay exactly as they were.
	const std::size_t n = std::min(timePoints.size(), values.size());
	if (n < 2)
		return;
	std::vector<double> t, v;
	// Each of the n points is kept and each of the n - 1 gaps gets one more, which gives 2n - 1.
	t.reserve(2 * n - 1);
	v.reserve(2 * n - 1);
	for (std::size_t i = 0; i < n; ++i) {
		// Times {0, 3600} with values {5, 7} become {0, 3599.99999, 3600} with {5, 5, 7}: the old
		// value is repeated just before the jump.
		if (i > 0) {
			t.push_back(timePoints[i] - 1e-5);
			v.push_back(values[i - 1]);
		}
		t.push_back(timePoints[i]);
		v.push_back(values[i]);
	}
	timePoints.swap(t);
	values.swap(v);
}


bool readClimateData(VALLORN::ClimateCond & cc) {
	// Data already present is used as it is: the file is not read and prepareCalculation() is not
	// called again.
	if (!cc.m_data.empty())
		return true;
	try {
		if (cc.m_kind == VALLORN::ClimateCond::K_TabulatedData) {
			KOR::Path path = cc.m_filename;
			// Column 1, the first after the time, is the default when the file name carries no
			// column index. An index of 0 is raised to 1 below, since that column is the time
			// axis.
			unsigned int column = 1;
			if (!cc.m_filename.splitColumnIndex(path, column))
				column = 1;
			if (column < 1)
				column = 1;
			// Placeholders are replaced after the column index has been split off and before the
			// extension is read, so both the extension check and the readers see the final path.
			path = VlrClimateProjectAccess::replacePathPlaceholders(path);
			const QString ext = QString::fromStdString(path.extension()).toLower();
			std::vector<double> timePoints, values;
			std::string quantityName;
			KOR::Unit unit;
			// This loader reports failure by its return code, where anything but 0 is an error;
			// the readers in the next branch throw instead.
			if (ext == "ccd") {
				std::string comment, errorLine;
				if (ZELM::ClimateDataLoader::readCCDFile(path, timePoints, values, comment, quantityName, unit,
														 errorLine) != 0)
					return false;
			}
			else if (ext == "csv" || ext == "tsv" || ext == "v6o" || ext == "v6b") {
				try {
					if (ext == "csv" || ext == "tsv")
						readTableFile(path, column, timePoints, values, quantityName, unit);
					else {
						// The result file brings a single data vector, so the column index has no
						// effect here.
						MORVA::Morva result;
						result.read(path);
						timePoints = result.m_timepoints;
						values = result.dataVector();
						quantityName = result.m_quantity;
						unit = KOR::Unit(result.m_valueUnit);
					}
				}
				catch (KOR::Exception & ex) {
					// Read errors of these formats go to the log before false is returned.
					// Exceptions that reach the outer catch end in false without a log entry.
					ex.writeMessageStackToError();
					return false;
				}
			}
			else
				return false;
			// Has to happen before setData(), because the condition takes over the points as they
			// are at that moment. The fixed offset of the step form fits since the times are in
			// seconds.
			if (!cc.isFlagOn(VALLORN::ClimateCond::F_UseInterpolation))
				climateDataStepForm(timePoints, values);
			cc.setData(VlrClimateProjectAccess::projectStartYear(), timePoints, values, quantityName, unit);
		}
		// Reached for the other kinds as well: they need no file and are only prepared.
		cc.prepareCalculation();
	}
	catch (KOR::Exception &) {
		return false;
	}
	return true;
}


VlrReportFrameClimateConditionHelper::VlrReportFrameClimateConditionHelper(Wendle::Report * report,
																		   QTextDocument * textDocument) :
	m_report(report),
	m_textDocument(textDocument),
	m_table(true, QSize())
{
}


QString VlrReportFrameClimateConditionHelper::caption(int type) {
	// Types come in as plain integers, so both ends are checked before the array is indexed.
	if (type < 0 || type >= VALLORN::ClimateCond::NUM_C)
		return QString();
	return tr(CAPTIONS[type][0]);
}


QString VlrReportFrameClimateConditionHelper::symbol(int type) {
	if (type < 0 || type >= VALLORN::ClimateCond::NUM_C)
		return QString();
	// The symbols are not marked for translation, so tr() normally hands them back unchanged.
	return tr(CAPTIONS[type][1]);
}


void VlrReportFrameClimateConditionHelper::update(const VALLORN::ClimateCond & cc, Wendle::ReportFrameBase & frame,
												  QPaintDevice * paintDevice, double width, bool flag)
{
	// The layout needs the settings of this program. With other settings a debug build stops at
	// the assertion, while a release build leaves the frame as it was.
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	if (derivedSettings == nullptr)
		return;
	typedef VALLORN::ClimateCond CC;
	struct Row { QString label; QString value; };
	// The rows are gathered before the table is touched because their number depends on the kind
	// and on which optional parameters are set.
	std::vector<Row> rows;
	rows.push_back(Row{tr("Name"), VlrReportFrameConventions::userText(cc.m_name)});
	switch (cc.m_kind) {
		case CC::K_Constant:
			rows.push_back(Row{tr("Type"), tr("Constant value")});
			rows.push_back(Row{tr("Value"), baseValue(cc.m_para[CC::P_ConstantValue])});
			break;
		case CC::K_Sinus:
			rows.push_back(Row{tr("Type"), tr("One sine wave")});
			rows.push_back(Row{tr("Mean value"), baseValue(cc.m_para[CC::P_MeanValue])});
			rows.push_back(Row{tr("Amplitude"), baseValue(cc.m_para[CC::P_Amplitude1])});
			rows.push_back(Row{tr("Oscillation period"), baseValue(cc.m_para[CC::P_OscPeriod1])});
			rows.push_back(Row{tr("Phase shift"), baseValue(cc.m_para[CC::P_PhaseShift1])});
			break;
		case CC::K_DoubleSinus:
			rows.push_back(Row{tr("Type"), tr("Two sine waves")});
			rows.push_back(Row{tr("Mean value"), baseValue(cc.m_para[CC::P_MeanValue])});
			rows.push_back(Row{tr("Amplitude 1"), baseValue(cc.m_para[CC::P_Amplitude1])});
			rows.push_back(Row{tr("Oscillation period 1"), baseValue(cc.m_para[CC::P_OscPeriod1])});
			rows.push_back(Row{tr("Phase shift 1"), baseValue(cc.m_para[CC::P_PhaseShift1])});
			rows.push_back(Row{tr("Amplitude 2"), baseValue(cc.m_para[CC::P_Amplitude2])});
			rows.push_back(Row{tr("Oscillation period 2"), baseValue(cc.m_para[CC::P_OscPeriod2])});
			rows.push_back(Row{tr("Phase shift 2"), baseValue(cc.m_para[CC::P_PhaseShift2])});
			break;
		case CC::K_TabulatedData: {
			rows.push_back(Row{tr("Type"), tr("Data file")});
			rows.push_back(Row{tr("Filename"), VlrReportFrameConventions::userText(cc.m_filename.str())});
			rows.push_back(Row{tr("Interpolation method"), cc.isFlagOn(CC::F_UseInterpolation)
							   ? tr("Linear") : tr("No interpolation (steps)")});
			rows.push_back(Row{tr("After end data"), cc.isFlagOn(CC::F_ExtendData)
							   ? tr("Extrapolate linear") : tr("No extrapolation")});
			rows.push_back(Row{tr("Cyclic usage"), cc.isFlagOn(CC::F_Cyclic) ? tr("Cyclic use") : tr("No cyclic use")});
			const KOR::Parameter & shift = cc.m_para[CC::P_ShiftValue];
			// A shift within 1e-10 of zero has no effect worth printing and gets no row. The
			// clipping limits below are printed even when they are 0, as long as they are set.
			if (isSet(shift) && std::fabs(shift.m_value) > 1e-10)
				rows.push_back(Row{tr("Shifting"), baseValue(shift)});
			if (isSet(cc.m_para[CC::P_MaxClippingValue]))
				rows.push_back(Row{tr("Maximum clipping"), baseValue(cc.m_para[CC::P_MaxClippingValue])});
			if (isSet(cc.m_para[CC::P_MinClippingValue]))
				rows.push_back(Row{tr("Minimum clipping"), baseValue(cc.m_para[CC::P_MinClippingValue])});
			break;
		}
		default:
			// Leaves before the table is prepared or added, so m_table keeps its former content.
			return;
	}

	// One heading row plus the collected ones: a constant gives 1 + 3 = 4, a single sine 1 + 6 =
	// 7, a data file 7 to 10 depending on shift and clipping.
	const int rowCount = 1 + int(rows.size());
	VlrReportFrameConventions::prepareTable(m_table, *derivedSettings, 2, rowCount, 1, QVector<double>{50, 50});
	m_table.mergeCells(0, 0, 2, 1);
	m_table.setCellText(0, 0, tr("<B>%1</B>").arg(caption(cc.m_type)), Qt::AlignCenter);
	for (std::size_t i = 0; i < rows.size(); ++i) {
		const int row = 1 + int(i);
		// the name and the kind span both columns' width in the oscillation and constant tables
		if (cc.m_kind != CC::K_TabulatedData && row <= 2)
			m_table.mergeCells(1, row, 2, 1);
		m_table.setCellText(0, row, rows[i].label, Qt::AlignLeft);
		m_table.setCellText(1, row, rows[i].value, Qt::AlignLeft);
	}
	const double s = m_report->spacing(m_report->m_spacing2);
	// The item receives the address of m_table, not a copy.
	frame.addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, s, 0, flag));

	if (cc.m_kind != CC::K_TabulatedData)
		return;
	// readClimateData() writes the loaded points into its argument, hence the copy. If loading
	// fails, the table stands without a chart.
	VALLORN::ClimateCond data = cc;
	if (!readClimateData(data))
		return;
	try {
		const KOR::Unit defaultUnit(VALLORN::KeywordList::Unit("ClimateCond::condition_t", cc.m_type));
		KOR::UnitVector time(data.m_data.x().begin(), data.m_data.x().end(), KOR::Unit("s"));
		time.convert(KOR::Unit("d"));
		// The y values are taken to be in the base unit of the type's default unit and are then
		// converted to the default unit, which is also the one named in the axis title.
		KOR::UnitVector values(data.m_data.y().begin(), data.m_data.y().end(), KOR::Unit(defaultUnit.baseUnitIndex()));
		values.convert(defaultUnit);
		PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
			paintDevice, width, true, static_cast<unsigned int>(s), 0, QString(),
			// the quantity by its name and its unit as the reader writes it ("Rain on horizontal surface in L/(m²·s)")
			tr("%1 in %2").arg(caption(cc.m_type), Wendle::displayUnit(QString::fromStdString(defaultUnit.name()))), false, 10, 0);
		chart->addLineData(time, values, QString(), Qt::black, 3);
		// The chart reaches the frame only after both conversions and the line data have
		// succeeded; a failure before that leaves just the table.
		frame.addItem(chart);
	}
	catch (KOR::Exception & ex) {
		// a type without default unit has no chart
		ex.writeMessageStackToError();
	}
}

/*
 * Writes the description of one source into a report frame. update adds a heading, for 1D projects
 * a layer sketch with the assigned cells marked, then a two-column table whose rows depend on the
 * source type, and for some types a list of the climate conditions used. rowCount fixes the table
 * size before Rows fills it, so the two must agree for every type and flag. Values that need a
 * unit conversion pass through convertedValue, which turns a failure into a log message and a
 * readable cell. The added items point to text frames and a table owned by the helper, so the
 * helper has to outlive them.
 */
#include "VlrReportFrameFieldConditionHelper.h"

#include <algorithm>
#include <cassert>

#include <QBrush>
#include <QCoreApplication>
#include <QPen>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>
#include <Wendle_ReportFrame.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportHelperFunctions.h"
#include "VlrReportSettings.h"

namespace {

// Context name for the translation lookup; it has to match the context of the translation entries,
// otherwise the source text appears.
const char * const CONTEXT = "VlrReportFrameFieldConditionHelper";
const char * const FUNC_ID = "[VlrReportFrameFieldConditionHelper::update]";
/*! Log message of a value whose unit does not convert: parameter, unit of the row, reason. */
const char * const MSG_NOT_CONVERTIBLE = "Field condition report: parameter '%1' cannot be shown in '%2': %3";
/*! Cell text of such a value: stored value, base unit. */
const char * const CELL_NOT_CONVERTIBLE = "%1 %2 (not convertible)";

QString tr(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CL;

/*! Fills the rows of the two-column table from the top, every cell left-aligned. */
class Rows {
public:
	// Filling starts at row 0, as this table has no title row. The table is not enlarged by add(),
	// so it must be sized with rowCount() beforehand.
	explicit Rows(Wendle::Table & table) : m_table(table) {}
	void add(const QString & label, const QString & value) {
		m_table.setCellText(0, m_row, label, Qt::AlignLeft);
		m_table.setCellText(1, m_row, value, Qt::AlignLeft);
		++m_row;
	}
	int count() const { return m_row; }
private:
	Wendle::Table &	m_table;
	int				m_row = 0;
};

// The format is decoded as UTF-8 because some formats hold a degree sign. The precision is the
// number of decimals, so 2 with precision 1 is written as 2.0.
QString fixed(const char * format, double value, int precision) {
	return VlrReportFrameConventions::displayFormat(QString::fromUtf8(format)).arg(value, 0, 'f', precision);
}

// climateType is used directly as an index into the references and must be below
// ClimateCond::NUM_C.
QString climateName(const FC & c, int climateType) {
	return VlrReportFrameConventions::userText(c.m_ccReferences[climateType]);
}

/*! Direction of a ground water flow or volume absorption. */
QString flowDirectionText(int direction) {
	// A number outside 0 to 5 leaves the cell empty.
	switch (direction) {
		case 0: return tr("Right to left");
		case 1: return tr("Left to right");
		case 2: return tr("Top to bottom");
		case 3: return tr("Bottom to top");
		case 4: return tr("Front to back");
		case 5: return tr("Back to front");
		default: return QString();
	}
}

/*! The number of rows of the type's table; 0 for a type without table. */
int rowCount(const FC & c) {
	// Each count covers the name and type rows and must equal the number of add() calls in the
	// matching case of update.
	switch (c.m_type) {
		// Name, type, climate type and climate name make 4; a controlled source adds output name,
		// temperature limit and tolerance.
		case FC::C_EnergySource: return c.m_sensorOutputReference.empty() ? 4 : 7;
		case FC::C_WaterSource: return 6;
		case FC::C_LongWaveRadiation:
			// Each direction that is switched on adds a pair of opposite sides: with X and Y set
			// the table has 2 + 2 * 2 = 6 rows.
			return 2 + 2 * (int(c.isFlagOn(FC::F_LongWaveRadiationX)) + int(c.isFlagOn(FC::F_LongWaveRadiationY))
							+ int(c.isFlagOn(FC::F_LongWaveRadiationZ)));
		case FC::C_AirChange: return 8;
		// Name and type, three pairs of climate type and name, then permeance, height,
		// overpressure and direction: 2 + 6 + 4.
		case FC::C_ConvectiveSource: return 12;
		case FC::C_GroundWaterFlow: return 7;
		case FC::C_RainSource: return 5;
		case FC::C_HeatExchanger: return 5;
		case FC::C_WaterConvection: return 4;
		case FC::C_VolumeAbsorption: return 9;
		default: return 0;
	}
}

} // namespace


// The document is also kept as a member because the text frames of the climate list are created
// later, one per name.
VlrReportFrameFieldConditionHelper::VlrReportFrameFieldConditionHelper(VlrReportBase * report, QTextDocument * textDocument) :
	m_report(report),
	m_document(textDocument),
	m_headingFrame(textDocument),
	m_viewHelper(report, textDocument),
	m_parameterTable(true, QSize()),
	m_climateConditionsTitle(textDocument)
{
}


VlrReportFrameFieldConditionHelper::~VlrReportFrameFieldConditionHelper() {
	clearClimateConditionHelpers();
}


// Frame items point to these text frames, so items of an earlier update must not be used after
// this call.
void VlrReportFrameFieldConditionHelper::clearClimateConditionHelpers() {
	m_climateConditionFrames.clear();
}


QString VlrReportFrameFieldConditionHelper::convertedValue(const KOR::Parameter & parameter, const char * unit,
														   double factor, const char * format, int precision)
{
	// A unit that cannot be converted must not abort the whole report, so the exception ends here.
	try {
		return fixed(format, parameter.get_value(std::string(unit)) * factor, precision);
	}
	catch (KOR::Exception & ex) {
		std::string baseUnit;
		// Asking for the unit can throw as well. The name then stays empty, and the message below
		// still reports the first exception.
		try {
			baseUnit = parameter.unit().name();
		}
		catch (KOR::Exception &) {
		}
		KOR::message(KOR::FormatText(MSG_NOT_CONVERTIBLE).arg(parameter.m_name).arg(std::string(unit))
					 .arg(std::string(ex.what())), KOR::MSG_ERROR, FUNC_ID, -1);
		// The fallback shows the stored number without factor or fixed decimals, since both belong
		// to the unit that could not be reached.
		return QString(CELL_NOT_CONVERTIBLE).arg(QString("%L1").arg(parameter.m_value),
												 VlrReportFrameConventions::userText(baseUnit));
	}
}


// The order of the steps is the order in the report: heading, sketch, table, climate list.
// Heading, table and sketch helper are reused members, so a second call changes what earlier items
// refer to.
void VlrReportFrameFieldConditionHelper::update(const VALLORN::FieldCond & condition, const VALLORN::Assignment & assignment,
												Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice, double width,
												bool itemFlag, const QString & number)
{
	const VlrReportSettings * derivedSettings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	// Active in debug builds only; otherwise missing settings end the call before any item is
	// added.
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	if (derivedSettings == nullptr)
		return;
	const double s = m_report->spacing(m_report->m_spacing2);
	const QString name = VlrReportFrameConventions::userText(condition.m_name);

	// The 1D frame passes no number, the 2D frame passes the one that goes in front of the name.
	if (number.isEmpty())
		m_headingFrame.setText(tr("<h4>Field condition (source): %1</h4>").arg(name));
	else
		m_headingFrame.setText(tr("<h4>%1 - Field condition (source): %2</h4>").arg(number, name));
	frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_headingFrame, paintDevice, width, s, 0, false));
	// Done on every call, also for types without a climate list, so that no lines of a previous
	// condition remain.
	clearClimateConditionHelpers();

	const VlrReportProjectHelper & helper = m_report->m_projectHelper;
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	// Other project types get no sketch from this helper, and their assignment range is not read.
	if (inX || helper.m_projectType == VlrReportProjectHelper::PT_1DY) {
		const KOR::UnitVector steps = helper.constructionSteps1D();
		assert(steps.m_values.size() > 0 && "steps.m_data.size() > 0");
		// Besides having nothing to draw, an empty list would make size() - 1 wrap round to a huge
		// index.
		if (steps.m_values.size() > 0) {
			// indices beyond the elements are taken as the last element: nothing is read past the end
			const std::size_t last = steps.m_values.size() - 1;
			// A construction along x takes its cells from left and right, one along y from bottom
			// and top.
			std::size_t a = std::min<std::size_t>(inX ? assignment.m_range.m_left : assignment.m_range.m_bottom, last);
			std::size_t b = std::min<std::size_t>(inX ? assignment.m_range.m_right : assignment.m_range.m_top, last);
			// Puts a reversed range in order, since the summation below relies on a not being
			// greater than b.
			if (b < a)
				std::swap(a, b);
			double start = 0;
			double end = 0;
			// Turns cell indices into positions: start sums the steps before a, end includes cell
			// b itself. With steps 0.1, 0.2, 0.3 and cells 1 to 2, start is 0.1 and end is 0.6.
			for (std::size_t i = 0; i <= b; ++i) {
				if (i < a)
					start += steps.m_values[i];
				end += steps.m_values[i];
			}
			const QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
			QColor transparent(Qt::black);
			// With alpha 0 the fill is invisible: only the outline marks the range and the layers
			// stay readable.
			transparent.setAlpha(0);
			// Range and options are set before update, which adds the sketch using them.
			m_viewHelper.setMarkedRange(start, end, pen, QBrush(transparent, Qt::SolidPattern));
			m_viewHelper.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONDITIONS);
			m_viewHelper.update(frame, paintDevice, width, false);
		}
	}

	// A type without a table ends here with its heading and, in 1D, its sketch.
	const int rows = rowCount(condition);
	if (rows == 0)
		return;
	VlrReportFrameConventions::prepareTable(m_parameterTable, *derivedSettings, 2, rows, 0, QVector<double>{45, 55});
	Rows r(m_parameterTable);
	r.add(tr("Name"), name);
	const KOR::Parameter * p = condition.m_para;
	// The meaning of this number depends on the type: 1 is left to right for a ground water flow,
	// the x-direction for an air leakage source and the y-direction for a rain source.
	const int direction = condition.m_intPara[FC::IP_FlowDirection].m_value;
	switch (condition.m_type) {
		case FC::C_EnergySource: {
			const bool controlled = !condition.m_sensorOutputReference.empty();
			// The flag selects both the label and the reference slot, so the name shown belongs to
			// the climate type printed above it.
			const bool power = condition.isFlagOn(FC::F_UseSource);
			r.add(tr("Type"), controlled ? tr("Controlled heat source") : tr("Simple heat source"));
			r.add(tr("Climate type"), power ? tr("Power") : tr("Power density"));
			r.add(tr("Climate name"), climateName(condition, power ? CL::C_Power : CL::C_EnergySource));
			if (controlled) {
				r.add(tr("Output name for control"), VlrReportFrameConventions::userText(condition.m_sensorOutputReference));
				r.add(tr("Temperature limit"), convertedValue(p[FC::P_LimitT], "C", 1, "%L1 °C", 1));
				// The tolerance is a temperature difference, so it is printed as stored; the
				// offset of a conversion to °C would falsify it. The limit above is a temperature
				// and needs that conversion.
				r.add(tr("Control tolerance"), fixed("%L1 K", p[FC::P_LimitDeltaT].m_value, 1));
			}
			break;
		}
		case FC::C_WaterSource:
			r.add(tr("Type"), tr("Simple liquid water source"));
			r.add(tr("Climate type"), tr("Liquid water production rate"));
			r.add(tr("Climate name"), climateName(condition, CL::C_WaterSource));
			// An empty parameter name means not set, and the row then states the default instead
			// of a number.
			r.add(tr("Minimum moisture content"), p[FC::P_MinWaterContent].m_name.empty()
					  ? QString("Default minimum (0 Vol%)")
					  : convertedValue(p[FC::P_MinWaterContent], "m3/m3", 100, "%L1 Vol%", 1));
			r.add(tr("Maximum moisture content"), p[FC::P_MaxWaterContent].m_name.empty()
					  ? QString("Default maximum (wsat of material)")
					  : convertedValue(p[FC::P_MaxWaterContent], "m3/m3", 100, "%L1 Vol%", 1));
			break;
		case FC::C_LongWaveRadiation:
			r.add(tr("Type"), tr("Longwave radiation exchange in a cavity"));
			// The three flags are independent. They are the same ones rowCount adds up, two rows
			// each.
			if (condition.isFlagOn(FC::F_LongWaveRadiationX)) {
				r.add(tr("Emission coefficient left side"), fixed("%L1 -", p[FC::P_LeftEmissionCoefficient].m_value, 1));
				r.add(tr("Emission coefficient right side"), fixed("%L1 -", p[FC::P_RightEmissionCoefficient].m_value, 1));
			}
			if (condition.isFlagOn(FC::F_LongWaveRadiationY)) {
				r.add(tr("Emission coefficient top side"), fixed("%L1 -", p[FC::P_TopEmissionCoefficient].m_value, 1));
				r.add(tr("Emission coefficient bottom side"), fixed("%L1 -", p[FC::P_BottomEmissionCoefficient].m_value, 1));
			}
			if (condition.isFlagOn(FC::F_LongWaveRadiationZ)) {
				r.add(tr("Emission coefficient back side"), fixed("%L1 -", p[FC::P_BackEmissionCoefficient].m_value, 1));
				r.add(tr("Emission coefficient front side"), fixed("%L1 -", p[FC::P_FrontEmissionCoefficient].m_value, 1));
			}
			break;
		case FC::C_AirChange: {
			// Chooses between volume flow and change rate, again for label and reference together.
			const bool flow = condition.isFlagOn(FC::F_UseFlowRate);
			r.add(tr("Type"), tr("Air change in cavity"));
			r.add(tr("Climate type"), flow ? tr("Volume flow") : tr("Air change rate"));
			r.add(tr("Climate name"), climateName(condition, flow ? CL::C_FluidFlowRate : CL::C_FluidChangeRate));
			r.add(tr("Climate type"), tr("Inflow temperature"));
			r.add(tr("Climate name"), climateName(condition, CL::C_Temperature));
			r.add(tr("Climate type"), tr("Inflow relative humidity"));
			r.add(tr("Climate name"), climateName(condition, CL::C_RelativeHumidity));
			break;
		}
		case FC::C_ConvectiveSource: {
			r.add(tr("Type"), tr("Moisture source due to air leakage (WTA 6.2)"));
			r.add(tr("Climate type"), tr("Indoor air temperature"));
			r.add(tr("Climate name"), climateName(condition, CL::C_Temperature));
			r.add(tr("Climate type"), tr("Indoor air relative humidity"));
			r.add(tr("Climate name"), climateName(condition, CL::C_RelativeHumidity));
			r.add(tr("Climate type"), tr("Otdoor air temperature"));
			r.add(tr("Climate name"),
				  VlrReportFrameConventions::userText(condition.m_additionalCCReferences[FC::AC_AmbientTemperature]));
			// Four decimals keep small permeances visible: 0.0072 would appear as 0.0 with one
			// decimal.
			r.add(tr("Air permeance of the component"),
				  convertedValue(p[FC::P_ConvectiveSourcekCL], "m3/m2hPa", 1, "%L1 m3/m2hPa", 4));
			r.add(tr("Height of air space"), fixed("%L1 m", p[FC::P_ConvectiveSourceHeight].m_value, 1));
			r.add(tr("Overpressure of mechanical ventilation"), fixed("%L1 Pa", p[FC::P_ConvectiveSourcePressure].m_value, 1));
			// Only the axis is named, so both orientations share a text: 2 and 3 both give the
			// y-direction. Other numbers leave the cell empty.
			QString d;
			if (direction == 0 || direction == 1)
				d = tr("x-direction");
			else if (direction == 2 || direction == 3)
				d = tr("y-direction");
			else if (direction == 4 || direction == 5)
				d = tr("z-direction");
			r.add(tr("Air flow direction"), d);
			break;
		}
		case FC::C_GroundWaterFlow:
			r.add(tr("Type"), tr("Energetic effect of a water flow"));
			r.add(tr("Climate type"), tr("Inlet temperature"));
			r.add(tr("Climate name"), climateName(condition, CL::C_Temperature));
			r.add(tr("Climate type"), tr("Water velocity"));
			r.add(tr("Climate name"), climateName(condition, CL::C_Velocity));
			r.add(tr("Flow direction"), flowDirectionText(direction));
			break;
		case FC::C_RainSource: {
			r.add(tr("Type"), tr("Wind driven rain penetration (ISO 15026 E.4)"));
			r.add(tr("Connected interface"), VlrReportFrameConventions::userText(condition.m_otherInterfaceReference));
			// The stored fraction is scaled to percent, so 0.01 is shown as 1.0 %.
			r.add(tr("Fraction of normal rain flow"), fixed("%L1 %", p[FC::P_RainFraction].m_value * 100, 1));
			// Here 0, 1 and 2 stand for the axes one by one, unlike the pairs used for air
			// leakage, so the two mappings cannot be shared.
			QString d;
			if (direction == 0)
				d = tr("x-direction");
			else if (direction == 1)
				d = tr("y-direction");
			else if (direction == 2)
				d = tr("z-direction");
			r.add(tr("Rain flow direction"), d);
			break;
		}
		case FC::C_HeatExchanger:
			r.add(tr("Type"), tr("Heat exchanger"));
			r.add(tr("Climate type"), tr("Supply temperature"));
			r.add(tr("Climate name"), climateName(condition, CL::C_Temperature));
			r.add(tr("Heat transfer coefficient"), convertedValue(p[FC::P_HeatTransferCoefficient], "W/K", 1, "%L1 W/K", 1));
			break;
		case FC::C_WaterConvection:
			r.add(tr("Type"), tr("Water convection"));
			r.add(tr("Damping factor"), convertedValue(p[FC::P_Damping], "---", 1, "%L1 -", 3));
			r.add(tr("Physical height"), convertedValue(p[FC::P_PhysicalHeight], "m", 1, "%L1 m", 3));
			break;
		// Only volume absorption gets here, because rowCount gives 0 for any type without a case
		// of its own.
		default: // VolumeAbsorption
			r.add(tr("Type"), tr("Volume absorption"));
			r.add(tr("Climate type"), tr("Shortwave radiation"));
			r.add(tr("Climate name"), climateName(condition, CL::C_SWRadiationImposed));
			r.add(tr("Surface reflection"), convertedValue(p[FC::P_Reflection], "---", 1, "%L1 -", 3));
			r.add(tr("Extinction"), convertedValue(p[FC::P_Extinction], "1/m", 1, "%L1 1/m", 3));
			// Without a stored value the row shows 1.000 1/m, written by fixed() since there is no
			// parameter to convert.
			r.add(tr("Extinction 2"), p[FC::P_Extinction2].m_name.empty()
					  ? fixed("%L1 1/m", 1, 3) : convertedValue(p[FC::P_Extinction2], "1/m", 1, "%L1 1/m", 3));
			// A weight that is not set is shown as 0.000.
			r.add(tr("Band 2 weight"), p[FC::P_Extinction2Weight].m_name.empty()
					  ? fixed("%L1 -", 0, 3) : convertedValue(p[FC::P_Extinction2Weight], "---", 1, "%L1 -", 3));
			r.add(tr("Flow direction"), flowDirectionText(direction));
			break;
	}
	frame->addItem(new Wendle::ReportFrameItemTable(&m_parameterTable, paintDevice, width, s, 0, itemFlag));

	// Only these types can be followed by the climate list, and only when the setting asks for it;
	// the others end with their table.
	switch (condition.m_type) {
		case FC::C_EnergySource:
		case FC::C_WaterSource:
		case FC::C_ConvectiveSource:
		case FC::C_GroundWaterFlow:
		case FC::C_HeatExchanger:
			if (derivedSettings->m_sourceClimateCharts)
				updateClimateConditions(condition, frame, paintDevice, width);
			break;
		default:
			break;
	}
}


// Adds a title and one line per referenced climate condition with its type. The title is added
// before the names are examined, so it does not depend on finding one.
void VlrReportFrameFieldConditionHelper::updateClimateConditions(const VALLORN::FieldCond & condition,
																 Wendle::ReportFrameBase * frame,
																 QPaintDevice * paintDevice, double width)
{
	const double s = m_report->spacing(m_report->m_spacing2);
	m_climateConditionsTitle.setText(tr("<h4>Used climate conditions</h4>"));
	frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_climateConditionsTitle, paintDevice, width, s, 0, false));
	// Takes every reference slot, whichever flags are set, so the list can hold names the table
	// does not show. A name used in two slots is listed twice.
	std::vector<std::string> names(condition.m_ccReferences, condition.m_ccReferences + CL::NUM_C);
	// The ambient temperature is kept in a separate array and would otherwise be left out of the
	// list.
	names.push_back(condition.m_additionalCCReferences[FC::AC_AmbientTemperature]);
	VlrReportProjectHelper & helper = m_report->m_projectHelper;
	for (const std::string & n : names) {
		if (n.empty())
			continue;
		const VALLORN::ClimateCond cc = climateConditionByName(m_report->m_project, n, helper.m_climateData,
															   helper.m_climateConditions);
		// This text remains when the condition has no valid type or when the keyword lookup
		// throws.
		QString type = tr("not defined");
		// NUM_C is the number of types and so not a type itself; it must not reach the keyword
		// lookup.
		if (cc.m_type != CL::NUM_C) {
			try {
				type = QString::fromLatin1(VALLORN::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type));
			}
			catch (KOR::Exception &) {
			}
		}
		// Every line needs its own text frame, because the item keeps a pointer to it. The frames
		// are allocated one by one, so pointers handed out earlier stay valid while the container
		// grows.
		m_climateConditionFrames.emplace_back(new Wendle::TextFrame(m_document));
		m_climateConditionFrames.back()->setText(tr("<b>%1</b>: %2").arg(VlrReportFrameConventions::userText(n), type));
		frame->addItem(new Wendle::ReportFrameItemTextFrame(m_climateConditionFrames.back().get(), paintDevice, width,
															s, 0, true));
	}
}

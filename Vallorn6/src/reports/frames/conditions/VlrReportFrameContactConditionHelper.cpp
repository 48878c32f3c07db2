/*
 * Turns one contact condition into report items: a heading, a parameter table and, for an adaptive
 * foil, a chart. update first derives title, column count and row count from type and kind, then
 * sizes the table, and only then fills it through ParameterRows, which keeps the current row. The
 * two switches in update depend on each other: the row count chosen in the first must equal the
 * rows written in the second. Heading and table are members that the added items refer to, so one
 * helper serves one description at a time.
 */
#include "VlrReportFrameContactConditionHelper.h"

#include <cassert>

#include <QCoreApplication>

#include <KOR_UnitVector.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_ContactCond.h>
#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>

#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

// Lookup key for the translations of this code. Under another name Qt finds no entry and returns
// the source text.
const char * const CONTEXT = "VlrReportFrameContactConditionHelper";

QString tr(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

// Cuts off the fraction, so 7.9 gives 7. Negative values and NaN give 0, because converting a
// negative double to unsigned is undefined.
unsigned int pixels(double v) { return v > 0 ? static_cast<unsigned int>(v) : 0u; }

/*! Fills the rows of a table: label left, value right, base unit left. */
class ParameterRows {
public:
	// Rows above firstRow stay untouched. The table must already have enough rows, since nothing
	// here adds any.
	ParameterRows(Wendle::Table & table, int firstRow) : m_table(table), m_row(firstRow) {}

	/*! A row with the stored value and the name of its base unit, set or not. */
	void value(const QString & label, const KOR::Parameter & p) {
		m_table.setCellText(0, m_row, label, Qt::AlignLeft);
		// The stored number is shown without conversion, which is why the unit cell takes the
		// parameter's own unit. %L1 applies the separators of the default locale.
		VlrReportFrameConventions::setNumberCell(m_table, 1, m_row, QString("%L1").arg(p.m_value));
		// "W/m2K" broken after its slash reads as two units: the narrow unit column widens
		m_table.setCellText(2, m_row, QString::fromStdString(p.unit().name()), Qt::AlignLeft);
		m_table.cell(2, m_row).setKeepOnOneLine(true);
		++m_row;
	}
	/*! A resistance row: "Not set" or "infinite - no flux" in place of the value when so. */
	void resistance(const QString & label, const KOR::Parameter & p) {
		// An empty parameter name marks a value that was never set, so this is tested before the
		// number is looked at.
		if (p.m_name.empty()) {
			m_table.setCellText(0, m_row, label, Qt::AlignLeft);
			m_table.setCellText(1, m_row, tr("Not set"), Qt::AlignRight);
			++m_row;
		}
		else if (p.m_value >= VLR_INFINITE_CONTACT_RESISTANCE) {
			m_table.setCellText(0, m_row, label, Qt::AlignLeft);
			m_table.setCellText(1, m_row, tr("infinite - no flux"), Qt::AlignRight);
			++m_row;
		}
		else
			value(label, p);
	}
	/*! A centred row whose value spans the remaining columns. */
	void merged(const QString & label, const QString & value) {
		m_table.setCellText(0, m_row, label, Qt::AlignCenter);
		m_table.setCellText(1, m_row, value, Qt::AlignCenter);
		// With three columns the value spans 3 - 1 = 2 cells from column 1. With two columns there
		// is only one value cell and nothing to merge.
		if (m_table.columns() > 2)
			m_table.mergeCells(1, m_row, m_table.columns() - 1, 1);
		++m_row;
	}

private:
	Wendle::Table &	m_table;
	int				m_row;
};

} // namespace


VlrReportFrameContactConditionHelper::VlrReportFrameContactConditionHelper(Wendle::Report * report,
																		   QTextDocument * textDocument) :
	m_report(report),
	m_document(textDocument),
	m_headingFrame(textDocument),
	m_parameterTable(true, QSize())
{
}


// Adds the items in reading order: heading, table, chart. A further call refills the same heading
// and table, so items of an earlier call must no longer be in use by then.
void VlrReportFrameContactConditionHelper::update(const VALLORN::ContactCond & condition, const QString & number,
												  Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice,
												  double width, bool itemFlag)
{
	const VlrReportSettings * derivedSettings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	// The assertion stops debug builds only; a release build leaves the frame without any item for
	// this condition.
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	if (derivedSettings == nullptr)
		return;
	const double s = m_report->spacing(m_report->m_spacing2);
	const QString name = VlrReportFrameConventions::userText(condition.m_name);

	// Number and name go in through a single arg call, so a placeholder such as %2 inside the
	// number text is not replaced by the name.
	m_headingFrame.setText(tr("<h3>%1 - %2</h3>").arg(number, name));
	frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_headingFrame, paintDevice, width, s, 0, false));

	typedef VALLORN::ContactCond CC;
	QString title;
	int columns = 3;
	int rows = 0;
	// Row counts include the title row and the name row. A row added in the second switch needs
	// its count raised here as well.
	switch (condition.m_type) {
		case CC::C_AirMaterialBoundary:
			title = tr("Air-Material-Interface");
			// Title, name and type plus two coefficients make 5; with coefficient, slope and
			// exponent for both heat and vapour it is 3 + 6 = 9.
			rows = condition.m_kind == CC::K_Exchange ? 5 : 9;
			break;
		case CC::C_Foil:
			title = tr("Vapour retarder with constant sd-value");
			rows = 4;
			break;
		case CC::C_FoilAdaptive:
			title = condition.m_kind == CC::K_DirectionDependent ? tr("Moisture and direction dependent vapour retarder")
																 : tr("Moisture dependent vapour retarder");
			// No unit column is needed, as the table holds only texts and the sd-values go to the
			// chart.
			columns = 2;
			rows = 3;
			break;
		case CC::C_AdditionalResistance:
			title = tr("Constant contact resistance");
			// Title, name and the four resistances.
			rows = 6;
			break;
		default:
			// a pollutant mass transfer (or no type) has its heading only
			return;
	}

	// The width list needs one entry per column, and both lists add up to 100.
	VlrReportFrameConventions::prepareTable(m_parameterTable, *derivedSettings, columns, rows, 1,
											columns == 3 ? QVector<double>{35, 55, 10} : QVector<double>{35, 65});
	m_parameterTable.setCellText(0, 0, QString("<B>%1</B>").arg(title), Qt::AlignCenter);
	m_parameterTable.mergeCells(0, 0, columns, 1);
	// Row 0 is taken by the merged title, so the counter starts at 1.
	ParameterRows r(m_parameterTable, 1);
	r.merged(tr("Name"), name);
	const KOR::Parameter * p = condition.m_para;
	switch (condition.m_type) {
		case CC::C_AirMaterialBoundary:
			if (condition.m_kind == CC::K_Exchange) {
				r.merged(tr("Type"), "Constant exchange coefficient");
				r.value(tr("Heat exchange coefficient"), p[CC::P_HeatExchangeCoefficient]);
				r.value(tr("Vapour exchange coefficient"), p[CC::P_VaporExchangeCoefficient]);
			}
			else {
				r.merged(tr("Type"), "Flow depending exchange coefficient");
				r.value(tr("Heat exchange coefficient"), p[CC::P_HeatExchangeCoefficient]);
				r.value(tr("Heat exchange slope"), p[CC::P_HeatExchangeSlope]);
				r.value(tr("Heat exchange exponent"), p[CC::P_HeatExchangeExponent]);
				r.value(tr("Vapour exchange coefficient"), p[CC::P_VaporExchangeCoefficient]);
				r.value(tr("Vapour exchange slope"), p[CC::P_VaporExchangeSlope]);
				r.value(tr("Vapour exchange exponent"), p[CC::P_VaporExchangeExponent]);
			}
			break;
		case CC::C_Foil:
			r.merged(tr("Material name"), VlrReportFrameConventions::userText(condition.m_foilName));
			// Written directly and not through value(), because the unit is the fixed text m. Row
			// 3 is where the counter stands after the two merged rows 1 and 2.
			m_parameterTable.setCellText(0, 3, "sd-Value", Qt::AlignCenter);
			VlrReportFrameConventions::setNumberCell(m_parameterTable, 1, 3,
													 QString("%L1").arg(p[CC::P_VaporDiffusionSD].m_value));
			m_parameterTable.setCellText(2, 3, "m", Qt::AlignLeft);
			m_parameterTable.cell(2, 3).setKeepOnOneLine(true);
			break;
		case CC::C_FoilAdaptive:
			r.merged(tr("Material name"), VlrReportFrameConventions::userText(condition.m_foilName));
			break;
		// Reached by this one type only, since the first switch has already returned for types
		// without a table.
		default: // AdditionalResistance
			r.resistance(tr("Heat resistance"), p[CC::P_HeatConductionResistance]);
			r.resistance(tr("Vapour resistance"), p[CC::P_VaporDiffusionSD]);
			r.resistance(tr("Water resistance"), p[CC::P_WaterConductionResistance]);
			r.resistance(tr("Air resistance"), p[CC::P_AirConvectionResistance]);
			break;
	}
	const bool airBoundary = condition.m_type == CC::C_AirMaterialBoundary;
	frame->addItem(new Wendle::ReportFrameItemTable(&m_parameterTable, paintDevice, width, s, airBoundary ? 0 : s,
													itemFlag));
	if (condition.m_type != CC::C_FoilAdaptive)
		return;

	PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
		paintDevice, width, false, pixels(s), 0, tr("relative humidity"), tr("sd-value"), true, 10, 0);
	auto addLine = [&](const KOR::LinearSpline & f, const QString & lineTitle, const QColor & color) {
		// The spline's x values are taken as fractions and shown in percent, so 0.5 is drawn at
		// 50. The y values are taken as metres and stay as they are.
		KOR::UnitVector x(f.m_x.begin(), f.m_x.end(), KOR::Unit("---"));
		x.convert(KOR::Unit("%"));
		chart->addLineData(x, KOR::UnitVector(f.m_y.begin(), f.m_y.end(), KOR::Unit("m")), lineTitle, color, 3);
	};
	// A direction-dependent foil has a curve for each direction and needs titles to tell them
	// apart. Otherwise the plus function alone holds the curve and its title stays empty.
	if (condition.m_kind == CC::K_DirectionDependent) {
		addLine(condition.m_functions[CC::FUN_SDPlus], tr("positive direction"), Qt::red);
		addLine(condition.m_functions[CC::FUN_SDMinus], tr("negative direction"), Qt::blue);
	}
	else
		addLine(condition.m_functions[CC::FUN_SDPlus], QString(), Qt::red);
	frame->addItem(chart);
}

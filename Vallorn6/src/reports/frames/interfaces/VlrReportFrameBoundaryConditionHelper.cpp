/*
 * Builds a table for one boundary condition: its type and kind, its parameters, and the names of
 * the climate conditions it refers to. The update method first prepares the possible parameter
 * rows, then a switch over type and kind picks the captions and rows that apply. Only after that
 * is the table sized and written, so a combination without a description leaves the frame
 * unchanged. Values whose unit does not convert are shown as stored with a note, and the report
 * continues. The frame item points to the helper's own table, which ties the helper's lifetime to
 * that of the item.
 */
#include "VlrReportFrameBoundaryConditionHelper.h"

#include <cassert>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <VALLORN_BoundaryCond.h>
#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>

#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

typedef std::pair<QString, QString> Row;
// Label and index into the climate references of the boundary condition; the name itself is looked
// up only when the table is written.
typedef std::pair<QString, int> ClimateRow;

QString formatted(const char * format, double value, char notation, int precision) {
	// The format is read as UTF-8, since the temperature formats below contain the degree sign as
	// the two bytes C2 B0.
	return VlrReportFrameConventions::displayFormat(QString::fromUtf8(format)).arg(value, 0, notation, precision);
}

/*! The stored value with its base unit, for a value that does not convert. */
QString notConvertible(const KOR::Parameter & p) {
	std::string unit;
	try {
		// The stored number belongs to the base unit, so that name is preferred; if it cannot be
		// looked up, the name of the parameter's own unit is used.
		unit = KOR::Unit(p.m_ioUnit.baseUnitIndex()).name();
	}
	catch (KOR::Exception &) {
		unit = p.m_ioUnit.name();
	}
	return VlrReportFrameBoundaryConditionHelper::tr("%L1 %2 (not convertible)").arg(p.m_value)
		.arg(QString::fromStdString(unit));
}

/*! "label  value unit" of a set parameter in the display unit; nothing when it is not set. */
void addParameterRow(std::vector<Row> & rows, const QString & label, const KOR::Parameter & p, const char * unit,
					 const QString & shownUnit, int precision)
{
	// An empty name marks a parameter that is not set; the same test is used for the other
	// optional parameters in this code.
	if (p.m_name.empty())
		return;
	try {
		// The value is converted before the row is created. If the conversion throws, no partial
		// row exists and the handler adds exactly one in its place.
		rows.emplace_back(label, QString("%L1 %2").arg(p.get_value(unit), 0, 'f', precision).arg(shownUnit));
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		rows.emplace_back(label, notConvertible(p));
	}
}

/*! The pipe model's own data: geometry, wall, fluid and the share of the fluid's heat given to the construction. */
std::vector<Row> pipeRows(const BC & bc) {
	// Free functions have no tr of their own; going through the class keeps these texts in its
	// translation context.
	typedef VlrReportFrameBoundaryConditionHelper H;
	std::vector<Row> rows;
	addParameterRow(rows, H::tr("Pipe length"), bc.m_para[BC::P_PipeCollectorLength], "m", "m", 2);
	addParameterRow(rows, H::tr("Inner pipe diameter"), bc.m_para[BC::P_PipeCollectorDiameter], "mm", "mm", 1);
	addParameterRow(rows, H::tr("Pipe wall thickness"), bc.m_para[BC::P_PipeCollectorThickness], "mm", "mm", 1);
	addParameterRow(rows, H::tr("Thermal conductivity of the pipe wall"), bc.m_para[BC::P_PipeCollectorThermalConductivity],
					"W/mK", QString("W/(m%1K)").arg(QChar(0x00b7)), 2);
	// The fluid is described in one of two ways: by its kind and glycol content when the flag is
	// on, otherwise by its heat capacity alone.
	if (bc.isFlagOn(BC::F_FluidSettingsHeatPipe)) {
		// A kind that is not set counts as 0, which is shown as water without a glycol row; 1 and
		// 2 name the two glycol mixtures.
		const int kind = bc.m_intPara[BC::IP_HP_GlycolKind].m_name.empty() ? 0 : bc.m_intPara[BC::IP_HP_GlycolKind].m_value;
		const QString fluid = kind == 1 ? H::tr("Water with ethylene glycol")
							: kind == 2 ? H::tr("Water with propylene glycol") : H::tr("Water");
		rows.emplace_back(H::tr("Fluid"), fluid);
		if (kind != 0)
			addParameterRow(rows, H::tr("Glycol content"), bc.m_para[BC::P_PipeCollectorGlycolContent], "%", "%", 0);
	}
	else
		addParameterRow(rows, H::tr("Heat capacity of the fluid"), bc.m_para[BC::P_PipeCollectorFluidHeatCapacity],
						"J/kgK", QString("J/(kg%1K)").arg(QChar(0x00b7)), 0);
	addParameterRow(rows, H::tr("Share of the pipe in the construction"), bc.m_para[BC::P_PipeCollectorModelFraction], "%", "%", 0);
	if (!bc.m_otherInterfaceReference.empty())
		rows.emplace_back(H::tr("Inlet temperature from"), QString::fromStdString(bc.m_otherInterfaceReference));
	// Keeps at least one row below the parameter heading when nothing is set, like the rows of the
	// other kinds without parameters.
	if (rows.empty())
		rows.emplace_back(QString(), H::tr("No parameter"));
	return rows;
}

} // namespace


VlrReportFrameBoundaryConditionHelper::VlrReportFrameBoundaryConditionHelper(Wendle::Report * report,
																			 QTextDocument * textDocument) :
	m_report(report),
	m_textDocument(textDocument),
	m_table(true, QSize())
{
}


void VlrReportFrameBoundaryConditionHelper::update(const VALLORN::BoundaryCond & bc, Wendle::ReportFrameBase & frame,
												   QPaintDevice * paintDevice, double width, bool flag)
{
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	if (derivedSettings == nullptr)
		return;
	// An item added by an earlier call points to this same table, so a second call on one helper
	// also changes what that item shows.
	m_table.clear();

	// Gives the stored number without conversion; the unit shown beside it is merely text in the
	// format. The pipe rows and a set minimum rain temperature are converted instead.
	const auto para = [&bc](BC::para_t p) { return bc.m_para[p].m_value; };
	// These rows are built for each boundary condition, whether needed or not, and the switch
	// below selects from them. The exchange coefficient appears in four variants, because its unit
	// and notation depend on the type: heat, vapour, air or VOC.
	const Row heatExchange(tr("Exchange coefficient"), formatted("%L1 W/m2K", para(BC::P_ExchangeCoefficient), 'f', 1));
	const Row heatSlope(tr("Slope coefficient"), formatted("%L1 J/m3K", para(BC::P_ExchangeSlope), 'f', 1));
	const Row exponent(tr("Exponent"), formatted("%L1 -", para(BC::P_ExchangeExponent), 'f', 1));
	const Row vapourExchange(tr("Exchange coefficient"), formatted("%L1 s/m", para(BC::P_ExchangeCoefficient), 'e', 2));
	const Row vapourSlope(tr("Slope coefficient"), formatted("%L1 s2/m2", para(BC::P_ExchangeSlope), 'e', 2));
	const Row sdRow(tr("sd-value for coating"), formatted("%L1 m", para(BC::P_SDValue), 'f', 1));
	const Row exposure(tr("Exposure coefficient"), formatted("%L1 -", para(BC::P_ExposureCoefficient), 'f', 1));
	const Row fe(tr("Rain exposure factor F_E"), formatted("%L1 -", para(BC::P_RainExposureFactor), 'f', 2));
	const Row fd(tr("Rain deposition factor F_D"), formatted("%L1 -", para(BC::P_RainDepositionFactor), 'f', 2));
	const Row liquid(tr("Decrease surface liquid transport"),
					 formatted("%L1 -", para(BC::P_SurfaceLiquidFraction), 'f', 2));
	const Row absorption(tr("Absorption coefficient"),
						 formatted("%L1 -", para(BC::P_SurfaceAbsorptionCoefficient), 'f', 2));
	const Row emission(tr("Emission coefficient"), formatted("%L1 -", para(BC::P_SurfaceEmissionCoefficient), 'f', 2));
	const Row airExchange(tr("Exchange coefficient"), formatted("%L1 s/m", para(BC::P_ExchangeCoefficient), 'f', 1));
	const Row vocExchange(tr("Exchange coefficient"), formatted("%L1 m/s", para(BC::P_ExchangeCoefficient), 'f', 1));
	QString minRain;
	// The subtraction replaces the unit conversion here: a stored 273.15 is shown as 0.0. For
	// types other than driving rain the text stays empty, and its row is not used.
	if (bc.m_type == BC::C_WindDrivenRain && bc.m_para[BC::P_MinRainTemperature].m_name.empty())
		// not set: the stored value (in K) as it stands
		minRain = formatted("%L1 \xC2\xB0""C", para(BC::P_MinRainTemperature) - 273.15, 'f', 1);
	else if (bc.m_type == BC::C_WindDrivenRain) {
		// The conversion can throw, and this happens before anything is added to the frame;
		// catching it here keeps the other rows of the table.
		try {
			minRain = formatted("%L1 \xC2\xB0""C", bc.m_para[BC::P_MinRainTemperature].get_value("C"), 'f', 1);
		}
		catch (KOR::Exception & ex) {
			// a unit that is no temperature: the stored value, and the report goes on
			ex.writeMessageStackToError();
			minRain = notConvertible(bc.m_para[BC::P_MinRainTemperature]);
		}
	}
	const Row minRainRow(tr("Min. rain temperature"), minRain);
	const Row noParameter(QString(), tr("No parameter"));

	const ClimateRow temperature(tr("Temperature"), CC::C_Temperature);
	const ClimateRow humidity(tr("Relative humidity"), CC::C_RelativeHumidity);
	// Shared by the two driving rain models, which differ in their parameters but read the same
	// five climate conditions.
	const std::vector<ClimateRow> rainModel = {
		{tr("Horizontal rain flux"), CC::C_RainFluxHorizontal}, {tr("Wind speed"), CC::C_WindVelocity},
		{tr("Wind direction"), CC::C_WindDirection}, temperature, humidity};

	// The switch has to fill all four of these before it is left by break. A return inside it
	// skips the table and the frame item altogether.
	QString typeCaption, kindCaption;
	std::vector<Row> params;
	std::vector<ClimateRow> climate;
	switch (bc.m_type) {
		case BC::C_HeatConduction:
			typeCaption = tr("<B>Heat transfer</B>");
			switch (bc.m_kind) {
				case BC::K_SurfaceValue:
					kindCaption = tr("<B>Surface value</B>");
					params = {noParameter};
					climate = {temperature};
					break;
				case BC::K_ImposedFlux:
					kindCaption = tr("<B>Surface flux</B>");
					params = {noParameter};
					climate = {{tr("Heat flux"), CC::C_HeatFlux}};
					break;
				case BC::K_Exchange:
					kindCaption = tr("<B>Exchange coefficient (const.)</B>");
					params = {heatExchange};
					climate = {temperature};
					break;
				case BC::K_ExchangeVelocity:
					kindCaption = tr("<B>Exchange coefficient (air flow dependent)</B>");
					params = {heatExchange, heatSlope, exponent};
					climate = {temperature, {tr("Air speed"), CC::C_WindVelocity}};
					break;
				case BC::K_PipeCollectorModel:
					kindCaption = tr("<B>Model for pipe with flowing fluid</B>");
					params = pipeRows(bc);
					// The pipe is driven either by a given heat loss or by a supply temperature. A
					// reference to a power condition decides for the first; without one the
					// temperature row is shown, even if its reference is empty.
					if (!bc.m_ccReferences[CC::C_Power].empty())
						climate = {{tr("Heat loss"), CC::C_Power}};
					else
						climate = {{tr("Supply temperature"), CC::C_Temperature}};
					// the editor stores the pipe's exchange coefficient as heat transfer coefficient
					climate.push_back({tr("Fluid mass flux"), CC::C_MassFlowRate});
					climate.push_back({tr("Pipe exchange coefficient"), CC::C_HeatTransferCoefficient});
					break;
				default:
					return;
			}
			break;
		case BC::C_VaporDiffusion: {
			typeCaption = tr("<B>Vapour transfer</B>");
			if (bc.m_kind == BC::K_Exchange) {
				kindCaption = tr("<B>Exchange coefficient (const.)</B>");
				params = {vapourExchange};
			}
			else if (bc.m_kind == BC::K_ExchangeVelocity) {
				kindCaption = tr("<B>Exchange coefficient (flow dependent)</B>");
				params = {vapourExchange, vapourSlope, exponent};
			}
			else
				return;
			const KOR::Parameter & sd = bc.m_para[BC::P_SDValue];
			// The coating row appears only for a set value above zero, so a vapour transfer
			// without coating does not show a row with 0.0 m.
			if (!sd.m_name.empty() && sd.m_value > 0)
				params.push_back(sdRow);
			// With the flag on, the vapour pressure is a single climate condition that takes the
			// place of temperature and relative humidity.
			if (bc.isFlagOn(BC::F_UseVaporPressure))
				climate = {{tr("Vapour pressure"), CC::C_VaporPressure}};
			else
				climate = {temperature, humidity};
			break;
		}
		case BC::C_WindDrivenRain:
			typeCaption = tr("<B>Driving rain</B>");
			switch (bc.m_kind) {
				case BC::K_ImposedFlux:
					kindCaption = tr("<B>Imposed flux</B>");
					params = {exposure, minRainRow};
					climate = {{tr("Normal rain flux"), CC::C_RainFluxNormal}};
					break;
				case BC::K_StandardRainModel:
					kindCaption = tr("<B>Standard model (ISO 15927-3)</B>");
					params = {exposure, minRainRow};
					climate = rainModel;
					break;
				case BC::K_ASHRAE160RainModel:
					kindCaption = tr("<B>ASHRAE 160 rain model</B>");
					params = {fe, fd, minRainRow, liquid};
					climate = rainModel;
					break;
				default:
					return;
			}
			break;
		case BC::C_ShortWaveRadiation:
			typeCaption = tr("<B>Shortwave radiation</B>");
			params = {absorption};
			if (bc.m_kind == BC::K_ImposedFlux) {
				kindCaption = tr("<B>Imposed flux</B>");
				climate = {{tr("Normal shortwave radiation flux"), CC::C_SWRadiationImposed}};
			}
			else if (bc.m_kind == BC::K_StandardRadiationModel) {
				kindCaption = tr("<B>Sun model</B>");
				climate = {{tr("Direct normal solar radiation"), CC::C_SWRadiationDirect},
						   {tr("Diffuse horizontal solar radiation"), CC::C_SWRadiationDiffuse}};
			}
			else
				return;
			break;
		case BC::C_LongWaveRadiation:
			typeCaption = tr("<B>Longwave radiation</B>");
			params = {emission};
			if (bc.m_kind == BC::K_ImposedFlux) {
				kindCaption = tr("<B>Imposed flux</B>");
				climate = {{tr("Normal longwave radiation flux"), CC::C_LWRadiationFlux}};
			}
			else if (bc.m_kind == BC::K_LongWaveComponents) {
				kindCaption = tr("<B>Long wave radiation balance</B>");
				climate = {{tr("Atmospheric counter radiation"), CC::C_LWRadiationSkyEmission}};
			}
			else
				return;
			// Applies to both kinds above, so it stands after their selection and extends the list
			// that they have assigned.
			if (bc.isFlagOn(BC::F_IncludeGround))
				climate.push_back({tr("Longwave radiation flux from ground"), CC::C_LWRadiationGroundEmission});
			break;
		case BC::C_WaterContact:
		// Both contact types share kinds, captions and climate rows; they differ in the type
		// caption and in the concentration row added at the end.
		case BC::C_SolutionContact:
			typeCaption = bc.m_type == BC::C_WaterContact ? tr("<B>Water contact</B>") : tr("<B>Salt solution contact</B>");
			params = {noParameter};
			if (bc.m_kind == BC::K_SurfaceValue) {
				kindCaption = tr("<B>Surface value</B>");
				climate = {temperature, {tr("Pressure head"), CC::C_PressureHead}};
			}
			else if (bc.m_kind == BC::K_ImposedFlux) {
				kindCaption = tr("<B>Imposed flux</B>");
				climate = {temperature, {tr("Imposed flux"), CC::C_WaterFlux}};
			}
			else if (bc.m_kind == BC::K_HydrostaticProfile) {
				// Has the same caption as the plain surface value; the label of the pressure row
				// is what tells the two apart in the table.
				kindCaption = tr("<B>Surface value</B>");
				climate = {temperature, {tr("Hydrostatic pressure profile"), CC::C_PressureHead}};
			}
			else
				return;
			if (bc.m_type == BC::C_SolutionContact)
				climate.push_back({tr("Solution concentration"), CC::C_SolutionConcentration});
			break;
		case BC::C_AirConvection:
			// Checked before any caption is set, as this is the only kind of air convection that
			// is described.
			if (bc.m_kind != BC::K_FlowCoefficientModel)
				return;
			typeCaption = tr("<B>Air convection</B>");
			kindCaption = tr("<B>Exchange coefficient</B>");
			params = {airExchange};
			climate = {{tr("Air pressure"), CC::C_GasPressure}, temperature, humidity};
			break;
		// The kind is not examined for this type; each VOC condition gets the same caption and
		// rows.
		case BC::C_VOCDiffusion:
			typeCaption = tr("<B>VOC Diffusion</B>");
			kindCaption = tr("<B>Exchange coefficient</B>");
			params = {vocExchange};
			climate = {{tr("VOC density"), CC::C_VOCDensity}, temperature};
			break;
		default:
			return;
	}

	// Three rows for type, kind and the parameter heading, two for the climate heading and its
	// column titles, plus the collected rows. Vapour transfer with a coating has two parameters
	// and two climate conditions, so 3 + 2 + 2 + 2 = 9. A row added below must be counted here
	// too.
	const int rows = 3 + int(params.size()) + 2 + int(climate.size());
	VlrReportFrameConventions::prepareTable(m_table, *derivedSettings, 2, rows, 1, QVector<double>{45, 55});
	m_table.setCellText(0, 0, tr("<B>Type</B>"), Qt::AlignLeft);
	m_table.setCellText(1, 0, typeCaption, Qt::AlignLeft);
	m_table.setCellText(0, 1, tr("<B>Kind</B>"), Qt::AlignLeft);
	m_table.setCellText(1, 1, kindCaption, Qt::AlignLeft);
	m_table.mergeCells(0, 2, 2, 1);
	m_table.setCellText(0, 2, tr("<B>Parameter</B>"), Qt::AlignLeft);
	// Runs on through both lists. In the example with nine rows, parameters take rows 3 and 4, the
	// headings 5 and 6, and the climate data 7 and 8.
	int row = 3;
	for (const Row & r : params) {
		m_table.setCellText(0, row, r.first, Qt::AlignLeft);
		m_table.setCellText(1, row, r.second, Qt::AlignLeft);
		++row;
	}
	m_table.mergeCells(0, row, 2, 1);
	m_table.setCellText(0, row, tr("<B>Climate data</B>"), Qt::AlignLeft);
	++row;
	m_table.setCellText(0, row, tr("<B>Kind</B>"), Qt::AlignLeft);
	m_table.setCellText(1, row, tr("<B>Name</B>"), Qt::AlignLeft);
	++row;
	for (const ClimateRow & r : climate) {
		m_table.setCellText(0, row, r.first, Qt::AlignLeft);
		// The second member of the pair selects the reference, so the label and the name shown
		// beside it stay together whatever the order of the list.
		m_table.setCellText(1, row, VlrReportFrameConventions::userText(bc.m_ccReferences[r.second]), Qt::AlignLeft);
		++row;
	}
	const double s = m_report->spacing(m_report->m_spacing2);
	// Added last, when the table has its final size and texts. The item receives a pointer to the
	// member table, not a copy.
	frame.addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, s, 0, flag));
}

/*
 * Builds a settings page for an indoor climate that follows from the outdoor temperature by two
 * tables. Two charts show the tables themselves and are redrawn from constants at each update;
 * three more show a computed course over time and appear only when both coefficients are valid and
 * the computation succeeds. The check box and the two fields report to onInputEdited(), while
 * applyDefaults() and populateUi() set them silently where needed and then call
 * updateASHRAE160View() themselves. That method stores the inputs into a temporary Interface
 * through storeInput(), so the preview rests on the same data that would be saved.
 */
#include "VlrInterfaceEditWidgetIndoorASHRAE160Simplified.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrIndoorClimatePreview.h"
#include "VlrInterfacePageUtils.h"

using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {

const char * const FUNC_POPULATE = "[VlrInterfaceEditWidgetIndoorASHRAE160Simplified::populateUi]";

// Indices into both m_models and m_charts, in the order of the object names in the constructor.
// The order carries meaning: the loops take the first two as characteristic curves and the range
// from M_INDOOR_T to M_VAPOR_PRESSURE as time charts. A new entry has to go into the right block,
// and the literal 5 and the name list have to follow.
enum Models { M_TEMPERATURE_CURVE, M_HUMIDITY_CURVE, M_INDOOR_T, M_INDOOR_RH, M_VAPOR_PRESSURE };

} // namespace


// Sets up widgets, validation, connections and chart models, and calls applyDefaults() last,
// because that already checks the fields and draws into all the models.
VlrInterfaceEditWidgetIndoorASHRAE160Simplified::VlrInterfaceEditWidgetIndoorASHRAE160Simplified(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetIndoorASHRAE160Simplified");
	setWindowTitle(tr("Form"));
	resize(1329, 651);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	QLabel * description = new QLabel(tr("Indoor relative humidity is generated from ASHRAE 160 Table 4-2 using daily average "
										 "outdoor temperature. Indoor temperature is generated from Table 4-1 using the "
										 "24-hour running average outdoor temperature."), this);
	description->setObjectName("labelFormulaDescription");
	description->setWordWrap(true);
	layout->addWidget(description);
	QGridLayout * grid = new QGridLayout;
	m_checkBoxUseCooling = new QCheckBox(tr("Use \u201cheating and air conditioning\u201d branch for indoor temperature"), this);
	m_checkBoxUseCooling->setObjectName("checkBoxUseCooling");
	m_checkBoxUseCooling->setChecked(true);
	// the check box spans the chart columns as well and the long captions wrap: the field
	// columns stay narrow and leave the width to the characteristic curves
	grid->addWidget(m_checkBoxUseCooling, 0, 0, 1, 5);
	QLabel * heatCaption = nullptr;
	QLabel * vaporCaption = nullptr;
	m_lineEditHeat = addLineEdit(this, grid, 1, "labelAlpha", tr("Surface heat transfer coefficient (convective+radiative) [W/(m²·K)]:"),
								 "lineEditHeatConductionCoefficient", &heatCaption);
	m_lineEditVapor = addLineEdit(this, grid, 2, "labelBeta", tr("Surface vapour diffusion coefficient [s/m]:"),
								  "lineEditVaporDiffusionCoefficient", &vaporCaption);
	heatCaption->setWordWrap(true);
	vaporCaption->setWordWrap(true);
	m_lineEditHeat->setMaximumWidth(200);
	m_lineEditVapor->setMaximumWidth(200);
	grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
	const char * const names[5] = { "widgetChartTemperatureFunction", "widgetChartRelativeHumidityFunction",
									"widgetChartIndoorTemperature", "widgetChartIndoorRelativeHumidity",
									"widgetChartVaporPressureComparison" };
	for (int i = 0; i < 5; ++i) {
		// The models have no parent object, so the page deletes them itself in the destructor.
		m_models[i] = new PLV::LineSeriesContentModel;
		m_charts[i] = new PLV::Chart(this);
		m_charts[i]->setObjectName(names[i]);
	}
	for (int i = 0; i < 2; ++i) {
		// the characteristic curves stay readable (axis titles on one line) on short dialogs
		m_charts[i]->setMinimumSize(220, 200);
		// The two curves fill columns 3 and 4 over rows 1 to 3, beside the two fields and the
		// expanding spacer in row 3. The spacer takes the height that the charts need beyond the
		// fields, so the fields stay at the top.
		grid->addWidget(m_charts[i], 1, 3 + i, 3, 1);
		grid->setColumnStretch(3 + i, 1);
	}
	layout->addLayout(grid);
	m_labelCalculationError = createErrorLabel(this, "labelCalculationError");
	layout->addWidget(m_labelCalculationError);
	QGridLayout * timeGrid = new QGridLayout;
	// three time charts side by side: a fixed least width keeps the page within the dialog on
	// a 1366 pixel wide screen (their own least width, all year labels at full size, does not)
	for (int i = M_INDOOR_T; i <= M_VAPOR_PRESSURE; ++i) {
		m_charts[i]->setMinimumSize(220, 250);
		// The offset turns the indices 2, 3 and 4 into the columns 0, 1 and 2 of this separate
		// grid.
		timeGrid->addWidget(m_charts[i], 0, i - M_INDOOR_T);
	}
	// The stretch factor gives extra height of the dialog to the time charts and not to the inputs
	// above them.
	layout->addLayout(timeGrid, 1);

	m_lineEditHeat->setup(0, 10000, tr("Must be a value between 0 and 10000 W/(m²·K)."), true, true);
	m_lineEditVapor->setup(0, 100, tr("Must be a value between 0 and 100 s/m."), true, true);
	// toggled() is also emitted when code calls setChecked(). That is why applyDefaults() and
	// populateUi() block the signals of the check box around that call.
	connect(m_checkBoxUseCooling, &QCheckBox::toggled, this, &VlrInterfaceEditWidgetIndoorASHRAE160Simplified::onInputEdited);
	// The fields report when editing ends, by Enter or by leaving the field, so no preview runs
	// while the user is still typing.
	for (Wendle::ValidatingLineEdit * e : { m_lineEditHeat, m_lineEditVapor })
		connect(e, &QLineEdit::editingFinished, this, &VlrInterfaceEditWidgetIndoorASHRAE160Simplified::onInputEdited);

	const QString outdoorT = tr("Outdoor temperature [°C]");
	const QString time = tr("Time [d]");
	setupPreviewChart(m_models[M_TEMPERATURE_CURVE], font(), outdoorT, tr("Indoor temperature [°C]"), QString(), false);
	setupPreviewChart(m_models[M_HUMIDITY_CURVE], font(), outdoorT, tr("Relative humidity [%]"), QString(), false);
	setupPreviewChart(m_models[M_INDOOR_T], font(), time, tr("Indoor temperature [°C]"), tr("Indoor air temperature"), false);
	setupPreviewChart(m_models[M_INDOOR_RH], font(), time, tr("Relative humidity [%]"), tr("Indoor relative humidity"), false);
	setupPreviewChart(m_models[M_VAPOR_PRESSURE], font(), time, tr("Vapour pressure [Pa]"),
					  tr("Comparison of indoor and outdoor vapour pressure"), true);
	for (int i = 0; i < 5; ++i)
		m_charts[i]->setModel(m_models[i]);
	// The characteristic curves are fixed shapes on fixed axes that show in full, so zooming is
	// switched off for them. The time charts keep it.
	disableChartZoom(m_charts[M_TEMPERATURE_CURVE]);
	disableChartZoom(m_charts[M_HUMIDITY_CURVE]);
	QMetaObject::connectSlotsByName(this);
	applyDefaults();
}


// The charts are destroyed later, by QWidget, as children of the page. They have to let go of the
// models before these are deleted.
VlrInterfaceEditWidgetIndoorASHRAE160Simplified::~VlrInterfaceEditWidgetIndoorASHRAE160Simplified() {
	for (PLV::Chart * c : m_charts)
		c->setModel(nullptr);
	for (PLV::LineSeriesContentModel * m : m_models)
		delete m;
}


// The defaults come from a fresh data record, so no numbers are repeated here. With the check box
// kept quiet, the preview is computed once, after all three inputs are set.
void VlrInterfaceEditWidgetIndoorASHRAE160Simplified::applyDefaults() {
	const VALLORN::InterfaceDataIndoorASHRAE160Simplified defaults;
	m_checkBoxUseCooling->blockSignals(true);
	m_checkBoxUseCooling->setChecked(defaults.m_cooling);
	m_checkBoxUseCooling->blockSignals(false);
	m_lineEditHeat->setValue(defaults.m_heatTransferCoefficient);
	m_lineEditVapor->setValue(defaults.m_vaporTransferCoefficient);
	updateASHRAE160View();
}


// A setting that is not stored falls back to the default. The preview is refreshed once at the
// end, when the check box and both fields hold their new values.
void VlrInterfaceEditWidgetIndoorASHRAE160Simplified::populateUi(const Interface & iface) {
	m_interface = &iface;
	const VALLORN::InterfaceDataIndoorASHRAE160Simplified defaults;
	const KOR::Flag & cooling = iface.m_flag[Interface::F_UseIndoorCooling];
	m_checkBoxUseCooling->blockSignals(true);
	// A flag without a name was never stored and counts as cooling switched on. Only a stored flag
	// with the state false clears the box.
	m_checkBoxUseCooling->setChecked(cooling.m_name.empty() || cooling.m_state);
	m_checkBoxUseCooling->blockSignals(false);
	// Both values start with the defaults and are replaced only after a successful conversion, so
	// the fields get a usable number in any case. The conversions share one try block: if the
	// first one fails, the second is not attempted and both fields show defaults.
	double heat = defaults.m_heatTransferCoefficient;
	double vapor = defaults.m_vaporTransferCoefficient;
	try {
		const KOR::Parameter & h = iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient];
		if (!h.m_name.empty())
			heat = h.get_value("W/m2K");
		const KOR::Parameter & v = iface.m_para[Interface::P_CustomIndoorVaporTransferCoefficient];
		if (!v.m_name.empty())
			vapor = v.get_value("s/m");
	}
	catch (KOR::Exception & ex) {
		logInvalidData(ex, MSG_INVALID_DATA, FUNC_POPULATE);
	}
	m_lineEditHeat->setValue(heat);
	m_lineEditVapor->setValue(vapor);
	updateASHRAE160View();
}


// Writes without checking the fields, so the caller has to do that first. updateASHRAE160View()
// asks isValid() before it calls this method; checkInput() is the check with messages.
void VlrInterfaceEditWidgetIndoorASHRAE160Simplified::storeInput(Interface & iface) {
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_otherSideType = Interface::OS_SideIndoor;
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Simplified;
	iface.m_flag[Interface::F_UseIndoorCooling].set(flagName(Interface::F_UseIndoorCooling), m_checkBoxUseCooling->isChecked());
	iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].set(
		paraName(Interface::P_CustomIndoorHeatTransferCoefficient), m_lineEditHeat->value(), "W/m2K");
	iface.m_para[Interface::P_CustomIndoorVaporTransferCoefficient].set(
		paraName(Interface::P_CustomIndoorVaporTransferCoefficient), m_lineEditVapor->value(), "s/m");
}


// The second field is checked only if the first one passes, so at most one message appears.
bool VlrInterfaceEditWidgetIndoorASHRAE160Simplified::checkInput() {
	return checkEdit(this, m_lineEditHeat, tr("A valid heat transfer coefficient is required.")) &&
		   checkEdit(this, m_lineEditVapor, tr("A valid vapour diffusion coefficient is required."));
}


void VlrInterfaceEditWidgetIndoorASHRAE160Simplified::onInputEdited() {
	updateASHRAE160View();
}


// Works before the page is on screen too, because isVisibleTo() ignores whether the page itself is
// shown. One time chart is enough to ask, as all three are switched together.
QString VlrInterfaceEditWidgetIndoorASHRAE160Simplified::previewMessage() const {
	return m_charts[M_INDOOR_T]->isVisibleTo(this) ? QString() : m_labelCalculationError->text();
}


// Leaves the two characteristic curves alone: they need no computed climate and stay visible next
// to an error message.
void VlrInterfaceEditWidgetIndoorASHRAE160Simplified::setTimeChartsVisible(bool visible) {
	for (int i = M_INDOOR_T; i <= M_VAPOR_PRESSURE; ++i)
		m_charts[i]->setVisible(visible);
	m_labelCalculationError->setVisible(!visible);
}


// Draws the tables first, which cannot fail, and then tries the computed climate. The time charts
// are hidden in between and come back only after everything has succeeded, so an early return
// leaves the message in their place.
void VlrInterfaceEditWidgetIndoorASHRAE160Simplified::updateASHRAE160View() {
	// the two tables of the method: indoor temperature over the 24-h running mean, indoor
	// humidity over the daily mean of the outdoor temperature
	const bool cooling = m_checkBoxUseCooling->isChecked();
	// Between 18.3 and 21.1 °C the indoor value rises degree by degree with the outdoor one: 20 °C
	// outdoors gives 21.1 + 1.7 = 22.8 °C. With cooling it then stays at 23.9 °C; without cooling
	// it goes on at the same slope, so 25 °C outdoors gives 27.8 °C.
	setPreviewSeries(m_models[M_TEMPERATURE_CURVE], 0, { -15, 18.3, 21.1, 30 }, "C",
					 { 21.1, 21.1, 23.9, cooling ? 23.9 : 32.8 }, "C", QString(), "#a00000", 3);
	// The upper end depends on the branch: 26 leaves room above 23.9, and 36 above 32.8.
	fixYAxis(m_models[M_TEMPERATURE_CURVE], 20, cooling ? 26 : 36);
	// One percent per degree between -10 and 20 °C, constant outside: 5 °C outdoors gives 55 %.
	setPreviewSeries(m_models[M_HUMIDITY_CURVE], 0, { -15, -10, 20, 25 }, "C", { 40, 40, 70, 70 }, "%", QString(), "#100090", 3);
	fixYAxis(m_models[M_HUMIDITY_CURVE], 35, 75);

	m_labelCalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	setTimeChartsVisible(false);
	// the preview checks silently: boxes belong to OK
	if (!m_lineEditHeat->isValid() || !m_lineEditVapor->isValid())
		return;
	// The computation works on a temporary interface, so trying out values does not change the
	// edited one.
	Interface scratch;
	storeInput(scratch);
	VlrIndoorClimatePreview preview;
	QString message;
	if (!preview.compute(scratch, message)) {
		m_labelCalculationError->setText(message);
		return;
	}
	for (int c : { M_INDOOR_T, M_INDOOR_RH, M_VAPOR_PRESSURE })
		setTimeOfYearAxis(m_models[c], preview.m_days, tr("Time [d]"));
	setPreviewSeries(m_models[M_INDOOR_T], 0, preview.m_days, "d", preview.m_temperature, "C", QString(), "#a00000");
	setPreviewSeries(m_models[M_INDOOR_RH], 0, preview.m_days, "d", preview.m_relativeHumidity, "%", QString(), "#100090");
	// The same range as for the humidity curve above, so that the course over time can be read
	// against the table.
	fixYAxis(m_models[M_INDOOR_RH], 35, 75);
	// The pressure series may hold fewer points than the day axis, so the days are cut to their
	// number: days 0, 1, 2 with two pressures become 0, 1. There must not be more pressures than
	// days, or the range would run past the end. The outdoor series uses the same days and
	// therefore needs the same length.
	const std::vector<double> days(preview.m_days.begin(), preview.m_days.begin() + preview.m_indoorVaporPressure.size());
	setPreviewSeries(m_models[M_VAPOR_PRESSURE], 0, days, "d", preview.m_indoorVaporPressure, "Pa", tr("Indoors"), "#00b5ec", 2);
	// Index 1 puts the outdoor curve beside the indoor one in the same chart. This is the only
	// chart with two series, which is why these two carry names.
	setPreviewSeries(m_models[M_VAPOR_PRESSURE], 1, days, "d", preview.m_outdoorVaporPressure, "Pa", tr("Outdoors"), "#3f4c95");
	setTimeChartsVisible(true);
}

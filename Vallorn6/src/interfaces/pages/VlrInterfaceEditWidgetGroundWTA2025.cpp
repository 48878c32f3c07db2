/*
 * Builds a form for depth, diffusivity, phase and moisture of the ground, and previews the ground
 * temperature these inputs give next to the air temperature of the project's weather file. Values
 * travel from an Interface into the edits in populateUi and back in storeInput. The preview reuses
 * storeInput on a scratch Interface and lets the data model generate the curve, so chart and
 * stored data come from the same path. Every edit handler and populateUi end in
 * updateTemperaturePreview, which shows either the chart or an error text. The two moisture edits
 * belong to m_groundMoisture, which has to be attached before it is used.
 */
#include "VlrInterfaceEditWidgetGroundWTA2025.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <ZELM_ClimateDataLoader.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ClimateModelData.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>
#include <VALLORN_InterfaceModelBase.h>
#include <VALLORN_Project.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrInterfacePageUtils.h"
#include "VlrProjectHandler.h"

using VALLORN::ClimateCond;
using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {

const char * const FUNC_POPULATE = "[VlrInterfaceEditWidgetGroundWTA2025::populateUi]";
const char * const FUNC_PREVIEW = "[VlrInterfaceEditWidgetGroundWTA2025::updateTemperaturePreview]";
// Goes untranslated into the exception stack for the log; the user reads a separate tr() text on
// the page.
const char * const MSG_NO_TEMPERATURE = "Location climate has no temperature data.";
const char * const MSG_GENERATION = "Error during ground climate preview generation.";

/*! Raised inside the preview for a failure with a message of the page's own. */
struct PreviewFailure {
	// Already translated, shown on the page as it stands. The type is unrelated to KOR::Exception,
	// so the preview can catch it separately and skip the log.
	QString message;
};

} // namespace


// The edits, labels and chart are created first, then ranges, then signal connections, so no
// handler can run on a half-built page. Three grid columns are used: messages and chart span all
// three, and the third takes the spare width.
VlrInterfaceEditWidgetGroundWTA2025::VlrInterfaceEditWidgetGroundWTA2025(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetGroundWTA2025");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	grid->setContentsMargins(0, 0, 0, 0);
	m_lineEditDepth = addLineEdit(this, grid, 0, "labelDepth", tr("Ground depth x [m]:"), "lineEditDepth");
	m_lineEditDiffusivity = addLineEdit(this, grid, 1, "labelDiffusivity", tr("Thermal diffusivity a [m²/h]:"), "lineEditDiffusivity");
	m_lineEditTMax = addLineEdit(this, grid, 2, "labelTMax", tr("Phase t_max [h]:"), "lineEditTMax");
	Wendle::ValidatingLineEdit * groundRH =
		addLineEdit(this, grid, 3, "labelGroundRH", tr("Ground relative humidity [%]:"), "lineEditGroundRH");
	QCheckBox * groundLiquidTransport = new QCheckBox(tr("Use liquid transport to surrounding ground"), this);
	groundLiquidTransport->setObjectName("checkBoxGroundLiquidTransport");
	grid->addWidget(groundLiquidTransport, 4, 0, 1, 2);
	QLabel * labelGroundCapillaryPressure = nullptr;
	Wendle::ValidatingLineEdit * groundCapillaryPressure =
		addLineEdit(this, grid, 5, "labelGroundCapillaryPressure", tr("Ground capillary pressure [Pa]:"),
					"lineEditGroundCapillaryPressure", &labelGroundCapillaryPressure);
	// The temperature given here is the same default ground temperature that populateUi uses to
	// turn the default humidity into a capillary pressure. Both places must use the same one, or
	// the humidity shown would differ from the default it came from.
	m_groundMoisture.attach(groundRH, groundLiquidTransport, labelGroundCapillaryPressure, groundCapillaryPressure,
							VALLORN::InterfaceDataGround(Interface::CTG_GroundWTA_6_2_2025).m_temperature);
	// the messages take the whole row: they wrap only where the page is narrow
	m_labelInvalidData = createErrorLabel(this, "labelInvalidData");
	m_labelInvalidData->setText(tr("Stored values that could not be read are shown with their defaults (see the log)."));
	// Stays hidden until populateUi meets a stored value that it can't convert.
	m_labelInvalidData->setVisible(false);
	grid->addWidget(m_labelInvalidData, 6, 0, 1, 3);
	m_labelGroundCalculationError = createErrorLabel(this, "labelGroundCalculationError");
	grid->addWidget(m_labelGroundCalculationError, 7, 0, 1, 3);
	m_labelGroundMaximumInfo = new QLabel(this);
	m_labelGroundMaximumInfo->setObjectName("labelGroundMaximumInfo");
	m_labelGroundMaximumInfo->setWordWrap(true);
	grid->addWidget(m_labelGroundMaximumInfo, 8, 0, 1, 3);
	m_chart = new PLV::Chart(this);
	m_chart->setObjectName("widgetChartGroundTemperature");
	m_chart->setMinimumHeight(220);
	grid->addWidget(m_chart, 9, 0, 1, 3);
	grid->setRowStretch(9, 1);
	// the fields keep a readable width, the rest of the row stays free
	grid->setColumnStretch(2, 1);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditDepth, m_lineEditDiffusivity, m_lineEditTMax, groundRH, groundCapillaryPressure })
		e->setMinimumWidth(200);

	// These limits also gate the preview, which refuses to calculate while one of the edits it
	// tests is invalid.
	m_lineEditDepth->setup(0, 100, tr("Must be a value between 0 and 100 m."), true, true);
	m_lineEditDiffusivity->setup(1e-5, 0.1, tr("Must be a value between 1e-5 and 0.1 m²/h."), true, true);
	m_lineEditTMax->setup(0, 8760, tr("Must be a value between 0 and 8760 h."), true, true);
	groundRH->setup(0, 100, tr("Must be a value between 0 and 100 %."), true, true);
	// Capillary pressure is negative here, so the lower limit is the dry end and -1 Pa the wet
	// end.
	groundCapillaryPressure->setup(-1e9, -1, tr("Must be a value between -1e9 and -1 Pa."), true, true);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditDepth, m_lineEditDiffusivity, m_lineEditTMax })
		connect(e, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this, &VlrInterfaceEditWidgetGroundWTA2025::onInputEdited);
	connect(groundRH, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
			&VlrInterfaceEditWidgetGroundWTA2025::onGroundRelativeHumidityEdited);
	connect(groundCapillaryPressure, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
			&VlrInterfaceEditWidgetGroundWTA2025::onGroundCapillaryPressureEdited);
	connect(groundLiquidTransport, &QCheckBox::toggled, this,
			&VlrInterfaceEditWidgetGroundWTA2025::onGroundLiquidTransportToggled);

	// Created without a parent, so the page owns it and deletes it in the destructor.
	m_model = new PLV::LineSeriesContentModel;
	setupPreviewChart(m_model, font(), tr("Time [d]"), tr("Temperature [°C]"), tr("Ambient and Ground Temperature"), true);
	m_chart->setModel(m_model);
	disableChartZoom(m_chart);
	// Chart and maximum text stay hidden until a preview has succeeded.
	m_labelGroundMaximumInfo->setVisible(false);
	m_chart->setVisible(false);
	// No toggled signal has fired yet, so the liquid controls are matched to the unticked box by
	// hand.
	onGroundLiquidTransportToggled();
}


// The chart is a child widget and is destroyed later, by the QWidget base destructor. It must let
// go of the model first, or it would hold a dangling pointer in between.
VlrInterfaceEditWidgetGroundWTA2025::~VlrInterfaceEditWidgetGroundWTA2025() {
	m_chart->setModel(nullptr);
	delete m_model;
}


// Starts from the default soil constants and overwrites them with what the interface holds, so a
// new interface shows usable numbers. The humidity is not read from the interface: the capillary
// pressure is the stored quantity, and the default humidity serves to derive its default.
void VlrInterfaceEditWidgetGroundWTA2025::populateUi(const Interface & iface) {
	double depth = 0, diffusivity = 0, phase = 0, humidity = 0;
	VALLORN::InterfaceDataGround::defaultSoilConstants(depth, diffusivity, phase, humidity);
	// The humidity default is in percent while pC_RH takes a fraction, hence the division: 80 %
	// would go in as 0.8.
	double pc = VALLORN::pC_RH(humidity / 100,
							   VALLORN::InterfaceDataGround(Interface::CTG_GroundWTA_6_2_2025).m_temperature);
	// each stored value on its own: one that does not convert keeps its default, and the page
	// says so
	bool invalid = false;
	// An empty name marks a parameter that was not set, which is no error. The target is assigned
	// after get_value has returned, so an exception leaves the default in place.
	auto read = [&iface, &invalid](int p, const char * unit, double & target) {
		const KOR::Parameter & para = iface.m_para[p];
		if (para.m_name.empty())
			return;
		try {
			target = para.get_value(unit);
		}
		catch (KOR::Exception & ex) {
			logInvalidData(ex, MSG_INVALID_DATA, FUNC_POPULATE);
			invalid = true;
		}
	};
	read(Interface::P_GroundDepth, "m", depth);
	read(Interface::P_GroundMaterialDiffusivity, "m2/h", diffusivity);
	read(Interface::P_GroundPhaseShiftSurface, "h", phase);
	read(Interface::P_GroundCapillaryPressure, "Pa", pc);
	m_labelInvalidData->setVisible(invalid);
	m_lineEditDepth->setValue(depth);
	m_lineEditDiffusivity->setValue(diffusivity);
	m_lineEditTMax->setValue(phase);
	m_groundMoisture.showValues(pc, iface.m_flag[Interface::F_UseGroundLiquidTransport].isEnabled());
	// Comes last, since the preview reads the values back from the edits.
	updateTemperaturePreview();
}


// Writes the edits unchecked, in the units populateUi reads. It leaves the interface and climate
// types alone, so the caller has to set them, as the preview does for its scratch interface.
void VlrInterfaceEditWidgetGroundWTA2025::storeInput(Interface & iface) {
	iface.m_para[Interface::P_GroundDepth].set(paraName(Interface::P_GroundDepth), m_lineEditDepth->value(), "m");
	iface.m_para[Interface::P_GroundMaterialDiffusivity].set(paraName(Interface::P_GroundMaterialDiffusivity),
															 m_lineEditDiffusivity->value(), "m2/h");
	iface.m_para[Interface::P_GroundPhaseShiftSurface].set(paraName(Interface::P_GroundPhaseShiftSurface),
														   m_lineEditTMax->value(), "h");
	m_groundMoisture.storeInput(iface);
}


bool VlrInterfaceEditWidgetGroundWTA2025::checkInput() {
	return checkEnabledEdits(this, { m_lineEditDepth, m_lineEditDiffusivity, m_lineEditTMax, m_groundMoisture.relativeHumidityEdit(),
									 m_groundMoisture.capillaryPressureEdit() });
}


void VlrInterfaceEditWidgetGroundWTA2025::onInputEdited() {
	updateTemperaturePreview();
}


void VlrInterfaceEditWidgetGroundWTA2025::onGroundRelativeHumidityEdited() {
	// The moisture pair is brought into agreement first, because the preview stores it through
	// m_groundMoisture.
	m_groundMoisture.relativeHumidityEdited();
	updateTemperaturePreview();
}


void VlrInterfaceEditWidgetGroundWTA2025::onGroundCapillaryPressureEdited() {
	m_groundMoisture.capillaryPressureEdited();
	updateTemperaturePreview();
}


void VlrInterfaceEditWidgetGroundWTA2025::onGroundLiquidTransportToggled() {
	// The temperature preview is not recalculated here.
	m_groundMoisture.updateLiquidControls();
}


QString VlrInterfaceEditWidgetGroundWTA2025::previewMessage() const {
	// isVisibleTo asks whether the chart would show if the page did, so the answer also holds
	// while the page itself is not on screen.
	return m_chart->isVisibleTo(this) ? QString() : m_labelGroundCalculationError->text();
}


// Hides the chart together with the maximum text, so no curve from earlier inputs remains beside
// the error. previewMessage relies on this.
void VlrInterfaceEditWidgetGroundWTA2025::showPreviewError(const QString & message) {
	m_labelGroundCalculationError->setText(message);
	m_labelGroundCalculationError->setVisible(true);
	m_labelGroundMaximumInfo->setVisible(false);
	m_chart->setVisible(false);
}


// Runs from cheap tests to costly ones and leaves at the first failure with a message. The weather
// file is read anew on each call that gets that far.
void VlrInterfaceEditWidgetGroundWTA2025::updateTemperaturePreview() {
	for (const Wendle::ValidatingLineEdit * e :
		 { m_lineEditDepth, m_lineEditDiffusivity, m_lineEditTMax, m_groundMoisture.relativeHumidityEdit() })
		if (!e->isValid()) {
			showPreviewError(tr("Invalid/missing input data. Cannot compute ground temperature."));
			return;
		}
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	if (!handler.isValid()) {
		showPreviewError(tr("Ground climate preview requires a valid location weather file."));
		return;
	}
	// Placeholders have to be resolved before the path can be tested on disk.
	const KOR::Path file = handler.replacePathPlaceholders(handler.project().init.climateDataFilePath);
	if (!file.isValid() || !file.exists()) {
		showPreviewError(tr("Ground climate preview requires a valid location weather file."));
		return;
	}
	ZELM::ClimateDataLoader climate;
	try {
		climate.readClimateData(file, false);
		// The throw lands in the catch just below, so a file without temperatures is reported like
		// an unreadable one.
		if (climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE].empty())
			throw KOR::Exception(MSG_NO_TEMPERATURE, FUNC_PREVIEW);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		showPreviewError(tr("Could not read location climate data for preview."));
		return;
	}
	// A throwaway interface takes the current inputs, so previewing leaves the edited interface
	// untouched.
	Interface scratch;
	scratch.m_name = "GroundPreview";
	scratch.m_type = Interface::IT_GroundContact;
	scratch.m_otherSideType = Interface::OS_SideGround;
	scratch.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
	storeInput(scratch);
	try {
		Interface target;
		std::vector<VALLORN::BoundaryCond> bcs;
		std::vector<ClimateCond> ccs;
		// Creates the model and the climate conditions; completeClimateData then fills the
		// conditions from the weather data. The order can't be swapped, as the second call needs
		// the results of the first.
		Interface::generateDetailedInterface(scratch, target, bcs, ccs);
		if (target.interfaceModel() == nullptr ||
			!target.interfaceModel()->completeClimateData(ccs, &climate, false, VALLORN::ClimateDataExport()))
			throw PreviewFailure{ tr("Completing climate data has failed.") };
		// Points into ccs, which must therefore not be changed while ground is in use. The first
		// temperature condition wins.
		const ClimateCond * ground = nullptr;
		for (const ClimateCond & cc : ccs)
			if (cc.m_type == ClimateCond::C_Temperature) {
				ground = &cc;
				break;
			}
		if (ground == nullptr || ground->m_data.size() == 0)
			throw PreviewFailure{ tr("No ground temperature data was generated.") };
		const std::vector<double> & airT = climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
		// Time points are in seconds. Without them the values count as hourly: index 36 gives 36 *
		// 3600 / 86400 = 1.5 days.
		std::vector<double> airDays(airT.size());
		for (std::size_t i = 0; i < airT.size(); ++i)
			airDays[i] = (climate.m_dataTimePoints.empty() ? i * 3600.0 : climate.m_dataTimePoints[i]) / 86400;
		const std::size_t n = ground->m_data.size();
		std::vector<double> days(n), values(n);
		for (std::size_t i = 0; i < n; ++i) {
			days[i] = ground->m_data.m_x[i] / 86400;
			// The model delivers kelvin, while the air series is already drawn in °C: 283.15
			// becomes 10.
			values[i] = ground->m_data.m_y[i] - 273.15;
		}
		// Starting at index 0 is valid because empty data was rejected above. The strict
		// comparison keeps the earliest of equal maxima: 8, 12, 12 gives index 1.
		std::size_t iMax = 0;
		for (std::size_t i = 1; i < n; ++i)
			if (values[i] > values[iMax])
				iMax = i;
		m_labelGroundMaximumInfo->setText(tr("Maximum ground temperature: %1 °C at day %2")
											  .arg(QString("%L1").arg(values[iMax], 0, 'f', 2))
											  .arg(QString("%L1").arg(days[iMax], 0, 'f', 2)));
		m_labelGroundMaximumInfo->setVisible(true);
		// The axis is set from the times of both series, as their points need not coincide.
		std::vector<double> allDays(airDays);
		allDays.insert(allDays.end(), days.begin(), days.end());
		setTimeOfYearAxis(m_model, allDays, tr("Time [d]"));
		setPreviewSeries(m_model, 0, airDays, "d", airT, "C", tr("Ambient air"), "#3f4c95");
		setPreviewSeries(m_model, 1, days, "d", values, "C", tr("Ground (WTA 6.2-2025)"), "#a00000");
		// Error text and chart swap places once both series are set. An exception before this
		// point goes through showPreviewError, which also hides the maximum text again.
		m_labelGroundCalculationError->setVisible(false);
		m_chart->setVisible(true);
	}
	catch (PreviewFailure & f) {
		showPreviewError(f.message);
	}
	catch (KOR::Exception & ex) {
		// The details go to the log and a general message to the message handler; the page shows a
		// short text.
		ex.writeMessageStackToError();
		KOR::message(MSG_GENERATION, KOR::MSG_ERROR, FUNC_PREVIEW, 0);
		showPreviewError(tr("Error during climate preview generation."));
	}
}

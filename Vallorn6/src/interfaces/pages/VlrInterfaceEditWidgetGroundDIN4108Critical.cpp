/*
 * Edits the surface coefficients and the ground moisture of the critical ground climate and
 * previews its annual temperature wave. The wave is not read from the interface: updatePreview()
 * has the data model generate it from the climate type, shows its parameters in read-only fields
 * and draws one year of it. Humidity, capillary pressure and the liquid transport switch are
 * handled together by m_groundMoisture, to which the edit slots pass their events. Values that
 * cannot be read from the interface fall back to the climate's defaults.
 */
#include "VlrInterfaceEditWidgetGroundDIN4108Critical.h"

#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ClimateDefaults.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrInterfacePageUtils.h"

using VALLORN::ClimateCond;
using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {

const char * const FUNC_POPULATE = "[VlrInterfaceEditWidgetGroundDIN4108Critical::populateUi]";
const char * const FUNC_PREVIEW = "[VlrInterfaceEditWidgetGroundDIN4108Critical::updatePreview]";
const double DAY = 86400;

/*! The temperature wave that the data model's critical-ground climate defines (a copy of the
	generated Sinus condition); throws when there is none.
*/
ClimateCond criticalGroundWave() {
	// A minimal interface with just the fields of this climate goes through the generator of the
	// data model, so the preview follows that definition and repeats no numbers of its own.
	Interface source;
	source.m_name = "GroundDIN4108_3_CriticalPreview";
	source.m_type = Interface::IT_GroundContact;
	source.m_otherSideType = Interface::OS_SideGround;
	source.m_climateTypeGround = Interface::CTG_GroundDIN4108_3_Critical;
	Interface target;
	std::vector<VALLORN::BoundaryCond> bcs;
	std::vector<ClimateCond> ccs;
	Interface::generateDetailedInterface(source, target, bcs, ccs);
	// The first temperature sine wins. It is returned by value because ccs ends with this
	// function; bcs is needed for the call alone.
	for (const ClimateCond & cc : ccs)
		if (cc.m_type == ClimateCond::C_Temperature && cc.m_kind == ClimateCond::K_Sinus)
			return cc;
	throw KOR::Exception("The critical ground climate defines no temperature wave.", FUNC_PREVIEW);
}

} // namespace


VlrInterfaceEditWidgetGroundDIN4108Critical::VlrInterfaceEditWidgetGroundDIN4108Critical(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetGroundDIN4108Critical");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	grid->setContentsMargins(0, 0, 0, 0);
	QLabel * info = new QLabel(tr("Ground temperature is defined as an annual sine wave (DIN 4108-3 D.2.4 critical assumption)."), this);
	info->setObjectName("labelInfo");
	info->setWordWrap(true);
	grid->addWidget(info, 0, 0, 1, 4);
	// two label/field pairs per row
	auto pair = [this, grid](int row, int col, const char * labelName, const QString & text, const char * editName,
							 QLabel ** label = nullptr) {
		// Each pair takes two grid columns: pair 0 uses columns 0 and 1, pair 1 uses 2 and 3.
		// Full-width rows therefore span four columns.
		QLabel * l = new QLabel(text, this);
		l->setObjectName(labelName);
		grid->addWidget(l, row, 2 * col);
		Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(this);
		e->setObjectName(editName);
		grid->addWidget(e, row, 2 * col + 1);
		if (label)
			*label = l;
		return e;
	};
	m_lineEditTMin = pair(1, 0, "labelTMin", tr("T_min [°C]:"), "lineEditTMin");
	m_lineEditTMax = pair(1, 1, "labelTMax", tr("T_max [°C]:"), "lineEditTMax");
	m_lineEditTMean = pair(2, 0, "labelTMean", tr("T_mean [°C]:"), "lineEditTMean");
	m_lineEditAmplitude = pair(2, 1, "labelAmp", tr("Amplitude [K]:"), "lineEditAmplitude");
	m_lineEditDayMin = pair(3, 0, "labelMinDay", tr("Day of minimum (day of the year):"), "lineEditDayMin");
	m_lineEditPeriod = pair(3, 1, "labelPeriod", tr("Period [d]:"), "lineEditPeriod");
	m_lineEditAlpha = pair(4, 0, "labelAlpha", tr("Heat transfer α [W/(m²·K)]:"), "lineEditAlpha");
	m_lineEditBeta = pair(4, 1, "labelBeta", tr("Vapour transfer β [s/m]:"), "lineEditBeta");
	Wendle::ValidatingLineEdit * groundRH = pair(5, 0, "labelRH", tr("Ground relative humidity [%]:"), "lineEditGroundRH");
	QCheckBox * groundLiquidTransport = new QCheckBox(tr("Use liquid transport to surrounding ground"), this);
	groundLiquidTransport->setObjectName("checkBoxGroundLiquidTransport");
	grid->addWidget(groundLiquidTransport, 6, 0, 1, 4);
	QLabel * labelGroundCapillaryPressure = nullptr;
	Wendle::ValidatingLineEdit * groundCapillaryPressure =
		pair(7, 0, "labelGroundCapillaryPressure", tr("Ground capillary pressure [Pa]:"), "lineEditGroundCapillaryPressure",
			 &labelGroundCapillaryPressure);
	// The temperature passed is the one populateUi() uses to turn the default humidity into a
	// capillary pressure; the two have to stay the same.
	m_groundMoisture.attach(groundRH, groundLiquidTransport, labelGroundCapillaryPressure, groundCapillaryPressure,
							VALLORN::GroundClimateDefaults(Interface::CTG_GroundDIN4108_3_Critical).m_temperature);
	m_labelInvalidData = createErrorLabel(this, "labelInvalidData");
	m_labelInvalidData->setText(tr("Stored values that could not be read are shown with their defaults (see the log)."));
	// Stays hidden until populateUi() meets a stored value that does not convert.
	m_labelInvalidData->setVisible(false);
	grid->addWidget(m_labelInvalidData, 8, 0, 1, 4);
	m_labelGroundMaximumInfo = new QLabel(this);
	m_labelGroundMaximumInfo->setObjectName("labelGroundMaximumInfo");
	grid->addWidget(m_labelGroundMaximumInfo, 9, 0, 1, 4);
	m_chart = new PLV::Chart(this);
	m_chart->setObjectName("widgetChartTemperature");
	m_chart->setMinimumHeight(220);
	grid->addWidget(m_chart, 10, 0, 1, 4);
	grid->setRowStretch(10, 1);
	grid->setColumnStretch(1, 1);
	grid->setColumnStretch(3, 1);

	// The six wave fields display what updatePreview() computes. They are read-only because the
	// climate type defines the wave, and storeInput() does not write them.
	const QString tRange = tr("Must be a value between -50 and 100 °C.");
	m_lineEditTMin->setup(-50, 100, tRange, true, true);
	m_lineEditTMax->setup(-50, 100, tRange, true, true);
	m_lineEditTMean->setup(-50, 100, tRange, true, true);
	m_lineEditAmplitude->setup(0, 100, tr("Must be a value between 0 and 100 K."), true, true);
	m_lineEditDayMin->setup(1, 365, tr("Must be a value between 1 and 365."), true, true);
	m_lineEditPeriod->setup(1, 365, tr("Must be a value between 1 and 365 d."), true, true);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditTMin, m_lineEditTMax, m_lineEditTMean, m_lineEditAmplitude,
											m_lineEditDayMin, m_lineEditPeriod })
		e->setReadOnly(true);
	m_lineEditAlpha->setup(0, 10000, tr("Must be a value between 0 and 10000 W/(m²·K)."), true, true);
	m_lineEditBeta->setup(0, 1000, tr("Must be a value between 0 and 1000 s/m."), true, true);
	groundRH->setup(0, 100, tr("Must be a value between 0 and 100 %."), true, true);
	// Capillary pressure is negative here; the range ends at -1 Pa and leaves out zero.
	groundCapillaryPressure->setup(-1e9, -1, tr("Must be a value between -1e9 and -1 Pa."), true, true);
	connect(groundRH, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
			&VlrInterfaceEditWidgetGroundDIN4108Critical::onRelativeHumidityEdited);
	connect(groundCapillaryPressure, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
			&VlrInterfaceEditWidgetGroundDIN4108Critical::onCapillaryPressureEdited);
	connect(groundLiquidTransport, &QCheckBox::toggled, this,
			&VlrInterfaceEditWidgetGroundDIN4108Critical::onGroundLiquidTransportToggled);

	// The model has no parent and belongs to this page; the destructor deletes it.
	m_model = new PLV::LineSeriesContentModel;
	setupPreviewChart(m_model, font(), tr("Time [d]"), tr("Temperature [°C]"), tr("Ground temperature (DIN 4108-3 critical)"), true);
	m_chart->setModel(m_model);
	disableChartZoom(m_chart);
	// The toggled signal reports changes alone, so the initial state of the liquid controls is set
	// by a direct call.
	m_groundMoisture.updateLiquidControls();
	// Comes last, since it needs the fields, the chart and the model. The page thus shows the wave
	// even before populateUi() is called.
	updatePreview();
}


VlrInterfaceEditWidgetGroundDIN4108Critical::~VlrInterfaceEditWidgetGroundDIN4108Critical() {
	// The chart is a child widget and is destroyed later, by the base class. It has to let go of
	// the model first, or it would keep a pointer to a deleted object.
	m_chart->setModel(nullptr);
	delete m_model;
}


void VlrInterfaceEditWidgetGroundDIN4108Critical::populateUi(const Interface & iface) {
	const VALLORN::GroundClimateDefaults defaults(Interface::CTG_GroundDIN4108_3_Critical);
	double hc = defaults.m_heatTransferCoefficient1;
	double hr = defaults.m_heatTransferCoefficient2;
	double beta = defaults.m_vaporTransferCoefficient;
	// The defaults give a relative humidity, while the interface stores a capillary pressure, so
	// the default is converted at the ground temperature. A stored pressure replaces it below.
	double pc = VALLORN::pC_RH(defaults.m_relativeHumidity, defaults.m_temperature);
	// each stored value on its own: one that does not convert keeps its default, and the page
	// says so
	bool invalid = false;
	auto read = [&iface, &invalid](int p, const char * unit, double & target) {
		// An empty name means that the interface has no such value; the default stays and no
		// warning appears.
		const KOR::Parameter & para = iface.m_para[p];
		if (para.m_name.empty())
			return;
		// If the conversion throws, the assignment does not take place and target keeps its
		// default. The exception ends here, so the remaining values are still read.
		try {
			target = para.get_value(unit);
		}
		catch (KOR::Exception & ex) {
			logInvalidData(ex, MSG_INVALID_DATA, FUNC_POPULATE);
			invalid = true;
		}
	};
	read(Interface::P_GroundCapillaryPressure, "Pa", pc);
	read(Interface::P_OutdoorHeatTransferCoefficient, "W/m2K", hc);
	read(Interface::P_OutdoorVaporTransferCoefficient, "s/m", beta);
	// Set on each call, so a warning from an earlier interface disappears when the next one reads
	// without errors.
	m_labelInvalidData->setVisible(invalid);
	m_lineEditAlpha->setValue(hr + hc);
	m_lineEditBeta->setValue(beta);
	m_groundMoisture.showValues(pc, iface.m_flag[Interface::F_UseGroundLiquidTransport].isEnabled());
	updatePreview();
}


void VlrInterfaceEditWidgetGroundDIN4108Critical::storeInput(Interface & iface) {
	m_groundMoisture.storeInput(iface);
	iface.m_para[Interface::P_OutdoorHeatTransferCoefficient].set(paraName(Interface::P_OutdoorHeatTransferCoefficient),
																  m_lineEditAlpha->value(), "W/m2K");
	iface.m_para[Interface::P_OutdoorVaporTransferCoefficient].set(paraName(Interface::P_OutdoorVaporTransferCoefficient),
																   m_lineEditBeta->value(), "s/m");
}


bool VlrInterfaceEditWidgetGroundDIN4108Critical::checkInput() {
	// The wave fields are left out, since the user cannot change them.
	return checkEnabledEdits(this, { m_groundMoisture.relativeHumidityEdit(), m_lineEditAlpha, m_lineEditBeta,
									 m_groundMoisture.capillaryPressureEdit() });
}


void VlrInterfaceEditWidgetGroundDIN4108Critical::onRelativeHumidityEdited() {
	// The moisture group handles the new value first; the preview is refreshed afterwards.
	m_groundMoisture.relativeHumidityEdited();
	updatePreview();
}


void VlrInterfaceEditWidgetGroundDIN4108Critical::onCapillaryPressureEdited() {
	m_groundMoisture.capillaryPressureEdited();
	updatePreview();
}


void VlrInterfaceEditWidgetGroundDIN4108Critical::onGroundLiquidTransportToggled() {
	m_groundMoisture.updateLiquidControls();
}


void VlrInterfaceEditWidgetGroundDIN4108Critical::updatePreview() {
	try {
		ClimateCond wave = criticalGroundWave();
		// The mean is a temperature and is read in °C. The amplitude is a difference and is read
		// in K, so that no 273.15 offset enters. Period and shift are both in seconds, as the sum
		// for the minimum requires.
		const double mean = wave.m_para[ClimateCond::P_MeanValue].get_value("C");
		const double amplitude = wave.m_para[ClimateCond::P_Amplitude1].get_value("K");
		const double period = wave.m_para[ClimateCond::P_OscPeriod1].get_value("s");
		const double shift = wave.m_para[ClimateCond::P_PhaseShift1].get_value("s");
		// the minimum lies where the sine is at -1: t + shift = -period/4 (within one period)
		double tMin = std::fmod(-period / 4 - shift, period);
		// std::fmod keeps the sign of its first argument, so a negative result is moved up by one
		// period. With a period of 365 d and no shift, -91.25 d becomes day 273.75; with a shift
		// of -121.25 d the result is day 30 at once.
		if (tMin < 0)
			tMin += period;
		m_lineEditTMin->setValue(mean - amplitude);
		m_lineEditTMax->setValue(mean + amplitude);
		m_lineEditTMean->setValue(mean);
		m_lineEditAmplitude->setValue(amplitude);
		m_lineEditDayMin->setValue(tMin / DAY);
		m_lineEditPeriod->setValue(period / DAY);
		// the wave's first year, day by day, as a simulation evaluates it
		if (wave.m_startYear < 0)
			wave.m_startYear = 0;
		// Has to run before the first calcCurrentValue(). A negative start year was raised to 0
		// above because it is cast to unsigned in the loop, where -1 would turn into a huge year.
		wave.prepareCalculation();
		// Days 0 to 365 inclusive make 366 points, so the curve reaches the end of a 365-day year.
		std::vector<double> days(366), values(366);
		for (int i = 0; i <= 365; ++i) {
			days[std::size_t(i)] = i;
			// The time is passed in seconds: day 30 gives 2592000 s. The result comes in kelvin
			// and is converted to °C for the chart.
			wave.calcCurrentValue(unsigned(wave.m_startYear), i * DAY);
			values[std::size_t(i)] = wave.m_currentValue - 273.15;
		}
		setTimeOfYearAxis(m_model, days, tr("Time [d]"));
		setPreviewSeries(m_model, 0, days, "d", values, "C", tr("Ground temperature"), "#a00000");
		std::size_t iMax = 0;
		// The strict comparison keeps the earliest of equal maxima. Whole days are sampled, so the
		// value can lie slightly below T_max, which is mean plus amplitude: a peak at day 212.5
		// falls between two samples.
		for (std::size_t i = 1; i < values.size(); ++i)
			if (values[i] > values[iMax])
				iMax = i;
		// The L in the format applies the number format of the default locale, such as a decimal
		// comma.
		m_labelGroundMaximumInfo->setText(tr("Maximum ground temperature: %1 °C at day %2")
											  .arg(QString("%L1").arg(values[iMax], 0, 'f', 2))
											  .arg(QString("%L1").arg(days[iMax], 0, 'f', 0)));
		// Brings the chart back after an earlier failure has hidden it.
		m_chart->setVisible(true);
	}
	catch (KOR::Exception & ex) {
		// A failure stays within the preview: the message takes the place of the maximum and the
		// chart is hidden, while the rest of the page remains usable. This also keeps the
		// exception from leaving the constructor, which calls this method.
		ex.writeMessageStackToError();
		m_labelGroundMaximumInfo->setText(QString::fromStdString(ex.what()));
		m_chart->setVisible(false);
	}
}

/*
 * Builds a settings page for an indoor climate and keeps a preview of it, two charts over the
 * year, in step with the inputs. Stored settings come in through populateUi(), which shows the
 * defaults first and then lays the stored values over them; storeInput() takes the way back. A
 * change by the user ends in updateASHRAE160View(), which stores the inputs into a temporary
 * Interface, has the climate computed from it and shows either the charts or an error text. The
 * filling methods silence the widgets and set m_filling, so that a fill costs one preview at its
 * end instead of one per input. applyEnablingRules() has to follow every change of a choice that
 * opens or closes other fields.
 */
#include "VlrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"

#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrIndoorClimatePreview.h"
#include "VlrInterfaceData.h"
#include "VlrInterfacePageUtils.h"
#include "VlrWidthFlowBox.h"

using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {

const char * const FUNC_POPULATE = "[VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::populateUi]";
// Pause in milliseconds after the last keystroke before a text field reports its value. Each
// preview computes a whole climate, so one run per typed digit would be wasteful.
const int DELAY_MS = 600;

/*! A value of the data model's record in the page's unit. */
double inUnit(double value, const char * recordUnit, const char * pageUnit) {
	// The parameter object serves only as a converter: 0.5 in "---" comes back as 50 in "%".
	return KOR::Parameter("value", value, recordUnit).get_value(pageUnit);
}

} // namespace


// Creates the widgets, then the validation rules, the list entries, the chart setup and the slot
// connections, and fills in the defaults last. The order matters because applyDefaults() already
// uses all of these: it selects list entries by their data, checks the fields and draws into the
// chart models.
VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::VlrInterfaceEditWidgetIndoorASHRAE160Intermediate(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetIndoorASHRAE160Intermediate");
	setWindowTitle(tr("Form"));
	resize(1260, 690);
	QGridLayout * layout = new QGridLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	QLabel * description = new QLabel(tr("The ASHRAE 160 intermediate method derives indoor humidity from outdoor vapour pressure, "
										 "moisture generation and ventilation. This basic setup covers the residential case "
										 "without air conditioning."), this);
	description->setObjectName("labelFormulaDescription");
	description->setWordWrap(true);
	layout->addWidget(description, 0, 0, 1, 2);
	m_checkBoxAirConditioning = new QCheckBox(tr("Air condition with cooling"), this);
	// The object names of the check boxes, the spin box and the combo boxes are part of the
	// wiring: connectSlotsByName() below matches them with the on_<name>_<signal> slots. A renamed
	// widget would lose its slot without a compile error.
	m_checkBoxAirConditioning->setObjectName("checkBoxAirConditioning");
	layout->addWidget(m_checkBoxAirConditioning, 1, 0, 1, 2);

	m_groupBoxNoHVAC = new QGroupBox(tr("No HVAC"), this);
	m_groupBoxNoHVAC->setObjectName("groupBoxNoHVAC");
	QGridLayout * group = new QGridLayout(m_groupBoxNoHVAC);
	m_lineEditBuildingVolume = addLineEdit(m_groupBoxNoHVAC, group, 0, "label_3", tr("Building volume [m³]"), "lineEditBuildingVolume");
	QLabel * occupancy = new QLabel(tr("Occupancy model:"), m_groupBoxNoHVAC);
	occupancy->setObjectName("labelOccupancyType");
	group->addWidget(occupancy, 1, 0);
	m_comboBoxOccupancyType = new QComboBox(m_groupBoxNoHVAC);
	m_comboBoxOccupancyType->setObjectName("comboBoxOccupancyType");
	group->addWidget(m_comboBoxOccupancyType, 1, 1);
	m_labelBedrooms = new QLabel(tr("Number of bedrooms:"), m_groupBoxNoHVAC);
	m_labelBedrooms->setObjectName("labelBedrooms");
	group->addWidget(m_labelBedrooms, 2, 0);
	m_spinBoxBedrooms = new QSpinBox(m_groupBoxNoHVAC);
	m_spinBoxBedrooms->setObjectName("spinBoxBedrooms");
	m_spinBoxBedrooms->setRange(1, 20);
	group->addWidget(m_spinBoxBedrooms, 2, 1);
	// The last argument hands back the caption label. It is kept as a member because
	// applyEnablingRules() greys the caption together with its field.
	m_lineEditMoistureLoad = addLineEdit(m_groupBoxNoHVAC, group, 3, "labelUserDefinedMoistureLoad",
										 tr("User defined moisture load [g/h]"), "lineEditMoistureLoadUserDefined", &m_labelMoistureLoad);
	QLabel * ventilation = new QLabel(tr("Ventilation assumption:"), m_groupBoxNoHVAC);
	ventilation->setObjectName("labelVentilationAssumption");
	group->addWidget(ventilation, 4, 0);
	m_comboBoxVentilationMode = new QComboBox(m_groupBoxNoHVAC);
	m_comboBoxVentilationMode->setObjectName("comboBoxVentilationMode");
	group->addWidget(m_comboBoxVentilationMode, 4, 1);
	// the long model names ask for room for their start only, the lists show them whole
	for (QComboBox * c : { m_comboBoxOccupancyType, m_comboBoxVentilationMode }) {
		allowNarrowCombo(c);
		c->setMinimumContentsLength(24);
	}
	m_lineEditAirChange = addLineEdit(m_groupBoxNoHVAC, group, 5, "labelUserDefinedAirChange", tr("User defined air change [1/h]"),
									  "lineEditAirChangeUser", &m_labelAirChange);
	m_checkBoxJettedTub = new QCheckBox(tr("Residence includes a jetted tub without automatically controlled exhaust fan"),
										m_groupBoxNoHVAC);
	m_checkBoxJettedTub->setObjectName("checkBoxJettedTub");
	group->addWidget(m_checkBoxJettedTub, 6, 0, 1, 2);

	QWidget * optionsBox = new QWidget(this);
	optionsBox->setObjectName("widgetOptions");
	QGridLayout * options = new QGridLayout(optionsBox);
	options->setContentsMargins(0, 0, 0, 0);
	// The parent given here is temporary: adding the widget to the options layout moves it below
	// optionsBox. It stays a descendant of the page, so connectSlotsByName() still finds it.
	m_checkBoxDehumidification = new QCheckBox(tr("Has dehumidification"), this);
	m_checkBoxDehumidification->setObjectName("checkBoxDehumidification");
	options->addWidget(m_checkBoxDehumidification, 0, 0, 1, 2);
	m_lineEditSetPoint = addLineEdit(this, options, 1, "labelMaxHumiditySetPoint", tr("Max humidity setpoint [%]"),
									 "lineEditMaxHumiditySetPoint", &m_labelSetPoint);
	// These two captions are needed only here, for the word wrap. Their fields are enabled
	// whatever the choices, so no member has to hold the labels.
	QLabel * heatCaption = nullptr;
	QLabel * vaporCaption = nullptr;
	m_lineEditHeat = addLineEdit(this, options, 2, "labelAlpha", tr("Surface heat transfer coefficient [W/(m²·K)]:"),
								 "lineEditHeatConductionCoefficient", &heatCaption);
	m_lineEditVapor = addLineEdit(this, options, 3, "labelBeta", tr("Surface vapour diffusion coefficient [s/m]:"),
								  "lineEditVaporDiffusionCoefficient", &vaporCaption);
	// beside the group the long captions wrap and the fields ask for little: the page fits a
	// 1024 pixel wide screen and the fields grow with a larger dialog
	for (QLabel * l : { m_labelSetPoint, heatCaption, vaporCaption })
		l->setWordWrap(true);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditSetPoint, m_lineEditHeat, m_lineEditVapor }) {
		e->setMinimumWidth(80);
		e->setMaximumWidth(200);
	}
	options->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
	// the captions take the width there is before they wrap
	options->setColumnStretch(0, 1);
	// The expanding spacer below the last field takes up spare height, so the option rows stay
	// together at the top when the group beside them is taller.
	options->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
	// the group and the further options side by side leave the height to the charts; where
	// the page is narrower than both (small screens) the options go below the group
	VlrWidthFlowBox * flow = new VlrWidthFlowBox(m_groupBoxNoHVAC, optionsBox, this);
	flow->setObjectName("widgetNoHVACAndOptions");
	layout->addWidget(flow, 2, 0, 1, 2);
	// The error label sits in the row above the charts. setChartsVisible() shows either the label
	// or the charts, so the two never compete for the height.
	m_labelCalculationError = createErrorLabel(this, "labelCalculationError");
	layout->addWidget(m_labelCalculationError, 4, 0, 1, 2);
	const char * const names[2] = { "widgetChartIndoorTemperature", "widgetChartIndoorRelativeHumidity" };
	for (int i = 0; i < 2; ++i) {
		// The models get no parent object, so Qt does not delete them; the destructor of this page
		// does. The charts belong to the page as child widgets.
		m_models[i] = new PLV::LineSeriesContentModel;
		m_charts[i] = new PLV::Chart(this);
		m_charts[i]->setObjectName(names[i]);
		// a fixed least width: the charts' own one (every month label at full size) would
		// make the page wider than a 1024 pixel wide screen
		m_charts[i]->setMinimumSize(300, 220);
		layout->addWidget(m_charts[i], 5, i);
	}
	// Only the chart row stretches: extra height of the dialog goes to the charts and not to the
	// input rows. The two equal column stretches below share the width evenly between the charts.
	layout->setRowStretch(5, 1);
	layout->setColumnStretch(0, 1);
	layout->setColumnStretch(1, 1);

	// The volume is the one field that passes false as the fourth argument, in line with its text
	// that demands more than 0. The other fields accept 0, as their texts say.
	m_lineEditBuildingVolume->setup(0, 100000, tr("Must be a value greater than 0."), false, true);
	m_lineEditMoistureLoad->setup(0, 10000, tr("Must be a value between 0 and 10000 g/h."), true, true);
	m_lineEditAirChange->setup(0, 10000, tr("Must be a value between 0 and 10000 1/h."), true, true);
	m_lineEditSetPoint->setup(0, 100, tr("Must be a value between 0 and 100 %."), true, true);
	m_lineEditHeat->setup(0, 10000, tr("Must be a value between 0 and 10000 W/(m²·K)."), true, true);
	m_lineEditVapor->setup(0, 100, tr("Must be a value between 0 and 100 s/m."), true, true);
	// All six text fields report through the delayed signal, so each of them refreshes the preview
	// by the same slot, onInputEdited().
	for (Wendle::ValidatingLineEdit * e : { m_lineEditBuildingVolume, m_lineEditMoistureLoad, m_lineEditAirChange,
											m_lineEditSetPoint, m_lineEditHeat, m_lineEditVapor }) {
		e->setDelayedUpdateEnabled(true);
		e->setDelayedUpdateInterval(DELAY_MS);
		connect(e, &Wendle::ValidatingLineEdit::delayedEditingFinishedSuccessfully, this,
				&VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::onInputEdited);
	}
	// The first entry added to an empty combo box moves the current index from -1 to 0, which
	// would emit currentIndexChanged. Blocking the signals keeps the filling of the list from
	// counting as a choice.
	m_comboBoxOccupancyType->blockSignals(true);
	// The enum value is stored as the data of each entry. Reading and selecting go through this
	// data, so the shown text can be translated or reworded freely. As the loop starts at 0, data
	// and position agree.
	for (int t = 0; t < Interface::NUM_AO; ++t)
		m_comboBoxOccupancyType->addItem(VlrInterfaceData::ashrae160OccupancyName(t), t);
	m_comboBoxOccupancyType->blockSignals(false);
	m_comboBoxVentilationMode->blockSignals(true);
	for (int t = 0; t < Interface::NUM_AV; ++t)
		m_comboBoxVentilationMode->addItem(VlrInterfaceData::ashrae160VentilationName(t), t);
	m_comboBoxVentilationMode->blockSignals(false);

	const QString time = tr("Time [d]");
	setupPreviewChart(m_models[0], font(), time, tr("Indoor temperature [°C]"), tr("Indoor air temperature"), false);
	setupPreviewChart(m_models[1], font(), time, tr("Relative humidity [%]"), tr("Indoor relative humidity"), false);
	// Relative humidity gets a fixed axis, so curves for different inputs can be compared by eye.
	// The temperature axis gets no fixed range here.
	fixYAxis(m_models[1], 0, 100);
	for (int i = 0; i < 2; ++i)
		m_charts[i]->setModel(m_models[i]);
	// Must come after all object names are set and all children exist, because it searches the
	// children that are there at the time of the call.
	QMetaObject::connectSlotsByName(this);
	applyDefaults();
}


// The charts are child widgets and outlive this body: QWidget destroys them afterwards. They are
// detached from the models first, so that no chart holds a pointer to a deleted model in between.
VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::~VlrInterfaceEditWidgetIndoorASHRAE160Intermediate() {
	for (PLV::Chart * c : m_charts)
		c->setModel(nullptr);
	for (PLV::LineSeriesContentModel * m : m_models)
		delete m;
}


// Decides three things alike: whether the air change field is enabled, whether its validity counts
// and whether checkInput() asks for it. isUserDefinedMoistureLoad() does the same for the moisture
// load.
bool VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::isUserDefinedVentilation() const {
	return m_comboBoxVentilationMode->currentData().toInt() == Interface::AV_ASHRAE160VentUserDefined;
}


bool VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::isUserDefinedMoistureLoad() const {
	return m_comboBoxOccupancyType->currentData().toInt() == Interface::AO_ASHRAE160UserDefinedMoisture;
}


// Takes the values from a freshly constructed data record, so the page repeats no default numbers
// of its own. It neither blocks signals nor refreshes the preview; its callers, applyDefaults()
// and readFromInterface(), leave that to the code around them.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::showDefaults() {
	const VALLORN::InterfaceDataIndoorASHRAE160Intermediate d;
	m_comboBoxOccupancyType->setCurrentIndex(m_comboBoxOccupancyType->findData(d.m_occupancy));
	m_comboBoxVentilationMode->setCurrentIndex(m_comboBoxVentilationMode->findData(d.m_ventilation));
	m_checkBoxAirConditioning->setChecked(d.m_cooling);
	m_checkBoxDehumidification->setChecked(d.m_dehumidification);
	m_checkBoxJettedTub->setChecked(d.m_jettedTub);
	m_spinBoxBedrooms->setValue(int(d.m_bedrooms));
	m_lineEditHeat->setValue(d.m_heatTransferCoefficient);
	m_lineEditVapor->setValue(d.m_vaporTransferCoefficient);
	m_lineEditAirChange->setValue(d.m_airChangeRate);
	m_lineEditBuildingVolume->setValue(d.m_buildingVolume);
	m_lineEditSetPoint->setValue(inUnit(d.m_humiditySetpoint, "---", "%"));
	// The record holds kg/s, the page shows g/h, a factor of 1000 * 3600 = 3.6 million: 0.0001
	// kg/s is shown as 360 g/h.
	m_lineEditMoistureLoad->setValue(inUnit(d.m_moistureGenerationRate, "kg/s", "g/h"));
}


// Fills silently, then sets the enabled states and computes the preview once. Both steps have to
// be called by hand, since the slots that normally run them are kept quiet during the fill.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::applyDefaults() {
	m_filling = true;
	// Only the combo boxes and the spin box need blocking. The check boxes are connected through
	// clicked(), which setChecked() does not emit.
	for (QWidget * w : std::initializer_list<QWidget *>{ m_comboBoxOccupancyType, m_comboBoxVentilationMode, m_spinBoxBedrooms })
		w->blockSignals(true);
	showDefaults();
	for (QWidget * w : std::initializer_list<QWidget *>{ m_comboBoxOccupancyType, m_comboBoxVentilationMode, m_spinBoxBedrooms })
		w->blockSignals(false);
	m_filling = false;
	applyEnablingRules();
	updateASHRAE160View();
}


// Starts from the defaults, so that a setting without a stored value shows a sensible number and
// not what the previously shown interface left behind. The caller must have blocked the signals,
// as populateUi() does.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::readFromInterface(const Interface & iface) {
	showDefaults();
	// NUM_AO and NUM_AV, the counts of the enums, also stand for "no choice stored". They match no
	// list entry and are replaced by 0, the first model.
	const int occupancy = iface.m_ashrae160Occupancy == Interface::NUM_AO ? 0 : int(iface.m_ashrae160Occupancy);
	const int ventilation = iface.m_ashrae160Ventilation == Interface::NUM_AV ? 0 : int(iface.m_ashrae160Ventilation);
	// findData() returns -1 for a value that is not in the list. The maximum turns this into the
	// first entry, because index -1 would leave the combo box without a selection.
	m_comboBoxOccupancyType->setCurrentIndex(std::max(0, m_comboBoxOccupancyType->findData(occupancy)));
	m_comboBoxVentilationMode->setCurrentIndex(std::max(0, m_comboBoxVentilationMode->findData(ventilation)));
	// The flags overwrite the defaults in any case, without the test for a stored name that the
	// parameters below go through.
	m_checkBoxAirConditioning->setChecked(iface.m_flag[Interface::F_UseIndoorCooling].isEnabled());
	m_checkBoxDehumidification->setChecked(iface.m_flag[Interface::F_ASHRAE160Dehumidify].isEnabled());
	m_checkBoxJettedTub->setChecked(iface.m_flag[Interface::F_ASHRAE160JettedTub].isEnabled());
	// each stored value on its own: one that does not convert leaves the default shown
	auto read = [&iface](int p, const char * unit, const std::function<void(double)> & show) {
		const KOR::Parameter & para = iface.m_para[p];
		// An empty name marks a parameter that was never set; the default that is already shown
		// stays.
		if (para.m_name.empty())
			return;
		try {
			show(para.get_value(unit));
		}
		catch (KOR::Exception & ex) {
			logInvalidData(ex, MSG_INVALID_DATA, FUNC_POPULATE);
		}
	};
	read(Interface::P_ASHRAE160Bedrooms, "---", [this](double v) {
		// the spin box keeps the count within 1 to 20
		m_spinBoxBedrooms->setValue(int(std::max(-1.0, std::min(1000.0, std::trunc(v)))));
	});
	read(Interface::P_ASHRAE160MoistureGenerationRate, "g/h", [this](double v) { m_lineEditMoistureLoad->setValue(v); });
	read(Interface::P_ASHRAE160BuildingVolume, "m3", [this](double v) { m_lineEditBuildingVolume->setValue(v); });
	read(Interface::P_ASHRAE160AirChangeRate, "1/h", [this](double v) { m_lineEditAirChange->setValue(v); });
	read(Interface::P_ASHRAE160HumiditySetpoint, "%", [this](double v) { m_lineEditSetPoint->setValue(v); });
	read(Interface::P_CustomIndoorHeatTransferCoefficient, "W/m2K", [this](double v) { m_lineEditHeat->setValue(v); });
	read(Interface::P_CustomIndoorVaporTransferCoefficient, "s/m", [this](double v) { m_lineEditVapor->setValue(v); });
}


// Same frame as applyDefaults(), but with the stored settings as the source. The enabled states
// are set after the fill, since they depend on the choices just read.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::populateUi(const Interface & iface) {
	m_interface = &iface;
	m_filling = true;
	for (QWidget * w : std::initializer_list<QWidget *>{ m_comboBoxOccupancyType, m_comboBoxVentilationMode, m_spinBoxBedrooms })
		w->blockSignals(true);
	readFromInterface(iface);
	for (QWidget * w : std::initializer_list<QWidget *>{ m_comboBoxOccupancyType, m_comboBoxVentilationMode, m_spinBoxBedrooms })
		w->blockSignals(false);
	m_filling = false;
	applyEnablingRules();
	updateASHRAE160View();
}


// Derives every enabled state from the current choices alone, so it can be called at any time and
// in any order. A disabled group also disables its children; what is set for them below takes
// effect once the group is enabled again.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::applyEnablingRules() {
	m_groupBoxNoHVAC->setEnabled(!m_checkBoxAirConditioning->isChecked());
	const bool dehumidify = m_checkBoxDehumidification->isChecked();
	m_labelSetPoint->setEnabled(dehumidify);
	m_lineEditSetPoint->setEnabled(dehumidify);
	// Bedrooms and a user load are two ways to state the moisture generation, so exactly one of
	// the two inputs is open.
	const bool userLoad = isUserDefinedMoistureLoad();
	m_labelMoistureLoad->setEnabled(userLoad);
	m_lineEditMoistureLoad->setEnabled(userLoad);
	m_labelBedrooms->setEnabled(!userLoad);
	m_spinBoxBedrooms->setEnabled(!userLoad);
	const bool userVentilation = isUserDefinedVentilation();
	m_labelAirChange->setEnabled(userVentilation);
	m_lineEditAirChange->setEnabled(userVentilation);
}


// Fields that the choices do not use are left out, so a forgotten entry in a greyed field does not
// block the preview. With standard ventilation, for example, an empty air change rate does no
// harm. The conditions have to match those of checkInput(): if checkInput() were more lenient,
// storeInput() would write nothing although the input had been accepted.
bool VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::inputsValid() const {
	// the building volume counts also while air conditioning disables its group
	return m_lineEditHeat->isValid() && m_lineEditVapor->isValid() && m_lineEditBuildingVolume->isValid() &&
		   (!isUserDefinedVentilation() || m_lineEditAirChange->isValid()) &&
		   (!isUserDefinedMoistureLoad() || m_lineEditMoistureLoad->isValid()) &&
		   (!m_checkBoxDehumidification->isChecked() || m_lineEditSetPoint->isValid());
}


// Goes through the same fields as inputsValid(), but with a message for the user. It stops at the
// first field that fails, so the user gets one message at a time.
bool VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::checkInput() {
	if (!checkEdit(this, m_lineEditHeat, tr("A valid heat transfer coefficient is required.")) ||
		!checkEdit(this, m_lineEditVapor, tr("A valid vapour diffusion coefficient is required.")))
		return false;
	if (isUserDefinedVentilation() && !checkEdit(this, m_lineEditAirChange, tr("A valid air change rate is required.")))
		return false;
	if (!checkEdit(this, m_lineEditBuildingVolume, tr("A valid building volume is required.")))
		return false;
	if (m_checkBoxDehumidification->isChecked() && !checkEdit(this, m_lineEditSetPoint, tr("A valid relative humidity is required.")))
		return false;
	if (isUserDefinedMoistureLoad() && !checkEdit(this, m_lineEditMoistureLoad, tr("A valid moisture load is required.")))
		return false;
	return true;
}


// Serves both the real interface and the temporary one of the preview, so the preview shows what
// would be stored. All values are written or none, because the check comes before the first
// assignment.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::storeInput(Interface & iface) {
	if (!inputsValid())
		return;
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_otherSideType = Interface::OS_SideIndoor;
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Intermediate;
	// The entry data is the enum value put in by the constructor, which makes the cast from int
	// valid.
	iface.m_ashrae160Occupancy = Interface::indoorASHRAE160Occupancy_t(m_comboBoxOccupancyType->currentData().toInt());
	iface.m_ashrae160Ventilation = Interface::indoorASHRAE160Ventilation_t(m_comboBoxVentilationMode->currentData().toInt());
	auto flag = [&iface](int f, bool on) { iface.m_flag[f].set(flagName(f), on); };
	flag(Interface::F_UseIndoorCooling, m_checkBoxAirConditioning->isChecked());
	flag(Interface::F_ASHRAE160Dehumidify, m_checkBoxDehumidification->isChecked());
	flag(Interface::F_ASHRAE160JettedTub, m_checkBoxJettedTub->isChecked());
	// The name is written with each value. It is what marks the parameter as stored when
	// readFromInterface() looks at it later.
	auto para = [&iface](int p, double value, const char * unit) { iface.m_para[p].set(paraName(p), value, unit); };
	// every value is written, whatever the options
	para(Interface::P_ASHRAE160Bedrooms, m_spinBoxBedrooms->value(), "---");
	para(Interface::P_ASHRAE160MoistureGenerationRate, m_lineEditMoistureLoad->value(), "g/h");
	para(Interface::P_ASHRAE160BuildingVolume, m_lineEditBuildingVolume->value(), "m3");
	para(Interface::P_ASHRAE160AirChangeRate, m_lineEditAirChange->value(), "1/h");
	para(Interface::P_ASHRAE160HumiditySetpoint, m_lineEditSetPoint->value(), "%");
	para(Interface::P_CustomIndoorHeatTransferCoefficient, m_lineEditHeat->value(), "W/m2K");
	para(Interface::P_CustomIndoorVaporTransferCoefficient, m_lineEditVapor->value(), "s/m");
}


void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::onInputEdited() {
	updateASHRAE160View();
}


// Needs no enabling rules, as the number of bedrooms opens or closes no other field. The guard
// keeps values set by the page itself from starting a preview.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_spinBoxBedrooms_valueChanged(int) {
	if (!m_filling)
		updateASHRAE160View();
}


void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_checkBoxJettedTub_clicked() {
	updateASHRAE160View();
}


// The enabled states are brought up to date before the preview. This holds for all choices that
// open or close fields; the jetted tub does not, so its slot only refreshes the preview.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_checkBoxAirConditioning_clicked() {
	applyEnablingRules();
	updateASHRAE160View();
}


void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_checkBoxDehumidification_clicked() {
	applyEnablingRules();
	updateASHRAE160View();
}


void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_comboBoxOccupancyType_currentIndexChanged(int) {
	if (m_filling)
		return;
	applyEnablingRules();
	updateASHRAE160View();
}


void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_comboBoxVentilationMode_currentIndexChanged(int) {
	if (m_filling)
		return;
	applyEnablingRules();
	updateASHRAE160View();
}


// isVisibleTo() asks whether the chart would show if the page were shown. The answer is therefore
// right even while the dialog is still hidden, where isVisible() would be false for every widget.
// The first chart stands for both, since they are switched together.
QString VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::previewMessage() const {
	return m_charts[0]->isVisibleTo(this) ? QString() : m_labelCalculationError->text();
}


void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::setChartsVisible(bool visible) {
	for (PLV::Chart * c : m_charts)
		c->setVisible(visible);
	m_labelCalculationError->setVisible(!visible);
}


// Begins in the error state and leaves it only at the very end. Each early return thus shows a
// message and no outdated curve.
void VlrInterfaceEditWidgetIndoorASHRAE160Intermediate::updateASHRAE160View() {
	m_labelCalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	setChartsVisible(false);
	// the preview checks silently: boxes belong to OK
	if (!inputsValid())
		return;
	// A temporary interface takes the inputs, so that the edited one stays untouched until the
	// user accepts the page.
	Interface scratch;
	storeInput(scratch);
	VlrIndoorClimatePreview preview;
	QString message;
	// On failure the message of the computation replaces the general text set above; the charts
	// are still hidden at this point.
	if (!preview.compute(scratch, message)) {
		m_labelCalculationError->setText(message);
		return;
	}
	for (int c : { 0, 1 })
		setTimeOfYearAxis(m_models[c], preview.m_days, tr("Time [d]"));
	setPreviewSeries(m_models[0], 0, preview.m_days, "d", preview.m_temperature, "C", QString(), "#a00000");
	setPreviewSeries(m_models[1], 0, preview.m_days, "d", preview.m_relativeHumidity, "%", QString(), "#100090");
	setChartsVisible(true);
}

/*
 * Shows and edits constant climate values on one form that serves indoor, outdoor and ground
 * contact interfaces, with fields locked, hidden or opened to suit the type. setData() resets the
 * form and fills it for the type in the model key; after a successful checkInput(), storeInput()
 * writes back the parameters that belong to the type of the interface. For ground contact,
 * humidity and capillary pressure are two views of one moisture, coupled through
 * m_groundTemperature and guarded by m_updating.
 */
#include "VlrInterfaceEditWidgetConstTemperRH.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <KOR_Exception.h>

#include <VALLORN_ClimateDefaults.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>
#include <VALLORN_InterfaceModelKey.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrInterfacePageUtils.h"

using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {
const char * const FUNC_SET_DATA = "[VlrInterfaceEditWidgetConstTemperRH::setData]";
// Offset between the kelvin values of the defaults and the °C field: 293.15 K is shown as 20.
const double KELVIN = 273.15;
}


VlrInterfaceEditWidgetConstTemperRH::VlrInterfaceEditWidgetConstTemperRH(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	// The form has to be built first: the lines below use the edits and the check box it creates.
	setupForm();
	m_lineEditTemperature->setup(-40, 100, tr("Must be a value between -40 and 100 °C."), true, true);
	m_lineEditRelativeHumidity->setup(0, 100, tr("Must be a value between 0 and 100 %."), true, true);
	// the digits a user reads (99.97 %, 80 %), the exact value kept behind them
	m_lineEditRelativeHumidity->setFormat('g', 4);
	m_lineEditGroundCapillaryPressure->setup(-1e9, -1, tr("Must be a value between -1e9 and -1 Pa."), true, true);
	m_lineEditGroundCapillaryPressure->setFormat('f', 0);
	m_lineEditHeatConductionCoefficient->setup(0, 10000, tr("Must be a value between 0 and 10000 W/(m²·K)."), true, true);
	m_lineEditVaporDiffusionCoefficient->setup(0, 100, tr("Must be a value between 0 and 100 s/m."), true, true);
	connect(m_checkBoxGroundLiquidTransport, &QCheckBox::toggled, this,
			&VlrInterfaceEditWidgetConstTemperRH::updateGroundLiquidControls);
	connect(m_lineEditRelativeHumidity, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
			&VlrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromRelativeHumidity);
	connect(m_lineEditGroundCapillaryPressure, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
			&VlrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromCapillaryPressure);
	m_checkBoxGroundLiquidTransport->setVisible(false);
	m_labelGroundCapillaryPressure->setVisible(false);
	m_lineEditGroundCapillaryPressure->setVisible(false);
	m_checkBoxGroundLiquidTransport->setEnabled(false);
	updateGroundLiquidControls();
}


void VlrInterfaceEditWidgetConstTemperRH::setupForm() {
	setObjectName("VlrInterfaceEditWidgetConstTemperRH");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	grid->setContentsMargins(0, 0, 0, 0);
	m_lineEditTemperature = addLineEdit(this, grid, 0, "label_4", tr("Temperature [°C]:"), "lineEditTemperature",
										&m_labelTemperature);
	m_lineEditRelativeHumidity = addLineEdit(this, grid, 1, "label_5", tr("Relative humidity [%]:"),
											 "lineEditRelativeHumidity");
	m_checkBoxGroundLiquidTransport = new QCheckBox(tr("Use liquid transport to surrounding ground"), this);
	m_checkBoxGroundLiquidTransport->setObjectName("checkBoxGroundLiquidTransport");
	grid->addWidget(m_checkBoxGroundLiquidTransport, 2, 0, 1, 2);
	m_lineEditGroundCapillaryPressure = addLineEdit(this, grid, 3, "labelGroundCapillaryPressure",
													tr("Ground capillary pressure [Pa]:"), "lineEditGroundCapillaryPressure",
													&m_labelGroundCapillaryPressure);
	m_lineEditHeatConductionCoefficient = addLineEdit(this, grid, 4, "label_3",
		tr("Surface heat transfer coefficient (convective+radiative) [W/(m²·K)]:"), "lineEditHeatConductionCoefficient");
	m_lineEditVaporDiffusionCoefficient = addLineEdit(this, grid, 5, "label_8", tr("Surface vapour diffusion coefficient [s/m]:"),
													  "lineEditVaporDiffusionCoefficient");
	grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
	grid->setColumnStretch(1, 1);
}


// Filling starts from a common state: all edits read-only, the ground controls hidden, the
// temperature visible. Without this reset, settings of a type shown earlier would remain, such as
// the temperature field that showGround() hides for one ground type. The branches then open just
// what their type lets the user edit.
void VlrInterfaceEditWidgetConstTemperRH::setData(const Interface & iface, const VALLORN::InterfaceModelKey & key) {
	m_labelTemperature->setText(tr("Temperature [°C]:"));
	m_lineEditTemperature->setVisible(true);
	m_lineEditTemperature->setEnabled(true);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditTemperature, m_lineEditRelativeHumidity,
											m_lineEditHeatConductionCoefficient, m_lineEditVaporDiffusionCoefficient })
		e->setReadOnly(true);
	m_checkBoxGroundLiquidTransport->setVisible(false);
	m_checkBoxGroundLiquidTransport->setEnabled(false);
	m_labelGroundCapillaryPressure->setVisible(false);
	m_labelGroundCapillaryPressure->setEnabled(false);
	m_lineEditGroundCapillaryPressure->setVisible(false);
	// Disabled as well as hidden, because checkInput() tests an enabled edit whether it is visible
	// or not.
	m_lineEditGroundCapillaryPressure->setEnabled(false);
	m_lineEditGroundCapillaryPressure->setReadOnly(true);

	switch (key.m_interfaceType) {
		case Interface::IT_EngineeringIndoor:
			showIndoor(iface, key.m_indoorType);
			break;
		// Outdoor values come from the defaults of the outdoor type alone and stay read-only, so
		// storeInput() writes nothing for them. The humidity is a fraction here: 0.8 is shown as
		// 80 %.
		case Interface::IT_EngineeringOutdoor: {
			const VALLORN::OutdoorClimateDefaults d(key.m_outdoorType);
			m_lineEditTemperature->setValue(d.m_temperature - KELVIN);
			m_lineEditRelativeHumidity->setValue(d.m_relativeHumidity * 100);
			m_lineEditHeatConductionCoefficient->setValue(d.heatTransferCoefficient());
			m_lineEditVaporDiffusionCoefficient->setValue(d.m_vaporTransferCoefficient);
		} break;
		case Interface::IT_GroundContact:
			showGround(iface, key.m_groundType);
			break;
		default:
			break;
	}
}


void VlrInterfaceEditWidgetConstTemperRH::showIndoor(const Interface & iface, int indoorType) {
	const bool user = indoorType == Interface::CTI_IndoorUserData;
	for (Wendle::ValidatingLineEdit * e : { m_lineEditTemperature, m_lineEditRelativeHumidity,
											m_lineEditHeatConductionCoefficient, m_lineEditVaporDiffusionCoefficient })
		e->setReadOnly(!user);
	// The defaults are needed for user data too, as the fallback for parameters the interface does
	// not hold.
	VALLORN::InterfaceDataIndoorUser defaults(indoorType);
	defaults.setDefaults();
	double values[4] = { defaults.m_temperature - KELVIN, defaults.m_relativeHumidity * 100,
						 defaults.m_heatTransferCoefficient, defaults.m_vaporTransferCoefficient };
	if (user) {
		static const int PARAS[4] = { Interface::P_CustomIndoorTemperature, Interface::P_CustomIndoorRelativeHumidity,
									  Interface::P_CustomIndoorHeatTransferCoefficient,
									  Interface::P_CustomIndoorVaporTransferCoefficient };
		static const char * const UNITS[4] = { "C", "%", "W/m2K", "s/m" };
		try {
			// Reading goes into a copy so that it counts as a whole or not at all: if the third
			// parameter throws, the two already read are dropped and all four fields show the
			// defaults instead of a mixture.
			double read[4] = { values[0], values[1], values[2], values[3] };
			for (int i = 0; i < 4; ++i)
				if (!iface.m_para[PARAS[i]].m_name.empty())
					read[i] = iface.m_para[PARAS[i]].get_value(UNITS[i]);
			std::copy(read, read + 4, values);
		}
		catch (KOR::Exception & ex) {
			logInvalidData(ex, MSG_INVALID_DATA, FUNC_SET_DATA);
		}
	}
	m_lineEditTemperature->setValue(values[0]);
	m_lineEditRelativeHumidity->setValue(values[1]);
	m_lineEditHeatConductionCoefficient->setValue(values[2]);
	m_lineEditVaporDiffusionCoefficient->setValue(values[3]);
}


void VlrInterfaceEditWidgetConstTemperRH::showGround(const Interface & iface, int groundType) {
	const VALLORN::GroundClimateDefaults d(groundType);
	if (groundType == Interface::CTG_GroundDIN4108_3_L1M) {
		m_labelTemperature->setText(tr("Temperature (from outdoor location climate):"));
		m_lineEditTemperature->setVisible(false);
		// Disabling makes checkInput() pass over the hidden field. The default temperature is
		// still needed below, for the conversion between humidity and pressure.
		m_lineEditTemperature->setEnabled(false);
	}
	m_lineEditRelativeHumidity->setReadOnly(false);
	m_checkBoxGroundLiquidTransport->setVisible(true);
	m_checkBoxGroundLiquidTransport->setEnabled(true);
	m_labelGroundCapillaryPressure->setVisible(true);
	m_lineEditGroundCapillaryPressure->setVisible(true);
	// Has to be set before the first conversion; the two edit handlers use it later as well.
	m_groundTemperature = d.m_temperature;
	// The default humidity supplies the pressure only when none is stored or the stored one cannot
	// be read.
	double pc = VALLORN::pC_RH(d.m_relativeHumidity, m_groundTemperature);
	const KOR::Parameter & stored = iface.m_para[Interface::P_GroundCapillaryPressure];
	if (!stored.m_name.empty()) {
		try {
			pc = stored.get_value("Pa");
		}
		catch (KOR::Exception & ex) {
			logInvalidData(ex, MSG_INVALID_DATA, FUNC_SET_DATA);
		}
	}
	// While the flag is set, both edit handlers return at once, so filling one field cannot
	// overwrite the other. The humidity is derived from the pressure, which keeps the pair
	// consistent for a stored pressure too.
	m_updating = true;
	m_lineEditTemperature->setValue(d.m_temperature - KELVIN);
	m_lineEditGroundCapillaryPressure->setValue(pc);
	m_lineEditRelativeHumidity->setValue(VALLORN::RH_pC(pc, m_groundTemperature) * 100);
	m_lineEditHeatConductionCoefficient->setValue(d.heatTransferCoefficient());
	m_lineEditVaporDiffusionCoefficient->setValue(d.m_vaporTransferCoefficient);
	m_checkBoxGroundLiquidTransport->setChecked(iface.m_flag[Interface::F_UseGroundLiquidTransport].isEnabled());
	m_updating = false;
	// The box emits toggled() only when its state changes. If it already had the right state, the
	// pressure field would stay disabled as setData() left it, so the update is made here in any
	// case.
	updateGroundLiquidControls();
}


// Does nothing: choosing and filling the fields takes the model key, which this signature does not
// carry, so the page is filled through setData().
void VlrInterfaceEditWidgetConstTemperRH::populateUi(const Interface &) {
}


// The branch follows the type of the interface passed in, not the key last given to setData(), so
// the two have to agree. Units are those of the fields, so 20 °C and 80 % are stored as 20 and 80
// without conversion. Outdoor interfaces are left unchanged.
void VlrInterfaceEditWidgetConstTemperRH::storeInput(Interface & iface) {
	if (iface.m_type == Interface::IT_EngineeringIndoor) {
		iface.m_para[Interface::P_CustomIndoorTemperature].set(paraName(Interface::P_CustomIndoorTemperature),
															   m_lineEditTemperature->value(), "C");
		iface.m_para[Interface::P_CustomIndoorRelativeHumidity].set(paraName(Interface::P_CustomIndoorRelativeHumidity),
																	m_lineEditRelativeHumidity->value(), "%");
		iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].set(
			paraName(Interface::P_CustomIndoorHeatTransferCoefficient), m_lineEditHeatConductionCoefficient->value(), "W/m2K");
		iface.m_para[Interface::P_CustomIndoorVaporTransferCoefficient].set(
			paraName(Interface::P_CustomIndoorVaporTransferCoefficient), m_lineEditVaporDiffusionCoefficient->value(), "s/m");
	}
	else if (iface.m_type == Interface::IT_GroundContact) {
		iface.m_para[Interface::P_GroundRelativeHumidity].clear();
		iface.m_para[Interface::P_GroundCapillaryPressure].set(paraName(Interface::P_GroundCapillaryPressure),
															   m_lineEditGroundCapillaryPressure->value(), "Pa");
		iface.m_flag[Interface::F_UseGroundLiquidTransport].set(flagName(Interface::F_UseGroundLiquidTransport),
																m_checkBoxGroundLiquidTransport->isChecked());
	}
}


// The order of the list decides which invalid field is reported first.
bool VlrInterfaceEditWidgetConstTemperRH::checkInput() {
	return checkEnabledEdits(this, { m_lineEditTemperature, m_lineEditRelativeHumidity, m_lineEditGroundCapillaryPressure,
									 m_lineEditHeatConductionCoefficient, m_lineEditVaporDiffusionCoefficient });
}


void VlrInterfaceEditWidgetConstTemperRH::updateGroundLiquidControls() {
	const bool on = m_checkBoxGroundLiquidTransport->isChecked();
	m_labelGroundCapillaryPressure->setEnabled(on);
	// Kept enabled even when it cannot be typed in, so that checkInput() still covers the derived
	// pressure that storeInput() writes.
	m_lineEditGroundCapillaryPressure->setEnabled(true);
	m_lineEditGroundCapillaryPressure->setReadOnly(!on);
}


// The humidity leads and the pressure follows. pC_RH() takes a fraction, so 80 % goes in as 0.8.
// Setting the humidity to its own value renews its text in the four-digit format.
void VlrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromRelativeHumidity() {
	if (m_updating)
		return;
	m_updating = true;
	const double rh = m_lineEditRelativeHumidity->value();
	m_lineEditRelativeHumidity->setValue(rh);
	m_lineEditGroundCapillaryPressure->setValue(VALLORN::pC_RH(rh / 100, m_groundTemperature));
	m_updating = false;
}


// The reverse direction: the pressure is kept as entered, its text renewed without decimals, and
// the fraction from RH_pC() is multiplied by 100 for the percent field.
void VlrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromCapillaryPressure() {
	if (m_updating)
		return;
	m_updating = true;
	const double pc = m_lineEditGroundCapillaryPressure->value();
	m_lineEditGroundCapillaryPressure->setValue(pc);
	m_lineEditRelativeHumidity->setValue(VALLORN::RH_pC(pc, m_groundTemperature) * 100);
	m_updating = false;
}

/*
 * Keeps two fields for one quantity, the ground moisture, in step by converting between relative
 * humidity and capillary pressure at the temperature given to attach(). attach() has to come
 * first, because the other methods work on the pointers it stores. showValues() fills both fields
 * from a pressure, an edit of one field recalculates the other, and storeInput() writes back the
 * pressure alone.
 */
#include "VlrGroundMoistureControls.h"

#include <QCheckBox>
#include <QLabel>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrInterfacePageUtils.h"

using VALLORN::Interface;

void VlrGroundMoistureControls::attach(Wendle::ValidatingLineEdit * relativeHumidity, QCheckBox * liquidTransport,
									   QLabel * capillaryPressureLabel, Wendle::ValidatingLineEdit * capillaryPressure,
									   double groundTemperature) {
	m_groundTemperature = groundTemperature;
	m_lineEditRH = relativeHumidity;
	m_checkBoxLiquidTransport = liquidTransport;
	m_labelCapillaryPressure = capillaryPressureLabel;
	m_lineEditCapillaryPressure = capillaryPressure;
	// the digits a user reads (99.97 %): the humidity that follows a capillary pressure keeps its
	// exact value behind the text
	m_lineEditRH->setFormat('g', 4);
	m_lineEditCapillaryPressure->setFormat('f', 0);
}


void VlrGroundMoistureControls::showValues(double capillaryPressure, bool liquidTransport) {
	m_coupling = true;
	m_lineEditRH->setValue(VALLORN::RH_pC(capillaryPressure, m_groundTemperature) * 100);
	m_lineEditCapillaryPressure->setValue(capillaryPressure);
	m_coupling = false;
	// With its signals blocked the box does not notify connected slots, so the dependent controls
	// are updated explicitly below.
	m_checkBoxLiquidTransport->blockSignals(true);
	m_checkBoxLiquidTransport->setChecked(liquidTransport);
	m_checkBoxLiquidTransport->blockSignals(false);
	updateLiquidControls();
}


void VlrGroundMoistureControls::storeInput(Interface & iface) const {
	using VlrInterfacePage::flagName;
	using VlrInterfacePage::paraName;
	// The moisture is stored once: with the humidity cleared, no second value can contradict the
	// pressure.
	iface.m_para[Interface::P_GroundRelativeHumidity].clear();
	iface.m_para[Interface::P_GroundCapillaryPressure].set(paraName(Interface::P_GroundCapillaryPressure),
														   m_lineEditCapillaryPressure->value(), "Pa");
	iface.m_flag[Interface::F_UseGroundLiquidTransport].set(flagName(Interface::F_UseGroundLiquidTransport),
															m_checkBoxLiquidTransport->isChecked());
}


// m_coupling makes both edit handlers return at once while setValue() runs, so one update cannot
// trigger the other. Writing the value back to its own field renews the text in the field's
// format: 99.9712 reads 99.97.
void VlrGroundMoistureControls::relativeHumidityEdited() {
	if (m_coupling)
		return;
	m_coupling = true;
	m_lineEditRH->setValue(m_lineEditRH->value());
	m_lineEditCapillaryPressure->setValue(VALLORN::pC_RH(m_lineEditRH->value() / 100, m_groundTemperature));
	m_coupling = false;
}


void VlrGroundMoistureControls::capillaryPressureEdited() {
	if (m_coupling)
		return;
	m_coupling = true;
	m_lineEditCapillaryPressure->setValue(m_lineEditCapillaryPressure->value());
	m_lineEditRH->setValue(VALLORN::RH_pC(m_lineEditCapillaryPressure->value(), m_groundTemperature) * 100);
	m_coupling = false;
}


void VlrGroundMoistureControls::updateLiquidControls() {
	const bool liquid = m_checkBoxLiquidTransport->isChecked();
	m_labelCapillaryPressure->setEnabled(liquid);
	m_lineEditCapillaryPressure->setEnabled(true);
	m_lineEditCapillaryPressure->setReadOnly(!liquid);
}

/*
 * Offers two exclusive radio buttons for the exchange kind of a co-simulation interface and a text
 * that explains the chosen one. populateUi() maps the interface's kind to a button, storeInput()
 * maps the button back, and the toggled slot keeps the text in step with the thermal button.
 */
#include "VlrInterfaceEditWidgetExternal.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <VALLORN_Interface.h>

#include "VlrInterfaceData.h"

using VALLORN::Interface;


VlrInterfaceEditWidgetExternal::VlrInterfaceEditWidgetExternal(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetExternal");
	setWindowTitle(tr("Form"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	QLabel * label = new QLabel(tr("Interface to External Model"), this);
	label->setObjectName("label");
	layout->addWidget(label);
	m_radioButtonFMIThermal = new QRadioButton(
		tr("Thermal interface (surface temperature out, total heat flux out, ambient temperature in)"), this);
	m_radioButtonFMIThermal->setObjectName("radioButtonFMIThermal");
	m_radioButtonFMIThermal->setChecked(true);
	layout->addWidget(m_radioButtonFMIThermal);
	m_radioButtonFMIHygrothermal = new QRadioButton(
		tr("Hygrothermal interface (surface temperature and relative humidity out, total heat and vapour flux out, "
		   "ambient temperature and humidity in)"), this);
	m_radioButtonFMIHygrothermal->setObjectName("radioButtonFMIHygrothermal");
	layout->addWidget(m_radioButtonFMIHygrothermal);
	m_labelFMITypeDescription = new QLabel(this);
	m_labelFMITypeDescription->setObjectName("labelFMITypeDescription");
	m_labelFMITypeDescription->setWordWrap(true);
	layout->addWidget(m_labelFMITypeDescription);
	layout->addStretch(1);
	QMetaObject::connectSlotsByName(this);
	// The button was checked before the slots were connected, so the first description has to be
	// set by a direct call.
	on_radioButtonFMIThermal_toggled(true);
}


void VlrInterfaceEditWidgetExternal::populateUi(const Interface & iface) {
	// Any kind other than thermal selects the hygrothermal button.
	if (iface.m_fmuInterfaceType != Interface::FMU_FMUThermal)
		m_radioButtonFMIHygrothermal->setChecked(true);
	else
		m_radioButtonFMIThermal->setChecked(true);
	// A button that already has the wanted state emits no toggled signal; the direct call sets the
	// text in that case too.
	on_radioButtonFMIThermal_toggled(m_radioButtonFMIThermal->isChecked());
}


void VlrInterfaceEditWidgetExternal::storeInput(Interface & iface) {
	iface.m_fmuInterfaceType = m_radioButtonFMIThermal->isChecked() ? Interface::FMU_FMUThermal : Interface::FMU_FMUHygrothermal;
}


void VlrInterfaceEditWidgetExternal::on_radioButtonFMIThermal_toggled(bool) {
	// Reads the button instead of the argument, so direct calls need not pass a matching value.
	// Index 0 is thermal, 1 hygrothermal.
	m_labelFMITypeDescription->setText(VlrInterfaceData::fmuTypeDescription(m_radioButtonFMIThermal->isChecked() ? 0 : 1));
}

/*
 * Lets the user pick a ground climate from a combo box and shows the page that edits it in a
 * stack. The number of the climate travels as item data: showGroundType() picks and fills the page
 * from it, and storeInput() writes it to the interface before the visible page adds its own
 * values. The pages are filled from the interface remembered by populateUi(), which therefore has
 * to stay alive while presets can be switched.
 */
#include "VlrInterfaceEditWidgetGround.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelKey.h>

#include <Wendle_ContentsComboBox.h>
#include <Wendle_StackedWidgetResizable.h>

#include "VlrInterfaceData.h"
#include "VlrInterfaceEditWidgetConstTemperRH.h"
#include "VlrInterfaceEditWidgetGroundDIN4108Critical.h"
#include "VlrInterfaceEditWidgetGroundWTA2025.h"
#include "VlrInterfacePageUtils.h"
#include "VlrKeywordText.h"

using VALLORN::Interface;


VlrInterfaceEditWidgetGround::VlrInterfaceEditWidgetGround(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetGround");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	QLabel * label = new QLabel(tr("Ground Conditions"), this);
	label->setObjectName("label");
	grid->addWidget(label, 0, 0);
	// as wide as its longest preset
	m_comboBoxGroundPresets = new Wendle::ContentsComboBox(this);
	m_comboBoxGroundPresets->setObjectName("comboBoxGroundPresets");
	grid->addWidget(m_comboBoxGroundPresets, 1, 0);
	m_labelGroundDescription = new QLabel(tr("TextLabel"), this);
	m_labelGroundDescription->setObjectName("labelGroundDescription");
	m_labelGroundDescription->setWordWrap(true);
	grid->addWidget(m_labelGroundDescription, 2, 0);
	m_stackedWidget = new Wendle::StackedWidgetResizable(this);
	m_stackedWidget->setObjectName("stackedWidgetGround");
	grid->addWidget(m_stackedWidget, 3, 0);
	grid->setRowStretch(3, 1);
	m_widgetGroundConst = new VlrInterfaceEditWidgetConstTemperRH(m_stackedWidget);
	m_widgetGroundConst->setObjectName("widgetGroundConst");
	m_stackedWidget->addWidget(m_widgetGroundConst);
	m_widgetGroundWTA2025 = new VlrInterfaceEditWidgetGroundWTA2025(m_stackedWidget);
	m_widgetGroundWTA2025->setObjectName("widgetGroundWTA2025");
	m_stackedWidget->addWidget(m_widgetGroundWTA2025);
	m_widgetGroundDIN4108Critical = new VlrInterfaceEditWidgetGroundDIN4108Critical(m_stackedWidget);
	m_widgetGroundDIN4108Critical->setObjectName("widgetGroundDIN4108Critical");
	m_stackedWidget->addWidget(m_widgetGroundDIN4108Critical);
	m_comboBoxGroundPresets->blockSignals(true);
	// The climates are added in order from 0, so the index of an item equals its climate number.
	// populateUi() relies on this when it uses the number as index.
	for (int g = 0; g < Interface::NUM_CTG; ++g)
		VlrKeywordText::addItem(m_comboBoxGroundPresets, "Interface::climateTypeGround_t", g, g);
	m_comboBoxGroundPresets->blockSignals(false);
	QMetaObject::connectSlotsByName(this);
}


void VlrInterfaceEditWidgetGround::showGroundType(int g) {
	m_labelGroundDescription->setText(VlrInterfaceData::groundTypeDescription(g));
	// The indoor and outdoor climates of the key are left at their end values, since just the
	// ground climate matters here.
	const VALLORN::InterfaceModelKey key(Interface::IT_GroundContact, Interface::NUM_CTI, Interface::NUM_CTO, g);
	// Tested before the constant climates, so the critical ground gets its own page whatever the
	// key reports for it. Before the first populateUi() there is no interface, and the page is
	// switched without being filled.
	if (g == Interface::CTG_GroundDIN4108_3_Critical) {
		m_stackedWidget->setCurrentWidget(m_widgetGroundDIN4108Critical);
		if (m_interface)
			m_widgetGroundDIN4108Critical->populateUi(*m_interface);
	}
	else if (key.isConstantClimate()) {
		m_stackedWidget->setCurrentWidget(m_widgetGroundConst);
		if (m_interface)
			m_widgetGroundConst->setData(*m_interface, key);
	}
	else {
		m_stackedWidget->setCurrentWidget(m_widgetGroundWTA2025);
		if (m_interface)
			m_widgetGroundWTA2025->populateUi(*m_interface);
	}
}


void VlrInterfaceEditWidgetGround::populateUi(const Interface & iface) {
	m_interface = &iface;
	m_comboBoxGroundPresets->blockSignals(true);
	// An interface without a ground climate shows the first preset.
	m_comboBoxGroundPresets->setCurrentIndex(iface.m_climateTypeGround == Interface::NUM_CTG ? 0 : int(iface.m_climateTypeGround));
	// Called directly, with the combo box signals off, so the page is filled exactly once, even if
	// the index did not change.
	showGroundType(m_comboBoxGroundPresets->currentData().toInt());
	m_comboBoxGroundPresets->blockSignals(false);
}


void VlrInterfaceEditWidgetGround::on_comboBoxGroundPresets_currentIndexChanged(int) {
	showGroundType(m_comboBoxGroundPresets->currentData().toInt());
}


void VlrInterfaceEditWidgetGround::storeInput(Interface & iface) {
	iface.m_type = Interface::IT_GroundContact;
	iface.m_otherSideType = Interface::OS_SideGround;
	iface.m_climateTypeGround = Interface::climateTypeGround_t(m_comboBoxGroundPresets->currentData().toInt());
	// Just the visible page stores its values; input left in the other pages does not reach the
	// interface.
	if (VlrInterfaceEditWidgetBase * page = qobject_cast<VlrInterfaceEditWidgetBase *>(m_stackedWidget->currentWidget()))
		page->storeInput(iface);
}


bool VlrInterfaceEditWidgetGround::checkInput() {
	VlrInterfaceEditWidgetBase * page = qobject_cast<VlrInterfaceEditWidgetBase *>(m_stackedWidget->currentWidget());
	// Checks the visible page alone, so an invalid entry in a hidden page does not block the
	// input.
	return page ? page->checkInput() : true;
}

/*
 * Lets the user choose an outdoor climate preset and shows the matching one of three sub-pages
 * below it. presetPage is the single mapping from preset to sub-page, used alike for showing,
 * storing and checking. populateUi fills all sub-pages from the interface, while storeInput and
 * checkInput turn only to the page of the selected preset.
 */
#include "VlrInterfaceEditWidgetOutdoor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelKey.h>

#include <Wendle_ContentsComboBox.h>
#include <Wendle_StackedWidgetResizable.h>

#include "VlrInterfaceData.h"
#include "VlrInterfaceEditWidgetConstTemperRH.h"
#include "VlrInterfaceEditWidgetOutdoorExchange.h"
#include "VlrInterfacePageUtils.h"

using VALLORN::Interface;


VlrInterfaceEditWidgetOutdoor::VlrInterfaceEditWidgetOutdoor(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetOutdoor");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	QLabel * label = new QLabel(tr("Outside Conditions"), this);
	label->setObjectName("label");
	grid->addWidget(label, 0, 0);
	// as wide as its longest preset
	m_comboBoxOutdoorPresets = new Wendle::ContentsComboBox(this);
	m_comboBoxOutdoorPresets->setObjectName("comboBoxOutdoorPresets");
	grid->addWidget(m_comboBoxOutdoorPresets, 1, 0);
	m_labelOutdoorDescription = new QLabel(tr("TextLabel"), this);
	m_labelOutdoorDescription->setObjectName("labelOutdoorDescription");
	m_labelOutdoorDescription->setWordWrap(true);
	grid->addWidget(m_labelOutdoorDescription, 2, 0);
	m_stackedWidget = new Wendle::StackedWidgetResizable(this);
	m_stackedWidget->setObjectName("stackedWidget");
	grid->addWidget(m_stackedWidget, 3, 0);
	grid->setRowStretch(3, 1);
	// The sub-pages are created as children of the stack and added in the order user data,
	// constant, ASHRAE 160. The start index 1 below therefore means the constant climate page.
	m_widgetOutdoorUserData = new VlrInterfaceEditWidgetOutdoorUserData(m_stackedWidget);
	m_widgetOutdoorUserData->setObjectName("widgetOutdoorUserData");
	m_stackedWidget->addWidget(m_widgetOutdoorUserData);
	m_widgetOutdoorConst = new VlrInterfaceEditWidgetConstTemperRH(m_stackedWidget);
	m_widgetOutdoorConst->setObjectName("widgetOutdoorConst");
	m_stackedWidget->addWidget(m_widgetOutdoorConst);
	m_widgetOutdoorASHRAE160 = new VlrInterfaceEditWidgetOutdoorASHRAE160(m_stackedWidget);
	m_widgetOutdoorASHRAE160->setObjectName("widgetOutdoorASHRAE160");
	m_stackedWidget->addWidget(m_widgetOutdoorASHRAE160);
	m_stackedWidget->setCurrentIndex(1);
	m_comboBoxOutdoorPresets->blockSignals(true);
	// Each entry carries its preset number as item data, and the other methods go by that data,
	// not by the position in the list.
	for (int p = 0; p < Interface::NUM_CTO; ++p)
		m_comboBoxOutdoorPresets->addItem(outdoorInterfaceTypeName(p), p);
	m_comboBoxOutdoorPresets->blockSignals(false);
	QMetaObject::connectSlotsByName(this);
}


// Returns null for a number without a page, and every caller has to allow for that. A new preset
// needs its case here, or its settings are neither shown nor stored.
VlrInterfaceEditWidgetBase * VlrInterfaceEditWidgetOutdoor::presetPage(int preset) const {
	switch (preset) {
		case Interface::CTO_OutdoorDIN4108:		return m_widgetOutdoorConst;
		case Interface::CTO_OutdoorUserData:	return m_widgetOutdoorUserData;
		case Interface::CTO_OutdoorASHRAE160:	return m_widgetOutdoorASHRAE160;
		default:								return nullptr;
	}
}


// Fills the hidden pages too, so that switching presets later finds them ready. The interface is
// kept by address and must outlive its use here.
void VlrInterfaceEditWidgetOutdoor::populateUi(const Interface & iface) {
	m_interface = &iface;
	m_widgetOutdoorConst->populateUi(iface);
	m_widgetOutdoorUserData->populateUi(iface);
	m_widgetOutdoorASHRAE160->populateUi(iface);
	int preset = iface.m_climateTypeOutdoor;
	// NUM_CTO stands for no preset chosen yet and is not in the list, so it is replaced by the
	// first preset mapped to the constant page before findData looks it up.
	if (preset == Interface::NUM_CTO)
		preset = Interface::CTO_OutdoorDIN4108;
	m_comboBoxOutdoorPresets->blockSignals(true);
	m_comboBoxOutdoorPresets->setCurrentIndex(m_comboBoxOutdoorPresets->findData(preset));
	m_comboBoxOutdoorPresets->blockSignals(false);
	// Called directly because the combo box was blocked and would not signal an unchanged index
	// anyway.
	showPreset(preset);
}


void VlrInterfaceEditWidgetOutdoor::on_comboBoxOutdoorPresets_currentIndexChanged(int) {
	showPreset(m_comboBoxOutdoorPresets->currentData().toInt());
}


void VlrInterfaceEditWidgetOutdoor::showPreset(int preset) {
	m_labelOutdoorDescription->setText(VlrInterfaceData::outdoorTypeDescription(preset));
	VlrInterfaceEditWidgetBase * page = presetPage(preset);
	if (page == nullptr)
		return;
	m_stackedWidget->setCurrentWidget(page);
	// The constant page is loaded again each time it comes up, with a key naming the outdoor type
	// and the DIN 4108 preset, whatever preset the interface itself holds. Before populateUi there
	// is no interface to read, so this is skipped.
	if (page == m_widgetOutdoorConst && m_interface)
		m_widgetOutdoorConst->setData(*m_interface, VALLORN::InterfaceModelKey(Interface::IT_EngineeringOutdoor, Interface::NUM_CTI,
																			   Interface::CTO_OutdoorDIN4108, Interface::NUM_CTG));
}


// Writes the side and the preset first and then lets the visible page add its own values. Entries
// made on the other pages are not stored.
void VlrInterfaceEditWidgetOutdoor::storeInput(Interface & iface) {
	iface.m_otherSideType = Interface::OS_SideOutdoor;
	const int preset = m_comboBoxOutdoorPresets->currentData().toInt();
	iface.m_climateTypeOutdoor = Interface::climateTypeOutdoor_t(preset);
	if (VlrInterfaceEditWidgetBase * page = presetPage(preset))
		page->storeInput(iface);
}


// Invalid input on a page that is not selected does not block the dialog, and a preset without a
// page has nothing to check and passes.
bool VlrInterfaceEditWidgetOutdoor::checkInput() {
	VlrInterfaceEditWidgetBase * page = presetPage(m_comboBoxOutdoorPresets->currentData().toInt());
	return page ? page->checkInput() : true;
}

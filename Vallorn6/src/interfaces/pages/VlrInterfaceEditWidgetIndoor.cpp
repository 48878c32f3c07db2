/*
 * Lets the user pick an indoor climate preset and shows the sub-page that edits it in a stack. One
 * page serves all constant climates, while the WTA and ASHRAE 160 models have a page each, found
 * by type number in m_modelPages. Loading fills every sub-page and then selects the preset; a
 * preset picked by the user resets its model page to defaults instead. m_filling tells the two
 * cases apart. Storing writes the chosen type and passes the interface on to the matching
 * sub-page.
 */
#include "VlrInterfaceEditWidgetIndoor.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelKey.h>

#include <Wendle_ContentsComboBox.h>
#include <Wendle_StackedWidgetResizable.h>

#include "VlrInterfaceData.h"
#include "VlrInterfaceEditWidgetConstTemperRH.h"
#include "VlrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"
#include "VlrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "VlrInterfaceEditWidgetIndoorWTA2025.h"
#include "VlrInterfacePageUtils.h"
#include "VlrKeywordText.h"

using VALLORN::Interface;

namespace {

const char * const CATEGORY = "Interface::climateTypeIndoor_t";

// The NUM_ values fill the outdoor and ground places of the key without naming a climate there, so
// the indoor type decides.
bool isConstant(int indoorType) {
	return VALLORN::InterfaceModelKey(Interface::IT_EngineeringIndoor, indoorType, Interface::NUM_CTO, Interface::NUM_CTG)
		.isConstantClimate();
}

} // namespace


VlrInterfaceEditWidgetIndoor::VlrInterfaceEditWidgetIndoor(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setObjectName("VlrInterfaceEditWidgetIndoor");
	setWindowTitle(tr("Form"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	QLabel * label = new QLabel(tr("Indoor Conditions"), this);
	label->setObjectName("label");
	layout->addWidget(label);
	// as wide as its longest preset
	m_comboBoxIndoorPresets = new Wendle::ContentsComboBox(this);
	// The slot on_comboBoxIndoorPresets_currentIndexChanged is connected through this name;
	// renaming one without the other breaks the link without a compile error.
	m_comboBoxIndoorPresets->setObjectName("comboBoxIndoorPresets");
	layout->addWidget(m_comboBoxIndoorPresets);
	m_labelIndoorTypeDescription = new QLabel(this);
	m_labelIndoorTypeDescription->setObjectName("labelIndoorTypeDescription");
	m_labelIndoorTypeDescription->setWordWrap(true);
	layout->addWidget(m_labelIndoorTypeDescription);
	m_stackedWidget = new Wendle::StackedWidgetResizable(this);
	m_stackedWidget->setObjectName("stackedWidgetIndoorConditions");
	layout->addWidget(m_stackedWidget, 1);
	m_widgetConstConditions = new VlrInterfaceEditWidgetConstTemperRH(m_stackedWidget);
	m_widgetConstConditions->setObjectName("widgetConstConditions");
	m_stackedWidget->addWidget(m_widgetConstConditions);
	VlrInterfaceEditWidgetIndoorWTA2014 * wta2014 = new VlrInterfaceEditWidgetIndoorWTA2014(m_stackedWidget);
	wta2014->setObjectName("widgetInterfaceWTA2014");
	m_stackedWidget->addWidget(wta2014);
	// Both maps need an entry for the same type: the preset slot calls m_applyDefaults for any
	// page found here, and a missing entry would give an empty function that throws when called.
	m_modelPages[Interface::CTI_IndoorWTA] = wta2014;
	m_applyDefaults[Interface::CTI_IndoorWTA] = [wta2014]() { wta2014->applyDefaults(); };
	VlrInterfaceEditWidgetIndoorWTA2025 * wta2025 = new VlrInterfaceEditWidgetIndoorWTA2025(m_stackedWidget);
	wta2025->setObjectName("widgetInterfaceWTA2025");
	m_stackedWidget->addWidget(wta2025);
	m_modelPages[Interface::CTI_IndoorWTA2025] = wta2025;
	m_applyDefaults[Interface::CTI_IndoorWTA2025] = [wta2025]() { wta2025->applyDefaults(); };
	VlrInterfaceEditWidgetIndoorASHRAE160Simplified * simplified = new VlrInterfaceEditWidgetIndoorASHRAE160Simplified(m_stackedWidget);
	simplified->setObjectName("widgetInterfaceASHRAE160Simplified");
	m_stackedWidget->addWidget(simplified);
	m_modelPages[Interface::CTI_IndoorASHRAE160Simplified] = simplified;
	m_applyDefaults[Interface::CTI_IndoorASHRAE160Simplified] = [simplified]() { simplified->applyDefaults(); };
	VlrInterfaceEditWidgetIndoorASHRAE160Intermediate * intermediate =
		new VlrInterfaceEditWidgetIndoorASHRAE160Intermediate(m_stackedWidget);
	intermediate->setObjectName("widgetInterfaceASHRAE160Intermediate");
	m_stackedWidget->addWidget(intermediate);
	m_modelPages[Interface::CTI_IndoorASHRAE160Intermediate] = intermediate;
	m_applyDefaults[Interface::CTI_IndoorASHRAE160Intermediate] = [intermediate]() { intermediate->applyDefaults(); };
	// Adding the first item makes it current and would emit a change signal.
	m_comboBoxIndoorPresets->blockSignals(true);
	// The type number is stored as item data, and that is what the rest of the class reads, not
	// the row index.
	for (int t = 0; t < Interface::NUM_CTI; ++t)
		VlrKeywordText::addItem(m_comboBoxIndoorPresets, CATEGORY, t, t);
	m_comboBoxIndoorPresets->blockSignals(false);
	// Must follow the creation of the children, as it looks them up by object name.
	QMetaObject::connectSlotsByName(this);
}


// Constant types are tested first and share one page. The result is nullptr for a type that is
// neither constant nor in the map, so callers have to check it.
VlrInterfaceEditWidgetBase * VlrInterfaceEditWidgetIndoor::subPage(int indoorType) const {
	if (isConstant(indoorType))
		return m_widgetConstConditions;
	auto it = m_modelPages.find(indoorType);
	return it == m_modelPages.end() ? nullptr : it->second;
}


void VlrInterfaceEditWidgetIndoor::populateUi(const Interface & iface) {
	// The address is kept, not a copy. The interface must outlive later preset changes, which read
	// it for the constant page.
	m_interface = &iface;
	m_widgetConstConditions->populateUi(iface);
	for (auto & m : m_modelPages)
		m.second->populateUi(iface);
	int t = iface.m_climateTypeIndoor;
	// NUM_CTI stands for no choice yet and falls back to a constant preset. A type missing from
	// the combo box ends at the same preset below.
	if (t == Interface::NUM_CTI)
		t = Interface::CTI_IndoorDIN4108_2001Horizontal;
	// Keeps the slot from applying defaults over the values just loaded into the model pages.
	m_filling = true;
	m_comboBoxIndoorPresets->blockSignals(true);
	int index = m_comboBoxIndoorPresets->findData(t);
	if (index == -1)
		index = m_comboBoxIndoorPresets->findData(int(Interface::CTI_IndoorDIN4108_2001Horizontal));
	m_comboBoxIndoorPresets->setCurrentIndex(index);
	// Called by hand because signals are blocked. It would be needed anyway, since setting an
	// unchanged index emits nothing and the page would not be refreshed.
	on_comboBoxIndoorPresets_currentIndexChanged(index);
	m_comboBoxIndoorPresets->blockSignals(false);
	m_filling = false;
}


// Serves both the user's choice and populateUi. Model pages get their defaults only when the user
// chose; the constant page is reloaded in both cases.
void VlrInterfaceEditWidgetIndoor::on_comboBoxIndoorPresets_currentIndexChanged(int index) {
	const int a = m_comboBoxIndoorPresets->itemData(index).toInt();
	m_labelIndoorTypeDescription->setText(VlrInterfaceData::indoorTypeDescription(a));
	VlrInterfaceEditWidgetBase * page = subPage(a);
	if (page == nullptr)
		return;
	m_stackedWidget->setCurrentWidget(page);
	// Several presets share this page, so switching between them doesn't change the visible widget
	// and its data must be set for the new key. Before the first populateUi there is no interface
	// to read, and the page stays as it is.
	if (page == m_widgetConstConditions) {
		if (m_interface)
			m_widgetConstConditions->setData(*m_interface, VALLORN::InterfaceModelKey(Interface::IT_EngineeringIndoor, a,
																					  Interface::NUM_CTO, Interface::NUM_CTG));
	}
	else if (!m_filling)
		m_applyDefaults[a]();
}


// The types are set before the sub-page writes its part. Pages of other presets are not asked, so
// their contents don't reach the interface.
void VlrInterfaceEditWidgetIndoor::storeInput(Interface & iface) {
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_otherSideType = Interface::OS_SideIndoor;
	const int t = m_comboBoxIndoorPresets->currentData().toInt();
	iface.m_climateTypeIndoor = Interface::climateTypeIndoor_t(t);
	if (VlrInterfaceEditWidgetBase * page = subPage(t))
		page->storeInput(iface);
}


// Checks the visible sub-page alone, so bad input left on a hidden one doesn't block the user.
// With no current page there is nothing to check and the result is true.
bool VlrInterfaceEditWidgetIndoor::checkInput() {
	VlrInterfaceEditWidgetBase * page = qobject_cast<VlrInterfaceEditWidgetBase *>(m_stackedWidget->currentWidget());
	return page ? page->checkInput() : true;
}

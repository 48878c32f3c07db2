/*
 * Runs the page for long-wave radiation, where the kind decides which climate rows are active: the
 * flux alone, or the sky's emission with the ground's as an option. The check box for the ground
 * row is tied to a flag in the condition, and both kindChanged and its own slot turn its state
 * into an active or inactive row. updateInput and storeInput carry references, coefficient and
 * flag between condition and widgets.
 */
#include "VlrBoundaryConditionWidgetLongWaveRadiation.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>

#include <Wendle_ValueInputComboBox.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
const int CC_ROWS[] = { ClimateCond::C_LWRadiationFlux, ClimateCond::C_LWRadiationSkyEmission,
						ClimateCond::C_LWRadiationGroundEmission };
} // namespace


VlrBoundaryConditionWidgetLongWaveRadiation::VlrBoundaryConditionWidgetLongWaveRadiation(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form =
		setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetLongWaveRadiation", 811, 509);
	setClimateSelector(form.selector);
	for (int type : CC_ROWS)
		m_widgetCCSelect->addClimateCondition(type);
	// Created as a sibling of the selector and added to the same layout, so it appears after the
	// climate rows it belongs to.
	m_checkBoxGroundEmission = new QCheckBox(tr("Specify own long-wave radiation emitted by the terrestrial surroundings"),
											 m_widgetCCSelect->parentWidget());
	m_checkBoxGroundEmission->setObjectName("checkBoxGroundEmission");
	m_widgetCCSelect->parentWidget()->layout()->addWidget(m_checkBoxGroundEmission);

	QLabel * label = nullptr;
	m_comboBoxSurfaceEmission = addPageValueComboBox(form.grid, 0, "labelSurfaceEmission", "comboBoxSurfaceEmission", &label);
	addPageSpacer(form.grid, 1);
	fillLongWaveEmissivityComboBox();
	m_comboBoxSurfaceEmission->setup(0, 1, tr("The value must be >= 0 and <= 1."), true, true);
	setParaLabel(label, BoundaryCond::P_SurfaceEmissionCoefficient, "-");

	connect(m_checkBoxGroundEmission, &QCheckBox::toggled,
			this, &VlrBoundaryConditionWidgetLongWaveRadiation::on_checkBoxGroundEmission_toggled);
}


// Drops existing items first, so a repeated call leaves no duplicates. A free function has no tr()
// of its own, so the texts are translated under the page's class name. The number in each text
// must agree with its item data, as the data is the value behind the entry.
void fillLongWaveEmissivityComboBox(QComboBox * combo) {
	const std::pair<const char *, double> presets[] = {
		{ QT_TR_NOOP("0.9 - most surfaces"), 0.9 },
		{ QT_TR_NOOP("0.94 - Cardboard"), 0.94 },
		{ QT_TR_NOOP("0.93 - Brick red"), 0.93 },
		{ QT_TR_NOOP("0.88 - Varnish white"), 0.88 },
		{ QT_TR_NOOP("0.95 - Varnish dull black"), 0.95 },
		{ QT_TR_NOOP("0.11 - Aluminum polished"), 0.11 },
		{ QT_TR_NOOP("0.8 - Aluminum heavily oxidized"), 0.8 },
		{ QT_TR_NOOP("0.04 - Copper polished"), 0.04 },
		{ QT_TR_NOOP("0.74 - Copper black oxidized"), 0.74 },
		{ QT_TR_NOOP("0.78 - Steel sheet thick rugged oxide layer"), 0.78 },
		{ QT_TR_NOOP("0.27 - Iron sheet lined with zinc"), 0.27 } };
	combo->clear();
	for (const auto & p : presets)
		combo->addItem(QCoreApplication::translate("VlrBoundaryConditionWidgetLongWaveRadiation", p.first), p.second);
}


// The leading :: is required: without it the name would find this member, which takes no argument,
// and the call would not compile.
void VlrBoundaryConditionWidgetLongWaveRadiation::fillLongWaveEmissivityComboBox() {
	::fillLongWaveEmissivityComboBox(m_comboBoxSurfaceEmission);
}


// Switches every row off first, so nothing remains active from the previous kind; a kind not
// handled here leaves them all off. The ground row also needs its check box to be set.
void VlrBoundaryConditionWidgetLongWaveRadiation::kindChanged(int kind) {
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionEnabled(type, false);
	if (kind == BoundaryCond::K_ImposedFlux)
		m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_LWRadiationFlux, true);
	else if (kind == BoundaryCond::K_LongWaveComponents) {
		m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_LWRadiationSkyEmission, true);
		m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_LWRadiationGroundEmission,
													 m_checkBoxGroundEmission->isChecked());
	}
}


void VlrBoundaryConditionWidgetLongWaveRadiation::on_checkBoxGroundEmission_toggled(bool checked) {
	m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_LWRadiationGroundEmission, checked);
}


void VlrBoundaryConditionWidgetLongWaveRadiation::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	// The fallback of 0.9 equals the first preset, the one for most surfaces.
	m_comboBoxSurfaceEmission->setFromParameter(shownIn(bc.m_para[BoundaryCond::P_SurfaceEmissionCoefficient], "-"), "-", 0.9);
	const bool ground = bc.isFlagOn(BoundaryCond::F_IncludeGround);
	// With signals blocked the toggled slot does not run, so the ground row is switched here by
	// hand.
	m_checkBoxGroundEmission->blockSignals(true);
	m_checkBoxGroundEmission->setChecked(ground);
	m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_LWRadiationGroundEmission, ground);
	m_checkBoxGroundEmission->blockSignals(false);
}


bool VlrBoundaryConditionWidgetLongWaveRadiation::checkInput() {
	for (int type : CC_ROWS)
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	return checkComboBox(m_comboBoxSurfaceEmission);
}


void VlrBoundaryConditionWidgetLongWaveRadiation::storeInput(BoundaryCond & bc) {
	for (int type : CC_ROWS)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromComboBox(m_comboBoxSurfaceEmission, BoundaryCond::P_SurfaceEmissionCoefficient, "-", bc);
	// Written for both states of the box, since updateInput restores the box from this flag alone.
	setFlag(bc, BoundaryCond::F_IncludeGround, m_checkBoxGroundEmission->isChecked());
}

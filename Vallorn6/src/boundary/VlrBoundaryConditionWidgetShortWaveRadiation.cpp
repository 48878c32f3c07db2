/*
 * Builds and runs the page on which short-wave radiation on a surface is entered: one climate row
 * and an absorption coefficient between 0 and 1. The constructor creates the widgets; after that a
 * boundary condition is loaded by updateInput(), tested by checkInput() and written back by
 * storeInput(). kindChanged() only switches the climate row and the note above it and leaves the
 * values alone. The preset list is filled by a free function, so that code without a page object
 * can use it too.
 */
#include "VlrBoundaryConditionWidgetShortWaveRadiation.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <VALLORN_ClimateCond.h>

#include <Wendle_ValueInputComboBox.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;


VlrBoundaryConditionWidgetShortWaveRadiation::VlrBoundaryConditionWidgetShortWaveRadiation(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form =
		setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetShortWaveRadiation", 811, 509);
	// Has to come before the first use of m_widgetCCSelect in the next line.
	setClimateSelector(form.selector);
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_SWRadiationImposed);
	QWidget * climate = m_widgetCCSelect->parentWidget();
	m_labelShwRadCCInfo = new QLabel(tr("Climate data (direct and diffuse radiation loads) are taken from current "
										"climatic location."), climate);
	m_labelShwRadCCInfo->setObjectName("labelShwRadCCInfo");
	m_labelShwRadCCInfo->setWordWrap(true);
	// insertWidget() belongs to QBoxLayout, not to QLayout, hence the cast. It is not checked at
	// run time, so the climate group must keep a box layout. Index 0 puts the note above the
	// selector.
	static_cast<QBoxLayout *>(climate->layout())->insertWidget(0, m_labelShwRadCCInfo);

	QLabel * albedo = new QLabel(tr("The albedo used for calculation of diffuse radiation onto the surface from diffuse "
									"radiation on horizontal planes is defined in the project location and climate data "
									"settings."), form.grid->parentWidget());
	albedo->setObjectName("labelAlbedo");
	albedo->setWordWrap(true);
	form.grid->addWidget(albedo, 0, 0, 1, 2);
	QLabel * label = nullptr;
	m_comboBoxAbsorptionCoeff = addPageValueComboBox(form.grid, 1, "labelAbsorptionCoeff", "comboBoxAbsorptionCoeff", &label);
	addPageSpacer(form.grid, 2);
	fillShortWaveAbsorptionComboBox();
	// Both limits are valid input, as the message says: 0 and 1 themselves are accepted.
	m_comboBoxAbsorptionCoeff->setup(0, 1, tr("The value must be >= 0 and <= 1."), true, true);
	setParaLabel(label, BoundaryCond::P_SurfaceAbsorptionCoefficient, "-");
}


void fillShortWaveAbsorptionComboBox(QComboBox * combo) {
	const std::pair<const char *, double> presets[] = {
		{ QT_TR_NOOP("Light colored paint - 0.4"), 0.4 },
		{ QT_TR_NOOP("Muted paint - 0.6"), 0.6 },
		{ QT_TR_NOOP("Dark paint - 0.8"), 0.8 },
		{ QT_TR_NOOP("Clinker brickwork - 0.8"), 0.8 },
		{ QT_TR_NOOP("Light colored exposed brickwork - 0.4"), 0.4 },
		{ QT_TR_NOOP("Roof: brick color - 0.6"), 0.6 },
		{ QT_TR_NOOP("Roof: dark surface - 0.8"), 0.8 },
		{ QT_TR_NOOP("Roof: bare metal - 0.2"), 0.2 },
		{ QT_TR_NOOP("Roof: bitumen (sanded) - 0.6"), 0.6 } };
	// Drops earlier entries, so a second call leaves nine presets and not eighteen.
	combo->clear();
	for (const auto & p : presets)
		combo->addItem(QCoreApplication::translate("VlrBoundaryConditionWidgetShortWaveRadiation", p.first), p.second);
}


// The leading :: is needed: within the class the member name hides the free function.
void VlrBoundaryConditionWidgetShortWaveRadiation::fillShortWaveAbsorptionComboBox() {
	::fillShortWaveAbsorptionComboBox(m_comboBoxAbsorptionCoeff);
}


// Starts from row enabled and note visible, then takes back one of them: an imposed flux needs the
// row but not the note, the standard model the note but not the row. Any other kind keeps both.
void VlrBoundaryConditionWidgetShortWaveRadiation::kindChanged(int kind) {
	m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_SWRadiationImposed, true);
	m_labelShwRadCCInfo->setVisible(true);
	if (kind == BoundaryCond::K_ImposedFlux)
		m_labelShwRadCCInfo->setVisible(false);
	else if (kind == BoundaryCond::K_StandardRadiationModel)
		m_widgetCCSelect->setClimateConditionEnabled(ClimateCond::C_SWRadiationImposed, false);
}


void VlrBoundaryConditionWidgetShortWaveRadiation::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	m_widgetCCSelect->setClimateConditionName(ClimateCond::C_SWRadiationImposed,
											  bc.m_ccReferences[ClimateCond::C_SWRadiationImposed]);
	m_comboBoxAbsorptionCoeff->setFromParameter(shownIn(bc.m_para[BoundaryCond::P_SurfaceAbsorptionCoefficient], "-"), "-", 0.6);
}


bool VlrBoundaryConditionWidgetShortWaveRadiation::checkInput() {
	return m_widgetCCSelect->checkClimateConditionInput(ClimateCond::C_SWRadiationImposed)
		&& checkComboBox(m_comboBoxAbsorptionCoeff);
}


void VlrBoundaryConditionWidgetShortWaveRadiation::storeInput(BoundaryCond & bc) {
	m_widgetCCSelect->climateConditionName(ClimateCond::C_SWRadiationImposed,
										   bc.m_ccReferences[ClimateCond::C_SWRadiationImposed]);
	storeParameterFromComboBox(m_comboBoxAbsorptionCoeff, BoundaryCond::P_SurfaceAbsorptionCoefficient, "-", bc);
}

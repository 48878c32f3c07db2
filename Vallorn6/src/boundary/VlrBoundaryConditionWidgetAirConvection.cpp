/*
 * Page for air convection: four climate references and one exchange coefficient. The constructor
 * builds the rows, updateInput() fills them from a condition, and storeInput() writes them back
 * once checkInput() has passed.
 */
#include "VlrBoundaryConditionWidgetAirConvection.h"

#include <limits>

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
// Gives the order of the rows and drives building, filling and storing alike. checkInput() names
// its rows itself, so a required new type must be added there too.
const int CC_ROWS[] = { ClimateCond::C_GasPressure, ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity,
						ClimateCond::C_VOCDensity };
} // namespace


VlrBoundaryConditionWidgetAirConvection::VlrBoundaryConditionWidgetAirConvection(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form = setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetAirConvection", 811, 509);
	setClimateSelector(form.selector);
	for (int type : CC_ROWS)
		m_widgetCCSelect->addClimateCondition(type);
	QLabel * labelExchange = nullptr;
	m_lineEditExchange = addPageLineEdit(form.grid, 0, "labelExchange", "lineEditExchange", &labelExchange);
	form.grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
	m_lineEditExchange->setup(0, std::numeric_limits<double>::max(), tr("A positive numeric value is required."), false, false);
	m_lineEditLabelMap[m_lineEditExchange] = labelExchange;
	// The unit must be the same here, in updateInput() and in storeInput(); otherwise the number
	// shown would be stored as a different quantity.
	setParaLabel(labelExchange, BoundaryCond::P_ExchangeCoefficient, "s/m");
}


void VlrBoundaryConditionWidgetAirConvection::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	m_lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeCoefficient], KOR::Unit("s/m"));
}


// Stops at the first input that fails, so later ones are not examined until it is corrected.
bool VlrBoundaryConditionWidgetAirConvection::checkInput() {
	// relative humidity and VOC density may stay empty
	return m_widgetCCSelect->checkClimateConditionInput(ClimateCond::C_GasPressure)
		&& m_widgetCCSelect->checkClimateConditionInput(ClimateCond::C_Temperature)
		&& checkLineEdit(m_lineEditExchange);
}


void VlrBoundaryConditionWidgetAirConvection::storeInput(BoundaryCond & bc) {
	for (int type : CC_ROWS)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromLineEdit(m_lineEditExchange, BoundaryCond::P_ExchangeCoefficient, "s/m", bc);
}

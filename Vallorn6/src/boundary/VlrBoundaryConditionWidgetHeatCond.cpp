/*
 * Page for heat conduction with the kinds surface value, imposed flux and the two exchange kinds.
 * It holds the inputs of all these kinds at once, and kindChanged() enables those that the chosen
 * kind uses. updateInput() and storeInput() move the climate references, three exchange parameters
 * and the flow mode between widgets and condition. The pipe collector kind is left out throughout,
 * as it has a page of its own.
 */
#include "VlrBoundaryConditionWidgetHeatCond.h"

#include <limits>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
// Used for building, enabling, filling, checking and storing, so a type added here takes part in
// all five; only kindChanged() also needs to know which kind enables it.
const int CC_ROWS[] = { ClimateCond::C_Temperature, ClimateCond::C_HeatFlux, ClimateCond::C_WindVelocity };
} // namespace


VlrBoundaryConditionWidgetHeatCond::VlrBoundaryConditionWidgetHeatCond(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form = setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetHeatCond", 823, 623);
	setClimateSelector(form.selector);
	for (int type : CC_ROWS)
		m_widgetCCSelect->addClimateCondition(type);

	QLabel * labelExchange = nullptr;
	QLabel * labelSlope = nullptr;
	QLabel * labelExp = nullptr;
	m_lineEditExchange = addPageLineEdit(form.grid, 0, "labelExchange", "lineEditExchange", &labelExchange);
	m_lineEditExchangeSlope = addPageLineEdit(form.grid, 1, "labelExchangeSlope", "lineEditExchangeSlope", &labelSlope);
	m_lineEditExchangeExp = addPageLineEdit(form.grid, 2, "labelExchangeExp", "lineEditExchangeExp", &labelExp);
	m_labelFlowMode = new QLabel(tr("Flow mode"), form.grid->parentWidget());
	m_labelFlowMode->setObjectName("labelFlowMode");
	m_comboBoxHeatFlowMode = new QComboBox(form.grid->parentWidget());
	m_comboBoxHeatFlowMode->setObjectName("comboBoxHeatFlowMode");
	// The position in the list is the value stored in IP_HeatingCooling: 0, 1 or 2. Reordering the
	// items would change the meaning of stored conditions.
	m_comboBoxHeatFlowMode->addItem(tr("All flows"), 0);
	m_comboBoxHeatFlowMode->addItem(tr("Only heating"), 1);
	m_comboBoxHeatFlowMode->addItem(tr("Only cooling"), 2);
	form.grid->addWidget(m_labelFlowMode, 3, 0);
	form.grid->addWidget(m_comboBoxHeatFlowMode, 3, 1);
	form.grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
	setTabOrder(m_lineEditExchange, m_lineEditExchangeSlope);
	setTabOrder(m_lineEditExchangeSlope, m_lineEditExchangeExp);

	const double maxD = std::numeric_limits<double>::max();
	m_lineEditExchange->setup(0, maxD, tr("A positive numeric value is required."), false, false);
	m_lineEditExchangeSlope->setup(0, maxD, tr("A positive numeric value is required."), false, false);
	// The exponent may be negative. The lower limit is -max() because
	// numeric_limits<double>::min() is the smallest positive normal value, not the most negative
	// one.
	m_lineEditExchangeExp->setup(-maxD, maxD, tr("A numeric value is required."), false, false);
	m_lineEditLabelMap[m_lineEditExchange] = labelExchange;
	m_lineEditLabelMap[m_lineEditExchangeSlope] = labelSlope;
	m_lineEditLabelMap[m_lineEditExchangeExp] = labelExp;
	setParaLabel(labelExchange, BoundaryCond::P_ExchangeCoefficient, "W/m2K");
	setParaLabel(labelSlope, BoundaryCond::P_ExchangeSlope, "J/m3K");
	setParaLabel(labelExp, BoundaryCond::P_ExchangeExponent, "---");
}


void VlrBoundaryConditionWidgetHeatCond::kindChanged(int kind) {
	// The dialog sends this kind to the extra page registered for heat conduction, so it does not
	// arrive here.
	Q_ASSERT(kind != BoundaryCond::K_PipeCollectorModel);
	// Everything is switched off first and each case enables only what it needs, so nothing stays
	// enabled from the kind chosen before.
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionInputEnabled(type, false);
	for (auto it = m_lineEditLabelMap.begin(); it != m_lineEditLabelMap.end(); ++it)
		setLineEditEnabled(it.key(), false);
	bool flowMode = false;
	switch (kind) {
		case BoundaryCond::K_SurfaceValue:
			m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, true);
			flowMode = true;
			break;
		case BoundaryCond::K_ImposedFlux:
			m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_HeatFlux, true);
			break;
		case BoundaryCond::K_Exchange:
			m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, true);
			setLineEditEnabled(m_lineEditExchange, true);
			flowMode = true;
			break;
		// The only kind that needs the wind velocity and all three exchange parameters. The flow
		// mode is not offered for it.
		case BoundaryCond::K_ExchangeVelocity:
			m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, true);
			m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_WindVelocity, true);
			setLineEditEnabled(m_lineEditExchange, true);
			setLineEditEnabled(m_lineEditExchangeSlope, true);
			setLineEditEnabled(m_lineEditExchangeExp, true);
			break;
		// An unknown kind leaves all inputs disabled and the flow mode hidden.
		default:
			break;
	}
	// The flow mode is hidden altogether, whereas unused climate rows and line edits remain
	// visible but disabled.
	m_labelFlowMode->setVisible(flowMode);
	m_comboBoxHeatFlowMode->setVisible(flowMode);
}


void VlrBoundaryConditionWidgetHeatCond::updateInput(const BoundaryCond & bc) {
	// The dialog fills all its pages from every condition, so a pipe collector condition reaches
	// this page too. It is ignored, and the page keeps its former contents.
	if (bc.m_kind == BoundaryCond::K_PipeCollectorModel)
		return;
	m_bcName = bc.m_name;
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	m_lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeCoefficient], KOR::Unit("W/m2K"));
	m_lineEditExchangeSlope->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeSlope], KOR::Unit("J/m3K"));
	m_lineEditExchangeExp->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeExponent], KOR::Unit("---"));
	const KOR::IntegerParameter & mode = bc.m_intPara[BoundaryCond::IP_HeatingCooling];
	// An empty name marks a parameter that is not set; it is shown as 0, all flows.
	const int idx = mode.m_name.empty() ? 0 : mode.m_value;
	// A value outside the list falls back to 0: with three items, 2 selects cooling only, while 5
	// or -1 selects all flows.
	m_comboBoxHeatFlowMode->setCurrentIndex(idx >= 0 && idx < m_comboBoxHeatFlowMode->count() ? idx : 0);
}


bool VlrBoundaryConditionWidgetHeatCond::checkInput() {
	// Climate rows come before the line edits, and the first failure ends the check. The flow mode
	// needs none, as its list is fixed.
	for (int type : CC_ROWS)
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	return checkLineEdit(m_lineEditExchange) && checkLineEdit(m_lineEditExchangeSlope) && checkLineEdit(m_lineEditExchangeExp);
}


void VlrBoundaryConditionWidgetHeatCond::storeInput(BoundaryCond & bc) {
	for (int type : CC_ROWS)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromLineEdit(m_lineEditExchange, BoundaryCond::P_ExchangeCoefficient, "W/m2K", bc);
	storeParameterFromLineEdit(m_lineEditExchangeSlope, BoundaryCond::P_ExchangeSlope, "J/m3K", bc);
	storeParameterFromLineEdit(m_lineEditExchangeExp, BoundaryCond::P_ExchangeExponent, "---", bc);
	const int idx = m_comboBoxHeatFlowMode->currentIndex();
	KOR::IntegerParameter & mode = bc.m_intPara[BoundaryCond::IP_HeatingCooling];
	// The default, 0, is not written to a condition without this parameter: index 0 leaves it
	// unset, index 2 stores 2. A parameter already present is overwritten even with 0, so that an
	// older 1 or 2 does not remain.
	if (idx > 0 || !mode.m_name.empty())
		mode.set(VALLORN::KeywordList::Keyword("BoundaryCond::intpara_t", BoundaryCond::IP_HeatingCooling), idx);
}

/*
 * Builds and runs the page for vapour exchange between a surface and the air. Two choices shape
 * it: humidity comes either as relative humidity or as vapour pressure, and a coating is given
 * either as sd-value or as a foil contact condition of the project. kindChanged() and the two
 * toggle slots enable the inputs that fit the kind and these choices. updateInput() rebuilds the
 * list of foils from the current project each time before it selects one, and storeInput() turns
 * the choices back into a name and a flag of the boundary condition.
 */
#include "VlrBoundaryConditionWidgetVapDiff.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_ContactCond.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"
#include "VlrProjectHandler.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
// Rows in the order they are added to the selector. updateInput(), checkInput() and storeInput()
// have lists of their own with the same four types, wind velocity before vapour pressure. A new
// row must go into all of them, or it would be shown but not loaded, tested or stored.
const int CC_ROWS[] = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_VaporPressure,
						ClimateCond::C_WindVelocity };
} // namespace


VlrBoundaryConditionWidgetVapDiff::VlrBoundaryConditionWidgetVapDiff(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form = setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetVapDiff", 811, 560);
	setClimateSelector(form.selector);
	for (int type : CC_ROWS)
		m_widgetCCSelect->addClimateCondition(type);
	m_checkBoxVapPress = new QCheckBox(tr("Specify vapour pressure directly"), m_widgetCCSelect->parentWidget());
	m_checkBoxVapPress->setObjectName("checkBoxVapPress");
	m_widgetCCSelect->parentWidget()->layout()->addWidget(m_checkBoxVapPress);

	// Both radio buttons get the same parent. Qt makes such buttons exclusive by default, so
	// checking one unchecks the other without a button group.
	QWidget * box = form.grid->parentWidget();
	m_radioButtonSdValue = new QRadioButton(tr("sd-value"), box);
	m_radioButtonSdValue->setObjectName("radioButtonSdValue");
	m_radioButtonContactCondition = new QRadioButton(tr("Contact condition"), box);
	m_radioButtonContactCondition->setObjectName("radioButtonContactCondition");
	m_radioButtonContactCondition->setToolTip(QStringLiteral("ContactCondition"));
	form.grid->addWidget(m_radioButtonSdValue, 0, 0);
	form.grid->addWidget(m_radioButtonContactCondition, 0, 1);
	QLabel * labelExchange = nullptr;
	QLabel * labelSlope = nullptr;
	QLabel * labelExp = nullptr;
	QLabel * labelSd = nullptr;
	m_lineEditExchange = addPageLineEdit(form.grid, 1, "labelExchange", "lineEditExchange", &labelExchange);
	m_lineEditExchangeSlope = addPageLineEdit(form.grid, 2, "labelExchangeSlope", "lineEditExchangeSlope", &labelSlope);
	m_lineEditExchangeExp = addPageLineEdit(form.grid, 3, "labelExchangeExp", "lineEditExchangeExp", &labelExp);
	m_lineEditSdValue = addPageLineEdit(form.grid, 4, "labelSdValue", "lineEditSdValue", &labelSd);
	m_labelContactCondition = new QLabel(tr("Contact condition"), box);
	m_labelContactCondition->setObjectName("labelContactCondition");
	m_comboBoxContactCondition = new QComboBox(box);
	m_comboBoxContactCondition->setObjectName("comboBoxContactCondition");
	form.grid->addWidget(m_labelContactCondition, 5, 0);
	form.grid->addWidget(m_comboBoxContactCondition, 5, 1);
	form.grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
	form.grid->setColumnStretch(2, 1);

	const double maxD = std::numeric_limits<double>::max();
	m_lineEditExchange->setup(0, maxD, tr("A positive numeric value is required."), false, false);
	m_lineEditExchangeSlope->setup(0, maxD, tr("A positive numeric value is required."), false, false);
	m_lineEditExchangeExp->setup(-maxD, maxD, tr("A numeric value is required."), false, false);
	// Unlike for the exchange coefficient, 0 is valid here; it is also the start value in
	// updateInput().
	m_lineEditSdValue->setup(0, maxD, tr("A positive numeric value is required."), true, false);
	// kindChanged() walks over the keys of this map to switch the fields off. A field without an
	// entry would stay enabled for kinds that do not use it.
	m_lineEditLabelMap[m_lineEditExchange] = labelExchange;
	m_lineEditLabelMap[m_lineEditExchangeExp] = labelExp;
	m_lineEditLabelMap[m_lineEditExchangeSlope] = labelSlope;
	m_lineEditLabelMap[m_lineEditSdValue] = labelSd;
	setParaLabel(labelExchange, BoundaryCond::P_ExchangeCoefficient, "s/m");
	setParaLabel(labelExp, BoundaryCond::P_ExchangeExponent, "---");
	setParaLabel(labelSlope, BoundaryCond::P_ExchangeSlope, "s2/m2");
	setParaLabel(labelSd, BoundaryCond::P_SDValue, "m");

	// The slot names follow Qt's pattern for automatic connection. A later call of
	// QMetaObject::connectSlotsByName() on the page would connect them a second time.
	connect(m_checkBoxVapPress, &QCheckBox::toggled, this, &VlrBoundaryConditionWidgetVapDiff::on_checkBoxVapPress_toggled);
	connect(m_radioButtonSdValue, &QRadioButton::toggled, this, &VlrBoundaryConditionWidgetVapDiff::on_radioButtonSdValue_toggled);
	// Comes after the connect: the button changes from off to on, so the slot already runs here.
	// The direct call in the next line sets the same states once more and makes the start state
	// independent of the signal.
	m_radioButtonSdValue->setChecked(true);
	on_radioButtonSdValue_toggled(true);
}


// Switches everything off first and then on again what the kind needs, so nothing is left over
// from the previous kind. Exchange gets temperature, one humidity row, the coefficient and, if
// chosen, the sd-value; ExchangeVelocity gets wind velocity, slope and exponent on top. Other
// kinds return early with all of these off.
void VlrBoundaryConditionWidgetVapDiff::kindChanged(int kind) {
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionInputEnabled(type, false);
	for (auto it = m_lineEditLabelMap.begin(); it != m_lineEditLabelMap.end(); ++it)
		setLineEditEnabled(it.key(), false);
	if (kind != BoundaryCond::K_Exchange && kind != BoundaryCond::K_ExchangeVelocity)
		return;
	// The check box decides which of the two humidity rows is enabled, by the same rule as in its
	// toggle slot and in updateInput(). Keep the three places alike.
	const bool vp = m_checkBoxVapPress->isChecked();
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, true);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_RelativeHumidity, !vp);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_VaporPressure, vp);
	setLineEditEnabled(m_lineEditExchange, true);
	// the sd-value is an alternative to the foil contact condition: only while chosen
	setLineEditEnabled(m_lineEditSdValue, m_radioButtonSdValue->isChecked());
	if (kind == BoundaryCond::K_ExchangeVelocity) {
		m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_WindVelocity, true);
		setLineEditEnabled(m_lineEditExchangeExp, true);
		setLineEditEnabled(m_lineEditExchangeSlope, true);
	}
}


void VlrBoundaryConditionWidgetVapDiff::on_checkBoxVapPress_toggled(bool checked) {
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_VaporPressure, checked);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_RelativeHumidity, !checked);
}


// One signal is enough for both buttons: choosing the contact condition unchecks the sd-value
// button, which calls this slot with false. The sd-value field and the contact condition list are
// thus never enabled together by it.
void VlrBoundaryConditionWidgetVapDiff::on_radioButtonSdValue_toggled(bool checked) {
	setLineEditEnabled(m_lineEditSdValue, checked);
	m_labelContactCondition->setEnabled(!checked);
	m_comboBoxContactCondition->setEnabled(!checked);
}


void VlrBoundaryConditionWidgetVapDiff::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_WindVelocity,
					  ClimateCond::C_VaporPressure })
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	m_lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeCoefficient], KOR::Unit("s/m"));
	m_lineEditExchangeSlope->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeSlope], KOR::Unit("s2/m2"));
	m_lineEditExchangeExp->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeExponent], KOR::Unit("---"));
	m_lineEditSdValue->setFromParameterOrClear(bc.m_para[BoundaryCond::P_SDValue], KOR::Unit("m"));

	// clear() and addItem() change the current index; blocking keeps the combo box from signalling
	// these states in between while the list is rebuilt.
	m_comboBoxContactCondition->blockSignals(true);
	m_comboBoxContactCondition->clear();
	// This entry is at index 0 on every load, even if the project has no foils. storeInput()
	// recognizes it by its data -1, not by its translated text.
	m_comboBoxContactCondition->addItem(tr("None"), -1);
	const std::vector<VALLORN::ContactCond> & kcList = VlrProjectHandler::instance().project().conditions.contactConditions;
	// Only the two foil types are offered. The item data is the index in the project's list, not
	// in the combo box: with foils at 2 and 5, entry 1 carries 2 and entry 2 carries 5. Each is
	// therefore >= 0 and cannot be mistaken for the -1 above.
	for (unsigned int i = 0; i < kcList.size(); ++i)
		if (kcList[i].m_type == VALLORN::ContactCond::C_Foil || kcList[i].m_type == VALLORN::ContactCond::C_FoilAdaptive)
			m_comboBoxContactCondition->addItem(QString::fromStdString(kcList[i].m_name), int(i));
	m_comboBoxContactCondition->blockSignals(false);

	// Stays -1 without a name; findText() also returns -1 if there is no exact match, for example
	// when the named condition is not a foil.
	int found = -1;
	if (!bc.m_contactConditionName.empty())
		found = m_comboBoxContactCondition->findText(QString::fromStdString(bc.m_contactConditionName),
													 Qt::MatchExactly | Qt::MatchCaseSensitive);
	// Leaves out both -1 (no match) and 0 (the "None" entry). In these cases the page falls back
	// to the sd-value, and the next storeInput() clears the name in the boundary condition.
	if (found > 0) {
		// Unchecks the sd-value button, if it was on, whose slot then disables the sd-value field
		// and enables the list. No explicit switching is needed here.
		m_radioButtonContactCondition->setChecked(true);
		m_comboBoxContactCondition->setCurrentIndex(found);
	}
	else {
		m_radioButtonSdValue->setChecked(true);
		m_comboBoxContactCondition->setCurrentIndex(0);
	}
	// Start values for fields that are still empty after loading. Values from the boundary
	// condition are kept, because only an empty text is replaced; so this has to stay behind the
	// setFromParameterOrClear() calls.
	const std::pair<Wendle::ValidatingLineEdit *, double> defaults[] = {
		{ m_lineEditExchange, 1e-8 }, { m_lineEditExchangeSlope, 0 }, { m_lineEditExchangeExp, 0 }, { m_lineEditSdValue, 0 } };
	for (const auto & d : defaults)
		if (d.first->text().isEmpty())
			d.first->setValue(d.second);

	const bool vp = bc.isFlagOn(BoundaryCond::F_UseVaporPressure);
	// With signals blocked the toggle slot does not run, so the two rows are switched by hand
	// below. This also sets them when the check box already had the right state and would not have
	// signalled at all.
	m_checkBoxVapPress->blockSignals(true);
	m_checkBoxVapPress->setChecked(vp);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_VaporPressure, vp);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_RelativeHumidity, !vp);
	m_checkBoxVapPress->blockSignals(false);
}


// Stops at the first input that fails: climate rows first, then the fields, so later ones are not
// tested in that call.
bool VlrBoundaryConditionWidgetVapDiff::checkInput() {
	for (int type : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_WindVelocity,
					  ClimateCond::C_VaporPressure })
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	return checkLineEdit(m_lineEditExchange) && checkLineEdit(m_lineEditExchangeSlope)
		&& checkLineEdit(m_lineEditExchangeExp) && checkLineEdit(m_lineEditSdValue);
}


void VlrBoundaryConditionWidgetVapDiff::storeInput(BoundaryCond & bc) {
	for (int type : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_WindVelocity,
					  ClimateCond::C_VaporPressure })
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromLineEdit(m_lineEditExchange, BoundaryCond::P_ExchangeCoefficient, "s/m", bc);
	storeParameterFromLineEdit(m_lineEditExchangeSlope, BoundaryCond::P_ExchangeSlope, "s2/m2", bc);
	storeParameterFromLineEdit(m_lineEditExchangeExp, BoundaryCond::P_ExchangeExponent, "---", bc);
	storeParameterFromLineEdit(m_lineEditSdValue, BoundaryCond::P_SDValue, "m", bc);
	// Either way of saying "no contact condition" clears the name: the sd-value button or the
	// "None" entry. In an empty list toInt() gives 0 instead of -1, but the current text is empty
	// too, so the stored name is empty as well.
	if (m_radioButtonSdValue->isChecked() || m_comboBoxContactCondition->currentData().toInt() == -1)
		bc.m_contactConditionName.clear();
	else
		bc.m_contactConditionName = m_comboBoxContactCondition->currentText().toStdString();
	// Counterpart of isFlagOn() in updateInput(); the flag is written for both states of the check
	// box, so unchecking it also reaches the boundary condition.
	setFlag(bc, BoundaryCond::F_UseVaporPressure, m_checkBoxVapPress->isChecked());
}

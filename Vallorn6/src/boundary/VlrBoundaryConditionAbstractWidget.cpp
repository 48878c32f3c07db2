/*
 * Gives the pages for boundary conditions their common way of filling, checking and storing
 * inputs. Whether an input is enabled steers both ends: the checks let a disabled input pass and
 * the store functions skip it, so its parameter stays as it is in the condition. Whether a
 * parameter has a name decides on filling if its value or a start value is shown. Derived pages
 * enter their line edits with labels in the shared map and hand over their climate selector before
 * these are used.
 */
#include "VlrBoundaryConditionAbstractWidget.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <KOR_Unit.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_DisplayUnit.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrCCSelectorWidget.h"
#include "VlrProjectHandler.h"

namespace {
const char * const CAT_PARA = "BoundaryCond::para_t";
const char * const CAT_INTPARA = "BoundaryCond::intpara_t";

QString description(const char * category, int index) {
	return QCoreApplication::translate("KeywordList", VALLORN::KeywordList::Description(category, index));
}
} // namespace


void VlrBoundaryConditionAbstractWidget::kindChanged(int /*kind*/) {
}


void VlrBoundaryConditionAbstractWidget::setClimateSelector(VlrCCSelectorWidget * selector) {
	m_widgetCCSelect = selector;
	connect(selector, &VlrCCSelectorWidget::climateConditionEdited, this, &VlrBoundaryConditionAbstractWidget::onClimateConditionEdited);
}


// Looks the condition up by the name from the last fill. If the project has it, only the edited
// row is set. Otherwise each row's name is read and set again: with types 1 and 2 and an edit of
// 2, row 1 gets its old name back and row 2 the new one.
void VlrBoundaryConditionAbstractWidget::onClimateConditionEdited(int ccType, QString newName) {
	const std::string name = newName.trimmed().toStdString();
	bool inProject = false;
	for (const VALLORN::BoundaryCond & bc : VlrProjectHandler::instance().project().conditions.boundaryConditions)
		if (bc.m_name == m_bcName) {
			inProject = true;
			break;
		}
	if (inProject) {
		m_widgetCCSelect->setClimateConditionName(ccType, name);
		return;
	}
	for (int type : m_widgetCCSelect->climateConditionTypes()) {
		std::string ref;
		m_widgetCCSelect->climateConditionName(type, ref);
		m_widgetCCSelect->setClimateConditionName(type, type == ccType ? name : ref);
	}
}


// The line edit must have been entered in m_lineEditLabelMap before; the assertion tests this in
// debug builds only.
void VlrBoundaryConditionAbstractWidget::setLineEditEnabled(Wendle::ValidatingLineEdit * lineEdit, bool on) {
	Q_ASSERT(m_lineEditLabelMap.contains(lineEdit));
	lineEdit->setEnabled(on);
	m_lineEditLabelMap[lineEdit]->setEnabled(on);
}


void VlrBoundaryConditionAbstractWidget::setParaLabel(QLabel * label, int para, const QString & unit) {
	// the unit as the user reads it (W/(m²·K)); the files keep the unit's name
	label->setText(QString("%1 [%2]:").arg(description(CAT_PARA, para), Wendle::displayUnit(unit)));
	// The keyword is shown untranslated, unlike the description in the label.
	label->setToolTip(QString::fromLatin1(VALLORN::KeywordList::Keyword(CAT_PARA, para)));
}


void VlrBoundaryConditionAbstractWidget::setIntParaLabel(QLabel * label, int intPara) {
	label->setText(QString("%1:").arg(description(CAT_INTPARA, intPara)));
	label->setToolTip(QString::fromLatin1(VALLORN::KeywordList::Keyword(CAT_INTPARA, intPara)));
}


// set() gives the parameter its keyword as name, which later marks it as set for
// setFromParameterOrStartValue(). The display unit is then assigned explicitly, so the value is
// shown in the unit it was entered in.
void VlrBoundaryConditionAbstractWidget::storeParameter(double value, int para, const std::string & unit,
														 VALLORN::BoundaryCond & bc) {
	const KOR::Unit u(unit);
	bc.m_para[para].set(VALLORN::KeywordList::Keyword(CAT_PARA, para), value, u);
	bc.m_para[para].m_ioUnit = u;
}


// A skipped parameter keeps its empty name in a fresh condition, so the next fill shows the start
// value.
void VlrBoundaryConditionAbstractWidget::storeParameterFromLineEdit(const Wendle::ValidatingLineEdit * lineEdit, int para,
																	const std::string & unit, VALLORN::BoundaryCond & bc) {
	if (lineEdit->isEnabled())
		storeParameter(lineEdit->value(), para, unit, bc);
}


void VlrBoundaryConditionAbstractWidget::storeParameterFromSpinBox(const QDoubleSpinBox * spinBox, int para,
																   const std::string & unit, VALLORN::BoundaryCond & bc) {
	if (spinBox->isEnabled())
		storeParameter(spinBox->value(), para, unit, bc);
}


void VlrBoundaryConditionAbstractWidget::storeParameterFromComboBox(const Wendle::ValueInputComboBox * comboBox, int para,
																	const std::string & unit, VALLORN::BoundaryCond & bc) {
	if (comboBox->isEnabled())
		storeParameter(comboBox->value(), para, unit, bc);
}


// The name decides, not the value: a stored 0 is shown as 0 even if the start value is 10.
void VlrBoundaryConditionAbstractWidget::setFromParameterOrStartValue(Wendle::ValidatingLineEdit * lineEdit,
																	   const VALLORN::BoundaryCond & bc, int para,
																	   const char * unit, double startValue) {
	if (bc.m_para[para].m_name.empty())
		lineEdit->setValue(startValue);
	else
		lineEdit->setFromParameterOrClear(shownIn(bc.m_para[para], unit), KOR::Unit(unit));
}


// Works on a copy, so the condition keeps its own unit. Only the display unit is exchanged and the
// value is untouched: 0.5 stays 0.5. Comparing base units catches "%" along with "---"; other
// units pass through unchanged.
KOR::Parameter VlrBoundaryConditionAbstractWidget::shownIn(const KOR::Parameter & p, const char * unit) {
	KOR::Parameter shown = p;
	if (!p.m_name.empty() && std::string(unit) == "-"
		&& p.m_ioUnit.baseUnitIndex() == KOR::Unit("---").baseUnitIndex())
		shown.m_ioUnit = KOR::Unit("-");
	return shown;
}


void VlrBoundaryConditionAbstractWidget::setFlag(VALLORN::BoundaryCond & bc, int flag, bool on) {
	bc.m_flag[flag].set(on ? VALLORN::KeywordList::Keyword("BoundaryCond::flag_t", flag) : "", on);
}


void VlrBoundaryConditionAbstractWidget::reportInvalidInput() {
	QMessageBox::critical(this, tr("Invalid input"), tr("The parameter is malformed or out of the allowed value range."),
						  QMessageBox::Ok);
}


bool VlrBoundaryConditionAbstractWidget::checkLineEdit(Wendle::ValidatingLineEdit * lineEdit) {
	if (!lineEdit->isEnabled() || lineEdit->isValid())
		return true;
	// The message box comes first because it holds the focus while open; afterwards the wrong text
	// is selected, ready to be overtyped.
	reportInvalidInput();
	lineEdit->selectAll();
	lineEdit->setFocus();
	return false;
}


bool VlrBoundaryConditionAbstractWidget::checkComboBox(Wendle::ValueInputComboBox * comboBox) {
	if (!comboBox->isEnabled() || comboBox->isValid())
		return true;
	reportInvalidInput();
	// A combo box that is not editable has no line edit, hence the test for null.
	if (comboBox->lineEdit() != nullptr)
		comboBox->lineEdit()->selectAll();
	comboBox->setFocus();
	return false;
}

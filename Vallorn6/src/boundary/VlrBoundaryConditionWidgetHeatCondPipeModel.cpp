/*
 * Builds and runs the page that describes a pipe in a construction, along with a spin box limited
 * to three model fractions. The pipe type is the hub: its slot switches climate rows and fluid
 * inputs, then reapplies the check box for the other interface. updateInput derives the type from
 * the condition and fills the widgets, checkInput tests them and storeInput writes them back. The
 * constructor connects the slots before filling the combo boxes, so the slots also set up the
 * initial state.
 */
#include "VlrBoundaryConditionWidgetHeatCondPipeModel.h"

#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrCCSelectorWidget.h"
#include "VlrProjectHandler.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
// The order is tied to the rows array in on_comboBoxPipeModelType_currentIndexChanged, which is
// matched to this table by index. Moving an entry in one place alone would switch the wrong
// climate row.
const int CC_ROWS[] = { ClimateCond::C_Temperature, ClimateCond::C_MassFlowRate, ClimateCond::C_HeatTransferCoefficient,
						ClimateCond::C_Power };
// Must stay ascending, as offeredValue takes the first value that is large enough. The last index,
// 2, is written out in stepBy and stepEnabled, so a further entry means changing those too.
const double FRACTIONS[] = { 25, 50, 100 };
const double TOLERANCE = 1e-10;
} // namespace


// The range has to be set before the value: a spin box clamps to its range, and the default
// maximum of 99.99 would not let 100 through.
VlrPipeModelFractionSpinBox::VlrPipeModelFractionSpinBox(QWidget * parent) : QDoubleSpinBox(parent) {
	setDecimals(0);
	setMinimum(25);
	setMaximum(100);
	setSingleStep(25);
	setSuffix("%");
	setValue(100);
}


// Rounds up, so 30 becomes 50 and 75 becomes 100. The tolerance keeps a product such as
// 50.00000000001 at 50 instead of lifting it to 100.
double VlrPipeModelFractionSpinBox::offeredValue(double percent) {
	for (double f : FRACTIONS)
		if (percent <= f + TOLERANCE)
			return f;
	return 100;
}


// Steps through the table, since adding 25 to 50 would give 75, which is not offered. The loop
// finds the first offered value not below the current one: at 50 the index is 1, and one step up
// gives 2 and so 100. Larger steps are clamped to the ends of the table.
void VlrPipeModelFractionSpinBox::stepBy(int steps) {
	int idx = 0;
	while (idx < 2 && FRACTIONS[idx] < value() - TOLERANCE)
		++idx;
	idx = std::max(0, std::min(2, idx + steps));
	setValue(FRACTIONS[idx]);
	selectAll();
}


QAbstractSpinBox::StepEnabled VlrPipeModelFractionSpinBox::stepEnabled() const {
	StepEnabled res = StepNone;
	if (value() > FRACTIONS[0] + TOLERANCE)
		res |= StepDownEnabled;
	if (value() < FRACTIONS[2] - TOLERANCE)
		res |= StepUpEnabled;
	return res;
}


// A number in range that is not offered counts as Intermediate, because Invalid would block the
// keystroke. Typing 30 is thus possible for the moment, and fixup turns it into 50 when editing
// ends.
QValidator::State VlrPipeModelFractionSpinBox::validate(QString & text, int & pos) const {
	const QValidator::State s = QDoubleSpinBox::validate(text, pos);
	if (s != QValidator::Acceptable)
		return s;
	const double v = valueFromText(text);
	for (double f : FRACTIONS)
		if (std::fabs(v - f) < TOLERANCE)
			return QValidator::Acceptable;
	return QValidator::Intermediate;
}


// Qt uses the corrected text only if validate accepts it, hence the way through offeredValue and
// the suffix put back at the end.
void VlrPipeModelFractionSpinBox::fixup(QString & input) const {
	input = textFromValue(offeredValue(valueFromText(input))) + suffix();
}


// The first addItem on a connected combo box makes that item current and fires its slot. The slots
// touch the climate selector, the glycol inputs, the heat capacity edit and the connected
// interface box, so these must exist before the boxes are filled. The slot names also fit Qt's
// connection by object name; calling connectSlotsByName in addition would run each slot twice.
VlrBoundaryConditionWidgetHeatCondPipeModel::VlrBoundaryConditionWidgetHeatCondPipeModel(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	setObjectName("VlrBoundaryConditionWidgetHeatCondPipeModel");
	resize(823, 681);
	setWindowTitle(tr("Form"));
	QGridLayout * top = new QGridLayout(this);
	top->setObjectName("gridLayout_2");
	top->setContentsMargins(0, 0, 0, 0);
	QLabel * typeLabel = new QLabel(tr("Pipe model type"), this);
	typeLabel->setObjectName("label");
	top->addWidget(typeLabel, 0, 0);
	m_comboBoxPipeModelType = new QComboBox(this);
	m_comboBoxPipeModelType->setObjectName("comboBoxPipeModelType");
	top->addWidget(m_comboBoxPipeModelType, 1, 0);
	m_checkBoxOtherInterface = new QCheckBox(tr("Use return temperature from other Interface for inlet temperature"), this);
	m_checkBoxOtherInterface->setObjectName("checkBoxPipeCollectorOtherInterfaceSelection");
	top->addWidget(m_checkBoxOtherInterface, 2, 0);

	QGroupBox * climate = new QGroupBox(tr("Climate data"), this);
	climate->setObjectName("groupBoxClimate");
	QVBoxLayout * climateLayout = new QVBoxLayout(climate);
	climateLayout->setObjectName("verticalLayout_2");
	setClimateSelector(new VlrCCSelectorWidget(climate));
	m_widgetCCSelect->setObjectName("widgetCCSelect");
	climateLayout->addWidget(m_widgetCCSelect);
	top->addWidget(climate, 3, 0);
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_Temperature, tr("Temperature"));
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_MassFlowRate, tr("Mass flow rate"));
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_HeatTransferCoefficient, tr("Heat transfer coefficient"));
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_Power, tr("Heat load/power"));

	QGroupBox * parameter = new QGroupBox(tr("Parameter"), this);
	parameter->setObjectName("groupBoxParameter");
	QGridLayout * grid = new QGridLayout(parameter);
	grid->setObjectName("gridLayout");
	top->addWidget(parameter, 4, 0);
	auto addLabel = [&](const char * name, int row, const QString & text = QString()) {
		QLabel * l = new QLabel(text, parameter);
		l->setObjectName(name);
		grid->addWidget(l, row, 0);
		return l;
	};
	// Creates one parameter row and enters its label in m_lineEditLabelMap, where
	// setGlycolInputsVisible looks up the label of the heat capacity edit to hide both together.
	auto addEdit = [&](const char * labelName, const char * editName, int row, int para, const char * unit) {
		QLabel * l = addLabel(labelName, row);
		Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(parameter);
		e->setObjectName(editName);
		grid->addWidget(e, row, 1);
		e->setup(0, std::numeric_limits<double>::max(), tr("A positive numeric value is required."), false, false);
		m_lineEditLabelMap[e] = l;
		setParaLabel(l, para, unit);
		return e;
	};
	m_labelConnectedInterface = addLabel("labelConnectedInterface", 0, tr("Connected interface"));
	m_comboBoxConnectedInterface = new QComboBox(parameter);
	m_comboBoxConnectedInterface->setObjectName("comboBoxConnectedInterface");
	grid->addWidget(m_comboBoxConnectedInterface, 0, 1);
	m_lineEditLength = addEdit("labelPipeCollectorLength", "lineEditPipeCollectorLength", 1,
							   BoundaryCond::P_PipeCollectorLength, "m");
	m_lineEditThickness = addEdit("labelPipeCollectorThickness", "lineEditPipeCollectorThickness", 2,
								  BoundaryCond::P_PipeCollectorThickness, "mm");
	m_lineEditDiameter = addEdit("labelPipeCollectorDiameter", "lineEditPipeCollectorDiameter", 3,
								 BoundaryCond::P_PipeCollectorDiameter, "mm");
	m_lineEditConductivity = addEdit("labelPipeCollectorThermalConductivity", "lineEditPipeCollectorThermalConductivity", 4,
									 BoundaryCond::P_PipeCollectorThermalConductivity, "W/mK");
	m_lineEditHeatCapacity = addEdit("labelPipeCollectorFluidHeatCapacity", "lineEditPipeCollectorFluidHeatCapacity", 5,
									 BoundaryCond::P_PipeCollectorFluidHeatCapacity, "J/kgK");
	QLabel * fractionLabel = addLabel("labelPipeCollectorModelFraction", 6);
	setParaLabel(fractionLabel, BoundaryCond::P_PipeCollectorModelFraction, "%");
	m_doubleSpinBoxModelFraction = new VlrPipeModelFractionSpinBox(parameter);
	m_doubleSpinBoxModelFraction->setObjectName("doubleSpinBoxModelFraction");
	grid->addWidget(m_doubleSpinBoxModelFraction, 6, 1);
	m_labelGlycolContent = addLabel("labelPipeCollectorGlycolContent", 7);
	setParaLabel(m_labelGlycolContent, BoundaryCond::P_PipeCollectorGlycolContent, "%");
	m_doubleSpinBoxGlycolContent = new QDoubleSpinBox(parameter);
	m_doubleSpinBoxGlycolContent->setObjectName("doubleSpinBoxGlycolContent");
	m_doubleSpinBoxGlycolContent->setDecimals(0);
	m_doubleSpinBoxGlycolContent->setRange(0, 60);
	m_doubleSpinBoxGlycolContent->setSingleStep(10);
	m_doubleSpinBoxGlycolContent->setSuffix("%");
	m_doubleSpinBoxGlycolContent->setValue(0);
	grid->addWidget(m_doubleSpinBoxGlycolContent, 7, 1);
	m_labelGlycolKind = addLabel("labelPipeCollectorGlycolKind", 8);
	setIntParaLabel(m_labelGlycolKind, BoundaryCond::IP_HP_GlycolKind);
	m_comboBoxGlycolKind = new QComboBox(parameter);
	m_comboBoxGlycolKind->setObjectName("comboBoxGlycolKind");
	grid->addWidget(m_comboBoxGlycolKind, 8, 1);
	grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0);

	m_groupBoxOutputs = new QGroupBox(tr("Model-specific outputs"), this);
	m_groupBoxOutputs->setObjectName("groupBoxOutputs");
	QVBoxLayout * outLayout = new QVBoxLayout(m_groupBoxOutputs);
	outLayout->setObjectName("verticalLayout_3");
	top->addWidget(m_groupBoxOutputs, 5, 0);
	// The first element is the index into m_outputs, the second the object name. updateInput and
	// storeInput run up to NUM_O, so each output below it needs an entry here.
	const std::pair<int, const char *> outputs[] = {
		{ BoundaryCond::O_PipeCollectorT0, "checkBoxPipeCollectorT0" },
		{ BoundaryCond::O_PipeCollectorTr, "checkBoxPipeCollectorTr" },
		{ BoundaryCond::O_PipeCollectorQdot, "checkBoxPipeCollectorQdot" },
		{ BoundaryCond::O_PipeCollectorHP, "checkBoxPipeCollectorHeatTransmission" } };
	for (const auto & o : outputs) {
		const QString description = QCoreApplication::translate("KeywordList",
			VALLORN::KeywordList::Description("BoundaryCond::output_t", o.first));
		QCheckBox * box = new QCheckBox(description, m_groupBoxOutputs);
		box->setObjectName(o.second);
		box->setToolTip(QString("%1 [%2]").arg(description,
			QString::fromLatin1(VALLORN::KeywordList::Keyword("BoundaryCond::output_t", o.first))));
		outLayout->addWidget(box);
		m_outputs[o.first] = box;
	}
	top->setRowStretch(4, 1);
	setTabOrder(m_lineEditLength, m_lineEditThickness);
	setTabOrder(m_lineEditThickness, m_lineEditDiameter);
	setTabOrder(m_lineEditDiameter, m_lineEditConductivity);
	setTabOrder(m_lineEditConductivity, m_lineEditHeatCapacity);
	setTabOrder(m_lineEditHeatCapacity, m_outputs[BoundaryCond::O_PipeCollectorTr]);
	setTabOrder(m_outputs[BoundaryCond::O_PipeCollectorTr], m_outputs[BoundaryCond::O_PipeCollectorQdot]);

	connect(m_comboBoxPipeModelType, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &VlrBoundaryConditionWidgetHeatCondPipeModel::on_comboBoxPipeModelType_currentIndexChanged);
	connect(m_checkBoxOtherInterface, &QCheckBox::stateChanged,
			this, &VlrBoundaryConditionWidgetHeatCondPipeModel::on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged);
	connect(m_comboBoxGlycolKind, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &VlrBoundaryConditionWidgetHeatCondPipeModel::on_comboBoxGlycolKind_currentIndexChanged);

	// Item data and index must stay equal here: updateInput uses the stored kind as an index,
	// while storeInput writes the item data.
	m_comboBoxGlycolKind->addItem(tr("Pure water"), 0);
	m_comboBoxGlycolKind->addItem(tr("With Ethylen Glycol"), 1);
	m_comboBoxGlycolKind->addItem(tr("With Propylen Glycol"), 2);
	// Here the item data differs from the index (index 0 holds type 1, index 2 holds type 0), so
	// read the type with currentData and select it with findData. The first item runs the type
	// slot, which reads the glycol kind, so that box is filled beforehand.
	m_comboBoxPipeModelType->addItem(tr("Supply temperature - defined parameter"), 1);
	m_comboBoxPipeModelType->addItem(tr("Supply temperature - adaptive model"), 2);
	m_comboBoxPipeModelType->addItem(tr("Heat loss defined"), 0);
	m_comboBoxPipeModelType->setCurrentIndex(0);
	m_comboBoxGlycolKind->setCurrentIndex(0);
	m_labelConnectedInterface->setEnabled(false);
	m_comboBoxConnectedInterface->setEnabled(false);
}


// Type 0 takes a heat load in place of a supply temperature. Type 2 drops the heat transfer
// coefficient and asks for glycol data instead of a heat capacity. An unknown type returns before
// the unfilled rows array is read.
void VlrBoundaryConditionWidgetHeatCondPipeModel::on_comboBoxPipeModelType_currentIndexChanged(int /*index*/) {
	m_pipeModelType = m_comboBoxPipeModelType->currentData().toInt();
	bool rows[4];	// Temperature, MassFlowRate, HeatTransferCoefficient, Power
	bool glycol = false;
	switch (m_pipeModelType) {
		case 1: rows[0] = true; rows[1] = true; rows[2] = true; rows[3] = false; break;
		case 2: rows[0] = true; rows[1] = true; rows[2] = false; rows[3] = false; glycol = true; break;
		case 0: rows[0] = false; rows[1] = true; rows[2] = true; rows[3] = true; break;
		default: return;
	}
	for (int i = 0; i < 4; ++i)
		m_widgetCCSelect->setClimateConditionEnabled(CC_ROWS[i], rows[i]);
	setGlycolInputsVisible(glycol);
	// Called directly to bring the inputs in line with the new type. Heat loss passes Unchecked
	// whatever the box says, as it has no supply temperature to take from another pipe; the box
	// itself keeps its state.
	on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(
		m_pipeModelType != 0 && m_checkBoxOtherInterface->isChecked() ? Qt::Checked : Qt::Unchecked);
}


void VlrBoundaryConditionWidgetHeatCondPipeModel::setGlycolInputsVisible(bool visible) {
	m_doubleSpinBoxGlycolContent->setVisible(visible);
	m_labelGlycolContent->setVisible(visible);
	m_comboBoxGlycolKind->setVisible(visible);
	m_labelGlycolKind->setVisible(visible);
	m_lineEditHeatCapacity->setVisible(!visible);
	m_lineEditLabelMap[m_lineEditHeatCapacity]->setVisible(!visible);
	// Being visible does not make the box editable: pure water, index 0, has no glycol content to
	// enter.
	m_doubleSpinBoxGlycolContent->setEnabled(m_comboBoxGlycolKind->currentIndex() != 0);
}


// Swaps the source of the fluid data: checked opens the connected interface box and closes the
// page's own inputs, unchecked does the reverse. The heat loss type has its temperature row
// switched off, so that row is left alone.
void VlrBoundaryConditionWidgetHeatCondPipeModel::on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(int state) {
	m_pipeModelType = m_comboBoxPipeModelType->currentData().toInt();
	const bool checked = state == Qt::Checked;
	m_labelConnectedInterface->setEnabled(checked);
	m_comboBoxConnectedInterface->setEnabled(checked);
	if (m_pipeModelType != 0)
		m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, !checked);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_MassFlowRate, !checked);
	setLineEditEnabled(m_lineEditHeatCapacity, !checked);
}


void VlrBoundaryConditionWidgetHeatCondPipeModel::on_comboBoxGlycolKind_currentIndexChanged(int index) {
	m_doubleSpinBoxGlycolContent->setEnabled(index != 0);
}


// The condition holds no type number, so the type is inferred: a power reference means heat loss
// and wins over the flag, the flag alone means the adaptive model, and neither gives type 1.
void VlrBoundaryConditionWidgetHeatCondPipeModel::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	int type = 1;
	if (!bc.m_ccReferences[ClimateCond::C_Power].empty())
		type = 0;
	else if (bc.isFlagOn(BoundaryCond::F_FluidSettingsHeatPipe))
		type = 2;
	// Set directly as well, because setCurrentIndex fires the slot only if the index really
	// changes.
	m_pipeModelType = type;
	m_comboBoxPipeModelType->setCurrentIndex(m_comboBoxPipeModelType->findData(type));

	std::vector<int> rows = { ClimateCond::C_MassFlowRate };
	if (type == 0)
		rows.insert(rows.end(), { ClimateCond::C_Power, ClimateCond::C_HeatTransferCoefficient });
	else if (type == 1)
		rows.insert(rows.end(), { ClimateCond::C_Temperature, ClimateCond::C_HeatTransferCoefficient });
	else
		rows.push_back(ClimateCond::C_Temperature);
	for (int r : rows)
		m_widgetCCSelect->setClimateConditionName(r, bc.m_ccReferences[r]);

	// interfaces whose first pipe collector condition (other than this one) can feed this pipe
	const VALLORN::Project & project = VlrProjectHandler::instance().project();
	const std::vector<BoundaryCond> & bcList = project.conditions.boundaryConditions;
	// Refilling changes the current item on the way, so signals stay off until the final choice is
	// set.
	m_comboBoxConnectedInterface->blockSignals(true);
	m_comboBoxConnectedInterface->clear();
	int current = -1;
	const std::vector<VALLORN::Interface> & interfaces = project.conditions.interfaces;
	for (unsigned int i = 0; i < interfaces.size(); ++i) {
		bool pipe = false;
		// A reference without a matching condition changes nothing and the search goes on with the
		// next one. If two conditions share a name, the first in the list decides.
		for (const std::string & ref : interfaces[i].m_bcReferences) {
			if (ref == m_bcName)
				continue;
			for (const BoundaryCond & other : bcList)
				if (other.m_name == ref) {
					pipe = other.m_kind == BoundaryCond::K_PipeCollectorModel;
					break;
				}
			if (pipe)
				break;
		}
		if (!pipe)
			continue;
		const QString name = QString::fromStdString(interfaces[i].m_name);
		// The link is kept by name alone, so a second interface of the same name could not be told
		// apart and gets no entry.
		int idx = m_comboBoxConnectedInterface->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (idx < 0) {
			m_comboBoxConnectedInterface->addItem(name, int(i));
			idx = m_comboBoxConnectedInterface->count() - 1;
		}
		if (interfaces[i].m_name == bc.m_otherInterfaceReference)
			current = idx;
	}
	// Needed even for -1: the first addItem has selected entry 0, which would otherwise pass for a
	// choice made by the user.
	m_comboBoxConnectedInterface->setCurrentIndex(current);
	m_comboBoxConnectedInterface->blockSignals(false);

	if (type != 0)
		m_checkBoxOtherInterface->setChecked(!bc.m_otherInterfaceReference.empty());

	m_lineEditDiameter->setFromParameterOrClear(bc.m_para[BoundaryCond::P_PipeCollectorDiameter], KOR::Unit("mm"));
	m_lineEditLength->setFromParameterOrClear(bc.m_para[BoundaryCond::P_PipeCollectorLength], KOR::Unit("m"));
	m_lineEditThickness->setFromParameterOrClear(bc.m_para[BoundaryCond::P_PipeCollectorThickness], KOR::Unit("mm"));
	KOR::Parameter cp("PipeCollectorFluidHeatCapacity", 4180, KOR::Unit("J/kgK"));
	KOR::Parameter lambda("PipeCollectorThermalConductivity", 0.4, KOR::Unit("W/mK"));
	m_lineEditHeatCapacity->setFromParameterOrDefault(bc.m_para[BoundaryCond::P_PipeCollectorFluidHeatCapacity], cp);
	m_lineEditConductivity->setFromParameterOrDefault(bc.m_para[BoundaryCond::P_PipeCollectorThermalConductivity], lambda);

	// An empty name marks a parameter that was not set and gives 100. Otherwise the stored share
	// becomes percent and is raised to an offered value: 0.3 gives 30 and then 50.
	const KOR::Parameter & fraction = bc.m_para[BoundaryCond::P_PipeCollectorModelFraction];
	m_doubleSpinBoxModelFraction->setValue(fraction.m_name.empty() ? 100
										   : VlrPipeModelFractionSpinBox::offeredValue(fraction.m_value * 100));

	const KOR::IntegerParameter & glycolKind = bc.m_intPara[BoundaryCond::IP_HP_GlycolKind];
	// an unknown glycol kind from a file counts as pure water
	if (!glycolKind.m_name.empty()) {
		m_comboBoxGlycolKind->setCurrentIndex(glycolKind.m_value >= 0 && glycolKind.m_value < m_comboBoxGlycolKind->count()
											  ? glycolKind.m_value : 0);
		const KOR::Parameter & content = bc.m_para[BoundaryCond::P_PipeCollectorGlycolContent];
		// The enabled state is set by hand because the slot does not run if this kind was already
		// selected.
		if (m_comboBoxGlycolKind->currentIndex() != 0) {
			m_doubleSpinBoxGlycolContent->setValue(content.m_name.empty() ? 0 : content.m_value * 100);
			m_doubleSpinBoxGlycolContent->setEnabled(true);
		}
		else {
			m_doubleSpinBoxGlycolContent->setValue(0);
			m_doubleSpinBoxGlycolContent->setEnabled(false);
		}
	}
	else
		m_comboBoxGlycolKind->setCurrentIndex(0);

	for (int o = 0; o < BoundaryCond::NUM_O; ++o)
		m_outputs[o]->setChecked(bc.m_outputs[o].isEnabled());
}


// Stops at the first input that fails. Rows and edits are tested whatever the pipe type, so the
// selector and checkLineEdit decide how a switched-off input counts.
bool VlrBoundaryConditionWidgetHeatCondPipeModel::checkInput() {
	for (int type : { ClimateCond::C_Power, ClimateCond::C_MassFlowRate, ClimateCond::C_HeatTransferCoefficient,
					  ClimateCond::C_Temperature })
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	for (Wendle::ValidatingLineEdit * e : { m_lineEditDiameter, m_lineEditLength, m_lineEditThickness, m_lineEditHeatCapacity,
											m_lineEditConductivity })
		if (!checkLineEdit(e))
			return false;
	// no message: the connected-interface box beside the check box shows what is missing
	return !(m_checkBoxOtherInterface->isChecked() && m_comboBoxConnectedInterface->currentText().isEmpty());
}


// The selector writes the names straight into the condition's references. The power reference and
// the flag set below are what updateInput later tells the types by.
void VlrBoundaryConditionWidgetHeatCondPipeModel::storeInput(BoundaryCond & bc) {
	m_pipeModelType = m_comboBoxPipeModelType->currentData().toInt();
	for (int type : CC_ROWS)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromLineEdit(m_lineEditDiameter, BoundaryCond::P_PipeCollectorDiameter, "mm", bc);
	storeParameterFromLineEdit(m_lineEditLength, BoundaryCond::P_PipeCollectorLength, "m", bc);
	storeParameterFromLineEdit(m_lineEditThickness, BoundaryCond::P_PipeCollectorThickness, "mm", bc);
	storeParameterFromLineEdit(m_lineEditConductivity, BoundaryCond::P_PipeCollectorThermalConductivity, "W/mK", bc);
	storeParameterFromSpinBox(m_doubleSpinBoxModelFraction, BoundaryCond::P_PipeCollectorModelFraction, "%", bc);
	if (m_pipeModelType == 2) {
		storeParameterFromSpinBox(m_doubleSpinBoxGlycolContent, BoundaryCond::P_PipeCollectorGlycolContent, "%", bc);
		bc.m_intPara[BoundaryCond::IP_HP_GlycolKind].set(
			VALLORN::KeywordList::Keyword("BoundaryCond::intpara_t", BoundaryCond::IP_HP_GlycolKind),
			m_comboBoxGlycolKind->currentData().toInt());
		setFlag(bc, BoundaryCond::F_FluidSettingsHeatPipe, true);
	}
	else
		storeParameterFromLineEdit(m_lineEditHeatCapacity, BoundaryCond::P_PipeCollectorFluidHeatCapacity, "J/kgK", bc);
	if (m_checkBoxOtherInterface->isChecked())
		bc.m_otherInterfaceReference = m_comboBoxConnectedInterface->currentText().toStdString();
	// isVisibleTo ignores whether the page itself is on screen, so the outputs are stored for a
	// hidden page too, where isVisible would be false.
	if (m_groupBoxOutputs->isVisibleTo(this))
		for (int o = 0; o < BoundaryCond::NUM_O; ++o)
			bc.m_outputs[o].set(VALLORN::KeywordList::Keyword("BoundaryCond::output_t", o), m_outputs[o]->isChecked());
}

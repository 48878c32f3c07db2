/*
 * Builds the form for the exchange coefficients of an outdoor surface and moves them between its
 * controls and a VALLORN::Interface. The constructor creates the controls, fills in the presets
 * and connects the slots last. populateUi loads stored values or defaults and ends in
 * updateEnabledStates, which runs the toggle slots. Those slots enable or disable the controls of
 * their path, and storeInput writes the paths whose controls are enabled. storeInput does not
 * check ranges itself, so checkInput has to be called before it.
 */
#include "VlrInterfaceEditWidgetOutdoorExchange.h"

#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <KOR_Exception.h>

#include <VALLORN_Interface.h>

#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrBoundaryConditionWidgetLongWaveRadiation.h"
#include "VlrBoundaryConditionWidgetShortWaveRadiation.h"
#include "VlrInterfacePageUtils.h"

using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {

const double DEFAULT_HC = 12;
// Doubles as the radiative share that populateUi takes off a stored total while long-wave exchange
// is off: 17 gives h_c = 12.
const double DEFAULT_HR = 5;
/*! Lewis relation: vapour transfer coefficient in s/m per W/m2K of convective heat transfer. */
const double LEWIS_FACTOR = 6.1e-9;
const double DBL_LARGEST = std::numeric_limits<double>::max();

// Only marked for translation here; tr() translates at the time of use, when a translator can be
// installed. The context has to stay the class name, since tr() looks the text up under it.
const char * const MSG_POSITIVE = QT_TRANSLATE_NOOP("VlrInterfaceEditWidgetOutdoorExchange", "A positive numeric value is required.");
const char * const MSG_FRACTION = QT_TRANSLATE_NOOP("VlrInterfaceEditWidgetOutdoorExchange", "Value must be between 0 and 1.");

// The order is that of the boxes array in populateUi, which pairs flag and check box by index;
// change both together.
const int PATH_FLAGS[5] = { Interface::F_UseHeatCond, Interface::F_UseVapDiff, Interface::F_UseShortWaveRadiation,
							Interface::F_UseLongWaveRadiation, Interface::F_UseStandardRain };

// Writes the keyword as the name along with value and unit. populateUi takes a heat transfer
// coefficient with an empty name as not stored.
void setPara(Interface & iface, int p, double value, const char * unit) {
	iface.m_para[p].set(paraName(p), value, unit);
}

} // namespace


// m_ashrae160 is set before setupForm reads it to choose the rain group. m_functionId tells in the
// log which of the two presets the shared populateUi was running for.
VlrInterfaceEditWidgetOutdoorExchange::VlrInterfaceEditWidgetOutdoorExchange(QWidget * parent, bool ashrae160) :
	VlrInterfaceEditWidgetBase(parent),
	m_ashrae160(ashrae160),
	m_functionId(ashrae160 ? "[VlrInterfaceEditWidgetOutdoorASHRAE160::populateUi]"
						   : "[VlrInterfaceEditWidgetOutdoorUserData::populateUi]")
{
	setupForm();
	m_comboHc->addItem(tr("12 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3"), 12);
	m_comboHc->addItem(tr("20 - high exposure/wind situation (EN ISO 6946)"), 20);
	m_comboBeta->addItem(tr("7.5e-8 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3"), 7.5e-8);
	m_comboSd->addItem(tr("0 - no additional resistance"), 0);
	m_comboSd->addItem(tr("5 - regular paint"), 5);
	fillShortWaveAbsorptionComboBox(m_comboAbsorption);
	fillLongWaveEmissivityComboBox(m_comboEmissivity);
	if (m_ashrae160) {
		// Two entries share 1.4 and two share 1.0. Only the number is stored, so a saved 1.4 does
		// not tell which building height was picked.
		const std::pair<const char *, double> exposure[] = {
			{ QT_TR_NOOP("1.4 - severe exposure, building height < 10 m"), 1.4 },
			{ QT_TR_NOOP("1.4 - severe exposure, building height 10 m to 20 m"), 1.4 },
			{ QT_TR_NOOP("1.0 - medium exposure, building height < 10 m"), 1.0 },
			{ QT_TR_NOOP("1.2 - medium exposure, building height 10 m to 20 m"), 1.2 },
			{ QT_TR_NOOP("0.7 - sheltered exposure, building height < 10 m"), 0.7 },
			{ QT_TR_NOOP("1.0 - sheltered exposure, building height 10 m to 20 m"), 1.0 },
			{ QT_TR_NOOP("1.5 - building height > 20 m, all exposure types"), 1.5 } };
		for (const auto & p : exposure)
			m_comboRain1->addItem(tr(p.first), p.second);
		m_comboRain2->addItem(tr("0.35 - wall below steep-slope roof"), 0.35);
		m_comboRain2->addItem(tr("0.5 - wall below low-slope roof"), 0.5);
		m_comboRain2->addItem(tr("1.0 - wall subject to rain runoff"), 1.0);
	}
	else {
		m_comboRain1->addItem(tr("0.7 - vertical wall"), 0.7);
		m_comboRain1->addItem(tr("1.0 - horizontal surface/roof"), 1.0);
	}
	// Must follow setupForm, as it finds the children by their object names. Coming after the
	// addItem calls, it also keeps them from triggering updateHeatConductionControls on a
	// half-filled page.
	QMetaObject::connectSlotsByName(this);
}


// Adds a caption and an editable combo box to a grid row, returns the box and hands the caption
// back through label. Both are children of this page.
Wendle::ValueInputComboBox * VlrInterfaceEditWidgetOutdoorExchange::addCombo(QGridLayout * grid, int row, const char * labelName,
																			const QString & text, const char * comboName,
																			QLabel ** label) {
	*label = new QLabel(text, this);
	(*label)->setObjectName(labelName);
	// the long captions wrap, the presets beside them stay whole
	(*label)->setWordWrap(true);
	grid->addWidget(*label, row, 1);
	Wendle::ValueInputComboBox * c = new Wendle::ValueInputComboBox(this);
	c->setObjectName(comboName);
	c->setEditable(true);
	c->setInsertPolicy(QComboBox::NoInsert);
	c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	grid->addWidget(c, row, 2);
	return c;
}


// The row counter runs from top to bottom, so a new line needs only another row++ and no
// renumbering.
void VlrInterfaceEditWidgetOutdoorExchange::setupForm() {
	setObjectName(m_ashrae160 ? "VlrInterfaceEditWidgetOutdoorASHRAE160" : "VlrInterfaceEditWidgetOutdoorUserData");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	grid->setContentsMargins(0, 0, 0, 0);
	auto check = [this, grid](int row, const char * name, const QString & text) {
		QCheckBox * c = new QCheckBox(text, this);
		c->setObjectName(name);
		grid->addWidget(c, row, 0, 1, 3);
		return c;
	};
	auto edit = [this, grid](int row, const char * labelName, const QString & text, const char * name, QLabel ** label) {
		*label = new QLabel(text, this);
		(*label)->setObjectName(labelName);
		(*label)->setWordWrap(true);
		grid->addWidget(*label, row, 1);
		Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(this);
		e->setObjectName(name);
		e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
		grid->addWidget(e, row, 2);
		return e;
	};
	int row = 0;
	m_checkBoxHeat = check(row++, "checkBoxOutdoorHeatConduction", tr("Heat conduction"));
	m_comboHc = addCombo(grid, row++, "labelOutdoorHc", tr("h_c – convective heat transfer coefficient [W/(m²·K)]:"),
						 "comboBoxOutdoorHc", &m_labelHc);
	m_lineEditHr = edit(row++, "labelOutdoorHr", tr("h_r – radiative heat transfer coefficient [W/(m²·K)]:"),
						"lineEditOutdoorHr", &m_labelHr);
	m_lineEditAlpha = edit(row++, "labelOutdoorAlpha", tr("Effective heat transfer coefficient [W/(m²·K)]:"),
						   "lineEditOutdoorAlpha", &m_labelAlpha);
	// A result, not an input: updateHeatConductionControls writes it, and storeInput reads it back
	// as the total.
	m_lineEditAlpha->setReadOnly(true);
	m_checkBoxVapor = check(row++, "checkBoxOutdoorVaporDiffusion", tr("Vapour diffusion"));
	m_comboBeta = addCombo(grid, row++, "labelOutdoorVaporDiffusionExchangeCoefficient",
						   tr("Vapour diffusion mass transfer coefficient [s/m]:"),
						   "comboBoxOutdoorVaporDiffusionExchangeCoefficient", &m_labelBeta);
	// under the coefficient it computes: beside it, it took the width the presets need
	m_pushButtonLewis = new QPushButton(tr("Compute with Lewis relation"), this);
	m_pushButtonLewis->setObjectName("pushButtonApplyLewis");
	grid->addWidget(m_pushButtonLewis, row++, 2, Qt::AlignLeft);
	m_comboSd = addCombo(grid, row++, "labelOutdoorVaporDiffusionSdValue", tr("sd-value of painting / surface coating [m]:"),
						 "comboBoxOutdoorSdValue", &m_labelSd);
	m_checkBoxShortWave = check(row++, "checkBoxOutdoorShortWaveRadiation", tr("Short-wave solar radiation"));
	m_comboAbsorption = addCombo(grid, row++, "labelOutdoorSolarAbsorptionCoefficient", tr("Solar absorption coefficient:"),
								 "comboBoxOutdoorSolarAbsorptionCoefficient", &m_labelAbsorption);
	m_checkBoxLongWave = check(row++, "checkBoxOutdoorLongWaveRadiation", tr("Long-wave radiation exchange"));
	m_comboEmissivity = addCombo(grid, row++, "labelOutdoorLongWaveEmissivity", tr("Long-wave emissivity:"),
								 "comboBoxOutdoorLongWaveEmissivity", &m_labelEmissivity);
	// Only this branch creates m_comboRain2, its label and the note. They stay null for the other
	// preset, so access to them needs the m_ashrae160 test.
	if (m_ashrae160) {
		m_checkBoxRain = check(row++, "checkBoxOutdoorWindDrivenRain", tr("Wind driven rain (ASHRAE 160)"));
		m_comboRain1 = addCombo(grid, row++, "labelOutdoorRainExposureFactor", tr("Rain exposure factor F_E:"),
								"comboBoxOutdoorRainExposureFactor", &m_labelRain1);
		m_comboRain2 = addCombo(grid, row++, "labelOutdoorRainDepositionFactor", tr("Rain deposition factor F_D:"),
								"comboBoxOutdoorRainDepositionFactor", &m_labelRain2);
		m_labelRainModelNote = new QLabel(tr("ASHRAE 160 uses hourly wall rain deposition based on F_E, F_D, wind speed, "
											 "wind direction and horizontal rainfall."), this);
		m_labelRainModelNote->setObjectName("labelRainModelNote");
		m_labelRainModelNote->setWordWrap(true);
		grid->addWidget(m_labelRainModelNote, row++, 1, 1, 2);
	}
	else {
		m_checkBoxRain = check(row++, "checkBoxOutdoorWindDrivenRain", tr("Wind driven rain (DIN EN ISO 15927-3)"));
		m_comboRain1 = addCombo(grid, row++, "labelOutdoorShelteringCoefficient", tr("Reduction/splash coefficient:"),
								"comboBoxOutdoorShelteringCoefficient", &m_labelRain1);
	}
	grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
	// The width of column 0 indents the coefficients, which start in column 1, under their check
	// box.
	grid->setColumnMinimumWidth(0, 20);
	grid->setColumnStretch(2, 1);
}


void VlrInterfaceEditWidgetOutdoorExchange::populateUi(const Interface & iface) {
	bool anyNamed = false;
	// An interface without a single named flag gets all five paths switched on. Once one flag is
	// named, each box follows its own flag: with only F_UseHeatCond set, heat conduction is on and
	// the other four are off.
	for (int f : PATH_FLAGS)
		anyNamed = anyNamed || !iface.m_flag[f].m_name.empty();
	QCheckBox * boxes[5] = { m_checkBoxHeat, m_checkBoxVapor, m_checkBoxShortWave, m_checkBoxLongWave, m_checkBoxRain };
	for (int i = 0; i < 5; ++i) {
		const bool on = !anyNamed || iface.m_flag[PATH_FLAGS[i]].isEnabled();
		// Only the long-wave box changes silently; its slot runs later through
		// updateEnabledStates. Each box gets its earlier blocking state back afterwards.
		const bool blocked = boxes[i] == m_checkBoxLongWave ? boxes[i]->blockSignals(true) : boxes[i]->signalsBlocked();
		boxes[i]->setChecked(on);
		boxes[i]->blockSignals(blocked);
	}
	try {
		const KOR::Parameter & hc = iface.m_para[Interface::P_OutdoorConvectiveHeatTransferCoefficient];
		const KOR::Parameter & hr = iface.m_para[Interface::P_OutdoorRadiantHeatTransferCoefficient];
		if (!hc.m_name.empty() && !hr.m_name.empty()) {
			m_comboHc->setValue(hc.get_value("W/m2K"));
			m_lineEditHr->setValue(hr.get_value("W/m2K"));
		}
		else {
			if (!hc.m_name.empty())
				m_comboHc->setValue(hc.get_value("W/m2K"));
			if (!hr.m_name.empty())
				m_lineEditHr->setValue(hr.get_value("W/m2K"));
			double start = DEFAULT_HC;
			const KOR::Parameter & total = iface.m_para[Interface::P_OutdoorHeatTransferCoefficient];
			// With long-wave exchange off a stored total includes radiation, so the default h_r of
			// 5 is taken off: 17 gives 12, and 3 gives 0 instead of -2. With long-wave exchange
			// on, the total is h_c unchanged, which matches how updateHeatConductionControls forms
			// it.
			if (!total.m_name.empty()) {
				start = total.get_value("W/m2K");
				if (!m_checkBoxLongWave->isChecked())
					start = std::max(0.0, start - DEFAULT_HR);
			}
			m_comboHc->setValue(start);
			m_lineEditHr->setValue(DEFAULT_HR);
		}
		m_comboBeta->setFromParameter(iface.m_para[Interface::P_OutdoorVaporTransferCoefficient], "s/m", 7.5e-8);
		m_comboSd->setFromParameter(iface.m_para[Interface::P_OutdoorSdValue], "m", 0);
		m_comboAbsorption->setFromParameter(iface.m_para[Interface::P_OutdoorAdsorptionCoefficient], "-", 0.7);
		m_comboEmissivity->setFromParameter(iface.m_para[Interface::P_OutdoorEmissionCoefficient], "-", 0.9);
		if (m_ashrae160) {
			m_comboRain1->setFromParameter(iface.m_para[Interface::P_ASHRAE160RainExposureFactor], "-", 1.0);
			m_comboRain2->setFromParameter(iface.m_para[Interface::P_ASHRAE160RainDepositionFactor], "-", 0.5);
		}
		else
			m_comboRain1->setFromParameter(iface.m_para[Interface::P_OutdoorRainShelteringCoefficient], "-", 0.7);
	}
	catch (KOR::Exception & ex) {
		// An exception leaves the fields after the failing one as they were. It goes no further
		// than the log, so the enabled states below are still brought up to date.
		logInvalidData(ex, MSG_INVALID_UNIT, m_functionId);
	}
	updateEnabledStates();
}


// Calls the slots directly, because toggled() is emitted only when a box changes its state.
// Without this the controls could disagree with the boxes, and storeInput would write the wrong
// paths.
void VlrInterfaceEditWidgetOutdoorExchange::updateEnabledStates() {
	on_checkBoxOutdoorHeatConduction_toggled(m_checkBoxHeat->isChecked());
	on_checkBoxOutdoorVaporDiffusion_toggled(m_checkBoxVapor->isChecked());
	on_checkBoxOutdoorShortWaveRadiation_toggled(m_checkBoxShortWave->isChecked());
	on_checkBoxOutdoorLongWaveRadiation_toggled(m_checkBoxLongWave->isChecked());
	on_checkBoxOutdoorWindDrivenRain_toggled(m_checkBoxRain->isChecked());
}


// Decides by the enabled state of one control in each path, not by the check box. In Qt
// isEnabled() is also false while a parent widget is disabled, so the page itself has to be
// enabled.
void VlrInterfaceEditWidgetOutdoorExchange::storeInput(Interface & iface) {
	iface.m_type = Interface::IT_EngineeringOutdoor;
	iface.m_otherSideType = Interface::OS_SideOutdoor;
	if (m_ashrae160)
		iface.m_climateTypeOutdoor = Interface::CTO_OutdoorASHRAE160;
	// Old flags go first, so that a path switched off since the last call does not keep its flag.
	// The parameters are not cleared.
	for (int f : PATH_FLAGS)
		iface.m_flag[f].clear();
	auto flag = [&iface](int f) { iface.m_flag[f].set(flagName(f), true); };
	if (m_comboHc->isEnabled()) {
		flag(Interface::F_UseHeatCond);
		// The total is stored beside its parts: with h_c = 12 and h_r = 5 it is 17 while long-wave
		// exchange is off and 12 while it is on.
		setPara(iface, Interface::P_OutdoorHeatTransferCoefficient, m_lineEditAlpha->value(), "W/m2K");
		setPara(iface, Interface::P_OutdoorConvectiveHeatTransferCoefficient, m_comboHc->value(), "W/m2K");
		// checkInput skips h_r while its edit is disabled, so an invalid text can get this far;
		// the parameter is then left as it was.
		if (m_lineEditHr->isValid())
			setPara(iface, Interface::P_OutdoorRadiantHeatTransferCoefficient, m_lineEditHr->value(), "W/m2K");
	}
	if (m_comboBeta->isEnabled()) {
		flag(Interface::F_UseVapDiff);
		setPara(iface, Interface::P_OutdoorVaporTransferCoefficient, m_comboBeta->value(), "s/m");
		setPara(iface, Interface::P_OutdoorSdValue, m_comboSd->value(), "m");
	}
	if (m_comboAbsorption->isEnabled()) {
		flag(Interface::F_UseShortWaveRadiation);
		setPara(iface, Interface::P_OutdoorAdsorptionCoefficient, m_comboAbsorption->value(), "-");
	}
	if (m_comboEmissivity->isEnabled()) {
		flag(Interface::F_UseLongWaveRadiation);
		setPara(iface, Interface::P_OutdoorEmissionCoefficient, m_comboEmissivity->value(), "-");
	}
	if (m_comboRain1->isEnabled()) {
		flag(Interface::F_UseStandardRain);
		if (m_ashrae160) {
			setPara(iface, Interface::P_ASHRAE160RainExposureFactor, m_comboRain1->value(), "-");
			setPara(iface, Interface::P_ASHRAE160RainDepositionFactor, m_comboRain2->value(), "-");
		}
		else
			setPara(iface, Interface::P_OutdoorRainShelteringCoefficient, m_comboRain1->value(), "-");
	}
}


bool VlrInterfaceEditWidgetOutdoorExchange::checkInput() {
	if (!m_comboHc->check(0, DBL_LARGEST, true, true, tr(MSG_POSITIVE)))
		return false;
	// While the edit is disabled h_r does not enter a stored total, so its text need not be valid.
	if (m_lineEditHr->isEnabled() && !m_lineEditHr->isValid()) {
		QMessageBox::critical(this, tr("Invalid input"), tr("The parameter is malformed or out of the allowed value range."));
		m_lineEditHr->selectAll();
		m_lineEditHr->setFocus();
		return false;
	}
	if (!m_comboBeta->check(0, DBL_LARGEST, true, true, tr(MSG_POSITIVE)) ||
		!m_comboSd->check(0, DBL_LARGEST, true, true, tr(MSG_POSITIVE)) ||
		!m_comboAbsorption->check(0, 1, true, true, tr(MSG_FRACTION)) ||
		!m_comboEmissivity->check(0, 1, true, true, tr(MSG_FRACTION)))
		return false;
	// The ASHRAE 160 factors can exceed 1, as the preset 1.5 shows; the reduction coefficient
	// below is a fraction.
	if (m_ashrae160)
		return m_comboRain1->check(0, DBL_LARGEST, true, true, tr(MSG_POSITIVE)) &&
			   m_comboRain2->check(0, DBL_LARGEST, true, true, tr(MSG_POSITIVE));
	return m_comboRain1->check(0, 1, true, true, tr(MSG_FRACTION));
}


// Reads the two check boxes rather than taking arguments, so a slot can call it whatever has
// changed. The sum is refreshed even while heat conduction is off.
void VlrInterfaceEditWidgetOutdoorExchange::updateHeatConductionControls() {
	const bool heat = m_checkBoxHeat->isChecked();
	const bool longWave = m_checkBoxLongWave->isChecked();
	double alpha = m_comboHc->value();
	// Long-wave exchange as a path of its own already carries the radiative heat; adding h_r as
	// well would count it twice.
	if (!longWave)
		alpha += m_lineEditHr->value();
	m_lineEditAlpha->setValue(alpha);
	m_labelHc->setEnabled(heat);
	m_comboHc->setEnabled(heat);
	m_labelAlpha->setEnabled(heat);
	m_lineEditAlpha->setEnabled(heat);
	m_labelHr->setEnabled(heat && !longWave);
	m_lineEditHr->setEnabled(heat && !longWave);
}


void VlrInterfaceEditWidgetOutdoorExchange::on_checkBoxOutdoorHeatConduction_toggled(bool checked) {
	m_labelAlpha->setEnabled(checked);
	m_comboHc->setEnabled(checked);
	updateHeatConductionControls();
}


void VlrInterfaceEditWidgetOutdoorExchange::on_checkBoxOutdoorVaporDiffusion_toggled(bool checked) {
	for (QWidget * w : std::initializer_list<QWidget *>{ m_labelBeta, m_comboBeta, m_labelSd, m_comboSd, m_pushButtonLewis })
		w->setEnabled(checked);
}


void VlrInterfaceEditWidgetOutdoorExchange::on_checkBoxOutdoorShortWaveRadiation_toggled(bool checked) {
	m_labelAbsorption->setEnabled(checked);
	m_comboAbsorption->setEnabled(checked);
}


// The switch also decides whether h_r enters the effective coefficient, hence the update.
void VlrInterfaceEditWidgetOutdoorExchange::on_checkBoxOutdoorLongWaveRadiation_toggled(bool checked) {
	m_labelEmissivity->setEnabled(checked);
	m_comboEmissivity->setEnabled(checked);
	updateHeatConductionControls();
}


void VlrInterfaceEditWidgetOutdoorExchange::on_checkBoxOutdoorWindDrivenRain_toggled(bool checked) {
	m_labelRain1->setEnabled(checked);
	m_comboRain1->setEnabled(checked);
	if (m_ashrae160) {
		m_labelRain2->setEnabled(checked);
		m_comboRain2->setEnabled(checked);
		m_labelRainModelNote->setEnabled(checked);
	}
}


// Uses h_c without h_r, since the Lewis relation ties vapour transfer to convection. For h_c = 12
// the result is 7.32e-8 s/m, close to the preset 7.5e-8. It does not follow later changes of h_c;
// the button has to be pressed again.
void VlrInterfaceEditWidgetOutdoorExchange::on_pushButtonApplyLewis_clicked() {
	m_comboBeta->setValue(m_comboHc->value() * LEWIS_FACTOR);
}


void VlrInterfaceEditWidgetOutdoorExchange::on_comboBoxOutdoorHc_currentTextChanged(const QString &) {
	updateHeatConductionControls();
}


// Connected through the object name lineEditOutdoorHr; renaming only one of the two breaks the
// connection without a compile error.
void VlrInterfaceEditWidgetOutdoorExchange::on_lineEditOutdoorHr_editingFinishedSuccessfully() {
	updateHeatConductionControls();
}

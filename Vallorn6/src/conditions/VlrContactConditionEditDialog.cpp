/*
 * Lets the user edit one ContactCond in a modal dialog and hands the input back when OK passes the
 * checks. edit() selects the type, fills the list of kinds and shows the stacked page of that
 * type, which loads its fields from the condition passed in. Changes of type, kind, foil or check
 * box arrive at slots connected by object name and reload or re-enable parts of the page. OK runs
 * accept(), which checks the name, the adaptive foil and the edits in use; edit() then collects
 * the input through storeInput(). The foils come from the material lists in VlrSettings and are
 * recognised by their id or by the text built in foilText().
 */
#include "VlrContactConditionEditDialog.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <MM_Material.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <VALLORN_ContactCond.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_DisplayUnit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrProjectHandler.h"
#include "VlrSettings.h"
#include "VlrKeywordText.h"

using VALLORN::ContactCond;
using VALLORN::KeywordList;

namespace {

// Each category goes with the enumeration it names: a number looked up under the wrong category
// would give the keyword of some other enumeration.
const char * const TYPE_CATEGORY = "ContactCond::condition_t";
const char * const KIND_CATEGORY = "ContactCond::kind_t";
const char * const PARA_CATEGORY = "ContactCond::para_t";
const char * const FLAG_CATEGORY = "ContactCond::flag_t";

/*! The stored value in the unit; the default for a parameter never set. */
double stored(const ContactCond & c, ContactCond::para_t p, const char * unit, double defaultValue = 0) {
	// An empty name marks a parameter that was never set. The default is returned as it is,
	// without conversion, so it must already be in the given unit: stored(c,
	// P_HeatExchangeCoefficient, "W/m2K", 8) gives 8 for a new condition.
	if (c.m_para[p].m_name.empty())
		return defaultValue;
	return c.m_para[p].get_value(KOR::Unit(unit));
}

// Replaces the whole parameter. The keyword becomes its name, and a name that is not empty is what
// stored() and updateResistancePage() later take as the sign that the parameter is given.
void writePara(ContactCond & c, ContactCond::para_t p, double value, const char * unit) {
	c.m_para[p] = KOR::Parameter(KeywordList::Keyword(PARA_CATEGORY, p), value, KOR::Unit(unit));
}

// The flag gets its keyword together with its state, so a flag that is off is written explicitly
// too.
void writeFlag(ContactCond & c, ContactCond::flag_t f, bool state) {
	c.m_flag[f].set(KeywordList::Keyword(FLAG_CATEGORY, f), state);
}

// Gives for example "12 - Foil A" for id 12. storeInput() saves this text as the foil name and the
// page updates search the combo boxes for it, so another format would no longer match the names in
// existing definitions. The English name is used whatever the language of the program, which keeps
// the text the same for all users.
QString foilText(const MM::Material & m) {
	return QString("%1 - %2").arg(m.m_id).arg(QString::fromStdString(m.m_identification.m_name.string("en")));
}

// Any kind other than K_DirectionIndependent gets the directional list. The result refers to the
// list inside the settings, so it should be fetched anew when needed and not kept across a reload
// of the database.
const std::vector<MM::Material> & adaptiveFoils(int kind) {
	return kind == ContactCond::K_DirectionIndependent ? VlrSettings::instance().m_adaptiveFoils
													   : VlrSettings::instance().m_directionalAdaptiveFoils;
}

// The parent owns the label; the object name makes it possible to find it from outside.
QLabel * makeLabel(const QString & text, const char * name, QWidget * parent) {
	QLabel * l = new QLabel(text, parent);
	l->setObjectName(name);
	return l;
}

// Sets no range. Each new edit also needs a setupPositive() or setupNumeric() call in the
// constructor.
Wendle::ValidatingLineEdit * makeEdit(const char * name, QWidget * parent) {
	Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(parent);
	e->setObjectName(name);
	return e;
}

// The translation context is spelled out because a free function has no tr() of the dialog.
void setupPositive(Wendle::ValidatingLineEdit * e) {
	e->setup(0, std::numeric_limits<double>::max(), QCoreApplication::translate("VlrContactConditionEditDialog",
																				 "A positive numeric value is required."), false, false);
}

// lowest() is needed here: min() of a double is the smallest positive normalised number, which
// would shut out negative exponents and zero.
void setupNumeric(Wendle::ValidatingLineEdit * e) {
	e->setup(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
			 QCoreApplication::translate("VlrContactConditionEditDialog", "A numeric value is required."), false, false);
}

} // namespace


// The steps depend on each other: setupForm() creates the widgets, then lists, ranges and chart
// model are set, and the slots are connected at the end, when everything they use exists.
VlrContactConditionEditDialog::VlrContactConditionEditDialog(QWidget * parent) :
	QDialog(parent)
{
	setupForm();
	// The items are added in the order of the enumeration, starting at 0, so the row of the combo
	// box is the condition type itself. edit(), currentKind() and accept() rely on this; sorting
	// the list or leaving out a type would break them.
	m_comboBoxType->blockSignals(true);
	for (int i = 0; i < ContactCond::NUM_C; ++i)
		VlrKeywordText::addItem(m_comboBoxType, TYPE_CATEGORY, i);
	m_comboBoxType->blockSignals(false);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditHeatFlowResistance, m_lineEditVaporDiffusionSDValue,
											m_lineEditLiquidWaterResistance, m_lineEditAirFlowResistance, m_lineEditHeat,
											m_lineEditHeatSlope, m_lineEditVapor, m_lineEditVaporSlope,
											// a foil and a mass transfer need a positive value too
											m_lineEditFoilSDValue, m_lineEditVOC })
		setupPositive(e);
	// Exponents may be zero or negative, hence no lower limit at zero.
	setupNumeric(m_lineEditHeatExponent);
	setupNumeric(m_lineEditVaporExponent);
	// The same figures as the defaults in updateAirMaterialBoundaryPage(). They matter for the
	// slopes and exponents: for a condition of kind K_Exchange that method leaves these four edits
	// alone, so they show what is set here until a velocity dependent kind is loaded.
	m_lineEditHeat->setValue(8);
	m_lineEditHeatSlope->setValue(4);
	m_lineEditHeatExponent->setValue(1);
	m_lineEditVapor->setValue(1.5e-8);
	m_lineEditVaporSlope->setValue(2.4e-8);
	m_lineEditVaporExponent->setValue(1);
	// Indexed by condition type, so the order of the lists must follow the enumeration, and a new
	// type needs an entry of its own because updateKindComboBox() indexes without a check. An
	// empty list means that the type has no kinds. The first kind in a list is the one chosen when
	// the stored kind does not fit.
	m_kinds = { { ContactCond::K_Exchange, ContactCond::K_ExchangeVelocityDependent }, {},
				{ ContactCond::K_DirectionDependent, ContactCond::K_DirectionIndependent }, {}, { ContactCond::K_Exchange } };
	// Must exist before the slots are connected, as the slot of the adaptive foil list clears the
	// model at once.
	m_chartModel = new PLV::LineSeriesContentModel(this);
	m_widgetFoilChart->setModel(m_chartModel);
	m_widgetFoilChart->setMinimumSize(200, 150);
	// Connects by object name: "comboBox_FoilName" leads to
	// on_comboBox_FoilName_currentIndexChanged(). Renaming a widget in setupForm() without its
	// slot would silently cut the connection, apart from a warning at run time.
	QMetaObject::connectSlotsByName(this);
}


// Builds the fixed specification box, the stack with one page for each input form, and the
// buttons. The object names are more than labels: showPage() finds the pages by them and
// connectSlotsByName() finds the senders of the slots.
void VlrContactConditionEditDialog::setupForm() {
	setObjectName("VlrContactConditionEditDialog");
	setWindowTitle(tr("Contact condition"));
	resize(810, 593);
	QVBoxLayout * layout = new QVBoxLayout(this);

	QGroupBox * spec = new QGroupBox(tr("Specification"), this);
	spec->setObjectName("groupBoxSpecification");
	QGridLayout * s = new QGridLayout(spec);
	m_lineEditName = new QLineEdit(spec);
	m_lineEditName->setObjectName("lineEditName");
	m_comboBoxType = new QComboBox(spec);
	m_comboBoxType->setObjectName("comboBoxType");
	m_comboBoxKind = new QComboBox(spec);
	m_comboBoxKind->setObjectName("comboBoxKind");
	m_labelKind = makeLabel(tr("Kind:"), "labelKind", spec);
	s->addWidget(makeLabel(tr("Name:"), "labelName", spec), 0, 0);
	s->addWidget(m_lineEditName, 0, 1);
	s->addWidget(makeLabel(tr("Type:"), "labelType", spec), 1, 0);
	s->addWidget(m_comboBoxType, 1, 1);
	s->addWidget(m_labelKind, 2, 0);
	s->addWidget(m_comboBoxKind, 2, 1);
	s->setColumnStretch(1, 1);
	layout->addWidget(spec);

	m_stackedWidget = new QStackedWidget(this);
	m_stackedWidget->setObjectName("stackedWidget");
	m_stackedWidget->setContentsMargins(0, 0, 0, 0);
	// Gives each page a QVBoxLayout, on which the static_casts further down rely, and puts it on
	// the stack.
	auto page = [this](const char * name) {
		QWidget * p = new QWidget(m_stackedWidget);
		p->setObjectName(name);
		QVBoxLayout * l = new QVBoxLayout(p);
		l->setContentsMargins(0, 0, 0, 0);
		m_stackedWidget->addWidget(p);
		return p;
	};

	// additional resistances
	QWidget * pageResistances = page("pageResistances");
	QGroupBox * res = new QGroupBox(tr("Resistances"), pageResistances);
	res->setObjectName("groupBoxResistances");
	QGridLayout * r = new QGridLayout(res);
	// Creates one row and returns its three widgets through the pointer references, so that the
	// members are set here. Check box, edit and unit label have to stay together because they are
	// enabled as a group.
	auto resistanceRow = [&](int row, const char * box, const QString & text, const char * edit, const char * unitName,
							 const char * unit, QCheckBox *& b, Wendle::ValidatingLineEdit *& e, QLabel *& u) {
		b = new QCheckBox(text, res);
		b->setObjectName(box);
		e = makeEdit(edit, res);
		u = makeLabel(unit, unitName, res);
		r->addWidget(b, row, 0);
		r->addWidget(e, row, 1);
		r->addWidget(u, row, 2);
	};
	resistanceRow(0, "checkBoxHeatFlow", tr("Heat transfer resistance:"), "lineEditHeatFlowResistance", "labelUnitHeatFlow",
				  "m2K/W", m_checkBoxHeatFlow, m_lineEditHeatFlowResistance, m_labelUnitHeatFlow);
	resistanceRow(1, "checkBoxVaporDiffusion", tr("Vapour diffusion permeability (sd-value):"), "lineEditVaporDiffusionSDValue",
				  "labelUnitVaporDiffusion", "m", m_checkBoxVaporDiffusion, m_lineEditVaporDiffusionSDValue, m_labelUnitVaporDiffusion);
	resistanceRow(2, "checkBoxLiquidWater", tr("Liquid water conduction resistance:"), "lineEditLiquidWaterResistance",
				  "labelUnitLiquidWaters", "m/s", m_checkBoxLiquidWater, m_lineEditLiquidWaterResistance, m_labelUnitLiquidWaters);
	resistanceRow(3, "checkBoxAir", tr("Air permeability resistance:"), "lineEditAirFlowResistance", "labelUnitAir", "m/s",
				  m_checkBoxAir, m_lineEditAirFlowResistance, m_labelUnitAir);
	r->setColumnStretch(1, 1);
	pageResistances->layout()->addWidget(res);
	// QWidget::layout() returns a plain QLayout, which has no addStretch(); the cast holds since
	// page() installed a QVBoxLayout. The stretch keeps the group box at the top of the page.
	static_cast<QVBoxLayout *>(pageResistances->layout())->addStretch(1);

	// foil with a constant sd-value
	QWidget * pageFoil = page("pageFoil");
	QGroupBox * foil = new QGroupBox(tr("Foil properties"), pageFoil);
	foil->setObjectName("groupBox");
	QGridLayout * f = new QGridLayout(foil);
	m_comboBoxFoilName = new QComboBox(foil);
	m_comboBoxFoilName->setObjectName("comboBox_FoilName");
	m_lineEditFoilSDValue = makeEdit("lineEditFoilSDValue", foil);
	f->addWidget(makeLabel(tr("Foil name"), "label", foil), 0, 0);
	f->addWidget(m_comboBoxFoilName, 0, 1, 1, 2);
	f->addWidget(makeLabel(tr("Vapour diffusion permeability (sd-value)"), "label_2", foil), 1, 0);
	f->addWidget(m_lineEditFoilSDValue, 1, 1);
	f->addWidget(makeLabel("m", "label_3", foil), 1, 2);
	f->setColumnStretch(1, 1);
	pageFoil->layout()->addWidget(foil);
	static_cast<QVBoxLayout *>(pageFoil->layout())->addStretch(1);

	// adaptive foil from the database
	QWidget * pageAdaptive = page("pageFoilAdaptive");
	QGroupBox * adaptive = new QGroupBox(tr("Foil properties"), pageAdaptive);
	adaptive->setObjectName("groupBoxFoilAdaptiveproperties");
	QGridLayout * a = new QGridLayout(adaptive);
	m_comboBoxFoilNameAdaptive = new QComboBox(adaptive);
	m_comboBoxFoilNameAdaptive->setObjectName("comboBox_FoilNameAdaptive");
	m_comboBoxFoilNameAdaptive->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	m_radioButtonPositive = new QRadioButton(tr("Positive direction"), adaptive);
	m_radioButtonPositive->setObjectName("radioButton_positiveDirection");
	// The two radio buttons exclude each other because they share a parent; no button group is
	// needed.
	m_radioButtonPositive->setChecked(true);
	m_radioButtonNegative = new QRadioButton(tr("Negative direction"), adaptive);
	m_radioButtonNegative->setObjectName("radioButton_negativeDirection");
	m_widgetFoilChart = new PLV::Chart(adaptive);
	m_widgetFoilChart->setObjectName("widgetFoilChart");
	m_widgetFoilChart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
	a->addWidget(makeLabel(tr("Foil name"), "label_4", adaptive), 0, 0);
	a->addWidget(m_comboBoxFoilNameAdaptive, 0, 1, 1, 2);
	QHBoxLayout * directions = new QHBoxLayout;
	directions->addWidget(m_radioButtonPositive);
	directions->addWidget(m_radioButtonNegative);
	directions->addStretch(1);
	a->addLayout(directions, 1, 1, 1, 2);
	a->addWidget(m_widgetFoilChart, 2, 0, 1, 3);
	a->setColumnStretch(1, 1);
	pageAdaptive->layout()->addWidget(adaptive);

	// air/material boundary
	QWidget * pageAir = page("pageAirMatBoundary");
	QGroupBox * air = new QGroupBox(tr("Model properties"), pageAir);
	air->setObjectName("groupBox_AirMatBoundary");
	QGridLayout * b = new QGridLayout(air);
	// Creates one row and returns its edit. The label is handed out through the last argument only
	// for the rows that are disabled for still air; the two rows that stay enabled pass nullptr.
	auto airRow = [&](int row, const char * labelName, const QString & text, const char * edit, const char * unitName,
					  const QString & unit, QLabel ** label) {
		QLabel * l = makeLabel(text, labelName, air);
		Wendle::ValidatingLineEdit * e = makeEdit(edit, air);
		b->addWidget(l, row, 0);
		b->addWidget(e, row, 1);
		// the unit as the reader writes it ("W/(m²·K)", "–" for a dimensionless exponent)
		b->addWidget(makeLabel(Wendle::displayUnit(unit), unitName, air), row, 2);
		if (label != nullptr)
			*label = l;
		return e;
	};
	m_lineEditHeat = airRow(0, "labelExchangeCoeff_boundHeat", tr("Heat exchange coefficient for still air"),
							"lineEditExchangeCoeff_boundHeat", "label_6", "W/m2K", nullptr);
	// Shown as Ws/m3K but read and written as J/m3K. As 1 J is 1 Ws, the number is the same in
	// both.
	m_lineEditHeatSlope = airRow(1, "labelExchangeCoeffSlope_boundHeat", tr("Heat exchange coefficient slope for moving air model"),
								 "lineEditExchangeCoeffSlope_boundHeat", "label_7", "Ws/m3K", &m_labelHeatSlope);
	m_lineEditHeatExponent = airRow(2, "labelExchangeCoeffExponent_boundHeat",
									tr("Heat exchange coefficient exponent for moving air model"),
									"lineEditExchangeCoeffExponent_boundHeat", "label_8", "-", &m_labelHeatExponent);
	m_lineEditVapor = airRow(3, "labelExchangeCoeff_boundVapor", tr("Vapour exchange coefficient for still air"),
							 "lineEditExchangeCoeff_boundVapor", "label_9", "s/m", nullptr);
	m_lineEditVaporSlope = airRow(4, "labelExchangeCoeffSlope_boundVapor", tr("Vapour exchange coefficient slope for moving air model"),
								  "lineEditExchangeCoeffSlope_boundVapor", "label_10", "s2/m2", &m_labelVaporSlope);
	m_lineEditVaporExponent = airRow(5, "labelExchangeCoeffExponent_boundVapor",
									 tr("Vapour exchange coefficient exponent for moving air model"),
									 "lineEditExchangeCoeffExponent_boundVapor", "label_11", "-", &m_labelVaporExponent);
	m_checkBoxAirBoundaryLiquid = new QCheckBox(tr("Allow liquid water transport at air/material boundary"), air);
	m_checkBoxAirBoundaryLiquid->setObjectName("checkBoxAirBoundaryLiquid");
	m_checkBoxAirBoundaryLiquid->setToolTip(tr("Allow liquid water transport between an air element and a neighboring material"));
	m_checkBoxAirBoundaryHarmonicVapor = new QCheckBox(tr("Use harmonic vapour resistance at air/material boundary"), air);
	m_checkBoxAirBoundaryHarmonicVapor->setObjectName("checkBoxAirBoundaryHarmonicVapor");
	m_checkBoxAirBoundaryHarmonicVapor->setToolTip(tr("Use the half-cell vapour resistances and the transition coefficient in "
													  "series at an air/material boundary"));
	b->addWidget(m_checkBoxAirBoundaryLiquid, 6, 0, 1, 3);
	b->addWidget(m_checkBoxAirBoundaryHarmonicVapor, 7, 0, 1, 3);
	b->setColumnStretch(1, 1);
	pageAir->layout()->addWidget(air);
	static_cast<QVBoxLayout *>(pageAir->layout())->addStretch(1);

	// VOC mass transfer
	QWidget * pageVOC = page("pageAirMatVOCTransfer");
	QGroupBox * voc = new QGroupBox(tr("Model properties"), pageVOC);
	voc->setObjectName("groupBoxResistances_2");
	QGridLayout * v = new QGridLayout(voc);
	m_lineEditVOC = makeEdit("lineEditExchangeCoeff_VOCdiffusion", voc);
	v->addWidget(makeLabel(tr("Mass transfer coefficient:"), "labelExchangeCoeff_boundHeat_2", voc), 0, 0);
	v->addWidget(m_lineEditVOC, 0, 1);
	v->addWidget(makeLabel("m/s", "labelUnitLiquidWaters_2", voc), 0, 2);
	QLabel * note = makeLabel(tr("The mass transfer coefficient is given with respect to the gas phase VOC concentration."),
							  "label_5", voc);
	// font() gives a constant reference, so a copy is changed and set again.
	QFont italic = note->font();
	italic.setItalic(true);
	note->setFont(italic);
	note->setWordWrap(true);
	v->addWidget(note, 1, 0, 1, 3);
	v->setColumnStretch(1, 1);
	pageVOC->layout()->addWidget(voc);
	static_cast<QVBoxLayout *>(pageVOC->layout())->addStretch(1);

	layout->addWidget(m_stackedWidget, 1);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	// Leads to the accept() of this class, so OK closes the dialog only when the input passes the
	// checks there.
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrContactConditionEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &VlrContactConditionEditDialog::reject);
	layout->addWidget(m_buttonBox);

	QWidget * order[] = { m_lineEditName, m_comboBoxType, m_comboBoxKind, m_checkBoxHeatFlow, m_lineEditHeatFlowResistance,
						  m_checkBoxVaporDiffusion, m_lineEditVaporDiffusionSDValue, m_checkBoxLiquidWater,
						  m_lineEditLiquidWaterResistance, m_checkBoxAir, m_lineEditAirFlowResistance, m_comboBoxFoilName,
						  m_lineEditFoilSDValue, m_comboBoxFoilNameAdaptive, m_radioButtonPositive, m_radioButtonNegative,
						  m_lineEditHeat, m_lineEditHeatSlope, m_lineEditHeatExponent, m_lineEditVapor, m_lineEditVaporSlope,
						  m_lineEditVaporExponent };
	// Links each widget to the one before it, so 22 entries give 21 calls and the sequence in the
	// array is the tab sequence. Widgets on hidden pages are skipped by Qt when the user tabs.
	for (unsigned int i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
		setTabOrder(order[i - 1], order[i]);
}


// Runs the dialog on condition and returns true if it was changed. After Cancel the condition is
// untouched. index is its position in the project's list, so that accept() does not take its own
// name for a duplicate; with -1 no entry is left out and the name is compared with all of them.
// The page updates read the condition through m_contactCond while the dialog is open.
bool VlrContactConditionEditDialog::edit(ContactCond & condition, int index) {
	m_contactCond = &condition;
	m_index = index;
	m_lineEditName->setText(QString::fromStdString(condition.m_name));
	int type = int(condition.m_type);
	// A type outside the enumeration would give the combo box no valid row and index m_kinds out
	// of range, so such a condition is opened as a foil.
	if (type < 0 || type >= ContactCond::NUM_C)
		type = ContactCond::C_Foil;
	// The signals are blocked and the updates called directly because setCurrentIndex() emits
	// nothing if the row stays the same, as when two conditions of one type are edited in turn.
	// The kinds come before the page, since the pages ask currentKind().
	m_comboBoxType->blockSignals(true);
	m_comboBoxType->setCurrentIndex(type);
	updateKindComboBox(type);
	showPage(type);
	m_comboBoxType->blockSignals(false);
	m_lineEditName->setFocus();
	if (exec() != QDialog::Accepted)
		return false;
	// Starts from a new object, so that parameters, flags and curves of a former type or kind do
	// not linger. A resistance that was given before and is now unchecked disappears in this way.
	// Type and kind must be set before storeInput(), which branches on them.
	ContactCond result;
	result.m_name = m_lineEditName->text().toStdString();
	result.m_type = ContactCond::condition_t(m_comboBoxType->currentIndex());
	result.m_kind = ContactCond::kind_t(currentKind());
	storeInput(result);
	// The caller's object is written here and nowhere else, after all input has been read.
	condition = result;
	return true;
}


// Brings up the page of the type and loads it from the stored condition, not from what was typed
// before. Switching to another type and back therefore shows the stored values again.
// m_contactCond must be set.
void VlrContactConditionEditDialog::showPage(int type) {
	switch (type) {
		case ContactCond::C_AirMaterialBoundary:
			m_stackedWidget->setCurrentWidget(m_stackedWidget->findChild<QWidget *>("pageAirMatBoundary"));
			updateAirMaterialBoundaryPage();
			break;
		case ContactCond::C_Foil:
			m_stackedWidget->setCurrentWidget(m_stackedWidget->findChild<QWidget *>("pageFoil"));
			updateFoilPage();
			break;
		case ContactCond::C_FoilAdaptive:
			m_stackedWidget->setCurrentWidget(m_stackedWidget->findChild<QWidget *>("pageFoilAdaptive"));
			updateAdaptiveFoilPage();
			break;
		case ContactCond::C_AdditionalResistance:
			m_stackedWidget->setCurrentWidget(m_stackedWidget->findChild<QWidget *>("pageResistances"));
			updateResistancePage();
			break;
		// Covers C_VOCMassTransfer. No default is passed to stored(), so a coefficient that was
		// never set appears as 0.
		default:
			m_stackedWidget->setCurrentWidget(m_stackedWidget->findChild<QWidget *>("pageAirMatVOCTransfer"));
			m_lineEditVOC->setValue(stored(*m_contactCond, ContactCond::P_VOCMassTransferCoefficient, "m/s"));
			break;
	}
}


// Translates the row of the kind list into the value of kind_t, since the rows count from 0 within
// each type. With the lists { K_DirectionDependent, K_DirectionIndependent }, row 1 gives
// K_DirectionIndependent. A type without kinds gives NUM_K.
int VlrContactConditionEditDialog::currentKind() const {
	const int type = m_comboBoxType->currentIndex();
	if (type < 0 || type >= int(m_kinds.size()) || m_kinds[unsigned(type)].empty())
		return ContactCond::NUM_K;
	const std::vector<int> & kinds = m_kinds[unsigned(type)];
	const int i = m_comboBoxKind->currentIndex();
	// Without a valid row the first kind applies; the list is known not to be empty at this point.
	return kinds[unsigned(i < 0 || i >= int(kinds.size()) ? 0 : i)];
}


// Fills the list for a type, which must be a valid index of m_kinds. With the signals blocked,
// clearing and filling do not reload the page for a half-filled list; in return the caller has to
// follow up with showPage().
void VlrContactConditionEditDialog::updateKindComboBox(int type) {
	m_comboBoxKind->blockSignals(true);
	m_comboBoxKind->clear();
	const std::vector<int> & kinds = m_kinds[unsigned(type)];
	m_comboBoxKind->setEnabled(!kinds.empty());
	int selected = 0;
	for (unsigned int i = 0; i < kinds.size(); ++i) {
		VlrKeywordText::addItem(m_comboBoxKind, KIND_CATEGORY, kinds[i], kinds[i]);
		// Keeps the stored kind if the new type offers it. Otherwise selected stays 0: a condition
		// stored as K_DirectionIndependent that is switched to an exchange type starts with
		// K_Exchange.
		if (m_contactCond != nullptr && kinds[i] == int(m_contactCond->m_kind))
			selected = int(i);
	}
	if (!kinds.empty())
		m_comboBoxKind->setCurrentIndex(selected);
	m_comboBoxKind->blockSignals(false);
}


// Nothing is loaded while the list is empty or before the first edit(), as the pages need a
// condition to read from.
void VlrContactConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0 || m_contactCond == nullptr)
		return;
	// The kinds must be renewed first; showPage() would otherwise combine the new type with a row
	// of the old list.
	updateKindComboBox(index);
	showPage(index);
}


// The new row is not passed on because the page updates ask currentKind(). They reload the whole
// page from the stored condition, so values typed before the change of kind are replaced.
void VlrContactConditionEditDialog::on_comboBoxKind_currentIndexChanged(int) {
	if (m_contactCond == nullptr)
		return;
	switch (m_comboBoxType->currentIndex()) {
		case ContactCond::C_AirMaterialBoundary:	updateAirMaterialBoundaryPage(); break;
		case ContactCond::C_Foil:					updateFoilPage(); break;
		case ContactCond::C_FoilAdaptive:			updateAdaptiveFoilPage(); break;
		default:									break;
	}
}


// Fills the page and enables the four edits of the moving air model, with their labels, for the
// velocity dependent kind. Disabled edits are passed over by firstInvalidEdit() and are not
// written by storeInput().
void VlrContactConditionEditDialog::updateAirMaterialBoundaryPage() {
	const ContactCond & c = *m_contactCond;
	// coefficients never set show the usual values (0 would be refused on OK)
	m_lineEditHeat->setValue(stored(c, ContactCond::P_HeatExchangeCoefficient, "W/m2K", 8));
	m_lineEditVapor->setValue(stored(c, ContactCond::P_VaporExchangeCoefficient, "s/m", 1.5e-8));
	m_checkBoxAirBoundaryLiquid->setChecked(c.isFlagOn(ContactCond::F_AirBoundaryLiquid));
	m_checkBoxAirBoundaryHarmonicVapor->setChecked(c.isFlagOn(ContactCond::F_AirBoundaryHarmonicVapor));
	const bool moving = currentKind() == ContactCond::K_ExchangeVelocityDependent;
	for (QWidget * w : std::initializer_list<QWidget *>{ m_labelHeatSlope, m_labelHeatExponent, m_labelVaporSlope,
														 m_labelVaporExponent })
		w->setEnabled(moving);
	for (Wendle::ValidatingLineEdit * e : { m_lineEditHeatSlope, m_lineEditHeatExponent, m_lineEditVaporSlope,
											m_lineEditVaporExponent })
		e->setEnabled(moving);
	// For the other kind the slopes and exponents are not part of the condition, so the edits keep
	// what they show.
	if (moving) {
		m_lineEditHeatSlope->setValue(stored(c, ContactCond::P_HeatExchangeSlope, "J/m3K", 4));
		m_lineEditHeatExponent->setValue(stored(c, ContactCond::P_HeatExchangeExponent, "---", 1));
		m_lineEditVaporSlope->setValue(stored(c, ContactCond::P_VaporExchangeSlope, "s2/m2", 2.4e-8));
		m_lineEditVaporExponent->setValue(stored(c, ContactCond::P_VaporExchangeExponent, "---", 1));
	}
}


// Selects the foil of the condition and shows its sd-value, which can be typed in for a
// user-defined foil and is locked for one from the database.
void VlrContactConditionEditDialog::updateFoilPage() {
	if (m_comboBoxType->currentIndex() != ContactCond::C_Foil)
		return;
	// Filled once and then kept, unlike the adaptive list. Row 0 carries no id, and by this
	// selectedFoilMaterial() recognises that no material belongs to it; the foils start at row 1.
	if (m_comboBoxFoilName->count() == 0) {
		m_comboBoxFoilName->blockSignals(true);
		m_comboBoxFoilName->addItem(tr("User-defined"));
		for (const MM::Material & m : VlrSettings::instance().m_constantSdFoils)
			m_comboBoxFoilName->addItem(foilText(m), m.m_id);
		m_comboBoxFoilName->blockSignals(false);
	}
	// Searches for the whole text, id included. A name that is not in the list gives -1 and is
	// treated like row 0, as user-defined.
	const int found = m_comboBoxFoilName->findText(QString::fromStdString(m_contactCond->m_foilName),
												   Qt::MatchExactly | Qt::MatchCaseSensitive);
	// May run the slot below, which enters the sd-value of the database. The stored value has to
	// be set afterwards, so that opening a condition shows its own number and not the present one
	// of the material.
	m_comboBoxFoilName->setCurrentIndex(found < 0 ? 0 : found);
	m_lineEditFoilSDValue->setValue(stored(*m_contactCond, ContactCond::P_VaporDiffusionSD, "m"));
	// Set here as well because the slot does not run if the row is unchanged. With found at 3 the
	// edit is locked; with 0 or -1 it can be edited.
	m_lineEditFoilSDValue->setReadOnly(found > 0);
}


// Row 0 unlocks the edit and leaves its number in place as a starting point for a value of the
// user's own.
void VlrContactConditionEditDialog::on_comboBox_FoilName_currentIndexChanged(int index) {
	if (index <= 0) {
		m_lineEditFoilSDValue->setReadOnly(false);
		return;
	}
	m_lineEditFoilSDValue->setReadOnly(true);
	// The kind plays no part for this type, so NUM_K is passed. If the material has gone from the
	// database since the list was filled, the edit keeps its number.
	const MM::Material * m = selectedFoilMaterial(ContactCond::C_Foil, ContactCond::NUM_K);
	if (m != nullptr)
		m_lineEditFoilSDValue->setValue(m->m_paraTransport[MM::Material::MP_SD].get_value(KOR::Unit("m")));
}


// Rebuilds the list for the current kind, since each kind has its own list of foils. The signals
// are left on: the first item added becomes the current one and so draws its curve, and selecting
// the stored foil at the end draws that one instead.
void VlrContactConditionEditDialog::updateAdaptiveFoilPage() {
	if (m_comboBoxType->currentIndex() != ContactCond::C_FoilAdaptive)
		return;
	m_comboBoxFoilNameAdaptive->clear();
	const int k = currentKind();
	m_radioButtonPositive->setVisible(k == ContactCond::K_DirectionDependent);
	m_radioButtonNegative->setVisible(k == ContactCond::K_DirectionDependent);
	for (const MM::Material & m : adaptiveFoils(k))
		m_comboBoxFoilNameAdaptive->addItem(foilText(m), m.m_id);
	// The direction has no meaning for the other kind, whose radio buttons are hidden, and so they
	// are not set for it.
	if (k != ContactCond::K_DirectionIndependent) {
		if (m_contactCond->isFlagOn(ContactCond::F_SDPositiveDirection))
			m_radioButtonPositive->setChecked(true);
		else
			m_radioButtonNegative->setChecked(true);
	}
	const int found = m_comboBoxFoilNameAdaptive->findText(QString::fromStdString(m_contactCond->m_foilName),
														   Qt::MatchExactly | Qt::MatchCaseSensitive);
	// A foil that is not found falls back to the first. With an empty database list there is no
	// row to select; the index stays -1, which accept() reports.
	const int index = found < 0 ? 0 : found;
	if (index < m_comboBoxFoilNameAdaptive->count())
		m_comboBoxFoilNameAdaptive->setCurrentIndex(index);
}


// Redraws the chart for the chosen foil: one curve for a direction independent foil, two for a
// directional one. The chart is cleared first, so that nothing of the previous foil remains if
// there is none to draw.
void VlrContactConditionEditDialog::on_comboBox_FoilNameAdaptive_currentIndexChanged(int index) {
	m_chartModel->clear();
	m_chartModel->setData(false, PLV::AbstractChartModel::LegendVisible);
	m_chartModel->setData(QString(), PLV::AbstractChartModel::TitleText);
	const int k = currentKind();
	const std::vector<MM::Material> & foils = adaptiveFoils(k);
	// The row is used directly as position in the material list, which holds because
	// updateAdaptiveFoilPage() adds one item per material in the same order. An index of -1, as
	// sent when the combo box is cleared, counts as 0.
	const unsigned int i = unsigned(index < 0 ? 0 : index);
	if (i >= foils.size())
		return;
	const MM::VaporContactResistanceModel & model = foils[i].m_vaporContactResistance;
	double largest = 0;
	bool any = false;
	auto addSeries = [&](const KOR::LinearSpline & f, const QString & title, const QColor & colour) {
		// A copy, because the values are scaled from a fraction to percent: 0.8 becomes 80. The
		// curve in the database must stay as it is.
		std::vector<double> x = f.x();
		for (double & v : x)
			v *= 100;
		m_chartModel->addDataSet(KOR::UnitVector(x.begin(), x.end(), KOR::Unit("%")),
								 KOR::UnitVector(f.y().begin(), f.y().end(), KOR::Unit("m")), title);
		// A new data set is appended, so it is the last series; colour and width are set through
		// this index.
		const int s = m_chartModel->seriesCount() - 1;
		m_chartModel->setSeriesData(colour, s, PLV::AbstractLineSeriesModel::SeriesColor);
		m_chartModel->setSeriesData(2, s, PLV::AbstractLineSeriesModel::SeriesLineWidth);
		// Both curves share largest, so the axis fits the higher one. The first value replaces the
		// initial 0 instead of being compared with it. If the highest value is 20, the axis ends
		// at 22.
		for (double y : f.y()) {
			largest = any ? std::max(largest, y) : y;
			any = true;
		}
	};
	if (k == ContactCond::K_DirectionIndependent)
		addSeries(model.m_functions[MM::VaporContactResistanceModel::F_sd_pos], QString(), Qt::blue);
	else {
		addSeries(model.m_functions[MM::VaporContactResistanceModel::F_sd_pos], tr("positive direction"), Qt::blue);
		addSeries(model.m_functions[MM::VaporContactResistanceModel::F_sd_neg], tr("negative direction"), Qt::red);
	}
	// Fixed limits with autoscaling off, so that curves of different foils can be compared over
	// the same range of humidity.
	m_chartModel->setAxisData(0.0, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisMinimum);
	m_chartModel->setAxisData(100.0, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisMaximum);
	m_chartModel->setAxisData(false, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisAutoscale);
	m_chartModel->setAxisData(tr("Relative humidity [%]"), PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText);
	// a curve without values, or one of zeros only, still gets a usable axis
	const double top = any && largest > 0 ? 1.1 * largest : 1.0;
	m_chartModel->setAxisData(0.0, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMinimum);
	m_chartModel->setAxisData(top, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum);
	m_chartModel->setAxisData(false, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisAutoscale);
	m_chartModel->setAxisData(tr("sd-value [m]"), PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText);
}


// Finds the material by the id stored with the item, not by row or text, so it still works if the
// order in the database has changed. Returns nullptr if no foil is selected, the row has no id or
// the id is gone. The pointer refers into the settings' list and should be used at once.
const MM::Material * VlrContactConditionEditDialog::selectedFoilMaterial(int type, int kind) const {
	const std::vector<MM::Material> * list = nullptr;
	QVariant id;
	if (type == ContactCond::C_Foil) {
		list = &VlrSettings::instance().m_constantSdFoils;
		id = m_comboBoxFoilName->currentData();
	}
	else if (type == ContactCond::C_FoilAdaptive) {
		// The kind must be the one the combo box was filled for, or the id would be searched in
		// the other list.
		list = &adaptiveFoils(kind);
		id = m_comboBoxFoilNameAdaptive->currentData();
	}
	if (list == nullptr || !id.isValid())
		return nullptr;
	for (const MM::Material & m : *list)
		if (m.m_id == id.toInt())
			return &m;
	return nullptr;
}


// Loads the four optional resistances. The table ties each parameter to its unit and widgets; the
// units must agree with those in storeInput(), or a value would change each time it is opened and
// saved.
void VlrContactConditionEditDialog::updateResistancePage() {
	struct Row { ContactCond::para_t para; const char * unit; QCheckBox * box; Wendle::ValidatingLineEdit * edit; QLabel * label; };
	const Row rows[] = {
		{ ContactCond::P_HeatConductionResistance, "m2K/W", m_checkBoxHeatFlow, m_lineEditHeatFlowResistance, m_labelUnitHeatFlow },
		{ ContactCond::P_VaporDiffusionSD, "m", m_checkBoxVaporDiffusion, m_lineEditVaporDiffusionSDValue, m_labelUnitVaporDiffusion },
		{ ContactCond::P_WaterConductionResistance, "m/s", m_checkBoxLiquidWater, m_lineEditLiquidWaterResistance,
		  m_labelUnitLiquidWaters },
		{ ContactCond::P_AirConvectionResistance, "m/s", m_checkBoxAir, m_lineEditAirFlowResistance, m_labelUnitAir },
	};
	for (const Row & r : rows) {
		// A resistance counts as given if its parameter has a name. The edit of one not given
		// keeps its old text, which does no harm as the box is unchecked and storeInput() leaves
		// it out.
		const bool given = !m_contactCond->m_para[r.para].m_name.empty();
		if (given)
			r.edit->setValue(m_contactCond->m_para[r.para].get_value(KOR::Unit(r.unit)));
		r.box->setChecked(given);
		// Needed besides setChecked(), which does not emit clicked(), so the slots below run only
		// when the user operates a box.
		r.edit->setEnabled(given);
		r.label->setEnabled(given);
	}
}


// This and the three slots that follow keep the edit in step with its box. This is more than
// appearance: firstInvalidEdit() goes by the enabled state while storeInput() goes by the box, so
// the two must agree. The number stays when a box is unchecked and is back when it is checked
// again.
void VlrContactConditionEditDialog::on_checkBoxHeatFlow_clicked(bool checked) {
	m_lineEditHeatFlowResistance->setEnabled(checked);
	m_labelUnitHeatFlow->setEnabled(checked);
}


void VlrContactConditionEditDialog::on_checkBoxVaporDiffusion_clicked(bool checked) {
	m_lineEditVaporDiffusionSDValue->setEnabled(checked);
	m_labelUnitVaporDiffusion->setEnabled(checked);
}


void VlrContactConditionEditDialog::on_checkBoxLiquidWater_clicked(bool checked) {
	m_lineEditLiquidWaterResistance->setEnabled(checked);
	m_labelUnitLiquidWaters->setEnabled(checked);
}


void VlrContactConditionEditDialog::on_checkBoxAir_clicked(bool checked) {
	m_lineEditAirFlowResistance->setEnabled(checked);
	m_labelUnitAir->setEnabled(checked);
}


// Looks only at the edits of the current type, so wrong input left on another page does not hinder
// OK. The order of each list decides which edit is reported first. Disabled edits (still air, an
// unchecked resistance) and locked ones (a foil from the database) are passed over, as the user
// could not correct them.
Wendle::ValidatingLineEdit * VlrContactConditionEditDialog::firstInvalidEdit() const {
	std::vector<Wendle::ValidatingLineEdit *> edits;
	switch (m_comboBoxType->currentIndex()) {
		case ContactCond::C_AirMaterialBoundary:
			edits = { m_lineEditHeat, m_lineEditHeatSlope, m_lineEditHeatExponent, m_lineEditVapor, m_lineEditVaporSlope,
					  m_lineEditVaporExponent };
			break;
		case ContactCond::C_Foil:					edits = { m_lineEditFoilSDValue }; break;
		case ContactCond::C_AdditionalResistance:
			edits = { m_lineEditHeatFlowResistance, m_lineEditVaporDiffusionSDValue, m_lineEditLiquidWaterResistance,
					  m_lineEditAirFlowResistance };
			break;
		case ContactCond::C_VOCMassTransfer:		edits = { m_lineEditVOC }; break;
		// An adaptive foil has no edits; accept() checks its selection itself.
		default:									break;
	}
	for (Wendle::ValidatingLineEdit * e : edits)
		if (e->isEnabled() && !e->isReadOnly() && !e->isValid())
			return e;
	return nullptr;
}


// Closes the dialog only through QDialog::accept() at the end. Each failed check reports the
// problem and returns, which leaves the dialog open with the input intact.
void VlrContactConditionEditDialog::accept() {
	const QString name = m_lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"), QMessageBox::Ok);
		return;
	}
	const std::vector<ContactCond> & list = VlrProjectHandler::instance().project().conditions.contactConditions;
	// Names have to be unique among the contact conditions. The comparison is exact, with case and
	// spaces counting, and leaves out the definition being edited.
	for (unsigned int i = 0; i < list.size(); ++i)
		if (int(i) != m_index && list[i].m_name == name.toStdString()) {
			QMessageBox::critical(this, tr("Input error"),
								  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()),
								  QMessageBox::Ok);
			return;
		}
	// storeInput() copies the curves from the material, so an adaptive foil cannot be stored
	// without one.
	if (m_comboBoxType->currentIndex() == ContactCond::C_FoilAdaptive) {
		if (m_comboBoxFoilNameAdaptive->currentIndex() == -1) {
			QMessageBox::critical(this, tr("Input error"), tr("Database does not contain adaptive foils."), QMessageBox::Ok);
			return;
		}
		// the database may have been reloaded since the list was filled
		if (selectedFoilMaterial(ContactCond::C_FoilAdaptive, currentKind()) == nullptr) {
			QMessageBox::critical(this, tr("Input error"), tr("The selected foil is no longer in the material database."),
								  QMessageBox::Ok);
			return;
		}
	}
	Wendle::ValidatingLineEdit * invalid = firstInvalidEdit();
	if (invalid != nullptr) {
		QMessageBox::critical(this, tr("Input error"), invalid->toolTip(), QMessageBox::Ok);
		// Marks the wrong text so that typing replaces it.
		invalid->selectAll();
		invalid->setFocus();
		return;
	}
	QDialog::accept();
}


// Writes the input of the current page into condition, which has to be newly made with type and
// kind already set. What is not written here stays unset, and the page updates then show it as not
// given.
void VlrContactConditionEditDialog::storeInput(ContactCond & condition) const {
	switch (condition.m_type) {
		case ContactCond::C_AirMaterialBoundary:
			writePara(condition, ContactCond::P_HeatExchangeCoefficient, m_lineEditHeat->value(), "W/m2K");
			writePara(condition, ContactCond::P_VaporExchangeCoefficient, m_lineEditVapor->value(), "s/m");
			// A definition for still air carries no slopes or exponents, even though the page
			// shows some.
			if (condition.m_kind == ContactCond::K_ExchangeVelocityDependent) {
				writePara(condition, ContactCond::P_HeatExchangeSlope, m_lineEditHeatSlope->value(), "J/m3K");
				writePara(condition, ContactCond::P_HeatExchangeExponent, m_lineEditHeatExponent->value(), "---");
				writePara(condition, ContactCond::P_VaporExchangeSlope, m_lineEditVaporSlope->value(), "s2/m2");
				writePara(condition, ContactCond::P_VaporExchangeExponent, m_lineEditVaporExponent->value(), "---");
			}
			writeFlag(condition, ContactCond::F_AirBoundaryLiquid, m_checkBoxAirBoundaryLiquid->isChecked());
			writeFlag(condition, ContactCond::F_AirBoundaryHarmonicVapor, m_checkBoxAirBoundaryHarmonicVapor->isChecked());
			break;
		case ContactCond::C_Foil:
			// The text of the list is saved, for row 0 the one for a user-defined foil. The
			// sd-value is saved beside it in both cases, so the condition does not depend on the
			// database for it.
			condition.m_foilName = m_comboBoxFoilName->currentText().toStdString();
			writePara(condition, ContactCond::P_VaporDiffusionSD, m_lineEditFoilSDValue->value(), "m");
			break;
		case ContactCond::C_FoilAdaptive: {
			condition.m_foilName = m_comboBoxFoilNameAdaptive->currentText().toStdString();
			writeFlag(condition, ContactCond::F_SDPositiveDirection, m_radioButtonPositive->isChecked());
			// Uses the kind of the condition, which edit() took from currentKind(), so the same
			// list is searched as in accept().
			const MM::Material * foil = selectedFoilMaterial(ContactCond::C_FoilAdaptive, condition.m_kind);
			if (foil == nullptr)		// accept() refuses this
				break;
			typedef MM::VaporContactResistanceModel M;
			const M & model = foil->m_vaporContactResistance;
			// Leaves out a parameter that has its default, so that it stays unset in the
			// condition. A weight factor of 1 or a scaling value of 0 is not written, while a
			// weight factor of 0.7 is.
			auto writeUnlessDefault = [&](ContactCond::para_t p, M::Param m, double defaultValue) {
				const double v = model.m_parameters[m];
				if (!(v == defaultValue))
					writePara(condition, p, v, "---");
			};
			// The curve itself goes into the condition, not just the name of the foil.
			condition.m_functions[ContactCond::FUN_SDPlus] = model.m_functions[M::F_sd_pos];
			writeUnlessDefault(ContactCond::P_WEIGHT_FACTOR_POS, M::P_WEIGHT_FACTOR_POS, 1);
			writeUnlessDefault(ContactCond::P_SCALING_A_POS, M::P_SCALING_A_POS, 0);
			writeUnlessDefault(ContactCond::P_SCALING_B_POS, M::P_SCALING_B_POS, 0);
			writeUnlessDefault(ContactCond::P_SCALING_C_POS, M::P_SCALING_C_POS, 0);
			// A direction independent foil has a single curve, kept as FUN_SDPlus; the second one
			// and its parameters are written for directional foils alone.
			if (condition.m_kind == ContactCond::K_DirectionDependent) {
				condition.m_functions[ContactCond::FUN_SDMinus] = model.m_functions[M::F_sd_neg];
				writeUnlessDefault(ContactCond::P_WEIGHT_FACTOR_NEG, M::P_WEIGHT_FACTOR_NEG, 1);
				writeUnlessDefault(ContactCond::P_SCALING_A_NEG, M::P_SCALING_A_NEG, 0);
				writeUnlessDefault(ContactCond::P_SCALING_B_NEG, M::P_SCALING_B_NEG, 0);
				writeUnlessDefault(ContactCond::P_SCALING_C_NEG, M::P_SCALING_C_NEG, 0);
			}
		} break;
		// An unchecked resistance is not written as 0 but left unset. This is what makes its box
		// appear unchecked when the condition is opened again.
		case ContactCond::C_AdditionalResistance:
			if (m_checkBoxHeatFlow->isChecked())
				writePara(condition, ContactCond::P_HeatConductionResistance, m_lineEditHeatFlowResistance->value(), "m2K/W");
			if (m_checkBoxVaporDiffusion->isChecked())
				writePara(condition, ContactCond::P_VaporDiffusionSD, m_lineEditVaporDiffusionSDValue->value(), "m");
			if (m_checkBoxLiquidWater->isChecked())
				writePara(condition, ContactCond::P_WaterConductionResistance, m_lineEditLiquidWaterResistance->value(), "m/s");
			if (m_checkBoxAir->isChecked())
				writePara(condition, ContactCond::P_AirConvectionResistance, m_lineEditAirFlowResistance->value(), "m/s");
			break;
		case ContactCond::C_VOCMassTransfer:
			// m/s as on the page: the project reader and the model take this parameter in m/s only
			writePara(condition, ContactCond::P_VOCMassTransferCoefficient, m_lineEditVOC->value(), "m/s");
			break;
		default:
			break;
	}
}

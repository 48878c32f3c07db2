/*
 * Lets the user choose an indoor and an outdoor climate and turns the choice into two interfaces
 * of the project. Each time the page opens, initializePage() fits the widgets to the geometry type
 * and to whether there is a location climate; the slots then keep the enabled states and the
 * inclination in step with the user's clicks. createInterfaces() reads the widgets directly, so
 * they are the page's state. It needs the grid and the material assignments in the project
 * beforehand, because it may mirror them and takes the index of the far side from the grid.
 */
#include "VlrNewProjectWPInterfaces.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ValueInputComboBox.h>

#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWizardWatermark.h"

namespace {

typedef VALLORN::Interface IF;

// Decides whether there are two sides to assign to. on_checkBoxSkip_toggled() turns the answer
// into the enabled state of the side box, which createInterfaces() reads back.
bool oneDimensional(int geometryType) {
	return geometryType == VlrNewProjectWPGeometry::GT_1DVertical || geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal;
}

// The enum value picks the slot in m_para and also the keyword stored with the number, so the two
// cannot drift apart.
void setParameter(IF & iface, IF::para_t p, double value, const char * unit) {
	iface.m_para[p].set(VALLORN::KeywordList::Keyword("Interface::para_t", p), value, unit);
}

void setFlag(IF & iface, IF::flag_t f) {
	iface.m_flag[f] = KOR::Flag(VALLORN::KeywordList::Keyword("Interface::flag_t", f), true);
}

// The reference is the name of the interface, so it must equal the m_name of an interface in the
// project exactly.
VALLORN::Assignment interfaceAssignment(VALLORN::Assignment::location_t location, const VALLORN::Range & range,
										const std::string & reference)
{
	VALLORN::Assignment a(VALLORN::Assignment::AT_Interface);
	a.m_location = location;
	a.m_range = range;
	a.m_reference = reference;
	return a;
}

/*! Reverses the steps of one direction and the ranges of every assignment along it. */
void mirror(std::vector<double> & steps, std::vector<VALLORN::Assignment> & assignments,
			unsigned int VALLORN::Range::* low, unsigned int VALLORN::Range::* high)
{
	// Reversing the steps moves index i to n - 1 - i, so a range swaps its ends as well. With 5
	// steps, a range from 1 to 2 becomes 5 - 1 - 2 = 2 to 5 - 1 - 1 = 3. The indices are unsigned,
	// so every range has to lie inside the grid or the subtraction wraps.
	std::reverse(steps.begin(), steps.end());
	const unsigned int n = static_cast<unsigned int>(steps.size());
	for (VALLORN::Assignment & a : assignments) {
		// Kept in a temporary because the old high end is overwritten before the low end is set.
		const unsigned int newLow = n - 1 - a.m_range.*high;
		a.m_range.*high = n - 1 - a.m_range.*low;
		a.m_range.*low = newLow;
	}
}

// Radio buttons with the same parent exclude each other in Qt, so the group box passed as parent
// is what keeps the indoor and outdoor choices independent.
QRadioButton * radio(const QString & text, const char * name, QWidget * parent, QLayout * layout) {
	QRadioButton * r = new QRadioButton(text, parent);
	r->setObjectName(name);
	layout->addWidget(r);
	return r;
}

} // namespace


VlrNewProjectWPInterfaces::VlrNewProjectWPInterfaces(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPInterfaces");
	setWindowTitle("WizardPage");
	resize(653, 483);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");

	labelWarning = new QLabel(tr("The automatic assignment of interfaces to the construction is only available for 1D geometries. "
								 "In all other cases, please define interfaces and boundary conditions manually."), this);
	labelWarning->setObjectName("labelWarning");
	labelWarning->setWordWrap(true);
	QPalette warning = labelWarning->palette();
	// A palette holds colours for each state separately; with Active alone the text would lose its
	// red once the window is no longer the active one.
	for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive })
		warning.setColor(g, QPalette::WindowText, QColor(204, 0, 0));
	warning.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
	labelWarning->setPalette(warning);
	lay->addWidget(labelWarning);
	checkBoxSkip = new QCheckBox(tr("Skip generation of predefined interfaces"), this);
	checkBoxSkip->setObjectName("checkBoxSkip");
	lay->addWidget(checkBoxSkip);
	checkBoxLeftSideOutside = new QCheckBox(tr("Left side is outside"), this);
	checkBoxLeftSideOutside->setObjectName("checkBoxLeftSideOutside");
	checkBoxLeftSideOutside->setChecked(true);
	lay->addWidget(checkBoxLeftSideOutside);

	groupBoxIndoorConditions = new QGroupBox(tr("Indoor conditions"), this);
	groupBoxIndoorConditions->setObjectName("groupBoxIndoorConditions");
	QVBoxLayout * indoor = new QVBoxLayout(groupBoxIndoorConditions);
	radioButtonInsideDIN = radio(tr("German Standard DIN 4108-3 from 2014"), "radioButtonInsideDIN", groupBoxIndoorConditions, indoor);
	radioButtonInsideWTANormal = radio(tr("WTA 6.2 indoor climate model for normal moisture load"), "radioButtonInsideWTANormal",
									   groupBoxIndoorConditions, indoor);
	radioButtonInsideWTANormalPlus5 = radio(tr("WTA 6.2 indoor climate model for normal moisture load plus 5%"),
											"radioButtonInsideWTANormalPlus5", groupBoxIndoorConditions, indoor);
	// This and radioButtonOutsideFull are the presets that offerLocationClimates() selects again
	// when a location climate becomes available.
	radioButtonInsideWTANormalPlus5->setChecked(true);
	lay->addWidget(groupBoxIndoorConditions);

	groupBoxOutdoorConditions = new QGroupBox(tr("Outdoor conditions"), this);
	groupBoxOutdoorConditions->setObjectName("groupBoxOutdoorConditions");
	QVBoxLayout * outdoor = new QVBoxLayout(groupBoxOutdoorConditions);
	radioButtonOutsideDIN = radio(tr("German Standard DIN 4108-3 outdoor climate, vertical wall"), "radioButtonOutsideDIN",
								  groupBoxOutdoorConditions, outdoor);
	radioButtonOutsideFull = radio(tr("Dynamic outdoor climate"), "radioButtonOutsideFull", groupBoxOutdoorConditions, outdoor);
	radioButtonOutsideFull->setChecked(true);
	QGridLayout * angles = new QGridLayout;
	angles->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0);
	labelOrientation = new QLabel(tr("Surface orientation [°]:"), groupBoxOutdoorConditions);
	labelOrientation->setObjectName("labelOrientation");
	labelInclination = new QLabel(tr("Surface inclination [°]:"), groupBoxOutdoorConditions);
	labelInclination->setObjectName("labelInclination");
	comboBoxOrientation = new Wendle::ValueInputComboBox(groupBoxOutdoorConditions);
	comboBoxOrientation->setObjectName("comboBoxOrientation");
	comboBoxInclination = new Wendle::ValueInputComboBox(groupBoxOutdoorConditions);
	comboBoxInclination->setObjectName("comboBoxInclination");
	angles->addWidget(labelOrientation, 0, 1);
	angles->addWidget(comboBoxOrientation, 0, 2);
	angles->addWidget(labelInclination, 1, 1);
	angles->addWidget(comboBoxInclination, 1, 2);
	angles->setColumnStretch(2, 1);
	outdoor->addLayout(angles);
	lay->addWidget(groupBoxOutdoorConditions);

	// The text is a placeholder until initializePage() sets the one for the geometry type.
	labelComment = new QLabel("TextLabel", this);
	labelComment->setObjectName("labelComment");
	labelComment->setWordWrap(true);
	lay->addWidget(labelComment);
	labelNoLocation = new QLabel(tr("Without a location climate only the DIN 4108-3 climates are offered: the others are "
									"computed from the outdoor climate of the location."), this);
	labelNoLocation->setObjectName("labelNoLocation");
	labelNoLocation->setWordWrap(true);
	labelNoLocation->hide();
	lay->addWidget(labelNoLocation);
	lay->addItem(new QSpacerItem(20, 85, QSizePolicy::Minimum, QSizePolicy::Expanding));
	setTabOrder(checkBoxSkip, radioButtonInsideDIN);
	setTabOrder(radioButtonInsideDIN, radioButtonOutsideDIN);

	setNewProjectWizardWatermark(this);
	setTitle(tr("Set up predefined interfaces"));
	setSubTitle(tr("Select the indoor and outdoor climates of the interfaces. A 1D construction gets them "
				   "assigned to its sides."));

	comboBoxOrientation->addItem(tr("0° (north)"), 0.0);
	comboBoxOrientation->addItem(tr("90° (east)"), 90.0);
	comboBoxOrientation->addItem(tr("180° (south)"), 180.0);
	comboBoxOrientation->addItem(tr("270° (west)"), 270.0);
	// Without a completer, typing 18 is not completed to the 180° entry, so angles between the
	// presets can be entered.
	comboBoxOrientation->setCompleter(nullptr);
	comboBoxOrientation->setValue(270);
	comboBoxInclination->addItem(tr("0° (facing upwards, roof)"), 0.0);
	comboBoxInclination->addItem(tr("90° (vertical, wall)"), 90.0);
	comboBoxInclination->addItem(tr("180° (facing downwards)"), 180.0);
	comboBoxInclination->setCompleter(nullptr);
	comboBoxInclination->setValue(90);

	// The connections come after the initial values, so the checks above run no slot. That matters
	// because two of the slots read the field "geometryType", which is available only once the
	// page belongs to a wizard.
	registerField("leftIsOutside", checkBoxLeftSideOutside);
	connect(checkBoxSkip, &QCheckBox::toggled, this, &VlrNewProjectWPInterfaces::on_checkBoxSkip_toggled);
	connect(radioButtonOutsideFull, &QRadioButton::toggled, this, &VlrNewProjectWPInterfaces::on_radioButtonOutsideFull_toggled);
	connect(checkBoxLeftSideOutside, &QCheckBox::toggled, this, &VlrNewProjectWPInterfaces::on_checkBoxLeftSideOutside_toggled);
}


void VlrNewProjectWPInterfaces::initializePage() {
	QWizardPage::initializePage();
	// the side box, comment and inclination follow the construction also while the page opens
	// skipped, so that unchecking the skip box shows the right side (and a seeded one)
	const int type = field("geometryType").toInt();
	// The inclination is that of the outside surface: 90 for a wall, 0 for a roof whose top is
	// outside.
	switch (type) {
		case VlrNewProjectWPGeometry::GT_1DVertical:
			checkBoxLeftSideOutside->setText(tr("Left side is outside"));
			labelWarning->hide();
			comboBoxInclination->setValue(90);
			labelComment->setText(tr("The construction is a vertical wall: the interfaces are assigned to its left and right sides."));
			break;
		case VlrNewProjectWPGeometry::GT_1DHorizontal:
			checkBoxLeftSideOutside->setText(tr("Top side is outside"));
			labelWarning->hide();
			comboBoxInclination->setValue(0);
			labelComment->setText(tr("The construction is horizontal (a roof or ceiling): the interfaces are assigned to its top and bottom sides."));
			break;
		default:
			// disabled; not the text of a floor shown before
			checkBoxLeftSideOutside->setText(tr("Left side is outside"));
			comboBoxInclination->setValue(90);
			labelComment->setText(tr("The construction is not a simple 1D construction: the interfaces are created but not "
									 "assigned. Assign them to the sides of the construction later in the main view."));
			labelWarning->show();
			break;
	}
	// Has to follow the switch: unchecking the box for a horizontal construction runs the slot
	// that sets the inclination to 180, and the switch would put it back to 0. The seed is not
	// cleared, so it is applied again on each opening with a 1D type.
	if (m_seeded && oneDimensional(type))
		checkBoxLeftSideOutside->setChecked(m_seedLeftSideOutside);
	// without climate data the user defines the boundary conditions later, and only the
	// climates that need no location climate are offered
	const bool skip = field("locationSetType").toBool();
	// Any locationSetType other than 0 counts as having no location climate. The skip box is set
	// from it at each opening, replacing an earlier click of the user.
	offerLocationClimates(!skip);
	checkBoxSkip->setChecked(skip);
	// Called directly because setChecked() emits nothing when the state stays the same. Going from
	// a 2D to a 1D type with the box unchecked both times would otherwise leave the side box
	// disabled.
	on_checkBoxSkip_toggled(skip);
}


void VlrNewProjectWPInterfaces::offerLocationClimates(bool haveLocation) {
	const QString why = tr("Computed from the outdoor climate of the location: choose a location on the location page.");
	for (QRadioButton * r : { radioButtonInsideWTANormal, radioButtonInsideWTANormalPlus5, radioButtonOutsideFull }) {
		r->setEnabled(haveLocation);
		r->setToolTip(haveLocation ? QString() : why);
	}
	labelNoLocation->setVisible(!haveLocation);
	if (!haveLocation) {
		// Remembers only a real replacement. If both DIN climates were already chosen, the flag
		// stays false and that choice survives a later change to a location. A second call without
		// a location finds both checked and leaves the flag as it was.
		if (!radioButtonInsideDIN->isChecked() || !radioButtonOutsideDIN->isChecked())
			m_presetsReplaced = true;
		radioButtonInsideDIN->setChecked(true);
		// This unchecks radioButtonOutsideFull, whose slot then disables the angle inputs.
		radioButtonOutsideDIN->setChecked(true);
	}
	else if (m_presetsReplaced) {
		// Restores the presets, not the earlier choice: a former radioButtonInsideWTANormal comes
		// back as the plus 5% variant.
		radioButtonInsideWTANormalPlus5->setChecked(true);
		radioButtonOutsideFull->setChecked(true);
		m_presetsReplaced = false;
	}
}


bool VlrNewProjectWPInterfaces::validatePage() {
	// A skipped page creates no interfaces, so its angles are not used and must not block the
	// wizard.
	if (checkBoxSkip->isChecked())
		return true;
	if (!comboBoxOrientation->check(0, 360, true, true, tr("Orientation angle out of range.")))
		return false;
	return comboBoxInclination->check(0, 180, true, true, tr("Inclination angle out of range."));
}


// Only stored here, since the side box takes its meaning, left or top, from the geometry type that
// initializePage() reads.
void VlrNewProjectWPInterfaces::setSeed(bool leftSideOutside) {
	m_seedLeftSideOutside = leftSideOutside;
	m_seeded = true;
}


void VlrNewProjectWPInterfaces::on_checkBoxSkip_toggled(bool checked) {
	// Enabling a group box leaves children that were disabled themselves disabled, so unchecking
	// the skip box without a location still offers only the DIN climates.
	groupBoxIndoorConditions->setEnabled(!checked);
	groupBoxOutdoorConditions->setEnabled(!checked);
	checkBoxLeftSideOutside->setEnabled(!checked && oneDimensional(field("geometryType").toInt()));
}


// The angles are written only for the dynamic outdoor climate, so the inputs follow that button.
void VlrNewProjectWPInterfaces::on_radioButtonOutsideFull_toggled(bool checked) {
	for (QWidget * w : std::initializer_list<QWidget *>{ labelOrientation, labelInclination, comboBoxOrientation, comboBoxInclination })
		w->setEnabled(checked);
}


// Turns the outside surface of a horizontal construction: with the top outside it faces up (0),
// with the bottom outside it faces down (180). A vertical wall keeps its angle whichever side is
// outside.
void VlrNewProjectWPInterfaces::on_checkBoxLeftSideOutside_toggled(bool checked) {
	if (field("geometryType").toInt() == VlrNewProjectWPGeometry::GT_1DHorizontal)
		comboBoxInclination->setValue(checked ? 0 : 180);
}


void VlrNewProjectWPInterfaces::createInterfaces(VALLORN::Project & project) const {
	if (checkBoxSkip->isChecked())
		return;
	const int type = field("geometryType").toInt();
	VALLORN::Disc & disc = project.discretization;
	std::vector<VALLORN::Assignment> & assignments = project.assignments.m_assignments;
	// The skipped case has returned already, so an enabled box here means a 1D construction.
	const bool assign = checkBoxLeftSideOutside->isEnabled();
	// the geometry page puts the first layer into column 0 (vertical) or the top row (horizontal)
	if (assign && !checkBoxLeftSideOutside->isChecked()) {
		// Keeps the first layer on the outside. With the left side inside, a wall of layers A, B
		// becomes B, A from left to right and its right side gets the outside interface. This must
		// precede the interface assignments below, whose ranges are already meant for the final
		// grid and would be mirrored too.
		if (type == VlrNewProjectWPGeometry::GT_1DHorizontal)
			mirror(disc.m_ySteps.m_values, assignments, &VALLORN::Range::m_bottom, &VALLORN::Range::m_top);
		else if (type == VlrNewProjectWPGeometry::GT_1DVertical)
			mirror(disc.m_xSteps.m_values, assignments, &VALLORN::Range::m_left, &VALLORN::Range::m_right);
	}

	IF inside;
	// The translated name is also the key that the assignments refer to, so they take it from
	// m_name instead of repeating the text.
	inside.m_name = tr("Inside").toUtf8().toStdString();
	inside.m_type = IF::IT_EngineeringIndoor;
	if (radioButtonInsideDIN->isChecked())
		inside.m_climateTypeIndoor = IF::CTI_IndoorDIN4108_2014;
	else {
		inside.m_climateTypeIndoor = IF::CTI_IndoorWTA;
		// With DIN ruled out by the branch, a button other than radioButtonInsideWTANormal can
		// only be the plus 5% one.
		inside.m_indoorWTAType = radioButtonInsideWTANormal->isChecked() ? IF::WTA_IndoorWTANormalLoad : IF::WTA_IndoorWTANormalp5Load;
		setParameter(inside, IF::P_CustomIndoorHeatTransferCoefficient, 8, "W/m2K");
		setParameter(inside, IF::P_CustomIndoorVaporTransferCoefficient, 2.5e-8, "s/m");
	}
	inside.m_otherSideType = IF::OS_SideIndoor;
	// Comes after the type and climate choices because the model depends on them; it throws if
	// there is none for the combination.
	inside.setInterfaceModel();

	IF outside;
	outside.m_name = tr("Outside").toUtf8().toStdString();
	outside.m_type = IF::IT_EngineeringOutdoor;
	if (radioButtonOutsideDIN->isChecked())
		outside.m_climateTypeOutdoor = IF::CTO_OutdoorDIN4108;
	else {
		outside.m_climateTypeOutdoor = IF::CTO_OutdoorUserData;
		for (IF::flag_t f : { IF::F_UseHeatCond, IF::F_UseVapDiff, IF::F_UseShortWaveRadiation, IF::F_UseLongWaveRadiation,
							  IF::F_UseStandardRain })
			setFlag(outside, f);
		setParameter(outside, IF::P_OutdoorConvectiveHeatTransferCoefficient, 12, "W/m2K");
		setParameter(outside, IF::P_OutdoorHeatTransferCoefficient, 12, "W/m2K");
		setParameter(outside, IF::P_OutdoorVaporTransferCoefficient, 7.5e-8, "s/m");
		setParameter(outside, IF::P_OutdoorAdsorptionCoefficient, 0.7, "-");
		setParameter(outside, IF::P_OutdoorEmissionCoefficient, 0.9, "-");
		setParameter(outside, IF::P_OutdoorRainShelteringCoefficient, 0.7, "-");
		// the numbers of the presets or of the typed texts (checked by validatePage())
		setParameter(outside, IF::P_Orientation, comboBoxOrientation->value(), "Deg");
		setParameter(outside, IF::P_Inclination, comboBoxInclination->value(), "Deg");
	}
	outside.m_otherSideType = IF::OS_SideOutdoor;
	outside.setInterfaceModel();
	// Both are added only after both models were set, so an exception from either adds no
	// interface.
	project.conditions.interfaces.push_back(inside);
	project.conditions.interfaces.push_back(outside);

	if (!assign)
		return;
	const bool horizontal = type == VlrNewProjectWPGeometry::GT_1DHorizontal;
	// The grid needs at least one step in this direction, because 0 - 1 wraps in unsigned
	// arithmetic.
	const unsigned int last = static_cast<unsigned int>((horizontal ? disc.m_ySteps : disc.m_xSteps).size()) - 1;
	// the side of grid index 0 (left, bottom) and the opposite one
	const bool firstSideOutside = horizontal ? !checkBoxLeftSideOutside->isChecked() : checkBoxLeftSideOutside->isChecked();
	// For a roof with its top outside, firstSideOutside is false: the bottom row 0 gets the inside
	// interface and the top row the outside one. With 5 rows, last is 4 and the top range covers
	// row 4 only; a wall of 5 columns uses column 4 in the same way.
	assignments.push_back(interfaceAssignment(horizontal ? VALLORN::Assignment::AL_Bottom : VALLORN::Assignment::AL_Left,
											  VALLORN::Range(0, 0, 0, 0, 0, 0), firstSideOutside ? outside.m_name : inside.m_name));
	assignments.push_back(interfaceAssignment(horizontal ? VALLORN::Assignment::AL_Top : VALLORN::Assignment::AL_Right,
											  horizontal ? VALLORN::Range(0, last, 0, 0, last, 0) : VALLORN::Range(last, 0, 0, last, 0, 0),
											  firstSideOutside ? inside.m_name : outside.m_name));
}

/*	The new-project wizard's interfaces and outputs pages in a wizard, driven as a user does:
	which side is outside for walls and floors (the grid mirrored where needed), the presets
	written into the interfaces, the angle checks, the outputs and output grids per
	calculation and construction type, and what blocks Next.
*/
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWizard>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>
#include <VALLORN_Project.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInterfaces.h"
#include "VlrNewProjectWPOutputs.h"
#include "VlrProjectCheck.h"
#include "VlrTestFixture.h"

typedef VALLORN::Interface IF;
typedef VALLORN::Assignment AS;

namespace {

/*! Stands for the location and geometry pages: their fields "locationSetType" and "geometryType". */
class ConstructionPage : public QWizardPage {
public:
	// Registered under the names the real pages use, so that the pages behind this one find their
	// fields. The check box is read as a bool, the spin box as the type number; its range 0 to 5
	// covers the six geometry types.
	ConstructionPage() {
		QVBoxLayout * lay = new QVBoxLayout(this);
		noClimate = new QCheckBox("no climate data", this);
		geometryType = new QSpinBox(this);
		geometryType->setRange(0, 5);
		lay->addWidget(noClimate);
		lay->addWidget(geometryType);
		registerField("locationSetType", noClimate);
		registerField("geometryType", geometryType);
	}
	QCheckBox *	noClimate;
	QSpinBox *	geometryType;
};

class InterfacesOutputsTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// the quantity list as the main window loads it
		QFile quantities(":/quantities.txt");
		ASSERT_TRUE(quantities.open(QIODevice::ReadOnly | QIODevice::Text));
		// A reference to the settings' own manager, so what is read or added here is what the
		// pages look up.
		KOR::QuantityManager & qm = VlrSettings::instance().m_quantityManager;
		qm.read(QString::fromUtf8(quantities.readAll()).toStdString());
		// The surface heat flux output needs this quantity. It is added only when the list does
		// not bring it along.
		if (qm.quantitiesWithName("TotalFluxHeat").empty())
			qm.addQuantity(KOR::Quantity(KOR::Quantity::QT_FLUX, "TotalFluxHeat", "heat", "W/m2", KOR::Color::fromHtml("#FF0000")));
		// The default style depends on the platform; a fixed one gives the pages the same layout
		// everywhere.
		m_wizard.setWizardStyle(QWizard::ModernStyle);
		m_calc = new VlrNewProjectWPCalculationType;
		m_construction = new ConstructionPage;
		m_interfaces = new VlrNewProjectWPInterfaces;
		m_outputs = new VlrNewProjectWPOutputs;
		// The order of this list is the order of Next. The empty page at the end keeps the outputs
		// page from being the last one, which would show Finish and leave no Next button to test.
		// The wizard takes ownership of the pages.
		for (QWizardPage * p : std::initializer_list<QWizardPage *>{ m_calc, m_construction, m_interfaces, m_outputs, new QWizardPage })
			m_wizard.addPage(p);
		m_wizard.resize(900, 700);
		m_wizard.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_wizard));
	}
	// Says nothing about success: a page that refuses to be left simply stays current, so callers
	// compare currentPage() afterwards.
	void next() { QTest::mouseClick(m_wizard.button(QWizard::NextButton), Qt::LeftButton); }
	bool nextEnabled() { return m_wizard.button(QWizard::NextButton)->isEnabled(); }
	// Clicks near the left edge at mid height. Check boxes and radio buttons react only on their
	// indicator and text, and the centre of a widget stretched by its layout may lie beside both.
	static void click(QAbstractButton * b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2)); }
	/*! Through the calculation page (thermal or not) and the stand-in to the interfaces page. */
	void toInterfaces(bool thermal, int geometryType, bool noClimate = false) {
		// Expects the wizard on its first page. A test that comes here a second time has to
		// restart the wizard or go back first.
		click(thermal ? m_calc->radioButtonPureThermal : m_calc->radioButtonHygrothermalSimulation);
		next();
		// Both fields are set before Next, so that the interfaces page finds the final values when
		// it opens.
		m_construction->geometryType->setValue(geometryType);
		m_construction->noClimate->setChecked(noClimate);
		next();
		ASSERT_EQ(m_wizard.currentPage(), m_interfaces);
	}
	// Replaces the text by keystrokes and leaves the field with Tab, so that validation runs as it
	// does for a user.
	static void type(QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Delete);
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Tab);
	}
	/*! What the geometry page writes for three layers (0.24, 0.1, 0.015 m, first layer outside):
		one step and one material assignment per layer, the first layer in column 0 of a wall
		and in the top row of a floor; 2D types get a 2 x 2 grid.
	*/
	static VALLORN::Project threeLayers(int geometryType) {
		VALLORN::Project p;
		const std::vector<double> layers{ 0.24, 0.1, 0.015 };
		const bool horizontal = geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal;
		// Relies on the order of the enumeration, in which the types after GT_1DHorizontal are the
		// ones that are not simple layers. They return without any assignment, so whatever a test
		// finds there later was added by the page.
		if (geometryType > VlrNewProjectWPGeometry::GT_1DHorizontal) {
			p.discretization.m_xSteps.m_values = { 0.1, 0.1 };
			p.discretization.m_ySteps.m_values = { 0.1, 0.1 };
			return p;
		}
		(horizontal ? p.discretization.m_xSteps : p.discretization.m_ySteps).m_values = { 1 };
		// The direction in which the layers lie: y for a floor, x for a wall. The other direction
		// gets one step of 1.
		std::vector<double> & steps = (horizontal ? p.discretization.m_ySteps : p.discretization.m_xSteps).m_values;
		steps.clear();
		const char * const names[3] = { "brick", "wool", "plaster" };
		for (unsigned int i = 0; i < 3; ++i) {
			// Rows count from the bottom and the first layer is on top, so "brick" goes to row 2
			// of a floor but to column 0 of a wall.
			const unsigned int cell = horizontal ? 2 - i : i;
			// Only makes room. A floor fills the steps from the back, so the thicknesses follow in
			// a second loop once the three entries exist. The result is { 0.24, 0.1, 0.015 } for a
			// wall and { 0.015, 0.1, 0.24 } for a floor.
			steps.push_back(0);
			AS a(AS::AT_Material);
			a.m_range = horizontal ? VALLORN::Range(0, cell, 0, 0, cell, 0) : VALLORN::Range(cell, 0, 0, cell, 0, 0);
			a.m_reference = names[i];
			p.assignments.m_assignments.push_back(a);
		}
		for (unsigned int i = 0; i < 3; ++i)
			steps[horizontal ? 2 - i : i] = layers[i];
		return p;
	}
	/*! The reference assigned at a location, empty when none. */
	static std::string at(const VALLORN::Project & p, AS::type_t type, AS::location_t location, unsigned int * index = nullptr) {
		// The first match wins. The index is the column for the left and right sides and the row
		// otherwise; it is not touched when nothing matches, so callers preset it with a value no
		// grid here has.
		for (const AS & a : p.assignments.m_assignments)
			if (a.m_type == type && a.m_location == location) {
				if (index != nullptr)
					*index = location == AS::AL_Left || location == AS::AL_Right ? a.m_range.m_left : a.m_range.m_bottom;
				return a.m_reference;
			}
		return std::string();
	}
	/*! The material of each cell along the construction. */
	static std::vector<std::string> cellMaterials(const VALLORN::Project & p, bool horizontal) {
		// Sized for the three layers of threeLayers(), so this suits only the 1D projects. A cell
		// without material stays an empty string.
		std::vector<std::string> cells(3);
		for (const AS & a : p.assignments.m_assignments)
			if (a.m_type == AS::AT_Material)
				cells[horizontal ? a.m_range.m_bottom : a.m_range.m_left] = a.m_reference;
		return cells;
	}

	QWizard							m_wizard;
	VlrNewProjectWPCalculationType *	m_calc = nullptr;
	ConstructionPage *				m_construction = nullptr;
	VlrNewProjectWPInterfaces *		m_interfaces = nullptr;
	VlrNewProjectWPOutputs *		m_outputs = nullptr;
};

} // namespace


// ---- interfaces ----

struct SideCase {
	const char *				name;
	int							geometryType;
	bool						outsideFirst;	///< "Left (Top) side is outside" left checked
	double						inclination;	///< of the outside surface, as the page sets it
	std::vector<double>			steps;			///< along the construction, grid order
	std::vector<std::string>	cells;			///< material per cell, grid order
	const char *				onFirstSide;	///< interface on "Left" (wall) or "Bottom" (floor)
	const char *				onLastSide;
};

// Lets GoogleTest print a case by its name when it fails, in place of the bytes of the struct. The
// other case types below have the same operator for the same reason.
std::ostream & operator<<(std::ostream & os, const SideCase & c) { return os << c.name; }

class InterfaceSides : public InterfacesOutputsTest, public ::testing::WithParamInterface<SideCase> {};

// The page's choice and the project's grid are brought together here: the wizard supplies which
// side is outside, threeLayers() the grid with the first layer as the outer one, and
// createInterfaces() must mirror the grid when the two disagree.
TEST_P(InterfaceSides, outsideInterfaceLiesNextToTheFirstLayer) {
	const SideCase & c = GetParam();
	toInterfaces(false, c.geometryType);
	EXPECT_FALSE(m_interfaces->checkBoxSkip->isChecked());
	EXPECT_TRUE(m_interfaces->checkBoxLeftSideOutside->isEnabled());
	EXPECT_EQ(m_interfaces->labelWarning->isVisible(), false);
	// The box starts checked, so one click turns it off and a case with outsideFirst leaves it
	// alone.
	if (!c.outsideFirst)
		click(m_interfaces->checkBoxLeftSideOutside);
	// Checked before leaving the page: a floor whose underside is outside must have switched from
	// 0 to 180 degrees by itself, while a wall stays at 90 either way.
	EXPECT_DOUBLE_EQ(m_interfaces->comboBoxInclination->value(), c.inclination);
	next();
	ASSERT_EQ(m_wizard.currentPage(), m_outputs);
	VALLORN::Project p = threeLayers(c.geometryType);
	m_interfaces->createInterfaces(p);
	const bool horizontal = c.geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal;
	EXPECT_EQ((horizontal ? p.discretization.m_ySteps : p.discretization.m_xSteps).m_values, c.steps);
	EXPECT_EQ(cellMaterials(p, horizontal), c.cells);
	ASSERT_EQ(p.conditions.interfaces.size(), 2u);
	// The inside comes first whichever side it lies on. The other tests rely on this order when
	// they read interfaces[0] and interfaces[1].
	EXPECT_EQ(p.conditions.interfaces[0].m_name, "Inside");
	EXPECT_EQ(p.conditions.interfaces[1].m_name, "Outside");
	// 99 is no column or row of these grids, so an interface that was not assigned cannot pass for
	// index 0 or 2.
	unsigned int first = 99, last = 99;
	EXPECT_EQ(at(p, AS::AT_Interface, horizontal ? AS::AL_Bottom : AS::AL_Left, &first), c.onFirstSide);
	EXPECT_EQ(at(p, AS::AT_Interface, horizontal ? AS::AL_Top : AS::AL_Right, &last), c.onLastSide);
	// The interface on the left or bottom belongs to the first cell, the one on the right or top
	// to the last of the three.
	EXPECT_EQ(first, 0u);
	EXPECT_EQ(last, 2u);
	EXPECT_DOUBLE_EQ(p.conditions.interfaces[1].m_para[IF::P_Inclination].get_value("Deg"), c.inclination);
}

// "brick" is the outer layer throughout. The floor with its top outside already has it in row 2
// and stays as it is; with the bottom outside the rows are turned, "brick" comes to row 0 and
// "Outside" is assigned to the bottom.
INSTANTIATE_TEST_SUITE_P(Cases, InterfaceSides, ::testing::Values(
	SideCase{ "wallLeftOutside", VlrNewProjectWPGeometry::GT_1DVertical, true, 90, { 0.24, 0.1, 0.015 },
			  { "brick", "wool", "plaster" }, "Outside", "Inside" },
	SideCase{ "wallRightOutsideIsMirrored", VlrNewProjectWPGeometry::GT_1DVertical, false, 90, { 0.015, 0.1, 0.24 },
			  { "plaster", "wool", "brick" }, "Inside", "Outside" },
	SideCase{ "floorTopOutside", VlrNewProjectWPGeometry::GT_1DHorizontal, true, 0, { 0.015, 0.1, 0.24 },
			  { "plaster", "wool", "brick" }, "Inside", "Outside" },
	SideCase{ "floorBottomOutsideIsMirroredAndFacesDownwards", VlrNewProjectWPGeometry::GT_1DHorizontal, false, 180,
			  { 0.24, 0.1, 0.015 }, { "brick", "wool", "plaster" }, "Outside", "Inside" }),
	[](const ::testing::TestParamInfo<SideCase> & i) { return std::string(i.param.name); });

TEST_F(InterfacesOutputsTest, otherConstructionsGetBothInterfacesUnassigned) {
	for (int type : { 2, 3, 4, 5 }) {
		SCOPED_TRACE(type);
		// Each round needs the first page again, since toInterfaces() starts from there.
		m_wizard.restart();
		toInterfaces(false, type);
		EXPECT_FALSE(m_interfaces->checkBoxLeftSideOutside->isEnabled());
		EXPECT_TRUE(m_interfaces->labelWarning->isVisible());
		// Skipping and unskipping disables and enables the page's controls. The side box must not
		// be enabled along with them when the type has no outer side to choose.
		click(m_interfaces->checkBoxSkip);
		click(m_interfaces->checkBoxSkip);
		EXPECT_FALSE(m_interfaces->checkBoxLeftSideOutside->isEnabled()) << "toggling the skip box keeps it off";
		VALLORN::Project p = threeLayers(type);
		const VALLORN::Project before = p;
		m_interfaces->createInterfaces(p);
		EXPECT_EQ(p.conditions.interfaces.size(), 2u);
		// These grids come without assignments, so an empty list shows that neither interface was
		// assigned. Both still exist for the user to place later.
		EXPECT_TRUE(p.assignments.m_assignments.empty());
		EXPECT_EQ(p.discretization.m_xSteps.m_values, before.discretization.m_xSteps.m_values);
	}
}

// The opposite start of the other tests: with "no climate data" set, the page opens with the skip
// box checked and its groups disabled, and Next is possible without touching anything.
TEST_F(InterfacesOutputsTest, withoutClimateDataThePageOpensSkippedAndAddsNothing) {
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DVertical, true);
	EXPECT_TRUE(m_interfaces->checkBoxSkip->isChecked());
	EXPECT_FALSE(m_interfaces->groupBoxIndoorConditions->isEnabled());
	EXPECT_FALSE(m_interfaces->groupBoxOutdoorConditions->isEnabled());
	EXPECT_FALSE(m_interfaces->checkBoxLeftSideOutside->isEnabled());
	next();
	VALLORN::Project p = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
	m_interfaces->createInterfaces(p);
	EXPECT_TRUE(p.conditions.interfaces.empty());
	// The three material assignments from threeLayers() and nothing more.
	EXPECT_EQ(p.assignments.m_assignments.size(), 3u);
}

TEST_F(InterfacesOutputsTest, withoutLocationOnlyTheClimatesThatNeedNoLocationAreOffered) {
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DVertical, true);
	// The page opens skipped without climate data; only after this click do its choices count.
	click(m_interfaces->checkBoxSkip);
	ASSERT_FALSE(m_interfaces->checkBoxSkip->isChecked());
	// the climates computed from the location's outdoor climate are greyed out and say why
	for (QRadioButton * r : { m_interfaces->radioButtonInsideWTANormal, m_interfaces->radioButtonInsideWTANormalPlus5,
							  m_interfaces->radioButtonOutsideFull }) {
		// Puts the button's name in front of a failure, since the three share the same checks.
		SCOPED_TRACE(r->objectName().toStdString());
		EXPECT_FALSE(r->isEnabled());
		EXPECT_TRUE(r->toolTip().contains("outdoor climate of the location")) << r->toolTip().toStdString();
	}
	EXPECT_TRUE(m_interfaces->radioButtonInsideDIN->isEnabled());
	// The choice must have moved to the DIN climates by itself. A disabled button left checked
	// would still be written into the project.
	EXPECT_TRUE(m_interfaces->radioButtonInsideDIN->isChecked());
	EXPECT_TRUE(m_interfaces->radioButtonOutsideDIN->isChecked());
	EXPECT_TRUE(m_interfaces->labelNoLocation->isVisible());
	EXPECT_FALSE(m_interfaces->comboBoxOrientation->isEnabled());
	// a click on a greyed-out choice changes nothing
	click(m_interfaces->radioButtonInsideWTANormalPlus5);
	EXPECT_TRUE(m_interfaces->radioButtonInsideDIN->isChecked());
	VallornGuiTest::screenshot(&m_wizard, "Vallorn6_NewProjectWizard_InterfacesWithoutLocation");
	next();
	VALLORN::Project p = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
	m_interfaces->createInterfaces(p);
	ASSERT_EQ(p.conditions.interfaces.size(), 2u);
	EXPECT_EQ(p.conditions.interfaces[0].m_climateTypeIndoor, IF::CTI_IndoorDIN4108_2014);
	EXPECT_EQ(p.conditions.interfaces[1].m_climateTypeOutdoor, IF::CTO_OutdoorDIN4108);
	// The project check has to agree with the page: nothing in this project asks for a location's
	// climate.
	EXPECT_TRUE(checkLocationClimateNeeds(p).empty());

	// back to choose a location: the presets return
	for (int page = 0; page < 3; ++page)
		m_wizard.back();
	// Three steps back from the outputs page lead over the interfaces and construction pages to
	// the first one.
	ASSERT_EQ(m_wizard.currentPage(), m_calc);
	// Same wizard, now with climate data. The fallback to the DIN climates must not stick, and the
	// explanation in the tool tips has to go again.
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DVertical, false);
	EXPECT_TRUE(m_interfaces->radioButtonInsideWTANormalPlus5->isEnabled());
	EXPECT_TRUE(m_interfaces->radioButtonInsideWTANormalPlus5->isChecked());
	EXPECT_TRUE(m_interfaces->radioButtonOutsideFull->isChecked());
	EXPECT_TRUE(m_interfaces->radioButtonOutsideFull->toolTip().isEmpty());
	EXPECT_FALSE(m_interfaces->labelNoLocation->isVisible());
}

TEST_F(InterfacesOutputsTest, seededOutsideSideReachesTheBoxAlsoWhenOpenedSkipped) {
	// Set before the page is first opened, and then opened skipped, so the value has to survive
	// both until the box becomes editable. False means that the top, or for a wall the left side,
	// is not the outside.
	m_interfaces->setSeed(false);
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DHorizontal, true);
	// The text follows the geometry type even while the page is skipped.
	EXPECT_EQ(m_interfaces->checkBoxLeftSideOutside->text(), "Top side is outside");
	click(m_interfaces->checkBoxSkip);
	ASSERT_TRUE(m_interfaces->checkBoxLeftSideOutside->isEnabled());
	EXPECT_FALSE(m_interfaces->checkBoxLeftSideOutside->isChecked());
	// With the underside outside, the surface faces downwards.
	EXPECT_DOUBLE_EQ(m_interfaces->comboBoxInclination->value(), 180);
}

struct PresetCase {
	const char *				name;
	// Pointers to members, because the cases are created before any page exists: they say which
	// button, and the test applies them to its own page.
	QRadioButton * VlrNewProjectWPInterfaces::*	inside;
	QRadioButton * VlrNewProjectWPInterfaces::*	outside;
	IF::climateTypeIndoor_t		indoor;
	// NUM_WTA is what an interface without a WTA climate is expected to hold, as in the DIN case.
	IF::indoorWTAType_t			wta;
	IF::climateTypeOutdoor_t	outdoor;
};

std::ostream & operator<<(std::ostream & os, const PresetCase & c) { return os << c.name; }

class InterfacePresets : public InterfacesOutputsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(InterfacePresets, radioButtonsGiveTheClimateModels) {
	const PresetCase & c = GetParam();
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DVertical);
	click(m_interfaces->*c.inside);
	click(m_interfaces->*c.outside);
	// Only the climate from the location's data depends on the direction the surface faces, so the
	// orientation box is enabled for it alone.
	const bool dynamic = c.outdoor == IF::CTO_OutdoorUserData;
	EXPECT_EQ(m_interfaces->comboBoxOrientation->isEnabled(), dynamic);
	// Looked up by the angle stored with the entry, so the test does not depend on the text shown
	// for it. 180 degrees differs from the preset of 270, which proves that the choice is taken
	// over.
	if (dynamic)
		m_interfaces->comboBoxOrientation->setCurrentIndex(m_interfaces->comboBoxOrientation->findData(180.0));
	next();
	VALLORN::Project p = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
	m_interfaces->createInterfaces(p);
	ASSERT_EQ(p.conditions.interfaces.size(), 2u);
	const IF & inside = p.conditions.interfaces[0];
	const IF & outside = p.conditions.interfaces[1];
	EXPECT_EQ(inside.m_type, IF::IT_EngineeringIndoor);
	EXPECT_EQ(inside.m_climateTypeIndoor, c.indoor);
	EXPECT_EQ(inside.m_indoorWTAType, c.wta);
	EXPECT_EQ(inside.m_otherSideType, IF::OS_SideIndoor);
	EXPECT_NE(inside.interfaceModel(), nullptr);
	// The WTA climate writes its own transfer coefficients. For DIN the parameter has to stay
	// unset, which shows as an empty name.
	if (c.indoor == IF::CTI_IndoorWTA) {
		EXPECT_DOUBLE_EQ(inside.m_para[IF::P_CustomIndoorHeatTransferCoefficient].get_value("W/m2K"), 8);
		EXPECT_DOUBLE_EQ(inside.m_para[IF::P_CustomIndoorVaporTransferCoefficient].get_value("s/m"), 2.5e-8);
	}
	else
		EXPECT_TRUE(inside.m_para[IF::P_CustomIndoorHeatTransferCoefficient].m_name.empty());
	EXPECT_EQ(outside.m_type, IF::IT_EngineeringOutdoor);
	EXPECT_EQ(outside.m_climateTypeOutdoor, c.outdoor);
	EXPECT_EQ(outside.m_otherSideType, IF::OS_SideOutdoor);
	EXPECT_NE(outside.interfaceModel(), nullptr);
	// the DIN outdoor surface keeps the default orientation and inclination
	EXPECT_DOUBLE_EQ(outside.m_para[IF::P_Orientation].get_value("Deg"), dynamic ? 180 : 0);
	EXPECT_DOUBLE_EQ(outside.m_para[IF::P_Inclination].get_value("Deg"), 90);
	// Standard rain goes with the dynamic outdoor climate and stays off for DIN.
	EXPECT_EQ(outside.m_flag[IF::F_UseStandardRain].m_state, dynamic);
	if (dynamic) {
		EXPECT_DOUBLE_EQ(outside.m_para[IF::P_OutdoorHeatTransferCoefficient].get_value("W/m2K"), 12);
		EXPECT_DOUBLE_EQ(outside.m_para[IF::P_OutdoorVaporTransferCoefficient].get_value("s/m"), 7.5e-8);
		EXPECT_DOUBLE_EQ(outside.m_para[IF::P_OutdoorAdsorptionCoefficient].get_value("-"), 0.7);
		EXPECT_DOUBLE_EQ(outside.m_para[IF::P_OutdoorEmissionCoefficient].get_value("-"), 0.9);
		EXPECT_DOUBLE_EQ(outside.m_para[IF::P_OutdoorRainShelteringCoefficient].get_value("-"), 0.7);
	}
}

// Three combinations are enough to press each of the three indoor and two outdoor buttons at least
// once.
INSTANTIATE_TEST_SUITE_P(Cases, InterfacePresets, ::testing::Values(
	PresetCase{ "dinInsideDinOutside", &VlrNewProjectWPInterfaces::radioButtonInsideDIN, &VlrNewProjectWPInterfaces::radioButtonOutsideDIN,
				IF::CTI_IndoorDIN4108_2014, IF::NUM_WTA, IF::CTO_OutdoorDIN4108 },
	PresetCase{ "wtaNormalDynamicSouth", &VlrNewProjectWPInterfaces::radioButtonInsideWTANormal, &VlrNewProjectWPInterfaces::radioButtonOutsideFull,
				IF::CTI_IndoorWTA, IF::WTA_IndoorWTANormalLoad, IF::CTO_OutdoorUserData },
	PresetCase{ "wtaPlus5DynamicSouth", &VlrNewProjectWPInterfaces::radioButtonInsideWTANormalPlus5,
				&VlrNewProjectWPInterfaces::radioButtonOutsideFull, IF::CTI_IndoorWTA, IF::WTA_IndoorWTANormalp5Load, IF::CTO_OutdoorUserData }),
	[](const ::testing::TestParamInfo<PresetCase> & i) { return std::string(i.param.name); });

// Angles are kept as the text a user types. The message is the one expected in a tool tip, empty
// when the input is accepted.
struct AngleCase {
	const char *	name;
	const char *	orientation;
	const char *	inclination;
	bool			accepted;
	const char *	message;
};

std::ostream & operator<<(std::ostream & os, const AngleCase & c) { return os << c.name; }

class InterfaceAngles : public InterfacesOutputsTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(InterfaceAngles, typedAnglesAreCheckedOnNext) {
	const AngleCase & c = GetParam();
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DVertical);
	// Typed into the line edit of the combo box, as free input beside the angles offered in its
	// list.
	type(m_interfaces->comboBoxOrientation->lineEdit(), c.orientation);
	type(m_interfaces->comboBoxInclination->lineEdit(), c.inclination);
	next();
	// Works both ways: accepted input must reach the outputs page, refused input must stay on this
	// one.
	EXPECT_EQ(m_wizard.currentPage() == m_outputs, c.accepted);
	if (!c.accepted) {
		// The message sits at the field that is wrong, so the two tool tips are joined and the
		// case need not say which one it means.
		const QString tips = m_interfaces->comboBoxOrientation->toolTip() + m_interfaces->comboBoxInclination->toolTip();
		EXPECT_TRUE(tips.contains(c.message)) << tips.toStdString();
	}
	else {
		// The typed text is the reference: "45" has to arrive in the project as 45 degrees,
		// without being moved to an angle of the list.
		VALLORN::Project p = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
		m_interfaces->createInterfaces(p);
		EXPECT_DOUBLE_EQ(p.conditions.interfaces[1].m_para[IF::P_Orientation].get_value("Deg"), QString(c.orientation).toDouble());
		EXPECT_DOUBLE_EQ(p.conditions.interfaces[1].m_para[IF::P_Inclination].get_value("Deg"), QString(c.inclination).toDouble());
	}
}

// The upper bounds themselves, 360 and 180, are allowed. The refused cases lie just beyond a
// bound, 360.5, -1 and 181, each with the other angle valid so that only one message can be meant.
INSTANTIATE_TEST_SUITE_P(Cases, InterfaceAngles, ::testing::Values(
	AngleCase{ "bothBoundsIncluded", "360", "180", true, "" },
	AngleCase{ "typedInBetween", "45", "30", true, "" },
	AngleCase{ "orientationAbove", "360.5", "90", false, "Orientation angle out of range." },
	AngleCase{ "orientationBelow", "-1", "90", false, "Orientation angle out of range." },
	AngleCase{ "inclinationAbove", "90", "181", false, "Inclination angle out of range." }),
	[](const ::testing::TestParamInfo<AngleCase> & i) { return std::string(i.param.name); });


// ---- outputs ----

namespace {

/*! An output as created: name, quantity, grid, space type, unit, location and the range
	along the construction (first and last index).
*/
struct Out {
	std::string					name;
	std::string					quantity;
	std::string					grid;
	VALLORN::OutputFile::space_type_t space;
	std::string					unit;
	AS::location_t				location;
	unsigned int				low;
	unsigned int				high;
	// Compares every member, since the expected lists are checked as whole vectors, order
	// included.
	bool operator==(const Out & o) const {
		return name == o.name && quantity == o.quantity && grid == o.grid && space == o.space && unit == o.unit &&
			   location == o.location && low == o.low && high == o.high;
	}
};

// The enumerations are printed as numbers. With this, a failed comparison shows the outputs in
// readable form.
std::ostream & operator<<(std::ostream & os, const Out & o) {
	return os << o.name << " [" << o.quantity << ", " << o.grid << ", " << int(o.space) << ", " << o.unit << ", " << int(o.location)
			  << ", " << o.low << ".." << o.high << "]";
}

// The names of the two output grids carry their step, so these texts hold only for the page's
// preset steps: 1.5 days and 1 hour.
const char * const FIELDS = "Fields/Profiles (1.5 d)";
const char * const SINGLES = "Single values (1 h)";
const VALLORN::OutputFile::space_type_t SINGLE = VALLORN::OutputFile::OST_Single;
const VALLORN::OutputFile::space_type_t MEAN = VALLORN::OutputFile::OST_Mean;
const VALLORN::OutputFile::space_type_t INTEGRAL = VALLORN::OutputFile::OST_Integral;

/*! The outputs of the project with their assignments, ranges along x (wall) or y (floor). */
std::vector<Out> outputsOf(const VALLORN::Project & p, bool horizontal) {
	// Joins each output with the assignments that refer to it by name. An output nobody assigned
	// is left out and one assigned twice appears twice, so either mistake changes the list and
	// fails the comparison.
	std::vector<Out> outs;
	for (const VALLORN::OutputFile & f : p.outputs.files)
		for (const AS & a : p.assignments.m_assignments)
			if (a.m_type == AS::AT_Output && a.m_reference == f.m_name) {
				EXPECT_EQ(f.m_timeType, VALLORN::OutputFile::OTT_None) << f.m_name;
				// The range is read along the layers: rows for a floor, columns otherwise, also
				// for the 2D types.
				outs.push_back(Out{ f.m_name, f.m_quantity, f.m_gridName, f.m_spaceType, f.m_unit, a.m_location,
									horizontal ? a.m_range.m_bottom : a.m_range.m_left, horizontal ? a.m_range.m_top : a.m_range.m_right });
			}
	return outs;
}

} // namespace

struct OutputCase {
	const char *		name;
	bool				thermal;
	int					geometryType;
	bool				outsideFirst;
	std::vector<Out>	outputs;
};

std::ostream & operator<<(std::ostream & os, const OutputCase & c) { return os << c.name; }

class PredefinedOutputs : public InterfacesOutputsTest, public ::testing::WithParamInterface<OutputCase> {};

// Runs the three pages together. The calculation type decides on the moisture outputs, the
// geometry type on the surface outputs, and the outside choice on which end of the grid is called
// the outer surface.
TEST_P(PredefinedOutputs, createdForTheCalculationAndConstruction) {
	const OutputCase & c = GetParam();
	toInterfaces(c.thermal, c.geometryType);
	if (!c.outsideFirst)
		click(m_interfaces->checkBoxLeftSideOutside);
	next();
	ASSERT_EQ(m_wizard.currentPage(), m_outputs);
	const bool oneD = c.geometryType < VlrNewProjectWPGeometry::GT_2D;
	EXPECT_EQ(m_outputs->groupBox1DOutputs->isEnabled(), oneD);
	for (QCheckBox * b : { m_outputs->checkBoxOPRelativeHumidityProfile, m_outputs->checkBoxOPMoistureContentProfile,
						   m_outputs->checkBoxOPMoistureMassIntegral, m_outputs->checkBoxOPSurfaceRelativeHumidity }) {
		EXPECT_EQ(b->isChecked(), !c.thermal) << b->objectName().toStdString();
		// For a 2D type the surface humidity box is still checked but disabled, as its group
		// applies to 1D constructions only. A checked box alone therefore does not mean that the
		// output is created.
		EXPECT_EQ(b->isEnabled(), !c.thermal && (oneD || b != m_outputs->checkBoxOPSurfaceRelativeHumidity));
	}
	VALLORN::Project p = threeLayers(c.geometryType);
	// The interfaces go first, as in the wizard: they may mirror the grid, and the surface outputs
	// have to fit the grid as it is afterwards.
	m_interfaces->createInterfaces(p);
	m_outputs->createOutputs(p);
	ASSERT_EQ(p.outputs.grids.size(), 2u);
	EXPECT_EQ(p.outputs.grids[0].m_name, FIELDS);
	EXPECT_EQ(p.outputs.grids[1].m_name, SINGLES);
	// Asserted because the interval is accessed right below.
	ASSERT_EQ(p.outputs.grids[1].m_intervals.size(), 1u);
	// The project keeps a value that compares in any unit: 1.5 d are 36 h.
	EXPECT_DOUBLE_EQ(p.outputs.grids[0].m_intervals[0].m_para[VALLORN::Interval::P_StepSize].get_value("h"), 36);
	EXPECT_DOUBLE_EQ(p.outputs.grids[1].m_intervals[0].m_para[VALLORN::Interval::P_StepSize].get_value("h"), 1);
	EXPECT_DOUBLE_EQ(p.outputs.grids[1].m_intervals[0].m_para[VALLORN::Interval::P_Duration].m_value, 0) << "to the end";
	EXPECT_EQ(outputsOf(p, c.geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal), c.outputs);
}

namespace {

const AS::location_t EL = AS::AL_Element;

/*! The outputs of a hygrothermal three-layer construction: whole grid 0..2; the outer side's index. */
std::vector<Out> hygrothermal1D(unsigned int outer, AS::location_t outerLocation, AS::location_t innerLocation) {
	// With three cells the two surfaces lie at indices 0 and 2, so 2 - outer gives the opposite
	// end in both directions.
	const unsigned int inner = 2 - outer;
	const bool outerFirst = outer == 0;
	// Makes the pair of outputs for both surfaces. Temperature and humidity are values of the
	// outermost cell, so they are located at the element; the heat flux crosses the surface and is
	// located at that side.
	auto side = [&](const std::string & what, const char * q, const char * unit, bool located) {
		std::vector<Out> two{ Out{ what + " - outer surface", q, SINGLES, MEAN, unit, located ? outerLocation : EL, outer, outer },
							  Out{ what + " - inner surface", q, SINGLES, MEAN, unit, located ? innerLocation : EL, inner, inner } };
		// The list runs from the low to the high index of the grid. With the outside at index 2
		// the inner surface comes first.
		if (!outerFirst)
			std::swap(two[0], two[1]);
		return two;
	};
	// Profiles cover the whole grid and use the coarse time grid; the integral is a single number
	// per time and uses the hourly one. The first four entries are those that do not depend on a
	// surface, which hygrothermal2D() makes use of.
	std::vector<Out> outs{ { "Temperature profile", "Temperature", FIELDS, SINGLE, "C", EL, 0, 2 },
						   { "Relative humidity profile", "RelativeHumidity", FIELDS, SINGLE, "%", EL, 0, 2 },
						   { "Moisture content profile", "MoistureMassDensity", FIELDS, SINGLE, "kg/m3", EL, 0, 2 },
						   { "Moisture content integral", "MoistureMassDensity", SINGLES, INTEGRAL, "kg", EL, 0, 2 } };
	for (const std::vector<Out> & s : { side("Surface temperature", "Temperature", "C", false),
										side("Surface relative humidity", "RelativeHumidity", "%", false),
										side("Surface heat flux", "TotalFluxHeat", "W/m2", true) })
		outs.insert(outs.end(), s.begin(), s.end());
	return outs;
}

// Keeps the outputs without moisture: the temperature profile, two surface temperatures and two
// heat fluxes, five of the ten.
std::vector<Out> thermal1D() {
	std::vector<Out> outs = hygrothermal1D(0, AS::AL_Left, AS::AL_Right);
	std::vector<Out> kept;
	for (const Out & o : outs)
		if (o.quantity == "Temperature" || o.quantity == "TotalFluxHeat")
			kept.push_back(o);
	return kept;
}

std::vector<Out> hygrothermal2D() {
	std::vector<Out> outs = hygrothermal1D(0, AS::AL_Left, AS::AL_Right);
	// Drops the six surface outputs behind the profiles and the integral.
	outs.resize(4);
	// The 2D grid of threeLayers() has two columns, so the whole width is 0 to 1 and not 0 to 2.
	for (Out & o : outs)
		o.high = 1;
	return outs;
}

} // namespace

// The outer index follows from the mirroring: a wall with the right side outside has it at 2, a
// floor with the top outside as well, since rows count from the bottom.
INSTANTIATE_TEST_SUITE_P(Cases, PredefinedOutputs, ::testing::Values(
	OutputCase{ "wallOutsideLeft", false, VlrNewProjectWPGeometry::GT_1DVertical, true, hygrothermal1D(0, AS::AL_Left, AS::AL_Right) },
	OutputCase{ "wallOutsideRight", false, VlrNewProjectWPGeometry::GT_1DVertical, false, hygrothermal1D(2, AS::AL_Right, AS::AL_Left) },
	OutputCase{ "floorOutsideTop", false, VlrNewProjectWPGeometry::GT_1DHorizontal, true, hygrothermal1D(2, AS::AL_Top, AS::AL_Bottom) },
	OutputCase{ "floorOutsideBottom", false, VlrNewProjectWPGeometry::GT_1DHorizontal, false, hygrothermal1D(0, AS::AL_Bottom, AS::AL_Top) },
	OutputCase{ "thermalWall", true, VlrNewProjectWPGeometry::GT_1DVertical, true, thermal1D() },
	OutputCase{ "hygrothermal2D", false, VlrNewProjectWPGeometry::GT_2D, true, hygrothermal2D() }),
	[](const ::testing::TestParamInfo<OutputCase> & i) { return std::string(i.param.name); });

TEST_F(InterfacesOutputsTest, outputStepsNameTheGridsAndInvalidStepsBlockNextAlsoWhenSkipped) {
	toInterfaces(false, VlrNewProjectWPGeometry::GT_1DVertical);
	next();
	ASSERT_EQ(m_wizard.currentPage(), m_outputs);
	EXPECT_TRUE(nextEnabled());
	// Zero is a number but no usable step, so it is refused like text would be, with the reason in
	// the tool tip.
	type(m_outputs->lineEditSingleGrid, "0");
	EXPECT_FALSE(nextEnabled());
	EXPECT_EQ(m_outputs->lineEditSingleGrid->toolTip(), "A positive numeric value is required.");
	click(m_outputs->checkBoxSkip);
	EXPECT_FALSE(m_outputs->groupBox->isEnabled());
	EXPECT_FALSE(m_outputs->groupBox1DOutputs->isEnabled());
	EXPECT_FALSE(nextEnabled()) << "an invalid step blocks Next even when skipped";
	click(m_outputs->checkBoxSkip);
	type(m_outputs->lineEditSingleGrid, "0.5");
	EXPECT_TRUE(nextEnabled());
	// Changing the unit converts the number in the field, 1.5 d becomes 36 h, so the step itself
	// stays and only the grid's name changes.
	m_outputs->comboBoxFieldsGrid->setCurrentIndex(m_outputs->comboBoxFieldsGrid->findText("h"));
	VALLORN::Project p = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
	m_outputs->createOutputs(p);
	ASSERT_EQ(p.outputs.grids.size(), 2u);
	EXPECT_EQ(p.outputs.grids[0].m_name, "Fields/Profiles (36 h)") << "the same step in the unit chosen";
	EXPECT_EQ(p.outputs.grids[1].m_name, "Single values (0.5 h)");
	// The outputs refer to their grid by name, so a changed step must reach the reference too,
	// otherwise they would point to a grid that does not exist.
	for (const VALLORN::OutputFile & f : p.outputs.files)
		if (f.m_name.find("Surface") == 0) {
			EXPECT_EQ(f.m_gridName, "Single values (0.5 h)") << f.m_name;
		}
	// skipped: no grids and no outputs
	click(m_outputs->checkBoxSkip);
	// A fresh project, since the one above already holds grids and outputs. Only its three
	// material assignments may be left afterwards.
	VALLORN::Project skipped = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
	m_outputs->createOutputs(skipped);
	EXPECT_TRUE(skipped.outputs.grids.empty());
	EXPECT_TRUE(skipped.outputs.files.empty());
	EXPECT_EQ(skipped.assignments.m_assignments.size(), 3u);
}

TEST_F(InterfacesOutputsTest, unknownQuantityIsNamed) {
	VALLORN::Project p = threeLayers(VlrNewProjectWPGeometry::GT_1DVertical);
	try {
		m_outputs->createFieldOutput(p, "x", "NoSuchQuantity", "grid");
		// Reached only when the call returns normally, which counts as a failure here.
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_NE(ex.msgStack().find("Invalid/unrecognized quantity 'NoSuchQuantity'."), std::string::npos) << ex.msgStack();
	}
	// The exception has to leave the project as it was, without a half-made output.
	EXPECT_TRUE(p.outputs.files.empty());
}

/*! The interfaces page as photographed for a construction: the side box, the warning, the
	chosen climates with the outside surface's angles, the comment on how the interfaces are
	assigned.
*/
struct InterfacesShot {
	const char *	name;
	int				geometryType;
	const char *	side;
	bool			sideEnabled;
	bool			warning;
	const char *	inclination;
	const char *	comment;
};

/*! The outputs page as photographed: each output box checked and enabled or not. */
struct OutputsShot {
	const char *	name;
	bool			thermal;
	int				geometryType;
	bool			surfacesOffered;
	// temperature, humidity, moisture content profiles, moisture mass; surface temperature,
	// humidity, heat flux: checked, enabled
	std::vector<std::pair<bool, bool>>	boxes;
};

/*! The pages as photographed, each checked where it is taken, nothing cut on the page. */
TEST_F(InterfacesOutputsTest, screenshotsOfThePages) {
	// Asks for the current page when called, so the same check serves both the interfaces and the
	// outputs pages.
	auto expectNothingClipped = [&]() {
		const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_wizard.currentPage());
		EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	};
	// The 2D construction has to stay last: the wizard is left on its interfaces page, and the
	// first outputs shot continues from there.
	const InterfacesShot interfaceShots[] = {
		{ "Vallorn6_NewProjectWizard_InterfacesWall", VlrNewProjectWPGeometry::GT_1DVertical, "Left side is outside", true, false,
		  "90° (vertical, wall)",
		  "The construction is a vertical wall: the interfaces are assigned to its left and right sides." },
		{ "Vallorn6_NewProjectWizard_InterfacesFloor", VlrNewProjectWPGeometry::GT_1DHorizontal, "Top side is outside", true, false,
		  "0° (facing upwards, roof)",
		  "The construction is horizontal (a roof or ceiling): the interfaces are assigned to its top and bottom sides." },
		{ "Vallorn6_NewProjectWizard_Interfaces2D", VlrNewProjectWPGeometry::GT_2D, "Left side is outside", false, true,
		  "90° (vertical, wall)",
		  "The construction is not a simple 1D construction: the interfaces are created but not assigned. "
		  "Assign them to the sides of the construction later in the main view." },
	};
	for (const InterfacesShot & c : interfaceShots) {
		SCOPED_TRACE(c.name);
		m_wizard.restart();
		toInterfaces(false, c.geometryType);
		VallornGuiTest::screenshot(&m_wizard, c.name);
		EXPECT_EQ(m_interfaces->title(), "Set up predefined interfaces");
		EXPECT_EQ(m_interfaces->subTitle(), "Select the indoor and outdoor climates of the interfaces. A 1D construction gets "
											"them assigned to its sides.");
		EXPECT_FALSE(m_interfaces->checkBoxSkip->isChecked());
		EXPECT_EQ(m_interfaces->checkBoxLeftSideOutside->text(), c.side);
		// Checked for the 2D type as well, where the box is disabled and the choice has no effect.
		EXPECT_TRUE(m_interfaces->checkBoxLeftSideOutside->isChecked());
		EXPECT_EQ(m_interfaces->checkBoxLeftSideOutside->isEnabled(), c.sideEnabled);
		EXPECT_EQ(m_interfaces->labelWarning->isVisible(), c.warning);
		// with a location: the WTA climate with 5 % more moisture inside, the location's climate outside
		EXPECT_TRUE(m_interfaces->radioButtonInsideWTANormalPlus5->isChecked());
		EXPECT_TRUE(m_interfaces->radioButtonOutsideFull->isChecked());
		EXPECT_FALSE(m_interfaces->labelNoLocation->isVisible());
		EXPECT_TRUE(m_interfaces->comboBoxOrientation->isEnabled());
		// angles as the interface editor shows them: degrees with their sign, directions in words
		EXPECT_EQ(m_interfaces->comboBoxOrientation->currentText(), "270° (west)");
		// The text is for the reader, the number is what goes into the project; both have to mean
		// west.
		EXPECT_EQ(m_interfaces->comboBoxOrientation->value(), 270.0);
		EXPECT_EQ(m_interfaces->labelOrientation->text(), "Surface orientation [°]:");
		EXPECT_EQ(m_interfaces->labelInclination->text(), "Surface inclination [°]:");
		EXPECT_EQ(m_interfaces->comboBoxInclination->currentText(), c.inclination);
		EXPECT_EQ(m_interfaces->labelComment->text(), c.comment);
		EXPECT_TRUE(nextEnabled());
		expectNothingClipped();
	}

	// the last interfaces shot leads on to the outputs of the 2D construction
	const OutputsShot outputShots[] = {
		{ "Vallorn6_NewProjectWizard_Outputs2D", false, VlrNewProjectWPGeometry::GT_2D, false,
		  { { true, true }, { true, true }, { true, true }, { true, true }, { true, false }, { true, false }, { true, false } } },
		// thermal: no moisture outputs
		{ "Vallorn6_NewProjectWizard_OutputsThermal", true, VlrNewProjectWPGeometry::GT_1DVertical, true,
		  { { true, true }, { false, false }, { false, false }, { false, false }, { true, true }, { false, false }, { true, true } } },
	};
	for (const OutputsShot & c : outputShots) {
		SCOPED_TRACE(c.name);
		// Only the thermal shot needs a new start, because the calculation type is chosen on the
		// first page. The 2D shot goes on with Next from the last interfaces page.
		if (c.thermal) {
			m_wizard.restart();
			toInterfaces(true, c.geometryType);
		}
		next();
		ASSERT_EQ(m_wizard.currentPage(), m_outputs);
		VallornGuiTest::screenshot(&m_wizard, c.name);
		EXPECT_EQ(m_outputs->title(), "Set up predefined outputs");
		EXPECT_FALSE(m_outputs->checkBoxSkip->isChecked());
		EXPECT_EQ(m_outputs->groupBox1DOutputs->isEnabled(), c.surfacesOffered);
		const QCheckBox * boxes[] = { m_outputs->checkBoxOPTemperatureProfile, m_outputs->checkBoxOPRelativeHumidityProfile,
			m_outputs->checkBoxOPMoistureContentProfile, m_outputs->checkBoxOPMoistureMassIntegral,
			m_outputs->checkBoxOPSurfaceTemperature, m_outputs->checkBoxOPSurfaceRelativeHumidity, m_outputs->checkBoxOPSurfaceHeatFlux };
		// Asserted so that the loop below cannot read past the end of a case with too few entries.
		ASSERT_EQ(c.boxes.size(), 7u);
		for (std::size_t i = 0; i < 7; ++i) {
			EXPECT_TRUE(boxes[i]->isVisible()) << boxes[i]->text().toStdString();
			// Checked and enabled are compared separately, because they differ: the 2D
			// construction shows its surface boxes checked but disabled, the thermal one shows its
			// moisture boxes unchecked and disabled.
			EXPECT_EQ(boxes[i]->isChecked(), c.boxes[i].first) << boxes[i]->text().toStdString();
			EXPECT_EQ(boxes[i]->isEnabled(), c.boxes[i].second) << boxes[i]->text().toStdString();
		}
		// profiles every 1.5 days, single values hourly
		EXPECT_EQ(m_outputs->lineEditFieldsGrid->text(), "1.5");
		EXPECT_EQ(m_outputs->comboBoxFieldsGrid->currentText(), "d");
		EXPECT_EQ(m_outputs->lineEditSingleGrid->text(), "1");
		EXPECT_EQ(m_outputs->comboBoxSingleGrid->currentText(), "h");
		EXPECT_TRUE(nextEnabled());
		expectNothingClipped();
	}
}

/*	The interface list and editor on the ExteriorWall example in the main window, driven as a
	user does: the texts of the catalogue, the type pages, the constant climates, the outdoor
	exchange page, the list's strips, names and assignments, what is stored, and the wheel that
	scrolls the type page without changing the controls it passes over.
*/
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <set>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <tinyxml.h>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>
#include <VALLORN_Project.h>

#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrInterfaceData.h"
#include "VlrInterfaceEditDialog.h"
#include "VlrInterfaceEditWidgetConstTemperRH.h"
#include "VlrInterfaceEditWidgetIndoorWTA2025.h"
#include "VlrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "VlrInterfaceEditWidgetOutdoorExchange.h"
#include "VlrInterfaceListWidget.h"
#include "VlrLocaleAwareToDouble.h"
#include "VlrMainWindow.h"
#include "VallornGuiTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrScrollAreaWheelGuard.h"
#include "VlrSolverRunSupport.h"
#include "VlrInterfaceTestSupport.h"
#include "VlrUndoStack.h"

using VALLORN::Assignment;
using VALLORN::Interface;
using namespace VallornGuiTest;
using namespace VlrInterfaceTest;



// -- catalogue -------------------------------------------------------------------------------

TEST(VlrInterfaceData, TextsAndFallbacks) {
	// The type numbers run from 0 to 4, as in the TypeCase table below, so 5 and -1 are the first
	// ones outside on either side and must both end in the fallback text.
	EXPECT_EQ(VlrInterfaceData::basicTypeName(3), "Simplified surface for ground contact");
	EXPECT_EQ(VlrInterfaceData::basicTypeName(5), "Unkown basic interface type");
	EXPECT_EQ(VlrInterfaceData::basicTypeName(-1), "Unkown basic interface type");
	EXPECT_EQ(VlrInterfaceData::indoorTypeDescription(8), "Unkown indoor interface type");
	EXPECT_EQ(VlrInterfaceData::fmuTypeDescription(1),
			  "External hygrothermal interface exchanging temperature, humidity and optional moisture fluxes.");
	EXPECT_EQ(groundInterfaceTypeName(2), "DIN 4108-3, critical ground assumption");
	EXPECT_EQ(outdoorInterfaceTypeName(1), "Location climate");
	EXPECT_EQ(din4108HeatFlowDirectionName(7), "User-defined indoor climate");
	// With 0 as first argument the description is empty for the loads 0 to 5 and is not the
	// fallback text; with 3 the load 5 is already outside and does give the fallback.
	for (int load = 0; load < 6; ++load)
		EXPECT_TRUE(VlrInterfaceData::wtaModelTypeDescription(0, load).isEmpty());
	EXPECT_EQ(VlrInterfaceData::wtaModelTypeDescription(3, 5), "Unkown indoor WTA interface type");
	EXPECT_TRUE(VlrInterfaceData::wtaModelTypeLongDescription(3, 2).endsWith("D3"));
	EXPECT_EQ(ashrae160OccupancyText(2), "Unkown ASHRAE 160 occupancy type.");
	EXPECT_EQ(VlrInterfaceData::ashrae160OccupancyName(2), "Unkown ASHRAE 160 occupancy type");
	EXPECT_EQ(ashrae160VentilationText(3), "Unkown ASHRAE 160 ventilation type.");
	EXPECT_EQ(VlrInterfaceData::ashrae160VentilationName(3), "Unkown ASHRAE 160 ventilation type");
}


// -- editor: type switch ---------------------------------------------------------------------

struct TypeCase {
	// Becomes part of the test name through the lambda at the instantiation, so it may hold
	// letters, digits and underscores but no blanks.
	const char *	name;
	// The item data of comboBoxType, not the position of the entry in the box.
	int				type;
	const char *	page;
	bool			convert;
	bool			surface;
	// Whether the user may choose the other side himself; the side below is expected in either
	// case, also while the box is disabled.
	bool			sideEnabled;
	int				side;
	const char *	description;
};

// InterfaceFixture already brings the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second base of that kind.
class InterfaceTypeSwitch : public InterfaceFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(InterfaceTypeSwitch, PageButtonsAndSideFollowTheType) {
	const TypeCase & c = GetParam();
	VlrInterfaceEditDialog dlg(m_window.get());
	// A copy is edited, so the project's own list stays as loaded, whatever the editor does to it.
	Interface iface = interfaces()[0];
	// The function runs while the dialog is open. The last argument of runEditor() decides how the
	// dialog ends: false leaves it without accepting, true accepts it.
	runEditor(dlg, iface, 0, [&c](QDialog * d) {
		selectData(combo(d, "comboBoxType"), c.type);
		QStackedWidget * stack = d->findChild<QStackedWidget *>("stackedWidgetInterfaceType");
		EXPECT_EQ(stack->currentWidget()->objectName(), QString(c.page));
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonConvertToDetailed")->isEnabled(), c.convert);
		// isVisibleTo() asks whether the box would show once the dialog does, so the answer
		// depends on the hide state set by the editor and not on the window being on the screen.
		EXPECT_EQ(d->findChild<QGroupBox *>("groupBoxSurfaceProperties")->isVisibleTo(d), c.surface);
		EXPECT_EQ(combo(d, "comboBoxOtherSideType")->isEnabled(), c.sideEnabled);
		EXPECT_EQ(combo(d, "comboBoxOtherSideType")->currentData().toInt(), c.side);
		EXPECT_EQ(d->findChild<QLabel *>("labelTypeDescription")->text(), QString(c.description));
	}, false);
}

// The types 0, 1, 3 and 4 dictate the other side (0, 1, 2 and 4) and lock the box. The detailed
// type has no side of its own, so the box opens for the user, and there is nothing further to
// convert.
INSTANTIATE_TEST_SUITE_P(Types, InterfaceTypeSwitch, ::testing::Values(
	TypeCase{ "Indoor", 0, "widgetInterfaceIndoor", true, false, false, 0, "Simplified surface for indoor" },
	TypeCase{ "Outdoor", 1, "widgetInterfaceOutdoor", true, true, false, 1, "Simplified surface for outdoor" },
	// the example's detailed outside keeps the side its file marks (outdoor)
	TypeCase{ "Detailed", 2, "widgetInterfaceDetailed", false, true, true, 1, "Detailed surface" },
	TypeCase{ "Ground", 3, "widgetInterfaceGround", true, false, false, 2, "Simplified surface for ground contact" },
	TypeCase{ "External", 4, "widgetInterfaceExternal", false, false, false, 4, "External data source (FMU)" }),
	[](const ::testing::TestParamInfo<TypeCase> & i) { return std::string(i.param.name); });


// -- editor: storing -------------------------------------------------------------------------

TEST_F(InterfaceFixture, AcceptingUnchangedKeepsBothExampleInterfacesAsStored) {
	// One dialog serves both interfaces in turn, first the detailed "Outside", then "Inside" with
	// its WTA climate. Settings of the first that stayed in the controls would turn up in the XML
	// of the second.
	VlrInterfaceEditDialog dlg(m_window.get());
	for (int i = 0; i < 2; ++i) {
		SCOPED_TRACE(i);
		Interface iface = interfaces()[i];
		ASSERT_TRUE(runEditor(dlg, iface, i, nullptr, true));
		// Comparing the XML covers whatever the interface writes, including entries that the
		// editor might add without need.
		EXPECT_EQ(xmlOf(iface), xmlOf(interfaces()[i]));
	}
}


TEST_F(InterfaceFixture, AddedInterfaceOpensAsConstantOutdoorClimateAndNamesCount) {
	// The suffix starts at 2 for the second new interface, as the first one carries the bare name.
	for (const char * expected : { "New interface", "New interface [2]", "New interface [3]" }) {
		// The checks look at the dialog before it is accepted, so they show what the user is
		// offered; the checks after the loop look at what was stored.
		ASSERT_TRUE(runAction("actionAdd", [expected](QDialog * d) {
			EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString(expected));
			EXPECT_EQ(combo(d, "comboBoxType")->currentData().toInt(), int(Interface::IT_EngineeringOutdoor));
			EXPECT_EQ(combo(d, "comboBoxOutdoorPresets")->currentData().toInt(), int(Interface::CTO_OutdoorDIN4108));
			QWidget * c = d->findChild<QWidget *>("widgetOutdoorConst");
			EXPECT_EQ(field(c, "lineEditTemperature")->value(), -10);
			EXPECT_EQ(field(c, "lineEditRelativeHumidity")->value(), 80);
			EXPECT_EQ(field(c, "lineEditHeatConductionCoefficient")->value(), 25);
			EXPECT_EQ(field(c, "lineEditVaporDiffusionCoefficient")->value(), 5e-6);
			// The preset dictates its climate values, so they are shown but cannot be typed over.
			EXPECT_TRUE(field(c, "lineEditTemperature")->isReadOnly());
		}, true));
		EXPECT_EQ(interfaces().back().m_name, expected);
	}
	const Interface & added = interfaces().back();
	EXPECT_EQ(added.m_type, Interface::IT_EngineeringOutdoor);
	EXPECT_EQ(added.m_climateTypeOutdoor, Interface::CTO_OutdoorDIN4108);
	EXPECT_EQ(added.m_otherSideType, Interface::OS_SideOutdoor);
	// the data model's default interface faces north
	EXPECT_DOUBLE_EQ(added.m_para[Interface::P_Orientation].get_value("Deg"), 0);
	EXPECT_DOUBLE_EQ(added.m_para[Interface::P_Inclination].get_value("Deg"), 90);
	// A flag or parameter with an empty name is one that was not set. A new interface must
	// therefore carry no flags at all, not even ones that are switched off.
	for (int f = 0; f < Interface::NUM_F; ++f)
		EXPECT_TRUE(added.m_flag[f].m_name.empty());
	// The example has two interfaces and three were added; the new one becomes the current row,
	// here the last with index 4.
	EXPECT_EQ(table()->rowCount(), 5);
	EXPECT_EQ(table()->currentRow(), 4);
	// Each addition is a command of its own, so one undo takes back the third interface and leaves
	// four.
	undo();
	EXPECT_EQ(interfaces().size(), 4u);
}


TEST_F(InterfaceFixture, NameChecksRefuseEmptyAndTakenNamesButNotTheOwn) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[0];
	// The 0 tells the editor which entry of the list is being edited, so that its own name does
	// not count as taken.
	runEditor(dlg, iface, 0, [](QDialog * d) {
		QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
		name->setText("");
		EXPECT_EQ(pressOk(d), "Please enter an ID name!");
		name->setText("Inside");
		EXPECT_EQ(pressOk(d), "The ID name 'Inside' exists already. Please select a different ID name!");
		name->setText("Outside");
		// No message: "Outside" belongs to the interface being edited.
		EXPECT_EQ(pressOk(d), QString());
	}, false);
	Interface fresh;
	fresh.m_name = "Outside";
	// With -1 the interface is not in the list yet, so the same name that was accepted above now
	// collides with the existing entry.
	runEditor(dlg, fresh, -1, [](QDialog * d) {
		EXPECT_EQ(pressOk(d), "The ID name 'Outside' exists already. Please select a different ID name!");
	}, false);
}


TEST_F(InterfaceFixture, OrientationLimitsAreAcceptedAndBeyondRefused) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[0];
	bool stayedOpen = false;
	ASSERT_TRUE(runEditor(dlg, iface, 0, [&stayedOpen](QDialog * d) {
		combo(d, "comboBoxOrientation")->setEditText("361");
		// Calls the dialog's accept() directly, as the OK button would. With 361 degrees it must
		// return with the dialog still open and not accepted.
		d->accept();
		// Recorded here and checked after the editor has closed; the value 360 set next is the
		// highest one allowed and lets the helper accept the dialog.
		stayedOpen = d->isVisible() && d->result() != QDialog::Accepted;
		combo(d, "comboBoxOrientation")->setEditText("360");
		combo(d, "comboBoxInclination")->setCurrentIndex(2);
	}, true));
	EXPECT_TRUE(stayedOpen);
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_Orientation].get_value("Deg"), 360);
	// a preset entry stores its value, not the 0 its text would read as
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_Inclination].get_value("Deg"), 180);
}


TEST_F(InterfaceFixture, SwitchingIndoorToOutdoorLeavesNoIndoorSettingBehind) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	ASSERT_TRUE(runEditor(dlg, iface, 1, [](QDialog * d) {
		// The interface goes from the indoor climate to ground contact. The side, the ground
		// climate and the ground parameters must appear, and everything that belongs to the indoor
		// climate must go.
		selectData(combo(d, "comboBoxType"), Interface::IT_GroundContact);
	}, true));
	EXPECT_EQ(iface.m_type, Interface::IT_GroundContact);
	EXPECT_EQ(iface.m_otherSideType, Interface::OS_SideGround);
	EXPECT_EQ(iface.m_climateTypeGround, Interface::CTG_GroundDIN4108_B2_G1M);
	// The NUM_ values lie behind the last real entry of their enumeration and mean that no climate
	// is chosen.
	EXPECT_EQ(iface.m_climateTypeIndoor, Interface::NUM_CTI);
	EXPECT_EQ(iface.m_indoorWTAType, Interface::NUM_WTA);
	EXPECT_TRUE(iface.m_para[Interface::P_Orientation].m_name.empty());
	// The preset's climate is 99.97 % at 10 C, which is 283.15 K; the expected value comes from
	// the data model's own function.
	EXPECT_NEAR(iface.m_para[Interface::P_GroundCapillaryPressure].get_value("Pa"), VALLORN::pC_RH(0.9997, 283.15), 0.5);
	// The flag is stored with its name although it is off. That differs from an unset flag, whose
	// name is empty, and is why the name is checked as well as the state.
	EXPECT_TRUE(iface.m_flag[Interface::F_UseGroundLiquidTransport].m_name == "UseGroundLiquidTransport");
	EXPECT_FALSE(iface.m_flag[Interface::F_UseGroundLiquidTransport].m_state);
	// Writing and reading the result again must give the same XML, so nothing stored depends on
	// values that exist only in memory.
	const Interface back = readBack(iface);
	EXPECT_EQ(xmlOf(back), xmlOf(iface));
}


TEST_F(InterfaceFixture, ChoosingAnAdaptiveIndoorClimateAnewDropsTheStoredSettings) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Simplified;
	// A stored "off" opposes the model's default, which makes it visible whether the stored value
	// or the default is in use.
	iface.m_flag[Interface::F_UseIndoorCooling].set("UseIndoorCooling", false);
	ASSERT_TRUE(runEditor(dlg, iface, 1, [](QDialog * d) {
		auto * page = d->findChild<VlrInterfaceEditWidgetIndoorASHRAE160Simplified *>("widgetInterfaceASHRAE160Simplified");
		ASSERT_NE(page, nullptr);
		// On opening, the stored setting counts: the box is unchecked.
		EXPECT_FALSE(page->findChild<QCheckBox *>("checkBoxUseCooling")->isChecked());
		// Another model must be chosen in between, since selecting the current entry again would
		// be no change. Coming back then counts as a new choice and brings the defaults.
		selectData(combo(d, "comboBoxIndoorPresets"), Interface::CTI_IndoorASHRAE160Intermediate);
		selectData(combo(d, "comboBoxIndoorPresets"), Interface::CTI_IndoorASHRAE160Simplified);
		EXPECT_TRUE(page->findChild<QCheckBox *>("checkBoxUseCooling")->isChecked());
	}, true));
	EXPECT_EQ(iface.m_climateTypeIndoor, Interface::CTI_IndoorASHRAE160Simplified);
	// the stored "off" is gone: the model's default (cooling on) applies
	EXPECT_TRUE(iface.m_flag[Interface::F_UseIndoorCooling].m_state);
}


// -- WTA 6-2 (2014) indoor climate -----------------------------------------------------------



TEST_F(InterfaceFixture, WtaClassShowsTheRecordValuesCurvesAndAPreviewOfTheGeneratedClimate) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	runEditor(dlg, iface, 1, [](QDialog * d) {
		auto * page = d->findChild<VlrInterfaceEditWidgetIndoorWTA2014 *>("widgetInterfaceWTA2014");
		// A failed ASSERT leaves just this function, not the test: runEditor() still returns and
		// the checks after it are run.
		ASSERT_NE(page, nullptr);
		EXPECT_EQ(combo(page, "comboBoxWTAModelType")->currentIndex(), int(Interface::WTA_IndoorWTANormalLoad));
		// the class values and the coefficients the data model uses, fixed for a class
		for (int cls = 0; cls < 4; ++cls) {
			SCOPED_TRACE(cls);
			combo(page, "comboBoxWTAModelType")->setCurrentIndex(cls);
			// The expected numbers come from the data model's record for the same class and are
			// not repeated here, so the page is held to what the model uses.
			VALLORN::InterfaceDataIndoorWTA2014 record(cls);
			record.setDefaults();
			EXPECT_EQ(field(page, "lineEditWTATemperLow")->value(), record.m_lowTemperature);
			EXPECT_EQ(field(page, "lineEditWTATemperHigh")->value(), record.m_highTemperature);
			EXPECT_EQ(field(page, "lineEditWTARHLow")->value(), record.m_lowRelativeHumidity);
			EXPECT_EQ(field(page, "lineEditWTARHHigh")->value(), record.m_highRelativeHumidity);
			EXPECT_EQ(field(page, "lineEditIndoorHeatConductionCoefficientWTA")->value(), record.m_heatTransferCoefficient);
			EXPECT_EQ(field(page, "lineEditIndoorVaporDiffusionCoefficientWTA")->value(), record.m_vaporTransferCoefficient);
			EXPECT_TRUE(field(page, "lineEditIndoorHeatConductionCoefficientWTA")->isReadOnly());
			// the characteristic curves keep their breakpoints
			EXPECT_EQ(seriesX(page->chartModel(0), 0), std::vector<double>({ -10, 10, 20, 25 }));
			// The temperature stays at its low value up to 10, rises in a straight line to the
			// high value at 20 and stays there.
			EXPECT_EQ(seriesY(page->chartModel(0), 0), std::vector<double>({ record.m_lowTemperature, record.m_lowTemperature,
																			   record.m_highTemperature, record.m_highTemperature }));
			EXPECT_EQ(seriesX(page->chartModel(1), 0), std::vector<double>({ -15, -10, 20, 25 }));
			// The humidity has the same shape with other corners: low up to -10, then rising until
			// 20.
			EXPECT_EQ(seriesY(page->chartModel(1), 0), std::vector<double>({ record.m_lowRelativeHumidity, record.m_lowRelativeHumidity,
																			   record.m_highRelativeHumidity, record.m_highRelativeHumidity }));
			// the preview: one year, within the class limits, vapour pressure psat(T) * phi
			ASSERT_EQ(page->previewMessage(), QString());
			// The models 0 and 1 hold the two characteristic curves; 2, 3 and 4 hold the generated
			// temperature, relative humidity and vapour pressure.
			const std::vector<double> t = seriesY(page->chartModel(2), 0);
			const std::vector<double> rh = seriesY(page->chartModel(3), 0);
			const std::vector<double> pv = seriesY(page->chartModel(4), 0);
			// 365 days of 24 hours give 8760 hourly values.
			ASSERT_EQ(t.size(), 8760u);
			ASSERT_EQ(rh.size(), t.size());
			ASSERT_EQ(pv.size(), t.size());
			// 97 hours are four days and one hour, so the samples move through all hours of the
			// day while they cross the year, 91 samples in all.
			for (std::size_t i = 0; i < t.size(); i += 97) {
				EXPECT_GE(t[i], record.m_lowTemperature - 1e-9);
				EXPECT_LE(t[i], record.m_highTemperature + 1e-9);
				EXPECT_GE(rh[i], record.m_lowRelativeHumidity - 1e-9);
				EXPECT_LE(rh[i], record.m_highRelativeHumidity + 1e-9);
				// The humidity is in percent, hence the division by 100. The tolerance is
				// relative, as the vapour pressure changes a lot over the year.
				EXPECT_NEAR(pv[i], psat(t[i]) * rh[i] / 100, 1e-9 * pv[i]);
			}
		}
		// user values are editable and written; the coefficients get their ranges
		combo(page, "comboBoxWTAModelType")->setCurrentIndex(Interface::WTA_IndoorWTAUserData);
		EXPECT_FALSE(field(page, "lineEditWTATemperLow")->isReadOnly());
		field(page, "lineEditWTATemperLow")->setValue(18);
		// 20000 lies outside the range of the coefficient: the field turns invalid, and OK must
		// answer with the message and not store anything.
		field(page, "lineEditIndoorHeatConductionCoefficientWTA")->setText("20000");
		EXPECT_FALSE(field(page, "lineEditIndoorHeatConductionCoefficientWTA")->isValid());
		EXPECT_EQ(pressOk(d), "A valid numeric value is required.");
		// Needed for the helper's accept at the end; with the invalid text still in the field the
		// editor would refuse to close.
		field(page, "lineEditIndoorHeatConductionCoefficientWTA")->setValue(7);
	}, true);
	EXPECT_EQ(iface.m_indoorWTAType, Interface::WTA_IndoorWTAUserData);
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_WTALowTemperature].get_value("C"), 18);
	// Nobody typed this value: the field's own 65 is stored along with the two edited ones, so
	// user data is written as a complete set.
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_WTAHighRelativeHumidity].get_value("%"), 65);
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].get_value("W/m2K"), 7);
	const Interface back = readBack(iface);
	EXPECT_EQ(xmlOf(back), xmlOf(iface));
}


namespace {

/*! One wheel notch down over the middle of w, as the window system sends it; true when taken. */
bool wheelDown(QWidget * w) {
	// Widget coordinates; the second position of the event needs the same point on the screen, as
	// Qt uses both.
	const QPointF centre(w->width() / 2.0, w->height() / 2.0);
	// An angle of -120 is one notch of an ordinary wheel towards the user. The pixel delta stays
	// empty, as for a mouse without fine scrolling.
	QWheelEvent e(centre, QPointF(w->mapToGlobal(centre.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
				  Qt::NoModifier, Qt::NoScrollPhase, false);
	// Sent through the application and not straight to the widget's handler, so event filters see
	// it, and an event the widget ignores travels on to its parents. The result therefore says
	// that someone on this way took it.
	QApplication::sendEvent(w, &e);
	return e.isAccepted();
}

} // namespace


TEST_F(InterfaceFixture, WheelOverTheTypePageScrollsItAndChangesOnlyTheFocusedCombo) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	// Kept before the editor opens, to show at the end that neither the wheel nor the change of
	// class left a trace.
	const std::string stored = xmlOf(iface);
	ASSERT_TRUE(runEditor(dlg, iface, 1, [](QDialog * d) {
		// the smallest dialog: the WTA page with its charts needs more height and scrolls
		d->resize(d->minimumSize());
		// Resizing posts layout requests. They are worked off here, otherwise the scroll bar could
		// still have the range of the larger dialog.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
		QApplication::processEvents();
		QScrollBar * bar = d->findChild<QScrollArea *>("scrollAreaInterfaceType")->verticalScrollBar();
		// Without a range to scroll, the checks below could not tell a working page from a stuck
		// one.
		ASSERT_GT(bar->maximum(), 0);
		QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
		// The focus is parked on the name field, outside the type page, so neither of the two
		// boxes has it when the wheel arrives.
		name->setFocus();
		ASSERT_TRUE(name->hasFocus());
		for (const char * which : { "comboBoxIndoorPresets", "comboBoxWTAModelType" }) {
			SCOPED_TRACE(which);
			QComboBox * c = combo(d, which);
			ASSERT_NE(c, nullptr);
			const int index = c->currentIndex();
			// Back to the top for each box, so that the position checked below is the work of this
			// one notch.
			bar->setValue(0);
			EXPECT_TRUE(wheelDown(c));
			EXPECT_EQ(c->currentIndex(), index);
			EXPECT_GT(bar->value(), 0) << "the page did not scroll";
			// Passing over a box with the wheel must not give it the focus either, or the next
			// notch would change its entry.
			EXPECT_TRUE(name->hasFocus());
		}
		screenshot(d, "interface_wheel_scrolled");
		// clicked into (focused), the class combo takes the wheel as before
		QComboBox * wta = combo(d, "comboBoxWTAModelType");
		// The notch down selects the following entry, so the stored class must not be the last one
		// in the box.
		const int index = wta->currentIndex();
		wta->setFocus(Qt::MouseFocusReason);
		ASSERT_TRUE(wta->hasFocus());
		const int scrolled = bar->value();
		wheelDown(wta);
		EXPECT_EQ(wta->currentIndex(), index + 1);
		// The box has used the event itself; the page must not move as well.
		EXPECT_EQ(bar->value(), scrolled);
		// back to the stored class: OK must then store the interface unchanged
		wta->setCurrentIndex(index);
	}, true));
	EXPECT_EQ(xmlOf(iface), stored);
}


TEST_F(InterfaceFixture, WheelOverEveryUnfocusedControlOfAPageStoresWhatOkWithoutTheWheelStores) {
	// indoor holds a climate type for the indoor pages and -1 for types that have none.
	struct PageCase { const char * name; Interface::type_t type; int indoor; };
	const PageCase cases[] = { { "IndoorWta", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorWTA },
							   { "IndoorAshraeIntermediate", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorASHRAE160Intermediate },
							   { "Outdoor", Interface::IT_EngineeringOutdoor, -1 },
							   { "Ground", Interface::IT_GroundContact, -1 } };
	for (const PageCase & c : cases) {
		SCOPED_TRACE(c.name);
		Interface probe = interfaces()[1];
		probe.m_name = "Probe";
		probe.m_type = c.type;
		if (c.indoor >= 0)
			probe.m_climateTypeIndoor = Interface::climateTypeIndoor_t(c.indoor);
		// Both copies start out equal. This one is accepted without any wheel and gives the
		// reference.
		Interface untouched = probe;
		{
			// The result of OK is the yardstick, not the starting state: probe combines a foreign
			// type with the settings of "Inside", and accepting it may rightly clear or add
			// entries. The block ends the first dialog before the second one is made.
			VlrInterfaceEditDialog dlg(m_window.get());
			ASSERT_TRUE(runEditor(dlg, untouched, -1, nullptr, true));
		}
		VlrInterfaceEditDialog dlg(m_window.get());
		ASSERT_TRUE(runEditor(dlg, probe, -1, [](QDialog * d) {
			QWidget * page = d->findChild<QStackedWidget *>("stackedWidgetInterfaceType")->currentWidget();
			// Takes the focus away from the page, since a focused control is allowed to react to
			// the wheel.
			d->findChild<QLineEdit *>("lineEditName")->setFocus();
			int wheeled = 0;
			for (QWidget * w : page->findChildren<QWidget *>()) {
				// Controls of hidden sub-pages are left out, and so are those which the guard does
				// not class as reacting to the wheel, such as plain labels.
				if (!w->isVisibleTo(page) || !VlrScrollAreaWheelGuard::takesWheel(w))
					continue;
				// StrongFocus means focus by click and Tab. Qt's WheelFocus would add the wheel,
				// and the first notch would make the control a focused one.
				EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus) << w->objectName().toStdString();
				for (int notch = 0; notch < 3; ++notch)
					wheelDown(w);
				++wheeled;
			}
			// Without this the test would pass on a page where no control was found.
			EXPECT_GT(wheeled, 0);
		}, true));
		EXPECT_EQ(xmlOf(probe), xmlOf(untouched));
	}
}


TEST_F(InterfaceFixture, Wta2025ClassesTheSummerCapAndThePreview) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	ASSERT_TRUE(runEditor(dlg, iface, 1, [](QDialog * d) {
		selectData(combo(d, "comboBoxIndoorPresets"), Interface::CTI_IndoorWTA2025);
		auto * page = d->findChild<VlrInterfaceEditWidgetIndoorWTA2025 *>("widgetInterfaceWTA2025");
		ASSERT_NE(page, nullptr);
		// Four classes and no entry for user values, which the page of the 2014 model does have.
		EXPECT_EQ(combo(page, "comboBoxWTAModelType")->count(), 4);
		EXPECT_EQ(combo(page, "comboBoxWTAModelType")->currentIndex(), int(Interface::WTA_IndoorWTANormalp5Load));
		QCheckBox * cap = page->findChild<QCheckBox *>("checkBoxIndoorCooling");
		// The cap on the summer temperature is on by default; the preview inside the loop is
		// checked in this state.
		EXPECT_TRUE(cap->isChecked());
		for (int cls = 0; cls < 4; ++cls) {
			SCOPED_TRACE(cls);
			combo(page, "comboBoxWTAModelType")->setCurrentIndex(cls);
			double low = 0, high = 0;
			VALLORN::InterfaceDataIndoorWTA2025::loadClassParameters(cls, low, high);
			// Mind the pairing: lineEditWTAmLoadHigh shows the first value that
			// loadClassParameters() fills, and lineEditWTAmLoadLow the second.
			EXPECT_EQ(field(page, "lineEditWTAmLoadHigh")->value(), low);
			EXPECT_EQ(field(page, "lineEditWTAmLoadLow")->value(), high);
			EXPECT_TRUE(field(page, "lineEditWTAmLoadHigh")->isReadOnly());
			EXPECT_EQ(seriesX(page->chartModel(1), 0), std::vector<double>({ -10, -5, 20, 25 }));
			// The first value holds up to -5 and the second from 20 on, with a straight line
			// between.
			EXPECT_EQ(seriesY(page->chartModel(1), 0), std::vector<double>({ low, low, high, high }));
			ASSERT_EQ(page->previewMessage(), QString());
			const std::vector<double> t = seriesY(page->chartModel(2), 0);
			ASSERT_EQ(t.size(), 8760u);
			// The temperature limits do not depend on the class: with the cap on, all hours lie
			// between 21 and 25.
			for (double v : t) {
				EXPECT_GE(v, 21 - 1e-9);
				EXPECT_LE(v, 25 + 1e-9);
			}
		}
		EXPECT_EQ(seriesY(page->chartModel(0), 0), std::vector<double>({ 21, 21, 25, 25 }));
		cap->setChecked(false);
		// Without the cap just the last point changes, from 25 to 27; the curve goes on rising
		// where it was flat before.
		EXPECT_EQ(seriesY(page->chartModel(0), 0), std::vector<double>({ 21, 21, 25, 27 }));
	}, true));
	EXPECT_EQ(iface.m_climateTypeIndoor, Interface::CTI_IndoorWTA2025);
	// The loop leaves the box at index 3, so this is the class that gets stored, not the one the
	// page opened with.
	EXPECT_EQ(iface.m_indoorWTAType, Interface::WTA_IndoorWTAHighLoad);
	// Switching the cap off must be written down as a named flag with the state false. An unset
	// flag would bring back the default, which is on.
	EXPECT_EQ(iface.m_flag[Interface::F_UseIndoorCooling].m_name, "UseIndoorCooling");
	EXPECT_FALSE(iface.m_flag[Interface::F_UseIndoorCooling].m_state);
	// reopened, the box stays unchecked
	runEditor(dlg, iface, 1, [](QDialog * d) {
		EXPECT_FALSE(d->findChild<QCheckBox *>("checkBoxIndoorCooling")->isChecked());
	}, false);
}


TEST_F(InterfaceFixture, WtaPreviewFailuresShowTheirReasonAndNeverBlockStoring) {
	const QString projectDir = QFileInfo(handler().projectFile()).absolutePath();
	struct Case { const char * name; const char * file; const char * content; const char * expected; };
	const Case cases[] = {
		{ "no file", "missing.epw", nullptr, "Generation of indoor climate data requires a climate data file." },
		{ "unreadable", "broken.epw", "LOCATION,nowhere\nnot a weather file\n", "" } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// A null content means that no file is written, so the path set below leads nowhere.
		if (c.content)
			VlrProjectTest::writeFile(projectDir + "/" + c.file, c.content);
		// Set before the dialog is made, so the editor opens with the bad path and its first
		// preview already fails.
		project().init.climateDataFilePath = KOR::Path((projectDir + "/" + c.file).toStdString());
		VlrInterfaceEditDialog dlg(m_window.get());
		Interface iface = interfaces()[1];
		// Accepted although the preview failed: the weather file is needed to draw the curves, not
		// to store the class. EXPECT keeps the second case running if the first one fails.
		EXPECT_TRUE(runEditor(dlg, iface, 1, [&c](QDialog * d) {
			auto * page = d->findChild<VlrInterfaceEditWidgetIndoorWTA2014 *>("widgetInterfaceWTA2014");
			EXPECT_FALSE(page->previewMessage().isEmpty());
			EXPECT_TRUE(page->previewMessage().startsWith(c.expected)) << page->previewMessage().toStdString();
		}, true));
		EXPECT_EQ(iface.m_indoorWTAType, Interface::WTA_IndoorWTANormalLoad);
	}
}


// -- constant climates -----------------------------------------------------------------------

TEST_F(InterfaceFixture, GroundHumidityAndCapillaryPressureFollowEachOther) {
	VlrInterfaceEditDialog dlg(m_window.get());
	// Not from the project: only name and type are set, so all the values seen below come from the
	// preset.
	Interface iface;
	iface.m_name = "Ground";
	iface.m_type = Interface::IT_GroundContact;
	ASSERT_TRUE(runEditor(dlg, iface, -1, [](QDialog * d) {
		QWidget * c = d->findChild<QWidget *>("widgetGroundConst");
		Wendle::ValidatingLineEdit * rh = field(c, "lineEditRelativeHumidity");
		Wendle::ValidatingLineEdit * pc = field(c, "lineEditGroundCapillaryPressure");
		EXPECT_EQ(field(c, "lineEditTemperature")->value(), 10);
		EXPECT_EQ(rh->text(), "99.97");
		// the Kelvin law at the preset's 10 C
		EXPECT_EQ(pc->text(), "-39241");
		// Enabled but not editable: the pressure is worked out from the humidity and the
		// temperature and is only shown.
		EXPECT_TRUE(pc->isEnabled());
		EXPECT_TRUE(pc->isReadOnly());
		EXPECT_EQ(field(c, "lineEditHeatConductionCoefficient")->value(), 1000);
		EXPECT_FALSE(c->findChild<QCheckBox *>("checkBoxGroundLiquidTransport")->isChecked());
		// 100 % gives the upper end of the capillary pressure range
		rh->setText("100");
		// setText() is not a finished entry, so the signal is sent by hand, as when the user
		// leaves the field; the pressure is worked out anew on it.
		emit rh->editingFinishedSuccessfully();
		// The logarithm of 1 is 0, which lies just outside the allowed range, so the field shows
		// the limit -1.
		EXPECT_EQ(pc->value(), -1);
		// 0 % maps below the range: the check fails on the capillary pressure
		rh->setText("0");
		emit rh->editingFinishedSuccessfully();
		// The logarithm of 0 has no finite value, yet the field shows one. Compared with 99.97 %:
		// -39241 / ln(0.9997) is about 1.3078e8, and 3.0114e9 is 23.026 times that, which is the
		// logarithm of 1e10. A humidity of 0 thus acts like 1e-10. The text is read here because
		// the field is invalid.
		EXPECT_NEAR(localeAwareToDouble(pc->text()), -3.0114e9, 1e5);
		EXPECT_FALSE(pc->isValid());
		EXPECT_EQ(pressOk(d), "A valid numeric value is required.");
		rh->setText("99.97");
		// Brings the pressure back into its range; the invalid value would keep the editor from
		// closing.
		emit rh->editingFinishedSuccessfully();
		// the other constant ground climate takes its temperature from the location climate
		selectData(combo(d, "comboBoxGroundPresets"), Interface::CTG_GroundDIN4108_3_L1M);
		EXPECT_FALSE(field(c, "lineEditTemperature")->isVisibleTo(c));
		EXPECT_EQ(c->findChild<QLabel *>("label_4")->text(), "Temperature (from outdoor location climate):");
		// The heat transfer coefficient belongs to the preset and changes with it, from 1000 to
		// 109.
		EXPECT_EQ(field(c, "lineEditHeatConductionCoefficient")->value(), 109);
	}, true));
	EXPECT_EQ(iface.m_climateTypeGround, Interface::CTG_GroundDIN4108_3_L1M);
	// The pressure is still the one for 99.97 % at 10 C, although the second preset hides its
	// temperature field.
	EXPECT_NEAR(iface.m_para[Interface::P_GroundCapillaryPressure].get_value("Pa"), -39241, 1);
}


TEST_F(InterfaceFixture, UserIndoorClimateIsEditableAndDinClimatesShowTheStandardValues) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface;
	iface.m_name = "Room";
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_climateTypeIndoor = Interface::CTI_IndoorUserData;
	// Stored in kelvin and shown in degrees Celsius: 295.15 - 273.15 = 22.
	iface.m_para[Interface::P_CustomIndoorTemperature].set("CustomIndoorTemperature", 295.15, "K");
	ASSERT_TRUE(runEditor(dlg, iface, -1, [](QDialog * d) {
		QWidget * c = d->findChild<QWidget *>("widgetConstConditions");
		EXPECT_DOUBLE_EQ(field(c, "lineEditTemperature")->value(), 22);
		EXPECT_FALSE(field(c, "lineEditTemperature")->isReadOnly());
		// The standard climate puts its own 20 C into the same field. The 22 C of the user must
		// survive this, as the check after the editor shows.
		selectData(combo(d, "comboBoxIndoorPresets"), Interface::CTI_IndoorDIN4108_2014);
		EXPECT_DOUBLE_EQ(field(c, "lineEditTemperature")->value(), 20);
		EXPECT_TRUE(field(c, "lineEditTemperature")->isReadOnly());
		selectData(combo(d, "comboBoxIndoorPresets"), Interface::CTI_IndoorUserData);
		field(c, "lineEditRelativeHumidity")->setValue(55);
	}, true));
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_CustomIndoorTemperature].get_value("C"), 22);
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_CustomIndoorRelativeHumidity].get_value("%"), 55);
	// Not entered above; the default of 8 is stored with the other user values.
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].get_value("W/m2K"), 8);
	const Interface back = readBack(iface);
	EXPECT_EQ(xmlOf(back), xmlOf(iface));
}


// -- outdoor exchange ------------------------------------------------------------------------

TEST_F(InterfaceFixture, OutdoorExchangeDefaultsLewisAndTotalCoefficient) {
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface;
	iface.m_name = "Facade";
	iface.m_type = Interface::IT_EngineeringOutdoor;
	iface.m_climateTypeOutdoor = Interface::CTO_OutdoorUserData;
	ASSERT_TRUE(runEditor(dlg, iface, -1, [](QDialog * d) {
		QWidget * p = d->findChild<QWidget *>("widgetOutdoorUserData");
		auto * hc = field<Wendle::ValueInputComboBox>(p, "comboBoxOutdoorHc");
		EXPECT_EQ(hc->value(), 12);
		EXPECT_EQ(field(p, "lineEditOutdoorHr")->value(), 5);
		EXPECT_FALSE(field(p, "lineEditOutdoorHr")->isEnabled());
		// With long-wave radiation on, the radiative part of 5 is left out of the total, which is
		// then the convective 12 alone; the field for the radiative part is locked.
		EXPECT_EQ(field(p, "lineEditOutdoorAlpha")->value(), 12);
		EXPECT_EQ(field<Wendle::ValueInputComboBox>(p, "comboBoxOutdoorShelteringCoefficient")->value(), 0.7);
		// The Lewis relation ties the vapour coefficient to the convective heat coefficient: 12 *
		// 6.1e-9 = 7.32e-8. The tolerance is tiny because the value itself is.
		p->findChild<QPushButton *>("pushButtonApplyLewis")->click();
		EXPECT_NEAR(field<Wendle::ValueInputComboBox>(p, "comboBoxOutdoorVaporDiffusionExchangeCoefficient")->value(),
					7.32e-8, 1e-20);
		p->findChild<QCheckBox *>("checkBoxOutdoorLongWaveRadiation")->setChecked(false);
		// Without separate long-wave radiation the total has to carry it: 12 + 5 = 17.
		EXPECT_EQ(field(p, "lineEditOutdoorAlpha")->value(), 17);
		EXPECT_TRUE(field(p, "lineEditOutdoorHr")->isEnabled());
		p->findChild<QCheckBox *>("checkBoxOutdoorShortWaveRadiation")->setChecked(false);
		field<Wendle::ValueInputComboBox>(p, "comboBoxOutdoorShelteringCoefficient")->setEditText("1.5");
		// No message box appears for the sheltering coefficient, so an empty answer does not mean
		// accepted. That is why the next line checks that the dialog is still open.
		EXPECT_EQ(pressOk(d), QString());
		EXPECT_TRUE(d->isVisible());
		// A preset entry with a valid value, stored as 1.0 below; it replaces the refused 1.5 and
		// lets the editor close.
		field<Wendle::ValueInputComboBox>(p, "comboBoxOutdoorShelteringCoefficient")->setCurrentIndex(1);
	}, true));
	EXPECT_TRUE(iface.m_flag[Interface::F_UseHeatCond].isEnabled());
	EXPECT_TRUE(iface.m_flag[Interface::F_UseStandardRain].isEnabled());
	// A flux that is switched off is removed, not stored as false, and the adsorption coefficient
	// that belongs to short-wave radiation goes with it.
	EXPECT_TRUE(iface.m_flag[Interface::F_UseShortWaveRadiation].m_name.empty());
	EXPECT_TRUE(iface.m_para[Interface::P_OutdoorAdsorptionCoefficient].m_name.empty());
	EXPECT_TRUE(iface.m_flag[Interface::F_UseLongWaveRadiation].m_name.empty());
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_OutdoorHeatTransferCoefficient].get_value("W/m2K"), 17);
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_OutdoorRainShelteringCoefficient].get_value("-"), 1.0);

	// a stored total of 25 without its parts, long-wave radiation off: h_c 20 and h_r 5
	Interface total;
	// The second interface goes through the same dialog, so values left over from "Facade", such
	// as the 12 for the convective part, would show here.
	total.m_name = "Total";
	total.m_type = Interface::IT_EngineeringOutdoor;
	total.m_climateTypeOutdoor = Interface::CTO_OutdoorUserData;
	total.m_flag[Interface::F_UseHeatCond].set("UseHeatCond", true);
	total.m_para[Interface::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 25, "W/m2K");
	runEditor(dlg, total, -1, [](QDialog * d) {
		QWidget * p = d->findChild<QWidget *>("widgetOutdoorUserData");
		EXPECT_EQ(field<Wendle::ValueInputComboBox>(p, "comboBoxOutdoorHc")->value(), 20);
		EXPECT_EQ(field(p, "lineEditOutdoorAlpha")->value(), 25);
	}, false);
}


// -- list ------------------------------------------------------------------------------------

TEST_F(InterfaceFixture, StripShowsTheFluxesOfEachInterface) {
	Interface iface;
	iface.m_type = Interface::IT_EngineeringOutdoor;
	iface.m_climateTypeOutdoor = Interface::CTO_OutdoorUserData;
	iface.m_flag[Interface::F_UseHeatCond].set("UseHeatCond", true);
	iface.m_flag[Interface::F_UseStandardRain].set("UseStandardRain", true);
	QString tip;
	const QImage strip = list()->physicsPixmap(iface, tip).toImage();
	ASSERT_EQ(strip.width(), 36);
	EXPECT_EQ(QColor(strip.pixel(0, 1)), QColor("#e00000"));
	EXPECT_EQ(QColor(strip.pixel(24, 1)), QColor("#3bd700"));
	// The place of a flux that is not in use stays transparent and the others do not move up: rain
	// is found at 24 here and at 27 in the detailed interface, next to other fluxes.
	EXPECT_EQ(qAlpha(strip.pixel(6, 1)), 0);
	EXPECT_TRUE(tip.isEmpty());
	// An external interface has no fluxes to show, so the row of pixels is transparent over the
	// whole width.
	Interface external;
	external.m_type = Interface::IT_External;
	const QImage empty = list()->physicsPixmap(external, tip).toImage();
	for (int x = 0; x < empty.width(); ++x)
		EXPECT_EQ(qAlpha(empty.pixel(x, 1)), 0);
	// the detailed example interface: five kinds; a missing reference gives no strip
	const QImage outside = list()->physicsPixmap(interfaces()[0], tip).toImage();
	EXPECT_EQ(QColor(outside.pixel(3, 1)), QColor("#e00000"));
	EXPECT_EQ(QColor(outside.pixel(27, 1)), QColor("#3bd700"));
	Interface broken = interfaces()[0];
	broken.m_bcReferences.push_back("Nowhere");
	// A failure is reported in two ways, by a null pixmap and by the text in tip. The first call
	// above shows that tip stays empty when nothing is wrong.
	EXPECT_TRUE(list()->physicsPixmap(broken, tip).isNull());
	EXPECT_EQ(tip, "Cannot find boundary condition 'Nowhere' referenced from interface.");
}


TEST_F(InterfaceFixture, AssignFromTopAppendsTheSideOfTheSelectionAndKeepsIt) {
	ASSERT_EQ(table()->rowCount(), 2);
	selectRow(1);
	KOR::rectangle<unsigned int> rect;
	// Columns 2 to 4 in row 0, the same numbers that the new assignment must have as its range.
	rect.set(2, 0, 4, 0);
	view()->setSelectionRect(rect);
	ASSERT_TRUE(listAction("actionAssignTop")->isEnabled());
	ASSERT_TRUE(listAction("actionAssignBottom")->isEnabled());
	// the left side of columns 2 to 4 borders material: no outer surface there
	EXPECT_FALSE(listAction("actionAssignLeft")->isEnabled());
	// The count is taken before the action so that the new entry can be shown to be appended at
	// the end and not put in place of another.
	const std::size_t before = project().assignments.m_assignments.size();
	listAction("actionAssignTop")->trigger();
	const std::vector<Assignment> & list = project().assignments.m_assignments;
	ASSERT_EQ(list.size(), before + 1);
	// Refers into the project's list, so it must be read before the undo() below removes the
	// entry.
	const Assignment & a = list.back();
	EXPECT_EQ(a.m_type, Assignment::AT_Interface);
	EXPECT_EQ(a.m_reference, "Inside");
	EXPECT_EQ(a.m_location, Assignment::AL_Top);
	EXPECT_EQ(a.m_range.encodedString(), "2 0 4 0");
	// The assignment makes the view refresh; the selection must survive that, so the user can
	// assign the next side straight away.
	EXPECT_EQ(view()->m_selectionRect.left, 2u);
	EXPECT_EQ(view()->m_selectionRect.right, 4u);
	EXPECT_EQ(VlrUndoStack::instance().undoText(), "Assigned surface/boundary 'Inside'");
	undo();
	EXPECT_EQ(project().assignments.m_assignments.size(), before);
}


TEST_F(InterfaceFixture, DuplicateEditAndRemoveGoThroughUndoCommands) {
	selectRow(0);
	ASSERT_TRUE(runAction("actionDuplicate", [](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), "Outside [2]");
	}, true));
	ASSERT_EQ(interfaces().size(), 3u);
	// The copy refers to the same boundary conditions by name; the conditions themselves are not
	// duplicated.
	EXPECT_EQ(interfaces()[2].m_bcReferences, interfaces()[0].m_bcReferences);
	// unused interfaces are shown grey and in italics
	EXPECT_TRUE(table()->item(2, 1)->font().italic());
	// The copy has no assignment yet, which makes it unused. "Outside" in row 0 is assigned and
	// keeps the upright font.
	EXPECT_EQ(table()->item(2, 1)->foreground().color(), QColor(128, 128, 128));
	EXPECT_FALSE(table()->item(0, 1)->font().italic());
	selectRow(2);
	ASSERT_TRUE(runAction("actionEdit", [](QDialog * d) {
		d->findChild<QLineEdit *>("lineEditName")->setText("Copy");
	}, true));
	EXPECT_EQ(interfaces()[2].m_name, "Copy");
	EXPECT_EQ(table()->item(2, 1)->text(), "Copy");
	EXPECT_EQ(VlrUndoStack::instance().undoText(), "Modify interface");
	// cancelling changes nothing
	const std::string before = projectText();
	// The false leaves the editor without accepting, so the new name must get lost.
	runAction("actionEdit", [](QDialog * d) { d->findChild<QLineEdit *>("lineEditName")->setText("Other"); }, false);
	EXPECT_EQ(projectText(), before);
	// Gives back the name from before the accepted edit. Had the cancelled edit put a command on
	// the stack, this undo would have taken that one and the name would still be "Copy".
	undo();
	EXPECT_EQ(interfaces()[2].m_name, "Outside [2]");
}


TEST_F(InterfaceFixture, RefreshFollowsInterfaceAndBoundaryConditionChangesOnly) {
	ASSERT_EQ(table()->rowCount(), 2);
	// Taken from the list without a command or signal, so the table does not know of it yet. The
	// row count then tells whether a signal led to a refresh.
	interfaces().pop_back();
	// The pointer is not an address: it carries a small number that says which list has changed. 0
	// does not concern this table, so it still shows two rows.
	emit handler().modified(VlrProjectHandler::MT_LIST_ITEM_MODIFIED, reinterpret_cast<void *>(quintptr(0)));
	EXPECT_EQ(table()->rowCount(), 2);
	// With 1 the signal is about the interfaces, and the table catches up with the project.
	emit handler().modified(VlrProjectHandler::MT_LIST_ITEM_REMOVED, reinterpret_cast<void *>(quintptr(1)));
	EXPECT_EQ(table()->rowCount(), 1);
}


TEST_F(InterfaceFixture, RefreshTableOfModificationTypesAndData) {
	struct Case { int type; int data; bool refreshes; };
	// For the definition signals only 1 leads to a refresh. For list items the modified and
	// removed signals with 1 do, but the added one does not. Material and grid changes are ignored
	// even with 1.
	const Case cases[] = {
		{ VlrProjectHandler::MT_ASSIGNMENTS, 0, true }, { VlrProjectHandler::MT_ALL, 0, true },
		{ VlrProjectHandler::MT_DEFINITION_ADDED, 1, true }, { VlrProjectHandler::MT_DEFINITION_ADDED, 2, false },
		{ VlrProjectHandler::MT_DEFINITION_MODIFIED, 1, true }, { VlrProjectHandler::MT_DEFINITION_MODIFIED, 4, false },
		{ VlrProjectHandler::MT_DEFINITION_REMOVED, 1, true }, { VlrProjectHandler::MT_DEFINITION_REMOVED, 3, false },
		{ VlrProjectHandler::MT_LIST_ITEM_ADDED, 1, false }, { VlrProjectHandler::MT_LIST_ITEM_MODIFIED, 1, true },
		{ VlrProjectHandler::MT_LIST_ITEM_MODIFIED, 0, false }, { VlrProjectHandler::MT_LIST_ITEM_REMOVED, 1, true },
		{ VlrProjectHandler::MT_LIST_ITEM_REMOVED, 2, false }, { VlrProjectHandler::MT_MATERIAL_MODIFIED, 1, false },
		{ VlrProjectHandler::MT_GRID, 1, false } };
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.type << "/" << c.data);
		// the project changes behind the list's back; only a refresh shows it
		const int before = table()->rowCount();
		// An extra interface without a command behind it, so the table grows by one row exactly
		// when the signal under test makes it refresh.
		Interface extra;
		extra.m_name = "Extra";
		interfaces().push_back(extra);
		emit handler().modified(c.type, reinterpret_cast<void *>(quintptr(c.data)));
		EXPECT_EQ(table()->rowCount(), c.refreshes ? before + 1 : before);
		// Takes the extra entry out again and has the table rebuilt, so each case starts from the
		// same count. ASSERT is used since all later cases would build on a wrong count.
		interfaces().pop_back();
		emit handler().modified(VlrProjectHandler::MT_ALL, nullptr);
		ASSERT_EQ(table()->rowCount(), before);
	}
}


TEST_F(InterfaceFixture, DeleteKeyRemovesOnlyWhileTheTableHasTheFocus) {
	Interface unused;
	unused.m_name = "Unused";
	// Put into the list directly; the signal with 1 makes the table show it as row 2.
	interfaces().push_back(unused);
	emit handler().modified(VlrProjectHandler::MT_DEFINITION_ADDED, reinterpret_cast<void *>(quintptr(1)));
	// Only an active window has a focus widget, so the checks on the focus would mean nothing
	// without this.
	ASSERT_TRUE(VallornGuiTest::activate(m_window.get()));
	selectRow(2);
	// the focus elsewhere: the key does nothing to the interfaces
	table()->clearFocus();
	// Sent to the window while row 2 is still selected: the selection alone must not be enough to
	// delete.
	QTest::keyClick(m_window.get(), Qt::Key_Delete);
	EXPECT_EQ(interfaces().size(), 3u);
	table()->setFocus();
	// Makes sure that the second key press really meets the focused table; otherwise a missing
	// deletion could have another cause.
	ASSERT_EQ(QApplication::focusWidget(), table());
	QTest::keyClick(table(), Qt::Key_Delete);
	ASSERT_EQ(interfaces().size(), 2u);
	EXPECT_EQ(interfaces()[1].m_name, "Inside");
}


namespace {

/*! The text a widget shows: label, line edit, combo box or button; empty for others. */
QString shownText(QWidget * w) {
	if (QLabel * l = qobject_cast<QLabel *>(w))
		return l->text();
	if (QLineEdit * e = qobject_cast<QLineEdit *>(w))
		return e->text();
	// For an editable box this is the text in its edit field, which need not match an entry, such
	// as the orientation "225".
	if (QComboBox * c = qobject_cast<QComboBox *>(w))
		return c->currentText();
	// Covers push buttons, check boxes and radio buttons alike, as they share this base class.
	if (QAbstractButton * b = qobject_cast<QAbstractButton *>(w))
		return b->text();
	return QString();
}

/*! A widget of the editor as the user reads it. */
struct ShownField {
	const char *	name;
	// Read as UTF-8 where it is compared, which the degree sign of the inclination needs.
	const char *	text;
	bool			enabled;
};

/*! One photographed editor: the interface opened, the type and preset chosen, and what shows. */
struct EditorShot {
	// Also the name of the screenshot, so it has to differ from shot to shot.
	const char *				name;
	// The item data of the type box. It also decides which interface is opened: "Inside" for type
	// 0 and "Outside" for the others.
	int							type;
	// Null for the detailed and the external type, which have no presets; the preset below is then
	// not used.
	const char *				presetCombo;
	int							preset;
	const char *				page;		///< the type page shown
	// Looked up by object name in the whole dialog and expected to be visible.
	const char *				subPage;	///< the preset's page on it, or null
	bool						surface;	///< the surface properties shown
	bool						convert;	///< "Convert to detailed model" offered
	std::vector<ShownField>		fields;
};

} // namespace

/*! The interface list and the editor's pages as photographed, each checked where it is taken:
	the example's interfaces and their assignments; the type, preset, page and the values the
	editor shows for the example's interfaces; nothing cut.
*/
TEST_F(InterfaceFixture, Screenshots) {
	ASSERT_TRUE(activate(m_window.get()));
	// The assignments are part of the details panel; with the panel closed, the visibility check
	// on their table would fail.
	list()->setDetailsPanelVisible(true);
	selectRow(0);
	QApplication::processEvents();
	screenshot(m_window.get(), "interface_list_dock");
	ASSERT_EQ(table()->rowCount(), 2);
	EXPECT_EQ(table()->item(0, 1)->text(), "Outside");
	EXPECT_EQ(table()->item(1, 1)->text(), "Inside");
	EXPECT_EQ(table()->currentRow(), 0);
	// the example's two sides: the first layer at x = 0, the last ending at the wall's 440 mm
	QTableWidget * assignments = list()->findChild<QTableWidget *>("tableWidgetAssignments");
	ASSERT_NE(assignments, nullptr);
	EXPECT_TRUE(assignments->isVisible());
	// Each row is joined into one text, so a single comparison covers the number of rows, their
	// order and all cells.
	QStringList rows;
	for (int r = 0; r < assignments->rowCount(); ++r) {
		QStringList cells;
		for (int c = 0; c < assignments->columnCount(); ++c)
			cells << assignments->item(r, c)->text();
		rows << cells.join(" | ");
	}
	EXPECT_EQ(rows, QStringList({ "ClayBrick: x = 0 mm | Left side | Outside", "LimePlaster: x = 440 mm | Right side (inside) | Inside" }));

	// the example's "Outside": facing south-west (225), a wall; "Inside": the WTA climate
	const std::vector<ShownField> outsideSurface = {
		{ "lineEditName", "Outside", true },
		{ "comboBoxOrientation", "225", true },
		{ "comboBoxInclination", "90\u00b0 (vertical, wall)", true } };
	const char * const OUTDOOR = "Standard interface for outdoor climate";
	const char * const INDOOR = "Standard interface for indoor climate";
	// The fields of the surface box are not repeated in each shot: those that show the box get
	// them from outsideSurface in the loop below.
	const EditorShot shots[] = {
		{ "interface_detailed", 2, nullptr, 0, "widgetInterfaceDetailed", nullptr, true, false, {
			{ "comboBoxType", "Detailed/scientific interface defined by several boundary conditions", true },
			{ "labelTypeDescription", "Detailed surface", true },
			{ "comboBoxOtherSideType", "Interface to outdoor area", true } } },
		{ "interface_outdoor_location", 1, "comboBoxOutdoorPresets", 1, "widgetInterfaceOutdoor", nullptr, true, true, {
			{ "comboBoxType", OUTDOOR, true },
			{ "labelTypeDescription", "Simplified surface for outdoor", true },
			{ "comboBoxOtherSideType", "Interface to outdoor area", false },
			{ "comboBoxOutdoorPresets", "Location climate", true },
			{ "labelOutdoorDescription", "Outdoor conditions using the location climate data. One can select which boundary flux is possible.", true } } },
		{ "interface_outdoor_ashrae160", 1, "comboBoxOutdoorPresets", 2, "widgetInterfaceOutdoor", "widgetOutdoorASHRAE160", true, true, {
			{ "comboBoxType", OUTDOOR, true },
			{ "comboBoxOutdoorPresets", "ASHRAE 160 outdoor", true },
			{ "labelOutdoorDescription", "ASHRAE 160 outdoor climate model based on location climate data. "
										 "The dedicated ASHRAE 160 rain formulation can be configured separately.", true } } },
		{ "interface_indoor_wta2014", 0, "comboBoxIndoorPresets", 3, "widgetInterfaceIndoor", "widgetInterfaceWTA2014", false, true, {
			{ "lineEditName", "Inside", true },
			{ "comboBoxType", INDOOR, true },
			{ "labelTypeDescription", "Simplified surface for indoor", true },
			{ "comboBoxIndoorPresets", "ISO 15026 2023 / WTA 2014 adaptive indoor climate model", true } } },
		{ "interface_indoor_user", 0, "comboBoxIndoorPresets", 7, "widgetInterfaceIndoor", "widgetConstConditions", false, true, {
			{ "comboBoxType", INDOOR, true },
			{ "comboBoxIndoorPresets", "User-defined indoor climate", true },
			{ "labelIndoorTypeDescription", "Indoor conditions with constant climate. Values can be given by the user.", true },
			{ "lineEditTemperature", "20", true },
			{ "lineEditRelativeHumidity", "50", true },
			{ "lineEditHeatConductionCoefficient", "8", true },
			{ "lineEditVaporDiffusionCoefficient", "5e-06", true } } },
		{ "interface_indoor_wta2025", 0, "comboBoxIndoorPresets", 4, "widgetInterfaceIndoor", "widgetInterfaceWTA2025", false, true, {
			{ "comboBoxType", INDOOR, true },
			{ "comboBoxIndoorPresets", "WTA 6.2 2025 adaptive indoor climate model", true } } },
		{ "interface_ground_din", 3, "comboBoxGroundPresets", 0, "widgetInterfaceGround", "widgetGroundConst", false, true, {
			{ "comboBoxType", "Simplified interface for boundary to ground", true },
			{ "labelTypeDescription", "Simplified surface for ground contact", true },
			{ "comboBoxGroundPresets", "Ground temperature calculation from DIN 4108 B2 for depths greater 1m", true },
			{ "labelGroundDescription", "Constant ground temperature and relative humidity according to DIN 4108 B2 for depths greater than 1 m.", true } } },
		{ "interface_external", 4, nullptr, 0, "widgetInterfaceExternal", nullptr, false, false, {
			{ "comboBoxType", "Functional Mockup Interface (FMI) for quantity exchange to external simulation models", true },
			{ "labelTypeDescription", "External data source (FMU)", true },
			{ "labelFMITypeDescription", "External thermal interface exchanging temperature-related quantities only.", true } } } };
	// One dialog for all shots, so that a page or value left over from the shot before would be
	// found by the checks.
	VlrInterfaceEditDialog dlg(m_window.get());
	for (const EditorShot & s : shots) {
		SCOPED_TRACE(s.name);
		// Opened with -1 although the name is taken. That does no harm, because the editor is left
		// without OK and the name check does not come up.
		Interface iface = interfaces()[s.type == 0 ? 1 : 0];
		runEditor(dlg, iface, -1, [&](QDialog * d) {
			selectData(combo(d, "comboBoxType"), s.type);
			if (s.presetCombo)
				selectData(combo(d, s.presetCombo), s.preset);
			// Choosing type and preset swaps pages and posts layout requests; they must be done
			// before the picture is taken and before the texts are tested for clipping.
			QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
			QApplication::processEvents();
			screenshot(d, s.name);
			EXPECT_EQ(d->windowTitle(), "Interface/Boundary condition");
			QStackedWidget * stack = d->findChild<QStackedWidget *>("stackedWidgetInterfaceType");
			ASSERT_NE(stack, nullptr);
			ASSERT_NE(stack->currentWidget(), nullptr);
			EXPECT_EQ(stack->currentWidget()->objectName(), s.page);
			if (s.subPage) {
				QWidget * sub = d->findChild<QWidget *>(s.subPage);
				ASSERT_NE(sub, nullptr) << s.subPage;
				EXPECT_TRUE(sub->isVisible()) << s.subPage;
			}
			EXPECT_EQ(d->findChild<QGroupBox *>("groupBoxSurfaceProperties")->isVisible(), s.surface);
			EXPECT_EQ(d->findChild<QPushButton *>("pushButtonConvertToDetailed")->isEnabled(), s.convert);
			std::vector<ShownField> fields = s.fields;
			// Only "Outside" is opened with the surface box showing, so the added fields can
			// expect its name and its orientation.
			if (s.surface)
				fields.insert(fields.begin(), outsideSurface.begin(), outsideSurface.end());
			for (const ShownField & f : fields) {
				// (the pages of other presets have fields of the same names)
				QList<QWidget *> shown;
				for (QWidget * w : d->findChildren<QWidget *>(f.name))
					if (w->isVisible())
						shown << w;
				// Exactly one field of the name may be visible. None would mean a wrong page, two
				// would mean that pages overlap or that a name was used twice.
				ASSERT_EQ(shown.size(), 1) << f.name;
				QWidget * w = shown.first();
				EXPECT_EQ(shownText(w), QString::fromUtf8(f.text)) << f.name;
				EXPECT_EQ(w->isEnabled(), f.enabled) << f.name;
			}
			if (s.type == 2) {
				// the example's five boundary conditions, all in use
				QTableWidget * bcs = d->findChild<QTableWidget *>("tableWidgetBoundaryConditions");
				ASSERT_NE(bcs, nullptr);
				QStringList names;
				for (int r = 0; r < bcs->rowCount(); ++r) {
					names << bcs->item(r, 0)->text();
					// The tick marks a condition that the interface refers to.
					EXPECT_EQ(bcs->item(r, 0)->checkState(), Qt::Checked) << r;
				}
				EXPECT_EQ(names, QStringList({ "Outside heat conduction", "Outside vapour diffusion", "Outside short-wave radiation",
											   "Outside long-wave radiation", "Outside wind-driven rain" }));
			}
			if (s.type == 4) {
				EXPECT_TRUE(d->findChild<QRadioButton *>("radioButtonFMIThermal")->isChecked());
				EXPECT_EQ(d->findChild<QRadioButton *>("radioButtonFMIThermal")->text(),
						  "Thermal interface (surface temperature out, total heat flux out, ambient temperature in)");
				EXPECT_FALSE(d->findChild<QRadioButton *>("radioButtonFMIHygrothermal")->isChecked());
			}
			// Collects the texts that do not fit into their widgets, and describe() names them in
			// the failure message.
			const QList<ClippedText> clipped = clippedTexts(d);
			EXPECT_TRUE(clipped.isEmpty()) << describe(clipped).toStdString();
		}, false);
	}
}


// -- conversion into a detailed interface ----------------------------------------------------



TEST_F(InterfaceFixture, ConvertingTheAdaptiveIndoorClimateWritesFilesAndAddsConditionsBeforeTheInterface) {
	const QString climateDir = QFileInfo(handler().projectFile()).absoluteDir().filePath("climate");
	const QStringList filesBefore = ccdFiles(climateDir);
	// The example brings its own files, conditions and perhaps commands, so everything below is
	// counted from these starting values.
	const std::size_t ccBefore = project().conditions.climateConditions.size();
	const std::size_t bcBefore = project().conditions.boundaryConditions.size();
	QUndoStack * stack = &VlrUndoStack::instance();
	const int undoBefore = stack->count();
	// The second conversion starts from the same interface while the conditions and files of the
	// first still exist, so it has to find new names for all of them.
	for (int round = 0; round < 2; ++round) {
		SCOPED_TRACE(round);
		selectRow(1);
		QStringList texts;
		// the conversion accepts the editor itself; the helper's accept finds it accepted
		runAction("actionEdit", [&texts](QDialog * d) {
			texts = convert(d);
		}, true);
		// Two messages for an adaptive climate: one for the files written, one for the finished
		// interface.
		ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
		EXPECT_TRUE(texts[0].startsWith("Climate data files for indoor temperature and relative humidity have been created"));
		EXPECT_EQ(texts[1], "Detailed interface including required boundary and climate conditions has been created.");
		// the generated conditions come first, the interface's own command last (the second
		// round follows the undone interface command of the first, which the push drops)
		const int first = undoBefore + 4 * round;
		// A conversion pushes five commands: two climate conditions, two boundary conditions and
		// the interface. In the first round the count grows by 5. The undo then leaves four in
		// effect, and the next push drops the fifth, so the second round ends at 4 + 5 = 9.
		EXPECT_EQ(stack->count(), first + 5);
		EXPECT_EQ(stack->text(first), QString("Created climate condition '%1'")
					  .arg(QString::fromStdString(project().conditions.climateConditions[ccBefore + 2 * round].m_name)));
		// 26 characters are the length of the fixed text; the name of the condition follows and is
		// not compared.
		EXPECT_EQ(stack->text(first + 2).left(26), "Created boundary condition");
		EXPECT_EQ(stack->text(first + 4), "Modify interface");
		const Interface & converted = interfaces()[1];
		EXPECT_EQ(converted.m_type, Interface::IT_Detailed);
		ASSERT_EQ(converted.m_bcReferences.size(), 2u);
		// every reference and every climate reference names a condition of the project
		for (const std::string & ref : converted.m_bcReferences) {
			auto bc = std::find_if(project().conditions.boundaryConditions.begin(), project().conditions.boundaryConditions.end(),
								   [&ref](const VALLORN::BoundaryCond & b) { return b.m_name == ref; });
			ASSERT_NE(bc, project().conditions.boundaryConditions.end()) << ref;
		}
		// Two files per conversion, one for temperature and one for humidity. Those of the first
		// round stay although its interface change was undone.
		EXPECT_EQ(ccdFiles(climateDir).size(), filesBefore.size() + 2 * (round + 1));
		// the second round must not convert the detailed interface again: undo the interface change
		if (round == 0) {
			// Takes back the interface alone. The four commands for the conditions stay in effect,
			// as the index on the stack shows.
			undo();
			EXPECT_EQ(interfaces()[1].m_type, Interface::IT_EngineeringIndoor);
			EXPECT_EQ(stack->index(), undoBefore + 4);
		}
	}
	// two conversions: four distinct climate conditions reading four distinct files
	const std::vector<VALLORN::ClimateCond> & ccs = project().conditions.climateConditions;
	ASSERT_EQ(ccs.size(), ccBefore + 4);
	// Sets drop duplicates, so four entries in each prove that no name and no file was used twice.
	std::set<std::string> names, files;
	for (std::size_t i = ccBefore; i < ccs.size(); ++i) {
		names.insert(ccs[i].m_name);
		files.insert(ccs[i].m_filename.str());
		EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(ccs[i].m_filename.str()))) << ccs[i].m_filename.str();
	}
	EXPECT_EQ(names.size(), 4u);
	EXPECT_EQ(files.size(), 4u);
	EXPECT_EQ(project().conditions.boundaryConditions.size(), bcBefore + 4);
	// no scratch directory is left behind
	EXPECT_TRUE(QDir(climateDir).entryList(QStringList() << ".generated-*", QDir::Dirs | QDir::Hidden).isEmpty());
}


TEST_F(InterfaceFixture, ConvertingAConstantOutdoorClimateNeedsNoFiles) {
	// Without a weather file any attempt to generate climate data would fail, so success shows
	// that none was made.
	handler().project().init.climateDataFilePath = KOR::Path();
	Interface iface;
	iface.m_name = "Constant";
	iface.m_type = Interface::IT_EngineeringOutdoor;
	iface.m_climateTypeOutdoor = Interface::CTO_OutdoorDIN4108;
	VlrInterfaceEditDialog dlg(m_window.get());
	QStringList texts;
	EXPECT_TRUE(runEditor(dlg, iface, -1, [&texts](QDialog * d) { texts = convert(d); }, true));
	// A single message, without the one about created files: constant values go straight into the
	// conditions.
	EXPECT_EQ(texts, QStringList() << "Detailed interface including required boundary and climate conditions has been created.");
	EXPECT_EQ(iface.m_type, Interface::IT_Detailed);
	EXPECT_FALSE(iface.m_bcReferences.empty());
}


struct RefusalCase {
	// Not just a label: the test compares it to decide which obstacle to set up, so a renamed case
	// would run without one.
	const char *	name;
	// The start of the message; paths and details that follow are not compared.
	const char *	expected;
};

class ConversionRefusal : public InterfaceFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConversionRefusal, ChangesNothing) {
	const RefusalCase & c = GetParam();
	const QString projectDir = QFileInfo(handler().projectFile()).absolutePath();
	// Converted to std::string because comparing two const char pointers with == would compare
	// addresses.
	if (std::string(c.name) == "NoWeatherFile")
		handler().project().init.climateDataFilePath = KOR::Path((projectDir + "/missing.epw").toStdString());
	if (std::string(c.name) == "FileNamedClimate") {
		// the example's climate directory moves away and a file takes its name
		ASSERT_TRUE(QDir(projectDir).rename("climate", "weather"));
		// The weather file has moved with the directory, so its path is corrected. The generation
		// then gets past reading the weather and fails at the blocked climate directory, which is
		// the point of this case.
		handler().project().init.climateDataFilePath = KOR::Path((projectDir + "/weather/Vallornheim.epw").toStdString());
		VlrProjectTest::writeFile(projectDir + "/climate", "not a directory");
	}
	if (std::string(c.name) == "UnreadableWeatherFile") {
		VlrProjectTest::writeFile(projectDir + "/broken.epw", "LOCATION,nowhere\nnot a weather file\n");
		handler().project().init.climateDataFilePath = KOR::Path((projectDir + "/broken.epw").toStdString());
	}
	// Taken after the obstacle is in place, since the changed weather path is part of the project
	// text and must not count as a change made by the conversion.
	const std::string before = projectText();
	const int undoBefore = VlrUndoStack::instance().count();
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	QStringList texts;
	runEditor(dlg, iface, 1, [&texts](QDialog * d) { texts = convert(d); }, false);
	// The refusal is the only message; a second one would mean that the conversion had gone on.
	ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
	EXPECT_TRUE(texts[0].startsWith(c.expected)) << texts[0].toStdString();
	EXPECT_EQ(projectText(), before);
	// The project text alone would not show commands that cancel each other out, so the stack is
	// checked too.
	EXPECT_EQ(VlrUndoStack::instance().count(), undoBefore);
	EXPECT_EQ(iface.m_type, Interface::IT_EngineeringIndoor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionRefusal, ::testing::Values(
	RefusalCase{ "NoWeatherFile", "Generation of indoor climate data requires a climate data file." },
	RefusalCase{ "UnreadableWeatherFile", "Error reading climate data file." },
	RefusalCase{ "FileNamedClimate", "Cannot create directory" }),
	[](const ::testing::TestParamInfo<RefusalCase> & i) { return std::string(i.param.name); });


namespace {

/*! The numbers of a result row. */
std::vector<double> numbers(const std::string & row) {
	std::vector<double> v;
	std::istringstream in(row);
	std::string word;
	while (in >> word) {
		// std::stod throws for a word that does not start with a number, and such words are
		// dropped. A row without numbers gives an empty list. A word like "10d" would count as 10.
		try {
			v.push_back(std::stod(word));
		}
		catch (...) {
		}
	}
	return v;
}

} // namespace


TEST_F(InterfaceFixture, ConvertedInsideClimateSimulatesAsTheStandardOne) {
	// ten days keep the two runs short
	const QString original = VlrProjectTest::copyExample(m_tmp.m_path / "run", "ExteriorWall");
	// Replaces exactly this text of the example, so the duration in the example file must keep
	// this form for the test to stay short.
	VlrProjectTest::replaceInFile(original, "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>",
								  "<KOR:Parameter name=\"Duration\" unit=\"d\">10</KOR:Parameter>");
	handler().loadProject(nullptr, original, true);
	ASSERT_TRUE(handler().isValid());
	// Row 1 is "Inside" with its adaptive climate.
	selectRow(1);
	QStringList texts;
	ASSERT_TRUE(runAction("actionEdit", [&texts](QDialog * d) { texts = convert(d); }, true));
	ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
	ASSERT_EQ(interfaces()[1].m_type, Interface::IT_Detailed);
	// Saved beside the original under a name of its own: the original file keeps the standard
	// climate, and each run gets its own results.
	const QString converted = QFileInfo(original).absolutePath() + "/ExteriorWallConverted.v6p";
	ASSERT_TRUE(handler().saveProject(nullptr, converted, false));

	// Both runs start in the background and the shell waits for them, so the test takes about as
	// long as the slower one.
	const std::string cmd = VlrSolverRun::solverRun(original) + " & " + VlrSolverRun::solverRun(converted) + " & wait";
	// A plain wait returns 0 whatever the runs return, so this only shows that the shell did its
	// work. How each solver ended is read from its .rc file below.
	ASSERT_EQ(std::system(cmd.c_str()), 0);
	for (const QString & f : { original, converted })
		ASSERT_EQ(VlrProjectTest::readFile(f + ".rc"), "0\n") << f.toStdString() << "\n" << VlrProjectTest::readFile(f + ".out");
	const auto expected = VlrSolverRun::resultRows(VlrSolverRun::resultDirOf(original));
	const auto actual = VlrSolverRun::resultRows(VlrSolverRun::resultDirOf(converted));
	// A lower limit on the number of result files, so that two runs with hardly any output do not
	// pass as equal.
	ASSERT_GE(expected.size(), 3u);
	ASSERT_EQ(actual.size(), expected.size());
	for (const auto & file : expected) {
		SCOPED_TRACE(file.first);
		const auto other = actual.find(file.first);
		ASSERT_NE(other, actual.end());
		ASSERT_EQ(other->second.size(), file.second.size());
		ASSERT_FALSE(file.second.empty());
		// Differences count relative to the expected value, but never to less than 1, which avoids
		// dividing by values near zero: 200 against 202 gives 0.01, while 0.001 against 0.002
		// gives 0.001.
		double worst = 0;
		for (std::size_t r = 0; r < file.second.size(); ++r) {
			const std::vector<double> a = numbers(file.second[r]);
			const std::vector<double> b = numbers(other->second[r]);
			// Guards the loop below, which reads both rows by the same index.
			ASSERT_EQ(a.size(), b.size());
			for (std::size_t i = 0; i < a.size(); ++i)
				worst = std::max(worst, std::fabs(b[i] - a[i]) / std::max(1.0, std::fabs(a[i])));
		}
		// the states the converted inside climate acts on agree closely; fluxes and the outside
		// quantities carry the differences of the solver's own step sequence (see the log line)
		std::cout << "largest relative difference of " << file.first << ": " << worst << std::endl;
		// The file name decides how strict the comparison is; find() == 0 means that the name
		// begins with the text.
		const bool state = file.first.find("Moisture mass") == 0 || file.first.find("Surface temperature inside") == 0 ||
						   file.first.find("Surface relative humidity inside") == 0 ||
						   file.first.find("Relative humidity brick") == 0;
		// States may differ by 1e-4 at most, everything else by 0.1.
		EXPECT_LE(worst, state ? 1e-4 : 0.1);
	}
}

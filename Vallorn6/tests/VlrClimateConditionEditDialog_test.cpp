/*	The climate condition editor as a user fills it: each kind, the checks of OK, unit labels,
	presets, and the data-file page with its references, column choice, import and flags.
*/
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <KOR_Parameter.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_Project.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrClimateConditionEditDialog.h"
#include "VlrClimateDataPreview.h"
#include "VlrTestFixture.h"

using VALLORN::ClimateCond;

namespace {

// Looks the widget up by its object name below w, so the strings in these tests must match the
// names set in the dialog. A wrong name is recorded with EXPECT, because ASSERT cannot be used in
// a function that returns a value; the null pointer then goes on to the caller.
template <typename T>
T * child(QWidget * w, const char * name) {
	T * c = w->findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Types the text into the edit as a user does, ending with Return. */
void typeInto(QWidget * dlg, const char * editName, const QString & text) {
	QLineEdit * e = child<QLineEdit>(dlg, editName);
	// The focus has to be in the field first, since only a field that has it can lose it to the
	// Tab below, and losing it is what ends the editing.
	e->setFocus();
	e->selectAll();
	// With the whole text selected, Delete empties the field, so the typed text replaces the old
	// value. Without it "20" could end up joined to the number already there.
	QTest::keyClick(e, Qt::Key_Delete);
	QTest::keyClicks(e, text);
	// leaving the field ends the editing (Return would press OK)
	QTest::keyClick(e, Qt::Key_Tab);
}

/*! A condition with every parameter given, so that a test sees which survive. */
ClimateCond everythingGiven() {
	ClimateCond cc;
	cc.m_name = "Outdoor";
	cc.m_type = ClimateCond::C_Temperature;
	cc.m_kind = ClimateCond::K_Constant;
	// The three arrays run in parallel and must follow the order of the parameter enumeration of
	// ClimateCond, because i also indexes m_para. Entry 1, for example, is the mean value of 10 C.
	const char * const names[] = { "ConstantValue", "MeanValue", "Amplitude1", "OscPeriod1", "PhaseShift1", "Amplitude2",
								   "OscPeriod2", "PhaseShift2", "ShiftValue", "MaxClippingValue", "MinClippingValue" };
	// Temperature levels are given in C, but amplitudes and the shift in K, because they are
	// differences: 10 C is held as 283.15 in base units, while 4 K stays 4.
	const char * const units[] = { "C", "C", "K", "d", "h", "K", "a", "a", "K", "C", "C" };
	const double values[] = { 5, 10, 4, 1, 6, 8, 1, 0.5, 1, 40, -20 };
	for (int i = 0; i < ClimateCond::NUM_P; ++i)
		cc.m_para[i] = KOR::Parameter(names[i], values[i], units[i]);
	return cc;
}

// Drives one dialog object through edit(). The dialog is a member, so a test that calls edit()
// several times also checks that nothing of the previous condition lingers. The helpers build on
// each other: editAndConfirm and messageOnOk both go through runDialog, which makes sure that
// edit() returns.
class ClimateConditionEditTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_projectHandler.reset(new VlrProjectHandler);
		// The user climate database is redirected into the temp folder, so that references to it
		// resolve to files the test wrote and do not depend on the settings of whoever runs the
		// tests.
		m_settings->m_directories[VlrSettings::DT_UserClimateDB] = QString::fromStdString(m_dir.path("userclimate"));
		QDir().mkpath(QString::fromStdString(m_dir.path("userclimate")));
	}
	void TearDown() override {
		// Released before the base class tears down, the reverse of SetUp. The dialog is a member
		// and still exists here; it goes later, with the fixture object.
		m_projectHandler.reset();
		VlrProgramFixture::TearDown();
	}
	/*! A project whose file lies in the temp folder (empty name: never saved). */
	void openProject(const std::string & projectName, const std::vector<std::string> & ccNames = {}) {
		VlrProjectHandlerTestAccess::createProject(*m_projectHandler,
			projectName.empty() ? QString() : QString::fromStdString(m_dir.path(projectName)));
		// Only the name is filled in, which is enough for the check for duplicate IDs. The
		// position in the list counts too: it is the index that a test passes to edit() for a
		// condition that is already in the project.
		for (const std::string & n : ccNames) {
			ClimateCond cc;
			cc.m_name = n;
			m_projectHandler->project().conditions.climateConditions.push_back(cc);
		}
	}
	/*! Runs edit(); body acts in the open dialog as the user does, which is then cancelled
		unless body closed it. The result of edit().
	*/
	bool runDialog(ClimateCond & cc, int index, const std::function<void(QDialog *)> & body) {
		bool ran = false;
		// edit() blocks in the event loop of the dialog, so the body is queued beforehand and runs
		// once that loop turns. Capturing locals by reference works because edit() does not return
		// before the dialog is closed.
		QTimer::singleShot(0, &m_dlg, [&]() {
			ran = true;
			EXPECT_TRUE(m_dlg.isVisible());
			if (body)
				body(&m_dlg);
			// Still visible means that the body did not close the dialog, or that OK refused the
			// input. Without the reject, edit() would go on waiting and the test would hang; with
			// it, edit() returns false.
			if (m_dlg.isVisible())
				m_dlg.reject();
		});
		const bool accepted = m_dlg.edit(cc, index);
		// Catches an edit() that returns without having run the event loop. The body, and with it
		// all its expectations, would then have been skipped silently.
		EXPECT_TRUE(ran);
		return accepted;
	}
	/*! Runs edit(), fills and presses OK; the result of edit(). */
	bool editAndConfirm(ClimateCond & cc, int index, const std::function<void(QDialog *)> & fill) {
		// Meant for input that OK accepts. Nothing here answers a message box, so a refusal that
		// shows one would block the click; use messageOnOk for those cases.
		return runDialog(cc, index, [&](QDialog * d) {
			if (fill)
				fill(d);
			QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
		});
	}
	/*! Runs edit(), fills, presses OK and returns the message that OK shows; then cancels. */
	QString messageOnOk(ClimateCond & cc, int index, const std::function<void(QDialog *)> & fill,
						const std::function<void(QDialog *)> & afterMessage = nullptr) {
		QString text;
		// The result of edit() is dropped, as the dialog is cancelled anyway. Callers pass the
		// same condition to several calls in a row and rely on a cancelled edit leaving it as it
		// was.
		runDialog(cc, index, [&](QDialog * d) {
			if (fill)
				fill(d);
			QPushButton * ok = child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok);
			// The click does not return while the message box is open, so the click itself is
			// handed to the helper, which answers the box and gives back its text.
			text = VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Ok);
			EXPECT_TRUE(d->isVisible());	// the dialog stays open
			if (afterMessage)
				afterMessage(d);
		});
		return text;
	}

	/*! A temperature condition taking its values from the file. */
	static ClimateCond temperatureFile(const std::string & file) {
		// The flags are left ungiven, so the defaults of ClimateCond apply unless a test sets
		// them. The file may be a plain path or begin with a placeholder.
		ClimateCond cc;
		cc.m_name = "T";
		cc.m_type = ClimateCond::C_Temperature;
		cc.m_kind = ClimateCond::K_TabulatedData;
		cc.m_filename = KOR::Path(file);
		return cc;
	}
	/*! Writes a file below the temp folder, making its directories. */
	std::string writeFile(const std::string & name, const std::string & content) {
		QDir().mkpath(QFileInfo(QString::fromStdString(m_dir.path(name))).absolutePath());
		return m_dir.writeFile(name, content);
	}

	// Declared first and therefore destroyed last, so the temp folder outlasts the project handler
	// and the dialog that work with files in it.
	VallornTest::TempDir					m_dir{ "vallorn_ccedit" };
	std::unique_ptr<VlrProjectHandler>		m_projectHandler;
	VlrClimateConditionEditDialog			m_dlg{ nullptr };
};


// *** Kinds ***

struct KindCase {
	// Also becomes the suffix of the test name, so it has to be unique and made of letters, digits
	// and underscores only.
	const char *				name;
	ClimateCond::kind_t			kind;
	std::vector<std::pair<const char *, const char *> >	inputs;	// edit, text
	// Runs in parallel with baseValues: the position of a parameter in this list selects its
	// expected value there.
	std::vector<int>			stored;		// parameters given afterwards
	std::vector<double>			baseValues;	// their values in base units
};

// Found by GoogleTest through the argument type. Without it a failing case would be printed as the
// raw bytes of the struct.
void PrintTo(const KindCase & c, std::ostream * os) { *os << c.name; }

class ClimateConditionKind : public ClimateConditionEditTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ClimateConditionKind, confirmedKindStoresOnlyItsParametersInBaseUnits) {
	const KindCase & c = GetParam();
	// Starting with every parameter given makes leftovers visible: a parameter that belongs to
	// another kind must be gone after OK, not merely ignored.
	ClimateCond cc = everythingGiven();
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		// The enumerator serves as the row number, so the rows of the combo box must stay in the
		// order of the kinds.
		child<QComboBox>(d, "comboBoxKind")->setCurrentIndex(c.kind);
		for (const auto & in : c.inputs)
			typeInto(d, in.first, in.second);
	}));
	EXPECT_EQ(cc.m_kind, c.kind);
	EXPECT_EQ(cc.m_type, ClimateCond::C_Temperature);
	EXPECT_EQ(cc.m_name, "Outdoor");
	for (int p = 0; p < ClimateCond::NUM_P; ++p) {
		auto it = std::find(c.stored.begin(), c.stored.end(), p);
		// An empty name marks a parameter as not given. Each parameter outside the stored list has
		// to be in that state, whatever everythingGiven() put there.
		if (it == c.stored.end()) {
			EXPECT_TRUE(cc.m_para[p].m_name.empty()) << "parameter " << p << " kept";
			continue;
		}
		EXPECT_FALSE(cc.m_para[p].m_name.empty()) << p;
		EXPECT_NEAR(cc.m_para[p].m_value, c.baseValues[std::size_t(it - c.stored.begin())], 1e-6) << p;
	}
}

// The expected values are in K and s: 20 C gives 293.15, 12 C gives 285.15, 2 d give 172800 and 12
// h give 43200, while an amplitude of 3 K stays 3. For the double sine, fields that are not typed
// keep their start values, so 6 h become 21600 and 0.5 a become 15768000. The external kind keeps
// its default in the parameter of the constant value: -5 C is 268.15.
INSTANTIATE_TEST_SUITE_P(Kinds, ClimateConditionKind, ::testing::Values(
	KindCase{ "constant", ClimateCond::K_Constant, { { "lineEditConstant", "20" } },
			  { ClimateCond::P_ConstantValue }, { 293.15 } },
	KindCase{ "sine", ClimateCond::K_Sinus,
			  { { "lineEditMeanValue", "12" }, { "lineEditAmplitude", "3" }, { "lineEditPeriod", "2" }, { "lineEditPhaseShift", "12" } },
			  { ClimateCond::P_MeanValue, ClimateCond::P_Amplitude1, ClimateCond::P_OscPeriod1, ClimateCond::P_PhaseShift1 },
			  { 285.15, 3, 2 * 86400, 12 * 3600 } },
	KindCase{ "doubleSine", ClimateCond::K_DoubleSinus,
			  { { "lineEditMeanValue", "12" }, { "lineEditAmplitude", "3" }, { "lineEditAmplitude2", "7" } },
			  { ClimateCond::P_MeanValue, ClimateCond::P_Amplitude1, ClimateCond::P_OscPeriod1, ClimateCond::P_PhaseShift1,
				ClimateCond::P_Amplitude2, ClimateCond::P_OscPeriod2, ClimateCond::P_PhaseShift2 },
			  { 285.15, 3, 86400, 6 * 3600, 7, 31536000, 0.5 * 31536000 } },
	KindCase{ "external", ClimateCond::K_External, { { "lineEditFMUVarDefault", "-5" } },
			  { ClimateCond::P_ConstantValue }, { 268.15 } }),
	[](const ::testing::TestParamInfo<KindCase> & i) { return std::string(i.param.name); });

TEST_F(ClimateConditionEditTest, typeChangeRelabelsUnitsButKeepsTheNumbers) {
	ClimateCond cc = everythingGiven();
	cc.m_kind = ClimateCond::K_Sinus;
	runDialog(cc, -1, [&](QDialog * d) {
		// For a temperature the two sorts of unit differ: the mean is a level in degrees Celsius,
		// amplitude and shift are differences in K.
		EXPECT_EQ(child<QLabel>(d, "labelMeanValueUnit")->text(), QString::fromUtf8("\u00b0C"));
		EXPECT_EQ(child<QLabel>(d, "labelAmplitudeUnit")->text(), QString("K"));
		EXPECT_EQ(child<QLabel>(d, "labelShiftValueUnit")->text(), QString("K"));
		EXPECT_EQ(child<QLineEdit>(d, "lineEditMeanValue")->text(), QString("10"));
		child<QComboBox>(d, "comboBoxType")->setCurrentIndex(ClimateCond::C_RelativeHumidity);
		// For relative humidity levels and differences share one unit, so each of these labels
		// must change to %, including those on pages that are not showing.
		for (const char * l : { "labelConstantValueUnit", "labelMeanValueUnit", "labelAmplitudeUnit", "labelAmplitudeUnit2",
								"labelShiftValueUnit", "labelClipMinValueUnit", "labelClipMaxValueUnit", "labelFMUVariableUnit" })
			EXPECT_EQ(child<QLabel>(d, l)->text(), QString("%")) << l;
		// The number is not converted: what was 10 degrees Celsius now reads as 10 %.
		EXPECT_EQ(child<QLineEdit>(d, "lineEditMeanValue")->text(), QString("10"));
		QComboBox * type = child<QComboBox>(d, "comboBoxType");
		EXPECT_EQ(type->currentText(), QString("Relative humidity"));	// the keyword only in the tool tip
		EXPECT_EQ(type->itemData(type->currentIndex(), Qt::ToolTipRole).toString(), QString("RelativeHumidity"));
	});
}

// A default constructed condition has neither type nor kind, so no row matches; the dialog has to
// fall back to row 0 in both boxes instead of showing an empty choice.
TEST_F(ClimateConditionEditTest, undefinedTypeAndKindOpenAsTemperatureConstant) {
	ClimateCond cc;
	cc.m_name = "new";
	runDialog(cc, -1, [&](QDialog * d) {
		EXPECT_EQ(child<QComboBox>(d, "comboBoxType")->currentIndex(), 0);
		EXPECT_EQ(child<QComboBox>(d, "comboBoxKind")->currentIndex(), 0);
		EXPECT_EQ(child<QComboBox>(d, "comboBoxKind")->count(), 5);
		EXPECT_EQ(child<QStackedWidget>(d, "stackedWidget")->currentWidget()->objectName(), QString("pageConstant"));
	});
}

TEST_F(ClimateConditionEditTest, annualPresetStoresOneYearAndPhaseShiftInTheUnitsShown) {
	ClimateCond cc = everythingGiven();
	cc.m_kind = ClimateCond::K_Sinus;
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		QPushButton * annual = child<QPushButton>(d, "pushButtonPresetAnnualCycle");
		// ASSERT leaves only this lambda, not the test: OK is still pressed afterwards, and the
		// failure is reported all the same.
		ASSERT_TRUE(annual->isVisible());
		QTest::mouseClick(annual, Qt::LeftButton);
		EXPECT_EQ(child<QComboBox>(d, "comboBoxPeriod")->currentText(), QString("a"));
		EXPECT_EQ(child<QComboBox>(d, "comboBoxPhaseShift")->currentText(), QString("a"));
	}));
	// The start values were 1 d and 6 h, so the preset has to change the units along with the
	// numbers. One year counts 365 days, 31536000 s, and the phase shift of 0.67 a is 21129120 s.
	EXPECT_EQ(cc.m_para[ClimateCond::P_OscPeriod1].m_ioUnit.name(), "a");
	EXPECT_NEAR(cc.m_para[ClimateCond::P_OscPeriod1].m_value, 31536000, 1e-3);
	EXPECT_EQ(cc.m_para[ClimateCond::P_PhaseShift1].m_ioUnit.name(), "a");
	EXPECT_NEAR(cc.m_para[ClimateCond::P_PhaseShift1].m_value, 0.67 * 31536000, 1e-3);
	EXPECT_NEAR(cc.m_para[ClimateCond::P_MeanValue].m_value, 283.15, 1e-9);	// mean and amplitude left alone
}

TEST_F(ClimateConditionEditTest, temperatureDifferencesTypedInKelvinReadBackAsDifferences) {
	// amplitudes are shown and written as differences in K: the file the editor writes
	// gives the solver a 10 K wave about 5 C, not one of 283.15 K
	ClimateCond cc = everythingGiven();
	cc.m_kind = ClimateCond::K_DoubleSinus;
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		// The start values of 4 K and 8 K must appear as these very numbers. A conversion as
		// temperature levels would shift them by 273.15.
		EXPECT_EQ(child<QLineEdit>(d, "lineEditAmplitude")->text(), QString("4"));
		EXPECT_EQ(child<QLineEdit>(d, "lineEditAmplitude2")->text(), QString("8"));
		typeInto(d, "lineEditMeanValue", "5");
		typeInto(d, "lineEditAmplitude", "10");
	}));
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("ClimateConditions");
	// The document takes ownership of the root element here, so there is no delete for it.
	doc.LinkEndChild(root);
	cc.writeXML(root);
	ClimateCond read;
	read.readXML(root->FirstChildElement("ClimateCondition"));
	// The round trip has to treat the two values differently: the mean of 5 C returns as 278.15 K,
	// the amplitude of 10 K as 10. The second amplitude was not touched and must come back as 8.
	EXPECT_EQ(read.m_para[ClimateCond::P_Amplitude1].m_ioUnit.name(), "K");
	EXPECT_DOUBLE_EQ(read.m_para[ClimateCond::P_Amplitude1].m_value, 10);
	EXPECT_DOUBLE_EQ(read.m_para[ClimateCond::P_Amplitude2].m_value, 8);
	EXPECT_NEAR(read.m_para[ClimateCond::P_MeanValue].m_value, 278.15, 1e-9);
}

TEST_F(ClimateConditionEditTest, sinePageShowsThePreviewAndTheSecondWaveOnlyForDoubleSine) {
	ClimateCond cc = everythingGiven();
	cc.m_kind = ClimateCond::K_Sinus;
	runDialog(cc, -1, [&](QDialog * d) {
		EXPECT_FALSE(child<QWidget>(d, "lineEditAmplitude2")->isVisible());
		EXPECT_TRUE(child<QWidget>(d, "pushButtonPresetDailyCycle")->isVisible());
		QWidget * preview = child<QWidget>(d, "widgetClimatePreviewSinus");
		// isVisible() is true only if the parents are visible as well, so this check says
		// something only while the sine page is the one in front.
		EXPECT_FALSE(preview->findChild<QTextBrowser *>()->isVisible());	// a chart, no message
		// The kind is switched in the open dialog, so the fields of the second wave and the
		// presets have to change places at once, without a new call of edit().
		child<QComboBox>(d, "comboBoxKind")->setCurrentIndex(ClimateCond::K_DoubleSinus);
		EXPECT_TRUE(child<QWidget>(d, "lineEditAmplitude2")->isVisible());
		EXPECT_FALSE(child<QWidget>(d, "pushButtonPresetDailyCycle")->isVisible());
		d->resize(1041, 782);
		VallornGuiTest::screenshot(d, "VlrClimateConditionEditDialog_sine");
	});
}

TEST_F(ClimateConditionEditTest, variableNameFollowsTheName) {
	ClimateCond cc = everythingGiven();
	cc.m_kind = ClimateCond::K_External;
	runDialog(cc, -1, [&](QDialog * d) {
		// The blank becomes an underscore and a fixed prefix goes in front. typeInto both types
		// the text and leaves the field, so the test does not depend on which of the two triggers
		// the update.
		typeInto(d, "lineEditName", "Outdoor temperature");
		EXPECT_EQ(child<QLineEdit>(d, "lineEditFMUVariableName")->text(), QString("ClimateCond.Outdoor_temperature"));
	});
}


// *** Checks of OK ***

TEST_F(ClimateConditionEditTest, nameChecksAgainstTheProjectsConditions) {
	// "Outdoor" stands last, at index 3. The same name is thus a duplicate for a new condition
	// (index -1) but allowed for the condition at index 3 itself.
	openProject("p.v6p", { "A", "B", "C", "Outdoor" });
	ClimateCond cc = everythingGiven();
	// empty name
	EXPECT_EQ(messageOnOk(cc, -1, [](QDialog * d) { child<QLineEdit>(d, "lineEditName")->clear(); }),
			  QString("Please enter an ID name!"));
	// a new condition with an existing name
	EXPECT_EQ(messageOnOk(cc, -1, nullptr),
			  QString("The ID name 'Outdoor' exists already. Please select a different ID name!"));
	// its own name at its own index passes, so do blanks and a trailing blank
	EXPECT_TRUE(editAndConfirm(cc, 3, nullptr));
	// Only an entirely empty text counts as no name: three blanks pass, and "Outdoor " differs
	// from "Outdoor". The name is stored as typed, without trimming.
	ClimateCond blanks = everythingGiven();
	EXPECT_TRUE(editAndConfirm(blanks, -1, [](QDialog * d) { child<QLineEdit>(d, "lineEditName")->setText("   "); }));
	ClimateCond trailing = everythingGiven();
	EXPECT_TRUE(editAndConfirm(trailing, -1, [](QDialog * d) { child<QLineEdit>(d, "lineEditName")->setText("Outdoor "); }));
	EXPECT_EQ(trailing.m_name, "Outdoor ");
	// a disabled name field is not checked
	m_dlg.findChild<QLineEdit *>("lineEditName")->setEnabled(false);
	// The same name at index -1 was refused above; with the field disabled it passes.
	EXPECT_TRUE(editAndConfirm(cc, -1, nullptr));
	m_dlg.findChild<QLineEdit *>("lineEditName")->setEnabled(true);
}

TEST_F(ClimateConditionEditTest, okChecksTheSineInputsInOrderAndFocusesTheFirstBadOne) {
	ClimateCond cc = everythingGiven();
	cc.m_kind = ClimateCond::K_DoubleSinus;
	// The list is captured by value, because the returned function runs only later, inside the
	// dialog, when the parameter of this lambda no longer exists.
	auto bad = [](std::vector<const char *> edits) {
		return [edits](QDialog * d) { for (const char * e : edits) typeInto(d, e, "x"); };
	};
	auto focused = [](const char * name) {
		return [name](QDialog * d) { EXPECT_EQ(d->focusWidget()->objectName(), QString(name)); };
	};
	// Several fields are spoiled at once to pin the order of the checks. Here the mean and the
	// first period are wrong as well, yet the second amplitude is the one reported and focused.
	// The calls below drop the reported field each time, which shows the second period ahead of
	// the first phase shift, and the mean last. Each call starts from the valid values in cc,
	// since the one before was cancelled.
	EXPECT_EQ(messageOnOk(cc, -1, bad({ "lineEditMeanValue", "lineEditPeriod", "lineEditAmplitude2" }), focused("lineEditAmplitude2")),
			  QString("Amplitude must be a positive numeric value."));
	EXPECT_EQ(messageOnOk(cc, -1, bad({ "lineEditMeanValue", "lineEditPhaseShift", "lineEditPeriod2" }), focused("lineEditPeriod2")),
			  QString("A number is expected here."));
	EXPECT_EQ(messageOnOk(cc, -1, bad({ "lineEditMeanValue", "lineEditPhaseShift" }), focused("lineEditPhaseShift")),
			  QString("A number is expected here."));
	EXPECT_EQ(messageOnOk(cc, -1, bad({ "lineEditMeanValue" }), focused("lineEditMeanValue")),
			  QString("A valid numeric value is required."));
}

TEST_F(ClimateConditionEditTest, locationClimateConditionChangesOnlyItsName) {
	ClimateCond cc(ClimateCond::C_Temperature);
	// The constructor that takes a type yields the kind K_ZELM, on which the rest of the test
	// depends; hence ASSERT.
	ASSERT_EQ(cc.m_kind, ClimateCond::K_ZELM);
	const ClimateCond before = cc;
	ASSERT_TRUE(editAndConfirm(cc, -1, [](QDialog * d) {
		QComboBox * kind = child<QComboBox>(d, "comboBoxKind");
		EXPECT_FALSE(kind->isEnabled());
		EXPECT_EQ(kind->currentText(), QString("Generated by Zelm"));
		EXPECT_FALSE(child<QWidget>(d, "stackedWidget")->isVisible());
		child<QLineEdit>(d, "lineEditName")->setText("Renamed");
	}));
	EXPECT_EQ(cc.m_name, "Renamed");
	EXPECT_EQ(cc.m_kind, ClimateCond::K_ZELM);
	EXPECT_EQ(cc.m_type, before.m_type);
	// the next condition gets the five kinds again
	ClimateCond other = everythingGiven();
	// The same dialog object is used again, so the single disabled entry of the previous run must
	// have been replaced by the normal list.
	runDialog(other, -1, [](QDialog * d) {
		EXPECT_EQ(child<QComboBox>(d, "comboBoxKind")->count(), 5);
		EXPECT_TRUE(child<QComboBox>(d, "comboBoxKind")->isEnabled());
	});
}


// *** Data-file page ***

struct ReferenceCase {
	const char *	name;
	const char *	file;			// below the temp folder unless absolute
	VlrClimateConditionEditDialog::ReferenceMode mode;
	bool			savedProject;
	const char *	reference;		// "@" stands for the temp folder
};

void PrintTo(const ReferenceCase & c, std::ostream * os) { *os << c.name; }

// Checks a static function on path strings alone: no dialog is opened and the files named in the
// cases are not created.
class ClimateDataFileReference : public ClimateConditionEditTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ClimateDataFileReference, referenceFollowsTheModeAndKeepsTheColumn) {
	const ReferenceCase & c = GetParam();
	const QString dir = QString::fromStdString(m_dir.m_path.string());
	// An empty project path stands for a project that was not saved yet.
	const QString project = c.savedProject ? dir + "/projects/p.v6p" : QString();
	QString file = QString(c.file).startsWith('/') ? QString(c.file) : dir + "/" + c.file;
	EXPECT_EQ(VlrClimateConditionEditDialog::fileReference(file, c.mode, project, dir + "/userclimate"),
			  QString(c.reference).replace("@", dir));
}

// The project file lies in the subfolder projects, so data/a.tsv is reached one level up, as
// ../data/a.tsv, and the column suffix ?2 stays at the end. Without a saved project both relative
// modes give the absolute path, even for a file inside the user database.
INSTANTIATE_TEST_SUITE_P(Modes, ClimateDataFileReference, ::testing::Values(
	ReferenceCase{ "projectRelative", "projects/climate/a.ccd", VlrClimateConditionEditDialog::RM_Project, true,
				   "${Project Directory}/climate/a.ccd" },
	ReferenceCase{ "projectRelativeAbove", "data/a.tsv?2", VlrClimateConditionEditDialog::RM_Project, true,
				   "${Project Directory}/../data/a.tsv?2" },
	ReferenceCase{ "userDatabase", "userclimate/Europe/b.ccd", VlrClimateConditionEditDialog::RM_UserClimateDB, true,
				   "${User Climate Database}/Europe/b.ccd" },
	ReferenceCase{ "absolute", "projects/climate/a.ccd", VlrClimateConditionEditDialog::RM_Absolute, true,
				   "@/projects/climate/a.ccd" },
	ReferenceCase{ "unsavedProject", "projects/climate/a.ccd", VlrClimateConditionEditDialog::RM_Project, false,
				   "@/projects/climate/a.ccd" },
	ReferenceCase{ "unsavedProjectUserDatabase", "userclimate/b.ccd", VlrClimateConditionEditDialog::RM_UserClimateDB, false,
				   "@/userclimate/b.ccd" }),
	[](const ::testing::TestParamInfo<ReferenceCase> & i) { return std::string(i.param.name); });

TEST_F(ClimateConditionEditTest, noRelativePathFallsBackToTheFileNotTheOldReference) {
	// a base that gives no relative path (no user database set)
	EXPECT_EQ(VlrClimateConditionEditDialog::fileReference("/data/a.ccd", VlrClimateConditionEditDialog::RM_UserClimateDB,
														   "/projects/p.v6p", QString()),
			  QString("/data/a.ccd"));
	// A file name of blanks only counts as no file and gives an empty reference, not a placeholder
	// with nothing behind it.
	EXPECT_EQ(VlrClimateConditionEditDialog::fileReference("  ", VlrClimateConditionEditDialog::RM_Project, "/projects/p.v6p",
														   QString()),
			  QString());
}

TEST_F(ClimateConditionEditTest, pageShowsTheReferenceAndSwitchesModesWithoutTouchingTheFileName) {
	openProject("projects/p.v6p");
	QDir().mkpath(QString::fromStdString(m_dir.path("projects/climate")));
	const std::string file = writeFile("userclimate/rain.ccd", "RainFluxHorizontal l/m2h\n\n0 01:00:00 0.5\n0 02:00:00 0.25\n");
	ClimateCond cc;
	cc.m_name = "Rain";
	cc.m_type = ClimateCond::C_RainFluxHorizontal;
	cc.m_kind = ClimateCond::K_TabulatedData;
	cc.m_filename = KOR::Path("${User Climate Database}/rain.ccd");
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		// The mode is not stored separately; the dialog has to derive it from the placeholder at
		// the start of the reference.
		EXPECT_TRUE(child<QRadioButton>(d, "radioButtonRelToUserClimateDB")->isChecked());
		EXPECT_EQ(child<Wendle::BrowseFilenameWidget>(d, "filepathClimateDataFile")->filename(), QString::fromStdString(file));
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString("${User Climate Database}/rain.ccd"));
		// Two texts must be kept apart: the file field holds the full path in every mode tried
		// here, while the label holds the reference that OK will store.
		child<QRadioButton>(d, "radioButtonAbsoluteFilePath")->click();
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString::fromStdString(file));
		EXPECT_EQ(child<Wendle::BrowseFilenameWidget>(d, "filepathClimateDataFile")->filename(), QString::fromStdString(file));
		// The user database is a sibling of the folder projects, so the path relative to the
		// project goes up one level first.
		child<QRadioButton>(d, "radioButtonRelativeFilePath")->click();
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString("${Project Directory}/../userclimate/rain.ccd"));
	}));
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/../userclimate/rain.ccd");
}

TEST_F(ClimateConditionEditTest, otherPlaceholderIsKeptAndStillPreviewed) {
	openProject("p.v6p");
	writeFile("ext/t.ccd", "Temperature C\n\n0 01:00:00 5\n0 02:00:00 6\n");
	// This placeholder belongs to the project, not to the three modes of the page. The preview can
	// find the file only by looking the name up in the project's list.
	m_projectHandler->project().placeholders["Example Climate"] = KOR::Path(m_dir.path("ext"));
	ClimateCond cc = temperatureFile("${Example Climate}/t.ccd");
	// Set explicitly, because a flag that is not given counts as on for Cyclic.
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		// kept under its own placeholder: neither relative nor absolute is claimed
		for (const char * b : { "radioButtonAbsoluteFilePath", "radioButtonRelativeFilePath", "radioButtonRelToUserClimateDB" })
			EXPECT_FALSE(child<QRadioButton>(d, b)->isChecked()) << b;
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString("${Example Climate}/t.ccd"));
		QWidget * preview = child<QWidget>(d, "widgetClimatePreview");
		EXPECT_FALSE(preview->findChild<QTextBrowser *>()->isVisible())
			<< preview->findChild<QTextBrowser *>()->toPlainText().toStdString();
	}));
	EXPECT_EQ(cc.m_filename.str(), "${Example Climate}/t.ccd");
}

TEST_F(ClimateConditionEditTest, tableColumnsListedWithIncompatibleUnitsGreyAndChoiceWritesTheSuffix) {
	openProject("p.v6p");
	// Four columns, the first of them time, leave three to choose from. T2 is in K and can be
	// converted to C; RH in % cannot.
	const std::string file = writeFile("data.tsv", "Time [h]\tTemperature [C]\tRH [%]\tT2 [K]\n0\t1\t50\t280\n1\t2\t60\t281\n");
	ClimateCond cc = temperatureFile(file);
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		QListWidget * list = child<QListWidget>(d, "listWidgetColumnSelection");
		EXPECT_TRUE(child<QWidget>(d, "widgetColumnSelection")->isVisible());
		ASSERT_EQ(list->count(), 3);
		// A reference without a suffix means the first data column.
		EXPECT_EQ(list->currentRow(), 0);
		QListWidgetItem * rh = list->item(1);
		// A value of -1 marks a column that cannot be used. Together with the removed selectable
		// flag it keeps a click from choosing the column.
		EXPECT_EQ(rh->data(Qt::UserRole).toInt(), -1);
		EXPECT_FALSE(rh->flags() & Qt::ItemIsSelectable);
		EXPECT_EQ(rh->foreground().color(), QColor(Qt::gray));
		// Setting the row from code makes it current although a user could not select it, which
		// brings up the explanation in place of the chart.
		list->setCurrentRow(1);
		QTextBrowser * message = child<QWidget>(d, "widgetClimatePreview")->findChild<QTextBrowser *>();
		EXPECT_EQ(message->toPlainText(), QString("The data of this column has an incompatible unit. Expected a unit that can be "
												  "converted to 'C', but column has unit '%'."));
		list->setCurrentRow(2);
		// The suffix counts data columns from 1, so row 2 becomes ?3. It has to show up in the
		// file field and in the reference alike, as OK stores the latter.
		EXPECT_EQ(child<Wendle::BrowseFilenameWidget>(d, "filepathClimateDataFile")->filename(), QString::fromStdString(file) + "?3");
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString::fromStdString(file) + "?3");
		EXPECT_FALSE(message->isVisible());
	}));
	EXPECT_EQ(cc.m_filename.str(), file + "?3");
}

TEST_F(ClimateConditionEditTest, twoColumnTableShowsNoColumnList) {
	// With a single data column beside the time there is nothing to choose.
	const std::string file = writeFile("two.tsv", "Time [h]\tTemperature [C]\n0\t1\n1\t2\n");
	ClimateCond cc = temperatureFile(file);
	runDialog(cc, -1, [](QDialog * d) {
		EXPECT_FALSE(child<QWidget>(d, "widgetColumnSelection")->isVisible());
	});
}

TEST_F(ClimateConditionEditTest, flagsAtTheirDefaultsStayOnAndChangedBoxesAreStored) {
	const std::string file = writeFile("t.ccd", "Temperature C\n\n0 01:00:00 5\n0 02:00:00 6\n");
	ClimateCond cc = temperatureFile(file);
	// Pressing OK without touching anything must not turn defaults into something else:
	// interpolation and cyclic stay on, and extending the data stays ungiven.
	ASSERT_TRUE(editAndConfirm(cc, -1, nullptr));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_UseInterpolation));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_Cyclic));
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_ExtendData].m_name.empty());
	EXPECT_TRUE(cc.m_para[ClimateCond::P_MinClippingValue].m_name.empty());
	EXPECT_FALSE(cc.m_para[ClimateCond::P_ShiftValue].m_name.empty());	// always stored

	ASSERT_TRUE(editAndConfirm(cc, -1, [](QDialog * d) {
		// click() toggles, so the result depends on the state after the first OK: interpolation
		// goes from on to off, extrapolation from off to on.
		child<QCheckBox>(d, "checkBoxLinearInterpolation")->click();
		child<QCheckBox>(d, "checkBoxConstantExtrapolation")->click();
		typeInto(d, "lineEditClipMaxValue", "30");	// box unchecked: not stored
	}));
	// The name is checked as well as the state, because interpolation is on by default: switched
	// off, it has to be stored explicitly, or it would be on again when read.
	EXPECT_EQ(cc.m_flag[ClimateCond::F_UseInterpolation].m_name, "UseInterpolation");
	EXPECT_FALSE(cc.isFlagOn(ClimateCond::F_UseInterpolation));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_Cyclic));
	EXPECT_TRUE(cc.m_para[ClimateCond::P_MaxClippingValue].m_name.empty());
}

TEST_F(ClimateConditionEditTest, exampleRainConditionKeepsCyclicInterpolatedDataAfterOk) {
	// the example project, copied into the temp folder
	const std::string src = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall";
	// The test writes a project file next to the example, so it works on a copy and leaves the
	// source folder alone.
	ASSERT_TRUE(KOR::Path(src).copy(KOR::Path(m_dir.path("ExteriorWall"))));
	const std::string projectFile = m_dir.path("ExteriorWall/ExteriorWall.v6p");
	openProject("ExteriorWall/ExteriorWall.v6p");
	VALLORN::Project & project = m_projectHandler->project();
	project.readXML(projectFile, false);
	std::vector<ClimateCond> & list = project.conditions.climateConditions;
	ASSERT_EQ(list.size(), 1u);
	ClimateCond cc = list[0];
	ASSERT_EQ(cc.m_name, "Vallornheim rain");
	// Index 0 is the place of this condition in the project, so its own name is not taken for a
	// duplicate.
	ASSERT_TRUE(editAndConfirm(cc, 0, nullptr));
	list[0] = cc;

	// the condition as the run evaluates it: cyclic, interpolated
	auto valuesAt = [this](ClimateCond c, double t1, double t2) {
		c.m_filename = c.m_filename.withReplacedPlaceholders({ { "Example Climate", KOR::Path(m_dir.path("ExteriorWall/climate")) } });
		QString message;
		EXPECT_TRUE(VlrClimateDataPreview::attachFileData(c, 2007, message)) << message.toStdString();
		c.prepareCalculation();
		c.calcCurrentValue(2007, t1);
		const double v1 = c.m_currentValue;
		c.calcCurrentValue(2007, t2);
		return std::make_pair(v1, c.m_currentValue);
	};
	// 1800 s is half past midnight; the second time is exactly one year of 365 days later. Cyclic
	// data must give the identical value, so the comparison is exact. The pair below repeats this
	// for 7 o'clock.
	std::pair<double, double> v = valuesAt(cc, 1800, 31536000 + 1800);
	EXPECT_EQ(v.first, v.second);
	v = valuesAt(cc, 7 * 3600, 31536000 + 7 * 3600);
	EXPECT_EQ(v.first, v.second);

	// saved and read back: the same condition
	const std::string saved = m_dir.path("ExteriorWall/saved.v6p");
	// Saved under another name, so that what is read back can only come from this write.
	project.writeXML(saved, false);
	VALLORN::Project reread;
	reread.readXML(saved, false);
	ASSERT_EQ(reread.conditions.climateConditions.size(), 1u);
	const ClimateCond & back = reread.conditions.climateConditions[0];
	// The placeholder must survive both OK and the round trip; neither may turn it into a full
	// path.
	EXPECT_EQ(back.m_filename.str(), "${Example Climate}/Vallornheim_Rain.ccd");
	EXPECT_TRUE(back.isFlagOn(ClimateCond::F_Cyclic));
	EXPECT_TRUE(back.isFlagOn(ClimateCond::F_UseInterpolation));
	EXPECT_FALSE(back.isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_EQ(back.m_type, ClimateCond::C_RainFluxHorizontal);
	EXPECT_EQ(back.m_kind, ClimateCond::K_TabulatedData);
}

TEST_F(ClimateConditionEditTest, clippingValuesAreCheckedAndMinimumAboveMaximumRefused) {
	const std::string file = writeFile("t.ccd", "Temperature C\n\n0 01:00:00 5\n0 02:00:00 6\n");
	ClimateCond cc = temperatureFile(file);
	auto clip = [](const char * min, const char * max) {
		return [min, max](QDialog * d) {
			// click() toggles, so this helper fits only a condition without clipping values, whose
			// boxes open unchecked. That holds for each use here, because the refused calls are
			// cancelled and leave cc without them.
			child<QCheckBox>(d, "checkBoxClipMin")->click();
			child<QCheckBox>(d, "checkBoxClipMax")->click();
			typeInto(d, "lineEditClipMinValue", min);
			typeInto(d, "lineEditClipMaxValue", max);
		};
	};
	auto focused = [](const char * name) {
		return [name](QDialog * d) { EXPECT_EQ(d->focusWidget()->objectName(), QString(name)); };
	};
	// 30 and 10 are both valid numbers, so only their order is at fault, and the focus goes to the
	// minimum. With "abc" the complaint about the number comes first, before any comparison.
	EXPECT_EQ(messageOnOk(cc, -1, clip("30", "10"), focused("lineEditClipMinValue")),
			  QString("The minimum clipping value must not be above the maximum clipping value."));
	EXPECT_EQ(messageOnOk(cc, -1, clip("abc", "10"), focused("lineEditClipMinValue")), QString("A number is expected here."));
	EXPECT_EQ(messageOnOk(cc, -1, clip("0", "x1"), focused("lineEditClipMaxValue")), QString("A number is expected here."));
	ASSERT_TRUE(editAndConfirm(cc, -1, clip("-10", "30")));
	// Clipping values are levels, not differences: -10 C is stored as 263.15 and 30 C as 303.15.
	EXPECT_NEAR(cc.m_para[ClimateCond::P_MinClippingValue].m_value, 263.15, 1e-9);
	EXPECT_NEAR(cc.m_para[ClimateCond::P_MaxClippingValue].m_value, 303.15, 1e-9);
	// an empty reference
	ClimateCond none = cc;
	// The copy keeps its valid clipping values, so the empty path is the only thing left for OK to
	// refuse.
	none.m_filename = KOR::Path();
	EXPECT_EQ(messageOnOk(none, -1, nullptr), QString("Missing file path to climate data file."));
}

TEST_F(ClimateConditionEditTest, editOfAMissingFileSaysSo) {
	ClimateCond cc = temperatureFile(m_dir.path("missing.ccd"));
	runDialog(cc, -1, [](QDialog * d) {
		VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() {
			QTest::mouseClick(child<QPushButton>(d, "pushButtonEditTexteditor"), Qt::LeftButton); }, QMessageBox::Ok);
		EXPECT_EQ(seen.title, QString("Invalid filename"));
		EXPECT_EQ(seen.text, QString("Cannot edit file, file does not exist, yet."));
	});
}


// *** Import ***

class ClimateDataImportTest : public ClimateConditionEditTest {
protected:
	/*! Runs opener; picks the file in the file dialog it opens (the editor stays open below).
		afterPick runs once the file dialog has closed, while what follows it is open.
	*/
	bool pickFile(const std::function<void()> & opener, const std::string & file,
				  const std::function<void()> & afterPick = nullptr) {
		bool seen = false;
		QTimer timer;
		// opener blocks until the file dialog and whatever follows it are closed, so the choice is
		// made from a timer that looks for the dialog every 20 ms. Any other modal widget, such as
		// the editor itself or a message box, fails the cast and is left alone.
		timer.setInterval(20);
		QObject::connect(&timer, &QTimer::timeout, [&]() {
			QFileDialog * f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
			if (f == nullptr || !f->isVisible())
				return;
			if (!seen) {
				// The timer may fire several times for the same dialog; the checks and the queuing
				// of afterPick must happen only once.
				seen = true;
				EXPECT_EQ(f->windowTitle(), QString("Select filename"));
				EXPECT_EQ(f->nameFilters(), QStringList({ "Climate data files (*.ccd *.tsv *.csv *.v6o *.v6b)", "All files (*.*)" }));
				if (afterPick)
					QTimer::singleShot(0, afterPick);
			}
			// typed into the name field, then accepted (repeated until the dialog takes it)
			QLineEdit * name = f->findChild<QLineEdit *>("fileNameEdit");
			// This edit belongs to the dialog that Qt draws itself. If it is not found, the file
			// is handed over through selectFile instead.
			if (name != nullptr)
				name->setText(QString::fromStdString(file));
			else
				f->selectFile(QString::fromStdString(file));
			// accept() is protected in QFileDialog but public in QDialog. The cast makes the call
			// possible, and as the method is virtual, the version of the file dialog still runs.
			static_cast<QDialog *>(f)->accept();
		});
		timer.start();
		opener();
		// Stopped as soon as opener returns, so that a file dialog opened later is not filled in
		// by this timer.
		timer.stop();
		return seen;
	}
	// For imports that ask nothing after the pick. Where a message box follows, use pickFile with
	// afterPick, otherwise nobody answers it.
	void import(QDialog * d, const std::string & file) {
		QPushButton * button = child<QPushButton>(d, "pushButtonImportDataFile");
		EXPECT_TRUE(pickFile([&]() { QTest::mouseClick(button, Qt::LeftButton); }, file));
	}
	ClimateCond fileCond() {
		ClimateCond cc;
		cc.m_name = "T";
		cc.m_type = ClimateCond::C_Temperature;
		cc.m_kind = ClimateCond::K_TabulatedData;
		return cc;
	}
	// Shared by the import tests, which compare the copied file with it character by character.
	const char * const CCD = "Temperature C\n\n0 01:00:00 5\n0 02:00:00 6\n";
};

TEST_F(ClimateDataImportTest, withoutProjectFileNothingIsCopied) {
	openProject("");
	ClimateCond cc = fileCond();
	runDialog(cc, -1, [](QDialog * d) {
		// The click is not wrapped in pickFile, because the message has to come before any file
		// dialog.
		EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() {
			QTest::mouseClick(child<QPushButton>(d, "pushButtonImportDataFile"), Qt::LeftButton); }, QMessageBox::Ok),
			QString("Please save the project first!"));
	});
}

TEST_F(ClimateDataImportTest, importCopiesIntoTheClimateFolderAndAsksBeforeReplacing) {
	openProject("proj/p.v6p");
	// Only the project folder is made. The subfolder climate is left out on purpose, so that the
	// import has to create it.
	QDir().mkpath(QString::fromStdString(m_dir.path("proj")));
	const std::string source = writeFile("elsewhere/t.ccd", CCD);
	const std::string target = m_dir.path("proj/climate/t.ccd");
	ClimateCond cc = fileCond();
	ASSERT_TRUE(editAndConfirm(cc, -1, [&](QDialog * d) {
		import(d, source);
		EXPECT_EQ(VallornTest::TempDir::readFile(target), std::string(CCD));
		EXPECT_TRUE(child<QRadioButton>(d, "radioButtonRelativeFilePath")->isChecked());
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString("${Project Directory}/climate/t.ccd"));
	}));
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/t.ccd");

	// the target exists: No keeps it, Yes replaces it
	writeFile("proj/climate/t.ccd", "old content");
	runDialog(cc, -1, [&](QDialog * d) {
		QPushButton * button = child<QPushButton>(d, "pushButtonImportDataFile");
		// The order matters: No leaves "old content" in place, so the second round still has an
		// existing file to ask about, and Yes can then be seen to replace it.
		for (QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
			QString question;
			EXPECT_TRUE(pickFile([&]() { QTest::mouseClick(button, Qt::LeftButton); }, source, [&]() {
				// The opener is empty because the import itself brings up the question once the
				// file dialog has closed.
				question = VallornGuiTest::answerNextMessageBox([]() {}, answer);
			}));
			// The answer is noted in a queued call that may finish after the click returns, so the
			// test waits for it. The text is new in each round, so the one from before cannot
			// satisfy the wait.
			waitUntil([&]() { return !question.isEmpty(); }, 30000);
			EXPECT_EQ(question, QString("File 't.ccd' exists already in directory '%1', overwrite?")
									.arg(QString::fromStdString(m_dir.path("proj/climate"))));
			EXPECT_EQ(VallornTest::TempDir::readFile(target), std::string(answer == QMessageBox::No ? "old content" : CCD));
		}
	});
}

TEST_F(ClimateDataImportTest, fileAlreadyInTheClimateFolderIsOnlyReferenced) {
	openProject("proj/p.v6p");
	const std::string target = writeFile("proj/climate/t.ccd", CCD);
	ClimateCond cc = fileCond();
	runDialog(cc, -1, [&](QDialog * d) {
		// Absolute is chosen first, so that the relative button can be checked afterwards only if
		// the import switched the mode.
		child<QRadioButton>(d, "radioButtonAbsoluteFilePath")->click();
		import(d, target);	// no question: nothing is copied
		EXPECT_TRUE(child<QRadioButton>(d, "radioButtonRelativeFilePath")->isChecked());
		EXPECT_EQ(child<QLabel>(d, "labelFileNameReference")->text(), QString("${Project Directory}/climate/t.ccd"));
		EXPECT_EQ(VallornTest::TempDir::readFile(target), std::string(CCD));
	});
}

TEST_F(ClimateDataImportTest, climateFolderThatCannotBeMadeIsReported) {
	openProject("proj/p.v6p");
	// A plain file takes the name of the folder, so creating the directory must fail on any
	// platform.
	writeFile("proj/climate", "a file in the way");
	const std::string source = writeFile("elsewhere/t.ccd", CCD);
	ClimateCond cc = fileCond();
	runDialog(cc, -1, [&](QDialog * d) {
		QString text;
		QPushButton * button = child<QPushButton>(d, "pushButtonImportDataFile");
		EXPECT_TRUE(pickFile([&]() { QTest::mouseClick(button, Qt::LeftButton); }, source, [&]() {
			text = VallornGuiTest::answerNextMessageBox([]() {}, QMessageBox::Ok);
		}));
		waitUntil([&]() { return !text.isEmpty(); }, 30000);
		EXPECT_EQ(text, QString("Cannot create directory '%1'.").arg(QString::fromStdString(m_dir.path("proj/climate"))));
		// A failed import must not leave a path behind: the file field is as empty as it was on
		// opening.
		EXPECT_EQ(child<Wendle::BrowseFilenameWidget>(d, "filepathClimateDataFile")->filename(), QString());
	});
}

TEST_F(ClimateConditionEditTest, screenshotOfTheDataFilePage) {
	const std::string src = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall";
	ASSERT_TRUE(KOR::Path(src).copy(KOR::Path(m_dir.path("ExteriorWall"))));
	openProject("ExteriorWall/ExteriorWall.v6p");
	ClimateCond cc;
	cc.m_name = "Vallornheim rain";
	cc.m_type = ClimateCond::C_RainFluxHorizontal;
	cc.m_kind = ClimateCond::K_TabulatedData;
	cc.m_filename = KOR::Path("${Project Directory}/climate/Vallornheim_Rain.ccd");
	runDialog(cc, -1, [&](QDialog * d) {
		d->resize(1041, 782);
		// The picture is of use only with a chart in it, so the test first makes sure that no
		// message has taken its place.
		EXPECT_FALSE(child<QWidget>(d, "widgetClimatePreview")->findChild<QTextBrowser *>()->isVisible());
		VallornGuiTest::screenshot(d, "VlrClimateConditionEditDialog_file");
	});
}

} // namespace

/*	The salt and the VOC model dialogs as the user drives them, on small databases the tests
	write: species and VOC tables, the single-salt messages, the material mapping with its
	coefficients, the "Database" group's reference forms and its import, and the commands the
	model options page pushes.
*/
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrBoldFaceItemDelegate.h"
#include "VlrSaltModelOptionsDialog.h"
#include "VlrSimulationTestSupport.h"
#include "VlrVOCModelOptionsDialog.h"

namespace {

// three ions, two solutions, two salts and one species of another kind
const char * const SALT_DB =
	"# salt database of the dialog tests\n"
	"\n"
	"TABLE SPECIES\n"
	"Na+        ION       sodium ion\n"
	"Cl-        ION       chloride ion\n"
	"K+         ION\n"
	"NaCl(aq)   SOLUTION  dissolved sodium chloride\n"
	"KCl(aq)    SOLUTION\n"
	"Halite     SALT      NaCl\n"
	"Sylvite    SALT      KCl\n"
	"H2O        OTHER     water\n";

// Toluene (with a missing Dm in gypsum) and Hexanal; "ParticleBoard" in two letter cases
const char * const VOC_DB =
	"# VOC database of the dialog tests\n"
	"TABLE VOC_MATERIAL_DATA\n"
	"ENTITY\nToluene\nParticleBoard\n2e-11\n50\n\n"
	"ENTITY\nToluene\nGypsum\n-1e-100\n4\n\n"
	"ENTITY\nHexanal\nPARTICLEBOARD\n3e-11\n20\n\n"
	"TABLE VOC_DATA\n"
	"ENTITY Toluene\ntoluene\nC7H8\n0.09214 kg/mol\n867\n273.15 293.15 313.15\n0.0396 0.109 0.262\n273.15 373.15\n7.6e-6 1.3e-5\n"
	"ENTITY Hexanal\nhexanal\nC6H12O\n0.10016 kg/mol\n815\n273.15 313.15\n0.01 0.1\n273.15 373.15\n6e-6 1.1e-5\n";

// The text colour by which showsError() tells an error message from a plain one.
const QColor ERROR_COLOR("#800000");

// Common ground of the salt and VOC tests: a simulation view with an open project and both small
// databases beside the project file. Tests either call a dialog's edit() on settings of their own
// through runEdit(), which leaves the project alone, or click the button of the options page and
// then look at the project and the undo stack. The static helpers read the tables in the row order
// shown.
class ModelDatabaseDialogTest : public SimulationViewFixture {
protected:
	void SetUp() override {
		SimulationViewFixture::SetUp();
		// as the program sets it at its start
		m_settings->m_directories[VlrSettings::DT_InstallDir] = m_installDir;
		openSimulationView();
		// The databases go into the directory of the open project file, which is what lets the
		// tests name them as ${Project Directory}/salts.sdb and ${Project Directory}/vocs.vdb.
		m_projectDir = QFileInfo(m_window->m_projectHandler.projectFile()).absolutePath();
		m_saltDb = writeFile(m_projectDir + "/salts.sdb", SALT_DB);
		m_vocDb = writeFile(m_projectDir + "/vocs.vdb", VOC_DB);
	}
	VALLORN::Project & project() { return m_window->m_projectHandler.project(); }

	// Creates the parent directories as needed, replaces a file already there and returns the
	// path, so a call can stand where the path is wanted. The file is closed on return, so a
	// dialog reading it next finds the whole content.
	static QString writeFile(const QString & path, const QByteArray & content) {
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile f(path);
		EXPECT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(content);
		return path;
	}
	// A missing file reads as empty, so a comparison with the expected content fails without a
	// separate check for existence.
	static QByteArray readFile(const QString & path) {
		QFile f(path);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}
	/*! Runs the dialog's edit on the settings; fill sees the open dialog. */
	template <typename Dialog, typename Settings>
	int runEdit(Dialog & dlg, Settings & settings, const std::function<void(QDialog *)> & fill, bool accept) {
		// Neither Rejected (0) nor Accepted (1), so an edit() that never returned cannot be taken
		// for either.
		int result = -1;
		// edit() does not return before the dialog closes, so fill has to run from inside that
		// call. It may therefore capture the test's local variables by reference. The last
		// argument says whether the dialog is then accepted or cancelled.
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { result = dlg.edit(settings); }, fill, accept));
		return result;
	}
	// Looks a widget up by type and object name; a right name with another type is not found
	// either. The fatal ASSERT macros need a void function, so the failure is recorded here with
	// the name and null is returned.
	template <typename T> static T * in(QDialog * d, const char * name) {
		T * w = d->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	// Every row needs an item in the column asked for. The texts come in the order displayed, so
	// sorting the table changes the result.
	static QStringList column(QTableWidget * t, int c) {
		QStringList texts;
		for (int r = 0; r < t->rowCount(); ++r)
			texts << t->item(r, c)->text();
		return texts;
	}
	// The check marks sit in column 0. The names come in row order, whatever the order in which
	// they were checked, and a partly checked item does not count.
	static QStringList checkedNames(QTableWidget * t) {
		QStringList names;
		for (int r = 0; r < t->rowCount(); ++r)
			if (t->item(r, 0)->checkState() == Qt::Checked)
				names << t->item(r, 0)->text();
		return names;
	}
	// Compares names exactly, including letter case. A name that is not found is recorded as a
	// failure and gives null.
	static QTableWidgetItem * itemNamed(QTableWidget * t, const QString & name) {
		for (int r = 0; r < t->rowCount(); ++r)
			if (t->item(r, 0)->text() == name)
				return t->item(r, 0);
		ADD_FAILURE() << "no row " << name.toStdString();
		return nullptr;
	}
	// Looks at the label's colour alone, so tests compare the text separately.
	static bool showsError(QLabel * l) { return l->palette().color(QPalette::WindowText) == ERROR_COLOR; }

	QString		m_projectDir;
	QString		m_saltDb;
	QString		m_vocDb;
};


// *** Salt dialog ***

class SaltDialogTest : public ModelDatabaseDialogTest {
protected:
	// The species line is taken as given, including repeated blanks and names the database does
	// not hold, since several tests depend on just that. The database is always the one SetUp()
	// wrote.
	VALLORN::ModelSettingsSalt settings(const char * species) const {
		VALLORN::ModelSettingsSalt s;
		s.m_saltDatabase = KOR::Path("${Project Directory}/salts.sdb");
		s.m_saltSpeciesIDs = species;
		return s;
	}
};

TEST_F(SaltDialogTest, openingShowsSpeciesByKindCountsAndStoredChecksWithoutRuleMessage) {
	VlrSaltModelOptionsDialog dlg(m_window.get());
	// two solutions stored: breaks the single-salt rule, yet no message at opening
	VALLORN::ModelSettingsSalt s = settings("Na+  Cl-   NaCl(aq) KCl(aq) Sylvite");
	runEdit(dlg, s, [&](QDialog * d) {
		QTableWidget * dissolved = in<QTableWidget>(d, "tableWidgetDissolvedSpecies");
		QTableWidget * crystalline = in<QTableWidget>(d, "tableWidgetCrystallineSpecies");
		EXPECT_EQ(d->windowTitle(), "Salt model options");
		// Rows keep the order of the database file. Of its eight species H2O is of another kind
		// and shows up in neither table.
		EXPECT_EQ(column(dissolved, 0), QStringList({ "Na+", "Cl-", "K+", "NaCl(aq)", "KCl(aq)" }));
		EXPECT_EQ(column(dissolved, 1), QStringList({ "Ion", "Ion", "Ion", "Solution", "Solution" }));
		EXPECT_EQ(column(crystalline, 0), QStringList({ "Halite", "Sylvite" }));
		EXPECT_EQ(checkedNames(dissolved), QStringList({ "Na+", "Cl-", "NaCl(aq)", "KCl(aq)" }));
		EXPECT_EQ(checkedNames(crystalline), QStringList({ "Sylvite" }));
		// The name cell can be checked but not edited or selected, and the type cell carries no
		// check mark at all.
		EXPECT_EQ(dissolved->item(0, 0)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
		EXPECT_EQ(dissolved->item(0, 1)->flags(), Qt::ItemIsEnabled);
		QLabel * info = in<QLabel>(d, "labelInfo");
		// 3 + 2 + 2 makes seven of the eight species; H2O is not counted.
		EXPECT_EQ(info->text(), "Salt database contains 3 ions, 2 solutions and 2 salts.");
		EXPECT_FALSE(showsError(info));
		// The two and three blanks between the names are still there: opening reads the line to
		// set the check marks but does not rewrite it.
		EXPECT_EQ(in<QLineEdit>(d, "lineEditSpeciesIDs")->text(), "Na+  Cl-   NaCl(aq) KCl(aq) Sylvite");
	}, false);
}

/*! Check marks set one after the other, and the info line they leave. */
struct SaltRuleCase {
	// Becomes part of the test's name, so it must be unique within the table and hold only
	// letters, digits and underscores.
	const char *				name;
	// Applied one after the other; the order decides which of two ions stays.
	std::vector<const char *>	check;
	// Applied after all of check.
	std::vector<const char *>	uncheck;
	// The line expected at the end, in database order and not in the order of the clicks.
	const char *				ids;
	// Empty when no rule is broken; the label's colour is then not looked at.
	const char *				message;
};

// Expected from two places: a second ion checked in the table, and a line with two ions typed by
// hand and confirmed with Ok.
const char * const MIXTURE_REFUSED = "A second ion cannot be selected: the mixture model of several ions is not available. "
									 "Select a single salt solution for the single-salt model.";

// A second ion is the only check mark taken back; the other broken rules just show their message.
// In ionsAndSolution, Na+ stays, Cl- is refused and NaCl(aq) is accepted, which leaves "Na+
// NaCl(aq)" and the message about mixing both. In the following case unchecking Na+ then leaves
// the solution alone and clears the message, while unchecking Cl- changes nothing, as it was never
// kept.
const SaltRuleCase SALT_RULE_CASES[] = {
	// the second ion's check mark is taken back
	{ "secondIonRefused", { "Cl-", "Na+" }, {}, "Cl-", MIXTURE_REFUSED },
	{ "ionsAndSolution", { "Na+", "Cl-", "NaCl(aq)" }, {},
	  "Na+ NaCl(aq)", "You can either select ions or a single solution for the single-salt model, but not both." },
	{ "ionsUncheckedLeaveSolution", { "Na+", "Cl-", "NaCl(aq)" }, { "Na+", "Cl-" }, "NaCl(aq)", "" },
	{ "twoSolutions", { "KCl(aq)", "NaCl(aq)" }, {},
	  "NaCl(aq) KCl(aq)", "You can only select a single salt solution when using the single-salt model." },
	{ "saltsTakeNoPart", { "NaCl(aq)", "Sylvite", "Halite" }, {}, "NaCl(aq) Halite Sylvite", "" },
};

class SaltRuleCases : public SaltDialogTest, public ::testing::WithParamInterface<SaltRuleCase> {};

TEST_P(SaltRuleCases, checkMarksRewriteIdsInDatabaseOrderAndShowRules) {
	const SaltRuleCase & c = GetParam();
	VlrSaltModelOptionsDialog dlg(m_window.get());
	// Starting from a name the database lacks leaves every box unchecked, so the final line comes
	// from the case's own clicks.
	VALLORN::ModelSettingsSalt s = settings("Unknown");
	const int result = runEdit(dlg, s, [&](QDialog * d) {
		QTableWidget * dissolved = in<QTableWidget>(d, "tableWidgetDissolvedSpecies");
		QTableWidget * crystalline = in<QTableWidget>(d, "tableWidgetCrystallineSpecies");
		// the name the database does not hold stays until the first change of a check mark
		EXPECT_EQ(in<QLineEdit>(d, "lineEditSpeciesIDs")->text(), "Unknown");
		auto set = [&](const char * name, Qt::CheckState state) {
			// Picks the table by the end of the name: Halite and Sylvite are the salts, and no ion
			// or solution name here ends that way. A new case with a salt named otherwise would be
			// looked up in the wrong table.
			QTableWidgetItem * item = QString(name).endsWith("ite") ? itemNamed(crystalline, name) : itemNamed(dissolved, name);
			// A fatal assertion in a lambda leaves only the lambda; the loop goes on with the next
			// name.
			ASSERT_NE(item, nullptr);
			item->setCheckState(state);
		};
		for (const char * n : c.check)
			set(n, Qt::Checked);
		for (const char * n : c.uncheck)
			set(n, Qt::Unchecked);
		EXPECT_EQ(in<QLineEdit>(d, "lineEditSpeciesIDs")->text(), c.ids);
		QLabel * info = in<QLabel>(d, "labelInfo");
		EXPECT_EQ(info->text(), c.message);
		if (*c.message != 0) {
			EXPECT_TRUE(showsError(info));
		}
	}, true);
	// the rules only inform: Ok stores the line
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(s.m_saltSpeciesIDs, c.ids);
	EXPECT_EQ(s.m_saltDatabase.str(), "${Project Directory}/salts.sdb");
}

// The case names replace the running numbers in the test names, so a single case can be picked by
// name.
INSTANTIATE_TEST_SUITE_P(SaltDialog, SaltRuleCases, ::testing::ValuesIn(SALT_RULE_CASES),
						 [](const ::testing::TestParamInfo<SaltRuleCase> & i) { return std::string(i.param.name); });

// A line typed by hand with two ions: Ok says why and leaves the dialog open; with one salt
// solution instead Ok closes it and stores the line.
TEST_F(SaltDialogTest, okRefusesTwoIonsOfAHandTypedLine) {
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("NaCl(aq)");
	const int result = runEdit(dlg, s, [&](QDialog * d) {
		QLineEdit * ids = in<QLineEdit>(d, "lineEditSpeciesIDs");
		QPushButton * ok = in<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok);
		ids->setText("Na+ Cl- Halite");
		// Clicked from within fill, while the dialog is open, because the refusal shows only in
		// the dialog itself: it stays visible and its info line changes.
		QTest::mouseClick(ok, Qt::LeftButton);
		EXPECT_TRUE(d->isVisible());
		QLabel * info = in<QLabel>(d, "labelInfo");
		EXPECT_EQ(info->text(), MIXTURE_REFUSED);
		EXPECT_TRUE(showsError(info));
		VallornGuiTest::screenshot(d, "salt-dialog-second-ion-refused");
	}, false);
	// The dialog was still open after the refused Ok and is then cancelled, so the settings keep
	// their old line although another was typed.
	EXPECT_EQ(result, QDialog::Rejected);
	EXPECT_EQ(s.m_saltSpeciesIDs, "NaCl(aq)");

	VALLORN::ModelSettingsSalt t = settings("NaCl(aq)");
	bool closedByOk = false;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { dlg.edit(t); }, [&](QDialog * d) {
		// One ion together with a solution breaks a rule as well, but that one only informs: Ok
		// takes the line, unlike the two ions above.
		in<QLineEdit>(d, "lineEditSpeciesIDs")->setText("Na+ NaCl(aq) Halite");
		QTest::mouseClick(in<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
		// Has to be noted inside fill. Afterwards the helper itself accepts a dialog that is still
		// open, and a closed dialog would prove nothing about this click.
		closedByOk = !d->isVisible();
	}, true));
	EXPECT_TRUE(closedByOk);
	EXPECT_EQ(t.m_saltSpeciesIDs, "Na+ NaCl(aq) Halite");
}

TEST_F(SaltDialogTest, updateButtonSetsChecksFromHandEditedLineCaseSensitively) {
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	runEdit(dlg, s, [&](QDialog * d) {
		QLineEdit * ids = in<QLineEdit>(d, "lineEditSpeciesIDs");
		// "halite" matches no species because letter case counts, so the checks below come from
		// "K+" and "Halite" alone. The surplus blanks do not disturb the reading.
		ids->setText("  halite   K+ Halite  ");
		QTest::mouseClick(in<QPushButton>(d, "pushButtonUpdateSpeciesTables"), Qt::LeftButton);
		EXPECT_EQ(checkedNames(in<QTableWidget>(d, "tableWidgetDissolvedSpecies")), QStringList({ "K+" }));
		EXPECT_EQ(checkedNames(in<QTableWidget>(d, "tableWidgetCrystallineSpecies")), QStringList({ "Halite" }));
	}, true);
	// stored trimmed, as typed otherwise
	EXPECT_EQ(s.m_saltSpeciesIDs, "halite   K+ Halite");
}

/*! Databases the dialog cannot read, and the message it shows. */
struct SaltFailureCase {
	const char *	name;
	// Stored as the database of the settings before the dialog opens.
	const char *	reference;
	const char *	content;	///< written to the referenced file when not null
	// Only the start is compared, because the database reader's own text follows in the last case.
	const char *	messageStart;
};

// A missing file, a directory and an empty reference share one message. Only a file that is there
// but holds an unknown table gets as far as the reader, whose text is then passed on.
const SaltFailureCase SALT_FAILURE_CASES[] = {
	{ "missingFile", "${Project Directory}/none.sdb", nullptr, "Invalid file path, or the database file is not accessible." },
	{ "directory", "${Project Directory}", nullptr, "Invalid file path, or the database file is not accessible." },
	{ "emptyReference", "", nullptr, "Invalid file path, or the database file is not accessible." },
	{ "badTable", "${Project Directory}/bad.sdb", "TABLE NONSENSE\nx\n",
	  "Error reading the database. Original error message:\n[SaltLibrary::readDatabase]" },
};

class SaltFailureCases : public SaltDialogTest, public ::testing::WithParamInterface<SaltFailureCase> {};

// The tables stay empty here, so a species line rebuilt from their check marks would be empty too.
// Ok must give back the stored line and reference instead, or a database that is out of reach for
// a while would cost the project its selection.
TEST_P(SaltFailureCases, unreadableDatabaseLeavesTablesEmptyAndSelectionStored) {
	const SaltFailureCase & c = GetParam();
	if (c.content != nullptr)
		writeFile(m_projectDir + "/bad.sdb", c.content);
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("Na+ Cl-");
	s.m_saltDatabase = KOR::Path(c.reference);
	runEdit(dlg, s, [&](QDialog * d) {
		EXPECT_EQ(in<QTableWidget>(d, "tableWidgetDissolvedSpecies")->rowCount(), 0);
		EXPECT_EQ(in<QTableWidget>(d, "tableWidgetCrystallineSpecies")->rowCount(), 0);
		QLabel * info = in<QLabel>(d, "labelInfo");
		EXPECT_TRUE(info->text().startsWith(c.messageStart)) << info->text().toStdString();
		EXPECT_TRUE(showsError(info));
	}, true);
	EXPECT_EQ(s.m_saltSpeciesIDs, "Na+ Cl-");
	// Both sides pass through KOR::Path, so the comparison does not depend on how that class
	// writes a path.
	EXPECT_EQ(s.m_saltDatabase.str(), KOR::Path(c.reference).str());
}

INSTANTIATE_TEST_SUITE_P(SaltDialog, SaltFailureCases, ::testing::ValuesIn(SALT_FAILURE_CASES),
						 [](const ::testing::TestParamInfo<SaltFailureCase> & i) { return std::string(i.param.name); });

TEST_F(SaltDialogTest, pageButtonPushesOneUndoableCommandOnOkOnly) {
	// The module and settings are put into the project directly, without a command. The signal
	// below tells the window of the change, and the button must be enabled before it can be
	// clicked.
	project().init.balanceEquationModule = "BEHeatMoistureSalt";
	project().init.modelSettingsSalt = settings("Na+ Cl-");
	emit m_window->m_projectHandler.modified(13, nullptr);
	QApplication::processEvents();
	QPushButton * button = child<QPushButton>("pushButtonSaltOptions");
	ASSERT_TRUE(button->isEnabled());
	// Later counts are taken relative to this one, so commands already on the stack do not matter.
	const int commands = undoStack()->count();

	// Cancel: nothing pushed
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button, Qt::LeftButton); }, [&](QDialog * d) {
		// A real change is made before cancelling; otherwise an unchanged stack would say nothing
		// about Cancel.
		itemNamed(in<QTableWidget>(d, "tableWidgetCrystallineSpecies"), "Halite")->setCheckState(Qt::Checked);
	}, false));
	EXPECT_EQ(undoStack()->count(), commands);
	EXPECT_EQ(project().init.modelSettingsSalt.m_saltSpeciesIDs, "Na+ Cl-");

	// Ok: one command, which undo takes back (the dialog is the one kept by the page)
	QDialog * first = nullptr;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button, Qt::LeftButton); }, [&](QDialog * d) {
		first = d;
		itemNamed(in<QTableWidget>(d, "tableWidgetCrystallineSpecies"), "Halite")->setCheckState(Qt::Checked);
	}, true));
	ASSERT_EQ(undoStack()->count(), commands + 1);
	// Command indices start at 0, so the former count is the index of the command just pushed.
	EXPECT_EQ(undoStack()->text(commands), "Salt parameter changed");
	// The project already held two ions. Checking a salt keeps both and rewrites the line in
	// database order, with Halite last.
	EXPECT_EQ(project().init.modelSettingsSalt.m_saltSpeciesIDs, "Na+ Cl- Halite");
	EXPECT_EQ(project().init.balanceEquationModule, "BEHeatMoistureSalt");
	undoStack()->undo();
	EXPECT_EQ(project().init.modelSettingsSalt.m_saltSpeciesIDs, "Na+ Cl-");
	// The same dialog object opens each time, so whatever one opening leaves in its widgets is
	// still there at the next, and edit() has to set everything anew from the settings.
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button, Qt::LeftButton); },
		[&](QDialog * d) { EXPECT_EQ(d, first); }, false));
}

TEST_F(SaltDialogTest, unresolvablePlaceholderIsReportedAndChangesNothing) {
	project().init.balanceEquationModule = "BEHeatMoistureSalt";
	// No directory is known under this placeholder, so the reference cannot be turned into a path.
	project().init.modelSettingsSalt.m_saltDatabase = KOR::Path("${No Such Place}/salts.sdb");
	emit m_window->m_projectHandler.modified(13, nullptr);
	QApplication::processEvents();
	const int commands = undoStack()->count();
	const QString text = VallornGuiTest::answerNextMessageBox([&]() {
		QTest::mouseClick(child<QPushButton>("pushButtonSaltOptions"), Qt::LeftButton);
	}, QMessageBox::Ok);
	// The wording is left open; what counts is that the user is told and that no command is
	// pushed.
	EXPECT_FALSE(text.isEmpty());
	EXPECT_EQ(undoStack()->count(), commands);
}


// *** Data base group (shown with the salt dialog) ***

/*! A stored reference, the radio button it checks and the label then. */
struct ReferenceCase {
	const char *	name;
	// May be empty; the label must then be empty too.
	const char *	stored;
	// Object name of the button expected to be checked.
	const char *	radio;
};

// The form follows from the text of the reference, not from the file: the installation directory
// holds no db/none.sdb, and its button is checked all the same. An empty reference counts as
// absolute.
const ReferenceCase REFERENCE_CASES[] = {
	{ "projectRelative", "${Project Directory}/salts.sdb", "radioButtonRelativeFilePathProjectDir" },
	{ "installRelativeMissingFile", "${Install Directory}/db/none.sdb", "radioButtonRelativeFilePathInstallDir" },
	{ "absolute", "/nowhere/salts.sdb", "radioButtonAbsoluteFilePath" },
	{ "empty", "", "radioButtonAbsoluteFilePath" },
};

class ReferenceCases : public SaltDialogTest, public ::testing::WithParamInterface<ReferenceCase> {};

// Nothing is clicked before Ok, so merely opening and confirming the dialog must not rewrite the
// reference into another form.
TEST_P(ReferenceCases, openingChecksTheFormAndShowsTheStoredTextUnchanged) {
	const ReferenceCase & c = GetParam();
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	s.m_saltDatabase = KOR::Path(c.stored);
	runEdit(dlg, s, [&](QDialog * d) {
		EXPECT_TRUE(in<QRadioButton>(d, c.radio)->isChecked());
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), QString::fromStdString(KOR::Path(c.stored).str()));
	}, true);
	EXPECT_EQ(s.m_saltDatabase.str(), KOR::Path(c.stored).str());
}

INSTANTIATE_TEST_SUITE_P(DatabaseReference, ReferenceCases, ::testing::ValuesIn(REFERENCE_CASES),
						 [](const ::testing::TestParamInfo<ReferenceCase> & i) { return std::string(i.param.name); });

TEST_F(SaltDialogTest, radioButtonsChangeOnlyTheReferenceForm) {
	// a database inside the installation directory
	const QString installed = writeFile(m_installDir + "/DB/salts.sdb", SALT_DB);
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	// Stored as an absolute path although the file lies in the installation directory, so the
	// relative forms seen below come from the buttons.
	s.m_saltDatabase = KOR::Path(installed.toStdString());
	runEdit(dlg, s, [&](QDialog * d) {
		QLabel * label = in<QLabel>(d, "labelFileNameReference");
		Wendle::BrowseFilenameWidget * file = in<Wendle::BrowseFilenameWidget>(d, "databaseFilePath");
		// click() sends the same signals as a user's click, which setChecked() would not do in
		// full.
		in<QRadioButton>(d, "radioButtonRelativeFilePathInstallDir")->click();
		EXPECT_EQ(label->text(), "${Install Directory}/DB/salts.sdb");
		in<QRadioButton>(d, "radioButtonRelativeFilePathProjectDir")->click();
		// In this fixture the installation directory is "install dir" inside the project
		// directory, so the path relative to the project needs no upward step.
		EXPECT_EQ(label->text(), "${Project Directory}/install dir/DB/salts.sdb");
		in<QRadioButton>(d, "radioButtonAbsoluteFilePath")->click();
		EXPECT_EQ(label->text(), installed);
		// Switching the form leaves the chosen file as it was; only the way it is written changes.
		EXPECT_EQ(file->filename(), installed);
		// Ends on another form than the stored one, so the value saved by Ok must come from this
		// last click.
		in<QRadioButton>(d, "radioButtonRelativeFilePathInstallDir")->click();
	}, true);
	// the project stores what the label shows
	EXPECT_EQ(s.m_saltDatabase.str(), "${Install Directory}/DB/salts.sdb");
}

TEST_F(SaltDialogTest, editOfMissingFileIsRefused) {
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	s.m_saltDatabase = KOR::Path("${Project Directory}/none.sdb");
	runEdit(dlg, s, [&](QDialog * d) {
		// The click does not return while the message box is open, so the box has to be answered
		// from inside the call.
		const QString text = VallornGuiTest::answerNextMessageBox([&]() {
			QTest::mouseClick(in<QPushButton>(d, "pushButtonEditTexteditor"), Qt::LeftButton);
		}, QMessageBox::Ok);
		EXPECT_EQ(text, "Cannot edit file, file does not exist, yet.");
	}, false);
}

// Tests of the import, which copies a chosen database into DB_salt below the project directory and
// then refers to that copy. Their sources lie elsewhere in the temporary directory, except where
// source and target are one file.
class ImportTest : public SaltDialogTest {
protected:
	/*! Clicks "Import..." and picks the file in the file dialog; then runs afterPick on
		what opens next (a question), if anything. */
	void importFile(QDialog * d, const QString & file) {
		// The click below blocks until the file dialog is closed, so the dialog is served from a
		// timer that runs in its event loop. It repeats because the dialog may not be open yet at
		// the first tick.
		QTimer timer;
		timer.setInterval(20);
		QObject::connect(&timer, &QTimer::timeout, [&]() {
			// Any other active window, such as the overwrite question, gives null here and is left
			// to the helper that waits for it.
			QFileDialog * f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
			if (f == nullptr || !f->isVisible())
				return;
			EXPECT_EQ(f->windowTitle(), "Select filename");
			// The name field of Qt's own file dialog, which takes the full path as text;
			// selectFile() stands in where that field is not found.
			QLineEdit * name = f->findChild<QLineEdit *>("fileNameEdit");
			if (name != nullptr)
				name->setText(file);
			else
				f->selectFile(file);
			// accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
			// the file dialog's own checks still run.
			static_cast<QDialog *>(f)->accept();
		});
		timer.start();
		QTest::mouseClick(in<QPushButton>(d, "pushButtonImportDataFile"), Qt::LeftButton);
		// The click has returned, so the file dialog and a possible question are closed. Stopping
		// now keeps the timer away from later dialogs.
		timer.stop();
	}
	QString target() const { return m_projectDir + "/DB_salt/salts.sdb"; }
};

TEST_F(ImportTest, importCopiesIntoSubdirectoryAndReferencesRelatively) {
	const QString source = writeFile(m_tmp.filePath("elsewhere/salts.sdb"), SALT_DB);
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	// The stored reference is absolute, so the button for the project directory found checked
	// below must have been switched by the import.
	s.m_saltDatabase = KOR::Path(source.toStdString());
	runEdit(dlg, s, [&](QDialog * d) {
		importFile(d, source);
		EXPECT_TRUE(in<QRadioButton>(d, "radioButtonRelativeFilePathProjectDir")->isChecked());
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), "${Project Directory}/DB_salt/salts.sdb");
		EXPECT_EQ(in<Wendle::BrowseFilenameWidget>(d, "databaseFilePath")->filename(), target());
	}, true);
	EXPECT_EQ(readFile(target()), QByteArray(SALT_DB));
	EXPECT_EQ(s.m_saltDatabase.str(), "${Project Directory}/DB_salt/salts.sdb");
}

TEST_F(ImportTest, existingTargetIsReplacedOnYesAndKeptOnNo) {
	// Differs from the database being imported, so the content of the target shows which of the
	// two files is there.
	const QByteArray old = "TABLE SPECIES\nOld ION\n";
	writeFile(target(), old);
	const QString source = writeFile(m_tmp.filePath("elsewhere/salts.sdb"), SALT_DB);
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	s.m_saltDatabase = KOR::Path("/nowhere/x.sdb");
	runEdit(dlg, s, [&](QDialog * d) {
		// The overwrite question opens while importFile() is still inside its click, so the import
		// runs within the call that answers the question. After No the file, the reference and the
		// button are as before.
		QString question = VallornGuiTest::answerNextMessageBox([&]() { importFile(d, source); }, QMessageBox::No);
		EXPECT_EQ(question, QString("File 'salts.sdb' exists already in directory '%1', overwrite?").arg(m_projectDir + "/DB_salt"));
		EXPECT_EQ(readFile(target()), old);
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), "/nowhere/x.sdb");
		EXPECT_TRUE(in<QRadioButton>(d, "radioButtonAbsoluteFilePath")->isChecked());

		VallornGuiTest::answerNextMessageBox([&]() { importFile(d, source); }, QMessageBox::Yes);
		EXPECT_EQ(readFile(target()), QByteArray(SALT_DB));
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), "${Project Directory}/DB_salt/salts.sdb");
	}, false);
	// Cancel gives back the old reference, but the file replaced on disk a moment ago stays
	// replaced: the import acts at once and not only with Ok.
	EXPECT_EQ(s.m_saltDatabase.str(), "/nowhere/x.sdb");
}

TEST_F(ImportTest, importOfTheTargetItselfKeepsTheFile) {
	writeFile(target(), SALT_DB);
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	runEdit(dlg, s, [&](QDialog * d) {
		// no overwrite question: nothing is copied
		const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
			[&]() { importFile(d, target()); }, QMessageBox::Yes, nullptr, 500);
		EXPECT_FALSE(seen.appeared) << seen.text.toStdString();
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), "${Project Directory}/DB_salt/salts.sdb");
	}, true);
	// Source and target are one file, so clearing the target before a copy would lose the data.
	// The content must be unchanged.
	EXPECT_EQ(readFile(target()), QByteArray(SALT_DB));
	EXPECT_EQ(s.m_saltDatabase.str(), "${Project Directory}/DB_salt/salts.sdb");
}

TEST_F(ImportTest, unsavedProjectIsAskedToBeSavedFirst) {
	VlrSaltModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsSalt s = settings("");
	// Written as an absolute path because the project opened next has no file, and so no directory
	// that ${Project Directory} could stand for.
	s.m_saltDatabase = KOR::Path(m_saltDb.toStdString());
	// An empty file name gives a project that has never been saved. The dialog already exists, so
	// it has to look at the project when the button is clicked and not when it is built.
	openProject(QString());
	runEdit(dlg, s, [&](QDialog * d) {
		const QString text = VallornGuiTest::answerNextMessageBox([&]() {
			QTest::mouseClick(in<QPushButton>(d, "pushButtonImportDataFile"), Qt::LeftButton);
		}, QMessageBox::Ok);
		EXPECT_EQ(text, "Please save the project first!");
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), m_saltDb);
	}, false);
	// The refusal comes before anything is created in the directory of the former project.
	EXPECT_FALSE(QDir(m_projectDir + "/DB_salt").exists());
}


// *** VOC dialog ***

class VOCDialogTest : public ModelDatabaseDialogTest {
protected:
	void SetUp() override {
		ModelDatabaseDialogTest::SetUp();
		// the project's materials are these three alone
		project().materials.m_materialReferences.clear();
		// The order here is the row order of the mapping table: Board 0, Plaster 1, Brick 2. A
		// name is all the dialog needs of a reference.
		for (const char * name : { "Board", "Plaster", "Brick" }) {
			VALLORN::MaterialReference m;
			m.m_name = name;
			project().materials.m_materialReferences.push_back(m);
		}
	}
	// The mapping covers four situations: Board has a data set of the database, Plaster is treated
	// as air, Gone is not a material of the project, and Brick has no entry at all.
	VALLORN::ModelSettingsVOC settings(const char * voc) const {
		VALLORN::ModelSettingsVOC s;
		s.m_vocDatabase = KOR::Path("${Project Directory}/vocs.vdb");
		s.m_vocID = voc;
		s.m_materialMapping = { { "Board", "ParticleBoard" }, { "Plaster", "Air" }, { "Gone", "Gypsum" } };
		return s;
	}
	static QStringList row(QTableWidget * t, int r) {
		QStringList texts;
		for (int c = 0; c < t->columnCount(); ++c)
			texts << t->item(r, c)->text();
		return texts;
	}
	/*! Chooses a data set in the mapping table's combo box, as the user does. */
	static void chooseSet(QTableWidget * mapping, int row, const QString & set) {
		mapping->setCurrentCell(row, 1);
		// Opens the cell's combo box, which exists only while the cell is being edited and is a
		// child of the viewport. No other editor may be open, because the search below takes the
		// first combo box it finds.
		mapping->editItem(mapping->item(row, 1));
		QApplication::processEvents();
		QComboBox * combo = mapping->viewport()->findChild<QComboBox *>();
		ASSERT_NE(combo, nullptr);
		const int i = combo->findText(set);
		// findText() gives -1 for a set that is not offered for the current VOC.
		ASSERT_GE(i, 0) << set.toStdString();
		combo->setCurrentIndex(i);
		// Return commits the choice to the table. The events are then processed, so the
		// coefficients of the row are up to date when the caller reads them.
		QTest::keyClick(combo, Qt::Key_Return);
		QApplication::processEvents();
		QApplication::processEvents();
	}
	// Opens the editor of a row only to read the sets on offer. If none opens, the empty list
	// fails the caller's comparison.
	static QStringList comboTexts(QTableWidget * mapping, int row) {
		mapping->editItem(mapping->item(row, 1));
		QApplication::processEvents();
		QComboBox * combo = mapping->viewport()->findChild<QComboBox *>();
		QStringList texts;
		if (combo == nullptr)
			return texts;
		for (int i = 0; i < combo->count(); ++i)
			texts << combo->itemText(i);
		// Escape closes the editor without storing anything, so reading the choices leaves the
		// mapping alone.
		QTest::keyClick(combo, Qt::Key_Escape);
		QApplication::processEvents();
		return texts;
	}
	// The table writes numbers in the user's locale, so they are read back in the same one.
	static double number(const QString & text) { return QLocale().toDouble(text); }
};

TEST_F(VOCDialogTest, openingShowsVOCsAndTheMappingOfTheStoredVOC) {
	VlrVOCModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsVOC s = settings("Toluene");
	runEdit(dlg, s, [&](QDialog * d) {
		EXPECT_EQ(d->windowTitle(), "Pollutant/VOC model options");
		QTableWidget * vocs = in<QTableWidget>(d, "tableWidgetVOCSpecies");
		ASSERT_EQ(vocs->rowCount(), 2);
		EXPECT_EQ(column(vocs, 0), QStringList({ "Toluene", "Hexanal" }));
		EXPECT_EQ(vocs->item(0, 2)->text(), "C7H8");
		// 92.14 g/mol; 8.314472 / 0.09214 kg/mol = 90.2 J/kgK
		EXPECT_DOUBLE_EQ(number(vocs->item(0, 3)->text()), 92.14);
		EXPECT_DOUBLE_EQ(number(vocs->item(0, 4)->text()), 867);
		EXPECT_DOUBLE_EQ(number(vocs->item(0, 5)->text()), 90.2);
		// The row of the stored VOC is made current, and the mapping table follows from it.
		EXPECT_EQ(vocs->currentRow(), 0);
		// "ParticleBoard" and "PARTICLEBOARD" are one material
		EXPECT_EQ(in<QLabel>(d, "labelInfo")->text(), "Database contains 2 VOCs and 2 materials.");

		QTableWidget * mapping = in<QTableWidget>(d, "tableWidgetMaterialMapping");
		ASSERT_EQ(mapping->rowCount(), 3);
		EXPECT_EQ(row(mapping, 0), QStringList({ "Board", "ParticleBoard", "50", "2e-11" }));
		// Air has a diffusion coefficient but no partition coefficient. The fourth cell holds an
		// interpolated number and is compared by value below.
		EXPECT_EQ(row(mapping, 1).mid(0, 3), QStringList({ "Plaster", "Air", "---" }));
		// linear between 7.6e-6 at 273.15 K and 1.3e-5 at 373.15 K
		EXPECT_NEAR(number(mapping->item(1, 3)->text()), 7.6e-6 + 0.23 * 5.4e-6, 1e-15);
		// A material without an entry is shown as tight, not as an error.
		EXPECT_EQ(row(mapping, 2), QStringList({ "Brick", "VOC-tight (no VOC transport and storage)", "---", "---" }));
		EXPECT_FALSE(showsError(in<QLabel>(d, "labelMatMappingInfo")));
		// The two fixed choices come first, then the data sets of the current VOC in the order of
		// the file.
		EXPECT_EQ(comboTexts(mapping, 0), QStringList({ "VOC-tight (no VOC transport and storage)", "Air", "ParticleBoard", "Gypsum" }));
	}, true);
	// rebuilt from the table: the entry of a material the project does not have is dropped
	EXPECT_EQ(s.m_vocID, "Toluene");
	// Brick is shown as tight but gets no entry, since a missing entry already means tight.
	EXPECT_EQ(s.m_materialMapping, (std::map<std::string, std::string>{ { "Board", "ParticleBoard" }, { "Plaster", "Air" } }));
}

TEST_F(VOCDialogTest, choosingSetsRecomputesCoefficientsAndStoresUntranslatedValues) {
	VlrVOCModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsVOC s = settings("Toluene");
	runEdit(dlg, s, [&](QDialog * d) {
		QTableWidget * mapping = in<QTableWidget>(d, "tableWidgetMaterialMapping");
		chooseSet(mapping, 2, "Gypsum");
		// Dm missing in the database
		EXPECT_EQ(row(mapping, 2), QStringList({ "Brick", "Gypsum", "4", "???" }));
		chooseSet(mapping, 0, "VOC-tight (no VOC transport and storage)");
		EXPECT_EQ(row(mapping, 0), QStringList({ "Board", "VOC-tight (no VOC transport and storage)", "---", "---" }));
		chooseSet(mapping, 1, "ParticleBoard");
		EXPECT_EQ(row(mapping, 1), QStringList({ "Plaster", "ParticleBoard", "50", "2e-11" }));
	}, true);
	// Choosing tight removes Board's entry. The others are stored under the database's own names
	// and not under texts made for display.
	EXPECT_EQ(s.m_materialMapping, (std::map<std::string, std::string>{ { "Brick", "Gypsum" }, { "Plaster", "ParticleBoard" } }));
}

TEST_F(VOCDialogTest, anotherVOCRowChangesBoldRowOfferedSetsAndCoefficientsAfterSorting) {
	VlrVOCModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsVOC s = settings("Toluene");
	s.m_materialMapping = { { "Board", "PARTICLEBOARD" } };
	runEdit(dlg, s, [&](QDialog * d) {
		QTableWidget * vocs = in<QTableWidget>(d, "tableWidgetVOCSpecies");
		QTableWidget * mapping = in<QTableWidget>(d, "tableWidgetMaterialMapping");
		// Toluene holds no "PARTICLEBOARD" (exact letters)
		EXPECT_EQ(row(mapping, 0), QStringList({ "Board", "PARTICLEBOARD", "???", "???" }));
		// After sorting, a row number is no longer the position in the database: row 0 now holds
		// Hexanal, which comes second in the file. The dialog must go by the name in the row.
		vocs->sortItems(0, Qt::AscendingOrder);
		ASSERT_EQ(vocs->item(0, 0)->text(), "Hexanal");
		vocs->setCurrentCell(0, 1);
		QApplication::processEvents();
		// The same entry becomes valid with the other VOC, because the coefficients belong to the
		// pair of VOC and material: Hexanal has 20 and 3e-11 under exactly this spelling.
		EXPECT_EQ(row(mapping, 0), QStringList({ "Board", "PARTICLEBOARD", "20", "3e-11" }));
		// Gypsum is gone from the choices, as only Toluene has data for it.
		EXPECT_EQ(comboTexts(mapping, 0), QStringList({ "VOC-tight (no VOC transport and storage)", "Air", "PARTICLEBOARD" }));
		// the bold row follows the current VOC
		VlrBoldFaceItemDelegate * bold = dynamic_cast<VlrBoldFaceItemDelegate *>(vocs->itemDelegate());
		ASSERT_NE(bold, nullptr);
		EXPECT_EQ(bold->m_boldName, "Hexanal");
	}, true);
	EXPECT_EQ(s.m_vocID, "Hexanal");
	EXPECT_EQ(s.m_materialMapping, (std::map<std::string, std::string>{ { "Board", "PARTICLEBOARD" } }));
}

TEST_F(VOCDialogTest, updateButtonReselectsTheCurrentVOC) {
	VlrVOCModelOptionsDialog dlg(m_window.get());
	VALLORN::ModelSettingsVOC s = settings("Toluene");
	runEdit(dlg, s, [&](QDialog * d) {
		QTableWidget * vocs = in<QTableWidget>(d, "tableWidgetVOCSpecies");
		// The current row is moved away from the stored VOC, so an update that went back to the
		// stored Toluene would be noticed.
		vocs->setCurrentCell(1, 0);
		QApplication::processEvents();
		QTest::mouseClick(in<QPushButton>(d, "pushButtonUpdateSpeciesTables"), Qt::LeftButton);
		ASSERT_NE(vocs->currentItem(), nullptr);
		EXPECT_EQ(vocs->item(vocs->currentRow(), 0)->text(), "Hexanal");
	}, true);
	EXPECT_EQ(s.m_vocID, "Hexanal");
}

/*! Openings in which the mapping table is never filled: the stored mapping stays. */
struct VOCKeepCase {
	const char *	name;
	const char *	reference;
	const char *	voc;
	// Compared in full with the database's info line. The first case reads the database without
	// trouble and lacks only the VOC.
	const char *	message;
};

const VOCKeepCase VOC_KEEP_CASES[] = {
	{ "vocNotInDatabase", "${Project Directory}/vocs.vdb", "Benzene", "Database contains 2 VOCs and 2 materials." },
	{ "missingDatabase", "${Project Directory}/none.vdb", "Toluene", "Invalid file path, or the database file is not accessible." },
};

class VOCKeepCases : public VOCDialogTest, public ::testing::WithParamInterface<VOCKeepCase> {};

TEST_P(VOCKeepCases, acceptanceKeepsStoredMappingAndVOC) {
	const VOCKeepCase & c = GetParam();
	VlrVOCModelOptionsDialog dlg(m_window.get());
	// an earlier opening filled the mapping table
	VALLORN::ModelSettingsVOC first = settings("Toluene");
	first.m_materialMapping.clear();
	// Run without a fill function and cancelled. It leaves rows in the dialog's table, which the
	// next opening must clear and must not write into the other settings.
	runEdit(dlg, first, nullptr, false);

	VALLORN::ModelSettingsVOC s = settings(c.voc);
	s.m_vocDatabase = KOR::Path(c.reference);
	// A copy taken before the dialog runs, since edit() changes the settings in place.
	const VALLORN::ModelSettingsVOC stored = s;
	runEdit(dlg, s, [&](QDialog * d) {
		EXPECT_EQ(in<QLabel>(d, "labelInfo")->text(), c.message);
		EXPECT_EQ(in<QLabel>(d, "labelMatMappingInfo")->text(),
				  "Please select a VOC in the species table to update the mapping table!");
		EXPECT_TRUE(showsError(in<QLabel>(d, "labelMatMappingInfo")));
		EXPECT_EQ(in<QTableWidget>(d, "tableWidgetMaterialMapping")->rowCount(), 0);
	}, true);
	// The entry for Gone survives here, while an opening that fills the table drops it: the
	// mapping is rebuilt only from a filled table.
	EXPECT_EQ(s.m_materialMapping, stored.m_materialMapping);
	EXPECT_EQ(s.m_vocID, stored.m_vocID);
	EXPECT_EQ(s.m_vocDatabase.str(), stored.m_vocDatabase.str());
}

INSTANTIATE_TEST_SUITE_P(VOCDialog, VOCKeepCases, ::testing::ValuesIn(VOC_KEEP_CASES),
						 [](const ::testing::TestParamInfo<VOCKeepCase> & i) { return std::string(i.param.name); });

TEST_F(VOCDialogTest, pageButtonPushesVOCCommand) {
	project().init.balanceEquationModule = "BEHeatMoisturePollutant";
	project().init.modelSettingsVOC = settings("Toluene");
	emit m_window->m_projectHandler.modified(13, nullptr);
	QApplication::processEvents();
	const int commands = undoStack()->count();
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() {
		QTest::mouseClick(child<QPushButton>("pushButtonVOCOptions"), Qt::LeftButton);
	}, [&](QDialog * d) {
		// Moving the current row is all it takes to choose another VOC.
		in<QTableWidget>(d, "tableWidgetVOCSpecies")->setCurrentCell(1, 0);
	}, true));
	ASSERT_EQ(undoStack()->count(), commands + 1);
	EXPECT_EQ(undoStack()->text(commands), "VOC parameter changed");
	EXPECT_EQ(project().init.modelSettingsVOC.m_vocID, "Hexanal");
	undoStack()->undo();
	EXPECT_EQ(project().init.modelSettingsVOC.m_vocID, "Toluene");
	// Ok rebuilt the mapping from the project's materials and lost this entry. Undo restores the
	// whole settings, not just the VOC name.
	EXPECT_EQ(project().init.modelSettingsVOC.m_materialMapping.count("Gone"), 1u);
}

static QStringList headerTexts(QTableWidget * t) {
	QStringList texts;
	for (int c = 0; c < t->columnCount(); ++c)
		texts << t->horizontalHeaderItem(c)->text();
	return texts;
}

// Needs an item in every column of the row; a free function because the screenshot test uses the
// common fixture, which has no row helper of its own.
static QStringList rowTexts(QTableWidget * t, int r) {
	QStringList texts;
	for (int c = 0; c < t->columnCount(); ++c)
		texts << t->item(r, c)->text();
	return texts;
}

/*! Both dialogs as photographed: the tables, the species line and the messages the user reads,
	in display units, nothing cut.
*/
TEST_F(ModelDatabaseDialogTest, screenshots) {
	// the project's materials are these two alone
	project().materials.m_materialReferences.clear();
	VALLORN::MaterialReference m;
	m.m_name = "Particle board";
	project().materials.m_materialReferences.push_back(m);
	m.m_name = "Lime plaster";
	project().materials.m_materialReferences.push_back(m);
	VlrSaltModelOptionsDialog salt(m_window.get());
	VALLORN::ModelSettingsSalt s;
	s.m_saltDatabase = KOR::Path("${Project Directory}/salts.sdb");
	s.m_saltSpeciesIDs = "Na+ Cl- NaCl(aq) Halite";
	runEdit(salt, s, [&](QDialog * d) {
		QTableWidget * dissolved = in<QTableWidget>(d, "tableWidgetDissolvedSpecies");
		QTableWidget * crystalline = in<QTableWidget>(d, "tableWidgetCrystallineSpecies");
		// Leaves two ions and two solutions checked, which breaks more than one rule at once. The
		// message expected below is the one about mixing ions and solutions, not the one about two
		// solutions.
		itemNamed(dissolved, "KCl(aq)")->setCheckState(Qt::Checked);
		QApplication::processEvents();
		VallornGuiTest::screenshot(d, "salt-model-options");
		EXPECT_EQ(headerTexts(dissolved), QStringList({ "Name", "Type" }));
		EXPECT_EQ(headerTexts(crystalline), QStringList({ "Name" }));
		// the database's species, ions and solutions apart from the salts
		EXPECT_EQ(column(dissolved, 0), QStringList({ "Na+", "Cl-", "K+", "NaCl(aq)", "KCl(aq)" }));
		EXPECT_EQ(column(dissolved, 1), QStringList({ "Ion", "Ion", "Ion", "Solution", "Solution" }));
		EXPECT_EQ(column(crystalline, 0), QStringList({ "Halite", "Sylvite" }));
		EXPECT_EQ(checkedNames(dissolved), QStringList({ "Na+", "Cl-", "NaCl(aq)", "KCl(aq)" }));
		EXPECT_EQ(checkedNames(crystalline), QStringList({ "Halite" }));
		// Rewritten by the change of the check mark: KCl(aq) stands before Halite because it comes
		// earlier in the database, although it was checked last.
		EXPECT_EQ(in<QLineEdit>(d, "lineEditSpeciesIDs")->text(), "Na+ Cl- NaCl(aq) KCl(aq) Halite");
		EXPECT_EQ(in<QLabel>(d, "labelFileNameReference")->text(), "${Project Directory}/salts.sdb");
		EXPECT_TRUE(in<QRadioButton>(d, "radioButtonRelativeFilePathProjectDir")->isChecked());
		// ions and solutions together break the single-salt rule: said in the error colour
		QLabel * info = in<QLabel>(d, "labelInfo");
		EXPECT_TRUE(info->isVisible());
		EXPECT_EQ(info->text(), "You can either select ions or a single solution for the single-salt model, but not both.");
		EXPECT_TRUE(showsError(info));
		// Collects texts that do not fit their widgets. The failure message lists them, so the
		// widget can be found without looking at the picture.
		const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(d);
		EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	}, false);
	VlrVOCModelOptionsDialog voc(m_window.get());
	VALLORN::ModelSettingsVOC v;
	v.m_vocDatabase = KOR::Path("${Project Directory}/vocs.vdb");
	v.m_vocID = "Toluene";
	v.m_materialMapping = { { "Particle board", "ParticleBoard" }, { "Lime plaster", "Air" } };
	runEdit(voc, v, [&](QDialog * d) {
		VallornGuiTest::screenshot(d, "voc-model-options");
		QTableWidget * vocs = in<QTableWidget>(d, "tableWidgetVOCSpecies");
		EXPECT_EQ(headerTexts(vocs), QStringList({ "Name", "Description", "Formula", "Molecular Mass [g/mol]",
			QString::fromUtf8("Liquid density [kg/m\u00b3]"), QString::fromUtf8("Gas constant [J/(kg\u00b7K)]") }));
		ASSERT_EQ(vocs->rowCount(), 2);
		EXPECT_EQ(column(vocs, 0), QStringList({ "Toluene", "Hexanal" }));
		EXPECT_EQ(column(vocs, 2), QStringList({ "C7H8", "C6H12O" }));
		// 0.10016 kg/mol = 100.16 g/mol; 8.314 J/(mol K) / 0.10016 kg/mol = 83.0 J/(kg K)
		EXPECT_DOUBLE_EQ(QLocale().toDouble(vocs->item(1, 3)->text()), 100.16);
		EXPECT_DOUBLE_EQ(QLocale().toDouble(vocs->item(1, 4)->text()), 815);
		EXPECT_DOUBLE_EQ(QLocale().toDouble(vocs->item(1, 5)->text()), 83.0);
		// the stored VOC is the current row
		ASSERT_NE(vocs->currentItem(), nullptr);
		EXPECT_EQ(vocs->item(vocs->currentRow(), 0)->text(), "Toluene");
		EXPECT_EQ(in<QLabel>(d, "labelInfo")->text(), "Database contains 2 VOCs and 2 materials.");

		QTableWidget * mapping = in<QTableWidget>(d, "tableWidgetMaterialMapping");
		EXPECT_EQ(headerTexts(mapping), QStringList({ "Material file/reference in current project", "Material ID in VOC database",
			"Partition Coefficient (Km)", QString::fromUtf8("Diffusion Coefficient (Dm) [m\u00b2/s]") }));
		// the project's materials with Toluene's coefficients of their sets
		ASSERT_EQ(mapping->rowCount(), 2);
		EXPECT_EQ(rowTexts(mapping, 0), QStringList({ "Particle board", "ParticleBoard", "50", "2e-11" }));
		// The fourth cell is left out because it holds the interpolated value for air, which the
		// opening test compares by number.
		EXPECT_EQ(rowTexts(mapping, 1).mid(0, 3), QStringList({ "Lime plaster", "Air", "---" }));
		QLabel * mappingInfo = in<QLabel>(d, "labelMatMappingInfo");
		EXPECT_EQ(mappingInfo->text(), "Select a material parameter set in second column to match the material referenced in the project!");
		EXPECT_FALSE(showsError(mappingInfo));
		EXPECT_TRUE(in<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
		const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(d);
		EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	}, false);
}

} // namespace

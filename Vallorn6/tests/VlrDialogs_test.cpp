/*	The preferences dialog with its pages, the colour preview, the about dialog, the
	constants window and the variant dialog, driven as the user drives them.
*/
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ColorButton.h>
#include <Wendle_ValidatingLineEditUnit.h>

#include "VlrAboutDialog.h"
#include "VlrColorPreviewWidget.h"
#include <KOR_Math.h>
#include <KOR_Physics.h>

#include "VlrConstantsWidget.h"
#include "VlrCreateVariantDialog.h"
#include "VlrPreferencesDialog.h"
#include "VlrPreferencesPageAppearance.h"
#include "VlrPreferencesPageDirectories.h"
#include "VlrPreferencesPageProject.h"
#include "VlrPreferencesPageTools.h"
#include "VlrPreferencesPageURLs.h"
#include "VlrQuantityTableView.h"
#include "VlrTestFixture.h"

using VallornGuiTest::watchNextMessageBox;

namespace {

/*! An executable stand-in: a shell script. */
QString makeExecutable(const QString & path) {
	// The folders are created on demand, so a test can name a path such as
	// install/V5Kelvane/Kelvane without preparing it.
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	f.open(QIODevice::WriteOnly);
	f.write("#!/bin/sh\nexit 0\n");
	f.close();
	// A newly created file has no execute permission, so it is set explicitly once the script is
	// written and closed.
	f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	return path;
}

// Shared ground of the preferences tests: one dialog per test, the settings of the base fixture
// behind m_settings, and a temporary folder in which programs and directories can be made up.
// Tests change m_settings first and then open the dialog, because edit() loads the pages from the
// settings.
class PreferencesTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// Built after the base fixture and dropped before it, so the settings exist for the whole
		// life of the dialog.
		m_dlg.reset(new VlrPreferencesDialog);
	}
	void TearDown() override {
		m_dlg.reset();
		VlrProgramFixture::TearDown();
	}
	/*! Runs edit() on a page; fill acts on the open dialog, then OK (or Cancel) is clicked.
		The boxes that appear on the way are answered with Ok and recorded.
	*/
	bool runEdit(int page, const std::function<void()> & fill, bool ok = true) {
		bool result = false;
		// The first callable blocks in edit(); the second one runs while the dialog is open.
		VallornGuiTest::handleNextDialog([&]() { result = m_dlg->edit(page); }, [&](QDialog *) {
			// An empty function, passed as nullptr, is allowed: the dialog is then opened and
			// closed without a change, enough to have the pages filled.
			if (fill)
				fill();
			// The click goes through the watcher because a message box opened by it runs its own
			// loop, and click() would not return until someone answers. Without a box, appeared
			// stays false, which the restart test relies on.
			m_box = watchNextMessageBox([&]() {
				m_dlg->buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
			}, QMessageBox::Ok, nullptr, 500);
		}, ok);
		return result;
	}
	VlrPreferencesPageAppearance * appearance() { return m_dlg->m_pageAppearance; }
	VlrPreferencesPageTools * tools() { return m_dlg->m_pageTools; }

	std::unique_ptr<VlrPreferencesDialog>	m_dlg;
	// What the latest runEdit() saw. Each call overwrites it, so it has to be examined before the
	// next one.
	VallornGuiTest::MessageBoxSeen			m_box;
	VallornTest::TempDir					m_tmp{ "vlr_prefs" };
};

} // namespace


TEST_F(PreferencesTest, editOpensOnEveryPageWithItsTabText) {
	// In the order of the page numbers that edit() takes.
	const QStringList tabs{ "Appearance", "Project", "Directories", "External tools", "URLs" };
	for (int i = 0; i < tabs.size(); ++i) {
		// Starts at -1, which is no page, so a fill that never ran cannot pass as page 0. The
		// index is read while the dialog is open.
		int current = -1;
		runEdit(i, [&]() { current = m_dlg->tabWidget->currentIndex(); }, false);
		EXPECT_EQ(current, i);
		EXPECT_EQ(m_dlg->tabWidget->tabText(i), tabs[i]);
	}
}


// Style and font size are the settings that the running program does not take over; each case
// makes one change so that a box can be traced to it.
TEST_F(PreferencesTest, restartBoxOnlyForStyleOrFontSize) {
	struct Case { const char * what; std::function<void()> change; bool box; };
	const Case cases[] = {
		{ "nothing", [] {}, false },
		{ "colour", [this] { appearance()->horizontalSliderHighlightColorAlpha->setValue(10); }, false },
		{ "length unit", [this] { appearance()->comboBoxLengthUnit->setCurrentText("cm"); }, false },
		{ "font size", [this] { appearance()->spinBoxGlobalFontSize->setValue(12); }, true },
		{ "style", [this] {
			// Picks an entry other than the current one. Choosing a fixed index could hit the
			// style already selected, which would be no change and bring no box.
			QComboBox * c = appearance()->comboBoxApplicationStyle;
			c->setCurrentIndex(c->currentIndex() == 0 ? 1 : 0);
		}, true }
	};
	for (const Case & c : cases) {
		// Put back before each case, because an accepted dialog stores its change: the size 12 of
		// one case would otherwise be the starting point of the next.
		m_settings->m_style = "System";
		m_settings->m_fontPointSize = 0;
		EXPECT_TRUE(runEdit(0, c.change)) << c.what;
		EXPECT_EQ(m_box.appeared, c.box) << c.what;
		if (c.box) {
			// The title is meaningful just when a box was seen.
			EXPECT_EQ(m_box.title, "Application style");
		}
	}
}


TEST_F(PreferencesTest, coloursAndLengthUnitTakeEffectAtOnce) {
	// Stands for any length input elsewhere in the program. It is registered with the settings,
	// which is how the change of unit reaches it without a call from this test.
	Wendle::ValidatingLineEditUnit edit;
	edit.setup(KOR::Unit("m"), 0, 10, QString());
	m_settings->registerUnitEdit(&edit);
	// Makes sure that "cm" is a real change; the later checks would prove nothing if the unit had
	// been cm from the start.
	ASSERT_EQ(m_settings->m_basicLengthUnit.name(), "mm");
	runEdit(0, [this]() {
		// The button gets alpha 255 and the slider 100 on purpose, so the result shows which of
		// the two was taken.
		appearance()->pushButtonHighlightColor->setColor(QColor(10, 20, 30, 255));
		appearance()->horizontalSliderHighlightColorAlpha->setValue(100);
		appearance()->horizontalSliderSelectedColorAlpha->setValue(0);
		appearance()->comboBoxLengthUnit->setCurrentText("cm");
	});
	// the button's own alpha is never used: the slider decides
	EXPECT_EQ(m_settings->m_colorHighlightedElements, QColor(10, 20, 30, 100));
	// The colours the drawing code reads are separate variables beside the settings and must have
	// followed in the same step.
	EXPECT_EQ(highlightedElementsColor, QColor(10, 20, 30, 100));
	EXPECT_EQ(selectedElementsColor.alpha(), 0);
	EXPECT_EQ(m_settings->m_basicLengthUnit.name(), "cm");
	EXPECT_EQ(edit.unit().name(), "cm");
}


TEST_F(PreferencesTest, alphaLabelsInPercent) {
	// Value / 255 in percent, rounded to the nearest whole number: 1 gives 0.39 and shows 0, 2
	// gives 0.78 and shows 1, 196 gives 76.9 and shows 77.
	const std::pair<int, QString> cases[] = { { 0, "0 %" }, { 1, "0 %" }, { 2, "1 %" }, { 128, "50 %" }, { 196, "77 %" }, { 255, "100 %" } };
	// Shown without edit(), since the labels have to follow the sliders directly and neither OK
	// nor a stored value plays a part.
	m_dlg->show();
	for (const auto & c : cases) {
		appearance()->horizontalSliderSelectedColorAlpha->setValue(c.first);
		EXPECT_EQ(appearance()->labelSelectedColorAlphaValue->text(), c.second) << c.first;
		appearance()->horizontalSliderHighlightColorAlpha->setValue(c.first);
		EXPECT_EQ(appearance()->labelHighlightColorAlphaValue->text(), c.second) << c.first;
	}
}


TEST_F(PreferencesTest, unknownStoredStyleSelectsSystemDefault) {
	// A name that the style box does not list. The dialog must still open with a defined choice
	// instead of an empty box.
	m_settings->m_style = "WindowsVista";
	QString shown;
	runEdit(0, [&]() { shown = appearance()->comboBoxApplicationStyle->currentText(); }, false);
	EXPECT_EQ(shown, "System default");
}


TEST_F(PreferencesTest, resetColoursChangesOnlyTheControlsUntilAccepted) {
	// Far from the default colours, so a reset can be told from an unchanged setting.
	m_settings->setColorHighlightedElements(QColor(1, 2, 3, 4));
	// Cancelled: the reset button changes sliders, colour buttons and preview, and the settings
	// take part just on OK.
	runEdit(0, [this]() { QTest::mouseClick(appearance()->pushButtonResetColors, Qt::LeftButton); }, false);
	EXPECT_EQ(m_settings->m_colorHighlightedElements, QColor(1, 2, 3, 4));
	// The preview still holds the reset colour after the cancel, because the pages are filled
	// again at the next edit(), not at closing.
	EXPECT_EQ(appearance()->colorPreviewWidget->highlightColor(), QColor(64, 64, 64, 196));
	// Has to be clicked again, since opening the dialog loaded the stored colour (1, 2, 3, 4) once
	// more.
	runEdit(0, [this]() { QTest::mouseClick(appearance()->pushButtonResetColors, Qt::LeftButton); });
	EXPECT_EQ(m_settings->m_colorHighlightedElements, QColor(64, 64, 64, 196));
	EXPECT_EQ(m_settings->m_colorSelectedElements, QColor(0, 0, 96, 128));
}


// Walks through three stages with the same dialog: nothing found, programs found, and a second
// copy that takes precedence. Detection runs again at each edit(), which is why files created in
// between show up.
TEST_F(PreferencesTest, toolDetectionInInstallationDirectoryThenOnPath) {
	const QString install = QString::fromStdString(m_tmp.path("install"));
	const QString onPath = QString::fromStdString(m_tmp.path("bin"));
	// PATH belongs to the whole process and would influence later tests, so it is put back in the
	// last line. The checks in between are EXPECTs, which continue after a failure and let that
	// line be reached.
	const QByteArray oldPath = qgetenv("PATH");
	// The test folder is put in front of the old value, so its programs are found before others of
	// the same name.
	qputenv("PATH", onPath.toUtf8() + ":" + oldPath);
	m_settings->m_installDir = install;
	// The field shows a detected program when no path is stored, so a stored one would hide what
	// this test looks for.
	m_settings->m_zelmEditorExecutable.clear();

	// nothing installed: both buttons disabled, labels "(not detected)" in italics
	runEdit(3, nullptr, false);
	EXPECT_FALSE(tools()->pushButtonSelectKV1->isEnabled());
	EXPECT_FALSE(tools()->pushButtonSelectKV2->isEnabled());
	EXPECT_EQ(tools()->labelKelvane2Path->text(), "(not detected)");
	EXPECT_TRUE(tools()->labelKelvane2Path->font().italic());
	EXPECT_EQ(tools()->filePathZelmEditor->filename(), "");

	const QString pathKelvane = makeExecutable(onPath + "/KelvaneApp");
	const QString pathZelm = makeExecutable(onPath + "/Climora");
	// Lies in a subfolder of the installation directory and feeds the Kelvane 1 label, while
	// KelvaneApp from PATH feeds the Kelvane 2 label.
	const QString former = makeExecutable(install + "/V5Kelvane/Kelvane");
	runEdit(3, nullptr, false);
	EXPECT_EQ(tools()->labelKelvane2Path->text(), pathKelvane);
	EXPECT_FALSE(tools()->labelKelvane2Path->font().italic());
	EXPECT_EQ(tools()->labelKelvane1Path->text(), former);
	// Climora is the program offered as the editor. The earlier run was cancelled, so the setting
	// is still empty and the detected path may fill the field.
	EXPECT_EQ(tools()->filePathZelmEditor->filename(), pathZelm);

	// a copy in the installation directory wins over PATH
	const QString installed = makeExecutable(install + "/KelvaneApp");
	runEdit(3, nullptr, false);
	// The copy on PATH still exists, so this result comes from the order of the search and not
	// from a lack of choice.
	EXPECT_EQ(tools()->labelKelvane2Path->text(), installed);
	qputenv("PATH", oldPath);
}


// Goes through the two folder layouts in which the programs of the package may lie, first the
// build tree and then an installation. In both the search starts from m_installDir.
TEST_F(PreferencesTest, packageProgramsShowWhereTheyWereFoundOrLookedFor) {
	// a build tree: the program's folder build/Vallorn6, the others in folders of their names
	const QString build = QString::fromStdString(m_tmp.path("build"));
	m_settings->m_installDir = build + "/Vallorn6";
	QDir().mkpath(m_settings->m_installDir);
	m_settings->m_zelmEditorExecutable.clear();
	// Two of the four programs are created, the other two are left out to see the labels for
	// missing ones.
	const QString console = makeExecutable(build + "/VallornSolver/VallornSolver");
	const QString library = makeExecutable(build + "/VallornSolverFMI/VallornSolverFMI.so");
	runEdit(3, nullptr, false);
	// The labels are numbered labelFound0 to labelFound3, here in the order VallornSolver,
	// VallornSolverUI, Climora and the FMI library.
	auto label = [this](int i) { return tools()->findChild<QLabel *>(QString("labelFound%1").arg(i)); };
	// Guards the labels with the highest number before any is used; a null label would end the
	// test program.
	ASSERT_NE(label(3), nullptr);
	EXPECT_EQ(label(0)->text(), console);
	EXPECT_FALSE(label(0)->font().italic());
	EXPECT_EQ(label(3)->text(), library);
	// not found: in italics, the places looked in as the tooltip
	for (int i : { 1, 2 }) {
		const QString name = i == 1 ? "VallornSolverUI" : "Climora";
		SCOPED_TRACE(name.toStdString());
		EXPECT_TRUE(label(i)->font().italic());
		EXPECT_EQ(label(i)->text(), "(not found)");
		// For the name VallornSolverUI the places are build/Vallorn6/VallornSolverUI and
		// build/VallornSolverUI/VallornSolverUI. Just the beginning is compared, and the
		// two-argument arg() replaces both markers in one pass, so a percent sign in the path does
		// no harm.
		EXPECT_TRUE(label(i)->toolTip().startsWith(QString("Looked in: '%1/Vallorn6/%2', '%1/%2/%2' and the folders on PATH")
													   .arg(build, name))) << label(i)->toolTip().toStdString();
	}
	EXPECT_EQ(tools()->filePathZelmEditor->filename(), "");

	// installed: everything in one folder, the library in the library folder beside it
	const QString prefix = QString::fromStdString(m_tmp.path("prefix"));
	m_settings->m_installDir = prefix + "/bin";
	const QString installedUI = makeExecutable(prefix + "/bin/VallornSolverUI");
	const QString installedClimora = makeExecutable(prefix + "/bin/Climora");
	// The library is not beside the programs: from prefix/bin it is reached through the
	// neighbouring prefix/lib/vallorn.
	const QString installedLibrary = makeExecutable(prefix + "/lib/vallorn/VallornSolverFMI.so");
	runEdit(3, nullptr, false);
	EXPECT_EQ(label(1)->text(), installedUI);
	EXPECT_EQ(label(2)->text(), installedClimora);
	EXPECT_EQ(label(3)->text(), installedLibrary);
	// The list of searched places from the run before has to vanish once the file is found.
	EXPECT_TRUE(label(3)->toolTip().isEmpty());
	EXPECT_EQ(tools()->filePathZelmEditor->filename(), installedClimora);
}


TEST_F(PreferencesTest, sevenZipPathIsKeptAndThePageSaysArchivesNeedNoUnpacker) {
	// Nothing exists at this path. It must be shown and stored as it is, without being replaced by
	// the outcome of a search.
	m_settings->m_7zExecutable = "/opt/7z/7z";
	runEdit(3, [this]() {
		const QLabel * note = tools()->findChild<QLabel *>("label7ZipNote");
		// An ASSERT inside the lambda leaves the lambda alone; the dialog is still closed by
		// runEdit() and the test continues after it.
		ASSERT_NE(note, nullptr);
		EXPECT_TRUE(note->isVisible());
		EXPECT_EQ(note->text(), "Downloaded result archives are unpacked by this program itself; 7-Zip is not needed for that.");
		// The label wraps its text, so the height it needs depends on its width. A smaller height
		// would cut off the last line.
		EXPECT_GE(note->height(), note->heightForWidth(note->width()));
		EXPECT_EQ(tools()->filePath7Zip->filename(), "/opt/7z/7z");
	}, true);
	EXPECT_EQ(m_settings->m_7zExecutable, "/opt/7z/7z");
}


TEST_F(PreferencesTest, selectionButtonsStoreOnlyWhenAccepted) {
	const QString install = QString::fromStdString(m_tmp.path("install"));
	m_settings->m_installDir = install;
	const QString kelvane = makeExecutable(install + "/KelvaneApp");
	// A path that detection cannot return, so it is clear whether the button's choice was stored.
	m_settings->m_kelvaneExecutable = "/old/Kelvane";
	// The click puts the detected program into the path field; with Cancel this must remain
	// without effect on the settings.
	runEdit(3, [this]() { QTest::mouseClick(tools()->pushButtonSelectKV2, Qt::LeftButton); }, false);
	EXPECT_EQ(m_settings->m_kelvaneExecutable, "/old/Kelvane");
	runEdit(3, [this]() { QTest::mouseClick(tools()->pushButtonSelectKV2, Qt::LeftButton); });
	EXPECT_EQ(m_settings->m_kelvaneExecutable, kelvane);
}


TEST_F(PreferencesTest, directoriesPageRefusesEmptyOrUncreatableDirectory) {
	// A regular file cannot contain a directory, so creating blocker/sub fails whatever
	// permissions the tests run with.
	const QString blocker = QString::fromStdString(m_tmp.writeFile("plainfile", "x"));
	struct Case { const char * what; QString dir; bool accepted; };
	const Case cases[] = {
		{ "empty", "", false },
		{ "below a file", blocker + "/sub", false },
		{ "missing, created", QString::fromStdString(m_tmp.path("new/templates")), true }
	};
	for (const Case & c : cases) {
		// Set anew for each case, because the accepted one replaces it. A refused directory must
		// leave it standing.
		m_settings->m_directories[VlrSettings::DT_Templates] = "/keep";
		int pageAfterRefusal = -1;
		bool stillOpen = false;
		// Not done through runEdit(), because visibility and current page have to be read after
		// the OK click and before the dialog is closed. It opens on page 0, so that ending on the
		// directories page proves the jump to the faulty field.
		VallornGuiTest::handleNextDialog([&]() { m_dlg->edit(0); }, [&](QDialog *) {
			m_dlg->m_pageDirectories->filepathTemplatesDB->setFilename(c.dir);
			m_box = watchNextMessageBox([&]() { m_dlg->buttonBox->button(QDialogButtonBox::Ok)->click(); },
										QMessageBox::Ok, nullptr, 500);
			// If the OK was accepted the dialog is already hidden here; if it was refused it waits
			// for another try.
			stillOpen = m_dlg->isVisible();
			pageAfterRefusal = m_dlg->tabWidget->currentIndex();
		}, false);
		EXPECT_EQ(m_box.appeared, !c.accepted) << c.what;
		EXPECT_EQ(stillOpen, !c.accepted) << c.what;
		if (!c.accepted) {
			EXPECT_EQ(pageAfterRefusal, int(VlrPreferencesDialog::P_Directories)) << c.what;
			EXPECT_EQ(m_settings->m_directories[VlrSettings::DT_Templates], "/keep") << c.what;
		}
		else {
			EXPECT_EQ(m_settings->m_directories[VlrSettings::DT_Templates], c.dir);
			// A missing directory is no error: it is created on OK, including the missing folder
			// above it.
			EXPECT_TRUE(QFileInfo(c.dir).isDir());
		}
	}
}


TEST_F(PreferencesTest, builtInDirectoriesReadOnlyAndUrlsFollowLanguageAtNextEdit) {
	// Each entry holds the English and the German address. The tutorial site has no German one,
	// for which the English address must be shown.
	m_settings->m_urls[VlrSettings::UT_Forum] = { "https://forum.example/en", "https://forum.example/de" };
	m_settings->m_urls[VlrSettings::UT_TutorialSite] = { "https://tutorial.example/en", "" };
	QString forumAfterSwitch, forumNext, tutorialNext, rowName;
	runEdit(4, [&]() {
		EXPECT_TRUE(m_dlg->m_pageDirectories->filepathMatDB->lineEdit()->isReadOnly());
		EXPECT_FALSE(m_dlg->m_pageDirectories->filepathUserMatDB->lineEdit()->isReadOnly());
		// Clicked near the left edge, on the button's indicator. The default would be the centre
		// of the widget, which can lie outside the clickable part when the layout makes it wider
		// than its text.
		QTest::mouseClick(m_dlg->m_pageURLs->radioButtonGerman, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
		// Read directly after the switch: the table is not filled again while the dialog is open,
		// so it still shows English.
		forumAfterSwitch = m_dlg->m_pageURLs->tableWidgetURLs->item(VlrSettings::UT_Forum, 1)->text();
	}, false);
	runEdit(4, [&]() {
		QTableWidget * t = m_dlg->m_pageURLs->tableWidgetURLs;
		// The language chosen in the cancelled run applies now, as the table is filled at opening.
		forumNext = t->item(VlrSettings::UT_Forum, 1)->text();
		tutorialNext = t->item(VlrSettings::UT_TutorialSite, 1)->text();
		// Rows are in the order of the URLType values, with the name in column 0 and the address
		// in column 1.
		rowName = t->item(VlrSettings::UT_UpdateInfo, 0)->text();
	}, false);
	EXPECT_EQ(forumAfterSwitch, "https://forum.example/en");
	EXPECT_EQ(forumNext, "https://forum.example/de");
	EXPECT_EQ(tutorialNext, "https://tutorial.example/en");
	EXPECT_EQ(rowName, "UpdateType");
}


/*! A path field shows the path and offers the browse button where it can be changed. */
void expectPathField(Wendle::BrowseFilenameWidget * w, const QString & path, bool editable) {
	// The ASSERT returns from this helper alone, so the remaining path fields of the page are
	// still checked.
	ASSERT_NE(w, nullptr);
	EXPECT_TRUE(w->isVisible()) << path.toStdString();
	EXPECT_EQ(w->lineEdit()->text(), path);
	EXPECT_EQ(w->lineEdit()->isReadOnly(), !editable) << path.toStdString();
	EXPECT_TRUE(w->browseButton()->isVisible()) << path.toStdString();
	// The button stays visible for a fixed path and is merely disabled, so both kinds of field
	// look alike.
	EXPECT_EQ(w->browseButton()->isEnabled(), editable) << path.toStdString();
}


TEST_F(PreferencesTest, screenshotsOfEveryPage) {
	// what each page shows of the settings as the program starts with them
	const VlrSettings & s = *m_settings;
	// One entry per tab, in tab order: the loop below uses the same index for the table and for
	// the tab widget.
	const struct Page {
		const char * tab;
		const char * picture;
		std::function<void(VlrPreferencesDialog &)> check;
	} PAGES[] = {
		{ "Appearance", "preferences-appearance", [&s](VlrPreferencesDialog & d) {
			VlrPreferencesPageAppearance * a = d.m_pageAppearance;
			EXPECT_EQ(a->spinBoxGlobalFontSize->text(), "Automatic");	// size 0: the desktop's
			// The stored style name is kept as the data of the entry, apart from the text that the
			// user reads.
			EXPECT_EQ(a->comboBoxApplicationStyle->currentData().toString(), s.m_style);
			EXPECT_EQ(a->comboBoxApplicationStyle->currentText(), "Fusion");
			EXPECT_EQ(a->comboBoxLengthUnit->currentText(), "mm");
			// the shades of the construction view: colour and opacity as stored
			EXPECT_EQ(a->pushButtonSelectionColor->color().rgb(), s.m_colorSelectedElements.rgb());
			// rgb() leaves the opacity out, as it sets alpha to 255. The stored alpha is compared
			// with the slider instead.
			EXPECT_EQ(a->pushButtonHighlightColor->color().rgb(), s.m_colorHighlightedElements.rgb());
			EXPECT_EQ(a->horizontalSliderSelectedColorAlpha->value(), s.m_colorSelectedElements.alpha());
			EXPECT_EQ(a->horizontalSliderHighlightColorAlpha->value(), s.m_colorHighlightedElements.alpha());
			EXPECT_EQ(a->labelSelectedColorAlphaValue->text(), "50 %");		// 128 of 255
			EXPECT_EQ(a->labelHighlightColorAlphaValue->text(), "77 %");	// 196 of 255
			EXPECT_TRUE(a->colorPreviewWidget->isVisible());
			EXPECT_TRUE(a->pushButtonResetColors->isEnabled());
		} },
		{ "Project", "preferences-project", [&s](VlrPreferencesDialog & d) {
			QCheckBox * writeAll = d.m_pageProject->checkBoxWriteAll;
			EXPECT_TRUE(writeAll->isVisible());
			EXPECT_EQ(writeAll->text(), "Write complete project");
			EXPECT_EQ(writeAll->isChecked(), s.m_writeCompleteProject);
		} },
		{ "Directories", "preferences-directories", [&s](VlrPreferencesDialog & d) {
			VlrPreferencesPageDirectories * p = d.m_pageDirectories;
			// the user's directories can be changed, the installation's are shown only
			expectPathField(p->filepathUserMatDB, s.m_directories.at(VlrSettings::DT_UserMaterialDB), true);
			expectPathField(p->filepathUserClimateDB, s.m_directories.at(VlrSettings::DT_UserClimateDB), true);
			expectPathField(p->filepathTemplatesDB, s.m_directories.at(VlrSettings::DT_Templates), true);
			expectPathField(p->filepathMatDB, s.m_directories.at(VlrSettings::DT_MaterialDB), false);
			expectPathField(p->filepathClimateDB, s.m_directories.at(VlrSettings::DT_ClimateDB), false);
			expectPathField(p->filepathExamples, s.m_directories.at(VlrSettings::DT_Examples), false);
		} },
		{ "External tools", "preferences-tools", [&s](VlrPreferencesDialog & d) {
			VlrPreferencesPageTools * t = d.m_pageTools;
			EXPECT_EQ(t->filepathKelvane->filename(), s.m_kelvaneExecutable);
			EXPECT_EQ(t->filepathTextEditor->filename(), s.m_textEditorExecutable);
			EXPECT_EQ(t->filePath7Zip->filename(), s.m_7zExecutable);
			EXPECT_EQ(t->filePath7Zip->lineEdit()->text(), "7z");
			for (Wendle::BrowseFilenameWidget * w : { t->filepathKelvane, t->filepathTextEditor, t->filePath7Zip })
				EXPECT_TRUE(w->isVisible());
			const QLabel * note = t->findChild<QLabel *>("label7ZipNote");
			ASSERT_NE(note, nullptr);
			EXPECT_TRUE(note->isVisible());
		} },
		{ "URLs", "preferences-urls", [&s](VlrPreferencesDialog & d) {
			VlrPreferencesPageURLs * u = d.m_pageURLs;
			EXPECT_TRUE(u->radioButtonEnglish->isChecked());
			EXPECT_FALSE(u->radioButtonGerman->isChecked());
			QTableWidget * t = u->tableWidgetURLs;
			EXPECT_TRUE(t->isVisible());
			// The count is required before the loop, since item() returns null for a row that does
			// not exist and names has just these ten entries.
			ASSERT_EQ(t->rowCount(), 10);
			const QStringList names{ "UpdateType", "NewsFile", "Forum", "TutorialSite", "Helper_LeakageSource",
									 "Helper_Climate", "Helper_MaterialDBDialog", "Helper_MaterialEdit",
									 "Helper_Outputs", "Helper_ProjectChecks" };
			for (int r = 0; r < t->rowCount(); ++r) {
				EXPECT_EQ(t->item(r, 0)->text(), names[r]);
				EXPECT_EQ(t->item(r, 1)->text(), s.m_urls.at(VlrSettings::URLType(r)).m_en) << r;
			}
		} }
	};
	// The dialog is shown directly and not through edit(), so the pages have to be filled from the
	// settings by hand.
	m_dlg->m_pageAppearance->updateUi();
	m_dlg->m_pageProject->updateUi();
	m_dlg->m_pageTools->updateUi();
	m_dlg->m_pageDirectories->updateUi();
	m_dlg->m_pageURLs->updateUi();
	m_dlg->show();
	// Sizes and visibility are final once the window is on the screen; the picture and the search
	// for clipped texts need that.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
	// Keeps the tabs and the table in step before both are indexed.
	ASSERT_EQ(m_dlg->tabWidget->count(), 5);
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(PAGES[i].tab);
		m_dlg->tabWidget->setCurrentIndex(i);
		VallornGuiTest::screenshot(m_dlg.get(), PAGES[i].picture);
		EXPECT_EQ(m_dlg->windowTitle(), "Preferences");
		EXPECT_EQ(m_dlg->tabWidget->tabText(i), PAGES[i].tab);
		EXPECT_TRUE(m_dlg->tabWidget->currentWidget()->isVisible());
		PAGES[i].check(*m_dlg);
		// The buttons lie outside the tabs and must be usable on whichever page is open, so they
		// are checked on each.
		for (QDialogButtonBox::StandardButton b : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
			ASSERT_NE(m_dlg->buttonBox->button(b), nullptr);
			EXPECT_TRUE(m_dlg->buttonBox->button(b)->isVisible());
			EXPECT_TRUE(m_dlg->buttonBox->button(b)->isEnabled());
		}
		// Runs once per page because texts on a hidden page have no valid layout. The message
		// lists the texts that do not fit.
		const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_dlg.get());
		EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	}
	m_dlg->hide();
}


// *** colour preview ***

TEST(ColorPreviewTest, blockOverlayAndSwatchPixelsFollowTheAlpha) {
	// Paints the widget into an image and checks single pixels, whose positions are fractions of
	// the sample area.
	VlrColorPreviewWidget w;
	w.resize(420, 150);
	w.setHighlightColor(QColor(200, 0, 0, 128));
	// Alpha 0: the overlay is painted but must not change anything below it.
	w.setSelectionColor(QColor(0, 0, 96, 0));
	QImage img(w.size(), QImage::Format_ARGB32);
	// render() paints without a window, so the pixels do not depend on the desktop.
	w.render(&img);
	const QRectF R = VlrColorPreviewWidget::sampleArea(w.size());
	// The positions below build on this height. Stopping here points to a changed layout and
	// avoids misleading colour errors.
	ASSERT_NEAR(R.height(), 112, 1e-9);
	// The usual mix of a translucent colour with the one below it, rounded to whole numbers. For
	// red 200 with alpha 128 over 245: 200 * 0.502 + 245 * 0.498 = 222.
	const auto blend = [](const QColor & over, const QColor & under) {
		const double a = over.alphaF();
		return QColor(int(over.red() * a + under.red() * (1 - a) + 0.5), int(over.green() * a + under.green() * (1 - a) + 0.5),
					  int(over.blue() * a + under.blue() * (1 - a) + 0.5));
	};
	// Two steps of tolerance per channel, as the painter may round differently from blend().
	const auto near = [](QRgb got, const QColor & want) {
		return std::abs(qRed(got) - want.red()) <= 2 && std::abs(qGreen(got) - want.green()) <= 2
			   && std::abs(qBlue(got) - want.blue()) <= 2;
	};
	// a block pixel away from grid lines and overlays: block 2 at its left quarter, upper tenth
	const QPoint block(int(R.left() + 0.15 * R.width()), int(R.top() + 0.05 * R.height()) + 2);
	EXPECT_TRUE(near(img.pixel(block), QColor(245, 160, 60))) << QColor(img.pixel(block)).name().toStdString();
	// the highlight over block 2 (x 0.20 W to 0.35 W), between grid lines
	const double s = R.height() / 12;
	// Half way between the fifth and the sixth line of a grid with twelve rows, where no line
	// covers the colour.
	const int yMid = int(R.top() + 5.5 * s);
	const QPoint over(int(R.left() + 0.30 * R.width()), yMid);
	EXPECT_TRUE(near(img.pixel(over), blend(QColor(200, 0, 0, 128), QColor(245, 160, 60))))
		<< QColor(img.pixel(over)).name().toStdString();
	// the transparent selection leaves block 5 as it is
	// between the grid lines of block 5 (which begins at 0.59 W)
	const QPoint sel(int(R.left() + 0.59 * R.width() + 4.5 * s), yMid);
	EXPECT_TRUE(near(img.pixel(sel), QColor(245, 245, 245))) << QColor(img.pixel(sel)).name().toStdString();
	// the highlight swatch of the legend: over the base colour
	const QFontMetrics fm(w.font());
	// The legend is placed by font metrics, so the swatch is looked for relative to the text
	// height and the width of "Highlight" in the widget's own font.
	const int h = fm.height();
	const QPoint swatch(int(R.left()) + fm.horizontalAdvance("Highlight") + 8 + 9, w.height() - h - 5 + h / 2);
	EXPECT_TRUE(near(img.pixel(swatch), blend(QColor(200, 0, 0, 128), w.palette().base().color())))
		<< QColor(img.pixel(swatch)).name().toStdString();
}


// *** about, constants, variant ***

TEST(AboutDialogTest, imageVersionLicenceAndACloseButton) {
	VlrAboutDialog dlg;
	dlg.show();
	// Lets the pending layout events run; the sizes compared below would otherwise be preliminary.
	QApplication::processEvents();
	const QSize image = QPixmap(":/gfx/splashscreen/Vallorn_SplashScreen.png").size();
	// A picture that cannot be loaded has an empty size, and comparing empty sizes would show
	// nothing about the dialog.
	ASSERT_FALSE(image.isEmpty());
	EXPECT_EQ(dlg.label->size(), image);
	EXPECT_EQ(dlg.width(), image.width());
	EXPECT_EQ(dlg.windowTitle(), "Vallorn 6.1.8");
	const QString text = dlg.labelVersion->text();
	EXPECT_TRUE(text.contains("Vallorn 6.1.8")) << text.toStdString();
	EXPECT_TRUE(text.contains("BSD licence")) << text.toStdString();
	// the text is inside the dialog, below the image
	EXPECT_GE(dlg.labelVersion->geometry().top(), dlg.label->geometry().bottom());
	EXPECT_LE(dlg.labelVersion->geometry().bottom(), dlg.height());
	// The text is wrapped, so its height must suffice at the given width for the licence line to
	// be readable.
	EXPECT_GE(dlg.labelVersion->height(), dlg.labelVersion->heightForWidth(dlg.labelVersion->width()));
	VallornGuiTest::screenshot(&dlg, "about-dialog");
	QPushButton * close = dlg.buttonBox->button(QDialogButtonBox::Close);
	ASSERT_NE(close, nullptr);
	EXPECT_TRUE(close->isVisible());
	QTest::mouseClick(close, Qt::LeftButton);
	EXPECT_FALSE(dlg.isVisible());
	// A Close button has the reject role in a QDialogButtonBox, so closing this way counts as
	// Rejected.
	EXPECT_EQ(dlg.result(), QDialog::Rejected);
}


// Needs the program fixture because the window lists the quantities held by the settings.
class ConstantsTest : public VlrProgramFixture {};

/*! The value and unit of the line that begins with the name ("name   = value unit"). */
bool shownConstant(const QString & text, const QString & name, double & value, QString & unit) {
	for (const QString & line : text.split('\n')) {
		// The name must open the line and be followed by a blank, so "Reference temperature" does
		// not match the diffusivity line, which merely ends in similar words.
		if (!line.startsWith(name + " "))
			continue;
		// Behind the equals sign the first word is the number and the rest is the unit: "= 293.15
		// K (20 °C)" gives 293.15 and "K (20 °C)". A constant without a unit leaves an empty
		// string.
		const QStringList parts = line.mid(line.indexOf('=') + 1).trimmed().split(' ');
		bool ok = false;
		value = parts.value(0).toDouble(&ok);
		unit = parts.mid(1).join(' ');
		// A line with the right name but no readable number ends the search with false, just like
		// a missing line.
		return ok;
	}
	return false;
}


TEST_F(ConstantsTest, theEnginesValuesWithNamesAndUnitsAndQuantitiesSortedByType) {
	// Resources from a static library are not registered by themselves; without this the file
	// would not be found under ":/".
	Q_INIT_RESOURCE(quantities);
	QFile q(":/quantities.txt");
	ASSERT_TRUE(q.open(QIODevice::ReadOnly));
	// Read before the widget is created, so that its table has quantities to show.
	m_settings->m_quantityManager.read(QString::fromUtf8(q.readAll()).toStdString());
	VlrConstantsWidget w;
	const QString text = w.plainTextEditConstants->toPlainText();
	// the numbers the engine computes with, read back from the screen text, and their units
	const struct { const char * name; double engine; const char * unit; } shown[] = {
		{ "Stefan\u2013Boltzmann constant", KOR::BOLTZMANN, "W/(m\u00b2\u00b7K\u2074)" },
		{ "Circle constant \u03c0", KOR::PI, "" },
		{ "Faraday constant", KOR::FARADAY, "A\u00b7s/mol" },
		{ "Universal gas constant", KOR::R_IDEAL_GAS, "J/(mol\u00b7K)" },
		{ "Gas constant of water vapour", KOR::R_VAPOR, "J/(kg\u00b7K)" },
		{ "Density of air at 20 \u00b0C", KOR::RHO_AIR, "kg/m\u00b3" },
		{ "Specific heat of freezing (from 0 K)", KOR::H_FREEZE, "J/kg" },
		{ "Temperature of isothermal calculations", KOR::T_DEFAULT, "K (20 \u00b0C)" },
		{ "Reference temperature", KOR::T_REF_23, "K (23 \u00b0C)" },
		{ "Vapour diffusivity in air at the reference temperature", KOR::DV_AIR, "m\u00b2/s" }
	};
	for (const auto & c : shown) {
		SCOPED_TRACE(c.name);
		double value = 0;
		QString unit;
		ASSERT_TRUE(shownConstant(text, QString::fromUtf8(c.name), value, unit)) << text.toStdString();
		// Compared exactly, so the text has to carry enough digits for the same double to come
		// back.
		EXPECT_EQ(value, c.engine);
		EXPECT_EQ(unit, QString::fromUtf8(c.unit));
	}
	// against the physics, not only the code: sigma = 5.670374e-8 W/(m2 K4), R = 8.314463 J/(mol K)
	double sigma = 0, r = 0;
	QString unit;
	ASSERT_TRUE(shownConstant(text, QString::fromUtf8("Stefan\u2013Boltzmann constant"), sigma, unit));
	ASSERT_TRUE(shownConstant(text, "Universal gas constant", r, unit));
	// Within 0.1 percent for sigma and 0.01 percent for the gas constant, enough room for an
	// engine value with fewer digits. A wrong power of ten would fail.
	EXPECT_NEAR(sigma, 5.670374e-8, 1e-3 * 5.67e-8);
	EXPECT_NEAR(r, 8.314463, 1e-4 * 8.3);
	// every constant of the engine has its line, and no code name is left on the screen
	EXPECT_EQ(VlrConstantsWidget::constantsText().filter(" = ").size(), 20) << "pi and the 19 of KOR_Physics.h";
	// Neither the identifiers of the source nor its plain spelling of units may reach the user.
	EXPECT_FALSE(text.contains("BOLTZMANN"));
	EXPECT_FALSE(text.contains("W/m2K4"));
	EXPECT_EQ(w.tabWidget->currentIndex(), 0);
	EXPECT_EQ(w.windowTitle(), "Built-in constants and definitions");
	// Sorting is done by a proxy between table and quantity list, so the order is read from the
	// proxy.
	QSortFilterProxyModel * m = qobject_cast<QSortFilterProxyModel *>(w.tableWidgetQuantities->model());
	ASSERT_NE(m, nullptr);
	// With fewer rows the sort order would say little.
	ASSERT_GT(m->rowCount(), 2);
	EXPECT_EQ(m->sortColumn(), 1);
	EXPECT_EQ(m->sortOrder(), Qt::AscendingOrder);
	EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Type");
	w.show();
	VallornGuiTest::screenshot(&w, "constants-window");
	w.tabWidget->setCurrentIndex(1);
	VallornGuiTest::screenshot(&w, "constants-window-quantities");
}


// The dialog works on file names in a directory, so a temporary folder and touch() are all the
// ground these tests need; the content of the files does not matter.
class VariantDialogTest : public ::testing::Test {
protected:
	QString touch(const QString & name) {
		return QString::fromStdString(m_tmp.writeFile(name.toStdString(), "x"));
	}
	VallornTest::TempDir m_tmp{ "vlr_variant" };
};

TEST_F(VariantDialogTest, proposalsCountUpToNinetyNine) {
	const QDir dir(QString::fromStdString(m_tmp.m_path.string()));
	EXPECT_EQ(VlrCreateVariantDialog::proposedName(dir, "wall"), "wall-1");
	touch("wall-1.v6p");
	// The first free number is proposed, found by looking for the project file "wall-1.v6p" in the
	// directory.
	EXPECT_EQ(VlrCreateVariantDialog::proposedName(dir, "wall"), "wall-2");
	// The part behind the dot belongs to the name and is not cut off as a suffix.
	EXPECT_EQ(VlrCreateVariantDialog::proposedName(dir, "wall.part"), "wall.part-1");
	for (int n = 2; n <= 99; ++n)
		touch(QString("wall-%1.v6p").arg(n));
	// With all 99 numbers in use the last one is proposed although it is taken; the check on OK
	// refuses it if the user keeps it.
	EXPECT_EQ(VlrCreateVariantDialog::proposedName(dir, "wall"), "wall-99");
}


// First the names that must be refused with the dialog left open, then an accepted one whose
// resulting path and description are compared.
TEST_F(VariantDialogTest, acceptRefusesEmptyTakenAndEscapingNames) {
	const QString base = touch("wall.part.v6p");
	touch("taken.v6p");
	struct Case { const char * typed; const char * box; };
	// Surrounding blanks are removed before the checks: three blanks count as empty, and " taken "
	// meets the existing taken.v6p.
	const Case refused[] = {
		{ "   ", "The new variant needs a unique file name." },
		{ " taken ", "A file with this variant name exists already, please select another one!" },
		{ "../outside", "The file name must not contain path separators or '..'." },
		{ "sub/inside", "The file name must not contain path separators or '..'." }
	};
	for (const Case & c : refused) {
		VlrCreateVariantDialog dlg;
		// Filled by edit() on success alone, so they must still be empty after a refusal.
		QString file, description;
		QString proposal;
		bool stillOpen = false;
		VallornGuiTest::MessageBoxSeen box;
		VallornGuiTest::handleNextDialog([&]() { dlg.edit(base, file, description); }, [&](QDialog *) {
			proposal = dlg.lineEditFilename->text();
			dlg.lineEditFilename->setText(c.typed);
			box = watchNextMessageBox([&]() { dlg.buttonBox->button(QDialogButtonBox::Ok)->click(); }, QMessageBox::Ok);
			// Read directly after the box was answered, before the helper closes the dialog.
			stillOpen = dlg.isVisible();
		}, false);
		// Just the last suffix is removed from "wall.part.v6p", then the first free number is
		// added.
		EXPECT_EQ(proposal, "wall.part-1");
		EXPECT_EQ(box.text, c.box) << c.typed;
		EXPECT_TRUE(stillOpen) << c.typed;
		EXPECT_TRUE(file.isEmpty());
	}
	// trimmed and in the base project's directory; a typed ".v6p" gets a second one
	VlrCreateVariantDialog dlg;
	QString file, description;
	bool accepted = false;
	VallornGuiTest::handleNextDialog([&]() { accepted = dlg.edit(base, file, description); }, [&](QDialog *) {
		EXPECT_EQ(dlg.lineEditDescription->text(), "A new variant based on project file 'wall.part'.");
		dlg.lineEditFilename->setText("  mine.v6p ");
		VallornGuiTest::screenshot(&dlg, "variant-dialog");
		dlg.buttonBox->button(QDialogButtonBox::Ok)->click();
	}, true);
	EXPECT_TRUE(accepted);
	EXPECT_EQ(file, QString::fromStdString(m_tmp.path("mine.v6p.v6p")));
	// The proposed description was not touched and is handed back as it stood in the field.
	EXPECT_EQ(description, "A new variant based on project file 'wall.part'.");
}

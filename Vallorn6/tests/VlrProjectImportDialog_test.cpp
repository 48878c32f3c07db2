/*	The conversion log window, driven through the main window's import action as the user
	drives it: the old file chosen, the target answered or cancelled, the log read and
	closed with one of its two buttons.
*/
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QTableWidget>
#include <QTextBrowser>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <VallornGuiTestSupport.h>

#include "VlrProjectImportDialog.h"
#include "VlrProjectTestSupport.h"
#include "VlrV5Converter.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

/*! What the log window showed when it came up. */
struct LogSeen {
	// Starts as false, so a log window that did not come up counts as one without an enabled
	// button.
	bool	m_openEnabled = false;
	QString	m_html;
	QString	m_plain;
};

/*! A step that reads the log window and closes it with the named button. */
ModalStep closeLog(LogSeen & seen, const char * button, const QString & shot = QString()) {
	// seen is held by reference and filled while the dialogs run, so it must outlive that run;
	// shot is copied.
	return [&seen, button, shot](QWidget * w) {
		QPushButton * open = w->findChild<QPushButton *>("pushButtonOpen");
		QTextEdit * text = w->findChild<QTextEdit *>("textEdit");
		// A wrong window is rejected so that its dialog loop ends. ADD_FAILURE lets the code go on
		// to the reject, where an ASSERT would return at once.
		if (open == nullptr || text == nullptr) {
			ADD_FAILURE() << "expected the log window, got '" << w->windowTitle().toStdString() << "'";
			if (QDialog * d = qobject_cast<QDialog *>(w))
				d->reject();
			return;
		}
		// The contents are read before the click, which closes the window.
		seen.m_openEnabled = open->isEnabled();
		seen.m_html = text->toHtml();
		seen.m_plain = text->toPlainText();
		if (!shot.isEmpty())
			VallornGuiTest::screenshot(w, shot);
		QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
	};
}

/*! What the climate selection showed: row texts, check states and whether each can be changed. */
struct ClimateSeen {
	QStringList			m_rows;
	// Entry r here and in m_changeable belongs to row r of m_rows.
	std::vector<bool>	m_checked;
	std::vector<bool>	m_changeable;
	QString				m_description;
};

/*! A step that reads the climate selection, chooses a station (combo index) and ticks rows, then OK. */
ModalStep chooseClimate(ClimateSeen & seen, int station = 0, const std::vector<int> & tick = {}, const QString & shot = QString()) {
	// tick is copied into the step, as a temporary passed for it is gone by the time the step
	// runs.
	return [&seen, station, tick, shot](QWidget * w) {
		QComboBox * combo = w->findChild<QComboBox *>("comboBoxClimate");
		QTableWidget * table = w->findChild<QTableWidget *>("tableWidgetCCDFiles");
		if (combo == nullptr || table == nullptr) {
			ADD_FAILURE() << "expected the climate selection, got '" << w->windowTitle().toStdString() << "'";
			if (QDialog * d = qobject_cast<QDialog *>(w))
				d->reject();
			return;
		}
		// The station is chosen before the description is read, because the text belongs to the
		// chosen station.
		combo->setCurrentIndex(station);
		seen.m_description = w->findChild<QTextBrowser *>("textBrowserLocationInfo")->toPlainText();
		// The rows are recorded before any tick, so seen holds the states that the dialog itself
		// has set.
		for (int r = 0; r < table->rowCount(); ++r) {
			QTableWidgetItem * item = table->item(r, 0);
			seen.m_rows.append(item->text());
			seen.m_checked.push_back(item->checkState() == Qt::Checked);
			seen.m_changeable.push_back((item->flags() & Qt::ItemIsEnabled) != 0);
		}
		// the user ticks the rows he can change: a click on the check box of each
		for (int r : tick) {
			// A tick toggles the row, so a checked one would be cleared. Disabled rows are passed
			// over, as a user could not change them either.
			QTableWidgetItem * item = table->item(r, 0);
			if (item->flags() & Qt::ItemIsEnabled)
				item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
		}
		if (!shot.isEmpty())
			VallornGuiTest::screenshot(w, shot);
		QTest::mouseClick(w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
	};
}

// An old project with two cells in x. Brick is defined and assigned to both, Stone is assigned
// without a definition, and PIPE is a type the converter does not know. The name with angle
// brackets and an ampersand would be garbled if it went into the HTML log unescaped. The text ends
// inside the assignments, so a test can append a further selection.
const char * const V5_PROJECT =
	"[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n"
	"[MATERIALS]\n  [MATERIAL]\n    NAME = en:Brick <old> & co\n    EXTERNAL = $(MATERIALS_DIR)/Brick_12.m6\n"
	"[DISCRETISATION]\n  X_STEPS = 0.01 0.02 m\n  Y_STEPS = 1 m\n  Z_STEPS = 1 m\n"
	"[ASSIGNMENTS]\n"
	"  [SELECTION]\n    NAME = Brick <old> & co\n    RANGE = 0 0 1 0\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
	"  [SELECTION]\n    NAME = Stone\n    RANGE = 0 0 0 0\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
	"  [SELECTION]\n    NAME = Tube\n    RANGE = 0 0 0 0\n    TYPE = PIPE\n    LOCATION = ELEMENT\n";

class ImportDialogTest : public MainWindowFixture {
protected:
	void SetUp() override {
		// The order matters: m_settings is changed after the program fixture has been set up and
		// before the window opens. The steps work on widgets inside the file dialogs, which native
		// dialogs do not offer.
		VlrProgramFixture::SetUp();
		m_settings->m_dontUseNativeDialogs = true;
		openWindow();
		m_root = QString::fromStdString(m_tmp.m_path.string());
	}
	void trigger() { m_window->action("actionFileImportV5Project")->trigger(); }
	// The file name is fixed, so a second call in one test replaces the first file.
	QString writeV5(const std::string & text) {
		const QString f = m_root + "/old.vpj";
		writeFile(f, text);
		return f;
	}
	// Finds the dialog among the main window's children and gives null before the first import.
	VlrProjectImportDialog * logWindow() { return m_window->findChild<VlrProjectImportDialog *>(); }

	QString							m_root;
	ClimateSeen						m_climate;
};

} // namespace


// Four windows come in turn: old file, target, climate selection and log, so the titles checked
// below start at index 1 with the target. The open button then has to load the converted file into
// the main window.
TEST_F(ImportDialogTest, convertedProjectOpensFromTheLog) {
	const QString v5 = writeV5(V5_PROJECT);
	const QString target = m_root + "/converted.v6p";
	LogSeen log;
	const ModalSeen seen = runWithModals([&]() { trigger(); },
		{ chooseFile(v5), chooseFile(target), chooseClimate(m_climate), closeLog(log, "pushButtonOpen", "V5ImportLog") });
	EXPECT_EQ(seen.titles.value(1), "Select target project file path");
	EXPECT_EQ(seen.titles.value(2), "Select climate data");
	EXPECT_EQ(seen.titles.value(3), "Import Vallorn 5 project...");
	EXPECT_TRUE(log.m_openEnabled);
	// texts of the old file show as they are, the removed assignment in red, the unknown type in orange
	EXPECT_TRUE(log.m_plain.contains("Material reference: '${Material Database}/Brick_12.m6'") ||
				log.m_plain.contains("--> ${Material Database}/Brick_12.m6")) << log.m_plain.toStdString();
	// The old range 0 0 1 0 holds x and y of both corners; the log shows it with z added as 0.
	EXPECT_TRUE(log.m_plain.contains("Brick <old> & co : [0, 0, 0] - [1, 0, 0] : Element")) << log.m_plain.toStdString();
	EXPECT_TRUE(log.m_plain.contains("Material definition 'Stone' not converted, removing assignment to it."));
	EXPECT_TRUE(log.m_html.contains("#d00000", Qt::CaseInsensitive));
	EXPECT_TRUE(log.m_html.contains("#ffa500", Qt::CaseInsensitive));
	// the main window opened the converted file
	ASSERT_TRUE(QFileInfo::exists(target));
	EXPECT_EQ(QFileInfo(handler().projectFile()).absoluteFilePath(), QFileInfo(target).absoluteFilePath());

	// the window is kept for the next conversion; cancelling the target closes it and writes nothing
	VlrProjectImportDialog * first = logWindow();
	ASSERT_NE(first, nullptr);
	// The first run's file is removed, so that a file found after the cancelled run could only
	// come from that run.
	QFile::remove(target);
	runWithModals([&]() { trigger(); }, { chooseFile(v5), rejectDialog() });
	// The same pointer shows that the second import used the existing window.
	EXPECT_EQ(logWindow(), first);
	EXPECT_FALSE(first->isVisible());
	EXPECT_FALSE(QFileInfo::exists(target));
}


// path goes in as the old file and comes back as the chosen target. The result is 0 after the
// close button although the conversion succeeded; starting from -1 shows that convert() returned
// it.
TEST_F(ImportDialogTest, convertReturnsTheChosenTargetAndOneOnlyForOpen) {
	const QString v5 = writeV5(V5_PROJECT);
	const QString target = m_root + "/chosen.v6p";
	VlrProjectImportDialog dlg(nullptr);
	QString path = v5;
	LogSeen log;
	int result = -1;
	runWithModals([&]() { result = dlg.convert(path); }, { chooseFile(target), chooseClimate(m_climate), closeLog(log, "pushButtonClose") });
	EXPECT_EQ(result, 0);
	EXPECT_TRUE(log.m_openEnabled);
	EXPECT_EQ(path, target);
	EXPECT_TRUE(QFileInfo::exists(m_root + "/chosen.v6p"));
}


TEST_F(ImportDialogTest, failedConversionCannotBeOpenedAndWritesNothing) {
	// The appended selection joins the assignments at the end of the text. Its location INSIDE is
	// unknown, which makes the whole conversion fail.
	const QString v5 = writeV5(std::string(V5_PROJECT) +
		"  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 0 0\n    TYPE = MATERIAL\n    LOCATION = INSIDE\n");
	const QString target = m_root + "/converted.v6p";
	// An existing target brings up the overwrite question, answered with Yes below. Even after
	// that consent the failed conversion must leave the old content in place.
	writeFile(target, "the user's own file");
	LogSeen log;
	runWithModals([&]() { trigger(); }, { chooseFile(v5), chooseFile(target), clickBox(QMessageBox::Yes),
										  closeLog(log, "pushButtonClose", "V5ImportLogFailed") });
	EXPECT_FALSE(log.m_openEnabled);
	EXPECT_TRUE(log.m_plain.contains("Error during project conversion. Detailed error message:"));
	EXPECT_TRUE(log.m_plain.contains("Unknown location type 'INSIDE'"));
	EXPECT_EQ(readFile(target), "the user's own file");
	EXPECT_FALSE(handler().isValid());
}


TEST_F(ImportDialogTest, unreadableAndTooOldFilesAreRefusedWithABox) {
	// a file that is not there
	{
		VlrProjectImportDialog dlg(nullptr);
		QString path = m_root + "/missing.vpj";
		int result = -1;
		// A missing file is refused before a target is asked for, so the box is the first window.
		// The version is refused after the target was chosen, which puts that box at index 1.
		const ModalSeen seen = runWithModals([&]() { result = dlg.convert(path); }, { clickBox(QMessageBox::Ok) });
		EXPECT_EQ(result, 0);
		EXPECT_EQ(seen.titles.value(0), "Converter error");
		EXPECT_EQ(seen.texts.value(0), QString("Cannot open/read project file '%1'.").arg(path));
	}
	// a version below 5.8
	{
		const QString v5 = writeV5("[PROJECT_INFO]\n  FILE_VERSION = 5.7.1\n");
		VlrProjectImportDialog dlg(nullptr);
		QString path = v5;
		int result = -1;
		const ModalSeen seen = runWithModals([&]() { result = dlg.convert(path); },
											 { chooseFile(m_root + "/new.v6p"), clickBox(QMessageBox::Ok) });
		EXPECT_EQ(result, 0);
		EXPECT_EQ(seen.titles.value(1), "Converter error");
		EXPECT_TRUE(seen.texts.value(1).startsWith("Minimum supported project version number is 5.8.x (current FILE_VERSION = 5.7.1)."));
		EXPECT_FALSE(QFileInfo::exists(m_root + "/new.v6p"));
		EXPECT_TRUE(dlg.isVisible());
	}
}


TEST_F(ImportDialogTest, weatherFileReplacesTheTickedClimateConditions) {
	VlrWeatherStation station;
	station.m_name = "[Potsdam.c6b] Potsdam, Germany";
	station.m_city = "Potsdam";
	station.m_country = "Germany";
	station.m_source = "<test>";
	station.m_filePath = KOR::Path((m_root + "/Potsdam.c6b").toStdString());
	station.m_longitude = 13.06;
	station.m_latitude = 52.38;
	// The station must be in the settings before the import starts, so that the climate selection
	// can offer it at index 1.
	m_settings->m_weatherStationDB.push_back(station);
	// One condition for each state of a row: direct is ticked and fixed, outside is free to
	// change, and steady, a constant, is neither ticked nor changeable.
	const QString v5 = writeV5(
		"[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n"
		"[CONDITIONS]\n  [CLIMATE_CONDITIONS]\n"
		"    [CLIMATE_COND]\n      NAME = direct\n      TYPE = DIRRAD\n      KIND = DATLINEAR\n"
		"    [CLIMATE_COND]\n      NAME = outside\n      TYPE = TEMPER\n      KIND = DATLINEAR\n"
		"    [CLIMATE_COND]\n      NAME = steady\n      TYPE = RELHUM\n      KIND = CONSTANT\n      CONSTVALUE = 80 %\n"
		"[DISCRETISATION]\n  X_STEPS = 0.01 m\n  Y_STEPS = 1 m\n  Z_STEPS = 1 m\n");
	const QString target = m_root + "/converted.v6p";
	LogSeen log;
	ClimateSeen climate;
	// Ticks are asked for in all three rows, but only row 1 is enabled and toggles. The expected
	// check states below are those from before the ticks.
	runWithModals([&]() { trigger(); }, { chooseFile(v5), chooseFile(target), chooseClimate(climate, 1, {0, 1, 2}, "V5ClimateSelection"),
										  closeLog(log, "pushButtonClose") });
	EXPECT_EQ(climate.m_rows, QStringList({"direct [SWRadiationDirect]", "outside [Temperature]", "steady [RelativeHumidity]"}));
	EXPECT_EQ(climate.m_checked, (std::vector<bool>{true, false, false}));
	EXPECT_EQ(climate.m_changeable, (std::vector<bool>{false, true, false}));
	EXPECT_TRUE(climate.m_description.contains("Potsdam")) << climate.m_description.toStdString();
	EXPECT_TRUE(climate.m_description.contains("<test>"));
	ASSERT_TRUE(log.m_openEnabled) << log.m_plain.toStdString();
	VALLORN::Project p;
	p.readXML(target.toStdString(), false);
	EXPECT_EQ(p.init.climateDataFilePath.str(), (m_root + "/Potsdam.c6b").toStdString());
	// The conditions covered by the weather file stay in the project, so the count is still three.
	EXPECT_EQ(p.conditions.climateConditions.size(), 3u);
}

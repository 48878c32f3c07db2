/*	The climate data manager's window, driven as a user drives it on the offscreen
	platform: open a climate file, select columns, choose their quantity and unit, add
	and remove them, save and load the format, fill in the meta data and save through
	the file dialog; and the message boxes of every refusal, with no file written.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "VallornGuiTestSupport.h"
#include "VallornTestSupport.h"

#include "KOR_Unit.h"

#include "ZELM_ClimateDataLoader.h"

#include "Wendle_BrowseFilenameWidget.h"
#include "Wendle_ComboBoxCountries.h"
#include "Wendle_ValidatingLineEdit.h"

#include "MainWindow.h"
#include "RmzClimateDescription.h"
#include "RmzNumberedEditor.h"

namespace {

// two header lines, then hour (cols 0-3, right-aligned), temperature (4-9), humidity (10-14)
const char * const FIXTURE =
	"Vallornheim hourly data\n"
	"   h  T[C] RH[%]\n"
	"   1  12.5   80\n"
	"   2  13.0   81\n"
	"   9  14.5   83\n"
	"  10  15.0   84\n";

/*! Runs opener while the modal dialogs that appear are handed, one after the other, to the
	handlers; each handler closes its dialog. Fails when fewer dialogs appear.
*/
void handleModalSequence(const std::function<void()> & opener, const std::vector<std::function<void(QDialog *)> > & handlers) {
	std::size_t next = 0;
	QPointer<QDialog> last;		// a guarded pointer: the next box may take the address of the last one
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr)
			for (QWidget * t : QApplication::topLevelWidgets())
				if (t->isVisible() && t->isModal() && qobject_cast<QDialog *>(t) != nullptr)
					w = t;
		QDialog * dlg = qobject_cast<QDialog *>(w);
		if (dlg == nullptr || dlg == last || !dlg->isVisible())
			return;
		last = dlg;
		if (next < handlers.size())
			handlers[next++](dlg);
		else {
			ADD_FAILURE() << "an unexpected dialog appeared: " << dlg->windowTitle().toStdString();
			dlg->reject();
		}
	});
	timer.start();
	opener();
	timer.stop();
	EXPECT_EQ(next, handlers.size()) << "fewer dialogs appeared than expected";
}

/*! A handler that fills a file dialog with a name and accepts it. */
std::function<void(QDialog *)> chooseFile(const QString & fname) {
	return [fname](QDialog * dlg) {
		QFileDialog * fd = qobject_cast<QFileDialog *>(dlg);
		ASSERT_NE(fd, nullptr);
		// typed into the name field, as a user does
		QLineEdit * name = fd->findChild<QLineEdit *>("fileNameEdit");
		ASSERT_NE(name, nullptr);
		name->setText(fname);
		static_cast<QDialog *>(fd)->accept();
	};
}

/*! A handler that reads a message box's title and text and clicks a button. */
std::function<void(QDialog *)> answerBox(QString & title, QString & text, QMessageBox::StandardButton button = QMessageBox::Ok) {
	return [&title, &text, button](QDialog * dlg) {
		QMessageBox * box = qobject_cast<QMessageBox *>(dlg);
		ASSERT_NE(box, nullptr) << dlg->windowTitle().toStdString();
		title = box->windowTitle();
		text = box->text();
		box->button(button)->click();
	};
}

class ClimoraWindow : public ::testing::Test {
protected:
	void SetUp() override {
		m_window.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
	}

	const MainWindowForm & ui() const { return m_window.form(); }

	QString fixture(const std::string & name = "climate.txt", const std::string & text = FIXTURE) {
		return QString::fromStdString(m_dir.writeFile(name, text));
	}

	/*! Types the file name into the climate file field and presses return. */
	void openFile(const QString & fname) {
		QLineEdit * edit = ui().widgetClimateFile->lineEdit();
		edit->clear();
		QTest::keyClicks(edit, fname);
		QTest::keyClick(edit, Qt::Key_Return);
	}

	/*! Clicks into the editor at a line and column and selects characters with shift and the
		arrow key, as a user marks a column.
	*/
	void selectInEditor(int line, int column, int width) {
		RmzNumberedEditor * editor = ui().plainTextEditClimateFile;
		QTextCursor c(editor->document()->findBlockByNumber(line));
		c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
		editor->setTextCursor(c);
		editor->setFocus();
		for (int i = 0; i < width; ++i)
			QTest::keyClick(editor->viewport(), Qt::Key_Right, Qt::ShiftModifier);
	}

	/*! Chooses an item of a combo box by its text, with the keyboard as a user does. */
	static void choose(QComboBox * box, const QString & text) {
		const int index = box->findText(text);
		ASSERT_GE(index, 0) << text.toStdString();
		box->setFocus();
		box->setCurrentIndex(index);
	}

	/*! Selects a column, chooses type and unit and clicks Add. */
	void addColumn(int line, int column, int width, int kind, const QString & unit, const QString & name = QString()) {
		selectInEditor(line, column, width);
		choose(ui().comboBoxClimateType, RmzClimateDescription(kind).name);
		choose(ui().comboBoxUnit, unit);
		ui().lineEditColumnName->setText(name);
		QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton);
	}

	/*! The three columns of the fixture, first data row 2. */
	void describeFixture() {
		ui().spinBoxFirstDataRow->setValue(2);
		addColumn(2, 0, 4, ClimateKind::Time, "h", "hour");
		addColumn(2, 4, 6, ClimateKind::Temperature, "\u00b0C", "T");
		addColumn(2, 10, 5, ClimateKind::RelativeHumidity, "%", "RH");
	}

	/*! Types a text into a line edit and ends the editing with return. */
	static void type(QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	}

	void fillMetaData() {
		QTest::mouseClick(ui().pushButtonFinish, Qt::LeftButton);
		type(ui().lineEditCity, "Vallornheim");
		type(ui().comboBoxCountry->lineEdit(), "Germany");
		type(ui().lineEditLatitude, "50.5");
		type(ui().lineEditLongitude, "9");
		type(ui().lineEditElevation, "200");
		type(ui().lineEditTimeZone, "1");
	}

	QStringList tableRow(int r) const {
		QStringList cells;
		for (int c = 0; c < ui().tableWidgetColumns->columnCount(); ++c)
			cells << ui().tableWidgetColumns->item(r, c)->text();
		return cells;
	}

	std::vector<std::string> filesInDir() const {
		std::vector<std::string> names;
		for (const auto & e : std::filesystem::directory_iterator(m_dir.m_path))
			names.push_back(e.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	}

	VallornTest::TempDir	m_dir;
	MainWindow				m_window;
};

} // namespace


TEST_F(ClimoraWindow, StartsWithNothingToDescribe) {
	EXPECT_EQ(ui().tabWidget->currentWidget(), ui().tabSingleFile);
	EXPECT_FALSE(ui().groupBoxColumnFormat->isEnabled());
	EXPECT_FALSE(ui().pushButtonAdd->isEnabled());
	EXPECT_FALSE(ui().pushButtonRemove->isEnabled());
	EXPECT_FALSE(ui().pushButtonSave->isEnabled());
	EXPECT_FALSE(ui().pushButtonWebBrowser->isEnabled());
	EXPECT_FALSE(ui().groupBoxDividerFormat->isVisible());
	EXPECT_EQ(ui().labelCursorPos->text(), "Col: 0   Row: 0");
	ASSERT_EQ(ui().comboBoxClimateType->count(), 36);
	EXPECT_EQ(ui().comboBoxClimateType->currentText(), "Unknown");
	EXPECT_EQ(ui().comboBoxClimateType->itemText(34), "Dew point temperature");
	EXPECT_FALSE(ui().comboBoxUnit->isEnabled());
	EXPECT_EQ(ui().comboBoxSaveType->count(), 3);
}

TEST_F(ClimoraWindow, OpenedFileIsShownNumberedWithItsHeader) {
	openFile(fixture());
	RmzNumberedEditor * editor = ui().plainTextEditClimateFile;
	EXPECT_EQ(editor->blockCount(), 6);
	EXPECT_EQ(editor->document()->findBlockByNumber(4).text(), "   9  14.5   83");
	EXPECT_EQ(ui().labelFormatType->text(), "Unknown format. Select data and specify format.");
	EXPECT_TRUE(ui().groupBoxColumnFormat->isEnabled());
	EXPECT_TRUE(ui().pushButtonAdd->isEnabled());
	EXPECT_EQ(ui().spinBoxFirstDataRow->maximum(), 5);
	ui().spinBoxFirstDataRow->setValue(2);
	EXPECT_EQ(editor->headerRows(), 2);
	EXPECT_EQ(ui().plainTextEditHeader->toPlainText(), "Vallornheim hourly data\n   h  T[C] RH[%]");
	// a cursor move keeps the header highlight
	selectInEditor(3, 2, 0);
	EXPECT_EQ(editor->headerRows(), 2);
	EXPECT_EQ(editor->extraSelections().size(), 1);

	// a file of one line offers nothing to describe
	openFile(fixture("one.txt", "only one line\n"));
	EXPECT_FALSE(ui().pushButtonAdd->isEnabled());
	// a file that cannot be read is reported and the editor keeps its content
	const QString locked = fixture("locked.txt", "a\nb\n");
	std::filesystem::permissions(locked.toStdString(), std::filesystem::perms::none);
	if (!QFile(locked).open(QIODevice::ReadOnly)) {	// root reads every file
		const QString text = VallornGuiTest::answerNextMessageBox([&] { openFile(locked); }, QMessageBox::Ok);
		EXPECT_EQ(text, "Cannot open file '" + locked + "' for reading.");
		EXPECT_EQ(editor->toPlainText(), "only one line");
	}
}

TEST_F(ClimoraWindow, SelectionFillsStartAndWidthAlsoBeyondCharacter99) {
	std::string text = "header\n";
	for (int i = 0; i < 3; ++i)
		text += std::string(110, ' ') + std::to_string(10 + i) + "  " + std::to_string(20 + i) + "\n";
	openFile(fixture("wide.txt", text));
	selectInEditor(1, 108, 4);
	EXPECT_EQ(ui().spinBoxStartColumn->value(), 108);
	EXPECT_EQ(ui().spinBoxColumnWidth->value(), 4);
	EXPECT_EQ(ui().labelCursorPos->text(), "Col: 112   Row: 1  Sel: 108:1 - 112:1");
	// the whole position text fits: the label takes the width it needs
	const QLabel * label = ui().labelCursorPos;
	EXPECT_GE(label->maximumWidth(), label->fontMetrics().horizontalAdvance(label->text()));
	EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()));
}

TEST_F(ClimoraWindow, AddMarksTheColumnAndFillsTheTableRemoveTakesItAway) {
	openFile(fixture());
	ui().spinBoxFirstDataRow->setValue(2);
	addColumn(2, 0, 4, ClimateKind::Time, "h", "hour");
	ASSERT_EQ(ui().tableWidgetColumns->rowCount(), 1);
	EXPECT_EQ(tableRow(0), QStringList({ "0", "4", "Time", "h", "hour" }));
	ASSERT_EQ(ui().plainTextEditClimateFile->columnMarks().size(), 1);
	EXPECT_EQ(ui().labelFormatMessage->text(), "No c6b file possible: 'No temperature data.'");

	addColumn(2, 4, 6, ClimateKind::Temperature, "K", "T");
	EXPECT_EQ(tableRow(1), QStringList({ "4", "6", "Temperature", "K", "T" }));
	EXPECT_EQ(ui().labelFormatMessage->text(), "No c6b file possible: 'No data for relative humidity.'");
	addColumn(2, 10, 5, ClimateKind::RelativeHumidity, "%", "RH");
	EXPECT_EQ(ui().labelFormatMessage->text(), "c6b file possible");
	const QList<RmzColumnMark> marks = ui().plainTextEditClimateFile->columnMarks();
	ASSERT_EQ(marks.size(), 3);
	EXPECT_EQ(marks[2].startColumn, 10);
	EXPECT_EQ(marks[2].colour, RmzClimateDescription(ClimateKind::RelativeHumidity).colour);
	// a mark spans its characters in the first data row
	RmzNumberedEditor * editor = ui().plainTextEditClimateFile;
	QTextCursor at10(editor->document()->findBlockByNumber(2));
	at10.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
	QTextCursor at15 = at10;
	at15.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
	const QPair<int, int> edges = editor->columnEdges(2, 10, 5);
	EXPECT_EQ(edges.first, editor->cursorRect(at10).left());
	EXPECT_EQ(edges.second, editor->cursorRect(at15).left());

	// the table's row selection enables Remove, which takes the row and its mark away
	EXPECT_FALSE(ui().pushButtonRemove->isEnabled());
	ui().tableWidgetColumns->selectRow(1);
	EXPECT_TRUE(ui().pushButtonRemove->isEnabled());
	QTest::mouseClick(ui().pushButtonRemove, Qt::LeftButton);
	EXPECT_EQ(ui().tableWidgetColumns->rowCount(), 2);
	EXPECT_EQ(tableRow(1)[2], "Relative humidity");
	EXPECT_EQ(ui().plainTextEditClimateFile->columnMarks().size(), 2);
	EXPECT_EQ(ui().labelFormatMessage->text(), "No c6b file possible: 'No temperature data.'");
}

TEST_F(ClimoraWindow, AddRefusesWhatCannotBeParsed) {
	openFile(fixture());
	addColumn(2, 4, 6, ClimateKind::Temperature, "\u00b0C");
	struct Case { int kind; QString unit; int width; QString message; };
	const Case cases[] = {
		{ ClimateKind::Temperature, "K", 6, "'Temperature' is already described by another column." },
		{ ClimateKind::RelativeHumidity, "%", 0, "The column width 0 is below 1." }
	};
	for (const Case & c : cases) {
		selectInEditor(2, 0, c.width);
		choose(ui().comboBoxClimateType, RmzClimateDescription(c.kind).name);
		choose(ui().comboBoxUnit, c.unit);
		VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&] { QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton); },
																  QMessageBox::Ok);
		EXPECT_EQ(seen.title, "Cannot add column");
		EXPECT_EQ(seen.text, c.message);
	}
	// "Unknown" has no unit to choose and cannot be added either
	selectInEditor(2, 10, 5);
	choose(ui().comboBoxClimateType, "Unknown");
	EXPECT_FALSE(ui().comboBoxUnit->isEnabled());
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&] { QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton); }, QMessageBox::Ok),
			  "The climate type 35 is unknown.");
	EXPECT_EQ(ui().tableWidgetColumns->rowCount(), 1);
}

TEST_F(ClimoraWindow, UnitBoxOffersTheUnitsOfTheQuantity) {
	choose(ui().comboBoxClimateType, "Time");
	QStringList units;
	for (int i = 0; i < ui().comboBoxUnit->count(); ++i)
		units << ui().comboBoxUnit->itemText(i);
	EXPECT_EQ(units, QStringList({ "s", "min", "h", "d", "M", "a", "Format" }));
	EXPECT_EQ(ui().comboBoxUnit->currentText(), "h");
	choose(ui().comboBoxClimateType, "Air pressure");
	EXPECT_EQ(ui().comboBoxUnit->currentText(), "Pa");
	EXPECT_GE(ui().comboBoxUnit->findText("hPa"), 0);
	EXPECT_LT(ui().comboBoxUnit->findText("\u00b0C"), 0);
	// display units on screen, the unit names of the format file behind them
	struct Shown { const char * quantity; const char * text; const char * name; };
	const Shown shown[] = { { "Temperature", "\u00b0C", "C" }, { "Wind direction", "\u00b0", "Deg" },
							{ "Rain flux density normal to the surface", "L/(m\u00b2\u00b7s)", "L/m2s" },
							{ "Air pressure", "Pa", "Pa" },
							{ "Heat transfer coefficient", "W/(m\u00b2\u00b7K)", "W/m2K" } };
	for (const Shown & s : shown) {
		SCOPED_TRACE(s.quantity);
		choose(ui().comboBoxClimateType, QCoreApplication::translate("RmzClimateDescription", s.quantity));
		EXPECT_EQ(ui().comboBoxUnit->currentText(), QString::fromUtf8(s.text));
		EXPECT_EQ(ui().comboBoxUnit->currentData().toString(), s.name);
	}
}

TEST_F(ClimoraWindow, FormatSavedAndLoadedThroughTheDialogs) {
	openFile(fixture());
	// nothing to save yet
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&] { QTest::mouseClick(ui().pushButtonSaveFormat, Qt::LeftButton); },
															  QMessageBox::Ok);
	EXPECT_EQ(seen.title, "Cannot save format file");
	EXPECT_EQ(seen.text, "No climate formats defined");

	describeFixture();
	const QString formatFile = QString::fromStdString(m_dir.path("format.txt"));
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSaveFormat, Qt::LeftButton); }, { chooseFile(formatFile) });
	const std::string written = VallornTest::TempDir::readFile(formatFile.toStdString());
	EXPECT_EQ(written.substr(0, 6), "0 2\n3\n");
	EXPECT_NE(written.find("1 4 6 C " + std::to_string(KOR::Unit(std::string("C")).id()) + "\n"), std::string::npos);

	// a table taken apart is rebuilt by loading
	ui().spinBoxFirstDataRow->setValue(0);
	for (int i = 0; i < 3; ++i) {
		ui().tableWidgetColumns->selectRow(0);
		QTest::mouseClick(ui().pushButtonRemove, Qt::LeftButton);
	}
	ASSERT_EQ(ui().tableWidgetColumns->rowCount(), 0);
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonLoadFormat, Qt::LeftButton); }, { chooseFile(formatFile) });
	ASSERT_EQ(ui().tableWidgetColumns->rowCount(), 3);
	EXPECT_EQ(tableRow(1), QStringList({ "4", "6", "Temperature", "\u00b0C", "" }));
	EXPECT_EQ(ui().spinBoxFirstDataRow->value(), 2);
	EXPECT_EQ(ui().plainTextEditClimateFile->columnMarks().size(), 3);
	// the table shows "\u00b0C" and writes "C" again: the loaded format saved anew is the same file
	const QString again = QString::fromStdString(m_dir.path("format-again.txt"));
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSaveFormat, Qt::LeftButton); }, { chooseFile(again) });
	EXPECT_EQ(VallornTest::TempDir::readFile(again.toStdString()), written);

	// a refused file changes nothing
	const QString bad = fixture("bad.txt", "0 1\n1\n1 0 5 Celsius 1\n");
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonLoadFormat, Qt::LeftButton); },
						{ chooseFile(bad), answerBox(title, text) });
	EXPECT_EQ(title, "Cannot load format file");
	EXPECT_EQ(text, "Format file '" + bad + "', line 3: The unit 'Celsius' is unknown.");
	EXPECT_EQ(ui().tableWidgetColumns->rowCount(), 3);
	EXPECT_EQ(ui().spinBoxFirstDataRow->value(), 2);
	// a cancelled dialog neither
	VallornGuiTest::handleNextDialog([&] { QTest::mouseClick(ui().pushButtonLoadFormat, Qt::LeftButton); }, nullptr, false);
	EXPECT_EQ(ui().tableWidgetColumns->rowCount(), 3);
}

TEST_F(ClimoraWindow, DividerFormatTakesTheFieldUnderTheCursor) {
	openFile(fixture("semi.txt", "h;T;RH\n1;12.5;80\n2;13;81\n"));
	QTest::mouseClick(ui().radioButton_2, Qt::LeftButton);
	EXPECT_TRUE(ui().groupBoxDividerFormat->isVisible());
	EXPECT_TRUE(ui().groupBoxColumnFormat->isVisible());
	QTest::mouseClick(ui().radioButtonSemicolon, Qt::LeftButton);
	ui().spinBoxFirstDataRow->setValue(1);
	addColumn(1, 0, 0, ClimateKind::Time, "h");
	addColumn(1, 3, 0, ClimateKind::Temperature, "\u00b0C");
	addColumn(1, 8, 0, ClimateKind::RelativeHumidity, "%");
	EXPECT_EQ(tableRow(1), QStringList({ "1", "1", "Temperature", "\u00b0C", "" }));
	EXPECT_EQ(tableRow(2), QStringList({ "2", "1", "Relative humidity", "%", "" }));
	const RmzFormatSpecification spec = m_window.formatSpecification();
	EXPECT_EQ(spec.type, RmzFormatSpecification::DividerFormat);
	EXPECT_EQ(spec.divider, ';');
	EXPECT_EQ(ui().labelFormatMessage->text(), "c6b file possible");
}

// A text file with the date and the clock time in two tab-separated columns: the time format
// field appears with the unit "Format", takes a typed format and one from its list, and the two
// columns form the time points that the written files hold.
TEST_F(ClimoraWindow, DateAndTimeColumnsAreDescribedByTheirTimeFormat) {
	openFile(fixture("dated.txt", "Datum\tZeit\tT\n01.01.2023\t01:00\t12.5\n01.01.2023\t02:00\t13\n"
									"02.01.2023\t00:30\t11\n"));
	QTest::mouseClick(ui().radioButton_2, Qt::LeftButton);
	QTest::mouseClick(ui().radioButtonTab, Qt::LeftButton);
	ui().spinBoxFirstDataRow->setValue(1);
	EXPECT_FALSE(ui().comboBoxTimeFormat->isVisible());

	selectInEditor(1, 0, 0);
	choose(ui().comboBoxClimateType, RmzClimateDescription(ClimateKind::Time).name);
	EXPECT_FALSE(ui().comboBoxTimeFormat->isVisible());		// "h" first
	choose(ui().comboBoxUnit, "Format");
	ASSERT_TRUE(ui().comboBoxTimeFormat->isVisible());
	EXPECT_EQ(ui().labelTimeFormat->text(), "Time format");
	for (const char * offered : { "dd.MM.yyyy hh:mm", "dd.MM.yyyy hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm:ss",
								  "MM/dd/yyyy hh:mm", "dd.MM.yyyy" })
		EXPECT_GE(ui().comboBoxTimeFormat->findText(offered), 0) << offered;
	// a format that cannot be read is refused when the column is added
	QLineEdit * formatEdit = ui().comboBoxTimeFormat->lineEdit();
	type(formatEdit, "dd.yyyy");
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton); }, { answerBox(title, text) });
	EXPECT_EQ(title, "Cannot add column");
	EXPECT_TRUE(text.contains("needs the day (dd) and the month (MM) together")) << text.toStdString();
	EXPECT_EQ(ui().tableWidgetColumns->rowCount(), 0);
	type(formatEdit, "dd.MM.yyyy");
	QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton);

	selectInEditor(1, 11, 0);
	choose(ui().comboBoxUnit, "Format");
	choose(ui().comboBoxTimeFormat, "hh:mm");
	QApplication::processEvents();
	VallornGuiTest::screenshot(&m_window, "Climora_MainWindow_TimeFormatField");
	QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton);
	addColumn(1, 17, 0, ClimateKind::Temperature, "\u00b0C", "T");
	ASSERT_EQ(ui().tableWidgetColumns->rowCount(), 3);
	EXPECT_EQ(tableRow(0), QStringList({ "0", "1", "Time", "Format dd.MM.yyyy", "" }));
	EXPECT_EQ(tableRow(1), QStringList({ "1", "1", "Time", "Format hh:mm", "" }));
	EXPECT_FALSE(ui().comboBoxTimeFormat->isVisible());		// temperature chosen last
	QApplication::processEvents();
	VallornGuiTest::screenshot(&m_window, "Climora_MainWindow_TimeFormat");

	fillMetaData();
	choose(ui().comboBoxSaveType, "all data to ccd files");
	const QString base = QString::fromStdString(m_dir.path("Vallornheim"));
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(base), answerBox(title, text) });
	EXPECT_EQ(title, "Climate files written");
	std::vector<double> times, values;
	std::string comment, quantity, errorLine;
	KOR::Unit unit;
	ASSERT_EQ(ZELM::ClimateDataLoader::readCCDFile(KOR::Path(base.toStdString() + "_Temperature.ccd"), times, values,
												   comment, quantity, unit, errorLine), 0) << errorLine;
	EXPECT_EQ(times, (std::vector<double>{ 3600, 7200, 86400 + 1800 }));
	EXPECT_EQ(values, (std::vector<double>{ 12.5, 13, 11 }));
}

// dd.mm.yyyy<TAB>hh:mm data with column 0 given Time / Format "dd.MM.yyyy hh:mm": the format
// takes both fields, the status line says a container is possible, and Save writes it with the
// time points of date and clock time; the format file keeps the format and reads back the same.
TEST_F(ClimoraWindow, ADateAndTimeFormatTakesBothColumnsAndSaves) {
	const QString input = fixture("dated.txt", "Datum\tZeit\tT\tRH\n01.01.2023\t01:00\t12.5\t80\n"
											   "01.01.2023\t02:00\t13\t81\n02.01.2023\t00:30\t11\t82\n");
	openFile(input);
	QTest::mouseClick(ui().radioButton_2, Qt::LeftButton);
	QTest::mouseClick(ui().radioButtonTab, Qt::LeftButton);
	ui().spinBoxFirstDataRow->setValue(1);
	selectInEditor(1, 0, 0);
	choose(ui().comboBoxClimateType, RmzClimateDescription(ClimateKind::Time).name);
	choose(ui().comboBoxUnit, "Format");
	choose(ui().comboBoxTimeFormat, "dd.MM.yyyy hh:mm");
	QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton);
	ASSERT_EQ(ui().tableWidgetColumns->rowCount(), 1);
	EXPECT_EQ(tableRow(0), QStringList({ "0", "1", "Time", "Format dd.MM.yyyy hh:mm", "" }));
	EXPECT_EQ(ui().labelFormatMessage->text(), "No c6b file possible: 'No temperature data.'");
	addColumn(1, 17, 0, ClimateKind::Temperature, "\u00b0C", "T");
	addColumn(1, 22, 0, ClimateKind::RelativeHumidity, "%", "RH");
	EXPECT_EQ(tableRow(1)[0], "2");
	EXPECT_EQ(tableRow(2)[0], "3");
	EXPECT_EQ(ui().labelFormatMessage->text(), "c6b file possible");
	QApplication::processEvents();
	VallornGuiTest::screenshot(&m_window, "Climora_MainWindow_DateTimeFormat");

	// the format file keeps the two-part format and gives the same table back
	const QString formatFile = QString::fromStdString(m_dir.path("dated_format.txt"));
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSaveFormat, Qt::LeftButton); }, { chooseFile(formatFile) });
	ui().tableWidgetColumns->setRowCount(0);
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonLoadFormat, Qt::LeftButton); }, { chooseFile(formatFile) });
	ASSERT_EQ(ui().tableWidgetColumns->rowCount(), 3);
	EXPECT_EQ(tableRow(0), QStringList({ "0", "1", "Time", "Format dd.MM.yyyy hh:mm", "" }));
	EXPECT_EQ(ui().labelFormatMessage->text(), "c6b file possible");

	fillMetaData();
	ASSERT_TRUE(ui().pushButtonSave->isEnabled()) << ui().labelErrorMessage->text().toStdString();
	choose(ui().comboBoxSaveType, "only c6b file, rest neglected");
	const QString target = QString::fromStdString(m_dir.path("Dated"));
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(target), answerBox(title, text) });
	EXPECT_EQ(title, "Climate files written");
	EXPECT_EQ(text, "Files written:\n" + target + ".c6b");
	ZELM::ClimateDataLoader c;
	c.readClimateData(KOR::Path(target.toStdString() + ".c6b"), false);
	EXPECT_EQ(c.m_dataTimePoints, (std::vector<double>{ 3600, 7200, 86400 + 1800 }));
	EXPECT_EQ(c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE], (std::vector<double>{ 12.5, 13, 11 }));
	EXPECT_EQ(c.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY], (std::vector<double>{ 80, 81, 82 }));
}

// The status line says "c6b file possible" exactly when Save writes the container: a described
// table whose file gives no container shows Save's reason, and Save refuses with it.
TEST_F(ClimoraWindow, TheStatusLineSaysPossibleOnlyWhenSaveSucceeds) {
	struct Case {
		const char *	name;
		std::string		content;
		const char *	format;		///< the format file loaded
		QString			status;		///< the status line; Save's refusal holds the reason quoted in it
	};
	// divider format, blanks; hour, temperature, humidity; or temperature and humidity only
	const char * const withTime = "1 0 32\n3\n0 0 1 h 0\n1 1 1 C 0\n2 2 1 % 0\n";
	const char * const withoutTime = "1 0 32\n2\n1 0 1 C 0\n2 1 1 % 0\n";
	const char * const columnsWithTime = "0 0\n3\n0 0 3 h 0\n1 4 3 C 0\n2 8 3 % 0\n";
	std::string longLine;
	for (int i = 0; i < 5000000; ++i)
		longLine += "1.5 ";
	const Case cases[] = {
		{ "hours", "1 12.5 80\n2 13 81\n", withTime, "c6b file possible" },
		{ "no time column", "12.5 80\n13 81\n", withoutTime,
		  "No c6b file possible: 'No time column: describe the column of the time points (climate type \"Time\").'" },
		{ "one data line", "1 12.5 80\n", withTime,
		  "No c6b file possible: 'Not enough data'" },
		{ "one line of 20 MB", longLine, columnsWithTime, "No c6b file possible: 'Not enough data'" },
		{ "times not rising", "2 12.5 80\n1 13 81\n", withTime,
		  "No c6b file possible: 'Line 1: the time point 3600 s is not after the time point 7200 s of line 0.'" },
	};
	fillMetaData();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString formatFile = fixture("format.txt", c.format);
		// the format first: a file of one line leaves the format buttons disabled
		if (!ui().pushButtonLoadFormat->isEnabled())
			openFile(fixture("two.txt", "1 12.5 80\n2 13 81\n"));
		ui().tabWidget->setCurrentWidget(ui().tabSingleFile);
		handleModalSequence([&] { QTest::mouseClick(ui().pushButtonLoadFormat, Qt::LeftButton); }, { chooseFile(formatFile) });
		ASSERT_GE(ui().tableWidgetColumns->rowCount(), 2);
		openFile(fixture("data.txt", c.content));
		EXPECT_EQ(ui().labelFormatMessage->text(), c.status);

		QTest::mouseClick(ui().pushButtonFinish, Qt::LeftButton);
		type(ui().lineEditCity, "Vallornheim");
		ASSERT_TRUE(ui().pushButtonSave->isEnabled()) << ui().labelErrorMessage->text().toStdString();
		choose(ui().comboBoxSaveType, "only c6b file, rest neglected");
		const QString target = QString::fromStdString(m_dir.path("Status"));
		std::filesystem::remove(target.toStdString() + ".c6b");
		QString title, text;
		if (c.status == "c6b file possible") {
			handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
								{ chooseFile(target), answerBox(title, text) });
			EXPECT_EQ(title, "Climate files written");
			EXPECT_TRUE(std::filesystem::exists(target.toStdString() + ".c6b"));
		}
		else {
			handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); }, { answerBox(title, text) });
			EXPECT_EQ(title, "Cannot save climate file");
			const QString reason = c.status.mid(c.status.indexOf('\'') + 1).chopped(1);
			EXPECT_TRUE(text.replace('\n', ' ').contains(reason)) << text.toStdString() << " / " << reason.toStdString();
			EXPECT_FALSE(std::filesystem::exists(target.toStdString() + ".c6b"));
		}
	}
}

// The editor shows a bounded preview, so that a huge line or file does not hold the window (a
// file of one line of 20 MB took minutes); a file that is no text is refused at once.
TEST_F(ClimoraWindow, LongLinesAndLongFilesArePreviewedAndBinaryFilesRefused) {
	struct Case {
		const char *	name;
		std::string		content;
		int				blocks;			// lines in the editor
		int				firstBlockLength;
		QString			label;			// part of the format label; empty: refused
	};
	std::string manyLines;
	for (int i = 0; i < 30000; ++i)
		manyLines += std::to_string(i) + " 12.5 80\n";
	std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
	binary += std::string(5000, '\x01');
	const Case cases[] = {
		{ "one line of 20 MB", std::string(20000000, '7'), 1, 2002,
		  "Unknown format. Select data and specify format. Lines longer than 2000 characters are shown cut. The whole "
		  "file is read when it is saved." },
		{ "30000 lines", manyLines, 20000, 9, "Preview of the first 20000 of 30000 lines." },
		{ "binary", binary, 1, 0, QString() },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString file = fixture("big.txt", c.content);
		QString title, text;
		QElapsedTimer clock;
		clock.start();
		if (c.label.isEmpty())
			handleModalSequence([&] { openFile(file); }, { answerBox(title, text) });
		else
			openFile(file);
		EXPECT_LT(clock.elapsed(), 30000) << "the window was held";
		RmzNumberedEditor * editor = ui().plainTextEditClimateFile;
		EXPECT_EQ(editor->blockCount(), c.blocks);
		EXPECT_EQ(editor->document()->firstBlock().text().size(), c.firstBlockLength);
		if (c.label.isEmpty()) {
			EXPECT_EQ(title, "Cannot read climate file");
			EXPECT_EQ(text, "The file '" + file + "' is not a text file (it holds bytes that no text holds). Choose a "
							"climate text file or a file of a known format (EPW, WAC, c6b).");
			EXPECT_FALSE(ui().pushButtonAdd->isEnabled());
		}
		else {
			EXPECT_TRUE(ui().labelFormatType->text().contains(c.label)) << ui().labelFormatType->text().toStdString();
			QApplication::processEvents();
			VallornGuiTest::screenshot(&m_window, QString("Climora_MainWindow_Preview_%1").arg(c.blocks == 1 ? "LongLine"
																											   : "LongFile"));
		}
	}
	// the first data row may still be any line of the whole file
	openFile(fixture("many.txt", manyLines));
	EXPECT_EQ(ui().spinBoxFirstDataRow->maximum(), 29999);
}

// Typing into the country box opens its completion list; a click into another field must go to
// that field (the list closes), so that the next text typed lands there and not in the country.
TEST_F(ClimoraWindow, ClickBesideTheCountryCompletionGoesToTheClickedField) {
	QTest::mouseClick(ui().pushButtonFinish, Qt::LeftButton);
	QLineEdit * country = ui().comboBoxCountry->lineEdit();
	country->setFocus();
	QTest::keyClicks(country, "Ger");
	QAbstractItemView * completions = ui().comboBoxCountry->completer()->popup();
	ASSERT_TRUE(VallornGuiTest::waitFor([&] { return completions->isVisible(); }));
	QLineEdit * longitude = ui().lineEditLongitude;
	// through the window, as the window system delivers a click: the open list sees it first
	const QPoint at = longitude->mapTo(&m_window, QPoint(5, longitude->height() / 2));
	QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
	EXPECT_TRUE(VallornGuiTest::waitFor([&] { return !completions->isVisible(); }));
	// a click into a window activates it (the window manager's part of a real click)
	m_window.activateWindow();
	ASSERT_TRUE(VallornGuiTest::waitFor([&] { return longitude->hasFocus(); }));
	QTest::keyClicks(QApplication::focusWidget(), "9.5");
	EXPECT_EQ(longitude->text(), "9.5");
	EXPECT_EQ(country->text(), "Ger");
}

TEST_F(ClimoraWindow, SaveWritesTheContainerThroughAFilledDialog) {
	const QString input = fixture();
	openFile(input);
	describeFixture();
	EXPECT_FALSE(ui().pushButtonSave->isEnabled());
	fillMetaData();
	EXPECT_EQ(ui().tabWidget->currentWidget(), ui().tabMetaData);
	ASSERT_TRUE(ui().pushButtonSave->isEnabled()) << ui().labelErrorMessage->text().toStdString();
	choose(ui().comboBoxSaveType, "only c6b file, rest neglected");

	const QString target = QString::fromStdString(m_dir.path("Vallornheim"));
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(target), answerBox(title, text) });
	EXPECT_EQ(title, "Climate files written");
	EXPECT_EQ(text, "Files written:\n" + target + ".c6b");

	ZELM::ClimateDataLoader c;
	c.readClimateData(KOR::Path(m_dir.path("Vallornheim.c6b")), false);
	EXPECT_EQ(c.m_city, "Vallornheim");
	EXPECT_EQ(c.m_country, "Germany");
	EXPECT_EQ(c.m_latitudeInDegree, 50.5);
	EXPECT_EQ(c.m_elevation, 200);
	EXPECT_EQ(c.m_dataTimePoints, (std::vector<double>{ 0, 3600, 8 * 3600, 9 * 3600 }));
	EXPECT_EQ(c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE], (std::vector<double>{ 12.5, 13, 14.5, 15 }));
	EXPECT_EQ(c.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY], (std::vector<double>{ 80, 81, 83, 84 }));
	EXPECT_EQ(VallornTest::TempDir::readFile(input.toStdString()), FIXTURE);

	// saving again asks once before the existing file is replaced; No keeps it
	std::filesystem::permissions(m_dir.path("Vallornheim.c6b"), std::filesystem::perms(0600));
	const std::string before = VallornTest::TempDir::readFile(m_dir.path("Vallornheim.c6b"));
	type(ui().lineEditCity, "Other");
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(target + ".c6b"), answerBox(title, text, QMessageBox::No) });
	EXPECT_EQ(title, "Replace files");
	EXPECT_EQ(text, "These files exist already and will be replaced:\n" + target + ".c6b\n\nReplace them?");
	EXPECT_EQ(VallornTest::TempDir::readFile(m_dir.path("Vallornheim.c6b")), before);
}

TEST_F(ClimoraWindow, SaveOfAFileWithABadCellShowsTheLineAndWritesNothing) {
	const std::string text = std::string(FIXTURE) + "  11  warm   85\n";
	const QString input = fixture("climate.txt", text);
	openFile(input);
	describeFixture();
	fillMetaData();
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
															  QMessageBox::Ok);
	EXPECT_EQ(seen.title, "Cannot save climate file");
	EXPECT_EQ(seen.text, "Line 6, column 2 (Temperature): 'warm' is not a number.");
	EXPECT_EQ(filesInDir(), std::vector<std::string>{ "climate.txt" });
	EXPECT_EQ(VallornTest::TempDir::readFile(input.toStdString()), text);
}

TEST_F(ClimoraWindow, SaveButtonWaitsForCompleteMetaData) {
	openFile(fixture());
	describeFixture();
	QTest::mouseClick(ui().pushButtonFinish, Qt::LeftButton);
	EXPECT_FALSE(ui().pushButtonSave->isEnabled());
	EXPECT_EQ(ui().labelErrorMessage->text(), "Enter the city.");
	// the units beside longitude, latitude, elevation and time zone as a reader writes them
	QStringList units;
	for (int r = 5; r <= 8; ++r)
		units << m_window.findChild<QLabel *>(QString("labelUnit_%1").arg(r))->text();
	EXPECT_EQ(units, QStringList({ "\u00b0", "\u00b0", "m", "h" }));
	type(ui().lineEditCity, "Vallornheim");
	EXPECT_EQ(ui().labelErrorMessage->text(), "Choose the country.");
	type(ui().comboBoxCountry->lineEdit(), "Germany");
	type(ui().lineEditLongitude, "200");	// out of range
	EXPECT_EQ(ui().labelErrorMessage->text(), "Enter the longitude (-180\u00b0 to 180\u00b0).");
	EXPECT_FALSE(ui().pushButtonSave->isEnabled());
}

TEST_F(ClimoraWindow, KnownFormatFillsTheLocationAndSavesTheContainer) {
	const QString epw = QString(VALLORN_EXAMPLES_DIR) + "/ExteriorWall/climate/Vallornheim.epw";
	openFile(epw);
	EXPECT_EQ(ui().labelFormatType->text(), "Known format. No further format specification needed.");
	EXPECT_EQ(ui().lineEditCity->text(), "Vallornheim");
	EXPECT_EQ(ui().lineEditLatitude->value(), 50.5);
	QTest::mouseClick(ui().pushButtonFinish, Qt::LeftButton);
	type(ui().comboBoxCountry->lineEdit(), "Germany");
	ASSERT_TRUE(ui().pushButtonSave->isEnabled()) << ui().labelErrorMessage->text().toStdString();
	const QString target = QString::fromStdString(m_dir.path("v.c6b"));
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(target), answerBox(title, text) });
	EXPECT_EQ(text, "Files written:\n" + target);
	ZELM::ClimateDataLoader original, back;
	original.readClimateData(KOR::Path(epw.toStdString()), false);
	back.readClimateData(KOR::Path(target.toStdString()), false);
	EXPECT_EQ(back.m_data, original.m_data);
}

TEST_F(ClimoraWindow, FileWithImplausibleValuesOpensButNoContainerIsSaved) {
	// the editor is where such data are looked at and mended: it opens them; a container with
	// them would be refused by every run, so it is not written
	std::ifstream in(std::string(VALLORN_EXAMPLES_DIR) + "/ExteriorWall/climate/Vallornheim.epw");
	std::ostringstream out;
	std::string line;
	for (int n = 0; std::getline(in, line); ++n) {
		if (n == 8 + 12 || n == 8 + 100) {
			// hour 12: diffuse radiation (field 15) -5000 W/m2; hour 100: relative humidity (field 8) 150 %
			const int field = n == 8 + 12 ? 15 : 8;
			std::size_t f = 0;
			for (int k = 0; k < field; ++k)
				f = line.find(',', f) + 1;
			line.replace(f, line.find(',', f) - f, n == 8 + 12 ? "-5000" : "150");
		}
		out << line << "\n";
	}
	const QString epw = QString::fromStdString(m_dir.writeFile("implausible.epw", out.str()));
	openFile(epw);
	EXPECT_EQ(ui().labelFormatType->text(), "Known format. No further format specification needed.");
	EXPECT_EQ(ui().lineEditCity->text(), "Vallornheim");
	QTest::mouseClick(ui().pushButtonFinish, Qt::LeftButton);
	type(ui().comboBoxCountry->lineEdit(), "Germany");
	ASSERT_TRUE(ui().pushButtonSave->isEnabled()) << ui().labelErrorMessage->text().toStdString();
	const QString target = QString::fromStdString(m_dir.path("implausible.c6b"));
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(target), answerBox(title, text) });
	EXPECT_EQ(title, "Cannot save climate file");
	EXPECT_TRUE(text.contains("The container '" + target + "' is not written: row 13 (hour 12 of the year, day 0, 12:00 "
							  "to 13:00), column 'diffuse radiation (horizontal)' (line 21, field 16 of '" + epw +
							  "') holds -5000 W/m2, outside the plausible range 0 to 1500 W/m2")) << text.toStdString();
	EXPECT_FALSE(QFileInfo::exists(target));
	// the line is shown marked in the editor, where the value can be mended
	EXPECT_EQ(ui().tabWidget->currentWidget(), ui().tabSingleFile);
	const QTextCursor marked = ui().plainTextEditClimateFile->textCursor();
	EXPECT_EQ(marked.blockNumber(), 20);
	EXPECT_TRUE(marked.selectedText().contains(",-5000,")) << marked.selectedText().toStdString();
}

TEST_F(ClimoraWindow, NothingClippedOnLaptopAndDesktopScreens) {
	openFile(fixture());
	describeFixture();
	selectInEditor(3, 4, 6);
	const QStringList lines = VallornGuiTest::clippedOnScreens(&m_window, {});
	EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
}

// With the divider options shown as well (a divider based format chosen), the window still
// fits a laptop screen with its status line: the format settings scroll instead.
TEST_F(ClimoraWindow, DividerOptionsFitLaptopAndDesktopScreens) {
	openFile(fixture());
	describeFixture();
	QTest::mouseClick(ui().radioButton_2, Qt::LeftButton);
	ASSERT_TRUE(ui().groupBoxDividerFormat->isVisibleTo(&m_window));
	const QStringList lines = VallornGuiTest::clippedOnScreens(&m_window, {});
	EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
	m_window.resize(VallornGuiTest::SCREEN_CASES[0].room());
	// the status line lies inside the window, at its bottom (once the window has taken the size)
	QStatusBar * status = m_window.statusBar();
	const int room = VallornGuiTest::SCREEN_CASES[0].room().height();
	VallornGuiTest::waitFor([&]() {
		return status->isVisible() && status->mapTo(&m_window, QPoint(0, status->height())).y() <= m_window.height()
			   && m_window.height() <= room;
	}, VallornGuiTest::LAYOUT_SETTLE_TIMEOUT_MS);
	EXPECT_TRUE(status->isVisible());
	EXPECT_LE(status->mapTo(&m_window, QPoint(0, status->height())).y(), m_window.height());
	EXPECT_LE(m_window.height(), VallornGuiTest::SCREEN_CASES[0].room().height());
	VallornGuiTest::screenshot(&m_window, "Climora_MainWindow_DividerOptions");
}

namespace {

/*! The window's dialogs on one screen case: each dialog is looked at before its handler. */
class ClimoraDialogs : public ClimoraWindow, public ::testing::WithParamInterface<VallornGuiTest::ScreenCase> {
protected:
	ClimoraDialogs() : m_font(GetParam()) {}
	/*! The handler, after the findings in the dialog have been added under the name. */
	std::function<void(QDialog *)> checked(const QString & name, const std::function<void(QDialog *)> & handler) {
		return [this, name, handler](QDialog * dlg) {
			QApplication::processEvents();
			m_found << VallornGuiTest::clippedInWindow(dlg, GetParam(), name, KNOWN);
			VallornGuiTest::screenshot(dlg, QString("Climora_%1_%2").arg(GetParam().name, QString(name).replace(' ', '-')));
			handler(dlg);
		};
	}
	/*! Findings left as they are, with the reason. */
	static const QStringList KNOWN;
	VallornGuiTest::ScreenFont	m_font;
	QStringList					m_found;
};

const QStringList ClimoraDialogs::KNOWN = {
	// the file dialogs are the toolkit's own (the same on every platform): the widths of the
	// list's columns are its choice and a column is widened by dragging; the folder box shows
	// the end of a long path cut, the path is also in the file name field whole
	"treeView|Size",
	"treeView|Type",
	"treeView|Date Modified",
	"lookInCombo|*",
};

} // namespace


// Nothing clipped in the file dialogs and message boxes the window opens (format load and
// save, a refused column, a refused format file, the saved and the replaced climate files),
// also for long paths, on laptop and desktop screens with 9 and 12 pt fonts; each opens
// inside the room the screen leaves.
TEST_P(ClimoraDialogs, NothingClippedAndInsideTheScreen) {
	const QString longDir = QString::fromStdString(m_dir.path("")) + QString("a-long-project-folder-name/").repeated(5);
	ASSERT_TRUE(QDir().mkpath(longDir));
	const QString input = longDir + "climate.txt";
	{
		std::ofstream(input.toStdString()) << FIXTURE;
	}
	openFile(input);
	QString title, text;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSaveFormat, Qt::LeftButton); },
						{ checked("no format to save", answerBox(title, text)) });
	describeFixture();
	// a quantity already described
	selectInEditor(2, 4, 6);
	choose(ui().comboBoxClimateType, RmzClimateDescription(ClimateKind::Temperature).name);
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonAdd, Qt::LeftButton); },
						{ checked("column refused", answerBox(title, text)) });
	const QString bad = longDir + "bad-format.txt";
	{
		std::ofstream(bad.toStdString()) << "0 1\n1\n1 0 5 Celsius 1\n";
	}
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonLoadFormat, Qt::LeftButton); },
						{ checked("load format", chooseFile(bad)), checked("format refused", answerBox(title, text)) });
	EXPECT_EQ(title, "Cannot load format file");
	fillMetaData();
	choose(ui().comboBoxSaveType, "all data to ccd files");
	const QString target = longDir + "Vallornheim";
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ checked("save climate", chooseFile(target)), checked("files written", answerBox(title, text)) });
	EXPECT_EQ(title, "Climate files written");
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(target), checked("replace files", answerBox(title, text, QMessageBox::No)) });
	EXPECT_EQ(title, "Replace files");
	EXPECT_TRUE(m_found.isEmpty()) << m_found.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ClimoraDialogs, ::testing::ValuesIn(VallornGuiTest::SCREEN_CASES),
						 [](const ::testing::TestParamInfo<VallornGuiTest::ScreenCase> & i) { return std::string(i.param.name); });


// The window as its two pictures show it. The format page: the file numbered with its two header
// lines, the fixture's three columns described in the table and marked in the editor, the selected
// characters' start and width and the cursor position, a c6b file possible. The meta data page:
// the header, the location typed (the country's completion list closed, as a user closes it), Save
// ready. Nothing cut on either page, at the room a desktop screen leaves (laptop screens: see
// NothingClippedOnLaptopAndDesktopScreens).
TEST_F(ClimoraWindow, Screenshot) {
	m_window.resize(VallornGuiTest::SCREEN_CASES[2].room());
	const QString file = fixture();
	openFile(file);
	describeFixture();
	selectInEditor(3, 4, 6);
	QApplication::processEvents();	// the layout follows the texts set

	EXPECT_EQ(ui().tabWidget->currentWidget(), ui().tabSingleFile);
	EXPECT_EQ(ui().widgetClimateFile->lineEdit()->text(), file);
	EXPECT_EQ(ui().labelFormatType->text(), "Unknown format. Select data and specify format.");
	RmzNumberedEditor * editor = ui().plainTextEditClimateFile;
	EXPECT_EQ(editor->blockCount(), 6);
	EXPECT_EQ(editor->headerRows(), 2);
	EXPECT_EQ(editor->columnMarks().size(), 3);
	QTableWidget * table = ui().tableWidgetColumns;
	QStringList headers;
	for (int c = 0; c < table->columnCount(); ++c)
		headers << table->horizontalHeaderItem(c)->text();
	EXPECT_EQ(headers, QStringList({ "Start", "Width", "Climate type", "Unit", "Name" }));
	const QStringList rows[] = { { "0", "4", "Time", "h", "hour" }, { "4", "6", "Temperature", "\u00b0C", "T" },
								 { "10", "5", "Relative humidity", "%", "RH" } };
	ASSERT_EQ(table->rowCount(), 3);
	for (int r = 0; r < 3; ++r) {
		EXPECT_EQ(tableRow(r), rows[r]);
		EXPECT_LE(table->visualItemRect(table->item(r, 0)).bottom(), table->viewport()->height()) << "row " << r << " out of view";
	}
	EXPECT_EQ(ui().spinBoxStartColumn->value(), 4);
	EXPECT_EQ(ui().spinBoxColumnWidth->value(), 6);
	EXPECT_EQ(ui().labelCursorPos->text(), "Col: 10   Row: 3  Sel: 4:3 - 10:3");
	EXPECT_EQ(ui().labelFormatMessage->text(), "c6b file possible");
	EXPECT_TRUE(ui().pushButtonAdd->isEnabled());
	EXPECT_FALSE(ui().pushButtonRemove->isEnabled());
	EXPECT_TRUE(ui().pushButtonFinish->isVisible());
	EXPECT_TRUE(ui().pushButtonFinish->isEnabled());
	QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&m_window);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	VallornGuiTest::screenshot(&m_window, "Climora_MainWindow_Format");

	fillMetaData();
	QAbstractItemView * completions = ui().comboBoxCountry->completer()->popup();
	if (completions->isVisible())
		QTest::keyClick(completions, Qt::Key_Escape);
	EXPECT_FALSE(completions->isVisible());
	QApplication::processEvents();
	EXPECT_EQ(ui().tabWidget->currentWidget(), ui().tabMetaData);
	EXPECT_EQ(ui().plainTextEditHeader->toPlainText(), "Vallornheim hourly data\n   h  T[C] RH[%]");
	EXPECT_EQ(ui().lineEditCity->text(), "Vallornheim");
	EXPECT_EQ(ui().comboBoxCountry->currentText(), "Germany");
	EXPECT_EQ(ui().lineEditLatitude->value(), 50.5);
	EXPECT_EQ(ui().lineEditLongitude->value(), 9);
	EXPECT_EQ(ui().lineEditElevation->text(), "200");
	EXPECT_EQ(ui().lineEditTimeZone->text(), "1");
	EXPECT_TRUE(ui().labelErrorMessage->text().isEmpty()) << ui().labelErrorMessage->text().toStdString();
	EXPECT_EQ(ui().comboBoxSaveType->currentText(), "all possible in c6b, rest to ccd");
	EXPECT_TRUE(ui().pushButtonSave->isVisible());
	EXPECT_TRUE(ui().pushButtonSave->isEnabled());
	clipped = VallornGuiTest::clippedTexts(&m_window);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	VallornGuiTest::screenshot(&m_window, "Climora_MainWindow_MetaData");
}

// A window closed while a field still has the focus (here after the country's completion list
// was dismissed, which hands the focus back) goes without a crash: no last signal of its fields
// reaches the window once its widgets are being taken down.
TEST(ClimoraWindowClose, WithTheCountryListJustDismissed) {
	auto window = std::make_unique<MainWindow>();
	window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
	const MainWindowForm & ui = window->form();
	QTest::mouseClick(ui.pushButtonFinish, Qt::LeftButton);
	auto type = [](QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	};
	type(ui.comboBoxCountry->lineEdit(), "Germany");
	QAbstractItemView * completions = ui.comboBoxCountry->completer()->popup();
	ASSERT_TRUE(completions->isVisible());
	type(ui.lineEditTimeZone, "1");
	QTest::keyClick(completions, Qt::Key_Escape);
	EXPECT_FALSE(completions->isVisible());
	QApplication::processEvents();
	window.reset();
}

TEST_F(ClimoraWindow, FailedWriteIsReportedAndKeepsTheExistingFiles) {
	const QString input = fixture();
	openFile(input);
	describeFixture();
	fillMetaData();
	choose(ui().comboBoxSaveType, "all data to ccd files");
	// the humidity file's name is taken by a directory with content: it cannot be replaced
	m_dir.writeFile("Vallornheim_Temperature.ccd", "old temperatures");
	std::filesystem::create_directories(m_dir.m_path / "Vallornheim_RelativeHumidity.ccd" / "inside");
	const QString base = QString::fromStdString(m_dir.path("Vallornheim"));
	QString title, question, errorTitle, error;
	handleModalSequence([&] { QTest::mouseClick(ui().pushButtonSave, Qt::LeftButton); },
						{ chooseFile(base), answerBox(title, question, QMessageBox::Yes), answerBox(errorTitle, error) });
	EXPECT_EQ(title, "Replace files");
	EXPECT_EQ(question, "These files exist already and will be replaced:\n" + base + "_Temperature.ccd\n" + base +
			  "_RelativeHumidity.ccd\n\nReplace them?");
	EXPECT_EQ(errorTitle, "Cannot save climate file");
	EXPECT_TRUE(error.startsWith("Cannot rename '" + base + "_RelativeHumidity.ccd'")) << error.toStdString();
	EXPECT_EQ(filesInDir(), (std::vector<std::string>{ "Vallornheim_RelativeHumidity.ccd", "Vallornheim_Temperature.ccd",
													   "climate.txt" }));
	EXPECT_EQ(VallornTest::TempDir::readFile(m_dir.path("Vallornheim_Temperature.ccd")), "old temperatures");
}

/*	The material database browser driven as a user drives it, on materials written into
	temporary databases: filters and the selection, the similar-material search, comments
	and dates, stored table settings, import, new file names, duplicate and remove.
*/
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>
#include <QUndoStack>

#include <VallornGuiTestSupport.h>

#include <Wendle_ValidatingLineEdit.h>

#include <VALLORN_Project.h>

#include "VlrMainWindow.h"
#include "VlrMaterialDBProxyModel.h"
#include "VlrMaterialDBTableModel.h"
#include "VlrMaterialDBWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrNewProjectWizardSeed.h"
#include "VlrScreenFit.h"
#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"
#include "VlrThreadMaterialDBUpdater.h"
#include "VlrUndoStack.h"
#include "VlrWorkerQueue.h"

namespace {

using namespace VlrTestMaterials;

// A file that cannot be opened gives an empty array, so comparing it with expected content fails
// instead of crashing.
QByteArray readAll(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! The text of a panel, each line trimmed. */
QString plain(const QTextEdit * edit) {
	// Trimming each line makes the comparison independent of the indentation the rich text of the
	// panel brings along. Empty lines inside the text are kept, because an empty comment part is
	// meant to show as one.
	QStringList lines = edit->toPlainText().split('\n');
	for (QString & l : lines)
		l = l.trimmed();
	return lines.join('\n').trimmed();
}

/*! A main window whose reader loaded three built-in and two user materials; the browser. */
class MaterialDBWidgetTest : public VlrProgramFixture {
protected:
	// Files, directories and notices must be in place before the main window is made, since its
	// reader starts with it and takes what it finds then.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_db = m_tmp.filePath("db");
		m_user = m_tmp.filePath("user");
		// The details of this material are used by later tests: the comment with an empty part,
		// the date and data sheet for the panels, colour and hatching for the import.
		ASSERT_TRUE(writeFile(m_db, "RedBrick_1.m6", brick("en:Red brick|de:Roter Ziegel",
			"  CATEGORY = BRICK\n  COMMENTS = en:a;b;;c|de:eins;zwei\n  DATE = 01.02.2015\n  DATA_SHEET_SOURCE = sheet 7\n"
			"  COLOUR = #b04a2a\n  HATCHING = 3\n", 1800, 0.6)));
		ASSERT_TRUE(writeFile(m_db, "Screed_2.m6", thermalOnly()));
		ASSERT_TRUE(writeFile(m_db, "YellowBrick_30.m6", brick("en:Yellow brick", "  CATEGORY = BRICK\n", 1600, 0.5)));
		ASSERT_TRUE(writeFile(m_user, "MyPlaster_10001.m6", brick("en:My plaster", "  CATEGORY = PLASTER\n", 1400, 0.7)));
		ASSERT_TRUE(writeFile(m_user, "MyBrick_10002.m6", brick("en:My brick", "  CATEGORY = BRICK\n", 1700, 0.55)));
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_db;
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = m_user;
		// the one-time notices were seen before
		QSettings store(ORG, APP);
		store.beginGroup("DoNotShowAgain");
		// Stored as answered with Ok, these notices stay away. Otherwise they would come up in
		// between and be taken for the message box a test is waiting for.
		for (const char * key : { "matfile_with_id_suffix", "duplicate_material_file", "editing_user_material_file", "readonly_material_file" })
			store.setValue(key, int(QMessageBox::Ok));
		store.endGroup();
		m_window.reset(new VlrMainWindow);
		// Loading runs in a worker thread. Waiting for the queue to empty makes sure that the
		// table is filled before a test opens the browser.
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		ASSERT_EQ(m_settings->m_materialDB.size(), 3u);
		ASSERT_EQ(m_settings->m_userMaterialDB.size(), 2u);
		// The browser belongs to the main window; the pointer is valid until m_window is reset.
		m_w = m_window->materialDBWidget();
	}
	void TearDown() override {
		// The window goes first, as it uses the settings that the base fixture takes down
		// afterwards.
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	/*! Runs the browser modally and drives it; closed afterwards. */
	void drive(const std::function<void()> & f) {
		// exec() blocks, so the test steps run from inside the dialog's event loop. Afterwards the
		// dialog is rejected. It is the same browser object at each call, so filters set in one
		// call are still there in the next. An ASSERT within the steps ends the lambda and not the
		// test.
		const bool handled = VallornGuiTest::handleNextDialog([this]() { m_w->exec(); },
															  [&f](QDialog *) { f(); }, false, 10000);
		// Fails when the browser did not open, in which case the steps were not run at all.
		EXPECT_TRUE(handled);
	}
	QList<int> visibleIds() const {
		QList<int> ids;
		for (int r = 0; r < m_w->m_proxyModel->rowCount(); ++r)
			ids.append(m_w->m_proxyModel->index(r, 0).data().toInt());
		return ids;
	}
	// Gives -1 when the filters hide the material.
	int viewRowOf(int id) const { return visibleIds().indexOf(id); }
	// A real mouse click instead of a call to the selection model, so that the browser reacts as
	// it does to a user. The row is looked up anew each time because filters and sorting move it.
	void select(int id) {
		const int r = viewRowOf(id);
		// Returns from select() alone. The caller goes on, and its own checks then see the earlier
		// selection.
		ASSERT_GE(r, 0) << id;
		const QRect cell = m_w->tableViewMaterialDB->visualRect(m_w->m_proxyModel->index(r, 2));
		QTest::mouseClick(m_w->tableViewMaterialDB->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	}
	// Covers the selection itself and what depends on it: the buttons that act on a material, and
	// the two text panels.
	bool nothingSelected() const {
		return m_w->tableViewMaterialDB->selectionModel()->selectedRows().isEmpty() && !m_w->pushButtonImport->isEnabled() &&
			   !m_w->toolButtonModify->isEnabled() && !m_w->toolButtonViewMaterial->isEnabled() &&
			   !m_w->toolButtonDuplicate->isEnabled() && !m_w->toolButtonRemove->isEnabled() &&
			   m_w->textEditComments->toPlainText().isEmpty() && m_w->textEditDates->toPlainText().isEmpty();
	}
	// Return completes the input. Typing alone does not do that, and the search works with
	// completed values.
	void setReference(Wendle::ValidatingLineEdit * edit, const QString & text) {
		edit->selectAll();
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	}

	QTemporaryDir					m_tmp;
	QString							m_db;
	QString							m_user;
	std::unique_ptr<VlrMainWindow>	m_window;
	VlrMaterialDBWidget *			m_w = nullptr;
};


TEST_F(MaterialDBWidgetTest, everyFilterChangeEmptiesTheSelection) {
	drive([this]() {
		VallornGuiTest::screenshot(m_w, "Vallorn6_MaterialDBWidget");
		// The order is that of the source rows, built-in before user materials. The screed with ID
		// 2 is missing because it has thermal data only.
		EXPECT_EQ(visibleIds(), (QList<int>{ 1, 30, 10001, 10002 }));	// hygrothermal: no screed
		EXPECT_TRUE(nothingSelected());
		EXPECT_FALSE(m_w->pushButtonExportList->isVisible());
		EXPECT_FALSE(m_w->checkBoxVapor->isVisible());
		// The changes add up, as none is taken back before the next. From the first one on just
		// the bricks are visible, and index 4 of the category box stands for them.
		const std::vector<std::function<void()>> changes = {
			[this]() { m_w->comboBoxCategory->setCurrentIndex(4); },
			[this]() { QTest::keyClicks(m_w->lineEditName, "b"); },
			[this]() { m_w->checkBoxShowDeprcated->click(); },
			[this]() { m_w->radioButtonThermalSimulation->click(); },
			[this]() { m_w->comboBoxLanguage->setCurrentIndex(1); },
			[this]() { m_w->checkBoxSearchSimilar->click(); setReference(m_w->lineEditDensity, "1700"); }
		};
		for (std::size_t i = 0; i < changes.size(); ++i) {
			// The list has changed since the last pass, so the first visible material is
			// determined each time.
			select(visibleIds().front());
			ASSERT_TRUE(m_w->pushButtonImport->isEnabled()) << i;
			// Without this check, an empty panel after the change would prove nothing. Material 30
			// or 10002 would do as well, since the panel has its heading even without comments.
			ASSERT_FALSE(m_w->textEditComments->toPlainText().isEmpty()) << i;
			changes[i]();
			// The selected material may well pass the new filter; the selection is dropped all the
			// same.
			EXPECT_TRUE(nothingSelected()) << "change " << i;
		}
	});
}


TEST_F(MaterialDBWidgetTest, removeIsOfferedForUserMaterialsOnly) {
	drive([this]() {
		select(1);
		// Modify is offered for built-in materials too, whereas Remove needs a file of the user
		// database.
		EXPECT_TRUE(m_w->toolButtonModify->isEnabled());
		EXPECT_FALSE(m_w->toolButtonRemove->isEnabled());
		select(10002);
		EXPECT_TRUE(m_w->toolButtonRemove->isEnabled());
		// the material view beside the table
		select(1);
		m_w->checkBoxShowMateriaData->click();
		EXPECT_TRUE(m_w->groupBoxMaterialView->isVisible());
		// Showing the view changes the layout and the window size through events. They must be
		// processed before the geometry is measured.
		QApplication::processEvents();
		// the four charts scroll inside the view: the window stays within the screen's height
		// (the test screen is 800 pixels wide, less than table and view need side by side), and
		// the name filter keeps room for a dozen characters
		const QRect frame = m_w->frameGeometry();
		const QRect avail = VlrScreenFit::availableGeometry(m_w);
		EXPECT_TRUE(frame.top() >= avail.top() && frame.bottom() <= avail.bottom()) << frame.y() << "+" << frame.height();
		EXPECT_GE(m_w->lineEditName->width(), m_w->lineEditName->fontMetrics().horizontalAdvance(QString(12, 'M')));
		VallornGuiTest::screenshot(m_w, "Vallorn6_MaterialDBWidget_MaterialView");
	});
}


TEST_F(MaterialDBWidgetTest, commentsInPartsDatesAndDataSheet) {
	drive([this]() {
		select(1);
		const QString html = m_w->textEditComments->toHtml();
		// Semicolons separate the parts of a comment and each part gets its own line, so "a;b;;c"
		// has an empty line between b and c. The data sheet source follows under a heading of its
		// own.
		EXPECT_EQ(plain(m_w->textEditComments), "Comments\na\nb\n\nc\nProducer data sheet\nsheet 7");
		EXPECT_EQ(plain(m_w->textEditDates), "Dates\nData set date\n01.02. 2015");
		// the language of the combo box; a comment without that language shows the English one
		m_w->comboBoxLanguage->setCurrentIndex(1);
		// Changing the language empties the selection and with it the panels, so the material has
		// to be selected again.
		select(1);
		EXPECT_EQ(plain(m_w->textEditComments), "Comments\neins\nzwei\nProducer data sheet\nsheet 7");
		EXPECT_EQ(m_w->tableViewMaterialDB->model()->index(viewRowOf(1), 2).data().toString(), "Roter Ziegel");
		// The third language has no comment in this file, so the English text appears again.
		m_w->comboBoxLanguage->setCurrentIndex(2);
		select(1);
		EXPECT_EQ(plain(m_w->textEditComments), "Comments\na\nb\n\nc\nProducer data sheet\nsheet 7");
		// no dates: the heading only
		select(30);
		EXPECT_EQ(plain(m_w->textEditDates), "Dates");
	});
}


TEST_F(MaterialDBWidgetTest, similarSearchKeepsTheNearestAndRanksAnew) {
	drive([this]() {
		m_w->checkBoxSearchSimilar->click();
		EXPECT_TRUE(m_w->widgetSimilarMaterialFilter->isVisible());
		// each reference field says its range in display units
		const std::pair<const QLineEdit *, const char *> ranges[] = {
			{ m_w->lineEditDensity, "Density must be between 0 and 23000 kg/m\u00b3." },
			{ m_w->lineEditLambda, "Thermal conductivity must be between 0 and 100000 W/(m\u00b7K)." },
			{ m_w->lineEditMy, "\u00b5 must be greater than 0." },
			{ m_w->lineEditAw, "Aw must be greater than 0." },
			{ m_w->lineEditTheta80, "w80 must be between 0 and 1000 kg/m\u00b3." },
			{ m_w->lineEditThetaEff, "WSat must be between 0 and 1000 kg/m\u00b3." } };
		// Fields with two limits name both; for µ and Aw there is only the lower one.
		for (const auto & r : ranges)
			EXPECT_EQ(r.first->toolTip(), QString::fromUtf8(r.second));
		// only three admitted by the other filters (bricks), k = 5: all three stay
		m_w->comboBoxCategory->setCurrentIndex(4);
		// The number of neighbours is still 5, more than the three bricks with 1600, 1700 and 1800
		// kg/m³, so nothing is cut off.
		setReference(m_w->lineEditDensity, "1700");
		EXPECT_EQ(visibleIds().size(), 3);
		// a narrower k keeps k + 1 (and ties within 1 %)
		m_w->spinBoxSimilarMaterialsNumber->setValue(1);
		// With a reference set, descending order means nearest first, whatever the column.
		m_w->tableViewMaterialDB->sortByColumn(0, Qt::DescendingOrder);
		EXPECT_EQ(visibleIds(), (QList<int>{ 10002, 1 }));		// 1700 (0), 1800 (0.056); 1600 (0.0625) out
		VallornGuiTest::screenshot(m_w, "Vallorn6_MaterialDBWidget_SimilarSearch");
		// the second search ranks all admitted materials, not only those left
		setReference(m_w->lineEditDensity, "1600");
		// Material 30 was cut off by the previous search and is now first with distance 0. 10002
		// follows with 100/1700 = 0.059, and material 1 drops out with 200/1800 = 0.111.
		EXPECT_EQ(visibleIds(), (QList<int>{ 30, 10002 }));
		// unchecked: the other filters only, no shading
		m_w->checkBoxSearchSimilar->click();
		EXPECT_EQ(visibleIds().size(), 3);
		// User rows have a tint of their own at any time. A background in the first row therefore
		// counts as leftover shading only if it is a built-in row.
		EXPECT_FALSE(m_w->tableViewMaterialDB->model()->index(0, 0).data(Qt::BackgroundRole).isValid() &&
					 !VlrMaterialDBTableModel::isUserRow(m_w->m_proxyModel->mapToSource(m_w->m_proxyModel->index(0, 0)).row()));
	});
}


TEST_F(MaterialDBWidgetTest, wizardRequestFiltersByNameAndSimilarity) {
	VlrNewProjectWizardSeed::MaterialEntry request;
	request.m_sourceName = "brick";
	// Only the density is given; the zeros stand for properties without a reference.
	request.m_similarityValues = {{ 1700, 0, 0, 0, 0, 0 }};
	m_w->spinBoxSimilarMaterialsNumber->setValue(1);
	// The filters are set while the browser is closed, so the test also shows that opening it does
	// not reset them.
	m_w->setFilters(request, true);
	drive([this]() {
		EXPECT_EQ(m_w->lineEditName->text(), "brick");
		EXPECT_TRUE(m_w->checkBoxSearchSimilar->isChecked());
		EXPECT_EQ(m_w->lineEditDensity->text(), "1700");
		// name words and similarity together: the three bricks, the two nearest kept
		EXPECT_EQ(visibleIds().size(), 2);
	});
	// Also done while closed. The next opening must show the initial state, with the panel for the
	// similarity search hidden again.
	m_w->resetFilters();
	drive([this]() {
		EXPECT_EQ(m_w->lineEditName->text(), "");
		EXPECT_FALSE(m_w->widgetSimilarMaterialFilter->isVisible());
		EXPECT_EQ(visibleIds(), (QList<int>{ 1, 30, 10001, 10002 }));
	});
}


/*	Before the user has widths of his own, every column shows its whole title with the unit
	("Lambda [W/(m·K)]" in the bold header font was cut at the first start).
*/
TEST_F(MaterialDBWidgetTest, firstWidthsShowTheWholeColumnTitles) {
	drive([this]() {
		QHeaderView * header = m_w->tableViewMaterialDB->horizontalHeader();
		// sectionSizeHint() is the width the header needs for its own font, which is bold here and
		// wider than that of the cells.
		for (int c = 0; c < VlrMaterialDBTableModel::NUM_Col; ++c)
			EXPECT_GE(m_w->tableViewMaterialDB->columnWidth(c), header->sectionSizeHint(c))
				<< m_w->tableViewMaterialDB->model()->headerData(c, Qt::Horizontal).toString().toStdString();
	});
}


TEST_F(MaterialDBWidgetTest, tableSettingsAreStoredAndRestored) {
	drive([this]() {
		// The width is written to the settings when the browser closes, at the end of drive().
		// That is why the stored values are checked after it.
		m_w->tableViewMaterialDB->setColumnWidth(2, 222);
		m_w->checkBoxShowDeprcated->setChecked(false);
	});
	QSettings store(ORG, APP);
	EXPECT_EQ(store.value("MaterialDBWidget/Col_Name").toInt(), 222);
	EXPECT_FALSE(store.value("MaterialDBWidget/FilterShowDeprecated").toBool());
	// Values different from those just saved show that the next opening reads the store, and does
	// not merely keep the state of the widgets.
	store.setValue("MaterialDBWidget/Col_Name", 123);
	store.setValue("MaterialDBWidget/FilterShowDeprecated", true);
	store.sync();
	drive([this]() {
		EXPECT_EQ(m_w->tableViewMaterialDB->columnWidth(2), 123);
		EXPECT_TRUE(m_w->checkBoxShowDeprcated->isChecked());
	});
}


TEST_F(MaterialDBWidgetTest, importIntoTheProjectOnceBoldWithUndo) {
	// With a project open, Import opens the reference editor and adds to the project. Without one
	// the browser emits a signal instead, see withoutProjectTheMaterialIsHandedOnOnce.
	VlrProjectHandlerTestAccess::createProject(m_window->m_projectHandler);
	drive([this]() {
		select(1);
		// the reference editor opens on the new reference; Ok takes it
		QString name;
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([this]() { QTest::mouseClick(m_w->pushButtonImport, Qt::LeftButton); },
			[&name](QDialog * d) { name = d->findChild<QLineEdit *>("lineEditName")->text(); }, true));
		// The proposed name is the display name in the current language with the ID in brackets.
		EXPECT_EQ(name, "Red brick [1]");
		// A reference to the project's own list, so the later size checks see the state after each
		// further import.
		const auto & refs = m_window->m_projectHandler.project().materials.m_materialReferences;
		ASSERT_EQ(refs.size(), 1u);
		EXPECT_EQ(refs[0].m_name, "Red brick [1]");
		// The path is stored with the placeholder of its database and not with the temporary
		// directory, so that the project can be opened on another computer.
		EXPECT_EQ(refs[0].m_filePath.str(), "${Material Database}/RedBrick_1.m6");
		// The file gives the colour as #b04a2a without transparency; ff in front is full opacity.
		EXPECT_EQ(refs[0].m_color.argb(), 0xffb04a2au);
		EXPECT_EQ(refs[0].m_hatchCode, 3);
		// Reference, name and colour together make one undo step.
		EXPECT_EQ(VlrUndoStack::instance().count(), 1);
		// Checked without refreshing by hand: the import itself marks the row as used.
		EXPECT_TRUE(m_w->tableViewMaterialDB->model()->index(viewRowOf(1), 0).data(Qt::FontRole).value<QFont>().bold());
		// the second import of the same file is refused
		select(1);
		EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() { QTest::mouseClick(m_w->pushButtonImport, Qt::LeftButton); },
													   QMessageBox::Ok),
				  "Material has been imported already into the project.");
		EXPECT_EQ(refs.size(), 1u);
		// a cancelled editor imports nothing
		select(30);
		// No steps are given and the dialog is rejected, which acts like Cancel.
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([this]() { QTest::mouseClick(m_w->pushButtonImport, Qt::LeftButton); },
													  nullptr, false));
		EXPECT_EQ(refs.size(), 1u);
		// A cancelled import must not leave the row marked as used.
		EXPECT_FALSE(m_w->tableViewMaterialDB->model()->index(viewRowOf(30), 0).data(Qt::FontRole).value<QFont>().bold());
	});
}


TEST_F(MaterialDBWidgetTest, withoutProjectTheMaterialIsHandedOnOnce) {
	std::vector<VALLORN::MaterialReference> added;
	// The reference is taken by value and copied into the list, so it can be examined after the
	// browser has closed.
	QObject::connect(m_w, &VlrMaterialDBWidget::materialAddedFromDB, [&added](VALLORN::MaterialReference r) { added.push_back(r); });
	drive([this]() {
		select(10001);
		QTest::mouseClick(m_w->pushButtonImport, Qt::LeftButton);
		// a double click imports only while a project is open
		const QRect cell = m_w->tableViewMaterialDB->visualRect(m_w->m_proxyModel->index(viewRowOf(1), 2));
		// Material 1 is visible and not yet imported, so a second entry in the list could come
		// from this double click.
		QTest::mouseDClick(m_w->tableViewMaterialDB->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	});
	// One entry for the button and none for the double click.
	ASSERT_EQ(added.size(), 1u);
	const VALLORN::MaterialReference & ref = added[0];
	EXPECT_EQ(ref.m_filePath.str(), "${User Material Database}/MyPlaster_10001.m6");
}


struct FileNameCase {
	const char *	name;
	const char *	chosen;			// relative to the user directory
	// The bare file name without a directory.
	const char *	result;			// empty: refused
	const char *	message;		// the box shown, empty for none
	bool			existing = false;	// the final file exists and is not to be replaced
};

void PrintTo(const FileNameCase & c, std::ostream * os) { *os << c.name; }

class NewFileNameTest : public MaterialDBWidgetTest, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(NewFileNameTest, finalName) {
	const FileNameCase & c = GetParam();
	if (c.existing) {
		// Made under the final name and not under the chosen one, because the question about
		// replacing concerns the name with the extension added.
		ASSERT_TRUE(writeFile(m_user, c.result, "old"));
	}
	QString result;
	// Also used for the cases in which no message box is expected; the text seen is then empty.
	// The question about replacing is answered with No, the other boxes have just Ok.
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
		[&]() { result = m_w->userMaterialFileName(QDir(m_user).filePath(c.chosen)); },
		c.existing ? QMessageBox::No : QMessageBox::Ok, nullptr, 500);
	// The directory is a temporary one and known only at run time, hence the mark in the table of
	// cases.
	EXPECT_EQ(seen.text, QString(c.message).replace("%USER%", m_user));
	// Where the file exists, c.result is the name of that file and not the expected return value,
	// which is empty after No.
	EXPECT_EQ(result, c.existing ? QString() : QString(c.result));
	if (c.existing) {
		EXPECT_EQ(readAll(QDir(m_user).filePath(c.result)), "old");
	}
}

// The largest built-in ID is 30 and the largest user ID 10002. A number after the underscore is
// kept if it is above 30: 31 and 2015 pass, 30 is refused. Without such a number the next free
// user ID 10003 is appended, replacing whatever followed the underscore, so "my_brick" becomes
// "my_10003". An extension other than .m6 counts as part of the name.
INSTANTIATE_TEST_SUITE_P(Names, NewFileNameTest, ::testing::Values(
	FileNameCase{ "idSuffix", "brick_2015", "brick_2015.m6", "" },
	FileNameCase{ "noSuffixNewId", "brick", "brick_10003.m6", "" },
	FileNameCase{ "textAfterUnderscoreReplaced", "my_brick.m6", "my_10003.m6", "" },
	FileNameCase{ "otherExtensionKept", "brick.txt", "brick.txt_10003.m6", "" },
	FileNameCase{ "largestBuiltInId", "brick_30", "", "The material ID 30 is already used by a built-in material." },
	FileNameCase{ "aboveBuiltInIds", "brick_31", "brick_31.m6", "" },
	FileNameCase{ "outsideTheDirectory", "../brick_2015", "",
				  "The material file must be placed directly in the user material database directory '%USER%'." },
	FileNameCase{ "belowTheDirectory", "sub/brick_2015", "",
				  "The material file must be placed directly in the user material database directory '%USER%'." },
	FileNameCase{ "existingFileNotReplaced", "brick_2016", "brick_2016.m6", "The material file 'brick_2016.m6' exists already. Replace it?", true }),
	[](const ::testing::TestParamInfo<FileNameCase> & i) { return std::string(i.param.name); });


TEST_F(MaterialDBWidgetTest, duplicateLeavesTheBuiltInFileAsItWas) {
	const QString builtIn = QDir(m_db).filePath("RedBrick_1.m6");
	// The content is compared rather than the time stamp, so that a rewrite with any change is
	// noticed.
	const QByteArray before = readAll(builtIn);
	drive([this]() {
		select(1);
		MM::Material m;
		QString path;
		// Fills both arguments. The path has the placeholder form also used in projects.
		ASSERT_TRUE(m_w->selectedMaterial(m, path));
		EXPECT_EQ(path, "${Material Database}/RedBrick_1.m6");
		// the editor's Ok writes the copy
		const bool handled = VallornGuiTest::handleNextDialog(
			[&]() { m_w->editMaterial("${User Material Database}/CopyBrick_10007.m6", m); },
			[](QDialog * d) {
				QDialogButtonBox * box = d->findChild<QDialogButtonBox *>("buttonBox");
				ASSERT_NE(box, nullptr);
				box->button(QDialogButtonBox::Ok)->click();
			}, true);
		EXPECT_TRUE(handled);
		EXPECT_TRUE(QFileInfo::exists(QDir(m_user).filePath("CopyBrick_10007.m6")));
		ASSERT_EQ(m_settings->m_userMaterialDB.size(), 3u);
		// The ID comes from the new file name, although the material handed to the editor was read
		// from the file with ID 1.
		EXPECT_EQ(m_settings->m_userMaterialDB.back().id(), 10007);
		EXPECT_TRUE(m_settings->m_userMaterialDB.back().m_hygrothermalUsable);
		// the new row is selected
		EXPECT_EQ(m_w->tableViewMaterialDB->selectionModel()->selectedRows().front().data().toInt(), 10007);
	});
	// Checked after the browser has closed, so that anything written on closing is included.
	EXPECT_EQ(readAll(builtIn), before);
}


TEST_F(MaterialDBWidgetTest, removeDeletesFileAndEntryAndSelectsTheNextRow) {
	drive([this]() {
		select(10001);
		// Cancel keeps both
		VallornGuiTest::answerNextMessageBox([this]() { QTest::mouseClick(m_w->toolButtonRemove, Qt::LeftButton); }, QMessageBox::No);
		// File and entry are checked separately, since removing has to deal with both.
		EXPECT_TRUE(QFileInfo::exists(QDir(m_user).filePath("MyPlaster_10001.m6")));
		EXPECT_EQ(m_settings->m_userMaterialDB.size(), 2u);
		select(10001);
		const QString q = VallornGuiTest::answerNextMessageBox([this]() { QTest::mouseClick(m_w->toolButtonRemove, Qt::LeftButton); },
															   QMessageBox::Yes);
		// The question gives name and ID, because several materials may have the same name.
		EXPECT_EQ(q, "Are you sure you would like to remove the material 'My plaster' [10001] from the user material database?");
		EXPECT_FALSE(QFileInfo::exists(QDir(m_user).filePath("MyPlaster_10001.m6")));
		ASSERT_EQ(m_settings->m_userMaterialDB.size(), 1u);
		// the row that moved into its place
		ASSERT_EQ(m_w->tableViewMaterialDB->selectionModel()->selectedRows().size(), 1);
		// The plaster was in the third view row. After its removal 10002 takes that row and is
		// selected there.
		EXPECT_EQ(m_w->tableViewMaterialDB->selectionModel()->selectedRows().front().data().toInt(), 10002);
		// The buttons follow the new selection, which again is a user material, so that one can go
		// on removing.
		EXPECT_TRUE(m_w->toolButtonRemove->isEnabled());
	});
}


TEST_F(MaterialDBWidgetTest, failedDeleteKeepsFileAndEntry) {
	// Deleting a file needs write access to its directory. Where the lock has no effect the
	// deletion would succeed, and the test is skipped.
	VallornGuiTest::LockedDir lock(m_user);
	if (!lock.locked())
		GTEST_SKIP() << "cannot lock the directory";
	drive([this]() {
		select(10002);
		// the question (Yes), then the error (Ok), both inside the one click
		QStringList texts;
		QTimer timer;
		// The second box opens while the click is still being handled, so a single prepared answer
		// would not do. The repeating timer also runs in the event loops of the boxes and answers
		// whichever is open.
		QObject::connect(&timer, &QTimer::timeout, [&texts]() {
			QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
			// The active modal widget may be the browser itself, or a box that is not shown yet;
			// both are left for the next tick.
			if (box == nullptr || !box->isVisible())
				return;
			texts.append(box->text());
			// The question has a Yes button and the error message does not, which tells the two
			// apart.
			box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok)->click();
		});
		timer.start(20);
		// Returns after both boxes have been closed.
		QTest::mouseClick(m_w->toolButtonRemove, Qt::LeftButton);
		timer.stop();
		ASSERT_EQ(texts.size(), 2);
		const QString error = texts[1];
		EXPECT_TRUE(error.startsWith("Cannot delete file '")) << error.toStdString();
		// The entry may go only when the file is gone; otherwise table and directory would
		// disagree until the next reading.
		EXPECT_EQ(m_settings->m_userMaterialDB.size(), 2u);
	});
	EXPECT_TRUE(QFileInfo::exists(QDir(m_user).filePath("MyBrick_10002.m6")));
}


TEST_F(MaterialDBWidgetTest, skippedFilesAreCountedInTheBrowser) {
	// Set by hand in place of real unreadable files; the browser takes up the number when it
	// opens.
	VlrThreadMaterialDBUpdater::m_skippedFileCount = 2;
	drive([this]() {
		EXPECT_TRUE(m_w->labelSkippedFiles->isVisible());
		EXPECT_EQ(m_w->labelSkippedFiles->text(), "2 material file(s) could not be read, see the log.");
	});
	// The counter is static and outlives the test, so it is put back for those that follow.
	VlrThreadMaterialDBUpdater::m_skippedFileCount = 0;
}

} // namespace

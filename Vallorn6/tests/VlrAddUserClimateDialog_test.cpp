/*	Adding a climate file to the user climate database through the dialog, as a user does. */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <ZELM_ClimateDataLoader.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrAddUserClimateDialog.h"
#include "VlrTestFixture.h"

namespace {

// Drives the dialog that imports a climate file through its widgets and then checks the files on
// disk. The fixture points the user climate directory of the settings at a temporary folder, so
// each test must have that setting in place before it constructs its dialog. A test then opens the
// dialog, chooses the example file, changes name or categories and presses OK. The outcome is read
// from the message shown, the state of the dialog and the content of the folder.
const std::string EPW = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim.epw";

class AddUserClimateTest : public VlrProgramFixture {
protected:
	// Europe/Old with one small file gives the category lists something to find, and the refused
	// cases expect exactly this file to be left at the end.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_db = QString::fromStdString(m_dir.path("userclimate"));
		QDir().mkpath(m_db + "/Europe/Old");
		m_dir.writeFile("userclimate/Europe/Old/a.c6b", "x");
		m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_db;
	}
	/*! Shows the dialog as the active window, as the tree's button does. */
	static void open(QDialog & d) {
		// Focus events need an active window, and the helpers below rely on them when they leave a
		// field with Tab.
		EXPECT_TRUE(VallornGuiTest::activate(&d));
	}
	/*! Types the file name into the browse widget's field and leaves it. */
	void chooseFile(QDialog & d, const std::string & file) {
		QLineEdit * e = d.findChild<Wendle::BrowseFilenameWidget *>("editClimatePath")->findChild<QLineEdit *>();
		ASSERT_NE(e, nullptr);
		e->setFocus();
		QTest::keyClicks(e, QString::fromStdString(file));
		QTest::keyClick(e, Qt::Key_Tab);
	}
	// The name may belong to a line edit or to an editable combo box, whose inner line edit is
	// then used. Old text is deleted first, so an empty text really clears the field: "noName"
	// removes the file name this way.
	void setText(QDialog & d, const char * name, const QString & text) {
		QLineEdit * e = d.findChild<QLineEdit *>(name);
		if (e == nullptr)
			e = d.findChild<QComboBox *>(name)->lineEdit();
		e->setFocus();
		e->selectAll();
		QTest::keyClick(e, Qt::Key_Delete);
		QTest::keyClicks(e, text);
		QTest::keyClick(e, Qt::Key_Tab);
	}
	/*! Presses OK; the message shown, empty when none. */
	QString pressOk(QDialog & d) {
		QPushButton * ok = d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
		return VallornGuiTest::watchNextMessageBox([&]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Ok,
												   nullptr, 500).text;
	}
	VallornTest::TempDir	m_dir{ "vallorn_adduserclimate" };
	QString					m_db;
};

TEST_F(AddUserClimateTest, exampleClimateUnderTwoCategoriesIsWrittenAndReadable) {
	VlrAddUserClimateDialog d(nullptr);
	open(d);
	QComboBox * c1 = d.findChild<QComboBox *>("comboBoxCategory1");
	EXPECT_EQ(c1->count(), 1);			// the levels found in the database
	EXPECT_EQ(c1->itemText(0), QString("Europe"));
	EXPECT_EQ(c1->currentText(), QString());
	// Name and categories stay locked until a climate file has been chosen.
	EXPECT_FALSE(d.findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());

	chooseFile(d, EPW);
	EXPECT_TRUE(d.findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());
	EXPECT_EQ(d.findChild<QLineEdit *>("lineEditFileName")->text(), QString("Vallornheim.epw"));
	setText(d, "comboBoxCategory1", "Germany");
	// Category 2 stays empty on purpose: the level is skipped, so the target is Germany/Test and
	// not a path with an empty folder between.
	setText(d, "comboBoxCategory3", "Test");
	VallornGuiTest::screenshot(&d, "VlrAddUserClimateDialog");
	EXPECT_EQ(pressOk(d), QString());
	EXPECT_EQ(d.result(), QDialog::Accepted);
	const QString target = m_db + "/Germany/Test/Vallornheim.epw.c6b";
	ZELM::ClimateDataLoader written, original;
	// The written file is read back and compared exactly with its source, so the conversion may
	// not round these two quantities.
	written.readClimateData(KOR::Path(target.toStdString()), false);
	original.readClimateData(KOR::Path(EPW), false);
	EXPECT_EQ(written.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE], original.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE]);
	EXPECT_EQ(written.m_data[ZELM::ClimateDataLoader::CQ_RAIN], original.m_data[ZELM::ClimateDataLoader::CQ_RAIN]);
}

// The name becomes the suffix of the test name, so it must be unique and free of blanks or
// punctuation.
struct RefusedCase {
	const char *	name;
	const char *	fileName;
	const char *	category;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RefusedCase & c, std::ostream * os) { *os << c.name; }

class AddUserClimateRefused : public AddUserClimateTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AddUserClimateRefused, dialogStaysOpenAndNothingIsWrittenOutside) {
	VlrAddUserClimateDialog d(nullptr);
	open(d);
	chooseFile(d, EPW);
	// Must follow chooseFile, which fills in the name of the chosen file.
	setText(d, "lineEditFileName", GetParam().fileName);
	setText(d, "comboBoxCategory1", GetParam().category);
	EXPECT_FALSE(pressOk(d).isEmpty());
	EXPECT_TRUE(d.isVisible());
	// nothing new anywhere in the temp folder
	QStringList files;
	for (const auto & e : std::filesystem::recursive_directory_iterator(m_dir.m_path))
		if (e.is_regular_file())
			files << QString::fromStdString(e.path().string());
	EXPECT_EQ(files, QStringList({ m_db + "/Europe/Old/a.c6b" }));
}

// Each case has one fault: the first two in the file name, the next two in the category beside a
// plain name "x", the last a missing name beside a good category.
INSTANTIATE_TEST_SUITE_P(Names, AddUserClimateRefused, ::testing::Values(
	RefusedCase{ "parentPath", "../../x", "" },
	RefusedCase{ "absolute", "/abs", "" },
	RefusedCase{ "backslashCategory", "x", "a\\b" },
	RefusedCase{ "parentCategory", "x", ".." },
	RefusedCase{ "noName", "", "Germany" }),
	[](const ::testing::TestParamInfo<RefusedCase> & i) { return std::string(i.param.name); });

TEST_F(AddUserClimateTest, okWithoutFileAndUnwritableDatabaseKeepTheDialogOpen) {
	{
		VlrAddUserClimateDialog d(nullptr);
		open(d);
	EXPECT_TRUE(VallornGuiTest::activate(&d));
		EXPECT_EQ(pressOk(d), QString("Please select a readable climate file first."));
		EXPECT_TRUE(d.isVisible());
	}
	// the database is a file: no directory can be made below it
	m_dir.writeFile("blocked", "a file");
	// Changed before the second dialog is constructed; the first one is already destroyed at the
	// end of its block.
	m_settings->m_directories[VlrSettings::DT_UserClimateDB] = QString::fromStdString(m_dir.path("blocked"));
	VlrAddUserClimateDialog d(nullptr);
	open(d);
	chooseFile(d, EPW);
	setText(d, "comboBoxCategory1", "Germany");
	EXPECT_EQ(pressOk(d), QString("Cannot create climate path '%1'").arg(QString::fromStdString(m_dir.path("blocked/Germany"))));
	EXPECT_TRUE(d.isVisible());
}

TEST_F(AddUserClimateTest, existingFileIsReplacedOnlyWhenTheUserSaysSo) {
	// The name must equal what the dialog builds, the source name plus ".c6b", or no question
	// would appear.
	m_dir.writeFile("userclimate/Europe/Old/Vallornheim.epw.c6b", "previous");
	const QString target = m_db + "/Europe/Old/Vallornheim.epw.c6b";
	VlrAddUserClimateDialog d(nullptr);
	open(d);
	chooseFile(d, EPW);
	setText(d, "comboBoxCategory1", "Europe");
	setText(d, "comboBoxCategory2", "Old");
	QPushButton * ok = d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::No),
			  QString("The file '%1' exists already. Replace it?").arg(target));
	EXPECT_TRUE(d.isVisible());
	EXPECT_EQ(VallornTest::TempDir::readFile(target.toStdString()), "previous");
	// The same open dialog is asked again, which shows that answering No leaves it usable.
	VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Yes);
	EXPECT_EQ(d.result(), QDialog::Accepted);
	EXPECT_NE(VallornTest::TempDir::readFile(target.toStdString()), "previous");
}

} // namespace

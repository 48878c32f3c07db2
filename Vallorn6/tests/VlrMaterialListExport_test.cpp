/*	The CSV export of the database browser's visible materials: exact lines, and a failed
	write that is reported and leaves the old file.
*/
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialListExportDialog.h"
#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"

namespace {

using namespace VlrTestMaterials;

const char * const HEADER = "MaterialID;AquisitionID;BaseName;Name;Laboratory;Producer;Product ID;Comments;First category;"
							"Density;HeatCapacity;Lambda;Mew;Aw;Kleff;Theta80;ThetaPor;ThetaEff;sd value\n";

class MaterialListExportTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_settings->m_langId = "en";
	}
	VlrMaterialDBEntry entry(const QString & file, const QByteArray & text) {
		EXPECT_TRUE(writeFile(m_tmp.filePath("db"), file, text));
		MM::Material m;
		m.read(KOR::Path(m_tmp.filePath("db/" + file).toStdString()));
		return VlrMaterialDBEntry::fromMaterial(m);
	}
	QTemporaryDir m_tmp;
};


TEST_F(MaterialListExportTest, oneLinePerMaterial) {
	const VlrMaterialDBEntry a = entry("red_brick_5.m6", brick("en:Red \"old\" brick|de:Ziegel",
		"  PRODUCER = en:Acme\n  LABORATORY = en:Lab 1\n  PRODUCT_ID = en:RB-5\n  AQUISITION_ID = 77\n"
		"  COMMENTS = en:one;two\n  CATEGORY = BRICK\n"));
	const VlrMaterialDBEntry b = entry("Foil_9.m6", foil(true, true, false, false));
	const VlrMaterialDBEntry c = entry("plain.m6", identification("en:Plain") + thermalParameters(1000, 1.5));
	VlrMaterialListExportDialog dlg;
	dlg.setMaterialList({ &a, &b, &c });
	const QStringList lines = QString::fromUtf8(dlg.csvText()).split('\n');
	ASSERT_EQ(lines.size(), 5);
	EXPECT_EQ(lines[0] + "\n", HEADER);
	// base name cut at the first "_", quotes doubled, ";" of the comments as ":", no KLEFF or SD
	EXPECT_EQ(lines[1], "5;77;red;\"Red \"\"old\"\" brick\";\"Lab 1\";\"Acme\";\"RB-5\";\"one:two\";2;"
						"1800;850;0.6;10;0.3; ;0;0.32;0.25; ");
	// a given SD ends the line; the foil's category is FOILS (12)
	EXPECT_EQ(lines[2], "9;-1;Foil;\"Foil\";\"\";\"\";\"\";\"\";11;900;850;0.2;10;0; ;0;0.32;0.25;5");
	// without category: 0 - 1 as unsigned 32-bit number
	EXPECT_EQ(lines[3], "0;-1;plain;\"Plain\";\"\";\"\";\"\";\"\";4294967295;1000;850;1.5;10;0; ;0;0.32;0.25; ");
	EXPECT_EQ(lines[4], "");
}


TEST_F(MaterialListExportTest, emptyListWritesTheHeaderOnly) {
	VlrMaterialListExportDialog dlg;
	const QString file = m_tmp.filePath("list.csv");
	dlg.lineEdit->setText(file);
	VallornGuiTest::screenshot(&dlg, "Vallorn6_MaterialListExportDialog");
	EXPECT_TRUE(dlg.exportList());
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray(HEADER));
	// without a name: nothing, no message
	dlg.lineEdit->clear();
	EXPECT_FALSE(dlg.exportList());
}


TEST_F(MaterialListExportTest, failedWriteIsReportedAndTheOldFileSurvives) {
	ASSERT_TRUE(writeFile(m_tmp.path(), "plain", "x"));
	VlrMaterialListExportDialog dlg;
	dlg.lineEdit->setText(m_tmp.filePath("plain/list.csv"));	// below a regular file
	bool result = true;
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { result = dlg.exportList(); }, QMessageBox::Ok);
	EXPECT_FALSE(result);
	EXPECT_EQ(text, "file '" + m_tmp.filePath("plain/list.csv") + "' is not valid.");
	// a directory whose files cannot be replaced: the old list stays as it was
	ASSERT_TRUE(writeFile(m_tmp.filePath("locked"), "list.csv", "old"));
	{
		VallornGuiTest::LockedDir lock(m_tmp.filePath("locked"));
		if (!lock.locked())
			GTEST_SKIP() << "cannot lock the directory";
		dlg.lineEdit->setText(m_tmp.filePath("locked/list.csv"));
		VallornGuiTest::answerNextMessageBox([&]() { result = dlg.exportList(); }, QMessageBox::Ok);
		EXPECT_FALSE(result);
	}
	QFile f(m_tmp.filePath("locked/list.csv"));
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), "old");
}

} // namespace

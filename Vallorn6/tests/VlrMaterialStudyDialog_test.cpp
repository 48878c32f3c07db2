/*	The material study configuration: keys and relative paths of the written JSON, the
	evaluators, the file name ending and the order of the input checks.
*/
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialStudyDialog.h"
#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"

namespace {

// Runs the material study dialog through direct calls and compares what it writes, returns and
// reports. Before each test a temporary directory gets a project file at wall/Wall.v6p, and the
// tests hand its path to setup() together with a solver path and pairs of material name and file.
// From there one test writes a configuration and reads the JSON back, one mends the input step by
// step to see the checks in turn, and one provokes a failing write. Each test builds its own
// dialog, so widget changes do not carry over.
class MaterialStudyDialogTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_project = m_tmp.filePath("wall/Wall.v6p");
		ASSERT_TRUE(VlrTestMaterials::writeFile(m_tmp.filePath("wall"), "Wall.v6p", "<project/>"));
	}
	// A file that does not open is reported and read as an empty object, so the comparisons that
	// follow fail with their own messages instead of ending the run.
	QJsonObject read(const QString & file) {
		QFile f(file);
		EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
		return QJsonDocument::fromJson(f.readAll()).object();
	}
	QTemporaryDir m_tmp;
	QString m_project;
};


TEST_F(MaterialStudyDialogTest, configurationNextToTheProject) {
	VlrMaterialStudyDialog dlg;
	// One material file lies below the project directory and one far from it. The test selects the
	// first, whose path can be written without stepping up: materials/Brick_1.m6.
	dlg.setup(m_project, "/opt/vallorn/bin/VallornSolver",
			  { { "Brick", m_tmp.filePath("wall/materials/Brick_1.m6") }, { "Wool", "/db/Wool_2.m6" } });
	EXPECT_EQ(dlg.lineEditOutput->text(), m_tmp.filePath("wall/generated/material-replacement-study"));
	VallornGuiTest::screenshot(&dlg, "Vallorn6_MaterialStudyDialog");
	dlg.comboBoxReplacementMaterial->setCurrentIndex(0);
	// With three of the four evaluators off only mould is left, which gives the one-element array
	// compared below.
	for (QCheckBox * c : { dlg.checkBoxPerformance, dlg.checkBoxMoisture, dlg.checkBoxFrost })
		c->setChecked(false);
	const QString file = m_tmp.filePath("wall/material-study.json");
	ASSERT_TRUE(dlg.writeConfiguration(file));
	const QJsonObject o = read(file);
	// QJsonObject returns its keys sorted, so this list is alphabetical and a new key has to be
	// added at its sorted place.
	EXPECT_EQ(o.keys(), (QStringList{ "evaluation_file", "evaluators", "max_workers", "output_dir", "project", "replacement_file",
									  "replacement_material", "reuse_existing", "solver", "solver_run", "study_type" }));
	EXPECT_EQ(o["study_type"].toString(), "material_replacement");
	EXPECT_EQ(o["project"].toString(), "Wall.v6p");
	EXPECT_EQ(o["output_dir"].toString(), "generated/material-replacement-study");
	EXPECT_EQ(o["replacement_material"].toString(), "Brick");
	EXPECT_EQ(o["replacement_file"].toString(), "materials/Brick_1.m6");
	// The number of upward steps depends on where the temporary directory lies, so the expected
	// path is computed instead of written out.
	EXPECT_EQ(o["solver"].toString(), QDir(m_tmp.filePath("wall")).relativeFilePath("/opt/vallorn/bin/VallornSolver"));
	EXPECT_EQ(o["evaluators"].toArray(), QJsonArray{ "mould" });
	EXPECT_EQ(o["max_workers"].toInt(), 1);
	EXPECT_TRUE(o["max_workers"].isDouble());
	const QJsonObject run = o["solver_run"].toObject();
	EXPECT_EQ(run["wall_time_limit_s"].toInt(), 900);
	EXPECT_EQ(run["progress_timeout_s"].toInt(), 600);
	EXPECT_DOUBLE_EQ(run["poll_interval_s"].toDouble(), 1.0);
	EXPECT_EQ(run["processes"].toInt(), 1);
	EXPECT_EQ(o["evaluation_file"].toString(), "study_evaluation.tsv");
	EXPECT_TRUE(o["reuse_existing"].toBool());
	// a configuration elsewhere: the paths step up
	const QString other = m_tmp.filePath("studies/s.json");
	QDir().mkpath(m_tmp.filePath("studies"));
	ASSERT_TRUE(dlg.writeConfiguration(other));
	EXPECT_EQ(read(other)["project"].toString(), "../wall/Wall.v6p");
}


TEST_F(MaterialStudyDialogTest, checksInOrder) {
	VlrMaterialStudyDialog dlg;
	// Returns "ok" when the input passes and otherwise the text of the message box, so one string
	// comparison covers both the result and the reason.
	const auto check = [&dlg]() {
		bool ok = true;
		const QString text = VallornGuiTest::watchNextMessageBox([&]() { ok = dlg.validateInput(); }, QMessageBox::Ok, nullptr, 500).text;
		return ok ? QString("ok") : text;
	};
	EXPECT_EQ(check(), "The current project file does not exist.");
	// Material and solver are both left empty here; the material message shows that this check
	// comes before the solver's.
	dlg.setup(m_project, "", {});
	EXPECT_EQ(check(), "Please select a replacement material.");
	dlg.setup(m_project, "", { { "Brick", "/db/Brick_1.m6" } });
	// Blanks alone count as no solver.
	dlg.lineEditSolver->setText("  ");
	EXPECT_EQ(check(), "Please select the Vallorn solver executable.");
	dlg.lineEditSolver->setText("/bin/VallornSolver");
	dlg.lineEditOutput->clear();
	EXPECT_EQ(check(), "Please enter an output directory.");
	dlg.lineEditOutput->setText("out");
	// Clearing all four brings the evaluator message; setting a single one again is enough to
	// pass.
	for (QCheckBox * c : { dlg.checkBoxPerformance, dlg.checkBoxMoisture, dlg.checkBoxFrost, dlg.checkBoxMould })
		c->setChecked(false);
	EXPECT_EQ(check(), "Please select at least one evaluator.");
	dlg.checkBoxFrost->setChecked(true);
	EXPECT_EQ(check(), "ok");
}


TEST_F(MaterialStudyDialogTest, endingInCapitalsKeptAndFailuresReported) {
	// The ending is recognised in either letter case and then left as typed. Any other ending
	// counts as part of the name, so Study.js becomes Study.js.json.
	EXPECT_EQ(VlrMaterialStudyDialog::withJsonEnding("a/Study.JSON"), "a/Study.JSON");
	EXPECT_EQ(VlrMaterialStudyDialog::withJsonEnding("a/Study"), "a/Study.json");
	EXPECT_EQ(VlrMaterialStudyDialog::withJsonEnding("a/Study.js"), "a/Study.js.json");
	VlrMaterialStudyDialog dlg;
	dlg.setup(m_project, "/bin/VallornSolver", { { "Brick", "/db/Brick_1.m6" } });
	// below a regular file: the error, nothing written
	ASSERT_TRUE(VlrTestMaterials::writeFile(m_tmp.path(), "plain", "x"));
	// Starts as true, so that only a returned false can satisfy the check below.
	bool ok = true;
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { ok = dlg.writeConfiguration(m_tmp.filePath("plain/s.json")); },
															  QMessageBox::Ok);
	EXPECT_FALSE(ok);
	EXPECT_TRUE(text.startsWith("The configuration file could not be written:\n")) << text.toStdString();
}

} // namespace

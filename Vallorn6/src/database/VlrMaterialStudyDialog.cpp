/*
 * Collects the settings of a material replacement study and writes them as a JSON file; it does
 * not start the study itself. setup() has to run first, since it supplies the project path and the
 * list of replacement materials. Save then leads through saveConfiguration(): the input is
 * validated, a file name is asked for, the JSON object is built from the widgets and written, and
 * only then does the dialog close. Paths are kept absolute in the input fields as filled by
 * setup() and become relative to the configuration file only when the object is built.
 */
#include "VlrMaterialStudyDialog.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

VlrMaterialStudyDialog::VlrMaterialStudyDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrMaterialStudyDialog");
	setWindowTitle(tr("Material study configuration"));
	resize(700, 520);
	setMinimumSize(700, 520);
	QVBoxLayout * lay = new QVBoxLayout(this);
	labelIntro = new QLabel(tr("Configure a material replacement study, which the scripting companion program runs: it "
							   "repeats the simulation of this project with the replacement material in place of each "
							   "assigned material and evaluates the results.") + " " +
							tr("All materials assigned in the project except the replacement material will be tested."), this);
	labelIntro->setObjectName("labelIntro");
	labelIntro->setWordWrap(true);
	lay->addWidget(labelIntro);
	QGridLayout * grid = new QGridLayout;
	// Puts a label into the first column of the given grid row; the matching input widget goes
	// into the second column.
	const auto label = [this, grid](const char * name, const QString & text, int row) {
		QLabel * l = new QLabel(text, this);
		l->setObjectName(name);
		grid->addWidget(l, row, 0);
	};
	label("labelProject", tr("Project:"), 0);
	lineEditProject = new QLineEdit(this);
	lineEditProject->setObjectName("lineEditProject");
	lineEditProject->setReadOnly(true);
	grid->addWidget(lineEditProject, 0, 1);
	label("labelSolver", tr("Solver:"), 1);
	lineEditSolver = new QLineEdit(this);
	lineEditSolver->setObjectName("lineEditSolver");
	grid->addWidget(lineEditSolver, 1, 1);
	pushButtonBrowseSolver = new QPushButton(tr("Browse..."), this);
	pushButtonBrowseSolver->setObjectName("pushButtonBrowseSolver");
	grid->addWidget(pushButtonBrowseSolver, 1, 2);
	label("labelOutput", tr("Output directory:"), 2);
	lineEditOutput = new QLineEdit(this);
	lineEditOutput->setObjectName("lineEditOutput");
	grid->addWidget(lineEditOutput, 2, 1);
	pushButtonBrowseOutput = new QPushButton(tr("Browse..."), this);
	pushButtonBrowseOutput->setObjectName("pushButtonBrowseOutput");
	grid->addWidget(pushButtonBrowseOutput, 2, 2);
	label("labelReplacement", tr("Replacement material:"), 3);
	comboBoxReplacementMaterial = new QComboBox(this);
	comboBoxReplacementMaterial->setObjectName("comboBoxReplacementMaterial");
	grid->addWidget(comboBoxReplacementMaterial, 3, 1);
	// The pointer is taken by reference so that the new spin box ends up in the member passed by
	// the caller.
	const auto spin = [this, grid, &label](QSpinBox *& s, const char * name, const char * labelName, const QString & text,
										   int row, int min, int max, int value) {
		label(labelName, text, row);
		s = new QSpinBox(this);
		s->setObjectName(name);
		// The range has to be set before the value: a new QSpinBox ends at 99, so a default of 900
		// would be cut to 99.
		s->setRange(min, max);
		s->setValue(value);
		grid->addWidget(s, row, 1);
	};
	// The two time limits have no upper bound of their own beyond what an int can hold.
	const int big = std::numeric_limits<int>::max();
	spin(spinBoxMaxWorkers, "spinBoxMaxWorkers", "labelMaxWorkers", tr("Maximum parallel jobs:"), 4, 1, 64, 1);
	spin(spinBoxWallTimeLimit, "spinBoxWallTimeLimit", "labelWallTime", tr("Wall-time limit (s):"), 5, 0, big, 900);
	spin(spinBoxProgressTimeout, "spinBoxProgressTimeout", "labelProgress", tr("Progress timeout (s):"), 6, 0, big, 600);
	label("labelPoll", tr("Poll interval (s):"), 7);
	doubleSpinBoxPollInterval = new QDoubleSpinBox(this);
	doubleSpinBoxPollInterval->setObjectName("doubleSpinBoxPollInterval");
	doubleSpinBoxPollInterval->setRange(0.1, 3600);
	// Input is rounded to hundredths of a second, so the lower limit of 0.1 can be represented
	// exactly as shown.
	doubleSpinBoxPollInterval->setDecimals(2);
	doubleSpinBoxPollInterval->setValue(1.0);
	grid->addWidget(doubleSpinBoxPollInterval, 7, 1);
	spin(spinBoxProcesses, "spinBoxProcesses", "labelProcesses", tr("Processes per job:"), 8, 1, 64, 1);
	lay->addLayout(grid);
	QGroupBox * evaluators = new QGroupBox(tr("Evaluators"), this);
	evaluators->setObjectName("groupBoxEvaluators");
	QHBoxLayout * row = new QHBoxLayout(evaluators);
	const struct { QCheckBox ** box; const char * name; QString text; } boxes[] = {
		{ &checkBoxPerformance, "checkBoxPerformance", tr("Performance") },
		{ &checkBoxMoisture, "checkBoxMoisture", tr("Moisture accumulation") },
		{ &checkBoxFrost, "checkBoxFrost", tr("Frost damage") },
		{ &checkBoxMould, "checkBoxMould", tr("Mould") }
	};
	// All evaluators start checked, so the rule that at least one must be selected is met until
	// the user clears them all.
	for (const auto & b : boxes) {
		*b.box = new QCheckBox(b.text, evaluators);
		(*b.box)->setObjectName(b.name);
		(*b.box)->setChecked(true);
		row->addWidget(*b.box);
	}
	lay->addWidget(evaluators);
	lay->addStretch(1);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	lay->addWidget(buttonBox);
	connect(pushButtonBrowseOutput, &QPushButton::clicked, this, &VlrMaterialStudyDialog::browseOutputDirectory);
	connect(pushButtonBrowseSolver, &QPushButton::clicked, this, &VlrMaterialStudyDialog::browseSolverFile);
	// Save is not connected to accept(). The dialog thus stays open with its input when a check
	// fails, the file selection is cancelled or the file cannot be written.
	connect(buttonBox, &QDialogButtonBox::accepted, this, &VlrMaterialStudyDialog::saveConfiguration);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}


void VlrMaterialStudyDialog::setup(const QString & projectFile, const QString & solverFile,
								   const QList<QPair<QString, QString> > & materials)
{
	m_projectFile = QFileInfo(projectFile).absoluteFilePath();
	lineEditProject->setText(m_projectFile);
	// Made absolute here so that a later change of the working directory does not alter which file
	// is meant.
	lineEditSolver->setText(QFileInfo(solverFile).absoluteFilePath());
	// The proposal lies beside the project: for a project in /work/house it is
	// /work/house/generated/material-replacement-study. The directory is not created here.
	lineEditOutput->setText(QFileInfo(QFileInfo(m_projectFile).absoluteDir().filePath("generated/material-replacement-study")).absoluteFilePath());
	// Clearing first keeps a repeated setup() from listing the materials of the earlier call
	// again.
	comboBoxReplacementMaterial->clear();
	// The name is the visible text and the file path travels along as item data, from where
	// configuration() fetches it. With an empty list the current index stays -1, which
	// validateInput() reports.
	for (const QPair<QString, QString> & m : materials)
		comboBoxReplacementMaterial->addItem(m.first, m.second);
	if (comboBoxReplacementMaterial->count() > 0)
		comboBoxReplacementMaterial->setCurrentIndex(0);
}


void VlrMaterialStudyDialog::browseOutputDirectory() {
	const QString dir = QFileDialog::getExistingDirectory(this, tr("Select output directory"), lineEditOutput->text(),
														  QFileDialog::ShowDirsOnly);
	// An empty string means that the selection was cancelled; the earlier entry is then kept.
	if (!dir.isEmpty())
		lineEditOutput->setText(dir);
}


void VlrMaterialStudyDialog::browseSolverFile() {
	const QString file = QFileDialog::getOpenFileName(this, tr("Select Vallorn solver executable"), lineEditSolver->text());
	if (!file.isEmpty())
		lineEditSolver->setText(QFileInfo(file).absoluteFilePath());
}


bool VlrMaterialStudyDialog::validateInput() {
	// Shows the warning and returns false, so that each check can end the method in one statement
	// and the user sees one message at a time.
	const auto fail = [this](const QString & title, const QString & text) {
		QMessageBox::warning(this, title, text);
		return false;
	};
	// The file is looked up again at saving time because it may have been moved or deleted while
	// the dialog was open. Solver and output directory are only required not to be blank; whether
	// they exist is not tested.
	if (m_projectFile.isEmpty() || !QFileInfo::exists(m_projectFile))
		return fail(tr("Invalid project"), tr("The current project file does not exist."));
	if (comboBoxReplacementMaterial->currentIndex() < 0)
		return fail(tr("No replacement material"), tr("Please select a replacement material."));
	if (lineEditSolver->text().trimmed().isEmpty())
		return fail(tr("No solver selected"), tr("Please select the Vallorn solver executable."));
	if (lineEditOutput->text().trimmed().isEmpty())
		return fail(tr("No output directory"), tr("Please enter an output directory."));
	if (!checkBoxPerformance->isChecked() && !checkBoxMoisture->isChecked() && !checkBoxFrost->isChecked() && !checkBoxMould->isChecked())
		return fail(tr("No evaluator selected"), tr("Please select at least one evaluator."));
	return true;
}


QJsonObject VlrMaterialStudyDialog::configuration(const QString & configFile) const {
	// All paths are written relative to the directory of the configuration file. With the
	// configuration in /work/house, the project /work/house/a.prj becomes "a.prj" and a solver
	// /opt/bin/solver becomes "../../opt/bin/solver". A relative entry typed by the user is first
	// resolved against the working directory. On Windows a path on another drive stays absolute,
	// as no relative form exists.
	const QDir dir = QFileInfo(configFile).absoluteDir();
	const auto rel = [&dir](const QString & path) { return dir.relativeFilePath(QFileInfo(path).absoluteFilePath()); };
	QJsonObject o;
	o["study_type"] = "material_replacement";
	o["project"] = rel(m_projectFile);
	o["output_dir"] = rel(lineEditOutput->text().trimmed());
	o["solver"] = rel(lineEditSolver->text().trimmed());
	o["replacement_material"] = comboBoxReplacementMaterial->currentText();
	// This is the path stored as item data by setup(), not the visible name.
	o["replacement_file"] = rel(comboBoxReplacementMaterial->currentData().toString());
	o["max_workers"] = spinBoxMaxWorkers->value();
	QJsonObject run;
	run["wall_time_limit_s"] = spinBoxWallTimeLimit->value();
	run["progress_timeout_s"] = spinBoxProgressTimeout->value();
	run["poll_interval_s"] = doubleSpinBoxPollInterval->value();
	run["processes"] = spinBoxProcesses->value();
	o["solver_run"] = run;
	// The names are part of the file format read by the companion program, so they are fixed and
	// not translated. An empty list is prevented by validateInput(), not here.
	QJsonArray evaluators;
	if (checkBoxPerformance->isChecked())
		evaluators.append("performance");
	if (checkBoxMoisture->isChecked())
		evaluators.append("moisture");
	if (checkBoxFrost->isChecked())
		evaluators.append("frost");
	if (checkBoxMould->isChecked())
		evaluators.append("mould");
	o["evaluators"] = evaluators;
	// These two values have no widget and are the same in each configuration.
	o["evaluation_file"] = "study_evaluation.tsv";
	o["reuse_existing"] = true;
	return o;
}


bool VlrMaterialStudyDialog::writeConfiguration(const QString & configFile) {
	// QSaveFile writes to a temporary file and renames it in commit(). If opening, writing or
	// committing fails, the temporary data is discarded. The same file name also goes to
	// configuration(), because the relative paths depend on where the file lies.
	QSaveFile file(configFile);
	const QByteArray text = QJsonDocument(configuration(configFile)).toJson(QJsonDocument::Indented);
	// the old file is replaced only by a complete configuration
	if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
		QMessageBox::critical(this, tr("Could not save configuration"),
							  tr("The configuration file could not be written:\n%1").arg(file.errorString()));
		return false;
	}
	return true;
}


QString VlrMaterialStudyDialog::withJsonEnding(const QString & fileName) {
	// "study" becomes "study.json" and "study.txt" becomes "study.txt.json", while "study.JSON" is
	// left alone.
	return fileName.endsWith(".json", Qt::CaseInsensitive) ? fileName : fileName + ".json";
}


void VlrMaterialStudyDialog::saveConfiguration() {
	if (!validateInput())
		return;
	// The proposed place is the project directory, which keeps the relative path of the project
	// down to its bare file name.
	QString file = QFileDialog::getSaveFileName(this, tr("Save material study configuration"),
		QFileInfo(m_projectFile).absoluteDir().filePath("material-study.json"), tr("JSON files (*.json)"));
	if (file.isEmpty())
		return;
	// The ending is completed before writing, so that the file written and the name in the closing
	// message agree.
	file = withJsonEnding(file);
	if (!writeConfiguration(file))
		return;
	// The message box blocks until it is confirmed; the dialog closes after that.
	QMessageBox::information(this, tr("Configuration saved"), tr("The material study configuration was saved to:\n%1").arg(file));
	accept();
}

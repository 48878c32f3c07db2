/*	Configuration of a material replacement study for the scripting companion program: the
	project, the solver, an output directory, the replacement material, run limits and the
	evaluations, written as a JSON file.
*/
#ifndef VlrMaterialStudyDialogH
#define VlrMaterialStudyDialogH

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

/*! Writes one study configuration; closes only after the file was written. */
class VlrMaterialStudyDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialStudyDialog(QWidget * parent = nullptr);

	/*! Fills the dialog: project file, solver, and the (name, file path) pairs of the project's
		material references.
	*/
	void setup(const QString & projectFile, const QString & solverFile, const QList<QPair<QString, QString> > & materials);
	/*! The first failing check shows its warning; true when all pass. */
	bool validateInput();
	/*! The configuration with paths relative to the directory of the configuration file. */
	QJsonObject configuration(const QString & configFile) const;
	/*! Writes the configuration to the file (replaced only when complete); false after the
		error message.
	*/
	bool writeConfiguration(const QString & configFile);
	/*! The chosen name with ".json" appended unless it ends so in any letter case. */
	static QString withJsonEnding(const QString & fileName);

	QLabel *			labelIntro = nullptr;
	QLineEdit *			lineEditProject = nullptr;
	QLineEdit *			lineEditSolver = nullptr;
	QLineEdit *			lineEditOutput = nullptr;
	QPushButton *		pushButtonBrowseSolver = nullptr;
	QPushButton *		pushButtonBrowseOutput = nullptr;
	QComboBox *			comboBoxReplacementMaterial = nullptr;
	QSpinBox *			spinBoxMaxWorkers = nullptr;
	QSpinBox *			spinBoxWallTimeLimit = nullptr;
	QSpinBox *			spinBoxProgressTimeout = nullptr;
	QDoubleSpinBox *	doubleSpinBoxPollInterval = nullptr;
	QSpinBox *			spinBoxProcesses = nullptr;
	QCheckBox *			checkBoxPerformance = nullptr;
	QCheckBox *			checkBoxMoisture = nullptr;
	QCheckBox *			checkBoxFrost = nullptr;
	QCheckBox *			checkBoxMould = nullptr;
	QDialogButtonBox *	buttonBox = nullptr;

public slots:
	void browseOutputDirectory();
	void browseSolverFile();
	void saveConfiguration();

private:
	QString		m_projectFile;
};

#endif // VlrMaterialStudyDialogH

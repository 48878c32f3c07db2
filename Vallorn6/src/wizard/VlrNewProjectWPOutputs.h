/*	New-project wizard: the predefined outputs (profiles, the moisture mass and, for one-
	dimensional constructions, the surface values) with their two output grids.
*/
#ifndef VlrNewProjectWPOutputsH
#define VlrNewProjectWPOutputsH

#include <string>

#include <QWizardPage>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace VALLORN {
	class Project;
}

namespace Wendle {
	class ParameterEdit;
}

/*! Reads the fields "geometryType", "thermalCalculation" and "leftIsOutside". */
class VlrNewProjectWPOutputs : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPOutputs(QWidget * parent = nullptr);

	/*! Offers the surface outputs for one-dimensional constructions and the moisture outputs
		for hygrothermal calculations only.
	*/
	void initializePage() override;
	/*! True while both output steps are positive numbers (also when skipped). */
	bool isComplete() const override;

	/*! Adds the two output grids and the checked outputs over the project's grid; nothing
		when skipped. Throws KOR::Exception for a quantity the program does not know.
	*/
	void createOutputs(VALLORN::Project & project) const;
	/*! Appends an output over the whole grid (unit of the quantity) and its assignment. */
	void createFieldOutput(VALLORN::Project & project, const std::string & name, const std::string & quantity,
						   const std::string & gridName) const;

	QCheckBox *				checkBoxSkip = nullptr;
	QGroupBox *				groupBox = nullptr;
	QCheckBox *				checkBoxOPTemperatureProfile = nullptr;
	QCheckBox *				checkBoxOPRelativeHumidityProfile = nullptr;
	QCheckBox *				checkBoxOPMoistureContentProfile = nullptr;
	QCheckBox *				checkBoxOPMoistureMassIntegral = nullptr;
	QGroupBox *				groupBox1DOutputs = nullptr;
	QCheckBox *				checkBoxOPSurfaceTemperature = nullptr;
	QCheckBox *				checkBoxOPSurfaceRelativeHumidity = nullptr;
	QCheckBox *				checkBoxOPSurfaceHeatFlux = nullptr;
	QGroupBox *				groupBox_2 = nullptr;
	Wendle::ParameterEdit *	lineEditFieldsGrid = nullptr;
	QComboBox *				comboBoxFieldsGrid = nullptr;
	Wendle::ParameterEdit *	lineEditSingleGrid = nullptr;
	QComboBox *				comboBoxSingleGrid = nullptr;

private slots:
	void on_checkBoxSkip_toggled(bool checked);
	void onLineEditEdited(const QString & text);
};

#endif // VlrNewProjectWPOutputsH

/*	New-project wizard: pure thermal or hygrothermal calculation, and the simulated time
	frame (start date and duration; the end date follows).
*/
#ifndef VlrNewProjectWPCalculationTypeH
#define VlrNewProjectWPCalculationTypeH

#include <QWizardPage>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace VALLORN {
	class Init;
}

namespace Wendle {
	class ParameterEdit;
}

/*! Registers the fields "thermalCalculation" and "hygrothermalCalculation". The page is
	complete only with a valid start date and duration, so that Finish never builds a
	project from a rejected date.
*/
class VlrNewProjectWPCalculationType : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPCalculationType(QWidget * parent = nullptr);

	/*! Writes balance equation module, start year, start and duration into the Init
		section; the end of the interval is cleared (the duration stands for it).
	*/
	void updateInit(VALLORN::Init & init) const;

	/*! Going Back keeps the choices. */
	void cleanupPage() override {}
	bool isComplete() const override;

	QRadioButton *			radioButtonPureThermal = nullptr;
	QRadioButton *			radioButtonHygrothermalSimulation = nullptr;
	QGroupBox *				groupBoxSimulationTimeFrame = nullptr;
	QLineEdit *				lineEditStartDate = nullptr;
	QLineEdit *				lineEditEndDate = nullptr;
	Wendle::ParameterEdit *	lineEditDuration = nullptr;
	QComboBox *				comboBoxUnitDuration = nullptr;

private slots:
	void on_lineEditStartDate_editingFinished();
	void on_lineEditDuration_editingFinishedSuccessfully();

private:
	/*! Start plus duration into the end date (shown only). */
	void updateEndDate();
};

#endif // VlrNewProjectWPCalculationTypeH

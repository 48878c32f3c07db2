/*	New-project wizard: the standard assessments after DIN 4108-3 the solver prepares
	outputs for.
*/
#ifndef VlrNewProjectWPAssessmentsH
#define VlrNewProjectWPAssessmentsH

#include <QWizardPage>

class QCheckBox;
class QGroupBox;

namespace VALLORN {
	class Project;
}

/*! Reads the fields "geometryType" and "thermalCalculation" when entered. */
class VlrNewProjectWPAssessments : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPAssessments(QWidget * parent = nullptr);

	/*! Offers the single-layer and mould checks for layered constructions only; for a pure
		thermal calculation the page is skipped (the solver assesses hygrothermal runs only).
	*/
	void initializePage() override;
	bool isComplete() const override { return true; }

	/*! Adds the checked assessments to the project; nothing when skipped. */
	void createAssessments(VALLORN::Project & project) const;

	QCheckBox *	checkBoxSkip = nullptr;
	QGroupBox *	groupBox = nullptr;
	QCheckBox *	checkBoxAssMoistening = nullptr;
	QCheckBox *	checkBoxAssMoisteningSingle = nullptr;
	QCheckBox *	checkBoxFrostDamages = nullptr;
	QCheckBox *	checkBoxMoldGrowth = nullptr;

private slots:
	void on_checkBoxSkip_toggled(bool checked);
};

#endif // VlrNewProjectWPAssessmentsH

/*	Chooses the standard assessments after DIN 4108-3 that the solver prepares for the
	project: moisture accumulation of the whole construction and of each layer, frost,
	mould at the inner surface. Every click changes the project through one undo step;
	assessments the dialog does not offer (or offers disabled) stay as the project has them.
*/
#ifndef VlrAssessmentSettingsDialogH
#define VlrAssessmentSettingsDialogH

#include <set>

#include <QDialog>

#include <VALLORN_Assessment.h>

class QCheckBox;

class VlrAssessmentSettingsDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrAssessmentSettingsDialog(QWidget * parent = nullptr);

	/*! The set the boxes give, the types without box or with a disabled one taken from the current set. */
	std::set<VALLORN::Assessment::AssessmentType> chosenSet(const std::set<VALLORN::Assessment::AssessmentType> & current) const;

	QCheckBox *	m_moistureTotal;
	QCheckBox *	m_moistureSingle;
	QCheckBox *	m_frost;
	QCheckBox *	m_mould;

private slots:
	/*! Stores the boxes' choice in the project (one undo step). */
	void checkBox_clicked();
};

#endif // VlrAssessmentSettingsDialogH

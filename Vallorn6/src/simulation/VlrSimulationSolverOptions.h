/*	The accuracy page of the simulation view: relative and absolute tolerances and the
	largest time step. Also holds the editing operations that store one solver parameter
	from an edit, used by the performance page too.
*/
#ifndef VlrSimulationSolverOptionsH
#define VlrSimulationSolverOptionsH

#include <QWidget>

#include <VALLORN_SolverSettings.h>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace Wendle {
	class ParameterEdit;
	class ValidatingLineEdit;
}

/*! Tolerances and largest time step; every change is an undoable command. */
class VlrSimulationSolverOptions : public QWidget {
	Q_OBJECT
public:
	explicit VlrSimulationSolverOptions(QWidget * parent = nullptr);

	/*! Stores the edit's value with unit as the parameter, unless it equals the stored one. */
	static void parameterEditingFinished(VALLORN::SolverSettings::para_t p, const Wendle::ParameterEdit * edit);
	/*! Stores the edit's value in the keyword's default unit; an empty accepted edit unsets
		the parameter. Nothing is pushed when nothing changes.
	*/
	static void parameterEditingFinished(VALLORN::SolverSettings::para_t p, const Wendle::ValidatingLineEdit * edit);

	/*! The layout of an option page (no margins) starting with its italic header text. */
	static QVBoxLayout * createPageLayout(QWidget * page, const QString & header);

public slots:
	void onProjectModified(int modificationType, void * data);

private slots:
	void on_lineEditRelTol_editingFinishedSuccessfully();
	void on_lineEditAbsTolEnergy_editingFinishedSuccessfully();
	void on_lineEditAbsTolMoisture_editingFinishedSuccessfully();
	void on_lineEditAbsTolAir_editingFinishedSuccessfully();
	void on_lineEditAbsTolSalt_editingFinishedSuccessfully();
	void on_lineEditAbsTolVOC_editingFinishedSuccessfully();
	void on_lineEditMaxDT_editingFinishedSuccessfully();

private:
	void updateUi();

	Wendle::ValidatingLineEdit *	m_lineEditRelTol;
	Wendle::ValidatingLineEdit *	m_lineEditAbsTolEnergy;
	Wendle::ValidatingLineEdit *	m_lineEditAbsTolMoisture;
	Wendle::ValidatingLineEdit *	m_lineEditAbsTolAir;
	Wendle::ValidatingLineEdit *	m_lineEditAbsTolSalt;
	Wendle::ValidatingLineEdit *	m_lineEditAbsTolVOC;
	Wendle::ParameterEdit *			m_lineEditMaxDT;
	QComboBox *						m_comboBoxMaxDT;
	QLabel *						m_labelAbsTolEnergy;
};

#endif // VlrSimulationSolverOptionsH

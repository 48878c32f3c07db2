/*	The performance page of the simulation view: integrator, linear equation solver,
	preconditioner, their limits, the first and smallest time step and two stability
	switches. Every change is an undoable replacement of the solver settings.
*/
#ifndef VlrSimulationPerformanceOptionsH
#define VlrSimulationPerformanceOptionsH

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace Wendle {
	class ParameterEdit;
	class ValidatingLineEdit;
}

/*! Numerical methods of the solver and their limits. */
class VlrSimulationPerformanceOptions : public QWidget {
	Q_OBJECT
public:
	explicit VlrSimulationPerformanceOptions(QWidget * parent = nullptr);

public slots:
	void onProjectModified(int modificationType, void * data);

private slots:
	void currentIndexChanged(int index);
	void on_checkBoxEnableStabilityLimitDetection_stateChanged(int state);
	void on_checkBoxStabiliyDetection_stateChanged(int state);
	void on_lineEditMaxOrder_editingFinishedSuccessfully();
	void on_lineEditNonLin_editingFinishedSuccessfully();
	void on_lineEditMaxNonLinIter_editingFinishedSuccessfully();
	void on_lineEditMaxKry_editingFinishedSuccessfully();
	void on_lineEditIterative_editingFinishedSuccessfully();
	void on_lineEditPreBand_editingFinishedSuccessfully();
	void on_lineEditPreILU_editingFinishedSuccessfully();
	void on_lineEditInitialDT_editingFinishedSuccessfully();
	void on_lineEditMinDT_editingFinishedSuccessfully();

private:
	void updateUi();
	void setFlag(int flag, int state);

	QComboBox *						m_comboBoxIntegrator;
	QComboBox *						m_comboBoxLesSolver;
	QComboBox *						m_comboBoxPreCond;
	Wendle::ValidatingLineEdit *	m_lineEditMaxOrder;
	Wendle::ValidatingLineEdit *	m_lineEditNonLin;
	Wendle::ValidatingLineEdit *	m_lineEditMaxNonLinIter;
	Wendle::ValidatingLineEdit *	m_lineEditIterative;
	Wendle::ValidatingLineEdit *	m_lineEditMaxKry;
	Wendle::ValidatingLineEdit *	m_lineEditPreBand;
	Wendle::ValidatingLineEdit *	m_lineEditPreILU;
	Wendle::ParameterEdit *			m_lineEditInitialDT;
	Wendle::ParameterEdit *			m_lineEditMinDT;
	QComboBox *						m_comboBoxInitialDT;
	QComboBox *						m_comboBoxMinDT;
	QCheckBox *						m_checkBoxEnableStabilityLimitDetection;
	QCheckBox *						m_checkBoxStabiliyDetection;
};

#endif // VlrSimulationPerformanceOptionsH

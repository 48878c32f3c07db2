/*	The physical model page of the simulation view: solved balance equations, model switches,
	thermal conductivity choice, default initial conditions, simulation time frame and the
	output settings. Every change is an undoable replacement of the Init block or of the
	output settings; the page refreshes from the project after each command.
*/
#ifndef VlrSimulationModelOptionsH
#define VlrSimulationModelOptionsH

#include <QWidget>

#include <VALLORN_Init.h>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class VlrSaltModelOptionsDialog;
class VlrVOCModelOptionsDialog;

namespace Wendle {
	class ParameterEdit;
	class ValidatingLineEdit;
}

/*! Physical model and output settings of a run. */
class VlrSimulationModelOptions : public QWidget {
	Q_OBJECT
public:
	explicit VlrSimulationModelOptions(QWidget * parent = nullptr);

public slots:
	void onProjectModified(int modificationType, void * data);

private slots:
	void onBalanceEquationsChanged();
	void onLambdaGroupsChanged();
	void onFlagClicked();
	void onSaltOptionsClicked();
	void onVOCOptionsClicked();
	void onRadioButtonLambdaSwitched();
	void onInitialTemperatureEdited();
	void onInitialRelativeHumidityEdited();
	void onStartDateEdited();
	void onEndDateEdited();
	void onDurationEdited();
	void onBinaryOutputsToggled(bool checked);
	void onOutputTimeUnitChanged(int index);
	void onOverHygRHEdited();
	void onAsciiPrecisionChanged();

private:
	void updateBalanceEquationModule();
	/*! Lambda choice and the default humidity of the heat group: only for runs without a moisture balance. */
	void updateHeatOnlyOptions();
	void updateInitFlag(int flag, bool checked);
	void updateInitOptions();
	void updateTimeFrame();
	void updateOutputs();
	void storeDuration();

	QGroupBox *						m_groupBoxBalanceEnergy;
	QGroupBox *						m_groupBoxBalanceMoisture;
	QGroupBox *						m_groupBoxBalanceAir;
	QGroupBox *						m_groupBoxBalanceSalt;
	QGroupBox *						m_groupBoxBalanceVOC;
	QPushButton *					m_pushButtonSaltOptions;
	QPushButton *					m_pushButtonVOCOptions;
	/*! Created on first use, kept for the page's life. */
	VlrSaltModelOptionsDialog *		m_saltDialog = nullptr;
	VlrVOCModelOptionsDialog *		m_vocDialog = nullptr;
	QCheckBox *						m_checkBoxUseAnisotropy;
	/*! Flag boxes, indexed by VALLORN::Init::flag_t (null for flags not edited here). */
	QCheckBox *						m_flagBoxes[VALLORN::Init::NUM_F];
	QWidget *						m_widgetLambdaOptions;
	QRadioButton *					m_radioButtonLambdaDry;
	QRadioButton *					m_radioButtonLambdaDesign;
	QRadioButton *					m_radioButtonMoistureDependent;
	Wendle::ValidatingLineEdit *	m_lineEditInitialTemperature;
	Wendle::ValidatingLineEdit *	m_lineEditInitialRelativeHumidityT;
	QLabel *						m_labelInitialRelativeHumidityT;
	QLabel *						m_labelInitialRelativeHumidityTUnit;
	Wendle::ValidatingLineEdit *	m_lineEditInitialRelativeHumidity;
	QLineEdit *						m_lineEditStartDate;
	QLineEdit *						m_lineEditEndDate;
	Wendle::ParameterEdit *			m_lineEditDuration;
	QComboBox *						m_comboBoxUnitDuration;
	QCheckBox *						m_checkBoxBinaryOutputs;
	QComboBox *						m_comboBoxOutputTimeUnit;
	Wendle::ValidatingLineEdit *	m_lineEditOverHygRH;
	QSpinBox *						m_spinBoxOutputASCIIPrecision;
	QLabel *						m_labelOutputASCIIPrecision;
};

#endif // VlrSimulationModelOptionsH

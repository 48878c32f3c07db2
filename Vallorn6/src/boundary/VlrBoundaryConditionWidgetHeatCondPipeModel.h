/*	Parameter page of the pipe collector kind of heat conduction boundary conditions: a pipe
	with flowing fluid in the construction, given by its supply temperature (fluid data as
	parameters or from glycol kind and content) or by its heat loss, optionally fed by the
	return temperature of the pipe at another interface.
*/
#ifndef VlrBoundaryConditionWidgetHeatCondPipeModelH
#define VlrBoundaryConditionWidgetHeatCondPipeModelH

#include <QDoubleSpinBox>

#include "VlrBoundaryConditionAbstractWidget.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

/*! The model fraction: the part of the pipe's cross-section inside the model. Only a full,
	half or quarter pipe fits an interface, so the box offers exactly 25, 50 and 100 %.
*/
class VlrPipeModelFractionSpinBox : public QDoubleSpinBox {
	Q_OBJECT
public:
	explicit VlrPipeModelFractionSpinBox(QWidget * parent = nullptr);
	/*! The offered value for a fraction in percent: up to 25 gives 25, up to 50 gives 50, else 100. */
	static double offeredValue(double percent);

	void stepBy(int steps) override;
	QValidator::State validate(QString & text, int & pos) const override;
	void fixup(QString & input) const override;

protected:
	StepEnabled stepEnabled() const override;
};

/*! Pipe collector page (kind PipeCollectorModel of HeatConduction). */
class VlrBoundaryConditionWidgetHeatCondPipeModel : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetHeatCondPipeModel(QWidget * parent = nullptr);

	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

public slots:
	void on_comboBoxPipeModelType_currentIndexChanged(int index);
	void on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(int state);
	void on_comboBoxGlycolKind_currentIndexChanged(int index);

private:
	void setGlycolInputsVisible(bool visible);

	/*! Item data of the current pipe model type: 0 heat loss, 1 defined supply, 2 adaptive. */
	int								m_pipeModelType = 1;
	QComboBox *						m_comboBoxPipeModelType = nullptr;
	QCheckBox *						m_checkBoxOtherInterface = nullptr;
	QLabel *						m_labelConnectedInterface = nullptr;
	QComboBox *						m_comboBoxConnectedInterface = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditLength = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditThickness = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditDiameter = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditConductivity = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeatCapacity = nullptr;
	VlrPipeModelFractionSpinBox *	m_doubleSpinBoxModelFraction = nullptr;
	QLabel *						m_labelGlycolContent = nullptr;
	QDoubleSpinBox *				m_doubleSpinBoxGlycolContent = nullptr;
	QLabel *						m_labelGlycolKind = nullptr;
	QComboBox *						m_comboBoxGlycolKind = nullptr;
	QGroupBox *						m_groupBoxOutputs = nullptr;
	/*! The output check boxes, indexed by BoundaryCond::output_t. */
	QCheckBox *						m_outputs[4] = {};
};

#endif // VlrBoundaryConditionWidgetHeatCondPipeModelH

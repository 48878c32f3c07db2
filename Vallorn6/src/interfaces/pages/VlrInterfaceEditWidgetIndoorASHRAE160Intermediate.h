/*	The page of the adaptive indoor climate after the intermediate method of ASHRAE 160: the
	indoor humidity follows the outdoor vapour pressure, the moisture generation of the
	occupants (by bedrooms and jetted tub, or a user load) and the ventilation, with air
	conditioning and dehumidification as options. A one-year preview shows the indoor climate
	that the data model generates from the location climate. Text inputs update the preview
	after a pause in typing.
*/
#ifndef VlrInterfaceEditWidgetIndoorASHRAE160IntermediateH
#define VlrInterfaceEditWidgetIndoorASHRAE160IntermediateH

#include "VlrInterfaceEditWidgetBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}
namespace Wendle {
	class ValidatingLineEdit;
}

/*! ASHRAE 160 intermediate indoor climate. */
class VlrInterfaceEditWidgetIndoorASHRAE160Intermediate : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetIndoorASHRAE160Intermediate(QWidget * parent);
	~VlrInterfaceEditWidgetIndoorASHRAE160Intermediate() override;

	void populateUi(const VALLORN::Interface & iface) override;
	/*! Writes nothing while an input that the choices need is invalid. */
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;
	/*! The data model's defaults: residential, one bedroom, standard ventilation, no options. */
	void applyDefaults();

	/*! The chart models: indoor temperature, indoor relative humidity (for tests). */
	PLV::LineSeriesContentModel * chartModel(int i) const { return m_models[i]; }
	/*! The status text of the preview (empty while the preview shows). */
	QString previewMessage() const;

public slots:
	void onInputEdited();
	void on_spinBoxBedrooms_valueChanged(int);
	void on_checkBoxJettedTub_clicked();
	void on_checkBoxAirConditioning_clicked();
	void on_checkBoxDehumidification_clicked();
	void on_comboBoxOccupancyType_currentIndexChanged(int);
	void on_comboBoxVentilationMode_currentIndexChanged(int);
	void updateASHRAE160View();

private:
	/*! Fills the inputs from the stored settings (defaults for what is not stored). */
	void readFromInterface(const VALLORN::Interface & iface);
	/*! Shows the data model's defaults in every input. */
	void showDefaults();
	/*! True when every input the current choices need holds a valid value (no message). */
	bool inputsValid() const;
	void applyEnablingRules();
	bool isUserDefinedVentilation() const;
	bool isUserDefinedMoistureLoad() const;
	void setChartsVisible(bool visible);

	QCheckBox *						m_checkBoxAirConditioning = nullptr;
	QGroupBox *						m_groupBoxNoHVAC = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditBuildingVolume = nullptr;
	QComboBox *						m_comboBoxOccupancyType = nullptr;
	QLabel *						m_labelBedrooms = nullptr;
	QSpinBox *						m_spinBoxBedrooms = nullptr;
	QLabel *						m_labelMoistureLoad = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditMoistureLoad = nullptr;
	QComboBox *						m_comboBoxVentilationMode = nullptr;
	QLabel *						m_labelAirChange = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditAirChange = nullptr;
	QCheckBox *						m_checkBoxJettedTub = nullptr;
	QCheckBox *						m_checkBoxDehumidification = nullptr;
	QLabel *						m_labelSetPoint = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditSetPoint = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeat = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVapor = nullptr;
	QLabel *						m_labelCalculationError = nullptr;
	PLV::Chart *					m_charts[2] = {};
	PLV::LineSeriesContentModel *	m_models[2] = {};
	const VALLORN::Interface *		m_interface = nullptr;
	/*! True while the inputs are set in code (no preview per input). */
	bool							m_filling = false;
};

#endif // VlrInterfaceEditWidgetIndoorASHRAE160IntermediateH

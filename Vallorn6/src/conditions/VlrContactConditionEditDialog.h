/*	The editor of one contact condition: an air/material boundary, a foil with a constant
	sd-value, an adaptive foil of the material database with its sd curves, additional
	resistances or a VOC mass transfer coefficient, each on its own page. The dialog changes
	only the condition handed to edit(), and that only when the user accepts.
*/
#ifndef VlrContactConditionEditDialogH
#define VlrContactConditionEditDialogH

#include <vector>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace MM {
	class Material;
}

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}

namespace VALLORN {
	class ContactCond;
}

namespace Wendle {
	class ValidatingLineEdit;
}

/*! Modal editor of a contact condition; the condition list keeps one. */
class VlrContactConditionEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrContactConditionEditDialog(QWidget * parent);

	/*! Edits the condition (index in the project's contact conditions, -1 for a new one).
		False on Cancel (condition untouched); true with the condition rewritten as a whole.
	*/
	bool edit(VALLORN::ContactCond & condition, int index);

public slots:
	void accept() override;
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxKind_currentIndexChanged(int index);
	void on_comboBox_FoilName_currentIndexChanged(int index);
	void on_comboBox_FoilNameAdaptive_currentIndexChanged(int index);
	void on_checkBoxHeatFlow_clicked(bool checked);
	void on_checkBoxVaporDiffusion_clicked(bool checked);
	void on_checkBoxLiquidWater_clicked(bool checked);
	void on_checkBoxAir_clicked(bool checked);

private:
	void setupForm();
	int currentKind() const;
	/*! The foil data set behind the current foil selection of the type, nullptr when none. */
	const MM::Material * selectedFoilMaterial(int type, int kind) const;
	void showPage(int type);
	void updateKindComboBox(int type);
	void updateAirMaterialBoundaryPage();
	void updateFoilPage();
	void updateAdaptiveFoilPage();
	void updateResistancePage();
	/*! The first enabled, editable and invalid number edit of the shown page, nullptr when none. */
	Wendle::ValidatingLineEdit * firstInvalidEdit() const;
	void storeInput(VALLORN::ContactCond & condition) const;

	VALLORN::ContactCond *			m_contactCond = nullptr;
	int								m_index = -1;
	std::vector<std::vector<int> >	m_kinds;
	PLV::LineSeriesContentModel *	m_chartModel = nullptr;

	QLineEdit *					m_lineEditName = nullptr;
	QComboBox *					m_comboBoxType = nullptr;
	QComboBox *					m_comboBoxKind = nullptr;
	QLabel *					m_labelKind = nullptr;
	QStackedWidget *			m_stackedWidget = nullptr;
	// resistances
	QCheckBox *					m_checkBoxHeatFlow = nullptr;
	QCheckBox *					m_checkBoxVaporDiffusion = nullptr;
	QCheckBox *					m_checkBoxLiquidWater = nullptr;
	QCheckBox *					m_checkBoxAir = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeatFlowResistance = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVaporDiffusionSDValue = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditLiquidWaterResistance = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditAirFlowResistance = nullptr;
	QLabel *					m_labelUnitHeatFlow = nullptr;
	QLabel *					m_labelUnitVaporDiffusion = nullptr;
	QLabel *					m_labelUnitLiquidWaters = nullptr;
	QLabel *					m_labelUnitAir = nullptr;
	// foil
	QComboBox *					m_comboBoxFoilName = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditFoilSDValue = nullptr;
	// adaptive foil
	QComboBox *					m_comboBoxFoilNameAdaptive = nullptr;
	QRadioButton *				m_radioButtonPositive = nullptr;
	QRadioButton *				m_radioButtonNegative = nullptr;
	PLV::Chart *				m_widgetFoilChart = nullptr;
	// air/material boundary
	Wendle::ValidatingLineEdit *	m_lineEditHeat = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeatSlope = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeatExponent = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVapor = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVaporSlope = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVaporExponent = nullptr;
	QLabel *					m_labelHeatSlope = nullptr;
	QLabel *					m_labelHeatExponent = nullptr;
	QLabel *					m_labelVaporSlope = nullptr;
	QLabel *					m_labelVaporExponent = nullptr;
	QCheckBox *					m_checkBoxAirBoundaryLiquid = nullptr;
	QCheckBox *					m_checkBoxAirBoundaryHarmonicVapor = nullptr;
	// VOC mass transfer
	Wendle::ValidatingLineEdit *	m_lineEditVOC = nullptr;

	QDialogButtonBox *			m_buttonBox = nullptr;
};

#endif // VlrContactConditionEditDialogH

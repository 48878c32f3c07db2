/*	The form of the field condition editor: the specification group (name, type, schedule), one
	page per field condition type in a stacked widget and the button box. The form only builds
	and names the widgets; ranges, defaults and list contents are the dialog's.
*/
#ifndef VlrFieldConditionEditFormH
#define VlrFieldConditionEditFormH

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class VlrCCSelectorWidget;

namespace Wendle {
	class ValidatingLineEdit;
}

/*! The widgets of the field condition editor, built into a dialog by setupUi(). */
class VlrFieldConditionEditForm {
public:
	/*! Builds the widgets into the dialog (object names as the dialog's slots expect them). */
	void setupUi(QDialog * dialog);

	QLineEdit *			lineEditName = nullptr;
	QComboBox *			comboBoxType = nullptr;
	QComboBox *			comboBoxSchedule = nullptr;
	QPushButton *		pushButtonEditSchedule = nullptr;
	QStackedWidget *	stackedWidget = nullptr;
	QDialogButtonBox *	buttonBox = nullptr;

	// 0 energy source
	QRadioButton *			radioButtonEnergySourceDensity = nullptr;
	QRadioButton *			radioButtonEnergySourcePower = nullptr;
	VlrCCSelectorWidget *	widgetCCSelectEnergySource = nullptr;
	QComboBox *				comboBoxEneSourceSensorTemperature = nullptr;
	QLabel *				labelEditEnergySourceLimitT = nullptr;
	QLabel *				labelEditEnergySourceLimitDeltaT = nullptr;
	Wendle::ValidatingLineEdit *	lineEditEnergySourceLimitT = nullptr;
	Wendle::ValidatingLineEdit *	lineEditEnergySourceLimitDeltaT = nullptr;
	// 1 moisture source
	QRadioButton *			radioButtonMoistureSourceDensity = nullptr;
	QRadioButton *			radioButtonMoistureMassFlow = nullptr;
	VlrCCSelectorWidget *	widgetCCSelectMoistureSource = nullptr;
	QCheckBox *				checkBoxMoistureSourceDefaultMinimum = nullptr;
	QCheckBox *				checkBoxMoistureSourceDefaultMaximum = nullptr;
	QLabel *				labelUserDefinedMinimum = nullptr;
	QLabel *				labelUserDefinedMaximum = nullptr;
	Wendle::ValidatingLineEdit *	lineEditMoistureSourceDefaultMinimum = nullptr;
	Wendle::ValidatingLineEdit *	lineEditMoistureSourceDefaultMaximum = nullptr;
	// 2 long-wave radiation
	QCheckBox *				checkBox_XDirection = nullptr;
	QCheckBox *				checkBox_YDirection = nullptr;
	QCheckBox *				checkBox_ZDirection = nullptr;
	QLabel *				labelCaptionLeftEmission = nullptr;
	QLabel *				labelCaptionRightEmission = nullptr;
	QLabel *				labelCaptionBottomEmission = nullptr;
	QLabel *				labelCaptionTopEmission = nullptr;
	QLabel *				labelCaptionBackEmission = nullptr;
	QLabel *				labelCaptionFrontEmission = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_LeftEmissionCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_RightEmissionCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_BottomEmissionCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_TopEmissionCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_BackEmissionCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_FrontEmissionCoefficient = nullptr;
	// 3 air change
	QRadioButton *			radioButtonAirChangeRate = nullptr;
	QRadioButton *			radioButtonAirVolumeFlow = nullptr;
	VlrCCSelectorWidget *	widgetCCSelectAirChange = nullptr;
	// 4 leakage convection
	VlrCCSelectorWidget *	widgetCCSelectWTAConvection = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_WTAConvectionKCL = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_WTAConvectionBuildingHeight = nullptr;
	Wendle::ValidatingLineEdit *	lineEdit_WTAConvectionMechPressure = nullptr;
	QRadioButton *			radioButton_WTAConvXDirection = nullptr;
	QRadioButton *			radioButton_WTAConvYDirection = nullptr;
	QRadioButton *			radioButton_WTAConvZDirection = nullptr;
	// 5 ground water flow
	VlrCCSelectorWidget *	widgetCCSelectGroundWaterFlow = nullptr;
	QComboBox *				comboBoxGroundWaterFlowDirections = nullptr;
	// 6 VOC source
	VlrCCSelectorWidget *	widgetCCSelectVOCSource = nullptr;
	// 7 rain source
	QComboBox *				comboBoxRainSourceInterface = nullptr;
	Wendle::ValidatingLineEdit *	lineEditRainSourceFraction = nullptr;
	QRadioButton *			radioButton_RainSourceXDirection = nullptr;
	QRadioButton *			radioButton_RainSourceYDirection = nullptr;
	QRadioButton *			radioButton_RainSourceZDirection = nullptr;
	// 8 heat exchanger
	VlrCCSelectorWidget *	widgetCCSelectHeatExchangerTemperature = nullptr;
	Wendle::ValidatingLineEdit *	lineEditHeatExchangerTransferCoefficient = nullptr;
	// 9 water convection
	Wendle::ValidatingLineEdit *	lineEditWaterConvectionDampingFactor = nullptr;
	Wendle::ValidatingLineEdit *	lineEditWaterConvectionPhysicalHeight = nullptr;
	// 10 volume absorption
	VlrCCSelectorWidget *	widgetCCSelectVolumeAbsorptionShortwaveRadiation = nullptr;
	Wendle::ValidatingLineEdit *	lineEditVolumeAbsorptionSurfaceReflection = nullptr;
	Wendle::ValidatingLineEdit *	lineEditVolumeAbsorptionExtinction = nullptr;
	Wendle::ValidatingLineEdit *	lineEditVolumeAbsorptionExtinction2 = nullptr;
	Wendle::ValidatingLineEdit *	lineEditVolumeAbsorptionExtinction2Weight = nullptr;
	QComboBox *				comboBoxVolumeAbsorptionFlowDirections = nullptr;
};

#endif // VlrFieldConditionEditFormH

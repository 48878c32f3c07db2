#include "VlrFieldConditionEditForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrCCSelectorWidget.h"

namespace {

QString tr(const char * text) {
	return QCoreApplication::translate("VlrFieldConditionEditDialog", text);
}

template <typename W>
W * named(W * w, const char * name) {
	w->setObjectName(name);
	return w;
}

QLabel * label(QWidget * parent, const char * name, const char * text) {
	return named(new QLabel(tr(text), parent), name);
}

Wendle::ValidatingLineEdit * edit(QWidget * parent, const char * name) {
	return named(new Wendle::ValidatingLineEdit(parent), name);
}

QRadioButton * radio(QWidget * parent, const char * name, const char * text, bool checked = false) {
	QRadioButton * r = named(new QRadioButton(tr(text), parent), name);
	r->setChecked(checked);
	return r;
}

QGroupBox * group(QWidget * page, const char * name, const char * title) {
	QGroupBox * g = named(new QGroupBox(tr(title), page), name);
	page->layout()->addWidget(g);
	return g;
}

/*! A climate-data group with an optional row of two radio buttons above the selector. */
VlrCCSelectorWidget * climateGroup(QWidget * page, const char * groupName, const char * selectorName,
								   QRadioButton * first = nullptr, QRadioButton * second = nullptr) {
	QGroupBox * g = group(page, groupName, "Climate data");
	QVBoxLayout * l = new QVBoxLayout(g);
	if (first != nullptr) {
		first->setParent(g);
		second->setParent(g);
		QHBoxLayout * h = new QHBoxLayout;
		h->addWidget(first);
		h->addWidget(second);
		h->addStretch(1);
		l->addLayout(h);
	}
	VlrCCSelectorWidget * s = named(new VlrCCSelectorWidget(g), selectorName);
	l->addWidget(s);
	return s;
}

QHBoxLayout * row(std::initializer_list<QWidget *> widgets) {
	QHBoxLayout * h = new QHBoxLayout;
	for (QWidget * w : widgets)
		h->addWidget(w);
	h->addStretch(1);
	return h;
}

} // namespace


void VlrFieldConditionEditForm::setupUi(QDialog * dialog) {
	dialog->setObjectName("VlrFieldConditionEditDialog");
	dialog->setWindowTitle(tr("Field condition"));
	dialog->resize(868, 563);
	QVBoxLayout * layout = new QVBoxLayout(dialog);

	QGroupBox * spec = named(new QGroupBox(tr("Specification"), dialog), "groupBoxSpecification");
	QGridLayout * s = new QGridLayout(spec);
	lineEditName = named(new QLineEdit(spec), "lineEditName");
	comboBoxType = named(new QComboBox(spec), "comboBoxType");
	comboBoxType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	comboBoxSchedule = named(new QComboBox(spec), "comboBoxSchedule");
	comboBoxSchedule->setEditable(true);
	comboBoxSchedule->setInsertPolicy(QComboBox::NoInsert);
	comboBoxSchedule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	pushButtonEditSchedule = named(new QPushButton(tr("Edit..."), spec), "pushButtonEditSchedule");
	pushButtonEditSchedule->setAutoDefault(false);
	s->addWidget(label(spec, "labelName", "Name:"), 0, 0);
	s->addWidget(lineEditName, 0, 1);
	s->addWidget(label(spec, "labelType", "Type:"), 1, 0);
	s->addWidget(comboBoxType, 1, 1);
	s->addWidget(label(spec, "label", "Schedule:"), 2, 0);
	QHBoxLayout * scheduleRow = new QHBoxLayout;
	scheduleRow->addWidget(comboBoxSchedule);
	scheduleRow->addWidget(pushButtonEditSchedule);
	s->addLayout(scheduleRow, 2, 1);
	s->setColumnStretch(1, 1);
	layout->addWidget(spec);

	stackedWidget = named(new QStackedWidget(dialog), "stackedWidget");
	auto page = [this](const char * name) {
		QWidget * p = named(new QWidget(stackedWidget), name);
		new QVBoxLayout(p);
		stackedWidget->addWidget(p);
		return p;
	};
	auto finish = [](QWidget * p) { static_cast<QVBoxLayout *>(p->layout())->addStretch(1); };

	// 0 energy source
	QWidget * p = page("pageEnergySource");
	radioButtonEnergySourceDensity = radio(p, "radioButtonEnergySourceDensity", "Source density", true);
	radioButtonEnergySourcePower = radio(p, "radioButtonEnergySourcePower", "Source (Power)");
	widgetCCSelectEnergySource = climateGroup(p, "groupBoxClimateEnergySource", "widgetCCSelectEnergySource",
											  radioButtonEnergySourceDensity, radioButtonEnergySourcePower);
	QGroupBox * g = group(p, "groupBoxParameterMoistureSource_2", "Parameter");
	QGridLayout * grid = new QGridLayout(g);
	grid->addWidget(label(g, "label_9", "Temperature sensor output (if empty, energy source won't be limited):"), 0, 0, 1, 3);
	comboBoxEneSourceSensorTemperature = named(new QComboBox(g), "comboBoxEneSourceSensorTemperature");
	grid->addWidget(comboBoxEneSourceSensorTemperature, 1, 0, 1, 3);
	labelEditEnergySourceLimitT = label(g, "labelEditEnergySourceLimitT", "Temperature limit:");
	lineEditEnergySourceLimitT = edit(g, "lineEditEnergySourceLimitT");
	grid->addWidget(labelEditEnergySourceLimitT, 2, 0);
	grid->addWidget(lineEditEnergySourceLimitT, 2, 1);
	grid->addWidget(named(new QLabel("C", g), "label_7"), 2, 2);
	labelEditEnergySourceLimitDeltaT = label(g, "labelEditEnergySourceLimitDeltaT", "Control tolerance:");
	lineEditEnergySourceLimitDeltaT = edit(g, "lineEditEnergySourceLimitDeltaT");
	grid->addWidget(labelEditEnergySourceLimitDeltaT, 3, 0);
	grid->addWidget(lineEditEnergySourceLimitDeltaT, 3, 1);
	grid->addWidget(named(new QLabel("K", g), "label_8"), 3, 2);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 1 moisture source
	p = page("pageMoistureSource");
	radioButtonMoistureSourceDensity = radio(p, "radioButtonMoistureSourceDensity", "Moisture source density", true);
	radioButtonMoistureMassFlow = radio(p, "radioButtonMoistureMassFlow", "Moisture mass flow");
	widgetCCSelectMoistureSource = climateGroup(p, "groupBoxClimateMoistureSource", "widgetCCSelectMoistureSource",
												radioButtonMoistureSourceDensity, radioButtonMoistureMassFlow);
	g = group(p, "groupBoxParameterMoistureSource", "Parameter");
	grid = new QGridLayout(g);
	grid->addWidget(label(g, "label_5", "Minimum moisture content for negative moisture source"), 0, 0, 1, 3);
	checkBoxMoistureSourceDefaultMinimum = named(new QCheckBox(tr("Default minimum"), g), "checkBoxMoistureSourceDefaultMinimum");
	grid->addWidget(checkBoxMoistureSourceDefaultMinimum, 1, 0, 1, 3);
	labelUserDefinedMinimum = label(g, "labelUserDefinedMinimum", "User defined");
	lineEditMoistureSourceDefaultMinimum = edit(g, "lineEditMoistureSourceDefaultMinimum");
	grid->addWidget(labelUserDefinedMinimum, 2, 0);
	grid->addWidget(lineEditMoistureSourceDefaultMinimum, 2, 1);
	grid->addWidget(named(new QLabel("m3/m3", g), "label_3"), 2, 2);
	grid->addWidget(label(g, "label_6", "Maximum moisture content for positive moisture source"), 3, 0, 1, 3);
	checkBoxMoistureSourceDefaultMaximum = named(new QCheckBox(tr("Default maximum"), g), "checkBoxMoistureSourceDefaultMaximum");
	grid->addWidget(checkBoxMoistureSourceDefaultMaximum, 4, 0, 1, 3);
	labelUserDefinedMaximum = label(g, "labelUserDefinedMaximum", "User defined");
	lineEditMoistureSourceDefaultMaximum = edit(g, "lineEditMoistureSourceDefaultMaximum");
	grid->addWidget(labelUserDefinedMaximum, 5, 0);
	grid->addWidget(lineEditMoistureSourceDefaultMaximum, 5, 1);
	grid->addWidget(named(new QLabel("m3/m3", g), "label_4"), 5, 2);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 2 long-wave radiation
	p = page("pageLWRadiation");
	g = group(p, "groupBoxLWEmission", "Long-wave radiation emission coefficients");
	grid = new QGridLayout(g);
	struct Direction {
		const char * box; const char * text;
		const char * l1; const char * t1; const char * e1; const char * l2; const char * t2; const char * e2;
		QCheckBox ** boxPtr; QLabel ** l1Ptr; Wendle::ValidatingLineEdit ** e1Ptr; QLabel ** l2Ptr; Wendle::ValidatingLineEdit ** e2Ptr;
	};
	const Direction directions[] = {
		{ "checkBox_XDirection", "X-Direction", "labelCaptionLeftEmission", "Left side [-]:", "lineEdit_LeftEmissionCoefficient",
		  "labelCaptionRightEmission", "Right side [-]:", "lineEdit_RightEmissionCoefficient", &checkBox_XDirection,
		  &labelCaptionLeftEmission, &lineEdit_LeftEmissionCoefficient, &labelCaptionRightEmission, &lineEdit_RightEmissionCoefficient },
		{ "checkBox_YDirection", "Y-Direction", "labelCaptionBottomEmission", "Bottom side [-]:", "lineEdit_BottomEmissionCoefficient",
		  "labelCaptionTopEmission", "Top side [-]:", "lineEdit_TopEmissionCoefficient", &checkBox_YDirection,
		  &labelCaptionBottomEmission, &lineEdit_BottomEmissionCoefficient, &labelCaptionTopEmission, &lineEdit_TopEmissionCoefficient },
		{ "checkBox_ZDirection", "Z-Direction", "labelCaptionBackEmission", "Back side [-]:", "lineEdit_BackEmissionCoefficient",
		  "labelCaptionFrontEmission", "Front side [-]:", "lineEdit_FrontEmissionCoefficient", &checkBox_ZDirection,
		  &labelCaptionBackEmission, &lineEdit_BackEmissionCoefficient, &labelCaptionFrontEmission, &lineEdit_FrontEmissionCoefficient },
	};
	int r = 0;
	for (const Direction & d : directions) {
		*d.boxPtr = named(new QCheckBox(tr(d.text), g), d.box);
		grid->addWidget(*d.boxPtr, r++, 0, 1, 2);
		*d.l1Ptr = label(g, d.l1, d.t1);
		*d.e1Ptr = edit(g, d.e1);
		grid->addWidget(*d.l1Ptr, r, 0);
		grid->addWidget(*d.e1Ptr, r++, 1);
		*d.l2Ptr = label(g, d.l2, d.t2);
		*d.e2Ptr = edit(g, d.e2);
		grid->addWidget(*d.l2Ptr, r, 0);
		grid->addWidget(*d.e2Ptr, r++, 1);
	}
	grid->setColumnStretch(1, 1);
	finish(p);

	// 3 air change
	p = page("pageAirChange");
	radioButtonAirChangeRate = radio(p, "radioButtonAirChangeRate", "Air change rate", true);
	radioButtonAirVolumeFlow = radio(p, "radioButtonAirVolumeFlow", "Air volume flow");
	widgetCCSelectAirChange = climateGroup(p, "groupBoxClimateDataAirChange", "widgetCCSelectAirChange",
										   radioButtonAirChangeRate, radioButtonAirVolumeFlow);
	finish(p);

	// 4 leakage convection after WTA 6-2
	p = page("pageWTAConvection");
	widgetCCSelectWTAConvection = climateGroup(p, "groupBoxClimateWTAConvection", "widgetCCSelectWTAConvection");
	g = group(p, "groupBoxParameterWTAConvection", "Parameter");
	grid = new QGridLayout(g);
	lineEdit_WTAConvectionKCL = edit(g, "lineEdit_WTAConvectionKCL");
	lineEdit_WTAConvectionBuildingHeight = edit(g, "lineEdit_WTAConvectionBuildingHeight");
	lineEdit_WTAConvectionMechPressure = edit(g, "lineEdit_WTAConvectionMechPressure");
	grid->addWidget(label(g, "label_CaptionQ50", "Air permeance of the \u201cmoisture leaks\u201d of the component [m3/m2hPa]:"), 0, 0);
	grid->addWidget(lineEdit_WTAConvectionKCL, 0, 1);
	grid->addWidget(label(g, "label_CaptionBuildingHeight", "Height of the continuous air space in building [m]:"), 1, 0);
	grid->addWidget(lineEdit_WTAConvectionBuildingHeight, 1, 1);
	grid->addWidget(label(g, "label_CaptionMechPressure", "Pressure difference due to mechanical ventilation systems [Pa]:"), 2, 0);
	grid->addWidget(lineEdit_WTAConvectionMechPressure, 2, 1);
	grid->addWidget(label(g, "label_2", "Air flow direction"), 3, 0);
	radioButton_WTAConvXDirection = radio(g, "radioButton_WTAConvXDirection", "X-Direction");
	radioButton_WTAConvYDirection = radio(g, "radioButton_WTAConvYDirection", "Y-Direction");
	radioButton_WTAConvZDirection = radio(g, "radioButton_WTAConvZDirection", "Z-Direction");
	grid->addLayout(row({ radioButton_WTAConvXDirection, radioButton_WTAConvYDirection, radioButton_WTAConvZDirection }), 3, 1);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 5 ground water flow
	p = page("pageMediaFlow");
	widgetCCSelectGroundWaterFlow = climateGroup(p, "groupBoxClimateGroundWaterFlow", "widgetCCSelectGroundWaterFlow");
	g = group(p, "groupBoxParameterGroundWaterFlow", "Parameter");
	grid = new QGridLayout(g);
	comboBoxGroundWaterFlowDirections = named(new QComboBox(g), "comboBoxGroundWaterFlowDirections");
	grid->addWidget(label(g, "label_CaptionQ50_2", "Flow direction:"), 0, 0);
	grid->addWidget(comboBoxGroundWaterFlowDirections, 0, 1);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 6 VOC source
	p = page("pageVOCSource");
	widgetCCSelectVOCSource = climateGroup(p, "groupBoxClimateVOCSource", "widgetCCSelectVOCSource");
	finish(p);

	// 7 rain source
	p = page("pageRainSource");
	g = group(p, "groupBoxRainSourceInterfaceConnection", "Interface");
	QVBoxLayout * v = new QVBoxLayout(g);
	comboBoxRainSourceInterface = named(new QComboBox(g), "comboBoxRainSourceInterface");
	v->addWidget(label(g, "label_10", "Interface with rain"));
	v->addWidget(comboBoxRainSourceInterface);
	g = group(p, "groupBoxRainSourceParameter", "Parameter");
	grid = new QGridLayout(g);
	lineEditRainSourceFraction = edit(g, "lineEditRainSourceFraction");
	grid->addWidget(label(g, "label_12", "Fraction of normal rain flow [-]"), 0, 0);
	grid->addWidget(lineEditRainSourceFraction, 0, 1);
	grid->addWidget(label(g, "label_11", "Thickness direction"), 1, 0);
	radioButton_RainSourceXDirection = radio(g, "radioButton_RainSourceXDirection", "X-Direction");
	radioButton_RainSourceYDirection = radio(g, "radioButton_RainSourceYDirection", "Y-Direction");
	radioButton_RainSourceZDirection = radio(g, "radioButton_RainSourceZDirection", "Z-Direction");
	grid->addLayout(row({ radioButton_RainSourceXDirection, radioButton_RainSourceYDirection, radioButton_RainSourceZDirection }), 1, 1);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 8 heat exchanger
	p = page("pageHeatExchanger");
	widgetCCSelectHeatExchangerTemperature = climateGroup(p, "groupBoxClimateHeatExchanger", "widgetCCSelectHeatExchangerTemperature");
	g = group(p, "groupBoxParameterHeatExchanger", "Parameter");
	grid = new QGridLayout(g);
	lineEditHeatExchangerTransferCoefficient = edit(g, "lineEditHeatExchangerTransferCoefficient");
	grid->addWidget(label(g, "label_16", "Heat transfer coefficient from the heat exchanger to the surrounding"), 0, 0, 1, 3);
	grid->addWidget(label(g, "labelHeatExchangerPara", "Transfer coefficient"), 1, 0);
	grid->addWidget(lineEditHeatExchangerTransferCoefficient, 1, 1);
	grid->addWidget(named(new QLabel("W/K", g), "label_14"), 1, 2);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 9 water convection
	p = page("pageWaterConvection");
	g = group(p, "groupBoxParameterHeatExchanger_2", "Parameter");
	grid = new QGridLayout(g);
	lineEditWaterConvectionDampingFactor = edit(g, "lineEditWaterConvectionDampingFactor");
	lineEditWaterConvectionPhysicalHeight = edit(g, "lineEditWaterConvectionPhysicalHeight");
	grid->addWidget(label(g, "label_17", "Damping factor for convection speed calculation"), 0, 0, 1, 3);
	grid->addWidget(label(g, "labelHeatExchangerPara_2", "Damping factor"), 1, 0);
	grid->addWidget(lineEditWaterConvectionDampingFactor, 1, 1);
	grid->addWidget(named(new QLabel("---", g), "label_15"), 1, 2);
	grid->addWidget(label(g, "label_13", "Physical height of convection area"), 2, 0, 1, 3);
	grid->addWidget(label(g, "label_18", "Physical height"), 4, 0);
	grid->addWidget(lineEditWaterConvectionPhysicalHeight, 4, 1);
	grid->addWidget(named(new QLabel("m", g), "label_19"), 4, 2);
	grid->setColumnStretch(1, 1);
	finish(p);

	// 10 volume absorption
	p = page("pageVolumeAbsorption");
	widgetCCSelectVolumeAbsorptionShortwaveRadiation = climateGroup(p, "groupBoxClimateShortwaveRadiation",
																	 "widgetCCSelectVolumeAbsorptionShortwaveRadiation");
	g = group(p, "groupBoxVolumeAbsorptionParameter", "Parameter");
	grid = new QGridLayout(g);
	lineEditVolumeAbsorptionSurfaceReflection = edit(g, "lineEditVolumeAbsorptionSurfaceReflection");
	lineEditVolumeAbsorptionExtinction = edit(g, "lineEditVolumeAbsorptionExtinction");
	lineEditVolumeAbsorptionExtinction2 = edit(g, "lineEditVolumeAbsorptionExtinction2");
	lineEditVolumeAbsorptionExtinction2Weight = edit(g, "lineEditVolumeAbsorptionExtinction2Weight");
	comboBoxVolumeAbsorptionFlowDirections = named(new QComboBox(g), "comboBoxVolumeAbsorptionFlowDirections");
	grid->addWidget(label(g, "label_21", "Surface reflection"), 0, 0, 1, 2);
	grid->addWidget(label(g, "labelHeatExchangerPara_3", "Reflection"), 1, 0);
	grid->addWidget(lineEditVolumeAbsorptionSurfaceReflection, 1, 1);
	grid->addWidget(label(g, "label_20", "Volume absorption (extinction) of the medium"), 2, 0, 1, 2);
	grid->addWidget(label(g, "label_22", "Extinction"), 3, 0);
	grid->addWidget(lineEditVolumeAbsorptionExtinction, 3, 1);
	grid->addWidget(label(g, "label_24", "Extinction 2"), 4, 0);
	grid->addWidget(lineEditVolumeAbsorptionExtinction2, 4, 1);
	grid->addWidget(label(g, "label_25", "Band 2 weight"), 5, 0);
	grid->addWidget(lineEditVolumeAbsorptionExtinction2Weight, 5, 1);
	grid->addWidget(label(g, "label_23", "Direction of the radative flow"), 6, 0, 1, 2);
	grid->addWidget(label(g, "label_CaptionQ50_3", "Flow direction:"), 7, 0);
	grid->addWidget(comboBoxVolumeAbsorptionFlowDirections, 7, 1);
	grid->setColumnStretch(1, 1);
	finish(p);

	layout->addWidget(stackedWidget, 1);
	buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog),
					  "buttonBox");
	QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
	QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
	layout->addWidget(buttonBox);

	QWidget * order[] = { lineEditName, comboBoxType, comboBoxSchedule, pushButtonEditSchedule, checkBox_XDirection,
						  lineEdit_LeftEmissionCoefficient, lineEdit_RightEmissionCoefficient, checkBox_YDirection,
						  lineEdit_BottomEmissionCoefficient, lineEdit_TopEmissionCoefficient, checkBox_ZDirection,
						  lineEdit_BackEmissionCoefficient, lineEdit_FrontEmissionCoefficient, radioButtonAirChangeRate,
						  radioButtonAirVolumeFlow };
	for (unsigned int i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
		QWidget::setTabOrder(order[i - 1], order[i]);
}

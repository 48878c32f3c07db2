/*
 * Builds the widgets of the field condition editor: a specification box on top, a stack of eleven
 * pages below it and the button box at the end. The helpers nest: group boxes fill a page from top
 * to bottom, grids fill a group box, and rows fill a grid. setupUi() runs them page by page and
 * keeps the widgets in members of the form. The order of calls matters: a page needs its layout
 * before its first group and its stretch after the last one, and the tab order needs the finished
 * widgets. Combo boxes stay without items here and edits without values.
 */
#include "VlrFieldConditionEditForm.h"

#include <QByteArray>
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

#include <Wendle_DisplayUnit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrCCSelectorWidget.h"
#include "VlrDisplayUnitText.h"

namespace {

// The context is the dialog's class name and part of the lookup key: with another context,
// translations stored under this one would no longer be found and the source text would be shown.
QString tr(const char * text) {
	return QCoreApplication::translate("VlrFieldConditionEditDialog", text);
}

// Returns the same pointer with its own type, so that creating, naming and storing a widget fit in
// one expression. The names matter beyond this code: slots such as
// on_comboBoxType_currentIndexChanged follow the pattern by which Qt's connectSlotsByName() pairs
// slots with object names, so a widget and its slot have to be renamed together.
template <typename W>
W * named(W * w, const char * name) {
	w->setObjectName(name);
	return w;
}

/*! A caption; a unit in brackets as the reader writes it ("[m³/(m²·h·Pa)]"). */
QLabel * label(QWidget * parent, const char * name, const char * text) {
	// Translation comes first, so the lookup key stays the plain source text, for example with
	// "[m3/m2hPa]"; the units are rewritten only in the translated result.
	return named(new QLabel(VlrDisplayUnitText::withDisplayUnits(tr(text)), parent), name);
}

Wendle::ValidatingLineEdit * edit(QWidget * parent, const char * name) {
	return named(new Wendle::ValidatingLineEdit(parent), name);
}

// Buttons with the same parent exclude each other in Qt, so the parent decides which buttons form
// one choice. At most one button of a choice should be created with checked set.
QRadioButton * radio(QWidget * parent, const char * name, const char * text, bool checked = false) {
	QRadioButton * r = named(new QRadioButton(tr(text), parent), name);
	r->setChecked(checked);
	return r;
}

// The page must already have a layout, which the page lambda in setupUi() installs. Groups are
// appended, so the order of calls is the order on the page from top to bottom.
QGroupBox * group(QWidget * page, const char * name, const char * title) {
	QGroupBox * g = named(new QGroupBox(tr(title), page), name);
	page->layout()->addWidget(g);
	return g;
}

/*! A climate-data group with an optional row of two radio buttons above the selector. */
VlrCCSelectorWidget * climateGroup(QWidget * page, const char * groupName, const char * selectorName,
								   QRadioButton * first = nullptr, QRadioButton * second = nullptr) {
	// The first button decides whether there is a button row, and the second is then used without
	// a check of its own: pass both or neither.
	QGroupBox * g = group(page, groupName, "Climate data");
	QVBoxLayout * l = new QVBoxLayout(g);
	if (first != nullptr) {
		// The buttons were created as children of the page, before this group box existed. Moving
		// both keeps them siblings, so they still exclude each other, and puts them under the
		// widget whose layout places them.
		first->setParent(g);
		second->setParent(g);
		QHBoxLayout * h = new QHBoxLayout;
		h->addWidget(first);
		h->addWidget(second);
		// The stretch takes the spare width and keeps the two buttons together at the left.
		h->addStretch(1);
		l->addLayout(h);
	}
	VlrCCSelectorWidget * s = named(new VlrCCSelectorWidget(g), selectorName);
	l->addWidget(s);
	return s;
}

/*! A parameter group of the page with its grid; the value column (1) takes the width. */
QGridLayout * parameterGrid(QWidget * page, const char * groupName, const char * title = "Parameter") {
	// The grid is installed on the group box itself, so grid->parentWidget() returns that box.
	// valueRow(), directionRow() and setupUi() rely on this to find the parent for the widgets
	// they create.
	QGridLayout * grid = new QGridLayout(group(page, groupName, title));
	grid->setColumnStretch(1, 1);
	return grid;
}

/*! A value in the row of the grid: the caption in column 0, a new edit in 1 and, with a unit,
	the unit's label in 2. The new edit.
*/
Wendle::ValidatingLineEdit * valueRow(QGridLayout * grid, int row, QLabel * caption, const char * editName,
									  const char * unitName = nullptr, const char * unit = nullptr) {
	// The caption is created by the caller, because some callers keep it in a member and others
	// don't. The row number is the caller's too: nothing here checks whether the row is already
	// taken.
	QWidget * g = grid->parentWidget();
	Wendle::ValidatingLineEdit * e = edit(g, editName);
	grid->addWidget(caption, row, 0);
	grid->addWidget(e, row, 1);
	// The name decides whether there is a unit label; the unit is read only then. It goes through
	// displayUnit() and not through tr(), so it is no translatable text. Without a name, column 2
	// of the row stays empty.
	if (unitName != nullptr)
		grid->addWidget(named(new QLabel(Wendle::displayUnit(QString::fromUtf8(unit)), g), unitName), row, 2);
	return e;
}

/*! A direction in the row of the grid: the caption in column 0, the X, Y and Z buttons in 1
	(named: the prefix, then "XDirection", "YDirection", "ZDirection").
*/
void directionRow(QGridLayout * grid, int row, QLabel * caption, const QByteArray & prefix,
				  QRadioButton *& x, QRadioButton *& y, QRadioButton *& z) {
	// The three buttons are returned through the references, which lets the caller pass members of
	// the form directly. All start unchecked, and as children of one group box they exclude each
	// other.
	QWidget * g = grid->parentWidget();
	grid->addWidget(caption, row, 0);
	// The prefix "radioButton_WTAConv" gives "radioButton_WTAConvXDirection". The joined name is a
	// temporary that lives to the end of the statement, which is enough because setObjectName()
	// keeps its own copy.
	x = radio(g, (prefix + "XDirection").constData(), "X-Direction");
	y = radio(g, (prefix + "YDirection").constData(), "Y-Direction");
	z = radio(g, (prefix + "ZDirection").constData(), "Z-Direction");
	QHBoxLayout * h = new QHBoxLayout;
	for (QWidget * w : { x, y, z })
		h->addWidget(w);
	h->addStretch(1);
	grid->addLayout(h, row, 1);
}

} // namespace


// Fills an empty dialog, once. Every widget gets the dialog or one of its descendants as parent,
// so Qt deletes them with the dialog; the members are plain pointers that must not be used after
// that. Connections made by object name find only existing children and so have to follow this
// call.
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
	// The box is editable so that a name can be typed, but Enter must not turn the typed text into
	// a new list item.
	comboBoxSchedule->setInsertPolicy(QComboBox::NoInsert);
	comboBoxSchedule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	pushButtonEditSchedule = named(new QPushButton(tr("Edit..."), spec), "pushButtonEditSchedule");
	// Push buttons in a dialog are auto-default in Qt, so Enter could otherwise press this button
	// instead of OK.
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
	// Creates a page with an empty vertical layout and appends it to the stack. The index of a
	// page is thus the number of page() calls before it: a page inserted in between shifts the
	// index of all later ones, and the numbers in the comments below with them.
	auto page = [this](const char * name) {
		QWidget * p = named(new QWidget(stackedWidget), name);
		new QVBoxLayout(p);
		stackedWidget->addWidget(p);
		return p;
	};
	// The stretch pushes the groups to the top of the page. It has to come last, since a group
	// added afterwards would stand below it. The cast holds because page() installs a QVBoxLayout;
	// QLayout itself has no addStretch().
	auto finish = [](QWidget * p) { static_cast<QVBoxLayout *>(p->layout())->addStretch(1); };

	// 0 energy source
	QWidget * p = page("pageEnergySource");
	// The page is only the first parent of the two buttons; climateGroup() moves them into its
	// group box. The density is the choice checked at the start.
	radioButtonEnergySourceDensity = radio(p, "radioButtonEnergySourceDensity", "Source density", true);
	radioButtonEnergySourcePower = radio(p, "radioButtonEnergySourcePower", "Source (Power)");
	widgetCCSelectEnergySource = climateGroup(p, "groupBoxClimateEnergySource", "widgetCCSelectEnergySource",
											  radioButtonEnergySourceDensity, radioButtonEnergySourcePower);
	QGridLayout * grid = parameterGrid(p, "groupBoxParameterMoistureSource_2");
	QWidget * g = grid->parentWidget();
	grid->addWidget(label(g, "label_9", "Temperature sensor output (if empty, energy source won't be limited):"), 0, 0, 1, 3);
	comboBoxEneSourceSensorTemperature = named(new QComboBox(g), "comboBoxEneSourceSensorTemperature");
	grid->addWidget(comboBoxEneSourceSensorTemperature, 1, 0, 1, 3);
	// The caption is kept in a member next to its edit, so code can reach both halves of the row.
	// The unit label has no member and can be found only by its object name.
	labelEditEnergySourceLimitT = label(g, "labelEditEnergySourceLimitT", "Temperature limit:");
	lineEditEnergySourceLimitT = valueRow(grid, 2, labelEditEnergySourceLimitT, "lineEditEnergySourceLimitT", "label_7", "C");
	// The tolerance is a temperature difference, hence K, while the limit above is a temperature
	// in C.
	labelEditEnergySourceLimitDeltaT = label(g, "labelEditEnergySourceLimitDeltaT", "Control tolerance:");
	lineEditEnergySourceLimitDeltaT = valueRow(grid, 3, labelEditEnergySourceLimitDeltaT, "lineEditEnergySourceLimitDeltaT",
											   "label_8", "K");
	finish(p);

	// 1 moisture source
	p = page("pageMoistureSource");
	radioButtonMoistureSourceDensity = radio(p, "radioButtonMoistureSourceDensity", "Moisture source density", true);
	radioButtonMoistureMassFlow = radio(p, "radioButtonMoistureMassFlow", "Moisture mass flow");
	widgetCCSelectMoistureSource = climateGroup(p, "groupBoxClimateMoistureSource", "widgetCCSelectMoistureSource",
												radioButtonMoistureSourceDensity, radioButtonMoistureMassFlow);
	grid = parameterGrid(p, "groupBoxParameterMoistureSource");
	g = grid->parentWidget();
	// Two blocks of the same shape share the grid: rows 0 to 2 hold the minimum and rows 3 to 5
	// the maximum, each with a heading, a check box for the default and a row for the user's
	// value.
	grid->addWidget(label(g, "label_5", "Minimum moisture content for negative moisture source"), 0, 0, 1, 3);
	checkBoxMoistureSourceDefaultMinimum = named(new QCheckBox(tr("Default minimum"), g), "checkBoxMoistureSourceDefaultMinimum");
	grid->addWidget(checkBoxMoistureSourceDefaultMinimum, 1, 0, 1, 3);
	labelUserDefinedMinimum = label(g, "labelUserDefinedMinimum", "User defined");
	lineEditMoistureSourceDefaultMinimum = valueRow(grid, 2, labelUserDefinedMinimum, "lineEditMoistureSourceDefaultMinimum",
													"label_3", "m3/m3");
	grid->addWidget(label(g, "label_6", "Maximum moisture content for positive moisture source"), 3, 0, 1, 3);
	checkBoxMoistureSourceDefaultMaximum = named(new QCheckBox(tr("Default maximum"), g), "checkBoxMoistureSourceDefaultMaximum");
	grid->addWidget(checkBoxMoistureSourceDefaultMaximum, 4, 0, 1, 3);
	labelUserDefinedMaximum = label(g, "labelUserDefinedMaximum", "User defined");
	lineEditMoistureSourceDefaultMaximum = valueRow(grid, 5, labelUserDefinedMaximum, "lineEditMoistureSourceDefaultMaximum",
													"label_4", "m3/m3");
	finish(p);

	// 2 long-wave radiation
	p = page("pageLWRadiation");
	grid = parameterGrid(p, "groupBoxLWEmission", "Long-wave radiation emission coefficients");
	g = grid->parentWidget();
	// One table entry per direction: object names and texts first, then the addresses of the form
	// members that receive the widgets. The entries are filled by position, so two strings swapped
	// in an entry would still compile and only show up as a wrong name or caption.
	struct Direction {
		const char * box; const char * text;
		const char * l1; const char * t1; const char * e1; const char * l2; const char * t2; const char * e2;
		QCheckBox ** boxPtr; QLabel ** l1Ptr; Wendle::ValidatingLineEdit ** e1Ptr; QLabel ** l2Ptr; Wendle::ValidatingLineEdit ** e2Ptr;
	};
	// The addresses of the members can be taken before any of the widgets exist. The table is
	// const, but the members it points to can still be assigned in the loop.
	const Direction directions[] = {
		{ "checkBox_XDirection", "X-Direction", "labelCaptionLeftEmission", "Left side:", "lineEdit_LeftEmissionCoefficient",
		  "labelCaptionRightEmission", "Right side:", "lineEdit_RightEmissionCoefficient", &checkBox_XDirection,
		  &labelCaptionLeftEmission, &lineEdit_LeftEmissionCoefficient, &labelCaptionRightEmission, &lineEdit_RightEmissionCoefficient },
		{ "checkBox_YDirection", "Y-Direction", "labelCaptionBottomEmission", "Bottom side:", "lineEdit_BottomEmissionCoefficient",
		  "labelCaptionTopEmission", "Top side:", "lineEdit_TopEmissionCoefficient", &checkBox_YDirection,
		  &labelCaptionBottomEmission, &lineEdit_BottomEmissionCoefficient, &labelCaptionTopEmission, &lineEdit_TopEmissionCoefficient },
		{ "checkBox_ZDirection", "Z-Direction", "labelCaptionBackEmission", "Back side:", "lineEdit_BackEmissionCoefficient",
		  "labelCaptionFrontEmission", "Front side:", "lineEdit_FrontEmissionCoefficient", &checkBox_ZDirection,
		  &labelCaptionBackEmission, &lineEdit_BackEmissionCoefficient, &labelCaptionFrontEmission, &lineEdit_FrontEmissionCoefficient },
	};
	int r = 0;
	// Each direction takes three rows, the check box and its two sides: X gets rows 0 to 2, Y 3 to
	// 5 and Z 6 to 8. Another table entry would continue at row 9 without further changes.
	for (const Direction & d : directions) {
		*d.boxPtr = named(new QCheckBox(tr(d.text), g), d.box);
		grid->addWidget(*d.boxPtr, r++, 0, 1, 2);
		*d.l1Ptr = label(g, d.l1, d.t1);
		*d.e1Ptr = valueRow(grid, r++, *d.l1Ptr, d.e1);
		*d.l2Ptr = label(g, d.l2, d.t2);
		*d.e2Ptr = valueRow(grid, r++, *d.l2Ptr, d.e2);
	}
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
	grid = parameterGrid(p, "groupBoxParameterWTAConvection");
	g = grid->parentWidget();
	// On this page the units are part of the captions, where label() rewrites them, so the rows
	// have no unit label. The caption with its unit and curly quotes is the translation key as a
	// whole.
	lineEdit_WTAConvectionKCL = valueRow(grid, 0, label(g, "label_CaptionQ50",
		"Air permeance of the \u201cmoisture leaks\u201d of the component [m3/m2hPa]:"), "lineEdit_WTAConvectionKCL");
	lineEdit_WTAConvectionBuildingHeight = valueRow(grid, 1, label(g, "label_CaptionBuildingHeight",
		"Height of the continuous air space in building [m]:"), "lineEdit_WTAConvectionBuildingHeight");
	lineEdit_WTAConvectionMechPressure = valueRow(grid, 2, label(g, "label_CaptionMechPressure",
		"Pressure difference due to mechanical ventilation systems [Pa]:"), "lineEdit_WTAConvectionMechPressure");
	// No direction is checked at the start, so until one is set all three buttons can be off.
	directionRow(grid, 3, label(g, "label_2", "Air flow direction"), "radioButton_WTAConv",
				 radioButton_WTAConvXDirection, radioButton_WTAConvYDirection, radioButton_WTAConvZDirection);
	finish(p);

	// 5 ground water flow
	p = page("pageMediaFlow");
	widgetCCSelectGroundWaterFlow = climateGroup(p, "groupBoxClimateGroundWaterFlow", "widgetCCSelectGroundWaterFlow");
	grid = parameterGrid(p, "groupBoxParameterGroundWaterFlow");
	g = grid->parentWidget();
	comboBoxGroundWaterFlowDirections = named(new QComboBox(g), "comboBoxGroundWaterFlowDirections");
	grid->addWidget(label(g, "label_CaptionQ50_2", "Flow direction:"), 0, 0);
	grid->addWidget(comboBoxGroundWaterFlowDirections, 0, 1);
	finish(p);

	// 6 VOC source
	p = page("pageVOCSource");
	widgetCCSelectVOCSource = climateGroup(p, "groupBoxClimateVOCSource", "widgetCCSelectVOCSource");
	finish(p);

	// 7 rain source
	p = page("pageRainSource");
	// The rain source has no climate selector. Its first group is therefore made with group()
	// directly and needs a layout of its own before widgets are added.
	g = group(p, "groupBoxRainSourceInterfaceConnection", "Interface");
	QVBoxLayout * v = new QVBoxLayout(g);
	comboBoxRainSourceInterface = named(new QComboBox(g), "comboBoxRainSourceInterface");
	v->addWidget(label(g, "label_10", "Interface with rain"));
	v->addWidget(comboBoxRainSourceInterface);
	grid = parameterGrid(p, "groupBoxRainSourceParameter");
	g = grid->parentWidget();
	lineEditRainSourceFraction = valueRow(grid, 0, label(g, "label_12", "Fraction of normal rain flow"),
										  "lineEditRainSourceFraction");
	// These buttons have another group box as parent than those of the leakage page, so the two
	// direction choices don't affect each other.
	directionRow(grid, 1, label(g, "label_11", "Thickness direction"), "radioButton_RainSource",
				 radioButton_RainSourceXDirection, radioButton_RainSourceYDirection, radioButton_RainSourceZDirection);
	finish(p);

	// 8 heat exchanger
	p = page("pageHeatExchanger");
	widgetCCSelectHeatExchangerTemperature = climateGroup(p, "groupBoxClimateHeatExchanger", "widgetCCSelectHeatExchangerTemperature");
	grid = parameterGrid(p, "groupBoxParameterHeatExchanger");
	g = grid->parentWidget();
	grid->addWidget(label(g, "label_16", "Heat transfer coefficient from the heat exchanger to the surrounding"), 0, 0, 1, 3);
	lineEditHeatExchangerTransferCoefficient = valueRow(grid, 1, label(g, "labelHeatExchangerPara", "Transfer coefficient"),
														"lineEditHeatExchangerTransferCoefficient", "label_14", "W/K");
	finish(p);

	// 9 water convection
	p = page("pageWaterConvection");
	grid = parameterGrid(p, "groupBoxParameterHeatExchanger_2");
	g = grid->parentWidget();
	grid->addWidget(label(g, "label_17", "Damping factor for convection speed calculation"), 0, 0, 1, 3);
	lineEditWaterConvectionDampingFactor = valueRow(grid, 1, label(g, "labelHeatExchangerPara_2", "Damping factor"),
													"lineEditWaterConvectionDampingFactor", "label_15", "---");
	grid->addWidget(label(g, "label_13", "Physical height of convection area"), 2, 0, 1, 3);
	lineEditWaterConvectionPhysicalHeight = valueRow(grid, 4, label(g, "label_18", "Physical height"),
													 "lineEditWaterConvectionPhysicalHeight", "label_19", "m");
	finish(p);

	// 10 volume absorption
	p = page("pageVolumeAbsorption");
	widgetCCSelectVolumeAbsorptionShortwaveRadiation = climateGroup(p, "groupBoxClimateShortwaveRadiation",
																	 "widgetCCSelectVolumeAbsorptionShortwaveRadiation");
	grid = parameterGrid(p, "groupBoxVolumeAbsorptionParameter");
	g = grid->parentWidget();
	// The values of this group have no unit labels, so the headings span two columns here and not
	// three.
	grid->addWidget(label(g, "label_21", "Surface reflection"), 0, 0, 1, 2);
	lineEditVolumeAbsorptionSurfaceReflection = valueRow(grid, 1, label(g, "labelHeatExchangerPara_3", "Reflection"),
														 "lineEditVolumeAbsorptionSurfaceReflection");
	grid->addWidget(label(g, "label_20", "Volume absorption (extinction) of the medium"), 2, 0, 1, 2);
	lineEditVolumeAbsorptionExtinction = valueRow(grid, 3, label(g, "label_22", "Extinction"), "lineEditVolumeAbsorptionExtinction");
	lineEditVolumeAbsorptionExtinction2 = valueRow(grid, 4, label(g, "label_24", "Extinction 2"), "lineEditVolumeAbsorptionExtinction2");
	lineEditVolumeAbsorptionExtinction2Weight = valueRow(grid, 5, label(g, "label_25", "Band 2 weight"),
														 "lineEditVolumeAbsorptionExtinction2Weight");
	comboBoxVolumeAbsorptionFlowDirections = named(new QComboBox(g), "comboBoxVolumeAbsorptionFlowDirections");
	grid->addWidget(label(g, "label_23", "Direction of the radative flow"), 6, 0, 1, 2);
	grid->addWidget(label(g, "label_CaptionQ50_3", "Flow direction:"), 7, 0);
	grid->addWidget(comboBoxVolumeAbsorptionFlowDirections, 7, 1);
	finish(p);

	// With the stretch factor 1 the stack takes the height gained when the dialog grows, while the
	// specification box above and the buttons below keep theirs.
	layout->addWidget(stackedWidget, 1);
	buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog),
					  "buttonBox");
	// accept() is virtual, so OK runs the dialog's own override although the pointer is a plain
	// QDialog. Help emits neither accepted() nor rejected(); it reaches the dialog only through
	// signals such as clicked().
	QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
	QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
	layout->addWidget(buttonBox);

	// setTabOrder() needs widgets of the same window, so this follows the building of all pages
	// and the moving of the radio buttons. Tab skips widgets on pages that are not shown, which
	// lets one chain run through several pages.
	QWidget * order[] = { lineEditName, comboBoxType, comboBoxSchedule, pushButtonEditSchedule, checkBox_XDirection,
						  lineEdit_LeftEmissionCoefficient, lineEdit_RightEmissionCoefficient, checkBox_YDirection,
						  lineEdit_BottomEmissionCoefficient, lineEdit_TopEmissionCoefficient, checkBox_ZDirection,
						  lineEdit_BackEmissionCoefficient, lineEdit_FrontEmissionCoefficient, radioButtonAirChangeRate,
						  radioButtonAirVolumeFlow };
	// Each call puts a widget directly behind its predecessor, so the loop starts at 1: the 15
	// entries give 14 pairs, the first being the name and the type.
	for (unsigned int i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
		QWidget::setTabOrder(order[i - 1], order[i]);
}

/*
 * Edits the WTA indoor climate settings of an interface in two editions, chosen once by a
 * constructor flag, and previews the indoor climate they give. populateUi keeps a pointer to the
 * interface and selects its class; the class slot then asks the data model for a record, writes
 * its values into the fields and calls updateWTAIndoorView. That method draws the two curves from
 * the fields, passes the inputs through storeInput into a temporary interface and plots what the
 * preview computes. The class slot does nothing beyond the description text until populateUi has
 * supplied an interface.
 */
#include "VlrInterfaceEditWidgetIndoorWTA2014.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_UnitVector.h>

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrIndoorClimatePreview.h"
#include "VlrInterfaceData.h"
#include "VlrInterfacePageUtils.h"

using VALLORN::Interface;
using namespace VlrInterfacePage;

namespace {

// Doubles as the number of fixed classes: the class numbers below it are the entries the 2025
// edition offers, and the 2014 edition adds this one as its last entry.
const int USER_DATA = Interface::WTA_IndoorWTAUserData;
const int DEFAULT_CLASS = Interface::WTA_IndoorWTANormalp5Load;
const char * const FUNC_TYPE = "[VlrInterfaceEditWidgetIndoorWTA2014::on_comboBoxWTAModelType_currentIndexChanged]";
const char * const MSG_INVALID_WTA = "Invalid data in Interface definition for WTA indoor model.";

// The order is shared by m_models, m_charts, the object names, the axis setups and the style
// table, so a new entry must be added to all of them at the same place. setExtraChartsVisible also
// relies on the last three being contiguous.
enum Models { M_TEMPERATURE_CURVE, M_HUMIDITY_CURVE, M_INDOOR_T, M_INDOOR_RH, M_VAPOR_PRESSURE };

/*! The record the data model builds for the class and the interface's user values. */
VALLORN::InterfaceDataIndoorWTA2014 record(const Interface & iface, int loadType) {
	// Works on a copy, so trying out another class leaves the interface being edited unchanged
	// while its user parameters still reach the data model.
	Interface scratch = iface;
	scratch.m_type = Interface::IT_EngineeringIndoor;
	scratch.m_climateTypeIndoor = Interface::CTI_IndoorWTA;
	scratch.m_indoorWTAType = Interface::indoorWTAType_t(loadType);
	std::unique_ptr<VALLORN::InterfaceDataBase> data = scratch.createInterfaceData();
	// The cast also gives null when no record was created, so both a missing and a foreign record
	// end in the defaults of the requested class. Exceptions from createInterfaceData are not
	// handled here but in the class slot.
	const auto * wta = dynamic_cast<const VALLORN::InterfaceDataIndoorWTA2014 *>(data.get());
	if (wta == nullptr) {
		VALLORN::InterfaceDataIndoorWTA2014 defaults(loadType);
		defaults.setDefaults();
		return defaults;
	}
	// Returned by value because the record itself is destroyed together with data at the end of
	// the function.
	return *wta;
}

} // namespace


// Builds the page in a fixed order: models, widgets, ranges, charts and last the connections by
// name. The edition flag must be set before setupForm, which decides by it which rows exist and
// what they are called.
VlrInterfaceEditWidgetIndoorWTA2014::VlrInterfaceEditWidgetIndoorWTA2014(QWidget * parent, bool edition2025) :
	VlrInterfaceEditWidgetBase(parent),
	m_2025(edition2025)
{
	// The models get no parent, so this page owns them and the destructor has to delete them.
	for (PLV::LineSeriesContentModel *& m : m_models)
		m = new PLV::LineSeriesContentModel;
	setupForm();
	m_comboBoxWTAModelType->blockSignals(true);
	// Entries are added in class order from 0, so the combo box index equals the class number.
	// populateUi and storeInput depend on this and convert between the two without a lookup.
	for (int t = 0; t < (m_2025 ? USER_DATA : USER_DATA + 1); ++t)
		m_comboBoxWTAModelType->addItem(VlrInterfaceData::wtaModelTypeDescription(indoorType(), t), t);
	m_comboBoxWTAModelType->blockSignals(false);
	const QString tMessage = tr("Must be a value between -40 and 100 °C.");
	m_lineEditWTATemperHigh->setup(-40, 100, tMessage, true, true);
	m_lineEditWTATemperLow->setup(-40, 100, tMessage, true, true);
	// The same two members hold moisture loads in 2025 and relative humidities in 2014, so range
	// and message must match the edition. A load may be negative, a humidity may not.
	if (m_2025) {
		const QString loadMessage = tr("Must be a value between -100 and 1000 g/m³.");
		m_lineEditWTARHHigh->setup(-100, 1000, loadMessage, true, true);
		m_lineEditWTARHLow->setup(-100, 1000, loadMessage, true, true);
		connect(m_checkBoxIndoorCooling, &QCheckBox::toggled, this,
				&VlrInterfaceEditWidgetIndoorWTA2014::on_lineEditWTATemperHigh_editingFinished);
	}
	else {
		const QString rhMessage = tr("Must be a value between 0 and 100 %.");
		m_lineEditWTARHHigh->setup(0, 100, rhMessage, true, true);
		m_lineEditWTARHLow->setup(0, 100, rhMessage, true, true);
	}
	m_lineEditHeat->setup(0, 10000, tr("Must be a value between 0 and 10000 W/(m²·K)."), true, true);
	m_lineEditVapor->setup(0, 100, tr("Must be a value between 0 and 100 s/m."), true, true);
	// The upper temperature field is not in this list because its slot carries its name and is
	// connected by connectSlotsByName below. Listing it as well would compute the preview twice
	// for each edit.
	for (Wendle::ValidatingLineEdit * e : { m_lineEditWTATemperLow, m_lineEditWTARHLow, m_lineEditWTARHHigh })
		connect(e, &QLineEdit::editingFinished, this, &VlrInterfaceEditWidgetIndoorWTA2014::on_lineEditWTATemperHigh_editingFinished);

	struct ChartSetup { const char * x; const char * y; const char * title; bool legend; };
	// QT_TR_NOOP only marks the texts for translation; the loop below translates them with tr when
	// it hands them to the models.
	const ChartSetup setups[5] = {
		{ QT_TR_NOOP("Ambient temperature [°C]"), QT_TR_NOOP("Temperature [°C]"), "", false },
		{ QT_TR_NOOP("Ambient temperature [°C]"), m_2025 ? QT_TR_NOOP("Moisture load [g/m³]") : QT_TR_NOOP("Relative humidity [%]"),
		  "", false },
		{ QT_TR_NOOP("Time [d]"), QT_TR_NOOP("Indoor temperature [°C]"), QT_TR_NOOP("Indoor air temperature"), false },
		{ QT_TR_NOOP("Time [d]"), QT_TR_NOOP("Relative humidity [%]"), QT_TR_NOOP("Indoor relative humidity"), false },
		{ QT_TR_NOOP("Time [d]"), QT_TR_NOOP("Vapour pressure [Pa]"), QT_TR_NOOP("Comparison of indoor and outdoor vapour pressure"), true } };
	QFont axisFont = font();
	axisFont.setPointSize(9);
	QFont titleFont = axisFont;
	titleFont.setBold(true);
	for (int i = 0; i < 5; ++i) {
		PLV::LineSeriesContentModel * m = m_models[i];
		m->setAxisData(tr(setups[i].x), PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText);
		m->setAxisData(tr(setups[i].y), PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText);
		for (PLV::AbstractChartModel::AxisPosition a : { PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::YAxis }) {
			m->setAxisData(titleFont, a, PLV::AbstractChartModel::AxisTitleFont);
			m->setAxisData(axisFont, a, PLV::AbstractChartModel::AxisLabelFont);
		}
		m->setData(QString(setups[i].title).isEmpty() ? QString() : tr(setups[i].title), PLV::AbstractChartModel::TitleText);
		m->setData(titleFont, PLV::AbstractChartModel::TitleFont);
		m->setData(setups[i].legend, PLV::AbstractChartModel::LegendVisible);
		if (setups[i].legend)
			m->setData(4, PLV::AbstractChartModel::LegendPosition);
		m->setData(true, PLV::AbstractChartModel::AxisScalesInside);
		m_charts[i]->setModel(m);
	}
	// Connects slots named on_<object name>_<signal> to the child widgets, so the widgets must
	// already exist with their names. Renaming comboBoxWTAModelType without its slot would still
	// compile, but choosing a class would no longer update the page.
	QMetaObject::connectSlotsByName(this);
	setExtraChartsVisible(false);
}


// The charts are child widgets that Qt deletes only after this destructor body. They are detached
// from their models first, so that none is left pointing to a deleted model.
VlrInterfaceEditWidgetIndoorWTA2014::~VlrInterfaceEditWidgetIndoorWTA2014() {
	for (PLV::Chart * c : m_charts)
		c->setModel(nullptr);
	for (PLV::LineSeriesContentModel * m : m_models)
		delete m;
}


// Goes into the description lookups and the preview's interface, so one page class serves both
// climate types.
int VlrInterfaceEditWidgetIndoorWTA2014::indoorType() const {
	return m_2025 ? Interface::CTI_IndoorWTA2025 : Interface::CTI_IndoorWTA;
}


// Creates every widget of the page and places it; values, ranges and models come later. The
// edition decides the captions, the object names of the two moisture fields and whether the rows
// of the summer cap exist.
void VlrInterfaceEditWidgetIndoorWTA2014::setupForm() {
	setObjectName(m_2025 ? "VlrInterfaceEditWidgetIndoorWTA2025" : "VlrInterfaceEditWidgetIndoorWTA2014");
	setWindowTitle(tr("Form"));
	resize(1140, 667);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	m_comboBoxWTAModelType = new QComboBox(this);
	m_comboBoxWTAModelType->setObjectName("comboBoxWTAModelType");
	layout->addWidget(m_comboBoxWTAModelType);
	m_labelWTAModelTypeDescription = new QLabel(this);
	m_labelWTAModelTypeDescription->setObjectName("labelWTAModelTypeDescription");
	m_labelWTAModelTypeDescription->setWordWrap(true);
	layout->addWidget(m_labelWTAModelTypeDescription);
	QGridLayout * grid = new QGridLayout;
	m_lineEditWTATemperHigh = addLineEdit(this, grid, 0, "labelWTATHighCaption", tr("Upper temperature [°C]:"), "lineEditWTATemperHigh");
	m_lineEditWTATemperLow = addLineEdit(this, grid, 1, "labelWTATLowCaption", tr("Lower temperature [°C]:"), "lineEditWTATemperLow");
	if (m_2025) {
		m_lineEditWTARHHigh = addLineEdit(this, grid, 2, "labelWTARHHighCaption", tr("Upper moisture load [g/m³]:"), "lineEditWTAmLoadHigh");
		m_lineEditWTARHLow = addLineEdit(this, grid, 3, "labelWTARHLowCaption", tr("Lower moisture load [g/m³]:"), "lineEditWTAmLoadLow");
		QLabel * caption = new QLabel(tr("Summer constant:"), this);
		caption->setObjectName("labelIndoorCoolingCaption");
		// a row of its own that takes no more height than its text: the fields stay one block
		caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
		grid->addWidget(caption, 4, 0);
		// the check box on a row of its own across caption and field: its text does not widen
		// the field column, the characteristic curves keep their width
		m_checkBoxIndoorCooling = new QCheckBox(tr("Use summer cap indoor temperature"), this);
		m_checkBoxIndoorCooling->setObjectName("checkBoxIndoorCooling");
		m_checkBoxIndoorCooling->setChecked(true);
		grid->addWidget(m_checkBoxIndoorCooling, 5, 0, 1, 2);
	}
	else {
		m_lineEditWTARHHigh = addLineEdit(this, grid, 2, "labelWTARHHighCaption", tr("Upper relative humidity [%]:"), "lineEditWTARHHigh");
		m_lineEditWTARHLow = addLineEdit(this, grid, 3, "labelWTARHLowCaption", tr("Lower relative humidity [%]:"), "lineEditWTARHLow");
	}
	// the coefficients follow the class values directly: the fields read as one block, the
	// row of the summer cap (2025) is simply not there in the older edition
	int row = m_2025 ? 6 : 4;
	QLabel * heatCaption = nullptr;
	m_lineEditHeat = addLineEdit(this, grid, row++, "label_9", tr("Surface heat transfer coefficient (convective+radiative) [W/(m²·K)]:"),
								 "lineEditIndoorHeatConductionCoefficientWTA", &heatCaption);
	// the longest caption wraps in a narrow dialog: the characteristic curves keep their width
	heatCaption->setWordWrap(true);
	m_lineEditVapor = addLineEdit(this, grid, row++, "label_10", tr("Surface vapour diffusion coefficient [s/m]:"),
								  "lineEditIndoorVaporDiffusionCoefficientWTA");
	// the values stay readable where the charts take most of a narrow dialog
	for (Wendle::ValidatingLineEdit * e : { m_lineEditWTATemperHigh, m_lineEditWTATemperLow, m_lineEditWTARHHigh,
											m_lineEditWTARHLow, m_lineEditHeat, m_lineEditVapor })
		e->setMinimumWidth(80);
	const char * const names[5] = { "widgetChartWTAModelTemperature", "widgetChartWTAModelRH", "widgetChartWTAModelIndoorT",
									"widgetChartWTAModelIndoorRH", "widgetChartWTAModelVapPressComparison" };
	for (int i = 0; i < 5; ++i) {
		m_charts[i] = new PLV::Chart(this);
		m_charts[i]->setObjectName(names[i]);
	}
	for (int i = 0; i < 2; ++i) {
		// wide enough for the axis title and the tick labels in full
		m_charts[i]->setMinimumSize(220, 180);
		// Both curves stand beside the fields in columns 2 and 3 over the full height of the field
		// block. Only these columns stretch, so extra width goes to the charts.
		grid->addWidget(m_charts[i], 0, 2 + i, row, 1);
	}
	grid->setColumnStretch(2, 1);
	grid->setColumnStretch(3, 1);
	layout->addLayout(grid);
	QWidget * extra = new QWidget(this);
	extra->setObjectName("widgetExtraCharts");
	extra->setMinimumSize(500, 200);
	QGridLayout * extraGrid = new QGridLayout(extra);
	extraGrid->setObjectName("gridLayout_9");
	extraGrid->setContentsMargins(0, 0, 0, 0);
	m_labelWTACalculationError = new QLabel(extra);
	m_labelWTACalculationError->setObjectName("labelWTACalculationError");
	m_labelWTACalculationError->setWordWrap(true);
	QPalette p = m_labelWTACalculationError->palette();
	p.setColor(QPalette::Active, QPalette::WindowText, QColor(204, 0, 0));
	p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(204, 0, 0));
	p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
	m_labelWTACalculationError->setPalette(p);
	// The message lies in row 0 across the three columns of the time charts in row 1. Because
	// setExtraChartsVisible shows one or the other, they take turns in the same area.
	extraGrid->addWidget(m_labelWTACalculationError, 0, 0, 1, 3);
	for (int i = 2; i < 5; ++i) {
		m_charts[i]->setMinimumHeight(80);
		extraGrid->addWidget(m_charts[i], 1, i - 2);
	}
	layout->addWidget(extra, 1);
}


// Stores the address of the interface, not a copy, so the caller must keep it alive while the page
// is in use: each later change of class reads it again.
void VlrInterfaceEditWidgetIndoorWTA2014::populateUi(const Interface & iface) {
	m_interface = &iface;
	if (m_2025) {
		const KOR::Flag & cooling = iface.m_flag[Interface::F_UseIndoorCooling];
		m_checkBoxIndoorCooling->blockSignals(true);
		// A flag without a name has never been set and counts as on. Only a named flag with state
		// false clears the box.
		m_checkBoxIndoorCooling->setChecked(cooling.m_name.empty() || cooling.m_state);
		m_checkBoxIndoorCooling->blockSignals(false);
	}
	int t = iface.m_indoorWTAType;
	// Catches a class this edition does not list. For example, an interface with user data opened
	// in the 2025 page has the number USER_DATA, which equals the entry count there, and falls
	// back to the default class.
	if (t >= m_comboBoxWTAModelType->count())
		t = DEFAULT_CLASS;
	// setCurrentIndex signals only when the index really changes. Blocking the signal and calling
	// the slot directly makes it run exactly once, even if the same class was already selected.
	m_comboBoxWTAModelType->blockSignals(true);
	m_comboBoxWTAModelType->setCurrentIndex(t);
	m_comboBoxWTAModelType->blockSignals(false);
	on_comboBoxWTAModelType_currentIndexChanged(t);
}


// Sets the controls with their signals blocked, then refreshes everything through one call of the
// class slot. The stored interface is not written; that is left to storeInput.
void VlrInterfaceEditWidgetIndoorWTA2014::applyDefaults() {
	if (m_2025) {
		m_checkBoxIndoorCooling->blockSignals(true);
		m_checkBoxIndoorCooling->setChecked(true);
		m_checkBoxIndoorCooling->blockSignals(false);
	}
	m_comboBoxWTAModelType->blockSignals(true);
	m_comboBoxWTAModelType->setCurrentIndex(DEFAULT_CLASS);
	m_comboBoxWTAModelType->blockSignals(false);
	on_comboBoxWTAModelType_currentIndexChanged(DEFAULT_CLASS);
}


// Loads the values of the chosen class into the fields and then refreshes curves and preview. The
// description is set before the check for an interface, so it is right even on a page not yet
// populated.
void VlrInterfaceEditWidgetIndoorWTA2014::on_comboBoxWTAModelType_currentIndexChanged(int index) {
	m_labelWTAModelTypeDescription->setText(VlrInterfaceData::wtaModelTypeLongDescription(indoorType(), index));
	if (m_interface == nullptr)
		return;
	if (m_2025) {
		// the data model takes every value of the class: all fields show the record
		Interface scratch = *m_interface;
		scratch.m_type = Interface::IT_EngineeringIndoor;
		scratch.m_climateTypeIndoor = Interface::CTI_IndoorWTA2025;
		scratch.m_indoorWTAType = Interface::indoorWTAType_t(index);
		std::unique_ptr<VALLORN::InterfaceDataBase> data = scratch.createInterfaceData();
		// Remains in use if the data model returns no record of this type, so the fields are
		// filled in either case.
		VALLORN::InterfaceDataIndoorWTA2025 values(index);
		if (const auto * r = dynamic_cast<const VALLORN::InterfaceDataIndoorWTA2025 *>(data.get()))
			values = *r;
		// No value can be typed in this edition, which is why storeInput writes only the class and
		// the summer cap for it.
		for (Wendle::ValidatingLineEdit * e : { m_lineEditWTATemperHigh, m_lineEditWTATemperLow, m_lineEditWTARHHigh,
												m_lineEditWTARHLow, m_lineEditHeat, m_lineEditVapor })
			e->setReadOnly(true);
		m_lineEditWTATemperHigh->setValue(values.m_maxIndoorTemperature);
		m_lineEditWTATemperLow->setValue(values.m_minIndoorTemperature);
		// The upper field takes m_moistureExcessLow and the lower one m_moistureExcessHigh.
		// updateWTAIndoorView relies on this pairing: it draws the upper field at the cold end of
		// the curve and the lower field at the warm end.
		m_lineEditWTARHHigh->setValue(values.m_moistureExcessLow);
		m_lineEditWTARHLow->setValue(values.m_moistureExcessHigh);
		m_lineEditHeat->setValue(values.m_heatTransferCoefficient);
		m_lineEditVapor->setValue(values.m_vaporTransferCoefficient);
		updateWTAIndoorView();
		return;
	}
	// the values the data model uses: the class's own, or the user's with the defaults; the
	// surface coefficients count only for user values, so the classes show them fixed
	VALLORN::InterfaceDataIndoorWTA2014 values(index);
	// Filled before the try block so that an exception leaves complete defaults to show: the
	// assignment from record then never takes place, and the error is only logged.
	values.setDefaults();
	try {
		values = record(*m_interface, index);
	}
	catch (KOR::Exception & ex) {
		logInvalidData(ex, MSG_INVALID_WTA, FUNC_TYPE);
	}
	// Only the user entry unlocks the fields. The values are set after this in both cases, so a
	// change of class replaces whatever was typed before.
	const bool user = index == USER_DATA;
	for (Wendle::ValidatingLineEdit * e : { m_lineEditWTATemperHigh, m_lineEditWTATemperLow, m_lineEditWTARHHigh, m_lineEditWTARHLow,
											m_lineEditHeat, m_lineEditVapor })
		e->setReadOnly(!user);
	m_lineEditWTATemperHigh->setValue(values.m_highTemperature);
	m_lineEditWTATemperLow->setValue(values.m_lowTemperature);
	m_lineEditWTARHHigh->setValue(values.m_highRelativeHumidity);
	m_lineEditWTARHLow->setValue(values.m_lowRelativeHumidity);
	m_lineEditHeat->setValue(values.m_heatTransferCoefficient);
	m_lineEditVapor->setValue(values.m_vaporTransferCoefficient);
	updateWTAIndoorView();
}


// Writes the page's choice into the given interface, both for the caller and for the temporary
// interface of the preview. For a fixed class only the class number is written; user parameters
// already in the interface stay as they are.
void VlrInterfaceEditWidgetIndoorWTA2014::storeInput(Interface & iface) {
	const int t = m_comboBoxWTAModelType->currentIndex();
	iface.m_indoorWTAType = Interface::indoorWTAType_t(t);
	if (m_2025) {
		iface.m_flag[Interface::F_UseIndoorCooling].set(flagName(Interface::F_UseIndoorCooling), m_checkBoxIndoorCooling->isChecked());
		return;
	}
	// the data model reads the surface coefficients of user values only: a class stores none
	if (t != USER_DATA)
		return;
	iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].set(
		paraName(Interface::P_CustomIndoorHeatTransferCoefficient), m_lineEditHeat->value(), "W/m2K");
	iface.m_para[Interface::P_CustomIndoorVaporTransferCoefficient].set(
		paraName(Interface::P_CustomIndoorVaporTransferCoefficient), m_lineEditVapor->value(), "s/m");
	iface.m_para[Interface::P_WTALowTemperature].set(paraName(Interface::P_WTALowTemperature), m_lineEditWTATemperLow->value(), "C");
	iface.m_para[Interface::P_WTAHighTemperature].set(paraName(Interface::P_WTAHighTemperature), m_lineEditWTATemperHigh->value(), "C");
	iface.m_para[Interface::P_WTALowRelativeHumidity].set(paraName(Interface::P_WTALowRelativeHumidity),
														  m_lineEditWTARHLow->value(), "%");
	iface.m_para[Interface::P_WTAHighRelativeHumidity].set(paraName(Interface::P_WTAHighRelativeHumidity),
														   m_lineEditWTARHHigh->value(), "%");
}


bool VlrInterfaceEditWidgetIndoorWTA2014::checkInput() {
	return checkEnabledEdits(this, { m_lineEditHeat, m_lineEditVapor, m_lineEditWTARHHigh, m_lineEditWTARHLow,
									 m_lineEditWTATemperHigh, m_lineEditWTATemperLow });
}


// Looks at all six fields, including read-only ones, and stops at the first invalid one.
bool VlrInterfaceEditWidgetIndoorWTA2014::inputsValid() const {
	for (const Wendle::ValidatingLineEdit * e : { m_lineEditHeat, m_lineEditVapor, m_lineEditWTARHHigh, m_lineEditWTARHLow,
												  m_lineEditWTATemperHigh, m_lineEditWTATemperLow })
		if (!e->isValid())
			return false;
	return true;
}


// Despite its name this is the common refresh slot: the four temperature and moisture fields and,
// in 2025, the check box of the summer cap all end here.
void VlrInterfaceEditWidgetIndoorWTA2014::on_lineEditWTATemperHigh_editingFinished() {
	updateWTAIndoorView();
}


QString VlrInterfaceEditWidgetIndoorWTA2014::previewMessage() const {
	// isVisible is false for every child while the page itself is hidden, so the label alone
	// cannot tell the state. isVisibleTo(this) ignores whether the page is shown, which lets the
	// message be read from a page that was never opened.
	return m_labelWTACalculationError->isVisible() || !m_charts[M_INDOOR_T]->isVisibleTo(this)
			   ? m_labelWTACalculationError->text() : QString();
}


// Keeps the time charts and the message mutually exclusive; previewMessage depends on that.
void VlrInterfaceEditWidgetIndoorWTA2014::setExtraChartsVisible(bool visible) {
	for (int i = M_INDOOR_T; i <= M_VAPOR_PRESSURE; ++i)
		m_charts[i]->setVisible(visible);
	m_labelWTACalculationError->setVisible(!visible);
}


// Creates a series on its first use and afterwards only exchanges its values, so the style is set
// once. New series are appended, so series 0 of a model must be set before series 1. Both vectors
// need the same length.
void VlrInterfaceEditWidgetIndoorWTA2014::setSeries(int model, const std::vector<double> & x, const char * xUnit,
													const std::vector<double> & y, const char * yUnit, int series) {
	PLV::LineSeriesContentModel * m = m_models[model];
	const KOR::UnitVector xs(x.begin(), x.end(), KOR::Unit(xUnit));
	const KOR::UnitVector ys(y.begin(), y.end(), KOR::Unit(yUnit));
	if (m->seriesCount() > series) {
		m->setValues(unsigned(series), xs, ys);
		return;
	}
	struct Style { const char * name; int width; const char * colour; };
	// Indexed by model and series. Only the vapour pressure model has a second style, so series 1
	// is valid for that model alone. A width of 0 leaves the line width of the model untouched.
	static const Style STYLES[5][2] = {
		{ { "Room Temperature Model", 3, "#a00000" }, {} },
		{ { "Room Relative Humidity Model", 3, "#100090" }, {} },
		{ { "", 0, "#a00000" }, {} },
		{ { "", 0, "#100090" }, {} },
		{ { "Indoors", 2, "#00b5ec" }, { "Outdoors", 0, "#3f4c95" } } };
	const Style & s = STYLES[model][series];
	const bool load = m_2025 && model == M_HUMIDITY_CURVE;
	m->addDataSet(xs, ys, QString(load ? "Room Moisture Load Model" : s.name));
	m->setSeriesData(QColor(s.colour), series, PLV::AbstractLineSeriesModel::SeriesColor);
	if (s.width > 0)
		m->setSeriesData(s.width, series, PLV::AbstractLineSeriesModel::SeriesLineWidth);
}


// Starts from the failed state, with message shown and time charts hidden, so each early return
// below leaves the page consistent. Only a complete preview turns this around at the end.
void VlrInterfaceEditWidgetIndoorWTA2014::updateWTAIndoorView() {
	m_labelWTACalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	setExtraChartsVisible(false);
	const double tl = m_lineEditWTATemperLow->value();
	const double th = m_lineEditWTATemperHigh->value();
	const double pl = m_lineEditWTARHLow->value();
	const double ph = m_lineEditWTARHHigh->value();
	// Without the summer cap the rise between 10 and 20 °C continues to 25 °C, five more degrees
	// at the same slope. With 20 and 25 °C this gives 25 + 5 / 10 * 5 = 27.5 °C; with the cap, and
	// in the 2014 edition, the curve stays at 25 °C.
	const double t25 = m_2025 && !m_checkBoxIndoorCooling->isChecked() ? th + (th - tl) / 10 * 5 : th;
	setSeries(M_TEMPERATURE_CURVE, { -10, 10, 20, 25 }, "C", { tl, tl, th, t25 }, "C");
	// Temperatures within 18 to 26 °C share a fixed axis from 16 to 28 °C, so the scale does not
	// jump between classes. Other values, such as a user's lower temperature of 10 °C, switch to
	// automatic scaling.
	const bool fixT = tl >= 18 && th <= 26;
	m_models[M_TEMPERATURE_CURVE]->setAxisData(!fixT, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisAutoscale);
	if (fixT) {
		m_models[M_TEMPERATURE_CURVE]->setAxisData(16.0, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMinimum);
		m_models[M_TEMPERATURE_CURVE]->setAxisData(28.0, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum);
	}
	auto fixAxis = [this](int m, bool fix, double lo, double hi) {
		m_models[m]->setAxisData(!fix, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisAutoscale);
		if (fix) {
			m_models[m]->setAxisData(lo, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMinimum);
			m_models[m]->setAxisData(hi, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum);
		}
	};
	if (m_2025) {
		// the moisture load: the upper value (field "high") up to -5 C, falling to the lower at 20 C
		setSeries(M_HUMIDITY_CURVE, { -10, -5, 20, 25 }, "C", { ph, ph, pl, pl }, "g/m3");
		// Loads from -1 to 8 g/m³ fit the fixed axis; a value outside makes it scale
		// automatically. The humidity preview of this edition always spans the full 0 to 100 %.
		fixAxis(M_HUMIDITY_CURVE, pl >= -1 && ph <= 8, -1, 8);
		fixAxis(M_INDOOR_RH, true, 0, 100);
	}
	else {
		// The humidity is constant up to -10 °C, rises in a straight line to 20 °C and is constant
		// again above. With 30 and 60 % the curve passes 45 % at 5 °C, halfway along the rise.
		setSeries(M_HUMIDITY_CURVE, { -15, -10, 20, 25 }, "C", { pl, pl, ph, ph }, "%");
		// One test serves both humidity charts, so the curve and the yearly course keep the same
		// 20 to 80 % axis when it holds. With 30 and 60 % it does; a lower value of 10 % lets both
		// scale themselves.
		const bool fixRH = pl >= 22 && ph <= 75;
		fixAxis(M_HUMIDITY_CURVE, fixRH, 20, 80);
		fixAxis(M_INDOOR_RH, fixRH, 20, 80);
	}
	// the preview checks silently: boxes belong to OK
	if (!inputsValid())
		return;
	// A fresh interface holding only the types and the inputs on the page, so the preview shows
	// the current fields and the edited interface is not touched before the caller stores it.
	Interface scratch;
	scratch.m_type = Interface::IT_EngineeringIndoor;
	scratch.m_climateTypeIndoor = Interface::climateTypeIndoor_t(indoorType());
	storeInput(scratch);
	VlrIndoorClimatePreview preview;
	QString message;
	// On failure the reason given by the preview replaces the general message set at the start,
	// and the charts stay hidden.
	if (!preview.compute(scratch, message)) {
		m_labelWTACalculationError->setText(message);
		return;
	}
	for (int c : { M_INDOOR_T, M_INDOOR_RH, M_VAPOR_PRESSURE })
		setTimeOfYearAxis(m_models[c], preview.m_days, tr("Time [d]"));
	setSeries(M_INDOOR_T, preview.m_days, "d", preview.m_temperature, "C");
	setSeries(M_INDOOR_RH, preview.m_days, "d", preview.m_relativeHumidity, "%");
	// The days are cut to the number of vapour pressures, since x and y must have equal length.
	// This requires at least as many days as pressures, and as many outdoor as indoor pressures.
	const std::vector<double> days(preview.m_days.begin(), preview.m_days.begin() + preview.m_indoorVaporPressure.size());
	setSeries(M_VAPOR_PRESSURE, days, "d", preview.m_indoorVaporPressure, "Pa", 0);
	setSeries(M_VAPOR_PRESSURE, days, "d", preview.m_outdoorVaporPressure, "Pa", 1);
	setExtraChartsVisible(true);
}

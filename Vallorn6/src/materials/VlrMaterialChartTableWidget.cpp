/*	The material function editor: presentation per type, binding to the material, tables,
	charts, row editing, clipboard, default functions and the conversion of Dl into Kl.
*/
#include "VlrMaterialChartTableWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <qwt_plot_renderer.h>

#include <EmfPaintDevice.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <MM_ConvertDlToKl.h>
#include <MM_KeywordList.h>
#include <MM_Material.h>
#include <MM_MaterialEvaluators.h>

#include <Plv_Chart.h>

#include <Wendle_Locale.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrDisplayUnitText.h"
#include "VlrQuantityTableView.h"
#include "VlrValuePairsText.h"

using PLV::AbstractChartModel;
using PLV::AbstractLineSeriesModel;

namespace {

using VlrDisplayUnitText::withDisplayUnits;

/*! Upper end of the hygroscopic range the sorption isotherm shows enlarged in its second chart. */
const double HYGROSCOPIC_RH_LIMIT = 0.95;
/*! Value rows a function table shows at least, so that the user sees neighbouring points. */
const int FUNCTION_TABLE_VISIBLE_ROWS = 5;

/*! The points of a curve (x ascending or descending) up to x = limit in ascending order, ended
	by the value interpolated at limit where the curve goes on beyond it. \return false when
	fewer than two points remain.
*/
bool curveUpTo(const KOR::UnitVector & x, const KOR::UnitVector & y, double limit, KOR::UnitVector & xPart,
			   KOR::UnitVector & yPart)
{
	// The results start empty but carry the units of the source, because updateCharts hands them
	// to the second chart in place of a table with units of its own.
	xPart = KOR::UnitVector();
	yPart = KOR::UnitVector();
	xPart.m_unit = x.m_unit;
	yPart.m_unit = y.m_unit;
	// Unequal lengths are cut to the shorter vector, so no index runs past either of them.
	const std::size_t n = std::min(x.size(), y.size());
	// The direction is judged from the two end values; a descending curve is then read from its
	// end, so that the loop below sees rising x in both cases. loadStoragePreview delivers such a
	// descending curve: its relative humidity falls while pF rises.
	const bool descending = n >= 2 && x.m_values.front() > x.m_values.back();
	auto at = [&](const KOR::UnitVector & v, std::size_t i) { return v.m_values[descending ? n - 1 - i : i]; };
	for (std::size_t i = 0; i < n; ++i) {
		if (at(x, i) <= limit) {
			xPart.m_values.push_back(at(x, i));
			yPart.m_values.push_back(at(y, i));
			continue;
		}
		// The closing point is interpolated linearly between the last point below the limit and
		// the first one above it. With limit 0.95 and the points (0.9, 0.05) and (1.0, 0.25), f is
		// 0.5 and the added point is (0.95, 0.15). A point exactly at the limit has been taken
		// already, and the strict comparison keeps it from being added twice.
		if (i > 0 && at(x, i - 1) < limit) {
			const double f = (limit - at(x, i - 1)) / (at(x, i) - at(x, i - 1));
			xPart.m_values.push_back(limit);
			yPart.m_values.push_back(at(y, i - 1) + f * (at(y, i) - at(y, i - 1)));
		}
		// x rises in reading order, so the points after the first one beyond the limit are beyond
		// it too.
		break;
	}
	// A single point makes no line; the caller then leaves the enlarged chart out.
	return xPart.size() >= 2;
}

// The index is the function type, so the order of the texts has to follow the type enumeration,
// including entries for types without a table. The macro marks the texts for translation without
// translating them; functionTypeCaption does that at run time, in the language then loaded.
const char * const CAPTIONS[VlrMaterialChartTableWidget::NUM_MFT] = {
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Air permeability as function of moisture content"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Air permeability as function of moisture content (linear model"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Thermal conductivity as function of moisture content (linear model)"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Thermal conductivity as function of moisture content"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Thermal conductivity as function of temperature"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour resistance (sd-value) as function of relative humidity (normal and/or plus direction)"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour resistance (sd-value) as function of relative humidity (minus direction)"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content as function of capillary pressure (desorption)"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture storage model 'Gauss Function'"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture storage model 'vanGenuchten Function'"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content as function of relative humidity"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Mass of unfrozen water as function of temperature (internal model)"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Mass of unfrozen water as function of temperature (spline)"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Liquid conductivity as function of moisture content"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Liquid diffusivity as function of moisture content"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Generated Kirchhoff potential as function of moisture content"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour permeability as function of moisture content"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour diffusion resistance factor (µ-value) as function of moisture content for a layer with 1mm thickness"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour permeability as function of moisture content - standard model"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Inner energy as function of temperature"),
	QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "No model set.")
};

// The context has to be the one named in the QT_TRANSLATE_NOOP entries, otherwise the lookup finds
// nothing and the source text is shown.
QString tr_(const char * text) {
	return QCoreApplication::translate("VlrMaterialChartTableWidget", text);
}

/*! Axis titles, units and headers of one table of a type. */
struct Presentation {
	// Titles are kept as untranslated source texts and go through tr_ when setFunctionType puts
	// them on an axis. Headers are finished strings, since some are assembled from Greek letters
	// and superscripts. The unit names go to the unit of the value vectors, not to the screen.
	const char * xTitle;
	const char * yTitle;
	const char * xUnit;
	const char * yUnit;
	QString xHeader;
	QString yHeader;
};

// Both letters are given by their character codes, capital theta and superscript three, so they do
// not depend on the encoding of the source text. The second argument replaces both places marked
// %2, which gives m³/m³ from one value.
QString thetaHeader() {
	return QString("%1l\n[m%2/m%2]").arg(QChar(0x0398)).arg(QChar(0x00B3));
}

/*! False for the types without presentation (8, 9, 20, 21). */
bool presentation(int type, bool secondTable, Presentation & p) {
	typedef VlrMaterialChartTableWidget W;
	const QString lambda = QString("%1\n[W/mK]").arg(QChar(0x03BB));
	// Texts used by several types are named once, so that the same quantity has the same title,
	// and one translation, on every axis that shows it.
	const char * MC = QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content [m3/m3]");
	const char * RH = QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Relative humidity [-]");
	const char * PC = QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Capillary pressure [log(Pa)]");
	const char * TK = QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Temperature [K]");
	switch (type) {
		case W::MFT_AirPermeability:
		case W::MFT_AirPermeabilityLinear:
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Air permeability [s]"), "m3/m3", "s", thetaHeader(), "Kg\n[s]" };
			return true;
		case W::MFT_ThermalConductivityLinear:
		case W::MFT_ThermalConductivityMoisture:
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Thermal conductivity [W/mK]"), "m3/m3", "W/mK", thetaHeader(), lambda };
			return true;
		case W::MFT_ThermalConductivityTemperature:
			p = { QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Temperature [C]"),
				  QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Thermal conductivity [W/mK]"), "C", "W/mK", "T\n[C]", lambda };
			return true;
		case W::MFT_VaporResistancePlus:
		case W::MFT_VaporResistanceMinus:
			p = { RH, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "sd-value [m]"), "---", "m", "RH\n[-]", "sd\n[m]" };
			return true;
		case W::MFT_MoistureStoragePc:
			// The second storage table is the inverse function, so titles, units and headers of
			// the two axes change places. Other types ignore secondTable and return the same
			// presentation for both calls, which is why setFunctionType checks the type as well.
			if (secondTable)
				p = { MC, PC, "m3/m3", "logPa", thetaHeader(), "pC\n[logPa]" };
			else
				p = { PC, MC, "logPa", "m3/m3", "pC\n[logPa]", thetaHeader() };
			return true;
		case W::MFT_MoistureStorageRH:
			p = { RH, MC, "---", "m3/m3", "RH\n[-]", thetaHeader() };
			return true;
		case W::MFT_UnfrozenWaterModel:
		case W::MFT_UnfrozenWaterSpline:
			p = { TK, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Unfrozen water mass [kg/m3]"), "K", "kg/m3", "T\n[K]",
				  QString("mwu\n[kg/m%1]").arg(QChar(0x00B3)) };
			return true;
		case W::MFT_LiquidConductivity:
			// The table holds decimal logarithms, which title and header say; the unit names the
			// quantity under the logarithm. The same holds for the liquid diffusivity and the
			// vapour permeability below.
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Liquid conductivity [log(s)]"), "m3/m3", "s",
				  thetaHeader(), "Kl\n[log(s)]" };
			return true;
		case W::MFT_LiquidDiffusivity:
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Liquid diffusivity [log(m2/s)]"), "m3/m3", "m2/s",
				  thetaHeader(), QString("Dl\n[log(m2/s)]") };
			return true;
		case W::MFT_KirchhoffPotential:
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Kirchhoff potential"), "m3/m3", "---", thetaHeader(), "Psi_l" };
			return true;
		case W::MFT_VaporPermeability:
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour permeability [log(s)]"), "m3/m3", "s",
				  thetaHeader(), "Kv\n[log(s)]" };
			return true;
		case W::MFT_VaporResistanceFactor:
			p = { RH, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "µ-value [-]"), "---", "---", "RH\n[-]",
				  QString("%1\n[-]").arg(QChar(0x03BC)) };
			return true;
		case W::MFT_VaporPermeabilityStandard:
			p = { MC, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Vapour permeability [s]"), "m3/m3", "s", thetaHeader(), "Kv\n[s]" };
			return true;
		case W::MFT_InnerEnergy:
			p = { TK, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Inner energy [J/m3]"), "K", "J/m3", "T\n[K]",
				  QString("U\n[J/m%1]").arg(QChar(0x00B3)) };
			return true;
		default:
			// p stays as it was, so a caller may read it only after a return value of true.
			return false;
	}
}

/*! The spline of table 1 of a type, null for the types that write nothing. */
KOR::LinearSpline * boundFunction(MM::Material & m, int type) {
	// This mapping decides what can be edited: applyToMaterial writes through the pointer and does
	// nothing on null, loadTables reads through it, and the Clean button needs it. The pointer
	// leads into the material itself and is valid as long as that lives. Of the transport arrays,
	// entry 0 is the one edited.
	typedef VlrMaterialChartTableWidget W;
	switch (type) {
		case W::MFT_AirPermeability:				return &m.m_airTransport[0].m_functions[MM::AirTransport::F_Kg_Thetal];
		case W::MFT_ThermalConductivityMoisture:	return &m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetal];
		case W::MFT_ThermalConductivityTemperature:	return &m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_T];
		case W::MFT_MoistureStoragePc:				return &m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de];
		case W::MFT_MoistureStorageRH:				return &m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH];
		case W::MFT_UnfrozenWaterSpline:			return &m.m_moistureStorage.m_functions[MM::MoistureStorage::F_mwu_T];
		case W::MFT_LiquidConductivity:				return &m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal];
		case W::MFT_LiquidDiffusivity:				return &m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal];
		case W::MFT_VaporPermeability:				return &m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKv_Thetal];
		case W::MFT_VaporResistanceFactor:			return &m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH];
		case W::MFT_InnerEnergy:					return &m.m_thermalStorage.m_functions[MM::ThermalStorage::F_u_T];
		default:									return nullptr;
	}
}

/*! Clean: removes what competes with the function of the type in its section. */
void removeCompeting(MM::Material & m, int type) {
	typedef VlrMaterialChartTableWidget W;
	// This has to run before the edited function is written. Some branches clear a whole section,
	// and the edited function belongs to that section; applyToMaterial puts it back afterwards
	// from the table.
	MM::MoistureTransport & mt = m.m_moistureTransport[0];
	switch (type) {
		case W::MFT_ThermalConductivityMoisture:
		case W::MFT_ThermalConductivityTemperature:	m.m_thermalTransport[0].clear(); break;
		case W::MFT_MoistureStoragePc:
		case W::MFT_MoistureStorageRH:				m.m_moistureStorage.clear(); break;
		// Kl and Dl describe the same transport, as do Kv and mew, so in these four cases just the
		// counterpart goes. The section is not cleared as a whole, since liquid and vapour
		// functions share it: cleaning up for Kl must not take the vapour functions along.
		case W::MFT_LiquidConductivity:				mt.m_functions[MM::MoistureTransport::F_lgDl_Thetal].clear(); break;
		case W::MFT_LiquidDiffusivity:				mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].clear(); break;
		case W::MFT_VaporPermeability:				mt.m_functions[MM::MoistureTransport::F_mew_RH].clear(); break;
		case W::MFT_VaporResistanceFactor:			mt.m_functions[MM::MoistureTransport::F_lgKv_Thetal].clear(); break;
		case W::MFT_InnerEnergy:					m.m_thermalStorage.clear(); break;
		default:									break;
	}
}

// Whether a parameter is set is told by its name, not by its value. Code that needs a usable
// number has to check the value as well, as missingParameterForCreate does.
bool parameterSet(const KOR::Parameter & p) { return !p.m_name.empty(); }

// Only the numbers are replaced and the unit of the vector stays, so the units chosen in
// setFunctionType outlive each reload. Taking the values by copy allows braces and the const
// vectors of a spline as arguments.
void setVector(KOR::UnitVector & v, std::vector<double> values) { v.m_values = std::move(values); }

/*! Kelvin factor: water density times the gas constant of vapour times 293.15 K, in Pa. */
const double KELVIN = 135403053.5;

// pF is the decimal logarithm of the suction in Pa. pF 8 means 1e8 Pa, an exponent of -0.7385 and
// a relative humidity of about 0.478; pF 6 gives about 0.993. The result falls as pF rises, so a
// table with rising pF has falling humidity.
double rhFromPF(double pF) { return std::exp(-std::pow(10.0, pF) / KELVIN); }

/*! Standard vapour permeability of a material with the given MEW (s). */
double standardVaporPermeability(double mew) {
	// The permeability is inversely proportional to MEW: 1 gives about 1.95e-10 s and 10 gives
	// about 1.95e-11 s. The lower bound keeps the decimal logarithm at -20 or above however large
	// MEW is, so that the default vapour function can take the logarithm of the result.
	return std::max(2.662e-5 / (461.89 * mew * 296.15), 1e-20);
}

} // namespace


void copyChartToClipboard(PLV::Chart * chart) {
	// the device fills the clipboard when it is destroyed
	EmfPaintDevice device(chart->size());
	// The painter is declared after the device and is therefore destroyed before it. Painting has
	// ended when the device's destructor passes the picture on; with the order swapped the painter
	// would outlive its device.
	QPainter painter(&device);
	QwtPlotRenderer renderer;
	// The picture gets the size the chart has on screen, so its proportions follow the current
	// splitter position.
	renderer.render(chart, &painter, QRectF(QPointF(0, 0), QSizeF(chart->size())));
}


VlrMaterialChartTableWidget::VlrMaterialChartTableWidget(QWidget * parent) :
	QWidget(parent)
{
	// The constructor builds the controls for both tables and both charts once; setFunctionType
	// later shows, hides and relabels them, so changing the type creates no widgets. The member
	// pointers set here are used without null checks by the other methods.
	setWindowTitle(tr("Form"));
	QSizePolicy sp = sizePolicy();
	// setFunctionType hides the whole widget when there is no model. Keeping its space then
	// prevents the surrounding page from changing its layout.
	sp.setRetainSizeWhenHidden(true);
	setSizePolicy(sp);

	QVBoxLayout * mainLayout = new QVBoxLayout(this);
	QHBoxLayout * top = new QHBoxLayout;
	m_labelFunctionType = new QLabel(tr("Function type"), this);
	m_labelFunctionType->setObjectName("labelFunctionType");
	m_labelFunctionType->setWordWrap(true);
	top->addWidget(m_labelFunctionType, 1);
	// The buttons stand in the row in the order of the calls below. The pointer is taken by
	// reference so that the member itself is filled; the widget as parent owns the button.
	auto button = [this, top](QPushButton *& b, const char * name, const QString & text, const QString & toolTip) {
		b = new QPushButton(text, this);
		b->setObjectName(name);
		if (!toolTip.isEmpty())
			b->setToolTip(toolTip);
		top->addWidget(b);
	};
	button(m_pushButtonRemoveModel, "pushButtonRemoveModel", tr("Remove"), QString());
	button(m_pushButtonCreateModel, "pushButtonCreateModel", tr("Create"), QString());
	button(m_pushButtonConvertDlToKl, "pushButtonConvertDlToKl", tr("Create Kl from Dl"),
		   tr("Create the liquid conductivity function from the liquid diffusivity and moisture storage functions"));
	button(m_pushButtonComplete, "pushButtonComplete", tr("Complete"), QString());
	button(m_pushButtonClean, "pushButtonClean", tr("Clean up"), tr("Clear all models for this section except the selected one"));
	button(m_pushButtonExportChart, "pushButtonExportChart", tr("Copy chart 1"), QString());
	button(m_pushButtonCopyData1, "pushButtonCopyData1", tr("Copy data 1"), QString());
	mainLayout->addLayout(top);

	QSplitter * splitter = new QSplitter(Qt::Horizontal, this);
	splitter->setObjectName("splitterTableChart");
	QWidget * tables = new QWidget(splitter);
	QHBoxLayout * tablesLayout = new QHBoxLayout(tables);
	tablesLayout->setContentsMargins(0, 0, 0, 0);
	// Index 0 is the function itself and index 1 the inverse storage function pC(Theta_l). The
	// same index picks the vectors through xv and yv, so each row handler is written once for both
	// tables.
	for (int t = 0; t < 2; ++t) {
		const QString n = QString::number(t + 1);
		m_widgetTable[t] = new QWidget(tables);
		m_widgetTable[t]->setObjectName("widgetTable" + n);
		QGridLayout * grid = new QGridLayout(m_widgetTable[t]);
		grid->setContentsMargins(0, 0, 0, 0);
		QTableWidget * table = new QTableWidget(m_widgetTable[t]);
		m_table[t] = table;
		table->setObjectName("tableWidgetValues" + n);
		table->setColumnCount(2);
		table->setMinimumWidth(100);
		table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		// The row handlers act on exactly one selected cell and do nothing otherwise; a multiple
		// selection would leave them without a row.
		table->setSelectionMode(QAbstractItemView::SingleSelection);
		table->setWordWrap(false);
		table->setCornerButtonEnabled(false);
		table->horizontalHeader()->setDefaultSectionSize(60);
		table->horizontalHeader()->setStretchLastSection(true);
		table->verticalHeader()->hide();
		// This call comes before the minimum height is set, because that height is computed from
		// the default row height of the vertical header.
		adjustTableRowHeight(table, false);
		// a few value rows under the two-line header, however little height the page has: the
		// editor's page scrolls instead (a row and a half hid the values and the buttons below)
		table->setMinimumHeight(2 * table->fontMetrics().lineSpacing() + 8
								+ FUNCTION_TABLE_VISIBLE_ROWS * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
		// Edits reach the value vectors through this delegate and storeCellValue, not through a
		// change signal of the table. Filling the table from code can therefore not be mistaken
		// for an edit. The flag tells storeCellValue which pair of vectors is meant.
		table->setItemDelegate(new TableItemDelegate(this, t == 1));
		// one value per row, its caption beside it: three pairs in one row leave the fields too
		// narrow for six digits beside a narrow table
		QGridLayout * fields = new QGridLayout;
		fields->setColumnStretch(1, 1);
		for (int f = 0; f < 3; ++f) {
			const QString id = QString("%1_%2").arg(t + 1).arg(f + 1);
			m_labelValue[t][f] = new QLabel(QString("V%1").arg(f + 1), m_widgetTable[t]);
			m_labelValue[t][f]->setObjectName("labelValue" + id);
			m_labelValue[t][f]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
			m_lineEditValue[t][f] = new Wendle::ValidatingLineEdit(m_widgetTable[t]);
			m_lineEditValue[t][f]->setObjectName("lineEditValue" + id);
			// The sample is as wide as a signed number with exponent in the format set below, so
			// results such as a permeability are not cut off.
			m_lineEditValue[t][f]->setMinimumWidth(m_lineEditValue[t][f]->fontMetrics().horizontalAdvance("-0.000000e-00"));
			m_lineEditValue[t][f]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
			m_lineEditValue[t][f]->setFormat('g', 6);
			fields->addWidget(m_labelValue[t][f], f, 0);
			fields->addWidget(m_lineEditValue[t][f], f, 1);
		}
		// The second field starts as a result field. updateValueFields opens it for entry where it
		// stands for the relative humidity.
		m_lineEditValue[t][1]->setReadOnly(true);
		grid->addLayout(fields, 0, 0);
		grid->addWidget(table, 1, 0);
		QHBoxLayout * tools = new QHBoxLayout;
		// The lambda captures by reference, which is sound because it is called only within this
		// pass of the loop. The buttons begin disabled; setTableEnabled switches the two clipboard
		// buttons and onSelectionChanged the two row buttons.
		auto tool = [&](QToolButton *& b, const char * name, const char * icon, const QString & text, const QString & toolTip) {
			b = new QToolButton(m_widgetTable[t]);
			b->setObjectName(QString(name) + n);
			// a short text where the program has no picture for the button
			if (QFile::exists(icon))
				b->setIcon(QIcon(icon));
			else
				b->setText(text);
			b->setIconSize(QSize(24, 24));
			b->setToolTip(toolTip);
			b->setEnabled(false);
			tools->addWidget(b);
		};
		tool(m_toolButtonInsertRow[t], "toolButtonInsertRow", ":/gfx/actions/24x24/plus.png", tr("Insert"),
			 tr("Add row above from selected row"));
		tool(m_toolButtonRemoveRow[t], "toolButtonRemoveRow", ":/gfx/actions/24x24/minus.png", tr("Delete"),
			 tr("Delete selected row."));
		tool(m_toolButtonCopyFromClipboard[t], "toolButtonCopyFromClipboard", ":/gfx/actions/24x24/editcopy.png", tr("Paste"),
			 tr("Copy data set from clipboard (x and y data)."));
		tool(m_toolButtonCopyToClipboard[t], "toolButtonCopyToClipboard", ":/gfx/construction/export_table_32x32.png", tr("Copy"),
			 tr("Export data set to clipboard."));
		tools->addStretch(1);
		grid->addLayout(tools, 2, 0);
		QHBoxLayout * rows = new QHBoxLayout;
		m_labelRowsCaption[t] = new QLabel(tr("Rows:"), m_widgetTable[t]);
		m_labelRowsCaption[t]->setObjectName("labelRowsCaption" + n);
		m_spinBoxRowCount[t] = new QSpinBox(m_widgetTable[t]);
		m_spinBoxRowCount[t]->setObjectName("spinBoxRowCount" + n);
		// The lower limit of 1 matters: onRowCountChanged fills new rows with copies of the last
		// point and needs one to copy.
		m_spinBoxRowCount[t]->setRange(1, 100000);
		m_spinBoxRowCount[t]->setToolTip(t == 0
			? tr("Change row count. If add rows will added or deleted at/from the end of the data set.")
			: tr("Change row count. If add rows will be added at the end of the data set."));
		rows->addWidget(m_labelRowsCaption[t]);
		rows->addWidget(m_spinBoxRowCount[t], 1);
		grid->addLayout(rows, 3, 0);
		tablesLayout->addWidget(m_widgetTable[t]);

		// The table index is captured by value, since the connections outlive the loop variable.
		connect(m_toolButtonInsertRow[t], &QToolButton::clicked, this, [this, t]() { onInsertRow(t); });
		connect(m_toolButtonRemoveRow[t], &QToolButton::clicked, this, [this, t]() { onRemoveRow(t); });
		connect(m_toolButtonCopyFromClipboard[t], &QToolButton::clicked, this, [this, t]() { onCopyFromClipboard(t); });
		connect(m_toolButtonCopyToClipboard[t], &QToolButton::clicked, this, [this, t]() { onCopyToClipboard(t); });
		// valueChanged also fires when code sets the number, not just on user input. updateTables
		// therefore blocks the signal while it writes the row count, or rebuilding a table would
		// start another resize and store.
		connect(m_spinBoxRowCount[t], QOverload<int>::of(&QSpinBox::valueChanged), this,
				[this, t](int n) { onRowCountChanged(t, n); });
		connect(table, &QTableWidget::itemSelectionChanged, this, [this, t]() { onSelectionChanged(t); });
	}
	m_widgetTable[0]->setMinimumWidth(150);

	QWidget * charts = new QWidget(splitter);
	charts->setObjectName("widgetFunctionCharts");
	QVBoxLayout * chartsLayout = new QVBoxLayout(charts);
	chartsLayout->setContentsMargins(2, 2, 2, 2);
	chartsLayout->setSpacing(2);
	QSplitter * chartSplitter = new QSplitter(Qt::Vertical, charts);
	chartSplitter->setObjectName("splitter_Charts");
	chartsLayout->addWidget(chartSplitter);
	// The models are members that last as long as the widget; a chart merely points to one and can
	// be detached with a null model without losing titles and fonts.
	PLV::LineSeriesContentModel * models[2] = { &m_chartModel1, &m_chartModel2 };
	for (int c = 0; c < 2; ++c) {
		PLV::LineSeriesContentModel * model = models[c];
		QFont titleFont = model->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisLabelFont).value<QFont>();
		titleFont.setPointSize(8);
		// The copy is taken before bold is switched on, so axis titles are bold and axis numbers
		// are not, both at 8 points.
		QFont labelFont = titleFont;
		titleFont.setBold(true);
		model->setData(QString(), AbstractChartModel::TitleText);
		model->setData(false, AbstractChartModel::LegendVisible);
		model->setData(titleFont, AbstractChartModel::TitleFont);
		model->setData(true, AbstractChartModel::AxisScalesInside);
		for (AbstractChartModel::AxisPosition a : { AbstractChartModel::XAxis, AbstractChartModel::YAxis }) {
			model->setAxisData(titleFont, a, AbstractChartModel::AxisTitleFont);
			model->setAxisData(labelFont, a, AbstractChartModel::AxisLabelFont);
			model->setAxisData(0, a, AbstractChartModel::AxisTitleSpacing);
			model->setAxisData(false, a, AbstractChartModel::AxisMinorGridVisible);
		}
		model->setAxisData(false, AbstractChartModel::Y2Axis, AbstractChartModel::AxisEnabled);
		m_chart[c] = new PLV::Chart(chartSplitter);
		m_chart[c]->setObjectName(c == 0 ? "widgetChart1" : "widgetChart2");
		m_chart[c]->setAutoFillBackground(false);
		m_chart[c]->setMinimumSize(200, 150);
	}
	// the inverse function (or its preview) gets as much height as the function itself
	chartSplitter->setStretchFactor(0, 1);
	chartSplitter->setStretchFactor(1, 1);
	chartSplitter->setChildrenCollapsible(false);
	splitter->setStretchFactor(1, 1);
	mainLayout->addWidget(splitter, 1);

	// Three of the six value fields can take entries: x of the first table, its second field where
	// that is the relative humidity, and the moisture content of the second table. The others show
	// results and need no handler.
	connect(m_lineEditValue[0][0], &QLineEdit::editingFinished, this, &VlrMaterialChartTableWidget::onValue1Edited);
	connect(m_lineEditValue[0][1], &QLineEdit::editingFinished, this, &VlrMaterialChartTableWidget::onValue2Edited);
	connect(m_lineEditValue[1][0], &QLineEdit::editingFinished, this, &VlrMaterialChartTableWidget::onValueW1Edited);
	setValueFieldCount(0, 0);
	connect(m_pushButtonRemoveModel, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onRemoveModel);
	connect(m_pushButtonCreateModel, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onCreateModel);
	connect(m_pushButtonConvertDlToKl, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onConvertDlToKl);
	connect(m_pushButtonComplete, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onComplete);
	connect(m_pushButtonClean, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onClean);
	connect(m_pushButtonExportChart, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onExportChart);
	connect(m_pushButtonCopyData1, &QPushButton::clicked, this, &VlrMaterialChartTableWidget::onCopyData1);

	m_widgetTable[1]->hide();
	m_chart[1]->hide();
	m_labelFunctionType->clear();
}


QString VlrMaterialChartTableWidget::functionTypeCaption(int type) {
	// The check protects the array access for types outside the list; NUM_MFT itself also gets the
	// fallback text.
	if (type < 0 || type >= NUM_MFT)
		return tr_("Type not valid");
	return tr_(CAPTIONS[type]);
}


bool VlrMaterialChartTableWidget::setFunctionType(MM::Material * material, MaterialFunctionType type) {
	// air flow data for an air tight material are refused; the former type stays
	if (material != nullptr && (type == MFT_AirPermeability || type == MFT_AirPermeabilityLinear) &&
		(material->m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT))
		return false;
	// The widget may have been hidden by an earlier call for a type without a model, so it is
	// shown first and hidden again below if that applies.
	show();
	// From here on the new type is in force, even where the call ends with false for NUM_MFT.
	// Units, headers and axis titles are set before updateFromMaterial, which empties and refills
	// the numbers but leaves the units alone.
	m_material = material;
	m_type = type;
	m_invalidMessage.clear();
	for (KOR::UnitVector * v : { &m_xvals1, &m_yvals1, &m_xvals2, &m_yvals2, &m_xModelVals1, &m_yModelVals1, &m_xModelVals2, &m_yModelVals2 })
		v->clear();
	m_xHeader1.clear(); m_yHeader1.clear(); m_xHeader2.clear(); m_yHeader2.clear();
	m_caption = functionTypeCaption(type);
	updateCaption();
	Presentation p;
	if (presentation(type, false, p)) {
		// a series of the former type has its units; the new type's values get a new series
		for (int c = 0; c < 2; ++c)
			m_chart[c]->setModel(nullptr);
		for (PLV::LineSeriesContentModel * model : { &m_chartModel1, &m_chartModel2 }) {
			model->removeAllDataSets();
			for (AbstractChartModel::AxisPosition a : { AbstractChartModel::XAxis, AbstractChartModel::YAxis, AbstractChartModel::Y2Axis })
				model->setAxisData(QVariant(0u), a, AbstractChartModel::AxisUnit);
		}
		m_chartModel1.setAxisData(withDisplayUnits(tr_(p.xTitle)), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
		m_chartModel1.setAxisData(withDisplayUnits(tr_(p.yTitle)), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
		m_chartModel2.setData(QString(), AbstractChartModel::TitleText);
		// This type has no second table. Its second chart shows a part of the first curve, so it
		// gets the same axis titles as the first chart.
		if (type == MFT_MoistureStorageRH) {
			// the second chart enlarges the hygroscopic range, squeezed near zero moisture on the first
			m_chartModel2.setAxisData(withDisplayUnits(tr_(p.xTitle)), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
			m_chartModel2.setAxisData(withDisplayUnits(tr_(p.yTitle)), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
			m_chartModel2.setData(tr("Hygroscopic range (relative humidity up to %L1 %)").arg(100 * HYGROSCOPIC_RH_LIMIT), AbstractChartModel::TitleText);
		}
		// The preview vectors share the units of the table, so a preview and the function that
		// later replaces it can use the same chart series.
		m_xvals1.m_unit.set(p.xUnit);
		m_yvals1.m_unit.set(p.yUnit);
		m_xModelVals1.m_unit = m_xvals1.m_unit;
		m_yModelVals1.m_unit = m_yvals1.m_unit;
		m_xHeader1 = withDisplayUnits(p.xHeader);
		m_yHeader1 = withDisplayUnits(p.yHeader);
		// This call overwrites p with the second table's presentation, so it must follow the last
		// use of the values for the first. It succeeds for the other types too; the added type
		// check limits the second set of units and headers to the storage pair.
		if (presentation(type, true, p) && type == MFT_MoistureStoragePc) {
			m_chartModel2.setAxisData(withDisplayUnits(tr_(p.xTitle)), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
			m_chartModel2.setAxisData(withDisplayUnits(tr_(p.yTitle)), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
			m_xvals2.m_unit.set(p.xUnit);
			m_yvals2.m_unit.set(p.yUnit);
			m_xModelVals2.m_unit = m_xvals2.m_unit;
			m_yModelVals2.m_unit = m_yvals2.m_unit;
			m_xHeader2 = withDisplayUnits(p.xHeader);
			m_yHeader2 = withDisplayUnits(p.yHeader);
		}
	}
	// Hiding does not end the call: updateFromMaterial still runs and empties table and chart, so
	// nothing of the former type is left behind.
	if (type == MFT_NoModel)
		hide();
	// NUM_MFT stands for no type at all. The caption already says so, and there is nothing to
	// load.
	if (type == NUM_MFT)
		return false;
	updateFromMaterial();
	return true;
}


void VlrMaterialChartTableWidget::setReadOnly(bool readOnly) {
	// The reload fills the tables from the material again. Table values that applyToMaterial
	// refused, which exist only on screen, are replaced by the function the material still holds.
	m_readOnly = readOnly;
	updateFromMaterial();
}


void VlrMaterialChartTableWidget::updateCaption() {
	// With an error message the label receives rich text, so caption and message are escaped; a
	// "<" in an exception text would otherwise be read as markup.
	if (m_invalidMessage.isEmpty())
		m_labelFunctionType->setText(m_caption);
	else
		m_labelFunctionType->setText(QString("%1<br><font color=\"red\">%2</font>").arg(m_caption.toHtmlEscaped(),
										m_invalidMessage.toHtmlEscaped()));
}


void VlrMaterialChartTableWidget::loadTables() {
	// Values take one of three ways. Functions stored in the material go into m_xvals and m_yvals
	// and can be edited. Curves computed from base parameters go into the same vectors, but
	// m_modelValues is set and locks them. Previews go into the model vectors and appear only in
	// the chart. updateFromMaterial has emptied the vectors and reset m_modelValues before the
	// call.
	MM::Material & m = *m_material;
	const int flags = m.m_identification.m_flags;
	const MM::MoistureTransport & mt = m.m_moistureTransport[0];
	if (m_type == MFT_KirchhoffPotential) {
		m_modelValues = true;
		if (flags & (MM::MaterialIdentification::AIR | MM::MaterialIdentification::WATER_TIGHT)) {
			m_caption = tr("No Kirchhoff potential for air or water-tight material.");
			return;
		}
		try {
			// The preparation changes the object it works on, so it runs on a copy; the user's
			// material is only read. Storage is prepared before transport, the order used wherever
			// both are needed.
			MM::Material copy = m;
			copy.m_moistureStorage.prepareCalculation(copy, true);
			copy.m_moistureTransport[0].prepareCalculation(copy, 0);
			// The potential is built from either Kl or Dl, and its unit depends on which: Pa s
			// from a conductivity, m2/s from a diffusivity. Unit and header are therefore set here
			// and not left as setFunctionType chose them.
			const bool kl = copy.m_moistureTransport[0].hasKlFunction();
			m_yvals1.m_unit.set(kl ? "Pas" : "m2/s");
			m_yHeader1 = withDisplayUnits(kl ? QString("Psi_l\n[Pas]") : QString("Psi_l\n[m2/s]"));
			// the function carries one point far beyond saturation for over-saturated states;
			// shown, it would squeeze the whole curve into the left edge of the chart
			const KOR::LinearSpline & psi = copy.m_moistureTransport[0].m_kirchhoffFunction;
			const KOR::Parameter & por = m.m_paraStorage[MM::Material::MP_THETA_POR];
			// Without a porosity the limit is 1, the largest moisture content a volume fraction
			// can have.
			const double limit = parameterSet(por) ? por.m_value : 1.0;
			for (std::size_t i = 0; i < psi.size(); ++i)
				if (psi.x()[i] <= limit) {
					m_xvals1.m_values.push_back(psi.x()[i]);
					m_yvals1.m_values.push_back(psi.y()[i]);
				}
		}
		catch (KOR::Exception &) {
			m_caption = tr("Kirchhoff potential cannot be calculated from the current material data.");
			// The exception may come after some points were added, so both vectors are emptied and
			// no partial curve is shown.
			m_xvals1.m_values.clear();
			m_yvals1.m_values.clear();
		}
		return;
	}
	// For types bound to a spline this is the normal way in. An empty spline leaves the table
	// empty, and the branches below may then offer a preview.
	if (KOR::LinearSpline * f = boundFunction(m, m_type)) {
		setVector(m_xvals1, f->x());
		setVector(m_yvals1, f->y());
	}
	if (m_type == MFT_MoistureStoragePc) {
		// The inverse is a function of its own in the material and is loaded as stored, not
		// computed from the first table. Either half can be missing, which is what Complete is
		// for.
		const KOR::LinearSpline & f2 = m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de];
		setVector(m_xvals2, f2.x());
		setVector(m_yvals2, f2.y());
	}
	else if (m_type == MFT_VaporResistancePlus || m_type == MFT_VaporResistanceMinus) {
		// the contact resistance of a foil: shown, not edited (the editor stores no sd(RH) data)
		m_modelValues = true;
		const KOR::LinearSpline * sd = m.m_vaporContactResistance.m_functions;
		const bool plus = !sd[MM::VaporContactResistanceModel::F_sd_pos].empty();
		const bool minus = !sd[MM::VaporContactResistanceModel::F_sd_neg].empty();
		// The plus type shows the positive function whenever there is one. The minus type shows
		// the negative function only if both exist; with just one of them its table stays empty.
		const KOR::LinearSpline * shown = nullptr;
		if (m_type == MFT_VaporResistancePlus && plus)
			shown = &sd[MM::VaporContactResistanceModel::F_sd_pos];
		else if (m_type == MFT_VaporResistanceMinus && plus && minus)
			shown = &sd[MM::VaporContactResistanceModel::F_sd_neg];
		if (shown != nullptr) {
			setVector(m_xvals1, shown->x());
			setVector(m_yvals1, shown->y());
		}
	}
	else if (m_type == MFT_AirPermeabilityLinear) {
		m_modelValues = true;
		const KOR::Parameter & kg = m.m_paraTransport[MM::Material::MP_KG];
		const KOR::Parameter & por = m.m_paraStorage[MM::Material::MP_THETA_POR];
		// Without KG the table stays empty. With KG = 1e-4 s and a porosity of 0.3 the line runs
		// from (0, 1e-4) to (0.3, 0): air flow ends when water fills the pores.
		if (parameterSet(kg)) {
			setVector(m_xvals1, { 0, por.m_value });
			setVector(m_yvals1, { kg.m_value, 0 });
		}
	}
	else if (m_type == MFT_VaporPermeabilityStandard) {
		m_modelValues = true;
		const KOR::Parameter & mew = m.m_paraTransport[MM::Material::MP_MEW];
		// The same shape as the linear air permeability: the standard value of the dry material
		// falls in a straight line to 0 at the porosity.
		if (parameterSet(mew)) {
			setVector(m_xvals1, { 0, m.m_paraStorage[MM::Material::MP_THETA_POR].m_value });
			setVector(m_yvals1, { standardVaporPermeability(mew.m_value), 0 });
		}
	}
	else if (m_type == MFT_ThermalConductivityLinear) {
		m_modelValues = true;
		const KOR::Parameter & lambda = m.m_paraTransport[MM::Material::MP_LAMBDA];
		const double thetaEff = m.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
		// The conductivity grows by 0.56 W/mK per unit of moisture content. LAMBDA 0.8 and
		// THETA_EFF 0.3 give 0.8 + 0.168 = 0.968 at the upper end. onCreateModel uses the same
		// formula for its default, so a created function starts on the line of the model.
		if (parameterSet(lambda)) {
			setVector(m_xvals1, { 0, thetaEff });
			setVector(m_yvals1, { lambda.m_value, lambda.m_value + 0.56 * thetaEff });
		}
	}
	else if (m_type == MFT_UnfrozenWaterModel) {
		m_modelValues = true;
		KOR::UnitVector x, y;
		// Only the numbers are taken over; the units were set with the type. If the function
		// cannot be computed, the table stays empty.
		if (createUnfrozenWaterFunction(m, x, y)) {
			m_xvals1.m_values = x.m_values;
			m_yvals1.m_values = y.m_values;
		}
	}
	else if (m_xvals1.empty() && (m_type == MFT_LiquidDiffusivity || m_type == MFT_VaporPermeability ||
								  m_type == MFT_VaporResistanceFactor || m_type == MFT_UnfrozenWaterSpline)) {
		// a curve of what the material gives now, drawn in the disabled chart while the table is empty
		std::vector<double> x, y;
		try {
			// Again a prepared copy: the preview must not alter the material, and an exception
			// halfway through the preparation then concerns nothing but the copy.
			MM::Material prepared = m;
			prepared.m_moistureStorage.prepareCalculation(prepared, true);
			prepared.m_moistureTransport[0].prepareCalculation(prepared, 0);
			// The diffusivity is evaluated at the moisture contents of the Kl table, so the
			// preview has the same points as its source. The evaluator returns the plain value,
			// the table of this type holds logarithms, hence log10. Without a Kl function there is
			// no preview.
			if (m_type == MFT_LiquidDiffusivity && !mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].empty()) {
				const MM::liquidDiffusivityEvaluator dl(prepared);
				for (double theta : mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].x()) {
					x.push_back(theta);
					y.push_back(std::log10(dl(theta)));
				}
			}
			else if (m_type == MFT_VaporPermeability) {
				const MM::vaporPermeabilityFromMoistureContent kv(prepared);
				const double por = m.m_paraStorage[MM::Material::MP_THETA_POR].m_value;
				// One hundred points from 0 up to 99 % of the porosity; for 0.4 the last one is
				// 0.396. Saturation itself is left out, and a porosity of 0 gives no points.
				for (int i = 0; i < 100 && por > 0; ++i) {
					x.push_back(por * i / 100.0);
					y.push_back(std::log10(kv(x.back())));
				}
			}
			else if (m_type == MFT_VaporResistanceFactor) {
				const MM::vaporDiffusionResistanceFromRelativeHumidity mew(prepared);
				// The steps become finer near saturation: 0 to 0.99 in steps of 0.01 for i up to
				// 99, then 0.991 to 0.999 in steps of 0.001 for i from 100 to 108. A relative
				// humidity of 1 is not evaluated.
				for (int i = 0; i < 109; ++i) {
					x.push_back(i < 100 ? i / 100.0 : 0.99 + (i - 99) / 1000.0);
					y.push_back(mew(x.back()));
				}
			}
			else if (m_type == MFT_UnfrozenWaterSpline) {
				KOR::UnitVector ux, uy;
				if (createUnfrozenWaterFunction(m, ux, uy)) {
					x = ux.m_values;
					y = uy.m_values;
				}
			}
		}
		catch (KOR::Exception &) {
			// a material whose transport cannot be prepared yet shows no curve
			x.clear();
			y.clear();
		}
		// a curve with values that are no numbers is not drawn
		bool finite = !x.empty();
		// The logarithm of a zero permeability is minus infinity, for example. One such value is
		// enough to drop the whole preview, since leaving out single points would show a curve the
		// material does not have.
		for (double v : y)
			finite = finite && std::isfinite(v);
		if (finite) {
			setVector(m_xModelVals1, x);
			setVector(m_yModelVals1, y);
		}
	}
	else if (m_type == MFT_LiquidConductivity && m_xvals1.empty()) {
		std::vector<double> x, y;
		std::string message;
		// The conversion is tried at each load, and its result serves as preview only. Nothing is
		// written to the material until the user confirms in onConvertDlToKl, which computes it
		// again.
		const bool converted = MM::convertDlToKl(&m, x, y, message);
		if (converted) {
			setVector(m_xModelVals1, x);
			setVector(m_yModelVals1, y);
		}
		// The button appears where there is a diffusivity function to convert. If the conversion
		// failed it stays usable and its tool tip gives the reason; updateFromMaterial resets the
		// tip before the next load.
		if (!mt.m_functions[MM::MoistureTransport::F_lgDl_Thetal].empty()) {
			m_pushButtonConvertDlToKl->show();
			m_pushButtonConvertDlToKl->setEnabled(!m_readOnly);
			if (!converted)
				m_pushButtonConvertDlToKl->setToolTip(tr("Conversion is not possible: %1").arg(QString::fromStdString(message)));
		}
	}
	// This stands outside the branches above because the pair has to load its second table first:
	// the preview needs to know which of the two is empty.
	if (m_type == MFT_MoistureStoragePc || m_type == MFT_MoistureStorageRH)
		loadStoragePreview();
}


void VlrMaterialChartTableWidget::loadStoragePreview() {
	// the other form of the storage function (or the storage of air), drawn while a table is empty
	const MM::Material & m = *m_material;
	const bool air = (m.m_identification.m_flags & MM::MaterialIdentification::AIR) != 0;
	// The two halves of the pair are judged separately, so a preview can appear for one while the
	// other holds stored values.
	const bool first = m_xvals1.empty();
	const bool second = m_type == MFT_MoistureStoragePc && m_xvals2.empty();
	if (!first && !second)
		return;
	std::vector<double> x1, y1, x2, y2;
	try {
		MM::Material prepared = m;
		prepared.m_moistureStorage.prepareCalculation(prepared, true);
		// The storage type is read after the preparation. A preview makes sense only if the
		// material stores the other form: pF tables preview an RH spline and the RH table previews
		// a pC spline. Air passes without this condition.
		const int storage = prepared.m_moistureStorage.m_type;
		const bool other = m_type == MFT_MoistureStoragePc ? storage == MM::MoistureStorage::ST_RH_SPLINE
														   : storage == MM::MoistureStorage::ST_PC_SPLINE;
		if (!air && !other)
			return;
		const MM::moistureContentFromPF theta(prepared);
		// pF runs from 0.1 to 12.1 in steps of 0.1, from nearly saturated to practically dry. One
		// pass fills both directions, with x2 and y2 holding the same points with the axes
		// exchanged.
		for (int k = 1; k <= 121; ++k) {
			const double pF = k / 10.0;
			const double t = theta(pF);
			// A single value that is no number ends the method before anything is stored, so no
			// partial curve is drawn.
			if (!std::isfinite(t))
				return;
			// For the sorption isotherm pF is turned into relative humidity, which makes x descend
			// from nearly 1 to 0.
			x1.push_back(m_type == MFT_MoistureStoragePc ? pF : rhFromPF(pF));
			y1.push_back(t);
			x2.push_back(t);
			y2.push_back(pF);
		}
	}
	catch (KOR::Exception &) {
		// a storage that cannot be prepared shows no curve
		return;
	}
	if (first) {
		setVector(m_xModelVals1, x1);
		setVector(m_yModelVals1, y1);
	}
	if (second) {
		setVector(m_xModelVals2, x2);
		setVector(m_yModelVals2, y2);
	}
}


void VlrMaterialChartTableWidget::updateFromMaterial() {
	// Brings the whole editor in line with the material. It first switches everything off and
	// empties the numbers, then loads, then enables what the loaded state permits. A control not
	// mentioned further down thus stays disabled, and nothing carries over from the former type.
	m_chart[1]->hide();
	m_widgetTable[1]->hide();
	m_chart[0]->setEnabled(false);
	setTableEnabled(0, false);
	for (QPushButton * b : { m_pushButtonCreateModel, m_pushButtonRemoveModel, m_pushButtonClean, m_pushButtonComplete })
		b->setEnabled(false);
	m_pushButtonConvertDlToKl->hide();
	m_pushButtonConvertDlToKl->setEnabled(false);
	m_pushButtonConvertDlToKl->setToolTip(
		tr("Create the liquid conductivity function from the liquid diffusivity and moisture storage functions"));
	// Only the numbers are removed. Units belong to the type and are set in setFunctionType, which
	// does not run on a plain reload.
	for (KOR::UnitVector * v : { &m_xvals1, &m_yvals1, &m_xvals2, &m_yvals2, &m_xModelVals1, &m_yModelVals1, &m_xModelVals2, &m_yModelVals2 })
		v->m_values.clear();
	m_modelValues = false;
	m_invalidMessage.clear();
	m_caption = functionTypeCaption(m_type);
	for (int t = 0; t < 2; ++t)
		for (Wendle::ValidatingLineEdit * e : m_lineEditValue[t])
			e->setEnabled(false);
	// With no material or no type there is nothing to load, and the code below dereferences
	// m_material, so the method has to end here.
	if (m_material == nullptr || m_type == MFT_NoModel || m_type == NUM_MFT) {
		setValueFieldCount(0, 0);
		m_chart[0]->setModel(nullptr);
		m_table[0]->clear();
		m_table[0]->setRowCount(0);
		updateCaption();
		return;
	}
	// the storage conversions need a storage that can be prepared; prepared is a copy, since
	// the preparation extends a storage pair that ends dry, which is not the user's to see
	// saved; a material that cannot be prepared is shown all the same
	m_convertibleStorage = false;
	try {
		MM::Material prepared = *m_material;
		prepared.m_moistureStorage.prepareCalculation(prepared, true);
		m_convertibleStorage = prepared.m_moistureStorage.hasStorageFunction();
	}
	catch (KOR::Exception &) {
	}
	// The order counts: the value fields show the first table row and use the storage flag, so
	// both have to be known before they are filled.
	loadTables();
	updateValueFields();
	// The Kirchhoff potential is a computed result that cannot be created, removed or completed,
	// so its buttons stay off.
	if (m_type != MFT_KirchhoffPotential) {
		// Complete is offered while at least one half of the storage pair is empty. With both
		// empty onComplete returns without a change, as there is nothing to derive from.
		const bool completeOffered = m_type == MFT_MoistureStoragePc && (m_xvals1.empty() || m_xvals2.empty());
		// A read-only editor is treated like computed values from here on, so that one flag locks
		// tables and row buttons.
		if (m_readOnly)
			m_modelValues = true;
		const bool values = !m_xvals1.empty();
		// the storage pair is created only while both halves are empty (else Complete fills one)
		m_pushButtonCreateModel->setEnabled(!values && !m_modelValues && m_xvals2.empty());
		m_pushButtonRemoveModel->setEnabled(values && !m_modelValues);
		// Clean up needs a stored function to keep; for computed types there is none, and
		// boundFunction returns null.
		m_pushButtonClean->setEnabled(values && !m_readOnly && boundFunction(*m_material, m_type) != nullptr);
		m_pushButtonComplete->setEnabled(completeOffered && !m_readOnly);
		if (values) {
			m_chart[0]->setEnabled(true);
			setTableEnabled(0, !m_readOnly && !m_modelValues);
		}
	}
	updateCaption();
	updateCharts();
	updateTables();
}


bool VlrMaterialChartTableWidget::applyToMaterial(MM::Material * material, bool clean) {
	// Writes the tables into the material and returns false when a table is refused or T(u) cannot
	// be built. Types that store nothing count as success.
	if (material == nullptr || m_type >= NUM_MFT)
		return false;
	KOR::LinearSpline * f = boundFunction(*material, m_type);
	if (f == nullptr)
		return true;
	if (clean)
		removeCompeting(*material, m_type);
	// a table the spline refuses is kept on screen and reported; the material keeps its function
	KOR::LinearSpline first, second;
	// An empty table leaves the spline empty, and storing that empty spline is how onRemoveModel
	// takes a function out of the material. Filled tables are checked by setValues in a local
	// object first.
	try {
		if (!m_xvals1.empty())
			first.setValues(m_xvals1.m_values, m_yvals1.m_values);
	}
	catch (KOR::Exception & ex) {
		m_invalidMessage = tr("Table values are not valid: %1").arg(QString::fromStdString(ex.msgStack()));
		updateCaption();
		return false;
	}
	// The first table has passed its check by now and the second is checked before it is stored. A
	// call without clean thus leaves both functions of the pair as they were if either table is
	// refused.
	if (m_type == MFT_MoistureStoragePc) {
		try {
			if (!m_xvals2.empty())
				second.setValues(m_xvals2.m_values, m_yvals2.m_values);
		}
		catch (KOR::Exception & ex) {
			m_invalidMessage = tr("Values of table 2 are not valid: %1").arg(QString::fromStdString(ex.msgStack()));
			updateCaption();
			return false;
		}
		material->m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de] = second;
	}
	// The label is written again only if an error message has to disappear; ordinary edits leave
	// it alone.
	const bool wasInvalid = !m_invalidMessage.isEmpty();
	m_invalidMessage.clear();
	if (wasInvalid)
		updateCaption();
	*f = first;
	// The inner energy is needed in both directions. T(u) is derived from u(T), so it has to be
	// rebuilt after each change and emptied together with u(T); a T(u) left from earlier values
	// would contradict the new table.
	if (m_type == MFT_InnerEnergy) {
		if (first.empty()) {
			material->m_thermalStorage.m_functions[MM::ThermalStorage::F_T_u].clear();
			return true;
		}
		try {
			material->m_thermalStorage.prepareCalculation(*material);
		}
		catch (KOR::Exception &) {
			KOR::message(QString("Error while creating T(u) function from u(T) for material '%1'.\n")
				.arg(QString::fromStdString(material->nameEnglish())).toStdString(), KOR::MSG_ERROR,
				"VlrMaterialChartTableWidget::applyToMaterial", -1);
			// u(T) is stored at this point in spite of the false; what failed is its inverse. The
			// message names the material so that it can be found in the log.
			return false;
		}
	}
	return true;
}


void VlrMaterialChartTableWidget::applyAndEmit(bool clean, void (VlrMaterialChartTableWidget::*signal)(int)) {
	// The signal is passed as a member pointer, which lets edits and newly created functions share
	// this sequence. The material is written first, so receivers find the new function in it.
	// While a table is marked invalid no signal goes out, because the material does not hold what
	// the screen shows.
	applyToMaterial(m_material, clean);
	if (!hasInvalidFunction())
		emit (this->*signal)(m_type);
}


void VlrMaterialChartTableWidget::setTableEnabled(int table, bool enabled) {
	// The buttons for inserting and deleting rows are left out on purpose: they depend on the
	// selection and are handled in onSelectionChanged.
	m_table[table]->setEnabled(enabled);
	m_spinBoxRowCount[table]->setEnabled(enabled);
	m_toolButtonCopyToClipboard[table]->setEnabled(enabled);
	m_toolButtonCopyFromClipboard[table]->setEnabled(enabled);
	const QString rows = tr("Rows:");
	// The caption label itself stays enabled, so the grey of the disabled state is given as
	// markup.
	m_labelRowsCaption[table]->setText(enabled ? rows : "<font color=\"Gray\">" + rows + "</font>");
}


void VlrMaterialChartTableWidget::updateTables() {
	// Both tables are rebuilt completely from the vectors, which are the source of the values; the
	// cells are just their display. Selection and headers are lost with this, so callers set the
	// current cell again afterwards.
	const QString headers[2][2] = { { m_xHeader1, m_yHeader1 }, { m_xHeader2, m_yHeader2 } };
	for (int t = 0; t < 2; ++t) {
		QTableWidget * table = m_table[t];
		const KOR::UnitVector & x = xv(t);
		const KOR::UnitVector & y = yv(t);
		table->clear();
		// values computed from a model cannot be pasted over or copied in
		setTableEnabled(t, !x.empty() && !m_readOnly && !m_modelValues);
		// The second table takes up space only when it has values; its preview, if there is one,
		// appears in the chart alone.
		if (t == 1)
			m_widgetTable[1]->setVisible(!x.empty());
		const int n = int(std::min(x.size(), y.size()));
		{
			// The blockers last until the end of this block. Without the one on the spin box,
			// setting the row count would call onRowCountChanged, which resizes the vectors,
			// stores them and enters this method again.
			const QSignalBlocker blockTable(table);
			const QSignalBlocker blockSpin(m_spinBoxRowCount[t]);
			table->setColumnCount(2);
			table->setRowCount(n);
			// Leaving early is fine for the blockers, whose destructors release the signals. The
			// spin box keeps its former number, which cannot be changed while the table is
			// disabled.
			if (n == 0)
				continue;
			m_spinBoxRowCount[t]->setValue(n);
			for (int c = 0; c < 2; ++c) {
				QTableWidgetItem * h = new QTableWidgetItem(headers[t][c]);
				QFont f = table->font();
				f.setBold(true);
				h->setFont(f);
				table->setHorizontalHeaderItem(c, h);
			}
			for (int r = 0; r < n; ++r) {
				table->setItem(r, 0, new QTableWidgetItem(QString("%L1").arg(x.m_values[r], 0, 'g', -1)));
				table->setItem(r, 1, new QTableWidgetItem(QString("%L1").arg(y.m_values[r], 0, 'g', -1)));
			}
		}
		table->resizeColumnsToContents();
		table->setEnabled(!m_modelValues && !m_readOnly);
		// Half a column width is added per column as room for longer numbers. Two columns of 60
		// pixels give 20 + 90 + 90 = 200; below 150 the minimum applies.
		int width = 20;
		for (int c = 0; c < 2; ++c)
			width += int(table->columnWidth(c) * 1.5);
		m_widgetTable[t]->setMinimumWidth(std::max(150, width));
	}
}


void VlrMaterialChartTableWidget::updateCharts() {
	PLV::LineSeriesContentModel * models[2] = { &m_chartModel1, &m_chartModel2 };
	const KOR::UnitVector empty;
	// the sorption isotherm's hygroscopic part, for the second chart
	KOR::UnitVector xHygroscopic, yHygroscopic;
	// The part up to the limit is cut from the table if it has values, otherwise from the preview.
	// The flag is false if fewer than two points remain, and the second chart then stays hidden
	// for this type.
	const bool hygroscopic = m_type == MFT_MoistureStorageRH &&
		(!m_xvals1.empty() ? curveUpTo(m_xvals1, m_yvals1, HYGROSCOPIC_RH_LIMIT, xHygroscopic, yHygroscopic)
						   : curveUpTo(m_xModelVals1, m_yModelVals1, HYGROSCOPIC_RH_LIMIT, xHygroscopic, yHygroscopic));
	for (int c = 0; c < 2; ++c) {
		// An enabled chart shows stored or model values, a disabled one a preview. In the
		// hygroscopic case the second chart has no table behind it, so it follows the state of the
		// first.
		const bool table = c == 1 && hygroscopic ? !m_xvals1.empty() : !xv(c).empty();
		const KOR::UnitVector & xPreview = c == 0 ? m_xModelVals1 : hygroscopic ? xHygroscopic : m_xModelVals2;
		const KOR::UnitVector & yPreview = c == 0 ? m_yModelVals1 : hygroscopic ? yHygroscopic : m_yModelVals2;
		const bool preview = !xPreview.empty();
		// The sizes are set only on the change from hidden to visible. Doing so on each update
		// would undo a division the user has dragged.
		if (c == 1 && m_chart[1]->isHidden() && (table || preview)) {
			// the charts share the height equally when the second one comes back
			m_chart[1]->show();
			if (QSplitter * charts = qobject_cast<QSplitter *>(m_chart[1]->parentWidget()))
				charts->setSizes({ 1000, 1000 });
		}
		else if (c == 1)
			m_chart[1]->setVisible(table || preview);
		m_chart[c]->setEnabled(table);
		if (!table && !preview) {
			// Detaching the model clears the chart but keeps the model with its titles for the
			// next curve.
			m_chart[c]->setModel(nullptr);
			continue;
		}
		// The enlarged part lives in the preview vectors even when it comes from table values.
		// Without this flag the empty second table would be drawn instead.
		const bool derived = c == 1 && hygroscopic;
		const KOR::UnitVector & x = table && !derived ? xv(c) : xPreview;
		const KOR::UnitVector & y = table && !derived ? yv(c) : yPreview;
		try {
			// An existing series gets new numbers and keeps its pen. A new one is needed the first
			// time and after setFunctionType has removed the series because of its units.
			if (models[c]->seriesCount() > 0)
				models[c]->setValues(0, x, y);
			else {
				models[c]->addDataSet(x, y, QString());
				QPen pen(QColor("#ee0000"));
				pen.setWidth(3);
				models[c]->setSeriesData(pen, 0, AbstractLineSeriesModel::SeriesPen);
			}
			m_chart[c]->setModel(models[c]);
		}
		catch (KOR::Exception &) {
			// Values the chart model refuses, which can occur while a table is being edited, leave
			// an empty chart; the edit goes on.
			m_chart[c]->setModel(nullptr);
		}
	}
}


void VlrMaterialChartTableWidget::storeCellValue(bool secondTable, int row, int column, double value) {
	const int t = secondTable ? 1 : 0;
	KOR::UnitVector & v = column == 0 ? xv(t) : yv(t);
	// Rows outside the vector are ignored, so an index that no longer matches the data cannot
	// write past its end.
	if (row < 0 || row >= int(v.size()))
		return;
	v.m_values[std::size_t(row)] = value;
	// The material has to be written before the value fields are refreshed, since these evaluate
	// the material and not the table. The table is not rebuilt here: the delegate is still
	// finishing the edit and writes the text into the cell after this call.
	applyAndEmit(false, &VlrMaterialChartTableWidget::dataChanged);
	updateCharts();
	refreshValueFields();
}


void VlrMaterialChartTableWidget::onSelectionChanged(int t) {
	const bool one = m_table[t]->selectedItems().size() == 1;
	m_toolButtonInsertRow[t]->setEnabled(one && !m_readOnly && !m_modelValues);
	// Deleting needs more than two rows, so that two points, the least a line can have, remain.
	m_toolButtonRemoveRow[t]->setEnabled(one && m_table[t]->rowCount() > 2 && !m_readOnly && !m_modelValues);
}


void VlrMaterialChartTableWidget::onInsertRow(int t) {
	const QList<QTableWidgetItem *> sel = m_table[t]->selectedItems();
	if (sel.size() != 1)
		return;
	const int r = sel.front()->row();
	std::vector<double> & x = xv(t).m_values;
	std::vector<double> & y = yv(t).m_values;
	// The new point is the middle of the selected row and the one above: x 0.1 and 0.3 give 0.2.
	// It lies on the straight line between its neighbours, so the insertion alone does not change
	// the function. The first row has no row above and is doubled, ready to be edited.
	const double nx = r > 0 ? 0.5 * (x[r] + x[r - 1]) : x[0];
	const double ny = r > 0 ? 0.5 * (y[r] + y[r - 1]) : y[0];
	x.insert(x.begin() + r, nx);
	y.insert(y.begin() + r, ny);
	updateTables();
	updateCharts();
	// Rebuilding the table dropped the selection. Selecting the new row lets the user type its
	// value or insert again.
	m_table[t]->setCurrentCell(r, 0);
	applyAndEmit(false, &VlrMaterialChartTableWidget::dataChanged);
	refreshValueFields();
}


void VlrMaterialChartTableWidget::onRemoveRow(int t) {
	const QList<QTableWidgetItem *> sel = m_table[t]->selectedItems();
	// The button state already covers this; the check is repeated because the erase below relies
	// on it.
	if (sel.size() != 1 || m_table[t]->rowCount() <= 2)
		return;
	const int r = sel.front()->row();
	std::vector<double> & x = xv(t).m_values;
	std::vector<double> & y = yv(t).m_values;
	x.erase(x.begin() + r);
	y.erase(y.begin() + r);
	updateTables();
	updateCharts();
	// After the last row was deleted, its index no longer exists, so the row above is selected
	// instead.
	m_table[t]->setCurrentCell(std::min(r, int(x.size()) - 1), 0);
	m_toolButtonRemoveRow[t]->setEnabled(x.size() > 2);
	applyAndEmit(false, &VlrMaterialChartTableWidget::dataChanged);
	refreshValueFields();
}


void VlrMaterialChartTableWidget::onRowCountChanged(int t, int count) {
	std::vector<double> & x = xv(t).m_values;
	std::vector<double> & y = yv(t).m_values;
	// Growing copies the last value, which an empty vector does not have.
	if (x.empty() || count < 1)
		return;
	// Rows are added or cut at the end. Going from three to five rows turns x = 0, 0.1, 0.2 into
	// 0, 0.1, 0.2, 0.2, 0.2, and the user then edits the copies. A smaller count discards the last
	// points.
	x.resize(std::size_t(count), x.back());
	y.resize(std::size_t(count), y.back());
	updateTables();
	updateCharts();
	m_table[t]->setCurrentCell(count - 1, 0);
	applyAndEmit(false, &VlrMaterialChartTableWidget::dataChanged);
	refreshValueFields();
}


void VlrMaterialChartTableWidget::onCopyFromClipboard(int t) {
	std::vector<double> x, y;
	QString error;
	// The clipboard is parsed into local vectors, so a text that cannot be read leaves the table
	// unchanged. A readable one replaces both columns completely, including the number of rows.
	if (parseValuePairs(QApplication::clipboard()->text(), x, y, error)) {
		xv(t).m_values = x;
		yv(t).m_values = y;
	}
	else
		QMessageBox::critical(this, tr("Error while copy from clipboard"), error, QMessageBox::Ok);
	updateTables();
	updateCharts();
	m_table[t]->setCurrentCell(0, 0);
	applyAndEmit(false, &VlrMaterialChartTableWidget::dataChanged);
	refreshValueFields();
}


namespace {

/*! The value pairs as lines of text, each number with as many digits as it needs to read back
	as the same number (pasted back, the function is the one copied).
*/
QString rowsText(const KOR::UnitVector & x, const KOR::UnitVector & y) {
	QString text;
	// One pair per line with a tab between gives two columns in a spreadsheet. Numbers follow the
	// locale, so the decimal separator is the user's.
	for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
		text += QString("%L1\t%L2\n").arg(x.m_values[i], 0, 'g', QLocale::FloatingPointShortest)
									   .arg(y.m_values[i], 0, 'g', QLocale::FloatingPointShortest);
	return text;
}

} // namespace


void VlrMaterialChartTableWidget::onCopyToClipboard(int t) {
	QApplication::clipboard()->setText(rowsText(xv(t), yv(t)));
}


void VlrMaterialChartTableWidget::onCopyData1() {
	// Unlike the button at the table, this one also copies a preview when the table is empty, and
	// puts the two axis titles above the columns. With neither table nor preview the clipboard
	// keeps its contents.
	const QString rows = m_xvals1.empty() ? rowsText(m_xModelVals1, m_yModelVals1) : rowsText(m_xvals1, m_yvals1);
	if (rows.isEmpty())
		return;
	QApplication::clipboard()->setText(QString("%1\t%2\n%3")
		.arg(m_chartModel1.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText).toString(),
			 m_chartModel1.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText).toString(), rows));
}


void VlrMaterialChartTableWidget::onExportChart() {
	copyChartToClipboard(m_chart[0]);
}


void VlrMaterialChartTableWidget::onRemoveModel() {
	// the units stay, so that a function created next is charted at once
	for (KOR::UnitVector * v : { &m_xvals1, &m_yvals1, &m_xvals2, &m_yvals2 })
		v->m_values.clear();
	// An error message belongs to the values just removed, so it goes with them.
	m_invalidMessage.clear();
	updateCaption();
	updateCharts();
	updateTables();
	// updateFromMaterial is not called here, so the two buttons are switched by hand.
	m_pushButtonCreateModel->setEnabled(true);
	m_pushButtonRemoveModel->setEnabled(false);
	// The empty tables overwrite the stored function, and for the storage pair both halves. The
	// signal follows afterwards, so receivers see the material without it.
	applyToMaterial(m_material, false);
	emit modelRemoved(m_type);
}


void VlrMaterialChartTableWidget::onClean() {
	// The cleaned functions cannot be brought back from here, hence the question. The function on
	// screen is written again in the same call that removes the others.
	if (QMessageBox::question(this, QString(),
			tr("Now all other model data of this section will be deleted except the selected one. Do you want to proceed?"),
			QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes)
		applyToMaterial(m_material, true);
}


QString VlrMaterialChartTableWidget::missingParameterForCreate() const {
	const MM::Material & m = *m_material;
	// A parameter counts when it is set and above 0. The cases below list what the defaults in
	// onCreateModel read; a default that uses a further parameter needs it added here, or it would
	// be built from an unset value.
	auto storage = [&](int i) { return parameterSet(m.m_paraStorage[i]) && m.m_paraStorage[i].m_value > 0; };
	auto transport = [&](int i) { return parameterSet(m.m_paraTransport[i]) && m.m_paraTransport[i].m_value > 0; };
	switch (m_type) {
		case MFT_AirPermeability:
		case MFT_AirPermeabilityLinear:
		case MFT_ThermalConductivityMoisture:
		case MFT_MoistureStoragePc:
		case MFT_MoistureStorageRH:
		case MFT_LiquidDiffusivity:
			// This check serves the whole group, and the conductivity needs LAMBDA besides. KG is
			// not asked for with the air permeability, since onCreateModel supplies a value for
			// it.
			if (!storage(MM::Material::MP_THETA_EFF))
				return "THETA_EFF";
			if (m_type == MFT_ThermalConductivityMoisture && !transport(MM::Material::MP_LAMBDA))
				return "LAMBDA";
			return QString();
		case MFT_ThermalConductivityTemperature:
			return transport(MM::Material::MP_LAMBDA) ? QString() : QString("LAMBDA");
		case MFT_LiquidConductivity:
			if (!storage(MM::Material::MP_THETA_EFF))
				return "THETA_EFF";
			return transport(MM::Material::MP_KLEFF) ? QString() : QString("KLEFF");
		case MFT_VaporPermeability:
			if (!storage(MM::Material::MP_THETA_POR))
				return "THETA_POR";
			return transport(MM::Material::MP_MEW) ? QString() : QString("MEW");
		case MFT_VaporResistanceFactor:
			return transport(MM::Material::MP_MEW) ? QString() : QString("MEW");
		case MFT_InnerEnergy:
			if (!storage(MM::Material::MP_RHO))
				return "RHO";
			return storage(MM::Material::MP_CE) ? QString() : QString("CE");
		default:
			// The remaining types need no single base parameter; the unfrozen water, for instance,
			// is computed from the moisture storage and reports its own failure.
			return QString();
	}
}


void VlrMaterialChartTableWidget::onCreateModel() {
	if (m_material == nullptr || m_type >= MFT_NoModel || m_readOnly)
		return;
	MM::Material & m = *m_material;
	// The method works in stages: refuse what the material's flags rule out, ask for missing
	// parameters, build the default in local vectors, then show and store it. Nothing on screen or
	// in the material changes before the checks are passed.
	const int flags = m.m_identification.m_flags;
	if ((m_type == MFT_AirPermeability || m_type == MFT_AirPermeabilityLinear) && (flags & MM::MaterialIdentification::AIR_TIGHT)) {
		QMessageBox::information(this, QString(),
			tr("Material is set to air-tight. The flag must be cleared before air flow parameters can be specified."));
		return;
	}
	if (m_type == MFT_UnfrozenWaterSpline) {
		if (flags & MM::MaterialIdentification::AIR) {
			QMessageBox::information(this, QString(), tr("Material is air. It is not possible to create a mwu(T) function for air."));
			return;
		}
		// Both flags together mean there is no moisture storage. A material with just one of them
		// can still hold water and is let through.
		if ((flags & MM::MaterialIdentification::VAPOR_TIGHT) && (flags & MM::MaterialIdentification::WATER_TIGHT)) {
			QMessageBox::information(this, QString(),
				tr("Material has no moisture storage. It is not possible to create a mwu(T) function."));
			return;
		}
	}
	// a default built from a missing base parameter would be meaningless (log10(0), zero widths)
	const QString missing = missingParameterForCreate();
	if (!missing.isEmpty()) {
		QMessageBox::information(this, QString(),
			tr("The base parameter %1 is not set. Enter it in the parameter table before a default function can be created.").arg(missing));
		return;
	}
	// These read the material at the moment of the call, so the KG set in the first case below is
	// already seen when the function is built from it.
	auto sp = [&](int i) { return m.m_paraStorage[i].m_value; };
	auto tp = [&](int i) { return m.m_paraTransport[i].m_value; };
	const double thetaEff = sp(MM::Material::MP_THETA_EFF);
	std::vector<double> x, y, x2, y2;
	switch (m_type) {
		case MFT_AirPermeability:
		case MFT_AirPermeabilityLinear:
			// Creating this function can also add a base parameter: an unset KG becomes 1e-4 s in
			// the material. This precedes the line that uses it.
			if (!parameterSet(m.m_paraTransport[MM::Material::MP_KG]))
				m.m_paraTransport[MM::Material::MP_KG].set(MM::KeywordList::Keyword("Material::ParaTransport", MM::Material::MP_KG), 1e-4, "s");
			x = { 0, thetaEff };
			y = { tp(MM::Material::MP_KG), 0 };
			break;
		case MFT_ThermalConductivityMoisture:
			x = { 0, thetaEff };
			y = { tp(MM::Material::MP_LAMBDA), tp(MM::Material::MP_LAMBDA) + 0.56 * thetaEff };
			break;
		case MFT_ThermalConductivityTemperature:
			// Three points with the same value make a function that starts out constant and can be
			// bent at its middle point.
			x = { -40, 23, 80 };
			y.assign(3, tp(MM::Material::MP_LAMBDA));
			break;
		case MFT_MoistureStoragePc:
			// with one half of the pair given, Complete fills the other half
			if (!m_xvals2.empty())
				return;
			// The two halves have to be inverse to each other. Exchanging the columns of the first
			// and reversing the order gives the second: (0, THETA_EFF) and (10, 0) become (0, 10)
			// and (THETA_EFF, 0), so x rises in both.
			x = { 0, 10 };		y = { thetaEff, 0 };
			x2 = { 0, thetaEff };	y2 = { 10, 0 };
			break;
		case MFT_MoistureStorageRH:
			x = { 0, 1 };		y = { 0, thetaEff };
			break;
		case MFT_UnfrozenWaterSpline: {
			KOR::UnitVector ux, uy;
			// On failure the vectors may hold some points already. They are emptied, so the table
			// stays empty and Create remains available.
			if (!createUnfrozenWaterFunction(m, ux, uy)) {
				QMessageBox::information(this, QString(), tr("Cannot create mwu(T) function."));
				ux.m_values.clear();
				uy.m_values.clear();
			}
			x = ux.m_values;
			y = uy.m_values;
		} break;
		case MFT_LiquidConductivity:
			x = { 0, thetaEff };
			// The dry end gets the very small logarithm -20, the other end the parameter itself: a
			// KLEFF of 1e-9 s gives -9 at THETA_EFF.
			y = { -20, std::log10(tp(MM::Material::MP_KLEFF)) };
			break;
		case MFT_LiquidDiffusivity:
			x = { 0, thetaEff };
			// Both ends are fixed starting values; no base parameter for the diffusivity is read.
			y = { -20, -5 };
			break;
		case MFT_VaporPermeability:
			x = { 0, sp(MM::Material::MP_THETA_POR) };
			y = { -20, std::log10(standardVaporPermeability(tp(MM::Material::MP_MEW))) };
			break;
		case MFT_VaporResistanceFactor:
			x = { 0, 1 };
			y = { tp(MM::Material::MP_MEW), tp(MM::Material::MP_MEW) };
			break;
		case MFT_InnerEnergy:
			// Temperatures are in K and correspond to -40 and 80 C. The energy is RHO times CE
			// times T: with 2000 and 1000 the two values are 4.663e8 and 7.063e8 J/m3.
			x = { 233.15, 353.15 };
			for (double T : x)
				y.push_back(sp(MM::Material::MP_RHO) * sp(MM::Material::MP_CE) * T);
			break;
		default:
			break;
	}
	// Only the numbers are assigned; the units set with the type remain and the chart can use them
	// directly.
	m_xvals1.m_values = x;
	m_yvals1.m_values = y;
	if (m_type == MFT_MoistureStoragePc) {
		m_xvals2.m_values = x2;
		m_yvals2.m_values = y2;
	}
	updateCharts();
	updateTables();
	m_pushButtonCreateModel->setEnabled(m_xvals1.empty());
	m_pushButtonRemoveModel->setEnabled(!m_xvals1.empty());
	applyAndEmit(false, &VlrMaterialChartTableWidget::modelCreated);
	// The reload brings value fields, previews and the remaining buttons in line with what the
	// material now holds.
	updateFromMaterial();
}


void VlrMaterialChartTableWidget::onComplete() {
	if (m_type != MFT_MoistureStoragePc)
		return;
	// The missing half is the given one with its columns exchanged and its order reversed. The
	// moisture content falls while pC rises, so reading from the end makes the new x ascend: theta
	// 0.3, 0.1, 0 at pC 0, 5, 10 becomes pC 10, 5, 0 at theta 0, 0.1, 0.3. If both halves are
	// filled or both empty nothing happens.
	if (m_xvals1.empty() && !m_xvals2.empty()) {
		m_xvals1.m_values.assign(m_yvals2.m_values.rbegin(), m_yvals2.m_values.rend());
		m_yvals1.m_values.assign(m_xvals2.m_values.rbegin(), m_xvals2.m_values.rend());
	}
	else if (m_xvals2.empty() && !m_xvals1.empty()) {
		m_xvals2.m_values.assign(m_yvals1.m_values.rbegin(), m_yvals1.m_values.rend());
		m_yvals2.m_values.assign(m_xvals1.m_values.rbegin(), m_xvals1.m_values.rend());
	}
	else
		return;
	updateCharts();
	updateTables();
	applyAndEmit(false, &VlrMaterialChartTableWidget::modelCreated);
	updateFromMaterial();
}


void VlrMaterialChartTableWidget::onConvertDlToKl() {
	if (m_material == nullptr || m_type != MFT_LiquidConductivity || m_readOnly)
		return;
	std::vector<double> x, y;
	std::string message;
	// The conversion runs before the question, so the user is asked to give up the diffusivity
	// only when there is something to replace it.
	if (!MM::convertDlToKl(m_material, x, y, message)) {
		QMessageBox::warning(this, tr("Cannot create liquid conductivity function"),
			tr("The liquid diffusivity function cannot be converted to a liquid conductivity function.\n\n%1")
				.arg(QString::fromStdString(message)), QMessageBox::Ok);
		return;
	}
	if (QMessageBox::question(this, tr("Replace liquid diffusivity function"),
			tr("The liquid diffusivity function will be replaced by the calculated liquid conductivity function.\n\n"
			   "The original diffusivity function will be removed from the material. Continue?"),
			QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
		return;
	m_xvals1.m_values = x;
	m_yvals1.m_values = y;
	// With clean set, removing the diffusivity and writing the conductivity happen in one call.
	// The value fields and buttons are then reloaded before the signal tells others about the new
	// function.
	applyToMaterial(m_material, true);
	updateFromMaterial();
	emit modelCreated(MFT_LiquidConductivity);
}


bool VlrMaterialChartTableWidget::createUnfrozenWaterFunction(const MM::Material & material, KOR::UnitVector & x,
															   KOR::UnitVector & y)
{
	x.clear();
	y.clear();
	const int flags = material.m_identification.m_flags;
	// The vectors are returned empty here: air and materials closed to both vapour and water have
	// no moisture storage.
	if ((flags & MM::MaterialIdentification::AIR) ||
		((flags & MM::MaterialIdentification::VAPOR_TIGHT) && (flags & MM::MaterialIdentification::WATER_TIGHT)))
		return false;
	x.m_unit.set("K");
	y.m_unit.set("kg/m3");
	// A point far below the range of interest, at 73.15 K, holds no unfrozen water and gives the
	// curve a dry end.
	x.m_values.push_back(273.15 - 200);
	y.m_values.push_back(0);
	try {
		MM::Material copy = material;
		const bool mwu = copy.m_moistureStorage.hasMwuFunction();
		// A material with its own mwu(T) function is simply sampled and needs no prepared storage.
		// The copy is what makes calling the preparation possible, as the material is const.
		if (!mwu)
			copy.m_moistureStorage.prepareCalculation(copy, true);
		for (int i = 0; i <= 600; ++i) {
			// The fourth power crowds the points towards the freezing point, where the curve is
			// steepest: i = 0 is 213.15 K, i = 300 is already 269.4 K, and the last index gives
			// 273.15 K exactly.
			const double T = i == 600 ? 273.15 : 273.15 - 60 * std::pow(1.0 - i / 600.0, 4);
			double mass;
			if (mwu)
				mass = copy.m_moistureStorage.mwu_T(T);
			else {
				// The liquid pressure that belongs to freezing at T, in Pa. It is 0 at 273.15 K
				// and falls with the temperature, to about -11.8 MPa at 263.15 K, so that cold
				// acts on the storage function like drying.
				const double pl = 1000 * ((4180.0 - 2108.0) * (T * std::log(T / 273.15) - (T - 273.15)) +
										  1220.940874977119 * (T - 273.15));
				// The storage gives a volume fraction; times 1000 kg/m3 it becomes a mass, for
				// example 200 kg/m3 from 0.2.
				mass = 1000 * copy.m_moistureStorage.Thetal_pl(pl, T);
			}
			x.m_values.push_back(T);
			y.m_values.push_back(mass);
		}
	}
	catch (KOR::Exception &) {
		// x and y can be partly filled at this point, so callers have to ignore or empty them
		// after false.
		return false;
	}
	return true;
}


TableItemDelegate::TableItemDelegate(VlrMaterialChartTableWidget * chartTableWidget, bool secondTable) :
	QItemDelegate(chartTableWidget), m_chartTableWidget(chartTableWidget), m_secondTable(secondTable)
{
}


QWidget * TableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem &, const QModelIndex &) const {
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(parent);
	// The range is wide enough for any quantity of these tables, including negative logarithms;
	// whether the points form a function is decided later by the spline.
	edit->setup(-1e35, 1e35, QCoreApplication::translate("TableItemDelegate",
		"Use only valid signs and decimal separator of the operating system."), false, false);
	return edit;
}


void TableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	// The edit starts from the text shown in the cell, with the decimal separator the validation
	// expects.
	static_cast<Wendle::ValidatingLineEdit *>(editor)->setText(index.data(Qt::DisplayRole).toString());
}


void TableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	if (!index.isValid())
		return;
	Wendle::ValidatingLineEdit * edit = static_cast<Wendle::ValidatingLineEdit *>(editor);
	// The text is copied before storing, because that call sends signals and redraws charts. Only
	// a valid number reaches the vectors. The cell text is written last, which works because
	// storeCellValue leaves the table's items in place.
	const QString text = edit->text();
	if (edit->isValid())
		m_chartTableWidget->storeCellValue(m_secondTable, index.row(), index.column(), edit->value());
	model->setData(index, text, Qt::EditRole);
}


void TableItemDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option, const QModelIndex &) const {
	editor->setGeometry(option.rect);
}


namespace {

/*! The point functions of the value fields. */
enum Evaluation {
	E_AirPermeability, E_LambdaTheta, E_LambdaT, E_RH, E_ThetaRH, E_ThetaPF, E_PF, E_Kl, E_Dl, E_Kv, E_Mew
};

/*! A value field's caption on one line (the table headers put the unit on a line of its own). */
void setFieldCaption(QLabel * label, const QString & caption) {
	label->setText(withDisplayUnits(QString(caption).replace('\n', ' ')));
}

} // namespace


void VlrMaterialChartTableWidget::setValueFieldCount(int table1, int table2) {
	// The arguments count the results beside the entry field, not the fields: 0 hides the row
	// group, 1 shows two fields and 2 shows all three.
	const int counts[2] = { table1, table2 };
	for (int t = 0; t < 2; ++t)
		for (int f = 0; f < 3; ++f) {
			const bool shown = counts[t] > 0 && (f < 2 || counts[t] > 1);
			m_labelValue[t][f]->setVisible(shown);
			m_lineEditValue[t][f]->setVisible(shown);
		}
}


double VlrMaterialChartTableWidget::evaluate(int what, double x) const {
	try {
		// Each call prepares its own copy, so an evaluation leaves no trace in the material and
		// always sees the latest stored function. Storage comes first in all cases, and transport
		// sections are prepared where the quantity needs them. A KOR::Exception ends as NaN, not
		// as a message, since this runs while the user types.
		MM::Material m = *m_material;
		m.m_moistureStorage.prepareCalculation(m, true);
		switch (what) {
			case E_RH:			return MM::relativeHumidityFromMoistureContent(m)(x);
			case E_ThetaRH:		return MM::moistureContentFromRelativeHumidity(m)(x);
			case E_ThetaPF:		return MM::moistureContentFromPF(m)(x);
			case E_PF:			return MM::pFFromMoistureContent(m)(x);
			case E_Mew:			m.m_moistureTransport[0].prepareCalculation(m, 0);
								return MM::vaporDiffusionResistanceFromRelativeHumidity(m)(x);
			case E_Kv:			m.m_moistureTransport[0].prepareCalculation(m, 0);
								return MM::vaporPermeabilityFromMoistureContent(m)(x);
			// The conductivity comes back as plain value in s, not as logarithm; onValue1Edited
			// takes the logarithm to match the table. The same holds for E_Dl and E_Kv.
			case E_Kl:			m.m_moistureTransport[0].prepareCalculation(m, 0);
								return MM::liquidConductivityEvaluator(m)(x);
			case E_Dl:			m.m_moistureTransport[0].prepareCalculation(m, 0);
								return MM::liquidDiffusivityEvaluator(m)(x);
			case E_AirPermeability: m.m_airTransport[0].prepareCalculation(m, 0);
								return MM::airPermeabilityEvaluator(m)(x);
			case E_LambdaTheta:	m.m_thermalTransport[0].prepareCalculation(m, 0);
								return MM::thermalConductivityFromMoistureContent(m)(x);
			case E_LambdaT:		m.m_thermalTransport[0].prepareCalculation(m, 0);
								// The field and its table are in C, the evaluator expects K: 23
								// becomes 296.15.
								return MM::dryThermalConductivityAtTemperature(m)(x + 273.15);
			default:			return std::numeric_limits<double>::quiet_NaN();
		}
	}
	catch (KOR::Exception &) {
		return std::numeric_limits<double>::quiet_NaN();
	}
}


void VlrMaterialChartTableWidget::updateValueFields() {
	Wendle::ValidatingLineEdit * const * V = m_lineEditValue[0];
	Wendle::ValidatingLineEdit * const * W = m_lineEditValue[1];
	const MM::Material & m = *m_material;
	const double thetaPor = m.m_paraStorage[MM::Material::MP_THETA_POR].m_value;
	const double thetaEff = m.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	const bool values = !m_xvals1.empty() && !m_yvals1.empty();
	// Captions and write protection are first reset to the common case, one entry and its result.
	// The cases below change them where the second field is an entry, so nothing remains from the
	// former type.
	for (int f = 0; f < 3; ++f) {
		setFieldCaption(m_labelValue[0][f], f == 0 ? m_xHeader1 : (f == 1 ? m_yHeader1 : QString()));
		V[f]->setReadOnly(f > 0);
	}
	// The fields start with the first table row as it stands, which needs no evaluation and
	// therefore also works for a material that cannot be prepared.
	auto firstRow = [&]() {
		V[0]->setEnabled(values);
		V[1]->setEnabled(values);
		V[0]->setValue(values ? m_xvals1.m_values.front() : 0);
		V[1]->setValue(values ? m_yvals1.m_values.front() : 0);
	};
	auto range = [&](double lo, double hi, const char * text) { V[0]->setup(lo, hi, tr_(text), true, true); };
	switch (m_type) {
		case MFT_AirPermeability:
		case MFT_AirPermeabilityLinear:
			setValueFieldCount(1, 0);
			range(0, thetaPor, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content"));
			firstRow();
			break;
		case MFT_ThermalConductivityLinear:
		case MFT_ThermalConductivityMoisture:
			range(0, thetaEff, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content"));
			// With a usable storage the state can be entered as moisture content or as relative
			// humidity, and the conductivity moves to the third field. onValue1Edited and
			// onValue2Edited recognise this layout by the visible third field.
			if (m_convertibleStorage) {
				setValueFieldCount(2, 0);
				setFieldCaption(m_labelValue[0][1], "RH\n[-]");
				setFieldCaption(m_labelValue[0][2], m_yHeader1);
				V[1]->setReadOnly(false);
				V[1]->setup(0, 1, tr("Relative humidity"), true, true);
				V[2]->setReadOnly(true);
				for (Wendle::ValidatingLineEdit * e : { V[0], V[1], V[2] })
					e->setEnabled(values);
				const double x = values ? m_xvals1.m_values.front() : 0;
				V[0]->setValue(x);
				V[1]->setValue(values ? evaluate(E_RH, x) : 0);
				V[2]->setValue(values ? m_yvals1.m_values.front() : 0);
			}
			else {
				setValueFieldCount(1, 0);
				firstRow();
			}
			break;
		case MFT_ThermalConductivityTemperature:
			setValueFieldCount(1, 0);
			// Entry is limited to the temperatures the table covers. Without a table the span of
			// the default function is used.
			if (values)
				range(m_xvals1.m_values.front(), m_xvals1.m_values.back(), QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Temperature"));
			else
				range(-40, 80, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Temperature"));
			firstRow();
			break;
		case MFT_MoistureStoragePc: {
			setValueFieldCount(2, 2);
			setFieldCaption(m_labelValue[0][1], "RH\n[-]");
			setFieldCaption(m_labelValue[0][2], m_yHeader1);
			setFieldCaption(m_labelValue[1][0], m_xHeader2);
			setFieldCaption(m_labelValue[1][1], m_yHeader2);
			setFieldCaption(m_labelValue[1][2], "RH\n[-]");
			if (values)
				range(m_xvals1.m_values.front(), m_xvals1.m_values.back(), QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Capillary pressure"));
			else
				range(1, 1, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Capillary pressure"));
			V[1]->setReadOnly(false);
			V[1]->setup(0, 1, tr("Relative humidity"), true, true);
			V[2]->setReadOnly(true);
			W[0]->setup(0, thetaEff, tr("Moisture content"), true, true);
			W[0]->setReadOnly(false);
			W[1]->setReadOnly(true);
			W[2]->setReadOnly(true);
			for (Wendle::ValidatingLineEdit * e : { V[0], V[1], V[2] })
				e->setEnabled(values);
			const double pF = values ? m_xvals1.m_values.front() : 0;
			V[0]->setValue(pF);
			// The humidity follows from pF by the Kelvin relation alone; no storage function is
			// needed for it.
			V[1]->setValue(values ? rhFromPF(pF) : 0);
			V[2]->setValue(values ? m_yvals1.m_values.front() : 0);
			const bool values2 = !m_xvals2.empty();
			for (Wendle::ValidatingLineEdit * e : { W[0], W[1], W[2] })
				e->setEnabled(values2);
			const double pF2 = values2 ? m_yvals2.m_values.front() : 0;
			W[0]->setValue(values2 ? m_xvals2.m_values.front() : 0);
			W[1]->setValue(pF2);
			W[2]->setValue(values2 ? rhFromPF(pF2) : 0);
		} break;
		case MFT_MoistureStorageRH:
			setValueFieldCount(1, 0);
			range(0, 1, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Relative humidity"));
			firstRow();
			break;
		case MFT_LiquidConductivity:
		case MFT_LiquidDiffusivity:
		case MFT_VaporPermeability:
			setValueFieldCount(1, 0);
			range(0, thetaEff, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content"));
			firstRow();
			break;
		case MFT_VaporResistanceFactor:
			setValueFieldCount(1, 0);
			// The widest possible range: this field sets no limit of its own.
			V[0]->setup(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), QString(), true, true);
			firstRow();
			break;
		case MFT_VaporPermeabilityStandard:
			setValueFieldCount(1, 0);
			range(0, thetaPor, QT_TRANSLATE_NOOP("VlrMaterialChartTableWidget", "Moisture content"));
			firstRow();
			break;
		default:
			// Types such as the inner energy or the sd-value have no point evaluation, so their
			// fields are hidden.
			setValueFieldCount(0, 0);
			break;
	}
	// This comes last because some cases above open fields for entry; placed earlier it would be
	// undone.
	if (m_readOnly)
		for (int t = 0; t < 2; ++t)
			for (Wendle::ValidatingLineEdit * e : m_lineEditValue[t])
				e->setReadOnly(true);
}


void VlrMaterialChartTableWidget::refreshValueFields() {
	Wendle::ValidatingLineEdit * x = m_lineEditValue[0][0];
	Wendle::ValidatingLineEdit * w = m_lineEditValue[1][0];
	// The entries are saved first, because updateValueFields puts the first table row into the
	// fields. After a table edit the user should still see the point asked for, with its new
	// result.
	const bool keepX = x->isEnabled() && x->isValid();
	const bool keepW = w->isEnabled() && w->isValid();
	const double xValue = x->value();
	const double wValue = w->value();
	updateValueFields();
	// the material has the edited function only when the table was valid
	if (hasInvalidFunction())
		return;
	if (keepX && x->isEnabled()) {
		// The range may have changed with the table, so the old entry is checked against the new
		// limits and evaluated only if it still fits.
		x->setValue(xValue);
		if (x->isValid())
			onValue1Edited();
	}
	if (keepW && w->isEnabled()) {
		w->setValue(wValue);
		if (w->isValid())
			onValueW1Edited();
	}
}


void VlrMaterialChartTableWidget::onValue1Edited() {
	Wendle::ValidatingLineEdit * const * V = m_lineEditValue[0];
	if (m_material == nullptr || !V[0]->isValid())
		return;
	// Each result is evaluated on the material, so it follows the stored function and can lie
	// between table points. If the evaluation fails, NaN passes through log10 unchanged into the
	// field.
	const double x = V[0]->value();
	// the logarithmic tables show the logarithm in V2, as their table does
	switch (m_type) {
		case MFT_AirPermeability:
		case MFT_AirPermeabilityLinear:		V[1]->setValue(evaluate(E_AirPermeability, x)); break;
		case MFT_ThermalConductivityLinear:
		case MFT_ThermalConductivityMoisture:
			// A visible third field means that the second one is the relative humidity and both
			// have to follow the entry.
			if (V[2]->isVisible()) {
				V[1]->setValue(evaluate(E_RH, x));
				V[2]->setValue(evaluate(E_LambdaTheta, x));
			}
			else
				V[1]->setValue(evaluate(E_LambdaTheta, x));
			break;
		case MFT_ThermalConductivityTemperature:	V[1]->setValue(evaluate(E_LambdaT, x)); break;
		case MFT_MoistureStoragePc:
			V[2]->setValue(evaluate(E_ThetaPF, x));
			V[1]->setValue(rhFromPF(x));
			break;
		case MFT_MoistureStorageRH:			V[1]->setValue(evaluate(E_ThetaRH, x)); break;
		case MFT_LiquidConductivity:		V[1]->setValue(std::log10(evaluate(E_Kl, x))); break;
		case MFT_LiquidDiffusivity:			V[1]->setValue(std::log10(evaluate(E_Dl, x))); break;
		case MFT_VaporPermeability:			V[1]->setValue(std::log10(evaluate(E_Kv, x))); break;
		case MFT_VaporPermeabilityStandard:	V[1]->setValue(evaluate(E_Kv, x)); break;
		case MFT_VaporResistanceFactor:		V[1]->setValue(evaluate(E_Mew, x)); break;
		default:							break;
	}
}


void VlrMaterialChartTableWidget::onValue2Edited() {
	Wendle::ValidatingLineEdit * const * V = m_lineEditValue[0];
	// The signal also comes from a field that merely shows a result; the read-only check stops it
	// there.
	if (m_material == nullptr || V[1]->isReadOnly() || !V[1]->isValid())
		return;
	const double rh = V[1]->value();
	if (m_type == MFT_MoistureStoragePc) {
		double pc;
		// The Kelvin relation is solved for the pressure, with both ends guarded. A humidity of
		// 0.5 gives about -9.39e7 Pa and pF 7.97. Below 1e-10 the pressure stays at about -3.12e9
		// Pa, the value for 1e-10, since the logarithm of 0 is not finite. Close to 1 it is set to
		// -1 Pa, which gives pF 0 and avoids the logarithm of 0 in the next step.
		if (rh < 1e-10)
			pc = -10635410.2860577 * 293.15;
		else if (rh >= std::exp(-1 / KELVIN))
			pc = -1;
		else
			pc = std::log(rh) * KELVIN;
		const double pF = std::log10(-pc);
		V[0]->setValue(pF);
		V[2]->setValue(evaluate(E_ThetaPF, pF));
	}
	else if ((m_type == MFT_ThermalConductivityLinear || m_type == MFT_ThermalConductivityMoisture) && V[2]->isVisible()) {
		// The humidity is first turned into a moisture content through the storage function,
		// because the conductivity depends on that. Setting the first field keeps all three
		// describing the same state.
		const double theta = evaluate(E_ThetaRH, rh);
		V[0]->setValue(theta);
		V[2]->setValue(evaluate(E_LambdaTheta, theta));
	}
}


void VlrMaterialChartTableWidget::onValueW1Edited() {
	Wendle::ValidatingLineEdit * const * W = m_lineEditValue[1];
	if (m_material == nullptr || m_type != MFT_MoistureStoragePc || !W[0]->isValid())
		return;
	// pF comes from the material's storage, and the humidity is derived from that pF, so the two
	// results agree with each other. If the evaluation fails both fields receive NaN.
	const double pF = evaluate(E_PF, W[0]->value());
	W[1]->setValue(pF);
	W[2]->setValue(rhFromPF(pF));
}

/*
 * Fills a window with two tabs, the constants as plain text and the quantities as a table. The
 * constructor builds the widgets, hands the table to setupQuantityTableView() and appends the
 * paragraphs of constantsText(). That text comes from one static table of names, values and units,
 * so a new row there is enough to show another constant.
 */
#include "VlrConstantsWidget.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <KOR_Math.h>
#include <KOR_Physics.h>

#include "VlrQuantityTableView.h"

// Qt::Window with the minimise and maximise hints gives the dialog the frame of an ordinary
// window.
VlrConstantsWidget::VlrConstantsWidget(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	setObjectName("VlrConstantsWidget");
	setWindowTitle(tr("Built-in constants and definitions"));
	resize(1089, 700);
	QVBoxLayout * lay = new QVBoxLayout(this);
	tabWidget = new QTabWidget(this);
	tabWidget->setObjectName("tabWidget");
	// The page has no parent yet; addTab() below gives it to the tab widget, which then owns it.
	QWidget * tabConstants = new QWidget;
	tabConstants->setObjectName("tabConstants");
	QVBoxLayout * lc = new QVBoxLayout(tabConstants);
	plainTextEditConstants = new QPlainTextEdit(tabConstants);
	plainTextEditConstants->setObjectName("plainTextEditConstants");
	lc->addWidget(plainTextEditConstants);
	QWidget * tabQuantities = new QWidget;
	tabQuantities->setObjectName("tabQuantities");
	QVBoxLayout * lq = new QVBoxLayout(tabQuantities);
	tableWidgetQuantities = new VlrQuantityTableView(tabQuantities);
	tableWidgetQuantities->setObjectName("tableWidgetQuantities");
	lq->addWidget(tableWidgetQuantities);
	tabWidget->addTab(tabConstants, tr("Constants"));
	tabWidget->addTab(tabQuantities, tr("Quantities"));
	tabWidget->setCurrentIndex(0);
	lay->addWidget(tabWidget);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	lay->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	setTabOrder(tabWidget, plainTextEditConstants);
	setTabOrder(plainTextEditConstants, tableWidgetQuantities);

	setupQuantityTableView(tableWidgetQuantities);
	// a fixed-pitch font lines the "=" signs up
	plainTextEditConstants->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
	// Each string becomes a paragraph of its own, so an empty one shows as the blank line between
	// two groups.
	for (const QString & paragraph : constantsText())
		plainTextEditConstants->appendPlainText(paragraph);
}


namespace {

/*! One constant of the engine as the window shows it; a null name is a blank line. */
struct ShownConstant {
	// Source text, only marked for translation by QT_TRANSLATE_NOOP; constantsText() translates it
	// with tr(). The context in the marks must stay the class name, or tr() does not find the
	// translation.
	const char *	name;
	double			value;
	// Read as UTF-8. Empty for a number without unit; null in the blank-line rows, which
	// constantsText() leaves before it reads this field.
	const char *	unit;
};

/*! The engine's own values (KOR_Physics.h), so that the window shows what the solver computes with. */
const ShownConstant SHOWN_CONSTANTS[] = {
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Circle constant \u03c0"), KOR::PI, "" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Stefan\u2013Boltzmann constant"), KOR::BOLTZMANN, "W/(m\u00b2\u00b7K\u2074)" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Faraday constant"), KOR::FARADAY, "A\u00b7s/mol" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Acceleration of gravity"), KOR::GRAVITY, "m/s\u00b2" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Universal gas constant"), KOR::R_IDEAL_GAS, "J/(mol\u00b7K)" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Gas constant of water vapour"), KOR::R_VAPOR, "J/(kg\u00b7K)" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Gas constant of dry air"), KOR::R_AIR, "J/(kg\u00b7K)" },
	{ nullptr, 0, nullptr },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Density of liquid water"), KOR::RHO_W, "kg/m\u00b3" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Density of air at 20 \u00b0C"), KOR::RHO_AIR, "kg/m\u00b3" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Density of ice at 0 \u00b0C"), KOR::RHO_ICE, "kg/m\u00b3" },
	{ nullptr, 0, nullptr },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Specific heat capacity of liquid water"), KOR::C_WATER, "J/(kg\u00b7K)" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Specific heat capacity of ice"), KOR::C_ICE, "J/(kg\u00b7K)" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Specific heat capacity of water vapour"), KOR::C_VAPOR, "J/(kg\u00b7K)" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Specific heat capacity of dry air"), KOR::C_AIR, "J/(kg\u00b7K)" },
	{ nullptr, 0, nullptr },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Specific heat of evaporation (from 0 K)"), KOR::H_EVAP, "J/kg" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Specific heat of freezing (from 0 K)"), KOR::H_FREEZE, "J/kg" },
	{ nullptr, 0, nullptr },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Reference gas pressure"), KOR::GASPRESS_REF, "Pa" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Temperature of isothermal calculations"), KOR::T_DEFAULT, "K" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Reference temperature"), KOR::T_REF_23, "K" },
	{ QT_TRANSLATE_NOOP("VlrConstantsWidget", "Vapour diffusivity in air at the reference temperature"), KOR::DV_AIR, "m\u00b2/s" }
};

} // namespace


// Goes through the table twice, first for the longest name and then for the lines, with the names
// padded to that length. A value of 300 with the unit K ends in "= 300 K (26.85 °C)".
QStringList VlrConstantsWidget::constantsText() {
	// Measured on the translated names, because these are what gets padded and their lengths
	// differ between languages.
	int width = 0;
	for (const ShownConstant & c : SHOWN_CONSTANTS)
		if (c.name != nullptr)
			width = std::max(width, tr(c.name).size());
	QStringList lines;
	for (const ShownConstant & c : SHOWN_CONSTANTS) {
		// Must come before the unit is used: a blank-line row has a null unit, and the test of its
		// first character below would read through that pointer.
		if (c.name == nullptr) {
			lines << QString();
			continue;
		}
		// the shortest text that reads back as the engine's number
		QString line = QString("%1 = %2").arg(tr(c.name), -width).arg(QString::number(c.value, 'g', QLocale::FloatingPointShortest));
		// An empty unit adds nothing, not even the blank, so the line ends with the number.
		if (*c.unit != 0)
			line += " " + QString::fromUtf8(c.unit);
		// Matches the bare unit only; J/(kg·K) also contains a K but is no temperature. Ten
		// significant digits hide the rounding error of the subtraction, so 300 - 273.15 shows as
		// 26.85.
		if (QString::fromUtf8(c.unit) == "K")
			line += " " + tr("(%1 \u00b0C)").arg(QString::number(c.value - 273.15, 'g', 10));
		lines << line;
	}
	return lines;
}

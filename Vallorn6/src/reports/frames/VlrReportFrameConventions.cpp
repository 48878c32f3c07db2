/*
 * Stateless helpers that lay out tables and turn values into cell text. prepareTable() comes
 * first, since the cell helpers address rows and columns that must exist by then. number() passes
 * its format through displayFormat() before it puts the value in, while parameterText() takes both
 * value and unit from the parameter.
 */
#include "VlrReportFrameConventions.h"

#include <QCoreApplication>
#include <QLocale>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <Wendle_DisplayUnit.h>

#include "VlrReportSettings.h"

void VlrReportFrameConventions::prepareTable(Wendle::Table & table, const VlrReportSettings & settings, int columns,
											 int rows, int headerRows, const QVector<double> & columnWidths)
{
	// the template's width is a share of the available width: the frames use all of it
	table.set(settings.m_tablePrepare.get(columns, rows, headerRows, 100));
	table.setFixedColumnSizes(columnWidths);
}


void VlrReportFrameConventions::setBorderRow(Wendle::Table & table, const VlrReportSettings & settings, int row) {
	for (int c = 0; c < table.columns(); ++c)
		table.cell(c, row).setBorderWidth(HEADER_LINE_BORDER, settings.m_headerFrameWidth);
}


void VlrReportFrameConventions::setHeaderCell(Wendle::Table & table, int column, int row, const QString & html) {
	table.setCellText(column, row, html, Qt::AlignCenter);
}


void VlrReportFrameConventions::setNumberCell(Wendle::Table & table, int column, int row, const QString & text) {
	table.setCellText(column, row, text, Qt::AlignRight);
	// a number broken after its decimal separator reads as two numbers
	table.cell(column, row).setKeepOnOneLine(true);
}


QString VlrReportFrameConventions::parameterText(const KOR::Parameter & p) {
	try {
		const std::string unit = p.m_ioUnit.name();
		return Wendle::valueWithUnit(p.get_value(p.m_ioUnit), QString::fromStdString(unit));
	}
	catch (KOR::Exception &) {
		// The stored value is printed unconverted here, so it needs the base unit's name; if that
		// lookup throws as well, the parameter's own unit name is used.
		std::string base;
		try {
			base = KOR::Unit(p.m_ioUnit.baseUnitIndex()).name();
		}
		catch (KOR::Exception &) {
			base = p.m_ioUnit.name();
		}
		// The class declares no tr() of its own, so the translation context is named explicitly.
		return QCoreApplication::translate("VlrReportFrameConventions", "%1 (not convertible)")
			.arg(Wendle::valueWithUnit(p.m_value, QString::fromStdString(base)));
	}
}


QString VlrReportFrameConventions::displayFormat(const QString & format) {
	// "%L1 " is four characters long, so the unit starts at index 4; a further blank means that
	// more than a unit follows, and the format is returned unchanged.
	if (!format.startsWith("%L1 ") || format.indexOf(' ', 4) != -1)
		return format;
	const QString unit = Wendle::displayUnit(format.mid(4));
	if (unit == QString(QChar(0x2013)))
		return "%L1";
	if (unit == QString(QChar(0x00B0)))
		return "%L1" + unit;
	return "%L1 " + unit;
}


QString VlrReportFrameConventions::number(const QString & format, double value, int decimals) {
	// the locale's decimal separator, no group separators: table cells are narrow
	QLocale locale;
	locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
	QString text = displayFormat(format);
	// "%L1 Deg" with 1234.56 and 1 decimal gives "1234.6°" in an English locale; a format without
	// "%L1" comes back without the value.
	return text.replace("%L1", locale.toString(value, 'f', decimals));
}


QString VlrReportFrameConventions::userText(const std::string & text) {
	return userText(QString::fromStdString(text));
}


// Escape a text once: a second pass would make the entities themselves show up in print.
QString VlrReportFrameConventions::userText(const QString & text) {
	return text.toHtmlEscaped();
}

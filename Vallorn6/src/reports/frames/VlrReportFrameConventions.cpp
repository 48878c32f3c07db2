#include "VlrReportFrameConventions.h"

#include <QLocale>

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


QString VlrReportFrameConventions::number(const QString & format, double value, int decimals) {
	// the locale's decimal separator, no group separators: table cells are narrow
	QLocale locale;
	locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
	QString text = format;
	return text.replace("%L1", locale.toString(value, 'f', decimals));
}


QString VlrReportFrameConventions::userText(const std::string & text) {
	return userText(QString::fromStdString(text));
}


QString VlrReportFrameConventions::userText(const QString & text) {
	return text.toHtmlEscaped();
}

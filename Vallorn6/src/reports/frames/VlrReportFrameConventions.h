/*	What every report frame does alike: tables laid out from the settings' template with
	relative column widths, the line under a header row, bold centred header cells, numbers
	with their unit in the locale's notation, and texts the user typed (names, user,
	company, city), which go into the rich-text frames HTML-escaped so that they print as
	typed.
*/
#ifndef VlrReportFrameConventionsH
#define VlrReportFrameConventionsH

#include <string>

#include <QString>
#include <QVector>

#include <Wendle_ReportTable.h>

class VlrReportSettings;

namespace KOR {
class Parameter;
}

/*! Helpers of the frames' tables and texts. */
class VlrReportFrameConventions {
public:
	/*! Border flag of the line under a table row. */
	static constexpr int HEADER_LINE_BORDER = 8;

	/*! Lays the table out from a copy of the settings' template: columns, rows and header
		rows, the whole available width, and the relative column widths (summing to 100).
	*/
	static void prepareTable(Wendle::Table & table, const VlrReportSettings & settings, int columns, int rows,
							 int headerRows, const QVector<double> & columnWidths);
	/*! Every cell of the row gets the line below it with the settings' header frame width. */
	static void setBorderRow(Wendle::Table & table, const VlrReportSettings & settings, int row);
	/*! A header cell: the translated bold HTML ("<b>Name</b>"), centred. */
	static void setHeaderCell(Wendle::Table & table, int column, int row, const QString & html);
	/*! A number cell: the text right-aligned and on one line, the column as wide as it needs. */
	static void setNumberCell(Wendle::Table & table, int column, int row, const QString & text);
	/*! The format ("%L1 m2K/W") with the value in fixed notation with the decimals, with the
		locale's decimal separator and without group separators.
	*/
	static QString number(const QString & format, double value, int decimals);
	/*! The parameter as the user entered it: its value in its own unit with that unit's
		display text ("20 °C", "60 %", "1 d"; no unit after a dimensionless value). A unit
		that does not convert gives the stored value with its base unit and "(not convertible)".
	*/
	static QString parameterText(const KOR::Parameter & p);
	/*! A number format "%L1 unit" with the unit's display text ("%L1 W/m2K" gives
		"%L1 W/(m²·K)", "%L1 -" gives "%L1", "%L1 Deg" gives "%L1°"); other formats as they are.
	*/
	static QString displayFormat(const QString & format);
	/*! A text the user typed (UTF-8), escaped for a rich-text frame. */
	static QString userText(const std::string & text);
	/*! The same for a QString. */
	static QString userText(const QString & text);
};

#endif // VlrReportFrameConventionsH

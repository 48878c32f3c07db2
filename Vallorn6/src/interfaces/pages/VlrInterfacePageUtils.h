/*	Small helpers the interface pages share: keyword texts for combo boxes, parameter and flag
	names, the numeric input check and the log entry for stored data a page cannot show.
*/
#ifndef VlrInterfacePageUtilsH
#define VlrInterfacePageUtilsH

#include <string>
#include <vector>

#include <QString>

class QComboBox;
class QFont;
class QGridLayout;
class QLabel;
class QWidget;

namespace KOR {
	class Exception;
}
namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}
namespace Wendle {
	class ValidatingLineEdit;
}

namespace VlrInterfacePage {

/*! "%1 [%2]": the translated description (context "KeywordListQt") and the keyword. */
QString keywordText(const char * category, int index);
/*! The keyword of Interface::para_t p. */
std::string paraName(int p);
/*! The keyword of Interface::flag_t f. */
std::string flagName(int f);

/*! True when every edit that is enabled holds a valid value; else the first invalid one gets
	the focus, its text is selected and "A valid numeric value is required." is shown in a
	critical box titled "Input error".
*/
bool checkEnabledEdits(QWidget * parent, std::initializer_list<Wendle::ValidatingLineEdit *> edits);

/*! True when the edit holds a valid value; else it gets the focus, its text is selected and
	message is shown in a critical box titled "Input error".
*/
bool checkEdit(QWidget * parent, Wendle::ValidatingLineEdit * edit, const QString & message);

/*! Logs the exception's message stack and then the page's own line as errors. */
void logInvalidData(const KOR::Exception & ex, const char * line, const char * functionId);

/*! A label and a validating line edit in a grid row, with object names. */
Wendle::ValidatingLineEdit * addLineEdit(QWidget * page, QGridLayout * grid, int row, const char * labelName,
										 const QString & labelText, const char * editName, QLabel ** label = nullptr);

/*! Sets up a preview chart model the way the climate pages show them: axis titles in a 9 pt bold
	font, axis labels in 9 pt, the chart title (may be empty) in 9 pt bold as well, scales
	drawn inside the plot and the legend (when shown) inside the plot area.
*/
void setupPreviewChart(PLV::LineSeriesContentModel * model, const QFont & font, const QString & xTitle,
					   const QString & yTitle, const QString & title, bool legend);

/*! The time axis of a preview whose values are days from 1 January: within one year the
	months of the year (January to January, a year without leap day, no year shown), longer
	runs in days titled dayTitle. Call it before the series get their values.
*/
void setTimeOfYearAxis(PLV::LineSeriesContentModel * model, const std::vector<double> & days, const QString & dayTitle);

/*! Switches zooming off on a chart and gives its canvas the arrow cursor. */
void disableChartZoom(PLV::Chart * chart);

/*! Puts the values into series `series` of the model: replaces the values when the series
	exists, else adds it with title, line colour and pen width (0: the default width).
*/
void setPreviewSeries(PLV::LineSeriesContentModel * model, int series, const std::vector<double> & x, const char * xUnit,
					  const std::vector<double> & y, const char * yUnit, const QString & title, const char * colour,
					  int width = 0);

/*! A combo box of long texts (presets, types) that asks for room for the first 40 characters
	only: the page stays narrow enough for small screens, the combo box grows with the dialog
	and its list shows the whole texts.
*/
void allowNarrowCombo(QComboBox * combo);

/*! A word-wrapped label for preview messages, drawn in red (grey when disabled). */
QLabel * createErrorLabel(QWidget * parent, const char * objectName);

/*! Fixes the y axis of the model to lo..hi (automatic scaling off). */
void fixYAxis(PLV::LineSeriesContentModel * model, double lo, double hi);

extern const char * const MSG_INVALID_DATA;
extern const char * const MSG_INVALID_UNIT;

} // namespace VlrInterfacePage

#endif // VlrInterfacePageUtilsH

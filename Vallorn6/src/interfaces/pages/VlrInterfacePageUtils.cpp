/*
 * Free functions for the interface pages, with no changing state of their own: they work on the
 * widgets, models and values passed in. They cover keyword lookup, input checks, error logging and
 * small widget set-up; the larger part prepares preview charts. For a chart with a time axis
 * setupPreviewChart comes first, because setTimeOfYearAxis replaces the x title it sets.
 * setPreviewSeries then supplies the values and can be called again to refresh them.
 */
#include "VlrInterfacePageUtils.h"
#include "VlrKeywordText.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotZoomer.h>

#include <VALLORN_KeywordList.h>

#include <Wendle_ValidatingLineEdit.h>

namespace VlrInterfacePage {

// The extern declarations in the header give these constants external linkage. Without them a
// const at namespace scope is local to its source file, and pages that use it would not link.
const char * const MSG_INVALID_DATA = "Invalid data in Interface definition.";
const char * const MSG_INVALID_UNIT = "Invalid parameter unit in Interface definition.";

QString keywordText(const char * category, int index) {
	return VlrKeywordText::description(category, index);
}


std::string paraName(int p) {
	return VALLORN::KeywordList::Keyword("Interface::para_t", p);
}


std::string flagName(int f) {
	return VALLORN::KeywordList::Keyword("Interface::flag_t", f);
}


// Disabled edits are skipped, and only the first invalid one in list order is reported. critical()
// blocks until the box is closed, so focus and selection are set before it.
bool checkEnabledEdits(QWidget * parent, std::initializer_list<Wendle::ValidatingLineEdit *> edits) {
	for (Wendle::ValidatingLineEdit * e : edits) {
		if (!e->isEnabled() || e->isValid())
			continue;
		e->setFocus();
		e->selectAll();
		QMessageBox::critical(parent, QCoreApplication::translate("VlrInterfacePage", "Input error"),
							  QCoreApplication::translate("VlrInterfacePage", "A valid numeric value is required."));
		return false;
	}
	return true;
}


// Unlike checkEnabledEdits it also tests a disabled edit.
bool checkEdit(QWidget * parent, Wendle::ValidatingLineEdit * edit, const QString & message) {
	if (edit->isValid())
		return true;
	edit->setFocus();
	edit->selectAll();
	QMessageBox::critical(parent, QCoreApplication::translate("VlrInterfacePage", "Input error"), message);
	return false;
}


void logInvalidData(const KOR::Exception & ex, const char * line, const char * functionId) {
	ex.writeMessageStackToError();
	KOR::message(line, KOR::MSG_ERROR, functionId, 0);
}


// Both widgets are children of page. The object name lets the page connect slots by name, provided
// it does so after this call.
Wendle::ValidatingLineEdit * addLineEdit(QWidget * page, QGridLayout * grid, int row, const char * labelName,
										 const QString & labelText, const char * editName, QLabel ** label) {
	QLabel * l = new QLabel(labelText, page);
	l->setObjectName(labelName);
	grid->addWidget(l, row, 0);
	Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(page);
	e->setObjectName(editName);
	grid->addWidget(e, row, 1);
	if (label)
		*label = l;
	return e;
}


void setupPreviewChart(PLV::LineSeriesContentModel * m, const QFont & font, const QString & xTitle, const QString & yTitle,
					   const QString & title, bool legend) {
	QFont axisFont = font;
	axisFont.setPointSize(9);
	QFont axisTitleFont = axisFont;
	axisTitleFont.setBold(true);
	// the titles in the size of the axis titles: three charts side by side keep them on one line
	const QFont & titleFont = axisTitleFont;
	m->setAxisData(xTitle, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText);
	m->setAxisData(yTitle, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText);
	for (PLV::AbstractChartModel::AxisPosition a : { PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::YAxis }) {
		m->setAxisData(axisTitleFont, a, PLV::AbstractChartModel::AxisTitleFont);
		m->setAxisData(axisFont, a, PLV::AbstractChartModel::AxisLabelFont);
	}
	m->setData(title, PLV::AbstractChartModel::TitleText);
	m->setData(titleFont, PLV::AbstractChartModel::TitleFont);
	m->setData(legend, PLV::AbstractChartModel::LegendVisible);
	if (legend) {
		m->setData(4, PLV::AbstractChartModel::LegendPosition);
		m->setData(0, PLV::AbstractChartModel::LegendMaxColumns);
	}
	m->setData(true, PLV::AbstractChartModel::AxisScalesInside);
}


void setTimeOfYearAxis(PLV::LineSeriesContentModel * m, const std::vector<double> & days, const QString & dayTitle) {
	using M = PLV::AbstractChartModel;
	const double DAYS_PER_YEAR = 365;
	// The empty test comes first, as min_element of an empty vector must not be dereferenced. Days
	// 0 to 365 count as one year; a value of 366 or a negative one leads to the plain day axis.
	const bool oneYear = !days.empty() && *std::min_element(days.begin(), days.end()) >= 0 &&
						 *std::max_element(days.begin(), days.end()) <= DAYS_PER_YEAR;
	m->setAxisData(KOR::Unit("d").id(), M::XAxis, M::AxisUnit);
	m->setAxisData(oneYear, M::XAxis, M::AxisDateTimeEnabled);
	// Autoscaling is turned on again here, since an earlier one-year run may have fixed the limits
	// on the same model.
	if (!oneYear) {
		m->setAxisData(dayTitle, M::XAxis, M::AxisTitleText);
		m->setAxisData(true, M::XAxis, M::AxisAutoscale);
		return;
	}
	// a year without leap day; the labels never show it
	const QDateTime zero(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
	m->setAxisData(zero, M::XAxis, M::AxisDateTimeZero);
	m->setAxisData(QStringList{ "hh:mm:ss:zzz", "hh:mm:ss", "dd MMM;;hh:mm", "hh:mm;;dd MMM", "dd MMM", "dd MMM",
								"MMM", "MMM" }, M::XAxis, M::AxisDateTimeFormats);
	m->setAxisData(QCoreApplication::translate("VlrInterfacePageUtils", "Month"), M::XAxis, M::AxisTitleText);
	m->setAxisData(false, M::XAxis, M::AxisAutoscale);
	// every month where the chart is wide enough; the axis takes fewer where labels would overlap
	m->setAxisData(12, M::XAxis, M::AxisMaxMajorScale);
	// The limits are milliseconds since the epoch, not days: 365 * 86400000 = 31536000000 ms after
	// the start is 1 January 2002, 0:00 UTC.
	const double start = static_cast<double>(zero.toMSecsSinceEpoch());
	m->setAxisData(start, M::XAxis, M::AxisMinimum);
	m->setAxisData(start + DAYS_PER_YEAR * 86400000.0, M::XAxis, M::AxisMaximum);
}


void disableChartZoom(PLV::Chart * chart) {
	if (chart->zoomer())
		chart->zoomer()->setEnabled(false);
	chart->canvas()->setCursor(Qt::ArrowCursor);
}


void setPreviewSeries(PLV::LineSeriesContentModel * m, int series, const std::vector<double> & x, const char * xUnit,
					  const std::vector<double> & y, const char * yUnit, const QString & title, const char * colour, int width) {
	const KOR::UnitVector xs(x.begin(), x.end(), KOR::Unit(xUnit));
	const KOR::UnitVector ys(y.begin(), y.end(), KOR::Unit(yUnit));
	// An existing series gets new values only; title, colour and width of this call are ignored.
	// New series have to be added in the order 0, 1, 2, because addDataSet takes no index while
	// colour and width go to index series.
	if (int(m->seriesCount()) > series) {
		m->setValues(unsigned(series), xs, ys);
		return;
	}
	m->addDataSet(xs, ys, title);
	m->setSeriesData(QColor(colour), series, PLV::AbstractLineSeriesModel::SeriesColor);
	if (width > 0)
		m->setSeriesData(width, series, PLV::AbstractLineSeriesModel::SeriesLineWidth);
}


void allowNarrowCombo(QComboBox * combo) {
	// The length alone would be only a lower limit; this policy stops the longest entry from
	// setting the width.
	combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
	combo->setMinimumContentsLength(40);
}


QLabel * createErrorLabel(QWidget * parent, const char * objectName) {
	QLabel * label = new QLabel(parent);
	label->setObjectName(objectName);
	label->setWordWrap(true);
	QPalette p = label->palette();
	// Active and Inactive both need the red, otherwise the text would change colour when the
	// window loses focus.
	p.setColor(QPalette::Active, QPalette::WindowText, QColor(204, 0, 0));
	p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(204, 0, 0));
	p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
	label->setPalette(p);
	return label;
}


void fixYAxis(PLV::LineSeriesContentModel * m, double lo, double hi) {
	// Nothing here switches autoscaling back on, so the limits stay for later values too. The
	// order of lo and hi is not checked.
	m->setAxisData(false, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisAutoscale);
	m->setAxisData(lo, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMinimum);
	m->setAxisData(hi, PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum);
}

} // namespace VlrInterfacePage

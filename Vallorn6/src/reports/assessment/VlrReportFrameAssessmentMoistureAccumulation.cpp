/*
 * Judges whether the moisture mass of a construction settles from year to year, and writes
 * verdict, yearly changes and charts into the report. The free functions form a chain: the output
 * records become one yearly series, either read directly or summed from sampled layers, the series
 * is searched for its first steady year, and that year is turned into texts. The frame's update
 * runs this chain once and converts masses in kg to kg/m² with the cross-section of the wall. The
 * rates in the table and the steady-state search use the same change rate function, so the printed
 * figures match the verdict.
 */
#include "VlrReportFrameAssessmentMoistureAccumulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include <QLocale>
#include <QStringList>

#include <MORVA_Morva.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_Project.h>

#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

// The rate is relative to the earlier year: 2.0 to 2.1 gives 0.05. Zero is split off beforehand
// because the division would yield NaN for 0 to 0, and NaN fails every comparison with the limit.
double moistureAccumulationChangeRate(double before, double now) {
	if (before == 0) {
		if (now == 0)
			return 0;
		return now > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
	}
	return (now - before) / before;
}


namespace {

// The one definition of a layer record that counts. The sum, the unit test and the layer charts
// all use it, so they cover the same layers.
bool isLayerRecord(const VlrReportOutputData & r) {
	return r.m_kind == 1 && r.m_layerIndex >= 0 && r.m_selected;
}

/*! Time points of a record in s. */
std::vector<double> secondsOf(const VlrReportOutputData & r) {
	// Works on a copy, so the conversion to seconds leaves the record in its own unit.
	KOR::UnitVector t = r.m_timePoints;
	if (t.m_unit.name() != "s")
		t.convert(KOR::Unit("s"));
	return t.m_values;
}

} // namespace


// Stops at the first year below the limit; later years are not looked at. With q = 0.01 the series
// 10, 10.5, 10.55 has the rates 0.05 and about 0.0048, so the steady index is 2 and drying is
// false. The series 10, 9.8 has the rate -0.02 and gives index 1 with drying still true. A loss is
// below any positive limit and so ends the search at once.
VlrMoistureSteadyState moistureAccumulationSteadyState(const std::vector<double> & yearly, double q) {
	VlrMoistureSteadyState result;
	for (std::size_t k = 1; k < yearly.size(); ++k) {
		const double r = moistureAccumulationChangeRate(yearly[k - 1], yearly[k]);
		// Written as a negation so that a rate of exactly zero also ends the drying state.
		if (!(r < 0))
			result.drying = false;
		if (r < q) {
			result.steadyIndex = int(k);
			break;
		}
	}
	return result;
}


std::vector<double> yearlySamples(const std::vector<double> & timePoints, const std::vector<double> & values) {
	std::vector<double> yearly;
	// Guards against time and value vectors of different length; the surplus of the longer one is
	// ignored.
	const std::size_t n = std::min(timePoints.size(), values.size());
	if (n == 0)
		return yearly;
	yearly.push_back(values[0]);
	// The index is kept from year to year, since the targets only grow. This needs time points in
	// ascending order and passes over the series just once.
	std::size_t i = 0;
	for (int year = 1;; ++year) {
		const double target = timePoints[0] + year * VLR_SECONDS_PER_YEAR;
		while (i + 1 < n && timePoints[i + 1] <= target)
			++i;
		// the nearer of the points at and after the target
		std::size_t best = i;
		// At equal distance the earlier point is kept.
		if (i + 1 < n && std::fabs(timePoints[i + 1] - target) < std::fabs(timePoints[i] - target))
			best = i + 1;
		// The step after the chosen point sets the tolerance, at the end of the series the step
		// before it. A single point has step 0, so no further year is accepted.
		const double step = best + 1 < n ? timePoints[best + 1] - timePoints[best]
										 : (best > 0 ? timePoints[best] - timePoints[best - 1] : 0);
		// This is also what ends the otherwise endless loop, because beyond the last point the
		// distance grows with every year. With hourly points the tolerance is 1800 s: a series
		// ending at hour 8759 misses the first target at hour 8760 by 3600 s and yields the
		// starting value only.
		if (std::fabs(timePoints[best] - target) > 0.5 * step)
			break;
		yearly.push_back(values[best]);
	}
	return yearly;
}


// On false for single layers the two hourly outputs may already be partly filled, so they are to
// be used only after true. The yearly values come without a unit; the caller has to take that from
// the records.
bool moistureAccumulationSeries(const std::vector<VlrReportOutputData> & records, bool fromTotal,
								std::vector<double> & yearly, KOR::UnitVector * hourlyTime, KOR::UnitVector * hourlySum)
{
	yearly.clear();
	if (fromTotal) {
		// only the yearly file: the hourly series is no yearly series
		for (const VlrReportOutputData & r : records)
			if (r.m_kind == 0 && r.m_layerIndex == -1 && r.m_yearly) {
				// The first matching record wins, and its values are taken over as they are,
				// without sampling.
				yearly = r.m_values.m_values;
				return true;
			}
		return false;
	}
	std::vector<std::vector<double>> layers;
	std::size_t length = 0;
	for (const VlrReportOutputData & r : records) {
		if (!isLayerRecord(r))
			continue;
		const std::vector<double> t = secondsOf(r);
		// The first selected layer sets the length, time axis and unit for the sum. Later layers
		// are added number by number without conversion, so they have to share its unit, and a
		// different number of time points ends the whole attempt.
		if (layers.empty()) {
			length = t.size();
			if (hourlyTime != nullptr)
				*hourlyTime = KOR::UnitVector(t.begin(), t.end(), KOR::Unit("s"));
			if (hourlySum != nullptr) {
				const std::vector<double> zeros(length, 0.0);
				*hourlySum = KOR::UnitVector(zeros.begin(), zeros.end(), r.m_values.m_unit);
			}
		}
		else if (t.size() != length)
			return false;
		if (hourlySum != nullptr)
			for (std::size_t k = 0; k < length && k < r.m_values.size(); ++k)
				hourlySum->m_values[k] += r.m_values.m_values[k];
		layers.push_back(yearlySamples(t, r.m_values.m_values));
	}
	if (layers.empty())
		return false;
	// Each layer must have given the same number of years, otherwise a year's sum would lack some
	// of the layers.
	for (const std::vector<double> & l : layers)
		if (l.size() != layers.front().size())
			return false;
	yearly.assign(layers.front().size(), 0.0);
	for (const std::vector<double> & l : layers)
		for (std::size_t j = 0; j < l.size(); ++j)
			yearly[j] += l[j];
	return true;
}


QString moistureAccumulationSteadyStateText(int steadyIndex, bool drying) {
	typedef VlrReportFrameAssessmentMoistureAccumulation F;
	// Has to come before the test for drying: a series with fewer than two values leaves drying at
	// true although no steady year was found.
	if (steadyIndex == -1)
		return F::tr("Steady state not reached.");
	if (drying)
		return F::tr("The construction is constantly drying");
	return F::tr("Steady state reached after %1 %2.").arg(steadyIndex).arg(steadyIndex == 1 ? F::tr("year") : F::tr("years"));
}


namespace {

/*! The verdict texts in the translation context of the frame. */
template <typename Context>
QString resultText(int steadyIndex, const VlrReportOutputHelper & h) {
	// A steady year settles the verdict even while the simulation is unfinished. Without one, a
	// risk is stated only after a finished run of at least 10 years; a finished run of 8 years
	// asks for a longer simulation instead.
	if (steadyIndex != -1)
		return QCoreApplication::translate(Context::CONTEXT, "No risk for moisture accumulation.");
	if (h.m_simulationFinished) {
		// The duration is taken in seconds and a year as 365 days, so 315360000 s are exactly 10
		// years.
		const double years = h.m_simulationDuration / 3600 / 24 / 365;
		if (years < 10)
			return QCoreApplication::translate(Context::CONTEXT, "Extend simulation time up to 10 years.");
		return QCoreApplication::translate(Context::CONTEXT,
										   "Moisture increase over 10 years. Risk for moisture accumumlation is given.");
	}
	return QCoreApplication::translate(Context::CONTEXT, "Please finish calculation.");
}

// Tags that let one template look up the same English texts in two translation contexts, one for
// each frame.
struct Context1D { static constexpr const char * CONTEXT = "VlrReportFrameAssessmentMoistureAccumulation"; };
struct Context2D { static constexpr const char * CONTEXT = "VlrReportFrameAssessmentMoistureAccumulation2D"; };

} // namespace


QString moistureAccumulationResultText(int steadyIndex, const VlrReportOutputHelper & outputHelper) {
	return resultText<Context1D>(steadyIndex, outputHelper);
}


QString moistureAccumulation2DResultText(int steadyIndex, const VlrReportOutputHelper & outputHelper) {
	return resultText<Context2D>(steadyIndex, outputHelper);
}


// Splits into years of 365 days, then days, then hours, each cut off and not rounded. 31626000 s
// are 8785 h, which gives "1 a 1 d 1 h"; remaining minutes are dropped.
QString moistureAccumulationTimeText(double seconds) {
	const double t = seconds / 3600;
	const double d = t / 24;
	const int a = int(d / 365);
	const int days = int(d - 365.0 * a);
	const int hours = int(t - 8760.0 * a - 24.0 * days);
	return QString("%1 a %2 d %3 h").arg(a).arg(days).arg(hours);
}


namespace {

/*! A number with fixed decimals; a value that rounds to zero is written without a sign, since
	"-0.00 %" reads as a loss that is not there.
*/
QString fixed(const QLocale & locale, double value, int decimals) {
	// Half a unit of the last decimal is the rounding limit: with two decimals -0.004 becomes 0,
	// while -0.006 stays and is written as -0.01.
	if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
		value = 0;
	return locale.toString(value, 'f', decimals);
}

} // namespace


double moistureAccumulationCrossSection(const VALLORN::Disc & disc) {
	double width = 0, depth = 0;
	try {
		// Copies again, so that the discretization of the project keeps its units.
		KOR::UnitVector y = disc.m_ySteps, z = disc.m_zSteps;
		y.convert(KOR::Unit("m"));
		z.convert(KOR::Unit("m"));
		for (double dy : y.m_values)
			width += dy;
		for (double dz : z.m_values)
			depth += dz;
	}
	catch (KOR::Exception &) {
		// Callers read 0 as "do not divide", so a failed conversion leaves the masses unchanged
		// and does not stop the report.
		return 0;
	}
	return std::isfinite(width * depth) && width > 0 && depth > 0 ? width * depth : 0;
}


QString moistureAccumulationRatesText(const std::vector<double> & yearly) {
	typedef VlrReportFrameAssessmentMoistureAccumulation F;
	QLocale locale;
	locale.setNumberOptions(QLocale::OmitGroupSeparator);
	QStringList lines;
	// Starts at the second value because each line needs a year before it; the first value only
	// appears as the start of year 1.
	for (std::size_t k = 1; k < yearly.size(); ++k) {
		const double r = moistureAccumulationChangeRate(yearly[k - 1], yearly[k]);
		// The change rate is a fraction and is printed in per cent. An infinite rate, growth or
		// loss, cannot be formatted as a number and gets a word.
		const QString rate = std::isfinite(r) ? fixed(locale, 100 * r, 2) + " %" : F::tr("infinite");
		lines << F::tr("Year %1: %2 (%3 kg/m\u00b2 to %4 kg/m\u00b2)").arg(k).arg(rate)
				 .arg(fixed(locale, yearly[k - 1], 3)).arg(fixed(locale, yearly[k], 3));
	}
	return lines.join("<br>");
}


VlrReportFrameAssessmentMoistureAccumulation::VlrReportFrameAssessmentMoistureAccumulation(Wendle::Report * report,
																							 QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_heading(textDocument),
	m_text(textDocument),
	m_table(false, QSize()),
	m_layerHeading(textDocument),
	m_notes(textDocument)
{
}


namespace {

/*! Masses of the modelled cross-section (kg, results of older versions) per square metre of
	it; masses per square metre already, or without a valid cross-section, stay as they are.
*/
KOR::UnitVector perArea(KOR::UnitVector mass, double area) {
	// With 0.5 m² a mass of 5 kg becomes 10 kg/m². The unit is changed along with the values, so a
	// second call finds no "kg" and does not divide again.
	if (area > 0 && mass.m_unit.name() == "kg") {
		for (double & v : mass.m_values)
			v /= area;
		mass.m_unit = KOR::Unit("kg/m2");
	}
	return mass;
}

/*! True when the records the yearly series is taken from hold masses of the whole modelled
	body (kg), as results of older versions do, not masses per square metre.
*/
bool massesOfTheWholeBody(const std::vector<VlrReportOutputData> & records, bool fromTotal) {
	// Picks records by the same conditions as moistureAccumulationSeries and lets the first match
	// decide for all of them. If the selection there changes, this one must follow.
	for (const VlrReportOutputData & r : records)
		if (fromTotal ? (r.m_kind == 0 && r.m_layerIndex == -1 && r.m_yearly) : isLayerRecord(r))
			return r.m_values.m_unit.name() == "kg";
	return false;
}

/*! A moisture-mass chart over dates from 1 January of the start year. */
PLV::ReportFrameItemTimeLineDataChart * massChart(QPaintDevice * device, double width, double s, int startYear,
												 const KOR::UnitVector & x, const KOR::UnitVector & y)
{
	PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
		device, width, false, static_cast<unsigned int>(3 * s), static_cast<unsigned int>(3 * s), QString(),
		// a one-dimensional wall: the mass per square metre of wall
		VlrReportFrameAssessmentMoistureAccumulation::tr("Moisture mass in kg/m\u00b2"), false, 10, 0);
	chart->addLineData(x, y, VlrReportFrameAssessmentMoistureAccumulation::tr("Moisture content"), Qt::blue, 2);
	// The x values are seconds from the start of the series; the axis turns them into dates by
	// placing zero at 1 January, 0:00.
	chart->setTimeAxis(true, true, startYear, 1, 1, 0, 0, KOR::Unit("d"), QString());
	return chart;
}

} // namespace


// Adds the items in the order they appear on the page: heading, criterion, result table, charts,
// notes. Early exits still call the base class update, which comes after all items.
void VlrReportFrameAssessmentMoistureAccumulation::update(QPaintDevice * paintDevice, double width) {
	VlrReportOutputBase * report = dynamic_cast<VlrReportOutputBase *>(m_report);
	assert(report != nullptr && "report != nullptr");
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "derivedSettings != nullptr");
	// Repeats the asserted conditions because asserts vanish in builds with NDEBUG; here the
	// project is tested as well.
	if (report == nullptr || settings == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	VlrReportOutputHelper & out = report->m_outputHelper;
	const double s = m_report->spacing(m_report->m_textProperties.H2.spacing);

	if (out.m_hasHeatBalance && !out.m_hasMoistureBalance) {
		m_text.setText(tr("This is a pure thermal simulation. No moisture related assessments are possible."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * s, 3 * s, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}

	m_heading.setText(QString("<h2>%1</h2>").arg(tr("Moisture accumulation check")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_heading, paintDevice, width, s, 3 * s, false));

	const double p = settings->m_moistureAccumulationCheckPercentage;
	QString text = tr("According to DIN 4108-3, a construction has no risk of further moistening if the moisture content "
					  "in the whole construction is stable over 10 years. ") +
				   tr("Stable means that the accumulation of moisture from year to year is below 1 %.");
	// The extra sentence appears only when the limit, held in per cent, differs from the 1 % named
	// in the text above.
	if (p != 1.0)
		text += tr("<br>In this case a different criterion is used: the accumulation check uses a maximum change rate of %1 %.")
				.arg(p, 0, 'f', 1);
	m_text.setText(text);
	addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * s, 3 * s, false));

	// the reading the assessment page shows
	const bool fromTotal = out.readsTotalConstruction(*settings);
	// the solver integrates the moisture over the elements' volumes, that is over the wall's
	// cross-section (its y and z steps); the report gives the mass per square metre of wall
	const double area = moistureAccumulationCrossSection(report->m_project->discretization);
	const QString activate = tr("Please activate it (menu: Reports - Assessment settings) and start simulation (again).");
	const QString check = tr("Please check assessment and solver settings and run simulation again.");
	QString row2, row3;
	bool checked = false, succeeded = false;
	std::vector<double> yearly;
	KOR::UnitVector hourlyTime, hourlySum;
	// The order runs from the general to the particular: no data at all, no assessment activated,
	// then data missing for the chosen reading. Only the last branch, where the needed data is
	// flagged as present, computes anything.
	if (out.m_outputData.empty()) {
		row2 = tr("No output data available.");
		row3 = activate;
	}
	else if (!out.m_hasMoistureAccumulation && !out.m_hasSingleMoistureAccumulation) {
		row2 = tr("Assessment for moisture accumulation is not activated.");
		row3 = activate;
	}
	else if (fromTotal && !out.m_hasMoistureAccumulation) {
		row2 = tr("Moisture accumulation check from total construction activated but no data available.");
		row3 = check;
	}
	else if (!fromTotal && !out.m_hasSingleMoistureAccumulation) {
		row2 = tr("Moisture accumulation check from single layers activated but no data available.");
		row3 = check;
	}
	else {
		// Set before the outcome is known: it says that the check was possible, not that it
		// succeeded, and the layer charts further down depend on it.
		checked = true;
		succeeded = moistureAccumulationSeries(out.m_outputData, fromTotal, yearly, &hourlyTime, &hourlySum);
		// the yearly series carries no unit: that of its records tells whether to divide
		if (succeeded && area > 0 && massesOfTheWholeBody(out.m_outputData, fromTotal)) {
			// Scales the printed masses only. The change rates are ratios, so dividing every year
			// by the same area does not alter the verdict.
			for (double & v : yearly)
				v /= area;
		}
		hourlySum = perArea(hourlySum, area);
		if (!succeeded) {
			row2 = tr("No data for moisture accumulation check.");
			row3 = tr("Please start simulation (again).");
		}
		else {
			// The setting is in per cent, the search expects a fraction: 1 % is passed as 0.01.
			const VlrMoistureSteadyState st = moistureAccumulationSteadyState(yearly, p / 100);
			row2 = moistureAccumulationSteadyStateText(st.steadyIndex, st.drying);
			row3 = moistureAccumulationResultText(st.steadyIndex, out);
		}
	}
	// a series that was judged gets the yearly changes the verdict rests on as a fifth row
	const QString rates = succeeded ? moistureAccumulationRatesText(yearly) : QString();
	// The row count must match the condition under which row 4 is filled below. A series of one
	// value succeeds but has no changes to list, so the table then stays at four rows.
	m_table.set(settings->m_tablePrepare.get(2, rates.isEmpty() ? 4 : 5, 0, 100));
	m_table.setFixedColumnSizes(QVector<double>{25, 75});
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setCellText(0, 0, tr("Available time"));
	m_table.setCellText(1, 0, out.m_restartTime > 0 ? moistureAccumulationTimeText(out.m_restartTime) : tr("No output data"));
	m_table.setCellText(0, 1, tr("Calculation time"));
	m_table.setCellText(1, 1, out.m_simulationFinished ? tr("Calculation finished") : tr("Calculation not finished"));
	m_table.mergeCells(0, 2, 2, 1);
	m_table.mergeCells(0, 3, 2, 1);
	m_table.setCellText(0, 2, row2);
	m_table.setCellText(0, 3, row3);
	if (!rates.isEmpty()) {
		m_table.setCellText(0, 4, tr("Yearly change of the moisture content"));
		m_table.setCellText(1, 4, rates);
	}
	addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * s, 3 * s, false));

	const VALLORN::Project & prj = *report->m_project;
	const KOR::IntegerParameter & yearPara = prj.init.intPara[VALLORN::Init::IP_StartYear];
	// An empty parameter name marks a start year that was not set; 2007 then serves as the start
	// of the date axis.
	const int startYear = yearPara.m_name.empty() ? 2007 : yearPara.m_value;
	if (succeeded) {
		// The check used the yearly series, but the chart needs the finer one, which is read from
		// the hourly file here. For single layers the hourly sum has already been built during the
		// check.
		if (fromTotal) {
			const KOR::Path file = out.m_resultsDirectory / VlrReportOutputHelper::HOURLY_FILE;
			if (file.isFile()) {
				try {
					MORVA::Morva reader;
					reader.read(file);
					// A line needs at least two points; the same limit applies to the summed
					// layers below.
					if (reader.m_timepoints.size() > 1) {
						const std::vector<double> & v = reader.dataVector();
						addItem(massChart(paintDevice, width, s, startYear,
										  KOR::UnitVector(reader.m_timepoints.begin(), reader.m_timepoints.end(), KOR::Unit("s")),
										  perArea(KOR::UnitVector(v.begin(), v.end(), KOR::Unit(reader.m_valueUnit)), area)));
					}
				}
				catch (KOR::Exception &) {
					// the helper has noted the file already; no chart
				}
			}
		}
		else if (hourlyTime.size() > 1)
			addItem(massChart(paintDevice, width, s, startYear, hourlyTime, hourlySum));
	}

	// Tests checked and not succeeded, so the single layers are still drawn when their records
	// could not be combined into a yearly series.
	if (out.showsLayerContents(*settings) && checked) {
		m_layerHeading.setText(QString("<h3>%1</h3>").arg(tr("Moisture content over time for all layers.")));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_layerHeading, paintDevice, width, 2 * s, 3 * s, false));
		QFont font = m_layerHeading.fontOfCurrentBlock();
		const VlrReportProjectHelper & helper = report->m_projectHelper;
		const std::vector<VlrReportLayer> & layers = helper.m_layers;
		// from the outside in, numbered so, as the sketch and the assessment page number them
		std::vector<const VlrReportOutputData *> records;
		for (const VlrReportOutputData & r : out.m_outputData)
			if (isLayerRecord(r))
				records.push_back(&r);
		// Sorts pointers by the displayed layer number, which need not follow the stored index.
		// Being stable, the sort keeps records of the same layer in their original order.
		std::stable_sort(records.begin(), records.end(), [&helper](const VlrReportOutputData * a, const VlrReportOutputData * b) {
			return helper.layerNumber(a->m_layerIndex) < helper.layerNumber(b->m_layerIndex);
		});
		for (const VlrReportOutputData * record : records) {
			const VlrReportOutputData & r = *record;
			const std::vector<double> t = secondsOf(r);
			PLV::ReportFrameItemTimeLineDataChart * chart = massChart(
				paintDevice, width, s, startYear, KOR::UnitVector(t.begin(), t.end(), KOR::Unit("s")), perArea(r.m_values, area));
			// The stored index, not the displayed number, addresses the layer list. An index
			// beyond its end gives an empty name, and the chart is still drawn.
			const QString name = std::size_t(r.m_layerIndex) < layers.size()
								 ? QString::fromStdString(layers[std::size_t(r.m_layerIndex)].name) : QString();
			chart->setChartTitle(QString("%1 - %2").arg(helper.layerNumber(r.m_layerIndex)).arg(name), &font);
			addItem(chart);
		}
	}

	// an output directory that could not be determined, and result files the reader rejected
	QStringList notes = out.m_notes;
	// Put in front so that the state of the output directory is read before the notes on single
	// files.
	if (!out.m_outputDirectoryKnown)
		notes.prepend(out.stateText());
	if (!notes.isEmpty()) {
		// Escaping keeps characters such as < in the notes from being read as markup. It also hits
		// the line breaks just inserted by the join, so these are turned back afterwards.
		m_notes.setText(notes.join("<br>").toHtmlEscaped().replace("&lt;br&gt;", "<br>"));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_notes, paintDevice, width, 2 * s, 3 * s, false));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}

/*	The small value types of the charting library: the series palette and types, the report
	item configuration, the bar label scale draw and the date scale draw.
*/
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <QDateTime>

#include <qwt_date.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <Plv_BarLabelScaleDraw.h>
#include <Plv_ChartSeriesInfos.h>
#include <Plv_DateScaleDraw.h>
#include <Plv_ReportItemConfiguration.h>
#include <Plv_SeriesPalette.h>


// Indexes beyond the fourteen colours wrap round: 14 gives the first colour again and 15 the
// second, so a chart with more series than colours still gets a colour for every one.
TEST(SeriesPalette, FourteenColoursRepeated) {
	const char * const expected[] = { "#000000", "#e41a1c", "#377eb8", "#4daf4a", "#984ea3", "#ff7f00", "#e3e333",
									  "#a65628", "#f781bf", "#4b1f6f", "#ff950e", "#c5000b", "#0084d1", "#004586" };
	ASSERT_EQ(PLV::defaultSeriesPalette().size(), 14);
	for (unsigned int i = 0; i < 14; ++i)
		EXPECT_EQ(PLV::seriesPaletteColor(i).name(), QString(expected[i])) << i;
	EXPECT_EQ(PLV::seriesPaletteColor(14).name(), QString("#000000"));
	EXPECT_EQ(PLV::seriesPaletteColor(15).name(), QString("#e41a1c"));
}

// The enumerators are pinned as numbers, so inserting or reordering one fails here even where code
// using the names would still compile.
TEST(SeriesType, Values) {
	EXPECT_EQ(PLV::ChartSeriesInfos::UnknownSeries, 0);
	EXPECT_EQ(PLV::ChartSeriesInfos::LineSeries, 1);
	EXPECT_EQ(PLV::ChartSeriesInfos::ColorGridSeries, 4);
	EXPECT_EQ(PLV::ChartSeriesInfos::BarSeries, 5);
	EXPECT_EQ(PLV::ChartSeriesInfos::VectorFieldSeries, 6);
}

namespace {

// Each list gets exactly one entry, and the copy and move checks below count on that size.
PLV::ReportItemConfiguration filledConfiguration() {
	PLV::ReportItemConfiguration c;
	c.m_width = 170;
	c.m_height = 80;
	c.m_chartCount = 2;
	c.m_xAxisTitle = "Time";
	c.m_yAxisTitle = "Radiation";
	c.m_fontPointSize = 8;
	PLV::ReportItemConfiguration::LineData line;
	line.m_xValues.m_values = { 0, 1 };
	line.m_yValues.m_values = { 0, 1500 };
	line.m_title = "Direct";
	c.m_lines.append(line);
	c.m_valueAxisSettings.append(PLV::ReportItemConfiguration::ValueAxisSettings{0, 1500, false});
	c.m_timeAxisSettings.append(PLV::ReportItemConfiguration::TimeAxisSettings{0, 8760, true});
	return c;
}

} // namespace

TEST(ReportItemConfiguration, DefaultsCopyAndMove) {
	const PLV::ReportItemConfiguration d;
	EXPECT_EQ(d.m_width, 0);
	EXPECT_EQ(d.m_chartCount, 0u);
	EXPECT_TRUE(d.m_timeAxis);
	EXPECT_TRUE(d.m_flag);
	EXPECT_EQ(d.m_fontPointSize, 10);
	EXPECT_TRUE(d.m_lines.isEmpty());

	PLV::ReportItemConfiguration source = filledConfiguration();
	// This copy is taken before the source is moved from, so it still holds full data for the copy
	// assignment at the end of the test.
	const PLV::ReportItemConfiguration copy(source);
	EXPECT_EQ(copy.m_lines.size(), 1);
	EXPECT_EQ(copy.m_lines[0].m_yValues.m_values[1], 1500);
	EXPECT_EQ(source.m_lines.size(), 1);

	PLV::ReportItemConfiguration moved(std::move(source));
	EXPECT_EQ(moved.m_lines.size(), 1);
	EXPECT_EQ(moved.m_valueAxisSettings.size(), 1);
	// The standard leaves a moved-from object unspecified, but this type promises more: the lists
	// end up empty while the texts stay. A defaulted move constructor would empty the axis title
	// as well and fail the last of these checks.
	EXPECT_TRUE(source.m_lines.isEmpty());				// NOLINT: the moved-from state is the contract
	EXPECT_TRUE(source.m_valueAxisSettings.isEmpty());	// NOLINT
	EXPECT_TRUE(source.m_timeAxisSettings.isEmpty());	// NOLINT
	EXPECT_EQ(source.m_xAxisTitle, QString("Time"));	// NOLINT: texts are kept

	PLV::ReportItemConfiguration target = filledConfiguration();
	// The second line makes the target differ from the incoming object. One line afterwards proves
	// that the old content was replaced, and the empty list in the other object rules out a plain
	// swap.
	target.m_lines.append(target.m_lines[0]);
	PLV::ReportItemConfiguration other = filledConfiguration();
	target = std::move(other);
	EXPECT_EQ(target.m_lines.size(), 1);
	EXPECT_TRUE(other.m_lines.isEmpty());				// NOLINT

	PLV::ReportItemConfiguration assigned;
	assigned = copy;
	EXPECT_EQ(assigned.m_timeAxisSettings.size(), 1);
	EXPECT_EQ(assigned.m_height, 80);
}

// A position is rounded to the nearest index before the lookup. 1.4 becomes 1, 1.5 becomes 2, and
// 2.5 becomes 3, which lies past the last of three labels and gives an empty text. Below zero,
// -0.4 still rounds to 0, but -0.5 becomes -1 and has no label.
TEST(BarLabelScaleDraw, LabelsAtRoundedPositions) {
	PLV::BarLabelScaleDraw draw(Qt::Horizontal);
	draw.setLabels(QStringList() << "Jan" << "Feb" << "Mar");
	EXPECT_EQ(draw.label(0).text(), QString("Jan"));
	EXPECT_EQ(draw.label(1.4).text(), QString("Feb"));
	EXPECT_EQ(draw.label(1.5).text(), QString("Mar"));	// halves away from zero
	EXPECT_EQ(draw.label(2.5).text(), QString());
	EXPECT_EQ(draw.label(-0.4).text(), QString("Jan"));
	EXPECT_EQ(draw.label(-0.5).text(), QString());
	EXPECT_DOUBLE_EQ(draw.labelRotation(), -20.0);
	EXPECT_DOUBLE_EQ(draw.tickLength(QwtScaleDiv::MajorTick), 2.0);
	EXPECT_DOUBLE_EQ(draw.tickLength(QwtScaleDiv::MinorTick), 0.0);
	EXPECT_DOUBLE_EQ(draw.tickLength(QwtScaleDiv::MediumTick), 0.0);
	EXPECT_FALSE(draw.hasComponent(QwtScaleDraw::Backbone));
	EXPECT_EQ(draw.labelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
	EXPECT_DOUBLE_EQ(PLV::BarLabelScaleDraw(Qt::Vertical).labelRotation(), -90.0);
}

TEST(DateScaleDraw, FormatsAndLabelsInUTC) {
	// far from UTC: a local-time conversion would move the day
	const QByteArray oldTZ = qgetenv("TZ");
	qputenv("TZ", "Pacific/Kiritimati");
	// Changing the environment alone is not enough: tzset() makes the C library read TZ again. The
	// same call is needed after the old value is put back.
	tzset();

	PLV::DateScaleDraw draw;
	EXPECT_EQ(PLV::DateScaleDraw::defaultFormats().size(), 8);
	// ";;" in a format is a line break, in the defaults as in formats set later
	EXPECT_EQ(draw.dateFormat(QwtDate::Hour), QString("hh:mm\ndd.MM."));
	EXPECT_EQ(draw.timeSpec(), Qt::UTC);

	const double jan2001 = double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
	const double day = 86400000.0;
	// a scale divided in days
	QList<double> ticks[QwtScaleDiv::NTickTypes];
	for (int i = 0; i < 5; ++i)
		ticks[QwtScaleDiv::MajorTick].append(jan2001 + i * day);
	draw.setScaleDiv(QwtScaleDiv(jan2001, jan2001 + 4 * day, ticks));
	EXPECT_EQ(draw.dateLabel(jan2001, 0).text(), QString("01.01.2001"));
	EXPECT_EQ(draw.dateLabel(jan2001 + 3600000.0, 1).text(), QString("01:00\n01.01."));
	// In the zone set above, 14 hours ahead of UTC, a local conversion would print 14:00 here, so
	// the midnight text shows that UTC is used.
	EXPECT_EQ(draw.dateLabel(jan2001, 9).text(), QString("00:00:00:000"));

	// Seven formats are one short of the eight required, so the list is refused.
	EXPECT_FALSE(draw.setDateFormats(PLV::DateScaleDraw::defaultFormats().mid(0, 7)));
	EXPECT_TRUE(draw.setDateFormats(PLV::DateScaleDraw::defaultFormats()));
	EXPECT_EQ(draw.dateLabel(jan2001 + 3600000.0, 1).text(), QString("01:00\n01.01."));

	// An unset variable has to be removed rather than set to an empty text, which the C library
	// may read as UTC. The tests share one process, so a zone left behind would reach later ones.
	// EXPECT checks do not leave the test when they fail, whereas an ASSERT above would skip this
	// restoring.
	if (oldTZ.isNull())
		qunsetenv("TZ");
	else
		qputenv("TZ", oldTZ);
	tzset();
}

/*	The frames of the location climate report: the climate description, the climate charts and
	the additional wall climate, filled from the exterior wall's climate (an EPW file, also with its
	precipitation fields missing) and from small climate containers written here; broken and
	missing files; the whole report
	printed to PDF and its preview with the frames page.
*/
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>
#include <Wendle_ReportPreview.h>
#include <ZELM_ClimateDataLoader.h>

#include <Plv_LineSeriesContentModel.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>

#include <VallornGuiTestSupport.h>

#include "VlrLocaleGuard.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportClimateStatistics.h"
#include "VlrReportFrameClimateAdditional.h"
#include "VlrReportFrameClimateCharts.h"
#include "VlrReportFrameClimateDescription.h"
#include "VlrReportFrameItemKeptTogether.h"
#include "VlrReportHtmlText.h"
#include "VlrReportKinds.h"
#include "VlrReportLocationInputWidget.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;
using ZELM::ClimateDataLoader;

namespace {

/*! An hourly year (no time points) of constant values; quantity order of component_t. */
ClimateDataLoader constantYear(double temperature, double rain, double windDirection = 180, double windSpeed = 2) {
	ClimateDataLoader c;
	// The position of a value decides its quantity, so this list has to follow component_t. A
	// shorter list would still compile and leave the remaining quantities at 0.
	const double values[ClimateDataLoader::NUM_CQ] = { temperature, 80, 0, 0, windDirection, windSpeed, 300, 101325, rain };
	// m_dataTimePoints stays empty, which makes the values an hourly year. Each quantity therefore
	// needs all HOURS_PER_YEAR values.
	for (int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		c.m_data[std::size_t(q)].assign(ClimateDataLoader::HOURS_PER_YEAR, values[q]);
	c.m_city = "Testhausen";
	c.m_country = "Germany";
	c.m_wmoCode = "10488";
	c.m_source = "written by the test";
	c.m_comment = "constant climate";
	c.m_latitudeInDegree = 51;
	c.m_longitudeInDegree = 13.7;
	c.m_timeZone = 1;
	c.m_elevation = 120;
	c.m_startYear = 2020;
	return c;
}

/*! The item that a kept-together pair shows below its heading; null for other items. */
const Wendle::ReportFrameItemBase * kept(const Wendle::ReportFrameItemBase * item) {
	// The cast gives null for an item of another type and also for a null item, so callers can
	// pass the result straight to their own dynamic_cast and check only once.
	const auto * pair = dynamic_cast<const VlrReportFrameItemKeptTogether *>(item);
	return pair == nullptr ? nullptr : pair->second();
}

/*! The plain text of an item's text frame or table cell. */
QString plain(const QString & html) {
	// The text goes through Qt's HTML parser, so tests compare what a reader sees: tags vanish and
	// escaped characters come back as typed.
	QTextDocument d;
	d.setHtml(html);
	return d.toPlainText();
}

} // namespace


// Every test starts with a loaded copy of the ExteriorWall project and a report tied directly to
// it. Tests of single frames use m_report through filled(). Tests that print or preview build
// their own report, which gets its project through a VlrReportData.
class LocationClimateFrames : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		// The tests work on a copy in the temporary directory, because one of them overwrites the
		// weather file inside it.
		m_file = copyExample(m_tmp.m_path, "ExteriorWall");
		load(m_file);
		m_report.reset(new VlrReportLocationClimate(*m_settings->m_reportSettings));
		// The report gets a pointer to the handler's own project, not a copy, so a climate path
		// set later through setClimateFile is seen by frames filled after that.
		m_report->m_project = &handler().project();
	}
	void TearDown() override {
		// The report holds a pointer into the handler's project, so it goes before the base class
		// cleans up.
		m_report.reset();
		HandlerFixture::TearDown();
	}
	/*! Points the project's location climate to the file. */
	void setClimateFile(const std::string & file) {
		// Changes only the path in the project. Nothing is read here, so call it before filled():
		// frames that are already filled are not updated.
		handler().project().init.climateDataFilePath = KOR::Path(file);
	}
	/*! Writes the loader as container into the test's directory; its path. */
	std::string writeContainer(const ClimateDataLoader & c, const std::string & name) {
		const std::string file = m_tmp.path(name);
		c.writeClimateDataKOR(KOR::Path(file));
		return file;
	}
	template <typename Frame>
	std::unique_ptr<Frame> filled() {
		// The frame refers to m_report and its text document, so the returned pointer must not
		// outlive the report. The tests keep it in a local variable, which is gone before
		// TearDown.
		std::unique_ptr<Frame> f(new Frame(m_report.get(), m_report->textDocument()));
		// The in-memory image takes the place of a printer as the paint device; 800 is also its
		// width in pixels.
		f->update(&m_device, 800);
		return f;
	}
	/*! The cells (column 0, column 1) of the description table as plain text. */
	static std::vector<std::pair<QString, QString>> rows(Wendle::Table & t) {
		// Table::cell takes the column first and the row second, the reverse of common matrix
		// notation. This holds for every cell() call in the tests below.
		std::vector<std::pair<QString, QString>> r;
		for (int row = 0; row < t.rows(); ++row)
			r.emplace_back(plain(t.cell(0, row).m_text), plain(t.cell(1, row).m_text));
		return r;
	}

	QString									m_file;
	std::unique_ptr<VlrReportLocationClimate>	m_report;
	QImage									m_device{ 800, 600, QImage::Format_ARGB32 };
};


// The project already points to this weather file, so the test rewrites the file in place before
// it fills any frame. Missing rain must blank only the rain: the wind, the temperature and the
// other charts keep their values.
TEST_F(LocationClimateFrames, exteriorWallClimateWithoutRainShowsNotAvailableRain) {
	// the example's weather file with the precipitation depth (field 33) of every hour missing
	const std::string file = (m_tmp.m_path / "ExteriorWall" / "climate" / "Vallornheim.epw").string();
	{
		// The whole new text is collected in memory first, since the same file is read and then
		// truncated. The input is closed before the rewrite, and the temporary ofstream is flushed
		// and closed at the end of its statement, so the loader below sees the complete file.
		std::ifstream in(file);
		std::ostringstream out;
		std::string line;
		for (int n = 1; std::getline(in, line); ++n) {
			if (n > 8) {
				// Each step moves to the character after the next comma, so k steps lead to field
				// k counted from 0. In "a,b,c" one step gives position 2, the "b". The lines need
				// at least 33 commas: a failed find gives npos, and npos + 1 is 0, which would
				// restart the count at the line's beginning.
				std::size_t field33 = 0;
				for (int k = 0; k < 33; ++k)
					field33 = line.find(',', field33) + 1;
				// The old value is replaced up to its closing comma whatever its length, so all
				// later fields keep their position.
				line.replace(field33, line.find(',', field33) - field33, "999");
			}
			out << line << "\n";
		}
		in.close();
		std::ofstream(file, std::ios::trunc) << out.str();
	}
	// the independent answers: the file read here, the trapezoid mean over its 8759 hours
	ClimateDataLoader epw;
	epw.readClimateData(KOR::Path(file), false);
	// Confirms that the rewriting above took effect. Without this, a wrong field number would show
	// up only as puzzling failures in the frame checks.
	ASSERT_EQ(epw.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 1 | 2) << "no rain left in the file";
	const std::vector<double> & T = epw.m_data[ClimateDataLoader::CQ_TEMPERATURE];
	ASSERT_EQ(T.size(), 8760u);
	double integral = 0;
	// Starts at 1 because each interval needs its left neighbour: 8760 values give 8759 intervals
	// of one hour. Two neighbouring values of 10 and 12 add 11.
	for (std::size_t i = 1; i < T.size(); ++i)
		integral += (T[i - 1] + T[i]) / 2;
	// QString::number writes a decimal point whatever the locale, so this expected text fits only
	// while the frame formats its numbers in a locale with a point.
	const QString mean = QString::number(integral / 8759, 'f', 1) + QString::fromUtf8(" \u00b0C");

	std::unique_ptr<VlrReportFrameClimateDescription> d = filled<VlrReportFrameClimateDescription>();
	ASSERT_EQ(d->items().size(), 3u) << "title, table, comment";
	const std::vector<std::pair<QString, QString>> expected = {
		{ "City", QString::fromStdString(epw.m_city) }, { "Country", QString::fromStdString(epw.m_country) },
		{ "WMO Code", QString::fromStdString(epw.m_wmoCode) }, { "Source", QString::fromStdString(epw.m_source) },
		{ "Mean temperature", mean }, { "Rain load", "n/a" } };
	EXPECT_EQ(rows(d->descriptionTable()), expected);
	EXPECT_EQ(plain(d->descriptionTable().cell(1, 0).m_text), QString("Vallornheim"));
	EXPECT_EQ(d->descriptionTable().cell(1, 4).m_alignment, Qt::Alignment(Qt::AlignLeft));
	EXPECT_EQ(plain(d->commentFrame().text()), QString::fromStdString(epw.m_comment));
	EXPECT_TRUE(d->commentFrame().text().contains("Vallornheim")) << d->commentFrame().text().toStdString();

	// eight headings, each kept with its chart or, for the rain the file lacks, with a note
	std::unique_ptr<VlrReportFrameClimateCharts> c = filled<VlrReportFrameClimateCharts>();
	// Item 0 is the frame's title, so the loop below starts at 1 and the heading pairs have the
	// indices 1 to 8.
	ASSERT_EQ(c->items().size(), 1u + 8);
	int charts = 0;
	for (std::size_t i = 1; i < c->items().size(); ++i)
		if (dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(kept(c->items()[i].get())) != nullptr)
			++charts;
	EXPECT_EQ(charts, 7);
	// Index 7 is the rain, the seventh heading. The pair is still there, but its second item is
	// not a chart. Together with the count of 7 this shows that no other chart was dropped
	// instead.
	EXPECT_EQ(dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(kept(c->items()[7].get())), nullptr) << "rain";
	// the temperature line holds every hour
	const auto * temperature = dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(kept(c->items()[1].get()));
	ASSERT_NE(temperature, nullptr);
	EXPECT_EQ(temperature->model()->seriesData(0, PLV::AbstractLineSeriesModel::SeriesValueCount).toInt(), 8760);
	// An exact comparison on purpose: temperatures reach the chart unconverted, unlike the air
	// pressure, which is drawn in hPa.
	EXPECT_EQ(temperature->model()->yValues(0)[100], T[100]);
	// The message frame is filled only when the climate cannot be read, so missing rain alone must
	// leave it empty.
	EXPECT_EQ(c->messageFrame().text(), QString());

	std::unique_ptr<VlrReportFrameClimateAdditional> a = filled<VlrReportFrameClimateAdditional>();
	ASSERT_EQ(a->items().size(), 4u) << "title, heading with table, heading with chart, wall charts with caption";
	Wendle::Table & t = a->rainWindTable();
	ASSERT_EQ(t.rows(), 6);
	ASSERT_EQ(t.columns(), 3);
	// The expected wind speeds come from the same statistics class, so this test checks that the
	// table shows the right figure in the right row. The figures themselves are checked with the
	// constant climate below.
	const VlrReportClimateStatistics::RainAndWind rw = VlrReportClimateStatistics::rainAndWind(epw);
	EXPECT_EQ(plain(t.cell(1, 0).m_text), QString("Total rain in mm/a"));
	EXPECT_EQ(t.cell(1, 0).m_text, QString("<b>Total rain in mm/a</b>"));
	EXPECT_EQ(plain(t.cell(0, 1).m_text), QString("Total (horizontal rain)"));
	// Row 0 holds the column headings and row 1 the total; rows 2 to 5 are the north, east, south
	// and west walls.
	for (int row = 1; row < 6; ++row) {
		EXPECT_EQ(plain(t.cell(1, row).m_text), QString("n/a")) << row;
		EXPECT_EQ(t.cell(1, row).m_alignment, Qt::Alignment(Qt::AlignRight));
		EXPECT_EQ(t.cell(0, row).m_alignment, Qt::Alignment(Qt::AlignCenter));
	}
	EXPECT_EQ(plain(t.cell(2, 1).m_text), QString::number(rw.meanWindSpeed(), 'f', 1));
	EXPECT_EQ(plain(t.cell(2, 4).m_text), QString::number(rw.meanWindSpeed(VlrReportClimateStatistics::WS_South), 'f', 1));
	// Makes sure the two comparisons above did not merely match zeros.
	EXPECT_GT(rw.meanWindSpeed(), 0.5);
}


// With constant values the results can be worked out by hand, so the statistics are checked here
// without using their own code for the expected numbers.
TEST_F(LocationClimateFrames, constantClimateGivesItsMeanTemperatureAndRainLoad) {
	struct Case {
		const char * locale; const char * temperature; const char * rainLoad; const char * rain; const char * wind;
		const char * zero;
	};
	// 0.1 mm/h over 8759 intervals gives 875.9 mm. The wall table shows it with one decimal, the
	// description rounds it to 876. Only the decimal sign differs between the locales.
	const Case cases[] = {
		{ "en_US", "10.0 \u00b0C", "876 mm/a", "875.9", "2.0", "0.0" },
		{ "de_DE", "10,0 \u00b0C", "876 mm/a", "875,9", "2,0", "0,0" },
	};
	// 0.1 mm/h over 8759 hourly intervals; all wind from the south
	setClimateFile(writeContainer(constantYear(10, 0.1), "constant.c6b"));
	for (const Case & k : cases) {
		SCOPED_TRACE(k.locale);
		// Has to be in place before the frames are filled, because the numbers are turned into
		// text at that point. It lasts for one pass of the loop.
		VlrLocaleGuard guard{ QLocale(k.locale) };
		std::unique_ptr<VlrReportFrameClimateDescription> d = filled<VlrReportFrameClimateDescription>();
		ASSERT_EQ(d->items().size(), 3u);
		EXPECT_EQ(plain(d->descriptionTable().cell(1, 4).m_text), QString(k.temperature));
		EXPECT_EQ(plain(d->descriptionTable().cell(1, 5).m_text), QString(k.rainLoad));
		EXPECT_EQ(plain(d->descriptionTable().cell(1, 0).m_text), QString("Testhausen"));

		std::unique_ptr<VlrReportFrameClimateAdditional> a = filled<VlrReportFrameClimateAdditional>();
		Wendle::Table & t = a->rainWindTable();
		EXPECT_EQ(plain(t.cell(1, 1).m_text), QString(k.rain));
		// As the wind blows from the south in every hour, the south wall gets the whole amount and
		// its row equals the total in row 1.
		EXPECT_EQ(plain(t.cell(1, 4).m_text), QString(k.rain)) << "south wall";
		EXPECT_EQ(plain(t.cell(2, 4).m_text), QString(k.wind));
		EXPECT_EQ(plain(t.cell(2, 1).m_text), QString(k.wind));
		// North, east and west. A sum over no hours is a valid 0.0, while a mean over no hours
		// does not exist and shows as n/a, so the two columns differ in the same row.
		for (int row : { 2, 3, 5 }) {
			EXPECT_EQ(plain(t.cell(1, row).m_text), QString(k.zero)) << "no rain from there";
			EXPECT_EQ(plain(t.cell(2, row).m_text), QString("n/a")) << "no wind from there";
		}
	}
	// the pressure of 101325 Pa charted as 1013.25 hPa
	std::unique_ptr<VlrReportFrameClimateCharts> c = filled<VlrReportFrameClimateCharts>();
	ASSERT_EQ(c->items().size(), 1u + 8);
	const auto * pressure = dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(kept(c->items().back().get()));
	ASSERT_NE(pressure, nullptr);
	EXPECT_DOUBLE_EQ(pressure->model()->yValues(0)[0], 1013.25);
}


TEST_F(LocationClimateFrames, radiationValuesArePairedWithTheMidTimesOfTheirIntervals) {
	// uneven time points: every value drawn at the middle of its own interval
	ClimateDataLoader c;
	// Seconds. The intervals last 1, 2, 1, 6, 1 and 3 hours, so a chart that used the start or end
	// of an interval, or even steps, would not match the mid-times.
	const std::vector<double> times = { 0, 3600, 3 * 3600, 4 * 3600, 10 * 3600, 11 * 3600, 14 * 3600 };
	c.m_dataTimePoints = times;
	// Each quantity gets exactly one value per time point.
	for (int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		c.m_data[std::size_t(q)].assign(times.size(), q == ClimateDataLoader::CQ_AIR_PRESSURE ? 101325 : 100);
	c.m_latitudeInDegree = 51;
	c.m_longitudeInDegree = 13.7;
	c.m_timeZone = 1;
	c.m_startYear = 2020;
	const std::string file = writeContainer(c, "timed.c6b");
	setClimateFile(file);
	// The expected series is computed from the file as read back, so it rests on the same data as
	// the frame, including anything that writing and reading may change.
	ClimateDataLoader read;
	read.readClimateData(KOR::Path(file), false);
	const VlrReportClimateStatistics::RadiationSeries r = VlrReportClimateStatistics::radiationSeries(read);
	// Seven time points bound six intervals. The assertion also protects the indexed access
	// further down.
	ASSERT_EQ(r.midTimes.size(), times.size() - 1);

	std::unique_ptr<VlrReportFrameClimateAdditional> a = filled<VlrReportFrameClimateAdditional>();
	ASSERT_EQ(a->items().size(), 4u);
	const auto * chart = dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(kept(a->items()[2].get()));
	ASSERT_NE(chart, nullptr);
	const PLV::LineSeriesContentModel * m = chart->model();
	ASSERT_EQ(m->seriesCount(), 1);
	// One value per interval, not one per time point: 6 here.
	ASSERT_EQ(m->seriesData(0, PLV::AbstractLineSeriesModel::SeriesValueCount).toInt(), int(times.size() - 1));
	// the x values in the chart's unit: their spacing follows the mid-times (0.5, 2, 3.5, 7, 10.5, 12.5 h)
	const double * x = m->xValues(0);
	// The first two mid-times are 1.5 h apart, so this is the number of chart units per hour and
	// the test need not know the chart's time unit. With days it would be 0.0625 / 1.5, about
	// 0.0417.
	const double scale = (x[1] - x[0]) / (2.0 - 0.5);
	for (std::size_t i = 0; i < r.midTimes.size(); ++i) {
		// Taking differences to the first point removes any start offset of the axis. Points 0 and
		// 1 fit by the choice of the scale, so the real check begins at index 2; index 3, for
		// example, must lie 7 - 0.5 = 6.5 h after the first.
		EXPECT_NEAR((x[i] - x[0]) / scale, r.midTimes[i] - r.midTimes[0], 1e-9) << i;
		EXPECT_DOUBLE_EQ(m->yValues(0)[i], r.horizontal[i]) << i;
	}
	// The loop compares only distances and would miss a shift of the whole series, so two
	// mid-times are checked as absolute hours: (0 + 1) / 2 and (4 + 10) / 2.
	EXPECT_DOUBLE_EQ(r.midTimes[0], 0.5);
	EXPECT_DOUBLE_EQ(r.midTimes[3], 7);
}


// City, source and comment are free text from the climate file, while the frames show HTML. Text
// put in without escaping would lose its tags in plain() and so fail the comparisons.
TEST_F(LocationClimateFrames, commentWithMarkupPrintsAsTypedWithItsLines) {
	ClimateDataLoader c = constantYear(10, 0.1);
	c.m_city = "Nord<b>stadt</b> & Co";
	c.m_source = "<u>download</u> <br> & more";
	c.m_comment = "<h1>Measured</h1> by <i>me</i> & others\nsecond line <table>";
	setClimateFile(writeContainer(c, "markup.c6b"));

	std::unique_ptr<VlrReportFrameClimateDescription> d = filled<VlrReportFrameClimateDescription>();
	ASSERT_EQ(d->items().size(), 3u);
	EXPECT_EQ(d->commentFrame().text(), htmlEscapedText(QString::fromStdString(c.m_comment)));
	// Independent of htmlEscapedText, which the line above relies on: after parsing, the text must
	// equal the input, including its line break.
	EXPECT_EQ(plain(d->commentFrame().text()), QString::fromStdString(c.m_comment)) << "lines kept";
	EXPECT_EQ(plain(d->descriptionTable().cell(1, 0).m_text), QString::fromStdString(c.m_city));
	EXPECT_EQ(plain(d->descriptionTable().cell(1, 3).m_text), QString::fromStdString(c.m_source));

	// Only the description frame is printed, so the strings found in the PDF can come from nowhere
	// else.
	m_settings->m_reportSettings->m_frames = { RF_ClimateDescription };
	VlrReportData data(&handler().project());
	VlrReportLocationClimate report(*m_settings->m_reportSettings);
	report.setReportData(&data);
	const std::string text = VlrReportTest::printToPdf(report, QString::fromStdString(m_tmp.path("markup.pdf")));
	// Without the extracted text there is nothing to search; the checks on the frame itself have
	// already run by now.
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_NE(text.find("<h1>Measured</h1> by <i>me</i> & others"), std::string::npos) << text;
	EXPECT_NE(text.find("second line <table>"), std::string::npos) << text;
	EXPECT_LT(text.find("others"), text.find("second line")) << text;
	EXPECT_NE(text.find("Nord<b>stadt</b> & Co"), std::string::npos) << text;
	EXPECT_NE(text.find("<u>download</u> <br> & more"), std::string::npos) << text;
}


TEST_F(LocationClimateFrames, brokenMissingOrNoFileGiveTheirMessageOnly) {
	// an EPW file cut after 100 hours: its series are too short for a year
	const fs::path epw = m_tmp.m_path / "ExteriorWall" / "climate" / "Vallornheim.epw";
	std::ifstream in(epw);
	std::ofstream out(m_tmp.path("short.epw"));
	std::string line;
	// 8 header lines and 100 hours. The index is tested before getline, so reading also stops
	// cleanly if the file is shorter.
	for (int i = 0; i < 8 + 100 && std::getline(in, line); ++i)
		out << line << "\n";
	// The stream stays in scope while the frames read the file, so it must be closed here or the
	// last buffered lines could be missing from it.
	out.close();

	// The message is compared only by its beginning, because the error texts go on with details
	// after the colon.
	struct Case { const char * what; std::string file; const char * message; };
	const Case cases[] = {
		{ "short series", m_tmp.path("short.epw"), "Error while reading location data: " },
		{ "missing file", m_tmp.path("nowhere.c6b"), "Error while reading location data: " },
		{ "no location", std::string(), "No location set." },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.what);
		setClimateFile(k.file);
		std::unique_ptr<VlrReportFrameClimateDescription> d = filled<VlrReportFrameClimateDescription>();
		// The description frame has no message frame of its own: it puts the message into its
		// comment frame, whereas the other two frames use messageFrame(). A filled description has
		// 3 items, so 2 means that the table was left out.
		EXPECT_EQ(d->items().size(), 2u) << "title and message, no table";
		EXPECT_TRUE(plain(d->commentFrame().text()).startsWith(k.message)) << d->commentFrame().text().toStdString();
		// Checked on the raw HTML, since plain() would remove the heading tag.
		EXPECT_TRUE(d->commentFrame().text().startsWith("<h2>"));
		std::unique_ptr<VlrReportFrameClimateCharts> c = filled<VlrReportFrameClimateCharts>();
		EXPECT_EQ(c->items().size(), 2u);
		EXPECT_TRUE(plain(c->messageFrame().text()).startsWith(k.message)) << c->messageFrame().text().toStdString();
		std::unique_ptr<VlrReportFrameClimateAdditional> a = filled<VlrReportFrameClimateAdditional>();
		EXPECT_EQ(a->items().size(), 2u);
		EXPECT_TRUE(plain(a->messageFrame().text()).startsWith(k.message)) << a->messageFrame().text().toStdString();
	}
}


// A single value has no interval, so neither a mean nor a sum over time exists. This is not
// treated as a read error: the frames keep their full layout of 3 and 4 items and show n/a in the
// cells.
TEST_F(LocationClimateFrames, fewerThanTwoValuesShowNotAvailable) {
	ClimateDataLoader c = constantYear(10, 0.1);
	for (auto & s : c.m_data)
		s.resize(1);
	// One time point for the one value marks the data as a series with its own times. Without it
	// the container would count as an hourly year and be far too short.
	c.m_dataTimePoints = { 3600 };
	setClimateFile(writeContainer(c, "one.c6b"));
	std::unique_ptr<VlrReportFrameClimateDescription> d = filled<VlrReportFrameClimateDescription>();
	ASSERT_EQ(d->items().size(), 3u) << d->commentFrame().text().toStdString();
	EXPECT_EQ(plain(d->descriptionTable().cell(1, 4).m_text), QString("n/a"));
	EXPECT_EQ(plain(d->descriptionTable().cell(1, 5).m_text), QString("n/a"));
	std::unique_ptr<VlrReportFrameClimateAdditional> a = filled<VlrReportFrameClimateAdditional>();
	ASSERT_EQ(a->items().size(), 4u) << a->messageFrame().text().toStdString();
	// Covers the five value rows in both the rain and the wind column; row 0 and column 0 hold
	// headings.
	for (int row = 1; row < 6; ++row)
		for (int col = 1; col < 3; ++col)
			EXPECT_EQ(plain(a->rainWindTable().cell(col, row).m_text), QString("n/a")) << col << " " << row;
}


TEST_F(LocationClimateFrames, exteriorWallReportPrintsWholeAndAlikeTwice) {
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = { RF_ProjectInformation, RF_ClimateDescription, RF_ClimateCharts, RF_ClimateAdditional };
	VlrReportData data(&handler().project());
	VlrReportLocationClimate report(s);
	report.setReportData(&data);
	// The numeric ids are spelled out, so renumbering the frame constants or changing the order of
	// the frames fails here.
	EXPECT_EQ(report.frameIds(), (std::vector<int>{ 2, 12, 13, 14 }));
	const std::string text = VlrReportTest::printToPdf(report, QString::fromStdString(m_tmp.path("location_climate.pdf")));
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// the rain load is the trapezoid over the 8759 hours of the file: its 780.1 mm less half of
	// the last hour's 1.7 mm
	const char * const inOrder[] = {
		"Project data", "Location (outdoor) climate description", "City Vallornheim", "Rain load 779 mm/a",
		"Location (outdoor) climate data", "Air temperature", "Air relative humidity",
		"Direct solar radiation normal to sun", "Diffuse solar radiation on a horizontal surface", "Wind speed",
		"Wind direction", "Rain flow on a horizontal surface", "Air pressure",
		"Location (outdoor) climate additional information", "Rain and wind data", "Total rain in mm/a",
		"Total (horizontal rain)", "North wall", "East wall", "South wall", "West wall",
		"Global solar radiation on a horizontal surface",
		"Global radiation to walls facing south (upper chart) and west (lower chart)." };
	// Each search starts where the previous text was found, so the loop checks the order of the
	// texts and not just their presence. Both sides pass through squeezed() to be compared in the
	// same form.
	std::size_t last = 0;
	const std::string sq = squeezed(text);
	for (const char * t : inOrder) {
		const std::size_t p = sq.find(squeezed(t), last);
		ASSERT_NE(p, std::string::npos) << t << "\n" << text;
		last = p;
	}
	EXPECT_FALSE(contains(text, "Error while reading")) << text;
	EXPECT_FALSE(contains(text, "No values in the climate data file.")) << "the weather file holds rain\n" << text;
	// no heading is left at the foot of a page: each is on the page of its chart's axis title
	auto pageOf = [&text](const std::string & what, std::size_t from) {
		// Returns the page counted from 0, or -1 if the text is not found. pdftotext ends each
		// page with a form feed, so two form feeds before the position mean the third page.
		const std::size_t p = text.find(what, from);
		return p == std::string::npos ? -1 : int(std::count(text.begin(), text.begin() + std::ptrdiff_t(p), '\f'));
	};
	const std::pair<const char *, const char *> headingAndAxis[] = {
		{ "Air temperature", "Temperature in" }, { "Air relative humidity", "Relative humidity in %" },
		{ "Direct solar radiation normal to sun", "Direct solar radiation in W/m²" },
		{ "Wind direction", "Wind direction in °" }, { "Air pressure", "Air pressure in hPa" },
		{ "Global solar radiation on a horizontal surface", "Global solar radiation in W/m²" } };
	for (const auto & h : headingAndAxis) {
		// Starts at the heading of the charts so that the same words earlier in the report are not
		// taken for a chart heading. If that heading is missing, the search starts at npos, finds
		// nothing and the assertion stops the test.
		const std::size_t p = text.find(h.first, text.find("Location (outdoor) climate data"));
		ASSERT_NE(p, std::string::npos) << h.first;
		// The first call finds the heading at p itself and cannot give -1, so an axis title that
		// is missing fails the comparison too.
		EXPECT_EQ(pageOf(h.first, p), pageOf(h.second, p)) << h.first << "\n" << text;
	}
	// Prints the same report object again: anything left over from the first run, such as frames
	// added twice, would change the text. Only the extracted text is compared, not the bytes of
	// the PDF.
	EXPECT_EQ(VlrReportTest::printToPdf(report, QString::fromStdString(m_tmp.path("again.pdf"))), text);
}


TEST_F(LocationClimateFrames, previewAsTheMainWindowOpensItWithItsFramesPage) {
	// as the report launcher: the report gets its data from the preview
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = { RF_ProjectInformation, RF_ClimateDescription, RF_ClimateCharts, RF_ClimateAdditional };
	VlrReportLocationClimate report(s);
	VlrReportData data(&handler().project());
	// Declared after the report and the data it points to, so it is destroyed before them.
	Wendle::ReportPreview preview(&report, &data);
	preview.set("ExteriorWall", m_file, "01.01.2027", "Location climate report");
	VlrReportLocationInputWidget * page = new VlrReportLocationInputWidget(&preview);
	preview.addPage("Input data", page);
	preview.resize(1100, 900);
	preview.show();
	// Lets the pending layout and paint events run, so that the page count and the screenshot show
	// the finished preview.
	QApplication::processEvents();
	EXPECT_EQ(report.frameIds(), (std::vector<int>{ 2, 12, 13, 14 }));
	// Kept for the comparison at the end, after the charts are switched off.
	const int pages = preview.pages().size();
	EXPECT_GE(pages, 4);
	VallornGuiTest::screenshot(&preview, "report_preview_location_climate");

	// scrolled to the last page: the wall radiation charts
	QScrollArea * scroll = preview.findChild<QScrollArea *>();
	ASSERT_NE(scroll, nullptr);
	// The maximum is right only once the pages are laid out, which the processed events above
	// ensure.
	scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
	QApplication::processEvents();
	VallornGuiTest::screenshot(&preview, "report_preview_location_climate_walls");

	// the charts unticked: fewer pages
	QCheckBox * charts = page->findChild<QCheckBox *>("checkBoxClimateCharts");
	ASSERT_NE(charts, nullptr);
	ASSERT_TRUE(charts->isChecked());
	// Clicks near the left edge, on the tick box. The default position is the widget's centre,
	// which can lie beyond the label in a wide layout and would then not toggle anything.
	QTest::mouseClick(charts, Qt::LeftButton, Qt::NoModifier, QPoint(5, charts->height() / 2));
	QApplication::processEvents();
	// The click must change the settings object that the report was built from, not a copy held by
	// the page; the smaller page count then shows that the preview was rebuilt from it.
	EXPECT_FALSE(s.hasFrameId(RF_ClimateCharts));
	EXPECT_LT(preview.pages().size(), pages);
}

/*	The helpers that describe climate and boundary conditions and interfaces in a report
	frame: their tables read back cell by cell, and the data of data-file conditions.
*/
#include <algorithm>
#include <cmath>

#include <QImage>
#include <QLocale>

#include <KOR_Unit.h>
#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportFrameBoundaryConditionHelper.h"
#include "VlrReportFrameClimateConditionHelper.h"
#include "VlrReportFrameFixture.h"
#include "VlrReportFrameInterfaceHelper.h"
#include "VlrReportFrameInterfaces2D.h"
#include "VlrReportInput1D.h"
#include "VlrReportInput2D.h"
#include "VlrReportBase.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

typedef VALLORN::ClimateCond CC;

// Leaves all parameters, flags and the file name at their defaults. The tests use this on purpose:
// a table is expected to list its rows even where no value was set, as the two-wave case below
// shows.
CC condition(CC::condition_t type, CC::kind_t kind, const std::string & name) {
	CC cc;
	cc.m_type = type;
	cc.m_kind = kind;
	cc.m_name = name;
	return cc;
}

// The slot index and the keyword name are given separately and nothing here checks that they
// belong together, so a caller has to keep them in step. The value is stored in the unit passed,
// not in the base unit, which is what lets the tests expect "20 °C" for a stored 20 C.
void setPara(CC & cc, CC::para_t p, const char * name, double value, const char * unit) {
	cc.m_para[p].set(name, value, KOR::Unit(unit));
}

/*! Cell texts of one table column. */
std::vector<std::string> column(Wendle::Table & table, int c) {
	// cell() takes the column first and the row second, the reverse of the usual matrix order. The
	// index in the returned vector is therefore the table row, which later tests use to address
	// single rows.
	std::vector<std::string> texts;
	for (int r = 0; r < table.rows(); ++r)
		texts.push_back(table.cell(c, r).m_text.toStdString());
	return texts;
}

// Common ground of the helper tests: each test gets its own 1D report, built from the settings of
// the base fixture, and an image to lay out on. The tests create helper and frame themselves, call
// update() and then read the helper's table and the number of items in the frame.
class ConditionHelpers : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		// The expected texts depend on this locale: a decimal point as in "0.5 m" and a comma
		// between thousands as in "4,180 J/(kg·K)". Under a German default locale the same values
		// would fail the comparisons.
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
		m_report.reset(new VlrReportInput1D(*m_settings->m_reportSettings));
	}
	void TearDown() override {
		// The report was built from settings reached through the base fixture, so it is released
		// before the base class takes down its own members.
		m_report.reset();
		HandlerFixture::TearDown();
	}
	std::unique_ptr<VlrReportInput1D>	m_report;
	QImage								m_device{800, 600, QImage::Format_ARGB32};
};

} // namespace


// *** climate conditions ***

TEST_F(ConditionHelpers, constantAndSinusTablesInTheUnitsEntered) {
	// The name carries angle brackets because the cells hold rich text, as the bold captions show.
	// Unescaped, "<20>" would be taken for a tag, so the table has to show "&lt;20&gt;".
	CC constant = condition(CC::C_Temperature, CC::K_Constant, "Inside <20>");
	setPara(constant, CC::P_ConstantValue, "ConstantValue", 20, "C");
	CC sinus = condition(CC::C_RelativeHumidity, CC::K_Sinus, "Sin");
	setPara(sinus, CC::P_MeanValue, "MeanValue", 60, "%");
	setPara(sinus, CC::P_Amplitude1, "Amplitude1", 10, "%");
	setPara(sinus, CC::P_OscPeriod1, "OscPeriod1", 1, "d");
	setPara(sinus, CC::P_PhaseShift1, "PhaseShift1", 2, "h");
	CC twoWaves = condition(CC::C_Temperature, CC::K_DoubleSinus, "Two");
	setPara(twoWaves, CC::P_OscPeriod2, "OscPeriod2", 365, "d");

	// The pointers refer to the conditions above, which have to outlive the array. An empty values
	// list means that only the labels of that case are compared.
	struct Case { const CC * cc; std::vector<std::string> labels; std::vector<std::string> values; };
	const Case cases[] = {
		{&constant, {"<B>Temperature</B>", "Name", "Type", "Value"},
		 {"", "Inside &lt;20&gt;", "Constant value", "20 \u00b0C"}},
		{&sinus, {"<B>Relative humidity</B>", "Name", "Type", "Mean value", "Amplitude", "Oscillation period",
				  "Phase shift"},
		 {"", "Sin", "One sine wave", "60 %", "10 %", "1 d", "2 h"}},
		{&twoWaves, {"<B>Temperature</B>", "Name", "Type", "Mean value", "Amplitude 1", "Oscillation period 1",
					 "Phase shift 1", "Amplitude 2", "Oscillation period 2", "Phase shift 2"},
		 {}},
	};
	for (const Case & c : cases) {
		// A new helper and a new frame per case, because a frame collects items over several
		// updates. With a shared frame the expected count of one would hold for the first case
		// only.
		VlrReportFrameClimateConditionHelper helper(m_report.get(), m_report->textDocument());
		Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
		helper.update(*c.cc, frame, &m_device, 800, true);
		EXPECT_EQ(frame.items().size(), 1u) << c.cc->m_name;
		EXPECT_EQ(column(helper.table(), 0), c.labels) << c.cc->m_name;
		EXPECT_EQ(helper.table().cell(0, 0).m_alignment, Qt::Alignment(Qt::AlignCenter));
		EXPECT_EQ(helper.table().cell(1, 1).m_alignment, Qt::Alignment(Qt::AlignLeft));
		if (!c.values.empty()) {
			std::vector<std::string> values = column(helper.table(), 1);
			values[0].clear(); // merged into the caption
			EXPECT_EQ(values, c.values) << c.cc->m_name;
		}
	}
	VlrReportFrameClimateConditionHelper helper(m_report.get(), m_report->textDocument());
	Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
	helper.update(twoWaves, frame, &m_device, 800, true);
	// Row 8 follows from the label list: caption 0, name 1, type 2, mean value 3, the three rows
	// of the first wave 4 to 6, second amplitude 7, second period 8. A row added before it moves
	// this index.
	EXPECT_EQ(helper.table().cell(1, 8).m_text, QString("365 d"));
	// the location climate and external kinds are not described
	helper.update(condition(CC::C_Temperature, CC::K_ZELM, "[current location]::Temperature"), frame, &m_device, 800, true);
	EXPECT_EQ(frame.items().size(), 1u);
}

// Seven rows are the basic table: caption, name, type, file, interpolation, extrapolation and
// cyclic use. A shift of 0 adds no row, while the two clipping limits add rows 7 and 8 and so give
// nine. The chart is a second item in the frame and needs a file that can be read.
TEST_F(ConditionHelpers, dataFileTableRowsAndChart) {
	const std::string ccd = m_tmp.path("t.ccd");
	ZELM::ClimateDataLoader::writeCCDFile(KOR::Path(ccd), {0, 3600, 7200}, {1, 2, 3}, "", "Temperature", KOR::Unit("C"));
	CC cc = condition(CC::C_Temperature, CC::K_TabulatedData, "File");
	cc.m_filename = KOR::Path(ccd);
	cc.m_flag[CC::F_Cyclic].set("Cyclic", false);

	struct Case { const char * what; bool shift; bool clip; int rows; };
	const Case cases[] = {{"plain", false, false, 7}, {"shift 0", true, false, 7}, {"clipped", true, true, 9}};
	for (const Case & c : cases) {
		// Works on a copy, so that the shift and clipping values of one case do not carry over
		// into the next.
		CC x = cc;
		if (c.shift)
			setPara(x, CC::P_ShiftValue, "ShiftValue", 0, "K");
		if (c.clip) {
			setPara(x, CC::P_MaxClippingValue, "MaxClippingValue", 30, "C");
			setPara(x, CC::P_MinClippingValue, "MinClippingValue", 0, "C");
		}
		VlrReportFrameClimateConditionHelper helper(m_report.get(), m_report->textDocument());
		Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
		helper.update(x, frame, &m_device, 800, true);
		EXPECT_EQ(helper.table().rows(), c.rows) << c.what;
		EXPECT_EQ(frame.items().size(), 2u) << c.what << ": table and chart";
		EXPECT_EQ(helper.table().cell(1, 2).m_text, QString("Data file"));
		EXPECT_EQ(helper.table().cell(1, 3).m_text.toStdString(), ccd);
		EXPECT_EQ(helper.table().cell(1, 4).m_text, QString("Linear"));
		EXPECT_EQ(helper.table().cell(1, 5).m_text, QString("No extrapolation"));
		EXPECT_EQ(helper.table().cell(1, 6).m_text, QString("No cyclic use"));
		if (c.clip) {
			EXPECT_EQ(helper.table().cell(0, 7).m_text, QString("Maximum clipping"));
			EXPECT_EQ(helper.table().cell(1, 7).m_text, QString::fromUtf8("30 \u00b0C"));
			EXPECT_EQ(helper.table().cell(0, 8).m_text, QString("Minimum clipping"));
		}
	}
	EXPECT_TRUE(cc.m_data.empty()) << "the caller's condition is left alone";
	// a missing file: the table only
	CC missing = cc;
	// With no file to read the description must still appear, just without the chart, so one item
	// is left instead of two. The interpolation flag is now present and false; in the cases above
	// it was absent, which counts as linear.
	missing.m_filename = KOR::Path(m_tmp.path("none.ccd"));
	missing.m_flag[CC::F_UseInterpolation].set("UseInterpolation", false);
	VlrReportFrameClimateConditionHelper helper(m_report.get(), m_report->textDocument());
	Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
	helper.update(missing, frame, &m_device, 800, true);
	EXPECT_EQ(frame.items().size(), 1u);
	EXPECT_EQ(helper.table().cell(1, 4).m_text, QString("No interpolation (steps)"));
}

// The step form is made in place: before each point after the first, a copy of the previous value
// is inserted 0.00001 s earlier, so n points become 2n - 1. For 0, 3600, 7200 s with values 1, 2,
// 3 the value 1 is held up to 3599.99999 s and 2 starts at 3600 s. Drawn with straight lines this
// looks like steps.
TEST(ClimateDataStepForm, valuesHoldUntilJustBeforeTheNextPoint) {
	std::vector<double> t{0, 3600, 7200}, v{1, 2, 3};
	climateDataStepForm(t, v);
	ASSERT_EQ(t.size(), 5u);
	const double tt[] = {0, 3599.99999, 3600, 7199.99999, 7200};
	const double vv[] = {1, 1, 2, 2, 3};
	for (int i = 0; i < 5; ++i) {
		// The tolerance has to stay well below the 1e-5 s gap, otherwise a doubled point placed
		// exactly on the next time would pass as well.
		EXPECT_NEAR(t[i], tt[i], 1e-9) << i;
		EXPECT_EQ(v[i], vv[i]) << i;
	}
	// A single point has no successor to hold its value for and must come back unchanged.
	std::vector<double> one{5}, oneValue{1};
	climateDataStepForm(one, oneValue);
	EXPECT_EQ(one.size(), 1u);
}

// One input file and the expected outcome of reading it. The suffix is appended to the path after
// the file is written, so it is part of the condition's file name but not of the name on disk. The
// first letter of the name becomes the test name and has to be unique among the cases.
struct ReadCase {
	const char * name;		///< file name
	const char * content;	///< file content
	const char * suffix;	///< column reference
	bool ok;
	double firstValue;		///< base unit
};

class ReadClimateData : public HandlerFixture, public ::testing::WithParamInterface<ReadCase> {};

// Writes the content to the temporary folder, points a condition at it and lets readClimateData()
// choose the reader. The data are looked at only after a successful read; for the failing cases
// the return value is the whole check.
TEST_P(ReadClimateData, readersByExtensionAndColumn) {
	const ReadCase & c = GetParam();
	const std::string file = m_tmp.writeFile(c.name, c.content);
	CC cc = condition(CC::C_Temperature, CC::K_TabulatedData, "File");
	cc.m_filename = KOR::Path(file + c.suffix);
	cc.m_flag[CC::F_Cyclic].set("Cyclic", false);
	EXPECT_EQ(readClimateData(cc), c.ok) << c.name << c.suffix;
	if (c.ok) {
		// The good files hold two rows at 0 and 1 h. Times must arrive in seconds, hence 3600, and
		// temperatures in kelvin, so 10 C in the file becomes 283.15.
		ASSERT_EQ(cc.m_data.size(), 2u);
		EXPECT_DOUBLE_EQ(cc.m_data.x()[1], 3600);
		EXPECT_NEAR(cc.m_data.y()[0], c.firstValue, 1e-9);
	}
}

// Tab-separated, with the time as column 0, so "?3" picks Tb, whose first value of 1 C gives
// 274.15 K. The humidity column in between makes sure that the column number counts file columns,
// not temperature columns.
const char * const TABLE = "Time [h]\tTa [C]\tRH [%]\tTb [C]\n0\t10\t50\t1\n1\t11\t60\t2\n";

// No suffix and "?0" both lead to the first data column, and the extension is accepted in
// capitals. Refused are a column past the last one, commas as separators, an unknown unit, a
// header without rows and the extension .txt, even with good content. The names run from a to j
// because the lambda turns the first letter into the test name.
INSTANTIATE_TEST_SUITE_P(Files, ReadClimateData, ::testing::Values(
	ReadCase{"a.csv", TABLE, "", true, 283.15},
	ReadCase{"b.CSV", TABLE, "", true, 283.15},
	ReadCase{"c.tsv", TABLE, "?3", true, 274.15},
	ReadCase{"d.csv", TABLE, "?0", true, 283.15},
	ReadCase{"e.csv", TABLE, "?4", false, 0},
	ReadCase{"f.csv", "Time [h],Ta [C]\n0,10\n1,11\n", "", false, 0},
	ReadCase{"g.csv", "Time [h]\tTa [Furlong]\n0\t10\n1\t11\n", "", false, 0},
	ReadCase{"h.csv", "Time [h]\tTa [C]\n", "", false, 0},
	ReadCase{"i.txt", TABLE, "", false, 0},
	ReadCase{"j.ccd", "# comment\n\nTemperature C\n0  0:00:00 5\n0  1:00:00 6\n", "", true, 278.15}
), [](const ::testing::TestParamInfo<ReadCase> & info) { return std::string(1, info.param.name[0]); });

// A result file is read through the same function as the tables. Its three points must stay three,
// as the interpolation flag is absent; the step form would have made five. The values come back as
// written, with no conversion from Celsius.
TEST_F(ConditionHelpers, resultFileAndDataAlreadyHeld) {
	const fs::path file = m_tmp.m_path / "mass.v6o";
	writeMassFile(file, {0, 3600, 7200}, {1, 2, 3});
	CC cc = condition(CC::C_Temperature, CC::K_TabulatedData, "Result");
	cc.m_filename = KOR::Path(file.string());
	cc.m_flag[CC::F_Cyclic].set("Cyclic", false);
	ASSERT_TRUE(readClimateData(cc));
	EXPECT_EQ(cc.m_data.size(), 3u) << "linear: no steps";
	EXPECT_DOUBLE_EQ(cc.m_data.y()[2], 3);
	// data held are used as they are, the file is not read again
	fs::remove(file);
	// The file is gone by now, so success here proves that data already in the condition are used
	// before any file is opened. A caller that changes the file name therefore has to clear the
	// data first to get the new file read.
	EXPECT_TRUE(readClimateData(cc));
	EXPECT_EQ(cc.m_data.size(), 3u);
}


// *** boundary conditions ***

namespace {

typedef VALLORN::BoundaryCond BC;

// No parameter, flag or climate reference is set, so the row counts below show which rows a type
// and kind always bring along.
BC boundary(BC::condition_t type, BC::kind_t kind) {
	BC bc;
	bc.m_type = type;
	bc.m_kind = kind;
	bc.m_name = "BC";
	return bc;
}

} // namespace

TEST_F(ConditionHelpers, boundaryConditionRowsByTypeAndKind) {
	// The cases hold the conditions by value. The copies are taken when the array is built, so
	// changing sd further down does not affect them. The conditions with parameters or flags of
	// their own have to be completed before the array.
	struct Case { const char * what; BC bc; int rows; const char * kindCaption; };
	BC sd = boundary(BC::C_VaporDiffusion, BC::K_Exchange);
	sd.m_para[BC::P_SDValue].set("SDValue", 0.5, KOR::Unit("m"));
	BC vapourPressure = boundary(BC::C_VaporDiffusion, BC::K_Exchange);
	// An sd-value of 0 means no coating and gives no row. The vapour pressure also takes the place
	// of temperature and relative humidity, so the nine rows of the sd case shrink by two to
	// seven.
	vapourPressure.m_para[BC::P_SDValue].set("SDValue", 0, KOR::Unit("m"));
	vapourPressure.m_flag[BC::F_UseVaporPressure].set("UseVaporPressure", true);
	BC ground = boundary(BC::C_LongWaveRadiation, BC::K_LongWaveComponents);
	ground.m_flag[BC::F_IncludeGround].set("IncludeGround", true);
	const Case cases[] = {
		{"heat exchange", boundary(BC::C_HeatConduction, BC::K_Exchange), 7, "<B>Exchange coefficient (const.)</B>"},
		{"heat velocity", boundary(BC::C_HeatConduction, BC::K_ExchangeVelocity), 10,
		 "<B>Exchange coefficient (air flow dependent)</B>"},
		{"pipe", boundary(BC::C_HeatConduction, BC::K_PipeCollectorModel), 9, "<B>Model for pipe with flowing fluid</B>"},
		{"vapour with sd", sd, 9, "<B>Exchange coefficient (const.)</B>"},
		{"vapour pressure", vapourPressure, 7, "<B>Exchange coefficient (const.)</B>"},
		{"rain flux", boundary(BC::C_WindDrivenRain, BC::K_ImposedFlux), 8, "<B>Imposed flux</B>"},
		{"rain model", boundary(BC::C_WindDrivenRain, BC::K_StandardRainModel), 12, "<B>Standard model (ISO 15927-3)</B>"},
		{"ashrae rain", boundary(BC::C_WindDrivenRain, BC::K_ASHRAE160RainModel), 14, "<B>ASHRAE 160 rain model</B>"},
		{"sun", boundary(BC::C_ShortWaveRadiation, BC::K_StandardRadiationModel), 8, "<B>Sun model</B>"},
		{"long wave", boundary(BC::C_LongWaveRadiation, BC::K_ImposedFlux), 7, "<B>Imposed flux</B>"},
		{"long wave with ground", ground, 8, "<B>Long wave radiation balance</B>"},
		{"water", boundary(BC::C_WaterContact, BC::K_HydrostaticProfile), 8, "<B>Surface value</B>"},
		{"air", boundary(BC::C_AirConvection, BC::K_FlowCoefficientModel), 9, "<B>Exchange coefficient</B>"},
		{"voc", boundary(BC::C_VOCDiffusion, BC::K_SurfaceValue), 8, "<B>Exchange coefficient</B>"},
		{"salt", boundary(BC::C_SolutionContact, BC::K_ImposedFlux), 9, "<B>Imposed flux</B>"},
	};
	for (const Case & c : cases) {
		// Helper and frame are made anew for each case, so that the single item and the row count
		// belong to this condition alone.
		VlrReportFrameBoundaryConditionHelper helper(m_report.get(), m_report->textDocument());
		Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
		helper.update(c.bc, frame, &m_device, 800, true);
		ASSERT_EQ(frame.items().size(), 1u) << c.what;
		EXPECT_EQ(helper.table().rows(), c.rows) << c.what;
		EXPECT_EQ(helper.table().cell(1, 1).m_text.toStdString(), c.kindCaption) << c.what;
		EXPECT_EQ(helper.table().cell(0, 0).m_text, QString("<B>Type</B>"));
		EXPECT_EQ(helper.table().cell(0, 2).m_text, QString("<B>Parameter</B>"));
	}
	// the vapour rows
	VlrReportFrameBoundaryConditionHelper helper(m_report.get(), m_report->textDocument());
	Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
	// The reference name is free text like the condition's own name and needs the same escaping
	// before it goes into a rich text cell.
	sd.m_ccReferences[VALLORN::ClimateCond::C_RelativeHumidity] = "RH <in>";
	helper.update(sd, frame, &m_device, 800, true);
	EXPECT_EQ(column(helper.table(), 0), (std::vector<std::string>{"<B>Type</B>", "<B>Kind</B>", "<B>Parameter</B>",
		"Exchange coefficient", "sd-value for coating", "<B>Climate data</B>", "<B>Kind</B>", "Temperature",
		"Relative humidity"}));
	EXPECT_EQ(helper.table().cell(1, 4).m_text, QString("0.5 m"));
	EXPECT_EQ(helper.table().cell(1, 8).m_text, QString("RH &lt;in&gt;"));
	helper.update(vapourPressure, frame, &m_device, 800, true);
	EXPECT_EQ(helper.table().cell(0, 6).m_text, QString("Vapour pressure"));
	helper.update(ground, frame, &m_device, 800, true);
	EXPECT_EQ(helper.table().cell(0, 7).m_text, QString("Longwave radiation flux from ground"));
	// kinds without description add nothing
	helper.update(boundary(BC::C_AirConvection, BC::K_Exchange), frame, &m_device, 800, true);
	helper.update(boundary(BC::C_HeatConduction, BC::K_StandardRainModel), frame, &m_device, 800, true);
	// The three items come from sd, vapourPressure and ground, which were described into this same
	// frame. The two combinations of type and kind above must neither add an item nor leave an
	// empty table.
	EXPECT_EQ(frame.items().size(), 3u);
}

// Checks how numbers and references are printed. One helper and one frame serve the whole test:
// the table is that of the latest update, while the frame keeps growing, so item counts are
// compared with the count before.
TEST_F(ConditionHelpers, boundaryConditionNumbersAndReferences) {
	BC vapour = boundary(BC::C_VaporDiffusion, BC::K_Exchange);
	// A coefficient this small would read as zero with a fixed number of decimals, so scientific
	// notation is expected.
	vapour.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", 2e-8, KOR::Unit("s/m"));
	VlrReportFrameBoundaryConditionHelper helper(m_report.get(), m_report->textDocument());
	Wendle::ReportFrameBase frame(m_report.get(), m_report->textDocument());
	helper.update(vapour, frame, &m_device, 800, true);
	EXPECT_EQ(helper.table().cell(1, 3).m_text, QString("2.00e-08 s/m"));

	for (BC::kind_t kind : {BC::K_ImposedFlux, BC::K_StandardRainModel, BC::K_ASHRAE160RainModel}) {
		BC rain = boundary(BC::C_WindDrivenRain, kind);
		rain.m_para[BC::P_MinRainTemperature].set("MinRainTemperature", 273.15, KOR::Unit("K"));
		helper.update(rain, frame, &m_device, 800, true);
		// The ASHRAE 160 table has one more parameter row ahead of the temperature, which moves it
		// from row 4 to row 5. The stored 273.15 K has to appear as 0.0 °C in all three kinds.
		const int row = kind == BC::K_ASHRAE160RainModel ? 5 : 4;
		EXPECT_EQ(helper.table().cell(0, row).m_text, QString("Min. rain temperature")) << kind;
		EXPECT_EQ(helper.table().cell(1, row).m_text, QString::fromUtf8("0.0 \xC2\xB0""C")) << kind;
	}
	// a temperature stored in another dimension: the stored value, and the table is there
	BC wrong = boundary(BC::C_WindDrivenRain, BC::K_ImposedFlux);
	// Metres cannot be turned into degrees. The failed conversion must stay within its cell: the
	// stored number is shown with a note, and the rest of the table is still added to the frame.
	wrong.m_para[BC::P_MinRainTemperature].set("MinRainTemperature", 2, KOR::Unit("m"));
	const std::size_t before = frame.items().size();
	helper.update(wrong, frame, &m_device, 800, true);
	EXPECT_EQ(frame.items().size(), before + 1);
	EXPECT_EQ(helper.table().cell(1, 4).m_text, QString("2 m (not convertible)"));

	// the pipe: heat loss or supply temperature, the exchange coefficient as stored by the editor
	BC pipe = boundary(BC::C_HeatConduction, BC::K_PipeCollectorModel);
	// All four references are set although the checked rows show three of them. In particular row
	// 8 must take the heat transfer coefficient "Alpha" and not the fluid change rate "Change".
	pipe.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "Supply";
	pipe.m_ccReferences[VALLORN::ClimateCond::C_MassFlowRate] = "Flow";
	pipe.m_ccReferences[VALLORN::ClimateCond::C_HeatTransferCoefficient] = "Alpha";
	pipe.m_ccReferences[VALLORN::ClimateCond::C_FluidChangeRate] = "Change";
	helper.update(pipe, frame, &m_device, 800, true);
	EXPECT_EQ(helper.table().cell(1, 3).m_text, QString("No parameter"));
	EXPECT_EQ(column(helper.table(), 1)[6], "Supply");
	EXPECT_EQ(helper.table().cell(0, 6).m_text, QString("Supply temperature"));
	EXPECT_EQ(column(helper.table(), 1)[7], "Flow");
	EXPECT_EQ(helper.table().cell(0, 8).m_text, QString("Pipe exchange coefficient"));
	EXPECT_EQ(column(helper.table(), 1)[8], "Alpha");
	// The temperature reference is still set, so this shows the precedence: once there is a power
	// reference, row 6 turns from the supply temperature into the heat loss.
	pipe.m_ccReferences[VALLORN::ClimateCond::C_Power] = "Loss";
	helper.update(pipe, frame, &m_device, 800, true);
	EXPECT_EQ(helper.table().cell(0, 6).m_text, QString("Heat loss"));
	EXPECT_EQ(column(helper.table(), 1)[6], "Loss");

	// the pipe's own data in display units
	pipe.m_para[BC::P_PipeCollectorLength].set("PipeCollectorLength", 12.5, KOR::Unit("m"));
	pipe.m_para[BC::P_PipeCollectorDiameter].set("PipeCollectorDiameter", 16, KOR::Unit("mm"));
	pipe.m_para[BC::P_PipeCollectorThickness].set("PipeCollectorThickness", 2, KOR::Unit("mm"));
	pipe.m_para[BC::P_PipeCollectorThermalConductivity].set("PipeCollectorThermalConductivity", 0.35, KOR::Unit("W/mK"));
	pipe.m_para[BC::P_PipeCollectorFluidHeatCapacity].set("PipeCollectorFluidHeatCapacity", 4180, KOR::Unit("J/kgK"));
	pipe.m_para[BC::P_PipeCollectorModelFraction].set("PipeCollectorModelFraction", 100, KOR::Unit("%"));
	helper.update(pipe, frame, &m_device, 800, true);
	// The parameter rows now stand where "No parameter" was, which moves the rows after them.
	// Values are therefore looked up by label instead of by row number.
	const std::vector<std::string> labels = column(helper.table(), 0), values = column(helper.table(), 1);
	const std::vector<std::pair<std::string, std::string>> expected = {
		{"Pipe length", "12.50 m"}, {"Inner pipe diameter", "16.0 mm"}, {"Pipe wall thickness", "2.0 mm"},
		{"Thermal conductivity of the pipe wall", "0.35 W/(m\u00b7K)"},
		{"Heat capacity of the fluid", "4,180 J/(kg\u00b7K)"},
		{"Share of the pipe in the construction", "100 %"}};
	for (const auto & e : expected) {
		const auto at = std::find(labels.begin(), labels.end(), e.first);
		ASSERT_NE(at, labels.end()) << e.first;
		// The position of the label is the table row, and both vectors have one entry per row, so
		// it also finds the value.
		EXPECT_EQ(values[std::size_t(at - labels.begin())], e.second) << e.first;
	}
	for (const std::string & v : values)
		EXPECT_EQ(v.find("Not implemented"), std::string::npos);
}


// *** interfaces ***

namespace {

typedef VALLORN::Interface IF;

// Takes a plain number and casts it, so that tests can loop over the models and also pass 8, for
// which no table is expected.
IF indoor(int model) {
	IF i;
	i.m_name = "Inside";
	i.m_type = IF::IT_EngineeringIndoor;
	i.m_climateTypeIndoor = IF::climateTypeIndoor_t(model);
	return i;
}

std::string cellText(Wendle::Table & t, int c, int r) {
	return t.cell(c, r).m_text.toStdString();
}

} // namespace

// Adds a frame and an interface helper to the report fixture. A test sets up an interface, calls
// describe() and compares the returned item count, then reads cells through table(). The two count
// differently: charts and the boundary and climate condition tables are frame items too, while
// table() reaches the interface helper's own tables.
class InterfaceHelper : public ConditionHelpers {
protected:
	/*! Describes the interface into a new frame; the number of items. */
	std::size_t describe(const IF & iface, bool flag = true) {
		// Both objects are replaced on each call, so the count starts at zero. A table reference
		// taken before the call belongs to the previous helper and has to be fetched again.
		m_frame.reset(new Wendle::ReportFrameBase(m_report.get(), m_report->textDocument()));
		m_helper.reset(new VlrReportFrameInterfaceHelper(m_report.get(), m_report->textDocument()));
		m_helper->update(iface, *m_frame, &m_device, 800, flag);
		return m_frame->items().size();
	}
	Wendle::Table & table(std::size_t i) { return *m_helper->tables().at(i); }
	std::unique_ptr<Wendle::ReportFrameBase>		m_frame;
	std::unique_ptr<VlrReportFrameInterfaceHelper>	m_helper;
};

TEST_F(InterfaceHelper, standardIndoorClimates) {
	const std::string din[] = {"DIN 4108-3 2001 Downwards", "DIN 4108-3 2001 horizontal and upwards",
							   "DIN 4108-3 2014 and 2018", "User defined data"};
	for (int model : {0, 1, 2, 7}) {
		ASSERT_EQ(describe(indoor(model)), 1u) << model;
		Wendle::Table & t = table(0);
		EXPECT_EQ(t.rows(), 5);
		// Models 0 to 2 match the index of their caption, while the user-defined model 7 uses the
		// last entry, index 3.
		EXPECT_NE(cellText(t, 0, 0).find(din[model == 7 ? 3 : model]), std::string::npos) << cellText(t, 0, 0);
		EXPECT_EQ(t.cell(0, 0).m_alignment, Qt::Alignment(Qt::AlignCenter));
		// One set of numbers serves all four models. For model 7 these are the fallback values,
		// because indoor() sets no user parameters.
		EXPECT_EQ(cellText(t, 1, 1), "20 \xC2\xB0""C") << model;
		EXPECT_EQ(cellText(t, 1, 2), "50 %");
		EXPECT_EQ(cellText(t, 1, 3), "8 W/(m²·K)");
		EXPECT_EQ(cellText(t, 1, 4), "5.0e-06 s/m");
	}
	// user values are read in the units the table prints
	IF user = indoor(7);
	// Stored in kelvin and as a fraction on purpose: 295.15 K must be printed as 22 °C and 0.6 as
	// 60 %.
	user.m_para[IF::P_CustomIndoorTemperature].set("CustomIndoorTemperature", 295.15, KOR::Unit("K"));
	user.m_para[IF::P_CustomIndoorRelativeHumidity].set("CustomIndoorRelativeHumidity", 0.6, KOR::Unit("---"));
	describe(user);
	EXPECT_EQ(cellText(table(0), 1, 1), "22 \xC2\xB0""C");
	EXPECT_EQ(cellText(table(0), 1, 2), "60 %");
	// a temperature entered in a unit that is no temperature: the stored value
	user.m_para[IF::P_CustomIndoorTemperature].set("CustomIndoorTemperature", 3, KOR::Unit("m"));
	describe(user);
	EXPECT_EQ(cellText(table(0), 1, 1), "3 m (not convertible)");
	EXPECT_EQ(cellText(table(0), 1, 2), "60 %") << "the other rows as they are";
}

TEST_F(InterfaceHelper, adaptiveIndoorClimatesAndCoolingFlag) {
	IF wta = indoor(3);
	wta.m_indoorWTAType = IF::WTA_IndoorWTANormalLoad;
	ASSERT_EQ(describe(wta), 1u);
	EXPECT_EQ(table(0).columns(), 1);
	EXPECT_FALSE(table(0).cell(0, 1).m_text.isEmpty());

	// For models 4 and 5 a missing cooling flag counts as enabled, and only an explicit false
	// disables it. The row is given per case because the two tables are laid out differently.
	struct Case { int model; int flag; const char * text; int row; };	// flag: -1 absent, 0 false, 1 true
	const Case cases[] = {{4, -1, "enabled", 2}, {4, 0, "disabled", 2}, {4, 1, "enabled", 2},
						  {5, -1, "enabled", 1}, {5, 0, "disabled", 1}, {5, 1, "enabled", 1}};
	for (const Case & c : cases) {
		IF i = indoor(c.model);
		i.m_indoorWTAType = IF::WTA_IndoorWTALowLoad;
		if (c.flag >= 0)
			i.m_flag[IF::F_UseIndoorCooling].set("UseIndoorCooling", c.flag == 1);
		ASSERT_EQ(describe(i), 1u);
		EXPECT_EQ(cellText(table(0), 1, c.row), c.text) << c.model << " " << c.flag;
	}

	// ASHRAE 160 intermediate: the cooling flag as written; five equal columns
	IF ashrae = indoor(6);
	ashrae.m_ashrae160Occupancy = IF::AO_ASHRAE160Residential;
	ashrae.m_ashrae160Ventilation = IF::AV_ASHRAE160VentDefaultStandard;
	// The number of bedrooms is cut, not rounded: 2.9 is shown as 2. The humidity setpoint on the
	// next line is stored but must stay hidden behind "-" until dehumidification is switched on.
	ashrae.m_para[IF::P_ASHRAE160Bedrooms].set("ASHRAE160Bedrooms", 2.9, KOR::Unit("---"));
	ashrae.m_para[IF::P_ASHRAE160HumiditySetpoint].set("ASHRAE160HumiditySetpoint", 0.4, KOR::Unit("---"));
	ASSERT_EQ(describe(ashrae), 1u);
	Wendle::Table & t = table(0);
	EXPECT_EQ(t.columns(), 5);
	EXPECT_EQ(t.rows(), 10);
	// Unlike models 4 and 5 above, a missing cooling flag reads as "No" here.
	EXPECT_EQ(cellText(t, 0, 2), "No");
	EXPECT_EQ(cellText(t, 2, 2), "-") << "no dehumidification";
	EXPECT_EQ(cellText(t, 3, 2), "Not set");
	EXPECT_EQ(cellText(t, 4, 2), "Not set");
	EXPECT_EQ(cellText(t, 0, 6), "Number of bedrooms");
	EXPECT_EQ(cellText(t, 2, 6), "2");
	EXPECT_EQ(cellText(t, 2, 8), "-");
	EXPECT_EQ(cellText(t, 2, 9), "no");
	ashrae.m_flag[IF::F_UseIndoorCooling].set("UseIndoorCooling", true);
	ashrae.m_flag[IF::F_ASHRAE160Dehumidify].set("ASHRAE160Dehumidify", true);
	ashrae.m_para[IF::P_CustomIndoorHeatTransferCoefficient].set("CustomIndoorHeatTransferCoefficient", 8,
																  KOR::Unit("W/m2K"));
	describe(ashrae);
	// With both flags and the heat transfer coefficient set, the table ends after row 2, so the
	// rows from the number of bedrooms downwards are gone. The setpoint of 0.4 stored earlier now
	// appears as 40 %.
	EXPECT_EQ(table(0).rows(), 3);
	EXPECT_EQ(cellText(table(0), 0, 2), "Yes");
	EXPECT_EQ(cellText(table(0), 2, 2), "40 %");
	EXPECT_EQ(cellText(table(0), 3, 2), "8 W/(m²·K)");
	EXPECT_EQ(describe(indoor(8)), 0u) << "no model, no table";
}

TEST_F(InterfaceHelper, outdoorClimates) {
	IF din;
	din.m_type = IF::IT_EngineeringOutdoor;
	din.m_climateTypeOutdoor = IF::CTO_OutdoorDIN4108;
	ASSERT_EQ(describe(din), 1u);
	EXPECT_EQ(cellText(table(0), 1, 1), "-10 \xC2\xB0""C");
	EXPECT_EQ(cellText(table(0), 1, 2), "80 %");
	EXPECT_EQ(cellText(table(0), 1, 3), "25 W/(m²·K)");

	IF user = din;
	user.m_climateTypeOutdoor = IF::CTO_OutdoorUserData;
	ASSERT_EQ(describe(user), 2u) << "surface properties and fluxes";
	EXPECT_EQ(cellText(table(0), 0, 0), "<b>Surface properties</b>");
	EXPECT_EQ(cellText(table(0), 1, 2), "90\u00b0");
	EXPECT_EQ(cellText(table(0), 0, 3), "No location climate set");
	for (int r : {1, 2, 4, 5, 6})
		EXPECT_EQ(cellText(table(1), 1, r), "not used") << r;
	// Row 3 is the second line of the vapour diffusion entry and is kept for the sd-value. It
	// stays blank instead of "not used" until that flux is switched on, as the next lines show.
	EXPECT_EQ(cellText(table(1), 1, 3), "");
	user.m_flag[IF::F_UseVapDiff].set("UseVapDiff", true);
	user.m_para[IF::P_OutdoorSdValue].set("OutdoorSdValue", 0.1, KOR::Unit("m"));
	describe(user);
	EXPECT_EQ(cellText(table(1), 1, 3), "sd-value surface coating");
	EXPECT_EQ(cellText(table(1), 2, 3), "0.1 m");

	IF ashrae = din;
	ashrae.m_climateTypeOutdoor = IF::CTO_OutdoorASHRAE160;
	ashrae.m_flag[IF::F_UseStandardRain].set("UseStandardRain", true);
	describe(ashrae);
	// Two numbers share this cell. Neither was set here, so both are the helper's own defaults,
	// shown once standard rain is in use.
	EXPECT_EQ(cellText(table(1), 2, 6), "1 / 0.5");
	// an orientation that is no angle: the stored value, and the flux table follows
	ashrae.m_para[IF::P_Orientation].set("Orientation", 4, KOR::Unit("m"));
	ASSERT_EQ(describe(ashrae), 2u);
	EXPECT_EQ(cellText(table(0), 1, 1), "4 m (not convertible)");
}

TEST_F(InterfaceHelper, groundClimates) {
	IF g;
	g.m_name = "Ground";
	g.m_type = IF::IT_GroundContact;
	g.m_climateTypeGround = IF::CTG_GroundDIN4108_B2_G1M;
	ASSERT_EQ(describe(g), 1u);
	EXPECT_EQ(cellText(table(0), 1, 1), "10 \xC2\xB0""C");
	EXPECT_EQ(cellText(table(0), 1, 2), "99.97 %");
	EXPECT_EQ(cellText(table(0), 1, 3), "1,000 W/(m²·K)");
	EXPECT_EQ(cellText(table(0), 1, 4), "1.0e-02 s/m");
	// 99.97 % at the ground's 10 C
	g.m_para[IF::P_GroundCapillaryPressure].set("GroundCapillaryPressure", -39241.1, KOR::Unit("Pa"));
	g.m_flag[IF::F_UseGroundLiquidTransport].set("UseGroundLiquidTransport", true);
	ASSERT_EQ(describe(g), 2u);
	// The humidity is now derived from the capillary pressure and no longer a fixed value. By the
	// Kelvin equation at 283.15 K, 39241.1 / (1000 · 461.5 · 283.15) is about 3.0e-4, and
	// exp(-3.0e-4) is about 0.9997. The cell is split at the blank to drop the percent sign.
	EXPECT_NEAR(table(0).cell(1, 2).m_text.split(' ')[0].toDouble(), 99.97, 0.001);
	EXPECT_EQ(cellText(table(1), 1, 1), "-3.924e+04 Pa");
	// The flag stays in the interface but is false, and the capillary pressure is still set. The
	// liquid transport table has to depend on the flag's value, not on its presence. The copies
	// made from g below inherit this state.
	g.m_flag[IF::F_UseGroundLiquidTransport].set("UseGroundLiquidTransport", false);
	EXPECT_EQ(describe(g), 1u) << "flag named but off";

	IF critical = g;
	critical.m_climateTypeGround = IF::CTG_GroundDIN4108_3_Critical;
	critical.m_para[IF::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 25, KOR::Unit("W/m2K"));
	ASSERT_EQ(describe(critical), 2u) << "table and chart";
	EXPECT_EQ(cellText(table(0), 1, 2), "1 \xC2\xB0""C");
	EXPECT_EQ(cellText(table(0), 1, 3), "17 \xC2\xB0""C");
	EXPECT_EQ(cellText(table(0), 1, 7), "25 W/(m²·K)");
	// the chart's sine: minimum 1 °C on day 32, maximum 17 °C half a year later
	const PLV::ReportFrameItemTimeLineDataChart * chart =
		dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(m_frame->items().back().get());
	ASSERT_NE(chart, nullptr);
	ASSERT_EQ(chart->model()->seriesCount(), 1);
	const double * y = chart->model()->yValues(0);
	int dayOfMinimum = 0;
	double minimum = 1e9, maximum = -1e9;
	// Reads through a bare pointer, so the series must have at least 366 values, indexed by day
	// from 0 to 365. The strict comparison keeps the first day if the minimum occurs twice.
	for (int i = 0; i < 366; ++i) {
		if (y[i] < minimum) {
			minimum = y[i];
			dayOfMinimum = i;
		}
		maximum = std::max(maximum, y[i]);
	}
	EXPECT_NEAR(minimum, 1, 1e-3);
	// Half a year after day 32 is day 214.5, between two daily points. A 365-day sine with
	// amplitude 8 is about 0.0003 below its peak at the nearest point, which the tolerance of
	// 0.001 still covers.
	EXPECT_NEAR(maximum, 17, 1e-3);
	EXPECT_EQ(dayOfMinimum, 32);

	IF wta = g;
	wta.m_climateTypeGround = IF::CTG_GroundWTA_6_2_2025;
	// Without the capillary pressure copied from g, the humidity row goes back to the fixed 99.97
	// %.
	wta.m_para[IF::P_GroundCapillaryPressure].clear();
	ASSERT_EQ(describe(wta), 3u) << "surface properties, values, message";
	EXPECT_EQ(cellText(table(1), 1, 1), "1 m");
	EXPECT_EQ(cellText(table(1), 1, 2), "0.0048 m²/h");
	EXPECT_EQ(cellText(table(1), 1, 3), "4,704 h");
	EXPECT_EQ(cellText(table(1), 1, 4), "99.97 %");
	EXPECT_EQ(cellText(table(2), 0, 0), "Ground temperature chart not available: no valid location climate file.");
}

TEST_F(InterfaceHelper, externalInterfaces) {
	IF fmu;
	fmu.m_type = IF::IT_External;
	fmu.m_fmuInterfaceType = IF::FMU_FMUThermal;
	ASSERT_EQ(describe(fmu), 2u);
	EXPECT_EQ(cellText(table(0), 1, 1), "Thermal");
	EXPECT_EQ(cellText(table(0), 1, 2), "Not set");
	EXPECT_EQ(table(1).rows(), 3);
	EXPECT_EQ(cellText(table(1), 1, 1), "20");
	EXPECT_EQ(cellText(table(1), 1, 2), "50");
	fmu.m_fmuInterfaceType = IF::FMU_FMUHygrothermal;
	fmu.m_para[IF::P_Area].set("Area", 2.5, KOR::Unit("m2"));
	describe(fmu);
	EXPECT_EQ(cellText(table(0), 1, 1), "Hygrothermal");
	EXPECT_EQ(cellText(table(0), 1, 2), "2.5 m²");
	EXPECT_EQ(table(1).rows(), 5);
}

// Follows the names from the interface to the boundary conditions and from there to the climate
// conditions, both looked up in the report's project. "B" is used by two conditions but listed
// once, and the climate conditions come sorted by name, although the project and the first
// boundary condition name B first.
TEST_F(InterfaceHelper, detailedInterfaceTakesItsConditionsFromTheReportsProject) {
	VALLORN::Project project;
	BC heat = boundary(BC::C_HeatConduction, BC::K_Exchange);
	heat.m_name = "Heat";
	heat.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "B";
	BC vapour = boundary(BC::C_VaporDiffusion, BC::K_Exchange);
	vapour.m_name = "Vapour";
	vapour.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "B";
	vapour.m_ccReferences[VALLORN::ClimateCond::C_RelativeHumidity] = "A";
	BC location = boundary(BC::C_ShortWaveRadiation, BC::K_StandardRadiationModel);
	location.m_name = "Sun";
	// A reference to the location climate does not name a climate condition of the project, so
	// there is nothing to list for it. The second part of the test relies on this.
	location.m_ccReferences[VALLORN::ClimateCond::C_SWRadiationDirect] =
		VALLORN::ClimateCond::locationClimateReference(VALLORN::ClimateCond::C_SWRadiationDirect);
	// The lists store copies, so names and references have to be complete by this point.
	project.conditions.boundaryConditions = {heat, vapour, location};
	CC b = condition(CC::C_Temperature, CC::K_Constant, "B");
	CC a = condition(CC::C_RelativeHumidity, CC::K_Constant, "A");
	project.conditions.climateConditions = {b, a};
	m_report->m_project = &project;

	IF detailed;
	detailed.m_type = IF::IT_Detailed;
	detailed.m_otherSideType = IF::OS_SideGround;
	detailed.m_bcReferences = {"Heat", "Missing", "Vapour"};
	// mode table, title, two boundary conditions, title, two climate conditions
	ASSERT_EQ(describe(detailed), 7u);
	EXPECT_EQ(cellText(table(0), 0, 0), "<b>Detailed mode </b> - all used boundary conditions will be listed below");
	ASSERT_EQ(m_helper->climateConditionHelpers().size(), 2u);
	EXPECT_EQ(m_helper->climateConditionHelpers()[0]->table().cell(1, 1).m_text, QString("A")) << "A first";
	EXPECT_EQ(m_helper->climateConditionHelpers()[1]->table().cell(1, 1).m_text, QString("B"));
	// location climate references only: no climate heading
	detailed.m_bcReferences = {"Sun"};
	detailed.m_otherSideType = IF::OS_SideIndoor;
	// Three items are left: the mode table, the title and the sun condition.
	EXPECT_EQ(describe(detailed), 3u);
	EXPECT_EQ(cellText(table(0), 0, 0), "<b>Detailed mode inside</b> - all used boundary conditions will be listed below");
	EXPECT_EQ(cellText(table(0), 0, 1), "<b>Surface properties</b>");
	EXPECT_EQ(cellText(table(0), 0, 2), "Orientation");
	// a pipe in the construction faces no sky: no orientation and inclination
	BC pipe = boundary(BC::C_HeatConduction, BC::K_PipeCollectorModel);
	pipe.m_name = "Pipe";
	// The report has a pointer to the project, so a condition added now is found by the next
	// describe() without handing the project over again.
	project.conditions.boundaryConditions.push_back(pipe);
	detailed.m_bcReferences = {"Pipe"};
	describe(detailed);
	EXPECT_EQ(cellText(table(0), 0, 1), "<b>Pipe inside the construction</b>");
	for (int row = 0; row < 3; ++row)
		EXPECT_NE(cellText(table(0), 0, row), "Orientation") << row;
	// The project is local to this test, while the report lives until TearDown(). The pointer is
	// cleared so that it does not outlast the project.
	m_report->m_project = nullptr;
}


// *** interfaces frames, printed ***

class InterfacesFramePrint : public ReportFrameFixture {
protected:
	/*! The example with the interfaces frame alone. */
	VALLORN::Project & loadExample(const char * example) { return ReportFrameFixture::loadExample(example, {RF_Interfaces}); }
};

TEST_F(InterfacesFramePrint, exteriorWallWithItsDetailedOutsideAndLocationClimate) {
	VALLORN::Project & p = loadExample("ExteriorWall");
	settings().m_outdoorClimateCharts = true;
	ReportOn<VlrReportInput1D> report(settings(), p);
	// Lays out and prints the report, then gets its text back through pdftotext. An empty text
	// means that the tool is missing, and the test is skipped since there is nothing to compare.
	const std::string text = print(report, "exterior.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Interfaces and Climate")) << text;
	// The captions of the two sides depend on the direction in which the construction was drawn,
	// so the expected words are chosen from the project type that the report worked out itself.
	const bool inX = report.m_projectHelper.m_projectType == VlrReportProjectHelper::PT_1DX;
	EXPECT_TRUE(contains(text, inX ? "Interface on left side" : "Interface on bottom side"));
	EXPECT_TRUE(contains(text, inX ? "Interface on right side" : "Interface on top side"));
	EXPECT_TRUE(contains(text, "Used boundary conditions"));
	EXPECT_TRUE(contains(text, "Engineering Indoor"));
	EXPECT_TRUE(contains(text, "Location (outdoor) climate"));
	EXPECT_TRUE(contains(text, "North wall")) << text;
	EXPECT_TRUE(contains(text, "South wall"));
	EXPECT_TRUE(contains(text, "West wall"));
	EXPECT_FALSE(contains(text, "Cannot read climate data"));
	// the rain file behind the driving rain condition, described and charted
	EXPECT_TRUE(contains(text, "Used climate conditions"));
	EXPECT_TRUE(contains(text, "Rain on horizontal surface"));

	// two layouts in a row print the same
	EXPECT_EQ(squeezed(print(report, "exterior2.pdf")), squeezed(text));
}

TEST_F(InterfacesFramePrint, missingLocationClimateFileIsNamed) {
	VALLORN::Project & p = loadExample("ExteriorWall");
	settings().m_outdoorClimateCharts = true;
	// Nothing was written under this name, so the path is set but cannot be read. That must give
	// another message than the empty path further down, where no location was chosen at all.
	p.init.climateDataFilePath = KOR::Path(m_tmp.path("gone.epw"));
	ReportOn<VlrReportInput1D> report(settings(), p);
	const std::string text = print(report, "missing.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Cannot read climate data:")) << text;
	EXPECT_TRUE(contains(text, "gone.epw"));
	EXPECT_TRUE(contains(text, "Used boundary conditions")) << "the report goes on";
	p.init.climateDataFilePath = KOR::Path();
	// The same report is printed again after the project was changed, so the path has to be read
	// at layout time and not kept from the constructor. The switch below is tested in the same
	// way.
	const std::string none = print(report, "none.pdf");
	EXPECT_TRUE(contains(none, "No location set.")) << none;
	// without the switch no location section
	settings().m_outdoorClimateCharts = false;
	const std::string off = print(report, "off.pdf");
	EXPECT_FALSE(contains(off, "Location (outdoor) climate"));
	EXPECT_TRUE(contains(off, "Interfaces and Climate"));
}

TEST_F(InterfacesFramePrint, sectionInterfacesSortedWithSketches) {
	VALLORN::Project & p = loadExample("Section2D");
	ReportOn<VlrReportInput2D> report(settings(), p);
	// The frame is built directly and never laid out, so names, their sorting and their numbers
	// must be ready after construction. The printed captions "Nr. 1 - Inside" and "Nr. 2 -
	// Outside" then have to follow the same order.
	const VlrReportFrameInterfaces2D frame(&report, report.textDocument());
	ASSERT_EQ(frame.interfaceNames().size(), 2);
	EXPECT_EQ(frame.interfaceNames()[0], QString("Inside"));
	EXPECT_EQ(frame.interfaceNames()[1], QString("Outside"));
	EXPECT_EQ(frame.m_numbersInFrame, (std::vector<int>{1, 2}));
	const std::string text = print(report, "section.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Nr. 1 - Inside")) << text;
	EXPECT_TRUE(contains(text, "Nr. 2 - Outside"));
	EXPECT_TRUE(contains(text, "Detailed"));
	EXPECT_TRUE(contains(text, "Used boundary conditions"));
	EXPECT_EQ(VlrReportFrameInterfaces2D::typeText(VALLORN::Interface::IT_GroundContact), QString("Unknown"));
}

TEST_F(InterfacesFramePrint, wholeInputReportOfTheExteriorWall) {
	VALLORN::Project & p = loadExample("ExteriorWall");
	settings().m_frames = std::set<int>{RF_ProjectInformation, RF_SolverSettings, RF_Construction, RF_Interfaces};
	settings().m_outdoorClimateCharts = true;
	settings().m_wtaClimateCharts = true;
	ReportOn<VlrReportInput1D> report(settings(), p);
	const std::string text = squeezed(print(report, "exterior_input.pdf"));
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// The searched texts are written without blanks because squeezed() has taken them out of the
	// report text.
	const std::size_t construction = text.find("Thermalresistance");
	const std::size_t interfaces = text.find("InterfacesandClimate");
	// This has to come before the order checks. A text that is not found gives npos, the largest
	// value, so with a missing interfaces heading the comparisons below would pass for nothing. A
	// missing text on their left side makes them fail, as it should.
	ASSERT_NE(interfaces, std::string::npos);
	EXPECT_LT(text.find("Projectdata"), interfaces);
	EXPECT_LT(construction, interfaces) << "the frames in their order";
	// The search starts at the interfaces heading, so the location climate must stand after it and
	// not just anywhere in the report.
	EXPECT_NE(text.find("Location(outdoor)climate", interfaces), std::string::npos);
}

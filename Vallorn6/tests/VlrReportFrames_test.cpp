/*	The report frames of the input data: conventions of the tables and texts, the project,
	solver and construction frames, printed to PDF and read back.
*/
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <VALLORN_Project.h>
#include <Wendle_ReportPreview.h>

#include "VlrLocaleGuard.h"
#include "VlrReportConstructionTables.h"
#include "VlrReportFrameConstruction1D.h"
#include "VlrReportFrameConstruction2D.h"
#include "VlrReportFrameConstructionView1DHelper.h"
#include "VlrReportFrameConstructionView2DHelper.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportFrameFixture.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"
#include "VlrReportKinds.h"
#include "VlrReportNumberCells.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"
#include <VallornTestName.h>

using namespace VlrProjectTest;
using namespace VlrReportTest;
using VlrReportNumbers::a4TextArea;
using VlrReportNumbers::ApplicationFontSize;
using VlrReportNumbers::imageAtDpi;
using VlrReportNumbers::itemText;

// *** conventions ***

TEST(ReportFrameConventions, numbersCarryTheirUnitInTheLocalesNotation) {
	const VlrLocaleGuard restoreLocale;
	EXPECT_EQ(VlrReportFrameConventions::number("%L1 m2K/W", 2.5, 3), QString::fromUtf8("2.500 m\u00b2\u00b7K/W"));
	EXPECT_EQ(VlrReportFrameConventions::number("%L1", 12345.25, 2), QString("12345.25"));
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(VlrReportFrameConventions::number("%L1 W/m2K", 0.375, 3), QString::fromUtf8("0,375 W/(m\u00b2\u00b7K)"));
	EXPECT_EQ(VlrReportFrameConventions::number("%L1", 1000 * 0.2571, 1), QString("257,1"));
	EXPECT_EQ(VlrReportFrameConventions::number("%L1 kg/m3", 1800, 1), QString::fromUtf8("1800,0 kg/m\u00b3")) << "no group separator";
}

TEST(ReportFrameConventions, userTextsPrintAsTyped) {
	EXPECT_EQ(VlrReportFrameConventions::userText(std::string("Wall <new> & \"old\"")),
			  QString("Wall &lt;new&gt; &amp; &quot;old&quot;"));
	EXPECT_EQ(VlrReportFrameConventions::userText(std::string("M\xc3\xbcller")), QString::fromUtf8("M\xc3\xbcller"));
}

TEST(ReportFrameConventions, tablesFromTheTemplateWithAHeaderLine) {
	VlrReportSettings settings;
	settings.m_tablePrepare.m_outerFrameWidth = 3;
	settings.m_headerFrameWidth = 1.5;
	Wendle::Table table(true, QSize());
	VlrReportFrameConventions::prepareTable(table, settings, 3, 4, 1, QVector<double>{20, 30, 50});
	EXPECT_EQ(table.columns(), 3);
	EXPECT_EQ(table.rows(), 4);
	EXPECT_EQ(table.headerRows(), 1);
	VlrReportFrameConventions::setBorderRow(table, settings, 1);
	for (int c = 0; c < 3; ++c) {
		EXPECT_DOUBLE_EQ(table.cell(c, 1).borderWidth(Wendle::TableCell::BottomBorder), 1.5);
		EXPECT_LT(table.cell(c, 0).borderWidth(Wendle::TableCell::BottomBorder), 0) << "the table's own";
		EXPECT_LT(table.cell(c, 1).borderWidth(Wendle::TableCell::TopBorder), 0);
	}
	VlrReportFrameConventions::setHeaderCell(table, 0, 0, "<b>Name</b>");
	EXPECT_EQ(table.cell(0, 0).m_text, QString("<b>Name</b>"));
	EXPECT_EQ(table.cell(0, 0).m_alignment, Qt::Alignment(Qt::AlignCenter));
}


// *** solver frame functions ***

struct ModuleCase {
	const char * module;
	const char * text;
};

class SolverCalculationMethod : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(SolverCalculationMethod, namesTheBalances) {
	EXPECT_EQ(VlrReportFrameSolverInfo::calculationMethodText(GetParam().module).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Modules, SolverCalculationMethod, ::testing::Values(
	ModuleCase{"BEHeat", "Pure thermal calculation"},
	ModuleCase{"BEMoisture", "Pure hygric calculation"},
	ModuleCase{"besalt", "Pure salt calculation"},
	ModuleCase{"BEPollutant", "Pure VOC calculation"},
	ModuleCase{"BEAir", "Pure air calculation"},
	ModuleCase{"BEHeatMoisture", "heat and moisture calculation."},
	ModuleCase{"BEHeatMoistureAir", "heat, moisture and air calculation."},
	ModuleCase{"BEHeatMoistureSaltAir", "heat, moisture, salt and air calculation."},
	ModuleCase{"BEHeatMoisturePollutant", "heat, moisture and VOC calculation."},
	ModuleCase{"BEMoistureSalt", "moisture and salt calculation."},
	ModuleCase{"", " calculation."}
), [](const ::testing::TestParamInfo<ModuleCase> & i) { return VallornTest::testName(i.param.module); });

TEST(SolverDuration, inTheUnitThatFits) {
	EXPECT_EQ(VlrReportFrameSolverInfo::durationText(43200), QString("12.00 h"));
	EXPECT_EQ(VlrReportFrameSolverInfo::durationText(43201), QString("0.50 d"));
	EXPECT_EQ(VlrReportFrameSolverInfo::durationText(15552000), QString("180.00 d"));
	EXPECT_EQ(VlrReportFrameSolverInfo::durationText(2 * 31536000.0), QString("2.00 a"));
	EXPECT_EQ(VlrReportFrameSolverInfo::durationText(1800), QString("30.00 min"));
}


// *** U-value ***

TEST(ConstructionUValue, fromResistancesUnlessASideIsUndefined) {
	double u = 0;
	ASSERT_TRUE(VlrReportFrameConstruction1D::uValue(2.5, 0.13, 0.04, u));
	EXPECT_NEAR(u, 1 / 2.67, 1e-12);
	EXPECT_EQ(VlrReportFrameConventions::number("%L1 W/m2K", u, 3), QString::fromUtf8("0.375 W/(m\u00b2\u00b7K)"));
	EXPECT_TRUE(VlrReportFrameConstruction1D::uValue(2.5, 9.999, 0, u));
	EXPECT_NEAR(u, 1 / 12.499, 1e-12);
	EXPECT_FALSE(VlrReportFrameConstruction1D::uValue(2.5, 10, 0.04, u));
	EXPECT_FALSE(VlrReportFrameConstruction1D::uValue(2.5, 0.13, 1e25, u));
}

TEST(Construction2DCaption, distanceUnitWithoutBlanks) {
	EXPECT_EQ(VlrReportFrameConstructionView2DHelper::distanceUnit("   "), QString("m"));
	EXPECT_EQ(VlrReportFrameConstructionView2DHelper::distanceUnit(""), QString("m"));
	EXPECT_EQ(VlrReportFrameConstructionView2DHelper::distanceUnit(" mm "), QString("mm"));
}


// *** printed frames ***

class ReportFramesPrint : public ReportFrameFixture {};

TEST_F(ReportFramesPrint, projectAndSolverFramesOfTheWall) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_ProjectInformation, RF_SolverSettings});
	p.projectInfo[VALLORN::Project::PI_UserName] = "J. <Doe> & Co";
	p.projectInfo[VALLORN::Project::PI_Description] = "Plaster <b>20 mm</b>, brick.";
	p.init.intPara[VALLORN::Init::IP_StartYear].set("StartYear", 2020);
	ReportOn<VlrReportInput1D> report(settings(), p);
	const std::string text = print(report, "project.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Project data")) << text;
	EXPECT_TRUE(contains(text, "Project: Wall1D - insulated brick wall"));
	// typed texts print as typed; the description is rich text
	EXPECT_TRUE(contains(text, "User: J. <Doe> & Co"));
	EXPECT_TRUE(contains(text, "Plaster 20 mm, brick."));
	EXPECT_FALSE(contains(text, "<b>"));
	EXPECT_FALSE(contains(text, "Variant:"));
	EXPECT_FALSE(contains(text, "Company:"));
	EXPECT_LT(squeezed(text).find("Description"), squeezed(text).find("Plaster20mm"));
	// the solver settings of the example: no START means midnight of 1 January
	EXPECT_TRUE(contains(text, "Solver and project settings"));
	EXPECT_TRUE(contains(text, "Calculation")) << text;
	EXPECT_TRUE(contains(text, "heat and moisture calculation."));
	EXPECT_TRUE(contains(text, "Ice: Ice model switched off"));
	EXPECT_TRUE(contains(text, "Start time: 01.01.2020 0:00:00")) << text;
	EXPECT_TRUE(contains(text, "Project duration: 1.00 a"));
	EXPECT_TRUE(contains(text, "1D in x direction"));

	// the ice model with heat and moisture; a start after one and a half days
	p.init.flags[VALLORN::Init::F_UseIce].set("UseIce", true);
	p.init.interval.setStartAndDuration(1.5, 12, KOR::Unit("h"));
	p.init.interval.m_para[VALLORN::Interval::P_Start].set("Start", 1.5, KOR::Unit("d"));
	const std::string ice = print(report, "ice.pdf");
	EXPECT_TRUE(contains(ice, "Ice model switched on")) << ice;
	EXPECT_TRUE(contains(ice, "Start time: 02.01.2020 12:00:00")) << ice;
	EXPECT_TRUE(contains(ice, "Project duration: 12.00 h"));
}

TEST_F(ReportFramesPrint, solverSettingsTableFollowsItsTitleAsTheDescriptionFollowsItsTitle) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_ProjectInformation, RF_SolverSettings});
	p.projectInfo[VALLORN::Project::PI_Description] = "Plaster, brick.";
	ReportOn<VlrReportInput1D> report(settings(), p);
	QImage device(800, 600, QImage::Format_ARGB32);
	VlrReportFrameProjectInfo project(&report, report.textDocument());
	project.update(&device, 800);
	VlrReportFrameSolverInfo solver(&report, report.textDocument());
	solver.update(&device, 800);
	// the project frame: its table, the description's title, the description
	ASSERT_EQ(project.items().size(), 3u);
	ASSERT_EQ(solver.items().size(), 2u);
	const double descriptionGap = project.items()[1]->spaceAfter() + project.items()[2]->spaceBefore();
	const double settingsGap = solver.items()[0]->spaceAfter() + solver.items()[1]->spaceBefore();
	EXPECT_GT(settingsGap, 0);
	EXPECT_LE(settingsGap, descriptionGap) << "no empty band between the title and its table";
	// the table's text starts at its top: no empty first row
	EXPECT_LT(solver.items()[1]->currentRect().height(), 5 * 2 * QFontMetricsF(QFont("DejaVu Sans", 10), &device).height());
	print(report, "solver.pdf");
}


TEST_F(ReportFramesPrint, projectFrameRowsFollowThePresentTexts) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_ProjectInformation});
	for (std::string & s : p.projectInfo)
		s.clear();
	ReportOn<VlrReportInput1D> report(settings(), p);
	std::string text = print(report, "empty.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Project data"));
	for (const char * label : {"Project:", "Variant:", "User:", "Company:", "Description"})
		EXPECT_FALSE(contains(text, label)) << label;
	// a user without a project name takes the first row under the caption
	p.projectInfo[VALLORN::Project::PI_UserName] = "Anna";
	p.projectInfo[VALLORN::Project::PI_Company] = "Lab";
	text = print(report, "user.pdf");
	EXPECT_TRUE(contains(text, "Project data User: Anna Company: Lab")) << text;
	EXPECT_FALSE(contains(text, "Project:"));
}

TEST_F(ReportFramesPrint, constructionFrameOfTheWall) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_Construction});
	// the detailed interfaces with their sides, so that their surface resistances count
	for (VALLORN::Interface & i : p.conditions.interfaces)
		i.m_otherSideType = i.m_name == "Outside" ? VALLORN::Interface::OS_SideOutdoor : VALLORN::Interface::OS_SideIndoor;
	ReportOn<VlrReportInput1D> report(settings(), p);
	const VlrReportProjectHelper & h = report.m_projectHelper;
	ASSERT_TRUE(h.m_thermalResistanceValid);
	const std::string text = print(report, "construction.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Construction sketch")) << text;
	EXPECT_TRUE(contains(text, "Side Position Name Type"));
	EXPECT_TRUE(contains(text, "left outside Outside detailed"));
	EXPECT_TRUE(contains(text, "right inside Inside detailed"));
	EXPECT_TRUE(contains(text, "No location data are set."));
	EXPECT_TRUE(contains(text, "Name λ ρ μ Aw w80 wsat"));
	for (const char * m : {"ClayBrick", "LimePlaster", "MineralWool"})
		EXPECT_TRUE(contains(text, m)) << m;
	// materials in name order
	EXPECT_LT(squeezed(text).rfind("ClayBrick"), squeezed(text).rfind("LimePlaster"));
	// the values as the table writes them, from the helper's analysis
	const QString r = VlrReportFrameConventions::number("%L1 m2K/W", h.m_thermalResistance, 3);
	EXPECT_TRUE(contains(text, "Thermal resistance " + r.toStdString())) << text;
	EXPECT_NEAR(h.m_leftSurfaceResistance, 0.04, 1e-12);
	EXPECT_NEAR(h.m_rightSurfaceResistance, 0.125, 1e-12);
	EXPECT_TRUE(contains(text, "Surface resistance left 0.040 m\u00b2\u00b7K/W"));
	EXPECT_TRUE(contains(text, "Surface resistance right 0.125 m\u00b2\u00b7K/W"));
	const double u = 1 / (0.04 + h.m_thermalResistance + 0.125);
	EXPECT_TRUE(contains(text, "U-value " + QString::number(u, 'f', 3).toStdString() + " W/(m\u00b2\u00b7K)"));

	// a surface resistance of exactly 10 is not defined, and so is the U-value
	report.m_projectHelper.m_leftSurfaceResistance = 10;
	const std::string ten = print(report, "ten.pdf");
	EXPECT_TRUE(contains(ten, "Surface resistance left Not defined")) << ten;
	EXPECT_TRUE(contains(ten, "U-value Not defined"));
}

/*! The lines of the printed pages (pdftotext -layout). */
std::vector<std::string> printedLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t begin = 0;
	while (begin < text.size()) {
		const std::size_t end = std::min(text.find('\n', begin), text.size());
		lines.push_back(text.substr(begin, end - begin));
		begin = end + 1;
	}
	return lines;
}

/*! The number of lines each cell of the table's column takes, laid out on the device. */
std::vector<int> cellLines(const Wendle::Table & table, int column, QPaintDevice * device, double width, const QFont & font) {
	std::unique_ptr<QTextDocument> doc(table.createDocument(device, width, font));
	doc->documentLayout()->documentSize(); // laid out
	std::vector<int> lines;
	QTextTable * t = nullptr;
	for (QTextFrame * f : doc->rootFrame()->childFrames())
		if ((t = qobject_cast<QTextTable *>(f)) != nullptr)
			break;
	if (t == nullptr)
		return lines;
	for (int r = 0; r < t->rows(); ++r) {
		int n = 0;
		const QTextTableCell c = t->cellAt(r, column);
		for (QTextBlock b = c.firstCursorPosition().block(); b.isValid() && b.position() <= c.lastPosition(); b = b.next())
			n += b.layout()->lineCount();
		lines.push_back(n);
	}
	return lines;
}

/*! The exterior wall with seven times its mineral wool (420 mm in place of 60 mm). */
void thickenMineralWool(VALLORN::Project & p) {
	for (VALLORN::Assignment & a : p.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference == "MineralWool")
			for (unsigned int i = a.m_range.m_left; i <= a.m_range.m_right; ++i)
				p.discretization.m_xSteps.m_values[i] *= 7;
}

namespace {

/*! A paint device that draws nothing and keeps every text drawn on it, as the painter hands
	it over (after any shortening), with the metrics of an image of the same resolution.
*/
class TextRecordingDevice : public QPaintDevice {
public:
	explicit TextRecordingDevice(const QImage & like) : m_like(like) {}
	QPaintEngine * paintEngine() const override { return &m_engine; }
	const QStringList & texts() const { return m_engine.m_texts; }

protected:
	int metric(PaintDeviceMetric m) const override {
		switch (m) {
			case PdmWidth:				return m_like.width();
			case PdmHeight:				return m_like.height();
			case PdmWidthMM:			return m_like.widthMM();
			case PdmHeightMM:			return m_like.heightMM();
			case PdmNumColors:			return m_like.colorCount();
			case PdmDepth:				return m_like.depth();
			case PdmDpiX:				return m_like.logicalDpiX();
			case PdmDpiY:				return m_like.logicalDpiY();
			case PdmPhysicalDpiX:		return m_like.physicalDpiX();
			case PdmPhysicalDpiY:		return m_like.physicalDpiY();
			case PdmDevicePixelRatio:	return 1;
			default:					return QPaintDevice::metric(m);
		}
	}

private:
	struct Engine : public QPaintEngine {
		Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
		bool begin(QPaintDevice *) override { return true; }
		bool end() override { return true; }
		void updateState(const QPaintEngineState &) override {}
		void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
		void drawPath(const QPainterPath &) override {}
		void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
		void drawRects(const QRectF *, int) override {}
		void drawLines(const QLineF *, int) override {}
		void drawEllipse(const QRectF &) override {}
		void drawTextItem(const QPointF &, const QTextItem & item) override { m_texts << item.text(); }
		Type type() const override { return QPaintEngine::User; }
		QStringList m_texts;
	};
	QImage			m_like;
	mutable Engine	m_engine;
};

} // namespace

/*	The construction sketch names every layer whole: a name that fits stands in its layer, and
	when one does not, the layers show their numbers from the left (as the charts of the layers
	and the assessment page number them) and a legend below names each; no text is shortened.
	Measured by what the sketch draws, at the preview's and the printer's resolution.
*/
TEST_F(ReportFramesPrint, sketchNamesEveryLayerWhole) {
	struct Case {
		const char *	example;
		bool			numbered;	///< some name is too long for its layer at 170 mm
	};
	const Case cases[] = { { "ExteriorWall", true }, { "Wall1D", true } };
	// names that fit stay in their layers, with nothing below; one that does not numbers them all
	{
		QImage image = imageAtDpi(10, 10, Wendle::ReportPreview::PREVIEW_DPI);
		Wendle::ConstructionViewSetup1D setup;
		for (const char * name : { "Brick", "Plaster" }) {
			Wendle::ConstructionLayer layer;
			layer.m_width = 0.2;
			layer.m_name = name;
			setup.m_layers.append(layer);
		}
		EXPECT_EQ(VlrReportFrameConstructionView1DHelper::numberLayers(setup, &image, 480), QString());
		EXPECT_EQ(setup.m_layers[0].m_name, "Brick");
		setup.m_layers[1].m_width = 0.01;
		setup.m_layers[1].m_name = "Lime plaster (example) [103] & <lime>";
		EXPECT_EQ(VlrReportFrameConstructionView1DHelper::numberLayers(setup, &image, 480),
				  "0 - Brick<br>1 - Lime plaster (example) [103] &amp; &lt;lime&gt;");
		EXPECT_EQ(setup.m_layers[0].m_name, "0");
		EXPECT_EQ(setup.m_layers[1].m_name, "1");
		// counted from the last end, the outside of this construction
		setup.m_layers[0].m_name = "Brick";
		setup.m_layers[1].m_name = "Plaster";
		EXPECT_EQ(VlrReportFrameConstructionView1DHelper::numberLayers(setup, &image, 480, true),
				  "0 - Plaster<br>1 - Brick");
		EXPECT_EQ(setup.m_layers[0].m_name, "1");
		EXPECT_EQ(setup.m_layers[1].m_name, "0");
		// a sketch without names (the conditions' sketches) keeps them as they are
		setup.m_layers[0].m_name = "Brick";
		setup.m_layers[1].m_name = "Plaster";
		setup.m_options = Wendle::ConstructionViewSetup1D::ShowDimensions;
		EXPECT_EQ(VlrReportFrameConstructionView1DHelper::numberLayers(setup, &image, 480), QString());
		EXPECT_EQ(setup.m_layers[0].m_name, "Brick");
	}
	for (const Case & c : cases) {
		VALLORN::Project & p = loadExample(c.example, {RF_Construction});
		ReportOn<VlrReportInput1D> report(settings(), p);
		const std::vector<VlrReportLayer> & layers = report.m_projectHelper.m_layers;
		ASSERT_GE(layers.size(), 2u) << c.example;
		for (int dpi : {Wendle::ReportPreview::PREVIEW_DPI, 1200}) {
			SCOPED_TRACE(std::string(c.example) + " at " + std::to_string(dpi) + " dpi");
			QImage image = imageAtDpi(10, 10, dpi);
			const double width = 170 / 25.4 * dpi;
			VlrReportFrameConstruction1D frame(&report, report.textDocument());
			frame.update(&image, width);
			Wendle::ReportFrameItemConstructionView * sketch = nullptr;
			QStringList written;		// the plain texts of the frame's text items
			for (const std::unique_ptr<Wendle::ReportFrameItemBase> & item : frame.items()) {
				if (sketch == nullptr)
					sketch = dynamic_cast<Wendle::ReportFrameItemConstructionView *>(item.get());
				QList<Wendle::SemanticBlock> blocks;
				item->appendSemanticBlocks(blocks);
				for (const Wendle::SemanticBlock & b : blocks)
					if (b.kind == Wendle::SemanticBlock::Text)
						written << b.description;
			}
			ASSERT_NE(sketch, nullptr);
			TextRecordingDevice device(image);
			{
				QPainter painter(&device);
				sketch->drawItem(&painter, QPointF(0, 0));
			}
			const QStringList drawn = device.texts();
			for (const QString & t : drawn) {
				EXPECT_FALSE(t.contains(QChar(0x2026))) << "shortened: " << t.toStdString();
				EXPECT_FALSE(t.contains("...")) << "shortened: " << t.toStdString();
			}
			for (std::size_t i = 0; i < layers.size(); ++i) {
				const QString name = QString::fromStdString(layers[i].name);
				const QString number = QString::number(i);
				if (c.numbered) {
					EXPECT_TRUE(drawn.contains(number)) << number.toStdString() << " not in the sketch";
					EXPECT_TRUE(written.join("\n").contains(number + " - " + name)) << name.toStdString() << " not in the legend";
				}
				else
					EXPECT_TRUE(drawn.contains(name)) << name.toStdString() << " not in the sketch";
			}
		}
	}
}

TEST_F(ReportFramesPrint, thermalValuesStayOnOneLineWithTheirUnit) {
	// the exterior wall with 420 mm of mineral wool in place of 60 mm, R above 10 m2K/W, between
	// standard outdoor and indoor climates, on a German page (decimal comma)
	VALLORN::Project & p = loadExample("ExteriorWall", {RF_Construction});
	thickenMineralWool(p);
	useStandardClimates(p);
	ReportOn<VlrReportInput1D> report(settings(), p);
	const VlrReportProjectHelper & h = report.m_projectHelper;
	ASSERT_TRUE(h.m_thermalResistanceValid);
	// 0.365 / 0.6 + 0.42 / 0.04 + 0.015 / 0.7
	ASSERT_NEAR(h.m_thermalResistance, 0.365 / 0.6 + 0.42 / 0.04 + 0.015 / 0.7, 1e-3);
	ASSERT_NEAR(h.m_leftSurfaceResistance, 0.04, 1e-12);
	ASSERT_NEAR(h.m_rightSurfaceResistance, 0.125, 1e-12);
	// the default locale German for this test, whatever way it ends
	const VlrLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));

	// laid out as the preview (72 dpi) and the printer (1200 dpi) lay out the A4 page's 170 mm, in
	// the table font (the application's) at the sizes desktops use
	for (int dpi : {Wendle::ReportPreview::PREVIEW_DPI, 1200}) {
		QImage device = imageAtDpi(10, 10, dpi);
		const double width = 170 / 25.4 * dpi;
		VlrReportFrameConstruction1D frame(&report, report.textDocument());
		frame.update(&device, width);
		const Wendle::Table & t = frame.thermalTable();
		ASSERT_EQ(t.rows(), 4);
		EXPECT_EQ(const_cast<Wendle::Table &>(t).cell(1, 0).m_text, QString::fromUtf8("11,130 m\u00b2\u00b7K/W"));
		EXPECT_EQ(const_cast<Wendle::Table &>(t).cell(1, 3).m_text, QString::fromUtf8("0,089 W/(m\u00b2\u00b7K)"));
		for (double points : {9.0, 10.0, 12.0, 14.0}) {
			QFont font = QApplication::font();
			font.setPointSizeF(points);
			EXPECT_EQ(cellLines(t, 1, &device, width, font), std::vector<int>(4, 1)) << dpi << " dpi, " << points << " pt";
			EXPECT_EQ(cellLines(t, 0, &device, width, font), std::vector<int>(4, 1)) << dpi << " dpi, " << points << " pt";
			// and the table inside the page's width
			std::unique_ptr<QTextDocument> doc(t.createDocument(&device, width, font));
			EXPECT_LE(doc->size().width(), width + 1) << dpi << " dpi, " << points << " pt";
		}
	}

	const std::string text = print(report, "exteriorwall_construction.pdf");
	// the preview's pages, to look at, on a desktop with a large font
	if (std::getenv("VALLORN_SCREENSHOT_DIR") != nullptr) {
		const QFont appFont = QApplication::font();
		QFont large = appFont;
		large.setPointSizeF(14);
		QApplication::setFont(large);
		Wendle::ReportPreview preview(&report, &report.m_data);
		preview.set("ExteriorWall", m_file, "01.01.2027", "Input data report");
		preview.resize(1100, 900);
		preview.show();
		QApplication::processEvents();
		for (int i = 0; i < preview.pages().size(); ++i)
			preview.pages()[i].save(QString("%1/preview_exteriorwall_construction-%2.png")
									.arg(std::getenv("VALLORN_SCREENSHOT_DIR")).arg(i + 1));
		QApplication::setFont(appFont);
	}
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// on the printed page: each value with its unit on its label's line, no unit on a line of its own
	const std::vector<std::string> lines = printedLines(text);
	const std::pair<const char *, const char *> rows[] = {
		{"Thermal resistance", "11,130 m\u00b2\u00b7K/W"}, {"Surface resistance left", "0,040 m\u00b2\u00b7K/W"},
		{"Surface resistance right", "0,125 m\u00b2\u00b7K/W"}, {"U-value", "0,089 W/(m\u00b2\u00b7K)"}};
	for (const auto & row : rows) {
		const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string & l) {
			return l.find(row.first) != std::string::npos; });
		ASSERT_NE(line, lines.end()) << row.first << "\n" << text;
		EXPECT_NE(line->find(row.second), std::string::npos) << *line << "\n" << text;
	}
	for (const std::string & line : lines)
		if (line.find("m2K/W") != std::string::npos || line.find("W/m2K") != std::string::npos) {
			EXPECT_NE(line.find_first_of("0123456789"), std::string::npos) << line;
		}
}


TEST_F(ReportFramesPrint, headingsStartOnThePageOfWhatTheyHead) {
	// the thick wall's construction frame takes more than a page; with the table font (the
	// application's) from 9 to 14 pt the page breaks fall at many places of the frame
	VALLORN::Project & p = loadExample("ExteriorWall", {RF_Construction});
	thickenMineralWool(p);
	ReportOn<VlrReportInput1D> report(settings(), p);
	report.setPageHeader("ExteriorWall    " + m_file + "    01.01.2027");
	const QStringList headings = {"Construction sketch", "Interfaces (boundary conditions)", "Location settings",
								  "Materials", "Thermal properties of the construction"};
	// the preview's A4 text area (170 x 257 mm) at its resolution, at 300 dpi and at the printer's
	for (int dpi : {Wendle::ReportPreview::PREVIEW_DPI, 300, 1200})
		for (double points : {9.0, 10.0, 11.0, 12.0, 13.0, 14.0}) {
			const ApplicationFontSize font(points);
			QImage area = a4TextArea(dpi);
			const auto pages = report.layoutPages(&area, area.width(), area.height());
			// the pieces in page order, each with its page
			std::vector<std::pair<std::size_t, const Wendle::ReportPagePiece *>> pieces;
			for (std::size_t i = 0; i < pages.size(); ++i)
				for (const Wendle::ReportPagePiece & piece : pages[i])
					pieces.emplace_back(i, &piece);
			int found = 0;
			for (std::size_t k = 0; k < pieces.size(); ++k) {
				if (!headings.contains(itemText(*pieces[k].second->item)))
					continue;
				++found;
				const std::string what = itemText(*pieces[k].second->item).toStdString() + ", " +
										 std::to_string(dpi) + " dpi, " + std::to_string(points) + " pt";
				ASSERT_LT(k + 1, pieces.size()) << what;
				// what the heading heads starts below it, on its page
				EXPECT_NE(pieces[k + 1].second->item, pieces[k].second->item) << what;
				EXPECT_DOUBLE_EQ(pieces[k + 1].second->sliceTop, 0) << what;
				EXPECT_EQ(pieces[k + 1].first, pieces[k].first) << what << ": heading on page " << pieces[k].first + 1;
			}
			EXPECT_EQ(found, headings.size()) << dpi << " dpi, " << points << " pt";
			// a table goes on with a row of its own, not with its header rows alone
			for (const auto & piece : pieces)
				if (piece.second->sliceTop == 0 && piece.second->sliceHeight < piece.second->item->currentRect().height() &&
					piece.second->item->repeatedHeaderHeight() > 0) {
					EXPECT_GT(piece.second->sliceHeight, piece.second->item->repeatedHeaderHeight() + 1)
						<< itemText(*piece.second->item).toStdString() << ", " << dpi << " dpi, " << points << " pt";
				}
		}

	// the printed pages with the large table font, and the preview's pages at 11 pt, where the
	// first page ends below the materials table, to look at
	const ApplicationFontSize font(14);
	print(report, "thickwall_construction_14pt.pdf");
	if (std::getenv("VALLORN_SCREENSHOT_DIR") != nullptr) {
		const ApplicationFontSize previewFont(11);
		Wendle::ReportPreview preview(&report, &report.m_data);
		preview.set("ExteriorWall", m_file, "01.01.2027", "Input data report");
		preview.resize(1100, 900);
		preview.show();
		QApplication::processEvents();
		for (int i = 0; i < preview.pages().size(); ++i)
			preview.pages()[i].save(QString("%1/preview_thickwall_construction_11pt-%2.png")
									.arg(std::getenv("VALLORN_SCREENSHOT_DIR")).arg(i + 1));
	}
}

TEST_F(ReportFramesPrint, materialValuesStayOnOneLine) {
	VALLORN::Project & p = loadExample("ExteriorWall", {RF_Construction});
	thickenMineralWool(p);
	ReportOn<VlrReportInput1D> report(settings(), p);
	const VlrLocaleGuard restoreLocale;
	// a decimal comma, which a line may break after, and a decimal point
	const std::pair<QLocale, const char *> cases[] = {
		{QLocale(QLocale::German, QLocale::Germany), "1600,0"}, {QLocale(QLocale::English, QLocale::UnitedKingdom), "1600.0"}};
	for (const auto & c : cases) {
		QLocale::setDefault(c.first);
		for (int dpi : {Wendle::ReportPreview::PREVIEW_DPI, 1200}) {
			QImage device = imageAtDpi(10, 10, dpi);
			const double width = 170 / 25.4 * dpi;
			VlrReportFrameConstruction1D frame(&report, report.textDocument());
			frame.update(&device, width);
			Wendle::Table & t = const_cast<Wendle::Table &>(frame.materialsTable());
			// header, units, ClayBrick, LimePlaster, MineralWool
			ASSERT_EQ(t.rows(), 5);
			ASSERT_EQ(t.columns(), 8);
			EXPECT_EQ(t.cell(1, 3).m_text, QString("LimePlaster"));
			EXPECT_EQ(t.cell(3, 3).m_text, QString(c.second));
			EXPECT_EQ(t.cell(5, 4).m_text, QLocale().toString(0.001, 'f', 5));
			for (double points : {9.0, 10.0, 11.0, 12.0, 13.0, 14.0}) {
				QFont font = QApplication::font();
				font.setPointSizeF(points);
				const std::string what = c.first.name().toStdString() + ", " + std::to_string(dpi) + " dpi, " +
										 std::to_string(points) + " pt";
				for (int column = 2; column < 8; ++column) {
					const std::vector<int> lines = cellLines(t, column, &device, width, font);
					ASSERT_EQ(lines.size(), 5u);
					for (int row = 2; row < 5; ++row)
						if (!t.cell(column, row).m_text.isEmpty()) {
							EXPECT_EQ(lines[std::size_t(row)], 1) << t.cell(column, row).m_text.toStdString() << ", " << what;
						}
				}
				// the units keep to their line
				for (int column = 2; column < 8; ++column)
					EXPECT_EQ(cellLines(t, column, &device, width, font)[1], 1)
						<< t.cell(column, 1).m_text.toStdString() << ", " << what;
				// the names keep to their column, and the table to the page's width
				EXPECT_EQ(cellLines(t, 1, &device, width, font), std::vector<int>(5, 1)) << what;
				std::unique_ptr<QTextDocument> doc(t.createDocument(&device, width, font));
				EXPECT_LE(doc->size().width(), width + 1) << what;
			}
		}
	}
}

// *** numbers of every input frame on one line ***

struct NumberFramesCase {
	const char *		name;
	const char *		example;
	enum Kind { Input1D, Input2D, LocationClimate }	kind;
	std::vector<int>	frames;
	/*! Changes the loaded example (none: as shipped). */
	std::function<void(VALLORN::Project &)>	arrange;
};

/*! The wall with the contact conditions of every kind that prints values between its layers. */
void addContactConditions(VALLORN::Project & p) {
	typedef VALLORN::ContactCond CC;
	CC air;
	air.m_name = "Air gap";
	air.m_type = CC::C_AirMaterialBoundary;
	air.m_kind = CC::K_ExchangeVelocityDependent;
	air.m_para[CC::P_HeatExchangeCoefficient].set("HeatExchangeCoefficient", 12.75, "W/m2K");
	air.m_para[CC::P_HeatExchangeSlope].set("HeatExchangeSlope", 1.375, "J/m3K");
	air.m_para[CC::P_HeatExchangeExponent].set("HeatExchangeExponent", 0.75, "---");
	air.m_para[CC::P_VaporExchangeCoefficient].set("VaporExchangeCoefficient", 7.32e-08, "s/m");
	air.m_para[CC::P_VaporExchangeSlope].set("VaporExchangeSlope", 2.5e-08, "s/m");
	air.m_para[CC::P_VaporExchangeExponent].set("VaporExchangeExponent", 0.5, "---");
	CC foil;
	foil.m_name = "Foil";
	foil.m_type = CC::C_Foil;
	foil.m_foilName = "PE foil";
	foil.m_para[CC::P_VaporDiffusionSD].set("VaporDiffusionSD", 1500.25, "m");
	CC gap;
	gap.m_name = "Gap";
	gap.m_type = CC::C_AdditionalResistance;
	gap.m_para[CC::P_HeatConductionResistance].set("HeatConductionResistance", 0.0125, "m2K/W");
	gap.m_para[CC::P_VaporDiffusionSD].set("VaporDiffusionSD", 0.25, "m");
	gap.m_para[CC::P_WaterConductionResistance].set("WaterConductionResistance", 1e20, "m2K/W");
	gap.m_para[CC::P_AirConvectionResistance].set("AirConvectionResistance", 9.9e19, "m2K/W");
	p.conditions.contactConditions = {air, foil, gap};
	const char * names[] = {"Air gap", "Foil", "Gap"};
	for (unsigned int i = 0; i < 3; ++i) {
		VALLORN::Assignment a;
		a.m_type = VALLORN::Assignment::AT_ContactCondition;
		a.m_location = VALLORN::Assignment::AL_Right;
		a.m_reference = names[i];
		a.m_range = VALLORN::Range(i, 0, 0, i, 0, 0);
		p.assignments.m_assignments.push_back(a);
	}
}

void PrintTo(const NumberFramesCase & c, std::ostream * os) { *os << c.name; }

class NumberFrames : public ReportFramesPrint, public ::testing::WithParamInterface<NumberFramesCase> {};

TEST_P(NumberFrames, numbersKeepToOneLineAndTablesToThePage) {
	const NumberFramesCase & c = GetParam();
	VALLORN::Project & p = loadExample(c.example, c.frames);
	if (c.arrange)
		c.arrange(p);
	std::unique_ptr<Wendle::Report> report;
	switch (c.kind) {
		case NumberFramesCase::Input1D: report.reset(new VlrReportInput1D(settings())); break;
		case NumberFramesCase::Input2D: report.reset(new VlrReportInput2D(settings())); break;
		case NumberFramesCase::LocationClimate: report.reset(new VlrReportLocationClimate(settings())); break;
	}
	VlrReportData data(&p);
	report->setReportData(&data);
	VlrReportNumbers::expectNumbersOnOneLine(*report);
	// the pages at the large font, to look at
	const ApplicationFontSize font(14);
	print(*report, (std::string("numbers_") + c.name + ".pdf").c_str());
}

INSTANTIATE_TEST_SUITE_P(InputFrames, NumberFrames, ::testing::Values(
	NumberFramesCase{"ExteriorWallConditions", "ExteriorWall", NumberFramesCase::Input1D,
					 {RF_SolverSettings, RF_Interfaces, RF_ContactConditions, RF_InitialConditions, RF_FieldConditions, RF_Outputs}, nullptr},
	NumberFramesCase{"VOCEmission1DConditions", "VOCEmission1D", NumberFramesCase::Input1D,
					 {RF_SolverSettings, RF_Interfaces, RF_ContactConditions, RF_InitialConditions, RF_FieldConditions, RF_Outputs}, nullptr},
	NumberFramesCase{"Wall1DConditions", "Wall1D", NumberFramesCase::Input1D,
					 {RF_SolverSettings, RF_Interfaces, RF_ContactConditions, RF_InitialConditions, RF_FieldConditions, RF_Outputs}, nullptr},
	NumberFramesCase{"Section2DConditions", "Section2D", NumberFramesCase::Input2D,
					 {RF_SolverSettings, RF_Interfaces, RF_ContactConditions, RF_InitialConditions, RF_FieldConditions, RF_Outputs}, nullptr},
	NumberFramesCase{"HeatedScreed2DConditions", "HeatedScreed2D", NumberFramesCase::Input2D,
					 {RF_SolverSettings, RF_Interfaces, RF_ContactConditions, RF_InitialConditions, RF_FieldConditions, RF_Outputs}, nullptr},
	NumberFramesCase{"Wall1DContactConditions", "Wall1D", NumberFramesCase::Input1D, {RF_ContactConditions},
					 addContactConditions},
	NumberFramesCase{"ExteriorWallLocationClimate", "ExteriorWall", NumberFramesCase::LocationClimate,
					 {RF_ClimateDescription, RF_ClimateAdditional}, nullptr}),
	[](const ::testing::TestParamInfo<NumberFramesCase> & info) { return std::string(info.param.name); });

TEST_F(ReportFramesPrint, aLayerTooThinForItsNameIsNamedInTheLegend) {
	// the emission example: 16 mm of board beside 2.5 m of room air, a sliver in the sketch
	loadExample("VOCEmission1D", {RF_Construction});
	ReportOn<VlrReportInput1D> report(settings(), handler().project());
	const std::string text = print(report, "vocemission1d_construction.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	auto count = [&](const std::string & what) {
		int n = 0;
		for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
			++n;
		return n;
	};
	// the board's name does not fit its sliver: both layers numbered, named in the legend below
	// the sketch and in the materials table, no name drawn over the layer borders
	EXPECT_EQ(count("RoomAir"), 2) << text;
	EXPECT_EQ(count("ParticleBoard"), 2) << text;
	EXPECT_TRUE(contains(text, "0 - ParticleBoard")) << text;
	EXPECT_TRUE(contains(text, "1 - RoomAir")) << text;
	EXPECT_LT(text.find("RoomAir"), text.find("Materials")) << text;
}

TEST_F(ReportFramesPrint, constructionAlongYSaysBottomAndTop) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_Construction});
	std::swap(p.discretization.m_xSteps, p.discretization.m_ySteps);
	for (VALLORN::Assignment & a : p.assignments.m_assignments) {
		a.m_range = VALLORN::Range(a.m_range.m_bottom, a.m_range.m_left, 0, a.m_range.m_top, a.m_range.m_right, 0);
		if (a.m_location == VALLORN::Assignment::AL_Left)
			a.m_location = VALLORN::Assignment::AL_Bottom;
		else if (a.m_location == VALLORN::Assignment::AL_Right)
			a.m_location = VALLORN::Assignment::AL_Top;
	}
	// an indoor interface at the bottom, the outside left to the detailed definition
	for (VALLORN::Interface & i : p.conditions.interfaces)
		if (i.m_name == "Outside") {
			i.m_type = VALLORN::Interface::IT_EngineeringIndoor;
			i.m_climateTypeIndoor = VALLORN::Interface::climateTypeIndoor_t(2);
		}
	ReportOn<VlrReportInput1D> report(settings(), p);
	ASSERT_EQ(report.m_projectHelper.m_projectType, VlrReportProjectHelper::PT_1DY);
	const std::string text = print(report, "iny.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "bottom inside Outside DIN 4108-3 2014")) << text;
	EXPECT_TRUE(contains(text, "top Inside detailed"));
	EXPECT_TRUE(contains(text, "Surface resistance bottom"));
	EXPECT_TRUE(contains(text, "Surface resistance top"));
	EXPECT_FALSE(contains(text, "Surface resistance left"));

	// the sketch labels: the indoor interface replaces "bottom", the detailed one without side says so
	VlrReportFrameConstructionView1DHelper helper(&report, report.textDocument());
	Wendle::ReportFrameBase frame(&report, report.textDocument());
	QImage device(800, 600, QImage::Format_ARGB32);
	helper.update(&frame, &device, 800, false);
	EXPECT_EQ(helper.setup().m_leftLabel, QString("inside"));
	EXPECT_EQ(helper.setup().m_rightLabel, QString("detailed"));
	// at 800 pixels the names do not all fit: numbers in the layers, the legend below
	EXPECT_TRUE(helper.numbersLayers());
	EXPECT_EQ(frame.items().size(), 2u);
	ASSERT_EQ(helper.setup().m_layers.size(), 4);
	EXPECT_EQ(helper.setup().m_layers[1].m_name, QString("1"));
	EXPECT_EQ(helper.setup().m_layers[1].m_color, QColor("#b04a2a"));
	EXPECT_EQ(helper.setup().m_layers[1].m_materialIndex, 1);
}

TEST_F(ReportFramesPrint, sketchLabelsOfGroundAndSharedInterfaces) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_Construction});
	VlrReportInput1D report(settings());
	VlrReportData data(&p);
	for (VALLORN::Interface & i : p.conditions.interfaces)
		if (i.m_name == "Outside")
			i.m_type = VALLORN::Interface::IT_GroundContact;
	report.setReportData(&data);
	VlrReportFrameConstructionView1DHelper helper(&report, report.textDocument());
	Wendle::ReportFrameBase frame(&report, report.textDocument());
	QImage device(800, 600, QImage::Format_ARGB32);
	helper.update(&frame, &device, 800, false);
	EXPECT_EQ(helper.setup().m_leftLabel, QString("left")) << "ground keeps the side";
	EXPECT_EQ(helper.setup().m_rightLabel, QString("detailed"));
	// the same interface at both ends replaces the left label only
	report.m_projectHelper.m_rightInterface = "Outside";
	for (VALLORN::Interface & i : p.conditions.interfaces)
		if (i.m_name == "Outside")
			i.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
	helper.update(&frame, &device, 800, false);
	EXPECT_EQ(helper.setup().m_leftLabel, QString("outside"));
	EXPECT_EQ(helper.setup().m_rightLabel, QString("right"));
}

TEST_F(ReportFramesPrint, materialsTableCellsAndMissingData) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_Construction});
	// a brick file without mu, a name with "<", and a material without file
	const std::filesystem::path dir = std::filesystem::path(m_tmp.m_path) / "materials";
	const std::string brick = (dir / "ClayBrick_101.m6").string();
	std::ifstream in(brick);
	ASSERT_TRUE(in.good()) << brick;
	std::string line, content;
	while (std::getline(in, line))
		if (line.find("MEW") == std::string::npos)
			content += line + "\n";
	in.close();
	const std::string noMu = (dir / "ClayBrickNoMu_901.m6").string();
	std::ofstream(noMu) << content;
	for (VALLORN::MaterialReference & r : p.materials.m_materialReferences) {
		if (r.m_name == "ClayBrick")
			r.m_filePath = KOR::Path(noMu);
		if (r.m_name == "LimePlaster")
			r.m_name = "Plaster <lime>";
		if (r.m_name == "MineralWool")
			r.m_filePath = KOR::Path((dir / "missing.m6").string());
	}
	for (VALLORN::Assignment & a : p.assignments.m_assignments)
		if (a.m_reference == "LimePlaster")
			a.m_reference = "Plaster <lime>";
	for (VALLORN::Interface & i : p.conditions.interfaces)
		i.m_otherSideType = i.m_name == "Outside" ? VALLORN::Interface::OS_SideOutdoor : VALLORN::Interface::OS_SideIndoor;
	ReportOn<VlrReportInput1D> report(settings(), p);
	Wendle::Table table(true, QSize());
	VlrReportConstructionTables::fillMaterialsTable(table, settings(), report, "VlrReportFrameConstruction1D");
	ASSERT_EQ(table.rows(), 5);
	ASSERT_EQ(table.columns(), 8);
	EXPECT_EQ(table.headerRows(), 2) << "names and units stay together above the first material";
	EXPECT_EQ(table.cell(7, 1).m_text, QString::fromUtf8("kg/m\u00b3"));
	EXPECT_EQ(table.cell(2, 1).m_text, QString::fromUtf8("W/(m\u00b7K)"));
	EXPECT_EQ(table.cell(5, 1).m_text, QString::fromUtf8("kg/(m\u00b2\u00b7s\u00bd)"));
	EXPECT_EQ(table.cell(4, 1).m_text, QString::fromUtf8("\u2013"));
	// rows by name: ClayBrick, MineralWool, Plaster <lime>
	EXPECT_EQ(table.cell(1, 2).m_text, QString("ClayBrick"));
	EXPECT_EQ(table.cell(0, 2).backgroundColor(), QColor("#b04a2a"));
	EXPECT_FALSE(table.cell(2, 2).m_text.isEmpty());
	EXPECT_EQ(table.cell(2, 2).m_alignment, Qt::Alignment(Qt::AlignRight));
	EXPECT_TRUE(table.cell(4, 2).m_text.isEmpty()) << "no mu in the file";
	EXPECT_FALSE(table.cell(5, 2).m_text.isEmpty());
	EXPECT_EQ(table.cell(1, 3).m_text, QString("MineralWool"));
	for (int c = 2; c < 8; ++c)
		EXPECT_TRUE(table.cell(c, 3).m_text.isEmpty()) << "no file, column " << c;
	EXPECT_EQ(table.cell(1, 4).m_text, QString("Plaster &lt;lime&gt;"));
	// water contents in kg/m3 from m3/m3; a parameter the file lacks leaves its cell empty
	const MM::Material & plaster = report.m_projectHelper.m_materials.at("Plaster <lime>");
	const KOR::Parameter & wsat = plaster.m_paraStorage[MM::Material::MP_THETA_EFF];
	ASSERT_FALSE(wsat.m_name.empty());
	EXPECT_EQ(table.cell(7, 4).m_text, QString::number(1000 * wsat.get_value("m3/m3"), 'f', 1));
	// the file gives no w80: it is the storage function at 80 % relative humidity, by Kelvin's
	// law at 23 C the capillary pressure -ln(0.8) rho_w R_v T, read off the file's
	// Theta_l(log pC) table between its two neighbouring points
	ASSERT_TRUE(plaster.m_paraStorage[MM::Material::MP_THETA_80].m_name.empty());
	const KOR::LinearSpline & thetaPC = plaster.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de];
	const double logPC80 = std::log10(-std::log(0.8) * 1000 * 461.89 * 296.15);
	ASSERT_NEAR(logPC80, 7.4846, 1e-4);
	std::size_t k = 1;
	while (k + 1 < thetaPC.x().size() && thetaPC.x()[k] < logPC80)
		++k;
	const double x0 = thetaPC.x()[k - 1], x1 = thetaPC.x()[k];
	const double theta80 = thetaPC.y()[k - 1] + (thetaPC.y()[k] - thetaPC.y()[k - 1]) * (logPC80 - x0) / (x1 - x0);
	ASSERT_NEAR(theta80, 0.007967, 1e-6) << "lime plaster: between 7.48 (0.008) and 7.97 (0.0045)";
	EXPECT_NEAR(VlrReportConstructionTables::theta80(plaster), theta80, 1e-6);
	EXPECT_EQ(table.cell(6, 4).m_text, QString::number(1000 * theta80, 'f', 1));
	// a given THETA_80 wins over the function
	MM::Material given = plaster;
	given.m_paraStorage[MM::Material::MP_THETA_80].set("THETA_80", 0.05, KOR::Unit("m3/m3"));
	EXPECT_DOUBLE_EQ(VlrReportConstructionTables::theta80(given), 0.05);
	// without a storage function there is no w80
	MM::Material none = plaster;
	none.m_moistureStorage.clear();
	EXPECT_TRUE(std::isnan(VlrReportConstructionTables::theta80(none)));
	EXPECT_EQ(table.cell(2, 4).m_text,
			  QString::number(plaster.m_paraTransport[MM::Material::MP_LAMBDA].get_value("W/mK"), 'f', 4));

	// R and U are not available without the wool's data; the frame names it
	EXPECT_FALSE(report.m_projectHelper.m_thermalResistanceValid);
	const std::string text = print(report, "missing.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Plaster <lime>")) << text;
	EXPECT_TRUE(contains(text, "Thermal resistance not available"));
	EXPECT_TRUE(contains(text, "U-value not available"));
	EXPECT_TRUE(contains(text, "Thermal resistance and U-value are not available: no material data for MineralWool."));
}

TEST_F(ReportFramesPrint, constructionFrameOfTheSection) {
	// the construction frame alone fits one page (a table cut at a page break keeps its cut
	// rows in the PDF's text, which would garble the text read back)
	VALLORN::Project & p = loadExample("Section2D", {RF_Construction});
	ReportOn<VlrReportInput2D> report(settings(), p);
	ASSERT_EQ(report.m_projectHelper.m_projectType, VlrReportProjectHelper::PT_2D);
	EXPECT_EQ(report.m_sketchNumbers.at(RF_Construction), std::vector<int>{1});
	std::string text = print(report, "section.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Construction sketch. Distances in m.")) << text;
	EXPECT_TRUE(contains(text, "Interfaces (boundary conditions)"));
	EXPECT_TRUE(contains(text, "Position Name Type"));
	// every interface of the project, in project order
	std::size_t last = 0;
	for (const VALLORN::Interface & i : p.conditions.interfaces) {
		const std::size_t at = squeezed(text).find(squeezed(i.m_name), last);
		EXPECT_NE(at, std::string::npos) << i.m_name;
		last = at == std::string::npos ? last : at;
	}
	EXPECT_TRUE(contains(text, "Location settings"));
	// a unit of blanks only gives metres, another unit names itself
	ConstructionViewSettings sketch = settings().sketchSetting(RF_Construction, 1);
	sketch.m_labelUnit = "  ";
	settings().setSketchSetting(RF_Construction, 1, sketch);
	text = print(report, "blanks.pdf");
	EXPECT_TRUE(contains(text, "Construction sketch. Distances in m.")) << text;
	sketch.m_labelUnit = "cm";
	settings().setSketchSetting(RF_Construction, 1, sketch);
	text = print(report, "cm.pdf");
	EXPECT_TRUE(contains(text, "Construction sketch. Distances in cm.")) << text;
	settings().clearSketchSettings();
}

TEST_F(ReportFramesPrint, registeredTwoDimensionalFrameKnowsItsSketches) {
	VALLORN::Project & p = loadExample("Section2D", {RF_Construction});
	ReportOn<VlrReportOutput2D> report(settings(), p);
	VlrReportFrameConstruction2D frame(&report, report.textDocument());
	EXPECT_EQ(frame.m_numbersInFrame, std::vector<int>{1});
	EXPECT_EQ(frame.sketchCount(), 1);
	EXPECT_EQ(frame.frameType(), -1) << "until the report sets it";
	frame.setFrameType(RF_Construction);
	QImage device(1000, 1400, QImage::Format_ARGB32);
	frame.update(&device, 1000);
	// title, sketch, caption, materials title and table, interfaces title and table, location title and table
	EXPECT_EQ(frame.items().size(), 9u);
}

/*	Colour maps: the file format (round trip, the load errors with their log and box, the
	silent reader), the editor's actions on a colour-grid model driven as a user does, the
	preset scan and its icons. Under scripts/gui-screenshots.sh the editor is saved as
	"plotvane-colormap-editor.png".
*/
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <KOR_MessageHandler.h>

#include <Plv_ColorMap.h>
#include <Plv_ColorMapEditWidget.h>
#include <Plv_ColorMapFile.h>
#include <Plv_LineSeriesContentModel.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "FileDialogTestSupport.h"
#define PLOTVANE_TEST_GUI_PRINTTO
#include "PlotvaneTestSupport.h"

using PLV::ColorMap;
using PLV::ColorMapEditWidget;
using PlotvaneTest::answerFileDialog;

using PlotvaneTest::writeFileBytes;
namespace {

// The tests read the grid's colour map with seriesData and replace it with setSeriesData under
// this one role.
const int MAP_ROLE = PLV::AbstractColorGridSeriesModel::ColorGridColorMap;

QString qs(const std::string & s) { return QString::fromStdString(s); }


/*! A map with source stops (red, green, blue) resampled to 4 intervals, alpha colour set. */
ColorMap sourceStopMap() {
	// The source stops must be set before interpolateColorMap, which computes the linear stops
	// from them: 4 intervals give 5 stops.
	ColorMap m;
	m.m_originalColorStops = {ColorMap::ColorStop(0, Qt::red), ColorMap::ColorStop(0.3, Qt::green),
							  ColorMap::ColorStop(1, Qt::blue)};
	m.interpolateColorMap(4);
	m.m_alphaColor = QColor("#123456");
	return m;
}

/*! A linear map of n stops from black to white, written as a colour-map file. */
void writeLinearMapFile(const QString & file, int n) {
	// setLinearMap takes a number of intervals, one less than the number of stops, so n = 300
	// passes 299. With n = 0 the subtraction would wrap to a huge unsigned value, so n must be at
	// least 1.
	ColorMap m;
	m.setLinearMap(Qt::black, Qt::white, static_cast<unsigned int>(n - 1));
	// A failing ASSERT leaves only this helper, not the test that called it; the test is marked as
	// failed but runs on. ASSERT macros also require the helper to return void.
	ASSERT_TRUE(PLV::writeColorMapFile(file, m));
}

// Each test gets a fresh temporary directory, a small colour grid and an editor bound to it. Tests
// act on the editor's widgets or on the model, and then check the other side.
class ColorMapEditorTest : public ::testing::Test {
protected:
	// The 4 and 3 coordinates bound 3 by 2 cells, which take the six values. Their range of 1 to 6
	// is what the Screenshot test expects in the table.
	ColorMapEditorTest() : grid({0, 1, 2, 3}, {0, 1, 2}, 3, 2, {1, 2, 3, 4, 5, 6}) {}
	void SetUp() override {
		// The editor looks for preset files in the directory it is given. That directory is still
		// empty here, so only the built-in presets are filled.
		editor.reset(new ColorMapEditWidget(nullptr, qs(dir.path(""))));
		editor->setModel(&grid);
	}
	// Returns a copy read from the model at the time of the call, so a result kept from before an
	// action serves as the state to compare with.
	ColorMap map() const { return grid.seriesData(0, MAP_ROLE).value<ColorMap>(); }
	// This and the two lookups below go by object name. findChild gives null for a name the editor
	// does not have, and most callers use the result unchecked, so a renamed widget must be
	// renamed here too.
	QTableWidget * table() const { return editor->findChild<QTableWidget *>("stopPointTable"); }
	QSpinBox * count() const { return editor->findChild<QSpinBox *>("spinBoxCount"); }
	QPushButton * pushButton(const char * name) const { return editor->findChild<QPushButton *>(name); }

	// Members are destroyed in reverse order: the editor goes first, while the grid it is bound to
	// still exists, and the directory goes last. Keep this order when adding members.
	VallornTest::TempDir				dir;
	PlotvaneTest::GridModel				grid;
	std::unique_ptr<ColorMapEditWidget>	editor;
};

} // namespace


// *** files ***

TEST(ColorMapFile, RoundTripKeepsTypeStopsAndAlpha) {
	VallornTest::TempDir dir;
	const QString file = qs(dir.path("map.k2colormap"));
	const ColorMap written = sourceStopMap();
	ASSERT_TRUE(PLV::writeColorMapFile(file, written));
	ColorMap read;
	// The target starts with other colours and 3 stops instead of 5, so the stop checks pass only
	// if the reader replaces what was there.
	read.setLinearMap(Qt::white, Qt::black, 2);
	ASSERT_TRUE(PLV::readColorMapFile(file, read, "[test]"));
	EXPECT_EQ(read.m_type, written.m_type);
	EXPECT_EQ(read.m_alphaColor, written.m_alphaColor);
	// This has to be an ASSERT: the loop below uses the same index for both lists.
	ASSERT_EQ(read.m_linearColorStops.size(), written.m_linearColorStops.size());
	for (int i = 0; i < read.m_linearColorStops.size(); ++i) {
		// The tolerance allows for positions that were rounded when written as decimal text.
		EXPECT_NEAR(read.m_linearColorStops[i].m_pos, written.m_linearColorStops[i].m_pos, 1e-5);
		EXPECT_EQ(read.m_linearColorStops[i].m_color.name(), written.m_linearColorStops[i].m_color.name());	// as written: #rrggbb
	}
	ASSERT_EQ(read.m_originalColorStops.size(), 3);
	EXPECT_NEAR(read.m_originalColorStops[1].m_pos, 0.3, 1e-5);
	// the silent reader gives the same map
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(PLV::colorMapFromText(f.readAll()).m_linearColorStops.size(), written.m_linearColorStops.size());
}

TEST(ColorMapFile, SilentReaderGivesTheDefaultForAnythingElse) {
	// The expected count comes from a default-constructed map, so the test holds whatever the
	// default is.
	const int defaultStops = ColorMap().m_linearColorStops.size();
	// The texts are, in turn, empty, not XML, a wrong root, the right root without children, and
	// the right root with a foreign child.
	for (const char * text : {"", "not xml <", "<ColorMap/>", "<KelvaneColorMap/>",
							  "<KelvaneColorMap><Other/></KelvaneColorMap>"}) {
		SCOPED_TRACE(text);
		EXPECT_EQ(PLV::colorMapFromText(text).m_linearColorStops.size(), defaultStops);
	}
}

// One source stop leaves nothing to interpolate between, so the result is built from the end
// colours of the linear map. Here 3 intervals from red to blue become 6, which makes 7 stops, and
// the green source stop is dropped.
TEST(ColorMapFile, ResamplingASingleSourceStopGivesALinearMap) {
	ColorMap m;
	m.setLinearMap(Qt::red, Qt::blue, 3);
	m.m_originalColorStops = {ColorMap::ColorStop(0.5, Qt::green)};
	const ColorMap r = PLV::resampledColorMap(m, 6);
	ASSERT_EQ(r.m_linearColorStops.size(), 7);
	EXPECT_EQ(r.m_linearColorStops.front().m_color, QColor(Qt::red));
	EXPECT_EQ(r.m_linearColorStops.back().m_color, QColor(Qt::blue));
	EXPECT_TRUE(r.m_originalColorStops.isEmpty());
}


// *** loading and saving through the editor ***

struct LoadErrorCase {
	// Becomes the last part of the test's name, so it must be unique among the cases and hold only
	// letters, digits and underscores.
	const char *	name;
	const char *	content;
	const char *	logged;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ColorMapLoadError : public ColorMapEditorTest, public ::testing::WithParamInterface<LoadErrorCase> {};

// Each case writes a bad file, loads it through the button, and checks three results: the message
// box, the logged error and the untouched model.
TEST_P(ColorMapLoadError, FileErrorBoxAndModelUnchanged) {
	const LoadErrorCase & c = GetParam();
	const QString file = qs(dir.path("bad.k2colormap"));
	writeFileBytes(file, c.content);
	const ColorMap before = map();
	VallornTest::CapturingMessageHandler messages;
	std::string error;
	const QString logFile = qs(dir.path("errors.log"));
	// An open log file changes the text of the box: it then points to the log instead of naming
	// the colour-map file. LoadErrorWithoutLogFileNamesTheFile covers the other wording.
	ASSERT_TRUE(messages.openLogFile(logFile.toStdString(), false, error)) << error;
	// The box appears while the click is still being handled, so the click is passed in as a
	// callback and the helper can be ready for the box beforehand.
	const VallornGuiTest::MessageBoxSeen box = VallornGuiTest::expectNextMessageBox(
		[&]() { answerFileDialog(pushButton("buttonLoadMap"), file, QString()); }, QMessageBox::Ok);
	messages.closeLogFile();
	EXPECT_TRUE(box.appeared);
	EXPECT_EQ(box.title, QString("File error"));
	EXPECT_EQ(box.text, "Error reading color map from file. See logfile '" + logFile + "' for details.");
	bool found = false;
	// Looks for the expected words anywhere in any error message, so further messages and
	// surrounding text such as a path do not matter.
	for (const std::string & t : messages.texts(KOR::MSG_ERROR))
		found = found || t.find(c.logged) != std::string::npos;
	EXPECT_TRUE(found) << c.logged;
	EXPECT_EQ(map().m_linearColorStops.size(), before.m_linearColorStops.size());
	EXPECT_EQ(map().m_linearColorStops.front().m_color, before.m_linearColorStops.front().m_color);
}

INSTANTIATE_TEST_SUITE_P(Files, ColorMapLoadError, ::testing::Values(
	LoadErrorCase{"other_root", "<ColorMap><Type>LinearMap</Type></ColorMap>", "Expected KelvaneColorMap as root node in XML file."},
	LoadErrorCase{"no_color_map", "<KelvaneColorMap fileVersion=\"1.0\"><Other/></KelvaneColorMap>",
				  "Expected top-level 'ColorMap' element."},
	LoadErrorCase{"syntax_error", "<?xml version=\"1.0\"?>\n<KelvaneColorMap>\n<ColorMap &/>\n</KelvaneColorMap>\n",
				  "Error in line 3 of file"}),
	[](const ::testing::TestParamInfo<LoadErrorCase> & i) { return std::string(i.param.name); });

TEST_F(ColorMapEditorTest, LoadErrorWithoutLogFileNamesTheFile) {
	const QString file = qs(dir.path("bad.k2colormap"));
	writeFileBytes(file, "<ColorMap/>");
	VallornTest::CapturingMessageHandler messages;
	const VallornGuiTest::MessageBoxSeen box = VallornGuiTest::watchNextMessageBox(
		[&]() { answerFileDialog(pushButton("buttonLoadMap"), file, QString()); }, QMessageBox::Ok);
	EXPECT_EQ(box.text, "Error reading color map from file '" + file + "'.");
}

TEST_F(ColorMapEditorTest, SaveAndLoadAgain) {
	grid.setSeriesData(QVariant::fromValue(sourceStopMap()), 0, MAP_ROLE);
	// Both names get the suffix appended: "mine" becomes "mine.k2colormap", and "other.K2COLORMAP"
	// becomes "other.K2COLORMAP.k2colormap", because an upper-case suffix does not count as one.
	for (const char * typed : {"mine", "other.K2COLORMAP"}) {
		SCOPED_TRACE(typed);
		const QString start = answerFileDialog(pushButton("buttonSaveMap"), qs(dir.path(typed)), QString());
		EXPECT_TRUE(QFile::exists(qs(dir.path(typed)) + ".k2colormap"));
	}
	// loading resamples the source stops to the current interval count
	count()->setValue(6);
	// Replaces the saved map in the model, so that the checks after loading cannot be met by what
	// was left there.
	grid.setSeriesData(QVariant::fromValue(ColorMap()), 0, MAP_ROLE);
	// Set again because the map just put in has its own interval count. The load below is to
	// resample to 6 intervals.
	count()->setValue(6);
	answerFileDialog(pushButton("buttonLoadMap"), qs(dir.path("mine.k2colormap")), QString());
	EXPECT_EQ(map().m_originalColorStops.size(), 3);
	EXPECT_EQ(map().m_linearColorStops.size(), count()->value() + 1);
	EXPECT_EQ(map().m_alphaColor, QColor("#123456"));
	// the next file dialog starts where the last file was
	EXPECT_EQ(answerFileDialog(pushButton("buttonLoadMap"), QString(), QString()), QDir(qs(dir.path(""))).absolutePath());
}

// A map without source stops is not resampled from its 300 stops: it is built anew between its end
// colours with the editor's count, so 10 intervals give 11 stops.
TEST_F(ColorMapEditorTest, LoadingALongLinearMapRegeneratesItWithTheIntervalCount) {
	const QString file = qs(dir.path("long.k2colormap"));
	writeLinearMapFile(file, 300);
	ASSERT_EQ(count()->value(), 10);
	answerFileDialog(pushButton("buttonLoadMap"), file, QString());
	ASSERT_EQ(map().m_linearColorStops.size(), 11);
	EXPECT_EQ(map().m_linearColorStops.front().m_color, QColor(Qt::black));
	EXPECT_EQ(map().m_linearColorStops.back().m_color, QColor(Qt::white));
}

// A directory in the way makes the write fail even for a user whom file permissions would not
// stop, such as root.
TEST_F(ColorMapEditorTest, UnwritableFileIsReported) {
	// the name chosen gets the suffix, and that name is taken by a directory
	ASSERT_TRUE(QDir().mkpath(qs(dir.path("map.k2colormap"))));
	const QString target = qs(dir.path("map.k2colormap"));
	const VallornGuiTest::MessageBoxSeen box = VallornGuiTest::expectNextMessageBox(
		[&]() { answerFileDialog(pushButton("buttonSaveMap"), qs(dir.path("map")), QString()); }, QMessageBox::Ok);
	EXPECT_TRUE(box.appeared);
	EXPECT_EQ(box.title, QString("File error"));
	EXPECT_EQ(box.text, "Cannot write the color map to file '" + target + "'.");
	// The failed save must not have removed or replaced the directory.
	EXPECT_TRUE(QFileInfo(target).isDir());
}


// *** editing ***

TEST_F(ColorMapEditorTest, TableShowsTheStopsLastFirst) {
	// Table row r shows stop n - 1 - r, so the highest value is on top. Row 0 pairs the last stop
	// with the upper end of the value range, row n - 1 the first stop with the lower end.
	const ColorMap m = map();
	const int n = m.m_linearColorStops.size();
	ASSERT_EQ(table()->rowCount(), n);
	EXPECT_EQ(count()->value(), n - 1);
	EXPECT_EQ(table()->item(0, 0)->background().color(), m.m_linearColorStops.back().m_color);
	EXPECT_EQ(table()->item(n - 1, 0)->background().color(), m.m_linearColorStops.front().m_color);
	const QPair<double, double> range = grid.seriesData(0, PLV::AbstractColorGridSeriesModel::ColorGridValueRange)
											.value<QPair<double, double>>();
	// The number is read from the user role, not from the cell's text, so formatting for display
	// does not affect the comparison.
	EXPECT_DOUBLE_EQ(table()->item(0, 1)->data(Qt::UserRole).toDouble(), range.second);
	EXPECT_DOUBLE_EQ(table()->item(n - 1, 1)->data(Qt::UserRole).toDouble(), range.first);
	// Without item flags the value cell can be neither selected nor edited.
	EXPECT_EQ(table()->item(0, 1)->flags(), Qt::NoItemFlags);
}

TEST_F(ColorMapEditorTest, GenerateInvertIntervalsAndCellEdit) {
	const QColor first = map().m_linearColorStops.front().m_color;
	const QColor last = map().m_linearColorStops.back().m_color;
	// With signals on, changing the count would itself regenerate the map. Blocking them leaves
	// that to the button, which is what is tested here.
	count()->blockSignals(true);
	count()->setValue(4);
	count()->blockSignals(false);
	QTest::mouseClick(pushButton("pushButtonGenerateHSVMap"), Qt::LeftButton);
	ColorMap m = map();
	ASSERT_EQ(m.m_linearColorStops.size(), 5);
	for (int i = 0; i < 5; ++i)
		EXPECT_DOUBLE_EQ(m.m_linearColorStops[i].m_pos, i * 0.25);
	EXPECT_EQ(m.m_linearColorStops.front().m_color, first);
	EXPECT_EQ(m.m_linearColorStops.back().m_color, last);
	EXPECT_EQ(table()->rowCount(), 5);

	// Inverting reverses the colours while the positions stay ascending: the second stop is still
	// at 0.25. Doing it twice must give back the generated map.
	QTest::mouseClick(pushButton("pushButtonInvertColorMap"), Qt::LeftButton);
	EXPECT_EQ(map().m_linearColorStops.front().m_color, last);
	EXPECT_DOUBLE_EQ(map().m_linearColorStops[1].m_pos, 0.25);
	QTest::mouseClick(pushButton("pushButtonInvertColorMap"), Qt::LeftButton);
	for (int i = 0; i < 5; ++i) {
		EXPECT_DOUBLE_EQ(map().m_linearColorStops[i].m_pos, m.m_linearColorStops[i].m_pos);
		EXPECT_EQ(map().m_linearColorStops[i].m_color, m.m_linearColorStops[i].m_color);
	}

	// a linear map is regenerated with the new count; source stops are resampled
	count()->setValue(8);
	EXPECT_EQ(map().m_linearColorStops.size(), 9);
	EXPECT_EQ(map().m_linearColorStops.back().m_color, last);
	grid.setSeriesData(QVariant::fromValue(sourceStopMap()), 0, MAP_ROLE);
	// The 20 intervals are sampled from the three source stops, which stay in the map. Later
	// changes of the count can thus start from the source colours again and not from earlier
	// samples.
	count()->setValue(20);
	EXPECT_EQ(map().m_linearColorStops.size(), 21);
	EXPECT_EQ(map().m_linearColorStops.front().m_color, QColor(Qt::red));
	EXPECT_EQ(map().m_originalColorStops.size(), 3);

	// a new colour in the top row is the last stop's
	table()->item(0, 0)->setBackground(QColor("#abcdef"));
	// Setting the background makes the table report a changed item, and the editor carries the
	// colour over to the model. Only that stop changes; the count stays at 21.
	EXPECT_EQ(map().m_linearColorStops.back().m_color, QColor("#abcdef"));
	EXPECT_EQ(map().m_linearColorStops.size(), 21);
}

// Binding a model without a colour scale also releases the previous one, so the editor ends up
// with no model at all.
TEST_F(ColorMapEditorTest, OtherChartKindsLeaveTheEditorUnbound) {
	PLV::LineSeriesContentModel lines;
	editor->setModel(&lines);
	EXPECT_EQ(editor->model(), nullptr);
	const int rows = table()->rowCount();
	QTest::mouseClick(pushButton("pushButtonInvertColorMap"), Qt::LeftButton);	// nothing to change
	// This map has 5 stops, so a table still following the grid would change to 5 rows.
	grid.setSeriesData(QVariant::fromValue(sourceStopMap()), 0, MAP_ROLE);
	EXPECT_EQ(table()->rowCount(), rows);	// no longer follows the grid
	// A vector field is accepted because it shares the colour-scale base class with the colour
	// grid.
	PlotvaneTest::FieldModel field({0, 1}, {0, 0}, {1, 2}, {0, 1});
	editor->setModel(&field);
	EXPECT_EQ(editor->model(), &field);
}


// *** presets ***

TEST(ColorMapPresets, ScanFillsTheFreeSlotsInOrderAndDrawsIcons) {
	VallornTest::TempDir dir;
	// There are more files than free slots: 5 of the 14 slots are built in, so map00 to map08 fill
	// the other nine and map09 to map14 appear only in fileColorMaps().
	for (int i = 0; i < 15; ++i) {
		// three stops each: the icons repeat the last stop below line 2
		ColorMap m;
		// Hue steps of 20 give each file its own first colour, from 0 up to 280.
		m.setLinearMap(QColor::fromHsv(i * 20, 255, 255), Qt::black, 2);
		// The leading zero makes order by name equal to order by number; without it "map10" would
		// come before "map2".
		ASSERT_TRUE(PLV::writeColorMapFile(qs(dir.path("map" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".k2colormap")), m));
	}
	// Neither this file nor the text file below may take a slot: this one has the right suffix and
	// structure but no stops, the other has a different suffix.
	writeFileBytes(qs(dir.path("broken.k2colormap")), "<KelvaneColorMap><ColorMap><ColorStops/></ColorMap></KelvaneColorMap>");
	writeFileBytes(qs(dir.path("notes.txt")), "not a colour map");
	// The directory is scanned while the editor is constructed, so all files must be in place
	// before this line.
	ColorMapEditWidget editor(nullptr, qs(dir.path("")));
	// Slots count from 0, but the built-in keys and the button names count from 1: slot 5 belongs
	// to toolButtonPreset6.
	EXPECT_EQ(editor.presetKey(0), QString("built-in:1"));
	EXPECT_EQ(editor.presetKey(4), QString("built-in:5"));
	for (int slot = 5; slot < 14; ++slot)
		EXPECT_EQ(QFileInfo(editor.presetKey(slot)).fileName(), QString("map%1.k2colormap").arg(slot - 5, 2, 10, QChar('0')));
	EXPECT_EQ(editor.fileColorMaps().size(), 15u);	// the broken one has no stops

	const QImage icon = editor.findChild<QToolButton *>("toolButtonPreset6")->icon().pixmap(32, 32).toImage();
	ASSERT_EQ(icon.size(), QSize(32, 32));
	// The 32 intervals asked for do not apply to a linear map from a file, which keeps its own 3
	// stops.
	const ColorMap m = editor.colorMapFromPreset(5, 32);
	ASSERT_EQ(m.m_linearColorStops.size(), 3);
	// Icon row y shows stop y as long as there is one. Rows 17 and 31 lie past the last stop and
	// are clamped to stop 2.
	for (int y : {0, 1, 2, 17, 31})
		for (int x : {0, 16, 31})
			EXPECT_EQ(icon.pixelColor(x, y), m.m_linearColorStops[std::min(y, 2)].m_color) << x << "," << y;
	// built-in maps: 33 stops between the table's colours
	const ColorMap builtIn = editor.colorMapFromPreset(3, 32);
	EXPECT_EQ(builtIn.m_linearColorStops.size(), 33);
	EXPECT_EQ(builtIn.m_linearColorStops.front().m_color, QColor(Qt::white));
}

TEST_F(ColorMapEditorTest, PresetsWriteTheModelOrTellTheSlotIsFree) {
	count()->setValue(6);
	editor->findChild<QToolButton *>("toolButtonPreset2")->click();
	ASSERT_EQ(map().m_linearColorStops.size(), 7);
	EXPECT_EQ(map().m_linearColorStops.front().m_color, QColor("#cfedff"));
	EXPECT_EQ(map().m_linearColorStops.back().m_color, QColor("#000030"));
	// The fixture's directory holds no colour maps, so slot 14 is free and the click only brings
	// up the hint.
	const QString text = VallornGuiTest::answerNextMessageBox(
		[&]() { editor->findChild<QToolButton *>("toolButtonPreset14")->click(); }, QMessageBox::Ok);
	EXPECT_EQ(text, "This preset is currently unused. You may save a color map in directory " + qs(dir.path(""))
					+ " to fill this slot.");
}

// The editor as the picture shows it: the grid's values 1 to 6 (auto-scaled) in ten intervals,
// the highest value on top in the last stop's colour, every stop visible without scrolling, the
// five built-in presets with their icons and nine free slots, and no text cut.
TEST_F(ColorMapEditorTest, Screenshot) {
	QWidget window;
	auto * layout = new QHBoxLayout(&window);
	editor->setParent(&window);
	layout->addWidget(editor.get());
	window.resize(460, 430);
	window.show();
	// Cell positions, visibility and the grabbed picture mean something only once the window is
	// really on screen.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

	EXPECT_EQ(count()->value(), 10);
	ASSERT_EQ(table()->rowCount(), 11);
	// The range 1 to 6 in ten intervals gives steps of 0.5, so row r shows 6 - 0.5 * r; row 3, for
	// example, shows 4.5.
	const QStringList values = {"6", "5.5", "5", "4.5", "4", "3.5", "3", "2.5", "2", "1.5", "1"};
	for (int row = 0; row < 11; ++row) {
		SCOPED_TRACE(row);
		EXPECT_EQ(table()->item(row, 1)->text(), values[row]);
		// inside the view without scrolling, the number whole in its column
		const QRect cell = table()->visualItemRect(table()->item(row, 1));
		EXPECT_GE(cell.top(), 0);
		EXPECT_LE(cell.bottom(), table()->viewport()->height());
		EXPECT_LE(table()->fontMetrics().horizontalAdvance(values[row]), cell.width());
	}
	const QImage shown = table()->viewport()->grab().toImage();
	// Item rectangles are in logical pixels, the grabbed image in device pixels. At a ratio of 2
	// the point (10, 8) is found at (20, 16).
	const qreal dpr = shown.devicePixelRatio();
	auto colourAt = [&](int row) {
		const QPoint c = table()->visualItemRect(table()->item(row, 0)).center();
		return shown.pixelColor(int(c.x() * dpr), int(c.y() * dpr));
	};
	EXPECT_EQ(colourAt(0), map().m_linearColorStops.back().m_color);
	EXPECT_EQ(colourAt(10), map().m_linearColorStops.front().m_color);

	struct Shown { const char * name; const char * text; };
	for (const Shown & b : {Shown{"buttonCalculate", "Calculate Global Min/Max"}, Shown{"pushButtonGenerateHSVMap", "Generate color map"},
							Shown{"pushButtonInvertColorMap", "Invert colormap"}, Shown{"buttonLoadMap", "Load Color Map..."},
							Shown{"buttonSaveMap", "Save Color Map..."}}) {
		SCOPED_TRACE(b.name);
		QPushButton * button = pushButton(b.name);
		ASSERT_NE(button, nullptr);
		EXPECT_EQ(button->text(), QString(b.text));
		EXPECT_TRUE(button->isVisible());
		EXPECT_TRUE(button->isEnabled());
	}
	for (int slot = 1; slot <= 14; ++slot) {
		SCOPED_TRACE(slot);
		auto * preset = editor->findChild<QToolButton *>(QString("toolButtonPreset%1").arg(slot));
		ASSERT_NE(preset, nullptr);
		EXPECT_TRUE(preset->isVisible());
		// Only the five built-in presets have icons here, as there are no files to fill the slots
		// from 6 on.
		EXPECT_EQ(preset->icon().isNull(), slot > 5);
	}
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&window);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();

	VallornGuiTest::screenshot(&window, "plotvane-colormap-editor");
	// Takes the editor out of the window before the window is destroyed. A QWidget deletes its
	// children, and the fixture's unique_ptr would then delete the editor a second time.
	editor->setParent(nullptr);
}


// *** the colour maps and icons of the library's resources ***

TEST(ColorMapResources, SixMapsInFiveSamplings) {
	const QDir dir(":/KelvaneColormaps");
	const QStringList files = dir.entryList(QDir::Files, QDir::Name);
	// Six maps, each in four numbered samplings and one without a number, make 30 files.
	ASSERT_EQ(files.size(), 30) << files.join(", ").toStdString();
	// Only the files without a sampling number give the base names. They are told apart by the
	// underscore, so a map's own name must not contain one.
	QStringList names;
	for (const QString & f : files)
		if (!f.contains('_'))
			names << QFileInfo(f).completeBaseName();
	ASSERT_EQ(names.size(), 6);
	// Fixes the exact form of a stop: five decimals and lower-case hex digits. A stop written
	// differently does not match, and the count below then falls short.
	const QRegularExpression stopLine("<ColorStop index=\"(\\d+)\" position=\"(\\d\\.\\d{5})\" color=\"#[0-9a-f]{6}\" />");
	for (const QString & name : names) {
		// The 0 stands for the file without a number in its name, which has 300 stops.
		for (int n : {30, 50, 100, 300, 0}) {
			const QString path = ":/KelvaneColormaps/" + name + (n > 0 ? QString("_%1").arg(n) : QString()) + ".k2colormap";
			SCOPED_TRACE(path.toStdString());
			const int stops = n > 0 ? n : 300;
			QResource res(path);
			ASSERT_TRUE(res.isValid());
			EXPECT_EQ(res.compressionAlgorithm(), QResource::ZlibCompression);
			QFile f(path);
			ASSERT_TRUE(f.open(QIODevice::ReadOnly));
			const QByteArray text = f.readAll();
			EXPECT_TRUE(text.contains("<Type>LinearMap</Type>"));
			EXPECT_TRUE(text.contains("<AlphaColor>#000000</AlphaColor>"));
			EXPECT_FALSE(text.contains("OriginalColorStops"));
			int count = 0;
			auto it = stopLine.globalMatch(QString::fromUtf8(text));
			while (it.hasNext()) {
				const QRegularExpressionMatch m = it.next();
				EXPECT_EQ(m.captured(1).toInt(), count);
				// Positions are spaced evenly from 0 to 1 and compared as text, so the rounding
				// counts too. With 30 stops the second is at 1/29, written 0.03448.
				EXPECT_EQ(m.captured(2), QString::number(double(count) / (stops - 1), 'f', 5));
				++count;
			}
			EXPECT_EQ(count, stops);
			// The pattern checks only the text; this checks that the reader finds the same number
			// of stops in it.
			const ColorMap map = PLV::colorMapFromText(text);
			EXPECT_EQ(map.m_linearColorStops.size(), stops);
		}
	}
}

TEST(ColorMapResources, PresetIconsAreBandsFromTopToBottom) {
	struct Icon { const char * name; const char * top; const char * bottom; };
	for (const Icon & icon : {Icon{"red_yellow_blue", "#d7191c", "#2c7bb6"}, Icon{"red_purple_blue", "#d7191c", "#2c7bb6"},
							  Icon{"black_gray_white", "#000000", "#ffffff"}, Icon{"blue_yellow_red", "#2c7bb6", "#d7191c"}}) {
		SCOPED_TRACE(icon.name);
		const QImage img(QString(":/ColorMapPresets/%1.png").arg(icon.name));
		ASSERT_EQ(img.size(), QSize(32, 32));
		// The left edge, the middle and the right edge stand for the whole of the first and last
		// rows.
		for (int x : {0, 15, 31}) {
			EXPECT_EQ(img.pixelColor(x, 0).name(), QString(icon.top));
			EXPECT_EQ(img.pixelColor(x, 31).name(), QString(icon.bottom));
		}
		// each row is one colour
		for (int y = 0; y < 32; ++y)
			EXPECT_EQ(img.pixel(0, y), img.pixel(31, y));
	}
}

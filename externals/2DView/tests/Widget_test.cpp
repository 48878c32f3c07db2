/*	The sketch widget: image export through its file dialog, failed exports, chain files,
	clipboard, area styles and display settings.
*/
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "TwoDViewGuiTestSupport.h"
#include "TwoDViewTestSupport.h"
#include "V2D_AssignmentStyleDialog.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_GraphicsView2D.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_MeasurementChainGraphicsItem.h"
#include "V2D_SelectionText.h"
#include "V2D_SidePanel.h"
#include "V2D_ToolBar.h"
#include "V2D_Widget2DView.h"

using namespace TwoDViewTest;

namespace {

QString qs(const std::string & s) { return QString::fromStdString(s); }


// Fixture with a shown widget that holds the small project, and a temporary directory for its
// files. Tests work through tool buttons, viewport clicks and file dialogs as a user would, then
// read the result from the status line, the scene or the written file. Each test gets a new
// widget, so it starts without chains or a selection.
class Widget : public ::testing::Test {
protected:
	void SetUp() override {
		w.resize(900, 600);
		w.setConstructionViewSetup(smallSetup());
		w.setVisibilities(V2D::defaultObjectVisibilities());
		w.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	}
	/*! Clicks the tool button of an action. */
	void trigger(const QString & text) {
		// Clicks the button rather than triggering the action, which also shows that the tool bar
		// offers it. A text that matches no button clicks nothing; the checks after the call have
		// to notice that.
		for (QToolButton * b : w.toolBar()->findChildren<QToolButton *>())
			if (b->defaultAction() == w.action(text))
				QTest::mouseClick(b, Qt::LeftButton);
	}
	/*! Selects the brick by a click into the view. */
	void selectBrick() {
		// Scene units are millimetres. The point lies in column 3 (300 to 400 mm), beyond Plaster,
		// Heating and the Temperature output, which end at 200, 200 and 300 mm.
		QPoint p = w.view()->mapFromScene(QPointF(350, 50));
		QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
	}
	QString exportWithDialog(const QString & name, const QString & filter) {
		bool handled = false;
		// exportImage() blocks in its modal dialog, so the answer is armed first: the timer inside
		// answerFileDialog() fires within the dialog's own event loop. The result is the text of
		// the message box that follows, or an empty string when none appeared.
		VallornGuiTest::MessageBoxSeen box = VallornGuiTest::watchNextMessageBox([&]() {
			answerFileDialog(name, filter, &handled);
			w.exportImage();
		}, QMessageBox::Ok, nullptr, 1000);
		EXPECT_TRUE(handled);
		return box.appeared ? box.text : QString();
	}

	V2D::Widget2DView w;
	VallornTest::TempDir dir;
};


const QString PNG_FILTER = "PNG Image (*.png)";
const QString SVG_FILTER = "SVG Vector Graphic (*.svg)";
const QString PDF_FILTER = "PDF Document (*.pdf)";

struct SuffixCase {
	const char *	name;
	const char *	typed;
	QString			filter;
	const char *	written;	///< file expected, empty: export fails
	const char *	format;		///< "png", "svg" or "pdf"
};
void PrintTo(const SuffixCase & c, std::ostream * os) { *os << c.name; }

class ExportSuffix : public Widget, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(ExportSuffix, FileOfTheChosenFormat) {
	const SuffixCase & c = GetParam();
	const QString typed = qs(dir.path(c.typed));
	const QString warning = exportWithDialog(typed, c.filter);
	if (std::string(c.written).empty()) {
		EXPECT_EQ(warning, "The sketch could not be exported to '" + typed + "'.");
		EXPECT_FALSE(QFile::exists(typed));
		return;
	}
	EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
	const QString file = qs(dir.path(c.written));
	ASSERT_TRUE(QFile::exists(file));
	const std::string format = c.format;
	if (format == "png") {
		QImage img;
		ASSERT_TRUE(img.load(file, "PNG"));
		// The picture has the size of the whole view widget, frame included, not that of its
		// viewport.
		EXPECT_EQ(img.size(), w.view()->size());
	}
	else if (format == "svg") {
		QSvgRenderer svg(file);
		EXPECT_TRUE(svg.isValid());
		QFile f(file);
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		EXPECT_TRUE(f.readAll().contains("<title>Sketch2D Export</title>"));
	}
	else {
		QProcess info;
		// pdfinfo has to be installed: if it cannot start, waitForFinished() returns false and the
		// test fails here. Exit code 0 means that it could read the document.
		info.start("pdfinfo", {file});
		ASSERT_TRUE(info.waitForFinished(10000));
		EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
	}
	// the chain labels were enlarged for the vector formats only while drawing
	EXPECT_EQ(w.scene()->measurementChainProperties().m_labelFontSize, 11);
}

// A name without a suffix gets the one of the filter. A typed suffix wins over the filter, in
// capitals too: Sketch.SVG with the PNG filter is written as SVG under the name as typed. An
// unknown suffix such as .txt is refused, whatever the filter would have added.
INSTANTIATE_TEST_SUITE_P(Filters, ExportSuffix, ::testing::Values(
	SuffixCase{"png_filter", "sketch", PNG_FILTER, "sketch.png", "png"},
	SuffixCase{"svg_filter", "sketch", SVG_FILTER, "sketch.svg", "svg"},
	SuffixCase{"pdf_filter", "sketch", PDF_FILTER, "sketch.pdf", "pdf"},
	SuffixCase{"upper_case_svg", "Sketch.SVG", PNG_FILTER, "Sketch.SVG", "svg"},
	SuffixCase{"unknown_suffix", "sketch.txt", PNG_FILTER, "", ""}),
	[](const ::testing::TestParamInfo<SuffixCase> & i) { return std::string(i.param.name); });


TEST_F(Widget, FailedExportLeavesExistingFileAsItWas) {
	const std::string sub = dir.path("locked");
	ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
	const QByteArray old = "an older sketch";
	for (const char * name : {"sketch.png", "sketch.svg", "sketch.pdf"}) {
		QFile f(qs(sub + "/" + name));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(old);
	}
	VallornGuiTest::LockedDir lock(qs(sub));
	// Permissions do not bind every user, root for one, so the test is skipped where the lock has
	// no effect.
	if (!lock.locked())
		GTEST_SKIP() << "cannot make a directory unwritable here";
	for (const char * name : {"sketch.png", "sketch.svg", "sketch.pdf"}) {
		SCOPED_TRACE(name);
		const QString file = qs(sub + "/" + name);
		EXPECT_FALSE(w.exportToFile(file));
		QFile f(file);
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		// A locked directory does not by itself keep a file in it from being overwritten, so
		// unchanged content shows that the failed export did not truncate the target first.
		EXPECT_EQ(f.readAll(), old);
		// The label size raised for SVG and PDF has to be back at 11 on the failure path too, or
		// the screen would keep the enlarged labels.
		EXPECT_EQ(w.scene()->measurementChainProperties().m_labelFontSize, 11);
	}
	EXPECT_FALSE(w.exportToFile("  "));
	// chosen in the export dialog, the failure is reported
	const QString fresh = qs(sub + "/new.png");
	EXPECT_EQ(exportWithDialog(fresh, PNG_FILTER), "The sketch could not be exported to '" + fresh + "'.");
	EXPECT_FALSE(QFile::exists(fresh));
}


TEST_F(Widget, ChainsExportedAndImportedThroughFileDialogs) {
	selectBrick();
	trigger("New Horizontal Measurement Chain");
	trigger("New Vertical Measurement Chain");
	ASSERT_EQ(w.measurementChains().size(), 2u);
	const QString file = qs(dir.path("chains"));
	bool handled = false;
	// The name is given without a suffix; the widget adds .xml, as the status text and the file
	// read back below show.
	answerFileDialog(file, QString(), &handled);
	QTest::mouseClick(w.sidePanel()->exportButton(), Qt::LeftButton);
	EXPECT_TRUE(handled);
	EXPECT_EQ(w.statusLine()->text(), "Measurement chains saved to '" + QDir::toNativeSeparators(file + ".xml") + "'.");
	const std::vector<MeasurementChainInfo> written = V2D::readMeasurementChainFile(file + ".xml");
	EXPECT_EQ(written, w.measurementChains());

	// a cancelled export says nothing
	w.statusLine()->clear();
	// The empty name makes the helper reject the dialog. The status line was cleared before, so
	// text in it could only come from the cancelled export.
	answerFileDialog(QString());
	QTest::mouseClick(w.sidePanel()->exportButton(), Qt::LeftButton);
	EXPECT_TRUE(w.statusLine()->text().isEmpty());

	// importing the file twice doubles the chains
	answerFileDialog(file + ".xml");
	QTest::mouseClick(w.sidePanel()->importButton(), Qt::LeftButton);
	answerFileDialog(file + ".xml");
	QTest::mouseClick(w.sidePanel()->importButton(), Qt::LeftButton);
	// Import appends and does not look for duplicates: 2 made here + 2 + 2 = 6. Index 4 is the
	// first chain of the second import and so equals the first one written.
	ASSERT_EQ(w.measurementChains().size(), 6u);
	EXPECT_EQ(w.measurementChains()[4], written[0]);
	// cancelling the import changes nothing
	answerFileDialog(QString());
	QTest::mouseClick(w.sidePanel()->importButton(), Qt::LeftButton);
	EXPECT_EQ(w.measurementChains().size(), 6u);
}


TEST_F(Widget, ChainFileThatCannotBeWrittenIsReported) {
	const std::string sub = dir.path("locked");
	ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
	QFile old(qs(sub + "/chains.xml"));
	ASSERT_TRUE(old.open(QIODevice::WriteOnly));
	old.write("old");
	// Closing writes the buffered bytes out before the lock and lets the same object be opened for
	// reading at the end.
	old.close();
	VallornGuiTest::LockedDir lock(qs(sub));
	if (!lock.locked())
		GTEST_SKIP() << "cannot make a directory unwritable here";
	// chosen in the file dialog
	const QString fresh = qs(sub + "/new.xml");
	// Two modal windows follow each other after one click: the file dialog, answered by its timer,
	// and then the message box, answered by the surrounding helper. No chain was made in this
	// test, so even an empty list goes through saving and its error message.
	QString text = VallornGuiTest::answerNextMessageBox([&]() {
		answerFileDialog(fresh);
		QTest::mouseClick(w.sidePanel()->exportButton(), Qt::LeftButton);
	}, QMessageBox::Ok, [](QMessageBox *) {}, 8000);
	EXPECT_EQ(text, "File can't be saved!\n" + fresh);
	EXPECT_FALSE(w.statusLine()->text().startsWith("Measurement chains saved"));
	EXPECT_FALSE(QFile::exists(fresh));
	// over an existing file, which stays as it was
	const QString existing = qs(sub + "/chains.xml");
	text = VallornGuiTest::answerNextMessageBox([&]() {
		EXPECT_FALSE(w.writeStringToFile(V2D::writeMeasurementChainFile(w.measurementChains()), existing));
	}, QMessageBox::Ok);
	EXPECT_EQ(text, "File can't be saved!\n" + existing);
	ASSERT_TRUE(old.open(QIODevice::ReadOnly));
	EXPECT_EQ(old.readAll(), QByteArray("old"));
}


struct ImportCase {
	const char *	name;
	std::string		content;
	QString			message;
	std::size_t		chains;
};
void PrintTo(const ImportCase & c, std::ostream * os) { *os << c.name; }

class ImportBroken : public Widget, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportBroken, MessageAndChainsImported) {
	const ImportCase & c = GetParam();
	const std::string path = dir.writeFile("c.xml", "<?xml version=\"1.0\"?>\n<VallornProject>\n" + c.content);
	const QString text = VallornGuiTest::answerNextMessageBox([&]() {
		answerFileDialog(qs(path));
		QTest::mouseClick(w.sidePanel()->importButton(), Qt::LeftButton);
	}, QMessageBox::Ok, [](QMessageBox *) {}, 8000);
	EXPECT_EQ(text, c.message);
	EXPECT_EQ(w.measurementChains().size(), c.chains);
}

const std::string GOOD_CHAIN = "<MeasurementChain orientation=\"Horizontal\">\n"
	"<Assignment type=\"Material\"><Range>0 0 3 1</Range></Assignment>\n</MeasurementChain>\n";

INSTANTIATE_TEST_SUITE_P(Files, ImportBroken, ::testing::Values(
	ImportCase{"three_numbers", GOOD_CHAIN + "<MeasurementChain orientation=\"Vertical\">\n<Assignment type=\"Material\">"
			   "<Range>0 0 3</Range></Assignment>\n</MeasurementChain></VallornProject>",
			   "File corrupt. Error:\nInvalid measurement chain file, line 7: Range '0 0 3' holds fewer than four numbers.", 0},
	ImportCase{"unknown_word", "<MeasurementChain orientation=\"Horizontal\">\n<Assignment type=\"Edge\" edgeType=\"Wall\" "
			   "edgeDirection=\"Top\"><Range>0 1 3 1</Range></Assignment>\n</MeasurementChain></VallornProject>",
			   "File corrupt. Error:\nInvalid measurement chain file, line 4: Interface without direction!", 0},
	ImportCase{"no_orientation", "<MeasurementChain orientation=\"Diagonal\">\n</MeasurementChain></VallornProject>",
			   "File corrupt. Error:\nInvalid measurement chain file, line 3: Measurement Chain without orientation!", 0},
	ImportCase{"assignment_before_chain", "<Assignment type=\"Material\"><Range>0 0 3 1</Range></Assignment>\n"
			   "</VallornProject>", "File corrupt. Error:\nInvalid measurement chain file, line 3: "
			   "Assignment outside of a MeasurementChain element.", 0},
	ImportCase{"cut_off", GOOD_CHAIN + "<MeasurementChain orientation=\"Vertical\">\n<Assignment type=\"Mat",
			   "The file is damaged after line 7; 2 chains were read.", 2}),
	[](const ::testing::TestParamInfo<ImportCase> & i) { return std::string(i.param.name); });


/*	The status line names what lies under the mouse as the user knows it, never a class name. */
TEST_F(Widget, StatusLineNamesTheItemUnderTheMouse) {
	const QPoint p = w.view()->mapFromScene(QPointF(350, 50));
	QTest::mouseMove(w.view()->viewport(), p);
	// The text arrives through the event loop, so it is polled until it appears or the macro's
	// time runs out.
	QTRY_VERIFY(!w.statusLine()->text().isEmpty());
	const QString text = w.statusLine()->text();
	EXPECT_TRUE(text.startsWith("Material ")) << text.toStdString();
	EXPECT_TRUE(text.endsWith("\u2013 click to select")) << text.toStdString();
	for (const char * developer : {"MaterialAssignment", "AssignmentArea", "Edge", "MeasurementChain"})
		EXPECT_FALSE(text.contains(developer)) << text.toStdString();
}

// Texts for material assignments and edges end with the hint to click; those for areas carry no
// such hint. An area of type 6 without a name falls back to a general text.
TEST(StatusText, ItemsByKindAndName) {
	EXPECT_EQ(V2D::hoverText(V2D::MaterialAssignment(V2D::NameColor("Brick", Qt::red), 0, 0, 3, 1)),
			  QString("Material Brick \u2013 click to select"));
	EXPECT_EQ(V2D::hoverText(V2D::Edge(V2D::ED_Left, V2D::ET_Contact, Qt::blue, 1, 0, 1, 2)),
			  QString("Contact condition at the left \u2013 click to select"));
	EXPECT_EQ(V2D::areaHoverText(VALLORN::Assignment::AT_Output, "Surface temperature"), QString("Output Surface temperature"));
	EXPECT_EQ(V2D::areaHoverText(VALLORN::Assignment::AT_FieldCondition, "Heating"), QString("Field condition Heating"));
	EXPECT_EQ(V2D::areaHoverText(6, QString()), QString("Marked area"));
}

TEST_F(Widget, StatusLineSaysWhyNoChainWasMade) {
	trigger("New Horizontal Measurement Chain");
	EXPECT_EQ(w.statusLine()->text(),
			  "No material assignment or edge selected. Please select before creating measurement chain!");
	EXPECT_TRUE(w.measurementChains().empty());
	selectBrick();
	ASSERT_EQ(w.sidePanel()->findChildren<QListWidget *>().size(), 1u);
}


TEST_F(Widget, ClipboardGetsTheView) {
	QApplication::clipboard()->clear();
	trigger("Copy to Clipboard");
	QPixmap pm = QApplication::clipboard()->pixmap();
	EXPECT_FALSE(pm.isNull());
	EXPECT_EQ(pm.size(), w.view()->size());
}


TEST_F(Widget, AreaStylesAcceptedOrCancelled) {
	// Cancel keeps the styles
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { trigger("Area Styles"); }, [](QDialog * d) {
		// The cast is unchecked and relies on the action opening the style dialog before any
		// other.
		auto * s = static_cast<V2D::AssignmentStyleDialog *>(d);
		s->alphaSpinBox()->setValue(10);
	}, false));
	EXPECT_TRUE(w.outputStyles().empty());
	// OK hands them to the widget and the scene
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { trigger("Area Styles"); }, [](QDialog * d) {
		auto * s = static_cast<V2D::AssignmentStyleDialog *>(d);
		EXPECT_EQ(s->tree(0)->topLevelItemCount(), 2);	// Probe and Temperature
		s->alphaSpinBox()->setFocus();
		s->alphaSpinBox()->selectAll();
		QTest::keyClicks(s->alphaSpinBox(), "10");
		QTest::keyClick(s->alphaSpinBox(), Qt::Key_Enter);
	}, true));
	// OK stores a style for both outputs, changed or not: Probe gets the typed 10, Temperature has
	// 120.
	ASSERT_EQ(w.outputStyles().size(), 2u);
	EXPECT_EQ(w.outputStyles().at("Probe").m_alpha, 10);		// the current (first) item
	EXPECT_EQ(w.outputStyles().at("Temperature").m_alpha, 120);
	EXPECT_EQ(w.sourceStyles().size(), 1u);
}


TEST_F(Widget, DisplaySettingsAndUnitBox) {
	ConstructionViewSettings s;
	s.m_gridVisible = true;
	s.m_backgroundColor = QColor(250, 250, 240);
	s.m_labelUnit = "cm";
	s.m_labelFontSize = 14;
	s.m_lineWidth = 3;
	s.m_chainSpacing = 40;
	w.setDisplaySettings(s, s.measurementChainProperties());
	EXPECT_EQ(w.unitBox()->currentIndex(), 1);
	EXPECT_EQ(w.lineSpinBox()->value(), 3);
	EXPECT_EQ(w.distanceSpinBox()->value(), 40);
	EXPECT_TRUE(w.action("Toggle Grid")->isChecked());
	EXPECT_EQ(w.displaySettings().m_backgroundColor, QColor(250, 250, 240));
	EXPECT_EQ(w.measurementChainProperties(), s.measurementChainProperties());
	s.m_labelUnit = "CM";
	w.setDisplaySettings(s, s.measurementChainProperties());
	// The unit box finds CM without regard to case, while the stored property keeps the spelling
	// it was given.
	EXPECT_EQ(w.unitBox()->currentIndex(), 1);
	EXPECT_EQ(w.measurementChainProperties().m_labelUnit, "CM");
	// the grid button switches the scene's grid
	trigger("Toggle Grid");
	// The grid was switched on through the settings above, so one click turns it off.
	EXPECT_FALSE(w.scene()->gridVisible());
}


TEST(WidgetWithoutSetup, DefaultsAndNothingHappens) {
	V2D::Widget2DView w;
	V2D::SketchDisplaySettings d = w.displaySettings();
	EXPECT_EQ(d.m_backgroundColor, QColor(Qt::white));
	EXPECT_EQ(d.m_gridColor, QColor(Qt::lightGray));
	EXPECT_FALSE(d.m_gridVisible);
	EXPECT_EQ(d.m_objectVisibilities, V2D::defaultObjectVisibilities());
	EXPECT_EQ(w.measurementChainProperties(), V2D::MeasurementChainProperties());
	EXPECT_TRUE(w.measurementChains().empty());
	EXPECT_FALSE(w.exportToFile("/tmp/none.png"));
	// This call and the next give no result to check; they have to return quietly without a setup,
	// and getting as far as the size hint shows it.
	w.copyToClipboard();
	w.onNewMeasurementChainHorizontal();
	EXPECT_EQ(w.sizeHint(), QSize(1400, 1200));
}

} // namespace

/*	The small shared widgets and input utilities as a user and the views use them. */
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Flag.h>
#include <KOR_Parameter.h>

#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrInputUtils.h"
#include "VlrIntValidator.h"
#include "VlrLocaleAwareToDouble.h"
#include "VlrScaledWorldMapPixmap.h"
#include "VlrScreenFit.h"
#include "VlrShowHelpDialog.h"
#include "VlrToolBar.h"

namespace {

// Goes through the bar in order: wide with one row, too narrow for it, wide again, and then the
// button following changes of its action. The later steps rely on the row height and the buttons
// found in the first.
TEST(ToolBarTest, toolButtonsLeftActionButtonsRightAndFollowingTheirAction) {
	VlrToolBar bar;
	// The actions are children of the bar but live on the stack. Declared after it, they are
	// destroyed first and leave its child list; the other way round the bar would delete them
	// itself.
	QAction zoom("Zoom", &bar), pan("Pan", &bar), run("Run", &bar);
	run.setToolTip("Starts it");
	bar.addToolButton(&zoom);
	bar.addActionButton(&run, 120);
	bar.addSeparatorSpace();
	bar.addToolButton(&pan);
	bar.resize(600, 32);
	bar.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
	// The bar sets its own height: 36 for one row, although 32 was asked for.
	EXPECT_EQ(bar.height(), 36);

	// zoom, a group's space, pan from the left; run at the right end
	std::vector<QToolButton *> tools;
	// Children come in the order they were added, so index 0 is zoom and 1 is pan. The button of
	// run is a QPushButton and is not found here.
	for (QToolButton * b : bar.findChildren<QToolButton *>())
		tools.push_back(b);
	ASSERT_EQ(tools.size(), 2u);
	auto toolAt = [&tools](int i) { return tools[std::size_t(i)]; };
	EXPECT_EQ(toolAt(0)->defaultAction(), &zoom);
	EXPECT_EQ(toolAt(0)->x(), 0);
	EXPECT_EQ(toolAt(1)->defaultAction(), &pan);
	// The 16 pixels are the gap made by addSeparatorSpace().
	EXPECT_EQ(toolAt(1)->x(), toolAt(0)->width() + 16);
	EXPECT_EQ(toolAt(1)->iconSize(), QSize(32, 32));
	QPushButton * runButton = bar.m_actionButtons.at(&run);
	// QRect::right() is x + width - 1, so a button flush with the bar's end gives width - 1.
	EXPECT_EQ(runButton->geometry().right(), bar.width() - 1);
	EXPECT_GT(runButton->x(), toolAt(1)->x());
	EXPECT_GE(runButton->width(), 120);

	// narrower than all tools beside the button: the second group goes into a second row,
	// the bar grows to two rows, nothing is hidden
	const int oneRow = bar.height();
	// Leaves 8 pixels beside the first tool and the button, too few for the gap and the second
	// tool.
	bar.resize(runButton->width() + toolAt(0)->width() + 8, oneRow);
	QApplication::processEvents();
	EXPECT_EQ(bar.rowsForWidth(bar.width()), 2);
	// Each further row adds 32, here 36 + 32 = 68.
	EXPECT_EQ(bar.height(), oneRow + 32);
	EXPECT_EQ(toolAt(1)->x(), 0);
	EXPECT_GT(toolAt(1)->y(), toolAt(0)->y());
	EXPECT_TRUE(toolAt(1)->isVisible());
	EXPECT_LE(runButton->x(), bar.width());
	EXPECT_GE(runButton->x(), toolAt(0)->geometry().right());
	bar.resize(600, bar.height());
	// (once the bar has laid its tools out in one row again)
	VallornGuiTest::waitFor([&]() { return bar.height() == oneRow; }, VallornGuiTest::LAYOUT_SETTLE_TIMEOUT_MS);
	EXPECT_EQ(bar.height(), oneRow);

	QSignalSpy triggered(&run, &QAction::triggered);
	QTest::mouseClick(runButton, Qt::LeftButton);
	// Exactly one: a button connected twice to its action would give two.
	EXPECT_EQ(triggered.count(), 1);
	EXPECT_EQ(runButton->toolTip(), "Starts it");
	// Changed after the button was made, so text and enabled state must be passed on and not just
	// copied once.
	run.setText("Stop");
	run.setEnabled(false);
	EXPECT_EQ(runButton->text(), "Stop");
	EXPECT_FALSE(runButton->isEnabled());

	bar.setButtonStyleSheet(&run, "color: red");
	EXPECT_EQ(runButton->styleSheet(), "color: red");
	bar.setButtonStyleSheet(&zoom, "color: red");	// only a tool button: nothing
	EXPECT_TRUE(toolAt(0)->styleSheet().isEmpty());
	// Asking for the style of an action without such a button must not add an entry for it.
	EXPECT_EQ(bar.m_actionButtons.size(), 1u);
}


// The four cases are all combinations of box and default: a flag is written just when the two
// differ. An unchecked box with default true is written as false, while a checked one with default
// true leaves the flag empty.
TEST(InputUtilsTest, flagClearedAtItsDefaultElseSetWithTheBoxState) {
	struct Case { bool checked; bool defaultValue; bool written; };
	for (const Case & c : { Case{ true, true, false }, Case{ false, true, true }, Case{ true, false, true }, Case{ false, false, false } }) {
		QCheckBox box;
		box.setChecked(c.checked);
		KOR::Flag flags[4];
		// A stale entry makes the clearing visible; an empty flag would look the same if setFlag()
		// did nothing.
		flags[2].set("stale", true);
		VlrInputUtils::setFlag(&box, "BoundaryCond::flag_t", 2, flags, c.defaultValue);
		if (c.written) {
			EXPECT_EQ(flags[2].m_name, "IncludeGround");
			EXPECT_EQ(flags[2].m_state, c.checked);
		}
		else
			EXPECT_TRUE(flags[2].m_name.empty()) << c.checked << c.defaultValue;
		// The neighbour shows that only the flag at the given index is touched.
		EXPECT_TRUE(flags[1].m_name.empty());
	}
}


// The number in the edit is taken in the named unit and stored in the base unit, so 4 cm becomes
// 0.04, while the unit for display stays cm. A unit that is not known throws.
TEST(InputUtilsTest, parameterFromTheEditInTheNamedUnit) {
	Wendle::ValidatingLineEdit edit;
	edit.setValue(4);
	KOR::Parameter paras[19];
	VlrInputUtils::setParameterFromLineEdit(&edit, "BoundaryCond::para_t", 9, paras, "cm");
	EXPECT_EQ(paras[9].m_name, "SDValue");
	EXPECT_DOUBLE_EQ(paras[9].m_value, 0.04);		// in the base unit m
	EXPECT_EQ(paras[9].m_ioUnit.name(), "cm");
	EXPECT_ANY_THROW(VlrInputUtils::setParameterFromLineEdit(&edit, "BoundaryCond::para_t", 9, paras, "furlong"));
}


TEST(IntValidatorTest, blanksAcceptedOnlyWhileAllowed) {
	VlrIntValidator v;
	v.setRange(0, 100);
	// The expected states hold for the validator as constructed, before m_allowEmpty is switched
	// off below.
	struct Case { const char * text; QValidator::State allowed; };
	for (const Case & c : { Case{ "", QValidator::Acceptable }, Case{ "   ", QValidator::Acceptable }, Case{ "42", QValidator::Acceptable },
							Case{ "4x", QValidator::Invalid }, Case{ "101", QValidator::Intermediate } }) {
		// validate() takes text and position by non-const reference, hence the local copies.
		QString text = c.text;
		int pos = 0;
		EXPECT_EQ(v.validate(text, pos), c.allowed) << c.text;
	}
	v.m_allowEmpty = false;
	QString blanks = "  ";
	int pos = 0;
	// Compared with a plain QIntValidator instead of a fixed state: with blanks not allowed, Qt's
	// own answer counts.
	EXPECT_EQ(v.validate(blanks, pos), QIntValidator().validate(blanks, pos));
	EXPECT_NE(v.validate(blanks, pos), QValidator::Acceptable);
}


// The height is half the width, cut to whole pixels: 301 gives 150.5 and thus 150.
TEST(ScaledWorldMapTest, heightFollowsTheWidthTruncated) {
	VlrScaledWorldMapPixmap map;
	EXPECT_EQ(map.heightForWidth(300), 150);
	EXPECT_EQ(map.heightForWidth(301), 150);
	EXPECT_EQ(map.heightForWidth(500), 250);
	map.resize(300, 200);
	map.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
	// The widget is 200 high, but the picture keeps its 2:1 and takes only 150 of it.
	EXPECT_EQ(map.pixmap(Qt::ReturnByValue).size(), QSize(300, 150));
	EXPECT_EQ(map.sizeHint(), QSize(300, 150));
	map.resize(200, 200);
	QApplication::processEvents();
	EXPECT_EQ(map.pixmap(Qt::ReturnByValue).size(), QSize(200, 100));
}


// Four fifths, but not below 800 x 600: an available area of 1920 x 700 gives 1536 x 600, as 560
// would be too low.
TEST(ShowHelpDialogTest, fourFifthsOfTheScreenAndClosedByOk) {
	VlrShowHelpDialog dlg;
	const QRect available = VlrScreenFit::screenOfWidget(&dlg)->availableGeometry();
	EXPECT_EQ(dlg.width(), std::max(800, qRound(available.width() * 0.8)));
	EXPECT_EQ(dlg.height(), std::max(600, qRound(available.height() * 0.8)));
	EXPECT_TRUE(dlg.textBrowser->openExternalLinks());
	dlg.textBrowser->setHtml("<h1>Help</h1><p>Text</p>");
	// exec() blocks until the dialog closes, so the click has to come from a handler that runs
	// while it is open.
	const bool handled = VallornGuiTest::handleNextDialog([&]() { dlg.exec(); }, [](QDialog * d) {
		QPushButton * ok = d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
		QTest::mouseClick(ok, Qt::LeftButton);
	}, true);
	EXPECT_TRUE(handled);
	EXPECT_EQ(dlg.result(), QDialog::Accepted);
}


TEST(LocaleAwareToDoubleTest, userLocaleThenCLocaleElseZero) {
	// The default locale holds for the whole process. It is put back at the end, or later tests
	// would read numbers in another locale; the checks between are EXPECTs, so a failed one does
	// not skip that.
	const QLocale saved;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_DOUBLE_EQ(localeAwareToDouble("12,5"), 12.5);
	// In German the dot groups thousands and the comma starts the decimals.
	EXPECT_DOUBLE_EQ(localeAwareToDouble("1.234,5"), 1234.5);
	EXPECT_DOUBLE_EQ(localeAwareToDouble("0.25e1"), 2.5);		// not German: C locale
	// Text that neither locale can read gives 0, so a caller cannot tell it from an entered 0.
	EXPECT_DOUBLE_EQ(localeAwareToDouble("north"), 0.0);
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	EXPECT_DOUBLE_EQ(localeAwareToDouble("12.5"), 12.5);
	EXPECT_DOUBLE_EQ(localeAwareToDouble(""), 0.0);
	QLocale::setDefault(saved);
}

} // namespace

namespace {

/*! Every text of the window whole. */
void expectNothingClipped(QWidget * window) {
	// The failure message lists the clipped texts, so the place can be found without a screenshot.
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(window);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}


TEST(SmallWidgetsScreenshotTest, helpDialogToolBarAndMap) {
	VlrShowHelpDialog dlg;
	dlg.textBrowser->setHtml("<h1>Outputs</h1><p>Each output file holds one quantity, averaged or integrated over the "
							 "assigned elements, written at the output grid's intervals.</p><ul><li>Temperature</li>"
							 "<li>Relative humidity</li></ul>");
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	// Taken before the checks, so that the picture exists when one of them fails.
	VallornGuiTest::screenshot(&dlg, "Vallorn6_ShowHelpDialog");
	// the help text as written, heading, paragraph and list, in a browser that fills the dialog
	EXPECT_TRUE(dlg.textBrowser->isVisible());
	// Plain text puts each block on its own line and leaves out the bullets of the list.
	EXPECT_EQ(dlg.textBrowser->toPlainText(),
			  "Outputs\nEach output file holds one quantity, averaged or integrated over the assigned elements, written "
			  "at the output grid's intervals.\nTemperature\nRelative humidity");
	EXPECT_GE(dlg.width(), 800);
	EXPECT_GE(dlg.height(), 600);
	// At most 8 pixels may go to the margins of both sides together.
	EXPECT_GE(dlg.textBrowser->width(), dlg.width() - 8);
	// all of it in view: nothing to scroll
	EXPECT_FALSE(dlg.textBrowser->verticalScrollBar()->isVisible());
	EXPECT_FALSE(dlg.textBrowser->horizontalScrollBar()->isVisible());
	QPushButton * ok = dlg.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
	ASSERT_NE(ok, nullptr);
	EXPECT_TRUE(ok->isVisible());
	EXPECT_TRUE(ok->isEnabled());
	expectNothingClipped(&dlg);

	QWidget page;
	QVBoxLayout * layout = new QVBoxLayout(&page);
	VlrToolBar * bar = new VlrToolBar(&page);
	// Declared after the page, their parent, so that they are destroyed before it. The layout, bar
	// and map are on the heap and are deleted by the page.
	QAction zoom(QIcon(":/gfx/actions/32x32/filenew_32x32.png"), "Zoom", &page);
	QAction run(QIcon(":/gfx/actions/64x64/sim_start.png"), "Run simulation...", &page);
	bar->addToolButton(&zoom);
	bar->addSeparatorSpace();
	bar->addActionButton(&run, 160);
	layout->addWidget(bar);
	VlrScaledWorldMapPixmap * map = new VlrScaledWorldMapPixmap(&page);
	layout->addWidget(map);
	page.resize(520, 320);
	page.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
	VallornGuiTest::screenshot(&page, "Vallorn6_ToolBarAndWorldMap");
	// the tool at the left with its icon, the action's button at the right end with icon and text
	const QList<QToolButton *> tools = bar->findChildren<QToolButton *>();
	ASSERT_EQ(tools.size(), 1);
	EXPECT_TRUE(tools[0]->isVisible());
	EXPECT_EQ(tools[0]->defaultAction(), &zoom);
	EXPECT_FALSE(tools[0]->icon().isNull());
	// Relative to the parent, so the margins of the page's layout do not count.
	EXPECT_EQ(tools[0]->x(), 0);
	QPushButton * runButton = bar->m_actionButtons.at(&run);
	EXPECT_TRUE(runButton->isVisible());
	EXPECT_TRUE(runButton->isEnabled());
	EXPECT_EQ(runButton->text(), "Run simulation...");
	EXPECT_FALSE(runButton->icon().isNull());
	EXPECT_GE(runButton->width(), 160);
	EXPECT_EQ(runButton->geometry().right(), bar->width() - 1);
	EXPECT_GT(runButton->x(), tools[0]->geometry().right());
	// the map below the bar as wide as the page lets it be, at the picture's 2:1
	EXPECT_TRUE(map->isVisible());
	EXPECT_GE(map->y(), bar->geometry().bottom());
	const QPixmap shown = map->pixmap(Qt::ReturnByValue);
	ASSERT_FALSE(shown.isNull());
	// The expected size is the largest 2:1 area within the widget: a map of 500 x 240 would show
	// 480 x 240.
	EXPECT_EQ(shown.size(), QSize(500, 250).scaled(map->size(), Qt::KeepAspectRatio));
	// At least one side fills the widget; which one depends on the height the layout leaves below
	// the bar.
	EXPECT_TRUE(shown.width() == map->width() || shown.height() == map->height()) << map->width() << "x" << map->height();
	expectNothingClipped(&page);
}

} // namespace

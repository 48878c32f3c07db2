/*	The clipped-text check of the harness, on small made-up windows: each case builds one
	widget at a given size inside a shown window and says whether the check has to find it.
*/
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <VallornGuiTestSupport.h>

namespace {

// Shared by the label, combo box and group box builders and by the expected texts in CASES. It has
// spaces, so a wrapping label can break it, and it is plain ASCII, so fromLatin1() in the builders
// and fromUtf8() in the comparison give the same string.
const char * const LONG_TEXT = "Wind direction, North=0 Deg, East=90 Deg, South=180 Deg";

/*! Width of a text in the application font. */
int textWidth(const QString & text) {
	// Measured at each call, so the widths derived from it follow whatever font the run has; no
	// case relies on a fixed pixel width for a text.
	return QFontMetrics(QApplication::font()).horizontalAdvance(text);
}

struct ClipCase {
	// Becomes the last part of the GoogleTest name, so it has to be unique in CASES and made of
	// letters, digits and underscores only.
	const char *	name;
	/*! Makes the widget (object name "probe") as a child of the window and sizes it. */
	std::function<QWidget *(QWidget *)>	make;
	// When false, the test demands an empty list and does not look at text.
	bool			clipped;
	// Compared exactly, mnemonic "&" included. nullptr means that the number of findings and their
	// texts are left open.
	const char *	text;		///< the text the finding names
};

class ClippedTexts : public ::testing::TestWithParam<ClipCase> {};

// Builds the probe in a window without a layout, shows it, runs clippedTexts() on the window and
// compares the findings with the case. Since the whole window is searched, a false finding on any
// other widget in it fails the case too.
TEST_P(ClippedTexts, AreFoundByTheirSize) {
	const ClipCase & c = GetParam();
	// Owns the probe through the parent relation, so an ASSERT that leaves the test early still
	// frees everything.
	auto window = std::make_unique<QWidget>();
	window->resize(1200, 400);
	QWidget * probe = c.make(window.get());
	// Set here and not in the builders, so that every finding can be checked against one name. A
	// header finding carries the name of its view, which is why the table case passes as well.
	probe->setObjectName(QStringLiteral("probe"));
	window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
	// Lets events still pending after the exposure (layout, resize, header updates) take effect
	// before anything is measured.
	QApplication::processEvents();
	const QList<VallornGuiTest::ClippedText> found = VallornGuiTest::clippedTexts(window.get());
	if (!c.clipped) {
		EXPECT_TRUE(found.isEmpty()) << VallornGuiTest::describe(found).toStdString();
		return;
	}
	ASSERT_FALSE(found.isEmpty());
	if (c.text != nullptr) {
		// Fatal, because found[0] is read next, and a single cut widget must not be reported
		// twice.
		ASSERT_EQ(found.size(), 1) << VallornGuiTest::describe(found).toStdString();
		EXPECT_EQ(found[0].text, QString::fromUtf8(c.text));
	}
	for (const VallornGuiTest::ClippedText & f : found) {
		EXPECT_EQ(f.objectName, QStringLiteral("probe"));
		// One direction is enough: LabelTooLow has its full width and lacks only height. Without
		// an expected text the sizes are not compared, since a tab can be reported for lying
		// outside its bar although its own size suffices.
		EXPECT_TRUE(f.size.width() < f.needed.width() || f.size.height() < f.needed.height() || c.text == nullptr)
			<< VallornGuiTest::describe({f}).toStdString();
	}
	const std::string lines = VallornGuiTest::describe(found).toStdString();
	EXPECT_NE(lines.find("probe"), std::string::npos) << lines;
	if (c.text != nullptr) {
		EXPECT_NE(lines.find(c.text), std::string::npos) << lines;
	}
}

/*! A widget at a fixed geometry (no layout decides its size). */
template <typename W>
QWidget * placed(W * w, int width, int height) {
	// setGeometry() respects a widget's minimum size but not its size hints, so a probe can be
	// made smaller than its text needs.
	w->setGeometry(10, 10, width, height);
	return w;
}

// extra is added to the width the text needs, so 0 just fits and -1 is one pixel short. A height
// of 0 takes the needed height; LabelTooLow passes 5 to cut the text vertically only.
QWidget * label(QWidget * parent, int extra, int height = 0) {
	QLabel * l = new QLabel(QString::fromLatin1(LONG_TEXT), parent);
	const QSize sh = l->minimumSizeHint();
	return placed(l, sh.width() + extra, height > 0 ? height : sh.height());
}

// Half the width of the unwrapped text forces at least two lines. Word wrap has to be on before
// heightForWidth() is asked, so that the height is that of the wrapped text; half of it then cuts
// lines off.
QWidget * wrappedLabel(QWidget * parent, bool tallEnough) {
	QLabel * l = new QLabel(QString::fromLatin1(LONG_TEXT), parent);
	l->setWordWrap(true);
	const int w = textWidth(QString::fromLatin1(LONG_TEXT)) / 2;
	const int h = l->heightForWidth(w);
	return placed(l, w, tallEnough ? h : h / 2);
}

// B is the button class under test. The width is relative to the size hint, which covers text,
// indicator and margins of the style, so 0 fits under any style and a negative extra takes room
// from the text.
template <typename B>
QWidget * button(QWidget * parent, int extra) {
	B * b = new B(QStringLiteral("Compute with &Lewis relation"), parent);
	return placed(b, b->sizeHint().width() + extra, b->sizeHint().height());
}

QWidget * combo(QWidget * parent, int extra) {
	QComboBox * c = new QComboBox(parent);
	// Added before the size hint is read, because the hint is computed from the items.
	c->addItems({QStringLiteral("Short"), QString::fromLatin1(LONG_TEXT), QStringLiteral("Medium length")});
	c->setCurrentIndex(0); // the widest item counts, not only the current one
	return placed(c, c->sizeHint().width() + extra, c->sizeHint().height());
}

// Takes an absolute width, unlike the builders above: the cases pass the title's width plus 40,
// which fits, or half of it, which cuts.
QWidget * groupBox(QWidget * parent, int width) {
	QGroupBox * g = new QGroupBox(QString::fromLatin1(LONG_TEXT), parent);
	return placed(g, width, 60);
}

// Only the width varies. At 200 px the three tabs do not fit side by side, and how many are cut
// depends on font and style, so that case expects no particular text.
QWidget * tabBar(QWidget * parent, int width) {
	QTabBar * t = new QTabBar(parent);
	t->addTab(QStringLiteral("Simulation time"));
	t->addTab(QStringLiteral("Solver parameters"));
	t->addTab(QStringLiteral("Moisture"));
	return placed(t, width, t->sizeHint().height());
}

QWidget * table(QWidget * parent, int sectionWidth) {
	// A view does not own its model, so the model is made a child of the window and goes with it.
	auto * model = new QStandardItemModel(2, 2, parent);
	model->setHorizontalHeaderLabels({QStringLiteral("Lambda [W/mK]"), QStringLiteral("Name")});
	QTableView * v = new QTableView(parent);
	v->setModel(model);
	// Works only once the model is set, as the section does not exist before. "Name" keeps its
	// default width and must give no finding, since the case expects exactly one.
	v->horizontalHeader()->resizeSection(0, sectionWidth);
	return placed(v, 600, 200);
}

QWidget * scrollArea(QWidget * parent, int innerMinWidth) {
	QScrollArea * s = new QScrollArea(parent);
	// The inner widget follows the viewport's width but never below its minimum. In a 300 px wide
	// area a minimum of 100 fits, while 700 forces the horizontal scroll bar.
	s->setWidgetResizable(true);
	QWidget * inner = new QWidget;
	inner->setMinimumWidth(innerMinWidth);
	s->setWidget(inner);
	return placed(s, 300, 200);
}

// The builders are stored as functions because this array is initialised before main(), when no
// application object exists and neither widgets nor font metrics may be used. They run inside the
// test body.
const ClipCase CASES[] = {
	{"LabelThatFits", [](QWidget * p) { return label(p, 0); }, false, ""},
	{"LabelOnePixelShort", [](QWidget * p) { return label(p, -1); }, true, LONG_TEXT},
	{"LabelTooLow", [](QWidget * p) { return label(p, 0, 5); }, true, LONG_TEXT},
	{"WrappedLabelTallEnough", [](QWidget * p) { return wrappedLabel(p, true); }, false, ""},
	{"WrappedLabelTooLow", [](QWidget * p) { return wrappedLabel(p, false); }, true, LONG_TEXT},
	{"PushButtonThatFits", [](QWidget * p) { return button<QPushButton>(p, 0); }, false, ""},
	{"PushButtonTooNarrow", [](QWidget * p) { return button<QPushButton>(p, -30); }, true, "Compute with &Lewis relation"},
	{"CheckBoxThatFits", [](QWidget * p) { return button<QCheckBox>(p, 0); }, false, ""},
	{"CheckBoxTooNarrow", [](QWidget * p) { return button<QCheckBox>(p, -20); }, true, "Compute with &Lewis relation"},
	{"RadioButtonTooNarrow", [](QWidget * p) { return button<QRadioButton>(p, -20); }, true, "Compute with &Lewis relation"},
	{"ComboWideEnoughForItsLongestItem", [](QWidget * p) { return combo(p, 0); }, false, ""},
	{"ComboTooNarrowForItsLongestItem", [](QWidget * p) { return combo(p, -40); }, true, LONG_TEXT},
	{"GroupBoxTitleThatFits", [](QWidget * p) { return groupBox(p, textWidth(LONG_TEXT) + 40); }, false, ""},
	{"GroupBoxTitleCut", [](QWidget * p) { return groupBox(p, textWidth(LONG_TEXT) / 2); }, true, LONG_TEXT},
	{"TabsThatFit", [](QWidget * p) { return tabBar(p, 800); }, false, ""},
	{"TabsBehindScrollButtons", [](QWidget * p) { return tabBar(p, 200); }, true, nullptr},
	{"HeaderSectionThatFits", [](QWidget * p) { return table(p, 250); }, false, ""},
	{"HeaderSectionCut", [](QWidget * p) { return table(p, textWidth(QStringLiteral("Lambda [W/mK]")) - 10); }, true, "Lambda [W/mK]"},
	{"ScrollAreaThatWraps", [](QWidget * p) { return scrollArea(p, 100); }, false, ""},
	{"ScrollAreaScrollingSideways", [](QWidget * p) { return scrollArea(p, 700); }, true, "(horizontal scroll bar)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClippedTexts, ::testing::ValuesIn(CASES),
						 [](const ::testing::TestParamInfo<ClipCase> & info) { return std::string(info.param.name); });

} // namespace

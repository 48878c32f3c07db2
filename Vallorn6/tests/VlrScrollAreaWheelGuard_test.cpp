/*	The wheel inside a guarded scroll area: over a control without focus it scrolls the area and
	leaves the value; over the focused control it changes the value as before; controls added
	after the guard and areas that cannot scroll behave the same.
*/
#include <functional>
#include <ostream>

#include <QApplication>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include "VlrScrollAreaWheelGuard.h"

namespace {

/*! One wheel notch down over the middle of w, sent as the window system would; true when taken. */
bool wheelDown(QWidget * w) {
	const QPointF centre(w->width() / 2.0, w->height() / 2.0);
	QWheelEvent e(centre, QPointF(w->mapToGlobal(centre.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
				  Qt::NoModifier, Qt::NoScrollPhase, false);
	QApplication::sendEvent(w, &e);
	return e.isAccepted();
}

/*! A control of one kind with its value read as a number. */
struct ControlKind {
	const char *								name;
	std::function<QWidget *(QWidget *)>			make;
	std::function<double(const QWidget *)>		value;
};

std::vector<ControlKind> kinds() {
	return {
		{ "ComboBox", [](QWidget * p) {
			  auto * c = new QComboBox(p);
			  c->addItems({ "Normal load", "High load", "User values" });
			  return c; },
		  [](const QWidget * w) { return double(static_cast<const QComboBox *>(w)->currentIndex()); } },
		{ "EditableComboBox", [](QWidget * p) {
			  auto * c = new QComboBox(p);
			  c->setEditable(true);
			  c->addItems({ "0", "90", "180" });
			  return c; },
		  [](const QWidget * w) { return double(static_cast<const QComboBox *>(w)->currentIndex()); } },
		{ "SpinBox", [](QWidget * p) {
			  auto * s = new QSpinBox(p);
			  s->setRange(0, 10);
			  s->setValue(5);
			  return s; },
		  [](const QWidget * w) { return double(static_cast<const QSpinBox *>(w)->value()); } },
		{ "DoubleSpinBox", [](QWidget * p) {
			  auto * s = new QDoubleSpinBox(p);
			  s->setRange(0, 10);
			  s->setValue(5);
			  return s; },
		  [](const QWidget * w) { return static_cast<const QDoubleSpinBox *>(w)->value(); } },
		{ "Slider", [](QWidget * p) {
			  auto * s = new QSlider(Qt::Horizontal, p);
			  s->setRange(0, 100);
			  s->setValue(50);
			  return s; },
		  [](const QWidget * w) { return double(static_cast<const QSlider *>(w)->value()); } },
		{ "Dial", [](QWidget * p) {
			  auto * s = new QDial(p);
			  s->setRange(0, 100);
			  s->setValue(50);
			  return s; },
		  [](const QWidget * w) { return double(static_cast<const QDial *>(w)->value()); } } };
}

void PrintTo(const ControlKind & k, std::ostream * os) { *os << k.name; }

/*! A form taller than its scroll area: a line edit, the control under test, filler. */
class GuardedForm {
public:
	explicit GuardedForm(bool tall) {
		m_area.setWidgetResizable(true);
		m_area.resize(300, 200);
		m_form = new QWidget;
		m_layout = new QVBoxLayout(m_form);
		m_edit = new QLineEdit(m_form);
		m_layout->addWidget(m_edit);
		if (tall)
			m_form->setMinimumHeight(1000);
		m_area.setWidget(m_form);
		new VlrScrollAreaWheelGuard(&m_area);
	}
	QWidget * add(const ControlKind & k) {
		QWidget * w = k.make(m_form);
		m_layout->insertWidget(1, w);
		return w;
	}
	/*! Shows the area and makes it the active window, so that focus is real. */
	void show() {
		ASSERT_TRUE(VallornGuiTest::activate(&m_area));
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
		m_edit->setFocus();
	}
	int scrolled() const { return m_area.verticalScrollBar()->value(); }

	QScrollArea		m_area;
	QWidget *		m_form = nullptr;
	QVBoxLayout *	m_layout = nullptr;
	QLineEdit *		m_edit = nullptr;
};

class WheelGuard : public ::testing::TestWithParam<ControlKind> {};

} // namespace


TEST_P(WheelGuard, UnfocusedControlKeepsItsValueAndTheAreaScrollsFocusedControlTakesTheWheel) {
	const ControlKind & k = GetParam();
	GuardedForm form(true);
	QWidget * control = form.add(k);
	form.show();
	EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus);
	const double before = k.value(control);
	ASSERT_FALSE(control->hasFocus());
	EXPECT_TRUE(wheelDown(control));
	EXPECT_EQ(k.value(control), before);
	EXPECT_GT(form.scrolled(), 0);
	EXPECT_TRUE(form.m_edit->hasFocus()) << "the wheel gave the control focus";

	// a click or Tab gives focus: then the wheel is the control's again
	control->setFocus(Qt::TabFocusReason);
	ASSERT_TRUE(control->hasFocus());
	const int scrolledBefore = form.scrolled();
	wheelDown(control);
	EXPECT_NE(k.value(control), before);
	EXPECT_EQ(form.scrolled(), scrolledBefore);
}


TEST_P(WheelGuard, ControlAddedAfterTheGuardIsCoveredAndAnAreaThatCannotScrollChangesNothing) {
	const ControlKind & k = GetParam();
	GuardedForm form(false);
	form.show();
	// a page built later, as the type pages are when they are first shown
	QWidget * page = new QWidget;
	QVBoxLayout * pageLayout = new QVBoxLayout(page);
	QWidget * control = k.make(page);
	pageLayout->addWidget(control);
	form.m_layout->addWidget(page);
	page->show();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus);
	const double before = k.value(control);
	EXPECT_FALSE(wheelDown(control)) << "nothing to scroll: the event stays unused";
	EXPECT_EQ(k.value(control), before);
	EXPECT_EQ(form.scrolled(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, WheelGuard, ::testing::ValuesIn(kinds()),
						 [](const ::testing::TestParamInfo<ControlKind> & info) { return std::string(info.param.name); });


TEST(WheelGuardScope, ControlsOutsideTheAreaAndScrollBarsKeepTheirWheel) {
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QComboBox * outside = new QComboBox(&window);
	outside->addItems({ "a", "b" });
	layout->addWidget(outside);
	QScrollArea * area = new QScrollArea(&window);
	layout->addWidget(area);
	QScrollArea * nested = new QScrollArea;
	QWidget * tall = new QWidget;
	tall->setMinimumHeight(1000);
	nested->setWidget(tall);
	area->setWidget(nested);
	area->setWidgetResizable(true);
	new VlrScrollAreaWheelGuard(area);
	window.resize(300, 300);
	window.show();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	EXPECT_EQ(outside->focusPolicy(), Qt::WheelFocus);
	EXPECT_TRUE(wheelDown(outside));
	EXPECT_EQ(outside->currentIndex(), 1);
	QScrollBar * bar = nested->verticalScrollBar();
	ASSERT_TRUE(bar->isVisible());
	EXPECT_TRUE(wheelDown(bar));
	EXPECT_GT(bar->value(), 0);
}

/*
 * Keeps a text view scrolled to its end through one flag, m_follows. User actions on the scroll
 * bar set or clear it, and while it is set a change of range moves the bar to the new maximum.
 * setValue() does not emit actionTriggered, so the moves made here leave the flag alone.
 */
#include "Wendle_TextEndFollower.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace Wendle {

TextEndFollower::TextEndFollower(QPlainTextEdit * view) :
	QObject(view),
	m_view(view)
{
	QScrollBar * bar = view->verticalScrollBar();
	// emitted before the value moves: the slider position is where the user goes
	connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int) {
		m_follows = bar->sliderPosition() >= bar->maximum();
	});
	// The range may have changed during a drag, so the release decides again.
	connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar]() { m_follows = bar->value() >= bar->maximum(); });
	connect(bar, &QAbstractSlider::rangeChanged, this, [this, bar](int, int maximum) {
		if (m_follows)
			bar->setValue(maximum);
	});
	view->installEventFilter(this);
}


void TextEndFollower::scrollToEnd() {
	m_follows = true;
	keepEnd();
}


void TextEndFollower::keepEnd() {
	if (m_follows) {
		QScrollBar * bar = m_view->verticalScrollBar();
		bar->setValue(bar->maximum());
	}
}


QAbstractSlider::SliderAction TextEndFollower::keyAction(int key) {
	switch (key) {
		case Qt::Key_Up :		return QAbstractSlider::SliderSingleStepSub;
		case Qt::Key_Down :		return QAbstractSlider::SliderSingleStepAdd;
		case Qt::Key_PageUp :	return QAbstractSlider::SliderPageStepSub;
		case Qt::Key_PageDown :	return QAbstractSlider::SliderPageStepAdd;
		case Qt::Key_Home :		return QAbstractSlider::SliderToMinimum;
		case Qt::Key_End :		return QAbstractSlider::SliderToMaximum;
		default :				return QAbstractSlider::SliderNoAction;
	}
}


bool TextEndFollower::eventFilter(QObject * watched, QEvent * e) {
	if (watched == m_view && e->type() == QEvent::KeyPress) {
		const QKeyEvent * key = static_cast<const QKeyEvent *>(e);
		const QAbstractSlider::SliderAction action = keyAction(key->key());
		// Ctrl and keypad variants scroll as well; with Shift or Alt the key goes on to the view.
		// triggerAction() emits actionTriggered, which updates m_follows, and returning true keeps
		// the view from handling the key a second time.
		if (action != QAbstractSlider::SliderNoAction && (key->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) == 0) {
			m_view->verticalScrollBar()->triggerAction(action);
			return true;
		}
	}
	return QObject::eventFilter(watched, e);
}

} // namespace Wendle

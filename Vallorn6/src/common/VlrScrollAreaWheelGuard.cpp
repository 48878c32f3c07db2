#include "VlrScrollAreaWheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>


VlrScrollAreaWheelGuard::VlrScrollAreaWheelGuard(QScrollArea * area) :
	QObject(area),
	m_area(area)
{
	// the scroll area's own widget may be set (or replaced) after the guard: its viewport
	// sees the new widget arrive
	m_area->viewport()->installEventFilter(this);
	if (m_area->widget() != nullptr)
		guard(m_area->widget());
}


bool VlrScrollAreaWheelGuard::takesWheel(const QWidget * w) {
	// a scroll bar (of a list or text on the page) scrolls: the wheel is meant for it
	if (qobject_cast<const QScrollBar *>(w) != nullptr)
		return false;
	return qobject_cast<const QComboBox *>(w) != nullptr || qobject_cast<const QAbstractSpinBox *>(w) != nullptr ||
		   qobject_cast<const QAbstractSlider *>(w) != nullptr;
}


void VlrScrollAreaWheelGuard::guard(QWidget * w) {
	// installing twice keeps one filter
	w->installEventFilter(this);
	if (takesWheel(w)) {
		// the wheel no longer gives focus; click and Tab still do
		if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
			w->setFocusPolicy(Qt::StrongFocus);
	}
	for (QObject * child : w->children())
		if (child->isWidgetType())
			guard(static_cast<QWidget *>(child));
}


bool VlrScrollAreaWheelGuard::eventFilter(QObject * watched, QEvent * event) {
	switch (event->type()) {
		case QEvent::ChildAdded :
		case QEvent::ChildPolished : {
			// a child is announced while it is still being constructed (ChildAdded: not yet a
			// combo box) and again once it is complete and about to show (ChildPolished)
			QObject * child = static_cast<QChildEvent *>(event)->child();
			if (child != nullptr && child->isWidgetType())
				guard(static_cast<QWidget *>(child));
		} break;

		case QEvent::Wheel : {
			QWidget * w = qobject_cast<QWidget *>(watched);
			if (w == nullptr || !takesWheel(w) || watched == m_area->viewport())
				break;
			const QWidget * focus = QApplication::focusWidget();
			if (w->hasFocus() || (focus != nullptr && w->isAncestorOf(focus)))
				break;
			// not for this control: the scroll area gets it (Qt passes no synthesized wheel
			// event on to the parents, so the area is told directly); when the area cannot
			// scroll the event stays ignored and a real one goes on to the area's parents
			event->ignore();
			QCoreApplication::sendEvent(m_area->viewport(), event);
			return true;
		}

		default : break;
	}
	return QObject::eventFilter(watched, event);
}

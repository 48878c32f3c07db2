/*
 * Keeps windows inside the usable area of their screen. The screen's available geometry bounds the
 * size first, and the position is corrected after the resize because it depends on the new size.
 * With no screen found the geometry is empty: nothing is then bounded or moved, and fitsScreen()
 * is false.
 */
#include "VlrScreenFit.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace VlrScreenFit {

namespace {

QScreen * screenOf(const QWidget * window) {
	if (window != nullptr) {
		// The native window handle exists only once the window has been created, so the widget's
		// own screen is the fallback.
		const QWidget * top = window->window();
		if (top->windowHandle() != nullptr && top->windowHandle()->screen() != nullptr)
			return top->windowHandle()->screen();
		if (top->screen() != nullptr)
			return top->screen();
	}
	return QGuiApplication::primaryScreen();
}

} // namespace


QScreen * screenOfWidget(const QWidget * widget) {
	if (widget == nullptr)
		return QGuiApplication::primaryScreen();
	const QWidget * top = widget->window();
	if (top != nullptr && top->windowHandle() != nullptr && top->windowHandle()->screen() != nullptr)
		return top->windowHandle()->screen();
	if (widget->screen() != nullptr)
		return widget->screen();
	return QGuiApplication::primaryScreen();
}


QRect availableGeometry(const QWidget * window) {
	QScreen * screen = screenOf(window);
	return screen != nullptr ? screen->availableGeometry() : QRect();
}


QSize boundedSize(const QWidget * window, const QSize & wanted) {
	const QRect avail = availableGeometry(window);
	if (avail.isEmpty())
		return wanted;
	// With 1920 x 1080 available, a wanted 2000 x 800 becomes 1880 x 800.
	return QSize(std::min(wanted.width(), avail.width() - FRAME_ALLOWANCE),
				 std::min(wanted.height(), avail.height() - FRAME_ALLOWANCE));
}


void resizeWithinScreen(QWidget * window, const QSize & wanted) {
	window->resize(boundedSize(window, wanted).expandedTo(window->minimumSize()));
	const QRect avail = availableGeometry(window);
	// A child widget's position is relative to its parent, so only top-level windows are moved.
	if (avail.isEmpty() || !window->isWindow())
		return;
	// the frame is only known once the window is shown; before, the allowance stands for it
	const QRect frame = window->isVisible() ? window->frameGeometry() : window->geometry();
	QPoint topLeft = frame.topLeft();
	// QRect::right() is left + width - 1, hence the + 1: right edge 1919 and width 800 give left
	// 1120.
	if (frame.right() > avail.right())
		topLeft.setX(avail.right() - frame.width() + 1);
	if (frame.bottom() > avail.bottom())
		topLeft.setY(avail.bottom() - frame.height() + 1);
	// Left and top are applied last, so a window larger than the area keeps its top left corner
	// visible and runs over at the right and bottom.
	topLeft.setX(std::max(topLeft.x(), avail.left()));
	topLeft.setY(std::max(topLeft.y(), avail.top()));
	if (topLeft != frame.topLeft())
		window->move(topLeft);
}


bool fitsScreen(const QWidget * window) {
	const QRect avail = availableGeometry(window);
	return !avail.isEmpty() && avail.contains(window->window()->frameGeometry());
}

} // namespace VlrScreenFit

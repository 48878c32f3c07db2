/*	Journeys through dialogs that open one another: every modal window that appears while a
	step runs is handed, once, to the journey's handler.
*/
#ifndef VlrJourneyModalsH
#define VlrJourneyModalsH

#include <functional>

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace VlrJourney {

/*! Runs opener; each modal window that becomes active meanwhile is handed to handle once
	(handle closes it or leaves it to its own buttons).
*/
inline void runModals(const std::function<void()> & opener, const std::function<void(QWidget *)> & handle) {
	QSet<QWidget *> seen;
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr || !w->isVisible() || seen.contains(w))
			return;
		seen.insert(w);
		handle(w);
	});
	timer.start();
	opener();
	timer.stop();
}

} // namespace VlrJourney

#endif // VlrJourneyModalsH

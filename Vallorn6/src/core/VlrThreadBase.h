/*	Base of the program's worker threads: the worker queue (VlrWorkerQueue) runs them one at a
	time, first in first out; fetch() and store() run in the GUI thread before the start and
	after the end, so that only they touch the settings.
*/
#ifndef VlrThreadBaseH
#define VlrThreadBaseH

#include <atomic>

#include <QThread>

/*! A worker thread of the worker queue. */
class VlrThreadBase : public QThread {
	Q_OBJECT
public:
	explicit VlrThreadBase(QObject * parent = nullptr) : QThread(parent) {}

	/*! Copies what the thread needs (GUI thread, before the start). */
	virtual void fetch() {}
	/*! Hands the results over (GUI thread, after the end). */
	virtual void store() {}
	/*! Asks the thread to end soon; run() checks stopRequested() between its work items. */
	virtual void stop() { m_stopRequested = true; }

	/*! True once stop() was called. */
	bool stopRequested() const { return m_stopRequested; }

signals:
	/*! A new caption of the work going on. */
	void progressCaptionChanged(const QString & text);
	/*! Work item currentItem of totalItems has begun. */
	void progressInfoChanged(int totalItems, int currentItem, const QString & text);

private:
	std::atomic<bool>	m_stopRequested{false};
};

#endif // VlrThreadBaseH

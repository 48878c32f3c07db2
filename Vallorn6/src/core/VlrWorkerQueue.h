/*	The queue of worker threads (reading the material databases and the like): one runs at a
	time, first in first out. fetch() runs in the GUI thread before a worker starts, store()
	after it ended, then the next one starts. The main window holds the program's queue and
	shows the wait dialog; views queue their workers and wait for them through it.
*/
#ifndef VlrWorkerQueueH
#define VlrWorkerQueueH

#include <functional>

#include <QList>
#include <QObject>

class VlrThreadBase;

/*! The program's one worker queue. */
class VlrWorkerQueue : public QObject {
	Q_OBJECT
public:
	/*! The queue made last becomes the instance. */
	explicit VlrWorkerQueue(QObject * parent = nullptr);
	/*! Stops and awaits the running worker (destroying a running QThread ends the process). */
	~VlrWorkerQueue() override;

	/*! The queue of the running program; throws KOR::Exception while none exists. */
	static VlrWorkerQueue & instance();

	/*! Appends a worker thread to the queue (the queue takes it over) and starts the queue. */
	void queueWorkerThread(VlrThreadBase * thread);
	/*! True while workers are queued or running. */
	bool hasQueuedWorkers() const { return !m_workers.isEmpty(); }
	/*! True while the first worker runs. */
	bool isWorkerRunning() const;
	/*! True when no worker runs, else what the wait handler answers (true when the worker
		ended, false when the user gave up waiting; without handler true at once).
	*/
	bool waitForMaterialDatabase();
	/*! Waits for the running worker, modal; set by the main window (its wait dialog). */
	void setWaitHandler(std::function<bool()> handler) { m_waitHandler = std::move(handler); }
	/*! Stops the running worker and waits until it has ended; its results are not taken over,
		the workers still queued are dropped.
	*/
	void stopAll();

signals:
	/*! A worker ended and stored its results; it left the queue, the next one starts after
		this signal.
	*/
	void workerFinished();

private slots:
	void onWorkerThreadFinished();

private:
	VlrWorkerQueue(const VlrWorkerQueue &) = delete;
	VlrWorkerQueue & operator=(const VlrWorkerQueue &) = delete;

	/*! Starts the first queued worker when it is not running. */
	void startNext();

	QList<VlrThreadBase *>	m_workers;
	std::function<bool()>	m_waitHandler;

	static VlrWorkerQueue * m_self;
};

#endif // VlrWorkerQueueH

/*	The queue of worker threads (reading the material databases and the like): one runs at a
	time, in the order queued. The main window holds the queue and implements this interface;
	views queue their workers and wait for them through it without knowing the window.
*/
#ifndef VlrWorkerQueueH
#define VlrWorkerQueueH

class VlrThreadBase;

/*! The program's one worker queue. */
class VlrWorkerQueue {
public:
	/*! The queue of the running program; throws KOR::Exception while none exists. */
	static VlrWorkerQueue & instance();

	/*! Appends a worker thread to the queue (the queue takes it over) and starts the queue. */
	virtual void queueWorkerThread(VlrThreadBase * thread) = 0;
	/*! True while workers are queued or running. */
	virtual bool hasQueuedWorkers() const = 0;
	/*! True when no worker runs, else after the wait dialog ended accepted. */
	virtual bool waitForMaterialDatabase() = 0;

protected:
	/*! The implementation registers itself as the instance. */
	VlrWorkerQueue();
	virtual ~VlrWorkerQueue();

private:
	VlrWorkerQueue(const VlrWorkerQueue &) = delete;
	VlrWorkerQueue & operator=(const VlrWorkerQueue &) = delete;

	static VlrWorkerQueue * m_self;
};

#endif // VlrWorkerQueueH

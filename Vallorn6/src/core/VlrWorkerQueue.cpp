/*
 * Runs queued threads one after another: the worker at the front starts, its finished signal
 * brings the queue back to store its results, and the next one follows.
 */
#include "VlrWorkerQueue.h"

#include <KOR_Exception.h>

#include "VlrThreadBase.h"

VlrWorkerQueue * VlrWorkerQueue::m_self = nullptr;

VlrWorkerQueue::VlrWorkerQueue(QObject * parent) :
	QObject(parent)
{
	m_self = this;
}


VlrWorkerQueue::~VlrWorkerQueue() {
	stopAll();
	if (m_self == this)
		m_self = nullptr;
}


VlrWorkerQueue & VlrWorkerQueue::instance() {
	if (m_self == nullptr)
		throw KOR::Exception("There is no worker queue (no main window).", "[VlrWorkerQueue::instance]");
	return *m_self;
}


void VlrWorkerQueue::queueWorkerThread(VlrThreadBase * thread) {
	m_workers.append(thread);
	startNext();
}


bool VlrWorkerQueue::isWorkerRunning() const {
	return !m_workers.isEmpty() && m_workers.front()->isRunning();
}


bool VlrWorkerQueue::waitForMaterialDatabase() {
	if (!isWorkerRunning())
		return true;
	return m_waitHandler ? m_waitHandler() : true;
}


void VlrWorkerQueue::stopAll() {
	if (m_workers.isEmpty())
		return;
	// A finished signal still reaching this queue would store results and delete a worker that the
	// loop below deletes itself.
	for (VlrThreadBase * t : m_workers)
		disconnect(t, nullptr, this, nullptr);
	// the readers look at their stop flag between files: wait until the thread has ended
	VlrThreadBase * running = m_workers.front();
	running->stop();
	running->wait();
	for (VlrThreadBase * t : m_workers)
		delete t;
	m_workers.clear();
}


void VlrWorkerQueue::startNext() {
	// A running front worker needs no action: its end calls this method again.
	if (m_workers.isEmpty() || m_workers.front()->isRunning())
		return;
	VlrThreadBase * t = m_workers.front();
	connect(t, &QThread::finished, this, &VlrWorkerQueue::onWorkerThreadFinished, Qt::UniqueConnection);
	t->fetch();
	t->start(QThread::LowPriority);
}


void VlrWorkerQueue::onWorkerThreadFinished() {
	if (m_workers.isEmpty())
		return;
	VlrThreadBase * t = m_workers.takeFirst();
	t->store();
	// The worker is the sender of the signal being handled, so its deletion waits for the event
	// loop.
	t->deleteLater();
	emit workerFinished();
	startNext();
}

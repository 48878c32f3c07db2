#include "VlrWorkerQueue.h"

#include <KOR_Exception.h>

VlrWorkerQueue * VlrWorkerQueue::m_self = nullptr;

VlrWorkerQueue & VlrWorkerQueue::instance() {
	if (m_self == nullptr)
		throw KOR::Exception("There is no worker queue (no main window).", "[VlrWorkerQueue::instance]");
	return *m_self;
}


VlrWorkerQueue::VlrWorkerQueue() {
	m_self = this;
}


VlrWorkerQueue::~VlrWorkerQueue() {
	if (m_self == this)
		m_self = nullptr;
}

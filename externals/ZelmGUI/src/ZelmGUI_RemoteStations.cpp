/*
 * Scans a directory tree for JSON station descriptions in a second thread and gathers them into
 * one JSON array. addFromDirectory() starts the thread, whose started signal triggers
 * Worker::run(); the worker's signals come back queued, and finish() ends the thread, takes over
 * the lists and deletes both objects. stop() only sets a flag, so a stopped scan still finishes
 * with what it has read.
 */
#include "ZelmGUI_RemoteStations.h"

#include <QFile>
#include <QJsonArray>
#include <QThread>

namespace ZELMGUI {

Worker::Worker(const QDir & dir, QObject * parent) :
	QObject(parent),
	m_iterator(dir, QDirIterator::Subdirectories),
	m_rootPath(dir.absolutePath())
{}


Worker::~Worker() = default;


void Worker::stop() {
	m_stop = true;
}


void Worker::run() {
	Countries countries;
	const QDir root(m_rootPath);
	while (!m_stop && m_iterator.hasNext()) {
		const QString path = m_iterator.next();
		if (QFileInfo(path).suffix().toLower() != "json")
			continue;
		// Listed before it is opened, so unreadable files count too and this list can be longer
		// than m_stations.
		m_files << path;
		QFile f(path);
		if (f.open(QIODevice::ReadOnly)) {
			QString container = path;
			container.replace(".json", ".c6b");
			StationInformation s = StationInformation::fromJSON(QString::fromUtf8(f.readAll()), "en");
			s.complete(countries);
			s.setFilename(root.relativeFilePath(container));
			s.m_climateSource = CS_REMOTE;
			m_stations.push_back(s);
			QString name = QFileInfo(container).fileName();
			if (name.endsWith(".c6b"))
				name.chop(4);
			m_stations.back().m_name = name;
		}
		emit fileCountChanged(m_files.size());
	}
	emit finished();
}


RemoteStations::RemoteStations() :
	QObject(nullptr)
{}


RemoteStations::~RemoteStations() {
	if (m_worker) {
		m_worker->stop();
		// The thread must have ended before the worker is deleted, as run() may still be using it.
		m_thread->quit();
		m_thread->wait();
		delete m_worker;
		delete m_thread;
	}
}


bool RemoteStations::addFromDirectory(QDir dir) {
	if (m_worker)
		return false; // one scan at a time
	dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
	dir.setNameFilters(QStringList() << "*.json");
	// An object with a parent cannot be moved to another thread.
	m_worker = new Worker(dir, nullptr);
	m_thread = new QThread(nullptr);
	m_worker->moveToThread(m_thread);
	connect(m_worker, &Worker::fileCountChanged, this, &RemoteStations::fileCountChange);
	connect(m_worker, &Worker::error, this, &RemoteStations::errorString);
	connect(m_thread, &QThread::started, m_worker, &Worker::run);
	connect(m_worker, &Worker::finished, this, &RemoteStations::finish);
	m_thread->start();
	return true;
}


void RemoteStations::stop() {
	if (m_worker)
		m_worker->stop();
}


void RemoteStations::fileCountChange(int count) {
	m_fileCount = count;
	emit fileCountChanged(count);
}


void RemoteStations::errorString() {}


void RemoteStations::finish() {
	if (!m_worker)
		return;
	// the worker has left run(): its thread ends, then the lists are taken over
	m_thread->quit();
	m_thread->wait();
	m_files = m_worker->files();
	m_stations = m_worker->stations();
	Countries countries;
	QJsonArray array;
	for (StationInformation & s : m_stations) {
		s.complete(countries);
		array.append(s.toJSON());
	}
	m_jsonDoc = QJsonDocument(array);
	delete m_worker;
	delete m_thread;
	// Reset before finished() is emitted, so a receiver can start the next scan at once.
	m_worker = nullptr;
	m_thread = nullptr;
	emit finished();
}

} // namespace ZELMGUI

/*	Builds a station catalogue from the side files (*.json) of a directory of climate
	containers, in a worker thread.
*/
#ifndef ZelmGUI_RemoteStationsH
#define ZelmGUI_RemoteStationsH

#include <atomic>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QObject>
#include <QStringList>

#include "ZelmGUI_StationInformation.h"

class QThread;

namespace ZELMGUI {

/*! The scan of one directory tree; runs in its own thread, stopped by stop() between
	directory entries.
*/
class Worker : public QObject {
	Q_OBJECT
public:
	Worker(const QDir & dir, QObject * parent);
	~Worker() override;

	/*! Reads every side file: a catalogue entry beside the container of the same name. */
	void run();
	QStringList files() const { return m_files; }
	const std::vector<StationInformation> & stations() const { return m_stations; }

signals:
	void fileCountChanged(int count);
	void finished();
	void error(QString err);

public slots:
	/*! Ends the scan before the next entry; may be called from any thread. */
	void stop();

private:
	QDirIterator					m_iterator;
	QStringList						m_files;
	std::vector<StationInformation>	m_stations;
	std::atomic<bool>				m_stop{false};
	QString							m_rootPath;
};

/*! The catalogue of the last finished scan as the server offers it: a JSON array of
	catalogue entries whose "filename" is the container's path below the scanned directory.
*/
class RemoteStations : public QObject {
	Q_OBJECT
public:
	RemoteStations();
	/*! Stops a running scan and waits for its thread. */
	~RemoteStations() override;

	/*! Starts a scan of the directory; false (and nothing started) while a scan runs. */
	bool addFromDirectory(QDir dir);
	QJsonDocument jsonDoc() const { return m_jsonDoc; }
	const std::vector<StationInformation> & stations() const { return m_stations; }
	bool isScanning() const { return m_worker != nullptr; }
	/*! Asks a running scan to stop. */
	void stop();

signals:
	void fileCountChanged(int count);
	void finished();

private slots:
	void fileCountChange(int count);
	void errorString();
	void finish();

private:
	std::vector<StationInformation>	m_stations;
	int								m_fileCount = 0;
	Worker *						m_worker = nullptr;
	QThread *						m_thread = nullptr;
	QStringList						m_files;
	QJsonDocument					m_jsonDoc;
};

} // namespace ZELMGUI

#endif // ZelmGUI_RemoteStationsH

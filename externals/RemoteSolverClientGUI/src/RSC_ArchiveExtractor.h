/*	Unpacking of a downloaded result archive, in-process (libarchive; 7z, zip, tar, ...).

	Every entry is checked before anything is written: only regular files and directories,
	no absolute name, no ".." component, no link of either kind, at most maxEntries entries
	and maxBytes bytes in all. The entries go into a new private directory (QTemporaryDir)
	below the given parent; each target's directory is verified, by its canonical path, to lie
	inside it, and files are created only new. The bytes written are counted against the
	limit as they are written, whatever the headers claimed. A violation is an error naming
	the entry, and the private directory is removed.

	ExtractionWorker runs the extraction in a thread of its own and reports its progress.
*/
#ifndef RSC_ArchiveExtractorH
#define RSC_ArchiveExtractorH

#include <functional>

#include <QObject>
#include <QString>

class QThread;

namespace RSC {

/*! Limits of an extraction. */
struct ExtractionLimits {
	qint64	maxEntries = 100000;
	qint64	maxBytes = 20ll * 1024 * 1024 * 1024;
};

/*! Checks and extracts an archive.
	\param archive The archive file.
	\param parentDirectory Existing directory in which the private extraction directory is made.
	\param extractedDirectory Out: the private directory holding the entries (the caller owns
		and removes it).
	\param error Out: the reason on failure, naming the entry.
	\param progress Called with the bytes written and the bytes announced (may be empty).
	\return true on success.
*/
bool extractArchive(const QString & archive, const QString & parentDirectory, QString & extractedDirectory, QString & error,
					const std::function<void(qint64, qint64)> & progress = nullptr,
					const ExtractionLimits & limits = ExtractionLimits());

/*! Runs extractArchive() in a worker thread; the signals arrive in the owner's thread. */
class ExtractionWorker : public QObject {
	Q_OBJECT
public:
	explicit ExtractionWorker(QObject * parent = nullptr);
	~ExtractionWorker() override;

	/*! Starts the extraction (one at a time). */
	void start(const QString & archive, const QString & parentDirectory, const ExtractionLimits & limits = ExtractionLimits());
	/*! True while the thread runs. */
	bool isRunning() const;

signals:
	void progress(qint64 bytesWritten, qint64 bytesTotal);
	/*! ok with the extraction directory, or the error. */
	void finished(bool ok, QString extractedDirectory, QString error);

private:
	QThread *	m_thread = nullptr;
};

} // namespace RSC

#endif // RSC_ArchiveExtractorH

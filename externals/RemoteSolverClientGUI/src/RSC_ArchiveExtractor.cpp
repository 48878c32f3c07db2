/*
 * Unpacks an archive in two passes over the same file. The first reads only the headers, applies
 * refusal() and both limits, and adds up the announced sizes; the second opens the file afresh,
 * repeats refusal() and writes the data into a temporary directory. A failure in either pass
 * returns false with the error text filled, and the directory then deletes itself.
 * ExtractionWorker runs this in a QThread and turns the progress callback and the result into
 * signals.
 */
#include "RSC_ArchiveExtractor.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

using RemoteSolverClientCommands::tr;

namespace {

/*! An archive opened for reading; closed and freed at the end. */
class ArchiveReader {
public:
	ArchiveReader() : m_archive(archive_read_new()) {
		archive_read_support_filter_all(m_archive);
		archive_read_support_format_all(m_archive);
	}
	~ArchiveReader() { archive_read_free(m_archive); }
	ArchiveReader(const ArchiveReader &) = delete;
	ArchiveReader & operator=(const ArchiveReader &) = delete;

	bool open(const QString & file) {
		return archive_read_open_filename(m_archive, QFile::encodeName(file).constData(), 64 * 1024) == ARCHIVE_OK;
	}
	QString errorText() const {
		const char * e = archive_error_string(m_archive);
		return e != nullptr ? QString::fromLocal8Bit(e) : tr("unknown error");
	}
	struct archive * get() const { return m_archive; }

private:
	struct archive * m_archive;
};

// Falls back to the raw name when libarchive has no UTF-8 form. A null name becomes an empty
// string, which refusal() rejects.
QString entryName(struct archive_entry * entry) {
	const char * utf8 = archive_entry_pathname_utf8(entry);
	if (utf8 != nullptr)
		return QString::fromUtf8(utf8);
	const char * raw = archive_entry_pathname(entry);
	return raw != nullptr ? QFile::decodeName(raw) : QString();
}

/*! Why the entry must not be extracted; empty when it may. */
QString refusal(const QString & name, struct archive_entry * entry) {
	if (name.isEmpty())
		return tr("it has no name");
	// The same on all platforms: '/etc/x', '\x' and 'C:x' are refused, and so is a relative name
	// such as 'a:b'.
	if (name.startsWith('/') || name.startsWith('\\') || (name.size() > 1 && name[1] == ':'))
		return tr("its name is absolute");
	// Whole components are compared: 'a/../b' is refused although it would stay inside, while
	// 'a..b' passes.
	for (const QString & part : name.split(QRegularExpression("[/\\\\]")))
		if (part == "..")
			return tr("its name leaves the target directory");
	// Tested before the type, since a hard link entry can carry the type of a regular file.
	if (archive_entry_hardlink(entry) != nullptr)
		return tr("it is a hard link");
	switch (archive_entry_filetype(entry)) {
		case AE_IFREG:
		case AE_IFDIR:
			return QString();
		case AE_IFLNK:
			return tr("it is a symbolic link");
		default:
			return tr("it is neither a file nor a directory");
	}
}

/*! True when the path lies inside the root (both canonical). */
bool inside(const QString & canonicalRoot, const QString & path) {
	// The canonical path is empty for something that does not exist, so the directory must be made
	// before this test. The added slash keeps siblings out: for the root '/t/ab', '/t/abc' fails
	// and '/t/ab/c' passes.
	const QString c = QFileInfo(path).canonicalFilePath();
	return !c.isEmpty() && (c == canonicalRoot || c.startsWith(canonicalRoot + "/"));
}

} // namespace


bool extractArchive(const QString & archiveFile, const QString & parentDirectory, QString & extractedDirectory, QString & error,
					const std::function<void(qint64, qint64)> & progress, const ExtractionLimits & limits)
{
	// first every entry is checked, nothing is written
	qint64 entries = 0, announced = 0;
	{
		ArchiveReader reader;
		if (!reader.open(archiveFile)) {
			error = tr("Cannot open the archive '%1': %2").arg(archiveFile, reader.errorText());
			return false;
		}
		struct archive_entry * entry = nullptr;
		int r = ARCHIVE_OK;
		while ((r = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
			const QString name = entryName(entry);
			if (++entries > limits.maxEntries) {
				error = tr("The archive holds more than %1 entries.").arg(limits.maxEntries);
				return false;
			}
			const QString reason = refusal(name, entry);
			if (!reason.isEmpty()) {
				error = tr("The archive entry '%1' is refused: %2.").arg(name, reason);
				return false;
			}
			// An entry without a size adds nothing, so the sum can be lower than the bytes finally
			// written.
			if (archive_entry_size_is_set(entry))
				announced += qMax<qint64>(0, archive_entry_size(entry));
			if (announced > limits.maxBytes) {
				error = tr("The archive entry '%1' is refused: the archive holds more than %2 bytes.").arg(name).arg(limits.maxBytes);
				return false;
			}
			archive_read_data_skip(reader.get());
		}
		// The loop also stops on ARCHIVE_WARN, so a mere warning fails the extraction; only the
		// end of the archive is success.
		if (r != ARCHIVE_EOF) {
			error = tr("Cannot read the archive '%1': %2").arg(archiveFile, reader.errorText());
			return false;
		}
	}

	QTemporaryDir target(QDir(parentDirectory).filePath("extract-XXXXXX"));
	if (!target.isValid()) {
		error = tr("Cannot create a directory in '%1': %2").arg(parentDirectory, target.errorString());
		return false;
	}
	// Resolved because inside() compares canonical paths; a symbolic link in the parent's path
	// would otherwise make the entries fail.
	const QString root = QFileInfo(target.path()).canonicalFilePath();
	ArchiveReader reader;
	if (!reader.open(archiveFile)) {
		error = tr("Cannot open the archive '%1': %2").arg(archiveFile, reader.errorText());
		return false;
	}
	qint64 written = 0;
	QByteArray buffer(256 * 1024, Qt::Uninitialized);
	struct archive_entry * entry = nullptr;
	int r = ARCHIVE_OK;
	while ((r = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
		const QString name = entryName(entry);
		// the archive may have changed since it was checked
		const QString reason = refusal(name, entry);
		if (!reason.isEmpty()) {
			error = tr("The archive entry '%1' is refused: %2.").arg(name, reason);
			return false;
		}
		const QString path = QDir::cleanPath(root + "/" + name);
		const bool isDir = archive_entry_filetype(entry) == AE_IFDIR;
		const QString dir = isDir ? path : QFileInfo(path).absolutePath();
		// Parents are made here because an archive may list a file before its directory, or leave
		// the directory out.
		if (!QDir().mkpath(dir) || !inside(root, dir)) {
			error = tr("The archive entry '%1' is refused: its directory cannot be made inside the target.").arg(name);
			return false;
		}
		if (isDir)
			continue;
		QFile file(path);
		// never over a file or link that exists: an entry given twice is refused
		if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
			error = tr("The archive entry '%1' cannot be written: %2").arg(name, file.errorString());
			return false;
		}
		for (;;) {
			const la_ssize_t n = archive_read_data(reader.get(), buffer.data(), static_cast<size_t>(buffer.size()));
			if (n == 0)
				break;
			if (n < 0) {
				error = tr("Cannot read the archive entry '%1': %2").arg(name, reader.errorText());
				return false;
			}
			// The sum runs over all entries and is tested before the write, so the block that
			// crosses the limit is not written.
			written += n;
			if (written > limits.maxBytes) {
				error = tr("The archive entry '%1' is refused: the archive holds more than %2 bytes.").arg(name).arg(limits.maxBytes);
				return false;
			}
			if (file.write(buffer.constData(), n) != n) {
				error = tr("The archive entry '%1' cannot be written: %2").arg(name, file.errorString());
				return false;
			}
			if (progress)
				progress(written, announced);
		}
		// Brings out a write error still hidden in QFile's buffer, which closing in the destructor
		// would not report.
		if (!file.flush()) {
			error = tr("The archive entry '%1' cannot be written: %2").arg(name, file.errorString());
			return false;
		}
	}
	if (r != ARCHIVE_EOF) {
		error = tr("Cannot read the archive '%1': %2").arg(archiveFile, reader.errorText());
		return false;
	}
	target.setAutoRemove(false);
	extractedDirectory = target.path();
	return true;
}


ExtractionWorker::ExtractionWorker(QObject * parent) :
	QObject(parent)
{
}


// Waits because the thread's function uses this object. Nothing cuts the extraction short, so
// destruction can block until it ends.
ExtractionWorker::~ExtractionWorker() {
	if (m_thread != nullptr) {
		m_thread->wait();
		delete m_thread;
	}
}


// A call during a running extraction is ignored without a signal; a finished thread is deleted
// before its successor is created.
void ExtractionWorker::start(const QString & archive, const QString & parentDirectory, const ExtractionLimits & limits) {
	if (isRunning())
		return;
	delete m_thread;
	m_thread = QThread::create([this, archive, parentDirectory, limits]() {
		// Runs in the new thread, on copies of the arguments. Both signals are emitted from there,
		// so default connections queue them for receivers living in another thread.
		QString dir, error;
		const bool ok = extractArchive(archive, parentDirectory, dir, error, [this](qint64 done, qint64 total) {
			emit progress(done, total);
		}, limits);
		emit finished(ok, dir, error);
	});
	m_thread->start();
}


bool ExtractionWorker::isRunning() const {
	return m_thread != nullptr && m_thread->isRunning();
}

} // namespace RSC

/*	Log of one import of a foreign project: info, warning and error entries in the order
	they were added.
*/
#ifndef VlrImportLogH
#define VlrImportLogH

#include <vector>

#include <QString>

/*! One entry of an import log. */
struct VlrImportLogEntry {
	enum Type { Info = 0, Warning = 1, Error = 2 };
	int		m_type = Info;
	QString	m_text;
};

/*! Entries are only appended; the caller makes one empty log per import. */
class VlrImportLog {
public:
	void addInfo(const QString & text) { m_entries.push_back(VlrImportLogEntry{ VlrImportLogEntry::Info, text }); }
	void addWarning(const QString & text) { m_entries.push_back(VlrImportLogEntry{ VlrImportLogEntry::Warning, text }); }
	void addError(const QString & text) { m_entries.push_back(VlrImportLogEntry{ VlrImportLogEntry::Error, text }); }

	/*! True when at least one entry has the type. */
	bool has(VlrImportLogEntry::Type type) const;
	/*! One line per entry, "Info: ", "Warning: " or "Error: " and the text; trimmed. */
	QString toText() const;

	std::vector<VlrImportLogEntry>	m_entries;
};

#endif // VlrImportLogH

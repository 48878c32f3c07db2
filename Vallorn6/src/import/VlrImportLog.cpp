/*
 * Reads back the collected entries: has() stops at the first match, while toText() walks the whole
 * list in order of addition.
 */
#include "VlrImportLog.h"

bool VlrImportLog::has(VlrImportLogEntry::Type type) const {
	for (const VlrImportLogEntry & e : m_entries)
		if (e.m_type == type)
			return true;
	return false;
}


QString VlrImportLog::toText() const {
	QString text;
	for (const VlrImportLogEntry & e : m_entries) {
		const char * kind = e.m_type == VlrImportLogEntry::Error ? "Error"
							: (e.m_type == VlrImportLogEntry::Warning ? "Warning" : "Info");
		text += QString(kind) + ": " + e.m_text + "\n";
	}
	// Removes the line feed after the last entry; an empty log gives an empty text.
	return text.trimmed();
}

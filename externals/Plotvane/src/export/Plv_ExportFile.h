/*	Writing an export file whole or not at all: the content goes to a temporary file that
	replaces the target only when everything was written, so a failed export leaves an
	existing file as it was.
*/
#ifndef Plv_ExportFileH
#define Plv_ExportFileH

#include <functional>

#include <QString>

class QIODevice;
class QWidget;

namespace PLV {

/*! Opens a temporary file beside fileName, lets write fill it and, when write returns
	true, puts it in place of fileName. \return false when anything failed.
*/
bool writeExportFile(const QString & fileName, const std::function<bool(QIODevice &)> & write);

/*! A failed export: a critical box (title, text) over parent in interactive use, an error
	through the message handler (function id funcId) in a batch run, where a box would stop it.
*/
void reportExportError(QWidget * parent, bool interactive, const QString & title, const QString & text,
					   const char * funcId);

} // namespace PLV

#endif // Plv_ExportFileH

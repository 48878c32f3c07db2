/*	Where a climate file added to the user climate database goes, and writing it there.
	Names and categories come from the user: each must stay one path part, so that the file
	always lands inside the database directory.
*/
#ifndef VlrUserClimateTargetH
#define VlrUserClimateTargetH

#include <QString>
#include <QStringList>

namespace ZELM {
	class ClimateDataLoader;
}

namespace VlrUserClimateTarget {

/*! The target file: the database directory, the non-empty categories in order as directories
	and the name, with ".c6b" appended unless the name ends in exactly ".c6b".
	\param error Set when refused: an empty name, or a name or category that is not one path
		part (".", "..", a '/', '\' or control character) or would leave the database.
	\return The absolute target file; empty when refused.
*/
QString targetFile(const QString & userClimateDB, const QStringList & categories, const QString & name, QString & error);

/*! Writes the data as binary climate container through a temporary file beside the target,
	renamed over it only when complete; the directories are created. On failure nothing is
	left behind and an existing target is unchanged.
	\return false with the error text.
*/
bool write(const ZELM::ClimateDataLoader & loader, const QString & targetFile, QString & error);

} // namespace VlrUserClimateTarget

#endif // VlrUserClimateTargetH

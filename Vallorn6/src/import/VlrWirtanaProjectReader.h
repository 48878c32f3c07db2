/*	Reader of Wirtana room model projects (".rmxml", root "RoomModelProject", versions 3.4
	to 3.5): project information, room constructions and the embedded database.
*/
#ifndef VlrWirtanaProjectReaderH
#define VlrWirtanaProjectReaderH

#include <QString>

#include "VlrProjectImporters.h"

class VlrWirtanaProjectReader_v3_4_3_5 : public IVlrVersionedWirtanaProjectReader {
public:
	QString name() const override;
	/*! Format Wirtana with a version from 3.4 to 3.5, both included, compared part by part. */
	bool canRead(const VlrImportFormatInfo & info) const override;
	QString supportMessage(const VlrImportFormatInfo & info) const override;
	bool readProject(const QString & file, VlrWirtanaProject & project, VlrImportLog & log, QString & error) override;
};

/*! Reads the file into project (reset first); false with the reason in error: the file cannot
	be opened, has another root, is malformed (the XML reader's text; the place goes to the log)
	or holds no room construction. Malformed numbers read as 0.
*/
bool readWirtanaProject(const QString & file, VlrWirtanaProject & project, VlrImportLog & log, QString & error);

/*! The English variant of a multi-language text "de:Ziegel|en:Brick", else the first variant,
	else the text trimmed.
*/
QString pickEnglishText(const QString & text);

#endif // VlrWirtanaProjectReaderH

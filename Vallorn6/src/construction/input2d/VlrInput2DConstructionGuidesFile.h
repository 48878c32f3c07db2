/*	The guides file (".hlml") of the two-dimensional construction input: the horizontal and the
	vertical guide positions in m, as XML

		<!DOCTYPE helper_lines>
		<helperLines version="1">
		  <horizontal><line pos="0.5"/>...</horizontal>
		  <vertical>...</vertical>
		</helperLines>

	Positions are written with 16 significant digits. Reading takes the first "horizontal" and
	the first "vertical" section and sorts each list; a position that is no finite number or lies
	beyond +-1e6 m is skipped and counted. Writing goes through a save file, so a failed write
	leaves an existing file as it was.
*/
#ifndef VlrInput2DConstructionGuidesFileH
#define VlrInput2DConstructionGuidesFileH

#include <vector>

#include <QByteArray>
#include <QString>

namespace VlrInput2DConstructionGuidesFile {

/*! The guides of the input, positions in m. */
struct Guides {
	/*! y positions of the horizontal guides. */
	std::vector<double>	horizontal;
	/*! x positions of the vertical guides. */
	std::vector<double>	vertical;
};

/*! Largest magnitude of a position that is read, in m. */
const double MAX_POSITION = 1e6;

/*! The chosen name with ".hlml" appended unless it ends so (case ignored). */
QString withExtension(const QString & fileName);

/*! The document text of the guides. */
QByteArray documentText(const Guides & guides);

/*! Writes the guides. On failure returns false with the message for the user in errorText. */
bool write(const QString & fileName, const Guides & guides, QString & errorText);

/*! Reads the guides of a file (sorted), counting the skipped positions. On failure returns false
	with the message for the user in errorText; guides and skipped are then unchanged.
*/
bool read(const QString & fileName, Guides & guides, unsigned int & skipped, QString & errorText);

/*! Reads the guides of a document text, as read(). */
bool parse(const QByteArray & text, Guides & guides, unsigned int & skipped, QString & errorText);

/*! The user's note for skipped positions ("" for none). */
QString skippedText(unsigned int skipped);

} // namespace VlrInput2DConstructionGuidesFile

#endif // VlrInput2DConstructionGuidesFileH

/*	The directory that an importer's resource location names.

	Importers pass the unit's resources directory as a file URI: "file:///dir/resources",
	"file://localhost/dir/resources" or the short form "file:/dir/resources", percent-encoded
	(a blank is "%20"), with or without a trailing '/'. A text without the "file:" scheme is
	taken as a plain path, unchanged.
*/
#ifndef VALLORN_FMI_FileURIH
#define VALLORN_FMI_FileURIH

#include <string>

#include <KOR_Path.h>

namespace VALLORN_FMI {

/*! The local path of a resource location (see file comment); "file:///C:/x" gives "C:/x".
	Throws KOR::Exception ("[VALLORN_FMI::pathFromFileURI]"): "Resource location '%1' names the
	host '%2': only local files can be read.", "Invalid percent-encoding in resource location '%1'."
	and "Empty resource location.".
*/
KOR::Path pathFromFileURI(const std::string & location);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_FileURIH

/*	File names of the user material database. */
#include "MM_MaterialFileName.h"

#include <string>

namespace MM {

KOR::Path materialFileNameWithId(const KOR::Path & fname, unsigned int id) {
	// '.' and '_' are looked for in the file name only: a directory "my_data" or "set.v2"
	// must not decide the name
	const std::string text = fname.str();
	const std::string::size_type slash = text.rfind('/');
	const std::string::size_type nameStart = (slash == std::string::npos) ? 0 : slash + 1;
	if (text.find('.', nameStart) == std::string::npos)
		return KOR::Path();
	const std::string::size_type underscore = text.find('_', nameStart);
	const std::string base = (underscore == std::string::npos) ? fname.withoutExtension().str()
															   : text.substr(0, underscore);
	return KOR::Path(base + "_" + std::to_string(id) + "." + fname.extension());
}

} // namespace MM

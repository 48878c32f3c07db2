/*	A validation case: its folder, the project file to run and the reference files its results
	are compared with, as named by the case file "case.txt" in the folder:

		NAME      = EN 15026
		PROJECT   = EN15026.v6p
		REFERENCE = moisture.ref          (relative to the case folder; one line per reference)
*/
#ifndef VALIDATION_CaseH
#define VALIDATION_CaseH

#include <string>
#include <vector>

#include "VALIDATION_Reference.h"

namespace VALIDATION {

/*! File name of the case file in a case folder. */
extern const char * const CASE_FILE_NAME;

struct Case {
	/*! Folder of the case (holds the case file and the project). */
	std::string				dir;
	/*! Name shown in reports. */
	std::string				name;
	/*! Project file name, relative to dir. */
	std::string				project;
	/*! The references, read from their files. */
	std::vector<Reference>	references;

	/*! The project's file name without extension: the solver's output folder and the case's id. */
	std::string id() const;
};

/*! Reads the case file of a case folder and its reference files; throws std::runtime_error
	naming the file and line.
*/
Case readCase(const std::string & dir);

/*! The case folders at or below a folder (those with a case file), sorted by path. */
std::vector<std::string> findCases(const std::string & dir);

} // namespace VALIDATION

#endif // VALIDATION_CaseH

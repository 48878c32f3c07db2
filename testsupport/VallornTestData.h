/*	testDataDir(): the test data folder of the test program's own test folder.

	vallorn_add_test() and vallorn_add_gui_test() compile the data/ folder next to the test
	sources into every test program (a generated source, VallornTestDataDir.cpp.in), so a
	test program finds its files when it runs alone, from any working directory. The
	environment variable VALLORN_TEST_DATA, when set and not empty, names another folder.
*/
#ifndef VallornTestDataH
#define VallornTestDataH

#include <cstdlib>
#include <string>

namespace VallornTest {

/*! The data/ folder next to the test sources of this program (absolute path). */
extern const char * const TEST_DATA_DEFAULT_DIR;

/*! The test data folder: VALLORN_TEST_DATA when set and not empty, else the data/ folder
	next to the test sources.
*/
inline std::string testDataDir() {
	const char * dir = std::getenv("VALLORN_TEST_DATA");
	if (dir != nullptr && *dir != '\0')
		return dir;
	return TEST_DATA_DEFAULT_DIR;
}

} // namespace VallornTest

#endif // VallornTestDataH

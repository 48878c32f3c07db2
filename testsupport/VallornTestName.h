#ifndef VallornTestNameH
#define VallornTestNameH

/*	A test name made of a text: the name generators of parametrised suites whose cases are
	texts (file names, unit names, versions) use it, so that ctest lists each case by what it
	checks instead of its index.
*/

#include <cctype>
#include <string>

namespace VallornTest {

/*! The text with every run of characters that a test name cannot hold replaced by one
	underscore, leading and trailing ones left out; "empty" for a text without a letter or digit.
*/
inline std::string testName(const std::string & text) {
	std::string name;
	for (char c : text) {
		if (std::isalnum(static_cast<unsigned char>(c)))
			name += c;
		else if (!name.empty() && name.back() != '_')
			name += '_';
	}
	while (!name.empty() && name.back() == '_')
		name.pop_back();
	return name.empty() ? std::string("empty") : name;
}

} // namespace VallornTest

#endif // VallornTestNameH

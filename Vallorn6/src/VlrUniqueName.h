/*	Names for new definitions of a project list (climate and boundary conditions,
	schedules and other named definitions) that no element of the list bears yet.
*/
#ifndef VlrUniqueNameH
#define VlrUniqueNameH

#include <string>
#include <vector>

/*! A name made from baseName that no element of list bears as m_name (exact byte comparison).
	An empty list gives baseName unchanged. Otherwise the stem is baseName cut before its last
	'[' with the trailing blanks removed (baseName itself when it has no '['); the result is
	the first free one of the stem, "stem [2]", "stem [3]", ...
*/
template <typename T>
std::string uniqueName(const std::string & baseName, const std::vector<T> & list) {
	if (list.empty())
		return baseName;
	std::string stem = baseName;
	const std::string::size_type bracket = baseName.rfind('[');
	if (bracket != std::string::npos) {
		stem = baseName.substr(0, bracket);
		while (!stem.empty() && stem.back() == ' ')
			stem.pop_back();
	}
	auto taken = [&list](const std::string & candidate) {
		for (const T & item : list)
			if (item.m_name == candidate)
				return true;
		return false;
	};
	if (!taken(stem))
		return stem;
	for (unsigned long n = 2;; ++n) {
		const std::string candidate = stem + " [" + std::to_string(n) + "]";
		if (!taken(candidate))
			return candidate;
	}
}

#endif // VlrUniqueNameH

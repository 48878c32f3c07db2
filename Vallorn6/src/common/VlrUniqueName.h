/*	Names that a list does not hold yet: "Grid" becomes "Grid [2]", "Grid [3]", ... */
#ifndef VlrUniqueNameH
#define VlrUniqueNameH

#include <algorithm>
#include <string>
#include <vector>

/*! A name that does not occur in the range [first, last): the name's base (the text before
	its first '[' without the blanks in front of it), else the base followed by " [2]",
	" [3]", ... An empty range returns the name unchanged.
*/
template <typename Iterator>
std::string uniqueName(const std::string & name, Iterator first, Iterator last) {
	if (first == last)
		return name;
	std::string base = name.substr(0, name.find('['));
	while (!base.empty() && base.back() == ' ')
		base.pop_back();
	std::string candidate = base;
	for (unsigned int n = 2; std::find(first, last, candidate) != last; ++n)
		candidate = base + " [" + std::to_string(n) + "]";
	return candidate;
}

/*! The name of a new definition of a project list (elements with a member m_name): an
	empty list gives baseName unchanged. Otherwise the stem is baseName cut before its last
	'[' with the blanks that end the rest removed (baseName itself, trailing blanks kept,
	when it has no '['); the result is the first of the stem, "stem [2]", "stem [3]", ...
	that no element bears (exact byte comparison).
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

/*	Names that a list does not hold yet: "Grid" becomes "Grid [2]", "Grid [3]", ...
	One rule for every list of the program, whether its caller holds the names themselves
	or elements that bear them.
*/
#ifndef VlrUniqueNameH
#define VlrUniqueNameH

#include <algorithm>
#include <string>
#include <vector>

namespace VlrUniqueNameDetail {

/*! The rule: baseName itself when nothing is taken (hasAny false). Otherwise the stem is
	baseName cut before its last '[' with the blanks that end the rest removed (baseName
	itself, trailing blanks kept, when it has no '['); the result is the first of the stem,
	"stem [2]", "stem [3]", ... for which taken(candidate) is false.
*/
template <typename Taken>
std::string firstFreeName(const std::string & baseName, bool hasAny, const Taken & taken) {
	if (!hasAny)
		return baseName;
	std::string stem = baseName;
	const std::string::size_type bracket = baseName.rfind('[');
	if (bracket != std::string::npos) {
		stem = baseName.substr(0, bracket);
		while (!stem.empty() && stem.back() == ' ')
			stem.pop_back();
	}
	if (!taken(stem))
		return stem;
	for (unsigned long n = 2;; ++n) {
		const std::string candidate = stem + " [" + std::to_string(n) + "]";
		if (!taken(candidate))
			return candidate;
	}
}

} // namespace VlrUniqueNameDetail

/*! A name that does not occur among the names in [first, last), by the rule of the list
	overload below (exact byte comparison). An empty range returns the name unchanged.
*/
template <typename Iterator>
std::string uniqueName(const std::string & name, Iterator first, Iterator last) {
	return VlrUniqueNameDetail::firstFreeName(name, first != last, [first, last](const std::string & candidate) {
		return std::find(first, last, candidate) != last;
	});
}

/*! The name of a new definition of a project list (elements with a member m_name): an
	empty list gives baseName unchanged. Otherwise the stem is baseName cut before its last
	'[' with the blanks that end the rest removed (baseName itself, trailing blanks kept,
	when it has no '['); the result is the first of the stem, "stem [2]", "stem [3]", ...
	that no element bears (exact byte comparison).
*/
template <typename T>
std::string uniqueName(const std::string & baseName, const std::vector<T> & list) {
	return VlrUniqueNameDetail::firstFreeName(baseName, !list.empty(), [&list](const std::string & candidate) {
		for (const T & item : list)
			if (item.m_name == candidate)
				return true;
		return false;
	});
}

#endif // VlrUniqueNameH

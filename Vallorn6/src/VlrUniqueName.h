/*	Names that a list does not hold yet: "Grid" becomes "Grid [2]", "Grid [3]", ... */
#ifndef VlrUniqueNameH
#define VlrUniqueNameH

#include <algorithm>
#include <string>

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

#endif // VlrUniqueNameH

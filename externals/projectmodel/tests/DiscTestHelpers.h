/*	Small builders shared by the tests of the index grids, the grid generator and the merge. */
#ifndef DiscTestHelpersH
#define DiscTestHelpersH

#include <string>
#include <vector>

#include "KOR_UnitVector.h"

#include "VALLORN_Assignment.h"
#include "VALLORN_MaterialReference.h"

namespace DiscTest {

/*! An assignment of a kind and location to a range. */
inline VALLORN::Assignment assignment(VALLORN::Assignment::type_t type, VALLORN::Assignment::location_t loc,
									  const std::string & ref, const VALLORN::Range & r)
{
	VALLORN::Assignment a;
	a.m_type = type;
	a.m_location = loc;
	a.m_reference = ref;
	a.m_range = r;
	return a;
}

/*! A step vector (widths in m). */
inline KOR::UnitVector steps(const std::vector<double> & v) {
	KOR::UnitVector u;
	u.m_values = v;
	return u;
}

/*! Material references of these names. */
inline std::vector<VALLORN::MaterialReference> materials(std::initializer_list<const char *> names) {
	std::vector<VALLORN::MaterialReference> list;
	for (const char * n : names) {
		VALLORN::MaterialReference m;
		m.m_name = n;
		list.push_back(m);
	}
	return list;
}

/*! The ranges of the assignments in the file form, in list order. */
inline std::vector<std::string> ranges(const std::vector<VALLORN::Assignment> & list) {
	std::vector<std::string> r;
	for (const VALLORN::Assignment & a : list)
		r.push_back(a.m_range.encodedString());
	return r;
}

} // namespace DiscTest

#endif // DiscTestHelpersH

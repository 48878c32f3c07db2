/*	Assignments built in tests. */
#ifndef VlrAssignmentTestSupportH
#define VlrAssignmentTestSupportH

#include <VALLORN_Assignment.h>
#include <VALLORN_Range.h>

namespace VlrAssignmentTest {

/*! An assignment of the type at the location over the range, referencing ref. */
inline VALLORN::Assignment make(VALLORN::Assignment::type_t t, VALLORN::Assignment::location_t l, const char * ref,
								const VALLORN::Range & r) {
	VALLORN::Assignment a(t);
	a.m_location = l;
	a.m_reference = ref;
	a.m_range = r;
	return a;
}

} // namespace VlrAssignmentTest

#endif // VlrAssignmentTestSupportH

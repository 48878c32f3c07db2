/*	The test name of a case of a table of test cases (TEST_P): the case's own name, so that
	ctest lists and failure messages say which case failed instead of its number.
*/
#ifndef VlrTestCaseNameH
#define VlrTestCaseNameH

#include <string>

#include <gtest/gtest.h>

/*! The name generator of INSTANTIATE_TEST_SUITE_P for cases with a member m_name (a name that
	is a test name: letters, digits and underscores).
*/
struct VlrTestCaseName {
	template <typename Case>
	std::string operator()(const ::testing::TestParamInfo<Case> & info) const {
		return std::string(info.param.m_name);
	}
};

#endif // VlrTestCaseNameH

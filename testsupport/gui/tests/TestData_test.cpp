/*	The test data folder of a test program: compiled in (the data/ folder next to the test
	sources), so that the program runs alone from any directory; VALLORN_TEST_DATA, when set
	and not empty, names another one.
*/
#include <filesystem>
#include <string>

#include <stdlib.h>

#include <gtest/gtest.h>

#include <VallornTestData.h>

namespace {

/*! Sets or unsets VALLORN_TEST_DATA for its lifetime; the value before comes back at the end. */
class TestDataVariable {
public:
	explicit TestDataVariable(const char * value) {
		if (const char * old = ::getenv("VALLORN_TEST_DATA")) {
			m_had = true;
			m_old = old;
		}
		if (value == nullptr)
			::unsetenv("VALLORN_TEST_DATA");
		else
			::setenv("VALLORN_TEST_DATA", value, 1);
	}
	~TestDataVariable() {
		if (m_had)
			::setenv("VALLORN_TEST_DATA", m_old.c_str(), 1);
		else
			::unsetenv("VALLORN_TEST_DATA");
	}
private:
	bool		m_had = false;
	std::string	m_old;
};

TEST(TestDataFolder, CompiledInAbsoluteFolderNextToTheSourcesUnlessTheVariableNamesOne) {
	std::string compiledIn;
	{
		TestDataVariable unset(nullptr);
		compiledIn = VallornTest::testDataDir();
	}
	// absolute, so that the working directory does not matter
	const std::filesystem::path dir(compiledIn);
	EXPECT_TRUE(dir.is_absolute()) << compiledIn;
	EXPECT_EQ(dir.filename(), "data") << compiledIn;
	EXPECT_EQ(dir.parent_path().filename(), "tests") << compiledIn;
	EXPECT_EQ(dir.parent_path().parent_path().filename(), "gui") << compiledIn;
	// this program's sources lie next to it
	EXPECT_TRUE(std::filesystem::exists(dir.parent_path() / "TestData_test.cpp")) << compiledIn;

	{
		TestDataVariable other("/somewhere/else");
		EXPECT_EQ(VallornTest::testDataDir(), "/somewhere/else");
	}
	{
		TestDataVariable empty("");
		EXPECT_EQ(VallornTest::testDataDir(), compiledIn);
	}
}

} // namespace

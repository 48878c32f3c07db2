/*	Tests of the vapour contact resistance section. */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_Utils.h>
#include <MM_VaporContactResistanceModel.h>

#include "MM_TestHelpers.h"

using MM::VaporContactResistanceModel;
using MMTest::MessageRecorder;

namespace {

// Formats an expected line with the library's own helper, so that the tests need not repeat the
// padding by hand. The indentation and width arguments must match the layout that write()
// produces.
std::string keywordLine(const std::string & kw, const std::string & value) {
	std::ostringstream o;
	MM::writeKeywordLine(o, "  ", 24, kw) << value << '\n';
	return o.str();
}

} // namespace


TEST(VaporContactResistanceModel, WriteDefaultSection) {
	VaporContactResistanceModel v;
	std::ostringstream o;
	v.write(o, 0, 0, false);
	// With every parameter at its default and no function set, only the section header remains.
	EXPECT_EQ(o.str(), "\n[VAPOR_CONTACT_RESISTANCE]\n\n");

	std::ostringstream e;
	// With the last argument true, the weights and the negative scaling group are written even at
	// their defaults, while the positive scaling group does not appear.
	v.write(e, 0, 0, true);
	EXPECT_EQ(e.str(), "\n[VAPOR_CONTACT_RESISTANCE]\n" +
					   keywordLine("WEIGHT_FACTOR_POS", "1") +
					   keywordLine("WEIGHT_FACTOR_NEG", "1") +
					   keywordLine("SCALING_A_NEG", "0") +
					   keywordLine("SCALING_B_NEG", "0") +
					   keywordLine("SCALING_C_NEG", "0") + "\n");

	// One value that differs from its default brings out its whole group, so B and C follow with 0
	// although they were never set.
	v.m_parameters[VaporContactResistanceModel::P_SCALING_A_POS] = 0.5;
	std::ostringstream s;
	v.write(s, 0, 0, false);
	EXPECT_EQ(s.str(), "\n[VAPOR_CONTACT_RESISTANCE]\n" +
					   keywordLine("SCALING_A_POS", "0.5") +
					   keywordLine("SCALING_B_POS", "0") +
					   keywordLine("SCALING_C_POS", "0") + "\n");
}


TEST(VaporContactResistanceModel, ReadWriteRoundTrip) {
	MessageRecorder rec;
	VaporContactResistanceModel v;
	// An unknown keyword and an unknown function type sit between valid entries. Both only cause
	// warnings, and the data lines of the unknown function must be consumed too, otherwise the
	// sd-(rh) function after them would not be read correctly.
	v.read(std::vector<std::string>{
		"FUNCTION = sd+(rh)", "0 0.5 1", "10 5 1",
		"WEIGHT_FACTOR_POS = 0.8",
		"SCALING_C_NEG = 2.5",
		"MODEL = GAUSS",
		"FUNCTION = sd(unknown)", "0 1", "1 2",
		"FUNCTION = sd-(rh)", "0 1", "3 4"
	});
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid or deprecated keyword 'MODEL' in this section!"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Unknown function type 'sd(unknown)'."), 1);
	EXPECT_EQ(v.m_parameters[VaporContactResistanceModel::P_WEIGHT_FACTOR_POS], 0.8);
	EXPECT_EQ(v.m_parameters[VaporContactResistanceModel::P_SCALING_C_NEG], 2.5);
	EXPECT_EQ(v.m_functions[VaporContactResistanceModel::F_sd_neg].y(), std::vector<double>({3, 4}));

	std::ostringstream o;
	v.write(o, 0, 0, false);
	VaporContactResistanceModel back;
	// The header line is cut off first because read() takes only the body of a section; a line in
	// brackets is rejected as a missing keyword, as ReadErrors shows.
	back.read(o.str().substr(o.str().find("]\n") + 2));
	for (int i = 0; i < VaporContactResistanceModel::NUM_P; ++i)
		EXPECT_EQ(back.m_parameters[i], v.m_parameters[i]);
	for (int f = 0; f < VaporContactResistanceModel::NUM_F; ++f)
		EXPECT_EQ(back.m_functions[f].x(), v.m_functions[f].x());

	std::stringstream bin;
	v.writeBinary(bin);
	VaporContactResistanceModel b;
	b.readBinary(bin);
	for (int i = 0; i < VaporContactResistanceModel::NUM_P; ++i)
		EXPECT_EQ(b.m_parameters[i], v.m_parameters[i]);
	EXPECT_EQ(b.m_functions[0].y(), v.m_functions[0].y());
	// truncated binary data fails
	std::istringstream shortData(bin.str().substr(0, bin.str().size() - 4));
	VaporContactResistanceModel c;
	// Dropping four bytes leaves the record incomplete, which has to surface as an exception.
	EXPECT_THROW(c.readBinary(shortData), KOR::Exception);

	v.clear();
	// Clearing restores defaults rather than zeros, so the weight factor returns to 1.
	EXPECT_EQ(v.m_parameters[VaporContactResistanceModel::P_WEIGHT_FACTOR_POS], 1);
	EXPECT_TRUE(v.m_functions[0].empty());
}


TEST(VaporContactResistanceModel, ReadErrors) {
	// The innermost text is the original cause, while the outer message and function id are the
	// same for all cases.
	struct Case { std::vector<std::string> lines; const char * innermost; };
	const Case cases[] = {
		{ { "WEIGHT_FACTOR_NEG = abc" }, "Could not convert 'abc' into value." },
		{ { "[MODEL]" }, "Expected keyword, got '[MODEL]'!" },
		{ { "SCALING_A_POS = " }, "Missing value for keyword 'SCALING_A_POS'!" },
		{ { "FUNCTION = sd+(rh)", "0 1" }, "Error reading data for function 'sd+(rh)'." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.innermost);
		VaporContactResistanceModel v;
		try {
			v.read(c.lines);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(ex.messageStack().front().m_what, c.innermost);
			EXPECT_STREQ(ex.what(), "Error reading material vapor transport resistance section!");
			EXPECT_EQ(ex.messageStack().back().m_where, "[VaporContactResistanceModel::read]");
		}
	}
	VaporContactResistanceModel v;
	try {
		// The string overload wraps errors in its own outer message, which differs from that of
		// the line-based overload. The cause here is the 'x' in the second data line.
		v.read(std::string("FUNCTION = sd+(rh)\n0 1\n1 x\n"));
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading vapor transport resistance section!");
		EXPECT_TRUE(MMTest::stackContains(ex, "Error reading data for function 'sd+(rh)'."));
	}
}

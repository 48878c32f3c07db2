/*	Tests of the common function-section syntax: function entries, model blocks,
	legacy one-line models, the writer's layout and the binary form.
*/
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>

#include <MM_AirTransport.h>
#include <MM_MaterialFunctionBase.h>
#include <MM_ModelDataContainer.h>
#include <MM_MoistureStorage.h>
#include <MM_MoistureTransport.h>
#include <MM_ThermalTransport.h>
#include <MM_Utils.h>

#include "MM_TestHelpers.h"

using MMTest::MessageRecorder;

namespace {

/*! Lines of a heat transport section with one lambda(Theta_l) function. */
std::vector<std::string> heatLines() {
	// The first row holds the x values and the second the y values, so this is one function with
	// three points: (0, 0.5), (0.1, 0.8) and (0.3, 1.5).
	return {
		"FUNCTION = lambda(Theta_l)",
		"  0     0.1   0.3",
		"  0.5   0.8   1.5"
	};
}

} // namespace


TEST(FunctionSection, KeywordLineAndFunctionLayout) {
	std::ostringstream out;
	// The keyword is padded to the given width before the equals sign: TYPE has 4 characters, so
	// 20 blanks fill it up to 24, after an indent of 2.
	MM::writeKeywordLine(out, "  ", 24, "TYPE");
	EXPECT_EQ(out.str(), "  TYPE" + std::string(20, ' ') + " = ");

	KOR::LinearSpline empty;
	std::ostringstream o2;
	MM::writeFunction(o2, "  ", 24, empty, "u(T)");
	EXPECT_EQ(o2.str(), "");

	KOR::LinearSpline s;
	s.setValues({1, 2}, {3, 4});
	std::ostringstream o3;
	MM::writeFunction(o3, "  ", 24, s, "u(T)");
	// Unlike writeKeywordLine, writeFunction puts the padding behind the equals sign, so the 13
	// blanks stand between it and the function name.
	std::string expected = "  FUNCTION = " + std::string(13, ' ') + "u(T)\n";
	std::ostringstream xy;
	// The value rows must match what the spline itself writes with an indent of 6, four more than
	// the indent of 2 handed to writeFunction.
	s.write(xy, 6);
	EXPECT_EQ(o3.str(), expected + xy.str());
	EXPECT_EQ(xy.str().substr(0, 7), "      1");
}


TEST(FunctionSection, VersionText) {
	// Packs four characters into one word with the first character in the lowest byte. The cast to
	// unsigned char comes first so that a negative char is not sign-extended over the other bytes.
	auto word = [](const char * s) {
		return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) |
			   static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
			   static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
			   static_cast<std::uint32_t>(static_cast<unsigned char>(s[3])) << 24;
	};
	// The number in the first word lands above bit 8 and the one after the dot in the low byte, so
	// " 006" and ".002" give 6*256 + 2 = 1538.
	EXPECT_EQ(MM::decodeVersionText(word(" 006"), word(".002")), (6u << 8) | 2u);
	EXPECT_EQ(MM::decodeVersionText(word(" 012"), word(".123")), (12u << 8) | 123u);
}


TEST(FunctionSection, FunctionEntryWithoutModels) {
	MM::ThermalTransport t;
	t.read(heatLines());
	EXPECT_TRUE(t.m_modelData.empty());
	ASSERT_EQ(t.m_functions[MM::ThermalTransport::F_lambda_Thetal].size(), 3u);
	// x = 0.2 lies halfway between 0.1 and 0.3, so linear interpolation gives 0.8 + 0.5*(1.5 -
	// 0.8) = 1.15.
	EXPECT_DOUBLE_EQ(t.m_functions[MM::ThermalTransport::F_lambda_Thetal].value(0.2), 1.15);
}


TEST(FunctionSection, ModelBlocks) {
	MessageRecorder rec;
	MM::ThermalTransport t;
	// Two blocks share the type FIRST, and a FUNCTION entry stands inside the second one, which
	// checks both the replacement of blocks and the ownership of functions.
	t.read(std::vector<std::string>{
		"[MODEL]",
		"TYPE = FIRST",
		"A = 1",
		"[MODEL]",
		"TYPE = FIRST",
		"B = 2 3",
		"FUNCTION = f",
		"1 2",
		"3 4",
		"[MODEL]",
		"TYPE = SECOND",
		"C = x"
	});
	// The function f follows a [MODEL] line and so belongs to that block; none of the section's
	// own functions may pick it up.
	for (const KOR::LinearSpline & f : t.m_functions)
		EXPECT_TRUE(f.empty());
	// The size is checked before the lookups by key, because operator[] of a map inserts an empty
	// entry for a key that is not there.
	ASSERT_EQ(t.m_modelData.size(), 2u);
	const MM::ModelDataContainer & first = t.m_modelData["FIRST"];
	EXPECT_EQ(first.parameter("A"), "");			// the second block replaced the first
	EXPECT_EQ(first.parameter("B"), "2 3");
	ASSERT_EQ(first.m_functions.count("f"), 1u);
	// 1.5 is the middle of the x values 1 and 2, so the result is the middle of 3 and 4.
	EXPECT_DOUBLE_EQ(first.m_functions.at("f").value(1.5), 3.5);
	EXPECT_EQ(t.m_modelData["SECOND"].parameter("C"), "x");
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Duplicate model parametrization block with type 'FIRST' found."), 1);
}


TEST(FunctionSection, BlockWithoutType) {
	MM::ThermalTransport t;
	try {
		t.read(std::vector<std::string>{ "[MODEL]", "A = 1" });
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		std::vector<std::string> m = MMTest::messages(ex);
		// The indexed checks below need all three entries, hence the fatal assertion. The stack
		// runs from the innermost message to the outermost.
		ASSERT_EQ(m.size(), 3u);
		// The lines of the faulty block are joined without a separator, which is why [MODEL] and A
		// = 1 run together.
		EXPECT_EQ(m[0], "Missing TYPE keyword in model data block:\n[MODEL]A = 1");
		EXPECT_EQ(m[1], "Error reading model parameter #1.");
		EXPECT_EQ(m[2], "Error reading thermal transport data!");
		EXPECT_EQ(ex.messageStack()[0].m_where, "[MaterialFunctionBase::extractModelData]");
		EXPECT_EQ(ex.messageStack()[2].m_where, "[ThermalTransport::read]");
	}
}


TEST(FunctionSection, UnknownFunctionAndKeywords) {
	MessageRecorder rec;
	MM::ThermalTransport t;
	// Reading must go on after an unknown function and an unknown keyword. The two value rows of
	// lambda(X) have to be skipped with it; otherwise "1 2" would be taken for a keyword line and
	// end the read with an exception.
	t.read(std::vector<std::string>{
		"FUNCTION = lambda(X)",
		"1 2",
		"3 4",
		"RHO = 1000 kg/m3",
		"FUNCTION = lambda(T)",
		"0 20",
		"1 2"
	});
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Unknown function type 'lambda(X)'."), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid or deprecated keyword 'RHO' in this section!"), 1);
	EXPECT_EQ(t.m_functions[MM::ThermalTransport::F_lambda_T].size(), 2u);
	EXPECT_TRUE(t.m_functions[MM::ThermalTransport::F_lambda_Thetal].empty());
}


TEST(FunctionSection, ReadErrors) {
	struct Case {
		std::vector<std::string> lines;
		// Message expected at the bottom of the exception stack. Left empty, it means that only
		// the throw and the outermost message are checked.
		std::string innermost;
	};
	// Covers missing rows, a missing keyword or value, unequal row lengths, decreasing x values,
	// and numbers that are not finite, overflow a double (1e999) or cannot be parsed. In the case
	// "20 0" the reported index 0 is the left point of the offending pair.
	const Case cases[] = {
		{ { "FUNCTION = lambda(T)", "0 20" }, "Error reading data for function 'lambda(T)'." },
		{ { "0 20 30" }, "Expected keyword, got '0 20 30'!" },
		{ { "FUNCTION =   " }, "Missing value for keyword 'FUNCTION'!" },
		{ { "FUNCTION = lambda(T)", "0 20", "1 2 3" }, "Number of x [2] and y [3] values differs!" },
		{ { "FUNCTION = lambda(T)", "20 0", "1 2" }, "X values are not strictly monotonic increasing (at position/index 0)." },
		{ { "FUNCTION = lambda(T)", "0 nan", "1 2" }, "" },
		{ { "FUNCTION = lambda(T)", "0 20", "1 inf" }, "" },
		{ { "FUNCTION = lambda(T)", "0 20", "1 1e999" }, "" },
		{ { "FUNCTION = lambda(T)", "0 20", "1 abc" }, "" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.lines[0] + " / " + c.innermost);
		// Each case gets a new object, so the check for an untouched function at the end cannot be
		// influenced by an earlier case.
		MM::ThermalTransport t;
		try {
			t.read(c.lines);
			// FAIL returns from the whole test, so the remaining cases are not run if one of them
			// does not throw.
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			std::vector<std::string> m = MMTest::messages(ex);
			if (!c.innermost.empty()) {
				EXPECT_EQ(m.front(), c.innermost);
			}
			EXPECT_EQ(m.back(), "Error reading thermal transport data!");
		}
		// a failed function read leaves the function untouched
		EXPECT_TRUE(t.m_functions[MM::ThermalTransport::F_lambda_T].empty());
	}
}


TEST(FunctionSection, MoistureTransportTooFewLines) {
	MM::MoistureTransport m;
	try {
		// A function needs two rows after its FUNCTION line; here the input ends after the x
		// values.
		m.read(std::vector<std::string>{ "FUNCTION = lgKl(Theta_l)", "0 1" });
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Error reading data for function 'lgKl(Theta_l)' because too less lines left.");
		// what() gives the outermost message, while front() of the message stack is the innermost.
		EXPECT_STREQ(ex.what(), "Error reading moisture transport material data!");
	}
	// reading from the text form names the underlying error
	try {
		// Both rows are present this time, but with two x values and one y value, so the length
		// check fails instead of the line count.
		m.read(std::string("FUNCTION = lgKl(Theta_l)\n0 1\n-8\n"));
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		// The text ends in "!." because the underlying message, with its own exclamation mark, is
		// embedded in a sentence that adds a full stop.
		EXPECT_TRUE(MMTest::stackContains(ex, "Error reading data for function 'lgKl(Theta_l)' while Number of x [2] and y [1] values differs!."));
	}
}


TEST(FunctionSection, WriteEmptyAndFull) {
	MM::AirTransport a;
	std::ostringstream o;
	// With the last argument false, a section without content is left out entirely, its title
	// included.
	a.write(o, 0, 0, false);
	EXPECT_EQ(o.str(), "");

	std::ostringstream oe;
	// With the last argument true, an empty section is still written, with a placeholder function
	// of the single point x = 0, y = 0. Direction 1 yields the title suffix V.
	a.write(oe, 2, 1, true);
	const std::string ind2(4, ' ');
	// The content is indented two blanks deeper than the title, and FUNCTION is padded to 24
	// characters here (8 + 16). A blank line precedes and follows the section.
	std::string expected = "\n  [AIR_TRANSPORT_V]\n" + ind2 + "FUNCTION" + std::string(16, ' ') + " = Kg(Theta_l)\n" +
						   ind2 + "0\n" + ind2 + "0\n\n";
	EXPECT_EQ(oe.str(), expected);

	MessageRecorder rec;
	std::ostringstream obad;
	// An invalid direction is reported as an error message, not as an exception, and nothing
	// reaches the stream.
	a.write(obad, 0, 3, true);
	EXPECT_EQ(obad.str(), "");
	EXPECT_EQ(rec.count(KOR::MSG_ERROR, "Invalid material transport direction type!"), 1);
	// The fatal check guards the dereference in the next line, since find returns a null pointer
	// if there is no such message.
	ASSERT_NE(rec.find("Invalid material transport direction type!"), nullptr);
	EXPECT_EQ(rec.find("Invalid material transport direction type!")->funcId, "[AirTransport::write]");
}


// Writing and reading back gives the same functions and model blocks; the binary form keeps
// the functions and only the identifiers of the model blocks.
TEST(FunctionSection, TextAndBinaryRoundTrip) {
	MM::ThermalTransport t;
	t.read(std::vector<std::string>{
		"FUNCTION = lambda(Ol)",
		"0 0.125 0.25",
		"0.5 0.75 1.5",
		"FUNCTION = lambda(T)",
		"-10 20",
		"0.4 0.6",
		"[MODEL]",
		"TYPE = MYMODEL",
		"PARA = 1.5 and text",
		"FUNCTION = g",
		"0 1",
		"2 3"
	});
	std::ostringstream out;
	// Direction 2 selects the title suffix W. The title is preceded by a line break, which makes
	// the 19 characters compared below.
	t.write(out, 0, 2, false);
	const std::string text = out.str();
	EXPECT_EQ(text.substr(0, 19), "\n[HEAT_TRANSPORT_W]");

	// the reader gets the lines without the title
	std::vector<std::string> lines;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line))
		if (line.find_first_not_of(" \t") != std::string::npos && line.find("[HEAT_TRANSPORT_W]") == std::string::npos)
			lines.push_back(line);
	MM::ThermalTransport back;
	back.read(lines);
	// Going over all function slots also proves that those left empty in the original stay empty
	// after reading back.
	for (int i = 0; i < MM::ThermalTransport::NUM_F; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(back.m_functions[i].x(), t.m_functions[i].x());
		EXPECT_EQ(back.m_functions[i].y(), t.m_functions[i].y());
	}
	ASSERT_EQ(back.m_modelData.size(), 1u);
	EXPECT_EQ(back.m_modelData["MYMODEL"].parameter("PARA"), "1.5 and text");
	EXPECT_EQ(back.m_modelData["MYMODEL"].m_functions["g"].y(), std::vector<double>({2, 3}));

	// the text form of read gives the same result
	MM::ThermalTransport back2;
	// The first "]\n" ends the title line, as the title stands before any [MODEL] line; the text
	// behind it keeps its blank lines and the model block.
	std::string body = text.substr(text.find("]\n") + 2);
	back2.read(body);
	EXPECT_EQ(back2.m_functions[0].x(), t.m_functions[0].x());
	EXPECT_EQ(back2.m_functions[1].y(), t.m_functions[1].y());
	EXPECT_EQ(back2.m_modelData["MYMODEL"].parameter("PARA"), "1.5 and text");

	std::stringstream bin;
	t.writeBinary(bin);
	MM::ThermalTransport b;
	b.readBinary(bin);
	EXPECT_EQ(b.m_functions[0].y(), t.m_functions[0].y());
	EXPECT_TRUE(b.m_functions[0].valid());
	// lambda(Ol) is held in slot 0: 0.0625 is halfway between 0 and 0.125, giving 0.5 + 0.5*(0.75
	// - 0.5) = 0.625. This also shows that the spline can be evaluated right after the binary
	// read.
	EXPECT_DOUBLE_EQ(b.m_functions[0].value(0.0625), 0.625);
	EXPECT_TRUE(b.m_functions[2].empty());
	ASSERT_EQ(b.m_modelData.size(), 1u);
	EXPECT_EQ(b.m_modelData.begin()->first, "MYMODEL");
	EXPECT_TRUE(b.m_modelData.begin()->second.m_type.empty());
}


TEST(FunctionSection, BinaryDamaged) {
	MM::ThermalTransport t;
	t.read(heatLines());
	std::stringstream bin;
	t.writeBinary(bin);
	std::string full = bin.str();
	// every truncation fails with an exception (no hang, no garbage accepted)
	for (std::size_t len = 0; len + 1 < full.size(); len += 3) {
		SCOPED_TRACE(len);
		std::istringstream in(full.substr(0, len));
		MM::ThermalTransport b;
		EXPECT_THROW(b.readBinary(in), KOR::Exception);
	}
	// a huge model count with no data behind it
	std::string data = full.substr(0, full.size() - 8);
	std::uint64_t huge = 0xFFFFFFFFFFFFull;
	data.append(reinterpret_cast<const char *>(&huge), 8);
	std::istringstream in(data);
	MM::ThermalTransport b;
	// The reader has to fail with its own exception type when the data run out; running out of
	// memory over the announced count would not satisfy this check.
	EXPECT_THROW(b.readBinary(in), KOR::Exception);
}


TEST(FunctionSection, LegacyGaussLine) {
	// The old line starts with the number of modes, followed by one triple per mode in the order
	// Wi, Ri, Si. The converter regroups them by quantity: 0.6 1e-6 0.5 and 0.4 1e-8 0.3 become Si
	// = 0.5, 0.3 and Wi = 0.6, 0.4. Numbers are parsed and formatted anew, so 1e-6 comes out as
	// 1e-06.
	std::string text = MM::MaterialFunctionBase::legacyModelText("2 0.6 1e-6 0.5 0.4 1e-8 0.3", "GAUSS");
	EXPECT_EQ(text, "TYPE = GAUSS\n"
					"GAUSS_MODALITY           = 2\n"
					"GAUSS_Si                 = 0.5\t0.3\n"
					"GAUSS_Wi                 = 0.6\t0.4\n"
					"GAUSS_Ri                 = 1e-06\t1e-08\n");
	// Three modes need nine values but only six follow. A line that does not fit its count, is not
	// numeric or has an unknown model name gives an empty text, not an exception.
	EXPECT_EQ(MM::MaterialFunctionBase::legacyModelText("3 0.6 1e-6 0.5 0.4 1e-8 0.3", "GAUSS"), "");
	EXPECT_EQ(MM::MaterialFunctionBase::legacyModelText("x", "GAUSS"), "");
	EXPECT_EQ(MM::MaterialFunctionBase::legacyModelText("1 1 1e-6 0.5", "OTHER"), "");

	// read through a moisture storage section: the block is keyed by the identifier
	MessageRecorder rec;
	MM::MoistureStorage s;
	s.read(std::vector<std::string>{ "MODEL = GAUSS", "2 0.6 1e-6 0.5 0.4 1e-8 0.3" });
	ASSERT_EQ(s.m_modelData.count("GAUSS"), 1u);
	EXPECT_EQ(s.m_modelData["GAUSS"].m_type, "GAUSS");
	EXPECT_EQ(s.m_modelData["GAUSS"].parameter("GAUSS_Wi"), "0.6\t0.4");
	// Reading again into the same object keeps the earlier model blocks, so the identifier GAUSS
	// is met a second time. The line itself cannot be converted, as its count is too high.
	s.read(std::vector<std::string>{ "MODEL = GAUSS", "3 0.6 1e-6 0.5 0.4 1e-8 0.3" });
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Multiple definitions of model identifier 'GAUSS'!"), 1);
	EXPECT_TRUE(s.m_modelData["GAUSS"].m_type.empty()); // empty block replaces the old one

	try {
		// The identifier must be followed by a data line; without one the read throws, other than
		// for a line that is present but cannot be converted.
		s.read(std::vector<std::string>{ "MODEL = GAUSS" });
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Error reading data for function 'GAUSS'.");
	}
}


TEST(FunctionSection, LegacySerialParallelLine) {
	// Five scalars come first, the third and fourth being flags written as true or false. Then
	// follows the number of points and one pair per point: 0.1 1e-9 and 0.2 1e-8 are split into
	// the two lists ThetaLAdditional and Kl.
	std::string text = MM::MaterialFunctionBase::legacyModelText("1.5 0.3 1 0 12 2 0.1 1e-9 0.2 1e-8", "SP_MODEL");
	EXPECT_EQ(text, "TYPE = SERIAL_PARALLEL\n"
					"SP_KScale           = 1.5\n"
					"SP_SP               = 0.3\n"
					"SP_UNSAT         = true\n"
					"SP_UseAdsorption    = false\n"
					"SP_pCmax            = 12\n"
					"SP_ThetaLAdditional    = 0.1\t0.2\n"
					"SP_Kl                  = 1e-09\t1e-08\n");
	// The name only has to contain SP_MODEL here, and with a point count of 0 both list lines are
	// omitted.
	EXPECT_EQ(MM::MaterialFunctionBase::legacyModelText("1.5 0.3 1 0 12 0", "MY_SP_MODEL"),
			  "TYPE = SERIAL_PARALLEL\n"
			  "SP_KScale           = 1.5\n"
			  "SP_SP               = 0.3\n"
			  "SP_UNSAT         = true\n"
			  "SP_UseAdsorption    = false\n"
			  "SP_pCmax            = 12\n");
	// Two points need four values, but only three follow, so the result is empty.
	EXPECT_EQ(MM::MaterialFunctionBase::legacyModelText("1.5 0.3 1 0 12 2 0.1 1e-9 0.2", "SP_MODEL"), "");

	MM::MoistureTransport m;
	m.read(std::vector<std::string>{ "MODEL = SP_MODEL", "1.5 0.3 1 0 12 0" });
	ASSERT_EQ(m.m_modelData.count("SP_MODEL"), 1u);
	// The block is stored under the identifier from the MODEL line, while its type comes from the
	// converted text, so the key and m_type differ.
	EXPECT_EQ(m.m_modelData["SP_MODEL"].m_type, "SERIAL_PARALLEL");
	EXPECT_EQ(m.m_modelData["SP_MODEL"].parameter("SP_UNSAT"), "true");
}


TEST(FunctionSection, ModelDataContainerReadAndWrite) {
	MessageRecorder rec;
	MM::ModelDataContainer c;
	// GAUSS_Wi is given twice; the later value wins and the repetition is only reported as a
	// progress message.
	c.read(std::string("TYPE = GAUSS\nGAUSS_Wi = 1\nGAUSS_Wi = 0.5 0.5\nFUNCTION = f\n0 1\n1 0\n"));
	EXPECT_EQ(c.m_type, "GAUSS");
	EXPECT_EQ(c.parameter("GAUSS_Wi"), "0.5 0.5");
	// A parameter that is not there yields an empty string, so callers cannot tell it from one
	// with an empty value.
	EXPECT_EQ(c.parameter("missing"), "");
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Duplicate definition of parameter 'GAUSS_Wi' within model data block."), 1);

	std::ostringstream out;
	c.write(out, 2);
	EXPECT_EQ(out.str().substr(0, 10), "  [MODEL]\n");
	// The entries of the block are indented two blanks deeper than its [MODEL] line, and the
	// keyword is padded to 24 characters as in the sections.
	EXPECT_NE(out.str().find("    TYPE" + std::string(20, ' ') + " = GAUSS\n"), std::string::npos);
	EXPECT_NE(out.str().find("    FUNCTION = " + std::string(13, ' ') + "f\n"), std::string::npos);

	// nothing without type, or without parameters and functions
	MM::ModelDataContainer e;
	// A type alone is not enough for output: without parameters and functions not even the [MODEL]
	// line is written.
	e.m_type = "X";
	std::ostringstream o2;
	e.write(o2, 0);
	EXPECT_EQ(o2.str(), "");

	try {
		MM::ModelDataContainer bad;
		// The y row of f is missing, so the function read fails and the container's read adds its
		// own message on top.
		bad.read(std::vector<std::string>{ "TYPE = A", "FUNCTION = f", "1 2" });
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Error reading data for function 'f'.");
		EXPECT_STREQ(ex.what(), "Error reading model data!");
		EXPECT_EQ(ex.messageStack().back().m_where, "[ModelDataContainer::read]");
	}
}

/*	Tests of quantity definitions, the quantity line format and the quantity list
	(adding, replacing, lookups, reading texts and files).
*/
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_MessageHandler.h"
#include "KOR_Path.h"
#include "KOR_Quantity.h"
#include "KOR_QuantityManager.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

using KOR::Quantity;
using KOR::QuantityManager;

// Carries all five parts of a quantity line: type keyword, name, unit in brackets, color in braces
// and description in single quotes. The parser, list and file tests share it and compare against
// its values, so a change here has to be followed there.
const char * const TEMPERATURE_LINE = "STATE Temperature [C] {#C04000} 'Temperature'";

} // namespace


TEST(Quantity, TypeKeywords) {
	// The position in this array is also the expected type index, so the order must follow
	// Quantity::type_t: BCFLUX at 2 has to convert to 2 and back.
	const char * keywords[] = { "STATE", "FLUX", "BCFLUX", "SOURCE", "INTERFACE", "LOAD" };
	for (int i = 0; i < 6; ++i) {
		SCOPED_TRACE(i);
		EXPECT_STREQ(Quantity::type2string(i), keywords[i]);
		EXPECT_EQ(Quantity::string2type(keywords[i]), i);
	}
	// Both ends of the range are covered: 6 is the first index past the six keywords, -1 the last
	// one before them.
	expectKORException([]{ Quantity::type2string(6); }, "Invalid quantity type index 6.", "[Quantity::type2string]");
	expectKORException([]{ Quantity::type2string(-1); }, "Invalid quantity type index -1.", "[Quantity::type2string]");
	// Keywords match exactly: lower case is refused and a trailing blank is not trimmed, so a
	// caller has to cut the keyword out cleanly first.
	expectKORException([]{ Quantity::string2type("state"); }, "Cannot convert quantity string 'state' to type.", "[Quantity::string2type]");
	expectKORException([]{ Quantity::string2type("STATE "); }, "Cannot convert quantity string 'STATE ' to type.", "[Quantity::string2type]");

	// Type and name alone are enough for a lookup key, as the manager test uses it with index();
	// the remaining members keep their defaults.
	const Quantity key(Quantity::QT_FLUX, "X");
	EXPECT_TRUE(key.m_description.empty());
	EXPECT_EQ(key.m_unit.id(), 0u);
	EXPECT_EQ(key.m_color.argb(), KOR::Color().argb());
	EXPECT_EQ(Quantity().m_type, Quantity::NUM_QT);
	// ordered by name, then type
	EXPECT_TRUE(Quantity(Quantity::QT_LOAD, "A") < Quantity(Quantity::QT_STATE, "B"));
	// With equal names the type decides, STATE (0) before FLUX (1). In the check above the name
	// outweighs the type, as LOAD (5) named A still precedes STATE (0) named B.
	EXPECT_TRUE(Quantity(Quantity::QT_STATE, "B") < Quantity(Quantity::QT_FLUX, "B"));
	EXPECT_EQ(Quantity(Quantity::QT_STATE, "T", "d", "C").m_unit.name(), "C");
}


TEST(QuantityData, ReadsAllParts) {
	Quantity q;
	KOR::QuantityData::read(q, TEMPERATURE_LINE);
	EXPECT_EQ(q.m_type, Quantity::QT_STATE);
	EXPECT_EQ(q.m_name, "Temperature");
	EXPECT_EQ(q.m_unit.name(), "C");
	// The line gives only six hex digits; the color comes back fully opaque, so C04000 turns into
	// 0xFFC04000.
	EXPECT_EQ(q.m_color.argb(), 0xFFC04000u);
	EXPECT_EQ(q.m_description, "Temperature");

	// Each row bends the format in a permitted way: color and description may be absent, tabs
	// separate as well as blanks, a doubled quote stays doubled, a second word after the name is
	// dropped, the unit l/m2h is reported as L/m2h, and brackets inside the description are not
	// taken for the unit.
	const struct { const char * line; Quantity::type_t type; const char * name; const char * unit; const char * description; } cases[] = {
		{"FLUX FluxHeatConduction [W/m2]", Quantity::QT_FLUX, "FluxHeatConduction", "W/m2", ""},
		{"BCFLUX\tRainFlux\t[kg/m2s]\t{#0000ff}\t'Rain flux, it''s wet'", Quantity::QT_BCFLUX, "RainFlux", "kg/m2s", "Rain flux, it''s wet"},
		{"LOAD Extra words [l/m2h] ''", Quantity::QT_LOAD, "Extra", "L/m2h", ""},
		{"SOURCE S [kg/m3s] {#000000} 'mass [kg] per volume'", Quantity::QT_SOURCE, "S", "kg/m3s", "mass [kg] per volume"}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.line);
		// A fresh object per row keeps a part left out of one line from showing the value of the
		// row before.
		Quantity r;
		KOR::QuantityData::read(r, c.line);
		EXPECT_EQ(r.m_type, c.type);
		EXPECT_EQ(r.m_name, c.name);
		EXPECT_EQ(r.m_unit.name(), c.unit);
		EXPECT_EQ(r.m_description, c.description);
	}
}


TEST(QuantityData, FormatErrors) {
	const std::string ID = "[QuantityData::read]";
	// inner is the origin of the first message on the exception's stack; nullptr marks errors that
	// read() raises itself, which leave a single message.
	const struct { const char * line; std::string message; const char * inner; } cases[] = {
		{"STATE T [C] 'desc", "Mismatching format in line 'STATE T [C] 'desc', only found a single '.", nullptr},
		{"STATE T [C] {#C04000", "Mismatching format in line 'STATE T [C] {#C04000', only found opening brace {, but not closing brace }.", nullptr},
		{"STATE T [C] {#zz}", "Mismatching color entry in line 'STATE T [C] {#zz}', expected format '{0xrrggbb}'.", "[Color::fromHtml]"},
		{"STATE T C", "Missing or invalid default unit.", nullptr},
		{"STATE T []", "Missing or invalid default unit.", nullptr},
		{"STATE T ]C[", "Missing or invalid default unit.", nullptr},
		{"STATE T [C {#C04000} ]", "Missing or invalid default unit.", nullptr},
		{"STATE T [KG]", "Mismatching format in line 'STATE T [KG]', expected value unit ID name.", "[Unit::Unit]"},
		{"STATE [C]", "Mismatching format, expected type keyword followed by identification name.", nullptr},
		{"state Temperature [C]", "Mismatching format in line 'state Temperature [C]', expected valid type ID name.", "[Quantity::string2type]"}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.line);
		Quantity q;
		KOR::Exception ex = expectKORException([&]{ KOR::QuantityData::read(q, c.line); }, c.message, ID);
		if (c.inner != nullptr) {
			// Must be an ASSERT, since the next line indexes the stack.
			ASSERT_EQ(ex.messageStack().size(), 2u);
			EXPECT_EQ(ex.messageStack()[0].m_where, c.inner);
		}
		else
			EXPECT_EQ(ex.messageStack().size(), 1u);
	}
}


TEST(QuantityManager, AddAndLookUp) {
	QuantityManager m;
	// HeatFlux goes in as FLUX, BCFLUX, STATE, deliberately not in type order, so that the checks
	// below can tell list order from sorted order.
	m.addQuantity(Quantity(Quantity::QT_FLUX, "HeatFlux", "", KOR::Unit("W/m2")));
	m.addQuantity(Quantity(Quantity::QT_STATE, "Temperature", "T", KOR::Unit("C")));
	m.addQuantity(Quantity(Quantity::QT_BCFLUX, "HeatFlux", "", KOR::Unit("W/m2")));
	m.addQuantity(Quantity(Quantity::QT_STATE, "HeatFlux", "", KOR::Unit("W/m2")));
	// Type and name together identify an entry: the three HeatFlux entries coexist, while a second
	// STATE Temperature is refused and the size stays 4.
	expectKORException([&]{ m.addQuantity(Quantity(Quantity::QT_STATE, "Temperature")); },
					   "Quantity with ID name 'Temperature' already exists in list.", "[QuantityManager::addQuantity]");
	ASSERT_EQ(m.size(), 4u);

	EXPECT_EQ(m.index(Quantity::QT_STATE, "Temperature"), 1u);
	EXPECT_EQ(m.index(Quantity(Quantity::QT_BCFLUX, "HeatFlux")), 2u);
	// The name exists, but only as STATE, so the lookup fails; the literal pins the value of
	// NOT_FOUND.
	EXPECT_EQ(m.index(Quantity::QT_FLUX, "Temperature"), 0xFFFFFFFFu);
	EXPECT_EQ(m.index(Quantity::QT_STATE, "temperature"), QuantityManager::NOT_FOUND);
	EXPECT_EQ(m.quantity(Quantity::QT_STATE, "Temperature").m_description, "T");
	expectKORException([&]{ m.quantity(Quantity::QT_LOAD, "X"); }, "Unknown quantity 'LOAD::X'.", "[QuantityManager::quantity]");

	// all types of a name, ordered by type; the first in list order
	std::set<Quantity> all = m.quantitiesWithName("HeatFlux");
	std::vector<Quantity::type_t> types;
	for (const Quantity & q : all)
		types.push_back(q.m_type);
	EXPECT_EQ(types, (std::vector<Quantity::type_t>{Quantity::QT_STATE, Quantity::QT_FLUX, Quantity::QT_BCFLUX}));
	EXPECT_TRUE(m.quantitiesWithName("Nothing").empty());
	// FLUX was added first, although STATE sorts before it in the set above.
	EXPECT_EQ(m.firstQuantityWithName("HeatFlux").m_type, Quantity::QT_FLUX);
	// Comparing addresses proves that the result refers to the list's own element and is not a
	// copy.
	EXPECT_EQ(&Quantity::firstQuantityWithName(m, "Temperature"), &m[1]);
	expectKORException([&]{ m.firstQuantityWithName("Nothing"); },
					   "Unknown or undefined quantity 'Nothing' (check/regenerate quantity list).", "[Quantity::firstQuantityWithName]");

	// copies are independent
	QuantityManager copy = m;
	copy.clear();
	// Clearing must also empty whatever the lookup relies on, otherwise a removed name would still
	// be found.
	EXPECT_EQ(copy.index(Quantity::QT_STATE, "Temperature"), QuantityManager::NOT_FOUND);
	EXPECT_EQ(m.size(), 4u);
}


TEST(QuantityManager, ReadReplacesSameTypeAndName) {
	QuantityManager m;
	// Not handed to read(); it has to exist before the call to collect the messages.
	VallornTest::CapturingMessageHandler handler;
	// Mixes both line endings, blank and whitespace-only lines, indentation, a commented-out
	// definition and a last line without a line end; three definitions remain. The two HeatFlux
	// lines differ in type, so neither replaces the other and no message appears.
	m.read(std::string("# default list\r\n") + TEMPERATURE_LINE + "\r\n"
		   "\r\n"
		   "   \t\n"
		   "  FLUX HeatFlux [W/m2] {#ff0000} 'Heat flux'  \n"
		   "#STATE Commented [C]\n"
		   "BCFLUX HeatFlux [W/m2]");
	ASSERT_EQ(m.size(), 3u);
	EXPECT_TRUE(handler.entries.empty());
	EXPECT_EQ(m[0].m_name, "Temperature");
	EXPECT_EQ(m[1].m_description, "Heat flux");
	EXPECT_EQ(m[1].m_color.argb(), 0xFFFF0000u);
	EXPECT_EQ(m[2].m_type, Quantity::QT_BCFLUX);

	// a user list replaces the definition in place and says so
	m.read("FLUX HeatFlux [kW/m2] 'Heat flux density'\nSTATE Pressure [Pa]\n");
	ASSERT_EQ(m.size(), 4u);
	EXPECT_EQ(m[1].m_unit.name(), "kW/m2");
	EXPECT_EQ(m[1].m_description, "Heat flux density");
	// The definition is replaced as a whole: the new line has no color, so the earlier 0xFFFF0000
	// gives way to the default.
	EXPECT_EQ(m[1].m_color.argb(), KOR::Color().argb());
	EXPECT_EQ(m.index(Quantity::QT_FLUX, "HeatFlux"), 1u);
	EXPECT_EQ(m[3].m_name, "Pressure");
	// One message for the replaced HeatFlux; adding Pressure is silent.
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Replacing quantity 'FLUX::HeatFlux' with new definition.\n");
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(handler.entries[0].id, "QuantityManager::read");
	EXPECT_EQ(handler.entries[0].level, 1);
}


TEST(QuantityManager, ReadErrorNamesTheLineAndKeepsEarlierLines) {
	QuantityManager m;
	// The message quotes the line trimmed, without its indentation, trailing blanks and carriage
	// return.
	KOR::Exception ex = expectKORException([&]{ m.read("STATE A [m]\n  STATE B [m] 'x  \r\nSTATE C [m]\n"); },
										   "Cannot read quantity definition from line 'STATE B [m] 'x'.", "[QuantityManager::read]");
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Mismatching format in line 'STATE B [m] 'x', only found a single '.");
	// Reading stops at the faulty line without undoing earlier ones: A stays, C is never reached.
	EXPECT_EQ(m.size(), 1u);
	EXPECT_EQ(m[0].m_name, "A");
}


TEST(QuantityManager, ReadFromFile) {
	const VallornTest::TempDir dir("kor_quantity_test");
	// The file starts with a UTF-8 byte order mark, which must be skipped for the first line to
	// count as a comment.
	const std::string good = dir.writeFile("quantities.txt", std::string("\xEF\xBB\xBF# list\n") + TEMPERATURE_LINE + "\nFLUX F [W/m2]\n");
	QuantityManager m;
	m.readFromFile(KOR::Path(good));
	ASSERT_EQ(m.size(), 2u);
	EXPECT_EQ(m[0].m_name, "Temperature");

	const std::string missing = dir.path("none.txt");
	expectKORException([&]{ m.readFromFile(KOR::Path(missing)); },
					   "Cannot open quantity file '" + KOR::Path(missing).str() + "'.", "[QuantityManager::readFromFile]");

	const std::string bad = dir.writeFile("bad.txt", "STATE X [nounit]\n");
	KOR::Exception ex = expectKORException([&]{ m.readFromFile(KOR::Path(bad)); },
										   "Error reading quantity file '" + KOR::Path(bad).str() + "'.", "[QuantityManager::readFromFile]");
	// Each level adds its message, innermost first: unit lookup, line parser, list reader, file
	// reader.
	ASSERT_EQ(ex.messageStack().size(), 4u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Unit 'nounit' not found.");
	EXPECT_EQ(ex.messageStack()[2].m_what, "Cannot read quantity definition from line 'STATE X [nounit]'.");
}

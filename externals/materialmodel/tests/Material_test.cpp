/*	Tests of the material: reading well-formed and broken material files, preparation,
	capabilities and concurrent evaluation of the prepared functions.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

#include "MM_TestHelpers.h"

using MM::Material;
using MMTest::MessageRecorder;
using VallornTest::TempDir;
using MMTest::setPara;

namespace {

std::string dataPath(const std::string & name) {
	return VallornTest::testDataDir() + "/" + name;
}

// The text before the line end is 16 bytes long: 8 for the magic number, one blank and 7 for the
// version. That is the length below which the reader reports an incomplete header, as the case
// Short_3.m6 with its 11 bytes shows.
const std::string V6_HEADER = "V6MARLZ! 006.002\n";

/*! Minimal valid V6 material text (after the header). */
const std::string MINIMAL_BODY =
	"[IDENTIFICATION]\n"
	"NAME = en:Brick\n"
	"[STORAGE_BASE_PARAMETERS]\n"
	"RHO = 2000 kg/m3\n"
	"CE = 850 J/kgK\n"
	"[TRANSPORT_BASE_PARAMETERS]\n"
	"LAMBDA = 0.5 W/mK\n"
	"KG = 1e-9 s\n";

/*! Reads the text as a material file of the given name; returns the exception (empty stack
	when the read succeeded).
*/
std::vector<std::string> readFailure(const std::string & name, const std::string & content, Material & m) {
	// The directory belongs to this call alone, so a caller looks at the filled material
	// afterwards and not at the file. The ID is taken from the file name, which is why callers
	// choose names such as "Plain_8.m6" with care.
	TempDir dir;
	std::string p = dir.writeFile(name, content);
	// Only KOR::Exception is turned into a list of messages. Any other exception leaves the
	// function and fails the calling test, so it can't pass for an expected read error.
	try {
		m.read(KOR::Path(p));
	}
	catch (KOR::Exception & ex) {
		// The order of the stack is kept: the innermost cause is at the front and the message
		// naming the file at the back. The callers rely on both ends.
		return MMTest::messages(ex);
	}
	return std::vector<std::string>();
}

} // namespace


TEST(Material, ReadV6File) {
	// The recorder has to exist before the read, because the counts at the end of the test are
	// about messages sent while reading.
	MessageRecorder rec;
	Material m;
	m.read(KOR::Path(dataPath("Brick_101.m6")));
	EXPECT_EQ(m.m_majorVersion, 6);
	EXPECT_EQ(m.m_minorVersion, 2);
	// The ID is not part of the file content; it is the number between the last underscore and the
	// extension of "Brick_101.m6".
	EXPECT_EQ(m.m_id, 101);
	// 0 stands for a material without direction-dependent data, 1 for additional V data and 2 for
	// V and W data.
	EXPECT_EQ(m.m_directions, 0);
	EXPECT_EQ(m.m_identification.m_name.string("en"), "Test brick");
	EXPECT_EQ(m.m_identification.m_name.string("de"), "Testziegel");
	EXPECT_EQ(m.m_identification.m_category.m_first, 3);
	EXPECT_EQ(m.m_identification.m_uDirection, "horizontal");
	EXPECT_EQ(m.m_identification.m_color.m_red, 0xc0);
	EXPECT_EQ(m.m_paraStorage[Material::MP_RHO].m_name, "RHO");
	EXPECT_DOUBLE_EQ(m.m_paraStorage[Material::MP_RHO].m_value, 1800);
	EXPECT_DOUBLE_EQ(m.m_paraStorage[Material::MP_THETA_EFF].m_value, 0.3);
	EXPECT_DOUBLE_EQ(m.m_paraTransport[Material::MP_KG].m_value, 1e-9);
	// An empty name marks a parameter that has no value. The file gives no THETA_80, and reading
	// alone doesn't derive it; prepareCalculation() does.
	EXPECT_TRUE(m.m_paraStorage[Material::MP_THETA_80].m_name.empty());
	EXPECT_EQ(m.m_moistureStorage.m_functions[0].size(), 8u);
	EXPECT_EQ(m.m_moistureTransport[0].m_functions[0].size(), 4u);
	EXPECT_EQ(m.m_thermalTransport[0].m_functions[0].size(), 2u);
	// -1 means that no result has been stored yet. It must differ from 0, which is a proper result
	// of capabilities().
	EXPECT_EQ(m.m_capabilities, -1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING), 0);
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Reading material file 'Brick_101.m6'.\n"), 1);
}


TEST(Material, PrepareV6File) {
	MessageRecorder rec;
	Material m;
	m.read(KOR::Path(dataPath("Brick_101.m6")));
	// not prepared: computed on every call, not cached
	EXPECT_EQ(m.capabilities(), 0);
	EXPECT_EQ(m.m_capabilities, -1);

	// With true the moisture part is required: moisture transport is prepared as well, and an
	// error in the moisture storage becomes an exception. With false such a storage error is
	// tolerated and the moisture capabilities are missing afterwards.
	m.prepareCalculation(true);
	EXPECT_EQ(m.capabilities(), 15);
	// Preparation stores the result, here 1 + 2 + 4 + 8 = 15, so the member has left its initial
	// -1.
	EXPECT_EQ(m.m_capabilities, 15);
	EXPECT_EQ(rec.count(KOR::MSG_PROGRESS, "Preparing material 'Test brick' ID: 101 for calculation.\n"), 1);

	// THETA_80 from the storage function at 80 % RH and 293.15 K, by hand: log10 pC = 7.48...
	const double pc = -std::log(0.8)*1000*461.89*293.15;
	// Kelvin's law gives pc of about 3.02e7 Pa, so log10 pC is about 7.480. The storage table
	// holds 0.03 at 7 and 0.01 at 8, and linear interpolation yields 0.03 - 0.480*0.02, about
	// 0.0204 m3/m3.
	const double expected = 0.03 + (std::log10(pc) - 7)*(0.01 - 0.03);
	// The name is asserted first because it tells whether the parameter was set at all; the value
	// and unit below mean nothing without it.
	ASSERT_EQ(m.m_paraStorage[Material::MP_THETA_80].m_name, "THETA_80");
	EXPECT_NEAR(m.m_paraStorage[Material::MP_THETA_80].m_value, expected, 1e-12);
	EXPECT_EQ(m.m_paraStorage[Material::MP_THETA_80].m_ioUnit.name(), "m3/m3");

	// the prepared functions
	EXPECT_NEAR(m.m_thermalTransport[0].lambda(0.15, 293.15, 0), 1.05, 1e-12);
	EXPECT_NEAR(m.m_airTransport[0].Kg(0), 1e-9, 1e-21);
	// The expected value is about 1.95e-11 s, so the tolerance is about 5e-10 of it. The reference
	// temperature in this formula is 296.15 K, not the 293.15 K used for THETA_80 above.
	EXPECT_NEAR(m.m_moistureTransport[0].Kv(0, 0.5), 2.662e-5/(10*461.89*296.15), 1e-20);
	EXPECT_TRUE(m.m_moistureTransport[0].usesKirchhoffPotential());
}


TEST(Material, ReadPreV6File) {
	MessageRecorder rec;
	Material m;
	m.read(KOR::Path(dataPath("OldBrick.mat")));
	// A file of the former generation has no V6 header to take a version from and is reported as
	// 5.6. Its name carries no number either, so the ID stays 0.
	EXPECT_EQ(m.m_majorVersion, 5);
	EXPECT_EQ(m.m_minorVersion, 6);
	EXPECT_EQ(m.m_id, 0);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid format for material file"), 0);	// ".mat": no warning
	EXPECT_EQ(m.m_identification.m_name.string("en", true), "Old brick");
	EXPECT_EQ(m.m_identification.m_flags, MM::MaterialIdentification::AIR_TIGHT);
	EXPECT_EQ(m.m_identification.m_hatching, 5);
	EXPECT_EQ(m.m_identification.m_samplingDate, "1990");
	EXPECT_DOUBLE_EQ(m.m_paraStorage[Material::MP_RHO].m_value, 1900);		// GENERAL, not PARAMETER
	// The file uses the old keyword CET, but the value must arrive under the current name and
	// index, since the rest of the code looks only there. The replacement is announced by one
	// warning per deprecated keyword, checked below.
	EXPECT_EQ(m.m_paraStorage[Material::MP_CE].m_name, "CE");
	EXPECT_DOUBLE_EQ(m.m_paraStorage[Material::MP_CE].m_value, 840);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Keyword 'CET' is deprecated (new -> 'CE')."), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Keyword 'OEFF' is deprecated (new -> 'THETA_EFF')."), 1);
	EXPECT_EQ(m.m_moistureStorage.m_functions[0].size(), 3u);
	EXPECT_EQ(m.m_moistureTransport[0].m_functions[0].size(), 2u);

	m.prepareCalculation(true);
	// The sum is 5: bit 8 is missing because of the air-tight flag and bit 2 because vapour
	// transport has no data, while heat (1) and liquid transport (4) remain.
	EXPECT_EQ(m.capabilities(), 1 | 4);		// air tight; no MEW, no THETA_POR: no vapour transport
}


TEST(Material, ReadVariants) {
	MessageRecorder rec;
	struct Case {
		// The name doubles as file name and trace text. Its number serves as material ID, which
		// keeps the reader from warning about the name.
		const char * name;
		std::string content;
		int directions;
	};
	// MINIMAL_BODY ends inside [TRANSPORT_BASE_PARAMETERS] and with a line end. Text appended
	// without a section header therefore continues that section, which is how LAMBDA_V or KG_W get
	// in; text for another section has to bring its own header.
	const Case cases[] = {
		// last line without line end still counts
		{ "NoEol_1.m6", V6_HEADER + MINIMAL_BODY + "LAMBDA_V = 0.7 W/mK", 1 },
		// CR line ends, section title without brackets, repeated section header continues
		{ "Cr_2.m6", V6_HEADER + "IDENTIFICATION\rNAME = en:Brick\r[TRANSPORT_BASE_PARAMETERS]\rLAMBDA = 0.5 W/mK\r"
					 "[IDENTIFICATION]\rCOUNTRY = DE\r", 0 },
		// only V sections: direction 1
		{ "V_3.m6", V6_HEADER + MINIMAL_BODY + "[HEAT_TRANSPORT_V]\nFUNCTION = lambda(T)\n0 20\n0.5 0.6\n", 1 },
		// V parameter in the storage section counts as well
		{ "Vpara_4.m6", V6_HEADER + MINIMAL_BODY + "[STORAGE_BASE_PARAMETERS]\nMEW_V = 5 -\n", 1 },
		{ "VW_5.m6", V6_HEADER + MINIMAL_BODY + "LAMBDA_V = 0.7 W/mK\nKG_W = 1e-9 s\n", 2 },
		// comments, unknown base parameter keyword, a header-only file
		{ "Comments_6.m6", V6_HEADER + "# comment\n; another\n" + MINIMAL_BODY + "  ; indented comment\nUNKNOWN_PARA = 1 m\n", 0 },
		{ "Empty_7.m6", V6_HEADER, 0 },
		// a UTF-8 byte-order mark before a former-generation file
		{ "Bom_8.m6", "\xEF\xBB\xBF[IDENTIFICATION]\nNAME = Brick\n", 0 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Material m;
		std::vector<std::string> err = readFailure(c.name, c.content, m);
		// The streamed err.front() is evaluated only when the assertion fails, that is when the
		// list has an entry, so it never touches an empty vector.
		ASSERT_TRUE(err.empty()) << err.front();
		EXPECT_EQ(m.m_directions, c.directions);
	}
	// The recorder spans the whole loop, and just one case contains the unknown keyword. A second
	// warning would mean that the keyword was reported twice for one line.
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid or deprecated keyword 'UNKNOWN_PARA'."), 1);

	// The materials of the loop are gone by now, so two of the variants are read again to look at
	// values: the number on the unterminated last line must be complete, and the repeated section
	// must add COUNTRY without dropping NAME.
	Material m;
	readFailure("NoEol_1.m6", V6_HEADER + MINIMAL_BODY + "LAMBDA_V = 0.7 W/mK", m);
	EXPECT_DOUBLE_EQ(m.m_paraTransport[Material::MP_LAMBDA_V].m_value, 0.7);
	Material cr;
	readFailure("Cr_2.m6", V6_HEADER + "IDENTIFICATION\rNAME = en:Brick\r[IDENTIFICATION]\rCOUNTRY = DE\r", cr);
	EXPECT_EQ(cr.m_identification.m_name.string("en"), "Brick");
	EXPECT_EQ(cr.m_identification.m_country, "DE");
}


TEST(Material, FileNameWithoutId) {
	MessageRecorder rec;
	Material m;
	ASSERT_TRUE(readFailure("Brick.m6", V6_HEADER + MINIMAL_BODY, m).empty());
	EXPECT_EQ(m.m_id, 0);
	// The text ends at the opening quote because the path of the temporary directory follows,
	// which differs from run to run.
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid format for material file, '<name>_xxx.m6' expected, with xxx as ID number. Filename was '"), 1);

	// a number in a directory name is no material ID
	TempDir dir;
	// The subdirectory name ends in "_2" on purpose: a search for the number over the full path
	// instead of the file name would yield ID 2 for "set_2/Brick.m6".
	std::filesystem::create_directories(dir.m_path / "set_2");
	std::string p = dir.writeFile("set_2/Brick.m6", V6_HEADER + MINIMAL_BODY);
	Material d;
	d.read(KOR::Path(p));
	EXPECT_EQ(d.m_id, 0);
	// The same object is read again from the same directory, so the change from 0 to 77 can come
	// only from the new file name.
	std::string q = dir.writeFile("set_2/Brick_77.m6", V6_HEADER + MINIMAL_BODY);
	d.read(KOR::Path(q));
	EXPECT_EQ(d.m_id, 77);
}


// Every broken file gives an exception with the innermost message first and the file last;
// none is read as if it were valid.
TEST(Material, BrokenFiles) {
	MessageRecorder rec;
	struct Case {
		const char * name;
		std::string content;
		// The expected start of the first message. An empty string leaves the text open and
		// demands only that the read fails and names the file.
		std::string innermost;
	};
	// The length is given because the data contains zero bytes. Built from the bare literal, the
	// string would end before the first of them and keep 2 of the 11 bytes.
	const std::string BIN(
		"\x01\x02\x00\xff\xfe\x10\x00\x00\x7f\x80\x00", 11);
	// The first cases break the header, the later ones a section or a single line. W data without
	// V data is refused in both forms, as a transport section and as the parameter KG_W. In
	// Func_15.m6 the x values 0 5 3 lose their order after the 5, hence index 1 in the message.
	const Case cases[] = {
		{ "Bin_1.m6", "V6MBRLZ! 006.002" + std::string(40, '\0'), "Cannot open file: '" },
		{ "Magic_2.m6", "V6MAXXXX 006.002\n" + MINIMAL_BODY, "Wrong second magic number in V6 - ASCII material file!" },
		{ "Short_3.m6", "V6MARLZ! 00", "Incomplete header in V6 - ASCII material file (less than 16 bytes)!" },
		{ "Comments_4.mat", "; only\n;comments\n\n", "Bad header in material file." },
		{ "Empty_5.m6", "", "Bad header in material file." },
		{ "NoHeader_6.m6", V6_HEADER + "NAME = x\n[IDENTIFICATION]\n", "Expected section header in first non-empty line:\n'NAME = x'" },
		{ "Garbage_7.m6", BIN, "" },
		{ "W_8.m6", V6_HEADER + MINIMAL_BODY + "[HEAT_TRANSPORT_W]\nFUNCTION = lambda(T)\n0 20\n0.5 0.6\n",
		  "Found W-direction parameters but no V-direction parameters are given. Invalid anisotropic material format!" },
		{ "KgW_9.m6", V6_HEADER + MINIMAL_BODY + "KG_W = 1e-9 s\n",
		  "Found W-direction parameters but no V-direction parameters are given. Invalid anisotropic material format!" },
		{ "NoUnit_10.m6", V6_HEADER + MINIMAL_BODY + "[STORAGE_BASE_PARAMETERS]\nTHETA_EFF = 0.3\n",
		  "Invalid format of argument '0.3' to keyword 'THETA_EFF'." },
		{ "Unit_11.m6", V6_HEADER + MINIMAL_BODY + "THETA_POR = 0.3 xyz\n", "Unit 'xyz' not found." },
		{ "Para_12.m6", V6_HEADER + MINIMAL_BODY + "THETA_POR 0.3 m3/m3\n", "Expected keyword, got 'THETA_POR 0.3 m3/m3'!" },
		{ "ParaVal_13.m6", V6_HEADER + MINIMAL_BODY + "THETA_POR = \n", "Missing value to parameter THETA_POR." },
		{ "Ident_14.m6", V6_HEADER + "[IDENTIFICATION]\nFLAGS = NOT_A_FLAG\n", "" },
		{ "Func_15.m6", V6_HEADER + MINIMAL_BODY + "[MOISTURE_STORAGE]\nFUNCTION = Theta_l(pC)_de\n0 5 3\n0.3 0.1 0\n",
		  "X values are not strictly monotonic increasing (at position/index 1)." },
		{ "Func_16.m6", V6_HEADER + MINIMAL_BODY + "[AIR_TRANSPORT]\nFUNCTION = Kg(Theta_l)\n0 0.3\n", "Error reading data for function 'Kg(Theta_l)'." },
		{ "Model_17.m6", V6_HEADER + MINIMAL_BODY + "[HEAT_TRANSPORT]\n[MODEL]\nA = 1\n", "Missing TYPE keyword in model data block:\n[MODEL]A = 1" },
		{ "Vcr_18.m6", V6_HEADER + MINIMAL_BODY + "[VAPOR_CONTACT_RESISTANCE]\nSCALING_A_POS = x\n", "Could not convert 'x' into value." },
		{ "Legacy_19.mat", "[GENERAL]\nRHO = 2000\n", "Invalid format of argument '2000' to keyword 'RHO'." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Material m;
		std::vector<std::string> err = readFailure(c.name, c.content, m);
		// This must stop the test case, since front() and back() of an empty vector are undefined.
		ASSERT_FALSE(err.empty());
		if (!c.innermost.empty()) {
			// Only the beginning is compared, because some messages go on with a path or with the
			// offending text. If the actual message is shorter, substr() returns what there is and
			// the comparison fails normally.
			EXPECT_EQ(err.front().substr(0, c.innermost.size()), c.innermost);
		}
		// The 35 characters include the opening quote and the first slash of the path, so the
		// message must name the file by its absolute path.
		EXPECT_EQ(err.back().substr(0, 35), "Error reading material from file '/");
		EXPECT_NE(err.back().find(c.name), std::string::npos);
	}
}


TEST(Material, ValuesBeyondAnyMaterialAreRefused) {
	// each limit itself is taken, a value beyond it refused with parameter and value
	struct Case {
		const char * name;
		std::string extra;		///< lines after the minimal material
		std::string innermost;	///< empty: read without error
	};
	// Both strings stop right before the function name. A case adds the name, then the line of x
	// values and the line of y values.
	const std::string heat = "[HEAT_TRANSPORT]\nFUNCTION = ";
	const std::string storage = "[MOISTURE_STORAGE]\nFUNCTION = ";
	// The lower limits differ: LAMBDA_V = 0 is refused because a conductivity must be above 0,
	// while AW may be 0. The porosity check leaves room for rounding: with THETA_POR 0.32, an
	// excess of 5e-7 passes in Porosity_15.m6 and one of 2e-6 fails in Porosity_20.m6. A table
	// maximum of 0.9 counts as absolute and exceeds 0.32, whereas a maximum of 1 marks a relative
	// table.
	const Case cases[] = {
		{ "Rho_1.m6", "RHO = 25000 kg/m3\n", "" },
		{ "Rho_2.m6", "RHO = 25001 kg/m3\n",
		  "Parameter RHO = 25001 (base units) lies outside its physical range: it must be > 0 and <= 25000 kg/m3." },
		{ "Ce_3.m6", "CE = 1e5 J/kgK\n", "" },
		{ "Ce_4.m6", "CE = 2e5 J/kgK\n",
		  "Parameter CE = 200000 (base units) lies outside its physical range: it must be > 0 and <= 1e+05 J/kgK." },
		{ "Lambda_5.m6", "LAMBDA = 1e5 W/mK\n", "" },
		{ "Lambda_6.m6", "LAMBDA = 1e12 W/mK\n",
		  "Parameter LAMBDA = 1e+12 (base units) lies outside its physical range: it must be > 0 and <= 1e+05 W/mK." },
		{ "LambdaV_7.m6", "LAMBDA_V = 0 W/mK\n",
		  "Parameter LAMBDA_V = 0 (base units) lies outside its physical range: it must be > 0 and <= 1e+05 W/mK." },
		{ "Aw_8.m6", "AW = 100 kg/m2s05\n", "" },
		{ "Aw_9.m6", "AW = 3000 kg/m2s05\n",
		  "Parameter AW = 3000 (base units) lies outside its physical range: it must be >= 0 and <= 100 kg/m2s05." },
		{ "LambdaTable_10.m6", heat + "lambda(Theta_l)\n0 0.3\n0.5 1.2\n", "" },
		{ "LambdaTable_11.m6", heat + "lambda(Theta_l)\n0 0.3\n0.5 -1.2\n",
		  "Value 2 of the y values of function lambda(Theta_l) is -1.2, outside its physical range: "
		  "thermal conductivity > 0 and <= 1e+05 W/mK." },
		{ "LambdaTable_12.m6", heat + "lambda(T)\n-20 40\n0 0.6\n",
		  "Value 1 of the y values of function lambda(T) is 0, outside its physical range: "
		  "thermal conductivity > 0 and <= 1e+05 W/mK." },
		{ "LambdaTable_13.m6", heat + "lambda(T)\n-20 40\n0.6 1e9\n",
		  "Value 2 of the y values of function lambda(T) is 1e+09, outside its physical range: "
		  "thermal conductivity > 0 and <= 1e+05 W/mK." },
		// no moisture content above the open porosity (the rounding of converted values aside);
		// functions given relative to THETA_EFF run up to 1 and are scaled to it
		{ "Porosity_14.m6", "THETA_POR = 0.32 m3/m3\nTHETA_EFF = 0.5 m3/m3\n",
		  "Parameter THETA_EFF = 0.5 m3/m3 is larger than the open porosity THETA_POR = 0.32 m3/m3: "
		  "no material holds more water than its pores." },
		{ "Porosity_15.m6", "THETA_POR = 32 Vol%\nTHETA_EFF = 0.3200005 m3/m3\n", "" },
		{ "Porosity_20.m6", "THETA_POR = 32 Vol%\nTHETA_EFF = 0.320002 m3/m3\n",
		  "Parameter THETA_EFF = 0.320002 m3/m3 is larger than the open porosity THETA_POR = 0.32 m3/m3: "
		  "no material holds more water than its pores." },
		{ "Porosity_16.m6", "THETA_POR = 0.32 m3/m3\nTHETA_EFF = 0.25 m3/m3\n" + storage + "Theta_l(pC)_de\n0 5 12\n0.9 0.1 0\n",
		  "Value 1 of the y values of function Theta_l(pC)_de is 0.9 m3/m3, larger than the open porosity "
		  "THETA_POR = 0.32 m3/m3: no material holds more water than its pores." },
		{ "Porosity_17.m6", "THETA_POR = 0.32 m3/m3\nTHETA_EFF = 0.25 m3/m3\n" + storage + "pC(Theta_l)_de\n0 0.1 0.33\n12 5 0\n",
		  "Value 3 of the x values of function pC(Theta_l)_de is 0.33 m3/m3, larger than the open porosity "
		  "THETA_POR = 0.32 m3/m3: no material holds more water than its pores." },
		{ "Porosity_18.m6", "THETA_POR = 0.32 m3/m3\nTHETA_EFF = 0.25 m3/m3\n" + storage + "Theta_l(RH)\n0 0.8 1\n0 0.05 0.5\n",
		  "Value 3 of the y values of function Theta_l(RH) is 0.5 m3/m3, larger than the open porosity "
		  "THETA_POR = 0.32 m3/m3: no material holds more water than its pores." },
		{ "Porosity_19.m6", "THETA_POR = 0.32 m3/m3\nTHETA_EFF = 0.32 m3/m3\n" + storage +
		  "Theta_l(pC)_de\n0 5 12\n1 0.1 0\nFUNCTION = pC(Theta_l)_de\n0 0.1 1\n12 5 0\n", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// a base parameter of the minimal material is replaced, anything else appended
		std::string body = MINIMAL_BODY;
		const std::size_t eq = c.extra.find(" = ");
		// The key is searched together with the line end before it, so it matches only at the
		// start of a line. For "RHO = 25000 kg/m3" the search text is a line end followed by "RHO
		// = ". A table case starts with its section header, which the minimal body doesn't
		// contain, and is appended.
		const std::size_t line = body.find("\n" + c.extra.substr(0, eq + 3));
		// The index line points at the line end before the parameter. The replaced length runs
		// from the parameter to its own line end inclusive, for "RHO = 2000 kg/m3" 16 + 1
		// characters, because the replacement brings a line end of its own.
		if (eq != std::string::npos && line != std::string::npos)
			body.replace(line + 1, body.find('\n', line + 1) - line, c.extra);
		else
			body += c.extra;
		Material m;
		std::vector<std::string> err = readFailure(c.name, V6_HEADER + body, m);
		if (c.innermost.empty()) {
			// As in ReadVariants, the message is fetched only if the expectation fails, so the
			// list then has a first entry.
			EXPECT_TRUE(err.empty()) << err.front();
			continue;
		}
		ASSERT_FALSE(err.empty());
		// The whole text is compared here, including the limits and the way the numbers are
		// printed, such as 1e+05. A changed limit or number format has to be followed in the
		// table.
		EXPECT_EQ(err.front(), c.innermost);
		EXPECT_NE(err.back().find(c.name), std::string::npos) << err.back();
	}
}


TEST(Material, ErrorStackOfBadParameterLine) {
	MessageRecorder rec;
	TempDir dir;
	// The line lacks a unit. It is appended to the transport section, and the error names the
	// general step of reading base parameters, whichever of the two sections the line stands in.
	std::string p = dir.writeFile("Brick_5.m6", V6_HEADER + MINIMAL_BODY + "RHO = 2000\n");
	Material m;
	try {
		m.read(KOR::Path(p));
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		std::vector<std::string> msgs = MMTest::messages(ex);
		// Four levels add a message: the line, the section, readASCII() and read(). The size is
		// asserted because the indices up to 3 are used below.
		ASSERT_EQ(msgs.size(), 4u);
		EXPECT_EQ(msgs[0], "Invalid format of argument '2000' to keyword 'RHO'.");
		EXPECT_EQ(msgs[1], "Error reading material base parameter section!");
		// The expected path also goes through KOR::Path, so that both sides have the same
		// notation.
		EXPECT_EQ(msgs[2], "Error reading material file '" + KOR::Path(p).str() + "'.");
		EXPECT_EQ(msgs[3], "Error reading material from file '" + KOR::Path(p).str() + "'.");
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Material::readASCIIParameterFromLine]");
		EXPECT_EQ(ex.messageStack()[2].m_where, "[Material::readASCII]");
		EXPECT_EQ(ex.messageStack()[3].m_where, "[Material::read]");
	}
	// a missing file is refused before anything else
	Material n;
	try {
		n.read(KOR::Path(dir.path("Missing_1.m6")));
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		// A single message shows that the check comes before the nested reading steps, which would
		// each have added their own.
		EXPECT_EQ(ex.messageStack().size(), 1u);
		EXPECT_EQ(std::string(ex.what()), "Cannot open file: '" + KOR::Path(dir.path("Missing_1.m6")).str() + "'");
	}
	// a directory is no material file
	EXPECT_THROW(n.read(KOR::Path(dir.m_path.string())), KOR::Exception);
}


TEST(Material, Capabilities) {
	MessageRecorder rec;
	Material cleared;
	// A default-constructed material reports 9 without preparation. This differs from a material
	// that has been read but not prepared, which reports 0 in PrepareV6File.
	EXPECT_EQ(cleared.capabilities(), 1 | 8);

	// a water- and vapour-tight material with storage function: neither bit 2 nor bit 4
	Material m;
	m.read(KOR::Path(dataPath("Brick_101.m6")));
	// The flags are overwritten after reading and before preparing, since the preparation is what
	// takes them into account.
	m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT | MM::MaterialIdentification::VAPOR_TIGHT;
	m.prepareCalculation(true);
	EXPECT_EQ(m.capabilities(), 1 | 8);

	Material tight;
	tight.read(KOR::Path(dataPath("Brick_101.m6")));
	tight.m_identification.m_flags = MM::MaterialIdentification::AIR_TIGHT;
	tight.prepareCalculation(false);
	// moisture transport not prepared: storage exists, but no transport model
	EXPECT_EQ(tight.capabilities(), 1);
}


TEST(Material, AirLayerDefaults) {
	MessageRecorder rec;
	Material air;
	ASSERT_TRUE(readFailure("Air_3.m6", V6_HEADER + "[IDENTIFICATION]\nNAME = en:Air\nFLAGS = AIR\n[STORAGE_BASE_PARAMETERS]\nRHO = 1.2 kg/m3\nCE = 1000 J/kgK\n"
							"[TRANSPORT_BASE_PARAMETERS]\nLAMBDA = 0.025 W/mK\nMEW = 1 -\nKG = 1e-3 s\n", air).empty());
	air.prepareCalculation(true);
	EXPECT_NEAR(air.m_paraStorage[Material::MP_THETA_80].m_value, 1.38e-5, 1e-7);
	// By the gas law, 1869.69 Pa/(461.89*293.15) is about 0.01381 kg/m3 of vapour; divided by 1000
	// kg/m3 for liquid water this gives 1.381e-5 m3/m3. The line above checks only the magnitude,
	// this one nearly every digit.
	EXPECT_NEAR(air.m_paraStorage[Material::MP_THETA_80].m_value, 1869.692449511245/(461.89*293.15)/1000, 1e-18);
	// The sum is 11. Bit 4 is missing because an air layer has no liquid transport, although
	// moisture was requested.
	EXPECT_EQ(air.capabilities(), 1 | 2 | 8);
	EXPECT_DOUBLE_EQ(air.m_paraStorage[Material::MP_THETA_POR].m_value, 1);	// set by the air transport
}


// A moisture storage whose preparation fails must not be evaluated for the THETA_80 default.
TEST(Material, FailedStoragePreparationSkipsTheta80) {
	MessageRecorder rec;
	const std::string text = V6_HEADER + MINIMAL_BODY + "[STORAGE_BASE_PARAMETERS]\nTHETA_EFF = 0.3 m3/m3\n"
		"[MOISTURE_STORAGE]\n[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.5 0.2\nGAUSS_Ri = 1e-6 1e-7\nGAUSS_Si = 0.5 0.5\n";
	Material m;
	// Reading accepts the model block although its weights 0.5 + 0.2 don't sum up to 1. The sum is
	// checked only when the model is prepared.
	ASSERT_TRUE(readFailure("Gauss_4.m6", text, m).empty());
	EXPECT_NO_THROW(m.prepareCalculation(false));
	EXPECT_TRUE(m.m_paraStorage[Material::MP_THETA_80].m_name.empty());
	EXPECT_FALSE(m.m_moistureStorage.hasStorageFunction());
	EXPECT_EQ(m.capabilities() & (2 | 4), 0);

	// A fresh material is used, so that nothing of the tolerated first preparation can influence
	// the strict one.
	Material w;
	readFailure("Gauss_4.m6", text, w);
	try {
		w.prepareCalculation(true);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(MMTest::stackContains(ex, "Weight factors for MRC Gauss model sum up to 0.7, but sum should be 1."));
		// what() returns the message added last, here the summary of the storage section. The
		// actual cause lies deeper and has to be searched in the stack.
		EXPECT_STREQ(ex.what(), "Error initializing moisture storage functionality for calculation.");
	}
}


TEST(Material, TransportErrorsNameTheMaterial) {
	MessageRecorder rec;
	Material m;
	// The table starts at a moisture content of 0.1 instead of 0. The read lets this pass, and the
	// preparation of the air transport refuses it.
	ASSERT_TRUE(readFailure("Brick_6.m6", V6_HEADER + MINIMAL_BODY + "[AIR_TRANSPORT]\nFUNCTION = Kg(Theta_l)\n0.1 0.3\n1e-9 0\n"
							"[TRANSPORT_BASE_PARAMETERS]\nKG = 1e-9 s\n", m).empty());
	try {
		// The argument false doesn't help here: it tolerates errors of the moisture storage, while
		// a failing air transport always ends the preparation.
		m.prepareCalculation(false);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing material 'Brick'.");
		EXPECT_TRUE(MMTest::stackContains(ex, "the minimum Theta_l value (0.1 m3/m3) should be zero!"));
		EXPECT_EQ(ex.messageStack().back().m_where, "[Material::prepareCalculation]");
	}
}


// Reading a second file into the same material leaves nothing of the first one behind.
TEST(Material, RereadStartsFromScratch) {
	MessageRecorder rec;
	Material m;
	// The first file sets two things that the second one leaves out: a thermal storage table and a
	// weight factor of 0.5. After the second read the table must be empty and the factor back at
	// its default of 1.
	ASSERT_TRUE(readFailure("Pcm_7.m6", V6_HEADER + MINIMAL_BODY + "[THERMAL_STORAGE]\nFUNCTION = u(T)\n273.15 293.15\n0 4e7\n"
							"[VAPOR_CONTACT_RESISTANCE]\nWEIGHT_FACTOR_POS = 0.5\n", m).empty());
	EXPECT_FALSE(m.m_thermalStorage.m_functions[0].empty());
	ASSERT_TRUE(readFailure("Plain_8.m6", V6_HEADER + MINIMAL_BODY, m).empty());
	EXPECT_TRUE(m.m_thermalStorage.m_functions[0].empty());
	EXPECT_EQ(m.m_vaporContactResistance.m_parameters[MM::VaporContactResistanceModel::P_WEIGHT_FACTOR_POS], 1);
	EXPECT_EQ(m.m_id, 8);
}


TEST(Material, CopyIsDeep) {
	MessageRecorder rec;
	Material a;
	a.read(KOR::Path(dataPath("Brick_101.m6")));
	a.prepareCalculation(true);
	// The copy is made after the preparation, so it has to carry the prepared state along with the
	// data. Clearing the source afterwards reveals any data the two still share.
	Material b = a;
	a.clear();
	EXPECT_EQ(b.m_id, 101);
	EXPECT_EQ(b.capabilities(), 15);
	EXPECT_NEAR(b.m_moistureStorage.Thetal_pl(-1e5, 293.15), 0.2, 1e-12);
	// clear() also removes the prepared state, so the source now behaves like a section that was
	// never prepared.
	EXPECT_THROW(a.m_moistureStorage.Thetal_pl(-1e5, 293.15), KOR::Exception);
	std::vector<Material> v(3, b);
	EXPECT_NEAR(v[2].m_moistureTransport[0].Kl(0.3), std::pow(10.0, -7.5), 1e-20);
}


// The prepared functions are read concurrently by the threads of the model evaluation;
// every thread must get the same values as a serial evaluation.
TEST(Material, ConcurrentEvaluation) {
	MessageRecorder rec;
	Material m;
	m.read(KOR::Path(dataPath("Brick_101.m6")));
	m.prepareCalculation(true);
	// The threads see the material through a const reference, which limits the lambda to the const
	// evaluation methods.
	const Material & cm = m;
	const int N = 20000;
	auto evaluate = [&cm](int i) {
		// The exponent runs evenly from 0 to just below 11, so the liquid pressure covers nearly
		// eleven decades: -1 Pa for i = 0 and about -3.16e5 Pa for i = 10000.
		const double pl = -std::pow(10.0, 11.0*i/N);
		const double th = cm.m_moistureStorage.Thetal_pl(pl, 293.15);
		// The factors bring quantities of very different size closer together before they are
		// summed. Without them, a wrong Kl or Kg would vanish in the rounding of the sum.
		return th + cm.m_moistureStorage.pl_Thetal(th, 293.15, pl)*1e-12 + cm.m_moistureTransport[0].Kl(th)*1e6
			   + cm.m_moistureTransport[0].Kv(th, 0.5)*1e9 + cm.m_moistureTransport[0].kirchhoffPotential(th)
			   + cm.m_thermalTransport[0].lambda(th, 280, 0) + cm.m_airTransport[0].Kg(th)*1e9;
	};
	// Both vectors have their final size before the loops start. Each iteration writes only its
	// own element, so the parallel loop needs no lock. The small dynamic chunks let threads work
	// on different pressure ranges at the same time.
	std::vector<double> serial(N), parallel(N);
	for (int i = 0; i < N; ++i)
		serial[i] = evaluate(i);
#pragma omp parallel for num_threads(4) schedule(dynamic, 64)
	for (int i = 0; i < N; ++i)
		parallel[i] = evaluate(i);
	// The values are compared exactly, without a tolerance: the same functions with the same
	// arguments must give the same bits, whichever thread runs them. The check stays outside the
	// parallel loop because ASSERT_EQ returns from the function.
	for (int i = 0; i < N; ++i)
		ASSERT_EQ(parallel[i], serial[i]) << i;
}


TEST(Material, AnisotropicPreparation) {
	MessageRecorder rec;
	Material m;
	ASSERT_TRUE(readFailure("Wood_9.m6", V6_HEADER + MINIMAL_BODY + "LAMBDA_V = 0.2 W/mK\nKG_V = 1e-10 s\n"
							"LAMBDA_W = 0.3 W/mK\nKG_W = 1e-11 s\n"
							"[HEAT_TRANSPORT_V]\nFUNCTION = lambda(T)\n-10 23 40\n0.18 0.2 0.22\n", m).empty());
	EXPECT_EQ(m.m_directions, 2);
	m.prepareCalculation(false);
	EXPECT_EQ(m.m_thermalTransport[0].m_model, MM::ThermalTransport::MODEL_LINEAR);
	// Index 0 is the main direction, 1 is V and 2 is W. Only V has a table, and that table takes
	// precedence over the value LAMBDA_V given as well.
	EXPECT_EQ(m.m_thermalTransport[1].m_model, MM::ThermalTransport::MODEL_T);
	EXPECT_EQ(m.m_thermalTransport[2].m_model, MM::ThermalTransport::MODEL_LINEAR);
	// The temperatures in the file are in degrees Celsius, the argument is in Kelvin: 313.15 K is
	// 40 °C, the last point of the table with 0.22.
	EXPECT_NEAR(m.m_thermalTransport[1].lambda(0, 313.15, 0), 0.22, 1e-12);
	EXPECT_NEAR(m.m_thermalTransport[2].lambda(0, 293.15, 0), 0.3, 1e-12);
	EXPECT_DOUBLE_EQ(m.m_airTransport[1].Kg(0), 1e-10);
	EXPECT_DOUBLE_EQ(m.m_airTransport[2].Kg(0), 1e-11);
	EXPECT_EQ(m.capabilities(), 1 | 8);

	// a V direction without KG_V cannot be prepared for air transport
	Material v;
	// LAMBDA_V alone makes the material anisotropic, and from then on the air transport needs a KG
	// for V too; the one of the main direction is not taken over.
	ASSERT_TRUE(readFailure("Wood_10.m6", V6_HEADER + MINIMAL_BODY + "LAMBDA_V = 0.2 W/mK\n", v).empty());
	try {
		v.prepareCalculation(false);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "KG is necessary for air flow model.");
		EXPECT_STREQ(ex.what(), "Error initializing material 'Brick'.");
	}
}


TEST(Material, PreV6LegacyGaussModel) {
	MessageRecorder rec;
	Material m;
	// In the old [MRC] block the line starts with the number of modes, followed by weight, radius
	// and width for each: 0.8 1e-6 0.5 and 0.2 1e-8 0.4. The weights sum up to 1, as the model
	// demands. The old keywords OEFF and OPOR are used on purpose.
	ASSERT_TRUE(readFailure("Legacy.mat",
		"[MATERIAL]\n[IDENTIFICATION]\nNAME = Legacy\n"
		"[GENERAL]\nRHO = 1500 kg/m3\nCE = 900 J/kgK\nLAMBDA = 0.4 W/mK\nOEFF = 0.25 m3/m3\nOPOR = 0.3 m3/m3\nMEW = 8 -\nKG = 1e-9 s\n"
		"[MRC]\nMODEL = GAUSS\n2 0.8 1e-6 0.5 0.2 1e-8 0.4\n"
		"[MOISTTRANS]\nFUNCTION = lgKl(Ol)\n0 0.25\n-13 -8\n", m).empty());
	// The old block must end up under the same key as a V6 model block, since the preparation
	// looks for the model there.
	ASSERT_EQ(m.m_moistureStorage.m_modelData.count("GAUSS"), 1u);
	m.prepareCalculation(true);
	EXPECT_EQ(m.capabilities(), 15);
	const MM::MoistureStorage & s = m.m_moistureStorage;
	EXPECT_NEAR(s.Thetal_pl(-1, 293.15), 0.25, 1e-4);
	EXPECT_LT(s.Thetal_pl(-1e11, 293.15), 1e-4);
	// THETA_80 from the generated storage function
	EXPECT_GT(m.m_paraStorage[Material::MP_THETA_80].m_value, 0);
	EXPECT_LT(m.m_paraStorage[Material::MP_THETA_80].m_value, 0.25);
	// round trip through the iterative inversion of the generated function
	for (double lp = 2; lp <= 9; lp += 0.5) {
		SCOPED_TRACE(lp);
		// The starting value stays at -1e4 Pa while the target moves from -1e2 to -1e9 Pa, so the
		// iteration has to cross up to five decades. The comparison is made in log10, where one
		// tolerance suits the whole range.
		const double th = s.Thetal_pl(-std::pow(10.0, lp), 293.15);
		EXPECT_NEAR(std::log10(-s.pl_Thetal(th, 293.15, -1e4)), lp, 1e-6);
	}
}

/*	Tests of the thermal storage section. */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_Material.h>

#include "MM_TestHelpers.h"

using MM::Material;
using MM::ThermalStorage;
using MMTest::MessageRecorder;
using MMTest::setPara;

// Without a u(T) function the section depends on two material parameters, and each case sets a
// different subset of them. The first and third case expect the same text because RHO is checked
// before CE, and a null message marks the one combination that must succeed.
TEST(ThermalStorage, StandardStorageNeedsRhoAndCe) {
	MessageRecorder rec;
	struct Case { bool rho, ce; const char * message; };
	const Case cases[] = {
		{ false, false, "RHO is necessary for thermal storage." },
		{ true, false, "CE is necessary for thermal storage." },
		{ false, true, "RHO is necessary for thermal storage." },
		{ true, true, nullptr }
	};
	for (const Case & c : cases) {
		Material m;
		if (c.rho) setPara(m.m_paraStorage[Material::MP_RHO], "RHO", 2000, "kg/m3");
		if (c.ce) setPara(m.m_paraStorage[Material::MP_CE], "CE", 850, "J/kgK");
		ThermalStorage t;
		if (c.message == nullptr) {
			EXPECT_NO_THROW(t.prepareCalculation(m));
			// Only a u(T) function yields an inverse, so a successful preparation from RHO and CE
			// alone leaves T(u) empty.
			EXPECT_TRUE(t.m_functions[ThermalStorage::F_T_u].empty());
			continue;
		}
		SCOPED_TRACE(c.message);
		try {
			t.prepareCalculation(m);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			// The front of the message stack holds the original cause and the back holds the
			// outermost function that passed the error on.
			EXPECT_EQ(ex.messageStack().front().m_what, c.message);
			EXPECT_EQ(ex.messageStack().back().m_where, "[ThermalStorage::prepareCalculation]");
		}
	}
}


TEST(ThermalStorage, InverseFunction) {
	Material m;
	ThermalStorage t;
	t.read(std::vector<std::string>{ "FUNCTION = u(T)", "273.15 293.15 303.15", "0 4e7 5e7" });
	t.prepareCalculation(m);
	const KOR::LinearSpline & Tu = t.m_functions[ThermalStorage::F_T_u];
	ASSERT_EQ(Tu.size(), 3u);
	// 2e7 lies halfway between 0 and 4e7, so the result is halfway between 273.15 and 293.15.
	EXPECT_DOUBLE_EQ(Tu.value(2e7), 283.15);
	// round trip T -> u -> T
	for (double T = 273.15; T <= 303.15; T += 2.5) {
		SCOPED_TRACE(T);
		EXPECT_NEAR(Tu.value(t.m_functions[ThermalStorage::F_u_T].value(T)), T, 1e-9);
	}

	ThermalStorage bad;
	// The last energy value falls from 4e7 to 3e7. The inverse would need these values as its
	// ascending x axis, so creating it must fail.
	bad.read(std::vector<std::string>{ "FUNCTION = u(T)", "273.15 293.15 303.15", "0 4e7 3e7" });
	try {
		bad.prepareCalculation(m);
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(MMTest::stackContains(ex, "Error generating spline for linear interpolation"));
		EXPECT_STREQ(ex.what(), "Error initializing thermal storage functionality for calculation.");
	}
	EXPECT_TRUE(bad.m_functions[ThermalStorage::F_T_u].empty());
}


TEST(ThermalStorage, WriteAndBinary) {
	Material m;
	ThermalStorage t;
	t.read(std::vector<std::string>{ "FUNCTION = u(T)", "273.15 293.15", "0 40000000.123456" });
	t.prepareCalculation(m);

	std::ostringstream out;
	// At precision 4 the value would appear as 4e+07, so write() has to raise the precision itself
	// and restore it afterwards.
	out.precision(4);
	t.write(out, 0, 0, false);
	EXPECT_EQ(out.precision(), 4);
	const std::string text = out.str();
	EXPECT_NE(text.find("[THERMAL_STORAGE]"), std::string::npos);
	EXPECT_NE(text.find("u(T)"), std::string::npos);
	EXPECT_NE(text.find("40000000.1235 "), std::string::npos); // 12 significant digits
	EXPECT_EQ(text.find("FUNCTION", text.find("u(T)")), std::string::npos); // T(u) is not written

	std::ostringstream none;
	ThermalStorage().write(none, 0, 0, false);
	EXPECT_EQ(none.str(), "");

	std::stringstream bin;
	t.writeBinary(bin);
	ThermalStorage b;
	b.readBinary(bin);
	EXPECT_EQ(b.m_functions[0].y(), t.m_functions[0].y());
	EXPECT_EQ(b.m_functions[1].y(), t.m_functions[1].y());
	// The binary form carries the inverse as well, so T(u) works here without another
	// prepareCalculation().
	EXPECT_DOUBLE_EQ(b.m_functions[1].value(0), 273.15);
}

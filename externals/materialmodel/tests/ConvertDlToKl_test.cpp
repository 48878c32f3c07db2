/*	Tests of the conversion of the liquid diffusivity into the liquid conductivity:
	against the closed form for a capillary pressure linear in the moisture content,
	and the failure messages for a table of unusable functions.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <MM_ConvertDlToKl.h>
#include <MM_Material.h>

#include "MM_TestHelpers.h"

namespace {

using MM::Material;

KOR::LinearSpline & dlFunc(Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal]; }
KOR::LinearSpline & pcFunc(Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de]; }

/*! pC(Theta_l) from 6 at 0 to 0 at 0.3: the signed capillary pressure rises linearly
	from -1e6 Pa to -1 Pa, with the slope (1e6 - 1)/0.3 Pa per m3/m3.
*/
Material linearPressureMaterial() {
	Material m;
	pcFunc(m).setValues({0, 0.3}, {6, 0});
	dlFunc(m).setValues({0, 0.1, 0.3}, {-9, -8, -6});
	return m;
}

TEST(ConvertDlToKl, ClosedFormForLinearCapillaryPressure) {
	const Material m = linearPressureMaterial();
	std::vector<double> theta, lgKl;
	std::string msg = "old";
	ASSERT_TRUE(MM::convertDlToKl(&m, theta, lgKl, msg)) << msg;
	EXPECT_TRUE(msg.empty());
	const double slope = (1e6 - 1)/0.3;
	ASSERT_EQ(theta, (std::vector<double>{0, 0.1, 0.3}));
	ASSERT_EQ(lgKl.size(), 3u);
	const double lgDl[] = { -9, -8, -6 };
	for (int i = 0; i < 3; ++i)
		EXPECT_NEAR(lgKl[i], lgDl[i] + 3 - std::log10(slope), 1e-9) << i;
	// the material is not changed
	EXPECT_TRUE(m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal].empty());
}

TEST(ConvertDlToKl, SlopeOfTheSegmentHoldingTheMoistureContent) {
	// two segments: pc from -1e6 to -1e3 over 0..0.1, then to -1 over 0.1..0.3
	Material m;
	pcFunc(m).setValues({0, 0.1, 0.3}, {6, 3, 0});
	dlFunc(m).setValues({0, 0.1, 0.2}, {-8, -8, -8});
	std::vector<double> theta, lgKl;
	std::string msg;
	ASSERT_TRUE(MM::convertDlToKl(&m, theta, lgKl, msg)) << msg;
	const double s1 = (1e6 - 1e3)/0.1, s2 = (1e3 - 1)/0.2;
	// at 0 and at the upper end 0.1 of the first segment its slope, at 0.2 the second one
	EXPECT_NEAR(lgKl[0], -5 - std::log10(s1), 1e-9);
	EXPECT_NEAR(lgKl[1], -5 - std::log10(s1), 1e-9);
	EXPECT_NEAR(lgKl[2], -5 - std::log10(s2), 1e-9);
}

struct FailureCase {
	const char *					name;
	std::function<void(Material &)>	change;
	std::string						message;
};

class ConvertDlToKlFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConvertDlToKlFailures, Message) {
	MMTest::MessageRecorder quiet;
	Material m = linearPressureMaterial();
	GetParam().change(m);
	std::vector<double> theta = {1}, lgKl = {2};
	std::string msg;
	EXPECT_FALSE(MM::convertDlToKl(&m, theta, lgKl, msg));
	EXPECT_EQ(msg, GetParam().message);
	EXPECT_TRUE(theta.empty());
}

const FailureCase FAILURE_CASES[] = {
	{ "NoDiffusivity", [](Material & m) { dlFunc(m).clear(); },
	  "The material does not contain a liquid diffusivity function lgDl(Theta_l)." },
	{ "NoCapillaryPressure", [](Material & m) { pcFunc(m).clear(); },
	  "The material does not contain a capillary-pressure function pC(Theta_l)." },
	{ "InvalidSpline", [](Material & m) { pcFunc(m).readValues("0 0.2 0.1", "6 3 0"); },
	  "The liquid diffusivity or storage function contains invalid spline data." },
	{ "SinglePoint", [](Material & m) { dlFunc(m).setValues({0.1}, {-8}); },
	  "The liquid diffusivity function contains too few or inconsistent data points." },
	{ "PressureOutOfRange", [](Material & m) { pcFunc(m).setValues({0, 0.3}, {400, 0}); },
	  "The capillary-pressure function contains a value outside the numeric range." },
	{ "EqualPressures", [](Material & m) { pcFunc(m).setValues({0, 0.1, 0.3}, {6, 6, 0}); },
	  "The storage function is not strictly increasing in signed capillary pressure." },
	{ "BeyondStorageRange", [](Material & m) { dlFunc(m).setValues({0, 0.3 + 1e-9}, {-8, -7}); },
	  "The liquid diffusivity range is not covered by the storage function." },
	{ "TinyDerivative", [](Material & m) {
		pcFunc(m).setValues({0, 0.1, 0.3}, {6, std::log10(1e6 - 1e-5), 0});
		dlFunc(m).setValues({0.05, 0.2}, {-8, -7}); },
	  "The derivative of pC(Theta_l) is too small at Theta_l=0.05. The conversion would create a pole or an unstable conductivity value." },
	{ "InfiniteDiffusivity", [](Material & m) { dlFunc(m).setValues({0, 0.3}, {-8, 400}); },
	  "The conversion produced a non-positive or non-finite conductivity value." },
	{ "FallingConductivity", [](Material & m) { dlFunc(m).setValues({0, 0.1, 0.3}, {-6, -6, -9}); },
	  "The converted lgKl(Theta_l) function is not monotone near Theta_l=0.3." }
};

INSTANTIATE_TEST_SUITE_P(UnusableFunctions, ConvertDlToKlFailures, ::testing::ValuesIn(FAILURE_CASES),
	[](const ::testing::TestParamInfo<FailureCase> & info) { return std::string(info.param.name); });

TEST(ConvertDlToKl, EdgesOfTheAcceptedRange) {
	std::vector<double> theta, lgKl;
	std::string msg;
	EXPECT_FALSE(MM::convertDlToKl(nullptr, theta, lgKl, msg));
	EXPECT_EQ(msg, "No material was supplied.");

	// points exactly at the ends of pC(Theta_l), and a fall below 1e-10, are accepted
	Material m = linearPressureMaterial();
	dlFunc(m).setValues({0, 0.3}, {-8, -8 - 5e-11});
	EXPECT_TRUE(MM::convertDlToKl(&m, theta, lgKl, msg)) << msg;
	EXPECT_EQ(theta.size(), 2u);
}

} // namespace

/*	Tests of contact conditions: reading, checks, foil resistances and flux blocking. */
#include <gtest/gtest.h>

#include "VALLORN_ContactCond.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::ContactCond;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStdException;
using VallornTest::stackTexts;

namespace {

// NUM_K as the default stands for no kind given. The name KC turns up again in the outer message
// of the check tests.
ContactCond contact(ContactCond::condition_t type, ContactCond::kind_t kind = ContactCond::NUM_K) {
	ContactCond kc;
	kc.m_name = "KC";
	kc.m_type = type;
	kc.m_kind = kind;
	return kc;
}

// The index picks the slot and the name is merely stored with the value. Nothing here ties the two
// together, so callers must keep them in step.
void setPara(ContactCond & kc, ContactCond::para_t p, const char * name, double value, const char * unit) {
	kc.m_para[p] = KOR::Parameter(name, value, unit);
}

/*! An adaptive foil with valid functions. */
ContactCond adaptiveFoil(ContactCond::kind_t kind) {
	// Both functions run from x = 0 to x = 1 with no negative y, which is what the check demands.
	// Tests start from this state and spoil one thing at a time, so the expected message has a
	// single cause.
	ContactCond kc = contact(ContactCond::C_FoilAdaptive, kind);
	kc.m_foilName = "Membrane";
	kc.m_functions[ContactCond::FUN_SDPlus].setValues({0, 0.5, 1}, {5, 2, 0.2});
	kc.m_functions[ContactCond::FUN_SDMinus].setValues({0, 1}, {4, 0.4});
	return kc;
}

/*! sd / delta with delta the vapour permeability of still air, computed independently. */
double vaporResistanceOfSD(double sd) {
	// With these numbers delta is about 1.966e-10, so an sd value of 1 m gives about 5.0865e9. The
	// result grows in proportion to sd.
	return sd * 461.89 * 293.15 / 2.662e-5;
}

} // namespace


TEST(ContactCond, Defaults) {
	ContactCond kc;
	// Plain numbers are used instead of enumerators, so a renumbering of the enumerations that
	// shifts these defaults is noticed here.
	EXPECT_EQ(kc.m_type, 5);
	EXPECT_EQ(kc.m_kind, 4);
	for (double r : kc.m_resistances)
		EXPECT_EQ(r, 0);
	EXPECT_TRUE(kc.m_functions[0].empty());
	// A condition without a type does not count as an air-material boundary; that needs the type
	// to be set explicitly.
	EXPECT_TRUE(kc.isNotAirMaterialBoundary());
	EXPECT_TRUE(kc.hasConditionType());
	EXPECT_FALSE(contact(ContactCond::C_AirMaterialBoundary).isNotAirMaterialBoundary());
	EXPECT_TRUE(contact(ContactCond::C_Foil).isNotAirMaterialBoundary());
}

TEST(ContactCond, ReadXML) {
	XmlDoc doc("<ContactCondition name=\"Adaptive\" type=\"FoilAdaptive\" kind=\"DirectionDependent\">\n"
			   "  <FoilName>Vario</FoilName>\n"
			   "  <KOR:Flag name=\"SDPositiveDirection\">true</KOR:Flag>\n"
			   "  <KOR:Parameter name=\"WEIGHT_FACTOR_POS\" unit=\"---\">0.7</KOR:Parameter>\n"
			   "  <KOR:LinearSpline name=\"sd+(rh)\" interpolation=\"linear\">\n"
			   "    <X unit=\"---\">0 0.6 1</X><Y unit=\"m\">10 2 0.3</Y>\n"
			   "  </KOR:LinearSpline>\n"
			   "  <KOR:LinearSpline name=\"sd-(rh)\"><X unit=\"---\">0 1</X><Y unit=\"m\">8 1</Y></KOR:LinearSpline>\n"
			   "</ContactCondition>");
	ContactCond kc;
	kc.readXML(doc.root());
	EXPECT_EQ(kc.m_name, "Adaptive");
	EXPECT_EQ(kc.m_type, ContactCond::C_FoilAdaptive);
	EXPECT_EQ(kc.m_kind, ContactCond::K_DirectionDependent);
	EXPECT_EQ(kc.m_foilName, "Vario");
	EXPECT_TRUE(kc.isFlagOn(ContactCond::F_SDPositiveDirection));
	EXPECT_EQ(kc.m_para[ContactCond::P_WEIGHT_FACTOR_POS].m_value, 0.7);
	// Exact comparison of doubles works because the text of the file and the literals here convert
	// to the same values.
	EXPECT_EQ(kc.m_functions[ContactCond::FUN_SDPlus].m_x, (std::vector<double>{0, 0.6, 1}));
	EXPECT_EQ(kc.m_functions[ContactCond::FUN_SDPlus].m_y, (std::vector<double>{10, 2, 0.3}));
	EXPECT_TRUE(kc.m_functions[ContactCond::FUN_SDPlus].valid());
	// Halfway between (0, 8) and (1, 1) the value is 8 - 0.5 * 7 = 4.5. This spline has no
	// interpolation attribute, so the result also shows that it is evaluated linearly without one,
	// and directly after reading.
	EXPECT_DOUBLE_EQ(kc.m_functions[ContactCond::FUN_SDMinus].value(0.5), 4.5);
	// A bare call is a test as well: an exception leaving it fails the test case.
	kc.checkParameters();
}

TEST(ContactCond, KindAttributeOptionalOnlyForFoilAndAdditionalResistance) {
	XmlDoc foil("<ContactCondition name=\"f\" type=\"Foil\"><FoilName>PE</FoilName>"
				"<KOR:Parameter name=\"VaporDiffusionSD\" unit=\"m\">100</KOR:Parameter></ContactCondition>");
	ContactCond kc;
	kc.readXML(foil.root());
	EXPECT_EQ(kc.m_kind, ContactCond::NUM_K);
	kc.checkParameters();	// kind none is right for a foil

	// Only reading is tested for this one; the missing kind is accepted and stays at NUM_K.
	XmlDoc res("<ContactCondition name=\"r\" type=\"AdditionalResistance\"/>");
	ContactCond r;
	r.readXML(res.root());
	EXPECT_EQ(r.m_kind, ContactCond::NUM_K);

	// An adaptive foil needs its kind already while reading, because the direction dependence
	// decides which functions are required. The error carries one text only, without the general
	// text about reading the element that errors from child elements get.
	XmlDoc adaptive("<ContactCondition name=\"a\" type=\"FoilAdaptive\"/>");
	ContactCond a;
	KOR::Exception ex = catchKORException([&] { a.readXML(adaptive.root()); });
	EXPECT_EQ(stackTexts(ex), std::vector<std::string>{"Expected 'kind' attribute in ContactCondition."});
	EXPECT_EQ(ex.messageStack().back().m_where, "[ContactCond::readXML]");
}

TEST(ContactCond, ReadErrors) {
	// The expected texts are the end of the stack, ordered from the inside out. Texts further in
	// that come from the parameter, flag or spline readers need not be listed.
	struct Case { const char * xml; std::vector<std::string> outer; };
	const Case cases[] = {
		{ "<ContactCondition type=\"Foil\"/>", {"Expected 'name' attribute in ContactCondition."} },
		{ "<ContactCondition name=\"a\"/>", {"Expected 'type' attribute in ContactCondition."} },
		{ "<ContactCondition name=\"a\" type=\"Foil\"><KOR:Parameter name=\"SD\" unit=\"m\">1</KOR:Parameter>"
		  "</ContactCondition>",
		  {"Cannot determine enumeration value for enumeration type 'ContactCond::para_t' and keyword 'SD'.",
		   "Unknown KOR Parameter tag with name 'SD' in ContactCondition element.",
		   "Error reading ContactCondition element."} },
		{ "<ContactCondition name=\"a\" type=\"Foil\"><KOR:Flag name=\"SDPositiveDirection\">sure</KOR:Flag>"
		  "</ContactCondition>",
		  {"Unknown Flag tag with name 'SDPositiveDirection' in ContactCondition element.",
		   "Error reading ContactCondition element."} },
		{ "<ContactCondition name=\"a\" type=\"FoilAdaptive\" kind=\"DirectionIndependent\">"
		  "<KOR:LinearSpline name=\"sd+(rh)\"><X unit=\"%\">0 100</X><Y unit=\"m\">1 2</Y></KOR:LinearSpline>"
		  "</ContactCondition>",
		  {"Invalid x or y unit.", "Invalid data in KOR::LinearSpline element.", "Error reading ContactCondition element."} },
		{ "<ContactCondition name=\"a\" type=\"FoilAdaptive\" kind=\"DirectionIndependent\">"
		  "<KOR:LinearSpline name=\"sd+(rh)\"><X unit=\"---\">0 1</X><Y unit=\"cm\">1 2</Y></KOR:LinearSpline>"
		  "</ContactCondition>",
		  {"Invalid x or y unit.", "Invalid data in KOR::LinearSpline element.", "Error reading ContactCondition element."} },
		{ "<ContactCondition name=\"a\" type=\"FoilAdaptive\" kind=\"DirectionIndependent\">"
		  "<KOR:LinearSpline name=\"sd(rh)\"><X unit=\"---\">0 1</X><Y unit=\"m\">1 2</Y></KOR:LinearSpline>"
		  "</ContactCondition>",
		  {"Cannot determine enumeration value for enumeration type 'ContactCond::function_t' and keyword 'sd(rh)'.",
		   "Invalid data in KOR::LinearSpline element.", "Error reading ContactCondition element."} },
		{ "<ContactCondition name=\"a\" type=\"Foil\"><Foil/></ContactCondition>",
		  {"Unknown XML tag with name 'Foil' in ContactCondition element.", "Error reading ContactCondition element."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		// A new object for each case, so nothing read before one error can influence the next.
		ContactCond kc;
		KOR::Exception ex = catchKORException([&] { kc.readXML(doc.root()); });
		std::vector<std::string> texts = stackTexts(ex);
		// Must be an ASSERT: with fewer texts than expected, the iterator arithmetic in the next
		// line would start before the beginning of the vector.
		ASSERT_GE(texts.size(), c.outer.size());
		// Compares the tail only. With four texts on the stack and two expected, for example, the
		// comparison starts at index 2.
		EXPECT_EQ(std::vector<std::string>(texts.end() - c.outer.size(), texts.end()), c.outer);
	}
	// element reader errors pass as standard exceptions
	XmlDoc doc("<ContactCondition name=\"a\" type=\"Foil\">\n<KOR:LinearSpline/></ContactCondition>");
	ContactCond kc;
	EXPECT_EQ(expectStdException([&] { kc.readXML(doc.root()); }),
			  "Error in XML file, line 2: Missing 'name' attribute in KOR:LinearSpline element.");
}

TEST(ContactCond, CheckErrors) {
	// Each case holds its own copy of the condition. The blocks below can therefore go on changing
	// kc after push_back without affecting the cases already stored.
	struct Case { const char * label; ContactCond kc; std::string inner; };
	std::vector<Case> cases;
	{
		// An air-material boundary describes an exchange, so a kind made for adaptive foils is
		// refused.
		ContactCond kc = contact(ContactCond::C_AirMaterialBoundary, ContactCond::K_DirectionDependent);
		cases.push_back({"air boundary kind", kc, "Invalid or undefined kind for contact condition of this type."});
		kc.m_kind = ContactCond::K_ExchangeVelocityDependent;
		// The coefficient is supplied so that the slope, which the velocity-dependent kind needs
		// in addition, is the only thing still missing.
		setPara(kc, ContactCond::P_HeatExchangeCoefficient, "HeatExchangeCoefficient", 8, "W/m2K");
		cases.push_back({"missing slope", kc, "HeatExchangeSlope is required"});
	}
	{
		// The steps follow the order of the check: once the name is given the missing sd value is
		// reported, and once that is given its range. Finally everything is valid except the kind,
		// which a foil must not have.
		ContactCond kc = contact(ContactCond::C_Foil);
		cases.push_back({"foil name", kc, "Missing FOIL_NAME parameter."});
		kc.m_foilName = "PE";
		cases.push_back({"foil sd", kc, "Missing VAPDIFFSD parameter."});
		setPara(kc, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", -1, "m");
		cases.push_back({"foil negative sd", kc, "Parameter 'VaporDiffusionSD' out of range (must be >= 0 m)."});
		setPara(kc, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", 1, "m");
		kc.m_kind = ContactCond::K_Exchange;
		cases.push_back({"foil kind", kc, "Invalid or undefined kind for contact condition of this type."});
	}
	{
		// The functions are in order here, so only the missing kind can be the cause.
		ContactCond kc = adaptiveFoil(ContactCond::NUM_K);
		cases.push_back({"adaptive kind", kc, "Missing or invalid KIND parameter."});
		kc = adaptiveFoil(ContactCond::K_DirectionIndependent);
		kc.m_functions[ContactCond::FUN_SDPlus].clear();
		cases.push_back({"adaptive function", kc, "Missing FUNCTION 'sd+(rh)'."});
		kc = adaptiveFoil(ContactCond::K_DirectionIndependent);
		// 0.001 lies far outside the tolerance of 1e-10 that the check allows at both ends; the
		// same holds for 0.99 below. Since setValues replaces x and y together, each case starts
		// from a complete function.
		kc.m_functions[ContactCond::FUN_SDPlus].setValues({0.001, 1}, {1, 1});
		cases.push_back({"adaptive first x", kc, "Invalid x-value range in FUNCTION 'sd+(rh)' First value is not 0."});
		kc.m_functions[ContactCond::FUN_SDPlus].setValues({0, 0.99}, {1, 1});
		cases.push_back({"adaptive last x", kc, "Invalid x-value range in FUNCTION 'sd+(rh)'. Last value is not 1"});
		kc.m_functions[ContactCond::FUN_SDPlus].setValues({0, 1}, {1, -0.25});
		cases.push_back({"adaptive y", kc, "Invalid y-value '-0.25' in FUNCTION 'sd+(rh)'."});
		// The positive function from the helper is valid, so the check gets as far as the negative
		// one. That one is examined because the kind is direction dependent.
		kc = adaptiveFoil(ContactCond::K_DirectionDependent);
		kc.m_functions[ContactCond::FUN_SDMinus].setValues({0.1, 1}, {1, 1});
		cases.push_back({"negative direction", kc, "Invalid x-value range in FUNCTION 'sd-(rh)' First value is not 0."});
		kc.m_functions[ContactCond::FUN_SDMinus].clear();
		cases.push_back({"negative direction missing", kc, "Missing FUNCTION 'sd-(rh)'."});
	}
	{
		ContactCond kc = contact(ContactCond::C_AdditionalResistance);
		setPara(kc, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", 1, "m");
		// The sd value and the vapour resistance are two ways of stating the same quantity, and
		// setupFoilResistances derives one from the other. Giving both would leave open which one
		// counts, so the check refuses the pair.
		setPara(kc, ContactCond::P_VaporDiffusionResistance, "VaporDiffusionResistance", 1e9, "m/s");
		cases.push_back({"sd and resistance", kc, "Must not have defined VAPDIFFSD and VAPDIFFRES at the same time."});
		// Clearing the sd value ends the conflict from the previous case, which would otherwise
		// hide the salt error. The vapour resistance may stay.
		kc.m_para[ContactCond::P_VaporDiffusionSD].clear();
		// Zero is outside the range here because the limit is a strict one. The sd value of an
		// additional resistance, by contrast, may be 0.
		setPara(kc, ContactCond::P_SaltDiffusionResistance, "SaltDiffusionResistance", 0, "m2s/kg");
		cases.push_back({"zero salt resistance", kc, "Parameter 'SaltDiffusionResistance' out of range (must be > 0 m2s/kg)."});
		kc = contact(ContactCond::C_AdditionalResistance, ContactCond::K_Exchange);
		cases.push_back({"resistance kind", kc, "Invalid or undefined kind for contact condition of this type."});
	}
	{
		// Missing and negative are reported separately. The limit itself, 0, is valid and is
		// tested with the units further down.
		ContactCond kc = contact(ContactCond::C_VOCMassTransfer);
		cases.push_back({"voc missing", kc, "VOCMassTransferCoefficient is required"});
		setPara(kc, ContactCond::P_VOCMassTransferCoefficient, "VOCMassTransferCoefficient", -1e-3, "m/s");
		cases.push_back({"voc negative", kc, "Parameter 'VOCMassTransferCoefficient' out of range (must be >= 0 m/s)."});
	}
	// Without a type none of the specific checks applies, and this has to be an error instead of
	// passing silently.
	cases.push_back({"no type", contact(ContactCond::NUM_C), "Implementation missing for this contact condition type."});

	for (const Case & c : cases) {
		SCOPED_TRACE(c.label);
		KOR::Exception ex = catchKORException([&] { c.kc.checkParameters(); });
		// The whole stack is compared: exactly one specific text and one wrapper that names the
		// condition, so a second finding or an extra layer of context would fail too.
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{c.inner, "Error in contact condition 'KC'!"}));
		EXPECT_EQ(ex.messageStack().back().m_where, "[ContactCond::checkParameters]");
	}
}

TEST(ContactCond, ValidDefinitionsPass) {
	ContactCond air = contact(ContactCond::C_AirMaterialBoundary, ContactCond::K_Exchange);
	// Zero is a valid exchange coefficient. It means that no heat passes, which blocksFlux relies
	// on.
	setPara(air, ContactCond::P_HeatExchangeCoefficient, "HeatExchangeCoefficient", 0, "W/m2K");
	setPara(air, ContactCond::P_VaporExchangeCoefficient, "VaporExchangeCoefficient", 2e-8, "s/m");
	EXPECT_NO_THROW(air.checkParameters()) << "air-material boundary";

	// x values within 1e-10 of 0 and 1 pass
	ContactCond adaptive = adaptiveFoil(ContactCond::K_DirectionIndependent);
	// The first x is 1e-11 away from 0 and the last 5e-11 away from 1, both inside the tolerance.
	adaptive.m_functions[ContactCond::FUN_SDPlus].setValues({1e-11, 0.5, 0.99999999995}, {3, 2, 1});
	adaptive.m_functions[ContactCond::FUN_SDMinus].clear();	// not needed without direction dependence
	EXPECT_NO_THROW(adaptive.checkParameters()) << "adaptive foil, x within 1e-10 of 0 and 1";

	// No kind is set, which is the only valid state for this type. An sd value of 0 is allowed as
	// well.
	ContactCond res = contact(ContactCond::C_AdditionalResistance);
	setPara(res, ContactCond::P_HeatConductionResistance, "HeatConductionResistance", 0.1, "m2K/W");
	setPara(res, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", 0, "m");
	EXPECT_NO_THROW(res.checkParameters()) << "additional resistance";
}

TEST(ContactCond, VOCMassTransferCoefficientIsAVelocity) {
	// the coefficient's keyword unit is m/s; valid values in m/s must pass
	ContactCond kc = contact(ContactCond::C_VOCMassTransfer);
	setPara(kc, ContactCond::P_VOCMassTransferCoefficient, "VOCMassTransferCoefficient", 0.002, "m/s");
	// Called without a macro, so a rejected unit ends the test with the text of the exception.
	kc.checkParameters();
	setPara(kc, ContactCond::P_VOCMassTransferCoefficient, "VOCMassTransferCoefficient", 0, "m/s");
	kc.checkParameters();
	// a diffusivity unit is refused
	setPara(kc, ContactCond::P_VOCMassTransferCoefficient, "VOCMassTransferCoefficient", 0.002, "m2/s");
	// The number itself would be valid; only the unit is at fault. Index 0 is the innermost text,
	// the one that names the unit expected.
	KOR::Exception ex = catchKORException([&] { kc.checkParameters(); });
	EXPECT_EQ(stackTexts(ex)[0], "Invalid or unrecognized unit in parameter 'VOCMassTransferCoefficient' "
								 "(must be convertible into m/s)");
}

TEST(ContactCond, FoilResistances) {
	ContactCond foil = contact(ContactCond::C_Foil);
	setPara(foil, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", 1, "m");
	setPara(foil, ContactCond::P_HeatConductionResistance, "HeatConductionResistance", 0.01, "m2K/W");
	// Fills two places: the resistance parameters, with name and unit, and the plain array
	// m_resistances. Both are compared below because they must agree.
	foil.setupFoilResistances();
	const KOR::Parameter & vapor = foil.m_para[ContactCond::P_VaporDiffusionResistance];
	EXPECT_EQ(vapor.m_name, "VaporDiffusionResistance");
	EXPECT_EQ(vapor.m_ioUnit.name(), "m/s");
	// The tolerance is relative, about 5e3 at this size. The next line compares with a literal, so
	// an error in the helper's formula would not go unnoticed.
	EXPECT_NEAR(vapor.m_value, vaporResistanceOfSD(1), 1e-6 * vaporResistanceOfSD(1));
	EXPECT_NEAR(vapor.m_value, 5.0865e9, 1e5);
	// Liquid water, air and salt get 1e50 although none of them was given: the foil is treated as
	// practically tight for everything except heat and vapour.
	EXPECT_EQ(foil.m_para[ContactCond::P_WaterConductionResistance].m_value, 1e50);
	EXPECT_EQ(foil.m_para[ContactCond::P_WaterConductionResistance].m_name, "WaterConductionResistance");
	EXPECT_EQ(foil.m_para[ContactCond::P_AirConvectionResistance].m_value, 1e50);
	EXPECT_EQ(foil.m_para[ContactCond::P_SaltDiffusionResistance].m_value, 1e50);
	EXPECT_EQ(foil.m_para[ContactCond::P_SaltDiffusionResistance].m_ioUnit.name(), "m2s/kg");
	// The heat resistance comes straight from the parameter given and is not replaced by the large
	// value.
	EXPECT_EQ(foil.m_resistances[ContactCond::R_HeatConduction], 0.01);
	EXPECT_EQ(foil.m_resistances[ContactCond::R_VaporDiffusion], vapor.m_value);
	EXPECT_EQ(foil.m_resistances[ContactCond::R_AirConvection], 1e50);
	EXPECT_EQ(foil.m_resistances[ContactCond::R_WaterConduction], 1e50);
	EXPECT_EQ(foil.m_resistances[ContactCond::R_SaltDiffusion], 1e50);
	// a foil blocks nothing through blocksFlux: only additional resistances do
	for (int kind = -1; kind <= 6; ++kind)
		EXPECT_FALSE(foil.blocksFlux(kind)) << kind;

	// With an adaptive foil the constant sd value is not converted: the vapour resistance
	// parameter stays 0. The other resistances are handled as for a plain foil, as the water value
	// shows.
	ContactCond adaptive = adaptiveFoil(ContactCond::K_DirectionIndependent);
	setPara(adaptive, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", 1, "m");
	adaptive.setupFoilResistances();
	EXPECT_EQ(adaptive.m_para[ContactCond::P_VaporDiffusionResistance].m_value, 0);
	EXPECT_EQ(adaptive.m_resistances[ContactCond::R_WaterConduction], 1e50);

	// An additional resistance takes over the converted sd value, twice that of 1 m and so about
	// 1.017e10, but what is not given stays 0 instead of becoming 1e50.
	ContactCond res = contact(ContactCond::C_AdditionalResistance);
	setPara(res, ContactCond::P_VaporDiffusionSD, "VaporDiffusionSD", 2, "m");
	res.setupFoilResistances();
	EXPECT_NEAR(res.m_resistances[ContactCond::R_VaporDiffusion], vaporResistanceOfSD(2), 1e-6 * vaporResistanceOfSD(2));
	EXPECT_TRUE(res.m_para[ContactCond::P_VaporDiffusionResistance].m_name.empty());	// name and unit stay
	EXPECT_EQ(res.m_resistances[ContactCond::R_WaterConduction], 0);
}

TEST(ContactCond, AdditionalResistanceBlocksFlux) {
	ContactCond res = contact(ContactCond::C_AdditionalResistance);
	// 1e20 is large enough to count as blocking. Since the other resistances remain 0, only the
	// heat flux may be affected.
	setPara(res, ContactCond::P_HeatConductionResistance, "HeatConductionResistance", 1e20, "m2K/W");
	res.setupFoilResistances();
	EXPECT_TRUE(res.blocksFlux(ContactCond::FK_Heat));
	for (int kind = 1; kind <= 4; ++kind)
		EXPECT_FALSE(res.blocksFlux(kind)) << kind;
	// Numbers outside the flux kinds 0 to 4 are reported as blocked here, while a foil returns
	// false for the same numbers. The result for such a number therefore depends on the type and
	// says nothing about a real flux.
	EXPECT_TRUE(res.blocksFlux(5));
	EXPECT_TRUE(res.blocksFlux(-1));

	// each flux kind maps to its own resistance (liquid water is kind 2, air kind 3)
	struct Case { ContactCond::para_t para; const char * name; const char * unit; int kind; };
	// The kind is listed next to the parameter because the order of the two enumerations cannot be
	// relied on to match; the pairing is what this table pins down.
	const Case cases[] = {
		{ ContactCond::P_VaporDiffusionResistance, "VaporDiffusionResistance", "m/s", ContactCond::FK_Vapor },
		{ ContactCond::P_WaterConductionResistance, "WaterConductionResistance", "m/s", ContactCond::FK_LiquidWater },
		{ ContactCond::P_AirConvectionResistance, "AirConvectionResistance", "m/s", ContactCond::FK_Air },
		{ ContactCond::P_SaltDiffusionResistance, "SaltDiffusionResistance", "m2s/kg", ContactCond::FK_Salt },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// A new condition for each row keeps the large resistance of the previous row from
		// blocking a second kind.
		ContactCond kc = contact(ContactCond::C_AdditionalResistance);
		setPara(kc, c.para, c.name, 1e21, c.unit);
		kc.setupFoilResistances();
		// Exactly one kind may be blocked in each row. For the water row that is kind 2; if water
		// and air were swapped, both rows would fail at kinds 2 and 3.
		for (int kind = 0; kind <= 4; ++kind)
			EXPECT_EQ(kc.blocksFlux(kind), kind == c.kind) << kind;
	}
}

TEST(ContactCond, AirMaterialBoundaryBlocksOnZeroCoefficient) {
	ContactCond air = contact(ContactCond::C_AirMaterialBoundary, ContactCond::K_Exchange);
	// A coefficient works the other way round from a resistance: 0 means no exchange and so a
	// blocked flux, while any resistance would have to be huge for that.
	setPara(air, ContactCond::P_HeatExchangeCoefficient, "HeatExchangeCoefficient", 0, "W/m2K");
	setPara(air, ContactCond::P_VaporExchangeCoefficient, "VaporExchangeCoefficient", 2e-8, "s/m");
	air.setupFoilResistances();
	EXPECT_TRUE(air.blocksFlux(ContactCond::FK_Heat));
	EXPECT_FALSE(air.blocksFlux(ContactCond::FK_Vapor));
	// This boundary has no liquid water coefficient set, and that alone does not block the flux.
	EXPECT_FALSE(air.blocksFlux(ContactCond::FK_LiquidWater));
	// Changed after the setup call and effective at once: for this type blocksFlux looks at the
	// coefficient itself, so setupFoilResistances need not be repeated.
	setPara(air, ContactCond::P_VaporExchangeCoefficient, "VaporExchangeCoefficient", 0, "s/m");
	EXPECT_TRUE(air.blocksFlux(ContactCond::FK_Vapor));

	// A VOC transfer condition has no say in the heat flux and so does not block it, even with
	// nothing set.
	EXPECT_FALSE(contact(ContactCond::C_VOCMassTransfer).blocksFlux(ContactCond::FK_Heat));
}

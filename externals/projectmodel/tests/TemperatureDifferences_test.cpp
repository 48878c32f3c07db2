/*	Tests of the parameters whose values are differences or shifts of a temperature (sine
	amplitudes, the shift of tabulated data, the control band of a clipped energy source): read
	in K they keep their number, read in C they are refused with the parameter named, since C
	converts into K with the 273.15 K of its zero point. Absolute temperatures next to them still
	convert with the offset.
*/
#include <string>

#include <gtest/gtest.h>

#include "VALLORN_ClimateCond.h"
#include "VALLORN_FieldCond.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::ClimateCond;
using VALLORN::FieldCond;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

/*! One temperature-difference keyword inside the element that holds it. */
struct DifferenceCase {
	const char *	name;		///< test name
	const char *	element;	///< the element with %PARA% where the parameter goes
	const char *	keyword;
	bool			climate;	///< a climate condition, else a field condition
	int				index;		///< the parameter's index in the condition
};

const char * const SINUS =
	"<ClimateCondition name=\"Outside\" type=\"Temperature\" kind=\"Sinus\">"
	"<KOR:Parameter name=\"MeanValue\" unit=\"C\">10</KOR:Parameter>%PARA%</ClimateCondition>";
const char * const DOUBLE_SINUS =
	"<ClimateCondition name=\"Outside\" type=\"Temperature\" kind=\"DoubleSinus\">"
	"<KOR:Parameter name=\"MeanValue\" unit=\"C\">10</KOR:Parameter>%PARA%</ClimateCondition>";
const char * const TABULATED =
	"<ClimateCondition name=\"Outside\" type=\"SkyTemperature\" kind=\"TabulatedData\">"
	"<KOR:Parameter name=\"MaxClippingValue\" unit=\"C\">10</KOR:Parameter>%PARA%</ClimateCondition>";
const char * const ENERGY_SOURCE =
	"<FieldCondition name=\"Heating\" type=\"EnergySource\">"
	"<KOR:Parameter name=\"LimitT\" unit=\"C\">10</KOR:Parameter>%PARA%</FieldCondition>";

std::string withParameter(const char * element, const char * keyword, const char * unit, const char * value) {
	std::string xml = element;
	const std::string para = std::string("<KOR:Parameter name=\"") + keyword + "\" unit=\"" + unit + "\">" + value +
							 "</KOR:Parameter>";
	xml.replace(xml.find("%PARA%"), 6, para);
	return xml;
}

class TemperatureDifference : public ::testing::TestWithParam<DifferenceCase> {};

} // namespace


TEST_P(TemperatureDifference, KelvinKeepsTheNumberCelsiusIsRefused) {
	const DifferenceCase & c = GetParam();
	{
		SCOPED_TRACE("in K");
		XmlDoc doc(withParameter(c.element, c.keyword, "K", "7.5"));
		ClimateCond cc;
		FieldCond fc;
		if (c.climate)
			cc.readXML(doc.root());
		else
			fc.readXML(doc.root());
		const KOR::Parameter & p = c.climate ? cc.m_para[c.index] : fc.m_para[c.index];
		EXPECT_EQ(p.m_name, c.keyword);
		EXPECT_DOUBLE_EQ(p.m_value, 7.5);
		// the absolute temperature beside it is still a temperature: 10 C is 283.15 K
		const KOR::Parameter & absolute = c.climate ? (cc.m_kind == ClimateCond::K_TabulatedData
			? cc.m_para[ClimateCond::P_MaxClippingValue] : cc.m_para[ClimateCond::P_MeanValue])
			: fc.m_para[FieldCond::P_LimitT];
		EXPECT_DOUBLE_EQ(absolute.m_value, 283.15);
	}
	{
		SCOPED_TRACE("in C");
		XmlDoc doc(withParameter(c.element, c.keyword, "C", "10"));
		ClimateCond cc;
		FieldCond fc;
		KOR::Exception ex = catchKORException([&] {
			if (c.climate)
				cc.readXML(doc.root());
			else
				fc.readXML(doc.root());
		});
		const std::vector<std::string> texts = stackTexts(ex);
		ASSERT_FALSE(texts.empty());
		EXPECT_EQ(texts.front(), std::string("Parameter '") + c.keyword + "' is a temperature difference and must be "
				  "given in K, not in C (10 C would be taken as the temperature 283.15 K).");
		// the reader of the condition says where it was
		EXPECT_EQ(texts.back(), c.climate ? "Error reading element 'KOR:Parameter' in ClimateCondition element."
										  : "Error reading FieldCondition element.");
	}
}

INSTANTIATE_TEST_SUITE_P(Keywords, TemperatureDifference, ::testing::Values(
	DifferenceCase{ "SinusAmplitude", SINUS, "Amplitude1", true, ClimateCond::P_Amplitude1 },
	DifferenceCase{ "DoubleSinusAmplitude1", DOUBLE_SINUS, "Amplitude1", true, ClimateCond::P_Amplitude1 },
	DifferenceCase{ "DoubleSinusAmplitude2", DOUBLE_SINUS, "Amplitude2", true, ClimateCond::P_Amplitude2 },
	DifferenceCase{ "TabulatedShift", TABULATED, "ShiftValue", true, ClimateCond::P_ShiftValue },
	DifferenceCase{ "EnergySourceControlBand", ENERGY_SOURCE, "LimitDeltaT", false, FieldCond::P_LimitDeltaT }),
	[](const ::testing::TestParamInfo<DifferenceCase> & i) { return std::string(i.param.name); });


TEST(TemperatureDifference, SinusInKelvinOscillatesByTheAmplitude) {
	// 10 C mean, 10 K amplitude, one day: the peak at a quarter period is 20 C
	XmlDoc doc("<ClimateCondition name=\"Outside\" type=\"Temperature\" kind=\"Sinus\">"
			   "<KOR:Parameter name=\"MeanValue\" unit=\"C\">10</KOR:Parameter>"
			   "<KOR:Parameter name=\"Amplitude1\" unit=\"K\">10</KOR:Parameter>"
			   "<KOR:Parameter name=\"OscPeriod1\" unit=\"d\">1</KOR:Parameter>"
			   "<KOR:Parameter name=\"PhaseShift1\" unit=\"h\">0</KOR:Parameter>"
			   "</ClimateCondition>");
	ClimateCond cc;
	cc.readXML(doc.root());
	cc.prepareCalculation();
	cc.calcCurrentValue(0, 6 * 3600);
	EXPECT_NEAR(cc.m_currentValue, 293.15, 1e-9);
	cc.calcCurrentValue(0, 18 * 3600);
	EXPECT_NEAR(cc.m_currentValue, 273.15, 1e-9);
}


TEST(TemperatureDifference, AmplitudesOfOtherQuantitiesKeepTheirUnits) {
	// a relative humidity amplitude in % has no zero point of its own to refuse
	XmlDoc doc("<ClimateCondition name=\"Inside\" type=\"RelativeHumidity\" kind=\"Sinus\">"
			   "<KOR:Parameter name=\"Amplitude1\" unit=\"%\">10</KOR:Parameter></ClimateCondition>");
	ClimateCond cc;
	cc.readXML(doc.root());
	EXPECT_DOUBLE_EQ(cc.m_para[ClimateCond::P_Amplitude1].m_value, 0.1);
}

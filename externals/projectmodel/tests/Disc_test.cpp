/*	Tests of the construction grid section. */
#include <gtest/gtest.h>

#include "VALLORN_Disc.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::CapturingMessageHandler;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

// Only the x vector starts empty, while y and z start with one step each. A section that gives
// nothing but XSteps is therefore a complete grid, which several tests below rely on.
TEST(Disc, defaults) {
	Disc d;
	EXPECT_TRUE(d.m_xSteps.empty());
	EXPECT_EQ(d.m_xSteps.m_unit.name(), "m");
	ASSERT_EQ(d.m_ySteps.size(), 1u);
	EXPECT_EQ(d.m_ySteps.m_values[0], 1);
	ASSERT_EQ(d.m_zSteps.size(), 1u);
	EXPECT_EQ(d.m_thetaZ.m_name, "ThetaZ");
	EXPECT_EQ(d.m_thetaZ.m_value, 0);
	EXPECT_EQ(d.m_thetaZ.m_ioUnit.name(), "Deg");
	// The default z step is a single nonzero width, which makes the grid two-dimensional.
	EXPECT_EQ(d.geometryType(), Disc::G_2D);
}

TEST(Disc, readConvertsUnitsAndWarnsOnUnknown) {
	CapturingMessageHandler rec;
	// The single z width of 0 is no mistake here: it marks a rotationally symmetric grid. ThetaX
	// and Grid are unknown to the section and must lead to warnings, not to an exception.
	XmlDoc doc(
		"<Discretization>"
		"<XSteps unit=\"mm\">10 20 50</XSteps>"
		"<YSteps>0.5 0.25</YSteps>"
		"<ZSteps unit=\"m\">0</ZSteps>"
		"<KOR:Parameter name=\"ThetaZ\" unit=\"Deg\">90</KOR:Parameter>"
		"<KOR:Parameter name=\"ThetaX\" unit=\"Deg\">90</KOR:Parameter>"
		"<Grid/>"
		"</Discretization>");
	Disc d;
	d.readXML(doc.root());
	ASSERT_EQ(d.m_xSteps.size(), 3u);
	// Widths are converted while reading, so 10 mm becomes 0.01 m. The tolerance allows for
	// rounding in the conversion.
	EXPECT_NEAR(d.m_xSteps.m_values[0], 0.01, 1e-15);
	EXPECT_NEAR(d.m_xSteps.m_values[2], 0.05, 1e-15);
	// After the conversion the vector's unit must be m as well; with mm left in place the value
	// 0.01 would mean a hundredth of a millimetre.
	EXPECT_EQ(d.m_xSteps.m_unit.name(), "m");
	ASSERT_EQ(d.m_ySteps.size(), 2u);
	EXPECT_EQ(d.m_ySteps.m_values[1], 0.25);
	EXPECT_NEAR(d.m_thetaZ.get_value("Deg"), 90, 1e-9);
	EXPECT_EQ(d.geometryType(), Disc::G_RSym);
	std::vector<CapturingMessageHandler::Entry> w = rec.ofType(KOR::MSG_WARNING);
	ASSERT_EQ(w.size(), 2u);
	EXPECT_EQ(w[0].text, "Unknown parameter 'ThetaX' in 'Discretization' section.");
	EXPECT_EQ(w[1].text, "Unknown element 'Grid' in 'Discretization' section.");
	EXPECT_EQ(w[0].id, "");
	EXPECT_EQ(w[0].level, -1);
	// Indexes start at 0 and the last one is included: 3 x steps, 2 y steps and 1 z step give 0 to
	// 2, 0 to 1 and 0 to 0.
	EXPECT_EQ(d.fullRange(), Range(0, 0, 0, 2, 1, 0));
}

TEST(Disc, maximumElementWidth) {
	{
		XmlDoc doc("<Discretization><XSteps>0.1</XSteps>"
				   "<KOR:Parameter name=\"MaxElementWidth\" unit=\"cm\">2</KOR:Parameter></Discretization>");
		Disc d;
		EXPECT_EQ(d.m_maxElementWidth.m_value, 0);	// none by default
		d.readXML(doc.root());
		EXPECT_DOUBLE_EQ(d.m_maxElementWidth.m_value, 0.02);
	}
	// a width must be a positive length
	struct Refused {
		const char * parameter;
		const char * message;	// part of one of the exception's messages
	};
	// The messages quote the value in the unit of the file, so the user finds the same number
	// there. Zero is refused as well as a negative width, although 0 is also the value of a grid
	// without this setting.
	const Refused refused[] = {
		{"<KOR:Parameter name=\"MaxElementWidth\" unit=\"mm\">0</KOR:Parameter>",
		 "Invalid maximum element width 0 mm in section 'Discretization', must be larger than 0."},
		{"<KOR:Parameter name=\"MaxElementWidth\" unit=\"m\">-0.01</KOR:Parameter>",
		 "Invalid maximum element width -0.01 m in section 'Discretization', must be larger than 0."},
		{"<KOR:Parameter name=\"MaxElementWidth\" unit=\"s\">10</KOR:Parameter>", "s"}
	};
	for (const Refused & r : refused) {
		SCOPED_TRACE(r.parameter);
		// The x steps are given so that a missing x vector cannot be the reason for the exception.
		XmlDoc doc(std::string("<Discretization><XSteps>0.1</XSteps>") + r.parameter + "</Discretization>");
		Disc d;
		KOR::Exception ex = catchKORException([&] { d.readXML(doc.root()); });
		// The expected text may stand at any level of the message stack, so all levels are joined
		// before the search.
		std::string all;
		for (const std::string & m : stackTexts(ex))
			all += m + "\n";
		EXPECT_NE(all.find(r.message), std::string::npos) << all;
		// A refused width must not be left in the object; it still has the default 0, which means
		// no limit.
		EXPECT_EQ(d.m_maxElementWidth.m_value, 0);
	}
}

TEST(Disc, readErrors) {
	{
		// The y steps are well formed. The exception comes from the check that x steps are
		// present, which adds no general message about the XML element.
		XmlDoc doc("<Discretization><YSteps>1 2</YSteps></Discretization>");
		Disc d;
		KOR::Exception ex = catchKORException([&] { d.readXML(doc.root()); });
		EXPECT_STREQ(ex.what(), "Invalid discretization found in section 'Discretization', x-steps vector is missing.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[Disc::readXML]");
	}
	{
		XmlDoc doc("<Discretization><XSteps unit=\"parsec\">1 2</XSteps></Discretization>");
		Disc d;
		KOR::Exception ex = catchKORException([&] { d.readXML(doc.root()); });
		// The stack starts with the innermost message: entry 0 is the failure on the unit, entry 1
		// names the element and the section.
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(stackTexts(ex)[1], "Invalid format of xml element 'XSteps' in section 'Discretization'");
	}
	{
		XmlDoc doc("<Discretization><XSteps>0.1</XSteps><KOR:Parameter name=\"ThetaZ\">1</KOR:Parameter></Discretization>");
		Disc d;
		KOR::Exception ex = catchKORException([&] { d.readXML(doc.root()); });
		// Unlike the XSteps case, the cause and the element are lines of one message here, so the
		// stack has a single entry and the second text is searched for after a line break.
		ASSERT_EQ(ex.messageStack().size(), 1u);
		const std::string what = ex.what();
		EXPECT_NE(what.find("Missing 'unit' attribute"), std::string::npos) << what;
		EXPECT_NE(what.find("\nInvalid format of xml element 'KOR:Parameter' in section 'Discretization'"), std::string::npos) << what;
	}
}

TEST(Disc, checkAndGeometry) {
	// A null msg marks a grid that must pass. The geometry is expected for refused grids too,
	// because geometryType does not depend on checkParameters.
	struct Case { std::vector<double> x, y, z; const char * msg; Disc::geometry_t geo; };
	// The geometry follows from z alone: one step of 0 is G_RSym, one step of another value is
	// G_2D, and an empty vector or several steps are G_3D. Zero is thus accepted only as the
	// single z step. Both limits are inclusive: 0.5 + 9999.5 = 10000 m and a width of 1e-6 m pass.
	// The sum is tested besides the single steps, so 6000 + 6000 = 12000 m is refused although
	// each step is allowed. Step numbers in the messages start at 1.
	const Case cases[] = {
		{ {0.1}, {1}, {1},			nullptr, Disc::G_2D },
		{ {0.1}, {1}, {0},			nullptr, Disc::G_RSym },
		{ {0.1}, {1}, {0.2},		nullptr, Disc::G_2D },
		{ {0.1}, {1}, {0.1, 0.1},	nullptr, Disc::G_3D },
		{ {0.1}, {1}, {0, 0.1},		"Invalid discretization found in section 'Discretization', z-steps vector contains negative or zero width.", Disc::G_3D },
		{ {0.1}, {1}, {-0.1},		"Invalid discretization found in section 'Discretization', z-steps vector contains negative or zero width.", Disc::G_2D },
		{ {0.1}, {1}, {},			"Invalid discretization found in section 'Discretization', z-steps vector is missing.", Disc::G_3D },
		{ {}, {1}, {1},				"Invalid discretization found in section 'Discretization', x-steps vector is missing.", Disc::G_2D },
		{ {0.1}, {}, {1},			"Invalid discretization found in section 'Discretization', y-steps vector is missing.", Disc::G_2D },
		{ {0.1, 0}, {1}, {1},		"Invalid discretization found in section 'Discretization', x-steps vector contains negative or zero width.", Disc::G_2D },
		{ {0.1}, {1, -2}, {1},		"Invalid discretization found in section 'Discretization', y-steps vector contains negative or zero width.", Disc::G_2D },
		// a construction of at most 10 km in every direction; more is a unit or typing error
		{ {0.5, 9999.5}, {10000}, {5000, 5000},	nullptr, Disc::G_3D },
		{ {0.1, 1e305}, {1}, {1},	"Invalid discretization found in section 'Discretization', x-step 2 is 1e+305 m, larger than the limit of 10 km.", Disc::G_2D },
		{ {0.1}, {1, 1, 10000.5}, {1}, "Invalid discretization found in section 'Discretization', y-step 3 is 10000.5 m, larger than the limit of 10 km.", Disc::G_2D },
		{ {0.1}, {1}, {0.5, 2e4},	"Invalid discretization found in section 'Discretization', z-step 2 is 20000 m, larger than the limit of 10 km.", Disc::G_3D },
		{ {6000, 6000}, {1}, {1},	"Invalid discretization found in section 'Discretization', the construction extends 12000 m in x, more than the limit of 10 km.", Disc::G_2D },
		{ {0.1}, {1e4, 1e4, 1e4}, {1}, "Invalid discretization found in section 'Discretization', the construction extends 30000 m in y, more than the limit of 10 km.", Disc::G_2D },
		// no element thinner than 1 um: less is a unit or typing error that ends the integration
		{ {1e-6, 0.1}, {1e-6}, {1e-6, 1},	nullptr, Disc::G_3D },
		{ {1e-303, 0.1}, {1}, {1},	"Invalid discretization found in section 'Discretization', x-step 1 is 1e-303 m, smaller than the limit of 0.001 mm.", Disc::G_2D },
		{ {0.1}, {1, 9.99e-7}, {1},	"Invalid discretization found in section 'Discretization', y-step 2 is 9.99e-07 m, smaller than the limit of 0.001 mm.", Disc::G_2D },
		{ {0.1}, {1}, {0.5, 1e-9},	"Invalid discretization found in section 'Discretization', z-step 2 is 1e-09 m, smaller than the limit of 0.001 mm.", Disc::G_3D },
		{ {0.1}, {1}, {1e-9},		"Invalid discretization found in section 'Discretization', z-step 1 is 1e-09 m, smaller than the limit of 0.001 mm.", Disc::G_2D },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.msg == nullptr ? "valid" : c.msg);
		Disc d;
		d.m_xSteps.m_values = c.x;
		d.m_ySteps.m_values = c.y;
		d.m_zSteps.m_values = c.z;
		EXPECT_EQ(d.geometryType(), c.geo);
		if (c.msg == nullptr) {
			EXPECT_NO_THROW(d.checkParameters());
			// A valid grid has no exception to look at.
			continue;
		}
		KOR::Exception ex = catchKORException([&] { d.checkParameters(); });
		// The specific reason comes first, and checkParameters adds its general message on top of
		// it.
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(stackTexts(ex)[0], c.msg);
		EXPECT_EQ(stackTexts(ex)[1], "Disc has invalid parameters.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[Disc::checkParameters]");
	}
	// A default grid has no x steps and so no last x index; fullRange must throw instead of
	// returning a range.
	Disc d;
	KOR::Exception ex = catchKORException([&] { d.fullRange(); });
	EXPECT_STREQ(ex.what(), "Invalid discretization found in section 'Discretization', x-steps vector is missing.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Disc::fullRange]");
}

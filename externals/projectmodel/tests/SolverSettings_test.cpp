/*	Tests of the solver settings: defaults and reading. */
#include <gtest/gtest.h>

#include "VALLORN_SolverSettings.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::SolverSettings;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

// Pins down what a SolverSettings object holds after construction, after reading a SolverParameter
// element and after a read that fails, and how two objects compare. The XML inputs are strings
// parsed by XmlDoc, whose root element goes to readXML(). Exceptions are caught with
// catchKORException() and turned into a list of texts by stackTexts(), so the whole message stack
// can be compared. Each test builds its own objects and depends on no other test.
TEST(SolverSettings, Defaults) {
	SolverSettings s;
	// The expected value is in the base unit while the unit is the one kept for output, so both
	// have to be given: MaxTimeStep holds 1800 (seconds) and shows "min", that is 30 min.
	struct Case { SolverSettings::para_t p; const char * name; double base; const char * unit; };
	const Case cases[] = {
		{ SolverSettings::P_MaxTimeStep, "MaxTimeStep", 1800, "min" },
		{ SolverSettings::P_MinTimeStep, "MinTimeStep", 1e-10, "s" },
		{ SolverSettings::P_InitialTimeStep, "InitialTimeStep", 0.01, "s" },
		{ SolverSettings::P_RelTol, "RelTol", 1e-5, "---" },
		{ SolverSettings::P_AbsTolEnergy, "AbsTolEnergy", 1, "J" },
		{ SolverSettings::P_AbsTolMoisture, "AbsTolMoisture", 1e-6, "kg" },
		{ SolverSettings::P_AbsTolAir, "AbsTolAir", 1e-6, "kg" },
		{ SolverSettings::P_AbsTolSalt, "AbsTolSalt", 1e-12, "kg" },
		{ SolverSettings::P_AbsTolPollutant, "AbsTolPollutant", 1e-10, "kg" },
		{ SolverSettings::P_IterativeSolverConvCoeff, "IterativeSolverConvCoeff", 0.08, "---" },
		{ SolverSettings::P_MaxOrder, "MaxOrder", 5, "---" },
		{ SolverSettings::P_MaxNonlinIter, "MaxNonlinIter", 3, "---" },
		{ SolverSettings::P_MaxKrylovDim, "MaxKrylovDim", 10, "---" },
	};
	for (const Case & c : cases) {
		// Names the parameter in a failure message, which otherwise would only point at the shared
		// loop body.
		SCOPED_TRACE(c.name);
		EXPECT_EQ(s.m_para[c.p].m_name, c.name);
		EXPECT_DOUBLE_EQ(s.m_para[c.p].m_value, c.base);
		EXPECT_EQ(s.m_para[c.p].m_ioUnit.name(), c.unit);
	}
	// These four have no default. An empty name is how an unset parameter is told from one that
	// was set to some value.
	for (SolverSettings::para_t p : { SolverSettings::P_NonlinSolverConvCoeff, SolverSettings::P_LESBandWidth,
									  SolverSettings::P_PreBandWidth, SolverSettings::P_PreILUWidth })
		EXPECT_TRUE(s.m_para[p].m_name.empty());
	EXPECT_TRUE(s.m_flag[SolverSettings::F_UseStabilityLimitDetection].isEnabled());
	EXPECT_EQ(s.m_flag[SolverSettings::F_EnableAutoIntegratorReinitHeuristic].m_name, "EnableAutoIntegratorReinitHeuristic");
	EXPECT_TRUE(s.m_flag[SolverSettings::F_EnableAutoIntegratorReinitHeuristic].isEnabled());
	// Compared with plain numbers instead of enumerators, so renumbering the default choices shows
	// up here.
	EXPECT_EQ(s.m_integrator, 5);
	EXPECT_EQ(s.m_lesSolver, 6);
	EXPECT_EQ(s.m_preconditioner, 8);
}

TEST(SolverSettings, ReadXML) {
	XmlDoc doc("<SolverParameter>"
			   "<Integrator>CVODE</Integrator>"
			   "<LESSolver>GMRES</LESSolver>"
			   "<Preconditioner>ILU</Preconditioner>"
			   "<KOR:Parameter name=\"MaxTimeStep\" unit=\"h\">1</KOR:Parameter>"
			   "<KOR:Parameter name=\"PreILUWidth\" unit=\"---\">2</KOR:Parameter>"
			   "<KOR:Flag name=\"UseStabilityLimitDetection\">false</KOR:Flag>"
			   "<Comment>ignored</Comment>"
			   "</SolverParameter>");
	// Has to exist before readXML() runs: it is not passed in, yet it must collect the warning
	// raised during the read.
	VallornTest::CapturingMessageHandler rec;
	SolverSettings s;
	s.readXML(doc.root());
	EXPECT_EQ(s.m_integrator, SolverSettings::I_CVODE);
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_GMRES);
	EXPECT_EQ(s.m_preconditioner, SolverSettings::PC_ILU);
	// 1 h is converted on reading and stored as 3600 s.
	EXPECT_EQ(s.m_para[SolverSettings::P_MaxTimeStep].m_value, 3600);
	EXPECT_EQ(s.m_para[SolverSettings::P_PreILUWidth].m_value, 2);
	// The flag is enabled by default, so a disabled one proves that the element was read.
	EXPECT_FALSE(s.m_flag[SolverSettings::F_UseStabilityLimitDetection].isEnabled());
	const auto warnings = rec.ofType(KOR::MSG_WARNING);
	// An assertion that ends the test, because the next lines index the first warning.
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_EQ(warnings[0].text, "Unknown element 'Comment' in 'SolverParameter' section.");
	EXPECT_EQ(warnings[0].id, "");

	// an empty element keeps all defaults
	XmlDoc empty("<SolverParameter/>");
	// A fresh object, since s already carries the values read above.
	SolverSettings d;
	d.readXML(empty.root());
	EXPECT_TRUE(d.m_para[SolverSettings::P_NonlinSolverConvCoeff].m_name.empty());
	EXPECT_TRUE(d.m_para[SolverSettings::P_LESBandWidth].m_name.empty());
	EXPECT_EQ(d.m_para[SolverSettings::P_MaxTimeStep].m_value, 1800);
}

// The stack runs from the innermost cause to the outermost context, which readXML() adds last.
// Enumeration keywords are case-sensitive ("cvode" fails where "CVODE" is read), and an empty
// element is looked up as the empty keyword. In the last case the two literals have no comma
// between them, so one entry of two lines is expected, not two entries.
TEST(SolverSettings, ReadErrors) {
	struct Case { const char * xml; std::vector<std::string> stack; };
	const Case cases[] = {
		{ "<SolverParameter><Integrator>cvode</Integrator></SolverParameter>",
		  {"Cannot determine enumeration value for enumeration type 'SolverSettings::integrator_t' and keyword 'cvode'.",
		   "Invalid keyword for Integrator attribute",
		   "Invalid format of xml element 'Integrator' in section 'SolverParameter'"} },
		{ "<SolverParameter><LESSolver>LU</LESSolver></SolverParameter>",
		  {"Cannot determine enumeration value for enumeration type 'SolverSettings::lesSolver_t' and keyword 'LU'.",
		   "Invalid keyword for LESSolver attribute",
		   "Invalid format of xml element 'LESSolver' in section 'SolverParameter'"} },
		{ "<SolverParameter><Preconditioner/></SolverParameter>",
		  {"Cannot determine enumeration value for enumeration type 'SolverSettings::precond_t' and keyword ''.",
		   "Invalid keyword for Preconditioner attribute",
		   "Invalid format of xml element 'Preconditioner' in section 'SolverParameter'"} },
		{ "<SolverParameter><KOR:Parameter name=\"MaxStep\" unit=\"s\">1</KOR:Parameter></SolverParameter>",
		  {"Cannot determine enumeration value for enumeration type 'SolverSettings::para_t' and keyword 'MaxStep'.",
		   "Invalid format of xml element 'KOR:Parameter' in section 'SolverParameter'"} },
		{ "<SolverParameter>\n<KOR:Parameter name=\"RelTol\" unit=\"---\">x</KOR:Parameter></SolverParameter>",
		  {"Error in XML file, line 2: Cannot read value in KOR:Parameter element.Could not convert 'x' into value.\n"
		   "Invalid format of xml element 'KOR:Parameter' in section 'SolverParameter'"} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		SolverSettings s;
		KOR::Exception ex = catchKORException([&] { s.readXML(doc.root()); });
		EXPECT_EQ(stackTexts(ex), c.stack);
		EXPECT_EQ(ex.messageStack().back().m_where, "[SolverSettings::readXML]");
	}

	// children read before the failure are kept
	XmlDoc doc("<SolverParameter><Integrator>ADI</Integrator><LESSolver>x</LESSolver></SolverParameter>");
	SolverSettings s;
	// The returned exception is dropped; only the state left behind in s matters. Integrator comes
	// first in the document and is already stored when LESSolver fails, as nothing is rolled back.
	catchKORException([&] { s.readXML(doc.root()); });
	EXPECT_EQ(s.m_integrator, SolverSettings::I_ADI);
}

// Changes one kind of member at a time, going back to the defaults in between, so that each
// inequality can only come from the member just changed.
TEST(SolverSettings, Comparison) {
	const SolverSettings defaults;
	SolverSettings s;
	EXPECT_FALSE(s != defaults);
	s.m_preconditioner = SolverSettings::PC_ILU;
	EXPECT_TRUE(s != defaults);
	s = defaults;
	s.m_flag[SolverSettings::F_UseStabilityLimitDetection].set("UseStabilityLimitDetection", false);
	EXPECT_TRUE(s != defaults);
	s = defaults;
	// This parameter is unset by default, so a set parameter must also differ from an unset one.
	s.m_para[SolverSettings::P_LESBandWidth] = KOR::Parameter("LESBandWidth", 4, "---");
	EXPECT_TRUE(s != defaults);
	EXPECT_TRUE(s == s);
}

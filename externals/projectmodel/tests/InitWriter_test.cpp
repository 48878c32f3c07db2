/*	Writing the Init section: the section gate, the compact and complete forms of the
	simulation and solver parameters, the salt and pollutant settings and the interval element.
*/
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "VALLORN_Init.h"
#include "VALLORN_KeywordList.h"

#include "XMLTestHelpers.h"

using VallornTest::WrittenXml;
using VallornTest::separatorText;

namespace {

// Expected literally in front of the Init element. The compact tests compare the whole output with
// ==, so a changed comment text breaks them, while the tests that search for parts do not notice
// it.
const char * const INIT_COMMENT = "<!--Model data, solver settings, general parameters-->";

/*! The Init section of init in one form. */
std::string written(const VALLORN::Init & init, bool complete) {
	// A new document for each call, so the text holds one writing only and the compact and
	// complete forms of the same Init can be compared one after the other.
	WrittenXml x;
	init.writeXML(x.root(), complete);
	return x.text();
}

} // namespace


TEST(InitWriter, defaultInitWritesNothing) {
	// The gate is the comparison with a fresh Init: as long as nothing differs, complete = true
	// does not force the section out either. Tests that want output must therefore change at least
	// one value first.
	const VALLORN::Init init;
	EXPECT_FALSE(init != VALLORN::Init());
	EXPECT_EQ(written(init, false), "");
	EXPECT_EQ(written(init, true), "");
}


// In the compact form only what differs from a fresh Init appears, behind the module name.
TEST(InitWriter, compactFormHoldsTheDifferences) {
	VALLORN::Init init;
	// One changed condition is enough to open the section. The default humidity of 80 % stays out
	// because it is unchanged, but the balance equation module is written although it still has
	// its default BEHeat. All nine digits of 12.3456789 must survive the writing.
	init.defaultInitialConditions[VALLORN::Init::DIC_DefaultTemperature].set("DefaultTemperature", 12.3456789, "C");
	EXPECT_EQ(written(init, false), std::string(INIT_COMMENT) +
			  "<Init><SimulationParameter><BalanceEquationModule>BEHeat</BalanceEquationModule>"
			  "<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">12.3456789</DefaultInitialCondition>"
			  "</SimulationParameter></Init>" + separatorText());

	// Only the VOC settings differ here, yet SimulationParameter still appears with the module
	// name. Brick is inserted before Board and comes out after it: the mappings are written in the
	// order of their keys, not of insertion.
	VALLORN::Init voc;
	voc.modelSettingsVOC.m_materialMapping["Brick"] = "brick set";
	voc.modelSettingsVOC.m_materialMapping["Board"] = "board set";
	EXPECT_EQ(written(voc, false), std::string(INIT_COMMENT) +
			  "<Init><SimulationParameter><BalanceEquationModule>BEHeat</BalanceEquationModule></SimulationParameter>"
			  "<ModelSettingsVOC><MaterialMapping>Board == board set</MaterialMapping>"
			  "<MaterialMapping>Brick == brick set</MaterialMapping></ModelSettingsVOC></Init>" + separatorText());
}


TEST(InitWriter, completeFormWritesEveryGivenValue) {
	VALLORN::Init init;
	// Needed to get past the section gate: with every value at its default even the complete form
	// would be empty.
	init.lambdaSelection = VALLORN::Init::LS_LambdaDry;
	const std::string text = written(init, true);
	// The parts are searched one by one, so their order among each other is not tested, only the
	// order inside a part. The last part includes the closing tag and so fixes LambdaSelection as
	// the last child of SimulationParameter.
	for (const char * part : {
			"<Interval><KOR:Parameter name=\"Duration\" unit=\"d\">5</KOR:Parameter></Interval>",
			"<KOR:Parameter name=\"IsothermalTRef\" unit=\"C\">20</KOR:Parameter>",
			"<KOR:Parameter name=\"Albedo\" unit=\"---\">0.2</KOR:Parameter>",
			"<StartYear>2007</StartYear>",
			"<KOR:Flag name=\"UseKirchhoffPotential\">true</KOR:Flag><KOR:Flag name=\"UseBouyancyLiquid\">false</KOR:Flag>",
			// a flag that is not given appears under its keyword as "false"
			"<KOR:Flag name=\"UseIce\">false</KOR:Flag><KOR:Flag name=\"UseCustomLocation\">false</KOR:Flag>",
			"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">80</DefaultInitialCondition>",
			"<LambdaSelection>LambdaDry</LambdaSelection></SimulationParameter>" })
		EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
	// solver settings at their defaults: no element, also in the complete form
	EXPECT_EQ(text.find("SolverParameter"), std::string::npos);
	// parameters that are not given are never written
	EXPECT_EQ(text.find("Longitude"), std::string::npos);
}


TEST(InitWriter, solverParameters) {
	// One combination of choices and form, with the text the output has to begin with.
	struct Case {
		const char * name;
		VALLORN::SolverSettings::integrator_t integrator;
		VALLORN::SolverSettings::lesSolver_t les;
		VALLORN::SolverSettings::precond_t precond;
		bool complete;
		const char * start;		// the element up to the first parameter
	};
	using S = VALLORN::SolverSettings;
	// The integrator and the preconditioner at Auto are left out of the compact form and written
	// in the complete one. An LES solver at Auto has no element in either form, so "complete
	// choices" goes from Integrator straight to Preconditioner.
	const Case cases[] = {
		// "Auto" stays "Auto": written as "ILU" it would come back as another choice
		{ "complete Auto", S::I_Auto, S::LES_Auto, S::PC_Auto, true,
		  "<SolverParameter><Integrator>Auto</Integrator><Preconditioner>Auto</Preconditioner><KOR:Parameter name=\"MaxTimeStep\"" },
		{ "compact Auto", S::I_Auto, S::LES_Auto, S::PC_Auto, false, "<SolverParameter><KOR:Parameter name=\"RelTol\"" },
		{ "compact choices", S::I_ImplicitEuler, S::LES_GMRES, S::PC_ILU, false,
		  "<SolverParameter><Integrator>ImplicitEuler</Integrator><LESSolver>GMRES</LESSolver>"
		  "<Preconditioner>ILU</Preconditioner><KOR:Parameter name=\"RelTol\"" },
		{ "complete choices", S::I_ImplicitEuler, S::LES_Auto, S::PC_None, true,
		  "<SolverParameter><Integrator>ImplicitEuler</Integrator><Preconditioner>None</Preconditioner><KOR:Parameter name=\"MaxTimeStep\"" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VALLORN::SolverSettings s;
		s.m_integrator = c.integrator;
		s.m_lesSolver = c.les;
		s.m_preconditioner = c.precond;
		// RelTol is changed in every case. It gives "compact Auto" something to write, and in the
		// compact form it is the first parameter behind the choices.
		s.m_para[S::P_RelTol].set("RelTol", 2e-6, "---");
		WrittenXml x;
		s.writeXML(x.root(), c.complete);
		// Position 0 means the text starts with the expected part; what follows is covered by the
		// searches below.
		EXPECT_EQ(x.text().find(c.start), 0u) << x.text();
		// the changed parameter always, the unchanged ones only in the complete form
		EXPECT_NE(x.text().find("<KOR:Parameter name=\"RelTol\" unit=\"---\">2e-06</KOR:Parameter>"), std::string::npos);
		// Compares two bools: found must equal complete, so the unchanged parameter has to be
		// absent from the compact form as well as present in the complete one.
		EXPECT_EQ(x.text().find("AbsTolEnergy") != std::string::npos, c.complete);
		EXPECT_EQ(x.text().find("EnableAutoIntegratorReinitHeuristic") != std::string::npos, c.complete);
		EXPECT_EQ(x.text().find("PreILUWidth"), std::string::npos);	// not given
	}

	// what is written reads back to the same choices
	S s;
	s.m_preconditioner = S::PC_Auto;
	s.m_integrator = S::I_RK;
	// Given explicitly as false, which is different from a flag that is not given. The comparison
	// of back with s at the end covers it.
	s.m_flag[S::F_UseStabilityLimitDetection].set("UseStabilityLimitDetection", false);
	WrittenXml x;
	s.writeXML(x.root(), true);
	S back;
	// Starts from another preconditioner, so Auto can only come from the element that is read. If
	// the writer dropped Auto, BTridiag would remain and the test would fail.
	back.m_preconditioner = S::PC_BTridiag;
	// readXML takes the SolverParameter element itself, not its parent.
	back.readXML(x.root()->FirstChildElement("SolverParameter"));
	EXPECT_EQ(back.m_preconditioner, S::PC_Auto);
	EXPECT_EQ(back.m_integrator, S::I_RK);
	EXPECT_FALSE(back != s);
}


TEST(InitWriter, saltSettingsOnlyWhenGiven) {
	VALLORN::ModelSettingsSalt salt;
	WrittenXml none;
	// There is no complete argument here: whether the element appears depends on the settings
	// alone.
	salt.writeXML(none.root());
	EXPECT_EQ(none.text(), "");
	salt.m_saltSpeciesIDs = "NaCl KCl";
	WrittenXml x;
	salt.writeXML(x.root());
	EXPECT_EQ(x.text(), "<ModelSettingsSalt><SaltSpeciesIDs>NaCl KCl</SaltSpeciesIDs></ModelSettingsSalt>");
}


TEST(InitWriter, modulesAndLocation) {
	VALLORN::Init init;
	// The key is the new module and the value the one it overrides, so this entry becomes a Module
	// element with text FluxB and overrides FluxHeat. FluxB is inserted first but written second,
	// in key order.
	init.fluxModules["FluxB"] = "FluxHeat";
	init.fluxModules["FluxA"] = "FluxVapour";
	// The placeholder has to be written as it stands, not replaced by a directory.
	init.climateDataFilePath = KOR::Path("${Climate Database}/site.epw");
	// Written with ten significant digits: 11.123456789 becomes 11.12345679.
	init.para[VALLORN::Init::P_Longitude].set("Longitude", 11.123456789, "Deg");
	const std::string text = written(init, false);
	EXPECT_NE(text.find("<BalanceEquationModule>BEHeat</BalanceEquationModule>"
						"<FluxModules><Module overrides=\"FluxVapour\">FluxA</Module><Module overrides=\"FluxHeat\">FluxB</Module></FluxModules>"
						"<ClimateDataFilePath>${Climate Database}/site.epw</ClimateDataFilePath>"
						"<KOR:Parameter name=\"Longitude\" unit=\"Deg\">11.12345679</KOR:Parameter>"), std::string::npos) << text;
	// An empty module map leaves no element, not an empty one.
	EXPECT_EQ(text.find("SourceModules"), std::string::npos);
}


TEST(IntervalWriter, startZeroIsLeftOut) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// Only a start of 0 in d is dropped. The NaN case shows that an undefined start is written out
	// and not mistaken for 0.
	const struct { double start; const char * unit; const char * text; } cases[] = {
		{ 0, "d", "<Interval><KOR:Parameter name=\"End\" unit=\"h\">12.5</KOR:Parameter></Interval>" },
		// a start at 0 in another unit than the reader's default keeps its unit
		{ 0, "h", "<Interval><KOR:Parameter name=\"Start\" unit=\"h\">0</KOR:Parameter>"
				  "<KOR:Parameter name=\"End\" unit=\"h\">12.5</KOR:Parameter></Interval>" },
		{ 1.5, "d", "<Interval><KOR:Parameter name=\"Start\" unit=\"d\">1.5</KOR:Parameter>"
					"<KOR:Parameter name=\"End\" unit=\"h\">12.5</KOR:Parameter></Interval>" },
		{ nan, "d", "<Interval><KOR:Parameter name=\"Start\" unit=\"d\">1.#QNAN</KOR:Parameter>"
					"<KOR:Parameter name=\"End\" unit=\"h\">12.5</KOR:Parameter></Interval>" },
	};
	for (const auto & c : cases) {
		VALLORN::Interval iv;
		iv.m_para[VALLORN::Interval::P_Start].set("Start", c.start, c.unit);
		iv.m_para[VALLORN::Interval::P_End].set("End", 12.5, "h");
		WrittenXml x;
		iv.writeXML(x.root());
		EXPECT_EQ(x.text(), c.text);
		VALLORN::Interval back;
		// Reads the Interval element just written, the only child of the root.
		back.readXML(x.root()->FirstChildElement());
		// Values are held in seconds: 12.5 h * 3600 = 45000 s, which a double holds exactly, so no
		// tolerance is needed.
		EXPECT_EQ(back.m_para[VALLORN::Interval::P_End].m_value, 45000);
		// NaN is unequal to itself, so the test compares whether both are NaN. The number of an
		// ordinary start is not compared here.
		EXPECT_EQ(std::isnan(back.m_para[VALLORN::Interval::P_Start].m_value), std::isnan(c.start));
		// In the first case no Start element was written, so the unit d must come from the
		// reader's own default.
		EXPECT_EQ(back.m_para[VALLORN::Interval::P_Start].m_ioUnit.name(), c.unit);
	}
}


TEST(IntervalWriter, duration) {
	VALLORN::Interval iv;
	iv.m_para[VALLORN::Interval::P_Start].set("Start", 1, "h");
	iv.m_para[VALLORN::Interval::P_End].set("End", 10, "h");
	// Without a duration the result is end minus start in seconds: 10 h - 1 h = 32400 s.
	EXPECT_DOUBLE_EQ(iv.duration(), 9 * 3600.0);
	// Start and End stay set, so the result must switch from 32400 s to 172800 s by this parameter
	// alone.
	iv.m_para[VALLORN::Interval::P_Duration].set("Duration", 2, "d");
	EXPECT_DOUBLE_EQ(iv.duration(), 2 * 86400.0);	// the end is ignored when a duration is given
}

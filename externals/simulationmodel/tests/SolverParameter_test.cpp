/*	Tests of the solver parameter set-up of the model: command-line choices of
	integrator, linear equation solver and preconditioner, the automatic
	convergence coefficients with their messages, and every refused setting.
*/
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_SolverArgsParser.h>

#include <VALLORN_MODEL_ModelImpl.h>

using VALLORN_MODEL::ModelImpl;
typedef VALLORN::SolverSettings SS;

namespace {

// Every refusal test passes this text with the expected message, so it must match the origin that
// setupSolverParameter gives its exceptions, character for character.
const char * const FUNC_ID = "[ModelImpl::setupSolverParameter]";

/*! Parses a solver command line with the given options after program and project names. */
void parseOptions(KOR::SolverArgsParser & args, const std::vector<std::string> & options) {
	// Options start at the third word, as in a real program call. With no options the parser still
	// gets these two words.
	std::vector<std::string> words = { "/opt/vallorn/bin/VallornSolver", "/tmp/wall.v6p" };
	words.insert(words.end(), options.begin(), options.end());
	// The pointers refer to the strings in words, so words must be complete before this loop.
	// Adding a string later could move the storage and leave the pointers dangling.
	std::vector<const char *> argv;
	for (const std::string & w : words)
		argv.push_back(w.c_str());
	args.parse(static_cast<int>(argv.size()), argv.data());
}

/*! A model with default solver settings and a parsed command line. */
struct SolverFixture {
	// Only parsing happens here. Tests can therefore still change the project settings between
	// construction and setup(), which is where the command line meets the settings.
	explicit SolverFixture(const std::vector<std::string> & options = {}) {
		parseOptions(args, options);
	}
	// Returns a reference into the model's project, so the same call serves to prepare settings
	// before setup() and to read the results after it.
	SS & settings() { return model.project.init.solverSettings; }
	void setup() { model.setupSolverParameter(args); }

	KOR::SolverArgsParser	args;
	ModelImpl				model;
};

} // namespace


TEST(SolverParameter, DefaultsGiveAutomaticCoefficients) {
	SolverFixture f;
	// The handler has to exist before setup() runs, otherwise the messages would not be captured.
	VallornTest::CapturingMessageHandler log;
	f.setup();
	// The whole list is compared, so an extra message fails too. In particular nothing is printed
	// about the iterative coefficient, which already has a value by default. The message spells
	// NonLin, the stored parameter name Nonlin.
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS), (std::vector<std::string>{ "Initializing Solver Parameter\n",
		"Automatically setting NonLinSolverConvCoeff to 0.1\n" }));
	const KOR::Parameter & nonlin = f.settings().m_para[SS::P_NonlinSolverConvCoeff];
	EXPECT_EQ(nonlin.m_name, "NonlinSolverConvCoeff");
	EXPECT_DOUBLE_EQ(nonlin.m_value, 0.1);
	EXPECT_EQ(nonlin.m_ioUnit.name(), "---");
	const KOR::Parameter & iterative = f.settings().m_para[SS::P_IterativeSolverConvCoeff];
	EXPECT_EQ(iterative.m_name, "IterativeSolverConvCoeff");
	EXPECT_DOUBLE_EQ(iterative.m_value, 0.08);
	EXPECT_EQ(iterative.m_ioUnit.name(), "---");
	// nothing on the command line: the project's automatic choices stay
	EXPECT_EQ(f.settings().m_integrator, SS::I_Auto);
	EXPECT_EQ(f.settings().m_lesSolver, SS::LES_Auto);
	EXPECT_EQ(f.settings().m_preconditioner, SS::PC_Auto);
}


TEST(SolverParameter, NonlinearCoefficientFixedAtEveryRelTol) {
	// the automatic coefficient does not shrink with a looser RelTol: loose tolerances must pay
	for (double relTol : { 1e-3, 3e-4, 1e-4, 1e-5, 2e-6, 1e-7 }) {
		SCOPED_TRACE(relTol);
		// Each tolerance needs a fresh fixture: setup() stores the coefficient in the settings,
		// and a second run would take it as given and print no message.
		SolverFixture f;
		f.settings().m_para[SS::P_RelTol].set("RelTol", relTol);
		VallornTest::CapturingMessageHandler log;
		f.setup();
		EXPECT_DOUBLE_EQ(f.settings().m_para[SS::P_NonlinSolverConvCoeff].m_value, 0.1);
		EXPECT_EQ(log.texts(KOR::MSG_PROGRESS), (std::vector<std::string>{ "Initializing Solver Parameter\n",
			"Automatically setting NonLinSolverConvCoeff to 0.1\n" }));
	}
	// a given coefficient is kept and nothing is printed about it
	SolverFixture f;
	f.settings().m_para[SS::P_NonlinSolverConvCoeff].set("NonlinSolverConvCoeff", 0.3);
	VallornTest::CapturingMessageHandler log;
	f.setup();
	EXPECT_DOUBLE_EQ(f.settings().m_para[SS::P_NonlinSolverConvCoeff].m_value, 0.3);
	// The one remaining message is the initializing line. A value of 0.3 suppresses the automatic
	// choice and its message.
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).size(), 1u);
}


TEST(SolverParameter, IterativeCoefficientFilledInWhenNotGiven) {
	SolverFixture f;
	// Without clearing, the default value would count as given and the branch that fills in 0.08
	// would not be reached.
	f.settings().m_para[SS::P_IterativeSolverConvCoeff].clear();
	VallornTest::CapturingMessageHandler log;
	f.setup();
	// The iterative coefficient is reported last, after the nonlinear one, so only the final
	// message is compared.
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).back(), "Automatically setting IterativeSolverConvCoeff to 0.08\n");
	const KOR::Parameter & iterative = f.settings().m_para[SS::P_IterativeSolverConvCoeff];
	EXPECT_EQ(iterative.m_name, "IterativeSolverConvCoeff");
	EXPECT_DOUBLE_EQ(iterative.m_value, 0.08);
	EXPECT_EQ(iterative.m_ioUnit.name(), "---");
}


TEST(SolverParameter, CommandLineChoices) {
	struct Case {
		std::vector<std::string> options;
		SS::integrator_t integrator; SS::lesSolver_t les; SS::precond_t precond;
		// NUM_P is a marker and must not be used as an index into m_para.
		SS::para_t para; double value;	// a parameter set from a number, NUM_P for none
	};
	// Names are matched regardless of case. The number in brackets goes to a parameter that
	// depends on the choice: band(3) sets P_LESBandWidth to 3, gmres(30) sets P_MaxKrylovDim to 30
	// and ILU(5) sets P_PreILUWidth to 5. ILU(0) shows that zero is accepted as a width. Rows with
	// a preconditioner also name an iterative solver, because the option is refused otherwise.
	const Case cases[] = {
		{ { "--integrator=implicitEuler" }, SS::I_ImplicitEuler, SS::LES_Auto, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--integrator=RK" }, SS::I_RK, SS::LES_Auto, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--integrator=adi" }, SS::I_ADI, SS::LES_Auto, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--integrator=EXPLICITEULER" }, SS::I_ExplicitEuler, SS::LES_Auto, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--les-solver=btridiag" }, SS::I_Auto, SS::LES_BTridiag, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--integrator=cvode", "--les-solver=band(3)" }, SS::I_CVODE, SS::LES_Band, SS::PC_Auto, SS::P_LESBandWidth, 3 },
		{ { "--les-solver=gmres(30)" }, SS::I_Auto, SS::LES_GMRES, SS::PC_Auto, SS::P_MaxKrylovDim, 30 },
		{ { "--les-solver=BiCGStab(7)" }, SS::I_Auto, SS::LES_BiCGStab, SS::PC_Auto, SS::P_MaxKrylovDim, 7 },
		{ { "--les-solver=KLU(4)" }, SS::I_Auto, SS::LES_KLU, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--les-solver=Dense" }, SS::I_Auto, SS::LES_Dense, SS::PC_Auto, SS::NUM_P, 0 },
		{ { "--les-solver=GMRES", "--precond=ILU(5)" }, SS::I_Auto, SS::LES_GMRES, SS::PC_ILU, SS::P_PreILUWidth, 5 },
		{ { "--les-solver=GMRES", "--precond=ILU(0)" }, SS::I_Auto, SS::LES_GMRES, SS::PC_ILU, SS::P_PreILUWidth, 0 },
		{ { "--les-solver=GMRES", "--precond=band(2)" }, SS::I_Auto, SS::LES_GMRES, SS::PC_Band, SS::P_PreBandWidth, 2 },
		{ { "--les-solver=BiCGStab", "--precond=adiboth" }, SS::I_Auto, SS::LES_BiCGStab, SS::PC_ADIBoth, SS::NUM_P, 0 },
		{ { "--les-solver=GMRES", "--precond=ADISPARSE" }, SS::I_Auto, SS::LES_GMRES, SS::PC_ADISparse, SS::NUM_P, 0 }
	};
	for (const Case & c : cases) {
		// The last option labels the row, so each row needs at least one option; back() on an
		// empty list is undefined.
		SCOPED_TRACE(c.options.back());
		SolverFixture f(c.options);
		f.setup();
		EXPECT_EQ(f.settings().m_integrator, c.integrator);
		EXPECT_EQ(f.settings().m_lesSolver, c.les);
		EXPECT_EQ(f.settings().m_preconditioner, c.precond);
		if (c.para != SS::NUM_P) {
			EXPECT_DOUBLE_EQ(f.settings().m_para[c.para].m_value, c.value);
			// The value must be stored together with a name, not as a bare number.
			EXPECT_FALSE(f.settings().m_para[c.para].m_name.empty());
		}
	}
	// the preconditioner option goes with an iterative solver chosen in the project too
	SolverFixture f({ "--precond=ADI" });
	// With the default LES_Auto the same option would be refused as belonging to a direct solver,
	// so the project's choice must be set before setup().
	f.settings().m_lesSolver = SS::LES_GMRES;
	f.setup();
	EXPECT_EQ(f.settings().m_preconditioner, SS::PC_ADI);
}


TEST(SolverParameter, RefusedOptions) {
	struct Case { std::vector<std::string> options; std::string message; };
	// Format errors quote the choice in upper case, while unknown names come back as typed, for
	// example 'Jacobi'. A lone --precond=Band is refused because the automatic solver choice
	// counts as direct here.
	const Case cases[] = {
		{ { "--integrator=auto" }, "Unknown/unsupported integrator 'auto'." },
		{ { "--les-solver=auto" }, "Unknown/unsupported LES-solver 'auto'." },
		{ { "--les-solver=BTridiag(2)" }, "Invalid format of --les-solver=BTRIDIAG option." },
		{ { "--les-solver=Dense(1)" }, "Invalid format of --les-solver=DENSE option." },
		{ { "--precond=Band" }, "Cannot use --precond option with direct LES-solver." },
		{ { "--les-solver=KLU", "--precond=ILU" }, "Cannot use --precond option with direct LES-solver." },
		{ { "--les-solver=GMRES", "--precond=ADI(1)" }, "Invalid format of --precond=ADI option." },
		{ { "--les-solver=GMRES", "--precond=ADIBoth(1)" }, "Invalid format of --precond=ADIBOTH option." },
		{ { "--les-solver=GMRES", "--precond=ADISparse(2)" }, "Invalid format of --precond=ADISPARSE option." },
		{ { "--les-solver=GMRES", "--precond=Jacobi" }, "Unknown/unsupported preconditioner 'Jacobi'." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.options.back());
		SolverFixture f(c.options);
		// The fixture parses the options outside the lambda, so only an exception from setup() can
		// satisfy the expectation.
		VallornTest::expectKORException([&]() { f.setup(); }, c.message, FUNC_ID);
	}
}


TEST(SolverParameter, RefusedParameters) {
	struct Case { SS::para_t para; double value; std::string message; };
	// Two limits are covered: RelTol, the coefficients and MaxKrylovDim must be above zero, while
	// the absolute tolerances may be zero but not negative. A Krylov dimension of 0.9 is refused
	// like zero. A coefficient given as 0 is refused, not replaced by the automatic one.
	const Case cases[] = {
		{ SS::P_InitialTimeStep, -1, "Invalid value for initial dt found." },
		{ SS::P_RelTol, 0, "Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero." },
		{ SS::P_NonlinSolverConvCoeff, 0,
		  "Error initializing solver: SolverParameter 'NonLinSolverConvCoeff' is smaller than/ equal to zero." },
		{ SS::P_MaxKrylovDim, 0.9,
		  "Error initializing solver: SolverParameter 'MaxKrylovDim' is smaller than/ equal to zero." },
		{ SS::P_AbsTolEnergy, -1e-3,
		  "Error initializing solver: SolverParameter 'AbsTolEnergy' must not be smaller than to zero." },
		{ SS::P_AbsTolMoisture, -1e-9,
		  "Error initializing solver: SolverParameter 'AbsTolMoisture' must not be smaller than to zero." },
		{ SS::P_AbsTolAir, -1,
		  "Error initializing solver: SolverParameter 'AbsTolAir' must not be smaller than to zero." },
		{ SS::P_AbsTolSalt, -1,
		  "Error initializing solver: SolverParameter 'AbsTolSalt' must not be smaller than to zero." },
		{ SS::P_AbsTolPollutant, -1,
		  "Error initializing solver: SolverParameter 'AbsTolPollutant' must not be smaller than to zero." },
		{ SS::P_IterativeSolverConvCoeff, -0.5,
		  "Error initializing solver: SolverParameter 'IterativeSolverConvCoeff' is smaller than/ equal to zero." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		SolverFixture f;
		// Keeps the default name where there is one; X only avoids an empty name. The expected
		// messages carry the parameter's own name, never X.
		const std::string name = f.settings().m_para[c.para].m_name.empty() ? "X" : f.settings().m_para[c.para].m_name;
		f.settings().m_para[c.para].set(name, c.value);
		VallornTest::expectKORException([&]() { f.setup(); }, c.message, FUNC_ID);
	}
	{
		SCOPED_TRACE("initial step not given");
		SolverFixture f;
		// A missing initial step is refused with the same message as a negative one.
		f.settings().m_para[SS::P_InitialTimeStep].clear();
		VallornTest::expectKORException([&]() { f.setup(); }, "Invalid value for initial dt found.", FUNC_ID);
	}
	{
		SCOPED_TRACE("limits that pass: initial step and tolerances zero");
		SolverFixture f;
		// Zero is the lowest accepted initial step, next to the refused -1 in the table above.
		f.settings().m_para[SS::P_InitialTimeStep].set("InitialTimeStep", 0);
		f.settings().m_para[SS::P_AbsTolSalt].set("AbsTolSalt", 0);
		EXPECT_NO_THROW(f.setup());
	}
	{
		SCOPED_TRACE("the initial step is checked before the options");
		// Both settings are invalid, so the message that arrives shows which check runs first. If
		// the order were swapped, the unknown integrator would be reported.
		SolverFixture f({ "--integrator=auto" });
		f.settings().m_para[SS::P_InitialTimeStep].set("InitialTimeStep", -1);
		VallornTest::expectKORException([&]() { f.setup(); }, "Invalid value for initial dt found.", FUNC_ID);
	}
}

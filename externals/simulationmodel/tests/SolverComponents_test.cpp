/*	Tests of the solver components the model creates from its solver settings:
	integrator kinds and their settings, the absolute tolerance vector, and the
	choice of the linear equation solver with its messages.
*/
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <TIVANO_IntegratorADI.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_IntegratorRungeKutta45.h>
#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_JacobianSparseEID.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESInterfaceIterative.h>

#include <VALLORN_KeywordList.h>

#include <VALLORN_MODEL_ModelImpl.h>
#include <VALLORN_MODEL_ModuleRegistry.h>

using VALLORN_MODEL::ModelImpl;
typedef VALLORN::SolverSettings SS;

namespace {

/*! A model with n elements of the given balance equations, without project data. The grid is
	one-dimensional (extents n x 1 x 1) unless rows > 1.
*/
std::unique_ptr<ModelImpl> makeModel(const std::vector<unsigned int> & ids, unsigned int elements,
									 int rows = 1, const std::string & beModule = std::string())
{
	// The fields are filled in by hand instead of through init(), so they have to agree with one
	// another: systemSize is elements times equations, and the solver choice and the patterns
	// tested below rely on these sizes.
	std::unique_ptr<ModelImpl> m(new ModelImpl);
	m->balanceEquationIds = ids;
	m->balanceEquationCount = static_cast<unsigned int>(ids.size());
	m->m_elementCount = elements;
	m->systemSize = elements * m->balanceEquationCount;
	// The division truncates, so elements must be a multiple of rows. With 10 elements and 3 rows
	// the loop would create 9 elements while m_elementCount stays 10.
	const int cols = static_cast<int>(elements) / rows;
	m->usedExtentX = cols;
	m->usedExtentY = rows;
	m->usedExtentZ = 1;
	// elements numbered row by row: neighbours differ by 1 (x) and by the column count (y)
	m->halfBandwidth = rows > 1 ? cols : 1;
	for (int j = 0; j < rows; ++j) {
		for (int i = 0; i < cols; ++i) {
			VALLORN_MODEL::ElementData e;
			e.i = i;
			e.j = j;
			e.k = 0;
			e.n = j * cols + i;
			// push_back may move the elements already stored, so pointers from one element to
			// another can be set only after this loop. After it, elements[n].n equals n, and tests
			// can address an element by its number.
			m->elements.push_back(e);
		}
	}
	// Without a module name the model keeps no balance equation module. The test of the automatic
	// solver choice on two-dimensional grids is the one that passes a name.
	if (!beModule.empty())
		m->balanceEquationModule.reset(VALLORN_MODEL::ModuleRegistry::createModuleBE(beModule));
	// coefficients as the solver parameter set-up fills them in
	m->project.init.solverSettings.m_para[SS::P_NonlinSolverConvCoeff].set("NonlinSolverConvCoeff", 0.1);
	return m;
}

// The order of the ids fixes the layout of the unknowns: in element e the heat unknown is 2 * e
// and the moisture unknown is 2 * e + 1. The tests below index tolerances, weights and matrix
// columns accordingly.
const std::vector<unsigned int> HEAT_MOISTURE_IDS = { 0x80000000u, 0x40000000u };

} // namespace


TEST(SolverComponents, DefaultIntegratorIsCVODEWithSettingsAndTolerances) {
	std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 3);
	// 2.5 differs from the energy tolerance of 1 that applies without this parameter (see
	// ErrorWeightsWithElementVolumes), so finding it in the vector shows that the setting was
	// used.
	m->project.init.solverSettings.m_para[SS::P_AbsTolEnergy].set("AbsTolEnergy", 2.5);
	// The handler is created after the model, so the exact list compared below holds just the
	// messages of the integrator request.
	VallornTest::CapturingMessageHandler log;
	TIVANO::IntegratorInterface * integ = m->integratorInterface();
	ASSERT_NE(integ, nullptr);
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS), (std::vector<std::string>{ "Creating Integrator\n", "Using CVODE integrator.\n" }));

	TIVANO::IntegratorSundialsCVODE * cvode = dynamic_cast<TIVANO::IntegratorSundialsCVODE *>(integ);
	ASSERT_NE(cvode, nullptr);
	// Neither this test nor makeModel sets the values checked here, apart from the nonlinear
	// convergence coefficient of 0.1, which makeModel sets. The others are the model's own
	// defaults.
	EXPECT_DOUBLE_EQ(cvode->relTol, 1e-5);
	EXPECT_DOUBLE_EQ(cvode->maxStep, 1800);
	EXPECT_DOUBLE_EQ(cvode->minStep, 1e-10);
	EXPECT_EQ(cvode->maxOrder, 5);
	EXPECT_EQ(cvode->maxSteps, 100000000);
	EXPECT_DOUBLE_EQ(cvode->nonlinConvCoef, 0.1);
	EXPECT_EQ(cvode->maxNonLinIters, 3);
	EXPECT_TRUE(cvode->stabLimDet);
	// per element: heat, then moisture
	ASSERT_EQ(cvode->absTolVec.size(), 6u);
	// Three elements with two equations give six entries. The size is asserted first because the
	// loop would otherwise read past the end of a shorter vector.
	for (unsigned int e = 0; e < 3; ++e) {
		EXPECT_DOUBLE_EQ(cvode->absTolVec[2 * e], 2.5);
		EXPECT_DOUBLE_EQ(cvode->absTolVec[2 * e + 1], 1e-6);
	}

	// later requests hand out the same object and print nothing
	EXPECT_EQ(m->integratorInterface(), integ);
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).size(), 2u);
}


TEST(SolverComponents, IntegratorKinds) {
	struct Case { SS::integrator_t kind; std::string message; std::string identifier; };
	const Case cases[] = {
		{ SS::I_CVODE,			"Using CVODE integrator.\n",				"" },
		{ SS::I_ExplicitEuler,	"Using Explicit Euler integrator.\n",		"Explicit Euler" },
		{ SS::I_ImplicitEuler,	"Using Implicit Euler integrator.\n",		"Implicit Euler (ODE)" },
		{ SS::I_ADI,			"Using ADI integrator.\n",				"ADI" },
		{ SS::I_RK,				"Using Runge-Kutta integrator.\n",		"Runge-Kutta (RK45)" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		// Each kind needs a new model: a model keeps the integrator of its first request, so
		// changing m_integrator afterwards would have no effect on what it hands out.
		std::unique_ptr<ModelImpl> m = makeModel({ 0x80000000u }, 4);
		m->project.init.solverSettings.m_integrator = c.kind;
		m->project.init.solverSettings.m_para[SS::P_MaxTimeStep].set("MaxTimeStep", 600);
		VallornTest::CapturingMessageHandler log;
		TIVANO::IntegratorInterface * integ = m->integratorInterface();
		ASSERT_NE(integ, nullptr);
		EXPECT_EQ(log.countText(c.message), 1u);
		// The CVODE case has an empty identifier in the table and is therefore checked by its
		// message alone.
		if (!c.identifier.empty()) {
			EXPECT_EQ(std::string(integ->identifier()), c.identifier);
		}
	}
	// the settings reach the implicit integrators
	std::unique_ptr<ModelImpl> m = makeModel({ 0x40000000u }, 2);
	m->project.init.solverSettings.m_integrator = SS::I_ImplicitEuler;
	m->project.init.solverSettings.m_para[SS::P_MaxNonlinIter].set("MaxNonlinIter", 7.9);
	TIVANO::IntegratorImplicitEuler * ie = dynamic_cast<TIVANO::IntegratorImplicitEuler *>(m->integratorInterface());
	ASSERT_NE(ie, nullptr);
	EXPECT_EQ(ie->maxNonLinIters, 7);	// integers are truncated
	// MaxTimeStep is not set on this model, unlike in the loop above, so the default of 1800 s has
	// to appear.
	EXPECT_DOUBLE_EQ(ie->maxTimeStep, 1800);
	EXPECT_EQ(ie->absTolVec, (std::vector<double>{ 1e-6, 1e-6 }));

	// and the ADI integrator gets the same tolerances and Newton limits
	std::unique_ptr<ModelImpl> a = makeModel({ 0x40000000u }, 2);
	// The four values set below differ from the defaults seen in the CVODE test (1e-5, 1800, 0.1
	// and 3). A setting that was not passed on would therefore show up as a failed check.
	SS & settings = a->project.init.solverSettings;
	settings.m_integrator = SS::I_ADI;
	settings.m_para[SS::P_RelTol].set("RelTol", 2e-4);
	settings.m_para[SS::P_MaxTimeStep].set("MaxTimeStep", 900);
	settings.m_para[SS::P_NonlinSolverConvCoeff].set("NonlinSolverConvCoeff", 0.05);
	settings.m_para[SS::P_MaxNonlinIter].set("MaxNonlinIter", 4);
	TIVANO::IntegratorADI * adi = dynamic_cast<TIVANO::IntegratorADI *>(a->integratorInterface());
	ASSERT_NE(adi, nullptr);
	EXPECT_DOUBLE_EQ(adi->relTol, 2e-4);
	EXPECT_DOUBLE_EQ(adi->maxTimeStep, 900);
	EXPECT_DOUBLE_EQ(adi->nonlinConvCoef, 0.05);
	EXPECT_EQ(adi->maxNonLinIters, 4);
	EXPECT_EQ(adi->absTolVec, (std::vector<double>{ 1e-6, 1e-6 }));
}


TEST(SolverComponents, ErrorWeightsWithElementVolumes) {
	// three elements of 1, 2 and 6 litres (mean 3 litres), heat and moisture
	const double volumes[] = { 0.001, 0.002, 0.006 };
	// Heat and moisture alternate, element by element. The negative heat value in the second
	// element checks that the weight uses the magnitude of the state; without it the denominator
	// would become negative.
	const std::vector<double> y = { 5e8, 12.0, -3e8, 0.5, 4e8, 80.0 };
	struct Case { double exponent; SS::integrator_t integrator; };
	const Case cases[] = { { 1, SS::I_CVODE }, { 0.5, SS::I_CVODE }, { 1, SS::I_ImplicitEuler } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.exponent);
		std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 3);
		for (unsigned int e = 0; e < 3; ++e)
			m->elements[e].V = volumes[e];
		// Volumes and settings must be complete before integratorInterface() is called, because
		// that call already works out the mean volume, which its message reports as (0.001 + 0.002
		// + 0.006) / 3 = 0.003 m3.
		SS & settings = m->project.init.solverSettings;
		settings.m_integrator = c.integrator;
		settings.m_para[SS::P_RelTol].set("RelTol", 1e-4);
		settings.m_para[SS::P_ErrorWeightVolumeExponent].set("ErrorWeightVolumeExponent", c.exponent);
		VallornTest::CapturingMessageHandler log;
		ASSERT_NE(m->integratorInterface(), nullptr);
		ASSERT_TRUE(m->hasErrorWeightsFunction());
		// The exponent is spelled out by hand because the message prints it in short form, while
		// std::to_string would give "1.000000" and "0.500000".
		EXPECT_EQ(log.countText("Error weights with the element volume factor (V/V_mean)^" +
								std::string(c.exponent == 1 ? "1" : "0.5") + ", V_mean = 0.003 m3.\n"), 1u);
		std::vector<double> w(6, 0.0);
		EXPECT_EQ(m->calculateErrorWeights(y.data(), w.data()), 0);
		for (unsigned int e = 0; e < 3; ++e) {
			// With exponent 1 the factors are 1/3, 2/3 and 2; with exponent 0.5 they are about
			// 0.58, 0.82 and 1.41. Errors in small elements thus count less, and the smaller
			// exponent weakens the effect.
			const double f = std::pow(volumes[e] / 0.003, c.exponent);
			// A weight is the reciprocal of the permitted error, times the volume factor. For the
			// first element with exponent 1, heat gives (1/3) / (1e-4 * 5e8 + 1), about 6.67e-6,
			// and moisture gives (1/3) / (1e-4 * 12 + 1e-6), about 277.5. The allowed deviation
			// scales with the weight itself because the two differ by many orders of magnitude.
			EXPECT_NEAR(w[2 * e], f / (1e-4 * std::fabs(y[2 * e]) + 1), 1e-12 * w[2 * e]);
			EXPECT_NEAR(w[2 * e + 1], f / (1e-4 * std::fabs(y[2 * e + 1]) + 1e-6), 1e-12 * w[2 * e + 1]);
		}
	}
	// without the parameter, or with 0, the integrators keep their own weights
	for (double exponent : { -1.0, 0.0 }) {
		std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 3);
		for (unsigned int e = 0; e < 3; ++e)
			m->elements[e].V = volumes[e];
		// -1 is a marker of this loop for leaving the parameter unset; it never reaches the model.
		// The value 0 is really set, and it has to behave the same way.
		if (exponent >= 0)
			m->project.init.solverSettings.m_para[SS::P_ErrorWeightVolumeExponent].set("ErrorWeightVolumeExponent", exponent);
		ASSERT_NE(m->integratorInterface(), nullptr);
		EXPECT_FALSE(m->hasErrorWeightsFunction());
	}
}


TEST(SolverComponents, AbsoluteTolerancesByBalanceKind) {
	// The tolerance follows from the equation's id, not from its position, and the sequence of
	// three repeats for the second element. The vector is built directly on an integrator made
	// here, so no solver settings or messages are involved.
	std::unique_ptr<ModelImpl> m = makeModel({ 0x10000000u, 0x08000002u, 0x20000001u }, 2);
	TIVANO::IntegratorRungeKutta45 rk;
	m->createAbsTolErrorVector(rk);
	EXPECT_EQ(rk.absTolVec, (std::vector<double>{ 1e-6, 1e-12, 1e-10, 1e-6, 1e-12, 1e-10 }));

	// The first id is valid, so the error has to come from the second one. The message prints the
	// id in decimal: 0x01000000 is 16777216.
	std::unique_ptr<ModelImpl> bad = makeModel({ 0x80000000u, 0x01000000u }, 2);
	VallornTest::expectKORException([&]() { bad->createAbsTolErrorVector(rk); },
		"Invalid balance equation type: '16777216' found.", "[ModelInterfaceODE::createAbsTolErrorVector]");
	// wrapped when the integrator is created
	VallornTest::expectKORException([&]() { bad->integratorInterface(); },
		"Error initializing integrator and setting integrator options.", "[ModelInterfaceODE::integratorInterface]");
}


TEST(SolverComponents, OneDimensionalDefaultIsBandSolver) {
	std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 10);
	VallornTest::CapturingMessageHandler log;
	TIVANO::LESInterface * les = m->lesInterface();
	ASSERT_NE(les, nullptr);
	EXPECT_NE(dynamic_cast<TIVANO::LESBand *>(les), nullptr);
	// half-bandwidth (h + 1) * b - 1 = 3, full bandwidth 7
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS), (std::vector<std::string>{ "Creating Linear Equation Solver Modules\n",
		"Number of unknowns           : 20\n", "Element-based half-Bandwidth : 1\n",
		"Using generic Band solver with bandwidth 7!\n" }));
	// The automatic choice is written back into the settings, so code that reads them afterwards
	// sees the solver actually in use.
	EXPECT_EQ(m->project.init.solverSettings.m_lesSolver, SS::LES_Band);
	EXPECT_EQ(m->project.init.solverSettings.m_preconditioner, SS::PC_Auto);
	// The band solver is created with neither a separate preconditioner nor a Jacobian object, so
	// callers must expect null from both requests.
	EXPECT_EQ(m->preconditionerInterface(), nullptr);
	EXPECT_EQ(m->jacobianInterface(), nullptr);
	EXPECT_EQ(m->lesInterface(), les);
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).size(), 4u);
}


TEST(SolverComponents, ChosenLinearSolvers) {
	// A band of -1 leaves LESBandWidth unset. The value 5 is a half-bandwidth in unknowns and
	// gives 2 * 5 + 1 = 11, where this model would otherwise use 3 and 7.
	struct Case { SS::lesSolver_t les; SS::precond_t precond; double band; std::string message; };
	const Case cases[] = {
		{ SS::LES_Band,		SS::PC_Auto,	5,	"Using generic Band solver with bandwidth 11!\n" },
		{ SS::LES_BTridiag,	SS::PC_Auto,	-1,	"Using Block-Tridiagonal solver, with block dimension 2x2!\n" },
		{ SS::LES_Dense,	SS::PC_Auto,	-1,	"Using generic Dense solver!\n" },
		{ SS::LES_GMRES,	SS::PC_None,	-1,	"Using GMRES(10) solver, no preconditioner.\n" },
		{ SS::LES_BiCGStab,	SS::PC_BTridiag, -1, "Using BiCGStab(10) solver, no preconditioner.\n" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 10);
		SS & s = m->project.init.solverSettings;
		s.m_lesSolver = c.les;
		s.m_preconditioner = c.precond;
		if (c.band > 0)
			s.m_para[SS::P_LESBandWidth].set("LESBandWidth", c.band);
		VallornTest::CapturingMessageHandler log;
		ASSERT_NE(m->lesInterface(), nullptr);
		// Only the last message is compared, since the lines before it report the problem size and
		// do not depend on the case.
		EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).back(), c.message);
		EXPECT_EQ(m->preconditionerInterface(), nullptr);
	}
	// the iterative solver gets the Krylov dimension and the convergence coefficient
	std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 10);
	m->project.init.solverSettings.m_lesSolver = SS::LES_GMRES;
	m->project.init.solverSettings.m_preconditioner = SS::PC_None;
	// 30 replaces the dimension of 10 that appears in the messages of the cases above.
	m->project.init.solverSettings.m_para[SS::P_MaxKrylovDim].set("MaxKrylovDim", 30);
	TIVANO::LESInterfaceIterative * it = dynamic_cast<TIVANO::LESInterfaceIterative *>(m->lesInterface());
	ASSERT_NE(it, nullptr);
	EXPECT_EQ(it->maxKrylovDim, 30u);
	// No linear convergence coefficient is set here, so 0.08 is what the model supplies by itself.
	// It is separate from the nonlinear coefficient of 0.1 set in makeModel.
	EXPECT_DOUBLE_EQ(it->linIterConvCoeff, 0.08);
}


TEST(SolverComponents, ExplicitIntegratorsHaveNoLinearSolver) {
	for (SS::integrator_t kind : { SS::I_RK, SS::I_ExplicitEuler }) {
		std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 10);
		m->project.init.solverSettings.m_integrator = kind;
		VallornTest::CapturingMessageHandler log;
		// Explicit integrators solve no system of equations, so null is a regular result here and
		// not an error, and the request leaves no message behind.
		EXPECT_EQ(m->lesInterface(), nullptr);
		EXPECT_EQ(m->preconditionerInterface(), nullptr);
		EXPECT_EQ(m->jacobianInterface(), nullptr);
		EXPECT_TRUE(log.entries.empty());
	}
}


TEST(SolverComponents, AutomaticChoiceOnTwoDimensionalGrids) {
	// The cases sit close to the limits of the choice. For BEHeat, 8000 unknowns still get the
	// direct solver and 8001 an iterative one, and 15001 already get BiCGStab. For BEHeatMoisture,
	// 12000 unknowns get GMRES and 20000 BiCGStab. The solver setting itself stays untouched so
	// that the model has to choose.
	struct Case { std::string be; unsigned int unknowns; int rows; SS::lesSolver_t les; SS::precond_t precond; std::string last; };
	const Case cases[] = {
		{ "BEHeat",			8000,  10, SS::LES_KLU,		SS::PC_None,	"Using KLU sparse direct solver!\n" },
		{ "BEHeat",			8001,  3,  SS::LES_GMRES,	SS::PC_ILU,		"Using GMRES(10) solver, ILU(0) preconditioner.\n" },
		{ "BEHeat",			15001, 7,  SS::LES_BiCGStab,	SS::PC_ILU,		"Using BiCGStab(10) solver, ILU(0) preconditioner.\n" },
		{ "BEHeatMoisture",	12000, 10, SS::LES_GMRES,	SS::PC_ILU,		"Using GMRES(10) solver, ILU(0) preconditioner.\n" },
		{ "BEHeatMoisture",	20000, 10, SS::LES_BiCGStab,	SS::PC_ILU,		"Using BiCGStab(10) solver, ILU(0) preconditioner.\n" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.be + " " + std::to_string(c.unknowns));
		// The number of ids has to match the module: one equation for BEHeat, two for the other.
		// The element count follows from it, for example 12000 / 2 = 6000 elements in 10 rows of
		// 600.
		const std::vector<unsigned int> ids = c.be == "BEHeat" ? std::vector<unsigned int>{ 0x80000000u }
															   : HEAT_MOISTURE_IDS;
		const unsigned int elements = c.unknowns / static_cast<unsigned int>(ids.size());
		// makeModel would silently create too few elements for a row count that does not divide
		// evenly. This is why the odd sizes use odd row counts: 8001 = 3 * 2667 and 15001 = 7 *
		// 2143.
		ASSERT_EQ(elements % static_cast<unsigned int>(c.rows), 0u);
		std::unique_ptr<ModelImpl> m = makeModel(ids, elements, c.rows, c.be);
		m->project.init.solverSettings.m_preconditioner = SS::PC_Band;	// replaced by the choice
		VallornTest::CapturingMessageHandler log;
		ASSERT_NE(m->lesInterface(), nullptr);
		EXPECT_EQ(m->project.init.solverSettings.m_lesSolver, c.les);
		EXPECT_EQ(m->project.init.solverSettings.m_preconditioner, c.precond);
		EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).back(), c.last);
		ASSERT_NE(m->jacobianInterface(), nullptr);	// CSR for KLU, EID for the iterative solvers
		// KLU factorises the matrix directly and needs no preconditioner, whereas the iterative
		// solvers must come with one.
		if (c.les == SS::LES_KLU) {
			EXPECT_NE(dynamic_cast<TIVANO::JacobianSparseCSR *>(m->jacobianInterface()), nullptr);
			EXPECT_EQ(m->preconditionerInterface(), nullptr);
		}
		else {
			EXPECT_NE(dynamic_cast<TIVANO::JacobianSparseEID *>(m->jacobianInterface()), nullptr);
			EXPECT_EQ(log.countText("Creating Sparse Jacobian Matrix with EID storage format.\n"), 1u);
			EXPECT_NE(m->preconditionerInterface(), nullptr);
		}
	}
}


TEST(SolverComponents, Preconditioners) {
	// NUM_P as the parameter means that none is set and the default width applies. A band width of
	// 2 gives the full bandwidth 2 * 2 + 1 = 5. An ILU width of 0 selects ILU(0), a positive one
	// ILUT with that width.
	struct Case { SS::precond_t precond; SS::para_t para; double value; std::string text; bool jacobianIsPrecond; };
	const Case cases[] = {
		{ SS::PC_ILU,		SS::P_PreILUWidth,	5, "ILUT(5) preconditioner", false },
		{ SS::PC_ILU,		SS::P_PreILUWidth,	0, "ILU(0) preconditioner", false },
		{ SS::PC_Band,		SS::P_PreBandWidth,	2, "band preconditioner with bandwidth (5)", false },
		{ SS::PC_Band,		SS::NUM_P,			0, "band preconditioner with bandwidth (19)", false },
		{ SS::PC_ADI,		SS::NUM_P,			0, "ADI(left) preconditioner", true },
		{ SS::PC_ADIBoth,	SS::NUM_P,			0, "ADI(both) preconditioner", true },
		{ SS::PC_ADISparse,	SS::NUM_P,			0, "ADI(sparse) preconditioner", false }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		// 4 x 3 grid, two equations: default half-bandwidth (4 + 1) * 2 - 1 = 9, full bandwidth 19
		std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 12, 3);
		m->halfBandwidth = 4;
		SS & s = m->project.init.solverSettings;
		s.m_lesSolver = SS::LES_GMRES;
		s.m_preconditioner = c.precond;
		// NUM_P is not a real parameter, so it must not be used to look up an entry of m_para.
		if (c.para != SS::NUM_P)
			s.m_para[c.para].set(VALLORN::KeywordList::Keyword("SolverSettings::para_t", c.para), c.value);
		VallornTest::CapturingMessageHandler log;
		ASSERT_NE(m->lesInterface(), nullptr);
		EXPECT_EQ(log.texts(KOR::MSG_PROGRESS).back(), "Using GMRES(10) solver, " + c.text + ".\n");
		ASSERT_NE(m->preconditionerInterface(), nullptr);
		if (c.jacobianIsPrecond) {
			// The two requests return different base classes, which may have different addresses
			// within one object. Casting the Jacobian across to PrecondInterface first makes the
			// addresses comparable. If the Jacobian were no preconditioner, the cast would give
			// null and differ from the pointer asserted above.
			EXPECT_EQ(static_cast<void *>(dynamic_cast<TIVANO::PrecondInterface *>(m->jacobianInterface())),
					  static_cast<void *>(m->preconditionerInterface()));
			EXPECT_EQ(log.countText("Preconditioner implements Jacobian interface\n"), 1u);
			// The ADI ordering holds one entry per element (4 * 3 = 12), not one per unknown.
			EXPECT_EQ(m->adiOrderX.size(), 12u);
		}
	}
}


TEST(SolverComponents, CouplingsBeyondTheStencilWidenTheBandAndGiveACSRJacobian) {
	// a heat exchanger over elements 2 to 7 of a one-dimensional row of 10, two equations each
	auto withExchanger = [](std::unique_ptr<ModelImpl> & m) {
		VALLORN::FieldCond fc;
		fc.m_type = VALLORN::FieldCond::C_HeatExchanger;
		fc.elementIndexes = { 2, 3, 4, 5, 6, 7 };
		m->project.conditions.fieldConditions.push_back(fc);
		// makeModel sets the ids but not these flags, so they are added here together with the
		// exchanger. All of this has to happen before the linear solver is requested, because the
		// bandwidth and the pattern are determined then.
		m->balanceEquationFlags = ModelImpl::BE_HEAT | ModelImpl::BE_MOISTURE;
	};
	std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 10);
	withExchanger(m);
	m->project.init.solverSettings.m_lesSolver = SS::LES_Band;
	VallornTest::CapturingMessageHandler log;
	TIVANO::LESBand * band = dynamic_cast<TIVANO::LESBand *>(m->lesInterface());
	ASSERT_NE(band, nullptr);
	// elements 2 and 7 lie 5 apart: (5 + 1) * 2 - 1 unknowns on either side of the diagonal
	EXPECT_EQ(band->m_mu, 11u);
	EXPECT_EQ(band->m_ml, 11u);
	EXPECT_EQ(log.countText("With couplings beyond the stencil: 5\n"), 1u);
	// 11 unknowns on either side plus the diagonal give 23. Without the exchanger the same row of
	// elements gets bandwidth 7, which would leave no room for the entries that link elements 2
	// and 7.
	EXPECT_EQ(log.countText("Using generic Band solver with bandwidth 23!\n"), 1u);

	// a Krylov solver with ILU gets a CSR Jacobian on the pattern with the couplings; without
	// couplings it stays the EID Jacobian of the stencil
	for (bool coupled : { true, false }) {
		SCOPED_TRACE(coupled);
		std::unique_ptr<ModelImpl> k = makeModel(HEAT_MOISTURE_IDS, 10);
		if (coupled)
			withExchanger(k);
		k->project.init.solverSettings.m_lesSolver = SS::LES_GMRES;
		k->project.init.solverSettings.m_preconditioner = SS::PC_ILU;
		ASSERT_NE(k->lesInterface(), nullptr);
		TIVANO::JacobianInterface * jac = k->jacobianInterface();
		ASSERT_NE(jac, nullptr);
		// The two casts are checked against opposite expectations, so exactly one of the storage
		// formats has to be present in either case.
		EXPECT_EQ(dynamic_cast<TIVANO::JacobianSparseCSR *>(jac) != nullptr, coupled);
		EXPECT_EQ(dynamic_cast<TIVANO::JacobianSparseEID *>(jac) != nullptr, !coupled);
		EXPECT_EQ(k->patternHasCouplings, coupled);
	}
}


TEST(SolverComponents, SparsityPatternOfTwoDimensionalGrid) {
	// 3 x 2 elements numbered row by row, two equations per element
	std::unique_ptr<ModelImpl> m = makeModel(HEAT_MOISTURE_IDS, 6, 2);
	// The pattern is built without creating a solver. The test links no neighbour pointers, so the
	// neighbours have to come from the grid positions and extents.
	m->setupSparsityPattern();
	EXPECT_EQ(m->eidEntriesPerRow, 10u);	// 5-point stencil times 2
	// The EID format stores the same number of columns for each row: 12 rows times 10 entries.
	// Rows at the grid's edge have fewer neighbours but take up the same space. The CSR row starts
	// need one entry more than there are rows, hence 13.
	EXPECT_EQ(m->eidIndices.size(), 120u);
	ASSERT_EQ(m->csrRowStart.size(), 13u);
	// element 0 (corner): itself, element 1 (x+) and element 3 (y+)
	const std::vector<unsigned int> row0(m->csrColumns.begin() + m->csrRowStart[0],
										 m->csrColumns.begin() + m->csrRowStart[1]);
	// Element n owns columns 2 * n and 2 * n + 1, so elements 0, 1 and 3 give 0, 1, 2, 3, 6 and 7,
	// in ascending order.
	EXPECT_EQ(row0, (std::vector<unsigned int>{ 0, 1, 2, 3, 6, 7 }));
	// element 4 (middle of the upper row): elements 1, 3, 4, 5; both rows of the element alike
	for (unsigned int r : { 8u, 9u }) {
		// Rows 8 and 9 are the two equations of element 4. Both couple to both unknowns of the
		// elements around it, so heat and moisture share one set of columns.
		const std::vector<unsigned int> row(m->csrColumns.begin() + m->csrRowStart[r],
											m->csrColumns.begin() + m->csrRowStart[r + 1]);
		EXPECT_EQ(row, (std::vector<unsigned int>{ 2, 3, 6, 7, 8, 9, 10, 11 }));
	}
	// the stencil is symmetric, so the transposed pattern equals the pattern
	EXPECT_EQ(m->csrTransposedRowStart, m->csrRowStart);
	EXPECT_EQ(m->csrTransposedColumns, m->csrColumns);

	// ADI orderings: x-major lists rows, y-major lists columns
	EXPECT_EQ(std::vector<unsigned int>(m->elementOrderX(), m->elementOrderX() + 6),
			  (std::vector<unsigned int>{ 0, 1, 2, 3, 4, 5 }));
	// Going up the columns of the 3 x 2 grid gives the pairs 0 and 3, 1 and 4, 2 and 5.
	EXPECT_EQ(std::vector<unsigned int>(m->elementOrderY(), m->elementOrderY() + 6),
			  (std::vector<unsigned int>{ 0, 3, 1, 4, 2, 5 }));
}


TEST(SolverComponents, WaterColumnsCoupleElementsBeyondTheStencil) {
	// 3 x 2 elements, one equation: element 0 (0,0) interpolates element 5, element 3 (0,1)
	// element 4; 0 and 3 are y neighbours, so each also takes the other's elements
	std::unique_ptr<ModelImpl> m = makeModel({ 0x80000000u }, 6, 2);
	// Slot 3 points to the neighbour above in y and slot 2 to the one below. The links are set by
	// hand because makeModel leaves them out, and they are what lets an element take over the
	// couplings of its neighbour.
	m->elements[0].neighbors[3] = &m->elements[3];
	m->elements[3].neighbors[2] = &m->elements[0];
	VALLORN::FieldCond fc;
	fc.m_type = VALLORN::FieldCond::C_WaterConvection;
	VALLORN::FieldCond::ElementIndex idx0;
	fc.waterColumns[idx0].lowerPoint.elementBelow = 5;
	VALLORN::FieldCond::ElementIndex idx3;
	// With i left as it is, j = 1 addresses element 1 * 3 + 0 = 3. The first entry sets a lower
	// point and this one an upper point, so both kinds of interpolation point are covered.
	idx3.j = 1;
	fc.waterColumns[idx3].upperPoint.elementAbove = 4;
	// push_back stores a copy, so the water columns have to be complete by now.
	m->project.conditions.fieldConditions.push_back(fc);
	m->setupSparsityPattern();

	// The row starts and columns are passed in so that the same helper reads both the pattern and
	// its transpose.
	auto csrRow = [&](const std::vector<unsigned int> & start, const std::vector<unsigned int> & cols, unsigned int r) {
		return std::vector<unsigned int>(cols.begin() + start[r], cols.begin() + start[r + 1]);
	};
	// Row 0 has its stencil 0, 1, 3, its own interpolated element 5, and element 4 taken over from
	// neighbour 3.
	EXPECT_EQ(csrRow(m->csrRowStart, m->csrColumns, 0), (std::vector<unsigned int>{ 0, 1, 3, 4, 5 }));
	// Row 3 has the stencil 0, 3, 4 and takes over 5 from element 0. Its own interpolated element
	// 4 is already in the stencil and is listed once.
	EXPECT_EQ(csrRow(m->csrRowStart, m->csrColumns, 3), (std::vector<unsigned int>{ 0, 3, 4, 5 }));
	// the CSR rows of the interpolated elements hold only their stencil; the transpose shows the coupling
	EXPECT_EQ(csrRow(m->csrRowStart, m->csrColumns, 5), (std::vector<unsigned int>{ 2, 4, 5 }));
	// The transposed row 5 lists the rows that contain column 5: the stencil rows 2, 4 and 5, plus
	// 0 and 3 through the water columns. The pattern is no longer symmetric, so the transpose
	// cannot be replaced by the pattern itself.
	EXPECT_EQ(csrRow(m->csrTransposedRowStart, m->csrTransposedColumns, 5), (std::vector<unsigned int>{ 0, 2, 3, 4, 5 }));

	// the EID pattern couples both ways; element 4 needs 4 stencil columns and 2 coupled ones
	ASSERT_EQ(m->eidEntriesPerRow, 6u);
	// With 6 entries per row, row 4 starts at 4 * 6 = 24. It holds the stencil 1, 3, 4, 5 and the
	// coupled element 0. Element 3 is coupled too but already present, so the place left over
	// repeats the last column, 5. Code that reads this pattern has to cope with such repeated
	// columns.
	EXPECT_EQ(std::vector<unsigned int>(m->eidIndices.begin() + 24, m->eidIndices.begin() + 30),
			  (std::vector<unsigned int>{ 0, 1, 3, 4, 5, 5 }));
	// Row 0 has five different columns as well and is filled up in the same way.
	EXPECT_EQ(std::vector<unsigned int>(m->eidIndices.begin() + 0, m->eidIndices.begin() + 6),
			  (std::vector<unsigned int>{ 0, 1, 3, 4, 5, 5 }));
}

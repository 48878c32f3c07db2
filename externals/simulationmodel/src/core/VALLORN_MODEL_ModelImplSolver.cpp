/*	Simulation model: solver parameters.

	setupSolverParameter() writes the console solver's command-line choices of
	integrator, linear equation solver and preconditioner into the model's copy of
	the project's solver settings, checks the numerical parameters and fills in
	the automatic convergence coefficients. The solver components themselves are
	created later from these settings.
*/
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_PipeJacobianCouplings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <type_traits>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_SolverArgsParser.h>
#include <KOR_StringUtils.h>

#include <VALLORN_KeywordList.h>

#include <TIVANO_IntegratorADI.h>
#include <TIVANO_IntegratorExplicitEuler.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_IntegratorRungeKutta45.h>
#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_LESBTridiag.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESBiCGStab.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_LESGMRES.h>
#include <TIVANO_LESInterfaceIterative.h>
#include <TIVANO_LESKLU.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_JacobianSparseEID.h>
#include <TIVANO_PrecondADI.h>
#include <TIVANO_PrecondADISparse.h>
#include <TIVANO_PrecondBand.h>
#include <TIVANO_PrecondILU.h>
#include <TIVANO_PrecondILUT.h>

namespace VALLORN_MODEL {

static const char * const MSG_INITIALIZING			= "Initializing Solver Parameter\n";
static const char * const MSG_INVALID_INITIAL_DT	= "Invalid value for initial dt found.";
static const char * const MSG_UNKNOWN_INTEGRATOR	= "Unknown/unsupported integrator '%1'.";
static const char * const MSG_UNKNOWN_LES			= "Unknown/unsupported LES-solver '%1'.";
static const char * const MSG_FORMAT_BTRIDIAG		= "Invalid format of --les-solver=BTRIDIAG option.";
static const char * const MSG_FORMAT_DENSE			= "Invalid format of --les-solver=DENSE option.";
static const char * const MSG_PRECOND_DIRECT		= "Cannot use --precond option with direct LES-solver.";
static const char * const MSG_FORMAT_ADI			= "Invalid format of --precond=ADI option.";
static const char * const MSG_FORMAT_ADIBOTH		= "Invalid format of --precond=ADIBOTH option.";
static const char * const MSG_FORMAT_ADISPARSE		= "Invalid format of --precond=ADISPARSE option.";
static const char * const MSG_UNKNOWN_PRECOND		= "Unknown/unsupported preconditioner '%1'.";
static const char * const MSG_RELTOL				= "Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero.";
static const char * const MSG_AUTO_NONLIN			= "Automatically setting NonLinSolverConvCoeff to %1\n";
static const char * const MSG_NONLIN				= "Error initializing solver: SolverParameter 'NonLinSolverConvCoeff' is smaller than/ equal to zero.";
static const char * const MSG_KRYLOV				= "Error initializing solver: SolverParameter 'MaxKrylovDim' is smaller than/ equal to zero.";
static const char * const MSG_ABSTOL				= "Error initializing solver: SolverParameter '%1' must not be smaller than to zero.";
static const char * const MSG_AUTO_ITERATIVE		= "Automatically setting IterativeSolverConvCoeff to %1\n";
static const char * const MSG_ITERATIVE				= "Error initializing solver: SolverParameter 'IterativeSolverConvCoeff' is smaller than/ equal to zero.";

// Messages of the solver components
static const char * const MSG_CREATING_INTEGRATOR	= "Creating Integrator\n";
static const char * const MSG_USING_CVODE			= "Using CVODE integrator.\n";
static const char * const MSG_USING_EXPLICIT_EULER	= "Using Explicit Euler integrator.\n";
static const char * const MSG_USING_IMPLICIT_EULER	= "Using Implicit Euler integrator.\n";
static const char * const MSG_USING_ADI				= "Using ADI integrator.\n";
static const char * const MSG_USING_RK				= "Using Runge-Kutta integrator.\n";
static const char * const MSG_INTEGRATOR_ERROR		= "Error initializing integrator and setting integrator options.";
static const char * const MSG_INVALID_BE_TYPE		= "Invalid balance equation type: '%1' found.";
static const char * const MSG_VOLUME_ERROR_WEIGHTS	= "Error weights with the element volume factor (V/V_mean)^%1, V_mean = %2 m3.\n";
static const char * const MSG_CREATING_LES			= "Creating Linear Equation Solver Modules\n";
static const char * const MSG_UNKNOWNS				= "Number of unknowns           : %1\n";
static const char * const MSG_HALF_BANDWIDTH		= "Element-based half-Bandwidth : %1\n";
static const char * const MSG_COUPLING_BANDWIDTH	= "With couplings beyond the stencil: %1\n";
static const char * const MSG_USING_BTRIDIAG		= "Using Block-Tridiagonal solver, with block dimension %1x%1!\n";
static const char * const MSG_USING_BAND			= "Using generic Band solver with bandwidth %1!\n";
static const char * const MSG_USING_DENSE			= "Using generic Dense solver!\n";
static const char * const MSG_USING_GMRES			= "Using GMRES(%1) solver, %2.\n";
static const char * const MSG_USING_BICGSTAB		= "Using BiCGStab(%1) solver, %2.\n";
static const char * const MSG_PRECOND_IS_JACOBIAN	= "Preconditioner implements Jacobian interface\n";
static const char * const TEXT_NO_PRECONDITIONER	= "no preconditioner";
static const char * const MSG_USING_KLU				= "Using KLU sparse direct solver!\n";
static const char * const MSG_CREATING_EID_JACOBIAN	= "Creating Sparse Jacobian Matrix with EID storage format.\n";
static const char * const MSG_CREATING_CSR_JACOBIAN	= "Creating Sparse Jacobian Matrix with CSR storage format (couplings beyond the grid stencil).\n";
static const char * const MSG_PIPE_COUPLINGS_APART	= "Couplings of %1 pipe(s) generated apart from the colours of the stencil.\n";
static const char * const TEXT_BAND_PRECOND			= "band preconditioner with bandwidth (%1)";
static const char * const TEXT_ILU0_PRECOND			= "ILU(0) preconditioner";
static const char * const TEXT_ILUT_PRECOND			= "ILUT(%1) preconditioner";
static const char * const TEXT_ADI_LEFT_PRECOND		= "ADI(left) preconditioner";
static const char * const TEXT_ADI_BOTH_PRECOND		= "ADI(both) preconditioner";
static const char * const TEXT_ADI_SPARSE_PRECOND	= "ADI(sparse) preconditioner";
// Preconditioning sides of the solver framework: 2 left, 3 both.
static const int PRECOND_LEFT						= 2;
static const int PRECOND_BOTH						= 3;

// Largest number of unknowns for the sparse direct solver (heat conduction alone) and for GMRES.
static const unsigned int KLU_LIMIT					= 8000;
static const unsigned int GMRES_LIMIT				= 15000;
// ILUT fill per row and preconditioner set-up frequency of models with pipe couplings (see
// lesInterface()).
static const int PIPE_ILUT_FILL						= 8;
static const unsigned int PIPE_SETUP_FREQUENCY		= 50;
// Maximum number of CVODE steps.
static const int CVODE_MAX_STEPS					= 100000000;

// Newton convergence coefficient when the project gives none: the same at every RelTol (it is
// CVODE's own default). A coefficient shrinking with a looser RelTol (1e-6 / RelTol) made loose
// tolerances hardly pay: at RelTol 1e-3 the one-year ExteriorWall run spent 13.7 k Newton
// convergence failures and 2.3 times the right-hand sides of a run at 0.1, and for the same
// accuracy of the results it mostly needed 5 to 20 % more CPU time than a fixed 0.1 at a tighter
// RelTol (bench/work_precision.py, docs/performance.md). At RelTol 1e-5 and tighter both gave
// 0.1.
static const double NONLIN_DEFAULT					= 0.1;
// Default convergence coefficient of the iterative linear solvers.
static const double ITERATIVE_DEFAULT				= 0.08;
// Unit of the dimensionless coefficients.
static const char * const UNIT_DIMENSIONLESS		= "---";
// Keyword category of the solver parameters.
static const char * const PARA_CATEGORY				= "SolverSettings::para_t";


/*! Sets a solver parameter to a number from the command line: keyword as name, no unit. */
static void setFromOption(VALLORN::SolverSettings & s, VALLORN::SolverSettings::para_t p, int value) {
	s.m_para[p].set(VALLORN::KeywordList::Keyword(PARA_CATEGORY, p), static_cast<double>(value));
}


/*! Sets a dimensionless solver parameter (keyword as name, unit "---"). */
static void setDimensionless(VALLORN::SolverSettings & s, VALLORN::SolverSettings::para_t p, double value) {
	s.m_para[p].set(VALLORN::KeywordList::Keyword(PARA_CATEGORY, p), value, UNIT_DIMENSIONLESS);
}


/*! True when the parameter is given (its name is not empty). */
static bool given(const KOR::Parameter & p) {
	return !p.m_name.empty();
}


/*! One choice of the --integrator, --les-solver or --precond option: its name (any case), the
	setting it selects, the parameter that a number in parentheses sets (NUM_P: a number is ignored
	or refused) and the error when a number must not be given (nullptr: no error).
*/
template <typename Setting>
struct NamedChoice {
	const char *						name;
	Setting								value;
	VALLORN::SolverSettings::para_t		numberPara;
	const char *						numberRefused;
};

typedef VALLORN::SolverSettings SS;

// No number given with an option.
static const int NO_NUMBER = -1;

static const NamedChoice<SS::integrator_t> INTEGRATOR_CHOICES[] = {
	{ "CVODE",			SS::I_CVODE,			SS::NUM_P,				nullptr },
	{ "ImplicitEuler",	SS::I_ImplicitEuler,	SS::NUM_P,				nullptr },
	{ "ADI",			SS::I_ADI,				SS::NUM_P,				nullptr },
	{ "RK",				SS::I_RK,				SS::NUM_P,				nullptr },
	{ "ExplicitEuler",	SS::I_ExplicitEuler,	SS::NUM_P,				nullptr }
};

static const NamedChoice<SS::lesSolver_t> LES_CHOICES[] = {
	{ "Band",			SS::LES_Band,			SS::P_LESBandWidth,		nullptr },
	{ "BTridiag",		SS::LES_BTridiag,		SS::NUM_P,				MSG_FORMAT_BTRIDIAG },
	{ "Dense",			SS::LES_Dense,			SS::NUM_P,				MSG_FORMAT_DENSE },
	{ "KLU",			SS::LES_KLU,			SS::NUM_P,				nullptr },	// a number has no meaning for KLU
	{ "GMRES",			SS::LES_GMRES,			SS::P_MaxKrylovDim,		nullptr },
	{ "BiCGStab",		SS::LES_BiCGStab,		SS::P_MaxKrylovDim,		nullptr }
};

static const NamedChoice<SS::precond_t> PRECOND_CHOICES[] = {
	{ "Band",			SS::PC_Band,			SS::P_PreBandWidth,		nullptr },
	{ "ILU",			SS::PC_ILU,				SS::P_PreILUWidth,		nullptr },
	{ "ADI",			SS::PC_ADI,				SS::NUM_P,				MSG_FORMAT_ADI },
	{ "ADIBoth",		SS::PC_ADIBoth,			SS::NUM_P,				MSG_FORMAT_ADIBOTH },
	{ "ADISparse",		SS::PC_ADISparse,		SS::NUM_P,				MSG_FORMAT_ADISPARSE }
};


/*! Sets setting to the choice with the given name; number (NO_NUMBER: none) goes into the choice's
	parameter. Throws KOR::Exception with funcId: the choice's own error when it refuses a number,
	unknownMsg with the name when no choice has it.
*/
template <typename Setting, std::size_t N>
static void applyNamedChoice(SS & s, Setting & setting, const NamedChoice<Setting> (&choices)[N],
							 const std::string & name, int number, const char * unknownMsg, const char * funcId)
{
	const bool hasNumber = number >= 0;
	for (const NamedChoice<Setting> & c : choices) {
		if (!KOR::nocaseEqual(name, c.name))
			continue;
		if (hasNumber && c.numberRefused != nullptr)
			throw KOR::Exception(c.numberRefused, funcId);
		setting = c.value;
		if (hasNumber && c.numberPara != SS::NUM_P)
			setFromOption(s, c.numberPara, number);
		return;
	}
	throw KOR::Exception(KOR::FormatText(unknownMsg).arg(name), funcId);
}


void ModelImpl::setupSolverParameter(const KOR::SolverArgsParser & args) {
	const char * const FUNC_ID = "[ModelImpl::setupSolverParameter]";
	SS & s = project.init.solverSettings;

	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	const KOR::Parameter & dt0 = s.m_para[SS::P_InitialTimeStep];
	if (!given(dt0) || dt0.m_value < 0)
		throw KOR::Exception(MSG_INVALID_INITIAL_DT, FUNC_ID);

	// integrator
	if (args.hasOption(KOR::SolverArgsParser::OPT_INTEGRATOR))
		applyNamedChoice(s, s.m_integrator, INTEGRATOR_CHOICES, args.option(KOR::SolverArgsParser::OPT_INTEGRATOR),
						 NO_NUMBER, MSG_UNKNOWN_INTEGRATOR, FUNC_ID);

	// linear equation solver, the number in parentheses depends on the solver
	if (!args.m_lesSolverName.empty())
		applyNamedChoice(s, s.m_lesSolver, LES_CHOICES, args.m_lesSolverName, args.m_lesSolverOption,
						 MSG_UNKNOWN_LES, FUNC_ID);

	// preconditioner, only with an iterative linear solver
	if (!args.m_preconditionerName.empty()) {
		if (s.m_lesSolver != SS::LES_GMRES && s.m_lesSolver != SS::LES_BiCGStab)
			throw KOR::Exception(MSG_PRECOND_DIRECT, FUNC_ID);
		applyNamedChoice(s, s.m_preconditioner, PRECOND_CHOICES, args.m_preconditionerName,
						 args.m_preconditionerOption, MSG_UNKNOWN_PRECOND, FUNC_ID);
	}

	// numerical parameters
	const double relTol = s.m_para[SS::P_RelTol].m_value;
	if (!(relTol > 0))
		throw KOR::Exception(MSG_RELTOL, FUNC_ID);

	KOR::Parameter & nonlin = s.m_para[SS::P_NonlinSolverConvCoeff];
	if (!given(nonlin)) {
		KOR::message(KOR::FormatText(MSG_AUTO_NONLIN).arg(NONLIN_DEFAULT), KOR::MSG_PROGRESS, FUNC_ID, 1);
		setDimensionless(s, SS::P_NonlinSolverConvCoeff, NONLIN_DEFAULT);
	}
	else if (!(nonlin.m_value > 0))
		throw KOR::Exception(MSG_NONLIN, FUNC_ID);

	if (static_cast<int>(s.m_para[SS::P_MaxKrylovDim].m_value) < 1)
		throw KOR::Exception(MSG_KRYLOV, FUNC_ID);

	const SS::para_t absTols[] = { SS::P_AbsTolEnergy, SS::P_AbsTolMoisture, SS::P_AbsTolAir,
								   SS::P_AbsTolSalt, SS::P_AbsTolPollutant };
	for (SS::para_t p : absTols) {
		if (s.m_para[p].m_value < 0)
			throw KOR::Exception(KOR::FormatText(MSG_ABSTOL).arg(VALLORN::KeywordList::Keyword(PARA_CATEGORY, p)),
								 FUNC_ID);
	}

	KOR::Parameter & iterative = s.m_para[SS::P_IterativeSolverConvCoeff];
	if (!given(iterative)) {
		KOR::message(KOR::FormatText(MSG_AUTO_ITERATIVE).arg(ITERATIVE_DEFAULT), KOR::MSG_PROGRESS, FUNC_ID, 1);
		setDimensionless(s, SS::P_IterativeSolverConvCoeff, ITERATIVE_DEFAULT);
	}
	else if (!(iterative.m_value > 0))
		throw KOR::Exception(MSG_ITERATIVE, FUNC_ID);
}


void ModelImpl::createAbsTolErrorVector(TIVANO::IntegratorErrorControlled & integrator) const {
	const char * const FUNC_ID = "[ModelInterfaceODE::createAbsTolErrorVector]";
	const SS & s = project.init.solverSettings;

	// tolerance of each balance equation of an element, by the kind bits of its id
	std::vector<double> perEquation;
	for (unsigned int id : balanceEquationIds) {
		SS::para_t p;
		if (id & BE_HEAT)				p = SS::P_AbsTolEnergy;
		else if (id & BE_MOISTURE)		p = SS::P_AbsTolMoisture;
		else if (id & BE_AIR)			p = SS::P_AbsTolAir;
		else if (id & BE_SALT)			p = SS::P_AbsTolSalt;
		else if (id & BE_POLLUTANT)		p = SS::P_AbsTolPollutant;
		else
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_BE_TYPE).arg(static_cast<int>(id)), FUNC_ID);
		perEquation.push_back(s.m_para[p].m_value);
	}
	integrator.absTolVec.resize(systemSize);
	const std::size_t n = perEquation.size();
	for (std::size_t i = 0; i < systemSize && n > 0; ++i)
		integrator.absTolVec[i] = perEquation[i % n];
}


void ModelImpl::setupErrorWeightFactors(const TIVANO::IntegratorErrorControlled & integrator) {
	const char * const FUNC_ID = "[ModelInterfaceODE::setupErrorWeightFactors]";
	errorWeightFactors.clear();
	errorWeightAbsTol.clear();
	const KOR::Parameter & exponent = project.init.solverSettings.m_para[SS::P_ErrorWeightVolumeExponent];
	const double p = given(exponent) ? exponent.m_value : 0;
	const unsigned int n = balanceEquationCount;
	if (!(p > 0) || n == 0 || elements.empty() || integrator.absTolVec.size() < systemSize)
		return;
	double totalVolume = 0;
	for (const ElementData & e : elements)
		totalVolume += e.V;
	const double meanVolume = totalVolume / static_cast<double>(elements.size());
	if (!(meanVolume > 0))
		return;
	errorWeightFactors.resize(systemSize);
	for (const ElementData & e : elements) {
		const double f = std::pow(e.V / meanVolume, p);
		for (unsigned int q = 0; q < n; ++q)
			errorWeightFactors[static_cast<std::size_t>(e.n) * n + q] = f;
	}
	errorWeightAbsTol.assign(integrator.absTolVec.begin(), integrator.absTolVec.begin() + systemSize);
	errorWeightRelTol = integrator.relTol;
	KOR::message(KOR::FormatText(MSG_VOLUME_ERROR_WEIGHTS).arg(p).arg(meanVolume), KOR::MSG_PROGRESS, FUNC_ID, 1);
}


bool ModelImpl::hasErrorWeightsFunction() const {
	return !errorWeightFactors.empty();
}


int ModelImpl::calculateErrorWeights(const double * y, double * weights) {
	const std::size_t n = errorWeightFactors.size();
	const double * f = errorWeightFactors.data();
	const double * a = errorWeightAbsTol.data();
	const double r = errorWeightRelTol;
	for (std::size_t i = 0; i < n; ++i)
		weights[i] = f[i] / (r * std::fabs(y[i]) + a[i]);
	return 0;
}


TIVANO::IntegratorInterface * ModelImpl::integratorInterface() {
	const char * const FUNC_ID = "[ModelInterfaceODE::integratorInterface]";
	if (m_integrator)
		return m_integrator.get();

	const SS & s = project.init.solverSettings;
	const double relTol = s.m_para[SS::P_RelTol].m_value;
	const double maxStep = s.m_para[SS::P_MaxTimeStep].m_value;
	const double nonlinCoeff = s.m_para[SS::P_NonlinSolverConvCoeff].m_value;
	const int maxNonlinIter = static_cast<int>(s.m_para[SS::P_MaxNonlinIter].m_value);

	// takes over an integrator with Newton iteration (implicit Euler, ADI) and gives it the
	// tolerances and limits of the settings
	auto newtonIntegrator = [&](auto * created) {
		std::unique_ptr<std::remove_pointer_t<decltype(created)> > integ(created);
		createAbsTolErrorVector(*integ);
		integ->relTol = relTol;
		integ->maxTimeStep = maxStep;
		integ->nonlinConvCoef = nonlinCoeff;
		integ->maxNonLinIters = maxNonlinIter;
		setupErrorWeightFactors(*integ);
		return integ;
	};

	KOR::message(MSG_CREATING_INTEGRATOR, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	try {
		switch (s.m_integrator) {
			case SS::I_ExplicitEuler : {
				KOR::message(MSG_USING_EXPLICIT_EULER, KOR::MSG_PROGRESS, FUNC_ID, 1);
				m_integrator.reset(new TIVANO::IntegratorExplicitEuler);
			} break;

			case SS::I_ImplicitEuler : {
				KOR::message(MSG_USING_IMPLICIT_EULER, KOR::MSG_PROGRESS, FUNC_ID, 1);
				m_integrator = newtonIntegrator(new TIVANO::IntegratorImplicitEuler);
			} break;

			case SS::I_ADI : {
				KOR::message(MSG_USING_ADI, KOR::MSG_PROGRESS, FUNC_ID, 1);
				m_integrator = newtonIntegrator(new TIVANO::IntegratorADI);
			} break;

			case SS::I_RK : {
				KOR::message(MSG_USING_RK, KOR::MSG_PROGRESS, FUNC_ID, 1);
				std::unique_ptr<TIVANO::IntegratorRungeKutta45> integ(new TIVANO::IntegratorRungeKutta45(0));
				createAbsTolErrorVector(*integ);
				integ->relTol = relTol;
				integ->maxTimeStep = maxStep;
				setupErrorWeightFactors(*integ);
				m_integrator = std::move(integ);
			} break;

			default : { // CVODE and Auto
				KOR::message(MSG_USING_CVODE, KOR::MSG_PROGRESS, FUNC_ID, 1);
				std::unique_ptr<TIVANO::IntegratorSundialsCVODE> integ(new TIVANO::IntegratorSundialsCVODE);
				createAbsTolErrorVector(*integ);
				integ->relTol = relTol;
				integ->maxStep = maxStep;
				integ->minStep = s.m_para[SS::P_MinTimeStep].m_value;
				integ->maxOrder = static_cast<int>(s.m_para[SS::P_MaxOrder].m_value);
				integ->maxSteps = CVODE_MAX_STEPS;
				integ->nonlinConvCoef = nonlinCoeff;
				integ->maxNonLinIters = maxNonlinIter;
				integ->stabLimDet = s.m_flag[SS::F_UseStabilityLimitDetection].isEnabled();
				setupErrorWeightFactors(*integ);
				m_integrator = std::move(integ);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INTEGRATOR_ERROR, FUNC_ID);
	}
	return m_integrator.get();
}


int ModelImpl::couplingHalfBandwidth() const {
	std::vector<std::set<unsigned int> > coupled(elements.size());
	collectCouplingsBeyondStencil(coupled);
	int width = 0;
	for (std::size_t e = 0; e < coupled.size(); ++e)
		for (unsigned int c : coupled[e])
			width = std::max(width, std::abs(static_cast<int>(c) - static_cast<int>(e)));
	return width;
}


TIVANO::LESInterface * ModelImpl::lesInterface() {
	const char * const FUNC_ID = "[ModelInterfaceODE::lesInterface]";
	if (m_lesSolver)
		return m_lesSolver.get();

	SS & s = project.init.solverSettings;
	if (s.m_integrator == SS::I_ExplicitEuler || s.m_integrator == SS::I_RK)
		return nullptr;

	const unsigned int n = systemSize;
	const unsigned int b = balanceEquationCount;
	KOR::message(MSG_CREATING_LES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	KOR::message(KOR::FormatText(MSG_UNKNOWNS).arg(n), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_HALF_BANDWIDTH).arg(halfBandwidth), KOR::MSG_PROGRESS, FUNC_ID, 1);

	// band widths
	// on one-dimensional grids, where the band solver is the default, the band holds the couplings
	// beyond the grid stencil too: a coupled column outside the band would be added by the
	// difference quotients to a column of the band that shares its group. On larger grids they
	// may reach across the whole grid, which a band cannot hold; there the sparse Jacobian has them.
	const int elementHalfBandwidth = gridDimension() == 0 ? std::max(halfBandwidth, couplingHalfBandwidth())
														  : halfBandwidth;
	if (elementHalfBandwidth > halfBandwidth)
		KOR::message(KOR::FormatText(MSG_COUPLING_BANDWIDTH).arg(elementHalfBandwidth), KOR::MSG_PROGRESS, FUNC_ID, 1);
	const int defaultWidth = (elementHalfBandwidth + 1) * static_cast<int>(b) - 1;
	const KOR::Parameter & lesBand = s.m_para[SS::P_LESBandWidth];
	const int lesHalfBandwidth = given(lesBand) ? static_cast<int>(lesBand.m_value) : defaultWidth;
	const unsigned int krylovDim = static_cast<unsigned int>(s.m_para[SS::P_MaxKrylovDim].m_value);

	// the preconditioner is the solver's choice (an ILU the user chose keeps its settings)
	const bool automaticPrecond = s.m_lesSolver == SS::LES_Auto || s.m_preconditioner == SS::PC_Auto;
	const bool heatOnly = balanceEquationModule && std::string(balanceEquationModule->identifier()) == "BEHeat";
	// automatic choice, written back into the settings
	if (s.m_lesSolver == SS::LES_Auto) {
		if (gridDimension() == 0)
			s.m_lesSolver = SS::LES_Band;
		else {
			s.m_preconditioner = SS::PC_ILU;
			if (heatOnly && n <= KLU_LIMIT) {
				s.m_lesSolver = SS::LES_KLU;
				s.m_preconditioner = SS::PC_None;
			}
			else
				s.m_lesSolver = n <= GMRES_LIMIT ? SS::LES_GMRES : SS::LES_BiCGStab;
		}
	}

	switch (s.m_lesSolver) {
		case SS::LES_BTridiag :
			KOR::message(KOR::FormatText(MSG_USING_BTRIDIAG).arg(b), KOR::MSG_PROGRESS, FUNC_ID, 1);
			m_lesSolver.reset(new TIVANO::LESBTridiag(m_elementCount, b));
			return m_lesSolver.get();

		case SS::LES_Band : {
			const unsigned int w = lesHalfBandwidth > 0 ? static_cast<unsigned int>(lesHalfBandwidth) : 0;
			KOR::message(KOR::FormatText(MSG_USING_BAND).arg(2 * w + 1), KOR::MSG_PROGRESS, FUNC_ID, 1);
			// the default band is made of whole elements: its Jacobian needs fewer model evaluations
			const unsigned int blockSize = given(lesBand) ? 1 : b;
			m_lesSolver.reset(new TIVANO::LESBand(w, w, blockSize));
			return m_lesSolver.get();
		}

		case SS::LES_Dense :
			KOR::message(MSG_USING_DENSE, KOR::MSG_PROGRESS, FUNC_ID, 1);
			m_lesSolver.reset(new TIVANO::LESDense);
			return m_lesSolver.get();

		case SS::LES_GMRES :
		case SS::LES_BiCGStab :
			break;

		case SS::LES_KLU : {
			KOR::message(MSG_USING_KLU, KOR::MSG_PROGRESS, FUNC_ID, 1);
			m_lesSolver.reset(new TIVANO::LESKLU);
			setupSparsityPattern();
			std::unique_ptr<TIVANO::JacobianSparseCSR> jac(new TIVANO::JacobianSparseCSR(n,
				static_cast<unsigned int>(csrColumns.size()), csrRowStart.data(), csrColumns.data(),
				csrTransposedRowStart.data(), csrTransposedColumns.data()));
			attachPipeCouplings(*jac);
			m_jacobian = std::move(jac);
			return m_lesSolver.get();
		}

		default : // iterative solvers
			break;
	}

	std::unique_ptr<TIVANO::LESInterfaceIterative> iterative;
	const bool gmres = s.m_lesSolver == SS::LES_GMRES;
	if (gmres)
		iterative.reset(new TIVANO::LESGMRES);
	else
		iterative.reset(new TIVANO::LESBiCGStab);
	iterative->maxKrylovDim = krylovDim;
	iterative->linIterConvCoeff = s.m_para[SS::P_IterativeSolverConvCoeff].m_value;
	TIVANO::LESInterfaceIterative & krylov = *iterative;
	m_lesSolver = std::move(iterative);

	// preconditioner; Auto counts as ILU here without changing the setting
	const SS::precond_t p = s.m_preconditioner == SS::PC_Auto ? SS::PC_ILU : s.m_preconditioner;
	if (p == SS::PC_Band || p == SS::PC_ILU || p == SS::PC_NoneWithJac) {
		setupSparsityPattern();
		if (patternHasCouplings) {
			// couplings beyond the stencil widen every EID row to the widest one: in CSR form only
			// the coupled rows hold the extra entries
			KOR::message(MSG_CREATING_CSR_JACOBIAN, KOR::MSG_PROGRESS, FUNC_ID, 1);
			std::unique_ptr<TIVANO::JacobianSparseCSR> jac(new TIVANO::JacobianSparseCSR(n,
				static_cast<unsigned int>(csrColumns.size()), csrRowStart.data(), csrColumns.data(),
				csrTransposedRowStart.data(), csrTransposedColumns.data()));
			attachPipeCouplings(*jac);
			m_jacobian = std::move(jac);
		}
		else {
			KOR::message(MSG_CREATING_EID_JACOBIAN, KOR::MSG_PROGRESS, FUNC_ID, 1);
			std::unique_ptr<TIVANO::JacobianSparseEID> jac(
				new TIVANO::JacobianSparseEID(n, eidEntriesPerRow, eidIndices.data(), true));
			jac->setColoringType(TIVANO::JacobianSparseEID::CT_COLORS);
			m_jacobian = std::move(jac);
		}
	}

	std::string precondText = TEXT_NO_PRECONDITIONER;
	switch (p) {
		case SS::PC_Band : {
			const KOR::Parameter & preBand = s.m_para[SS::P_PreBandWidth];
			const int w = given(preBand) ? static_cast<int>(preBand.m_value) : defaultWidth;
			const unsigned int uw = w > 0 ? static_cast<unsigned int>(w) : 0;
			m_preconditioner.reset(new TIVANO::PrecondBand(uw, uw, PRECOND_LEFT));
			precondText = KOR::FormatText(TEXT_BAND_PRECOND).arg(2 * uw + 1).str();
		} break;

		case SS::PC_ILU : {
			const KOR::Parameter & iluWidth = s.m_para[SS::P_PreILUWidth];
			// Pipes heat their fine grid with steps at the largest step size: there I - gamma J is
			// far from the identity and ILU(0) needs eight or more GMRES iterations per Newton
			// iteration. ILUT's fill cuts them to about a fifth; its dearer factorisation pays
			// when it serves up to PIPE_SETUP_FREQUENCY steps instead of the integrator's 20.
			// Heat alone: with the moisture balance ILUT(8) did far worse in a two-dimensional
			// section (three times the steps, thirty times the set-ups of ILU(0)), and pipes in
			// a moist construction were not measured.
			const bool pipes = automaticPrecond && heatOnly && m_pipeCouplings != nullptr && !given(iluWidth);
			const int k = given(iluWidth) ? static_cast<int>(iluWidth.m_value) : (pipes ? PIPE_ILUT_FILL : 0);
			if (pipes)
				krylov.setupFrequency = PIPE_SETUP_FREQUENCY;
			if (k > 0) {
				m_preconditioner.reset(new TIVANO::PrecondILUT(PRECOND_LEFT, k));
				precondText = KOR::FormatText(TEXT_ILUT_PRECOND).arg(k).str();
			}
			else {
				std::unique_ptr<TIVANO::PrecondILU> ilu(new TIVANO::PrecondILU(PRECOND_LEFT));
				// the grid rows and columns let large 2D and 3D Jacobians be factorised in blocks
				std::vector<unsigned int> rowOf(m_elementCount, 0), columnOf(m_elementCount, 0);
				for (const ElementData & e : elements)
					if (e.n >= 0 && e.i >= 0 && e.j >= 0 && static_cast<unsigned int>(e.n) < m_elementCount) {
						rowOf[static_cast<unsigned int>(e.n)] = static_cast<unsigned int>(e.j);
						columnOf[static_cast<unsigned int>(e.n)] = static_cast<unsigned int>(e.i);
					}
				ilu->setGridLines(balanceEquationCount, rowOf, columnOf);
				m_preconditioner = std::move(ilu);
				precondText = TEXT_ILU0_PRECOND;
			}
		} break;

		case SS::PC_ADI :
		case SS::PC_ADIBoth : {
			setupADIOrderings();
			const bool both = p == SS::PC_ADIBoth;
			m_preconditioner.reset(new TIVANO::PrecondADI(m_elementCount, b, both ? PRECOND_BOTH : PRECOND_LEFT));
			precondText = both ? TEXT_ADI_BOTH_PRECOND : TEXT_ADI_LEFT_PRECOND;
		} break;

		case SS::PC_ADISparse :
			setupSparsityPattern();
			m_preconditioner.reset(new TIVANO::PrecondADISparse(m_elementCount, PRECOND_LEFT));
			precondText = TEXT_ADI_SPARSE_PRECOND;
			break;

		default : // BTridiag, None, NoneWithJac: no preconditioner
			break;
	}

	KOR::message(KOR::FormatText(gmres ? MSG_USING_GMRES : MSG_USING_BICGSTAB).arg(krylovDim).arg(precondText),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);
	return m_lesSolver.get();
}


void ModelImpl::attachPipeCouplings(TIVANO::JacobianSparseCSR & jacobian) {
	const char * const FUNC_ID = "[ModelInterfaceODE::lesInterface]";
	if (heldColumns.empty())
		return;
	std::unique_ptr<PipeJacobianCouplings> pipes(new PipeJacobianCouplings(*this));
	if (pipes->pipeCount() == 0)
		return;
	KOR::message(KOR::FormatText(MSG_PIPE_COUPLINGS_APART).arg(pipes->pipeCount()), KOR::MSG_PROGRESS, FUNC_ID, 1);
	jacobian.setCouplings(pipes.get(), heldRowStart.data(), heldColumns.data(), heldTransposedRowStart.data(),
						  heldTransposedColumns.data());
	m_pipeCouplings = std::move(pipes);
}


TIVANO::PrecondInterface * ModelImpl::preconditionerInterface() {
	lesInterface();
	return m_preconditioner.get();
}


TIVANO::JacobianInterface * ModelImpl::jacobianInterface() {
	const char * const FUNC_ID = "[ModelInterfaceODE::jacobianInterface]";
	if (project.init.solverSettings.m_integrator == VALLORN::SolverSettings::I_RK)
		return m_jacobian.get();
	TIVANO::JacobianInterface * precondJacobian = dynamic_cast<TIVANO::JacobianInterface *>(m_preconditioner.get());
	if (precondJacobian != nullptr) {
		KOR::message(MSG_PRECOND_IS_JACOBIAN, KOR::MSG_PROGRESS, FUNC_ID, 2);
		return precondJacobian;
	}
	return m_jacobian.get();
}

} // namespace VALLORN_MODEL

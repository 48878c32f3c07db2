/*	Solver parameters: the numeric parameters and the three selections of the solver
	settings against the ranges the solver can start with.
*/
#include "VlrProjectCheck.h"

#include <cmath>

#include <QCoreApplication>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

namespace {

typedef VALLORN::SolverSettings SS;

/*! How a parameter is tested. */
enum Test {
	NotNegative,		///< set, finite and >= 0
	Positive,			///< set, finite and > 0
	PositiveIfSet,		///< unset, or finite and > 0
};

// One row of the parameter table: which parameter, how to test it, and what to report. The texts
// are untranslated source strings; add() translates them when a finding is made.
struct ParameterRule {
	SS::para_t	para;
	Test		test;
	const char *code;
	const char *message;
	const char *consequence;
	const char *recommendation;
};

// The findings appear in the order of this table. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and leaves it unchanged, which is what allows the texts to sit in a constant
// table that is built before any language is loaded.
const ParameterRule PARAMETER_RULES[] = {
	{ SS::P_InitialTimeStep, NotNegative, "SolverParameter.InitialTimeStepInvalid",
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The initial time step is invalid."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The solver cannot initialize the time integration."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set InitialTimeStep to a finite value greater than or equal to zero.") },
	{ SS::P_MaxTimeStep, Positive, "SolverParameter.MaximumTimeStepInvalid",
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The maximum time step must be greater than zero."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The integrator cannot determine a valid upper limit for the time step."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set MaxTimeStep to a finite value greater than zero.") },
	{ SS::P_RelTol, Positive, "SolverParameter.RelativeToleranceInvalid",
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The relative solver tolerance must be greater than zero."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The solver cannot initialize the error control."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set RelTol to a finite value greater than zero.") },
	{ SS::P_NonlinSolverConvCoeff, PositiveIfSet, "SolverParameter.NonLinearConvergenceCoefficientInvalid",
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "NonLinSolverConvCoeff must be greater than zero."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The nonlinear solver cannot initialize its convergence criterion."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set NonLinSolverConvCoeff to a finite value greater than zero or remove it to use the automatic value.") },
	{ SS::P_IterativeSolverConvCoeff, PositiveIfSet, "SolverParameter.IterativeConvergenceCoefficientInvalid",
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "IterativeSolverConvCoeff must be greater than zero."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The iterative linear solver cannot initialize its convergence criterion."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set IterativeSolverConvCoeff to a finite value greater than zero or remove it to use the automatic value.") },
	// an unset Krylov dimension is "auto", as the performance options offer it
	{ SS::P_MaxKrylovDim, PositiveIfSet, "SolverParameter.MaxKrylovDimensionInvalid",
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "MaxKrylovDim must be greater than zero."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The iterative linear solver cannot create a valid Krylov subspace."),
	  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set MaxKrylovDim to a finite value greater than zero.") },
};

// One row for an enumerated setting. The count is the number of valid values, so 0 to count - 1
// are accepted.
struct SelectionRule {
	int			count;
	const char *code;
	const char *message;
	const char *consequence;
	const char *recommendation;
};

// A parameter counts as set when it has a name; the value is not looked at, so a parameter set to
// 0 differs from one that is not set.
bool isSet(const KOR::Parameter & p) { return !p.m_name.empty(); }

// Returns true if the parameter breaks its rule. Unset fails for NotNegative and Positive and
// passes for PositiveIfSet. A value of 0 passes only NotNegative, and -1 fails all three tests.
bool fails(const KOR::Parameter & p, Test test) {
	if (!isSet(p))
		return test != PositiveIfSet;
	// Has to come before the comparisons: NaN compares false with everything, so it would pass
	// both tests below, and so would positive infinity.
	if (!std::isfinite(p.m_value))
		return true;
	return test == NotNegative ? p.m_value < 0 : p.m_value <= 0;
}

// Translates the four source texts at the moment of reporting, so that findings carry the language
// active during the check.
void add(VlrProjectCheckFindings & findings, const char * code, const char * message, const char * consequence,
		 const char * recommendation)
{
	addSolverParameterError(findings, code, checkText(message), checkText(consequence), checkText(recommendation));
}

} // namespace


// Reports every violated rule instead of stopping at the first: the table, the method order, the
// absolute tolerances, the three selections and finally one forbidden combination. An empty result
// means that none of these rules is violated.
VlrProjectCheckFindings checkSolverParameters(const VALLORN::Project & project) {
	const SS & s = project.init.solverSettings;
	VlrProjectCheckFindings findings;
	for (const ParameterRule & r : PARAMETER_RULES)
		if (fails(s.m_para[r.para], r.test))
			add(findings, r.code, r.message, r.consequence, r.recommendation);
	// the method order, for CVODE only; 2.5 passes
	const KOR::Parameter & order = s.m_para[SS::P_MaxOrder];
	// Automatic integrator selection is tested like CVODE, and for other integrators the order is
	// ignored. An unset order passes. The limits belong to the range: 1 and 5 pass, 0.5 and 6
	// fail. The finite test catches NaN, for which both comparisons would be false.
	if ((s.m_integrator == SS::I_CVODE || s.m_integrator == SS::I_Auto) && isSet(order)
		&& (!std::isfinite(order.m_value) || order.m_value < 1 || order.m_value > 5))
	{
		add(findings, "SolverParameter.MaximumOrderInvalid",
			QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "MaxOrder must be between 1 and 5 for the CVODE integrator."),
			QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "CVODE cannot use the requested maximum method order."),
			QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set MaxOrder to an integer between 1 and 5 or remove it to use the default value."));
	}
	// every absolute tolerance by itself, in keyword order
	for (int p = SS::P_AbsTolEnergy; p <= SS::P_AbsTolPollutant; ++p) {
		// The loop relies on the absolute tolerances being consecutive in the enumeration; a
		// parameter inserted between the first and the last would be tested as a tolerance too.
		// All failures share one code, and the keyword in the message tells them apart.
		if (!fails(s.m_para[p], NotNegative))
			continue;
		addSolverParameterError(findings, "SolverParameter.AbsoluteToleranceInvalid",
			checkText("Absolute tolerance '%1' must not be negative or non-finite.")
				.arg(QString::fromUtf8(VALLORN::KeywordList::Keyword("SolverSettings::para_t", p))),
			checkText("The corresponding balance equation cannot be initialized reliably."),
			checkText("Set the absolute tolerance to a finite value greater than or equal to zero."));
	}
	// Rows and the array of selected values below are paired by index, so both must keep the order
	// integrator, linear solver, preconditioner.
	const SelectionRule SELECTIONS[] = {
		{ SS::NUM_I, "SolverParameter.IntegratorInvalid",
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The selected time integrator is unknown."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The solver cannot create the time integrator."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Select a supported integrator or use automatic selection.") },
		{ SS::NUM_LES, "SolverParameter.LinearSolverInvalid",
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The selected linear equation solver is unknown."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The solver cannot create the linear equation solver."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Select a supported linear solver or use automatic selection.") },
		{ SS::NUM_PC, "SolverParameter.PreconditionerInvalid",
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The selected preconditioner is unknown."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The solver cannot create the preconditioner."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Select a supported preconditioner or use automatic selection.") },
	};
	// Cast to int so that values outside the enumerations can be compared with the limits. A value
	// equal to the count, such as NUM_I for the integrator, is already invalid.
	const int selected[] = { int(s.m_integrator), int(s.m_lesSolver), int(s.m_preconditioner) };
	for (int i = 0; i < 3; ++i)
		if (selected[i] < 0 || selected[i] >= SELECTIONS[i].count)
			add(findings, SELECTIONS[i].code, SELECTIONS[i].message, SELECTIONS[i].consequence, SELECTIONS[i].recommendation);
	// Both selections can be valid by themselves and still not work together, which the range test
	// above cannot see. The preconditioner is rejected only with these two iterative solvers; with
	// another linear solver it passes.
	if ((s.m_lesSolver == SS::LES_GMRES || s.m_lesSolver == SS::LES_BiCGStab) && s.m_preconditioner == SS::PC_BTridiag)
		add(findings, "SolverParameter.PreconditionerUnsupported",
			QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The BTridiag preconditioner is not supported by the current solver setup."),
			QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The solver cannot create the selected preconditioner."),
			QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Select ILU, Band, ADI, ADIBoth, ADISparse, None, or automatic selection."));
	return findings;
}

/*	The modified Newton iteration of the implicit fixed-order integrators: its
	corrections, convergence test, give-up rules, counters and warnings, on scripted
	one-unknown systems whose every iterate follows by hand from the rules.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <TIVANO_ModifiedNewtonIteration.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using TIVANO::NewtonMatrixState;
using TIVANO::NewtonSystem;

namespace {

const char * const FUNC_ID = "[NewtonTest]";

/*! One unknown with weight 1 (norms are magnitudes), an identity iteration matrix
	(delta = -residual), and a residual that the script gives for each evaluation.
*/
struct ScriptedNewton {
	/*! Residuals of the start and of each later evaluation, in turn. */
	explicit ScriptedNewton(std::vector<double> residuals) : m_residuals(residuals) {
		m_residual = m_residuals[0];
		m_residualNorm = std::fabs(m_residual);
	}

	int run(double dt, int maxIters, double convCoef) {
		const NewtonSystem s{ 1, &m_y, &m_delta, &m_residual, &m_weight, &m_residualNorm, dt, maxIters, convCoef,
							  &m_newtonIters, &m_itersThisAttempt, &m_convFails, &m_divergedFails, FUNC_ID, 3 };
		return TIVANO::modifiedNewtonIteration(s, m_matrix,
			[this](double * /*delta*/) { ++m_solves; },
			[this]() {
				m_residual = m_residuals.at(++m_evaluations);
				m_residualNorm = std::fabs(m_residual);
			},
			[this](double resRate, double deltaNorm, double deltaRate) {
				m_reports.push_back({ resRate, deltaNorm, deltaRate });
			});
	}

	std::vector<double>		m_residuals;
	double					m_y = 0;
	double					m_delta = 0;
	double					m_residual = 0;
	double					m_weight = 1;
	double					m_residualNorm = 0;
	NewtonMatrixState		m_matrix;
	unsigned int			m_newtonIters = 0;
	unsigned int			m_itersThisAttempt = 0;
	unsigned int			m_convFails = 0;
	unsigned int			m_divergedFails = 0;
	unsigned int			m_solves = 0;
	unsigned int			m_evaluations = 0;
	std::vector<std::vector<double> >	m_reports;
};

/*! Texts of the warnings sent with the test's function id. */
std::vector<std::string> warnings(const MessageCollector & messages) {
	std::vector<std::string> texts;
	for (const MessageCollector::Entry & e : messages.entries) {
		EXPECT_EQ(e.id, FUNC_ID);
		EXPECT_EQ(e.type, KOR::MSG_WARNING);
		texts.push_back(e.text);
	}
	return texts;
}

} // namespace


TEST(ModifiedNewtonIteration, ConvergesWhenTheRateWeightedCorrectionIsSmall) {
	// residual -1: correction 1, rate 1, 1*1/0.5*0.5 = 1 <= 1 converges at once
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(3);
	ScriptedNewton n({ -1 });
	n.m_matrix.setUp(0.1);
	EXPECT_EQ(n.run(0.1, 5, 0.5), 0);
	EXPECT_EQ(n.m_y, 1.0);
	EXPECT_EQ(n.m_solves, 1u);
	EXPECT_EQ(n.m_evaluations, 0u);
	EXPECT_EQ(n.m_newtonIters, 1u);
	EXPECT_EQ(n.m_itersThisAttempt, 1u);
	EXPECT_EQ(n.m_matrix.m_stepsSinceJac, 1u);
	EXPECT_EQ(n.m_matrix.m_convRate, 1.0);
	ASSERT_EQ(n.m_reports.size(), 1u);
	EXPECT_EQ(n.m_reports[0], (std::vector<double>{ 0, 1, 1 }));
	EXPECT_TRUE(messages.entries.empty());
}


TEST(ModifiedNewtonIteration, CorrectionsOfAnOlderMatrixAreScaledAndTheRateIsEstimated) {
	// the matrix of step 1 used for step 2 halves the corrections: residuals -4 and -1
	// give corrections 2 and 0.5, the second with the rate 0.25, raised to 0.3 times
	// the previous rate (1); then 0.3*0.5/0.1*0.5 = 0.75 <= 1 converges
	ScriptedNewton n({ -4, -1 });
	n.m_matrix.setUp(1);
	n.m_matrix.m_matrixCurrent = false;
	EXPECT_EQ(n.run(2, 10, 0.1), 0);
	EXPECT_EQ(n.m_y, 2.5);
	EXPECT_EQ(n.m_newtonIters, 2u);
	EXPECT_EQ(n.m_evaluations, 1u);
	EXPECT_EQ(n.m_matrix.m_convRate, 0.3);
	EXPECT_EQ(n.m_matrix.m_stepsSinceJac, 1u);
	ASSERT_EQ(n.m_reports.size(), 2u);
	EXPECT_EQ(n.m_reports[0], (std::vector<double>{ 0.25, 2, 2 }));
	EXPECT_EQ(n.m_reports[1], (std::vector<double>{ 0, 0.5, 0.25 }));
}


TEST(ModifiedNewtonIteration, GiveUpRulesByMatrixAge) {
	struct Case {
		const char *		name;
		std::vector<double>	residuals;
		int					maxIters;
		bool				matrixCurrent;
		int					result;
		unsigned int		convFails;
		unsigned int		divergedFails;
		bool				forceJacobian;
		double				y;
		const char *		warning;
	};
	const Case cases[] = {
		// out of iterations: a fresh matrix reduces the step, an old one is set up again
		{ "iterations, current", { -1, -1 }, 1, true, 3, 1, 0, false, 1,
		  "Too many Newton iterations, reducing time step!" },
		{ "iterations, old", { -1, -1 }, 1, false, 1, 1, 0, true, 1,
		  "Too many Newton iterations (delta t ratio = 1), but we retry with Jacobian computed for predicted solution!" },
		// a correction above 10000 is not applied
		{ "large, current", { -20000 }, 5, true, 2, 0, 1, false, 0,
		  "Diverging (delta t ratio = 1), residual/delta norms have become too large!" },
		{ "large, old", { -20000 }, 5, false, 1, 0, 1, false, 0,
		  "Diverging (delta t ratio = 1), residual/delta norms have become too large!" },
		// residual and correction doubling: given up after the fourth iteration
		{ "growing, current", { -1, -2, -4, -8, -16 }, 10, true, 2, 0, 1, false, 15, "Diverging (delta t ratio = 1)!" },
		{ "growing, old", { -1, -2, -4, -8, -16 }, 10, false, 1, 0, 1, false, 15, "Diverging (delta t ratio = 1)!" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MessageCollector messages;
		messages.setConsoleVerbosityLevel(3);
		ScriptedNewton n(c.residuals);
		n.m_matrix.setUp(0.5);
		n.m_matrix.m_matrixCurrent = c.matrixCurrent;
		EXPECT_EQ(n.run(0.5, c.maxIters, 1e-6), c.result);
		EXPECT_EQ(n.m_convFails, c.convFails);
		EXPECT_EQ(n.m_divergedFails, c.divergedFails);
		EXPECT_EQ(n.m_matrix.m_forceJacobian, c.forceJacobian);
		EXPECT_EQ(n.m_y, c.y);
		EXPECT_EQ(n.m_matrix.m_stepsSinceJac, 0u);
		// the attempt's iterations start over only when they ran out
		EXPECT_EQ(n.m_itersThisAttempt, c.convFails == 1 ? 0u : n.m_newtonIters);
		EXPECT_EQ(warnings(messages), std::vector<std::string>{ c.warning });
	}
}


TEST(ModifiedNewtonIteration, WarningsAreOnlyComposedWhenWanted) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(2);
	messages.setLogfileVerbosityLevel(2);
	ScriptedNewton n({ -20000 });
	n.m_matrix.setUp(0.5);
	EXPECT_EQ(n.run(0.5, 5, 0.1), 2);
	EXPECT_TRUE(messages.entries.empty());
}

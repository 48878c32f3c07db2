/*	ADI integrator and its direct linear solver on the two-dimensional heat equation. */
#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KORMK_DenseMatrix.h>

#include <TIVANO_IntegratorADI.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_LESADIDirect.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using TIVANO::IntegratorADI;
using TIVANO::LESADIDirect;

namespace {

/*! Error of a run whose steps are held at h after a short start: tolerances so loose
	that no error test fails, a tight Newton coefficient, and a first step so small that
	the missing direction-1 term of the first half step does not matter. The steps grow
	tenfold from h 1e-6 to h; the end time is chosen so that the last step is a full one
	(a matrix reused for a step size within 30 % would end Newton early, as with any
	modified Newton iteration at loose tolerances).
*/
double fixedStepError(double h) {
	HeatModel2D model(9, 7);
	model.m_dt0 = h*1e-6;
	double T = 0;
	double d = model.m_dt0;
	for (int i=0; i<7; ++i) {
		T += d;
		d = std::min(10*d, h);
	}
	for (long k=0; k<std::lround(0.1/h); ++k)
		T += h;
	IntegratorADI integrator;
	integrator.relTol = 1e3;
	integrator.absTol = 1e3;
	integrator.nonlinConvCoef = 1e-12;
	integrator.maxTimeStep = h;
	integrator.stopTime = T;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	while (integrator.t() < T)
		EXPECT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.t(), T);
	const double * y = integrator.y_out(T);
	double err = 0;
	for (unsigned int k=0; k<model.unknownCount(); ++k)
		err = std::max(err, std::fabs(y[k] - model.exact(k, T)));
	return err;
}

/*! b = (I - gamma J_d) x of the (linear) model for direction d. */
std::vector<double> iterationMatrixTimes(const HeatModel2D & model, int d, double gamma, const std::vector<double> & x) {
	std::vector<double> f(x.size());
	model.evaluate(x.data(), f.data(), d);
	std::vector<double> b(x.size());
	for (unsigned int i=0; i<x.size(); ++i)
		b[i] = x[i] - gamma*f[i];
	return b;
}

} // namespace


TEST(IntegratorADI, ConvergesWithSecondOrder) {
	double e1 = fixedStepError(0.005);
	double e2 = fixedStepError(0.0025);
	double e3 = fixedStepError(0.00125);
	EXPECT_NEAR(std::log2(e1/e2), 2.0, 0.15);
	EXPECT_NEAR(std::log2(e2/e3), 2.0, 0.1);
}


TEST(IntegratorADI, LastStepIsShortenedToTheStopTime) {
	// the initial profile is an eigenvector of both direction operators, so each step
	// multiplies it by the Peaceman-Rachford factor (the first step without the explicit
	// direction-1 term)
	HeatModel2D model(6, 6);
	model.m_dt0 = 0.01;
	IntegratorADI integrator;
	integrator.relTol = 1e3;
	integrator.absTol = 1e3;
	integrator.nonlinConvCoef = 1e-12;
	integrator.maxTimeStep = 0.01;
	integrator.stopTime = 0.035;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	for (int s=0; s<4; ++s)
		ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.t(), 0.035);
	EXPECT_NEAR(integrator.dt(), 0.005, 1e-15);

	double sx = std::sin(M_PI*model.m_hx/2), sy = std::sin(M_PI*model.m_hy/2);
	double lx = -4*sx*sx/(model.m_hx*model.m_hx), ly = -4*sy*sy/(model.m_hy*model.m_hy);
	auto R = [&](double dt) { return (1 + dt/2*ly)*(1 + dt/2*lx)/((1 - dt/2*lx)*(1 - dt/2*ly)); };
	double R1 = (1 + 0.005*lx)/((1 - 0.005*lx)*(1 - 0.005*ly));
	double factor = R1*R(0.01)*R(0.01)*R(0.005);
	const double * y = integrator.y_out(0.035);
	for (unsigned int k=0; k<model.unknownCount(); ++k)
		EXPECT_NEAR(y[k], model.m_y0[k]*factor, 1e-9) << k;
}


TEST(IntegratorADI, ErrorControlledRun) {
	auto run = [](double relTol, unsigned int & steps, unsigned int & fails) {
		HeatModel2D model(8, 8);
		model.m_dt0 = 1e-4;
		IntegratorADI integrator;
		integrator.relTol = relTol;
		integrator.absTol = relTol*1e-3;
		const double T = 0.05;
		integrator.stopTime = T;
		integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
		while (integrator.t() < T) {
			integrator.step();
			EXPECT_EQ(model.direction(), TIVANO::ModelInterfaceADI::ADI_ALL);
		}
		steps = integrator.m_steps;
		fails = integrator.m_errTestFails;
		const double * y = integrator.y_out(T);
		double err = 0, scale = 0;
		for (unsigned int k=0; k<model.unknownCount(); ++k) {
			err = std::max(err, std::fabs(y[k] - model.exact(k, T)));
			scale = std::max(scale, std::fabs(model.exact(k, T)));
		}
		return err/scale;
	};
	unsigned int steps3, steps4, fails3, fails4;
	double e3 = run(1e-3, steps3, fails3);
	double e4 = run(1e-4, steps4, fails4);
	EXPECT_LT(e3, 2e-2);
	EXPECT_LT(e4, e3);
	EXPECT_GT(steps4, steps3);
	// the first step lacks the explicit direction-1 term and is shortened by the error test
	EXPECT_GT(fails3 + fails4, 0u);
}


TEST(IntegratorADI, InitChecksAndStatistics) {
	DecayModel plain({1.0});
	IntegratorADI integrator;
	try {
		integrator.init(&plain, 0, plain.initialStates(), nullptr, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid model implementation, expected model implementing the interface of ModelInterfaceADI.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[IntegratorADI::init]");
	}

	TempDir dir;
	HeatModel2D model(5, 5);
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	EXPECT_EQ(integrator.dt(), model.m_dt0);
	EXPECT_EQ(integrator.m_lesADIDirect->m_elementCount, 25u);
	integrator.writeStatisticsHeader(KOR::Path(dir.m_path.string()), false);
	integrator.step();
	integrator.writeStatistics();
	std::vector<std::string> lines = readLines(dir.path("integrator_ADI_stats.tsv"));
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], std::string(20, ' ') + "Time\t    Steps\t RhsEvals\t NJacEvals\t NIters\t"
			  "  NDiverged\t NConvFails\t  NErrFails\t   TruncError\t  ResError\t   SplitError\t  StepSize [s]");
	// the time is followed directly by the step count
	char expected[100];
	std::snprintf(expected, sizeof(expected), "%25.4f%10u\t", integrator.t(), 1u);
	EXPECT_EQ(lines[1].compare(0, 36, expected), 0) << lines[1];
	EXPECT_EQ(integrator.serializationSize(), 0u);
}


TEST(IntegratorADI, RepeatedInitStartsOver) {
	HeatModel2D model(5, 5);
	IntegratorADI integrator;
	std::vector<double> runs[2];
	for (std::vector<double> & result : runs) {
		integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
		for (int s=0; s<5; ++s)
			integrator.step();
		const double * y = integrator.y_out(integrator.t());
		result.assign(y, y + model.unknownCount());
	}
	for (unsigned int k=0; k<model.unknownCount(); ++k) {
		EXPECT_TRUE(std::isfinite(runs[1][k]));
		EXPECT_NEAR(runs[1][k], runs[0][k], 1e-12);
	}
}


TEST(IntegratorADI, ModelAbort) {
	HeatModel2D model(5, 5);
	IntegratorADI integrator;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	model.m_failFromCall = model.m_ydotCalls + 1;
	model.m_failCode = 2;
	try {
		integrator.step();
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Aborting simulation (signaled from within model).");
		EXPECT_EQ(ex.messageStack().back().m_where, "[IntegratorADI::handleErrors]");
	}
}


TEST(LESADIDirect, SolvesDirectionSystemsWithBlocks) {
	// two equations per element, coupled inside each element in direction 0
	for (unsigned int E : {1u, 2u}) {
		SCOPED_TRACE(E);
		HeatModel2D model(6, 5, E, 3.0);
		IntegratorADI integrator;
		LESADIDirect & les = *integrator.m_lesADIDirect;
		les.init(&model, &integrator, nullptr, nullptr);
		const double gamma = 0.01;
		std::vector<double> x(model.unknownCount());
		for (unsigned int i=0; i<x.size(); ++i)
			x[i] = std::cos(0.3*i);
		for (int d : {0, 1}) {
			SCOPED_TRACE(d);
			model.setDirection(d);
			unsigned int callsBefore = model.m_ydotCalls;
			unsigned int rhsBefore = les.m_nRHSEvals;
			ASSERT_EQ(les.setup(model.initialStates(), nullptr, nullptr, gamma), 0);
			EXPECT_EQ(model.m_ydotCalls - callsBefore, 3*E + 1);
			EXPECT_EQ(les.m_nRHSEvals - rhsBefore, 3*E);
			std::vector<double> b = iterationMatrixTimes(model, d, gamma, x);
			les.solve(b.data());
			for (unsigned int i=0; i<x.size(); ++i)
				EXPECT_NEAR(b[i], x[i], 1e-6) << i;
		}
		// the factors of direction 0 survive the set-up of direction 1
		model.setDirection(0);
		std::vector<double> b = iterationMatrixTimes(model, 0, gamma, x);
		les.solve(b.data());
		for (unsigned int i=0; i<x.size(); ++i)
			EXPECT_NEAR(b[i], x[i], 1e-6) << i;
		EXPECT_EQ(les.m_nJacEvals, 2u);
	}
}


TEST(LESADIDirect, InitErrorsAndSmallGrids) {
	IntegratorADI adi;
	TIVANO::IntegratorImplicitEuler implicitEuler;
	DecayModel plain({1.0});
	HeatModel2D model(3, 1);
	LESADIDirect les;
	try {
		les.init(&plain, &adi, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing ADI direct  linear solver: solver is only defined for model types derivated from ModelInterfaceADI");
		EXPECT_EQ(ex.messageStack().back().m_where, "[LESADIDirect::init]");
	}
	try {
		les.init(&model, &implicitEuler, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing ADI direct linear solver: solver is only defined for ADI integrator");
	}
	les.init(&model, &adi, nullptr, nullptr);
	model.setDirection(0);
	EXPECT_EQ(les.setup(model.initialStates(), nullptr, nullptr, 0.1), -1) << "fewer than four elements";
}

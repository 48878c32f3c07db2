/*	Tests of the block-tridiagonal SUNMatrix and SUNLinearSolver and of the
	block-tridiagonal module in CVODE: products and solutions against a dense
	assembly for every size (fewer than four block rows included), singular
	matrices, the matrix operations CVODE uses, and integrations with non-zero
	extra blocks that must follow the dense module step by step.
*/
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include <KORMK_BlockTridiagMatrix.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_LESBTridiag.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_SUNBTridiag.h>
#include <TIVANO_SundialsHandles.h>

#include <VallornTestSupport.h>

#include "CVODETestModels.h"

using namespace TIVANO;

namespace {

/*! Fixture with a SUNDIALS context. */
class SUNBTridiag : public ::testing::Test {
protected:
	void SetUp() override {
		SUNContext ctx = nullptr;
		ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
		m_ctx.reset(ctx);
	}
	/*! Fills every block (extra blocks included when they exist) with distinct values;
		the diagonal blocks are dominant.
	*/
	static void fill(KORMK::BlockTridiagMatrix & M) {
		const unsigned int nb = M.m_n, m = M.m_m;
		for (unsigned int i=0; i<nb; ++i)
			for (unsigned int q=0; q<m; ++q)
				for (unsigned int p=0; p<m; ++p) {
					double v = 0.1*std::sin(1.0 + i + 3*p + 7*q);
					M.D(i)[p + q*m] = v + ((p == q) ? 4.0 + 0.5*i : 0.0);
					M.L(i)[p + q*m] = 0.3*std::cos(2.0 + i + p - q);
					M.U(i)[p + q*m] = 0.25*std::sin(3.0 + 2*i + p*q);
				}
		if (nb < 3) {
			// no extra blocks: L0 and U(nb-1) stand for blocks outside the matrix
			std::fill(M.L(0), M.L(0) + m*m, 0.0);
			std::fill(M.U(nb - 1), M.U(nb - 1) + m*m, 0.0);
		}
	}
	/*! Dense (row-major) assembly of the matrix, extra blocks at (0, 2) and (nb-1, nb-3). */
	static std::vector<double> dense(const KORMK::BlockTridiagMatrix & M) {
		const unsigned int nb = M.m_n, m = M.m_m, n = nb*m;
		std::vector<double> A(n*n, 0.0);
		auto put = [&](const double * B, unsigned int bi, unsigned int bj) {
			for (unsigned int p=0; p<m; ++p)
				for (unsigned int q=0; q<m; ++q)
					A[(bi*m + p)*n + bj*m + q] += B[p + q*m];
		};
		for (unsigned int i=0; i<nb; ++i) {
			put(M.D(i), i, i);
			if (i > 0)
				put(M.L(i), i, i - 1);
			if (i + 1 < nb)
				put(M.U(i), i, i + 1);
		}
		if (nb >= 3) {
			put(M.L(0), 0, 2);
			put(M.U(nb - 1), nb - 1, nb - 3);
		}
		return A;
	}
	SUNContextHolder m_ctx;
};

} // namespace


TEST_F(SUNBTridiag, ProductAndSolutionForEverySize) {
	for (unsigned int nb=1; nb<=6; ++nb)
		for (unsigned int m=1; m<=3; ++m) {
			SCOPED_TRACE(::testing::Message() << "nb=" << nb << " m=" << m);
			const unsigned int n = nb*m;
			SUNMatrixHolder A(SUNBTridiagMatrix(nb, m, m_ctx.get()));
			SUNLinearSolverHolder LS(SUNLinSol_BTridiag(nb, m, m_ctx.get()));
			ASSERT_TRUE(A && LS);
			ASSERT_TRUE(SUNBTridiagMatrix_Is(A.get()));
			KORMK::BlockTridiagMatrix & M = SUNBTridiagMatrix_Content(A.get());
			fill(M);
			std::vector<double> D = dense(M);
			NVectorHolder x(N_VNew_Serial(n, m_ctx.get())), b(N_VNew_Serial(n, m_ctx.get())), s(N_VNew_Serial(n, m_ctx.get()));
			double * xd = N_VGetArrayPointer(x.get());
			for (unsigned int i=0; i<n; ++i)
				xd[i] = 1.0 + 0.5*i - 0.07*i*i;
			ASSERT_EQ(SUNMatMatvec(A.get(), x.get(), b.get()), SUNMAT_SUCCESS);
			const double * bd = N_VGetArrayPointer(b.get());
			for (unsigned int i=0; i<n; ++i) {
				double ref = 0;
				for (unsigned int j=0; j<n; ++j)
					ref += D[i*n + j]*xd[j];
				EXPECT_NEAR(bd[i], ref, 1e-13) << i;
			}
			ASSERT_EQ(SUNLinSolInitialize(LS.get()), SUNLS_SUCCESS);
			ASSERT_EQ(SUNLinSolSetup(LS.get(), A.get()), SUNLS_SUCCESS);
			EXPECT_EQ(SUNLinSolLastFlag(LS.get()), 0);
			ASSERT_EQ(SUNLinSolSolve(LS.get(), A.get(), s.get(), b.get(), 0), SUNLS_SUCCESS);
			const double * sd = N_VGetArrayPointer(s.get());
			for (unsigned int i=0; i<n; ++i)
				EXPECT_NEAR(sd[i], xd[i], 1e-12) << i;
		}
}


TEST_F(SUNBTridiag, SingularMatrixIsRecoverableFailure) {
	for (unsigned int nb : {2u, 5u}) {
		SCOPED_TRACE(nb);
		SUNMatrixHolder A(SUNBTridiagMatrix(nb, 2, m_ctx.get()));
		SUNLinearSolverHolder LS(SUNLinSol_BTridiag(nb, 2, m_ctx.get()));
		KORMK::BlockTridiagMatrix & M = SUNBTridiagMatrix_Content(A.get());
		fill(M);
		// block row 1 entirely zero: singular whatever the method
		std::fill(M.D(1), M.D(1) + 4, 0.0);
		std::fill(M.L(1), M.L(1) + 4, 0.0);
		std::fill(M.U(1), M.U(1) + 4, 0.0);
		EXPECT_EQ(SUNLinSolSetup(LS.get(), A.get()), SUNLS_LUFACT_FAIL);
		EXPECT_GT(SUNLinSolLastFlag(LS.get()), 0);
	}
}


TEST_F(SUNBTridiag, MatrixOperations) {
	SUNMatrixHolder A(SUNBTridiagMatrix(5, 2, m_ctx.get()));
	fill(SUNBTridiagMatrix_Content(A.get()));
	SUNMatrixHolder B(SUNMatClone(A.get()));
	ASSERT_TRUE(B);
	EXPECT_EQ(SUNMatGetID(B.get()), SUNMATRIX_CUSTOM);
	for (double v : SUNBTridiagMatrix_Content(B.get()).m_data)
		EXPECT_EQ(v, 0);
	ASSERT_EQ(SUNMatCopy(A.get(), B.get()), SUNMAT_SUCCESS);
	EXPECT_EQ(SUNBTridiagMatrix_Content(B.get()).m_data, SUNBTridiagMatrix_Content(A.get()).m_data);
	// B = -0.5 B + I
	ASSERT_EQ(SUNMatScaleAddI(-0.5, B.get()), SUNMAT_SUCCESS);
	std::vector<double> a = dense(SUNBTridiagMatrix_Content(A.get()));
	std::vector<double> b = dense(SUNBTridiagMatrix_Content(B.get()));
	for (unsigned int i=0; i<10; ++i)
		for (unsigned int j=0; j<10; ++j)
			EXPECT_DOUBLE_EQ(b[i*10 + j], -0.5*a[i*10 + j] + (i == j ? 1.0 : 0.0));
	// A = 2 A + B
	ASSERT_EQ(SUNMatScaleAdd(2.0, A.get(), B.get()), SUNMAT_SUCCESS);
	std::vector<double> c = dense(SUNBTridiagMatrix_Content(A.get()));
	for (unsigned int k=0; k<100; ++k)
		EXPECT_DOUBLE_EQ(c[k], 2*a[k] + b[k]);
	ASSERT_EQ(SUNMatZero(A.get()), SUNMAT_SUCCESS);
	for (double v : SUNBTridiagMatrix_Content(A.get()).m_data)
		EXPECT_EQ(v, 0);
	// shapes must match
	SUNMatrixHolder other(SUNBTridiagMatrix(4, 2, m_ctx.get()));
	EXPECT_EQ(SUNMatCopy(A.get(), other.get()), SUNMAT_ILL_INPUT);
	// no empty matrices or solvers
	EXPECT_EQ(SUNBTridiagMatrix(0, 2, m_ctx.get()), nullptr);
	EXPECT_EQ(SUNLinSol_BTridiag(3, 0, m_ctx.get()), nullptr);
}


namespace {

/*! Integrates the model with the given solver; returns the step times and the final state. */
void integrate(CVODETest::CVTestModel & model, LESInterface & les, std::vector<double> & times, std::vector<double> & y) {
	IntegratorSundialsCVODE integrator;
	integrator.relTol = 1e-8;
	integrator.absTol = 1e-12;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	while (integrator.t() < model.endTime()) {
		ASSERT_EQ(integrator.step(), 1);
		times.push_back(integrator.t());
	}
	const double * yt = integrator.y_out(model.endTime());
	y.assign(yt, yt + model.unknownCount());
	// the counters come from the integrator, which ends with this function
	les.updateStatistics();
}

} // namespace


TEST(CVODEBTridiag, FollowsDenseModuleForEveryChainLength) {
	// N = 1 ... 3 need the dense fallback of the factorisation; N >= 3 has non-zero extra blocks
	for (unsigned int N : {1u, 2u, 3u, 4u, 5u, 9u}) {
		SCOPED_TRACE(N);
		CVODETest::CVBoundaryStencilModel modelDense(N), modelBT(N);
		modelDense.m_tEnd = modelBT.m_tEnd = 0.3;
		LESDense dense;
		LESBTridiag btridiag(N, 2);
		std::vector<double> tDense, yDense, tBT, yBT;
		integrate(modelDense, dense, tDense, yDense);
		integrate(modelBT, btridiag, tBT, yBT);
		ASSERT_FALSE(::testing::Test::HasFailure());
		EXPECT_EQ(tBT.size(), tDense.size());
		for (std::size_t k=0; k<yDense.size(); ++k)
			EXPECT_NEAR(yBT[k], yDense[k], 1e-8*std::fabs(yDense[k]) + 1e-12) << k;
		EXPECT_EQ(btridiag.m_nRHSEvals, 6*btridiag.m_nJacEvals);
	}
}


TEST(CVODEBTridiag, HeatEquationWithTwoFields) {
	CVODETest::CVHeatModel1D model(25, 2, 20.0, 0.2);
	model.m_tEnd = 0.1;
	LESBTridiag btridiag(25, 2);
	std::vector<double> t, y;
	integrate(model, btridiag, t, y);
	for (unsigned int k=0; k<model.unknownCount(); ++k)
		EXPECT_NEAR(y[k], model.exact(k, model.m_tEnd), 1e-6);
}


TEST(CVODEBTridiag, FailuresInsideTheJacobian) {
	// the first Jacobian is generated from model call 3 on (call 1: the initial
	// derivatives, call 2: the first Newton residual)
	{
		CVODETest::CVBoundaryStencilModel model(5);
		model.m_tEnd = 0.1;
		model.m_failAtCall = 5;
		model.m_failCode = 1;
		LESBTridiag btridiag(5, 2);
		LESDense dense;
		CVODETest::CVBoundaryStencilModel reference(5);
		reference.m_tEnd = 0.1;
		std::vector<double> t, y, tRef, yRef;
		// a recoverable failure: CVODE retries with a smaller step and gets there
		integrate(model, btridiag, t, y);
		integrate(reference, dense, tRef, yRef);
		for (std::size_t k=0; k<y.size(); ++k)
			EXPECT_NEAR(y[k], yRef[k], 1e-6*std::fabs(yRef[k]) + 1e-10);
	}
	{
		CVODETest::CVBoundaryStencilModel model(5);
		model.m_failAtCall = 5;
		model.m_failCode = 2;
		LESBTridiag btridiag(5, 2);
		IntegratorSundialsCVODE integrator;
		VallornTest::CapturingMessageHandler messages;
		integrator.init(&model, 0, model.initialStates(), &btridiag, nullptr, nullptr);
		EXPECT_EQ(integrator.step(), -1);
		bool reported = false;
		for (const auto & e : messages.entries)
			if (e.type == KOR::MSG_ERROR && e.text.find("The Jacobian routine failed in an unrecoverable manner.") != std::string::npos)
				reported = true;
		EXPECT_TRUE(reported);
	}
}

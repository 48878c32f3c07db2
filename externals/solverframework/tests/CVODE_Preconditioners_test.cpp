/*	Tests of the band, ILU(0), ILUT and ADI preconditioners against the exact
	iteration matrices of model problems: P^-1 (M v) = v where the
	preconditioner is exact, failures of the factorisations reported to the
	integrator, the difference-quotient grouping on tiny grids, the solve
	sides, statistics files and the errors for unsuitable partners.
*/
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_LESGMRES.h>
#include <TIVANO_PrecondADI.h>
#include <TIVANO_PrecondADISparse.h>
#include <TIVANO_PrecondBand.h>
#include <TIVANO_PrecondILU.h>
#include <TIVANO_PrecondILUT.h>

#include <KOR_Path.h>

#include <VallornTestSupport.h>

#include "CVODETestModels.h"

using namespace CVODETest;
using namespace TIVANO;

namespace {

/*! A CSR Jacobian with the model's exact pattern and exact values (as a set-up
	without rounding of difference quotients would leave them).
*/
std::unique_ptr<JacobianSparseCSR> csrJacobianAt(CVTestModel & model, const double * /*y*/) {
	std::vector<unsigned int> ia, ja;
	jacobianPattern(model, ia, ja);
	std::unique_ptr<JacobianSparseCSR> jac(
				new JacobianSparseCSR(model.unknownCount(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
	jac->init(&model);
	for (unsigned int i=0; i<model.unknownCount(); ++i)
		for (unsigned int k=ia[i]; k<ia[i+1]; ++k)
			jac->data()[k] = model.jacobian(i, ja[k]);
	return jac;
}

/*! w = (I - c J) v with the model's exact Jacobian of its current direction. */
std::vector<double> applyM(const CVTestModel & model, double c, const std::vector<double> & v) {
	const unsigned int n = model.unknownCount();
	std::vector<double> w(n, 0.0);
	for (unsigned int i=0; i<n; ++i) {
		double s = v[i];
		for (unsigned int j=0; j<n; ++j)
			s -= c*model.jacobian(i, j)*v[j];
		w[i] = s;
	}
	return w;
}

std::vector<double> testVector(unsigned int n) {
	std::vector<double> v(n);
	for (unsigned int i=0; i<n; ++i)
		v[i] = std::sin(0.7*i + 0.3) + 0.1*i;
	return v;
}

/*! Applies the preconditioner's solve() for side lr. */
std::vector<double> precSolve(PrecondInterface & p, const std::vector<double> & r, double gamma, int lr) {
	std::vector<double> z(r.size(), 0.0);
	EXPECT_EQ(p.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), gamma, 0, lr), 0);
	return z;
}

/*! A model without the ADI extension. */
class PlainModel : public ModelInterface {
public:
	unsigned int unknownCount() const override { return 2; }
	const double * initialStates() const override { return m_y; }
	double startTime() const override { return 0; }
	double initialTimeStep() const override { return 1e-3; }
	double endTime() const override { return 1; }
	int setTime(double) override { return 0; }
	double currentTime() const override { return 0; }
	int setY(const double *) override { return 0; }
	int ydot(double * f) override { f[0] = f[1] = 0; return 0; }
	double m_y[2] = {1, 1};
};

/*! A Jacobian that is neither dense nor sparse. */
class OtherJacobian : public JacobianInterface {
public:
	void init(ModelInterface *) override {}
	int setup(double, const double *, const double *, const double *, double) override { return 0; }
	int jacTimesVec(const double *, double *) const override { return 0; }
	unsigned int nRHSEvals() const override { return 0; }
};

} // namespace


TEST(PrecondBand, ExactForTridiagonalAndReusesSavedJacobian) {
	CVHeatModel1D model(12);
	std::vector<double> y = testVector(12);
	std::unique_ptr<JacobianSparseCSR> jac = csrJacobianAt(model, y.data());
	PrecondBand p(1, 1, PrecondInterface::PS_LEFT);
	VallornTest::CapturingMessageHandler messages;
	p.init(&model, nullptr, jac.get());
	EXPECT_EQ(messages.countText("PrecondBand uses provided JacobianInterface implementation to retrieve Jacobian data.\n"), 1u);
	bool updated = false;
	ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, 1e-3), 0);
	EXPECT_TRUE(updated);
	std::vector<double> v = testVector(12);
	std::vector<double> z = precSolve(p, applyM(model, 1e-3, v), 1e-3, 1);
	for (unsigned int i=0; i<12; ++i)
		EXPECT_NEAR(z[i], v[i], 1e-9);
	// jok: the saved Jacobian with a new gamma
	updated = true;
	ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, true, updated, 5e-3), 0);
	EXPECT_FALSE(updated);
	z = precSolve(p, applyM(model, 5e-3, v), 5e-3, 1);
	for (unsigned int i=0; i<12; ++i)
		EXPECT_NEAR(z[i], v[i], 1e-9);
	// a singular iteration matrix is the positive LU result
	CVDecayModel growth(std::vector<double>(4, -1.0));
	std::vector<double> y4(4, 1.0);
	std::unique_ptr<JacobianSparseCSR> jac4 = csrJacobianAt(growth, y4.data());
	PrecondBand p4(0, 0, PrecondInterface::PS_LEFT);
	p4.init(&growth, nullptr, jac4.get());
	EXPECT_GT(p4.setupODE(0, y4.data(), nullptr, nullptr, false, updated, 1.0), 0);
	// serialisation: both matrices
	EXPECT_EQ(p.serializationSize(), 2*p.m_M.serializationSize());
	std::vector<char> buffer(p.serializationSize());
	void * ptr = buffer.data();
	p.serialize(&ptr);
	EXPECT_EQ(static_cast<char*>(ptr) - buffer.data(), static_cast<long>(buffer.size()));
}


TEST(PrecondBand, Errors) {
	CVHeatModel1D model(6);
	std::vector<double> y(6, 1.0);
	VallornTest::CapturingMessageHandler messages;
	PrecondBand unequal(1, 2, PrecondInterface::PS_LEFT);
	std::unique_ptr<JacobianSparseCSR> jac = csrJacobianAt(model, y.data());
	VallornTest::expectKORException([&]() { unequal.init(&model, nullptr, jac.get()); },
		"No band preconditioner implementation available for ml != mu or missig Jacobian interface.", "[PrecondBand::init]");
	OtherJacobian other;
	PrecondBand p(1, 1, PrecondInterface::PS_LEFT);
	p.init(&model, nullptr, &other);
	bool updated = false;
	VallornTest::expectKORException([&]() { p.setupODE(0, y.data(), nullptr, nullptr, false, updated, 0.1); },
		"No transfer algorithm from selected Jacobian matrix implementation toBand preconditioner implemented, "
		"currently supported are JacobianDense and JacobianSparse!", "[PrecondBand::setupODE]");
}


TEST(PrecondILU, ExactForTridiagonalAndReportsFailedPivot) {
	CVHeatModel1D model(10);
	std::vector<double> y = testVector(10);
	std::unique_ptr<JacobianSparseCSR> jac = csrJacobianAt(model, y.data());
	PrecondILU p(PrecondInterface::PS_RIGHT);
	EXPECT_EQ(p.precondSide(), 2);
	p.init(&model, nullptr, jac.get());
	bool updated = false;
	ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, 2e-3), 0);
	EXPECT_FALSE(updated);
	std::vector<double> v = testVector(10);
	std::vector<double> z = precSolve(p, applyM(model, 2e-3, v), 2e-3, 2);
	for (unsigned int i=0; i<10; ++i)
		EXPECT_NEAR(z[i], v[i], 1e-9);
	EXPECT_EQ(p.serializationSize(), 8u*jac->nnz());

	// y' = y with gamma 1: M = 0 on the diagonal, the factorisation fails in row 1
	CVDecayModel growth(std::vector<double>(3, -1.0));
	std::vector<double> y3(3, 1.0);
	std::unique_ptr<JacobianSparseCSR> jac3 = csrJacobianAt(growth, y3.data());
	PrecondILU p3(PrecondInterface::PS_LEFT);
	p3.init(&growth, nullptr, jac3.get());
	EXPECT_EQ(p3.setupODE(0, y3.data(), nullptr, nullptr, false, updated, 1.0), 1);

	OtherJacobian other;
	PrecondILU bad(PrecondInterface::PS_LEFT);
	VallornTest::expectKORException([&]() { bad.init(&model, nullptr, &other); },
		"PrecondILU requires a sparse Jacobian (JacobianSparseEID or JacobianSparseCSR).", "[PrecondILU::init]");
}


TEST(PrecondILUT, FactorisationFailureIsReturned) {
	// y' = y with gamma 1: a zero diagonal; the set-up used to report success
	CVDecayModel growth(std::vector<double>(3, -1.0));
	std::vector<double> y(3, 1.0);
	std::unique_ptr<JacobianSparseCSR> jac = csrJacobianAt(growth, y.data());
	PrecondILUT p(PrecondInterface::PS_LEFT, 3);
	p.init(&growth, nullptr, jac.get());
	bool updated = false;
	VallornTest::StdoutCapture out;
	EXPECT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, 1.0), 1);
	std::string printed = out.finish();
	EXPECT_NE(printed.find("zero row encountered."), std::string::npos) << printed;
	// an illegal fill limit cannot be cured by a smaller step
	PrecondILUT illegal(PrecondInterface::PS_LEFT, -1);
	illegal.init(&growth, nullptr, jac.get());
	VallornTest::StdoutCapture out2;
	EXPECT_EQ(illegal.setupODE(0, y.data(), nullptr, nullptr, false, updated, 0.5), -1);
	EXPECT_NE(out2.finish().find("ilut: Illegal value for lfil."), std::string::npos);
	// a regular gamma factorises again
	EXPECT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, 0.5), 0);
	std::vector<double> r = {1, 2, 3};
	std::vector<double> z = precSolve(p, r, 0.5, 1);
	for (unsigned int i=0; i<3; ++i)
		EXPECT_NEAR(z[i], r[i]/0.5, 1e-12);		// M = (1 - 0.5) I
}


TEST(PrecondILUT, ExactWithEnoughFillAndDiagonalWithNone) {
	CVHeatModel1D model(10);
	std::vector<double> y = testVector(10);
	std::unique_ptr<JacobianSparseCSR> jac = csrJacobianAt(model, y.data());
	const double gamma = 1e-3;
	std::vector<double> v = testVector(10);
	std::vector<double> Mv = applyM(model, gamma, v);
	bool updated = false;
	{
		PrecondILUT p(PrecondInterface::PS_LEFT, 10);
		p.init(&model, nullptr, jac.get());
		ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, gamma), 0);
		std::vector<double> z = precSolve(p, Mv, gamma, 1);
		for (unsigned int i=0; i<10; ++i)
			EXPECT_NEAR(z[i], v[i], 1e-9);
		// set up again with other gammas, into the factors of the set-up before: exact again
		for (double g : { 20 * gamma, gamma / 4 }) {
			SCOPED_TRACE(g);
			ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, g), 0);
			z = precSolve(p, applyM(model, g, v), g, 1);
			for (unsigned int i=0; i<10; ++i)
				EXPECT_NEAR(z[i], v[i], 1e-9);
		}
	}
	{
		PrecondILUT p(PrecondInterface::PS_LEFT, 0);
		p.init(&model, nullptr, jac.get());
		ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, gamma), 0);
		std::vector<double> z = precSolve(p, Mv, gamma, 1);
		for (unsigned int i=0; i<10; ++i)
			EXPECT_NEAR(z[i], Mv[i]/(1 - gamma*model.jacobian(i, i)), 1e-12);
	}
}


TEST(PrecondADI, DirectionFactorsAndJacobianProduct) {
	CVHeatModel2D model(5, 4);
	const unsigned int n = 20;
	const double gamma = 2e-3;
	PrecondADI adi(n, 1, PrecondInterface::PS_LEFT);
	adi.init(static_cast<ModelInterface*>(&model));
	adi.init(&model, nullptr, &adi);
	std::vector<double> y = testVector(n);
	ASSERT_EQ(adi.setup(0, y.data(), nullptr, nullptr, gamma), 0);
	EXPECT_EQ(model.direction(), ModelInterfaceADI::ADI_ALL);
	EXPECT_EQ(adi.m_jacobianGenerations, 2u);
	EXPECT_EQ(adi.nRHSEvals(), 2u*3u*1u);		// 3 m evaluations per direction
	// (Jx + Jy) v is the full Jacobian product
	std::vector<double> v = testVector(n), Jv(n);
	adi.jacTimesVec(v.data(), Jv.data());
	for (unsigned int i=0; i<n; ++i) {
		double ref = 0;
		for (unsigned int j=0; j<n; ++j)
			ref += model.jacobian(i, j)*v[j];
		EXPECT_NEAR(Jv[i], ref, 1e-5*std::fabs(ref) + 1e-4) << i;
	}
	// left: z = theta My^-1 Mx^-1 r, so Mx (My z / theta) = r
	const double c = adi.m_theta*gamma;
	std::vector<double> r = testVector(n);
	std::vector<double> z = precSolve(adi, r, gamma, 1);
	for (double & x : z)
		x /= adi.m_theta;
	model.setDirection(ModelInterfaceADI::ADI_Y);
	std::vector<double> w = applyM(model, c, z);
	model.setDirection(ModelInterfaceADI::ADI_X);
	w = applyM(model, c, w);
	model.setDirection(ModelInterfaceADI::ADI_ALL);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_NEAR(w[i], r[i], 1e-6) << i;

	// side both: lr 1 applies only Mx^-1 (no theta), lr 2 only theta My^-1
	PrecondADI both(n, 1, PrecondInterface::PS_BOTH);
	both.init(static_cast<ModelInterface*>(&model));
	ASSERT_EQ(both.setup(0, y.data(), nullptr, nullptr, gamma), 0);
	z = precSolve(both, r, gamma, 1);
	model.setDirection(ModelInterfaceADI::ADI_X);
	w = applyM(model, c, z);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_NEAR(w[i], r[i], 1e-6) << i;
	z = precSolve(both, r, gamma, 2);
	for (double & x : z)
		x /= both.m_theta;
	model.setDirection(ModelInterfaceADI::ADI_Y);
	w = applyM(model, c, z);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_NEAR(w[i], r[i], 1e-6) << i;
}


TEST(PrecondADI, SingularDirectionMatrixIsReported) {
	// y' = y in both directions: theta gamma = 1 makes Mx = 0; the set-up used to return 0
	CVDecayModel growth(std::vector<double>(5, -1.0));
	PrecondADI adi(5, 1, PrecondInterface::PS_LEFT);
	adi.init(static_cast<ModelInterface*>(&growth));
	// at y = 0 the difference quotient of y' = y is exactly 1
	std::vector<double> y(5, 0.0);
	EXPECT_NE(adi.setup(0, y.data(), nullptr, nullptr, 2.0), 0);
	EXPECT_EQ(adi.setup(0, y.data(), nullptr, nullptr, 1.0), 0);
}


TEST(PrecondADI, ErrorsAndStatisticsFile) {
	PlainModel plain;
	VallornTest::CapturingMessageHandler messages;
	const std::string msg =
			"Error initializing ADI linear solver: solver is only defined for model types derivated from ModelInterfaceADI";
	PrecondADI adi(2, 1, PrecondInterface::PS_RIGHT);
	VallornTest::expectKORException([&]() { adi.init(&plain, nullptr, nullptr); }, msg, "[PrecondADI::init]");
	VallornTest::expectKORException([&]() { adi.init(static_cast<ModelInterface*>(&plain)); }, msg, "[PrecondADI::init]");
	PrecondADISparse sparse(2, PrecondInterface::PS_RIGHT);
	VallornTest::expectKORException([&]() { sparse.init(&plain, nullptr, nullptr); }, msg, "[PrecondADISparse::init]");
	CVHeatModel1D twoFields(4, 2);
	VallornTest::expectKORException([&]() { sparse.init(&twoFields, nullptr, nullptr); },
		"The sparse ADI preconditioner requires one unknown per element (the model has 2).", "[PrecondADISparse::init]");

	VallornTest::TempDir dir;
	KOR::Path logDir(dir.m_path.string());
	CVHeatModel2D model(3, 3);
	PrecondADI p(9, 1, PrecondInterface::PS_RIGHT);
	p.init(static_cast<ModelInterface*>(&model));
	p.writeStatisticsHeader(logDir, false);
	std::vector<double> y(9, 1.0);
	p.setup(0, y.data(), nullptr, nullptr, 1e-3);
	p.writeStatistics(1.5);
	p.m_statsFile.reset();
	PrecondADI q(9, 1, PrecondInterface::PS_RIGHT);
	q.init(static_cast<ModelInterface*>(&model));
	q.writeStatisticsHeader(logDir, true);
	q.writeStatistics(2.0);
	q.m_statsFile.reset();
	std::ifstream in(dir.path("precond_adiright_stats.tsv"));
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], "                    Time\tBTriDiagJacEvals\t BTriDiagRhsEvals\t     ADIParameter");
	EXPECT_EQ(lines[1], "             1.5000000000\t                2\t                6\t                0");
	EXPECT_EQ(lines[2], "             2.0000000000\t                0\t                0\t                0");
}


TEST(PrecondADISparse, TinyGridsGroupOnlyUncoupledColumns) {
	// one grid line of n nodes: bandwidth 1; columns 0 and n-1 must not share an
	// evaluation when they couple through a common row (n = 3)
	EXPECT_EQ(PrecondADISparse::columnGroups(1, 2), 2u);
	EXPECT_EQ(PrecondADISparse::columnGroups(1, 3), 3u);
	EXPECT_EQ(PrecondADISparse::columnGroups(1, 10), 3u);
	for (unsigned int n : {2u, 3u, 4u, 7u}) {
		SCOPED_TRACE(n);
		CVHeatModel1D model(n);
		PrecondADISparse p(0, PrecondInterface::PS_LEFT);
		p.init(&model, nullptr, nullptr);
		std::vector<double> y = testVector(n);
		bool updated = false;
		const double gamma = 1e-3;
		ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, gamma), 0);
		EXPECT_TRUE(updated);
		EXPECT_EQ(p.m_jacobianGenerations, 2u);
		// the 1D model has the same fluxes in both "directions": P^-1 = M^-2
		std::vector<double> v = testVector(n);
		std::vector<double> r = applyM(model, gamma, applyM(model, gamma, v));
		std::vector<double> z = precSolve(p, r, gamma, 1);
		for (unsigned int i=0; i<n; ++i)
			EXPECT_NEAR(z[i], v[i], 1e-8*(1 + std::fabs(v[i]))) << i;
		// jok reuses the saved Jacobians
		ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, true, updated, gamma), 0);
		EXPECT_FALSE(updated);
		z = precSolve(p, r, gamma, 1);
		for (unsigned int i=0; i<n; ++i)
			EXPECT_NEAR(z[i], v[i], 1e-8*(1 + std::fabs(v[i]))) << i;
	}
}


TEST(PrecondADISparse, TwoDimensionalDirectionsAndSides) {
	CVHeatModel2D model(4, 3);
	const unsigned int n = 12;
	const double gamma = 1e-3;
	PrecondADISparse p(0, PrecondInterface::PS_BOTH);
	p.init(&model, nullptr, nullptr);
	std::vector<double> y = testVector(n);
	bool updated = false;
	ASSERT_EQ(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, gamma), 0);
	std::vector<double> r = testVector(n);
	// lr 1: M0^-1 only; lr 2: M1^-1 only
	std::vector<double> z = precSolve(p, r, gamma, 1);
	model.setDirection(ModelInterfaceADI::ADI_X);
	std::vector<double> w = applyM(model, gamma, z);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_NEAR(w[i], r[i], 1e-7) << i;
	z = precSolve(p, r, gamma, 2);
	model.setDirection(ModelInterfaceADI::ADI_Y);
	w = applyM(model, gamma, z);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_NEAR(w[i], r[i], 1e-7) << i;
	// the y-direction pattern leaves out the pairs across the ends of the grid lines
	EXPECT_EQ(p.m_pattern[1][1*3 + 0], 1u);
	EXPECT_EQ(p.m_pattern[1][1*3 + 1], 5u);
	EXPECT_EQ(p.m_pattern[1][1*3 + 2], 5u);
}


TEST(PrecondADISparse, SingularFactorisationIsReported) {
	CVDecayModel growth(std::vector<double>(4, -1.0));
	PrecondADISparse p(0, PrecondInterface::PS_LEFT);
	p.init(&growth, nullptr, nullptr);
	std::vector<double> y(4, 0.0);
	bool updated = false;
	EXPECT_NE(p.setupODE(0, y.data(), nullptr, nullptr, false, updated, 1.0), 0);
}

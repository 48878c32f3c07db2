/*	Sparse difference-quotient Jacobians in EID and CSR storage. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

#include <KOR_Exception.h>
#include <KORMK_SparseMatrixCSR.h>
#include <KORMK_SparseMatrixEID.h>

#include <TIVANO_JacobianCouplings.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_JacobianSparseEID.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using TIVANO::JacobianSparseEID;
using TIVANO::JacobianSparseCSR;

namespace {

/*! Sparsity pattern as sorted column sets per row. */
typedef std::vector<std::set<unsigned int> > Pattern;

Pattern tridiagonalPattern(unsigned int n) {
	Pattern p(n);
	for (unsigned int i=0; i<n; ++i) {
		if (i > 0) p[i].insert(i-1);
		p[i].insert(i);
		if (i + 1 < n) p[i].insert(i+1);
	}
	return p;
}

/*! EID index array: each row padded with its last column up to the longest row. */
std::vector<unsigned int> eidIndex(const Pattern & p, unsigned int & elementsPerRow) {
	elementsPerRow = 0;
	for (const auto & row : p)
		elementsPerRow = std::max(elementsPerRow, static_cast<unsigned int>(row.size()));
	std::vector<unsigned int> idx;
	for (const auto & row : p) {
		std::vector<unsigned int> cols(row.begin(), row.end());
		while (cols.size() < elementsPerRow)
			cols.push_back(cols.back());
		idx.insert(idx.end(), cols.begin(), cols.end());
	}
	return idx;
}

void csrArrays(const Pattern & p, std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) {
	ia.assign(1, 0);
	ja.clear();
	for (const auto & row : p) {
		ja.insert(ja.end(), row.begin(), row.end());
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
}

void transposedArrays(const Pattern & p, std::vector<unsigned int> & iaT, std::vector<unsigned int> & jaT) {
	unsigned int n = static_cast<unsigned int>(p.size());
	Pattern t(n);
	for (unsigned int i=0; i<n; ++i)
		for (unsigned int j : p[i])
			t[j].insert(i);
	csrArrays(t, iaT, jaT);
}

/*! A linear model whose matrix has the pattern, with distinct non-zero values. */
void fillModel(LinearModel & model, const Pattern & p) {
	for (unsigned int i=0; i<p.size(); ++i) {
		model.m_y0[i] = 0.5 + 0.1*i;
		for (unsigned int j : p[i])
			model.A(i, j) = (i == j) ? -4.0 - i : 1.0 + 0.25*j - 0.1*i;
	}
}

/*! Evaluates the model at its initial states into ydot. */
std::vector<double> derivativesAtStart(LinearModel & model) {
	std::vector<double> f(model.unknownCount());
	model.setTime(0);
	model.setY(model.initialStates());
	model.ydot(f.data());
	return f;
}

void expectMatrixEquals(const KORMK::SparseMatrix & J, LinearModel & model, const Pattern & p) {
	for (unsigned int i=0; i<p.size(); ++i)
		for (unsigned int j : p[i])
			EXPECT_NEAR(J.value(i, j), model.A(i, j), 1e-5) << "(" << i << "," << j << ")";
}

/*! A tridiagonal EID Jacobian of n unknowns with colour grouping, bound to a linear
	model filled on its pattern and set up once at the model's initial states.
*/
struct ColoredTridiagonalEID {
	explicit ColoredTridiagonalEID(unsigned int n) :
		p(tridiagonalPattern(n)), idx(eidIndex(p, m)), model(n)
	{
		fillModel(model, p);
		f = derivativesAtStart(model);
		jac.reset(new JacobianSparseEID(n, m, idx.data(), true));
		jac->setColoringType(JacobianSparseEID::CT_COLORS);
		jac->init(&model);
		jac->setup(0, model.initialStates(), f.data(), nullptr, 0);
	}

	Pattern								p;
	/*! Elements per row of the EID index. */
	unsigned int						m = 0;
	std::vector<unsigned int>			idx;
	LinearModel							model;
	/*! Derivatives at the initial states. */
	std::vector<double>					f;
	std::unique_ptr<JacobianSparseEID>	jac;
};

} // namespace


TEST(JacobianSparseEID, TridiagonalColorsBandwidthAndValues) {
	const unsigned int n = 10;
	Pattern p = tridiagonalPattern(n);
	unsigned int m;
	std::vector<unsigned int> idx = eidIndex(p, m);
	LinearModel model(n);
	fillModel(model, p);
	std::vector<double> f = derivativesAtStart(model);

	struct Case { int type; unsigned int evaluations; };
	const Case cases[] = { { JacobianSparseEID::CT_NONE, n }, { JacobianSparseEID::CT_BANDWIDTH, 3 },
						   { JacobianSparseEID::CT_COLORS, 3 } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.type);
		for (bool patternFlag : { true, false }) {
			SCOPED_TRACE(patternFlag);
			JacobianSparseEID jac(n, m, idx.data(), patternFlag);
			jac.setColoringType(c.type);
			if (c.type == JacobianSparseEID::CT_BANDWIDTH) {
				EXPECT_EQ(jac.bandwidth(), 3u);
			}
			if (c.type == JacobianSparseEID::CT_COLORS) {
				ASSERT_EQ(jac.colorArrays().size(), 3u);
				EXPECT_EQ(jac.colorArrays()[0], (std::vector<unsigned int>{0, 3, 6, 9}));
			}
			jac.init(&model);
			unsigned int callsBefore = model.m_ydotCalls;
			EXPECT_EQ(jac.setup(0, model.initialStates(), f.data(), nullptr, 0.1), 0);
			EXPECT_EQ(model.m_ydotCalls - callsBefore, c.evaluations);
			EXPECT_EQ(jac.nRHSEvals(), c.evaluations);
			expectMatrixEquals(jac, model, p);
		}
	}
}


TEST(JacobianSparseEID, DiagonalPatternNeedsOneEvaluation) {
	const unsigned int n = 6;
	Pattern p(n);
	for (unsigned int i=0; i<n; ++i)
		p[i].insert(i);
	unsigned int m;
	std::vector<unsigned int> idx = eidIndex(p, m);
	LinearModel model(n);
	fillModel(model, p);
	std::vector<double> f = derivativesAtStart(model);
	JacobianSparseEID jac(n, m, idx.data(), true);
	jac.setColoringType(JacobianSparseEID::CT_COLORS);
	EXPECT_EQ(jac.colorArrays().size(), 1u);
	jac.init(&model);
	jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
	EXPECT_EQ(jac.nRHSEvals(), 1u);
	expectMatrixEquals(jac, model, p);
}


TEST(JacobianSparseEID, DensePatternGivesColorN) {
	// every column shares a row with all earlier ones: colours 1 ... n, the last one n
	const unsigned int n = 4;
	Pattern p(n);
	for (unsigned int i=0; i<n; ++i)
		for (unsigned int j=0; j<n; ++j)
			p[i].insert(j);
	unsigned int m;
	std::vector<unsigned int> idx = eidIndex(p, m);
	JacobianSparseEID jac(n, m, idx.data(), true);
	jac.setColoringType(JacobianSparseEID::CT_COLORS);
	ASSERT_EQ(jac.colorArrays().size(), n);
	EXPECT_EQ(jac.colorArrays()[n-1], std::vector<unsigned int>{n-1});
}


TEST(JacobianSparseEID, PaddedRowsContributeOnlyDistinctEntries) {
	// an arrow pattern: row 0 couples to all, the other rows only to 0 and themselves,
	// so rows 1 ... n-1 are padded
	const unsigned int n = 5;
	Pattern p(n);
	for (unsigned int j=0; j<n; ++j) {
		p[0].insert(j);
		p[j].insert(0);
		p[j].insert(j);
	}
	unsigned int m;
	std::vector<unsigned int> idx = eidIndex(p, m);
	ASSERT_EQ(m, n);
	LinearModel model(n);
	fillModel(model, p);
	std::vector<double> f = derivativesAtStart(model);
	JacobianSparseEID jac(n, m, idx.data(), true);
	jac.setColoringType(JacobianSparseEID::CT_COLORS);
	// row 0 holds every column, so every column needs its own colour
	EXPECT_EQ(jac.colorArrays().size(), n);
	jac.setColoringType(JacobianSparseEID::CT_BANDWIDTH);
	EXPECT_EQ(jac.bandwidth(), 2*(n-1) + 1);
	jac.setColoringType(JacobianSparseEID::CT_COLORS);
	jac.init(&model);
	jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
	expectMatrixEquals(jac, model, p);
	// padding entries keep the value 0
	for (unsigned int r=1; r<n; ++r)
		for (unsigned int k=2; k<m; ++k)
			EXPECT_EQ(jac.data()[r*m + k], 0.0);
}


TEST(JacobianSparseEID, ProductAndPatternCopy) {
	const unsigned int n = 7;
	ColoredTridiagonalEID setUp(n);
	LinearModel & model = setUp.model;
	JacobianSparseEID & jac = *setUp.jac;
	std::vector<double> v(n), Jv(n);
	for (unsigned int i=0; i<n; ++i)
		v[i] = 1.0 - 0.3*i;
	EXPECT_EQ(jac.jacTimesVec(v.data(), Jv.data()), 0);
	for (unsigned int i=0; i<n; ++i) {
		double expected = 0;
		for (unsigned int j=0; j<n; ++j)
			expected += model.A(i, j)*v[j];
		EXPECT_NEAR(Jv[i], expected, 1e-5);
	}
	std::unique_ptr<KORMK::SparseMatrix> copy = jac.createPatternCopy();
	ASSERT_NE(dynamic_cast<KORMK::SparseMatrixEID*>(copy.get()), nullptr);
	EXPECT_EQ(copy->dimension(), n);
	EXPECT_EQ(copy->dataSize(), jac.dataSize());
	for (unsigned int i=0; i<n; ++i)
		for (unsigned int j=0; j<n; ++j) {
			EXPECT_EQ(copy->storageIndex(i, j), jac.storageIndex(i, j));
			EXPECT_EQ(copy->value(i, j), 0.0);
		}
	EXPECT_EQ(jac.sparseMatrix(), static_cast<KORMK::SparseMatrix*>(&jac));
}


TEST(JacobianSparseEID, InitRefusesModelOfOtherSize) {
	Pattern p = tridiagonalPattern(4);
	unsigned int m;
	std::vector<unsigned int> idx = eidIndex(p, m);
	JacobianSparseEID jac(4, m, idx.data(), true);
	LinearModel model(5);
	try {
		jac.init(&model);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Mismatching dimensions in JacobianSparseEID and model.");
		ASSERT_FALSE(ex.messageStack().empty());
		EXPECT_EQ(ex.messageStack().back().m_where, "[JacobianSparseEID::init]");
	}
}


TEST(JacobianSparseEID, SerializationRoundTrip) {
	const unsigned int n = 6;
	ColoredTridiagonalEID setUp(n);
	const Pattern & p = setUp.p;
	const unsigned int m = setUp.m;
	const std::vector<unsigned int> & idx = setUp.idx;
	LinearModel & model = setUp.model;
	JacobianSparseEID & jac = *setUp.jac;
	jac.setup(0, model.initialStates(), setUp.f.data(), nullptr, 0);

	std::vector<char> buffer(jac.serializationSize());
	void * ptr = buffer.data();
	jac.serialize(&ptr);
	EXPECT_EQ(static_cast<char*>(ptr) - buffer.data(), static_cast<std::ptrdiff_t>(buffer.size()));
	// the counter is the last 4 bytes
	std::uint32_t counter;
	std::memcpy(&counter, buffer.data() + buffer.size() - 4, 4);
	EXPECT_EQ(counter, 6u);

	// into an object of the same pattern, through its matrix base
	JacobianSparseEID other(n, m, idx.data(), true);
	KORMK::SparseMatrix * asMatrix = &other;
	void * in = buffer.data();
	asMatrix->deserialize(&in);
	EXPECT_EQ(in, ptr);
	EXPECT_EQ(other.nRHSEvals(), 6u);
	expectMatrixEquals(other, model, p);

	// recreation into an empty-pattern object of another size
	unsigned int m2;
	std::vector<unsigned int> idx2 = eidIndex(tridiagonalPattern(3), m2);
	JacobianSparseEID fresh(3, m2, idx2.data(), true);
	in = buffer.data();
	fresh.recreate(&in);
	EXPECT_EQ(fresh.dimension(), n);
	EXPECT_EQ(fresh.nRHSEvals(), 6u);
	expectMatrixEquals(fresh, model, p);

	// a target of another shape refuses the data, with the matrix's message kept
	JacobianSparseEID wrong(3, m2, idx2.data(), true);
	in = buffer.data();
	try {
		wrong.deserialize(&in);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error in Sparse Jacobian EID deserialization.");
		ASSERT_GE(ex.messageStack().size(), 2u);
		EXPECT_EQ(ex.messageStack().back().m_where, "[JacobianSparseEID::deserialize]");
	}
}


TEST(JacobianSparseCSR, ColorsFromTransposedPattern) {
	// a pattern that is not structurally symmetric: row 0 couples to column 2,
	// row 2 does not couple to column 0
	const unsigned int n = 5;
	Pattern p = tridiagonalPattern(n);
	p[0].insert(2);
	std::vector<unsigned int> ia, ja, iaT, jaT;
	csrArrays(p, ia, ja);
	transposedArrays(p, iaT, jaT);
	LinearModel model(n);
	fillModel(model, p);
	std::vector<double> f = derivativesAtStart(model);

	JacobianSparseCSR jac(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data(), iaT.data(), jaT.data());
	jac.init(&model);
	jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
	EXPECT_EQ(jac.nRHSEvals(), jac.colorArrays().size());
	expectMatrixEquals(jac, model, p);

	// without the transposed pattern the rows of column 2 come from row 2's own list,
	// so the entry (0, 2) is never generated
	JacobianSparseCSR symmetric(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	symmetric.init(&model);
	symmetric.setup(0, model.initialStates(), f.data(), nullptr, 0);
	EXPECT_EQ(symmetric.value(0, 2), 0.0);
	EXPECT_NEAR(symmetric.value(1, 2), model.A(1, 2), 1e-5);
}


TEST(JacobianSparseCSR, InitSerializationAndErrors) {
	const unsigned int n = 8;
	Pattern p = tridiagonalPattern(n);
	std::vector<unsigned int> ia, ja;
	csrArrays(p, ia, ja);
	LinearModel model(n);
	fillModel(model, p);
	std::vector<double> f = derivativesAtStart(model);
	JacobianSparseCSR jac(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	{
		MessageCollector messages;
		jac.init(&model);
		EXPECT_TRUE(messages.contains("SparseMatrix: generating color arrays\n"));
		EXPECT_TRUE(messages.contains("  3 colors\n"));
		EXPECT_EQ(messages.find("  3")->id, "[JacobianSparseCSR::init]");
	}
	jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
	expectMatrixEquals(jac, model, p);

	std::vector<char> buffer(jac.serializationSize());
	void * ptr = buffer.data();
	jac.serialize(&ptr);
	EXPECT_EQ(static_cast<char*>(ptr) - buffer.data(), static_cast<std::ptrdiff_t>(buffer.size()));
	JacobianSparseCSR other(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	void * in = buffer.data();
	other.deserialize(&in);
	EXPECT_EQ(other.nRHSEvals(), 3u);
	expectMatrixEquals(other, model, p);

	std::unique_ptr<KORMK::SparseMatrix> copy = jac.createPatternCopy();
	ASSERT_NE(dynamic_cast<KORMK::SparseMatrixCSR*>(copy.get()), nullptr);
	EXPECT_EQ(copy->dataSize(), jac.dataSize());
	EXPECT_EQ(copy->value(1, 1), 0.0);

	LinearModel wrongSize(n + 1);
	try {
		jac.init(&wrongSize);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Mismatching dimensions in JacobianSparseCSR and model.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[JacobianSparseCSR::init]");
	}

	std::vector<unsigned int> ia3, ja3;
	csrArrays(tridiagonalPattern(3), ia3, ja3);
	JacobianSparseCSR small(3, static_cast<unsigned int>(ja3.size()), ia3.data(), ja3.data());
	in = buffer.data();
	try {
		small.deserialize(&in);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error in Sparse Jacobian CSR deserialization.");
		EXPECT_GE(ex.messageStack().size(), 2u);
	}
	in = buffer.data();
	small.recreate(&in);
	EXPECT_EQ(small.dimension(), n);
	expectMatrixEquals(small, model, p);
}


namespace {

/*! A symmetric pattern with a wider stencil: neighbours 1 and 3 apart. */
Pattern stencilPattern(unsigned int n) {
	Pattern p(n);
	for (unsigned int i=0; i<n; ++i) {
		for (unsigned int d : { 0u, 1u, 3u }) {
			if (i >= d) { p[i].insert(i - d); p[i - d].insert(i); }
		}
	}
	return p;
}

/*! Column j of the one-column difference quotient (f(y + h e_j) - f(y))/h with the
	Jacobians' increment h = |y_j| 1e-7 + 1e-8, for the rows of the pattern.
*/
std::vector<double> oneColumnQuotients(LinearModel & model, const Pattern & p, const std::vector<double> & f,
									   unsigned int j)
{
	const unsigned int n = static_cast<unsigned int>(p.size());
	std::vector<double> y(model.initialStates(), model.initialStates() + n);
	const double h = std::fabs(y[j])*1e-7 + 1e-8;
	y[j] += h;
	std::vector<double> fp(n);
	model.setY(y.data());
	model.ydot(fp.data());
	std::vector<double> q(n, 0.0);
	for (unsigned int i=0; i<n; ++i)
		if (p[i].count(j))
			q[i] = (fp[i] - f[i])/h;
	return q;
}

} // namespace


TEST(JacobianSparse, GroupedQuotientsEqualOneColumnQuotientsBitForBit) {
	// every grouping perturbs only columns that share no row, so each value must be
	// exactly the quotient of perturbing its column alone
	const unsigned int n = 12;
	Pattern p = stencilPattern(n);
	LinearModel model(n);
	fillModel(model, p);
	for (unsigned int i=0; i<n; ++i)
		model.m_y0[i] = (i % 2 == 0) ? 1.0 + 0.37*i : -0.013*i;
	std::vector<double> f = derivativesAtStart(model);
	std::vector<std::vector<double> > reference(n);
	for (unsigned int j=0; j<n; ++j)
		reference[j] = oneColumnQuotients(model, p, f, j);

	auto expectReference = [&](const KORMK::SparseMatrix & J) {
		for (unsigned int i=0; i<n; ++i)
			for (unsigned int j : p[i])
				EXPECT_EQ(J.value(i, j), reference[j][i]) << "(" << i << "," << j << ")";
	};

	unsigned int m;
	std::vector<unsigned int> idx = eidIndex(p, m);
	for (int type : { JacobianSparseEID::CT_NONE, JacobianSparseEID::CT_BANDWIDTH, JacobianSparseEID::CT_COLORS }) {
		for (bool patternFlag : { true, false }) {
			SCOPED_TRACE(testing::Message() << "EID type " << type << ", patternFlag " << patternFlag);
			JacobianSparseEID jac(n, m, idx.data(), patternFlag);
			jac.setColoringType(type);
			jac.init(&model);
			jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
			expectReference(jac);
			// a second set-up at the same state gives the same bits (work vectors restored)
			jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
			expectReference(jac);
		}
	}

	std::vector<unsigned int> ia, ja, iaT, jaT;
	csrArrays(p, ia, ja);
	transposedArrays(p, iaT, jaT);
	for (bool transposed : { false, true }) {
		SCOPED_TRACE(testing::Message() << "CSR, transposed " << transposed);
		JacobianSparseCSR jac(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data(),
							  transposed ? iaT.data() : nullptr, transposed ? jaT.data() : nullptr);
		jac.init(&model);
		jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
		expectReference(jac);
		jac.setup(0, model.initialStates(), f.data(), nullptr, 0);
		expectReference(jac);
		EXPECT_EQ(jac.nRHSEvals(), 2*jac.colorArrays().size());
	}
}


namespace {

/*! Tridiagonal couplings plus rows that read a shared value s = sum of w_j y_j^2 over a few
	columns j (as a pipe reads the mean temperature of the elements around it):
	f_i = (A y)_i + c_i (s + 0.1 s^2). While held, s keeps the value set.
*/
class SharedValueModel : public TestModelBase {
public:
	SharedValueModel() : TestModelBase(N) {
		for (unsigned int i=0; i<N; ++i)
			m_y0[i] = 0.8 + 0.05*i;
	}
	double shared() const {
		double s = 0;
		for (unsigned int k=0; k<2; ++k)
			s += W[k]*m_y[COLUMNS[k]]*m_y[COLUMNS[k]];
		return s;
	}
	void evaluate(double * ydot) override {
		const double s = m_held ? m_s : shared();
		for (unsigned int i=0; i<N; ++i) {
			double v = -3.0*m_y[i];
			if (i > 0) v += 1.2*m_y[i-1];
			if (i + 1 < N) v += 0.7*m_y[i+1];
			ydot[i] = v + C[i]*(s + 0.1*s*s);
		}
	}
	static const unsigned int N = 9;
	static const unsigned int COLUMNS[2];
	static const double W[2];
	static const double C[N];
	bool	m_held = false;
	double	m_s = 0;
};

const unsigned int SharedValueModel::COLUMNS[2] = { 1, 6 };
const double SharedValueModel::W[2] = { 0.25, 0.75 };
// rows 2 and 5 lie next to a shared column, 8 beyond the stencil of both
const double SharedValueModel::C[SharedValueModel::N] = { 0, 0, 1.5, 0, 0, -0.8, 0, 0, 2.0 };

/*! The model's couplings through s: the derivatives of y_j^2 from the groups, of f by s from one
	evaluation with s moved.
*/
class SharedValueCouplings : public TIVANO::JacobianCouplings {
public:
	explicit SharedValueCouplings(SharedValueModel & model) : m_model(model) {}
	unsigned int hold(const double * y) override {
		m_model.setY(y);
		m_s0 = m_model.shared();
		for (unsigned int k=0; k<2; ++k)
			m_t0[k] = y[SharedValueModel::COLUMNS[k]]*y[SharedValueModel::COLUMNS[k]];
		m_model.m_s = m_s0;
		m_model.m_held = true;
		return 0;
	}
	void groupEvaluated(const std::vector<unsigned int> & /*columns*/, const double * incr) override {
		for (unsigned int k=0; k<2; ++k) {
			const unsigned int j = SharedValueModel::COLUMNS[k];
			if (incr[j] != 0)
				m_dt[k] = (m_model.m_y[j]*m_model.m_y[j] - m_t0[k])/incr[j];
		}
	}
	unsigned int addEntries(const double * y, KORMK::SparseMatrix & J) override {
		const unsigned int n = SharedValueModel::N;
		std::vector<double> f0(n), f(n);
		const double h = std::fabs(m_s0)*1e-7 + 1e-8;
		m_model.setY(y);
		m_model.ydot(f0.data());
		m_model.m_s = m_s0 + h;
		m_model.ydot(f.data());
		m_model.m_s = m_s0;
		for (unsigned int r=0; r<n; ++r)
			for (unsigned int k=0; k<2; ++k) {
				const unsigned int pos = J.storageIndex(r, SharedValueModel::COLUMNS[k]);
				if (pos != J.dataSize())
					J.data()[pos] += (f[r] - f0[r])/h*SharedValueModel::W[k]*m_dt[k];
			}
		return 2;
	}
	void release() override {
		m_model.m_held = false;
		++m_releases;
	}
	SharedValueModel &	m_model;
	double				m_s0 = 0;
	double				m_t0[2] = { 0, 0 };
	double				m_dt[2] = { 0, 0 };
	unsigned int		m_releases = 0;
};

} // namespace


TEST(JacobianSparseCSR, CouplingsThroughASharedValueGiveTheOneColumnQuotientsWithTheStencilColours) {
	const unsigned int n = SharedValueModel::N;
	Pattern held = tridiagonalPattern(n);
	Pattern whole = held;
	for (unsigned int r=0; r<n; ++r)
		if (SharedValueModel::C[r] != 0)
			for (unsigned int j : SharedValueModel::COLUMNS)
				whole[r].insert(j);
	std::vector<unsigned int> ia, ja, iaT, jaT, hIa, hJa, hIaT, hJaT;
	csrArrays(whole, ia, ja);
	transposedArrays(whole, iaT, jaT);
	csrArrays(held, hIa, hJa);
	transposedArrays(held, hIaT, hJaT);

	SharedValueModel model;
	std::vector<double> y(model.initialStates(), model.initialStates() + n), f(n), fp(n);
	model.setY(y.data());
	model.ydot(f.data());

	// reference: every column perturbed on its own, s following the states
	std::vector<std::vector<double> > reference(n, std::vector<double>(n, 0.0));
	for (unsigned int j=0; j<n; ++j) {
		std::vector<double> yp = y;
		const double h = std::fabs(y[j])*1e-7 + 1e-8;
		yp[j] += h;
		model.setY(yp.data());
		model.ydot(fp.data());
		for (unsigned int r=0; r<n; ++r)
			reference[r][j] = (fp[r] - f[r])/h;
	}

	JacobianSparseCSR jac(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data(), iaT.data(), jaT.data());
	jac.init(&model);
	const std::size_t wholeColors = jac.colorArrays().size();
	SharedValueCouplings couplings(model);
	jac.setCouplings(&couplings, hIa.data(), hJa.data(), hIaT.data(), hJaT.data());
	EXPECT_EQ(jac.colorArrays().size(), 3u);	// those of the tridiagonal pattern
	EXPECT_GT(wholeColors, 3u);
	for (int pass=0; pass<2; ++pass) {
		SCOPED_TRACE(pass);
		jac.setup(0, y.data(), f.data(), nullptr, 0);
		EXPECT_EQ(couplings.m_releases, static_cast<unsigned int>(pass + 1));
		EXPECT_FALSE(model.m_held);
		for (unsigned int r=0; r<n; ++r)
			for (unsigned int j : whole[r])
				EXPECT_NEAR(jac.value(r, j), reference[r][j], 1e-6*std::max(1.0, std::fabs(reference[r][j])))
					<< "(" << r << "," << j << ")";
	}
	EXPECT_EQ(jac.nRHSEvals(), 2*(3 + 2));

	// without the couplings the whole pattern is coloured again
	jac.setCouplings(nullptr, nullptr, nullptr, nullptr, nullptr);
	EXPECT_EQ(jac.colorArrays().size(), wholeColors);

	// a held pattern with an entry the Jacobian does not hold
	Pattern wider = held;
	wider[0].insert(4);
	std::vector<unsigned int> wIa, wJa, wIaT, wJaT;
	csrArrays(wider, wIa, wJa);
	transposedArrays(wider, wIaT, wJaT);
	try {
		jac.setCouplings(&couplings, wIa.data(), wJa.data(), wIaT.data(), wJaT.data());
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Pattern of the coupled Jacobian generation is no part of the Jacobian's pattern.");
	}
}

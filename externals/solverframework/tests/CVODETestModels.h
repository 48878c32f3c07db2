/*	Model problems with known solutions for the CVODE integrator tests and benchmark.

	- CVDecayModel: y_i' = -k_i y_i, y_i(t) = y0_i exp(-k_i t).
	- CVStiffLinearModel: y' = A y with A = Q diag(lambda) Q, Q a Householder
	  reflection (symmetric, orthogonal), eigenvalues from -1 to -1e4; y(t) = Q exp(diag(lambda) t) Q y0.
	- CVHeatModel1D: u_t = D u_xx on (0,1), u = 0 at both ends, N interior nodes,
	  m = 1 or 2 fields per node. With two fields u, v coupled by a (u - v):
	  u_t = u_xx - a (u - v), v_t = v_xx + a (u - v). Starting from u = sin(pi x),
	  v = c sin(pi x), the sum decays with lambda and the difference with
	  lambda - 2a, where lambda is the eigenvalue of the discrete Laplacian for
	  sin(pi x): the semi-discrete solution is known exactly.
	- CVHeatModel2D: u_t = u_xx + u_yy on the unit square, u = 0 on the boundary,
	  nx x ny interior nodes, initial sin(pi x) sin(pi y), exact
	  exp((lambda_x + lambda_y) t) sin(pi x) sin(pi y). It implements the ADI
	  model interface (flux directions and element orderings).
	- CVBoundaryStencilModel: a chain whose first and last elements couple two
	  elements into the interior (one-sided boundary stencils), so that the
	  extra blocks of the block-tridiagonal matrix are non-zero.

	All models count their evaluations and can fail with a given status from a
	given ydot() call on; every model's Jacobian is known, for checking
	preconditioners and sparse Jacobians.
*/
#ifndef CVODETestModelsH
#define CVODETestModelsH

#include <cmath>
#include <cstring>
#include <vector>

#include <KOR_MessageHandler.h>

#include <TIVANO_ModelInterfaceADI.h>

namespace CVODETest {

/*! Keeps the test programs' console free of progress messages. */
struct QuietConsole {
	QuietConsole() {
		KOR::MessageHandlerStore::instance().messageHandler()->setConsoleVerbosityLevel(0);
	}
};
static QuietConsole g_quietConsole;


/*! Base of the test models: states, counters, fault injection. */
class CVTestModel : public TIVANO::ModelInterfaceADI {
public:
	explicit CVTestModel(unsigned int n) : m_y0(n, 1.0), m_y(n, 0.0) {}

	unsigned int unknownCount() const override { return static_cast<unsigned int>(m_y0.size()); }
	const double * initialStates() const override { return m_y0.data(); }
	double startTime() const override { return 0; }
	double initialTimeStep() const override { return m_dt0; }
	double endTime() const override { return m_tEnd; }
	int setTime(double t) override { m_t = t; ++m_setTimeCalls; return 0; }
	double currentTime() const override { return m_t; }
	int setY(const double * y) override {
		std::memcpy(m_y.data(), y, m_y.size()*sizeof(double));
		return 0;
	}
	int ydot(double * ydot) override {
		++m_ydotCalls;
		if (m_failAtCall != 0 && (m_ydotCalls == m_failAtCall || (m_failPermanently && m_ydotCalls > m_failAtCall)))
			return m_failCode;
		if (ydot != nullptr)
			evaluate(ydot);
		return 0;
	}

	TIVANO::JacobianInterface * jacobianInterface() override { return m_jacobian; }
	TIVANO::IntegratorInterface * integratorInterface() override { return m_integrator; }
	TIVANO::LESInterface * lesInterface() override { return m_les; }

	int calculateErrorWeights(const double * y, double * weights) override {
		++m_errorWeightCalls;
		for (unsigned int i=0; i<m_y.size(); ++i)
			weights[i] = 1.0/(m_ewtRelTol*std::fabs(y[i]) + m_ewtAbsTol);
		return 0;
	}
	bool hasErrorWeightsFunction() const override { return m_useErrorWeights; }

	// ADI services: a model without grid directions answers for one direction only
	void setDirection(int direction) override { m_direction = direction; }
	int direction() const override { return m_direction; }
	const unsigned int * elementOrderX() override { naturalOrder(); return m_orderX.data(); }
	const unsigned int * elementOrderY() override { naturalOrder(); return m_orderX.data(); }
	unsigned int elementCount() const override { return unknownCount()/equationsPerElement(); }
	unsigned int equationsPerElement() const override { return 1; }

	/*! The n derivatives at m_t and m_y. */
	virtual void evaluate(double * ydot) = 0;
	/*! Entry (i, j) of the exact Jacobian of the derivatives of the current direction. */
	virtual double jacobian(unsigned int i, unsigned int j) const = 0;

	std::vector<double>		m_y0;
	std::vector<double>		m_y;
	double					m_t = 0;
	double					m_tEnd = 1;
	double					m_dt0 = 1e-4;
	int						m_direction = ADI_ALL;

	unsigned int			m_setTimeCalls = 0;
	unsigned int			m_ydotCalls = 0;
	unsigned int			m_errorWeightCalls = 0;
	unsigned int			m_failAtCall = 0;
	bool					m_failPermanently = false;
	int						m_failCode = 0;

	bool					m_useErrorWeights = false;
	double					m_ewtRelTol = 1e-5;
	double					m_ewtAbsTol = 1e-6;

	TIVANO::JacobianInterface *		m_jacobian = nullptr;
	TIVANO::IntegratorInterface *	m_integrator = nullptr;
	TIVANO::LESInterface *			m_les = nullptr;

protected:
	void naturalOrder() {
		if (m_orderX.empty())
			for (unsigned int i=0; i<elementCount(); ++i)
				m_orderX.push_back(i);
	}
	std::vector<unsigned int>	m_orderX;
};


/*! y_i' = -k_i y_i. */
class CVDecayModel : public CVTestModel {
public:
	explicit CVDecayModel(const std::vector<double> & k) : CVTestModel(static_cast<unsigned int>(k.size())), m_k(k) {}
	void evaluate(double * ydot) override {
		for (unsigned int i=0; i<m_k.size(); ++i)
			ydot[i] = -m_k[i]*m_y[i];
	}
	double jacobian(unsigned int i, unsigned int j) const override { return (i == j) ? -m_k[i] : 0; }
	double exact(unsigned int i, double t) const { return m_y0[i]*std::exp(-m_k[i]*t); }
	std::vector<double> m_k;
};


/*! y' = A y, A = Q diag(lambda) Q with the Householder reflection Q = I - 2 v v^T / (v^T v). */
class CVStiffLinearModel : public CVTestModel {
public:
	explicit CVStiffLinearModel(unsigned int n) : CVTestModel(n), m_lambda(n), m_v(n), m_A(n*n) {
		for (unsigned int i=0; i<n; ++i) {
			// eigenvalues spread logarithmically from -1 to -1e4
			m_lambda[i] = -std::pow(10.0, 4.0*i/(n > 1 ? n - 1 : 1));
			m_v[i] = 1.0 + 0.3*i;
			m_y0[i] = 1.0 - 0.1*i;
		}
		double vv = 0;
		for (double x : m_v)
			vv += x*x;
		for (unsigned int i=0; i<n; ++i)
			for (unsigned int j=0; j<n; ++j) {
				double s = 0;
				for (unsigned int k=0; k<n; ++k)
					s += Q(i, k, vv)*m_lambda[k]*Q(k, j, vv);
				m_A[i*n + j] = s;
			}
		m_vv = vv;
	}
	void evaluate(double * ydot) override {
		unsigned int n = unknownCount();
		for (unsigned int i=0; i<n; ++i) {
			double s = 0;
			for (unsigned int j=0; j<n; ++j)
				s += m_A[i*n + j]*m_y[j];
			ydot[i] = s;
		}
	}
	double jacobian(unsigned int i, unsigned int j) const override { return m_A[i*unknownCount() + j]; }
	double exact(unsigned int i, double t) const {
		unsigned int n = unknownCount();
		double s = 0;
		for (unsigned int k=0; k<n; ++k) {
			double qy0 = 0;
			for (unsigned int j=0; j<n; ++j)
				qy0 += Q(k, j, m_vv)*m_y0[j];
			s += Q(i, k, m_vv)*std::exp(m_lambda[k]*t)*qy0;
		}
		return s;
	}
	double Q(unsigned int i, unsigned int j, double vv) const { return (i == j ? 1.0 : 0.0) - 2*m_v[i]*m_v[j]/vv; }

	std::vector<double> m_lambda;
	std::vector<double> m_v;
	std::vector<double> m_A;
	double m_vv = 1;
};


/*! Heat conduction on (0,1) with one or two coupled fields per node (see file comment). */
class CVHeatModel1D : public CVTestModel {
public:
	CVHeatModel1D(unsigned int N, unsigned int fields = 1, double coupling = 0, double secondAmplitude = 0.5)
		: CVTestModel(N*fields), m_N(N), m_fields(fields), m_a(coupling), m_c(secondAmplitude)
	{
		m_h = 1.0/(N + 1);
		for (unsigned int i=0; i<N; ++i) {
			double s = std::sin(M_PI*(i + 1)*m_h);
			m_y0[i*fields] = s;
			if (fields == 2)
				m_y0[i*fields + 1] = m_c*s;
		}
	}
	unsigned int equationsPerElement() const override { return m_fields; }
	void evaluate(double * ydot) override {
		const unsigned int m = m_fields;
		const double r = 1.0/(m_h*m_h);
		for (unsigned int i=0; i<m_N; ++i)
			for (unsigned int q=0; q<m; ++q) {
				double l = (i > 0) ? m_y[(i - 1)*m + q] : 0;
				double rr = (i + 1 < m_N) ? m_y[(i + 1)*m + q] : 0;
				double v = (l - 2*m_y[i*m + q] + rr)*r;
				if (m == 2) {
					double d = m_y[i*m] - m_y[i*m + 1];
					v += (q == 0) ? -m_a*d : m_a*d;
				}
				ydot[i*m + q] = v;
			}
	}
	double jacobian(unsigned int i, unsigned int j) const override {
		const unsigned int m = m_fields;
		unsigned int ei = i/m, qi = i%m, ej = j/m, qj = j%m;
		const double r = 1.0/(m_h*m_h);
		double v = 0;
		if (qi == qj) {
			if (ei == ej)
				v = -2*r;
			else if (ei + 1 == ej || ej + 1 == ei)
				v = r;
		}
		if (m == 2 && ei == ej)
			v += (qi == 0) ? (qj == 0 ? -m_a : m_a) : (qj == 0 ? m_a : -m_a);
		return v;
	}
	/*! Eigenvalue of sin(pi x) of the discrete Laplacian. */
	double lambda() const { double s = std::sin(M_PI*m_h/2); return -4*s*s/(m_h*m_h); }
	double exact(unsigned int k, double t) const {
		const unsigned int i = k/m_fields;
		const double s = std::sin(M_PI*(i + 1)*m_h);
		if (m_fields == 1)
			return s*std::exp(lambda()*t);
		double sum = (1 + m_c)*s*std::exp(lambda()*t);
		double diff = (1 - m_c)*s*std::exp((lambda() - 2*m_a)*t);
		return (k % 2 == 0) ? 0.5*(sum + diff) : 0.5*(sum - diff);
	}
	unsigned int	m_N;
	unsigned int	m_fields;
	double			m_a;
	double			m_c;
	double			m_h;
};


/*! u_t = u_xx + u_yy on the unit square with nx x ny interior nodes, numbered x first. */
class CVHeatModel2D : public CVTestModel {
public:
	CVHeatModel2D(unsigned int nx, unsigned int ny) : CVTestModel(nx*ny), m_nx(nx), m_ny(ny) {
		m_hx = 1.0/(nx + 1);
		m_hy = 1.0/(ny + 1);
		for (unsigned int j=0; j<ny; ++j)
			for (unsigned int i=0; i<nx; ++i)
				m_y0[i + j*nx] = std::sin(M_PI*(i + 1)*m_hx)*std::sin(M_PI*(j + 1)*m_hy);
	}
	void evaluate(double * ydot) override {
		const double rx = (m_direction == ADI_Y) ? 0 : 1.0/(m_hx*m_hx);
		const double ry = (m_direction == ADI_X) ? 0 : 1.0/(m_hy*m_hy);
		for (unsigned int j=0; j<m_ny; ++j)
			for (unsigned int i=0; i<m_nx; ++i) {
				unsigned int k = i + j*m_nx;
				double u = m_y[k];
				double w = (i > 0) ? m_y[k - 1] : 0;
				double e = (i + 1 < m_nx) ? m_y[k + 1] : 0;
				double s = (j > 0) ? m_y[k - m_nx] : 0;
				double n = (j + 1 < m_ny) ? m_y[k + m_nx] : 0;
				ydot[k] = (w - 2*u + e)*rx + (s - 2*u + n)*ry;
			}
	}
	double jacobian(unsigned int a, unsigned int b) const override {
		const double rx = (m_direction == ADI_Y) ? 0 : 1.0/(m_hx*m_hx);
		const double ry = (m_direction == ADI_X) ? 0 : 1.0/(m_hy*m_hy);
		unsigned int ia = a % m_nx, ja = a / m_nx, ib = b % m_nx, jb = b / m_nx;
		if (a == b)
			return -2*rx - 2*ry;
		if (ja == jb && (ia + 1 == ib || ib + 1 == ia))
			return rx;
		if (ia == ib && (ja + 1 == jb || jb + 1 == ja))
			return ry;
		return 0;
	}
	const unsigned int * elementOrderX() override {
		if (m_orderX.empty())
			for (unsigned int j=0; j<m_ny; ++j)
				for (unsigned int i=0; i<m_nx; ++i)
					m_orderX.push_back(i + j*m_nx);
		return m_orderX.data();
	}
	const unsigned int * elementOrderY() override {
		if (m_orderY.empty())
			for (unsigned int i=0; i<m_nx; ++i)
				for (unsigned int j=0; j<m_ny; ++j)
					m_orderY.push_back(i + j*m_nx);
		return m_orderY.data();
	}
	double lambda() const {
		double sx = std::sin(M_PI*m_hx/2), sy = std::sin(M_PI*m_hy/2);
		return -4*sx*sx/(m_hx*m_hx) - 4*sy*sy/(m_hy*m_hy);
	}
	double exact(unsigned int k, double t) const { return m_y0[k]*std::exp(lambda()*t); }

	unsigned int m_nx;
	unsigned int m_ny;
	double m_hx;
	double m_hy;
	std::vector<unsigned int> m_orderY;
};


/*! Chain of N elements with m = 2 unknowns each; interior elements couple to
	their neighbours, the first element also to element 2 and the last to
	element N - 3 (one-sided stencils), so the extra blocks are non-zero.
	Linear with a constant Jacobian.
*/
class CVBoundaryStencilModel : public CVTestModel {
public:
	explicit CVBoundaryStencilModel(unsigned int N) : CVTestModel(2*N), m_N(N), m_J(4*N*N, 0.0) {
		const unsigned int n = 2*N;
		auto J = [&](unsigned int i, unsigned int j) -> double & { return m_J[i*n + j]; };
		for (unsigned int e=0; e<N; ++e)
			for (unsigned int q=0; q<2; ++q) {
				unsigned int i = 2*e + q;
				J(i, i) = -50.0 - 10.0*q;
				J(i, 2*e + (1 - q)) = 3.0;
				if (e > 0)
					J(i, 2*(e - 1) + q) = 20.0;
				if (e + 1 < N)
					J(i, 2*(e + 1) + q) = 20.0;
			}
		if (N >= 3) {
			J(0, 4) = 7.0;
			J(1, 5) = -4.0;
			J(n - 2, n - 6) = 5.0;
			J(n - 1, n - 5) = -6.0;
		}
		for (unsigned int i=0; i<n; ++i)
			m_y0[i] = 1.0 + 0.05*i;
	}
	void evaluate(double * ydot) override {
		const unsigned int n = unknownCount();
		for (unsigned int i=0; i<n; ++i) {
			double s = 0;
			for (unsigned int j=0; j<n; ++j)
				s += m_J[i*n + j]*m_y[j];
			ydot[i] = s;
		}
	}
	unsigned int equationsPerElement() const override { return 2; }
	double jacobian(unsigned int i, unsigned int j) const override { return m_J[i*unknownCount() + j]; }
	unsigned int m_N;
	std::vector<double> m_J;
};


/*! CSR pattern (row pointers and columns) of the non-zero entries of a model's Jacobian. */
inline void jacobianPattern(const CVTestModel & model, std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) {
	const unsigned int n = model.unknownCount();
	ia.assign(1, 0);
	ja.clear();
	for (unsigned int i=0; i<n; ++i) {
		for (unsigned int j=0; j<n; ++j)
			if (i == j || model.jacobian(i, j) != 0)
				ja.push_back(j);
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
}

} // namespace CVODETest

#endif // CVODETestModelsH

/*	Small model problems with known solutions for the solver framework tests.

	- DecayModel: y_i' = -k_i y_i, exact y_i(t) = y0_i exp(-k_i t).
	- LinearModel: y' = A y with a dense matrix A (Jacobian known exactly).
	- HeatModel1D: u_t = u_xx on (0,1), u = 0 at both ends, N interior nodes; the
	  initial profile sin(pi x) is an eigenvector of the discrete Laplacian, so the
	  semi-discrete solution is exp(lambda t) sin(pi x_i) exactly.

	All models count their evaluations and can be told to return a status code
	from a given ydot() call on, and they keep their own small serialised state
	(a counter) to test the restart data path.
*/
#ifndef SolverTestModelsH
#define SolverTestModelsH

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_MessageHandler.h>

#include <VallornTestSupport.h>

#include <TIVANO_ModelInterface.h>
#include <TIVANO_ModelInterfaceADI.h>
#include <TIVANO_OutputScheduler.h>
#include <TIVANO_PrecondInterface.h>

namespace SolverTest {

/*! Keeps the console of the test programs free of the solvers' progress and
	iteration tables (the default handler shows up to verbosity 4).
*/
struct QuietConsole {
	QuietConsole() {
		KOR::MessageHandlerStore::instance().messageHandler()->setConsoleVerbosityLevel(0);
	}
};
static QuietConsole g_quietConsole;

/*! Base of the test models: state handling, counters and fault injection. */
class TestModelBase : public TIVANO::ModelInterface {
public:
	explicit TestModelBase(unsigned int n) : m_y0(n, 1.0), m_y(n, 0.0) {}

	unsigned int unknownCount() const override { return static_cast<unsigned int>(m_y0.size()); }
	const double * initialStates() const override { return m_y0.data(); }
	double startTime() const override { return m_tStart; }
	double initialTimeStep() const override { return m_dt0; }
	double endTime() const override { return m_tEnd; }
	int setTime(double t) override { m_t = t; ++m_setTimeCalls; return 0; }
	double currentTime() const override { return m_t; }
	int setY(const double * y) override {
		++m_setYCalls;
		std::memcpy(m_y.data(), y, m_y.size()*sizeof(double));
		return 0;
	}
	int ydot(double * ydot) override {
		++m_ydotCalls;
		if (m_failFromCall != 0 && m_ydotCalls >= m_failFromCall)
			return m_failCode;
		if (ydot != nullptr)
			evaluate(ydot);
		return 0;
	}

	TIVANO::LESInterface * lesInterface() override { m_calls.push_back("les"); return m_les; }
	TIVANO::IntegratorInterface * integratorInterface() override { m_calls.push_back("integrator"); return m_integrator; }
	TIVANO::PrecondInterface * preconditionerInterface() override { m_calls.push_back("precond"); return m_precond; }
	TIVANO::JacobianInterface * jacobianInterface() override { m_calls.push_back("jacobian"); return m_jacobian; }
	TIVANO::OutputScheduler * outputScheduler() override { m_calls.push_back("scheduler"); return m_scheduler; }
	void writeMetrics(double /*totalSeconds*/, std::ostream * metricsFile) override {
		++m_metricsCalls;
		if (metricsFile != nullptr)
			*metricsFile << "ModelMetrics=1\n";
	}

	void writeOutputs(double t, const double * y) override {
		m_outputTimes.push_back(t);
		m_outputStates.push_back(std::vector<double>(y, y + m_y.size()));
	}
	void stepCompleted(double t, const double * /*y*/) override { m_stepCompletedTimes.push_back(t); }
	void restartCheckpoint(double /*intervalMs*/) override { ++m_checkpoints; }

	std::size_t serializationSize() const override { return 8*m_ownStateWords; }
	void serialize(void ** dataPtr) const override {
		double * d = static_cast<double*>(*dataPtr);
		for (unsigned int i=0; i<m_ownStateWords; ++i)
			d[i] = m_ownState + i;
	}
	void deserialize(void ** dataPtr) override {
		++m_deserializeCalls;
		if (m_ownStateWords > 0)
			m_ownState = *static_cast<const double*>(*dataPtr);
	}

	/*! Writes n derivatives for the current m_t and m_y. */
	virtual void evaluate(double * ydot) = 0;

	std::vector<double>		m_y0;
	std::vector<double>		m_y;
	double					m_t = 0;
	double					m_tStart = 0;
	double					m_tEnd = 1;
	double					m_dt0 = 0.01;

	unsigned int			m_setTimeCalls = 0;
	unsigned int			m_setYCalls = 0;
	unsigned int			m_ydotCalls = 0;
	unsigned int			m_failFromCall = 0;
	int						m_failCode = 0;

	unsigned int			m_ownStateWords = 0;
	double					m_ownState = 0;
	unsigned int			m_deserializeCalls = 0;
	unsigned int			m_checkpoints = 0;

	TIVANO::LESInterface *			m_les = nullptr;
	TIVANO::IntegratorInterface *	m_integrator = nullptr;
	TIVANO::PrecondInterface *		m_precond = nullptr;
	TIVANO::JacobianInterface *		m_jacobian = nullptr;
	TIVANO::OutputScheduler *		m_scheduler = nullptr;

	std::vector<double>					m_outputTimes;
	std::vector<std::vector<double> >	m_outputStates;
	std::vector<double>					m_stepCompletedTimes;
	std::vector<std::string>			m_calls;
	unsigned int						m_metricsCalls = 0;
};


/*! y_i' = -k_i y_i. */
class DecayModel : public TestModelBase {
public:
	explicit DecayModel(const std::vector<double> & k) : TestModelBase(static_cast<unsigned int>(k.size())), m_k(k) {}
	void evaluate(double * ydot) override {
		for (unsigned int i=0; i<m_k.size(); ++i)
			ydot[i] = -m_k[i]*m_y[i];
	}
	double exact(unsigned int i, double t) const { return m_y0[i]*std::exp(-m_k[i]*(t - m_tStart)); }
	std::vector<double> m_k;
};


/*! y' = A y, A dense n x n stored row by row. */
class LinearModel : public TestModelBase {
public:
	explicit LinearModel(unsigned int n) : TestModelBase(n), m_A(n*n, 0.0) {}
	void evaluate(double * ydot) override {
		unsigned int n = unknownCount();
		for (unsigned int i=0; i<n; ++i) {
			double s = 0;
			for (unsigned int j=0; j<n; ++j)
				s += m_A[i*n + j]*m_y[j];
			ydot[i] = s;
		}
	}
	double & A(unsigned int i, unsigned int j) { return m_A[i*unknownCount() + j]; }
	std::vector<double> m_A;
};


/*! u_t = D u_xx on (0,1), zero boundary values, N interior nodes of spacing h = 1/(N+1). */
class HeatModel1D : public TestModelBase {
public:
	explicit HeatModel1D(unsigned int N, double D = 1) : TestModelBase(N), m_D(D) {
		m_h = 1.0/(N + 1);
		for (unsigned int i=0; i<N; ++i)
			m_y0[i] = std::sin(M_PI*(i + 1)*m_h);
	}
	void evaluate(double * ydot) override {
		unsigned int N = unknownCount();
		for (unsigned int i=0; i<N; ++i) {
			double l = (i > 0) ? m_y[i-1] : 0;
			double r = (i + 1 < N) ? m_y[i+1] : 0;
			ydot[i] = m_D*(l - 2*m_y[i] + r)/(m_h*m_h);
		}
	}
	/*! Eigenvalue of the initial profile. */
	double lambda() const { double s = std::sin(M_PI*m_h/2); return -m_D*4*s*s/(m_h*m_h); }
	double exact(unsigned int i, double t) const { return m_y0[i]*std::exp(lambda()*(t - m_tStart)); }
	double m_D;
	double m_h;
};


/*! u_t = D_q (u_xx + u_yy) on the unit square with zero boundary values, NX x NY
	interior nodes, E equations per element (equation q with diffusivity 1 + q), and
	optionally a local exchange a (u_q+1 - u_q) between neighbouring equations of an
	element, counted as part of the direction-0 derivative. Elements are numbered
	x-major: e = i + NX j. Without exchange the initial profile sin(pi x) sin(pi y) is
	an eigenvector of the discrete operator, so the semi-discrete solution is known.
*/
class HeatModel2D : public TIVANO::ModelInterfaceADI {
public:
	HeatModel2D(unsigned int NX, unsigned int NY, unsigned int E = 1, double exchange = 0) :
		m_NX(NX), m_NY(NY), m_E(E), m_exchange(exchange), m_y0(NX*NY*E), m_y(NX*NY*E)
	{
		m_hx = 1.0/(NX + 1);
		m_hy = 1.0/(NY + 1);
		for (unsigned int j=0; j<NY; ++j)
			for (unsigned int i=0; i<NX; ++i)
				for (unsigned int q=0; q<E; ++q)
					m_y0[q + E*(i + NX*j)] = std::sin(M_PI*(i + 1)*m_hx)*std::sin(M_PI*(j + 1)*m_hy)*(1 + 0.5*q);
		for (unsigned int j=0; j<NY; ++j)
			for (unsigned int i=0; i<NX; ++i)
				m_orderX.push_back(i + NX*j);
		for (unsigned int i=0; i<NX; ++i)
			for (unsigned int j=0; j<NY; ++j)
				m_orderY.push_back(i + NX*j);
	}

	unsigned int unknownCount() const override { return static_cast<unsigned int>(m_y0.size()); }
	const double * initialStates() const override { return m_y0.data(); }
	double startTime() const override { return 0; }
	double initialTimeStep() const override { return m_dt0; }
	double endTime() const override { return m_tEnd; }
	int setTime(double t) override { m_t = t; return 0; }
	double currentTime() const override { return m_t; }
	int setY(const double * y) override { std::memcpy(m_y.data(), y, m_y.size()*sizeof(double)); return 0; }
	int ydot(double * ydot) override {
		++m_ydotCalls;
		if (m_failFromCall != 0 && m_ydotCalls >= m_failFromCall)
			return m_failCode;
		if (ydot != nullptr)
			evaluate(m_y.data(), ydot, m_direction);
		return 0;
	}

	void setDirection(int direction) override { m_direction = direction; }
	int direction() const override { return m_direction; }
	const unsigned int * elementOrderX() override { return m_orderX.data(); }
	const unsigned int * elementOrderY() override { return m_orderY.data(); }
	unsigned int elementCount() const override { return m_NX*m_NY; }
	unsigned int equationsPerElement() const override { return m_E; }

	/*! Derivatives of the states y restricted to a direction (0, 1 or 3). */
	void evaluate(const double * y, double * f, int direction) const {
		for (unsigned int j=0; j<m_NY; ++j)
			for (unsigned int i=0; i<m_NX; ++i)
				for (unsigned int q=0; q<m_E; ++q) {
					unsigned int e = i + m_NX*j;
					double u = y[q + m_E*e];
					double D = 1 + q;
					double sum = 0;
					if (direction == 0 || direction == 3) {
						double l = (i > 0) ? y[q + m_E*(e - 1)] : 0;
						double r = (i + 1 < m_NX) ? y[q + m_E*(e + 1)] : 0;
						sum += D*(l - 2*u + r)/(m_hx*m_hx);
						if (m_E > 1) {
							unsigned int qn = (q + 1) % m_E;
							sum += m_exchange*(y[qn + m_E*e] - u);
						}
					}
					if (direction == 1 || direction == 3) {
						double b = (j > 0) ? y[q + m_E*(e - m_NX)] : 0;
						double t = (j + 1 < m_NY) ? y[q + m_E*(e + m_NX)] : 0;
						sum += D*(b - 2*u + t)/(m_hy*m_hy);
					}
					f[q + m_E*e] = sum;
				}
	}

	/*! Semi-discrete exact solution of equation 0 without exchange. */
	double exact(unsigned int k, double t) const {
		double sx = std::sin(M_PI*m_hx/2), sy = std::sin(M_PI*m_hy/2);
		double lambda = -4*sx*sx/(m_hx*m_hx) - 4*sy*sy/(m_hy*m_hy);
		return m_y0[k]*std::exp(lambda*t);
	}

	unsigned int				m_NX, m_NY, m_E;
	double						m_exchange;
	double						m_hx, m_hy;
	std::vector<double>			m_y0;
	std::vector<double>			m_y;
	std::vector<unsigned int>	m_orderX;
	std::vector<unsigned int>	m_orderY;
	int							m_direction = 3;
	double						m_t = 0;
	double						m_dt0 = 1e-3;
	double						m_tEnd = 1;
	unsigned int				m_ydotCalls = 0;
	unsigned int				m_failFromCall = 0;
	int							m_failCode = 0;
};


/*! Diagonal (Jacobi) preconditioner P = I - gamma diag(J) of a LinearModel, counting its calls. */
class DiagonalPrecond : public TIVANO::PrecondInterface {
public:
	DiagonalPrecond(LinearModel & model, int side) : m_linearModel(model), m_side(side) {}
	int precondSide() const override { return m_side; }
	void init(TIVANO::ModelInterface * model, TIVANO::IntegratorInterface * integrator,
			  TIVANO::JacobianInterface * /*jacobian*/) override {
		m_model = model;
		m_integrator = integrator;
		++m_initCalls;
	}
	int setupODE(double, const double *, const double *, const double *, bool, bool & jacobianUpdated,
				 double gamma) override {
		m_gamma = gamma;
		jacobianUpdated = true;
		++m_setups;
		return 0;
	}
	int solve(double, const double *, const double *, const double *, const double * r, double * z,
			  double, double, int lr) override {
		unsigned int n = m_linearModel.unknownCount();
		for (unsigned int i=0; i<n; ++i)
			z[i] = r[i]/(1 - m_gamma*m_linearModel.A(i, i));
		++m_solves;
		m_sides.push_back(lr);
		return 0;
	}
	unsigned int nRHSEvals() const override { return 0; }

	LinearModel &		m_linearModel;
	int					m_side;
	double				m_gamma = 0;
	unsigned int		m_initCalls = 0;
	unsigned int		m_setups = 0;
	unsigned int		m_solves = 0;
	std::vector<int>	m_sides;
};


/*! Output scheduler with a fixed interval. */
class IntervalScheduler : public TIVANO::OutputScheduler {
public:
	explicit IntervalScheduler(double dt) : m_dt(dt) {}
	double nextOutputTime(double t) override { return (std::floor(t/m_dt + 1e-9) + 1)*m_dt; }
	double m_dt;
};


/*! Captures messages (the shared capturing handler) with lookup helpers. */
class MessageCollector : public VallornTest::CapturingMessageHandler {
public:
	typedef VallornTest::CapturingMessageHandler::Entry Entry;
	/*! True when a message with exactly this text was sent. */
	bool contains(const std::string & text) const { return countText(text) > 0; }
	/*! The first message whose text starts with the prefix, or nullptr. */
	const Entry * find(const std::string & prefix) const {
		for (const Entry & e : entries)
			if (e.text.compare(0, prefix.size(), prefix) == 0)
				return &e;
		return nullptr;
	}
};

using VallornTest::TempDir;


/*! Whole content of a file (empty when it cannot be read). */
inline std::string readFile(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/*! Lines of a text file. */
inline std::vector<std::string> readLines(const std::string & path) {
	std::ifstream in(path);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

} // namespace SolverTest

#endif // SolverTestModelsH

/*	Base of the Krylov linear equation solvers (GMRES, BiCGStab): their
	settings, counters, the statistics table "LES_iterative_stats.tsv", the
	metrics lines and the binding step their init() share.
*/
#ifndef TIVANO_LESInterfaceIterativeH
#define TIVANO_LESInterfaceIterativeH

#include "TIVANO_LESInterface.h"

namespace TIVANO {

/*! Iterative linear equation solver with shared settings and statistics. */
class LESInterfaceIterative : public LESInterface {
public:
	/*! Opens "LES_iterative_stats.tsv" in the log directory: appending on restart
		without header, otherwise truncating and writing the header line.
	*/
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	/*! updateStatistics(), then one row for time t [s]. */
	void writeStatistics(double t) override;
	/*! updateStatistics(), then the nine "LES:" report lines and, with a summary
		stream, the key=value lines of the iterative solvers.
	*/
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;
	/*! Keeps the counters as the solver counted them (the solver's own iteration counts itself). */
	void updateStatistics() override;

	/*! Linear convergence coefficient; 0 selects the default. Set by the model before init(). */
	double				linIterConvCoeff = 0;
	/*! Maximum dimension of the Krylov subspace. Set by the model before init(). */
	unsigned int		maxKrylovDim = 50;
	/*! Most integrator steps between two set-ups of the preconditioner; 0 keeps the
		integrator's default. Set by the model before init().
	*/
	unsigned int		setupFrequency = 0;

	/*! Linear iterations. */
	unsigned int		m_linIters = 0;
	/*! Linear convergence failures. */
	unsigned int		m_linConvFails = 0;
	/*! Preconditioner set-ups. */
	unsigned int		m_precSetups = 0;
	/*! Preconditioner solves. */
	unsigned int		m_precSolves = 0;
	/*! Jacobian-times-vector products. */
	unsigned int		m_jacTimesVecs = 0;
	/*! The preconditioner given to init() (not owned), may be nullptr. */
	PrecondInterface *	m_precond = nullptr;
	/*! The Jacobian given to init() (not owned), may be nullptr. */
	JacobianInterface *	m_jacobian = nullptr;

protected:
	/*! Binds model, integrator, preconditioner and Jacobian; without a preconditioner
		warns msgNoPrecond.
	*/
	void bindIterative(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					   JacobianInterface * jacobian, const char * msgNoPrecond, const char * funcId);
};

} // namespace TIVANO

#endif // TIVANO_LESInterfaceIterativeH

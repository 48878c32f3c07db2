/*	Base of the direct linear equation solvers (dense, band, block-tridiagonal,
	sparse direct and the ADI direct solver): Jacobian evaluation counter,
	the statistics table "LES_direct_stats.tsv", the metrics lines and the
	binding steps their init() share.
*/
#ifndef TIVANO_LESInterfaceDirectH
#define TIVANO_LESInterfaceDirectH

#include "TIVANO_LESInterface.h"

#include <cstddef>

namespace TIVANO {

class IntegratorSundialsCVODE;

/*! Direct linear equation solver with shared statistics. */
class LESInterfaceDirect : public LESInterface {
public:
	/*! Opens "LES_direct_stats.tsv" in the log directory: appending on restart,
		otherwise truncating and writing the header "Time\t" (25 characters),
		"NJacEvals\t" (13), "NRhsEvals" (13).
	*/
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	/*! updateStatistics(), then t (fixed, 10 decimals, 25 characters), a tab,
		the Jacobian evaluations (13) and the right-hand-side evaluations (13).
	*/
	void writeStatistics(double t) override;
	/*! updateStatistics(), then the three "LES:" report lines and, with a summary
		stream, the keys "LESSetups=", "LESJacEvals=", "LESTimeJacEvals=",
		"LESRHSEvals=", "LESTimeRHSEvals=".
	*/
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;
	/*! Keeps the counters as the solver counted them. */
	void updateStatistics() override;

	/*! Number of Jacobian (iteration matrix) evaluations. */
	unsigned int	m_nJacEvals = 0;

protected:
	/*! Number of linear solver set-ups reported in the metrics; 0 unless the
		integrator's own linear solver module counts them.
	*/
	virtual unsigned int linearSolverSetups() const;

	/*! Binds model and integrator. A missing model throws msgMissingModel when one is
		given; a preconditioner is ignored with the warning msgPrecondIgnored.
	*/
	void bindDirect(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					const char * msgMissingModel, const char * msgPrecondIgnored, const char * funcId);
	/*! The bound integrator when it is CVODE (its direct module builds and factorises;
		ownMatrix becomes false). Otherwise ownMatrix tells whether it is the implicit
		Euler integrator, for which the solver builds its own matrix (nullptr returned);
		any other integrator throws msgWrongIntegrator.
	*/
	IntegratorSundialsCVODE * cvodeOrOwnMatrix(bool & ownMatrix, const char * msgWrongIntegrator,
											   const char * funcId) const;
	/*! 0 with the CVODE integrator (its module's counters are part of its saved state);
		throws msgNoSerialization with any other.
	*/
	std::size_t cvodeOnlySerializationSize(const char * msgNoSerialization, const char * funcId) const;
};

} // namespace TIVANO

#endif // TIVANO_LESInterfaceDirectH

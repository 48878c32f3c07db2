/*	Base of the direct linear equation solvers (dense, band, block-tridiagonal,
	sparse direct and the ADI direct solver): Jacobian evaluation counter,
	the statistics table "LES_direct_stats.tsv" and the metrics lines.
*/
#ifndef TIVANO_LESInterfaceDirectH
#define TIVANO_LESInterfaceDirectH

#include "TIVANO_LESInterface.h"

namespace TIVANO {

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
};

} // namespace TIVANO

#endif // TIVANO_LESInterfaceDirectH

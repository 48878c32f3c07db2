/*	The run loop of a time integration.

	SolverControlFramework takes the solver components from the model or
	supplies defaults, initialises the integrator for a fresh start or from the
	restart file, steps the integrator to the model's end time, tells the model
	about each completed step, writes the outputs at the times the output
	scheduler gives, keeps the restart file, reports progress through a hook and
	writes the components' statistics tables and the final statistics report.

	Restart file "restart.bin": a header with the identities of the model's inputs,
	then little-endian blocks, each holding the time (8-byte double), the word count
	m = n + s/8 (32-bit unsigned), the n states, the model's s/8 words of own state
	and a checksum (TIVANO_RestartFile.h, TIVANO_SolverControlFrameworkRestart.cpp). A replaced file is replaced by
	renaming a complete temporary file, never rewritten in place. Blocks that follow
	the last write within restartMinWriteInterval are kept in memory and reach the
	file with the next write; the run loop writes them before it ends or stops.

	A program may point stopRequest to a flag (set by its signal handlers): the
	run then ends after the step in which the flag is found set, with a restart
	block at that step's time.
*/
#ifndef TIVANO_SolverControlFrameworkH
#define TIVANO_SolverControlFrameworkH

#include <csignal>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_StopWatch.h>

#include "TIVANO_RestartFile.h"
#include "TIVANO_ThreadBudget.h"

namespace TIVANO {

class ModelInterface;
class IntegratorInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! Runs the integration of one model (see file comment).

	Use: construct with the model, set the public settings, call exactly one of
	restart(0), restart(-1) or restartFrom(), then writeStatistics(), then destroy.
	Single-threaded: all calls into the model and the components come from the
	calling thread.
*/
class SolverControlFramework {
public:
	/*! Starts the three timers and attaches the model (setModel()) when it is not nullptr. */
	explicit SolverControlFramework(ModelInterface * model = nullptr);
	/*! Deletes only the components that setModel() created itself. */
	virtual ~SolverControlFramework();

	SolverControlFramework(const SolverControlFramework &) = delete;
	SolverControlFramework & operator=(const SolverControlFramework &) = delete;

	/*! Progress hook, called for every output time (outputTime true) and after every
		step (false). Does nothing here; graphical front ends refresh their view in it.
	*/
	virtual void writeProgress(double t, bool outputTime);

	/*! Attaches the model (not owned) and chooses the components: the model's
		integrator, linear solver, preconditioner, Jacobian and output scheduler, asked
		in this order, with defaults where the model gives none. Frees the defaults of
		an earlier call. Throws KOR::Exception ("[SolverControlFramework::setModel]").
	*/
	void setModel(ModelInterface * model);

	/*! Mode 0: fresh start from the model's start time; mode -1: continue from the
		last block of the restart file (which is replaced by a temporary copy of its
		complete blocks); its time must lie inside the model's interval.
		Then runs to the end time, unless stopAfterInit is set.
		Throws KOR::Exception ("[SolverControlFramework::restart]").
	*/
	void restart(int mode);
	/*! Continues from the last restart block before time t [s] (the last block when t
		lies after all blocks) and runs to the end time; the restart file is not rewritten.
		Throws KOR::Exception ("[SolverControlFramework::restartFrom]").
	*/
	void restartFrom(double t);
	/*! The run loop from time t0 [s]; the integrator must have been initialised at t0.
		Throws KOR::Exception ("[SolverControlFramework::run]").
	*/
	void run(double t0);

	/*! Final statistics report on the console and into "summary.txt" in the log directory. */
	void writeStatistics();
	/*! Version lines of the framework and the numerical libraries. */
	static void printVersionInfo();
	/*! Lists the time of every block of the restart file at the path. Errors are reported
		as error messages.
	*/
	static void printRestartFileInfo(const KOR::Path & restartFile);

	/*! Reads the header and the last complete block of a restart file without a model (a
		program checks a file with it before a run continues). An incomplete block at the end
		is dropped; a block whose checksum does not match is refused. Nothing is allocated
		before the file size has been checked against the counts read.
		\param time Receives the block's time.
		\param words Receives the block's m words.
		\param inputs Receives the inputs stored in the header, when not nullptr.
		\return Empty on success, otherwise the reason why no block could be read (a file of
			an earlier layout, a damaged header or block, no complete block).
	*/
	static std::string readLastBlock(const KOR::Path & file, double & time, std::vector<double> & words,
									 std::vector<RestartInput> * inputs = nullptr);

	/*! Takes one restart block for time t [s] and the n states y (see file comment) and
		writes it, with the blocks kept before it, unless the last write of this run lies
		less than restartMinWriteInterval back: then the block is kept in memory (mode 1
		keeps only the newest block, mode 2 all of them) until the next write.
		A restart file that cannot be opened or written completely gives a warning, the
		previous check point stays and the run goes on. Throws what flushOutputs() of the
		model throws (its result rows cannot be written); the block is not written then.
	*/
	void appendRestartInfo(double t, const double * y);
	/*! Writes the model's output rows kept in memory (flushOutputs()), then the restart
		blocks kept in memory, if any (see appendRestartInfo()).
	*/
	void writePendingRestartBlocks();
	/*! writePendingRestartBlocks() after a failure of the run: a write error of the model's
		rows is not reported (the failure is), and the restart file keeps its last block.
	*/
	void writeBlocksAfterFailure();
	/*! Writes the checksums of the kept blocks that have none yet into their places. */
	void completePendingChecksums();
	/*! Drops the kept blocks. */
	void clearPendingRestartBlocks();
	/*! Reads one restart block: mode -1 the last block, mode -2 the last block before
		time T [s] (the first block for T at or before it, the last block for T after
		all blocks). Every block passed is also written to copyStream when given.
		\param time Receives the block's time.
		\param values Receives the block's m words (resized to m).
		\return true on success; failures are reported as error messages.
	*/
	bool readRestartFile(int mode, double T, double & time, std::vector<double> & values, std::ostream * copyStream);

	/*! Directory of "summary.txt" and the components' statistics tables; empty means none. */
	KOR::Path				logDirectory;
	/*! Path of the restart file; empty means no restart blocks. */
	KOR::Path				restartFilename;
	/*! Periodic restart writing: 0 off (only the final block), 1 each block replaces the
		file, 2 each block is appended (all blocks are kept).
	*/
	int						restartFileMode = 1;
	/*! Stop after the integrator has been initialised. */
	bool					stopAfterInit = false;
	/*! Write the components' statistics after every step, not only after steps with outputs. */
	bool					stepStatistics = false;
	/*! Wall-clock interval between timed restart checkpoints [s]. */
	double					restartWriteInterval = 5.0;
	/*! Shortest wall-clock time between two writes of the restart file [s]. Each write
		replaces (or appends to) a file on disk, which costs far more than a step of a small
		model; blocks that come sooner wait in memory. After a crash the file holds a block
		at most this much computing time old. 0 writes every block at once.
	*/
	double					restartMinWriteInterval = 1.0;
	/*! Continue from a restart file whose stored inputs differ from the model's (a warning
		names the differences); otherwise such a file is refused.
	*/
	bool					ignoreInputChanges = false;
	/*! Stop request, polled after every step: when it points to a value other than 0, the
		run ends after that step with a restart block at its time in every writing mode
		(stoppedOnRequest() gives true afterwards). The console program points it to the
		flag of its signal handlers; nullptr (the default) is never polled.
	*/
	const volatile std::sig_atomic_t * stopRequest = nullptr;

	/*! True when the last run() ended on the stop request before the end time. */
	bool stoppedOnRequest() const { return m_stoppedOnRequest; }

	/*! The model (not owned). */
	ModelInterface *		m_model = nullptr;
	/*! The integrator in use. */
	IntegratorInterface *	m_integrator = nullptr;
	/*! The linear equation solver in use, may be nullptr. */
	LESInterface *			m_lesSolver = nullptr;
	/*! The model's preconditioner, may be nullptr. */
	PrecondInterface *		m_precond = nullptr;
	/*! The model's Jacobian, may be nullptr. */
	JacobianInterface *		m_jacobian = nullptr;
	/*! The output scheduler in use. */
	OutputScheduler *		m_outputScheduler = nullptr;

protected:
	/*! Continues from the last block: reads it through a temporary copy and rewrites
		the restart file from that copy. Fills time and values.
	*/
	void readLastBlockAndRewrite(double & time, std::vector<double> & values);
	/*! Reads and checks the file header of an open restart file (layout, checksum, the
		stored inputs against the model's); leaves the stream at the first block.
		\return false after an error message.
	*/
	bool readRestartHeader(std::istream & in, std::uint64_t fileSize, std::uint64_t & headerSize);
	/*! Throws when a restart time lies outside the model's simulation interval. */
	void checkRestartTime(double t, const char * funcId) const;
	/*! Initialises the integrator at time t with the states, wrapping its errors. */
	void initIntegrator(double t, const double * y, const char * funcId);
	/*! Hands the model data after the states to the model after checking their size. */
	void restoreModelData(std::vector<double> & values, const char * funcId);

	/*! Team size of the run's parallel regions within the machine's free processors. */
	ThreadBudget			m_threadBudget;
	/*! Wall-clock time of the run. */
	KOR::WallClockTimer		m_runTimer;
	/*! Time since the last restart checkpoint. */
	KOR::WallClockTimer		m_checkpointTimer;
	/*! Time since the restart file was last saved to its backup. */
	KOR::WallClockTimer		m_backupTimer;
	/*! Interval between backups of the restart file [ms]. */
	double					m_backupIntervalMs = 600000;

	/*! Integrator created by setModel(). */
	std::unique_ptr<IntegratorInterface>	m_ownIntegrator;
	/*! Linear solver created by setModel(). */
	std::unique_ptr<LESInterface>			m_ownLesSolver;
	/*! Output scheduler created by setModel(). */
	std::unique_ptr<OutputScheduler>		m_ownOutputScheduler;

	/*! Set when run() ended on the stop request. */
	bool					m_stoppedOnRequest = false;
	/*! Buffer for the model's own state in restart blocks, sized at the start of a run. */
	std::vector<double>		m_modelDataBuffer;
	/*! The file header of this run's restart file (built from the model's inputs when the
		run starts).
	*/
	std::vector<char>		m_restartHeader;
	/*! Restart blocks not yet written, as they go into the file (their checksums are filled
		in just before the write).
	*/
	std::vector<char>		m_pendingRestartBytes;
	/*! Offsets in m_pendingRestartBytes of the blocks whose checksum is still to be computed. */
	std::vector<std::size_t>	m_pendingRestartBlockOffsets;
	/*! Time since the restart file was last written. */
	KOR::WallClockTimer		m_restartWriteTimer;
	/*! Set once the restart file was written in the current run: the first block goes to
		disk at once.
	*/
	bool					m_restartFileWritten = false;
};

} // namespace TIVANO

#endif // TIVANO_SolverControlFrameworkH

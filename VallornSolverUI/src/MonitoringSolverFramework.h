/*	The graphical solver's run loop: the solver framework with a progress cache that the
	window reads, an abort flag, and a message handler that gathers the statistics text.

	writeProgress() throws "Simulation aborted on user request." once the abort flag is set;
	otherwise it widens the minimum and maximum profiles by the element states of every call
	(every accepted step and every output time), so that the envelopes hold the extremes of
	the whole run whatever the machine's speed. Only the cache is throttled: after integrator
	steps at least 300 ms after the last cache update and only when it gets the cache mutex
	without waiting, it fills the cache (time, last step size, counters, statistics text,
	profiles and their envelopes) and signals the owning thread's cacheUpdated().
*/
#ifndef MonitoringSolverFrameworkH
#define MonitoringSolverFrameworkH

#include <atomic>
#include <string>
#include <vector>

#include <QMutex>

#include <KOR_MessageHandler.h>
#include <KOR_StopWatch.h>

#include <TIVANO_SolverControlFramework.h>

#include <VALLORN_MODEL_ModelImpl.h>

class SolverThread;

/*! The monitoring run loop (see file comment). */
class MonitoringSolverFramework : public TIVANO::SolverControlFramework, public KOR::MessageHandler {
public:
	/*! The vectors of one profile record. */
	enum ProfileVector {
		PV_Coordinates,
		PV_Temperature,			///< C
		PV_RelativeHumidity,	///< %
		PV_MoistureContent,		///< kg/m3
		PV_MaxTemperature,
		PV_MinTemperature,
		PV_MaxRelativeHumidity,
		PV_MinRelativeHumidity,
		PV_MaxMoistureContent,
		PV_MinMoistureContent,
		PV_IntegralMoisture,	///< kg, one value per cache update
		NUM_PV
	};

	/*! The cached values of one profile definition. */
	struct ProfileRecord {
		std::vector<double>	m_values[NUM_PV];
	};

	/*! Value of the last update time that marks the next update as forced (not throttled,
		waiting for the mutex).
	*/
	static constexpr double FORCED_UPDATE = -10000;
	/*! Shortest time between two cache updates, ms. */
	static constexpr double UPDATE_INTERVAL_MS = 300;

	/*! The framework of the thread (may be nullptr: no signal, no profiles). */
	explicit MonitoringSolverFramework(SolverThread * thread);

	/*! See file comment. Throws KOR::Exception ("[MonitoringSolverFramework::writeProgress]"). */
	void writeProgress(double t, bool atOutputTime) override;

	/*! Sets or clears the abort flag. */
	void setAbortRequested(bool abort);
	/*! True when an abort was requested. */
	bool abortRequested() const { return m_abortRequested.load(); }

	/*! The model's profile set-up record. */
	const VALLORN_MODEL::ModelImpl::ProfileSetup & profileSetup() const;

	/*! Appends the text unchanged to the statistics text. */
	void msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) override;

	/*! Guards every cache member below. */
	QMutex						m_cacheMutex;
	/*! Time of the last cache update, s. */
	double						m_simTime = 0;
	/*! Last integrator step size, s (CVODE only). */
	double						m_lastStepSize = 0;
	/*! Integrator steps, convergence failures and error test failures (CVODE counters 0, 2, 3). */
	int							m_steps = 0;
	int							m_convFails = 0;
	int							m_errTestFails = 0;
	/*! The messages of one writeStatistics() call. */
	std::string					m_statisticsText;
	/*! One record per profile definition, created at the first update. */
	std::vector<ProfileRecord>	m_profiles;
	/*! The time of every cache update, s. */
	std::vector<double>			m_profileTimes;

	/*! Timer reading at the end of the last cache update, ms; FORCED_UPDATE marks a forced update. */
	double						m_lastUpdateTime = 0;

private:
	/*! Sizes the records to the profile definitions: values 0, minimum above and maximum
		below every number. Allocates only when the records are still empty.
	*/
	void sizeProfileRecords(std::vector<ProfileRecord> & records) const;
	/*! Widens the running envelopes by the current element states; no allocation after the
		first call.
	*/
	void updateEnvelopes();
	/*! Fills the profile records from the element states and copies the running envelopes. */
	void updateProfiles();

	/*! The running minimum and maximum profiles (only the PV_Min and PV_Max vectors), updated
		at every call of writeProgress() by the solver thread alone, so without the mutex.
	*/
	std::vector<ProfileRecord>	m_envelopes;

	std::atomic<bool>			m_abortRequested{false};
	QMutex						m_abortMutex;
	SolverThread *				m_thread;
	KOR::WallClockTimer			m_updateTimer;
};

#endif // MonitoringSolverFrameworkH

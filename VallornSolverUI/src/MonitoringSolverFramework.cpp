/*
 * Feeds the window with the state of the running solver. Each writeProgress() call checks the
 * abort flag, widens m_envelopes and then, if it is not an output time and the throttle and mutex
 * allow, rewrites the cache under m_cacheMutex and signals the window. The cached profiles take
 * their minimum and maximum from m_envelopes, so updateEnvelopes() has to run before
 * updateProfiles(). The statistics text takes a detour: a thread capture leads the messages of
 * writeStatistics() back to msg() here, which appends them.
 */
#include "MonitoringSolverFramework.h"

#include <algorithm>
#include <limits>

#include <QThread>

#include <KOR_Exception.h>

#include <TIVANO_IntegratorSundialsCVODE.h>

#include "GUIMessageHandler.h"
#include "SolverThread.h"

namespace {

const char * const MSG_ABORTED = "Simulation aborted on user request.";

/*! Profile set-up of a framework without thread. */
const VALLORN_MODEL::ModelImpl::ProfileSetup NO_PROFILES;

} // namespace


MonitoringSolverFramework::MonitoringSolverFramework(SolverThread * thread) :
	m_thread(thread)
{
	// With m_lastUpdateTime at 0, the first unforced cache update comes 300 ms after this at the
	// earliest.
	m_updateTimer.start();
}


void MonitoringSolverFramework::setAbortRequested(bool abort) {
	QMutexLocker lock(&m_abortMutex);
	m_abortRequested = abort;
}


const VALLORN_MODEL::ModelImpl::ProfileSetup & MonitoringSolverFramework::profileSetup() const {
	return m_thread != nullptr ? m_thread->model().profileSetup() : NO_PROFILES;
}


void MonitoringSolverFramework::msg(const std::string & msg, KOR::msg_type_t, const char *, int) {
	m_statisticsText += msg;
}


void MonitoringSolverFramework::writeProgress(double t, bool atOutputTime) {
	const char * const FUNC_ID = "[MonitoringSolverFramework::writeProgress]";
	// Checked before the mutex is taken, so this exception leaves the cache unlocked.
	if (m_abortRequested.load())
		throw KOR::Exception(MSG_ABORTED, FUNC_ID);
	// the envelopes see every state, the cache (and so the window) only some
	updateEnvelopes();
	if (atOutputTime)
		return;
	const bool forced = m_lastUpdateTime == FORCED_UPDATE;
	// With the last update at 1000 ms, a call at 1200 ms returns here and one at 1300 ms goes on.
	if (!forced && m_lastUpdateTime + UPDATE_INTERVAL_MS > m_updateTimer.elapsed())
		return;
	// A forced update waits for the mutex; a normal one gives up rather than hold up the solver,
	// and as m_lastUpdateTime stays unchanged the next integrator step tries again.
	if (forced)
		m_cacheMutex.lock();
	else if (!m_cacheMutex.tryLock())
		return;

	m_simTime = t;
	if (const TIVANO::IntegratorSundialsCVODE * cvode = dynamic_cast<const TIVANO::IntegratorSundialsCVODE *>(m_integrator)) {
		m_lastStepSize = cvode->dt();
		m_steps = cvode->counter(0);
		m_convFails = cvode->counter(2);
		m_errTestFails = cvode->counter(3);
	}

	// this thread's messages go only into the statistics text meanwhile
	m_statisticsText.clear();
	{
		// Lives only for this block, so messages sent after it take their usual way again.
		GUIMessageHandler::ThreadCapture capture(this);
		writeStatistics();
	}

	updateProfiles();
	m_profileTimes.push_back(t);
	// Released before the signal, since a slot run directly by the emit could not lock the mutex
	// while it is held here.
	m_cacheMutex.unlock();

	// the window calls its own update after the forced one, which runs in its thread
	if (m_thread != nullptr && QThread::currentThread() == m_thread)
		emit m_thread->cacheUpdated();
	// This also ends a forced update: the timer reading replaces the FORCED_UPDATE mark.
	m_lastUpdateTime = m_updateTimer.elapsed();
}


namespace {

/*! The envelope vectors of a profile record: minimum and maximum of each quantity. */
const MonitoringSolverFramework::ProfileVector MIN_VECTORS[] = {
	MonitoringSolverFramework::PV_MinTemperature, MonitoringSolverFramework::PV_MinRelativeHumidity,
	MonitoringSolverFramework::PV_MinMoistureContent };
const MonitoringSolverFramework::ProfileVector MAX_VECTORS[] = {
	MonitoringSolverFramework::PV_MaxTemperature, MonitoringSolverFramework::PV_MaxRelativeHumidity,
	MonitoringSolverFramework::PV_MaxMoistureContent };

} // namespace


void MonitoringSolverFramework::sizeProfileRecords(std::vector<ProfileRecord> & records) const {
	// Sizes are fixed at the first call that finds profile definitions, so those must be final by
	// then.
	if (!records.empty())
		return;
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = profileSetup();
	records.resize(setup.profiles.size());
	for (std::size_t p = 0; p < setup.profiles.size(); ++p) {
		ProfileRecord & r = records[p];
		const std::size_t n = setup.profiles[p].elementIndices.size();
		r.m_values[PV_Coordinates] = setup.profiles[p].coordinates;
		for (int v : { PV_Temperature, PV_RelativeHumidity, PV_MoistureContent })
			r.m_values[v].assign(n, 0.0);
		for (int v : MIN_VECTORS)
			r.m_values[v].assign(n, std::numeric_limits<double>::max());
		// lowest() is the most negative double, whereas min() is the smallest positive one and
		// would hide a maximum of -5 C.
		for (int v : MAX_VECTORS)
			r.m_values[v].assign(n, std::numeric_limits<double>::lowest());
	}
}


void MonitoringSolverFramework::updateEnvelopes() {
	sizeProfileRecords(m_envelopes);
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = profileSetup();
	if (setup.elementStates == nullptr || setup.elementStates->empty())
		return;
	const VALLORN_MODEL::ValueTable & states = *setup.elementStates;
	// state slot, scale and offset to display units, minimum and maximum vector per quantity
	struct Quantity { std::int32_t slot; double factor; double offset; int minVector; int maxVector; };
	const Quantity quantities[] = {
		{ setup.temperatureIndex, 1, -273.15, PV_MinTemperature, PV_MaxTemperature },
		{ setup.relativeHumidityIndex, 100, 0, PV_MinRelativeHumidity, PV_MaxRelativeHumidity },
		{ setup.moistureMassDensityIndex, 1, 0, PV_MinMoistureContent, PV_MaxMoistureContent }
	};
	for (std::size_t p = 0; p < m_envelopes.size() && p < setup.profiles.size(); ++p) {
		ProfileRecord & r = m_envelopes[p];
		const std::vector<unsigned int> & elements = setup.profiles[p].elementIndices;
		for (const Quantity & q : quantities) {
			// A negative slot means the model lacks the quantity; its vectors then keep their
			// starting extremes.
			if (q.slot < 0)
				continue;
			const std::size_t slot = static_cast<std::size_t>(q.slot);
			double * lowest = r.m_values[q.minVector].data();
			double * highest = r.m_values[q.maxVector].data();
			for (std::size_t k = 0; k < elements.size(); ++k) {
				// A temperature state of 293.15 gives 293.15 - 273.15 = 20 C, a humidity state of
				// 0.5 gives 50 %.
				const double v = states[elements[k]][slot] * q.factor + q.offset;
				lowest[k] = std::min(lowest[k], v);
				highest[k] = std::max(highest[k], v);
			}
		}
	}
}


void MonitoringSolverFramework::updateProfiles() {
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = profileSetup();
	sizeProfileRecords(m_profiles);
	if (setup.elementStates == nullptr || setup.elementStates->empty())
		return;
	const VALLORN_MODEL::ValueTable & states = *setup.elementStates;
	const std::int32_t iT = setup.temperatureIndex;
	const std::int32_t iRH = setup.relativeHumidityIndex;
	const std::int32_t iW = setup.moistureMassDensityIndex;
	for (std::size_t p = 0; p < m_profiles.size() && p < setup.profiles.size(); ++p) {
		ProfileRecord & r = m_profiles[p];
		const VALLORN_MODEL::ModelImpl::ProfileSetup::ProfileDefinition & def = setup.profiles[p];
		double sum = 0;
		for (std::size_t k = 0; k < def.elementIndices.size(); ++k) {
			const unsigned int e = def.elementIndices[k];
			const VALLORN_MODEL::ConstValueRow s = states[e];
			if (iT >= 0)
				r.m_values[PV_Temperature][k] = s[static_cast<std::size_t>(iT)] - 273.15;
			if (iRH >= 0)
				r.m_values[PV_RelativeHumidity][k] = s[static_cast<std::size_t>(iRH)] * 100;
			if (iW >= 0) {
				const double v = s[static_cast<std::size_t>(iW)];
				r.m_values[PV_MoistureContent][k] = v;
				sum += v * def.weights[e];
			}
		}
		// the envelopes of every step so far (same sizes: a copy without allocation)
		if (p < m_envelopes.size())
			for (int v : { PV_MinTemperature, PV_MaxTemperature, PV_MinRelativeHumidity, PV_MaxRelativeHumidity,
						   PV_MinMoistureContent, PV_MaxMoistureContent })
				r.m_values[v] = m_envelopes[p].m_values[v];
		// Appends where the other vectors are overwritten: the n-th sum belongs to the n-th entry
		// of m_profileTimes, which writeProgress() extends right after this method.
		if (iW >= 0)
			r.m_values[PV_IntegralMoisture].push_back(sum);
	}
}

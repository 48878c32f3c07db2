#include "MonitoringSolverFramework.h"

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
	if (m_abortRequested.load())
		throw KOR::Exception(MSG_ABORTED, FUNC_ID);
	if (atOutputTime)
		return;
	const bool forced = m_lastUpdateTime == FORCED_UPDATE;
	if (!forced && m_lastUpdateTime + UPDATE_INTERVAL_MS > m_updateTimer.elapsed())
		return;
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
		GUIMessageHandler::ThreadCapture capture(this);
		writeStatistics();
	}

	updateProfiles();
	m_profileTimes.push_back(t);
	m_cacheMutex.unlock();

	// the window calls its own update after the forced one, which runs in its thread
	if (m_thread != nullptr && QThread::currentThread() == m_thread)
		emit m_thread->cacheUpdated();
	m_lastUpdateTime = m_updateTimer.elapsed();
}


void MonitoringSolverFramework::updateProfiles() {
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = profileSetup();
	if (m_profiles.empty()) {
		m_profiles.resize(setup.profiles.size());
		for (std::size_t p = 0; p < setup.profiles.size(); ++p) {
			ProfileRecord & r = m_profiles[p];
			const std::size_t n = setup.profiles[p].elementIndices.size();
			r.m_values[PV_Coordinates] = setup.profiles[p].coordinates;
			for (int v : { PV_Temperature, PV_RelativeHumidity, PV_MoistureContent })
				r.m_values[v].assign(n, 0.0);
			for (int v : { PV_MinTemperature, PV_MinRelativeHumidity, PV_MinMoistureContent })
				r.m_values[v].assign(n, std::numeric_limits<double>::max());
			for (int v : { PV_MaxTemperature, PV_MaxRelativeHumidity, PV_MaxMoistureContent })
				r.m_values[v].assign(n, std::numeric_limits<double>::lowest());
		}
	}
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
			if (iT >= 0) {
				const double v = s[static_cast<std::size_t>(iT)] - 273.15;
				r.m_values[PV_Temperature][k] = v;
				r.m_values[PV_MinTemperature][k] = std::min(r.m_values[PV_MinTemperature][k], v);
				r.m_values[PV_MaxTemperature][k] = std::max(r.m_values[PV_MaxTemperature][k], v);
			}
			if (iRH >= 0) {
				const double v = s[static_cast<std::size_t>(iRH)] * 100;
				r.m_values[PV_RelativeHumidity][k] = v;
				r.m_values[PV_MinRelativeHumidity][k] = std::min(r.m_values[PV_MinRelativeHumidity][k], v);
				r.m_values[PV_MaxRelativeHumidity][k] = std::max(r.m_values[PV_MaxRelativeHumidity][k], v);
			}
			if (iW >= 0) {
				const double v = s[static_cast<std::size_t>(iW)];
				r.m_values[PV_MoistureContent][k] = v;
				r.m_values[PV_MinMoistureContent][k] = std::min(r.m_values[PV_MinMoistureContent][k], v);
				r.m_values[PV_MaxMoistureContent][k] = std::max(r.m_values[PV_MaxMoistureContent][k], v);
				sum += v * def.weights[e];
			}
		}
		if (iW >= 0)
			r.m_values[PV_IntegralMoisture].push_back(sum);
	}
}

/*	Simulation model: the ODE model interface.

	Times and sizes of the integration, the time and state setters, the
	evaluation of the time derivatives and the work after every accepted step.

	ydot() evaluates in one OpenMP parallel region: it brings element states,
	fluxes and sources to the current states (full update after a time change,
	partial update of the changed elements after a state change), then computes
	the derivatives of all elements. Each thread owns one contiguous range of
	elements (ModelImpl::evaluationChunk()) through all stages: their states,
	the fluxes of the sides they own (sideOwnerElement(), stored together in the
	side order), their sources and derivatives. A thread thus reads and writes
	its own part of memory; only the sides at the edges of its range are read by
	a neighbour. Each element and side is written by exactly one thread, from
	values that do not depend on who computes them. Barriers separate state
	update, module preparation, flux, source and derivative update.

	A region's team has the thread count of the run, but no more threads than
	the elements keep busy (minElementsPerThread each): the barriers of a team
	cost several microseconds, more than the work of a few dozen elements, and
	threads that wait at barriers of a small model only slow down a loaded
	machine. When the team would have one thread only, the region bodies run
	directly in the calling thread: their worksharing constructs are then
	orphaned and run serially, in the same order. This spares the runtime's team
	start and the wake-up system call that every barrier of a team makes.

	An exception inside a parallel region never leaves it: the thread that
	catches it keeps the first one (wrapped as below), every thread still meets
	every barrier, and the exception is rethrown from ydot() after the region.
	Nothing is allocated on the evaluation path except on such a failure.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <algorithm>
#include <cassert>

#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <exception>
#include <limits>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Time.h>

#include <VALLORN_Interval.h>
#include <VALLORN_SolverSettings.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleBEAir.h"
#include "VALLORN_MODEL_TeamFailure.h"

namespace VALLORN_MODEL {

static const char * const UPDATE_VARIABLES_FUNC_ID	= "[ModelImpl::updateVariables]";
static const char * const MSG_ERROR_UPDATING		= "Error updating variables.";
static const char * const MSG_MATH_OR_PHYSICS		= "Found some issues in math code or physics code, set breakpoint here for debugging!\n%1";
static const char * const MSG_UNKNOWN_EXCEPTION		= "unknown exception";
static const char * const DIAG_ELEMENT				= "#%1 grid=(%2,%3,%4) center=(%5,%6,%7) material='%8'";
static const char * const MSG_POST_STEP				= "Post-Step Algorithm (output integration/air flow update) evaluated at t=%1 [%2]\n";
static const char * const STEP_COMPLETED_FUNC_ID	= "[ModelImpl::stepCompleted]]";
static const char * const NO_MATERIAL				= "<no material>";
static const char * const MSG_POST_STEP_STATES		= "Invalid states of element #%1 after the accepted step at t=%2 s.";
static const char * const MSG_METRICS_OUTSIDE_RHS	= "Model: RHS evaluations outside the integrator = %1\n";
static const char * const MSG_METRICS_LOCAL_POST_STEP = "Model: output-only evaluations after steps   = %1\n";

/*! Flux modules whose flux on a side follows from the states of the side's elements (and the
	climate) alone: the time-reduced outputs of these can be evaluated side by side.
*/
static const char * const SIDE_LOCAL_FLUX_MODULES[] = {
	"FluxHeatConduction", "FluxHeatConductionAnisotropic", "FluxVaporDiffusion", "FluxVaporDiffusionAnisotropic",
	"FluxLiquidConvection", "FluxLiquidConvectionAnisotropic", "FluxMoistureEnthalpy",
	"BCFluxHeatConduction", "BCFluxVaporDiffusion", "BCFluxMoistureEnthalpy", "BCFluxLongWaveRadiation",
	"BCFluxShortWaveRadiation", "BCFluxRain", "BCFluxRainEnthalpy", "BCFluxWaterContact",
	"BCFluxWaterContactAnisotropic"
};

namespace {

/*! Elements per block of the derivative loop. */
const unsigned int DERIVATIVE_BLOCK = 32;
/*! Sides per block of the flux loop's plain sides: long enough that a module's loop pays for
	its call, short enough that the block's element rows stay in the first-level cache
	between the modules.
*/
const int PLAIN_SIDE_BLOCK = 64;

/*! Update modes of the first region. */
enum UpdateMode {
	UM_NONE,		///< Neither time nor states changed: nothing to update.
	UM_PARTIAL,		///< Only the states changed: only changed elements get new states.
	UM_FULL			///< The time changed: every element gets new states.
};

/*! The currently handled exception, wrapped as an error of the variable update. Call from
	inside a catch block.
*/
std::exception_ptr wrappedCurrentException() {
	try {
		throw;
	}
	catch (KOR::Exception & ex) {
		return std::make_exception_ptr(KOR::Exception(ex, MSG_ERROR_UPDATING, UPDATE_VARIABLES_FUNC_ID));
	}
	catch (std::exception & ex) {
		return std::make_exception_ptr(KOR::Exception(KOR::FormatText(MSG_MATH_OR_PHYSICS).arg(ex.what()),
													  UPDATE_VARIABLES_FUNC_ID));
	}
	catch (...) {
		return std::make_exception_ptr(KOR::Exception(KOR::FormatText(MSG_MATH_OR_PHYSICS).arg(MSG_UNKNOWN_EXCEPTION),
													  UPDATE_VARIABLES_FUNC_ID));
	}
}


/*! The first failure of an evaluation, shared by the threads of its region: exceptions are
	kept wrapped as errors of the variable update.
*/
struct RegionFailure : TeamFailure {
	/*! Keeps the currently handled exception, wrapped. Call from inside a catch block. */
	void catchCurrent() { keep(wrappedCurrentException()); }
};


/*! Thread count of the evaluation regions: the run's thread count, limited so that every thread
	has at least minElementsPerThread elements (at least one thread).
*/
inline int evaluationTeamSize(unsigned int elementCount, unsigned int minElementsPerThread) {
	const unsigned int perThread = std::max(1u, minElementsPerThread);
	const int useful = static_cast<int>(std::max(1u, elementCount / perThread));
	return std::min(omp_get_max_threads(), useful);
}


/*! Sets the n values v[0] .. v[n - 1] to 0. An element has a few source slots (often just the
	summation slots): stores written out cost less than the library call a loop becomes.
*/
inline void clearSlots(double * v, unsigned int n) {
	switch (n) {
		case 4 : v[3] = 0; // fall through
		case 3 : v[2] = 0; // fall through
		case 2 : v[1] = 0; // fall through
		case 1 : v[0] = 0; // fall through
		case 0 : return;
		default :
			std::fill(v, v + n, 0.0);
	}
}


/*! True when one of the n unknowns differs; a NaN on either side counts as different. */
inline bool blockChanged(const double * a, const double * b, unsigned int n) {
	for (unsigned int i = 0; i < n; ++i)
		if (!(a[i] == b[i]))
			return true;
	return false;
}


/*! What one thread of the evaluation team computes: its elements (ModelImpl::evaluationChunk())
	and the entries of the flux loop's side lists that these elements own.
*/
struct EvaluationShare {
	unsigned int	firstElement = 0;
	unsigned int	lastElement = 0;
	std::size_t		firstPlain = 0;
	std::size_t		lastPlain = 0;
	std::size_t		firstGeneral = 0;
	std::size_t		lastGeneral = 0;

	/*! The share of the calling thread of the current team (the whole model outside a team). */
	explicit EvaluationShare(const ModelImpl & m) {
		m.evaluationChunk(omp_get_num_threads(), omp_get_thread_num(), firstElement, lastElement);
		// the side lists are sorted by owner element: the thread's entries lie together
		const std::vector<PlainSide> & plain = m.plainFluxSides;
		const auto plainOwnerBelow = [](const PlainSide & p, unsigned int e) { return std::min(p.left, p.right) < e; };
		firstPlain = static_cast<std::size_t>(std::lower_bound(plain.begin(), plain.end(), firstElement, plainOwnerBelow)
											  - plain.begin());
		lastPlain = static_cast<std::size_t>(std::lower_bound(plain.begin() + static_cast<std::ptrdiff_t>(firstPlain),
															  plain.end(), lastElement, plainOwnerBelow) - plain.begin());
		const std::vector<unsigned int> & owners = m.generalFluxOwners;
		firstGeneral = static_cast<std::size_t>(std::lower_bound(owners.begin(), owners.end(), firstElement) - owners.begin());
		lastGeneral = static_cast<std::size_t>(std::lower_bound(owners.begin() + static_cast<std::ptrdiff_t>(firstGeneral),
																owners.end(), lastElement) - owners.begin());
		// the last thread also takes sides whose owner lies beyond the elements (none in a set-up
		// model), so that every side is evaluated
		if (lastElement >= m.m_elementCount) {
			lastPlain = plain.size();
			lastGeneral = owners.size();
		}
	}
};


/*! The variable update, run by every thread of the team on its share. Returns 0, or 1/2 for
	recoverable/unrecoverable state errors, identically in all threads. Exceptions are recorded
	in failure, never thrown.
	\param errorBits Shared or-combination of the state error bits (0 on entry).
*/
int updateVariables(ModelImpl & m, UpdateMode mode, const EvaluationShare & share, RegionFailure & failure,
					int & errorBits)
{
	const int elementCount = static_cast<int>(m.m_elementCount);
	const unsigned int n = m.balanceEquationCount;
	const unsigned int sourceCount = m.sourceCount;
	AbstractModuleBE & be = *m.balanceEquationModule;

	// 1. element states, in blocks of the module's size (fixed element ranges, so that the
	// states do not depend on the thread count; the thread's range holds whole blocks)
	int bits = 0;
	const int block = static_cast<int>(std::min(std::max(be.stateBlockSize(), 1u), AbstractModuleBE::MAX_STATE_BLOCK));
	// (a thread's range starts at a block: no block is shared between two threads)
	assert(share.firstElement % static_cast<unsigned int>(block) == 0);
	const int blockEnd = (static_cast<int>(share.lastElement) + block - 1)/block;
	for (int b = static_cast<int>(share.firstElement)/block; b < blockEnd; ++b) {
		if (failure.failed())
			continue;
		unsigned int elements[AbstractModuleBE::MAX_STATE_BLOCK];
		const double * ys[AbstractModuleBE::MAX_STATE_BLOCK];
		unsigned int count = 0;
		for (int e = b*block; e < std::min(elementCount, (b + 1)*block); ++e) {
			const double * y = m.m_y.data() + static_cast<std::size_t>(e) * n;
			if (mode == UM_PARTIAL && !blockChanged(y, m.m_yLast.data() + static_cast<std::size_t>(e) * n, n))
				continue;
			clearSlots(m.elementSources[e].data(), sourceCount);
			elements[count] = static_cast<unsigned int>(e);
			ys[count++] = y;
		}
		if (count == 0)
			continue;
		try {
			bits |= be.updateStatesBlock(elements, ys, count);
		}
		catch (...) {
			failure.catchCurrent();
		}
	}
	#pragma omp atomic
	errorBits |= bits;
	#pragma omp barrier
	// every thread passes every barrier below; after a failure the work is only skipped
	const bool statesFailed = errorBits != 0;

	// 2. module preparation (single-threaded)
	#pragma omp master
	if (!statesFailed && !failure.failed()) {
		try {
			for (std::unique_ptr<AbstractModuleFlux> & f : m.fluxModules)
				f->prepareEvaluation();
			for (std::unique_ptr<AbstractModuleSource> & s : m.sourceModules)
				s->prepareEvaluation();
		}
		catch (...) {
			failure.catchCurrent();
		}
	}
	#pragma omp barrier

	// 3. fluxes: boundary sides by the boundary-flux modules, internal sides by the others, in
	// the order of the elements. First the internal sides without contact condition, in
	// blocks, each module over the whole block in the order of the modules (a module reads
	// only lower-priority fluxes of the same side); then every other side by itself. Each side
	// is written by one thread from the states of its elements alone, so neither the block
	// partition nor the thread count enters the values.
	// The thread takes the sides its elements own.
	const std::vector<AbstractModuleFlux *> & internalModules = m.internalFluxModules;
	for (std::size_t b = share.firstPlain; b < share.lastPlain; b += PLAIN_SIDE_BLOCK) {
		if (statesFailed || failure.failed())
			break;
		const PlainSide * block = m.plainFluxSides.data() + b;
		const unsigned int count = static_cast<unsigned int>(std::min<std::size_t>(PLAIN_SIDE_BLOCK, share.lastPlain - b));
		try {
			for (AbstractModuleFlux * f : internalModules)
				f->updatePlainFluxes(block, count);
			m.sumPlainSideFluxes(block, count);
		}
		catch (...) {
			failure.catchCurrent();
		}
	}
	for (std::size_t k = share.firstGeneral; k < share.lastGeneral; ++k) {
		if (statesFailed || failure.failed())
			break;
		const unsigned int s = m.generalFluxSides[k];
		try {
			const std::vector<AbstractModuleFlux *> & modules = m.sides[s].assignedInterface != nullptr
				? m.boundaryFluxModules : m.internalFluxModules;
			for (AbstractModuleFlux * f : modules)
				f->updateFlux(s);
			m.sumSideFluxes(s);
		}
		catch (...) {
			failure.catchCurrent();
		}
	}
	// the sources and derivatives of an element read the fluxes of sides that a neighbour owns
	#pragma omp barrier

	// 5. sources; without source slots beside the summation slots every source slot and sum
	// stays 0 (the slots of the updated elements were cleared above), so there is nothing to
	// sum. The balance-equation module may write sources of its own (phase exchange).
	// (the same in every thread: the loop and its barrier are left out together)
	const bool noSources = sourceCount <= m.balanceEquationCount;
	if (!noSources) {
		for (unsigned int e = share.firstElement; e < share.lastElement; ++e) {
			if (statesFailed || failure.failed())
				break;
			try {
				for (std::unique_ptr<AbstractModuleSource> & src : m.sourceModules)
					src->updateSources(e);
				m.sumElementSources(e);
			}
			catch (...) {
				failure.catchCurrent();
			}
		}
		#pragma omp barrier
	}
	if (statesFailed)
		return (errorBits & 2) ? 2 : 1;
	return 0;
}

} // namespace


unsigned int ModelImpl::unknownCount() const {
	return systemSize;
}


const double * ModelImpl::initialStates() const {
	return m_y0.data();
}


double ModelImpl::currentTime() const {
	return m_t;
}


void ModelImpl::setDirection(int direction) {
	m_adiDirection = direction;
}


int ModelImpl::direction() const {
	return m_adiDirection;
}


unsigned int ModelImpl::elementCount() const {
	return m_elementCount;
}


unsigned int ModelImpl::equationsPerElement() const {
	return balanceEquationCount;
}


double ModelImpl::startTime() const {
	return 0;
}


double ModelImpl::initialTimeStep() const {
	return project.init.solverSettings.m_para[VALLORN::SolverSettings::P_InitialTimeStep].m_value;
}


double ModelImpl::endTime() const {
	const KOR::Parameter * p = project.init.interval.m_para;
	if (!p[VALLORN::Interval::P_End].m_name.empty())
		return p[VALLORN::Interval::P_End].m_value - p[VALLORN::Interval::P_Start].m_value;
	return p[VALLORN::Interval::P_Duration].m_value;
}


int ModelImpl::setTime(double t) {
	if (m_t == -1) {
		m_t = t;
		m_timeChanged = true;
		setModuleModelTime(t);
		updateClimateConditions();
		lastStepTime = t;
		// the means count from here, unless a restart block gave the time of the last output
		// (the first time point of a continued run comes after the block was read)
		for (OutputData & od : outputData)
			if (od.lastOutputTime < 0)
				od.lastOutputTime = t;
		// the mean speed of the progress lines is counted from here
		m_feedback.m_simTimeOrigin = t;
		m_feedback.m_realTimeOffset = 0;
		return 0;
	}
	if (t == m_t)
		return 0;
	m_t = t;
	m_timeChanged = true;
	setModuleModelTime(t);
	updateClimateConditions();
	// the quasi-steady air field follows every change of time, not every evaluation
	if (ModuleBEAir * air = dynamic_cast<ModuleBEAir *>(balanceEquationModule.get()))
		air->updateAirFlow();
	return 0;
}


int ModelImpl::setY(const double * y) {
	std::copy(y, y + systemSize, m_y.begin());
	m_statesChanged = true;
	return 0;
}


int ModelImpl::ydot(double * ydot) {
	RegionFailure failure;
	int result = 0;
	int errorBits = 0;

	// the derivative vector is sized by the storage set-up
	assert(m_ydot.size() == systemSize);
	assert(systemSize == m_elementCount*balanceEquationCount);

	// one region: element states, fluxes and sources, then the derivatives of all elements.
	// The mode is decided once, before the team starts, so that every thread meets the same
	// barriers. A one-thread team runs in the calling thread, unless an enclosing active region
	// exists (whose team the orphaned worksharing constructs would bind to).
	const UpdateMode mode = m_timeChanged ? UM_FULL : (m_statesChanged ? UM_PARTIAL : UM_NONE);
	updateFluxModuleLists();
	// the plain side records hold row positions: new lists also for tables laid out anew
	if (plainFluxSides.size() + generalFluxSides.size() != sides.size()
		|| plainListStates != elementStates.values() || plainListFluxes != sideFluxes.values())
		setupFluxSideLists();
	assert(generalFluxOwners.size() == generalFluxSides.size());
	const int teamSize = evaluationTeamSize(m_elementCount, minElementsPerThread);
	const bool serial = teamSize == 1 && !omp_in_parallel();
	const unsigned int n = balanceEquationCount;
	const int direction = m_adiDirection;
	AbstractModuleBE & be = *balanceEquationModule;
	auto region = [&]() {
		const EvaluationShare share(*this);
		int res = 0;
		if (mode != UM_NONE) {
			res = updateVariables(*this, mode, share, failure, errorBits);
			if (res != 0) {
				#pragma omp critical(VALLORN_MODEL_ModelImplODE_result)
				result = res;
			}
		}
		// res is the same in every thread, and a failure is recorded before the last barrier of
		// the update: every thread takes the same way here
		if (res != 0 || failure.failed())
			return;
		// the thread's elements, in blocks (each element's derivatives depend on its own sides
		// only, so the values do not depend on how the elements are shared out)
		for (unsigned int first = share.firstElement; first < share.lastElement; first += DERIVATIVE_BLOCK) {
			if (failure.failed())
				break;
			const unsigned int last = std::min(share.lastElement, first + DERIVATIVE_BLOCK);
			try {
				be.updateYdotRange(first, last, m_ydot.data(), direction);
				// a loop, not std::copy: for the few unknowns of a block the library's block copy
				// costs more than the copy itself
				if (ydot != nullptr)
					for (std::size_t i = first*n; i < last*n; ++i)
						ydot[i] = m_ydot[i];
			}
			catch (...) {
				failure.catchCurrent();
			}
		}
	};
	if (serial)
		region();
	else {
		#pragma omp parallel num_threads(teamSize)
		region();
	}
	if (mode != UM_NONE) {
		// the states of this evaluation become the last-evaluation states (also after an error)
		m_y.swap(m_yLast);
		m_timeChanged = false;
		m_statesChanged = false;
	}
	if (failure.error())
		std::rethrow_exception(failure.error());
	if (result != 0)
		return result;
	try {
		m_feedback.writeFeedbackIfDue(m_t);
	}
	catch (...) {
		std::rethrow_exception(wrappedCurrentException());
	}
	return 0;
}

void ModelImpl::stepCompleted(double t, const double * y) {
	const bool integrate = timeReductionActive && lastStepTime != -1;
	// every module is asked, so that each can note the step
	bool needed = balanceEquationModule->needsPostStepUpdate(t);
	for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules)
		needed = f->needsPostStepUpdate(t) || needed;
	for (std::unique_ptr<AbstractModuleSource> & s : sourceModules)
		needed = s->needsPostStepUpdate(t) || needed;
	if (!integrate && !needed)
		return;

	const KOR::MessageHandler * handler = KOR::MessageHandlerStore::instance().messageHandler();
	if (handler != nullptr && handler->consoleVerbosityLevel() >= 4)
		KOR::message(KOR::FormatText(MSG_POST_STEP).arg(t).arg(KOR::Time(2000, t).toTOYFormat(0)),
					 KOR::MSG_PROGRESS, STEP_COMPLETED_FUNC_ID, 4);

	// the model's variables now belong to the accepted state
	setTime(t);
	setY(y);
	if (needed || !postStepEvaluationLocal) {
		ydot(m_ydot.data());
		++outsideRhsEvaluations;
		updateElementOutputQuantities();
		for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules)
			for (unsigned int s = 0; s < sides.size(); ++s)
				f->updateOutputQuantities(s);
		for (std::unique_ptr<AbstractModuleSource> & src : sourceModules)
			for (unsigned int e = 0; e < m_elementCount; ++e)
				src->updateOutputQuantities(e);
	}
	else {
		// the elements and sides of the time-reduced outputs only, in the order of a full update
		// (states, module preparation, fluxes); the other elements keep the states of the last
		// evaluation, so the next evaluation must update every element
		updatePostStepOutputs(t);
		m_timeChanged = true;
		++postStepLocalEvaluations;
		for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules)
			for (unsigned int s : postStepSides)
				f->updateOutputQuantities(s);
	}

	if (needed) {
		balanceEquationModule->postStepUpdate(t);
		for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules)
			f->postStepUpdate(t);
		for (std::unique_ptr<AbstractModuleSource> & s : sourceModules)
			s->postStepUpdate(t);
	}
	if (integrate)
		integrateTimeReducedOutputs(t);
	lastStepTime = t;
}


void ModelImpl::updateFluxModuleLists() {
	// the internal and boundary flux modules, each in the order of fluxModules; the modules
	// themselves are compared, as a module replaced by another leaves their number unchanged
	bool current = sortedFluxModules.size() == fluxModules.size();
	for (std::size_t i = 0; current && i < fluxModules.size(); ++i)
		current = sortedFluxModules[i] == fluxModules[i].get();
	if (current)
		return;
	sortedFluxModules.clear();
	internalFluxModules.clear();
	boundaryFluxModules.clear();
	for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules) {
		sortedFluxModules.push_back(f.get());
		(f->isBoundaryFlux() ? boundaryFluxModules : internalFluxModules).push_back(f.get());
	}
	generalFluxSides.clear();
	generalFluxOwners.clear();
}


namespace {

/*! The first failure of the post-step evaluation: the smallest element of either list whose
	states cannot be updated, or the first exception (kept as it is).
*/
struct PostStepFailure : TeamFailure {
	static constexpr unsigned int NONE = std::numeric_limits<unsigned int>::max();
	/*! Smallest failing element of postStepElements. */
	unsigned int	element = NONE;
	/*! Smallest failing element of postStepPrimaryElements. */
	unsigned int	primary = NONE;

	/*! Notes element e as failing in slot (element or primary). */
	void atElement(unsigned int & slot, unsigned int e) {
		#pragma omp critical(VALLORN_MODEL_ModelImplODE_postStep)
		slot = std::min(slot, e);
		raise();
	}
	/*! Keeps the currently handled exception. Call from inside a catch block. */
	void catchCurrent() { keep(std::current_exception()); }
};


/*! The post-step elements of one thread: the positions in postStepElements and
	postStepPrimaryElements of the elements of its evaluation range (ModelImpl::evaluationChunk()).
*/
struct PostStepShare {
	std::size_t	firstElement = 0;
	std::size_t	lastElement = 0;
	std::size_t	firstPrimary = 0;
	std::size_t	lastPrimary = 0;

	/*! Every post-step element: the share of a thread that is the whole team. */
	explicit PostStepShare(const ModelImpl & m) :
		lastElement(m.postStepElements.size()), lastPrimary(m.postStepPrimaryElements.size())
	{}
	/*! The share of the calling thread of the current team. */
	PostStepShare(const ModelImpl & m, int team, int thread) {
		unsigned int first = 0, last = 0;
		m.evaluationChunk(team, thread, first, last);
		// the lists are sorted: the thread's elements lie together
		const auto range = [first, last](const std::vector<unsigned int> & list, std::size_t & a, std::size_t & b) {
			const auto from = std::lower_bound(list.begin(), list.end(), first);
			a = static_cast<std::size_t>(from - list.begin());
			b = static_cast<std::size_t>(std::lower_bound(from, list.end(), last) - list.begin());
		};
		range(m.postStepElements, firstElement, lastElement);
		range(m.postStepPrimaryElements, firstPrimary, lastPrimary);
	}
};


/*! The states of the thread's post-step elements in one block (the module's vectorised loops,
	the same values as one by one; after a failure the failing element is found one by one), then
	the primary states of its primary elements.
*/
void updatePostStepStates(ModelImpl & m, const PostStepShare & share, PostStepFailure & failure) {
	const unsigned int n = m.balanceEquationCount;
	AbstractModuleBE & be = *m.balanceEquationModule;
	const double * y = m.m_y.data();
	try {
		const std::vector<unsigned int> & elements = m.postStepElements;
		const unsigned int count = static_cast<unsigned int>(share.lastElement - share.firstElement);
		if (count > 0) {
			for (std::size_t i = share.firstElement; i < share.lastElement; ++i)
				m.postStepElementRows[i] = y + static_cast<std::size_t>(elements[i]) * n;
			if (be.updateStatesBlock(elements.data() + share.firstElement, m.postStepElementRows.data() + share.firstElement,
									 count) != 0)
			{
				for (std::size_t i = share.firstElement; i < share.lastElement; ++i)
					if (be.updateStates(elements[i], y + static_cast<std::size_t>(elements[i]) * n) != 0) {
						failure.atElement(failure.element, elements[i]);
						break;
					}
			}
		}
		const unsigned int primaryCount = static_cast<unsigned int>(share.lastPrimary - share.firstPrimary);
		if (primaryCount > 0) {
			const unsigned int * list = m.postStepPrimaryElements.data() + share.firstPrimary;
			// one primary state read by the outputs: the module may find it alone, with less work
			const unsigned int k = m.postStepPrimarySlot >= 0
				? be.updateOnePrimaryState(static_cast<unsigned int>(m.postStepPrimarySlot), list, primaryCount, y, n)
				: be.updatePrimaryStatesList(list, primaryCount, y, n);
			if (k < primaryCount)
				failure.atElement(failure.primary, list[k]);
		}
	}
	catch (...) {
		failure.catchCurrent();
	}
}


/*! The fluxes of the post-step sides, in equal shares of the team (each side by itself: any
	share gives the same values).
*/
void updatePostStepFluxes(ModelImpl & m, PostStepFailure & failure) {
	const std::vector<unsigned int> & sides = m.postStepSides;
	const std::size_t threads = static_cast<std::size_t>(omp_get_num_threads());
	const std::size_t me = static_cast<std::size_t>(omp_get_thread_num());
	try {
		for (std::size_t k = sides.size()*me/threads; k < sides.size()*(me + 1)/threads; ++k) {
			const unsigned int s = sides[k];
			for (AbstractModuleFlux * f : m.sides[s].assignedInterface != nullptr ? m.boundaryFluxModules
																				  : m.internalFluxModules)
				f->updateFlux(s);
			m.sumSideFluxes(s);
		}
	}
	catch (...) {
		failure.catchCurrent();
	}
}


/*! The output quantities of the thread's post-step elements, which may read the fluxes of their sides. */
void updatePostStepElementOutputs(ModelImpl & m, const PostStepShare & share, PostStepFailure & failure) {
	AbstractModuleBE & be = *m.balanceEquationModule;
	try {
		for (std::size_t i = share.firstElement; i < share.lastElement; ++i)
			be.updateOutputQuantities(m.postStepElements[i]);
	}
	catch (...) {
		failure.catchCurrent();
	}
}

} // namespace


void ModelImpl::updatePostStepOutputs(double t) {
	// on the evaluation's team where it has work for each thread: the states of the accepted step
	// lie in the caches of the threads that evaluated them, and a loop of one thread fetched
	// them from there (with 8 threads it took 1.6 times as long as with one). Every element and
	// side is computed by the same functions as in the calling thread, so the values do not
	// depend on the team; a failure names the first failing element, as the element order would.
	const std::size_t work = postStepElements.size() + postStepPrimaryElements.size();
	const unsigned int POST_STEP_ELEMENTS_PER_THREAD = 16;
	const int teamSize = std::min(evaluationTeamSize(m_elementCount, minElementsPerThread),
		static_cast<int>(std::max<std::size_t>(1, work/POST_STEP_ELEMENTS_PER_THREAD)));
	PostStepFailure failure;
	updateFluxModuleLists();
	// states, module preparation, fluxes, element outputs; after a failure the rest is skipped
	const auto prepareFluxModules = [&]() {
		try {
			for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules)
				f->prepareEvaluation();
		}
		catch (...) {
			failure.catchCurrent();
		}
	};
	if (teamSize == 1 && !omp_in_parallel()) {
		// in the calling thread, without the barriers of a team
		const PostStepShare share(*this);
		updatePostStepStates(*this, share, failure);
		if (!failure.failed())
			prepareFluxModules();
		if (!failure.failed())
			updatePostStepFluxes(*this, failure);
		if (!failure.failed())
			updatePostStepElementOutputs(*this, share, failure);
	}
	else {
		// every thread passes every barrier, also after a failure
		#pragma omp parallel num_threads(teamSize)
		{
			const PostStepShare share(*this, omp_get_num_threads(), omp_get_thread_num());
			updatePostStepStates(*this, share, failure);
			#pragma omp barrier
			#pragma omp master
			if (!failure.failed())
				prepareFluxModules();
			#pragma omp barrier
			if (!failure.failed())
				updatePostStepFluxes(*this, failure);
			#pragma omp barrier
			if (!failure.failed())
				updatePostStepElementOutputs(*this, share, failure);
		}
	}
	if (failure.element != PostStepFailure::NONE || failure.primary != PostStepFailure::NONE)
		throw KOR::Exception(KOR::FormatText(MSG_POST_STEP_STATES)
							 .arg(failure.element != PostStepFailure::NONE ? failure.element : failure.primary)
							 .arg(t), STEP_COMPLETED_FUNC_ID);
	if (failure.error())
		std::rethrow_exception(failure.error());
}


void ModelImpl::evaluationChunk(int team, int thread, unsigned int & first, unsigned int & last) const {
	const unsigned int block = balanceEquationModule != nullptr ? balanceEquationModule->stateBlockSize() : 1u;
	evaluationChunk(m_elementCount, block, team, thread, first, last);
}


void ModelImpl::evaluationChunk(unsigned int elementCount, unsigned int stateBlock, int team, int thread,
								unsigned int & first, unsigned int & last)
{
	const std::size_t block = std::min(std::max(stateBlock, 1u), AbstractModuleBE::MAX_STATE_BLOCK);
	const std::size_t threads = static_cast<std::size_t>(std::max(team, 1));
	const std::size_t t = static_cast<std::size_t>(std::min(std::max(thread, 0), std::max(team, 1) - 1));
	// runs of whole cache lines of the derivatives (8 doubles of one unknown, or more), where
	// each thread gets several: a line written by two threads passes between their caches at
	// every evaluation
	const std::size_t LINE_ELEMENTS = 8;
	std::size_t grain = block;
	while (grain % LINE_ELEMENTS != 0)
		grain += block;
	if (elementCount/grain < 4*threads)
		grain = block;
	const std::size_t grains = (elementCount + grain - 1)/grain;
	first = static_cast<unsigned int>(std::min<std::size_t>(elementCount, grains*t/threads*grain));
	last = static_cast<unsigned int>(std::min<std::size_t>(elementCount, grains*(t + 1)/threads*grain));
}


void ModelImpl::setupFluxSideLists() {
	plainFluxSides.clear();
	generalFluxSides.clear();
	generalFluxOwners.clear();
	plainListStates = elementStates.values();
	plainListFluxes = sideFluxes.values();
	bool sideLocal = true;
	for (const AbstractModuleFlux * f : internalFluxModules)
		if (std::find(std::begin(SIDE_LOCAL_FLUX_MODULES), std::end(SIDE_LOCAL_FLUX_MODULES),
					  std::string(f->identifier())) == std::end(SIDE_LOCAL_FLUX_MODULES))
			sideLocal = false;
	const auto isPlain = [&](const SideData & d) {
		return sideLocal && d.assignedInterface == nullptr && d.assignedContactCond == nullptr
			&& d.elementLeftNumber >= 0 && d.elementRightNumber >= 0 && d.materialLeft != nullptr
			&& d.materialRight != nullptr;
	};
	// counted first: the lists of a large grid get their exact size, without the spare room of
	// a growing vector
	const std::size_t plainCount = static_cast<std::size_t>(std::count_if(sideEvaluationOrder.begin(),
		sideEvaluationOrder.end(), [&](unsigned int s) { return isPlain(sides[s]); }));
	plainFluxSides.reserve(plainCount);
	generalFluxSides.reserve(sideEvaluationOrder.size() - plainCount);
	generalFluxOwners.reserve(sideEvaluationOrder.size() - plainCount);
	for (unsigned int s : sideEvaluationOrder) {
		const SideData & d = sides[s];
		if (!isPlain(d)) {
			generalFluxSides.push_back(s);
			continue;
		}
		plainFluxSides.push_back(makePlainSide(d, *this));
	}
	// each thread takes the entries its elements own (the side order sorts them so already,
	// unless a table was laid out in another order; a sort would need a copy of the list)
	const auto plainBefore = [](const PlainSide & a, const PlainSide & b) {
		return std::min(a.left, a.right) < std::min(b.left, b.right);
	};
	if (!std::is_sorted(plainFluxSides.begin(), plainFluxSides.end(), plainBefore))
		std::stable_sort(plainFluxSides.begin(), plainFluxSides.end(), plainBefore);
	const auto generalBefore = [&](unsigned int a, unsigned int b) {
		return sideOwnerElement(sides[a]) < sideOwnerElement(sides[b]);
	};
	if (!std::is_sorted(generalFluxSides.begin(), generalFluxSides.end(), generalBefore))
		std::stable_sort(generalFluxSides.begin(), generalFluxSides.end(), generalBefore);
	for (unsigned int s : generalFluxSides)
		generalFluxOwners.push_back(sideOwnerElement(sides[s]));
}


PlainSide makePlainSide(const SideData & d, const ModuleModelInterface & model) {
	PlainSide p;
	p.side = static_cast<unsigned int>(d.n);
	p.left = static_cast<unsigned int>(d.elementLeftNumber);
	p.right = static_cast<unsigned int>(d.elementRightNumber);
	p.leftStates = model.elementStates.rowOffset(p.left);
	p.rightStates = model.elementStates.rowOffset(p.right);
	p.fluxes = model.sideFluxes.rowOffset(p.side);
	p.materialFlags = d.materialLeft->m_identification.m_flags | d.materialRight->m_identification.m_flags;
	p.distance = d.distance;
	p.widthFractionLeft = d.widthFractionLeft;
	p.widthFractionRight = d.widthFractionRight;
	p.materialLeft = d.materialLeft;
	p.materialRight = d.materialRight;
	p.thetaEffLeft = d.materialLeft->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	p.thetaEffRight = d.materialRight->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	return p;
}


void ModelImpl::setupPostStepEvaluation() {
	postStepEvaluationLocal = false;
	postStepElements.clear();
	postStepPrimaryElements.clear();
	postStepPrimarySlot = -1;
	postStepElementRows.clear();
	postStepSides.clear();
	if (balanceEquationModule == nullptr || !timeReductionActive || !sourceModules.empty() || (balanceEquationFlags & BE_AIR) != 0)
		return;
	for (const std::unique_ptr<AbstractModuleFlux> & f : fluxModules)
		if (std::find(std::begin(SIDE_LOCAL_FLUX_MODULES), std::end(SIDE_LOCAL_FLUX_MODULES),
					  std::string(f->identifier())) == std::end(SIDE_LOCAL_FLUX_MODULES))
			return;

	std::vector<bool> elementUsed(m_elementCount, false), primaryUsed(m_elementCount, false);
	std::vector<bool> sideUsed(sides.size(), false);
	std::set<int> primarySlots;
	for (const OutputData & od : outputData) {
		if (od.file == nullptr || od.timeType == VALLORN::OutputFile::OTT_None)
			continue;
		if (od.quantityType == KOR::Quantity::QT_STATE) {
			// a primary state needs the element's unknowns alone, every other state all its states
			const bool primary = od.quantityIndex >= 0
				&& balanceEquationModule->isPrimaryState(static_cast<unsigned int>(od.quantityIndex));
			std::vector<bool> & used = primary ? primaryUsed : elementUsed;
			if (primary)
				primarySlots.insert(od.quantityIndex);
			for (unsigned int e : od.file->m_indices)
				if (e < m_elementCount)
					used[e] = true;
		}
		else if (od.quantityType == KOR::Quantity::QT_FLUX || od.quantityType == KOR::Quantity::QT_BCFLUX) {
			for (unsigned int s : od.file->m_indices) {
				if (s >= sides.size())
					continue;
				sideUsed[s] = true;
				const SideData & side = sides[s];
				for (const ElementData * e : { side.elementLeft, side.elementRight })
					if (e != nullptr)
						elementUsed[e->n] = true;
				if (side.extrapolationElement >= 0)
					elementUsed[static_cast<unsigned int>(side.extrapolationElement)] = true;
			}
		}
		else if (od.quantityType != OutputData::UNRESOLVED_TYPE)
			return;		// sources and other kinds: complete evaluation
	}
	for (unsigned int e = 0; e < m_elementCount; ++e) {
		if (elementUsed[e])
			postStepElements.push_back(e);
		else if (primaryUsed[e])
			postStepPrimaryElements.push_back(e);
	}
	for (unsigned int s = 0; s < sides.size(); ++s)
		if (sideUsed[s])
			postStepSides.push_back(s);
	if (primarySlots.size() == 1)
		postStepPrimarySlot = *primarySlots.begin();
	postStepElementRows.resize(postStepElements.size());
	postStepEvaluationLocal = true;
}


void ModelImpl::writeMetrics(double /*totalSeconds*/, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[ModelImpl::writeMetrics]";
	KOR::message(KOR::FormatText(MSG_METRICS_OUTSIDE_RHS).arg(outsideRhsEvaluations, 13), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_METRICS_LOCAL_POST_STEP).arg(postStepLocalEvaluations, 13),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (metricsFile != nullptr)
		*metricsFile << "ModelRHSEvals=" << outsideRhsEvaluations << '\n'
					 << "ModelPostStepOutputEvals=" << postStepLocalEvaluations << '\n';
}

std::string ModelImpl::simTimeToDateText(double t) const {
	const int year = project.init.intPara[VALLORN::Init::IP_StartYear].m_value;
	return KOR::Time(year, project.init.interval.m_para[VALLORN::Interval::P_Start].m_value + t).shortDateTimeText();
}


/*! Words of the time reduction of one output record in the model's state: the running integrals
	(Mean, Integral) or reset values (Min, Max), the values of the last step (running extremes for
	Min and Max), the integrals at the last output and the time of that output. A record without
	time reduction has none.
*/
static std::size_t reductionWords(const OutputData & od) {
	const std::size_t n = od.integrals.size();
	return n == 0 ? 0 : 3 * n + 1;
}


std::size_t ModelImpl::serializationSize() const {
	std::size_t count = 0;
	for (const OutputData & od : outputData)
		count += reductionWords(od);
	return (count + moduleStateWordCount()) * sizeof(double);
}


std::size_t ModelImpl::moduleStateWordCount() const {
	std::size_t count = balanceEquationModule != nullptr ? balanceEquationModule->stateWordCount() : 0;
	for (const auto & m : fluxModules)
		count += m->stateWordCount();
	for (const auto & m : sourceModules)
		count += m->stateWordCount();
	return count;
}


void ModelImpl::serialize(void ** dataPtr) const {
	char * p = static_cast<char *>(*dataPtr);
	auto put = [&p](const double * v, std::size_t n) {
		std::memcpy(p, v, n * sizeof(double));
		p += n * sizeof(double);
	};
	for (const OutputData & od : outputData) {
		if (reductionWords(od) == 0)
			continue;
		const std::size_t n = od.integrals.size();
		put(od.integrals.data(), n);
		put(od.lastValues.data(), n);
		put(od.lastOutputIntegrals.data(), n);
		put(&od.lastOutputTime, 1);
	}
	// the modules' own states follow the time reductions, in the order balance, flux, source modules
	double * words = reinterpret_cast<double *>(p);
	auto write = [&words](const AbstractModule & m) {
		m.writeState(words);
		words += m.stateWordCount();
	};
	if (balanceEquationModule != nullptr)
		write(*balanceEquationModule);
	for (const auto & m : fluxModules)
		write(*m);
	for (const auto & m : sourceModules)
		write(*m);
}


void ModelImpl::deserialize(void ** dataPtr) {
	const char * p = static_cast<const char *>(*dataPtr);
	auto get = [&p](double * v, std::size_t n) {
		std::memcpy(v, p, n * sizeof(double));
		p += n * sizeof(double);
	};
	for (OutputData & od : outputData) {
		if (reductionWords(od) == 0)
			continue;
		// the block may be a check point right after the outputs of its time or a stop between
		// two output times: the mean of the next output counts from the integrals and the time
		// of the last written output either way
		const std::size_t n = od.integrals.size();
		get(od.integrals.data(), n);
		get(od.lastValues.data(), n);
		get(od.lastOutputIntegrals.data(), n);
		get(&od.lastOutputTime, 1);
	}
	const double * words = reinterpret_cast<const double *>(p);
	auto read = [&words](AbstractModule & m) {
		m.readState(words);
		words += m.stateWordCount();
	};
	if (balanceEquationModule != nullptr)
		read(*balanceEquationModule);
	for (auto & m : fluxModules)
		read(*m);
	for (auto & m : sourceModules)
		read(*m);
}


bool ModelImpl::autoIntegratorReinitHeuristicEnabled() const {
	return project.init.solverSettings.m_flag[VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic].isEnabled();
}

/*! Text of one element for the state diagnostics. */
static std::string diagnosticsElementText(const ElementData & e) {
	const std::string material = e.mat != nullptr ? e.mat->nameEnglish() : std::string(NO_MATERIAL);
	return KOR::FormatText(DIAG_ELEMENT).arg(e.n).arg(e.i).arg(e.j).arg(e.k)
		.arg(e.x).arg(e.y).arg(e.z).arg(material).str();
}


void ModelImpl::writeStateDiagnostics(std::ostream & out) const {
	out << "Model state diagnostics at t=" << m_t << " s (" << simTimeToDateText(m_t) << ")\n";
	static const char * const NAMES[] = { "Temperature", "RelativeHumidity", "LiquidContent", "TotalLiquidPressurePotential" };
	static const char * const UNITS[] = { "K", "-", "m3/m3", "Pa" };
	for (unsigned int q = 0; q < 4; ++q) {
		unsigned int slot = 0;
		try {
			slot = resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, NAMES[q]));
		}
		catch (...) {
			out << "  " << NAMES[q] << ": quantity not available\n";
			continue;
		}
		int minElement = -1, maxElement = -1;
		double minValue = 0, maxValue = 0;
		for (unsigned int e = 0; e < m_elementCount; ++e) {
			if (e >= elementStates.size() || slot >= elementStates[e].size())
				break;
			const double v = elementStates[e][slot];
			if (!std::isfinite(v))
				continue;
			if (minElement == -1 || v < minValue) {
				minValue = v;
				minElement = static_cast<int>(e);
			}
			if (maxElement == -1 || v > maxValue) {
				maxValue = v;
				maxElement = static_cast<int>(e);
			}
		}
		if (minElement == -1) {
			out << "  " << NAMES[q] << ": no finite values available\n";
			continue;
		}
		out << "  " << NAMES[q] << " min=" << minValue << " " << UNITS[q] << " at "
			<< diagnosticsElementText(elements[minElement]) << "\n";
		out << "  " << NAMES[q] << " max=" << maxValue << " " << UNITS[q] << " at "
			<< diagnosticsElementText(elements[maxElement]) << "\n";
	}
}

} // namespace VALLORN_MODEL

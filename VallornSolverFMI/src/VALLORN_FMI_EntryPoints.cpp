/*	The 44 exported functions of the co-simulation library.

	Every function that reaches an instance takes the library's lock first, so calls into
	different instances from different threads never interleave: the message handler of the
	foundation library and the simulation engine's current model are process-wide, and each
	call switches them to its instance (and the handler back on every way out).

	Calls that the instance's lifecycle state does not allow return fmi2Error with a message
	naming the function and the state; a null instance gives fmi2Error (fmi2FreeInstance ignores
	it). Messages reach the importer only through its logger, never standard output.
*/
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <mutex>
#include <thread>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <TIVANO_IntegratorSundialsCVODE.h>

#include <VALLORN_MODEL_ModelImpl.h>

#include "VALLORN_FMI2Functions.h"
#include "VALLORN_FMI_FileURI.h"
#include "VALLORN_FMI_InstanceData.h"
#include "VALLORN_FMI_UnitGuid.h"
#include "VALLORN_FMI_Variables.h"

namespace {

// The category strings reach the importer's logger, and fmi2SetDebugLogging stores the names an
// importer selects, so a changed spelling is a change of the interface.
const char * const CATEGORY_PROGRESS	= "progress";
const char * const CATEGORY_WARNING		= "warning";
const char * const CATEGORY_ERROR		= "error";

const char * const TYPES_PLATFORM		= "default";
const char * const FMI_VERSION			= "2.0";

// The marks %1, %2 and %3 are filled by successive arg() calls of KOR::FormatText. This text and
// MSG_NO_GUID are different: fmi2Instantiate passes them to the logger directly as the printf
// format, so they must not contain a '%'.
const char * const MSG_MISSING_NAME		= "fmi2Instantiate: Missing instance name.";
const char * const MSG_INVALID_GUID		= "fmi2Instantiate: Invalid/mismatching guid '%1': the unit at '%2' is '%3'.";
const char * const MSG_NO_GUID			= "fmi2Instantiate: Invalid/mismatching guid: no guid given.";
const char * const MSG_UNIT_UNKNOWN		= "fmi2Instantiate: Cannot check the guid against the unit: %1";
const char * const MSG_CREATE_FAILED	= "fmi2Instantiate: Cannot create the instance: %1";
const char * const MSG_WRONG_STATE		= "%1: not allowed while the instance is %2.";
const char * const MSG_LOGGING			= "fmi2SetDebugLogging: logging switched %1.";
const char * const MSG_FREE				= "fmi2FreeInstance: Model instance deleted.";
const char * const MSG_SETUP			= "fmi2SetupExperiment: Call of setup experiment.";
const char * const MSG_BAD_START		= "fmi2SetupExperiment: invalid start time %1.";
const char * const MSG_ENTER_INIT		= "fmi2EnterInitializationMode: Go into initialization mode.";
const char * const MSG_INIT_FAILED		= "Model initialization failed.";
const char * const MSG_EXIT_INIT		= "fmi2ExitInitializationMode: Go out from initialization mode.";
const char * const MSG_TERMINATE		= "fmi2Terminate: Terminate model.";
// Ends with a line break, unlike the other texts, because it goes through KOR::message() and not
// through the instance's logger.
const char * const MSG_STATISTICS		= "Integrator statistics: %1 steps, %2 right-hand side evaluations.\n";
const char * const MSG_RESET			= "fmi2Reset: Reset the whole model to its state after instantiation.";
const char * const MSG_RESET_FAILED		= "fmi2Reset: Reset failed: %1";
const char * const MSG_GET_REAL			= "Error in fmi2GetReal() for vr=%1 and value=%2.";
const char * const MSG_GET_INTEGER		= "Error in fmi2GetInteger() for vr=%1 and value=%2.";
const char * const MSG_GET_BOOLEAN		= "Error in fmi2GetBoolean() for vr=%1 and value=%2.";
const char * const MSG_GET_STRING		= "Error in fmi2GetString() for vr=%1 and value=%2.";
const char * const MSG_SET_REAL			= "Error in fmi2SetReal() for vr=%1 and value=%2.";
const char * const MSG_SET_INTEGER		= "Error in fmi2SetInteger() for vr=%1 and value=%2.";
const char * const MSG_SET_BOOLEAN		= "Error in fmi2SetBoolean() for vr=%1 and value=%2.";
const char * const MSG_SET_STRING		= "Error in fmi2SetString() for vr=%1 and value=%2.";
const char * const MSG_NO_INTEGER		= "No such integer variable with value reference %1.";
const char * const MSG_NO_BOOLEAN		= "No such boolean variable with value reference %1.";
const char * const MSG_NO_STRING		= "No such string variable with value reference %1.";
// The value reference is spelled out as a number in this text, so it does not follow a change of
// VALLORN_FMI::RESULT_ROOT_VALUE_REFERENCE.
const char * const MSG_ROOT_FIXED		= "The result root directory (value reference 42) can only be set before fmi2EnterInitializationMode.";
const char * const MSG_NULL_ARGUMENT	= "%1: a required pointer argument is null.";
const char * const MSG_STATE_NOT_READY	= "fmi2GetFMUstate is called though FMU was not yet completely set up or serialization is not supported by this FMU.";
const char * const MSG_STATE_INVALID	= "%1 is called with invalid FMUstate (unknown or already released pointer).";
const char * const MSG_STATE_FAILED		= "%1: %2";
const char * const MSG_BUFFER_SMALL		= "fmi2SerializeFMUstate: the buffer of %1 bytes is smaller than the FMU state of %2 bytes.";
const char * const MSG_SIZE_MISMATCH	= "fmi2DeSerializeFMUstate: the serialized state has %1 bytes, an FMU state of this instance %2 bytes.";
const char * const MSG_HEADER_MISMATCH	= "fmi2DeSerializeFMUstate: the serialized state is not a state of this instance (its header gives %1 bytes, expected %2).";
const char * const MSG_DIRECTIONAL		= "fmi2GetDirectionalDerivative is called but not implemented";
const char * const MSG_INPUT_DERIVS		= "fmi2SetRealInputDerivatives: size: %1";
const char * const MSG_OUTPUT_DERIVS	= "fmi2GetRealOutputDerivatives: size: %1 - output derivatives are not provided.";
const char * const MSG_DO_STEP_FAILED	= "fmi2DoStep: Exception while integrating model: %1";
const char * const MSG_BAD_STEP			= "fmi2DoStep: invalid communication interval (point %1, step size %2).";
const char * const MSG_CANCEL			= "fmi2CancelStep: no asynchronous step is running.";
const char * const MSG_STATUS			= "%1: status kind %2 is not available.";
const char * const MSG_EVENT_MODE		= "fmi2EnterEventMode: Enter into event mode.";
const char * const MSG_NEW_STATES		= "fmi2NewDiscreteStates: at current time: %1";
const char * const MSG_CONT_MODE		= "fmi2EnterContinuousTimeMode: Enter into continuous mode.";
const char * const MSG_STEP_COMPLETED	= "Integrator step completed.";
const char * const MSG_STEP_COMPLETED_ERROR = "Error in fmi2CompletedIntegratorStep().";
const char * const MSG_SET_TIME			= "fmi2SetTime: Set time point: %1";
const char * const MSG_SET_STATES		= "fmi2SetContinuousStates: Set continuous states with size %1 with model size %2";
const char * const MSG_EVENT_INDICATORS	= "fmi2GetEventIndicators: size %1";
const char * const MSG_GET_STATES		= "fmi2GetContinuousStates: Getting continuous states with size %1 with model size %2";
const char * const MSG_NOMINALS			= "fmi2GetNominalsOfContinuousStates: size: %1";
const char * const MSG_DERIVATIVES		= "fmi2GetDerivatives: Getting derivatives with size %1 with model size %2";
const char * const MSG_DERIVATIVES_ERROR = "fmi2GetDerivatives: Exception while updating model: %1";
const char * const MSG_TOO_MANY_STATES	= "%1: %2 values asked for, the model has %3.";

const char * const ENTRY_FUNC_ID		= "[VallornSolverFMI]";

// Time that freeing an instance takes at least, in ms.
const int FREE_INSTANCE_DELAY_MS		= 100;

typedef InstanceDataCommon::State State;

/*! The lock of the library: one call into any instance at a time. Recursive, so that a logger
	callback that calls back into the library on the same thread cannot dead-lock.
*/
std::recursive_mutex & libraryLock() {
	// A function-local static is created on the first call, and the language makes that creation
	// thread-safe, so the lock exists even if an importer's first calls come from several threads
	// at once.
	static std::recursive_mutex lock;
	return lock;
}

/*! Text of a lifecycle state for messages. */
const char * stateText(State s) {
	switch (s) {
		case InstanceDataCommon::Instantiated :			return "instantiated";
		case InstanceDataCommon::InitializationMode :	return "in initialization mode";
		case InstanceDataCommon::StepMode :				return "in step mode";
		case InstanceDataCommon::StepFailed :			return "stopped by a failed step";
		case InstanceDataCommon::Terminated :			return "terminated";
		case InstanceDataCommon::Failed :				return "not initialized (initialization failed)";
	}
	// The switch has no default, so a compiler can warn when a new state lacks its text. This line
	// serves a value outside the enumeration.
	return "in an unknown state";
}

/*! Takes the lock, installs the instance's message handler and makes its model current; puts the
	handler that was installed before back on every way out.
*/
class EntryGuard {
public:
	// Members are initialized in the order of their declaration, so the lock is held before
	// m_previous is read. If the two were swapped, another thread's handler could be saved here
	// and put back later.
	explicit EntryGuard(InstanceData & instance) :
		m_lock(libraryLock()),
		m_previous(KOR::MessageHandlerStore::instance().messageHandler())
	{
		KOR::MessageHandlerStore::instance().setMessageHandler(instance.m_messageHandler.get());
		instance.makeModelCurrent();
	}
	// The body runs before the members are destroyed, so the handler is restored while the lock is
	// still held. It uses nothing of the instance, which lets fmi2FreeInstance delete the instance
	// inside the guard.
	~EntryGuard() {
		KOR::MessageHandlerStore::instance().setMessageHandler(m_previous);
	}
	// A copy would restore the handler a second time, possibly after another entry had installed
	// its own.
	EntryGuard(const EntryGuard &) = delete;
	EntryGuard & operator=(const EntryGuard &) = delete;

private:
	// Must stay the first member; both construction and destruction rely on it.
	std::lock_guard<std::recursive_mutex>	m_lock;
	KOR::MessageHandler *					m_previous;
};

// An unchecked cast that undoes the conversion to void * in fmi2Instantiate. A null component
// stays null, which the callers test for.
InstanceData * instanceOf(fmi2Component c) {
	return static_cast<InstanceData *>(c);
}

/*! Runs f(instance) under the library's lock; fmi2Error for a null instance. */
template <typename F>
fmi2Status underLock(fmi2Component c, F f) {
	// Meant for functions that touch only the instance's own fields and logger. Neither the
	// message handler nor the current model is switched, so code that calls the model or failed()
	// needs guarded() instead.
	InstanceData * inst = instanceOf(c);
	if (inst == nullptr)
		return fmi2Error;
	std::lock_guard<std::recursive_mutex> lock(libraryLock());
	return f(inst);
}

/*! Runs f(instance) inside the entry guard; fmi2Error for a null instance. */
template <typename F>
fmi2Status guarded(fmi2Component c, F f) {
	// The null test has to come before the guard, which dereferences the instance. Without an
	// instance there is no logger either, so the refusal is silent.
	InstanceData * inst = instanceOf(c);
	if (inst == nullptr)
		return fmi2Error;
	EntryGuard guard(*inst);
	// The guard lives until f has returned, so the catch blocks inside f still write to this
	// instance's handler. All return statements of such a lambda must have the type fmi2Status, or
	// its return type cannot be deduced.
	return f(inst);
}

/*! True when the instance's state is one of the allowed; otherwise logs the refusal. */
bool stateAllows(const InstanceData & inst, const char * function, std::initializer_list<State> allowed) {
	// An empty list would refuse every state. The callers return fmi2Error themselves after a
	// false result; the message has already been logged here.
	for (State s : allowed)
		if (inst.m_state == s)
			return true;
	inst.logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_WRONG_STATE).arg(function).arg(stateText(inst.m_state)));
	return false;
}

/*! Logs a refused null argument and returns fmi2Error. */
fmi2Status nullArgument(const InstanceData & inst, const char * function) {
	inst.logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_NULL_ARGUMENT).arg(function));
	return fmi2Error;
}

/*! True when an array of n values (not null unless n is 0) fits the model's available values;
	otherwise logs why not.
*/
bool valueCountFits(const InstanceData & inst, const char * function, size_t n, std::size_t available, const void * array) {
	// Fewer values than available are accepted: with 5 states, n = 3 passes and the caller copies
	// the first 3, while n = 6 is refused. The count is tested first, so too large a count is
	// reported as such even when the array is null.
	if (n > available) {
		inst.logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_TOO_MANY_STATES).arg(function).arg(n).arg(available));
		return false;
	}
	if (n > 0 && array == nullptr) {
		nullArgument(inst, function);
		return false;
	}
	return true;
}

/*! Writes the exception's messages to the instance's log, logs msg and returns fmi2Error. */
fmi2Status failed(const InstanceData & inst, const KOR::Exception & ex, const std::string & msg) {
	// The message stack goes to the process-wide message handler, so this may only be called
	// inside guarded(), where that handler is the instance's own. The single line after it goes
	// directly to the instance's logger.
	ex.writeMessageStackToError();
	inst.logger(fmi2Error, CATEGORY_ERROR, msg);
	return fmi2Error;
}

// The states in which values can be read, and in which inputs can be set.
const std::initializer_list<State> READABLE = { InstanceDataCommon::InitializationMode, InstanceDataCommon::StepMode,
												InstanceDataCommon::StepFailed, InstanceDataCommon::Terminated };
// After a failed step or after fmi2Terminate values can still be read but no longer set.
// InstanceDataCommon::Failed is in neither list, so an instance whose initialization failed
// refuses both. The lists have static lifetime, so passing them by value copies only a reference
// to their entries.
const std::initializer_list<State> SETTABLE = { InstanceDataCommon::Instantiated, InstanceDataCommon::InitializationMode,
												InstanceDataCommon::StepMode };

/*! fmi2GetInteger, fmi2GetBoolean, fmi2SetInteger and fmi2SetBoolean: the unit has no such
	variables, so any value reference is an error (none is fine).
*/
template <typename T>
fmi2Status noSuchVariable(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const T value[],
						  const char * function, std::initializer_list<State> allowed, const char * noSuchMsg,
						  const char * errorMsg)
{
	// T is int for integers and booleans alike. The state is tested before the count, so even an
	// empty request is refused in a wrong state.
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, function, allowed))
			return fmi2Error;
		if (nvr == 0)
			return fmi2OK;
		if (vr == nullptr || value == nullptr)
			return nullArgument(*inst, function);
		// Only the first reference is reported, since no reference can succeed. The exception is
		// built but not thrown: it carries the text to failed(), which writes its message stack.
		const KOR::Exception ex(KOR::FormatText(noSuchMsg).arg(vr[0]), ENTRY_FUNC_ID);
		return failed(*inst, ex, KOR::FormatText(errorMsg).arg(vr[0]).arg(static_cast<int>(value[0])).str() + " " + ex.what());
	});
}

/*! Reads the unsigned 64-bit little-endian number at p. */
std::uint64_t readLittleEndian64(const unsigned char * p) {
	// Starts at the most significant byte, p[7], and shifts it up as lower bytes follow, so the
	// result does not depend on the byte order of the machine. Example: with p[0] = 0x10, p[1] =
	// 0x01 and zeros above, v stays 0 down to p[2], becomes 1 at p[1] and (1 << 8) | 0x10 = 272 at
	// p[0].
	std::uint64_t v = 0;
	for (int i = 7; i >= 0; --i)
		v = (v << 8) | p[i];
	return v;
}

} // namespace


extern "C" {

const char * fmi2GetTypesPlatform(void) {
	// Needs neither instance nor lock: the text is a constant with static lifetime, so an importer
	// can ask before it instantiates anything.
	return TYPES_PLATFORM;
}


const char * fmi2GetVersion(void) {
	return FMI_VERSION;
}


// Switching logging off keeps the stored categories. Switching it on replaces them, and a count of
// 0 leaves the list empty.
fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories, const fmi2String categories[]) {
	return underLock(c, [&](InstanceData * inst) {
		// Logged before m_loggingOn changes, so the old setting is still in force for this
		// message.
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_LOGGING).arg(loggingOn ? "true" : "false"));
		inst->m_loggingOn = (loggingOn == fmi2True);
		if (inst->m_loggingOn) {
			// Tested before the clear, so a refused call leaves the old categories in place.
			if (nCategories > 0 && categories == nullptr)
				return nullArgument(*inst, "fmi2SetDebugLogging");
			inst->m_loggingCategories.clear();
			for (size_t i = 0; i < nCategories; ++i)
				inst->m_loggingCategories.push_back(categories[i] == nullptr ? std::string() : std::string(categories[i]));
		}
		return fmi2OK;
	});
}


// Checks the importer's data first and creates the instance only when the guid matches. There is
// no instance for an EntryGuard yet, so the lock is taken and the message handler is saved and
// restored by hand, and messages go directly through the importer's callback.
fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
							  fmi2String fmuResourceLocation, const fmi2CallbackFunctions * functions,
							  fmi2Boolean /*visible*/, fmi2Boolean loggingOn)
{
	// Without a logger there is no way to report anything, so the refusal is silent.
	if (functions == nullptr || functions->logger == nullptr)
		return nullptr;
	std::lock_guard<std::recursive_mutex> lock(libraryLock());
	if (instanceName == nullptr || instanceName[0] == '\0') {
		// This message depends on loggingOn; the refusals further down are logged whatever its
		// value.
		if (loggingOn)
			functions->logger(functions->componentEnvironment, instanceName, fmi2Error, CATEGORY_ERROR, MSG_MISSING_NAME);
		return nullptr;
	}
	// Every unit carries this same library: the unit's guid is the one its resources hold.
	// An importer that mixes up two units (it caches them by guid) is stopped here.
	if (fmuGUID == nullptr) {
		functions->logger(functions->componentEnvironment, instanceName, fmi2Error, CATEGORY_ERROR, MSG_NO_GUID);
		return nullptr;
	}
	{
		// The text is collected first and logged once after the try block, so that a mismatch and
		// an unreadable guid leave by the same path. An empty text means the guid matched.
		std::string refusal;
		try {
			const KOR::Path resources = VALLORN_FMI::pathFromFileURI(fmuResourceLocation == nullptr ? "" : fmuResourceLocation);
			const std::string unitGuid = VALLORN_FMI::readUnitGuid(resources.str());
			// A plain text comparison: a difference in letter case or in surrounding braces
			// already counts as another unit.
			if (unitGuid != fmuGUID)
				refusal = KOR::FormatText(MSG_INVALID_GUID).arg(fmuGUID).arg(resources).arg(unitGuid).str();
		}
		catch (KOR::Exception & ex) {
			refusal = KOR::FormatText(MSG_UNIT_UNKNOWN).arg(ex.msgStack()).str();
		}
		if (!refusal.empty()) {
			// through the instance-independent path: the text may hold '%'
			functions->logger(functions->componentEnvironment, instanceName, fmi2Error, CATEGORY_ERROR, "%s", refusal.c_str());
			return nullptr;
		}
	}
	// Saved before the instance is constructed, because the handler is process-wide. Success and
	// failure both put it back, so the importer's process keeps its own handler between calls.
	KOR::MessageHandler * previous = KOR::MessageHandlerStore::instance().messageHandler();
	try {
		// The unique_ptr deletes the instance if one of the assignments below throws, for example
		// when copying a text runs out of memory.
		std::unique_ptr<InstanceData> inst(new InstanceData);
		inst->m_callbacks = functions;
		inst->m_instanceName = instanceName;
		inst->m_modelExchange = (fmuType == fmi2ModelExchange);
		inst->m_resourceLocation = fmuResourceLocation == nullptr ? std::string() : std::string(fmuResourceLocation);
		inst->m_loggingOn = (loggingOn == fmi2True);
		KOR::MessageHandlerStore::instance().setMessageHandler(previous);
		// From here on the importer owns the instance, and only fmi2FreeInstance deletes it.
		return inst.release();
	}
	catch (std::exception & ex) {
		KOR::MessageHandlerStore::instance().setMessageHandler(previous);
		const std::string text = KOR::FormatText(MSG_CREATE_FAILED).arg(ex.what()).str();
		// through the instance-independent path: the text may hold '%'
		functions->logger(functions->componentEnvironment, instanceName, fmi2Error, CATEGORY_ERROR, "%s", text.c_str());
		return nullptr;
	}
}


// Works in every lifecycle state, so a failed or never initialized instance can be freed without
// fmi2Terminate.
void fmi2FreeInstance(fmi2Component c) {
	InstanceData * inst = instanceOf(c);
	if (inst == nullptr)
		return;
	// Taken before the lock, so time spent waiting for other calls counts towards the minimum
	// duration.
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	{
		// The inner block ends the guard before the sleep below. Without it, freeing one instance
		// would hold up the calls into all others for the whole delay.
		EntryGuard guard(*inst);
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_FREE);
		delete inst;
	}
	// Sleeps only for what is left: if deleting took 30 ms, 70 ms remain; if it took 120 ms, the
	// time has passed and the call returns at once.
	std::this_thread::sleep_until(start + std::chrono::milliseconds(FREE_INSTANCE_DELAY_MS));
}


fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean /*toleranceDefined*/, fmi2Real /*tolerance*/,
							   fmi2Real startTime, fmi2Boolean /*stopTimeDefined*/, fmi2Real /*stopTime*/)
{
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2SetupExperiment", { InstanceDataCommon::Instantiated }))
			return fmi2Error;
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_SETUP);
		// Rejects infinities and NaN. The start time enters each target time in fmi2DoStep, so
		// such a value would spoil every later step.
		if (!std::isfinite(startTime)) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_BAD_START).arg(startTime));
			return fmi2Error;
		}
		// Kept as an offset: the integrator's time counts from 0 at this point. With a start time
		// of 100, the importer's time 160 is 60 for the integrator.
		inst->m_startTime = startTime;
		return fmi2OK;
	});
}


// Allowed once per instantiation or reset, because both outcomes leave the state Instantiated.
fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2EnterInitializationMode", { InstanceDataCommon::Instantiated }))
			return fmi2Error;
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_ENTER_INIT);
		try {
			inst->init();
			// A size other than 0 is what the state functions and fmi2GetRealStatus take as the
			// sign of a completed co-simulation setup. It is not computed for model exchange,
			// where fmi2GetFMUstate refuses a size of 0.
			if (!inst->m_modelExchange)
				inst->computeFMUStateSize();
			// Set last, so that an exception from init() or from the size computation never leaves
			// an instance that looks initialized.
			inst->m_state = InstanceDataCommon::InitializationMode;
			return fmi2OK;
		}
		catch (KOR::Exception & ex) {
			// No function that asks stateAllows() lists Failed, so afterwards the instance can
			// only be reset or freed. The size goes back to 0 because the size computation may not
			// have finished, and this also closes the state functions.
			inst->m_state = InstanceDataCommon::Failed;
			inst->m_fmuStateSize = 0;
			return failed(*inst, ex, MSG_INIT_FAILED);
		}
		catch (std::exception & ex) {
			inst->m_state = InstanceDataCommon::Failed;
			inst->m_fmuStateSize = 0;
			// Wrapped in a KOR::Exception, because failed() writes the message stack that only
			// this type has.
			return failed(*inst, KOR::Exception(ex.what(), ENTRY_FUNC_ID), MSG_INIT_FAILED);
		}
	});
}


fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2ExitInitializationMode", { InstanceDataCommon::InitializationMode }))
			return fmi2Error;
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_EXIT_INIT);
		// Only the lifecycle state changes here; the model was already set up on entering
		// initialization mode. From now on fmi2DoStep is accepted.
		inst->m_state = InstanceDataCommon::StepMode;
		return fmi2OK;
	});
}


// Also accepted after a failed step, so that an importer can close the run in good order. Values
// stay readable afterwards, but setting and stepping are refused.
fmi2Status fmi2Terminate(fmi2Component c) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2Terminate", { InstanceDataCommon::InitializationMode, InstanceDataCommon::StepMode,
												   InstanceDataCommon::StepFailed }))
			return fmi2Error;
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_TERMINATE);
		// The statistics exist only for this integrator. For another type, or when there is no
		// integrator at all, the cast gives null and the message is left out.
		const TIVANO::IntegratorSundialsCVODE * cvode =
			dynamic_cast<const TIVANO::IntegratorSundialsCVODE *>(inst->m_model->impl()->m_integrator.get());
		if (cvode != nullptr)
			KOR::message(KOR::FormatText(MSG_STATISTICS).arg(cvode->numSteps()).arg(cvode->numRhsEvals()),
						 KOR::MSG_PROGRESS, ENTRY_FUNC_ID, 1);
		inst->m_state = InstanceDataCommon::Terminated;
		return fmi2OK;
	});
}


// The one lifecycle call without a state test: it is the way back from a failed initialization, a
// failed step or a termination.
fmi2Status fmi2Reset(fmi2Component c) {
	return guarded(c, [&](InstanceData * inst) {
		try {
			inst->reset();
			inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_RESET);
			return fmi2OK;
		}
		catch (std::exception & ex) {
			// A half-done reset leaves the model in no defined state, so reading, setting and
			// stepping are refused until another reset succeeds.
			inst->m_state = InstanceDataCommon::Failed;
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_RESET_FAILED).arg(ex.what()));
			return fmi2Error;
		}
	});
}


fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2GetReal", READABLE))
			return fmi2Error;
		if (nvr > 0 && (vr == nullptr || value == nullptr))
			return nullArgument(*inst, "fmi2GetReal");
		// Stops at the first reference that fails. Entries before it have already been written,
		// entries after it are untouched.
		for (size_t i = 0; i < nvr; ++i) {
			try {
				// In model exchange fmi2SetTime and fmi2SetContinuousStates only store their
				// input, so the hook has to run before the model is read. It sits inside the try
				// block so that its exceptions are reported like a failed read.
				if (inst->m_modelExchange)
					inst->preAccessHook();
				inst->m_model->getRealParameter(vr[i], value[i]);
			}
			catch (KOR::Exception & ex) {
				return failed(*inst, ex, KOR::FormatText(MSG_GET_REAL).arg(vr[i]).arg(value[i]).str() + " " + ex.what());
			}
		}
		return fmi2OK;
	});
}


fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Integer value[]) {
	return noSuchVariable(c, vr, nvr, value, "fmi2GetInteger", READABLE, MSG_NO_INTEGER, MSG_GET_INTEGER);
}


fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Boolean value[]) {
	return noSuchVariable(c, vr, nvr, value, "fmi2GetBoolean", READABLE, MSG_NO_BOOLEAN, MSG_GET_BOOLEAN);
}


fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2String value[]) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2GetString", READABLE))
			return fmi2Error;
		if (nvr > 0 && (vr == nullptr || value == nullptr))
			return nullArgument(*inst, "fmi2GetString");
		for (size_t i = 0; i < nvr; ++i) {
			if (vr[i] == VALLORN_FMI::RESULT_ROOT_VALUE_REFERENCE) {
				// Hands out the instance's own buffer, not a copy. The pointer becomes invalid
				// when the directory is set again or the instance is freed.
				value[i] = inst->m_resultRootDir.c_str();
				continue;
			}
			const KOR::Exception ex(KOR::FormatText(MSG_NO_STRING).arg(vr[i]), ENTRY_FUNC_ID);
			// the entry is an output: it holds no text that could be shown
			return failed(*inst, ex, KOR::FormatText(MSG_GET_STRING).arg(vr[i]).arg("<output>").str() + " " + ex.what());
		}
		return fmi2OK;
	});
}


// Values are applied one after the other. When one fails, those before it stay set, so an importer
// cannot treat an error as "nothing changed". With a repeated reference the last value is set
// last.
fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2SetReal", SETTABLE))
			return fmi2Error;
		if (nvr > 0 && (vr == nullptr || value == nullptr))
			return nullArgument(*inst, "fmi2SetReal");
		for (size_t i = 0; i < nvr; ++i) {
			try {
				inst->setReal(vr[i], value[i]);
			}
			catch (KOR::Exception & ex) {
				return failed(*inst, ex, KOR::FormatText(MSG_SET_REAL).arg(vr[i]).arg(value[i]).str() + " " + ex.what());
			}
		}
		return fmi2OK;
	});
}


fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Integer value[]) {
	return noSuchVariable(c, vr, nvr, value, "fmi2SetInteger", SETTABLE, MSG_NO_INTEGER, MSG_SET_INTEGER);
}


fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Boolean value[]) {
	return noSuchVariable(c, vr, nvr, value, "fmi2SetBoolean", SETTABLE, MSG_NO_BOOLEAN, MSG_SET_BOOLEAN);
}


fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]) {
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2SetString", SETTABLE))
			return fmi2Error;
		if (nvr > 0 && (vr == nullptr || value == nullptr))
			return nullArgument(*inst, "fmi2SetString");
		for (size_t i = 0; i < nvr; ++i) {
			// A null text counts as an empty one. The copy is also needed because the importer's
			// pointer need not stay valid after the call.
			const std::string text = value[i] == nullptr ? std::string() : std::string(value[i]);
			// Tested before the state, so an unknown reference is reported as unknown in every
			// state and not as a directory set too late.
			if (vr[i] != VALLORN_FMI::RESULT_ROOT_VALUE_REFERENCE) {
				const KOR::Exception ex(KOR::FormatText(MSG_NO_STRING).arg(vr[i]), ENTRY_FUNC_ID);
				return failed(*inst, ex, KOR::FormatText(MSG_SET_STRING).arg(vr[i]).arg(text).str() + " " + ex.what());
			}
			// SETTABLE also admits initialization and step mode, but the directory is fixed once
			// initialization has begun, so this needs a narrower test of its own.
			if (inst->m_state != InstanceDataCommon::Instantiated) {
				const KOR::Exception ex(MSG_ROOT_FIXED, ENTRY_FUNC_ID);
				return failed(*inst, ex, KOR::FormatText(MSG_SET_STRING).arg(vr[i]).arg(text).str() + " " + MSG_ROOT_FIXED);
			}
			inst->m_resultRootDir = text;
		}
		return fmi2OK;
	});
}


fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate * FMUstate) {
	return guarded(c, [&](InstanceData * inst) {
		// Size 0 means that no co-simulation setup has completed, so there is nothing to save and
		// no block size to allocate.
		if (inst->m_fmuStateSize == 0) {
			inst->logger(fmi2Error, CATEGORY_ERROR, MSG_STATE_NOT_READY);
			return fmi2Error;
		}
		if (FMUstate == nullptr)
			return nullArgument(*inst, "fmi2GetFMUstate");
		try {
			unsigned char * block = nullptr;
			// A handle that is not null asks for its block to be overwritten, which saves an
			// allocation when an importer stores a state before every step. It must be registered,
			// since writing through an unknown pointer would damage foreign memory.
			if (*FMUstate != nullptr) {
				block = inst->registeredState(*FMUstate);
				if (block == nullptr) {
					inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_STATE_INVALID).arg("fmi2GetFMUstate"));
					return fmi2Error;
				}
				inst->serializeFMUState(block);
				return fmi2OK;
			}
			block = inst->newState();
			try {
				// The handle is written only after this has succeeded. On any exception the new
				// block is released first, because the importer never learns of it and could not
				// free it.
				inst->serializeFMUState(block);
			}
			catch (...) {
				inst->releaseState(block);
				throw;
			}
			*FMUstate = block;
			return fmi2OK;
		}
		catch (KOR::Exception & ex) {
			return failed(*inst, ex, KOR::FormatText(MSG_STATE_FAILED).arg("fmi2GetFMUstate").arg(ex.what()).str());
		}
		catch (std::exception & ex) {
			return failed(*inst, KOR::Exception(ex.what(), ENTRY_FUNC_ID),
						  KOR::FormatText(MSG_STATE_FAILED).arg("fmi2GetFMUstate").arg(ex.what()).str());
		}
	});
}


// Has no list of allowed states; a registered block and a size other than 0 are what it requires.
fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate FMUstate) {
	return guarded(c, [&](InstanceData * inst) {
		const unsigned char * block = inst->registeredState(FMUstate);
		if (block == nullptr || inst->m_fmuStateSize == 0) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_STATE_INVALID).arg("fmi2SetFMUstate"));
			return fmi2Error;
		}
		try {
			inst->deserializeFMUState(block);
			// Going back to a saved state repairs a failed step: the importer can try again, for
			// example with a shorter interval. Other states stay as they are, so a terminated
			// instance does not start to step again.
			if (inst->m_state == InstanceDataCommon::StepFailed)
				inst->m_state = InstanceDataCommon::StepMode;
			return fmi2OK;
		}
		catch (KOR::Exception & ex) {
			// The exception may have come after part of the state was already replaced, so
			// stepping is blocked until a state is restored completely or the instance is reset.
			inst->m_state = InstanceDataCommon::StepFailed;
			return failed(*inst, ex, KOR::FormatText(MSG_STATE_FAILED).arg("fmi2SetFMUstate").arg(ex.what()).str());
		}
		catch (std::exception & ex) {
			inst->m_state = InstanceDataCommon::StepFailed;
			return failed(*inst, KOR::Exception(ex.what(), ENTRY_FUNC_ID),
						  KOR::FormatText(MSG_STATE_FAILED).arg("fmi2SetFMUstate").arg(ex.what()).str());
		}
	});
}


fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate * FMUstate) {
	return guarded(c, [&](InstanceData * inst) {
		// A null pointer means there is nothing to free and counts as success. A handle that is
		// not registered is an error.
		if (FMUstate == nullptr)
			return fmi2OK;
		if (inst->registeredState(*FMUstate) == nullptr) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_STATE_INVALID).arg("fmi2FreeFMUstate"));
			return fmi2Error;
		}
		// The handle is cleared after the release, so that a later fmi2GetFMUstate with the same
		// variable takes a new block and does not look up the old one.
		inst->releaseState(*FMUstate);
		*FMUstate = nullptr;
		return fmi2OK;
	});
}


fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate FMUstate, size_t * size) {
	return guarded(c, [&](InstanceData * inst) {
		// The handle is only checked. The size is a property of the instance and the same for all
		// its blocks.
		if (inst->registeredState(FMUstate) == nullptr) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_STATE_INVALID).arg("fmi2SerializedFMUstateSize"));
			return fmi2Error;
		}
		if (size == nullptr)
			return nullArgument(*inst, "fmi2SerializedFMUstateSize");
		*size = static_cast<size_t>(inst->m_fmuStateSize);
		return fmi2OK;
	});
}


fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate FMUstate, fmi2Byte serializedState[], size_t size) {
	return guarded(c, [&](InstanceData * inst) {
		const unsigned char * block = inst->registeredState(FMUstate);
		if (block == nullptr) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_STATE_INVALID).arg("fmi2SerializeFMUstate"));
			return fmi2Error;
		}
		if (serializedState == nullptr)
			return nullArgument(*inst, "fmi2SerializeFMUstate");
		// A larger buffer is accepted, but only the state's own bytes are written. With a state of
		// 500 bytes in a buffer of 600, the importer must later pass 500 to
		// fmi2DeSerializeFMUstate, which refuses 600.
		if (size < inst->m_fmuStateSize) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_BUFFER_SMALL).arg(size).arg(static_cast<std::size_t>(inst->m_fmuStateSize)));
			return fmi2Error;
		}
		std::memcpy(serializedState, block, static_cast<std::size_t>(inst->m_fmuStateSize));
		return fmi2OK;
	});
}


// Only fills a block; the model does not change until the block is given to fmi2SetFMUstate. All
// checks come before newState(), so refused bytes leave no new block behind.
fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte serializedState[], size_t size, fmi2FMUstate * FMUstate) {
	return guarded(c, [&](InstanceData * inst) {
		if (FMUstate == nullptr || serializedState == nullptr)
			return nullArgument(*inst, "fmi2DeSerializeFMUstate");
		unsigned char * block = nullptr;
		if (*FMUstate != nullptr) {
			block = inst->registeredState(*FMUstate);
			if (block == nullptr) {
				inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_STATE_INVALID).arg("fmi2DeSerializeFMUstate"));
				return fmi2Error;
			}
		}
		const std::size_t expected = static_cast<std::size_t>(inst->m_fmuStateSize);
		// The exact match comes before any byte is read, so the header and the copy below both
		// stay within the importer's buffer.
		if (expected == 0 || size != expected) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_SIZE_MISMATCH).arg(size).arg(expected));
			return fmi2Error;
		}
		// The state begins with its own total size in 8 bytes, least significant first. Bytes of
		// the right length that are something else are recognized here, unless their first 8 bytes
		// happen to give the same number.
		const std::uint64_t header = readLittleEndian64(reinterpret_cast<const unsigned char *>(serializedState));
		if (header != inst->m_fmuStateSize) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_HEADER_MISMATCH).arg(static_cast<std::size_t>(header)).arg(expected));
			return fmi2Error;
		}
		// Without a handle from the importer a new block is registered and handed out; otherwise
		// the existing block is overwritten in place.
		if (block == nullptr) {
			block = inst->newState();
			*FMUstate = block;
		}
		std::memcpy(block, serializedState, expected);
		return fmi2OK;
	});
}


fmi2Status fmi2GetDirectionalDerivative(fmi2Component c, const fmi2ValueReference /*vUnknown_ref*/[], size_t /*nUnknown*/,
										const fmi2ValueReference /*vKnown_ref*/[], size_t /*nKnown*/,
										const fmi2Real /*dvKnown*/[], fmi2Real /*dvUnknown*/[])
{
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2Warning, CATEGORY_WARNING, MSG_DIRECTIONAL);
		return fmi2Warning;
	});
}


fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t nvr,
									   const fmi2Integer /*order*/[], const fmi2Real /*value*/[])
{
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_INPUT_DERIVS).arg(nvr));
		return fmi2OK;
	});
}


fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t nvr,
										const fmi2Integer /*order*/[], fmi2Real /*value*/[])
{
	return underLock(c, [&](InstanceData * inst) {
		// Asking for nothing succeeds, even though any real request is refused.
		if (nvr == 0)
			return fmi2OK;
		inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_OUTPUT_DERIVS).arg(nvr));
		return fmi2Error;
	});
}


// Runs the whole interval before it returns and never answers fmi2Pending, so the importer has
// nothing to wait for or to cancel.
fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint, fmi2Real communicationStepSize,
					  fmi2Boolean noSetFMUStatePriorToCurrentPoint)
{
	return guarded(c, [&](InstanceData * inst) {
		if (!stateAllows(*inst, "fmi2DoStep", { InstanceDataCommon::StepMode }))
			return fmi2Error;
		if (noSetFMUStatePriorToCurrentPoint == fmi2True)
			inst->makeModelCurrent();
		// The finite test is needed beside the sign test, since NaN < 0 is false. A step size of 0
		// is accepted. A refused interval does not change the lifecycle state, so the importer may
		// call again with correct values.
		if (!std::isfinite(currentCommunicationPoint) || !std::isfinite(communicationStepSize) || communicationStepSize < 0) {
			inst->logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_BAD_STEP).arg(currentCommunicationPoint).arg(communicationStepSize));
			return fmi2Error;
		}
		try {
			// The integrator counts from 0 at the start time. With start time 100, point 160 and
			// step size 60 the target is 160 + 60 - 100 = 120.
			inst->integrateTo(currentCommunicationPoint + communicationStepSize - inst->m_startTime);
			return fmi2OK;
		}
		catch (KOR::Exception & ex) {
			// The integrator may have stopped anywhere inside the interval, so further steps are
			// refused until fmi2SetFMUstate restores a saved state or fmi2Reset starts over.
			inst->m_state = InstanceDataCommon::StepFailed;
			return failed(*inst, ex, KOR::FormatText(MSG_DO_STEP_FAILED).arg(ex.what()).str());
		}
	});
}


// Always an error, since fmi2DoStep has finished its work by the time another call gets the lock.
fmi2Status fmi2CancelStep(fmi2Component c) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2Error, CATEGORY_ERROR, MSG_CANCEL);
		return fmi2Error;
	});
}


fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind s, fmi2Status * /*value*/) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2Warning, CATEGORY_WARNING, KOR::FormatText(MSG_STATUS).arg("fmi2GetStatus").arg(static_cast<int>(s)));
		return fmi2Discard;
	});
}


fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s, fmi2Real * value) {
	return guarded(c, [&](InstanceData * inst) {
		// The order of the tests matters: the size shows that the setup has completed, and only
		// then is the model's integrator looked at.
		if (s == fmi2LastSuccessfulTime && value != nullptr && inst->m_fmuStateSize != 0 &&
			inst->m_model->impl()->m_integrator != nullptr)
		{
			*value = inst->m_model->impl()->m_integrator->t() + inst->m_startTime;
			return fmi2OK;
		}
		// Reached for other kinds, for a null pointer and before the setup has completed. *value
		// is not written.
		inst->logger(fmi2Warning, CATEGORY_WARNING, KOR::FormatText(MSG_STATUS).arg("fmi2GetRealStatus").arg(static_cast<int>(s)));
		return fmi2Discard;
	});
}


fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind s, fmi2Integer * /*value*/) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2Warning, CATEGORY_WARNING, KOR::FormatText(MSG_STATUS).arg("fmi2GetIntegerStatus").arg(static_cast<int>(s)));
		return fmi2Discard;
	});
}


// Touches no model, so the plain lock is enough and the answer is the same in every lifecycle
// state.
fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value) {
	return underLock(c, [&](InstanceData * inst) {
		if (s == fmi2Terminated && value != nullptr) {
			// the unit never asks the importer to stop
			*value = fmi2False;
			return fmi2OK;
		}
		inst->logger(fmi2Warning, CATEGORY_WARNING, KOR::FormatText(MSG_STATUS).arg("fmi2GetBooleanStatus").arg(static_cast<int>(s)));
		return fmi2Discard;
	});
}


fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind s, fmi2String * /*value*/) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2Warning, CATEGORY_WARNING, KOR::FormatText(MSG_STATUS).arg("fmi2GetStringStatus").arg(static_cast<int>(s)));
		return fmi2Discard;
	});
}


// The event and continuous-time modes are not tracked: this call and fmi2EnterContinuousTimeMode
// log and succeed in any state, and m_state keeps its value.
fmi2Status fmi2EnterEventMode(fmi2Component c) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_EVENT_MODE);
		return fmi2OK;
	});
}


fmi2Status fmi2NewDiscreteStates(fmi2Component c, fmi2EventInfo * eventInfo) {
	return underLock(c, [&](InstanceData * inst) {
		if (eventInfo == nullptr)
			return nullArgument(*inst, "fmi2NewDiscreteStates");
		// Ends the importer's event iteration with the first call, as there are no discrete states
		// left to settle.
		eventInfo->newDiscreteStatesNeeded = fmi2False;
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_NEW_STATES).arg(inst->m_tInput));
		return fmi2OK;
	});
}


fmi2Status fmi2EnterContinuousTimeMode(fmi2Component c) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_CONT_MODE);
		return fmi2OK;
	});
}


fmi2Status fmi2CompletedIntegratorStep(fmi2Component c, fmi2Boolean /*noSetFMUStatePriorToCurrentPoint*/,
									   fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation)
{
	return guarded(c, [&](InstanceData * inst) {
		// Both outputs are tested before the first is written, so a refused call changes neither.
		if (enterEventMode == nullptr || terminateSimulation == nullptr)
			return nullArgument(*inst, "fmi2CompletedIntegratorStep");
		*enterEventMode = fmi2False;
		inst->logger(fmi2OK, CATEGORY_PROGRESS, MSG_STEP_COMPLETED);
		try {
			// Has to come first: the model is then told of the accepted step with the same stored
			// time and states that the hook has worked with.
			inst->preAccessHook();
			inst->m_model->completedIntegratorStep(inst->m_tInput, inst->m_yInput.data());
			*terminateSimulation = fmi2False;
			return fmi2OK;
		}
		catch (KOR::Exception & ex) {
			*terminateSimulation = fmi2True;
			// The importer learns of the failure twice, from fmi2Error and from the request to end
			// the simulation set just before.
			return failed(*inst, ex, MSG_STEP_COMPLETED_ERROR);
		}
	});
}


fmi2Status fmi2SetTime(fmi2Component c, fmi2Real time) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_SET_TIME).arg(time));
		// Only stored; the model sees it when preAccessHook() next runs, in fmi2GetDerivatives,
		// fmi2CompletedIntegratorStep or a model exchange fmi2GetReal. The time is kept as given,
		// without subtracting the start time here.
		inst->m_tInput = time;
		return fmi2OK;
	});
}


fmi2Status fmi2SetContinuousStates(fmi2Component c, const fmi2Real x[], size_t nx) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_SET_STATES).arg(nx).arg(inst->m_yInput.size()));
		if (!valueCountFits(*inst, "fmi2SetContinuousStates", nx, inst->m_yInput.size(), x))
			return fmi2Error;
		// Writes into the existing buffer and never resizes it, which is why the count is tested
		// first. With nx below the model size the remaining states keep their earlier values.
		std::copy(x, x + nx, inst->m_yInput.begin());
		return fmi2OK;
	});
}


fmi2Status fmi2GetEventIndicators(fmi2Component c, fmi2Real /*eventIndicators*/[], size_t ni) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_EVENT_INDICATORS).arg(ni));
		return fmi2OK;
	});
}


// Reads the same buffer that fmi2SetContinuousStates fills, so an importer gets back the states it
// set last, without the model being updated.
fmi2Status fmi2GetContinuousStates(fmi2Component c, fmi2Real x[], size_t nx) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_GET_STATES).arg(nx).arg(inst->m_yInput.size()));
		if (!valueCountFits(*inst, "fmi2GetContinuousStates", nx, inst->m_yInput.size(), x))
			return fmi2Error;
		std::copy(inst->m_yInput.begin(), inst->m_yInput.begin() + static_cast<std::ptrdiff_t>(nx), x);
		return fmi2OK;
	});
}


fmi2Status fmi2GetNominalsOfContinuousStates(fmi2Component c, fmi2Real /*x_nominal*/[], size_t nx) {
	return underLock(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_NOMINALS).arg(nx));
		return fmi2OK;
	});
}


fmi2Status fmi2GetDerivatives(fmi2Component c, fmi2Real derivatives[], size_t nx) {
	return guarded(c, [&](InstanceData * inst) {
		inst->logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_DERIVATIVES).arg(nx).arg(inst->m_ydotOutput.size()));
		if (!valueCountFits(*inst, "fmi2GetDerivatives", nx, inst->m_ydotOutput.size(), derivatives))
			return fmi2Error;
		try {
			// Run before the copy so that m_ydotOutput belongs to the time and states stored last.
			// If it throws, the importer's array is left untouched.
			inst->preAccessHook();
		}
		catch (KOR::Exception & ex) {
			return failed(*inst, ex, KOR::FormatText(MSG_DERIVATIVES_ERROR).arg(ex.what()).str());
		}
		std::copy(inst->m_ydotOutput.begin(), inst->m_ydotOutput.begin() + static_cast<std::ptrdiff_t>(nx), derivatives);
		return fmi2OK;
	});
}

} // extern "C"

/*	The C interface of an FMI 2.0 co-simulation unit: types, callback table and the 44
	functions, written from the standard's published text for this library and for the
	importers of the tests and benchmarks.

	Types platform "default": doubles for reals, ints for integers and booleans, UTF-8 texts.
	The functions are exported unprefixed with C linkage and default visibility; a version
	script keeps every other symbol of the library local. The "...TYPE" aliases are the
	function types an importer resolves with dlsym().
*/
#ifndef VALLORN_FMI2FunctionsH
#define VALLORN_FMI2FunctionsH

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// GCC and Clang attribute that keeps a function visible to dlsym() even when the library is built
// with hidden visibility as its default.
#define VALLORN_FMI2_EXPORT __attribute__((visibility("default")))

// Opaque to the importer. The library casts it back to its own instance type without a check, so
// pass only a pointer that fmi2Instantiate returned and fmi2FreeInstance has not yet taken back.
typedef void *			fmi2Component;
typedef void *			fmi2ComponentEnvironment;
// Handle of a saved state. The functions that take one look it up among the registered states of
// the instance it is used with, so it is never followed blindly as a pointer.
typedef void *			fmi2FMUstate;
typedef unsigned int	fmi2ValueReference;
typedef double			fmi2Real;
typedef int				fmi2Integer;
// An int, so values other than 0 and 1 can arrive. The library compares the logging switch with
// fmi2True: exactly 1 turns logging on, while 2 leaves it off.
typedef int				fmi2Boolean;
typedef char			fmi2Char;
// A bare pointer without ownership: whoever receives one copies the text if it has to outlive the
// call.
typedef const fmi2Char *	fmi2String;
typedef char			fmi2Byte;

#define fmi2True  1
#define fmi2False 0

// The values count up from 0 (fmi2OK) to 5 (fmi2Pending) and cross the library border as plain
// numbers, so their order must stay. The first five rise in severity; fmi2Pending lies outside
// that scale, although a test such as "status > fmi2Warning" would catch it too.
typedef enum {
	fmi2OK,
	fmi2Warning,
	fmi2Discard,
	fmi2Error,
	fmi2Fatal,
	fmi2Pending
} fmi2Status;

// fmi2ModelExchange is 0 and fmi2CoSimulation is 1. fmi2Instantiate tests for fmi2ModelExchange
// alone, so any other number gives a co-simulation instance.
typedef enum {
	fmi2ModelExchange,
	fmi2CoSimulation
} fmi2Type;

// Messages show a kind as its number, from 0 for fmi2DoStepStatus to 3 for fmi2Terminated. This
// library has answers for fmi2LastSuccessfulTime as a real and fmi2Terminated as a boolean.
typedef enum {
	fmi2DoStepStatus,
	fmi2PendingStatus,
	fmi2LastSuccessfulTime,
	fmi2Terminated
} fmi2StatusKind;

/*! The importer's logger: the message is a printf-style format text for the arguments after it. */
typedef void (*fmi2CallbackLogger)(fmi2ComponentEnvironment componentEnvironment, fmi2String instanceName,
								   fmi2Status status, fmi2String category, fmi2String message, ...);
typedef void * (*fmi2CallbackAllocateMemory)(size_t nobj, size_t size);
typedef void (*fmi2CallbackFreeMemory)(void * obj);
typedef void (*fmi2StepFinished)(fmi2ComponentEnvironment componentEnvironment, fmi2Status status);

// Importer and library are compiled separately and share this layout, so the order and types of
// the fields are fixed. The logger is the one callback that fmi2Instantiate insists on.
typedef struct {
	fmi2CallbackLogger			logger;
	fmi2CallbackAllocateMemory	allocateMemory;
	fmi2CallbackFreeMemory		freeMemory;
	fmi2StepFinished			stepFinished;
	// Goes back to the importer as the first argument of its logger, so that the callback can find
	// the importer's own object.
	fmi2ComponentEnvironment	componentEnvironment;
} fmi2CallbackFunctions;

// Filled by the unit in memory of the importer. As in fmi2CallbackFunctions the layout is fixed;
// nextEventTime has a meaning only while nextEventTimeDefined is true.
typedef struct {
	fmi2Boolean	newDiscreteStatesNeeded;
	fmi2Boolean	terminateSimulation;
	fmi2Boolean	nominalsOfContinuousStatesChanged;
	fmi2Boolean	valuesOfContinuousStatesChanged;
	fmi2Boolean	nextEventTimeDefined;
	fmi2Real	nextEventTime;
} fmi2EventInfo;

// *** Function types ***

typedef const char * fmi2GetTypesPlatformTYPE(void);
// The aliases name functions, not pointers: an importer writes "fmi2GetVersionTYPE * f" and casts
// the result of dlsym() to that pointer type.
typedef const char * fmi2GetVersionTYPE(void);
typedef fmi2Status fmi2SetDebugLoggingTYPE(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
										   const fmi2String categories[]);
// There is no status here: a null result is the sign of failure, and the reason can only come
// through the logger. Any other result has to be released with fmi2FreeInstance.
typedef fmi2Component fmi2InstantiateTYPE(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
										  fmi2String fmuResourceLocation, const fmi2CallbackFunctions * functions,
										  fmi2Boolean visible, fmi2Boolean loggingOn);
typedef void fmi2FreeInstanceTYPE(fmi2Component c);
typedef fmi2Status fmi2SetupExperimentTYPE(fmi2Component c, fmi2Boolean toleranceDefined, fmi2Real tolerance,
										   fmi2Real startTime, fmi2Boolean stopTimeDefined, fmi2Real stopTime);
typedef fmi2Status fmi2EnterInitializationModeTYPE(fmi2Component c);
typedef fmi2Status fmi2ExitInitializationModeTYPE(fmi2Component c);
typedef fmi2Status fmi2TerminateTYPE(fmi2Component c);
typedef fmi2Status fmi2ResetTYPE(fmi2Component c);
// An array parameter is a plain pointer, so nvr is the only length the callee knows. Entry
// value[i] belongs to vr[i], and both arrays need nvr entries; the other getters and setters work
// the same way.
typedef fmi2Status fmi2GetRealTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]);
typedef fmi2Status fmi2GetIntegerTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Integer value[]);
typedef fmi2Status fmi2GetBooleanTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Boolean value[]);
// The importer gets pointers into memory of the unit. It must not free them, and must copy a text
// that it needs after later calls.
typedef fmi2Status fmi2GetStringTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2String value[]);
typedef fmi2Status fmi2SetRealTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]);
typedef fmi2Status fmi2SetIntegerTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
									  const fmi2Integer value[]);
typedef fmi2Status fmi2SetBooleanTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
									  const fmi2Boolean value[]);
typedef fmi2Status fmi2SetStringTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
									 const fmi2String value[]);
// The handle is input as well as output: null asks for a new block, anything else is taken as an
// existing block to overwrite. The importer therefore has to initialize it before the first call.
typedef fmi2Status fmi2GetFMUstateTYPE(fmi2Component c, fmi2FMUstate * FMUstate);
typedef fmi2Status fmi2SetFMUstateTYPE(fmi2Component c, fmi2FMUstate FMUstate);
typedef fmi2Status fmi2FreeFMUstateTYPE(fmi2Component c, fmi2FMUstate * FMUstate);
typedef fmi2Status fmi2SerializedFMUstateSizeTYPE(fmi2Component c, fmi2FMUstate FMUstate, size_t * size);
typedef fmi2Status fmi2SerializeFMUstateTYPE(fmi2Component c, fmi2FMUstate FMUstate, fmi2Byte serializedState[],
											 size_t size);
// Here size must equal the state size exactly, whereas fmi2SerializeFMUstate also takes a larger
// buffer. Keep the number from fmi2SerializedFMUstateSize together with the bytes.
typedef fmi2Status fmi2DeSerializeFMUstateTYPE(fmi2Component c, const fmi2Byte serializedState[], size_t size,
											   fmi2FMUstate * FMUstate);
typedef fmi2Status fmi2GetDirectionalDerivativeTYPE(fmi2Component c, const fmi2ValueReference vUnknown_ref[],
													size_t nUnknown, const fmi2ValueReference vKnown_ref[],
													size_t nKnown, const fmi2Real dvKnown[], fmi2Real dvUnknown[]);
typedef fmi2Status fmi2EnterEventModeTYPE(fmi2Component c);
typedef fmi2Status fmi2NewDiscreteStatesTYPE(fmi2Component c, fmi2EventInfo * fmi2eventInfo);
typedef fmi2Status fmi2EnterContinuousTimeModeTYPE(fmi2Component c);
typedef fmi2Status fmi2CompletedIntegratorStepTYPE(fmi2Component c, fmi2Boolean noSetFMUStatePriorToCurrentPoint,
												   fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation);
typedef fmi2Status fmi2SetTimeTYPE(fmi2Component c, fmi2Real time);
typedef fmi2Status fmi2SetContinuousStatesTYPE(fmi2Component c, const fmi2Real x[], size_t nx);
typedef fmi2Status fmi2GetDerivativesTYPE(fmi2Component c, fmi2Real derivatives[], size_t nx);
typedef fmi2Status fmi2GetEventIndicatorsTYPE(fmi2Component c, fmi2Real eventIndicators[], size_t ni);
typedef fmi2Status fmi2GetContinuousStatesTYPE(fmi2Component c, fmi2Real x[], size_t nx);
typedef fmi2Status fmi2GetNominalsOfContinuousStatesTYPE(fmi2Component c, fmi2Real x_nominal[], size_t nx);
typedef fmi2Status fmi2SetRealInputDerivativesTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
												   const fmi2Integer order[], const fmi2Real value[]);
typedef fmi2Status fmi2GetRealOutputDerivativesTYPE(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
													const fmi2Integer order[], fmi2Real value[]);
// The interval is given by its start and its length: point 10 with step size 0.5 asks for the
// model at 10.5.
typedef fmi2Status fmi2DoStepTYPE(fmi2Component c, fmi2Real currentCommunicationPoint,
								  fmi2Real communicationStepSize, fmi2Boolean noSetFMUStatePriorToCurrentPoint);
typedef fmi2Status fmi2CancelStepTYPE(fmi2Component c);
// For this and the four typed variants below, *value is written only when the call returns fmi2OK;
// after fmi2Discard it still holds what the importer had put there.
typedef fmi2Status fmi2GetStatusTYPE(fmi2Component c, const fmi2StatusKind s, fmi2Status * value);
typedef fmi2Status fmi2GetRealStatusTYPE(fmi2Component c, const fmi2StatusKind s, fmi2Real * value);
typedef fmi2Status fmi2GetIntegerStatusTYPE(fmi2Component c, const fmi2StatusKind s, fmi2Integer * value);
typedef fmi2Status fmi2GetBooleanStatusTYPE(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value);
typedef fmi2Status fmi2GetStringStatusTYPE(fmi2Component c, const fmi2StatusKind s, fmi2String * value);

// *** The exported functions ***

VALLORN_FMI2_EXPORT fmi2GetTypesPlatformTYPE				fmi2GetTypesPlatform;
// A function type can declare a function but not define one, so the definitions repeat the
// parameter list. With C linkage there are no overloads, so a definition whose parameters differ
// from the alias does not compile.
VALLORN_FMI2_EXPORT fmi2GetVersionTYPE						fmi2GetVersion;
VALLORN_FMI2_EXPORT fmi2SetDebugLoggingTYPE					fmi2SetDebugLogging;
VALLORN_FMI2_EXPORT fmi2InstantiateTYPE						fmi2Instantiate;
VALLORN_FMI2_EXPORT fmi2FreeInstanceTYPE					fmi2FreeInstance;
VALLORN_FMI2_EXPORT fmi2SetupExperimentTYPE					fmi2SetupExperiment;
VALLORN_FMI2_EXPORT fmi2EnterInitializationModeTYPE			fmi2EnterInitializationMode;
VALLORN_FMI2_EXPORT fmi2ExitInitializationModeTYPE			fmi2ExitInitializationMode;
VALLORN_FMI2_EXPORT fmi2TerminateTYPE						fmi2Terminate;
VALLORN_FMI2_EXPORT fmi2ResetTYPE							fmi2Reset;
VALLORN_FMI2_EXPORT fmi2GetRealTYPE							fmi2GetReal;
VALLORN_FMI2_EXPORT fmi2GetIntegerTYPE						fmi2GetInteger;
VALLORN_FMI2_EXPORT fmi2GetBooleanTYPE						fmi2GetBoolean;
VALLORN_FMI2_EXPORT fmi2GetStringTYPE						fmi2GetString;
VALLORN_FMI2_EXPORT fmi2SetRealTYPE							fmi2SetReal;
VALLORN_FMI2_EXPORT fmi2SetIntegerTYPE						fmi2SetInteger;
VALLORN_FMI2_EXPORT fmi2SetBooleanTYPE						fmi2SetBoolean;
VALLORN_FMI2_EXPORT fmi2SetStringTYPE						fmi2SetString;
VALLORN_FMI2_EXPORT fmi2GetFMUstateTYPE						fmi2GetFMUstate;
VALLORN_FMI2_EXPORT fmi2SetFMUstateTYPE						fmi2SetFMUstate;
VALLORN_FMI2_EXPORT fmi2FreeFMUstateTYPE					fmi2FreeFMUstate;
VALLORN_FMI2_EXPORT fmi2SerializedFMUstateSizeTYPE			fmi2SerializedFMUstateSize;
VALLORN_FMI2_EXPORT fmi2SerializeFMUstateTYPE				fmi2SerializeFMUstate;
VALLORN_FMI2_EXPORT fmi2DeSerializeFMUstateTYPE				fmi2DeSerializeFMUstate;
VALLORN_FMI2_EXPORT fmi2GetDirectionalDerivativeTYPE		fmi2GetDirectionalDerivative;
VALLORN_FMI2_EXPORT fmi2EnterEventModeTYPE					fmi2EnterEventMode;
VALLORN_FMI2_EXPORT fmi2NewDiscreteStatesTYPE				fmi2NewDiscreteStates;
VALLORN_FMI2_EXPORT fmi2EnterContinuousTimeModeTYPE			fmi2EnterContinuousTimeMode;
VALLORN_FMI2_EXPORT fmi2CompletedIntegratorStepTYPE			fmi2CompletedIntegratorStep;
VALLORN_FMI2_EXPORT fmi2SetTimeTYPE							fmi2SetTime;
VALLORN_FMI2_EXPORT fmi2SetContinuousStatesTYPE				fmi2SetContinuousStates;
VALLORN_FMI2_EXPORT fmi2GetDerivativesTYPE					fmi2GetDerivatives;
VALLORN_FMI2_EXPORT fmi2GetEventIndicatorsTYPE				fmi2GetEventIndicators;
VALLORN_FMI2_EXPORT fmi2GetContinuousStatesTYPE				fmi2GetContinuousStates;
VALLORN_FMI2_EXPORT fmi2GetNominalsOfContinuousStatesTYPE	fmi2GetNominalsOfContinuousStates;
VALLORN_FMI2_EXPORT fmi2SetRealInputDerivativesTYPE			fmi2SetRealInputDerivatives;
VALLORN_FMI2_EXPORT fmi2GetRealOutputDerivativesTYPE		fmi2GetRealOutputDerivatives;
VALLORN_FMI2_EXPORT fmi2DoStepTYPE							fmi2DoStep;
VALLORN_FMI2_EXPORT fmi2CancelStepTYPE						fmi2CancelStep;
VALLORN_FMI2_EXPORT fmi2GetStatusTYPE						fmi2GetStatus;
VALLORN_FMI2_EXPORT fmi2GetRealStatusTYPE					fmi2GetRealStatus;
VALLORN_FMI2_EXPORT fmi2GetIntegerStatusTYPE				fmi2GetIntegerStatus;
VALLORN_FMI2_EXPORT fmi2GetBooleanStatusTYPE				fmi2GetBooleanStatus;
VALLORN_FMI2_EXPORT fmi2GetStringStatusTYPE					fmi2GetStringStatus;

#ifdef __cplusplus
}
#endif

#endif // VALLORN_FMI2FunctionsH

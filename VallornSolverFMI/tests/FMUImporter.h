/*	A small FMI 2.0 co-simulation importer of our own, for the tests and the benchmark.

	It unpacks a unit file (a zip) into a directory, reads the unit's model description,
	loads the unit's shared library binaries/linux64/<modelIdentifier>.so with dlopen and
	resolves every one of the 44 functions; a missing one is an error. The logger callback
	formats each message printf-style (as importers do) and records it with its instance name,
	status and category.
*/
#ifndef FMUImporterH
#define FMUImporterH

#include <string>
#include <vector>

#include "VALLORN_FMI2Functions.h"

namespace FMUImport {

/*! One scalar variable of the model description. */
struct ModelVariable {
	std::string		name;
	unsigned int	valueReference = 0;
	std::string		causality;
	std::string		variability;
	/*! Element name of the type: "Real", "String", ... */
	std::string		type;
	std::string		unit;
	bool			hasStart = false;
	std::string		start;
};

/*! What the importer reads of the model description. */
struct ModelDescription {
	std::string						fmiVersion;
	std::string						modelName;
	std::string						guid;
	std::string						variableNamingConvention;
	std::string						modelIdentifier;
	/*! Attributes of the CoSimulation element, by name. */
	std::vector<std::pair<std::string, std::string> >	coSimulationAttributes;
	/*! Names of the children of the root element, in file order. */
	std::vector<std::string>		sections;
	std::vector<std::string>		unitNames;
	std::vector<ModelVariable>		variables;
	/*! 1-based indices listed under ModelStructure/Outputs and ModelStructure/InitialUnknowns. */
	std::vector<unsigned int>		outputIndices;
	std::vector<unsigned int>		initialUnknownIndices;

	/*! Value of a CoSimulation attribute, empty when missing. */
	std::string coSimulation(const std::string & attribute) const;
	/*! The variable of that name; throws std::runtime_error when there is none. */
	const ModelVariable & variable(const std::string & name) const;
	/*! Value references of the variables with that causality, in file order. */
	std::vector<fmi2ValueReference> references(const std::string & causality) const;
};

/*! One message received by the logger. */
struct LogEntry {
	std::string		instanceName;
	fmi2Status		status = fmi2OK;
	std::string		category;
	std::string		message;
};

/*! Collects the messages of the instances whose componentEnvironment it is. */
struct Log {
	std::vector<LogEntry>	entries;
	/*! True when some message contains the text. */
	bool contains(const std::string & text) const;
	/*! All messages, one a line (for failure output). */
	std::string text() const;
};

/*! The logger callback: formats the message with the arguments and appends it to the Log that
	componentEnvironment points to.
*/
void logger(fmi2ComponentEnvironment env, fmi2String instanceName, fmi2Status status, fmi2String category,
			fmi2String message, ...);

/*! A callback table with logger() and this log as environment. */
fmi2CallbackFunctions callbacks(Log & log);

/*! The 44 functions of a loaded unit. */
struct Functions {
	fmi2GetTypesPlatformTYPE *				getTypesPlatform = nullptr;
	fmi2GetVersionTYPE *					getVersion = nullptr;
	fmi2SetDebugLoggingTYPE *				setDebugLogging = nullptr;
	fmi2InstantiateTYPE *					instantiate = nullptr;
	fmi2FreeInstanceTYPE *					freeInstance = nullptr;
	fmi2SetupExperimentTYPE *				setupExperiment = nullptr;
	fmi2EnterInitializationModeTYPE *		enterInitializationMode = nullptr;
	fmi2ExitInitializationModeTYPE *		exitInitializationMode = nullptr;
	fmi2TerminateTYPE *						terminate = nullptr;
	fmi2ResetTYPE *							reset = nullptr;
	fmi2GetRealTYPE *						getReal = nullptr;
	fmi2GetIntegerTYPE *					getInteger = nullptr;
	fmi2GetBooleanTYPE *					getBoolean = nullptr;
	fmi2GetStringTYPE *						getString = nullptr;
	fmi2SetRealTYPE *						setReal = nullptr;
	fmi2SetIntegerTYPE *					setInteger = nullptr;
	fmi2SetBooleanTYPE *					setBoolean = nullptr;
	fmi2SetStringTYPE *						setString = nullptr;
	fmi2GetFMUstateTYPE *					getFMUstate = nullptr;
	fmi2SetFMUstateTYPE *					setFMUstate = nullptr;
	fmi2FreeFMUstateTYPE *					freeFMUstate = nullptr;
	fmi2SerializedFMUstateSizeTYPE *		serializedFMUstateSize = nullptr;
	fmi2SerializeFMUstateTYPE *				serializeFMUstate = nullptr;
	fmi2DeSerializeFMUstateTYPE *			deSerializeFMUstate = nullptr;
	fmi2GetDirectionalDerivativeTYPE *		getDirectionalDerivative = nullptr;
	fmi2EnterEventModeTYPE *				enterEventMode = nullptr;
	fmi2NewDiscreteStatesTYPE *				newDiscreteStates = nullptr;
	fmi2EnterContinuousTimeModeTYPE *		enterContinuousTimeMode = nullptr;
	fmi2CompletedIntegratorStepTYPE *		completedIntegratorStep = nullptr;
	fmi2SetTimeTYPE *						setTime = nullptr;
	fmi2SetContinuousStatesTYPE *			setContinuousStates = nullptr;
	fmi2GetDerivativesTYPE *				getDerivatives = nullptr;
	fmi2GetEventIndicatorsTYPE *			getEventIndicators = nullptr;
	fmi2GetContinuousStatesTYPE *			getContinuousStates = nullptr;
	fmi2GetNominalsOfContinuousStatesTYPE *	getNominalsOfContinuousStates = nullptr;
	fmi2SetRealInputDerivativesTYPE *		setRealInputDerivatives = nullptr;
	fmi2GetRealOutputDerivativesTYPE *		getRealOutputDerivatives = nullptr;
	fmi2DoStepTYPE *						doStep = nullptr;
	fmi2CancelStepTYPE *					cancelStep = nullptr;
	fmi2GetStatusTYPE *						getStatus = nullptr;
	fmi2GetRealStatusTYPE *					getRealStatus = nullptr;
	fmi2GetIntegerStatusTYPE *				getIntegerStatus = nullptr;
	fmi2GetBooleanStatusTYPE *				getBooleanStatus = nullptr;
	fmi2GetStringStatusTYPE *				getStringStatus = nullptr;
};

/*! An unpacked and loaded unit. Not copyable; unloads the library at the end. */
class Unit {
public:
	/*! Unpacks the unit file into directory (created) and loads it.
		Throws std::runtime_error naming the step that failed.
	*/
	Unit(const std::string & unitFile, const std::string & directory);
	~Unit();
	Unit(const Unit &) = delete;
	Unit & operator=(const Unit &) = delete;

	/*! The unpacked unit's directory. */
	const std::string & directory() const { return m_directory; }
	/*! Resource location as importers pass it: "file://" and the absolute path of resources. */
	std::string resourceLocation() const;
	/*! The loaded library's path. */
	const std::string & libraryPath() const { return m_libraryPath; }

	ModelDescription	md;
	Functions			fmi;

private:
	std::string		m_directory;
	std::string		m_libraryPath;
	void *			m_handle = nullptr;
};

/*! Reads a model description file. Throws std::runtime_error. */
ModelDescription readModelDescription(const std::string & file);

/*! Unpacks a zip file into a directory (created) with "cmake -E tar". Throws std::runtime_error. */
void unzip(const std::string & zipFile, const std::string & directory);

} // namespace FMUImport

#endif // FMUImporterH

/*	The test importer of co-simulation units. */
#include "FMUImporter.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tinyxml.h>

namespace fs = std::filesystem;

namespace FMUImport {

namespace {

// Reads an absent attribute as an empty string, because building a std::string from the null that
// TinyXML returns is undefined. Callers that must tell absent from empty have to test the pointer
// themselves.
std::string attribute(const TiXmlElement * e, const char * name) {
	const char * v = e->Attribute(name);
	return v == nullptr ? std::string() : std::string(v);
}

/*! Resolves one function; throws when the library lacks it. */
template <typename T>
void resolve(void * handle, const char * name, T *& f) {
	// T is deduced as the function type from the pointer passed in, so the cast follows the
	// declaration of the member being filled.
	f = reinterpret_cast<T *>(dlsym(handle, name));
	if (f == nullptr)
		throw std::runtime_error(std::string("function missing in the unit's library: ") + name);
}

/*! Runs a program with its arguments (no shell) and returns its exit code. */
int run(const std::vector<std::string> & argv) {
	// The child replaces itself with the program while the parent waits for it. A result of -1
	// means that the fork or the wait failed or that a signal ended the child; otherwise it is the
	// exit code.
	const pid_t pid = fork();
	if (pid < 0)
		return -1;
	if (pid == 0) {
		std::vector<char *> args;
		for (const std::string & a : argv)
			args.push_back(const_cast<char *>(a.c_str()));
		// execvp finds the end of the argument list by this null pointer.
		args.push_back(nullptr);
		execvp(args[0], args.data());
		// Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied
		// from the parent, which exit would run and flush a second time. The parent then sees 127.
		_exit(127);
	}
	int status = 0;
	if (waitpid(pid, &status, 0) < 0)
		return -1;
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace


// Returns an empty string for an unknown name, so an absent attribute looks the same as an empty
// one.
std::string ModelDescription::coSimulation(const std::string & name) const {
	for (const std::pair<std::string, std::string> & a : coSimulationAttributes)
		if (a.first == name)
			return a.second;
	return std::string();
}


// The reference points into the variables vector and becomes invalid when that vector reallocates
// or is destroyed.
const ModelVariable & ModelDescription::variable(const std::string & name) const {
	for (const ModelVariable & v : variables)
		if (v.name == name)
			return v;
	throw std::runtime_error("no variable named " + name);
}


// Keeps the order of the variables and does not merge equal references: two outputs that share
// reference 5 yield 5 twice.
std::vector<fmi2ValueReference> ModelDescription::references(const std::string & causality) const {
	std::vector<fmi2ValueReference> refs;
	for (const ModelVariable & v : variables)
		if (v.causality == causality)
			refs.push_back(v.valueReference);
	return refs;
}


// The search is case-sensitive and looks at the message only. An empty text matches as soon as
// there is one entry.
bool Log::contains(const std::string & text) const {
	for (const LogEntry & e : entries)
		if (e.message.find(text) != std::string::npos)
			return true;
	return false;
}


std::string Log::text() const {
	std::string s;
	for (const LogEntry & e : entries)
		s += e.instanceName + " [" + e.category + "] " + e.message + "\n";
	return s;
}


// Expands the printf-style message before storing it, since the variable arguments are gone after
// the return. The environment must be null or the Log pointer that callbacks() sets, because the
// cast is unchecked; with null the entry is dropped.
void logger(fmi2ComponentEnvironment env, fmi2String instanceName, fmi2Status status, fmi2String category,
			fmi2String message, ...)
{
	// vsnprintf cuts longer messages to 8191 characters plus the terminating zero.
	char buffer[8192];
	va_list args;
	va_start(args, message);
	std::vsnprintf(buffer, sizeof(buffer), message, args);
	va_end(args);
	LogEntry e;
	e.instanceName = instanceName == nullptr ? std::string() : std::string(instanceName);
	e.status = status;
	e.category = category == nullptr ? std::string() : std::string(category);
	e.message = buffer;
	if (env != nullptr)
		static_cast<Log *>(env)->entries.push_back(e);
}


// The result keeps the address of the log, so the log must outlive each instance that uses these
// callbacks.
fmi2CallbackFunctions callbacks(Log & log) {
	fmi2CallbackFunctions f;
	f.logger = &logger;
	// calloc takes a count and a size, as the FMI callback does, and returns zeroed memory; free
	// is its counterpart.
	f.allocateMemory = &std::calloc;
	f.freeMemory = &std::free;
	f.stepFinished = nullptr;
	f.componentEnvironment = &log;
	return f;
}


// Walks the root's children once and dispatches on the element name. Elements it does not know
// leave only their name in sections.
ModelDescription readModelDescription(const std::string & file) {
	TiXmlDocument doc;
	if (!doc.LoadFile(file.c_str(), TIXML_ENCODING_UTF8))
		throw std::runtime_error("cannot read " + file + ": " + doc.ErrorDesc());
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr || root->ValueStr() != "fmiModelDescription")
		throw std::runtime_error("no fmiModelDescription in " + file);
	ModelDescription md;
	md.fmiVersion = attribute(root, "fmiVersion");
	md.modelName = attribute(root, "modelName");
	md.guid = attribute(root, "guid");
	md.variableNamingConvention = attribute(root, "variableNamingConvention");
	for (const TiXmlElement * s = root->FirstChildElement(); s != nullptr; s = s->NextSiblingElement()) {
		md.sections.push_back(s->ValueStr());
		if (s->ValueStr() == "CoSimulation") {
			md.modelIdentifier = attribute(s, "modelIdentifier");
			// Copies every attribute, so modelIdentifier is also found through coSimulation().
			for (const TiXmlAttribute * a = s->FirstAttribute(); a != nullptr; a = a->Next())
				md.coSimulationAttributes.push_back(std::make_pair(std::string(a->Name()), std::string(a->Value())));
		}
		else if (s->ValueStr() == "UnitDefinitions") {
			for (const TiXmlElement * u = s->FirstChildElement("Unit"); u != nullptr; u = u->NextSiblingElement("Unit"))
				md.unitNames.push_back(attribute(u, "name"));
		}
		else if (s->ValueStr() == "ModelVariables") {
			for (const TiXmlElement * v = s->FirstChildElement("ScalarVariable"); v != nullptr;
				 v = v->NextSiblingElement("ScalarVariable"))
			{
				ModelVariable mv;
				mv.name = attribute(v, "name");
				// std::stoul throws on an empty string, so a variable without a valueReference
				// aborts the whole read.
				mv.valueReference = static_cast<unsigned int>(std::stoul(attribute(v, "valueReference")));
				mv.causality = attribute(v, "causality");
				mv.variability = attribute(v, "variability");
				// The first child element gives the type by its name, such as Real, and carries
				// the unit and start value.
				const TiXmlElement * t = v->FirstChildElement();
				if (t != nullptr) {
					mv.type = t->ValueStr();
					mv.unit = attribute(t, "unit");
					// Tells a start attribute that is present but empty from one that is absent;
					// both leave start empty.
					mv.hasStart = t->Attribute("start") != nullptr;
					mv.start = attribute(t, "start");
				}
				md.variables.push_back(mv);
			}
		}
		else if (s->ValueStr() == "ModelStructure") {
			const TiXmlElement * o = s->FirstChildElement("Outputs");
			// Without an Outputs element the loop starts at null and does nothing. Indices are
			// stored as written; FMI 2.0 counts them from 1, so index 1 means variables[0].
			for (const TiXmlElement * u = o != nullptr ? o->FirstChildElement("Unknown") : nullptr; u != nullptr;
				 u = u->NextSiblingElement("Unknown"))
				md.outputIndices.push_back(static_cast<unsigned int>(std::stoul(attribute(u, "index"))));
			const TiXmlElement * i = s->FirstChildElement("InitialUnknowns");
			for (const TiXmlElement * u = i != nullptr ? i->FirstChildElement("Unknown") : nullptr; u != nullptr;
				 u = u->NextSiblingElement("Unknown"))
				md.initialUnknownIndices.push_back(static_cast<unsigned int>(std::stoul(attribute(u, "index"))));
		}
	}
	return md;
}


void unzip(const std::string & zipFile, const std::string & directory) {
	fs::create_directories(directory);
	// The outer CMake changes into the directory and starts the inner one, which unpacks there, so
	// this process keeps its own working directory. The archive path must be absolute because a
	// relative one would be looked up in the new directory.
	const int rc = run({ VALLORN_CMAKE_COMMAND, "-E", "chdir", directory, VALLORN_CMAKE_COMMAND, "-E", "tar", "xf",
						 fs::absolute(zipFile).string() });
	if (rc != 0)
		throw std::runtime_error("cannot unpack " + zipFile);
}


// The order is fixed: unpacking yields the description, and the description yields the library's
// name. A modelIdentifier of pump leads to binaries/linux64/pump.so.
Unit::Unit(const std::string & unitFile, const std::string & directory) :
	m_directory(fs::absolute(directory).string())
{
	unzip(unitFile, m_directory);
	md = readModelDescription(m_directory + "/modelDescription.xml");
	m_libraryPath = m_directory + "/binaries/linux64/" + md.modelIdentifier + ".so";
	// RTLD_NOW reports unresolved functions here rather than at a later call. RTLD_LOCAL keeps the
	// fmi2 names of several loaded units apart. RTLD_NODELETE keeps the library mapped after
	// dlclose, so its static data survives and a later load does not start afresh.
	m_handle = dlopen(m_libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
	if (m_handle == nullptr)
		throw std::runtime_error("cannot load " + m_libraryPath + ": " + dlerror());
	// Each function is required, including those for model exchange such as fmi2SetTime; the first
	// one missing ends construction with an exception that names it.
	resolve(m_handle, "fmi2GetTypesPlatform", fmi.getTypesPlatform);
	resolve(m_handle, "fmi2GetVersion", fmi.getVersion);
	resolve(m_handle, "fmi2SetDebugLogging", fmi.setDebugLogging);
	resolve(m_handle, "fmi2Instantiate", fmi.instantiate);
	resolve(m_handle, "fmi2FreeInstance", fmi.freeInstance);
	resolve(m_handle, "fmi2SetupExperiment", fmi.setupExperiment);
	resolve(m_handle, "fmi2EnterInitializationMode", fmi.enterInitializationMode);
	resolve(m_handle, "fmi2ExitInitializationMode", fmi.exitInitializationMode);
	resolve(m_handle, "fmi2Terminate", fmi.terminate);
	resolve(m_handle, "fmi2Reset", fmi.reset);
	resolve(m_handle, "fmi2GetReal", fmi.getReal);
	resolve(m_handle, "fmi2GetInteger", fmi.getInteger);
	resolve(m_handle, "fmi2GetBoolean", fmi.getBoolean);
	resolve(m_handle, "fmi2GetString", fmi.getString);
	resolve(m_handle, "fmi2SetReal", fmi.setReal);
	resolve(m_handle, "fmi2SetInteger", fmi.setInteger);
	resolve(m_handle, "fmi2SetBoolean", fmi.setBoolean);
	resolve(m_handle, "fmi2SetString", fmi.setString);
	resolve(m_handle, "fmi2GetFMUstate", fmi.getFMUstate);
	resolve(m_handle, "fmi2SetFMUstate", fmi.setFMUstate);
	resolve(m_handle, "fmi2FreeFMUstate", fmi.freeFMUstate);
	resolve(m_handle, "fmi2SerializedFMUstateSize", fmi.serializedFMUstateSize);
	resolve(m_handle, "fmi2SerializeFMUstate", fmi.serializeFMUstate);
	resolve(m_handle, "fmi2DeSerializeFMUstate", fmi.deSerializeFMUstate);
	resolve(m_handle, "fmi2GetDirectionalDerivative", fmi.getDirectionalDerivative);
	resolve(m_handle, "fmi2EnterEventMode", fmi.enterEventMode);
	resolve(m_handle, "fmi2NewDiscreteStates", fmi.newDiscreteStates);
	resolve(m_handle, "fmi2EnterContinuousTimeMode", fmi.enterContinuousTimeMode);
	resolve(m_handle, "fmi2CompletedIntegratorStep", fmi.completedIntegratorStep);
	resolve(m_handle, "fmi2SetTime", fmi.setTime);
	resolve(m_handle, "fmi2SetContinuousStates", fmi.setContinuousStates);
	resolve(m_handle, "fmi2GetDerivatives", fmi.getDerivatives);
	resolve(m_handle, "fmi2GetEventIndicators", fmi.getEventIndicators);
	resolve(m_handle, "fmi2GetContinuousStates", fmi.getContinuousStates);
	resolve(m_handle, "fmi2GetNominalsOfContinuousStates", fmi.getNominalsOfContinuousStates);
	resolve(m_handle, "fmi2SetRealInputDerivatives", fmi.setRealInputDerivatives);
	resolve(m_handle, "fmi2GetRealOutputDerivatives", fmi.getRealOutputDerivatives);
	resolve(m_handle, "fmi2DoStep", fmi.doStep);
	resolve(m_handle, "fmi2CancelStep", fmi.cancelStep);
	resolve(m_handle, "fmi2GetStatus", fmi.getStatus);
	resolve(m_handle, "fmi2GetRealStatus", fmi.getRealStatus);
	resolve(m_handle, "fmi2GetIntegerStatus", fmi.getIntegerStatus);
	resolve(m_handle, "fmi2GetBooleanStatus", fmi.getBooleanStatus);
	resolve(m_handle, "fmi2GetStringStatus", fmi.getStringStatus);
}


Unit::~Unit() {
	// Gives back the handle only; RTLD_NODELETE leaves the code in memory.
	if (m_handle != nullptr)
		dlclose(m_handle);
}


std::string Unit::resourceLocation() const {
	return "file://" + m_directory + "/resources";
}

} // namespace FMUImport

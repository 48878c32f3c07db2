/*	One instance of the co-simulation library, as the importer holds it from fmi2Instantiate to
	fmi2FreeInstance (the fmi2Component is the InstanceData pointer).

	InstanceDataCommon holds what every instance has: the importer's callbacks, name, resource
	location, logging switch, result root, the lifecycle state, its own message handler (which
	writes to the instance's log file only, never to the console) and the FMU state blocks it
	handed out. InstanceData adds the simulation model and what initialisation, stepping and
	state handling do with it.

	No state is shared between instances. The process-wide message handler and current model
	are switched by the entry points under one lock (VALLORN_FMI_EntryPoints.cpp).
*/
#ifndef VALLORN_FMI_InstanceDataH
#define VALLORN_FMI_InstanceDataH

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "VALLORN_FMI2Functions.h"
#include "VALLORN_MODEL_VallornModelFMU.h"

namespace KOR {
	class FormatText;
}

/*! Part of an instance that does not depend on the model (see file comment). */
class InstanceDataCommon {
public:
	/*! Lifecycle states; the entry points refuse calls that the state does not allow. */
	enum State {
		Instantiated,		///< After fmi2Instantiate or fmi2Reset.
		InitializationMode,	///< After a successful fmi2EnterInitializationMode.
		StepMode,			///< After fmi2ExitInitializationMode and successful steps.
		StepFailed,			///< After a failed fmi2DoStep (a state may be restored).
		Terminated,			///< After fmi2Terminate.
		Failed				///< After a failed initialisation: only reset and free are useful.
	};

	InstanceDataCommon();
	virtual ~InstanceDataCommon();

	InstanceDataCommon(const InstanceDataCommon &) = delete;
	InstanceDataCommon & operator=(const InstanceDataCommon &) = delete;

	/*! Sends a message to the importer's logger when logging is on. The text is passed so that no
		character of it is read as a format directive ('%' is doubled).
	*/
	void logger(fmi2Status status, const char * category, const std::string & message) const;
	/*! Same with a formatted text. */
	void logger(fmi2Status status, const char * category, const KOR::FormatText & message) const;

	/*! Called before values are read in model-exchange mode. */
	virtual void preAccessHook() {}
	/*! Integrates to the end time of a communication step (model time, s). */
	virtual void integrateTo(double /*tEnd*/) {}
	/*! Computes the size of the FMU state blocks. */
	virtual void computeFMUStateSize() { m_fmuStateSize = 0; }
	/*! Writes the state into a block, behind its 8-byte header. */
	virtual void serializeFMUState(unsigned char * /*block*/) {}
	/*! Restores the state from a block, behind its 8-byte header. */
	virtual void deserializeFMUState(const unsigned char * /*block*/) {}
	/*! Makes the instance's model the process-wide current model. */
	virtual void makeModelCurrent() {}

	/*! Opens the instance's log file (the handler exists from construction and writes nothing to
		the console). Throws KOR::Exception ("[InstanceDataCommon::setupMessageHandler]"):
		"Message handler must not be created/initialized twice.", "Error creating log directory '%1'.",
		"Error opening logfile '%1': %2".
	*/
	void setupMessageHandler(const KOR::Path & logfile);

	/*! The block registered at this address, nullptr when none. */
	unsigned char * registeredState(const void * address) const;
	/*! Allocates and registers a block of the state size with its header written. */
	unsigned char * newState();
	/*! Releases a registered block. */
	void releaseState(const void * address);

	/*! Importer's callbacks (not owned; only logger and componentEnvironment are used). */
	const fmi2CallbackFunctions *	m_callbacks = nullptr;
	/*! Instance name. */
	std::string						m_instanceName;
	/*! Resource location as the importer gave it. */
	std::string						m_resourceLocation;
	/*! Messages reach the importer only when true. */
	bool							m_loggingOn = false;
	/*! Categories last given to fmi2SetDebugLogging (they filter nothing). */
	std::vector<std::string>		m_loggingCategories;
	/*! Instantiated for model exchange. */
	bool							m_modelExchange = false;
	/*! Result root directory (value reference 42). */
	std::string						m_resultRootDir;
	/*! Time of fmi2SetTime. */
	double							m_tInput = 0;
	/*! States and derivatives of model exchange: the model exposes none, both stay empty. */
	std::vector<double>				m_yInput;
	std::vector<double>				m_ydotOutput;
	/*! Lifecycle state. */
	State							m_state = Instantiated;
	/*! The instance's message handler (owned); its log file is opened by initialisation. */
	std::unique_ptr<KOR::MessageHandler>	m_messageHandler;
	/*! Set once setupMessageHandler() has opened the log file. */
	bool							m_logFileOpen = false;
	/*! Size of an FMU state block in bytes, header included; 0 until computed. */
	std::uint64_t					m_fmuStateSize = 0;
	/*! The FMU state blocks handed out (owned). */
	std::map<const void *, std::unique_ptr<unsigned char[]> >	m_fmuStates;
	/*! The model by value reference (not owned; part of the derived instance). */
	TIVANO::FMUModelInterface *		m_modelInterface = nullptr;
};


/*! An instance with its simulation model. */
class InstanceData : public InstanceDataCommon {
public:
	/*! Creates a fresh simulation model. */
	InstanceData();
	/*! Destroys model, handler and state blocks. */
	~InstanceData() override;

	/*! Initialisation from the unit's resources: run directory, log file, project, value
		references, integrator, initial state; then the values set before. Throws KOR::Exception
		("[InstanceData::init]").
	*/
	void init();
	/*! Back to the state after instantiation: a fresh model, no log file, no states, default
		start time and result root; name, callbacks, resources and logging stay.
	*/
	void reset();

	void integrateTo(double tEnd) override;
	void computeFMUStateSize() override;
	void serializeFMUState(unsigned char * block) override;
	void deserializeFMUState(const unsigned char * block) override;
	void makeModelCurrent() override;

	/*! Sets a real variable: kept until initialisation while the instance has no variables yet
		(applied then, in the order given), else passed to the model. Throws as
		VallornModelFMU::setRealParameter().
	*/
	void setReal(unsigned int vr, double value);

	/*! The model wrapper (owned). */
	std::unique_ptr<VALLORN_MODEL::VallornModelFMU>	m_model;
	/*! Start time of fmi2SetupExperiment, s. */
	double							m_startTime = 0;
	/*! Directory of this instance's run: <result root>/<instance name, file-name safe>, or a
		numbered sibling (<name>_2, ...) while another live instance holds that one; reused by a
		later initialisation of the same name, which empties the subfolders the unit made there
		(marked by a file) and nothing else. Empty before initialisation.
	*/
	KOR::Path						m_runDirectory;
	/*! Real values set before initialisation, in the order given. */
	std::vector<std::pair<unsigned int, double> >	m_pendingReals;
	/*! Set once the value-reference tables are filled. */
	bool							m_variablesReady = false;
};

#endif // VALLORN_FMI_InstanceDataH

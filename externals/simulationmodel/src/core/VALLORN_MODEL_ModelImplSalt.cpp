/*	Simulation model: set-up of the salt and pollutant sub-models.

	A project without salt and pollutant balance passes these steps without any
	effect. This build contains neither the salt database and its solution models
	nor the pollutant database, so a project that asks for a salt or pollutant
	balance is checked for its model settings and then stops with an error that
	says so, instead of running without the balance it asked for.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

namespace VALLORN_MODEL {

// Messages of the salt set-up
static const char * const MSG_SETTING_UP_SALT		= "Setting up salt module\n";
static const char * const MSG_MISSING_SALT_DATABASE	= "Missing salt database filename.";
static const char * const MSG_MISSING_SALT_SPECIES	= "Missing salt species ID string.";
static const char * const MSG_SALT_NOT_AVAILABLE	= "The salt model is not available in this version of the solver.";
static const char * const MSG_SALT_INIT_FAILED		= "Salt module initialization failed.";

// Messages of the pollutant set-up
static const char * const MSG_SETTING_UP_POLLUTANT	= "Setting up pollutant module\n";
static const char * const MSG_MISSING_VOC_DATABASE	= "Missing VOC/pollutant database filename.";
static const char * const MSG_MISSING_VOC_ID		= "Missing VOC ID string.";
static const char * const MSG_POLLUTANT_NOT_AVAILABLE = "The pollutant model is not available in this version of the solver.";

// Text of the balance-equation module identifier that selects the salt model.
static const char * const SALT_MODULE_TEXT			= "Salt";


void ModelImpl::setupSaltModel() {
	// the salt model exists only for balance-equation modules with "Salt" in their name
	if (KOR::nocaseFind(project.init.balanceEquationModule, SALT_MODULE_TEXT) == std::string::npos)
		return;

	const char * const FUNC_ID = "[Salts::init]";
	KOR::message(MSG_SETTING_UP_SALT, KOR::MSG_PROGRESS, FUNC_ID, 1);
	try {
		const VALLORN::ModelSettingsSalt & settings = project.init.modelSettingsSalt;
		if (!settings.m_saltDatabase.isValid())
			throw KOR::Exception(MSG_MISSING_SALT_DATABASE, FUNC_ID);
		if (settings.m_saltSpeciesIDs.empty())
			throw KOR::Exception(MSG_MISSING_SALT_SPECIES, FUNC_ID);
		// the salt database and its solution models are not part of this build
		throw KOR::Exception(MSG_SALT_NOT_AVAILABLE, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_SALT_INIT_FAILED, FUNC_ID);
	}
}


void ModelImpl::setupPollutants() {
	// called only for balance-equation modules with "Pollutant" in their name
	const char * const FUNC_ID = "[Pollutants::init]";
	KOR::message(MSG_SETTING_UP_POLLUTANT, KOR::MSG_PROGRESS, FUNC_ID, 1);
	const VALLORN::ModelSettingsVOC & settings = project.init.modelSettingsVOC;
	if (!settings.m_vocDatabase.isValid())
		throw KOR::Exception(MSG_MISSING_VOC_DATABASE, FUNC_ID);
	if (settings.m_vocID.empty())
		throw KOR::Exception(MSG_MISSING_VOC_ID, FUNC_ID);
	// the pollutant database is not part of this build
	throw KOR::Exception(MSG_POLLUTANT_NOT_AVAILABLE, FUNC_ID);
}


void ModelImpl::initSaltSolutions() {
	// without salt balance there are no salt solutions to create
	if ((balanceEquationFlags & BE_SALT) == 0)
		return;
	throw KOR::Exception(MSG_SALT_NOT_AVAILABLE, "[Salts::initSolutions]");
}

} // namespace VALLORN_MODEL

/*	Simulation model: set-up of the salt and pollutant sub-models.

	A project without salt and pollutant balance passes these steps without any
	effect. This build contains no salt database and solution models, and of the
	pollutant balances only the pollutant balance on its own: a project that asks
	for a salt balance or a combined pollutant balance is checked for its model
	settings and then stops with an error that says so, instead of running
	without the balance it asked for.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include <VALLORN_MaterialReference.h>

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
static const char * const MSG_READING_VOC_DATABASE	= "Reading pollutant database '%1'.\n";
static const char * const MSG_VOC_DATABASE_READ		= "VOC database read with %1 VOCs, %2 materials\n";
static const char * const MSG_MATERIAL_NOT_MAPPED	= "Material '%1' is not mapped to any dataset in VOC database. Hence, it is considered VOC-tight.";
static const char * const MSG_VOC_INIT_FAILED		= "%1\nError preparing VOC/pollutant data base for calculation.";
static const char * const MSG_VOC_NO_POROSITY		= "Material '%1' is mapped to VOC data but has no open porosity THETA_POR > 0, which the pollutant model needs for its gas phase.";

// The balance-equation module of the pollutant model in this build.
static const char * const POLLUTANT_MODULE			= "BEPollutant";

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
	// only the pollutant balance on its own is part of this build
	if (project.init.balanceEquationModule != POLLUTANT_MODULE)
		throw KOR::Exception(MSG_POLLUTANT_NOT_AVAILABLE, FUNC_ID);

	KOR::IndentationGuard indent;
	KOR::message(KOR::FormatText(MSG_READING_VOC_DATABASE).arg(settings.m_vocDatabase.str()), KOR::MSG_PROGRESS, FUNC_ID, 1);
	pollutantModule.readDatabase(settings.m_vocDatabase.withReplacedPlaceholders(project.placeholders));
	KOR::message(KOR::FormatText(MSG_VOC_DATABASE_READ).arg(pollutantModule.vocData.size())
				 .arg(pollutantModule.materialIDs.size()), KOR::MSG_PROGRESS, "", -1);

	// every model material mapped to a database material, by database name; several
	// references may share one database material
	const std::vector<VALLORN::MaterialReference> & refs = project.materials.m_materialReferences;
	std::map<std::string, std::vector<std::size_t> > mapped;
	for (std::size_t i = 0; i < refs.size(); ++i) {
		auto it = settings.m_materialMapping.find(refs[i].m_name);
		if (it == settings.m_materialMapping.end())
			KOR::message(KOR::FormatText(MSG_MATERIAL_NOT_MAPPED).arg(refs[i].m_name), KOR::MSG_WARNING, FUNC_ID, -1);
		else
			mapped[it->second].push_back(i);
	}
	std::vector<std::string> names;
	for (const auto & entry : mapped)
		names.push_back(entry.first);
	std::string errmsg;
	if (!pollutantModule.init(std::vector<std::string>(1, settings.m_vocID), names, true, errmsg))
		throw KOR::Exception(KOR::FormatText(MSG_VOC_INIT_FAILED).arg(errmsg), FUNC_ID);

	m_vocMaterialIndex.assign(materials.size(), NO_VOC_MATERIAL);
	std::uint32_t k = 0;
	for (const auto & entry : mapped) {
		const bool air = pollutantModule.vocMatTable[k][0]->isAir;
		for (std::size_t i : entry.second) {
			if (i >= materials.size())
				continue;
			// the gas phase of a porous material is its open porosity
			const KOR::Parameter & por = materials[i].m_paraStorage[MM::Material::MP_THETA_POR];
			if (!air && (por.m_name.empty() || !(por.m_value > 0)))
				throw KOR::Exception(KOR::FormatText(MSG_VOC_NO_POROSITY).arg(refs[i].m_name), FUNC_ID);
			m_vocMaterialIndex[i] = k;
		}
		++k;
	}
	m_pollutantModule = &pollutantModule;
}


void ModelImpl::initSaltSolutions() {
	// without salt balance there are no salt solutions to create
	if ((balanceEquationFlags & BE_SALT) == 0)
		return;
	throw KOR::Exception(MSG_SALT_NOT_AVAILABLE, "[Salts::initSolutions]");
}

} // namespace VALLORN_MODEL

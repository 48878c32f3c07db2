/*	Simulation model: set-up of the salt and pollutant sub-models.

	A project without salt and pollutant balance passes these steps without any
	effect. With a salt balance the salt sub-model reads the salt database into one
	library per thread, registers the quantities of its species, generates its
	outputs and turns the salt initial conditions into solution definitions. With a
	pollutant balance the pollutant sub-model reads the VOC database and maps the
	project's materials onto its material data.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include <SALT_LIB_SaltLibrary.h>

#include <VALLORN_MaterialReference.h>

namespace VALLORN_MODEL {

// Messages of the salt set-up
static const char * const MSG_NO_OUTPUT_GRID		= "Cannot auto-generate salt outputs because no output grid is defined.";
static const char * const MSG_GENERATING_OUTPUTS	= "Auto-generating salt outputs using output grid '%1'.\n";
static const char * const MSG_OUTPUT_LINE			= "%1 [%2]\n";
static const char * const MSG_CREATING_SOLUTIONS	= "Creating salt solutions for initial conditions\n";
static const char * const MSG_SOLUTION_NUMBER		= "Invalid number format of salt solution reference '%1' (expected a floating point number) in initial condition '%2'.";
static const char * const MSG_SOLUTION_INVALID		= "Invalid salt solution in initial condition '%1'.";
static const char * const MSG_SOLUTION_CREATED		= "Created solution '%1' from initial condition '%2'\n";

// Messages of the pollutant set-up
static const char * const MSG_SETTING_UP_POLLUTANT	= "Setting up pollutant module\n";
static const char * const MSG_MISSING_VOC_DATABASE	= "Missing VOC/pollutant database filename.";
static const char * const MSG_MISSING_VOC_ID		= "Missing VOC ID string.";
static const char * const MSG_READING_VOC_DATABASE	= "Reading pollutant database '%1'.\n";
static const char * const MSG_VOC_DATABASE_READ		= "VOC database read with %1 VOCs, %2 materials\n";
static const char * const MSG_MATERIAL_NOT_MAPPED	= "Material '%1' is not mapped to any dataset in VOC database. Hence, it is considered VOC-tight.";
static const char * const MSG_VOC_INIT_FAILED		= "%1\nError preparing VOC/pollutant data base for calculation.";
static const char * const MSG_VOC_NO_POROSITY		= "Material '%1' is mapped to VOC data but has no open porosity THETA_POR > 0, which the pollutant model needs for its gas phase.";

// Text of the balance-equation module identifier that selects the salt model.
static const char * const SALT_MODULE_TEXT			= "Salt";


void ModelImpl::setupSaltModel() {
	// the salt model exists only for balance-equation modules with "Salt" in their name
	if (KOR::nocaseFind(project.init.balanceEquationModule, SALT_MODULE_TEXT) == std::string::npos)
		return;
	const char * const FUNC_ID = "[ModelImpl::setupSaltModel]";
	const VALLORN::ModelSettingsSalt & settings = project.init.modelSettingsSalt;
	salts.init(settings, project.placeholders);
	m_salts = &salts;

	// quantity definitions of the species
	typedef KOR::Quantity Q;
	for (const SALT_LIB::Species * sp : salts.m_speciesList) {
		const std::string & N = sp->m_ID;
		quantityManager.addQuantity(Q(Q::QT_STATE, "SaltMassDensity_" + N, "Mass density of " + N + " with respect to REV",
									  "kg/m3", KOR::Color::fromHtml("#606060")));
		quantityManager.addQuantity(Q(Q::QT_SOURCE, "SourceMassProductionRate_" + N,
									  "Mass production rate of " + N + " with respect to REV", "kg/m3",
									  KOR::Color::fromHtml("#808080")));
	}
	for (unsigned int k = 1; k <= salts.m_solidCount && k < salts.m_speciesList.size(); ++k) {
		const std::string & N = salts.m_speciesList[k]->m_ID;
		quantityManager.addQuantity(Q(Q::QT_FLUX, "TotalFluxDummy" + N, "Dummy flux slot for  " + N, "kg/m2s",
									  KOR::Color::fromHtml("#606060")));
		quantityManager.addQuantity(Q(Q::QT_BCFLUX, "TotalBCFluxDummy" + N, "Dummy flux slot for  " + N, "kg/m2s",
									  KOR::Color::fromHtml("#606060")));
	}

	// generated outputs over the whole construction
	if (!settings.m_generateOutputs)
		return;
	if (project.outputs.grids.empty()) {
		KOR::message(MSG_NO_OUTPUT_GRID, KOR::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	const std::string grid = project.outputs.grids.front().m_name;
	KOR::message(KOR::FormatText(MSG_GENERATING_OUTPUTS).arg(grid), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	VALLORN::OutputFile of;
	of.m_gridName = grid;
	of.m_timeType = VALLORN::OutputFile::OTT_None;
	of.m_spaceType = VALLORN::OutputFile::OST_Single;
	VALLORN::Assignment as;
	as.m_type = VALLORN::Assignment::AT_Output;
	as.m_location = VALLORN::Assignment::AL_Element;
	as.m_range = project.discretization.fullRange();
	std::vector<std::pair<std::string, std::string> > outputs = {
		{ "SaltModel - Intrinsic solution density", "IntrinsicSolutionDensity" },
		{ "SaltModel - Molality of Solution", "Molality" },
		{ "SaltModel - Water Activity", "WaterActivity" }
	};
	for (const SALT_LIB::Species * sp : salts.m_speciesList)
		outputs.push_back({ "SaltModel - Mass Density of " + sp->m_ID, "SaltMassDensity_" + sp->m_ID });
	for (const auto & o : outputs) {
		of.m_name = o.first;
		of.m_quantity = o.second;
		KOR::message(KOR::FormatText(MSG_OUTPUT_LINE).arg(o.first).arg(o.second), KOR::MSG_PROGRESS, FUNC_ID, 2);
		as.m_reference = o.first;
		project.outputs.files.push_back(of);
		project.assignments.m_assignments.push_back(as);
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
	const char * const FUNC_ID = "[Salts::initSolutions]";
	KOR::message(MSG_CREATING_SOLUTIONS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	typedef VALLORN::InitialCond IC;
	for (IC & ic : project.conditions.initialConditions) {
		if (ic.m_type != IC::C_SolutionMass && ic.m_type != IC::C_SolutionContent)
			continue;
		VALLORN::SolutionDefinition & sol = ic.m_solution;
		sol = VALLORN::SolutionDefinition();
		sol.m_name = "Solution of IC '" + ic.m_name + "'";
		// the single-salt model: the reference is the molality of the dissolved salt
		double b = 0;
		try {
			b = KOR::string2val<double>(KOR::trimmedCopy(ic.m_reference));
		}
		catch (KOR::Exception &) {
			throw KOR::Exception(KOR::FormatText(MSG_SOLUTION_NUMBER).arg(ic.m_reference).arg(ic.m_name), FUNC_ID);
		}
		sol.m_concentrations.push_back(b);
		sol.m_speciesIDs.push_back(salts.m_speciesList.empty() ? std::string() : salts.m_speciesList.front()->m_ID);
		try {
			sol.checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_SOLUTION_INVALID).arg(ic.m_name), FUNC_ID);
		}
		KOR::message(KOR::FormatText(MSG_SOLUTION_CREATED).arg(ic.m_reference).arg(ic.m_name), KOR::MSG_PROGRESS, FUNC_ID, 1);
	}
}

} // namespace VALLORN_MODEL

/*	Reduction of a project to the definitions it uses.

	Clean-up is where the name references of a project are first matched: assignments to
	materials, interfaces, initial, field, contact conditions and output definitions,
	interfaces to boundary conditions, boundary conditions to contact and climate
	conditions, field conditions to climate conditions, output definitions to output grids.
	Each step replaces one list by copies of the used definitions; a failing step keeps its
	list, is reported, and the remaining steps still run.
*/
#include "VALLORN_Project.h"

#include <functional>

#include "VALLORN_InterfaceModelBase.h"
#include "VALLORN_InterfaceModelKey.h"

namespace VALLORN {

namespace {

const char * const FUNC_ID_CLEAN				= "[Project::clean]";
const char * const MSG_CLEAN_START				= "Removed unused definitions from project\n";
const char * const MSG_CLEAN_FAILED				= "Error during cleaning Vallorn project structure.\n";
const char * const MSG_LIST_ENTRY				= "  * %1\n";
const char * const MSG_INVALID_MATERIAL			= "Invalid material assignment '%1' with name '%2'. Check the ID names of your assignments!";
const char * const MSG_AMBIGUOUS_MATERIAL		= "Ambiguous material assignment '%1'. Check whether there are multiple materials with the name '%2'!";
const char * const MSG_BC_UNDEFINED				= "Boundary condition with id name '%1' referenced from interface '%2' is not defined.";
const char * const MSG_GRID_UNDEFINED			= "Output grid with id name '%1' referenced from output file '%2' is not defined.";

/*! Material assignments with this reference leave their cells empty. */
const char * const VOID_MATERIAL				= "VOID";

/*! Texts of one clean-up step. */
struct StepTexts {
	const char * countMessage;
	const char * errorMessage;
	const char * errorPrefix;
};

const StepTexts STEP_MATERIALS		= { "%1 materials (of %2) used:\n", "Error in material assignment!", "Error in material assignment! " };
const StepTexts STEP_INTERFACES		= { "%1 interface definitions (of %2) used:\n", "Invalid interface assignment!", "Invalid interface assignment! " };
const StepTexts STEP_INITIAL		= { "%1 initial conditions (of %2) used:\n", "Wrong initial condition assignment!", "Wrong initial condition assignment! " };
const StepTexts STEP_FIELD			= { "%1 field conditions (of %2) used:\n", "Wrong field condition assignment!", "Wrong field condition assignment! " };
const StepTexts STEP_CONTACT		= { "%1 contact conditions (of %2) used:\n", "Wrong contact condition assignment!", "Wrong contact condition assignment! " };
const StepTexts STEP_BOUNDARY		= { "%1 boundary conditions (of %2) used:\n", "Invalid boundary condition reference in interface!",
										"Invalid boundary condition reference in interface! " };
const StepTexts STEP_CLIMATE		= { "%1 climate conditions (of %2) used:\n", "Invalid climate condition reference!", "Invalid climate condition reference! " };
const StepTexts STEP_OUTPUT_FILES	= { "%1 output file definition (of %2) used:\n", "Invalid output file reference!", "Invalid output file reference! " };
const StepTexts STEP_OUTPUT_GRIDS	= { "%1 output grids (of %2) used:\n", "Invalid output grid reference in output file!",
										"Invalid output grid reference in output file! " };

void countMessage(const StepTexts & texts, std::size_t newCount, std::size_t oldCount) {
	KOR::message(KOR::FormatText(texts.countMessage).arg(newCount).arg(oldCount), KOR::MSG_PROGRESS, FUNC_ID_CLEAN, 1);
}

} // namespace


void Project::extractUsedMaterials(std::vector<MaterialReference> & result, bool ignoreMissing) const {
	const char * const FUNC_ID = "[Project::extractUsedMaterials]";
	result.clear();
	const std::vector<MaterialReference> & list = materials.m_materialReferences;
	for (const Assignment & a : assignments.m_assignments) {
		if (a.m_type != Assignment::AT_Material || a.m_reference == VOID_MATERIAL)
			continue;
		const std::size_t first = firstIndexWithName(list, a.m_reference);
		if (first == list.size()) {
			if (ignoreMissing)
				continue;
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_MATERIAL).arg(a.locationDescription()).arg(a.m_reference), FUNC_ID);
		}
		bool alreadyUsed = false;
		for (const MaterialReference & m : result)
			if (m.m_name == a.m_reference)
				alreadyUsed = true;
		if (!alreadyUsed)
			result.push_back(list[first]);
		if (firstIndexWithName(list, a.m_reference, first + 1) != list.size())
			throw KOR::Exception(KOR::FormatText(MSG_AMBIGUOUS_MATERIAL).arg(a.locationDescription()).arg(a.m_reference), FUNC_ID);
	}
}


void Project::extractUsedContactConditions(std::vector<ContactCond> & result, const std::vector<ContactCond> & list) const {
	extractUsedDefinition(result, list, Assignment::AT_ContactCondition);
	for (const BoundaryCond & bc : conditions.boundaryConditions) {
		if (bc.m_contactConditionName.empty())
			continue;
		bool present = false;
		for (const ContactCond & c : result)
			if (c.m_name == bc.m_contactConditionName)
				present = true;
		if (present)
			continue;
		for (const ContactCond & c : list)
			if (c.m_name == bc.m_contactConditionName)
				result.push_back(c);
	}
}


/*! True when the interface's model generates a boundary condition with this ID name: the
	engineering interfaces reference their generated conditions, which the project file does
	not hold and which join the project when the interface becomes a detailed one.
*/
static bool generatedByInterface(const Interface & iface, const std::string & bcName) {
	const InterfaceModelBase * model = iface.interfaceModel();
	if (model == nullptr)
		return false;
	for (const auto & e : model->generatedBoundaryConds())
		if (e.second.m_name == bcName)
			return true;
	return false;
}


void Project::extractUsedBoundaryCondition(std::vector<BoundaryCond> & result) const {
	std::map<std::string, const BoundaryCond *> used; // ordered by ID name
	for (const Interface & iface : conditions.interfaces) {
		for (const std::string & ref : iface.m_bcReferences) {
			const BoundaryCond * found = nullptr;
			for (const BoundaryCond & bc : conditions.boundaryConditions) {
				if (bc.m_name == ref) {
					found = &bc;
					break;
				}
			}
			if (found == nullptr) {
				if (generatedByInterface(iface, ref))
					continue;
				KOR::message(KOR::FormatText(MSG_BC_UNDEFINED).arg(ref).arg(iface.m_name), KOR::MSG_WARNING,
							 "[Project::extractUsedBoundaryCondition]", 1);
				continue;
			}
			used.insert(std::make_pair(found->m_name, found));
		}
	}
	result.clear();
	for (const auto & e : used)
		result.push_back(*e.second);
}


void Project::extractUsedOutputGrids(std::vector<OutputGrid> & result) const {
	std::map<std::string, const OutputGrid *> used; // ordered by name
	for (const OutputFile & f : outputs.files) {
		const OutputGrid * found = nullptr;
		for (const OutputGrid & g : outputs.grids) {
			if (g.m_name == f.m_gridName) {
				found = &g;
				break;
			}
		}
		if (found == nullptr)
			throw KOR::Exception(KOR::FormatText(MSG_GRID_UNDEFINED).arg(f.m_gridName).arg(f.m_name),
								 "[Project::extractUsedOutputGrids]");
		used.insert(std::make_pair(found->m_name, found));
	}
	result.clear();
	for (const auto & e : used)
		result.push_back(*e.second);
}


void Project::clean() {
	KOR::message(MSG_CLEAN_START, KOR::MSG_PROGRESS, FUNC_ID_CLEAN, 1);
	KOR::IndentationGuard indent; // lowered again when clean-up ends, also by an exception

	bool failed = false;
	std::string errorText;
	// runs one step; a failure is reported and remembered, the next step runs
	auto runStep = [&](const StepTexts & texts, bool lastStep, const std::function<void()> & step) {
		try {
			step();
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			KOR::message(texts.errorMessage, KOR::MSG_ERROR, FUNC_ID_CLEAN, 1);
			errorText = std::string(texts.errorPrefix) + ex.what() + (lastStep ? "" : "\n");
			failed = true;
		}
	};

	// 1. materials, in the order of first use
	runStep(STEP_MATERIALS, false, [&]() {
		std::vector<MaterialReference> used;
		extractUsedMaterials(used, false);
		const std::size_t before = materials.m_materialReferences.size();
		materials.m_materialReferences.swap(used);
		countMessage(STEP_MATERIALS, materials.m_materialReferences.size(), before);
		for (const MaterialReference & m : materials.m_materialReferences)
			KOR::message(KOR::FormatText(MSG_LIST_ENTRY).arg(m.m_name), KOR::MSG_PROGRESS, FUNC_ID_CLEAN, 1);
	});

	// 2. interfaces
	runStep(STEP_INTERFACES, false, [&]() {
		std::vector<Interface> used;
		extractUsedDefinition(used, conditions.interfaces, Assignment::AT_Interface);
		const std::size_t before = conditions.interfaces.size();
		conditions.interfaces.swap(used);
		countMessage(STEP_INTERFACES, conditions.interfaces.size(), before);
		printDefinitionList(conditions.interfaces);
	});

	// 3. initial conditions, then the check of the kept ones
	runStep(STEP_INITIAL, false, [&]() {
		std::vector<InitialCond> used;
		extractUsedDefinition(used, conditions.initialConditions, Assignment::AT_InitialCondition);
		const std::size_t before = conditions.initialConditions.size();
		conditions.initialConditions.swap(used);
		countMessage(STEP_INITIAL, conditions.initialConditions.size(), before);
		printDefinitionList(conditions.initialConditions);
		for (const InitialCond & ic : conditions.initialConditions)
			ic.checkParameters();
	});

	// 4. field conditions
	runStep(STEP_FIELD, false, [&]() {
		std::vector<FieldCond> used;
		extractUsedDefinition(used, conditions.fieldConditions, Assignment::AT_FieldCondition);
		const std::size_t before = conditions.fieldConditions.size();
		conditions.fieldConditions.swap(used);
		countMessage(STEP_FIELD, conditions.fieldConditions.size(), before);
		printDefinitionList(conditions.fieldConditions);
	});

	// 5. contact conditions (matched against all boundary conditions, before step 6)
	runStep(STEP_CONTACT, false, [&]() {
		std::vector<ContactCond> used;
		extractUsedContactConditions(used, conditions.contactConditions);
		const std::size_t before = conditions.contactConditions.size();
		conditions.contactConditions.swap(used);
		countMessage(STEP_CONTACT, conditions.contactConditions.size(), before);
		printDefinitionList(conditions.contactConditions);
	});

	// 6. boundary conditions named by interfaces
	runStep(STEP_BOUNDARY, false, [&]() {
		std::vector<BoundaryCond> used;
		extractUsedBoundaryCondition(used);
		const std::size_t before = conditions.boundaryConditions.size();
		conditions.boundaryConditions.swap(used);
		countMessage(STEP_BOUNDARY, conditions.boundaryConditions.size(), before);
		printDefinitionList(conditions.boundaryConditions);
	});

	// 7. climate conditions named by the kept boundary and field conditions, in list order
	runStep(STEP_CLIMATE, false, [&]() {
		std::vector<ClimateCond> fromBCs, fromFCs;
		extractReferencedClimateConditions(fromBCs, conditions.boundaryConditions);
		extractReferencedClimateConditions(fromFCs, conditions.fieldConditions);
		std::set<std::string> names;
		for (const ClimateCond & c : fromBCs)
			names.insert(c.m_name);
		for (const ClimateCond & c : fromFCs)
			names.insert(c.m_name);
		std::vector<ClimateCond> used;
		for (const ClimateCond & c : conditions.climateConditions)
			if (names.count(c.m_name))
				used.push_back(c);
		const std::size_t before = conditions.climateConditions.size();
		conditions.climateConditions.swap(used);
		countMessage(STEP_CLIMATE, conditions.climateConditions.size(), before);
		printDefinitionList(conditions.climateConditions);
	});

	// 8. the location climate file stays only when something needs it
	{
		bool needed = false;
		for (const Interface & iface : conditions.interfaces)
			if (InterfaceModelKey(iface).requiresLocationClimate())
				needed = true;
		for (const BoundaryCond & bc : conditions.boundaryConditions) {
			if (bc.m_type == BoundaryCond::C_ShortWaveRadiation)
				needed = true;
			for (int t = 0; t < ClimateCond::NUM_C; ++t) {
				const std::string & ref = bc.m_ccReferences[t];
				if (!ref.empty() && ref == ClimateCond::locationClimateReference(t))
					needed = true;
			}
		}
		if (!needed)
			init.climateDataFilePath = KOR::Path();
	}

	// 9. output definitions
	runStep(STEP_OUTPUT_FILES, false, [&]() {
		std::vector<OutputFile> used;
		extractUsedDefinition(used, outputs.files, Assignment::AT_Output);
		const std::size_t before = outputs.files.size();
		outputs.files.swap(used);
		countMessage(STEP_OUTPUT_FILES, outputs.files.size(), before);
		printDefinitionList(outputs.files);
	});

	// 10. output grids named by the kept output definitions
	runStep(STEP_OUTPUT_GRIDS, true, [&]() {
		std::vector<OutputGrid> used;
		extractUsedOutputGrids(used);
		const std::size_t before = outputs.grids.size();
		outputs.grids.swap(used);
		countMessage(STEP_OUTPUT_GRIDS, outputs.grids.size(), before);
		printDefinitionList(outputs.grids);
	});

	if (failed)
		throw KOR::Exception(std::string(MSG_CLEAN_FAILED) + errorText, FUNC_ID_CLEAN);
}

} // namespace VALLORN

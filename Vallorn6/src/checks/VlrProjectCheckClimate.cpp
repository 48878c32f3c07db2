/*	Climate reference and climate need rules: referenced climate and boundary conditions
	exist and have the right quantity, no user climate condition takes a name the solver
	generates itself, and what needs the project's climate data container has it.
*/
#include "VlrProjectCheck.h"

#include <map>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include <VALLORN_MODEL_ModuleBCFluxShortWaveRadiation.h>

namespace {

typedef VALLORN::ClimateCond CC;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::Interface I;

QString q(const std::string & s) { return QString::fromStdString(s); }

// This only tests that a path is written in the project; the file behind it may still be absent or
// unreadable. Rules that need the content have to open it themselves, as checkClimateDataNeeds
// does.
bool containerSet(const VALLORN::Project & project) {
	return !project.init.climateDataFilePath.str().empty();
}

/*! True when the text reads as a value with a unit ("20 C"). */
bool isConstantText(const std::string & text) {
	// The text is parsed into a throwaway parameter, and only success counts. A false return from
	// set() and an exception both mean "not a constant", so callers never have to handle a parse
	// error.
	try {
		KOR::Parameter p;
		return p.set(VALLORN::KeywordList::Keyword("ClimateCond::kind_t", 0), text);
	}
	catch (KOR::Exception &) {
		return false;
	}
}

/*! The boundary and climate conditions an interface model generates; false when the generation
	throws.
*/
bool generate(const I & itf, std::vector<BC> & bcs, std::vector<CC> & ccs) {
	// The vectors are filled by the interface model itself, so the rules see the conditions it
	// really derives. An exception may leave them half filled, hence the clearing: a caller gets
	// either a full result with true or empty vectors with false.
	try {
		I detailed;
		I::generateDetailedInterface(itf, detailed, bcs, ccs);
		return true;
	}
	catch (KOR::Exception &) {
		bcs.clear();
		ccs.clear();
		return false;
	}
}

// These three types get their conditions from generate(), whereas an IT_Detailed interface names
// its conditions in m_bcReferences. Callers treat the two groups separately, and a type in neither
// group is passed over.
bool isStandardInterface(const I & itf) {
	return itf.m_type == I::IT_EngineeringIndoor || itf.m_type == I::IT_EngineeringOutdoor
		   || itf.m_type == I::IT_GroundContact;
}

/*! What of the location climate the boundary conditions can use, as the solver sees it. */
struct LocationClimateUse {
	// All fields start as false, so a project without a container counts as having no location
	// quantity at all.
	bool	windDirection = false;
	bool	counterRadiation = false;
	bool	shortWaveRadiation = false;		///< direct and diffuse solar radiation
	bool	container = false;				///< the project names a climate data container
};

// Appends at most one finding per call, because the three tests ask for different values of
// m_type. The caller runs it once per interface and reference, so a boundary condition shared by
// two interfaces is reported for each of them.
void checkBoundaryConditionClimateComponents(VlrProjectCheckFindings & findings, const BC & bc, const I & itf,
											 const LocationClimateUse & usable)
{
	// The interface name goes in front so that findings from different interfaces can be told
	// apart: interface "West" with condition "Rain" gives "West:Rain". An unnamed interface leaves
	// just "Rain".
	const QString name = itf.m_name.empty() ? q(bc.m_name) : q(itf.m_name) + ":" + q(bc.m_name);
	// The rule applies only while the wind direction slot holds the location reference. A slot
	// naming a user-defined condition does not depend on the container, so it passes here and is
	// left to checkClimateReferences.
	if (bc.m_type == BC::C_WindDrivenRain
		&& (bc.m_kind == BC::K_StandardRainModel || bc.m_kind == BC::K_ASHRAE160RainModel)
		&& bc.m_ccReferences[CC::C_WindDirection] == CC::locationClimateReference(CC::C_WindDirection)
		&& !usable.windDirection)
	{
		addBoundaryConditionError(findings, name, "ClimateData.WindDirectionMissingForDrivingRain",
			checkText("Driving rain boundary condition '%1' requires wind direction data.").arg(name),
			checkText("The solver cannot calculate driving rain without valid wind direction data."),
			checkText("Select a climate data container with valid wind direction data or assign a user-defined wind direction condition."));
	}
	// Same pattern as for driving rain: only the component model is tested, and only when its sky
	// emission comes from the location climate.
	if (bc.m_type == BC::C_LongWaveRadiation && bc.m_kind == BC::K_LongWaveComponents
		&& bc.m_ccReferences[CC::C_LWRadiationSkyEmission] == CC::locationClimateReference(CC::C_LWRadiationSkyEmission)
		&& !usable.counterRadiation)
	{
		addBoundaryConditionError(findings, name, "ClimateData.LongWaveRadiationMissingForBoundaryCondition",
			checkText("Longwave radiation boundary condition '%1' requires counter-radiation data.").arg(name),
			checkText("The solver cannot calculate longwave radiation without valid counter-radiation data."),
			checkText("Select a climate data container with valid longwave counter-radiation data or assign a user-defined sky-emission condition."));
	}
	// without a container the rule on boundary conditions that need one reports it
	if (bc.m_type == BC::C_ShortWaveRadiation && bc.m_kind == BC::K_StandardRadiationModel && usable.container
		&& !usable.shortWaveRadiation)
	{
		addBoundaryConditionError(findings, name, "ClimateData.ShortWaveRadiationMissingForBoundaryCondition",
			checkText("Short-wave radiation boundary condition '%1' requires direct and diffuse solar radiation data.").arg(name),
			checkText("The solver cannot calculate short-wave radiation when the climate data lack direct or diffuse solar radiation (missing or zero throughout)."),
			checkText("Select a climate data container with valid solar radiation data or use an imposed solar-radiation flux."));
	}
}

} // namespace


// Works in two passes: first the climate references in each boundary condition, then the boundary
// condition references in each detailed interface. Every bad reference becomes its own finding, so
// a condition with two bad slots is reported twice.
VlrProjectCheckFindings checkClimateReferences(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	const bool withContainer = containerSet(project);
	const auto & ccs = project.conditions.climateConditions;
	for (const BC & bc : project.conditions.boundaryConditions) {
		// The slot number serves both as index into m_ccReferences and as the condition type
		// expected there. That is why the type of the referenced condition can be compared
		// directly with slot below.
		for (int slot = 0; slot < CC::NUM_C; ++slot) {
			const std::string & ref = bc.m_ccReferences[slot];
			// An empty slot is no reference. The location reference is accepted only if a
			// container is named; without one it goes through the lookup like any other name and
			// ends up as missing unless something else satisfies it.
			if (ref.empty() || (withContainer && ref == CC::locationClimateReference(slot)))
				continue;
			// An index equal to the list size means "not found". With duplicate names the first
			// entry decides, so a later one of the right type does not prevent the mismatch error.
			const std::size_t i = VALLORN::firstIndexWithName(ccs, ref);
			QString message, code;
			if (i < ccs.size()) {
				if (int(ccs[i].m_type) == slot)
					continue;
				code = "BoundaryCondition.ClimateConditionTypeMismatch";
				message = checkText("Climate condition '%1' referenced for '%2' has the wrong type.")
							  .arg(q(ref), QString::fromUtf8(VALLORN::KeywordList::Keyword("ClimateCond::condition_t", slot)));
			}
			else {
				// Constants are tried only after the name lookup has failed. A slot with "20 C" is
				// therefore accepted as a value, but if a climate condition bears exactly that
				// name, the condition wins and its type is checked.
				if (isConstantText(ref))
					continue;
				code = "BoundaryCondition.ClimateConditionMissing";
				message = checkText("Climate condition '%1' referenced by boundary condition '%2' was not found.")
							  .arg(q(ref), q(bc.m_name));
			}
			VlrProjectCheckFinding f;
			f.category = PCC_BoundaryConditions;
			f.objectName = q(bc.m_name);
			f.messages.push_back({ PCS_Error, code, message, {} });
			findings.push_back(std::move(f));
		}
	}
	const auto & bcs = project.conditions.boundaryConditions;
	for (const I & itf : project.conditions.interfaces) {
		// Other interface types are skipped because their boundary conditions are generated and
		// not looked up by name.
		if (itf.m_type != I::IT_Detailed)
			continue;
		for (const std::string & ref : itf.m_bcReferences) {
			if (VALLORN::firstIndexWithName(bcs, ref) < bcs.size())
				continue;
			VlrProjectCheckFinding f;
			f.category = PCC_Interfaces;
			f.objectName = q(itf.m_name);
			f.messages.push_back({ PCS_Error, "Interface.BoundaryConditionMissing",
				checkText("Boundary condition '%1' referenced by interface '%2' was not found.").arg(q(ref), q(itf.m_name)), {} });
			findings.push_back(std::move(f));
		}
	}
	return findings;
}


// First collects every generated name together with the places it comes from, then looks up each
// user-defined climate condition in that map. The map never holds an empty name, since both
// sources filter it out, so an unnamed user condition cannot match.
VlrProjectCheckFindings checkAutoGeneratedClimateNames(const VALLORN::Project & project) {
	std::map<std::string, QString> sources;
	// Joins the sources of one name into a readable list and leaves out a text already contained
	// in it. A name made by the container and by interface 'West' yields "the climate data
	// container, interface 'West'", even if the interface generates it several times.
	auto enter = [&sources](const std::string & name, const QString & source) {
		auto it = sources.find(name);
		if (it == sources.end())
			sources[name] = source;
		else if (!it->second.contains(source))
			it->second += ", " + source;
	};
	// The location names count as taken only when a container is named; otherwise a user condition
	// may bear one of them without a finding from this part.
	if (containerSet(project)) {
		const int QUANTITIES[] = { CC::C_Temperature, CC::C_RelativeHumidity, CC::C_WindDirection, CC::C_WindVelocity,
								   CC::C_SWRadiationDirect, CC::C_SWRadiationDiffuse, CC::C_RainFluxHorizontal,
								   CC::C_LWRadiationSkyEmission, CC::C_GasPressure };
		for (int quantity : QUANTITIES) {
			const std::string name = CC::locationClimateReference(quantity);
			if (!name.empty())
				enter(name, checkText("the climate data container"));
		}
	}
	for (const I & itf : project.conditions.interfaces) {
		if (!isStandardInterface(itf))
			continue;
		std::vector<BC> bcs;
		std::vector<CC> ccs;
		// An interface whose generation throws contributes no names, and the check goes on with
		// the next one.
		if (!generate(itf, bcs, ccs))
			continue;
		for (const CC & cc : ccs)
			if (!cc.m_name.empty())
				enter(cc.m_name, checkText("interface '%1'").arg(q(itf.m_name)));
	}
	VlrProjectCheckFindings findings;
	for (const CC & cc : project.conditions.climateConditions) {
		// The lookup runs per user condition, so two conditions with the same conflicting name
		// give two findings.
		const auto it = sources.find(cc.m_name);
		if (it == sources.end())
			continue;
		VlrProjectCheckFinding f;
		f.category = PCC_ClimateData;
		f.objectName = q(cc.m_name);
		f.messages.push_back({ PCS_Error, "ClimateData.AutoGeneratedNameConflict",
			checkText("Climate condition name '%1' conflicts with an automatically generated climate condition.").arg(q(cc.m_name)),
			{ { PCD_Condition, checkText("The conflicting name is generated by %1.").arg(it->second) },
			  { PCD_PossibleConsequence, checkText("The solver cannot create all automatically generated climate conditions.") },
			  { PCD_Recommendation, checkText("Rename the user-defined climate condition so that it does not use an automatically generated name.") } } });
		findings.push_back(std::move(f));
	}
	return findings;
}


// First settles what the location climate offers, then tests the boundary conditions of each
// interface against it. Findings come only from conditions an interface uses, except in the branch
// without a container, which also goes through the project's whole list.
VlrProjectCheckFindings checkClimateDataNeeds(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	const bool withContainer = containerSet(project);
	LocationClimateUse usable;
	usable.container = withContainer;
	if (withContainer) {
		const KOR::Path path = reads.resolvePath(project.init.climateDataFilePath);
		if (!path.isFile())
			return findings;		// the container rule reports it
		try {
			const ZELM::ClimateDataLoader & c = reads.climateContainer(path);
			// A quantity flag of 0 counts as usable; any other value leaves the requirement unmet.
			usable.windDirection = c.m_quantityFlags[ZELM::ClimateDataLoader::CQ_WIND_DIRECTION] == 0;
			usable.counterRadiation = c.m_quantityFlags[ZELM::ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION] == 0;
			// the test of the solver's short-wave radiation module
			usable.shortWaveRadiation = VALLORN_MODEL::ModuleBCFluxShortWaveRadiation::hasShortWaveRadiationData(c);
		}
		catch (KOR::Exception &) {
			// Nothing has been added yet, so the result is empty. checkClimateDataContainer opens
			// the same file and reports the failure; going on here would add misleading follow-up
			// errors about missing quantities.
			return findings;
		}
	}
	else {
		// These needs follow from the choice of ground climate or radiation model alone, so no
		// file content has to be known.
		for (const I & itf : project.conditions.interfaces)
			if (itf.m_type == I::IT_Detailed && itf.m_climateTypeGround == I::CTG_GroundDIN4108_3_L1M)
				addFinding(findings, PCC_Interfaces, q(itf.m_name), -1, PCS_Error, "ClimateData.InterfaceRequiresClimateData",
						   checkText("Interface '%1' requires a climate data container.").arg(q(itf.m_name)),
						   checkText("The solver cannot generate the required outdoor climate data."),
						   checkText("Select a climate data container for the project or choose an interface type that does not require weather data."));
		for (const BC & bc : project.conditions.boundaryConditions)
			if (bc.m_type == BC::C_ShortWaveRadiation && bc.m_kind != BC::K_ImposedFlux)
				addFinding(findings, PCC_BoundaryConditions, q(bc.m_name), -1, PCS_Error,
						   "ClimateData.BoundaryConditionRequiresClimateData",
						   checkText("Boundary condition '%1' requires a climate data container.").arg(q(bc.m_name)),
						   checkText("The solver cannot provide the required solar radiation data."),
						   checkText("Select a climate data container or use an imposed solar-radiation flux."));
	}
	const auto & bcs = project.conditions.boundaryConditions;
	for (const I & itf : project.conditions.interfaces) {
		if (itf.m_type == I::IT_Detailed) {
			for (const std::string & ref : itf.m_bcReferences) {
				const std::size_t i = VALLORN::firstIndexWithName(bcs, ref);
				// A reference that is not found is skipped silently, because
				// checkClimateReferences already reports it.
				if (i < bcs.size())
					checkBoundaryConditionClimateComponents(findings, bcs[i], itf, usable);
			}
		}
		else if (isStandardInterface(itf)) {
			// Generated conditions exist only in these local vectors, so they are checked at once
			// and named after their interface.
			std::vector<BC> generated;
			std::vector<CC> ccs;
			if (generate(itf, generated, ccs))
				for (const BC & bc : generated)
					checkBoundaryConditionClimateComponents(findings, bc, itf, usable);
		}
	}
	return findings;
}

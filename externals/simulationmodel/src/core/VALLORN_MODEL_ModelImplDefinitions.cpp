/*	Simulation model: first pass over the definitions and their linking.

	setupDefinitions() prepares the project for the run: it drops assignments
	without usable range, reduces the project to the definitions in use, adds the
	default initial conditions, creates the assessment outputs, turns the
	engineering interfaces into detailed ones and checks all definitions.
	setupConnections() later links conditions to their climate conditions,
	boundary conditions and schedules, once the climate data are known.
*/
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_LayerAxis.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_Assessment.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ContactCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_InitialCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Schedule.h>

#include <ZELM_ClimateDataLoader.h>

namespace VALLORN_MODEL {

// Messages of setupDefinitions()
static const char * const MSG_CHECKING_RANGES			= "Checking assignments for valid ranges\n";
static const char * const MSG_ILLEGAL_RANGE				= "Assignment '%1' has illegal range '%2' set or range was specified "
														  "in illegal format. Assignment is skipped.";
static const char * const MSG_DEFAULT_ICS				= "Creating default initial conditions\n";
static const char * const MSG_DEFAULT_TEMPERATURE		= "Default initial temperature = %1 degC\n";
static const char * const MSG_DEFAULT_RH				= "Default initial relative humidity = %1 %%\n";
static const char * const MSG_ASSESSMENTS				= "Creating definitions for assessments/reports\n";
static const char * const MSG_ENGINEERING_INTERFACES	= "Creating interface definitions for engineering models\n";
static const char * const MSG_INTERFACE_TRANSFORMED		= "Interface '%1' [%2] transformed to detailed model\n";
static const char * const MSG_INVALID_DEFINITIONS		= "Definition has invalid parameters or couldn't be initialised.";
static const char * const MSG_GENERATED_NAME_TAKEN		= "The climate condition '%1' has the name of a climate condition that "
														  "interface '%2' generates; rename the climate condition.";

// Messages of setupConnections() and assignSchedule()
static const char * const MSG_CONNECTING				= "Connecting Definitions\n";
static const char * const MSG_LINKING_FAILED			= "Error linking definitions!";
static const char * const MSG_INVALID_SCHEDULE			= "Invalid schedule reference '%1'. There is no schedule with this ID.";
static const char * const MSG_NO_COUNTER_RADIATION		= "Longwave radiation in interface '%1' set but no valid climate data "
														  "for counter radiation exist.";
static const char * const MSG_NO_WIND_DIRECTION			= "Driving rain in interface '%1' set but no valid climate data for "
														  "wind direction exist.";

// Names of the default initial conditions.
static const char * const DEFAULT_TEMPERATURE_NAME		= "Default initial temperature";
static const char * const DEFAULT_RH_NAME				= "Default initial relative humidity";

// Kelvin of 0 C, and the factor from a fraction to percent, for the default messages.
static const double ZERO_CELSIUS_IN_KELVIN				= 273.15;
static const double FRACTION_TO_PERCENT					= 100.0;


/*! True when all six range indices are given. */
static bool rangeComplete(const VALLORN::Range & r) {
	const unsigned int unset = VALLORN::Range::UNSET;
	return r.m_left != unset && r.m_bottom != unset && r.m_back != unset &&
		   r.m_right != unset && r.m_top != unset && r.m_front != unset;
}


void ModelImpl::setupDefinitions() {
	const char * const FUNC_ID = "[ModelImpl::setupDefinitions]";
	KOR::IndentationGuard operationIndent;

	// 1. assignments without usable range are dropped
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_CHECKING_RANGES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::IndentationGuard indent;
		std::vector<VALLORN::Assignment> & assignments = project.assignments.m_assignments;
		std::vector<VALLORN::Assignment> kept;
		for (const VALLORN::Assignment & a : assignments) {
			if (a.m_location == VALLORN::Assignment::AL_Coordinate || rangeComplete(a.m_range))
				kept.push_back(a);
			else
				KOR::message(KOR::FormatText(MSG_ILLEGAL_RANGE).arg(a.m_reference).arg(a.locationDescription()),
							 KOR::MSG_WARNING, FUNC_ID, -1);
		}
		assignments.swap(kept);
	}

	// 2. only the definitions in use; every assignment now names exactly one definition
	project.clean();

	// 3. default initial conditions, assigned first to the whole grid
	KOR::message(MSG_DEFAULT_ICS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::IndentationGuard indent;
		const VALLORN::Init & init = project.init;
		std::vector<VALLORN::InitialCond> & ics = project.conditions.initialConditions;

		VALLORN::InitialCond temperature;
		temperature.m_name = DEFAULT_TEMPERATURE_NAME;
		temperature.m_type = VALLORN::InitialCond::C_Temperature;
		temperature.m_value = init.defaultInitialConditions[VALLORN::Init::DIC_DefaultTemperature];
		ics.push_back(temperature);
		KOR::message(KOR::FormatText(MSG_DEFAULT_TEMPERATURE).arg(temperature.m_value.m_value - ZERO_CELSIUS_IN_KELVIN),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

		VALLORN::InitialCond relHum;
		relHum.m_name = DEFAULT_RH_NAME;
		relHum.m_type = VALLORN::InitialCond::C_RelativeHumidity;
		relHum.m_value = init.defaultInitialConditions[VALLORN::Init::DIC_DefaultRelativeHumidity];
		ics.push_back(relHum);
		KOR::message(KOR::FormatText(MSG_DEFAULT_RH).arg(relHum.m_value.m_value * FRACTION_TO_PERCENT),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

		const VALLORN::Disc & disc = project.discretization;
		VALLORN::Assignment a;
		a.m_type = VALLORN::Assignment::AT_InitialCondition;
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_range.set(0, 0, 0,
					  static_cast<unsigned int>(disc.m_xSteps.m_values.size()) - 1,
					  static_cast<unsigned int>(disc.m_ySteps.m_values.size()) - 1,
					  static_cast<unsigned int>(disc.m_zSteps.m_values.size()) - 1);
		std::vector<VALLORN::Assignment> & assignments = project.assignments.m_assignments;
		a.m_reference = DEFAULT_TEMPERATURE_NAME;
		assignments.insert(assignments.begin(), a);
		a.m_reference = DEFAULT_RH_NAME;
		assignments.insert(assignments.begin(), a);
	}

	// 4. salt solutions of the initial conditions
	initSaltSolutions();

	// 5. outputs of the assessments
	KOR::message(MSG_ASSESSMENTS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::IndentationGuard indent;
		const std::pair<int, int> surfaces = collectSurfaceIndices();
		innerSurfaceIndex = surfaces.first;
		outerSurfaceIndex = surfaces.second;
		VALLORN::Assessment & assessment = project.assessment;
		std::set<VALLORN::Assessment::AssessmentType> & types = assessment.m_assessmentTypes;
		if (innerSurfaceIndex == -1 || outerSurfaceIndex == -1)
			types.erase(VALLORN::Assessment::AT_MoldGrowth);
		if (!types.empty()) {
			assessment.checkParameters(project.init.balanceEquationModule, project.outputs.grids);
			layerList = collectLayerList();
			if (layerList.empty()) {
				std::set<VALLORN::Assessment::AssessmentType> reduced;
				for (VALLORN::Assessment::AssessmentType t : { VALLORN::Assessment::AT_MoistureAccumulation,
															   VALLORN::Assessment::AT_IceCriteriaDIN4108 })
					if (types.count(t) != 0)
						reduced.insert(t);
				types.swap(reduced);
			}
			// the moisture masses per square metre of a wall or per metre of a section's depth,
			// so that the figures do not depend on the cross-section modelled
			const bool rotationSymmetric = project.discretization.geometryType() == VALLORN::Disc::G_RSym;
			const int dimension = stepGridDimension();
			const char * const massUnit = rotationSymmetric ? "kg" : (dimension == 0 ? "kg/m2" : (dimension == 1 ? "kg/m" : "kg"));
			assessment.generateOutputs(project.outputs, static_cast<int>(layerList.size()), massUnit);
		}
	}

	// 6. engineering interfaces become detailed interfaces with generated conditions
	KOR::message(MSG_ENGINEERING_INTERFACES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::IndentationGuard indent;
		std::vector<VALLORN::Interface> & interfaces = project.conditions.interfaces;
		std::vector<VALLORN::Interface> detailed;
		detailed.reserve(interfaces.size());
		std::vector<VALLORN::ClimateCond> & ccs = project.conditions.climateConditions;
		const std::size_t ownCount = ccs.size();
		for (const VALLORN::Interface & iface : interfaces) {
			if (iface.m_type == VALLORN::Interface::IT_EngineeringIndoor ||
				iface.m_type == VALLORN::Interface::IT_EngineeringOutdoor ||
				iface.m_type == VALLORN::Interface::IT_GroundContact)
			{
				KOR::message(KOR::FormatText(MSG_INTERFACE_TRANSFORMED).arg(iface.m_name)
							 .arg(VALLORN::KeywordList::Keyword("Interface::type_t", iface.m_type)),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
				VALLORN::Interface target;
				const std::size_t before = ccs.size();
				VALLORN::Interface::generateDetailedInterface(iface, target, project.conditions.boundaryConditions, ccs);
				// the boundary conditions would find the project's own condition of that name first
				for (std::size_t g = before; g < ccs.size(); ++g)
					for (std::size_t i = 0; i < ownCount; ++i)
						if (!ccs[g].m_name.empty() && ccs[i].m_name == ccs[g].m_name)
							throw KOR::Exception(KOR::FormatText(MSG_GENERATED_NAME_TAKEN).arg(ccs[i].m_name)
												 .arg(iface.m_name), FUNC_ID);
				detailed.push_back(std::move(target));
			}
			else
				detailed.push_back(iface);
		}
		interfaces.swap(detailed);
	}

	// 7. parameter checks and contact conditions
	contactConditionFlags = 0;
	try {
		project.checkParameters();
		for (VALLORN::ContactCond & cc : project.conditions.contactConditions) {
			cc.setupFoilResistances();
			if (cc.m_kind == VALLORN::ContactCond::K_ExchangeVelocityDependent)
				contactConditionFlags |= 1u;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_DEFINITIONS, FUNC_ID);
	}
}


std::pair<int, int> ModelImpl::collectSurfaceIndices() const {
	std::pair<int, int> indices(-1, -1);
	const VALLORN::Disc & disc = project.discretization;
	const std::size_t nx = disc.m_xSteps.m_values.size();
	const std::size_t ny = disc.m_ySteps.m_values.size();
	const std::size_t nz = disc.m_zSteps.m_values.size();
	LayerAxis axis;
	if (nz != 1 || !LayerAxis::find(nx, ny, axis))
		return indices;
	const unsigned int lastIndex = static_cast<unsigned int>(axis.cellCount()) - 1;

	// the last interface assignment on the first and on the last cell of the construction
	std::string leftInterface;
	std::string rightInterface;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_Interface)
			continue;
		const unsigned int first = axis.first(a.m_range);
		const unsigned int last = axis.last(a.m_range);
		if (first == 0 && last == 0)
			leftInterface = a.m_reference;
		if (first == lastIndex && last == lastIndex)
			rightInterface = a.m_reference;
	}

	for (const VALLORN::Interface & iface : project.conditions.interfaces) {
		// a detailed interface counts by the side its file names (OtherSideType), as the
		// assessment report counts it: an outdoor wall with conditions of its own (a rain
		// series, say) keeps its mould check
		const bool detailed = iface.m_type == VALLORN::Interface::IT_Detailed;
		const bool indoor = iface.m_type == VALLORN::Interface::IT_EngineeringIndoor
							|| (detailed && iface.m_otherSideType == VALLORN::Interface::OS_SideIndoor);
		const bool outdoor = iface.m_type == VALLORN::Interface::IT_EngineeringOutdoor
							 || (detailed && iface.m_otherSideType == VALLORN::Interface::OS_SideOutdoor);
		if (!leftInterface.empty() && iface.m_name == leftInterface) {
			if (indoor)
				indices.first = 0;
			if (outdoor)
				indices.second = 0;
		}
		if (!rightInterface.empty() && iface.m_name == rightInterface) {
			if (indoor)
				indices.first = static_cast<int>(lastIndex);
			if (outdoor)
				indices.second = static_cast<int>(lastIndex);
		}
	}
	return indices;
}


void ModelImpl::setupConnections() {
	const char * const FUNC_ID = "[ModelImpl::setupConnections]";
	KOR::IndentationGuard operationIndent;
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_CONNECTING, KOR::MSG_PROGRESS, FUNC_ID, 1);

	VALLORN::Conditions & conditions = project.conditions;
	try {
		for (VALLORN::BoundaryCond & bc : conditions.boundaryConditions)
			bc.assignClimateCond(conditions.climateConditions);
		for (VALLORN::FieldCond & fc : conditions.fieldConditions)
			fc.assignClimateCond(conditions.climateConditions);
		for (VALLORN::Interface & iface : conditions.interfaces)
			iface.assignBoundaryCond(conditions.boundaryConditions);
		assignSchedule();
		for (VALLORN::OutputFile & of : project.outputs.files)
			of.assignGrid(project.outputs.grids);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_LINKING_FAILED, FUNC_ID);
	}

	// conditions that take their climate from the location data need valid location data
	const ZELM::ClimateDataLoader & location = solarRadiationModel.m_climateDataLoader;
	for (const VALLORN::Interface & iface : conditions.interfaces) {
		const std::vector<const VALLORN::BoundaryCond *> & lwConds =
			iface.m_boundaryConditions[VALLORN::BoundaryCond::C_LongWaveRadiation];
		if (lwConds.size() == 1) {
			const VALLORN::BoundaryCond * bc = lwConds.front();
			if (bc->m_kind == VALLORN::BoundaryCond::K_LongWaveComponents &&
				bc->m_ccReferences[VALLORN::ClimateCond::C_LWRadiationSkyEmission] ==
					VALLORN::ClimateCond::locationClimateReference(VALLORN::ClimateCond::C_LWRadiationSkyEmission) &&
				location.m_quantityFlags[ZELM::ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION] != 0)
			{
				throw KOR::Exception(KOR::FormatText(MSG_NO_COUNTER_RADIATION).arg(iface.m_name), FUNC_ID);
			}
		}
		const std::vector<const VALLORN::BoundaryCond *> & rainConds =
			iface.m_boundaryConditions[VALLORN::BoundaryCond::C_WindDrivenRain];
		if (rainConds.size() == 1) {
			const VALLORN::BoundaryCond * bc = rainConds.front();
			// both rain models turn the rain towards the surface by the wind direction
			if ((bc->m_kind == VALLORN::BoundaryCond::K_StandardRainModel ||
				 bc->m_kind == VALLORN::BoundaryCond::K_ASHRAE160RainModel) &&
				bc->m_ccReferences[VALLORN::ClimateCond::C_WindDirection] ==
					VALLORN::ClimateCond::locationClimateReference(VALLORN::ClimateCond::C_WindDirection) &&
				location.m_quantityFlags[ZELM::ClimateDataLoader::CQ_WIND_DIRECTION] != 0)
			{
				throw KOR::Exception(KOR::FormatText(MSG_NO_WIND_DIRECTION).arg(iface.m_name), FUNC_ID);
			}
		}
	}
}


/*! The schedule of that exact name, nullptr when there is none. */
static const VALLORN::Schedule * findSchedule(const std::vector<VALLORN::Schedule> & schedules, const std::string & name) {
	for (const VALLORN::Schedule & s : schedules)
		if (s.m_name == name)
			return &s;
	return nullptr;
}


void ModelImpl::assignSchedule() {
	const char * const FUNC_ID = "[ModelImpl::assignSchedule]";
	VALLORN::Conditions & conditions = project.conditions;
	for (VALLORN::BoundaryCond & bc : conditions.boundaryConditions) {
		if (bc.m_scheduleName.empty())
			continue;
		bc.schedule = findSchedule(conditions.schedules, bc.m_scheduleName);
		if (bc.schedule == nullptr)
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_SCHEDULE).arg(bc.m_scheduleName), FUNC_ID);
	}
	for (VALLORN::FieldCond & fc : conditions.fieldConditions) {
		if (fc.m_scheduleName.empty())
			continue;
		fc.schedule = findSchedule(conditions.schedules, fc.m_scheduleName);
		if (fc.schedule == nullptr)
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_SCHEDULE).arg(fc.m_scheduleName), FUNC_ID);
	}
}

} // namespace VALLORN_MODEL

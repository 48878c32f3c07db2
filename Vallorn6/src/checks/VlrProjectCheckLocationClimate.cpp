/*	Location climate rule: without location climate data, no interface may need it.

	The solver's set-up stops when an interface takes quantities from the location climate
	data and the project has none: an adaptive indoor or ground climate computes its values
	from the location's outdoor climate, and the boundary conditions of a dynamic outdoor
	climate refer to the location's quantities. The rule asks the same question as the
	solver (VALLORN::locationClimateNeeds() on the interface's detailed form), so that the
	check reports an error exactly where the set-up fails; like the solver, it passes over
	interfaces that are assigned nowhere.
*/
#include "VlrProjectCheck.h"

#include <QStringList>

#include <KOR_Exception.h>
#include <VALLORN_LocationClimateNeeds.h>
#include <VALLORN_Project.h>

namespace {

typedef VALLORN::ClimateCond CC;
typedef VALLORN::Interface I;

/*! The quantity in the words of the location rule. */
QString quantityText(int type) {
	switch (type) {
		case CC::C_Temperature :			return checkText("outdoor air temperature");
		case CC::C_RelativeHumidity :		return checkText("outdoor relative humidity");
		case CC::C_GasPressure :			return checkText("air pressure");
		case CC::C_RainFluxHorizontal :		return checkText("rain");
		case CC::C_WindDirection :			return checkText("wind direction");
		case CC::C_WindVelocity :			return checkText("wind speed");
		case CC::C_SWRadiationDirect :		return checkText("direct solar radiation");
		case CC::C_SWRadiationDiffuse :		return checkText("diffuse solar radiation");
		case CC::C_LWRadiationSkyEmission :	return checkText("long-wave sky radiation");
		default :							return checkText("climate data");
	}
}

/*! "a, b and c". */
QString quantitiesText(const std::set<int> & quantities) {
	QStringList words;
	for (int q : quantities)
		words << quantityText(q);
	if (words.size() < 2)
		return words.join(QString());
	const QString last = words.takeLast();
	return checkText("%1 and %2").arg(words.join(", "), last);
}

bool isAssigned(const VALLORN::Project & project, const std::string & interfaceName) {
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Interface && a.m_reference == interfaceName)
			return true;
	return false;
}

} // namespace


VlrProjectCheckFindings checkLocationClimateNeeds(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	if (!project.init.climateDataFilePath.str().empty())
		return findings;		// the container rules look at the data themselves
	for (const I & itf : project.conditions.interfaces) {
		// a detailed interface's references to the location are missing climate conditions
		// (checkClimateReferences), its ground climate is checkClimateDataNeeds' concern
		if (itf.m_type != I::IT_EngineeringIndoor && itf.m_type != I::IT_EngineeringOutdoor && itf.m_type != I::IT_GroundContact)
			continue;
		if (!isAssigned(project, itf.m_name))
			continue;		// the solver leaves an unused interface out

		std::set<int> needs;
		try {
			I detailed;
			std::vector<VALLORN::BoundaryCond> bcs;
			std::vector<CC> ccs;
			I::generateDetailedInterface(itf, detailed, bcs, ccs);
			needs = VALLORN::locationClimateNeeds(detailed, bcs, project.conditions.climateConditions);
		}
		catch (KOR::Exception &) {
			continue;		// an interface that cannot be generated generates no needs either
		}
		if (needs.empty())
			continue;
		const QString name = QString::fromStdString(itf.m_name);
		addFinding(findings, PCC_Interfaces, name, -1, PCS_Error, "ClimateData.StandardInterfaceRequiresLocationClimate",
				   checkText("Interface '%1' needs the %2 of the location climate, but the project has no location climate data.")
					   .arg(name, quantitiesText(needs)),
				   checkText("The solver stops at set-up."),
				   checkText("Select a location climate for the project, or choose a climate for the interface that needs no weather data (such as a constant indoor climate)."));
	}
	return findings;
}

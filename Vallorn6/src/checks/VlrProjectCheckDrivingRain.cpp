/*	Driving rain rule: a driving rain boundary condition that takes its rain from the
	project's location climate needs a location climate with rain. Weather files without
	rain (typical years whose precipitation is not usable, EPW files whose precipitation
	fields are all missing) would give the solver no rain at all, without any error.
*/
#include "VlrProjectCheck.h"

#include <KOR_Exception.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

namespace {

typedef VALLORN::ClimateCond CC;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::Interface I;

QString q(const std::string & s) { return QString::fromStdString(s); }

/*! True for a rain model boundary condition whose rain is the location climate's. */
bool takesRainFromLocation(const BC & bc) {
	return bc.m_type == BC::C_WindDrivenRain
		&& (bc.m_kind == BC::K_StandardRainModel || bc.m_kind == BC::K_ASHRAE160RainModel)
		&& bc.m_ccReferences[CC::C_RainFluxHorizontal] == CC::locationClimateReference(CC::C_RainFluxHorizontal);
}

/*! The boundary conditions of an interface: referenced ones of a detailed interface, the
	generated ones of the standard interfaces (none when the generation fails).
*/
std::vector<BC> boundaryConditionsOf(const I & itf, const std::vector<BC> & bcs) {
	std::vector<BC> result;
	if (itf.m_type == I::IT_Detailed) {
		for (const std::string & ref : itf.m_bcReferences) {
			const std::size_t i = VALLORN::firstIndexWithName(bcs, ref);
			if (i < bcs.size())
				result.push_back(bcs[i]);
		}
	}
	else if (itf.m_type == I::IT_EngineeringOutdoor) {
		try {
			I detailed;
			std::vector<CC> ccs;
			I::generateDetailedInterface(itf, detailed, result, ccs);
		}
		catch (KOR::Exception &) {
			result.clear();
		}
	}
	return result;
}

} // namespace


VlrProjectCheckFindings checkDrivingRainData(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	if (project.init.climateDataFilePath.str().empty())
		return findings;		// the climate reference rules report a missing location climate
	const KOR::Path path = reads.resolvePath(project.init.climateDataFilePath);
	if (!path.isFile())
		return findings;		// the container rule reports it
	bool noRain = false;
	try {
		const ZELM::ClimateDataLoader & c = reads.climateContainer(path);
		noRain = (c.m_quantityFlags[ZELM::ClimateDataLoader::CQ_RAIN] & 1) != 0;
	}
	catch (KOR::Exception &) {
		return findings;		// the container rule reports it
	}
	if (!noRain)
		return findings;
	for (const I & itf : project.conditions.interfaces) {
		for (const BC & bc : boundaryConditionsOf(itf, project.conditions.boundaryConditions)) {
			if (!takesRainFromLocation(bc))
				continue;
			const QString name = itf.m_name.empty() ? q(bc.m_name) : q(itf.m_name) + ":" + q(bc.m_name);
			addFinding(findings, PCC_BoundaryConditions, name, -1, PCS_Warning, "ClimateData.RainMissingForDrivingRain",
				checkText("Driving rain boundary condition '%1' takes its rain from the location climate, which holds no rain data.").arg(name),
				checkText("The solver calculates no driving rain: the surface stays dry."),
				checkText("Select a location climate with rain data or assign a rain climate condition (for example a tabulated rain file)."));
		}
	}
	return findings;
}

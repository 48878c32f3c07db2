/*	When the mould check applies. */
#include "VlrMouldCheckApplicability.h"

#include <numeric>

#include <KOR_StringUtils.h>

// "BEHeatMoisture" contains both words and gives false. A name without "Heat", such as an empty
// one, gives false as well and goes on to the later checks.
bool VlrMouldCheckApplicability::isThermalOnly(const std::string & balanceModule) {
	return KOR::nocaseFind(balanceModule, "Heat") != std::string::npos
		&& KOR::nocaseFind(balanceModule, "Moisture") == std::string::npos;
}


QString VlrMouldCheckApplicability::notApplicableText(const VlrMouldCheckProject & project) {
	if (isThermalOnly(project.balanceModule))
		return tr("This is a pure thermal simulation. No moisture related assessments are possible.");
	if (!project.hasMoldGrowthAssessment)
		return tr("Mould risk check is disabled in assessment settings.");
	if (project.projectType != VlrReportProjectHelper::PT_1DX && project.projectType != VlrReportProjectHelper::PT_1DY)
		return tr("Construction is not one-dimensional. A mould risk assessment is currently not possible.");
	auto outsideOrGround = [](int kind) { return kind == MCS_Outside || kind == MCS_Ground; };
	// Both orientations are tried. Inside with ground passes either way round, while inside at
	// both ends fails because the lambda does not accept MCS_Inside.
	const bool valid = (project.firstSideKind == MCS_Inside && outsideOrGround(project.lastSideKind))
		|| (project.lastSideKind == MCS_Inside && outsideOrGround(project.firstSideKind));
	if (!valid)
		return tr("Construction has a non valid interface definition (e.g. both sides outside). A mould risk assessment is currently not possible.");
	return QString();
}


double VlrMouldCheckApplicability::innerSurfacePosition(const std::vector<double> & steps, int lastSideKind) {
	if (lastSideKind != MCS_Inside)
		return 0;
	// The start value must be 0.0: with an int 0 the sum would be truncated after each step, and
	// steps of 0.015 m would add up to 0.
	return std::accumulate(steps.begin(), steps.end(), 0.0);
}

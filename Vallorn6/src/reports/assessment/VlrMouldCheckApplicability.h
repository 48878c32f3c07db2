/*	Whether the inner-surface mould check applies to a project, and where its surface lies:
	the check needs a moisture simulation with the mould-growth assessment of a
	one-dimensional construction that has the inside at one end and the outside or the
	ground at the other.
*/
#ifndef VlrMouldCheckApplicabilityH
#define VlrMouldCheckApplicabilityH

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "VlrReportProjectHelper.h"

/*! Kind of the interface at one end of a one-dimensional construction, as the project analysis gives it. */
enum VlrMouldCheckSideKind {
	MCS_Inside	= 0,
	MCS_Outside	= 1,
	MCS_Ground	= 2,
	MCS_Other	= 3
};

/*! What the mould check needs to know of the project. */
struct VlrMouldCheckProject {
	/*! Balance-equation module identifier of the project's Init section ("BEHeatMoisture"). */
	std::string								balanceModule;
	/*! The project has an assessment of type "MoldGrowth". */
	bool									hasMoldGrowthAssessment = false;
	/*! Project type of the analysis (VlrReportProjectHelper::PT_1DX, PT_1DY, PT_2D, PT_Invalid). */
	int										projectType = VlrReportProjectHelper::PT_Invalid;
	/*! Interface kind at the left (bottom) end and at the right (top) end. */
	int										firstSideKind = MCS_Other;
	int										lastSideKind = MCS_Other;
};

/*! Texts of the cases in which the check does not apply (context VlrReportFrameAssessmentMouldRisk). */
class VlrMouldCheckApplicability {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMouldRisk)
public:
	/*! True for a module that solves heat and not moisture (letter case ignored). */
	static bool isThermalOnly(const std::string & balanceModule);

	/*! Why the check does not apply, in this order of precedence: a thermal-only simulation,
		no mould-growth assessment, not one-dimensional, not exactly one end inside with the
		other outside or ground. Empty when it applies.
	*/
	static QString notApplicableText(const VlrMouldCheckProject & project);

	/*! Position of the inner surface on the construction sketch in m: the construction's
		thickness (sum of the steps) when the right (top) end is inside, else 0.
	*/
	static double innerSurfacePosition(const std::vector<double> & steps, int lastSideKind);
};

#endif // VlrMouldCheckApplicabilityH

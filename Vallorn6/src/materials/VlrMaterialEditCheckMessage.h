/*	The wording of one finding of the material plausibility check in the material editor's
	report: a prefix naming the severity, a subject naming the function, base parameter, model
	or flag, and a detail naming the problem. One function per report section; each words only
	the subjects of its section. All texts are translated in the context
	"VlrMaterialErrorOrWarningDialog".
*/
#ifndef VlrMaterialEditCheckMessageH
#define VlrMaterialEditCheckMessageH

#include <QString>

namespace MM {
	struct MaterialCheckResult;
}

/*! Report sections, in report order. */
enum VlrMaterialCheckSection {
	VMCS_ThermalStorage,
	VMCS_ThermalTransport,
	VMCS_MoistureStorage,
	VMCS_MoistureTransport,
	VMCS_AirTransport,
	NUM_VMCS
};

/*! "Error in ", "Potential error in ", "Warning in " or "Valid ", from the two flags. */
QString materialCheckMessagePrefix(const MM::MaterialCheckResult & finding);

/*! The whole message of a finding in a section: prefix, subject and detail joined without
	separators. A subject the section does not word gives " Unknown parameter." alone; a problem
	or requirement the subject has no row for gives the detail " Unhandled problem %1:%2."
	(problem code, related subject). Never throws.
*/
QString materialCheckMessage(VlrMaterialCheckSection section, const MM::MaterialCheckResult & finding);

#endif // VlrMaterialEditCheckMessageH

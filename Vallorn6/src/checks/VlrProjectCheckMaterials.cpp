/*	The material rule: the plausibility check of every material the project uses, turned
	into findings, with the deprecated data set and liquid transport that cannot work as
	project-level warnings.
*/
#include "VlrProjectCheck.h"

#include <KOR_Exception.h>
#include <MM_Material.h>
#include <MM_MaterialCheck.h>
#include <VALLORN_EditorChecks.h>
#include <VALLORN_Project.h>

#include "VlrDeprecatedMaterials.h"
#include "VlrProjectCheckMaterialTexts.h"

namespace {

typedef VALLORN::Init INIT;

} // namespace


// The comparison works on the path as stored, with its placeholder, so an absolute path to the
// same file does not count as built in. The slash belongs to the prefix: "${Material
// Database}/a.m6" matches, "${Material Database}2/a.m6" does not.
bool isBuiltInMaterialDatabasePath(const VALLORN::MaterialReference & reference) {
	const std::string & p = reference.m_filePath.str();
	return p == "${Material Database}" || p.rfind("${Material Database}/", 0) == 0;
}


// Returns at most one finding per material reference, with its messages in a fixed order:
// deprecation, results of the material check, disabled liquid transport. A used material with
// nothing to report adds no finding.
VlrProjectCheckFindings checkMaterialRules(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	const std::set<std::string> used = usedMaterialNames(project);
	const INIT & init = project.init;
	const std::string & module = init.balanceEquationModule;
	// the moisture rules of the material check only where a moisture balance is computed:
	// a heat and pollutant model ("BEPollutant") needs no moisture functions
	const bool heatOnly = !QString::fromStdString(module).contains("Moisture", Qt::CaseInsensitive);
	const VALLORN::Disc & disc = project.discretization;
	// Transport in y-direction is taken as possible with two or more y-steps, or when the z-steps
	// are exactly one value of 0. With one y-step and z-steps {0.1} it is false.
	const bool yTransport = disc.m_ySteps.m_values.size() >= 2
							|| (disc.m_zSteps.m_values.size() == 1 && disc.m_zSteps.m_values[0] == 0);
	const bool gravity = init.flags[INIT::F_UseBouyancyLiquid].isEnabled();

	for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences) {
		// References that nothing in the project uses are skipped before their file is read, so an
		// unreadable file behind an unused reference gives no finding.
		if (used.count(ref.m_name) == 0)
			continue;
		const QString name = QString::fromStdString(ref.m_name);
		// The try block sits inside the loop so that one unreadable file costs one error finding
		// and the remaining materials are still checked.
		try {
			const MM::Material & mat = reads.material(reads.resolvePath(ref.m_filePath));
			std::vector<MM::MaterialCheckResult> results = VALLORN::checkMaterialForModel(mat, init, heatOnly);
			// Warnings about built-in materials are dropped before the worst severity is computed.
			// A built-in material with nothing but warnings therefore ends with no finding, unless
			// it is deprecated or its liquid transport is disabled.
			if (isBuiltInMaterialDatabasePath(ref)) {
				std::vector<MM::MaterialCheckResult> kept;
				for (const MM::MaterialCheckResult & r : results)
					if (MM::checkSeverity(r) != PCS_Warning)
						kept.push_back(r);
				results.swap(kept);
			}
			const int worst = MM::maxCheckSeverity(results);
			// Three cases in one number: 0 means not deprecated, a negative value means removed
			// without replacement, a positive value is the ID of the replacement.
			const int deprecated = mat.m_identification.m_useInstead;
			// Needs all four: a moisture balance, a material that requires gravity, strict
			// material checks switched off, and gravity or y-transport missing. Gravity enabled
			// with a single y-step and z-steps {0.1} still counts as disabled.
			const bool liquidDisabled = module.find("Moisture") != std::string::npos
										&& (mat.m_identification.m_flags & MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY)
										&& !init.flags[INIT::F_UseStrictMaterialChecks].isEnabled()
										&& !(gravity && yTransport);
			if (worst == 0 && deprecated == 0 && !liquidDisabled)
				continue;

			VlrProjectCheckFinding f;
			f.category = PCC_Materials;
			f.objectName = name;
			f.severity = worst;
			if (deprecated != 0) {
				// Deprecation lifts the finding to at least 1 but never lowers it, so an error
				// from the material check stays the severity of the whole finding.
				f.severity = std::max(worst, 1);
				VlrProjectCheckMessage m;
				m.severity = PCS_Warning;
				m.code = "Material.Deprecated";
				const QString consequence = checkText("The project still uses an outdated material data set.");
				if (deprecated < 0) {
					m.text = checkText("Material '%1' is deprecated and has been removed without replacement.").arg(name);
					m.details = { { PCD_PossibleConsequence, consequence },
								  { PCD_Recommendation, checkText("Select a current material with equivalent properties, because this material has no replacement.") } };
				}
				else {
					m.text = checkText("Material '%1' is deprecated and should be replaced by material ID %2.").arg(name).arg(deprecated);
					m.details = { { PCD_PossibleConsequence, consequence },
								  { PCD_Recommendation, checkText("Replace the material with the referenced replacement material, or keep it if this is intentional.") } };
				}
				f.messages.push_back(std::move(m));
			}
			for (const MM::MaterialCheckResult & r : results) {
				const int severity = MM::checkSeverity(r);
				if (severity == 0)
					continue;
				VlrProjectCheckMessage m;
				m.severity = severity;
				m.code = materialCheckCode(r);
				// The two-argument arg() replaces both markers in one pass, so a "%1" inside the
				// check's own text is left as it is.
				m.text = checkText("%1: %2").arg(severityText(severity),
												 r.m_text.empty() ? materialCheckFallbackText(r) : QString::fromStdString(r.m_text));
				m.details = materialCheckDetails(r, mat, init);
				f.messages.push_back(std::move(m));
			}
			if (liquidDisabled) {
				// Raised only from 0, because a severity set by the check results or the
				// deprecation must not be overwritten.
				if (f.severity == 0)
					f.severity = PCS_Warning;
				VlrProjectCheckMessage m;
				m.severity = PCS_Warning;
				m.code = "Material.LiquidTransportDisabled";
				// If gravity is on here, y-transport must be the missing part, as both together
				// would have ruled this case out. If both are missing, the text names gravity.
				m.text = checkText("Liquid water transport for material '%1' is disabled because %2.")
							 .arg(name, gravity ? checkText("transport in y-direction is not possible")
												: checkText("liquid gravity is disabled"));
				m.details = {
					{ PCD_Condition, checkText("The material requires gravity for its liquid water transport model.") },
					{ PCD_PossibleConsequence, checkText("The solver treats this material as water-tight and does not calculate liquid water transport for it.") },
					{ PCD_Recommendation, checkText("Enable liquid gravity and use a discretization with transport in y-direction, or use a material model that does not require gravity.") } };
				f.messages.push_back(std::move(m));
			}
			findings.push_back(std::move(f));
		}
		catch (KOR::Exception & ex) {
			// The finding under construction is added as the last step of the try block, so an
			// exception discards it and the material gets this single error instead.
			ex.writeMessageStackToError();
			VlrProjectCheckFinding f;
			f.category = PCC_Materials;
			f.objectName = name;
			f.severity = PCS_Error;
			f.messages.push_back({ PCS_Error, "Material.FileUnreadable", checkText("Error: material file could not be checked."), {} });
			findings.push_back(std::move(f));
		}
	}
	return findings;
}

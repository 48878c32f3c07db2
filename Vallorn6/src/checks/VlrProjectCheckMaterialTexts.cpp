/*
 * Turns one result of the material check into a rule code, a fallback text and detail lines. Each
 * of the three functions selects by the problem number, and where that is not enough by the
 * condition or the subject of the result. They share no state and can be called in any order, but
 * a problem number handled in one may fall to the default of another, so a new number has to be
 * considered in all three. The flags of the project are read only to word the details and do not
 * change which details appear.
 */
#include "VlrProjectCheckMaterialTexts.h"

#include <MM_Material.h>
#include <MM_MaterialCheck.h>
#include <VALLORN_Init.h>

namespace {

typedef VALLORN::Init INIT;

// Tells the state of the flag in the project at hand, for insertion into the "(%1)" of a condition
// text.
QString flagState(const VALLORN::Init & init, INIT::flag_t flag) {
	return init.flags[flag].isEnabled() ? checkText("currently enabled") : checkText("currently disabled");
}

} // namespace


QString materialCheckCode(const MM::MaterialCheckResult & r) {
	// Tested before the problem number and so overrides it: problem 23 under this condition gets
	// the Kirchhoff code, while problem 23 under the air transport condition ends in the default,
	// "Material.General".
	if (r.m_condition == MM::MCC_KirchhoffOff)
		return "Material.KirchhoffPotentialFunctionMissing";
	switch (r.m_problem) {
		case 0: case 1: case 2: case 3: case 4: case 7:	return "Material.FunctionDataWarning";
		case 5: case 17:								return "Material.ParameterMissing";
		case 6:											return "Material.FunctionNotMonotonic";
		case 8: case 9: case 10:						return "Material.FunctionInvalid";
		case 11: case 12: case 13: case 15: case 22:	return "Material.ModelInvalid";
		case 14:										return "Material.ModelWarning";
		case 16: case 18:								return "Material.ParameterInvalid";
		case 19:										return "Material.LiquidTransportDisabled";
		case 20: case 21:								return "Material.TransportMissing";
		default:										return "Material.General";
	}
}


QString materialCheckFallbackText(const MM::MaterialCheckResult & r) {
	// Problem 6 is the only one whose text names the function concerned, chosen by the subject of
	// the result. Problem 9 has a fixed text, and all others share the general one.
	if (r.m_problem == 6) {
		// Has no initial value, so each branch of the switch, the default included, must set it
		// before it is translated below.
		const char * function;
		switch (r.m_subject) {
			case 5:		function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Thetal(pC)"); break;
			case 6:		function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "pC(Thetal)"); break;
			case 7:		function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "RH(Thetal)"); break;
			case 8:		function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Thetal(RH)"); break;
			case 9:		function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "mwu(T)"); break;
			case 10:	function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Kl(Thetal)"); break;
			case 11:	function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Dl(Thetal)"); break;
			default:	function = QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "unknown function"); break;
		}
		return checkText("Function %1 is not monotonic.").arg(checkText(function));
	}
	if (r.m_problem == 9)
		return checkText("Function is not valid.");
	return checkText("Material function check reported a problem.");
}


// An empty list is a normal result and means that the finding has no further details. Several
// cases give details only under a certain condition, so the same problem number can come with or
// without them.
std::vector<VlrProjectCheckDetail> materialCheckDetails(const MM::MaterialCheckResult & r, const MM::Material & mat,
													   const VALLORN::Init & init)
{
	// Built before the switch because problems 3 and 6 both use it.
	const QString ice = checkText("Becomes an error when ice formation is enabled (%1).").arg(flagState(init, INIT::F_UseIce));
	switch (r.m_problem) {
		case 3:
			if (r.m_condition == MM::MCC_IceForming)
				return { { PCD_Condition, ice },
						 { PCD_Recommendation, checkText("Correct the last temperature value of the function.") } };
			return {};
		case 5:
			return { { PCD_PossibleConsequence, checkText("No consequences for simulation. Can limit use of material editor") } };
		case 6:
			// The material decides as well as the condition: a strict monotonic finding that is
			// not relevant to liquid transport in this material fails this test and the ice test
			// below, and so gets no details.
			if (r.m_condition == MM::MCC_StrictMonotonicCheck && MM::isRelevantLiquidTransportFinding(r, mat))
				return { { PCD_Condition, checkText("Becomes an error when strict material checks are enabled (%1).")
											  .arg(flagState(init, INIT::F_UseStrictMaterialChecks)) },
						 { PCD_PossibleConsequence, checkText("Solver will stop in case strict test is enabled.") },
						 { PCD_Recommendation, checkText("Check function in material file and try to fix it.") } };
			if (r.m_condition == MM::MCC_IceForming)
				return { { PCD_Condition, ice },
						 { PCD_Recommendation, checkText("Create own mwu(T) function by using the material editor.") } };
			return {};
		case 7:
			return { { PCD_PossibleConsequence, checkText("Such a function can lead to solver problems and long simulation times.") },
					 { PCD_Recommendation, checkText("Please check the function in material file or editor. You can change the function or exchange the complete material by a better one.") } };
		case 21:
			return { { PCD_PossibleConsequence, checkText("Air transport cannot be calculated.") },
					 { PCD_Recommendation, checkText("Add a air transport function by using material editor.") } };
		case 23:
			// Unlike the other conditions, this text carries no flag state and says so itself.
			if (r.m_condition == MM::MCC_AirTransport)
				return { { PCD_Condition, checkText("Becomes an error when air transport is enabled (current status unavailable).") } };
			if (r.m_condition == MM::MCC_KirchhoffOff)
				return { { PCD_Condition, checkText("Becomes an error when Kirchhoff-potential calculation is disabled (%1).")
											  .arg(flagState(init, INIT::F_UseKirchhoffPotential)) },
						 { PCD_Recommendation, checkText("Enable the Kirhhoff potential in the project options.") } };
			return {};
		// Problems without a case of their own still have their code from materialCheckCode();
		// only the details are left out.
		default:
			return {};
	}
}

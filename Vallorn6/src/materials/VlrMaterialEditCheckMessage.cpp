/*	Wording of the check findings: one table of subjects and one of details per section. */
#include "VlrMaterialEditCheckMessage.h"

#include <QCoreApplication>

#include <MM_MaterialCheck.h>

namespace {

// Turns one check finding into a line of readable text by joining a prefix, a subject and a
// detail. The prefix depends on the error and warning flags, the subject on section and subject
// number, and the detail on the problem, narrowed by related subject and condition where a row
// asks for them. Both tables are constant and hold English source texts; translation happens when
// a message is built. The order of the detail rows is part of the logic, because the first match
// decides. The context string here must equal the literal used in the tables, or lookups miss
// their translations.
const char * const CONTEXT = "VlrMaterialErrorOrWarningDialog";

/*! Marks a row without requirement. */
const int ANY = -1;

/*! The subject text of one check subject in a section. */
struct SubjectText {
	// Half of the lookup key: a subject asked for under another section is not found.
	// MCS_ThetaEff, for instance, is listed under VMCS_MoistureStorage only, so with
	// VMCS_ThermalTransport it yields the text for an unknown parameter.
	VlrMaterialCheckSection	section;
	// One of the MM::MCS_ values, compared with m_subject of the finding.
	int						subject;
	// English source text, translated only when a message is built. It ends with a full stop,
	// since it closes the first sentence of the message and the detail follows as a new one.
	const char *			text;
};

/*! One detail: the first row of a subject whose problem matches and whose requirements
	(related subject, condition; ANY for none) are met gives the detail.
*/
struct DetailRow {
	// The MM::MCS_ value the finding is about. The section is not repeated here, so a subject used
	// in two sections would share its details.
	int				subject;
	// Must equal the problem of the finding. ANY has no special meaning in this field, nor in the
	// subject: it would be compared like an ordinary number.
	int				problem;
	// The other quantity involved in the problem, such as MCS_ThetaEff when a last x value should
	// match it. With ANY the row accepts a finding whatever its related subject is, including one
	// that names a subject for which no row exists.
	int				related;
	// Extra circumstance that separates two rows equal in subject, problem and related subject.
	// Only the Dl(Thetal) conflict with MCC_KirchhoffOff uses it; the other rows carry ANY.
	int				condition;
	// Source text with a leading blank, which separates it from the subject sentence, because the
	// joining code adds no separator.
	const char *	text;
};

// A pair of section and subject should occur once. Some subjects serve only as related subjects in
// the detail rows, for example MCS_FreezingPoint and MCS_VaporTransport; they have no row here, so
// a finding about one of them as its main subject gets the text for an unknown parameter.
const SubjectText SUBJECTS[] = {
	{ VMCS_ThermalStorage, MM::MCS_UT, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function U(T).") },
	{ VMCS_ThermalStorage, MM::MCS_Ce, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter cet (heat capacity).") },
	{ VMCS_ThermalStorage, MM::MCS_Rho, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter rho (bulk density).") },

	{ VMCS_ThermalTransport, MM::MCS_LambdaThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Lambda(Thetal).") },
	{ VMCS_ThermalTransport, MM::MCS_LambdaThetaIce, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Lambda(ThetaIce).") },
	{ VMCS_ThermalTransport, MM::MCS_LambdaT, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Lambda(T).") },
	{ VMCS_ThermalTransport, MM::MCS_Lambda, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Lambda_Dry (thermal conductivity of dry material).") },

	{ VMCS_MoistureStorage, MM::MCS_ThetaLpC, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Thetal(pc).") },
	{ VMCS_MoistureStorage, MM::MCS_pCThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function pc(Thetal).") },
	{ VMCS_MoistureStorage, MM::MCS_RHThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function RH(Thetal).") },
	{ VMCS_MoistureStorage, MM::MCS_ThetaLRH, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Thetal(RH).") },
	{ VMCS_MoistureStorage, MM::MCS_MwuT, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function mwu(T).") },
	{ VMCS_MoistureStorage, MM::MCS_ThetaEff, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Theta_Eff.") },
	{ VMCS_MoistureStorage, MM::MCS_ThetaPor, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Theta_Por.") },
	{ VMCS_MoistureStorage, MM::MCS_ModelGauss, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "model GAUSS.") },
	{ VMCS_MoistureStorage, MM::MCS_ModelVanGenuchten, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "model vanGenuchten.") },
	{ VMCS_MoistureStorage, MM::MCS_MoistureStorageModel, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "moisture storage model.") },
	{ VMCS_MoistureStorage, MM::MCS_MoistureStorageSection, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "moisture storage section.") },
	{ VMCS_MoistureStorage, MM::MCS_FlagAir, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "material set as air.") },

	{ VMCS_MoistureTransport, MM::MCS_KlThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Kl(Thetal).") },
	{ VMCS_MoistureTransport, MM::MCS_DlThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Dl(Thetal).") },
	{ VMCS_MoistureTransport, MM::MCS_LiquidTransport, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "liquid transport function.") },
	{ VMCS_MoistureTransport, MM::MCS_KvThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Kv(Thetal).") },
	{ VMCS_MoistureTransport, MM::MCS_KlEff, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Kl_Eff.") },
	{ VMCS_MoistureTransport, MM::MCS_DlEff, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Dl_Eff.") },
	{ VMCS_MoistureTransport, MM::MCS_Aw, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Aw.") },
	{ VMCS_MoistureTransport, MM::MCS_Mew, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter my_dry (water vapour diffusion resistance factor for dry material).") },
	{ VMCS_MoistureTransport, MM::MCS_FlagVaporTight, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "flag VAPOR_TIGHT.") },
	{ VMCS_MoistureTransport, MM::MCS_FlagWaterTight, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "flag WATER_TIGHT.") },
	{ VMCS_MoistureTransport, MM::MCS_FlagsWaterAndVaporTight, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "flag WATER_TIGHT and VAPOR_TIGHT.") },

	{ VMCS_AirTransport, MM::MCS_KgThetaL, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "function Kg(Thetal).") },
	{ VMCS_AirTransport, MM::MCS_Kg, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "base parameter Kg_dry (air permeability of dry material).") },
	{ VMCS_AirTransport, MM::MCS_FlagAirTight, QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "flag AIR_TIGHT.") },
};

// Expands to the bare string, so the rows below store plain source texts and no translated ones.
// When adding rows, put those with a related subject or condition above the ANY row of the same
// subject and problem; below it they would never be reached.
#define VLR_T(s) QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", s)

// Subjects are unique across sections, so one detail table serves all of them.
const DetailRow DETAILS[] = {
	{ MM::MCS_UT, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_Ce, MM::MCP_Missing, ANY, ANY, VLR_T(" No value given.") },
	{ MM::MCS_Rho, MM::MCP_Missing, ANY, ANY, VLR_T(" No value given.") },

	{ MM::MCS_LambdaThetaL, MM::MCP_FirstValue, MM::MCS_Lambda, ANY, VLR_T(" First Lambda value should be base parameter Lambda_Dry.") },
	{ MM::MCS_LambdaThetaL, MM::MCP_FirstX, ANY, ANY, VLR_T(" First Thetal value should be 0.") },
	{ MM::MCS_LambdaThetaL, MM::MCP_LastX, MM::MCS_ThetaEff, ANY, VLR_T(" Last Thetal value should be Theta_Eff.") },
	{ MM::MCS_LambdaThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_LambdaThetaIce, MM::MCP_FirstValue, MM::MCS_Lambda, ANY, VLR_T(" First Lambda value should be base parameter Lambda_Dry.") },
	{ MM::MCS_LambdaThetaIce, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_LambdaT, MM::MCP_ValueAtReference, MM::MCS_Lambda, ANY, VLR_T(" Lambda value at 23°C should be base parameter Lambda_Dry.") },
	{ MM::MCS_LambdaT, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_Lambda, MM::MCP_Missing, ANY, ANY, VLR_T(" No value given.") },
	{ MM::MCS_Lambda, MM::MCP_NotAllowed, ANY, ANY, VLR_T(" Given base parameter Lambda is wrong (< 1.0e-20).") },

	{ MM::MCS_ThetaLpC, MM::MCP_FirstValue, MM::MCS_ThetaEff, ANY, VLR_T(" First Thetal value is wrong. It should be Theta_Eff.") },
	{ MM::MCS_ThetaLpC, MM::MCP_FirstX, ANY, ANY, VLR_T(" First pc value is wrong. It should be 0.") },
	{ MM::MCS_ThetaLpC, MM::MCP_LastValue, ANY, ANY, VLR_T(" Last Thetal value is wrong. It should be 0.") },
	{ MM::MCS_ThetaLpC, MM::MCP_ContradictsData, MM::MCS_ThetaEff, ANY, VLR_T(" Function exist but base parameter Theta_Eff doesn't exist.") },
	{ MM::MCS_ThetaLpC, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_ThetaLpC, MM::MCP_HighMoistureTransition, ANY, ANY, VLR_T(" The high-moisture transition may cause very small solver time steps.") },
	{ MM::MCS_ThetaLpC, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_pCThetaL, MM::MCP_FirstX, ANY, ANY, VLR_T(" First Thetal value is wrong. It should be 0.") },
	{ MM::MCS_pCThetaL, MM::MCP_LastValue, ANY, ANY, VLR_T(" Last pc value is wrong. It should be 0.") },
	{ MM::MCS_pCThetaL, MM::MCP_LastX, MM::MCS_ThetaEff, ANY, VLR_T(" Last Thetal value is wrong. It should be Theta_Eff") },
	{ MM::MCS_pCThetaL, MM::MCP_ContradictsData, MM::MCS_ThetaEff, ANY, VLR_T(" Function exist but base parameter Theta_Eff doesn't exist.") },
	{ MM::MCS_pCThetaL, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_pCThetaL, MM::MCP_HighMoistureTransition, ANY, ANY, VLR_T(" The high-moisture transition may cause very small solver time steps.") },
	{ MM::MCS_pCThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_RHThetaL, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_RHThetaL, MM::MCP_HighMoistureTransition, ANY, ANY, VLR_T(" The high-moisture transition may cause very small solver time steps.") },
	{ MM::MCS_RHThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_ThetaLRH, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_ThetaLRH, MM::MCP_HighMoistureTransition, ANY, ANY, VLR_T(" The high-moisture transition may cause very small solver time steps.") },
	{ MM::MCS_ThetaLRH, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_MwuT, MM::MCP_LastX, MM::MCS_FreezingPoint, ANY, VLR_T(" Last temperature value is wrong. It should be 273.15K.") },
	{ MM::MCS_MwuT, MM::MCP_NotMonotonic, MM::MCS_MoistureStorageFunction, ANY, VLR_T(" Function calculated from moisture storage function is not monotonic. Create an own mwu(T) function.") },
	{ MM::MCS_MwuT, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_MwuT, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_ThetaEff, MM::MCP_Missing, ANY, ANY, VLR_T(" Base parameter not given.") },
	{ MM::MCS_ThetaPor, MM::MCP_SmallerThanRelated, MM::MCS_ThetaEff, ANY, VLR_T(" Theta_Por is smaller than Theta_Eff.") },
	{ MM::MCS_ThetaPor, MM::MCP_Missing, MM::MCS_VaporTransport, ANY, VLR_T(" Base parameter not given and vapor transport function exist.") },
	{ MM::MCS_ThetaPor, MM::MCP_Missing, ANY, ANY, VLR_T(" Base parameter not given.") },
	{ MM::MCS_ModelGauss, MM::MCP_UnknownModel, ANY, ANY, VLR_T(" Model not valid.") },
	{ MM::MCS_ModelGauss, MM::MCP_CreatedFromModel, ANY, ANY, VLR_T(" This model is used in order to create a moisture storage function.") },
	{ MM::MCS_ModelVanGenuchten, MM::MCP_ModelNotSupported, ANY, ANY, VLR_T(" Model is given but not supported.") },
	{ MM::MCS_MoistureStorageModel, MM::MCP_MoreThanOneModel, ANY, ANY, VLR_T(" More than one moisture storage model is given but only one is possible.") },
	{ MM::MCS_MoistureStorageSection, MM::MCP_NoMoistureStorage, ANY, ANY, VLR_T(" No moisture storage exist (no function and no model).") },
	{ MM::MCS_FlagAir, MM::MCP_NotAllowed, MM::MCS_ThetaEff, ANY, VLR_T(" Material is set as air but a Theta_Eff is given.") },

	{ MM::MCS_KlThetaL, MM::MCP_FirstX, ANY, ANY, VLR_T(" First Thetal value is wrong. It should be 0.") },
	{ MM::MCS_KlThetaL, MM::MCP_LastValue, MM::MCS_KlEff, ANY, VLR_T(" Last Kl value is wrong. It should be Kl_Eff") },
	{ MM::MCS_KlThetaL, MM::MCP_LastX, MM::MCS_ThetaEff, ANY, VLR_T(" Last Thetal value is wrong. It should be Theta_Eff") },
	{ MM::MCS_KlThetaL, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_KlThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_DlThetaL, MM::MCP_FirstX, ANY, ANY, VLR_T(" First Thetal value is wrong. It should be 0.") },
	{ MM::MCS_DlThetaL, MM::MCP_LastValue, MM::MCS_DlEff, ANY, VLR_T(" Last Dl value is wrong. It should be Dl_Eff") },
	{ MM::MCS_DlThetaL, MM::MCP_LastX, MM::MCS_ThetaEff, ANY, VLR_T(" Last Thetal value is wrong. It should be Theta_Eff") },
	{ MM::MCS_DlThetaL, MM::MCP_NotMonotonic, ANY, ANY, VLR_T(" Function is not monotonic.") },
	{ MM::MCS_DlThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_DlThetaL, MM::MCP_Conflict, MM::MCS_KlThetaL, MM::MCC_KirchhoffOff, VLR_T(" Kl(Thetal) is missing although Dl(Thetal) is given. The Kirchhoff-potential calculation must be enabled.") },
	{ MM::MCS_DlThetaL, MM::MCP_Conflict, MM::MCS_KlThetaL, ANY, VLR_T(" Functions Kl(Thetal) and Dl(Thetal) are given. Only Kl(Thetal) will be used.") },
	{ MM::MCS_LiquidTransport, MM::MCP_NoLiquidTransport, ANY, ANY, VLR_T(" Material is not water tight and no transport function is given.") },
	{ MM::MCS_KvThetaL, MM::MCP_FirstValue, MM::MCS_Mew, ANY, VLR_T(" First Kv value is wrong. It should be related to base parameter my_dry.") },
	{ MM::MCS_KvThetaL, MM::MCP_FirstX, ANY, ANY, VLR_T(" First Thetal value is wrong. It should be 0.") },
	{ MM::MCS_KvThetaL, MM::MCP_LastX, MM::MCS_ThetaPor, ANY, VLR_T(" Last Thetal value is wrong. It should be Theta_Por.") },
	{ MM::MCS_KvThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_KlEff, MM::MCP_Missing, ANY, ANY, VLR_T(" Base parameter not given.") },
	{ MM::MCS_DlEff, MM::MCP_Missing, ANY, ANY, VLR_T(" Base parameter not given.") },
	{ MM::MCS_Aw, MM::MCP_Missing, MM::MCS_KlEff, ANY, VLR_T(" Base parameter not given but Kleff exist. Change of liquid transport function by using Aw not possible") },
	{ MM::MCS_Aw, MM::MCP_Missing, MM::MCS_DlEff, ANY, VLR_T(" Base parameter not given but Dleff exist. Change of liquid transport function by using Aw not possible") },
	{ MM::MCS_Aw, MM::MCP_Missing, ANY, ANY, VLR_T(" Base parameter not given.") },
	{ MM::MCS_Mew, MM::MCP_Missing, MM::MCS_KvThetaL, ANY, VLR_T(" Material is not vapor tigth but base parameter not given and no vapor transport function exist.") },
	{ MM::MCS_FlagVaporTight, MM::MCP_NotAllowed, MM::MCS_Mew, ANY, VLR_T(" Material is vapor tigth but my_dry is given.") },
	{ MM::MCS_FlagVaporTight, MM::MCP_Valid, ANY, ANY, VLR_T(" Exists and is valid. No vapor transport will be calculated.") },
	{ MM::MCS_FlagWaterTight, MM::MCP_NotAllowed, MM::MCS_KlEff, ANY, VLR_T(" Material is water tigth but KlEff is given.") },
	{ MM::MCS_FlagWaterTight, MM::MCP_NotAllowed, MM::MCS_Aw, ANY, VLR_T(" Material is water tigth but function Aw is given.") },
	{ MM::MCS_FlagWaterTight, MM::MCP_NotAllowed, MM::MCS_KlThetaL, ANY, VLR_T(" Material is water tigth but function Kl(Thetal) is given.") },
	{ MM::MCS_FlagWaterTight, MM::MCP_NotAllowed, MM::MCS_DlThetaL, ANY, VLR_T(" Material is water tigth but function Dl(Thetal) is given.") },
	{ MM::MCS_FlagWaterTight, MM::MCP_Valid, ANY, ANY, VLR_T(" Exists and is valid. No liquid water transport will be calculated.") },
	{ MM::MCS_FlagsWaterAndVaporTight, MM::MCP_NotAllowed, MM::MCS_ThetaEff, ANY, VLR_T(" Material is moisture tigth Theta_Eff is given.") },
	{ MM::MCS_FlagsWaterAndVaporTight, MM::MCP_NotAllowed, MM::MCS_ThetaLpC, ANY, VLR_T(" Material is moisture tigth but function Thetal(pc) is given.") },
	{ MM::MCS_FlagsWaterAndVaporTight, MM::MCP_NotAllowed, MM::MCS_ThetaLRH, ANY, VLR_T(" Material is moisture tigth but function Thetal(RH) is given.") },
	{ MM::MCS_FlagsWaterAndVaporTight, MM::MCP_Valid, ANY, ANY, VLR_T(" Exists and is valid. No moisture storage and transport will be calculated.") },

	{ MM::MCS_KgThetaL, MM::MCP_FirstValue, MM::MCS_Kg, ANY, VLR_T(" First Kg value is wrong. It should be base parameter Kg_dry.") },
	{ MM::MCS_KgThetaL, MM::MCP_FirstX, ANY, ANY, VLR_T(" First Thetal value is wrong. It should be 0.") },
	{ MM::MCS_KgThetaL, MM::MCP_LastX, MM::MCS_ThetaPor, ANY, VLR_T(" Last Thetal value is wrong. It should be Theta_Por.") },
	{ MM::MCS_KgThetaL, MM::MCP_ValueAtReference, ANY, ANY, VLR_T(" One Kg value is smaller than 0.") },
	{ MM::MCS_KgThetaL, MM::MCP_InvalidFunction, ANY, ANY, VLR_T(" Function not valid.") },
	{ MM::MCS_Kg, MM::MCP_Missing, ANY, ANY, VLR_T(" Material is not air tigth but base parameter not given.") },
	{ MM::MCS_Kg, MM::MCP_NotAllowed, MM::MCS_FlagAirTight, ANY, VLR_T(" Material is air tigth but base parameter is given.") },
	{ MM::MCS_Kg, MM::MCP_NotAllowed, ANY, ANY, VLR_T(" Material is not air tigth but base parameter is smaller than 1.0e-20.") },
	{ MM::MCS_Kg, MM::MCP_NoAirTransport, ANY, ANY, VLR_T(" Material is not air tigth but base parameter Kg and no transport function is given.") },
};

#undef VLR_T

/*! The flags carry their own wording of a valid finding. */
bool hasOwnValidText(int subject) {
	// Each subject named here needs a row with MCP_Valid in DETAILS, as the three have now;
	// without it a valid finding would end in the text for an unhandled problem. The reverse holds
	// too: an MCP_Valid row for a subject not named here is never read, because the general
	// wording is chosen first.
	return subject == MM::MCS_FlagVaporTight || subject == MM::MCS_FlagWaterTight ||
			subject == MM::MCS_FlagsWaterAndVaporTight;
}

// Looks the text up at each call instead of caching it, so a translator installed later takes
// effect with the next message. Without a matching translation the English source text comes back.
QString translated(const char * text) {
	// The source text is part of the lookup key, leading blank included. Changing even one
	// character of a table text detaches it from its existing translation.
	return QCoreApplication::translate(CONTEXT, text);
}

} // namespace


// Reads the two flags as a pair with four outcomes and ignores the problem. A finding with
// MCP_Valid and the warning flag set therefore still starts with "Warning in ". The trailing blank
// of each text separates it from the subject.
QString materialCheckMessagePrefix(const MM::MaterialCheckResult & finding) {
	// Both flags together are a state of their own: error and warning give "Potential error in ",
	// error alone gives "Error in ".
	if (finding.m_error)
		return finding.m_warning ? translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Potential error in "))
								 : translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error in "));
	// With neither flag set the text has no "in", because the subject follows directly: "Valid
	// function U(T)."
	return finding.m_warning ? translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Warning in "))
							 : translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Valid "));
}


// Example: VMCS_ThermalStorage with MCS_Ce, MCP_Missing and only the error flag gives "Error in
// base parameter cet (heat capacity). No value given." The function returns some text for unknown
// subjects and problems as well, so a caller needs no check for an empty result.
QString materialCheckMessage(VlrMaterialCheckSection section, const MM::MaterialCheckResult & finding) {
	// Stays null when no row fits, which the test after the loop relies on.
	const char * subject = nullptr;
	// The loop runs to the end without a break, so of two rows with the same pair the later one
	// would win, opposite to the search in DETAILS.
	for (const SubjectText & s : SUBJECTS)
		if (s.section == section && s.subject == finding.m_subject)
			subject = s.text;
	// Leaves before the prefix is built: the result then tells neither whether the finding is an
	// error or a warning nor which problem it has.
	if (subject == nullptr)
		return translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", " Unknown parameter."));

	// Being empty also serves as the sign that no detail row matched.
	QString detail;
	// Covers the ordinary valid finding in one place, so the subjects need no MCP_Valid row each.
	// The tightness flags go to the table instead, where their text also says which transport is
	// left out of the calculation.
	if (finding.m_problem == MM::MCP_Valid && !hasOwnValidText(finding.m_subject))
		detail = translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", " Exists and is valid."));
	else {
		// Searches in table order; a row is skipped as soon as one of its requirements fails.
		for (const DetailRow & row : DETAILS) {
			if (row.subject != finding.m_subject || row.problem != finding.m_problem)
				continue;
			// Example: MCS_Aw with MCP_Missing and related subject MCS_DlEff fails the MCS_KlEff
			// row here and takes the next one, which speaks of Dleff. With a related subject that
			// is neither of the two, it reaches the ANY row and reads " Base parameter not given."
			if (row.related != ANY && row.related != finding.m_relatedSubject)
				continue;
			// Example: MCS_DlThetaL with MCP_Conflict and MCS_KlThetaL takes the row about the
			// Kirchhoff potential only if the condition is MCC_KirchhoffOff. Otherwise it falls
			// through to the next row, which says that only Kl(Thetal) will be used.
			if (row.condition != ANY && row.condition != finding.m_condition)
				continue;
			detail = translated(row.text);
			// Stopping here keeps the specific text. For MCS_Kg with MCP_NotAllowed and
			// MCS_FlagAirTight the later ANY row matches too, and without the break it would
			// replace the air-tight wording by the one about 1.0e-20.
			break;
		}
		// Reached for combinations without a row, such as MCS_Mew with MCP_Missing and a related
		// subject other than MCS_KvThetaL. The problem and related subject appear as numbers so
		// that the missing row can be identified; a translation has to keep %1 and %2.
		if (detail.isEmpty())
			detail = translated(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", " Unhandled problem %1:%2."))
						 .arg(finding.m_problem).arg(finding.m_relatedSubject);
	}
	// The order of the three parts is fixed for every language, so translations have to read well
	// in this sequence and keep the blanks at the joints.
	return materialCheckMessagePrefix(finding) + translated(subject) + detail;
}

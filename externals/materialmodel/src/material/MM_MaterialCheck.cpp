/*	Plausibility check of a material data set. */
#include "MM_MaterialCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Physics.h>

#include "MM_KeywordList.h"
#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

// Checks a material data set against a fixed set of rules and returns a list of findings, each
// marked valid, warning, error, or both warning and error. checkMaterial() goes through thermal,
// moisture storage, liquid, vapour and air rules in this order, because values found early, such
// as effective moisture content and porosity, serve as limits for later curves. The functions
// after it condense such a list: predicates group the subjects and severity functions rank the
// findings. Two helpers judge the moisture storage function itself, one for a steep step near
// saturation and one for the unfrozen water content derived from it.
const char * const FUNC_ID = "[checkMaterial]";

const char * const TXT_LAMBDA_TOO_SMALL		= "LambdaDry is smaller than 1e-20";
const char * const TXT_MIN_THETAL_ZERO		= "The minimum Theta_l value should be zero!";
const char * const TXT_MAX_THETAL_EFF		= "The maximum Thetal value should be equal to THETA_EFF!";
const char * const TXT_LAMBDA_AT_ZERO		= "The lambda-value at zero must match LAMBDA!";
// The literal is split before the C because C is a hexadecimal digit and would otherwise be read
// as part of the escape \xB0. The two bytes are the degree sign in UTF-8.
const char * const TXT_LAMBDA_AT_23			= "The lambda-value at 23\xC2\xB0" "C must match LAMBDA!";
const char * const TXT_LAMBDA_ICE_INVALID	= "Data for Lambda(ThetaIce) exist but function is not valid.!";
const char * const TXT_NO_THERMAL_STORAGE	= "No data for thermal storage given (no parameter ce and no U(T) function)!";
const char * const TXT_UT_WITHOUT_CE		= "U(T) function given but no parameter ce!";
const char * const TXT_AIR_THETA_EFF		= "Material is air and Theta_Eff exist.";
const char * const TXT_AIR_THETA_POR		= "Material is air and Theta_Por exist.";
const char * const TXT_TIGHT_THETA_EFF		= "Material is water and vapor tight and Theta_Eff exist.";
const char * const TXT_TIGHT_THETA_POR		= "Material is water and vapor tight and Theta_Por exist.";
const char * const TXT_TIGHT_RETENTION		= "Material is water and vapor tight and moisture retention exist.";
const char * const TXT_TIGHT_SORPTION		= "Material is water and vapor tight and sorption isotherm exist.";
const char * const TXT_NO_THETA_EFF			= "Theta_Eff not given! It is necessary for moisture storage";
const char * const TXT_POR_BELOW_EFF		= "Theta_Por is smaller than Theta_Eff!";
const char * const TXT_NO_THETA_POR			= "Theta_Por not given!";
const char * const TXT_NO_STORAGE			= "No moisture storage function or model given";
const char * const TXT_MORE_THAN_ONE_MODEL	= "More than one model for moisture storage given";
const char * const TXT_FROM_GAUSS			= "Moisture storage function is created from GAUSS model";
const char * const TXT_ONLY_GAUSS			= "Only GAUSS model for moisture storage is currently supported";
const char * const TXT_UNKNOWN_MODEL		= "Unknown model for moisture storage given";
const char * const TXT_NO_REVERSE			= "Cannot create reverse function of Thetal(RH) function";
const char * const TXT_PC_NO_THETA_EFF		= "Thetal(pc) exist but not Theta_Eff.";
const char * const TXT_PC_FIRST_VALUE		= "First value of Thetal(pc) is not Theta_Eff.";
const char * const TXT_PC_LAST_VALUE		= "Last value of Thetal(pc) is not 0.";
const char * const TXT_PC_FIRST_X			= "First x value of Thetal(pc) is not 0.";
const char * const TXT_PCT_NO_THETA_EFF		= "pc(Thetal) exist but not Theta_Eff.";
const char * const TXT_PCT_LAST_X			= "Last x value of pc(Thetal) is not Theta_Eff.";
const char * const TXT_PCT_FIRST_X			= "First x value of pc(Thetal) is not 0.";
const char * const TXT_PCT_LAST_VALUE		= "Last value of pc(Thetal) is not 0.";
const char * const TXT_HIGH_MOISTURE		= "High-moisture transition has a slope ratio of %1 and contains %2%% of Theta_Eff.";
const char * const TXT_NO_MWU				= "Current moisture storage function doesn't allow to create a correct mwu(T) function.";
const char * const TXT_MWU_LAST_X			= "Last x value of mwu(T) is bigger than 0\xC2\xB0" "C.";
const char * const TXT_NO_LIQUID			= "Material is not water tight and no liquid transport function exist.";
const char * const TXT_KL_NO_KLEFF			= "Kl(Thetal) exist but Kleff not given!";
const char * const TXT_KLEFF_NO_AW			= "Kl_eff exist but Aw doesn't exist. Scaling of Kl(Thetal) by using Aw not possible.";
const char * const TXT_KL_FIRST_X			= "First Thetal value in Kl(Thetal) must be 0.";
const char * const TXT_KL_LAST_X			= "Last Thetal value in Kl(Thetal) must be ThetaEff.";
const char * const TXT_KL_LAST_VALUE		= "Last Kl value in Kl(Thetal) must be KlEff.";
const char * const TXT_KL_MONOTONIC			= "Kl(Thetal) function must be monotonic increasing.";
const char * const TXT_DLEFF_NO_AW			= "Dl_eff exist but Aw doesn't exist. Scaling of Dl(Thetal) by using Aw not possible.";
const char * const TXT_DL_AND_KL			= "Dl(Thetal) and Kl(Thetal) exist! Only Kl(Thetal) will be used.";
const char * const TXT_DL_FIRST_X			= "First Thetal value in Dl(Thetal) must be 0.";
const char * const TXT_DL_LAST_VALUE		= "Last Dl value in Dl(Thetal) must be DlEff.";
const char * const TXT_DL_MONOTONIC			= "Dl(Thetal) function must be monotonic increasing.";
const char * const TXT_DL_WITHOUT_KL		= "Dl(Thetal) exists without Kl(Thetal). The Kirchhoff-potential calculation must be enabled.";
const char * const TXT_WT_KLEFF				= "Material is water tight and Kl_Eff exist.";
const char * const TXT_WT_DLEFF				= "Material is water tight and Dl_Eff exist.";
const char * const TXT_WT_AW				= "Material is water tight and Aw exist.";
const char * const TXT_WT_KL				= "Material is water atight and Kl(Thetal) function exist.";
const char * const TXT_WT_DL				= "Material is water tight and Dl(Thetal) function exist.";
const char * const TXT_VT_MEW				= "Material is vapor tight and myDry exist.";
const char * const TXT_NOT_VT_NO_POR		= "Material is not vapor tight and Theta_Por doesn't exist.";
const char * const TXT_NOT_VT_NO_VAPOR		= "Material is not vapor tight and no vapor transport model exist (no myDry and no Kv(Thetal)).";
const char * const TXT_KV_FIRST_X			= "First Thetal value in Kv(Thetal) must be 0.";
const char * const TXT_KV_LAST_X			= "Last Thetal value in Kv(Thetal) must be ThetaPor.";
const char * const TXT_KV_FIRST_VALUE		= "Thirst Kv value in Kv(Thetal) must correspond to myDry.";
const char * const TXT_AT_KG				= "Material is air tight and Kg exist.";
const char * const TXT_KG_TOO_SMALL			= "Material is not air tight and Kg is smaller than 1e-20s.";
const char * const TXT_NO_KG				= "Material is not air tight and Kg doesn't exist.";
const char * const TXT_NO_AIR_TRANSPORT		= "Material is not air tight and transport function is given (no Kg(Thetal) and no Para Kg).";
const char * const TXT_KG_FIRST_X			= "First Thetal value in Kg(Thetal) must be 0.";
const char * const TXT_KG_LAST_X			= "Last Thetal value in Kg(Thetal) must be ThetaPor.";
const char * const TXT_KG_FIRST_VALUE		= "First y value in Kg(Thetal) must be Kg_dry.";
const char * const TXT_KG_NEGATIVE			= "All y values in Kg(Thetal) must be greater than 0.";

const char * const CAT_STORAGE_MODELS = "MoistureStorage::ModelTypes";

/*! Absolute tolerance of "differs". */
const double TOLERANCE = 0.001;
/*! Reference temperature of the Kelvin relation and the storage evaluations in K. */
const double T_REF = 293.15;
/*! Freezing temperature in K. */
const double T_FREEZE = 273.15;

// The tolerance is absolute: 0.3 and 0.3005 count as equal, 0.3 and 0.302 do not. Quantities of
// very small magnitude need a relative comparison instead, as done for KlEff and DlEff below.
bool differs(double a, double b) { return std::fabs(a - b) > TOLERANCE; }

/*! Severity of a finding. */
enum Severity { V, W, E, P };

/*! Collects the findings. */
class Findings {
public:
	void add(Severity s, int problem, int subject, int related = MCS_None, int condition = MCC_None,
			 const std::string & text = std::string())
	{
		// The severity is stored as two flags: V sets none, E only the error flag, W only the
		// warning flag and P both. checkSeverity() and anyError() depend on this encoding.
		MaterialCheckResult r(s == E || s == P, s == W || s == P, problem);
		r.m_subject = subject;
		r.m_relatedSubject = related;
		r.m_condition = condition;
		r.m_text = text;
		m_results.push_back(r);
	}
	// Short form for findings with a text but no related subject or condition. A string literal as
	// fourth argument selects this overload, since a pointer does not convert to int.
	void add(Severity s, int problem, int subject, const std::string & text) {
		add(s, problem, subject, MCS_None, MCC_None, text);
	}
	std::vector<MaterialCheckResult> m_results;
};

/*! True when the spline has a segment slope below 0 (first such is enough). */
bool hasNegativeSlope(const KOR::LinearSpline & s) {
	// A slope of exactly 0 passes, so a curve with a plateau is not reported by this test.
	for (double d : s.slopes())
		if (d < 0)
			return true;
	return false;
}

bool hasPositiveSlope(const KOR::LinearSpline & s) {
	for (double d : s.slopes())
		if (d > 0)
			return true;
	return false;
}

// Presence is decided by the name and not by the value, so a named parameter with value 0 counts
// as given.
bool given(const KOR::Parameter & p) { return !p.m_name.empty(); }

} // namespace


// Rules don't stop at the first problem; they append findings and go on, except where a return
// ends the check. Unknown values are held as -1 or 0, and the later "> 0" tests skip comparisons
// against them, so one missing parameter does not cause a series of follow-up findings.
std::vector<MaterialCheckResult> checkMaterial(const Material & mat, bool thermalOnly) {
	Findings f;
	const KOR::Parameter * ps = mat.m_paraStorage;
	const KOR::Parameter * pt = mat.m_paraTransport;
	const int flags = mat.m_identification.m_flags;

	// Becomes -1 when the parameter check fails. The thermal rules already need the value as upper
	// limit of lambda(Thetal), so it is determined before them.
	const double thetaEff = mat.checkStorageParameter(Material::MP_THETA_EFF, "thermal transport model", FUNC_ID,
													  MIN_POSITIVE_PARAMETER, MAX_DOUBLE)
							? ps[Material::MP_THETA_EFF].m_value : -1;

	// *** thermal rules ***
	if (given(ps[Material::MP_RHO]))
		f.add(V, MCP_Valid, MCS_Rho);
	else
		f.add(E, MCP_Missing, MCS_Rho);

	// Stays 0 when LAMBDA is missing or too small, which switches off the comparisons of the three
	// lambda functions with it.
	double lambda = 0;
	const KOR::Parameter & lambdaPara = pt[Material::MP_LAMBDA];
	if (given(lambdaPara) && lambdaPara.m_value < MIN_POSITIVE_PARAMETER)
		f.add(E, MCP_NotAllowed, MCS_Lambda, TXT_LAMBDA_TOO_SMALL);
	else if (given(lambdaPara)) {
		f.add(V, MCP_Valid, MCS_Lambda);
		lambda = lambdaPara.m_value;
	}
	else
		f.add(E, MCP_Missing, MCS_Lambda);

	const ThermalTransport & tt = mat.m_thermalTransport[0];
	const KOR::LinearSpline & lambdaThetal = tt.m_functions[ThermalTransport::F_lambda_Thetal];
	// The pattern used for functions throughout: no points means not given, points without
	// validity are an error, and only a valid function has its end values examined. The order
	// matters because front() and back() need values.
	if (hasPoints(lambdaThetal)) {
		if (!lambdaThetal.valid())
			f.add(E, MCP_InvalidFunction, MCS_LambdaThetaL);
		else {
			f.add(V, MCP_Valid, MCS_LambdaThetaL);
			if (differs(lambdaThetal.x().front(), 0))
				f.add(W, MCP_FirstX, MCS_LambdaThetaL, TXT_MIN_THETAL_ZERO);
			if (thetaEff > 0 && differs(lambdaThetal.x().back(), thetaEff))
				f.add(W, MCP_LastX, MCS_LambdaThetaL, MCS_ThetaEff, MCC_None, TXT_MAX_THETAL_EFF);
			if (lambda > 0 && differs(lambdaThetal.y().front(), lambda))
				f.add(W, MCP_FirstValue, MCS_LambdaThetaL, MCS_Lambda, MCC_None, TXT_LAMBDA_AT_ZERO);
		}
	}
	const KOR::LinearSpline & lambdaT = tt.m_functions[ThermalTransport::F_lambda_T];
	if (hasPoints(lambdaT)) {
		if (!lambdaT.valid())
			f.add(E, MCP_InvalidFunction, MCS_LambdaT);
		else {
			// The function is evaluated at 23, so its temperatures are taken in degrees Celsius,
			// whereas mwu(T) below is compared in Kelvin.
			if (lambda > 0 && differs(lambdaT.value(23), lambda))
				f.add(W, MCP_ValueAtReference, MCS_LambdaT, MCS_Lambda, MCC_None, TXT_LAMBDA_AT_23);
			f.add(V, MCP_Valid, MCS_LambdaT);
		}
	}
	const KOR::LinearSpline & lambdaIce = tt.m_functions[ThermalTransport::F_lambda_Thetaice];
	if (hasPoints(lambdaIce)) {
		if (!lambdaIce.valid())
			f.add(E, MCP_InvalidFunction, MCS_LambdaThetaIce, TXT_LAMBDA_ICE_INVALID);
		else {
			if (lambda > 0 && differs(lambdaIce.y().front(), lambda))
				f.add(W, MCP_FirstValue, MCS_LambdaThetaIce, MCS_Lambda, MCC_None, TXT_LAMBDA_AT_ZERO);
			f.add(V, MCP_Valid, MCS_LambdaThetaIce);
		}
	}
	const KOR::LinearSpline & uT = mat.m_thermalStorage.m_functions[ThermalStorage::F_u_T];
	const bool ceGiven = given(ps[Material::MP_CE]);
	// Either ce or u(T) must describe the heat storage. Without both it is an error, with a valid
	// u(T) alone only a warning. An invalid u(T) is reported alone, and ce then gets no finding
	// even if it is given.
	if (!hasPoints(uT)) {
		if (ceGiven)
			f.add(V, MCP_Valid, MCS_Ce);
		else
			f.add(E, MCP_Missing, MCS_Ce, TXT_NO_THERMAL_STORAGE);
	}
	else if (!uT.valid())
		f.add(E, MCP_InvalidFunction, MCS_UT);
	else if (ceGiven)
		f.add(V, MCP_Valid, MCS_Ce);
	else
		f.add(W, MCP_Missing, MCS_Ce, TXT_UT_WITHOUT_CE);

	// The flags for air and tightness have had no influence up to here; a thermal check ends
	// before moisture and air data are looked at.
	if (thermalOnly)
		return f.m_results;

	// *** moisture storage rules ***
	const bool isAir = (flags & MaterialIdentification::AIR) != 0;
	const bool airTight = (flags & MaterialIdentification::AIR_TIGHT) != 0;
	const bool vaporTight = (flags & MaterialIdentification::VAPOR_TIGHT) != 0;
	const bool waterTight = (flags & MaterialIdentification::WATER_TIGHT) != 0;
	const MoistureStorage & ms = mat.m_moistureStorage;
	const KOR::LinearSpline & thetalPc = ms.m_functions[MoistureStorage::F_Thetal_pC_de];
	const KOR::LinearSpline & pcThetal = ms.m_functions[MoistureStorage::F_pC_Thetal_de];
	const KOR::LinearSpline & thetalRH = ms.m_functions[MoistureStorage::F_Thetal_RH];
	const KOR::LinearSpline & mwu = ms.m_functions[MoistureStorage::F_mwu_T];
	const KOR::Parameter & porPara = ps[Material::MP_THETA_POR];

	// Porosity as the vapour rules will use it, with -1 for unknown. Each of the three branches
	// sets it.
	double thetaPor = -1;
	// Air is tested first and therefore wins over the tightness flags. Neither air nor a material
	// tight to both water and vapour needs storage data, so for them such data is only warned
	// about.
	if (isAir) {
		f.add(V, MCP_Valid, MCS_FlagAir);
		if (thetaEff > 0)
			f.add(W, MCP_NotAllowed, MCS_FlagAir, MCS_ThetaEff, MCC_None, TXT_AIR_THETA_EFF);
		if (given(porPara))
			f.add(W, MCP_NotAllowed, MCS_FlagAir, MCS_ThetaPor, MCC_None, TXT_AIR_THETA_POR);
		// Air counts as pore space throughout, so Kv(Thetal) of air is expected to end at 1.
		thetaPor = 1;
	}
	else if (vaporTight && waterTight) {
		f.add(V, MCP_Valid, MCS_FlagsWaterAndVaporTight);
		if (thetaEff > 0)
			f.add(W, MCP_NotAllowed, MCS_FlagsWaterAndVaporTight, MCS_ThetaEff, MCC_None, TXT_TIGHT_THETA_EFF);
		if (given(porPara))
			f.add(W, MCP_NotAllowed, MCS_FlagsWaterAndVaporTight, MCS_ThetaPor, MCC_None, TXT_TIGHT_THETA_POR);
		if (hasPoints(thetalPc))
			f.add(W, MCP_ContradictsData, MCS_FlagsWaterAndVaporTight, MCS_ThetaLpC, MCC_None, TXT_TIGHT_RETENTION);
		if (hasPoints(thetalRH))
			f.add(W, MCP_ContradictsData, MCS_FlagsWaterAndVaporTight, MCS_ThetaLRH, MCC_None, TXT_TIGHT_SORPTION);
		thetaPor = -1;
	}
	else {
		if (thetaEff < 0)
			f.add(E, MCP_Missing, MCS_ThetaEff, TXT_NO_THETA_EFF);
		else
			f.add(V, MCP_Valid, MCS_ThetaEff);

		if (given(porPara)) {
			thetaPor = porPara.m_value;
			// With Theta_Eff 0.45 and Theta_Por 0.40 the warning replaces the valid entry, but
			// 0.40 is still used as porosity by the vapour rules.
			if (thetaEff > 0 && thetaEff > thetaPor)
				f.add(W, MCP_SmallerThanRelated, MCS_ThetaPor, MCS_ThetaEff, MCC_None, TXT_POR_BELOW_EFF);
			else
				f.add(V, MCP_Valid, MCS_ThetaPor);
		}
		else {
			f.add(W, MCP_Missing, MCS_ThetaPor, TXT_NO_THETA_POR);
			thetaPor = -1;
		}

		// Sources are ranked: Thetal(pc) is used when it has points, then Thetal(RH), and only
		// without both is a storage model looked for.
		if (!hasPoints(thetalPc)) {
			if (!hasPoints(thetalRH)) {
				// Exactly one model is accepted, which also makes the access to begin() below
				// valid.
				if (ms.m_modelData.empty())
					f.add(E, MCP_NoMoistureStorage, MCS_MoistureStorageSection, TXT_NO_STORAGE);
				else if (ms.m_modelData.size() > 1)
					f.add(E, MCP_MoreThanOneModel, MCS_MoistureStorageModel, TXT_MORE_THAN_ONE_MODEL);
				else {
					// a model the keyword list does not know is a finding, not an abort of the check
					const std::string & id = ms.m_modelData.begin()->first;
					const int type = KeywordList::KeywordExists(CAT_STORAGE_MODELS, id)
									 ? KeywordList::Enumeration(CAT_STORAGE_MODELS, id) : -1;
					// The accepted model yields two findings, a warning that the function is
					// generated and a valid entry for the model, so its severity remains a
					// warning.
					if (type == 0) {
						f.add(W, MCP_CreatedFromModel, MCS_ModelGauss, TXT_FROM_GAUSS);
						f.add(V, MCP_Valid, MCS_ModelGauss);
					}
					else if (type == 1)
						f.add(E, MCP_ModelNotSupported, MCS_ModelVanGenuchten, TXT_ONLY_GAUSS);
					else
						f.add(E, MCP_UnknownModel, MCS_MoistureStorageModel, TXT_UNKNOWN_MODEL);
				}
			}
			else if (!thetalRH.valid())
				f.add(E, MCP_InvalidFunction, MCS_ThetaLRH);
			else {
				f.add(V, MCP_Valid, MCS_ThetaLRH);
				if (hasNegativeSlope(thetalRH))
					f.add(P, MCP_NotMonotonic, MCS_ThetaLRH, MCS_None, MCC_StrictMonotonicCheck);
				// the reverse function needs strictly increasing moisture contents; a sorption
				// isotherm without them is reported, the check goes on
				KOR::LinearSpline reverse;
				// Swapping the axes turns moisture content into the x values. An exception from
				// setValues() is caught here so that the remaining rules still run.
				try {
					reverse.setValues(thetalRH.y(), thetalRH.x());
				}
				catch (KOR::Exception &) {
					reverse.clear();
				}
				if (!reverse.valid())
					f.add(W, MCP_InvalidFunction, MCS_RHThetaL, TXT_NO_REVERSE);
				else if (hasNegativeSlope(reverse))
					f.add(P, MCP_NotMonotonic, MCS_RHThetaL, MCS_None, MCC_StrictMonotonicCheck);
			}
		}
		else if (!thetalPc.valid())
			f.add(E, MCP_InvalidFunction, MCS_ThetaLpC);
		else {
			f.add(V, MCP_Valid, MCS_ThetaLpC);
			// Retention falls with rising pC, so here it is a positive slope that violates
			// monotonicity, the opposite of the sorption isotherm above.
			if (hasPositiveSlope(thetalPc))
				f.add(P, MCP_NotMonotonic, MCS_ThetaLpC, MCS_None, MCC_StrictMonotonicCheck);
			if (thetaEff <= 0)
				f.add(W, MCP_ContradictsData, MCS_ThetaLpC, MCS_ThetaEff, MCC_None, TXT_PC_NO_THETA_EFF);
			else if (differs(thetalPc.y().front(), thetaEff))
				f.add(W, MCP_FirstValue, MCS_ThetaLpC, MCS_ThetaEff, MCC_None, TXT_PC_FIRST_VALUE);
			// Compared exactly, without TOLERANCE: a last value of 0.0005 is reported here, while
			// the same deviation passes the differs() tests.
			if (thetalPc.y().back() != 0)
				f.add(W, MCP_LastValue, MCS_ThetaLpC, TXT_PC_LAST_VALUE);
			// The x values are decimal logarithms of the suction, so 0 stands for a capillary
			// pressure of -1 and not for zero pressure.
			if (differs(thetalPc.x().front(), 0))
				f.add(W, MCP_FirstX, MCS_ThetaLpC, TXT_PC_FIRST_X);
			// The inverse curve is examined only together with a valid Thetal(pc); without that
			// one it gets no finding.
			if (hasPoints(pcThetal)) {
				if (!pcThetal.valid())
					f.add(E, MCP_InvalidFunction, MCS_pCThetaL);
				else {
					f.add(V, MCP_Valid, MCS_pCThetaL);
					bool rising = false;
					// Stricter than hasPositiveSlope(): a flat segment counts as a violation too,
					// because the test is d >= 0.
					for (double d : pcThetal.slopes())
						rising = rising || d >= 0;
					if (rising)
						f.add(P, MCP_NotMonotonic, MCS_pCThetaL, MCS_None, MCC_StrictMonotonicCheck);
					if (thetaEff <= 0)
						f.add(W, MCP_ContradictsData, MCS_pCThetaL, MCS_ThetaEff, MCC_None, TXT_PCT_NO_THETA_EFF);
					else if (differs(pcThetal.x().back(), thetaEff))
						f.add(W, MCP_LastX, MCS_pCThetaL, MCS_ThetaEff, MCC_None, TXT_PCT_LAST_X);
					if (differs(pcThetal.x().front(), 0))
						f.add(W, MCP_FirstX, MCS_pCThetaL, TXT_PCT_FIRST_X);
					if (differs(pcThetal.y().back(), 0))
						f.add(W, MCP_LastValue, MCS_pCThetaL, TXT_PCT_LAST_VALUE);
				}
			}
		}

		// high-moisture transition
		if (!(waterTight && hasPoints(thetalRH) && !hasPoints(thetalPc)) && thetaEff > 0) {
			double ratio = 0, share = 0;
			if (hasSteepHighMoistureTransition(ms, thetaEff, ratio, share))
				f.add(W, MCP_HighMoistureTransition, hasPoints(thetalPc) ? MCS_ThetaLpC : MCS_ThetaLRH,
					  KOR::FormatText(TXT_HIGH_MOISTURE).arg(ratio).arg(share*100).str());
		}

		// unfrozen water
		if (!hasPoints(mwu)) {
			// Air, materials tight to both water and vapour, and materials with mwu points never
			// reach this call, so the shortcuts in the helper don't apply and the sampling
			// decides.
			if (!canCreateUnfrozenWaterFunction(mat))
				f.add(P, MCP_NotMonotonic, MCS_MwuT, MCS_MoistureStorageFunction, MCC_IceForming, TXT_NO_MWU);
		}
		else if (!mwu.valid())
			f.add(E, MCP_InvalidFunction, MCS_MwuT);
		else {
			f.add(V, MCP_Valid, MCS_MwuT);
			if (hasNegativeSlope(mwu))
				f.add(P, MCP_NotMonotonic, MCS_MwuT, MCS_None, MCC_StrictMonotonicCheck);
			// The curve describes water below freezing, so its last temperature has to be 273.15 K
			// within the tolerance.
			if (differs(mwu.x().back(), T_FREEZE))
				f.add(P, MCP_LastX, MCS_MwuT, MCS_FreezingPoint, MCC_IceForming, TXT_MWU_LAST_X);
		}
	}

	// *** liquid transport rules ***
	const MoistureTransport & mt = mat.m_moistureTransport[0];
	const KOR::LinearSpline & kl = mt.m_functions[MoistureTransport::F_lgKl_Thetal];
	const KOR::LinearSpline & dl = mt.m_functions[MoistureTransport::F_lgDl_Thetal];
	const KOR::LinearSpline & kv = mt.m_functions[MoistureTransport::F_lgKv_Thetal];
	const KOR::Parameter & klEff = pt[Material::MP_KLEFF];
	const KOR::Parameter & dlEff = pt[Material::MP_DLEFF];
	const KOR::Parameter & aw = pt[Material::MP_AW];
	const KOR::Parameter & mew = pt[Material::MP_MEW];

	// Air is handled like a water tight material: liquid transport data is only warned about, and
	// the findings carry the water tight flag as subject even if just the air flag is set. The
	// valid entry for the flag itself needs the flag.
	if (waterTight || isAir) {
		if (waterTight)
			f.add(V, MCP_Valid, MCS_FlagWaterTight);
		if (given(klEff))
			f.add(W, MCP_NotAllowed, MCS_FlagWaterTight, MCS_KlEff, MCC_None, TXT_WT_KLEFF);
		if (given(dlEff))
			f.add(W, MCP_NotAllowed, MCS_FlagWaterTight, MCS_DlEff, MCC_None, TXT_WT_DLEFF);
		if (given(aw))
			f.add(W, MCP_NotAllowed, MCS_FlagWaterTight, MCS_Aw, MCC_None, TXT_WT_AW);
		if (hasPoints(kl))
			f.add(W, MCP_ContradictsData, MCS_FlagWaterTight, MCS_KlThetaL, MCC_None, TXT_WT_KL);
		if (hasPoints(dl))
			f.add(W, MCP_ContradictsData, MCS_FlagWaterTight, MCS_DlThetaL, MCC_None, TXT_WT_DL);
	}
	else {
		// One of Kl(Thetal) and Dl(Thetal) is enough. When both have points, each is checked on
		// its own, and Aw can get a finding from both branches.
		if (!hasPoints(kl) && !hasPoints(dl))
			f.add(E, MCP_NoLiquidTransport, MCS_LiquidTransport, TXT_NO_LIQUID);
		else {
			if (hasPoints(kl)) {
				if (!kl.valid())
					f.add(E, MCP_InvalidFunction, MCS_KlThetaL);
				else {
					f.add(V, MCP_Valid, MCS_KlThetaL);
					if (given(klEff))
						f.add(V, MCP_Valid, MCS_KlEff);
					else
						f.add(W, MCP_Missing, MCS_KlEff, TXT_KL_NO_KLEFF);
					// Without Aw the text about scaling is added only when KlEff is given;
					// otherwise the finding has no text and no related subject.
					if (given(aw))
						f.add(V, MCP_Valid, MCS_Aw);
					else if (given(klEff))
						f.add(W, MCP_Missing, MCS_Aw, MCS_KlEff, MCC_None, TXT_KLEFF_NO_AW);
					else
						f.add(W, MCP_Missing, MCS_Aw);
					if (differs(kl.x().front(), 0))
						f.add(W, MCP_FirstX, MCS_KlThetaL, TXT_KL_FIRST_X);
					if (thetaEff > 0 && differs(kl.x().back(), thetaEff))
						f.add(W, MCP_LastX, MCS_KlThetaL, MCS_ThetaEff, MCC_None, TXT_KL_LAST_X);
					if (given(klEff)) {
						// The function holds decimal logarithms, so the last value is converted
						// back before the comparison. The deviation is relative because the values
						// are tiny: for a last y of -9 the value is 1e-9, a KlEff of 1.0005e-9
						// deviates by 0.0005 and passes, while 1.01e-9 deviates by 0.01 and is
						// reported.
						const double last = std::pow(10.0, kl.y().back());
						if (std::fabs(klEff.m_value - last)/last > TOLERANCE)
							f.add(W, MCP_LastValue, MCS_KlThetaL, MCS_KlEff, MCC_None, TXT_KL_LAST_VALUE);
					}
					// The slope of the logarithm has the same sign as that of Kl itself, so no
					// conversion back is needed.
					if (hasNegativeSlope(kl))
						f.add(P, MCP_NotMonotonic, MCS_KlThetaL, MCS_None, MCC_StrictMonotonicCheck, TXT_KL_MONOTONIC);
				}
			}
			if (hasPoints(dl)) {
				if (!dl.valid())
					f.add(E, MCP_InvalidFunction, MCS_DlThetaL);
				else {
					f.add(V, MCP_Valid, MCS_DlThetaL);
					if (given(dlEff))
						f.add(V, MCP_Valid, MCS_DlEff);
					else
						f.add(W, MCP_Missing, MCS_DlEff);
					if (given(aw))
						f.add(V, MCP_Valid, MCS_Aw);
					else if (given(dlEff))
						f.add(W, MCP_Missing, MCS_Aw, MCS_DlEff, MCC_None, TXT_DLEFF_NO_AW);
					else
						f.add(W, MCP_Missing, MCS_Aw);
					// Only a valid Kl(Thetal) displaces Dl(Thetal); an invalid one already has its
					// own error.
					if (hasPoints(kl) && kl.valid())
						f.add(W, MCP_Conflict, MCS_DlThetaL, MCS_KlThetaL, MCC_None, TXT_DL_AND_KL);
					if (differs(dl.x().front(), 0))
						f.add(W, MCP_FirstX, MCS_DlThetaL, TXT_DL_FIRST_X);
					if (thetaEff > 0 && differs(dl.x().back(), thetaEff))
						f.add(W, MCP_LastX, MCS_DlThetaL, MCS_ThetaEff);
					if (given(dlEff)) {
						const double last = std::pow(10.0, dl.y().back());
						if (std::fabs(dlEff.m_value - last)/last > TOLERANCE)
							f.add(W, MCP_LastValue, MCS_DlThetaL, MCS_DlEff, MCC_None, TXT_DL_LAST_VALUE);
					}
					if (hasNegativeSlope(dl))
						f.add(P, MCP_NotMonotonic, MCS_DlThetaL, MCS_None, MCC_StrictMonotonicCheck, TXT_DL_MONOTONIC);
				}
			}
		}
		// Looks at points only, so the finding also appears for an invalid Dl(Thetal). It is tied
		// to the condition MCC_KirchhoffOff and carries both flags, so anyError() does not count
		// it.
		if (hasPoints(dl) && !hasPoints(kl))
			f.add(P, MCP_Conflict, MCS_DlThetaL, MCS_KlThetaL, MCC_KirchhoffOff, TXT_DL_WITHOUT_KL);
	}

	// *** vapour transport rules ***
	if (vaporTight) {
		f.add(V, MCP_Valid, MCS_FlagVaporTight);
		if (given(mew))
			f.add(W, MCP_NotAllowed, MCS_FlagVaporTight, MCS_Mew, MCC_None, TXT_VT_MEW);
	}
	else {
		// Depends on the storage rules above: air has set 1, and the branch that resets the
		// porosity for tight materials cannot lead here because it requires the vapour tight flag.
		if (thetaPor < 0)
			f.add(E, MCP_Missing, MCS_ThetaPor, MCS_VaporTransport, MCC_None, TXT_NOT_VT_NO_POR);
		if (!hasPoints(kv)) {
			if (given(mew))
				f.add(V, MCP_Valid, MCS_Mew);
			else
				f.add(E, MCP_Missing, MCS_Mew, MCS_KvThetaL, MCC_None, TXT_NOT_VT_NO_VAPOR);
		}
		else if (!kv.valid())
			f.add(E, MCP_InvalidFunction, MCS_KvThetaL);
		else {
			f.add(V, MCP_Valid, MCS_KvThetaL);
			if (differs(kv.x().front(), 0))
				f.add(W, MCP_FirstX, MCS_KvThetaL, TXT_KV_FIRST_X);
			if (thetaPor > 0 && differs(kv.x().back(), thetaPor))
				f.add(W, MCP_LastX, MCS_KvThetaL, MCS_ThetaPor, MCC_None, TXT_KV_LAST_X);
			if (given(mew)) {
				// Converts the dry vapour resistance factor into a decimal logarithm of Kv, the
				// form in which the curve is stored, so both can be compared directly.
				const double L = std::log10(DIFFUSION_COEFF_AIR/(GAS_CONSTANT_VAPOR*mew.m_value*DIFFUSION_REFERENCE_TEMPERATURE));
				// Relative to the logarithm and not to Kv: with L = -10 the first value may be off
				// by about 0.01, which corresponds to roughly 2 percent in Kv.
				if (std::fabs(kv.y().front() - L)/std::fabs(L) > TOLERANCE)
					f.add(W, MCP_FirstValue, MCS_KvThetaL, MCS_Mew, MCC_None, TXT_KV_FIRST_VALUE);
			}
			else
				f.add(V, MCP_Valid, MCS_Mew);
		}
	}

	// *** air transport rules ***
	const KOR::Parameter & kgPara = pt[Material::MP_KG];
	// For an air tight material the check ends here, and a Kg(Thetal) function is not looked at.
	// Unlike in the water and vapour rules, the parameter is the subject and the flag the related
	// one.
	if (airTight) {
		f.add(V, MCP_Valid, MCS_FlagAirTight);
		if (given(kgPara))
			f.add(W, MCP_NotAllowed, MCS_Kg, MCS_FlagAirTight, MCC_None, TXT_AT_KG);
		return f.m_results;
	}
	double kg = -1;
	if (given(kgPara)) {
		if (kgPara.m_value < MIN_POSITIVE_PARAMETER)
			f.add(E, MCP_NotAllowed, MCS_Kg, TXT_KG_TOO_SMALL);
		else
			f.add(V, MCP_Valid, MCS_Kg);
		// Stored even when the value was rejected as too small, so that -1 keeps meaning that no
		// Kg was given.
		kg = kgPara.m_value;
	}
	else
		f.add(E, MCP_Missing, MCS_Kg, TXT_NO_KG);

	const KOR::LinearSpline & kgFunc = mat.m_airTransport[0].m_functions[AirTransport::F_Kg_Thetal];
	if (!hasPoints(kgFunc)) {
		// A missing Kg without a function leads to two errors, the missing parameter above and the
		// missing transport data here.
		if (kg < 0)
			f.add(E, MCP_NoAirTransport, MCS_Kg, TXT_NO_AIR_TRANSPORT);
		return f.m_results;
	}
	if (!kgFunc.valid()) {
		f.add(E, MCP_InvalidFunction, MCS_KgThetaL);
		return f.m_results;
	}
	f.add(V, MCP_Valid, MCS_KgThetaL);
	// Deviating end values are errors from here on, where the moisture functions get warnings.
	if (differs(kgFunc.x().front(), 0))
		f.add(E, MCP_FirstX, MCS_KgThetaL, TXT_KG_FIRST_X);
	// Takes the parameter itself instead of thetaPor, so a porosity given for a water and vapour
	// tight material counts here although thetaPor was reset to -1.
	double lastX = -1;
	if (isAir)
		lastX = 1;
	else if (given(porPara) && porPara.m_value > 0)
		lastX = porPara.m_value;
	if (lastX > 0 && differs(kgFunc.x().back(), lastX))
		f.add(E, MCP_LastX, MCS_KgThetaL, MCS_ThetaPor, MCC_None, TXT_KG_LAST_X);
	if (kg > 0 && differs(kgFunc.y().front(), kg))
		f.add(E, MCP_FirstValue, MCS_KgThetaL, MCS_Kg, MCC_None, TXT_KG_FIRST_VALUE);
	// A smallest value of 0 passes. The returns above ensure that only a valid function with
	// points gets here.
	if (*std::min_element(kgFunc.y().begin(), kgFunc.y().end()) < 0)
		f.add(E, MCP_ValueAtReference, MCS_KgThetaL, TXT_KG_NEGATIVE);
	return f.m_results;
}


bool isThermalTransportSubject(int s) {
	return s == MCS_LambdaThetaL || s == MCS_LambdaThetaIce || s == MCS_LambdaT || s == MCS_Lambda;
}

bool isThermalStorageSubject(int s) {
	return s == MCS_UT || s == MCS_Ce || s == MCS_Rho;
}

bool isMoistureStorageSubject(int s) {
	// The ranges rely on the order of the MCS_ constants. A constant inserted between two bounds
	// joins this group automatically, so check these predicates when the enumeration changes.
	return (s >= MCS_MoistureStorageFunction && s <= MCS_MwuT) || s == MCS_ThetaEff || s == MCS_ThetaPor ||
			(s >= MCS_ModelGauss && s <= MCS_FlagAir);
}

bool isMoistureTransportSubject(int s) {
	// Same dependence on the enumeration order as for moisture storage. The tightness flags for
	// water and vapour belong here because they decide which transport data is needed.
	return (s >= MCS_KlThetaL && s <= MCS_VaporTransport) || (s >= MCS_KlEff && s <= MCS_Mew) ||
			s == MCS_FlagVaporTight || s == MCS_FlagWaterTight || s == MCS_FlagsWaterAndVaporTight;
}

bool isAirTransportSubject(int s) {
	return s == MCS_KgThetaL || s == MCS_Kg || s == MCS_FlagAirTight;
}


namespace {

/*! True when some finding is an error (without warning flag) whose subject passes the test. */
bool anyError(const std::vector<MaterialCheckResult> & results, bool withMoisture) {
	for (const MaterialCheckResult & r : results) {
		// Findings with both flags are passed over: they are tied to a condition or a monotonicity
		// rule and don't count as plain errors.
		if (!r.m_error || r.m_warning)
			continue;
		const int s = r.m_subject;
		if (isThermalTransportSubject(s) || isThermalStorageSubject(s))
			return true;
		// Air transport subjects are not asked for in either mode, so their errors have no effect
		// on the result.
		if (withMoisture && (isMoistureStorageSubject(s) || isMoistureTransportSubject(s)))
			return true;
	}
	return false;
}

} // namespace


bool noHygrothermalErrors(const std::vector<MaterialCheckResult> & results) {
	// True also for an empty list, and for one whose only error concerns air transport, such as a
	// missing Kg.
	return !anyError(results, true);
}


bool noThermalErrors(const std::vector<MaterialCheckResult> & results) {
	return !anyError(results, false);
}


int checkSeverity(const MaterialCheckResult & r) {
	// Ranks the flag pairs as 0 valid, 1 warning, 2 both flags and 3 plain error. Both flags rank
	// below a plain error, in line with anyError(), which ignores them.
	if (r.m_error)
		return r.m_warning ? 2 : 3;
	return r.m_warning ? 1 : 0;
}


int maxCheckSeverity(const std::vector<MaterialCheckResult> & results) {
	// Starting at 0 gives an empty list the same result as one with only valid entries.
	int s = 0;
	for (const MaterialCheckResult & r : results)
		s = std::max(s, checkSeverity(r));
	return s;
}


bool isRelevantLiquidTransportFinding(const MaterialCheckResult & r, const Material & mat) {
	const bool klData = hasPoints(mat.m_moistureTransport[0].m_functions[MoistureTransport::F_lgKl_Thetal]);
	// Follows the precedence of Kl over Dl: once Kl(Thetal) has points, findings on Dl(Thetal) are
	// irrelevant, and without them only those on Dl(Thetal) matter. Validity is not tested.
	return (r.m_subject == MCS_KlThetaL && klData) || (r.m_subject == MCS_DlThetaL && !klData);
}


bool hasSteepHighMoistureTransition(const MoistureStorage & storage, double thetaEff,
									double & slopeRatio, double & share)
{
	// slopeRatio becomes nonzero only together with the result true. share is set earlier and can
	// hold a value below 0.5 when the result is false.
	slopeRatio = 0;
	share = 0;
	if (thetaEff <= 0)
		return false;
	const KOR::LinearSpline & pc = storage.m_functions[MoistureStorage::F_Thetal_pC_de];
	const KOR::LinearSpline & rh = storage.m_functions[MoistureStorage::F_Thetal_RH];
	const bool usePc = hasPoints(pc);
	if (!usePc && !hasPoints(rh))
		return false;
	const KOR::LinearSpline & s = usePc ? pc : rh;
	if (!s.valid() || s.size() < 2)
		return false;
	// Picks the segment at the wet end: the first one for Thetal(pc), where suction is lowest, and
	// the last one for Thetal(RH), where humidity is highest.
	const std::size_t i = usePc ? 0 : s.size() - 2;
	const double dTheta = std::fabs(s.y()[i+1] - s.y()[i]);
	share = dTheta/thetaEff;
	// Only a step that holds at least half of the effective moisture content matters. With
	// Theta_Eff 0.4 and a drop from 0.4 to 0.15 the share is 0.625, so the check goes on.
	if (dTheta <= 0 || share < 0.5)
		return false;
	double p0, p1;
	if (usePc) {
		// The x values are logarithms of the suction, and the pressure is its negative: x values 0
		// and 1 give -1 and -10, a difference of 9.
		p0 = -std::pow(10.0, s.x()[i]);
		p1 = -std::pow(10.0, s.x()[i+1]);
	}
	else {
		p0 = KOR::capillaryPressureFromRelHumidity(s.x()[i], T_REF);
		p1 = KOR::capillaryPressureFromRelHumidity(s.x()[i+1], T_REF);
	}
	const double dp = std::fabs(p1 - p0);
	// Written as a negated comparison so that NaN is rejected as well, which dp <= 0 would let
	// through.
	if (!(dp > 0))
		return false;
	const double slope = dTheta/dp;
	if (!(slope > 0) || !std::isfinite(slope))
		return false;
	const double ref = 1e-4;
	// Larger over smaller makes the ratio at least 1, so a slope far below the reference is
	// reported just like one far above. A step of 0.25 over a pressure difference of 9 has the
	// slope 0.0278 and a ratio of about 278, which exceeds the limit of 100.
	const double ratio = std::max(slope, ref)/std::min(slope, ref);
	if (ratio < 100)
		return false;
	slopeRatio = ratio;
	return true;
}


// Samples the unfrozen water content from 60 K below freezing up to the freezing point and returns
// false as soon as it drops while temperature rises. Equal neighbours are accepted.
bool canCreateUnfrozenWaterFunction(const Material & mat) {
	const int flags = mat.m_identification.m_flags;
	if (flags & MaterialIdentification::AIR)
		return true;
	if ((flags & MaterialIdentification::VAPOR_TIGHT) && (flags & MaterialIdentification::WATER_TIGHT))
		return true;
	if (hasPoints(mat.m_moistureStorage.m_functions[MoistureStorage::F_mwu_T]))
		return true;
	const double T0 = T_FREEZE;
	double previous = 0;
	try {
		for (int i = 0; i <= 600; ++i) {
			// The fourth power crowds the samples towards the freezing point: i = 0 gives -60 K
			// and i = 300 already -3.75 K. The last sample is set to exactly 0, where the pressure
			// becomes 0 too.
			const double d = (i == 600) ? 0.0 : -60.0*std::pow(1.0 - i/600.0, 4);
			const double T = T0 + d;
			// Pressure assigned to the temperature below freezing: about -1.2e6 at 1 K below T0,
			// rising steadily to 0 at T0. A drop in water content therefore comes from the storage
			// function and not from this relation.
			const double p = 1000.0*((4180.0 - 2108.0)*(T*std::log(T/T0) - (T - T0)) + 1220.940874977119*(T - T0));
			const double theta = 1000.0*mat.m_moistureStorage.Thetal_pl(p, T);
			// The first sample has no predecessor and only sets the starting value.
			if (i > 0 && theta < previous)
				return false;
			previous = theta;
		}
	}
	catch (std::exception &) {
		// An exception during the evaluation counts as no objection, so the caller adds no mwu(T)
		// finding in this case.
		return true;
	}
	return true;
}

} // namespace MM

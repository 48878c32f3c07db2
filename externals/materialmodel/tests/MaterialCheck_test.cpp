/*	Tests of the material plausibility check: a complete material gives only valid
	findings, and each fault of a table of faulty materials gives its finding with
	severity, problem, subject, related subject, condition and text.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include <KOR_Physics.h>
#include <KOR_Unit.h>

#include <MM_Material.h>
#include <MM_MaterialCheck.h>

#include "MM_TestHelpers.h"

namespace {

using namespace MM;

/*! Expected finding; severity 'V', 'W', 'E' or 'P'. */
struct Finding {
	// The defaults stand for a finding without related subject, condition and text. They are
	// compared like given values, so a short form such as {'E', MCP_Missing, MCS_Rho} matches only
	// a finding that leaves all three unset. The constructor is not explicit, which lets the
	// tables below use plain braces.
	Finding(char sev, int prob, int subj, int rel = MCS_None, int cond = MCC_None, const std::string & t = std::string()) :
		severity(sev), problem(prob), subject(subj), related(rel), condition(cond), text(t)
	{}
	char		severity;
	// The codes are kept as int and take the MCP_, MCS_ and MCC_ constants for problem, subject
	// and condition.
	int			problem;
	int			subject;
	int			related;
	int			condition;
	std::string	text;
};

// Turns the two flags of a result into one letter: both set gives 'P', only the error 'E', only
// the warning 'W', none 'V'. The rows expecting 'P' below all name a condition. The case with both
// flags has to be tested first, or it would come out as 'E'.
char severity(const MaterialCheckResult & r) {
	if (r.m_error && r.m_warning)
		return 'P';
	if (r.m_error)
		return 'E';
	return r.m_warning ? 'W' : 'V';
}

// All six properties must agree, the text to the letter. An entry in a list of absent findings
// therefore rules out just that one finding, not another with the same problem and different
// wording.
bool matches(const MaterialCheckResult & r, const Finding & f) {
	return severity(r) == f.severity && r.m_problem == f.problem && r.m_subject == f.subject &&
			r.m_relatedSubject == f.related && r.m_condition == f.condition && r.m_text == f.text;
}

// Prints the codes as numbers; they have to be looked up in the MCP_, MCS_ and MCC_ enumerations
// when a failure is read.
std::string describe(const MaterialCheckResult & r) {
	std::ostringstream s;
	s << severity(r) << "(" << r.m_problem << ", " << r.m_subject << ", rel " << r.m_relatedSubject
	  << ", cond " << r.m_condition << ", \"" << r.m_text << "\")";
	return s.str();
}

// Puts one finding on a line, so a failure message shows the complete result of the check.
std::string describe(const std::vector<MaterialCheckResult> & list) {
	std::string s;
	for (const MaterialCheckResult & r : list)
		s += describe(r) + "\n";
	return s;
}

// Counts instead of stopping at the first hit, so a rule that reports the same finding twice is
// noticed as 2.
int countMatches(const std::vector<MaterialCheckResult> & list, const Finding & f) {
	int n = 0;
	for (const MaterialCheckResult & r : list)
		if (matches(r, f))
			++n;
	return n;
}

void setSpline(KOR::LinearSpline & s, const std::vector<double> & x, const std::vector<double> & y) {
	s.setValues(x, y);
}

/*! A spline with points that is not valid (x not increasing). */
void setInvalidSpline(KOR::LinearSpline & s) {
	// The x values 0, 0.2, 0.1 fall at the end, which makes the spline invalid while its points
	// are kept.
	s.readValues("0 0.2 0.1", "1 2 3");
	// Both properties are needed: an empty spline would count as absent data, whereas the rules
	// under test deal with data that exist but cannot be used. In a helper, ASSERT leaves only the
	// helper, and the calling test goes on with a recorded failure.
	ASSERT_FALSE(s.valid());
	ASSERT_FALSE(s.empty());
}

void para(KOR::Parameter & p, const char * name, double value, const char * unit) {
	p.set(name, value, KOR::Unit(unit));
}

// Belongs to the last point of the lgKl function in completeMaterial, which holds the logarithm
// -7.5. The two must stay equal: one of the faulty materials raises KLEFF by just 1 % and expects
// a warning.
const double KLEFF = std::pow(10.0, -7.5);

/*! A complete material of a hygrothermal brick: every rule finds it valid. */
Material completeMaterial() {
	// The values depend on each other. THETA_EFF = 0.3 is the first value of the retention
	// function and the last x of the conductivity function, THETA_POR = 0.35 is not below it, and
	// the retention function starts at x = 0 and ends at 0. Changing one number alone would add
	// findings to every test that starts from this material.
	Material m;
	para(m.m_paraStorage[Material::MP_RHO], "RHO", 1800, "kg/m3");
	para(m.m_paraStorage[Material::MP_CE], "CE", 850, "J/kgK");
	para(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.35, "m3/m3");
	para(m.m_paraStorage[Material::MP_THETA_EFF], "THETA_EFF", 0.3, "m3/m3");
	para(m.m_paraTransport[Material::MP_LAMBDA], "LAMBDA", 0.6, "W/mK");
	para(m.m_paraTransport[Material::MP_AW], "AW", 0.1, "kg/m2s05");
	para(m.m_paraTransport[Material::MP_MEW], "MEW", 10, "-");
	para(m.m_paraTransport[Material::MP_KLEFF], "KLEFF", KLEFF, "s");
	para(m.m_paraTransport[Material::MP_KG], "KG", 1e-9, "s");
	setSpline(m.m_moistureStorage.m_functions[MoistureStorage::F_Thetal_pC_de], {0, 3, 5, 7, 9}, {0.3, 0.25, 0.15, 0.05, 0});
	// Conductivity is stored as log10, hence the negative values; they rise strictly, as the
	// monotonicity rule demands.
	setSpline(m.m_moistureTransport[0].m_functions[MoistureTransport::F_lgKl_Thetal], {0, 0.1, 0.2, 0.3}, {-14, -11, -9, -7.5});
	return m;
}

// Listed in the order in which checkMaterial reports them, because expectExactly compares by
// position. Functions the material does not have, such as lambda(T), give no finding at all.
const std::vector<Finding> COMPLETE_FINDINGS = {
	{'V', MCP_Valid, MCS_Rho}, {'V', MCP_Valid, MCS_Lambda}, {'V', MCP_Valid, MCS_Ce},
	{'V', MCP_Valid, MCS_ThetaEff}, {'V', MCP_Valid, MCS_ThetaPor}, {'V', MCP_Valid, MCS_ThetaLpC},
	{'V', MCP_Valid, MCS_KlThetaL}, {'V', MCP_Valid, MCS_KlEff}, {'V', MCP_Valid, MCS_Aw},
	{'V', MCP_Valid, MCS_Mew}, {'V', MCP_Valid, MCS_Kg}
};

// Compares number, order and content, so an additional finding fails as well as a missing one.
void expectExactly(const std::vector<MaterialCheckResult> & list, const std::vector<Finding> & expected) {
	// Must be an ASSERT: with lists of different length the loop could read past the end of
	// expected.
	ASSERT_EQ(list.size(), expected.size()) << describe(list);
	for (std::size_t i = 0; i < list.size(); ++i)
		EXPECT_TRUE(matches(list[i], expected[i])) << i << ": " << describe(list[i]);
}

TEST(MaterialCheck, CompleteMaterialIsValidThroughout) {
	// Catches the messages issued during the check and gives the previous handler back when the
	// test ends.
	MMTest::MessageRecorder quiet;
	const Material m = completeMaterial();
	const std::vector<MaterialCheckResult> list = checkMaterial(m, false);
	expectExactly(list, COMPLETE_FINDINGS);
	// Summarises the list that was just compared: with nothing but valid findings both summaries
	// must be true.
	EXPECT_TRUE(noHygrothermalErrors(list));
	EXPECT_TRUE(noThermalErrors(list));
}

// The material lacks all moisture and air data. The full check would report that as errors, as the
// rows NoThetaEff and NoAirTransport show; with the second argument true only density,
// conductivity and heat capacity are examined.
TEST(MaterialCheck, ThermalOnlyStopsAfterTheThermalRules) {
	MMTest::MessageRecorder quiet;
	Material m;
	para(m.m_paraStorage[Material::MP_RHO], "RHO", 1800, "kg/m3");
	para(m.m_paraStorage[Material::MP_CE], "CE", 850, "J/kgK");
	para(m.m_paraTransport[Material::MP_LAMBDA], "LAMBDA", 0.6, "W/mK");
	expectExactly(checkMaterial(m, true), { {'V', MCP_Valid, MCS_Rho}, {'V', MCP_Valid, MCS_Lambda}, {'V', MCP_Valid, MCS_Ce} });
}


/*! One faulty material: a change of the complete material and the findings it must give. */
struct FaultCase {
	// Becomes part of the test name, so it must be unique and consist of letters, digits and
	// underscores.
	const char *					name;
	// Receives a fresh complete material, so faults cannot carry over from one row to the next.
	std::function<void(Material &)>	change;
	// Each of these must occur exactly once. Further findings are allowed, since one change often
	// touches several rules.
	std::vector<Finding>			present;
	// Findings that must not occur, used mostly to show that a rule is skipped or that a value
	// lies just within a limit.
	std::vector<Finding>			absent;
};

class MaterialCheckFaults : public ::testing::TestWithParam<FaultCase> {};

// Builds the complete material, applies the single change of the row and then searches the result
// for the listed findings, independent of their order.
TEST_P(MaterialCheckFaults, GivesItsFindings) {
	MMTest::MessageRecorder quiet;
	const FaultCase & c = GetParam();
	Material m = completeMaterial();
	c.change(m);
	const std::vector<MaterialCheckResult> list = checkMaterial(m, false);
	for (const Finding & f : c.present)
		EXPECT_EQ(countMatches(list, f), 1) << f.severity << "(" << f.problem << ", " << f.subject << ") \""
											<< f.text << "\" in\n" << describe(list);
	for (const Finding & f : c.absent)
		EXPECT_EQ(countMatches(list, f), 0) << f.severity << "(" << f.problem << ", " << f.subject << ") in\n" << describe(list);
}

using MI = MaterialIdentification;

// These helpers return references into the given material, so assigning to the result or clearing
// it changes the material itself. The transport helpers address element 0 of their arrays only.
KOR::LinearSpline & lambdaFunc(Material & m, int f) { return m.m_thermalTransport[0].m_functions[f]; }
KOR::LinearSpline & storageFunc(Material & m, int f) { return m.m_moistureStorage.m_functions[f]; }
KOR::LinearSpline & transportFunc(Material & m, int f) { return m.m_moistureTransport[0].m_functions[f]; }
KOR::LinearSpline & kgFunc(Material & m) { return m.m_airTransport[0].m_functions[AirTransport::F_Kg_Thetal]; }

/*! log10 of the vapour permeability of still air divided by MEW = 10. */
const double LG_KV_MEW10 = std::log10(2.662e-5/(461.89*10*296.15));

// Each row holds the name, the change, the findings expected once and the findings that must be
// missing. Neighbouring rows often form pairs around a limit: lambda(T) from 0.5 at 0 to 0.7 at 46
// gives 0.6 at 23 and matches LAMBDA, while 0.5 to 0.9 over 0 to 40 gives 0.73 and does not.
const FaultCase FAULT_CASES[] = {
	{ "MissingDensity", [](Material & m) { m.m_paraStorage[Material::MP_RHO].clear(); },
	  { {'E', MCP_Missing, MCS_Rho} }, {} },
	{ "LambdaTooSmall", [](Material & m) { para(m.m_paraTransport[Material::MP_LAMBDA], "LAMBDA", 1e-21, "W/mK"); },
	  { {'E', MCP_NotAllowed, MCS_Lambda, MCS_None, MCC_None, "LambdaDry is smaller than 1e-20"} }, {} },
	{ "LambdaThetalStartsAboveZero", [](Material & m) { setSpline(lambdaFunc(m, ThermalTransport::F_lambda_Thetal), {0.01, 0.3}, {0.6, 1.5}); },
	  { {'V', MCP_Valid, MCS_LambdaThetaL}, {'W', MCP_FirstX, MCS_LambdaThetaL, MCS_None, MCC_None, "The minimum Theta_l value should be zero!"} }, {} },
	{ "LambdaThetalEndsBeforeThetaEff", [](Material & m) { setSpline(lambdaFunc(m, ThermalTransport::F_lambda_Thetal), {0, 0.2}, {0.6, 1.5}); },
	  { {'W', MCP_LastX, MCS_LambdaThetaL, MCS_ThetaEff, MCC_None, "The maximum Thetal value should be equal to THETA_EFF!"} }, {} },
	{ "LambdaThetalDryValueDiffers", [](Material & m) { setSpline(lambdaFunc(m, ThermalTransport::F_lambda_Thetal), {0, 0.3}, {0.7, 1.5}); },
	  { {'W', MCP_FirstValue, MCS_LambdaThetaL, MCS_Lambda, MCC_None, "The lambda-value at zero must match LAMBDA!"} }, {} },
	{ "LambdaTAt23Differs", [](Material & m) { setSpline(lambdaFunc(m, ThermalTransport::F_lambda_T), {0, 40}, {0.5, 0.9}); },
	  { {'W', MCP_ValueAtReference, MCS_LambdaT, MCS_Lambda, MCC_None, "The lambda-value at 23\xC2\xB0" "C must match LAMBDA!"},
		{'V', MCP_Valid, MCS_LambdaT} }, {} },
	{ "LambdaTAt23Matches", [](Material & m) { setSpline(lambdaFunc(m, ThermalTransport::F_lambda_T), {0, 46}, {0.5, 0.7}); },
	  { {'V', MCP_Valid, MCS_LambdaT} }, { {'W', MCP_ValueAtReference, MCS_LambdaT, MCS_Lambda, MCC_None, "The lambda-value at 23\xC2\xB0" "C must match LAMBDA!"} } },
	{ "LambdaIceInvalid", [](Material & m) { setInvalidSpline(lambdaFunc(m, ThermalTransport::F_lambda_Thetaice)); },
	  { {'E', MCP_InvalidFunction, MCS_LambdaThetaIce, MCS_None, MCC_None, "Data for Lambda(ThetaIce) exist but function is not valid.!"} }, {} },
	{ "NoThermalStorage", [](Material & m) { m.m_paraStorage[Material::MP_CE].clear(); },
	  { {'E', MCP_Missing, MCS_Ce, MCS_None, MCC_None, "No data for thermal storage given (no parameter ce and no U(T) function)!"} }, {} },
	{ "EnergyFunctionWithoutCe", [](Material & m) {
		// The row before clears the same parameter and expects an error. Here the energy function
		// added next provides thermal storage, so only a warning about the missing parameter
		// remains.
		m.m_paraStorage[Material::MP_CE].clear();
		setSpline(m.m_thermalStorage.m_functions[ThermalStorage::F_u_T], {253.15, 313.15}, {0, 1e8}); },
	  { {'W', MCP_Missing, MCS_Ce, MCS_None, MCC_None, "U(T) function given but no parameter ce!"} }, {} },
	{ "InvalidEnergyFunction", [](Material & m) { setInvalidSpline(m.m_thermalStorage.m_functions[ThermalStorage::F_u_T]); },
	  { {'E', MCP_InvalidFunction, MCS_UT} }, { {'V', MCP_Valid, MCS_Ce} } },
	{ "AirWithThetaEff", [](Material & m) { m.m_identification.m_flags = MI::AIR; },
	  { {'V', MCP_Valid, MCS_FlagAir}, {'W', MCP_NotAllowed, MCS_FlagAir, MCS_ThetaEff, MCC_None, "Material is air and Theta_Eff exist."},
		{'W', MCP_NotAllowed, MCS_FlagAir, MCS_ThetaPor, MCC_None, "Material is air and Theta_Por exist."} },
	  { {'V', MCP_Valid, MCS_ThetaEff}, {'V', MCP_Valid, MCS_ThetaLpC} } },
	{ "TightWithStorageData", [](Material & m) {
		// The two flags together are reported under a subject of their own, not as two single
		// flags.
		m.m_identification.m_flags = MI::VAPOR_TIGHT | MI::WATER_TIGHT;
		// The retention function is already part of the complete material; adding the isotherm
		// makes both storage functions present, so each must be named in its own contradiction.
		setSpline(storageFunc(m, MoistureStorage::F_Thetal_RH), {0, 1}, {0, 0.3}); },
	  { {'V', MCP_Valid, MCS_FlagsWaterAndVaporTight},
		{'W', MCP_NotAllowed, MCS_FlagsWaterAndVaporTight, MCS_ThetaEff, MCC_None, "Material is water and vapor tight and Theta_Eff exist."},
		{'W', MCP_NotAllowed, MCS_FlagsWaterAndVaporTight, MCS_ThetaPor, MCC_None, "Material is water and vapor tight and Theta_Por exist."},
		{'W', MCP_ContradictsData, MCS_FlagsWaterAndVaporTight, MCS_ThetaLpC, MCC_None, "Material is water and vapor tight and moisture retention exist."},
		{'W', MCP_ContradictsData, MCS_FlagsWaterAndVaporTight, MCS_ThetaLRH, MCC_None, "Material is water and vapor tight and sorption isotherm exist."} },
	  {} },
	{ "NoThetaEff", [](Material & m) { m.m_paraStorage[Material::MP_THETA_EFF].clear(); },
	  { {'E', MCP_Missing, MCS_ThetaEff, MCS_None, MCC_None, "Theta_Eff not given! It is necessary for moisture storage"},
		{'W', MCP_ContradictsData, MCS_ThetaLpC, MCS_ThetaEff, MCC_None, "Thetal(pc) exist but not Theta_Eff."} }, {} },
	{ "PorosityBelowThetaEff", [](Material & m) { para(m.m_paraStorage[Material::MP_THETA_POR], "THETA_POR", 0.25, "m3/m3"); },
	  { {'W', MCP_SmallerThanRelated, MCS_ThetaPor, MCS_ThetaEff, MCC_None, "Theta_Por is smaller than Theta_Eff!"} }, {} },
	{ "NoPorosity", [](Material & m) { m.m_paraStorage[Material::MP_THETA_POR].clear(); },
	  { {'W', MCP_Missing, MCS_ThetaPor, MCS_None, MCC_None, "Theta_Por not given!"},
		{'E', MCP_Missing, MCS_ThetaPor, MCS_VaporTransport, MCC_None, "Material is not vapor tight and Theta_Por doesn't exist."} }, {} },
	{ "NoStorageAtAll", [](Material & m) { storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear(); },
	  { {'E', MCP_NoMoistureStorage, MCS_MoistureStorageSection, MCS_None, MCC_None, "No moisture storage function or model given"} }, {} },
	{ "GaussModel", [](Material & m) {
		// Without this function and without a model the check reports missing moisture storage, as
		// in the row before. The model entry has to take its place.
		storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear();
		// An empty container is enough: the finding depends on the key "GAUSS", not on model
		// parameters.
		m.m_moistureStorage.m_modelData["GAUSS"] = ModelDataContainer(); },
	  { {'W', MCP_CreatedFromModel, MCS_ModelGauss, MCS_None, MCC_None, "Moisture storage function is created from GAUSS model"},
		{'V', MCP_Valid, MCS_ModelGauss} }, {} },
	{ "VanGenuchtenModel", [](Material & m) {
		// Same setup as for GAUSS; only the key differs, which turns the warning into an error.
		storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear();
		m.m_moistureStorage.m_modelData["VAN_GENUCHTEN"] = ModelDataContainer(); },
	  { {'E', MCP_ModelNotSupported, MCS_ModelVanGenuchten, MCS_None, MCC_None, "Only GAUSS model for moisture storage is currently supported"} }, {} },
	{ "TwoModels", [](Material & m) {
		storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear();
		// Two entries give one error about the number of models, reported for the model section
		// and not for either model.
		m.m_moistureStorage.m_modelData["GAUSS"] = ModelDataContainer();
		m.m_moistureStorage.m_modelData["VAN_GENUCHTEN"] = ModelDataContainer(); },
	  { {'E', MCP_MoreThanOneModel, MCS_MoistureStorageModel, MCS_None, MCC_None, "More than one model for moisture storage given"} }, {} },
	{ "UnknownModel", [](Material & m) {
		storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear();
		// A key that is neither of the two known names is reported as unknown, which differs from
		// the known but unsupported VAN_GENUCHTEN.
		m.m_moistureStorage.m_modelData["BROOKS_COREY"] = ModelDataContainer(); },
	  { {'E', MCP_UnknownModel, MCS_MoistureStorageModel, MCS_None, MCC_None, "Unknown model for moisture storage given"} }, {} },
	{ "RetentionLastValueNotExactlyZero", [](Material & m) {
		// Shows that the two ends are judged differently: a first x of 0.0005 still passes as 0,
		// whereas a last value of 1e-6 is already reported as not 0.
		setSpline(storageFunc(m, MoistureStorage::F_Thetal_pC_de), {0.0005, 3, 5, 7, 9}, {0.3, 0.25, 0.15, 0.05, 1e-6}); },
	  { {'W', MCP_LastValue, MCS_ThetaLpC, MCS_None, MCC_None, "Last value of Thetal(pc) is not 0."} },
	  { {'W', MCP_FirstX, MCS_ThetaLpC, MCS_None, MCC_None, "First x value of Thetal(pc) is not 0."} } },
	{ "RetentionStartsBelowThetaEffAndAboveZero", [](Material & m) {
		// Starts at 0.28 instead of THETA_EFF = 0.3 and at x = 1 instead of 0, which gives two
		// separate warnings.
		setSpline(storageFunc(m, MoistureStorage::F_Thetal_pC_de), {1, 3, 5, 7, 9}, {0.28, 0.25, 0.15, 0.05, 0}); },
	  { {'W', MCP_FirstValue, MCS_ThetaLpC, MCS_ThetaEff, MCC_None, "First value of Thetal(pc) is not Theta_Eff."},
		{'W', MCP_FirstX, MCS_ThetaLpC, MCS_None, MCC_None, "First x value of Thetal(pc) is not 0."} }, {} },
	{ "RetentionRising", [](Material & m) {
		// The value rises from 0.25 to 0.27 between x = 3 and x = 5, while a retention function
		// has to fall throughout.
		setSpline(storageFunc(m, MoistureStorage::F_Thetal_pC_de), {0, 3, 5, 7, 9}, {0.3, 0.25, 0.27, 0.05, 0}); },
	  { {'P', MCP_NotMonotonic, MCS_ThetaLpC, MCS_None, MCC_StrictMonotonicCheck} }, {} },
	{ "CapillaryPressureFunctionFaults", [](Material & m) {
		// One function with four faults: it starts at 0.01 instead of 0, ends at 0.25 instead of
		// 0.3, its last value is 1 instead of 0, and the equal values 7 and 7 break strict
		// monotonicity although nothing rises.
		setSpline(storageFunc(m, MoistureStorage::F_pC_Thetal_de), {0.01, 0.1, 0.2, 0.25}, {9, 7, 7, 1}); },
	  { {'V', MCP_Valid, MCS_pCThetaL}, {'P', MCP_NotMonotonic, MCS_pCThetaL, MCS_None, MCC_StrictMonotonicCheck},
		{'W', MCP_LastX, MCS_pCThetaL, MCS_ThetaEff, MCC_None, "Last x value of pc(Thetal) is not Theta_Eff."},
		{'W', MCP_FirstX, MCS_pCThetaL, MCS_None, MCC_None, "First x value of pc(Thetal) is not 0."},
		{'W', MCP_LastValue, MCS_pCThetaL, MCS_None, MCC_None, "Last value of pc(Thetal) is not 0."} }, {} },
	{ "SorptionIsothermWithoutReverse", [](Material & m) {
		// Leaves the sorption isotherm as the only storage function of the material.
		storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear();
		// The drop from 0.05 to 0.04 means that a moisture content can belong to more than one
		// humidity. The function stays valid in itself, but its reverse cannot be built, so both
		// findings are expected.
		setSpline(storageFunc(m, MoistureStorage::F_Thetal_RH), {0, 0.5, 0.8, 1}, {0, 0.05, 0.04, 0.3}); },
	  { {'V', MCP_Valid, MCS_ThetaLRH}, {'P', MCP_NotMonotonic, MCS_ThetaLRH, MCS_None, MCC_StrictMonotonicCheck},
		{'W', MCP_InvalidFunction, MCS_RHThetaL, MCS_None, MCC_None, "Cannot create reverse function of Thetal(RH) function"} }, {} },
	{ "InvalidSorptionIsotherm", [](Material & m) {
		storageFunc(m, MoistureStorage::F_Thetal_pC_de).clear();
		// An isotherm with points in the wrong order is an error of the function itself, unlike
		// the merely non-monotonic one in the row before.
		setInvalidSpline(storageFunc(m, MoistureStorage::F_Thetal_RH)); },
	  { {'E', MCP_InvalidFunction, MCS_ThetaLRH} }, {} },
	{ "SteepHighMoistureEnd", [](Material & m) {
		// The numbers of the expected text come from the first segment. Content falls by 0.2 of
		// 0.3, which is 66.6667 %. With x as log10 of the pressure the segment spans 10^1 - 10^0 =
		// 9, so the slope is 0.2/9 = 0.02222, and divided by 1e-4 this gives 222.222.
		setSpline(storageFunc(m, MoistureStorage::F_Thetal_pC_de), {0, 1, 5, 7, 9}, {0.3, 0.1, 0.05, 0.01, 0}); },
	  { {'W', MCP_HighMoistureTransition, MCS_ThetaLpC, MCS_None, MCC_None,
		 "High-moisture transition has a slope ratio of 222.222 and contains 66.6667% of Theta_Eff."} }, {} },
	{ "UnfrozenWaterEndsAboveFreezing", [](Material & m) {
		// The last temperature, 275.15 K, is 2 K above the freezing point of 273.15 K; the finding
		// carries the ice forming condition.
		setSpline(storageFunc(m, MoistureStorage::F_mwu_T), {253.15, 275.15}, {10, 300}); },
	  { {'V', MCP_Valid, MCS_MwuT},
		{'P', MCP_LastX, MCS_MwuT, MCS_FreezingPoint, MCC_IceForming, "Last x value of mwu(T) is bigger than 0\xC2\xB0" "C."} }, {} },
	{ "UnfrozenWaterFalling", [](Material & m) {
		// Ends exactly at 273.15 K, which is still allowed, hence the absent finding. The dip from
		// 10 to 5 breaks only monotonicity.
		setSpline(storageFunc(m, MoistureStorage::F_mwu_T), {253.15, 263.15, 273.15}, {10, 5, 300}); },
	  { {'P', MCP_NotMonotonic, MCS_MwuT, MCS_None, MCC_StrictMonotonicCheck} },
	  { {'P', MCP_LastX, MCS_MwuT, MCS_FreezingPoint, MCC_IceForming, "Last x value of mwu(T) is bigger than 0\xC2\xB0" "C."} } },
	{ "NoLiquidTransport", [](Material & m) { transportFunc(m, MoistureTransport::F_lgKl_Thetal).clear(); },
	  { {'E', MCP_NoLiquidTransport, MCS_LiquidTransport, MCS_None, MCC_None, "Material is not water tight and no liquid transport function exist."} }, {} },
	{ "ConductivityFaults", [](Material & m) {
		// Removing the parameter also removes the reference for the last value, so the row expects
		// a missing KlEff and no finding about the end value.
		m.m_paraTransport[Material::MP_KLEFF].clear();
		// Starts at 0.01 instead of 0 and ends at 0.28 instead of 0.3, so both ends of the x range
		// are reported.
		setSpline(transportFunc(m, MoistureTransport::F_lgKl_Thetal), {0.01, 0.1, 0.2, 0.25, 0.28}, {-14, -11, -12, -13, -8}); },
	  { {'W', MCP_Missing, MCS_KlEff, MCS_None, MCC_None, "Kl(Thetal) exist but Kleff not given!"},
		{'W', MCP_FirstX, MCS_KlThetaL, MCS_None, MCC_None, "First Thetal value in Kl(Thetal) must be 0."},
		{'W', MCP_LastX, MCS_KlThetaL, MCS_ThetaEff, MCC_None, "Last Thetal value in Kl(Thetal) must be ThetaEff."},
		// two falling segments give one finding
		{'P', MCP_NotMonotonic, MCS_KlThetaL, MCS_None, MCC_StrictMonotonicCheck, "Kl(Thetal) function must be monotonic increasing."} }, {} },
	{ "ConductivityEndDiffersFromKlEff", [](Material & m) { para(m.m_paraTransport[Material::MP_KLEFF], "KLEFF", KLEFF*1.01, "s"); },
	  { {'W', MCP_LastValue, MCS_KlThetaL, MCS_KlEff, MCC_None, "Last Kl value in Kl(Thetal) must be KlEff."} }, {} },
	{ "KlEffWithoutAw", [](Material & m) { m.m_paraTransport[Material::MP_AW].clear(); },
	  { {'W', MCP_Missing, MCS_Aw, MCS_KlEff, MCC_None, "Kl_eff exist but Aw doesn't exist. Scaling of Kl(Thetal) by using Aw not possible."} }, {} },
	{ "DiffusivityWithoutConductivity", [](Material & m) {
		// With the conductivity gone, diffusivity is the only liquid transport function. It is
		// enough to avoid the error about missing liquid transport, but it brings a finding bound
		// to the Kirchhoff condition.
		transportFunc(m, MoistureTransport::F_lgKl_Thetal).clear();
		setSpline(transportFunc(m, MoistureTransport::F_lgDl_Thetal), {0, 0.3}, {-10, -6}); },
	  { {'V', MCP_Valid, MCS_DlThetaL}, {'W', MCP_Missing, MCS_DlEff},
		{'P', MCP_Conflict, MCS_DlThetaL, MCS_KlThetaL, MCC_KirchhoffOff, "Dl(Thetal) exists without Kl(Thetal). The Kirchhoff-potential calculation must be enabled."} },
	  { {'E', MCP_NoLiquidTransport, MCS_LiquidTransport, MCS_None, MCC_None, "Material is not water tight and no liquid transport function exist."} } },
	{ "DiffusivityAndConductivity", [](Material & m) {
		// Far from the end of the function set next, whose last value -7 means 1e-7 m2/s against
		// 2e-6 m2/s here.
		para(m.m_paraTransport[Material::MP_DLEFF], "DLEFF", 2e-6, "m2/s");
		// Ends at 0.25 instead of 0.3 and falls from -6 to -7 in the last segment. As conductivity
		// is still present, the conflict is only a warning that diffusivity is not used.
		setSpline(transportFunc(m, MoistureTransport::F_lgDl_Thetal), {0, 0.2, 0.25}, {-10, -6, -7}); },
	  { {'V', MCP_Valid, MCS_DlEff},
		{'W', MCP_Conflict, MCS_DlThetaL, MCS_KlThetaL, MCC_None, "Dl(Thetal) and Kl(Thetal) exist! Only Kl(Thetal) will be used."},
		{'W', MCP_LastX, MCS_DlThetaL, MCS_ThetaEff},
		{'W', MCP_LastValue, MCS_DlThetaL, MCS_DlEff, MCC_None, "Last Dl value in Dl(Thetal) must be DlEff."},
		{'P', MCP_NotMonotonic, MCS_DlThetaL, MCS_None, MCC_StrictMonotonicCheck, "Dl(Thetal) function must be monotonic increasing."} },
	  { {'P', MCP_Conflict, MCS_DlThetaL, MCS_KlThetaL, MCC_KirchhoffOff, "Dl(Thetal) exists without Kl(Thetal). The Kirchhoff-potential calculation must be enabled."} } },
	{ "WaterTightWithLiquidData", [](Material & m) { m.m_identification.m_flags = MI::WATER_TIGHT; },
	  { {'V', MCP_Valid, MCS_FlagWaterTight},
		{'W', MCP_NotAllowed, MCS_FlagWaterTight, MCS_KlEff, MCC_None, "Material is water tight and Kl_Eff exist."},
		{'W', MCP_NotAllowed, MCS_FlagWaterTight, MCS_Aw, MCC_None, "Material is water tight and Aw exist."},
		{'W', MCP_ContradictsData, MCS_FlagWaterTight, MCS_KlThetaL, MCC_None, "Material is water atight and Kl(Thetal) function exist."} },
	  { {'V', MCP_Valid, MCS_KlThetaL} } },
	{ "VapourTightWithMew", [](Material & m) { m.m_identification.m_flags = MI::VAPOR_TIGHT; },
	  { {'V', MCP_Valid, MCS_FlagVaporTight},
		{'W', MCP_NotAllowed, MCS_FlagVaporTight, MCS_Mew, MCC_None, "Material is vapor tight and myDry exist."} },
	  { {'V', MCP_Valid, MCS_Mew} } },
	{ "NoVapourTransport", [](Material & m) { m.m_paraTransport[Material::MP_MEW].clear(); },
	  { {'E', MCP_Missing, MCS_Mew, MCS_KvThetaL, MCC_None, "Material is not vapor tight and no vapor transport model exist (no myDry and no Kv(Thetal))."} }, {} },
	{ "VapourPermeabilityMatchingMew", [](Material & m) {
		// Starts exactly at the value derived from MEW and reaches to 0.35. Vapour permeability is
		// defined up to THETA_POR, not up to THETA_EFF as the liquid functions are.
		setSpline(transportFunc(m, MoistureTransport::F_lgKv_Thetal), {0, 0.35}, {LG_KV_MEW10, LG_KV_MEW10 + 1}); },
	  { {'V', MCP_Valid, MCS_KvThetaL} },
	  { {'W', MCP_FirstValue, MCS_KvThetaL, MCS_Mew, MCC_None, "Thirst Kv value in Kv(Thetal) must correspond to myDry."} } },
	{ "VapourPermeabilityOffMew", [](Material & m) {
		// The logarithm is about -10.71, so the factor 1.01 lowers it by roughly 0.11 and the
		// permeability itself by about 22 %. The last x of 0.3 equals THETA_EFF but misses
		// THETA_POR = 0.35.
		setSpline(transportFunc(m, MoistureTransport::F_lgKv_Thetal), {0.01, 0.3}, {LG_KV_MEW10*1.01, LG_KV_MEW10 + 1}); },
	  { {'W', MCP_FirstValue, MCS_KvThetaL, MCS_Mew, MCC_None, "Thirst Kv value in Kv(Thetal) must correspond to myDry."},
		{'W', MCP_FirstX, MCS_KvThetaL, MCS_None, MCC_None, "First Thetal value in Kv(Thetal) must be 0."},
		{'W', MCP_LastX, MCS_KvThetaL, MCS_ThetaPor, MCC_None, "Last Thetal value in Kv(Thetal) must be ThetaPor."} }, {} },
	{ "AirTightWithKg", [](Material & m) { m.m_identification.m_flags = MI::AIR_TIGHT; },
	  { {'V', MCP_Valid, MCS_FlagAirTight}, {'W', MCP_NotAllowed, MCS_Kg, MCS_FlagAirTight, MCC_None, "Material is air tight and Kg exist."} },
	  { {'V', MCP_Valid, MCS_Kg} } },
	{ "NoAirTransport", [](Material & m) { m.m_paraTransport[Material::MP_KG].clear(); },
	  { {'E', MCP_Missing, MCS_Kg, MCS_None, MCC_None, "Material is not air tight and Kg doesn't exist."},
		{'E', MCP_NoAirTransport, MCS_Kg, MCS_None, MCC_None, "Material is not air tight and transport function is given (no Kg(Thetal) and no Para Kg)."} }, {} },
	{ "KgTooSmall", [](Material & m) { para(m.m_paraTransport[Material::MP_KG], "KG", 1e-21, "s"); },
	  { {'E', MCP_NotAllowed, MCS_Kg, MCS_None, MCC_None, "Material is not air tight and Kg is smaller than 1e-20s."} }, {} },
	{ "AirPermeabilityFunctionFaults", [](Material & m) { setSpline(kgFunc(m), {0.01, 0.3}, {1e-9, -1e-12}); },
	  { {'V', MCP_Valid, MCS_KgThetaL},
		{'E', MCP_FirstX, MCS_KgThetaL, MCS_None, MCC_None, "First Thetal value in Kg(Thetal) must be 0."},
		{'E', MCP_LastX, MCS_KgThetaL, MCS_ThetaPor, MCC_None, "Last Thetal value in Kg(Thetal) must be ThetaPor."},
		{'E', MCP_ValueAtReference, MCS_KgThetaL, MCS_None, MCC_None, "All y values in Kg(Thetal) must be greater than 0."} }, {} },
	{ "InvalidAirPermeabilityFunction", [](Material & m) { setInvalidSpline(kgFunc(m)); },
	  { {'E', MCP_InvalidFunction, MCS_KgThetaL} }, {} }
};

// Names the tests after the rows, so a failure shows the fault and not just a running number.
INSTANTIATE_TEST_SUITE_P(FaultyMaterials, MaterialCheckFaults, ::testing::ValuesIn(FAULT_CASES),
	[](const ::testing::TestParamInfo<FaultCase> & info) { return std::string(info.param.name); });


// Combines the flag with a missing Kg. Taken alone, a missing Kg is an error and the flag with a
// Kg is a warning; together they are consistent.
TEST(MaterialCheck, AirTightWithoutKgGivesOnlyItsFlagInTheAirPart) {
	MMTest::MessageRecorder quiet;
	Material m = completeMaterial();
	m.m_identification.m_flags = MI::AIR_TIGHT;
	m.m_paraTransport[Material::MP_KG].clear();
	const std::vector<MaterialCheckResult> list = checkMaterial(m, false);
	// Protects the call of back() below, which is undefined for an empty vector.
	ASSERT_FALSE(list.empty());
	// The air rules run last, so their single finding is expected at the end of the list.
	EXPECT_TRUE(matches(list.back(), Finding{'V', MCP_Valid, MCS_FlagAirTight})) << describe(list);
	for (const MaterialCheckResult & r : list)
		EXPECT_FALSE(isAirTransportSubject(r.m_subject) && r.m_subject != MCS_FlagAirTight) << describe(r);
}

TEST(MaterialCheck, SubjectGroupsAndErrorSummaries) {
	// Pairs each predicate with the subject numbers it must accept. The numbers are written out on
	// purpose of comparison with the enumeration, so inserting a subject constant in the middle
	// shifts them and requires new lists. No number appears in two lists.
	const std::pair<bool (*)(int), std::vector<int>> groups[] = {
		{ isThermalTransportSubject, {0, 1, 2, 18} },
		{ isThermalStorageSubject, {3, 23, 24} },
		{ isMoistureStorageSubject, {4, 5, 6, 7, 8, 9, 16, 17, 28, 29, 30, 31, 32} },
		{ isMoistureTransportSubject, {10, 11, 12, 13, 14, 19, 20, 21, 22, 33, 34, 36} },
		{ isAirTransportSubject, {15, 25, 35} }
	};
	for (const auto & g : groups)
		for (int s = 0; s <= MCS_None; ++s) {
			// Tests every subject against every predicate, so a subject accepted by a wrong group
			// fails just like one that is not accepted by its own.
			const bool member = std::find(g.second.begin(), g.second.end(), s) != g.second.end();
			EXPECT_EQ(g.first(s), member) << s;
		}

	// Builds a result from its two flags and a subject; the problem code is the same throughout
	// because the summaries are tested by flags and subject.
	auto finding = [](bool e, bool w, int subject) {
		MaterialCheckResult r(e, w, MCP_Missing);
		r.m_subject = subject;
		return r;
	};
	EXPECT_TRUE(noHygrothermalErrors({}));
	// An error in the air part does not count for the hygrothermal summary.
	EXPECT_TRUE(noHygrothermalErrors({ finding(true, false, MCS_Kg) }));
	// Neither a result with both flags set nor a pure warning counts as an error; only the error
	// flag alone does.
	EXPECT_TRUE(noHygrothermalErrors({ finding(true, true, MCS_KlThetaL), finding(false, true, MCS_Rho) }));
	EXPECT_FALSE(noHygrothermalErrors({ finding(true, false, MCS_Rho) }));
	EXPECT_FALSE(noHygrothermalErrors({ finding(true, false, MCS_ThetaEff) }));
	// The same moisture storage error that fails the hygrothermal summary one line above leaves
	// the thermal one untouched.
	EXPECT_TRUE(noThermalErrors({ finding(true, false, MCS_ThetaEff) }));
	EXPECT_FALSE(noThermalErrors({ finding(true, false, MCS_LambdaT) }));
}

TEST(MaterialCheck, SteepHighMoistureTransitionOfTheSorptionIsotherm) {
	MoistureStorage s;
	// Start with values the function cannot leave by accident: the zeros checked below must have
	// been written by the call, even though it returns false.
	double ratio = -1, share = -1;
	EXPECT_FALSE(hasSteepHighMoistureTransition(s, 0.3, ratio, share));
	EXPECT_EQ(ratio, 0);
	EXPECT_EQ(share, 0);

	// last segment from 95 % to 100 % RH holds 0.25 of 0.3
	setSpline(s.m_functions[MoistureStorage::F_Thetal_RH], {0, 0.95, 1}, {0, 0.05, 0.3});
	ASSERT_TRUE(hasSteepHighMoistureTransition(s, 0.3, ratio, share));
	// The isotherm is given over humidity, but the slope is taken over capillary pressure. Both
	// ends of the segment are therefore converted at 293.15 K, and the difference is the width of
	// the segment.
	const double dp = std::fabs(KOR::capillaryPressureFromRelHumidity(1, 293.15) -
								KOR::capillaryPressureFromRelHumidity(0.95, 293.15));
	// The segment holds 0.3 - 0.05 = 0.25, which is 83.3 % of THETA_EFF.
	EXPECT_NEAR(share, 0.25/0.3, 1e-12);
	const double slope = 0.25/dp;
	// The larger slope is divided by the smaller one, so the ratio is at least 1 whichever side is
	// steeper. The tolerance is relative because the size of the ratio depends on the pressure
	// difference.
	EXPECT_NEAR(ratio, std::max(slope, 1e-4)/std::min(slope, 1e-4), 1e-9*ratio);

	// less than half of THETA_EFF in the segment is no transition
	EXPECT_FALSE(hasSteepHighMoistureTransition(s, 0.6, ratio, share));
	// A THETA_EFF of 0 must give false, as the share is measured against it and would otherwise
	// need a division by zero. The call before relates 0.25 to 0.6, about 42 %.
	EXPECT_FALSE(hasSteepHighMoistureTransition(s, 0, ratio, share));
}

// Goes through the cases in which the answer must be true: air, a material tight to both water and
// vapour, and the complete material before and after preparation.
TEST(MaterialCheck, UnfrozenWaterFunctionCanBeDerived) {
	MMTest::MessageRecorder quiet;
	Material air;
	air.m_identification.m_flags = MI::AIR;
	// Neither this material nor the tight one below holds any storage data; the flags alone
	// decide.
	EXPECT_TRUE(canCreateUnfrozenWaterFunction(air));
	Material tight;
	tight.m_identification.m_flags = MI::VAPOR_TIGHT | MI::WATER_TIGHT;
	EXPECT_TRUE(canCreateUnfrozenWaterFunction(tight));
	// a material not prepared for calculation has no usable storage function: the sampling stops
	Material m = completeMaterial();
	EXPECT_TRUE(canCreateUnfrozenWaterFunction(m));
	// a prepared storage function rising with the liquid pressure passes the sampling
	m.prepareCalculation(true);
	EXPECT_TRUE(canCreateUnfrozenWaterFunction(m));
}

} // namespace

/*	Base parameter changes of the material editor and their follow-ups, on materials made in code,
	with the questions answered by a recording host; expected values computed by hand.
*/
#include <cmath>
#include <map>

#include <QStringList>

#include <gtest/gtest.h>

#include <MM_Material.h>

#include "VlrBasicParameterScaling.h"

namespace {

/*! Records what a change shows and answers every question with the given answer. */
struct RecordingHost : public VlrBasicParameterScalingHost {
	// The one answer for both question() and choice(); true accepts. A test sets it before the
	// change it makes, since setBasicParameter asks while it runs.
	bool					answer = true;
	QStringList				questions;		// titles, in order
	QStringList				questionTexts;
	QStringList				buttons;		// "accept / reject" of each choice
	QStringList				errors;			// "title: text"
	QStringList				informations;
	QStringList				notices;		// "key: text"
	int						rebuilds = 0;
	// Reading a page that was not refreshed through operator[] adds it with a count of 0, so a
	// comparison with 1 fails cleanly when the refresh did not come.
	std::map<int, int>		refreshed;		// page -> count

	bool question(const QString & title, const QString & text) override {
		questions << title;
		questionTexts << text;
		return answer;
	}
	// Shares questions and questionTexts with question(), so both kinds of prompt stand in one
	// sequence and a test can check their order. The button texts are recorded here alone, which
	// shows that a prompt came as a choice.
	bool choice(const QString & title, const QString & text, const QString & accept, const QString & reject) override {
		questions << title;
		questionTexts << text;
		buttons << accept + " / " + reject;
		return answer;
	}
	void error(const QString & title, const QString & text) override { errors << title + ": " + text; }
	void information(const QString & title, const QString & text) override { informations << title + ": " + text; }
	// The middle argument is dropped; tests compare the key and the text.
	void notice(const QString & key, const QString &, const QString & text) override { notices << key + ": " + text; }
	void parametersChanged() override { ++rebuilds; }
	void functionsChanged(VlrMaterialFunctionPage page) override { ++refreshed[page]; }
};

// Returns a reference into the material, so setFn() writes through it and a later call sees what a
// change did to the same spline. The transport functions are taken from element 0 of their
// vectors. A key without a line of its own selects F_Thetal_RH at the end; "ThetalRH" relies on
// that, so a new function needs its line before the final return.
KOR::LinearSpline & fn(MM::Material & m, const char * which) {
	const std::string w(which);
	if (w == "lgKv")	return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKv_Thetal];
	if (w == "mewRH")	return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH];
	if (w == "lgKl")	return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal];
	if (w == "lgDl")	return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal];
	if (w == "Kg")		return m.m_airTransport[0].m_functions[MM::AirTransport::F_Kg_Thetal];
	if (w == "lambdaThetal") return m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetal];
	if (w == "lambdaT")	return m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_T];
	if (w == "ThetalpC") return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de];
	if (w == "pCThetal") return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de];
	return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH];
}

void setFn(MM::Material & m, const char * which, const std::vector<double> & x, const std::vector<double> & y) {
	fn(m, which).setValues(x, y);
}

// The tolerance is absolute up to a magnitude of 1 and relative above it: with the default 1e-9,
// an expected -20 may be off by 2e-8. A difference in size ends this helper at once, because the
// loop would otherwise read past the shorter vector; the calling test still goes on.
void expectValues(const std::vector<double> & actual, const std::vector<double> & expected, double tol = 1e-9) {
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], tol * std::max(1.0, std::fabs(expected[i]))) << "index " << i;
}

// Reads the value in the parameter's own m_ioUnit, so that a test compares with the number as
// entered and needs no conversion factor.
double storage(const MM::Material & m, int i) { return m.m_paraStorage[i].get_value(m.m_paraStorage[i].m_ioUnit); }
double transport(const MM::Material & m, int i) { return m.m_paraTransport[i].get_value(m.m_paraTransport[i].m_ioUnit); }

/*! A masonry-like material: storage and transport parameters and the functions that follow them. */
MM::Material brick() {
	// Leaves out the functions and THETA_80, AW, KLEFF, MEW, SD and KG; a test adds what its
	// follow-up needs. The porosity of 0.4 lies above the effective saturation of 0.3, and that
	// gap decides which new values are refused or raise the porosity.
	MM::Material m;
	m.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1800, "kg/m3");
	m.m_paraStorage[MM::Material::MP_CE].set("CE", 850, "J/kgK");
	m.m_paraStorage[MM::Material::MP_THETA_POR].set("THETA_POR", 0.4, "m3/m3");
	m.m_paraStorage[MM::Material::MP_THETA_EFF].set("THETA_EFF", 0.3, "m3/m3");
	m.m_paraTransport[MM::Material::MP_LAMBDA].set("LAMBDA", 0.6, "W/mK");
	return m;
}

// The Kelvin equation at 80 % relative humidity: ln(0.8) = -0.22314 times 1000 * 461.89 * 296.15 =
// 1.36789e8. The result is negative, so its sign must be turned before a logarithm is taken.
const double LN_08_PC = std::log(0.8) * 1000 * 461.89 * 296.15;		// about -3.0524e7 Pa

TEST(BasicParameterScaling, porosityScalesKvAndKgToTheNewPorosity) {
	MM::Material m = brick();
	// The last point lies at the old porosity of 0.4. Going to 0.5 stretches the moisture axis by
	// 0.5 / 0.4 = 1.25, so 0.2 becomes 0.25 and 0.4 becomes 0.5, while the conductivities at these
	// points stay.
	setFn(m, "lgKv", { 0, 0.2, 0.4 }, { -10, -10.5, -12 });
	setFn(m, "Kg", { 0, 0.2, 0.4 }, { 1e-10, 5e-11, 0 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_POR, 0.5, true));
	EXPECT_DOUBLE_EQ(storage(m, MM::Material::MP_THETA_POR), 0.5);
	expectValues(fn(m, "lgKv").x(), { 0, 0.25, 0.5 });
	expectValues(fn(m, "lgKv").y(), { -10, -10.5, -12 });
	expectValues(fn(m, "Kg").x(), { 0, 0.25, 0.5 });
	// One question covers both functions, although two are scaled.
	EXPECT_EQ(host.questions, QStringList({ "Function scaling." }));
	EXPECT_EQ(host.questionTexts[0], "Change of porosity should lead to scaling of Kv(Thetal) and Kg(Thetal) function."
									 "Should these functions be scaled?");
	EXPECT_EQ(host.notices, QStringList({ "Material_Theta_Por_Scaling: Theta_Por was changed hence the following functions "
		"must be changed\n\n - Vapor conductivity Kv(Theta_l)\n - Air permeability Kg(Theta_l)" }));
	EXPECT_EQ(host.refreshed[VMFP_VaporTransport], 1);
	EXPECT_EQ(host.refreshed[VMFP_AirTransport], 1);
	EXPECT_TRUE(host.errors.isEmpty());

	// below THETA_EFF: refused, nothing stored
	EXPECT_FALSE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_POR, 0.2, true));
	EXPECT_EQ(host.errors, QStringList({ "Error change base parameter: Cannot set new value (0.2) for Theta_Por" }));
	// The 0.5 is left from the accepted change above, as the material and the host go on being
	// used. The new value is held against THETA_EFF = 0.3, not against the old porosity.
	EXPECT_DOUBLE_EQ(storage(m, MM::Material::MP_THETA_POR), 0.5);
}

TEST(BasicParameterScaling, answeringNoKeepsTheFunctions) {
	MM::Material m = brick();
	setFn(m, "lgKv", { 0, 0.4 }, { -10, -12 });
	RecordingHost host;
	// The answer decides about the functions alone. The new porosity is stored either way and the
	// call reports success, so a caller can't tell from the return value whether anything was
	// scaled.
	host.answer = false;
	VlrBasicParameterScaling s(m, host);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_POR, 0.5, true));
	EXPECT_DOUBLE_EQ(storage(m, MM::Material::MP_THETA_POR), 0.5);
	expectValues(fn(m, "lgKv").x(), { 0, 0.4 });
	EXPECT_TRUE(host.notices.isEmpty());
}

// Two changes in one call. The wanted saturation of 0.45 exceeds the porosity of 0.4, so the
// porosity goes to 0.45 first, with its own question and scaling, and THETA_EFF follows. In this
// order the saturation does not pass the porosity.
TEST(BasicParameterScaling, effectiveSaturationAbovePorosityRaisesThePorosityFirst) {
	MM::Material m = brick();
	setFn(m, "lgKv", { 0, 0.4 }, { -10, -12 });
	setFn(m, "ThetalpC", { 0, 7, 8 }, { 0.3, 0.1, 0 });
	setFn(m, "lgKl", { 0, 0.3 }, { -20, -8 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_EFF, 0.45, true));
	EXPECT_DOUBLE_EQ(storage(m, MM::Material::MP_THETA_EFF), 0.45);
	EXPECT_DOUBLE_EQ(storage(m, MM::Material::MP_THETA_POR), 0.45);
	// Fatal, because the next lines index into the recorded texts.
	ASSERT_EQ(host.questions.size(), 2);
	EXPECT_TRUE(host.questionTexts[0].startsWith("Change of porosity")) << "porosity question first";
	EXPECT_TRUE(host.questionTexts[1].startsWith("Change of ThetaEff"));
	// This axis follows the porosity, 0.45 / 0.4 = 1.125, and not the factor 1.5 of the
	// saturation.
	expectValues(fn(m, "lgKv").x(), { 0, 0.45 });
	// The saturation grows by 0.45 / 0.3 = 1.5. In Theta_l(pC) the moisture content is the y
	// value, so 0.1 becomes 0.15; in Kl(Theta_l) it is the x value, so there the axis is stretched
	// and the conductivities stay.
	expectValues(fn(m, "ThetalpC").y(), { 0.45, 0.15, 0 });
	expectValues(fn(m, "lgKl").x(), { 0, 0.45 });
	expectValues(fn(m, "lgKl").y(), { -20, -8 });
	EXPECT_EQ(host.notices.size(), 2);
	// The list names the functions this material has and that were scaled, in the order of
	// scaling; the end of the text is compared so that no further line may follow.
	EXPECT_TRUE(host.notices[1].endsWith("\n\n - Moisture rentention Theta_l(pC)\n - Liquid conductivity Kl(Theta_l)"));
	EXPECT_EQ(host.refreshed[VMFP_MoistureStorage], 1);
	EXPECT_EQ(host.refreshed[VMFP_Ice], 1);
	EXPECT_EQ(host.refreshed[VMFP_LiquidTransport], 1);
}

TEST(BasicParameterScaling, theta80FollowsTheScaledStorageFunctionAt80Percent) {
	MM::Material m = brick();
	// ends above 0, so that the storage model does not extend it to oven-dry conditions
	setFn(m, "ThetalpC", { 0, 7, 8 }, { 0.3, 0.1, 0.01 });
	// The 0.05 does not enter the result. Being set is what matters: it makes the change compute a
	// new value from the scaled function.
	m.m_paraStorage[MM::Material::MP_THETA_80].set("THETA_80", 0.05, "m3/m3");
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_EFF, 0.36, true));
	EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join("\n").toStdString();
	// scaled Theta_l(log pC) = 0.36, 0.12, 0.012; at log10(3.0524e7) between the points 7 and 8
	const double lgPc = std::log10(-LN_08_PC);
	EXPECT_NEAR(lgPc, 7.48464, 1e-5);
	// Linear interpolation in log pC: 0.12 - 0.108 * 0.48464 = 0.06766. The old, unscaled curve
	// would give a value smaller by the factor 1.2.
	EXPECT_NEAR(storage(m, MM::Material::MP_THETA_80), 0.12 + (0.012 - 0.12) * (lgPc - 7), 1e-9);

	// a THETA_80 that is not set stays so
	MM::Material m2 = brick();
	setFn(m2, "ThetalpC", { 0, 7, 8 }, { 0.3, 0.1, 0 });
	VlrBasicParameterScaling s2(m2, host);
	EXPECT_TRUE(s2.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_EFF, 0.36, true));
	// An empty m_name marks a parameter as not set. The saturation change must not create THETA_80
	// just because the function would allow it to be computed.
	EXPECT_TRUE(m2.m_paraStorage[MM::Material::MP_THETA_80].m_name.empty());
}

TEST(BasicParameterScaling, aFailedStepEndsTheChange) {
	MM::Material m = brick();
	setFn(m, "ThetalpC", { 0, 7, 8 }, { 0.3, 0.1, 0 });
	// Here the moisture content is on the x axis, so scaling by 0.36 / 0.3 = 1.2 moves 0.3 to 0.36
	// and leaves the pressures.
	setFn(m, "pCThetal", { 0, 0.3 }, { 8, 0 });
	setFn(m, "ThetalRH", { 0, 1 }, { 0, 0.3 });		// first value 0: cannot be scaled
	setFn(m, "lgKl", { 0, 0.3 }, { -20, -8 });
	setFn(m, "lambdaThetal", { 0, 0.3 }, { 0.6, 1.8 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// The functions are scaled one after another, and the third one, Theta_l(RH), has no usable
	// first value. The result is false with THETA_EFF already stored and two functions scaled, so
	// a caller must not read false as "nothing changed".
	EXPECT_FALSE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_EFF, 0.36, true));
	EXPECT_EQ(host.errors, QStringList({ "Error scaling Theta_l(rh) function: Cannot scale spline function if scaling value is 0" }));
	EXPECT_DOUBLE_EQ(storage(m, MM::Material::MP_THETA_EFF), 0.36);
	expectValues(fn(m, "ThetalpC").y(), { 0.36, 0.12, 0 });		// earlier steps stay
	expectValues(fn(m, "pCThetal").x(), { 0, 0.36 });
	expectValues(fn(m, "ThetalRH").y(), { 0, 0.3 });
	expectValues(fn(m, "lgKl").x(), { 0, 0.3 });				// later steps skipped
	expectValues(fn(m, "lambdaThetal").x(), { 0, 0.3 });
}

TEST(BasicParameterScaling, awChangesKleffWhichShiftsLgKl) {
	MM::Material m = brick();
	// These two give the ratio Aw / sqrt(Kleff) = 0.1 / 1e-4 = 1000, which later turns a new Aw
	// into a new Kleff.
	m.m_paraTransport[MM::Material::MP_AW].set("AW", 0.1, "kg/m2s05");
	m.m_paraTransport[MM::Material::MP_KLEFF].set("KLEFF", 1e-8, "s");
	setFn(m, "lgKl", { 0, 0.3 }, { -20, -8 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// Must run while the old pair is still in place, since the ratio describes the material before
	// the change. DLEFF is not set, so its ratio is -1 and no liquid diffusivity is derived from
	// Aw.
	s.updateAwRatios();
	EXPECT_NEAR(s.m_awKleffRatio, 1000, 1e-9);
	EXPECT_EQ(s.m_awDleffRatio, -1);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_AW, 0.2, true));
	// The second question comes from the chain: a new Aw yields a new Kleff, and this in turn asks
	// about Kl(Theta_l).
	EXPECT_EQ(host.questions, QStringList({ "Change Aw", "Change Kleff" }));
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_AW), 0.2);
	EXPECT_NEAR(transport(m, MM::Material::MP_KLEFF), 4e-8, 1e-20);		// (0.2 / 1000)^2
	// shifted by log10(4): Kl four times higher at every moisture content
	expectValues(fn(m, "lgKl").y(), { -20 + std::log10(4.0), -8 + std::log10(4.0) });
	EXPECT_EQ(host.refreshed[VMFP_LiquidTransport], 1);
}

TEST(BasicParameterScaling, doublingKleffDoublesKlAtTheDryEndToo) {
	MM::Material m = brick();
	m.m_paraTransport[MM::Material::MP_KLEFF].set("KLEFF", 1e-8, "s");
	setFn(m, "lgKl", { 0, 0.3 }, { -20, -8 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// The function holds logarithms, so doubling the conductivity adds log10(2) = 0.30103 to each
	// point: -20 becomes -19.69897 and -8 becomes -7.69897. Multiplying the logarithms instead
	// would change the dry end by a different factor than the wet end.
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_KLEFF, 2e-8, true));
	expectValues(fn(m, "lgKl").y(), { -19.698970004, -7.698970004 });
}

TEST(BasicParameterScaling, mewTenToTwentyDoublesMewRHAndSd) {
	MM::Material m = brick();
	m.m_paraTransport[MM::Material::MP_MEW].set("MEW", 10, "-");
	m.m_paraTransport[MM::Material::MP_SD].set("SD", 1, "m");
	setFn(m, "mewRH", { 0, 0.5, 1 }, { 10, 8, 5 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// The factor is new over old, 20 / 10 = 2, and it is applied to mew(RH) as well as to SD. One
	// question stands for both follow-ups.
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_MEW, 20, true));
	EXPECT_EQ(host.questions, QStringList({ QString::fromUtf8("Change µ") }));
	expectValues(fn(m, "mewRH").y(), { 20, 16, 10 });
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_SD), 2);
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_MEW), 20);
	EXPECT_EQ(host.refreshed[VMFP_VaporTransport], 1);
}

TEST(BasicParameterScaling, mewAndSdShiftLgKvToTheNewResistance) {
	// lgKv(0) of mu: log10(2.662e-5 / (mu * 461.89 * 296.15))
	auto lgKvOf = [](double mu) { return std::log10(2.662e-5 / (mu * 461.89 * 296.15)); };
	MM::Material m = brick();
	m.m_paraTransport[MM::Material::MP_MEW].set("MEW", 10, "-");
	m.m_paraTransport[MM::Material::MP_SD].set("SD", 0.5, "m");
	// The second point lies two decades below the first. A correct change moves both by the same
	// amount, so this distance has to survive.
	setFn(m, "lgKv", { 0, 0.4 }, { lgKvOf(10), lgKvOf(10) - 2 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// A resistance four times as high lowers the conductivity to a quarter: both points move by
	// log10(10 / 40) = -0.602.
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_MEW, 40, true));
	expectValues(fn(m, "lgKv").y(), { lgKvOf(40), lgKvOf(40) - 2 });
	// sd 0.5 -> 1: mu doubles, Kv halves everywhere, the vapour editor shows it
	host.refreshed.clear();
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_SD, 1, true));
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_MEW), 80);
	expectValues(fn(m, "lgKv").y(), { lgKvOf(80), lgKvOf(80) - 2 });
	// The map was emptied before the second change, so this count belongs to that change alone.
	EXPECT_EQ(host.refreshed[VMFP_VaporTransport], 1);
}

TEST(BasicParameterScaling, sdWithoutMewScalesMewRHOnly) {
	MM::Material m = brick();
	m.m_paraTransport[MM::Material::MP_SD].set("SD", 1, "m");
	setFn(m, "mewRH", { 0, 1 }, { 10, 5 });
	setFn(m, "lgKv", { 0, 0.4 }, { -10, -12 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// Without MEW the factor comes from SD itself, 3 / 1, and takes mew(RH) from 10 and 5 to 30
	// and 15. Kv(Theta_l) is left alone, and no MEW is created on the way.
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_SD, 3, true));
	expectValues(fn(m, "mewRH").y(), { 30, 15 });
	expectValues(fn(m, "lgKv").y(), { -10, -12 });
	EXPECT_TRUE(m.m_paraTransport[MM::Material::MP_MEW].m_name.empty());
}

TEST(BasicParameterScaling, kgWithZeroFirstValueCannotBeScaled) {
	MM::Material m = brick();
	m.m_paraTransport[MM::Material::MP_KG].set("KG", 1e-10, "s");
	setFn(m, "Kg", { 0, 0.4 }, { 0, 1e-12 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// Scaling Kg(Theta_l) divides by its first value, which is 0 here. The user has already agreed
	// and KG is already stored when the step fails, so the parameter is new and the function old.
	EXPECT_FALSE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_KG, 2e-10, true));
	EXPECT_EQ(host.questions, QStringList({ "Change Kg" }));
	EXPECT_EQ(host.errors, QStringList({ "Error scaling Kg(Theta_l) function: Cannot scale spline function if scaling value is 0" }));
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_KG), 2e-10);
	expectValues(fn(m, "Kg").y(), { 0, 1e-12 });
}

TEST(BasicParameterScaling, newRemovedAndMechanicalValues) {
	MM::Material m = brick();
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// a parameter that was not set gets the keyword and the default unit of its row
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_AW, 0.05, true));
	EXPECT_EQ(m.m_paraTransport[MM::Material::MP_AW].m_name, "AW");
	EXPECT_DOUBLE_EQ(s.basicParameterValue(VBPG_Transport, MM::Material::MP_AW), 0.05);
	// mechanical values are stored
	EXPECT_TRUE(s.setBasicParameter(VBPG_Mechanical, MM::Material::MP_ALPHA, 0.008, true));
	EXPECT_EQ(m.m_paraMechanical[MM::Material::MP_ALPHA].m_name, "ALPHA");
	EXPECT_DOUBLE_EQ(s.basicParameterValue(VBPG_Mechanical, MM::Material::MP_ALPHA), 0.008);
	// -9999 is the value that removes a parameter. Reading a removed one gives -1, so neither
	// number can serve as a real value here.
	EXPECT_TRUE(s.setBasicParameter(VBPG_Mechanical, MM::Material::MP_ALPHA, -9999, true));
	EXPECT_EQ(s.basicParameterValue(VBPG_Mechanical, MM::Material::MP_ALPHA), -1);
	// removal of a transport parameter refreshes its editor
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_LAMBDA, -9999, true));
	EXPECT_TRUE(m.m_paraTransport[MM::Material::MP_LAMBDA].m_name.empty());
	EXPECT_EQ(host.refreshed[VMFP_ThermalTransport], 1);
	// rows that do not exist
	EXPECT_FALSE(s.setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_80, 0.1, true));
	EXPECT_FALSE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_KG_V, 1e-10, true));
	EXPECT_FALSE(s.setBasicParameter(3, 0, 1, true));
	// a LAMBDA of a material without conductivity functions is the solver's value: nothing to ask
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_LAMBDA, 0.7, true));
	// Holds for all changes of this test together: the material has no functions, so there was
	// nothing to offer for scaling.
	EXPECT_TRUE(host.questions.isEmpty());
	EXPECT_TRUE(host.informations.isEmpty());
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_LAMBDA), 0.7);
}


/*! A new dry conductivity of a material with conductivity functions: which are offered for
	scaling, and the values they then have.
*/
struct LambdaCase {
	// Becomes part of the test's name, so it must be unique and hold letters, digits and
	// underscores alone.
	const char *		name;
	bool				thetal;		///< lambda(Theta_l) 0 0.3 -> 0.6 0.9
	bool				temperature;///< lambda(T) -20 23 80 -> 0.55 0.6 0.7
	bool				normalized;	///< both functions 1 at their reference points instead
	double				oldLambda;	///< -1: not set
	bool				answer;
	const char *		lines;		///< the functions named in the question, "" for no question
	double				factor;		///< by which the functions' values end up multiplied
};

// gtest finds this overload through the namespace of LambdaCase, so it has to stay beside the
// struct. Without it a failing case would be listed as raw bytes.
void PrintTo(const LambdaCase & c, std::ostream * os) { *os << c.name; }

class LambdaScaling : public ::testing::TestWithParam<LambdaCase> {};

TEST_P(LambdaScaling, offersTheFunctionsTheSolverUses) {
	const LambdaCase & c = GetParam();
	MM::Material m = brick();
	// brick() sets LAMBDA to 0.6, so a case without an old value has to clear it.
	if (c.oldLambda < 0)
		m.m_paraTransport[MM::Material::MP_LAMBDA].clear();
	else
		m.m_paraTransport[MM::Material::MP_LAMBDA].set("LAMBDA", c.oldLambda, "W/mK");
	// A normalized function is 1 at its reference point, zero moisture content or 23 °C, and so is
	// a multiplier of LAMBDA. The others hold 0.6 there, a conductivity of their own.
	const std::vector<double> thetalY = c.normalized ? std::vector<double>{ 1, 1.5 } : std::vector<double>{ 0.6, 0.9 };
	const std::vector<double> tY = c.normalized ? std::vector<double>{ 0.9, 1, 1.2 } : std::vector<double>{ 0.55, 0.6, 0.7 };
	if (c.thetal)
		setFn(m, "lambdaThetal", { 0, 0.3 }, thetalY);
	if (c.temperature)
		setFn(m, "lambdaT", { -20, 23, 80 }, tY);
	RecordingHost host;
	host.answer = c.answer;
	VlrBasicParameterScaling s(m, host);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_LAMBDA, 1.2, true));
	EXPECT_DOUBLE_EQ(transport(m, MM::Material::MP_LAMBDA), 1.2);
	// Holds for each case, whether the functions were scaled, kept or not asked about.
	EXPECT_EQ(host.refreshed[VMFP_ThermalTransport], 1) << "the function editor shows the new values";
	if (QString(c.lines).isEmpty()) {
		EXPECT_TRUE(host.questions.isEmpty());
	}
	else {
		// Fatal, since the text of the first question is read below.
		ASSERT_EQ(host.questions, QStringList({ QString::fromUtf8("λdry changed") }));
		EXPECT_EQ(host.buttons, QStringList({ "Scale the function to the new value / Keep the function" }));
		EXPECT_TRUE(host.questionTexts[0].startsWith(QString::fromUtf8(
			"The solver takes the thermal conductivity from the material's function, not from λdry "
			"(only a thermal calculation set to the dry conductivity uses λdry):\n") +
			QString::fromUtf8(c.lines) + "\n\n")) << host.questionTexts[0].toStdString();
		// The text names the factor that scaling would apply, so it also appears when the answer
		// is no, and c.factor would be wrong here. Without an old LAMBDA the functions' reference
		// value of 0.6 takes its place: 1.2 / 0.6 = 2. %L1 writes the number in the default
		// locale.
		EXPECT_TRUE(host.questionTexts[0].contains(QString::fromUtf8("The new λdry is 1.2 W/(m·K). Scaling multiplies "
			"the function's values by %1").arg(QString("%L1").arg(1.2 / (c.oldLambda > 0 ? c.oldLambda : 0.6), 0, 'g', 6))))
			<< host.questionTexts[0].toStdString();
	}
	if (c.thetal)
		expectValues(fn(m, "lambdaThetal").y(), { thetalY[0] * c.factor, thetalY[1] * c.factor });
	if (c.temperature)
		expectValues(fn(m, "lambdaT").y(), { tY[0] * c.factor, tY[1] * c.factor, tY[2] * c.factor });
	EXPECT_TRUE(host.errors.isEmpty());
}

// The new value is 1.2 throughout, so the factor is 1.2 over the old dry value. With 0.8 that is
// 1.5, and the function then starts at 0.6 * 1.5 = 0.9 and not at 1.2: scaling keeps the relation
// between function and LAMBDA as it was.
INSTANTIATE_TEST_SUITE_P(Cases, LambdaScaling, ::testing::Values(
	LambdaCase{ "moistureFunctionScaled", true, false, false, 0.6, true,
				"λ(θl) gives 0.6 W/(m·K) at zero moisture content.", 2 },
	LambdaCase{ "moistureFunctionKept", true, false, false, 0.6, false,
				"λ(θl) gives 0.6 W/(m·K) at zero moisture content.", 1 },
	LambdaCase{ "temperatureFunctionScaled", false, true, false, 0.6, true, "λ(T) gives 0.6 W/(m·K) at 23 °C.", 2 },
	// both functions unnormalized: lambda = lambda(T) lambda(Theta_l) / LAMBDA, all three scale
	LambdaCase{ "bothScaled", true, true, false, 0.6, true,
				"λ(θl) gives 0.6 W/(m·K) at zero moisture content.\nλ(T) gives 0.6 W/(m·K) at 23 °C.", 2 },
	// normalized functions multiply LAMBDA itself: the new value takes effect unasked
	LambdaCase{ "normalizedNotAsked", true, true, true, 0.6, true, "", 1 },
	// a ratio from the old value, not from the function: 0.8 to 1.2 is a factor of 1.5
	LambdaCase{ "ratioOfTheDryValues", true, false, false, 0.8, true,
				"λ(θl) gives 0.6 W/(m·K) at zero moisture content.", 1.5 },
	// no old value: the function's own value at zero is the old one
	LambdaCase{ "firstDryValue", true, false, false, -1, true,
				"λ(θl) gives 0.6 W/(m·K) at zero moisture content.", 2 }),
	[](const ::testing::TestParamInfo<LambdaCase> & i) { return std::string(i.param.name); });

TEST(BasicParameterScaling, lambdaScalesTheIceFunctionWithTheMoistureFunction) {
	// the frozen material's conductivity follows the same factor, also from a first value of 0
	MM::Material m = brick();
	setFn(m, "lambdaThetal", { 0, 0.3 }, { 0.6, 0.9 });
	KOR::LinearSpline & ice = m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetaice];
	ice.setValues({ 0, 0.1, 0.3 }, { 0, 0.8, 1.5 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	// The factor 0.9 / 0.6 = 1.5 comes from the dry values and not from the functions' first
	// points. This is why a first value of 0 does not stop the ice function, unlike Kg(Theta_l)
	// above: 0 stays 0, and 0.8 becomes 1.2.
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_LAMBDA, 0.9, true));
	ASSERT_EQ(host.questionTexts.size(), 1);
	EXPECT_TRUE(host.questionTexts[0].contains(QString::fromUtf8("λ(θice) gives 0 W/(m·K) at zero ice content.")));
	expectValues(fn(m, "lambdaThetal").y(), { 0.9, 1.35 });
	expectValues(ice.y(), { 0, 1.2, 2.25 });
	EXPECT_TRUE(host.errors.isEmpty());
}

TEST(BasicParameterScaling, lambdaTypedBackScalesTheFunctionBack) {
	// a scaling is undone by typing the old dry value back and scaling again
	MM::Material m = brick();
	setFn(m, "lambdaThetal", { 0, 0.3 }, { 0.6, 0.9 });
	RecordingHost host;
	VlrBasicParameterScaling s(m, host);
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_LAMBDA, 0.7, true));
	// The factor 0.7 / 0.6 takes 0.9 to 1.05; the way back multiplies by 0.6 / 0.7.
	expectValues(fn(m, "lambdaThetal").y(), { 0.7, 0.9 * 0.7 / 0.6 });
	EXPECT_TRUE(s.setBasicParameter(VBPG_Transport, MM::Material::MP_LAMBDA, 0.6, true));
	// The narrow tolerance leaves room for rounding in the last digits, so that repeated changes
	// do not let the function drift.
	expectValues(fn(m, "lambdaThetal").y(), { 0.6, 0.9 }, 1e-15);
	EXPECT_EQ(host.questions.size(), 2);
}

// --- derivation ---

TEST(DeriveMissingBasicParameters, fromTheFunctions) {
	auto lgKvOf = [](double mu) { return std::log10(2.662e-5 / (mu * 461.89 * 296.15)); };
	MM::Material m;
	setFn(m, "lambdaT", { 0, 40 }, { 0.5, 0.9 });
	// THETA_EFF is to come from the moisture content at the first point, 0.28.
	setFn(m, "ThetalpC", { 0, 8 }, { 0.28, 0 });
	setFn(m, "lgKl", { 0, 0.14, 0.28 }, { -20, -12, -8 });
	setFn(m, "lgDl", { 0, 0.3 }, { -11, -7 });
	// Written through the formula, so that deriving MEW has to invert it and return 12.5.
	setFn(m, "lgKv", { 0, 0.3 }, { lgKvOf(12.5), -12 });
	setFn(m, "Kg", { 0, 0.3 }, { 3e-9, 0 });
	deriveMissingBasicParameters(m);
	EXPECT_NEAR(transport(m, MM::Material::MP_LAMBDA), 0.5 + 0.4 * 23 / 40.0, 1e-12);	// lambda(T) at 23 C
	EXPECT_NEAR(transport(m, MM::Material::MP_MEW), 12.5, 1e-9);
	EXPECT_NEAR(transport(m, MM::Material::MP_KG), 3e-9, 1e-21);
	EXPECT_NEAR(storage(m, MM::Material::MP_THETA_EFF), 0.28, 1e-12);
	// THETA_EFF is derived after the conductivities: those take the last point
	EXPECT_NEAR(transport(m, MM::Material::MP_KLEFF), 1e-8, 1e-20);
	// Tells the two ways apart: the last point at 0.3 gives 10^-7, whereas reading at THETA_EFF =
	// 0.28 would give -11 + 4 * 0.28 / 0.3 = -7.267, about 5.4e-8.
	EXPECT_NEAR(transport(m, MM::Material::MP_DLEFF), 1e-7, 1e-19);

	// with THETA_EFF given, KLEFF is read there; lambda(Theta_l) wins over lambda(T); mew(RH) over lgKv
	MM::Material g;
	g.m_paraStorage[MM::Material::MP_THETA_EFF].set("THETA_EFF", 0.14, "m3/m3");
	setFn(g, "lgKl", { 0, 0.14, 0.28 }, { -20, -12, -8 });
	setFn(g, "lambdaThetal", { 0, 0.3 }, { 0.45, 1.5 });
	setFn(g, "lambdaT", { 0, 40 }, { 0.5, 0.9 });
	setFn(g, "mewRH", { 0, 1 }, { 7, 3 });
	setFn(g, "lgKv", { 0, 0.3 }, { lgKvOf(12.5), -12 });
	g.m_paraTransport[MM::Material::MP_KG].set("KG", 5e-10, "s");
	setFn(g, "Kg", { 0, 0.3 }, { 3e-9, 0 });
	deriveMissingBasicParameters(g);
	// Read at the given saturation of 0.14, where lgKl is -12; the last point would give 1e-8.
	EXPECT_NEAR(transport(g, MM::Material::MP_KLEFF), 1e-12, 1e-24);
	EXPECT_NEAR(transport(g, MM::Material::MP_LAMBDA), 0.45, 1e-12);
	EXPECT_NEAR(transport(g, MM::Material::MP_MEW), 7, 1e-12);
	EXPECT_NEAR(transport(g, MM::Material::MP_KG), 5e-10, 1e-22) << "a set value is kept";
	// There is no lgDl function in this material, so nothing is made up for DLEFF.
	EXPECT_TRUE(g.m_paraTransport[MM::Material::MP_DLEFF].m_name.empty());

	// nothing from nothing, nothing from a value of 0
	MM::Material e;
	setFn(e, "Kg", { 0, 0.3 }, { 0, 1e-9 });
	deriveMissingBasicParameters(e);
	for (int i = 0; i < MM::Material::NUM_MP_TRANSPORT; ++i)
		EXPECT_TRUE(e.m_paraTransport[i].m_name.empty()) << i;
}

} // namespace

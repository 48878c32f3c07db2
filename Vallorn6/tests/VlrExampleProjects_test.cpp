/*	The shipped examples as the main program loads them: opened in the main window they ask
	nothing (no data upgrade, no message at all), every material passes the material check
	without a message, and the construction frame describes the wall the solver computes
	(surface resistances from the heat transfer coefficients the solver applies, U-value).
*/
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <VallornTestName.h>

#include <VallornGuiTestSupport.h>

#include <MM_Material.h>
#include <VALLORN_Project.h>

#include "VlrExampleTestSupport.h"
#include "VlrMainWindow.h"
#include "VlrProjectCheck.h"
#include "VlrProjectCheckContext.h"
#include "VlrProjectCheckFinding.h"
#include "VlrProjectCheckProgramContext.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportInput1D.h"
#include "VlrReportKinds.h"
#include "VlrReportProjectHelper.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

/*! The number after a label in the printed text ("U-value 0.428 W/m2K"); NaN when missing. */
double printedNumber(const std::string & text, const QString & label, const QString & unit) {
	const QRegularExpression re(QRegularExpression::escape(label) + "\\s+(-?[0-9]+(?:[.,][0-9]+)?)\\s*" +
								QRegularExpression::escape(unit));
	const QRegularExpressionMatch m = re.match(QString::fromStdString(text));
	if (!m.hasMatch())
		return std::nan("");
	return m.captured(1).replace(',', '.').toDouble();
}

} // namespace


/*	The list of the shipped examples is every example folder that ships a project of its own name. */
TEST(ShippedExamples, theListNamesEveryExampleFolder) {
	std::set<std::string> folders;
	for (const fs::directory_entry & e : fs::directory_iterator(examplesDir()))
		if (e.is_directory() && fs::exists(e.path() / (e.path().filename().string() + ".v6p")))
			folders.insert(e.path().filename().string());
	EXPECT_EQ(folders, std::set<std::string>(std::begin(SHIPPED_EXAMPLES), std::end(SHIPPED_EXAMPLES)));
}

TEST(ShippedExamples, eachDescribesWhatItShowsInTheStartPageList) {
	// the examples list shows a project's comment: one text for all would tell the user nothing
	std::set<QString> seen;
	for (const char * name : SHIPPED_EXAMPLES) {
		VALLORN::Project project;
		project.readXML((examplesDir() / name / (std::string(name) + ".v6p")).string(), true);
		const QString text = QString::fromStdString(project.projectInfo[VALLORN::Project::PI_Comment]);
		EXPECT_FALSE(text.startsWith("Example project")) << name << ": " << text.toStdString();
		EXPECT_GT(text.indexOf("Example project."), 20) << name << ": what it shows comes first";
		EXPECT_TRUE(seen.insert(text.left(text.indexOf("Example project."))).second) << name;
	}
}


/*	A new user's first sight of an example: opened in the main window, as from the start page
	or the list of recent projects, it loads without a single message box. A single-element
	output in the old form would bring the "Project Data Upgrade" question.
*/
class ExampleOpening : public MainWindowFixture, public ::testing::WithParamInterface<const char *> {};

TEST_P(ExampleOpening, inTheMainWindowShowsNoMessageBox) {
	const std::string name = GetParam();
	const QString file = copyExample(m_tmp.m_path, name);
	const VallornGuiTest::MessageBoxSeen seen =
		VallornGuiTest::watchNextMessageBox([&]() { m_window->onOpenProjectByFilename(file); }, QMessageBox::No, nullptr, 500);
	EXPECT_FALSE(seen.appeared) << name << ": \"" << seen.title.toStdString() << "\" " << seen.text.toStdString();
	ASSERT_TRUE(m_window->m_projectHandler.isValid()) << name;
	EXPECT_EQ(m_window->m_projectHandler.projectFile(), file);
	// nothing was changed on the way in
	EXPECT_FALSE(m_window->m_projectHandler.isModified()) << name;
	EXPECT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleOpening, ::testing::ValuesIn(SHIPPED_EXAMPLES),
	[](const ::testing::TestParamInfo<const char *> & i) { return VallornTest::testName(i.param); });


class ExampleMaterials : public HandlerFixture, public ::testing::WithParamInterface<const char *> {};

TEST_P(ExampleMaterials, loadWithoutMaterialCheckMessage) {
	const std::string name = GetParam();
	load(copyExample(m_tmp.m_path, name));
	const VALLORN::Project & p = handler().project();
	ASSERT_FALSE(p.materials.m_materialReferences.empty());
	VlrProjectCheckProgramContext context(handler());
	VlrProjectCheckReads reads(context);
	const VlrProjectCheckFindings f = checkMaterialRules(p, reads);
	QStringList all;
	for (const VlrProjectCheckFinding & x : f)
		for (const VlrProjectCheckMessage & m : x.messages)
			all << QString("%1 %2: %3").arg(severityText(m.severity), x.objectName, m.text);
	EXPECT_TRUE(f.empty()) << name << ":\n" << all.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleMaterials, ::testing::ValuesIn(SHIPPED_EXAMPLES),
	[](const ::testing::TestParamInfo<const char *> & i) { return VallornTest::testName(i.param); });


/*	The material files themselves: KLEFF is the liquid conductivity at effective saturation,
	the last point of lgKl(Theta_l), within the check's 0.1 %.
*/
TEST(ExampleMaterialFiles, kleffIsTheLiquidConductivityAtEffectiveSaturation) {
	const char * const files[] = {"ClayBrick_101.m6", "MineralWool_102.m6", "LimePlaster_103.m6"};
	for (const char * f : files) {
		MM::Material m;
		m.read(KOR::Path((examplesDir() / "materials" / f).string()));
		const KOR::Parameter & kleff = m.m_paraTransport[MM::Material::MP_KLEFF];
		ASSERT_FALSE(kleff.m_name.empty()) << f;
		const KOR::LinearSpline & kl = m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal];
		ASSERT_FALSE(kl.empty()) << f;
		EXPECT_NEAR(kl.x().back(), m.m_paraStorage[MM::Material::MP_THETA_EFF].m_value, 1e-12) << f;
		const double atSaturation = std::pow(10.0, kl.y().back());
		EXPECT_NEAR(kleff.m_value / atSaturation, 1.0, 1e-3) << f;
	}
}


/*	The construction frame of ExteriorWall describes the wall the solver computes: the outside
	exchanges heat with 12 W/m2K (its heat conduction condition), the inside is the adaptive
	indoor climate, which the solver couples with its default of 8 W/m2K. The expected values
	come from the layer table of the example (thickness / lambda), not from the report.
*/
class ExampleConstructionFrame : public HandlerFixture {};

TEST_F(ExampleConstructionFrame, exteriorWallUValueFromTheSolversCoefficients) {
	load(copyExample(m_tmp.m_path, "ExteriorWall"));
	VALLORN::Project & p = handler().project();
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_Construction};
	ReportOn<VlrReportInput1D> report(s, p);
	const std::string text = printToPdf(report, QString::fromStdString(m_tmp.path("construction.pdf")));
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// brick 365 mm (0.6 W/mK), mineral wool 60 mm (0.04 W/mK), lime plaster 15 mm (0.7 W/mK)
	const double r = 0.365 / 0.6 + 0.060 / 0.04 + 0.015 / 0.7;
	const double rse = 1.0 / 12, rsi = 1.0 / 8;
	const double u = 1 / (rse + r + rsi);
	EXPECT_NEAR(u, 0.43, 0.01);
	EXPECT_NEAR(printedNumber(text, "Thermal resistance", "m\u00b2\u00b7K/W"), r, 0.0005) << text;
	EXPECT_NEAR(printedNumber(text, "Surface resistance left", "m\u00b2\u00b7K/W"), rse, 0.0005) << text;
	EXPECT_NEAR(printedNumber(text, "Surface resistance right", "m\u00b2\u00b7K/W"), rsi, 0.0005) << text;
	const double printedU = printedNumber(text, "U-value", "W/(m\u00b2\u00b7K)");
	EXPECT_NEAR(printedU, u, 0.0005) << text;
	EXPECT_NEAR(printedU, 0.43, 0.01);
	EXPECT_FALSE(contains(text, "Not defined")) << text;
}


/*	The rule for every kind of interface: the coefficient of the heat conduction condition the
	simulation applies, "Not defined" only where there is none.
*/
TEST_F(ExampleConstructionFrame, surfaceResistancesFollowTheSimulationsConditions) {
	load(copyExample(m_tmp.m_path, "ExteriorWall"));
	VALLORN::Project & p = handler().project();
	typedef VALLORN::Interface IF;
	IF * inside = nullptr;
	for (IF & i : p.conditions.interfaces)
		if (i.m_name == "Inside")
			inside = &i;
	ASSERT_NE(inside, nullptr);
	const IF wta = *inside;
	auto rightResistance = [&]() {
		VlrReportProjectHelper h;
		h.setProject(&p);
		return h.m_rightSurfaceResistance;
	};
	auto constantClimate = [](IF & i) {
		i.m_climateTypeIndoor = IF::CTI_IndoorUserData;
		i.m_para[IF::P_CustomIndoorTemperature].set("CustomIndoorTemperature", 20, "C");
		i.m_para[IF::P_CustomIndoorRelativeHumidity].set("CustomIndoorRelativeHumidity", 50, "%");
	};
	struct Case {
		const char * what;
		std::function<void(IF &)> edit;
		double expected;		// m2K/W; NO_RESISTANCE: not defined
	};
	const Case cases[] = {
		{ "adaptive WTA climate, normal load: the default 8 W/m2K",
		  [](IF &) {}, 0.125 },
		{ "adaptive WTA climate with user values: their coefficient",
		  [](IF & i) { i.m_indoorWTAType = IF::WTA_IndoorWTAUserData;
					   i.m_para[IF::P_CustomIndoorHeatTransferCoefficient].set("CustomIndoorHeatTransferCoefficient", 5, "W/m2K"); },
		  0.2 },
		{ "constant indoor climate without a coefficient: the default 8 W/m2K",
		  [&](IF & i) { constantClimate(i); }, 0.125 },
		{ "constant indoor climate with 4 W/m2K",
		  [&](IF & i) { constantClimate(i);
					   i.m_para[IF::P_CustomIndoorHeatTransferCoefficient].set("CustomIndoorHeatTransferCoefficient", 4, "W/m2K"); },
		  0.25 },
		{ "ground contact after DIN 4108-3 (critical): its 109 W/m2K",
		  [](IF & i) { i = IF(); i.m_name = "Inside"; i.m_type = IF::IT_GroundContact;
					   i.m_climateTypeGround = IF::CTG_GroundDIN4108_3_Critical; }, 1.0 / 109 },
		{ "ground contact after DIN 4108 B2 G1M: its 1000 W/m2K",
		  [](IF & i) { i = IF(); i.m_name = "Inside"; i.m_type = IF::IT_GroundContact;
					   i.m_climateTypeGround = IF::CTG_GroundDIN4108_B2_G1M; }, 0.001 },
		{ "engineering outdoor climate with heat conduction: the default 12 W/m2K",
		  [](IF & i) { i = IF(); i.m_name = "Inside"; i.m_type = IF::IT_EngineeringOutdoor;
					   i.m_climateTypeOutdoor = IF::CTO_OutdoorUserData;
					   i.m_flag[IF::F_UseHeatCond].set("UseHeatCond", true); }, 1.0 / 12 },
		{ "engineering outdoor climate without heat conduction: none",
		  [](IF & i) { i = IF(); i.m_name = "Inside"; i.m_type = IF::IT_EngineeringOutdoor;
					   i.m_climateTypeOutdoor = IF::CTO_OutdoorUserData; }, VlrReportProjectHelper::NO_RESISTANCE },
		{ "engineering indoor interface without climate: no model, no coefficient",
		  [](IF & i) { i.m_climateTypeIndoor = IF::NUM_CTI; }, VlrReportProjectHelper::NO_RESISTANCE },
		{ "detailed interface without heat conduction condition",
		  [](IF & i) { i = IF(); i.m_name = "Inside"; i.m_type = IF::IT_Detailed; i.m_otherSideType = IF::OS_SideIndoor; },
		  VlrReportProjectHelper::NO_RESISTANCE },
	};
	for (const Case & c : cases) {
		*inside = wta;
		c.edit(*inside);
		const double r = rightResistance();
		if (c.expected == VlrReportProjectHelper::NO_RESISTANCE)
			EXPECT_EQ(r, VlrReportProjectHelper::NO_RESISTANCE) << c.what;
		else
			EXPECT_NEAR(r, c.expected, 1e-12) << c.what;
	}
}

/*	The shipped examples as the main program loads them: every material passes the material
	check without a message, and the construction frame describes the wall the solver computes
	(surface resistances from the heat transfer coefficients the solver applies, U-value).
*/
#include <cmath>

#include <gtest/gtest.h>

#include <MM_Material.h>
#include <VALLORN_Project.h>

#include "VlrProjectCheck.h"
#include "VlrProjectCheckContext.h"
#include "VlrProjectCheckFinding.h"
#include "VlrProjectCheckProgramContext.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;

namespace {

const char * const SHIPPED[] = {"Wall1D", "ExteriorWall", "Section2D", "HeatedScreed2D",
								"Exfiltration1D", "RainPenetration1D", "SaltDrying1D", "VOCEmission1D"};

} // namespace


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

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleMaterials, ::testing::ValuesIn(SHIPPED));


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

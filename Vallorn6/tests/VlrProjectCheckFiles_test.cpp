/*	The rules of the project check that read files or set up the simulation model: materials
	and their replacement chain, climate container, climate data files and custom location,
	modules and output quantities; the collector with its order and its guard; and the
	shipped examples as a whole.
*/
#include <new>
#include <stdexcept>

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <VallornTestName.h>

#include <KOR_Unit.h>
#include <VALLORN_KeywordList.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrDeprecatedMaterials.h"
#include "VlrV5Converter.h"
#include "VlrProjectCheckTestSupport.h"

namespace {

typedef VALLORN::Assignment A;
typedef VALLORN::ClimateCond CC;
typedef VALLORN::Init INIT;

const std::string EXAMPLES = std::string(VALLORN_SOURCE_DIR) + "/data/examples";
const std::string CONTAINER = EXAMPLES + "/ExteriorWall/climate/Vallornheim.epw";

// GoogleTest builds a new fixture for each test, so a test may change the project, the context or
// the files without affecting the next one. Paths written as "${Dir}/..." lead into the temporary
// directory through m_context.m_dir.
class FilesTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_context.m_dir = m_dir.m_path.string();
		// Three columns and a single row of 0.1. The material assignment below covers columns 0 to
		// 2 of row 0, thus the whole grid. Tests that need transport in y-direction have to add a
		// second row themselves.
		m_project = gridProject({ 0.1, 0.1, 0.1 }, { 0.1 });
		m_project.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 2, 0));
	}
	template <typename Rule>
	VlrProjectCheckFindings run(Rule rule) {
		// A new reads object for each call keeps whatever it holds from one run out of the next.
		// Tests depend on this when they rewrite a file under the same name and run the rule
		// again, as the deprecated brick does.
		VlrProjectCheckReads reads(m_context);
		return rule(m_project, reads);
	}
	void setContainer(const std::string & path) { m_project.init.climateDataFilePath = KOR::Path(path); }

	TempDir				m_dir;
	FakeCheckContext	m_context;
	VALLORN::Project	m_project;
};

} // namespace


// *** Materials ***

TEST_F(FilesTest, unreadableAndUnusedMaterials) {
	// Neither this file nor that of "Brick" exists, but only "Brick" is assigned. The single
	// finding expected below therefore shows that a reference without an assignment is not checked
	// at all.
	VALLORN::MaterialReference unused;
	unused.m_name = "Unused";
	unused.m_filePath = KOR::Path("${Dir}/Nothing_9.m6");
	m_project.materials.m_materialReferences.push_back(unused);
	const VlrProjectCheckFindings f = run(checkMaterialRules);
	ASSERT_EQ(f.size(), 1u);
	EXPECT_EQ(f[0].objectName, "Brick");
	EXPECT_EQ(f[0].severity, PCS_Error);
	EXPECT_EQ(codes(f), QStringList({ "Material.FileUnreadable" }));
	EXPECT_EQ(f[0].messages[0].text, "Error: material file could not be checked.");
	EXPECT_TRUE(f[0].messages[0].details.empty());
}


TEST_F(FilesTest, deprecatedMaterialComesFirstWithTheFindingsOfTheCheck) {
	// A positive value is the ID of the replacement, -1 means removed without a replacement, and 0
	// (used in the chain tests) means the material is current. The two messages of this test
	// follow from the first two states.
	writeMaterial(m_dir, "Brick", 1, [](MM::Material & m) { m.m_identification.m_useInstead = 200; });
	VlrProjectCheckFindings f = run(checkMaterialRules);
	ASSERT_EQ(f.size(), 1u);
	ASSERT_FALSE(f[0].messages.empty());
	EXPECT_EQ(f[0].messages[0].code, "Material.Deprecated");
	EXPECT_EQ(f[0].messages[0].text, "Material 'Brick' is deprecated and should be replaced by material ID 200.");
	EXPECT_GE(f[0].severity, PCS_Warning);
	// the other messages are those of the material check, with their own severities
	int worst = 0;
	// Starts at 1 because message 0 is the deprecation, whose text has no severity prefix. The
	// other messages must begin with the text of their own severity followed by a colon.
	for (std::size_t i = 1; i < f[0].messages.size(); ++i) {
		worst = std::max(worst, f[0].messages[i].severity);
		EXPECT_TRUE(f[0].messages[i].text.startsWith(severityText(f[0].messages[i].severity) + ": ")) << f[0].messages[i].text.toStdString();
	}
	// A finding takes the highest severity of its messages, and the deprecation itself puts the
	// floor at 1. With no further message worst stays 0 and 1 is expected; with a further message
	// of severity 2 the finding has to rise to 2.
	EXPECT_EQ(f[0].severity, std::max(worst, 1));

	writeMaterial(m_dir, "Brick", 1, [](MM::Material & m) { m.m_identification.m_useInstead = -1; });
	f = run(checkMaterialRules);
	EXPECT_EQ(f[0].messages[0].text, "Material 'Brick' is deprecated and has been removed without replacement.");
}


TEST_F(FilesTest, builtInDatabaseMaterialsReportNoWarnings) {
	// a material without any function gives warnings of the check; below the built-in
	// database they are not reported
	// the AIR flag together with an effective water content is a warning of the check
	writeMaterial(m_dir, "Brick", 1, [](MM::Material & m) { m.m_identification.m_flags = MM::MaterialIdentification::AIR; });
	VlrProjectCheckFindings own = run(checkMaterialRules);
	// Only the unresolved path changes. The context below maps it to the same Brick_1.m6 as
	// before, so a difference between the two runs can come only from the placeholder, not from
	// the material data.
	m_project.materials.m_materialReferences[0].m_filePath = KOR::Path("${Material Database}/Brick_1.m6");
	struct DatabaseContext : FakeCheckContext {
		KOR::Path resolvePath(const KOR::Path & path) const override {
			std::string p = path.str();
			const std::string key = "${Material Database}";
			// rfind with position 0 matches only at the start of the text, so this is a prefix
			// test. The slash after the placeholder stays in the remainder: "${Material
			// Database}/Brick_1.m6" becomes m_dir + "/Brick_1.m6".
			if (p.rfind(key, 0) == 0)
				p = m_dir + p.substr(key.size());
			return KOR::Path(p);
		}
	} dbContext;
	dbContext.m_dir = m_dir.m_path.string();
	VlrProjectCheckReads reads(dbContext);
	const VlrProjectCheckFindings builtIn = checkMaterialRules(m_project, reads);
	for (const VlrProjectCheckFinding & f : builtIn)
		for (const VlrProjectCheckMessage & m : f.messages)
			EXPECT_NE(m.severity, PCS_Warning) << m.text.toStdString();
	// Counts the warnings of the first run. Without this counter-check the loop above would also
	// pass if the material gave no warnings anywhere, and the test would prove nothing about the
	// database path.
	int ownWarnings = 0;
	for (const VlrProjectCheckFinding & f : own)
		for (const VlrProjectCheckMessage & m : f.messages)
			ownWarnings += m.severity == PCS_Warning;
	EXPECT_GT(ownWarnings, 0) << "the fixture material must give warnings for this test to mean something";
}


TEST_F(FilesTest, liquidTransportRequiringGravity) {
	writeMaterial(m_dir, "Brick", 1, [](MM::Material & m) {
		m.m_identification.m_flags = MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY;
	});
	INIT & init = m_project.init;
	init.flags[INIT::F_UseStrictMaterialChecks].set("UseStrictMaterialChecks", "false");
	// reason is the end of the expected sentence; a null pointer stands for "no message expected".
	// dy holds the row heights, so its length decides whether there is a neighbour in y-direction.
	struct Case { const char * gravity; std::vector<double> dy; const char * reason; };
	// With one row and gravity off both reasons apply, and the second case fixes that the disabled
	// gravity is the one reported. Only the last case, gravity on and two rows, meets both
	// conditions.
	const Case CASES[] = {
		{ "true", { 0.1 }, "transport in y-direction is not possible" },
		{ "false", { 0.1 }, "liquid gravity is disabled" },
		{ "false", { 0.1, 0.1 }, "liquid gravity is disabled" },
		{ "true", { 0.1, 0.1 }, nullptr },
	};
	for (const Case & c : CASES) {
		init.flags[INIT::F_UseBouyancyLiquid].set("UseBouyancyLiquid", c.gravity);
		m_project.discretization.m_ySteps.m_values = c.dy;
		const VlrProjectCheckFindings f = run(checkMaterialRules);
		// Stays empty unless a message has both the code and the "Liquid water" start. The start
		// is tested as well so that another message under the same code is not taken for this one.
		QString text;
		for (const VlrProjectCheckFinding & x : f)
			for (const VlrProjectCheckMessage & m : x.messages)
				if (m.code == "Material.LiquidTransportDisabled" && m.text.startsWith("Liquid water"))
					text = m.text;
		if (c.reason) {
			EXPECT_EQ(text, QString("Liquid water transport for material 'Brick' is disabled because %1.").arg(c.reason))
				<< c.gravity << " " << c.dy.size();
		}
		else
			EXPECT_TRUE(text.isEmpty()) << text.toStdString();
	}
	// strict checks on: no such message
	init.flags[INIT::F_UseStrictMaterialChecks].set("UseStrictMaterialChecks", "true");
	// Gravity off gave the message in the loop above for one row and for two. That it is missing
	// now is thus due to the strict flag alone.
	init.flags[INIT::F_UseBouyancyLiquid].set("UseBouyancyLiquid", "false");
	for (const VlrProjectCheckFinding & x : run(checkMaterialRules))
		for (const VlrProjectCheckMessage & m : x.messages)
			EXPECT_FALSE(m.text.startsWith("Liquid water")) << m.text.toStdString();
}


// *** Replacement chain ***

struct ChainCase {
	const char *				name;
	// The replacement state uses the values of m_useInstead: a positive number is the next ID in
	// the chain, 0 ends it at a current material, and -1 ends it without a result.
	std::map<int, int>			builtIn;		// ID -> replacement state
	std::map<int, int>			user;
	int							start;
	int							expected;		// 0: not found
};

class ReplacementChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ReplacementChain, endsAtTheCurrentMaterialOrNowhere) {
	FakeCheckContext c;
	for (const auto & e : GetParam().builtIn)
		c.m_builtIn[e.first] = { e.second, QString("built-in %1").arg(e.first), "/db/M_" + std::to_string(e.first) + ".m6" };
	for (const auto & e : GetParam().user)
		c.m_user[e.first] = { e.second, QString("user %1").arg(e.first), "/user/M_" + std::to_string(e.first) + ".m6" };
	// Marker values that no case can produce. When the chain leads nowhere, id and name must still
	// hold them, so a caller can rely on its variables being unchanged after a false result.
	int id = -7;
	QString name = "untouched";
	std::string path = "untouched";
	const bool found = resolveMaterialReplacement(c, GetParam().start, id, name, path);
	EXPECT_EQ(found, GetParam().expected != 0);
	if (found) {
		EXPECT_EQ(id, GetParam().expected);
		// The names set up above end with the ID of their entry. This check therefore shows that
		// the name belongs to the material at the end of the chain and not to the one it started
		// from.
		EXPECT_TRUE(name.endsWith(QString::number(id)));
	}
	else {
		EXPECT_EQ(id, -7);
		EXPECT_EQ(name, "untouched");
	}
}

// "cycle" runs 100, 200, 100 and has to end as not found instead of looping. "onlyInUserDatabase"
// starts in the built-in data and ends in the user's. In "builtInFirst" both databases hold 300;
// the built-in state 0 wins, so the user's link to 5 is not followed. "startZero" finds nothing
// although an entry 0 exists: ID 0 is no valid start.
INSTANTIATE_TEST_SUITE_P(Cases, ReplacementChain, ::testing::Values(
	ChainCase{ "toCurrent", { { 100, 200 }, { 200, 0 } }, {}, 100, 200 },
	ChainCase{ "cycle", { { 100, 200 }, { 200, 100 } }, {}, 100, 0 },
	ChainCase{ "removedOnTheWay", { { 100, 200 }, { 200, -1 } }, {}, 100, 0 },
	ChainCase{ "onlyInUserDatabase", { { 100, 300 } }, { { 300, 0 } }, 100, 300 },
	ChainCase{ "builtInFirst", { { 300, 0 } }, { { 300, 5 } }, 300, 300 },
	ChainCase{ "unknown", {}, {}, 100, 0 },
	ChainCase{ "startZero", { { 0, 0 } }, {}, 0, 0 }
), [](const ::testing::TestParamInfo<ChainCase> & i) { return std::string(i.param.name); });


TEST_F(FilesTest, collectAndReplaceDeprecatedMaterials) {
	const std::string dbDir = m_dir.path("db"), userDir = m_dir.path("user");
	QDir().mkpath(QString::fromStdString(dbDir));
	QDir().mkpath(QString::fromStdString(userDir));
	m_context.m_builtInDir = QString::fromStdString(dbDir);
	m_context.m_userDir = QString::fromStdString(userDir);
	// The paths decide what can be replaced later: 200 lies below the built-in directory, 300
	// below the user directory, and 400 below neither, although the user database lists it.
	m_context.m_builtIn[200] = { 0, "New brick", dbDir + "/sub/NewBrick_200.m6" };
	m_context.m_user[300] = { 0, "Own plaster", userDir + "/Plaster_300.m6" };
	m_context.m_user[400] = { 0, "Elsewhere", "/somewhere/else/X_400.m6" };
	writeMaterial(m_dir, "Brick", 1, [](MM::Material & m) { m.m_identification.m_useInstead = 200; });
	writeMaterial(m_dir, "Plaster", 2, [](MM::Material & m) { m.m_identification.m_useInstead = 300; });
	writeMaterial(m_dir, "Odd", 3, [](MM::Material & m) { m.m_identification.m_useInstead = 400; });
	writeMaterial(m_dir, "Gone", 4, [](MM::Material & m) { m.m_identification.m_useInstead = -1; });
	writeMaterial(m_dir, "Fine", 5);
	for (const char * n : { "Plaster_2", "Odd_3", "Gone_4", "Fine_5" }) {
		VALLORN::MaterialReference r;
		// The part before the underscore becomes the reference name and the whole text the file
		// name: "Plaster_2" gives the name "Plaster" and the file "${Dir}/Plaster_2.m6". "Brick"
		// is already in the project from SetUp and so comes first.
		r.m_name = std::string(n).substr(0, std::string(n).find('_'));
		r.m_filePath = KOR::Path(std::string("${Dir}/") + n + ".m6");
		m_project.materials.m_materialReferences.push_back(r);
		m_project.assignments.m_assignments.push_back(assignment(A::AT_Material, r.m_name, A::AL_Element, 1, 0, 1, 0));
	}
	const std::vector<VlrDeprecatedMaterialInfo> infos = collectDeprecatedMaterials(m_project, m_context);
	// Five references, four entries: "Fine" is not deprecated. The entries follow the order of the
	// references, which the indices below rely on: Brick, Plaster, Odd, Gone.
	ASSERT_EQ(infos.size(), 4u);
	EXPECT_EQ(infos[0].name, "Brick");
	EXPECT_EQ(infos[0].materialId, 1);
	EXPECT_EQ(infos[0].replacementId, 200);
	EXPECT_EQ(infos[0].replacementName, "New brick");
	EXPECT_TRUE(infos[2].replacementFound);
	EXPECT_EQ(infos[3].name, "Gone");
	EXPECT_FALSE(infos[3].replacementFound);
	EXPECT_EQ(infos[3].replacementId, 0);

	// The return value counts the references that were really changed. Brick and Plaster are; Odd
	// has a replacement, but its path cannot be written with one of the two database placeholders;
	// Gone has no replacement.
	EXPECT_EQ(replaceDeprecatedMaterials(m_project, infos, m_context), 2);
	const auto & refs = m_project.materials.m_materialReferences;
	EXPECT_EQ(refs[0].m_filePath.str(), "${Material Database}/sub/NewBrick_200.m6");
	EXPECT_EQ(refs[1].m_filePath.str(), "${User Material Database}/Plaster_300.m6");
	EXPECT_EQ(refs[2].m_filePath.str(), "${Dir}/Odd_3.m6");		// outside both directories: kept
	EXPECT_EQ(refs[3].m_filePath.str(), "${Dir}/Gone_4.m6");
	// The name has to survive the replacement because the assignments refer to the material by it.
	// A renamed reference would leave the assigned elements without a material.
	EXPECT_EQ(refs[0].m_name, "Brick");
}


// *** Climate container, files and custom location ***

TEST_F(FilesTest, climateDataContainer) {
	EXPECT_TRUE(run(checkClimateDataContainer).empty());
	setContainer("${Dir}/missing.epw");
	VlrProjectCheckFindings f = run(checkClimateDataContainer);
	EXPECT_EQ(codes(f, true), QStringList({ "ClimateData.ContainerMissing@${Dir}/missing.epw" }));
	EXPECT_EQ(f[0].messages[0].text,
			  QString("Climate data container '%1/missing.epw' does not exist or is not a file.").arg(QString::fromStdString(m_context.m_dir)));
	// The file exists this time but has no climate data in it. That must give ContainerInvalid, so
	// the user can tell a wrong path from a wrong file.
	m_dir.writeFile("broken.epw", "not a climate file\n");
	setContainer("${Dir}/broken.epw");
	EXPECT_EQ(codes(run(checkClimateDataContainer)), QStringList({ "ClimateData.ContainerInvalid" }));
	setContainer(CONTAINER);
	EXPECT_TRUE(run(checkClimateDataContainer).empty());
}


TEST_F(FilesTest, climateDataNeedsFollowTheContainer) {
	typedef VALLORN::Interface I;
	typedef VALLORN::BoundaryCond BC;
	I ground;
	ground.m_name = "Ground";
	ground.m_type = I::IT_Detailed;
	ground.m_climateTypeGround = I::CTG_GroundDIN4108_3_L1M;
	I facade;
	facade.m_name = "Facade";
	facade.m_type = I::IT_Detailed;
	// The second name refers to no boundary condition. It must neither stop the rule nor add a
	// finding here; only the three codes below are expected.
	facade.m_bcReferences = { "Rain", "No such condition" };
	BC sun;
	sun.m_name = "Sun";
	sun.m_type = BC::C_ShortWaveRadiation;
	sun.m_kind = BC::K_StandardRadiationModel;
	BC rain;
	rain.m_name = "Rain";
	rain.m_type = BC::C_WindDrivenRain;
	rain.m_kind = BC::K_StandardRainModel;
	// Takes the wind direction from the location climate. Without a container there is no such
	// climate, so the rain condition lacks its wind direction and is reported with the interface
	// that uses it, as "Facade:Rain".
	rain.m_ccReferences[CC::C_WindDirection] = CC::locationClimateReference(CC::C_WindDirection);
	// No interface refers to "Sun", yet it is expected below under its own name, while "Rain"
	// appears through the interface "Facade". The order of the findings is interfaces, then
	// boundary conditions, then driving rain.
	m_project.conditions.interfaces = { ground, facade };
	m_project.conditions.boundaryConditions = { sun, rain };

	VlrProjectCheckFindings f = run(checkClimateDataNeeds);
	EXPECT_EQ(codes(f, true), QStringList({ "ClimateData.InterfaceRequiresClimateData@Ground",
											"ClimateData.BoundaryConditionRequiresClimateData@Sun",
											"ClimateData.WindDirectionMissingForDrivingRain@Facade:Rain" }));
	ASSERT_EQ(f.size(), 3u);
	EXPECT_EQ(f[0].category, PCC_Interfaces);
	EXPECT_EQ(f[0].severity, PCS_Error);
	EXPECT_EQ(f[0].messages[0].text, "Interface 'Ground' requires a climate data container.");
	ASSERT_EQ(f[0].messages[0].details.size(), 2u);
	EXPECT_EQ(f[0].messages[0].details[0].text, "The solver cannot generate the required outdoor climate data.");
	EXPECT_EQ(f[1].category, PCC_BoundaryConditions);
	EXPECT_EQ(f[1].messages[0].text, "Boundary condition 'Sun' requires a climate data container.");
	EXPECT_EQ(f[2].messages[0].text, "Driving rain boundary condition 'Facade:Rain' requires wind direction data.");

	// a container path that leads to no file leaves the finding to the container rule
	setContainer("${Dir}/missing.epw");
	EXPECT_TRUE(run(checkClimateDataNeeds).empty());
	// with a container that has the wind direction nothing is missing
	setContainer(CONTAINER);
	EXPECT_TRUE(run(checkClimateDataNeeds).empty());
}


TEST_F(FilesTest, autoGeneratedClimateNamesSayWhatGeneratesThem) {
	typedef VALLORN::Interface I;
	I inside;
	inside.m_name = "Inside";
	inside.m_type = I::IT_EngineeringIndoor;
	inside.m_climateTypeIndoor = I::CTI_IndoorDIN4108_2014;
	inside.setInterfaceModel();
	m_project.conditions.interfaces = { inside };
	// Built from the quantity alone, this condition has the name "[current
	// location]::Temperature". Such names are taken only when a container is set, so the first
	// check below reports just the second condition.
	CC location(CC::C_Temperature);
	CC own;
	// The interface name, a colon and the generated quantity: this is how the name generated for
	// "Inside" reads. Renaming the interface above without changing this text would remove the
	// conflict.
	own.m_name = "Inside:IndoorTemperatureDIN4108_2014";
	own.m_type = CC::C_Temperature;
	m_project.conditions.climateConditions = { location, own };
	// without a container only the interface's names are taken
	VlrProjectCheckFindings f = checkAutoGeneratedClimateNames(m_project);
	EXPECT_EQ(codes(f, true), QStringList({ "ClimateData.AutoGeneratedNameConflict@Inside:IndoorTemperatureDIN4108_2014" }));
	setContainer(CONTAINER);
	f = checkAutoGeneratedClimateNames(m_project);
	ASSERT_EQ(codes(f, true), QStringList({ "ClimateData.AutoGeneratedNameConflict@[current location]::Temperature",
											"ClimateData.AutoGeneratedNameConflict@Inside:IndoorTemperatureDIN4108_2014" }));
	EXPECT_EQ(f[0].category, PCC_ClimateData);
	EXPECT_EQ(f[0].messages[0].text,
			  "Climate condition name '[current location]::Temperature' conflicts with an automatically generated climate condition.");
	ASSERT_EQ(f[0].messages[0].details.size(), 3u);
	EXPECT_EQ(f[0].messages[0].details[0].kind, PCD_Condition);
	EXPECT_EQ(f[0].messages[0].details[0].text, "The conflicting name is generated by the climate data container.");
	EXPECT_EQ(f[1].messages[0].details[0].text, "The conflicting name is generated by interface 'Inside'.");
}


TEST_F(FilesTest, customLocation) {
	INIT & init = m_project.init;
	init.flags[INIT::F_UseCustomLocation].set("UseCustomLocation", "true");
	// without a container nothing is checked
	EXPECT_TRUE(run(checkCustomLocation).empty());
	setContainer(CONTAINER);		// 9.00 E, 50.50 N, UTC+1
	// Two faults at once: no longitude, and a latitude of 95 degrees, beyond the pole at 90. They
	// are expected as two messages of one finding, longitude first, and without a comparison with
	// the container.
	init.para[INIT::P_Longitude].clear();
	setPara(init.para[INIT::P_Latitude], "Init::para_t", INIT::P_Latitude, 95, "Deg");
	init.intPara[INIT::IP_TimeZone].m_name = "TimeZone";
	init.intPara[INIT::IP_TimeZone].m_value = 1;
	VlrProjectCheckFindings f = run(checkCustomLocation);
	ASSERT_EQ(f.size(), 1u);
	EXPECT_EQ(f[0].severity, PCS_Error);
	EXPECT_EQ(f[0].objectName, "Custom location");
	EXPECT_EQ(codes(f), QStringList({ "ClimateData.CustomLocationLongitudeMissing", "ClimateData.CustomLocationLatitudeOutOfRange" }));
	EXPECT_EQ(f[0].messages[1].details[0].text, "Current latitude: 95.000°.");

	// Both values are 0.005 degrees away from the container's 9.00 and 50.50, and the time zone is
	// equal. Such a small difference must not count as another location, so no finding is
	// expected.
	setPara(init.para[INIT::P_Longitude], "Init::para_t", INIT::P_Longitude, 9.005, "Deg");
	setPara(init.para[INIT::P_Latitude], "Init::para_t", INIT::P_Latitude, 50.495, "Deg");
	EXPECT_TRUE(run(checkCustomLocation).empty());
	// Now only the time zone differs, 2 against 1, which is enough for the warning. Its detail
	// still lists all three values of both sides, including the coordinates that are within the
	// tolerance.
	init.intPara[INIT::IP_TimeZone].m_value = 2;
	f = run(checkCustomLocation);
	EXPECT_EQ(codes(f), QStringList({ "ClimateData.CustomLocationDiffersFromContainer" }));
	EXPECT_EQ(f[0].severity, PCS_Warning);
	EXPECT_EQ(f[0].messages[0].details[0].text,
			  "Custom location: longitude 9.005°, latitude 50.495°, time zone UTC2; container: longitude 9.000°, latitude 50.500°, time zone UTC1.");
	// -13 is out of range and also differs from the container's time zone. Only the range error is
	// expected: an invalid value is not compared as well.
	init.intPara[INIT::IP_TimeZone].m_value = -13;
	f = run(checkCustomLocation);
	EXPECT_EQ(codes(f), QStringList({ "ClimateData.CustomLocationTimeZoneOutOfRange" }));
	EXPECT_EQ(f[0].messages[0].details[0].text, "Current time zone: UTC-13.");
}


namespace {

/*! A year of hourly values in a one-quantity climate file. */
void writeCCD(const std::string & file, const std::string & quantity, const char * unit, double value) {
	std::vector<double> t, v;
	// Steps by 24 hours, which gives 365 points at 0, 86400 and so on up to 31449600 s, the start
	// of the last day. All have the same value, because the tests need a readable file and not a
	// real course of the weather.
	for (int h = 0; h < 8760; h += 24) {
		t.push_back(h * 3600.0);
		v.push_back(value);
	}
	ZELM::ClimateDataLoader::writeCCDFile(KOR::Path(file), t, v, "test", quantity, KOR::Unit(unit));
}

} // namespace


TEST_F(FilesTest, customClimateFiles) {
	// Appends a condition that reads its values from a file. The findings come in the order of the
	// conditions, so the order of the calls below fixes the order of the expected codes.
	auto tabulated = [this](const std::string & name, CC::condition_t type, const std::string & file) {
		CC cc;
		cc.m_name = name;
		cc.m_type = type;
		cc.m_kind = CC::K_TabulatedData;
		cc.m_filename = KOR::Path(file);
		m_project.conditions.climateConditions.push_back(cc);
	};
	writeCCD(m_dir.path("temperature.ccd"), "Temperature", "C", 20);
	writeCCD(m_dir.path("humidity.CCD"), "RelativeHumidity", "%", 50);
	// A time column and three value columns, with 49 rows for the hours 0 to 48. The number after
	// "?" in a file name selects the value column: 3 is the last one present, while 5 has no data
	// and must be reported as invalid.
	std::string table = "Time [h]\tA [C]\tB [C]\tC [C]\n";
	for (int h = 0; h <= 48; ++h)
		table += std::to_string(h) + "\t1\t2\t3\n";
	m_dir.writeFile("table.tsv", table);

	tabulated("fine", CC::C_Temperature, "${Dir}/temperature.ccd");
	tabulated("mismatch", CC::C_Temperature, "${Dir}/humidity.CCD");	// capital extension, other quantity
	tabulated("column 0 reads column 1", CC::C_Temperature, "${Dir}/table.tsv?0");
	tabulated("column 3", CC::C_Temperature, "${Dir}/table.tsv?3");
	tabulated("column 5", CC::C_Temperature, "${Dir}/table.tsv?5");
	tabulated("no file", CC::C_Temperature, "");
	tabulated("format", CC::C_Temperature, "${Dir}/data.xyz");
	tabulated("missing", CC::C_Temperature, "${Dir}/gone.ccd");
	// A condition that is not tabulated needs no file. Its empty file name must not be reported,
	// in contrast to "no file" above, which is tabulated and has an empty name too.
	CC constant;
	constant.m_name = "constant";
	constant.m_kind = CC::kind_t(0);
	m_project.conditions.climateConditions.push_back(constant);

	const VlrProjectCheckFindings f = run(checkCustomClimateFiles);
	// CustomFileMissing stands for an empty file name only. A named file that does not exist, as
	// in "missing", is reported as CustomFileInvalid. The readable conditions "fine", "column 0
	// reads column 1" and "column 3" give no finding.
	EXPECT_EQ(codes(f, true), QStringList({ "ClimateData.CustomFileQuantityMismatch@mismatch",
											"ClimateData.CustomFileInvalid@column 5",
											"ClimateData.CustomFileMissing@no file",
											"ClimateData.CustomFileUnsupportedFormat@format",
											"ClimateData.CustomFileInvalid@missing" }));
	EXPECT_EQ(f[0].severity, PCS_Warning);
	EXPECT_EQ(f[0].messages[0].details[0].text, "File quantity: 'RelativeHumidity'; expected quantity: 'Temperature'.");
	EXPECT_EQ(f[1].severity, PCS_Error);
	EXPECT_FALSE(f[1].messages[0].details[0].text.isEmpty());
	EXPECT_EQ(f[3].messages[0].details[0].text, "Supported formats are ccd, csv, tsv, v6o and v6b.");
}


// *** Modules and output quantities ***

namespace {

/*! Resolves the placeholders of a project read from a file: its own, then "Project Directory". */
class ExampleContext : public FakeCheckContext {
public:
	// Copies the placeholders of the project. A placeholder added to the project after this point
	// is not seen, so a test has to fill them in before it creates the context.
	ExampleContext(const VALLORN::Project & project, const std::string & projectFile) :
		m_placeholders(project.placeholders),
		m_projectDir(QFileInfo(QString::fromStdString(projectFile)).absolutePath().toStdString())
	{}
	KOR::Path resolvePath(const KOR::Path & path) const override {
		std::string p = path.str();
		// The value of a placeholder may contain another placeholder, and the rounds resolve such
		// nesting. The fixed number of rounds also ends the work when placeholders refer to each
		// other in a circle. What cannot be resolved stays in the text as "${...}", without an
		// exception.
		for (int round = 0; round < 5; ++round) {
			for (const auto & ph : m_placeholders)
				p = replace(p, "${" + ph.first + "}", ph.second.str());
			p = replace(p, "${Project Directory}", m_projectDir);
		}
		return KOR::Path(p);
	}
private:
	static std::string replace(std::string s, const std::string & key, const std::string & value) {
		// The search goes on behind the inserted value. If the value contained the key itself,
		// searching from i again would find it without end.
		for (std::size_t i = s.find(key); i != std::string::npos; i = s.find(key, i + value.size()))
			s.replace(i, key.size(), value);
		return s;
	}
	std::map<std::string, KOR::Path>	m_placeholders;
	std::string							m_projectDir;
};

VALLORN::Project readExample(const std::string & name) {
	VALLORN::Project p;
	p.readXML(EXAMPLES + "/" + name + "/" + name + ".v6p", false);
	return p;
}

} // namespace


TEST(ProjectCheckModel, modulesAndOutputQuantities) {
	VALLORN::Project p = readExample("Wall1D");
	ExampleContext context(p, EXAMPLES + "/Wall1D/Wall1D.v6p");
	{
		// Each state of the project gets its own reads object in this test, so that nothing kept
		// for the state before the change can answer for the one after it.
		VlrProjectCheckReads reads(context);
		EXPECT_TRUE(checkModules(p, reads).empty());
		EXPECT_TRUE(checkOutputQuantities(p, reads).empty());
	}
	// an assigned gas pressure output needs air transport
	ASSERT_FALSE(p.outputs.files.empty());
	// The quantity is a known one, but this project does not calculate air transport. The rule
	// must name that cause, whereas the unknown name further below gives the general code
	// QuantityNotCalculated.
	p.outputs.files[0].m_quantity = "GasPressure";
	{
		VlrProjectCheckReads reads(context);
		const VlrProjectCheckFindings f = checkOutputQuantities(p, reads);
		EXPECT_EQ(codes(f), QStringList({ "Output.QuantityRequiresAirTransport" }));
	}
	p.outputs.files[0].m_quantity = "NoSuchQuantity";
	{
		VlrProjectCheckReads reads(context);
		EXPECT_EQ(codes(checkOutputQuantities(p, reads)), QStringList({ "Output.QuantityNotCalculated" }));
	}
	// a model that cannot be set up: one module finding, no output finding
	p.init.balanceEquationModule = "BENoSuchModule";
	// Both rules share this reads object, as they do in a whole check. The failed setup is
	// reported by the module rule; the output rule has no list of quantities to compare with and
	// has to stay silent instead of reporting each output.
	VlrProjectCheckReads reads(context);
	const VlrProjectCheckFindings f = checkModules(p, reads);
	EXPECT_EQ(codes(f, true), QStringList({ "Module.ParameterCheckFailed@BENoSuchModule" }));
	EXPECT_TRUE(f[0].messages[0].text.startsWith("Module parameters could not be initialized: "));
	EXPECT_TRUE(checkOutputQuantities(p, reads).empty());
}


/*! Resolves as the program does: a placeholder it cannot fill (an unset program directory)
	throws, as the project handler's resolver does.
*/
class StrictExampleContext : public ExampleContext {
public:
	using ExampleContext::ExampleContext;
	KOR::Path resolvePath(const KOR::Path & path) const override {
		const KOR::Path p = ExampleContext::resolvePath(path);
		// The base class leaves unknown placeholders in the text. A remaining "${" therefore means
		// that the path could not be resolved, and only then does this context throw.
		if (p.str().find("${") != std::string::npos)
			throw KOR::Exception("Path for placeholder is empty.", "[StrictExampleContext::resolvePath]");
		return p;
	}
};


TEST(ProjectCheckModel, anUnsetProgramDirectoryTheProjectDoesNotUseFailsNoModule) {
	// the model is given every program directory; outside an installation "Install
	// Directory" is unset, which must not make every project fail the module check
	const VALLORN::Project p = readExample("Wall1D");
	StrictExampleContext context(p, EXAMPLES + "/Wall1D/Wall1D.v6p");
	VlrProjectCheckReads reads(context);
	EXPECT_TRUE(checkModules(p, reads).empty());
	EXPECT_TRUE(checkOutputQuantities(p, reads).empty());
}


// *** The collector ***

TEST_F(FilesTest, collectorKeepsRuleOrder) {
	writeMaterial(m_dir, "Brick", 1, [](MM::Material & m) { m.m_identification.m_useInstead = -1; });
	// One fault for each rule whose place is tested: the removed material, a relative tolerance of
	// 0, the same output file added twice, its unknown grid "none", and a container path without a
	// file.
	m_project.init.solverSettings.m_para[VALLORN::SolverSettings::P_RelTol].m_value = 0;
	VALLORN::OutputFile o;
	o.m_name = "T";
	o.m_gridName = "none";
	m_project.outputs.files.push_back(o);
	m_project.outputs.files.push_back(o);
	setContainer("${Dir}/missing.epw");
	const VlrProjectCheckFindings f = runProjectChecks(m_project, m_context);
	QStringList order;
	for (const VlrProjectCheckFinding & x : f)
		order << x.messages[0].code;
	// Only the first message of each finding is looked at, and removeDuplicates keeps the first
	// occurrence of a code. What remains is the order in which the codes first appear, however
	// many findings a rule gives.
	order.removeDuplicates();
	const QStringList expected = { "Material.Deprecated", "SolverParameter.RelativeToleranceInvalid", "Output.NameDuplicate",
								   "ClimateData.ContainerMissing", "Output.GridMissing" };
	// Codes that are not expected are passed over, so further rules may report something in
	// between. The test fixes only the relative order of the five.
	QStringList seen;
	for (const QString & c : order)
		if (expected.contains(c))
			seen << c;
	EXPECT_EQ(seen, expected) << order.join(", ").toStdString();
}


TEST_F(FilesTest, aRuleThatThrowsGivesOneFindingAndTheOthersRun) {
	m_project.init.solverSettings.m_para[VALLORN::SolverSettings::P_RelTol].m_value = 0;
	for (int kind = 0; kind < 2; ++kind) {
		// The context calls this while it resolves a path, so the fault appears inside a rule that
		// reads files. Round 0 throws an exception with a text of its own, round 1 std::bad_alloc,
		// whose text depends on the standard library and is not compared.
		m_context.m_resolveFault = [kind]() {
			if (kind == 0)
				throw std::runtime_error("resolver failed");
			throw std::bad_alloc();
		};
		const VlrProjectCheckFindings f = runProjectChecks(m_project, m_context);
		ASSERT_FALSE(f.empty());
		EXPECT_EQ(f[0].messages[0].code, "Project.CheckFailed");
		// The finding names the rule function that failed, which is the only hint at where the
		// exception came from. The material rule is the first to resolve a path here, hence index
		// 0.
		EXPECT_EQ(f[0].objectName, "checkMaterialRules");
		EXPECT_EQ(f[0].severity, PCS_Error);
		EXPECT_EQ(f[0].category, PCC_Project);
		ASSERT_EQ(f[0].messages[0].details.size(), 1u);
		EXPECT_EQ(f[0].messages[0].details[0].kind, PCD_Explanation);
		if (kind == 0) {
			EXPECT_EQ(f[0].messages[0].details[0].text, "resolver failed");
		}
		// The tolerance of 0 is reported by a rule that comes after the material rule. Finding its
		// code shows that the exception ended only one rule and not the whole run.
		EXPECT_TRUE(codes(f).contains("SolverParameter.RelativeToleranceInvalid"));
	}
}


// *** The shipped examples ***

class Examples : public ::testing::TestWithParam<const char *> {};

TEST_P(Examples, checkWithoutErrors) {
	const std::string name = GetParam();
	VALLORN::Project p = readExample(name);
	ExampleContext context(p, EXAMPLES + "/" + name + "/" + name + ".v6p");
	QElapsedTimer timer;
	timer.start();
	const VlrProjectCheckFindings f = runProjectChecks(p, context);
	const qint64 ms = timer.elapsed();
	QStringList errors, all;
	for (const VlrProjectCheckFinding & x : f)
		for (const VlrProjectCheckMessage & m : x.messages) {
			all << QString("%1 %2: %3").arg(severityText(m.severity), x.objectName, m.text);
			if (m.severity == PCS_Error)
				errors << all.back();
		}
	// Time and messages are only printed and have no limit. Warnings are allowed in the examples;
	// just the errors collected above make the test fail.
	std::printf("[ check ] %s: %lld ms, %d messages\n", name.c_str(), static_cast<long long>(ms), int(all.size()));
	for (const QString & s : all)
		std::printf("[ check ]   %s\n", qPrintable(s));
	EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Each value is both the folder below the examples and the base name of the project file in it,
// because readExample builds the path from the same name twice.
INSTANTIATE_TEST_SUITE_P(Shipped, Examples, ::testing::Values("Wall1D", "ExteriorWall", "Section2D", "HeatedScreed2D",
	"Exfiltration1D", "RainPenetration1D", "SaltDrying1D", "VOCEmission1D"),
	[](const ::testing::TestParamInfo<const char *> & i) { return VallornTest::testName(i.param); });


/*	The wall of the example ExteriorWall with driving rain at a location of the built-in climate
	database: rain from the location climate warns where that climate has no rain; its own rain
	file, or a location climate with rain, gives no warning.
*/
TEST(DrivingRain, rainFromALocationClimateWithoutRainWarns) {
	VALLORN::Project p = readExample("ExteriorWall");
	ExampleContext context(p, EXAMPLES + "/ExteriorWall/ExteriorWall.v6p");
	VlrProjectCheckReads reads(context);
	const std::string database = std::string(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	// Redirects only the horizontal rain flux of the driving rain conditions. Their other
	// references remain, so a finding can come only from the source of the rain.
	auto rainFromLocation = [](VALLORN::Project & project) {
		for (VALLORN::BoundaryCond & bc : project.conditions.boundaryConditions)
			if (bc.m_type == VALLORN::BoundaryCond::C_WindDrivenRain)
				bc.m_ccReferences[CC::C_RainFluxHorizontal] = CC::locationClimateReference(CC::C_RainFluxHorizontal);
	};
	struct Case { const char * container; bool fromLocation; QStringList codes; };
	const Case cases[] = {
		{ "/United States/Miami (Florida).c6b", true, { "ClimateData.RainMissingForDrivingRain@Outside:Outside wind-driven rain" } },
		{ "/United States/Miami (Florida).c6b", false, {} },				// the example's own rain file
		{ "/Made up/Vallornheim.c6b", true, {} },				// a location climate with rain
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.container);
		// Each case works on a copy. Otherwise the redirected rain of the first case would remain
		// in the second, which has to use the example's own rain file with the same container.
		VALLORN::Project q = p;
		q.init.climateDataFilePath = KOR::Path(database + c.container);
		if (c.fromLocation)
			rainFromLocation(q);
		const VlrProjectCheckFindings f = checkDrivingRainData(q, reads);
		EXPECT_EQ(codes(f, true), c.codes);
		if (!f.empty()) {
			EXPECT_EQ(f[0].severity, PCS_Warning);
			EXPECT_EQ(f[0].messages[0].text, "Driving rain boundary condition 'Outside:Outside wind-driven rain' takes its rain "
											 "from the location climate, which holds no rain data.");
		}
		// and the whole check shows it beside no error
		bool error = false;
		for (const VlrProjectCheckFinding & x : runProjectChecks(q, context))
			error = error || x.severity == PCS_Error;
		EXPECT_FALSE(error);
	}
	// the example's EPW location climate holds its precipitation as rain: no warning
	VALLORN::Project epw = p;
	// The container path of the example is kept here and only the rain is redirected, so this
	// covers an EPW file beside the database files of the cases above.
	rainFromLocation(epw);
	EXPECT_EQ(codes(checkDrivingRainData(epw, reads)), QStringList());
}


/*	A former-generation project that uses every section, converted as the import does it, with the
	weather file chosen for the outside temperature: the converted project checks without errors
	when the material database holds its referenced material.
*/
TEST(ConvertedProject, formerGenerationFixtureChecksWithoutErrors) {
	const std::string data = std::string(VALLORN_SOURCE_DIR) + "/Vallorn6/tests/data/v5";
	TempDir dir;
	// The project is copied to the temporary directory first, so that the conversion reads and
	// writes there and leaves the source tree unchanged.
	const std::string source = (dir.m_path / "AllSections.vpj").string();
	const std::string target = (dir.m_path / "AllSections.v6p").string();
	ASSERT_TRUE(QFile::copy(QString::fromStdString(data + "/AllSections.vpj"), QString::fromStdString(source)));
	VlrV5Converter c;
	ASSERT_TRUE(c.readFile(QString::fromStdString(source)));
	c.setTarget(QString::fromStdString(source), QString::fromStdString(target));
	// The steps build on each other: read, set the target, convert, then finish and write. Each
	// one is an ASSERT because the later ones mean nothing once an earlier one has failed.
	ASSERT_TRUE(c.convertChecked());
	// climate conditions in file order: the outside temperature comes from the weather file
	ASSERT_TRUE(c.finishAndWrite({ true, false, false, false }, QString::fromStdString(CONTAINER),
								 QString::fromStdString(target), false));

	VALLORN::Project p;
	// Reads the written file back instead of using the converter's project in memory, so the check
	// also covers what writing and reading do to the data.
	p.readXML(target, false);
	EXPECT_EQ(p.init.climateDataFilePath.str(), CONTAINER);
	// Both database placeholders have to be set before the context is created below, since it
	// copies them. The materials come from the source tree, the climate data from the temporary
	// directory.
	p.placeholders["Material Database"] = KOR::Path(std::string(VALLORN_SOURCE_DIR) + "/data/DB_materials");
	// the former project's own climate file, found in the user's climate database
	std::filesystem::create_directories(dir.m_path / "climate" / "Berlin");
	writeCCD(dir.path("climate/Berlin/temperature.ccd"), "Temperature", "C", 10);
	p.placeholders["Climate Database"] = KOR::Path(dir.path("climate"));
	ExampleContext context(p, target);
	QStringList errors, all;
	for (const VlrProjectCheckFinding & x : runProjectChecks(p, context))
		for (const VlrProjectCheckMessage & m : x.messages) {
			all << QString("%1 %2: %3").arg(severityText(m.severity), x.objectName, m.text);
			if (m.severity == PCS_Error)
				errors << all.back();
		}
	for (const QString & s : all)
		std::printf("[ check ]   %s\n", qPrintable(s));
	EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
	EXPECT_FALSE(all.isEmpty()); // the made-up brick has no effective conductivity: a warning
}

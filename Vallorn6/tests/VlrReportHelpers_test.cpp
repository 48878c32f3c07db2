/*	The helpers of the report documents: the report settings with the sketch settings
	file beside the project, the project analysis and the results state.
*/
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include <QSettings>
#include <unistd.h>

#include <KOR_Exception.h>
#include <MORVA_Morva.h>
#include <VALLORN_Project.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportOutputHelper.h"
#include "VlrReportProjectHelper.h"
#include "VlrReportSettings.h"
#include "VlrReportOutput1D.h"
#include "VlrReportTestSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

// *** project building ***

/*! A project of nx x ny x nz cells of the given widths in x (m); y and z steps 1 m. */
VALLORN::Project gridProject(const std::vector<double> & xSteps, std::size_t ny = 1, std::size_t nz = 1) {
	// The three step vectors define the grid on their own, so the tests need no project file for
	// it. An empty xSteps is allowed and gives a grid without cells in x, which the "noXSteps"
	// case uses.
	VALLORN::Project p;
	p.discretization.m_xSteps = KOR::UnitVector(xSteps.begin(), xSteps.end(), KOR::Unit("m"));
	const std::vector<double> ys(ny, 1.0), zs(nz, 1.0);
	p.discretization.m_ySteps = KOR::UnitVector(ys.begin(), ys.end(), KOR::Unit("m"));
	p.discretization.m_zSteps = KOR::UnitVector(zs.begin(), zs.end(), KOR::Unit("m"));
	return p;
}

// Registers the name and the path without reading anything, so a path to a file that does not
// exist can be registered as well. Assignments refer to the material by this name.
void addMaterial(VALLORN::Project & p, const std::string & name, const std::string & file) {
	VALLORN::MaterialReference ref;
	ref.m_name = name;
	ref.m_filePath = KOR::Path(file);
	p.materials.m_materialReferences.push_back(ref);
}

// Appends to the list, so the order of the calls is part of a test's input: where ranges overlap,
// the later call is expected to win. The bounds are cell indices with both ends included, and z
// stays 0. The y defaults fit a grid along x; a construction along y has to pass y1 and y2.
void assign(VALLORN::Project & p, VALLORN::Assignment::type_t type, const std::string & ref, unsigned int x1,
			unsigned int x2, VALLORN::Assignment::location_t loc = VALLORN::Assignment::AL_Element,
			unsigned int y1 = 0, unsigned int y2 = 0)
{
	VALLORN::Assignment a;
	a.m_type = type;
	a.m_location = loc;
	a.m_reference = ref;
	a.m_range = VALLORN::Range(x1, y1, 0, x2, y2, 0);
	p.assignments.m_assignments.push_back(a);
}

std::string exampleMaterial(const char * file) {
	return (examplesDir() / "materials" / file).string();
}

} // namespace


// *** project type ***

struct TypeCase {
	// Becomes the last part of the test name through the generator at the instantiation, so it
	// must be unique within the list and consist of letters, digits or underscores.
	const char *	name;
	std::size_t		nx, ny, nz;
	int				type;
};

class ReportProjectType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ReportProjectType, followsTheStepCounts) {
	const TypeCase & c = GetParam();
	// A count of 0 gives an empty vector here, so the same line also builds the case without x
	// steps.
	std::vector<double> xs(c.nx, 0.1);
	VALLORN::Project p = gridProject(xs, c.ny, c.nz);
	VlrReportProjectHelper h;
	h.setProject(&p);
	EXPECT_EQ(h.m_projectType, c.type);
	// the steps along a 1D construction, in m; nothing for other types
	const KOR::UnitVector steps = h.constructionSteps1D();
	// A 1D type expects one step per cell along its own axis, for example 4 for the 4 x 1 x 1 row.
	// The 3 x 3 grid and the invalid ones expect an empty vector.
	const std::size_t expected = c.type == VlrReportProjectHelper::PT_1DX ? c.nx
								 : c.type == VlrReportProjectHelper::PT_1DY ? c.ny : 0;
	EXPECT_EQ(steps.size(), expected);
}

// A 1D type needs more than one step in exactly one of x and y, so a single cell is invalid. A
// second z step makes even a plain row invalid.
INSTANTIATE_TEST_SUITE_P(Grids, ReportProjectType, ::testing::Values(
	TypeCase{"oneCell", 1, 1, 1, VlrReportProjectHelper::PT_Invalid},
	TypeCase{"oneColumn", 1, 4, 1, VlrReportProjectHelper::PT_1DY},
	TypeCase{"oneRow", 4, 1, 1, VlrReportProjectHelper::PT_1DX},
	TypeCase{"twoDimensional", 3, 3, 1, VlrReportProjectHelper::PT_2D},
	TypeCase{"twoZSteps", 4, 1, 2, VlrReportProjectHelper::PT_Invalid},
	TypeCase{"noXSteps", 0, 3, 1, VlrReportProjectHelper::PT_Invalid}
), [](const ::testing::TestParamInfo<TypeCase> & i) { return std::string(i.param.name); });


// *** 1D analysis ***

class ReportProjectHelper1D : public HandlerFixture {};

TEST_F(ReportProjectHelper1D, trimsEmptyEndsWithOneWarningPerSide) {
	// Cells 2 and 3 get the material, which leaves two empty cells on each side. The widths differ
	// so that a wrongly kept end cell would show up in the thickness: the expected 0.2 m is 0.1 +
	// 0.1.
	VALLORN::Project p = gridProject({0.01, 0.02, 0.1, 0.1, 0.03, 0.04});
	assign(p, VALLORN::Assignment::AT_Material, "Brick", 2, 3);
	VlrReportProjectHelper h;
	h.setProject(&p);
	ASSERT_EQ(h.m_layers.size(), 1u);
	EXPECT_EQ(h.m_layers[0].name, "Brick");
	EXPECT_NEAR(h.m_layers[0].thickness, 0.2, 1e-12);
	// Counts cells and not layers: the two brick cells form one layer but keep two entries, and
	// the trimmed cells have none.
	EXPECT_EQ(h.m_elementMaterials.size(), 2u);
	// One warning per side, not per cell, with the left side first.
	ASSERT_EQ(h.m_warnings.size(), 2);
	EXPECT_TRUE(h.m_warnings[0].startsWith("2 empty elements left")) << h.m_warnings[0].toStdString();
	EXPECT_TRUE(h.m_warnings[1].startsWith("2 empty elements right")) << h.m_warnings[1].toStdString();
	EXPECT_TRUE(h.m_errors.isEmpty());
}

TEST_F(ReportProjectHelper1D, aGapInTheMiddleIsAnErrorAndAnEmptyLayer) {
	VALLORN::Project p = gridProject({0.1, 0.1, 0.05, 0.1, 0.1}, 1);
	// along y this time: the same grid turned
	std::swap(p.discretization.m_xSteps, p.discretization.m_ySteps);
	// After the swap x has a single cell, so the x range is 0 to 0 and the cells along the
	// construction go into the y range. A takes cells 0 and 1, B takes 3 and 4, and cell 2 stays
	// empty.
	assign(p, VALLORN::Assignment::AT_Material, "A", 0, 0, VALLORN::Assignment::AL_Element, 0, 1);
	assign(p, VALLORN::Assignment::AT_Material, "B", 0, 0, VALLORN::Assignment::AL_Element, 3, 4);
	VlrReportProjectHelper h;
	h.setProject(&p);
	ASSERT_EQ(h.m_projectType, VlrReportProjectHelper::PT_1DY);
	ASSERT_EQ(h.m_layers.size(), 3u);
	// An inner gap is kept as a layer without a name and with its real thickness, unlike empty
	// cells at the ends, which are cut off with a warning.
	EXPECT_EQ(h.m_layers[1].name, "");
	EXPECT_NEAR(h.m_layers[1].thickness, 0.05, 1e-12);
	EXPECT_EQ(h.m_errors, QStringList{"Two separated 1D constructions found"});
	EXPECT_TRUE(h.m_warnings.isEmpty());
	// The empty name of the gap must not turn up among the used materials.
	EXPECT_EQ(h.m_usedMaterials, (std::set<std::string>{"A", "B"}));
}

TEST_F(ReportProjectHelper1D, laterAssignmentsWinAndNeighboursJoin) {
	VALLORN::Project p = gridProject({0.1, 0.1, 0.1, 0.1});
	assign(p, VALLORN::Assignment::AT_Material, "A", 0, 3);
	// Overwrites one cell inside the range of A, so the cells read A, A, B, A. The first two join
	// into a layer of 0.2 m, while the last A stays a layer of its own because B lies between
	// them.
	assign(p, VALLORN::Assignment::AT_Material, "B", 2, 2);
	VlrReportProjectHelper h;
	h.setProject(&p);
	ASSERT_EQ(h.m_layers.size(), 3u);
	EXPECT_EQ(h.m_layers[0].name, "A");
	EXPECT_NEAR(h.m_layers[0].thickness, 0.2, 1e-12);
	EXPECT_EQ(h.m_layers[1].name, "B");
	EXPECT_EQ(h.m_layers[2].name, "A");
}

TEST_F(ReportProjectHelper1D, thermalAndSurfaceResistancesAgainstHandValues) {
	// plaster 15 mm (0.7 W/mK), brick 240 mm (0.6 W/mK), mineral wool 100 mm (0.04 W/mK)
	VALLORN::Project p = gridProject({0.015, 0.12, 0.12, 0.05, 0.05});
	// The conductivities used in the hand calculation come from these example files, so a changed
	// value in one of them changes the expected resistance.
	addMaterial(p, "LimePlaster", exampleMaterial("LimePlaster_103.m6"));
	addMaterial(p, "ClayBrick", exampleMaterial("ClayBrick_101.m6"));
	addMaterial(p, "MineralWool", exampleMaterial("MineralWool_102.m6"));
	assign(p, VALLORN::Assignment::AT_Material, "LimePlaster", 0, 0);
	// Brick and wool cover two cells each, so five cells have to become three layers before the
	// resistances are added up.
	assign(p, VALLORN::Assignment::AT_Material, "ClayBrick", 1, 2);
	assign(p, VALLORN::Assignment::AT_Material, "MineralWool", 3, 4);
	// standard climates with their heat exchange as the simulation applies it
	VALLORN::Interface in, out;
	in.m_name = "Inside";
	in.m_type = VALLORN::Interface::IT_EngineeringIndoor;
	in.m_climateTypeIndoor = VALLORN::Interface::CTI_IndoorUserData;
	in.m_para[VALLORN::Interface::P_CustomIndoorTemperature].set("CustomIndoorTemperature", 20, "C");
	in.m_para[VALLORN::Interface::P_CustomIndoorRelativeHumidity].set("CustomIndoorRelativeHumidity", 50, "%");
	in.m_para[VALLORN::Interface::P_CustomIndoorHeatTransferCoefficient].set("CustomIndoorHeatTransferCoefficient", 8, "W/m2K");
	out.m_name = "Outside";
	out.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
	out.m_climateTypeOutdoor = VALLORN::Interface::CTO_OutdoorUserData;
	out.m_flag[VALLORN::Interface::F_UseHeatCond].set("UseHeatCond", true);
	out.m_para[VALLORN::Interface::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 25, "W/m2K");
	// The list takes copies of both interfaces, so their names, types and parameters have to be
	// complete before this line.
	p.conditions.interfaces = {in, out};
	// The interfaces sit on the outer faces of the construction: the left face of the first cell
	// and the right face of the last one. The helper's left and right interface values are
	// expected from these two.
	assign(p, VALLORN::Assignment::AT_Interface, "Inside", 0, 0, VALLORN::Assignment::AL_Left);
	assign(p, VALLORN::Assignment::AT_Interface, "Outside", 4, 4, VALLORN::Assignment::AL_Right);
	VlrReportProjectHelper h;
	h.setProject(&p);
	ASSERT_EQ(h.m_layers.size(), 3u);
	// Sum of thickness over conductivity: 0.0214 + 0.4 + 2.5 = 2.9214 m2K/W. The surface
	// resistances are not part of it and are checked separately.
	const double r = 0.015 / 0.7 + 0.24 / 0.6 + 0.1 / 0.04;
	EXPECT_TRUE(h.m_thermalResistanceValid);
	EXPECT_NEAR(h.m_thermalResistance, r, 1e-9);
	EXPECT_EQ(h.m_leftInterface, "Inside");
	EXPECT_EQ(h.m_rightInterface, "Outside");
	// A surface resistance is the reciprocal of the heat transfer coefficient: 1 / 8 = 0.125 m2K/W
	// inside and 1 / 25 = 0.04 m2K/W outside.
	EXPECT_NEAR(h.m_leftSurfaceResistance, 0.125, 1e-12);
	EXPECT_NEAR(h.m_rightSurfaceResistance, 0.04, 1e-12);
	EXPECT_EQ(h.m_leftInterfaceSide, VlrReportProjectHelper::S_Indoor);
	EXPECT_EQ(h.m_rightInterfaceSide, VlrReportProjectHelper::S_Outdoor);
	// U = 1 / (Rsi + R + Rse)
	EXPECT_NEAR(1 / (h.m_leftSurfaceResistance + h.m_thermalResistance + h.m_rightSurfaceResistance),
				1 / (0.125 + r + 0.04), 1e-9);
	EXPECT_TRUE(h.m_missingMaterials.empty());
	EXPECT_EQ(h.m_materials.size(), 3u);
	// interface colours from the standard list in assignment order
	EXPECT_EQ(h.m_interfaceColors.at("Inside"), QColor("#FF0000"));
	// The three material assignments stand before the interfaces in the list but use up no colour,
	// so "Inside" and "Outside" get the first and the second one.
	EXPECT_EQ(h.m_interfaceColors.at("Outside"), QColor("#00FF00"));
}

TEST_F(ReportProjectHelper1D, aMissingMaterialFileMakesTheResistanceInvalidAndIsNamed) {
	VALLORN::Project p = gridProject({0.1, 0.1});
	addMaterial(p, "ClayBrick", exampleMaterial("ClayBrick_101.m6"));
	// The reference is complete but no file is written at this path, so the material is known by
	// name and cannot be loaded.
	addMaterial(p, "Lost", (m_tmp.m_path / "lost_1.m6").string());
	assign(p, VALLORN::Assignment::AT_Material, "ClayBrick", 0, 0);
	assign(p, VALLORN::Assignment::AT_Material, "Lost", 1, 1);
	VlrReportProjectHelper h;
	h.setProject(&p);
	// One layer without a conductivity is enough to make the whole sum invalid, even though the
	// brick layer could be calculated.
	EXPECT_FALSE(h.m_thermalResistanceValid);
	EXPECT_EQ(h.m_missingMaterials, std::vector<std::string>{"Lost"});
	// no interfaces: the surface resistances stay "none", the sides "other"
	EXPECT_EQ(h.m_leftSurfaceResistance, VlrReportProjectHelper::NO_RESISTANCE);
	// With no interface assigned, the side has to fall back to a defined value instead of being
	// taken for indoor or outdoor.
	EXPECT_EQ(h.m_rightInterfaceSide, VlrReportProjectHelper::S_Other);
}

TEST_F(ReportProjectHelper1D, moreThanTenInterfacesReuseTheColours) {
	// Twelve cells leave room for eleven interfaces with one cell each, I0 to I10.
	VALLORN::Project p = gridProject(std::vector<double>(12, 0.1));
	for (unsigned int i = 0; i < 11; ++i)
		assign(p, VALLORN::Assignment::AT_Interface, "I" + std::to_string(i), i, i, VALLORN::Assignment::AL_Left);
	VlrReportProjectHelper h;
	h.setProject(&p);
	// The colour list has ten entries and starts again after the last: index 10 gets the colour of
	// index 0, while index 9 still has a different one.
	EXPECT_EQ(h.m_interfaceColors.at("I10"), h.m_interfaceColors.at("I0"));
	EXPECT_NE(h.m_interfaceColors.at("I9"), h.m_interfaceColors.at("I0"));
}


// *** 2D analysis ***

TEST_F(ReportProjectHelper1D, twoDimensionalRangesAndUsedMaterials) {
	VALLORN::Project p = gridProject({0.1, 0.1, 0.1}, 3);
	assign(p, VALLORN::Assignment::AT_Material, "A", 0, 2, VALLORN::Assignment::AL_Element, 0, 2);
	// Same range as A and assigned later, so no cell shows A any more. Used materials are
	// therefore those left in the cells, not those named in assignments.
	assign(p, VALLORN::Assignment::AT_Material, "B", 0, 2, VALLORN::Assignment::AL_Element, 0, 2);
	assign(p, VALLORN::Assignment::AT_Interface, "I", 0, 0, VALLORN::Assignment::AL_Left, 0, 2);
	VlrReportProjectHelper h;
	h.setProject(&p);
	ASSERT_EQ(h.m_projectType, VlrReportProjectHelper::PT_2D);
	// B covers A completely
	EXPECT_EQ(h.m_usedMaterials, std::set<std::string>{"B"});
	ASSERT_EQ(h.m_interfaceRanges2D.size(), 1u);
	// The last index is included, so three rows end at 2.
	EXPECT_EQ(h.m_interfaceRanges2D[0].yLast, 2);
	// Layers belong to the 1D analysis and stay empty for a 2D project.
	EXPECT_TRUE(h.m_layers.empty());
}


// *** report settings ***

class ReportSettingsTest : public HandlerFixture {
protected:
	// Puts the name into the fixture's temporary directory, so the tests do not touch each other's
	// files or a user's.
	QString file(const char * name) const { return QString::fromStdString(m_tmp.path(name)); }
	/*! Sketch options that differ from the defaults in several fields. */
	static ConstructionViewSettings changedSketch(int fontSize) {
		// Changes fields of different kinds (number, flag, colour, visibility, factor), so a
		// comparison after a file round trip notices when one of them is lost. The font size is a
		// parameter so that a test can tell several sketches apart.
		ConstructionViewSettings s;
		s.m_labelFontSize = fontSize;
		s.m_gridVisible = true;
		s.m_backgroundColor = QColor("#102030");
		s.m_objectVisibilities[V2D::OG_Outputs] = V2D::Visible;
		s.m_reportScaleFactor = 1.5;
		return s;
	}
};

TEST_F(ReportSettingsTest, aStoreWithoutTheGroupGivesTheDefaults) {
	QSettings store(file("empty.ini"), QSettings::IniFormat);
	VlrReportSettings s;
	// Two fields are moved off their defaults first. Reading has to set them back (to true and 4),
	// which shows that a missing key resets a field and does not just leave its old value.
	s.m_moistAccumulationFromTotal = false;
	s.m_mouldCheckVTTDecline = 2;
	s.readSettings(store);
	EXPECT_TRUE(s.m_moistAccumulationFromTotal);
	EXPECT_FALSE(s.m_singleMoistAccumulationOutput);
	EXPECT_DOUBLE_EQ(s.m_moistureAccumulationCheckPercentage, 1.0);
	EXPECT_EQ(s.m_mouldCheckVTTMaterial, 1);
	EXPECT_EQ(s.m_mouldCheckVTTSurface, 1);
	EXPECT_EQ(s.m_mouldCheckVTTDecline, 4);
	EXPECT_FALSE(s.m_wtaClimateCharts);
	EXPECT_EQ(s.m_tablePrepare.m_backgroundColor, QColor(Qt::white));
}

TEST_F(ReportSettingsTest, keysRoundTripThroughAStore) {
	VlrReportSettings a;
	a.m_wtaClimateCharts = true;
	a.m_sourceClimateCharts = true;
	a.m_moistAccumulationFromTotal = false;
	a.m_singleMoistAccumulationOutput = true;
	a.m_moistureAccumulationCheckPercentage = 1.23;
	a.m_mouldCheckVTT = true;
	a.m_mouldCheckVTTMaterial = 3;
	a.m_mouldCheckVTTSurface = 2;
	a.m_mouldCheckVTTDecline = 1;
	a.setFrameId(9, true);
	{
		// The inner scope destroys the store, which writes pending changes to the file before the
		// second store is opened on it.
		QSettings store(file("store.ini"), QSettings::IniFormat);
		a.writeSettings(store);
	}
	QSettings store(file("store.ini"), QSettings::IniFormat);
	// The keys lie in a group of their own, whose name is part of the stored format: renaming it
	// would make existing stores read as defaults.
	EXPECT_TRUE(store.contains("VlrReportSettings/MoistureAccumulationCheckPercentage"));
	VlrReportSettings b;
	b.readSettings(store);
	EXPECT_TRUE(b.m_wtaClimateCharts);
	// Left at its default between two flags that were set, so mixed-up keys of the climate charts
	// would be noticed.
	EXPECT_FALSE(b.m_outdoorClimateCharts);
	EXPECT_TRUE(b.m_sourceClimateCharts);
	EXPECT_FALSE(b.m_moistAccumulationFromTotal);
	EXPECT_TRUE(b.m_singleMoistAccumulationOutput);
	EXPECT_DOUBLE_EQ(b.m_moistureAccumulationCheckPercentage, 1.23);
	EXPECT_TRUE(b.m_mouldCheckVTT);
	EXPECT_EQ(b.m_mouldCheckVTTMaterial, 3);
	EXPECT_EQ(b.m_mouldCheckVTTSurface, 2);
	EXPECT_EQ(b.m_mouldCheckVTTDecline, 1);
	EXPECT_TRUE(b.hasFrameId(9));
}

TEST_F(ReportSettingsTest, unknownSketchKeysGiveDefaultsAndInsertNothing) {
	VlrReportSettings s;
	EXPECT_TRUE(s.sketchSetting(4, 1) == ConstructionViewSettings());
	// Both checks come after the lookup on purpose: a lookup that inserts a missing key, as
	// operator[] of a map does, would fail here.
	EXPECT_FALSE(s.hasSketchSetting(4, 1));
	EXPECT_TRUE(s.sketchSettings().empty());
}

TEST_F(ReportSettingsTest, settersStoreAndMarkTheProjectModified) {
	VlrProjectHandlerTestAccess::createProject(handler());
	std::vector<int> types;
	// Records the type of each modified signal in order, so the test can check the number of
	// signals as well as their kind.
	QObject::connect(&handler(), &VlrProjectHandler::modified, [&types](int t, void *) { types.push_back(t); });
	VlrReportSettings s;
	V2D::MeasurementChainProperties props;
	props.m_labelFontSize = 17;
	// There is no entry for this key yet. The setter has to create one from the defaults and then
	// replace the label values.
	s.setSketchLabelSettings(10, 2, props);
	ASSERT_TRUE(s.hasSketchSetting(10, 2));
	EXPECT_EQ(s.sketchSetting(10, 2).m_labelFontSize, 17);
	// the other fields keep their defaults
	EXPECT_EQ(s.sketchSetting(10, 2).m_objectVisibilities, V2D::defaultObjectVisibilities());
	s.setSketchSetting(4, 1, changedSketch(12));
	// Exactly one signal per setter call; a second signal from either setter would make the list
	// too long.
	EXPECT_EQ(types, (std::vector<int>{VlrProjectHandler::MT_SKETCH_SETTINGS, VlrProjectHandler::MT_SKETCH_SETTINGS}));
	EXPECT_TRUE(handler().isModified());
}

TEST_F(ReportSettingsTest, sketchFileRoundTrip) {
	VlrReportSettings a;
	// The keys are stored out of order, and 10 would come before 4 if they were compared as text,
	// so the order check below proves a numeric order in the file.
	a.setSketchSetting(10, 1, changedSketch(13));
	a.setSketchSetting(4, 2, changedSketch(9));
	// A sketch equal to the defaults is stored as well and must be written like the others, or the
	// maps would differ after reading.
	a.setSketchSetting(4, 1, ConstructionViewSettings());
	ASSERT_TRUE(a.writeSketch2D(file("wall.rps")));
	const std::string text = readFile(file("wall.rps"));
	EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"UTF-8\""), std::string::npos);
	EXPECT_NE(text.find("<VallornProjectReportSketchSettings xmlns="), std::string::npos);
	EXPECT_NE(text.find("fileVersion=\"6.1\""), std::string::npos);
	// in key order
	const std::size_t k41 = text.find("FrameType=\"4\" NumberInFrame=\"1\"");
	const std::size_t k42 = text.find("FrameType=\"4\" NumberInFrame=\"2\"");
	const std::size_t k101 = text.find("FrameType=\"10\" NumberInFrame=\"1\"");
	// One check covers all three positions. npos is the largest possible value, so once k101 is
	// found, a missing k41 fails the first comparison and a missing k42 the second.
	ASSERT_NE(k101, std::string::npos);
	EXPECT_LT(k41, k42);
	EXPECT_LT(k42, k101);

	VlrReportSettings b;
	ASSERT_TRUE(b.readSketch2D(file("wall.rps")));
	EXPECT_TRUE(b.sketchSettings() == a.sketchSettings());
	// no old file: no backup
	EXPECT_FALSE(QFileInfo::exists(file("wall.rps.bak")));
}

TEST_F(ReportSettingsTest, rewritingKeepsTheOldFileAsBackup) {
	VlrReportSettings a;
	a.setSketchSetting(4, 1, changedSketch(13));
	ASSERT_TRUE(a.writeSketch2D(file("wall.rps")));
	// The text has to be kept now, because the next write replaces the file; the backup is then
	// compared with it in full.
	const std::string first = readFile(file("wall.rps"));
	a.setSketchSetting(4, 1, changedSketch(20));
	ASSERT_TRUE(a.writeSketch2D(file("wall.rps")));
	EXPECT_EQ(readFile(file("wall.rps.bak")), first);
	EXPECT_NE(readFile(file("wall.rps")), first);
}

TEST_F(ReportSettingsTest, anEmptyMapLeavesAnOldFileUntouched) {
	writeFile(file("wall.rps"), "old content");
	VlrReportSettings s;
	// Nothing to write counts as success, not as an error. An existing file is neither emptied nor
	// replaced.
	EXPECT_TRUE(s.writeSketch2D(file("wall.rps")));
	EXPECT_EQ(readFile(file("wall.rps")), "old content");
}

TEST_F(ReportSettingsTest, anUnwritablePlaceGivesFalseAndKeepsTheOldFile) {
	VlrReportSettings s;
	s.setSketchSetting(4, 1, changedSketch(13));
	// Missing directories are not created on the way; the call reports the failure by its return
	// value and does not throw.
	EXPECT_FALSE(s.writeSketch2D(file("no/such/dir/wall.rps")));
	if (geteuid() == 0)
		GTEST_SKIP() << "permissions do not stop the superuser";
	fs::create_directories(m_tmp.m_path / "locked");
	const QString old = QString::fromStdString(m_tmp.path("locked/wall.rps"));
	writeFile(old, "old content");
	// Takes the write permission from the directory, not from the file. No entry can then be
	// created, renamed or removed in it, which stops both a new file and a backup, while the old
	// file can still be read.
	fs::permissions(m_tmp.m_path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
	EXPECT_FALSE(s.writeSketch2D(old));
	// Restored before the last check so that the temporary directory can be removed afterwards.
	// The check in between is an EXPECT and not an ASSERT, since an early return would leave the
	// directory locked.
	fs::permissions(m_tmp.m_path / "locked", fs::perms::owner_all);
	EXPECT_EQ(readFile(old), "old content");
}

namespace {

const char * const SKETCH_HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// Gives one option only and adds an attribute the format does not know, so a file built from this
// also shows that extra attributes are accepted and that a short option list is enough.
std::string sketchElement(int type, int number, int fontSize) {
	return "<SketchSetting FrameType=\"" + std::to_string(type) + "\" NumberInFrame=\"" + std::to_string(number) +
		   "\" Other=\"x\"><Sketch2DOptions><LabelFontSize>" + std::to_string(fontSize) +
		   "</LabelFontSize></Sketch2DOptions></SketchSetting>\n";
}

} // namespace

TEST_F(ReportSettingsTest, aDuplicateKeyIsReadTwiceIntoOneEntryAndUnknownElementsAreSkipped) {
	// The unknown element carries a valid key, 5 and 1. It must be skipped because of its element
	// name, which the single entry in the map confirms. The root has no xmlns here and is still
	// accepted.
	writeFile(file("dup.rps"), std::string(SKETCH_HEAD) +
			  "<VallornProjectReportSketchSettings fileVersion=\"6.1\">\n" + sketchElement(4, 1, 12) +
			  "<Unknown FrameType=\"5\" NumberInFrame=\"1\"/>\n" + sketchElement(4, 1, 15) +
			  "</VallornProjectReportSketchSettings>\n");
	VlrReportSettings s;
	ASSERT_TRUE(s.readSketch2D(file("dup.rps")));
	ASSERT_EQ(s.sketchSettings().size(), 1u);
	// The second element with the key 4, 1 wins over the first, so 15 replaces 12.
	EXPECT_EQ(s.sketchSetting(4, 1).m_labelFontSize, 15);
}

struct BadSketchFile {
	const char *	name;
	std::string		content;	///< empty: the file does not exist
	// true expects a KOR::Exception, false expects a plain false as the return value. In both
	// cases the stored sketches must stay the same.
	bool			throws;
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class ReportSketchFileErrors : public ReportSettingsTest, public ::testing::WithParamInterface<BadSketchFile> {};

TEST_P(ReportSketchFileErrors, leaveTheStoredSketchesAsTheyWere) {
	const BadSketchFile & c = GetParam();
	const QString f = file("bad.rps");
	if (!c.content.empty())
		writeFile(f, c.content);
	VlrReportSettings s;
	// With a sketch already stored, a reader that clears the map before it has parsed the whole
	// file would be caught.
	s.setSketchSetting(4, 1, changedSketch(19));
	// auto without a reference makes a copy, so the comparison at the end does not compare the map
	// with itself.
	const auto before = s.sketchSettings();
	if (c.throws)
		EXPECT_THROW(s.readSketch2D(f), KOR::Exception);
	else
		EXPECT_FALSE(s.readSketch2D(f));
	EXPECT_TRUE(s.sketchSettings() == before);
}

// A missing file or one without a root element is a quiet false. A wrong root, broken XML or a key
// that is not a number throws, the last one even though the XML itself is well formed.
INSTANTIATE_TEST_SUITE_P(Files, ReportSketchFileErrors, ::testing::Values(
	BadSketchFile{"missing", "", false},
	BadSketchFile{"noRoot", std::string(SKETCH_HEAD) + "<!-- nothing -->\n", false},
	BadSketchFile{"wrongRoot", std::string(SKETCH_HEAD) + "<VallornProject/>\n", true},
	BadSketchFile{"notXml", std::string(SKETCH_HEAD) + "<VallornProjectReportSketchSettings>\n<SketchSetting", true},
	BadSketchFile{"keyNotANumber", std::string(SKETCH_HEAD) +
				  "<VallornProjectReportSketchSettings><SketchSetting FrameType=\"four\" NumberInFrame=\"1\"/>"
				  "</VallornProjectReportSketchSettings>\n", true}
), [](const ::testing::TestParamInfo<BadSketchFile> & i) { return std::string(i.param.name); });

TEST_F(ReportSettingsTest, aProjectOpenedAfterAnotherHasNoneOfItsSketches) {
	// Two copies of the same example in separate directories: the projects differ in their path
	// alone, so a sketch showing up in B can only come from A.
	const QString a = copyExample(m_tmp.m_path / "a", "Wall1D");
	const QString b = copyExample(m_tmp.m_path / "b", "Wall1D");
	// The same settings object stays in use across the loads, so loading a project has to replace
	// the sketches of the previous one.
	VlrReportSettings & settings = *m_settings->m_reportSettings;
	load(a);
	settings.setSketchSetting(4, 1, changedSketch(14));
	// Saving the project also writes the sketches, into a file with the project's name and the
	// extension .rps.
	ASSERT_TRUE(handler().saveProject(nullptr, a, false));
	ASSERT_TRUE(QFileInfo::exists(QString(a).replace(".v6p", ".rps")));
	load(b);
	EXPECT_TRUE(settings.sketchSettings().empty());
	// saving B writes no sketch file of A's sketches
	ASSERT_TRUE(handler().saveProject(nullptr, b, false));
	// B has no sketches, and an empty map writes no file. Sketches left over from A would have
	// produced one here.
	EXPECT_FALSE(QFileInfo::exists(QString(b).replace(".v6p", ".rps")));
	// A brings its sketches back
	load(a);
	EXPECT_EQ(settings.sketchSetting(4, 1).m_labelFontSize, 14);
}


// *** results state ***

class ReportOutputHelperTest : public HandlerFixture {
protected:
	VALLORN::Project project(double duration, std::set<VALLORN::Assessment::AssessmentType> types) {
		VALLORN::Project p = gridProject({0.1, 0.1, 0.1});
		// The output directory is derived from this path: wall.v6p leads to the directory "wall"
		// beside it, which is why the results and restart files of the tests go there.
		p.projectFile = m_tmp.path("wall.v6p");
		p.init.balanceEquationModule = "BEHeatMoisture";
		// The run starts at 0, so its end equals the duration and can be compared directly with a
		// restart time in seconds.
		p.init.interval.setStartAndDuration(0, duration, KOR::Unit("s"));
		p.assessment.m_assessmentTypes = types;
		return p;
	}
	fs::path results() const { return m_tmp.m_path / "wall" / "results"; }
};

TEST_F(ReportOutputHelperTest, pathsAndTheLastRestartBlock) {
	const double duration = 3 * 86400.0;
	VALLORN::Project p = project(duration, {});
	// Blocks after one, two and three days. The last one, 259200 s, equals the duration, so the
	// run counts as finished; taking the first block would give 86400 s and an unfinished run.
	writeRestart(m_tmp.m_path / "wall" / "var" / "restart.bin", {86400.0, 2 * 86400.0, duration});
	fs::create_directories(results());
	VlrReportOutputHelper h;
	h.setProject(&p);
	// The balance flags are checked before the results are read, so they have to come from
	// setProject alone.
	EXPECT_TRUE(h.m_hasHeatBalance);
	EXPECT_TRUE(h.m_hasMoistureBalance);
	ASSERT_EQ(h.readResults(0), VlrReportOutputHelper::RS_Read);
	EXPECT_EQ(h.m_resultsDirectory.str(), results().string());
	EXPECT_TRUE(h.m_resultsAvailable);
	EXPECT_DOUBLE_EQ(h.m_restartTime, duration);
	EXPECT_TRUE(h.m_simulationFinished);
	EXPECT_EQ(h.stateText(), QString());
}

TEST_F(ReportOutputHelperTest, aRunShortOfTheEndIsNotFinished) {
	const double duration = 3 * 86400.0;
	VALLORN::Project p = project(duration, {});
	// Ends 1e-9 * 1e3 = 1e-6 s before the end of the run. Even this small gap must count as
	// unfinished, so a wider tolerance in the comparison would break the test.
	writeRestart(m_tmp.m_path / "wall" / "var" / "restart.bin", {86400.0, duration - 1e-9 * 1e3});
	VlrReportOutputHelper h;
	h.setProject(&p);
	h.readResults(0);
	EXPECT_FALSE(h.m_resultsAvailable); // no results directory
	EXPECT_FALSE(h.m_simulationFinished);
	// A restart file that does not exist gives 0 instead of an error, the same as a run that has
	// not advanced.
	EXPECT_EQ(VlrReportOutputHelper::lastRestartTime(KOR::Path(m_tmp.path("none.bin"))), 0.0);
}

TEST_F(ReportOutputHelperTest, fiveRecordsInOrderAndRejectedFilesNoted) {
	VALLORN::Project p = project(86400.0, {VALLORN::Assessment::AT_MoistureAccumulation,
										  VALLORN::Assessment::AT_MoistureAccumulationSingle});
	// 31536000 s are 365 days of 86400 s, so the yearly file holds the start and the end of one
	// year.
	writeMassFile(results() / VlrReportOutputHelper::YEARLY_FILE, {0, 31536000}, {10, 11});
	writeMassFile(results() / VlrReportOutputHelper::HOURLY_FILE, {0, 3600, 7200}, {10, 10.5, 10.7});
	for (int i = 0; i < 3; ++i)
		writeMassFile(results() / ("Internal_MoistMassIntegral_1h_" + std::to_string(i) + ".v6o"), {0, 3600}, {i + 1.0, i + 2.0});
	VlrReportOutputHelper h;
	h.setProject(&p);
	// The argument is the number of layers to look for. Three layers plus the yearly and the
	// hourly record give the five records below, with the layers last.
	h.readResults(3);
	ASSERT_EQ(h.m_outputData.size(), 5u);
	EXPECT_TRUE(h.m_outputData[0].m_yearly);
	// -1 marks a record that belongs to no single layer; layer records carry their index from 0.
	EXPECT_EQ(h.m_outputData[0].m_layerIndex, -1);
	EXPECT_FALSE(h.m_outputData[1].m_yearly);
	EXPECT_EQ(h.m_outputData[1].m_values.m_values, (std::vector<double>{10, 10.5, 10.7}));
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(h.m_outputData[std::size_t(i) + 2].m_kind, 1);
		EXPECT_EQ(h.m_outputData[std::size_t(i) + 2].m_layerIndex, i);
		EXPECT_TRUE(h.m_outputData[std::size_t(i) + 2].m_selected);
	}
	EXPECT_TRUE(h.m_notes.isEmpty());

	// a damaged file is left out and named in the notes
	writeFile(QString::fromStdString((results() / VlrReportOutputHelper::YEARLY_FILE).string()), "garbage\n");
	VlrReportOutputHelper h2;
	h2.setProject(&p);
	h2.readResults(0);
	// Of the five records the damaged yearly one is dropped, and the layer count 0 leaves out the
	// three layer files although they are still there. The hourly record remains.
	ASSERT_EQ(h2.m_outputData.size(), 1u);
	EXPECT_FALSE(h2.m_outputData[0].m_yearly);
	ASSERT_EQ(h2.m_notes.size(), 1);
	EXPECT_TRUE(h2.m_notes[0].contains("Internal_MoistMassIntegral.v6o"));
}

TEST_F(ReportOutputHelperTest, singleLayersAloneAndNoLayersFor2D) {
	// Only the assessment of single layers is chosen, so the hourly file of the whole construction
	// is present but must not be loaded.
	VALLORN::Project p = project(86400.0, {VALLORN::Assessment::AT_MoistureAccumulationSingle});
	writeMassFile(results() / VlrReportOutputHelper::HOURLY_FILE, {0, 3600}, {1, 2});
	writeMassFile(results() / "Internal_MoistMassIntegral_1h_0.v6o", {0, 3600}, {1, 2});
	VlrReportOutputHelper h;
	h.setProject(&p);
	h.readResults(1);
	ASSERT_EQ(h.m_outputData.size(), 1u);
	EXPECT_EQ(h.m_outputData[0].m_kind, 1);
	VlrReportOutputHelper h2;
	h2.setProject(&p);
	// A layer count of 0, as for a 2D project, leaves nothing to read even though the file of
	// layer 0 exists.
	h2.readResults(0);
	EXPECT_TRUE(h2.m_outputData.empty());
}

TEST_F(ReportOutputHelperTest, withoutAProjectFileTheStateIsReturnedNotShown) {
	VALLORN::Project p = project(86400.0, {VALLORN::Assessment::AT_MoistureAccumulation});
	p.projectFile.clear();
	p.init.balanceEquationModule = "BEHeat";
	VlrReportOutputHelper h;
	h.setProject(&p);
	EXPECT_EQ(h.readResults(0), VlrReportOutputHelper::RS_NoOutputDirectory);
	EXPECT_TRUE(h.m_hasHeatBalance);
	EXPECT_FALSE(h.m_hasMoistureBalance);
	// The assessment is requested, but the project has no moisture balance, so it must be switched
	// off.
	EXPECT_FALSE(h.m_hasMoistureAccumulation);
	EXPECT_EQ(h.m_resultsDirectory.str(), std::string());
	EXPECT_EQ(h.stateText(), QString("Cannot access output directory"));
}


TEST_F(ReportOutputHelperTest, theFramesSayWhenTheOutputDirectoryIsUnknown) {
	VALLORN::Project p = project(86400.0, {VALLORN::Assessment::AT_MoistureAccumulation,
										   VALLORN::Assessment::AT_IceCriteriaDIN4108});
	p.projectFile.clear();
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MoistureAccumulation, RF_FrostRisk};
	ReportOn<VlrReportOutput1D> report(s, p);
	EXPECT_FALSE(report.m_outputHelper.m_outputDirectoryKnown);
	// The check works on the text of the printed report, which needs pdftotext. An empty text is
	// taken as a missing tool and skips the test.
	const std::string text = VlrReportTest::printToPdf(report, QString::fromStdString(m_tmp.path("nodir.pdf")));
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// both frames name the reason, no message box was needed
	const std::size_t first = text.find("Cannot access output directory");
	ASSERT_NE(first, std::string::npos) << text;
	// Searching from one character after the first hit finds a second occurrence, so the message
	// has to appear twice, once for each of the two frames.
	EXPECT_NE(text.find("Cannot access output directory", first + 1), std::string::npos) << text;
}


// *** location climate ***

TEST_F(ReportProjectHelper1D, locationClimateConditionsOfTheProject) {
	load(copyExample(m_tmp.m_path, "ExteriorWall"));
	VlrReportProjectHelper h;
	h.setProject(&handler().project());
	ASSERT_EQ(h.m_climateConditions.size(), 9u);
	EXPECT_EQ(h.m_climateConditions.count(VALLORN::ClimateCond::C_Temperature), 1u);
	EXPECT_EQ(h.m_climateConditions.count(VALLORN::ClimateCond::C_GasPressure), 1u);
	// One value per hour of a year of 365 days: 365 * 24 = 8760.
	EXPECT_EQ(h.m_climateData.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);
	// a climate file that is not there: no conditions, no error
	handler().project().init.climateDataFilePath = KOR::Path(m_tmp.path("none.epw"));
	// A new helper starts without the conditions read before, so an empty result cannot be hidden
	// by data of the first one.
	VlrReportProjectHelper h2;
	h2.setProject(&handler().project());
	EXPECT_TRUE(h2.m_climateConditions.empty());
}

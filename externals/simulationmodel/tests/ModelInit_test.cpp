/*	Tests of the model initialisation: path placeholders, the project file, the
	built-in and user quantity definitions and the error wrapping of the set-up.
*/
#include <map>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_SolverArgsParser.h>

#include <VALLORN_MODEL_Model.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;

namespace {

/*! Parses a command line given as words. */
void parseWords(KOR::SolverArgsParser & args, std::vector<std::string> words) {
	// argv only stores pointers into the strings of words. The by-value parameter owns those
	// strings until the function returns, so the pointers hold for the whole parse() call;
	// iterating by copy instead of by reference would leave them dangling.
	std::vector<const char *> argv;
	for (const std::string & w : words)
		argv.push_back(w.c_str());
	args.parse(static_cast<int>(argv.size()), argv.data());
}

/*! A project file in a temporary directory, with the facade's directories set up. */
struct InitFixture {
	// The body runs in a fixed order: parse() and setupDirectories() get the path that writeFile()
	// returned, and init(), called later by the tests, expects the files in place. A
	// quantities.txt exists only if its text was passed in.
	explicit InitFixture(const std::string & quantities = std::string()) {
		projectFile = dir.writeFile("wall.v6p", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
			"<VallornProject fileVersion=\"6.1.0\"><DirectoryPlaceholders>"
			"<Placeholder name=\"Climate\">/data/climate</Placeholder></DirectoryPlaceholders></VallornProject>\n");
		if (!quantities.empty())
			dir.writeFile("quantities.txt", quantities);
		// The first word stands for the program path; its directory part, /opt/vallorn/bin, is
		// what the placeholder test expects as install directory.
		parseWords(args, { "/opt/vallorn/bin/VallornSolver", projectFile });
		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	}
	VallornTest::TempDir		dir;
	std::string					projectFile;
	KOR::SolverArgsParser		args;
	VALLORN_MODEL::Model		model;
};

} // namespace


TEST(ModelInitTest, BuiltInQuantityDefinitions) {
	ModelImpl m;
	m.loadBuiltInQuantities();
	std::map<int, int> perType;
	for (const KOR::Quantity & q : m.quantityManager.quantities())
		++perType[q.m_type];
	// The four counts below add up to this total, 61 + 15 + 10 + 25 = 111, so no definition can
	// belong to a further type.
	EXPECT_EQ(m.quantityManager.size(), 111u);
	EXPECT_EQ(perType[KOR::Quantity::QT_STATE], 61);
	EXPECT_EQ(perType[KOR::Quantity::QT_FLUX], 15);
	EXPECT_EQ(perType[KOR::Quantity::QT_BCFLUX], 10);
	EXPECT_EQ(perType[KOR::Quantity::QT_SOURCE], 25);
	struct Row {
		KOR::Quantity::type_t	type;
		const char *			name;
		const char *			unit;
	};
	const Row rows[] = {
		{ KOR::Quantity::QT_STATE, "Temperature", "C" },
		{ KOR::Quantity::QT_STATE, "IceCriteriaDIN4108_3", "-" },
		{ KOR::Quantity::QT_STATE, "Molality", "mol/kg" },
		{ KOR::Quantity::QT_FLUX, "FluxVaporDiffusion", "kg/m2s" },
		{ KOR::Quantity::QT_BCFLUX, "FluxShortWaveRadiationGlobal", "W/m2" },
		{ KOR::Quantity::QT_SOURCE, "VOCSource", "mg/m3s" },
		{ KOR::Quantity::QT_SOURCE, "VolumeAbsorptionOutRadiation", "W/m2" }
	};
	for (const Row & r : rows) {
		SCOPED_TRACE(r.name);
		// A fatal check, because quantity() on the next line is meant for a definition that
		// exists; a missing one ends the test here.
		ASSERT_NE(m.quantityManager.index(r.type, r.name), KOR::QuantityManager::NOT_FOUND);
		EXPECT_EQ(m.quantityManager.quantity(r.type, r.name).m_unit.name(), r.unit);
	}
}


TEST(ModelInitTest, PlaceholdersQuantitiesAndSetupErrorWrapping) {
	InitFixture f("STATE\tTemperature\t[K]\t{#ff0000}\t'Temperature in Kelvin'\n"
				  "FLUX\tFluxTestQuantity\t[W/m2]\t{#00ff00}\t'Test flux'\n");
	// init() throws in this test, yet the steps before the failing one have already filled the
	// project and the quantity manager. The checks after the exception read what those steps left
	// behind.
	ModelImpl & m = *f.model.impl();
	VallornTest::CapturingMessageHandler capture;
	// the set-up sequence stops with its own error on top of the cause
	KOR::Exception ex = VallornTest::expectKORException([&]() { f.model.init(f.args); }, "Error during model setup.",
														"[ModelImpl::setupCalculation]");
	EXPECT_GE(ex.messageStack().size(), 2u);

	// placeholders: the run's base directory, the program's directory and the project's own
	EXPECT_EQ(m.project.placeholders["Project Directory"].str(), f.dir.m_path.string());
	EXPECT_EQ(m.project.placeholders["Install Directory"].str(), "/opt/vallorn/bin");
	EXPECT_EQ(m.project.placeholders["Climate"].str(), "/data/climate");
	std::vector<std::string> listing;
	for (const auto & e : capture.entries)
		if (e.text.find(" -> ") != std::string::npos)
			listing.push_back(e.text);
	// Sorted by placeholder name, with names padded so that the arrows line up. The whole vector
	// is compared, so an additional placeholder or another order fails too.
	const std::vector<std::string> expected = {
		"Climate                   -> /data/climate\n",
		"Install Directory         -> /opt/vallorn/bin\n",
		"Project Directory         -> " + f.dir.m_path.string() + "\n"
	};
	EXPECT_EQ(listing, expected);

	// the user list replaces the built-in definition; every flux also exists as boundary flux
	EXPECT_EQ(m.quantityManager.quantity(KOR::Quantity::QT_STATE, "Temperature").m_unit.name(), "K");
	EXPECT_NE(m.quantityManager.index(KOR::Quantity::QT_BCFLUX, "FluxTestQuantity"), KOR::QuantityManager::NOT_FOUND);
	EXPECT_NE(m.quantityManager.index(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction"), KOR::QuantityManager::NOT_FOUND);
	// 111 built-in definitions, 1 for FluxTestQuantity and 16 boundary copies, one for each of the
	// 15 built-in fluxes plus the new one: 128. The user's Temperature replaces an entry and so
	// adds nothing.
	EXPECT_EQ(m.quantityManager.size(), 111u + 1u + 16u);

	// the project is read from the project directory and the messages give the files
	bool projectMessage = false;
	for (const auto & e : capture.entries)
		projectMessage |= (e.text == "Reading project file  : wall.v6p\n" && e.id == "[ModelImpl::init]");
	EXPECT_TRUE(projectMessage);
}


TEST(ModelInitTest, BoundaryFluxUnderFluxNameFails) {
	// The user entry takes the name FluxHeatConduction among the boundary fluxes. The copy made of
	// each FLUX definition then needs the same type and name, and addQuantity() refuses the second
	// one.
	InitFixture f("BCFLUX\tFluxHeatConduction\t[W/m2]\t{#00ff00}\t'Clashes with the flux of the same name'\n");
	VallornTest::CapturingMessageHandler capture;
	VallornTest::expectKORException([&]() { f.model.init(f.args); },
		"Quantity with ID name 'FluxHeatConduction' already exists in list.", "[QuantityManager::addQuantity]");
}


TEST(ModelInitTest, UnreadableProjectIsPassedOn) {
	VallornTest::TempDir dir;
	const std::string projectFile = dir.writeFile("broken.v6p", "<VallornProject><Init>");
	KOR::SolverArgsParser args;
	parseWords(args, { "VallornSolver", projectFile });
	VALLORN_MODEL::Model model;
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	VallornTest::CapturingMessageHandler capture;
	try {
		model.init(args);
		// Without this line an init() that returns normally would let the test pass unnoticed.
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		// the reader's own error, not wrapped by the model
		EXPECT_EQ(ex.messageStack().back().m_where, "[Project::readXML]");
	}
}


/*	The surfaces of a one-dimensional wall for the assessments: an end counts as indoor or
	outdoor by its engineering interface, or by the side a detailed interface is marked with.
*/
TEST(ModelSurfaceIndices, engineeringInterfacesAndMarkedDetailedOnes) {
	typedef VALLORN::Interface IF;
	struct End { IF::type_t type; IF::otherSideType_t side; };
	// inner and outer are the expected element indices of the indoor and outdoor surface: 0 for
	// the left end, 3 for the right end, -1 if no end counts as that side.
	struct Case { End left; End right; int inner; int outer; };
	const Case cases[] = {
		{ { IF::IT_EngineeringOutdoor, IF::NUM_OS }, { IF::IT_EngineeringIndoor, IF::NUM_OS }, 3, 0 },
		{ { IF::IT_EngineeringIndoor, IF::NUM_OS }, { IF::IT_EngineeringOutdoor, IF::NUM_OS }, 0, 3 },
		{ { IF::IT_Detailed, IF::OS_SideOutdoor }, { IF::IT_EngineeringIndoor, IF::NUM_OS }, 3, 0 },
		{ { IF::IT_Detailed, IF::OS_SideOutdoor }, { IF::IT_Detailed, IF::OS_SideIndoor }, 3, 0 },
		// unmarked or marked otherwise: no side
		{ { IF::IT_Detailed, IF::OS_SideOther }, { IF::IT_EngineeringIndoor, IF::NUM_OS }, 3, -1 },
		{ { IF::IT_Detailed, IF::OS_SideGround }, { IF::IT_Detailed, IF::OS_SideWater }, -1, -1 },
	};
	for (const Case & c : cases) {
		// A new model for each case, because interfaces and assignments are appended and would
		// otherwise pile up from case to case.
		ModelImpl m;
		// Four elements in x and one each in y and z; that makes 0 and 3 the x indices of the two
		// ends.
		const std::vector<double> xs(4, 0.1), one(1, 1.0);
		m.project.discretization.m_xSteps = KOR::UnitVector(xs.begin(), xs.end(), KOR::Unit("m"));
		m.project.discretization.m_ySteps = KOR::UnitVector(one.begin(), one.end(), KOR::Unit("m"));
		m.project.discretization.m_zSteps = KOR::UnitVector(one.begin(), one.end(), KOR::Unit("m"));
		const End ends[2] = { c.left, c.right };
		const char * const names[2] = { "Left", "Right" };
		for (int e = 0; e < 2; ++e) {
			IF iface;
			iface.m_name = names[e];
			iface.m_type = ends[e].type;
			iface.m_otherSideType = ends[e].side;
			m.project.conditions.interfaces.push_back(iface);
			VALLORN::Assignment a;
			a.m_type = VALLORN::Assignment::AT_Interface;
			a.m_location = e == 0 ? VALLORN::Assignment::AL_Left : VALLORN::Assignment::AL_Right;
			a.m_reference = names[e];
			const unsigned int i = e == 0 ? 0 : 3;
			// Both corners of the range are the same element, (0,0,0) on the left or (3,0,0) on
			// the right, so its x index is the surface index expected in the table.
			a.m_range.set(i, 0, 0, i, 0, 0);
			m.project.assignments.m_assignments.push_back(a);
		}
		const std::pair<int, int> s = m.collectSurfaceIndices();
		EXPECT_EQ(s.first, c.inner) << int(c.left.type) << "/" << int(c.left.side) << " " << int(c.right.type) << "/" << int(c.right.side);
		EXPECT_EQ(s.second, c.outer) << int(c.left.type) << "/" << int(c.left.side) << " " << int(c.right.type) << "/" << int(c.right.side);
	}
}

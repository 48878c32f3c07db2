/*	One table of small projects for the climate rules of the project check and the solver's
	set-up: each row is a minimal project file (a brick wall of five cells, derived from the
	shipped example Wall1D) with its own interfaces, climate and boundary conditions and
	location climate. The project check must give exactly the row's error codes, and the
	console solver's "--test-init" must stop at set-up with the row's message exactly where the
	check reports an error, and pass where it reports none.
*/
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include "VlrProjectCheckTestSupport.h"

namespace {

// Each row supplies text blocks that replace the %...% marks of one project template, and the test
// writes the result, with a weather file where the row wants one, into a temporary directory. That
// project file is then judged twice, independently: in this process by runProjectChecks, with
// FileContext resolving the paths, and by the solver as a child process through testInit. Both
// verdicts are held against the row's expectations and, last, against each other. The blocks fit
// together by name alone: the template assigns interfaces called "Outside" and "Inside", and
// conditions are found by the names that the references spell out.
const std::string EXAMPLES = std::string(VALLORN_SOURCE_DIR) + "/data/examples";
// The rows only read this file: they copy it or write an altered version into their own directory,
// so the shipped example stays as it is.
const std::string EPW = EXAMPLES + "/ExteriorWall/climate/Vallornheim.epw";

/*! The project around the row's parts: %INIT% (lines of the simulation parameters),
	%INTERFACES%, %CLIMATE%, %BCS%. Outside on the left, inside on the right.
*/
const char * const PROJECT_TEMPLATE = R"(<?xml version="1.0" encoding="UTF-8" ?>
<VallornProject fileVersion="6.1.0">
	<ProjectInfo>
		<ProjectName>Climate set-up case</ProjectName>
	</ProjectInfo>
	<DirectoryPlaceholders>
		<Placeholder name="Example Materials">%MATERIALS%</Placeholder>
	</DirectoryPlaceholders>
	<Init>
		<SimulationParameter>
			<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>
			<Interval>
				<KOR:Parameter name="Start" unit="d">0</KOR:Parameter>
				<KOR:Parameter name="Duration" unit="d">1</KOR:Parameter>
			</Interval>
%INIT%
		</SimulationParameter>
	</Init>
	<Materials>
		<MaterialReference name="ClayBrick" color="#b04a2a">${Example Materials}/ClayBrick_101.m6</MaterialReference>
	</Materials>
	<Discretization>
		<XSteps unit="mm">2 10 20 10 2</XSteps>
		<YSteps unit="m">1</YSteps>
		<ZSteps unit="m">1</ZSteps>
	</Discretization>
	<Conditions>
		<Interfaces>
%INTERFACES%
		</Interfaces>
		<ClimateConditions>
			<ClimateCondition name="Indoor temperature" type="Temperature" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="C">20</KOR:Parameter>
			</ClimateCondition>
			<ClimateCondition name="Indoor relative humidity" type="RelativeHumidity" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="%">50</KOR:Parameter>
			</ClimateCondition>
%CLIMATE%
		</ClimateConditions>
		<BoundaryConditions>
			<BoundaryCondition name="Inside heat conduction" type="HeatConduction" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="W/m2K">8</KOR:Parameter>
				<CCReference type="Temperature">Indoor temperature</CCReference>
			</BoundaryCondition>
			<BoundaryCondition name="Inside vapour diffusion" type="VaporDiffusion" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="s/m">2.5e-8</KOR:Parameter>
				<CCReference type="Temperature">Indoor temperature</CCReference>
				<CCReference type="RelativeHumidity">Indoor relative humidity</CCReference>
			</BoundaryCondition>
			<BoundaryCondition name="Outside heat conduction" type="HeatConduction" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="W/m2K">25</KOR:Parameter>
				<CCReference type="Temperature">%OUTDOOR_T%</CCReference>
			</BoundaryCondition>
%BCS%
		</BoundaryConditions>
		<InitialConditions>
			<InitialCondition name="Initial temperature" type="Temperature">
				<KOR:Parameter name="Value" unit="C">20</KOR:Parameter>
			</InitialCondition>
			<InitialCondition name="Initial relative humidity" type="RelativeHumidity">
				<KOR:Parameter name="Value" unit="%">80</KOR:Parameter>
			</InitialCondition>
		</InitialConditions>
	</Conditions>
	<Outputs>
		<KOR:Unit name="TimeUnit">h</KOR:Unit>
		<OutputGrids>
			<OutputGrid name="hourly">
				<Interval>
					<KOR:Parameter name="Duration" unit="d">0</KOR:Parameter>
					<KOR:Parameter name="StepSize" unit="h">1</KOR:Parameter>
				</Interval>
			</OutputGrid>
		</OutputGrids>
		<OutputFiles>
			<OutputFile name="Temperature profile">
				<Quantity unit="C">Temperature</Quantity>
				<TimeType>None</TimeType>
				<SpaceType>Single</SpaceType>
				<OutputGrid>hourly</OutputGrid>
			</OutputFile>
		</OutputFiles>
	</Outputs>
	<Assignments>
		<Assignment type="Material" location="Element">
			<Reference>ClayBrick</Reference>
			<Range>0 0 4 0</Range>
		</Assignment>
		<Assignment type="Interface" location="Left">
			<Reference>Outside</Reference>
			<Range>0 0 0 0</Range>
		</Assignment>
		<Assignment type="Interface" location="Right">
			<Reference>Inside</Reference>
			<Range>4 0 4 0</Range>
		</Assignment>
		<Assignment type="InitialCondition" location="Element">
			<Reference>Initial temperature</Reference>
			<Range>0 0 4 0</Range>
		</Assignment>
		<Assignment type="InitialCondition" location="Element">
			<Reference>Initial relative humidity</Reference>
			<Range>0 0 4 0</Range>
		</Assignment>
		<Assignment type="Output" location="Element">
			<Reference>Temperature profile</Reference>
			<Range>0 0 4 0</Range>
		</Assignment>
	</Assignments>
</VallornProject>
)";

// Interfaces of the rows

const char * const INSIDE_DETAILED = R"(			<Interface name="Inside" type="Detailed">
				<BCReference>Inside heat conduction</BCReference>
				<BCReference>Inside vapour diffusion</BCReference>
			</Interface>)";

// This indoor climate gets by without a location climate, as the rows with NoLocation that pass
// show. It also generates the condition name that TAKES_INTERFACE_NAME occupies.
const char * const INSIDE_DIN = R"(			<Interface name="Inside" type="EngineeringIndoor">
				<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>
			</Interface>)";

/*! The wizard's default indoor climate: WTA 6-2, normal moisture load plus 5 %. */
const char * const INSIDE_WTA = R"(			<Interface name="Inside" type="EngineeringIndoor">
				<ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>
				<IndoorWTAType>IndoorWTANormalp5Load</IndoorWTAType>
				<KOR:Parameter name="CustomIndoorHeatTransferCoefficient" unit="W/m2K">8</KOR:Parameter>
				<KOR:Parameter name="CustomIndoorVaporTransferCoefficient" unit="s/m">2.5e-8</KOR:Parameter>
			</Interface>)";

/*! The DIN 4108 indoor climate and an adaptive one that no assignment uses. */
const char * const INSIDE_DIN_AND_SPARE_WTA = R"(			<Interface name="Inside" type="EngineeringIndoor">
				<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>
			</Interface>
			<Interface name="Spare" type="EngineeringIndoor">
				<ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>
				<IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>
			</Interface>)";

// The only boundary condition here is "Outside heat conduction", so the row's outdoorT alone
// decides whether this side needs the location climate.
const char * const OUTSIDE_DETAILED = R"(			<Interface name="Outside" type="Detailed">
				<KOR:Parameter name="Orientation" unit="Deg">225</KOR:Parameter>
				<KOR:Parameter name="Inclination" unit="Deg">90</KOR:Parameter>
				<BCReference>Outside heat conduction</BCReference>
			</Interface>)";

// No BCReference is given, so the template's "Outside heat conduction" stays in the project
// without an interface that refers to it. Its temperature reference is still filled in, which is
// why rows with this block name an existing condition in outdoorT.
const char * const OUTSIDE_DIN = R"(			<Interface name="Outside" type="EngineeringOutdoor">
				<ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>
			</Interface>)";

/*! The wizard's dynamic outdoor climate. */
const char * const OUTSIDE_DYNAMIC = R"(			<Interface name="Outside" type="EngineeringOutdoor">
				<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>
				<KOR:Flag name="UseHeatCond">true</KOR:Flag>
				<KOR:Flag name="UseVapDiff">true</KOR:Flag>
				<KOR:Flag name="UseShortWaveRadiation">true</KOR:Flag>
				<KOR:Flag name="UseLongWaveRadiation">true</KOR:Flag>
				<KOR:Parameter name="Orientation" unit="Deg">270</KOR:Parameter>
				<KOR:Parameter name="Inclination" unit="Deg">90</KOR:Parameter>
			</Interface>)";

/*! A detailed outside with one more boundary condition (named "Outside extra"). */
const char * const OUTSIDE_WITH_EXTRA = R"(			<Interface name="Outside" type="Detailed">
				<KOR:Parameter name="Orientation" unit="Deg">225</KOR:Parameter>
				<KOR:Parameter name="Inclination" unit="Deg">90</KOR:Parameter>
				<BCReference>Outside heat conduction</BCReference>
				<BCReference>Outside extra</BCReference>
			</Interface>)";

// A ground climate on an interface of type Detailed. The check reports it under
// InterfaceRequiresClimateData, whereas the same ground type on a GroundContact interface gives
// StandardInterfaceRequiresLocationClimate; the solver's message is the same for both.
const char * const OUTSIDE_GROUND_DETAILED = R"(			<Interface name="Outside" type="Detailed">
				<ClimateTypeGround>GroundDIN4108_3_L1M</ClimateTypeGround>
				<BCReference>Outside heat conduction</BCReference>
			</Interface>)";

// The GroundContact counterpart of the block above, without a boundary condition of its own.
const char * const OUTSIDE_GROUND_L1M = R"(			<Interface name="Outside" type="GroundContact">
				<ClimateTypeGround>GroundDIN4108_3_L1M</ClimateTypeGround>
			</Interface>)";

// The check gives this ground type the same code as GroundDIN4108_3_L1M, but the solver stops with
// its general message about what the interface needs, so the two rows expect different texts.
const char * const OUTSIDE_GROUND_WTA = R"(			<Interface name="Outside" type="GroundContact">
				<ClimateTypeGround>GroundWTA_6_2_2025</ClimateTypeGround>
			</Interface>)";

// Without a location the solver asks for outdoor temperature and relative humidity here, while for
// IndoorWTA it asks for the temperature only.
const char * const INSIDE_ASHRAE_INTERMEDIATE = R"(			<Interface name="Inside" type="EngineeringIndoor">
				<ClimateTypeIndoor>IndoorASHRAE160Intermediate</ClimateTypeIndoor>
			</Interface>)";

// Boundary conditions of the rows ("Outside extra")

const char * const SOLAR = R"(			<BoundaryCondition name="Outside extra" type="ShortWaveRadiation" kind="StandardRadiationModel">
				<KOR:Parameter name="SurfaceAbsorptionCoefficient" unit="---">0.68</KOR:Parameter>
				<CCReference type="SWRadiationDirect">[current location]::SWRadiationDirect</CCReference>
				<CCReference type="SWRadiationDiffuse">[current location]::SWRadiationDiffuse</CCReference>
			</BoundaryCondition>)";

// The sky radiation is the single reference, so blanking that one column of the weather file is
// enough to make the set-up fail.
const char * const LONG_WAVE = R"(			<BoundaryCondition name="Outside extra" type="LongWaveRadiation" kind="LongWaveComponents">
				<KOR:Parameter name="SurfaceEmissionCoefficient" unit="---">0.9</KOR:Parameter>
				<CCReference type="LWRadiationSkyEmission">[current location]::LWRadiationSkyEmission</CCReference>
			</BoundaryCondition>)";

// The rain flux comes from the constant condition "Some rain" and the other four quantities from
// the location. A row using this block must therefore also pass SOME_RAIN as its climate, and with
// LocationWithoutWind the wind direction is the one input left without values.
const char * const RAIN = R"(			<BoundaryCondition name="Outside extra" type="WindDrivenRain" kind="StandardRainModel">
				<KOR:Parameter name="ExposureCoefficient" unit="---">0.7</KOR:Parameter>
				<KOR:Parameter name="MinRainTemperature" unit="C">0</KOR:Parameter>
				<CCReference type="Temperature">[current location]::Temperature</CCReference>
				<CCReference type="RelativeHumidity">[current location]::RelativeHumidity</CCReference>
				<CCReference type="RainFluxHorizontal">Some rain</CCReference>
				<CCReference type="WindDirection">[current location]::WindDirection</CCReference>
				<CCReference type="WindVelocity">[current location]::WindVelocity</CCReference>
			</BoundaryCondition>)";

// The same five references as in RAIN under another model kind, so the table shows that the wind
// direction rule holds for both kinds.
const char * const ASHRAE_RAIN = R"(			<BoundaryCondition name="Outside extra" type="WindDrivenRain" kind="ASHRAE160RainModel">
				<KOR:Parameter name="RainExposureFactor" unit="---">1</KOR:Parameter>
				<KOR:Parameter name="RainDepositionFactor" unit="---">0.5</KOR:Parameter>
				<CCReference type="Temperature">[current location]::Temperature</CCReference>
				<CCReference type="RelativeHumidity">[current location]::RelativeHumidity</CCReference>
				<CCReference type="RainFluxHorizontal">Some rain</CCReference>
				<CCReference type="WindDirection">[current location]::WindDirection</CCReference>
				<CCReference type="WindVelocity">[current location]::WindVelocity</CCReference>
			</BoundaryCondition>)";

/*! A tabulated condition whose file is not there. */
const char * const TABULATED_MISSING = R"(			<ClimateCondition name="Measured outdoor temperature" type="Temperature" kind="TabulatedData">
				<Filename>${Project Directory}/measured.ccd</Filename>
			</ClimateCondition>)";

/*! A custom location that lacks its longitude. */
const char * const CUSTOM_LOCATION_WITHOUT_LONGITUDE = R"(			<KOR:Parameter name="Latitude" unit="Deg">50.5</KOR:Parameter>
			<KOR:Flag name="UseCustomLocation">true</KOR:Flag>
			<TimeZone>1</TimeZone>)";

// The name must stay equal to the RainFluxHorizontal reference in RAIN and ASHRAE_RAIN; otherwise
// those rows would fail for a missing condition instead of the wind direction.
const char * const SOME_RAIN = R"(			<ClimateCondition name="Some rain" type="RainFluxHorizontal" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="l/m2h">0.1</KOR:Parameter>
			</ClimateCondition>)";

// Rows that use this block pass its name, "Outdoor temperature", as outdoorT, which keeps the
// outside heat conduction independent of the location climate.
const char * const CONSTANT_OUTDOOR = R"(			<ClimateCondition name="Outdoor temperature" type="Temperature" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="C">0</KOR:Parameter>
			</ClimateCondition>)";

/*! A user condition under the name the location climate generates. */
const char * const TAKES_LOCATION_NAME = R"(			<ClimateCondition name="[current location]::Temperature" type="Temperature" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="C">5</KOR:Parameter>
			</ClimateCondition>)";

/*! A user condition under the name the DIN 4108 indoor climate of "Inside" generates (the
	solver drops an unused one, so the row's outside uses it).
*/
const char * const TAKES_INTERFACE_NAME = R"(			<ClimateCondition name="Inside:IndoorTemperatureDIN4108_2014" type="Temperature" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="C">30</KOR:Parameter>
			</ClimateCondition>)";

/*! The location climate of a row. */
enum Location {
	// No weather file is written and the project gets no ClimateDataFilePath at all, unlike
	// LocationFileMissing, where the path is named but leads nowhere.
	NoLocation,
	FullLocation,				///< the example weather file as it is
	LocationWithoutWind,		///< the wind direction of every hour missing
	LocationWithoutSky,			///< the long-wave sky radiation of every hour missing
	LocationWithoutSun,			///< the global, direct and diffuse solar radiation of every hour missing
	// Zeros are present values, not missing ones. The check reports both cases under the same
	// code, but the solver words them differently: "every value is marked missing" against "hold
	// no direct or no diffuse solar radiation".
	LocationSunZero,			///< the global, direct and diffuse solar radiation of every hour zero
	LocationWithoutDiffuse,		///< the diffuse solar radiation of every hour missing
	LocationFileMissing			///< a weather file named that does not exist
};

// An aggregate that the table fills in the order of its members, so inserting or moving a member
// shifts the meaning of every row. The errors are compared as a list, in which order and
// repetition count: SolarRadiationWithoutLocation expects the same "code@object name" twice, for a
// boundary condition with two location references.
struct SetupCase {
	// Serves as the suffix of the test name and as the project's file name, so it must be unique
	// in the table and made of letters, digits or underscores, as GoogleTest demands.
	const char *	name;
	Location		location;
	// Must define an interface named "Outside", because the template assigns that name to the left
	// face of the first cell.
	const char *	outside;
	// Must define "Inside" for the right face of the last cell; it may bring further interfaces,
	// as INSIDE_DIN_AND_SPARE_WTA does.
	const char *	inside;
	std::string		climate;		///< further climate conditions
	const char *	bcs;			///< further boundary conditions
	// Goes into the template's own boundary condition, so it needs a value even in rows whose
	// outside interface does not refer to that condition.
	const char *	outdoorT;		///< temperature reference of "Outside heat conduction"
	QStringList		errorCodes;		///< the check's errors, "code@object name", in order
	const char *	setupMessage;	///< part of the solver's message; nullptr: the set-up passes
	// Last and with a default, so that a row may leave it out; only the custom location row sets
	// it.
	const char *	init = "";		///< further simulation parameters
};

// GoogleTest prints a parameter through this operator when a test fails or is listed; without it
// the output would show the raw bytes of the struct.
std::ostream & operator<<(std::ostream & os, const SetupCase & c) { return os << c.name; }

// Works on its own copy of the text and returns it unchanged when the key does not occur. The key
// must not be empty: an empty key matches at every position and the loop would not end.
std::string replaceAll(std::string s, const std::string & key, const std::string & value) {
	// The search goes on behind the inserted value, so a value that contains the key is not
	// replaced again: "%X%" in "a%X%b" replaced by "[%X%]" gives "a[%X%]b" and the loop ends
	// there.
	for (std::size_t i = s.find(key); i != std::string::npos; i = s.find(key, i + value.size()))
		s.replace(i, key.size(), value);
	return s;
}

/*! The example weather file with fields (0-based) of every data line set to the value. */
void writeWeatherWithout(const std::string & target, const std::vector<int> & fields, const std::string & missing) {
	std::ifstream in(EPW);
	std::ofstream out(target);
	std::string line;
	int lineNo = 0;
	while (std::getline(in, line)) {
		if (++lineNo > 8) {
			std::vector<std::string> parts;
			std::stringstream strm(line);
			std::string part;
			// An empty field between two commas is kept as an empty part, so the indexes stay
			// equal to the column numbers: "a,,c" gives "a", "" and "c".
			while (std::getline(strm, part, ','))
				parts.push_back(part);
			// A field beyond the end of a short line is skipped and the line is not lengthened.
			for (int field : fields)
				if (static_cast<int>(parts.size()) > field)
					parts[field] = missing;
			// The line is rebuilt in place, so that header and data lines share the output
			// statement below.
			line.clear();
			// The comma goes before each part but the first: "a", "b" and "c" become "a,b,c".
			for (std::size_t i = 0; i < parts.size(); ++i)
				line += (i > 0 ? "," : "") + parts[i];
		}
		out << line << '\n';
	}
}

/*! Paths resolved as the editor does for a project file: its placeholders and its directory. */
class FileContext : public FakeCheckContext {
public:
	// The placeholders are copied, so the context does not depend on the project staying alive or
	// unchanged.
	FileContext(const VALLORN::Project & project, const std::string & projectDir) :
		m_placeholders(project.placeholders), m_projectDir(projectDir)
	{}
	// Replaces placeholders as plain text: "${Example Materials}/ClayBrick_101.m6" becomes the
	// materials directory of the examples followed by "/ClayBrick_101.m6". A placeholder that is
	// not defined stays in the path as it is.
	KOR::Path resolvePath(const KOR::Path & path) const override {
		std::string p = path.str();
		// The value of a placeholder may itself hold a placeholder. With A = "/d" and B =
		// "${A}/x", the path "${B}/f" becomes "${A}/x/f" in the first round, since A was tried
		// before B, and "/d/x/f" in the second. The fixed number of rounds also ends the loop for
		// placeholders that refer to each other in a circle.
		for (int round = 0; round < 5; ++round) {
			for (const auto & ph : m_placeholders)
				p = replaceAll(p, "${" + ph.first + "}", ph.second.str());
			// Stands inside the loop so that the project directory is also resolved where the
			// value of a placeholder brings it in.
			p = replaceAll(p, "${Project Directory}", m_projectDir);
		}
		return KOR::Path(p);
	}
private:
	// The map is sorted by name, which fixes the order of the replacements within a round.
	std::map<std::string, KOR::Path>	m_placeholders;
	std::string							m_projectDir;
};

/*! Runs the console solver's set-up on the project file; its exit code and output. */
int testInit(const std::string & projectFile, std::string & output) {
	// Splits the path, because the command changes into the directory and then passes the bare
	// file name.
	const QFileInfo f(QString::fromStdString(projectFile));
	const std::string log = projectFile + ".out";
	// The solver runs in the project's directory, on which the message expected for the missing
	// file 'measured.ccd' depends. The timeout turns a hanging solver into a non-zero exit code,
	// and the empty standard input keeps it from waiting for a key. Both output streams go to the
	// log, since the test looks for messages in either. The single quotes allow spaces in the
	// paths, but the paths must hold no single quote themselves.
	const std::string cmd = "cd '" + f.absolutePath().toStdString() + "' && timeout 120 '" + std::string(VALLORN_SOLVER_EXE)
							+ "' --test-init -x --num-threads=1 '" + f.fileName().toStdString() + "' < /dev/null > '" + log
							+ "' 2>&1";
	// std::system returns only after the command has ended, so the log can be read right after it.
	const int rc = std::system(cmd.c_str());
	output = TempDir::readFile(log);
	// The status is encoded and must be unpacked before it is compared. A shell that did not exit
	// normally gives -1, which the test treats like any other failure.
	return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Empty because all that a row needs is local to the test body, so the rows share no state through
// the fixture.
class ClimateSetupTable : public ::testing::TestWithParam<SetupCase> {};

} // namespace


// Builds the project from the row, runs the check in this process, then the solver on the same
// file, and compares. After the project has been read, only EXPECT macros are used, so a wrong
// verdict of the check does not keep the solver from running, and a failure shows both sides.
TEST_P(ClimateSetupTable, checkErrorsExactlyWhereTheSetupFails) {
	const SetupCase & c = GetParam();
	// Must live until the end of the test: the check and the solver both read the project and
	// weather files from it, and the solver's log is written there too.
	TempDir dir;
	std::string init;
	// The name matches the one written into ClimateDataFilePath below; the two must be changed
	// together.
	const std::string weather = dir.path("weather.epw");
	switch (c.location) {
		case NoLocation : break;
		case FullLocation : std::filesystem::copy_file(EPW, weather); break;
		// The fields count from 0, and 999 is the value by which EPW marks a missing wind
		// direction; the radiation columns use 9999. With another value the solver would not
		// report that "every value is marked missing".
		case LocationWithoutWind : writeWeatherWithout(weather, { 20 }, "999"); break;
		case LocationWithoutSky : writeWeatherWithout(weather, { 12 }, "9999"); break;
		case LocationWithoutSun : writeWeatherWithout(weather, { 13, 14, 15 }, "9999"); break;
		case LocationSunZero : writeWeatherWithout(weather, { 13, 14, 15 }, "0"); break;
		// The direct radiation in field 14 stays valid, so the solver's message names the diffuse
		// radiation here, while with all three columns blanked it names the direct one.
		case LocationWithoutDiffuse : writeWeatherWithout(weather, { 15 }, "9999"); break;
		case LocationFileMissing : break;
	}
	// Holds for LocationFileMissing as well: the path goes into the project although the switch
	// wrote no file, and this is the very case that row needs.
	if (c.location != NoLocation)
		init = "\t\t\t<ClimateDataFilePath>${Project Directory}/weather.epw</ClimateDataFilePath>\n"
			   "\t\t\t<StartYear>2023</StartYear>\n";
	// Appended after the weather lines; for rows without an init text this adds nothing.
	init += c.init;
	std::string text = PROJECT_TEMPLATE;
	// The marks have a percent sign at both ends, so the unit="%" attributes in the template are
	// not touched. None of the inserted blocks contains a mark, so the order of these replacements
	// does not matter.
	text = replaceAll(text, "%MATERIALS%", EXAMPLES + "/materials");
	text = replaceAll(text, "%INIT%", init);
	text = replaceAll(text, "%INTERFACES%", std::string(c.outside) + "\n" + c.inside);
	text = replaceAll(text, "%CLIMATE%", c.climate);
	text = replaceAll(text, "%BCS%", c.bcs);
	// Here a row chooses between a constant condition, a "[current location]::" name, a tabulated
	// condition and a name that an interface generates.
	text = replaceAll(text, "%OUTDOOR_T%", c.outdoorT);
	const std::string file = dir.path(std::string(c.name) + ".v6p");
	{
		// The inner block closes the stream, so the whole text is on disk before readXML and the
		// solver open the file.
		std::ofstream out(file);
		out << text;
	}

	VALLORN::Project p;
	// A row whose project cannot even be read stops here, so that it is not mistaken for a finding
	// of the check.
	ASSERT_NO_THROW(p.readXML(file, false));
	// The directory given here is what "${Project Directory}" stands for, so the check looks for
	// the weather file where the switch above wrote it.
	FileContext context(p, dir.m_path.string());
	// Only the errors are compared; the second list takes every message and serves as the failure
	// text.
	QStringList errors, all;
	for (const VlrProjectCheckFinding & f : runProjectChecks(p, context))
		for (const VlrProjectCheckMessage & m : f.messages) {
			// A single arg call with all four values replaces the marks in one pass, so a percent
			// sign followed by a digit in a message text is not taken for another mark.
			all << QString("%1 %2 %3: %4").arg(severityText(m.severity), m.code, f.objectName, m.text);
			// Messages of other severities do not count, so a row that expects no errors may still
			// give warnings.
			if (m.severity == PCS_Error)
				errors << m.code + "@" + f.objectName;
		}
	// Compares the number and the order of the errors too, as in
	// "ClimateData.InterfaceRequiresClimateData@Outside" for the detailed ground row.
	EXPECT_EQ(errors, c.errorCodes) << all.join("\n").toStdString();
	// the results dialog opens the help page at the rule's code
	const std::string help = TempDir::readFile(std::string(VALLORN_SOURCE_DIR) + "/resources/help/ProjectChecks/ProjectChecks_en.html");
	// Uses the errors actually found, not the expected ones, so an unexpected code is looked up as
	// well. Rows without errors skip the loop.
	for (const QString & e : errors) {
		// The code ends at the first '@', whatever the object name behind it contains.
		const std::string code = e.section('@', 0, 0).toStdString();
		// The closing quote belongs to the search text, so a longer id that merely begins with the
		// code does not count.
		EXPECT_NE(help.find("id=\"" + code + "\""), std::string::npos) << code;
	}

	std::string output;
	const int rc = testInit(file, output);
	if (c.setupMessage == nullptr) {
		EXPECT_EQ(rc, 0) << output;
		// The exit code alone would not show that the set-up was reached and completed, so the
		// solver's closing message is required too.
		EXPECT_NE(output.find("Stopping after successful initialization"), std::string::npos) << output;
	}
	else {
		// A crash or a timeout also gives a non-zero exit code; the two texts below make sure that
		// the solver stopped in the model set-up and for the row's reason.
		EXPECT_NE(rc, 0) << output;
		EXPECT_NE(output.find("Error during model setup."), std::string::npos) << output;
		// Looks for a part of the output only, so a row can leave out wording that follows or
		// depends on paths.
		EXPECT_NE(output.find(c.setupMessage), std::string::npos) << output;
	}
	// the agreement itself: an error of the check exactly where the set-up fails
	EXPECT_EQ(!errors.isEmpty(), rc != 0) << all.join("\n").toStdString() << "\n" << output;
}

// Several failing rows have a passing partner that differs only in the location, such as
// AdaptiveIndoorWithoutLocation and AdaptiveIndoorWithLocation, which shows that the missing data
// cause the error. Where an interface uses a boundary condition, the object name joins both:
// "Outside:Outside extra". The dynamic outdoor interface generates its own conditions, whose names
// already begin with the interface, hence "Outside:Outside:OutdoorShortWaveRadiation".
// Neighbouring string literals form one message, so the space at the break must be kept. The
// function at the end names each test after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(Projects, ClimateSetupTable, ::testing::Values(
	SetupCase{ "ConstantClimates", NoLocation, OUTSIDE_DETAILED, INSIDE_DETAILED, CONSTANT_OUTDOOR, "", "Outdoor temperature",
			   {}, nullptr },
	SetupCase{ "StandardDINClimatesWithoutLocation", NoLocation, OUTSIDE_DIN, INSIDE_DIN, CONSTANT_OUTDOOR, "",
			   "Outdoor temperature", {}, nullptr },
	// the wizard's default indoor climate with "No location"
	SetupCase{ "AdaptiveIndoorWithoutLocation", NoLocation, OUTSIDE_DIN, INSIDE_WTA, CONSTANT_OUTDOOR, "", "Outdoor temperature",
			   { "ClimateData.StandardInterfaceRequiresLocationClimate@Inside" },
			   "The interface 'Inside' needs the outdoor air temperature of the location climate, but the project has no "
			   "location climate data." },
	// the solver leaves an interface out that is assigned nowhere
	SetupCase{ "UnassignedAdaptiveIndoorWithoutLocation", NoLocation, OUTSIDE_DIN,
			   INSIDE_DIN_AND_SPARE_WTA, CONSTANT_OUTDOOR, "", "Outdoor temperature", {}, nullptr },
	SetupCase{ "AdaptiveIndoorWithLocation", FullLocation, OUTSIDE_DIN, INSIDE_WTA, CONSTANT_OUTDOOR, "", "Outdoor temperature",
			   {}, nullptr },
	// the wizard's dynamic outdoor climate with "No location"
	SetupCase{ "DynamicOutdoorWithoutLocation", NoLocation, OUTSIDE_DYNAMIC, INSIDE_DIN, CONSTANT_OUTDOOR, "",
			   "Outdoor temperature",
			   { "ClimateData.LongWaveRadiationMissingForBoundaryCondition@Outside:Outside:OutdoorLongWaveRadiation",
				 "ClimateData.StandardInterfaceRequiresLocationClimate@Outside" },
			   "The interface 'Outside' needs the outdoor air temperature, outdoor relative humidity, direct solar radiation, "
			   "diffuse solar radiation and long-wave sky radiation of the location climate" },
	SetupCase{ "DynamicOutdoorWithLocation", FullLocation, OUTSIDE_DYNAMIC, INSIDE_DIN, CONSTANT_OUTDOOR, "",
			   "Outdoor temperature", {}, nullptr },
	SetupCase{ "LocationReferenceWithoutLocation", NoLocation, OUTSIDE_DETAILED, INSIDE_DETAILED, "",
			   "", "[current location]::Temperature",
			   { "BoundaryCondition.ClimateConditionMissing@Outside heat conduction" },
			   "The interface 'Outside' needs the outdoor air temperature of the location climate" },
	SetupCase{ "DetailedGroundWithoutLocation", NoLocation, OUTSIDE_GROUND_DETAILED, INSIDE_DETAILED, CONSTANT_OUTDOOR, "",
			   "Outdoor temperature", { "ClimateData.InterfaceRequiresClimateData@Outside" },
			   "Ground interface 'Outside' of type 'GroundDIN4108_3_L1M' requires location temperature climate data" },
	SetupCase{ "SolarRadiationWithoutLocation", NoLocation, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, CONSTANT_OUTDOOR, SOLAR,
			   "Outdoor temperature",
			   { "BoundaryCondition.ClimateConditionMissing@Outside extra",
				 "BoundaryCondition.ClimateConditionMissing@Outside extra",
				 "ClimateData.BoundaryConditionRequiresClimateData@Outside extra" },
			   "The interface 'Outside' needs the direct solar radiation and diffuse solar radiation of the location climate" },
	SetupCase{ "SolarRadiationWithLocation", FullLocation, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, CONSTANT_OUTDOOR, SOLAR,
			   "Outdoor temperature", {}, nullptr },
	SetupCase{ "SolarRadiationWithoutSolarData", LocationWithoutSun, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, CONSTANT_OUTDOOR,
			   SOLAR, "Outdoor temperature",
			   { "ClimateData.ShortWaveRadiationMissingForBoundaryCondition@Outside:Outside extra" },
			   "holds no value of the direct radiation (normal to the sun) (every value is marked missing)" },
	SetupCase{ "SolarRadiationWithZeroSolarData", LocationSunZero, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, CONSTANT_OUTDOOR,
			   SOLAR, "Outdoor temperature",
			   { "ClimateData.ShortWaveRadiationMissingForBoundaryCondition@Outside:Outside extra" },
			   "Short-wave radiation in interface 'Outside' (boundary condition 'Outside extra') set but the location climate "
			   "data hold no direct or no diffuse solar radiation" },
	SetupCase{ "SolarRadiationWithoutDiffuseData", LocationWithoutDiffuse, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, CONSTANT_OUTDOOR,
			   SOLAR, "Outdoor temperature",
			   { "ClimateData.ShortWaveRadiationMissingForBoundaryCondition@Outside:Outside extra" },
			   "holds no value of the diffuse radiation (horizontal) (every value is marked missing)" },
	SetupCase{ "DynamicOutdoorWithoutSolarData", LocationWithoutSun, OUTSIDE_DYNAMIC, INSIDE_DIN, CONSTANT_OUTDOOR, "",
			   "Outdoor temperature",
			   { "ClimateData.ShortWaveRadiationMissingForBoundaryCondition@Outside:Outside:OutdoorShortWaveRadiation" },
			   "holds no value of the direct radiation (normal to the sun) (every value is marked missing)" },
	SetupCase{ "DynamicOutdoorWithZeroSolarData", LocationSunZero, OUTSIDE_DYNAMIC, INSIDE_DIN, CONSTANT_OUTDOOR, "",
			   "Outdoor temperature",
			   { "ClimateData.ShortWaveRadiationMissingForBoundaryCondition@Outside:Outside:OutdoorShortWaveRadiation" },
			   "Short-wave radiation in interface 'Outside' (boundary condition 'Outside:OutdoorShortWaveRadiation') set but "
			   "the location climate data hold no direct or no diffuse solar radiation" },
	SetupCase{ "DrivingRainWithoutWindDirection", LocationWithoutWind, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED,
			   SOME_RAIN, RAIN, "[current location]::Temperature",
			   { "ClimateData.WindDirectionMissingForDrivingRain@Outside:Outside extra" },
			   "holds no value of the wind direction (every value is marked missing)" },
	SetupCase{ "DrivingRainWithWindDirection", FullLocation, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED,
			   SOME_RAIN, RAIN, "[current location]::Temperature", {}, nullptr },
	SetupCase{ "LongWaveWithoutSkyRadiation", LocationWithoutSky, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, "", LONG_WAVE,
			   "[current location]::Temperature",
			   { "ClimateData.LongWaveRadiationMissingForBoundaryCondition@Outside:Outside extra" },
			   "holds no value of the long-wave counter radiation (every value is marked missing)" },
	SetupCase{ "LongWaveWithSkyRadiation", FullLocation, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED, "", LONG_WAVE,
			   "[current location]::Temperature", {}, nullptr },
	SetupCase{ "AshraeDrivingRainWithoutWindDirection", LocationWithoutWind, OUTSIDE_WITH_EXTRA, INSIDE_DETAILED,
			   SOME_RAIN, ASHRAE_RAIN, "[current location]::Temperature",
			   { "ClimateData.WindDirectionMissingForDrivingRain@Outside:Outside extra" },
			   "holds no value of the wind direction (every value is marked missing)" },
	SetupCase{ "GroundContactAfterDIN4108WithoutLocation", NoLocation, OUTSIDE_GROUND_L1M, INSIDE_DETAILED, "", "",
			   "Indoor temperature", { "ClimateData.StandardInterfaceRequiresLocationClimate@Outside" },
			   "Ground interface 'Outside' of type 'GroundDIN4108_3_L1M' requires location temperature climate data" },
	SetupCase{ "GroundContactAfterWTAWithoutLocation", NoLocation, OUTSIDE_GROUND_WTA, INSIDE_DETAILED, "", "",
			   "Indoor temperature", { "ClimateData.StandardInterfaceRequiresLocationClimate@Outside" },
			   "The interface 'Outside' needs the outdoor air temperature of the location climate" },
	SetupCase{ "GroundContactAfterWTAWithLocation", FullLocation, OUTSIDE_GROUND_WTA, INSIDE_DETAILED, "", "",
			   "Indoor temperature", {}, nullptr },
	SetupCase{ "AshraeIndoorWithoutLocation", NoLocation, OUTSIDE_DIN, INSIDE_ASHRAE_INTERMEDIATE, "", "", "Indoor temperature",
			   { "ClimateData.StandardInterfaceRequiresLocationClimate@Inside" },
			   "The interface 'Inside' needs the outdoor air temperature and outdoor relative humidity of the location climate" },
	SetupCase{ "AshraeIndoorWithLocation", FullLocation, OUTSIDE_DIN, INSIDE_ASHRAE_INTERMEDIATE, "", "", "Indoor temperature",
			   {}, nullptr },
	// the solver reads the weather file only when a condition uses it
	SetupCase{ "LocationFileMissing", LocationFileMissing, OUTSIDE_DETAILED, INSIDE_DETAILED, "", "",
			   "[current location]::Temperature", { "ClimateData.ContainerMissing@${Project Directory}/weather.epw" }, "could not be read correctly" },
	SetupCase{ "TabulatedFileMissing", NoLocation, OUTSIDE_DETAILED, INSIDE_DETAILED, TABULATED_MISSING, "",
			   "Measured outdoor temperature", { "ClimateData.CustomFileInvalid@Measured outdoor temperature" },
			   "Error reading climate data file 'measured.ccd'." },	// as the solver looked for it, run in the project's folder
	SetupCase{ "CustomLocationWithoutLongitude", FullLocation, OUTSIDE_DETAILED, INSIDE_DETAILED, "", "",
			   "[current location]::Temperature", { "ClimateData.CustomLocationLongitudeMissing@Custom location" },
			   "Missing Longitude parameter (since custom location is selected).", CUSTOM_LOCATION_WITHOUT_LONGITUDE },
	SetupCase{ "ConditionTakesTheLocationName", FullLocation, OUTSIDE_DETAILED, INSIDE_DETAILED, TAKES_LOCATION_NAME, "",
			   "[current location]::Temperature", { "ClimateData.AutoGeneratedNameConflict@[current location]::Temperature" },
			   "ID name '[current location]::Temperature' of climate condition matches auto-generated ID name" },
	SetupCase{ "ConditionTakesAnInterfaceName", NoLocation, OUTSIDE_DETAILED, INSIDE_DIN,
			   TAKES_INTERFACE_NAME, "", "Inside:IndoorTemperatureDIN4108_2014",
			   { "ClimateData.AutoGeneratedNameConflict@Inside:IndoorTemperatureDIN4108_2014" },
			   "The climate condition 'Inside:IndoorTemperatureDIN4108_2014' has the name of a climate condition that "
			   "interface 'Inside' generates" }
	),
	[](const ::testing::TestParamInfo<SetupCase> & info) { return std::string(info.param.name); });

/*
 * Prepares the data that reports need from a project: material ranges, layers, thermal
 * resistances, colours and location climate. A call to setProject resets the object and runs the
 * steps in order; each stores its results in members that later steps read, so materials are
 * loaded before the resistance is computed and interface names are found before their surface
 * resistances. Constructions along one axis go through analyse1D, plane ones through analyse2D.
 * Problems with input files do not stop the analysis: they leave gaps in the results, while faults
 * in the construction are collected as warnings and errors.
 */
#include "VlrReportProjectHelper.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <VALLORN_AssignmentOperations.h>
#include <VALLORN_InterfaceHeatTransfer.h>
#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

/*! Colours handed out in turn to interface and contact condition assignments. */
const char * const STANDARD_COLORS[10] = {
	"#FF0000", "#00FF00", "#0000FF", "#FF00FF", "#00FFFF", "#FFA500", "#9ACD32", "#CD5C5C", "#800080", "#D2691E"
};

/*! The file of a project path: placeholders of the program and of the project resolved. */
KOR::Path resolvedPath(const VALLORN::Project & project, const KOR::Path & path) {
	// The open project is recognised by its address, so an equal copy of it takes the second way
	// and uses its own placeholders. hasInstance() comes first because instance() may be called
	// only when there is one. Resolving can throw, which is why the callers in this class do it
	// inside a try block.
	if (VlrProjectHandler::hasInstance() && VlrProjectHandler::instance().isValid() &&
		&VlrProjectHandler::instance().project() == &project)
		return VlrProjectHandler::instance().replacePathPlaceholders(path);
	return path.withReplacedPlaceholders(project.placeholders);
}

// The colour depends on the type alone, so conditions of related types look alike: the three heat
// types share red and the two water types blue. Types without an entry are white.
QColor fieldConditionColor(int type) {
	switch (type) {
		case VALLORN::FieldCond::C_EnergySource:
		case VALLORN::FieldCond::C_HeatExchanger:
		case VALLORN::FieldCond::C_VolumeAbsorption:	return QColor("#e00000");
		case VALLORN::FieldCond::C_WaterSource:
		case VALLORN::FieldCond::C_WaterConvection:		return QColor("#0000d5");
		case VALLORN::FieldCond::C_LongWaveRadiation:	return QColor("#8c0098");
		case VALLORN::FieldCond::C_AirChange:			return QColor("#1ac2f3");
		case VALLORN::FieldCond::C_ConvectiveSource:	return QColor("#5e8deb");
		case VALLORN::FieldCond::C_GroundWaterFlow:		return QColor("#df8e2d");
		case VALLORN::FieldCond::C_VOCSource:			return QColor("#442222");
		case VALLORN::FieldCond::C_RainSource:			return QColor("#7fff00");
		default:										return QColor(Qt::white);
	}
}

// Moisture given as content, mass or capillary pressure shares one blue, while relative humidity
// has a lighter one. Types without an entry are white.
QColor initialConditionColor(int type) {
	switch (type) {
		case VALLORN::InitialCond::C_Temperature:			return QColor("#e00000");
		case VALLORN::InitialCond::C_MoistureContent:
		case VALLORN::InitialCond::C_MoistureMass:
		case VALLORN::InitialCond::C_MoistureMassByMass:
		case VALLORN::InitialCond::C_CapillaryPressure:		return QColor("#0000d5");
		case VALLORN::InitialCond::C_RelativeHumidity:		return QColor("#5e8deb");
		case VALLORN::InitialCond::C_VOCMass:				return QColor("#442222");
		case VALLORN::InitialCond::C_SolutionMass:
		case VALLORN::InitialCond::C_SolutionContent:
		case VALLORN::InitialCond::C_SaltMass:				return QColor("#aaaaaa");
		default:											return QColor(Qt::white);
	}
}

// Either the interface type or the other side type is enough for a match, and the order of the
// tests settles conflicts: an engineering outdoor interface whose other side is indoor counts as
// indoor.
int interfaceSide(const VALLORN::Interface & iface) {
	if (iface.m_type == VALLORN::Interface::IT_EngineeringIndoor || iface.m_otherSideType == VALLORN::Interface::OS_SideIndoor)
		return VlrReportProjectHelper::S_Indoor;
	if (iface.m_type == VALLORN::Interface::IT_EngineeringOutdoor || iface.m_otherSideType == VALLORN::Interface::OS_SideOutdoor)
		return VlrReportProjectHelper::S_Outdoor;
	if (iface.m_type == VALLORN::Interface::IT_GroundContact || iface.m_otherSideType == VALLORN::Interface::OS_SideGround)
		return VlrReportProjectHelper::S_Ground;
	return VlrReportProjectHelper::S_Other;
}

} // namespace


// Takes the numbers of grid steps per axis. 20, 1, 1 is a construction along x; 1, 20, 1 one along
// y; 20, 15, 1 a plane one. A single element (1, 1, 1), an axis x or y without steps, and two or
// more steps in z are invalid.
int reportProjectType(std::size_t nx, std::size_t ny, std::size_t nz) {
	if (nz >= 2)
		return VlrReportProjectHelper::PT_Invalid;
	if (nx >= 2 && ny == 1)
		return VlrReportProjectHelper::PT_1DX;
	if (nx == 1 && ny >= 2)
		return VlrReportProjectHelper::PT_1DY;
	if (nx >= 2 && ny >= 2)
		return VlrReportProjectHelper::PT_2D;
	return VlrReportProjectHelper::PT_Invalid;
}


VlrReportProjectHelper::VlrReportProjectHelper() = default;


// Works on a copy, so the conversion to metres leaves the project's own unit and values alone.
// Before setProject, and for plane or invalid projects, the result is an empty vector.
KOR::UnitVector VlrReportProjectHelper::constructionSteps1D() const {
	if (m_project == nullptr || (m_projectType != PT_1DX && m_projectType != PT_1DY))
		return KOR::UnitVector();
	KOR::UnitVector steps = m_projectType == PT_1DX ? m_project->discretization.m_xSteps
													: m_project->discretization.m_ySteps;
	steps.convert(KOR::Unit("m"));
	return steps;
}


void VlrReportProjectHelper::setProject(const VALLORN::Project * project) {
	assert(project != nullptr && "project != nullptr (VlrReportProjectHelper)");
	// a second analysis (the preview passes the data again) starts afresh, so that no
	// message or range is listed twice
	*this = VlrReportProjectHelper();
	// Set after the reset, which would clear it. The helper keeps the pointer and not a copy, so
	// the project must outlive later calls such as constructionSteps1D.
	m_project = project;
	const VALLORN::Disc & d = project->discretization;
	m_projectType = reportProjectType(d.m_xSteps.size(), d.m_ySteps.size(), d.m_zSteps.size());

	for (std::vector<VALLORN::Assignment> & list : m_assignments)
		list.clear();
	m_usedMaterials.clear();
	m_materials.clear();
	m_woodMaterials.clear();
	m_woodBasedMaterials.clear();
	m_interfaceColors.clear();
	m_contactConditionColors.clear();
	m_fieldConditionColors.clear();
	m_initialConditionColors.clear();
	m_outputColors.clear();
	// Sorts the assignments by type and keeps the project's order within each type. The bound
	// check drops types outside the array, which would otherwise be written past its end.
	for (const VALLORN::Assignment & a : project->assignments.m_assignments)
		if (a.m_type < VALLORN::Assignment::NUM_AT)
			m_assignments[a.m_type].push_back(a);
	try {
		m_assignments[VALLORN::Assignment::AT_Material] =
				VALLORN::mergeAssignments(m_assignments[VALLORN::Assignment::AT_Material]);
	}
	catch (KOR::Exception &) {
		// an unset range: the assignments stay as the project has them
	}

	// ranges
	for (const VALLORN::Assignment & a : m_assignments[VALLORN::Assignment::AT_Material]) {
		// A construction along one axis needs just the two bounds on that axis: left and right for
		// x, bottom and top for y. Both bounds are element indices and belong to the range.
		const VALLORN::Range & r = a.m_range;
		if (m_projectType == PT_1DX)
			m_materialRanges1D.push_back(VlrReportRange1D{a.m_reference, int(r.m_left), int(r.m_right)});
		else if (m_projectType == PT_1DY)
			m_materialRanges1D.push_back(VlrReportRange1D{a.m_reference, int(r.m_bottom), int(r.m_top)});
	}
	if (m_projectType == PT_2D) {
		// Pairs each assignment type with the list that receives its ranges; a further type drawn
		// in plane constructions needs a row here. In other projects these lists stay empty.
		const std::pair<int, std::vector<VlrReportRange2D> *> lists[] = {
			{VALLORN::Assignment::AT_Material, &m_materialRanges2D},
			{VALLORN::Assignment::AT_Interface, &m_interfaceRanges2D},
			{VALLORN::Assignment::AT_ContactCondition, &m_contactConditionRanges2D},
			{VALLORN::Assignment::AT_FieldCondition, &m_fieldConditionRanges2D},
			{VALLORN::Assignment::AT_InitialCondition, &m_initialConditionRanges2D}};
		for (const auto & l : lists)
			for (const VALLORN::Assignment & a : m_assignments[l.first]) {
				const VALLORN::Range & r = a.m_range;
				l.second->push_back(VlrReportRange2D{a.m_reference, int(r.m_left), int(r.m_right),
													 int(r.m_bottom), int(r.m_top)});
			}
	}

	// Materials must be loaded before analyse1D, whose thermal resistance looks up their
	// conductivity in m_materials.
	readMaterials();
	setColors();
	if (m_projectType == PT_1DX || m_projectType == PT_1DY)
		analyse1D();
	else if (m_projectType == PT_2D)
		analyse2D();
	readLocationClimate();
}


// Turns the location's climate file into one tabulated condition per quantity, keyed by condition
// type. No path or no file simply leaves the map empty.
void VlrReportProjectHelper::readLocationClimate() {
	m_climateConditions.clear();
	try {
		if (m_project->init.climateDataFilePath.str().empty())
			return;
		const KOR::Path file = resolvedPath(*m_project, m_project->init.climateDataFilePath);
		if (!file.isFile())
			return;
		m_climateData.readClimateData(file, false);
		int startYear = m_climateData.m_startYear;
		std::vector<double> times = m_climateData.m_dataTimePoints;
		// A file with its own time points also supplies the start year. Otherwise 8760 hourly
		// points (365 days of 24 hours) are made, from 0 s to 8759 * 3600 = 31532400 s.
		if (times.empty()) {
			// hourly data of one year: the project's year
			const KOR::IntegerParameter & year = m_project->init.intPara[VALLORN::Init::IP_StartYear];
			// A parameter without a name counts as not set, and 2007 takes its place.
			startYear = year.m_name.empty() ? 2007 : year.m_value;
			for (int h = 0; h < 8760; ++h)
				times.push_back(h * 3600.0);
		}
		struct Quantity {
			VALLORN::ClimateCond::condition_t	type;
			ZELM::ClimateDataLoader::component_t			component;
			const char *						unit;
		};
		// Each row ties a condition type to the loader's data column and to the unit handed over
		// with its values. The row order also decides which conditions exist if a later one fails.
		const Quantity quantities[] = {
			{VALLORN::ClimateCond::C_Temperature, ZELM::ClimateDataLoader::CQ_TEMPERATURE, "C"},
			{VALLORN::ClimateCond::C_RelativeHumidity, ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY, "%"},
			{VALLORN::ClimateCond::C_WindDirection, ZELM::ClimateDataLoader::CQ_WIND_DIRECTION, "Deg"},
			{VALLORN::ClimateCond::C_WindVelocity, ZELM::ClimateDataLoader::CQ_WIND_VELOCITY, "m/s"},
			{VALLORN::ClimateCond::C_SWRadiationDirect, ZELM::ClimateDataLoader::CQ_DIRECT_RADIATION, "W/m2"},
			{VALLORN::ClimateCond::C_SWRadiationDiffuse, ZELM::ClimateDataLoader::CQ_DIFFUSE_RADIATION, "W/m2"},
			{VALLORN::ClimateCond::C_RainFluxHorizontal, ZELM::ClimateDataLoader::CQ_RAIN, "l/m2h"},
			{VALLORN::ClimateCond::C_LWRadiationSkyEmission, ZELM::ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION, "W/m2"},
			{VALLORN::ClimateCond::C_GasPressure, ZELM::ClimateDataLoader::CQ_AIR_PRESSURE, "Pa"}};
		for (const Quantity & q : quantities) {
			VALLORN::ClimateCond c;
			c.m_type = q.type;
			c.m_kind = VALLORN::ClimateCond::K_TabulatedData;
			c.m_flag[VALLORN::ClimateCond::F_Cyclic] = KOR::Flag("Cyclic", true);
			c.setData(startYear, times, m_climateData.m_data[q.component], std::string(), KOR::Unit(q.unit));
			c.prepareCalculation();
			// Stored after prepareCalculation has returned, so a condition that throws on the way
			// never appears in the map half prepared.
			m_climateConditions[q.type] = c;
		}
	}
	catch (std::exception &) {
		// an unreadable location climate: the conditions made so far stay
	}
}


// Files are read under the reference name, and a later reference of the same name replaces an
// earlier one. Nothing is reported here; thermalResistance1D lists a layer's material as missing
// when it finds no usable entry.
void VlrReportProjectHelper::readMaterials() {
	for (const VALLORN::MaterialReference & ref : m_project->materials.m_materialReferences) {
		// The try block sits inside the loop, so one unreadable file does not keep the remaining
		// materials from being read.
		try {
			const KOR::Path file = resolvedPath(*m_project, ref.m_filePath);
			if (!file.isFile())
				continue;
			MM::Material m;
			m.read(file);
			m_materials[ref.m_name] = m;
		}
		catch (std::exception &) {
			// an unreadable material is left out
		}
	}
	for (const auto & m : m_materials) {
		// The two flags are tested separately because they are bits of one value: a material that
		// carries both appears in both lists.
		if (m.second.m_identification.m_flags & MM::MaterialIdentification::WOOD)
			m_woodMaterials.push_back(m.first);
		if (m.second.m_identification.m_flags & MM::MaterialIdentification::WOOD_BASED)
			m_woodBasedMaterials.push_back(m.first);
	}
}


// Colours are stored by name. Interfaces and contact conditions get theirs by position, field and
// initial conditions by type, outputs by the quantity they write.
void VlrReportProjectHelper::setColors() {
	std::size_t k = 0;
	// Each assignment takes the next colour, and a repeated name keeps its last one: for the
	// interfaces A, B, A the first colour of A is overwritten, leaving A with "#0000FF" and B with
	// "#00FF00". The eleventh assignment starts the palette again.
	for (const VALLORN::Assignment & a : m_assignments[VALLORN::Assignment::AT_Interface])
		m_interfaceColors[QString::fromStdString(a.m_reference)] = QColor(STANDARD_COLORS[k++ % 10]);
	// Counting restarts, so interfaces and contact conditions may have equal colours; their maps
	// are separate.
	k = 0;
	for (const VALLORN::Assignment & a : m_assignments[VALLORN::Assignment::AT_ContactCondition])
		m_contactConditionColors[QString::fromStdString(a.m_reference)] = QColor(STANDARD_COLORS[k++ % 10]);
	for (const VALLORN::FieldCond & f : m_project->conditions.fieldConditions)
		m_fieldConditionColors[QString::fromStdString(f.m_name)] = fieldConditionColor(f.m_type);
	for (const VALLORN::InitialCond & c : m_project->conditions.initialConditions)
		m_initialConditionColors[QString::fromStdString(c.m_name)] = initialConditionColor(c.m_type);
	for (const VALLORN::OutputFile & o : m_project->outputs.files) {
		// Gray is the fallback: the lookup throws for an unknown quantity before color is
		// reassigned.
		QColor color(Qt::gray);
		try {
			const KOR::Color & c = VlrSettings::instance().m_quantityManager.firstQuantityWithName(o.m_quantity).m_color;
			color = QColor(c.m_red, c.m_green, c.m_blue);
		}
		catch (KOR::Exception &) {
			// no program settings, or the quantity is not in the list: gray
		}
		m_outputColors[QString::fromStdString(o.m_name)] = color;
	}
}


// Reduces the element grid to a list of layers. Elements without material are cut off at both
// ends, equal neighbours are joined, and then the resistances and the interfaces at the two ends
// are determined.
void VlrReportProjectHelper::analyse1D() {
	KOR::UnitVector steps = constructionSteps1D();
	std::vector<double> widths = steps.m_values;
	// One name per element, empty meaning no material yet. The ranges are walked backwards and
	// fill just the empty elements: with brick on 0 to 4 and a later wool on 3 to 6, wool takes 3
	// to 6 and brick keeps 0 to 2. Parts of a range outside the grid are ignored.
	m_elementMaterials.assign(widths.size(), std::string());
	// later assignments win over earlier ones
	for (auto r = m_materialRanges1D.rbegin(); r != m_materialRanges1D.rend(); ++r)
		for (int i = std::max(0, r->first); i <= r->last && i < int(m_elementMaterials.size()); ++i)
			if (m_elementMaterials[std::size_t(i)].empty())
				m_elementMaterials[std::size_t(i)] = r->name;

	const std::size_t emptyCount = std::size_t(std::count(m_elementMaterials.begin(), m_elementMaterials.end(), std::string()));
	if (emptyCount > 0) {
		const std::size_t n = m_elementMaterials.size();
		// a counts the empty elements at the start and b those at the end. The limit n - a keeps
		// them from being counted twice: with five elements, all empty, a is 5 and b stays 0.
		std::size_t a = 0, b = 0;
		while (a < n && m_elementMaterials[a].empty())
			++a;
		while (b < n - a && m_elementMaterials[n - 1 - b].empty())
			++b;
		const bool inX = m_projectType == PT_1DX;
		const QString msg = tr("%1 empty elements %2 of the construction found. Elements will not beconsidered in report.");
		// Names and widths are cut together, because the layer loop below reads both with the same
		// index.
		if (a > 0) {
			m_elementMaterials.erase(m_elementMaterials.begin(), m_elementMaterials.begin() + long(a));
			widths.erase(widths.begin(), widths.begin() + long(a));
			m_warnings << msg.arg(a).arg(inX ? tr("left") : tr("bottom"));
		}
		if (b > 0) {
			m_elementMaterials.erase(m_elementMaterials.end() - long(b), m_elementMaterials.end());
			widths.erase(widths.end() - long(b), widths.end());
			m_warnings << msg.arg(b).arg(inX ? tr("right") : tr("top"));
		}
		// Empty elements that lie at neither end form a gap inside the construction. With a = 2, b
		// = 1 and four empty elements in total, one of them is inside and the error is recorded.
		if (a + b != emptyCount)
			m_errors << tr("Two separated 1D constructions found");
	}

	m_layers.clear();
	// Only direct neighbours are joined: brick 0.1 m, brick 0.2 m, wool 0.1 m gives brick 0.3 m
	// and wool 0.1 m, while brick, wool, brick stays three layers. A gap becomes a layer with an
	// empty name, which the resistance calculation skips.
	for (std::size_t i = 0; i < m_elementMaterials.size(); ++i) {
		if (!m_layers.empty() && m_layers.back().name == m_elementMaterials[i])
			m_layers.back().thickness += widths[i];
		else
			m_layers.push_back(VlrReportLayer{m_elementMaterials[i], widths[i]});
		if (!m_elementMaterials[i].empty())
			m_usedMaterials.insert(m_elementMaterials[i]);
	}

	thermalResistance1D();

	const int n = int(m_elementMaterials.size());
	for (const VALLORN::Assignment & a : m_assignments[VALLORN::Assignment::AT_Interface]) {
		// For a construction along y, bottom plays the part of left and top that of right. With
		// eight elements, a range from 0 to 0 names the left interface and one from 7 to 7 the
		// right one; other ranges are passed over. When several ranges match an end, the last one
		// counts.
		const int first = m_projectType == PT_1DX ? int(a.m_range.m_left) : int(a.m_range.m_bottom);
		const int last = m_projectType == PT_1DX ? int(a.m_range.m_right) : int(a.m_range.m_top);
		if (first == 0 && last == 0)
			m_leftInterface = a.m_reference;
		else if (n > 0 && first + 1 == n && last + 1 == n)
			m_rightInterface = a.m_reference;
	}
	// Has to follow the loop above, since interfaces are matched by the two names found there.
	surfaceResistances1D();
}


// Adds up thickness / conductivity over the layers, in m2K/W: 0.24 m at 0.8 W/mK gives 0.3, 0.1 m
// at 0.04 W/mK gives 2.5, together 2.8. An absent file or reference puts the material on the
// missing list; an unreadable file or a bad value does so too and also discards the sum.
void VlrReportProjectHelper::thermalResistance1D() {
	m_thermalResistance = 0;
	m_missingMaterials.clear();
	bool failed = false;
	for (const VlrReportLayer & layer : m_layers) {
		if (layer.name.empty())
			continue; // a gap without material (reported as an error above)
		const std::vector<VALLORN::MaterialReference> & refs = m_project->materials.m_materialReferences;
		auto ref = std::find_if(refs.begin(), refs.end(),
								[&layer](const VALLORN::MaterialReference & r) { return r.m_name == layer.name; });
		bool found = false;
		try {
			if (ref != refs.end() && resolvedPath(*m_project, ref->m_filePath).isFile()) {
				auto m = m_materials.find(layer.name);
				// The file is there but readMaterials could not load it. Throwing sends this case
				// down the same path as an invalid conductivity.
				if (m == m_materials.end())
					throw KOR::Exception("Material file could not be read.", "[VlrReportProjectHelper::thermalResistance1D]");
				const double lambda = m->second.m_paraTransport[MM::Material::MP_LAMBDA].get_value("W/mK");
				const double r = layer.thickness / lambda;
				// Written as a negation so that a conductivity that is not a number fails as well
				// as zero or a negative one. The second test catches a quotient that is infinite
				// or not a number.
				if (!(lambda > 0) || !std::isfinite(r))
					throw KOR::Exception("Invalid thermal conductivity.", "[VlrReportProjectHelper::thermalResistance1D]");
				m_thermalResistance += r;
				found = true;
			}
		}
		catch (std::exception &) {
			failed = true;
		}
		// A material used in several layers is listed once.
		if (!found && std::find(m_missingMaterials.begin(), m_missingMaterials.end(), layer.name) == m_missingMaterials.end())
			m_missingMaterials.push_back(layer.name);
	}
	// The sum of the remaining layers would look like a plausible but too small resistance, so it
	// is reset.
	if (failed)
		m_thermalResistance = 0;
	// A construction without layers has no valid resistance either, although nothing failed.
	m_thermalResistanceValid = !m_layers.empty() && !failed && m_missingMaterials.empty();
}


// Converts the heat transfer coefficient of the interfaces at the two ends into surface
// resistances: 25 W/m2K gives 0.04 m2K/W and 8 W/m2K gives 0.125.
void VlrReportProjectHelper::surfaceResistances1D() {
	for (const VALLORN::Interface & iface : m_project->conditions.interfaces) {
		double h = 0;
		try {
			// the coefficient the simulation applies, the standard climates' defaults included
			h = VALLORN::effectiveHeatTransferCoefficient(iface, m_project->conditions.boundaryConditions);
		}
		catch (std::exception &) {
			// An interface whose coefficient cannot be determined is treated like one with
			// coefficient zero.
			h = 0;
		}
		double r;
		// NO_RESISTANCE serves as the limit in both directions: a coefficient at or above it means
		// resistance 0, and a coefficient within 1e-10 of zero gives NO_RESISTANCE itself. The
		// narrow band around zero avoids dividing by zero or by rounding noise.
		if (h >= NO_RESISTANCE)
			r = 0;
		else if (h >= -1e-10 && h <= 1e-10)
			r = NO_RESISTANCE;
		else
			r = 1 / h;
		const int side = interfaceSide(iface);
		// The check for an empty name keeps an interface without a name from matching an end for
		// which no interface was found.
		if (!m_leftInterface.empty() && iface.m_name == m_leftInterface) {
			m_leftSurfaceResistance = r;
			m_leftInterfaceSide = side;
		}
		else if (!m_rightInterface.empty() && iface.m_name == m_rightInterface) {
			m_rightSurfaceResistance = r;
			m_rightInterfaceSide = side;
		}
	}
}


// Collects the used materials of a plane construction on a reduced grid made of the range bounds,
// so the work depends on the number of ranges and not on the number of elements. Without material
// ranges the grid is empty and nothing is recorded.
void VlrReportProjectHelper::analyse2D() {
	std::vector<int> xs, ys;
	for (const VlrReportRange2D & r : m_materialRanges2D) {
		xs.push_back(r.xFirst);
		xs.push_back(r.xLast);
		ys.push_back(r.yFirst);
		ys.push_back(r.yLast);
	}
	// Sorting has to come before std::unique, which removes just neighbouring duplicates, and the
	// binary search below needs the order too.
	std::sort(xs.begin(), xs.end());
	xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
	std::sort(ys.begin(), ys.end());
	ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
	// one cell per pair of positions in the two sorted lists
	std::vector<std::string> grid(xs.size() * ys.size());
	// Gives the index of a bound in its sorted list. Each value looked up was put into that list
	// above, so the search finds it and the index stays in range.
	auto pos = [](const std::vector<int> & v, int value) {
		return std::size_t(std::lower_bound(v.begin(), v.end(), value) - v.begin());
	};
	// Ranges are painted in assignment order, so a later one replaces the names below it. Ranges
	// over x from 0 to 9 and from 4 to 9 give the positions 0, 4, 9; the first fills indices 0 to
	// 2, the second 1 to 2, and the first name remains at index 0. Cells are stored row by row, y
	// times the row length plus x.
	for (const VlrReportRange2D & r : m_materialRanges2D)
		for (std::size_t i = pos(xs, r.xFirst); i <= pos(xs, r.xLast); ++i)
			for (std::size_t j = pos(ys, r.yFirst); j <= pos(ys, r.yLast); ++j)
				grid[j * xs.size() + i] = r.name;
	// Cells that no range covers are empty and do not count as a material.
	for (const std::string & name : grid)
		if (!name.empty())
			m_usedMaterials.insert(name);
}

/*	Boundary conditions, interfaces, field conditions and schedules of the conversion of
	former-generation projects (members of VlrV5Converter).
*/
#include "VlrV5Converter.h"

#include <algorithm>

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

#include <VALLORN_KeywordList.h>

namespace {

// Uses the dialog's translation context, so that the messages share its translations although the
// converter is no QObject with a tr() of its own.
QString tr(const char * text) {
	return QCoreApplication::translate("VlrProjectImportDialog", text);
}

/*! The old climate keywords that boundary and field conditions use as climate references,
	with the climate quantity (ClimateCond::condition_t) they refer to.
*/
const std::pair<const char *, int> CLIMATE_REFERENCES[] = {
	{"TEMPER", 0}, {"RELHUM", 1}, {"VAPPRESS", 2}, {"NORRAIN", 4}, {"HORRAIN", 5}, {"WINDDIR", 6}, {"WINDVEL", 7},
	{"SHWRAD", 8}, {"LOWRAD", 11}, {"SKYEMISS", 14}, {"GRNDEMISS", 15}, {"PREHEAD", 16}, {"WATFLUXDENS", 18},
	{"HEATFLUXDENS", 19}, {"GASPRESS", 3}, {"VOCDENSG", 20}, {"WATSOURCE", 21}, {"ENESOURCE", 22},
	{"VOCSOURCE", 23}, {"VOLFLUIDFLUX", 24}, {"PERCENTAGE", 27}
};

// The array is indexed by climate quantity: "TEMPER = Outside" puts "Outside" into refs[0]. A
// missing keyword leaves its entry as it was, and empty entries mean no reference.
void readClimateReferences(const std::vector<std::string> & block, std::string (&refs)[VALLORN::ClimateCond::NUM_C]) {
	for (const auto & r : CLIMATE_REFERENCES) {
		const std::string value = VlrV5Converter::valueOfKeyword(block, r.first);
		if (!value.empty())
			refs[r.second] = value;
	}
}

/*! The first block whose NAME is name exactly, or nullptr. */
const std::vector<std::string> * blockNamed(const std::vector<std::vector<std::string> > & blocks, const std::string & name) {
	// The result points into blocks and is valid only while that vector lives unchanged.
	for (const std::vector<std::string> & b : blocks)
		if (VlrV5Converter::valueOfKeyword(b, "NAME") == name)
			return &b;
	return nullptr;
}

// Name and type are left out, since iface has no name yet when it is compared. The boundary
// condition names must agree in order too.
bool sameInterface(const VALLORN::Interface & a, const VALLORN::Interface & b) {
	if (a.m_bcReferences != b.m_bcReferences)
		return false;
	for (int i = 0; i < VALLORN::Interface::NUM_P; ++i)
		if (a.m_para[i] != b.m_para[i])
			return false;
	return true;
}

} // namespace


// Returns the name of the schedule for the block's time span, or an empty string when START_TIME
// or END_TIME is missing or invalid; the condition then stays without a schedule. The condition
// itself is kept in either case.
std::string VlrV5Converter::periodSchedule(const std::vector<std::string> & block, const std::string & name) {
	const std::string s = valueOfKeyword(block, "START_TIME");
	const std::string e = valueOfKeyword(block, "END_TIME");
	if (s.empty() || e.empty())
		return std::string();
	// both are read, so that an unknown unit in either ends the conversion
	KOR::Parameter start, end;
	const bool okStart = start.set("Start", s);
	const bool okEnd = end.set("End", e);
	if (okStart && okEnd)
		return scheduleForInterval(start, end);
	logError(tr("Invalid START_TIME or END_TIME parameters in boundary condition definition '%1', skipped").arg(esc(name)));
	return std::string();
}


std::string VlrV5Converter::scheduleForInterval(const KOR::Parameter & start, const KOR::Parameter & end) {
	typedef VALLORN::Interval I;
	std::vector<VALLORN::Schedule> & schedules = m_project.conditions.schedules;
	// Equal spans share one schedule, so many conditions with the same times add only one entry.
	// The comparison uses the stored values, not the text, and considers only schedules with
	// exactly one interval.
	for (const VALLORN::Schedule & s : schedules)
		if (s.m_intervals.size() == 1 && s.m_intervals[0].m_para[I::P_Start].m_value == start.m_value &&
			s.m_intervals[0].m_para[I::P_End].m_value == end.m_value)
			return s.m_name;
	VALLORN::Schedule s;
	s.m_name = KOR::FormatText("On-off %1-%2").arg(start.toString(true)).arg(end.toString(true)).str();
	s.m_enabled = true;
	logMessage(tr("Creating SCHEDULE: %1").arg(esc(s.m_name)));
	I interval;
	interval.m_para[I::P_Start] = start;
	// The parameter was parsed under the name "Start"; in the project it must carry the keyword of
	// the interval parameter. The same holds for the end below.
	interval.m_para[I::P_Start].m_name = VALLORN::KeywordList::Keyword("Interval::para_t", I::P_Start);
	interval.m_para[I::P_End] = end;
	interval.m_para[I::P_End].m_name = VALLORN::KeywordList::Keyword("Interval::para_t", I::P_End);
	s.m_intervals.push_back(interval);
	schedules.push_back(s);
	return schedules.back().m_name;
}


// Turns each BOUND_COND block into a boundary condition. The tables translate the old keywords
// into the numbers of the new enumerations, so they must be adapted when those enumerations
// change. A block with an unknown type or kind is logged and skipped; missing parameters simply
// stay unset.
void VlrV5Converter::importBoundaryConditions(const std::vector<std::string> & lines) {
	typedef VALLORN::BoundaryCond B;
	static const std::map<std::string, int> TYPES = {
		{"HEATCOND", 0}, {"VAPDIFF", 1}, {"RAIN", 2}, {"SHWRAD", 3}, {"LOWRAD", 4}, {"WATCONTC", 5}, {"AIRPRESS", 6},
		{"SOLCONTC", 8}
	};
	static const std::map<std::string, int> KINDS = {
		{"SURFVAL", 0}, {"IMPFLUX", 1}, {"EXCHANGE", 2}, {"EXCHANGE_VEL", 3}, {"STDRAIN", 5}, {"SUNRADM", 7},
		{"LRADCOMP", 8}
	};
	static const std::pair<const char *, int> PARAS[] = {
		{"EXCOEFF", 0}, {"EXCH_SLOPE", 1}, {"EXCH_EXP", 2}, {"EXPCOEFF", 3}, {"MINRTEMP", 6}, {"SURABSOR", 7},
		{"SUREMISS", 8}, {"BP_SD_VALUE", 9}
	};
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(lines, "BOUND_COND", blocks);
	for (const std::vector<std::string> & block : blocks) {
		B bc;
		bc.m_name = valueOfKeyword(block, "NAME");
		int type = 0, kind = 0;
		// The kind is looked up only after the type was found, so a block gives at most one of the
		// two messages.
		if (!lookUp(TYPES, valueOfKeyword(block, "TYPE"), bc.m_name,
					"Invalid or unrecognized type '%2' in boundary condition definition '%1', skipped", type) ||
			!lookUp(KINDS, valueOfKeyword(block, "KIND"), bc.m_name,
					"Invalid or unrecognized kind '%2' in boundary condition definition '%1', skipped", kind))
			continue;
		bc.m_type = B::condition_t(type);
		bc.m_kind = B::kind_t(kind);
		for (const auto & p : PARAS) {
			const std::string value = valueOfKeyword(block, p.first);
			if (!value.empty())
				bc.m_para[p.second].set(VALLORN::KeywordList::Keyword("BoundaryCond::para_t", p.second), value);
		}
		readClimateReferences(block, bc.m_ccReferences);
		if (valueOfKeyword(block, "BF_USE_VAPOR_PRESSURE") == "yes")
			bc.m_flag[B::F_UseVaporPressure].set(VALLORN::KeywordList::Keyword("BoundaryCond::flag_t", B::F_UseVaporPressure), true);
		bc.m_scheduleName = periodSchedule(block, bc.m_name);
		// The new boundary condition has no wall; the name is kept under the condition's name
		// until generateInterfaces() takes orientation and inclination from that wall.
		const std::string wall = valueOfKeyword(block, "WALLDATA");
		if (!wall.empty())
			m_bcWallNames[bc.m_name] = wall;
		m_project.conditions.boundaryConditions.push_back(bc);
	}
}


// Builds the interfaces, for which the old format has no blocks of their own. importDisc() has
// collected the boundary condition names per location and range in m_boundaryLocations; each such
// entry becomes one assignment and either a new interface or a reference to an equal one.
// Absorption, orientation and inclination move from the boundary conditions and walls to the
// interface, so the raw blocks are read again here.
void VlrV5Converter::generateInterfaces(const std::vector<std::string> & wallLines, const std::vector<std::string> & bcLines) {
	typedef VALLORN::Interface I;
	std::vector<std::vector<std::string> > walls, bcs;
	explodeBlocks(wallLines, "WALL_DATA", walls);
	explodeBlocks(bcLines, "BOUND_COND", bcs);
	std::vector<I> & interfaces = m_project.conditions.interfaces;
	const std::string absorptionName = VALLORN::KeywordList::Keyword("Interface::para_t", I::P_OutdoorAdsorptionCoefficient);

	// One pass per place: if "Heat" and "Rain" are both assigned to the left side with the same
	// range, they end up in one interface with two references.
	for (const auto & entry : m_boundaryLocations) {
		I iface;
		iface.m_type = I::IT_Detailed;
		iface.m_bcReferences = entry.second;
		std::string wallName;
		for (const std::string & bcName : entry.second) {
			const std::vector<std::string> * bc = blockNamed(bcs, bcName);
			if (bc == nullptr)
				logError(tr("Reference error (bc references from interace not in bc list)"));
			else if (valueOfKeyword(*bc, "TYPE") == "SHWRAD") {
				KOR::Parameter a;
				// An empty name marks the parameter as not set yet. The first valid SURABSOR of a
				// surface wins; a later one with another value is logged and ignored.
				KOR::Parameter & current = iface.m_para[I::P_OutdoorAdsorptionCoefficient];
				if (!a.set(absorptionName, valueOfKeyword(*bc, "SURABSOR")))
					logError(tr("Invalid parameter 'SURABSOR' in BC '%1'").arg(esc(bcName)));
				else if (!current.m_name.empty() && current.m_value != a.m_value)
					logError(tr("Parameter 'SURABSOR' in BC '%1' differs from previously defined absorption coefficient for "
								"same surface/interface, skipped.").arg(esc(bcName)));
				else
					current = a;
			}
			const auto w = m_bcWallNames.find(bcName);
			// Boundary conditions without WALLDATA add nothing to the geometry of the interface.
			if (w == m_bcWallNames.end())
				continue;
			const std::vector<std::string> * wall = blockNamed(walls, w->second);
			if (wall == nullptr) {
				logError(tr("Unknown wall reference with name '%1' referenced from BC '%2'").arg(esc(w->second), esc(bcName)));
				continue;
			}
			// Set before the angles are checked, so the wall still names the interface when its
			// angles are invalid. With several walls the last one found counts.
			wallName = w->second;
			KOR::Parameter orientation, inclination;
			// Both values are parsed into locals first, so that an invalid one leaves the
			// interface with neither instead of half a pair.
			const bool ok = orientation.set(VALLORN::KeywordList::Keyword("Interface::para_t", I::P_Orientation),
											valueOfKeyword(*wall, "ORIENTATION")) &&
							inclination.set(VALLORN::KeywordList::Keyword("Interface::para_t", I::P_Inclination),
											valueOfKeyword(*wall, "INCLINATION"));
			if (!ok) {
				logError(tr("Invalid/missing INCLINATION or ORIENTATION parameter in wall definition '%1'").arg(esc(wallName)));
				continue;
			}
			iface.m_para[I::P_Orientation] = orientation;
			iface.m_para[I::P_Inclination] = inclination;
		}

		// Unpacks the key in the order in which importDisc() filled it: location, left, bottom,
		// back, right, top, front. Both places must change together.
		VALLORN::Assignment a;
		a.m_type = VALLORN::Assignment::AT_Interface;
		a.m_location = VALLORN::Assignment::location_t(entry.first[0]);
		a.m_range.m_left = entry.first[1];
		a.m_range.m_bottom = entry.first[2];
		a.m_range.m_back = entry.first[3];
		a.m_range.m_right = entry.first[4];
		a.m_range.m_top = entry.first[5];
		a.m_range.m_front = entry.first[6];

		// Surfaces with the same references and parameters share one interface; only the
		// assignment is new.
		const auto match = std::find_if(interfaces.begin(), interfaces.end(),
										[&](const I & other) { return sameInterface(iface, other); });
		if (match != interfaces.end())
			a.m_reference = match->m_name;
		else {
			const std::string base = wallName.empty() ? a.locationDescription() : wallName;
			// Interface names must be unique, because assignments refer to them by name. Three
			// different interfaces at wall "North" become "North", "North_1" and "North_2".
			auto taken = [&](const std::string & name) {
				return std::any_of(interfaces.begin(), interfaces.end(), [&](const I & i) { return i.m_name == name; });
			};
			std::string name = base;
			for (int counter = 1; taken(name); ++counter)
				name = base + "_" + std::to_string(counter);
			iface.m_name = name;
			interfaces.push_back(iface);
			a.m_reference = name;
		}
		m_project.assignments.m_assignments.push_back(a);
	}
}


// Turns each FIELD_COND block into a field condition, in the same way as the boundary conditions:
// an unknown type skips the block, absent parameters, flags and references stay unset.
void VlrV5Converter::importFieldConditions(const std::vector<std::string> & lines) {
	typedef VALLORN::FieldCond F;
	static const std::map<std::string, int> TYPES = {
		{"ENESOURCE", 0}, {"WATSOURCE", 1}, {"LW_RADIATION", 2}, {"AIRCHANGE", 3}, {"CONVECTIVE_SOURCE", 4}, {"MEDIAFLOW", 5}
	};
	static const std::pair<const char *, int> PARAS[] = {
		{"LEFT_EMISS_COEFF", 0}, {"RIGHT_EMISS_COEFF", 1}, {"TOP_EMISS_COEFF", 2}, {"BOTTOM_EMISS_COEFF", 3},
		{"MAX_WATCONT", 7}, {"MIN_WATCONT", 8}
	};
	static const std::pair<const char *, int> FLAGS[] = {
		{"USE_FLOWRATE", 0}, {"LW_RADIATION_X", 1}, {"LW_RADIATION_Y", 2}, {"USE_SOURCE", 4}
	};
	const char * const typeMessage = "Invalid or unrecognized type '%2' in field condition definition '%1', skipped";
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(lines, "FIELD_COND", blocks);
	for (const std::vector<std::string> & block : blocks) {
		F fc;
		fc.m_name = valueOfKeyword(block, "NAME");
		const std::string typeText = valueOfKeyword(block, "TYPE");
		int type = 0;
		if (!lookUp(TYPES, typeText, fc.m_name, typeMessage, type))
			continue;
		fc.m_type = F::condition_t(type);
		for (const auto & p : PARAS) {
			const std::string value = valueOfKeyword(block, p.first);
			if (!value.empty())
				fc.m_para[p.second].set(VALLORN::KeywordList::Keyword("FieldCond::para_t", p.second), value);
		}
		readClimateReferences(block, fc.m_ccReferences);
		const std::string direction = valueOfKeyword(block, "FLOW_DIRECTION");
		if (!direction.empty()) {
			try {
				// Only 2 and 3 are exchanged: "FLOW_DIRECTION = 2" is stored as 3, while 0 and 1
				// pass unchanged.
				int d = KOR::string2val<int>(direction);
				// the old program counted bottom and top the other way round
				if (d == 2)
					d = 3;
				else if (d == 3)
					d = 2;
				fc.m_intPara[F::IP_FlowDirection].set(VALLORN::KeywordList::Keyword("FieldCond::intpara_t", F::IP_FlowDirection), d);
			}
			catch (KOR::Exception &) {
				logError(tr(typeMessage).arg(esc(fc.m_name), esc(typeText)));
			}
		}
		for (const auto & f : FLAGS) {
			const std::string value = valueOfKeyword(block, f.first);
			if (!value.empty())
				fc.m_flag[f.second].set(VALLORN::KeywordList::Keyword("FieldCond::flag_t", f.second), value);
		}
		// Shares the schedules with the boundary conditions, since both search the same list in
		// the project.
		fc.m_scheduleName = periodSchedule(block, fc.m_name);
		m_project.conditions.fieldConditions.push_back(fc);
	}
}

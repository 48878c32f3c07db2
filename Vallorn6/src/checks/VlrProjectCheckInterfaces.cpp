/*	Interface rules: orientation and inclination of the interfaces whose climate depends on
	them, and the pipe-collector conditions of interfaces with the chains in which pipes are
	connected to each other.
*/
#include "VlrProjectCheck.h"

#include <cmath>
#include <map>
#include <set>

#include <QStringList>

#include <VALLORN_Project.h>

namespace {

// One degree in radians, rounded up in the last digit. 360 * DEG is 6.2831853072, just above two
// pi, so a stored full turn still passes the upper limit.
const double DEG = 0.01745329252;

typedef VALLORN::Interface I;
typedef VALLORN::BoundaryCond BC;

// Type and kind must both match; the kind alone does not make a heat conduction condition.
bool isPipeCollector(const BC & bc) {
	return bc.m_type == BC::C_HeatConduction && bc.m_kind == BC::K_PipeCollectorModel;
}

// When several conditions share the name, the first one counts. The pointer refers into the
// project's own list and is null when the name is not found, so callers must test it.
const BC * firstBoundaryCondition(const VALLORN::Project & project, const std::string & name) {
	const auto & list = project.conditions.boundaryConditions;
	const std::size_t i = VALLORN::firstIndexWithName(list, name);
	return i < list.size() ? &list[i] : nullptr;
}

QString q(const std::string & s) { return QString::fromStdString(s); }

} // namespace


// Runs each outdoor or detailed interface through a table with one row per angle, so a further
// angle needs only a further row. An interface can get one finding per angle.
VlrProjectCheckFindings checkInterfaceOrientation(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	// The maximum is in radians like the stored value, while the texts speak of degrees. The texts
	// are kept untranslated and go through checkText() when a finding is made.
	struct Angle {
		I::para_t	para;
		double		maximum;
		const char *missingCode, *missing, *missingRecommendation;
		const char *invalidCode, *invalid, *invalidRecommendation;
	};
	const Angle ANGLES[] = {
		{ I::P_Orientation, 360 * DEG,
		  "Interface.OrientationMissing", QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Interface '%1' is missing its orientation."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set an orientation between 0 and 360 degrees."),
		  "Interface.OrientationInvalid", QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Interface '%1' has an orientation outside the range 0 to 360 degrees."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set the orientation to a value between 0 and 360 degrees.") },
		{ I::P_Inclination, 180 * DEG,
		  "Interface.InclinationMissing", QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Interface '%1' is missing its inclination."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set an inclination between 0 and 180 degrees."),
		  "Interface.InclinationInvalid", QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Interface '%1' has an inclination outside the range 0 to 180 degrees."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Set the inclination to a value between 0 and 180 degrees.") },
	};
	for (const I & itf : project.conditions.interfaces) {
		if (itf.m_type != I::IT_EngineeringOutdoor && itf.m_type != I::IT_Detailed)
			continue;
		const QString name = q(itf.m_name);
		for (const Angle & a : ANGLES) {
			const KOR::Parameter & p = itf.m_para[a.para];
			// A parameter without a name counts as not set, and its value is not looked at, so
			// missing and invalid exclude each other. The finite test in the other branch is
			// needed because NaN compares false with both limits and would pass as valid.
			if (p.m_name.empty())
				addInterfaceError(findings, name, a.missingCode, checkText(a.missing).arg(name), checkText(a.missingRecommendation));
			else if (!std::isfinite(p.m_value) || p.m_value < 0 || p.m_value > a.maximum)
				addInterfaceError(findings, name, a.invalidCode, checkText(a.invalid).arg(name), checkText(a.invalidRecommendation));
		}
	}
	return findings;
}


// The first pass must be complete before the others run, since a connection may point to an
// interface that comes later in the list. The later passes only read the two containers it fills.
VlrProjectCheckFindings checkPipeConnections(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	std::set<std::string> pipeInterfaces;
	std::map<std::string, std::string> connections;		// ordered byte-wise

	// pass 1: the pipe interfaces, their connection and their collector lists
	for (const I & itf : project.conditions.interfaces) {
		QStringList collectors;
		for (const std::string & ref : itf.m_bcReferences) {
			const BC * bc = firstBoundaryCondition(project, ref);
			// References that cannot be resolved and conditions of other types are passed over
			// without a finding here.
			if (bc == nullptr || !isPipeCollector(*bc))
				continue;
			collectors.append(q(bc->m_name));
			pipeInterfaces.insert(itf.m_name);
			// Only the first collector of an interface can supply its connection. If that one
			// names no other interface, the reference of a second collector is not used in its
			// place.
			if (collectors.size() == 1 && !bc->m_otherInterfaceReference.empty())
				connections[itf.m_name] = bc->m_otherInterfaceReference;
		}
		if (collectors.size() >= 2)
			addMultiplePipeCollectors(findings, q(itf.m_name), collectors.join(", "));
	}

	// pass 2: connections to itself or to what is no pipe interface
	for (const auto & c : connections) {
		if (c.second == c.first)
			addPipeConnectionError(findings, q(c.first), "PipeConnection.SelfReference",
								   checkText("Pipe interface '%1' is connected to itself.").arg(q(c.first)));
		else if (pipeInterfaces.count(c.second) == 0)
			addPipeConnectionError(findings, q(c.first), "PipeConnection.TargetMissing",
								   checkText("Pipe interface '%1' references the missing or non-pipe interface '%2'.")
									   .arg(q(c.first), q(c.second)));
	}

	// pass 3: one pipe interface as the target of several connections
	std::map<std::string, std::string> firstSource;
	for (const auto & c : connections) {
		// Targets that are no pipe interface have their finding from pass 2 already.
		if (pipeInterfaces.count(c.second) == 0)
			continue;
		// emplace() inserts only when the target is new, so the finding starts with the second
		// source. If A, B and D all point to C, there are two findings, both for C. A connection
		// to itself counts as a source too.
		if (!firstSource.emplace(c.second, c.first).second)
			addPipeConnectionError(findings, q(c.second), "PipeConnection.TargetUsedMultipleTimes",
								   checkText("Pipe interface '%1' is referenced by more than one pipe connection.").arg(q(c.second)));
	}

	// pass 4: loops, followed from every interface not connected to itself
	for (const auto & c : connections) {
		if (c.second == c.first)
			continue;
		// A fresh set for each start; it ends the walk, since a finite number of names must either
		// run out or repeat.
		std::set<std::string> visited;
		std::string name = c.first;
		for (;;) {
			// A repeated name need not be the start. With A to B, B to C and C to B, the walk from
			// A visits A, B, C and meets B again, so A is reported as well as B and C: three
			// findings for one loop.
			if (!visited.insert(name).second) {
				addPipeConnectionError(findings, q(c.first), "PipeConnection.LoopDetected",
									   checkText("A loop was detected in the pipe connections."));
				break;
			}
			const auto next = connections.find(name);
			// A name without an outgoing connection ends the chain, so there is no loop.
			if (next == connections.end())
				break;
			name = next->second;
		}
	}
	return findings;
}

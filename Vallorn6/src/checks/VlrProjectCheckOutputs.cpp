/*	Module, output and schedule rules: can the simulation model be set up at all, does it
	calculate each assigned output quantity, are output names valid and unique, and do outputs
	and conditions reference existing output grids and schedules.
*/
#include "VlrProjectCheck.h"

#include <map>
#include <set>

#include <KOR_Exception.h>
#include <VALLORN_EditorChecks.h>
#include <VALLORN_Project.h>

namespace {

QString q(const std::string & s) { return QString::fromStdString(s); }

} // namespace


// Calls the lookup for its exception alone and drops the result: if the quantities can be
// determined, the modules can be set up and the findings stay empty.
VlrProjectCheckFindings checkModules(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	try {
		reads.availableOutputQuantities(project);
	}
	catch (KOR::Exception & ex) {
		addModuleParameterCheckFailed(findings, q(project.init.balanceEquationModule),
			checkText("Module parameters could not be initialized: %1").arg(QString::fromUtf8(ex.what())),
			checkText("The solver cannot initialize all modules required by this project."),
			checkText("Check the selected balance equation, module replacements, and the parameters of the affected boundary or field conditions."));
	}
	return findings;
}


// Tests the outputs that an assignment refers to; an unassigned output gives no finding, whatever
// its quantity.
VlrProjectCheckFindings checkOutputQuantities(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	std::set<std::string> assigned;
	// Collects the names referenced by output assignments once, so that the loop below needs a set
	// lookup per output instead of a search through all assignments.
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Output)
			assigned.insert(a.m_reference);
	// A pointer, because the reference returned inside the try block has to be used after it. The
	// set is not copied and belongs to the callee's side.
	const std::set<std::string> * offered = nullptr;
	try {
		offered = &reads.availableOutputQuantities(project);
	}
	catch (KOR::Exception & ex) {
		// the module rule reports the failure
		ex.writeMessageStackToError();
		// Without the list of offered quantities no output can be judged, so the function returns
		// no findings rather than reporting each quantity as not calculated.
		return findings;
	}
	const bool withAir = project.init.balanceEquationModule.find("Air") != std::string::npos;
	for (const VALLORN::OutputFile & o : project.outputs.files) {
		if (assigned.count(o.m_name) == 0)
			continue;
		const QString quantity = q(o.m_quantity);
		// Gas pressure is tested first because its message can name the missing model. The else
		// keeps the same output from also being reported as not calculated. With an air module
		// selected, gas pressure goes through the general test like any other quantity.
		if (o.m_quantity == "GasPressure" && !withAir)
			addFinding(findings, PCC_Outputs, q(o.m_name), -1, PCS_Warning, "Output.QuantityRequiresAirTransport",
					   checkText("Output quantity '%1' requires the air transport model.").arg(quantity),
					   checkText("The output cannot provide '%1' without an active air transport model.").arg(quantity),
					   checkText("Select an air transport model or remove this output."));
		else if (offered->count(o.m_quantity) == 0)
			addFinding(findings, PCC_Outputs, q(o.m_name), -1, PCS_Warning, "Output.QuantityNotCalculated",
					   checkText("Output quantity '%1' is not calculated by the selected model.").arg(quantity),
					   checkText("The output will be ignored and no values will be written for '%1'.").arg(quantity),
					   checkText("Enable the required model option or select another output quantity."));
	}
	return findings;
}


// Looks at all outputs, assigned or not. The names are counted in a first pass so that the second
// can report every user of a duplicate: two outputs named "T" give two findings, and if the name
// is invalid as well, four.
VlrProjectCheckFindings checkOutputNames(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	std::map<std::string, int> counts;
	for (const VALLORN::OutputFile & o : project.outputs.files)
		++counts[o.m_name];
	for (const VALLORN::OutputFile & o : project.outputs.files) {
		const QString name = q(o.m_name);
		// The return value is the reason for rejection, not a yes or no: an empty string means
		// that the name is valid.
		const std::string reason = VALLORN::isValidFileName(o.m_name);
		if (!reason.empty())
			addOutputError(findings, name, "Output.NameInvalid",
						   checkText("Output file name '%1' is invalid: %2.").arg(name, QString::fromUtf8(reason.c_str())),
						   checkText("The solver cannot reliably create the output file with this name on all supported operating systems."),
						   checkText("Rename the output so that it does not contain the reported character or name pattern."));
		if (counts[o.m_name] >= 2)
			addOutputError(findings, name, "Output.NameDuplicate",
						   checkText("Output file name '%1' is used more than once.").arg(name),
						   checkText("Multiple output definitions would write to the same file."),
						   checkText("Assign a unique name to every output file."));
	}
	return findings;
}


VlrProjectCheckFindings checkOutputGrids(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	const auto & grids = project.outputs.grids;
	// The search returns the size of the list when no grid has the name. An empty grid name gets
	// no exemption here, unlike an empty schedule name in checkSchedules().
	for (const VALLORN::OutputFile & o : project.outputs.files)
		if (VALLORN::firstIndexWithName(grids, o.m_gridName) == grids.size())
			addOutputGridMissing(findings, q(o.m_name), q(o.m_gridName));
	return findings;
}


VlrProjectCheckFindings checkSchedules(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	const auto & schedules = project.conditions.schedules;
	// An empty name means that the condition refers to no schedule, which is allowed; only a name
	// that is given and not found counts as missing.
	auto missing = [&schedules](const std::string & name) {
		return !name.empty() && VALLORN::firstIndexWithName(schedules, name) == schedules.size();
	};
	// Boundary and field conditions share the test but are reported under their own category, and
	// two conditions with the same missing schedule give two findings.
	for (const VALLORN::BoundaryCond & bc : project.conditions.boundaryConditions)
		if (missing(bc.m_scheduleName))
			addScheduleMissing(findings, PCC_BoundaryConditions, q(bc.m_name), q(bc.m_scheduleName),
							   checkText("Boundary condition"));
	for (const VALLORN::FieldCond & fc : project.conditions.fieldConditions)
		if (missing(fc.m_scheduleName))
			addScheduleMissing(findings, PCC_FieldConditions, q(fc.m_name), q(fc.m_scheduleName), checkText("Field condition"));
	return findings;
}

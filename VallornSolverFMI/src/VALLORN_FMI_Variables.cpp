/*	Numbering of the real variables of a co-simulation unit. */
#include "VALLORN_FMI_Variables.h"

#include <algorithm>
#include <map>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_KeywordList.h>

#include <VALLORN_MODEL_ModelImpl.h>

namespace VALLORN_FMI {

const char * const MODEL_IDENTIFIER = "VallornSolverFMI";
const char * const RESULT_ROOT_NAME = "resultRootDir";

static const char * const MSG_DUPLICATE_NAME =
	"Variable name '%1' is used twice (value references %2 and %3); rename one of the definitions.";
// Sets input names apart from outputs: a condition "Outdoor Air" becomes
// "ClimateCond.Outdoor_Air", which does not collide with an output called "Outdoor Air".
static const char * const INPUT_NAME_PREFIX = "ClimateCond.";

namespace {

/*! One output that the interfaces' model data can offer: boundary condition type and kind, output. */
struct InterfaceOutputKind {
	VALLORN::BoundaryCond::condition_t	type;
	VALLORN::BoundaryCond::kind_t		kind;
	VALLORN::BoundaryCond::output_t		output;
};

/*! The offered interface outputs, in numbering order: the pipe collector's temperatures and heat flow. */
const InterfaceOutputKind INTERFACE_OUTPUT_KINDS[] = {
	{ VALLORN::BoundaryCond::C_HeatConduction, VALLORN::BoundaryCond::K_PipeCollectorModel, VALLORN::BoundaryCond::O_PipeCollectorT0 },
	{ VALLORN::BoundaryCond::C_HeatConduction, VALLORN::BoundaryCond::K_PipeCollectorModel, VALLORN::BoundaryCond::O_PipeCollectorTr },
	{ VALLORN::BoundaryCond::C_HeatConduction, VALLORN::BoundaryCond::K_PipeCollectorModel, VALLORN::BoundaryCond::O_PipeCollectorQdot }
};

/*! True when the output definition yields one value: assigned at least once, and either reduced over
	space, or assigned once to a single point or to a range of one cell in x and y.
*/
bool isScalarOutput(const VALLORN::Project & project, const VALLORN::OutputFile & of) {
	unsigned int count = 0;
	const VALLORN::Assignment * single = nullptr;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		if (a.m_reference == of.m_name) {
			++count;
			// Holds the last match, which is the only one whenever it is used, as the test for
			// count 1 comes before that.
			single = &a;
		}
	if (count == 0)
		return false;
	// A reduction over space gives one value however many assignments the output has, so their
	// number and extent no longer matter.
	if (of.m_spaceType != VALLORN::OutputFile::OST_Single)
		return true;
	if (count != 1)
		return false;
	// Range bounds are inclusive, so equal bounds mean one cell: left 3, right 3, bottom 5, top 5
	// is a single cell, while right 4 would make it two.
	return single->m_location == VALLORN::Assignment::AL_Coordinate ||
		   (single->m_range.m_left == single->m_range.m_right && single->m_range.m_bottom == single->m_range.m_top);
}

} // namespace


std::string variableName(const std::string & text) {
	std::string name = text;
	std::replace(name.begin(), name.end(), ' ', '_');
	return name;
}


std::vector<Variable> realVariables(const VALLORN_MODEL::ModelImpl & model) {
	const char * const FUNC_ID = "[VALLORN_FMI::realVariables]";
	const VALLORN::Project & project = model.project;
	std::vector<Variable> vars;
	// Only entries that become variables take a number. With two External conditions and one
	// scalar output the references are 101, 102 and 103. Reordering the three loops, or changing
	// what they skip, renumbers the variables that importers address.
	unsigned int nextReference = FIRST_REAL_VALUE_REFERENCE;

	const std::vector<VALLORN::ClimateCond> & climate = project.conditions.climateConditions;
	for (std::size_t i = 0; i < climate.size(); ++i) {
		const VALLORN::ClimateCond & cc = climate[i];
		if (cc.m_kind != VALLORN::ClimateCond::K_External)
			continue;
		Variable v;
		v.valueReference = nextReference++;
		v.kind = Variable::Input;
		v.name = variableName(INPUT_NAME_PREFIX + cc.m_name);
		const KOR::Parameter & constant = cc.m_para[VALLORN::ClimateCond::P_ConstantValue];
		if (constant.m_ioUnit.id() != 0)
			v.unit = constant.m_ioUnit.name();
		// A ConstantValue without a name counts as not given and starts at 0; otherwise the start
		// value is in the same unit that v.unit names.
		v.start = constant.m_name.empty() ? 0 : constant.valueInIOUnit();
		// The position in the full list, not among the inputs: if conditions 0 and 2 are External,
		// they get references 101 and 102 but indices 0 and 2.
		v.index = static_cast<unsigned int>(i);
		vars.push_back(v);
	}

	const std::vector<VALLORN::OutputFile> & outputs = project.outputs.files;
	for (std::size_t i = 0; i < outputs.size(); ++i) {
		if (!isScalarOutput(project, outputs[i]))
			continue;
		Variable v;
		v.valueReference = nextReference++;
		v.kind = Variable::Output;
		v.name = variableName(outputs[i].m_name);
		v.unit = outputs[i].m_unit;
		// The FMU model wrapper uses this index for the model's outputData as well, so it has to
		// count the skipped outputs too.
		v.index = static_cast<unsigned int>(i);
		vars.push_back(v);
	}

	const std::vector<VALLORN::Interface> & ifaces = project.conditions.interfaces;
	const std::vector<VALLORN::BoundaryCond> & bcs = project.conditions.boundaryConditions;
	for (std::size_t i = 0; i < ifaces.size(); ++i) {
		const VALLORN::Interface & iface = ifaces[i];
		if (iface.m_modelData == nullptr)
			continue;
		for (const std::string & bcName : iface.m_bcReferences) {
			const VALLORN::BoundaryCond * bc = nullptr;
			for (const VALLORN::BoundaryCond & b : bcs)
				if (b.m_name == bcName) {
					bc = &b;
					break;
				}
			// A reference to a boundary condition that is not in the list is passed over without
			// an error and takes no number.
			if (bc == nullptr)
				continue;
			for (const InterfaceOutputKind & k : INTERFACE_OUTPUT_KINDS) {
				if (bc->m_type != k.type || bc->m_kind != k.kind || !bc->m_outputs[k.output].isEnabled())
					continue;
				Variable v;
				v.valueReference = nextReference++;
				v.kind = Variable::InterfaceOutput;
				// joined, not formatted: a '%' in the interface name stays as it is
				v.name = variableName(iface.m_name + "-" + VALLORN::KeywordList::Keyword("BoundaryCond::output_t", k.output));
				v.unit = VALLORN::KeywordList::Unit("BoundaryCond::output_t", k.output);
				v.index = static_cast<unsigned int>(i);
				v.bcOutput = k.output;
				vars.push_back(v);
			}
		}
	}

	// Names are compared after blanks have been replaced, so outputs "Room T" and "Room_T" collide
	// here. The map starts with the result root parameter, which makes a real variable of that
	// name fail as well, reported with reference 42.
	std::map<std::string, unsigned int> names;
	names[RESULT_ROOT_NAME] = RESULT_ROOT_VALUE_REFERENCE;
	for (const Variable & v : vars) {
		std::map<std::string, unsigned int>::const_iterator it = names.find(v.name);
		if (it != names.end())
			throw KOR::Exception(KOR::FormatText(MSG_DUPLICATE_NAME).arg(v.name).arg(it->second)
								 .arg(v.valueReference), FUNC_ID);
		names[v.name] = v.valueReference;
	}
	return vars;
}

} // namespace VALLORN_FMI

/*	Writer of the model description of a co-simulation unit. */
#include "VALLORN_FMI_ModelDescription.h"

#include <iomanip>
#include <limits>
#include <set>
#include <sstream>

#include <VALLORN_ProjectVersion.h>

namespace VALLORN_FMI {

// Works byte by byte in one pass, so the ampersand of an inserted entity is not escaped again:
// a<b&c becomes a&lt;b&amp;c. The bytes of multi-byte UTF-8 characters match no case and pass
// through unchanged.
std::string xmlEscaped(const std::string & text) {
	std::string s;
	s.reserve(text.size());
	for (char c : text) {
		switch (c) {
			case '&' : s += "&amp;"; break;
			case '<' : s += "&lt;"; break;
			case '>' : s += "&gt;"; break;
			case '"' : s += "&quot;"; break;
			case '\'' : s += "&apos;"; break;
			default : s += c;
		}
	}
	return s;
}


namespace {

/*! A double as text that reads back to the same value. */
std::string exactText(double v) {
	std::ostringstream strm;
	// max_digits10 is 17 for an IEEE double, so 0.1 is written as 0.10000000000000001; with the
	// stream's default of 6 digits, neighbouring values would read back as the same number.
	strm << std::setprecision(std::numeric_limits<double>::max_digits10) << v;
	return strm.str();
}

} // namespace


// The text must depend on the arguments and constants only: writeUnitDescription() calls this once
// with an empty guid to derive the guid from the text, then again with the guid filled in. A time
// stamp or random value here would give an unchanged unit a new guid on each export.
std::string modelDescriptionXML(const ModelDescriptionInfo & info, const std::vector<Variable> & variables) {
	std::ostringstream x;
	x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
	x << "<fmiModelDescription\n"
	  << "  fmiVersion=\"2.0\"\n"
	  << "  modelName=\"" << xmlEscaped(info.modelName) << "\"\n"
	  << "  guid=\"" << xmlEscaped(info.guid) << "\"\n";
	if (!info.description.empty())
		x << "  description=\"" << xmlEscaped(info.description) << "\"\n";
	x << "  version=\"" << VALLORN_PROJECT_VERSION << "\"\n"
	  << "  generationTool=\"VallornFMUPacker\"\n"
	  << "  variableNamingConvention=\"flat\"\n"
	  << "  numberOfEventIndicators=\"0\">\n";

	// The capability flags are promises to the importer and must follow what the library
	// implements. The spelling "canRunAsynchronuously" is that of the FMI 2.0 schema; correcting
	// it would make the file invalid.
	x << "  <CoSimulation\n"
	  << "    modelIdentifier=\"" << xmlEscaped(info.modelIdentifier.empty() ? std::string(MODEL_IDENTIFIER) : info.modelIdentifier) << "\"\n"
	  << "    needsExecutionTool=\"false\"\n"
	  << "    canHandleVariableCommunicationStepSize=\"true\"\n"
	  << "    canInterpolateInputs=\"false\"\n"
	  << "    maxOutputDerivativeOrder=\"0\"\n"
	  << "    canRunAsynchronuously=\"false\"\n"
	  << "    canBeInstantiatedOnlyOncePerProcess=\"false\"\n"
	  << "    canNotUseMemoryManagementFunctions=\"true\"\n"
	  << "    canGetAndSetFMUstate=\"true\"\n"
	  << "    canSerializeFMUstate=\"true\"\n"
	  << "    providesDirectionalDerivative=\"false\"/>\n";

	// The set declares a unit shared by several variables once, and in sorted order.
	std::set<std::string> units;
	for (const Variable & v : variables)
		if (!v.unit.empty())
			units.insert(v.unit);
	// The schema wants at least one Unit inside UnitDefinitions, so the element is dropped when no
	// variable has a unit.
	if (!units.empty()) {
		x << "  <UnitDefinitions>\n";
		for (const std::string & u : units)
			x << "    <Unit name=\"" << xmlEscaped(u) << "\"/>\n";
		x << "  </UnitDefinitions>\n";
	}

	x << "  <LogCategories>\n"
	  << "    <Category name=\"progress\"/>\n"
	  << "    <Category name=\"warning\"/>\n"
	  << "    <Category name=\"error\"/>\n"
	  << "  </LogCategories>\n";

	x << "  <DefaultExperiment startTime=\"0\"";
	if (info.stopTime > 0)
		x << " stopTime=\"" << exactText(info.stopTime) << "\"";
	x << "/>\n";

	// index 1: the result root; the real variables follow
	x << "  <ModelVariables>\n";
	x << "    <ScalarVariable name=\"" << RESULT_ROOT_NAME << "\" valueReference=\"" << RESULT_ROOT_VALUE_REFERENCE
	  << "\" description=\"Directory below which each instance writes its results and log files; empty: the user's home directory/Vallorn6\""
	  << " causality=\"parameter\" variability=\"fixed\" initial=\"exact\">\n"
	  << "      <String start=\"\"/>\n"
	  << "    </ScalarVariable>\n";
	std::vector<unsigned int> outputIndices;
	// Counts positions in ModelVariables, not value references. The string parameter holds 1, so
	// an input followed by two outputs get 2, 3 and 4, and outputIndices becomes {3, 4}.
	unsigned int index = 1;
	for (const Variable & v : variables) {
		++index;
		x << "    <ScalarVariable name=\"" << xmlEscaped(v.name) << "\" valueReference=\"" << v.valueReference << "\"";
		// Both branches leave the Real tag open for the unit and start attributes below.
		if (v.kind == Variable::Input)
			x << " causality=\"input\" variability=\"continuous\">\n      <Real";
		else {
			x << " causality=\"output\" variability=\"continuous\" initial=\"calculated\">\n      <Real";
			outputIndices.push_back(index);
		}
		if (!v.unit.empty())
			x << " unit=\"" << xmlEscaped(v.unit) << "\"";
		// FMI forbids a start value where initial is "calculated", so outputs get none.
		if (v.kind == Variable::Input)
			x << " start=\"" << exactText(v.start) << "\"";
		x << "/>\n    </ScalarVariable>\n";
	}
	x << "  </ModelVariables>\n";

	x << "  <ModelStructure>\n";
	// ModelStructure itself is mandatory, but its lists may not be empty. Without a dependencies
	// attribute, an importer must assume that an output depends on all knowns.
	if (!outputIndices.empty()) {
		x << "    <Outputs>\n";
		for (unsigned int i : outputIndices)
			x << "      <Unknown index=\"" << i << "\"/>\n";
		x << "    </Outputs>\n";
		x << "    <InitialUnknowns>\n";
		for (unsigned int i : outputIndices)
			x << "      <Unknown index=\"" << i << "\"/>\n";
		x << "    </InitialUnknowns>\n";
	}
	x << "  </ModelStructure>\n";
	x << "</fmiModelDescription>\n";
	return x.str();
}

} // namespace VALLORN_FMI

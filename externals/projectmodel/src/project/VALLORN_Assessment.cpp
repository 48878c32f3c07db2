/*	Assessments: reading, checks and the generated internal outputs. */
#include "VALLORN_Assessment.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadChildElements.h"
#include "VALLORN_OutputGrid.h"
#include "VALLORN_Outputs.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

// Reads which assessments a project asks for, checks that the chosen simulation can serve them,
// and adds the output grids and output definitions they need. readXML fills m_assessmentTypes, and
// the check and the generation do nothing while that set is empty. checkParameters has to see the
// project's grids before generateOutputs appends the internal ones, because the names it rejects
// are exactly those that generateOutputs adds. Each generated definition goes both to the project
// outputs and to m_internalOutputs, where it can be found again by assessment type.
const char * const Assessment::INTERNAL_GRID_YEARLY = "$INTERNAL_1a$";
const char * const Assessment::INTERNAL_GRID_HOURLY = "$INTERNAL_1h$";

namespace {

const char * const MSG_INVALID_KEYWORD		= "Invalid keyword %1 in 'AssessmentTypes' element in Assessment.";
const char * const MSG_UNKNOWN_TAG			= "Unknown XML tag with name '%1' in Assessment element.";
const char * const MSG_READING_ELEMENT		= "Error reading element '%1' in Assessment element.";
const char * const MSG_READING_ELEMENT_STD	= "%1\nError reading element '%2 in Assessment element.";
const char * const MSG_NEEDS_HYGROTHERMAL	= "Currently, all assessments require hygrothermal simulation, i.e. heat and moisture balance equations!";
const char * const MSG_RESERVED_GRID_NAME	= "Project contains an output grid with the reserved name '%1', which is not allowed when assessments are configured!";
const char * const MSG_CREATING_MOISTURE	= "Creating output file 'Internal_MoistMassIntegral'.\n";
const char * const MSG_CREATING_ICE			= "Creating output file 'Internal_IceCheckIntegral'.\n";
const char * const MSG_CREATING_MOULD		= "Creating output files for mould assessment.\n";

/*! Balance equation modules that solve heat and moisture transport. */
const char * const HYGROTHERMAL_MODULES[] = {
	"BEHeatMoisture", "BEHeatAirMoisture", "BEHeatMoistureAnisotropic", "BEHeatAirMoistureAnisotropic"
};

/*! An internal grid with one open-ended interval from time 0 with the given step. */
OutputGrid internalGrid(const char * name, const char * stepText) {
	OutputGrid g;
	g.m_name = name;
	Interval iv;
	// The values are given as text with their unit, so the step "1 h" reaches the parameter
	// unparsed. Only duration and step size are set; the interval's other parameters keep their
	// defaults.
	iv.m_para[Interval::P_Duration].set(KeywordList::Keyword("Interval::para_t", Interval::P_Duration), std::string("0 a"));
	iv.m_para[Interval::P_StepSize].set(KeywordList::Keyword("Interval::para_t", Interval::P_StepSize), std::string(stepText));
	g.m_intervals.push_back(iv);
	return g;
}

// Fills one output definition. The grid is referred to by name only, so the name passed here must
// be that of a grid which generateOutputs appends.
OutputFile internalFile(const std::string & name, const char * grid, const char * quantity, const std::string & unit,
						OutputFile::space_type_t spaceType, OutputFile::time_type_t timeType)
{
	OutputFile f;
	f.m_name = name;
	f.m_gridName = grid;
	f.m_quantity = quantity;
	f.m_unit = unit;
	f.m_spaceType = spaceType;
	f.m_timeType = timeType;
	return f;
}

} // namespace


// Adds to m_assessmentTypes without clearing it, so several AssessmentTypes children, or a second
// call, give the union of their keywords. A child with another name is an error, not a warning.
void Assessment::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Assessment::readXML]";
	readChildElements(element, MSG_READING_ELEMENT, MSG_READING_ELEMENT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & cName) {
		if (cName != "AssessmentTypes")
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(cName), FUNC_ID);
		// keywords separated by ',': empty pieces are skipped, pieces are not trimmed
		const std::string text = xmlElementText(c);
		std::string::size_type start = 0;
		// The bound includes text.size() so that the piece after the last comma is visited too.
		// For "A,,B" the pieces are "A", "" and "B"; for an empty text the single piece is empty,
		// start becomes 1 and the loop ends.
		while (start <= text.size()) {
			std::string::size_type end = text.find(',', start);
			if (end == std::string::npos)
				end = text.size();
			const std::string piece = text.substr(start, end - start);
			// Must advance before the empty-piece test below, otherwise its continue would repeat
			// the same piece forever.
			start = end + 1;
			if (piece.empty())
				continue;
			try {
				// A keyword given twice has no further effect, since the target is a set.
				m_assessmentTypes.insert(static_cast<AssessmentType>(
					KeywordList::Enumeration("Assessment::AssessmentType", piece)));
			}
			catch (KOR::Exception & ex) {
				// Stacks the message with the offending piece on top of the keyword lookup's own
				// error, so both texts are kept.
				throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_KEYWORD).arg(piece), FUNC_ID);
			}
		}
	});
}


void Assessment::checkParameters(const std::string & balanceEquationModule, const std::vector<OutputGrid> & grids) const {
	const char * const FUNC_ID = "[Assessment::checkParameters]";
	if (!isConfigured())
		return;
	// The module name has to match one of the listed names exactly, including case; an empty name
	// therefore fails as well.
	bool hygrothermal = false;
	for (const char * m : HYGROTHERMAL_MODULES)
		if (balanceEquationModule == m)
			hygrothermal = true;
	if (!hygrothermal)
		throw KOR::Exception(MSG_NEEDS_HYGROTHERMAL, FUNC_ID);
	// Both internal grid names are reserved: a user grid of either name would be found first
	// by the internal definitions and silently change the outputs the assessments evaluate.
	for (const OutputGrid & g : grids) {
		if (g.m_name == INTERNAL_GRID_YEARLY || g.m_name == INTERNAL_GRID_HOURLY)
			throw KOR::Exception(KOR::FormatText(MSG_RESERVED_GRID_NAME).arg(g.m_name), FUNC_ID);
	}
}


// Call it once per Outputs object, since each call appends the grids and definitions again. Both
// grids are added for any configured type, even for the wood degradation types, which have no
// branch below and get no output definitions.
void Assessment::generateOutputs(Outputs & outputs, int layerCount, const std::string & moistureMassUnit) {
	const char * const FUNC_ID = "[Assessment::generateOutputs]";
	if (!isConfigured())
		return;
	outputs.grids.push_back(internalGrid(INTERNAL_GRID_YEARLY, "1 a"));
	outputs.grids.push_back(internalGrid(INTERNAL_GRID_HOURLY, "1 h"));

	// Keeps the project outputs and the record per type in step; a definition pushed to only one
	// of them would be either not written or not found by type.
	auto add = [&](AssessmentType type, const OutputFile & f) {
		outputs.files.push_back(f);
		m_internalOutputs[type].push_back(f);
	};

	// The same integral is defined twice, once on the yearly and once on the hourly grid; the
	// suffix "_1h" keeps the two names distinct.
	if (m_assessmentTypes.count(AT_MoistureAccumulation)) {
		KOR::message(MSG_CREATING_MOISTURE, KOR::MSG_PROGRESS, FUNC_ID, 1);
		add(AT_MoistureAccumulation, internalFile("Internal_MoistMassIntegral", INTERNAL_GRID_YEARLY,
			"MoistureMassDensity", moistureMassUnit, OutputFile::OST_Integral, OutputFile::OTT_None));
		add(AT_MoistureAccumulation, internalFile("Internal_MoistMassIntegral_1h", INTERNAL_GRID_HOURLY,
			"MoistureMassDensity", moistureMassUnit, OutputFile::OST_Integral, OutputFile::OTT_None));
	}
	// The file name ends in the zero-based layer index: three layers give the suffixes 0, 1 and 2.
	// With no layers nothing is added, so m_internalOutputs gets no entry for this type.
	if (m_assessmentTypes.count(AT_MoistureAccumulationSingle) && layerCount > 0) {
		for (int i = 0; i < layerCount; ++i)
			add(AT_MoistureAccumulationSingle, internalFile("Internal_MoistMassIntegral_1h_" + std::to_string(i),
				INTERNAL_GRID_HOURLY, "MoistureMassDensity", moistureMassUnit, OutputFile::OST_Integral, OutputFile::OTT_None));
	}
	if (m_assessmentTypes.count(AT_IceCriteriaDIN4108)) {
		KOR::message(MSG_CREATING_ICE, KOR::MSG_PROGRESS, FUNC_ID, 1);
		// Unlike the other definitions here, this one integrates over time and not over space,
		// hence the unit in hours.
		add(AT_IceCriteriaDIN4108, internalFile("Internal_IceCheckIntegral", INTERNAL_GRID_YEARLY,
			"IceCriteriaDIN4108_3", "h", OutputFile::OST_Single, OutputFile::OTT_Integral));
	}
	if (m_assessmentTypes.count(AT_MoldGrowth)) {
		KOR::message(MSG_CREATING_MOULD, KOR::MSG_PROGRESS, FUNC_ID, 1);
		// Temperature and relative humidity use the same grid and the same spatial mean, so their
		// values belong to the same times and can be paired.
		add(AT_MoldGrowth, internalFile("Internal_MouldCheckTemperature", INTERNAL_GRID_HOURLY,
			"Temperature", "C", OutputFile::OST_Mean, OutputFile::OTT_None));
		add(AT_MoldGrowth, internalFile("Internal_MouldCheckRH", INTERNAL_GRID_HOURLY,
			"RelativeHumidity", "%", OutputFile::OST_Mean, OutputFile::OTT_None));
	}
}


// Has to be kept in line with generateOutputs: a type that gains a branch there needs a case here,
// or it is reported as NUM_AST.
Assessment::AssignmentType Assessment::assignmentLocation(int assessmentType) {
	switch (assessmentType) {
		case AT_MoistureAccumulation :			return AST_TotalConstruction;
		case AT_MoistureAccumulationSingle :	return AST_1DLayer;
		case AT_MoldGrowth :					return AST_InnerSurface;
		case AT_IceCriteriaDIN4108 :			return AST_TotalConstruction;
		default :								return NUM_AST;
	}
}

} // namespace VALLORN

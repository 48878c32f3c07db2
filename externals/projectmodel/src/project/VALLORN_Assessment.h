/*	Hygrothermal assessments of the construction.

	A project may ask for the moisture accumulation of the whole construction or of each
	material layer, mould growth at the inner surface, the ice criterion after DIN 4108-3
	and two wood degradation tests. The assessments are evaluated from the result files
	after the run; the data model holds which are asked for, checks that the simulation
	can deliver them, and generates the internal output grids and definitions whose
	results the evaluation needs.
*/
#ifndef VALLORN_AssessmentH
#define VALLORN_AssessmentH

#include <map>
#include <set>
#include <string>
#include <vector>

#include "VALLORN_OutputFile.h"

class TiXmlElement;

namespace VALLORN {

class OutputGrid;
class Outputs;

/*! The Assessments section and the internal outputs it generated. Plain value type. */
class Assessment {
public:
	/*! Assessments, keyword category "Assessment::AssessmentType". */
	enum AssessmentType {
		AT_MoistureAccumulation,		///< Moisture mass of the whole construction.
		AT_MoistureAccumulationSingle,	///< Moisture mass of each one-dimensional material layer.
		AT_MoldGrowth,					///< Mould growth at the inner surface.
		AT_IceCriteriaDIN4108,			///< Ice criterion after DIN 4108-3.
		AT_WoodDegradation68800,		///< Wood degradation after DIN 68800.
		AT_WoodDegradationWTA6_8,		///< Wood degradation after WTA 6.8.
		NUM_AT
	};

	/*! Grid elements an internal output covers, keyword category "Assessment::AssignmentType". */
	enum AssignmentType {
		AST_TotalConstruction,			///< All elements of the construction.
		AST_InnerSurface,				///< The element at the inner surface.
		AST_OuterSurface,				///< The element at the outer surface.
		AST_1DLayer,					///< The elements of one material layer.
		NUM_AST							///< No assignment (4).
	};

	/*! Name of the internal yearly output grid. */
	static const char * const INTERNAL_GRID_YEARLY;
	/*! Name of the internal hourly output grid. */
	static const char * const INTERNAL_GRID_HOURLY;

	/*! Reads the "Assessments" element: "AssessmentTypes" children with comma-separated keywords.
		Throws KOR::Exception ("[Assessment::readXML]") on top of "Error reading element '%1' in
		Assessment element.".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an empty comment and the "Assessments" element with "AssessmentTypes" (the
		keywords in ascending order, joined by ","); nothing when no type is chosen. Both project
		file forms are the same; no separator follows this last section.
	*/
	void writeXML(TiXmlElement * root, bool writeCompleteForm) const;

	/*! Only when assessments are configured: the balance equation module must solve heat and
		moisture, and no project grid may carry one of the reserved internal grid names.
		Throws KOR::Exception ("[Assessment::checkParameters]").
	*/
	void checkParameters(const std::string & balanceEquationModule, const std::vector<OutputGrid> & grids) const;

	/*! Only when assessments are configured: appends the internal grids and the output
		definitions of the configured assessments to outputs and records copies of the
		definitions by assessment type.
		\param layerCount Number of one-dimensional material layers (one moisture output each).
		\param moistureMassUnit Unit of the moisture-mass integrals: "kg/m2" (per square metre
			of a one-dimensional wall), "kg/m" (per metre of a two-dimensional section's depth)
			or "kg" (the whole modelled body).
	*/
	void generateOutputs(Outputs & outputs, int layerCount, const std::string & moistureMassUnit = "kg");

	/*! The grid elements the internal outputs of an assessment type cover; NUM_AST for types
		without internal outputs.
	*/
	static AssignmentType assignmentLocation(int assessmentType);

	/*! True when at least one assessment is asked for. */
	bool isConfigured() const { return !m_assessmentTypes.empty(); }

	/*! The assessments asked for. */
	std::set<AssessmentType>								m_assessmentTypes;
	/*! Generated output definitions (copies) per assessment type. */
	std::map<AssessmentType, std::vector<OutputFile> >		m_internalOutputs;
};

} // namespace VALLORN

#endif // VALLORN_AssessmentH

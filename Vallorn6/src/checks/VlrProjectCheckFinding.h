/*	The findings of the project check: one project object with its coded messages, the
	severity, category and detail-kind vocabularies, and the builders through which the
	rules append findings. All texts the builders add are translated in the context
	"VlrMaterialCheckTexts".
*/
#ifndef VlrProjectCheckFindingH
#define VlrProjectCheckFindingH

#include <vector>

#include <QString>

/*! Severity of a message or finding; 0 only as the worst severity of an empty list. */
enum VlrProjectCheckSeverity {
	PCS_None			= 0,
	PCS_Warning			= 1,
	PCS_PotentialError	= 2,
	PCS_Error			= 3
};

/*! Tree group of the object a finding is about. */
enum VlrProjectCheckCategory {
	PCC_Project				= 0,
	PCC_Materials			= 1,
	PCC_Interfaces			= 2,
	PCC_BoundaryConditions	= 3,
	PCC_FieldConditions		= 4,
	PCC_ClimateData			= 5,
	PCC_Assignments			= 6,
	PCC_Outputs				= 7,
	PCC_Solver				= 8,
	PCC_Modules				= 9,
	PCC_PipeConnections		= 10,
	PCC_ContactConditions	= 11
};

/*! What a detail line says. */
enum VlrProjectCheckDetailKind {
	PCD_Explanation			= 0,
	PCD_PossibleConsequence	= 1,
	PCD_Recommendation		= 2,
	PCD_Condition			= 3
};

/*! One further line of a message; a line with an empty text is never shown. */
struct VlrProjectCheckDetail {
	int		kind = PCD_Explanation;
	QString	text;
};

/*! One coded message. */
struct VlrProjectCheckMessage {
	int									severity = PCS_Error;
	/*! Dotted rule code, e.g. "Output.GridMissing"; also the anchor of the help page. */
	QString								code;
	QString								text;
	std::vector<VlrProjectCheckDetail>	details;
};

/*! One project object with one or more messages. */
struct VlrProjectCheckFinding {
	int									category = PCC_Project;
	QString								objectName;
	/*! Index in the project's assignment list, -1 when the finding is not about one assignment. */
	int									assignmentIndex = -1;
	int									severity = PCS_Error;
	std::vector<VlrProjectCheckMessage>	messages;
};

typedef std::vector<VlrProjectCheckFinding> VlrProjectCheckFindings;

/*! Translated "Error" for 3, "Potential error" for 2, "Warning" for every other value. */
QString severityText(int severity);

/*! Worst severity of a list of findings, 0 for an empty list. */
int worstSeverity(const VlrProjectCheckFindings & findings);

/*! Translates a text of the project check (context "VlrMaterialCheckTexts"). */
QString checkText(const char * text);

/*! Appends a finding with one message of the given severity, code and text and the detail
	lines consequence (kind 1) and recommendation (kind 2), in this order.
*/
VlrProjectCheckFinding & addFinding(VlrProjectCheckFindings & findings, int category, const QString & objectName,
									int assignmentIndex, int severity, const QString & code, const QString & message,
									const QString & consequence, const QString & recommendation);

void addBoundaryConditionError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
							   const QString & message, const QString & consequence, const QString & recommendation);
void addDiscretizationError(VlrProjectCheckFindings & findings, const QString & code, const QString & message,
							const QString & consequence, const QString & recommendation);
void addFieldConditionFinding(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
							  const QString & message, const QString & consequence, const QString & recommendation,
							  int severity, int assignmentIndex);
void addInterfaceError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
					   const QString & message, const QString & recommendation);
void addAssignmentFinding(VlrProjectCheckFindings & findings, int category, const QString & objectName,
						  const QString & code, const QString & message, int severity, int assignmentIndex);
void addOutputGridMissing(VlrProjectCheckFindings & findings, const QString & outputName, const QString & gridName);
void addScheduleMissing(VlrProjectCheckFindings & findings, int category, const QString & objectName,
						const QString & scheduleName, const QString & kindLabel);
void addModuleParameterCheckFailed(VlrProjectCheckFindings & findings, const QString & objectName, const QString & message,
								   const QString & consequence, const QString & recommendation);
void addMultiplePipeCollectors(VlrProjectCheckFindings & findings, const QString & interfaceName, const QString & conditionList);
void addOutputError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
					const QString & message, const QString & consequence, const QString & recommendation);
void addPipeConnectionError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
							const QString & message);
void addSolverParameterError(VlrProjectCheckFindings & findings, const QString & code, const QString & message,
							 const QString & consequence, const QString & recommendation);

/*! Appends to a finding one message with exactly one detail line; a message of severity 3
	raises the finding to 3, no other changes its severity.
*/
void addFindingMessage(VlrProjectCheckFinding & finding, int severity, const QString & code, const QString & message,
					   const QString & detailText, int detailKind);

#endif // VlrProjectCheckFindingH

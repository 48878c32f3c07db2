/*
 * Builds the entries of the project check's result list and ranks them by severity. The named
 * builders fix the category, and mostly also the severity and some texts, then pass everything to
 * addFinding, which creates a finding with its first message. addFindingMessage can extend such a
 * finding later. worstSeverity reads only the severity of the findings, so that value has to be
 * kept in step with the messages.
 */
#include "VlrProjectCheckFinding.h"

#include <algorithm>

#include <QCoreApplication>

// The literal is the lookup key, so callers insert names with arg() after translating. Qt returns
// the text itself when no translation is found.
QString checkText(const char * text) {
	return QCoreApplication::translate("VlrMaterialCheckTexts", text);
}


QString severityText(int severity) {
	switch (severity) {
		case PCS_Error:				return checkText("Error");
		case PCS_PotentialError:	return checkText("Potential error");
		default:					return checkText("Warning");
	}
}


// Relies on the enum values rising with gravity. Messages are not visited: a potential error added
// to a warning finding does not count here.
int worstSeverity(const VlrProjectCheckFindings & findings) {
	int worst = PCS_None;
	for (const VlrProjectCheckFinding & f : findings)
		worst = std::max(worst, f.severity);
	return worst;
}


// The returned reference points into the vector and is valid only until a later append makes it
// reallocate. Use it at once, for instance to add further messages.
VlrProjectCheckFinding & addFinding(VlrProjectCheckFindings & findings, int category, const QString & objectName,
									int assignmentIndex, int severity, const QString & code, const QString & message,
									const QString & consequence, const QString & recommendation)
{
	VlrProjectCheckFinding f;
	f.category = category;
	f.objectName = objectName;
	f.assignmentIndex = assignmentIndex;
	// Finding and first message start with the same severity; addFindingMessage may raise the
	// finding's later.
	f.severity = severity;
	VlrProjectCheckMessage m;
	m.severity = severity;
	m.code = code;
	m.text = message;
	m.details.push_back({ PCD_PossibleConsequence, consequence });
	m.details.push_back({ PCD_Recommendation, recommendation });
	f.messages.push_back(std::move(m));
	findings.push_back(std::move(f));
	return findings.back();
}


// The assignment index is -1 because the error concerns the condition itself, not one place where
// it is used.
void addBoundaryConditionError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
							   const QString & message, const QString & consequence, const QString & recommendation)
{
	addFinding(findings, PCC_BoundaryConditions, objectName, -1, PCS_Error, code, message, consequence, recommendation);
}


// The object name is a translated label, so it changes with the language; identify these findings
// by their code.
void addDiscretizationError(VlrProjectCheckFindings & findings, const QString & code, const QString & message,
							const QString & consequence, const QString & recommendation)
{
	addFinding(findings, PCC_Project, checkText("Discretization"), -1, PCS_Error, code, message, consequence, recommendation);
}


// Severity and index come in the opposite order to addFinding. Both are int, so the compiler does
// not notice a swap.
void addFieldConditionFinding(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
							  const QString & message, const QString & consequence, const QString & recommendation,
							  int severity, int assignmentIndex)
{
	addFinding(findings, PCC_FieldConditions, objectName, assignmentIndex, severity, code, message, consequence, recommendation);
}


// The consequence is the same for each interface error, so callers supply only the message and
// recommendation.
void addInterfaceError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
					   const QString & message, const QString & recommendation)
{
	addFinding(findings, PCC_Interfaces, objectName, -1, PCS_Error, code, message,
			   checkText("The solver cannot register the interface surface for climate and radiation calculations."),
			   recommendation);
}


// Takes the category from the caller, since the texts fit assignments of different kinds.
void addAssignmentFinding(VlrProjectCheckFindings & findings, int category, const QString & objectName,
						  const QString & code, const QString & message, int severity, int assignmentIndex)
{
	addFinding(findings, category, objectName, assignmentIndex, severity, code, message,
			   checkText("The solver ignores the invalid assignment."),
			   checkText("Move the assignment to a valid interface or contact area and run the project check again."));
}


// The two-argument arg() replaces both markers in one pass, so a "%2" inside an output name is
// left alone.
void addOutputGridMissing(VlrProjectCheckFindings & findings, const QString & outputName, const QString & gridName) {
	addFinding(findings, PCC_Outputs, outputName, -1, PCS_Error, "Output.GridMissing",
			   checkText("Output file '%1' references the missing output grid '%2'.").arg(outputName, gridName),
			   checkText("The solver cannot assign an output schedule to this output file."),
			   checkText("Select an existing output grid or create an output grid with this name."));
}


// Only PCC_BoundaryConditions selects the boundary condition code; any other category gets the
// field condition code. kindLabel is inserted as given, so it has to be translated already.
void addScheduleMissing(VlrProjectCheckFindings & findings, int category, const QString & objectName,
						const QString & scheduleName, const QString & kindLabel)
{
	addFinding(findings, category, objectName, -1, PCS_Error,
			   category == PCC_BoundaryConditions ? "BoundaryCondition.ScheduleMissing" : "FieldCondition.ScheduleMissing",
			   checkText("%1 '%2' references the missing schedule '%3'.").arg(kindLabel, objectName, scheduleName),
			   checkText("The solver cannot connect the definition to its schedule."),
			   checkText("Select an existing schedule or create a schedule with this name."));
}


// All failures share one code, so only the texts tell them apart.
void addModuleParameterCheckFailed(VlrProjectCheckFindings & findings, const QString & objectName, const QString & message,
								   const QString & consequence, const QString & recommendation)
{
	addFinding(findings, PCC_Modules, objectName, -1, PCS_Error, "Module.ParameterCheckFailed", message, consequence,
			   recommendation);
}


// conditionList goes into the message unchanged; the caller joins the names.
void addMultiplePipeCollectors(VlrProjectCheckFindings & findings, const QString & interfaceName, const QString & conditionList) {
	addFinding(findings, PCC_PipeConnections, interfaceName, -1, PCS_Error, "PipeConnection.MultiplePipeCollectorConditions",
			   checkText("Interface '%1' has more than one PipeCollector boundary condition (%2).").arg(interfaceName, conditionList),
			   checkText("The solver uses only the first PipeCollector boundary condition; the pipe model is therefore ambiguous."),
			   checkText("Keep only one PipeCollector boundary condition assigned to this interface."));
}


void addOutputError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
					const QString & message, const QString & consequence, const QString & recommendation)
{
	addFinding(findings, PCC_Outputs, objectName, -1, PCS_Error, code, message, consequence, recommendation);
}


// Consequence and recommendation are fixed, so the message alone has to name the faulty
// connection.
void addPipeConnectionError(VlrProjectCheckFindings & findings, const QString & objectName, const QString & code,
							const QString & message)
{
	addFinding(findings, PCC_PipeConnections, objectName, -1, PCS_Error, code, message,
			   checkText("The solver cannot initialize the connected pipe models."),
			   checkText("Check the referenced pipe interfaces and remove invalid or cyclic connections."));
}


void addSolverParameterError(VlrProjectCheckFindings & findings, const QString & code, const QString & message,
							 const QString & consequence, const QString & recommendation)
{
	addFinding(findings, PCC_Solver, checkText("Solver parameters"), -1, PCS_Error, code, message, consequence,
			   recommendation);
}


// A finding of severity 1 that gets a message of severity 2 stays at 1; with a message of severity
// 3 it becomes 3. A milder message never lowers it.
void addFindingMessage(VlrProjectCheckFinding & finding, int severity, const QString & code, const QString & message,
					   const QString & detailText, int detailKind)
{
	VlrProjectCheckMessage m;
	m.severity = severity;
	m.code = code;
	m.text = message;
	m.details.push_back({ detailKind, detailText });
	finding.messages.push_back(std::move(m));
	if (severity == PCS_Error)
		finding.severity = PCS_Error;
}

/*
 * Swaps four output settings of the project with the values held by the command and notifies the
 * views once.
 */
#include "VlrUndoOutputs.h"

#include "VlrProjectHandler.h"

VlrUndoOutputs::VlrUndoOutputs(const QString & text, const KOR::Flag & binaryFormat, const KOR::Unit & timeUnit, const KOR::Parameter & maxHygricRH, int asciiPrecision) :
	m_binaryFormat(binaryFormat), m_timeUnit(timeUnit), m_maxHygricRH(maxHygricRH), m_asciiPrecision(asciiPrecision)
{
	setText(text);
}


void VlrUndoOutputs::undo() {
	VALLORN::Project & p = theProject();
	std::swap(p.outputs.binaryFormat, m_binaryFormat);
	std::swap(p.outputs.timeUnit, m_timeUnit);
	std::swap(p.outputs.para[VALLORN::Outputs::P_MaximumHygricRH], m_maxHygricRH);
	// Just the number is exchanged here, so the parameter's other members stay in the project; the
	// humidity above is swapped as a whole parameter.
	std::swap(p.outputs.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value, m_asciiPrecision);
	setModified(VlrProjectHandler::MT_OUTPUT_SETTINGS, nullptr);
}


void VlrUndoOutputs::redo() {
	undo();
}

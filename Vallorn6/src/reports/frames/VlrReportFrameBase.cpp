/*
 * Hands the report and the text document on to the Wendle base class.
 */
#include "VlrReportFrameBase.h"

VlrReportFrameBase::VlrReportFrameBase(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument)
{
}

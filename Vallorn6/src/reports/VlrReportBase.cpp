/*
 * Binds the project reports to their data: construction sets word wrap on the text document, and
 * setReportData() stores the project and has m_projectHelper analyse it. The frames read both, so
 * the data must be set before they are updated.
 */
#include "VlrReportBase.h"

#include <cassert>

#include <QTextDocument>
#include <QTextOption>

#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"

void setReportWordWrap(QTextDocument * document) {
	// This is a copy, so it must be set again below to take effect.
	QTextOption option = document->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	document->setDefaultTextOption(option);
}


VlrReportBase::VlrReportBase(VlrReportSettings & settings, int value) :
	Wendle::Report(settings, value)
{
	setReportWordWrap(textDocument());
}


void VlrReportBase::setReportData(const Wendle::ReportData * data) {
	assert(data != nullptr && "data != nullptr (VlrReportBase)");
	const VlrReportData * data2 = dynamic_cast<const VlrReportData *>(data);
	assert(data2 != nullptr && "data2 != nullptr (VlrReportBase)");
	assert(data2->m_1 != nullptr && "data2->m_1 != nullptr (VlrReportBase)");
	// With asserts compiled out, unsuitable data leaves the former project and its analysis in
	// place.
	if (data2 == nullptr || data2->m_1 == nullptr)
		return;
	m_project = data2->m_1;
	m_projectHelper.setProject(m_project);
}


VlrReportSettings * VlrReportBase::settings() const {
	return dynamic_cast<VlrReportSettings *>(reportSettings());
}


V2D::ConstructionViewSetup2D VlrReportBase::constructionViewSetup2D(const VlrReportSettings * settings, int frameType,
																	int numberInFrame) const
{
	return reportConstructionViewSetup2D(*this, settings, frameType, numberInFrame);
}

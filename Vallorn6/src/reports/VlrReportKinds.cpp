/*
 * Puts together the frame lists of the report kinds, each made when the report receives its data.
 * Input reports go straight from the analysis in the base class to their frames, while assessment
 * reports read the calculated results in between. The location climate report does without that
 * analysis and takes just the project from the data.
 */
#include "VlrReportKinds.h"

#include <cassert>

#include "VlrReportFrameAssessmentFrostRisk.h"
#include "VlrReportFrameAssessmentMoistureAccumulation.h"
#include "VlrReportFrameAssessmentMoistureAccumulation2D.h"
#include "VlrReportFrameAssessmentMouldRisk.h"
#include "VlrReportFrameConstruction1D.h"
#include "VlrReportFrameConstruction2D.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"
#include "VlrReportSettings.h"

// The project has to be analysed before the frames are made, since their constructors may already
// read it.
void VlrReportInput1D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput1D::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	registerFrame(new VlrReportFrameConstruction1D(this, textDocument()), RF_Construction);
	// 5 interfaces and climate, 6 contact, 7 initial and 8 field conditions, 15 outputs:
	// their frame classes come with the report frame library
}


void VlrReportInput2D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput2D::setFrames() {
	// Goes together with the frame list: the numbers describe the frames registered below and no
	// earlier ones.
	m_sketchNumbers.clear();
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	VlrReportFrameConstruction2D * construction = new VlrReportFrameConstruction2D(this, textDocument());
	construction->setFrameType(RF_Construction);
	registerSketchFrame(construction, RF_Construction, construction->m_numbersInFrame);
	// 5, 6, 7, 8, 15 with the 2D frame classes of the report frame library
}


// Without sketch numbers an entry left from an earlier registration is removed, not kept as an
// empty list.
void VlrReportInput2D::registerSketchFrame(Wendle::ReportFrameBase * frame, int id, const std::vector<int> & sketchNumbers) {
	registerFrame(frame, id);
	if (sketchNumbers.empty())
		m_sketchNumbers.erase(id);
	else
		m_sketchNumbers[id] = sketchNumbers;
}


void VlrReportOutputBase::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	// Without a project neither results nor frames are made; a frame list from an earlier call is
	// left as it is.
	if (m_project == nullptr)
		return;
	// a second call (the preview passes the data again) reads afresh
	m_outputHelper = VlrReportOutputHelper();
	// The helper needs its project before it reads, and layerCount() relies on the analysis done
	// by the base class call above.
	m_outputHelper.setProject(m_project);
	m_outputHelper.readResults(layerCount());
	// Resolves to the list of the concrete kind, 1D or 2D, whose frames can then rely on the
	// results being read.
	setFrames();
}


void VlrReportOutput1D::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	registerFrame(new VlrReportFrameConstruction1D(this, textDocument()), RF_Construction);
	registerFrame(new VlrReportFrameAssessmentMoistureAccumulation(this, textDocument()), RF_MoistureAccumulation);
	registerFrame(new VlrReportFrameAssessmentFrostRisk(this, textDocument()), RF_FrostRisk);
	registerFrame(new VlrReportFrameAssessmentMouldRisk(this, textDocument()), RF_MouldRisk);
}


// Differs from the 1D list in its 2D frame classes and in having no mould risk frame. The
// construction frame is registered without its sketch numbers, which only VlrReportInput2D
// collects.
void VlrReportOutput2D::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	VlrReportFrameConstruction2D * construction = new VlrReportFrameConstruction2D(this, textDocument());
	construction->setFrameType(RF_Construction);
	registerFrame(construction, RF_Construction);
	// the moisture accumulation check of a 2D construction under the id of the 1D one
	registerFrame(new VlrReportFrameAssessmentMoistureAccumulation2D(this, textDocument()), RF_MoistureAccumulation);
	registerFrame(new VlrReportFrameAssessmentFrostRisk2D(this, textDocument()), RF_FrostRisk);
}


VlrReportLocationClimate::VlrReportLocationClimate(VlrReportSettings & settings, int value) :
	Wendle::Report(settings, value)
{
	setReportWordWrap(textDocument());
}


void VlrReportLocationClimate::setReportData(const Wendle::ReportData * data) {
	assert(data != nullptr && "data != nullptr (VlrReportLocationClimate)");
	// A cast of null gives null, so the check of data2 below covers missing data as well as data
	// of another type.
	const VlrReportData * data2 = dynamic_cast<const VlrReportData *>(data);
	assert(data2 != nullptr && "data2 != nullptr (VlrReportLocationClimate)");
	assert(data2->m_1 != nullptr && "data2->m_1 != nullptr (VlrReportLocationClimate)");
	// Repeats the asserts for builds without them: the call then returns and leaves project and
	// frames unchanged.
	if (data2 == nullptr || data2->m_1 == nullptr)
		return;
	// Set before setFrames(), so that the frames find the project. It is the caller's project and
	// has to outlive the report.
	m_project = data2->m_1;
	setFrames();
}


void VlrReportLocationClimate::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	// 12 climate description, 13 climate charts, 14 additional climate data: their frame
	// classes come with the report frame library
}

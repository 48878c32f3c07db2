/*	The report kinds of a project: input data of a 1D and of a 2D construction, the
	assessment (results) reports of both, and the location climate report.

	Each kind registers its frames in the order of its frame ids; every frame is always
	registered, the settings' frame selection decides what is printed. A frame id whose
	frame class is not part of the program yet is left out of the list.
*/
#ifndef VlrReportKindsH
#define VlrReportKindsH

#include <map>
#include <vector>

#include "VlrReportBase.h"
#include "VlrReportOutputHelper.h"

/*! Input data report of a 1D construction: frames 2, 3, 4, 5, 6, 7, 8, 15. */
class VlrReportInput1D : public VlrReportBase {
	Q_OBJECT
public:
	using VlrReportBase::VlrReportBase;
	/*! Analyses the project, then makes the frames. */
	void setReportData(const Wendle::ReportData * data) override;
	void setFrames() override;
};

/*! Input data report of a 2D construction: frames 2, 3, 4, 5, 6, 7, 8, 15 (2D classes).
	The report keeps, per frame that draws sketches, the numbers of its sketches; the sketch
	page offers one options button per sketch.
*/
class VlrReportInput2D : public VlrReportBase {
	Q_OBJECT
public:
	using VlrReportBase::VlrReportBase;
	void setReportData(const Wendle::ReportData * data) override;
	/*! Empties m_sketchNumbers and makes the frames. */
	void setFrames() override;

	/*! Registers the frame under the id; a frame that draws sketches gives their numbers
		(1, 2, ...), which replace those kept for the id. No numbers: the id gets no entry.
	*/
	void registerSketchFrame(Wendle::ReportFrameBase * frame, int id, const std::vector<int> & sketchNumbers);

	/*! Frame id to the numbers of its sketches, for the frames of the current frame list. */
	std::map<int, std::vector<int>>	m_sketchNumbers;
};

/*! Base of the two results reports: the results state of the project. */
class VlrReportOutputBase : public VlrReportBase {
	Q_OBJECT
public:
	using VlrReportBase::VlrReportBase;
	/*! Analyses the project, reads its results (layerCount() layers), then makes the frames. */
	void setReportData(const Wendle::ReportData * data) override;
	/*! Number of single-layer series to read. */
	virtual int layerCount() const = 0;

	/*! What the solver left for the project. */
	VlrReportOutputHelper	m_outputHelper;
};

/*! Assessment report of a 1D construction: frames 2, 3, 4, 9, 10, 11. */
class VlrReportOutput1D : public VlrReportOutputBase {
	Q_OBJECT
public:
	using VlrReportOutputBase::VlrReportOutputBase;
	/*! One series per material range of the construction. */
	int layerCount() const override { return int(m_projectHelper.m_materialRanges1D.size()); }
	void setFrames() override;
};

/*! Assessment report of a 2D construction: frames 2, 3, 4, 9, 10. */
class VlrReportOutput2D : public VlrReportOutputBase {
	Q_OBJECT
public:
	using VlrReportOutputBase::VlrReportOutputBase;
	/*! A 2D report reads no single-layer series. */
	int layerCount() const override { return 0; }
	void setFrames() override;
};

/*! Location climate report: frames 2, 12, 13, 14; the project is not analysed. */
class VlrReportLocationClimate : public Wendle::Report {
	Q_OBJECT
public:
	VlrReportLocationClimate(VlrReportSettings & settings, int value = VLR_REPORT_FONT_SIZE);
	void setReportData(const Wendle::ReportData * data) override;
	void setFrames() override;

	const VALLORN::Project *	m_project = nullptr;
};

#endif // VlrReportKindsH

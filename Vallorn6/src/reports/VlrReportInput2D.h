/*	The input-data report of a project with a two-dimensional construction. */
#ifndef VlrReportInput2DH
#define VlrReportInput2DH

#include <map>
#include <vector>

#include "VlrReportBase.h"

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

#endif // VlrReportInput2DH

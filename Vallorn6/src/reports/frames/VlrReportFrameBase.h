/*	Base of the report frames that draw two-dimensional sketches. The options of every
	sketch are stored per (frame type, number of the sketch in its frame); the frame keeps
	the numbers of its sketches, and the report tells it the id it was registered under.
*/
#ifndef VlrReportFrameBaseH
#define VlrReportFrameBaseH

#include <vector>

#include <Wendle_ReportFrame.h>

/*! A report frame that knows its frame id and the numbers of its 2D sketches. */
class VlrReportFrameBase : public Wendle::ReportFrameBase {
public:
	VlrReportFrameBase(Wendle::Report * report, QTextDocument * textDocument);

	/*! The id the report registered the frame under; -1 until set. */
	int frameType() const { return m_frameType; }
	/*! Set by the report when it registers the frame. */
	void setFrameType(int frameType) { m_frameType = frameType; }

	/*! Number of sketches of the frame: by default the size of m_numbersInFrame. */
	virtual int sketchCount() const { return int(m_numbersInFrame.size()); }

	/*! The number in the frame of each of its sketches (from 1), in the order they are drawn. */
	std::vector<int>	m_numbersInFrame;

private:
	int					m_frameType = -1;
};

#endif // VlrReportFrameBaseH

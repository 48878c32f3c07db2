/*	A sketch of the 2D construction in a report frame with its caption, drawn with the
	options stored for the frame's type and the sketch's number in the frame.
*/
#ifndef VlrReportFrameConstructionView2DHelperH
#define VlrReportFrameConstructionView2DHelperH

#include <QCoreApplication>

#include <V2D_ConstructionViewSetup2D.h>
#include <Wendle_ReportText.h>

class QPaintDevice;
class QTextDocument;
class VlrReportBase;
class VlrReportFrameBase;

/*! Adds the sketch of the report's 2D construction and its caption to a frame. */
class VlrReportFrameConstructionView2DHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameConstructionView2DHelper)
public:
	/*! \param numberInFrame The sketch's number in its frame (1 for the construction frame). */
	VlrReportFrameConstructionView2DHelper(VlrReportBase * report, QTextDocument * textDocument, int numberInFrame);

	int numberInFrame() const { return m_numberInFrame; }

	/*! Fills the set-up and adds the sketch and the caption "Construction sketch. Distances in %1."
		to the frame. The report's construction must be two-dimensional.
	*/
	void update(VlrReportFrameBase * frame, QPaintDevice * paintDevice, double width, bool splittable);

	/*! The caption's distance unit: the unit name without blanks, "m" when that is empty. */
	static QString distanceUnit(const QString & labelUnit);

	/*! The set-up as last filled. */
	const V2D::ConstructionViewSetup2D & setup() const { return m_setup; }

private:
	VlrReportBase *					m_report;
	QTextDocument *					m_document;
	V2D::ConstructionViewSetup2D	m_setup;
	int								m_numberInFrame;
	Wendle::TextFrame				m_captionFrame;
};

#endif // VlrReportFrameConstructionView2DHelperH

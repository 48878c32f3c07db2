/*	The layer sketch of a one-dimensional construction in a report frame: one coloured
	layer per material run from the left (bottom) end, the two sides labelled "left" and
	"right" ("bottom" and "top" for a construction along y) or, where an interface lies,
	"inside", "outside", "detailed" or "external"; optional marker lines and a marked range.
	Layer names that do not fit whole into their layers are not shortened: the layers then
	show their numbers (counted from 0 from the outside end, as the moisture charts and the
	assessment page number them) and a legend below the sketch names each one.
*/
#ifndef VlrReportFrameConstructionView1DHelperH
#define VlrReportFrameConstructionView1DHelperH

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QVector>

#include <Wendle_ConstructionView.h>

class QPaintDevice;
class QTextDocument;
class VlrReportBase;

namespace Wendle {
	class ReportFrameBase;
	class TextFrame;
}

/*! Fills a sketch set-up of the report's 1D construction and adds its view item to a frame. */
class VlrReportFrameConstructionView1DHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameConstructionView1DHelper)
public:
	/*! Option word of the construction, mould-risk and frost frames. */
	static constexpr int OPTIONS_CONSTRUCTION = 7;
	/*! Option word of the condition and output frames. */
	static constexpr int OPTIONS_CONDITIONS = 2;

	/*! \param report The report whose project and analysis are drawn (not owned). */
	VlrReportFrameConstructionView1DHelper(VlrReportBase * report, QTextDocument * textDocument);
	~VlrReportFrameConstructionView1DHelper();

	/*! A range to mark (positions in m from the left or bottom end of the layers). */
	void setMarkedRange(double start, double end, const QPen & pen, const QBrush & brush);
	/*! Marker lines (positions in m from the left or bottom end of the layers). */
	void setMarkerLines(const QVector<Wendle::ConstructionViewSetup1D::MarkerLine> & lines);
	/*! The option word of the sketch. */
	void setOptions(int options);

	/*! Fills the set-up from the report and adds the sketch item to the frame, and below it
		the legend of the layer numbers when the sketch shows numbers in place of names.
		The report's construction must be one-dimensional with at least one grid step.
	*/
	void update(Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice, double width, bool splittable);

	/*! The set-up as last filled. */
	const Wendle::ConstructionViewSetup1D & setup() const { return m_setup; }
	/*! True when the last sketch numbers its layers and has the legend below it. */
	bool numbersLayers() const { return m_numbered; }

	/*! True when every name fits whole, on one line, into its layer of a sketch of that width
		(the sketch's own measure: the text width plus a margin of 4 pixels).
	*/
	static bool namesFit(const QVector<Wendle::ConstructionLayer> & layers, QPaintDevice * paintDevice, double width);
	/*! When the names of a sketch with names do not all fit (namesFit()), gives every layer its
		number from 0 in place of its name and returns the legend, one "number - name" line per
		named layer in the order of the numbers (HTML, lines joined by line breaks); else changes
		nothing and returns "".
		\param fromLastEnd The layers are counted from the last (right) one.
	*/
	static QString numberLayers(Wendle::ConstructionViewSetup1D & setup, QPaintDevice * paintDevice, double width,
								bool fromLastEnd = false);

	std::string		m_leftInterfaceName;
	std::string		m_rightInterfaceName;

private:
	VlrReportBase *						m_report;
	QTextDocument *						m_document;
	Wendle::ConstructionViewSetup1D		m_setup;
	std::unique_ptr<Wendle::TextFrame>	m_legend;
	bool								m_numbered = false;
};

#endif // VlrReportFrameConstructionView1DHelperH

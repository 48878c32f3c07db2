/*	The base of a report frame that shows a text above side-by-side turned time-line charts:
	a derived frame fills the configuration and builds its chart items, this frame adds the
	text as an item after them and lays everything out.
*/
#ifndef Plv_ReportFrameTimeLineDataMultiChartVerticalH
#define Plv_ReportFrameTimeLineDataMultiChartVerticalH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

#include "Plv_Export.h"
#include "Plv_ReportItemConfiguration.h"

namespace PLV {

class PLV_EXPORT ReportFrameTimeLineDataMultiChartVertical : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameTimeLineDataMultiChartVertical)
public:
	/*! \param report The report (not owned). \param textDocument The report's document (not owned). */
	ReportFrameTimeLineDataMultiChartVertical(Wendle::Report * report, QTextDocument * textDocument);
	~ReportFrameTimeLineDataMultiChartVertical() override;

	/*! Lets the derived frame build its items (createItems()), measures the text frame, adds
		its item, then lays all items out.
	*/
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Fills the configuration (m_configuration) from the report's data. */
	virtual void setConfiguration() = 0;
	/*! Builds the frame's items for the device and width and adds them with addItem(). */
	virtual void createItems(QPaintDevice * paintDevice, double width) = 0;

	/*! Height of the text frame measured by the last update(). */
	double textFrameHeight() const { return m_textFrameHeight; }

protected:
	/*! The text shown below the charts (on the report's document). */
	Wendle::TextFrame			m_textFrame;
	ReportItemConfiguration		m_configuration;
	/*! Space above the text item. */
	double						m_spaceBefore = 0;
	/*! Kept for derived frames; not read here. */
	double						m_spaceAfter = 0;
	double						m_textFrameHeight = 0;
};

} // namespace PLV

#endif // Plv_ReportFrameTimeLineDataMultiChartVerticalH

/*	What the frames of the location climate report share: the title heading, then the
	project's location climate file read anew, or in its place the heading "No location set."
	or the read error. The derived frame adds what it shows of the read file; an evaluation
	error it throws gives the error heading after what it added.
*/
#ifndef VlrReportFrameLocationClimateBaseH
#define VlrReportFrameLocationClimateBaseH

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

class VlrReportSettings;

namespace ZELM {
	class ClimateDataLoader;
}

/*! Base of the location climate frames. */
class VlrReportFrameLocationClimateBase : public Wendle::ReportFrameBase {
public:
	/*! Adds the title and the items of the location climate file (or its message); nothing
		without the program's report settings or a project.
	*/
	void update(QPaintDevice * paintDevice, double width) override;

	/*! "No location set." or the read error; some frames write more into it (the derived
		frame's message frame).
	*/
	const Wendle::TextFrame & messageFrame() const { return m_messageFrame; }

protected:
	/*! \param context The derived frame's translation context (its class name, a literal):
		the messages are translated in it.
	*/
	VlrReportFrameLocationClimateBase(Wendle::Report * report, QTextDocument * textDocument, const char * context);

	/*! The title heading's text (translated). */
	virtual QString title() const = 0;
	/*! Adds the items of the read file (spacing s); a KOR::Exception thrown here gives the
		error heading.
	*/
	virtual void addClimateItems(const ZELM::ClimateDataLoader & climate, const VlrReportSettings & settings,
								 QPaintDevice * paintDevice, double width, double s) = 0;

	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_messageFrame;

private:
	const char *		m_context;
};

#endif // VlrReportFrameLocationClimateBaseH

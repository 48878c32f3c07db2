/*	The fixture of the report frame tests: a copy of a shipped example loaded into the
	project's handler, the report settings that choose the frames to print, and a report
	printed to PDF and read back as text; the exterior wall between standard climates.
*/
#ifndef VlrReportFrameFixtureH
#define VlrReportFrameFixtureH

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <VALLORN_Project.h>
#include <Wendle_Report.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"

namespace VlrReportTest {

/*! The exterior wall's interfaces as engineering ones: "Outside" the standard outdoor climate
	of DIN 4108-3 with a heat transfer coefficient of 25 W/m2K (in place of its detailed
	boundary conditions), "Inside" with its own coefficient of 8 W/m2K. Between a standard
	indoor and a standard outdoor interface the solver writes the surface climate.
*/
inline void useStandardClimates(VALLORN::Project & p) {
	for (VALLORN::Interface & i : p.conditions.interfaces)
		if (i.m_name == "Outside") {
			i.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
			i.m_climateTypeOutdoor = VALLORN::Interface::CTO_OutdoorDIN4108;
			i.m_bcReferences.clear();
			i.m_para[VALLORN::Interface::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 25, "W/m2K");
		}
		else if (i.m_name == "Inside")
			i.m_para[VALLORN::Interface::P_CustomIndoorHeatTransferCoefficient].set("CustomIndoorHeatTransferCoefficient", 8,
																					  "W/m2K");
}

/*! The handler's project and report settings of a report frame test. */
class ReportFrameFixture : public VlrProjectTest::HandlerFixture {
protected:
	/*! Loads a copy of the example (its project file in m_file); the report settings print the
		frames given (ids of VlrReportKinds.h). The project is the handler's.
	*/
	VALLORN::Project & loadExample(const char * example, const std::vector<int> & frames) {
		m_file = VlrProjectTest::copyExample(m_tmp.m_path, example);
		load(m_file);
		settings().m_frames = std::set<int>(frames.begin(), frames.end());
		return handler().project();
	}
	/*! Prints the report into the PDF file of that name in the test's directory; its text,
		empty when pdftotext is missing. With VLR_DUMP_PDF set the text goes to the error
		stream as well, to read while writing a test.
	*/
	std::string print(Wendle::Report & report, const char * name) {
		const std::string t = printToPdf(report, QString::fromStdString(m_tmp.path(name)));
		if (std::getenv("VLR_DUMP_PDF") != nullptr)
			std::cerr << t;
		return t;
	}
	/*! The report settings of the program's settings (which the reports read). */
	VlrReportSettings & settings() { return *m_settings->m_reportSettings; }

	/*! The project file of the loaded example. */
	QString	m_file;
};

} // namespace VlrReportTest

#endif // VlrReportFrameFixtureH

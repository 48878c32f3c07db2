/*	Opens the report previews of the open project: the report kind chosen by the
	project's grid, its option pages, the preview run modally; preview, data and report
	are destroyed in this order when it closes.
*/
#ifndef VlrReportLauncherH
#define VlrReportLauncherH

class QWidget;

namespace VALLORN {
	class Project;
}

/*! What the user asks to print. */
enum VlrReportRequest {
	RR_InputData,		///< input data of the 1D or 2D construction
	RR_Assessment,		///< the assessment (results) report
	RR_LocationClimate	///< the location climate
};

/*! Opens the preview of the report on the project (the file name is the project's).
	\return false when the project's grid allows no report of that kind (nothing opens).
*/
bool runReportPreview(QWidget * parent, const VALLORN::Project & project, VlrReportRequest request);

#endif // VlrReportLauncherH

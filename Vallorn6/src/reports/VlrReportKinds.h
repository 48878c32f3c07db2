/*	The report kinds of a project: input data of a 1D and of a 2D construction, the
	assessment (results) reports of both, and the location climate report.

	Each kind registers its frames in the order of its frame ids; every frame is always
	registered, the settings' frame selection decides what is printed. A frame id whose
	frame class is not part of the program yet is left out of the list.
*/
#ifndef VlrReportKindsH
#define VlrReportKindsH

#include "VlrReportInput1D.h"
#include "VlrReportInput2D.h"
#include "VlrReportOutputBase.h"
#include "VlrReportOutput1D.h"
#include "VlrReportOutput2D.h"
#include "VlrReportLocationClimate.h"

#endif // VlrReportKindsH

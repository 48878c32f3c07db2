/*	The sketch set-up that the sketch option pages of the 2D reports hand to the sketch
	dialog: the report's project with merged material assignments, the colours of the
	report's analysis and the quantity and unit names of the outputs.
*/
#ifndef VlrReportSketchDialogSetupH
#define VlrReportSketchDialogSetupH

#include <V2D_ConstructionViewSetup2D.h>

class VlrReportBase;

/*! The dialog set-up of the report's project (empty without project). Outputs whose
	quantity the program's quantity list does not hold get no quantity and unit names.
*/
V2D::ConstructionViewSetup2D reportSketchDialogSetup(const VlrReportBase & report);

#endif // VlrReportSketchDialogSetupH

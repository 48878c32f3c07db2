/*	The tables the 1D and the 2D construction frames share: the materials with their basic
	parameters, and the location of the project.
*/
#ifndef VlrReportConstructionTablesH
#define VlrReportConstructionTablesH

#include <Wendle_ReportTable.h>

class VlrReportBase;
class VlrReportSettings;

/*! Fills the materials and the location table of a construction frame; the texts are
	translated in the context of the frame's class.
*/
class VlrReportConstructionTables {
public:
	/*! The materials of the construction ordered by name: colour, name, lambda, rho, mu,
		Aw, w80 and wsat, under two header rows. A material without a readable file, or
		without one of the parameters, leaves those cells empty.
	*/
	static void fillMaterialsTable(Wendle::Table & table, const VlrReportSettings & settings, const VlrReportBase & report,
								   const char * context);
	/*! Country, town and remarks of the location climate, or "No location data are set.". */
	static void fillLocationTable(Wendle::Table & table, const VlrReportSettings & settings, const VlrReportBase & report,
								  const char * context);
};

#endif // VlrReportConstructionTablesH

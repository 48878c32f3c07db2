/*	The tables the 1D and the 2D construction frames share: the materials with their basic
	parameters, and the location of the project.
*/
#ifndef VlrReportConstructionTablesH
#define VlrReportConstructionTablesH

#include <QCoreApplication>

#include <Wendle_ReportTable.h>

class VlrReportBase;
class VlrReportSettings;

/*! Fills the materials and the location table of a construction frame. */
class VlrReportConstructionTables {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameConstruction1D)
public:
	/*! The materials of the construction ordered by name: colour, name, lambda, rho, mu,
		Aw, w80 and wsat, under two header rows. A material without a readable file, or
		without one of the parameters, leaves those cells empty.
	*/
	static void fillMaterialsTable(Wendle::Table & table, const VlrReportSettings & settings, const VlrReportBase & report);
	/*! Country, town and remarks of the location climate, or "No location data are set.". */
	static void fillLocationTable(Wendle::Table & table, const VlrReportSettings & settings, const VlrReportBase & report);
};

#endif // VlrReportConstructionTablesH

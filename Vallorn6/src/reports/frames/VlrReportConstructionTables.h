/*	The tables the 1D and the 2D construction frames share: the materials with their basic
	parameters, and the location of the project.
*/
#ifndef VlrReportConstructionTablesH
#define VlrReportConstructionTablesH

#include <Wendle_ReportTable.h>

namespace MM { class Material; }
class VlrReportBase;
class VlrReportSettings;

/*! Fills the materials and the location table of a construction frame; the texts are
	translated in the context of the frame's class.
*/
class VlrReportConstructionTables {
public:
	/*! The materials of the construction ordered by name: colour, name, lambda, rho, mu,
		Aw, w80 and wsat, under two header rows. A material without a readable file, or
		without one of the parameters, leaves those cells empty; w80 is taken from the
		storage function when the file does not give it (theta80).
	*/
	static void fillMaterialsTable(Wendle::Table & table, const VlrReportSettings & settings, const VlrReportBase & report,
								   const char * context);
	/*! Moisture content at 80 % relative humidity in m3/m3: THETA_80 when the material gives
		it, else the storage function at the liquid pressure of 80 % (Kelvin's law with
		1000 kg/m3, 461.89 J/kgK) and 296.15 K; NaN when the material has no usable storage
		function.
	*/
	static double theta80(const MM::Material & material);
	/*! Country, town and remarks of the location climate, or "No location data are set.". */
	static void fillLocationTable(Wendle::Table & table, const VlrReportSettings & settings, const VlrReportBase & report,
								  const char * context);
};

#endif // VlrReportConstructionTablesH

/*	Output definitions: what is written, how it is aggregated and when.

	An output definition names one output quantity of the simulation model, the unit in
	which its values are written, the aggregation over the assigned cells or sides
	(space type) and over time between output points (time type), and the output grid
	that schedules it. Which cells it covers comes from "Output" assignments that refer
	to the definition by name.
*/
#ifndef VALLORN_OutputFileH
#define VALLORN_OutputFileH

#include <set>
#include <string>
#include <vector>

class TiXmlElement;

namespace VALLORN {

class OutputGrid;

/*! One output definition. Copying copies every field, the grid link and the run-time slot
	as they are.
*/
class OutputFile {
public:
	/*! Aggregation over time, keyword category "OutputFile::time_type_t". */
	enum time_type_t {
		OTT_None,		///< Values as computed at the output times.
		OTT_Mean,		///< Mean over the last output step.
		OTT_Integral,	///< Integral over time.
		OTT_Min,		///< Minimum.
		OTT_Max,		///< Maximum.
		NUM_OTT			///< Not set (5).
	};

	/*! Aggregation over space, keyword category "OutputFile::space_type_t". */
	enum space_type_t {
		OST_Single,		///< Each selected element or side.
		OST_Mean,		///< Volume or area weighted mean.
		OST_Integral,	///< Volume or area weighted integral.
		OST_Min,		///< Minimum.
		OST_Max,		///< Maximum.
		NUM_OST			///< Not set (5).
	};

	/*! Empty texts, time and space type not set, no object indices, no grid, no slot value. */
	OutputFile() = default;

	/*! Reads an output definition element: attribute "name" (required), children "Quantity"
		(optional attribute "unit"), "TimeType", "SpaceType" and "OutputGrid"; the three last are
		required. The quantity "ThermalLoadMediaFlow" is renamed to "ThermalLoadGroundWaterFlow"
		with a warning. Throws KOR::Exception ("[OutputFile::readXML]"): the name error
		unwrapped, all other errors on top of "Error reading OutputFile data.".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an "OutputFile" element: attribute "name", "Quantity" (attribute "unit" when the
		unit is not empty), "TimeType" and "SpaceType" when set, "OutputGrid" when named.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Links the definition to the first grid of the list with its grid name.
		\param grids The project's output grids; must outlive the link and stay unresized.
		Throws KOR::Exception "Output grid '%1' referenced from output file '%2' is not defined."
		("[OutputFile::assignGrid]").
	*/
	void assignGrid(const std::vector<OutputGrid> & grids);

	/*! Name by which Output assignments refer to the definition. */
	std::string				m_name;
	/*! Name of the output grid. */
	std::string				m_gridName;
	/*! Output quantity identifier of the simulation model. */
	std::string				m_quantity;
	/*! Unit of the written values; empty when the file gives none. */
	std::string				m_unit;
	/*! Aggregation over space; NUM_OST = not set. */
	space_type_t			m_spaceType = NUM_OST;
	/*! Aggregation over time; NUM_OTT = not set. */
	time_type_t				m_timeType = NUM_OTT;
	/*! Element or side indices the output covers, filled by the simulation model. */
	std::set<unsigned int>	m_objectIndices;
	/*! The linked grid (not owned; nullptr until assignGrid()). */
	const OutputGrid *		m_grid = nullptr;
	/*! Run-time slot of the simulation model (not owned, not interpreted here). */
	void *					m_runtimeSlot = nullptr;
};

} // namespace VALLORN

#endif // VALLORN_OutputFileH

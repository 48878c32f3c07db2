/*	Field conditions: volume sources and field effects inside the construction.

	Energy and water sources, long-wave radiation across a cavity, air change, convective
	air sources, ground water flow, pollutant sources, rain penetration, heat exchangers,
	water convection and short-wave volume absorption. Like a boundary condition a field
	condition has parameters, flags and climate references; in addition it has one
	additional climate reference (the ambient temperature), a sensor output reference and
	run-time data per grid element that the simulation model fills before the run and the
	source modules read (elementVector(), elementData()).
*/
#ifndef VALLORN_FieldCondH
#define VALLORN_FieldCondH

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"

#include "VALLORN_ClimateCond.h"

class TiXmlElement;

namespace VALLORN {

class Schedule;

/*! One volume source or field effect. Copying re-points links to generated climate
	conditions to the copy's own generated list; links into the caller's list are copied.
*/
class FieldCond {
public:
	/*! Types, keyword category "FieldCond::condition_t". */
	enum condition_t {
		C_EnergySource,
		C_WaterSource,
		C_LongWaveRadiation,
		C_AirChange,
		C_ConvectiveSource,
		C_GroundWaterFlow,		///< Also read from the keyword "MediaFlow".
		C_VOCSource,
		C_RainSource,
		C_HeatExchanger,
		C_WaterConvection,
		C_VolumeAbsorption,
		NUM_C					///< No type (11).
	};

	/*! Parameters, keyword category "FieldCond::para_t". */
	enum para_t {
		P_LeftEmissionCoefficient,
		P_RightEmissionCoefficient,
		P_TopEmissionCoefficient,
		P_BottomEmissionCoefficient,
		P_BackEmissionCoefficient,
		P_FrontEmissionCoefficient,
		P_AirPressure,
		P_MaxWaterContent,
		P_MinWaterContent,
		P_GasConvectionGastype,
		P_GasConvectionProportion,
		P_GasConvectionInclination,
		P_ConvectiveSourcekCL,
		P_ConvectiveSourceHeight,
		P_ConvectiveSourcePressure,
		P_LimitT,
		P_LimitDeltaT,
		P_RainFraction,
		P_HeatTransferCoefficient,
		P_Damping,
		P_PhysicalHeight,
		P_Reflection,
		P_Extinction,
		P_Extinction2,
		P_Extinction2Weight,
		NUM_P
	};

	/*! Integer parameters, keyword category "FieldCond::intpara_t". */
	enum intpara_t {
		IP_FlowDirection,		///< 0 to left, 1 to right, 2 to bottom, 3 to top, 4 to back, 5 to front.
		IP_HeatingCooling,
		NUM_IP
	};

	/*! Flags, keyword category "FieldCond::flag_t". */
	enum flag_t {
		F_UseFlowRate,
		F_LongWaveRadiationX,
		F_LongWaveRadiationY,
		F_LongWaveRadiationZ,
		F_UseSource,
		NUM_F
	};

	/*! Additional climates, keyword category "FieldCond::additionalClimate_t". */
	enum additionalClimate_t {
		AC_AmbientTemperature,	///< Must be a Temperature climate condition.
		NUM_AC
	};

	/*! Number of climate links: one per climate quantity, then one per additional climate. */
	static constexpr int NUM_CLIMATE_LINKS = ClimateCond::NUM_C + NUM_AC;

	/*! The climate quantity that an additional climate must have. */
	static ClimateCond::condition_t additionalClimateQuantity(additionalClimate_t ac);

	/*! Grid indices (i, j, k) of an element; ordered by i, then j, then k. */
	struct ElementIndex {
		unsigned int i = 0;
		unsigned int j = 0;
		unsigned int k = 0;
		bool operator<(const ElementIndex & other) const {
			if (i != other.i)
				return i < other.i;
			if (j != other.j)
				return j < other.j;
			return k < other.k;
		}
	};

	/*! One point of a water column: the two elements whose y centres bracket the point. */
	struct WaterColumnPoint {
		/*! Number of the element whose y centre lies at or below the point; -1 = none. */
		int		elementBelow = -1;
		/*! Number of the element whose y centre lies at or above the point; -1 = none. */
		int		elementAbove = -1;
		/*! Height of the point minus the y centre of elementBelow, m. */
		double	distanceBelow = 0;
		/*! y centre of elementAbove minus the height of the point, m. */
		double	distanceAbove = 0;
		/*! -h/2 for the lower point, +h/2 for the upper point (h the physical height), m. */
		double	offset = 0;
	};

	/*! Neighbour record of an element of a water convection condition: the negative (lower)
		and the positive (upper) direction.
	*/
	struct WaterColumn {
		WaterColumnPoint	lowerPoint;
		WaterColumnPoint	upperPoint;
	};

	/*! No type, nothing given, nothing linked, empty run-time data. */
	FieldCond();
	/*! Copy; links to the other's generated climate conditions point to this copy's own. */
	FieldCond(const FieldCond & other);
	/*! Move; the generated list moves with its elements, so all links stay valid. */
	FieldCond(FieldCond && other) = default;
	/*! Copy assignment with the same re-pointing as the copy constructor. */
	FieldCond & operator=(const FieldCond & other);
	/*! Move assignment. */
	FieldCond & operator=(FieldCond && other) = default;

	/*! Reads a "FieldCondition" element (attributes name and type; children "KOR:Parameter",
		"KOR:Flag", "CCReference", "Schedule", "SensorOutputReference", "OtherInterfaceReference"
		and the integer parameters "FlowDirection", "HeatingCooling"). A parameter named
		"ConvectiveSourceQ50Value" (in a unit convertible into m3/m2h) sets ConvectiveSourcekCL
		to the value / 50 in m3/m2hPa.
		Throws KOR::Exception ("[FieldCond::readXML]"); the attribute errors are not wrapped,
		child errors are wrapped in "Error reading FieldCondition element."; the element readers'
		own errors arrive as standard exceptions.
	*/
	void readXML(const TiXmlElement * element);

	/*! Range checks of the parameters by type. Throws KOR::Exception ("[FieldCond::checkParameters]")
		at the first fault, wrapped in "Error in field condition '%1' with type '%2'.".
	*/
	void checkParameters() const;

	/*! Links every non-empty climate and additional climate reference, by exact ID name or as a
		constant "value unit" for which a constant climate condition is generated and owned.
		\param ccList The caller's climate conditions; must outlive the links and stay unresized.
		Throws KOR::Exception ("[FieldCond::assignClimateCond]") wrapped in
		"Error linking climate conditions to field condtions!".
	*/
	void assignClimateCond(const std::vector<ClimateCond> & ccList);

	/*! The three values stored in elementDepths for the element, or three zeros. Allocates nothing. */
	std::array<double, 3> elementVector(unsigned int i, unsigned int j, unsigned int k) const;

	/*! The water column record stored in waterColumns for the element, or a record with both
		halves absent (element numbers -1, distances and offsets 0). Allocates nothing.
	*/
	const WaterColumn & elementData(unsigned int i, unsigned int j, unsigned int k) const;

	/*! Appends an empty comment and a "FieldCondition" element: attributes "name" and "type",
		"Schedule", every given parameter, integer parameter and flag, the climate references
		(the ambient temperature last) and the sensor output and other-interface references.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! True when the flag is given and on. */
	bool isFlagOn(flag_t f) const { return m_flag[f].isEnabled(); }

	/*! Type; NUM_C = no type. */
	condition_t				m_type = NUM_C;
	/*! ID name. */
	std::string				m_name;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter			m_para[NUM_P];
	/*! Integer parameters, indexed by intpara_t. */
	KOR::IntegerParameter	m_intPara[NUM_IP];
	/*! Flags, indexed by flag_t. */
	KOR::Flag				m_flag[NUM_F];
	/*! Name of the schedule, empty when none. */
	std::string				m_scheduleName;
	/*! Climate reference per climate quantity (ClimateCond::condition_t); empty when unused. */
	std::string				m_ccReferences[ClimateCond::NUM_C];
	/*! Climate reference per additional climate (additionalClimate_t); empty when unused. */
	std::string				m_additionalCCReferences[NUM_AC];
	/*! Name of the output definition whose value controls the source; may be empty. */
	std::string				m_sensorOutputReference;
	/*! Other interface reference; may be empty. */
	std::string				m_otherInterfaceReference;

	/*! Linked climate conditions (not owned; nullptr when not referenced): indices 0..30 per
		climate quantity, then ClimateCond::NUM_C + additionalClimate_t.
	*/
	const ClimateCond *		m_climateConds[NUM_CLIMATE_LINKS];
	/*! Constant climate conditions generated for constant references; NUM_CLIMATE_LINKS entries
		after assignClimateCond(), indexed like m_climateConds.
	*/
	std::vector<ClimateCond> m_generatedClimateConds;

	// Run-time data, filled by the simulation model before the run.

	/*! Numbers of the elements that carry the condition, in element order. */
	std::vector<unsigned int>	elementIndexes;
	/*! Total volume of those elements, m3. */
	double						volume = 0;
	/*! Index of the resolved sensor output; -1 = none. */
	int							sensorOutputIndex = -1;
	/*! Last value of the sensor output (updated by the energy source during the run). */
	double						sensorValue = -1;
	/*! Thickness of the covered range in the flow direction, m. */
	double						rangeThickness = 0;
	/*! Smallest effective saturation water content of the covered materials (ground water flow). */
	double						minThetaEff = 1;
	/*! Coordinate of the irradiated surface per grid row across the flow direction, m. */
	std::map<std::pair<int, int>, double>			surfacePositions;
	/*! Per element: width in the flow direction, distance of the near and of the far face from
		the irradiated surface, m (volume absorption).
	*/
	std::map<ElementIndex, std::array<double, 3> >	elementDepths;
	/*! Per element: the water column record (water convection). */
	std::map<ElementIndex, WaterColumn>				waterColumns;
	/*! The schedule named by m_scheduleName, set by the simulation model (not owned; nullptr = none). */
	const Schedule *								schedule = nullptr;

private:
	/*! Re-points links that point into other's generated list to the same entries of ours. */
	void relinkGenerated(const FieldCond & other);
};

} // namespace VALLORN

#endif // VALLORN_FieldCondH

/*	The texts users read for the enumeration values of an interface definition: short names
	for combo boxes and report tables, longer descriptions for the explanation labels of the
	interface pages. Every text is translated in the context "VlrInterfaceData".
*/
#ifndef VlrInterfaceDataH
#define VlrInterfaceDataH

#include <QString>

/*! Lookups from interface enumeration values (plain integers) to user texts; a value outside
	the known ones gives the fallback text of its table.
*/
class VlrInterfaceData {
public:
	/*! Interface::type_t. */
	static QString basicTypeName(int type);
	/*! Interface::fmuInterface_t. */
	static QString fmuTypeDescription(int type);
	/*! Interface::climateTypeGround_t. */
	static QString groundTypeDescription(int type);
	/*! Interface::indoorASHRAE160Occupancy_t. */
	static QString ashrae160OccupancyName(int type);
	/*! Interface::indoorASHRAE160Ventilation_t. */
	static QString ashrae160VentilationName(int type);
	/*! Interface::climateTypeIndoor_t. */
	static QString indoorTypeDescription(int type);
	/*! Indoor climate type 3 (2014 edition) or 4 (2025 edition) and Interface::indoorWTAType_t;
		empty (untranslated) for any other indoor climate type.
	*/
	static QString wtaModelTypeLongDescription(int indoorType, int loadType);
	/*! The short form of wtaModelTypeLongDescription(). */
	static QString wtaModelTypeDescription(int indoorType, int loadType);
	/*! Interface::climateTypeOutdoor_t. */
	static QString outdoorTypeDescription(int type);
};

/*! Short name of Interface::climateTypeGround_t (report tables). */
QString groundInterfaceTypeName(int type);
/*! Description of Interface::indoorASHRAE160Occupancy_t (report tables). */
QString ashrae160OccupancyText(int type);
/*! Description of Interface::indoorASHRAE160Ventilation_t (report tables). */
QString ashrae160VentilationText(int type);
/*! Short name of every Interface::climateTypeIndoor_t (report tables). */
QString din4108HeatFlowDirectionName(int type);
/*! Short name of Interface::climateTypeOutdoor_t (outdoor page combo, report tables). */
QString outdoorInterfaceTypeName(int type);

#endif // VlrInterfaceDataH

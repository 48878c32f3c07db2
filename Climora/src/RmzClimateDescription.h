/*	The climate quantities the climate data manager knows.

	Every column of a climate text file is described by one of these quantities: a
	closed table, compiled into the program, of display names, keywords, default
	units and marking colours. RmzClimateDescription is the record of one row.
*/
#ifndef RmzClimateDescriptionH
#define RmzClimateDescriptionH

#include <QColor>
#include <QString>

#include "KOR_Unit.h"

/*! Integer codes of the climate quantities: the row numbers of the quantity table. */
namespace ClimateKind {
	enum kind_t {
		Time						= 0,	///< Time column (no keyword).
		Temperature					= 1,
		RelativeHumidity			= 2,
		VaporPressure				= 3,
		GasPressure					= 4,
		RainFluxNormal				= 5,
		RainFluxHorizontal			= 6,
		WindDirection				= 7,
		WindVelocity				= 8,
		SWRadiationImposed			= 9,
		SWRadiationHorizontal		= 10,	///< Global radiation on the horizontal.
		DirectRadiationNormal		= 11,	///< Direct radiation normal to the sun (no keyword).
		SWRadiationDirect			= 12,	///< Direct radiation on the horizontal.
		SWRadiationDiffuse			= 13,	///< Diffuse radiation on the horizontal.
		LWRadiationFlux				= 14,
		CloudCoverage				= 15,
		SkyTemperature				= 16,
		LWRadiationSkyEmission		= 17,	///< Atmospheric counter radiation.
		LWRadiationGroundEmission	= 18,
		Velocity					= 33,
		DewPointTemperature			= 34,
		Unknown						= 35,	///< No quantity.
		NUM_KINDS					= 35	///< Number of real quantities (0 to 34).
	};
} // namespace ClimateKind


/*! The table row of one climate quantity. Plain value type. */
class RmzClimateDescription {
public:
	/*! The record of a kind; any kind outside 0..34 gives the "Unknown" record (empty
		keyword, undefined unit, black).
	*/
	explicit RmzClimateDescription(int kind);

	/*! True for a real quantity (kind 0 to 34). */
	static bool isKnownKind(int kind) { return kind >= 0 && kind < ClimateKind::NUM_KINDS; }

	/*! The kind it was built for (35 for every unknown kind). */
	int			kind;
	/*! Display name, translated in the context "RmzClimateDescription". */
	QString		name;
	/*! Quantity keyword; empty for kinds 0 and 11 and for "Unknown". */
	QString		keyword;
	/*! Default unit (the undefined unit for "Unknown"). */
	KOR::Unit	unit;
	/*! Colour of the column mark. */
	QColor		colour;
};

#endif // RmzClimateDescriptionH

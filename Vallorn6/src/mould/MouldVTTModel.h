/*	The VTT mould index of a surface from hourly temperature and relative humidity.

	The index runs from 0 (no growth) to 6 (complete covering). It grows while the surface
	is warm and humid enough (above the critical relative humidity of the material) at a
	rate set by temperature and humidity, slowed by the surface's sensitivity and by the
	approach to the highest index the climate allows; it declines in dry periods: fast in
	the first 6 dry hours, not at all until 24 dry hours have passed, slowly after that.
	The material, surface and decline classes are the integer codes the report settings
	store (1 to 4).
*/
#ifndef MouldVTTModelH
#define MouldVTTModelH

#include <KOR_UnitVector.h>

/*! Critical relative humidity of the VTT model in % at a temperature in C: 99.999 at or
	below 0 C and at or above 50 C, the material's minimum from 20 C on, in between the
	greater of that minimum and -0.00267 T^3 + 0.16 T^2 - 3.13 T + 100.
	\param materialClass 1 very sensitive (pine sapwood), 2 sensitive (spruce, wooden board),
		3 medium resistant (concrete, mineral wool), 4 resistant (EPS); other codes count as 1.
*/
double vttCriticalRelativeHumidity(double temperature, int materialClass);

/*! The VTT mould index at every time point of an hourly series, starting from 0 at the
	first point. Give the whole simulated series: the index carries growth over from one
	year into the next.
	\param time Time points in a time unit, one hour apart (3600 s within 1 s).
	\param temperature Surface temperature per time point in a temperature unit (converted to C).
	\param relativeHumidity Surface relative humidity per time point (converted to %); any
		value, 0 % included, is allowed.
	\param materialClass See vttCriticalRelativeHumidity().
	\param surfaceClass 1 very sensitive to 4 resistant; other codes count as 1.
	\param declineClass 1 short periods (pine) to 4 almost no decline; codes other than 1 to 3
		count as 4.
	\return The index with unit "-", one value per time point.
	Throws KOR::Exception ("[vttMouldIndex]") for a step that is not one hour (the message
	names the step) and for temperature or humidity series shorter than time, and the unit
	conversion errors of KOR::UnitVector::convert.
*/
KOR::UnitVector vttMouldIndex(const KOR::UnitVector & time, const KOR::UnitVector & temperature,
							  const KOR::UnitVector & relativeHumidity,
							  int materialClass, int surfaceClass, int declineClass);

#endif // MouldVTTModelH

/*	Internal: the three input series of the mould models, checked and converted once
	before the models loop over them.
*/
#ifndef MouldSeriesH
#define MouldSeriesH

#include <string>

#include <KOR_Exception.h>
#include <KOR_UnitVector.h>

#include "MouldMessages.h"

/*! Copies of time, temperature (C) and relative humidity (%), time in the unit the model
	counts in. Throws KOR::Exception with the caller's function id when temperature or
	humidity hold fewer values than time (surplus values are ignored), and the conversion
	errors of KOR::UnitVector::convert.
*/
struct MouldSeries {
	MouldSeries(const KOR::UnitVector & t, const KOR::UnitVector & temp, const KOR::UnitVector & rh,
				const char * timeUnit, const char * funcId) :
		time(t), temperature(temp), relativeHumidity(rh)
	{
		if (temperature.size() < time.size() || relativeHumidity.size() < time.size())
			throw KOR::Exception(KOR::FormatText(MouldMessages::SERIES_SIZE_MISMATCH)
								 .arg(time.size()).arg(temperature.size()).arg(relativeHumidity.size()), funcId);
		time.convert(KOR::Unit(timeUnit));
		temperature.convert(KOR::Unit("C"));
		relativeHumidity.convert(KOR::Unit("%"));
	}

	KOR::UnitVector	time;
	KOR::UnitVector	temperature;
	KOR::UnitVector	relativeHumidity;
};

#endif // MouldSeriesH

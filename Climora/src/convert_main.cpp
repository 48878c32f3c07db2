/*	ClimoraConvert: converts the weather file of a station into a climate container.

	ClimoraConvert <station description file> <target .c6b file>

	The station description file names the weather file, how to read it and the
	location record (see RmzStationConversion.h). The program prints the yearly figures
	of the container written; it ends with 1 and the reason on an error.
*/
#include <cstdio>

#include <QCoreApplication>
#include <QStringList>

#include "KOR_Exception.h"
#include "KOR_ProcessSetup.h"

#include "RmzStationConversion.h"

int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() != 3) {
		std::fprintf(stderr, "Usage: ClimoraConvert <station description file> <target .c6b file>\n");
		return 2;
	}
	try {
		const ZELM::ClimateDataLoader c = RmzStationConversion::convertAndWrite(args[1], args[2]);
		const RmzStationConversion::YearlyFigures f = RmzStationConversion::yearlyFigures(c);
		std::printf("%s: %s\n", args[2].toLocal8Bit().constData(), c.m_city.c_str());
		std::printf("  mean temperature %.1f C, mean relative humidity %.1f %%, global radiation %.0f kWh/m2,\n"
					"  mean counter radiation %.0f W/m2, mean wind velocity %.1f m/s, ",
					f.temperature, f.relativeHumidity, f.globalRadiation, f.counterRadiation, f.windVelocity);
		if (f.rain < 0)
			std::printf("no rain data\n");
		else
			std::printf("rain %.0f mm\n", f.rain);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "ClimoraConvert: %s\n", ex.msgStack().c_str());
		return 1;
	}
	return 0;
}

/*	Result files of the mould and moisture accumulation checks for the tests, written with the
	result-file writer as the solver writes them: one value per time point, ASCII.
*/
#ifndef VlrMouldTestFilesH
#define VlrMouldTestFilesH

#include <string>
#include <vector>

#include <MORVA_Morva.h>

namespace VlrMouldTest {

/*! Writes an ASCII result file with one value per time point (times in s, stored in h). */
inline void writeResultFile(const std::string & path, const std::string & quantity, const std::string & valueUnit,
							const std::vector<double> & times, const std::vector<double> & values)
{
	MORVA::Morva f;
	f.m_filename = KOR::Path(path);
	f.m_isBinary = false;
	f.m_type = MORVA::Morva::T_FIELD;
	f.m_spaceType = MORVA::Morva::ST_MEAN;
	f.m_timeType = MORVA::Morva::TT_NONE;
	f.m_quantity = quantity;
	f.m_quantityKeyword = quantity;
	f.m_valueUnit = valueUnit;
	f.m_timeUnit = "h";
	f.m_projectFile = "wall.v6p";
	f.m_startYear = 2020;
	f.m_indices = { 0 };
	f.m_asciiPrecision = 15;
	f.writeHeader();
	for (std::size_t i = 0; i < times.size(); ++i)
		f.appendData(times[i], std::vector<double>{ values[i] });
	f.closeFile();
}

/*! Hourly series built piece by piece: hours of constant temperature (C) and humidity (%). */
struct Surface {
	std::vector<double> t, T, RH;
	double step = 3600;

	Surface & add(unsigned int points, double temperature, double rh) {
		for (unsigned int i = 0; i < points; ++i) {
			t.push_back(step * t.size());
			T.push_back(temperature);
			RH.push_back(rh);
		}
		return *this;
	}
	/*! Writes both files of the mould check into the directory. */
	void write(const std::string & directory, const std::string & tUnit = "C", const std::string & rhUnit = "%") const {
		std::vector<double> temps = T, rhs = RH;
		if (tUnit == "K")
			for (double & v : temps)
				v += 273.15;
		if (rhUnit == "---")
			for (double & v : rhs)
				v /= 100;
		writeResultFile(directory + "/Internal_MouldCheckTemperature.v6o", "Temperature", tUnit, t, temps);
		writeResultFile(directory + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", rhUnit, t, rhs);
	}
};

} // namespace VlrMouldTest

#endif // VlrMouldTestFilesH

/*	Small fixtures shared by the data-model tests that are not about XML: climate data of a
	standard year and the ID names of definition lists.
*/
#ifndef ProjectTestFixturesH
#define ProjectTestFixturesH

#include <string>
#include <vector>

#include "ZELM_ClimateDataLoader.h"

namespace VallornTest {

/*! Standard hourly year (8760 values, no time points) with constant temperature (C) and
	relative humidity (%).
*/
inline ZELM::ClimateDataLoader constantYear(double T, double phi) {
	ZELM::ClimateDataLoader c;
	c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE].assign(8760, T);
	c.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY].assign(8760, phi);
	c.m_dataTimePoints.clear();
	return c;
}

/*! The m_name members of a list of definitions, in list order. */
template <typename T>
std::vector<std::string> idNames(const std::vector<T> & list) {
	std::vector<std::string> t;
	for (const T & d : list)
		t.push_back(d.m_name);
	return t;
}

} // namespace VallornTest

#endif // ProjectTestFixturesH

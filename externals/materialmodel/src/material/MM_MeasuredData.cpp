/*	Measured data of a material. */
#include "MM_MeasuredData.h"

namespace MM {

void MeasuredData::read(const std::vector<std::string> & /*lines*/) {
	// the simulation engine keeps no measured data
}


void MeasuredData::clear() {
	m_series.clear();
	m_records.clear();
}

} // namespace MM

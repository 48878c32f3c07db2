/*	Measured data of a material (section MEASURED_DATA).

	Laboratory results kept with a material data set by the editing programs.
	The simulation engine does not read them: the section's lines are handed to
	read(), which takes nothing from them, so the record stays empty.
*/
#ifndef MM_MeasuredDataH
#define MM_MeasuredDataH

#include <array>
#include <map>
#include <string>
#include <vector>

namespace MM {

/*! Measured data record; value type. */
class MeasuredData {
public:
	/*! Numbers of one measurement: value, standard deviation, minimum, maximum,
		temperature and relative humidity of the test.
	*/
	typedef std::array<double, 6> Record;

	/*! Both maps empty. */
	MeasuredData() = default;

	/*! Takes nothing from the lines of the section (the engine does not use measured data). */
	void read(const std::vector<std::string> & lines);

	/*! Empties both maps. */
	void clear();

	/*! Series of values per key. */
	std::map<std::string, std::vector<double> >	m_series;
	/*! Fixed-size records per key. */
	std::map<std::string, Record>				m_records;
};

} // namespace MM

#endif // MM_MeasuredDataH

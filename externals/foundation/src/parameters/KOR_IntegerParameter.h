/*	Named integer value of project definitions (counts, kinds, indices).
	An integer parameter counts as given when its name is not empty.
*/
#ifndef KOR_IntegerParameterH
#define KOR_IntegerParameterH

#include <string>

namespace KOR {

/*! A named signed 32-bit integer. Plain value type. */
class IntegerParameter {
public:
	/*! Empty name, value 0. */
	IntegerParameter() = default;
	/*! Name and value. */
	IntegerParameter(const std::string & name, int value) : m_name(name), m_value(value) {}

	/*! Assigns name and value. */
	void set(const std::string & name, int value) { m_name = name; m_value = value; }
	/*! Empty name, value 0. */
	void clear() { m_name.clear(); m_value = 0; }

	/*! Equal when names and values are equal. */
	bool operator==(const IntegerParameter & other) const { return m_value == other.m_value && m_name == other.m_name; }
	/*! Negation of operator==. */
	bool operator!=(const IntegerParameter & other) const { return !operator==(other); }

	/*! Keyword name; empty means not set. */
	std::string		m_name;
	/*! The value. */
	int				m_value = 0;
};

} // namespace KOR

#endif // KOR_IntegerParameterH

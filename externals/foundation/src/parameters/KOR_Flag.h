/*	Named boolean of project definitions.
	A flag counts as given when its name is not empty, and as on only when it is
	given and its state is true (isEnabled()).
*/
#ifndef KOR_FlagH
#define KOR_FlagH

#include <string>

namespace KOR {

/*! A named boolean. Plain value type. */
class Flag {
public:
	/*! Empty name, state false. */
	Flag() = default;
	/*! Name and state. */
	Flag(const std::string & name, bool state) : m_name(name), m_state(state) {}
	/*! Refused: a C text would silently convert to bool. */
	Flag(const std::string & name, const char * text) = delete;

	/*! Assigns the name, then reads the state from the lower-cased text: "1", "yes", "true"
		give true; "0", "no", "false" give false. Any other text throws
		"Invalid value '%2' for flag '%1'!" ("[Flag::set]"); the name is then assigned and the
		state keeps its previous value.
	*/
	void set(const std::string & name, const std::string & text);
	/*! Same as the text form (a C text must not pick the bool overload). */
	void set(const std::string & name, const char * text) { set(name, std::string(text)); }
	/*! Assigns name and state. */
	void set(const std::string & name, bool state) { m_name = name; m_state = state; }
	/*! Empty name, state false. */
	void clear() { m_name.clear(); m_state = false; }

	/*! True when the flag is given (name not empty) and its state is true. */
	bool isEnabled() const { return !m_name.empty() && m_state; }

	/*! Equal when names and states are equal. */
	bool operator==(const Flag & other) const { return m_state == other.m_state && m_name == other.m_name; }
	/*! True when the states or the names differ. */
	bool operator!=(const Flag & other) const { return !operator==(other); }

	/*! Keyword name; empty means not set. */
	std::string		m_name;
	/*! The state. */
	bool			m_state = false;
};

} // namespace KOR

#endif // KOR_FlagH

/*	Parameter block of one material model ("[MODEL]" block of a function section).

	A block holds the model type (the "TYPE" line), named parameters kept as
	written texts and named functions. Which parameters and functions a model
	uses is decided by the section that evaluates it.
*/
#ifndef MM_ModelDataContainerH
#define MM_ModelDataContainerH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

namespace MM {

/*! One model parameter block; a value type (copies are deep). */
class ModelDataContainer {
public:
	/*! Adds the lines of a block text (lines separated by line feeds) to the container;
		the container is not cleared first.
		Throws KOR::Exception "Error reading model data!" ("[ModelDataContainer::read]")
		on top of the line's error.
	*/
	void read(const std::string & blockText);
	/*! Same for a list of lines; lines containing "[MODEL]" are skipped. */
	void read(const std::vector<std::string> & lines);

	/*! Writes the block as text with the given indentation (blanks). Writes nothing when the
		type is empty or the block has neither parameters nor functions.
	*/
	void write(std::ostream & out, unsigned int indent) const;

	/*! The binary form keeps no block content: reads nothing. */
	void readBinary(std::istream & in);
	/*! The binary form keeps no block content: writes nothing. */
	void writeBinary(std::ostream & out) const;

	/*! Empties type, parameters and functions. */
	void clear();

	/*! The value text of a parameter, empty when the block has no such parameter. */
	std::string parameter(const std::string & name) const;

	/*! Model type (value of the "TYPE" line). */
	std::string									m_type;
	/*! Parameters: name -> value text as written. */
	std::map<std::string, std::string>			m_parameters;
	/*! Functions: name -> spline. */
	std::map<std::string, KOR::LinearSpline>	m_functions;

private:
	/*! Reads lines, textForm: a missing x/y line reads as empty text. */
	void readLines(const std::vector<std::string> & lines, bool textForm);
};

} // namespace MM

#endif // MM_ModelDataContainerH

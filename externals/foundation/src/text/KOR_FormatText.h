/*	Message texts with numbered placeholders.

	A FormatText holds a text such as "Invalid value to '--%1' option." split
	into literal pieces and placeholders. Each arg() call supplies the next
	argument; str() substitutes argument k for every "%k". Every variable
	error and message text of the package is built this way.
*/
#ifndef KOR_FormatTextH
#define KOR_FormatTextH

#include <string>
#include <vector>
#include <cstdint>
#include <cstddef>

namespace KOR {

class Path;
class Unit;
class MultiLanguageString;

/*! A text with placeholders "%1", "%2", ... filled by a chain of arg() calls.
	"%%" gives one percent sign; a '%' not followed by a digit or '%' stays as it is.
	Placeholders without matching argument (and "%0") reappear unchanged in str().
*/
class FormatText {
public:
	/*! Parses the format text.
		Throws KOR::Exception "Could not convert '%1' into value." ("[string2val]")
		when a placeholder number does not fit into 32 bits.
	*/
	explicit FormatText(const std::string & formatString);
	/*! Convenience for literal C texts. */
	explicit FormatText(const char * formatString);

	/*! Adds a text argument, aligned in a field of the given width (padded with blanks, never cut). */
	FormatText & arg(const std::string & s, int fieldWidth = 0, bool alignLeft = false);
	/*! Adds a C text argument (same as the std::string overload). */
	FormatText & arg(const char * s, int fieldWidth = 0, bool alignLeft = false);
	/*! Adds a signed integer, right aligned in the field width. */
	FormatText & arg(int i, int fieldWidth = 0);
	/*! Adds an unsigned integer, right aligned in the field width. */
	FormatText & arg(unsigned int i, int fieldWidth = 0);
	/*! Adds a 64-bit count, right aligned in the field width. */
	FormatText & arg(std::size_t i, int fieldWidth = 0);
	/*! Adds a real number.
		With format 'g' and width 0: "1.#QNAN" for NaN, otherwise 6 significant digits
		in general notation. Otherwise: 'f' fixed, 'e'/'E' scientific (lower-case
		exponent), other characters general notation; right aligned in the field width
		with the given precision (negative: 6), padded with the fill character.
	*/
	FormatText & arg(double d, int fieldWidth = 0, char format = 'g', int precision = -1, const char & fillChar = ' ');
	/*! Adds a path argument (its UTF-8 text), see KOR_Path.h. */
	FormatText & arg(const Path & p, int fieldWidth = 0, bool alignLeft = false);
	/*! Adds a unit argument (its name), see KOR_Unit.h. */
	FormatText & arg(const Unit & u, int fieldWidth = 0, bool alignLeft = false);
	/*! Adds the English ("en") text of a multi-language text, without falling back to the
		language-independent text, right aligned in the field width. See KOR_MultiLanguageString.h.
	*/
	FormatText & arg(const MultiLanguageString & s, int fieldWidth = 0);

	/*! Returns the text with all placeholders substituted. */
	std::string str() const;

private:
	/*! One piece: literal text (non-empty) or placeholder (empty text, number N). */
	struct Piece {
		std::string		m_text;
		unsigned int	m_number;
	};

	void parse(const std::string & formatString);

	std::vector<Piece>			m_pieces;
	std::vector<std::string>	m_args;
};

} // namespace KOR

#endif // KOR_FormatTextH

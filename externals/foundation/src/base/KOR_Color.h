/*	Colour value of material and quantity definitions.

	A colour has red, green, blue and alpha components (0..255) and is read from
	HTML-style texts ("#rrggbb", "#aarrggbb"), from decimal numbers and from
	keyword lines "COLOUR = #rrggbb" of material files.
*/
#ifndef KOR_ColorH
#define KOR_ColorH

#include <iosfwd>
#include <string>

namespace KOR {

/*! A colour with name text and red, green, blue and alpha components. */
class Color {
public:
	/*! Empty name, all four components 1. */
	Color() = default;
	/*! From a packed value 0xAARRGGBB; empty name. */
	explicit Color(unsigned int argb);

	/*! From a packed value 0x00BBGGRR (as Windows stores colours); alpha 255. */
	static Color fromBGR(unsigned int bgr);

	/*! Reads a colour text:
		- '#' and hexadecimal digits: "#rrggbb" (alpha 255; any text shorter than 8
		  characters counts as this form) or "#aarrggbb";
		- a decimal number: above 0x7FFFFFFF taken as 0xAARRGGBB, otherwise as
		  0x00BBGGRR with alpha 255.
		Throws "Cannot convert string into a color." ("[Color::fromHtml]") when no number
		can be read.
	*/
	static Color fromHtml(const std::string & html);

	/*! Reads keyword lines "KEYWORD = value" (separated by line feeds). A line with the
		keyword "COLOUR" or "COLOR" sets this colour from its value (fromHtml(), alpha 0
		becomes 255); other keywords are ignored; a later colour line replaces an earlier one.
		Throws KOR::Exception "Error reading colour from data:\n<data>" ("[Color::read]") on
		top of "Keyword expected" (a line without '=') or "Invalid parameter for keyword
		COLOUR." (a value fromHtml() cannot read). On failure the colour may hold the value
		of an earlier colour line of the same text.
	*/
	void read(const std::string & data);

	/*! Packed value blue + green*2^8 + red*2^16 + alpha*2^24 (0xAARRGGBB for components 0..255). */
	unsigned int argb() const;

	/*! "#" and the lower-case hexadecimal digits of argb(), zero-filled to 8 digits, so that
		fromHtml() reads every colour back with its alpha (also alpha 0, which a 6-digit text
		would turn into 255).
	*/
	std::string toHtml() const;
	/*! "#" and the lower-case hexadecimal digits of argb(): 8 digits when alpha is not 0,
		otherwise 6 digits.
	*/
	std::string hexText() const;

	/*! Writes one keyword line: indentation blanks, "COLOUR" left-aligned in 24 columns,
		" = ", toHtml(), a line feed.
		\param out Output stream.
		\param indent Number of blanks before the keyword.
	*/
	void write(std::ostream & out, unsigned int indent) const;

	/*! Equal when name and all four components are equal. */
	bool operator==(const Color & other) const;
	/*! Negation of operator==. */
	bool operator!=(const Color & other) const { return !operator==(other); }

	/*! Name of the colour (not set by the operations of this class). */
	std::string m_name;
	/*! Red component, 0..255. */
	int			m_red = 1;
	/*! Green component, 0..255. */
	int			m_green = 1;
	/*! Blue component, 0..255. */
	int			m_blue = 1;
	/*! Alpha component (255 opaque), 0..255. */
	int			m_alpha = 1;
};

} // namespace KOR

#endif // KOR_ColorH

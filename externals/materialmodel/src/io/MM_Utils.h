/*	Shared constants and small helpers of the material model.

	- physical constants used by the storage and transport functions,
	- the power of ten of the logarithmic material functions,
	- the column layout helpers of the material file writer,
	- the decoding of the version text of the material file header,
	- the process-wide switch for strict material checks,
	- small text helpers of the section readers.
*/
#ifndef MM_UtilsH
#define MM_UtilsH

#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace KOR {
	class LinearSpline;
}

namespace MM {

/*! Gas constant of water vapour in J/(kg K). */
const double GAS_CONSTANT_VAPOR		= 461.89;
/*! Density of liquid water in kg/m3. */
const double RHO_WATER				= 1000;
/*! Vapour diffusion coefficient in air in m2/s (at DIFFUSION_REFERENCE_TEMPERATURE). */
const double DIFFUSION_COEFF_AIR	= 2.662e-5;
/*! Reference temperature of the vapour diffusion coefficient in K. */
const double DIFFUSION_REFERENCE_TEMPERATURE = 296.15;
/*! Temperature at which the preparation evaluates storage functions, in K. */
const double PREPARATION_TEMPERATURE = 293.15;
/*! Largest finite double, upper bound of the parameter checks. */
const double MAX_DOUBLE				= 1.7976931348623157e308;
/*! Smallest accepted value of parameters that must be positive. */
const double MIN_POSITIVE_PARAMETER	= 1e-20;

/*! ln 10. */
const double LN10					= 2.302585092994045684;

/*! 10^x for the logarithmic material functions (conductivities, capillary pressures), by one
	exponential: a general power costs about twice as much, and the two differ by a few units of
	the last digit (relative deviation below 1e-14 for |x| < 30).
*/
inline double pow10(double x) { return std::exp(LN10*x); }

/*! Column width used by all keyword lines of the material file writer. */
const unsigned int KEYWORD_COLUMN_WIDTH = 24;

/*! Writes the start of a keyword line: the indentation text, the keyword left-aligned in
	a field of the column width (padded with blanks, never cut) and " = ".
	The caller writes the value and the line end. Returns the stream.
*/
std::ostream & writeKeywordLine(std::ostream & out, const std::string & indent, unsigned int width,
								const std::string & keyword);

/*! Writes a function entry: the indentation, "FUNCTION = " left-aligned in the column width,
	the function name and a line end, then the x and y lines of the spline indented by
	(indent length + 4) blanks. Writes nothing for a spline without points. Returns the stream.
*/
std::ostream & writeFunction(std::ostream & out, const std::string & indent, unsigned int width,
							 const KOR::LinearSpline & spline, const std::string & name);

/*! Decodes the version text of a material file header.
	\param majorText Bytes 8-11 of the header read as little-endian integer (" 006").
	\param minorText Bytes 12-15 read the same way (".002").
	\return (major << 8) | minor, each part 100*d1 + 10*d2 + d3 of the group's second,
		third and fourth character (character code minus '0', digits are not checked).
*/
unsigned int decodeVersionText(std::uint32_t majorText, std::uint32_t minorText);

/*! Switches strict material checks on or off (process-wide, off by default).
	With strict checks, problems of the liquid transport functions that otherwise only
	warn stop the preparation. Set before materials are prepared.
*/
void setStrictMaterialChecks(bool strict);
/*! True when strict material checks are switched on. */
bool strictMaterialChecks();

/*! Reads a spline from an x line and a y line (KOR::LinearSpline::read) and refuses values
	that are not finite numbers ("nan", "inf"), which no material function may hold.
	The spline is replaced only on success.
	Throws KOR::Exception (the spline reader's messages, or "Function values must be finite
	numbers." with function id funcId).
*/
void readFunctionValues(KOR::LinearSpline & spline, const std::string & xLine, const std::string & yLine,
						const char * funcId);

/*! Splits a "KEYWORD = value" line into keyword and trimmed value.
	Throws KOR::Exception with function id funcId: "Expected keyword, got '<line>'!" for a line
	without '=', "Missing value for keyword '<keyword>'!" for an empty value.
*/
void splitKeywordLine(const std::string & line, std::string & keyword, std::string & value, const char * funcId);

/*! Fetches the x and y lines of the function entry at line index i (the two lines after it).
	In the text form a missing line reads as empty text (which the spline reader refuses);
	otherwise false is returned when fewer than two lines follow.
*/
bool functionValueLines(const std::vector<std::string> & lines, std::size_t i, bool textForm,
						std::string & xLine, std::string & yLine);

/*! Section keyword of a transport section for a material direction: the base keyword for
	direction 0, with "_V" for 1 and "_W" for 2. Returns false for any other direction.
*/
bool directionalSectionTitle(const std::string & baseKeyword, int direction, std::string & title);

/*! Splits a text at line feeds into lines (a trailing carriage return of each line is
	removed; a final line feed does not add an empty line).
*/
std::vector<std::string> splitLines(const std::string & text);

} // namespace MM

#endif // MM_UtilsH

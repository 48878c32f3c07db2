/*	Readers of the parts that the condition and section elements of the project file share:
	required attributes, and parameters, flags and integer parameters whose names are
	keywords of a keyword list category and which are stored in the array entry of that
	keyword's enumeration value.

	All errors are KOR::Exception with the function id of the calling reader, so that a
	reader that uses these functions reports exactly as if it read the parts itself.
	Element form errors of the element readers (std::runtime_error) pass unchanged.
*/
#ifndef VALLORN_KeywordElementsH
#define VALLORN_KeywordElementsH

#include <string>

class TiXmlElement;

namespace KOR {
class Flag;
class IntegerParameter;
class Parameter;
}

namespace VALLORN {

/*! The value of a required attribute of an element.
	Throws KOR::Exception(missingMsg, funcId) when the element has no such attribute.
	\return The attribute text, owned by the element.
*/
const char * requiredAttribute(const TiXmlElement * element, const char * attribName,
							   const char * missingMsg, const char * funcId);

/*! Stores a parameter value in paras[idx], idx being the enumeration value of name in the
	keyword list category; the keyword becomes the parameter name (see setParameterFromElement()).
	The lookup error of an unknown name is thrown unchanged. A unit of another dimension than
	the keyword's unit in the keyword list throws (KOR::requireUnitDimension(), with funcId), and
	so does a temperature difference (an amplitude, a shift, a control band) given in C: its
	conversion into K would add the 273.15 K of the zero point.
	\param paras Array indexed by the enumeration values of category.
*/
void setKeywordParameter(KOR::Parameter * paras, const char * category, const std::string & name,
						 double value, const std::string & unit, const char * funcId);

/*! Reads a "KOR:Parameter" element into the entry of paras selected by its name in the
	category (readParameterElement(), then setKeywordParameter()).
*/
void readKeywordParameter(const TiXmlElement * element, const char * category, KOR::Parameter * paras,
						  const char * funcId);

/*! Sets flags[idx] from the text ("1"/"true" and so on, see KOR::Flag::set()), idx being the
	enumeration value of name in the keyword list category; the keyword becomes the flag name.
	The lookup error of an unknown name is thrown unchanged.
*/
void setKeywordFlag(KOR::Flag * flags, const char * category, const std::string & name, const std::string & text);

/*! Reads a "KOR:Flag" element (required "name" attribute, the value as text) into the entry of
	flags selected by its name in the category (see setKeywordFlag()).
*/
void readKeywordFlag(const TiXmlElement * element, const char * category, KOR::Flag * flags);

/*! Reads an element whose tag is a keyword of the category: its text is an integer (read in the
	classic locale) stored in the entry of intParas selected by the tag, under the keyword.
	Throws KOR::Exception "Invalid parameter value for '<tag>' property." with funcId when the
	text does not start with an integer.
*/
void readKeywordIntParameter(const TiXmlElement * element, const char * category, KOR::IntegerParameter * intParas,
							 const char * funcId);

} // namespace VALLORN

#endif // VALLORN_KeywordElementsH

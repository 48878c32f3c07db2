/*	Writers of the parts that the section writers of the project file share.

	Parameters, integer parameters and flags of the data model are written in the forms
	that the readers of VALLORN_KeywordElements.h take back: a parameter as "KOR:Parameter"
	with its name, the name of its input/output unit and its value in that unit; an integer
	parameter as an element named by the parameter; a flag as "KOR:Flag" with its name and
	"true" or "false". The keyword of an enumeration value comes from the keyword list.
*/
#ifndef VALLORN_WriteElementsH
#define VALLORN_WriteElementsH

#include <string>

class TiXmlElement;
class TiXmlNode;

namespace KOR {
class Flag;
class IntegerParameter;
class Parameter;
}

namespace VALLORN {

/*! Appends "KOR:Parameter" (attributes "name" and "unit") with the value converted into the
	parameter's input/output unit, 10 significant digits.
*/
void writeParameterXML(TiXmlNode * parent, const KOR::Parameter & para);

/*! Appends an element named by the integer parameter's name, its value in decimal as text. */
void writeIntParameterXML(TiXmlNode * parent, const KOR::IntegerParameter & para);

/*! Appends "KOR:Flag" with the attribute "name" and the text "true" when the flag is set and
	on, else "false".
*/
void writeFlagXML(TiXmlNode * parent, const KOR::Flag & flag);

/*! Appends every given parameter of the array (name not empty) in index order; with defaults
	(an array of the same size) and writeCompleteForm false only those that differ from their
	default. \param defaults nullptr: every given parameter.
*/
void writeParametersXML(TiXmlNode * parent, const KOR::Parameter * paras, const KOR::Parameter * defaults, int n,
						bool writeCompleteForm);

/*! As writeParametersXML() for integer parameters. */
void writeIntParametersXML(TiXmlNode * parent, const KOR::IntegerParameter * paras, const KOR::IntegerParameter * defaults,
						   int n, bool writeCompleteForm);

/*! As writeParametersXML() for flags. */
void writeFlagsXML(TiXmlNode * parent, const KOR::Flag * flags, const KOR::Flag * defaults, int n, bool writeCompleteForm);

/*! Appends an element whose text is the keyword of index in the keyword list category.
	Throws the keyword list's error for an index without keyword.
*/
TiXmlElement * writeKeywordElementXML(TiXmlNode * parent, const char * elementName, const char * category, int index);

/*! Appends the comment before a section, the section element and returns it; the caller
	appends the separator comment (KOR::appendSeparatorComment()) after filling it.
	\param comment Text of the comment before the element; nullptr for none.
*/
TiXmlElement * beginSectionXML(TiXmlNode * parent, const char * comment, const char * elementName);

} // namespace VALLORN

#endif // VALLORN_WriteElementsH

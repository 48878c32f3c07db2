/*	The child loop of the section and definition readers of the project file. */
#ifndef VALLORN_ReadChildElementsH
#define VALLORN_ReadChildElementsH

#include <exception>
#include <string>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

namespace VALLORN {

/*! Calls readChild(child, tag) for every child element of element, in document order, tag being
	the child's element name. An error while reading a child ends the loop and is reported with the
	child's tag and the caller's funcId: a KOR::Exception is wrapped into childErrorMsg (%1 the tag),
	any other std::exception (such as the element form errors of the element readers) becomes the
	single message childStdErrorMsg (%1 its text, %2 the tag).
	\param readChild Callable (const TiXmlElement *, const std::string &).
*/
template <typename ReadChild>
void readChildElements(const TiXmlElement * element, const char * childErrorMsg, const char * childStdErrorMsg,
					   const char * funcId, ReadChild readChild)
{
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & tag = c->ValueStr();
		try {
			readChild(c, tag);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(childErrorMsg).arg(tag), funcId);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatText(childStdErrorMsg).arg(ex.what()).arg(tag), funcId);
		}
	}
}

} // namespace VALLORN

#endif // VALLORN_ReadChildElementsH

/*	One entry of the project's Materials section.

	A material reference gives a material a display name (which material assignments
	refer to), the path of its material file (usually beginning with a placeholder such as
	"${Material Database}"), a colour and a hatch code for the editors. The material set-up
	resolves the path and reads the file.
*/
#ifndef VALLORN_MaterialReferenceH
#define VALLORN_MaterialReferenceH

#include <string>

#include "KOR_Color.h"
#include "KOR_Path.h"

class TiXmlElement;

namespace VALLORN {

/*! A named material file with display attributes. Plain value type. */
class MaterialReference {
public:
	/*! Empty name and path, default colour (all components 1), hatch code 0. */
	MaterialReference() = default;

	/*! Reads a "MaterialReference" element: optional attributes "name" (missing gives an empty
		name), "color" (a colour text of KOR::Color::fromHtml) and "hatchCode" (a decimal integer);
		the element text is the material file path.
		Throws KOR::Exception ("[MaterialReference::readXML]") "Error decoding color from string
		'%1'." (stacked on the colour error) and "Error decoding hatch code from string '%1'.".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "MaterialReference" element (nothing when the file path is empty): attribute
		"name", then "color" (KOR::Color::toHtml()) and "hatchCode" in the complete form or when
		they differ from the defaults, and the file path with its placeholder as text.
	*/
	void writeXML(TiXmlElement * parent, bool writeCompleteForm) const;

	/*! Name that material assignments refer to. */
	std::string		m_name;
	/*! Material file (may start with a placeholder). */
	KOR::Path		m_filePath;
	/*! Display colour. */
	KOR::Color		m_color;
	/*! Hatch pattern code of the editors. */
	int				m_hatchCode = 0;
};

} // namespace VALLORN

#endif // VALLORN_MaterialReferenceH

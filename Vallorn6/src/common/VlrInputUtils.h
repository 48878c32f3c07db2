/*	Copying check boxes and line edits into the flag and parameter arrays of the project. */
#ifndef VlrInputUtilsH
#define VlrInputUtilsH

#include <QString>

class QCheckBox;

namespace KOR {
	class Flag;
	class Parameter;
}

namespace Wendle {
	class ValidatingLineEdit;
}

namespace VlrInputUtils {

/*! Element index of the flag array: cleared when the box shows the default (so that it is not
	written), else the keyword of index in the category with the box's state.
*/
void setFlag(const QCheckBox * checkbox, const char * keywordCategory, int index, KOR::Flag * flagArray, bool defaultValue);

/*! Element index of the parameter array: the keyword of index as name, the edit's value in the
	named unit. Throws "Unit '%1' not found." for an unknown unit name.
*/
void setParameterFromLineEdit(const Wendle::ValidatingLineEdit * lineEdit, const char * keywordCategory, int index,
							  KOR::Parameter * parameterArray, const QString & unitName);

} // namespace VlrInputUtils

#endif // VlrInputUtilsH

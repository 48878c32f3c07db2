/*	Small helpers the interface pages share: keyword texts for combo boxes, parameter and flag
	names, the numeric input check and the log entry for stored data a page cannot show.
*/
#ifndef VlrInterfacePageUtilsH
#define VlrInterfacePageUtilsH

#include <string>

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace KOR {
	class Exception;
}
namespace Wendle {
	class ValidatingLineEdit;
}

namespace VlrInterfacePage {

/*! "%1 [%2]": the translated description (context "KeywordListQt") and the keyword. */
QString keywordText(const char * category, int index);
/*! The keyword of Interface::para_t p. */
std::string paraName(int p);
/*! The keyword of Interface::flag_t f. */
std::string flagName(int f);

/*! True when every edit that is enabled holds a valid value; else the first invalid one gets
	the focus, its text is selected and "A valid numeric value is required." is shown in a
	critical box titled "Input error".
*/
bool checkEnabledEdits(QWidget * parent, std::initializer_list<Wendle::ValidatingLineEdit *> edits);

/*! Logs the exception's message stack and then the page's own line as errors. */
void logInvalidData(const KOR::Exception & ex, const char * line, const char * functionId);

/*! A label and a validating line edit in a grid row, with object names. */
Wendle::ValidatingLineEdit * addLineEdit(QWidget * page, QGridLayout * grid, int row, const char * labelName,
										 const QString & labelText, const char * editName, QLabel ** label = nullptr);

extern const char * const MSG_INVALID_DATA;
extern const char * const MSG_INVALID_UNIT;

} // namespace VlrInterfacePage

#endif // VlrInterfacePageUtilsH

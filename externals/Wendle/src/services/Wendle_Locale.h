/*	The program's number format. */
#ifndef Wendle_LocaleH
#define Wendle_LocaleH

#include <QLocale>

namespace Wendle {

/*! The default QLocale without group separators: numbers are written without them and
	texts that contain them are not numbers ("1,5" is no number in an English locale,
	"1.5" none in a German one). toDouble() and toString() as in QLocale.
*/
class Locale : public QLocale {
public:
	Locale();
};

} // namespace Wendle

#endif // Wendle_LocaleH

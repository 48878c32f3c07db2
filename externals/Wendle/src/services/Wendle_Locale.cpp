/*	The program's number format. */
#include "Wendle_Locale.h"

namespace Wendle {

Locale::Locale() :
	QLocale(QLocale())
{
	setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}

} // namespace Wendle

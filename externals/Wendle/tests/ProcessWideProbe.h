/*	A shared library that stands in for a library of the package (the charting library)
	that links the foundation and Wendle like the program that loads it.
*/
#ifndef ProcessWideProbeH
#define ProcessWideProbeH

#include <string>

namespace KOR {
	class MessageHandler;
}
namespace Wendle {
	class LanguageHandler;
}

namespace WendleProbe {

/*! Sends a message from inside the library. */
void sendMessage(const std::string & text);
/*! The handler the library sees as current. */
KOR::MessageHandler * currentHandler();
/*! The language handler the library sees. */
Wendle::LanguageHandler * languageHandler();
/*! Converts a value between two units through the unit list the library sees. */
double convert(double value, const std::string & from, const std::string & to);

} // namespace WendleProbe

#endif // ProcessWideProbeH

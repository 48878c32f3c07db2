/*	The message handler of the graphical solver's start-up: collects every message as one
	text entry for the information dialog, prints and logs nothing.
*/
#ifndef ConsoleMessageHandlerH
#define ConsoleMessageHandlerH

#include <string>
#include <vector>

#include <KOR_MessageHandler.h>

/*! Collects messages (see file comment). */
class ConsoleMessageHandler : public KOR::MessageHandler {
public:
	ConsoleMessageHandler() = default;

	/*! Appends the text as one entry: two blanks per indentation level, then the text without
		its one final line feed. Empty texts are ignored; type, function id and level are not used.
	*/
	void msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) override;

	/*! The collected entries, in arrival order. */
	std::vector<std::string>	m_messages;
};

#endif // ConsoleMessageHandlerH

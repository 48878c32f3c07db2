/*
 * Turns each non-empty message into one indented entry of the list, clamping a negative
 * indentation to none.
 */
#include "ConsoleMessageHandler.h"

#include <algorithm>

void ConsoleMessageHandler::msg(const std::string & msg, KOR::msg_type_t, const char *, int) {
	if (msg.empty())
		return;
	std::string entry(static_cast<std::size_t>(std::max(0, indentation()) * 2), ' ');
	if (msg.back() == '\n')
		entry.append(msg, 0, msg.size() - 1);
	else
		entry += msg;
	m_messages.push_back(entry);
}

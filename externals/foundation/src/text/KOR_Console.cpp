/*	Console interaction of the command-line programs. */
#include "KOR_Console.h"

#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace KOR {

namespace {
const char * const MSG_PRESS_KEY = "Press any key to continue . . . ";
}

void waitForKeyPress() {
	if (!::isatty(STDIN_FILENO))
		return;
	termios saved;
	if (::tcgetattr(STDIN_FILENO, &saved) != 0)
		return;
	// non-canonical mode without echo: one key is enough, no Enter needed; switched before the
	// prompt appears, so that a key typed right after the prompt is not held back
	termios raw = saved;
	raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
	raw.c_cc[VMIN] = 1;
	raw.c_cc[VTIME] = 0;
	if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0)
		return;
	std::cout << MSG_PRESS_KEY << std::flush;
	char c;
	(void)::read(STDIN_FILENO, &c, 1);
	::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	std::cout << std::endl;
}

} // namespace KOR

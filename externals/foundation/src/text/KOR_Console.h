/*	Console interaction of the command-line programs. */
#ifndef KOR_ConsoleH
#define KOR_ConsoleH

namespace KOR {

/*! Prints "Press any key to continue . . . " and waits for one key press (no Enter needed), but
	only when standard input is a terminal: without a terminal (scripts, continuous integration,
	a detached start) nobody could press a key, and the function returns at once.
*/
void waitForKeyPress();

} // namespace KOR

#endif // KOR_ConsoleH

/*	Set-up every graphical program and the GUI test harness runs once the QApplication
	(or QGuiApplication) exists.
*/
#ifndef Wendle_PlatformH
#define Wendle_PlatformH

#include <string>
#include <vector>

namespace Wendle {

/*! The command line without the options that the application object takes itself
	("-platform <name>", "-style <name>", "-display <name>", "-geometry <spec>", "-reverse" and
	alike, also written with '='), so that a program can check the rest of it, its own
	options, before the application object exists. argv[0] stays first; the pointers are
	argv's own.
*/
std::vector<char *> withoutToolkitOptions(int argc, char * argv[]);

/*! True when the program has somewhere to show its windows: a platform chosen with
	QT_QPA_PLATFORM, or an X or Wayland display (DISPLAY, WAYLAND_DISPLAY). Without one the
	application object would abort the program.
*/
bool displayAvailable();

/*! The message of a graphical program started without a display (see displayAvailable()). */
std::string noDisplayMessage(const std::string & program);

/*! Makes the program behave alike on every machine:
	- the Windows fonts the forms name map to the DejaVu fonts (Consolas and Courier New
	  to DejaVu Sans Mono, Helvetica and Roboto to DejaVu Sans);
	- the C library writes and reads numbers with a decimal point (setlocale(LC_NUMERIC, "C"),
	  which QApplication's constructor changes to the user's locale; XML writers would
	  otherwise write decimal commas);
	- file names and local 8-bit texts are UTF-8, also when LANG is unset.
	Call after the application object is created.
*/
void setupPlatform();

} // namespace Wendle

#endif // Wendle_PlatformH

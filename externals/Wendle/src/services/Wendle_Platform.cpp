/*	Platform set-up of the graphical programs. */
#include "Wendle_Platform.h"

#include <QtGlobal>

#include <string>

#include <clocale>

#include <QFont>

#include "Wendle_QtCompat.h"

namespace Wendle {

// Start-up helpers for graphical programs that share no state: font substitutes and number format,
// a filter for toolkit options, and a display test with its error text. LC_NUMERIC "C" makes the C
// library's number functions use a decimal point. On Unix, Qt's application constructor applies
// the environment's locale, so this has to run after it to last.
void setupPlatform() {
	QFont::insertSubstitution(QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"));
	QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"));
	QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans"));
	QFont::insertSubstitution(QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans"));
	std::setlocale(LC_NUMERIC, "C");
	setUtf8LocaleCodec();
}


std::vector<char *> withoutToolkitOptions(int argc, char * argv[]) {
	// the options of QGuiApplication and QApplication with a value, and those without
	static const char * const WITH_VALUE[] = { "platform", "platformpluginpath", "platformtheme", "plugin", "style",
											   "stylesheet", "session", "display", "geometry", "qwindowgeometry",
											   "qwindowicon", "qwindowtitle", "qmljsdebugger" };
	static const char * const WITHOUT_VALUE[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };
	// Holds argv's own pointers, not copies, and no closing null: its size is the new argument
	// count.
	std::vector<char *> kept;
	for (int i = 0; i < argc; ++i) {
		if (i == 0 || argv[i] == nullptr || argv[i][0] != '-') {
			kept.push_back(argv[i]);
			continue;
		}
		// One or two dashes count alike: "--style=fusion" gives the name "style" with a joined
		// value.
		std::string name(argv[i] + (argv[i][1] == '-' ? 2 : 1));
		const std::size_t eq = name.find('=');
		const bool joined = eq != std::string::npos;
		name = name.substr(0, eq);
		bool toolkit = false;
		for (const char * o : WITHOUT_VALUE)
			toolkit = toolkit || (name == o && !joined);
		for (const char * o : WITH_VALUE)
			if (name == o) {
				// From "prog -platform offscreen file", "prog file" remains; the value is skipped
				// too, unless it is joined by "=" or the option comes last.
				toolkit = true;
				if (!joined && i + 1 < argc)
					++i;	// its value
			}
		if (!toolkit)
			kept.push_back(argv[i]);
	}
	return kept;
}


bool displayAvailable() {
	// A variable that is set but empty counts as unset. No connection to a display is tried.
	for (const char * variable : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
		if (!qEnvironmentVariableIsEmpty(variable))
			return true;
	return false;
}


std::string noDisplayMessage(const std::string & program) {
	return program + ": there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set; "
		   "QT_QPA_PLATFORM=offscreen runs the program without one). --help and --version need none.";
}

} // namespace Wendle

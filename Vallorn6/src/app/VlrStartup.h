/*	Pieces of the program start that the tests reach: the Qt diagnostics on standard output
	and the guarded construction of the main window.
*/
#ifndef VlrStartupH
#define VlrStartupH

#include <functional>

#include <QtGlobal>

class QString;

/*! Qt message handler of the program: every diagnostic as one UTF-8 line on standard output. */
void vlrQtMessageOutput(QtMsgType type, const QMessageLogContext & context, const QString & msg);

/*! Runs the construction of the main window. An exception is logged (its whole message stack)
	and shown in a critical message box; the caller then ends the program with exit code 1.
	\return true when the construction succeeded.
*/
bool vlrConstructGuarded(const std::function<void()> & construct);

#endif // VlrStartupH

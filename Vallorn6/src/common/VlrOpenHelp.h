/*	Opening help pages and other addresses from a window, with a message when the desktop
	cannot open them.

	The desktop's URL handler returns false when there is no program for an address (no web
	browser, no PDF viewer) and then only the platform writes a line to standard error. A
	user who pressed Help should learn that nothing will open, and which file it was, so that
	he can open it another way. Every Help button of the program goes through here.
*/
#ifndef VlrOpenHelpH
#define VlrOpenHelpH

#include "VlrSettings.h"

class QUrl;
class QWidget;

namespace VlrOpenHelp {

/*! Opens the help page of a topic (see VlrSettings::openHelpPage); when the desktop cannot
	open it, a message box on the parent names the file. The parent may be gone by the time
	the page opens (the online page is asked first): the message then has no parent.
*/
void openHelpPage(QWidget * parent, VlrSettings::URLType type, const QString & anchor = QString());

/*! Opens the address through VlrSettings::m_urlOpener; when that fails, shows
	showCannotOpen(). \return true when the address was opened.
*/
bool openUrl(QWidget * parent, const QUrl & url);

/*! The message that the desktop could not open the address: the file's path (or the web
	address) in full, and a button "Copy path" that puts it on the clipboard.
*/
void showCannotOpen(QWidget * parent, const QUrl & url);

/*! What the message names: the local path of a file address (without anchor), else the
	address as it is.
*/
QString shownLocation(const QUrl & url);

} // namespace VlrOpenHelp

#endif // VlrOpenHelpH

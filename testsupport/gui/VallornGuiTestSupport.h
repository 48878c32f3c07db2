/*	Helpers of the GUI tests (programs made with vallorn_add_gui_test, whose main creates
	the application object, see VallornGuiTestMain.cpp):

	- answerNextMessageBox(): runs code that opens a message box, clicks a button of it and
	  gives back its text; fails the test instead of hanging when no box appears;
	- expectNextMessageBox(): the same, giving back title and text;
	- watchNextMessageBox(): the same without failing, for tests that expect no box;
	- handleNextDialog(): runs code that opens a modal dialog, fills it and accepts or
	  rejects it; fails when no dialog appears;
	- waitFor(): runs the event loop until a condition holds (a signal, a child process);
	- activate(): shows a window and makes it the active one (focus and shortcuts as for a user);
	- runModals(): runs a step whose dialogs open one another, each handed once to a handler;
	- renderToPng(): draws a widget into a PNG file;
	- screenshot(): with VALLORN_SCREENSHOT_DIR set, saves the widget's window as
	  <dir>/<name>.png: grabbed from the screen on a real display (Xvfb), drawn otherwise;
	- LockedDir: a directory whose files cannot be replaced while it lives (failed writes);
	- clippedTexts(): the labels, buttons, combo boxes, group box titles, tabs and header
	  sections of a shown window that show less than their text, and the scroll areas that
	  scroll sideways; describe() writes them for a test message.
*/
#ifndef VallornGuiTestSupportH
#define VallornGuiTestSupportH

#include <functional>

#include <QFont>
#include <QList>
#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace VallornGuiTest {

/*! Longest time a helper waits, after the opener has returned, for a box or dialog that has
	to appear, in milliseconds. The wait ends as soon as it appears: the limit only keeps a
	missing one from hanging the test, and is generous for a loaded machine.
*/
const int DEFAULT_MODAL_TIMEOUT_MS = 30000;

/*! Longest time a check waits for the layouts of a window to settle (after a resize, a page
	change, the window manager's answer) before it reports what it finds: generous for a
	loaded machine; a check that holds at once does not wait.
*/
const int LAYOUT_SETTLE_TIMEOUT_MS = 20000;

/*! What watchNextMessageBox() saw. */
struct MessageBoxSeen {
	bool		appeared = false;
	QString		title;
	QString		text;
};

/*! Runs opener; when a QMessageBox becomes the active modal widget, prepare (may be empty)
	is called with it (to tick its check box, for example) and the button is clicked. A box
	that opener opens counts however long opener takes; after opener has returned, a box
	opened by a queued call is still waited for a short grace (at most timeoutMs), so that a
	test can also assert that no box appears. A second box is closed (test failure), so
	nothing hangs.
*/
MessageBoxSeen watchNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
								   const std::function<void(QMessageBox *)> & prepare = nullptr,
								   int timeoutMs = DEFAULT_MODAL_TIMEOUT_MS);

/*! As watchNextMessageBox(), for a box that has to appear: after opener has returned, it is
	waited for until it appears (a box that follows a signal, a child process's end for
	example), timeoutMs at most; none is a test failure. Returns what it showed.
*/
MessageBoxSeen expectNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
									const std::function<void(QMessageBox *)> & prepare = nullptr,
									int timeoutMs = DEFAULT_MODAL_TIMEOUT_MS);

/*! As expectNextMessageBox(); returns the box's text. */
QString answerNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
							 const std::function<void(QMessageBox *)> & prepare = nullptr,
							 int timeoutMs = DEFAULT_MODAL_TIMEOUT_MS);

/*! Runs opener; when a modal QDialog appears, fill (may be empty) is called with it, then it
	is accepted or rejected. As for answerNextMessageBox(), a dialog that appears after opener
	has returned is waited for, timeoutMs at most; none is a test failure.
	\return true when a dialog was handled.
*/
bool handleNextDialog(const std::function<void()> & opener, const std::function<void(QDialog *)> & fill, bool accept,
					  int timeoutMs = DEFAULT_MODAL_TIMEOUT_MS);

/*! Runs the event loop until the condition holds, timeoutMs at most: the wait for a signal,
	a child process or a server that GoogleTest can assert on (QTRY_ macros report to the Qt
	test framework only). \return the condition's last value.
*/
bool waitFor(const std::function<bool()> & condition, int timeoutMs = DEFAULT_MODAL_TIMEOUT_MS);

/*! Shows the widget's window and makes it the active window, so that focus, key presses and
	shortcuts reach it as they reach the window a user works in: waits for the window system
	to activate it (a window manager on a real display, at once offscreen), timeoutMs at
	most (on a real display only where scripts/with-xvfb.sh has set VALLORN_WINDOW_MANAGER);
	else, and where the window system has not, the application makes it active itself.
	\return true when it is the application's active window.
*/
bool activate(QWidget * widget, int timeoutMs = DEFAULT_MODAL_TIMEOUT_MS);

/*! Runs opener; each modal window that becomes active meanwhile is handed to handle once
	(handle closes it or leaves it to its own buttons).
*/
void runModals(const std::function<void()> & opener, const std::function<void(QWidget *)> & handle);

/*! Lays the widget out (shown on the current platform) and draws it into a PNG file.
	\return true when the file was written.
*/
bool renderToPng(QWidget * widget, const QString & filename);

/*! While alive, the files of a directory cannot be replaced or added: the owner's write
	permission is taken away, or, for root (whom permissions do not stop), the directory is
	made immutable. locked() tells whether that worked (tests skip otherwise).
*/
class LockedDir {
public:
	explicit LockedDir(const QString & path);
	~LockedDir();
	LockedDir(const LockedDir &) = delete;
	LockedDir & operator=(const LockedDir &) = delete;
	bool locked() const { return m_locked; }
private:
	QString	m_path;
	bool	m_locked = false;
};

/*! With VALLORN_SCREENSHOT_DIR set: shows the widget's window and saves it as
	<dir>/<name>.png, grabbed from the screen with its frame when the platform is a real
	display, drawn by renderToPng() on the offscreen platform. Without the variable nothing
	happens. \return the file written, empty when none.
*/
QString screenshot(QWidget * widget, const QString & name);

/*! A text that its widget shows cut: the widget's size is below what the text needs in the
	widget's font (for a header section or a tab, the section's or tab's size).
*/
struct ClippedText {
	QString		objectName;		///< object name of the widget (for a header: the view's)
	QString		className;		///< its class, e.g. "QLabel"
	QString		text;			///< the text that does not fit
	QSize		size;			///< the size it has
	QSize		needed;			///< the size its text needs
};

/*! All visible widgets of top (top included) whose text is clipped: non-wrapping labels
	narrower or lower than their text, wrapping labels lower than their text needs at their
	width or narrower than their longest word, push buttons, check boxes and radio buttons
	narrower than text, icon and the style's margins, combo boxes whose edit field is narrower
	than their widest item, group boxes narrower than their title, tabs narrower than their
	text or outside their bar, header sections narrower than their bold text (as a selected
	row shows them); also scroll areas with a resizable widget that show a horizontal scroll
	bar (their layout could wrap instead). Widgets of size zero (collapsed panes) are left out.
*/
QList<ClippedText> clippedTexts(QWidget * top);

/*! One line per finding: object name, class, text, size and needed size. */
QString describe(const QList<ClippedText> & clipped);

/*! A screen the clipped-text tests look at: its size and the application font's size. */
struct ScreenCase {
	const char *	name;		///< e.g. "Laptop9pt" (a test name part)
	QSize			screen;
	int				points;
	/*! The room a window has on it: the screen less 40 px each way for panel and frame. */
	QSize room() const { return screen - QSize(40, 40); }
};

/*! Laptop (1366x768) and desktop (1920x1080), each with 9 and 12 pt fonts. */
extern const ScreenCase SCREEN_CASES[4];

/*! Sets the application font to the case's points while alive; restores the font after. */
class ScreenFont {
public:
	explicit ScreenFont(const ScreenCase & c);
	~ScreenFont();
	ScreenFont(const ScreenFont &) = delete;
	ScreenFont & operator=(const ScreenFont &) = delete;
private:
	QFont	m_font;
};

/*! A shown window that sizes itself (a dialog, a message box) looked at for the screen of
	the case: one line per finding of clippedTexts() on each page of its tab widgets, and
	where its minimum size or the size it opened at exceeds the room the screen leaves, or its
	frame exceeds the screen it is on (where that is as large as the case's room). Findings
	listed in known ("<object name>|<text>", the text "*" for any, "window|size") are left
	out; where names the window in the lines.
*/
QStringList clippedInWindow(QWidget * window, const ScreenCase & c, const QString & where, const QStringList & known);

/*! Shows the window on a laptop (1366x768) and a desktop screen (1920x1080), each with 9
	and 12 pt application fonts (the window resized to the screen less 40 px for panel and
	frame), visits every page of its tab widgets and gives back one line per finding of
	clippedTexts() and per case where the window needs more room than the screen. Findings
	listed in known ("<object name>|<text>", the text "*" for any, "window|size") are left
	out. The application font is restored.
*/
QStringList clippedOnScreens(QWidget * window, const QStringList & known);

} // namespace VallornGuiTest

#include <ostream>

#include <QColor>
#include <QSize>

namespace VallornGuiTest {
/*! A screen case by its name in GoogleTest messages. */
inline void PrintTo(const ScreenCase & c, std::ostream * os) { *os << c.name; }
} // namespace VallornGuiTest

/*! Readable Qt values in GoogleTest messages. */
inline void PrintTo(const QString & s, std::ostream * os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QSize & s, std::ostream * os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QColor & c, std::ostream * os) { *os << c.name(QColor::HexArgb).toStdString(); }

#endif // VallornGuiTestSupportH

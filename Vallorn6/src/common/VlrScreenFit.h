/*	Keeping top-level windows on their screen: a size bounded by the screen's available
	geometry (less room for the window manager's frame), and the check that a window's
	frame lies inside it. Windows whose contents need more room let them scroll or shrink.
*/
#ifndef VlrScreenFitH
#define VlrScreenFitH

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace VlrScreenFit {

/*! Room left around a window for the frame and title bar a window manager adds, in pixels. */
const int FRAME_ALLOWANCE = 40;

/*! The screen that shows the widget: that of its top-level window, else its own, else the
	primary screen (also for no widget).
*/
QScreen * screenOfWidget(const QWidget * widget);

/*! The available geometry of the screen the window is (or will be) shown on. */
QRect availableGeometry(const QWidget * window);

/*! The wanted size, bounded by the available geometry less FRAME_ALLOWANCE in each direction. */
QSize boundedSize(const QWidget * window, const QSize & wanted);

/*! Resizes the window to the wanted size bounded as above (and not below its minimum size),
	and moves it so that its frame lies inside the available geometry.
*/
void resizeWithinScreen(QWidget * window, const QSize & wanted);

/*! True when the window's frame geometry lies inside the available geometry. */
bool fitsScreen(const QWidget * window);

} // namespace VlrScreenFit

#endif // VlrScreenFitH

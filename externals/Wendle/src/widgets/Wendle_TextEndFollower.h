/*	A text view that follows its end as a terminal does: while the user has not scrolled away
	from the end, every change of the scroll range (new lines, a resize by the window manager, a
	horizontal scroll bar that comes or goes) keeps the last line in view; scrolling up (scroll
	bar, wheel, keys) stops the following, scrolling back to the end starts it again.

	The user's own scrolling decides, not the position when new text arrives: the range grows
	when the view lays the new lines out, later than they were added. The navigation keys
	scroll through the scroll bar (a read-only view would move a text cursor the user does not
	see), so that they decide as the scroll bar does.
*/
#ifndef Wendle_TextEndFollowerH
#define Wendle_TextEndFollowerH

#include <QAbstractSlider>
#include <QObject>

class QPlainTextEdit;

namespace Wendle {

class TextEndFollower : public QObject {
	Q_OBJECT
public:
	/*! Follows the end of the view, a child of it. */
	explicit TextEndFollower(QPlainTextEdit * view);

	/*! Whether the view follows its end (true until the user scrolls up). */
	bool follows() const { return m_follows; }
	/*! Shows the end and follows it again. */
	void scrollToEnd();
	/*! Shows the end when the view follows it (after text was added). */
	void keepEnd();

	/*! The scroll action of a navigation key, SliderNoAction for any other key. */
	static QAbstractSlider::SliderAction keyAction(int key);

protected:
	bool eventFilter(QObject * watched, QEvent * e) override;

private:
	QPlainTextEdit *	m_view;
	bool				m_follows = true;
};

} // namespace Wendle

#endif // Wendle_TextEndFollowerH

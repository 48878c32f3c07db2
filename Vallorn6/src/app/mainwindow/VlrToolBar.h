/*	A horizontal tool bar of a view: tool buttons from the left, push buttons for actions on
	the right. In a narrow view the push buttons keep their width; the tool buttons that find
	no room are hidden and offered in the menu of an overflow button after the last shown one.
*/
#ifndef VlrToolBarH
#define VlrToolBarH

#include <map>

#include <QWidget>

class QAction;
class QHBoxLayout;
class QPushButton;
class QToolButton;

/*! Tool bar 32 pixels high. */
class VlrToolBar : public QWidget {
	Q_OBJECT
public:
	explicit VlrToolBar(QWidget * parent = nullptr);

	/*! A tool button (32 x 32 icon, auto-raised) for the action, left of the stretch. */
	void addToolButton(QAction * action);
	/*! A 16-pixel space left of the stretch. */
	void addSeparatorSpace();
	/*! A push button (24 x 24 icon) that triggers the action and follows its text, icon, tool
		tip and enabled state, appended on the right.
	*/
	void addActionButton(QAction * action, int minimumWidth);
	/*! Style sheet of the push button of the action; nothing for an action without one. */
	void setButtonStyleSheet(QAction * action, const QString & styleSheet);

	/*! Room for the overflow button and the push buttons: the bar never widens its view. */
	QSize minimumSizeHint() const override;

	/*! The overflow button; shown when some tool buttons find no room. */
	QToolButton * overflowButton() const { return m_overflow; }
	/*! The actions of the tool buttons hidden for want of room, in their order. */
	QList<QAction *> overflowActions() const;

	/*! The push buttons by their action. */
	std::map<QAction *, QPushButton *>	m_actionButtons;

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	/*! Shows the tool buttons (and the spaces between them) that fit beside the push buttons,
		hides the rest and places the overflow button after the last shown one.
	*/
	void arrangeForWidth();
	/*! Fills the overflow menu with the hidden tool buttons' actions. */
	void fillOverflowMenu();

	/*! Puts the push button in line with its action. */
	static void updateButton(QPushButton * button, const QAction * action);
	/*! Index in the layout before which tool buttons and spaces go (the stretch). */
	int stretchIndex() const;

	QHBoxLayout *	m_layout = nullptr;
	/*! Not in the layout: placed by arrangeForWidth(). */
	QToolButton *	m_overflow = nullptr;
};

#endif // VlrToolBarH

/*	A horizontal tool bar of a view: tool buttons from the left, push buttons for actions on
	the right.
*/
#ifndef VlrToolBarH
#define VlrToolBarH

#include <map>

#include <QWidget>

class QAction;
class QHBoxLayout;
class QPushButton;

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

	/*! The push buttons by their action. */
	std::map<QAction *, QPushButton *>	m_actionButtons;

private:
	/*! Puts the push button in line with its action. */
	static void updateButton(QPushButton * button, const QAction * action);
	/*! Index in the layout before which tool buttons and spaces go (the stretch). */
	int stretchIndex() const;

	QHBoxLayout *	m_layout = nullptr;
};

#endif // VlrToolBarH

/*	A horizontal tool bar of a view: tool buttons from the left, push buttons for actions on
	the right. In a narrow view the push buttons keep their width and the tool buttons that
	find no room beside them go on into further rows (groups kept together where they fit):
	every tool stays in view, the bar grows in height.
*/
#ifndef VlrToolBarH
#define VlrToolBarH

#include <map>
#include <vector>

#include <QWidget>

class QAction;
class QPushButton;
class QToolButton;

/*! Rows 32 pixels high (plus a small margin), as many as the width needs. */
class VlrToolBar : public QWidget {
	Q_OBJECT
public:
	explicit VlrToolBar(QWidget * parent = nullptr);

	/*! A tool button (32 x 32 icon, auto-raised) for the action, after the last one. */
	void addToolButton(QAction * action);
	/*! A 16-pixel space after the last tool button: the end of a group. */
	void addSeparatorSpace();
	/*! A push button (24 x 24 icon) that triggers the action and follows its text, icon, tool
		tip and enabled state, appended on the right of the first row.
	*/
	void addActionButton(QAction * action, int minimumWidth);
	/*! Style sheet of the push button of the action; nothing for an action without one. */
	void setButtonStyleSheet(QAction * action, const QString & styleSheet);

	/*! All tools in one row beside the push buttons. */
	QSize sizeHint() const override;
	/*! The push buttons and the widest tool: the bar never widens its view. */
	QSize minimumSizeHint() const override;
	/*! Number of rows the tools take at the width. */
	int rowsForWidth(int width) const;

	/*! The push buttons by their action. */
	std::map<QAction *, QPushButton *>	m_actionButtons;

protected:
	void resizeEvent(QResizeEvent * event) override;
	void showEvent(QShowEvent * event) override;

private:
	/*! A tool button, or a space between groups when button is null. */
	struct Item {
		QToolButton *	button;
	};
	/*! Places the tool buttons in rows left of the push buttons (or, with place false, only
		counts the rows) and returns the number of rows.
	*/
	int arrange(int width, bool place) const;
	/*! Places every button and takes the height of its rows. */
	void arrangeForWidth();
	/*! Total width of the push buttons. */
	int actionButtonsWidth() const;

	/*! Puts the push button in line with its action. */
	static void updateButton(QPushButton * button, const QAction * action);

	std::vector<Item>			m_items;
	std::vector<QPushButton *>	m_buttons;
};

#endif // VlrToolBarH

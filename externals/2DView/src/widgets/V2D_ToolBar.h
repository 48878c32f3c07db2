/*	Row of tool buttons and controls above the sketch view, 32 pixels high. */
#ifndef V2D_ToolBarH
#define V2D_ToolBarH

#include <QWidget>

class QAction;
class QHBoxLayout;
class QToolButton;

namespace V2D {

class ToolBar : public QWidget {
	Q_OBJECT
public:
	explicit ToolBar(QWidget * parent = nullptr);

	/*! Auto-raise button with 32 x 32 icon and the action as default action. */
	QToolButton * addToolButton(QAction * action);
	/*! Inserts the widget with the width (height 32). */
	void addWidget(QWidget * widget, int width);
	/*! Inserts 16 pixels of space. */
	void addSeparatorSpace();

private:
	QHBoxLayout *	m_layout;
};

} // namespace V2D

#endif // V2D_ToolBarH

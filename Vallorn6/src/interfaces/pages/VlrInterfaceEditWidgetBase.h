/*	The base of every page of the interface editor: the editor fills, stores and checks a page
	only through these three operations.
*/
#ifndef VlrInterfaceEditWidgetBaseH
#define VlrInterfaceEditWidgetBaseH

#include <QWidget>

namespace VALLORN {
	class Interface;
}

/*! A page of the interface editor. */
class VlrInterfaceEditWidgetBase : public QWidget {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetBase(QWidget * parent);
	~VlrInterfaceEditWidgetBase() override;

	/*! The least height that shows the page whole at width w: its word-wrapped texts at their
		height for that width, everything else (charts too) at its minimum; -1 while its stack
		shows another page. A stack asks each of its pages, shown or not, and a scroll area
		holding a stack makes it this high: so the page shown sets the height alone, and it
		scrolls only when it does not fit, instead of being squeezed.
	*/
	int heightForWidth(int w) const override;

public slots:
	/*! Fills the page from the interface. */
	virtual void populateUi(const VALLORN::Interface & iface) = 0;
	/*! Writes the page's inputs into the interface (after a successful checkInput()). */
	virtual void storeInput(VALLORN::Interface & iface) = 0;
	/*! Reports the first invalid input to the user and returns false, else true. */
	virtual bool checkInput() = 0;
};

#endif // VlrInterfaceEditWidgetBaseH

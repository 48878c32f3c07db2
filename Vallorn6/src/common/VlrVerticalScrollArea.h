/*	A scroll area for a page of inputs on a low screen: scrolls up and down only. */
#ifndef VlrVerticalScrollAreaH
#define VlrVerticalScrollAreaH

#include <QScrollArea>

/*! Never narrower than its page needs (the page is never scrolled sideways), as low as a few
	lines of it; the page takes the area's width (widgetResizable).
*/
class VlrVerticalScrollArea : public QScrollArea {
public:
	explicit VlrVerticalScrollArea(QWidget * parent = nullptr);

	QSize minimumSizeHint() const override;
	/*! The page's own size hint, with the vertical scroll bar's width. */
	QSize sizeHint() const override;

protected:
	/*! A page whose size changes changes the area's size hints: the layout around is told. */
	bool eventFilter(QObject * o, QEvent * e) override;
};

#endif // VlrVerticalScrollAreaH

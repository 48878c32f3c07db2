/*	Two blocks of fields side by side where the width has room for both, the second below the
	first where it has not: a page with it asks only for the width of the wider block and needs
	no sideways scrolling on small screens.
*/
#ifndef VlrWidthFlowBoxH
#define VlrWidthFlowBoxH

#include <QWidget>

/*! Places two child widgets side by side (each at least its minimum width, the rest shared
	equally) or, when the width is smaller than both minimum widths together, one below the
	other at the full width. Both are aligned to the top; the box asks for the height of the
	arrangement its width gives.
*/
class VlrWidthFlowBox : public QWidget {
	Q_OBJECT
public:
	/*! Takes first and second as its children. */
	VlrWidthFlowBox(QWidget * first, QWidget * second, QWidget * parent);

	QSize minimumSizeHint() const override;
	QSize sizeHint() const override;
	bool hasHeightForWidth() const override { return true; }
	int heightForWidth(int width) const override;

	/*! True when the blocks stand side by side at this width. */
	bool sideBySide(int width) const;

protected:
	bool event(QEvent * e) override;
	void resizeEvent(QResizeEvent * e) override;

private:
	/*! The width of the first block side by side at this width. */
	int firstWidth(int width) const;
	void place();

	QWidget *	m_first;
	QWidget *	m_second;
	int			m_spacing;
};

#endif // VlrWidthFlowBoxH

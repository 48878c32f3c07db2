/*	A label for a file path or reference: shows as much of it as fits, cut in the middle (the
	file name and the start of the path stay readable), the whole path in its tool tip.
*/
#ifndef Wendle_ElidedPathLabelH
#define Wendle_ElidedPathLabelH

#include <QLabel>

namespace Wendle {

/*! text() is always the whole path; only the drawing is shortened. The label asks for the
	width of the whole path but gets by with a few characters, so a long path never widens
	the layout it is in.
*/
class ElidedPathLabel : public QLabel {
	Q_OBJECT
public:
	explicit ElidedPathLabel(QWidget * parent = nullptr);

	/*! The path as drawn at the label's present width. */
	QString shownText() const;

	QSize minimumSizeHint() const override;

protected:
	void paintEvent(QPaintEvent * e) override;
};

} // namespace Wendle

#endif // Wendle_ElidedPathLabelH

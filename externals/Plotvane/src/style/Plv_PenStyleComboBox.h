/*	A combo box of the seven Qt pen styles, each entry drawn as a line sample, and its item
	delegate.
*/
#ifndef Plv_PenStyleComboBoxH
#define Plv_PenStyleComboBoxH

#include <QComboBox>
#include <QItemDelegate>

#include "Plv_Export.h"

namespace PLV {

/*! Draws a line sample in the style of the row. */
class PLV_EXPORT PenStyleDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit PenStyleDelegate(QObject * parent = nullptr) : QItemDelegate(parent) {}
	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! The sample: a black line 2 pixels wide across the rectangle (2 pixels in from each end)
		at its vertical middle.
	*/
	static void drawSample(QPainter * painter, const QRect & rect, Qt::PenStyle style);
};

class PLV_EXPORT PenStyleComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit PenStyleComboBox(QWidget * parent = nullptr);
	Qt::PenStyle currentStyle() const { return static_cast<Qt::PenStyle>(currentIndex()); }
	void setCurrentStyle(Qt::PenStyle style) { setCurrentIndex(static_cast<int>(style)); }

signals:
	void currentIndexChanged(Qt::PenStyle style);

public slots:
	void translateCurrentIndex(int index);

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace PLV

#endif // Plv_PenStyleComboBoxH

/*	A label that shows a pixmap scaled to its size, aspect ratio kept. */
#ifndef Wendle_AspectRatioBitmapLabelH
#define Wendle_AspectRatioBitmapLabelH

#include <QLabel>
#include <QPixmap>

namespace Wendle {

/*! Shows its pixmap as large as fits, never distorted; an empty pixmap clears it. */
class AspectRatioBitmapLabel : public QLabel {
	Q_OBJECT
public:
	explicit AspectRatioBitmapLabel(QWidget * parent = nullptr);

	/*! The pixmap to show (kept at full size; scaled for the label). */
	void setPixmap(const QPixmap & pixmap);
	/*! The full-size pixmap. */
	const QPixmap & originalPixmap() const { return m_pixmap; }

	int heightForWidth(int width) const override;
	QSize sizeHint() const override;

protected:
	void resizeEvent(QResizeEvent * e) override;

private:
	void updateScaledPixmap();

	QPixmap	m_pixmap;
};

} // namespace Wendle

#endif // Wendle_AspectRatioBitmapLabelH

/*	A label that shows a pixmap scaled to its size, aspect ratio kept. */
#include "Wendle_AspectRatioBitmapLabel.h"

#include <QResizeEvent>

namespace Wendle {

// Keeps the full-size pixmap apart from the scaled copy that QLabel shows and makes that copy anew
// from it on a resize, so repeated resizing does not blur the picture. The minimum of 1 by 1 lets
// a layout shrink the label below its current picture.
AspectRatioBitmapLabel::AspectRatioBitmapLabel(QWidget * parent) :
	QLabel(parent)
{
	setMinimumSize(1, 1);
	setAlignment(Qt::AlignCenter);
	QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	policy.setHeightForWidth(true);
	setSizePolicy(policy);
}


void AspectRatioBitmapLabel::setPixmap(const QPixmap & pixmap) {
	m_pixmap = pixmap;
	if (m_pixmap.isNull())
		QLabel::clear();
	else
		updateScaledPixmap();
	updateGeometry();
}


int AspectRatioBitmapLabel::heightForWidth(int width) const {
	if (m_pixmap.isNull() || m_pixmap.width() == 0)
		return height();
	// A 400 by 300 pixmap at width 200 gives 300*200/400 = 150.
	return static_cast<int>(static_cast<qreal>(m_pixmap.height())*width/m_pixmap.width());
}


QSize AspectRatioBitmapLabel::sizeHint() const {
	const int w = width();
	return QSize(w, heightForWidth(w));
}


void AspectRatioBitmapLabel::resizeEvent(QResizeEvent * e) {
	QLabel::resizeEvent(e);
	if (!m_pixmap.isNull())
		updateScaledPixmap();
}


void AspectRatioBitmapLabel::updateScaledPixmap() {
	QLabel::setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace Wendle

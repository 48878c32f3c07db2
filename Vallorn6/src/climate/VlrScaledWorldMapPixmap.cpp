/*
 * Shows a map image that is rescaled to fit the label on each resize.
 */
#include "VlrScaledWorldMapPixmap.h"

#include <QResizeEvent>

VlrScaledWorldMapPixmap::VlrScaledWorldMapPixmap(QWidget * parent) :
	QLabel(parent),
	m_map(":/gfx/worldmap/land_shallow_topo_500.png")
{
	// With scaled contents QLabel would stretch the pixmap and lose the aspect ratio.
	setScaledContents(false);
	showScaled(size());
}


int VlrScaledWorldMapPixmap::heightForWidth(int width) const {
	if (m_map.isNull())
		return height();
	return static_cast<int>(static_cast<double>(m_map.height()) * width / m_map.width());
}


QSize VlrScaledWorldMapPixmap::sizeHint() const {
	return QSize(width(), heightForWidth(width()));
}


void VlrScaledWorldMapPixmap::resizeEvent(QResizeEvent * event) {
	QLabel::resizeEvent(event);
	showScaled(event->size());
}


// Scales from the untouched m_map each time, so repeated resizing does not add up blur.
void VlrScaledWorldMapPixmap::showScaled(const QSize & size) {
	if (!m_map.isNull())
		setPixmap(m_map.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

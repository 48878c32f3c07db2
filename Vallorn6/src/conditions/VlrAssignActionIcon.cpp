/*
 * Supplies the picture for an assign action: the resource when it exists, else a 24 x 24 pixmap
 * painted on the spot.
 */
#include "VlrAssignActionIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

QIcon assignActionIcon(const char * resource, VlrAssignIconKind kind) {
	if (QFile::exists(resource))
		return QIcon(resource);
	QPixmap pm(24, 24);
	pm.fill(Qt::transparent);
	QPainter p(&pm);
	if (kind == AIK_Panes) {
		p.setPen(QPen(QColor(60, 60, 60), 1));
		p.setBrush(QColor(230, 230, 230));
		p.drawRect(3, 3, 17, 9);
		p.setBrush(QColor(250, 245, 200));
		p.drawRect(3, 13, 17, 7);
	}
	else {
		p.setPen(QPen(QColor(40, 40, 40), 1));
		p.setBrush(QColor(255, 200, 120));
		p.drawRect(5, 5, 13, 13);
		const QColor mark(200, 0, 0);
		switch (kind) {
			case AIK_Left:		p.fillRect(2, 3, 4, 18, mark); break;
			case AIK_Right:		p.fillRect(18, 3, 4, 18, mark); break;
			case AIK_Bottom:	p.fillRect(3, 18, 18, 4, mark); break;
			case AIK_Top:		p.fillRect(3, 2, 18, 4, mark); break;
			// AIK_Element ends up here; the two slanted lines meet at (11, 15) to form the tick,
			// and antialiasing smooths them.
			default:
				p.setRenderHint(QPainter::Antialiasing, true);
				p.setPen(QPen(mark, 2));
				p.drawLine(8, 12, 11, 15);
				p.drawLine(11, 15, 16, 8);
				break;
		}
	}
	// The painter must let go of the pixmap before the icon takes it over.
	p.end();
	return QIcon(pm);
}

/*	The capability bars of the material edit widget. */
#include "VlrMaterialEditWidget.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <KOR_Exception.h>

#include <Wendle_Style.h>


void VlrMaterialEditWidget::updateCapabilityPixmap() {
	m_capabilities->clear();
	// the preparation runs on a copy: drawing the bars leaves the edited material as it is
	MM::Material prepared = m_material;
	try {
		prepared.prepareCalculation(true);
	}
	catch (KOR::Exception &) {
		// the capabilities known after the failed preparation are drawn
	}
	const int bits = prepared.capabilities();
	struct Bar { int bit; int x; const QColor * colour; };
	const Bar BARS[6] = {
		{ 1, 0, &Wendle::ColorHeat }, { 4, 22, &Wendle::ColorWater }, { 2, 44, &Wendle::ColorVapor },
		{ 8, 66, &Wendle::ColorAir }, { 16, 88, &Wendle::ColorSalt }, { 32, 110, &Wendle::ColorVOC }
	};
	QPixmap pixmap(std::max(1, m_capabilities->width()), std::max(1, m_capabilities->height()));
	pixmap.fill(QColor(255, 255, 255, 0));
	QPainter p(&pixmap);
	p.setPen(Qt::NoPen);
	for (const Bar & b : BARS)
		if (bits > 0 && (bits & b.bit) != 0) {
			p.setBrush(*b.colour);
			p.drawRect(b.x, 0, 20, pixmap.height());
		}
	p.end();
	m_capabilities->setPixmap(pixmap);
}

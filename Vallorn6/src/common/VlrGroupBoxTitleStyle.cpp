#include "VlrGroupBoxTitleStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

VlrGroupBoxTitleStyle::VlrGroupBoxTitleStyle(QObject * parent) :
	QProxyStyle(QStyleFactory::create(QApplication::style()->objectName()))
{
	setParent(parent);
}


void VlrGroupBoxTitleStyle::apply(const QList<QGroupBox *> & boxes) {
	if (boxes.isEmpty())
		return;
	QObject * owner = boxes.front()->parent() != nullptr ? boxes.front()->parent() : boxes.front();
	VlrGroupBoxTitleStyle * style = new VlrGroupBoxTitleStyle(owner);
	for (QGroupBox * b : boxes)
		b->setStyle(style);
}


QRect VlrGroupBoxTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex * option, SubControl subControl,
											const QWidget * widget) const
{
	QRect r = QProxyStyle::subControlRect(control, option, subControl, widget);
	if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
		return r;
	const QStyleOptionGroupBox * box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
	if (box == nullptr || box->text.isEmpty())
		return r;
	// the advance of the whole text and a pixel for the last glyph's overhang on either side
	const int needed = box->fontMetrics.horizontalAdvance(box->text) + 2;
	if (r.width() < needed) {
		if (box->direction == Qt::RightToLeft)
			r.setLeft(r.right() - needed + 1);
		else
			r.setWidth(needed);
	}
	return r;
}

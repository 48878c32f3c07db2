/*	Looks shared by the sketch items: the item type numbers, the grey level of greyed
	items and the status words that items send to their scene on hover.
*/
#ifndef V2D_ItemLookH
#define V2D_ItemLookH

#include <QColor>
#include <QGraphicsItem>
#include <QString>

namespace V2D {

const int MATERIAL_ITEM_TYPE = QGraphicsItem::UserType + 1;
const int EDGE_ITEM_TYPE = QGraphicsItem::UserType + 2;
const int CHAIN_ITEM_TYPE = QGraphicsItem::UserType + 3;
const int AREA_ITEM_TYPE = QGraphicsItem::UserType + 4;

/*! Grey of the colour's brightness, (11 R + 16 G + 5 B) / 32, with the given alpha. */
inline QColor greyLevel(const QColor & c, int alpha) {
	int g = (11 * c.red() + 16 * c.green() + 5 * c.blue()) / 32;
	return QColor(g, g, g, alpha);
}

/*! Passes a status word to the item's scene when it is a sketch scene. */
void sendStatusMessage(QGraphicsItem * item, const QString & message);

} // namespace V2D

#endif // V2D_ItemLookH

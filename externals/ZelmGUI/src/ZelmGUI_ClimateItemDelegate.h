/*	Paints the data markers of a station row as coloured bars. */
#ifndef ZelmGUI_ClimateItemDelegateH
#define ZelmGUI_ClimateItemDelegateH

#include <QBitArray>
#include <QItemDelegate>
#include <QPixmap>

#include "ZelmGUI_Settings.h"

namespace ZELMGUI {

class StationInformation;

/*! The five data kind bits of a station, as the tree models give them for the delegate:
	temperature, relative humidity, short-wave radiation, long-wave radiation, driving rain.
*/
QBitArray dataKindBits(const StationInformation & station);

/*! For a cell whose decoration is a bit array, one bar per set bit (bits 0 to 4) in the
	colours of the settings; every other cell as usual.
*/
class ClimateItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	ClimateItemDelegate(Settings settings, QObject * parent);

	/*! The bar pixmap: 36 wide, rect height - 2 high, white, one 6-pixel bar per set bit. */
	QPixmap createTypePixmap(const QBitArray & bits, const QRect & rect) const;

	/*! Room for the five bars in a cell with data kind bits. */
	QSize sizeHint(const QStyleOptionViewItem & option, const QModelIndex & index) const override;

protected:
	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

private:
	Settings	m_settings;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateItemDelegateH

/*	The delegate of the colour-map editor's stop table: a colour dialog for the stop colour,
	a number field for a position column, and numbers shown with two decimals.
*/
#ifndef Plv_StopPointDelegateH
#define Plv_StopPointDelegateH

#include <QStyledItemDelegate>

#include "Plv_Export.h"

namespace PLV {

class PLV_EXPORT StopPointDelegate : public QStyledItemDelegate {
	Q_OBJECT
public:
	explicit StopPointDelegate(QObject * parent = nullptr);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	QString displayText(const QVariant & value, const QLocale & locale) const override;
};

} // namespace PLV

#endif // Plv_StopPointDelegateH

/*
 * Edits and displays the cells of a colour-map stop table. The view calls createEditor, then
 * setEditorData to fill the editor and setModelData to store its content; all three choose by
 * column, so the column constants must match the table's layout. The colour travels as a brush in
 * the background role, the position in the edit role. Other columns get the base class's editor,
 * but their data are neither loaded nor stored here.
 */
#include "Plv_StopPointDelegate.h"

#include <QColorDialog>
#include <QDoubleValidator>
#include <QLineEdit>

namespace PLV {

namespace {

const int COLOR_COLUMN = 0;
const int POSITION_COLUMN = 3;

} // namespace


StopPointDelegate::StopPointDelegate(QObject * parent) : QStyledItemDelegate(parent) {}


QWidget * StopPointDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
										  const QModelIndex & index) const
{
	if (index.column() == COLOR_COLUMN)
		return new QColorDialog;	// a window of its own, deleted by the view
	if (index.column() == POSITION_COLUMN) {
		auto * edit = new QLineEdit(parent);
		// Owned by the line edit and deleted with it.
		auto * validator = new QDoubleValidator(edit);
		// Refuses exponents such as 1e-3 while typing.
		validator->setNotation(QDoubleValidator::StandardNotation);
		edit->setValidator(validator);
		return edit;
	}
	return QStyledItemDelegate::createEditor(parent, option, index);
}


void StopPointDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	if (index.column() == COLOR_COLUMN) {
		if (auto * dlg = qobject_cast<QColorDialog *>(editor))
			dlg->setCurrentColor(index.data(Qt::BackgroundRole).value<QBrush>().color());
	}
	else if (index.column() == POSITION_COLUMN) {
		// Six significant digits: 0.123456789 is offered as 0.123457, and that text is what
		// setModelData passes on.
		if (auto * edit = qobject_cast<QLineEdit *>(editor))
			edit->setText(QString::number(index.data(Qt::EditRole).toDouble(), 'g', 6));
	}
}


void StopPointDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	if (index.column() == COLOR_COLUMN) {
		auto * dlg = qobject_cast<QColorDialog *>(editor);
		// An invalid colour leaves the stop as it was.
		if (dlg != nullptr && dlg->currentColor().isValid())
			model->setData(index, QBrush(dlg->currentColor()), Qt::BackgroundRole);
	}
	else if (index.column() == POSITION_COLUMN) {
		// Handed over as text; the conversion to a number is up to the model.
		if (auto * edit = qobject_cast<QLineEdit *>(editor))
			model->setData(index, edit->text(), Qt::EditRole);
	}
}


void StopPointDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option, const QModelIndex &) const {
	editor->setGeometry(option.rect);
}


QString StopPointDelegate::displayText(const QVariant & value, const QLocale & locale) const {
	// Affects double values alone, so 3.14159 appears as 3.14 while integers and texts keep the
	// default display.
	if (value.type() == QVariant::Double)
		return locale.toString(value.toDouble(), 'f', 2);
	return QStyledItemDelegate::displayText(value, locale);
}

} // namespace PLV

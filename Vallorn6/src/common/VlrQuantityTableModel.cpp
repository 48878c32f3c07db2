/*
 * Serves a quantity list to Qt views, one row per quantity. Cells are read from the referenced
 * list at each request, with no copy kept in the model. Views ask by role for text, colour, tool
 * tip and sort key, and the sort key differs from the text only in the type column.
 */
#include "VlrQuantityTableModel.h"

#include <QColor>

#include <KOR_QuantityManager.h>

#include <Wendle_DisplayUnit.h>

#include "VlrSettings.h"

VlrQuantityTableModel::VlrQuantityTableModel(const KOR::QuantityManager & quantities, QObject * parent) :
	QAbstractTableModel(parent),
	m_quantities(quantities)
{
}


// Only the invisible root has rows; a valid parent is a cell, and cells of a table have no
// children.
int VlrQuantityTableModel::rowCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : static_cast<int>(m_quantities.size());
}


int VlrQuantityTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : NUM_C;
}


QVariant VlrQuantityTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.row() >= rowCount())
		return QVariant();
	const KOR::Quantity & q = m_quantities[static_cast<std::size_t>(index.row())];
	switch (role) {
		case Qt::DisplayRole:
			switch (index.column()) {
				case C_Type: return VlrSettings::quantityTypeString(q.m_type);
				case C_Name: return QString::fromStdString(q.m_name);
				case C_Unit: return Wendle::displayUnit(QString::fromStdString(q.m_unit.name()));
				case C_Description: return QString::fromStdString(q.m_description);
				default: return QVariant();
			}
		// Both roles return the colour, so a swatch and the cell background show it; fromRgba()
		// keeps the alpha part, which QColor's QRgb constructor drops.
		case Qt::DecorationRole:
		case Qt::BackgroundRole:
			if (index.column() == C_Color)
				return QColor::fromRgba(q.m_color.argb());
			return QVariant();
		case Qt::ToolTipRole:
			return tr("%1\nKeyword: %2").arg(QString::fromStdString(q.m_description), QString::fromStdString(q.m_name));
		case Qt::UserRole:
			// by type number: state variables first, then the fluxes and the sources
			if (index.column() == C_Type)
				return static_cast<int>(q.m_type);
			// The other columns sort by their shown text; the colour column, having none, returns
			// an invalid value.
			return data(index, Qt::DisplayRole);
		default:
			return QVariant();
	}
}


QVariant VlrQuantityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QAbstractTableModel::headerData(section, orientation, role);
	switch (section) {
		case C_Color: return QString();
		case C_Type: return tr("Type");
		case C_Name: return tr("Keyword");
		case C_Unit: return tr("Unit");
		case C_Description: return tr("Description");
		default: return QVariant();
	}
}

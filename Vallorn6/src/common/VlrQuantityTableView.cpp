/*
 * Shows the quantity list of the settings in a table view, with a sorting proxy between view and
 * model, and computes row heights from the application font. The set-up works on any QTableView.
 */
#include "VlrQuantityTableView.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include "VlrQuantityTableModel.h"
#include "VlrSettings.h"

VlrQuantityTableView::VlrQuantityTableView(QWidget * parent) :
	QTableView(parent)
{
	setSortingEnabled(true);
	setAlternatingRowColors(true);
	setSelectionBehavior(QAbstractItemView::SelectRows);
}


void setupQuantityTableView(QTableView * view) {
	// The view is the parent of model and proxy and deletes them with itself; a second call would
	// add another pair beside the first.
	VlrQuantityTableModel * model = new VlrQuantityTableModel(VlrSettings::instance().m_quantityManager, view);
	QSortFilterProxyModel * proxy = new QSortFilterProxyModel(view);
	proxy->setSourceModel(model);
	proxy->setSortRole(Qt::UserRole);
	view->setModel(proxy);
	for (int c = VlrQuantityTableModel::C_Type; c <= VlrQuantityTableModel::C_Unit; ++c)
		view->resizeColumnToContents(c);
	// the colour column as narrow as a row is high
	const int swatch = view->verticalHeader()->minimumSectionSize();
	// The header's minimum is lowered first, since it would otherwise widen the narrow colour
	// column.
	view->horizontalHeader()->setMinimumSectionSize(std::min(swatch, view->horizontalHeader()->minimumSectionSize()));
	view->horizontalHeader()->setSectionResizeMode(VlrQuantityTableModel::C_Color, QHeaderView::Fixed);
	view->setColumnWidth(VlrQuantityTableModel::C_Color, swatch);
	view->horizontalHeader()->setStretchLastSection(true);
	view->sortByColumn(VlrQuantityTableModel::C_Type, Qt::AscendingOrder);
}


void adjustTableRowHeight(QTableView * view, bool doubleMargin) {
	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	// A line spacing of 16 gives int(6.4) = 6 and a row of 22, or 28 with the margin doubled; a
	// spacing of 8 gives 3, raised to 4.
	int margin = std::max(4, static_cast<int>(0.4 * lineSpacing));
	if (doubleMargin)
		margin *= 2;
	view->verticalHeader()->setDefaultSectionSize(lineSpacing + margin);
}

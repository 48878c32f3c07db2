/*
 * Orders and highlights quantities by type and usage, which it takes from the settings by row
 * number instead of asking the source model. This holds only while source row r shows entry r of
 * the settings' quantity manager. The static lookups shared by lessThan() and data() therefore
 * expect source rows, not shown rows.
 */
#include "VlrQuantitySorter.h"

#include <QFont>

#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include "VlrSettings.h"

namespace {

const KOR::Quantity * quantityAt(int row) {
	const KOR::QuantityManager & q = VlrSettings::instance().m_quantityManager;
	if (row < 0 || row >= int(q.size()))
		return nullptr;
	return &q[unsigned(row)];
}

} // namespace


QuantitySorter::QuantitySorter(QObject * parent) :
	QSortFilterProxyModel(parent)
{
}


void QuantitySorter::setFrequentlyUsedFirst(bool on) {
	m_frequentlyUsedFirst = on;
	invalidate();
}


int QuantitySorter::usageCount(int sourceRow) {
	const KOR::Quantity * q = quantityAt(sourceRow);
	if (q == nullptr)
		return 0;
	// a quantity never counted enters the table with 0
	return VlrSettings::instance().m_quantityUsageCounts[QString::fromStdString(q->m_name)];
}


int QuantitySorter::quantityType(int sourceRow) {
	const KOR::Quantity * q = quantityAt(sourceRow);
	return q == nullptr ? int(KOR::Quantity::NUM_QT) : int(q->m_type);
}


QVariant QuantitySorter::data(const QModelIndex & index, int role) const {
	if (role == Qt::FontRole && index.isValid() && index.column() > 0) {
		// The index belongs to the proxy here and must be mapped; lessThan() receives source
		// indexes and uses their rows directly.
		if (usageCount(mapToSource(index).row()) != 0) {
			QFont f;
			f.setBold(true);
			return f;
		}
	}
	return QSortFilterProxyModel::data(index, role);
}


bool QuantitySorter::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	if (m_frequentlyUsedFirst) {
		const bool leftUsed = usageCount(left.row()) != 0;
		const bool rightUsed = usageCount(right.row()) != 0;
		// A used quantity of type 7 precedes an unused one of type 2; the type decides only when
		// both are used or both unused.
		if (leftUsed != rightUsed)
			return leftUsed;
	}
	const int lt = quantityType(left.row());
	const int rt = quantityType(right.row());
	if (lt != rt)
		return lt < rt;
	const QString ls = sourceModel()->data(left, Qt::DisplayRole).toString();
	const QString rs = sourceModel()->data(right, Qt::DisplayRole).toString();
	if (ls != rs)
		return ls < rs;
	// Equal texts keep their source order.
	return left.row() < right.row();
}

/*
 * Decides which database rows the view shows, in which order and with which background. Each
 * filter setter stores its value between the begin and the end of a model reset, so the rows are
 * tested again by filterAcceptsRow(). Row numbers passed to the tests and to distance() are source
 * rows, while data() gets view rows and maps them first. With a similarity reference set,
 * distance() drives both the filter and the order, and the sort column no longer counts.
 */
#include "VlrMaterialDBProxyModel.h"

#include <algorithm>
#include <limits>

#include <QColor>
#include <QRegularExpression>

#include <Wendle_QtCompat.h>

#include "VlrMaterialDBEntry.h"
#include "VlrMaterialDBTableModel.h"

VlrMaterialDBProxyModel::VlrMaterialDBProxyModel(QObject * parent) : QSortFilterProxyModel(parent) {
	std::fill(m_similarityReference, m_similarityReference + MM::NUM_SP, -1.0);
}


QVariant VlrMaterialDBProxyModel::data(const QModelIndex & index, int role) const {
	// User rows return here before the base class is asked, so the table's similarity shading
	// shows on built-in rows. The view row picks the tint, which keeps the stripes alternating
	// under any sorting.
	if (role == Qt::BackgroundRole && index.isValid() && VlrMaterialDBTableModel::isUserRow(mapToSource(index).row()))
		return QColor(index.row() % 2 == 0 ? "#fff4b8" : "#ffe49d");
	return QSortFilterProxyModel::data(index, role);
}


void VlrMaterialDBProxyModel::setCategoryFilter(int comboIndex) {
	beginResetModel();
	m_category = comboIndex <= 0 ? ALL_CATEGORIES : comboIndex - 1;
	endResetModel();
}


void VlrMaterialDBProxyModel::setNameFilter(const QString & filter) {
	beginResetModel();
	m_nameFilter = filter;
	endResetModel();
}


void VlrMaterialDBProxyModel::setShowDeprecated(bool show) {
	beginResetModel();
	m_showDeprecated = show;
	endResetModel();
}


void VlrMaterialDBProxyModel::setSimulationType(int type) {
	beginResetModel();
	m_simulationType = type;
	endResetModel();
}


void VlrMaterialDBProxyModel::setSimilarityReference(const double reference[MM::NUM_SP], double maxDistance) {
	beginResetModel();
	std::copy(reference, reference + MM::NUM_SP, m_similarityReference);
	m_maxSimilarityDistance = maxDistance;
	m_similarityFlags = similarityFlags(reference);
	endResetModel();
}


double VlrMaterialDBProxyModel::distance(int sourceRow) const {
	const VlrMaterialDBEntry * e = VlrMaterialDBTableModel::entry(sourceRow);
	if (e == nullptr)
		return std::numeric_limits<double>::max();
	try {
		return MM::materialSimilarity(e->m_material, m_similarityReference, unsigned(m_similarityFlags));
	}
	catch (std::exception &) {
		return std::numeric_limits<double>::max();
	}
}


bool VlrMaterialDBProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const QAbstractItemModel * src = sourceModel();
	const VlrMaterialDBEntry * e = VlrMaterialDBTableModel::entry(sourceRow);
	if (src == nullptr || e == nullptr)
		return false;
	if (m_category != ALL_CATEGORIES) {
		const QModelIndex cat = src->index(sourceRow, VlrMaterialDBTableModel::Col_Category, sourceParent);
		const int c1 = src->data(cat, Qt::UserRole).toInt();
		const int c2 = src->data(cat, Qt::UserRole + 1).toInt();
		const int c3 = src->data(cat, Qt::UserRole + 2).toInt();
		// A second or third category of 0 means none given, although 0 is also a real id: filter 0
		// matches through the first category alone.
		if (!(c1 == m_category || (c2 != 0 && c2 == m_category) || (c2 != 0 && c3 != 0 && c3 == m_category)))
			return false;
	}
	if (!m_nameFilter.isEmpty()) {
		// The displayed text is searched, so a word can also match the notes on removal or
		// replacement; one matching word of several is enough.
		const QString name = src->data(src->index(sourceRow, VlrMaterialDBTableModel::Col_Name, sourceParent)).toString();
		const QString producer = src->data(src->index(sourceRow, VlrMaterialDBTableModel::Col_Producer, sourceParent)).toString();
		bool found = false;
		for (const QString & word : m_nameFilter.split(' ', Qt::SkipEmptyParts)) {
			// a whole-text pattern framed by "*" matches the word anywhere
			const QRegularExpression re = Wendle::wildcardToRegularExpression("*" + word + "*", false);
			if (re.match(name).hasMatch() || re.match(producer).hasMatch()) {
				found = true;
				break;
			}
		}
		if (!found)
			return false;
	}
	const int useInstead = e->m_material.m_identification.m_useInstead;
	if (!m_showDeprecated && (useInstead == -1 || useInstead > 0))
		return false;
	if (m_simulationType == 1 && !e->m_hygrothermalUsable)
		return false;
	if (similarityActive())
		return distance(sourceRow) <= m_maxSimilarityDistance;
	return true;
}


bool VlrMaterialDBProxyModel::filterAcceptsColumn(int, const QModelIndex &) const {
	return true;
}


bool VlrMaterialDBProxyModel::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	// The farther row counts as less, so descending order puts the closest material on top.
	if (similarityActive())
		return distance(left.row()) > distance(right.row());
	const int col = left.column();
	if (col == VlrMaterialDBTableModel::Col_Name || col == VlrMaterialDBTableModel::Col_Category ||
		col == VlrMaterialDBTableModel::Col_Producer || col == VlrMaterialDBTableModel::Col_FilePath)
		return QSortFilterProxyModel::lessThan(left, right);
	// Numbers compare by raw value: as text, 10.0 would sort before 9.0.
	return sourceModel()->data(left, Qt::UserRole).toDouble() < sourceModel()->data(right, Qt::UserRole).toDouble();
}

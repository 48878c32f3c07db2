/*	The order of the quantity table in the output quantity selection: with the option on, the
	quantities the user has chosen before come first; then by quantity type, then by the text of
	the sort column. Chosen quantities are shown in bold.
*/
#ifndef VlrQuantitySorterH
#define VlrQuantitySorterH

#include <QSortFilterProxyModel>

/*! Sorting proxy over a VlrQuantityTableModel of the program's quantity list. */
class QuantitySorter : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit QuantitySorter(QObject * parent);

	/*! With on, used quantities (usage count above 0) sort before the unused ones. */
	void setFrequentlyUsedFirst(bool on);
	bool frequentlyUsedFirst() const { return m_frequentlyUsedFirst; }

	/*! The usage count of the quantity in the source row (settings). */
	static int usageCount(int sourceRow);
	/*! The type of the quantity in the source row. */
	static int quantityType(int sourceRow);

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

protected:
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	bool	m_frequentlyUsedFirst = true;
};

#endif // VlrQuantitySorterH

/*	Filter and sort stage between the material database table and its view: category, name
	words with wildcards, deprecation, simulation type and the similar-material search.
*/
#ifndef VlrMaterialDBProxyModelH
#define VlrMaterialDBProxyModelH

#include <QSortFilterProxyModel>

#include <MM_MaterialSimilarity.h>

/*! Filters the rows of a VlrMaterialDBTableModel; user rows get yellow tints by view row. */
class VlrMaterialDBProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	/*! One past the last category id: all categories. */
	static const int ALL_CATEGORIES = 14;

	explicit VlrMaterialDBProxyModel(QObject * parent = nullptr);

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

	/*! Combo index: 0 all categories, k above 0 the category id k - 1. */
	void setCategoryFilter(int comboIndex);
	/*! Blank-separated wildcard words, matched against name and producer. */
	void setNameFilter(const QString & filter);
	void setShowDeprecated(bool show);
	/*! 0 thermal simulation, 1 hygrothermal simulation (thermal-only entries hidden). */
	void setSimulationType(int type);
	/*! As VlrMaterialDBTableModel::setSimilarityReference(); all -1 with 1e25 switches the
		search off.
	*/
	void setSimilarityReference(const double reference[MM::NUM_SP], double maxDistance);

	const QString & nameFilter() const { return m_nameFilter; }
	bool similarityActive() const { return m_maxSimilarityDistance >= 0 && m_similarityFlags > 0; }
	/*! Distance of a source row's material from the reference (largest double when it cannot
		be computed).
	*/
	double distance(int sourceRow) const;

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;
	bool filterAcceptsColumn(int sourceColumn, const QModelIndex & sourceParent) const override;
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	int			m_category = ALL_CATEGORIES;
	QString		m_nameFilter;
	bool		m_showDeprecated = true;
	int			m_simulationType = 1;
	double		m_similarityReference[MM::NUM_SP];
	double		m_maxSimilarityDistance = -1;
	int			m_similarityFlags = 0;
};

#endif // VlrMaterialDBProxyModelH

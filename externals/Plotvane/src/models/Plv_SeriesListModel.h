/*	The series of a line chart model as a list (for a series selection combo box): one row
	per series, the title as tool tip; the entries themselves are drawn by SeriesListDelegate.
*/
#ifndef Plv_SeriesListModelH
#define Plv_SeriesListModelH

#include <QAbstractListModel>

#include "Plv_Export.h"

namespace PLV {

class AbstractLineSeriesModel;

class PLV_EXPORT SeriesListModel : public QAbstractListModel {
	Q_OBJECT
public:
	SeriesListModel(AbstractLineSeriesModel * model, QObject * parent = nullptr);

	/*! Follows another line chart model (null: none). */
	void setModel(AbstractLineSeriesModel * model);
	AbstractLineSeriesModel * model() const { return m_model; }

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex index(int row, int column = 0, const QModelIndex & parent = QModelIndex()) const override;
	/*! The series title as tool tip; nothing else. */
	QVariant data(const QModelIndex & index, int role) const override;

public slots:
	void onSeriesAboutToBeInserted(int first, int last);
	void onSeriesInserted(int first, int last);
	void onSeriesAboutToBeRemoved(int first, int last);
	void onSeriesRemoved(int first, int last);

private:
	AbstractLineSeriesModel *	m_model = nullptr;
};

} // namespace PLV

#endif // Plv_SeriesListModelH

/*
 * Presents the series of a line chart model as list rows, the row being the series index. It holds
 * no copy: counts and texts are read from the model on request. The model's signals before and
 * after an insertion or removal are turned into the matching begin and end calls for rows.
 */
#include "Plv_SeriesListModel.h"

#include "Plv_AbstractLineSeriesModel.h"

namespace PLV {

SeriesListModel::SeriesListModel(AbstractLineSeriesModel * model, QObject * parent) : QAbstractListModel(parent) {
	setModel(model);
}


void SeriesListModel::setModel(AbstractLineSeriesModel * model) {
	// The former model must not go on reporting row changes to this list.
	if (m_model != nullptr)
		disconnect(m_model, nullptr, this, nullptr);
	beginResetModel();
	m_model = model;
	endResetModel();
	// A null model is allowed and gives an empty list.
	if (m_model == nullptr)
		return;
	connect(m_model, &AbstractChartModel::seriesAboutToBeRemoved, this, &SeriesListModel::onSeriesAboutToBeRemoved);
	connect(m_model, &AbstractChartModel::seriesRemoved, this, &SeriesListModel::onSeriesRemoved);
	connect(m_model, &AbstractChartModel::seriesAboutToBeInserted, this, &SeriesListModel::onSeriesAboutToBeInserted);
	connect(m_model, &AbstractChartModel::seriesInserted, this, &SeriesListModel::onSeriesInserted);
}


int SeriesListModel::rowCount(const QModelIndex & parent) const {
	if (m_model == nullptr || parent.isValid() || m_model->chartType() != ChartSeriesInfos::LineSeries)
		return 0;
	return m_model->seriesCount();
}


QModelIndex SeriesListModel::index(int row, int column, const QModelIndex & parent) const {
	if (m_model == nullptr || parent.isValid() || row < 0 || row >= m_model->seriesCount())
		return QModelIndex();
	return createIndex(row, column);
}


QVariant SeriesListModel::data(const QModelIndex & index, int role) const {
	// Text is given for the tool tip role alone; the display role gets an invalid value.
	if (!index.isValid() || m_model == nullptr || role != Qt::ToolTipRole)
		return QVariant();
	return m_model->seriesData(index.row(), AbstractLineSeriesModel::SeriesDisplayTitleText);
}


// Each begin call needs its end call, so the four slots depend on the model emitting its signals
// in pairs.
void SeriesListModel::onSeriesAboutToBeInserted(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
void SeriesListModel::onSeriesInserted(int, int) { endInsertRows(); }
void SeriesListModel::onSeriesAboutToBeRemoved(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
void SeriesListModel::onSeriesRemoved(int, int) { endRemoveRows(); }

} // namespace PLV

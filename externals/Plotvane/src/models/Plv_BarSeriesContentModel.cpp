/*
 * Keeps the numbers of a bar chart as a single series with index 0. setValues checks and converts
 * the incoming vectors, then swaps them in between the begin and end calls that announce the
 * change. m_xValuesConverted is derived from the group positions in m_xValues, while the y values
 * have no second copy and are converted in place. setAxisData keeps values and axis units in step.
 * An empty m_xValues marks a model without data.
 */
#include "Plv_BarSeriesContentModel.h"

#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_UnitList.h>

namespace PLV {

BarSeriesContentModel::BarSeriesContentModel(QObject * parent) :
	AbstractBarSeriesModel(parent)
{
}


BarSeriesContentModel::~BarSeriesContentModel() = default;


QVariant BarSeriesContentModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex != 0)
		return QVariant();
	// The count is the number of groups; the bars within a group are counted by yValuesCount().
	if (role == SeriesValueCount)
		return static_cast<unsigned int>(m_xValues.size());
	return AbstractBarSeriesModel::seriesData(seriesIndex, role);
}


bool BarSeriesContentModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	// The count follows from the stored vectors, so it cannot be set from outside.
	if (seriesIndex != 0 || role == SeriesValueCount)
		return false;
	return AbstractBarSeriesModel::setSeriesData(value, seriesIndex, role);
}


QVariant BarSeriesContentModel::axisData(AxisPosition position, int role) const {
	if (role == AxisEnabled)
		return position == Y2Axis ? QVariant() : QVariant(position == XAxis || position == YAxis);
	return AbstractBarSeriesModel::axisData(position, role);
}


unsigned int BarSeriesContentModel::yValuesCount() const {
	return m_yValues.empty() ? 0 : static_cast<unsigned int>(m_yValues.front().size());
}


// The pointer leads into m_xValuesConverted, so fetch it again after setValues, setAxisData or
// clear.
const double * BarSeriesContentModel::xValues() const {
	if (m_xValuesConverted.empty())
		throw std::logic_error("bar model without x positions");
	return m_xValuesConverted.m_values.data();
}


const double * BarSeriesContentModel::yValues(unsigned int groupIndex) const {
	const KOR::UnitVector & v = m_yValues.at(groupIndex);
	if (v.empty())
		throw std::logic_error("empty bar group");
	return v.m_values.data();
}


void BarSeriesContentModel::setValues(const QStringList & labels, const std::vector<KOR::UnitVector> & values, const QString & title) {
	const char * const FUNC_ID = "[BarSeriesContentModel::setValues]";
	// Without labels the model is cleared even if vectors were passed; 3 labels with 2 vectors, or
	// with none, throw.
	if (values.empty() || values.size() != static_cast<std::size_t>(labels.size())) {
		if (labels.isEmpty()) {
			clear();
			return;
		}
		throw KOR::Exception(KOR::FormatText("%1 value vectors for %2 labels.").arg(values.size()).arg(labels.size()), FUNC_ID);
	}
	const KOR::Unit u = values.front().m_unit;
	// Unit id 0 means that the axis has no unit yet, and it then takes the unit of the first
	// vector. Otherwise the axis unit wins: values in seconds on an axis in milliseconds are
	// stored multiplied by 1000.
	KOR::Unit L(axisData(YAxis, AxisUnit).toUInt());
	if (L.id() != 0 && L.baseUnitIndex() != u.baseUnitIndex())
		throw KOR::Exception(KOR::FormatText("Incompatible x units: y-value unit = %1, y-axis unit = %2")
							 .arg(u.name()).arg(L.name()), FUNC_ID);
	if (L.id() == 0)
		L = u;
	if (values.front().empty()) {
		clear();
		return;
	}
	// converted copies first: nothing changes when a vector cannot be converted
	std::vector<KOR::UnitVector> converted(values);
	for (KOR::UnitVector & v : converted)
		if (v.m_unit != L)
			v.convert(L);

	const bool inserting = m_xValues.empty();
	if (inserting)
		beginInsertSeries(0, 0);
	else
		beginChangeSeries(0, 0);
	// The qualified call bypasses this class's setAxisData, which would convert the old y values
	// still held in m_yValues.
	AbstractCartesianChartModel::setAxisData(L.id(), YAxis, AxisUnit);
	m_barChartInformation.m_barSymbolInformations.resize(values.front().size());
	m_xLabels = labels;
	m_xValues.clear();
	for (int i = 0; i < labels.size(); ++i)
		m_xValues.m_values.push_back(i);
	m_xValuesConverted = m_xValues;
	m_yValues.swap(converted);
	if (inserting)
		endInsertSeries();
	else
		endChangeSeries();
	setSeriesData(title, 0, SeriesTitle);
}


// Starts from m_xValues each time, so repeated unit changes do not build on converted numbers.
// Positions without a unit are copied as they are.
void BarSeriesContentModel::convertXValues() {
	m_xValuesConverted = m_xValues;
	if (m_xValues.m_unit.id() == 0)
		return;
	double offset = 0;
	KOR::Unit target(AbstractBarSeriesModel::axisData(XAxis, AxisUnit).toUInt());
	if (AbstractBarSeriesModel::axisData(XAxis, AxisDateTimeEnabled).toBool()) {
		target = KOR::Unit("ms");
		QDateTime zero = AbstractBarSeriesModel::axisData(XAxis, AxisDateTimeZero).toDateTime();
		offset = static_cast<double>(zero.toMSecsSinceEpoch());
	}
	if (target.id() == 0)
		return;
	m_xValuesConverted.convert(target);
	if (offset != 0)
		for (double & v : m_xValuesConverted.m_values)
			v += offset;
}


bool BarSeriesContentModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	if (position != XAxis && position != YAxis)
		return false;
	const bool conversionRole = role == AxisUnit || role == AxisDateTimeEnabled || role == AxisDateTimeZero;

	// a unit the values cannot be converted into is refused before anything changes
	if (role == AxisUnit && !m_xValues.empty()) {
		bool ok = false;
		const unsigned int id = value.toUInt(&ok);
		// A value that is no number, or an id beyond the unit list, skips this check and is left
		// to storeAxisDataSilently.
		if (ok && id < KOR::UnitList::instance().size()) {
			const KOR::Unit u(id);
			if (position == XAxis && m_xValues.m_unit.id() != 0 && u.baseUnitIndex() != m_xValues.m_unit.baseUnitIndex())
				return false;
			if (position == YAxis)
				for (const KOR::UnitVector & v : m_yValues)
					if (u.baseUnitIndex() != v.m_unit.baseUnitIndex())
						return false;
		}
	}

	bool changed = false;
	// axisChanged is emitted further down, after the values have been converted, so that listeners
	// do not read old numbers with the new unit.
	if (!storeAxisDataSilently(value, position, role, changed))
		return false;
	if (m_xValues.empty()) {
		// no values to convert: the value is stored, a bound chart must still learn of it
		if (changed)
			emit axisChanged(position, role);
		return true;
	}
	if (!conversionRole) {
		emit axisChanged(position, role);
		return true;
	}

	if (position == XAxis) {
		if (m_xValues.m_unit.id() != 0) {
			convertXValues();
			if (!axisData(XAxis, AxisAutoscale).toBool() && !axisData(XAxis, AxisDateTimeEnabled).toBool())
				convertFixedRange(XAxis, m_xValues.m_unit, KOR::Unit(axisData(XAxis, AxisUnit).toUInt()));
		}
		emit axisChanged(XAxis, role);
		return true;
	}
	const KOR::Unit L(axisData(YAxis, AxisUnit).toUInt());
	// Copied before the loop overwrites the vectors' units, because convertFixedRange needs the
	// old one. m_yValues has a first element here since setValues fills it together with
	// m_xValues.
	const KOR::Unit first = m_yValues.front().m_unit;
	for (KOR::UnitVector & v : m_yValues)
		if (v.m_unit != L)
			v.convert(L);
	convertFixedRange(YAxis, first, L);
	emit axisChanged(YAxis, role);
	return true;
}


// m_xValues ends up empty, so the next setValues with data announces an insertion instead of a
// change.
void BarSeriesContentModel::clear() {
	beginResetModel();
	clearCachedData();
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
	m_xLabels.clear();
	endResetModel();
}

} // namespace PLV

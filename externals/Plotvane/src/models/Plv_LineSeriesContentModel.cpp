/*
 * Stores line series in three parallel vectors, so that one index names the same series in each.
 * The x values exist twice: as added, and derived from that by convertXValues for the current
 * axis; the y values exist only in the unit of their axis. The changing methods check and convert
 * on copies first and then alter the vectors between a begin and an end call, so an exception from
 * a check leaves the model as it was. setAxisData stores the new setting, converts what depends on
 * it and emits axisChanged last.
 */
#include "Plv_LineSeriesContentModel.h"

#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_UnitList.h>

namespace PLV {

namespace {

// throws the unit list's relation error when a value in `from` cannot be given in `to`
void checkConvertible(const KOR::Unit & from, const KOR::Unit & to) {
	// Equal units need no conversion, and values without a unit have no relation to test.
	if (from == to || from.id() == 0)
		return;
	// A trial number: its result is dropped, only the exception matters.
	double v = 1;
	KOR::UnitList::instance().convert(from, to, v);
}

} // namespace


LineSeriesContentModel::LineSeriesContentModel(QObject * parent) :
	AbstractLineSeriesModel(parent)
{
}


LineSeriesContentModel::~LineSeriesContentModel() = default;


// Id 0 stands for an axis without a unit, the case the callers test for.
KOR::Unit LineSeriesContentModel::axisUnit(AxisPosition position) const {
	return KOR::Unit(axisData(position, AxisUnit).toUInt());
}


KOR::Unit LineSeriesContentModel::xTargetUnit() const {
	if (axisData(XAxis, AxisDateTimeEnabled).toBool())
		return KOR::Unit("ms");
	return axisUnit(XAxis);
}


double LineSeriesContentModel::xOffset() const {
	if (!axisData(XAxis, AxisDateTimeEnabled).toBool())
		return 0;
	QDateTime zero = axisData(XAxis, AxisDateTimeZero).toDateTime();
	// Keeps the date and clock time and only declares them to be UTC, so a zero of 1970-01-02
	// 00:00 gives 86400000 whatever the local time zone.
	zero.setTimeSpec(Qt::UTC);
	return static_cast<double>(zero.toMSecsSinceEpoch());
}


QVariant LineSeriesContentModel::seriesData(int seriesIndex, int role) const {
	if (role == SeriesValueCount) {
		// The element access below does not check its index, so a bad one has to be stopped here.
		if (seriesIndex < 0 || seriesIndex >= seriesCount())
			return QVariant();
		// Points are counted by the x values, so the y vector of a series has to be of the same
		// length.
		return static_cast<int>(m_xValues[static_cast<std::size_t>(seriesIndex)]->size());
	}
	return AbstractLineSeriesModel::seriesData(seriesIndex, role);
}


bool LineSeriesContentModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	if (role == SeriesValueCount)
		return false;
	return AbstractLineSeriesModel::setSeriesData(value, seriesIndex, role);
}


// An index out of range throws std::out_of_range. The pointer can become invalid when the series
// changes its number of points.
const double * LineSeriesContentModel::xValues(unsigned int seriesIndex) const {
	return m_xValuesConverted.at(seriesIndex)->m_values.data();
}


const double * LineSeriesContentModel::yValues(unsigned int seriesIndex) const {
	return m_yValues.at(seriesIndex)->m_values.data();
}


void LineSeriesContentModel::addDataSet(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title) {
	const char * const FUNC_ID = "[LineSeriesContentModel::addDataSet]";
	if (x.m_unit.id() == 0)
		throw KOR::Exception("Undefined x-unit in xvalues vector.", FUNC_ID);
	if (y.m_unit.id() == 0)
		throw KOR::Exception("Undefined y-unit in yvalues vector.", FUNC_ID);

	const bool dateTime = axisData(XAxis, AxisDateTimeEnabled).toBool();
	KOR::Unit xAxisUnit = dateTime ? KOR::Unit("ms") : axisUnit(XAxis);
	KOR::Unit leftUnit = axisUnit(YAxis);
	KOR::Unit rightUnit = axisUnit(Y2Axis);

	if (xAxisUnit.id() != 0 && xAxisUnit.baseUnitIndex() != x.m_unit.baseUnitIndex())
		throw KOR::Exception(KOR::FormatText("Incompatible x units: x-value unit = %1, x-axis unit = %2")
							 .arg(x.m_unit.name()).arg(xAxisUnit.name()), FUNC_ID);
	// Kept apart from xAxisUnit, which is "ms" on a date-time axis: the unit stored for the axis
	// must not be replaced by that working unit.
	KOR::Unit storedXAxisUnit = axisUnit(XAxis);
	if (xAxisUnit.id() == 0) {
		xAxisUnit = x.m_unit;
		storedXAxisUnit = x.m_unit;
	}

	// The left axis is preferred, the right one takes what does not fit. On a new model a series
	// in seconds claims the left axis, a second one with a length unit claims the right, and a
	// third with a mass unit throws.
	bool left = true;
	if (leftUnit.id() == 0)
		leftUnit = y.m_unit;
	else if (leftUnit.baseUnitIndex() == y.m_unit.baseUnitIndex())
		left = true;
	else if (rightUnit.id() == 0) {
		rightUnit = y.m_unit;
		left = false;
	}
	else if (rightUnit.baseUnitIndex() == y.m_unit.baseUnitIndex())
		left = false;
	else
		throw KOR::Exception(KOR::FormatText("Incompatible y unit: y-value unit = %1 cannot be converted to either "
											 "of the left y axis (unit = %2) or right y axis (unit = %3)")
							 .arg(y.m_unit.name()).arg(leftUnit.name()).arg(rightUnit.name()), FUNC_ID);

	// the conversions below cannot fail any more (same base units): prepare them first
	auto xCopy = std::make_unique<KOR::UnitVector>(x);
	// On a date-time axis this stays a plain copy until convertXValues fills in the milliseconds
	// below.
	auto xConverted = std::make_unique<KOR::UnitVector>(x);
	auto yCopy = std::make_unique<KOR::UnitVector>(y);
	const KOR::Unit yAxisUnit = left ? leftUnit : rightUnit;
	if (yCopy->m_unit != yAxisUnit)
		yCopy->convert(yAxisUnit);
	if (!dateTime && xConverted->m_unit != xAxisUnit)
		xConverted->convert(xAxisUnit);

	// The qualified calls bypass this class's setAxisData, which would check and convert the
	// existing series again and emit axisChanged.
	AbstractCartesianChartModel::setAxisData(storedXAxisUnit.id(), XAxis, AxisUnit);
	AbstractCartesianChartModel::setAxisData(leftUnit.id(), YAxis, AxisUnit);
	AbstractCartesianChartModel::setAxisData(rightUnit.id(), Y2Axis, AxisUnit);

	const int n = seriesCount();
	beginInsertSeries(n, n);
	m_xValues.push_back(std::move(xCopy));
	m_xValuesConverted.push_back(std::move(xConverted));
	m_yValues.push_back(std::move(yCopy));
	// Has to follow the three push_back calls, because it reads and writes the new series by its
	// index.
	if (dateTime)
		convertXValues(static_cast<unsigned int>(n));
	{
		// Silences the single property changes; the insertion is announced by endInsertSeries,
		// when title, side and colour are already set.
		const QSignalBlocker blocker(this);
		setSeriesData(title, n, SeriesTitle);
		setSeriesData(left, n, SeriesLeftAxis);
		setSeriesData(colorFromIndex(static_cast<unsigned int>(n)), n, SeriesColor);
		setSeriesData(0, n, SeriesLineStyle);
	}
	endInsertSeries();
}


// Computes from the x values as added, so rounding errors and date-time offsets do not pile up
// over several axis changes.
void LineSeriesContentModel::convertXValues(unsigned int seriesIndex) {
	const KOR::UnitVector & x = *m_xValues.at(seriesIndex);
	// The converted values are left untouched here, so a caller that empties a series must clear
	// them itself, as setValues does.
	if (x.empty())
		return;
	const KOR::Unit target = xTargetUnit();
	if (target.id() == 0)
		throw std::logic_error("x values converted into an undefined unit");
	const double offset = xOffset();
	KOR::UnitVector converted(x);
	converted.convert(target);
	// The offset is in milliseconds and so is added after the conversion: 2 hours with a zero of
	// 1970-01-02 00:00 become 7200000 + 86400000 = 93600000.
	if (offset != 0)
		for (double & v : converted.m_values)
			v += offset;
	// in place, so that the converted values keep their storage when the size stays
	KOR::UnitVector & dest = *m_xValuesConverted[seriesIndex];
	dest.m_name = converted.m_name;
	dest.m_unit = converted.m_unit;
	dest.m_values.assign(converted.m_values.begin(), converted.m_values.end());
}


bool LineSeriesContentModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	const bool conversionRole = role == AxisUnit || role == AxisDateTimeEnabled || role == AxisDateTimeZero;
	// Read before the new value is stored, since the fixed x range is converted from this unit
	// later.
	const KOR::Unit oldXAxisUnit = axisUnit(XAxis);

	// a unit the values cannot be given in is refused before anything changes
	if (conversionRole && !m_xValues.empty() && position >= XAxis && position <= Y2Axis) {
		// These variables describe the axes as they would be after the change, and each series is
		// tested against them.
		bool dateTime = axisData(XAxis, AxisDateTimeEnabled).toBool();
		KOR::Unit xUnit = oldXAxisUnit;
		KOR::Unit leftUnit = axisUnit(YAxis);
		KOR::Unit rightUnit = axisUnit(Y2Axis);
		if (role == AxisUnit) {
			bool ok = false;
			const unsigned int id = value.toUInt(&ok);
			// A value that is no valid unit id leaves the assumed units as they are;
			// storeAxisDataSilently decides what becomes of it.
			if (ok && id < KOR::UnitList::instance().size()) {
				const KOR::Unit u(id);
				if (position == XAxis)		xUnit = u;
				else if (position == YAxis)	leftUnit = u;
				else						rightUnit = u;
			}
		}
		else if (role == AxisDateTimeEnabled && position == XAxis)
			dateTime = value.toBool();
		const KOR::Unit xTarget = dateTime ? KOR::Unit("ms") : xUnit;
		for (std::size_t i = 0; i < m_xValues.size(); ++i) {
			if (xTarget.id() != 0)
				checkConvertible(m_xValues[i]->m_unit, xTarget);
			const bool left = m_lineInformation[static_cast<int>(i)].m_leftAxis;
			const KOR::Unit & yTarget = left ? leftUnit : rightUnit;
			if (yTarget.id() != 0)
				checkConvertible(m_yValues[i]->m_unit, yTarget);
		}
	}

	// Stored without emitting axisChanged here, so that listeners get the signal only when the
	// values match the new setting.
	bool changed = false;
	if (!storeAxisDataSilently(value, position, role, changed))
		return false;
	if (m_xValues.empty()) {
		// no values to convert: the value is stored, a bound chart must still learn of it
		if (changed)
			emit axisChanged(position, role);
		return true;
	}

	if (conversionRole) {
		const KOR::Unit xUnit = axisUnit(XAxis);
		const KOR::Unit leftUnit = axisUnit(YAxis);
		const KOR::Unit rightUnit = axisUnit(Y2Axis);
		const bool dateTime = axisData(XAxis, AxisDateTimeEnabled).toBool();
		// The y values are held in their axis unit, so the unit found on a series before its
		// conversion is the old unit of that side. The fixed y ranges are converted from it below.
		KOR::Unit oldLeft, oldRight;
		for (std::size_t i = 0; i < m_xValues.size(); ++i) {
			const bool left = m_lineInformation[static_cast<int>(i)].m_leftAxis;
			(left ? oldLeft : oldRight) = m_yValues[i]->m_unit;
			convertXValues(static_cast<unsigned int>(i));
			const KOR::Unit & target = left ? leftUnit : rightUnit;
			if (target.id() != 0)
				m_yValues[i]->convert(target);
		}
		// A fixed x range is left alone while the axis shows date and time.
		if (!dateTime)
			convertFixedRange(XAxis, oldXAxisUnit, xUnit);
		convertFixedRange(YAxis, oldLeft, leftUnit);
		convertFixedRange(Y2Axis, oldRight, rightUnit);
	}
	emit axisChanged(position, role);
	return true;
}


void LineSeriesContentModel::setValues(unsigned int seriesIndex, const KOR::UnitVector & x, const KOR::UnitVector & y) {
	const char * const FUNC_ID = "[LineSeriesContentModel::setValues]";
	if (seriesIndex >= m_xValues.size())
		throw KOR::Exception(KOR::FormatText("Series index %1 out of range [seriesCount=%2]").arg(seriesIndex).arg(seriesCount()), FUNC_ID);
	// Conversions run on copies, so the series is untouched if a unit does not fit.
	KOR::UnitVector newX(x);
	KOR::UnitVector newY(y);
	const KOR::Unit xUnit = m_xValues[seriesIndex]->m_unit;
	const KOR::Unit yUnit = m_yValues[seriesIndex]->m_unit;
	if (newX.m_unit.id() != 0 && newX.m_unit.baseUnitIndex() != xUnit.baseUnitIndex())
		throw KOR::Exception("X value unit not compatible", FUNC_ID);
	if (newY.m_unit.id() != 0 && newY.m_unit.baseUnitIndex() != yUnit.baseUnitIndex())
		throw KOR::Exception("Y value unit not compatible", FUNC_ID);
	if (newX.m_unit.id() != 0)
		newX.convert(xUnit);
	if (newY.m_unit.id() != 0)
		newY.convert(yUnit);
	beginChangeSeries(static_cast<int>(seriesIndex), static_cast<int>(seriesIndex));
	// Only the numbers are replaced; the series keeps its name and units, which is why the new
	// values were brought into xUnit and yUnit.
	m_xValues[seriesIndex]->m_values = newX.m_values;
	m_yValues[seriesIndex]->m_values = newY.m_values;
	convertXValues(seriesIndex);
	// convertXValues returns early for an empty series and would leave the old converted numbers
	// in place.
	if (newX.m_values.empty())
		m_xValuesConverted[seriesIndex]->m_values.clear();
	endChangeSeries();
}


// The array must hold at least as many numbers as the series has, already in the unit of its y
// axis, as nothing is converted. The storage is kept, so pointers from yValues() stay valid.
void LineSeriesContentModel::setYValues(unsigned int seriesIndex, const double * yValues) {
	std::vector<double> & v = m_yValues.at(seriesIndex)->m_values;
	beginChangeSeries(static_cast<int>(seriesIndex), static_cast<int>(seriesIndex));
	std::copy(yValues, yValues + v.size(), v.begin());
	endChangeSeries();
}


void LineSeriesContentModel::appendData(unsigned int seriesIndex, double x, const KOR::Unit & xUnit, double y, const KOR::Unit & yUnit) {
	const char * const FUNC_ID = "[LineSeriesContentModel::appendData]";
	if (seriesIndex >= m_xValues.size())
		throw KOR::Exception(KOR::FormatText("Series index %1 out of range [seriesCount=%2]").arg(seriesIndex).arg(seriesCount()), FUNC_ID);
	KOR::UnitVector & xs = *m_xValues[seriesIndex];
	KOR::UnitVector & ys = *m_yValues[seriesIndex];
	if (xUnit.baseUnitIndex() != xs.m_unit.baseUnitIndex())
		throw KOR::Exception("X value unit not compatible", FUNC_ID);
	if (yUnit.baseUnitIndex() != ys.m_unit.baseUnitIndex())
		throw KOR::Exception("Y value unit not compatible", FUNC_ID);
	// the x value in the unit of the series' x values, and in the axis unit
	double xOwn = x;
	KOR::UnitList::instance().convert(xUnit, xs.m_unit, xOwn);
	// Written as a negation so that NaN is refused along with equal and smaller values: after 5,
	// another 5 throws and 5.1 is accepted.
	if (!xs.empty() && !(xOwn > xs.m_values.back()))
		throw KOR::Exception(KOR::FormatText("X value is not monotonically increasing (last x value = %1, new value = %2)")
							 .arg(xs.m_values.back()).arg(xOwn), FUNC_ID);
	double xAxis = x;
	// Same steps as in convertXValues, but for one point, so appending does not recompute the
	// whole series.
	KOR::UnitList::instance().convert(xUnit, xTargetUnit(), xAxis);
	xAxis += xOffset();
	double yOwn = y;
	KOR::UnitList::instance().convert(yUnit, ys.m_unit, yOwn);

	// Everything that can be refused has been checked by now, so the three vectors grow together.
	beginChangeSeries(static_cast<int>(seriesIndex), static_cast<int>(seriesIndex));
	xs.m_values.push_back(xOwn);
	m_xValuesConverted[seriesIndex]->m_values.push_back(xAxis);
	ys.m_values.push_back(yOwn);
	endChangeSeries();
}


// Later series move down by one: after removing 1 from 0, 1, 2, the former series 2 has index 1.
void LineSeriesContentModel::removeDataSet(unsigned int seriesIndex) {
	if (seriesIndex >= m_xValues.size())
		throw KOR::Exception(KOR::FormatText("Series index %1 out of range [seriesCount=%2]").arg(seriesIndex).arg(seriesCount()),
							 "[LineSeriesContentModel::removeDataSet]");
	const int i = static_cast<int>(seriesIndex);
	beginRemoveSeries(i, i);
	m_xValues.erase(m_xValues.begin() + i);
	m_xValuesConverted.erase(m_xValuesConverted.begin() + i);
	m_yValues.erase(m_yValues.begin() + i);
	endRemoveSeries();
}


void LineSeriesContentModel::removeAllDataSets() {
	// Without this return an empty model would announce the range 0 to -1.
	if (m_xValues.empty())
		return;
	beginRemoveSeries(0, seriesCount() - 1);
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
	endRemoveSeries();
}


// Unlike removeAllDataSets, this also drops the properties, and it announces a reset instead of a
// removal.
void LineSeriesContentModel::clear() {
	beginResetModel();
	clearCachedData();
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
	endResetModel();
}

} // namespace PLV

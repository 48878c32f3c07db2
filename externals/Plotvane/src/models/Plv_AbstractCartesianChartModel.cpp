/*
 * Holds the settings of three chart axes and a list of markers, serves them by role number, and
 * moves them to and from TinyXML elements. A write by role converts the value, compares it with
 * the stored one, stores it and then signals, so an accepted but unchanged value normally stays
 * silent. The XML writers leave out most values that equal the defaults, and the readers assign
 * mainly what they find. Loading therefore gives back the saved state only if the axis records
 * hold their defaults and the marker list is empty beforehand. The readers here fill the records
 * directly and emit no signals of their own.
 */
#include "Plv_AbstractCartesianChartModel.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_UnitList.h>

#include "Plv_DateScaleDraw.h"
#include "Plv_Utilities.h"
#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

// the default zero of a date-time axis whose zero is unset
const QDateTime DEFAULT_DATE_TIME_ZERO(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Gives an invalid date-time that still carries the UTC spec; a plain QDateTime would be local
// time. The spec matters because setAxisData() refuses a zero that is not UTC, while this value
// passes and so can set an axis back to "unset".
QDateTime unsetDateTime() {
	QDateTime dt;
	dt.setTimeSpec(Qt::UTC);
	return dt;
}


} // namespace


// Sets only the members that have no initialiser in the class. The record is the same for each
// axis; what differs by position is added by defaultAxis().
AbstractCartesianChartModel::AxisInformation::AxisInformation() :
	m_gridPen(QBrush(Qt::gray), 1, Qt::DashLine),
	m_minorGridPen(QBrush(Qt::lightGray), 1, Qt::DotLine),
	m_dateTimeZero(unsetDateTime()),
	m_dateTimeFormats(DateScaleDraw::defaultFormats())
{
}


AbstractCartesianChartModel::AbstractCartesianChartModel(QObject * parent) :
	AbstractChartModel(parent)
{
	// The class name is spelled out because a virtual call in a constructor cannot reach a derived
	// override anyway. The call is needed to give the three records their defaults by position,
	// such as the disabled right axis.
	AbstractCartesianChartModel::clearCachedData();
}


AbstractCartesianChartModel::~AbstractCartesianChartModel() = default;


// Serves both as the starting state in clearCachedData() and as the baseline in writeAxes().
// Changing a default here therefore also changes the meaning of saved XML, where a value equal to
// the default was left out.
AbstractCartesianChartModel::AxisInformation AbstractCartesianChartModel::defaultAxis(int position) {
	AxisInformation a;
	switch (position) {
		case XAxis:  a.m_labelHAlignment = 2; a.m_labelVAlignment = 1; break;
		case YAxis:  a.m_labelHAlignment = 0; a.m_labelVAlignment = 2; break;
		case Y2Axis: a.m_labelHAlignment = 1; a.m_labelVAlignment = 2; a.m_enabled = false; break;
		// A position outside the three axes gets the plain record without special alignments.
		default: break;
	}
	return a;
}


// Puts the axes back to their defaults without emitting axisChanged. The marker list is not
// touched in this body, so a caller that wants it empty must see to that separately.
void AbstractCartesianChartModel::clearCachedData() {
	AbstractChartModel::clearCachedData();
	for (int i = 0; i < 3; ++i)
		m_axisInformation[i] = defaultAxis(i);
}


// Reads one value of an axis; a bad position or an unhandled role gives an invalid QVariant. The
// grid pen roles answer from the x-axis record whatever the position, while grid visibility
// belongs to each axis.
QVariant AbstractCartesianChartModel::axisData(AxisPosition position, int role) const {
	if (position < 0 || position > 2)
		return QVariant();
	const AxisInformation & a = m_axisInformation[position];
	const AxisInformation & x = m_axisInformation[XAxis];
	switch (role) {
		case AxisEnabled:			return a.m_enabled;
		case AxisDisplayTitleText: {
			QString t = a.m_titleText;
			// The placeholder is filled in on a copy, so AxisTitleText still returns the raw text
			// and the title follows later unit changes. With a unit named "kg/s", "Flow [$unit]"
			// is shown as "Flow [kg/s]".
			t.replace("$unit", QString::fromStdString(a.m_unit.name()));
			return t;
		}
		case AxisTitleText:			return a.m_titleText;
		case AxisMaximum:			return a.m_maximum;
		case AxisMinimum:			return a.m_minimum;
		case AxisLogarithmic:		return a.m_logarithmic;
		case AxisProportional:		return a.m_proportional;
		case AxisAutoscale:			return a.m_autoscale;
		case AxisTitleFont:			return a.m_titleFont;
		case AxisLabelFont:			return a.m_labelFont;
		case AxisLabelHAlignment:	return a.m_labelHAlignment;
		case AxisLabelVAlignment:	return a.m_labelVAlignment;
		case AxisLabelRotation:		return a.m_labelRotation;
		case AxisMaxMinorScale:		return a.m_maxMinorScale;
		case AxisMaxMajorScale:		return a.m_maxMajorScale;
		// The unit travels as its id, the same number that setAxisData() accepts for this role.
		case AxisUnit:				return a.m_unit.id();
		case AxisGridVisible:		return a.m_gridVisible;
		case AxisGridPen:			return x.m_gridPen;
		// The width role counts in half units of the pen width so that an int can carry halves: a
		// pen of 1 reads as 2, a pen of 1.5 as 3. AxisGridPen returns the pen with its real width.
		case AxisGridPenWidth:		return static_cast<int>(std::lround(2 * x.m_gridPen.widthF()));
		case AxisGridPenColor:		return x.m_gridPen.color();
		case AxisMinorGridVisible:	return a.m_minorGridVisible;
		case AxisMinorGridPen:		return x.m_minorGridPen;
		case AxisMinorGridPenWidth:	return static_cast<int>(std::lround(2 * x.m_minorGridPen.widthF()));
		case AxisMinorGridPenColor:	return x.m_minorGridPen.color();
		case AxisTitleSpacing:		return a.m_titleSpacing;
		case AxisLabelSpacing:		return a.m_labelSpacing;
		case AxisDateTimeEnabled:	return a.m_dateTimeEnabled;
		// Readers get a usable date even when none is set, but the record itself stays unset. Code
		// that must tell the two apart has to look at axisInformation() instead.
		case AxisDateTimeZero:		return a.m_dateTimeZero.isValid() ? a.m_dateTimeZero : DEFAULT_DATE_TIME_ZERO;
		case AxisDateTimeFormats:	return a.m_dateTimeFormats;
		case AxisSyncXAxis:			return a.m_syncXAxis;
		default:					return QVariant();
	}
}


// Returns true when the value is accepted, also if nothing changed, and false when the role or
// value is refused. Refusals happen before anything is stored, so a failed call leaves the record
// as it was.
bool AbstractCartesianChartModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	if (position < 0 || position > 2 || role < 0 || role >= NUM_ADR)
		return false;
	AxisInformation & a = m_axisInformation[position];
	AxisInformation & x = m_axisInformation[XAxis];
	bool changed = false;
	bool ok = false;
	switch (role) {
		// This text is derived from the title and the unit, so it cannot be set; write
		// AxisTitleText or AxisUnit instead.
		case AxisDisplayTitleText:
			return false;
		case AxisEnabled:			changed = storeIfChanged(a.m_enabled, value.toBool()); break;
		case AxisLogarithmic:		changed = storeIfChanged(a.m_logarithmic, value.toBool()); break;
		case AxisProportional:		changed = storeIfChanged(a.m_proportional, value.toBool()); break;
		case AxisAutoscale:			changed = storeIfChanged(a.m_autoscale, value.toBool()); break;
		case AxisGridVisible:		changed = storeIfChanged(a.m_gridVisible, value.toBool()); break;
		case AxisMinorGridVisible:	changed = storeIfChanged(a.m_minorGridVisible, value.toBool()); break;
		case AxisDateTimeEnabled:	changed = storeIfChanged(a.m_dateTimeEnabled, value.toBool()); break;
		case AxisSyncXAxis:			changed = storeIfChanged(a.m_syncXAxis, value.toBool()); break;
		case AxisTitleText:			changed = storeIfChanged(a.m_titleText, value.toString()); break;
		case AxisMaximum:
		case AxisMinimum:
		case AxisLabelRotation: {
			// The ok flag keeps text that is not a number from being stored as 0.
			double v = value.toDouble(&ok);
			if (!ok)
				return false;
			double & target = role == AxisMaximum ? a.m_maximum : (role == AxisMinimum ? a.m_minimum : a.m_labelRotation);
			changed = storeIfChanged(target, v);
		} break;
		case AxisLabelHAlignment:
		case AxisLabelVAlignment:
		case AxisMaxMinorScale:
		case AxisMaxMajorScale:
		case AxisTitleSpacing:
		case AxisLabelSpacing: {
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			// The outer case labels let just six roles in here, so the default branch stands for
			// AxisLabelSpacing. A new int role added to the outer list needs its own case here
			// too, or it would overwrite the label spacing.
			int * target = nullptr;
			switch (role) {
				case AxisLabelHAlignment:	target = &a.m_labelHAlignment; break;
				case AxisLabelVAlignment:	target = &a.m_labelVAlignment; break;
				case AxisMaxMinorScale:		target = &a.m_maxMinorScale; break;
				case AxisMaxMajorScale:		target = &a.m_maxMajorScale; break;
				case AxisTitleSpacing:		target = &a.m_titleSpacing; break;
				default:					target = &a.m_labelSpacing; break;
			}
			changed = storeIfChanged(*target, v);
		} break;
		case AxisUnit: {
			unsigned int id = value.toUInt(&ok);
			// The id is checked against the size of the unit list before a unit is built from it.
			// With 50 units, 49 is the highest id accepted.
			if (!ok || id >= KOR::UnitList::instance().size())
				return false;
			changed = storeIfChanged(a.m_unit, KOR::Unit(id));
		} break;
		case AxisGridPenWidth:
		case AxisMinorGridPenWidth: {
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			QPen & pen = role == AxisGridPenWidth ? x.m_gridPen : x.m_minorGridPen;
			// Compares in the half steps of the role, not in real widths. A pen of width 1.2 reads
			// as lround(2.4) = 2, so setting 2 keeps 1.2, while setting 3 stores 1.5.
			if (v == static_cast<int>(std::lround(2 * pen.widthF())))
				return true;
			pen.setWidthF(v / 2.0);
			changed = true;
		} break;
		case AxisTitleFont:
		case AxisLabelFont:
			if (!value.canConvert<QFont>())
				return false;
			changed = storeIfChanged(role == AxisTitleFont ? a.m_titleFont : a.m_labelFont, value.value<QFont>());
			break;
		case AxisGridPen:
		case AxisMinorGridPen:
			if (!value.canConvert<QPen>())
				return false;
			// The pen replaces the chart-wide one, even when the call names a y axis.
			changed = storeIfChanged(role == AxisGridPen ? x.m_gridPen : x.m_minorGridPen, value.value<QPen>());
			break;
		case AxisGridPenColor:
		case AxisMinorGridPenColor: {
			if (!value.canConvert<QColor>())
				return false;
			QPen & pen = role == AxisGridPenColor ? x.m_gridPen : x.m_minorGridPen;
			const QColor c = value.value<QColor>();
			if (pen.color() == c)
				return true;
			pen.setColor(c);
			changed = true;
		} break;
		case AxisDateTimeZero: {
			const QDateTime dt = value.toDateTime();
			// A value that does not convert to a date-time comes back as an invalid local time and
			// is refused here. An invalid date-time with the UTC spec passes and clears the zero.
			if (dt.timeSpec() != Qt::UTC)
				return false;
			changed = storeIfChanged(a.m_dateTimeZero, dt);
		} break;
		case AxisDateTimeFormats: {
			const QStringList formats = value.toStringList();
			// The number of formats is fixed by the list already stored, so only a list of the
			// same length can replace it.
			if (formats.size() != a.m_dateTimeFormats.size())
				return false;
			changed = storeIfChanged(a.m_dateTimeFormats, formats);
		} break;
		default:
			return false;
	}
	// Success without a signal: a view that writes back the value it has just read does not set
	// off another round of updates.
	if (!changed)
		return true;
	// a range change matters only while the range is fixed
	if ((role == AxisMaximum || role == AxisMinimum) && a.m_autoscale)
		return true;
	// The signal carries the position the caller passed, also for the grid pen roles, whose value
	// is shared by the three axes. A listener that draws grids should go by the role, not by the
	// position alone.
	emit axisChanged(position, role);
	return true;
}


AbstractCartesianChartModel::AxisInformation AbstractCartesianChartModel::axisInformation(int position) const {
	if (position < 0 || position > 2)
		return AxisInformation();
	return m_axisInformation[position];
}


// Stores the record as given, without the checks of the role-based overload and without comparing,
// so it signals even for an equal record. The one signal stands for the whole record, not just the
// title. Grid pens in a record for a y axis are stored, but axisData() and writeAxes() take the
// pens from the x axis.
bool AbstractCartesianChartModel::setAxisData(AxisPosition position, const AxisInformation & info) {
	if (position < 0 || position > 2)
		return false;
	m_axisInformation[position] = info;
	emit axisChanged(position, AxisTitleText);
	return true;
}


void AbstractCartesianChartModel::convertFixedRange(AxisPosition position, const KOR::Unit & from, const KOR::Unit & to) {
	// Unit id 0 means undefined, so there is nothing to convert from or to. With autoscale on, the
	// stored range is not the fixed range of the axis and is left alone.
	if (from.id() == 0 || to.id() == 0 || from == to || axisData(position, AxisAutoscale).toBool())
		return;
	double minimum = axisData(position, AxisMinimum).toDouble();
	double maximum = axisData(position, AxisMaximum).toDouble();
	// Both limits are converted in local copies before either is stored. If the second conversion
	// throws, the model still has its old, matching pair.
	try {
		KOR::UnitList::instance().convert(from, to, minimum);
		KOR::UnitList::instance().convert(from, to, maximum);
	}
	catch (KOR::Exception &) {
		return;	// a range that does not convert stays as it is
	}
	// Each limit is stored and signalled separately. Going from m to mm with a range of 1..5, a
	// listener to the first signal sees 1000..5, and only after the second call 1000..5000.
	setAxisData(minimum, position, AxisMinimum);
	setAxisData(maximum, position, AxisMaximum);
}


// Lets a caller store a value first and decide afterwards what to signal. As the signals are
// suppressed, the caller has to emit axisChanged itself when changed comes back true.
bool AbstractCartesianChartModel::storeAxisDataSilently(const QVariant & value, AxisPosition position, int role, bool & changed) {
	// Both readings go through the virtual axisData(), so the comparison is made on what a reader
	// of the model would see.
	const QVariant before = axisData(position, role);
	bool stored;
	{
		// The inner block limits the blocking to the store. When the blocker is destroyed the
		// former blocking state returns, even if an exception leaves the block.
		const QSignalBlocker blocker(this);
		// The qualified call bypasses overrides in derived classes, so an override of
		// setAxisData() can use this helper without calling itself again.
		stored = AbstractCartesianChartModel::setAxisData(value, position, role);
	}
	changed = stored && axisData(position, role) != before;
	return stored;
}


// *** markers ***

QVariant AbstractCartesianChartModel::markerData(int markerIndex, int role) const {
	// A bad marker index throws, while the axis methods answer a bad position with an invalid
	// value or false.
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		throw std::out_of_range("marker index out of range");
	const Marker & m = m_markerProperties[markerIndex];
	switch (role) {
		case MarkerRecord:				return QVariant::fromValue(m);
		case MarkerType:				return m.m_markerType;
		case MarkerXPos:
		case MarkerXPosValue:			return m.m_xPos;
		case MarkerYPos:				return m.m_yPos;
		case MarkerXAxisID:				return m.m_xAxisID;
		case MarkerYAxisID:				return m.m_yAxisID;
		case MarkerLabel:				return m.m_label;
		case MarkerLabelFont:			return m.m_labelFont;
		case MarkerLabelAlignment:
		case MarkerLabelAlignmentValue:	return m.m_labelAlignment;
		case MarkerLabelOrientation:	return m.m_labelOrientation;
		case MarkerSpacing:				return m.m_spacing;
		case MarkerPen:					return m.m_pen;
		case MarkerPenWidth:			return m.m_pen.width();
		case MarkerPenColor:			return m.m_pen.color();
		case MarkerZOrder:				return m.m_zOrder;
		default:						return QVariant();
	}
}


// Follows the same scheme as setAxisData(): true for accepted values, a signal only on change,
// apart from the label. The roles MarkerRecord, MarkerXPosValue and MarkerLabelAlignmentValue have
// no case here and end in the refusing default branch.
bool AbstractCartesianChartModel::setMarkerData(const QVariant & value, int markerIndex, int role) {
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		throw std::out_of_range("marker index out of range");
	Marker & m = m_markerProperties[markerIndex];
	bool changed = false;
	switch (role) {
		case MarkerType: {
			// Reading the type as unsigned lets one comparison cover both ends of the range: -1
			// turns into 4294967295 and fails the test against 3.
			unsigned int t = value.toUInt();
			if (static_cast<int>(t) == m.m_markerType)
				return true;
			if (t > 3)
				return false;
			m.m_markerType = static_cast<int>(t);
			changed = true;
		} break;
		// The plain numeric roles convert without an ok flag, so a value that is not a number
		// arrives as 0. Callers are expected to pass the type named for the role.
		case MarkerXPos:				changed = storeIfChanged(m.m_xPos, value.toDouble()); break;
		case MarkerYPos:				changed = storeIfChanged(m.m_yPos, value.toDouble()); break;
		case MarkerXAxisID:				changed = storeIfChanged(m.m_xAxisID, value.toInt()); break;
		case MarkerYAxisID:				changed = storeIfChanged(m.m_yAxisID, value.toInt()); break;
		case MarkerLabelAlignment:		changed = storeIfChanged(m.m_labelAlignment, static_cast<int>(value.toUInt())); break;
		case MarkerLabelOrientation:	changed = storeIfChanged(m.m_labelOrientation, static_cast<int>(value.toUInt())); break;
		case MarkerSpacing:				changed = storeIfChanged(m.m_spacing, value.toInt()); break;
		case MarkerZOrder:				changed = storeIfChanged(m.m_zOrder, value.toInt()); break;
		case MarkerLabel:
			// always stored and signalled
			m.m_label = value.toString();
			changed = true;
			break;
		case MarkerLabelFont:
			if (!value.canConvert<QFont>())
				return false;
			changed = storeIfChanged(m.m_labelFont, value.value<QFont>());
			break;
		case MarkerPen:
			if (!value.canConvert<QPen>())
				return false;
			changed = storeIfChanged(m.m_pen, value.value<QPen>());
			break;
		case MarkerPenColor: {
			if (!value.canConvert<QColor>())
				return false;
			const QColor c = value.value<QColor>();
			if (m.m_pen.color() == c)
				return true;
			m.m_pen.setColor(c);
			changed = true;
		} break;
		// The marker pen width is the plain pen width, not the doubled number used by the axis
		// grid roles: 3 means a width of 3.
		case MarkerPenWidth: {
			bool ok = false;
			int w = value.toInt(&ok);
			if (!ok)
				return false;
			if (w == m.m_pen.width())
				return true;
			m.m_pen.setWidth(w);
			changed = true;
		} break;
		default:
			return false;
	}
	if (changed)
		emit markerDataChanged(markerIndex, markerIndex, role);
	return true;
}


void AbstractCartesianChartModel::insertMarker(int markerIndex, const Marker & marker) {
	// An index equal to the count is allowed here and appends the marker.
	if (markerIndex < 0 || markerIndex > m_markerProperties.size())
		throw std::out_of_range("marker index out of range");
	m_markerProperties.insert(markerIndex, marker);
	emit markerInserted(markerIndex, markerIndex);
}


void AbstractCartesianChartModel::removeMarker(int markerIndex) {
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		throw std::out_of_range("marker index out of range");
	// Emitted before the removal, so listeners can still read the marker at this index. During the
	// signal markerCount() still includes it.
	emit markerAboutToBeRemoved(markerIndex, markerIndex);
	m_markerProperties.removeAt(markerIndex);
}


// Replaces the record without comparing or checking its values, so the signal is sent even if the
// new marker equals the old one.
void AbstractCartesianChartModel::setMarkerData(int markerIndex, const Marker & marker) {
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		throw std::out_of_range("marker index out of range");
	m_markerProperties[markerIndex] = marker;
	emit markerChanged(markerIndex, markerIndex);
}


void AbstractCartesianChartModel::swapMarkerData(int first, int second) {
	// Both indices are checked before the swap, so a bad one leaves the list untouched. Equal
	// indices are allowed; the list stays the same and the signal is sent twice.
	if (first < 0 || first >= m_markerProperties.size() || second < 0 || second >= m_markerProperties.size())
		throw std::out_of_range("marker index out of range");
	m_markerProperties.swapItemsAt(first, second);
	emit markerChanged(first, first);
	emit markerChanged(second, second);
}


// *** XML ***

void AbstractCartesianChartModel::readProperties(const TiXmlElement * element) {
	readAxes(element);
	readMarkers(element);
	AbstractChartModel::readProperties(element);
}


// Fills the axis records from the XML. Apart from the range, a missing child element leaves its
// member as it was, which is right for XML from writeAxes() only if that member holds its default.
// A missing range limit becomes 0, in line with the writer leaving out a limit of 0.
void AbstractCartesianChartModel::readAxes(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractCartesianChartModel::readXML]";
	const TiXmlElement * props = element->FirstChildElement("AxisProperties");
	if (props == nullptr)
		return;
	using namespace XMLUtils;
	try {
		for (const TiXmlElement * e = props->FirstChildElement("Axis"); e != nullptr; e = e->NextSiblingElement("Axis")) {
			const char * indexText = e->Attribute("index");
			// An axis without an index cannot be assigned and ends the reading with an exception,
			// whereas an index out of range only costs that one element and a warning.
			if (indexText == nullptr)
				throw KOR::Exception("Expected 'index' attribute in Series.", FUNC_ID);
			const int index = KOR::string2val<int>(indexText);
			if (index < 0 || index > 2) {
				KOR::message(KOR::FormatText("Axis index %1 out of range 0..2, axis element skipped.").arg(index),
							 KOR::MSG_WARNING, FUNC_ID, 1);
				continue;
			}
			AxisInformation & a = m_axisInformation[index];
			// The pens are bound to the x-axis record for whichever axis is being read. Pen
			// elements found under a y axis therefore change the shared pens, and the last one in
			// the document wins.
			QPen & gridPen = m_axisInformation[XAxis].m_gridPen;
			QPen & minorPen = m_axisInformation[XAxis].m_minorGridPen;
			boolAttribute(e, "enabled", a.m_enabled);
			boolAttribute(e, "logarithmic", a.m_logarithmic);
			boolAttribute(e, "proportional", a.m_proportional);
			boolAttribute(e, "autoscale", a.m_autoscale);
			// the range is always assigned: a missing element gives 0
			a.m_maximum = 0;
			a.m_minimum = 0;
			// The elements may come in any order. Unknown names are ignored, and of several
			// elements with the same name the last usable one counts.
			for (const TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				const std::string name = c->ValueStr();
				if (name == "TitleText")				a.m_titleText = qtext(c);
				else if (name == "TitleFont")			a.m_titleFont = toFont(c);
				else if (name == "LabelFont")			a.m_labelFont = toFont(c);
				else if (name == "LabelHAlignment")		a.m_labelHAlignment = toInt(c);
				else if (name == "LabelVAlignment")		a.m_labelVAlignment = toInt(c);
				else if (name == "LabelRotation")		a.m_labelRotation = toDouble(c);
				else if (name == "KOR:Unit")			a.m_unit = KOR::Unit(text(c));
				else if (name == "Maximum")				a.m_maximum = toDouble(c);
				else if (name == "Minimum")				a.m_minimum = toDouble(c);
				else if (name == "MaxMinorScale")		a.m_maxMinorScale = toInt(c);
				else if (name == "MaxMajorScale")		a.m_maxMajorScale = toInt(c);
				else if (name == "GridVisible")			a.m_gridVisible = toBool(c);
				else if (name == "GridPenWidth")		gridPen.setWidth(toInt(c));
				else if (name == "GridPenStyle")		gridPen.setStyle(static_cast<Qt::PenStyle>(toInt(c)));
				else if (name == "GridPenColor")		gridPen.setColor(toColor(c));
				else if (name == "MinorGridVisible")	a.m_minorGridVisible = toBool(c);
				else if (name == "MinorGridPenWidth")	minorPen.setWidth(toInt(c));
				else if (name == "MinorGridPenStyle")	minorPen.setStyle(static_cast<Qt::PenStyle>(toInt(c)));
				else if (name == "MinorGridPenColor")	minorPen.setColor(toColor(c));
				else if (name == "TitleSpacing")		a.m_titleSpacing = toInt(c);
				else if (name == "LabelSpacing")		a.m_labelSpacing = toInt(c);
				else if (name == "DateTimeEnabled")		a.m_dateTimeEnabled = toBool(c);
				else if (name == "DateTimeSpec")		a.m_dateTimeSpec = toInt(c);
				else if (name == "SyncXAxis")			a.m_syncXAxis = toBool(c);
				else if (name == "DateTimeZero") {
					// Two notations are understood. A whole number is taken as milliseconds since
					// 1970 in UTC, the form writeAxes() produces: 978307200000 is midnight on 1
					// January 2001. Other text is tried as a Qt text date, and if that fails too
					// the zero becomes unset.
					const QString t = qtext(c).trimmed();
					bool ok = false;
					const qint64 ms = t.toLongLong(&ok);
					if (ok)
						a.m_dateTimeZero = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
					else {
						QDateTime dt = QDateTime::fromString(t, Qt::TextDate);
						if (dt.isValid()) {
							// Changes only the spec and keeps the clock time, so a text saying
							// 00:00 means 00:00 UTC whatever the local time zone.
							dt.setTimeSpec(Qt::UTC);
							a.m_dateTimeZero = dt;
						}
						else
							a.m_dateTimeZero = unsetDateTime();
					}
				}
				else if (name == "DateTimeFormats") {
					// Counterpart of the join in writeAxes(): one format per line, so a format
					// cannot contain a line break itself.
					const QStringList formats = qtext(c).split('\n');
					// the date scale needs one format per interval type
					if (formats.size() == a.m_dateTimeFormats.size())
						a.m_dateTimeFormats = formats;
					else
						KOR::message(KOR::FormatText("Axis %1: %2 date-time formats instead of %3, formats kept.")
									 .arg(index).arg(formats.size()).arg(a.m_dateTimeFormats.size()),
									 KOR::MSG_WARNING, FUNC_ID, 1);
				}
			}
		}
	}
	catch (KOR::Exception & ex) {
		// Adds the context to the original error. Values assigned before the failure stay in the
		// records, so after an exception the axes may be partly loaded.
		throw KOR::Exception(ex, "Error reading axis data.", FUNC_ID);
	}
}


// Appends to the present list and does not clear it, and emits no markerInserted. Without a
// "MarkerProperties" element, which writeMarkers() omits for an empty list, nothing happens.
void AbstractCartesianChartModel::readMarkers(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractCartesianChartModel::readXML]";
	const TiXmlElement * props = element->FirstChildElement("MarkerProperties");
	if (props == nullptr)
		return;
	using namespace XMLUtils;
	try {
		for (const TiXmlElement * e = props->FirstChildElement("Marker"); e != nullptr; e = e->NextSiblingElement("Marker")) {
			// A fresh marker for each element supplies the defaults for whatever writeMarkers()
			// left out.
			Marker m;
			for (const TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				// Values are taken over without range checks. The label orientation is read as a
				// floating-point number and cut to an int, so 45.7 becomes 45.
				const std::string name = c->ValueStr();
				if (name == "MarkerType")				m.m_markerType = toInt(c);
				else if (name == "XAxisID")				m.m_xAxisID = toInt(c);
				else if (name == "YAxisID")				m.m_yAxisID = toInt(c);
				else if (name == "LabelAlignment")		m.m_labelAlignment = toInt(c);
				else if (name == "Spacing")				m.m_spacing = toInt(c);
				else if (name == "ZOrder")				m.m_zOrder = toInt(c);
				else if (name == "XPos")				m.m_xPos = toDouble(c);
				else if (name == "YPos")				m.m_yPos = toDouble(c);
				else if (name == "LabelOrientation")	m.m_labelOrientation = static_cast<int>(toDouble(c));
				else if (name == "Label")				m.m_label = qtext(c);
				else if (name == "LabelFont")			m.m_labelFont = toFont(c);
				else if (name == "PenWidth")			m.m_pen.setWidth(toInt(c));
				else if (name == "PenStyle")			m.m_pen.setStyle(static_cast<Qt::PenStyle>(toInt(c)));
				else if (name == "PenColor")			m.m_pen.setColor(toColor(c));
			}
			// Added only once its elements have been read, so a marker that fails halfway is not
			// in the list, though the ones before it are.
			m_markerProperties.append(m);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading marker data.", FUNC_ID);
	}
}


void AbstractCartesianChartModel::writeXML(TiXmlElement * element) const {
	writeAxes(element);
	writeMarkers(element);
	AbstractChartModel::writeXML(element);
}


// Writes one "Axis" element per axis, holding mostly the values that differ from the defaults;
// m_writeAll forces nearly all of them out. A new member needs a line here and in readAxes() under
// the same name, or it is lost on saving.
void AbstractCartesianChartModel::writeAxes(TiXmlElement * element) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	TiXmlElement * props = new TiXmlElement("AxisProperties");
	// The parent element owns the child from here on, so nothing is deleted in this method.
	element->LinkEndChild(props);
	for (int i = 0; i < 3; ++i) {
		const AxisInformation & a = m_axisInformation[i];
		AxisInformation def = defaultAxis(i);
		def.m_enabled = true;
		TiXmlElement * e = new TiXmlElement("Axis");
		props->LinkEndChild(e);
		e->SetAttribute("index", i);
		// the right axis always states its flag: it is compared with an enabled axis, but a
		// model starts with it disabled, so an enabled right axis must be written as well
		if (all || i == Y2Axis || a.m_enabled != def.m_enabled)	e->SetAttribute("enabled", boolText(a.m_enabled));
		if (all || a.m_logarithmic != def.m_logarithmic)		e->SetAttribute("logarithmic", boolText(a.m_logarithmic));
		if (all || a.m_autoscale != def.m_autoscale)			e->SetAttribute("autoscale", boolText(a.m_autoscale));
		if (all || a.m_proportional != def.m_proportional)		e->SetAttribute("proportional", boolText(a.m_proportional));
		if (!a.m_titleText.isEmpty())							appendText(e, "TitleText", a.m_titleText);
		if (all || !sameFont(a.m_titleFont, def.m_titleFont))	appendText(e, "TitleFont", a.m_titleFont.toString());
		if (all || !sameFont(a.m_labelFont, def.m_labelFont))	appendText(e, "LabelFont", a.m_labelFont.toString());
		if (all || a.m_labelHAlignment != def.m_labelHAlignment) appendInt(e, "LabelHAlignment", a.m_labelHAlignment);
		if (all || a.m_labelVAlignment != def.m_labelVAlignment) appendInt(e, "LabelVAlignment", a.m_labelVAlignment);
		if (all || a.m_labelRotation != def.m_labelRotation)	appendDouble(e, "LabelRotation", a.m_labelRotation);
		// The unit is saved by name, which does not depend on its place in the unit list as the id
		// does. An undefined unit is not written even with m_writeAll.
		if (a.m_unit.id() != 0) {
			TiXmlElement * u = appendText(e, "KOR:Unit", a.m_unit.name());
			u->SetAttribute("name", "AxisUnit");
		}
		if (all || a.m_maximum != def.m_maximum)				appendDouble(e, "Maximum", a.m_maximum);
		if (all || a.m_minimum != def.m_minimum)				appendDouble(e, "Minimum", a.m_minimum);
		if (all || a.m_maxMinorScale != def.m_maxMinorScale)	appendInt(e, "MaxMinorScale", a.m_maxMinorScale);
		if (all || a.m_maxMajorScale != def.m_maxMajorScale)	appendInt(e, "MaxMajorScale", a.m_maxMajorScale);
		if (all || a.m_gridVisible != def.m_gridVisible)		appendBool(e, "GridVisible", a.m_gridVisible);
		// The pens are chart-wide, so they are written once. Writing them for the y axes as well
		// would let their unused pens overwrite the shared ones on reading.
		if (i == XAxis) {
			if (all || a.m_gridPen.width() != def.m_gridPen.width())
				appendInt(e, "GridPenWidth", a.m_gridPen.width());
			if (all || a.m_gridPen.style() != def.m_gridPen.style())
				appendInt(e, "GridPenStyle", static_cast<int>(a.m_gridPen.style()));
			// name() gives the form #rrggbb, so the alpha value is neither compared nor saved.
			if (all || a.m_gridPen.color().name() != def.m_gridPen.color().name())
				appendText(e, "GridPenColor", a.m_gridPen.color().name());
		}
		if (all || a.m_minorGridVisible != def.m_minorGridVisible)	appendBool(e, "MinorGridVisible", a.m_minorGridVisible);
		if (i == XAxis) {
			if (all || a.m_minorGridPen.width() != def.m_minorGridPen.width())
				appendInt(e, "MinorGridPenWidth", a.m_minorGridPen.width());
			if (all || a.m_minorGridPen.style() != def.m_minorGridPen.style())
				appendInt(e, "MinorGridPenStyle", static_cast<int>(a.m_minorGridPen.style()));
			if (all || a.m_minorGridPen.color().name() != def.m_minorGridPen.color().name())
				appendText(e, "MinorGridPenColor", a.m_minorGridPen.color().name());
		}
		if (all || a.m_labelSpacing != def.m_labelSpacing)		appendInt(e, "LabelSpacing", a.m_labelSpacing);
		if (all || a.m_titleSpacing != def.m_titleSpacing)		appendInt(e, "TitleSpacing", a.m_titleSpacing);
		if (all || a.m_dateTimeEnabled != def.m_dateTimeEnabled) appendBool(e, "DateTimeEnabled", a.m_dateTimeEnabled);
		if (all || a.m_dateTimeZero != def.m_dateTimeZero) {
			// an unset zero is written as an empty element (read back as unset)
			if (a.m_dateTimeZero.isValid())
				appendText(e, "DateTimeZero", std::to_string(static_cast<long long>(a.m_dateTimeZero.toMSecsSinceEpoch())));
			else
				appendText(e, "DateTimeZero", std::string());
		}
		// The role-based methods have no case for this number; it passes only through the XML and
		// whole axis records.
		if (all || a.m_dateTimeSpec != def.m_dateTimeSpec)		appendInt(e, "DateTimeSpec", a.m_dateTimeSpec);
		if (all || a.m_dateTimeFormats != def.m_dateTimeFormats) appendText(e, "DateTimeFormats", a.m_dateTimeFormats.join('\n'));
		if (all || a.m_syncXAxis != def.m_syncXAxis)			appendBool(e, "SyncXAxis", a.m_syncXAxis);
	}
}


// An empty list writes no element at all, unlike the axes. The document order is the list order,
// so markers read into an empty list get their old indices back.
void AbstractCartesianChartModel::writeMarkers(TiXmlElement * element) const {
	if (m_markerProperties.isEmpty())
		return;
	using namespace XMLUtils;
	const bool all = m_writeAll;
	// The baseline is a default-constructed marker, the same start that readMarkers() uses, so
	// left-out values return unchanged.
	const Marker def;
	TiXmlElement * props = new TiXmlElement("MarkerProperties");
	element->LinkEndChild(props);
	for (const Marker & m : m_markerProperties) {
		TiXmlElement * e = new TiXmlElement("Marker");
		props->LinkEndChild(e);
		if (all || m.m_markerType != def.m_markerType)			appendInt(e, "MarkerType", m.m_markerType);
		if (all || !(m.m_xPos == def.m_xPos))					appendDouble(e, "XPos", m.m_xPos);
		if (all || !(m.m_yPos == def.m_yPos))					appendDouble(e, "YPos", m.m_yPos);
		if (all || m.m_xAxisID != def.m_xAxisID)				appendInt(e, "XAxisID", m.m_xAxisID);
		if (all || m.m_yAxisID != def.m_yAxisID)				appendInt(e, "YAxisID", m.m_yAxisID);
		if (!m.m_label.isEmpty())								appendText(e, "Label", m.m_label);
		if (all || !sameFont(m.m_labelFont, def.m_labelFont))	appendText(e, "LabelFont", m.m_labelFont.toString());
		if (all || m.m_labelAlignment != def.m_labelAlignment)	appendInt(e, "LabelAlignment", m.m_labelAlignment);
		if (all || m.m_labelOrientation != def.m_labelOrientation) appendInt(e, "LabelOrientation", m.m_labelOrientation);
		if (all || m.m_spacing != def.m_spacing)				appendInt(e, "Spacing", m.m_spacing);
		if (all || m.m_pen.width() != def.m_pen.width())		appendInt(e, "PenWidth", m.m_pen.width());
		if (all || m.m_pen.style() != def.m_pen.style())		appendInt(e, "PenStyle", static_cast<int>(m.m_pen.style()));
		if (all || m.m_pen.color().name() != def.m_pen.color().name()) appendText(e, "PenColor", m.m_pen.color().name());
		if (all || m.m_zOrder != def.m_zOrder)					appendInt(e, "ZOrder", m.m_zOrder);
	}
}

} // namespace PLV

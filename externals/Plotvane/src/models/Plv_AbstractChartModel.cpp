/*
 * Keeps the chart-wide properties in one ChartInformation record, serves them by role and moves
 * them to and from XML. setData() converts and stores one value and then signals its role, while
 * readProperties() fills the same record silently and leaves the signals to the bracket in
 * readXML(). writeXML() compares the record with a freshly built one, so the defaults of a new
 * model also decide what the XML omits. Each begin call for a range of series puts its indices on
 * a stack, from which the matching end call takes them for its own signal.
 */
#include "Plv_AbstractChartModel.h"

#include <stdexcept>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "Plv_Utilities.h"
#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

// The index of a keyword is the number stored in m_legendPosition, so "Top" stands for 3. The
// order must stay that of the LegendPosition numbers, and NUM_LEGEND_POSITIONS must follow the
// length of the list, since the search in readProperties() and the bounds check in writeXML() both
// rely on it.
const char * const LEGEND_POSITION_KEYWORDS[] = { "Left", "Right", "Bottom", "Top", "Inside" };
const int NUM_LEGEND_POSITIONS = 5;

// converts an int role value with the success check
bool toIntChecked(const QVariant & value, int & result) {
	// QVariant::toInt() gives 0 on failure, which is also a valid value, so only the flag tells
	// "0" from "abc".
	bool ok = false;
	result = value.toInt(&ok);
	return ok;
}

} // namespace


// The default title is translated when the record is built, so it depends on the language active
// at that moment. writeXML() builds its own record for comparison, and an untouched title counts
// as the default only while both translations agree.
AbstractChartModel::ChartInformation::ChartInformation() :
	m_titleText(AbstractChartModel::tr("Title"))
{
}


AbstractChartModel::AbstractChartModel(QObject * parent) :
	QObject(parent)
{
}


AbstractChartModel::~AbstractChartModel() = default;


QVariant AbstractChartModel::data(int role) const {
	const ChartInformation & c = m_chartInformation;
	switch (role) {
		case TitleText:						return c.m_titleText;
		case TitleFont:						return c.m_titleFont;
		// At chart level the display title is the plain title, with nothing replaced. A change of
		// it is signalled as TitleText, the role under which it is set.
		case DisplayTitleText:				return c.m_titleText;
		case LegendVisible:					return c.m_legendVisible;
		case LegendPosition:				return c.m_legendPosition;
		case LegendAlignment:				return c.m_legendAlignment;
		case LegendHasFrame:				return c.m_legendHasFrame;
		case LegendIconStyle:				return c.m_legendIconStyle;
		case LegendIconWidth:				return c.m_legendIconWidth;
		case LegendBackgroundColor:			return c.m_legendBackgroundColor;
		case LegendBackgroundTransparency:	return c.m_legendBackgroundTransparency;
		case LegendOffset:					return c.m_legendOffset;
		case LegendMaxColumns:				return c.m_legendMaxColumns;
		case LegendSpacing:					return c.m_legendSpacing;
		case LegendFont:					return c.m_legendFont;
		case CurveTrackerVisible:			return c.m_curveTrackerVisible;
		// Passes the character code as a number, for example 102 for 'f'. setData() accepts the
		// same number back, because QVariant::toChar() also converts an int.
		case CurveTrackerNumberFormat:		return static_cast<int>(c.m_curveTrackerNumberFormat);
		case CurveTrackerNumberPrecision:	return c.m_curveTrackerNumberPrecision;
		case AxisY2TitleInverted:			return c.m_axisY2TitleInverted;
		case AxisScalesInside:				return c.m_axisScalesInside;
		case ConstructionLinesVisible:		return c.m_constructionLinesVisible;
		case ConstructionLinesPen:			return c.m_constructionLinesPen;
		case ReservedFlag:					return c.m_reservedFlag;
		case ShowCurrentTimePosition:		return c.m_showCurrentTimePosition;
		case CurrentTimePosition:			return c.m_currentTimePosition;
		default:							return QVariant();
	}
}


bool AbstractChartModel::setData(const QVariant & value, int role) {
	if (role < 0 || role >= NUM_CDR) {
		emit chartChanged(role);
		return true;
	}
	ChartInformation & c = m_chartInformation;
	bool changed = false;
	switch (role) {
		case DisplayTitleText:
			return false;
		case TitleText:
			changed = storeIfChanged(c.m_titleText, value.toString());
			break;
		case TitleFont:
		case LegendFont: {
			if (!value.canConvert<QFont>())
				return false;
			// Both font roles share the conversion check, and the role then picks the field. A
			// further font role needs more than a new case label here, since every role other than
			// TitleFont lands in the legend font.
			changed = storeIfChanged(role == TitleFont ? c.m_titleFont : c.m_legendFont, value.value<QFont>());
		} break;
		case LegendVisible:				changed = storeIfChanged(c.m_legendVisible, value.toBool()); break;
		case LegendHasFrame:			changed = storeIfChanged(c.m_legendHasFrame, value.toBool()); break;
		case CurveTrackerVisible:		changed = storeIfChanged(c.m_curveTrackerVisible, value.toBool()); break;
		case AxisY2TitleInverted:		changed = storeIfChanged(c.m_axisY2TitleInverted, value.toBool()); break;
		case AxisScalesInside:			changed = storeIfChanged(c.m_axisScalesInside, value.toBool()); break;
		case ConstructionLinesVisible:	changed = storeIfChanged(c.m_constructionLinesVisible, value.toBool()); break;
		case ReservedFlag:				changed = storeIfChanged(c.m_reservedFlag, value.toBool()); break;
		case ShowCurrentTimePosition:	changed = storeIfChanged(c.m_showCurrentTimePosition, value.toBool()); break;
		case LegendOffset:				changed = storeIfChanged(c.m_legendOffset, value.toSize()); break;
		case CurrentTimePosition:		changed = storeIfChanged(c.m_currentTimePosition, value.toDouble()); break;
		case LegendPosition:
		case LegendAlignment:
		case LegendIconStyle:
		case LegendIconWidth:
		case LegendMaxColumns:
		case LegendSpacing:
		case CurveTrackerNumberPrecision: {
			int v;
			// The conversion is checked before a target is chosen, so a refused value leaves the
			// stored number untouched. Ranges are not checked here: a legend position of 7 is
			// stored as it is.
			if (!toIntChecked(value, v))
				return false;
			int * target = nullptr;
			// Must name each role of the outer case list except the tracker precision, which is
			// the default branch. A role added only to the outer list would overwrite the
			// precision.
			switch (role) {
				case LegendPosition:	target = &c.m_legendPosition; break;
				case LegendAlignment:	target = &c.m_legendAlignment; break;
				case LegendIconStyle:	target = &c.m_legendIconStyle; break;
				case LegendIconWidth:	target = &c.m_legendIconWidth; break;
				case LegendMaxColumns:	target = &c.m_legendMaxColumns; break;
				case LegendSpacing:		target = &c.m_legendSpacing; break;
				default:				target = &c.m_curveTrackerNumberPrecision; break;
			}
			changed = storeIfChanged(*target, v);
		} break;
		case LegendBackgroundTransparency: {
			bool ok = false;
			double v = value.toDouble(&ok);
			if (!ok)
				return false;
			changed = storeIfChanged(c.m_legendBackgroundTransparency, v);
		} break;
		case LegendBackgroundColor: {
			if (!value.canConvert<QColor>())
				return false;
			QColor col = value.value<QColor>();
			changed = storeIfChanged(c.m_legendBackgroundColor, col);
		} break;
		case ConstructionLinesPen: {
			if (!value.canConvert<QPen>())
				return false;
			changed = storeIfChanged(c.m_constructionLinesPen, value.value<QPen>());
		} break;
		case CurveTrackerNumberFormat: {
			// A character outside Latin-1 becomes 0 and is refused with the others; the comparison
			// is case-sensitive, so 'E' is refused too.
			char ch = value.toChar().toLatin1();
			if (ch != 'e' && ch != 'f' && ch != 'g')
				return false;
			changed = storeIfChanged(c.m_curveTrackerNumberFormat, ch);
		} break;
		default:
			return false;
	}
	// The signal follows the store, so a listener that calls data() with the signalled role
	// already gets the new value.
	if (changed)
		emit chartChanged(role);
	return true;
}


void AbstractChartModel::readXML(const TiXmlElement * element) {
	beginChangeModel();
	try {
		readProperties(element);
	}
	catch (...) {
		endChangeModel();
		throw;
	}
	endChangeModel();
}


// Writes straight into the live record, element by element. A property without an element keeps
// its present value, and since writeXML() normally omits defaults, a model that is to match the
// XML must hold the defaults beforehand. If a conversion throws, the values read up to then stay
// in place.
void AbstractChartModel::readProperties(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractChartModel::readXML]";
	const TiXmlElement * props = element->FirstChildElement("ChartProperties");
	// An element without chart properties is accepted and changes nothing here; readXML() still
	// emits both of its signals.
	if (props == nullptr)
		return;
	using namespace XMLUtils;
	ChartInformation & c = m_chartInformation;
	try {
		for (const TiXmlElement * e = props->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
			const std::string name = e->ValueStr();
			if (name == "TitleText")
				c.m_titleText = qtext(e);
			else if (name == "TitleFont")
				c.m_titleFont = toFont(e);
			else if (name == "AxisY2TitleInverted")
				c.m_axisY2TitleInverted = toBool(e);
			else if (name == "AxisScalesInside")
				c.m_axisScalesInside = toBool(e);
			else if (name == "ShowCurrentTimePosition")
				c.m_showCurrentTimePosition = toBool(e);
			else if (name == "Legend") {
				boolAttribute(e, "visible", c.m_legendVisible);
				boolAttribute(e, "hasFrame", c.m_legendHasFrame);
				for (const TiXmlElement * l = e->FirstChildElement(); l != nullptr; l = l->NextSiblingElement()) {
					const std::string lname = l->ValueStr();
					if (lname == "Position") {
						const std::string kw = text(l);
						int pos = -1;
						for (int i = 0; i < NUM_LEGEND_POSITIONS; ++i)
							if (kw == LEGEND_POSITION_KEYWORDS[i])
								pos = i;
						// An unknown keyword is no error: it is reported as a warning, and reading
						// goes on with index 2, "Bottom".
						if (pos == -1) {
							KOR::message(KOR::FormatText("Unknown keyword for legend position in 'Position' tag: %1. "
														 "Bottom position will be used instead.").arg(kw),
										 KOR::MSG_WARNING, FUNC_ID, 1);
							pos = 2;
						}
						c.m_legendPosition = pos;
					}
					else if (lname == "Alignment")				c.m_legendAlignment = toInt(l);
					else if (lname == "OffsetX")				c.m_legendOffset.setWidth(toInt(l));
					else if (lname == "OffsetY")				c.m_legendOffset.setHeight(toInt(l));
					else if (lname == "BackgroundTransparency")	c.m_legendBackgroundTransparency = toDouble(l);
					else if (lname == "BackgroundColor")		c.m_legendBackgroundColor = toColor(l);
					else if (lname == "IconStyle")				c.m_legendIconStyle = toInt(l);
					else if (lname == "IconWidth")				c.m_legendIconWidth = toInt(l);
					else if (lname == "MaxColumns")				c.m_legendMaxColumns = toInt(l);
					else if (lname == "Spacing")				c.m_legendSpacing = toInt(l);
					else if (lname == "Font")					c.m_legendFont = toFont(l);
				}
				// the construction line items are read together with the legend
				if (const TiXmlElement * x = props->FirstChildElement("ConstructionLinesVisible"))
					c.m_constructionLinesVisible = toBool(x);
				// The pen is changed part by part, so a missing width, style or colour element
				// leaves that part as it was. The elements are looked up by name among the
				// children of props, so their place relative to the legend element does not
				// matter.
				if (const TiXmlElement * x = props->FirstChildElement("ConstructionLinesPenWidth"))
					c.m_constructionLinesPen.setWidth(toInt(x));
				if (const TiXmlElement * x = props->FirstChildElement("ConstructionLinesPenStyle"))
					c.m_constructionLinesPen.setStyle(static_cast<Qt::PenStyle>(toInt(x)));
				if (const TiXmlElement * x = props->FirstChildElement("ConstructionLinesPenColor"))
					c.m_constructionLinesPen.setColor(toColor(x));
			}
		}
	}
	catch (KOR::Exception & ex) {
		// Wraps the original exception to add the context of the chart settings. Exceptions of
		// other types pass unwrapped and still reach the catch-all in readXML(), which closes the
		// bracket.
		throw KOR::Exception(ex, "Error reading chart settings.", FUNC_ID);
	}
}


// Writes what differs from the defaults, or everything listed here when m_writeAll is set. The
// curve tracker settings, the reserved flag and the current time value are not part of the XML; of
// the time marker only its visibility is written.
void AbstractChartModel::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	const ChartInformation def;
	const ChartInformation & c = m_chartInformation;
	const bool all = m_writeAll;
	TiXmlElement * props = new TiXmlElement("ChartProperties");
	// LinkEndChild() hands the new element over to its parent, which deletes it, so there is no
	// delete here or for the legend below.
	element->LinkEndChild(props);
	if (all || c.m_titleText != def.m_titleText)
		appendText(props, "TitleText", c.m_titleText);
	if (all || !sameFont(c.m_titleFont, def.m_titleFont))
		appendText(props, "TitleFont", c.m_titleFont.toString());
	if (all || c.m_axisY2TitleInverted != def.m_axisY2TitleInverted)
		appendBool(props, "AxisY2TitleInverted", c.m_axisY2TitleInverted);
	if (all || c.m_axisScalesInside != def.m_axisScalesInside)
		appendBool(props, "AxisScalesInside", c.m_axisScalesInside);

	TiXmlElement * legend = new TiXmlElement("Legend");
	// The legend element is linked even if it stays empty, because readProperties() reads the
	// construction line items only when it meets one. Leaving out an empty legend would lose those
	// items on reading.
	props->LinkEndChild(legend);
	if (all || c.m_legendVisible != def.m_legendVisible)
		legend->SetAttribute("visible", boolText(c.m_legendVisible));
	if (all || c.m_legendHasFrame != def.m_legendHasFrame)
		legend->SetAttribute("hasFrame", boolText(c.m_legendHasFrame));
	// The range check guards the keyword table, since setData() stores any int. A position of 7 is
	// therefore not written at all, even with m_writeAll.
	if ((all || c.m_legendPosition != def.m_legendPosition) &&
		c.m_legendPosition >= 0 && c.m_legendPosition < NUM_LEGEND_POSITIONS)
	{
		appendText(legend, "Position", std::string(LEGEND_POSITION_KEYWORDS[c.m_legendPosition]));
	}
	if (all || c.m_legendAlignment != def.m_legendAlignment)
		appendInt(legend, "Alignment", c.m_legendAlignment);
	// Width and height are written separately, matching the reader: an offset of 25 x 10 against
	// the default 10 x 10 yields only "OffsetX".
	if (all || c.m_legendOffset.width() != def.m_legendOffset.width())
		appendInt(legend, "OffsetX", c.m_legendOffset.width());
	if (all || c.m_legendOffset.height() != def.m_legendOffset.height())
		appendInt(legend, "OffsetY", c.m_legendOffset.height());
	if (all || c.m_legendBackgroundTransparency != def.m_legendBackgroundTransparency)
		appendDouble(legend, "BackgroundTransparency", c.m_legendBackgroundTransparency);
	// Colours are compared by the "#RRGGBB" name that is also written, so the alpha channel plays
	// no part.
	if (all || c.m_legendBackgroundColor.name() != def.m_legendBackgroundColor.name())
		appendText(legend, "BackgroundColor", c.m_legendBackgroundColor.name());
	if (all || c.m_legendIconStyle != def.m_legendIconStyle)
		appendInt(legend, "IconStyle", c.m_legendIconStyle);
	if (all || c.m_legendIconWidth != def.m_legendIconWidth)
		appendInt(legend, "IconWidth", c.m_legendIconWidth);
	if (all || c.m_legendMaxColumns != def.m_legendMaxColumns)
		appendInt(legend, "MaxColumns", c.m_legendMaxColumns);
	if (all || c.m_legendSpacing != def.m_legendSpacing)
		appendInt(legend, "Spacing", c.m_legendSpacing);
	if (all || !sameFont(c.m_legendFont, def.m_legendFont))
		appendText(legend, "Font", c.m_legendFont.toString());

	if (all || c.m_constructionLinesVisible != def.m_constructionLinesVisible)
		appendBool(props, "ConstructionLinesVisible", c.m_constructionLinesVisible);
	// Only width, style and colour of the pen go into the XML; other attributes, such as the cap
	// style, do not survive a round trip.
	const QPen & pen = c.m_constructionLinesPen;
	const QPen & defPen = def.m_constructionLinesPen;
	if (all || pen.width() != defPen.width())
		appendInt(props, "ConstructionLinesPenWidth", pen.width());
	if (all || pen.style() != defPen.style())
		appendInt(props, "ConstructionLinesPenStyle", static_cast<int>(pen.style()));
	if (all || pen.color().name() != defPen.color().name())
		appendText(props, "ConstructionLinesPenColor", pen.color().name());
	if (all || c.m_showCurrentTimePosition != def.m_showCurrentTimePosition)
		appendBool(props, "ShowCurrentTimePosition", c.m_showCurrentTimePosition);
}


// The reset and model brackets only emit signals and leave no record on the stack, so
// pendingChanges() does not count them.
void AbstractChartModel::beginResetModel() {
	emit modelAboutToBeReset();
}


void AbstractChartModel::endResetModel() {
	emit modelReset();
}


// Accepts inclusive ranges, so 3..3 is one series. The begin methods call this before they emit,
// so an invalid range throws without listeners hearing of a change.
void AbstractChartModel::pushChange(int first, int last) {
	if (first < 0 || last < first)
		throw std::logic_error("invalid series range of a begin call");
	m_changes.push_back(ChangeRecord{first, last});
}


// Returns the latest open range: after begins for 0..1 and 3..3, the first end gets 3..3 and the
// second 0..1. A record does not hold the kind of change, so the caller must pair each end with a
// begin of the same kind.
AbstractChartModel::ChangeRecord AbstractChartModel::popChange() {
	if (m_changes.empty())
		throw std::logic_error("end call without begin call");
	ChangeRecord r = m_changes.back();
	m_changes.pop_back();
	return r;
}


void AbstractChartModel::beginInsertSeries(int first, int last) {
	pushChange(first, last);
	emit seriesAboutToBeInserted(first, last);
}


void AbstractChartModel::endInsertSeries() {
	// The record is taken off before the signal, so listeners see this change as closed and may
	// start a bracket of their own.
	ChangeRecord r = popChange();
	emit seriesInserted(r.first, r.last);
}


void AbstractChartModel::beginRemoveSeries(int first, int last) {
	pushChange(first, last);
	emit seriesAboutToBeRemoved(first, last);
}


void AbstractChartModel::endRemoveSeries() {
	ChangeRecord r = popChange();
	emit seriesRemoved(r.first, r.last);
}


void AbstractChartModel::beginChangeSeries(int first, int last) {
	pushChange(first, last);
	emit seriesAboutToBeChanged(first, last);
}


void AbstractChartModel::endChangeSeries() {
	ChangeRecord r = popChange();
	emit seriesChanged(r.first, r.last);
}


void AbstractChartModel::beginChangeModel() {
	emit modelAboutToBeChanged();
}


void AbstractChartModel::endChangeModel() {
	emit modelChanged();
}


void AbstractChartModel::clearCachedData() {
	// Replaces the whole record at once, so a property added to ChartInformation is reset without
	// a change here.
	m_chartInformation = ChartInformation();
	if (!m_changes.empty()) {
		KOR::message("Unbalanced changes record.", KOR::MSG_WARNING, "[AbstractChartModel::clearCachedData]", 1);
		// After this, an end call still due from an earlier begin finds no record and throws
		// std::logic_error.
		m_changes.clear();
	}
}

} // namespace PLV

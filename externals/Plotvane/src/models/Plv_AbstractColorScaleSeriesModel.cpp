/*
 * Answers, changes and stores the colour map, value range and colour bar flag of colour-scaled
 * charts without fixed role numbers: m_setup, filled in by the derived constructor, tells which
 * role stands for which member. setSeriesData() compares a role with those numbers first and hands
 * it to setAppearanceData() when none matches. The value range is not stored but worked out on
 * request from the two fixed ends and the data extremes. Reading and writing keep the same split
 * between shared elements and the derived model's hooks, and both end in
 * AbstractCartesianChartModel.
 */
#include "Plv_AbstractColorScaleSeriesModel.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "Plv_Utilities.h"
#include "Plv_XMLUtils.h"

namespace PLV {

// Both range ends start as NaN, so no number poses as a chosen limit before one is set or read.
AbstractColorScaleSeriesModel::AbstractColorScaleSeriesModel(QObject * parent, const ColorScaleSetup & setup) :
	AbstractCartesianChartModel(parent),
	m_minimumZ(std::numeric_limits<double>::quiet_NaN()),
	m_maximumZ(std::numeric_limits<double>::quiet_NaN()),
	m_setup(setup)
{
}


AbstractColorScaleSeriesModel::~AbstractColorScaleSeriesModel() = default;


QVariant AbstractColorScaleSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	// The role numbers are members known at run time, so they cannot be case labels; hence the
	// chain of comparisons.
	if (role == m_setup.m_colorMapRole)			return QVariant::fromValue(m_colorMap);
	if (role == m_setup.m_autoScaleRole)		return m_autoScale;
	if (role == m_setup.m_minimumZRole)			return m_minimumZ;
	if (role == m_setup.m_maximumZRole)			return m_maximumZ;
	if (role == m_setup.m_colorBarVisibleRole)	return m_colorBarVisible;
	if (role == m_setup.m_valueRangeRole) {
		// The call is virtual: the extremes are asked of the most derived seriesData(), which has
		// to answer these two roles itself.
		const double dataMin = seriesData(seriesIndex, m_setup.m_dataMinimumRole).toDouble();
		const double dataMax = seriesData(seriesIndex, m_setup.m_dataMaximumRole).toDouble();
		return QVariant::fromValue(valueRange(m_autoScale, m_minimumZ, m_maximumZ, dataMin, dataMax));
	}
	return QVariant();
}


bool AbstractColorScaleSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	if (seriesIndex != 0 && seriesIndex != 1) {
		KOR::message(KOR::FormatText("Invalid series index #%1.").arg(seriesIndex), KOR::MSG_ERROR, m_setup.m_setterId, 1);
		return false;
	}
	int signalRole = role;
	if (role == m_setup.m_colorMapRole) {
		// The type is checked before the assignment, so a refused value leaves the old colour map
		// in place.
		if (!value.canConvert<ColorMap>())
			return false;
		m_colorMap = value.value<ColorMap>();
	}
	else if (role == m_setup.m_autoScaleRole || role == m_setup.m_minimumZRole || role == m_setup.m_maximumZRole) {
		if (role == m_setup.m_autoScaleRole)
			m_autoScale = value.toBool();
		else if (role == m_setup.m_minimumZRole)
			m_minimumZ = value.toDouble();
		else
			m_maximumZ = value.toDouble();
		signalRole = m_setup.m_valueRangeRole;
	}
	else if (role == m_setup.m_colorBarVisibleRole) {
		m_colorBarVisible = value.toBool();
		// Sent on each set, even when the flag keeps its value or the model has no series.
		emit axisChanged(Y2Axis, AxisEnabled);
	}
	else {
		switch (setAppearanceData(value, role)) {
			case AR_Set:
				break;
			case AR_Refused:
				return false;
			case AR_UnknownRole:
				KOR::message(KOR::FormatText(m_setup.m_invalidRoleText).arg(role), KOR::MSG_ERROR, m_setup.m_setterId, 1);
				return false;
		}
	}
	// The value is stored even while the model is empty; just the signal is held back, as it names
	// series 0.
	if (seriesCount() > 0)
		emit seriesViewChanged(0, 0, signalRole);
	return true;
}


void AbstractColorScaleSeriesModel::readProperties(const TiXmlElement * element) {
	using namespace XMLUtils;
	if (const TiXmlElement * props = element->FirstChildElement(m_setup.m_propertiesElement)) {
		try {
			// Elements are applied one by one, so those read before a bad value stay set when the
			// exception leaves.
			for (const TiXmlElement * c = props->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				const std::string name = c->ValueStr();
				// the flag is written as "ColorBarVisible"; older files name it "ColorBar"
				if (name == "ColorBar" || name == "ColorBarVisible")	m_colorBarVisible = toBool(c);
				else if (name == "AutoScale")				m_autoScale = toBool(c);
				else if (name == "MinimumZ")				m_minimumZ = toDoubleOrNaN(c);
				else if (name == "MaximumZ")				m_maximumZ = toDoubleOrNaN(c);
				else										readAppearanceElement(name, c);
			}
			m_colorMap.readXML(props);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading chart settings.", m_setup.m_readerId);
		}
	}
	AbstractCartesianChartModel::readProperties(element);
}


void AbstractColorScaleSeriesModel::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	TiXmlElement * props = new TiXmlElement(m_setup.m_propertiesElement);
	// LinkEndChild() gives the node to the parent element, which deletes it; props must not be
	// deleted here.
	element->LinkEndChild(props);
	// Both flags default to true, so without m_writeAll an absent element means true to a model
	// read into its initial state.
	if (all || !m_colorBarVisible)				appendBool(props, "ColorBarVisible", m_colorBarVisible);
	if (all || !m_autoScale)					appendBool(props, "AutoScale", m_autoScale);
	appendDoubleOrNaN(props, "MinimumZ", m_minimumZ, all);
	appendDoubleOrNaN(props, "MaximumZ", m_maximumZ, all);
	writeAppearanceElements(props);
	m_colorMap.writeXML(props);
	AbstractCartesianChartModel::writeXML(element);
}

} // namespace PLV

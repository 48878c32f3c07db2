/*
 * Moves a chart configuration by copying its plain values and titles and swapping its three lists.
 */
#include "Plv_ReportItemConfiguration.h"

#include <utility>

namespace PLV {

ReportItemConfiguration::ReportItemConfiguration(ReportItemConfiguration && other) noexcept :
	m_width(other.m_width),
	m_height(other.m_height),
	m_chartCount(other.m_chartCount),
	m_timeAxis(other.m_timeAxis),
	m_firstLayoutValue(other.m_firstLayoutValue),
	m_secondLayoutValue(other.m_secondLayoutValue),
	m_xAxisTitle(other.m_xAxisTitle),
	m_yAxisTitle(other.m_yAxisTitle),
	m_flag(other.m_flag),
	m_fontPointSize(other.m_fontPointSize)
{
	// The lists of the new object are still empty here, so the swap leaves the source with empty
	// ones.
	m_lines.swap(other.m_lines);
	m_valueAxisSettings.swap(other.m_valueAxisSettings);
	m_timeAxisSettings.swap(other.m_timeAxisSettings);
}


ReportItemConfiguration & ReportItemConfiguration::operator=(ReportItemConfiguration && other) noexcept {
	// Without this check a self-move would clear the object's own lists below.
	if (this == &other)
		return *this;
	m_width = other.m_width;
	m_height = other.m_height;
	m_chartCount = other.m_chartCount;
	m_timeAxis = other.m_timeAxis;
	m_firstLayoutValue = other.m_firstLayoutValue;
	m_secondLayoutValue = other.m_secondLayoutValue;
	m_xAxisTitle = other.m_xAxisTitle;
	m_yAxisTitle = other.m_yAxisTitle;
	m_flag = other.m_flag;
	m_fontPointSize = other.m_fontPointSize;
	// Clearing before the swap makes the source end up with empty lists instead of this object's
	// old entries.
	m_lines.clear();
	m_valueAxisSettings.clear();
	m_timeAxisSettings.clear();
	m_lines.swap(other.m_lines);
	m_valueAxisSettings.swap(other.m_valueAxisSettings);
	m_timeAxisSettings.swap(other.m_timeAxisSettings);
	return *this;
}

} // namespace PLV

/*	The settings of a report item that places several time-line charts side by side, each
	turned by 90 degrees: its size and layout values, the axis titles, the font size, the
	lines to draw and the value and time axis settings per chart. A plain value type; a
	move leaves the source's three lists empty.
*/
#ifndef Plv_ReportItemConfigurationH
#define Plv_ReportItemConfigurationH

#include <QColor>
#include <QList>
#include <QString>

#include <KOR_UnitVector.h>

#include "Plv_Export.h"

namespace PLV {

/*! Configuration of a vertical multi-chart report item. */
struct PLV_EXPORT ReportItemConfiguration {
	/*! One line of a chart. */
	struct LineData {
		KOR::UnitVector		m_xValues;
		KOR::UnitVector		m_yValues;
		QString				m_title;
		QColor				m_color;
		int					m_penWidth = 1;
	};
	/*! Value axis settings of one chart (as its setter takes them, without the chart index). */
	struct ValueAxisSettings {
		double	m_minimum = 0;
		double	m_maximum = 0;
		bool	m_autoscale = true;
	};
	/*! Time axis settings of one chart (as its setter takes them, without the chart index). */
	struct TimeAxisSettings {
		double	m_start = 0;
		double	m_end = 0;
		bool	m_dateTime = false;
	};

	ReportItemConfiguration() = default;
	ReportItemConfiguration(const ReportItemConfiguration &) = default;
	/*! Takes the lists over and leaves the source's lists empty. */
	ReportItemConfiguration(ReportItemConfiguration && other) noexcept;
	ReportItemConfiguration & operator=(const ReportItemConfiguration &) = default;
	/*! Takes the lists over and leaves the source's lists empty. */
	ReportItemConfiguration & operator=(ReportItemConfiguration && other) noexcept;
	~ReportItemConfiguration() = default;

	double						m_width = 0;
	double						m_height = 0;
	unsigned int				m_chartCount = 0;
	bool						m_timeAxis = true;
	unsigned int				m_firstLayoutValue = 0;
	unsigned int				m_secondLayoutValue = 0;
	QString						m_xAxisTitle;
	QString						m_yAxisTitle;
	bool						m_flag = true;
	int							m_fontPointSize = 10;
	QList<LineData>				m_lines;
	QList<ValueAxisSettings>	m_valueAxisSettings;
	QList<TimeAxisSettings>		m_timeAxisSettings;
};

} // namespace PLV

#endif // Plv_ReportItemConfigurationH

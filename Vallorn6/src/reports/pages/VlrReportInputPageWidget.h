/*	The frames of the input-data reports with the chart options of the interface and
	source frames.
*/
#ifndef VlrReportInputPageWidgetH
#define VlrReportInputPageWidgetH

#include <vector>

#include "VlrReportFramesPageWidget.h"

class QCheckBox;
class QFrame;
class VlrReportSettings;

/*! Frames of the input-data reports with the chart options of interfaces and sources. */
class VlrReportInputPageWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportInputPageWidget(QWidget * parent);

	QCheckBox *	m_outdoorClimateCharts;
	QCheckBox *	m_wtaClimateCharts;
	QCheckBox *	m_sourceClimateCharts;
	QFrame *	m_interfaceOptions;
	QFrame *	m_sourceOptions;

private slots:
	/*! The chart options from the settings (nothing is written back, no layout asked for). */
	void onSettingsChanged();
	/*! Each options panel shows while its frame is checked. */
	void updatePanels();
	void onOutdoorClimateChartsToggled(bool checked);
	void onWTAIndoorChartsToggled(bool checked);
	void onSourceClimateChartsToggled(bool checked);

private:
	VlrReportSettings * settings() const;
	/*! A panel of the options, with its label; the check boxes are added to it. */
	QFrame * optionsPanel(const QString & label, const std::vector<QCheckBox *> & boxes);
};

#endif // VlrReportInputPageWidgetH

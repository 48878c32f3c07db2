/*	Chart of the values a climate condition delivers, or a message where there is nothing to draw. */
#ifndef VlrClimateDataPreviewWidgetH
#define VlrClimateDataPreviewWidgetH

#include <QWidget>

#include <KOR_UnitVector.h>

#include <VALLORN_ClimateCond.h>

class QPushButton;
class QTextBrowser;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}

/*! Previews one climate condition (see VlrClimateDataPreview::curveOf()). The reload button,
	shown for data-file conditions, reads the data file again.
*/
class VlrClimateDataPreviewWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrClimateDataPreviewWidget(QWidget * parent = nullptr);

	/*! Previews the condition; errors become messages, nothing is thrown. */
	void setClimateData(const VALLORN::ClimateCond & cc);
	/*! Hides the chart and shows the text. */
	void showMessage(const QString & message);

public slots:
	/*! Previews the last data-file condition again, re-reading its file. */
	void onUpdateClicked(bool isClicked);

private:
	friend class VlrClimateDataPreviewWidgetTest;

	VALLORN::ClimateCond			m_cc;
	KOR::UnitVector					m_timePoints;
	KOR::UnitVector					m_values;
	PLV::LineSeriesContentModel	*	m_chartModel;
	PLV::Chart					*	m_chart;
	QTextBrowser				*	m_messageView;
	QPushButton					*	m_reloadButton;
};

#endif // VlrClimateDataPreviewWidgetH

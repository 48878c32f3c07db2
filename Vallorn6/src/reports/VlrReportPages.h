/*	Option pages of the report previews: frame check boxes, which the preview keeps in
	step with the settings' frame selection, and on the input-data pages the chart
	options of the interface and source frames.
*/
#ifndef VlrReportPagesH
#define VlrReportPagesH

#include <vector>

#include <QString>

#include <Wendle_ReportPreview.h>

class QCheckBox;
class QFrame;
class QVBoxLayout;
class VlrReportSettings;

/*! A page of frame check boxes. */
class VlrReportFramesPageWidget : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! One check box. */
	struct Box {
		QString		text;
		int			frameId;
		const char *	objectName;
	};

	/*! \param parent The preview. \param boxes The boxes top to bottom.
		\param registrationOrder Frame ids in the order the boxes are registered with the
			preview (empty: top to bottom).
	*/
	VlrReportFramesPageWidget(QWidget * parent, const std::vector<Box> & boxes,
							  const std::vector<int> & registrationOrder = std::vector<int>());
	/*! The check box of the frame id; null when the page has none. */
	QCheckBox * checkBox(int frameId) const;

protected:
	/*! Lays the boxes out; the caller registers them afterwards (registerBoxes()). */
	void addBoxes(const std::vector<Box> & boxes);
	/*! Registers the boxes with the preview in the order of the ids. */
	void registerBoxes(const std::vector<int> & order);

	QVBoxLayout *							m_layout;
	std::vector<std::pair<int, QCheckBox *>>	m_boxes;
};

/*! Frames of the 1D assessment report: 2, 3, 4, 9, 10, 11. */
class VlrReportOutput1DFramesPageWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportOutput1DFramesPageWidget(QWidget * parent);
};

/*! Frames of the 2D assessment report: 2, 3, 4, 9, 10. */
class VlrReportOutput2DFramesPageWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportOutput2DFramesPageWidget(QWidget * parent);
};

/*! Frames of the location climate report: 2, 12, 13, 14. */
class VlrReportLocationInputWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportLocationInputWidget(QWidget * parent);
};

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

/*! The page of the 1D input-data report. */
class VlrReportInput1DInputPageWidget : public VlrReportInputPageWidget {
	Q_OBJECT
public:
	using VlrReportInputPageWidget::VlrReportInputPageWidget;
};

/*! The frames page of the 2D input-data report. */
class VlrReportInput2DFramesPageWidget : public VlrReportInputPageWidget {
	Q_OBJECT
public:
	using VlrReportInputPageWidget::VlrReportInputPageWidget;
};

#endif // VlrReportPagesH

/*	The assessment options page of the 1D assessment report: the moisture accumulation
	check (whole construction or selected layers, the stability percentage, charts of all
	layers) and the mould check models. The widgets change the report settings and the
	layer records of the results state in place and ask for a new layout.
*/
#ifndef VlrReportAssessmentPageH
#define VlrReportAssessmentPageH

#include <QWidget>

#include <Wendle_ReportPreview.h>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class VlrReportOutput1D;
class VlrReportOutputHelper;
class VlrReportProjectHelper;
class VlrReportSettings;

/*! Options of the moisture accumulation check. */
class VlrReportPreviewMoistAccumulationSettingsWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrReportPreviewMoistAccumulationSettingsWidget(QWidget * parent = nullptr);
	/*! Shows the settings and lists the layers of the results (nothing is stored or signalled). */
	void setup(VlrReportSettings * settings, VlrReportOutputHelper * outputHelper, const VlrReportProjectHelper * projectHelper);

	QDoubleSpinBox *	m_percentage;
	QRadioButton *		m_totalConstruction;
	QRadioButton *		m_layerSelection;
	QListWidget *		m_layers;
	QCheckBox *			m_showLayers;

signals:
	void settingsChanged();

private slots:
	void on_radioButtonTotalConstruction_clicked();
	void on_radioButtonLayerSelection_clicked();
	void on_checkBoxShowLayers_clicked(bool checked);
	void on_doubleSpinBoxStabilityPercentage_valueChanged(double value);
	void on_listWidgetLayerSelection_itemChanged(QListWidgetItem * item);

private:
	VlrReportSettings *				m_settings = nullptr;
	VlrReportOutputHelper *			m_outputHelper = nullptr;
	const VlrReportProjectHelper *	m_projectHelper = nullptr;
};

/*! Options of the mould check. */
class VlrReportPreviewMouldCheckSettingsWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrReportPreviewMouldCheckSettingsWidget(QWidget * parent = nullptr);
	/*! Shows the settings (nothing is stored or signalled). */
	void setup(VlrReportSettings * settings, VlrReportOutputHelper * outputHelper, const VlrReportProjectHelper * projectHelper);

	QCheckBox *	m_construction;
	QCheckBox *	m_isopleth;
	QCheckBox *	m_vtt;
	QComboBox *	m_vttMaterial;
	QComboBox *	m_vttSurface;
	QComboBox *	m_vttDecline;
	QLabel *	m_vttLabels[3];

signals:
	void settingsChanged();

private slots:
	void on_checkBoxConstruction_clicked(bool checked);
	void on_checkBoxMouldIsopleth_clicked(bool checked);
	void on_checkBoxMouldVTT_clicked(bool checked);
	void on_comboBoxVTTMaterial_currentIndexChanged(int index);
	void on_comboBoxVTTSurface_currentIndexChanged(int index);
	void on_comboBoxVTTDecline_currentIndexChanged(int index);

private:
	void enableVTT(bool on);

	VlrReportSettings *				m_settings = nullptr;
	VlrReportOutputHelper *			m_outputHelper = nullptr;
	const VlrReportProjectHelper *	m_projectHelper = nullptr;
};

/*! The page. */
class VlrReportOutput1DAssessmentPageWidget : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	VlrReportOutput1DAssessmentPageWidget(QWidget * parent, VlrReportOutput1D * report);

	VlrReportPreviewMoistAccumulationSettingsWidget *	m_moisture;
	VlrReportPreviewMouldCheckSettingsWidget *			m_mould;

private slots:
	void onSettingsChanged();
	void onInnerSettingsChanged();

private:
	VlrReportOutput1D *	m_report;	///< not owned
};

#endif // VlrReportAssessmentPageH

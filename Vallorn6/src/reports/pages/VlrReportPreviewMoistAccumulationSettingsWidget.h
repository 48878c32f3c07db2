/*	The moisture accumulation options of the assessment page: whole construction or
	selected layers, the stability percentage, charts of all layers. Changes the report
	settings and the layer records of the results state in place.
*/
#ifndef VlrReportPreviewMoistAccumulationSettingsWidgetH
#define VlrReportPreviewMoistAccumulationSettingsWidgetH

#include <QWidget>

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

#endif // VlrReportPreviewMoistAccumulationSettingsWidgetH

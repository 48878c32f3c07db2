/*	The mould check options of the assessment page: construction, isopleth and VTT models
	with the VTT material, surface and decline types.
*/
#ifndef VlrReportPreviewMouldCheckSettingsWidgetH
#define VlrReportPreviewMouldCheckSettingsWidgetH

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

#endif // VlrReportPreviewMouldCheckSettingsWidgetH

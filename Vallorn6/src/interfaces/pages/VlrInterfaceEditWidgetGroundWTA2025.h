/*	The page of the ground climate after WTA 6-2 (2025): the annual wave of the location's air
	temperature, damped and delayed with depth by the soil's thermal diffusivity. The user
	enters depth, diffusivity, the phase of the surface maximum, the ground moisture (relative
	humidity and capillary pressure kept consistent) and the liquid exchange with the
	surrounding ground; a chart shows the air temperature and the ground temperature that the
	data model generates from it.
*/
#ifndef VlrInterfaceEditWidgetGroundWTA2025H
#define VlrInterfaceEditWidgetGroundWTA2025H

#include "VlrGroundMoistureControls.h"
#include "VlrInterfaceEditWidgetBase.h"

class QLabel;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}
namespace Wendle {
	class ValidatingLineEdit;
}

/*! WTA 6-2 (2025) ground climate. */
class VlrInterfaceEditWidgetGroundWTA2025 : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetGroundWTA2025(QWidget * parent);
	~VlrInterfaceEditWidgetGroundWTA2025() override;

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

	/*! The chart model: ambient air (series 0) and ground (series 1) temperature (for tests). */
	PLV::LineSeriesContentModel * chartModel() const { return m_model; }
	/*! The preview's error text (empty while the chart shows). */
	QString previewMessage() const;

public slots:
	void onInputEdited();
	void onGroundRelativeHumidityEdited();
	void onGroundCapillaryPressureEdited();
	void onGroundLiquidTransportToggled();
	void updateTemperaturePreview();

private:
	void showPreviewError(const QString & message);

	Wendle::ValidatingLineEdit *	m_lineEditDepth = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditDiffusivity = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditTMax = nullptr;
	QLabel *						m_labelInvalidData = nullptr;
	QLabel *						m_labelGroundCalculationError = nullptr;
	QLabel *						m_labelGroundMaximumInfo = nullptr;
	PLV::Chart *					m_chart = nullptr;
	PLV::LineSeriesContentModel *	m_model = nullptr;
	VlrGroundMoistureControls		m_groundMoisture;
};

#endif // VlrInterfaceEditWidgetGroundWTA2025H

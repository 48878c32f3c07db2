/*	The page of the ground climate after DIN 4108-3 D.2.4 under the critical assumption: the
	ground temperature is the annual sine wave of the data model's critical-ground climate,
	shown read-only with a one-year chart and the day of its maximum; the user edits the
	surface coefficients, the ground moisture (relative humidity and capillary pressure kept
	consistent) and the liquid exchange with the surrounding ground.
*/
#ifndef VlrInterfaceEditWidgetGroundDIN4108CriticalH
#define VlrInterfaceEditWidgetGroundDIN4108CriticalH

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

/*! DIN 4108-3 critical ground climate. */
class VlrInterfaceEditWidgetGroundDIN4108Critical : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetGroundDIN4108Critical(QWidget * parent);
	~VlrInterfaceEditWidgetGroundDIN4108Critical() override;

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

	/*! The chart model of the ground temperature (for tests). */
	PLV::LineSeriesContentModel * chartModel() const { return m_model; }

public slots:
	void onRelativeHumidityEdited();
	void onCapillaryPressureEdited();
	void onGroundLiquidTransportToggled();
	/*! Recomputes chart, wave fields and maximum text from the data model's wave. */
	void updatePreview();

private:
	Wendle::ValidatingLineEdit *	m_lineEditTMin = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditTMax = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditTMean = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditAmplitude = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditDayMin = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditPeriod = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditAlpha = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditBeta = nullptr;
	QLabel *						m_labelInvalidData = nullptr;
	QLabel *						m_labelGroundMaximumInfo = nullptr;
	PLV::Chart *					m_chart = nullptr;
	PLV::LineSeriesContentModel *	m_model = nullptr;
	VlrGroundMoistureControls		m_groundMoisture;
};

#endif // VlrInterfaceEditWidgetGroundDIN4108CriticalH

/*	The page of the adaptive indoor climate after the simplified method of ASHRAE 160: the
	cooling branch of the indoor temperature, the two surface coefficients, the method's two
	characteristic curves and a one-year preview of the indoor climate that the data model
	generates from the location climate, with the indoor and outdoor vapour pressures.
*/
#ifndef VlrInterfaceEditWidgetIndoorASHRAE160SimplifiedH
#define VlrInterfaceEditWidgetIndoorASHRAE160SimplifiedH

#include "VlrInterfaceEditWidgetBase.h"

class QCheckBox;
class QLabel;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}
namespace Wendle {
	class ValidatingLineEdit;
}

/*! ASHRAE 160 simplified indoor climate. */
class VlrInterfaceEditWidgetIndoorASHRAE160Simplified : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetIndoorASHRAE160Simplified(QWidget * parent);
	~VlrInterfaceEditWidgetIndoorASHRAE160Simplified() override;

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;
	/*! Cooling branch on and the record's surface coefficients. */
	void applyDefaults();

	/*! The chart models: temperature curve, humidity curve, indoor temperature, indoor
		humidity, vapour pressures (for tests).
	*/
	PLV::LineSeriesContentModel * chartModel(int i) const { return m_models[i]; }
	/*! The status text of the preview (empty while the preview shows). */
	QString previewMessage() const;

public slots:
	void onInputEdited();
	void updateASHRAE160View();

private:
	void setTimeChartsVisible(bool visible);

	QCheckBox *						m_checkBoxUseCooling = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeat = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVapor = nullptr;
	QLabel *						m_labelCalculationError = nullptr;
	PLV::Chart *					m_charts[5] = {};
	PLV::LineSeriesContentModel *	m_models[5] = {};
	const VALLORN::Interface *		m_interface = nullptr;
};

#endif // VlrInterfaceEditWidgetIndoorASHRAE160SimplifiedH

/*	The page of the adaptive indoor climate after WTA 6-2 (2014): a moisture load class or user
	values, the model's two characteristic curves over the ambient temperature, and a one-year
	preview of the indoor climate that the data model generates from the location climate.
	The 2025 edition (VlrInterfaceEditWidgetIndoorWTA2025) is the same page with four load
	classes, moisture loads in place of humidities and the summer cap.
*/
#ifndef VlrInterfaceEditWidgetIndoorWTA2014H
#define VlrInterfaceEditWidgetIndoorWTA2014H

#include <vector>

#include "VlrInterfaceEditWidgetBase.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}
namespace Wendle {
	class ValidatingLineEdit;
}

/*! WTA 6-2 (2014) indoor climate. */
class VlrInterfaceEditWidgetIndoorWTA2014 : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetIndoorWTA2014(QWidget * parent) : VlrInterfaceEditWidgetIndoorWTA2014(parent, false) {}
	~VlrInterfaceEditWidgetIndoorWTA2014() override;

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;
	/*! Selects the class for increased moisture load (2025: with the summer cap on). */
	void applyDefaults();

	/*! The chart models: temperature and humidity curves, indoor temperature, indoor humidity,
		vapour pressures (for tests).
	*/
	PLV::LineSeriesContentModel * chartModel(int i) const { return m_models[i]; }
	/*! The status text of the preview (empty while the preview shows). */
	QString previewMessage() const;

public slots:
	void on_comboBoxWTAModelType_currentIndexChanged(int index);
	void on_lineEditWTATemperHigh_editingFinished();
	void updateWTAIndoorView();

protected:
	/*! edition2025 selects the 2025 edition of the model. */
	VlrInterfaceEditWidgetIndoorWTA2014(QWidget * parent, bool edition2025);

private:
	void setupForm();
	/*! The indoor climate type of the edition. */
	int indoorType() const;
	/*! True when every field holds a valid value (no message). */
	bool inputsValid() const;
	void setExtraChartsVisible(bool visible);
	void setSeries(int model, const std::vector<double> & x, const char * xUnit, const std::vector<double> & y,
				   const char * yUnit, int series = 0);

	QComboBox *						m_comboBoxWTAModelType = nullptr;
	QLabel *						m_labelWTAModelTypeDescription = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditWTATemperHigh = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditWTATemperLow = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditWTARHHigh = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditWTARHLow = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeat = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVapor = nullptr;
	/*! 2025 only: the summer cap of the indoor temperature. */
	QCheckBox *						m_checkBoxIndoorCooling = nullptr;
	bool							m_2025 = false;
	QLabel *						m_labelWTACalculationError = nullptr;
	PLV::Chart *					m_charts[5] = {};
	PLV::LineSeriesContentModel *	m_models[5] = {};
	const VALLORN::Interface *		m_interface = nullptr;
};

#endif // VlrInterfaceEditWidgetIndoorWTA2014H

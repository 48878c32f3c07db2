/*	Parameter page of long-wave radiation boundary conditions: an imposed flux or the sky's
	and optionally the surroundings' emission, with the surface's emission coefficient.
*/
#ifndef VlrBoundaryConditionWidgetLongWaveRadiationH
#define VlrBoundaryConditionWidgetLongWaveRadiationH

#include "VlrBoundaryConditionAbstractWidget.h"

class QCheckBox;

class QComboBox;

/*! Appends the presets of the page's coefficient (value as item data) to the combo box. */
void fillLongWaveEmissivityComboBox(QComboBox * combo);

/*! Long-wave radiation page (kinds ImposedFlux and LongWaveComponents). */
class VlrBoundaryConditionWidgetLongWaveRadiation : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetLongWaveRadiation(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

public slots:
	void on_checkBoxGroundEmission_toggled(bool checked);

private:
	void fillLongWaveEmissivityComboBox();

	QCheckBox *						m_checkBoxGroundEmission = nullptr;
	Wendle::ValueInputComboBox *	m_comboBoxSurfaceEmission = nullptr;
};

#endif // VlrBoundaryConditionWidgetLongWaveRadiationH

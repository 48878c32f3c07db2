/*	Parameter page of short-wave radiation boundary conditions: an imposed flux or the sun's
	direct and diffuse radiation of the location, with the surface's absorption coefficient.
*/
#ifndef VlrBoundaryConditionWidgetShortWaveRadiationH
#define VlrBoundaryConditionWidgetShortWaveRadiationH

#include "VlrBoundaryConditionAbstractWidget.h"

class QComboBox;

/*! Appends the presets of the page's coefficient (value as item data) to the combo box. */
void fillShortWaveAbsorptionComboBox(QComboBox * combo);

/*! Short-wave radiation page (kinds ImposedFlux and StandardRadiationModel). */
class VlrBoundaryConditionWidgetShortWaveRadiation : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetShortWaveRadiation(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

private:
	void fillShortWaveAbsorptionComboBox();

	QLabel *						m_labelShwRadCCInfo = nullptr;
	Wendle::ValueInputComboBox *	m_comboBoxAbsorptionCoeff = nullptr;
};

#endif // VlrBoundaryConditionWidgetShortWaveRadiationH

/*	New-project wizard: the predefined inside and outside interfaces of the new construction,
	assigned to the two sides of a one-dimensional construction.
*/
#ifndef VlrNewProjectWPInterfacesH
#define VlrNewProjectWPInterfacesH

#include <QWizardPage>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace VALLORN {
	class Project;
}

namespace Wendle {
	class ValueInputComboBox;
}

/*! Registers the field "leftIsOutside"; reads "locationSetType" and "geometryType". */
class VlrNewProjectWPInterfaces : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPInterfaces(QWidget * parent = nullptr);

	/*! Skips the page's interfaces without climate data and then offers only the climates
		that need no location climate (the constant DIN 4108-3 ones); sets the side box,
		comment, warning and inclination from the geometry type; re-applies a seeded outside
		side.
	*/
	void initializePage() override;
	/*! Refuses orientations outside [0, 360] and inclinations outside [0, 180] degrees. */
	bool validatePage() override;

	/*! The outside side of an importer's construction (taken by the next initializePage()). */
	void setSeed(bool leftSideOutside);

	/*! Adds "Inside" and "Outside" to the project; for a one-dimensional construction assigns
		them to its two sides, first mirroring the grid and the material assignments when the
		first layer is to lie on the right (bottom) side. Nothing when skipped.
		Throws the data model's exception when no climate model exists for a choice.
	*/
	void createInterfaces(VALLORN::Project & project) const;

	QLabel *						labelWarning = nullptr;
	QCheckBox *						checkBoxSkip = nullptr;
	QCheckBox *						checkBoxLeftSideOutside = nullptr;
	QGroupBox *						groupBoxIndoorConditions = nullptr;
	QRadioButton *					radioButtonInsideDIN = nullptr;
	QRadioButton *					radioButtonInsideWTANormal = nullptr;
	QRadioButton *					radioButtonInsideWTANormalPlus5 = nullptr;
	QGroupBox *						groupBoxOutdoorConditions = nullptr;
	QRadioButton *					radioButtonOutsideDIN = nullptr;
	QRadioButton *					radioButtonOutsideFull = nullptr;
	QLabel *						labelOrientation = nullptr;
	QLabel *						labelInclination = nullptr;
	Wendle::ValueInputComboBox *	comboBoxOrientation = nullptr;
	Wendle::ValueInputComboBox *	comboBoxInclination = nullptr;
	QLabel *						labelComment = nullptr;
	/*! Says why the climates from the location data are not offered (shown without a location). */
	QLabel *						labelNoLocation = nullptr;

private slots:
	void on_checkBoxSkip_toggled(bool checked);
	void on_radioButtonOutsideFull_toggled(bool checked);
	void on_checkBoxLeftSideOutside_toggled(bool checked);

private:
	/*! Enables the climates that are computed from the location climate, or (without one)
		disables them with a tooltip that says why and selects the DIN 4108-3 climates instead;
		the presets come back when a location is chosen again.
	*/
	void offerLocationClimates(bool haveLocation);

	bool	m_seeded = false;
	/*! The presets were replaced by the DIN climates for want of a location climate. */
	bool	m_presetsReplaced = false;
	bool	m_seedLeftSideOutside = true;
};

#endif // VlrNewProjectWPInterfacesH

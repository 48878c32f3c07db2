/*	The editor of one field condition, a source or sink inside the construction: one page per
	type with its climate rows and parameters, a schedule choice whose button creates or edits
	schedules (these reach the project at once through their own undo commands), the checks on
	OK and the storing into the condition handed to edit().
*/
#ifndef VlrFieldConditionEditDialogH
#define VlrFieldConditionEditDialogH


#include "VlrBasicEditDialog.h"

class QAbstractButton;
class VlrCCSelectorWidget;
class VlrFieldConditionEditForm;
class VlrScheduleChooser;

namespace VALLORN {
	class FieldCond;
}

namespace Wendle {
	class ValidatingLineEdit;
}

/*! Modal editor of a field condition; the condition list keeps one. */
class VlrFieldConditionEditDialog : public VlrBasicEditDialog {
	Q_OBJECT
public:
	explicit VlrFieldConditionEditDialog(QWidget * parent);
	~VlrFieldConditionEditDialog() override;

	/*! Edits the condition (index in the project's field conditions, -1 for a new one). False
		on Cancel (condition untouched); true with the condition rewritten as a whole.
	*/
	bool edit(VALLORN::FieldCond & condition, int index);

public slots:
	void accept() override;
	void on_comboBoxType_currentIndexChanged(int index);
	void on_checkBox_XDirection_clicked(bool checked);
	void on_checkBox_YDirection_clicked(bool checked);
	void on_checkBox_ZDirection_clicked(bool checked);
	void on_radioButtonAirChangeRate_clicked(bool checked);
	void on_radioButtonAirVolumeFlow_clicked(bool checked);
	void on_checkBoxMoistureSourceDefaultMinimum_clicked(bool checked);
	void on_checkBoxMoistureSourceDefaultMaximum_clicked(bool checked);
	void on_comboBoxEneSourceSensorTemperature_currentIndexChanged(int index);
	void on_radioButtonEnergySourceDensity_clicked(bool checked);
	void on_radioButtonEnergySourcePower_clicked(bool checked);
	void on_buttonBox_clicked(QAbstractButton * button);
	void on_radioButtonMoistureSourceDensity_clicked(bool checked);
	void on_radioButtonMoistureMassFlow_clicked(bool checked);
	void onClimateConditionEdited(int ccType, QString newName);
	void onAdditionalClimateConditionEdited(int accType, QString newName);

private:
	void updateLongWaveRadiationInputs();
	void updateMoistureSourceInputs();
	/*! Checks the radio button of the stored choice and lets the two rows follow it. */
	void setAlternative(bool second);
	/*! The checks of the current type's page; false after reporting the first problem. */
	bool checkPage();
	/*! Climate row check with "Climate data for %1 is missing or invalid." after the row's own message. */
	bool checkRow(VlrCCSelectorWidget * selector, int ccType, const char * what);
	/*! Edit check: the message in an "Input error" box and the focus on the edit when invalid. */
	bool checkEdit(Wendle::ValidatingLineEdit * edit, const char * message);
	void storeInput(VALLORN::FieldCond & condition) const;

	VlrFieldConditionEditForm *			m_ui;
	VALLORN::FieldCond *				m_fieldCond = nullptr;
	/*! The condition's name as it was when the dialog was filled. */
	std::string							m_filledName;
	int									m_index = -1;
	/*! The schedule combo box and its button (a child of the dialog). */
	VlrScheduleChooser *				m_scheduleChooser = nullptr;
};

#endif // VlrFieldConditionEditDialogH

/*	Editor of one climate condition: its name, quantity and kind (constant, sine or double sine
	wave, data-file column, co-simulation input) with a live preview of what it delivers.
*/
#ifndef VlrClimateConditionEditDialogH
#define VlrClimateConditionEditDialogH

#include <KOR_Unit.h>

#include "VlrBasicEditDialog.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class VlrClimateDataPreviewWidget;

namespace VALLORN {
	class ClimateCond;
}

namespace Wendle {
	class BrowseFilenameWidget;
	class ParameterEdit;
	class ValidatingLineEdit;
}

/*! Modal editor of a copy of a climate condition; the caller turns an accepted edit into an
	undo command. The editor never changes the project.
*/
class VlrClimateConditionEditDialog : public VlrBasicEditDialog {
	Q_OBJECT
public:
	explicit VlrClimateConditionEditDialog(QWidget * parent);

	/*! Fills the dialog, runs it and on OK rewrites cc from a default-constructed condition
		with the inputs of its kind only.
		\param ccIndex Index of cc in the project's climate conditions, -1 for a new one.
		\return true when accepted.
	*/
	bool edit(VALLORN::ClimateCond & cc, int ccIndex);

	/*! Runs the checks of OK and closes the dialog when all pass. */
	void accept() override;

	/*! The reference of a data file: "${Project Directory}/..." relative to the project
		file's directory, "${User Climate Database}/..." relative to that database, or the file
		name itself (absolute mode, never-saved project, or when no relative path can be built).
		The column suffix is kept.
	*/
	enum ReferenceMode { RM_Project, RM_UserClimateDB, RM_Absolute };
	static QString fileReference(const QString & fileName, ReferenceMode mode, const QString & projectFile,
								 const QString & userClimateDB);

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxKind_currentIndexChanged(int index);
	void on_radioButtonRelativeFilePath_toggled(bool checked);
	void on_radioButtonRelToUserClimateDB_toggled(bool checked);
	void on_radioButtonAbsoluteFilePath_toggled(bool checked);
	void on_filepathClimateDataFile_editingFinished();
	void on_lineEditName_textChanged(const QString & arg1);
	void on_pushButtonImportDataFile_clicked();
	void on_pushButtonPresetDailyCycle_clicked();
	void on_pushButtonPresetAnnualCycle_clicked();
	void on_pushButtonEditTexteditor_clicked();
	void onParameterEditingFinished();
	void on_checkBoxUseCyclicData_toggled(bool);
	void on_listWidgetColumnSelection_currentItemChanged(QListWidgetItem * current, QListWidgetItem * previous);
	void on_checkBoxClipMin_toggled(bool checked);
	void on_checkBoxClipMax_toggled(bool checked);
	void on_checkBoxLinearInterpolation_toggled(bool);
	void on_buttonBox_clicked(QAbstractButton * button);

private:
	friend class VlrClimateConditionEditDialogTest;

	void buildForm();
	QWidget * buildFilePage();
	void updateFileNameReference();
	/*! Fills the data-file page from the condition. */
	void fillFilePage(const VALLORN::ClimateCond & cc);
	/*! Writes the inputs of the kind into cc (parameters, flags, file). */
	void storeKind(VALLORN::ClimateCond & cc, int kind) const;
	/*! Writes the data-file page's parameters and flags into cc. */
	void storeFilePage(VALLORN::ClimateCond & cc, bool forPreview) const;
	/*! The data-file page's share of the OK checks. */
	bool checkFilePage();
	/*! The data-file page's share of the preview. */
	void previewFilePage(VALLORN::ClimateCond & cc);
	ReferenceMode referenceMode() const;

	VALLORN::ClimateCond *	m_cc = nullptr;
	int						m_ccIndex = -1;
	KOR::Unit				m_unit;

	QGroupBox *				m_groupBoxSpecification;
	QLineEdit *				m_lineEditName;
	QComboBox *				m_comboBoxType;
	QComboBox *				m_comboBoxKind;
	QStackedWidget *		m_stackedWidget;
	QWidget *				m_pageConstant;
	QWidget *				m_pageSinus;
	QWidget *				m_pageFile;
	QWidget *				m_pageExtern;

	Wendle::ValidatingLineEdit *	m_lineEditConstant;
	QLabel *						m_labelConstantValueUnit;

	Wendle::ValidatingLineEdit *	m_lineEditMeanValue;
	QLabel *						m_labelMeanValueUnit;
	Wendle::ValidatingLineEdit *	m_lineEditAmplitude;
	QLabel *						m_labelAmplitudeUnit;
	Wendle::ParameterEdit *			m_lineEditPeriod;
	QComboBox *						m_comboBoxPeriod;
	Wendle::ParameterEdit *			m_lineEditPhaseShift;
	QComboBox *						m_comboBoxPhaseShift;
	QLabel *						m_labelAmplitude2;
	Wendle::ValidatingLineEdit *	m_lineEditAmplitude2;
	QLabel *						m_labelAmplitudeUnit2;
	QLabel *						m_labelPeriod2;
	Wendle::ParameterEdit *			m_lineEditPeriod2;
	QComboBox *						m_comboBoxPeriod2;
	QLabel *						m_labelPhaseShift2;
	Wendle::ParameterEdit *			m_lineEditPhaseShift2;
	QComboBox *						m_comboBoxPhaseShift2;
	QPushButton *					m_pushButtonPresetDailyCycle;
	QPushButton *					m_pushButtonPresetAnnualCycle;
	VlrClimateDataPreviewWidget *	m_widgetClimatePreviewSinus;

	Wendle::BrowseFilenameWidget *	m_filepathClimateDataFile;
	QPushButton *					m_pushButtonImportDataFile;
	QPushButton *					m_pushButtonEditTexteditor;
	QLabel *						m_labelFileNameReference;
	QRadioButton *					m_radioButtonRelativeFilePath;
	QRadioButton *					m_radioButtonAbsoluteFilePath;
	QRadioButton *					m_radioButtonRelToUserClimateDB;
	QCheckBox *						m_checkBoxLinearInterpolation;
	QCheckBox *						m_checkBoxConstantExtrapolation;
	QCheckBox *						m_checkBoxUseCyclicData;
	Wendle::ValidatingLineEdit *	m_lineEditShiftValue;
	QLabel *						m_labelShiftValueUnit;
	QCheckBox *						m_checkBoxClipMin;
	Wendle::ValidatingLineEdit *	m_lineEditClipMinValue;
	QLabel *						m_labelClipMinValueUnit;
	QCheckBox *						m_checkBoxClipMax;
	Wendle::ValidatingLineEdit *	m_lineEditClipMaxValue;
	QLabel *						m_labelClipMaxValueUnit;
	QWidget *						m_widgetColumnSelection;
	QListWidget *					m_listWidgetColumnSelection;
	VlrClimateDataPreviewWidget *	m_widgetClimatePreview;

	QLineEdit *						m_lineEditFMUVariableName;
	Wendle::ValidatingLineEdit *	m_lineEditFMUVarDefault;
	QLabel *						m_labelFMUVariableUnit;

	QDialogButtonBox *				m_buttonBox;
};

#endif // VlrClimateConditionEditDialogH

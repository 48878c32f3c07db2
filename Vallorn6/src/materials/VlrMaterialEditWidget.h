/*	The editor of one material data set: name, category, flags, the base parameter table with
	consistent scaling of dependent functions, the check button with its report, and the
	identification page (producer, product, source, comments in three languages, dates).
	The widget holds its own copy of the material; the material editor dialog reads it back
	after storeInputs().
*/
#ifndef VlrMaterialEditWidgetH
#define VlrMaterialEditWidgetH

#include <string>

#include <QItemDelegate>
#include <QWidget>

#include <MM_Material.h>

#include "VlrBasicParameterScaling.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class VlrMaterialChartTableWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class VlrSettings;

namespace Wendle {
	class LanguageStringEditWidget1;
}

namespace KOR {
	class MultiLanguageString;
}

/*! The date that an edit shows for a date text of a material: the text's date, or 1 January
	2000 (the "no date" of the editor) for an empty or unreadable text.
*/
QDate materialEditDate(const std::string & text);

/*! The copy of the multi-language text with the language's text replaced by the edit's
	plain text, trimmed.
*/
KOR::MultiLanguageString multiLanguageStringFromTextEdit(const KOR::MultiLanguageString & text,
	const QPlainTextEdit * edit, const std::string & languageId);

/*! Puts the text of the language (fallback "en") into the edit. */
void setTextEditFromMultiLanguageString(QPlainTextEdit * edit, const KOR::MultiLanguageString & text,
	const std::string & languageId);

/*! Display name of a material data-set edition (index 0 to 22) in the database-type list. */
QString materialDataSetEditionName(int index);

/*! Makes the entry whose user-role data equals the value current; no such entry: unchanged. */
void selectComboBoxItemByData(QComboBox * combo, int value);

/*! Makes the entry whose user-role data equals the type current (signals not blocked).
	\return its position, -1 when there is none.
*/
int selectComboItemByData(QComboBox * combo, int type);

/*! Makes the lowest of the entries whose data is one of the types current. \return its position. */
int selectFirstComboItemByData(QComboBox * combo, const std::vector<int> & types);

/*! Editor of one material data set. */
class VlrMaterialEditWidget : public QWidget, public VlrBasicParameterScalingHost {
	Q_OBJECT
public:
	explicit VlrMaterialEditWidget(QWidget * parent = nullptr);
	/*! The function editors, children destroyed after m_material, let go of it first. */
	~VlrMaterialEditWidget() override;

	/*! The language of the texts and the settings for the one-time notices (not owned; may be
		null, then notices are plain information boxes). Call before any parameter change.
	*/
	void setLanguage(const std::string & languageId, VlrSettings * settings);

	/*! Copies the material, derives missing base parameters and shows everything. */
	void setMaterial(const MM::Material & material);

	/*! Locks or unlocks every input. */
	void setReadOnly(bool readOnly);

	/*! Takes name, category, flags, identification texts and dates, and the extended
		identification into the material.
	*/
	void storeInputs();

	/*! Fills every input from the material. */
	void updateInputs();

	/*! Rebuilds the base parameter table from the material. */
	void updateBasicParameterTable();

	/*! Runs the plausibility check, colours the check button, shows the report when asked.
		\return the worst severity, 0 (valid) to 3 (error).
	*/
	int updateCheckButton(bool showReport);

	/*! Shows the image file named on the extended identification page, scaled into its preview
		(a relative name is taken relative to the material file's directory).
	*/
	void updateImagePreview();

	/*! Draws one bar per balance the material supports (heat, water, vapour, air, salt,
		pollutants) into the capability label.
	*/
	void updateCapabilityPixmap();

	/*! The editable-when rule of a base parameter row, from the flag check boxes as checked now. */
	bool isBasicParameterEditable(int group, int index) const;

	/*! Value of a base parameter in the unit of its row, -1 when not set. */
	double basicParameterValue(int group, int index) const;

	/*! Sets, changes or removes a base parameter with its follow-ups (see VlrBasicParameterScaling). */
	bool setBasicParameter(int group, int index, double value, bool interactive);

	/*! Row height and look of the parameter table's value cells. */
	void setBasicParameterRow(int group, int index, int row, bool editable);

	/*! The function pages, in the order of their tabs. */
	enum FunctionPage {
		FP_ThermalTransport, FP_ThermalStorage, FP_MoistureStorage, FP_VaporTransport,
		FP_LiquidTransport, FP_AirTransport, FP_KirchhoffPotential, FP_Ice, NUM_FP
	};
	/*! The function editor of a page. */
	VlrMaterialChartTableWidget * functionEditor(FunctionPage page) const { return m_functionEditors[page]; }
	/*! The function type box of a page (null for thermal storage and Kirchhoff potential). */
	QComboBox * functionTypeCombo(FunctionPage page) const { return m_functionCombos[page]; }

	/*! Selects the function type of every page from the material's data. */
	void updateFunctionEditors();
	void updateThermalTransportEditor();
	void updateMoistureStorageEditor();
	void updateAirTransportEditor();
	void updateIceCalculationEditor();

	/*! Empty when every function editor holds values the material took; else a text naming the
		function whose table was refused, with the reason.
	*/
	QString invalidFunctionMessage() const;

	/*! The edited material. */
	MM::Material				m_material;

	/*! Multi-language texts of the extended identification edited in one line. */
	enum ExtendedLanguageText {
		ELT_DisplayName, ELT_SamplingContext, ELT_TestedVariant, ELT_SamplePreparation, ELT_SampleCondition,
		ELT_PerformedTests, ELT_TestReportID, ELT_Updates, NUM_ELT
	};
	/*! Multi-language notes edited as plain text in the current language. */
	enum ExtendedNoteText {
		ENT_ShortProductDescription, ENT_ManufacturerNotes, ENT_UseNotes, ENT_SimulationInputNotes, NUM_ENT
	};
	/*! Plain texts of the extended identification. */
	enum ExtendedPlainText {
		EPT_Investigator, EPT_SampleID, EPT_Country, EPT_UDirection, EPT_VDirection, EPT_WDirection,
		EPT_Copyright, EPT_SignatureSource, EPT_DataSheetSource, NUM_EPT
	};
	/*! Numbers of the extended identification. */
	enum ExtendedNumber { ENU_DeprecatedState, ENU_AquisitionID, ENU_QualityFlags, NUM_ENU };
	/*! Entries of the database-type list (ids 0 to 22). */
	static const int NUM_DATA_SET_EDITIONS = 23;

	// VlrBasicParameterScalingHost
	bool question(const QString & title, const QString & text) override;
	bool choice(const QString & title, const QString & text, const QString & accept, const QString & reject) override;
	void error(const QString & title, const QString & text) override;
	void information(const QString & title, const QString & text) override;
	void notice(const QString & key, const QString & title, const QString & text) override;
	void parametersChanged() override;
	void functionsChanged(VlrMaterialFunctionPage page) override;

private slots:
	void onCheckBoxFlagsClicked();
	void onShowAllToggled();
	void onCheckClicked();
	void onBasicPropertiesItemChanged(QTableWidgetItem * item);
	void onFunctionTypeSelected(int page);
	void onThermalStorageModelToggled();
	void onMaterialFunctionChanged(int function);
	void onModelRemoved(int function);
	void onModelCreated(int function);

private:
	/*! The nine flag boxes in bit order (AIR first). */
	QCheckBox * flagBox(int bit) const { return m_flagBoxes[bit]; }
	/*! The flag word of the check boxes. */
	int flagsFromCheckBoxes() const;
	/*! Builds the extended identification page as page 1 and fills its lists. */
	void setupExtendedIdentificationPage();
	/*! Fills the extended identification page from the material. */
	void updateExtendedIdentification();
	/*! Takes the extended identification page into the material. */
	void storeExtendedIdentification();
	/*! Locks or unlocks the inputs of the extended identification page. */
	void setExtendedIdentificationReadOnly(bool readOnly);
	/*! The languages of the page's multi-language editors. */
	void setExtendedIdentificationLanguage();
	/*! Builds the function pages into the tab widget. */
	void setupFunctionTabs();
	/*! Sets the editor of a page to the type selected in its box; a refusal puts the box back. */
	void selectAndApply(FunctionPage page, int position);
	/*! Locks the function editors and type boxes (the Kirchhoff potential is always locked). */
	void setFunctionEditorsReadOnly(bool readOnly);
	/*! True when the parameter may be cleared (only set parameters). */
	bool isBasicParameterRemovable(int group, int index) const;

	std::string					m_languageId = "en";
	std::string					m_thirdLanguageId = "it";
	VlrSettings *				m_settings = nullptr;		///< not owned
	bool						m_readOnly = false;
	VlrBasicParameterScaling	m_scaling;

	Wendle::LanguageStringEditWidget1 *	m_name;
	Wendle::LanguageStringEditWidget1 *	m_producer;
	Wendle::LanguageStringEditWidget1 *	m_productID;
	Wendle::LanguageStringEditWidget1 *	m_source;
	QComboBox *					m_category;
	QLabel *					m_capabilities;
	QTableWidget *				m_table;
	QCheckBox *					m_showAll;
	QPushButton *				m_check;
	QCheckBox *					m_flagBoxes[9];
	QTabWidget *				m_tabWidget;
	QTabWidget *				m_commentTabs;
	QPlainTextEdit *			m_comments[3];		///< current language, "en", third language
	QDateEdit *					m_dates[3];			///< date, production date, sampling date
	VlrMaterialChartTableWidget *	m_functionEditors[NUM_FP];
	QComboBox *					m_functionCombos[NUM_FP];
	/*! A multi-language note edit: shows the current language's text, else the English one. */
	struct NoteEdit {
		QPlainTextEdit *	edit = nullptr;
		bool				fallback = false;	///< the shown text is a stand-in of another language
		QString				shown;				///< the text as shown after loading
	};
	Wendle::LanguageStringEditWidget1 *	m_extendedTexts[NUM_ELT];
	NoteEdit					m_extendedNotes[NUM_ENT];
	QLineEdit *					m_extendedLines[NUM_EPT];
	QSpinBox *					m_extendedNumbers[NUM_ENU];
	/*! Spin box values as shown after loading: a number beyond the range is kept unless changed. */
	int							m_numberShown[NUM_ENU] = { 0, 0, 0 };
	QComboBox *					m_samplingMethod;
	QComboBox *					m_frostDamageCheck;
	QComboBox *					m_hatching;
	QListWidget *				m_dbTypes;
	QLineEdit *					m_lineEditMaterialImage;
	QLabel *					m_labelMaterialImagePreview;
	QString						m_imageShown;		///< the image text as loaded (stored only when changed)
	QRadioButton *				m_radioThermalStorageNoModel;
	QRadioButton *				m_radioThermalStorageFunction;
	/*! Comment edits that show the English text in place of a missing language (with that text):
		stored only when the user changed them, so that English is not copied into other languages.
	*/
	bool						m_commentIsFallback[3] = { false, false, false };
	QString						m_commentShown[3];
	/*! Date edits that show the "no date" for a material without (readable) date: the text is
		kept unless the user picks a date.
	*/
	bool						m_dateUnset[3] = { false, false, false };

	friend class BasicPropertiesTableItemDelegate;
};

/*! Cell editor of the base parameter table's value column. */
class BasicPropertiesTableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	BasicPropertiesTableItemDelegate(QObject * parent, VlrMaterialEditWidget * editWidget);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

private:
	VlrMaterialEditWidget *	m_editWidget;	///< not owned
};

#endif // VlrMaterialEditWidgetH

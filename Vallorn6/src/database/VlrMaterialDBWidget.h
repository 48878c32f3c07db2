/*	The material database browser: the built-in and the user database side by side in one
	table, narrowed by category, name words, simulation type, deprecation and a search for
	materials similar to given basic values; comments and dates of the selected material;
	import into the project, and creating, copying, editing and removing user materials.
*/
#ifndef VlrMaterialDBWidgetH
#define VlrMaterialDBWidgetH

#include <QDialog>
#include <QItemSelection>

#include <MM_Material.h>
#include <MM_MaterialSimilarity.h>

#include <VALLORN_MaterialReference.h>

#include "VlrImportedMaterial.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QTextEdit;
class QToolButton;
class VlrMaterialDBProxyModel;
class VlrMaterialDBTableModel;
class VlrMaterialEditDialog;
class VlrMaterialViewChartWidget;
namespace Wendle { class ValidatingLineEdit; }

/*! The one database browser of the program, also used by the new-project wizard. */
class VlrMaterialDBWidget : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialDBWidget(QWidget * parent = nullptr);

	/*! The program's one browser, made on first use (without parent). */
	static VlrMaterialDBWidget * shared();
	/*! Deletes the shared browser (the main window, when it closes). */
	static void deleteShared();

	/*! Prepares the dialog (stored table settings, pixmaps, used rows, empty selection), runs
		it modally and stores the table settings.
	*/
	int exec() override;

	/*! Presets the filters for a material slot of the wizard: the name, the simulation type
		and, when a reference value is given, the similar-material search.
	*/
	void setFilters(const VlrImportedMaterial & request, bool hygrothermal);
	/*! Clears every filter. */
	void resetFilters();

	/*! Imports the material of a source row into the open project, or hands it on with
		materialAddedFromDB() when no project is open.
	*/
	void importMaterial(int sourceRow);
	/*! Asks for the file name of a new user material; relative to the user database
		directory, empty when there is none. The final name is checked: inside the user
		directory, directly, and an existing file only replaced when the user agrees.
	*/
	QString newMaterialFileName();
	/*! The file name, relative to the user database directory, that a new user material
		chosen as the path gets: ".m6" and the ID added. Empty (after a message) for a path
		that is not directly in the user directory, an ID of the built-in range, and an
		existing file the user does not want to replace.
	*/
	QString userMaterialFileName(const QString & chosenPath);
	/*! Runs the editor on the material of the placeholder path and takes the written file
		into the user database list.
	*/
	void editMaterial(const QString & placeholderPath, MM::Material material);
	/*! The material and placeholder path of the selected row; false without selection. */
	bool selectedMaterial(MM::Material & material, QString & placeholderPath) const;

	/*! The placeholder path resolved to an absolute file path. */
	static QString resolvePlaceholderPath(const QString & placeholderPath);
	/*! The reference an import builds for an entry. */
	VALLORN::MaterialReference materialReference(int sourceRow) const;

	// the widgets, by their object names
	QSplitter *						splitter = nullptr;
	QComboBox *						comboBoxCategory = nullptr;
	QLineEdit *						lineEditName = nullptr;
	QComboBox *						comboBoxLanguage = nullptr;
	QLabel *						labelCapabilityFilter = nullptr;
	QCheckBox *						checkBoxThermal = nullptr;
	QCheckBox *						checkBoxVapor = nullptr;
	QCheckBox *						checkBoxLiquid = nullptr;
	QCheckBox *						checkBoxAirFlow = nullptr;
	QCheckBox *						checkBoxSalt = nullptr;
	QCheckBox *						checkBoxVOC = nullptr;
	QRadioButton *					radioButtonThermalSimulation = nullptr;
	QRadioButton *					radioButtonHygrothermalSimulation = nullptr;
	QCheckBox *						checkBoxSearchSimilar = nullptr;
	QWidget *						widgetSimilarMaterialFilter = nullptr;
	Wendle::ValidatingLineEdit *	lineEditDensity = nullptr;
	Wendle::ValidatingLineEdit *	lineEditLambda = nullptr;
	Wendle::ValidatingLineEdit *	lineEditMy = nullptr;
	Wendle::ValidatingLineEdit *	lineEditAw = nullptr;
	Wendle::ValidatingLineEdit *	lineEditTheta80 = nullptr;
	Wendle::ValidatingLineEdit *	lineEditThetaEff = nullptr;
	QSpinBox *						spinBoxSimilarMaterialsNumber = nullptr;
	QPushButton *					pushButtonUpdateSimilarity = nullptr;
	QTableView *					tableViewMaterialDB = nullptr;
	QTextEdit *						textEditComments = nullptr;
	QTextEdit *						textEditDates = nullptr;
	QCheckBox *						checkBoxShowMateriaData = nullptr;
	QCheckBox *						checkBoxShowDeprcated = nullptr;
	QLabel *						labelSkippedFiles = nullptr;
	QPushButton *					pushButtonHelp = nullptr;
	QPushButton *					pushButtonImport = nullptr;
	QPushButton *					pushButtonClose = nullptr;
	QToolButton *					toolButtonAdd = nullptr;
	QToolButton *					toolButtonModify = nullptr;
	QToolButton *					toolButtonDuplicate = nullptr;
	QToolButton *					toolButtonRemove = nullptr;
	QToolButton *					toolButtonViewMaterial = nullptr;
	QPushButton *					pushButtonExportList = nullptr;
	QGroupBox *						groupBoxMaterialView = nullptr;
	VlrMaterialViewChartWidget *	widgetChartView = nullptr;

	VlrMaterialDBTableModel *		m_dbModel = nullptr;
	VlrMaterialDBProxyModel *		m_proxyModel = nullptr;
	VlrMaterialEditDialog *			m_materialEditDialog = nullptr;

signals:
	void materialAddedFromDB(VALLORN::MaterialReference matRef);

public slots:
	void on_comboBoxCategory_currentIndexChanged(int index);
	void on_lineEditName_textEdited(const QString & text);
	void on_tableViewMaterialDB_doubleClicked(const QModelIndex & index);
	void on_pushButtonClose_clicked();
	void on_pushButtonImport_clicked();
	void onMaterialSelectionChanged(const QItemSelection & selected = QItemSelection(),
									const QItemSelection & deselected = QItemSelection());
	void on_checkBoxShowMateriaData_toggled(bool checked);
	void on_comboBoxLanguage_currentIndexChanged(int index);
	void on_checkBoxShowDeprcated_toggled(bool checked);
	void on_radioButtonThermalSimulation_toggled(bool);
	void on_radioButtonHygrothermalSimulation_toggled(bool);
	void on_toolButtonAdd_clicked();
	void on_toolButtonRemove_clicked();
	void on_toolButtonDuplicate_clicked();
	void on_toolButtonModify_clicked();
	void on_toolButtonViewMaterial_clicked();
	void saveTabelSettings();
	void readTabelSettings();
	void on_checkBoxSearchSimilar_clicked(bool checked);
	void paraSimilarMaterialEditingFinished();
	void on_pushButtonUpdateSimilarity_clicked();
	void on_spinBoxSimilarMaterialsNumber_valueChanged(int);
	void on_pushButtonHelp_clicked();
	void on_pushButtonExportList_clicked();

private:
	void buildForm();
	/*! The empty reference (all -1, maximum 1e25) to the proxy and to the table model. */
	void clearSimilarityReference();
	void createEditDialog();
	void refreshModel();
	void updateSkippedFilesNote();
};

#endif // VlrMaterialDBWidgetH

/*	The editor of one material function: a table of value pairs (two for the moisture storage
	pair Theta_l(pC)/pC(Theta_l)) beside line charts of the same data. Every change made in the
	tables is written straight into the material and announced by a signal. A table the
	material cannot take (x values not increasing) keeps what the user typed: the caption shows
	the reason in red and hasInvalidFunction() tells the host, which refuses to save until the
	table is valid again.
*/
#ifndef VlrMaterialChartTableWidgetH
#define VlrMaterialChartTableWidgetH

#include <QItemDelegate>
#include <QWidget>

#include <KOR_UnitVector.h>

#include <Plv_LineSeriesContentModel.h>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace MM {
	class Material;
}

namespace PLV {
	class Chart;
}

namespace Wendle {
	class ValidatingLineEdit;
}

/*! Table and chart editor of one function of a material (not owned). */
class VlrMaterialChartTableWidget : public QWidget {
	Q_OBJECT
public:
	/*! The function types; the numbers are carried by the host's combo boxes and the signals. */
	enum MaterialFunctionType {
		MFT_AirPermeability,
		MFT_AirPermeabilityLinear,
		MFT_ThermalConductivityLinear,
		MFT_ThermalConductivityMoisture,
		MFT_ThermalConductivityTemperature,
		MFT_VaporResistancePlus,
		MFT_VaporResistanceMinus,
		MFT_MoistureStoragePc,
		MFT_MoistureStorageGauss,
		MFT_MoistureStorageVanGenuchten,
		MFT_MoistureStorageRH,
		MFT_UnfrozenWaterModel,
		MFT_UnfrozenWaterSpline,
		MFT_LiquidConductivity,
		MFT_LiquidDiffusivity,
		MFT_KirchhoffPotential,
		MFT_VaporPermeability,
		MFT_VaporResistanceFactor,
		MFT_VaporPermeabilityStandard,
		MFT_InnerEnergy,
		MFT_NoModel,
		NUM_MFT
	};

	explicit VlrMaterialChartTableWidget(QWidget * parent = nullptr);

	/*! Caption of a type; "Type not valid" outside the types. */
	static QString functionTypeCaption(int type);

	/*! Lets go of the material before it goes away: the widget then evaluates nothing (a value
		field that loses the focus while the windows close would read the material).
	*/
	void releaseMaterial() { m_material = nullptr; }
	/*! Binds material (not null) and type and refreshes; false only for NUM_MFT. */
	bool setFunctionType(MM::Material * material, MaterialFunctionType type);
	/*! The type shown. */
	MaterialFunctionType functionType() const { return m_type; }

	/*! Writes the tables into the material; with clean, first removes the other functions of the
		section that compete with this one. False for a null material, NUM_MFT, or tables the
		material cannot take (see hasInvalidFunction()).
	*/
	bool applyToMaterial(MM::Material * material, bool clean);

	/*! Locks every input and refreshes. */
	void setReadOnly(bool readOnly);

	/*! Rebuilds tables, charts and buttons from the material. */
	void updateFromMaterial();

	/*! True while a table holds values that the material function refused. */
	bool hasInvalidFunction() const { return !m_invalidMessage.isEmpty(); }
	/*! The reason of the refusal (empty when the tables are valid). */
	QString invalidFunctionMessage() const { return m_invalidMessage; }

	/*! Fills the vectors with the mass of unfrozen water over temperature (602 points from
		73.15 K to 273.15 K); false for air, for a material without moisture storage or when an
		evaluation fails.
	*/
	static bool createUnfrozenWaterFunction(const MM::Material & material, KOR::UnitVector & x, KOR::UnitVector & y);

	/*! Shows the value fields: 0 none, 1 the first two, 2 all three (per table). */
	void setValueFieldCount(int table1, int table2);

	/*! Stores one cell of a table (for the delegate): valid numbers go into the values. */
	void storeCellValue(bool secondTable, int row, int column, double value);

	// the parts a user sees (also for the tests)
	QLabel *		m_labelFunctionType;
	QPushButton *	m_pushButtonRemoveModel;
	QPushButton *	m_pushButtonCreateModel;
	QPushButton *	m_pushButtonConvertDlToKl;
	QPushButton *	m_pushButtonComplete;
	QPushButton *	m_pushButtonClean;
	QPushButton *	m_pushButtonExportChart;
	QPushButton *	m_pushButtonCopyData1;
	QTableWidget *	m_table[2];
	QSpinBox *		m_spinBoxRowCount[2];
	QToolButton *	m_toolButtonInsertRow[2];
	QToolButton *	m_toolButtonRemoveRow[2];
	QToolButton *	m_toolButtonCopyFromClipboard[2];
	QToolButton *	m_toolButtonCopyToClipboard[2];
	QLabel *		m_labelRowsCaption[2];
	QWidget *		m_widgetTable[2];
	PLV::Chart *	m_chart[2];
	/*! Value fields above the tables: [table][field], labels likewise. */
	Wendle::ValidatingLineEdit *	m_lineEditValue[2][3];
	QLabel *		m_labelValue[2][3];

signals:
	void dataChanged(int function);
	void modelRemoved(int function);
	void modelCreated(int function);

private slots:
	void onRemoveModel();
	void onClean();
	void onCreateModel();
	void onComplete();
	void onConvertDlToKl();
	void onInsertRow(int table);
	void onRemoveRow(int table);
	void onRowCountChanged(int table, int count);
	void onSelectionChanged(int table);
	void onCopyFromClipboard(int table);
	void onCopyToClipboard(int table);
	void onCopyData1();
	void onExportChart();
	void onValue1Edited();
	void onValue2Edited();
	void onValueW1Edited();

private:
	void updateTables();
	void updateCharts();
	void setTableEnabled(int table, bool enabled);
	/*! Shows the caption, with the refusal in red while there is one. */
	void updateCaption();
	/*! applyToMaterial(m_material, clean) and the signal, unless the tables were refused. */
	void applyAndEmit(bool clean, void (VlrMaterialChartTableWidget::*signal)(int));
	/*! Labels, ranges and values of the value fields for the current type. */
	void updateValueFields();
	/*! The read-outs anew after an edit of the table: the point the user typed stays, its
		values come from the edited function (the first row when the table is not valid).
	*/
	void refreshValueFields();
	/*! Evaluates a point function on a prepared copy of the material; NaN when it fails. */
	double evaluate(int what, double x) const;
	/*! Reads table 1 (and 2) from the material for the current type. */
	void loadTables();
	/*! Preview curves of the storage types 7 and 10 from the other storage function (or for air). */
	void loadStoragePreview();
	/*! The base parameter a default function of the type needs but the material lacks (empty: none). */
	QString missingParameterForCreate() const;
	KOR::UnitVector & xv(int t) { return t == 0 ? m_xvals1 : m_xvals2; }
	KOR::UnitVector & yv(int t) { return t == 0 ? m_yvals1 : m_yvals2; }

	MM::Material *				m_material = nullptr;	///< not owned
	MaterialFunctionType		m_type = NUM_MFT;
	PLV::LineSeriesContentModel	m_chartModel1;
	PLV::LineSeriesContentModel	m_chartModel2;
	KOR::UnitVector				m_xvals1;
	KOR::UnitVector				m_yvals1;
	KOR::UnitVector				m_xvals2;
	KOR::UnitVector				m_yvals2;
	KOR::UnitVector				m_xModelVals1;
	KOR::UnitVector				m_yModelVals1;
	KOR::UnitVector				m_xModelVals2;
	KOR::UnitVector				m_yModelVals2;
	bool						m_modelValues = false;
	bool						m_convertibleStorage = false;
	QString						m_xHeader1;
	QString						m_yHeader1;
	QString						m_xHeader2;
	QString						m_yHeader2;
	bool						m_readOnly = false;
	QString						m_caption;
	QString						m_invalidMessage;
};

/*! Cell editor of the value tables: a validating line edit; valid numbers are stored. */
class TableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	TableItemDelegate(VlrMaterialChartTableWidget * chartTableWidget, bool secondTable);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

private:
	VlrMaterialChartTableWidget *	m_chartTableWidget;	///< not owned
	bool							m_secondTable;
};

/*! Puts the chart on the clipboard as a vector picture. */
void copyChartToClipboard(PLV::Chart * chart);

#endif // VlrMaterialChartTableWidgetH

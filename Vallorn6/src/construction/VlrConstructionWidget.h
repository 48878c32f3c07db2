/*	The construction page of the main window: the grid of the open project in its graphics view,
	the tool bar of grid edits, the read-outs of the selection, the cell-size edits, the z-layer
	row of three-dimensional grids, the project-check button and the exports (sketch, material
	table). The widget keeps no project data: it reads the project handler's project and changes
	it only through undo commands (VlrConstructionGridEdits), refreshing in onModified.

	The cell-size edits follow the program's basic length unit; their values are read and shown
	through that unit, so an entered 0.3 with the unit "m" makes a column of 0.3 m.
*/
#ifndef VlrConstructionWidgetH
#define VlrConstructionWidgetH

#include <string>

#include <QRect>
#include <QVector>
#include <QWidget>

#include <VALLORN_Range.h>

namespace Ui {
	class VlrConstructionWidget;
}

namespace KOR {
	class Parameter;
}

class QAction;
class VlrConstructionGraphicsView;
class VlrConstructionSketchExportDialog;
class VlrConstructionSketchExportDialog1D;
class VlrDimensionInputDialog;
class VlrDiscDialog;
class VlrToolBar;

/*! The parameter's value in the unit of that name; throws KOR::Exception for an unknown unit
	or a failed conversion.
*/
double parameterValueInUnit(const KOR::Parameter & p, const std::string & unitName);

class VlrConstructionWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrConstructionWidget(QWidget * parent = nullptr);
	~VlrConstructionWidget() override;

	/*! The construction graphics view that the list widgets highlight in. */
	VlrConstructionGraphicsView * graphicsView() const;
	/*! Colours the check button and sets its tool tip: severity 0 none, 1 warnings,
		2 potential errors, 3 errors, each with the count of findings.
	*/
	void updateProjectCheckButton(int severity, unsigned int count);
	/*! Writes the view toggles into the program settings. */
	void storeConstructionViewOptions();

	/*! The tool bar (for tests and the main window's screenshots). */
	VlrToolBar * toolBar() const;

signals:
	void projectCheckRequested();

public slots:
	void onModified(int modificationType, void * data);
	void onSelectionChanged(QRect selRect);
	void onSelectionCleared();
	/*! Apply in the discretisation dialog: its proposal as one undo step. */
	void onDiscApplied();

protected:
	/*! Rows of read-outs as the width allows. */
	void resizeEvent(QResizeEvent * event) override;

private slots:
	void on_lineEditCellWidth_editingFinishedSuccessfully();
	void on_lineEditCellHeight_editingFinishedSuccessfully();
	void on_actionViewEquidistantGridMode_toggled(bool on);
	void on_actionViewGridLinesVisible_toggled(bool on);
	void on_actionViewDiscretizationGridVisible_toggled(bool on);
	void on_actionViewNiceScale_triggered();
	void on_actionInsertColumnLeft_triggered();
	void on_actionInsertColumnRight_triggered();
	void on_actionInsertRowBelow_triggered();
	void on_actionInsertRowAbove_triggered();
	void on_actionRemoveColumns_triggered();
	void on_actionRemoveRows_triggered();
	void on_actionRemoveDiscretization_triggered();
	void on_actionAutoDiscretization_triggered();
	void on_actionAssignVoidMaterial_triggered();
	void on_actionDiscretizeColumns_triggered();
	void on_actionDiscretizeRows_triggered();
	void on_actionMergeColumns_triggered();
	void on_actionMergeRows_triggered();
	void on_actionRotationSymmetricGeometry_toggled(bool on);
	void on_actionExportSketch_triggered();
	void on_actionExportMaterialTable_triggered();
	void on_actionCheckProject_triggered();
	void on_actionMirrorLeftRight_triggered();
	void on_actionMirrorTopBottom_triggered();
	void on_spinBoxZIndex_valueChanged(int arg1);

private:
	/*! Enables the actions by project, geometry and selection. */
	void updateActionStates(bool haveSelection);
	void updateElementCounts();
	void updateZLayerSelection();
	/*! The view's selection as a range (left, bottom, 0, right, top, 0); unset without one. */
	VALLORN::Range selectionRange() const;
	/*! True when a project is open and its grid is three-dimensional. */
	bool isSolid() const;
	/*! Asks for the size and inserts a column (dir 1) or row (dir 2). */
	bool insertStep(int dir, unsigned int index, bool before);
	void mergeSelection(int direction);
	void discretizeSelection(int direction);
	/*! The discretisation dialog, created and connected on first use. */
	VlrDiscDialog * discDialog();
	/*! Selects the range's columns and rows of the first layer. */
	void selectRange(const VALLORN::Range & r);
	/*! What the selection of grid cells is, in words: "Column 19" or "Columns 3–5" for whole
		columns (every row), "Row 2" or "Rows 0–4" for whole rows, else the columns with their
		rows ("Columns 3–5, rows 1–2"). Indices count from 0, as in the range texts.
	*/
	static QString selectionText(unsigned int left, unsigned int bottom, unsigned int right, unsigned int top,
								 unsigned int columnCount, unsigned int rowCount);
	/*! A cell-size edit read-only with the light blue background, or editable as usual. */
	static void setEditable(QWidget * edit, bool editable);
	/*! New width (dir 1) or height (dir 2) of the selected column or row from its edit. */
	void changeCellSize(int dir);
	/*! Puts the read-outs (caption and field each) in as many rows as the page's width needs,
		so that every one shows without scrolling where a field fits the width at all.
	*/
	void arrangeReadOuts();

	Ui::VlrConstructionWidget *				m_ui;
	VlrDiscDialog *							m_discDialog = nullptr;
	VlrDimensionInputDialog *				m_dimensionInputDialog = nullptr;
	VlrConstructionSketchExportDialog1D *	m_sketchExportDialog1D = nullptr;
	/*! The grid view's export, for three-dimensional grids. */
	VlrConstructionSketchExportDialog *		m_sketchExportDialog = nullptr;
	/*! The row of each read-out as last arranged (empty before the first arrangement). */
	QVector<int>							m_readOutRows;
};

#endif // VlrConstructionWidgetH

/*	The 3D preview window: the scene view surrounded by one opacity slider per drawing group,
	a legend of materials, interfaces and conditions with swatches and visibility boxes, and
	the project's outputs, one of which can be laid over the geometry with a text of its
	ranges or coordinates. Its menu saves the picture as PNG, copies it, and opens the view
	options.

	The camera keys W, A, S, D, Q, E and Shift reach the view whichever widget of the preview
	has the focus, but only while the preview is the active window: its own file and colour
	dialogs and every other window get their keys as usual.
*/
#ifndef VlrPreview3DDialogH
#define VlrPreview3DDialogH

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include "X3D_VallornGeometrie.h"

namespace Ui {
class VlrPreview3DDialog;
}

namespace VALLORN {
class Project;
}

class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QTableWidget;
class QTableWidgetItem;
class Vlr3DSceneView;

class VlrPreview3DDialog : public QDialog {
	Q_OBJECT
public:
	/*! One row of a legend table. */
	struct LegendEntry {
		QColor	color;
		QString	name;
	};

	explicit VlrPreview3DDialog(QWidget * parent = nullptr);
	~VlrPreview3DDialog() override;

	/*! The open project (not owned, may be null; must outlive the dialog's run): enables the
		outputs tab and lists its outputs.
	*/
	void setProject(const VALLORN::Project * project);
	/*! Takes a copy of the converted geometry and refreshes view, tables and outputs. */
	void updatePreview(const X3D_VallornGeometrie & geometry);

	Vlr3DSceneView * sceneView() const { return m_sceneView; }
	/*! The rendered picture, read from the view's frame buffer (null without OpenGL). */
	QImage captureImage();

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;
	void showEvent(QShowEvent * event) override;

private slots:
	void on_horizontalSliderMaterialOpacity_valueChanged(int value);
	void on_horizontalSliderInterfaceOpacity_valueChanged(int value);
	void on_horizontalSliderInitialConditionOpacity_valueChanged(int value);
	void on_horizontalSliderContactConditionOpacity_valueChanged(int value);
	void on_horizontalSliderFieldConditionOpacity_valueChanged(int value);
	void on_tableWidgetLegend_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetInitialConditions_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetInterfaces_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetContactConditions_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetFieldConditions_itemChanged(QTableWidgetItem * item);
	void on_listWidgetOutputElements_itemSelectionChanged();
	void on_listWidgetOutputSides_itemSelectionChanged();
	void on_listWidgetOutputCoordinates_itemSelectionChanged();
	void on_tabWidgetSidePanel_currentChanged(int index);
	void on_pushButtonResetView_clicked();

	void exportPng();
	void copyImage();
	void showOptions();

private:
	void updateOpacityLabels();
	void updateOutputLists();
	void updateOutputPreview();
	void updateOutputDetails(const QString & name, int kind);
	void clearOtherOutputSelections(QListWidget * keep);
	void clearOutputSelection();
	/*! The name in column 2 of the item's row, for a check box of column 0; false otherwise. */
	bool checkedName(QTableWidget * table, QTableWidgetItem * item, std::string & name) const;
	void onOutputSelectionChanged(QListWidget * list);

	Ui::VlrPreview3DDialog *		m_ui;
	Vlr3DSceneView *				m_sceneView = nullptr;
	/*! Shown in the view's place when OpenGL cannot be had. */
	QLabel *						m_unavailableLabel = nullptr;
	QMenuBar *						m_menuBar = nullptr;
	QMenu *							m_fileMenu = nullptr;
	QMenu *							m_editMenu = nullptr;
	const VALLORN::Project *		m_project = nullptr;
	X3D_VallornGeometrie			m_geometry;
	bool							m_forwardingKeyEvent = false;
	bool							m_updatingTables = false;
	bool							m_updatingOutputSelection = false;
};

/*! One entry per distinct name, coloured as its first item, sorted by name (locale-aware). */
std::vector<VlrPreview3DDialog::LegendEntry> legendEntries(const std::vector<X3D_VallornGeometrie::Box> & boxes);
std::vector<VlrPreview3DDialog::LegendEntry> legendEntries(const std::vector<X3D_VallornGeometrie::Rectangle> & rects);
/*! Fills the table: check box, swatch, name per row. */
void fillLegendTable(QTableWidget * table, const std::vector<VlrPreview3DDialog::LegendEntry> & entries, bool checked);
/*! Fills the list with the outputs of that kind: "name (count)", name and kind as item data. */
void fillOutputList(QListWidget * list, const std::vector<X3D_VallornGeometrie::OutputEntry> & outputs, int kind);

#endif // VlrPreview3DDialogH

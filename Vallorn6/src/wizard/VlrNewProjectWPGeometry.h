/*	New-project wizard: the geometry type and, for layered constructions, the table of
	layers (thickness and material) that becomes the grid and the material assignments.
*/
#ifndef VlrNewProjectWPGeometryH
#define VlrNewProjectWPGeometryH

#include <map>
#include <string>
#include <vector>

#include <QItemDelegate>
#include <QPixmap>
#include <QWizardPage>

#include <VALLORN_Assignment.h>
#include <VALLORN_MaterialReference.h>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QSvgWidget;
class QTableWidget;

namespace VALLORN {
	class Disc;
}

/*! Registers the fields "geometryType", "columnCount", "rowCount" and "createDiscretisation".
	The layer list is only ever extended: a lowered layer count uses the first layers and
	keeps the others for a later raise.
*/
class VlrNewProjectWPGeometry : public QWizardPage {
	Q_OBJECT
public:
	/*! Geometry types, the item data of the type box. */
	enum GeometryType {
		GT_1DVertical,
		GT_1DHorizontal,
		GT_2D,
		GT_3D,
		GT_2DRotationSymmetric,
		GT_3DRotationSymmetric,
		NUM_GT
	};

	/*! One layer of a layered construction. */
	struct Layer {
		double		m_thickness = 0.1;
		/*! Name of a material reference of the project, or empty. */
		std::string	m_materialName;
	};

	explicit VlrNewProjectWPGeometry(QWidget * parent = nullptr);

	/*! Going Back keeps type, counts and the discretisation switch. */
	void cleanupPage() override {}

	/*! Number of layers of a layered type (columns or rows), 0 for the others. */
	unsigned int layerCount() const;
	void updateLayerTable();

	void setMaterials(const std::vector<VALLORN::MaterialReference> & materials);
	/*! Renames the layers' materials (old name to new name). */
	void renameLayerMaterials(const std::map<std::string, std::string> & names);
	/*! An importer's construction: type and layers. */
	void setSeed(int geometryType, const std::vector<Layer> & layers);

	/*! Writes the grid and the layers' material assignments. */
	void createGeometry(VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments,
						const std::vector<VALLORN::MaterialReference> & materials) const;
	/*! Refines the layers of a layered construction, a single layer too, when asked to. */
	void autoDiscretize(VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments,
						const std::vector<VALLORN::MaterialReference> & materials) const;

	const std::vector<Layer> & layers() const { return m_currentLayers; }
	/*! The resource path of the sketch of a geometry type (type 0 for one out of range). */
	static QString sketchFile(int type);

	QGroupBox *			groupBoxGeometrySettings = nullptr;
	QComboBox *			comboBoxGeometryType = nullptr;
	QSpinBox *			spinBoxRowCount = nullptr;
	QSpinBox *			spinBoxColumnCount = nullptr;
	/*! The sketch of the chosen type, 256 x 256. */
	QSvgWidget *		widgetGeometryPixmap = nullptr;
	QStackedWidget *	stackedWidget = nullptr;
	QLabel *			label2DConstructionPreview = nullptr;
	QPushButton *		pushButton2DConstruction = nullptr;
	QGroupBox *			groupBox1DLayerSetup = nullptr;
	QCheckBox *			checkBoxDiscretisation = nullptr;
	QTableWidget *		tableWidgetLayers = nullptr;

private slots:
	void on_comboBoxGeometryType_currentIndexChanged(int index);
	void on_spinBoxRowCount_valueChanged(int);
	void on_pushButton2DConstruction_clicked();

protected:
	/*! Scales the preview picture when its label is shown or resized. */
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	int geometryType() const;
	/*! Shows the preview picture scaled to the room of its label (aspect ratio kept), once
		the label is shown and has that room.
	*/
	void scalePreview();

	std::vector<Layer>							m_currentLayers;
	std::vector<VALLORN::MaterialReference>		m_materials;
	/*! Result of the two-dimensional input: steps in m and material assignments. */
	std::vector<double>							m_2DxSteps;
	std::vector<double>							m_2DySteps;
	std::vector<VALLORN::Assignment>			m_2DAssignments;
	QPixmap										m_2DPreview;
};


/*! Editors of the layer table: a spin box for the thickness, a box of the project's
	materials for the material.
*/
class LayerTableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	LayerTableItemDelegate(QObject * parent, const std::vector<VALLORN::MaterialReference> * materials,
						   std::vector<VlrNewProjectWPGeometry::Layer> * layers);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;

private:
	const std::vector<VALLORN::MaterialReference> *		m_materials;
	std::vector<VlrNewProjectWPGeometry::Layer> *		m_layers;
};

#endif // VlrNewProjectWPGeometryH

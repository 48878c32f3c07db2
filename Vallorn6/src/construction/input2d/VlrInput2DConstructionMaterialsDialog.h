/*	The table of the material rectangles of the two-dimensional construction input: widths and
	heights can be edited (positive finite numbers, in m) and rows removed; every change is
	signalled at once. Material and position cells are read-only.
*/
#ifndef VlrInput2DConstructionMaterialsDialogH
#define VlrInput2DConstructionMaterialsDialogH

#include <vector>

#include <QDialog>

namespace Ui {
	class VlrInput2DConstructionMaterialsDialog;
}

class QTableWidgetItem;

class VlrInput2DConstructionMaterialsDialog : public QDialog {
	Q_OBJECT
public:
	/*! One table row; lengths in m. */
	struct RectangleRow {
		QString	material;
		double	width = 0.5;
		double	height = 0.5;
		double	x = 0;
		double	y = 0;
	};

	explicit VlrInput2DConstructionMaterialsDialog(QWidget * parent = nullptr);
	~VlrInput2DConstructionMaterialsDialog() override;

	/*! Shows the rows and selects row when it exists. */
	void setRectangles(const std::vector<RectangleRow> & rows, int row);
	/*! The rows after editing. */
	const std::vector<RectangleRow> & rectangles() const { return m_rows; }

signals:
	/*! A width or height was changed or a row removed. */
	void rowsChanged();
	/*! The current row (-1 for none). */
	void selectedRowChanged(int row);

private slots:
	void onItemChanged(QTableWidgetItem * item);
	void onRemoveSelected();

private:
	void updateTable();

	Ui::VlrInput2DConstructionMaterialsDialog *	m_ui;
	std::vector<RectangleRow>					m_rows;
	/*! Set while the dialog fills the table itself. */
	bool										m_updating = false;
};

#endif // VlrInput2DConstructionMaterialsDialogH

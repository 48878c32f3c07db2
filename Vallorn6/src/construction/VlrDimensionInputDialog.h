/*	Asks for the size of a new grid column or row and how it enters the grid: added beside the
	selection, inserted so that selection and new element together get the size, or split off
	the neighbouring element. The size follows the program's basic length unit.
*/
#ifndef VlrDimensionInputDialogH
#define VlrDimensionInputDialogH

#include <QDialog>

namespace Ui {
	class VlrDimensionInputDialog;
}

namespace KOR {
	class Parameter;
}

class VlrDimensionInputDialog : public QDialog {
	Q_OBJECT
public:
	/*! The operation of the chosen button. */
	enum Mode { M_Add, M_Insert, M_Split };

	explicit VlrDimensionInputDialog(QWidget * parent = nullptr);
	~VlrDimensionInputDialog() override;

	/*! Kind 0 column left, 1 column right, 2 row top, 3 row bottom. True when an operation was
		chosen with a valid size: dim is "dim" in m with the entered unit, mode the operation.
	*/
	bool inputDimension(int kind, KOR::Parameter & dim, int & mode);

public slots:
	/*! Accepts only a valid size; otherwise says so and keeps the dialog open. */
	void accept() override;

private slots:
	void on_toolButtonAdd_clicked();
	void on_toolButtonInsert_clicked();
	void on_toolButtonSplit_clicked();

private:
	Ui::VlrDimensionInputDialog *	m_ui;
	int								m_mode = M_Add;
};

#endif // VlrDimensionInputDialogH

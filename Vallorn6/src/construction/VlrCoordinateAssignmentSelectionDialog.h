/*	Asks whether an output for a single grid element stays an element assignment or becomes a
	coordinate assignment at a point (m), offered at the centre of the element.
*/
#ifndef VlrCoordinateAssignmentSelectionDialogH
#define VlrCoordinateAssignmentSelectionDialogH

#include <QDialog>

namespace Ui {
	class VlrCoordinateAssignmentSelectionDialog;
}

namespace VALLORN {
	class Assignment;
	class Disc;
}

class VlrCoordinateAssignmentSelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrCoordinateAssignmentSelectionDialog(QWidget * parent = nullptr);
	~VlrCoordinateAssignmentSelectionDialog() override;

	/*! Runs the dialog for element (i, j) of the grid; true when accepted. With the coordinate
		choice the assignment becomes a Coordinate assignment at the entered point (z 0).
	*/
	bool select(unsigned int i, unsigned int j, const VALLORN::Disc & disc, VALLORN::Assignment & assignment);

public slots:
	void accept() override;

private slots:
	void on_radioButtonElement_toggled(bool checked);

private:
	Ui::VlrCoordinateAssignmentSelectionDialog *	m_ui;
};

#endif // VlrCoordinateAssignmentSelectionDialogH

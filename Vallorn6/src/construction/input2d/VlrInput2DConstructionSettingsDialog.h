/*	The settings of the two-dimensional construction input: drawing area width and height, snap
	distance and auto-grid merge tolerance, all in m. OK is refused while an input is invalid.
*/
#ifndef VlrInput2DConstructionSettingsDialogH
#define VlrInput2DConstructionSettingsDialogH

#include <QDialog>

namespace Ui {
	class VlrInput2DConstructionSettingsDialog;
}

namespace Wendle {
	class ValidatingLineEdit;
}

class VlrInput2DConstructionSettingsDialog : public QDialog {
	Q_OBJECT
public:
	VlrInput2DConstructionSettingsDialog(double width, double height, double snapDistance,
										 double autoGridMergeTolerance, QWidget * parent = nullptr);
	~VlrInput2DConstructionSettingsDialog() override;

	double width() const;
	double height() const;
	double snapDistance() const;
	double autoGridMergeTolerance() const;

	/*! True when all four inputs hold valid values. */
	bool inputsValid() const;

public slots:
	/*! Accepts only with valid inputs; otherwise shows "Invalid input" and focuses the first bad field. */
	void accept() override;

private:
	Ui::VlrInput2DConstructionSettingsDialog *	m_ui;
	Wendle::ValidatingLineEdit *				m_width;
	Wendle::ValidatingLineEdit *				m_height;
	Wendle::ValidatingLineEdit *				m_snap;
	Wendle::ValidatingLineEdit *				m_tolerance;
};

#endif // VlrInput2DConstructionSettingsDialogH

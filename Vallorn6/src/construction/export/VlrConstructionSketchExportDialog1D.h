/*	Exports the layer sketch of a one-dimensional construction as PDF, SVG, EMF or PNG, or copies
	it to the clipboard. Each run builds the sketch anew from the open project; without layers
	it says so and stays closed. A failed write is told and leaves an old file as it was; the
	dialog then stays open.
*/
#ifndef VlrConstructionSketchExportDialog1DH
#define VlrConstructionSketchExportDialog1DH

#include "VlrSketchExportDialogBase.h"

namespace Ui {
	class VlrConstructionSketchExportDialog1D;
}

class VlrConstructionSketchExportDialog1D : public VlrSketchExportDialogBase {
	Q_OBJECT
public:
	explicit VlrConstructionSketchExportDialog1D(QWidget * parent = nullptr);
	~VlrConstructionSketchExportDialog1D() override;

public slots:
	/*! Builds the sketch from the open project and runs the dialog; without layers it tells the
		user and returns Rejected.
	*/
	int exec() override;

private slots:
	void on_radioButtonPDF_clicked();
	void on_radioButtonSVG_clicked();
	void on_radioButtonEMF_clicked();
	void on_radioButtonPNG_clicked();

protected:
	/*! A square picture, drawn as the view draws it. */
	QSizeF extent() const override { return QSizeF(1, 1); }
	VlrSketchExport::Painter painter() const override;
	bool dimensionFromEdit(VlrSketchExport::Format) const override { return true; }

private:
	Ui::VlrConstructionSketchExportDialog1D *	m_ui;
};

#endif // VlrConstructionSketchExportDialog1DH

/*	Exports the layer sketch of a one-dimensional construction as PDF, SVG, EMF or PNG, or copies
	it to the clipboard. Each run builds the sketch anew from the open project; without layers
	it says so and stays closed. A failed write is told and leaves an old file as it was; the
	dialog then stays open.
*/
#ifndef VlrConstructionSketchExportDialog1DH
#define VlrConstructionSketchExportDialog1DH

#include <QDialog>

#include "VlrSketchExport.h"

namespace Ui {
	class VlrConstructionSketchExportDialog1D;
}

class VlrConstructionSketchExportDialog1D : public QDialog {
	Q_OBJECT
public:
	explicit VlrConstructionSketchExportDialog1D(QWidget * parent = nullptr);
	~VlrConstructionSketchExportDialog1D() override;

	/*! Writes to the file (its last extension replaced by the format's); empty: the clipboard.
		True when something was written.
	*/
	bool exportSketch(const QString & fileNameWithoutExtension);

public slots:
	/*! Builds the sketch from the open project and runs the dialog; without layers it tells the
		user and returns Rejected.
	*/
	int exec() override;

private slots:
	void on_pushButtonCopyToClipboard_clicked();
	void on_pushButtonWriteToFile_clicked();
	void on_radioButtonPDF_clicked();
	void on_radioButtonSVG_clicked();
	void on_radioButtonEMF_clicked();
	void on_radioButtonPNG_clicked();

private:
	VlrSketchExport::Format format() const;

	Ui::VlrConstructionSketchExportDialog1D *	m_ui;
};

#endif // VlrConstructionSketchExportDialog1DH

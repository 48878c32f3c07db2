/*	What the two construction sketch export dialogs share: the format buttons, the dimension
	edit, copying to the clipboard and writing to a file with the overwrite question. A derived
	dialog sets up its form (with the object names of the shared widgets) and says what it draws
	and how it sizes the picture.
*/
#ifndef VlrSketchExportDialogBaseH
#define VlrSketchExportDialogBaseH

#include <QDialog>
#include <QSizeF>

#include "VlrSketchExport.h"

class QLineEdit;
class QPushButton;

class VlrSketchExportDialogBase : public QDialog {
	Q_OBJECT
public:
	explicit VlrSketchExportDialogBase(QWidget * parent = nullptr);

	/*! Writes to the file (its last extension replaced by the format's); empty: the clipboard.
		True when something was written.
	*/
	bool exportSketch(const QString & fileNameWithoutExtension);

protected:
	/*! The chosen format (EMF, PDF, SVG, else PNG). */
	VlrSketchExport::Format format() const;
	/*! Width and height of what is drawn (any unit). */
	virtual QSizeF extent() const = 0;
	/*! Draws the sketch into the target of the painter. */
	virtual VlrSketchExport::Painter painter() const = 0;
	/*! True when the format takes its width from the dimension edit; otherwise from dimension(). */
	virtual bool dimensionFromEdit(VlrSketchExport::Format f) const = 0;
	/*! The width (px) that the dialog computed for its formats that do not read the edit. */
	virtual unsigned int dimension() const { return 0; }

	/*! The dimension edit. */
	QLineEdit * dimensionEdit() const;
	QPushButton * copyButton() const;

private slots:
	void on_pushButtonCopyToClipboard_clicked();
	void on_pushButtonWriteToFile_clicked();
};

#endif // VlrSketchExportDialogBaseH

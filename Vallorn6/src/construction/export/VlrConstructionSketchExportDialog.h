/*	Exports the construction page's grid view as PDF, SVG, EMF or PNG, or copies it to the
	clipboard: the scene as the view draws it, y upwards. The construction page opens it for
	grids that its other sketch exports do not draw (three-dimensional ones). The picture width
	follows the view's zoom; PNG takes the typed dimension.
*/
#ifndef VlrConstructionSketchExportDialogH
#define VlrConstructionSketchExportDialogH

#include <QRectF>

#include "VlrSketchExportDialogBase.h"

namespace Ui {
	class VlrConstructionSketchExportDialog;
}

class VlrConstructionGraphicsView;
class VlrConstructionWidget;

class VlrConstructionSketchExportDialog : public VlrSketchExportDialogBase {
	Q_OBJECT
public:
	explicit VlrConstructionSketchExportDialog(VlrConstructionWidget * parent);
	~VlrConstructionSketchExportDialog() override;

	/*! The part of the scene drawn (scene units) after the last exec(). */
	const QRectF & sourceRect() const { return m_sourceRect; }
	/*! Computes the drawn part and the width from the view's zoom. */
	void prepare();

public slots:
	/*! prepare(), then runs the dialog. */
	int exec() override;

protected:
	QSizeF extent() const override { return m_sourceRect.size(); }
	VlrSketchExport::Painter painter() const override;
	bool dimensionFromEdit(VlrSketchExport::Format f) const override { return f == VlrSketchExport::F_PNG; }
	/*! The zoom's width, 800 px when the zoom gives none. */
	unsigned int dimension() const override { return m_dimension > 0 ? m_dimension : 800; }

private:
	Ui::VlrConstructionSketchExportDialog *	m_ui;
	VlrConstructionGraphicsView *			m_view;
	QRectF									m_sourceRect;
	unsigned int							m_dimension = 0;
};

#endif // VlrConstructionSketchExportDialogH

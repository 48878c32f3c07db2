/*	The two-dimensional construction input: the user draws material rectangles (metres, y up)
	by dropping material names from the list onto the drawing, moves and resizes them with the
	pointer (snapping to guides and to the other rectangles), pulls guides from the rulers and
	previews the automatic grid. Accepting turns the rectangles into grid steps and material
	assignments (VlrInput2DConstructionGrid.h); the dialog itself changes no project.

	Rectangle edits are undoable steps of the dialog's own undo stack; guides, the view and the
	settings are not.
*/
#ifndef VlrInput2DConstructionDialogH
#define VlrInput2DConstructionDialogH

#include <functional>
#include <map>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QUndoCommand>

#include <VALLORN_Assignment.h>

#include "VlrInput2DConstructionGrid.h"

namespace Ui {
	class VlrInput2DConstructionDialog;
}

namespace VALLORN {
	class MaterialReference;
}

class QCheckBox;
class QDoubleSpinBox;
class QGraphicsScene;
class QRubberBand;
class QStatusBar;
class QUndoStack;

class VlrInput2DConstructionDialog : public QDialog {
	Q_OBJECT
public:
	typedef VlrInput2DConstructionGrid::MaterialRect MaterialRect;

	/*! Handle codes: the grabbed part of a rectangle (top is the edge at y + height). */
	enum Handle {
		H_None, H_Body, H_Left, H_Right, H_Top, H_Bottom, H_TopLeft, H_TopRight, H_BottomLeft, H_BottomRight
	};

	/*! Pixel bounds of the drawing area and the scale (pixels per m). */
	struct ViewLayout {
		double left = 36;
		double top = 20;
		double right = 36;
		double bottom = 20;
		double scale = 1;
	};

	explicit VlrInput2DConstructionDialog(QWidget * parent = nullptr);
	~VlrInput2DConstructionDialog() override;

	/*! For a caller that does not use the result (the Help menu's try-out entry): Ok with a
		drawing then asks whether to discard it, and Cancel in that question keeps the dialog open.
	*/
	void setResultUnused(bool unused) { m_resultUnused = unused; }
	/*! The project's materials become the list (an empty list gives five default names); "VOID" last. */
	void updateMaterialList(const std::vector<VALLORN::MaterialReference> & materials);
	/*! Rectangles from steps and material assignments; the drawing area becomes the grid's size. */
	void setData(const std::vector<double> & xSteps, const std::vector<double> & ySteps,
				 const std::vector<VALLORN::Assignment> & assignments);

	const std::vector<double> & xSteps() const { return m_xSteps; }
	const std::vector<double> & ySteps() const { return m_ySteps; }
	/*! The merged material assignments of the result. */
	std::vector<VALLORN::Assignment> assignments() const;
	/*! The drawing as an image of the viewport's size (null without a valid viewport). */
	QImage renderImage();

	// *** read-outs of the drawing ***

	const std::vector<MaterialRect> & rectangles() const { return m_rects; }
	const std::vector<double> & horizontalGuides() const { return m_hGuides; }
	const std::vector<double> & verticalGuides() const { return m_vGuides; }
	int selectedRectangle() const { return m_selected; }
	double scale() const { return m_scale; }
	QUndoStack * undoStack() const { return m_undoStack; }
	/*! The scene pixel of a point in m. */
	QPointF toPixel(double x, double y) const;
	/*! The point in m of a scene pixel. */
	QPointF toMetres(const QPointF & pixel) const;
	/*! The current layout of the drawing area in the viewport. */
	ViewLayout viewLayout(bool fit) const;
	/*! Distance in m between neighbouring ruler ticks at the scale: 0.1 m or more, 1-2-5 steps,
		at least 5 px apart.
	*/
	static double rulerTickStep(double scale);

public slots:
	void updateScene();
	void onAddHorizontalGuide();
	void onAddVerticalGuide();
	void onDeleteGuides();
	void onSettings();
	void onSaveGuides();
	void onLoadGuides();
	void onAddGuideWithOffset();
	void onToggleAutoGrid(bool checked);
	void onZoomIn();
	void onZoomOut();
	void onShowAll();
	void onMaterialRectanglesTriggered();
	void onGuidesVisibilityToggled(bool on);
	void onRectZoomToggled(bool on);
	void onSplitterMoved();
	void onMaterialDialogSelectedRowChanged(int row);
	void onMoveRectUp();
	void onMoveRectDown();
	void onAcceptDialog();
	/*! Asks before discarding changed rectangles. */
	void reject() override;

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;
	void showEvent(QShowEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;
	void done(int result) override;

private:
	/*! An undo step made of two functions; the change is in place when it is pushed. */
	class LambdaUndoCommand : public QUndoCommand {
	public:
		LambdaUndoCommand(const QString & text, std::function<void()> undoFunction, std::function<void()> redoFunction);
		void undo() override;
		void redo() override;
	private:
		std::function<void()>	m_undo;
		std::function<void()>	m_redo;
		bool					m_skipNextRedo = true;
	};

	/*! Result of a snap search. */
	struct Snap {
		double	position;
		bool	found;
		double	distance;
	};

	QRectF pixelRect(const MaterialRect & r) const;
	void fitExtent(double x0, double y0, double w, double h);
	void setScaleAround(double newScale, double px, double py);
	void updateStatusBar();
	void updateMaterialListIcons();
	void recomputeAutoGrid(bool log);
	void markDirty() { m_autoGridDirty = true; }
	void clearRectangleSelection();
	void clearGuideSelection();
	void endOffsetPlacement();
	void pushRectangleSnapshotCommand(const QString & text, const std::vector<MaterialRect> & before,
									  const std::vector<MaterialRect> & after);
	void applyRectangleSnapshot(const std::vector<MaterialRect> & rects);
	void openGuidesDialog(int kind, double position);
	void openMaterialsDialog(int row);
	void addGuide(bool horizontal);
	QColor colorForMaterial(const QString & name);
	bool isListedMaterial(const QString & name) const;

	// pointer editing
	bool handleViewEvent(QEvent * event);
	bool handleListEvent(QEvent * event);
	bool handleRectZoomEvent(QEvent * event);
	bool handleRulerPress(const QPointF & pos);
	int hitTestRectangle(const QPointF & pos, int & handle) const;
	Snap snapToLines(double v, double snapDistance, int skip, bool vertical) const;
	Snap snapToVerticalLines(double x, double snapDistance, int skip) const;
	Snap snapToHorizontalLines(double y, double snapDistance, int skip) const;
	void snapRectangle(int index, bool snapX, bool snapY);
	void dragRectangle(const QPointF & pos);
	bool addRectangleAt(const QString & name, const QPoint & viewportPos);
	bool askRectangleSize(double & width, double & height);
	void placeOffsetGuide(const QPointF & pos);

	Ui::VlrInput2DConstructionDialog *	m_ui;
	QGraphicsScene *					m_scene;
	QUndoStack *						m_undoStack;
	QStatusBar *						m_statusBar;
	QCheckBox *							m_guidesCheckBox;
	QRubberBand *						m_rubberBand;
	QDoubleSpinBox *					m_areaWidth;
	QDoubleSpinBox *					m_areaHeight;

	std::vector<MaterialRect>			m_rects;
	/*! The rectangles as given (construction, setData): a change asks before discarding. */
	std::vector<MaterialRect>			m_initialRects;
	std::vector<double>					m_hGuides;
	std::vector<double>					m_vGuides;
	std::map<QString, QColor>			m_colors;
	double								m_mergeTolerance = 1e-4;
	double								m_snapDistance = 0.2;
	VlrInput2DConstructionGrid::AutoGrid	m_autoGrid;
	bool								m_autoGridDirty = true;
	/*! Set by setResultUnused(). */
	bool								m_resultUnused = false;
	std::vector<double>					m_xSteps;
	std::vector<double>					m_ySteps;
	std::vector<VALLORN::Assignment>	m_result;

	double								m_scale = 100;
	double								m_originX = 0;
	double								m_originY = 0;

	int									m_selected = -1;
	int									m_handle = H_None;
	bool								m_resizeMode = false;
	int									m_guideKind = 0;
	double								m_guidePosition = 0;
	int									m_guideIndex = -1;
	bool								m_offsetPending = false;
	double								m_offsetDistance = 0;
	bool								m_rectZoom = false;
	QPoint								m_rubberOrigin;
	bool								m_rubberActive = false;
	bool								m_panning = false;
	QPoint								m_panLast;
	bool								m_autoGridPreview = false;
	bool								m_guidesVisible = true;
	bool								m_applyingSnapshot = false;

	// drag state
	bool								m_moving = false;
	bool								m_resizing = false;
	bool								m_firstMove = false;
	double								m_grabDx = 0;
	double								m_grabDy = 0;
	std::vector<MaterialRect>			m_snapshot;
	bool								m_stuckX = false;
	int									m_stuckXKind = 0;
	double								m_stuckXTarget = 0;
	double								m_stuckXHeld = 0;
	bool								m_stuckY = false;
	int									m_stuckYKind = 0;
	double								m_stuckYTarget = 0;
	double								m_stuckYHeld = 0;
	bool								m_draggingGuide = false;
	QPoint								m_listPressPos;
	bool								m_listDragArmed = false;
	QString								m_listPressText;
};

#endif // VlrInput2DConstructionDialogH

/*	Modal dialog for the options of one two-dimensional sketch: the sketch widget with the
	visibility boxes beside it. A caller gives a set-up and the stored options, runs it and
	reads the options back after acceptance.
*/
#ifndef V2D_Sketch2DDialogH
#define V2D_Sketch2DDialogH

#include <QDialog>

#include "V2D_ConstructionViewSettings.h"
#include "V2D_ConstructionViewSetup2D.h"

class QDialogButtonBox;

namespace V2D {

class ItemVisibilityWidget;
class ToolBar;
class Widget2DView;

class Sketch2DDialog : public QDialog {
	Q_OBJECT
public:
	explicit Sketch2DDialog(QWidget * parent = nullptr);

	/*! The view widget's tool bar is always shown, its side panel only when asked. */
	void setSidePanelVisible(bool visible);
	void setConstructionViewSetup(const ConstructionViewSetup2D & setup);
	void setSettings(const ConstructionViewSettings & settings);
	ConstructionViewSettings settings() const;
	std::vector<MeasurementChainInfo> measurementChains() const;
	SketchDisplaySettings displaySettings() const;
	MeasurementChainProperties measurementChainProperties() const;

	Widget2DView * viewWidget() const { return m_view; }
	ItemVisibilityWidget * visibilityWidget() const { return m_visibility; }
	QDialogButtonBox * buttonBox() const { return m_buttonBox; }

private:
	ToolBar *				m_toolBar;
	Widget2DView *			m_view;
	QDialogButtonBox *		m_buttonBox;
	ItemVisibilityWidget *	m_visibility;
	double					m_reportScaleFactor = 1.0;
	double					m_reportLabelScaleFactor = 4.5;
};

} // namespace V2D

#endif // V2D_Sketch2DDialogH

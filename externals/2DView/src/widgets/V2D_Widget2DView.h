/*	Interactive sketch of a two-dimensional construction: the scene in a view with a tool
	bar above it, the side panel beside it and a status line below. Exports the sketch as
	PNG, SVG or PDF and to the clipboard, writes and reads measurement-chain files and edits
	the area styles. Every file is written through QSaveFile and committed only when
	writing succeeded, so a failed export leaves an existing file as it was.
*/
#ifndef V2D_Widget2DViewH
#define V2D_Widget2DViewH

#include <memory>

#include <QFileDialog>
#include <QWidget>

#include "V2D_ConstructionViewSettings.h"
#include "V2D_ConstructionViewSetup2D.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;

namespace Wendle {
class ComboBoxFontSize;
}

namespace V2D {

class DataCollection2D;
class GraphicsScene2D;
class GraphicsView2D;
class SidePanel;
class ToolBar;

class Widget2DView : public QWidget {
	Q_OBJECT
public:
	explicit Widget2DView(QWidget * parent = nullptr);
	~Widget2DView() override;

	QSize sizeHint() const override { return QSize(1400, 1200); }

	/*! Copies the set-up, builds data collection and scene and shows the sketch fitted. */
	void setConstructionViewSetup(const ConstructionViewSetup2D & setup);
	void setDisplaySettings(const ConstructionViewSettings & settings, const MeasurementChainProperties & properties);
	SketchDisplaySettings displaySettings() const;
	MeasurementChainProperties measurementChainProperties() const;
	std::vector<MeasurementChainInfo> measurementChains() const;
	void setMeasurementChains(const std::vector<MeasurementChainInfo> & chains);
	void setAreaStyles(const AreaStyleMap & outputStyles, const AreaStyleMap & sourceStyles,
					   const AreaStyleMap & initialStyles);
	void setPanelsVisible(bool sidePanelVisible, bool toolBarVisible);

	/*! Writes the view to the file; the lower-case suffix png, svg or pdf picks the format.
		\return false without scene, for an empty name, another suffix or a failed write
		(an existing file then stays unchanged).
	*/
	bool exportToFile(const QString & fileName);
	/*! Options of the file dialogs (the program passes its native-dialog setting). */
	void setFileDialogOptions(QFileDialog::Options options) { m_fileDialogOptions = options; }

	const AreaStyleMap & sourceStyles() const { return m_sourceStyles; }
	const AreaStyleMap & outputStyles() const { return m_outputStyles; }
	const AreaStyleMap & initialStyles() const { return m_initialStyles; }

	GraphicsScene2D * scene() const { return m_scene; }
	GraphicsView2D * view() const { return m_view; }
	SidePanel * sidePanel() const { return m_sidePanel; }
	ToolBar * toolBar() const { return m_toolBar; }
	QLabel * statusLine() const { return m_statusLine; }
	/*! Tool bar actions by their text (without "&"), null for an unknown text. */
	QAction * action(const QString & text) const;
	Wendle::ComboBoxFontSize * fontSizeBox() const { return m_fontSizeBox; }
	QComboBox * unitBox() const { return m_unitBox; }
	QSpinBox * lineSpinBox() const { return m_lineSpin; }
	QSpinBox * distanceSpinBox() const { return m_distanceSpin; }

public slots:
	void onImportMeasurementChains();
	void onExportMeasurementChains();
	void saveAsPng();
	/*! Writes the text through QSaveFile; says "File can't be saved!" when that fails.
		\return true when the file was committed.
	*/
	bool writeStringToFile(QString content, QString filename);
	void onSceneSelectionChanged();
	void onNewMeasurementChainHorizontal();
	void onNewMeasurementChainVertical();
	void onFullScreen();
	void onZoomIn();
	void onZoomOut();
	void setRectZoomEnabled(bool enabled);
	bool rectZoomEnabled() const;
	void onToggleGrid(bool visible);
	void copyToClipboard();
	void setFontSize(int size);
	void setUnit(QString unit);
	void setLineWidth(int width);
	void setSpace(int space);
	void setVisibilities(ObjectVisibilities ov);
	void exportImage();
	void editAreaStyles();

private:
	void buildToolBar();
	QAction * addAction(const QString & text, const QString & icon);
	void showStatus(const QString & message);

	QGridLayout *						m_gridLayout;
	ToolBar *							m_toolBar;
	SidePanel *							m_sidePanel;
	GraphicsView2D *					m_view;
	QLabel *							m_statusLine;
	GraphicsScene2D *					m_scene = nullptr;		///< child of this widget
	std::unique_ptr<DataCollection2D>	m_dataCollection;
	std::vector<QAction *>				m_actions;
	Wendle::ComboBoxFontSize *			m_fontSizeBox;
	QComboBox *							m_unitBox;
	QSpinBox *							m_lineSpin;
	QSpinBox *							m_distanceSpin;
	ConstructionViewSetup2D				m_setup;
	AreaStyleMap						m_sourceStyles;
	AreaStyleMap						m_outputStyles;
	AreaStyleMap						m_initialStyles;
	QFileDialog::Options				m_fileDialogOptions;
};

} // namespace V2D

#endif // V2D_Widget2DViewH

/*	Side panel of the sketch widget: the selected items as text, label font size, chain line
	width and unit, and the buttons that export and import measurement-chain files. It only
	emits signals; the sketch widget connects them to the scene.
*/
#ifndef V2D_SidePanelH
#define V2D_SidePanelH

#include <QList>
#include <QWidget>

#include "V2D_GridGeometry.h"

class QComboBox;
class QGraphicsItem;
class QListWidget;
class QPushButton;
class QSlider;

namespace V2D {

class SidePanel : public QWidget {
	Q_OBJECT
public:
	explicit SidePanel(QWidget * parent = nullptr);

	QListWidget * selectedItemsList() const { return m_list; }
	QComboBox * fontSizeBox() const { return m_fontSize; }
	QComboBox * unitBox() const { return m_unit; }
	QSlider * lineWidthSlider() const { return m_lineWidth; }
	QPushButton * exportButton() const { return m_export; }
	QPushButton * importButton() const { return m_import; }

	/*! The grid the selected items' positions are given in (mm). */
	void setGeometry(const GridGeometry & geometry) { m_geometry = geometry; }

	/*! Emits statusMessageChanged (the sketch widget reports a finished chain export). */
	void showStatusMessage(const QString & message) { emit statusMessageChanged(message); }

signals:
	void fontSizeChanged(int fontSize);
	void unitChanged(QString unit);
	void measurementChainWidthChanged(int width);
	void exportButtonPressed();
	void importButtonPressed();
	void statusMessageChanged(QString message);

public slots:
	void setSelectedItems(QList<QGraphicsItem *> items);

private:
	QListWidget *	m_list;
	QComboBox *		m_fontSize;
	QComboBox *		m_unit;
	QSlider *		m_lineWidth;
	QPushButton *	m_export;
	QPushButton *	m_import;
	GridGeometry	m_geometry;
};

} // namespace V2D

#endif // V2D_SidePanelH

/*	Dialog that edits the area styles of outputs, field conditions and initial conditions,
	one tab per kind: colour, alpha, hatch and visibility per name, applied to a single
	item or, by the "Apply To Multi-Selection" boxes, to several; defaults come from the
	colours of the definitions.
*/
#ifndef V2D_AssignmentStyleDialogH
#define V2D_AssignmentStyleDialogH

#include <map>

#include <QDialog>
#include <QList>
#include <QStringList>

#include "V2D_AreaStyle.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Wendle {
class ColorButton;
}

namespace V2D {

class AssignmentStyleDialog : public QDialog {
	Q_OBJECT
public:
	explicit AssignmentStyleDialog(QWidget * parent = nullptr);

	void setOutputStyles(const QStringList & names, const std::map<QString, QString> & quantities,
						 const std::map<QString, QString> & units, const std::map<QString, QColor> & colors,
						 const AreaStyleMap & styles);
	void setSourceStyles(const QStringList & names, const std::map<QString, QColor> & colors, const AreaStyleMap & styles);
	void setInitialStyles(const QStringList & names, const std::map<QString, QColor> & colors, const AreaStyleMap & styles);

	const AreaStyleMap & outputStyles() const { return m_styles[0]; }
	const AreaStyleMap & sourceStyles() const { return m_styles[1]; }
	const AreaStyleMap & initialStyles() const { return m_styles[2]; }

	// for tests and callers that drive the dialog
	QTabWidget * tabWidget() const { return m_tabs; }
	QTreeWidget * tree(int tab) const { return m_trees[tab]; }
	Wendle::ColorButton * colorButton() const { return m_colorButton; }
	QSpinBox * alphaSpinBox() const { return m_alpha; }
	QComboBox * brushComboBox() const { return m_brush; }
	QCheckBox * visibleCheckBox() const { return m_visible; }
	/*! The "Apply To Multi-Selection" box of Color (0), Alpha (1), Brush (2), Visible (3). */
	QCheckBox * applyBox(int i) const { return m_apply[i]; }

private slots:
	void onTabChanged(int idx);
	void onSelectionChanged();
	void onColorChanged();
	void onAlphaChanged(int value);
	void onBrushChanged(int index);
	void onVisibleChanged(int state);
	void onItemDoubleClicked(QTreeWidgetItem * item, int column);
	void onSelectAll();
	void onSelectNone();
	void onResetDefaults();

private:
	void fillTab(int tab, const QStringList & names, const std::map<QString, QColor> & colors, const AreaStyleMap & styles,
				 const std::map<QString, QString> * quantities, const std::map<QString, QString> * units);
	void applyLook(QTreeWidgetItem * item, const AreaStyle & style);
	QTreeWidgetItem * currentItem() const;
	void updateEditors();
	void applyEdit();
	int currentTab() const;

	QTabWidget *					m_tabs;
	QTreeWidget *					m_trees[3];
	Wendle::ColorButton *			m_colorButton;
	QCheckBox *						m_apply[4];
	QSpinBox *						m_alpha;
	QComboBox *						m_brush;
	QCheckBox *						m_visible;
	/*! Current styles: outputs, sources, initial conditions (tab order). */
	AreaStyleMap					m_styles[3];
	AreaStyleMap					m_defaults[3];
	QList<QTreeWidgetItem *>		m_rememberedSelection;
};

} // namespace V2D

#endif // V2D_AssignmentStyleDialogH

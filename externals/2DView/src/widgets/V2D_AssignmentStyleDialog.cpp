/*
 * Edits colour, alpha, brush and visibility of named areas in three lists, one per tab. fillTab()
 * loads a tab's styles and defaults; from then on m_styles, looked up by the text in an item's
 * first column, holds the values and the items merely show them. Selecting an item loads its style
 * into the editors with their signals blocked. A change in an editor runs applyEdit(), which
 * writes to the map and renews the look of the items. One tab index addresses trees, styles and
 * defaults alike.
 */
#include "V2D_AssignmentStyleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <Wendle_ColorButton.h>
#include <Wendle_DisplayUnit.h>

namespace V2D {

namespace {

struct BrushEntry {
	const char *	text;
	int				style;
};

// The macro only marks the texts for translation; tr() in the constructor translates them, so the
// context given here must remain the class name.
const BrushEntry BRUSHES[] = {
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "None"), Qt::NoBrush},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "Solid"), Qt::SolidPattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "BDiag"), Qt::BDiagPattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "FDiag"), Qt::FDiagPattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "DiagCross"), Qt::DiagCrossPattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "Dense4"), Qt::Dense4Pattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "Dense6"), Qt::Dense6Pattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "Hor"), Qt::HorPattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "Ver"), Qt::VerPattern},
	{QT_TRANSLATE_NOOP("V2D::AssignmentStyleDialog", "Cross"), Qt::CrossPattern}
};

} // namespace


AssignmentStyleDialog::AssignmentStyleDialog(QWidget * parent) : QDialog(parent) {
	setWindowTitle(tr("Area Styles"));
	QVBoxLayout * top = new QVBoxLayout(this);
	QHBoxLayout * row = new QHBoxLayout;
	top->addLayout(row);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	top->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

	QVBoxLayout * left = new QVBoxLayout;
	row->addLayout(left, 2);
	m_tabs = new QTabWidget(this);
	left->addWidget(m_tabs);
	const QStringList tabNames = {tr("Outputs"), tr("Field Conditions"), tr("Initial Conditions")};
	// The order of the tabs is fixed by the setters, which fill 0, 1 and 2. Column 0 must stay the
	// name, as it is the key into the style maps.
	for (int t = 0; t < 3; ++t) {
		QTreeWidget * tree = new QTreeWidget(m_tabs);
		if (t == 0)
			tree->setHeaderLabels({tr("Name"), tr("Quantity"), tr("Unit")});
		else
			tree->setHeaderLabels({tr("Name")});
		tree->setRootIsDecorated(false);
		tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
		tree->header()->setStretchLastSection(false);
		tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
		if (t == 0) {
			tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
			tree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
		}
		m_tabs->addTab(tree, tabNames[t]);
		m_trees[t] = tree;
		connect(tree, &QTreeWidget::itemSelectionChanged, this, &AssignmentStyleDialog::onSelectionChanged);
		connect(tree, &QTreeWidget::itemDoubleClicked, this, &AssignmentStyleDialog::onItemDoubleClicked);
	}
	QHBoxLayout * selectRow = new QHBoxLayout;
	left->addLayout(selectRow);
	QPushButton * selectAll = new QPushButton(tr("Select All"), this);
	QPushButton * selectNone = new QPushButton(tr("Deselect All"), this);
	selectRow->addWidget(selectAll);
	selectRow->addWidget(selectNone);
	selectRow->addStretch(1);

	QVBoxLayout * right = new QVBoxLayout;
	row->addLayout(right, 1);
	right->addWidget(new QLabel(tr("Color"), this));
	m_colorButton = new Wendle::ColorButton(this);
	right->addWidget(m_colorButton);
	QGroupBox * applyGroup = new QGroupBox(tr("Apply To Multi-Selection"), this);
	QVBoxLayout * applyLayout = new QVBoxLayout(applyGroup);
	const QStringList applyNames = {tr("Color"), tr("Alpha"), tr("Brush"), tr("Visible")};
	for (int i = 0; i < 4; ++i) {
		m_apply[i] = new QCheckBox(applyNames[i], applyGroup);
		// Colour starts unticked, so editing several areas at once keeps their different colours.
		// For a single area applyEdit() ignores these boxes.
		m_apply[i]->setChecked(i != 0);
		applyLayout->addWidget(m_apply[i]);
	}
	right->addWidget(applyGroup);
	right->addWidget(new QLabel(tr("Alpha"), this));
	m_alpha = new QSpinBox(this);
	m_alpha->setRange(0, 255);
	right->addWidget(m_alpha);
	right->addWidget(new QLabel(tr("Brush"), this));
	m_brush = new QComboBox(this);
	// The style number travels as item data, so the order of the table can change without
	// affecting stored styles.
	for (const BrushEntry & b : BRUSHES)
		m_brush->addItem(tr(b.text), b.style);
	right->addWidget(m_brush);
	m_visible = new QCheckBox(tr("Visible"), this);
	right->addWidget(m_visible);
	QPushButton * reset = new QPushButton(tr("Reset Defaults"), this);
	right->addWidget(reset);
	right->addStretch(1);

	// Connected only after the tabs and editors exist: adding the first tab emits currentChanged,
	// and onTabChanged() would then use editors not yet created.
	connect(m_tabs, &QTabWidget::currentChanged, this, &AssignmentStyleDialog::onTabChanged);
	connect(selectAll, &QPushButton::clicked, this, &AssignmentStyleDialog::onSelectAll);
	connect(selectNone, &QPushButton::clicked, this, &AssignmentStyleDialog::onSelectNone);
	connect(reset, &QPushButton::clicked, this, &AssignmentStyleDialog::onResetDefaults);
	connect(m_colorButton, &Wendle::ColorButton::colorChanged, this, &AssignmentStyleDialog::onColorChanged);
	connect(m_alpha, QOverload<int>::of(&QSpinBox::valueChanged), this, &AssignmentStyleDialog::onAlphaChanged);
	connect(m_brush, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AssignmentStyleDialog::onBrushChanged);
	connect(m_visible, &QCheckBox::stateChanged, this, &AssignmentStyleDialog::onVisibleChanged);
	resize(720, 460);
	// The lists are still empty, so this disables the editors.
	updateEditors();
}


void AssignmentStyleDialog::setOutputStyles(const QStringList & names, const std::map<QString, QString> & quantities,
											const std::map<QString, QString> & units,
											const std::map<QString, QColor> & colors, const AreaStyleMap & styles)
{
	fillTab(0, names, colors, styles, &quantities, &units);
}


void AssignmentStyleDialog::setSourceStyles(const QStringList & names, const std::map<QString, QColor> & colors,
											const AreaStyleMap & styles)
{
	fillTab(1, names, colors, styles, nullptr, nullptr);
}


void AssignmentStyleDialog::setInitialStyles(const QStringList & names, const std::map<QString, QColor> & colors,
											 const AreaStyleMap & styles)
{
	fillTab(2, names, colors, styles, nullptr, nullptr);
}


// Lists the union of the given names and the keys of the styles. With names A, B and styles for B,
// C the list shows A, B, C: A starts with its default, B keeps its style, and C has no default to
// be reset to. Quantities and units must be given together, since only quantities is tested for
// null.
void AssignmentStyleDialog::fillTab(int tab, const QStringList & names, const std::map<QString, QColor> & colors,
									const AreaStyleMap & styles, const std::map<QString, QString> * quantities,
									const std::map<QString, QString> * units)
{
	// These pointers may belong to items that clear() deletes below, and the blocked signals would
	// not renew them.
	m_rememberedSelection.clear();
	m_styles[tab] = styles;
	m_defaults[tab].clear();
	for (const QString & n : names) {
		AreaStyle d;
		// A name without a colour in the map keeps the colour of a newly made AreaStyle.
		auto c = colors.find(n);
		if (c != colors.end())
			d.m_color = c->second;
		m_defaults[tab][n] = d;
		if (m_styles[tab].find(n) == m_styles[tab].end())
			m_styles[tab][n] = d;
	}
	QTreeWidget * tree = m_trees[tab];
	// Keeps clearing and the choice of the first item from running onSelectionChanged() halfway;
	// the editors are updated once at the end, if this tab is showing.
	tree->blockSignals(true);
	tree->clear();
	// The map is sorted by name, so the rows are too, whatever the order of the names passed in.
	for (const auto & s : m_styles[tab]) {
		QTreeWidgetItem * item = new QTreeWidgetItem(tree);
		item->setText(0, s.first);
		if (quantities != nullptr) {
			auto q = quantities->find(s.first);
			if (q != quantities->end())
				item->setText(1, q->second);
			auto u = units->find(s.first);
			if (u != units->end())
				item->setText(2, Wendle::displayUnit(u->second));
		}
		applyLook(item, s.second);
	}
	if (quantities != nullptr) {
		// names, quantities and units all whole: the list is as wide as its three columns
		int width = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
		for (int c = 0; c < 3; ++c) {
			// The column must be fitted before its width is read for the sum.
			tree->resizeColumnToContents(c);
			width += tree->columnWidth(c);
		}
		tree->setMinimumWidth(width);
	}
	if (tree->topLevelItemCount() > 0)
		tree->setCurrentItem(tree->topLevelItem(0));
	tree->blockSignals(false);
	if (tab == currentTab())
		updateEditors();
}


// Shows colour and alpha as the background and a hidden area in italics; the brush pattern does
// not appear in the list.
void AssignmentStyleDialog::applyLook(QTreeWidgetItem * item, const AreaStyle & style) {
	QColor bg = style.m_color;
	// QColor takes an alpha from 0 to 255 only, so 300 becomes 255 and -5 becomes 0.
	bg.setAlpha(std::max(0, std::min(style.m_alpha, 255)));
	for (int c = 0; c < item->columnCount(); ++c) {
		QFont f = item->font(c);
		f.setItalic(!style.m_visible);
		item->setFont(c, f);
		item->setBackground(c, QBrush(bg));
		item->setForeground(c, style.m_visible ? QColor(Qt::black) : QColor(40, 40, 40));
	}
}


// QTabWidget reports -1 when it has no current tab; 0 keeps the result usable as an array index.
int AssignmentStyleDialog::currentTab() const {
	return std::max(0, m_tabs->currentIndex());
}


// The current item wins even when it is not selected; the first selected item is only the
// fallback.
QTreeWidgetItem * AssignmentStyleDialog::currentItem() const {
	QTreeWidget * tree = m_trees[currentTab()];
	if (tree->currentItem() != nullptr)
		return tree->currentItem();
	QList<QTreeWidgetItem *> sel = tree->selectedItems();
	return sel.isEmpty() ? nullptr : sel.first();
}


void AssignmentStyleDialog::updateEditors() {
	QTreeWidgetItem * item = currentItem();
	const bool enabled = item != nullptr;
	m_colorButton->setEnabled(enabled);
	m_alpha->setEnabled(enabled);
	m_brush->setEnabled(enabled);
	m_visible->setEnabled(enabled);
	if (!enabled)
		return;
	const AreaStyleMap & styles = m_styles[currentTab()];
	auto it = styles.find(item->text(0));
	if (it == styles.end())
		return;
	const AreaStyle & s = it->second;
	// Without the blockers the first setter would run applyEdit() while the other editors still
	// show the previous item, and write those old values into the new one.
	const QSignalBlocker b1(m_colorButton), b2(m_alpha), b3(m_brush), b4(m_visible);
	m_colorButton->setColor(s.m_color);
	m_alpha->setValue(s.m_alpha);
	// A brush style that is not in the table leaves the box on its former entry.
	int idx = m_brush->findData(s.m_brush);
	if (idx >= 0)
		m_brush->setCurrentIndex(idx);
	m_visible->setChecked(s.m_visible);
}


// Writes the editors' values to the selected items, else to the remembered ones, else to the
// current item. It does not know which editor changed, so each ticked property is written. With
// three areas selected and the boxes as they start, a new alpha of 100 also gives all three the
// shown brush and visibility, while their colours stay.
void AssignmentStyleDialog::applyEdit() {
	const int tab = currentTab();
	QList<QTreeWidgetItem *> targets = m_trees[tab]->selectedItems();
	if (targets.isEmpty())
		targets = m_rememberedSelection;
	if (targets.isEmpty() && m_trees[tab]->currentItem() != nullptr)
		targets << m_trees[tab]->currentItem();
	if (targets.isEmpty())
		return;
	const bool single = targets.size() < 2;
	for (QTreeWidgetItem * item : targets) {
		AreaStyle & s = m_styles[tab][item->text(0)]; // a missing name gets the default style
		if (single || m_apply[0]->isChecked())
			s.m_color = m_colorButton->color();
		if (single || m_apply[1]->isChecked())
			s.m_alpha = m_alpha->value();
		if (single || m_apply[2]->isChecked())
			s.m_brush = m_brush->currentData().toInt();
		if (single || m_apply[3]->isChecked())
			s.m_visible = m_visible->isChecked();
		// The look is renewed from the map entry just written, so list and map agree.
		applyLook(item, s);
	}
	for (QTreeWidget * t : m_trees)
		t->viewport()->update();
}


void AssignmentStyleDialog::onTabChanged(int) {
	// The remembered items belong to the tab just left and must not receive edits made in the new
	// one.
	m_rememberedSelection.clear();
	updateEditors();
}


void AssignmentStyleDialog::onSelectionChanged() {
	QTreeWidget * tree = m_trees[currentTab()];
	if (sender() != nullptr && sender() != tree)
		return; // a tree of another tab
	QList<QTreeWidgetItem *> sel = tree->selectedItems();
	// NoUpdate makes the item current without changing the selection, so the user's
	// multi-selection is kept.
	if (!sel.isEmpty() && tree->currentItem() == nullptr)
		tree->setCurrentItem(sel.first(), 0, QItemSelectionModel::NoUpdate);
	m_rememberedSelection = sel;
	updateEditors();
}


// The slots drop their arguments because applyEdit() reads all editors itself.
void AssignmentStyleDialog::onColorChanged() { applyEdit(); }
void AssignmentStyleDialog::onAlphaChanged(int) { applyEdit(); }
void AssignmentStyleDialog::onBrushChanged(int) { applyEdit(); }
void AssignmentStyleDialog::onVisibleChanged(int) { applyEdit(); }


// Toggles the visibility by way of the check box. Making the item current first loads its state
// into the editors, so that the box really changes and its signal runs applyEdit().
void AssignmentStyleDialog::onItemDoubleClicked(QTreeWidgetItem * item, int) {
	if (item == nullptr)
		return;
	for (int t = 0; t < 3; ++t)
		if (m_trees[t] == item->treeWidget())
			m_tabs->setCurrentIndex(t);
	QTreeWidget * tree = item->treeWidget();
	tree->setCurrentItem(item);
	item->setSelected(true);
	const AreaStyleMap & styles = m_styles[currentTab()];
	auto it = styles.find(item->text(0));
	// A name without a style counts as visible, so the double click hides it.
	const bool visible = it == styles.end() ? true : it->second.m_visible;
	m_visible->setChecked(!visible);
}


void AssignmentStyleDialog::onSelectAll() {
	m_trees[currentTab()]->selectAll();
}


// Clearing the selection leaves the current item in place, so the editors stay enabled and
// applyEdit() falls back to that item.
void AssignmentStyleDialog::onSelectNone() {
	m_trees[currentTab()]->clearSelection();
}


// Resets the selected items, or the whole list if none is selected or remembered. Unlike in
// applyEdit(), the current item alone does not count as a target.
void AssignmentStyleDialog::onResetDefaults() {
	const int tab = currentTab();
	QTreeWidget * tree = m_trees[tab];
	QList<QTreeWidgetItem *> targets = tree->selectedItems();
	if (targets.isEmpty())
		targets = m_rememberedSelection;
	if (targets.isEmpty())
		for (int i = 0; i < tree->topLevelItemCount(); ++i)
			targets << tree->topLevelItem(i);
	for (QTreeWidgetItem * item : targets) {
		auto d = m_defaults[tab].find(item->text(0));
		// Styles whose name was not among those passed to fillTab() have no default and stay as
		// they are.
		if (d == m_defaults[tab].end())
			continue;
		m_styles[tab][item->text(0)] = d->second;
		applyLook(item, d->second);
	}
	// Brings the editors in line with the reset styles; their signals are blocked there, so
	// nothing is written back.
	updateEditors();
}

} // namespace V2D

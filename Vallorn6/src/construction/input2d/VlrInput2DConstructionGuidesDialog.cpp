/*
 * Lets the user move and remove guide lines held in two vectors, each mirrored in a list on its
 * own tab. An edit changes a vector first and then calls updateLists(), which rebuilds both lists,
 * reselects the guide noted in m_reselectKind and m_reselectPosition and refreshes the position
 * edit. Row i of a list stands for element i of its vector, and moveSelected() relies on that.
 */
#include "VlrInput2DConstructionGuidesDialog.h"
#include "ui_VlrInput2DConstructionGuidesDialog.h"

#include <algorithm>

#include <QVBoxLayout>

#include <Wendle_ValidatingLineEdit.h>

namespace {

// The label is rounded to three decimals while Qt::UserRole keeps the full double: 0.12345 shows
// as 0.123 m but is read back as 0.12345. Constructing the item with the list appends it and makes
// the list its owner.
void fill(QListWidget * list, const std::vector<double> & positions) {
	list->clear();
	for (double p : positions) {
		QListWidgetItem * item = new QListWidgetItem(QString::number(p, 'f', 3) + " m", list);
		item->setData(Qt::UserRole, p);
	}
}

// Exact comparison works because the items store unrounded copies of the vector's positions. Among
// equal positions the first row wins; without a match nothing gets selected.
void reselect(QListWidget * list, double position) {
	for (int i = 0; i < list->count(); ++i) {
		if (list->item(i)->data(Qt::UserRole).toDouble() == position) {
			list->setCurrentRow(i);
			list->item(i)->setSelected(true);
			return;
		}
	}
}

} // namespace


VlrInput2DConstructionGuidesDialog::VlrInput2DConstructionGuidesDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrInput2DConstructionGuidesDialog)
{
	m_ui->setupUi(this);
	QVBoxLayout * lay = new QVBoxLayout(m_ui->widgetPositionEdit);
	lay->setContentsMargins(0, 0, 0, 0);
	m_position = new Wendle::ValidatingLineEdit(m_ui->widgetPositionEdit);
	// The limits equal MAX_POSITION of the guides file, beyond which a position is skipped on
	// reading.
	m_position->setup(-1000000, 1000000, tr("Must be a valid number."), true, true);
	lay->addWidget(m_position);

	connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &VlrInput2DConstructionGuidesDialog::updatePositionEdit);
	connect(m_ui->listHorizontal, &QListWidget::itemSelectionChanged, this,
			&VlrInput2DConstructionGuidesDialog::updatePositionEdit);
	connect(m_ui->listVertical, &QListWidget::itemSelectionChanged, this,
			&VlrInput2DConstructionGuidesDialog::updatePositionEdit);
	connect(m_ui->pushButtonMoveSelected, &QPushButton::clicked, this, &VlrInput2DConstructionGuidesDialog::moveSelected);
	connect(m_ui->pushButtonRemoveSelected, &QPushButton::clicked, this,
			&VlrInput2DConstructionGuidesDialog::removeSelected);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrInput2DConstructionGuidesDialog::accept);
	updatePositionEdit();
}


VlrInput2DConstructionGuidesDialog::~VlrInput2DConstructionGuidesDialog() {
	delete m_ui;
}


void VlrInput2DConstructionGuidesDialog::setGuides(const std::vector<double> & horizontal,
												   const std::vector<double> & vertical, int kind, double position) {
	m_horizontal = horizontal;
	m_vertical = vertical;
	m_reselectKind = kind;
	m_reselectPosition = position;
	updateLists();
}


QListWidget * VlrInput2DConstructionGuidesDialog::currentList() const {
	return m_ui->tabWidget->currentIndex() == 0 ? m_ui->listHorizontal : m_ui->listVertical;
}


int VlrInput2DConstructionGuidesDialog::selectedGuideKind() const {
	if (currentList()->currentItem() == nullptr)
		return 0;
	return m_ui->tabWidget->currentIndex() == 0 ? 1 : 2;
}


double VlrInput2DConstructionGuidesDialog::selectedGuidePosition() const {
	if (selectedGuideKind() == 0)
		return 0;
	return currentList()->currentItem()->data(Qt::UserRole).toDouble();
}


void VlrInput2DConstructionGuidesDialog::updateLists() {
	// the lists' selection signals would update the edit half-way
	const bool blockedH = m_ui->listHorizontal->blockSignals(true);
	const bool blockedV = m_ui->listVertical->blockSignals(true);
	fill(m_ui->listHorizontal, m_horizontal);
	fill(m_ui->listVertical, m_vertical);
	if (m_reselectKind == 1) {
		m_ui->tabWidget->setCurrentIndex(0);
		reselect(m_ui->listHorizontal, m_reselectPosition);
	}
	else if (m_reselectKind == 2) {
		m_ui->tabWidget->setCurrentIndex(1);
		reselect(m_ui->listVertical, m_reselectPosition);
	}
	// Puts back the earlier blocking state instead of plain false, so a block set by a caller
	// would survive. The edit is refreshed only after this, once lists and selection agree.
	m_ui->listHorizontal->blockSignals(blockedH);
	m_ui->listVertical->blockSignals(blockedV);
	updatePositionEdit();
}


void VlrInput2DConstructionGuidesDialog::updatePositionEdit() {
	QListWidgetItem * item = currentList()->currentItem();
	if (item != nullptr) {
		m_position->setEnabled(true);
		m_position->setValue(item->data(Qt::UserRole).toDouble());
	}
	else {
		m_position->setText("");
		m_position->setEnabled(false);
	}
}


void VlrInput2DConstructionGuidesDialog::moveSelected() {
	if (!m_position->isValid())
		return;
	QListWidget * list = currentList();
	const bool horizontal = list == m_ui->listHorizontal;
	std::vector<double> & guides = horizontal ? m_horizontal : m_vertical;
	// The row is used directly as vector index. With guides 0.5, 1, 2 and row 0 moved to 1.5,
	// sorting gives 1, 1.5, 2: the guide is now in row 1, which is why it is reselected by
	// position and not by row.
	const int row = list->currentRow();
	if (row < 0 || row >= static_cast<int>(guides.size()))
		return;
	const double position = m_position->value();
	guides[static_cast<std::size_t>(row)] = position;
	std::sort(m_horizontal.begin(), m_horizontal.end());
	std::sort(m_vertical.begin(), m_vertical.end());
	m_reselectKind = horizontal ? 1 : 2;
	m_reselectPosition = position;
	updateLists();
}


// Works on the selected items, whereas moving works on the current one. The unselected positions
// are collected from the items before the vector is replaced, so no index shifts during the loop.
// The reselect note is cleared because its guide may be gone.
void VlrInput2DConstructionGuidesDialog::removeSelected() {
	QListWidget * list = currentList();
	std::vector<double> & guides = list == m_ui->listHorizontal ? m_horizontal : m_vertical;
	std::vector<double> kept;
	for (int i = 0; i < list->count(); ++i)
		if (!list->item(i)->isSelected())
			kept.push_back(list->item(i)->data(Qt::UserRole).toDouble());
	guides.swap(kept);
	m_reselectKind = 0;
	m_reselectPosition = 0;
	updateLists();
}

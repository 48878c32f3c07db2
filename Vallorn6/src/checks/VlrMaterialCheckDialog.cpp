/*
 * Presents the findings of a project check as a tree of category, finding, message and detail, and
 * lets the user act on the selected row. isShown() decides what is visible, for the tree as well
 * as for the exported text, depending on the warnings check box. Finding and message items carry
 * their data in item roles, from which the selection handler sets the buttons and the click
 * handlers build their requests. The dialog does not edit the project: it emits a signal and
 * closes. Before a simulation start, setStartQuestion() turns the same dialog into a refusal or a
 * question.
 */
#include "VlrMaterialCheckDialog.h"

#include <algorithm>
#include <map>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "VlrOpenHelp.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"

namespace {

// Object, category and index are stored on finding items, the code on message items. Category and
// detail rows carry none of them, so their data reads as an empty string or 0.
const int ROLE_OBJECT	= Qt::UserRole;
const int ROLE_CATEGORY	= Qt::UserRole + 1;
const int ROLE_CODE		= Qt::UserRole + 2;
const int ROLE_INDEX	= Qt::UserRole + 3;

/*! Row heights for texts wrapped at the width their column leaves them: the column's width
	less the indentation of the row's level. The tree's own size hint wraps at the whole
	column's width, too wide for the rows below the top level, whose last line would then be
	cut.
*/
class WrappedTextDelegate : public QStyledItemDelegate {
public:
	explicit WrappedTextDelegate(QTreeView * view) : QStyledItemDelegate(view), m_view(view) {}

	QSize sizeHint(const QStyleOptionViewItem & option, const QModelIndex & index) const override {
		// Counts the indentation steps left of the text. A message has two ancestors, so with a
		// decorated root its level is 3: a 300 pixel column with 20 pixel steps leaves 300 - 3 *
		// 20 = 240 pixels to wrap in.
		int level = m_view->rootIsDecorated() ? 1 : 0;
		for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
			++level;
		QStyleOptionViewItem o(option);
		const int width = m_view->header()->sectionSize(index.column()) - level * m_view->indentation();
		// Only the width matters to the wrapping; the height of the hint comes from the base
		// class.
		o.rect = QRect(0, 0, std::max(width, MIN_TEXT_WIDTH), 1);
		return QStyledItemDelegate::sizeHint(o, index);
	}

private:
	/*! Narrowest width a text is wrapped at, pixels (a very narrow window). */
	static const int MIN_TEXT_WIDTH = 80;
	QTreeView * m_view;	///< not owned: the view is the delegate's parent
};

// A severity without a case gives an invalid colour, which updateTree() takes as a sign to keep
// the default text colour.
QColor severityColor(int severity) {
	switch (severity) {
		case PCS_Error:				return QColor("#C00000");
		case PCS_PotentialError:	return QColor("#B05A00");
		case PCS_Warning:			return QColor("#9A6700");
		default:					return QColor();
	}
}

} // namespace


VlrMaterialCheckDialog::VlrMaterialCheckDialog(const VlrProjectCheckFindings & findings, QWidget * parent) :
	QDialog(parent),
	m_findings(findings)
{
	setObjectName("VlrMaterialCheckDialog");
	setWindowTitle(tr("Project check"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");

	m_labelStartQuestion = new QLabel(this);
	m_labelStartQuestion->setObjectName("labelStartQuestion");
	m_labelStartQuestion->setWordWrap(true);
	// Stays hidden until setStartQuestion() gives it a text, so a plain check shows no question.
	m_labelStartQuestion->hide();
	layout->addWidget(m_labelStartQuestion);

	m_checkBoxShowWarnings = new QCheckBox(tr("Show warnings"), this);
	m_checkBoxShowWarnings->setObjectName("checkBoxShowWarnings");
	layout->addWidget(m_checkBoxShowWarnings);

	m_labelNoResults = new QLabel(tr("No material check results."), this);
	m_labelNoResults->setObjectName("labelNoResults");
	m_labelNoResults->setAlignment(Qt::AlignCenter);
	m_labelNoResults->setWordWrap(true);
	layout->addWidget(m_labelNoResults);

	m_treeWidget = new QTreeWidget(this);
	m_treeWidget->setObjectName("treeWidget");
	m_treeWidget->setColumnCount(1);
	m_treeWidget->setHeaderLabel(tr("Project objects and findings"));
	// a finding is a sentence or two: it wraps within the window's width instead of being
	// cut with an ellipsis (its row grows), and its tool tip holds the whole text as well
	m_treeWidget->setWordWrap(true);
	m_treeWidget->setUniformRowHeights(false);
	m_treeWidget->setTextElideMode(Qt::ElideNone);
	m_treeWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_treeWidget->header()->setStretchLastSection(true);
	m_treeWidget->setItemDelegate(new WrappedTextDelegate(m_treeWidget));
	// a wider or narrower column wraps the texts into other line counts: the rows are laid out anew
	connect(m_treeWidget->header(), &QHeaderView::sectionResized, m_treeWidget, &QTreeWidget::doItemsLayout);
	layout->addWidget(m_treeWidget);

	QHBoxLayout * buttons = new QHBoxLayout;
	buttons->setObjectName("horizontalLayout");
	m_pushButtonEditMaterial = new QPushButton(tr("Edit"), this);
	m_pushButtonEditMaterial->setObjectName("pushButtonEditMaterial");
	// Enabled by onCurrentItemChanged() once a row is selected that has something to edit or
	// replace.
	m_pushButtonEditMaterial->setEnabled(false);
	m_pushButtonOpenHelp = new QPushButton(tr("Open help"), this);
	m_pushButtonOpenHelp->setObjectName("pushButtonOpenHelp");
	m_pushButtonOpenHelp->setEnabled(false);
	m_pushButtonExport = new QPushButton(tr("Export"), this);
	m_pushButtonExport->setObjectName("pushButtonExport");
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
	m_buttonBox->setObjectName("buttonBox");
	buttons->addWidget(m_pushButtonEditMaterial);
	buttons->addWidget(m_pushButtonOpenHelp);
	buttons->addWidget(m_pushButtonExport);
	buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	buttons->addWidget(m_buttonBox);
	layout->addLayout(buttons);

	// Connected to the box and not to a button, so it still serves the buttons that
	// setStartQuestion() puts in later: Close and Cancel both reject.
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(m_checkBoxShowWarnings, &QCheckBox::toggled, this, &VlrMaterialCheckDialog::onShowWarningsToggled);
	connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, &VlrMaterialCheckDialog::onCurrentItemChanged);
	connect(m_pushButtonEditMaterial, &QPushButton::clicked, this, &VlrMaterialCheckDialog::onEditMaterialClicked);
	connect(m_pushButtonOpenHelp, &QPushButton::clicked, this, &VlrMaterialCheckDialog::onOpenHelpClicked);
	connect(m_pushButtonExport, &QPushButton::clicked, this, &VlrMaterialCheckDialog::onExportClicked);

	if (QScreen * screen = VlrScreenFit::screenOfWidget(parent ? parent : this)) {
		const QRect available = screen->availableGeometry();
		resize(available.width() / 2, available.height() / 2);
	}
	// Comes last because it reads the check box and fills the tree and the label for empty
	// results. The box starts unchecked, so warnings are hidden at first.
	updateTree();
}


QString VlrMaterialCheckDialog::categoryText(int category) {
	switch (category) {
		case PCC_Project:				return tr("Project");
		case PCC_Materials:				return tr("Materials");
		case PCC_Interfaces:			return tr("Interfaces");
		case PCC_BoundaryConditions:	return tr("Boundary conditions");
		case PCC_FieldConditions:		return tr("Field conditions");
		case PCC_ClimateData:			return tr("Climate data");
		case PCC_Assignments:			return tr("Assignments");
		case PCC_Outputs:				return tr("Outputs");
		case PCC_Solver:				return tr("Solver");
		case PCC_Modules:				return tr("Modules");
		case PCC_PipeConnections:		return tr("Pipe connections");
		case PCC_ContactConditions:		return tr("Contact conditions");
		default:						return tr("Other");
	}
}


// An unknown kind gives an empty caption, not a substitute text.
QString VlrMaterialCheckDialog::detailCaption(int kind) {
	switch (kind) {
		case PCD_Explanation:			return tr("Explanation");
		case PCD_PossibleConsequence:	return tr("Possible consequence");
		case PCD_Recommendation:		return tr("Recommendation");
		case PCD_Condition:				return tr("Condition");
		default:						return QString();
	}
}


bool VlrMaterialCheckDialog::isShown(const VlrProjectCheckMessage & m) const {
	return m_checkBoxShowWarnings->isChecked() || m.severity != PCS_Warning;
}


// Besides its own severity, a finding needs at least one visible message. An error finding with
// one error and one warning message is shown with warnings off, but with the error message alone;
// a finding without messages is not shown.
bool VlrMaterialCheckDialog::isShown(const VlrProjectCheckFinding & f) const {
	if (!m_checkBoxShowWarnings->isChecked() && f.severity == PCS_Warning)
		return false;
	for (const VlrProjectCheckMessage & m : f.messages)
		if (isShown(m))
			return true;
	return false;
}


void VlrMaterialCheckDialog::updateTree() {
	m_treeWidget->clear();
	// Holds the top-level item of each category met so far. The items are added when their first
	// visible finding comes up, so the categories appear in the order of the findings and not by
	// number, and a category without visible findings gets no row.
	std::map<int, QTreeWidgetItem *> categories;
	int shown = 0;
	for (const VlrProjectCheckFinding & f : m_findings) {
		if (!isShown(f))
			continue;
		++shown;
		// A reference to the map's entry, which is null for a new category; the assignment below
		// thereby stores the new item in the map.
		QTreeWidgetItem *& category = categories[f.category];
		if (category == nullptr) {
			category = new QTreeWidgetItem(QStringList(categoryText(f.category)));
			m_treeWidget->addTopLevelItem(category);
		}
		QTreeWidgetItem * findingItem = new QTreeWidgetItem(category, QStringList(f.objectName));
		findingItem->setData(0, ROLE_OBJECT, f.objectName);
		findingItem->setData(0, ROLE_CATEGORY, f.category);
		// Handed back unchanged in the edit request, along with category and object name.
		findingItem->setData(0, ROLE_INDEX, f.assignmentIndex);
		for (const VlrProjectCheckMessage & m : f.messages) {
			if (!isShown(m))
				continue;
			QTreeWidgetItem * messageItem = new QTreeWidgetItem(findingItem, QStringList(m.text));
			messageItem->setToolTip(0, m.text);
			messageItem->setData(0, ROLE_CODE, m.code);
			const QColor c = severityColor(m.severity);
			if (c.isValid())
				messageItem->setForeground(0, c);
			for (const VlrProjectCheckDetail & d : m.details) {
				if (d.text.isEmpty())
					continue;
				const QString detailText = tr("%1: %2").arg(detailCaption(d.kind), d.text);
				QTreeWidgetItem * detail = new QTreeWidgetItem(messageItem, QStringList(detailText));
				detail->setToolTip(0, detailText);
				detail->setForeground(0, QColor("#666666"));
			}
		}
		// Expanding takes effect only once the item is in the tree, which it is here. Messages are
		// left collapsed, so their details are seen after opening them.
		findingItem->setExpanded(true);
		category->setExpanded(true);
	}
	// An empty tree has two causes that the user must be able to tell apart: the check found
	// nothing, or its findings are hidden by the check box.
	if (shown == 0) {
		m_labelNoResults->setText(m_findings.empty()
			? tr("The project check was completed without errors or warnings.")
			: tr("No errors are visible. Warnings exist and can be shown by enabling 'Show warnings'."));
		m_labelNoResults->show();
	}
	else
		m_labelNoResults->hide();
}


// Can be called again for another question, as title, label and buttons are set anew for each
// case.
void VlrMaterialCheckDialog::setStartQuestion(StartQuestion question) {
	// Cleared first, so that an answer from an earlier question does not count for this one.
	m_startAnywayChosen = false;
	// Deletes the old buttons together with their connections; without this, each call would add
	// to them.
	m_buttonBox->clear();
	switch (question) {
		case SQ_StartRefused:
			setWindowTitle(tr("Project check: simulation not started"));
			m_labelStartQuestion->setText(tr("The simulation was not started: the project check found errors, "
											 "and the solver would stop on them. Mend the errors listed below "
											 "and start again."));
			m_labelStartQuestion->show();
			m_buttonBox->addButton(QDialogButtonBox::Close);
			break;
		case SQ_StartAnyway: {
			setWindowTitle(tr("Project check before the start"));
			m_labelStartQuestion->setText(tr("The project check found no errors, but the findings listed below "
											 "may spoil the results. Start the simulation anyway?"));
			m_labelStartQuestion->show();
			// Without errors, the findings in question may be warnings, which would be hidden
			// while the user is asked about them. Checking the box rebuilds the tree through its
			// toggled signal.
			m_checkBoxShowWarnings->setChecked(true);
			QPushButton * start = m_buttonBox->addButton(tr("Start anyway"), QDialogButtonBox::AcceptRole);
			start->setObjectName("pushButtonStartAnyway");
			connect(start, &QPushButton::clicked, this, [this]() {
				// The flag is needed because Edit and Replace close the dialog with accept() too:
				// an accepted dialog alone does not mean that the simulation should start.
				m_startAnywayChosen = true;
				accept();
			});
			m_buttonBox->addButton(QDialogButtonBox::Cancel);
			break;
		}
		case SQ_None:
			setWindowTitle(tr("Project check"));
			m_labelStartQuestion->hide();
			m_buttonBox->addButton(QDialogButtonBox::Close);
			break;
	}
}


void VlrMaterialCheckDialog::onShowWarningsToggled(bool) {
	updateTree();
}


// The depth tells the rows apart: a category has no parent, a finding has a parent but no
// grandparent, and messages and details have both. current is null when the tree is emptied, which
// turns both buttons off.
void VlrMaterialCheckDialog::onCurrentItemChanged(QTreeWidgetItem * current, QTreeWidgetItem *) {
	const bool isFinding = current && current->parent() && !current->parent()->parent();
	const bool belowFinding = current && current->parent() && current->parent()->parent();
	// The category is stored on the finding, hence the look at the parent. A detail row fails the
	// test because it has no code.
	const bool deprecatedMessage = belowFinding && current->parent()->data(0, ROLE_CATEGORY).toInt() == PCC_Materials
								   && current->data(0, ROLE_CODE).toString() == "Material.Deprecated";
	bool edit = deprecatedMessage;
	if (isFinding) {
		const int c = current->data(0, ROLE_CATEGORY).toInt();
		// Findings of the remaining categories, such as solver or climate data, offer no edit.
		edit = c == PCC_Materials || c == PCC_Interfaces || c == PCC_BoundaryConditions || c == PCC_FieldConditions
			   || c == PCC_Outputs || c == PCC_ContactConditions;
	}
	m_pushButtonEditMaterial->setEnabled(edit);
	m_pushButtonEditMaterial->setText(deprecatedMessage ? tr("Replace") : tr("Edit"));
	// Only messages carry a code, and the code names the help page, so details and messages
	// without one leave the button off.
	m_pushButtonOpenHelp->setEnabled(belowFinding && !current->data(0, ROLE_CODE).toString().isEmpty());
}


void VlrMaterialCheckDialog::onEditMaterialClicked() {
	QTreeWidgetItem * item = m_treeWidget->currentItem();
	// A category row has no object to edit. The enabled state carries over the choice made in
	// onCurrentItemChanged(), so the categories are not tested again here.
	if (item == nullptr || item->parent() == nullptr || !m_pushButtonEditMaterial->isEnabled())
		return;
	// A grandparent means a row below a finding, where the button reads Replace. The material's
	// name is kept on the finding, one level up.
	if (item->parent()->parent() != nullptr) {
		if (item->data(0, ROLE_CODE).toString() != "Material.Deprecated")
			return;
		emit replaceDeprecatedMaterialRequested(item->parent()->data(0, ROLE_OBJECT).toString());
		accept();
		return;
	}
	emit editProjectObjectRequested(item->data(0, ROLE_CATEGORY).toInt(), item->data(0, ROLE_OBJECT).toString(),
									item->data(0, ROLE_INDEX).toInt());
	accept();
}


void VlrMaterialCheckDialog::onOpenHelpClicked() {
	QTreeWidgetItem * item = m_treeWidget->currentItem();
	if (item == nullptr || item->data(0, ROLE_CODE).toString().isEmpty())
		return;
	// The code of the message serves as the name of the help page.
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpProjectChecks, item->data(0, ROLE_CODE).toString());
}


void VlrMaterialCheckDialog::onExportClicked() {
	QString selectedFilter;
	QString fileName = QFileDialog::getSaveFileName(this, tr("Export project check results"), "project-check-results.md",
		tr("Markdown files (*.md);;Text files (*.txt);;All files (*)"), &selectedFilter,
		VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (fileName.isEmpty())
		return;
	// Either the filter or the suffix is enough: report.md becomes Markdown even under the text
	// filter. This is settled before a suffix is added, since a bare name has only the filter to
	// go by: report with the text filter becomes report.txt.
	const bool markdown = selectedFilter.startsWith(tr("Markdown files"))
						  || QFileInfo(fileName).suffix().compare("md", Qt::CaseInsensitive) == 0;
	if (QFileInfo(fileName).suffix().isEmpty())
		fileName += markdown ? ".md" : ".txt";
	// the old file stays as it was until the new one is complete
	QSaveFile file(fileName);
	bool ok = file.open(QIODevice::WriteOnly);
	if (ok) {
		// A failed write returns -1. commit() puts the new file in place of the old one, so it may
		// run only after the write succeeded.
		ok = file.write(resultsText(markdown).toUtf8()) >= 0;
		ok = ok && file.commit();
		if (!ok)
			file.cancelWriting();
	}
	if (!ok)
		QMessageBox::warning(this, QString(), tr("The project check results could not be written to '%1'.").arg(fileName));
}


// Applies the same filter as the tree, so hidden warnings are missing from the file too. Unlike
// the tree it does not group: the category is written again for each finding, in the order of the
// findings.
QString VlrMaterialCheckDialog::resultsText(bool markdown) const {
	QString text;
	const QString title = tr("Vallorn project check results");
	text += markdown ? "# " + title + "\n\n" : title + "\n\n";
	for (const VlrProjectCheckFinding & f : m_findings) {
		if (!isShown(f))
			continue;
		if (markdown)
			text += "## " + categoryText(f.category) + "\n\n### " + f.objectName + "\n\n";
		else
			text += categoryText(f.category) + "\n" + f.objectName + "\n";
		for (const VlrProjectCheckMessage & m : f.messages) {
			if (!isShown(m))
				continue;
			if (markdown)
				text += "- **" + severityText(m.severity) + ":** " + m.text + "\n";
			else
				text += "[" + severityText(m.severity) + "] " + m.text + "\n";
			for (const VlrProjectCheckDetail & d : m.details) {
				// Skipped as in the tree, so no caption stands without a text.
				if (d.text.isEmpty())
					continue;
				if (markdown)
					text += "  - **" + detailCaption(d.kind) + ":** " + d.text + "\n";
				else
					text += "    " + detailCaption(d.kind) + ": " + d.text + "\n";
			}
		}
		// The blank line separates findings and, in Markdown, ends the list before the next
		// heading.
		text += "\n";
	}
	return text;
}

/*
 * Shows the result of the boundary analysis as a table with one row per rectangle, with a summary
 * above and the warnings below. analyze runs the analysis, copies what the table needs into
 * m_rows, fills the widgets and brings the dialog to the front. Table row i belongs to m_rows[i];
 * a click uses this to send the rectangle's location and indices out as a signal. The dialog
 * itself does nothing with the selection beyond emitting it.
 */
#include "VlrAirMaterialBoundaryDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include "VlrAirMaterialBoundaryAnalysis.h"

using VALLORN::Assignment;

VlrAirMaterialBoundaryDialog::VlrAirMaterialBoundaryDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrAirMaterialBoundaryDialog");
	setWindowTitle(tr("Air-Material Boundary Analysis"));
	setMinimumSize(780, 420);
	// Lets the user go on working in the other windows while the results stay open.
	setWindowModality(Qt::NonModal);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	m_labelSummary = new QLabel(tr("Analysis results"), this);
	m_labelSummary->setObjectName("labelSummary");
	m_labelSummary->setWordWrap(true);
	layout->addWidget(m_labelSummary);
	m_tableWidget = new QTableWidget(this);
	m_tableWidget->setObjectName("tableWidget");
	m_tableWidget->setColumnCount(6);
	m_tableWidget->setHorizontalHeaderLabels(QStringList() << tr("Air material") << tr("Adjacent material") << tr("Direction")
											 << tr("Boundary range") << tr("Contact condition") << tr("Group"));
	for (int c = 0; c < 4; ++c)
		m_tableWidget->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
	m_tableWidget->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
	m_tableWidget->horizontalHeader()->setStretchLastSection(true);
	m_tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_tableWidget->setAlternatingRowColors(true);
	m_tableWidget->verticalHeader()->setVisible(false);
	layout->addWidget(m_tableWidget, 1);
	m_plainTextWarnings = new QPlainTextEdit(this);
	m_plainTextWarnings->setObjectName("plainTextWarnings");
	m_plainTextWarnings->setReadOnly(true);
	m_plainTextWarnings->setPlaceholderText(tr("No warnings"));
	m_plainTextWarnings->setMaximumHeight(100);
	m_plainTextWarnings->setVisible(false);
	layout->addWidget(m_plainTextWarnings);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
	buttons->setObjectName("buttonBox");
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(buttons);
	// Connects on_tableWidget_cellClicked by the object name "tableWidget", so it has to run after
	// the table is created and named. Renaming the table or the slot alone would cut the
	// connection, with no compile error.
	QMetaObject::connectSlotsByName(this);
}


void VlrAirMaterialBoundaryDialog::analyze(const VALLORN::Project & project, VlrProjectHandler & handler) {
	AirMaterialBoundaryAnalysisResult result;
	bool failed = false;
	try {
		result = analyzeAirMaterialBoundaries(project, handler);
	}
	catch (std::exception & ex) {
		m_labelSummary->setText(tr("The analysis failed: %1").arg(QString::fromStdString(ex.what())));
		m_tableWidget->setRowCount(0);
		// Emptied together with the table, so that no row of an earlier run can still be selected.
		m_rows.clear();
		failed = true;
	}
	if (!failed) {
		// The rows are copies of names and indices, so clicks need neither the result nor the
		// project after this call. Each row repeats its group's materials and contacts; a group of
		// two rectangles takes two rows with the same group number, counted from 1.
		m_rows.clear();
		for (unsigned int g = 0; g < result.groups.size(); ++g)
			for (const AirMaterialBoundaryRange & r : result.groups[g].ranges) {
				AirMaterialBoundaryRow row;
				row.location = r.location;
				row.x1 = r.x1; row.y1 = r.y1; row.z1 = r.z1;
				row.x2 = r.x2; row.y2 = r.y2; row.z2 = r.z2;
				row.airMaterial = result.groups[g].airMaterial;
				row.adjacentMaterial = result.groups[g].adjacentMaterial;
				row.contactConditions = result.groups[g].contactConditions;
				row.group = g + 1;
				m_rows.push_back(row);
			}
		// The rows must exist before setItem can fill them.
		m_tableWidget->setRowCount(int(m_rows.size()));
		for (unsigned int i = 0; i < m_rows.size(); ++i) {
			const AirMaterialBoundaryRow & r = m_rows[i];
			QString direction = tr("Unknown");
			if (r.location == Assignment::AL_Left)
				direction = tr("X face");
			else if (r.location == Assignment::AL_Bottom)
				direction = tr("Y face");
			else if (r.location == Assignment::AL_Back)
				direction = tr("Z face");
			QStringList contacts;
			for (const std::string & c : r.contactConditions)
				contacts << QString::fromStdString(c);
			// The indices appear as the analysis counts them, from 0 and with both ends included:
			// an X face at x = 2 that spans y 0 to 3 in the first z layer reads "[2, 0, 0] - [2,
			// 3, 0]".
			const QStringList cells = QStringList() << QString::fromStdString(r.airMaterial)
				<< QString::fromStdString(r.adjacentMaterial) << direction
				<< QString("[%1, %2, %3] - [%4, %5, %6]").arg(r.x1).arg(r.y1).arg(r.z1).arg(r.x2).arg(r.y2).arg(r.z2)
				<< (contacts.isEmpty() ? tr("None") : contacts.join(", ")) << QString::number(r.group);
			// The table owns its items; setItem deletes the one a previous run left in the cell.
			for (int c = 0; c < cells.size(); ++c)
				m_tableWidget->setItem(int(i), c, new QTableWidgetItem(cells[c]));
		}
		// Surfaces are single cell faces, ranges are table rows: an L of three faces gives 3
		// surfaces, 1 group and 2 ranges.
		QString summary = tr("Found %1 boundary surfaces in %2 groups, summarized as %3 ranges.")
						  .arg(result.boundaries.size()).arg(result.groups.size()).arg(m_rows.size());
		if (!result.warnings.empty())
			summary += tr(" Warnings: %1.").arg(result.warnings.size());
		m_labelSummary->setText(summary);
		QStringList warnings;
		for (const std::string & w : result.warnings)
			warnings << QString::fromStdString(w);
		m_plainTextWarnings->setPlainText(warnings.join("\n"));
		m_plainTextWarnings->setVisible(!warnings.isEmpty());
	}
	// Reached after a failure too, so the message in the summary is seen. As the dialog is not
	// modal it may already be open behind another window, where show() alone would not bring it
	// forward.
	show();
	raise();
	activateWindow();
}


void VlrAirMaterialBoundaryDialog::on_tableWidget_cellClicked(int row, int /*column*/) {
	if (row < 0 || row >= int(m_rows.size()))
		return;
	// Holds only while the table keeps the order in which analyze filled it; sorting the table
	// would make a click pick another rectangle.
	const AirMaterialBoundaryRow & r = m_rows[unsigned(row)];
	emit boundarySelected(r.location, r.x1, r.y1, r.z1, r.x2, r.y2, r.z2);
}


void VlrAirMaterialBoundaryDialog::closeEvent(QCloseEvent * event) {
	// Sent before QDialog handles the event, so receivers hear of it before the base class hides
	// the dialog.
	emit boundarySelectionCleared();
	QDialog::closeEvent(event);
}

/*
 * Asks for the model name and target file of an FMU and lists its variables, without writing any
 * file itself. The constructor builds the widgets and connections; edit() then fills them from the
 * project and the variable list and blocks in exec(). A click on the generate button leads to
 * on_buttonBox_clicked(), which checks the entries and either returns the user to the faulty field
 * or stores the results and accepts. The caller should read modelName and fmuFilePath only after
 * edit() has returned 1, since a cancelled run does not set them.
 */
#include "VlrFMIExportDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_DisplayUnit.h>

#include "VlrConvertToIdentifier.h"
#include "VlrFMUExport.h"
#include "VlrQuantityDisplayName.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"
#include "VlrKeywordText.h"

namespace {

// The table starts with three columns and no rows; edit() sets the header texts and adds the rows.
QTableWidget * variableTable(QWidget * parent, const char * name) {
	QTableWidget * t = new QTableWidget(0, 3, parent);
	t->setObjectName(name);
	t->setAlternatingRowColors(true);
	t->setEditTriggers(QAbstractItemView::NoEditTriggers);
	t->verticalHeader()->setVisible(false);
	return t;
}

/*! The translated description of the quantity. */
QString described(const char * category, int index) {
	return VlrKeywordText::description(category, index);
}

// Adds one row at the end, with one cell for each text. An invalid colour, such as QColor(),
// leaves the cells to the table's alternating row colours.
void appendRow(QTableWidget * t, const QStringList & texts, const QColor & background) {
	const int row = t->rowCount();
	t->setRowCount(row + 1);
	for (int c = 0; c < texts.size(); ++c) {
		QTableWidgetItem * item = new QTableWidgetItem(texts[c]);
		// Enabled is the only flag set, so the cells can be neither selected nor edited.
		item->setFlags(Qt::ItemIsEnabled);
		if (background.isValid())
			item->setBackground(background);
		t->setItem(row, c, item);
	}
}

} // namespace


VlrFMIExportDialog::VlrFMIExportDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("FMU Export"));
	resize(801, 669);
	QGridLayout * grid = new QGridLayout(this);
	QLabel * nameLabel = new QLabel(tr("Model name:"), this);
	nameLabel->setObjectName("label");
	grid->addWidget(nameLabel, 0, 0);
	m_lineEditModelName = new QLineEdit(this);
	m_lineEditModelName->setObjectName("lineEditModelName");
	grid->addWidget(m_lineEditModelName, 0, 1);
	QLabel * pathLabel = new QLabel(tr("Target FMU path:"), this);
	pathLabel->setObjectName("label_4");
	grid->addWidget(pathLabel, 1, 0);
	m_lineEditFilePath = new Wendle::BrowseFilenameWidget(this);
	m_lineEditFilePath->setObjectName("lineEditFilePath");
	m_lineEditFilePath->setMinimumHeight(20);
	m_lineEditFilePath->setup(QString(), true, false, tr("FMU Files (*.fmu);;All files (*)"),
							  VlrSettings::instance().m_dontUseNativeDialogs);
	grid->addWidget(m_lineEditFilePath, 1, 1);
	grid->addItem(new QSpacerItem(20, 10), 2, 0);

	QSplitter * splitter = new QSplitter(Qt::Vertical, this);
	splitter->setObjectName("splitter");
	QGroupBox * inputs = new QGroupBox(tr("Input variables"), splitter);
	inputs->setObjectName("groupBox");
	QVBoxLayout * inputLayout = new QVBoxLayout(inputs);
	QLabel * inputText = new QLabel(tr("All climate conditions with type \"External\" will be input variables (of type real)."), inputs);
	inputText->setObjectName("label_2");
	inputLayout->addWidget(inputText);
	m_tableWidgetInputVars = variableTable(inputs, "tableWidgetInputVars");
	inputLayout->addWidget(m_tableWidgetInputVars);
	QGroupBox * outputs = new QGroupBox(tr("Output variables"), splitter);
	outputs->setObjectName("groupBox_2");
	QVBoxLayout * outputLayout = new QVBoxLayout(outputs);
	QLabel * outputText = new QLabel(tr("All output definitions that generate scalar values will be output variables (of type real)."), outputs);
	outputText->setObjectName("label_3");
	outputLayout->addWidget(outputText);
	m_tableWidgetOutputVars = variableTable(outputs, "tableWidgetOutputVars");
	outputLayout->addWidget(m_tableWidgetOutputVars);
	// The order of these calls fixes the splitter indices that the stretch factors below rely on:
	// 0 for the inputs, 1 for the outputs.
	splitter->addWidget(inputs);
	splitter->addWidget(outputs);
	// a project has a few inputs and many outputs: the outputs get the larger part
	splitter->setStretchFactor(0, 1);
	splitter->setStretchFactor(1, 2);
	grid->addWidget(splitter, 3, 0, 1, 2);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
	m_buttonBox->setObjectName("buttonBox");
	// A button with ActionRole does not close the dialog or emit accepted(), so the dialog stays
	// open while the entries fail their checks.
	m_generateButton = m_buttonBox->addButton(tr("Generate FMU"), QDialogButtonBox::ActionRole);
	m_generateButton->setObjectName("pushButtonGenerateFMU");
	grid->addWidget(m_buttonBox, 4, 1);

	setTabOrder(m_lineEditModelName, m_tableWidgetInputVars);
	setTabOrder(m_tableWidgetInputVars, m_tableWidgetOutputVars);
	adjustTableRowHeight(m_tableWidgetInputVars, true);
	adjustTableRowHeight(m_tableWidgetOutputVars, true);

	// clicked() reports the Close button too, which the slot ignores; Close ends the dialog
	// through rejected(). The slot's name also fits the pattern of connectSlotsByName(), so
	// calling that in addition would run the slot twice for each click.
	connect(m_buttonBox, &QDialogButtonBox::clicked, this, &VlrFMIExportDialog::on_buttonBox_clicked);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}


VlrFMIExportDialog::~VlrFMIExportDialog() = default;


// The variables must belong to this very project: an Input's index selects a climate condition and
// an Output's index an output file, and neither is checked here.
int VlrFMIExportDialog::edit(const QString & projectFile, const VALLORN::Project & project,
							 const std::vector<VALLORN_FMI::Variable> & variables)
{
	const QFileInfo info(projectFile);
	// completeBaseName() drops only the last suffix, so for Wall.v2.v6p the text to convert is
	// Wall.v2. Both proposals are rebuilt on each call and replace what was entered before.
	m_lineEditModelName->setText(convertToIdentifier(info.completeBaseName(), false));
	m_lineEditFilePath->setFilename(info.absolutePath() + "/" + convertToIdentifier(info.completeBaseName() + ".fmu", false));

	// Dropping the rows first lets edit() be called again without the variables of the last run
	// staying in the tables.
	m_tableWidgetInputVars->setRowCount(0);
	m_tableWidgetInputVars->setHorizontalHeaderLabels({ tr("Variable name"), tr("Condition type"), tr("Unit") });
	m_tableWidgetOutputVars->setRowCount(0);
	m_tableWidgetOutputVars->setHorizontalHeaderLabels({ tr("Variable name"), tr("Output quantity"), tr("Unit") });
	for (const VALLORN_FMI::Variable & v : variables) {
		const QString name = QString::fromStdString(v.name);
		// shown as a reader writes it ("°C", "kg/m³"); the exported model description keeps the unit name
		const QString unit = Wendle::displayUnit(QString::fromStdString(v.unit));
		// The kind decides both the table and where the middle column comes from: the type of a
		// climate condition, the quantity of an output file, or the output type carried by the
		// variable itself.
		switch (v.kind) {
			case VALLORN_FMI::Variable::Input: {
				const VALLORN::ClimateCond & cc = project.conditions.climateConditions[v.index];
				appendRow(m_tableWidgetInputVars, { name, described("ClimateCond::condition_t", cc.m_type), unit }, QColor());
			} break;
			case VALLORN_FMI::Variable::Output:
				appendRow(m_tableWidgetOutputVars, { name, VlrQuantityDisplayName::of(project.outputs.files[v.index].m_quantity), unit },
						  QColor());
				break;
			case VALLORN_FMI::Variable::InterfaceOutput: {
				// the outputs of interface models stand out from the output definitions
				const QColor background(m_tableWidgetOutputVars->rowCount() % 2 == 0 ? "#FFE179" : "#EFD169");
				// Before the append, the row count equals the index of the new row, so row 4 gets
				// the lighter shade and row 5 the darker one. This keeps the rows alternating
				// although the explicit background covers the table's own colours.
				appendRow(m_tableWidgetOutputVars, { name, described("BoundaryCond::output_t", v.bcOutput), unit }, background);
			} break;
		}
	}
	// The columns are fitted after all rows are in, as the width depends on the contents; the unit
	// column then takes the space left over.
	for (QTableWidget * t : { m_tableWidgetInputVars, m_tableWidgetOutputVars }) {
		t->resizeColumnsToContents();
		t->horizontalHeader()->setStretchLastSection(true);
	}
	return exec() == QDialog::Accepted ? 1 : 0;
}


void VlrFMIExportDialog::on_buttonBox_clicked(QAbstractButton * button) {
	if (button != m_generateButton)
		return;
	const QString name = m_lineEditModelName->text().trimmed();
	// The converted name is checked, not the typed one, because the converted name is what gets
	// stored below. The typed text only decides which message appears: a blank entry is reported
	// as a missing name.
	const QString nameError = VlrFMUExport::modelNameError(convertToIdentifier(name, false));
	if (!nameError.isEmpty()) {
		QMessageBox::critical(this, tr("Missing input"), name.isEmpty() ? tr("A model name is needed.") : nameError);
		m_lineEditModelName->selectAll();
		m_lineEditModelName->setFocus();
		return;
	}
	const QString entered = m_lineEditFilePath->filename().trimmed();
	if (entered.isEmpty()) {
		QMessageBox::critical(this, tr("Missing input"), tr("Please select an FMU file path."));
		m_lineEditFilePath->lineEdit()->selectAll();
		m_lineEditFilePath->lineEdit()->setFocus();
		return;
	}
	const QFileInfo file(entered);
	// Only the file name is converted; the folder stays as entered, and a relative one is resolved
	// against the current directory. The question below therefore asks about the path that is
	// really stored, which can differ from the typed one.
	const QString target = file.absolutePath() + "/" + convertToIdentifier(file.fileName(), false);
	// Any answer but Yes, including closing the message box, returns to the dialog with the path
	// selected. Yes deletes nothing here, it just lets the path through.
	if (QFileInfo::exists(target) &&
		QMessageBox::question(this, tr("Overwrite FMU?"), tr("The FMU '%1' exists already. Overwrite?").arg(target),
							  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
	{
		m_lineEditFilePath->lineEdit()->selectAll();
		m_lineEditFilePath->lineEdit()->setFocus();
		return;
	}
	// Both results are set before accept(), which ends the exec() in edit() and makes it return 1.
	modelName = convertToIdentifier(name, false);
	fmuFilePath = target;
	accept();
}

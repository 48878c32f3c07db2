/*
 * Edits the salt database and the species IDs of a salt model. edit() loads the settings, runs the
 * dialog and writes back after OK. Data flows in a circle around the ID line: the update button
 * reads the database into m_saltLibrary and sets the check marks from the line, and a changed
 * check mark rebuilds the line from both tables. Ions and solutions go into one table, salts into
 * the other. At most one ion may be chosen, which is enforced when an ion is checked and once more
 * on OK for lines typed by hand.
 */
#include "VlrSaltModelOptionsDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <SALT_LIB_SaltLibrary.h>

#include "VlrModelDatabaseReference.h"
#include "VlrPathFromQString.h"

namespace {

const VlrModelDatabaseReference::Kind SALT_DATABASE = {
	"VlrSaltModelOptionsDialog",
	QT_TRANSLATE_NOOP("VlrSaltModelOptionsDialog", "Salt database:"),
	QT_TRANSLATE_NOOP("VlrSaltModelOptionsDialog", "Salt databases (*.sdb);;All files (*.*)"),
	"DB_salt"
};

// Starts without rows. Column 0 takes the spare width; a further column keeps its mode until the
// caller sets one, as the constructor does for the type column.
QTableWidget * speciesTable(QWidget * parent, const char * name, const QStringList & headers) {
	QTableWidget * t = new QTableWidget(0, headers.size(), parent);
	t->setObjectName(name);
	t->setHorizontalHeaderLabels(headers);
	t->verticalHeader()->setVisible(false);
	t->verticalHeader()->setDefaultSectionSize(QFontMetrics(QApplication::font()).lineSpacing() + 3);
	t->horizontalHeader()->setMinimumSectionSize(50);
	t->horizontalHeader()->setStretchLastSection(false);
	t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	return t;
}

/*! A check box cell: checkable and enabled, neither selectable nor editable. */
QTableWidgetItem * checkItem(const QString & name, const QStringList & ids) {
	QTableWidgetItem * item = new QTableWidgetItem(name);
	item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
	// The comparison is exact and case-sensitive, so "nacl" in the list leaves a species "NaCl"
	// unchecked.
	item->setCheckState(ids.contains(name) ? Qt::Checked : Qt::Unchecked);
	return item;
}

} // namespace


VlrSaltModelOptionsDialog::VlrSaltModelOptionsDialog(QWidget * parent) :
	QDialog(parent),
	m_saltLibrary(new SALT_LIB::SaltLibrary)
{
	setWindowTitle(tr("Salt model options"));
	resize(1051, 631);
	QVBoxLayout * mainLayout = new QVBoxLayout(this);

	QGroupBox * speciesGroup = new QGroupBox(tr("Salt Species Selection"), this);
	speciesGroup->setObjectName("groupBox_2");
	// Created ahead of its place in the layout, because the database reference takes the label in
	// its constructor; this dialog writes its own messages to the same label.
	m_labelInfo = new QLabel(speciesGroup);
	m_labelInfo->setObjectName("labelInfo");
	m_labelInfo->setWordWrap(true);
	m_databaseReference = new VlrModelDatabaseReference(SALT_DATABASE, m_labelInfo, this);
	mainLayout->addWidget(m_databaseReference);

	QVBoxLayout * species = new QVBoxLayout(speciesGroup);
	QHBoxLayout * tables = new QHBoxLayout;
	QVBoxLayout * dissolved = new QVBoxLayout;
	QLabel * dissolvedLabel = new QLabel(tr("Dissolved Species:"), speciesGroup);
	dissolvedLabel->setObjectName("label");
	dissolved->addWidget(dissolvedLabel);
	m_tableWidgetDissolvedSpecies = speciesTable(speciesGroup, "tableWidgetDissolvedSpecies", { tr("Name"), tr("Type") });
	m_tableWidgetDissolvedSpecies->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	dissolved->addWidget(m_tableWidgetDissolvedSpecies);
	tables->addLayout(dissolved);
	QVBoxLayout * crystalline = new QVBoxLayout;
	QLabel * crystallineLabel = new QLabel(tr("Crystalline species:"), speciesGroup);
	crystallineLabel->setObjectName("label_2");
	crystalline->addWidget(crystallineLabel);
	m_tableWidgetCrystallineSpecies = speciesTable(speciesGroup, "tableWidgetCrystallineSpecies", { tr("Name") });
	crystalline->addWidget(m_tableWidgetCrystallineSpecies);
	tables->addLayout(crystalline);
	species->addLayout(tables, 1);

	QHBoxLayout * update = new QHBoxLayout;
	m_pushButtonUpdateSpeciesTables = new QPushButton(tr("Update species list"), speciesGroup);
	m_pushButtonUpdateSpeciesTables->setObjectName("pushButtonUpdateSpeciesTables");
	update->addWidget(m_pushButtonUpdateSpeciesTables);
	update->addStretch(1);
	species->addLayout(update);
	QHBoxLayout * ids = new QHBoxLayout;
	QLabel * idLabel = new QLabel(tr("Species IDs:"), speciesGroup);
	idLabel->setObjectName("label_3");
	ids->addWidget(idLabel);
	m_lineEditSpeciesIDs = new QLineEdit(speciesGroup);
	m_lineEditSpeciesIDs->setObjectName("lineEditSpeciesIDs");
	ids->addWidget(m_lineEditSpeciesIDs);
	species->addLayout(ids);
	species->addWidget(m_labelInfo);
	mainLayout->addWidget(speciesGroup, 1);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	mainLayout->addWidget(m_buttonBox);

	setTabOrder(m_databaseReference->m_radioButtonAbsoluteFilePath, m_pushButtonUpdateSpeciesTables);
	setTabOrder(m_pushButtonUpdateSpeciesTables, m_tableWidgetDissolvedSpecies);
	setTabOrder(m_tableWidgetDissolvedSpecies, m_tableWidgetCrystallineSpecies);
	setTabOrder(m_tableWidgetCrystallineSpecies, m_lineEditSpeciesIDs);

	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrSaltModelOptionsDialog::onAccepted);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(m_pushButtonUpdateSpeciesTables, &QPushButton::clicked,
			this, &VlrSaltModelOptionsDialog::on_pushButtonUpdateSpeciesTables_clicked);
	// Both tables use one slot despite its name, because the ID line is rebuilt from the check
	// marks of both.
	for (QTableWidget * t : { m_tableWidgetDissolvedSpecies, m_tableWidgetCrystallineSpecies })
		connect(t, &QTableWidget::itemChanged, this, &VlrSaltModelOptionsDialog::on_tableWidgetDissolvedSpecies_itemChanged);
}


VlrSaltModelOptionsDialog::~VlrSaltModelOptionsDialog() = default;


// The ID line is what gets stored, not the tables: IDs that the database lacks stay in it until a
// check mark changes and the line is rebuilt. The settings are written only after OK, so
// cancelling leaves them untouched.
int VlrSaltModelOptionsDialog::edit(VALLORN::ModelSettingsSalt & settings) {
	m_databaseReference->open(settings.m_saltDatabase);
	const QString storedIDs = QString::fromStdString(settings.m_saltSpeciesIDs);
	// Set before the update, which reads this line to decide the check marks, and again after it,
	// so the dialog opens with exactly the stored text.
	m_lineEditSpeciesIDs->setText(storedIDs);
	on_pushButtonUpdateSpeciesTables_clicked();
	m_lineEditSpeciesIDs->setText(storedIDs);
	const int result = exec();
	if (result == QDialog::Accepted) {
		settings.m_saltDatabase = m_databaseReference->reference();
		settings.m_saltSpeciesIDs = m_lineEditSpeciesIDs->text().trimmed().toStdString();
	}
	return result;
}


void VlrSaltModelOptionsDialog::on_pushButtonUpdateSpeciesTables_clicked() {
	// Emptied first, so a missing or unreadable database leaves no species of the previous one on
	// show.
	m_tableWidgetDissolvedSpecies->setRowCount(0);
	m_tableWidgetCrystallineSpecies->setRowCount(0);
	if (!m_databaseReference->checkFile())
		return;
	std::string errmsg;
	bool ok = false;
	try {
		ok = m_saltLibrary->readDatabase(pathFromQString(m_databaseReference->filename()).str(), errmsg);
	}
	catch (std::exception & ex) {
		// a non-number in a spline line
		errmsg = ex.what();
	}
	if (!ok) {
		VlrModelDatabaseReference::showErrorInfo(m_labelInfo,
			tr("Error reading the database. Original error message:\n%1").arg(QString::fromStdString(errmsg)));
		return;
	}
	int ions = 0, solutions = 0, salts = 0;
	for (const SALT_LIB::Species & s : m_saltLibrary->m_species) {
		if (s.m_type == SALT_LIB::Species::ION)				++ions;
		else if (s.m_type == SALT_LIB::Species::SOLUTION)	++solutions;
		else if (s.m_type == SALT_LIB::Species::SALT)		++salts;
	}
	// Taken from the line, so IDs typed by hand become check marks on an update. Repeated blanks
	// yield no empty names.
	const QStringList ids = m_lineEditSpeciesIDs->text().split(' ', Qt::SkipEmptyParts);

	// Inserting a cell emits itemChanged(), whose slot rebuilds the ID line from the rows present
	// so far. With "A B" in the line it would shrink to "A" as soon as row A is in.
	m_tableWidgetDissolvedSpecies->blockSignals(true);
	for (const SALT_LIB::Species & s : m_saltLibrary->m_species) {
		if (s.m_type != SALT_LIB::Species::ION && s.m_type != SALT_LIB::Species::SOLUTION)
			continue;
		const int row = m_tableWidgetDissolvedSpecies->rowCount();
		m_tableWidgetDissolvedSpecies->setRowCount(row + 1);
		m_tableWidgetDissolvedSpecies->setItem(row, 0, checkItem(QString::fromStdString(s.m_ID), ids));
		QTableWidgetItem * type = new QTableWidgetItem(s.m_type == SALT_LIB::Species::SOLUTION ? tr("Solution") : tr("Ion"));
		type->setFlags(Qt::ItemIsEnabled);
		m_tableWidgetDissolvedSpecies->setItem(row, 1, type);
	}
	m_tableWidgetDissolvedSpecies->blockSignals(false);
	// the count with its noun in the singular or plural: "1 solution", "2 salts"
	const auto counted = [](int n, const QString & one, const QString & many) {
		return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
	};
	VlrModelDatabaseReference::showInfo(m_labelInfo, tr("Salt database contains %1, %2 and %3.")
		.arg(counted(ions, tr("ion"), tr("ions")), counted(solutions, tr("solution"), tr("solutions")),
			 counted(salts, tr("salt"), tr("salts"))));
	fillCrystallineSpeciesTable(ids);
}


// Fills the second table from the ID list that the caller split once, so both tables show the same
// state of the line. Signals are blocked here too; otherwise the slot would also clear the species
// count just shown.
void VlrSaltModelOptionsDialog::fillCrystallineSpeciesTable(const QStringList & ids) {
	m_tableWidgetCrystallineSpecies->blockSignals(true);
	for (const SALT_LIB::Species & s : m_saltLibrary->m_species) {
		if (s.m_type != SALT_LIB::Species::SALT)
			continue;
		const int row = m_tableWidgetCrystallineSpecies->rowCount();
		m_tableWidgetCrystallineSpecies->setRowCount(row + 1);
		m_tableWidgetCrystallineSpecies->setItem(row, 0, checkItem(QString::fromStdString(s.m_ID), ids));
	}
	m_tableWidgetCrystallineSpecies->blockSignals(false);
}


void VlrSaltModelOptionsDialog::on_tableWidgetDissolvedSpecies_itemChanged(QTableWidgetItem * changed) {
	// a second ion would need the mixture model: its check mark is taken back
	if (changed != nullptr && changed->tableWidget() == m_tableWidgetDissolvedSpecies && changed->column() == 0
		&& changed->checkState() == Qt::Checked)
	{
		const SALT_LIB::Species * s = m_saltLibrary->findSpecies(changed->text().toStdString());
		if (s != nullptr && s->m_type == SALT_LIB::Species::ION) {
			// The changed cell already carries its new mark and is counted too: one earlier ion
			// plus this one gives 2, which is refused.
			int ions = 0;
			for (int row = 0; row < m_tableWidgetDissolvedSpecies->rowCount(); ++row) {
				const QTableWidgetItem * item = m_tableWidgetDissolvedSpecies->item(row, 0);
				const SALT_LIB::Species * other = m_saltLibrary->findSpecies(item->text().toStdString());
				if (item->checkState() == Qt::Checked && other != nullptr && other->m_type == SALT_LIB::Species::ION)
					++ions;
			}
			if (ions > 1) {
				// Without the blocker, taking the mark back would run this slot again. The early
				// return leaves the ID line as it is, since the selection is back at its previous
				// state.
				const QSignalBlocker blocker(m_tableWidgetDissolvedSpecies);
				changed->setCheckState(Qt::Unchecked);
				showMixtureRefused();
				return;
			}
		}
	}
	// The line follows table order, dissolved species before crystalline ones, whatever order was
	// typed; the trailing blank goes with trimmed() below. IDs without a row are dropped.
	QString ids;
	int ions = 0, solutions = 0;
	for (int row = 0; row < m_tableWidgetDissolvedSpecies->rowCount(); ++row) {
		const QTableWidgetItem * item = m_tableWidgetDissolvedSpecies->item(row, 0);
		if (item->checkState() != Qt::Checked)
			continue;
		ids += item->text() + " ";
		const SALT_LIB::Species * s = m_saltLibrary->findSpecies(item->text().toStdString());
		if (s != nullptr && s->m_type == SALT_LIB::Species::ION)
			++ions;
		else if (s != nullptr && s->m_type == SALT_LIB::Species::SOLUTION)
			++solutions;
	}
	for (int row = 0; row < m_tableWidgetCrystallineSpecies->rowCount(); ++row) {
		const QTableWidgetItem * item = m_tableWidgetCrystallineSpecies->item(row, 0);
		if (item->checkState() == Qt::Checked)
			ids += item->text() + " ";
	}
	m_lineEditSpeciesIDs->setText(ids.trimmed());
	// One ion and one solution give the first message, two solutions the second. Otherwise the
	// label is cleared, which also removes an earlier refusal or the species count.
	if (ions > 0 && solutions > 0)
		VlrModelDatabaseReference::showErrorInfo(m_labelInfo,
			tr("You can either select ions or a single solution for the single-salt model, but not both."));
	else if (solutions > 1)
		VlrModelDatabaseReference::showErrorInfo(m_labelInfo,
			tr("You can only select a single salt solution when using the single-salt model."));
	else
		m_labelInfo->setText(QString());
}


// Counts names as often as they occur, so "Na Na" gives 2 if Na is an ion; names unknown to the
// loaded library count nothing.
int VlrSaltModelOptionsDialog::ionCount(const QString & ids) const {
	int ions = 0;
	for (const QString & name : ids.split(' ', Qt::SkipEmptyParts)) {
		const SALT_LIB::Species * s = m_saltLibrary->findSpecies(name.toStdString());
		if (s != nullptr && s->m_type == SALT_LIB::Species::ION)
			++ions;
	}
	return ions;
}


void VlrSaltModelOptionsDialog::showMixtureRefused() {
	VlrModelDatabaseReference::showErrorInfo(m_labelInfo,
		tr("A second ion cannot be selected: the mixture model of several ions is not available. "
		   "Select a single salt solution for the single-salt model."));
}


// Takes the place of QDialog::accept() for the OK button: a refusal returns without closing, so
// edit() stays in exec() and the user can correct the line.
void VlrSaltModelOptionsDialog::onAccepted() {
	// a line typed by hand may name several ions
	if (ionCount(m_lineEditSpeciesIDs->text()) > 1) {
		showMixtureRefused();
		return;
	}
	accept();
}

/*
 * Keeps the material list of a new project and shows it as a table of colour, name and status.
 * m_materials has one element per table row, and m_seeded describes the imported origin of the
 * leading rows, so the same index in both means the same row; further materials are appended
 * behind them. The database dialog reports a chosen material to materialAdded(), which replaces
 * the row named by m_editedRow or appends a new one. The table is then rebuilt from the vectors,
 * and the wizard asks isComplete() again.
 */
#include "VlrNewProjectWPMaterials.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "VlrMaterialDBEntry.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"
#include "VlrMaterialDBWidget.h"
#include "VlrNewProjectWizardWatermark.h"
#include "VlrWorkerQueue.h"

namespace {

/*! The entry's file path written with the placeholder of its database; empty when it
	cannot be formed.
*/
std::string placeholderPath(const VlrMaterialDBEntry & e, VlrSettings::DirectoryType dir, const char * placeholder) {
	const auto & dirs = VlrSettings::instance().m_directories;
	const auto it = dirs.find(dir);
	if (it == dirs.end() || it->second.isEmpty())
		return std::string();
	try {
		// With the database directory /db/mat, the file /db/mat/a/brick becomes "${Material
		// Database}/a/brick", the form in which databaseEntry() compares references.
		return (KOR::Path(placeholder) / KOR::Path(e.filePath().toStdString()).relativePath(KOR::Path(it->second.toStdString()))).str();
	}
	catch (KOR::Exception &) {
		return std::string();
	}
}

// The standard database is searched first and wins when both hold the id. With hygrothermalOnly an
// unusable entry is passed over and the search goes on, so a usable user material with the same id
// is still found. The pointer leads into the settings' vectors and is valid only until they
// change.
const VlrMaterialDBEntry * entryById(int id, bool hygrothermalOnly) {
	const VlrSettings & s = VlrSettings::instance();
	for (const std::vector<VlrMaterialDBEntry> * list : { &s.m_materialDB, &s.m_userMaterialDB })
		for (const VlrMaterialDBEntry & e : *list)
			if (e.id() == id && (!hygrothermalOnly || e.m_hygrothermalUsable))
				return &e;
	return nullptr;
}

QColor toQColor(const KOR::Color & c) {
	// The packed value carries the alpha channel along; the colour dialog's handler converts back
	// with QColor::rgba().
	return QColor::fromRgba(c.argb());
}

} // namespace


VlrNewProjectWPMaterials::VlrNewProjectWPMaterials(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPMaterials");
	resize(653, 362);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	QHBoxLayout * row = new QHBoxLayout;
	pushButtonOpenMaterialDB = new QPushButton(tr("Add materials from database"), this);
	pushButtonOpenMaterialDB->setObjectName("pushButtonOpenMaterialDB");
	row->addWidget(pushButtonOpenMaterialDB);
	row->addStretch(1);
	grid->addLayout(row, 0, 0);
	QLabel * label = new QLabel(tr("Materials in Project"), this);
	label->setObjectName("label");
	grid->addWidget(label, 1, 0);
	tableWidgetMaterials = new QTableWidget(0, 3, this);
	tableWidgetMaterials->setObjectName("tableWidgetMaterials");
	tableWidgetMaterials->setCornerButtonEnabled(false);
	tableWidgetMaterials->horizontalHeader()->setVisible(false);
	tableWidgetMaterials->verticalHeader()->setVisible(false);
	tableWidgetMaterials->horizontalHeader()->setHighlightSections(false);
	tableWidgetMaterials->horizontalHeader()->setStretchLastSection(true);
	tableWidgetMaterials->setHorizontalHeaderLabels(QStringList() << tr("Color") << tr("Material") << tr("Status"));
	tableWidgetMaterials->setColumnWidth(0, 18);
	tableWidgetMaterials->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
	tableWidgetMaterials->setEditTriggers(QAbstractItemView::NoEditTriggers);
	tableWidgetMaterials->setSelectionBehavior(QAbstractItemView::SelectRows);
	adjustTableRowHeight(tableWidgetMaterials, false);
	grid->addWidget(tableWidgetMaterials, 2, 0);
	labelExplanation = new QLabel(this);
	labelExplanation->setObjectName("labelExplanation");
	labelExplanation->setWordWrap(true);
	grid->addWidget(labelExplanation, 3, 0);

	setNewProjectWizardWatermark(this);
	setTitle(tr("Material setup"));
	setSubTitle(tr("Please add all the materials you want to use in this project. If a material is not in the database add a "
				   "similar one and change the properties later."));
	labelExplanation->setText(tr("One can add all materials necessary for the current project. ")
							  + tr("If a material is not included in the database add a similar material and change it later. ")
							  + tr("If a material was added by mistake, it can also be removed later."));
	connect(pushButtonOpenMaterialDB, &QPushButton::clicked, this, &VlrNewProjectWPMaterials::on_pushButtonOpenMaterialDB_clicked);
	connect(tableWidgetMaterials, &QTableWidget::cellDoubleClicked, this, &VlrNewProjectWPMaterials::on_tableWidgetMaterials_cellDoubleClicked);
}


// The match rests on the placeholder path alone, name and colour play no part. A reference with an
// absolute path finds nothing, and its row then counts as not hygrothermal. Each call rebuilds the
// path of every entry it passes, so the cost grows with the size of both databases.
const VlrMaterialDBEntry * VlrNewProjectWPMaterials::databaseEntry(const VALLORN::MaterialReference & m) const {
	const VlrSettings & s = VlrSettings::instance();
	const std::string path = m.m_filePath.str();
	for (const VlrMaterialDBEntry & e : s.m_materialDB)
		if (placeholderPath(e, VlrSettings::DT_MaterialDB, "${Material Database}") == path)
			return &e;
	for (const VlrMaterialDBEntry & e : s.m_userMaterialDB)
		if (placeholderPath(e, VlrSettings::DT_UserMaterialDB, "${User Material Database}") == path)
			return &e;
	return nullptr;
}


bool VlrNewProjectWPMaterials::isHygrothermal(const VALLORN::MaterialReference & m) const {
	const VlrMaterialDBEntry * e = databaseEntry(m);
	return e != nullptr && e->m_hygrothermalUsable;
}


// The row must be a valid index into m_materials. For a seeded row the checks run from the general
// to the particular, and the first that applies gives the text: a usable material gets a success
// text at each step, an unusable one gets the reason.
QString VlrNewProjectWPMaterials::statusText(int row) const {
	const VALLORN::MaterialReference & m = m_materials[std::size_t(row)];
	const bool valid = isHygrothermal(m);
	if (std::size_t(row) >= m_seeded.size())
		return valid ? tr("Additional material") : tr("Invalid selection");
	const SeededEntry & s = m_seeded[std::size_t(row)];
	if (valid && m.m_name != s.m_seededName)
		return tr("Replacement selected");
	const int id = s.m_entry.m_sourceId;
	// An id of 0 stands for an import that named no source material.
	if (id == 0)
		return valid ? tr("Replacement selected") : tr("No source material id");
	// Searching without the hygrothermal condition first tells a missing id from an unusable one.
	// If id 512 exists only as a non-hygrothermal entry, this search succeeds, the next one fails,
	// and an invalid row reads "Id found, but material is not hygrothermal".
	if (entryById(id, false) == nullptr)
		return valid ? tr("Replacement selected") : tr("Id not found in material database");
	if (entryById(id, true) == nullptr)
		return valid ? tr("Replacement selected") : tr("Id found, but material is not hygrothermal");
	return valid ? tr("Matched by id") : tr("Select hygrothermal material");
}


void VlrNewProjectWPMaterials::updateTable() {
	// The rows must exist before setItem() can fill them. The table owns its items and deletes the
	// old ones as they are replaced.
	tableWidgetMaterials->setRowCount(int(m_materials.size()));
	for (int r = 0; r < int(m_materials.size()); ++r) {
		const VALLORN::MaterialReference & m = m_materials[std::size_t(r)];
		QTableWidgetItem * colour = new QTableWidgetItem;
		// Without the selectable flag the highlight of a selected row does not cover the
		// material's colour.
		colour->setFlags(Qt::ItemIsEnabled);
		colour->setBackground(toQColor(m.m_color));
		QTableWidgetItem * name = new QTableWidgetItem(QString::fromStdString(m.m_name));
		name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
		name->setToolTip(QString::fromStdString(m.m_filePath.str()));
		QTableWidgetItem * status = new QTableWidgetItem(statusText(r));
		status->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
		// Only seeded rows are tinted; a reddish one is a row that keeps isComplete() false.
		if (std::size_t(r) < m_seeded.size())
			status->setBackground(isHygrothermal(m) ? QColor(230, 255, 230) : QColor(255, 230, 230));
		tableWidgetMaterials->setItem(r, 0, colour);
		tableWidgetMaterials->setItem(r, 1, name);
		tableWidgetMaterials->setItem(r, 2, status);
	}
}


bool VlrNewProjectWPMaterials::isComplete() const {
	// Materials appended behind the seeded rows are not checked, so without a seed a single
	// material of any kind is enough.
	for (std::size_t i = 0; i < m_seeded.size() && i < m_materials.size(); ++i)
		if (!isHygrothermal(m_materials[i]))
			return false;
	return !m_materials.empty();
}


// Drops everything listed so far, including materials added by hand. Both vectors are filled in
// the same pass, which establishes their common index.
void VlrNewProjectWPMaterials::setSeed(const std::vector<VlrNewProjectWizardSeed::MaterialEntry> & entries) {
	m_materials.clear();
	m_seeded.clear();
	for (const VlrNewProjectWizardSeed::MaterialEntry & e : entries) {
		m_seeded.push_back(SeededEntry{ e, e.m_materialReference.m_name });
		m_materials.push_back(e.m_materialReference);
	}
	updateTable();
	emit completeChanged();
}


std::map<std::string, std::string> VlrNewProjectWPMaterials::materialNameMap() const {
	// If the seeded "Brick" was replaced by "Clay brick", the map holds "Brick" to "Clay brick"; a
	// row left alone maps to its own name. Seeded rows of equal name share one key, and the last
	// of them decides.
	std::map<std::string, std::string> names;
	for (std::size_t i = 0; i < m_seeded.size() && i < m_materials.size(); ++i)
		names[m_seeded[i].m_seededName] = m_materials[i].m_name;
	return names;
}


void VlrNewProjectWPMaterials::storeMaterials(std::vector<VALLORN::MaterialReference> & materials) const {
	materials = m_materials;
}


void VlrNewProjectWPMaterials::materialAdded(VALLORN::MaterialReference material) {
	if (m_editedRow >= 0 && std::size_t(m_editedRow) < m_materials.size()) {
		const int row = m_editedRow;
		m_materials[std::size_t(row)] = material;
		updateTable();
		tableWidgetMaterials->selectRow(row);
		// Ends the replacement after one material: if the dialog sends another while it is still
		// open, that one is appended instead of overwriting the row again.
		m_editedRow = -1;
	}
	else {
		m_materials.push_back(material);
		updateTable();
		tableWidgetMaterials->selectRow(int(m_materials.size()) - 1);
	}
	emit completeChanged();
}


void VlrNewProjectWPMaterials::on_pushButtonOpenMaterialDB_clicked() {
	// A seeded row that happens to be current is replaced by the choice even though the button
	// speaks of adding. Without a current row the index is -1, and the material is appended.
	if (VlrWorkerQueue::instance().waitForMaterialDatabase())
		openDatabase(tableWidgetMaterials->currentRow());
}


void VlrNewProjectWPMaterials::on_tableWidgetMaterials_cellDoubleClicked(int row, int column) {
	if (row < 0 || std::size_t(row) >= m_materials.size())
		return;
	if (column == 0) {
		const QColor c = QColorDialog::getColor(toQColor(m_materials[std::size_t(row)].m_color), this, tr("Select material color"));
		// A cancelled colour dialog returns an invalid colour.
		if (!c.isValid())
			return;
		// The status does not depend on the colour, so changing this one cell is enough and the
		// table need not be rebuilt.
		tableWidgetMaterials->item(row, 0)->setBackground(c);
		m_materials[std::size_t(row)].m_color = KOR::Color(unsigned(c.rgba()));
		return;
	}
	if (VlrWorkerQueue::instance().waitForMaterialDatabase())
		openDatabase(row);
}


void VlrNewProjectWPMaterials::openDatabase(int row) {
	VlrMaterialDBWidget * db = VlrMaterialDBWidget::shared();
	// Only seeded rows can be replaced. For a row added later the dialog opens unfiltered and the
	// choice becomes a further row.
	if (row >= 0 && std::size_t(row) < m_seeded.size()) {
		m_editedRow = row;
		db->setFilters(m_seeded[std::size_t(row)].m_entry, true);
	}
	else {
		m_editedRow = -1;
		db->resetFilters();
	}
	// The dialog is shared, so the connection lasts only while it is open here. Left in place, it
	// would add a material once more for each earlier opening.
	const QMetaObject::Connection c = connect(db, &VlrMaterialDBWidget::materialAddedFromDB, this, &VlrNewProjectWPMaterials::materialAdded);
	db->exec();
	disconnect(c);
	// Needed when the dialog closes without a choice; otherwise a later materialAdded() would
	// still overwrite this row.
	m_editedRow = -1;
}

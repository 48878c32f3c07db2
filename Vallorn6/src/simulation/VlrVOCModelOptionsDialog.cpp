/*
 * Lets the user pick a pollutant database, one VOC from it and a data set for each project
 * material. edit() loads the stored settings into working members, reads the database and runs the
 * dialog; the settings object is written only on Ok. Making a VOC row current sets m_currentVOC
 * and passes the name to both delegates. A changed mapping cell is first stored in
 * m_materialMapping, then the table is rebuilt from it, so the coefficients match the choice.
 * Cells hold translated texts, while the map holds a fixed name for air and no entry for VOC-tight
 * materials.
 */
#include "VlrVOCModelOptionsDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <POM_PollutantModule.h>

#include <VALLORN_Project.h>

#include "VlrBoldFaceItemDelegate.h"
#include "VlrModelDatabaseReference.h"
#include "VlrPathFromQString.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrScreenFit.h"
#include "VlrVOCMaterialMappingDelegate.h"

namespace {

const VlrModelDatabaseReference::Kind VOC_DATABASE = {
	"VlrVOCModelOptionsDialog",
	QT_TRANSLATE_NOOP("VlrVOCModelOptionsDialog", "Pollutant database:"),
	QT_TRANSLATE_NOOP("VlrVOCModelOptionsDialog", "VOC/pollutant databases (*.vdb);;All files (*.*)"),
	"DB_Pollutants"
};

/*! The stored data set of air (never translated). */
const char * const AIR = "Air";
// Shown where a coefficient applies but the database gives none; NO_VALUE marks the cases where
// none applies, such as a VOC-tight material.
const char * const NOT_AVAILABLE = "???";
const char * const NO_VALUE = "---";
const double REFERENCE_TEMPERATURE = 296.15;

enum VOCColumn { C_Name, C_Description, C_Formula, C_MolarMass, C_LiquidDensity, C_GasConstant, NUM_VOCColumns };

// Uses the fewest digits that still read back as the same double, in the locale's notation, so
// 0.25 is not padded to 0.250000.
QString shortest(double value) {
	return QString("%L1").arg(value, 0, 'g', QLocale::FloatingPointShortest);
}

QTableWidgetItem * readOnlyItem(const QString & text, Qt::ItemFlags flags) {
	QTableWidgetItem * item = new QTableWidgetItem(text);
	item->setFlags(flags);
	return item;
}

QTableWidgetItem * numberItem(const QString & text) {
	QTableWidgetItem * item = readOnlyItem(text, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
	return item;
}

} // namespace


VlrVOCModelOptionsDialog::VlrVOCModelOptionsDialog(QWidget * parent) :
	QDialog(parent),
	m_boldFaceDelegate(new VlrBoldFaceItemDelegate(this)),
	m_pollutantModule(new POM::PollutantModule)
{
	m_pollutantModule->clear();
	// The delegate keeps this raw pointer for the dialog's lifetime. Reading a database must
	// therefore refill the same PollutantModule object and not replace it.
	m_materialMappingDelegate = new VlrVOCMaterialMappingDelegate(m_pollutantModule.get(), this);
	setWindowTitle(tr("Pollutant/VOC model options"));
	QVBoxLayout * mainLayout = new QVBoxLayout(this);

	QGroupBox * vocGroup = new QGroupBox(tr("VOC/pollutant selection"), this);
	vocGroup->setObjectName("groupBox_2");
	m_labelInfo = new QLabel(vocGroup);
	m_labelInfo->setObjectName("labelInfo");
	m_labelInfo->setWordWrap(true);
	m_databaseReference = new VlrModelDatabaseReference(VOC_DATABASE, m_labelInfo, this);
	mainLayout->addWidget(m_databaseReference);

	QVBoxLayout * voc = new QVBoxLayout(vocGroup);
	voc->addWidget(m_labelInfo);
	QHBoxLayout * update = new QHBoxLayout;
	m_pushButtonUpdateSpeciesTables = new QPushButton(tr("Update list from database"), vocGroup);
	m_pushButtonUpdateSpeciesTables->setObjectName("pushButtonUpdateSpeciesTables");
	update->addWidget(m_pushButtonUpdateSpeciesTables);
	update->addStretch(1);
	voc->addLayout(update);
	QLabel * vocLabel = new QLabel(tr("VOCs/Pollutants (gaseous components):"), vocGroup);
	vocLabel->setObjectName("label");
	voc->addWidget(vocLabel);
	m_tableWidgetVOCSpecies = new QTableWidget(0, NUM_VOCColumns, vocGroup);
	m_tableWidgetVOCSpecies->setObjectName("tableWidgetVOCSpecies");
	m_tableWidgetVOCSpecies->setHorizontalHeaderLabels({ tr("Name"), tr("Description"), tr("Formula"),
		tr("Molecular Mass [g/mol]"), tr("Liquid density [kg/m³]"), tr("Gas constant [J/(kg·K)]") });
	m_tableWidgetVOCSpecies->setAlternatingRowColors(true);
	m_tableWidgetVOCSpecies->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableWidgetVOCSpecies->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_tableWidgetVOCSpecies->setSortingEnabled(true);
	m_tableWidgetVOCSpecies->verticalHeader()->setVisible(false);
	QHeaderView * vocHeader = m_tableWidgetVOCSpecies->horizontalHeader();
	vocHeader->setMinimumSectionSize(50);
	vocHeader->setStretchLastSection(false);
	vocHeader->setSectionResizeMode(C_Name, QHeaderView::Interactive);
	vocHeader->setSectionResizeMode(C_Description, QHeaderView::Interactive);
	for (int c = C_Formula; c < NUM_VOCColumns; ++c)
		vocHeader->setSectionResizeMode(c, QHeaderView::ResizeToContents);
	voc->addWidget(m_tableWidgetVOCSpecies);
	// the VOC table takes the room: the mapping table is kept to a few rows
	mainLayout->addWidget(vocGroup, 1);

	QGroupBox * mappingGroup = new QGroupBox(tr("Material mapping"), this);
	mappingGroup->setObjectName("groupBox_3");
	QVBoxLayout * mapping = new QVBoxLayout(mappingGroup);
	m_tableWidgetMaterialMapping = new QTableWidget(0, 4, mappingGroup);
	m_tableWidgetMaterialMapping->setObjectName("tableWidgetMaterialMapping");
	m_tableWidgetMaterialMapping->setHorizontalHeaderLabels({ tr("Material file/reference in current project"),
		tr("Material ID in VOC database"), tr("Partition Coefficient (Km)"), tr("Diffusion Coefficient (Dm) [m²/s]") });
	m_tableWidgetMaterialMapping->setAlternatingRowColors(true);
	m_tableWidgetMaterialMapping->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableWidgetMaterialMapping->verticalHeader()->setVisible(false);
	m_tableWidgetMaterialMapping->horizontalHeader()->setStretchLastSection(true);
	mapping->addWidget(m_tableWidgetMaterialMapping);
	m_labelMatMappingInfo = new QLabel(mappingGroup);
	m_labelMatMappingInfo->setObjectName("labelMatMappingInfo");
	VlrModelDatabaseReference::showInfo(m_labelMatMappingInfo,
		tr("Select a material parameter set in second column to match the material referenced in the project!"));
	mapping->addWidget(m_labelMatMappingInfo);
	mainLayout->addWidget(mappingGroup);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	mainLayout->addWidget(m_buttonBox);

	setTabOrder(m_databaseReference->m_radioButtonAbsoluteFilePath, m_pushButtonUpdateSpeciesTables);
	setTabOrder(m_pushButtonUpdateSpeciesTables, m_tableWidgetVOCSpecies);

	m_tableWidgetVOCSpecies->setItemDelegate(m_boldFaceDelegate);
	m_tableWidgetMaterialMapping->setItemDelegateForColumn(1, m_materialMappingDelegate);
	adjustTableRowHeight(m_tableWidgetVOCSpecies, false);
	adjustTableRowHeight(m_tableWidgetMaterialMapping, false);
	// room for a few materials above the "Material mapping" hint
	m_tableWidgetMaterialMapping->setMaximumHeight(4 * m_tableWidgetMaterialMapping->verticalHeader()->defaultSectionSize()
		+ m_tableWidgetMaterialMapping->horizontalHeader()->sizeHint().height() + 2 * m_tableWidgetMaterialMapping->frameWidth());

	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// The slot names follow Qt's automatic connection pattern, but connectSlotsByName() is not
	// called here. Calling it as well would run both slots twice.
	connect(m_pushButtonUpdateSpeciesTables, &QPushButton::clicked,
			this, &VlrVOCModelOptionsDialog::on_pushButtonUpdateSpeciesTables_clicked);
	connect(m_tableWidgetVOCSpecies, &QTableWidget::currentItemChanged,
			this, &VlrVOCModelOptionsDialog::on_tableWidgetVOCSpecies_currentItemChanged);
	// the edited row is rebuilt once its editor has been closed
	connect(m_tableWidgetMaterialMapping, &QTableWidget::cellChanged, this, &VlrVOCModelOptionsDialog::onTableCellChanged,
			Qt::QueuedConnection);
	// its first size, with the frame inside the screen (a laptop's is lower)
	VlrScreenFit::resizeWithinScreen(this, QSize(1334, 890));
}


// Defined here because the unique_ptr needs the complete type POM::PollutantModule to delete it,
// and the header only declares that class.
VlrVOCModelOptionsDialog::~VlrVOCModelOptionsDialog() = default;


// open() comes first since it can throw: the working members then still hold their former values
// and the dialog is not shown. After Cancel the settings stay as passed in, because changes go to
// working members until Ok.
int VlrVOCModelOptionsDialog::edit(VALLORN::ModelSettingsVOC & settings) {
	m_databaseReference->open(settings.m_vocDatabase);
	m_currentVOC = QString::fromStdString(settings.m_vocID);
	m_boldFaceDelegate->m_boldName = m_currentVOC;
	m_materialMapping = settings.m_materialMapping;
	// rows of an earlier opening are not this project's state
	m_mappingTableFilled = false;
	m_tableWidgetMaterialMapping->blockSignals(true);
	m_tableWidgetMaterialMapping->setRowCount(0);
	m_tableWidgetMaterialMapping->blockSignals(false);
	// Run before exec(), so the dialog opens with the database read and the stored VOC selected if
	// the database has it. That selection also fills the mapping table.
	on_pushButtonUpdateSpeciesTables_clicked();
	const int result = exec();
	if (result == QDialog::Accepted) {
		settings.m_vocDatabase = m_databaseReference->reference();
		// m_currentVOC keeps the stored ID until a row becomes current, so Ok without a selection,
		// for example after a failed database read, writes back the same VOC.
		settings.m_vocID = m_currentVOC.toStdString();
		// without a table filled during this opening the stored mapping stays as it was
		if (m_mappingTableFilled) {
			// The last edit may not be in m_materialMapping yet, as cellChanged reaches its slot
			// through the event queue. Reading the table once more covers that.
			storeMaterialMapping();
			settings.m_materialMapping = m_materialMapping;
		}
	}
	return result;
}


// Empties the species table and the names the delegates use, then reads the file and fills the
// table again. m_currentVOC is not cleared: the refill needs it to find the former VOC's row, and
// Ok stores it when no row is found.
void VlrVOCModelOptionsDialog::on_pushButtonUpdateSpeciesTables_clicked() {
	m_tableWidgetVOCSpecies->blockSignals(true);
	m_tableWidgetVOCSpecies->setRowCount(0);
	m_tableWidgetVOCSpecies->blockSignals(false);
	m_boldFaceDelegate->m_boldName.clear();
	m_materialMappingDelegate->m_vocName.clear();
	VlrModelDatabaseReference::showErrorInfo(m_labelMatMappingInfo,
		tr("Please select a VOC in the species table to update the mapping table!"));
	if (!m_databaseReference->checkFile())
		return;
	try {
		m_pollutantModule->readDatabase(pathFromQString(m_databaseReference->filename()));
	}
	catch (KOR::Exception & ex) {
		// A failed read may leave part of the data behind, so it is dropped; the species table is
		// already empty at this point.
		m_pollutantModule->clear();
		VlrModelDatabaseReference::showErrorInfo(m_labelInfo,
			tr("Error reading the database. Original error message:\n%1").arg(QString::fromStdString(ex.what())));
		return;
	}

	m_tableWidgetVOCSpecies->blockSignals(true);
	// each row holds the values of one VOC: no sorting while it is filled
	m_tableWidgetVOCSpecies->setSortingEnabled(false);
	m_tableWidgetVOCSpecies->setRowCount(static_cast<int>(m_pollutantModule->vocData.size()));
	QTableWidgetItem * currentItem = nullptr;
	const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
	for (unsigned int i = 0; i < m_pollutantModule->vocData.size(); ++i) {
		const POM::VocData & d = m_pollutantModule->vocData[i];
		const int row = static_cast<int>(i);
		QTableWidgetItem * name = readOnlyItem(QString::fromStdString(d.name), flags);
		// Sorting moves rows, so the item carries its index in vocData. The entry read third keeps
		// 2 even when it is shown in row 0.
		name->setData(Qt::UserRole, row);
		m_tableWidgetVOCSpecies->setItem(row, C_Name, name);
		m_tableWidgetVOCSpecies->setItem(row, C_Description, readOnlyItem(QString::fromStdString(d.description), flags));
		m_tableWidgetVOCSpecies->setItem(row, C_Formula, readOnlyItem(QString::fromStdString(d.formula), flags));
		// the database gives kg/mol, the column shows g/mol
		m_tableWidgetVOCSpecies->setItem(row, C_MolarMass, numberItem(QString("%L1").arg(d.molarMass * 1000, 0, 'f', 4)));
		m_tableWidgetVOCSpecies->setItem(row, C_LiquidDensity, numberItem(QString("%L1").arg(d.liquidDensity, 0, 'g', 4)));
		m_tableWidgetVOCSpecies->setItem(row, C_GasConstant, numberItem(QString("%L1").arg(d.gasConstant(), 0, 'f', 1)));
		if (name->text() == m_currentVOC)
			currentItem = name;
	}
	// Turning sorting on can reorder the rows at once, which is why the current VOC is remembered
	// as an item pointer and not as a row number.
	m_tableWidgetVOCSpecies->setSortingEnabled(true);
	m_tableWidgetVOCSpecies->blockSignals(false);
	for (int c : { C_Name, C_Description }) {
		m_tableWidgetVOCSpecies->resizeColumnToContents(c);
		m_tableWidgetVOCSpecies->setColumnWidth(c, static_cast<int>(1.1 * m_tableWidgetVOCSpecies->columnWidth(c)));
	}
	VlrModelDatabaseReference::showInfo(m_labelInfo, tr("Database contains %1 VOCs and %2 materials.")
		.arg(m_pollutantModule->vocData.size()).arg(m_pollutantModule->materialIDs.size()));
	// Signals are on again by now: setCurrentItem() must reach
	// on_tableWidgetVOCSpecies_currentItemChanged(), which sets the delegates' names and fills the
	// mapping table. If the VOC is not in this database, no row is made current here and the
	// mapping table keeps its rows.
	if (currentItem != nullptr)
		m_tableWidgetVOCSpecies->setCurrentItem(currentItem);
}


void VlrVOCModelOptionsDialog::on_tableWidgetVOCSpecies_currentItemChanged(QTableWidgetItem * current, QTableWidgetItem *) {
	if (current == nullptr)
		return;
	const QString name = m_tableWidgetVOCSpecies->item(current->row(), C_Name)->text();
	m_boldFaceDelegate->m_boldName = name;
	m_currentVOC = name;
	m_materialMappingDelegate->m_vocName = name;
	// Assigning m_boldName repaints nothing by itself; the whole viewport is redrawn since the
	// formerly bold row changes too.
	m_tableWidgetVOCSpecies->viewport()->update();
	updateMaterialMappingTable();
}


// Only the data set column is editable, so a change there asks for new coefficients. Storing comes
// first, as the rebuild reads m_materialMapping and would otherwise bring back the old choice. The
// rebuild blocks signals and so does not call this slot again.
void VlrVOCModelOptionsDialog::onTableCellChanged(int, int) {
	storeMaterialMapping();
	updateMaterialMappingTable();
}


// Gives each project material one row: its name, the mapped data set and the two coefficients for
// the current VOC. Returns without touching the table, and without setting m_mappingTableFilled,
// when no VOC is current.
void VlrVOCModelOptionsDialog::updateMaterialMappingTable() {
	const QTableWidgetItem * current = m_tableWidgetVOCSpecies->currentItem();
	if (current == nullptr)
		return;
	// the index is carried by the item, so the table's sorting does not matter
	const int vocIndex = m_tableWidgetVOCSpecies->item(current->row(), C_Name)->data(Qt::UserRole).toInt();
	if (vocIndex < 0 || vocIndex >= static_cast<int>(m_pollutantModule->vocData.size()))
		return;
	const POM::VocData & voc = m_pollutantModule->vocData[static_cast<unsigned int>(vocIndex)];
	const std::vector<VALLORN::MaterialReference> & materials = VlrProjectHandler::instance().project().materials.m_materialReferences;

	m_tableWidgetMaterialMapping->blockSignals(true);
	// Mapping entries whose material is not in the project get no row, so the next
	// storeMaterialMapping() drops them.
	m_tableWidgetMaterialMapping->setRowCount(static_cast<int>(materials.size()));
	const QString airText = VlrVOCMaterialMappingDelegate::airText();
	const QString tightText = VlrVOCMaterialMappingDelegate::vocTightText();
	for (unsigned int i = 0; i < materials.size(); ++i) {
		const int row = static_cast<int>(i);
		m_tableWidgetMaterialMapping->setItem(row, 0, readOnlyItem(QString::fromStdString(materials[i].m_name), Qt::ItemIsEnabled));
		const auto it = m_materialMapping.find(materials[i].m_name);
		// A material without an entry counts as VOC-tight. A stored "Air" is shown in the user's
		// language, other IDs as they are.
		QString set = tightText;
		if (it != m_materialMapping.end())
			set = it->second == AIR ? airText : QString::fromStdString(it->second);
		m_tableWidgetMaterialMapping->setItem(row, 1,
			readOnlyItem(set, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
		QString km = NOT_AVAILABLE, dm = NOT_AVAILABLE;
		if (set == airText) {
			km = NO_VALUE;
			try {
				dm = shortest(voc.Dair(REFERENCE_TEMPERATURE));
			}
			catch (KOR::Exception &) {
				// no diffusion coefficient in air: stays "???"
			}
		}
		else if (set == tightText) {
			km = NO_VALUE;
			dm = NO_VALUE;
		}
		else {
			const std::string setID = set.toStdString();
			for (const POM::VocMatData & d : m_pollutantModule->vocMatData) {
				if (d.vocName != voc.name || d.materialID != setID)
					continue;
				km = shortest(d.partCoeff);
				if (d.DM != POM::UNSET_VALUE)
					dm = shortest(d.DM);
				break;
			}
		}
		m_tableWidgetMaterialMapping->setItem(row, 2, readOnlyItem(km, Qt::ItemIsEnabled));
		m_tableWidgetMaterialMapping->setItem(row, 3, readOnlyItem(dm, Qt::ItemIsEnabled));
	}
	m_tableWidgetMaterialMapping->resizeColumnsToContents();
	// the last column fills the row, but in a narrow dialog not below its title (the table
	// scrolls sideways then)
	QHeaderView * header = m_tableWidgetMaterialMapping->horizontalHeader();
	// The minimum applies to all sections and does not shrink here: with 50 before and a last
	// title needing 180, it becomes 180.
	header->setMinimumSectionSize(std::max(header->minimumSectionSize(), header->sectionSizeHint(header->count() - 1)));
	m_tableWidgetMaterialMapping->blockSignals(false);
	// Set only once the rows are complete, because edit() takes the mapping from the table on Ok
	// if this is true.
	m_mappingTableFilled = true;
	VlrModelDatabaseReference::showInfo(m_labelMatMappingInfo,
		tr("Select a material parameter set in second column to match the material referenced in the project!"));
}


void VlrVOCModelOptionsDialog::storeMaterialMapping() {
	// Starts empty, so a row set back to VOC-tight loses its entry; a missing entry is how the map
	// says VOC-tight.
	m_materialMapping.clear();
	const QString airText = VlrVOCMaterialMappingDelegate::airText();
	const QString tightText = VlrVOCMaterialMappingDelegate::vocTightText();
	for (int row = 0; row < m_tableWidgetMaterialMapping->rowCount(); ++row) {
		const QString set = m_tableWidgetMaterialMapping->item(row, 1)->text();
		if (set == tightText)
			continue;
		// If the translated air text is "Luft", the entry still becomes "Air", so the stored
		// mapping does not depend on the language. A set ID is stored as shown.
		m_materialMapping[m_tableWidgetMaterialMapping->item(row, 0)->text().toStdString()] =
			set == airText ? std::string(AIR) : set.toStdString();
	}
}

/*
 * Asks which weather station an imported project shall use and which of its climate conditions the
 * station's data replace. The constructor builds the widgets; selectClimateConditions() fills
 * them, runs the dialog and stores the outcome in m_chosenFile and m_selection. Two index
 * relations hold this together: table rows follow the order of the passed conditions, and combo
 * box entries follow the station list in VlrSettings, shifted by one for the entry without a
 * station.
 */
#include "VlrProjectImportClimateSelectionDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <VALLORN_KeywordList.h>

#include "VlrQuantityTableView.h"
#include "VlrSettings.h"


VlrProjectImportClimateSelectionDialog::VlrProjectImportClimateSelectionDialog(QWidget * parent) : QDialog(parent) {
	setWindowTitle(tr("Select climate data"));
	resize(636, 645);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	QLabel * label = new QLabel(tr("VALLORN supports now climate station data files. Please select a weather station/climate "
								   "data file from the list below:"), this);
	label->setObjectName("label");
	label->setWordWrap(true);
	layout->addWidget(label);
	m_comboBoxClimate = new QComboBox(this);
	m_comboBoxClimate->setObjectName("comboBoxClimate");
	layout->addWidget(m_comboBoxClimate);
	m_textBrowserLocationInfo = new QTextBrowser(this);
	m_textBrowserLocationInfo->setObjectName("textBrowserLocationInfo");
	layout->addWidget(m_textBrowserLocationInfo);
	QLabel * label2 = new QLabel(tr("<html><head/><body><p>In the list below, please check all climate conditions that shall be "
		"substituted by data from the weather file. Solar radiation data <span style=\" font-style:italic;\">must</span> be "
		"used from weather station files.</p></body></html>"), this);
	label2->setObjectName("label_2");
	label2->setWordWrap(true);
	layout->addWidget(label2);
	m_tableWidgetCCDFiles = new QTableWidget(this);
	m_tableWidgetCCDFiles->setObjectName("tableWidgetCCDFiles");
	m_tableWidgetCCDFiles->setColumnCount(1);
	m_tableWidgetCCDFiles->setHorizontalHeaderLabels(QStringList() << tr("Climate Condition"));
	// The check boxes are the only input in this table, so selecting rows is switched off.
	m_tableWidgetCCDFiles->setSelectionMode(QAbstractItemView::NoSelection);
	m_tableWidgetCCDFiles->horizontalHeader()->setStretchLastSection(true);
	adjustTableRowHeight(m_tableWidgetCCDFiles, false);
	layout->addWidget(m_tableWidgetCCDFiles);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	layout->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// The slot is connected by hand here. Its name also fits Qt's automatic connection by object
	// name, so adding connectSlotsByName() would make it run twice per change.
	connect(m_comboBoxClimate, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &VlrProjectImportClimateSelectionDialog::on_comboBoxClimate_currentIndexChanged);
}


// Runs the whole dialog and returns once it is closed. It can be called again on the same object,
// since combo box, table and results are filled anew.
void VlrProjectImportClimateSelectionDialog::selectClimateConditions(const std::vector<VALLORN::ClimateCond> & climateConditions) {
	typedef VALLORN::ClimateCond C;
	updateWeatherStationCombo();
	// The rows must exist before setItem() can place anything in them. Row i belongs to condition
	// i, and the results are read back by the same index.
	m_tableWidgetCCDFiles->setRowCount(int(climateConditions.size()));
	for (std::size_t i = 0; i < climateConditions.size(); ++i) {
		const C & cc = climateConditions[i];
		// A type from NUM_C upwards has no keyword to look up; its row shows empty brackets after
		// the name.
		const char * quantity = cc.m_type < C::NUM_C ? VALLORN::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type) : "";
		QTableWidgetItem * item = new QTableWidgetItem(QString("%1 [%2]").arg(QString::fromStdString(cc.m_name), quantity));
		if (cc.m_type == C::C_SWRadiationDirect || cc.m_type == C::C_SWRadiationDiffuse) {
			// Solar radiation has to come from the station: the box is checked and, without
			// ItemIsEnabled, the user cannot change it.
			item->setFlags(Qt::ItemIsUserCheckable);
			item->setCheckState(Qt::Checked);
		}
		else if (cc.m_kind == C::K_TabulatedData) {
			// Tabulated data are the one case with a free choice; the project's own data are kept
			// unless the user checks the box.
			item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
			item->setCheckState(Qt::Unchecked);
		}
		else {
			// Other kinds show an unchecked box that cannot be changed, so they stay as the
			// project defines them.
			item->setFlags(Qt::ItemIsUserCheckable);
			item->setCheckState(Qt::Unchecked);
		}
		m_tableWidgetCCDFiles->setItem(int(i), 0, item);
	}
	// Blocks until the dialog is closed. The return value is not used, so closing with Escape also
	// takes over the current choice.
	exec();
	// The first combo box entry carries an empty path, so an empty m_chosenFile means that no
	// station was chosen.
	m_chosenFile = m_comboBoxClimate->currentData().toString();
	// Holds one flag per condition afterwards, in the order of the vector passed in; the fixed
	// rows are included.
	m_selection.clear();
	for (int i = 0; i < m_tableWidgetCCDFiles->rowCount(); ++i)
		m_selection.push_back(m_tableWidgetCCDFiles->item(i, 0)->checkState() == Qt::Checked);
}


void VlrProjectImportClimateSelectionDialog::updateWeatherStationCombo() {
	// Clearing and filling change the current index, which would call the slot while the list is
	// incomplete. The slot is therefore called directly at the end.
	const QSignalBlocker block(m_comboBoxClimate);
	m_comboBoxClimate->clear();
	m_comboBoxClimate->addItem(tr("No weather data selected/custom weather data path"), QString());
	for (const VlrWeatherStation & s : VlrSettings::instance().m_weatherStationDB) {
		// Entries are added in the order of the station list without gaps. The slot computes the
		// station from the index, so sorting or filtering here would show the wrong details.
		m_comboBoxClimate->addItem(s.m_name, QString::fromStdString(s.m_filePath.str()));
		// Stations that are not built in are set apart by blue text.
		if (!s.m_builtIn)
			m_comboBoxClimate->setItemData(m_comboBoxClimate->count() - 1, QColor(Qt::blue), Qt::ForegroundRole);
	}
	m_comboBoxClimate->setCurrentIndex(0);
	// With the signals blocked, this call is what clears the details of a station shown before.
	on_comboBoxClimate_currentIndexChanged(0);
}


void VlrProjectImportClimateSelectionDialog::on_comboBoxClimate_currentIndexChanged(int index) {
	const std::vector<VlrWeatherStation> & stations = VlrSettings::instance().m_weatherStationDB;
	// Covers the entry without a station, the index -1 of an empty combo box and an index beyond
	// the station list.
	if (m_comboBoxClimate->itemData(index).toString().isEmpty() || index < 1 || std::size_t(index - 1) >= stations.size()) {
		m_textBrowserLocationInfo->clear();
		return;
	}
	// Entry 0 stands for no station, so entry 3 shows stations[2].
	const VlrWeatherStation & s = stations[std::size_t(index - 1)];
	// the station files' own texts are shown as text, never as markup
	m_textBrowserLocationInfo->setHtml("<html><body><p>" + tr("City/Country") + ": <b>" + s.m_city.toHtmlEscaped() + "</b>/<b>" +
		s.m_country.toHtmlEscaped() + "</b>, " + tr("Source") + ": <b>" + s.m_source.toHtmlEscaped() + "</b><br>" +
		tr("Longitude") + ": <b>" + QString("%L1°").arg(s.m_longitude) + "</b>, " + tr("Latitude") + ": <b>" +
		QString("%L1°").arg(s.m_latitude) + "</b></p><p>" + s.m_comment.toHtmlEscaped() + "</p></body></html>");
}

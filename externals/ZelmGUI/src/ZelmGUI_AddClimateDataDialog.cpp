/*
 * Lets the user add a climate data set to the user climate database, from a local file or from a
 * station picked in a remote catalogue. The catalogue fills the tree model, and selections in
 * either tab set the shared name field and the Add button. Adding a file is done in one go, while
 * a station is first requested and kept in m_requestedStation until the reply or the failure
 * arrives. Both ways check that the target lies inside the database directory before they write,
 * then read the written file back and announce it with addStation.
 */
#include "ZelmGUI_AddClimateDataDialog.h"

#include <sstream>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "KOR_Exception.h"
#include "ZELM_ClimateDataLoader.h"

#include "ZelmGUI_AddClimateFileWidget.h"
#include "ZelmGUI_ClimateItemDelegate.h"
#include "ZelmGUI_ClimateRemoteAccess.h"
#include "ZelmGUI_ClimateTreeModelDatabase.h"
#include "ZelmGUI_ClimateTreeModelRemote.h"
#include "ZelmGUI_UserDatabasePath.h"
#include "Wendle_DisplayUnit.h"

namespace ZELMGUI {

// The delegate is made without a parent and is deleted in the destructor; the other objects
// created here end up owned by the dialog or by one of its children.
AddClimateDataDialog::AddClimateDataDialog(Settings settings, QWidget * parent) :
	QDialog(parent),
	m_delegate(new ClimateItemDelegate(settings, nullptr)),
	m_settings(std::move(settings)),
	m_remoteAccess(new ClimateRemoteAccess(this))
{
	setObjectName("ZELMGUI__AddClimateDataDialog");
	resize(831, 544);
	setWindowTitle(tr("Add climate data"));
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout_2");

	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setObjectName("tabWidget");
	QWidget * tabRemote = new QWidget;
	tabRemote->setObjectName("tabRemote");
	QGridLayout * remoteGrid = new QGridLayout(tabRemote);
	remoteGrid->setObjectName("gridLayout");
	m_treeViewRemote = new QTreeView(tabRemote);
	m_treeViewRemote->setObjectName("treeViewRemote");
	m_treeViewRemote->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_treeViewRemote->setDropIndicatorShown(false);
	m_treeViewRemote->setRootIsDecorated(true);
	m_treeViewRemote->setUniformRowHeights(true);
	m_treeViewRemote->setAllColumnsShowFocus(true);
	m_treeViewRemote->header()->setVisible(false);
	m_treeViewRemote->header()->setMinimumSectionSize(40);
	m_treeViewRemote->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	remoteGrid->addWidget(m_treeViewRemote, 0, 0);
	// This has to stay the first tab: the tab and Add slots take index 0 as the remote one and any
	// other index as the file tab.
	m_tabWidget->addTab(tabRemote, tr("Remote"));
	QWidget * tabFile = new QWidget;
	tabFile->setObjectName("tabFile");
	QGridLayout * fileGrid = new QGridLayout(tabFile);
	fileGrid->setObjectName("gridLayout_3");
	m_widgetAddFromFile = new AddClimateFileWidget(tabFile);
	m_widgetAddFromFile->setObjectName("widgetAddFromFile");
	fileGrid->addWidget(m_widgetAddFromFile, 0, 0);
	m_tabWidget->addTab(tabFile, tr("File"));
	// the tabs take the width the data of a remote station leaves (all of it while that is hidden)
	QHBoxLayout * top = new QHBoxLayout;
	top->addWidget(m_tabWidget, 1);
	grid->addLayout(top, 0, 0, 1, 4);

	m_groupBoxData = new QGroupBox(tr("Data"), this);
	m_groupBoxData->setObjectName("groupBoxData");
	m_groupBoxData->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
	m_groupBoxData->setMinimumWidth(200);
	QVBoxLayout * data = new QVBoxLayout(m_groupBoxData);
	data->setObjectName("verticalLayout");
	m_labelMeanTemperature = new QLabel(m_groupBoxData);
	m_labelMeanTemperature->setObjectName("labelMeanTemperature");
	m_labelRainSum = new QLabel(m_groupBoxData);
	m_labelRainSum->setObjectName("labelRainSum");
	data->addWidget(new QLabel(tr("Annual mean temperature"), m_groupBoxData));
	data->addWidget(m_labelMeanTemperature);
	data->addWidget(new QLabel(tr("Annual rain sum"), m_groupBoxData));
	data->addWidget(m_labelRainSum);
	data->addItem(new QSpacerItem(20, 316, QSizePolicy::Minimum, QSizePolicy::Expanding));
	top->addWidget(m_groupBoxData);

	grid->addWidget(new QLabel(tr("Selected"), this), 1, 0);
	m_lineEditSelectedFile = new QLineEdit(this);
	m_lineEditSelectedFile->setObjectName("lineEditSelectedFile");
	// Shows the selection only; the two selection slots write it.
	m_lineEditSelectedFile->setReadOnly(true);
	grid->addWidget(m_lineEditSelectedFile, 1, 1);
	m_pushButtonAdd = new QPushButton(tr("Add to local database"), this);
	m_pushButtonAdd->setObjectName("pushButtonAdd");
	// In a QDialog, push buttons are auto-default unless told otherwise, so Return in an input
	// field could press one of them.
	m_pushButtonAdd->setAutoDefault(false);
	grid->addWidget(m_pushButtonAdd, 1, 2);
	m_pushButtonCancel = new QPushButton(tr("Cancel"), this);
	m_pushButtonCancel->setObjectName("pushButtonCancel");
	m_pushButtonCancel->setAutoDefault(false);
	grid->addWidget(m_pushButtonCancel, 1, 3);
	connect(m_pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

	// Requests later give only the path that follows this base URL.
	m_remoteAccess->setBaseURL(m_settings.m_serverURL);
	connect(m_remoteAccess, &ClimateRemoteAccess::finished, this, &AddClimateDataDialog::requestFinished);
	connect(m_remoteAccess, &ClimateRemoteAccess::failed, this, &AddClimateDataDialog::onRequestFailed);

	m_widgetAddFromFile->setupUI(m_settings);
	m_remoteModel = new ClimateTreeModelRemote(m_settings, m_treeViewRemote, this);
	m_treeViewRemote->setModel(m_remoteModel);
	m_treeViewRemote->setItemDelegateForColumn(0, m_delegate);

	m_pushButtonAdd->setEnabled(false);
	// The tab is chosen before connectSlotsByName() below, so on_tabWidget_currentChanged() does
	// not run for it. That is why the button and the data box get their starting state by hand
	// here.
	m_tabWidget->setCurrentWidget(tabFile);
	m_groupBoxData->hide();

	// The selection model is created by setModel(), so this has to come after it. Setting another
	// model on the view would lose this connection.
	connect(m_treeViewRemote->selectionModel(), &QItemSelectionModel::selectionChanged, this,
			&AddClimateDataDialog::onSelectedRemote);
	connect(m_widgetAddFromFile, &AddClimateFileWidget::fileSelected, this, &AddClimateDataDialog::onSelectedFile);
	// Connects on_tabWidget_currentChanged() and on_pushButtonAdd_clicked() through the object
	// names "tabWidget" and "pushButtonAdd". Renaming an object or its slot breaks the connection
	// without a compile error.
	QMetaObject::connectSlotsByName(this);
}


// A view does not own its delegate, so it is deleted here. The model is taken off first, which
// leaves the view no items to draw with the delegate.
AddClimateDataDialog::~AddClimateDataDialog() {
	m_treeViewRemote->setModel(nullptr);
	delete m_delegate;
}


// Hands the catalogue over as a string, while setRemotePath() names a file; the argument type
// picks the update() overload.
void AddClimateDataDialog::setJsonConfig(const QString & catalogue, QWidget * progressParent) {
	m_remoteModel->update(catalogue, progressParent);
}


void AddClimateDataDialog::setRemotePath(const KOR::Path & catalogueFile, QWidget * progressParent) {
	m_remoteModel->update(catalogueFile, progressParent);
}


// Gives null when nothing is selected. The pointer comes from the model, so use it at once or copy
// it, as on_pushButtonAdd_clicked() does for the time a request takes.
const StationInformation * AddClimateDataDialog::selectedRemoteStation() const {
	QModelIndexList selected = m_treeViewRemote->selectionModel()->selectedIndexes();
	return selected.isEmpty() ? nullptr : m_remoteModel->stationFromIndex(selected.first());
}


// The tabs share one Add button, so its state is worked out anew on each switch: the file tab
// needs a valid target and station, the remote tab a selected station and no request under way.
void AddClimateDataDialog::on_tabWidget_currentChanged(int index) {
	if (index != 0) {
		m_groupBoxData->hide();
		m_pushButtonAdd->setEnabled(m_widgetAddFromFile->userClimateFile().isValid()
									&& m_widgetAddFromFile->hasValidStation());
	}
	else {
		m_groupBoxData->show();
		m_pushButtonAdd->setEnabled(selectedRemoteStation() != nullptr && !m_remoteAccess->isRunning());
	}
}


// The old values are cleared first, so nothing of the last station stays when the new selection
// holds no station.
void AddClimateDataDialog::onSelectedRemote(const QItemSelection & selected, const QItemSelection &) {
	m_lineEditSelectedFile->setText(tr("None"));
	m_labelMeanTemperature->clear();
	m_labelRainSum->clear();
	const StationInformation * s = selected.indexes().isEmpty() ? nullptr
								 : m_remoteModel->stationFromIndex(selected.indexes().first());
	if (s) {
		// Two decimals with the unit as displayed: 9.456 is shown as "9.46 °C".
		m_labelMeanTemperature->setText(QString("%1 %2").arg(s->m_averageTemperature, 0, 'f', 2).arg(Wendle::displayUnit("C")));
		m_labelRainSum->setText(QString("%1 %2").arg(s->m_annualPrecipitation, 0, 'f', 2).arg(Wendle::displayUnit("l/m2a")));
		// Stays disabled during a request, because a second one would replace m_requestedStation
		// while the first reply is still due.
		m_pushButtonAdd->setEnabled(!m_remoteAccess->isRunning());
		m_lineEditSelectedFile->setText(s->m_name);
	}
	else
		m_pushButtonAdd->setEnabled(false);
	// Also sent with null when no station is selected, so receivers must be ready for that.
	emit stationSelected(s);
}


// An empty name means that there is no usable file. A name alone enables the button; addFromFile()
// checks the target path again.
void AddClimateDataDialog::onSelectedFile(QString file) {
	if (file.isEmpty()) {
		m_pushButtonAdd->setEnabled(false);
		m_lineEditSelectedFile->setText(tr("None"));
	}
	else {
		m_pushButtonAdd->setEnabled(true);
		m_lineEditSelectedFile->setText(file);
	}
}


// For a remote station this only starts the download; storing follows in requestFinished(), and
// onRequestFailed() ends a failed one.
void AddClimateDataDialog::on_pushButtonAdd_clicked() {
	if (m_tabWidget->currentIndex() != 0) {
		addFromFile();
		return;
	}
	const StationInformation * s = selectedRemoteStation();
	if (s == nullptr)
		return;
	// Both reply handlers enable the button again.
	m_pushButtonAdd->setEnabled(false);
	// the reply is stored for this station, whatever is selected when it arrives
	m_requestedStation.reset(new StationInformation(*s));
	m_remoteAccess->get("/climate/" + s->m_filename);
}


void AddClimateDataDialog::writeError() {
	QMessageBox::critical(this, tr("Write error"), tr("Cannot write climate data to user database"), QMessageBox::Ok);
}


// The path check and the question about replacing come before the first change on disk, so a
// refusal leaves the database as it was. Only a completed write leads to addStation.
void AddClimateDataDialog::addFromFile() {
	const KOR::Path target = m_widgetAddFromFile->userClimateFile();
	if (!target.isValid())
		return;
	const QString targetText = QString::fromStdString(target.str());
	const QString userDir = m_settings.m_userClimateDatabaseDir;
	// categories and the name may add levels ('/'), but never leave the user database
	bool safe = hasNoParentParts(m_widgetAddFromFile->name()) && liesInside(targetText, userDir);
	// One bad category is enough: once false, the flag stays false for the categories that follow.
	for (const QString & c : m_widgetAddFromFile->categories())
		safe = safe && hasNoParentParts(c);
	if (!safe) {
		writeError();
		return;
	}
	try {
		StationInformation station = m_widgetAddFromFile->currentStation();
		if (QFileInfo(targetText).exists()) {
			// No is the default button, and any answer but Yes keeps the existing file.
			if (QMessageBox::question(this, tr("Replace climate file"),
									  tr("The user climate database already holds the file '%1'. Replace it?").arg(targetText),
									  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
				return;
		}
		KOR::Path parentDir = target.parentPath();
		if (!parentDir.isDirectory() && !parentDir.makePath()) {
			writeError();
			return;
		}
		if (!station.writeKORFile(target)) {
			writeError();
			return;
		}
		QMessageBox::information(this, tr("Write success"), tr("Climate data written to user database"), QMessageBox::Ok);
		// The entry is filled from the file just written. completeBaseName() drops only the last
		// suffix, so "a.b.c6b" is named "a.b".
		QFileInfo written(targetText);
		station.readInfo(written, CS_USER_DATABASE, true, false);
		// named and filed as a scan of the database names and files it
		station.m_name = written.completeBaseName();
		// Taken from the directories between the database and the file, so a '/' typed in a
		// category or in the name counts as a level of its own.
		station.m_categories = relativeDirectoryNames(userDir, written.absolutePath());
		emit addStation(station);
	}
	catch (KOR::Exception &) {
		writeError();
	}
}


// Forgets the station, so that it cannot be matched with a later reply. The button is enabled
// before the message box, which blocks until it is closed.
void AddClimateDataDialog::onRequestFailed(QString message) {
	m_requestedStation.reset();
	m_pushButtonAdd->setEnabled(true);
	QMessageBox::critical(this, tr("Remote access error"), message, QMessageBox::Ok);
}


void AddClimateDataDialog::requestFinished(QByteArray data) {
	// Taken out of the member first: the message boxes in storeDownload() run an event loop, and
	// by then the member must be free. A reply with no station waiting for it is dropped.
	std::unique_ptr<StationInformation> station(std::move(m_requestedStation));
	if (station)
		storeDownload(data, *station);
	m_pushButtonAdd->setEnabled(true);
}


// Works on its own copy of the station, which it completes from the data. The data is read in
// memory before anything is written, and each KOR::Exception on the way ends in the same message
// without addStation.
void AddClimateDataDialog::storeDownload(const QByteArray & data, StationInformation station) {
	const QString title = tr("Climate data import");
	try {
		ZELM::ClimateDataLoader loader;
		// The size is given explicitly because binary data may hold zero bytes, at which a plain C
		// string would end.
		std::istringstream in(std::string(data.constData(), std::size_t(data.size())), std::ios::binary);
		loader.readClimateDataKOR(in, false);
		// City and country from the data replace those of the catalogue. This must happen before
		// the levels are put together, as both become directory names.
		station.m_city = QString::fromStdString(loader.m_city);
		station.m_countryLong = QString::fromStdString(loader.m_country);

		// the names come from the server: each must be one plain path part
		const QStringList levels = QStringList() << ClimateTreeModelRemote::continentNames(station.m_continent)
											   << station.m_countryLong << station.m_provinceLong << station.m_city;
		QStringList categories;
		// The name becomes the file name and is checked by itself; the directory levels are
		// checked in the loop.
		bool safe = isPlainPathPart(station.m_name);
		for (const QString & level : levels) {
			// Empty levels are left out, so they make no empty path part. With Europe, Germany, no
			// province and Potsdam, the directory ends in "/Europe/Germany/Potsdam".
			if (level.isEmpty())
				continue;
			safe = safe && isPlainPathPart(level);
			categories << level;
		}
		QString dir = m_settings.m_userClimateDatabaseDir;
		for (const QString & c : categories)
			dir += "/" + c;
		const QString file = dir + "/" + station.m_name + ".c6b";
		// With an empty database directory the path would start at the root, as in
		// "/Europe/Germany", so that case is refused as well.
		if (!safe || m_settings.m_userClimateDatabaseDir.isEmpty() || !liesInside(file, m_settings.m_userClimateDatabaseDir))
			throw KOR::Exception("Station names do not form a file name inside the user climate database.",
								 "[AddClimateDataDialog::storeDownload]");

		// Unlike addFromFile(), this never replaces a file: the download is dropped and no station
		// is announced.
		if (QFileInfo::exists(file)) {
			QMessageBox::information(this, title, tr("Climate file already exist. Climate not added."), QMessageBox::Ok);
			return;
		}
		if (!QFileInfo(dir).isDir() && !KOR::Path(dir.toStdString()).makePath())
			throw KOR::Exception("Cannot create directory.", "[AddClimateDataDialog::storeDownload]");
		loader.writeClimateDataKOR(KOR::Path(file.toStdString()));
		QMessageBox::information(this, title, tr("Climate added to user database."), QMessageBox::Ok);
		station.readInfo(QFileInfo(file), CS_USER_DATABASE, true, false);
		// The same list that formed the directory, so the entry is placed where its file lies.
		station.m_categories = categories;
		emit addStation(station);
	}
	catch (KOR::Exception &) {
		QMessageBox::critical(this, title, tr("Cannot read climate data."), QMessageBox::Ok);
	}
}

} // namespace ZELMGUI

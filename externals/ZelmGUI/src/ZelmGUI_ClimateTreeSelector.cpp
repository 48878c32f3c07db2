/*
 * Shows the climate databases as a tree below a row of tool buttons and filter boxes, and turns
 * selections into station records. setupUI() stores the settings, rescans the model and, if a
 * server address is set, requests a catalogue whose answer arrives later in requestFinished() or
 * requestError(). Clicks in the tree and the select functions both go through the tree's selection
 * model, whose signal leads to climateSelected. The settings kept in m_settings serve the scan,
 * the resolving of database references, the add dialog and the language of empty records.
 */
#include "ZelmGUI_ClimateTreeSelector.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeView>

#include "ZelmGUI_AddClimateDataDialog.h"
#include "ZelmGUI_ClimateItemDelegate.h"
#include "ZelmGUI_ClimateRemoteAccess.h"
#include "ZelmGUI_ClimateTableViewDialog.h"
#include "ZelmGUI_ClimateTreeModelDatabase.h"

namespace ZELMGUI {

namespace {

// The object name is more than a label: connectSlotsByName() matches it with the on_<name>_clicked
// slots, so a renamed button loses its slot without a compile error.
QToolButton * toolButton(QWidget * parent, const char * name, const char * icon) {
	QToolButton * b = new QToolButton(parent);
	b->setObjectName(name);
	b->setIcon(QIcon(icon));
	b->setText("...");
	return b;
}

} // namespace


ClimateTreeSelector::ClimateTreeSelector(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("ZELMGUI__ClimateTreeSelector");
	resize(600, 309);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	grid->setContentsMargins(0, 0, 0, 0);
	m_toolButtonExpandAll = toolButton(this, "toolButtonExpandAll", ":/gfx/ausklappen_32x32.png");
	m_toolButtonExpandAll->setToolTip(tr("Expand all"));
	m_toolButtonCollapsAll = toolButton(this, "toolButtonCollapsAll", ":/gfx/alle_einklappen_32x32.png");
	m_toolButtonCollapsAll->setToolTip(tr("Collapse all"));
	m_checkBoxShortwaveRadiation = new QCheckBox(tr("Solar radiation"), this);
	m_checkBoxShortwaveRadiation->setObjectName("checkBoxShortwaveRadiation");
	m_checkBoxShortwaveRadiation->setChecked(true);
	m_checkBoxLongwaveRadiation = new QCheckBox(tr("Longwave"), this);
	m_checkBoxLongwaveRadiation->setObjectName("checkBoxLongwaveRadiation");
	m_checkBoxRain = new QCheckBox(tr("Driving rain"), this);
	m_checkBoxRain->setObjectName("checkBoxRain");
	m_toolButtonTableView = toolButton(this, "toolButtonTableView", ":/gfx/TableView_24x24.png");
	m_toolButtonTableView->setToolTip(tr("Show the data of the selected station as a table"));
	m_toolButtonAddClimateFile = toolButton(this, "toolButtonAddClimateFile", ":/gfx/plus.png");
	m_toolButtonAddClimateFile->setToolTip(tr("Add climate data to the user climate database"));
	grid->addWidget(m_toolButtonExpandAll, 0, 1);
	grid->addWidget(m_toolButtonCollapsAll, 0, 2);
	grid->addWidget(m_checkBoxShortwaveRadiation, 0, 3);
	grid->addWidget(m_checkBoxLongwaveRadiation, 0, 4);
	grid->addWidget(m_checkBoxRain, 0, 5);
	// The expanding spacer takes the spare width, which keeps the filters at the left and the
	// table and add buttons at the right.
	grid->addItem(new QSpacerItem(341, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);
	grid->addWidget(m_toolButtonTableView, 0, 7);
	grid->addWidget(m_toolButtonAddClimateFile, 0, 8);
	m_treeView = new QTreeView(this);
	m_treeView->setObjectName("treeView");
	m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_treeView->setDropIndicatorShown(false);
	m_treeView->setAllColumnsShowFocus(true);
	m_treeView->setUniformRowHeights(true);
	m_treeView->header()->setVisible(false);
	m_treeView->header()->setStretchLastSection(true);
	m_treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	grid->addWidget(m_treeView, 1, 0, 1, 10);

	m_databaseModel = new ClimateTreeModelDatabase(this);
	m_remoteAccess = new ClimateRemoteAccess(this);
	// The selection model exists only once a model is set, so the connection has to follow.
	// Another setModel() call would bring a new selection model and this connection would have to
	// be made again.
	m_treeView->setModel(m_databaseModel);
	connect(m_treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
			&ClimateTreeSelector::onClimateSelectionChanged);
	// Off until setupUI() finds no server or the request has ended.
	m_toolButtonAddClimateFile->setEnabled(false);
	// clicked comes from the user only; code that calls setChecked() has to call
	// updateFilterFlags() itself.
	for (QCheckBox * c : {m_checkBoxShortwaveRadiation, m_checkBoxLongwaveRadiation, m_checkBoxRain})
		connect(c, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
	// Has to come after the buttons are created and named, because it searches the existing
	// children.
	QMetaObject::connectSlotsByName(this);
}


ClimateTreeSelector::~ClimateTreeSelector() {
	// A view does not own its delegate and this one has no parent, so it is deleted here. The view
	// lives on until the QWidget destructor removes the children, hence it must let go of the
	// delegate first.
	m_treeView->setItemDelegateForColumn(0, nullptr);
	delete m_delegate;
}


// May be called again with other settings: the delegate is replaced and the connections are not
// doubled.
void ClimateTreeSelector::setupUI(Settings settings) {
	m_settings = std::move(settings);
	m_remoteAccess->setBaseURL(m_settings.m_serverURL);
	// The old delegate is detached before it is deleted, so the view never holds a dangling
	// pointer. On the first call m_delegate is null and the delete does nothing.
	m_treeView->setItemDelegateForColumn(0, nullptr);
	delete m_delegate;
	m_delegate = new ClimateItemDelegate(m_settings, nullptr);
	m_treeView->setItemDelegateForColumn(0, m_delegate);
	m_databaseModel->updateData(m_settings);
	// Only items that exist already are expanded, so this follows the scan.
	m_treeView->expandAll();
	// Connected before get() so that no answer is missed; without UniqueConnection a second
	// setupUI() would make each error show two message boxes.
	connect(m_remoteAccess, &ClimateRemoteAccess::finished, this, &ClimateTreeSelector::requestFinished, Qt::UniqueConnection);
	connect(m_remoteAccess, &ClimateRemoteAccess::failed, this, &ClimateTreeSelector::requestError, Qt::UniqueConnection);
	if (m_remoteAccess->baseURL().isEmpty()) {
		// no server: local files can still be added
		m_toolButtonAddClimateFile->setEnabled(true);
		return;
	}
	m_toolButtonAddClimateFile->setEnabled(false);
	m_remoteAccess->get("/complete_climate.json");
}


// The server address and the catalogue stay as they are; a new address takes effect through
// setupUI().
void ClimateTreeSelector::setSettings(const Settings & settings) {
	m_settings = settings;
	m_databaseModel->updateData(m_settings);
}


void ClimateTreeSelector::updateData() {
	m_databaseModel->updateData(m_settings);
}


void ClimateTreeSelector::updateFilterFlags() {
	m_databaseModel->setViewFlags(m_checkBoxShortwaveRadiation->isChecked(), m_checkBoxLongwaveRadiation->isChecked(),
								  m_checkBoxRain->isChecked());
}


void ClimateTreeSelector::on_toolButtonExpandAll_clicked() {
	m_treeView->expandAll();
}


void ClimateTreeSelector::on_toolButtonCollapsAll_clicked() {
	m_treeView->collapseAll();
}


// A cleared selection, or an item without a station, is reported as an empty record in the current
// language, so receivers can tell that nothing is chosen.
void ClimateTreeSelector::onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection &) {
	const StationInformation * s = selected.indexes().isEmpty() ? nullptr
								 : m_databaseModel->stationFromIndex(selected.indexes().first());
	emit climateSelected(s ? *s : StationInformation(m_settings.m_langId));
}


// For sources other than the two databases, or a reference without the placeholder, the path is
// looked up unchanged. A station that is selected already gives true but no climateSelected, since
// the selection model reports only changes.
bool ClimateTreeSelector::selectClimateFile(const KOR::Path & reference, ClimateSource source, bool signalAllowed) {
	QString placeholder, directory;
	if (source == CS_DATABASE) {
		placeholder = climateDatabasePlaceholder();
		directory = m_settings.m_climateDatabaseDir;
	}
	else if (source == CS_USER_DATABASE) {
		placeholder = userClimateDatabasePlaceholder();
		directory = m_settings.m_userClimateDatabaseDir;
	}
	KOR::Path file = reference;
	const QString text = QString::fromStdString(reference.str());
	if (!placeholder.isEmpty() && text.startsWith(placeholder)) {
		QString rest = text.mid(placeholder.size());
		// With the directory "/db", "${Climate Database}/DE/a.c6b" leaves "/DE/a.c6b", then
		// "DE/a.c6b", and so "/db/DE/a.c6b". With the leading slash kept, absoluteFilePath() would
		// take the rest as an absolute path and ignore the directory.
		while (rest.startsWith('/') || rest.startsWith('\\'))
			rest.remove(0, 1);
		file = KOR::Path(QDir(directory).absoluteFilePath(QDir::fromNativeSeparators(rest)).toStdString());
	}
	QModelIndex idx = m_databaseModel->itemByFilename(file);
	if (!idx.isValid())
		return false;
	QItemSelectionModel * sm = m_treeView->selectionModel();
	// The former state is put back instead of plain false, so a block set by the caller survives.
	bool wasBlocked = sm->signalsBlocked();
	if (!signalAllowed)
		sm->blockSignals(true);
	sm->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	// Moves the keyboard position to the station; NoUpdate leaves the selection just made alone.
	sm->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
	sm->blockSignals(wasBlocked);
	return true;
}


// Unlike selectClimateFile() this leaves the current index where it was.
bool ClimateTreeSelector::selectByName(const QString & name) {
	QModelIndex idx = m_databaseModel->itemByName(name);
	if (!idx.isValid())
		return false;
	m_treeView->selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	return true;
}


bool ClimateTreeSelector::selectFirstStation(ClimateSource source) {
	// A std::function because the lambda calls itself. Each item is tested before its children,
	// and a branch without a match returns an invalid index, so the search goes on with the next
	// sibling.
	std::function<QModelIndex(const QModelIndex &)> first = [&](const QModelIndex & parent) -> QModelIndex {
		for (int r = 0; r < m_databaseModel->rowCount(parent); ++r) {
			QModelIndex i = m_databaseModel->index(r, 0, parent);
			const StationInformation * s = m_databaseModel->stationFromIndex(i);
			// Stations that the model marks as not selectable are passed over, but their children
			// are still searched.
			if (s && s->m_climateSource == source && (m_databaseModel->flags(i) & Qt::ItemIsSelectable))
				return i;
			QModelIndex below = first(i);
			if (below.isValid())
				return below;
		}
		return QModelIndex();
	};
	QModelIndex idx = first(QModelIndex());
	if (!idx.isValid())
		return false;
	m_treeView->selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	return true;
}


// Expects a resolved path: placeholders are not replaced here as in selectClimateFile().
bool ClimateTreeSelector::hasClimateFile(const KOR::Path & file) const {
	return m_databaseModel->itemByFilename(file).isValid();
}


// Returns a copy, so the caller's record does not depend on the model's items after a rescan.
StationInformation ClimateTreeSelector::selectedClimate() const {
	QModelIndexList sel = m_treeView->selectionModel()->selectedIndexes();
	const StationInformation * s = sel.isEmpty() ? nullptr : m_databaseModel->stationFromIndex(sel.first());
	return s ? *s : StationInformation(m_settings.m_langId);
}


void ClimateTreeSelector::requestFinished(QByteArray data) {
	// Stored before processEvents(), which may already deliver a click on the add button that
	// reads the catalogue.
	m_remoteCatalogue = QString::fromUtf8(data);
	m_toolButtonAddClimateFile->setEnabled(true);
	QCoreApplication::processEvents();
}


void ClimateTreeSelector::requestError(QString message) {
	// Drops the catalogue of an earlier request, so the add dialog gets an empty text and not old
	// entries.
	m_remoteCatalogue.clear();
	// local files can still be added
	m_toolButtonAddClimateFile->setEnabled(true);
	QMessageBox::critical(this, tr("Remote access error"), message, QMessageBox::Ok);
}


// Stations are added while exec() runs: each addStation signal reaches
// onAddStationToUserDatabase() directly, and the connection ends with the dialog.
void ClimateTreeSelector::on_toolButtonAddClimateFile_clicked() {
	AddClimateDataDialog dlg(m_settings, nullptr);
	connect(&dlg, &AddClimateDataDialog::addStation, this, &ClimateTreeSelector::onAddStationToUserDatabase);
	dlg.setJsonConfig(m_remoteCatalogue, this);
	dlg.exec();
}


// Model indexes may become invalid when the model changes, so none is kept across addItem():
// expanded items are remembered by name path and the new station is found again by its file. If it
// is not found, the parent is invalid and the loop at the end does nothing.
void ClimateTreeSelector::onAddStationToUserDatabase(StationInformation station) {
	saveExpandedState();
	const KOR::Path file(station.m_fileInfo.absoluteFilePath().toStdString());
	m_databaseModel->addItem(station, true);
	restoreExpandedState();
	// the new station is shown
	for (QModelIndex i = m_databaseModel->itemByFilename(file).parent(); i.isValid(); i = i.parent())
		m_treeView->expand(i);
}


void ClimateTreeSelector::on_toolButtonTableView_clicked() {
	StationInformation s = selectedClimate();
	if (!s.hasData())
		return;
	// Declared before the dialog so that it is destroyed after it; the dialog works with a pointer
	// to this object.
	ZELM::ClimateDataLoader loader = s.loader();
	ClimateTableViewDialog dlg(nullptr);
	dlg.show(&loader);
}


// The separator is a control character that ordinary names do not contain, so {"a b", "c"} and
// {"a", "b c"} get different keys. Siblings of the same name share a key and are expanded
// together.
QString ClimateTreeSelector::itemKey(const QModelIndex & index) const {
	return m_databaseModel->namePath(index).join(QChar(0x1f));
}


void ClimateTreeSelector::saveExpandedState() {
	m_expandedItems.clear();
	for (int r = 0; r < m_databaseModel->rowCount(); ++r)
		saveExpandedOnLevel(m_databaseModel->index(r, 0));
}


// A collapsed item ends the descent, so expanded items below it are not remembered. Every stored
// key therefore has the keys of its ancestors in the set as well.
void ClimateTreeSelector::saveExpandedOnLevel(const QModelIndex & index) {
	if (!m_treeView->isExpanded(index))
		return;
	m_expandedItems.insert(itemKey(index));
	for (int r = 0; r < m_databaseModel->rowCount(index); ++r)
		saveExpandedOnLevel(m_databaseModel->index(r, 0, index));
}


void ClimateTreeSelector::restoreExpandedState() {
	// Suppresses a repaint for every single expand; the updates must be switched on again below or
	// the tree stays frozen.
	m_treeView->setUpdatesEnabled(false);
	for (int r = 0; r < m_databaseModel->rowCount(); ++r)
		restoreExpandedOnLevel(m_databaseModel->index(r, 0));
	m_treeView->setUpdatesEnabled(true);
}


// Stopping at the first unknown key loses nothing, because saveExpandedOnLevel() stores no item
// without its ancestors. Items are only expanded here, never collapsed.
void ClimateTreeSelector::restoreExpandedOnLevel(const QModelIndex & index) {
	if (!m_expandedItems.contains(itemKey(index)))
		return;
	m_treeView->expand(index);
	for (int r = 0; r < m_databaseModel->rowCount(index); ++r)
		restoreExpandedOnLevel(m_databaseModel->index(r, 0, index));
}

} // namespace ZELMGUI

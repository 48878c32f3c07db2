/*
 * Shows the climate files of the standard and the user database as a tree whose branches are their
 * folders. updateClimateList() scans the disk into m_climateList and updateTreeView() builds the
 * rows from that list, the start level and the quantity filters, so after a change on disk the
 * list has to be updated before the tree. The list keeps no data series; withData() reads the file
 * again when a climate is handed out. Each climate row carries its absolute file path, which leads
 * back to the list entry and lets a selection survive a rebuild.
 */
#include "VlrClimateTreeSelector.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "VlrAddUserClimateDialog.h"
#include "VlrInterfaceItemDelegate.h"
#include "VlrSettings.h"
#include "VlrUserClimora.h"

namespace {

// All three roles are stored on column 0, although the climate name stands in column 1. The path
// identifies a climate, because both databases may hold the same name.
const int ROLE_PATH = Qt::UserRole;
const int ROLE_USER_DB = Qt::UserRole + 1;
const int ROLE_IS_CLIMATE = Qt::UserRole + 2;

/*! A tool button with its icon; an icon the resources lack leaves a short text instead of a blank button. */
QToolButton * toolButton(QWidget * parent, const char * name, const char * icon, const QString & fallbackText,
						 const QString & toolTip) {
	QToolButton * b = new QToolButton(parent);
	// connectSlotsByName() matches this name with the slot on_..._clicked, so a button renamed
	// here without its slot no longer reacts.
	b->setObjectName(name);
	b->setToolTip(toolTip);
	if (QFileInfo::exists(icon)) {
		b->setText("...");
		b->setIcon(QIcon(icon));
	}
	else
		b->setText(fallbackText);
	return b;
}

} // namespace


VlrClimateTreeSelector::VlrClimateTreeSelector(QWidget * parent) :
	QWidget(parent)
{
	qRegisterMetaType<VlrClimateFileInfo>();
	setObjectName("VlrClimateTreeSelector");
	resize(600, 309);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	grid->setContentsMargins(0, 0, 0, 0);
	QHBoxLayout * level = new QHBoxLayout;
	QLabel * label = new QLabel(tr("Start level"), this);
	label->setObjectName("label");
	m_spinBox = new QSpinBox(this);
	m_spinBox->setObjectName("spinBox");
	m_spinBox->setMinimum(1);
	level->addWidget(label);
	level->addWidget(m_spinBox);
	grid->addLayout(level, 0, 0);
	grid->addWidget(toolButton(this, "toolButtonExpandAll", ":/gfx/symbols/ausklappen_32x32/ausklappen_32x32.png", "+",
							   tr("Expand all")), 0, 1);
	grid->addWidget(toolButton(this, "toolButtonCollapsAll", ":/gfx/symbols/alle_einklappen_32x32/alle_einklappen_32x32.png", "-",
							   tr("Collapse all")), 0, 2);
	m_checkBoxShortwaveRadiation = new QCheckBox(tr("Solar radiation"), this);
	m_checkBoxShortwaveRadiation->setObjectName("checkBoxShortwaveRadiation");
	// Checked from the start, so the first tree already leaves out climates without solar
	// radiation.
	m_checkBoxShortwaveRadiation->setChecked(true);
	m_checkBoxLongwaveRadiation = new QCheckBox(tr("Longwave"), this);
	m_checkBoxLongwaveRadiation->setObjectName("checkBoxLongwaveRadiation");
	m_checkBoxRain = new QCheckBox(tr("Driving rain"), this);
	m_checkBoxRain->setObjectName("checkBoxRain");
	grid->addWidget(m_checkBoxShortwaveRadiation, 0, 3);
	grid->addWidget(m_checkBoxLongwaveRadiation, 0, 4);
	grid->addWidget(m_checkBoxRain, 0, 5);
	grid->addItem(new QSpacerItem(341, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);
	grid->addWidget(toolButton(this, "toolButtonAddClimateFile", ":/gfx/actions/24x24/plus.png", tr("Add..."),
							   tr("Adds a climate file to the user climate database.")), 0, 7);
	m_toolButtonUserClimora = toolButton(this, "toolButtonUserClimora", ":/gfx/actions/32x32/edit_32x32.png", tr("Manage..."),
										 tr("User climate database"));
	grid->addWidget(m_toolButtonUserClimora, 0, 8);
	m_treeWidget = new QTreeWidget(this);
	m_treeWidget->setObjectName("treeWidget");
	m_treeWidget->setColumnCount(2);
	m_treeWidget->header()->hide();
	m_treeWidget->setSelectionMode(QAbstractItemView::SingleSelection);
	grid->addWidget(m_treeWidget, 1, 0, 1, 9);

	m_treeWidget->setItemDelegateForColumn(0, new VlrInterfaceItemDelegate(this));
	m_treeWidget->setUniformRowHeights(true);
	connect(m_treeWidget, &QTreeWidget::itemSelectionChanged, this, &VlrClimateTreeSelector::onClimateSelectionChanged);
	m_spinBox->blockSignals(true);
	m_spinBox->setValue(1);
	m_spinBox->blockSignals(false);
	// The list comes first: it sets the range of the spin box and is the source of the rows.
	updateClimateList();
	updateTreeView();
	for (QCheckBox * c : { m_checkBoxShortwaveRadiation, m_checkBoxLongwaveRadiation, m_checkBoxRain })
		connect(c, &QCheckBox::clicked, this, &VlrClimateTreeSelector::updateTreeView);
	// Has to follow the creation of the children, because it finds them by their object names.
	QMetaObject::connectSlotsByName(this);
}


bool VlrClimateTreeSelector::categoriesFromDirectory(const QDir & root, const QDir & fileDir, QStringList & categories) {
	categories.clear();
	// Whole path parts are compared, so /db/climate2 does not pass as a folder of /db/climate.
	// With that root, /db/climate/Europe/Germany gives the categories Europe and Germany, and the
	// root itself gives true with an empty list. Case matters in the comparison.
	const QStringList rootParts = QDir::toNativeSeparators(root.absolutePath()).split(QDir::separator(), Qt::SkipEmptyParts);
	const QStringList fileParts = QDir::toNativeSeparators(fileDir.absolutePath()).split(QDir::separator(), Qt::SkipEmptyParts);
	if (fileParts.size() < rootParts.size())
		return false;
	for (int i = 0; i < rootParts.size(); ++i) {
		if (rootParts[i] != fileParts[i])
			return false;
	}
	for (int i = rootParts.size(); i < fileParts.size(); ++i)
		categories << fileParts[i];
	return true;
}


void VlrClimateTreeSelector::updateClimateList() {
	// The previous entries serve as a cache: a file whose path, size and modification time are
	// unchanged is taken over without being parsed again. Entries of files that have disappeared
	// are dropped with this vector.
	std::vector<Entry> old;
	old.swap(m_climateList);
	VlrSettings & settings = VlrSettings::instance();
	const QString roots[2] = { settings.m_directories[VlrSettings::DT_ClimateDB], settings.m_directories[VlrSettings::DT_UserClimateDB] };
	int maxCategories = 0;
	// The index is also the number kept in m_database: 0 for the standard, 1 for the user
	// database. A directory that is not set or does not exist adds nothing.
	for (int db = 0; db < 2; ++db) {
		if (roots[db].isEmpty() || !QDir(roots[db]).exists())
			continue;
		QStringList files;
		VlrSettings::collectFiles(roots[db], "c6b", files);
		for (const QString & path : files) {
			const QFileInfo fi(path);
			auto same = std::find_if(old.begin(), old.end(), [&](const Entry & e) {
				return e.m_info.m_fileInfo.absoluteFilePath() == path && e.m_size == fi.size() && e.m_modified == fi.lastModified();
			});
			Entry entry;
			if (same != old.end())
				entry = *same;
			else {
				entry.m_info.m_fileName = fi.fileName();
				// Cut at the first dot, just as baseName() does in selectClimate(); if the two
				// differed, climates could not be found by path. Site.A.c6b is listed as Site.
				entry.m_info.m_name = fi.fileName().section('.', 0, 0);
				entry.m_info.m_database = db;
				try {
					entry.m_info.readInfo(fi, true, false);
				}
				catch (KOR::Exception & ex) {
					if (db == 0) {
						ex.writeMessageStackToError();
						KOR::message(KOR::FormatText("Error in climate data set '%1'.\n").arg(path.toStdString()),
									 KOR::MSG_WARNING, "[VlrClimateTreeSelector::updateClimateList]", 0);
					}
					else
						KOR::message(KOR::FormatText("Error in climate data set '%1'.\n%2").arg(path.toStdString()).arg(ex.what()),
									 KOR::MSG_WARNING, "[VlrClimateTreeSelector::updateClimateList]", 0);
					// An unreadable file costs only its own entry. It is not cached, so the next
					// scan tries it and reports it again.
					continue;
				}
				// only header and data status are kept; the data are read again when handed out
				for (std::vector<double> & v : entry.m_info.m_loader.m_data)
					std::vector<double>().swap(v);
				// Swapping with an empty temporary releases the memory, whereas clear() would keep
				// the capacity.
				std::vector<double>().swap(entry.m_info.m_loader.m_skyCover);
				entry.m_size = fi.size();
				entry.m_modified = fi.lastModified();
				if (!categoriesFromDirectory(QDir(roots[db]), fi.absoluteDir(), entry.m_info.m_categories))
					continue;
			}
			maxCategories = std::max(maxCategories, int(entry.m_info.m_categories.size()));
			m_climateList.push_back(entry);
		}
	}
	// a spin box whose maximum fell below its minimum could not be used any more
	const int maximum = std::max(1, maxCategories);
	// Lowering the maximum can reduce the value and so trigger on_spinBox_valueChanged(), which
	// rebuilds the tree; the list therefore has to be complete by now. If the deepest climate has
	// two categories, the maximum is 2.
	if (m_spinBox->maximum() != maximum)
		m_spinBox->setMaximum(maximum);
}


QPixmap VlrClimateTreeSelector::quantityStrip(const VlrClimateFileInfo & info, int height) {
	if (height <= 0)
		return QPixmap();
	// Five segments of 6 pixels fill 30 of the 36; the rest stays transparent. A quantity that is
	// absent leaves its place empty, so a colour has the same position in every row. The humidity
	// segment also needs temperature.
	QPixmap pm(36, height);
	pm.fill(QColor(255, 255, 255, 0));
	QPainter p(&pm);
	p.setPen(Qt::NoPen);
	auto segment = [&](int x, bool drawn, const char * color) {
		if (drawn) {
			p.setBrush(QColor(color));
			p.drawRect(x, 0, 6, height);
		}
	};
	segment(0, info.hasTemperature(), "#e00000");
	segment(6, info.hasTemperature() && info.hasRelativeHumidity(), "#5e8deb");
	segment(12, info.hasSolarRadiation(), "#ffee00");
	segment(18, info.hasLongWaveRadiation(), "#8c0098");
	segment(24, info.hasDrivingRain(), "#3bd700");
	return pm;
}


void VlrClimateTreeSelector::updateTreeView() {
	// The rows are about to be deleted, so the selection is remembered by path, not by item.
	QString remembered;
	if (!m_treeWidget->selectedItems().isEmpty())
		remembered = m_treeWidget->selectedItems().first()->data(0, ROLE_PATH).toString();
	// Keeps clearing and filling the tree from reaching onClimateSelectionChanged(), which would
	// read files and report climates nobody picked.
	m_treeWidget->blockSignals(true);
	m_treeWidget->clear();
	// The start level counts from 1 and says which category becomes the top row. For Europe,
	// Germany level 1 gives s = 0 and both branches, level 2 gives s = 1 and only Germany. A
	// climate with no category left at that level becomes a top row itself.
	const int s = m_spinBox->value() - 1;
	for (const Entry & e : m_climateList) {
		const VlrClimateFileInfo & info = e.m_info;
		// A checked box demands its quantity, an unchecked one demands nothing. The file is looked
		// up again because it may have been removed since the scan.
		if ((m_checkBoxShortwaveRadiation->isChecked() && !info.hasSolarRadiation()) ||
			(m_checkBoxLongwaveRadiation->isChecked() && !info.hasLongWaveRadiation()) ||
			(m_checkBoxRain->isChecked() && !info.hasDrivingRain()) || !info.m_fileInfo.exists())
			continue;
		QTreeWidgetItem * parent = nullptr;
		for (int i = s; i < info.m_categories.size(); ++i) {
			QTreeWidgetItem * found = nullptr;
			const int n = parent == nullptr ? m_treeWidget->topLevelItemCount() : parent->childCount();
			// Reusing a sibling with the same text gathers the climates of a folder under one
			// node. It also joins folders of equal name from both databases, and from different
			// parents when the start level hides those.
			for (int k = 0; k < n && found == nullptr; ++k) {
				QTreeWidgetItem * c = parent == nullptr ? m_treeWidget->topLevelItem(k) : parent->child(k);
				if (c->text(0) == info.m_categories[i] && !c->data(0, ROLE_IS_CLIMATE).toBool())
					found = c;
			}
			if (found == nullptr) {
				found = parent == nullptr ? new QTreeWidgetItem(m_treeWidget) : new QTreeWidgetItem(parent);
				found->setText(0, info.m_categories[i]);
				// Without the selectable flag a category cannot become the selection, so a
				// selected row is a climate.
				found->setFlags(Qt::ItemIsEnabled);
				found->setData(0, ROLE_IS_CLIMATE, false);
			}
			parent = found;
		}
		QTreeWidgetItem * item = parent == nullptr ? new QTreeWidgetItem(m_treeWidget) : new QTreeWidgetItem(parent);
		item->setText(1, info.m_name);
		item->setForeground(1, info.m_database == 1 ? Qt::blue : Qt::black);
		item->setFlags(item->flags() | Qt::ItemIsEnabled);
		item->setData(0, ROLE_PATH, info.m_fileInfo.absoluteFilePath());
		item->setData(0, ROLE_USER_DB, info.m_database == 1);
		item->setData(0, ROLE_IS_CLIMATE, true);
		// A font height of 16 gives a strip of 14 pixels; at 2 or less the pixmap is null and the
		// warning icon takes its place.
		const QPixmap strip = quantityStrip(info, QFontMetrics(item->font(1)).height() - 2);
		if (strip.isNull())
			item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
		else
			item->setData(0, Qt::DecorationRole, strip);
	}
	m_treeWidget->expandAll();
	m_treeWidget->resizeColumnToContents(0);
	m_treeWidget->blockSignals(false);
	if (!remembered.isEmpty()) {
		// Restoring the selection is silent, as the climate has not changed. If its row is gone,
		// through a filter or a missing file, an empty climate tells the receivers that nothing is
		// selected any more.
		selectClimate(remembered);
		if (m_treeWidget->selectedItems().isEmpty())
			emit climateSelected(VlrClimateFileInfo());
	}
}


bool VlrClimateTreeSelector::selectClimateFile(const QString & climateName) {
	// Only column 1 is searched, where categories have no text. When a name occurs more than once,
	// the first match is taken; selectClimate() tells them apart by path.
	const QList<QTreeWidgetItem *> found = m_treeWidget->findItems(climateName, Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive, 1);
	if (found.isEmpty())
		return false;
	const QList<QTreeWidgetItem *> selected = m_treeWidget->selectedItems();
	if (selected.size() == 1 && selected.first() == found.first())
		return true;
	// Signals are blocked, so the caller gets no climateSelected() for a selection made by code.
	m_treeWidget->blockSignals(true);
	m_treeWidget->clearSelection();
	m_treeWidget->scrollToItem(found.first());
	found.first()->setSelected(true);
	m_treeWidget->blockSignals(false);
	return true;
}


bool VlrClimateTreeSelector::selectClimate(const QString & filePath) {
	// The name narrows the search and the path decides. It is compared as text, so it has to be
	// written like the absolute path stored in the row.
	const QList<QTreeWidgetItem *> found = m_treeWidget->findItems(QFileInfo(filePath).baseName(),
		Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive, 1);
	if (found.isEmpty())
		return false;
	m_treeWidget->blockSignals(true);
	// From here on the old selection is lost even if no path matches; with an unknown name the
	// method has already returned and left it alone.
	m_treeWidget->clearSelection();
	bool ok = false;
	for (QTreeWidgetItem * item : found) {
		if (item->data(0, ROLE_PATH).toString() == filePath) {
			m_treeWidget->scrollToItem(item);
			item->setSelected(true);
			ok = true;
			break;
		}
	}
	m_treeWidget->blockSignals(false);
	return ok;
}


bool VlrClimateTreeSelector::selectFirstClimate() {
	// The iterator visits parents before their children, so category rows are met first and have
	// to be passed over. An empty tree gives false.
	for (QTreeWidgetItemIterator it(m_treeWidget); *it != nullptr; ++it) {
		if ((*it)->data(0, ROLE_IS_CLIMATE).toBool())
			return selectClimate((*it)->data(0, ROLE_PATH).toString());
	}
	return false;
}


VlrClimateFileInfo VlrClimateTreeSelector::climateInfo(const QString & filePath) const {
	// The entry found here has its header but no data series; an unknown path gives an empty
	// object, which withData() recognises by its empty file path.
	for (const Entry & e : m_climateList) {
		if (e.m_info.m_fileInfo.absoluteFilePath() == filePath)
			return e.m_info;
	}
	return VlrClimateFileInfo();
}


VlrClimateFileInfo VlrClimateTreeSelector::withData(const QString & filePath) const {
	VlrClimateFileInfo info = climateInfo(filePath);
	if (info.m_fileInfo.filePath().isEmpty())
		return info;
	// Reading goes into a copy with a fresh loader, so a failure halfway leaves info intact and
	// the caller still gets the header, though without data.
	VlrClimateFileInfo full = info;
	full.m_loader = ZELM::ClimateDataLoader();
	try {
		full.readInfo(info.m_fileInfo, true, false);
		return full;
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		return info;
	}
}


VlrClimateFileInfo VlrClimateTreeSelector::currentClimate() const {
	const QList<QTreeWidgetItem *> selected = m_treeWidget->selectedItems();
	if (selected.isEmpty())
		return VlrClimateFileInfo();
	// Reads the file from disk at each call, so callers that need the climate repeatedly do better
	// to keep the result.
	return withData(selected.first()->data(0, ROLE_PATH).toString());
}


void VlrClimateTreeSelector::setUserClimoraButtonVisible(bool visible) {
	m_toolButtonUserClimora->setVisible(visible);
}


void VlrClimateTreeSelector::update() {
	// Called on this class, this scans the databases again instead of scheduling a repaint as
	// QWidget::update() does.
	updateClimateList();
	updateTreeView();
}


void VlrClimateTreeSelector::on_spinBox_valueChanged(int) {
	// The level affects only the grouping, so the existing list is enough and no directory is
	// scanned.
	updateTreeView();
}


void VlrClimateTreeSelector::on_toolButtonExpandAll_clicked() {
	m_treeWidget->expandAll();
}


void VlrClimateTreeSelector::on_toolButtonCollapsAll_clicked() {
	m_treeWidget->collapseAll();
}


void VlrClimateTreeSelector::onClimateSelectionChanged() {
	const QList<QTreeWidgetItem *> selected = m_treeWidget->selectedItems();
	// Clearing the selection is not reported here; updateTreeView() itself announces a climate
	// that has vanished.
	if (selected.isEmpty() || !selected.first()->data(0, ROLE_IS_CLIMATE).toBool())
		return;
	emit climateSelected(withData(selected.first()->data(0, ROLE_PATH).toString()));
}


void VlrClimateTreeSelector::on_toolButtonUserClimora_clicked() {
	VlrUserClimora dlg(nullptr);
	dlg.exec();
}


void VlrClimateTreeSelector::on_toolButtonAddClimateFile_clicked() {
	VlrAddUserClimateDialog dlg(this);
	if (dlg.exec() == QDialog::Accepted) {
		// The new file is not in the list until the scan, so rebuilding the tree alone would not
		// show it. A cancelled dialog leaves both as they are.
		updateClimateList();
		updateTreeView();
	}
}

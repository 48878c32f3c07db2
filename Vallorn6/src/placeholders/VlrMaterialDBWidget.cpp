/*
 * Lists the material files of both databases and hands the chosen one over by signal. Each show
 * event refills the list from the settings, storing with every item the path reference that
 * addSelected() later puts into the emitted material. Adding does not close the dialog, so several
 * materials can be taken in one session. The filter calls change only the label.
 */
#include "VlrMaterialDBWidget.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "VlrSettings.h"

VlrMaterialDBWidget::VlrMaterialDBWidget(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrMaterialDBWidget");
	setWindowTitle(tr("Material database"));
	resize(600, 500);
	QVBoxLayout * lay = new QVBoxLayout(this);
	QLabel * note = new QLabel(tr("The material database browser is not available yet. Select a material file of the "
								  "databases and add it to the project."), this);
	note->setWordWrap(true);
	lay->addWidget(note);
	labelFilter = new QLabel(this);
	labelFilter->setObjectName("labelFilter");
	lay->addWidget(labelFilter);
	listWidgetMaterials = new QListWidget(this);
	listWidgetMaterials->setObjectName("listWidgetMaterials");
	lay->addWidget(listWidgetMaterials, 1);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
	pushButtonAdd = buttons->addButton(tr("Add to project"), QDialogButtonBox::ActionRole);
	pushButtonAdd->setObjectName("pushButtonAdd");
	lay->addWidget(buttons);
	// Close carries the reject role, but ends the dialog as accepted: materials were already
	// handed over one by one, and there is nothing to cancel.
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
	connect(pushButtonAdd, &QPushButton::clicked, this, &VlrMaterialDBWidget::addSelected);
	connect(listWidgetMaterials, &QListWidget::itemDoubleClicked, this, &VlrMaterialDBWidget::addSelected);
}


void VlrMaterialDBWidget::setFilters(const VlrNewProjectWizardSeed::MaterialEntry & entry, bool hygrothermal) {
	// Both arguments go into one arg() call, so a source name that itself contains %2 is inserted
	// unchanged.
	labelFilter->setText(tr("Materials like '%1' (%2)").arg(entry.m_sourceName,
		hygrothermal ? tr("hygrothermal") : tr("thermal")));
}


void VlrMaterialDBWidget::resetFilters() {
	labelFilter->clear();
}


void VlrMaterialDBWidget::showEvent(QShowEvent * event) {
	updateMaterials();
	QDialog::showEvent(event);
}


void VlrMaterialDBWidget::updateMaterials() {
	listWidgetMaterials->clear();
	const VlrSettings & s = VlrSettings::instance();
	const struct {
		const std::vector<VlrMaterialDBEntry> *	list;
		VlrSettings::DirectoryType				dir;
		const char *							placeholder;
	} dbs[] = {
		{ &s.m_materialDB, VlrSettings::DT_MaterialDB, "${Material Database}" },
		{ &s.m_userMaterialDB, VlrSettings::DT_UserMaterialDB, "${User Material Database}" }
	};
	for (const auto & db : dbs) {
		// find() because the settings are const here; a database without a directory entry gets an
		// empty dir and keeps plain file paths.
		const auto it = s.m_directories.find(db.dir);
		const QString dir = it == s.m_directories.end() ? QString() : it->second;
		for (const VlrMaterialDBEntry & e : *db.list) {
			QString reference = e.filePath();
			try {
				// Replaces the database directory by its placeholder: with dir /db, the file
				// /db/brick.m6 becomes ${Material Database}/brick.m6.
				if (!dir.isEmpty())
					reference = QString::fromStdString((KOR::Path(db.placeholder)
						/ KOR::Path(e.filePath().toStdString()).relativePath(KOR::Path(dir.toStdString()))).str());
			}
			catch (KOR::Exception &) {
				// outside its database: the absolute path
			}
			// Passing the list as parent also appends the item. Only the last suffix is dropped:
			// brick.v2.m6 is shown as brick.v2.
			QListWidgetItem * item = new QListWidgetItem(QFileInfo(e.filePath()).completeBaseName(), listWidgetMaterials);
			item->setData(Qt::UserRole, reference);
			item->setToolTip(reference);
		}
	}
	// Preselects a row so that the add button works at once; with an empty list there is no
	// current item and addSelected() returns without a signal.
	if (listWidgetMaterials->count() > 0)
		listWidgetMaterials->setCurrentRow(0);
}


void VlrMaterialDBWidget::addSelected() {
	QListWidgetItem * item = listWidgetMaterials->currentItem();
	if (item == nullptr)
		return;
	VALLORN::MaterialReference m;
	// The name is the file's base name and the colour below is the same for every material; the
	// material file itself is not opened here.
	m.m_name = item->text().toStdString();
	m.m_filePath = KOR::Path(item->data(Qt::UserRole).toString().toStdString());
	m.m_color = KOR::Color(0xff808080u);
	emit materialAddedFromDB(m);
}

/*
 * Lets the user edit three directories and shows three more that cannot be edited here. The
 * constructor builds all six selectors, updateUi() copies the paths from the directory map of
 * VlrSettings into them, and storeConfig() takes the way back for the three user directories only.
 * Storing is all or nothing: each user path is checked first, and the map changes only when none
 * was refused. The selectors hold the edited text in between, so updateUi() has to run before
 * storeConfig(), or empty fields are refused.
 */
#include "VlrPreferencesPageDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrSettings.h"

namespace {

// The setting for native dialogs is read once, when the selector is built; this function does not
// pass on a later change of it. The object name is set by hand because the widgets are created in
// code, without a form file.
Wendle::BrowseFilenameWidget * directorySelector(QWidget * parent, const char * name, int minHeight) {
	Wendle::BrowseFilenameWidget * w = new Wendle::BrowseFilenameWidget(parent);
	w->setObjectName(name);
	w->setMinimumHeight(minHeight);
	w->setup(QString(), false, true, QString(), VlrSettings::instance().m_dontUseNativeDialogs);
	return w;
}

QLabel * wrappedLabel(const QString & text, QWidget * parent) {
	QLabel * l = new QLabel(text, parent);
	l->setWordWrap(true);
	return l;
}

} // namespace


VlrPreferencesPageDirectories::VlrPreferencesPageDirectories(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrPreferencesPageDirectories");
	QVBoxLayout * lay = new QVBoxLayout(this);

	QGroupBox * groupBox_2 = new QGroupBox(tr("User-defined directories"), this);
	groupBox_2->setObjectName("groupBox_2");
	QGridLayout * g = new QGridLayout(groupBox_2);
	filepathUserMatDB = directorySelector(groupBox_2, "filepathUserMatDB", 25);
	filepathUserClimateDB = directorySelector(groupBox_2, "filepathUserClimateDB", 25);
	filepathTemplatesDB = directorySelector(groupBox_2, "filepathTemplatesDB", 25);
	g->addWidget(wrappedLabel(tr("<html><head/><body><p>User material database directory (replaces the <span style=\" "
								 "font-style:italic;\">${User Material Database}</span> placeholder):</p></body></html>"),
							  groupBox_2), 0, 0);
	g->addWidget(filepathUserMatDB, 1, 0);
	g->addWidget(wrappedLabel(tr("<html><head/><body><p>User climate data directory (replaces the <span style=\" "
								 "font-style:italic;\">${User Climate Database}</span> placeholder):</p></body></html>"),
							  groupBox_2), 2, 0);
	g->addWidget(filepathUserClimateDB, 3, 0);
	g->addWidget(new QLabel(tr("Directory for templates:"), groupBox_2), 4, 0);
	g->addWidget(filepathTemplatesDB, 5, 0);
	lay->addWidget(groupBox_2);

	QGroupBox * groupBox = new QGroupBox(tr("Built-in storage locations"), this);
	groupBox->setObjectName("groupBox");
	QVBoxLayout * v = new QVBoxLayout(groupBox);
	QLabel * caution = wrappedLabel(tr("<html><head/><body><p><span style=\" font-weight:600;\">Caution</span></p><p>Changing "
									   "built-in installation paths will cause problems when updating the software. The "
									   "installer will only write into the standard installation paths and you may need to "
									   "manually copy updated materials/climate data to your custom directories. Hence, "
									   "editing is disabled in the user interface.</p></body></html>"), groupBox);
	// The palette is copied, changed and set again, since a widget's own palette can only be read.
	// Active and Inactive get the same red so that the text keeps its colour when the window loses
	// the focus; Disabled gets grey.
	QPalette pal = caution->palette();
	pal.setColor(QPalette::Active, QPalette::WindowText, QColor(204, 0, 0));
	pal.setColor(QPalette::Inactive, QPalette::WindowText, QColor(204, 0, 0));
	pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
	caution->setPalette(pal);
	v->addWidget(caution);
	filepathMatDB = directorySelector(groupBox, "filepathMatDB", 20);
	filepathClimateDB = directorySelector(groupBox, "filepathClimateDB", 20);
	filepathExamples = directorySelector(groupBox, "filepathExamples", 20);
	v->addWidget(wrappedLabel(tr("<html><head/><body><p>Material database directory (replaces the <span style=\" "
								 "font-style:italic;\">${Material Database}</span> placeholder):</p></body></html>"), groupBox));
	v->addWidget(filepathMatDB);
	v->addWidget(wrappedLabel(tr("<html><head/><body><p>Climate database directory (replaces the <span style=\" "
								 "font-style:italic;\">${Climate Database}</span> placeholder):</p></body></html>"), groupBox));
	v->addWidget(filepathClimateDB);
	v->addWidget(wrappedLabel(tr("<html><head/><body><p>Examples directory:</p></body></html>"), groupBox));
	v->addWidget(filepathExamples);
	// storeConfig() does not read these three selectors back, so text typed into them would be
	// lost; read-only keeps the display equal to the settings.
	for (Wendle::BrowseFilenameWidget * w : { filepathMatDB, filepathClimateDB, filepathExamples })
		w->setReadOnly(true);
	lay->addWidget(groupBox);
	lay->addStretch(1);
	setTabOrder(filepathUserMatDB, filepathUserClimateDB);
}


void VlrPreferencesPageDirectories::updateUi() {
	// A non-const reference is needed because operator[] on the map adds an empty entry for a key
	// that is absent. Such a directory appears as an empty field, which storeConfig() refuses if
	// it is one of the user directories.
	std::map<VlrSettings::DirectoryType, QString> & d = VlrSettings::instance().m_directories;
	filepathUserMatDB->setFilename(d[VlrSettings::DT_UserMaterialDB]);
	filepathUserClimateDB->setFilename(d[VlrSettings::DT_UserClimateDB]);
	filepathTemplatesDB->setFilename(d[VlrSettings::DT_Templates]);
	filepathMatDB->setFilename(d[VlrSettings::DT_MaterialDB]);
	filepathClimateDB->setFilename(d[VlrSettings::DT_ClimateDB]);
	filepathExamples->setFilename(d[VlrSettings::DT_Examples]);
}


bool VlrPreferencesPageDirectories::storeConfig() {
	const std::pair<VlrSettings::DirectoryType, Wendle::BrowseFilenameWidget *> user[] = {
		{ VlrSettings::DT_UserMaterialDB, filepathUserMatDB },
		{ VlrSettings::DT_UserClimateDB, filepathUserClimateDB },
		{ VlrSettings::DT_Templates, filepathTemplatesDB }
	};
	// an empty or unusable directory would make every reference through its placeholder fail
	for (const auto & u : user) {
		// Blanks around the path are dropped before the checks, so a field with only blanks counts
		// as empty. The storing loop below trims in the same way, so the checked path is the
		// stored one.
		const QString dir = u.second->filename().trimmed();
		const QString name = QString::fromLatin1(VlrSettings::PLACEHOLDER_NAMES[u.first]);
		if (dir.isEmpty()) {
			QMessageBox::critical(this, tr("Invalid directory"), tr("The directory for '%1' must not be empty.").arg(name));
			u.second->lineEdit()->setFocus();
			return false;
		}
		// An existing directory passes without mkpath(), which otherwise creates missing parent
		// directories too. A path that names a plain file fails both tests. Directories made here
		// stay on disk even if a later entry is refused: with a new first path and an empty third
		// one, the first directory is created but no setting changes.
		if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
			// Both texts go into one arg() call, which replaces the markers in a single pass; a
			// path that itself contains "%2" is therefore shown unchanged.
			QMessageBox::critical(this, tr("Invalid directory"),
								  tr("The directory '%1' for '%2' cannot be created.").arg(dir, name));
			u.second->lineEdit()->setFocus();
			return false;
		}
	}
	// Reached only when all three entries passed. Storing inside the checking loop would leave the
	// settings half changed after a refusal.
	for (const auto & u : user)
		VlrSettings::instance().m_directories[u.first] = u.second->filename().trimmed();
	return true;
}

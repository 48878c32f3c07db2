/*
 * Lets the user pick a climate file, name it and sort it into categories, and writes it into the
 * user climate database. Choosing a file reads it at once into a loader held by the dialog and
 * unlocks the name and category inputs. Edits to these inputs refresh a preview in the tree of
 * existing files, without touching the disk. The OK button then builds the target path from the
 * same inputs and writes the data already read, so nothing can be written before a successful
 * read.
 */
#include "VlrAddUserClimateDialog.h"

#include <set>

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MultiLanguageString.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_FileTreeSelector.h>

#include "VlrPathFromQString.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"
#include "VlrUserClimateTarget.h"

// Builds the widgets, fills them from the settings and the database directory, and connects the
// input signals last, so that filling the combo boxes does not start preview updates.
VlrAddUserClimateDialog::VlrAddUserClimateDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrAddUserClimateDialog");
	setWindowTitle(tr("Add climate file to user climate database"));
	resize(800, 571);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout_2");

	QHBoxLayout * top = new QHBoxLayout;
	QLabel * l10 = new QLabel(tr("Climate file"), this);
	l10->setObjectName("label_10");
	m_editClimatePath = new Wendle::BrowseFilenameWidget(this);
	m_editClimatePath->setObjectName("editClimatePath");
	top->addWidget(l10);
	top->addWidget(m_editClimatePath, 1);
	grid->addLayout(top, 0, 0, 1, 2);

	QGroupBox * treeBox = new QGroupBox(tr("Current user climate"), this);
	treeBox->setObjectName("groupBoxUserClimateTree");
	QVBoxLayout * tl = new QVBoxLayout(treeBox);
	m_widgetFileSelector = new Wendle::FileTreeSelector(treeBox);
	m_widgetFileSelector->setObjectName("widgetFileSelector");
	m_widgetFileSelector->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
	m_widgetFileSelector->setMinimumWidth(200);
	tl->addWidget(m_widgetFileSelector, 1);
	grid->addWidget(treeBox, 1, 0);

	m_groupBoxNameCategory = new QGroupBox(tr("Name and category"), this);
	m_groupBoxNameCategory->setObjectName("groupBoxNameCategory");
	QGridLayout * g = new QGridLayout(m_groupBoxNameCategory);
	g->setObjectName("gridLayout");
	// Creates a label inside the name and category group, so the group box must exist before the
	// first call.
	auto label = [this](const char * name, const QString & text) {
		QLabel * lbl = new QLabel(text, m_groupBoxNameCategory);
		lbl->setObjectName(name);
		return lbl;
	};
	m_lineEditCountry = new QLineEdit(m_groupBoxNameCategory);
	m_lineEditCountry->setObjectName("lineEditCountry");
	m_lineEditCountry->setReadOnly(true);
	m_lineEditCity = new QLineEdit(m_groupBoxNameCategory);
	m_lineEditCity->setObjectName("lineEditCity");
	m_lineEditCity->setReadOnly(true);
	m_lineEditFileName = new QLineEdit(m_groupBoxNameCategory);
	m_lineEditFileName->setObjectName("lineEditFileName");
	g->addWidget(label("label", tr("Country")), 0, 0);
	g->addWidget(m_lineEditCountry, 0, 1);
	g->addWidget(label("label_2", tr("City")), 1, 0);
	g->addWidget(m_lineEditCity, 1, 1);
	g->addWidget(label("label_3", tr("Name and categories")), 2, 0, 1, 2);
	QLabel * hint = label("label_4", tr("The categories will be used as directories. Maximum 4 categories are possible. "
										"Empty categories will not be used."));
	hint->setWordWrap(true);
	g->addWidget(hint, 3, 0, 1, 2);
	g->addWidget(label("label_9", tr("Name")), 4, 0);
	g->addWidget(m_lineEditFileName, 4, 1);
	const char * const labelNames[4] = { "label_5", "label_6", "label_7", "label_8" };
	for (int i = 0; i < 4; ++i) {
		QComboBox * c = new QComboBox(m_groupBoxNameCategory);
		c->setObjectName(QString("comboBoxCategory%1").arg(i + 1));
		c->setEditable(true);
		// as wide as the widest category the database holds
		c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
		m_comboBoxCategory[std::size_t(i)] = c;
		g->addWidget(label(labelNames[i], tr("Category %1").arg(i + 1)), 5 + i, 0);
		g->addWidget(c, 5 + i, 1);
	}
	QHBoxLayout * upd = new QHBoxLayout;
	upd->addStretch(1);
	QPushButton * update = new QPushButton(tr("Update"), m_groupBoxNameCategory);
	// The slot on_pushButtonUpdate_clicked() is found through this object name by
	// connectSlotsByName() at the end of the constructor; if one of the two is renamed alone, the
	// button does nothing.
	update->setObjectName("pushButtonUpdate");
	upd->addWidget(update);
	g->addLayout(upd, 9, 1);
	g->setRowStretch(10, 1);
	// a window's minimum height leaves out what a wrapped text needs at the width it gets: the
	// hint keeps the height of its lines in the narrowest group
	const QMargins m = g->contentsMargins();
	// Measured after the last row has been added, because the rows determine how narrow the group
	// can become.
	const int narrowest = m_groupBoxNameCategory->minimumSizeHint().width() - m.left() - m.right();
	hint->setMinimumHeight(hint->heightForWidth(std::max(narrowest, hint->minimumSizeHint().width())));
	grid->addWidget(m_groupBoxNameCategory, 1, 1);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrAddUserClimateDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	grid->addWidget(m_buttonBox, 2, 0, 1, 2);

	// Replaces the fixed start size by half the available screen in both directions: 1920 x 1040
	// gives 960 x 520. Without a screen the fixed size stays.
	if (QScreen * screen = VlrScreenFit::screenOfWidget(this)) {
		const QRect r = screen->availableGeometry();
		resize(qRound(r.width() / 2.0), qRound(r.height() / 2.0));
	}

	VlrSettings & settings = VlrSettings::instance();
	m_editClimatePath->setup(QString(), true, true, tr("Climate files (*.c6b *.wac *.epw);; All files (*.*)"),
							 settings.m_dontUseNativeDialogs);
	// files to add stay shown: they are the preview of where the new file goes
	m_widgetFileSelector->setOption(Wendle::FileTreeSelector::ShowHiddenFiles, false);
	// Must come before files() is read below, as the category suggestions are taken from the files
	// under this root.
	m_widgetFileSelector->setRootPath(settings.m_directories[VlrSettings::DT_UserClimateDB], true);

	// Collects the distinct directory names per depth, in the order they are found. A file in
	// Germany/Dresden adds "Germany" to the first category and "Dresden" to the second;
	// directories below the fourth level are ignored.
	std::array<std::vector<QString>, 4> levels;
	for (const Wendle::FileWrapper & f : m_widgetFileSelector->files()) {
		for (int i = 0; i < 4 && i < f.m_directories.size(); ++i) {
			std::vector<QString> & level = levels[std::size_t(i)];
			if (std::find(level.begin(), level.end(), f.m_directories[i]) == level.end())
				level.push_back(f.m_directories[i]);
		}
	}
	for (int i = 0; i < 4; ++i) {
		for (const QString & name : levels[std::size_t(i)])
			m_comboBoxCategory[std::size_t(i)]->addItem(name);
		// Adding the first item to an empty combo box selects it. Index -1 clears this again, so
		// that no category is preset for the new file.
		m_comboBoxCategory[std::size_t(i)]->setCurrentIndex(-1);
		// The size hint follows the content, so it is taken after the items are in.
		m_comboBoxCategory[std::size_t(i)]->setMinimumWidth(m_comboBoxCategory[std::size_t(i)]->sizeHint().width());
	}
	// Stays locked until climateFileChanged() has read a file.
	m_groupBoxNameCategory->setEnabled(false);

	connect(m_editClimatePath, &Wendle::BrowseFilenameWidget::editingFinished, this, &VlrAddUserClimateDialog::climateFileChanged);
	connect(m_lineEditFileName, &QLineEdit::editingFinished, this, &VlrAddUserClimateDialog::updateUI);
	for (QComboBox * c : m_comboBoxCategory) {
		connect(c->lineEdit(), &QLineEdit::editingFinished, this, &VlrAddUserClimateDialog::updateUI);
		connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VlrAddUserClimateDialog::currentIndexChanged);
	}
	QMetaObject::connectSlotsByName(this);
}


// Empty fields are skipped and the later ones move up: "A", "", "C" gives the directories A/C, not
// a gap.
QStringList VlrAddUserClimateDialog::categories() const {
	QStringList list;
	for (const QComboBox * c : m_comboBoxCategory) {
		if (!c->currentText().isEmpty())
			list << c->currentText();
	}
	return list;
}


// Removes the earlier preview entry first, so that the tree shows at most one file to add. Without
// a name there is nothing to show.
void VlrAddUserClimateDialog::updateUI() {
	m_widgetFileSelector->clearFilesToAdd();
	if (m_lineEditFileName->text().isEmpty())
		return;
	m_widgetFileSelector->addFileToAdd(m_lineEditFileName->text(), categories());
}


// Resets the state before trying to read, so that after an empty path or a failed read accept()
// refuses to write, even if an earlier file had been read.
void VlrAddUserClimateDialog::climateFileChanged() {
	const QString file = m_editClimatePath->filename();
	m_dataRead = false;
	m_groupBoxNameCategory->setEnabled(false);
	if (file.isEmpty())
		return;
	try {
		// Starts from a fresh loader so that nothing of a previously chosen file remains in the
		// data.
		m_climateData = ZELM::ClimateDataLoader();
		m_climateData.readClimateData(pathFromQString(file), false);
		m_dataRead = true;
		m_groupBoxNameCategory->setEnabled(true);
		// The file's own name is the suggestion. Signals are held back while it is set; the
		// preview is refreshed once at the end of the method.
		m_lineEditFileName->blockSignals(true);
		m_lineEditFileName->setText(QFileInfo(file).fileName());
		m_lineEditFileName->blockSignals(false);
		const std::string lang = VlrSettings::instance().m_langId.toStdString();
		// Country and city come from the file, in the program's language with English as the
		// fallback; both fields are read-only.
		m_lineEditCity->setText(QString::fromStdString(KOR::MultiLanguageString(m_climateData.m_city).string(lang, "en")));
		m_lineEditCountry->setText(QString::fromStdString(KOR::MultiLanguageString(m_climateData.m_country).string(lang, "en")));
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("Error while loading climate file"), QString::fromStdString(ex.what()));
		// Clears the rejected path with signals blocked, so that the change does not call this
		// method again.
		m_editClimatePath->blockSignals(true);
		m_editClimatePath->setFilename(QString());
		m_editClimatePath->blockSignals(false);
	}
	updateUI();
}


void VlrAddUserClimateDialog::currentIndexChanged(int) {
	updateUI();
}


void VlrAddUserClimateDialog::on_pushButtonUpdate_clicked() {
	updateUI();
}


// Each check that fails returns without calling QDialog::accept(), which leaves the dialog open
// with its inputs. The order matters: data read, target path valid, overwriting confirmed, file
// written.
void VlrAddUserClimateDialog::accept() {
	if (!m_dataRead) {
		QMessageBox::critical(this, tr("Error while create climate"), tr("Please select a readable climate file first."));
		return;
	}
	QString error;
	const QString target = VlrUserClimateTarget::targetFile(VlrSettings::instance().m_directories[VlrSettings::DT_UserClimateDB],
															categories(), m_lineEditFileName->text(), error);
	// An empty target signals failure, and the reason is in the error text. The focus moves to the
	// name for correction.
	if (target.isEmpty()) {
		QMessageBox::critical(this, tr("Error while create climate"), error);
		m_lineEditFileName->setFocus();
		return;
	}
	// Anything but an explicit Yes, including closing the question, returns to the dialog and
	// keeps the existing file.
	if (QFileInfo::exists(target) &&
		QMessageBox::question(this, tr("Replace climate file"), tr("The file '%1' exists already. Replace it?").arg(target),
							  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
		return;
	if (!VlrUserClimateTarget::write(m_climateData, target, error)) {
		QMessageBox::critical(this, tr("Error while create climate"), error);
		return;
	}
	KOR::message(tr("User climate data written '%1'.").arg(target).toStdString() + "\n", KOR::MSG_PROGRESS, "", 0);
	QDialog::accept();
}

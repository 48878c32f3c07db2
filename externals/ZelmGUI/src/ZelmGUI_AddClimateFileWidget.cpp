/*
 * Lets the user pick a local climate file, name it and sort it into up to four directories of the
 * user database, without writing anything itself. The constructor builds the form; setupUI must
 * follow it, because it supplies the settings, the category suggestions and most connections.
 * Choosing a file runs climateFileChanged, which loads it as a test, fills the fields and reports
 * the result with fileSelected. Edits of the name and categories end in updateUI, which previews
 * the target in the tree. Target path and station are computed from the current texts on each
 * call.
 */
#include "ZelmGUI_AddClimateFileWidget.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "KOR_Exception.h"
#include "Wendle_BrowseFilenameWidget.h"
#include "Wendle_FileTreeSelector.h"
#include "ZELM_ClimateDataLoader.h"

namespace ZELMGUI {

AddClimateFileWidget::AddClimateFileWidget(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("ZELMGUI__AddClimateFileWidget");
	setWindowTitle("Form");
	resize(972, 739);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout_2");

	QHBoxLayout * top = new QHBoxLayout;
	top->setObjectName("horizontalLayout");
	QLabel * label10 = new QLabel(tr("Climate file"), this);
	label10->setObjectName("label_10");
	m_editClimatePath = new Wendle::BrowseFilenameWidget(this);
	m_editClimatePath->setObjectName("editClimatePath");
	top->addWidget(label10);
	top->addWidget(m_editClimatePath, 1);
	grid->addLayout(top, 0, 0, 1, 2);

	QGroupBox * treeBox = new QGroupBox(tr("Current user climate"), this);
	treeBox->setObjectName("groupBoxUserClimateTree");
	QVBoxLayout * treeLayout = new QVBoxLayout(treeBox);
	treeLayout->setObjectName("verticalLayout");
	m_fileSelector = new Wendle::FileTreeSelector(treeBox);
	m_fileSelector->setObjectName("widgetFileSelector");
	m_fileSelector->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
	m_fileSelector->setMinimumWidth(200);
	treeLayout->addWidget(m_fileSelector, 1);
	grid->addWidget(treeBox, 1, 0);

	m_groupBoxNameCategory = new QGroupBox(tr("Name and category"), this);
	m_groupBoxNameCategory->setObjectName("groupBoxNameCategory");
	QGridLayout * g = new QGridLayout(m_groupBoxNameCategory);
	g->setObjectName("gridLayout");
	auto label = [this](const QString & text, const char * name) {
		QLabel * l = new QLabel(text, m_groupBoxNameCategory);
		if (name)
			l->setObjectName(name);
		return l;
	};
	m_lineEditCountry = new QLineEdit(m_groupBoxNameCategory);
	m_lineEditCountry->setObjectName("lineEditCountry");
	m_lineEditCountry->setReadOnly(true);
	m_lineEditCity = new QLineEdit(m_groupBoxNameCategory);
	m_lineEditCity->setObjectName("lineEditCity");
	m_lineEditCity->setReadOnly(true);
	g->addWidget(label(tr("Country"), "label"), 0, 0);
	g->addWidget(m_lineEditCountry, 0, 1);
	g->addWidget(label(tr("City"), "label_2"), 1, 0);
	g->addWidget(m_lineEditCity, 1, 1);
	QLabel * caption = label(tr("Name and categories"), "label_3");
	QFont bold = caption->font();
	bold.setBold(true);
	caption->setFont(bold);
	g->addWidget(caption, 2, 0, 1, 2);
	QLabel * hint = label(tr("The categories will be used as directories. Maximum 4 categories are possible. "
							 "Empty categories will not be used."), "label_4");
	hint->setWordWrap(true);
	g->addWidget(hint, 3, 0, 1, 2);
	m_lineEditFileName = new QLineEdit(m_groupBoxNameCategory);
	m_lineEditFileName->setObjectName("lineEditFileName");
	g->addWidget(label(tr("Name"), "label_9"), 4, 0);
	g->addWidget(m_lineEditFileName, 4, 1);
	for (int i = 0; i < 4; ++i) {
		QComboBox * c = new QComboBox(m_groupBoxNameCategory);
		c->setObjectName(QString("comboBoxCategory%1").arg(i + 1));
		c->setEditable(true);
		// Typed text stays in the edit line and is not added to the suggestions; categories()
		// reads it from there through currentText.
		c->setInsertPolicy(QComboBox::NoInsert);
		m_comboBoxCategory[std::size_t(i)] = c;
		// Pass i = 0 builds the caption "Category 1" named "label_5" in row 5, and i = 3 ends in
		// row 8, just above the update button in row 9.
		g->addWidget(label(tr("Category %1").arg(i + 1), QString("label_%1").arg(i + 5).toLatin1().constData()), 5 + i, 0);
		g->addWidget(c, 5 + i, 1);
	}
	QHBoxLayout * updateRow = new QHBoxLayout;
	updateRow->setObjectName("horizontalLayout_2");
	updateRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	m_pushButtonUpdate = new QPushButton(tr("Update"), m_groupBoxNameCategory);
	m_pushButtonUpdate->setObjectName("pushButtonUpdate");
	updateRow->addWidget(m_pushButtonUpdate);
	g->addLayout(updateRow, 9, 1);
	g->addItem(new QSpacerItem(20, 166, QSizePolicy::Minimum, QSizePolicy::Expanding), 10, 1);
	// a window's minimum height leaves out what a wrapped text needs at the width it gets: the
	// hint keeps the height of its lines in the narrowest group
	const QMargins m = g->contentsMargins();
	const int narrowest = m_groupBoxNameCategory->minimumSizeHint().width() - m.left() - m.right();
	hint->setMinimumHeight(hint->heightForWidth(std::max(narrowest, hint->minimumSizeHint().width())));
	grid->addWidget(m_groupBoxNameCategory, 1, 1);
	grid->setColumnStretch(0, 1);
	grid->setColumnStretch(1, 1);
	// Has to come last: it searches the existing children by object name, and only the name
	// "pushButtonUpdate" ties the button to on_pushButtonUpdate_clicked. Renaming either one
	// breaks the connection although the code still compiles.
	QMetaObject::connectSlotsByName(this);
}


// Can be called again: the suggestions are then rebuilt from scratch, and Qt::UniqueConnection
// keeps a second call from connecting the slots twice.
void AddClimateFileWidget::setupUI(Settings settings) {
	m_settings = std::move(settings);
	m_editClimatePath->setup(QString(), true, true, tr("Climate files (*.c6b *.wac *.epw *.dat);; All files (*.*)"),
							 m_settings.m_dontUseNativeDialogs);
	m_fileSelector->setOption(Wendle::FileTreeSelector::ShowHiddenFiles, false);
	// open directories and the file to add shown: the user sees where the new file goes
	m_fileSelector->setOption(Wendle::FileTreeSelector::ExpandAll, true);
	m_fileSelector->setOption(Wendle::FileTreeSelector::ShowFilesToAdd, true);
	m_fileSelector->setRootPath(m_settings.m_userClimateDatabaseDir, true);

	// One set per directory level removes duplicates. A file with the directories Europe and
	// Germany adds "Europe" to the first box and "Germany" to the second; levels below the fourth
	// are left out. The root path must be set by then, since files() supplies the names.
	std::array<QSet<QString>, 4> names;
	for (const Wendle::FileWrapper & f : m_fileSelector->files())
		for (int n = 0; n < f.m_directories.size() && n < 4; ++n)
			names[std::size_t(n)].insert(f.m_directories[n]);
	for (std::size_t i = 0; i < 4; ++i) {
		m_comboBoxCategory[i]->clear();
		QStringList sorted = names[i].values();
		sorted.sort();
		m_comboBoxCategory[i]->addItems(sorted);
		// Filling an empty box selects its first entry, which would count as a chosen category;
		// index -1 leaves the text empty, so the category is unused until the user enters one.
		m_comboBoxCategory[i]->setCurrentIndex(-1);
	}
	m_groupBoxNameCategory->setEnabled(false);

	connect(m_editClimatePath, &Wendle::BrowseFilenameWidget::editingFinished, this,
			&AddClimateFileWidget::climateFileChanged, Qt::UniqueConnection);
	connect(m_lineEditFileName, &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI, Qt::UniqueConnection);
	for (QComboBox * c : m_comboBoxCategory) {
		connect(c->lineEdit(), &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI, Qt::UniqueConnection);
		connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
				&AddClimateFileWidget::currentIndexChanged, Qt::UniqueConnection);
	}
}


// First clears what belongs to the previous file, so an empty path or a failed load leaves the
// name empty and the group disabled. The categories are kept, so several files can be placed in
// the same directory one after another.
void AddClimateFileWidget::climateFileChanged() {
	const QString file = m_editClimatePath->filename();
	m_groupBoxNameCategory->setEnabled(false);
	m_lineEditCity->clear();
	m_lineEditCountry->clear();
	m_lineEditFileName->blockSignals(true);
	m_lineEditFileName->clear();
	m_lineEditFileName->blockSignals(false);
	if (file.isEmpty()) {
		emit fileSelected(QString());
		updateUI();
		return;
	}
	ZELM::ClimateDataLoader loader;
	try {
		loader.readClimateData(KOR::Path(file.toStdString()), false);
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("Error while loading climate file"), QString::fromStdString(ex.what()), QMessageBox::Ok);
		// The path is emptied so that originalFile() no longer names the unreadable file; blocked
		// signals keep this change from starting the slot again.
		m_editClimatePath->blockSignals(true);
		m_editClimatePath->setFilename(QString());
		m_editClimatePath->blockSignals(false);
		emit fileSelected(QString());
		updateUI();
		return;
	}
	m_groupBoxNameCategory->setEnabled(true);
	m_lineEditFileName->blockSignals(true);
	m_lineEditFileName->setText(QFileInfo(file).fileName());
	m_lineEditFileName->blockSignals(false);
	m_lineEditCity->setText(QString::fromStdString(loader.m_city));
	m_lineEditCountry->setText(QString::fromStdString(loader.m_country));
	emit fileSelected(QFileInfo(file).fileName());
	updateUI();
}


// Skips empty boxes, so gaps close up: "Europe", "", "Berlin", "" gives the two levels Europe and
// Berlin.
QStringList AddClimateFileWidget::categories() const {
	QStringList list;
	for (QComboBox * c : m_comboBoxCategory)
		if (!c->currentText().isEmpty())
			list << c->currentText();
	return list;
}


QString AddClimateFileWidget::name() const {
	return m_lineEditFileName->text();
}


// Clears the preview before adding, so at most one pending entry is shown; with an empty name none
// remains.
void AddClimateFileWidget::updateUI() {
	m_fileSelector->clearFilesToAdd();
	if (m_lineEditFileName->text().isEmpty())
		return;
	m_fileSelector->addFileToAdd(m_lineEditFileName->text(), categories());
}


void AddClimateFileWidget::currentIndexChanged(int) {
	updateUI();
}


void AddClimateFileWidget::on_pushButtonUpdate_clicked() {
	updateUI();
}


// With the categories Europe and Germany and the name "Berlin.c6b" the result is
// Europe/Germany/Berlin.c6b below the user database. The extension is added only when the name has
// a different one or none.
KOR::Path AddClimateFileWidget::userClimateFile() const {
	if (m_lineEditFileName->text().isEmpty())
		return KOR::Path();
	KOR::Path rel;
	for (const QString & c : categories())
		rel /= c.toStdString();
	rel /= KOR::Path(m_lineEditFileName->text().toStdString());
	if (rel.extension() != "c6b")
		rel.addExtension("c6b");
	return KOR::Path(m_settings.m_userClimateDatabaseDir.toStdString()) / rel;
}


KOR::Path AddClimateFileWidget::originalFile() const {
	return KOR::Path(m_editClimatePath->filename().toStdString());
}


// Reads the chosen file again on each call, into a temporary station that is thrown away. The
// station is given the target path, but its data are read from the original file.
bool AddClimateFileWidget::hasValidStation() const {
	if (m_lineEditFileName->text().isEmpty())
		return false;
	StationInformation s(m_lineEditFileName->text(), QString::fromStdString(userClimateFile().str()), CS_USER_DATABASE,
						 m_settings.m_langId);
	try {
		s.readInfo(QFileInfo(QString::fromStdString(originalFile().str())), CS_USER_DATABASE, true, false);
	}
	catch (KOR::Exception &) {
		return false; // the file was removed or changed after it was loaded
	}
	return s.hasData();
}


StationInformation AddClimateFileWidget::currentStation() const {
	if (m_lineEditFileName->text().isEmpty())
		return StationInformation(m_settings.m_langId);
	StationInformation s(m_lineEditFileName->text(), QString::fromStdString(userClimateFile().str()), CS_USER_DATABASE,
						 m_settings.m_langId);
	s.readInfo(QFileInfo(QString::fromStdString(originalFile().str())), CS_USER_DATABASE, true, false);
	// Set after readInfo, so that the user's categories and the city and country shown on the page
	// win over whatever was read.
	s.m_categories = categories();
	s.m_city = m_lineEditCity->text();
	s.m_countryLong = m_lineEditCountry->text();
	return s;
}

} // namespace ZELMGUI

#include "VlrMaterialReferenceEditDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ColorButton.h>

#include <VALLORN_Project.h>

#include "VlrPathFromQString.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

VlrMaterialReferenceEditDialog::VlrMaterialReferenceEditDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrMaterialReferenceEditDialog");
	setWindowTitle(tr("Material reference"));
	resize(800, 260);
	QVBoxLayout * lay = new QVBoxLayout(this);
	QGridLayout * grid = new QGridLayout;
	grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
	lineEditName = new QLineEdit(this);
	lineEditName->setObjectName("lineEditName");
	grid->addWidget(lineEditName, 0, 1);
	grid->addWidget(new QLabel(tr("Color:"), this), 1, 0);
	colorButton = new Wendle::ColorButton(this);
	colorButton->setObjectName("colorButton");
	colorButton->setFixedSize(32, 32);
	colorButton->setToolTip(tr("Select color for using in construction view."));
	grid->addWidget(colorButton, 1, 1, Qt::AlignLeft);
	grid->addWidget(new QLabel(tr("Material data file:"), this), 2, 0);
	matFilePath = new Wendle::BrowseFilenameWidget(this);
	matFilePath->setObjectName("matFilePath");
	matFilePath->setup(QString(), true, true, tr("Material files (*.m6);;All files (*.*)"),
					   VlrSettings::instance().m_dontUseNativeDialogs);
	grid->addWidget(matFilePath, 2, 1);
	grid->addWidget(new QLabel(tr("Reference:"), this), 3, 0);
	labelFileNameReference = new QLabel(this);
	labelFileNameReference->setObjectName("labelFileNameReference");
	labelFileNameReference->setTextInteractionFlags(Qt::TextSelectableByMouse);
	grid->addWidget(labelFileNameReference, 3, 1);
	const struct { QRadioButton ** b; const char * name; QString text; } radios[] = {
		{ &radioButtonRelativeFilePathProjectDir, "radioButtonRelativeFilePathProjectDir", tr("Reference with file path relative to project file") },
		{ &radioButtonRelativeFilePathMaterialDir, "radioButtonRelativeFilePathMaterialDir", tr("Reference with file path relative to material database directory") },
		{ &radioButtonRelativeFilePathUserMaterials, "radioButtonRelativeFilePathUserMaterials", tr("Reference with file path relative to user material database") },
		{ &radioButtonAbsoluteFilePath, "radioButtonAbsoluteFilePath", tr("Reference with absolute file path") }
	};
	int row = 4;
	for (const auto & r : radios) {
		*r.b = new QRadioButton(r.text, this);
		(*r.b)->setObjectName(r.name);
		grid->addWidget(*r.b, row++, 1);
		connect(*r.b, &QRadioButton::toggled, this, &VlrMaterialReferenceEditDialog::updateFileNameReference);
	}
	radioButtonRelativeFilePathProjectDir->setChecked(true);
	lay->addLayout(grid);
	lay->addStretch(1);
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	box->setObjectName("buttonBox");
	lay->addWidget(box);
	connect(box, &QDialogButtonBox::accepted, this, &VlrMaterialReferenceEditDialog::accept);
	connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(matFilePath, &Wendle::BrowseFilenameWidget::editingFinished, this, &VlrMaterialReferenceEditDialog::updateFileNameReference);
}


bool VlrMaterialReferenceEditDialog::editReference(VALLORN::MaterialReference & reference, int index) {
	m_materialIndex = index;
	lineEditName->setText(QString::fromStdString(reference.m_name));
	colorButton->setColor(QColor::fromRgba(reference.m_color.argb()));
	const QString stored = QString::fromStdString(reference.m_filePath.str());
	QString file = stored;
	try {
		KOR::Path p = VlrProjectHandler::instance().replacePathPlaceholders(reference.m_filePath);
		p.collapseParentRefs();
		file = QString::fromStdString(p.str());
	}
	catch (KOR::Exception &) {
		// the stored text as it is
	}
	matFilePath->setFilename(file);
	labelFileNameReference->setText(stored);
	QRadioButton * mode = radioButtonAbsoluteFilePath;
	if (stored.contains("${Project Directory}"))
		mode = radioButtonRelativeFilePathProjectDir;
	else if (stored.contains("${Material Database}"))
		mode = radioButtonRelativeFilePathMaterialDir;
	else if (stored.contains("${User Material Database}"))
		mode = radioButtonRelativeFilePathUserMaterials;
	for (QRadioButton * b : { radioButtonRelativeFilePathProjectDir, radioButtonRelativeFilePathMaterialDir,
							  radioButtonRelativeFilePathUserMaterials, radioButtonAbsoluteFilePath })
		b->blockSignals(true);
	mode->setChecked(true);
	for (QRadioButton * b : { radioButtonRelativeFilePathProjectDir, radioButtonRelativeFilePathMaterialDir,
							  radioButtonRelativeFilePathUserMaterials, radioButtonAbsoluteFilePath })
		b->blockSignals(false);
	if (exec() != QDialog::Accepted)
		return false;
	reference.m_name = lineEditName->text().toStdString();
	reference.m_color = KOR::Color(colorButton->color().rgba());
	reference.m_filePath = pathFromQString(labelFileNameReference->text());
	return true;
}


void VlrMaterialReferenceEditDialog::updateFileNameReference() {
	const QString file = matFilePath->filename();
	if (file.trimmed().isEmpty()) {
		labelFileNameReference->clear();
		return;
	}
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (h.projectFile().isEmpty() || radioButtonAbsoluteFilePath->isChecked()) {
		labelFileNameReference->setText(file);
		return;
	}
	const VlrSettings & s = VlrSettings::instance();
	const auto dir = [&s](VlrSettings::DirectoryType t) {
		const auto it = s.m_directories.find(t);
		return it == s.m_directories.end() ? QString() : it->second;
	};
	QString base, placeholder;
	if (radioButtonRelativeFilePathProjectDir->isChecked()) {
		base = QFileInfo(h.projectFile()).absolutePath();
		placeholder = "${Project Directory}";
	}
	else if (radioButtonRelativeFilePathMaterialDir->isChecked()) {
		base = dir(VlrSettings::DT_MaterialDB);
		placeholder = "${Material Database}";
	}
	else {
		base = dir(VlrSettings::DT_UserMaterialDB);
		placeholder = "${User Material Database}";
	}
	try {
		const KOR::Path rel = pathFromQString(file).relativePath(pathFromQString(base));
		labelFileNameReference->setText(placeholder + "/" + QString::fromStdString(rel.str()));
	}
	catch (KOR::Exception &) {
		labelFileNameReference->setText(file);
	}
}


void VlrMaterialReferenceEditDialog::accept() {
	const QString name = lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (h.isValid()) {
		const auto & refs = h.project().materials.m_materialReferences;
		for (std::size_t i = 0; i < refs.size(); ++i)
			if (int(i) != m_materialIndex && refs[i].m_name == name.toStdString()) {
				QMessageBox::critical(this, tr("Input error"),
					tr("A material reference with ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
				return;
			}
	}
	const QFileInfo file(matFilePath->filename());
	if (!file.exists() || file.isDir()) {
		QMessageBox::critical(this, tr("Input error"),
			tr("Material file '%1' does not exist. Please select a valid material file!").arg(matFilePath->filename().trimmed()));
		return;
	}
	QDialog::accept();
}

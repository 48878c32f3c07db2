/*
 * Lets the user pick one of four storage places for a material file and composes the text by which
 * the project refers to it. The label that shows this text is also where the result is kept. The
 * radio buttons and both input fields lead to updateReference(), which rewrites the label and then
 * has updateOk() decide whether Ok is available. prepare() has to set the start state before the
 * dialog runs, as selectSavePath() does, and referencePath() reads the label afterwards. No file
 * is created here.
 */
#include "VlrMaterialSelectSavePathDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrProjectHandler.h"
#include "VlrSettings.h"

VlrMaterialSelectSavePathDialog::VlrMaterialSelectSavePathDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrMaterialSelectSavePathDialog");
	setWindowTitle(tr("Select storage location for new material database file"));
	resize(720, 367);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout_2");
	QLabel * label = new QLabel(tr("Where should the new material file be placed?"), this);
	label->setObjectName("label");
	grid->addWidget(label, 0, 0, 1, 2);
	QGridLayout * inner = new QGridLayout;
	inner->setObjectName("gridLayout");
	inner->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
	// Each entry holds the address of a member pointer, so that the loop below can create the
	// button and store it in the member.
	const struct { QRadioButton ** b; const char * name; QString text; } radios[] = {
		{ &radioButtonLoc0, "radioButtonLoc0", tr("Directory of current project") },
		{ &radioButtonLoc1, "radioButtonLoc1", tr("Save inside 'materials' sub-directory of current project") },
		{ &radioButtonLoc2, "radioButtonLoc2", tr("User material database") },
		{ &radioButtonLoc3, "radioButtonLoc3", tr("Somewhere else (absolute file path)") }
	};
	int row = 0;
	for (const auto & r : radios) {
		*r.b = new QRadioButton(r.text, this);
		(*r.b)->setObjectName(r.name);
		inner->addWidget(*r.b, row++, 1);
		// A switch toggles two buttons, the one going off and the one going on. Reacting only to
		// the checked one gives a single update, made when the new choice is already in force.
		connect(*r.b, &QRadioButton::toggled, this, [this](bool checked) {
			if (checked)
				updateReference();
		});
	}
	grid->addLayout(inner, 1, 0, 1, 2);
	labelFilename = new QLabel(tr("Filename:"), this);
	labelFilename->setObjectName("labelFilename");
	lineEditFilename = new QLineEdit(this);
	lineEditFilename->setObjectName("lineEditFilename");
	grid->addWidget(labelFilename, 2, 0);
	grid->addWidget(lineEditFilename, 2, 1);
	labelFilepath = new QLabel(tr("File path:"), this);
	labelFilepath->setObjectName("labelFilepath");
	lineEditFilepath = new Wendle::BrowseFilenameWidget(this);
	lineEditFilepath->setObjectName("lineEditFilepath");
	grid->addWidget(labelFilepath, 3, 0);
	grid->addWidget(lineEditFilepath, 3, 1);
	QLabel * label2 = new QLabel(tr("Reference:"), this);
	label2->setObjectName("label_2");
	labelReference = new QLabel(this);
	labelReference->setObjectName("labelReference");
	grid->addWidget(label2, 4, 0);
	grid->addWidget(labelReference, 4, 1);
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	grid->addWidget(buttonBox, 6, 0, 1, 2);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// The first choice is made only here because its toggled signal runs updateReference(), which
	// uses both input fields, the reference label and the Ok button. Any earlier these pointers
	// would still be null.
	radioButtonLoc0->setChecked(true);
	connect(lineEditFilename, &QLineEdit::textChanged, this, &VlrMaterialSelectSavePathDialog::updateReference);
	connect(lineEditFilepath, &Wendle::BrowseFilenameWidget::editingFinished, this, &VlrMaterialSelectSavePathDialog::updateReference);
	connect(lineEditFilepath, &Wendle::BrowseFilenameWidget::returnPressed, this, &VlrMaterialSelectSavePathDialog::updateReference);
}


void VlrMaterialSelectSavePathDialog::prepare(int location, const QString & fileName) {
	const VlrProjectHandler & h = VlrProjectHandler::instance();
	const bool project = h.isValid();
	// Both project locations produce a text with the project directory placeholder, which needs a
	// valid project.
	radioButtonLoc0->setEnabled(project);
	radioButtonLoc1->setEnabled(project);
	// A location that needs a project falls back to the user database when there is none: 0 and 1
	// then both select radioButtonLoc2. An unknown number is treated like 0.
	QRadioButton * b = radioButtonLoc0;
	if (location == 1)
		b = project ? radioButtonLoc1 : radioButtonLoc2;
	else if (location == 2)
		b = radioButtonLoc2;
	else if (location == 3)
		b = radioButtonLoc3;
	else if (!project)
		b = radioButtonLoc2;
	b->setChecked(true);
	lineEditFilename->setText(fileName);
	// With an empty project file name the proposed path is resolved against the current working
	// directory.
	const QString projectFile = project ? h.projectFile() : QString();
	lineEditFilepath->setup(QFileInfo(projectFile).dir().absoluteFilePath(fileName), true, false, tr("Material files (*.m6)"),
							VlrSettings::instance().m_dontUseNativeDialogs);
	// The explicit call is needed because setChecked() and setText() emit nothing when the value
	// stays the same, for instance when location 0 is prepared again with the same file name.
	updateReference();
}


bool VlrMaterialSelectSavePathDialog::selectSavePath(int location, const QString & fileName) {
	prepare(location, fileName);
	return exec() == QDialog::Accepted;
}


QString VlrMaterialSelectSavePathDialog::referencePath() const {
	// The placeholder is still unexpanded in this text. It can be read after Cancel too, so the
	// result of selectSavePath() has to be checked first.
	return labelReference->text();
}


void VlrMaterialSelectSavePathDialog::updateReference() {
	const bool absolute = radioButtonLoc3->isChecked();
	labelFilename->setVisible(!absolute);
	lineEditFilename->setVisible(!absolute);
	labelFilepath->setVisible(absolute);
	lineEditFilepath->setVisible(absolute);
	if (absolute)
		labelReference->setText(lineEditFilepath->filename());
	else {
		QString name = lineEditFilename->text();
		// The ending is added only where it is absent: "brick" and "brick.m6" both give
		// "brick.m6".
		if (!name.endsWith(".m6"))
			name += ".m6";
		const char * prefix = radioButtonLoc0->isChecked() ? "${Project Directory}/"
							: radioButtonLoc1->isChecked() ? "${Project Directory}/materials/" : "${User Material Database}/";
		// For example, "brick" with radioButtonLoc1 gives "${Project
		// Directory}/materials/brick.m6".
		labelReference->setText(prefix + name);
	}
	updateOk();
}


void VlrMaterialSelectSavePathDialog::updateOk() {
	bool ok;
	if (radioButtonLoc3->isChecked()) {
		const QString path = lineEditFilepath->filename().trimmed();
		// isDir() recognises only directories that exist; the test for a trailing slash also
		// rejects the name of one that does not exist yet.
		ok = !path.isEmpty() && !QFileInfo(path).isDir() && !path.endsWith('/');
	}
	else {
		const QString name = lineEditFilename->text().trimmed();
		// A separator would lead out of the folder that the prefix names, as "../brick" would, so
		// both kinds of slash are refused.
		ok = !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
	}
	buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

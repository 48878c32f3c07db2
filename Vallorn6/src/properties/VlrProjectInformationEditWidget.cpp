/*
 * Edits six information texts of the project, five in single lines and the description as rich
 * text. updateUi() copies them from the project into the fields and, on its first call, connects
 * the change signals; until then edits have no effect. After that, a change in one field makes
 * onEditingFinished() gather all six texts and push them together as one undo command.
 */
#include "VlrProjectInformationEditWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

#include <VALLORN_Project.h>

#include <Wendle_RichTextEditWidget.h>

#include "VlrProjectHandler.h"
#include "VlrUndoProjectInformation.h"

namespace {

QLabel * boldLabel(const QString & text, const char * name, QWidget * parent) {
	QLabel * l = new QLabel(text, parent);
	l->setObjectName(name);
	QFont f = l->font();
	f.setBold(true);
	l->setFont(f);
	return l;
}

} // namespace


VlrProjectInformationEditWidget::VlrProjectInformationEditWidget(QWidget * parent) : QWidget(parent) {
	setObjectName("VlrProjectInformationEditWidget");
	resize(679, 583);
	setWindowTitle("Form");
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	lay->addWidget(boldLabel(tr("Project Information"), "label_6", this));
	QGridLayout * grid = new QGridLayout;
	grid->setObjectName("layout_2");
	// The fixed 20 pixel spacer in column 0 indents the rows below the heading; labels stand in
	// column 1 and fields in column 2.
	grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0);
	// Each entry points to the member that receives its line edit, so the loop below creates the
	// field and sets the member in one go. Those members are null until the loop has run, and the
	// tab order further down needs them.
	struct Row { int row; const char * label; const char * text; QLineEdit ** edit; const char * name; };
	// QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them. Grid row
	// 1 is left out and stays empty.
	const Row rows[] = {
		{ 0, "label", QT_TR_NOOP("Project name:"), &lineEditProjectName, "lineEditProjectName" },
		{ 2, "label_7", QT_TR_NOOP("Location:"), &lineEditLocation, "lineEditLocation" },
		{ 3, "label_2", QT_TR_NOOP("Construction ID:"), &lineEditConstructionID, "lineEditConstructionID" },
		{ 4, "label_4", QT_TR_NOOP("Editor/User:"), &lineEditUser, "lineEditUser" },
		{ 5, "label_5", QT_TR_NOOP("Company:"), &lineEditCompany, "lineEditCompany" }
	};
	for (const Row & r : rows) {
		QLabel * l = new QLabel(tr(r.text), this);
		l->setObjectName(r.label);
		grid->addWidget(l, r.row, 1);
		*r.edit = new QLineEdit(this);
		(*r.edit)->setObjectName(r.name);
		// Ties the label to its field, so a shortcut in the label text would move the focus there.
		l->setBuddy(*r.edit);
		grid->addWidget(*r.edit, r.row, 2);
	}
	lay->addLayout(grid);
	lay->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
	lay->addWidget(boldLabel(tr("Description"), "label_3", this));
	textEditDescription = new Wendle::RichTextEditWidget(this);
	textEditDescription->setObjectName("textEditDescription");
	lay->addWidget(textEditDescription, 1);

	setTabOrder(lineEditProjectName, lineEditLocation);
	setTabOrder(lineEditLocation, lineEditConstructionID);
	setTabOrder(lineEditConstructionID, lineEditUser);
	setTabOrder(lineEditUser, lineEditCompany);
	// The focus goes to the inner text edit, the part that takes the typing, not to the widget
	// around it.
	setTabOrder(lineEditCompany, textEditDescription->textEdit());
}


void VlrProjectInformationEditWidget::updateUi() {
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	// Project texts are stored as UTF-8, so they are decoded here and encoded the same way in
	// onEditingFinished().
	auto set = [](QLineEdit * e, const std::string & text) {
		const QSignalBlocker block(e);
		e->setText(QString::fromUtf8(text.c_str()));
	};
	set(lineEditProjectName, p.projectInfo[VALLORN::Project::PI_ProjectName]);
	set(lineEditLocation, p.projectInfo[VALLORN::Project::PI_Location]);
	set(lineEditConstructionID, p.projectInfo[VALLORN::Project::PI_ConstructionID]);
	set(lineEditUser, p.projectInfo[VALLORN::Project::PI_UserName]);
	set(lineEditCompany, p.projectInfo[VALLORN::Project::PI_Company]);
	{
		// The blocker sits on the inner text edit because its textChanged signal is the one
		// connected below. Without it, every later refresh would push an undo command of its own.
		const QSignalBlocker block(textEditDescription->textEdit());
		textEditDescription->textEdit()->setHtml(QString::fromUtf8(p.projectInfo[VALLORN::Project::PI_Description].c_str()));
	}
	// updateUi() may run many times, but a second round of connections would call
	// onEditingFinished() twice for each change.
	if (m_connected)
		return;
	m_connected = true;
	// Line edits report when Return is pressed or the focus leaves, so typing a name does not push
	// a command for each letter.
	for (QLineEdit * e : { lineEditCompany, lineEditConstructionID, lineEditProjectName, lineEditUser, lineEditLocation })
		connect(e, &QLineEdit::editingFinished, this, &VlrProjectInformationEditWidget::onEditingFinished);
	// QTextEdit has no editingFinished signal, so the description is reported on each change of
	// its text, even while typing.
	connect(textEditDescription->textEdit(), &QTextEdit::textChanged, this, &VlrProjectInformationEditWidget::onEditingFinished);
}


void VlrProjectInformationEditWidget::onEditingFinished() {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	// A fresh project object serves only to carry the texts to the undo command; the current
	// project is not changed here. All six must be filled in, as a text left out would reach the
	// command with the new object's value instead of the one shown.
	VALLORN::Project info;
	info.projectInfo[VALLORN::Project::PI_ProjectName] = lineEditProjectName->text().toUtf8().toStdString();
	info.projectInfo[VALLORN::Project::PI_ConstructionID] = lineEditConstructionID->text().toUtf8().toStdString();
	info.projectInfo[VALLORN::Project::PI_UserName] = lineEditUser->text().toUtf8().toStdString();
	info.projectInfo[VALLORN::Project::PI_Company] = lineEditCompany->text().toUtf8().toStdString();
	info.projectInfo[VALLORN::Project::PI_Description] = textEditDescription->htmlText().toUtf8().toStdString();
	info.projectInfo[VALLORN::Project::PI_Location] = lineEditLocation->text().toUtf8().toStdString();
	(new VlrUndoProjectInformation(info))->push();
}

/*
 * Shows the project's comment text in a rich text editor and writes it back as an undo command
 * when the editor loses focus. updateUi() loads the text and clears the document's modified flag;
 * onEditingFinished() pushes only if that flag is set again and the text really differs from the
 * stored one. m_updating keeps the two from running into each other during a push.
 */
#include "VlrProjectDescriptionEditWidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <VALLORN_Project.h>

#include <Wendle_RichTextEditWidget.h>

#include "VlrProjectHandler.h"
#include "VlrUndoProjectDescription.h"

VlrProjectDescriptionEditWidget::VlrProjectDescriptionEditWidget(QWidget * parent) : QWidget(parent) {
	setObjectName("VlrProjectDescriptionEditWidget");
	setWindowTitle("Form");
	QVBoxLayout * outer = new QVBoxLayout(this);
	outer->setObjectName("verticalLayout_2");
	groupBox = new QGroupBox(tr("Project description"), this);
	groupBox->setObjectName("groupBox");
	QVBoxLayout * inner = new QVBoxLayout(groupBox);
	inner->setObjectName("verticalLayout");
	widgetRichTextEdit = new Wendle::RichTextEditWidget(groupBox);
	widgetRichTextEdit->setObjectName("widgetRichTextEdit");
	inner->addWidget(widgetRichTextEdit);
	outer->addWidget(groupBox);
	// leaving the text finishes the edit
	widgetRichTextEdit->textEdit()->installEventFilter(this);
}


bool VlrProjectDescriptionEditWidget::eventFilter(QObject * watched, QEvent * event) {
	if (watched == widgetRichTextEdit->textEdit() && event->type() == QEvent::FocusOut)
		onEditingFinished();
	// The event is only observed here and is passed on, so the editor still handles its own loss
	// of focus.
	return QWidget::eventFilter(watched, event);
}


void VlrProjectDescriptionEditWidget::updateUi() {
	// hasInstance() comes first because the later tests call instance().
	if (m_updating || !VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	const QSignalBlocker block(widgetRichTextEdit);
	widgetRichTextEdit->setHtmlText(
		QString::fromUtf8(VlrProjectHandler::instance().project().projectInfo[VALLORN::Project::PI_Comment].c_str()));
	// the editor writes the shown text in its own form, which need not be the stored one: only
	// an edit from here on is a change
	widgetRichTextEdit->textEdit()->document()->setModified(false);
}


void VlrProjectDescriptionEditWidget::onEditingFinished() {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	QTextDocument * document = widgetRichTextEdit->textEdit()->document();
	if (!document->isModified())
		return;
	// Cleared before the comparison, so leaving the editor again without typing stops at the flag
	// test above.
	document->setModified(false);
	QString text = widgetRichTextEdit->htmlText();
	// Takes off a single leading line break: "\nabc" becomes "abc", but "\n\nabc" keeps one.
	if (text.startsWith('\n'))
		text.remove(0, 1);
	const std::string & current = VlrProjectHandler::instance().project().projectInfo[VALLORN::Project::PI_Comment];
	// compared as stored: trimmed UTF-8
	if (text.trimmed().toUtf8().toStdString() == current)
		return;
	// A refresh set off by the push would reload the editor; while this is true, updateUi()
	// returns at once and the user's text stays as typed.
	m_updating = true;
	(new VlrUndoProjectDescription(text))->push();
	m_updating = false;
}

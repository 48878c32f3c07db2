/*
 * Builds the wizard page for the project description around one rich text editor; the page keeps
 * no copy of the text, so both accessors go straight to that widget.
 */
#include "VlrNewProjectWPInfo.h"
#include "VlrNewProjectWizardWatermark.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include <Wendle_RichTextEditWidget.h>

VlrNewProjectWPInfo::VlrNewProjectWPInfo(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPInfo");
	resize(560, 279);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	widget = new Wendle::RichTextEditWidget(this);
	widget->setObjectName("widget");
	widget->setMinimumSize(100, 100);
	lay->addWidget(widget);
	setNewProjectWizardWatermark(this);
	setTitle(tr("Project information"));
	setSubTitle(tr("You can enter a description of the project here."));
}


QString VlrNewProjectWPInfo::descriptionHtml() const {
	return widget->htmlText();
}


// Replaces the whole text, typed input included, and QTextEdit drops its undo history with it.
void VlrNewProjectWPInfo::setDescriptionHtml(const QString & html) {
	widget->textEdit()->setHtml(html);
}

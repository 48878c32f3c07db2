/*	New-project wizard: the project description. */
#ifndef VlrNewProjectWPInfoH
#define VlrNewProjectWPInfoH

#include <QWizardPage>

namespace Wendle {
	class RichTextEditWidget;
}

/*! The description of the new project, as rich text. */
class VlrNewProjectWPInfo : public QWizardPage {
	Q_OBJECT
public:
	explicit VlrNewProjectWPInfo(QWidget * parent = nullptr);

	/*! The description as HTML. */
	QString descriptionHtml() const;
	/*! Shows an HTML description (an importer's). */
	void setDescriptionHtml(const QString & html);

	Wendle::RichTextEditWidget *	widget = nullptr;
};

#endif // VlrNewProjectWPInfoH

/*	Editor of the project description (the ProjectInfo text "Comment", HTML). Leaving the
	editor with a changed text pushes one undo command.
*/
#ifndef VlrProjectDescriptionEditWidgetH
#define VlrProjectDescriptionEditWidgetH

#include <QWidget>

class QGroupBox;

namespace Wendle {
	class RichTextEditWidget;
}

/*! The description editor of the project properties page. */
class VlrProjectDescriptionEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrProjectDescriptionEditWidget(QWidget * parent = nullptr);

	/*! Shows the project's description (not while this widget pushes its own edit). */
	void updateUi();

	QGroupBox *						groupBox = nullptr;
	Wendle::RichTextEditWidget *	widgetRichTextEdit = nullptr;

public slots:
	/*! Pushes the text when it differs from the project's description. */
	void onEditingFinished();

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	bool	m_updating = false;
};

#endif // VlrProjectDescriptionEditWidgetH

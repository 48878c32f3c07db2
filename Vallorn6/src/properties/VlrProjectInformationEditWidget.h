/*	Editor of the project information texts: name, location, construction ID, user, company
	and description. Every finished field pushes one undo command.
*/
#ifndef VlrProjectInformationEditWidgetH
#define VlrProjectInformationEditWidgetH

#include <QWidget>

class QLineEdit;

namespace Wendle {
	class RichTextEditWidget;
}

/*! The information fields of the project information dialog. */
class VlrProjectInformationEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrProjectInformationEditWidget(QWidget * parent = nullptr);

	/*! Fills the fields from the project and connects their change signals. */
	void updateUi();

	QLineEdit *						lineEditProjectName = nullptr;
	QLineEdit *						lineEditLocation = nullptr;
	QLineEdit *						lineEditConstructionID = nullptr;
	QLineEdit *						lineEditUser = nullptr;
	QLineEdit *						lineEditCompany = nullptr;
	Wendle::RichTextEditWidget *	textEditDescription = nullptr;

signals:
	void changed();

public slots:
	/*! Pushes the texts of all fields as one edit. */
	void onEditingFinished();

private:
	bool	m_connected = false;
};

#endif // VlrProjectInformationEditWidgetH

/*	Modal dialog of the project information texts. Its edits are undo steps at once, so
	Cancel keeps them (the undo stack takes them back).
*/
#ifndef VlrProjectInformationDialogH
#define VlrProjectInformationDialogH

#include <QDialog>

class QDialogButtonBox;
class VlrProjectInformationEditWidget;

/*! The project information dialog. */
class VlrProjectInformationDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrProjectInformationDialog(QWidget * parent = nullptr);

	VlrProjectInformationEditWidget *	widget = nullptr;
	QDialogButtonBox *					buttonBox = nullptr;
};

#endif // VlrProjectInformationDialogH

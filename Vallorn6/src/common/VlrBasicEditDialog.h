/*	Common base of the condition editors that are plain dialogs: the input checks run on OK. */
#ifndef VlrBasicEditDialogH
#define VlrBasicEditDialogH

#include <QDialog>

namespace Wendle {
	class ValidatingLineEdit;
}

/*! A dialog with the checks its editors run, in their own order, when OK is pressed. A failed
	check shows a critical message box, selects and focuses the edit and returns false.
*/
class VlrBasicEditDialog : public QDialog {
public:
	explicit VlrBasicEditDialog(QWidget * parent);

	/*! False with the edit's tool tip (its validation text) as message when the value is invalid. */
	static bool validateLineEdit(QWidget * parent, Wendle::ValidatingLineEdit * edit);
	/*! False with "A number is expected here." when the value is invalid. */
	static bool validateNumberLineEdit(QWidget * parent, Wendle::ValidatingLineEdit * edit);

private:
	static bool reportInvalid(QWidget * parent, Wendle::ValidatingLineEdit * edit, const QString & message);
};

#endif // VlrBasicEditDialogH

/*	The about dialog: the program's splash image, its version and licence, and a close button. */
#ifndef VlrAboutDialogH
#define VlrAboutDialogH

#include <QDialog>

class QLabel;
class QDialogButtonBox;

/*! Shows the splash image at its own size, with the version and licence below it. */
class VlrAboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrAboutDialog(QWidget * parent = nullptr);

	/*! The splash image. */
	QLabel *			label = nullptr;
	/*! Program name, version, what it computes and its licence. */
	QLabel *			labelVersion = nullptr;
	QDialogButtonBox *	buttonBox = nullptr;
};

#endif // VlrAboutDialogH

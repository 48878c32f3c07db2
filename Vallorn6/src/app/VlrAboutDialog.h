/*	The about dialog: the program's splash image, closed with the window's close button or Escape. */
#ifndef VlrAboutDialogH
#define VlrAboutDialogH

#include <QDialog>

class QLabel;

/*! Shows the splash image at its own size. */
class VlrAboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrAboutDialog(QWidget * parent = nullptr);

	QLabel *	label = nullptr;
};

#endif // VlrAboutDialogH

/*	A plain dialog that shows a help text, sized to the screen. */
#ifndef VlrShowHelpDialogH
#define VlrShowHelpDialogH

#include <QDialog>

class QDialogButtonBox;
class QTextBrowser;

/*! Help text dialog with an OK button. */
class VlrShowHelpDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrShowHelpDialog(QWidget * parent = nullptr);

	QTextBrowser *		textBrowser = nullptr;
	QDialogButtonBox *	buttonBox = nullptr;
};

#endif // VlrShowHelpDialogH

/*	Reference window of the physical constants built into the simulation engine and of the
	output quantities known to the program. Changes nothing.
*/
#ifndef VlrConstantsWidgetH
#define VlrConstantsWidgetH

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;
class QTabWidget;
class VlrQuantityTableView;

/*! The engine's constants as text, quantities as a sorted table. */
class VlrConstantsWidget : public QDialog {
	Q_OBJECT
public:
	explicit VlrConstantsWidget(QWidget * parent = nullptr);

	/*! The text of the constants tab, one paragraph per constant of the engine (KOR_Physics.h):
		its name, its value as the shortest text that reads back as the engine's number, and
		its unit; empty paragraphs between the groups.
	*/
	static QStringList constantsText();

	QTabWidget *			tabWidget = nullptr;
	QPlainTextEdit *		plainTextEditConstants = nullptr;
	VlrQuantityTableView *	tableWidgetQuantities = nullptr;
	QDialogButtonBox *		buttonBox = nullptr;
};

#endif // VlrConstantsWidgetH

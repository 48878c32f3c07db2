/*	The question asked before a run when the project already has an output directory:
	start afresh (optionally clearing the old results) or continue from the restart point.
*/
#ifndef VlrSimulationRunRequestDialogH
#define VlrSimulationRunRequestDialogH

#include <QDialog>

class QCheckBox;
class QPushButton;

/*! Asks how an existing run goes on; the answer is a VlrSimulationStartWidget::StartMode. */
class VlrSimulationRunRequestDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrSimulationRunRequestDialog(QWidget * parent = nullptr);

	/*! Shows the dialog modally; StartNew, StartContinue, or StartCancelled when closed. */
	int requestStartMode();

	/*! True when the user wants the old output directory removed on a fresh start. */
	bool clearResultDir() const;

private slots:
	void on_pushButtonStart_clicked();
	void on_pushButtonContinue_clicked();
	void on_checkBoxClearResultDir_toggled(bool checked);

private:
	QPushButton *	m_pushButtonStart;
	QPushButton *	m_pushButtonContinue;
	QCheckBox *		m_checkBoxClearResultDir;
	int				m_startMode;
};

#endif // VlrSimulationRunRequestDialogH

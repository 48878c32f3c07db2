/*	The window that shows a console solver run as it goes: the solver's output as it is
	written, what the run does (running, ended with its exit code) and a button to stop it.

	The console solver writes to its standard output only; on a desktop without a terminal
	window of its own, this window is where the user sees its progress and its error text.
	As a terminal does, the view follows the end of the output while it is at the end; the
	user who scrolls up to read stays where he is, and the view follows again once he has
	scrolled back to the end.
	With "close on exit" the window closes itself after a successful run; a failed run keeps
	its window open, so that its error text stays readable. Every run has a window of its own.
*/
#ifndef VlrSolverOutputWindowH
#define VlrSolverOutputWindowH

#include <QDialog>
#include <QPointer>

#include <Wendle_ProcessRun.h>
#include <Wendle_TextEndFollower.h>

class QLabel;
class QPlainTextEdit;
class QPushButton;


/*! Shows the output and the state of one solver run (not owned). */
class VlrSolverOutputWindow : public QDialog {
	Q_OBJECT
public:
	/*! Lines the output view keeps; the oldest are dropped beyond. */
	static constexpr int MAX_SHOWN_LINES = 50000;

	/*! A window following the run, which has been started already or has ended.
		\param closeOnSuccess The window closes itself when the run ends with exit code 0.
	*/
	VlrSolverOutputWindow(Wendle::ProcessRun * run, bool closeOnSuccess, QWidget * parent);

	/*! The run shown (null once it was destroyed). */
	Wendle::ProcessRun * run() const { return m_run; }
	/*! The text of the output view. */
	QString outputText() const;
	/*! The text of the state line. */
	QString statusText() const;
	/*! True while the view follows the end of the output. */
	bool followsEnd() const { return m_follower->follows(); }

private:
	void appendOutput(const QString & text);
	void onFinished();
	void updateStatus();

	QPointer<Wendle::ProcessRun>	m_run;
	bool					m_closeOnSuccess;
	QLabel *				m_labelStatus;
	QPlainTextEdit *		m_plainTextEditOutput;
	/*! The view follows the end of the output unless the user scrolled up. */
	Wendle::TextEndFollower *	m_follower;
	QPushButton *			m_pushButtonStop;
	QPushButton *			m_pushButtonClose;
};

#endif // VlrSolverOutputWindowH

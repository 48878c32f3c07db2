/*	The remote solver page of the simulation start page: login, the solvers the service
	offers (those of this program's major version preselected and shown bold), the job queue,
	"Submit Job" with the open project as package, and the user's jobs with their download.

	It is the service's client itself (derived from the client base). A downloaded archive is
	unpacked in-process by the result download dialog.
*/
#ifndef VlrRemoteSolverSubmitWidgetH
#define VlrRemoteSolverSubmitWidgetH

#include <RSC_RemoteSolverClientBase.h>

class QComboBox;
class QPushButton;
class QRadioButton;

class VlrRemoteSolverStatusWidget;

namespace RSC {
	class LoginWidget;
	class StatusWidget;
}

/*! Submission of the open project to the remote solver service. */
class VlrRemoteSolverSubmitWidget : public RSC::RemoteSolverClientBase {
	Q_OBJECT
public:
	/*! The program's version that the solvers are matched against. */
	static const char * const PROGRAM_VERSION;

	explicit VlrRemoteSolverSubmitWidget(QWidget * parent = nullptr);

	RSC::LoginWidget *		m_loginWidget;
	QComboBox *				m_comboBoxSolver;
	QRadioButton *			m_radioButtonFast;
	QRadioButton *			m_radioButtonSlow;
	QPushButton *			m_pushButtonSubmit;
	VlrRemoteSolverStatusWidget *	m_statusWidget;
	/*! The package of the last job sent, removed when the service confirms the job. */
	QString					m_packageFile;

public slots:
	void onConnectionStateChanged(bool connected);
	void onMsgReceived(int msgType);
	void on_pushButtonSubmit_clicked();
	void onDownloadComplete(const QString & archive);

private:
	void fillSolverList();
};

#endif // VlrRemoteSolverSubmitWidgetH

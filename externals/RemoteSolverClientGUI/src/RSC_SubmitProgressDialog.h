/*	The modal progress dialog shown while a job's package is sent; Cancel stops the sending
	after the chunk under way.
*/
#ifndef RSC_SubmitProgressDialogH
#define RSC_SubmitProgressDialogH

#include <memory>

#include <QProgressDialog>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

class SubmitProgressDialog;

/*! Passes the sender's progress to the dialog. */
class ProgressDlgNotificationHelper : public RemoteSolverClientCommands::ProgressNotification {
public:
	explicit ProgressDlgNotificationHelper(SubmitProgressDialog * dialog) : m_dialog(dialog) {}
	/*! Shows the bytes in percent of the total (so that packages above 2 GiB fit the dialog's
		range) and processes pending events once (redraw, socket, Cancel). */
	void notify(qint64 bytesSent, qint64 totalBytes) override;

private:
	SubmitProgressDialog *	m_dialog;
};

/*! Progress of one submission. */
class SubmitProgressDialog : public QProgressDialog {
	Q_OBJECT
public:
	explicit SubmitProgressDialog(QWidget * parent = nullptr);

	/*! Set by Cancel; cleared by the sender before the first chunk. */
	bool											m_aborted = false;
	std::unique_ptr<ProgressDlgNotificationHelper>	m_notificationHelper;

public slots:
	void onSubmitMessageAborted();
};

} // namespace RSC

#endif // RSC_SubmitProgressDialogH

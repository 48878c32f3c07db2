/*
 * Turns the sender's byte counts into a bar position while the sending call is still on the stack.
 * Each notification sets the bar and then runs the event loop once, and only in that moment can a
 * click on Cancel reach the slot that sets m_aborted.
 */
#include "RSC_SubmitProgressDialog.h"

#include <QCoreApplication>

namespace RSC {

// Of 128000 bytes, 64000 give 500. An empty package has a total of 0 and shows as complete, which
// also avoids the division by zero.
void ProgressDlgNotificationHelper::notify(qint64 bytesSent, qint64 totalBytes) {
	// permille of the total: the dialog counts in int
	const int value = totalBytes > 0 ? static_cast<int>(bytesSent * 1000 / totalBytes) : 1000;
	m_dialog->setMaximum(1000);
	m_dialog->setValue(value);
	QCoreApplication::processEvents();
}


SubmitProgressDialog::SubmitProgressDialog(QWidget * parent) :
	QProgressDialog(parent),
	m_notificationHelper(new ProgressDlgNotificationHelper(this))
{
	setLabelText(RemoteSolverClientCommands::tr("Sending job..."));
	setModal(true);
	setMinimumDuration(0);
	// With auto reset or auto close on, reaching the maximum would reset or hide the dialog by
	// itself.
	setAutoReset(false);
	setAutoClose(false);
	connect(this, &QProgressDialog::canceled, this, &SubmitProgressDialog::onSubmitMessageAborted);
}


void SubmitProgressDialog::onSubmitMessageAborted() {
	m_aborted = true;
}

} // namespace RSC

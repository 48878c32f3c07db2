/*	The job table of the remote solver page: the service's generic job table, with the
	program's choice of where a downloaded result archive is stored.
*/
#ifndef VlrRemoteSolverStatusWidgetH
#define VlrRemoteSolverStatusWidgetH

#include <RSC_StatusWidget.h>

/*! Job table whose downloads go to a temporary file, or where the user says when no
	temporary file can be written.
*/
class VlrRemoteSolverStatusWidget : public RSC::StatusWidget {
	Q_OBJECT
public:
	explicit VlrRemoteSolverStatusWidget(QWidget * parent = nullptr);

	/*! The file a job's archive is written to: a free, sanitised name in the table's private
		temporary directory (see RSC::StatusWidget::downloadFileName()). When that directory
		cannot be made or the file cannot be written, a warning goes to the log and a
		save-file dialog, starting in the project's directory, asks for the file; cancelling
		it gives an empty name, which cancels the download.
	*/
	QString downloadFileName(int row, const QString & defaultFileName, const QString & jobPath) override;
};

#endif // VlrRemoteSolverStatusWidgetH

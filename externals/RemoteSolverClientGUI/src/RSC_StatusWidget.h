/*	The user's jobs on the remote solver service: a table refreshed on request or at an
	interval, Kill, Remove and Get Results.

	Each row carries its job (path, whole progress text, owner flag) in the item data of its
	first column, so that sorting the table never mixes up the jobs. A download is offered by
	the job's whole current progress message, and its archive goes into a private temporary
	directory under a name made only of letters, digits, '.', '_' and '-' from the last part of
	the job's path, so that a hostile path cannot choose where the file lands.
*/
#ifndef RSC_StatusWidgetH
#define RSC_StatusWidgetH

#include <memory>

#include <QWidget>

class QFile;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTemporaryDir;
class QTimer;

namespace RSC {

class RemoteSolverClientBase;

/*! Job table of the remote solver service. */
class StatusWidget : public QWidget {
	Q_OBJECT
public:
	/*! Item data roles of a row's first item. */
	enum Role {
		BelongsToUserRole	= Qt::UserRole,
		PathRole			= Qt::UserRole + 1,
		ProgressRole		= Qt::UserRole + 2
	};
	/*! Characters shown of a progress message. */
	static const int PROGRESS_CHARS = 80;

	explicit StatusWidget(QWidget * parent = nullptr);
	~StatusWidget() override;

	/*! The client it works on (not owned). */
	void setClientBase(RemoteSolverClientBase * clientBase);
	/*! Reads the auto refresh interval ("ClientConfig/AutoRefreshInterval"). */
	void readSettings(const QString & organization, const QString & application);

	/*! The file the results of the job are written to; empty cancels. The default is a
		sanitised name in the widget's private temporary directory. */
	virtual QString downloadFileName(int row, const QString & defaultFileName, const QString & jobPath);
	/*! Letters, digits, '.', '_' and '-' of the last part of the name; "results" when none. */
	static QString sanitizedFileName(const QString & name);

	QPushButton *		m_pushButtonStatus;
	QSpinBox *			m_spinBoxAutoRefresh;
	QTableWidget *		m_tableWidgetStatus;
	QPlainTextEdit *	m_plainTextEdit;
	QPushButton *		m_pushButtonKill;
	QPushButton *		m_pushButtonRemove;
	QPushButton *		m_pushButtonDownload;
	QProgressBar *		m_progressBar;
	QTimer *			m_autoRefreshTimer;

signals:
	/*! The results of a job were written into the file. */
	void downloadComplete(QString filePath);

public slots:
	void on_pushButtonStatus_clicked();
	void onAutoRefreshTimeout();
	void onNewMessageReceived(int msgType, qint64 totalSize);
	void onProgress(qint64 bytesSoFar, bool enabled);
	void onMsgReceived(int msgType);
	void onConnectionStateChanged(bool connected);
	void on_tableWidgetStatus_itemSelectionChanged();
	void on_pushButtonDownload_clicked();
	void on_pushButtonKill_clicked();
	void on_pushButtonRemove_clicked();
	void on_spinBoxAutoRefresh_valueChanged(int value);
	void onDownloadFailed(const QString & reason);

private:
	bool connected();
	void fillTable();
	void updateProgressMessages();
	/*! Row of the first selected item, -1 when none. */
	int selectedRow() const;
	void sendPathCommand(int type);

	RemoteSolverClientBase *		m_clientBase = nullptr;
	std::unique_ptr<QTemporaryDir>	m_downloadDir;
	std::unique_ptr<QFile>			m_downloadFile;
	/*! Path of the job to select again after the next list. */
	QString							m_selectedPath;
	qint64							m_messageSize = 0;
};

} // namespace RSC

#endif // RSC_StatusWidgetH

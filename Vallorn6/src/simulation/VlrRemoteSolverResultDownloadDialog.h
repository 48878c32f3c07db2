/*	What happens with a downloaded result archive: its results go into the open project's
	result directory, or the archive is stored (and unpacked) in a directory of the user's
	choice. Archives are unpacked in-process, in a worker thread with progress, into a private
	directory first; see RSC::extractArchive for the checks every entry passes.
*/
#ifndef VlrRemoteSolverResultDownloadDialogH
#define VlrRemoteSolverResultDownloadDialogH

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

namespace Wendle {
	class BrowseFilenameWidget;
}

/*! Target of a downloaded result archive. */
class VlrRemoteSolverResultDownloadDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrRemoteSolverResultDownloadDialog(QWidget * parent = nullptr);

	/*! Asks for the target and processes the archive; every outcome is told in a box. */
	void processDownloadedFile(const QString & archive);

	QRadioButton *					m_radioButtonCurrentDirectory;
	QRadioButton *					m_radioButtonSelectDir;
	Wendle::BrowseFilenameWidget *	m_lineEditExtractDir;
	QCheckBox *						m_checkBoxKeepArchive;
	QDialogButtonBox *				m_buttonBox;

private slots:
	void on_radioButtonSelectDir_toggled(bool checked);

private:
	/*! Unpacks into a private directory below parentDirectory with a progress dialog. */
	bool extract(const QString & archive, const QString & parentDirectory, QString & extracted, QString & error);
	void fail(const QString & text);
};

#endif // VlrRemoteSolverResultDownloadDialogH

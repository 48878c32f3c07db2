/*	A file or directory name entry with a browse button. */
#ifndef Wendle_BrowseFilenameWidgetH
#define Wendle_BrowseFilenameWidgetH

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Wendle {

/*! Line edit and "..." button; the button opens a file or directory dialog. */
class BrowseFilenameWidget : public QWidget {
	Q_OBJECT
public:
	explicit BrowseFilenameWidget(QWidget * parent = nullptr);
	/*! Sends nothing more: the field loses the focus while the base class is destroyed. */
	~BrowseFilenameWidget() override;

	/*! \param filename Name shown first.
		\param filenameMode true: a file is chosen, false: a directory.
		\param filenameMustExist true: an existing file is chosen (open dialog), false: a new
			or existing name (save dialog).
		\param filter File dialog filter ("Projects (*.v6p);;All files (*)").
		\param dontUseNativeDialog true: the toolkit's own dialog.
	*/
	void setup(const QString & filename, bool filenameMode, bool filenameMustExist, const QString & filter,
			   bool dontUseNativeDialog);

	QString filename() const;
	/*! Shows the name (no signal). */
	void setFilename(const QString & filename);
	/*! Read-only: the name cannot be typed and the button is disabled. */
	void setReadOnly(bool readOnly);
	/*! The browse button (for its tool tip). */
	QToolButton * browseButton() const { return m_button; }
	/*! The line edit. */
	QLineEdit * lineEdit() const { return m_lineEdit; }

signals:
	/*! The user has typed a name (return or the focus left the field), or chosen one in the dialog. */
	void editingFinished();
	/*! Return was pressed in the field. */
	void returnPressed();

private slots:
	void onBrowseClicked();

private:
	QLineEdit *		m_lineEdit;
	QToolButton *	m_button;
	bool			m_filenameMode = true;
	bool			m_filenameMustExist = true;
	QString			m_filter;
	bool			m_dontUseNativeDialog = true;
};

} // namespace Wendle

#endif // Wendle_BrowseFilenameWidgetH

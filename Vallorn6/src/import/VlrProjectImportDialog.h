/*	The log window of the conversion of a former-generation (Vallorn 5) project.

	convert() asks for the target file, runs one VlrV5Converter and shows its log;
	"Open converted project" is enabled only when the new project file was written.
*/
#ifndef VlrProjectImportDialogH
#define VlrProjectImportDialogH

#include <memory>

#include <QDialog>

class QPushButton;
class QTextEdit;
class VlrV5Converter;

class VlrProjectImportDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrProjectImportDialog(QWidget * parent);
	~VlrProjectImportDialog() override;

	/*! Converts the file path names; path then holds the chosen target file. Returns 1 when the
		user closed the log with "Open converted project", else 0.
	*/
	int convert(QString & path);

	/*! The converter of the last convert() (null before the first). */
	const VlrV5Converter * converter() const { return m_converter.get(); }

private:
	void showLog();

	QTextEdit *						m_textEdit;
	QPushButton *					m_pushButtonOpen;
	QPushButton *					m_pushButtonClose;
	std::unique_ptr<VlrV5Converter>	m_converter;
};

#endif // VlrProjectImportDialogH

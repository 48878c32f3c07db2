/*	The material plausibility report of the material editor: every finding of the material check
	as one coloured line, grouped in five sections (thermal storage, thermal transport, moisture
	storage, moisture transport, air transport), each but the last closed by sentences that say
	which function or model the material supplies for that process.
*/
#ifndef VlrMaterialErrorOrWarningDialogH
#define VlrMaterialErrorOrWarningDialogH

#include <vector>

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QTextEdit;

namespace MM {
	struct MaterialCheckResult;
}

/*! The report as its ordered list of HTML fragments: "<html><body>", per section "<p>", the
	heading, the lines of the errors, potential errors, warnings and valid findings, the
	section's summary and "</p>", then "</body></html>". Findings whose subject belongs to no
	section get no line (the summaries still see them).
*/
QStringList materialCheckReportFragments(const std::vector<MM::MaterialCheckResult> & findings);

/*! The fragments joined with one blank: the HTML shown in the dialog. */
QString materialCheckReportHtml(const std::vector<MM::MaterialCheckResult> & findings);

/*! Modal dialog showing the report (title "Errors or Warnings in Material", button Ok). */
class VlrMaterialErrorOrWarningDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialErrorOrWarningDialog(QWidget * parent);

	/*! Builds the report of the findings, shows it and runs the dialog modally. */
	void showFindings(const std::vector<MM::MaterialCheckResult> & findings);

	/*! The report view (for the tests). */
	QTextEdit * textEdit() const { return m_textEdit; }

private:
	QTextEdit *			m_textEdit;
	QDialogButtonBox *	m_buttonBox;
};

#endif // VlrMaterialErrorOrWarningDialogH

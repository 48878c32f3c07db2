/*	The question before a co-simulation unit is written: model name, target file, and the real
	input and output variables the unit offers, in the order and with the names the co-simulation
	library gives them. The dialog changes nothing of the project.
*/
#ifndef VlrFMIExportDialogH
#define VlrFMIExportDialogH

#include <vector>

#include <QDialog>

#include <VALLORN_FMI_Variables.h>

class QAbstractButton;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace VALLORN {
	class Project;
}
namespace Wendle {
	class BrowseFilenameWidget;
}

/*! Model name, target file and variable list of a unit. */
class VlrFMIExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrFMIExportDialog(QWidget * parent = nullptr);
	~VlrFMIExportDialog() override;

	/*! Fills the dialog for the project file and its unit's variables, and runs it.
		\param project The project the variables were numbered for (their indices point into it).
		\return 1 when "Generate FMU" was pressed and the entries were accepted, else 0.
	*/
	int edit(const QString & projectFile, const VALLORN::Project & project, const std::vector<VALLORN_FMI::Variable> & variables);

	/*! Confirmed model name (an identifier). */
	QString		modelName;
	/*! Confirmed target file (absolute). */
	QString		fmuFilePath;

private slots:
	void on_buttonBox_clicked(QAbstractButton * button);

private:
	QLineEdit *						m_lineEditModelName;
	Wendle::BrowseFilenameWidget *	m_lineEditFilePath;
	QTableWidget *					m_tableWidgetInputVars;
	QTableWidget *					m_tableWidgetOutputVars;
	QDialogButtonBox *				m_buttonBox;
	QPushButton *					m_generateButton;
};

#endif // VlrFMIExportDialogH

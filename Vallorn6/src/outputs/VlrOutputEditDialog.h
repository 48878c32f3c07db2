/*	The editor of one output definition: name, quantity, space and time reduction, unit and
	output grid. It edits the caller's copy; output grids created or edited from inside it are
	stored at once through undo commands.
*/
#ifndef VlrOutputEditDialogH
#define VlrOutputEditDialogH

#include <QDialog>

#include <KOR_Unit.h>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class VlrOutputQuantitySelectionDialog;
class VlrScheduleEditDialog;

namespace VALLORN {
	class OutputFile;
}

/*! Modal editor of an output definition. */
class VlrOutputEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrOutputEditDialog(QWidget * parent);

	/*! Fills the form from the definition (index in the project's outputs, -1 for a new one),
		runs the dialog and on OK writes the form back. True when accepted.
	*/
	bool edit(VALLORN::OutputFile & output, int index);

	/*! The text of the grid combo box's first item. */
	static QString gridPlaceholder();

public slots:
	void accept() override;
	void on_lineEditQuantity_editingFinished();
	void on_toolButtonBrowseQuantity_clicked();
	void on_comboBoxSpaceType_currentIndexChanged(int index);
	void on_comboBoxTimeType_currentIndexChanged(int index);
	void on_comboBoxGrid_editTextChanged(const QString & text);
	void on_pushButtonCreateGrid_clicked();
	void on_buttonBox_helpRequested();

private:
	void setupForm();
	void fillGridCombo(const QString & selected);
	/*! Takes the quantity of that keyword: the line shows its description, the tool tip the keyword. */
	void setQuantity(const QString & name);
	static void selectData(QComboBox * combo, int data);

	VALLORN::OutputFile *				m_output = nullptr;
	int									m_index = -1;
	/*! Keyword of the chosen quantity, as written to the output definition. */
	QString								m_quantity;
	KOR::Unit							m_quantityUnit;
	KOR::Unit							m_filledUnit;
	VlrScheduleEditDialog *				m_gridEditDialog = nullptr;
	VlrOutputQuantitySelectionDialog *	m_quantityDialog = nullptr;

	QLineEdit *			m_lineEditFilename = nullptr;
	QLineEdit *			m_lineEditQuantity = nullptr;
	QToolButton *		m_toolButtonBrowseQuantity = nullptr;
	QComboBox *			m_comboBoxSpaceType = nullptr;
	QComboBox *			m_comboBoxTimeType = nullptr;
	QComboBox *			m_comboBoxUnit = nullptr;
	QComboBox *			m_comboBoxGrid = nullptr;
	QPushButton *		m_pushButtonCreateGrid = nullptr;
	QDialogButtonBox *	m_buttonBox = nullptr;
};

#endif // VlrOutputEditDialogH

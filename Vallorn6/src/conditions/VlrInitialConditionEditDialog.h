/*	The editor of one initial condition: name, type, value and, for the salt types, the
	solution molality or the crystalline salt species.
*/
#ifndef VlrInitialConditionEditDialogH
#define VlrInitialConditionEditDialogH

#include "VlrBasicEditDialog.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace Wendle {
	class ValidatingLineEdit;
}

namespace VALLORN {
	class InitialCond;
}

/*! Modal editor of an initial condition. */
class VlrInitialConditionEditDialog : public VlrBasicEditDialog {
	Q_OBJECT
public:
	explicit VlrInitialConditionEditDialog(QWidget * parent);

	/*! Fills the dialog (index in the project's initial conditions, -1 for a new one), runs it
		and on OK writes it back. True when accepted.
	*/
	bool edit(VALLORN::InitialCond & condition, int index);

	/*! The number of the text in the user's locale, else in the C locale. */
	static bool readNumber(const QString & text, double & value);

public slots:
	void accept() override;
	void on_comboBoxType_currentIndexChanged(int index);

private:
	void setupForm();

	VALLORN::InitialCond *		m_condition = nullptr;
	int							m_index = -1;

	QLineEdit *					m_lineEditName = nullptr;
	QComboBox *					m_comboBoxType = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditValue = nullptr;
	QLabel *					m_labelUnit = nullptr;
	/*! Name of the unit the value is given in (the label shows its display form). */
	QString						m_unitName;
	QLabel *					m_labelReference = nullptr;
	QLineEdit *					m_lineEditReference = nullptr;
	QLabel *					m_labelSolutionUnit = nullptr;
	QDialogButtonBox *			m_buttonBox = nullptr;
};

#endif // VlrInitialConditionEditDialogH

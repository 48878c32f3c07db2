/*	Base of the parameter pages of the boundary-condition editor: the page interface the
	editor drives (kind changed, fill, check, store) and what all pages share: parameter
	labels, input checks, storing parameters and the climate selector, which shows the climate
	conditions created or edited through it.
*/
#ifndef VlrBoundaryConditionAbstractWidgetH
#define VlrBoundaryConditionAbstractWidgetH

#include <string>

#include <QMap>
#include <QWidget>

#include <KOR_Parameter.h>

#include <VALLORN_BoundaryCond.h>

class QDoubleSpinBox;
class QLabel;
class VlrCCSelectorWidget;

namespace Wendle {
	class ValidatingLineEdit;
	class ValueInputComboBox;
}

/*! One page of the boundary-condition editor. */
class VlrBoundaryConditionAbstractWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionAbstractWidget(QWidget * parent = nullptr) : QWidget(parent) {}

	/*! Adapts the inputs to the kind (BoundaryCond::kind_t); the base does nothing. */
	virtual void kindChanged(int kind);
	/*! Fills the inputs from the condition and remembers its name. */
	virtual void updateInput(const VALLORN::BoundaryCond & bc) = 0;
	/*! Validates the inputs; at the first problem shows a message and returns false. */
	virtual bool checkInput() = 0;
	/*! Writes the inputs into a condition that holds only name, type and kind. */
	virtual void storeInput(VALLORN::BoundaryCond & bc) = 0;

public slots:
	/*! Puts newName (trimmed) into the climate selector's row of ccType; while the condition is
		not in the project yet, every row is rebuilt so that all offer the new climate condition.
	*/
	void onClimateConditionEdited(int ccType, QString newName);

protected:
	/*! Makes the selector (a child of the page) the page's climate selector; the climate
		conditions created or edited through it come to onClimateConditionEdited().
	*/
	void setClimateSelector(VlrCCSelectorWidget * selector);
	/*! Enables or disables the line edit together with its label. */
	void setLineEditEnabled(Wendle::ValidatingLineEdit * lineEdit, bool on);
	/*! "description [unit]:" of the parameter, tool tip its keyword. */
	static void setParaLabel(QLabel * label, int para, const QString & unit);
	/*! "description:" of the integer parameter, tool tip its keyword. */
	static void setIntParaLabel(QLabel * label, int intPara);
	/*! Stores the value of an enabled input as parameter para, given and shown in unit. */
	static void storeParameterFromLineEdit(const Wendle::ValidatingLineEdit * lineEdit, int para, const std::string & unit,
										   VALLORN::BoundaryCond & bc);
	static void storeParameterFromSpinBox(const QDoubleSpinBox * spinBox, int para, const std::string & unit,
										  VALLORN::BoundaryCond & bc);
	static void storeParameterFromComboBox(const Wendle::ValueInputComboBox * comboBox, int para, const std::string & unit,
										   VALLORN::BoundaryCond & bc);
	/*! The parameter as a page shows it in unit: a dimensionless parameter given in "---" or
		"%" (as project files give coefficients) is shown in "-" by its value, since the two
		dimensionless unit families do not convert into each other.
	*/
	static KOR::Parameter shownIn(const KOR::Parameter & p, const char * unit);
	/*! Shows the parameter in unit when it is set (has a name), else the start value. */
	static void setFromParameterOrStartValue(Wendle::ValidatingLineEdit * lineEdit, const VALLORN::BoundaryCond & bc,
											 int para, const char * unit, double startValue);
	/*! Sets the flag (name its keyword, value true) or clears it (empty name, false). */
	static void setFlag(VALLORN::BoundaryCond & bc, int flag, bool on);
	/*! True when disabled or valid; else the message "Invalid input", text selected and focused. */
	bool checkLineEdit(Wendle::ValidatingLineEdit * lineEdit);
	bool checkComboBox(Wendle::ValueInputComboBox * comboBox);

	/*! The page's climate selector (see setClimateSelector()). */
	VlrCCSelectorWidget *							m_widgetCCSelect = nullptr;
	/*! Every parameter line edit of the page with its label. */
	QMap<Wendle::ValidatingLineEdit *, QLabel *>	m_lineEditLabelMap;
	/*! Name of the condition the page was last filled from. */
	std::string										m_bcName;

private:
	static void storeParameter(double value, int para, const std::string & unit, VALLORN::BoundaryCond & bc);
	void reportInvalidInput();
};

#endif // VlrBoundaryConditionAbstractWidgetH

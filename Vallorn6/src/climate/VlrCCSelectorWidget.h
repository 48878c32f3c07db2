/*	The climate input of a condition editor: one row per climate quantity with a label, an
	editable combo box (project climate conditions, the location climate, conditions that the
	project's standard interfaces generate, or a typed constant "<value> <unit>") and a button
	that creates a new climate condition or edits the chosen one.
*/
#ifndef VlrCCSelectorWidgetH
#define VlrCCSelectorWidgetH

#include <string>
#include <vector>

#include <QMap>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QPushButton;
class VlrClimateConditionEditDialog;

/*! Selector of climate-condition references; all rows are added right after construction. */
class VlrCCSelectorWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrCCSelectorWidget(QWidget * parent = nullptr);

	/*! Appends a row for the climate quantity ccType (ClimateCond::condition_t); an empty
		label text shows the quantity's description.
	*/
	void addClimateCondition(int ccType, const QString & labelText = QString());
	/*! Appends a row for the additional climate accType (FieldCond::additionalClimate_t). */
	void addAdditionalClimateCondition(int accType, const QString & labelText = QString());

	/*! Rebuilds the row's entries from the current project and shows the reference. */
	void setClimateConditionName(int ccType, const std::string & reference);
	/*! As above for an additional-climate row. */
	void setAdditionalClimateConditionName(int accType, const std::string & reference);

	/*! Writes the row's reference into reference; a disabled row leaves it unchanged. */
	void climateConditionName(int ccType, std::string & reference) const;
	/*! As above for an additional-climate row (no constant rewriting). */
	void additionalClimateConditionName(int accType, std::string & reference) const;

	/*! Validates the row; false after reporting the first problem in a message box. */
	bool checkClimateConditionInput(int ccType);
	/*! As above for an additional-climate row. */
	bool checkAdditionalClimateConditionInput(int accType);

	/*! Shows and enables, or hides and disables, the row. */
	void setClimateConditionEnabled(int ccType, bool on);
	/*! Enables or disables the row, which stays visible. */
	void setClimateConditionInputEnabled(int ccType, bool on);

	/*! The climate types of the rows in the order they were added. */
	const std::vector<int> & climateConditionTypes() const { return m_ccTypes; }

	/*! The placeholder text shown when nothing is chosen (one text for all selectors). */
	static const QString & placeholderText();

signals:
	/*! A climate condition was created or edited through a row's button. */
	void climateConditionEdited(int ccType, QString newName);
	/*! As above for an additional-climate row. */
	void additionalClimateConditionEdited(int accType, QString newName);

public slots:
	void onComboBoxTextChanged(const QString & text);
	void onPushButtonPressed();

private:
	/*! Appends label, combo box and button; the new grid row. */
	int addRow(const char * category, int type, const QString & labelText);
	QComboBox * comboBoxOfRow(int row) const;
	void fillRow(QComboBox * combo, int climateType, const std::string & reference);
	std::string readRow(const QComboBox * combo, int climateType, bool rewriteConstant) const;
	bool checkRow(QComboBox * combo, int climateType, bool focusOnWrongType);
	void updatePushButton(QComboBox * combo);
	void showError(QComboBox * combo, const QString & text, bool selectAndFocus);

	QGridLayout *					m_layout = nullptr;
	QMap<int, int>					m_ccRowIndexMap;
	QMap<int, int>					m_accRowIndexMap;
	QMap<QComboBox *, QPushButton *>	m_comboBoxButtonMap;
	std::vector<int>				m_ccTypes;
	std::vector<int>				m_accTypes;
	VlrClimateConditionEditDialog *	m_ccEditDialog = nullptr;
};

#endif // VlrCCSelectorWidgetH

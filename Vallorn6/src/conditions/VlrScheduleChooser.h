/*	The schedule choice of the boundary and field condition editors: an editable combo box with
	the no-schedule entry and the project's schedules, and a button beside it that edits the
	schedule named in the combo box or creates one (under the typed name, from the no-schedule
	entry under a free one), each as one undo step; the button says which of the two it does.
*/
#ifndef VlrScheduleChooserH
#define VlrScheduleChooserH

#include <memory>
#include <string>

#include <QObject>
#include <QString>

class QComboBox;
class QPushButton;
class QWidget;
class VlrScheduleEditor;

/*! Drives the schedule combo box and button of a condition editor's form. */
class VlrScheduleChooser : public QObject {
	Q_OBJECT
public:
	/*! Works on the combo box and the button (neither owned); the dialog is the chooser's
		parent and the parent of the schedule editor's dialogs.
	*/
	VlrScheduleChooser(QComboBox * comboBox, QPushButton * button, QWidget * dialog);
	~VlrScheduleChooser() override;

	/*! The entry for no schedule: the condition is always enabled. */
	static QString noScheduleText();

	/*! Lists the no-schedule entry and the project's schedules and shows the name, as given
		(also one that no schedule has); an empty name shows the no-schedule entry.
	*/
	void fill(const std::string & scheduleName);
	/*! The text of the combo box without surrounding blanks. */
	QString text() const;
	/*! The choice to store: empty for the no-schedule entry, else text(). */
	std::string scheduleName() const;
	/*! True for the no-schedule entry and for the name of a project schedule. */
	bool isKnown() const;

private:
	void onEditTextChanged(const QString & text);
	void onButtonClicked();
	/*! The combo box's list anew: the no-schedule entry, then the project's schedules. */
	void relist();
	/*! Relists and selects the schedule of the name (else the no-schedule entry). */
	void select(const QString & name);

	QComboBox *							m_comboBox;
	QPushButton *						m_button;
	QWidget *							m_dialog;
	/*! Created at the first use of the button. */
	std::unique_ptr<VlrScheduleEditor>	m_editor;
};

#endif // VlrScheduleChooserH

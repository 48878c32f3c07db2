/*	The boundary-condition editor: name, type, the kinds the type allows, schedule and one
	parameter page per type (the pipe collector and the ASHRAE 160 rain model have pages of
	their own). It edits a copy; the caller pushes the undo command after OK.
*/
#ifndef VlrBoundaryConditionEditDialogH
#define VlrBoundaryConditionEditDialogH

#include <map>
#include <utility>
#include <vector>

#include <QDialog>

#include <VALLORN_BoundaryCond.h>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class VlrBoundaryConditionAbstractWidget;
class VlrScheduleChooser;

/*! Edits one boundary condition. */
class VlrBoundaryConditionEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionEditDialog(QWidget * parent);
	~VlrBoundaryConditionEditDialog() override;

	/*! Runs the dialog on bc (index in the project's list, -1 for a new condition or a copy).
		On OK bc is rebuilt from a default condition with what the dialog shows; true then.
	*/
	bool edit(VALLORN::BoundaryCond & bc, int index);

	/*! The kinds (BoundaryCond::kind_t) that the type allows, in the order offered. */
	static std::vector<int> allowedKinds(int type);

	/*! The page of the type and kind: an extra page of the pair, else the type's page. */
	VlrBoundaryConditionAbstractWidget * pageForTypeAndKind(int type, int kind) const;

public slots:
	void accept() override;
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxKind_currentIndexChanged(int index);

protected:
	/*! Fits the dialog to its page once more when it is shown: the style's polish of the shown
		widgets may still change their sizes, and the dialog reaches its final size before it
		is first drawn.
	*/
	void showEvent(QShowEvent * event) override;

private:
	void setupForm();
	/*! Shows the page and fits the dialog's height to it: short pages end without a large
		empty area, the tallest one keeps its room.
	*/
	void showPage(QWidget * page);
	/*! Lets the waiting size changes reach the layout and gives the dialog the size of its page. */
	void fitToPage();
	void inputError(const QString & text);
	/*! Fills the page from bc; a page of another type that cannot show bc gets nameOnly. */
	static void fillPage(VlrBoundaryConditionAbstractWidget * page, bool ownType, const VALLORN::BoundaryCond & bc,
						 const VALLORN::BoundaryCond & nameOnly);

	QGroupBox *						m_groupBoxSpecification = nullptr;
	QLineEdit *						m_lineEditName = nullptr;
	QComboBox *						m_comboBoxType = nullptr;
	QComboBox *						m_comboBoxKind = nullptr;
	QComboBox *						m_comboBoxSchedule = nullptr;
	QPushButton *					m_pushButtonEditSchedule = nullptr;
	QStackedWidget *				m_stackedWidget = nullptr;
	QScrollArea *					m_pageArea = nullptr;
	QDialogButtonBox *				m_buttonBox = nullptr;

	/*! The condition being edited (valid during edit()). */
	VALLORN::BoundaryCond *			m_bc = nullptr;
	int								m_bcIndex = -1;
	/*! Kind last chosen per type. */
	std::map<int, int>				m_currentKinds;
	/*! Pages by type. */
	VlrBoundaryConditionAbstractWidget *	m_pages[VALLORN::BoundaryCond::NUM_C] = {};
	/*! Pages that replace a type's page for one kind. */
	std::map<std::pair<int, int>, VlrBoundaryConditionAbstractWidget *>	m_extraPages;
	/*! The schedule combo box and its button (a child of the dialog). */
	VlrScheduleChooser *			m_scheduleChooser = nullptr;
};

#endif // VlrBoundaryConditionEditDialogH

/*	Generates a finer grid for the open project: automatically over the whole grid (refined
	towards material neighbours and interfaces) or for one selected column or row (variable
	towards the chosen sides, or equidistant). Works on copies of the project's grid and
	assignments, recomputes its proposal after every input change and shows statistics and a
	preview; the caller reads the proposal (m_disc, m_assignments, m_range) after OK or Apply
	and turns it into an undo command.

	Proposals are refused before they can exhaust memory: an equidistant count is checked before
	the steps are made, and the variable generators stop at the element limit. Every failure of
	a computation leaves the project's grid as the proposal and is told in the error label; OK
	and Apply refuse a failed proposal.
*/
#ifndef VlrDiscDialogH
#define VlrDiscDialogH

#include <vector>

#include <QDialog>

#include <VALLORN_Assignment.h>
#include <VALLORN_Disc.h>
#include <VALLORN_Range.h>

namespace Ui {
	class VlrDiscDialog;
}

class VlrDiscDialog : public QDialog {
	Q_OBJECT
public:
	/*! Most elements in the x-y plane of a proposal. */
	static const unsigned int MAX_ELEMENTS = 200000;

	explicit VlrDiscDialog(QWidget * parent = nullptr);
	~VlrDiscDialog() override;

	/*! Runs the dialog in automatic mode or for the columns (direction 1) or rows (2) of the
		range; returns the dialog result.
	*/
	int edit(bool automatic, int direction, const VALLORN::Range & range);
	/*! Recomputes the proposal from the project. */
	void discretize();
	/*! True when the inputs are usable; quiet tells problems in the error label, otherwise in a
		message box that gives the field the focus.
	*/
	bool checkInput(bool quiet);
	/*! Automatic mode: 1 x, 2 y, 4 z as checked; manual mode: 1 or 2. */
	int directions() const;
	/*! Width (m) of the project's steps of the selected range in the manual direction. */
	double selectedDistance() const;
	/*! True when the last computation gave a usable proposal. */
	bool hasProposal() const { return m_proposalValid; }

	/*! Runs the input check and refuses a failed proposal. */
	void accept() override;

	bool							m_autoDisc = true;
	int								m_direction = 1;
	/*! The caller's range; invalid until the first edit(). */
	VALLORN::Range					m_selectedRange;
	VALLORN::Disc					m_disc;
	std::vector<VALLORN::Assignment>	m_assignments;
	/*! The selected range in the proposed grid. */
	VALLORN::Range					m_range;

signals:
	void discretizationApplied();

private slots:
	void on_checkBoxXDir_clicked();
	void on_checkBoxYDir_clicked();
	void on_checkBoxZDir_clicked();
	void on_horizontalSliderDetail_valueChanged(int value);
	void on_lineEditMinWidth_editingFinished();
	void on_lineEditMaxWidth_editingFinished();
	void on_lineEditDetail_editingFinished();
	void on_radioButtonVariable_toggled(bool checked);
	void on_checkBoxLeft_clicked();
	void on_checkBoxRight_clicked();
	void on_spinBoxEquiElementCount_valueChanged(int count);
	void on_lineEditEquiElementSize_editingFinished();
	void onDiscretizationApplied();
	void on_checkBoxAnalyticalStretchFunction_clicked();

private:
	/*! Proposal = the project's grid over the selected range, with the error text. */
	void fallBack(const QString & errorText);
	/*! Fills the statistics from m_disc and m_range. */
	void updateStatistics();
	/*! Accepting or applying: inputs valid and a proposal computed; else says why. */
	bool proposalUsable();

	Ui::VlrDiscDialog *		m_ui;
	bool					m_proposalValid = false;
	/*! Why the last computation failed. */
	QString					m_failureText;
};

#endif // VlrDiscDialogH

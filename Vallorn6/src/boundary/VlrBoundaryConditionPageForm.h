/*	The common frame of the boundary-condition pages: the group box "Climate data" with the
	climate condition selector above the group box "Parameter" with the page's input grid.
*/
#ifndef VlrBoundaryConditionPageFormH
#define VlrBoundaryConditionPageFormH

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;
class VlrCCSelectorWidget;

namespace Wendle {
	class ValidatingLineEdit;
	class ValueInputComboBox;
}

/*! The frame's two parts that pages fill. */
struct VlrBoundaryConditionPageForm {
	VlrCCSelectorWidget *	selector = nullptr;
	QGridLayout *			grid = nullptr;
};

/*! Builds the frame on page (object name and size as given, window title "Form"). A page
	without parameters gets an expanding spacer under the climate group instead of the
	group box "Parameter" (grid then stays null).
*/
VlrBoundaryConditionPageForm setupBoundaryConditionPageForm(QWidget * page, const char * objectName, int width, int height,
															bool withParameters = true);

/*! Adds a label and a line edit to the grid row, with the object names given. */
Wendle::ValidatingLineEdit * addPageLineEdit(QGridLayout * grid, int row, const char * labelName, const char * editName,
											 QLabel ** label);

/*! Adds a label and a preset value combo box (expanding horizontally) to the grid row. */
Wendle::ValueInputComboBox * addPageValueComboBox(QGridLayout * grid, int row, const char * labelName, const char * comboName,
												  QLabel ** label);

/*! Ends the grid with an expanding vertical spacer in the row. */
void addPageSpacer(QGridLayout * grid, int row);

#endif // VlrBoundaryConditionPageFormH
